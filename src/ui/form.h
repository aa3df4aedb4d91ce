#pragma once

#include "ui/designunits.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>

// A window with one program-wide instance that is loaded the first time
// anything touches it (its load handler runs then) and whose state is
// discarded when it closes; the next touch loads it afresh.
namespace tav::ui {

template <class W> class LoadOnTouch : public QDialog {
public:
    using QDialog::QDialog;

    static W &form()
    {
        if (!s_instance) {
            s_instance = new W;
            s_instance->Form_Load();
        }
        return *s_instance;
    }
    static bool isLoaded() { return s_instance != nullptr; }
    // Close and discard; safe to call from the window's own handlers.
    static void unloadForm()
    {
        W *w = s_instance;
        s_instance = nullptr;
        if (!w)
            return;
        w->hide();
        w->deleteLater();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        if (!event->spontaneous())
            centreOnMainWindow(this);
    }

    // A window with no cancel button: Escape leaves it open.
    void keepOpenOnEscape() { m_escapeCloses = false; }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!m_escapeCloses && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

public:
    // Every way of closing a dialog (close box, Escape, accept, reject)
    // ends here.
    void done(int result) override
    {
        QDialog::done(result);
        if (s_instance.data() == static_cast<W *>(this))
            unloadForm();
    }

private:
    bool m_escapeCloses = true;
    static inline QPointer<W> s_instance;
};

} // namespace tav::ui
