/*
 * Joins the point tables of several time-line series into one aggregated table and runs the steps
 * that concern all series of a chart. CalcAggregation empties the target series, lets
 * AggregationSources turn the stored series numbers into series, and hands their tables and the
 * time window to Aggregate, which matches points by time text and appends the results. The tables
 * are read as they stand, so sources must be loaded, and aggregated sources calculated,
 * beforehand; times must still be in days, since the window is. The other methods loop over the
 * items and pass the work to each series' own setting objects.
 */
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "queries/object/TK_PreSelection.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "tables/TK_Table.h"

#include <QtCore/QHash>

#include <optional>
#include <vector>

namespace KDTimeLineAggregation {
namespace {

const QString kFrameQueryPrefix = QStringLiteral("-> ");

// One output row: a time text and one slot per source. An empty slot means the source has no point
// there, which is different from a measured 0.
struct TRow {
    QString Stamp;
    std::vector<std::optional<double>> Values;
};

// Reduces one row to a single number. The list must not be empty, because its first value is read
// before the method is looked at; Aggregate keeps this by skipping rows without values.
double rowResult(TStatisticMethod Method, const QList<double>& values)
{
    double result = values.first();
    switch (Method) {
    case tsm_Mean:
    case tsm_Sum: {
        double sum = 0;
        for (const double v : values)
            sum += v;
        // The mean divides by the values present, not by the number of sources: 4 and 8 out of
        // three sources give 6.
        return Method == tsm_Mean ? sum / double(values.size()) : sum;
    }
    case tsm_Min:
        for (const double v : values)
            result = qMin(result, v);
        return result;
    case tsm_Max:
        for (const double v : values)
            result = qMax(result, v);
        return result;
    case tsm_Diff:
        // Starts at 1 because result already holds the first value: 10, 3, 2 gives 10 - 3 - 2 = 5.
        // The order of the source list therefore matters for this method.
        for (qsizetype i = 1; i < values.size(); ++i)
            result -= values.at(i);
        return result;
    default:
        return result;
    }
}

// Sets just time and value; label, break mark and sample id are not filled for aggregated points.
// The stamp is passed on as the unchanged text, so the result can itself be matched as a source of
// another aggregation.
void appendPoint(TKClass_Table& Result, const QString& stamp, double value)
{
    TKClass_Record* record = Result.AppendRecord();
    record->SetValue(KDTimeLinePoints::FieldTime, stamp);
    record->SetValueReal(KDTimeLinePoints::FieldValue, 6, value);
}

} // namespace

void Aggregate(const QList<const TKClass_Table*>& Sources, TStatisticMethod Method, bool AllValues, bool NamesItself,
               const TTimeWindow& Window, TKClass_Table& Result)
{
    const qsizetype columns = Sources.size();
    // Result is left as the caller passed it, so it has to come in empty if no points are to mean
    // no records.
    if (columns == 0 || (Method == tsm_Stack && NamesItself))
        return;
    std::vector<TRow> rows;
    // Maps a time text to an index into rows. An index stays valid when rows grows and moves its
    // elements, a pointer or reference would not.
    QHash<QString, qsizetype> rowOfStamp;
    for (qsizetype column = 0; column < columns; ++column) {
        const TKClass_Table* source = Sources.at(column);
        // A source without a table still keeps its column. Unless AllValues is set, no row can
        // then be complete and the result stays empty.
        for (qsizetype i = 0; source && i < source->GetRecordCount(); ++i) {
            const TKClass_Record* point = source->GetRecord(i);
            if (Window.Use) {
                const double t = point->GetValueReal(KDTimeLinePoints::FieldTime);
                // Both bounds belong to the window: a point exactly at Start or End is kept.
                if (t < Window.Start || t > Window.End)
                    continue;
            }
            // The key is the text, not the number: 45000.50000000 and 45000.500000 would make two
            // rows.
            const QString stamp = point->GetValue(KDTimeLinePoints::FieldTime);
            auto found = rowOfStamp.constFind(stamp);
            qsizetype index;
            if (found == rowOfStamp.constEnd()) {
                index = qsizetype(rows.size());
                rowOfStamp.insert(stamp, index);
                rows.push_back({stamp, std::vector<std::optional<double>>(size_t(columns))});
            } else {
                index = *found;
            }
            // When a source has several points with the same stamp, the last one read replaces the
            // earlier ones; they are not summed.
            rows[size_t(index)].Values[size_t(column)] = point->GetValueReal(KDTimeLinePoints::FieldValue);
        }
    }
    for (const TRow& row : rows) {
        qsizetype filled = 0;
        for (const auto& v : row.Values)
            filled += v.has_value() ? 1 : 0;
        // With three sources and two values the row is dropped, or kept when AllValues is set.
        if (filled == 0 || (!AllValues && filled < columns))
            continue;
        QList<double> values;
        for (const auto& v : row.Values) {
            // A stack fills gaps with 0 so that each group has exactly one point per source and
            // the position in the group still names the source. The other methods leave gaps out,
            // so a missing value does not pull down a mean or a minimum.
            if (v.has_value())
                values.append(*v);
            else if (Method == tsm_Stack)
                values.append(0);
        }
        if (Method == tsm_Stack) {
            double level = 0;
            for (const double v : values)
                level += v;
            // Walks from the last source to the first, writing the level before taking off that
            // source's share. Values 2, 3, 5 start at level 10 and append 10, 5, 2.
            for (qsizetype k = values.size() - 1; k >= 0; --k) {
                appendPoint(Result, row.Stamp, level);
                level -= values.at(k);
            }
        } else {
            appendPoint(Result, row.Stamp, rowResult(Method, values));
        }
    }
    // Rows stand in the order their stamps were first met, source by source, so a stamp found just
    // in the second source would otherwise follow the whole first source.
    Result.SortByField(KDTimeLinePoints::FieldTime, u'N');
}

void DefaultTimeStamps(int Year, double& MinTimeStamp, double& MaxTimeStamp)
{
    TryEncodeDate(Year - 5, 1, 1, MinTimeStamp);
    TryEncodeDate(Year + 5, 12, 31, MaxTimeStamp);
}

bool IsFrameQuery(const QString& Query)
{
    return Query.startsWith(kFrameQueryPrefix);
}

bool RenameFrameQuery(QString& Query, const QString& OldName, const QString& NewName)
{
    // The whole text is compared, so renaming Data leaves a query on Data2 alone. An empty old
    // name is refused because it would match the bare prefix.
    if (OldName.isEmpty() || Query != kFrameQueryPrefix + OldName)
        return false;
    Query = kFrameQueryPrefix + NewName;
    return true;
}

bool HandleFrameQueryName(QString& Query, const QString& OldName, const QString& NewName, TStringList* List)
{
    if (!IsFrameQuery(Query))
        return false;
    // Renaming comes before listing so that the list receives the new name. The result reports the
    // rename alone; a frame query with another name is listed and still gives false.
    const bool renamed = RenameFrameQuery(Query, OldName, NewName);
    if (List)
        List->Add(Query);
    return renamed;
}

} // namespace KDTimeLineAggregation

