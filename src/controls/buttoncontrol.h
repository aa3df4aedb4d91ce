#pragma once

#include <QString>
#include <QWidget>

// What every window may use of the program's own buttons: clicked(), a
// click from code, and the caption as "text" (as on Qt's own buttons and
// labels, so one caption writer serves every control).
namespace tav::controls {

class ButtonControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
public:
    using QWidget::QWidget;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;

public slots:
    // A click from code, as the user's would give it (without its sound);
    // nothing when disabled.
    void click()
    {
        if (isEnabled())
            emit clicked();
    }

signals:
    void clicked();
};

} // namespace tav::controls
