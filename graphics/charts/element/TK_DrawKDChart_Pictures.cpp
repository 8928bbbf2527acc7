// Loading and normalising the data of a chart element: the data types of the kind, the objects
// of the group (a single-object frame, every object of a multi-object frame, or the database
// view), the points of every series built by the measurement layer, and the final calculation of
// the kind (axis ranges, categories, normalisation, statistics and trends).
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DiagParams.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/document/TK_GraphicAttributes.h"   // TKClass_LoadedKolvexObject
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Pictures_impl {
namespace {

constexpr quint16 kMsgRecalculation = 1494;
// The data-source kind of grain-size series: the samples.
constexpr quint16 kGrainDataSourceType = 9;
// The one data type a grain-size chart asks for: CollectDataTypes adds it without consulting the
// settings of the chart.
const QString kGrainDataType = u"K78"_s;

// The request structures take a QStringList while the loading run works with TStringList. The
// order is kept, so an entry has the same position in both.
QStringList toList(const TStringList& List)
{
    QStringList result;
    for (qsizetype i = 0; i < List.Count(); ++i)
        result << List.Strings(i);
    return result;
}

// One entry per macro, with an empty string for a missing item, so that positions stay equal to
// the macro indexes. Macros A, null, C give "A", "", "C", and takeLegendTexts can then put text 2
// back into C. Dropping the null entry would shift every later text by one. A null list gives an
// empty result.
QStringList legendTemplates(const TKClass_LegendMacros* Macros)
{
    QStringList result;
    for (qsizetype i = 0; Macros && i < Macros->Count(); ++i)
        result << (Macros->Item(i) ? Macros->Item(i)->Macro() : QString());
    return result;
}

// The counterpart of legendTemplates: texts go back by position. The loop ends at the shorter of
// the two lists, so a calculation that delivered no texts leaves the LegendText values as they
// were.
void takeLegendTexts(TKClass_LegendMacros* Macros, const QStringList& Texts)
{
    for (qsizetype i = 0; Macros && i < Macros->Count() && i < Texts.size(); ++i)
        if (TKClass_LegendMacro* macro = Macros->Item(i))
            macro->LegendText = Texts[i];
}

// The single charts' parameter list as the measurement layer uses it.
class TSingleChartValues final : public IKolvexSingleChartValues {
public:
    explicit TSingleChartValues(TKClass_SingleChartParams& Params)
        : FParams(Params)
    {
    }
    bool PrepareStatisticTable(const TKClass_Table& Input, TKClass_Table& Output) override
    {
        return FParams.PrepareStatisticTable(Input, Output);
    }
    void SetValuesFromRecord(const TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs) override
    {
        FParams.SetValuesFromRecord(Record, FieldDefs);
    }
    void AttachResultsToRecord(TKClass_Record& Record) const override { FParams.AttachResultsToRecord(Record); }

private:
    // A reference, not a copy: the results written through the adapter have to arrive in the
    // chart's own parameters. The parameters must outlive the adapter, which BuildSeriePoints
    // ensures by using it as a local for a single call.
    TKClass_SingleChartParams& FParams;
};

// The action window of a multi-object loading; closed on every path.
class TRecalculationWindow {
public:
    // The cancel option is what makes the ActionCancelled poll in LoadPerObject meaningful. Steps
    // is the number of objects in the frame, matching the one progress step that LoadPerObject
    // makes per object.
    explicit TRecalculationWindow(qint32 Steps)
    {
        KolvexInteraction().StartCaptureMain(kMsgRecalculation, Steps, kdaOpt_AllowCancel);
    }
    ~TRecalculationWindow() { KolvexInteraction().StopCaptureMain(); }
    // A copy would run the destructor a second time and stop a capture that was started once.
    TRecalculationWindow(const TRecalculationWindow&) = delete;
    TRecalculationWindow& operator=(const TRecalculationWindow&) = delete;
};

} // namespace
} // namespace TK_DrawKDChart_Pictures_impl

// What one loading run works with.
struct TKClass_DrawKDChart::TLoadRun {
    TPJO_Database* Database = nullptr;
    // Owned by the run and created after the data types are known, so a chart that is not fully
    // defined costs no loader.
    std::unique_ptr<IKolvexMeasurementDataLoader> Loader;
    // The object whose data are loaded now; not owned.
    TKClass_LoadedKolvexObject* Loaded = nullptr;
    // Filled once by CollectDataTypes and then shared by the series of the run. Time line series
    // are the exception: LoadTimeLineSerie asks each source for its own types.
    TStringList DataTypes;
    // A working list for one source at a time. Whoever fetches new ids clears it first, so that
    // the ids of the previous source cannot mix with the next one's.
    TStringList INVIDs;
    // This pair describes the frame object behind the current ids. It is handed to the calls that
    // fetch the ids, and from there on to the source query and the requests, so it has to belong
    // to the same source as INVIDs.
    qint32 FrameObjectType = 0;
    QString FrameObjectID;
};

// ---- Clearing ----

