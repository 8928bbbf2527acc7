// STORED FORMAT: chart series and their collection. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartSerie.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "lab/TK_GrainConfiguration.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_Record.h"

#include <algorithm>

namespace TK_KDChartSerie_impl {
namespace {

// Keeps the series of a chart: their stored settings as child objects and, at run time, a table of
// points in FPictures. ClearPictures starts a fresh table, and once it is filled the methods for
// range, categories and statistics read it or rewrite its x column. Their results stay in fields
// of the series, where the normalising step and the legend texts pick them up, so the order is
// fill, calculate, then normalise or write texts. The collection runs such steps over its items
// and also passes selector and query name changes on to their data sources.
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgSeries = 1746;
constexpr quint16 kMsgMeasurementGraphicSeries = 3553;
constexpr quint16 kHintDoubleClickSerie = 3101;
// The data source kind of samples, which grain-size charts read.
constexpr quint8 kSampleDataSource = 9;

void setHelp(TK_Kolvex* object, qint32 id)
{
    // Accepts null so that InitHelpClassID can pass optional children without testing them first.
    if (object)
        object->SetHelpClassID(id);
}

// The smallest and largest value of the columns over all records; false without a record or a
// column.
bool columnRange(const TKClass_Table* table, qint32 first, qint32 count, qint32 stride, double& minimum,
                 double& maximum)
{
    // On a false return the two outputs are left as they were, so the caller's starting values
    // become the result.
    if (!table || table->GetRecordCount() == 0 || count <= 0)
        return false;
    // The first value found seeds both limits. Values 5 and 7 therefore give 5 to 7, where a
    // comparison with a starting 0 would give 0 to 7.
    bool any = false;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        if (!record)
            continue;
        for (qint32 c = 0; c < count; ++c) {
            // Reads count columns that lie stride apart: first 3, count 2 and stride 2 read
            // columns 3 and 5.
            const double value = record->GetValueReal(first + c * stride);
            minimum = any ? std::min(minimum, value) : value;
            maximum = any ? std::max(maximum, value) : value;
            any = true;
        }
    }
    return any;
}

} // namespace
} // namespace TK_KDChartSerie_impl

// ---- TKClass_KDChartXYSeriesParameters ----

void TKClass_KDChartXYSeriesParameters::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropXFormula);
    InitProperty(ClassOf<TK_PropertyString>(), PropYFormula);
}

QString TKClass_KDChartXYSeriesParameters::UserClassName() const
{
    return MessageText(TK_KDChartSerie_impl::kMsgParameter);
}

TK_Kolvex* TKClass_KDChartXYSeriesParameters::GetFrameInfoHandler()
{
    // The enclosing graphic element takes precedence, and the base class answers when there is
    // none.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---- TKClass_KDChartSerie ----

void TKClass_KDChartSerie::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropUserCaption);
    InitKolvexClass(ClassOf<TKClass_KDChartDataSource>(), ObjDataSource);
    InitKolvexClass(ClassOf<TKClass_DataSeqSymbol>(), ObjSymbol);
    InitKolvexClass(ClassOf<TKClass_KDChartPointLabel>(), ObjPointLabel);
    InitKolvexClass(ClassOf<TKClass_LegendMacros>(), ObjLegendMacros);
    InitKolvexClass(ClassOf<TKClass_KDChartLineConnection>(), ObjKDChartLineConnection);
    InitKolvexClass(ClassOf<TKClass_GrainConfCurveAreas>(), ObjCurveAreas);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineSpecials>(), ObjCalculatedLines);
    // The default is set only when InitProperty returns true, so other calls leave the flag alone.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowInLegend))
        SetShowInLegend(true);
    InitKolvexClass(ClassOf<TKClass_KDChartXYSeriesParameters>(), ObjXYSeriesParameters);
}

void TKClass_KDChartSerie::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The point table and the grain curve areas are created as roots outside the stored
    // properties. FGrainCurveAreas is thus a different object from the stored child that
    // CurveAreas returns.
    FPictures = CreateRoot<TKClass_Table>();
    FGrainCurveAreas = CreateRoot<TKClass_GrainConfCurveAreas>();
    DataMinValue = 0.0;
    DataMaxValue = 0.0;
    FullStatisticResults = TSummaryStatisticResults();
    RangeStatisticResults = TSummaryStatisticResults();
}

