/*
 * Derives figures and new tables from a table's records: summary statistics, percentiles, values
 * per time interval, a merged layer table and the device points of a curve. The field statistics
 * collect values into an array and leave the arithmetic to CalcSummaryStatistics, and the macro
 * method turns their results into text. Several methods depend on record order, because they
 * compare neighbours or take the first and last record as limits. Normiere and
 * SelectByMesFrequency change the table itself, and the layer summary uses up its source tables.
 */
#include "tables/TK_Table.h"

#include "core/collections/TK_Coll.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/GeometryUtils.h"
#include "core/util/ValueFormats.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tables/KolvexWorldConversion.h"

#include <cmath>

namespace TK_Table_Statistics_impl {
namespace {

// The tolerance is 1e-12 of the smaller magnitude, but at least 1e-12. Near 1000 it is about 1e-9,
// while near 0 or 1 the fixed minimum applies.
bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
}

QString fixed8(double value)
{
    return QString::number(value, 'f', 8);
}

// The start of the interval of the date-time for the time ranges 0 to 5; 0 for other ranges.
double intervalKey(double dateTime, quint8 range, bool pos, int startMonth)
{
    TDateTimeParts p;
    if (!TryDecodeDateTime(dateTime, p))
        return 0;
    double date = 0;
    double time = 0;
    auto at = [&](int y, int m, int d, int h, int n, int s) {
        TryEncodeDate(y, m, d, date);
        TryEncodeTime(h, n, s, 0, time);
        return CombineDateAndTime(date, time);
    };
    // With pos the key lies inside the interval instead of at its start. For 14:37:50, range 0
    // gives 14:37:30 instead of 14:37:00, and range 1 gives 14:30 instead of 14:00. Range 3 gives
    // the 15th instead of the 1st.
    switch (range) {
    case 0: return at(p.Year, p.Month, p.Day, p.Hour, p.Minute, pos ? 30 : 0);
    case 1: return at(p.Year, p.Month, p.Day, p.Hour, pos ? 30 : 0, 0);
    case 2: return at(p.Year, p.Month, p.Day, pos ? 12 : 0, 0, 0);
    case 3: return at(p.Year, p.Month, pos ? 15 : 1, 0, 0, 0);
    case 4:
        // With a start month, the key is 1 January of the year that MonthOfWaterYear returns, and
        // pos has no effect.
        if (startMonth != 0) {
            int year = 0;
            int month = 0;
            MonthOfWaterYear(startMonth, dateTime, year, month);
            return at(year, 1, 1, 0, 0, 0);
        }
        return at(p.Year, pos ? 7 : 1, 1, 0, 0, 0);
    case 5:
        // The month is counted within the water year here, so its month 8 falls into the second
        // half and gives 1 July of that year, and month 3 gives 1 January. As for range 4, pos is
        // not used.
        if (startMonth != 0) {
            int year = 0;
            int month = 0;
            MonthOfWaterYear(startMonth, dateTime, year, month);
            return at(year, month > 6 ? 7 : 1, 1, 0, 0, 0);
        }
        // Calendar halves: August gives 1 July, or 1 October with pos; May gives 1 January, or 1
        // April with pos.
        if (p.Month > 6)
            return at(p.Year, pos ? 10 : 7, 1, 0, 0, 0);
        return at(p.Year, pos ? 4 : 1, 1, 0, 0, 0);
    default: return 0;
    }
}

// The interval keys of one walk over a table's time stamps: the calendar of a day is decoded,
// and the key of ranges 2 to 5 (or the date of ranges 0 and 1) worked out, once per day.
class TIntervalKeys {
public:
    TIntervalKeys(quint8 range, bool pos, int startMonth)
        : FRange(range), FPos(pos), FStartMonth(startMonth)
    {
    }

