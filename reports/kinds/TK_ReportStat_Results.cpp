// The evaluation of a statistics report: collecting the parameters' values from source tables,
// grouping them by period and writing the statistic fields of the result records.
#include "reports/kinds/TK_ReportStat.h"

#include "config/TK_RuntimeCalculatedParams.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateTimeText.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/kinds/TK_ReportStatAutoParams.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_ReportStat_Results_impl {
namespace {

// Turns the records of a source table into statistic records, one per parameter and period.
// PrepareStatParams has to run first, because it binds each parameter to its fields.
// AppendValuesFromTable then collects the values in each parameter's FValueColl and notes the date
// range in FMinDateTime and FMaxDateTime, and WriteResults lets each bound parameter group its
// values and write its records. PrepareStatisticFields returns the index of the first statistic
// field; these offsets are added to it, so their order must match the order in which
// AppendCalculatedFields adds the fields.
enum : qint32 {
    kLong = 0,
    kName = 1,
    kUnit = 2,
    kCount = 3,
    kMean = 4,
    kMax = 5,
    kMin = 6,
    kYear = 7,
    kMonth = 8,
    kCountND = 9,
    kCountNB = 10,
    kCountUN = 11,
    kMedian = 12,
    kStdDev = 13,
    kVariance = 14,
    kSum = 15,
    kFirst = 16,
    kFirstDate = 17,
    kLast = 18,
    kLastDate = 19,
    kMinDate = 20,
    kMaxDate = 21,
    kCountAll = 22,
    kWeighted = 23,
};

// Written in place of a sum or weighted average that is not finite, and for variance and standard
// deviation when there is only one value.
const QString kNotComputable = u"(>lim)"_s;

// The period key shared by undated values and by repStat_none. AppendCalcResults compares keys
// with it to leave year and month empty.
double YearOneStart()
{
    double date = 0;
    TryEncodeDate(1, 1, 1, date);
    return date;
}

TDateTimeParts Parts(double Value)
{
    TDateTimeParts parts;
    TryDecodeDateTime(Value, parts);
    return parts;
}

// The result is the key by which values are grouped. 17 May 2023 gives 1 May 2023 for
// repStat_monthly and 1 January 2023 for repStat_annually, while repStat_none gives one key for
// every date.
double PeriodStart(double Date, TMESTimePeriod Period)
{
    if (Period == repStat_none)
        return YearOneStart();
    const TDateTimeParts parts = Parts(Date);
    double start = 0;
    TryEncodeDate(parts.Year, Period == repStat_monthly ? parts.Month : 1, 1, start);
    return start;
}

// Calculated figures take a point whatever the format settings say; ValueText uses the configured
// separator instead.
QString Number(double Value, qint32 Decimals)
{
    return FloatToTextFixed(Value, Decimals, u'.', 15);
}

// The text of a first or last measurement.
QString ValueText(const TValObj& Value, qint32 Decimals)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    // This test must come before the code tests: where negative values are allowed, -99 is an
    // ordinary measurement and has to print as a number.
    if (Value.IsNormalValue)
        return FloatToTextFixed(Value.Wert, Decimals, separator, 15);
    if (Value.Wert == -99)
        return GetResMessage(6773);
    if (Value.Wert == -88)
        return GetResMessage(6771);
    // The minus sign marks a value below a limit, so -0.5 with two decimals and a point as
    // separator reads <0.50.
    return FloatToTextFixed(Value.Wert, Decimals, separator, 15).replace(u'-', u'<');
}

// AddMESVal must not scale these values. With a factor of 0.5, -99 would become an ordinary 49.5,
// enter the mean and be missing from its own counter.
bool IsCode(double Value)
{
    return Value == 0 || Value == -66 || Value == -77 || Value == -88 || Value == -99 || Value == -999;
}

