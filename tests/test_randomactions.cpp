// Seeded random use of the whole program: clicks on whatever is visible
// and enabled in the active window, modal dialogs answered at random,
// language switches and pasted text full of control characters and markup;
// the open report windows saved, printed, closed or clicked at random, and
// the record file written. After every step the answered count, the domain
// totals and the checked answer buttons must agree, an open report shows
// the person of the session, after a step that scored it shows the totals
// (and the Work Values report the low-answer counts) that the answers give,
// and a report saved in that step is named for the person it shows. Report
// pictures the session no longer remembers are removed as a counsellor
// clears them out, so that a long run needs little room. A run of the
// default length saves, prints and writes the record file at least once.
// Set TAVRIN_RANDOM_SEED and TAVRIN_RANDOM_STEPS for a longer run with
// another seed; every 1,000 steps it says how far it has come.
#include "answersets.h"
#include "mainwindowfixture.h"

#include "app/accesskey.h"
#include "app/recordfile.h"
#include "fakedesktop.h"
#include "fakeprinter.h"
#include "platformnoise.h"
#include "reportwindows.h"
#include "ui/chart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <iterator>

using namespace tav;
using namespace tav::ui;

namespace {

// What the event loop delivers between two of a user's actions: the posted
// events (each child widget shown asks for its repaint so), then the
// deferred deletes. Left queued, they would pile up step after step, and
// every post and every widget deleted scans the whole queue: a long run
// slowed down fourfold. Timers stay out, so that a seed always makes the
// same run.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pieces of typed or pasted text: ordinary, hostile and the access key.
const char *const kTextPieces[] = {
    "Aminah", "O\"Brien, Jr.", "<b>bold</b>", "&amp;", "<img src=x>", "=SUM(A1:A9)", "\n",
    "\r\n", "\t", "\x1b", "\x7f", " ", "   ", "80763", "Zo\u00eb", "\u2028", "..\\x", "a/b",
    "15", " 15", "C:x", "\U0001D11E",
};

// The dialog seam answered by a random user: inside each modal dialog a few
// random actions (clicks on its buttons, Yes and No among them, typing),
// then Escape, the close box, or nothing more if it is still open.
class RandomDialogs : public FakeDialogs {
public:
    std::function<void(QWidget &, int depth)> actInside;
    int depth = 0;
    // What the user means to do in the next dialogs, in order; a dialog
    // without a plan gets random actions.
    QList<std::function<void(QDialog &)>> planned;

    int exec(QDialog &dialog) override
    {
        if (!planned.isEmpty()) {
            scripts << planned.takeFirst();
            return FakeDialogs::exec(dialog);
        }
        scripts << [this](QDialog &d) {
            ++depth;
            // Nested dialogs (access key, record window, its question)
            // get fewer actions the deeper they sit.
            if (depth <= 3)
                actInside(d, depth);
            --depth;
        };
        return FakeDialogs::exec(dialog);
    }
};

using tav::reports::ReportKind;
constexpr ReportKind kReportKinds[] = {ReportKind::Personality, ReportKind::WorkValues};

// The people who sit the questionnaire, a long Malay name among them.
const char *const kPersonNames[] = {
    "Aminah", "Budi", "Siti Nur Aisyah Nabilah binti Muhammad Fadzil Hakim Abdullah", "O\"Brien, Jr.",
    "<b>Lee</b> Mei Ling", "Arjun a/l Subramaniam",
};

// Base names for the record file, plain and not.
const char *const kRecordNames[] = {"records", "Aminah list", "80763", "..", "a/b", "CON", " ", ""};

class Driver {
public:
    Driver(MainWindowFixture &f, RandomDialogs &dialogs, FakeDesktop &desktop, const QString &home,
           quint32 seed)
        : f(f), dialogs(dialogs), desktop(desktop), home(home), rng(seed)
    {
        dialogs.actInside = [this](QWidget &w, int depth) {
            const int actions = int(rng.bounded(8 / depth + 1));
            QPointer<QWidget> guard(&w);
            for (int i = 0; i < actions; ++i) {
                if (!guard || !guard->isVisible())
                    return;
                act(*guard);
            }
            if (guard && guard->isVisible())
                closeAtRandom(*guard);
        };
    }