namespace TK_KDTimeLineSeries_impl {
namespace {

TKClass_PreSelection* preSelectionOf(const TKClass_KDTimeLineSerie& serie)
{
    const TKClass_KDTimeLineDataSource* source = serie.DataSource();
    return source ? ObjectAs<TKClass_PreSelection>(source->PreSelection()) : nullptr;
}

} // namespace
} // namespace TK_KDTimeLineSeries_impl

void TKClass_KDTimeLineSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KDTimeLineSerie>());
}

// The index counts from 0, while stored series numbers count from 1. The loops here test the
// result for null before using it.
TKClass_KDTimeLineSerie* TKClass_KDTimeLineSeries::Item(qsizetype index) const
{
    return ObjectAs<TKClass_KDTimeLineSerie>(CollectionItemClass(index));
}

void TKClass_KDTimeLineSeries::ClearPictures()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = Item(i);
        if (!serie)
            continue;
        serie->ClearPictures();
        if (serie->LegendMacros())
            serie->LegendMacros()->ResetLegendTexts();
    }
}

bool TKClass_KDTimeLineSeries::HasPictures() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i) && Item(i)->HasPictures())
            return true;
    }
    return false;
}

void TKClass_KDTimeLineSeries::GetUsedDatTypes(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i))
            Item(i)->GetUsedDatTypes(List);
    }
}

