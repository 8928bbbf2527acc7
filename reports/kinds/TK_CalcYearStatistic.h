#pragma once

#include <QtCore/QStringList>

class IKolvexPreSelection;
class TKClass_MeasurementDescription;
class TKClass_MesdataInvidList;
class TKClass_ReportYearStat;
class TKClass_Table;

// The annual statistics of the loaded values of the points: the value of a sample is the
// settings' formula (its "$ABC:name$" macros read the fields of the sample of data type ABC,
// the formula's first data type) dated by the sample's "SMPDATE"; samples outside the date
// window (when it is used), without a date or whose value cannot be calculated are left out, and
// so are the coded values (negative values of a parameter that allows none) when the formula is
// one parameter. A pre-selection, when given, filters a copy of each point's records first. The statistical year begins in StartMonth.
// The result gets 20 fields and one record per statistical year in ascending order, then, when
// there is a year, a total record over all values:
// - 0 the year label (the year the statistical year begins in, one more with
//   CheckYearCaptionJan); the total record's reads the first and the last label joined by "–";
// - 1-12 the arithmetic mean of the values of each month from the start month on, 13 and 14 of
//   the first and the second six months, 15 of the year; empty without a value;
// - 16/17 the minimum and its date, 18/19 the maximum and its date; the date reads "x" when
//   the extreme occurs on more than one date.
// The numbers are written with full precision and "." as separator, the dates as dates.
void CalcYearStatisticTable(const TKClass_ReportYearStat& Settings, const TKClass_MesdataInvidList& Data,
                            const QStringList& INVIDs, const IKolvexPreSelection* PreSelection,
                            TKClass_Table& Result);