void TKClass_KDChartSerie::FreeRuntimeFields()
{
    // Released in the reverse order of their creation, before the base class clears its own
    // run-time fields.
    FGrainCurveAreas.reset();
    FPictures.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KDChartSerie::InitHelpClassID()
{
    using namespace TK_KDChartSerie_impl;
    FHelpClassID = 629;
    // The series also assigns help ids to its children and grandchildren. A parent is tested
    // before its children are fetched from it, while the leaves may be null because setHelp checks
    // them.
    if (TKClass_KDChartDataSource* source = DataSource()) {
        setHelp(source, 648);
        if (TKClass_PreSelection* selection = source->PreSelection()) {
            setHelp(selection, 650);
            setHelp(selection->Selectors(), 652);
        }
        setHelp(source->TableSelection(), 656);
    }
    setHelp(XYSeriesParameters(), 8760);
    if (TKClass_DataSeqSymbol* symbol = Symbol()) {
        setHelp(symbol, 658);
        if (TKClass_GraphicSymbol* shape = symbol->Symbol()) {
            setHelp(shape->SymbolDefs(), 662);
            setHelp(shape->SignOutLine(), 664);
        }
    }
    if (TKClass_KDChartPointLabel* label = PointLabel()) {
        setHelp(label, 660);
        setHelp(label->GetObjectAs<TK_Kolvex>(TKClass_KDChartPointLabel::ObjFont), 665);
        setHelp(label->GetObjectAs<TK_Kolvex>(TKClass_KDChartPointLabel::ObjTickLine), 667);
    }
    setHelp(CalculatedLines(), 709);
    setHelp(LegendMacros(), 2778);
}

TKClass_KDChartDataSource* TKClass_KDChartSerie::DataSource() const
{
    return GetObjectAs<TKClass_KDChartDataSource>(ObjDataSource);
}

TKClass_DataSeqSymbol* TKClass_KDChartSerie::Symbol() const
{
    return GetObjectAs<TKClass_DataSeqSymbol>(ObjSymbol);
}

TKClass_KDChartPointLabel* TKClass_KDChartSerie::PointLabel() const
{
    return GetObjectAs<TKClass_KDChartPointLabel>(ObjPointLabel);
}

TKClass_LegendMacros* TKClass_KDChartSerie::LegendMacros() const
{
    return GetObjectAs<TKClass_LegendMacros>(ObjLegendMacros);
}

TKClass_KDChartLineConnection* TKClass_KDChartSerie::KDChartLineConnection() const
{
    return GetObjectAs<TKClass_KDChartLineConnection>(ObjKDChartLineConnection);
}

TKClass_GrainConfCurveAreas* TKClass_KDChartSerie::CurveAreas() const
{
    return GetObjectAs<TKClass_GrainConfCurveAreas>(ObjCurveAreas);
}

TKClass_KDTimeLineSpecials* TKClass_KDChartSerie::CalculatedLines() const
{
    return GetObjectAs<TKClass_KDTimeLineSpecials>(ObjCalculatedLines);
}

TKClass_KDChartXYSeriesParameters* TKClass_KDChartSerie::XYSeriesParameters() const
{
    return GetObjectAs<TKClass_KDChartXYSeriesParameters>(ObjXYSeriesParameters);
}

void TKClass_KDChartSerie::ClearPictures()
{
    // Replaces the table instead of emptying it, so a table pointer fetched earlier must be
    // fetched again. The data limits and both statistics keep their old values until they are
    // calculated anew.
    FPictures = CreateRoot<TKClass_Table>();
}

bool TKClass_KDChartSerie::HasPictures() const
{
    return FPictures && FPictures->GetRecordCount() > 0;
}

void TKClass_KDChartSerie::CalculateDataMinMax(qint32 Column)
{
    // Both limits become 0 when the table is null or has no records, because columnRange then
    // writes nothing.
    DataMinValue = 0.0;
    DataMaxValue = 0.0;
    // With a count of 1 the stride is multiplied by 0, so its value has no effect.
    TK_KDChartSerie_impl::columnRange(FPictures.get(), Column, 1, 0, DataMinValue, DataMaxValue);
}

void TKClass_KDChartSerie::CalculateDataMinMaxSchoeller(qint32 First, qint32 Count)
{
    DataMinValue = 0.0;
    DataMaxValue = 0.0;
    // The values lie in every second column: First 4 and Count 3 read columns 4, 6 and 8. The
    // result is one common range over all parameters, not one per parameter.
    TK_KDChartSerie_impl::columnRange(FPictures.get(), First, Count, 2, DataMinValue, DataMaxValue);
}

void TKClass_KDChartSerie::CalculateXRecordCategories()
{
    if (!FPictures)
        return;
    for (qsizetype i = 0; i < FPictures->GetRecordCount(); ++i) {
        // Overwrites the x value with the 1-based position of the record, giving 1, 2, 3 for three
        // records. A null record is skipped but still uses up its number.
        if (TKClass_Record* record = FPictures->GetRecord(i))
            record->SetValueInt(KDChartPoints::FieldX, i + 1);
    }
}

void TKClass_KDChartSerie::CalculateCategorieLabels(TKClass_ValueAxisParams* AxisParams) const
{
    if (!AxisParams)
        return;
    TCategorieLabels& labels = AxisParams->CategorieLabels;
    labels.Clear();
    // Empty labels at 0.0 and 1.0 frame the records' labels, and they are all that is added when
    // there are no points.
    labels.AddLabel(0.0, QString());
    for (qsizetype i = 0; FPictures && i < FPictures->GetRecordCount(); ++i) {
        if (const TKClass_Record* record = FPictures->GetRecord(i))
            labels.AddLabel(record->GetValueReal(KDChartPoints::FieldX),
                            record->GetValue(KDChartPoints::FieldCategoryLabel));
    }
    labels.AddLabel(1.0, QString());
}

void TKClass_KDChartSerie::CalculateSummaryStatistic()
{
    if (!FPictures)
        return;
    // The call below needs these two outputs, but they are dropped afterwards. DataMinValue and
    // DataMaxValue do not change here; CalculateDataMinMax sets them.
    double maximum = 0.0;
    double minimum = 0.0;
    FPictures->CalculateParameterStatistic(KDChartPoints::FieldX, KDChartPoints::FieldY, maximum, minimum,
                                           FullStatisticResults);
}

qint32 TKClass_KDChartSerie::CalculateShowRangeStatistic(bool UseNormValues)
{
    if (!FPictures)
        return 0;
    // Fills RangeStatisticResults and leaves the full statistic alone. UseNormValues is passed
    // through, and the return value is that of the table.
    return FPictures->CalculateRangeStatistic(KDChartPoints::FieldX, KDChartPoints::FieldY, UseNormValues,
                                              RangeStatisticResults);
}

void TKClass_KDChartSerie::NormiereStatistic(TKClass_ValueAxisParams* AxisParams)
{
    if (!AxisParams)
        return;
    // Both result sets go through the same axis, so calculate the full and the range statistic
    // before this call.
    AxisParams->NormiereStatisticResults(FullStatisticResults);
    AxisParams->NormiereStatisticResults(RangeStatisticResults);
}

QString TKClass_KDChartSerie::UserClassName() const
{
    return TextOrMessage(UserCaption(), TK_KDChartSerie_impl::kMsgSeries);
}

void TKClass_KDChartSerie::TreeViewUI_CreateChildNodes()
{
    // The chart type decides which child nodes appear. A negative type means that none was found,
    // and the series then shows no children.
    const qint32 type = KDChartTypeOfParams(*this);
    if (type < 0)
        return;
    // Skips null children, so the calls below need no tests of their own.
    const auto add = [this](TK_Kolvex* child) {
        if (child)
            TreeViewUI_AddChildClass(child);
    };
    add(DataSource());
    if (type == kdtXY)
        add(XYSeriesParameters());
    add(Symbol());
    // An XY series shows the whole line connection and the calculated lines, a circle series the
    // connection alone.
    if (type == kdtXY) {
        add(KDChartLineConnection());
        add(CalculatedLines());
    } else if (type == kdtCircle) {
        add(KDChartLineConnection());
    }
    // Grain and Schoeller series show the line itself directly under the series, without a node
    // for the connection that holds it. They also get no point label node.
    if (type == kdtGrain || type == kdtSchoeller)
        if (TKClass_KDChartLineConnection* connection = KDChartLineConnection())
            add(connection->Line());
    if (type != kdtGrain && type != kdtSchoeller)
        add(PointLabel());
    add(LegendMacros());
}

// ---- TKClass_KDChartSeries ----

void TKClass_KDChartSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KDChartSerie>());
}

