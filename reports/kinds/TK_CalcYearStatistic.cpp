/*
 * Sorts the calculated value of each sample into accumulators by statistical year and month, and
 * writes the records only when all points have been read. Every accepted value goes both into its
 * own year and into a total kept in parallel. Means are held as sum and count and divided on
 * writing, while extremes carry the set of days they occurred on. The record layout is a fixed
 * column order shared by the field definitions and the writing functions.
 */
#include "reports/kinds/TK_CalcYearStatistic.h"

#include "core/collections/TStringList.h"
#include "core/util/DateTimeText.h"
#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace TK_CalcYearStatistic_impl {
namespace {

constexpr qint32 kFieldCount = 20;

// The values of one period and of its extremes.
struct TPeriod {
    double Sum = 0;
    qint32 Count = 0;
    void Add(double value)
    {
        Sum += value;
        ++Count;
    }
};

// A running minimum or maximum with the days it was reached. Once Set is true, Dates holds at
// least one entry.
struct TExtreme {
    bool Set = false;
    double Value = 0;
    std::set<double> Dates;
    void Add(double value, double date, bool maximum)
    {
        // A new extreme discards the days of the old one, an equal value adds its day. For a
        // maximum, 5 on day 1, 7 on day 2 and 7 on day 3 leave Value 7 and Dates {2, 3}.
        if (!Set || (maximum ? value > Value : value < Value)) {
            Set = true;
            Value = value;
            Dates = {date};
        } else if (value == Value) {
            Dates.insert(date);
        }
    }
};

// All accumulators of one statistical year. Months are counted from the start month, so index 0 is
// the start month and not necessarily January.
struct TYear {
    TPeriod Months[12];
    TPeriod Halves[2];
    TPeriod Year;
    TExtreme Min;
    TExtreme Max;
    void Add(qint32 month, double value, double date)
    {
        Months[month].Add(value);
        // Indexes 0 to 5 fall into the first half and 6 to 11 into the second; month must be 0 to
        // 11.
        Halves[month / 6].Add(value);
        Year.Add(value);
        Min.Add(value, date, false);
        Max.Add(value, date, true);
    }
};

void writeMean(TKClass_Record& Record, qint32 Field, const TPeriod& Period)
{
    // A period without values is left unwritten, which keeps its field empty instead of showing 0
    // and avoids dividing by zero.
    if (Period.Count > 0)
        Record.SetValue(Field, QString::number(Period.Sum / Period.Count, 'g', 15));
}

void writeExtreme(TKClass_Record& Record, qint32 Field, const TExtreme& Extreme)
{
    if (!Extreme.Set)
        return;
    Record.SetValue(Field, QString::number(Extreme.Value, 'g', 15));
    // Field + 1 is the date column belonging to the extreme. Dates is a set of whole days, so the
    // same extreme twice on one day still gives a date, and only different days give "x".
    if (Extreme.Dates.size() > 1)
        Record.SetValue(Field + 1, QStringLiteral("x"));
    else
        Record.SetValueDate(Field + 1, *Extreme.Dates.begin());
}

void writeYear(TKClass_Record& Record, const QString& Label, const TYear& Year)
{
    Record.SetValue(0, Label);
    for (qint32 m = 0; m < 12; ++m)
        writeMean(Record, 1 + m, Year.Months[m]);
    writeMean(Record, 13, Year.Halves[0]);
    writeMean(Record, 14, Year.Halves[1]);
    writeMean(Record, 15, Year.Year);
    writeExtreme(Record, 16, Year.Min);
    writeExtreme(Record, 18, Year.Max);
}

} // namespace
} // namespace TK_CalcYearStatistic_impl

using namespace TK_CalcYearStatistic_impl;

