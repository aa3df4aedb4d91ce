// Printing a window as one page: where it lands on the paper, at what size,
// with its background and document name, and what counts as a failure.
#include "filelimits.h"
#include "runtool.h"
#include "ui/printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <climits>

using namespace tav::ui;

namespace {

// A4 across, 15 mm margins all round: the printable area is 267 x 180 mm.
constexpr double kMarginMm = 15;
// A4 sizes in landscape order, with the long side across; the upright case swaps the two. With the
// margins, landscape leaves 267 x 180 mm to print on and upright leaves 180 x 267 mm.
constexpr double kPaperWidthMm = 297, kPaperHeightMm = 210;

// Prints to a PDF file on A4 with even margins.
class PdfPrinter : public Printer {
public:
    // The path each new document is written to. init sets it before every test, so every PDF lands
    // in the test's temporary directory.
    QString outputFile;
    // Builds a fresh QPrinter on each call, so every document starts from the same A4 page and
    // even margins. Nothing from an earlier print carries over.
    std::unique_ptr<QPrinter> newDocument() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Margins are given in millimetres, so the printable area is the paper less 30 mm each
        // way, whichever way up the paper is.
        printer->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        return printer;
    }
};

// A print engine that takes the drawing and then cannot finish the
// document, as a printer that fails at the last step.
class UnfinishingEngine : public QPaintEngine, public QPrintEngine {
public:
    // Claims every paint feature, so QPainter hands each drawing call to the empty overrides
    // below. The drawing step itself therefore succeeds.
    UnfinishingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    // The only failing step: begin and the drawing calls report success, and finishing the
    // document does not.
    bool end() override { return false; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    Type type() const override { return QPaintEngine::User; }

    // Keeps whatever QPrinter stores, such as the file or document name, so reading it back
    // returns it. Layout and resolution are the exceptions, handled in property.
    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override { m_properties[key] = value; }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        // The layout is always A4 landscape with no margins, whatever orientation the caller set.
        // A stored value for this key is never read.
        if (key == PPK_QPageLayout)
            return QVariant::fromValue(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        if (key == PPK_Resolution)
            return 96;
        return m_properties.value(key);
    }
    bool newPage() override { return true; }
    bool abort() override { return true; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }
    // The metrics agree with that layout. 297 mm at 96 dpi is 297 / 25.4 * 96, about 1122.5, so
    // 1123 pixels; 210 mm gives 794.
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        switch (m) {
        case QPaintDevice::PdmWidth:
            return 1123;
        case QPaintDevice::PdmHeight:
            return 794;
        case QPaintDevice::PdmWidthMM:
            return 297;
        case QPaintDevice::PdmHeightMM:
            return 210;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 96; // every resolution
        }
    }

private:
    // Holds the values given to setProperty, keyed by the property key.
    QHash<int, QVariant> m_properties;
};

// The engine outlives the printer that uses it.
struct EngineHolder {
    UnfinishingEngine engine;
};
// EngineHolder is listed before QPrinter among the bases, so the engine is built before the
// QPrinter part and destroyed after it. The engine therefore stays valid for as long as the
// printer can use it.
class UnfinishingQPrinter : private EngineHolder, public QPrinter {
public:
    // Makes the failing engine do both the painting and the printing in place of QPrinter's own
    // engine.
    UnfinishingQPrinter() : QPrinter(QPrinter::ScreenResolution) { setEngines(&engine, &engine); }
};
class UnfinishingPrinter : public Printer {
public:
    // Every document this printer starts has an engine whose end() fails.
    std::unique_ptr<QPrinter> newDocument() override { return std::make_unique<UnfinishingQPrinter>(); }
};

// A page whose only drawing is its background, in the window colour.
class PlainPage : public QWidget {
public:
    // Only the Window colour of the palette changes. That colour is what the test then searches
    // for on the rendered paper.
    PlainPage(const QSize &size, const QColor &background)
    {
        resize(size);
        QPalette p = palette();
        p.setColor(QPalette::Window, background);
        setPalette(p);
    }
};

// Where the colour stands on the rendered page, in pixels at `dpi`.
QRect areaOf(const QImage &image, const QColor &colour)
{
    // Starts empty. Uniting each matching pixel's 1 x 1 rectangle grows it to the bounding box of
    // every match, so one stray match far away widens the whole area. If nothing matches, the
    // result stays empty.
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Summed channel difference under 40 allows for colour conversion and edge blending.
            // For example, (0, 0, 250) against (0, 0, 255) differs by 5 and counts as a match.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40)
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

} // namespace

class TestPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // One PDF printer serves every test. It is installed in init, and only the failure test swaps
    // it out for a while.
    PdfPrinter m_pdf;

    QString pdfPath() const { return m_dir.filePath(QStringLiteral("page.pdf")); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // init runs before each test function and each data row, so every row writes to the same
        // fresh path.
        m_pdf.outputFile = pdfPath();
        setPrinter(&m_pdf);
    }
    void cleanup()
    {
        // Uninstalls the printer so no test leaves a pointer to it behind. The file is removed so
        // the existence checks of the next test start with no PDF.
        setPrinter(nullptr);
        QFile::remove(pdfPath());
    }

    // A widget pixel is 1/96 inch on paper; a page larger than the
    // printable area shrinks to fit it, keeping its proportions; every page
    // stands in the middle of the printable area, its background drawn.
    void pageStandsInTheMiddleAtItsSizeOrShrunkToFit_data()
    {
        QTest::addColumn<QSize>("pagePixels");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("printedMm");
        const double inch = 25.4;
        const int across = int(QPageLayout::Landscape), upright = int(QPageLayout::Portrait);
        // At 96 pixels per inch, 480 px is 5 in, or 127 mm, and 288 px is 76.2 mm. Both fit within
        // 267 x 180 mm, so the page keeps its size.
        QTest::newRow("small page keeps its size")
            << QSize(480, 288) << across << QSizeF(480 / 96.0 * inch, 288 / 96.0 * inch);
        // 2400 x 1200 px is 635 x 317.5 mm. Width is the tighter limit (267 / 635 against 180 /
        // 317.5), so the page prints 267 x 133.5 mm.
        QTest::newRow("wide page shrinks to the width")
            << QSize(2400, 1200) << across << QSizeF(267, 267 / 2.0);
        // 600 x 1800 px is 158.75 x 476.25 mm. Height limits it to 180 mm, so the 1:3 page prints
        // 60 mm wide.
        QTest::newRow("tall page shrinks to the height")
            << QSize(600, 1800) << across << QSizeF(180 / 3.0, 180);
        // Upright, the printable width is 180 mm, so the 2:1 page shrinks to 180 x 90 mm.
        QTest::newRow("upright paper") << QSize(2400, 1200) << upright << QSizeF(180, 90);
    }
    void pageStandsInTheMiddleAtItsSizeOrShrunkToFit()
    {
        QFETCH(QSize, pagePixels);
        QFETCH(int, orientation);
        QFETCH(QSizeF, printedMm);
        const QColor blue(0, 0, 255);
        PlainPage page(pagePixels, blue);
        QVERIFY(printWidgetPage(page, QPageLayout::Orientation(orientation), QStringLiteral("page")));

        // At 48 dpi, 1 mm is about 1.89 px, so the landscape page is about 561 x 397 px. That
        // keeps the pixel-by-pixel scan in areaOf small.
        const int dpi = 48;
        const QString prefix = m_dir.filePath(QStringLiteral("raster"));
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdfPath(), prefix});
        // With -singlefile, pdftoppm writes exactly the prefix plus ".png".
        const QImage image(prefix + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        const bool landscape = orientation == int(QPageLayout::Landscape);
        const QSizeF paperMm =
            landscape ? QSizeF(kPaperWidthMm, kPaperHeightMm) : QSizeF(kPaperHeightMm, kPaperWidthMm);
        const double perMm = dpi / 25.4;
        // Checks the paper size and orientation first, so a wrongly turned page fails here rather
        // than in the placement check.
        QVERIFY(qAbs(image.width() - paperMm.width() * perMm) <= 1);
        QVERIFY(qAbs(image.height() - paperMm.height() * perMm) <= 1);

        const QRect printed = areaOf(image, blue);
        QVERIFY2(!printed.isEmpty(), "the page's background is not on the paper");
        // The margins are even, so the middle of the printable area is the middle of the paper.
        // For the small page, the left edge is (297 - 127) / 2 = 85 mm, about 160.6 px.
        const QRectF expected(QPointF((paperMm.width() - printedMm.width()) / 2 * perMm,
                                      (paperMm.height() - printedMm.height()) / 2 * perMm),
                              printedMm * perMm);
        // Two pixels of slack, about 1 mm at 48 dpi, absorbs rounding and edge blending.
        const auto near = [](double a, double b) { return qAbs(a - b) <= 2; };
        // The +1 is needed because QRect's right() and bottom() are the last pixel inside, while
        // QRectF's are the far edge.
        QVERIFY2(near(printed.left(), expected.left()) && near(printed.top(), expected.top())
                     && near(printed.right() + 1, expected.right()) && near(printed.bottom() + 1, expected.bottom()),
                 qPrintable(QStringLiteral("printed at %1,%2 %3x%4; expected %5,%6 %7x%8")
                                .arg(printed.x()).arg(printed.y()).arg(printed.width()).arg(printed.height())
                                .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
    }

    void documentCarriesItsName()
    {
        PlainPage page(QSize(100, 100), Qt::white);
        // The name includes a character outside ASCII, so the check also covers how the title is
        // encoded in the PDF.
        const QString name = QStringLiteral("Laporan Nilai Kerja TAVRIN\u00AE");
        QVERIFY(printWidgetPage(page, QPageLayout::Landscape, name));
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdfPath()});
        // The name is escaped so each of its characters matches literally. The trailing newline
        // makes sure the title is the whole field, not just a prefix of it.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") + QRegularExpression::escape(name)
                                                  + QStringLiteral("\\n"))),
                 qPrintable(info));
    }

    // A document the printer could not finish is a failed print, and no
    // unreadable file stays behind.
    void unfinishedDocumentIsAFailure()
    {
        PlainPage page(QSize(480, 288), Qt::blue);
        {
            UnfinishingPrinter refusing;
            // The refusing printer is installed only inside this block. m_pdf goes back before
            // refusing goes out of scope, so the installed pointer never outlives its printer.
            setPrinter(&refusing);
            QVERIFY(!printWidgetPage(page, QPageLayout::Landscape, QStringLiteral("page")));
            setPrinter(&m_pdf);
        }
#ifdef Q_OS_UNIX
        {
            // The limit holds only while full is in scope, so the last print below runs without
            // it.
            FileSizeLimit full(512);
            QVERIFY(!printWidgetPage(page, QPageLayout::Landscape, QStringLiteral("page")));
        }
        // A print that failed part way must leave no partial PDF at the path.
        QVERIFY(!QFile::exists(pdfPath()));
#endif
        // The same page with room on the disk prints.
        QVERIFY(printWidgetPage(page, QPageLayout::Landscape, QStringLiteral("page")));
        // The file exists only because this print succeeded; cleanup removed any earlier one.
        QVERIFY(QFile::exists(pdfPath()));
    }
};

QTEST_MAIN(TestPrinter)
#include "test_printer.moc"
