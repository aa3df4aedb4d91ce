/*
 * Qt Test suite for the start-up check and the system-error dialog, run on a screen the platform
 * reports as 1366 x 768. Before each test a RecordingDialogs fake replaces the modal dialog
 * service, so any exec call rejects the dialog at once and records its object name, and message
 * calls are recorded instead of shown. Tests reach the dialog through SystemMessageDialog::form(),
 * which loads it when first touched. cleanup removes the fake, unloads the form and runs deferred
 * deletes, so each test starts with no dialog loaded. init sets the language code to "BM" so tests
 * can see start-up and loading switch it to "ENG".
 */
#include "app/systemmessagedialog.h"
#include "app/session.h"
#include "app/startup.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QtTest>

using tav::session;

namespace {

// Answers every modal dialog by closing it at once, and remembers which.
class RecordingDialogs : public tav::ui::Dialogs {
public:
    // Object names of the dialogs passed to exec, in call order; empty means no modal dialog was
    // run.
    QStringList shown;
    QStringList messages;
    void message(QWidget *, const QString &text, const QString &, tav::ui::MsgIcon) override
    {
        messages << text;
    }
    int exec(QDialog &dialog) override
    {
        shown << dialog.objectName();
        // Rejecting returns control at once, so code that waits on a modal dialog carries on
        // without a user.
        dialog.reject();
        return QDialog::Rejected;
    }
    // Does nothing, so the code under test cannot end the test process.
    void exitProgram() override {}
};

// The expected remedy steps, compared both joined by "\r\n" as stored and one per text block as
// shown.
const QStringList kRemedy = {
    "1. Right Click on your Windows Desktop", "2. Select Properties",
    "3. Click The Setting Tab",               "4. Change the Screen Resolution",
    "5. Click OK to Apply the Setting",       "6. Run the VESKAR Program Again",
};

// With no event loop running, objects queued by deleteLater stay alive until this runs, so
// QPointer checks could not see the dialog destroyed.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // fake is a member, so the pointer stays valid; the assignment after it only clears the
        // lists left by the previous test.
        tav::ui::setDialogs(&fake);
        fake = RecordingDialogs();
        session().LanguageCode = "BM";
    }
    void cleanup()
    {
        tav::ui::setDialogs(nullptr);
        // Unloading and then flushing deletes makes the next form() call build a new dialog.
        SystemMessageDialog::unloadForm();
        flushDeletes();
    }

    // Each dimension is tried one below its minimum, 1023 wide and 599 high, and at exactly 1024 x
    // 600; an empty QSize, as with no screen, counts as too small.
    void screenLargeEnough_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("large");
        QTest::newRow("exactly 1024 x 600") << QSize(1024, 600) << true;
        QTest::newRow("1023 x 768") << QSize(1023, 768) << false;
        QTest::newRow("1280 x 599") << QSize(1280, 599) << false;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << true;
        QTest::newRow("800 x 600") << QSize(800, 600) << false;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << true;
        QTest::newRow("no screen") << QSize() << false;
    }
    void screenLargeEnough()
    {
        QFETCH(QSize, pixels);
        QFETCH(bool, large);
        QCOMPARE(tav::screenLargeEnough(pixels), large);
    }

    void largeScreenOpensMainWindowInEnglish()
    {
        // Guards the precondition: the large-screen branch of Main is only taken if the test
        // platform reports this size.
        QCOMPARE(tav::screenPixels(), QSize(1366, 768));
        int calls = 0;
        QString codeWhenShown;
        // The callback stands in for opening the main window; it counts calls and captures the
        // language code in force at that moment.
        const bool started = tav::Main([&] {
            ++calls;
            codeWhenShown = session().LanguageCode;
        });
        QVERIFY(started);
        QCOMPARE(calls, 1);
        QCOMPARE(codeWhenShown, QStringLiteral("ENG"));
        QVERIFY(fake.shown.isEmpty());
        QVERIFY(fake.messages.isEmpty());
        // A large enough screen never loads the error dialog.
        QVERIFY(!SystemMessageDialog::isLoaded());
    }

    void loadCaptionsTheDialogInEnglish()
    {
        SystemMessageDialog &dlg = SystemMessageDialog::form();
        QCOMPARE(dlg.objectName(), QStringLiteral("frmMessage4"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("VESKAR - System error"));
        QCOMPARE(dlg.findChild<QLabel *>("Label2")->text(), QStringLiteral("System Error"));
        QCOMPARE(session().LanguageCode, QStringLiteral("ENG"));
        QCOMPARE(dlg.findChild<QWidget *>("cmdOK")->property("text").toString(), QStringLiteral("OK"));
        QStringList captions;
        for (const QLabel *label : dlg.findChildren<QLabel *>())
            captions << label->text();
        QVERIFY(captions.contains("Possible Cause"));
        QVERIFY(captions.contains("Remedy"));
        // Fixed 6750 x 5265 twips client area.
        QCOMPARE(dlg.size(), QSize(450, 351));
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    }

    void dialogFonts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::newRow("title") << "Label2" << "Arial" << 8.25;
        QTest::newRow("headline") << "txtMess" << "Arial" << 8.25;
        QTest::newRow("Possible Cause") << "lblPossibleCause" << "MS Sans Serif" << 8.25;
        QTest::newRow("Remedy") << "lblRemedy" << "MS Sans Serif" << 8.25;
        QTest::newRow("OK") << "cmdOK" << "MS Sans Serif" << 9.75;
    }
    void dialogFonts()
    {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        const QFont font = SystemMessageDialog::form().findChild<QWidget *>(control)->font();
        QCOMPARE(font.families().value(0), family);
        QCOMPARE(font.pointSizeF(), points);
        // Every control in the table is expected to be bold.
        QVERIFY(font.bold());
    }

    void tooSmallMessageTexts()
    {
        SystemMessageDialog &dlg = SystemMessageDialog::form();
        tav::fillScreenTooSmall(dlg);
        QCOMPARE(dlg.findChild<QLabel *>("txtMess")->text(),
                 QStringLiteral("Windows Screen Resolution Below Minimum Requirement"));
        auto *cause = dlg.findChild<QPlainTextEdit *>("txtMess2");
        auto *remedy = dlg.findChild<QPlainTextEdit *>("txtMess3");
        QCOMPARE(SystemMessageDialog::boxText(cause),
                 QStringLiteral("Marovik Requires Minimum resolution of 1024 x 600"));
        // The remedy is stored with "\r\n" separators, yet the document below holds one block per
        // step with no trailing empty block.
        QCOMPARE(SystemMessageDialog::boxText(remedy), kRemedy.join("\r\n"));

        // Shown as six lines, the last without an empty line after it.
        QCOMPARE(remedy->document()->blockCount(), 6);
        QStringList shownLines;
        for (QTextBlock b = remedy->document()->begin(); b.isValid(); b = b.next())
            shownLines << b.text();
        QCOMPARE(shownLines, kRemedy);
        QCOMPARE(cause->toPlainText(), SystemMessageDialog::boxText(cause));
        QVERIFY(cause->isReadOnly() && remedy->isReadOnly());
        QCOMPARE(remedy->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The cause box takes no Tab focus, so Tab skips it.
        QVERIFY(!(cause->focusPolicy() & Qt::TabFocus));
    }

    void closingDiscardsTheDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Enter") << "enter";
    }
    void closingDiscardsTheDialog()
    {
        QFETCH(QString, how);
        // The QPointer becomes null once the dialog object is destroyed, which lets the test prove
        // deletion rather than just hiding.
        QPointer<SystemMessageDialog> first = &SystemMessageDialog::form();
        tav::fillScreenTooSmall(*first);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        if (how == "ok")
            QTest::mouseClick(first->findChild<QWidget *>("cmdOK"), Qt::LeftButton);
        else if (how == "close")
            first->close();
        else if (how == "enter")
            QTest::keyClick(first, Qt::Key_Return);
        else
            QTest::keyClick(first, Qt::Key_Escape);

        // The form counts as unloaded as soon as it closes, before the deferred deletion has run.
        QVERIFY(!SystemMessageDialog::isLoaded());
        flushDeletes();
        QVERIFY(first.isNull());
        // The next touch loads a fresh dialog: title set again, no message.
        SystemMessageDialog &second = SystemMessageDialog::form();
        // The new dialog is hidden, keeps its fixed title and has empty message texts.
        QVERIFY(!second.isVisible());
        QCOMPARE(second.findChild<QLabel *>("Label2")->text(), QStringLiteral("System Error"));
        QVERIFY(second.findChild<QLabel *>("txtMess")->text().isEmpty());
        QVERIFY(SystemMessageDialog::boxText(second.findChild<QPlainTextEdit *>("txtMess3")).isEmpty());
    }

    void windowHasRoundedCorners()
    {
        SystemMessageDialog &dlg = SystemMessageDialog::form();
        // Not shown yet, so no frame: the region runs from (1, 0) to the
        // window's size with 9-pixel corner ellipses.
        const QRegion region = dlg.mask();
        // With the region starting at x = 1, (0, 175) lies outside; (10, 0) lies past the 9-pixel
        // top-left corner curve, while (1, 0) and the other three corner points are cut away.
        QVERIFY(region.contains(QPoint(225, 175)));
        QVERIFY(region.contains(QPoint(10, 0)));
        QVERIFY(region.contains(QPoint(449, 175)));
        QVERIFY(region.contains(QPoint(225, 350)));
        QVERIFY(!region.contains(QPoint(0, 175)));
        QVERIFY(!region.contains(QPoint(1, 0)));
        QVERIFY(!region.contains(QPoint(449, 0)));
        QVERIFY(!region.contains(QPoint(1, 350)));
        QVERIFY(!region.contains(QPoint(449, 350)));

        // Shown with a frame, the region follows the outer edge, so the
        // corners of the client area stay whole.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect outer = dlg.frameGeometry();
        const QRect inner = dlg.geometry();
        // Without a frame the outer and inner rectangles match and the framed case cannot be told
        // apart.
        if (outer == inner)
            QSKIP("this platform gives the window no frame");
        // Negative on both axes when the frame surrounds the client area, placing the frame corner
        // in client coordinates.
        const QPoint origin = outer.topLeft() - inner.topLeft(); // frame corner, client coords
        const QRegion framed = dlg.mask();
        QVERIFY(framed.contains(QPoint(0, 0)));
        QVERIFY(framed.contains(QPoint(449, 350)));
        // The cut now falls at the frame's corners, outside the client area.
        QVERIFY(!framed.contains(origin + QPoint(1, 0)));
        QVERIFY(!framed.contains(origin + QPoint(outer.width() - 1, outer.height() - 1)));
    }

    void dialogPicture()
    {
        SystemMessageDialog &dlg = SystemMessageDialog::form();
        tav::fillScreenTooSmall(dlg);
        const QImage image = dlg.grab().toImage();
        QCOMPARE(image.size(), QSize(450, 351));
        // Setting this variable saves the picture for inspection; unset, nothing is written.
        const QString dir = qEnvironmentVariable("TAVRIN_PNG_DIR");
        if (!dir.isEmpty())
            QVERIFY(image.save(dir + "/SystemMessageDialog.png"));
        // The text boxes are white; the headline is drawn dark on the
        // background.
        const QRect remedy = dlg.findChild<QWidget *>("txtMess3")->geometry();
        // Sampled 30 pixels inside the right edge and 3 above the bottom, clear of the scroll bar
        // and border.
        QCOMPARE(image.pixelColor(remedy.right() - 30, remedy.bottom() - 3), QColor(Qt::white));
        const QRect headline = dlg.findChild<QWidget *>("txtMess")->geometry();
        int dark = 0;
        for (int x = headline.left(); x <= headline.right(); ++x)
            for (int y = headline.top(); y < headline.top() + 30; ++y)
                dark += image.pixelColor(x, y).lightness() < 80;
        QVERIFY(dark > 100);
    }

private:
    RecordingDialogs fake;
};

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
