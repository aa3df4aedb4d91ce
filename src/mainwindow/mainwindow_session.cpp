// Closing a session and leaving the program, each after a yes/no question.
#include "mainwindow/mainwindow.h"

#include "app/questiondialogs.h"
#include "app/userdetailswindow.h"
#include "app/session.h"
#include "text/userdetails.h"
#include "ui/dialogs.h"
#include "ui/designunits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace tav;
using namespace tav::ui;

void MainWindow::XpBs5_Click()
{
    const bool en = session().IsEnglish;
    if (!ResetQuestionDialog::ask(en ? QStringLiteral(" Do you really want to Close this Session? ")
                                   : QStringLiteral(" Anda Pasti ingin Tutup Sesi ini?  ")))
        return;
    lockResults();
    resetSession();
    forgetSavedReports();
}

void MainWindow::lockResults()
{
    for (int entry : {Score, Itemscore, Report_WV, Frame6, Frame2, Report}) {
        m_menu[entry]->setEnabled(false);
        m_markers[entry]->hide();
    }
}

// Continue, closing the session and a language switch each write their own
// words here; the line is fitted the same way whatever wrote it last.
void MainWindow::showUserLine(const QString &line) { setFittedText(lbl(QStringLiteral("Label1")), line); }

void MainWindow::resetSession()
{
    Data_reset();

    UserDetails &user = session().user;
    user.UserNRIC.clear();
    user.UserName.clear();
    user.UserAge.clear();
    user.UserClass.clear();
    user.UserSchoolForm.clear();

    // The details window shows the cleared fields when it is next opened.
    UserDetailsWindow &details = UserDetailsWindow::form();
    for (const char *list : {"FOCC", "MOCC"})
        child<QComboBox>(&details, QString::fromLatin1(list))
            ->setEditText(QString::fromUtf8(text::kJobListPromptClosed));
    child<QComboBox>(&details, QStringLiteral("optForm"))
        ->setEditText(QString::fromUtf8(text::kFormListPromptClosed));
    for (const char *box : {"txtNRIC", "txtName", "txtclass"})
        child<QLineEdit>(&details, QString::fromLatin1(box))->clear();
    child<QComboBox>(&details, QStringLiteral("txtAge"))->setEditText(QString());
    showUserLine(session().IsEnglish ? QStringLiteral("Welcome...") : QStringLiteral("Selamat datang..."));
    for (const char *option : {"optMale", "optFemale", "OptMelayu", "optChinese", "optIndia", "optSabahBumi",
                               "optSarawakBumi", "optOthers"})
        setOption(child<QAbstractButton>(&details, QString::fromLatin1(option)), false);
    m_pages[Intro]->show();
}

void MainWindow::ButtonEx15_Click()
{
    const bool en = session().IsEnglish;
    if (ExitQuestionDialog::ask(en ? QStringLiteral(" Do You want to Exit ?  ") : QStringLiteral(" Anda ingin keluar ?  ")))
        dialogs().exitProgram();
}