    // Record files the run has written or replaced.
    int recordsWritten = 0;

    // One step; returns what was done, for the log.
    QString step()
    {
        // Reports and the record file take a steady share: a run that never
        // saves, prints or writes tests little of what users do most.
        const quint32 roll = rng.bounded(100);
        if (roll < 4)
            return switchLanguage();
        if (roll < 12)
            return answerVisibleDesktop();
        if (roll < 42)
            return useReport();
        if (roll < 48)
            return writeRecord();
        return act(f.w());
    }

    // What a step found wrong on the way, if anything.
    QString fault;

private:
    MainWindowFixture &f;
    RandomDialogs &dialogs;
    FakeDesktop &desktop;
    QString home;
    QRandomGenerator rng;

    template <class T> QList<T *> usable(QWidget &window)
    {
        QList<T *> found;
        for (T *w : window.findChildren<T *>())
            if (w->isVisible() && w->isEnabled() && w->window() == &window)
                found << w;
        return found;
    }
    // Qt's buttons and the program's own skinned ones: all take a click.
    QList<QWidget *> clickable(QWidget &window)
    {
        QList<QWidget *> found;
        for (QWidget *w : usable<QWidget>(window))
            if (w->metaObject()->indexOfSlot("click()") >= 0)
                found << w;
        return found;
    }
    // Half the time any control alike; otherwise those used less often so
    // far are picked more often, so that the rare ones (a heading, GO) get
    // their turn among hundreds of others.
    template <class T> T *pick(const QList<T *> &list)
    {
        if (rng.bounded(2u) == 0)
            return list.at(int(rng.bounded(quint32(list.size()))));
        QList<double> weights;
        double sum = 0;
        for (const T *w : list)
            sum += weights.emplace_back(1.0 / (1 + used.value(nameOf(w))));
        double roll = rng.generateDouble() * sum;
        for (int i = 0; i < list.size(); ++i)
            if ((roll -= weights[i]) < 0 || i == list.size() - 1) {
                ++used[nameOf(list[i])];
                return list[i];
            }
        return nullptr;
    }
    QHash<QString, int> used;

    QString text()
    {
        QString t;
        for (int n = int(rng.bounded(4u)) + 1; n > 0; --n)
            t += QString::fromUtf8(kTextPieces[rng.bounded(quint32(std::size(kTextPieces)))]);
        return t;
    }

    static QString nameOf(const QWidget *w)
    {
        return w->window()->objectName() + '/' + w->objectName();
    }

    // A random action inside one window: a click on a button (most
    // often), on a label or picture (several react to a click), typing or
    // pasting into a text box, or a choice in a list.
    QString act(QWidget &window)
    {
        const QList<QWidget *> buttons = clickable(window);
        const QList<QLabel *> labels = usable<QLabel>(window);
        const QList<QLineEdit *> edits = usable<QLineEdit>(window);
        const QList<QComboBox *> lists = usable<QComboBox>(window);
        const int weights[4] = {buttons.isEmpty() ? 0 : 60, labels.isEmpty() ? 0 : 20,
                                edits.isEmpty() ? 0 : 15, lists.isEmpty() ? 0 : 5};
        int roll = int(rng.bounded(quint32(weights[0] + weights[1] + weights[2] + weights[3] + 1)));
        if ((roll -= weights[0]) < 0)
            return click(pick(buttons));
        if ((roll -= weights[1]) < 0)
            return click(pick(labels));
        if ((roll -= weights[2]) < 0)
            return type(pick(edits));
        if ((roll -= weights[3]) < 0)
            return choose(pick(lists));
        return QStringLiteral("nothing");
    }

