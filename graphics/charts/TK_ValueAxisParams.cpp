// STORED FORMAT: the value-axis parameters. A change needs a round-trip test.
#include "graphics/charts/TK_ValueAxisParams.h"

#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/KolvexChartTexts.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace TK_ValueAxisParams_impl {
namespace {

// Turns the collected data range and the axis settings into a start, an end, a step and grid
// counters, and converts values to fractions of that axis and back. The range is reset, widened
// series by series and checked before CalculateDrawing uses it. GetOutHorScale01 runs that
// calculation and returns the scale, which NormiereWert and ReNormiereWert combine with the
// StartValue and LogMulti left behind. The calculation can also change the stored step and
// interval count.
constexpr quint16 kMsgYAxis = 1275;
constexpr quint16 kMsgAxisRange = 1281;
constexpr quint16 kMsgInterval = 1148;

// The ends of an empty collected range.
constexpr double kNoMin = 1.7e38;
// The empty range has its minimum above its maximum, so the first ordinary value replaces both
// ends.
constexpr double kNoMax = -1.7e38;

// Decimals of normalised values and of values converted back from polyline points.
constexpr int kNormDecimals = 6;
constexpr int kReNormPointDecimals = 4;

// Nearest integer, halves to even, kept in the 32-bit range.
qint32 roundToInt32(double value)
{
    // Clamping happens in 64 bits, before the narrowing: 3000000000 becomes 2147483647 instead of
    // wrapping.
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2, and then limits the result to
// the 32-bit range.
qint32 truncToInt32(double value)
{
    const qint64 truncated = TruncTowardZero(value);
    return qint32(
        std::clamp<qint64>(truncated, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// 10 multiplied (Count - 1) times into 1; 1 again as soon as it overflows.
double logMultiplier(qint64 Count)
{
    // A Count of 3 gives 100; a Count of 1 or less never enters the loop and gives 1.
    double multi = 1.0;
    for (qint64 i = 1; i < Count; ++i) {
        multi *= 10.0;
        if (!std::isfinite(multi))
            return 1.0;
    }
    return multi;
}

// The widening loops below need a positive step and finite ends to come to an end.
bool canStep(double Step, double Start, double End)
{
    // A NaN step already fails the comparison with 0; the other tests reject infinite steps and
    // ends that are not finite.
    return Step > 0 && std::isfinite(Step) && std::isfinite(Start) && std::isfinite(End);
}

// Child 3 of a Schoeller chart.
bool isSchoellerYAxis(const TK_Kolvex& params)
{
    return params.Ident == 3 && params.ParentKolvex && params.ParentKolvex->IsClassType(KDChartSchoellerClassID);
}

} // namespace
} // namespace TK_ValueAxisParams_impl

void TKClass_ValueAxisParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Each default in this method is set only when InitProperty returns true for its property.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropStep))
        SetStep(10);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserRange);
    InitProperty(ClassOf<TK_PropertyReal>(), PropUserVon);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropUserBis))
        SetUserBis(100);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropUserAbstCMM);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLogScale);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSpiegel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAnzahlHaupt);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlHaupt))
        SetAnzahlHaupt(2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRoundAuto))
        SetRoundAuto(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRoundPercent))
        SetRoundPercent(5);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutDec);
    InitKolvexClass(ClassOf<TKClass_ExtValueAxisRange>(), ObjExtValueAxisRange);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseExponent);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseThousandSeparator);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropYDrawOffset);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawAxis))
        SetDrawAxis(true);
}

void TKClass_ValueAxisParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // -1 means that no width follows from UserAbstCMM; CalcGraphicParams sets it again before each
    // calculation.
    ActGraphicWide = -1;
    ResetGesamtMinMax();
    StartValue = 0.0;
    EndValue = 0.0;
    StepValue = 0.0;
    // A factor of 1 leaves values unchanged until a logarithmic scale sets its own.
    LogMulti = 1.0;
    StartCounter = 0;
    EndCounter = 0;
    RoundToRange = 0;
    CategorieLabels.Clear();
}