void TKClass_DrawKDChart::ClearElementPictures()
{
    if (TKClass_KDChartSeries* series = ChartSeries())
        series->ClearPictures();
    if (TKClass_KDTimeLineSeries* series = TimeLineSeries())
        series->ClearPictures();
    if (TKClass_KDChart* chart = KDChart()) {
        // The casts bring the three pointers to one common type, which the braced list needs for
        // its element type. A kind that is null or has no parameters is passed over.
        for (const TKClass_KDChartHydroChem* kind :
             {static_cast<const TKClass_KDChartHydroChem*>(chart->PiperChart()),
              static_cast<const TKClass_KDChartHydroChem*>(chart->DurovChart()),
              static_cast<const TKClass_KDChartHydroChem*>(chart->GeneseChart())})
            if (kind && kind->Params())
                kind->Params()->ClearProtokoll();
        // The Schoeller protocol is written anew by every loading.
        if (TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart())
            schoeller->Protokoll.clear();
        // The records go but the table stays, because BuildSeriePoints hands this same result
        // table to the measurement layer to be filled again.
        if (TKClass_KDSingleCharts* single = chart->SingleCharts())
            if (TKClass_Table* results = single->ResultTable())
                results->GetTableData()->ClearRecords();
    }
    // The legend is calculated here on the emptied series and again at the end of
    // IntCreatePictures. When loading gives up early, for want of a database or of defined axes,
    // the legend has therefore still followed the clearing.
    FinalLegendCalculation();
    const TKClass_KDChart* chart = KDChart();
    // LoadTimeLineSerie hands these same two range objects to each data series in turn. They are
    // reset before the run and not between series, where a reset would discard what an earlier
    // series had contributed.
    if (const TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr)
        for (const TKClass_KDTimeLineYAxis* axis : {timeLine->LeftYAxis(), timeLine->RightYAxis()})
            if (axis && axis->AxisParams() && axis->AxisParams()->ExtValueAxisRange())
                axis->AxisParams()->ExtValueAxisRange()->ResetRangeValues();
}

void TKClass_DrawKDChart::CreateElementPictures()
{
    // Clearing comes first and does not depend on the loading succeeding: if IntCreatePictures
    // returns early, the element shows no points left over from the previous load.
    ClearElementPictures();
    IntCreatePictures();
}

// ---- Loading ----

bool TKClass_DrawKDChart::CollectDataTypes(TLoadRun& Run)
{
    using namespace TK_DrawKDChart_Pictures_impl;
    // False ends the run before a loader is created or an object is read. True with an empty list
    // is a valid result, for example for a time line without series, and loading goes on.
    const TKClass_KDChart* chart = KDChart();
    if (!chart)
        return false;
    TStringList& types = Run.DataTypes;
    switch (chart->GetChartType()) {
    case kdtTri: {
        const TKClass_KDChartTriangle* triangle = chart->Triangle();
        // BuildSeriePoints reads the formulas of the right, upper and left edge without testing
        // the edges again, so it relies on this check having stopped an incomplete triangle.
        if (!triangle || !triangle->EdgesDefined())
            return false;
        triangle->GetUsedDatTypes(types);
        return true;
    }
    case kdtXY: {
        const TKClass_KDChartXY* xy = chart->XYChart();
        // The same precondition for the XY chart: BuildSeriePoints goes straight through both axes
        // to their chart parameters and relies on this check.
        if (!xy || !xy->AxisDefined())
            return false;
        // A chart based on the objects themselves needs no measurement types. The list stays empty
        // and the result is still true, so the run continues.
        if (!chart->IsBasedOnKolvexObjectChart())
            xy->GetUsedDatTypes(types);
        return true;
    }
    case kdtTimeLine:
        if (const TKClass_KDTimeLineSeries* series = TimeLineSeries())
            series->GetUsedDatTypes(types);
        return true;
    case kdtGeneseBbg:
    case kdtPiper:
    case kdtDurov: {
        // Genese is the starting choice and is replaced for the other two kinds, so the three case
        // labels share one path.
        const TKClass_KDChartHydroChem* kind = chart->GeneseChart();
        if (chart->GetChartType() == kdtPiper)
            kind = chart->PiperChart();
        else if (chart->GetChartType() == kdtDurov)
            kind = chart->DurovChart();
        if (kind && kind->Params())
            kind->Params()->GetUsedDatTypes(types);
        return true;
    }
    case kdtSingleCharts:
        if (const TKClass_KDSingleCharts* single = chart->SingleCharts(); single && single->SingleChartParams())
            single->SingleChartParams()->GetUsedDatTypes(types);
        return true;
    case kdtGrain:
        types.Add(kGrainDataType);
        return true;
    case kdtSchoeller:
        if (const TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart();
            schoeller && schoeller->SchoellerChartParams())
            schoeller->SchoellerChartParams()->GetUsedDatTypes(types);
        return true;
    case kdtCircle:
        if (const TKClass_KDChartCircle* circle = chart->CircleChart())
            circle->GetUsedDatTypes(types);
        return true;
    default:
        // No chart, and the rose chart, which this element neither loads nor draws.
        return false;
    }
}

void TKClass_DrawKDChart::IntCreatePictures()
{
    TLoadRun run;
    // Without a database the run ends here, and the final calculation is skipped as well.
    run.Database = INFO_GetDatabase();
    if (!run.Database)
        return;
    run.Loaded = GetLoadedFrameObject();
    if (!CollectDataTypes(run))
        return;
    run.Loader = KolvexMeasurementDataLoader(*run.Database);
    const TCTO_DiagrammTyp type = ChartType();
    // Outside a multi-object frame the count is forced to 0. A multi-object frame that holds no
    // objects yet also gives 0, and both cases take the single-object branch below.
    const qint32 objects = INFO_IsPartOfMFrame() ? MFrameObjectCount() : 0;
    if (objects > 0) {
        // The window lives to the end of this block, so it is closed before the final calculation
        // starts, whether the loading finished, was cancelled or threw.
        const TK_DrawKDChart_Pictures_impl::TRecalculationWindow window(objects);
        if (type == kdtTimeLine)
            LoadTimeLine(run);
        else if (type == kdtGrain)
            LoadGrain(run);
        else
            LoadPerObject(run);
    } else {
        // The object of the frame has precedence and the database view stands in when there is
        // none. If that is missing too, nothing is loaded, but the final calculations still run on
        // the emptied series.
        if (!run.Loaded)
            run.Loaded = INFO_GetDataBaseSV();
        if (run.Loaded) {
            if (type == kdtTimeLine) {
                LoadTimeLine(run);
            } else if (type == kdtGrain) {
                LoadGrain(run);
            } else {
                // The object ids of each source from the group, then its series.
                const auto load = [&](TKClass_KDChartSerie* Serie, const TKClass_KDChartDataSource& Source) {
                    run.INVIDs.Clear();
                    GetINVIDListFromGroup(Source.DataSourceType(), run.INVIDs, Source.INVArten(),
                                          Source.INVArtenField(), Source.INVArtenExcl(), run.FrameObjectType,
                                          run.FrameObjectID);
                    LoadSeries(run, Serie, Source);
                };
                // Single charts have one data source and no series, hence the null series. That is
                // allowed because BuildSeriePoints finishes this kind before it looks at the
                // series.
                if (type == kdtSingleCharts) {
                    if (const TKClass_KDChartDataSource* source = KDChart()->SingleCharts()->KDChartDataSource())
                        load(nullptr, *source);
                } else if (TKClass_KDChartSeries* series = ChartSeries()) {
                    for (qsizetype i = 0; i < series->Count(); ++i)
                        if (TKClass_KDChartSerie* serie = series->Item(i); serie && serie->DataSource())
                            load(serie, *serie->DataSource());
                }
            }
        }
    }
    // This also runs after a cancelled loading: the axis ranges then cover the points that were
    // loaded up to that moment, and those points are still scaled.
    FinalCalculation();
    FinalLegendCalculation();
}