// The time-weighted average of the values at their dates (in date order).
double WeightedAverage(const TKD_ValueArray& Values, const TKD_ValueArray& Dates)
{
    // Needs at least one value and exactly one date per value, in ascending order.
    // AppendCalcResults fills both arrays in the same step from a group sorted by OriDT.
    const qsizetype n = Values.size();
    if (n == 1)
        return Values[0];
    const double first = Dates.first();
    const double last = Dates.last();
    double mean = 0;
    for (double v : Values)
        mean += v;
    mean /= double(n);
    // For two values the trapezoid over the whole span equals the plain mean. With equal dates, as
    // for undated values, the span is 0 and could not be divided by.
    if (n == 2 || first == last)
        return mean;
    // Equal values return unchanged, free of the rounding that the summation could add.
    if (std::all_of(Values.begin(), Values.end(), [&](double v) { return v == Values[0]; }))
        return Values[0];
    double sum = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double t0 = (Dates[i] - first) / (last - first);
        const double t1 = (Dates[i + 1] - first) / (last - first);
        // Each pair of neighbours adds its mean times its share of the span. Values 2, 4 and 10 on
        // days 0, 1 and 4 give 3 * 0.25 + 7 * 0.75 = 6, where the plain mean is 5.33.
        sum += (Values[i] + Values[i + 1]) / 2.0 * (t1 - t0);
    }
    return sum;   // the scaled span is 1
}

} // namespace
} // namespace TK_ReportStat_Results_impl

namespace rsimpl = TK_ReportStat_Results_impl;

// ---- The parameter ----

namespace {

// Climbs the owners instead of assuming a fixed depth, since a generated parameter sits below both
// its list and the TKClass_ReportStatAutoParams object. Null outside a report, which callers
// answer with default settings.
const TKClass_ReportStat* OwningStat(const TK_Kolvex* Object)
{
    for (TK_Kolvex* owner = Object ? Object->ParentKolvex : nullptr; owner; owner = owner->ParentKolvex) {
        if (const auto* stat = ObjectAs<TKClass_ReportStat>(owner))
            return stat;
    }
    return nullptr;
}

} // namespace

double TKClass_ReportStatParam::RecordDate(const TKClass_Record& Record) const
{
    // Zero means no date for the callers too: CalcMinMaxDate skips it, and the date fields of the
    // results stay unset.
    if (FldNrDate < 0)
        return 0;
    if (FldNrTime < 0)
        return Record.GetValueDate(FldNrDate);
    return Record.GetValueDateTime(FldNrDate, FldNrTime);
}

void TKClass_ReportStatParam::AddMESVal(const TKClass_Record& ADS)
{
    // An empty field is no measurement. Reading it as a number would risk counting it as a value.
    if (FldNrInSummTab < 0 || ADS.GetValueEmpty(FldNrInSummTab))
        return;
    auto value = std::make_unique<TValObj>();
    value->Wert = ADS.GetValueReal(FldNrInSummTab);
    // A value that is not normal stays out of mean, minimum, maximum and sum, and is only counted.
    value->IsNormalValue = FldAllowNegative || value->Wert >= 0;
    if (UseDetectionLimitFactor() && !value->IsNormalValue && !rsimpl::IsCode(value->Wert)) {
        // With the default factor, -0.2 becomes 0.1 and is treated from here on like a measured
        // value, so it no longer appears in the counter of values below the limit.
        value->Wert = DetectionLimitFactor() * -value->Wert;
        value->IsNormalValue = true;
    }
    const TKClass_ReportStat* stat = OwningStat(this);
    const TMESTimePeriod period = stat ? stat->TimePeriod() : repStat_none;
    if (FldNrDate < 0) {
        // Without a date the value belongs to no month or year: the one period of all values.
        value->OriDT = 0;
        value->DT = rsimpl::YearOneStart();
    } else {
        value->OriDT = RecordDate(ADS);
        value->DT = rsimpl::PeriodStart(value->OriDT, period);
    }
    FValueColl.Insert(std::move(value));
}