TKClass_KDChartSerie* TKClass_KDChartSeries::Item(qsizetype index) const
{
    return ObjectAs<TKClass_KDChartSerie>(CollectionItemClass(index));
}

TKClass_KDChartSerie* TKClass_KDChartSeries::AddSerie()
{
    return ObjectAs<TKClass_KDChartSerie>(AddClassToCollection(ClassOf<TKClass_KDChartSerie>()));
}

void TKClass_KDChartSeries::ClearPictures()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_KDChartSerie* serie = Item(i)) {
            serie->ClearPictures();
            // The collection resets the legend texts as well, which ClearPictures of a single
            // series does not do.
            if (TKClass_LegendMacros* macros = serie->LegendMacros())
                macros->ResetLegendTexts();
        }
    }
}

bool TKClass_KDChartSeries::HasPictures() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_KDChartSerie* serie = Item(i); serie && serie->HasPictures())
            return true;
    }
    return false;
}

// Works in two modes. Without a list it stops at the first selector found; with a list it visits
// all series so that the list is complete, and returns whether there was any.
bool TKClass_KDChartSeries::HasQVSelectors(TStringList* List) const
{
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KDChartSerie* serie = Item(i);
        const TKClass_KDChartDataSource* source = serie ? serie->DataSource() : nullptr;
        if (!source)
            continue;
        const TKClass_PreSelection* preSelection = source->PreSelection();
        // A query data source does not have its preselection asked, even if it holds one. The
        // table selection below is asked for both kinds of source.
        if (source->DataSourceType() != TKClass_KDChartDataSource::QueryDataSource && preSelection &&
            preSelection->HasQVSelectors(List)) {
            found = true;
            if (!List)
                return true;
        }
        const TKClass_TableSelection* tableSelection = source->TableSelection();
        if (tableSelection && tableSelection->HasQVSelector(List)) {
            found = true;
            if (!List)
                return true;
        }
    }
    return found;
}

