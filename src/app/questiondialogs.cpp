#include "app/questiondialogs.h"

#include "app/session.h"
#include "controls/dropshadow.h"
#include "controls/instances.h"
#include "ui/dialogs.h"
#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QBrush>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

using namespace tav::ui;

namespace {

QFont arialBold() { return arialFont(9.75, true); }

// Where MS Sans Serif is missing, a narrow sans rather than whatever the
// system maps it to, so the question keeps to its box.
QFont sansSerifBold() { return sansSerifFont(9.75, true); }

QPushButton *makeAnswerButton(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(arialBold());
    setBackColor(b, 0x00C0C0C0);
    setForeColor(b, 0x00000000);
    b->setCursor(Qt::PointingHandCursor);
    placeTw(b, left, 1920, 855, 375);
    return b;
}

} // namespace

template <class W> QuestionDialog<W>::QuestionDialog(const QuestionLook &look)
{
    this->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    this->setWindowTitle(QStringLiteral("Dialog Board"));
    this->setFixedSize(tw(6060), tw(2430));
    QPalette pal = this->palette();
    pal.setColor(QPalette::Window, Qt::white);
    if (!look.reset)
        pal.setBrush(QPalette::Window, QBrush(pictures::questionBackground(false)));
    this->setPalette(pal);
    this->setAutoFillBackground(true);

    // The picture hangs one pixel above the top edge.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(pictures::questionBackground(look.reset));
    Image1->setGeometry(0, -tw(15), tw(6060), tw(2445));

    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Dialog Box !!!"), 120,
                       look.titleTop, 4215, 255);
    Label2->setFont(arialBold());
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeColor(Label2, 0x00FFFFFF);

    txtMess2 = makeLabel(this, QStringLiteral("txtMess2"), QString(), look.messageLeft, 840, 3735,
                         615);
    txtMess2->setFont(sansSerifBold());
    txtMess2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtMess2->setWordWrap(true);
    setForeColor(txtMess2, 0x00000000);

    btnExYes = makeAnswerButton(this, QStringLiteral("btnExYes"), QStringLiteral("Yes"), look.yesLeft);
    btnExNo = makeAnswerButton(this, QStringLiteral("btnExNo"), QStringLiteral("No"), look.noLeft);
    // Enter and the first focus go to No: a stray key press must not end
    // the program or a session.
    btnExNo->setDefault(true);
    btnExYes->setAutoDefault(false);

    using tav::controls::instances::PictureButton;
    ButtonEx1 = tav::controls::instances::pictureButton(
        this, QStringLiteral("ButtonEx1"),
        look.reset ? PictureButton::ResetDialogClose : PictureButton::ExitDialogClose);
    ButtonEx1->move(tw(look.closeLeft), tw(look.closeTop));

    Image1->lower();
    QWidget::setTabOrder(btnExYes, btnExNo);
}

template <class W> void QuestionDialog<W>::connectHandlers(W *self)
{
    QObject::connect(btnExYes, &QPushButton::clicked, self, &W::btnExYes_Click);
    QObject::connect(btnExNo, &QPushButton::clicked, self, &W::btnExNo_Click);
    QObject::connect(ButtonEx1, &tav::controls::SkinButton::clicked, self, &W::ButtonEx1_Click);
}

template <class W> QuestionDialog<W>::~QuestionDialog() = default;

template <class W> bool QuestionDialog<W>::ask(const QString &question)
{
    W &dialog = W::form();
    dialog.txtMess2->setText(question);
    dialogs().exec(dialog);
    // The dialog is gone by now; only the shared answer remains.
    return tav::session().DialogAnswer == 1;
}

template <class W> void QuestionDialog<W>::load()
{
    tav::session().DialogAnswer = 0;
    // Black, depth 7, shadow opacity 80 of 255.
    tav::controls::castShadow(this, 0, 7, 80);
    setDialogLanguage();
}

template <class W> void QuestionDialog<W>::setDialogLanguage()
{
    const tav::SessionState &s = tav::session();
    if (s.IsEnglish) {
        Label2->setText(QStringLiteral("Dialog Box !!!"));
        btnExYes->setText(QStringLiteral("Yes"));
        btnExNo->setText(QStringLiteral("No"));
    }
    if (s.IsMalay) {
        Label2->setText(QStringLiteral("Pertanyaan !!!"));
        btnExYes->setText(QStringLiteral("Ya"));
        btnExNo->setText(QStringLiteral("Tidak"));
    }
}

template <class W> void QuestionDialog<W>::answer(int value)
{
    tav::session().DialogAnswer = value;
    if (value == 1)
        this->accept();
    else
        this->reject();
}

template <class W> void QuestionDialog<W>::closeWithoutAnswer() { this->reject(); }

template <class W> void QuestionDialog<W>::done(int result)
{
    if (tav::session().DialogAnswer == 0)
        tav::session().DialogAnswer = 2;
    tav::ui::LoadOnTouch<W>::done(result);
}

template <class W> void QuestionDialog<W>::showEvent(QShowEvent *event)
{
    tav::ui::LoadOnTouch<W>::showEvent(event);
    if (event->spontaneous())
        return;
    // The dialog may have been loaded some time before it is shown, and the
    // answer is shared with the other dialog: start this showing afresh.
    tav::session().DialogAnswer = 0;
    // Centred on the screen, the one where the user is working.
    tav::ui::centreOnMainWindowScreen(this);
    btnExNo->setFocus();
}

ExitQuestionDialog::ExitQuestionDialog()
    : QuestionDialog({/*reset*/ false, /*titleTop*/ 45, /*messageLeft*/ 2160, /*yesLeft*/ 4080,
                   /*noLeft*/ 5040, 5640, 30})
{
    setObjectName(QStringLiteral("frmQuestion_exit"));
    connectHandlers(this);
}

ResetQuestionDialog::ResetQuestionDialog()
    : QuestionDialog({/*reset*/ true, /*titleTop*/ 40, /*messageLeft*/ 2040, /*yesLeft*/ 3960,
                   /*noLeft*/ 4920, 5655, 30})
{
    setObjectName(QStringLiteral("frmQuestion_Reset"));
    connectHandlers(this);
}

template class QuestionDialog<ExitQuestionDialog>;
template class QuestionDialog<ResetQuestionDialog>;