TKClass_ExtValueAxisRange* TKClass_ValueAxisParams::ExtValueAxisRange() const
{
    return GetObjectAs<TKClass_ExtValueAxisRange>(ObjExtValueAxisRange);
}

void TKClass_ValueAxisParams::PrepareForCharts()
{
    SetUserAbstCMM(0);
    SetUserRange(false);
    SetUserVon(0);
    SetUserBis(100);
    // From here the number of main intervals rules and the step is derived from it, so the stored
    // Step is not the one drawn.
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(3);
    SetAnzahlTeil(4);
}

bool TKClass_ValueAxisParams::IsOnDataSequenceSerie() const
{
    return HasAsParent(DataSeqSerieClassID);
}

bool TKClass_ValueAxisParams::IsOnTimeLineChart() const
{
    return HasAsParent(KDTimeLineChartClassID);
}

// ---------------------------------------------------------------------------------------------
// Collecting the data range

void TKClass_ValueAxisParams::ResetGesamtMinMax()
{
    GesamtMin = TK_ValueAxisParams_impl::kNoMin;
    GesamtMax = TK_ValueAxisParams_impl::kNoMax;
}

void TKClass_ValueAxisParams::SetGesamtMinMax(double SeriesMin, double SeriesMax)
{
    // The two tests are independent because the first value of an empty range has to become both
    // its minimum and its maximum. A NaN fails both and changes nothing.
    if (SeriesMin < GesamtMin)
        GesamtMin = SeriesMin;
    if (SeriesMax > GesamtMax)
        GesamtMax = SeriesMax;
}

void TKClass_ValueAxisParams::AlignGesamtMinMax(double AMin, double AMax)
{
    // An end still at its empty mark takes the new value whatever its size; the call below then
    // only widens. 10..20 aligned with 5..15 becomes 5..20.
    if (GesamtMin == TK_ValueAxisParams_impl::kNoMin)
        GesamtMin = AMin;
    if (GesamtMax == TK_ValueAxisParams_impl::kNoMax)
        GesamtMax = AMax;
    SetGesamtMinMax(AMin, AMax);
}

void TKClass_ValueAxisParams::CheckGesamtMinMax()
{
    // The end grows by a tenth of the start already widened, so 5..5 becomes 4.5..5.45.
    if (GesamtMin == GesamtMax && GesamtMin != TK_ValueAxisParams_impl::kNoMin && !UserRange()) {
        GesamtMin -= std::fabs(GesamtMin) / 10;
        GesamtMax += std::fabs(GesamtMin) / 10;
    }
    // Written as a negation so that an empty range and a NaN end are caught too. 0..0 also arrives
    // here, since a tenth of 0 widens nothing, and becomes 0..1 or ten steps long.
    if (!(GesamtMax > GesamtMin)) {
        GesamtMin = 0;
        GesamtMax = UseAnzahlHaupt() ? 1 : Step() * 10;
    }
}

// ---------------------------------------------------------------------------------------------
// The axis

void TKClass_ValueAxisParams::CalcAnzahlHauptStep(double UsedMinValue, double UsedMaxValue, double& UsedStep)
{
    // RoundToRange is passed along with the step and is read afterwards by CalculateDrawing as its
    // rounding place, so this call has to come before that rounding.
    NiceAxisStep(AnzahlHaupt(), UsedStep, RoundToRange, UsedMinValue, UsedMaxValue);
}

double TKClass_ValueAxisParams::nonZeroAnzahlHauptStep(double UsedMinValue, double UsedMaxValue)
{
    double step = 0;
    CalcAnzahlHauptStep(UsedMinValue, UsedMaxValue, step);
    // The callers divide by the result, so a step of 0 is replaced by 1.
    return step == 0 ? 1 : step;
}