void TKClass_ReportStatParam::AppendCalcResults(TKClass_Table& AResultTable, const TKClass_Table* ASourceTable,
                                                const TKClass_Record* AStammDS, qint32 AStatStart, double AMinDT,
                                                double AMaxDT)
{
    using namespace rsimpl;
    const TKClass_ReportStat* stat = OwningStat(this);
    const TKClass_ReportStatBlankDataOption* blank = stat ? stat->BlankDataOption() : nullptr;
    // Without a report or its option object, the fallbacks equal the defaults that
    // TKClass_ReportStatBlankDataOption sets.
    const TNoDataDisplayType zero = blank ? blank->ShowZeroCounter() : repStat_ShowEmpty;
    const TBlankDataType blanks = blank ? blank->BlankStatistikData() : repStat_NoBlankData;
    const TMESTimePeriod period = stat ? stat->TimePeriod() : repStat_none;
    const TKClass_FieldDefs* resultFields = AResultTable.GetFieldDefs();
    const auto newRecord = [&]() -> TKClass_Record* {
        TKClass_Record* record = AResultTable.AppendRecord();
        if (AStammDS && ASourceTable && !(stat && stat->MergeAllMFrameObjects())) {
            const TKClass_FieldDefs* sourceFields = ASourceTable->GetFieldDefs();
            for (qint32 f = 0; f < qint32(sourceFields->Count()); ++f) {
                const qint32 target = resultFields->FindFieldIndex(sourceFields->GetFieldName(f));
                // Fields are matched by name because the two tables may order them differently.
                // The upper bound keeps a source field that shares its name with a statistic field
                // from writing into the statistics.
                if (target >= 0 && target < AStatStart)
                    record->SetValue(target, AStammDS->GetValue(f));
            }
        }
        record->SetValue(AStatStart + kLong, FldLong);
        record->SetValue(AStatStart + kName, FldName);
        record->SetValue(AStatStart + kUnit, FldUnit);
        // writeGroup later overwrites the three counters of values that are not normal, but kCount
        // only when normal values exist. A group of codes alone thus shows a count of 0 here and
        // an empty one in the other modes.
        if (zero == repStat_ShowZero) {
            for (const qint32 offset : {kCount, kCountND, kCountNB, kCountUN})
                record->SetValue(AStatStart + offset, u"0"_s);
        }
        return record;
    };
    if (FValueColl.IsEmpty()) {
        if (zero != repStat_DontShow && blanks == repStat_NoBlankData)
            newRecord();
        return;
    }
    // Placeholders of the periods without values.
    if (blanks == repStat_InsertBlankData && period != repStat_none && AMinDT != 0 && AMaxDT >= AMinDT) {
        // The range is that of all parameters, so this one may lack values even in the first
        // period. For 17 March to 5 May by month, d takes 17 March, 1 April and 1 May, and stops
        // at 1 June.
        double d = AMinDT;
        while (d <= AMaxDT) {
            const TDateTimeParts day = Parts(d);
            bool found = false;
            for (qsizetype i = 0; i < FValueColl.Count() && !found; ++i) {
                const TDateTimeParts other = Parts(FValueColl.At(i)->DT);
                // Year and month are compared, not the dates themselves, because the first d can
                // lie inside a period while the keys in FValueColl stand at its start.
                found = other.Year == day.Year && (period == repStat_annually || other.Month == day.Month);
            }
            if (!found) {
                auto placeholder = std::make_unique<TValObj>();
                // A first placeholder may keep a date such as 17 March. It still sorts between the
                // March and April keys, and only its year and month are shown.
                placeholder->DT = d;
                placeholder->Blank = true;
                FValueColl.Insert(std::move(placeholder));
            }
            double next = 0;
            if (period == repStat_monthly)
                TryEncodeDate(day.Month == 12 ? day.Year + 1 : day.Year, day.Month == 12 ? 1 : day.Month + 1, 1, next);
            else
                TryEncodeDate(day.Year + 1, 1, 1, next);
            // If no later date can be formed, the loop has to end here or it would run forever.
            if (next <= d)
                break;
            d = next;
        }
    }
    const auto writeGroup = [&](const TSortedOriDTValObjects& Group) {
        if (Group.IsEmpty())
            return;
        // The record is appended before the check for measured values, so that a blank period
        // still shows its year and month.
        TKClass_Record* record = newRecord();
        // All values of a group share one DT, so the first one names the period for the record.
        const TValObj& firstValue = *Group.At(0);
        // The period of undated values (1 January of year 1) names no year or month.
        if (firstValue.DT != 0 && firstValue.DT != YearOneStart()) {
            const TDateTimeParts parts = Parts(firstValue.DT);
            if (period != repStat_none)
                record->SetValue(AStatStart + kYear, QString::number(parts.Year));
            if (period == repStat_monthly)
                record->SetValue(AStatStart + kMonth, u"%1"_s.arg(parts.Month, 2, 10, QChar(u'0')));
        }
        TKD_ValueArray values;
        TKD_ValueArray dates;
        qint32 notDetectable = 0, notDefinable = 0, under = 0;
        QList<const TValObj*> measured;
        for (qsizetype i = 0; i < Group.Count(); ++i) {
            const TValObj& value = *Group.At(i);
            if (value.Blank)
                continue;
            // Holds codes and values below a limit as well, since the first or last measurement
            // may be one of them; values and dates take only the normal ones.
            measured.append(&value);
            if (value.IsNormalValue) {
                // The two arrays grow together, so that one index finds both a value and its date.
                // maxAt and minAt rely on this below.
                values.append(value.Wert);
                dates.append(value.OriDT);
            } else if (value.Wert == -99) {
                ++notDetectable;
            } else if (value.Wert == -88) {
                ++notDefinable;
            } else {
                ++under;
            }
        }
        // A placeholder of a blank period counts nothing.
        if (measured.isEmpty())
            return;
        record->SetValue(AStatStart + kCountND, QString::number(notDetectable));
        record->SetValue(AStatStart + kCountNB, QString::number(notDefinable));
        record->SetValue(AStatStart + kCountUN, QString::number(under));
        // Each measured value falls into exactly one of the four counts. The values 3, 5, -99 and
        // -0.5, with no negatives allowed and no factor in use, give a count of 2, one each for
        // -99 and below the limit, 4 in all, and a mean of 4.
        record->SetValue(AStatStart + kCountAll, QString::number(values.size() + notDetectable + notDefinable + under));
        const qint32 decimals = FldDisplayDecimals;
        if (!values.isEmpty()) {
            const qsizetype n = values.size();
            record->SetValue(AStatStart + kCount, QString::number(n));
            qsizetype maxAt = 0, minAt = 0;
            double sum = 0;
            for (qsizetype i = 0; i < n; ++i) {
                sum += values[i];
                // The strict comparison keeps the earliest date when the highest value occurs more
                // than once; the minimum works the same way.
                if (values[i] > values[maxAt])
                    maxAt = i;
                if (values[i] < values[minAt])
                    minAt = i;
            }
            record->SetValue(AStatStart + kMean, Number(sum / double(n), decimals));
            record->SetValue(AStatStart + kMax, Number(values[maxAt], decimals));
            record->SetValue(AStatStart + kMin, Number(values[minAt], decimals));
            if (dates[maxAt] != 0)
                record->SetValueDate(AStatStart + kMaxDate, dates[maxAt]);
            if (dates[minAt] != 0)
                record->SetValueDate(AStatStart + kMinDate, dates[minAt]);
            TSummaryStatisticResults results;
            results.ResetValues();
            CalcSummaryStatistics(values, results);
            record->SetValue(AStatStart + kMedian, Number(results.Res_Median, decimals));
            if (n > 1 && std::isfinite(results.Res_Variance)) {
                record->SetValue(AStatStart + kVariance, Number(results.Res_Variance, decimals));
                record->SetValue(AStatStart + kStdDev, Number(results.Res_StdDev, decimals));
            } else {
                record->SetValue(AStatStart + kVariance, kNotComputable);
                record->SetValue(AStatStart + kStdDev, kNotComputable);
            }
            record->SetValue(AStatStart + kSum, std::isfinite(sum) ? Number(sum, decimals) : kNotComputable);
            const double weighted = WeightedAverage(values, dates);
            record->SetValue(AStatStart + kWeighted,
                             std::isfinite(weighted) ? Number(weighted, decimals) : kNotComputable);
        }
        const TValObj& earliest = *measured.first();
        const TValObj& latest = *measured.last();
        record->SetValue(AStatStart + kFirst, ValueText(earliest, decimals));
        record->SetValue(AStatStart + kLast, ValueText(latest, decimals));
        if (earliest.OriDT != 0)
            record->SetValueDate(AStatStart + kFirstDate, earliest.OriDT);
        if (latest.OriDT != 0)
            record->SetValueDate(AStatStart + kLastDate, latest.OriDT);
    };
    TSortedOriDTValObjects group;
    double key = 0;
    bool started = false;
    for (qsizetype i = 0; i < FValueColl.Count(); ++i) {
        TValObj* value = FValueColl.At(i);
        // FValueColl is sorted by DT, so a greater key means that the previous period is complete.
        // The started flag lets the first value set the key whatever its DT is; without it,
        // periods with keys at or below 0 would merge. The first call of writeGroup gets an empty
        // group and does nothing.
        if (!started || value->DT > key) {
            writeGroup(group);
            group.Clear();
            key = value->DT;
            started = true;
        }
        // Sorts the period by the values' own dates. Both lists put equal keys in reverse order of
        // insertion, so the two reversals cancel out and values of the same date stand in the
        // order of the source records.
        group.Insert(TValObjRef{value});
    }
    // No greater key follows the last group, so it has to be written after the loop.
    writeGroup(group);
}

