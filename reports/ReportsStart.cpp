/*
 * Registers the report model classes under their stored ids and installs the report builder, all
 * inside one start-up step. The output library adds its own steps first.
 */
#include "reports/ReportsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "reports/ReportsClassIDs.h"
#include "reports/ReportDataBuilder.h"
#include "reports/TK_DrawReport.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/TK_ReportParams.h"
#include "reports/output/ReportsOutputStart.h"

#include <QtCore/QString>

void RegisterReportsClasses()
{
    // Streams name classes by these ids, so registration has to come before the first report is
    // read.
    RegisterModelClass<TKClass_ReportParams>(ReportParamsClassID);
    RegisterModelClass<TKClass_Report>(ReportClassID);
    RegisterModelClass<TKClass_ReportColsDef>(ReportColsDefClassID);
    RegisterModelClass<TKClass_ReportDataSource>(ReportDataSourceClassID);
    RegisterDrawReportClass();
    InstallReportDataBuilder();
}

void RegisterReportsStartupSteps(TKStartupSteps& Steps)
{
    RegisterReportsOutputStartupSteps(Steps);
    Steps.Register(kstp_Classes, QStringLiteral("report classes"), &RegisterReportsClasses);
}