void TKClass_ValueAxisParams::CalcGraphicParams(double MinSonValue, double MaxSonValue)
{
    using namespace TK_ValueAxisParams_impl;
    // The divisions by Step() below need a value other than 0. The replacement goes into the
    // stored property, as does the one for AnzahlHaupt.
    if (Step() == 0)
        SetStep(1);
    if (AnzahlHaupt() == 0)
        SetAnzahlHaupt(1);
    // n only feeds LogMulti: 4 main intervals give n = 3 and a factor of 100.
    const qint64 n = UseAnzahlHaupt() ? qint64(AnzahlHaupt()) - 1 : RoundHalfEven(Step());
    LogMulti = 1.0;
    ActGraphicWide = -1;
    const double distance = UserAbstCMM();

    if (UserRange()) {
        if (LogScale()) {
            // Set before the test of the distance, because a logarithmic axis needs the factor
            // even when no fixed width is asked for.
            LogMulti = logMultiplier(n);
            if (UserAbstCMM() == 0)
                return;
            // LogMulti cancels out in the difference: from 1 to 1000 there are 3 decades, which at
            // a distance of 15 make a width of 45.
            ActGraphicWide =
                roundToInt32(distance * (Log10Safe(UserBis() * LogMulti) - Log10Safe(UserVon() * LogMulti)));
            return;
        }
        if (UserAbstCMM() == 0)
            return;
        const double span = UserBis() - UserVon();
        // k is the number of intervals: 0 to 100 in steps of 10 gives 10, and a distance of 5
        // makes the width 50.
        const double k = UseAnzahlHaupt() ? span / nonZeroAnzahlHauptStep(UserVon(), UserBis()) : span / Step();
        ActGraphicWide = roundToInt32(k * distance);
        return;
    }

    if (LogScale()) {
        LogMulti = logMultiplier(n);
        if (UserAbstCMM() == 0)
            return;
        // The axis begins at 1 / LogMulti.
        ActGraphicWide = roundToInt32(distance * Log10Safe(MaxSonValue * LogMulti));
        return;
    }
    const double r = MaxSonValue - MinSonValue;
    // Limits a fixed step to about 100 intervals: a range of 5000 with step 10 would have 500, so
    // the stored step becomes 50. This happens before the distance is tested and therefore also
    // without a fixed width.
    if (r / Step() > 99)
        SetStep(r / 100);
    if (UserAbstCMM() == 0)
        return;
    if (UseAnzahlHaupt())
        ActGraphicWide = roundToInt32(distance * r / nonZeroAnzahlHauptStep(MinSonValue, MaxSonValue));
    else
        ActGraphicWide = roundToInt32(r / Step() * distance);
}