void TKClass_DrawKDChart::LoadPerObject(TLoadRun& Run)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    const qint32 count = MFrameObjectCount();
    // The pairs are collected once, before the loop over the objects, so that single charts and
    // charts with series can share the loop. The pointers refer to parts of the chart and are not
    // owned.
    QList<std::pair<TKClass_KDChartSerie*, const TKClass_KDChartDataSource*>> sources;
    if (ChartType() == kdtSingleCharts) {
        if (const TKClass_KDChartDataSource* source = KDChart()->SingleCharts()->KDChartDataSource())
            sources.append({nullptr, source});
    } else if (TKClass_KDChartSeries* series = ChartSeries()) {
        for (qsizetype i = 0; i < series->Count(); ++i)
            if (TKClass_KDChartSerie* serie = series->Item(i); serie && serie->DataSource())
                sources.append({serie, serie->DataSource()});
    }
    // Objects are counted from 1 to match MFrameObjIndex, while GetLoadedMFrameObject takes a
    // position from 0, hence k - 1 below. Cancelling is noticed between two objects, so the
    // current one is completed with all its sources.
    for (qint32 k = 1; k <= count && !interaction.ActionCancelled(); ++k) {
        for (const auto& [serie, source] : sources) {
            // Index 0 stands for every object of the frame. With three objects, a source with
            // index 0 is loaded for k = 1, 2 and 3; a source with index 2 is skipped for 1 and 3
            // and read from position 1.
            if (source->MFrameObjIndex() != 0 && source->MFrameObjIndex() != k)
                continue;
            Run.INVIDs.Clear();
            Run.Loaded = GetLoadedMFrameObject(k - 1, source->DataSourceType(), Run.INVIDs, source->INVArten(),
                                               source->INVArtenField(), source->INVArtenExcl(), Run.FrameObjectType,
                                               Run.FrameObjectID);
            // A missing object costs just this source its data. The other sources are still tried,
            // and the progress step below is made in any case.
            if (!Run.Loaded)
                continue;
            if (const TKClass_KolvexObject* object = Run.Loaded->LoadedObject())
                interaction.SetActionTxt(object->GENDATA_GetLongName());
            LoadSeries(Run, serie, *source);
        }
        // Once per object and not per source, since the window was opened with the number of
        // objects as its steps.
        interaction.IncProgressPosition();
    }
}

void TKClass_DrawKDChart::LoadSeries(TLoadRun& Run, TKClass_KDChartSerie* Serie,
                                     const TKClass_KDChartDataSource& Source)
{
    if (!Run.Loaded || !GetMessDataFromGroup())
        return;
    TKChartSerieRequest request;
    // Stays null for data sequences and for ordinary measurements, and also when the source query
    // throws. Only a query that ran through replaces it.
    const TKClass_Table* result = nullptr;
    const TKClass_KDChart* chart = KDChart();
    TKClass_KolvexObject* object = Run.Loaded->LoadedObject();
    if (chart->IsDataSeqXYChart()) {
        // The object's own data sequences: no measurements, no query.
        TStringList names;
        chart->XYChart()->GetDataSequenceNames(names);
        if (object)
            object->DATASEQ_CheckLoadGraphicData(INFO_IsPartOfSFrame(),
                                                 TK_DrawKDChart_Pictures_impl::toList(names));
    } else if (Source.DataSourceType() != TKClass_KDChartDataSource::QueryDataSource) {
        // The measurements are put into the group's shared list, which BuildSeriePoints fetches
        // again through GetMessDataFromGroup. The loading must therefore come directly before the
        // building of the same series.
        if (!LoadMessDataToGroup(Run.INVIDs, Run.DataTypes))
            return;
    } else {
        TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(Source.QueryName());
        TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
        if (!query || !group)
            return;
        try {
            result = group->GetGroupSourceQueryResult(*query, *Run.Database, Run.FrameObjectType, Run.FrameObjectID);
        } catch (const std::exception& error) {
            // The graphics window shows it; the other series still load.
            AddGraphException(error);
        }
    }
    request.QueryResult = result;
    BuildSeriePoints(Run, Serie, Source, request);
}

