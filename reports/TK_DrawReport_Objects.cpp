// The report element's computation per report kind: object tables and data sequences, object by
// object in multi-object frames, the object-id query's runs of one object each.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "reports/TK_Report.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/TK_ReportStat.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "core/util/TextUtils.h"
#include "tables/TK_Table.h"

#include <QtCore/QScopeGuard>

#include <optional>

namespace TK_DrawReport_Objects_impl {
namespace {

// Computes the element's grid for its report kind and keeps it in FGraphicDrawReport.
// CreateElementPictures is the entry and runs ComputeGrid once, or once per value of a loop
// selection. ComputeGrid chooses the computation; the general path runs through CalcObjectReport,
// which visits the objects of the frame, CalcObjectStep, which may split the work into runs of
// measuring points, and CalcSingleObjectReport, which finds the data. The partial grids are joined
// into one TKClass_KReport before the drawable grid is generated from it.
constexpr quint16 kMsgRecalculation = 1494;
const QString kAutomaticMeasuringPoint = QStringLiteral("->INVREP");

} // namespace
} // namespace TK_DrawReport_Objects_impl

using namespace TK_DrawReport_Objects_impl;

// Each case sets the whole set of flags, and a use without a case gives an empty set. Source
// matters for the two basic uses alone.
TSVO_InterpretationTypes TKClass_DrawReport::InterpretationOptions(TReportInterpretationUse Use,
                                                                   const TKClass_ReportDataSource& Source)
{
    TSVO_InterpretationTypes options;
    switch (Use) {
    case riu_BasicMeasuredValues:
        options = tsvo_DoUnitConvert | tsvo_DoInterpret | tsvo_AppendExtMesData | tsvo_MakeLayerSelection |
                  tsvo_TranslateSpecialStyleSheets;
        // The setting and the flag have opposite senses: the source says whether empty lines are
        // removed, the flag asks for them to be added.
        if (!Source.RemoveEmptyMeasurementLines())
            options |= tsvo_AddEmptyMesDS;
        if (Source.SampleGDConnect() == sgdc_top)
            options |= tsvo_SampleGroundDescriptionAtTop;
        break;
    case riu_BasicQuery:
        options = tsvo_DoUnitConvert | tsvo_DoInterpret;
        if (!Source.RemoveEmptyMeasurementLines())
            options |= tsvo_AddEmptyMesDS;
        break;
    case riu_LaborQuery:
        options = tsvo_DoUnitConvert | tsvo_DoInterpret | tsvo_ReplaceDecimalDelimiter | tsvo_ReformatDecimals;
        break;
    case riu_LaborMeasuredValues:
        options = tsvo_DoUnitConvert | tsvo_DoInterpret | tsvo_ReplaceDecimalDelimiter | tsvo_ReformatDecimals |
                  tsvo_AppendExtMesData | tsvo_MakeLayerSelection;
        break;
    case riu_Plausibility:
        // The same set as for the laboratory's measured values, but without tsvo_DoInterpret.
        options = tsvo_DoUnitConvert | tsvo_ReplaceDecimalDelimiter | tsvo_ReformatDecimals | tsvo_AppendExtMesData |
                  tsvo_MakeLayerSelection;
        break;
    case riu_MergedMeasuredValues:
        // The two merged uses share no flag: measured values are converted but not interpreted,
        // queries are interpreted but not converted.
        options = tsvo_DoUnitConvert | tsvo_MakeLayerSelection;
        break;
    case riu_MergedQuery:
        options = tsvo_DoInterpret;
        break;
    }
    return options;
}