void TKClass_ValueAxisParams::CalculateDrawing()
{
    using namespace TK_ValueAxisParams_impl;
    // Has to run first: it sets LogMulti and may replace the step and the interval count, all of
    // which are read below.
    CalcGraphicParams(GesamtMin, GesamtMax);
    const bool userRange = UserRange();
    StartValue = userRange ? UserVon() : GesamtMin;
    EndValue = userRange ? UserBis() : GesamtMax;
    // Records that an end was imposed from outside. Then no percentage margin is added, and with a
    // given interval count the ends are rounded even when RoundAuto is off.
    bool forced = false;

    // The range ends the time-line chart computed.
    const TKClass_ExtValueAxisRange* extended = ExtValueAxisRange();
    if (!userRange && extended && extended->RangeData()) {
        if (extended->UpperRangeOK) {
            const TRangeDataType type = extended->UpperRangeDataType();
            // trdt_MacroAbsolut replaces the end in either direction, while trdt_MacroMax only
            // pulls it in: with a limit of 100 an end of 120 becomes 100 and an end of 80 stays.
            if (type == trdt_MacroAbsolut || (type == trdt_MacroMax && EndValue > extended->UpperRange)) {
                EndValue = extended->UpperRange;
                forced = true;
            }
        }
        if (extended->LowerRangeOK) {
            const TRangeDataType type = extended->LowerRangeDataType();
            // Mirror image of the upper end: with a limit of 0 under trdt_MacroMax a start of -20
            // becomes 0 and a start of 5 stays.
            if (type == trdt_MacroAbsolut || (type == trdt_MacroMax && StartValue < extended->LowerRange)) {
                StartValue = extended->LowerRange;
                forced = true;
            }
        }
    }
    // Taken before any widening, so that the steps below can tell when they push an axis across
    // zero that the data did not cross.
    const bool allPositive = StartValue >= 0 && EndValue >= 0;
    const bool allNonPositive = StartValue <= 0 && EndValue <= 0;

    if (!userRange && extended && extended->UseMinRange()) {
        // d is half of the missing width: 4..6 with a minimum range of 10 gives d = 4 and the axis
        // 0..10.
        const double d = (extended->MinRange() - (EndValue - StartValue)) / 2;
        if (d > 0) {
            StartValue -= d;
            EndValue += d;
            forced = true;
            // What falls below zero is moved to the other end, so the width is kept: 1..3 with a
            // minimum of 10 becomes -3..7 and then 0..10.
            if (allPositive && StartValue < 0) {
                EndValue += std::fabs(StartValue);
                StartValue = 0;
            }
            // The same for an axis below zero: -3..-1 becomes -7..3 and then -10..0.
            if (allNonPositive && EndValue > 0) {
                StartValue -= EndValue;
                EndValue = 0;
            }
        }
    }

    if (LogScale()) {
        StartCounter = 0;
        // Counts whole decades: an end of 2000 with LogMulti 100 has a logarithm of about 5.3 and
        // gives 5.
        EndCounter = truncToInt32(Log10Safe(EndValue * LogMulti));
        return;
    }

    double margin = 0;
    // 5 percent of a range of 200 is 200 / 20 = 10. The test for a percentage above 0 also keeps
    // the divisor from being 0.
    if (!forced && !userRange && RoundAuto() && RoundPercent() > 0)
        margin = (EndValue - StartValue) / (100.0 / RoundPercent());

    if (!UseAnzahlHaupt()) {
        StepValue = Step();
        if (!userRange && RoundAuto()) {
            const double s0 = StartValue;
            // Truncation goes toward zero, so with step 10 a start of 23 becomes 20 but -97
            // becomes -90, inside the data. The loop below moves such a start outward when there
            // is a margin.
            StartValue = std::trunc(StartValue / StepValue) * StepValue;
            if (margin != 0 && canStep(StepValue, StartValue, EndValue)) {
                // The subtraction grows with i and accumulates: -97..-3 in steps of 10 starts
                // at -120, not at -110.
                for (qint64 i = 0; s0 - margin < StartValue; ++i) {
                    StartValue -= double(i) * StepValue;
                    // Data without negative values keeps an axis that begins at 0 at the lowest.
                    if (allPositive && StartValue < 0) {
                        StartValue = 0;
                        break;
                    }
                }
            }
            const double e0 = EndValue;
            EndValue = RoundToDecimals(StartValue, -RoundToRange);
            if (canStep(StepValue, StartValue, e0)) {
                // Walks up from the start until the end and its margin are covered: 23..58 with
                // step 10 and margin 1.75 starts at 20 and ends at 60. Multiplying by i keeps
                // rounding errors from adding up.
                for (qint64 i = 0; e0 + margin > EndValue; ++i) {
                    EndValue = StartValue + double(i) * StepValue;
                    if (allNonPositive && EndValue > 0) {
                        EndValue = 0;
                        break;
                    }
                }
            }
        }
        // Both counters come from the grid here; the logarithmic and the interval-count branches
        // start theirs at 0.
        GridIndexRange(StartCounter, EndCounter, StartValue, EndValue, StepValue);
        return;
    }

    // With a given interval count the margin is added to the ends before the step is chosen, so
    // that the step already fits the wider range. Neither end may cross zero through it.
    if (margin > 0) {
        StartValue -= margin;
        if (allPositive && StartValue < 0)
            StartValue = 0;
        EndValue += margin;
        if (allNonPositive && EndValue > 0)
            EndValue = 0;
        margin = 0;
    }
    CalcAnzahlHauptStep(StartValue, EndValue, StepValue);
    if (!userRange && (RoundAuto() || forced)) {
        // Valid only after CalcAnzahlHauptStep has set RoundToRange for this range; a value of -2
        // rounds to 2 decimals.
        const int decimals = -RoundToRange;
        const double s0 = StartValue;
        // Rounding can lift the start above the data, and the loop lowers it again: 2.6 rounds to
        // 3 and with step 1 ends at 2.
        StartValue = RoundToDecimals(StartValue, decimals);
        if (canStep(StepValue, StartValue, EndValue)) {
            // Accumulates as the fixed step does.
            for (qint64 i = 0; s0 < StartValue; ++i) {
                StartValue = RoundToDecimals(StartValue - double(i) * StepValue, decimals);
                if (allPositive && StartValue < 0) {
                    StartValue = 0;
                    break;
                }
            }
        }
        const double e0 = EndValue;
        // The search for the end begins at the rounded start and goes up by multiples of the step
        // until the old end is covered.
        EndValue = RoundToDecimals(StartValue, decimals);
        if (canStep(StepValue, StartValue, e0)) {
            for (qint64 i = 0; e0 > EndValue; ++i) {
                EndValue = RoundToDecimals(StartValue + double(i) * StepValue, decimals);
                if (allNonPositive && EndValue > 0) {
                    EndValue = 0;
                    break;
                }
            }
        }
        // Rounding changed the range, so the step is chosen again. One end is then placed exactly
        // AnzahlHaupt steps from the other: 4 steps of 25 from 0 end at 100.
        CalcAnzahlHauptStep(StartValue, EndValue, StepValue);
        // An axis at or below zero keeps its end and moves its start: with an end of 0 and 4 steps
        // of 25 it starts at -100.
        if (allNonPositive && !allPositive)
            StartValue = EndValue - AnzahlHaupt() * StepValue;
        else
            EndValue = StartValue + AnzahlHaupt() * StepValue;
    }
    StartCounter = 0;
    // For 0..100 with step 25 this is 4 + 1 = 5; without a positive step it is 1, which avoids the
    // division.
    EndCounter = StepValue > 0 ? truncToInt32((EndValue - StartValue) / StepValue) + 1 : 1;
}