void TKClass_DrawKDChart::BuildSeriePoints(TLoadRun& Run, TKClass_KDChartSerie* Serie,
                                           const TKClass_KDChartDataSource& Source, TKChartSerieRequest& Request)
{
    using namespace TK_DrawKDChart_Pictures_impl;
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    TKClass_KDChart* chart = KDChart();
    if (!data || !chart)
        return;
    const TCTO_DiagrammTyp type = chart->GetChartType();
    // From here to the frame object type the part common to all kinds is filled once. Each kind
    // below copies it into its own request structure and adds its formulas, so a new common field
    // belongs here and not in the branches.
    Request.Description = INFO_GetINV();
    Request.Object = Run.Loaded ? Run.Loaded->LoadedObject() : nullptr;
    Request.TableSelection = Source.TableSelection() ? Source.TableSelection()->GetExpression() : QString();
    Request.PreSelection = Source.PreSelection();
    Request.DataTypes = toList(Run.DataTypes);
    Request.INVIDs = toList(Run.INVIDs);
    Request.DataSourceType = Source.DataSourceType();
    Request.FrameObjectID = Run.FrameObjectID;
    Request.FrameObjectType = Run.FrameObjectType;
    IKolvexMeasurementDataLoader& loader = *Run.Loader;
    if (type == kdtSingleCharts) {
        TKClass_KDSingleCharts* single = chart->SingleCharts();
        if (!single->SingleChartParams() || !single->ResultTable())
            return;
        TSingleChartValues values(*single->SingleChartParams());
        TKSingleChartsRequest request;
        // The cast assigns the common base part alone; the fields of the derived request keep
        // their defaults until they are set. Here and in the branches below the copy has to come
        // first, because it would overwrite any common field set earlier. Note the names: Request
        // is the common part, request the one of the kind.
        static_cast<TKChartSerieRequest&>(request) = Request;
        request.Params = &values;
        data->CalculateSingleChartsValues(loader, request, *single->ResultTable());
        return;
    }
    // From here on the points go into the table of the series, so a series without one has nothing
    // to fill. Single charts had to leave before this test because they arrive without a series.
    if (!Serie || !Serie->Pictures())
        return;
    const TKClass_KDChartPointLabel* label = Serie->PointLabel();
    // The label macro is passed on only if the labels are drawn; otherwise the empty string tells
    // the measurement layer that there is no text.
    Request.TextMacro = label && label->DrawLabel() ? label->TextMacro() : QString();
    QStringList legendTexts;
    Request.LegendMacros = legendTemplates(Serie->LegendMacros());
    // A pointer to a local list. Copying the common part copies the pointer too, so every kind
    // writes into this one list, and it must be read before the method returns, as the last line
    // does.
    Request.LegendTexts = &legendTexts;
    const TKClass_KDChartLineConnection* connection = Serie->KDChartLineConnection();
    // Used by the XY and the circle chart, the kinds below that pass a sort field on. Without a
    // line connection it is empty.
    const QString sortField = connection ? connection->SortField() : QString();
    TKClass_Table& pictures = *Serie->Pictures();
    switch (type) {
    case kdtTri: {
        const TKClass_KDChartTriangle* triangle = chart->Triangle();
        TKTriangleSerieRequest request;
        static_cast<TKChartSerieRequest&>(request) = Request;
        request.RightFormula = triangle->RightEdge()->Formula();
        request.UpperFormula = triangle->UpperEdge()->Formula();
        request.LeftFormula = triangle->LeftEdge()->Formula();
        data->MakeTriangleSerie(loader, request, pictures);
        break;
    }
    case kdtXY: {
        const TKClass_KDChartXY* xy = chart->XYChart();
        const TKClass_KDChartParameter* x = xy->XAxis()->ChartParameter();
        const TKClass_KDChartParameter* y = xy->YAxis()->ChartParameter();
        const TKClass_KDChartXYSeriesParameters* own = Serie->XYSeriesParameters();
        TKXYSerieRequest request;
        static_cast<TKChartSerieRequest&>(request) = Request;
        request.SortField = sortField;
        // A formula of the series itself takes precedence over the one of the axis, decided
        // separately for x and y. A series with its own y formula and an empty x formula is drawn
        // with its own y against the x of the axis.
        request.YFormula = own && !own->YFormula().isEmpty() ? own->YFormula() : y->Formula();
        request.XFormula = own && !own->XFormula().isEmpty() ? own->XFormula() : x->Formula();
        request.RecordsBuildXCategories = chart->IsXYCategoriesChart();
        request.CategoriesLabel = x->CategoriesLabel();
        // Passed on for the distance variant only, so a distance formula still stored in the
        // parameter has no effect on an ordinary categories chart.
        request.DistanceFormula = chart->IsXYCategoriesDistanceChart() ? x->DistanceFormula() : QString();
        request.DynamicMeasurementData = chart->IsDynamicMeasurementDataXYChart();
        request.DataSequenceData = chart->IsDataSeqXYChart();
        TStringList names;
        xy->GetDataSequenceNames(names);
        request.DataSequenceNames = toList(names);
        data->MakeXYSerie(loader, request, pictures);
        break;
    }
    case kdtGeneseBbg:
    case kdtPiper:
    case kdtDurov: {
        TKHydroChemSerieRequest request;
        static_cast<TKChartSerieRequest&>(request) = Request;
        if (type == kdtPiper) {
            request.DiagParams = chart->PiperChart()->Params();
            data->MakePiperSerie(loader, request, pictures);
        } else if (type == kdtDurov) {
            request.DiagParams = chart->DurovChart()->Params();
            data->MakeDurovSerie(loader, request, pictures);
        } else {
            request.DiagParams = chart->GeneseChart()->Params();
            data->MakeGeneseSerie(loader, request, pictures);
        }
        break;
    }
    case kdtSchoeller: {
        TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart();
        TKSchoellerSerieRequest request;
        static_cast<TKChartSerieRequest&>(request) = Request;
        const TKClass_SchoellerChartParams* params = schoeller->SchoellerChartParams();
        for (qsizetype i = 0; params && i < params->Count(); ++i)
            if (const TKClass_SchoellerChartParam* param = params->Param(i))
                request.Formulas << param->Formula();
        request.StartOnAxis = schoeller->StartOnAxis();
        // Points to the text of the chart and not to a local, so all series of a run share it.
        // That is why ClearElementPictures empties it once before the run; emptying it here would
        // lose the entries of the earlier series.
        request.Protokoll = &schoeller->Protokoll;
        // The Schoeller points are labelled by their categories, not by a macro.
        request.TextMacro.clear();
        data->MakeSchoellerSerie(loader, request, pictures);
        break;
    }
    case kdtCircle: {
        const TKClass_KDChartCircle* circle = chart->CircleChart();
        TKCircleSerieRequest request;
        static_cast<TKChartSerieRequest&>(request) = Request;
        request.SortField = sortField;
        const TKClass_KDChartAxisCircle* axis = circle->KDChartAxisCircle();
        // A missing axis, parameter or angle leads to an empty formula and not to an early return,
        // so the request is made in either case.
        request.RadiusFormula = axis && axis->ChartParameter() ? axis->ChartParameter()->Formula() : QString();
        request.AngleFormula = circle->AngleParam() ? circle->AngleParam()->Formula() : QString();
        data->MakeCircleSerie(loader, request, pictures);
        break;
    }
    default:
        // Grain charts and time lines do not come through here, as IntCreatePictures sends them to
        // their own loading methods. Leaving at once also skips the legend texts, which no
        // calculation has filled.
        return;
    }
    // Has to follow the calculation, which fills the texts through the pointer in the request.
    // Each Make call above ends in a break to get here.
    takeLegendTexts(Serie->LegendMacros(), legendTexts);
}