// Builds the grid column by column: each report column is calculated into a new grid column, and
// surplus lines and columns are removed at the end. INVIDs may be null, in which case the requests
// keep their default list. The result is null if the table, the object or one of the group's parts
// is missing.
TKOwned<TKClass_KReport> TKClass_DrawReport::CreateKReportFromTable(TKClass_KolvexObject* Object,
                                                                   const TKClass_Table* Table,
                                                                   const TStringList* INVIDs, quint16 TRC)
{
    if (!Table || !Object)
        return {};
    // An ordinary data table without records gives no grid; derived tables (class data) may
    // compute their rows.
    if (Table->ClassType() == &TKClass_Table::StaticClass() && Table->GetRecordCount() == 0)
        return {};
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_Report* report = Report();
    if (!data || !scale || !database || !report)
        return {};
    TKOwned<TKClass_KReport> grid = TK_Kolvex::CreateRoot<TKClass_KReport>();
    TPJO_MeasurementDataLoader loader(*database);
    TKClass_ReportCols* columns = report->ReportCols();
    for (qsizetype i = 0; i < columns->Count(); ++i) {
        // A new request per column, so that nothing set or changed for one column reaches the
        // next.
        TKReportColumnRequest request;
        request.Object = Object;
        request.Table = Table;
        request.AngleFactor = GetAngleFactorFromFrame();
        request.TRC = TRC;
        request.ReportCol = columns->Col(i);
        if (INVIDs)
            request.INVIDs = INVIDs->ToQStringList();
        // The grid column must exist before the calculation, which receives it in the request.
        // Adding one per pass keeps grid column i in step with report column i.
        request.Column = grid->Columns()->AddColumn();
        data->CalcKReportColumn(loader, request);
    }
    const TKClass_ReportDataSource* source = report->ReportDataSource();
    // Lines are checked while the grid still has a column for each report column.
    // CheckRemoveColumns may change that, so it comes after the check that uses EmptyCheckCol.
    grid->CheckRemoveLines(columns, source->RemoveDuplicateLines(), source->RemoveEmptyLines(), source->EmptyCheckCol());
    grid->CheckRemoveColumns(columns);
    return grid;
}

// Chooses the source of one object's grid: measured values go to CalcMeasuredValuesReport, other
// reports to a table of the object, which is filtered if the data source has summary selectors.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalcSingleObjectReport(TKClass_LoadedKolvexObject* Loaded,
                                                                   const TStringList& INVIDs,
                                                                   const QString& FrameObjectID,
                                                                   qint32 FrameObjectType,
                                                                   TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TKClass_KolvexObject* object = Loaded ? Loaded->LoadedObject() : nullptr;
    if (!report)
        return {};
    // This branch comes before the test for the object, so CalcMeasuredValuesReport can be called
    // with a null object. The table branches below cannot do without one.
    if (!report->IsSVDataReport())
        return CalcMeasuredValuesReport(object, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
    if (!object)
        return {};
    // table points either into the object or to one of the two owned tables below. These are
    // declared here, outside the branches, so that the pointer stays valid until the grid has been
    // built.
    const TKClass_Table* table = nullptr;
    TKOwned<TKClass_Table> summary;
    TKOwned<TKClass_Table> layerRows;
    // Stays null for sequence, summary and dynamic tables; the measuring points are passed on just
    // for a table found by its descriptor.
    const TStringList* points = nullptr;
    quint16 language = object->TRC_GetMainDrvNumb();
    if (report->IsDataSequenceReport()) {
        table = object->DATASEQ_FindTableByName(report->GetDataSequenceName(object));
    } else if (report->IsDataSequenceSummaryReport()) {
        summary = object->DATASEQ_CreateSummaryTable(true);
        table = summary.get();
    } else if (report->IsDynamicMeasurementReport()) {
        table = object->DYNMESDATA_FindTable(report->DataSourceDescriptor());
    } else {
        // The element resolves the descriptor by its frame object; an object of a multi-object
        // frame without one takes the stored descriptor, or its own table found automatically.
        QString descriptor = GetFinalLogDataSourceDesc(report->DataSourceDescriptor());
        if (descriptor.isEmpty())
            descriptor = report->DataSourceDescriptor().isEmpty() ? object->LAYERS_AutoFindTable()
                                                                  : report->DataSourceDescriptor();
        // Table, language and layer rows all have to use the same resolved descriptor, so the
        // steps above must be finished here.
        table = object->TABLES_FindTable(descriptor);
        points = &INVIDs;
        language = object->TRC_GetDrvNumb(descriptor);
        // A configurable layer description keeps its layers in its class data, not in records:
        // the rows are its layers as the log reads them.
        if (table && table->GetRecordCount() == 0) {
            // If the layer table cannot be created, table keeps pointing to the one without
            // records, and CreateKReportFromTable decides whether that gives a grid.
            layerRows = TK_Kolvex::CreateRoot<TKClass_Table>();
            if (object->LAYERS_CreateDescriptionTable(descriptor, *layerRows))
                table = layerRows.get();
        }
    }
    if (!table)
        return {};
    TStringList selectors;
    report->ReportDataSource()->GetSummarySelectorList(selectors);
    if (selectors.Count() == 0)
        return CreateKReportFromTable(object, table, points, language);
    // The filtered rows go into an ordinary table. A selection that leaves no records therefore
    // gives no grid, even if the source was a derived table that would have been let through
    // without records.
    TKOwned<TKClass_Table> filtered = TK_Kolvex::CreateRoot<TKClass_Table>();
    filtered->PrepareDataForCalulation(table, selectors);
    return CreateKReportFromTable(object, filtered.get(), points, language);
}

