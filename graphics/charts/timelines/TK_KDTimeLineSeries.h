#pragma once

// The collection steps of time-line series: aggregation of source point tables, the default
// time-stamp bounds and the frame-query names of the sources.

#include "core/util/SummaryStatistics.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TKClass_Table;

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

} // namespace KDTimeLineAggregation
