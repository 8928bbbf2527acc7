#pragma once

// The point-table steps of a time-line series. A series' points (Pictures) are table records
// whose values are text: field 0 the time in days (after normalisation the position on the
// time axis, 0 at its start and 1 at its end), 1 the value, 2 the point-label text, 4 the
// curve-break mark (1 the curve ends after the point, 2 the point stands alone), 5 the sample
// id. Texts are always written with "." and fixed decimals, never in the user's locale, so
// equal time stamps compare as equal texts.

#include "core/util/SummaryStatistics.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"

#include <QtCore/QString>

class TKClass_Table;
class TStringList;

namespace KDTimeLinePoints {

constexpr qint32 FieldTime = 0;
constexpr qint32 FieldValue = 1;
constexpr qint32 FieldLabel = 2;
constexpr qint32 FieldBreak = 4;
constexpr qint32 FieldSampleID = 5;

// Loaded times and values: 8 decimals.
QString LoadedText(double value);
// Normalised positions, period and aggregation results: 6 decimals.
QString ResultText(double value);

// The field names the loader reads for the parameter text: every reference of the upper-cased
// text with ":" written as "."; a reference with ":" also adds its prefix's SMPDATE and SMPTIME.
// Each name is added once.
void UsedFieldNames(const QString& Formula, TStringList& List);

// Replaces the points by one point per period of Range (stamped at its start, or its middle):
// a copy of the period's first point with the period stamp and the statistic of its values.
void PeriodStatistic(TKClass_Table& Pictures, TStatisticMethod Method, TTimeRange Range, bool Middle);

// Normalises field 0 to the time axis of start Start and length Scale days: round((t - Start)
// / Scale x 10000) / 10000, halves to even, written with 6 decimals. With BreakCurve a gap
// above BreakTimeDiff ends the curve (mark 1) or isolates the point (mark 2, when the gap
// before it was larger too); the last of several points is always marked.
void NormiereTimes(TKClass_Table& Pictures, double Start, double Scale, bool BreakCurve, double BreakTimeDiff);

} // namespace KDTimeLinePoints