// ---- The report ----

void TKClass_ReportStat::PrepareStatParams(const TKClass_FieldDefs& FieldDefs)
{
    TKClass_ReportStatParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        TKClass_ReportStatParam* param = params->Param(i);
        qint32 index = -1;
        const TKClass_FieldDef* field = FieldDefs.FindFieldDef(param->ParameterName(), index);
        if (!field) {
            // A parameter that this table does not have is switched off: AppendValuesFromTable and
            // WriteResults both skip it, so it gets no record, not even an empty one.
            param->FldNrInSummTab = -1;
            continue;
        }
        param->FldNrInSummTab = index;
        param->FldAllowNegative = field->MesParamNegativeAllowed();
        param->FldDisplayDecimals = field->GetDisplayDecimals();
        param->FldUnit = field->Field_Unit();
        param->FldLong = field->Field_Long();
        QString name = field->Field_Name();
        // Cuts at the first colon only, so "GW: Lead: total" keeps "Lead: total".
        if (name.contains(u':'))
            name = name.section(u':', 1).trimmed();
        param->FldName = name;
        // The dates come from the fields of the parameter's own data type: "GW:PB" looks for
        // "GW:SMPDATE" and "GW:SMPTIME". Parameters of different types can therefore use different
        // dates from one record.
        const QString type = param->ParameterName().section(u':', 0, 0);
        param->FldNrDate = FieldDefs.FindFieldIndex(type + u":SMPDATE"_s);
        param->FldNrTime = FieldDefs.FindFieldIndex(type + u":SMPTIME"_s);
    }
}