double TKClass_ValueAxisParams::GetOutHorScale(double MinSonValue, double MaxSonValue, qint32 UsedGraphicWide) const
{
    // A width of 0 cannot be divided by, so the neutral scale 1 is returned.
    if (UsedGraphicWide == 0)
        return 1;
    const double length = UsedGraphicWide;
    double scale = 0;
    // The result is in decades per unit of width on a logarithmic axis and in axis values per unit
    // otherwise. For the collected range a negative minimum counts as 0 before the logarithm.
    if (LogScale()) {
        if (UserRange())
            scale = (Log10Safe(UserBis() * LogMulti) - Log10Safe(UserVon() * LogMulti)) / length;
        else
            scale = (Log10Safe(MaxSonValue * LogMulti) - Log10Safe(std::max(MinSonValue, 0.0) * LogMulti)) / length;
    } else {
        scale = UserRange() ? (UserBis() - UserVon()) / length : (MaxSonValue - MinSonValue) / length;
    }
    // NormiereWert divides by this result, so an axis without extent gets 1.
    return scale == 0 ? 1 : scale;
}

double TKClass_ValueAxisParams::GetOutHorScale01()
{
    // Refreshes StartValue, EndValue and LogMulti before they are used. With a width of 1 the
    // scale is the whole span of the axis, which makes normalised values fractions of it.
    CalculateDrawing();
    return GetOutHorScale(StartValue, EndValue, 1);
}

// ---------------------------------------------------------------------------------------------
// Normalisation

double TKClass_ValueAxisParams::NormiereWert(double AxisScale, double Value) const
{
    // Has to be the start of the range from which AxisScale was computed, or the fractions would
    // be shifted.
    const double base = UserRange() ? UserVon() : StartValue;
    double f = 0;
    // On a linear axis 50..150 the value 75 gives 25 / 100 = 0.25. On a logarithmic axis from 1 to
    // 1000 the value 100 gives 2 / 3, and a value below the base gives -1 without taking its
    // logarithm.
    if (LogScale())
        f = Value - base >= 0 ? (Log10Safe(Value * LogMulti) - Log10Safe(base * LogMulti)) / AxisScale : -1;
    else
        f = (Value - base) / AxisScale;
    // A mirrored axis counts from the other end, so 0.25 becomes 0.75 and the -1 of a value below
    // the base becomes 2.
    if (Spiegel())
        f = 1 - f;
    return RoundToDecimals(f, TK_ValueAxisParams_impl::kNormDecimals);
}

