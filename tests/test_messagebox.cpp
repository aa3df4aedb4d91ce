// The real message box: its text is the message itself, selectable and
// copyable as it is, wrapped within the box; texts far longer than a screen
// keep the box on the screen, its OK button within reach, and the text's
// beginning and end (where a failure's reason stands) readable. Each box is
// read as the user sees it, once shown and, on a desktop, framed by the
// window manager (tests/CMakeLists.txt runs it under openbox too).
#include "modalmessagebox.h"
#include "pixels.h"
#include "app/startup.h"
#include "controls/x11frames.h"
#include "ui/designunits.h"
#include "ui/dialogs.h"

#include <QClipboard>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace tav;

Q_DECLARE_METATYPE(tav::ui::MsgIcon)

namespace {

const QString kLead = QStringLiteral("Laporan tidak dapat disimpan ke: ");
const QString kReason = QStringLiteral("\n\nNama fail terlalu panjang.");

const QString kSavedPath =
    QStringLiteral("The report is saved in: /home/counsellor/TAVRIN_StudentReport4/PC/Aminah_PC3112262359.bmp");

// The box's text as it shows it.
QTextEdit *messageText(QMessageBox &box) { return box.findChild<QTextEdit *>(QStringLiteral("messageText")); }

// The whole text, and no more, lies inside the box and needs no scrolling.
bool textFitsTheBox(QMessageBox &box)
{
    const QTextEdit *text = messageText(box);
    return text && text->isVisible() && box.rect().contains(QRect(text->mapTo(&box, QPoint()), text->size()))
        && text->verticalScrollBar()->maximum() == 0 && text->horizontalScrollBar()->maximum() == 0
        && text->document()->size().width() <= text->viewport()->width();
}

// The box is on the screen as the user sees it: exposed, at the size it
// asks for, and on X11 framed by the window manager, Qt knowing the frame
// where the X server has it. Until then Qt may still be hearing of sizes
// the box had before it showed, and of a frame not yet drawn.
bool settled(QMessageBox &box)
{
    const QWindow *window = box.windowHandle();
    if (!window || !window->isExposed() || box.size() != box.minimumSize() || box.size() != box.maximumSize())
        return false;
    if (!controls::x11::onX11())
        return true;
    const std::optional<controls::x11::Frame> frame = controls::x11::frameOf(box.winId());
    return frame && frame->viewable && frame->id != box.winId() && frame->geometry == window->frameGeometry();
}

// Runs `show`, which brings up a real message box, and lets `read` look at
// the box once it has settled; then clicks its OK. False when no box came
// up or it never settled.
bool readSettledMessageBox(const std::function<void()> &show, const std::function<void(QMessageBox &)> &read)
{
    bool hasSettled = false;
    const bool seen = readModalMessageBox(show, [&](QMessageBox &box) {
        hasSettled = QTest::qWaitForWindowExposed(&box, 10000) && QTest::qWaitFor([&] { return settled(box); }, 10000);
        if (!hasSettled)
            qWarning() << "the box never settled:" << box.geometry() << "asking for" << box.maximumSize() << "frame"
                       << (box.windowHandle() ? box.windowHandle()->frameGeometry() : QRect());
        read(box);
    });
    return seen && hasSettled;
}

// The widest a message box asked the window system to make it while its
// window was shown (not what the window system reported back).
class WidestAskedWhileShown : public QObject {
public:
    WidestAskedWhileShown() { qApp->installEventFilter(this); }
    int width() const { return m_width; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Resize && !event->spontaneous() && box->windowHandle()
            && box->windowHandle()->isVisible())
            m_width = std::max(m_width, static_cast<QResizeEvent *>(event)->size().width());
        return false;
    }

private:
    int m_width = 0;
};