    QString click(QWidget *w)
    {
        const QString name = nameOf(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return "click " + name;
    }

    QString type(QLineEdit *e)
    {
        const QString name = nameOf(e);
        switch (rng.bounded(6u)) {
        case 0:
            QTest::keyClick(e, rng.bounded(2u) ? Qt::Key_Return : Qt::Key_Escape);
            return "key in " + name;
        case 1:
            e->setText(QStringLiteral("80763")); // the access key, now and then
            return "key typed into " + name;
        case 2:
            e->clear();
            break;
        default:
            break;
        }
        e->insert(text()); // as a paste
        return "paste into " + name;
    }

    QString choose(QComboBox *c)
    {
        const QString name = nameOf(c);
        if (c->count() > 0) {
            const int index = int(rng.bounded(quint32(c->count())));
            c->setCurrentIndex(index);
            emit c->activated(index);
        }
        return "choose in " + name;
    }

    void closeAtRandom(QWidget &w)
    {
        switch (rng.bounded(4u)) {
        case 0:
            QTest::keyClick(&w, Qt::Key_Escape);
            break;
        case 1:
            w.close();
            break;
        default:
            break; // left open: the seam closes it as the close box would
        }
    }

    QString switchLanguage()
    {
        auto *combo = child<QComboBox>(&f.w(), QStringLiteral("Combo1"));
        const int index = int(rng.bounded(quint32(combo->count())));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return "language " + combo->currentText();
    }

    // An open report saved, closed (by its buttons, its close label, or an
    // Escape that must not close it), printed, or clicked anywhere; with
    // none open, a way towards one: a preview button or a report page.
    QString useReport()
    {
        QList<QWidget *> open;
        for (ReportKind kind : kReportKinds)
            if (reportLoaded(kind) && reportForm(kind).isVisible())
                open << &reportForm(kind);
        if (open.isEmpty() || rng.bounded(3u) == 0)
            return towardsAReport();
        QWidget &report = *open.at(int(rng.bounded(quint32(open.size()))));
        const bool personality = report.objectName() == QLatin1String("PR_report");
        switch (rng.bounded(8u)) {
        case 0:
        case 1:
            return click(child<QWidget>(&report, "cmdSave"));
        case 2:
            return click(child<QWidget>(&report, "cmdExit"));
        case 3: {
            const QString name = report.objectName();
            QPointer<QWidget> guard(&report);
            QTest::keyClick(&report, Qt::Key_Escape);
            if (!guard || !guard->isVisible())
                fault = "Escape closed " + name;
            return "Escape in " + name;
        }
        case 4:
        case 5:
            if (personality)
                return rng.bounded(2u) ? click(child<QWidget>(&report, "Label13")) : act(report);
            // The print handler, which no visible control starts.
            QMetaObject::invokeMethod(&report, "cmdPrint_Click");
            return QStringLiteral("print Form2");
        default:
            return act(report);
        }
    }

    // One step on the way to a report, as a user goes: a preview button
    // on show, else a menu entry to a report page, else on through the
    // questionnaire (the desktop on show answered, then Next), past the
    // score page, or from anywhere else to the first desktop.
    QString towardsAReport()
    {
        // Without a person's details nothing goes on; now and then the
        // next person comes, details entered whole.
        if (session().user.UserName.isEmpty() || rng.bounded(12u) == 0) {
            const QString name = QString::fromUtf8(kPersonNames[rng.bounded(quint32(std::size(kPersonNames)))]);
            dialogs.planned = {enterDetails(name)};
            return click(f.button(QStringLiteral("ButtonEx23"))) + " for " + name;
        }
        // On a desktop, its answers first, now and then; else now and then
        // to a desktop still open (or the start button of a new person's
        // session), to change answers behind a report left open.
        if (rng.bounded(2u) == 0)
            if (const QString answered = answerVisibleDesktop(true); answered != QLatin1String("nothing"))
                return answered;
        if (rng.bounded(3u) == 0) {
            QList<QWidget *> desktops;
            for (const char *entry : {"GS", "XpBs1_1", "XpBs1_2", "XpBs1_3", "XpBs1_5", "XpBs1_6", "XpBs1_12"})
                if (QWidget *b = f.button(QString::fromLatin1(entry)); b->isVisible() && b->isEnabled())
                    desktops << b;
            if (!desktops.isEmpty())
                return click(pick(desktops));
        }
        for (const QStringList &names : {QStringList{"cmdView", "XpBs2"}, QStringList{"XpBs1_4", "XpBs1_11"},
                                         QStringList{"ButtonEx16"}}) {
            QList<QWidget *> buttons;
            for (const QString &name : names)
                if (QWidget *b = f.button(name); b->isVisible() && b->isEnabled())
                    buttons << b;
            if (!buttons.isEmpty())
                return click(pick(buttons));
        }
        if (const QString answered = answerVisibleDesktop(true); answered != QLatin1String("nothing"))
            return answered;
        for (const char *entry : {"XpBs1_1", "XpBs1_7"})
            if (QWidget *b = f.button(QString::fromLatin1(entry)); b->isVisible() && b->isEnabled())
                return click(b);
        return act(f.w());
    }

    // Through the click area and the access key to the record window: a
    // name typed or chosen, New or Append answered Yes, now and then the
    // editor.
    QString writeRecord()
    {
        const QString name = QString::fromUtf8(kRecordNames[rng.bounded(quint32(std::size(kRecordNames)))]);
        const bool browse = rng.bounded(3u) == 0;
        const char *write = rng.bounded(2u) ? "Command1" : "Command2";
        const bool editor = rng.bounded(4u) == 0;
        desktop.chosenFile = home + "/chosen " + name + ".txt";
        auto press = [](QDialog &d, const char *button) {
            if (QWidget *b = child<QWidget>(&d, QString::fromLatin1(button)); b && b->isVisible())
                QMetaObject::invokeMethod(b, "click");
        };
        dialogs.planned = {
            [press](QDialog &d) {
                child<QLineEdit>(&d, "Text1")->setText(QStringLiteral("80763"));
                press(d, "Command1");
            },
            [=](QDialog &d) {
                if (browse)
                    press(d, "Command3");
                else
                    child<QLineEdit>(&d, "Text1")->setText(name);
                if (editor)
                    press(d, "Command4");
                press(d, write);
            },
            [press](QDialog &d) { press(d, "btnExYes"); },
        };
        const QStringList before = recordFiles();
        QTest::mouseClick(f.label("Image8"), Qt::LeftButton);
        if (recordFiles() != before)
            ++recordsWritten;
        return QStringLiteral("record %1 \"%2\"%3").arg(write, browse ? desktop.chosenFile : name,
                                                         editor ? ", editor" : "");
    }

    // The record files in the record folder: name, size and time written.
    QStringList recordFiles() const
    {
        QStringList files;
        for (const QFileInfo &file : QDir(home).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
            files << QStringLiteral("%1 %2 %3")
                         .arg(file.fileName())
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch());
        return files;
    }

    // Progress through the questionnaire now and then: every statement of
    // the desktop on show answered at random.
    QString answerVisibleDesktop(bool next = false)
    {
        const int page = f.w().visiblePage();
        static constexpr int kDesktops[6] = {MainWindow::Q1, MainWindow::Q2, MainWindow::Q3,
                                             MainWindow::Q4, MainWindow::Q5, MainWindow::Q6};
        static constexpr const char *kNextButtons[6] = {"ButtonEx1",  "ButtonEx3",  "ButtonEx5",
                                                        "ButtonEx10", "ButtonEx14", "ButtonEx19"};
        for (int d = 0; d < 6; ++d)
            if (kDesktops[d] == page) {
                for (int p = 12 * d; p < 12 * d + 12; ++p)
                    f.option(answerButtonIndex(p, int(rng.bounded(4u)) + 1))->setChecked(true);
                if (!next && rng.bounded(2u) == 0)
                    return "answer desktop " + QString::number(d + 1);
                f.click(QString::fromLatin1(kNextButtons[d]));
                return "answer desktop " + QString::number(d + 1) + ", Next";
            }
        return QStringLiteral("nothing");
    }
};

} // namespace

class TestRandomActions : public QObject {
    Q_OBJECT
    MainWindowFixture f;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<FakePrinter> printer;
    RandomDialogs *dialogs = nullptr; // owned by the fixture
    QTemporaryDir home;