    // Returns the same key as intervalKey for ranges 0 to 5. A time stamp that cannot be decoded
    // gives 0 and leaves the remembered day untouched.
    double Of(double dateTime)
    {
        TDateTimeParts p;
        if (!FDecoder.Decode(dateTime, p))
            return 0;
        const bool sameDay = FHasDay && p.Year == FYear && p.Month == FMonth && p.Day == FDayOfMonth;
        if (!sameDay) {
            FHasDay = true;
            FYear = p.Year;
            FMonth = p.Month;
            FDayOfMonth = p.Day;
            // The first time stamp of a day supplies the key for the rest of it. This holds for
            // ranges 2 to 5 because they ignore hour and minute, and it relies on MonthOfWaterYear
            // giving one result for the whole day.
            if (FRange >= 2) {
                FDayKey = intervalKey(dateTime, FRange, FPos, FStartMonth);
            } else {
                FDate = 0;
                TryEncodeDate(p.Year, p.Month, p.Day, FDate);
            }
        }
        if (FRange >= 2)
            return FDayKey;
        double time = 0;
        if (FRange == 0)
            TryEncodeTime(p.Hour, p.Minute, FPos ? 30 : 0, 0, time);
        else
            TryEncodeTime(p.Hour, FPos ? 30 : 0, 0, 0, time);
        return CombineDateAndTime(FDate, time);
    }

private:
    TDateTimeDecoder FDecoder;
    quint8 FRange;
    bool FPos;
    int FStartMonth;
    bool FHasDay = false;
    int FYear = 0;
    int FMonth = 0;
    int FDayOfMonth = 0;
    double FDayKey = 0;
    double FDate = 0;
};

} // namespace
} // namespace TK_Table_Statistics_impl

// Nothing is reset at the start: FirstValueDate and LastValueDate are compared with the values the
// caller passes in, so a structure reused from another run would carry its dates over. Records
// whose field has no valid number are left out.
void TKClass_Table::CalculateFieldStatistic(qint32 FieldIndex, bool AllowNegativeValue,
                                            TSummaryStatisticResults& StatisticResults) const
{
    double minimum = 1e27;
    double maximum = -1e27;
    TKD_ValueArray values;
    values.reserve(GetRecordCount());
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* record = GetRecord(i);
        bool ok = false;
        double value = record->GetValueReal(FieldIndex, ok);
        if (!ok)
            continue;
        // Where negative values are not allowed, symbol values are skipped and other negative ones
        // count by their magnitude, so -3.5 enters as 3.5.
        if (!AllowNegativeValue && value < 0) {
            if (TKClass_Record::MES_IsSymbolValue(value))
                continue;
            value = std::fabs(value);
        }
        // Fields 4 and 5 supply the date and time texts. A record without a date still counts in
        // the summary, but cannot set the first, last, minimum or maximum date.
        const QString dateText = record->GetValue(4);
        if (!dateText.isEmpty()) {
            double date = StrDMYToDate(dateText);
            const QString timeText = record->GetValue(5);
            date = KDO_AddTimeText(timeText, date);
            // First and last are decided by date and not by position, so the records need not be
            // sorted.
            if (date < StatisticResults.FirstValueDate) {
                StatisticResults.FirstValueDate = date;
                StatisticResults.FirstValue = value;
            }
            if (date > StatisticResults.LastValueDate) {
                StatisticResults.LastValueDate = date;
                StatisticResults.LastValue = value;
            }
            // The strict comparison keeps the date of the earliest record in table order when
            // several share the minimum; the maximum works the same way.
            if (value < minimum) {
                minimum = value;
                StatisticResults.MinValueDate = date;
            }
            if (value > maximum) {
                maximum = value;
                StatisticResults.MaxValueDate = date;
            }
        }
        values.append(value);
    }
    CalcSummaryStatistics(values, StatisticResults);
}

// Expects the records in ascending order of FieldIndex, since the limits of the series are read
// from the first and last record only. An empty table resets the results and leaves the global
// limits alone.
void TKClass_Table::CalculateParameterStatistic(qint32 FieldIndex, qint32 StatisticFieldIndex, double& GlobalTimeXMax,
                                                double& GlobalTimeXMin, TSummaryStatisticResults& StatisticResults) const
{
    StatisticResults.ResetValues();
    const qsizetype count = GetRecordCount();
    if (count == 0)
        return;
    StatisticResults.SerieMinX = GetRecord(0)->GetValueReal(FieldIndex);
    StatisticResults.SerieMaxX = GetRecord(count - 1)->GetValueReal(FieldIndex);
    // The global limits are only ever widened, so passing the same two variables for several
    // tables yields the span of them all. The caller has to set their starting values.
    GlobalTimeXMin = std::min(GlobalTimeXMin, StatisticResults.SerieMinX);
    GlobalTimeXMax = std::max(GlobalTimeXMax, StatisticResults.SerieMaxX);
    TKD_ValueArray values;
    values.reserve(count);
    StatisticResults.WeightedAvarageX.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        values.append(GetRecord(i)->GetValueReal(StatisticFieldIndex));
        // Each x value is appended together with its statistic value, so both lists share one
        // index.
        StatisticResults.WeightedAvarageX.append(GetRecord(i)->GetValueReal(FieldIndex));
    }
    CalcSummaryStatistics(values, StatisticResults);
}

