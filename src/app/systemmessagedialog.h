#pragma once

#include "ui/form.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QKeyEvent;
class QShowEvent;

namespace tav::controls {
class XpButton;
}

// The system-message dialog: a title, a headline, the possible cause and
// the remedy, and an OK button that closes it. The caller fills the
// headline and the two text boxes after touching the dialog (which loads
// it) and then shows it modally. All its texts are English.
class SystemMessageDialog : public tav::ui::LoadOnTouch<SystemMessageDialog> {
    Q_OBJECT
public:
    explicit SystemMessageDialog(QWidget *parent = nullptr);
    ~SystemMessageDialog() override;

    // The controls the caller fills.
    QLabel *txtMess = nullptr;         // headline
    QPlainTextEdit *txtMess2 = nullptr; // possible cause
    QPlainTextEdit *txtMess3 = nullptr; // remedy, one step per line

    // A text box keeps the text exactly as it was set, line ends included,
    // in its "Text" property; the box itself shows it one line per line.
    static void setBoxText(QPlainTextEdit *box, const QString &text);
    static QString boxText(const QPlainTextEdit *box);

public slots:
    void Form_Load();
    void ApplyLanguage();
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyRoundedRegion();

    QLabel *Label2 = nullptr;
    tav::controls::XpButton *cmdOK = nullptr;
};