bool TKClass_KDChartSeries::HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam)
{
    bool changed = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDChartSerie* serie = Item(i);
        TKClass_KDChartDataSource* source = serie ? serie->DataSource() : nullptr;
        if (!source)
            continue;
        if (TKClass_PreSelection* preSelection = source->PreSelection();
            preSelection && source->DataSourceType() != TKClass_KDChartDataSource::QueryDataSource)
            changed = preSelection->HasChangedQVSelectors(SelectorName, SelectorParam) || changed;
        if (TKClass_TableSelection* tableSelection = source->TableSelection())
            changed = tableSelection->HasChangedQVSelector(SelectorName, SelectorParam) || changed;
    }
    return changed;
}

void TKClass_KDChartSeries::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                       TStringList* List)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDChartDataSource* source = Item(i) ? Item(i)->DataSource() : nullptr;
        // Works on a copy of the name, which goes back to the source only when
        // HandleFrameQueryName returns true. A series without a data source is passed over.
        QString query = source ? source->QueryName() : QString();
        if (source && KDTimeLineAggregation::HandleFrameQueryName(query, OldName, NewName, List))
            source->SetQueryName(query);
    }
}

void TKClass_KDChartSeries::SetGrainDefaults()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Reaches just the series that exist at the time of the call; one added later keeps its
        // own source type.
        if (TKClass_KDChartDataSource* source = Item(i) ? Item(i)->DataSource() : nullptr)
            source->SetDataSourceType(TK_KDChartSerie_impl::kSampleDataSource);
    }
}

void TKClass_KDChartSeries::CalculateSummaryStatistic()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_KDChartSerie* serie = Item(i))
            serie->CalculateSummaryStatistic();
    }
}

void TKClass_KDChartSeries::CalculateChartSpecialsLegendText()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDChartSerie* serie = Item(i);
        TKClass_KDTimeLineSpecials* lines = serie ? serie->CalculatedLines() : nullptr;
        if (!lines)
            continue;
        // The range statistic is refreshed here when the lines report a user time range, with
        // false for actual rather than normalised values. The full statistic is not calculated
        // here, so CalculateSummaryStatistic has to run before this method.
        if (lines->HasTimeRangeUser())
            serie->CalculateShowRangeStatistic(false);
        lines->CalculateLegendsText(serie->Pictures(), serie->FullStatisticResults, serie->RangeStatisticResults);
    }
}

QString TKClass_KDChartSeries::UserClassName() const
{
    return MessageText(TK_KDChartSerie_impl::kMsgMeasurementGraphicSeries);
}

void TKClass_KDChartSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KDChartSerie>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 203;
    options.HintRes = TK_KDChartSerie_impl::kHintDoubleClickSerie;
    // The collection may become empty. The loops above then do nothing, and HasPictures and
    // HasQVSelectors return false.
    options.MinItemCount = 0;
}