    // Per report kind: the name its open window showed after the last
    // step, and the path its Save remembered then.
    struct ReportSeen {
        QString name;
        QString path;
    };
    std::array<ReportSeen, 2> seen;
    int saves = 0; // report pictures written

    // What the checked buttons give, worked out here from the answers: the
    // domain totals, the low-answer counts (Low or Very Low) per domain, the
    // personality totals and what the Teamwork total shows less.
    struct AnswerTotals {
        std::array<int, 6> domains{}, lows{};
        std::array<int, 4> personality{};
        int teamworkShownLess = 0;
        int answered = 0;
        QString fault; // a statement with more than one answer
    };
    AnswerTotals answerTotals()
    {
        AnswerTotals given;
        Answers answers{};
        for (int p = 0; p < 72; ++p) {
            int chosen = 0;
            for (int v = 1; v <= 4; ++v)
                if (f.option(answerButtonIndex(p, v))->isChecked()) {
                    ++chosen;
                    answers[p] = v;
                }
            if (chosen > 1)
                given.fault = QStringLiteral("position %1 has %2 answers").arg(p).arg(chosen);
            if (chosen != 1)
                continue;
            ++given.answered;
            const int d = ((session().StatementOrder[p] - 1) % 36) / 6;
            given.domains[d] += answers[p];
            given.lows[d] += answers[p] <= Low ? 1 : 0;
        }
        FiveTotals five;
        const ItemScores scores = scoreAll(answers, session().StatementOrder, &five);
        given.personality = five.personality;
        given.teamworkShownLess = teamworkCorrection(scores).amount;
        return given;
    }

