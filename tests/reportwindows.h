#pragma once

// The two report windows as tests meet them: by kind, with the path their
// Save remembers and the person each one shows.
#include "app/session.h"
#include "reports/personalityreportwindow.h"
#include "reports/reportimage.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/designunits.h"

#include <QLabel>
#include <QMetaType>

Q_DECLARE_METATYPE(tav::reports::ReportKind)

inline bool reportLoaded(tav::reports::ReportKind kind)
{
    return kind == tav::reports::ReportKind::Personality ? PersonalityReportWindow::isLoaded()
                                                         : WorkValuesReportWindow::isLoaded();
}

// The window, loaded first when it is not.
inline QWidget &reportForm(tav::reports::ReportKind kind)
{
    if (kind == tav::reports::ReportKind::Personality)
        return PersonalityReportWindow::form();
    return WorkValuesReportWindow::form();
}

inline QString savedReportPath(tav::reports::ReportKind kind)
{
    return kind == tav::reports::ReportKind::Personality ? tav::session().PersonalityReportPath
                                                         : tav::session().WorkValuesReportPath;
}

// The name on a report's user line, without the line's prefix.
inline QString nameShownBy(QWidget &report)
{
    const QString line = tav::ui::child<QLabel>(&report, QStringLiteral("Label4"))->text();
    const tav::text::Bilingual &prefix = tav::text::kReportUserLines[0].text;
    for (const char *p : {prefix.english, prefix.malay})
        if (line.startsWith(QString::fromUtf8(p)))
            return line.mid(QString::fromUtf8(p).size());
    return QStringLiteral("<no user line: %1>").arg(line);
}