void TKClass_DrawKDChart::LoadGrain(TLoadRun& Run)
{
    using namespace TK_DrawKDChart_Pictures_impl;
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    TKClass_KDChartSeries* series = ChartSeries();
    // The chart is used without a test because CollectDataTypes has already ended the run for an
    // element without one.
    const TKClass_KDChartGrain* grain = KDChart()->GrainChart();
    if (!data || !series || !grain)
        return;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDChartSerie* serie = series->Item(i);
        const TKClass_KDChartDataSource* source = serie ? serie->DataSource() : nullptr;
        if (!source || !serie->Pictures())
            continue;
        Run.INVIDs.Clear();
        if (INFO_IsPartOfMFrame()) {
            // Sample numbers count from 1 and positions from 0: sample 3 is read from position 2.
            // The number is made signed before the subtraction, so that 0 becomes -1 and is raised
            // to 0, the first sample, instead of wrapping to a huge position.
            Run.Loaded = GetLoadedMFrameObject(std::max<qint32>(0, qint32(source->SampleNumber()) - 1),
                                               kGrainDataSourceType, Run.INVIDs, source->INVArten(),
                                               source->INVArtenField(), source->INVArtenExcl(), Run.FrameObjectType,
                                               Run.FrameObjectID);
        } else if (Run.Loaded) {
            // In a single frame or the database view the loaded object stays the same for all
            // series; just the ids are fetched anew for each source.
            GetINVIDListFromGroup(kGrainDataSourceType, Run.INVIDs, source->INVArten(), source->INVArtenField(),
                                  source->INVArtenExcl(), Run.FrameObjectType, Run.FrameObjectID);
        }
        LoadMessDataToGroup(Run.INVIDs, Run.DataTypes);
        // Grain series fill a request of their own without going through BuildSeriePoints: there
        // is no table selection, preselection or label macro, and the source type is the fixed one
        // for samples.
        TKGrainSerieRequest request;
        request.Description = INFO_GetINV();
        request.Object = Run.Loaded ? Run.Loaded->LoadedObject() : nullptr;
        request.DataTypes = toList(Run.DataTypes);
        request.INVIDs = toList(Run.INVIDs);
        request.DataSourceType = kGrainDataSourceType;
        request.DrawSum = grain->DrawSum();
        QStringList legendTexts;
        request.LegendMacros = legendTemplates(serie->LegendMacros());
        request.LegendTexts = &legendTexts;
        data->MakeGrainSerie(*Run.Loader, request, *serie->Pictures());
        takeLegendTexts(serie->LegendMacros(), legendTexts);
    }
}

void TKClass_DrawKDChart::LoadTimeLine(TLoadRun& Run)
{
    TKClass_KDTimeLineSeries* series = TimeLineSeries();
    if (!series)
        return;
    // The regressions first narrow the time ranges of the series they depend on.
    for (qsizetype i = 0; i < series->Count(); ++i)
        if (TKClass_KDTimeLineSerie* serie = series->Item(i);
            serie && serie->SerieType() == kdtlsRegression && serie->Regression())
            serie->Regression()->SetDependentSeriesTimeRanges();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = series->Item(i);
        const TKClass_KDTimeLineDataSource* source = serie ? serie->DataSource() : nullptr;
        // This pass fills data series only. Aggregations and regressions are calculated from them
        // in the last loop, and fixed lines need no points at all.
        if (!source || serie->SerieType() != kdtlsData)
            continue;
        Run.INVIDs.Clear();
        if (INFO_IsPartOfMFrame()) {
            // The index counts from 1 and the position from 0; 0 and 1 both lead to the first
            // object, and 3 leads to position 2. Unlike in LoadPerObject, index 0 does not mean
            // all objects here: a time line series belongs to one.
            Run.Loaded = GetLoadedMFrameObject(std::max<qint32>(0, qint32(source->MFrameObjIndex()) - 1),
                                               source->DataSourceType(), Run.INVIDs, QString(), QString(), false,
                                               Run.FrameObjectType, Run.FrameObjectID);
            if (!Run.Loaded)
                continue;
        } else {
            GetINVIDListFromGroup(source->DataSourceType(), Run.INVIDs, QString(), QString(), false,
                                  Run.FrameObjectType, Run.FrameObjectID);
        }
        LoadTimeLineSerie(Run, *serie);
    }
    // Aggregations and regressions in series order, once every data series is loaded.
    for (qsizetype i = 0; i < series->Count(); ++i) {
        // The list position decides the order of calculation. An aggregation or regression that
        // builds on another calculated series finds it finished only if that series stands before
        // it.
        TKClass_KDTimeLineSerie* serie = series->Item(i);
        if (!serie)
            continue;
        if (serie->SerieType() == kdtlsAggregation)
            series->CalcAggregation(serie);
        else if (serie->SerieType() == kdtlsRegression && serie->Regression())
            serie->Regression()->CalcRegression();
    }
}