    // A report's totals as its labels show them, and for the Work Values
    // report the low-answer counts its chart shows; what the answers give,
    // alike.
    static QStringList shownBy(QWidget &report)
    {
        QStringList shown = totalsShownBy(report);
        if (const auto *lows = child<ChartWidget>(&report, QStringLiteral("MSChart1")))
            for (const ChartRow &row : lows->chartData())
                shown << QString::number(row.value);
        return shown;
    }
    static QStringList givenFor(ReportKind kind, const AnswerTotals &given)
    {
        QStringList totals;
        auto add = [&totals](const auto &values) {
            for (int value : values)
                totals << QString::number(value);
        };
        if (kind == ReportKind::Personality) {
            add(given.personality);
        } else {
            std::array<int, 6> domains = given.domains;
            domains[Teamwork] -= given.teamworkShownLess;
            add(domains);
            add(given.lows);
        }
        return totals;
    }

    // Empty when a preview in this step shows its report and, if the main
    // window's last scoring was of the answers on the buttons now (the step
    // scored, or changed no total), every open report shows what the
    // answers give.
    QString reportTotalsDisagree(const QString &step)
    {
        const AnswerTotals given = answerTotals();
        const MainWindow &w = f.w();
        const bool scored = w.DomainTotal == given.domains && w.PersonalityTotal == given.personality
            && distribution(w.Counts).lowPerDomain == given.lows;
        for (ReportKind kind : kReportKinds) {
            const bool personality = kind == ReportKind::Personality;
            if (step == (personality ? QLatin1String("click frmTest/cmdView") : QLatin1String("click frmTest/XpBs2"))
                && (!reportLoaded(kind) || !reportForm(kind).isVisible()))
                return step + " showed no report";
            if (!scored || !reportLoaded(kind))
                continue;
            const QStringList shown = shownBy(reportForm(kind));
            if (shown != givenFor(kind, given))
                return QStringLiteral("%1 shows %2 after scoring, the answers give %3")
                    .arg(reportForm(kind).objectName(), shown.join(' '), givenFor(kind, given).join(' '));
        }
        return QString();
    }