void TKClass_ReportStat::CalcMinMaxDate(const TKClass_ReportStatParam& AParam, const TKClass_Record& ASourceDS,
                                        double& AStartDateTime, double& AEndDateTime) const
{
    const double date = AParam.RecordDate(ASourceDS);
    if (date == 0)
        return;
    // A start of 0 means that no date has been seen yet; without this test no later date would be
    // below it and the start would stay 0.
    if (AStartDateTime == 0 || date < AStartDateTime)
        AStartDateTime = date;
    if (date > AEndDateTime)
        AEndDateTime = date;
}

void TKClass_ReportStat::AppendValuesFromTable(const TKClass_Table& DataTable)
{
    // The range starts afresh with each table, before the check for parameters, so that no dates
    // of an earlier run remain.
    FMinDateTime = 0;
    FMaxDateTime = 0;
    TKClass_ReportStatParams* params = Params();
    if (!params)
        return;
    for (qsizetype r = 0; r < DataTable.GetRecordCount(); ++r) {
        const TKClass_Record* record = DataTable.GetRecord(r);
        for (qsizetype i = 0; i < params->Count(); ++i) {
            TKClass_ReportStatParam* param = params->Param(i);
            // AddMESVal would skip an empty field by itself, but the date of such a record must
            // not widen the range either.
            if (param->FldNrInSummTab < 0 || record->GetValueEmpty(param->FldNrInSummTab))
                continue;
            param->AddMESVal(*record);
            CalcMinMaxDate(*param, *record, FMinDateTime, FMaxDateTime);
        }
    }
}

