#pragma once

// The collection steps of time-line series: aggregation of source point tables, the default
// time-stamp bounds and the frame-query names of the sources.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TKClass_Table;
class TStringList;

namespace KDTimeLineAggregation {

// The time window of the aggregated series; points outside Start..End are left out when Use.
struct TTimeWindow {
    bool Use = false;
    double Start = 0;
    double End = 0;
};

// Aggregates the point tables of the usable sources (in source-list order) into Result. Rows are
// matched by the time-stamp text of field 0. With AllValues every row is used, else only rows
// where every source has a value. A stack puts m points per row, the top of the stack first (T,
// T - v(m), ..., v(1)); the others one point with the row's mean, sum, minimum, maximum or first
// value minus the following ones. Values are written with 6 decimals. Result is sorted by time
// with the table's numeric sort, which is not stable: points of equal time come out in the
// reverse of their order, so a stack group then stands bottom-up, record i being source i, as
// the drawing of stacks reads it. A stack whose sources name the aggregated series itself
// (NamesItself) gives no points.
void Aggregate(const QList<const TKClass_Table*>& Sources, TStatisticMethod Method, bool AllValues, bool NamesItself,
               const TTimeWindow& Window, TKClass_Table& Result);

// The bounds of a collection without points: 1 January of Year - 5 and 31 December of Year + 5,
// in days.
void DefaultTimeStamps(int Year, double& MinTimeStamp, double& MaxTimeStamp);

// A source query "-> " + OldName becomes "-> " + NewName (true when changed). Queries without the
// blank after the arrow, as the default "->UTQREP", are never changed.
bool RenameFrameQuery(QString& Query, const QString& OldName, const QString& NewName);
// The query names a frame query ("-> " followed by the name).
bool IsFrameQuery(const QString& Query);
// The rename of a series' source query when it is a frame query (RenameFrameQuery; true when
// Query changed), then, with a list, the frame query listed as it now stands. Other queries
// are neither changed nor listed.
bool HandleFrameQueryName(QString& Query, const QString& OldName, const QString& NewName, TStringList* List);

} // namespace KDTimeLineAggregation

// The series of one time-line chart (class id 381). The position of a series, counted from 1,
// is its number in aggregations and extended axis ranges.
// Aggregated points are sorted with the table's numeric sort, never a stable sort: points of
// equal time stand in the reverse of the order they were appended, so a stack group (appended
// top first) stands bottom-up, record i being source i, which the stack drawing relies on.
class TKClass_KDTimeLineSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineSeries, TK_Kolvex)
public:
    TKClass_KDTimeLineSerie* Item(qsizetype index) const;

    // Run time: the first and last time stamp of the data and aggregation series.
    double MinTimeStamp = 0;
    double MaxTimeStamp = 0;

    // Every series gets an empty point table and its legend macros' texts are reset.
    void ClearPictures();
    bool HasPictures() const;
    void GetUsedDatTypes(TStringList& List) const;
    // MinTimeStamp and MaxTimeStamp over the data and aggregation series; without any point
    // 1 January five years ago to 31 December five years ahead.
    void CalculateSummaryStatistic();
    // The aggregated series' points from its source series, in source-list order; sources that
    // name no series, the series itself, a fixed line or a regression are skipped.
    void CalcAggregation(TKClass_KDTimeLineSerie* AggregatedSerie);
    // The series an aggregation takes its points from, in source-list order: the sources that
    // name a data or aggregation series other than the aggregated one. NamesItself tells whether
    // the list names the aggregated series.
    QList<const TKClass_KDTimeLineSerie*> AggregationSources(const TKClass_KDTimeLineSerie& AggregatedSerie,
                                                             bool* NamesItself = nullptr) const;
    QString FindFormula(Ttlca_axis AxisType) const;
    void SetFormula(Ttlca_axis AxisType, const QString& Formula);
    void ShowSymbols(bool Show);
    void BreakCurves(bool Break, quint32 Count, TTimeRange Unit);
    TKClass_KDTimeLineSerie* GetSerieByTypeAndCaption(TKDTimeLineSerieType SerieType, const QString& Caption) const;
    void GetSerieNamesByType(TKDTimeLineSerieType SerieType, TStringList& List) const;
    bool HasQVSelectors(TStringList* List) const;
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam);
    // Source queries "-> " + OldName become "-> " + NewName; with a list, every frame query of the
    // series is listed as it now stands.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List);
    void CalculateTimeLineSpecialsLegendText();

    // Message 3808 "Time series".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 58; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, items of TKClass_KDTimeLineSerie, change 203, hint 3101, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDTimeLineSeries() = default;
    void InitProperties() override;
};
