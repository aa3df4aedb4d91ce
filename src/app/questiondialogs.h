#pragma once

#include "ui/form.h"

#include <QString>

class QLabel;
class QPushButton;
class QShowEvent;

namespace tav::controls {
class SkinButton;
} // namespace tav::controls

// The two yes/no confirmation dialogs. A caller writes its question into
// txtMess2 (touching the dialog loads it), shows it modally through
// tav::ui::dialogs().exec() and then reads tav::session().DialogAnswer:
// 1 is Yes, anything else No. Every showing starts with no answer, and
// however the dialog closes the answer ends as 1 (Yes) or 2 (No).
//
//     if (ExitQuestionDialog::ask(QStringLiteral(" Do You want to Exit ?  ")))
//         ...

// Where the two dialogs differ: colours and a few positions, in twips.
struct QuestionLook {
    bool reset;      // red strip and picture instead of orange
    int titleTop;    // Label2
    int messageLeft; // txtMess2
    int yesLeft;     // btnExYes
    int noLeft;      // btnExNo
    int closeLeft, closeTop; // ButtonEx1; its size is its skin's
};

// Shared behaviour of both dialogs. W is the dialog class itself, which
// carries the handlers as slots and forwards them here.
template <class W> class QuestionDialog : public tav::ui::LoadOnTouch<W> {
public:
    ~QuestionDialog() override;

    // Touch, write the question, show modally; true when answered Yes.
    static bool ask(const QString &question);

    // Every way of closing ends here; a showing left without an answer
    // is a No.
    void done(int result) override;

    QLabel *Label2 = nullptr;    // title on the strip
    QLabel *txtMess2 = nullptr;  // the question, plain text, word-wrapped
    QLabel *Image1 = nullptr;    // background picture
    QPushButton *btnExYes = nullptr;
    QPushButton *btnExNo = nullptr;
    tav::controls::SkinButton *ButtonEx1 = nullptr; // close button over the strip's "x"

protected:
    explicit QuestionDialog(const QuestionLook &look);

    // The buttons reach the handler slots of the dialog class; called by
    // that class's constructor, once the whole object exists.
    void connectHandlers(W *self);

    void load();
    void setDialogLanguage();
    void answer(int value); // 1 Yes, 2 No; then closes
    void closeWithoutAnswer();

    void showEvent(QShowEvent *event) override;
};

class ExitQuestionDialog : public QuestionDialog<ExitQuestionDialog> {
    Q_OBJECT
public:
    explicit ExitQuestionDialog();

public slots:
    void Form_Load() { load(); }
    void SetDialogLanguage() { setDialogLanguage(); }
    void btnExYes_Click() { answer(1); }
    void btnExNo_Click() { answer(2); }
    void ButtonEx1_Click() { closeWithoutAnswer(); }
};

class ResetQuestionDialog : public QuestionDialog<ResetQuestionDialog> {
    Q_OBJECT
public:
    explicit ResetQuestionDialog();

public slots:
    void Form_Load() { load(); }
    void SetDialogLanguage() { setDialogLanguage(); }
    void btnExYes_Click() { answer(1); }
    void btnExNo_Click() { answer(2); }
    void ButtonEx1_Click() { closeWithoutAnswer(); }
};

extern template class QuestionDialog<ExitQuestionDialog>;
extern template class QuestionDialog<ResetQuestionDialog>;
