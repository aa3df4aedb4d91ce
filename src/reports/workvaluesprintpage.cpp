/*
 * Lays out the Work Values report a second time on a fixed-size white widget, fills it with the
 * same page steps the report window uses and prints it as one landscape page. Form_Load has to run
 * before print, or the page prints its controls unfilled.
 */
#include "reports/workvaluesprintpage.h"

#include "reports/workvaluespage.h"
#include "ui/designunits.h"
#include "ui/printer.h"

using namespace tav::ui;
namespace wv = tav::reports::workvalues;

WorkValuesPrintPage::WorkValuesPrintPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(tw(15735), tw(11520));
    setBackColor(this, 0xFFFFFF);
    setFont(sansSerifFont(8.25));
    auto *picture = new QWidget(this); // an empty box that holds nothing
    picture->setObjectName(QStringLiteral("Picture1"));
    placeTw(picture, 0, 0, 615, 615);
    picture->hide();
    wv::buildPage(this, wv::Layout::PrintPage);
}

void WorkValuesPrintPage::Form_Load() { wv::fillPage(this, wv::Layout::PrintPage); }

bool WorkValuesPrintPage::print()
{
    return printWidgetPage(*this, QPageLayout::Landscape, QStringLiteral("TAVRIN Work Values Report"));
}