// Takes over Grid and joins it to Result. The first grid becomes the result as it is, even without
// lines, so its columns are kept.
void TKClass_DrawReport::AppendObjectGrid(TKOwned<TKClass_KReport>& Result, TKOwned<TKClass_KReport> Grid) const
{
    if (!Grid)
        return;
    if (!Result) {
        Result = std::move(Grid);
        return;
    }
    // Tested before the page break, so that an object without lines does not add a page. Grids
    // with 5, 0 and 3 lines get one AddNewPage call, between the 5 and the 3.
    if (Grid->LineCount() == 0)
        return;
    const TKClass_Report* report = Report();
    if (report && report->ReportDataSource()->PageBreakOnNewObject())
        Result->AddNewPage();
    Result->TakeReport(*Grid);
}

// Expects a report, which CalcObjectReport has already checked. Loaded may be null; a measured
// values report can still be computed then.
void TKClass_DrawReport::CalcSingleStep(TKOwned<TKClass_KReport>& Result, TKClass_LoadedKolvexObject* Loaded,
                                        const TStringList& INVIDs, const QString& FrameObjectID,
                                        qint32 FrameObjectType, TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    TKClass_KolvexObject* object = Loaded ? Loaded->LoadedObject() : nullptr;
    // The sequence's data has to be loaded before the computation, which looks up the table by the
    // same name.
    if (object && report->HandleDataSequences())
        object->DATASEQ_CheckLoadGraphicData(INFO_IsPartOfSFrame(), report->GetDataSequenceName(object));
    AppendObjectGrid(Result, CalcSingleObjectReport(Loaded, INVIDs, FrameObjectID, FrameObjectType, SourceQuery));
}