// Returns the number of values used; with 0 the results stay as ResetValues left them.
qint32 TKClass_Table::CalculateRangeStatistic(qint32 TimeXFieldIndex, qint32 StatisticFieldIndex, bool OnlyInRange,
                                              TSummaryStatisticResults& StatisticResults) const
{
    StatisticResults.ResetValues();
    TKD_ValueArray values;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const double x = GetRecord(i)->GetValueReal(TimeXFieldIndex);
        // Both limits belong to the range: of x values -0.1, 0, 0.5, 1 and 1.2, three are used.
        if (OnlyInRange && (x < 0 || x > 1))
            continue;
        values.append(GetRecord(i)->GetValueReal(StatisticFieldIndex));
        StatisticResults.WeightedAvarageX.append(x);
    }
    if (values.isEmpty())
        return 0;
    CalcSummaryStatistics(values, StatisticResults);
    return qint32(values.size());
}

// Returns 0 when no record has a valid number, which looks the same as a real result of 0.
// CalculateStatisticMacro therefore searches for a valid value before it calls this method.
double TKClass_Table::CalculatePercentil(qint32 FieldIndex, double Percent) const
{
    TSortedRealColl sorted(true);
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        bool ok = false;
        const double value = GetRecord(i)->GetValueReal(FieldIndex, ok);
        if (ok)
            sorted.Insert(new TRealObj(value));
    }
    const double result = sorted.Count() == 0 ? 0.0
                          : sorted.Count() == 1 ? sorted.Item(0)->Wert
                                                : sorted.Percentile(Percent);
    // The sorted objects are released only after the result has been read, because a single value
    // is taken straight from its object.
    sorted.FreeAll();
    return result;
}