    // Empty when every open report shows the person of the session and a
    // report saved in the last step is named for the person it showed;
    // otherwise what differs. Every step is a minute later, so every save
    // names a new file.
    QString reportsDisagree()
    {
        for (ReportKind kind : kReportKinds) {
            ReportSeen &last = seen[int(kind)];
            const QString path = savedReportPath(kind);
            if (!path.isEmpty() && path != last.path) {
                const QString expected =
                    QFileInfo(reports::reportImagePath(kind, last.name, f.clock.now())).fileName();
                if (QFileInfo(path).fileName() != expected)
                    return QStringLiteral("saved %1 from a report of \"%2\"").arg(path, last.name);
                if (!QFileInfo::exists(path))
                    return QStringLiteral("%1 remembered but not written").arg(path);
                ++saves;
            }
            last.path = path;
            if (reportLoaded(kind)) {
                last.name = nameShownBy(reportForm(kind));
                if (last.name != session().user.UserName)
                    return QStringLiteral("%1 shows \"%2\" in the session of \"%3\"")
                        .arg(reportForm(kind).objectName(), last.name, session().user.UserName);
            }
        }
        return QString();
    }

    // A counsellor clears out old report pictures: the run removes each one
    // the session no longer remembers, once it has been checked, so that a
    // long run keeps two pictures on disk, not thousands.
    static void removeForgottenPictures()
    {
        for (ReportKind kind : kReportKinds) {
            const QString kept = QFileInfo(savedReportPath(kind)).absoluteFilePath();
            for (const QFileInfo &file : QDir(reports::reportFolder(kind)).entryInfoList(QDir::Files))
                if (file.absoluteFilePath() != kept)
                    QFile::remove(file.absoluteFilePath());
        }
    }

    // Empty when at most one answer button per statement is checked and the
    // window's scoring (run as every page change runs it) gives the answered
    // count and totals that the checked buttons give; otherwise what differs.
    QString answersDisagree()
    {
        const AnswerTotals given = answerTotals();
        if (!given.fault.isEmpty())
            return given.fault;
        const std::array<int, 6> &totals = given.domains;
        const int answered = given.answered;

        MainWindow &w = f.w();
        w.Call_Scores();
        w.Result_counter();
        if (w.AnsweredCount != answered)
            return QStringLiteral("answered count %1, buttons %2").arg(w.AnsweredCount).arg(answered);
        int grand = 0;
        for (int d = 0; d < 6; ++d) {
            grand += totals[d];
            if (w.DomainTotal[d] != totals[d])
                return QStringLiteral("domain %1 total %2, buttons %3")
                    .arg(d)
                    .arg(w.DomainTotal[d])
                    .arg(totals[d]);
        }
        if (w.GrandTotal != grand)
            return QStringLiteral("grand total %1, buttons %2").arg(w.GrandTotal).arg(grand);
        static constexpr const char *kShownTotals[] = {"Tscore_purpose", "Tscore_learning",
                                                       "Tscore_aptitute", "Tscore_ethical",
                                                       "Tscore_relationship"};
        static constexpr int kShownDomains[] = {0, 1, 2, 4, 5}; // Teamwork shows a lowered total
        for (int i = 0; i < 5; ++i) {
            const QString shown = f.caption(QString::fromLatin1(kShownTotals[i]));
            if (shown != QString::number(totals[kShownDomains[i]]))
                return QStringLiteral("%1 shows %2").arg(kShownTotals[i], shown);
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        // A long run raises windows thousands of times; the offscreen
        // platform's warning for each would reach QtTest's cap on warnings,
        // which then swallows the rest of the log, the run's summary too.
        dropPlatformNoise();
        // Nothing the random user does may write outside a scratch folder.
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        setRecordsRootForTests(home.path());
        accesskey::setSettingsFileForTests(home.filePath("tavrin.ini"));
    }
    void cleanupTestCase()
    {
        setRecordsRootForTests(QString());
        accesskey::setSettingsFileForTests(QString());
    }

    void answersStayConsistent_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        bool fromEnvironment = false;
        const quint32 seed = qEnvironmentVariableIntValue("TAVRIN_RANDOM_SEED", &fromEnvironment);
        const int steps = qEnvironmentVariableIsSet("TAVRIN_RANDOM_STEPS")
                              ? qEnvironmentVariableIntValue("TAVRIN_RANDOM_STEPS")
                              : 1000;
        if (fromEnvironment) {
            QTest::addRow("seed %u", seed) << seed << steps;
            return;
        }
        for (quint32 s : {1u, 2u, 3u})
            QTest::addRow("seed %u", s) << s << steps;
    }