// INVIDs is the caller's list and may be emptied here.
void TKClass_DrawReport::CalcObjectStep(TKOwned<TKClass_KReport>& Result, TKClass_LoadedKolvexObject* Loaded,
                                        TStringList& INVIDs, const QString& FrameObjectID, qint32 FrameObjectType,
                                        TKClass_KQSingleQuery* SourceQuery)
{
    TKClass_Report* report = Report();
    // With a source query at hand the collected points are dropped, and the query is passed on
    // with an empty list.
    if (report->IsReportQuery() && SourceQuery)
        INVIDs.Clear();
    TStringList delivered;
    // Without an object-id query the object is computed once as it stands. With one, the delivered
    // ids decide which objects are loaded and Loaded is not used; an empty delivery adds nothing.
    if (!CheckObjectIDQuery(FrameObjectType, FrameObjectID, delivered)) {
        CalcSingleStep(Result, Loaded, INVIDs, FrameObjectID, FrameObjectType, SourceQuery);
        return;
    }
    // One computation per run of INVIDs of one object (the same project code and object number
    // in the first ten characters), in delivery order, for the object the run names.
    TStringList run;
    QString runKey;
    // Computes the collected run and empties it. It returns at once for an empty run, which
    // happens at the first id, where runKey is still empty, and after a delivery without usable
    // ids.
    const auto flush = [&] {
        if (run.Count() == 0)
            return;
        QString code;
        int number = 0;
        // The result of the split needs no test, because an id gets into run only after it has
        // been split successfully.
        SplitCodeNumber(run.Strings(0), code, number);
        // The object may fail to load; the null pointer is then passed on and handled in
        // CalcSingleStep.
        CalcSingleStep(Result, FrameTryLoadLocation(code, number), run, FrameObjectID, FrameObjectType,
                       SourceQuery);
        run.Clear();
    };
    for (qsizetype i = 0; i < delivered.Count(); ++i) {
        const QString invid = delivered.Strings(i);
        QString code;
        int number = 0;
        // An id that cannot be split is skipped before the key is compared, so it does not end the
        // current run.
        if (!SplitCodeNumber(invid, code, number))
            continue;
        const QString key = invid.left(10);
        // The old run is computed before the new id is added. Runs follow the delivery and are not
        // regrouped: ids of objects A, A, B, A give three runs, and A is computed twice.
        if (key != runKey)
            flush();
        runKey = key;
        run.Add(invid);
    }
    // The last run has no change of key after it, so it has to be computed here.
    flush();
}

// Joins the grids of the objects that the frame shows: those of a multi-object frame in a loop
// with progress display, otherwise the single frame object. The result is null if no object gave a
// grid.
TKOwned<TKClass_KReport> TKClass_DrawReport::CalcObjectReport()
{
    TKClass_Report* report = Report();
    if (!report)
        return {};
    TKClass_ReportDataSource* source = report->ReportDataSource();
    const bool measuringPoint = source->DataSource().compare(kAutomaticMeasuringPoint, Qt::CaseInsensitive) == 0;
    const QString descriptor = source->DataSource();
    TKClass_KQSingleQuery* query = report->IsReportQuery() ? GetSourceQueryFromGroup(descriptor) : nullptr;
    TKOwned<TKClass_KReport> result;
    const quint16 type = GetDataSourceType();
    if (INFO_IsPartOfMFrame()) {
        const qint32 count = MFrameObjectCount();
        // The laboratory report's analyses collected from the objects are freed before and
        // after the visit.
        TKClass_ReportLabor* labor = report->ReportLabor();
        if (labor)
            labor->DoneObjectData();
        KolvexInteraction().StartCaptureMain(kMsgRecalculation, count, kdaOpt_AllowCancel);
        // Runs on every way out of this branch, also after a cancelled loop. Locals are destroyed
        // after the return value has been set, so the collected ObjectData is still there for the
        // grid built from it below.
        const auto stop = qScopeGuard([labor] {
            KolvexInteraction().StopCaptureMain();
            if (labor)
                labor->DoneObjectData();
        });
        for (qint32 i = 0; i < count; ++i) {
            // MFrameObjIndex counts from 1, and 0 stands for no restriction: a value of 3 lets
            // just i = 2 through.
            if (source->MFrameObjIndex() != 0 && i + 1 != source->MFrameObjIndex())
                continue;
            // New lists per object, so that points of the previous one are not carried over.
            TStringList points;
            qint32 frameType = 0;
            QString frameID;
            TKClass_LoadedKolvexObject* loaded =
                GetLoadedMFrameObject(i, type, points, source->INVArten(), source->INVArtenField(),
                                      source->INVArtenExcl(), frameType, frameID);
            if (!loaded || !loaded->LoadedObject())
                continue;
            KolvexInteraction().SetActionTxtInc(loaded->LoadedObject()->GENDATA_GetLongName());
            // Cancelling ends the visit but does not discard the result: the grids joined so far
            // are still returned.
            if (KolvexInteraction().ActionCancelled())
                break;
            // With the automatic measuring point as data source, the frame's id serves as the only
            // point if none was found.
            if (measuringPoint && !frameID.isEmpty() && points.Count() == 0)
                points.Add(frameID);
            CalcObjectStep(result, loaded, points, frameID, frameType, query);
        }
        // Several analyses: one grid of the data collected from all objects, for the frame
        // object (none without one).
        if (labor && report->IsLaborReport() && labor->UseMultiAnalyses()) {
            // The joined grids are dropped here. The visit was still needed, because it collects
            // the ObjectData that the new grid is made from.
            result.reset();
            TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject();
            TKClass_KolvexObject* object = frameObject ? frameObject->LoadedObject() : nullptr;
            TPJO_Database* database = INFO_GetDatabase();
            if (object && labor->ObjectData) {
                labor->PrepareListCompareReferences();
                // The language number is limited before it is narrowed to 8 bits: 300 becomes 255,
                // while a plain cast would wrap it to 44.
                result = labor->CreateKReportFromData(
                    object, labor->ObjectData.get(), quint8(std::min<quint16>(object->TRC_GetMainDrvNumb(), 255)),
                    report->ReportCols(), source->RemoveDuplicateLines(), source->RemoveEmptyMeasurementLines(),
                    source->RemoveEmptyLines(), source->EmptyCheckCol(), database ? &database->DatabaseINV() : nullptr);
            }
        }
        return result;
    }
    // A frame without a loaded object leaves result null.
    if (TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject()) {
        TStringList points;
        qint32 frameType = 0;
        QString frameID;
        GetINVIDListFromGroup(type, points, source->INVArten(), source->INVArtenField(), source->INVArtenExcl(),
                              frameType, frameID);
        CalcObjectStep(result, loaded, points, frameID, frameType, query);
    }
    return result;
}