// Result is cleared first and stays empty for a missing field definition, an unknown statistic
// name or a field type without that statistic.
void TKClass_Table::CalculateStatisticMacro(const TKClass_FieldDef* FieldDef, qint32 FieldIndex, QString& Result,
                                            const QString& OptionalFormat, const QString& StatisticName) const
{
    Result.clear();
    if (!FieldDef)
        return;
    const QString name = StatisticName.toUpper();
    auto valueText = [&](double value, const QString& format) {
        const QString text = FieldDef->GetRealFormatEString(value);
        return format.isEmpty() ? text : ApplyValueFormat(text, format, value);
    };
    auto dateText = [&](double date) {
        return OptionalFormat.isEmpty() ? KDO_DateToText(date) : FormatDMYDateDefault(DateToStrDMY(date), OptionalFormat);
    };
    const qsizetype count = GetRecordCount();
    if (name.startsWith(QLatin1String("PERCENTIL"))) {
        bool ok = false;
        // For percentiles the optional format carries the percentage, as a whole number from 1 to
        // 99. A text such as 12.5 does not convert and gives an empty result.
        const int percent = OptionalFormat.trimmed().toInt(&ok);
        // One valid value gives that value, none an empty text.
        bool anyValue = false;
        for (qsizetype i = 0; i < count && !anyValue; ++i)
            GetRecord(i)->GetValueReal(FieldIndex, anyValue);
        if (count > 0 && ok && percent > 0 && percent < 100 && anyValue)
            Result = valueText(CalculatePercentil(FieldIndex, percent), OptionalFormat);
        return;
    }
    const QChar letter = FieldDef->Field_TypeC();
    // Numeric fields are handled before the test for an empty table, so that COUNT can still
    // answer 0 there, while the other names give an empty text.
    if (letter == u'N') {
        TSummaryStatisticResults results;
        CalculateFieldStatistic(FieldIndex, FieldDef->MesParamNegativeAllowed(), results);
        if (results.Res_Count == 0) {
            if (name == u"COUNT")
                Result = QStringLiteral("0");
            return;
        }
        if (name == u"COUNT")
            Result = QString::number(results.Res_Count);
        else if (name == u"FIRSTDATE")
            Result = dateText(results.FirstValueDate);
        else if (name == u"LASTDATE")
            Result = dateText(results.LastValueDate);
        else if (name == u"MINDATE")
            Result = dateText(results.MinValueDate);
        else if (name == u"MAXDATE")
            Result = dateText(results.MaxValueDate);
        else {
            // Maps a statistic name to the result member that holds it; a further plain number
            // needs just another entry here.
            static const struct {
                const char* name;
                double TSummaryStatisticResults::*value;
            } kValues[] = {
                {"LAST", &TSummaryStatisticResults::LastValue},
                {"FIRST", &TSummaryStatisticResults::FirstValue},
                {"MIN", &TSummaryStatisticResults::Res_Min},
                {"MAX", &TSummaryStatisticResults::Res_Max},
                {"MEAN", &TSummaryStatisticResults::Res_Mean},
                {"SUM", &TSummaryStatisticResults::Res_Sum},
                {"STDDEV", &TSummaryStatisticResults::Res_StdDev},
                {"VARIANCE", &TSummaryStatisticResults::Res_Variance},
                {"VARIANCECOEFF", &TSummaryStatisticResults::Res_VarianceCoefficient},
            };
            for (const auto& entry : kValues) {
                if (name == QLatin1String(entry.name))
                    Result = valueText(results.*entry.value, OptionalFormat);
            }
        }
        return;
    }
    if (count == 0)
        return;
    // Date and text fields know FIRST and LAST only, and these mean the first and last record in
    // table order, unlike the numeric branch, which goes by date.
    if (letter == u'D') {
        if (name == u"FIRST")
            Result = dateText(GetRecord(0)->GetValueDate(FieldIndex));
        else if (name == u"LAST")
            Result = dateText(GetRecord(count - 1)->GetValueDate(FieldIndex));
    } else if (letter == u'C') {
        if (name == u"FIRST")
            Result = GetRecord(0)->GetValue(FieldIndex);
        else if (name == u"LAST")
            Result = GetRecord(count - 1)->GetValue(FieldIndex);
    }
}

