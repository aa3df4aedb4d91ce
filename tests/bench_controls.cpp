// Paint time of the owner-drawn buttons, run by hand from the top folder:
//   QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-1366x768.json build/tests/bench_controls
// prints one table: for each kind of button, the time to paint it hovered
// (the median of 15 runs of 200 paints, with the fastest and slowest run)
// against its goal of 1 ms. It ends with status 1, naming the rows, only
// when a median misses its goal; 2 when a row could not be measured.
// Its other modes:
//   bench_controls --grab FOLDER   pictures of every button look, to view
//   bench_controls --shadow FILE   a dialog's drop shadow on the screen (X11
//                                  with a compositing manager, or Windows)
#include "benchrows.h"
#include "controls/dropshadow.h"
#include "controls/instances.h"
#include "controls/skinbutton.h"
#include "controls/xpbutton.h"
#include "text/mainwindow_texts.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace tav::controls;
namespace inst = tav::controls::instances;

namespace {

void move(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Pictures of each look: up, over, down, disabled, on a plain window.
int grabAll(const QString &folder)
{
    QDir().mkpath(folder);
    struct Row {
        const char *name;
        std::function<QWidget *(QWidget *)> make;
    };
    const Row rows[] = {
        {"menu", [](QWidget *p) { return inst::menuEntry(p, 0, QStringLiteral("Work Values")); }},
        {"menu9", [](QWidget *p) {
             auto *b = inst::menuEntry(p, 9, QStringLiteral("Item Scores"));
             b->setEnabled(true);
             return b;
         }},
        {"command", [](QWidget *p) {
             return inst::commandButton(p, inst::Command::XpBs2, QStringLiteral("Preview REPORT and SAVE for this Session"));
         }},
        {"view", [](QWidget *p) {
             return inst::commandButton(p, inst::Command::cmdView, QStringLiteral("Preview and Save Report for this session"));
         }},
        {"newsession", [](QWidget *p) {
             return inst::commandButton(p, inst::Command::XpBs5, QStringLiteral("Mula sesi yang baru"));
         }},
        {"next", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx1"), inst::PictureButton::Next); }},
        {"back", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx2"), inst::PictureButton::Back); }},
        {"reportback", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx22"), inst::PictureButton::ReportBack); }},
        {"panelclose", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx9"), inst::PictureButton::PanelClose); }},
        {"exit", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx15"), inst::PictureButton::Exit); }},
        {"min", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("Min"), inst::PictureButton::Minimise); }},
        {"editname", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx23"), inst::PictureButton::EditName); }},
        {"dialogclose", [](QWidget *p) { return inst::pictureButton(p, QStringLiteral("ButtonEx1"), inst::PictureButton::ResetDialogClose); }},
    };
    const char *looks[] = {"up", "over", "down", "disabled"};
    const QSize cell(260, 90);
    QImage sheet(cell.width() * 4, cell.height() * int(std::size(rows)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    int rowIndex = 0;
    for (const Row &row : rows) {
        for (int look = 0; look < 4; ++look) {
            QWidget window;
            window.setAutoFillBackground(true);
            window.setPalette(QColor(0xFF, 0xDB, 0x75));
            window.resize(cell);
            QWidget *b = row.make(&window);
            if (qobject_cast<XpButton *>(b))
                b->setGeometry(10, 10, 240, qstrcmp(row.name, "menu") == 0 || qstrcmp(row.name, "menu9") == 0 ? 24 : 60);
            else
                b->move(10, 10);
            window.show();
            QTest::qWait(1);
            const QPoint inside(b->width() / 2, b->height() / 2);
            if (look == 1 || look == 2) {
                move(b, inside);
                move(b, inside);
            }
            if (look == 2)
                press(b, inside);
            if (look == 3)
                b->setEnabled(false);
            const QString file = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(row.name), QLatin1String(looks[look])));
            const QPixmap picture = window.grab(QRect(QPoint(0, 0), cell));
            picture.save(file);
            sheetPainter.drawPixmap(look * cell.width(), rowIndex * cell.height(), picture);
        }
        ++rowIndex;
    }
    sheet.save(QDir(folder).filePath(QStringLiteral("all.png")));

    // The big command buttons at their design sizes with the captions of
    // each language: every caption must fit, wrapped over lines.
    struct Command {
        inst::Command command;
        const char *name;
        int width, height; // twips
    };
    const Command commands[] = {{inst::Command::XpBs2, "XpBs2", 3015, 1335}, {inst::Command::XpBs4, "XpBs4", 2895, 1335},
                                {inst::Command::cmdView, "cmdView", 2775, 1335}, {inst::Command::cmdREP, "cmdREP", 2535, 1335},
                                {inst::Command::XpBs5, "XpBs5", 2775, 1335}, {inst::Command::XpBs3, "XpBs3", 6135, 495}};
    for (tav::Lang lang : {tav::Lang::English, tav::Lang::Malay}) {
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QColor(0xC0, 0xFF, 0xC0));
        window.resize(1000, 220);
        int left = 10;
        for (const Command &c : commands) {
            QString caption;
            for (const auto &t : tav::text::mainWindowTexts())
                if (QLatin1String(t.control) == QLatin1String(c.name))
                    caption = QString::fromUtf8(t.text.in(lang));
            XpButton *b = inst::commandButton(&window, c.command, caption);
            const int w = tav::ui::tw(c.width), h = tav::ui::tw(c.height);
            if (left + w > 990)
                left = 10;
            b->setGeometry(left, h > 40 ? 10 : 120, w, h);
            left += w + 10;
        }
        window.show();
        QTest::qWait(1);
        window.grab().save(QDir(folder).filePath(lang == tav::Lang::English ? QStringLiteral("captions_en.png")
                                                                             : QStringLiteral("captions_ms.png")));
    }
    return 0;
}

// A white dialog with its drop shadow on a grey desktop, as the screen shows
// it (needs a real display with a compositing manager).
int grabShadow(const QString &file)
{
    QWidget desktop;
    desktop.setAutoFillBackground(true);
    desktop.setPalette(QColor(0xB0, 0xC4, 0xDE));
    desktop.setGeometry(0, 0, 700, 400);
    desktop.show();
    QWidget dialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog);
    dialog.setAutoFillBackground(true);
    dialog.setPalette(Qt::white);
    dialog.setGeometry(100, 80, 404, 163);
    DropShadow shadow;
    shadow.setColor(0);
    shadow.setDepth(7);
    shadow.setTransparency(80);
    const bool casting = shadow.shadow(&dialog);
    dialog.show();
    QTest::qWait(800);
    dialog.move(140, 100); // the shadow follows
    QTest::qWait(800);
    qInfo("shadow: %s, renders %d", casting ? "yes" : "no", shadow.renderCount());
    QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 700, 400).save(file);
    return casting ? 0 : 1;
}

} // namespace

// Painting a hovered button into an image, as the window's repaint does,
// for the three kinds of owner-drawn button.
class BenchControls : public QObject {
    Q_OBJECT
    bench::Table &table = bench::Table::instance();

private slots:
    void initTestCase()
    {
        table.begin("bench_controls: painting the owner-drawn buttons, offscreen, on this machine", kNotes);
    }
    void paintHovered_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("command button, hovered") << int(Kind::Command);
        QTest::newRow("menu entry, hovered") << int(Kind::MenuEntry);
        QTest::newRow("picture button (exit), hovered") << int(Kind::Picture);
    }
    void paintHovered()
    {
        QFETCH(int, kind);
        table.startRow(QStringLiteral("paint: %1").arg(QLatin1String(QTest::currentDataTag())));
        QWidget window;
        QWidget *button = make(Kind(kind), &window);
        window.resize(400, 100);
        window.show();
        move(button, QPoint(5, 5));
        move(button, QPoint(6, 6));
        QImage target(button->size(), QImage::Format_ARGB32_Premultiplied);
        button->render(&target); // the first paint draws the shared pictures
        const bench::Runs plan{15, 200};
        table.endRow(bench::timeRuns(plan, [&] { button->render(&target); }), plan, bench::Unit::Msecs, kPaintGoalMsecs);
    }

private:
    enum class Kind { Command, MenuEntry, Picture };
    static constexpr const char *kNotes = "A call paints the button once, hovered, into an image.";
    // A hovered button repaints well within one frame.
    static constexpr double kPaintGoalMsecs = 1;

    static QWidget *make(Kind kind, QWidget *parent)
    {
        switch (kind) {
        case Kind::Command: {
            auto *b = inst::commandButton(parent, inst::Command::XpBs2, QStringLiteral("Preview REPORT and SAVE for this Session"));
            b->resize(265, 57);
            return b;
        }
        case Kind::MenuEntry: {
            auto *b = inst::menuEntry(parent, 0, QStringLiteral("Work Values"));
            b->resize(96, 24);
            return b;
        }
        case Kind::Picture:
            break;
        }
        return inst::pictureButton(parent, QStringLiteral("ButtonEx15"), inst::PictureButton::Exit);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype grab = args.indexOf(QStringLiteral("--grab"));
    if (grab >= 0 && grab + 1 < args.size())
        return grabAll(args.at(grab + 1));
    const qsizetype shadowGrab = args.indexOf(QStringLiteral("--shadow"));
    if (shadowGrab >= 0 && shadowGrab + 1 < args.size())
        return grabShadow(args.at(shadowGrab + 1));
    BenchControls bench;
    return bench::run(&bench, argc, argv);
}

#include "bench_controls.moc"