QString lines(int count)
{
    QStringList all;
    for (int i = 1; i <= count; ++i)
        all << QStringLiteral("line %1").arg(i);
    return all.join(QLatin1Char('\n'));
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    // Message boxes without a title of their own bear the program's.
    void initTestCase() { setUpApplication(); }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start"); // the box's text begins so
        QTest::addColumn<QString>("end");   // and ends so
        const QString path = QStringLiteral("/home/guru/TAVRIN_StudentReport4/PC/");
        const QString file = QStringLiteral("_PC050318907.bmp");
        QTest::newRow("name of 10,000 characters")
            << kLead + path + QString(10000, QLatin1Char('a')) + file + kReason << kLead + path << file + kReason;
        QTest::newRow("name of 10,000 wide characters")
            << kLead + path + QString(10000, QChar(0x6F22)) + file + kReason << kLead + path << file + kReason;
        QTest::newRow("5,000 lines") << lines(5000) + kReason << QStringLiteral("line 1\nline 2\n") << kReason;
        QTest::newRow("3,000 words") << kLead + QStringLiteral("word ").repeated(3000) + file + kReason << kLead
                                     << file + kReason;
        const QString shortText = QStringLiteral("Error in printing...");
        QTest::newRow("short text stays whole") << shortText << shortText << shortText;
    }
    void fitsTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);

        QRect frame, okButton;
        bool textFits = false;
        QString shown, inView;
        const bool seen = readSettledMessageBox(
            [&] { ui::SystemDialogs().message(nullptr, text, QString(), ui::MsgIcon::Exclamation); },
            [&](QMessageBox &box) {
                frame = box.windowHandle()->frameGeometry(); // the widget's own may miss the frame
                QAbstractButton *ok = box.button(QMessageBox::Ok);
                okButton = QRect(ok->mapToGlobal(QPoint()), ok->size());
                textFits = textFitsTheBox(box);
                shown = box.text();
                inView = messageText(box) ? messageText(box)->toPlainText() : QString();
            });

        QVERIFY(seen);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                        .arg(frame.x()).arg(frame.y())
                                                        .arg(frame.width()).arg(frame.height())));
        QVERIFY(screen.contains(okButton));
        QVERIFY(textFits);
        QVERIFY2(shown.startsWith(start), qPrintable(shown.left(200)));
        QVERIFY2(shown.endsWith(end), qPrintable(shown.right(200)));
        QVERIFY(shown.size() <= text.size());
        QCOMPARE(inView, shown);
    }

    // What the box shows, and what a user selects and copies from it, is
    // the message exactly: nothing is inserted to make a long word wrap.
    void shownAndCopiedAsItIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Error in printing...");
        QTest::newRow("saved path, English") << kSavedPath;
        QTest::newRow("saved path, Malay")
            << QStringLiteral("Laporan disimpan di: /home/counsellor/TAVRIN_StudentReport4/WV/Aminah_WV3112262359.bmp");
        QTest::newRow("path without a blank") << QStringLiteral("/home/counsellor/").repeated(12) + "a.bmp";
        QTest::newRow("lines, tab, no-break space")
            << QStringLiteral("Siti\u00A0Aminah\tbt Ali\n\n/home/counsellor/TAVRIN_StudentReport4/PC/"
                              "Siti\u00A0Aminah_PC3112262359.bmp");
    }
    void shownAndCopiedAsItIs()
    {
        QFETCH(QString, text);
        QString boxText, selectAllCopy, menuCopy, boxCopy, clickCopy, mouseCopy;
        bool textFits = false;
        const bool seen = readSettledMessageBox(
            [&] { ui::SystemDialogs().message(nullptr, text, QString(), ui::MsgIcon::Information); },
            [&](QMessageBox &box) {
                boxText = box.text();
                textFits = textFitsTheBox(box);
                QTextEdit *view = messageText(box);
                if (!view)
                    return;
                QClipboard *clipboard = QGuiApplication::clipboard();
                // Ctrl+C while the OK button has the focus copies the message
                // alone, not the box's title and button with it.
                clipboard->clear();
                QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_C, Qt::ControlModifier);
                boxCopy = clipboard->text();
                // So does Ctrl+C in the text with nothing selected.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(1, 2));
                clipboard->clear();
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                clickCopy = clipboard->text();
                // A drag over the text selects it; Ctrl+C copies what is selected.
                const QRect area = view->viewport()->rect();
                QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(1, 2));
                QTest::mouseMove(view->viewport(), area.bottomRight() - QPoint(1, 1));
                QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, area.bottomRight() - QPoint(1, 1));
                clipboard->clear();
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                mouseCopy = clipboard->text();
                // Ctrl+A, Ctrl+C.
                clipboard->clear();
                QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                selectAllCopy = clipboard->text();
                // The context menu's Copy.
                clipboard->clear();
                const std::unique_ptr<QMenu> menu(view->createStandardContextMenu());
                if (auto *copy = menu->findChild<QAction *>(QStringLiteral("edit-copy")))
                    copy->trigger();
                menuCopy = clipboard->text();
            });
        QVERIFY(seen);
        QVERIFY(!text.contains(QChar(0x200B)));
        QCOMPARE(boxText, text);
        QVERIFY(textFits);
        QCOMPARE(boxCopy, text);
        QCOMPARE(clickCopy, text);
        QVERIFY2(!mouseCopy.isEmpty() && text.startsWith(mouseCopy), qPrintable(mouseCopy));
        QCOMPARE(selectAllCopy, text);
        QCOMPARE(menuCopy, text);
    }

    // A message shorter than the box's widest line stays on one line; a
    // path wider than that wraps within the box, at its separators where
    // it can, and the box stays narrow.
    void longPathWrapsWithinTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("short") << QStringLiteral("Error in printing...") << false;
        QTest::newRow("saved path") << kSavedPath << true;
        QTest::newRow("path without a blank") << QStringLiteral("/home/counsellor/").repeated(12) + "a.bmp" << true;
        QTest::newRow("no blank and no separator") << QString(300, QLatin1Char('a')) << true;
    }
    void longPathWrapsWithinTheBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        int lineCount = 0, boxWidth = 0;
        bool textFits = false;
        const bool seen = readSettledMessageBox(
            [&] { ui::SystemDialogs().message(nullptr, text, QString(), ui::MsgIcon::Information); },
            [&](QMessageBox &box) {
                boxWidth = box.width();
                textFits = textFitsTheBox(box);
                if (QTextEdit *view = messageText(box))
                    lineCount = view->document()->begin().layout()->lineCount();
            });
        QVERIFY(seen);
        QVERIFY(textFits);
        QCOMPARE(lineCount > 1, wraps);
        QVERIFY(boxWidth <= 600);
    }

    // The message is dark writing on the box's own ground: its view shows
    // the ground round it, nothing lighter (no white band, no white
    // writing), and dark strokes.
    void textIsDarkOnTheBoxsGround_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << QStringLiteral("Error in printing...");
        QTest::newRow("wrapped path") << kSavedPath;
    }
    void textIsDarkOnTheBoxsGround()
    {
        QFETCH(QString, text);
        QImage picture;
        QRect view;
        const bool seen = readSettledMessageBox(
            [&] { ui::SystemDialogs().message(nullptr, text, QString(), ui::MsgIcon::Information); },
            [&](QMessageBox &box) {
                picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
                if (const QTextEdit *shown = messageText(box))
                    view = QRect(shown->mapTo(&box, QPoint()), shown->size());
            });
        QVERIFY(seen);
        QVERIFY(!view.isEmpty());
        // The box's ground: the rows just above and below the view.
        const QRect above(view.left(), view.top() - 3, view.width(), 2);
        const QRect below(view.left(), view.bottom() + 2, view.width(), 2);
        const QRgb ground = pixels::commonestIn(picture, above);
        QCOMPARE(pixels::commonestIn(picture, below), ground);
        const auto hex = [](QRgb c) { return QColor(c).name(); };
        QCOMPARE(hex(pixels::commonestIn(picture, view)), hex(ground));
        int lighter = 0;
        for (int y = view.top(); y <= view.bottom(); ++y)
            for (int x = view.left(); x <= view.right(); ++x)
                lighter += qGray(picture.pixel(x, y)) > qGray(ground) ? 1 : 0;
        QCOMPARE(lighter, 0);
        QVERIFY2(pixels::darkestIn(picture, view) < 64, qPrintable(QString::number(pixels::darkestIn(picture, view))));
    }

    // A drag over part of the path selects that part, and Ctrl+C copies it
    // and nothing more.
    void dragSelectsPartOfThePath()
    {
        const QString part = QStringLiteral("TAVRIN_StudentReport4/PC");
        const int from = int(kSavedPath.indexOf(part));
        const int to = from + int(part.size());
        QString copied;
        const bool seen = readSettledMessageBox(
            [&] { ui::SystemDialogs().message(nullptr, kSavedPath, QString(), ui::MsgIcon::Information); },
            [&](QMessageBox &box) {
                QTextEdit *view = messageText(box);
                if (!view)
                    return;
                // Where the text cursor stands before a character.
                const auto before = [view](int position) {
                    QTextCursor cursor(view->document());
                    cursor.setPosition(position);
                    return view->cursorRect(cursor).center();
                };
                QTest::mousePress(view->viewport(), Qt::LeftButton, {}, before(from));
                QTest::mouseMove(view->viewport(), before(to));
                QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, before(to));
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                copied = QGuiApplication::clipboard()->text();
            });
        QVERIFY(seen);
        QCOMPARE(copied, part);
    }

    // A window manager shows the title whole only in a title bar that has
    // room for it, drawn bold in the title-bar font as most draw it, and on
    // each side room for the window's icon or up to three buttons: four
    // squares a title line high (openbox needs 55 pixels a side for its
    // 14-pixel line). Even the box of a word or two is that wide; never
    // wider than half the screen, however long the title, nor asking the
    // window system for more at any moment while it shows.
    void boxLeavesRoomForItsTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title"); // empty: the program's own
        QTest::addColumn<ui::MsgIcon>("icon");
        QTest::addColumn<bool>("smallFont"); // over a window with a small font, as the record window's
        QTest::newRow("record window's invalid name")
            << "Invalid filename..." << QString() << ui::MsgIcon::None << true;
        QTest::newRow("wrong access key") << "Wrong Access key !!!" << QString() << ui::MsgIcon::None << true;
        QTest::newRow("one word, icon") << "OK" << QString() << ui::MsgIcon::Critical << false;
        QTest::newRow("title of its own, English")
            << "Please enter your Age to Continue!" << " Details Required... " << ui::MsgIcon::Information << false;
        QTest::newRow("title of its own, Malay")
            << "Masukan Umur anda untuk teruskan!" << " Maklumat diperlukan... " << ui::MsgIcon::Information << false;
        QTest::newRow("title wider than the screen") << "x" << QString(400, QLatin1Char('W')) << ui::MsgIcon::None
                                                     << false;
    }
    void boxLeavesRoomForItsTitle()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(ui::MsgIcon, icon);
        QFETCH(bool, smallFont);
        QWidget over;
        if (smallFont)
            over.setFont(ui::sansSerifFont(8.25));
        QRect frame;
        int width = 0;
        QString shownTitle;
        const WidestAskedWhileShown widest;
        const bool seen = readSettledMessageBox(
            [&] { ui::SystemDialogs().message(&over, text, title, icon); },
            [&](QMessageBox &box) {
                frame = box.windowHandle()->frameGeometry();
                width = box.width();
                shownTitle = box.windowTitle();
            });
        QVERIFY(seen);
        QCOMPARE(shownTitle, title.isEmpty() ? QStringLiteral("TAVRIN") : title);
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Four squares a little higher than a line of the title: a line and
        // a pixel above and below it.
        const int needed = metrics.horizontalAdvance(shownTitle) + 2 * 4 * (metrics.height() + 2);
        const int half = screen.width() / 2;
        QVERIFY2(width >= std::min(needed, half),
                 qPrintable(QStringLiteral("%1 wide, the title needs %2").arg(width).arg(needed)));
        QVERIFY2(width <= half, qPrintable(QStringLiteral("%1 wide, more than half the screen").arg(width)));
        const QString widestShown = QStringLiteral("made %1 wide while it showed").arg(widest.width());
        QVERIFY2(widest.width() <= half, qPrintable(widestShown));
        QVERIFY(screen.contains(frame));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
