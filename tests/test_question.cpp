/*
 * Tests two question dialogs, Exit and Reset, which report their answer through
 * session().DialogAnswer: 1 after Yes and 2 after any other ending. The helpers map the Which
 * value to each dialog's static functions. showing() follows the caller's order: load the form,
 * write the question, queue an action on FakeDialogs, run exec through tav::ui::dialogs(), flush
 * deferred deletes, then read the answer. The queued action is what plays the user while the
 * dialog is shown; it closes the dialog or only inspects it. init and cleanup reset the language
 * flags and the answer, and unload both forms, so no test inherits another's dialog or answer.
 */
#include "app/questiondialogs.h"
#include "app/session.h"
#include "controls/dropshadow.h"
#include "controls/skinbutton.h"
#include "fakedialogs.h"
#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

using tav::session;
using tav::ui::child;

namespace {

// Stored as int in the QTest data columns and compared back against these values.
enum Which { Exit, Reset };

// Each call goes through form(). The tests expect form() to load the dialog afresh after it was
// discarded, and loading to reset DialogAnswer to 0.
QDialog &formOf(int which)
{
    if (which == Exit)
        return ExitQuestionDialog::form();
    return ResetQuestionDialog::form();
}

bool isLoaded(int which)
{
    return which == Exit ? ExitQuestionDialog::isLoaded() : ResetQuestionDialog::isLoaded();
}

bool ask(int which, const QString &question)
{
    return which == Exit ? ExitQuestionDialog::ask(question) : ResetQuestionDialog::ask(question);
}

// The object names FakeDialogs reports in shown; they also name the data rows.
const char *nameOf(int which) { return which == Exit ? "frmQuestion_exit" : "frmQuestion_Reset"; }

// Deferred deletions run only when DeferredDelete events are delivered, and no event loop returns
// between checks here. Flushing by hand makes a discarded dialog really gone before isLoaded or a
// QPointer is checked.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A failing QVERIFY in a void helper returns from the helper only. The failure is still recorded,
// and the caller goes on.
void click(QDialog &d, const char *button)
{
    auto *b = child<QWidget>(&d, button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// One way of ending a showing, as the user or the program would.
std::function<void(QDialog &)> wayOf(const QString &way)
{
    // Ways are matched by exact string. Any string not listed here, such as "left open", falls
    // through to the action that does nothing.
    if (way == "yes")
        return [](QDialog &d) { click(d, "btnExYes"); };
    if (way == "no")
        return [](QDialog &d) { click(d, "btnExNo"); };
    if (way == "close button")
        return [](QDialog &d) { click(d, "ButtonEx1"); };
    if (way == "escape")
        return [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); };
    if (way == "reject")
        return [](QDialog &d) { d.reject(); };
    if (way == "done")
        return [](QDialog &d) { d.done(QDialog::Accepted); };
    if (way == "window close") // what Alt+F4 or the window manager sends
        return [](QDialog &d) { d.close(); };
    // Keys go where the user's key presses go: to the control with the focus.
    if (way == "return")
        return [](QDialog &d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return); };
    if (way == "enter")
        return [](QDialog &d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Enter); };
    // Sent to the dialog rather than the focused control, where QDialog handles its default
    // button.
    if (way == "return to the window") // the default button's key
        return [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); };
    return [](QDialog &) {}; // left open: the seam closes it
}

// Every way wayOf knows, plus "left open", which takes the fallback.
const QStringList kWays = {"yes",          "no",        "close button", "escape",
                           "return",       "enter",     "return to the window",
                           "reject",       "done",      "window close", "left open"};

QColor pixelAt(const QPixmap &pixmap, int x, int y) { return pixmap.toImage().pixelColor(x, y); }

// Each channel must be above 245, so near-white from smoothing still counts as white.
bool isWhite(const QColor &c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

} // namespace

class TestQuestion : public QObject {
    Q_OBJECT

    FakeDialogs *fake = nullptr;