    void init()
    {
        f.start();
        f.dialogs.reset(); // before the random one takes its place
        auto random = std::make_unique<RandomDialogs>();
        dialogs = random.get();
        f.dialogs = std::move(random);
        desktop = std::make_unique<FakeDesktop>();
        printer = std::make_unique<FakePrinter>();
        printer->outputFile = home.filePath("printed.pdf");
        seen = {};
        saves = 0;
        f.w().show();
    }
    void cleanup()
    {
        printer.reset();
        desktop.reset();
        f.stop();
        dialogs = nullptr;
        // Windows the random user left loaded go with this run.
        QList<QPointer<QWidget>> left;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                left << w;
        for (const QPointer<QWidget> &w : left)
            delete w.data();
        settle();
    }

    void answersStayConsistent()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        RandomDialogs &dialogs = *this->dialogs;
        Driver driver(f, dialogs, *desktop, home.path(), seed);
        QStringList log;
        // What the run tried, for its summary: the words of the log that
        // mark each try, and what the summary calls them.
        const struct {
            QStringList logged;
            const char *tries;
        } kinds[] = {{{"cmdView", "XpBs2"}, "previews"},
                     {{"cmdSave"}, "saves"},
                     {{"print Form2"}, "prints"},
                     {{"record "}, "record writes"}};
        int tried[std::size(kinds)] = {};
        const bool trace = qEnvironmentVariableIsSet("TAVRIN_RANDOM_TRACE");
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < steps; ++i) {
            // A long run says how far it has come, for whoever waits on it.
            if (i > 0 && i % 1000 == 0)
                qInfo("seed %u: %d of %d steps, %lld s", seed, i, steps, clock.elapsed() / 1000);
            f.clock.at = f.clock.at.addSecs(60);
            log << driver.step();
            if (trace) {
                qInfo("%d: %s; dialogs: %s", i, qPrintable(log.last()), qPrintable(dialogs.shown.join(' ')));
                for (const FakeDialogs::Message &m : dialogs.messages)
                    qInfo("    message: %s", qPrintable(m.text));
            }
            for (int k = 0; k < int(std::size(kinds)); ++k)
                if (std::any_of(kinds[k].logged.cbegin(), kinds[k].logged.cend(),
                                [&](const QString &words) { return log.last().contains(words); }))
                    ++tried[k];
            if (log.size() > 12)
                log.removeFirst();
            settle();
            dialogs.messages.clear();
            dialogs.scripts.clear();
            dialogs.planned.clear();
            dialogs.shown.clear();
            QString fault = driver.fault;
            if (fault.isEmpty())
                fault = reportsDisagree();
            if (fault.isEmpty())
                fault = reportTotalsDisagree(log.last());
            if (fault.isEmpty())
                fault = answersDisagree();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(fault, log.join("\n  "))));
            removeForgottenPictures();
        }
        QStringList triedWords;
        for (int k = 0; k < int(std::size(kinds)); ++k)
            triedWords << QStringLiteral("%1 %2").arg(tried[k]).arg(QLatin1String(kinds[k].tries));
        const QString summary = QStringLiteral("tried %1; wrote %2 pictures, %3 printed pages, %4 record files")
                                    .arg(triedWords.join(", "))
                                    .arg(saves)
                                    .arg(printer->documents)
                                    .arg(driver.recordsWritten);
        qInfo("seed %u, %d steps: %s", seed, steps, qPrintable(summary));
        // A run this long that never saves, prints or writes has tested
        // little of what users do most.
        if (steps >= 1000)
            QVERIFY2(saves > 0 && printer->documents > 0 && driver.recordsWritten > 0, qPrintable(summary));
    }
};

QTEST_MAIN(TestRandomActions)
#include "test_randomactions.moc"
