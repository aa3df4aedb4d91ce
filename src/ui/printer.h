#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// The printer behind a small interface, so that tests print to a file.
namespace tav::ui {

class Printer {
public:
    virtual ~Printer() = default;
    // A printer for one new document, at screen resolution (QPrinter's
    // default): the page is replayed as recorded drawing whose fonts are
    // sized for the screen.
    virtual std::unique_ptr<QPrinter> newDocument() = 0;
};

Printer &printer();
void setPrinter(Printer *p); // nullptr restores the real one

// The system's default printer.
class SystemPrinter : public Printer {
public:
    std::unique_ptr<QPrinter> newDocument() override;
};

// Prints `page` as one page of a new document: at its physical size (a
// pixel is 1/96 inch), scaled down uniformly only where it does not fit
// the printable area, and centred in it. Text stays text. False when the
// printer cannot be started (no printer) or the document not finished; a
// document printed to a file must then be whole, or it is removed.
bool printWidgetPage(QWidget &page, QPageLayout::Orientation orientation, const QString &docName);

} // namespace tav::ui