// Ranges 0 to 5 append one result record per interval, ranges 6 to 8 a single one for all selected
// records. The result table is not cleared, so existing records stay in front.
void TKClass_Table::CalculateTimeStatistic(TStatisticMethods StatisticMethods, quint8 TimeRange, bool TimeRangePos,
                                           int StartMonth, TKClass_Table* ResultTable, qint32 DateField,
                                           qint32 ValueField, qint32 ResultFieldMean, qint32 ResultFieldSum,
                                           qint32 ResultFieldMin, qint32 ResultFieldMinDate, qint32 ResultFieldMax,
                                           qint32 ResultFieldMaxDate) const
{
    using namespace TK_Table_Statistics_impl;
    if (GetRecordCount() == 0 || !ResultTable || TimeRange > 8)
        return;
    QList<const TKClass_Record*> group;
    double groupKey = 0;
    // Writes the collected group as one record and empties it. An empty group is ignored, so the
    // first interval change, which has nothing before it, produces no record.
    auto writeOut = [&] {
        if (group.isEmpty())
            return;
        TKClass_Record* out = ResultTable->AppendRecord();
        out->AssignClass(group.front());
        out->SetValue(DateField, fixed8(groupKey));
        TKD_ValueArray values;
        for (const TKClass_Record* record : group)
            values.append(record->GetValueReal(ValueField));
        if (StatisticMethods & tsm_Mean) {
            double sum = 0;
            for (const double v : values)
                sum += v;
            out->SetValue(ResultFieldMean, fixed8(sum / double(values.size())));
        }
        if (StatisticMethods & tsm_Sum) {
            double sum = 0;
            for (const double v : values)
                sum += v;
            out->SetValue(ResultFieldSum, fixed8(sum));
        }
        auto extreme = [&](bool isMin, qint32 valueField, qint32 dateField) {
            qint32 index = -1;
            const double value = isMin ? ArrayMinIndex(values, index) : ArrayMaxIndex(values, index);
            out->SetValue(valueField, fixed8(value));
            // A date field of -1 means that the caller wants the extreme value without its date.
            if (dateField == -1)
                return;
            // When several records share the extreme, their number replaces the date. For the
            // values 4, 7 and 7 the maximum gets "2 x", while the minimum gets the date of the
            // first record. The index fits both lists because values was filled from group in
            // order.
            qint32 equal = 0;
            for (const double v : values)
                equal += sameValue(v, value) ? 1 : 0;
            out->SetValue(dateField, equal >= 2 ? QString::number(equal) + QStringLiteral(" x")
                                                : group.at(index)->GetValue(DateField));
        };
        if (StatisticMethods & tsm_Min)
            extreme(true, ResultFieldMin, ResultFieldMinDate);
        if (StatisticMethods & tsm_Max)
            extreme(false, ResultFieldMax, ResultFieldMaxDate);
        group.clear();
    };
    if (TimeRange <= 5) {
        double previous = 0;
        TIntervalKeys keys(TimeRange, TimeRangePos, StartMonth);
        for (qsizetype i = 0; i < GetRecordCount(); ++i) {
            const TKClass_Record* record = GetRecord(i);
            const double key = keys.Of(record->GetValueReal(DateField));
            // A group ends only when the key rises, so the records have to be sorted by date. With
            // keys 10, 10, 11, the third record writes out the first two under key 10 and opens a
            // new group. A record with a lower key, or key 0, joins the current group.
            if (key > previous) {
                writeOut();
                previous = key;
                groupKey = key;
            }
            group.append(record);
        }
        // The last interval has no following key that would trigger its output.
        writeOut();
        return;
    }
    TDateTimeDecoder decoder;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* record = GetRecord(i);
        TDateTimeParts parts;
        const double dateTime = record->GetValueReal(DateField);
        decoder.Decode(dateTime, parts);
        bool take = TimeRange == 8;
        // Only the month is compared, so the same month of different years goes into one group.
        if (TimeRange == 6)
            take = parts.Month == StartMonth;
        else if (TimeRange == 7) {
            int year = 0;
            int month = 0;
            // Takes the first six months of the year that begins with StartMonth; 0 stands for
            // January.
            MonthOfWaterYear(StartMonth == 0 ? 1 : StartMonth, dateTime, year, month);
            take = month < 7;
        }
        if (take)
            group.append(record);
    }
    // The single record covers no one interval, so its date field receives the number 0.
    groupKey = 0;
    writeOut();
}

// Scales the field to the range 0 to 1 and returns what is needed to undo it: original = scaled *
// AUsedScale + AMinVal. The values 2, 4 and 10 give a scale of 8 and become 0, 0.25 and 1. With
// fewer than two records, neither the table nor the two outputs change.
void TKClass_Table::Normiere(qint32 FieldIndex, double& AUsedScale, double& AMinVal)
{
    using namespace TK_Table_Statistics_impl;
    if (GetRecordCount() < 2)
        return;
    TSummaryStatisticResults results;
    CalculateFieldStatistic(FieldIndex, true, results);
    AUsedScale = results.Res_Max - results.Res_Min;
    AMinVal = results.Res_Min;
    // Equal limits would mean dividing by zero or nearly so; the records keep their values, though
    // scale and minimum are already set.
    if (sameValue(results.Res_Max, results.Res_Min))
        return;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        TKClass_Record* record = GetRecord(i);
        const double value = record->GetValueReal(FieldIndex);
        record->SetValue(FieldIndex, QString::number((value - AMinVal) / AUsedScale, 'g', 12));
    }
}

void TKClass_Table::Normiere(qint32 FieldIndex)
{
    double scale = 0;
    double minimum = 0;
    Normiere(FieldIndex, scale, minimum);
}

// Keeps runs of neighbouring records whose gaps lie in the given range and deletes records that
// belong to no run. With gaps above 0 up to 1, the values 0, 1, 2 and 10 keep the first three; the
// 2 is marked as the end of its run and the 10 is removed.
void TKClass_Table::SelectByMesFrequency(qint32 FieldIndex, bool GreaterEqual, double StartValue, bool LessEqual,
                                         double StopValue)
{
    auto inRange = [&](double gap) {
        return (GreaterEqual ? gap >= StartValue : gap > StartValue) && (LessEqual ? gap <= StopValue : gap < StopValue);
    };
    bool open = false;
    qsizetype i = 0;
    while (i < GetRecordCount()) {
        TKClass_Record* record = GetRecord(i);
        const bool hasNext = i + 1 < GetRecordCount();
        if (hasNext && inRange(GetRecord(i + 1)->GetValueReal(FieldIndex) - record->GetValueReal(FieldIndex))) {
            open = true;
            ++i;
            continue;
        }
        // This record has no matching gap to its successor. If a run is open, the record closes it
        // and gets a 1 in field 4. Otherwise it is deleted, and the index stays because the next
        // record moves into its place.
        if (open) {
            record->SetValue(4, QStringLiteral("1"));
            ++i;
        } else {
            DeleteRecord(i);
        }
        open = false;
    }
}

