// Seeded random use of the whole program: clicks on whatever is visible
// and enabled in the active window, modal dialogs answered at random,
// language switches and pasted text full of control characters and markup.
// After every step the answered count, the domain totals and the checked
// answer buttons must agree. Set TAVRIN_RANDOM_SEED and TAVRIN_RANDOM_STEPS
// for a longer run with another seed.
#include "mainwindowfixture.h"

#include "app/accesskey.h"
#include "app/recordfile.h"
#include "fakedesktop.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

using namespace tav;
using namespace tav::ui;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    int exec(QDialog &dialog) override
    {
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

class Driver {
public:
    Driver(MainWindowFixture &f, RandomDialogs &dialogs, quint32 seed) : f(f), rng(seed)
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

    // One step on the main window; returns what was done, for the log.
    QString step()
    {
        const quint32 roll = rng.bounded(100);
        if (roll < 4)
            return switchLanguage();
        if (roll < 12)
            return answerVisibleDesktop();
        return act(f.w());
    }

private:
    MainWindowFixture &f;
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

    // Progress through the questionnaire now and then: every statement of
    // the desktop on show answered at random.
    QString answerVisibleDesktop()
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
                if (rng.bounded(2u) == 0)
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
    RandomDialogs *dialogs = nullptr; // owned by the fixture
    QTemporaryDir home;

    // Empty when at most one answer button per statement is checked and the
    // window's scoring (run as every page change runs it) gives the answered
    // count and totals that the checked buttons give; otherwise what differs.
    QString answersDisagree()
    {
        std::array<int, 6> totals{};
        int answered = 0;
        for (int p = 0; p < 72; ++p) {
            int chosen = 0, value = 0;
            for (int v = 1; v <= 4; ++v)
                if (f.option(answerButtonIndex(p, v))->isChecked()) {
                    ++chosen;
                    value = v;
                }
            if (chosen > 1)
                return QStringLiteral("position %1 has %2 answers").arg(p).arg(chosen);
            if (chosen == 1) {
                ++answered;
                const int n = session().StatementOrder[p];
                totals[((n - 1) % 36) / 6] += value;
            }
        }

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
                              : 600;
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
        f.w().show();
    }
    void cleanup()
    {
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
        flushDeletes();
    }

    void answersStayConsistent()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        RandomDialogs &dialogs = *this->dialogs;
        Driver driver(f, dialogs, seed);
        QStringList log;
        for (int i = 0; i < steps; ++i) {
            log << driver.step();
            if (log.size() > 12)
                log.removeFirst();
            flushDeletes();
            dialogs.messages.clear();
            dialogs.scripts.clear();
            const QString fault = answersDisagree();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(fault, log.join("\n  "))));
        }
    }
};

QTEST_MAIN(TestRandomActions)
#include "test_randomactions.moc"