double TKClass_ValueAxisParams::ReNormiereWert(double AxisScale, double Value) const
{
    // Undoes the mirroring before the scaling, the reverse order of NormiereWert: 0.75 on a
    // mirrored axis 50..150 gives v = 25 and the value 75.
    const double v = AxisScale * (Spiegel() ? 1 - Value : Value);
    // The base of NormiereWert, so that a value converted there and back stays the same.
    const double base = UserRange() ? UserVon() : StartValue;
    if (!LogScale())
        return base + v;
    const double product = base * LogMulti;
    // A base at or below 0 has no logarithm to add to, so only the scaled offset comes back.
    if (!(product > 0) || !std::isfinite(product))
        return v;
    const double logBase = std::log10(product);
    // With base 1, LogMulti 100 and v = 2 the exponent is 2 + 2, the power 10000, and dividing by
    // LogMulti gives 100.
    const double power = std::pow(10.0, logBase + v);
    if (!std::isfinite(power))
        return logBase;
    return power / LogMulti;
}

double TKClass_ValueAxisParams::NormiereEinzelWert(double Value)
{
    // Recalculates the axis on each call; for many values, compute the scale once and call
    // NormiereWert, as the table and polyline methods do.
    const double scale = GetOutHorScale01();
    return NormiereWert(scale, Value);
}

double TKClass_ValueAxisParams::ReNormiereEinzelWert(double Value)
{
    const double scale = GetOutHorScale01();
    return ReNormiereWert(scale, Value);
}

void TKClass_ValueAxisParams::NormiereWerte(TKClass_Table* Pictures, qint32 Column)
{
    using namespace TK_ValueAxisParams_impl;
    if (!Pictures || Pictures->GetRecordCount() == 0)
        return;
    const double scale = GetOutHorScale01();
    for (qsizetype i = 0; i < Pictures->GetRecordCount(); ++i) {
        // The result replaces the value in the same column, so a second run would normalise
        // fractions instead of axis values.
        if (TKClass_Record* record = Pictures->GetRecord(i))
            record->SetValueReal(Column, kNormDecimals, NormiereWert(scale, record->GetValueReal(Column)));
    }
}

void TKClass_ValueAxisParams::NormiereKreisWerte(TKClass_Table* Pictures, qint32 ColumnRadius, qint32 ColumnAngle,
                                                 const TKClass_AngleParam* AAngleParam)
{
    using namespace TK_ValueAxisParams_impl;
    if (!Pictures || !AAngleParam || Pictures->GetRecordCount() == 0)
        return;
    const double scale = GetOutHorScale01();
    for (qsizetype i = 0; i < Pictures->GetRecordCount(); ++i) {
        TKClass_Record* record = Pictures->GetRecord(i);
        if (!record)
            continue;
        // Both columns are read before either is written, because they hold the polar input and
        // then the Cartesian output.
        const double r = NormiereWert(scale, record->GetValueReal(ColumnRadius));
        const double a = AAngleParam->Angle(record->GetValueReal(ColumnAngle)) * std::numbers::pi / 180.0;
        // The radius column receives the sine part and the angle column the cosine part: r = 0.5
        // at 90 degrees gives 0.5 and 0.
        record->SetValueReal(ColumnRadius, kNormDecimals, r * std::sin(a));
        record->SetValueReal(ColumnAngle, kNormDecimals, r * std::cos(a));
    }
}

void TKClass_ValueAxisParams::NormierePolyPointsX(TKClass_PolyPoints* PolyPoints)
{
    if (!PolyPoints)
        return;
    const double scale = GetOutHorScale01();
    // PointAt returning null ends the loop, so no separate count is needed.
    for (qsizetype i = 0; TKClass_PolyPoint* point = PolyPoints->PointAt(i); ++i)
        point->SetRX(NormiereWert(scale, point->RX()));
}