void CalcYearStatisticTable(const TKClass_ReportYearStat& Settings, const TKClass_MesdataInvidList& Data,
                            const QStringList& INVIDs, const IKolvexPreSelection* PreSelection,
                            TKClass_Table& Result)
{
    TKClass_FieldDefs* fields = Result.GetFieldDefs();
    fields->AddField(QStringLiteral("YEAR"), QStringLiteral("C"), 40, 0);
    for (qint32 m = 1; m <= 12; ++m)
        fields->AddField(QStringLiteral("MONTH%1").arg(m), QStringLiteral("N"), 20, 8);
    for (const char* name : {"HALF1", "HALF2", "YEARVALUE"})
        fields->AddField(QLatin1String(name), QStringLiteral("N"), 20, 8);
    fields->AddField(QStringLiteral("MIN"), QStringLiteral("N"), 20, 8);
    fields->AddField(QStringLiteral("MINDATE"), QStringLiteral("D"), 10, 0);
    fields->AddField(QStringLiteral("MAX"), QStringLiteral("N"), 20, 8);
    fields->AddField(QStringLiteral("MAXDATE"), QStringLiteral("D"), 10, 0);
    // writeYear addresses the columns by number, so Result has to arrive without fields. The sum
    // is 1 label, 12 months, 3 further means and 4 columns for the extremes.
    Q_ASSERT(fields->Count() == kFieldCount);

    TStringList dataTypes;
    Settings.GetUsedDatTypes(dataTypes);
    if (dataTypes.Count() == 0)
        return;
    const QString code = dataTypes[0];
    // The formula over the fields of the data type's tables.
    QString formula = Settings.Formula();
    // Removes the data type from the macros, as the formula is evaluated on the fields of one
    // table: with code ABC, "$ABC:name$" becomes "$name$". The code is escaped so that special
    // characters in it are matched literally.
    formula.replace(QRegularExpression(QStringLiteral("\\$%1:").arg(QRegularExpression::escape(code)),
                                       QRegularExpression::CaseInsensitiveOption),
                    QStringLiteral("$"));
    // Matches only when the whole formula is one macro: " $name$ " yields name, while "$a$+$b$" or
    // "$a$*2" yields nothing and so switches off the check for coded values below.
    static const QRegularExpression single(QStringLiteral("^\\s*\\$([^$]+)\\$\\s*$"));
    const QRegularExpressionMatch one = single.match(formula);
    const QString singleField = one.hasMatch() ? one.captured(1) : QString();

    const quint8 stored = Settings.StartMonth();
    const qint32 startMonth = stored < 1 || stored > 12 ? 1 : stored;
    const qint32 labelShift = Settings.CheckYearCaptionJan() ? 1 : 0;
    const bool window = Settings.UserRange();
    // Both limits are cut to whole days like the sample dates, so the first and the last day of
    // the window count in full.
    const double windowStart = std::floor(Settings.UserRangeStart());
    const double windowEnd = std::floor(Settings.UserRangeEnd());

    std::map<qint32, TYear> years;
    TYear total;
    for (const QString& invid : INVIDs) {
        const TKClass_Tables* tables = Data.FindInvid(invid);
        const TKClass_Table* table = tables ? tables->FindTableByDescriptor(code) : nullptr;
        // Declared outside the condition because table may point to it until the record loop is
        // done. The filter works on this copy, so the table held by Data keeps its records.
        TKOwned<TKClass_Table> filtered;
        if (table && PreSelection) {
            filtered = TK_Kolvex::CreateRoot<TKClass_Table>();
            filtered->GetTableStructure()->AssignClass(table->GetTableStructure());
            for (qsizetype r = 0; r < table->GetRecordCount(); ++r)
                filtered->AppendRecord()->AssignValues(table->GetRecord(r));
            PreSelection->FilterDataTypeTable(filtered.get(), code);
            table = filtered.get();
        }
        const TKClass_FieldDefs* defs = table ? table->GetFieldDefs() : nullptr;
        if (!defs)
            continue;
        const qint32 dateField = defs->FindFieldIndex(QStringLiteral("SMPDATE"));
        if (dateField < 0)
            continue;
        const TKClass_FieldDef* valueDef = singleField.isEmpty() ? nullptr : defs->FindFieldDef(singleField);
        // Negative values are dropped only for a single known parameter that allows none; in a
        // compound formula a negative result may be a genuine value.
        const bool coded = valueDef && !valueDef->MesParamNegativeAllowed();
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            const TKClass_Record* record = table->GetRecord(r);
            if (record->GetValueEmpty(dateField))
                continue;
            // Dropping the time of day makes samples of one day equal, which both the window check
            // and the counting of extreme dates rely on.
            const double date = std::floor(record->GetValueDate(dateField));
            TDateTimeParts parts;
            if (!TryDecodeDateTime(date, parts))
                continue;
            if (window && (date < windowStart || date > windowEnd))
                continue;
            bool ok = false;
            const double value = CalculateFormulaForRecord(formula, *record, *defs, 0, ok);
            // One infinite or undefined value would spoil the sum of its month, half, year and the
            // total, so it is left out here.
            if (!ok || !std::isfinite(value) || (coded && value < 0))
                continue;
            // With start month 11, March 2021 belongs to statistical year 2020 at month index (3 -
            // 11 + 12) % 12 = 4, and November 2021 opens year 2021 at index 0. Adding 12 keeps the
            // remainder from going negative.
            const qint32 statYear = parts.Month >= startMonth ? parts.Year : parts.Year - 1;
            const qint32 month = (parts.Month - startMonth + 12) % 12;
            years[statYear].Add(month, value, date);
            // The total collects single values, not yearly means: 10 and 10 in one year and 40 in
            // the next give 20, not 25.
            total.Add(month, value, date);
        }
    }
    // The total's label reads the first and last map entry, so an empty map must not get past this
    // point.
    if (years.empty())
        return;
    // The map is ordered by year, which gives the ascending records and makes begin and rbegin the
    // first and last year of the label. A single year appears on both sides of the dash.
    for (const auto& [year, values] : years)
        writeYear(*Result.AppendRecord(), QString::number(year + labelShift), values);
    writeYear(*Result.AppendRecord(),
              QString::number(years.begin()->first + labelShift) + QChar(0x2013) +
                  QString::number(years.rbegin()->first + labelShift),
              total);
}