void TKClass_DrawKDChart::LoadTimeLineSerie(TLoadRun& Run, TKClass_KDTimeLineSerie& Serie)
{
    using namespace TK_DrawKDChart_Pictures_impl;
    const TKClass_KDTimeLineDataSource* source = Serie.DataSource();
    TKClass_MesdataInvidList* data = GetMessDataFromGroup();
    if (!source || !data || !Run.Loaded)
        return;
    // The types of this source alone, not the list collected for the whole chart in Run.
    TStringList types;
    source->GetUsedDatTypes(types);
    TKDataTimeLineRequest request;
    if (source->DataSourceType() != 0) {
        // The source picks one object out of the fetched ids, counted from 1. With three ids,
        // index 3 reads position 2, while 0 or 4 leaves the series without points.
        const qsizetype position = qsizetype(source->INVObjIndex()) - 1;
        if (position < 0 || position >= Run.INVIDs.Count())
            return;
        TStringList one;
        one.Add(Run.INVIDs.Strings(position));
        // From here on data is what was loaded for this one id. LoadPictures below has to work
        // with it and not with the list fetched at the top, hence the reassignment.
        data = LoadMessDataToGroup(one, types);
        if (!data)
            return;
        request.ObjectID = one.Strings(0);
    } else {
        TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(source->QueryName());
        TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
        if (!query || !group)
            return;
        try {
            request.QueryResult =
                group->GetGroupSourceQueryResult(*query, *Run.Database, Run.FrameObjectType, Run.FrameObjectID);
        } catch (const std::exception& error) {
            AddGraphException(error);
        }
        request.ObjectID = Run.FrameObjectID;
    }
    const TKClass_KDTimeLineChart* chart = KDChart()->TimeLineChart();
    // Gives null if the axis or its parameters are missing, so both range pointers may be null
    // when they are handed to the series.
    const auto range = [](const TKClass_KDTimeLineYAxis* Axis) {
        return Axis && Axis->AxisParams() ? Axis->AxisParams()->ExtValueAxisRange() : nullptr;
    };
    TKClass_ExtValueAxisRange* left = chart ? range(chart->LeftYAxis()) : nullptr;
    TKClass_ExtValueAxisRange* right = chart ? range(chart->RightYAxis()) : nullptr;
    // The steps from here on depend on their order: the special macros are prepared before the
    // points are loaded, and the axis ranges are taken from them afterwards. Both calls must get
    // the same pair of ranges. The frequency check and the statistic come after the loading
    // because they work on the loaded points.
    Serie.PrepareSpecialMacros(left, right);
    request.Description = INFO_GetINV();
    request.Object = Run.Loaded->LoadedObject();
    request.DataTypes = toList(types);
    request.FrameObjectType = Run.FrameObjectType;
    Serie.LoadPictures(*data, *Run.Loader, request);
    Serie.ExtValueAxisRangeFromMacros(left, right);
    Serie.CheckMesFrequency();
    Serie.CheckCalcStatistic();
    // Last, after the points and the statistic of the series are in place; the macros of the lines
    // are evaluated for the loaded object.
    if (TKClass_KDTimeLineSpecials* lines = Serie.CalculatedLines())
        lines->CalculateMacros(Run.Loaded->LoadedObject());
}

// ---- Final calculation ----

void TKClass_DrawKDChart::FinalCalculation()
{
    TKClass_KDChart* chart = KDChart();
    if (!chart)
        return;
    // Passes a missing axis on as null parameters, which FinalChartCalculation answers by doing
    // nothing.
    const auto params = [](const TKClass_KDChartAxis* Axis) { return Axis ? Axis->AxisParams() : nullptr; };
    switch (chart->GetChartType()) {
    case kdtXY:
        if (TKClass_KDChartSeries* series = ChartSeries()) {
            // The summary statistic comes before the legend texts of the special lines, which are
            // composed once the figures exist.
            series->CalculateSummaryStatistic();
            series->CalculateChartSpecialsLegendText();
        }
        FinalChartCalculation(params(chart->XYChart()->XAxis()), params(chart->XYChart()->YAxis()));
        break;
    case kdtTimeLine:
        if (TKClass_KDTimeLineSeries* series = TimeLineSeries()) {
            series->CalculateSummaryStatistic();
            series->CalculateTimeLineSpecialsLegendText();
        }
        FinalTimeLineCalculation();
        break;
    case kdtGrain:
        FinalChartCalculation(params(chart->GrainChart()->XAxis()), params(chart->GrainChart()->YAxis()));
        break;
    case kdtSchoeller:
        FinalChartCalculation(chart->SchoellerChart()->ValueAxisParamsX(), chart->SchoellerChart()->ValueAxisParamsY());
        break;
    case kdtCircle:
        if (const TKClass_KDChartCircle* circle = chart->CircleChart())
            FinalCircleCalculation(circle->KDChartAxisCircle() ? circle->KDChartAxisCircle()->AxisParams() : nullptr,
                                   circle->AngleParam());
        break;
    // The triangle, the hydro-chemical kinds and the single charts get no final step here; their
    // points stay as the measurement layer delivered them.
    default:
        break;
    }
}