void TKClass_ValueAxisParams::NormierePolyPointsY(TKClass_PolyPoints* PolyPoints)
{
    if (!PolyPoints)
        return;
    const double scale = GetOutHorScale01();
    for (qsizetype i = 0; TKClass_PolyPoint* point = PolyPoints->PointAt(i); ++i)
        point->SetRY(NormiereWert(scale, point->RY()));
}

void TKClass_ValueAxisParams::ReNormierePolyPointsX(TKClass_PolyPoints* PolyPoints)
{
    using namespace TK_ValueAxisParams_impl;
    if (!PolyPoints)
        return;
    const double scale = GetOutHorScale01();
    // Works in place and expects fractions of the current axis; the axis is calculated once,
    // before the first point.
    for (qsizetype i = 0; TKClass_PolyPoint* point = PolyPoints->PointAt(i); ++i)
        point->SetRX(RoundToDecimals(ReNormiereWert(scale, point->RX()), kReNormPointDecimals));
}

void TKClass_ValueAxisParams::ReNormierePolyPointsY(TKClass_PolyPoints* PolyPoints)
{
    using namespace TK_ValueAxisParams_impl;
    if (!PolyPoints)
        return;
    const double scale = GetOutHorScale01();
    for (qsizetype i = 0; TKClass_PolyPoint* point = PolyPoints->PointAt(i); ++i)
        point->SetRY(RoundToDecimals(ReNormiereWert(scale, point->RY()), kReNormPointDecimals));
}

void TKClass_ValueAxisParams::NormiereStatisticResults(TSummaryStatisticResults& StatisticResults)
{
    // One calculation of the axis serves every value (NormiereEinzelWert would repeat it).
    const double scale = GetOutHorScale01();
    TSummaryStatisticResults& r = StatisticResults;
    // The Res_ fields keep the axis values, and the fractions go into the matching NRes_ fields.
    r.NRes_Min = NormiereWert(scale, r.Res_Min);
    r.NRes_Max = NormiereWert(scale, r.Res_Max);
    r.NRes_Sum = NormiereWert(scale, r.Res_Sum);
    r.NRes_Mean = NormiereWert(scale, r.Res_Mean);
    r.NRes_Median = NormiereWert(scale, r.Res_Median);
    r.NRes_StdDev = NormiereWert(scale, r.Res_StdDev);
    r.NRes_Variance = NormiereWert(scale, r.Res_Variance);
    r.NRes_VarianceCoefficient = NormiereWert(scale, r.Res_VarianceCoefficient);
    r.NRes_WeightedAvarage = NormiereWert(scale, double(r.Res_WeightedAvarage));
}

// ---------------------------------------------------------------------------------------------
// Category axes

void TCategorieLabels::AddLabel(double Position, const QString& Caption)
{
    FLabels.push_back({Position, Caption});
}

// Sets up a linear axis from 0 with one interval per unit. 5 categories give an end of 6, and each
// of StartOnAxis and EndOnAxis takes one off, down to 4.
void TKClass_ValueAxisParams::SetAxisCategories(qint32 CatCount, bool StartOnAxis, bool EndOnAxis)
{
    SetAnzahlTeil(0);
    SetLogScale(false);
    SetCutDec(true);
    SetDecimals(0);
    SetUseAnzahlHaupt(true);
    SetSpiegel(false);
    SetUserRange(true);
    SetUserVon(0);
    double bis = double(CatCount) + 1;
    if (StartOnAxis)
        bis -= 1;
    if (EndOnAxis)
        bis -= 1;
    // Without categories the end could reach -1; a minimum of 1 keeps the range from being empty
    // or reversed.
    bis = std::max(bis, 1.0);
    SetUserBis(bis);
    // AnzahlHaupt is a byte: more categories keep the largest number of intervals it holds
    // instead of wrapping round.
    SetAnzahlHaupt(quint8(std::clamp<qint64>(RoundHalfEven(bis), 1, 255)));
}