    // The caller's protocol: touch and write the question, show, read.
    int showing(int which, const QString &question, std::function<void(QDialog &)> act)
    {
        QDialog &d = formOf(which);
        child<QLabel>(&d, "txtMess2")->setText(question);
        // Queued before exec, so the action is waiting when the dialog shows.
        fake->scripts << std::move(act);
        tav::ui::dialogs().exec(d);
        // The flush comes before the answer is read, so the dialog's deletion has finished before
        // isLoaded checks follow.
        flushDeletes();
        // The answer is read from the session, not from exec's return value.
        return session().DialogAnswer;
    }

private slots:
    void init()
    {
        // A new fake for every test, so scripts, shown and messages start empty.
        fake = new FakeDialogs;
        session().IsEnglish = true;
        session().IsMalay = false;
        session().DialogAnswer = 0;
    }
    void cleanup()
    {
        // Both forms are unloaded even if the test used one, and deletions are flushed before the
        // fake goes away.
        ExitQuestionDialog::unloadForm();
        ResetQuestionDialog::unloadForm();
        flushDeletes();
        delete fake;
        fake = nullptr;
    }

    void answerByWayOfClosing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("expected");
        for (int which : {Exit, Reset})
            for (const QString &way : kWays)
                QTest::newRow(qPrintable(QString("%1 %2").arg(nameOf(which), way)))
                    << which << way << (way == "yes" ? 1 : 2);
    }
    void answerByWayOfClosing()
    {
        QFETCH(int, which);
        QFETCH(QString, way);
        QFETCH(int, expected);
        QCOMPARE(showing(which, " Do You want to Exit ?  ", wayOf(way)), expected);
        // Exactly one showing is recorded, and it is of this dialog.
        QCOMPARE(fake->shown, QStringList{nameOf(which)});
        QVERIFY(!isLoaded(which));
    }

    // A Yes of an earlier showing, of either dialog, never carries over.
    void earlierYesDoesNotCarryOver_data()
    {
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("way");
        // Every earlier dialog is crossed with every later one, each ending without Yes, so a
        // stale 1 from either dialog would show up.
        for (int earlier : {Exit, Reset})
            for (int which : {Exit, Reset})
                for (const char *way : {"close button", "escape", "left open"})
                    QTest::newRow(qPrintable(
                        QString("%1 then %2 %3").arg(nameOf(earlier), nameOf(which), way)))
                        << earlier << which << QString(way);
    }
    void earlierYesDoesNotCarryOver()
    {
        QFETCH(int, earlier);
        QFETCH(int, which);
        QFETCH(QString, way);
        QCOMPARE(showing(earlier, "first", wayOf("yes")), 1);
        QCOMPARE(showing(which, "second", wayOf(way)), 2);
    }

    void eachShowingStartsWithoutAnswer_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("exit") << int(Exit);
        QTest::newRow("reset") << int(Reset);
    }
    void eachShowingStartsWithoutAnswer()
    {
        QFETCH(int, which);
        // Both earlier answers, 1 and 2, must be cleared, so the reset is not to a value that
        // happened to match.
        for (int previous : {1, 2}) {
            session().DialogAnswer = previous;
            // Called only for its side effect on the answer; the reference is discarded.
            formOf(which); // loading alone clears it
            QCOMPARE(session().DialogAnswer, 0);
            int whileOpen = -1;
            // Reads the answer while the dialog is shown, before any button has set it, then
            // closes it with reject.
            showing(which, "q", [&](QDialog &d) {
                whileOpen = session().DialogAnswer;
                d.reject();
            });
            QCOMPARE(whileOpen, 0);
        }
    }

    // One dialog loaded early (its question written), the other answered
    // Yes meanwhile: the early one, when shown and closed, still says No.
    void loadedEarlierStillStartsWithoutAnswer_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("exit") << int(Exit);
        QTest::newRow("reset") << int(Reset);
    }
    void loadedEarlierStillStartsWithoutAnswer()
    {
        QFETCH(int, which);
        const int other = which == Exit ? Reset : Exit;
        // Loads this dialog and writes its question first; it stays loaded while the other dialog
        // is shown and answered Yes.
        child<QLabel>(&formOf(which), "txtMess2")->setText("early");
        QCOMPARE(showing(other, "other", wayOf("yes")), 1);
        // Showing and discarding the other dialog left this one loaded.
        QVERIFY(isLoaded(which));
        fake->scripts << wayOf("close button");
        // Calls exec directly rather than through showing, so the early question stays and the
        // earlier load is what gets shown.
        tav::ui::dialogs().exec(formOf(which));
        QCOMPARE(session().DialogAnswer, 2);
    }

    void captions_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("malay");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        for (int which : {Exit, Reset}) {
            const QString n = nameOf(which);
            QTest::newRow(qPrintable(n + " English"))
                << which << true << false << "Dialog Box !!!" << "Yes" << "No";
            QTest::newRow(qPrintable(n + " Malay"))
                << which << false << true << "Pertanyaan !!!" << "Ya" << "Tidak";
            // The Malay flag is tested last, so it wins.
            QTest::newRow(qPrintable(n + " both flags"))
                << which << true << true << "Pertanyaan !!!" << "Ya" << "Tidak";
        }
    }
    void captions()
    {
        QFETCH(int, which);
        QFETCH(bool, english);
        QFETCH(bool, malay);
        QFETCH(QString, title);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        session().IsEnglish = english;
        session().IsMalay = malay;
        QString seenTitle, seenYes, seenNo;
        // The action only reads the captions and leaves the dialog open, as the "left open" way
        // does.
        showing(which, "q", [&](QDialog &d) {
            seenTitle = child<QLabel>(&d, "Label2")->text();
            seenYes = child<QPushButton>(&d, "btnExYes")->text();
            seenNo = child<QPushButton>(&d, "btnExNo")->text();
        });
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenYes, yes);
        QCOMPARE(seenNo, no);
    }

    void questionShownAsGiven_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("question");
        QTest::newRow("exit, English") << int(Exit) << " Do You want to Exit ?  ";
        QTest::newRow("exit, Malay") << int(Exit) << " Anda ingin keluar ?  ";
        QTest::newRow("reset, English") << int(Reset) << " Do you really want to Close this Session? ";
        QTest::newRow("reset, Malay") << int(Reset) << " Anda Pasti ingin Tutup Sesi ini?  ";
        QTest::newRow("record, new") << int(Exit) << "Create a NEW User Record File?";
        QTest::newRow("record, append") << int(Exit) << "APPEND current record to User File?";
    }
    void questionShownAsGiven()
    {
        QFETCH(int, which);
        QFETCH(QString, question);
        QString seen;
        bool fits = false;
        showing(which, question, [&](QDialog &d) {
            auto *label = child<QLabel>(&d, "txtMess2");
            seen = label->text();
            // The wrapped question must fit: its height at the label's current width is no more
            // than the label's height.
            fits = label->isVisible() && label->heightForWidth(label->width()) <= label->height();
        });
        QCOMPARE(seen, question);
        QVERIFY2(fits, "the question wraps beyond its box");
    }

    void questionIsNeverMarkup()
    {
        // Text that would be drawn as bold, an entity and a line break if it were read as markup.
        const QString text = "<b>Exit</b> &amp; <br>";
        // Starts as AutoText, so if the action never runs the comparison fails.
        Qt::TextFormat format = Qt::AutoText;
        QString seen;
        showing(Exit, text, [&](QDialog &d) {
            auto *label = child<QLabel>(&d, "txtMess2");
            format = label->textFormat();
            seen = label->text();
        });
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(seen, text);
    }

    void closingDiscardsTheDialog_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("exit") << int(Exit);
        QTest::newRow("reset") << int(Reset);
    }
    void closingDiscardsTheDialog()
    {
        QFETCH(int, which);
        // A QPointer becomes null when its dialog is deleted, which shows that the closed form was
        // discarded and not hidden.
        QPointer<QDialog> first = &formOf(which);
        child<QLabel>(first, "txtMess2")->setText("first question");
        QCOMPARE(showing(which, "first question", wayOf("yes")), 1);
        QVERIFY(first.isNull());
        QVERIFY(!isLoaded(which));

        // The next touch loads afresh: empty question, today's language.
        session().IsEnglish = false;
        session().IsMalay = true;
        QDialog &second = formOf(which);
        // The earlier question does not survive into the new load.
        QCOMPARE(child<QLabel>(&second, "txtMess2")->text(), QString());
        QCOMPARE(child<QLabel>(&second, "Label2")->text(), QString("Pertanyaan !!!"));
        QCOMPARE(session().DialogAnswer, 0);
    }

    void askConvenience_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("expected");
        for (int which : {Exit, Reset})
            for (const char *way : {"yes", "no", "close button"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(nameOf(which), way)))
                    << which << QString(way) << (QString(way) == "yes");
    }
    void askConvenience()
    {
        QFETCH(int, which);
        QFETCH(QString, way);
        QFETCH(bool, expected);
        QString seen;
        const auto act = wayOf(way);
        // Wraps the chosen way so the question can be read before the way closes the dialog.
        fake->scripts << [&](QDialog &d) {
            seen = child<QLabel>(&d, "txtMess2")->text();
            act(d);
        };
        // ask writes the question itself, so seen confirms ask passed its text through unchanged.
        QCOMPARE(ask(which, " Anda ingin keluar ?  "), expected);
        QCOMPARE(fake->shown, QStringList{nameOf(which)});
        QCOMPARE(seen, QString(" Anda ingin keluar ?  "));
        // ask does not go through showing, so deletions are flushed here before the isLoaded
        // check.
        flushDeletes();
        QVERIFY(!isLoaded(which));
    }

    void handlersCallableByName()
    {
        // invokeMethod by name reaches only slots and Q_INVOKABLE methods, so this checks the
        // handlers are exposed that way. The Yes handler gives 1; ButtonEx1_Click gives 2.
        showing(Reset, "q", [](QDialog &d) { QMetaObject::invokeMethod(&d, "btnExYes_Click"); });
        QCOMPARE(session().DialogAnswer, 1);
        showing(Exit, "q", [](QDialog &d) { QMetaObject::invokeMethod(&d, "ButtonEx1_Click"); });
        QCOMPARE(session().DialogAnswer, 2);
    }

    void window_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("stripHue"); // degrees
        QTest::newRow("exit, orange") << int(Exit) << 30;
        QTest::newRow("reset, red") << int(Reset) << 0;
    }
    void window()
    {
        QFETCH(int, which);
        QFETCH(int, stripHue);
        QRect geometry;
        Qt::WindowFlags flags;
        QSize minimum, maximum;
        QRect closeButton, picture;
        QPixmap shown;
        // Everything is captured while the dialog is shown, because it is discarded once showing
        // returns.
        showing(which, " Do you really want to Close this Session? ", [&](QDialog &d) {
            geometry = d.geometry();
            flags = d.windowFlags();
            minimum = d.minimumSize();
            maximum = d.maximumSize();
            closeButton = child<QWidget>(&d, "ButtonEx1")->geometry();
            picture = child<QLabel>(&d, "Image1")->geometry();
            shown = d.grab();
        });
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(geometry.size(), QSize(404, 162));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(minimum, maximum);
        QCOMPARE(geometry.center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        // The picture label covers the whole 404 x 162 window.
        QVERIFY(picture.contains(QRect(0, 0, 404, 162)));

        // The close button sits on the white "x"; the strip around is coloured.
        const QPoint c = closeButton.center();
        QVERIFY(isWhite(shown.toImage().pixelColor(c)));
        // Six pixels left of the close button lands on the coloured strip, not on the "x".
        const QColor strip = shown.toImage().pixelColor(closeButton.left() - 6, c.y());
        QVERIFY(!isWhite(strip));
        const int hue = strip.hue();
        // Hue wraps at 360, so a red near 360 is also compared against stripHue + 360. For
        // example, hue 355 against 0 gives 355 and fails, but against 360 gives 5 and passes.
        QVERIFY2(qAbs(hue - stripHue) <= 15 || qAbs(hue - stripHue - 360) <= 15,
                 qPrintable(QString("strip hue %1").arg(hue)));
        // Body white beside the question.
        QVERIFY(isWhite(shown.toImage().pixelColor(380, 100)));
    }

    void closeButton_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("exit") << int(Exit) << QRect(376, 2, 19, 16);
        QTest::newRow("reset") << int(Reset) << QRect(377, 2, 21, 18);
    }
    void closeButton()
    {
        QFETCH(int, which);
        QFETCH(QRect, geometry);
        // A Yes first, so the answer is 1 when the next showing begins.
        showing(which, "q", [](QDialog &d) { click(d, "btnExYes"); });
        QCOMPARE(session().DialogAnswer, 1);
        // Sized by its skin, over the strip's "x"; a click from code closes
        // with No even after a Yes.
        const int answer = showing(which, "q", [&](QDialog &d) {
            auto *b = child<tav::controls::SkinButton>(&d, "ButtonEx1");
            QVERIFY(b);
            QVERIFY(b->isSkinMode());
            QCOMPARE(b->geometry(), geometry);
            QCOMPARE(b->skinUp().size(), geometry.size());
            QVERIFY(b->property("text").toString().isEmpty());
            // The click runs immediately, so the dialog is already hidden inside the action.
            QVERIFY(QMetaObject::invokeMethod(b, "click"));
            QVERIFY(!d.isVisible());
        });
        // The coded click still gives 2, despite the 1 left by the earlier showing.
        QCOMPARE(answer, 2);
    }

    void shadow_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("exit") << int(Exit);
        QTest::newRow("reset") << int(Reset);
    }
    void shadow()
    {
        QFETCH(int, which);
        // Loaded without showing, so the shadow's settings are read as built.
        QDialog &d = formOf(which);
        const auto shadows = d.findChildren<tav::controls::DropShadow *>();
        QCOMPARE(shadows.size(), 1);
        const tav::controls::DropShadow *s = shadows.first();
        QCOMPARE(s->color(), tav::controls::Bgr(0));
        QCOMPARE(s->depth(), 7);
        QCOMPARE(s->transparency(), 80);
        // Offscreen there is no shadow, and nothing is reported.
        showing(which, "q", [&](QDialog &) {
            QVERIFY(!s->rightWindow());
            QVERIFY(!s->bottomWindow());
        });
        // The fake recorded no message while the dialog was shown without a shadow.
        QVERIFY(fake->messages.isEmpty());
        // The action left the dialog open, so it ended without Yes.
        QCOMPARE(session().DialogAnswer, 2);
    }

    void pictures_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QSize>("closeSize");
        QTest::newRow("exit") << false << QSize(19, 16);
        QTest::newRow("reset") << true << QSize(21, 18);
    }
    void pictures()
    {
        QFETCH(bool, reset);
        QFETCH(QSize, closeSize);
        namespace pic = tav::ui::pictures;
        const QPixmap background = pic::questionBackground(reset);
        // The background is 404 x 163, one row taller than the 162-pixel window.
        QCOMPARE(background.size(), QSize(404, 163));
        QVERIFY(!isWhite(pixelAt(background, 200, 10)));
        QVERIFY(isWhite(pixelAt(background, 300, 130)));
        // The bubble is coloured around its white question mark.
        QVERIFY(!isWhite(pixelAt(background, 40, 82)));
        for (int state : {0, 1, 2}) {
            const QPixmap skin = pic::questionCloseSkin(reset, state);
            QCOMPARE(skin.size(), closeSize);
            // For state 2 the white is checked one pixel right of and below the centre; for states
            // 0 and 1 it is checked at the centre.
            QVERIFY(isWhite(pixelAt(skin, closeSize.width() / 2 + (state == 2),
                                    closeSize.height() / 2 + (state == 2))));
        }
        // The up state matches the strip under it, so no seam shows.
        const QImage up = pic::questionCloseSkin(reset, 0).toImage();
        // Where the skin sits in the background picture. Pixel (1, 1) of the up skin must equal
        // the background at origin plus (1, 1).
        const QPoint origin = reset ? QPoint(377, 3) : QPoint(376, 3);
        QCOMPARE(up.pixelColor(1, 1), background.toImage().pixelColor(origin + QPoint(1, 1)));
    }
};

QTEST_MAIN(TestQuestion)
#include "test_question.moc"