void TKClass_DrawKDChart::FinalChartCalculation(TKClass_ValueAxisParams* XAxisParams,
                                                TKClass_ValueAxisParams* YAxisParams)
{
    TKClass_KDChartSeries* series = ChartSeries();
    const TKClass_KDChart* chart = KDChart();
    if (!series || !chart || !XAxisParams || !YAxisParams)
        return;
    const TCTO_DiagrammTyp type = chart->GetChartType();
    const bool schoeller = type == kdtSchoeller;
    const bool xy = type == kdtXY;
    const bool categories = chart->IsXYCategoriesChart();
    const bool distance = chart->IsXYCategoriesDistanceChart();
    const TKClass_SchoellerChartParams* schoellerParams =
        schoeller && chart->SchoellerChart() ? chart->SchoellerChart()->SchoellerChartParams() : nullptr;
    const qint32 parameters = schoellerParams ? qint32(schoellerParams->Count()) : 0;
    // Two passes follow. The first collects the range over all series, the second scales the
    // points to it. They cannot be merged: with one series from 1 to 5 and another from 3 to 9,
    // the first would be scaled before the 9 is known, and the two would not fit the same axis.
    XAxisParams->ResetGesamtMinMax();
    YAxisParams->ResetGesamtMinMax();
    // The series with the most points labels the categories (the first one on a tie).
    TKClass_KDChartSerie* labelling = nullptr;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDChartSerie* serie = series->Item(i);
        if (!serie || !serie->HasPictures())
            continue;
        if (schoeller) {
            serie->CalculateDataMinMaxSchoeller(KDChartPoints::FieldX, parameters);
            // DataMinValue and DataMaxValue are reused for both directions. The x result must
            // reach its axis before the y calculation overwrites it.
            XAxisParams->SetGesamtMinMax(serie->DataMinValue, serie->DataMaxValue);
            serie->CalculateDataMinMaxSchoeller(KDChartPoints::FieldY, parameters);
            YAxisParams->SetGesamtMinMax(serie->DataMinValue, serie->DataMaxValue);
            continue;
        }
        if (categories) {
            // Stands before the x range is taken, so that the range covers the category positions.
            // The distance chart is left out because its x values come from the distance formula.
            if (!distance)
                serie->CalculateXRecordCategories();
            if (!labelling || serie->Pictures()->GetRecordCount() > labelling->Pictures()->GetRecordCount())
                labelling = serie;
        }
        serie->CalculateDataMinMax(KDChartPoints::FieldX);
        XAxisParams->SetGesamtMinMax(serie->DataMinValue, serie->DataMaxValue);
        serie->CalculateDataMinMax(KDChartPoints::FieldY);
        YAxisParams->SetGesamtMinMax(serie->DataMinValue, serie->DataMaxValue);
    }
    XAxisParams->CheckGesamtMinMax();
    YAxisParams->CheckGesamtMinMax();
    // After the range check, and with the record count of the labelling series. If no series has
    // points the count is 0.
    if (categories)
        XAxisParams->PrepareAxisCategories(labelling ? qint32(labelling->Pictures()->GetRecordCount()) : 0, distance);
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDChartSerie* serie = series->Item(i);
        if (!serie || !serie->Pictures())
            continue;
        TKClass_Table* pictures = serie->Pictures();
        if (schoeller) {
            for (qint32 a = 0; a < parameters; ++a) {
                // A Schoeller record holds a pair of columns per parameter, x in the even one and
                // y in the odd one. With three parameters the columns 0 to 5 are scaled, parameter
                // 1 being columns 2 and 3.
                XAxisParams->NormiereWerte(pictures, 2 * a);
                YAxisParams->NormiereWerte(pictures, 2 * a + 1);
            }
            continue;
        }
        XAxisParams->NormiereWerte(pictures, KDChartPoints::FieldX);
        // The place between the two scalings matters: x is already scaled to the axis, y still
        // holds its original values. The statistic is thus formed in the units of the data and is
        // brought to the axis by NormiereStatistic below.
        if (xy)
            serie->CalculateShowRangeStatistic(true);
        YAxisParams->NormiereWerte(pictures, KDChartPoints::FieldY);
        if (xy) {
            // In scaled coordinates 0 and 1 are the two ends of the x axis, so the statistic of
            // the full series extends over the whole width.
            serie->FullStatisticResults.NSerieMinX = 0;
            serie->FullStatisticResults.NSerieMaxX = 1;
            serie->NormiereStatistic(YAxisParams);
            // The trends come last because they are calculated from the table after both columns
            // have been scaled.
            if (TKClass_KDTimeLineSpecials* lines = serie->CalculatedLines())
                lines->CalculateTrends(pictures, true);
        }
    }
    if (categories) {
        // Without a series to take them from, the labels are cleared, so that those of an earlier
        // load do not remain on the axis.
        if (labelling)
            labelling->CalculateCategorieLabels(XAxisParams);
        else
            XAxisParams->ClearCategoriesLabels();
    }
}

void TKClass_DrawKDChart::FinalCircleCalculation(TKClass_ValueAxisParams* XAxisParams,
                                                 const TKClass_AngleParam* AngleParam)
{
    TKClass_KDChartSeries* series = ChartSeries();
    if (!series || !XAxisParams)
        return;
    XAxisParams->ResetGesamtMinMax();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDChartSerie* serie = series->Item(i);
        if (!serie || !serie->HasPictures())
            continue;
        // FieldX holds the radius here. It is the one direction with a range collected from the
        // data; the angle is described by AngleParam.
        serie->CalculateDataMinMax(KDChartPoints::FieldX);
        XAxisParams->SetGesamtMinMax(serie->DataMinValue, serie->DataMaxValue);
    }
    XAxisParams->CheckGesamtMinMax();
    for (qsizetype i = 0; i < series->Count(); ++i)
        if (TKClass_KDChartSerie* serie = series->Item(i); serie && serie->Pictures())
            XAxisParams->NormiereKreisWerte(serie->Pictures(), KDChartPoints::FieldX, KDChartPoints::FieldY,
                                            AngleParam);
}

