#pragma once

#include "ui/printer.h"

#include <QPrinter>

// Prints to a PDF file instead of a printer; a file that cannot be
// written stands for a machine without a printer.
class FakePrinter : public tav::ui::Printer {
public:
    QString outputFile;
    int documents = 0;

    FakePrinter() { tav::ui::setPrinter(this); }
    ~FakePrinter() override { tav::ui::setPrinter(nullptr); }

    std::unique_ptr<QPrinter> newDocument() override
    {
        ++documents;
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile);
        return printer;
    }
};