void TKClass_KDTimeLineSeries::CalculateSummaryStatistic()
{
    // The bounds start the wrong way round, the minimum far in the future and the maximum far in
    // the past, so that the first real stamp replaces both.
    TryEncodeDate(9999, 1, 1, MinTimeStamp);
    TryEncodeDate(1000, 1, 1, MaxTimeStamp);
    const double unset = MinTimeStamp;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = Item(i);
        if (serie && (serie->SerieType() == kdtlsData || serie->SerieType() == kdtlsAggregation))
            serie->CalculateSummaryStatistic(MinTimeStamp, MaxTimeStamp);
    }
    TDateTimeParts now;
    // A minimum still at its start value means that no series supplied a point, and the span
    // around the current year takes over. For 2020 that is 1 January 2015 to 31 December 2025.
    if (MinTimeStamp >= unset && TryDecodeDateTime(CurrentDateTimeValue(), now))
        KDTimeLineAggregation::DefaultTimeStamps(now.Year, MinTimeStamp, MaxTimeStamp);
}

QList<const TKClass_KDTimeLineSerie*> TKClass_KDTimeLineSeries::AggregationSources(
    const TKClass_KDTimeLineSerie& AggregatedSerie, bool* NamesItself) const
{
    QList<const TKClass_KDTimeLineSerie*> sources;
    if (NamesItself)
        *NamesItself = false;
    const TKClass_KDTimeLineAggregation* aggregation = AggregatedSerie.Aggregation();
    const TKClass_IDList* sourceList = aggregation ? aggregation->SourceSeries() : nullptr;
    if (!sourceList)
        return sources;
    const qint32 ownNumber = AggregatedSerie.SerieNumber();
    for (qsizetype i = 0; i < sourceList->Count(); ++i) {
        const qint64 number = qint64(sourceList->GetID(i));
        // Tested before the range and type checks, so that the flag is set whatever the type of
        // the series itself. For series 3 in a chart of four, the list 1, 3, 5 gives series 1,
        // sets the flag and drops 5.
        if (number == ownNumber) {
            if (NamesItself)
                *NamesItself = true;
            continue;
        }
        if (number < 1 || number > Count())
            continue;
        const TKClass_KDTimeLineSerie* source = Item(qsizetype(number - 1));
        if (!source || source->SerieType() == kdtlsFixedLine || source->SerieType() == kdtlsRegression)
            continue;
        // Duplicates are not filtered: a series listed twice fills two columns and counts twice in
        // a sum.
        sources.append(source);
    }
    return sources;
}

void TKClass_KDTimeLineSeries::CalcAggregation(TKClass_KDTimeLineSerie* AggregatedSerie)
{
    if (!AggregatedSerie)
        return;
    // Comes before the checks, so a series without aggregation settings ends up empty instead of
    // keeping old points. Aggregate appends, and it needs the table that this call provides.
    AggregatedSerie->ClearPictures();
    const TKClass_KDTimeLineAggregation* aggregation = AggregatedSerie->Aggregation();
    if (!aggregation || !aggregation->SourceSeries())
        return;
    bool namesItself = false;
    QList<const TKClass_Table*> sources;
    for (const TKClass_KDTimeLineSerie* source : AggregationSources(*AggregatedSerie, &namesItself))
        sources.append(source->Pictures());
    KDTimeLineAggregation::TTimeWindow window;
    if (const TKClass_KDTimeLineSerieTimeRange* range = AggregatedSerie->EffectiveTimeRange();
        range && range->UseTimeRange()) {
        window = {true, range->StartAbsolute(), range->EndAbsolute()};
    }
    KDTimeLineAggregation::Aggregate(sources, aggregation->StatisticType(),
                                     aggregation->AggregationType() == tlago_AllValues, namesItself, window,
                                     *AggregatedSerie->Pictures());
}

QString TKClass_KDTimeLineSeries::FindFormula(Ttlca_axis AxisType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KDTimeLineSerie* serie = Item(i);
        // The first series on the axis decides, even when it has no data source and the answer is
        // empty. SetFormula in contrast writes to each matching series.
        if (serie && serie->Calculation() && serie->Calculation()->AxisType() == AxisType)
            return serie->DataSource() ? serie->DataSource()->Formula() : QString();
    }
    return {};
}