void TKClass_DrawKDChart::FinalTimeLineCalculation()
{
    TKClass_KDTimeLineSeries* series = TimeLineSeries();
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    const TKClass_KDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TKClass_KDTimeAxisRange* range = timeAxis ? timeAxis->AxisRange() : nullptr;
    if (!series || !range)
        return;
    const double minStamp = series->MinTimeStamp;
    const double maxStamp = series->MaxTimeStamp;
    double start = 0;
    double end = 0;
    // Without a usable time range the whole step is left out, and the values stay unscaled.
    if (!range->FinalStartEnd(start, end, minStamp, maxStamp))
        return;
    TKClass_ValueAxisParams* left = timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr;
    TKClass_ValueAxisParams* right = timeLine->RightYAxis() ? timeLine->RightYAxis()->AxisParams() : nullptr;
    if (!left || !right)
        return;
    left->ResetGesamtMinMax();
    right->ResetGesamtMinMax();
    // Anything other than the right axis counts as left. A series without calculation settings
    // also ends on the left axis.
    const auto axisOf = [&](Ttlca_axis Axis) { return Axis == tlca_aRight ? right : left; };
    const auto drawn = [](const TKClass_KDTimeLineSerie* Serie) {
        const TKDTimeLineSerieType type = Serie->SerieType();
        return type == kdtlsData || type == kdtlsAggregation || type == kdtlsRegression;
    };
    const auto serieAxis = [&](const TKClass_KDTimeLineSerie* Serie) {
        return axisOf(Serie->Calculation() ? Serie->Calculation()->AxisType() : tlca_aLeft);
    };
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = series->Item(i);
        if (!serie)
            continue;
        if (drawn(serie)) {
            // The time range is applied before the statistic, which covers the shown range. Mind
            // the arguments: the largest time stamp comes first here, whereas FinalStartEnd above
            // takes the smallest first.
            serie->NormiereTimeRange(range, maxStamp, minStamp);
            TKClass_ValueAxisParams* axis = serieAxis(serie);
            // The statistic stands first in the condition so that it is calculated for hidden
            // series too; NormiereStatistic uses it below. The visibility decides merely whether
            // the series widens its axis.
            if (serie->CalculateShowRangeStatistic(true) > 0 && serie->Graphic() && serie->Graphic()->IsVisible())
                axis->AlignGesamtMinMax(serie->RangeStatisticResults.Res_Min, serie->RangeStatisticResults.Res_Max);
            double macroMin = 0;
            double macroMax = 0;
            bool found = false;
            if (serie->CalculatedLines())
                serie->CalculatedLines()->GesamtMacroMinMax(macroMin, macroMax, found);
            // The extremes of the calculated lines widen the axis regardless of whether the series
            // itself is visible.
            if (found)
                axis->AlignGesamtMinMax(macroMin, macroMax);
        } else if (serie->SerieType() == kdtlsFixedLine && serie->FixedLine() && serie->FixedLine()->ShowLine()) {
            serie->NormiereTimeRange(range, maxStamp, minStamp);
            const double value = serie->FixedLine()->FixedValue();
            // The value serves as minimum and maximum at once, so the axis is extended just far
            // enough to include the line. If the data run from 2 to 8, a line at 10 extends the
            // range to 10, and a line at 5 changes nothing.
            axisOf(serie->FixedLine()->AxisType())->AlignGesamtMinMax(value, value);
        }
    }
    left->CheckGesamtMinMax();
    right->CheckGesamtMinMax();
    // A second pass, for the same reason as in FinalChartCalculation: several series share an
    // axis, and its range is final only after the checks above. Fixed lines have no points to
    // scale and are left out.
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = series->Item(i);
        if (!serie || !drawn(serie) || !serie->Pictures())
            continue;
        TKClass_ValueAxisParams* axis = serieAxis(serie);
        axis->NormiereWerte(serie->Pictures(), KDTimeLinePoints::FieldValue);
        // The trends work on the scaled values, so they follow NormiereWerte. The statistic and
        // the regression results are then brought to the same axis, as otherwise they would not
        // lie over the points.
        if (serie->CalculatedLines())
            serie->CalculatedLines()->CalculateTrends(serie->Pictures(), false);
        serie->NormiereStatistic(axis);
        if (serie->SerieType() == kdtlsRegression && serie->Regression())
            serie->Regression()->NormiereDisplayYResults(axis);
    }
}

// ---- Data sequences of the design ----

bool TKClass_DrawKDChart::CalculateDataSequence(TK_Kolvex* Object)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDChartParams* params = KDChartParams();
    TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TKClass_KDChartSeries* series = ChartSeries();
    auto* object = ObjectAs<TKClass_KolvexObject>(Object);
    // Each condition that gives false is tested before the records are cleared, so a refused call
    // leaves the stored sequence intact.
    if (!chart || !chart->IsDataSeqXYChart() || !design || !design->UserPolyLines() ||
        design->UserPolyLines()->Count() == 0 || !series || series->Count() == 0 || !object)
        return false;
    // The sequence is derived from the first series alone; further series have no influence on it.
    const TKClass_KDChartSerie* first = series->Item(0);
    if (!first || !first->HasPictures())
        return false;
    TKClass_Table* table = object->DATASEQ_TableNeeded(UserClassName());
    if (!table)
        return false;
    // Emptied first, so that a repeated calculation replaces the sequence and does not add to it.
    table->GetTableData()->ClearRecords();
    design->CalculateDataSequence(*first, *table);
    return true;
}

void TKClass_DrawKDChart::CalculateLegend(qint32 SeriesNumber, TK_Kolvex* SeriesPictures)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDChartParams* params = KDChartParams();
    TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TKClass_KDChartSeries* series = ChartSeries();
    const auto* dataSeqSerie = ObjectAs<TKClass_DataSeqSerie>(SeriesPictures);
    // SeriesNumber counts from 0, so with two series 0 and 1 are accepted, while -1 and 2 return
    // without touching the pictures.
    if (!chart || !chart->IsDataSeqXYChart() || !design || !series || SeriesNumber < 0 ||
        SeriesNumber >= series->Count() || !dataSeqSerie)
        return;
    const TKClass_KDChartSerie* serie = series->Item(SeriesNumber);
    TSVO_DataSeqPics* pictures = dataSeqSerie->SeriesData() ? dataSeqSerie->SeriesData()->GetMasterSONPics() : nullptr;
    if (serie && pictures)
        design->CalculateLegend(*serie, *pictures);
}
