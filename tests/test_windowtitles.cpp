// Window and message-box titles as the window system receives them, the
// windows' tie to the main window, and the real message box the program
// shows when no test stands in for it.
#include "app/accesskeydialog.h"
#include "app/questiondialogs.h"
#include "app/recordfilewindow.h"
#include "app/session.h"
#include "app/startup.h"
#include "app/systemmessagedialog.h"
#include "app/userdetailswindow.h"
#include "mainwindow/consistencywindow.h"
#include "mainwindow/domaindescriptionpopup.h"
#include "mainwindow/itemscoresheet.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/quadrantdescriptionpopup.h"
#include "mainwindow/rankingdescriptionwindow.h"
#include "modalmessagebox.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
// The X11 and Windows platform windows hand every title to the window
// system through this helper of Qt's platform layer, which adds the
// application display name when one is set. Qt exports it without a public
// header, so it is declared here.
class QPlatformWindow {
public:
    static QString formatWindowTitle(const QString &title, const QString &separator);
};
QT_END_NAMESPACE

using namespace tav;

namespace {

// The title the window system gets for a shown window.
QString systemTitle(const QWidget &window)
{
    return window.windowHandle() ? QPlatformWindow::formatWindowTitle(window.windowHandle()->title(),
                                                                      QString::fromUtf8(" \u2014 "))
                                 : QStringLiteral("<no window>");
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Window {
    const char *name;
    const char *title;
    std::function<QWidget &()> touch; // loads the window
    std::function<void()> unload;
};

template <class W> Window loadOnTouch(const char *name, const char *title)
{
    return {name, title, [] () -> QWidget & { return W::form(); }, [] { W::unloadForm(); }};
}

const std::vector<Window> &windows()
{
    static const std::vector<Window> table = {
        {"frmTest", "VESKAR Work Values Clarification", [] () -> QWidget & { return *MainWindow::instance(); },
         [] {}},
        loadOnTouch<SystemMessageDialog>("frmMessage4", "VESKAR - System error"),
        loadOnTouch<RankingDescriptionWindow>("Form6", " TAVRIN - 3Ranking Profile Classifications "),
        loadOnTouch<ConsistencyWindow>("Form8", "CONSISTENCY SCALE"),
        loadOnTouch<RecordFileWindow>("Form7", "User Selection Record"),
        loadOnTouch<AccessKeyDialog>("Form9", "User Selection Record"),
        loadOnTouch<UserDetailsWindow>("frmcName", "VESkar Tavrin- User Data Entry"),
        loadOnTouch<ExitQuestionDialog>("frmQuestion_exit", "Dialog Board"),
        loadOnTouch<ResetQuestionDialog>("frmQuestion_Reset", "Dialog Board"),
        loadOnTouch<DomainDescriptionPopup>("Form4", "WORK VALUES DESCRIPTIONS"),
        loadOnTouch<QuadrantDescriptionPopup>("Form5", "Personality Clarification Descriptors"),
        loadOnTouch<ItemScoreSheet>("Form1", "Item Score within SubScales "),
        loadOnTouch<PersonalityReportWindow>("PR_report", "Form2"),
        loadOnTouch<WorkValuesReportWindow>("Form2", "Form2"),
    };
    return table;
}

} // namespace

class TestWindowTitles : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> main;

private slots:
    void initTestCase()
    {
        tav::setUpApplication();
        session() = SessionState{};
        main = std::make_unique<MainWindow>();
    }
    void cleanupTestCase()
    {
        main.reset();
        flushDeletes();
    }

    void titleReachesTheWindowSystemAsWritten_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(windows().size()); ++i)
            QTest::newRow(windows()[i].name) << i;
    }
    void titleReachesTheWindowSystemAsWritten()
    {
        QFETCH(int, index);
        const Window &w = windows()[index];
        QWidget &window = w.touch();
        QCOMPARE(window.objectName(), QString::fromLatin1(w.name));
        window.show();
        QCOMPARE(systemTitle(window), QString::fromLatin1(w.title));
        window.hide();
        w.unload();
        flushDeletes();
    }

    // The real box, not the stand-in of the other tests: read from a timer
    // while it waits for its OK.
    void realMessageBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("shownIcon");
        QTest::newRow("warning, program's title")
            << QString() << int(ui::MsgIcon::Exclamation) << "TAVRIN" << int(QMessageBox::Warning);
        QTest::newRow("information, own title") << "Details" << int(ui::MsgIcon::Information) << "Details"
                                                << int(QMessageBox::Information);
        QTest::newRow("no icon") << "User Selection Record" << int(ui::MsgIcon::None) << "User Selection Record"
                                 << int(QMessageBox::NoIcon);
    }
    void realMessageBox()
    {
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, shownTitle);
        QFETCH(int, shownIcon);
        const QString text = QStringLiteral("Aminah <b>bold</b> & co");

        QString boxTitle, windowSystemTitle, boxText;
        int boxIcon = -1;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::StandardButtons buttons;
        const bool seen = readModalMessageBox(
            [&] { ui::SystemDialogs().message(main.get(), text, title, ui::MsgIcon(icon)); },
            [&](QMessageBox &box) {
                boxTitle = box.windowTitle();
                windowSystemTitle = systemTitle(box);
                boxText = box.text();
                boxIcon = int(box.icon());
                format = box.textFormat();
                buttons = box.standardButtons();
            });

        QVERIFY(seen);
        QCOMPARE(boxTitle, shownTitle);
        QCOMPARE(windowSystemTitle, shownTitle);
        QCOMPARE(boxIcon, shownIcon);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(boxText, text);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Every dialog, report window and message box the program opens is
    // tied to the main window for the window system, which keeps it above
    // the main window and with it.
    void windowsAreTiedToTheMainWindow_data()
    {
        QTest::addColumn<int>("index"); // in the table of windows; -1: a message box
        for (int i = 0; i < int(windows().size()); ++i)
            if (qstrcmp(windows()[i].name, "frmTest") != 0)
                QTest::newRow(windows()[i].name) << i;
        QTest::newRow("message box") << -1;
    }
    void windowsAreTiedToTheMainWindow()
    {
        QFETCH(int, index);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        const QWindow *tiedTo = nullptr;
        if (index < 0) {
            readModalMessageBox(
                [&] { ui::SystemDialogs().message(main.get(), QStringLiteral("Aminah"), QString(), ui::MsgIcon::None); },
                [&](QMessageBox &box) { tiedTo = box.windowHandle()->transientParent(); });
        } else {
            const Window &w = windows()[index];
            QWidget &window = w.touch();
            window.show();
            tiedTo = window.windowHandle()->transientParent();
            window.hide();
            w.unload();
            flushDeletes();
        }
        main->hide();
        QCOMPARE(tiedTo, main->windowHandle());
    }
};

QTEST_MAIN(TestWindowTitles)
#include "test_windowtitles.moc"