// Expects a report, as CreateElementPictures returns without one. Annual statistics and grain-size
// reports deliver a drawable grid and are returned directly; the others deliver a TKClass_KReport,
// which is converted at the end.
TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::ComputeGrid()
{
    TKClass_Report* report = Report();
    const bool inMFrame = INFO_IsPartOfMFrame();
    const qint32 objects = inMFrame ? MFrameObjectCount() : 1;
    std::optional<TKActionScope> action;
    // One step more than there are objects. The scope is held in an optional so that a frame
    // without objects starts no action, and it ends by itself at any of the returns below.
    if (objects > 0)
        action.emplace(kMsgRecalculation, objects + 1, kdaOpt_AllowCancel);
    TKOwned<TKClass_KReport> grid;
    if (inMFrame) {
        // Annual statistics over the points of all objects; merged statistics over all objects;
        // a basic query over other than exactly one object in one step; every other report is
        // computed object by object (a grain-size report, which only the single-object path
        // computes, gives no table here).
        const bool oneStepQuery = report->IsReportQuery() && report->IsReportBasic() && objects != 1 &&
                                  !report->ReportDataSource()->UseSequenceObjectIDs();
        // The annual statistic is tested first because it does not produce a TKClass_KReport; it
        // must not reach the conversion and the footers below.
        if (report->IsReportYearStatistic()) {
            TKOwned<TKClass_GraphicDrawReport> drawn = CalcMFrameYearStatistic();
            if (drawn)
                drawn->ParentKolvex = this;
            return drawn;
        }
        // Merged statistics take precedence over the query in one step, and the visit object by
        // object is what remains.
        if (report->UseMergedMFrameStatistic())
            grid = report->ReportStat()->IsReportBaseAndQueryStatistic() ? CalculateMFrameStammdatenStatistic()
                                                                         : CalculateCompleteMFrameStatistic();
        else if (oneStepQuery)
            grid = CalcMultiObjectReportOneStep();
        else
            grid = CalcObjectReport();
    } else if (report->IsReportGrain()) {
        TKOwned<TKClass_GraphicDrawReport> drawn = CalcSingleFrameGrainReport();
        if (drawn)
            drawn->ParentKolvex = this;
        return drawn;
    } else if (report->IsReportYearStatistic()) {
        TKOwned<TKClass_GraphicDrawReport> drawn = CalcSFrameYearStatistic();
        if (drawn)
            drawn->ParentKolvex = this;
        return drawn;
    } else {
        grid = CalcObjectReport();
    }
    // No grid means no drawing, so the conversion below can rely on a grid.
    if (!grid)
        return {};
    TKOwned<TKClass_GraphicDrawReport> drawn = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    drawn->ParentKolvex = this;
    drawn->GenerateFromKReport(grid.get(), report->ReportCols(), report->ReportHeader());
    // Other kinds get no footers. The last argument tells the two apart: false for the top footer,
    // true for the bottom one.
    if (report->IsReportBasic() || report->IsReportStatistic()) {
        drawn->AddFooter(report->ReportTopFooter(), report->ReportCols(), false);
        drawn->AddFooter(report->ReportBottomFooter(), report->ReportCols(), true);
    }
    return drawn;
}

