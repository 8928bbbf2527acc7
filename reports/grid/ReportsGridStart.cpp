/*
 * Pairs the class ids of the report grid with their model classes and offers that work as one
 * start-up step. RegisterReportsGridStartupSteps passes RegisterReportsGridClasses on as a
 * function pointer under kstp_Classes; the registrations themselves happen when that function is
 * called.
 */
#include "reports/grid/ReportsGridStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "reports/grid/ReportsGridClassIDs.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "reports/grid/TK_ReportLayout.h"

#include <QtCore/QString>

// The ids are the ones written into class streams, so an id has to stay with its class. Exchanging
// 352 and 375 here, for example, would make the id of a stored cell name the collection of cells.
void RegisterReportsGridClasses()
{
    RegisterModelClass<TKClass_KReportCell>(KReportCellClassID);
    RegisterModelClass<TKClass_KReportCells>(KReportCellsClassID);
    RegisterModelClass<TKClass_GraphicCellDesign>(GraphicCellDesignClassID);
    RegisterModelClass<TKClass_KReportColumn>(KReportColumnClassID);
    RegisterModelClass<TKClass_KReportColumns>(KReportColumnsClassID);
    RegisterModelClass<TKClass_KReport>(KReportClassID);
    RegisterModelClass<TKClass_KReportLine>(KReportLineClassID);
    RegisterModelClass<TKClass_KReportLines>(KReportLinesClassID);
    RegisterModelClass<TKClass_KReportColumnDefault>(KReportColumnDefaultClassID);
    RegisterModelClass<TKClass_KReportColumnDefaults>(KReportColumnDefaultsClassID);
    // The ids of the heading, the layout options and, further down, the footer line are defined
    // with the graphics primitives; ReportsGridClassIDs.h only includes them.
    RegisterModelClass<TKClass_KReportHeader>(KReportHeaderClassID);
    RegisterModelClass<TKClass_ReportLayout>(ReportLayoutClassID);
    RegisterModelClass<TKClass_ReportCol>(ReportColClassID);
    RegisterModelClass<TKClass_ReportCols>(ReportColsClassID);
    RegisterModelClass<TKClass_GraphicDrawReport>(GraphicDrawReportClassID);
    RegisterModelClass<TKClass_ReportFooter>(ReportFooterClassID);
    RegisterModelClass<TKClass_ReportFooterLines>(ReportFooterLinesClassID);
    RegisterModelClass<TKClass_ReportFooterLine>(ReportFooterLineClassID);
}

void RegisterReportsGridStartupSteps(TKStartupSteps& Steps)
{
    // No grid object is created in this step; it deals with class registrations alone.
    Steps.Register(kstp_Classes, QStringLiteral("report grid classes"), &RegisterReportsGridClasses);
}