qint32 TKClass_ReportStat::PrepareStatisticFields(TKClass_Table& AResultTable) const
{
    TKClass_FieldDefs* fields = AResultTable.GetFieldDefs();
    TStringList types;
    AddUsedDataTypes(types);
    for (qsizetype i = 0; i < types.Count(); ++i) {
        fields->AddField(types.Strings(i) + u":SMPDATE"_s, u"D"_s, 10, 0);
        fields->AddField(types.Strings(i) + u":SMPTIME"_s, u"C"_s, 5, 0);
    }
    // Has to be read after the date and time fields are added and before the calculated ones,
    // since it is the base for all statistic offsets.
    const qint32 start = qint32(fields->Count());
    AppendCalculatedFields(*fields);
    return start;
}

void TKClass_ReportStat::WriteResults(TKClass_Table& AResultTable, const TKClass_Table* ASourceTable,
                                      const TKClass_Record* AStammDS, qint32 AStatStart)
{
    TKClass_ReportStatParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        TKClass_ReportStatParam* param = params->Param(i);
        // Each parameter gets the range of the whole table rather than its own, so that blank
        // periods cover the same span for all of them.
        if (param->FldNrInSummTab >= 0)
            param->AppendCalcResults(AResultTable, ASourceTable, AStammDS, AStatStart, FMinDateTime, FMaxDateTime);
    }
}

void TKClass_ReportStat::CheckAutoParams()
{
    // InitParameterSet frees its list before filling it, so it runs only when the list in use is
    // not the one kept by hand.
    if (Params() != ManuellParams() && AutoParams())
        AutoParams()->InitParameterSet();
}

void TKClass_ReportStat::BuildReportStatParameters(TKClass_KolvexTree& Tree) const
{
    TKClass_KolvexTreeNode* top = Tree.AddNameDescriptorNode(nullptr, quint16(3722), u"CALCPARS"_s, 133, nullptr);
    QList<std::pair<QString, QString>> fields;
    for (const TLTO_RuntimeCalculatedParam& field : RuntimeCalculatedParams(rcpt_MesStatistics))
        fields.append({field.LongName(), field.MacroVarName});
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorted by caption under the rules of the user's locale, ignoring case; entries with equal
    // captions keep the order in which they were listed.
    std::stable_sort(fields.begin(), fields.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    for (const auto& [caption, name] : fields)
        Tree.AddNameDescriptorNode(top, caption, name, 46, nullptr);
}

// ---- The automatic parameters ----

void TKClass_ReportStatAutoParams::InitParameterSet()
{
    TKClass_ReportStatParams* params = Params();
    if (!params)
        return;
    // The old parameters go before the conditions are checked, so a report without an automatic
    // source or data type ends up with an empty list instead of an outdated one.
    params->FreeAll();
    const auto* stat = ObjectAs<TKClass_ReportStat>(ParentKolvex);
    if (!stat || stat->ParameterSourceType() != pms_Auto || stat->DatType().isEmpty())
        return;
    TStringList entries;
    // Without an owning element the entries stay empty, and so does the parameter list.
    if (auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar()))
        element->GetParamsFromMesProg(stat->DatType(), stat->ParameterSource(), true, entries);
    // With the data type "GW", the entry "PB" becomes "GW:PB", the form that PrepareStatParams
    // looks up and splits at the colon.
    for (qsizetype i = 0; i < entries.Count(); ++i)
        params->AddParam()->SetParameterName(stat->DatType() + u':' + entries.Strings(i));
}