// Entry of the computation. The old grid is dropped first, so that the early returns below leave
// the element without a grid instead of with an outdated one.
void TKClass_DrawReport::CreateElementPictures()
{
    FGraphicDrawReport.reset();
    TKClass_Report* report = Report();
    if (!report)
        return;
    if (TKClass_ReportCols* columns = report->ReportCols())
        columns->ResetTitleTranslation();
    // Plug-in reports come from their service.
    if (report->IsReportPlugin()) {
        // A plug-in report ends here, before the group's data and the loop selection are looked
        // at.
        FGraphicDrawReport = CalcPluginReport();
        if (FGraphicDrawReport)
            FGraphicDrawReport->ParseRowCountMacro();
        return;
    }
    if (!GetMessDataFromGroup())
        return;
    TKClass_PreSelection* selection = report->ReportDataSource()->PreSelection();
    TStringList loop;
    TKClass_Selector* loopSelector = selection ? selection->GetLOOPSelection(loop) : nullptr;
    // Without a loop selector or without loop values the grid is computed once, with the
    // pre-selection as it is.
    if (!loopSelector || loop.Count() == 0) {
        FGraphicDrawReport = ComputeGrid();
    } else {
        // Once per loop value; the pre-selection and the quick-view selector of the loop's name
        // are restored on every path.
        const TKPreSelectionLoopGuard keep(selection);
        // Looked up and remembered before the loop changes anything, so that the guard below puts
        // back the value from before the first pass. There may be no selector of that name, hence
        // the null tests.
        TKClass_Selector* quickView = QView_FindSelectorInstance(loopSelector->SelectorName());
        const QString remembered = quickView ? quickView->SelectorDefaultParam() : QString();
        const auto restore = qScopeGuard([&] {
            if (quickView)
                quickView->SetSelectorDefaultParam(remembered);
        });
        for (qsizetype i = 0; i < loop.Count(); ++i) {
            const QString entry = loop.Strings(i);
            selection->SetLOOPSelection(entry);
            if (quickView) {
                // The quick-view selector gets the part after the first tab, with blanks at its
                // end removed; an entry without a tab sets an empty parameter.
                const qsizetype tab = entry.indexOf(u'\t');
                quickView->SetSelectorDefaultParam(tab < 0 ? QString() : TrimRightText(entry.mid(tab + 1)));
            }
            TKOwned<TKClass_GraphicDrawReport> grid = ComputeGrid();
            // The first grid that is not null becomes the element's grid. Values without a grid
            // are passed over, so it need not come from the first loop value.
            if (!FGraphicDrawReport)
                SetGraphicDrawReport(std::move(grid));
            else if (grid)
                FGraphicDrawReport->AddLines(grid->Lines());
        }
    }
    // The macro is parsed after the loop, when the lines of all values are together; parsed
    // earlier, it would see just a part of the rows.
    if (FGraphicDrawReport)
        FGraphicDrawReport->ParseRowCountMacro();
}
