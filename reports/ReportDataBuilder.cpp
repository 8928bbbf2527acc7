/*
 * Turns loaded tables into report content, either as cells of one report column or as a calculated
 * result table. The column path filters the records by measuring point, translates the column's
 * macro for each remaining one and adds a cell. The calculator paths check the type of the
 * settings object, pick their input from the request and pass it on to the functions in
 * reports/kinds. The builder holds no state of its own between calls; one shared instance is
 * handed to the loaders by pointer at start.
 */
#include "reports/ReportDataBuilder.h"

#include "graphics/primitives/TK_TextOut.h"
#include "projects/TK_KolvexObject.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/kinds/TK_CalcLV.h"
#include "reports/kinds/TK_CalcStammdatenStatistic.h"
#include "reports/kinds/TK_CalcStatistic.h"
#include "reports/kinds/TK_CalcYearStatistic.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QSet>

void TKReportDataBuilder::BuildKReportColumn(const TKClass_MesdataInvidList&, const TKReportColumnRequest& Request)
{
    const auto* column = ObjectAs<TKClass_ReportCol>(const_cast<TK_Kolvex*>(Request.ReportCol));
    auto* target = ObjectAs<TKClass_KReportColumn>(Request.Column);
    const TKClass_Table* table = Request.Table;
    // With one of these missing the target column gets no cells.
    if (!column || !target || !table || !Request.Object)
        return;
    // These start values stay in force for a column without text parameters. The TRC value is
    // capped before it is narrowed to eight bits: 300 becomes 255, where a plain cast would give
    // 44.
    quint8 language = 0;
    TSVO_TransOpts options = to_UseChar13;
    if (const TKClass_TextParams* params = column->TextParams())
        params->PrepareTranslationParams(quint8(std::min<quint16>(Request.TRC, 255)), language, options);
    const QString macro = column->TextMacro();
    const qint32 invidField = table->GetFieldDefs() ? table->GetFieldDefs()->FindFieldIndex(QStringLiteral("INVID")) : -1;
    // A set keeps the test per record cheap for long lists, and points listed twice do no harm.
    const QSet<QString> points(Request.INVIDs.cbegin(), Request.INVIDs.cend());
    const bool limited = invidField >= 0 && !points.isEmpty();
    // The column's macro is parsed and its fields are looked up once for all rows.
    const TKClass_KolvexObject::TTranslateRunScope run(*Request.Object, table->GetTableStructure());
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        // A skipped record leaves no cell behind, so with a point list the cell index is not the
        // record index.
        if (!record || (limited && !points.contains(record->GetValue(invidField))))
            continue;
        TKClass_KReportCell* cell = target->Cells()->AddCell();
        cell->SetCellText(Request.Object->TRANSLATE_RecordData(macro, record, table->GetTableStructure(), options,
                                                               language));
        column->CalculateCellDesignAndURL(cell, Request.Object, record, table->GetTableStructure(), false);
    }
}

void TKReportDataBuilder::BuildCalcLV(const TKClass_MesdataInvidList&, const TKReportCalcRequest& Request,
                                      TKClass_Table& Result)
{
    auto* settings = ObjectAs<TKClass_ListComparison>(Request.Settings);
    // value(0) gives a null pointer for an empty source list, where an index access would be out
    // of range.
    const TKClass_Table* source = Request.Sources.value(0);
    if (settings && source)
        CalcLVTable(*settings, *source, Request.Description, Result);
}

void TKReportDataBuilder::BuildCalcStatistic(const TKClass_MesdataInvidList&, const TKReportCalcRequest& Request,
                                             TKClass_Table& Result)
{
    auto* settings = ObjectAs<TKClass_ReportStat>(Request.Settings);
    const TKClass_Table* source = Request.Sources.value(0);
    if (settings && source)
        CalcStatisticTable(*settings, *source, Result, Request.Merged);
}

void TKReportDataBuilder::BuildCalcStammdatenStatistic(const TKClass_MesdataInvidList&,
                                                       const TKReportCalcRequest& Request, TKClass_Table& Result)
{
    // The whole list goes to the calculation, without a test for an empty one.
    if (auto* settings = ObjectAs<TKClass_ReportStat>(Request.Settings))
        CalcStammdatenStatistic(*settings, Request.Sources, Result, Request.Merged);
}

void TKReportDataBuilder::BuildCalcYearStatistic(const TKClass_MesdataInvidList& Data,
                                                 const TKReportCalcRequest& Request, TKClass_Table& Result)
{
    // This calculation reads the loaded values in Data, while the three above work on
    // Request.Sources.
    if (const auto* settings = ObjectAs<TKClass_ReportYearStat>(Request.Settings))
        CalcYearStatisticTable(*settings, Data, Request.INVIDs, Request.PreSelection, Result);
}

TKReportDataBuilder& ReportDataBuilder()
{
    // Created at the first call and kept until the program ends, so the pointer installed below
    // stays valid.
    static TKReportDataBuilder builder;
    return builder;
}

void InstallReportDataBuilder()
{
    InstallKolvexReportDataBuilder(&ReportDataBuilder());
}