void TKClass_KDTimeLineSeries::SetFormula(Ttlca_axis AxisType, const QString& Formula)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = Item(i);
        if (serie && serie->Calculation() && serie->Calculation()->AxisType() == AxisType && serie->DataSource())
            serie->DataSource()->SetFormula(Formula);
    }
}

void TKClass_KDTimeLineSeries::ShowSymbols(bool Show)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i) && Item(i)->Graphic())
            Item(i)->Graphic()->SetDrawSymbols(Show);
    }
}

// The parameter is called Count_ because the name Count would hide the method Count() that the
// loop needs.
void TKClass_KDTimeLineSeries::BreakCurves(bool Break, quint32 Count_, TTimeRange Unit)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineGraphic* graphic = Item(i) ? Item(i)->Graphic() : nullptr;
        if (!graphic)
            continue;
        graphic->SetBreakCurve(Break);
        graphic->SetBreakCurveValue(Count_);
        graphic->SetBreakCurveTime(Unit);
    }
}

TKClass_KDTimeLineSerie* TKClass_KDTimeLineSeries::GetSerieByTypeAndCaption(TKDTimeLineSerieType SerieType,
                                                                          const QString& Caption) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = Item(i);
        // Compares the stored caption, so a series without one is found by an empty text, not by
        // the fallback name that GetSerieNamesByType lists. With equal captions the first series
        // wins.
        if (serie && serie->SerieType() == SerieType && serie->UserCaption() == Caption)
            return serie;
    }
    return nullptr;
}

void TKClass_KDTimeLineSeries::GetSerieNamesByType(TKDTimeLineSerieType SerieType, TStringList& List) const
{
    List.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KDTimeLineSerie* serie = Item(i);
        if (serie && serie->SerieType() == SerieType)
            List.Add(serie->UserClassName());
    }
}

bool TKClass_KDTimeLineSeries::HasQVSelectors(TStringList* List) const
{
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PreSelection* selection = Item(i) ? TK_KDTimeLineSeries_impl::preSelectionOf(*Item(i)) : nullptr;
        if (selection && selection->HasQVSelectors(List)) {
            found = true;
            // Without a list the first hit settles the answer; with one the loop goes on so that
            // each series can add its selectors.
            if (!List)
                return true;
        }
    }
    return found;
}

bool TKClass_KDTimeLineSeries::HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam)
{
    bool changed = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        // The call stands left of the || on purpose: after a first change the other selections
        // must still be told about the new parameter, which short-circuiting would prevent.
        if (TKClass_PreSelection* selection = Item(i) ? TK_KDTimeLineSeries_impl::preSelectionOf(*Item(i)) : nullptr)
            changed = selection->HasChangedQVSelectors(SelectorName, SelectorParam) || changed;
    }
    return changed;
}

void TKClass_KDTimeLineSeries::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                          TStringList* List)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineDataSource* source = Item(i) ? Item(i)->DataSource() : nullptr;
        QString query = source ? source->QueryName() : QString();
        if (source && KDTimeLineAggregation::HandleFrameQueryName(query, OldName, NewName, List))
            source->SetQueryName(query);
    }
}

void TKClass_KDTimeLineSeries::CalculateTimeLineSpecialsLegendText()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = Item(i);
        if (!serie || serie->SerieType() == kdtlsFixedLine || !serie->CalculatedLines())
            continue;
        // Has to run before the texts are made, because it refreshes the RangeStatisticResults
        // passed to CalculateLegendsText below.
        if (serie->CalculatedLines()->HasTimeRangeUser())
            serie->CalculateShowRangeStatistic(false);
        serie->CalculatedLines()->CalculateLegendsText(serie->Pictures(), serie->FullStatisticResults,
                                                       serie->RangeStatisticResults);
    }
}

QString TKClass_KDTimeLineSeries::UserClassName() const
{
    return MessageText(3808);
}

void TKClass_KDTimeLineSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_KDTimeLineSerie>();
    options.PropsMsg = 203;
    options.HintRes = 3101;
    options.MinItemCount = 0;
}

TK_Kolvex* TKClass_KDTimeLineSeries::GetFrameInfoHandler()
{
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