void TKClass_ValueAxisParams::PrepareAxisCategories(qint32 CatCount, bool UseRealDistances)
{
    SetAxisCategories(CatCount, false, false);
    if (UseRealDistances) {
        // Needs the collected maximum, so the data range has to be gathered first. A maximum of
        // 200 gives 5 percent = 10 on both sides, hence -10..210; the interval count still follows
        // the categories.
        const double x = GesamtMax * 0.05;
        SetUserVon(-x);
        SetUserBis(GesamtMax + x);
    }
}

void TKClass_ValueAxisParams::ClearCategoriesLabels()
{
    // The list does not stay empty: blank captions at 0, 1 and 2 take the place of the old labels.
    CategorieLabels.Clear();
    for (const double position : {0.0, 1.0, 2.0})
        CategorieLabels.AddLabel(position, QString());
}

// ---------------------------------------------------------------------------------------------
// Presentation

QString TKClass_ValueAxisParams::UserClassName() const
{
    using namespace TK_ValueAxisParams_impl;
    if (isSchoellerYAxis(*this))
        return MessageText(kMsgYAxis);
    const TKClass_DataSeq* dataSeq = DataSeqOf(this);
    if (dataSeq) {
        const TKClass_DataSeqSeriesOptions* options = dataSeq->SeriesOptions();
        const bool arrangeHorizontal = options && options->ArangeHorizontal();
        if (IsOnDataSequenceSerie()) {
            // Within a series the short name applies only while the parameter axes are neither
            // arranged horizontally nor set per series; missing options count as neither.
            if (!arrangeHorizontal && !(options && options->ParameterAxisEachSerie()))
                return MessageText(kMsgInterval);
        } else {
            // Outside a series the addition in brackets appears when the arrangement is not
            // horizontal and the axis does not use the master scale, or when there is no axis.
            const TKClass_ValueAxis* axis = dataSeq->ParameterAchse();
            if (!arrangeHorizontal && !(axis && axis->UseMasterSkala()))
                return MessageText(kMsgAxisRange) + QStringLiteral(" (") + KolvexChartText(kct_OnlyGrid)
                       + QStringLiteral(")");
        }
    }
    return MessageText(kMsgAxisRange);
}

qint32 TKClass_ValueAxisParams::ClassImageIndex() const
{
    using namespace TK_ValueAxisParams_impl;
    return isSchoellerYAxis(*this) || HasAsParent(KDTimeLineYAxisClassID) ? 52 : 55;
}

void TKClass_ValueAxisParams::TreeViewUI_CreateChildNodes()
{
    // CalculateDrawing ignores the extended range while a user range is set, so its node is
    // offered only without one.
    if (IsOnTimeLineChart() && !UserRange()) {
        if (TKClass_ExtValueAxisRange* range = ExtValueAxisRange())
            TreeViewUI_AddChildClass(range);
    }
}

TK_KolvexClass TKClass_ValueAxisParams::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The chart axes are tested first and share one frame, whatever series options apply.
    if (HasAsParent(KDChartAxisClassID) || HasAsParent(KDChartCircleClassID) || HasAsParent(KDChartSchoellerClassID)
        || HasAsParent(KDTimeLineYAxisClassID))
        return TK_KolvexClass::Of<TKFrame_KDChartAxisScale>();
    if (const TK_Kolvex* serie = GetParentClass(DataSeqSerieClassID)) {
        const TKClass_DataSeq* dataSeq = DataSeqOf(this);
        const TKClass_DataSeqSeriesOptions* options = dataSeq ? dataSeq->SeriesOptions() : nullptr;
        if (options && !options->ArangeHorizontal()) {
            if (!options->ParameterAxisEachSerie())
                return TK_KolvexClass::Of<TKFrame_ValueAxisRange>();
            // Only series with a sort id above 1 get this frame; the others, like a horizontal
            // arrangement, fall through to the inherited one.
            if (serie->SortID > 1)
                return TK_KolvexClass::Of<TKFrame_DataSeqValueAxisEachSerie>();
        }
    }
    return TK_Kolvex::GetFrameClass(referenceObject);
}
