#include "ui/printer.h"

#include "ui/designunits.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace tav::ui {

std::unique_ptr<QPrinter> SystemPrinter::newDocument()
{
    // The default constructor picks the default printer; without one,
    // starting to paint fails.
    return std::make_unique<QPrinter>(QPrinter::ScreenResolution);
}

namespace {
SystemPrinter g_system;
Printer *g_printer = &g_system;
} // namespace

Printer &printer() { return *g_printer; }
void setPrinter(Printer *p) { g_printer = p ? p : &g_system; }

namespace {

// A document printed to a file is only whole when it ends as its format
// ends (a PDF with "%%EOF"); the PDF writer reports no failed write (a
// full disk), so the file itself is the one witness.
bool outputIsComplete(const QPrinter &device)
{
    const QString path = device.outputFileName();
    if (path.isEmpty())
        return true; // a printer: the spooler has it
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(file.size() - 8);
    return file.read(8).trimmed().endsWith("%%EOF");
}

} // namespace

bool printWidgetPage(QWidget &page, QPageLayout::Orientation orientation, const QString &docName)
{
    const std::unique_ptr<QPrinter> device = printer().newDocument();
    device->setDocName(docName);
    device->setPageOrientation(orientation);

    // Widgets rendered straight onto a printer become one bitmap; recorded
    // first, they replay as text and lines.
    QPicture picture;
    {
        QPainter recorder(&picture);
        page.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    }

    QPainter painter;
    if (!painter.begin(device.get()))
        return false;
    const QRectF area = device->pageRect(QPrinter::DevicePixel);
    const qreal perPixel = device->resolution() * kTwipsPerPixel / 1440.0;
    const QSizeF natural = QSizeF(page.size()) * perPixel;
    const qreal fit = std::min({1.0, area.width() / natural.width(), area.height() / natural.height()});
    const QSizeF printed = natural * fit;
    // The painter's origin is the printable area's corner.
    painter.translate((area.width() - printed.width()) / 2, (area.height() - printed.height()) / 2);
    painter.scale(perPixel * fit, perPixel * fit);
    picture.play(&painter);
    if (painter.end() && outputIsComplete(*device))
        return true;
    // What stands in the output file is unreadable: it goes.
    if (!device->outputFileName().isEmpty())
        QFile::remove(device->outputFileName());
    return false;
}

} // namespace tav::ui