namespace TK_Table_Statistics_impl {
namespace {

// Depths from this value upwards count as not given when the layer summary looks for a top or a
// bottom.
constexpr double NoLayerDepth = 1000000;

// Derived depths are stored with two decimals, so a depth read back can differ slightly from the
// number it was made from.
QString depthText(double value)
{
    return QString::number(value, 'f', 2);
}

TKClass_Record* firstLayer(const TKClass_Table* table)
{
    return table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// Fills gaps between neighbouring layers and removes overlaps.
void closeHoles(TKClass_Table* table)
{
    qsizetype i = 0;
    while (i + 1 < table->GetRecordCount()) {
        TKClass_Record* upper = table->GetRecord(i);
        const TKClass_Record* lower = table->GetRecord(i + 1);
        const double bottom = upper->GetValueReal(2);
        const double nextTop = lower->GetValueReal(1);
        // Layers 0 to 2 and 3 to 5 get a filler from 2 to 3 that carries no content. The index
        // then skips the filler, which meets both neighbours exactly.
        if (bottom < nextTop) {
            TKClass_Record* filler = table->GetTableData()->InsertRecord(i + 1);
            filler->SetValue(1, depthText(bottom));
            filler->SetValue(2, depthText(nextTop));
            i += 2;
        } else if (bottom > nextTop) {
            // Layers 0 to 4 and 3 to 5 become 0 to 3 and 3 to 5: the lower layer wins. The upper
            // one is shortened only if some thickness remains.
            if (nextTop > upper->GetValueReal(1)) {
                upper->SetValue(2, depthText(nextTop));
                ++i;
            } else {
                // The earlier layer lies within the next one; its predecessor meets the next one now.
                table->DeleteRecord(i);
                // Going back one step compares the predecessor with its new neighbour, since the
                // deletion may have left a gap or an overlap between them.
                if (i > 0)
                    --i;
            }
        } else {
            ++i;
        }
    }
}

} // namespace
} // namespace TK_Table_Statistics_impl

// Cuts the layers of all sources at every bottom that occurs and writes one record per slice:
// field 1 top, field 2 bottom, field 3 + i the content of source i. Sources 0 to 2 "a", 2 to 5 "b"
// and 0 to 3 "c" give 0 to 2 a/c, 2 to 3 b/c and 3 to 5 b alone. Source records are shortened and
// deleted on the way, so callers must not need them afterwards.
void TKClass_Table::CalculateSummaryLayerTable(const QList<TKClass_Table*>& Source, bool CheckHoles)
{
    using namespace TK_Table_Statistics_impl;
    bool hasTop = false;
    double commonTop = 0;
    for (const TKClass_Table* table : Source) {
        const TKClass_Record* first = firstLayer(table);
        if (!first)
            continue;
        const double top = first->GetValueReal(1);
        if (top < NoLayerDepth && (!hasTop || top < commonTop)) {
            commonTop = top;
            hasTop = true;
        }
    }
    if (!hasTop)
        return;
    for (TKClass_Table* table : Source) {
        const TKClass_Record* first = firstLayer(table);
        if (!first)
            continue;
        const double top = first->GetValueReal(1);
        // Sources that begin deeper get an empty layer in front, so that all start at the same
        // depth. Without it, layers 0 to 4 and 2 to 3 would give 2 to 3 as the first slice, and
        // the stretch from 0 to 2 would be lost.
        if (top > commonTop) {
            TKClass_Record* lead = table->GetTableData()->InsertRecord(0);
            lead->SetValue(1, depthText(commonTop));
            lead->SetValue(2, depthText(top));
        }
    }
    if (CheckHoles) {
        for (TKClass_Table* table : Source) {
            if (table && table->GetRecordCount() >= 2)
                closeHoles(table);
        }
    }
    const qint32 sourceCount = qint32(Source.size());
    TKClass_Record* previous = nullptr;
    for (;;) {
        qint32 k = -1;
        double bottom = 0;
        for (qint32 i = 0; i < sourceCount; ++i) {
            const TKClass_Record* first = firstLayer(Source.at(i));
            if (!first)
                continue;
            const double value = first->GetValueReal(2);
            // The smallest bottom ends the next slice, as no first layer changes above it. On a
            // tie the earlier source supplies the slice.
            if (value < NoLayerDepth && (k < 0 || value < bottom)) {
                k = i;
                bottom = value;
            }
        }
        // Also ends when the remaining layers have no usable bottom, which would never be consumed.
        if (k < 0)
            break;
        const TKClass_Record* supplier = firstLayer(Source.at(k));
        const double top = supplier->GetValueReal(1);
        TKClass_Record* summary = AppendRecord();
        summary->SetValue(1, supplier->GetValue(1));
        summary->SetValue(2, supplier->GetValue(2));
        summary->SetValue(3 + k, supplier->GetValue(3));
        for (qint32 i = 0; i < sourceCount; ++i) {
            TKClass_Record* other = firstLayer(Source.at(i));
            if (i == k || !other)
                continue;
            const double otherTop = other->GetValueReal(1);
            const double otherBottom = other->GetValueReal(2);
            // Layers that do not overlap the slice add no content, and they stay in place for a
            // later one.
            if (std::max(top, otherTop) >= std::min(bottom, otherBottom))
                continue;
            summary->SetValue(3 + i, other->GetValue(3));
            // A layer ending with the slice is used up; a deeper one keeps its remainder, which
            // now starts at the bottom of the slice.
            if (otherBottom == bottom)
                Source.at(i)->DeleteRecord(0);
            else
                other->SetValue(1, depthText(bottom));
        }
        // Deleted only now, because the supplier's texts were still needed for the summary record.
        // Each pass removes at least this record, so the loop comes to an end.
        Source.at(k)->DeleteRecord(0);
        if (previous) {
            bool same = true;
            for (qint32 i = 0; i < sourceCount && same; ++i)
                same = previous->GetValue(3 + i) == summary->GetValue(3 + i);
            // Slices with the same content in all sources are joined: 0 to 2 and 2 to 3 become 0
            // to 3. The previous record stays the one to compare with, so longer runs join too.
            if (same) {
                previous->SetValue(2, summary->GetValue(2));
                DeleteRecord(GetRecordCount() - 1);
                continue;
            }
        }
        previous = summary;
    }
    SortByField(2, u'N');
}

namespace TK_Table_Statistics_impl {
namespace {

// The device points of the curve, handed to Append(x, deviceX, pen, hasPen) in order: x is the
// device y mirrored about world y 0, the closing point at the chart end has no pen.
template <class TAppend>
void curvePoints(const TKClass_Table& Source, const IKolvexWorldConversion& World, bool DrawToChartEnd,
                 bool DrawStair, TAppend&& Append)
{
    const qint32 y0 = World.ConWY(0);
    bool any = false;
    qint32 lastX = 0;
    const auto append = [&](qint32 x, qint32 deviceX, qint32 pen) {
        Append(x, deviceX, pen, true);
        any = true;
        lastX = x;
    };
    const auto write = [&](double x, double y, qint32 pen) {
        const qint32 deviceX = World.ConWX(x);
        // For a step from height 10 to 20, the old height is first repeated at the new x, then the
        // new height follows at the same x. The very first point has no height to repeat.
        if (DrawStair && any) {
            // The curve runs horizontally to the new x before it rises or falls; at the right
            // edge it ends with that step.
            append(lastX, deviceX, pen);
            if (sameValue(x, 1))
                return;
            // Pen 2 applies to the horizontal part only; the vertical part that follows is written
            // with pen 0.
            if (pen == 2)
                pen = 0;
        }
        // With world y 0 at device 300, a point at device 250 is handed on as 350.
        append(2 * y0 - World.ConWY(y), deviceX, pen);
    };
    struct TSourcePoint {
        double X = 0;
        double Y = 0;
        qint32 Pen = 0;
    };
    // Writes the point where the line from the previous point meets the vertical at the edge, with
    // the previous point's pen. The vertical spans y -100 to 100; without an intersection nothing
    // is written.
    const auto crossing = [&](const TSourcePoint& previous, double x, double y, double edge) {
        double cx = 0;
        double cy = 0;
        if (SegmentIntersection(cx, cy, previous.X, previous.Y, x, y, edge, -100, edge, 100))
            write(cx, cy, previous.Pen);
    };
    bool endedAtEdge = false;
    bool hasPrevious = false;
    TSourcePoint previous;
    // Expects ascending x values: the walk stops at the first point on or beyond the right edge.
    for (qsizetype i = 0; i < Source.GetRecordCount() && !endedAtEdge; ++i) {
        const TKClass_Record* record = Source.GetRecord(i);
        const double x = record->GetValueReal(0);
        const double y = record->GetValueReal(1);
        const qint32 pen = record->GetValueInt(4);
        // The edges are tested with a tolerance before the ranges, so an x of -1e-13 counts as
        // lying on the left edge and is drawn.
        if (sameValue(x, 0)) {
            write(x, y, pen);
        } else if (sameValue(x, 1)) {
            if (hasPrevious && previous.X < 0)
                crossing(previous, x, y, 0);
            write(x, y, pen);
            endedAtEdge = true;
        } else if (x < 0) {
            // Left of the chart: only a later crossing of the left edge shows.
        } else if (x < 1) {
            // As long as nothing has been written, an earlier point can only lie left of the
            // chart, so the line enters across the left edge.
            if (!any && hasPrevious)
                crossing(previous, x, y, 0);
            write(x, y, pen);
        } else {
            if (hasPrevious) {
                // A line from x -0.2 to 1.3 passes the whole chart and gives two points, at 0 and
                // then at 1.
                if (previous.X < 0)
                    crossing(previous, x, y, 0);
                crossing(previous, x, y, 1);
            }
            endedAtEdge = true;
        }
        previous = TSourcePoint{x, y, pen};
        hasPrevious = true;
    }
    // Extends the curve at its last height to the right edge, unless it already ended there or
    // nothing was drawn.
    if (DrawToChartEnd && !endedAtEdge && any)
        Append(lastX, World.ConWX(1), 0, false);
}

} // namespace
} // namespace TK_Table_Statistics_impl

// Appends the points to a table: field 0 the mirrored device y, field 1 the device x, field 4 the
// pen. The closing point leaves field 4 unset, and existing records are kept.
void TKClass_Table::CalculateCurvePoints(const IKolvexWorldConversion& World, TKClass_Table* CurvePoints,
                                         bool DrawToChartEnd, bool DrawStair) const
{
    if (!CurvePoints)
        return;
    TK_Table_Statistics_impl::curvePoints(*this, World, DrawToChartEnd, DrawStair,
                                          [CurvePoints](qint32 x, qint32 deviceX, qint32 pen, bool hasPen) {
                                              TKClass_Record* record = CurvePoints->AppendRecord();
                                              record->SetValue(0, QString::number(x));
                                              record->SetValue(1, QString::number(deviceX));
                                              if (hasPen)
                                                  record->SetValue(4, QString::number(pen));
                                          });
}

// Gives the same points as the table variant, appended to the vector. The closing point cannot be
// told apart by a missing pen here, as its State is simply 0.
void TKClass_Table::CalculateCurvePoints(const IKolvexWorldConversion& World,
                                         std::vector<TKCurveTablePoint>& CurvePoints, bool DrawToChartEnd,
                                         bool DrawStair) const
{
    // Crossings add at most 2 points, stairs double them.
    CurvePoints.reserve(CurvePoints.size() + size_t(GetRecordCount()) * (DrawStair ? 2 : 1) + 4);
    TK_Table_Statistics_impl::curvePoints(*this, World, DrawToChartEnd, DrawStair,
                                          [&CurvePoints](qint32 x, qint32 deviceX, qint32 pen, bool) {
                                              TKCurveTablePoint point;
                                              // The axes are exchanged on purpose of the shared
                                              // walk: X takes the mirrored device y and Y the
                                              // device x, matching fields 0 and 1 of the table
                                              // variant.
                                              point.X = x;
                                              point.Y = deviceX;
                                              point.State = pen;
                                              CurvePoints.push_back(point);
                                          });
}
