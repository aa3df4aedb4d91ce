#pragma once

#include <QString>

class QWidget;

// The Work Values report page, shared by the report window and its print
// page: its controls, and the steps that fill them from the main window,
// the session and the 3Ranking texts. Each step finds its controls by name
// under `root` and leaves a control it cannot fill as it is.
namespace tav::reports::workvalues {

enum class Layout { ReportWindow, PrintPage };

// Builds every control of the page on `area`: the report area of the
// window, or the print page itself.
void buildPage(QWidget *area, Layout layout);

// The load handler's copies: date and time lines, band text, low-answer
// comment, domain names and totals.
void copyResults(QWidget *root);
// Captions in the display language (English part, then Malay part).
void SetReportCaptions(QWidget *root, Layout layout);
// Both charts; stops at the first total or count that is not a number.
void FillReportCharts(QWidget *root);
// The 3Ranking section of entry RankingIndex, each only in its language.
void RankDescriptor_En(QWidget *root);
void RankDescriptor_BM(QWidget *root);

// All of the above in the load handler's order.
void fillPage(QWidget *root, Layout layout);

} // namespace tav::reports::workvalues
