/*
 * Decides whether a grid row passes a filter made of conditions per column.
 * TKolvexCxFilter::Matches fetches the cells of the filtered columns through a callback and asks
 * the column filters, which ask their conditions; one refusal rejects the row. A condition gets
 * both the value and the display text of a cell and chooses by operator and type. Dates are day
 * numbers from 30 Dec 1899, and the caller passes today in.
 */
#include "ui/grid/KolvexCxFilter.h"

#include "ui/grid/KolvexCxGridTexts.h"

#include <QtCore/QDate>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace KolvexCxFilter_impl {
namespace {

const QDate& DayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

double DayNumber(const QDate& date) { return double(DayZero().daysTo(date)); }
// floor and not a cast, so that a time of day on a negative number finds its day: -0.25 belongs to
// day -1, where a cast gives 0.
QDate DateOf(double day) { return DayZero().addDays(qint64(std::floor(day))); }

bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// <0, 0, >0; numbers by value, anything else by text ignoring case.
int Compare(const QVariant& cell, const QString& cellText, const QVariant& value)
{
    if (IsNumber(cell) && IsNumber(value)) {
        const double a = cell.toDouble();
        const double b = value.toDouble();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (IsNumber(cell)) {
        bool ok = false;
        const double b = value.toString().toDouble(&ok);
        if (ok) {
            const double a = cell.toDouble();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
    }
    // Uses the display text, so the result depends on how the cell is formatted.
    return QString::compare(cellText, value.toString(), Qt::CaseInsensitive);
}

// Builds an anchored expression: A_c% becomes ^A.c.*$, which matches "abcd" but not "xabcd". The
// other characters are escaped, so a dot in the pattern stands for itself.
bool LikeMatches(const QString& text, const QString& pattern)
{
    QString expression;
    expression.reserve(pattern.size() * 2 + 4);
    expression += u'^';
    for (const QChar c : pattern) {
        if (c == u'%')
            expression += QStringLiteral(".*");
        else if (c == u'_')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    expression += u'$';
    const QRegularExpression re(expression, QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(text).hasMatch();
}

}   // namespace
}   // namespace KolvexCxFilter_impl


QList<TKolvexCxDateFilterItem> KolvexCxAllDateFilterItems()
{
    QList<TKolvexCxDateFilterItem> items;
    for (int i = 0; i < KolvexCxDateFilterItemCount; ++i)
        items.append(TKolvexCxDateFilterItem(i));
    return items;
}

QString KolvexCxDateFilterItemName(TKolvexCxDateFilterItem item)
{
    // Indexed by the enumerator's value, so the order must follow TKolvexCxDateFilterItem; a
    // swapped pair still compiles and shows wrong names.
    static constexpr TKolvexCxGridText texts[KolvexCxDateFilterItemCount] = {
        kcgt_DateFilterYesterday,   kcgt_DateFilterToday,       kcgt_DateFilterTomorrow,
        kcgt_DateFilterLast7Days,   kcgt_DateFilterLastWeek,    kcgt_DateFilterLast14Days,
        kcgt_DateFilterLastTwoWeeks, kcgt_DateFilterLast30Days, kcgt_DateFilterLastMonth,
        kcgt_DateFilterLastYear,    kcgt_DateFilterPast,        kcgt_DateFilterThisWeek,
        kcgt_DateFilterThisMonth,   kcgt_DateFilterThisYear,    kcgt_DateFilterNext7Days,
        kcgt_DateFilterNextWeek,    kcgt_DateFilterNext14Days,  kcgt_DateFilterNextTwoWeeks,
        kcgt_DateFilterNext30Days,  kcgt_DateFilterNextMonth,   kcgt_DateFilterNextYear,
        kcgt_DateFilterFuture,
    };
    return KolvexCxGridText(texts[int(item)]);
}

// The range is half-open: last is the first day outside. For today 45294, a Wednesday, weekStart
// is 45292; foLastWeek is then 45285 to 45292, foNextWeek 45299 to 45306, and foLast7Days 45288 to
// 45295, today included.
void KolvexCxDateFilterItemRange(TKolvexCxDateFilterItem item, double today, double& first, double& last)
{
    const QDate day = KolvexCxFilter_impl::DateOf(today);
    const double d = KolvexCxFilter_impl::DayNumber(day);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so weeks start on Monday whatever the
    // locale.
    const QDate weekStart = day.addDays(1 - day.dayOfWeek());
    const QDate monthStart(day.year(), day.month(), 1);
    const QDate yearStart(day.year(), 1, 1);
    switch (item) {
    case foYesterday: first = d - 1; last = d; break;
    case foToday: first = d; last = d + 1; break;
    case foTomorrow: first = d + 1; last = d + 2; break;
    case foLast7Days: first = d - 6; last = d + 1; break;
    case foLastWeek: first = KolvexCxFilter_impl::DayNumber(weekStart) - 7; last = KolvexCxFilter_impl::DayNumber(weekStart); break;
    case foLast14Days: first = d - 13; last = d + 1; break;
    case foLastTwoWeeks: first = KolvexCxFilter_impl::DayNumber(weekStart) - 14; last = KolvexCxFilter_impl::DayNumber(weekStart); break;
    case foLast30Days: first = d - 29; last = d + 1; break;
    case foLastMonth: first = KolvexCxFilter_impl::DayNumber(monthStart.addMonths(-1)); last = KolvexCxFilter_impl::DayNumber(monthStart); break;
    case foLastYear: first = KolvexCxFilter_impl::DayNumber(yearStart.addYears(-1)); last = KolvexCxFilter_impl::DayNumber(yearStart); break;
    case foPast: first = -1e300; last = d; break;
    case foThisWeek: first = KolvexCxFilter_impl::DayNumber(weekStart); last = first + 7; break;
    case foThisMonth: first = KolvexCxFilter_impl::DayNumber(monthStart); last = KolvexCxFilter_impl::DayNumber(monthStart.addMonths(1)); break;
    case foThisYear: first = KolvexCxFilter_impl::DayNumber(yearStart); last = KolvexCxFilter_impl::DayNumber(yearStart.addYears(1)); break;
    // The Next items leave today out, whereas foLast7Days, foLast14Days and foLast30Days end with
    // today.
    case foNext7Days: first = d + 1; last = d + 8; break;
    case foNextWeek: first = KolvexCxFilter_impl::DayNumber(weekStart) + 7; last = first + 7; break;
    case foNext14Days: first = d + 1; last = d + 15; break;
    case foNextTwoWeeks: first = KolvexCxFilter_impl::DayNumber(weekStart) + 7; last = first + 14; break;
    case foNext30Days: first = d + 1; last = d + 31; break;
    case foNextMonth:
        first = KolvexCxFilter_impl::DayNumber(monthStart.addMonths(1));
        last = KolvexCxFilter_impl::DayNumber(monthStart.addMonths(2));
        break;
    case foNextYear:
        first = KolvexCxFilter_impl::DayNumber(yearStart.addYears(1));
        last = KolvexCxFilter_impl::DayNumber(yearStart.addYears(2));
        break;
    case foFuture: first = d + 1; last = 1e300; break;
    }
}

bool TKolvexCxFilterCondition::Matches(const QVariant& cellValue, const QString& cellText, double today) const
{
    const bool isNull = !cellValue.isValid() || cellValue.isNull();
    switch (Operator) {
    case kcfo_Null:
        return isNull;
    case kcfo_NotNull:
        return !isNull;
    case kcfo_InList:
        // A null cell counts as an empty string here, so an empty entry in Values selects null
        // cells. The list test respects case, unlike Compare and LikeMatches.
        return Values.contains(isNull ? QString() : cellText);
    case kcfo_NotInList:
        return !Values.contains(isNull ? QString() : cellText);
    case kcfo_Like:
        return !isNull && KolvexCxFilter_impl::LikeMatches(cellText, Value.toString());
    case kcfo_NotLike:
        // Null cells pass the negated test, so kcfo_Like and kcfo_NotLike together cover all rows.
        return isNull || !KolvexCxFilter_impl::LikeMatches(cellText, Value.toString());
    case kcfo_DateItem: {
        // A QDate value is not a number here; a date cell must deliver its day number to match.
        if (isNull || !KolvexCxFilter_impl::IsNumber(cellValue))
            return false;
        double first = 0;
        double last = 0;
        KolvexCxDateFilterItemRange(DateItem, today, first, last);
        // Drops the time of day: 45294.75 counts as 45294.
        const double day = std::floor(cellValue.toDouble());
        return day >= first && day < last;
    }
    default:
        break;
    }
    // Null has no order, so of the comparisons left only not-equal holds.
    if (isNull)
        return Operator == kcfo_NotEqual;
    const int c = KolvexCxFilter_impl::Compare(cellValue, cellText, Value);
    switch (Operator) {
    case kcfo_Equal: return c == 0;
    case kcfo_NotEqual: return c != 0;
    case kcfo_Less: return c < 0;
    case kcfo_LessEqual: return c <= 0;
    case kcfo_Greater: return c > 0;
    case kcfo_GreaterEqual: return c >= 0;
    default: return false;
    }
}

bool TKolvexCxColumnFilter::Matches(const QVariant& cellValue, const QString& cellText, double today) const
{
    // Conditions are joined by AND, so a range takes two, such as >= 10 and < 20. Without
    // conditions the cell passes.
    for (const TKolvexCxFilterCondition& condition : Conditions) {
        if (!condition.Matches(cellValue, cellText, today))
            return false;
    }
    return true;
}

bool TKolvexCxFilter::IsEmpty() const
{
    // An entry without conditions doesn't count, just as Matches skips it.
    for (const TKolvexCxColumnFilter& column : FColumns) {
        if (!column.Conditions.isEmpty())
            return false;
    }
    return true;
}

// Extends the field's existing entry, which keeps one entry per field; FindColumn and
// SetColumnConditions stop at the first they find.
void TKolvexCxFilter::AddCondition(qint32 fieldIndex, const TKolvexCxFilterCondition& condition)
{
    for (TKolvexCxColumnFilter& column : FColumns) {
        if (column.FieldIndex == fieldIndex) {
            column.Conditions.append(condition);
            return;
        }
    }
    FColumns.append(TKolvexCxColumnFilter{fieldIndex, {condition}});
}

void TKolvexCxFilter::SetColumnConditions(qint32 fieldIndex, const QList<TKolvexCxFilterCondition>& conditions)
{
    if (conditions.isEmpty()) {
        RemoveColumn(fieldIndex);
        return;
    }
    for (TKolvexCxColumnFilter& column : FColumns) {
        if (column.FieldIndex == fieldIndex) {
            column.Conditions = conditions;
            return;
        }
    }
    FColumns.append(TKolvexCxColumnFilter{fieldIndex, conditions});
}

void TKolvexCxFilter::RemoveColumn(qint32 fieldIndex)
{
    FColumns.removeIf([fieldIndex](const TKolvexCxColumnFilter& column) { return column.FieldIndex == fieldIndex; });
}

// The pointer leads into FColumns, so don't keep it across a call that changes the filter.
const TKolvexCxColumnFilter* TKolvexCxFilter::FindColumn(qint32 fieldIndex) const
{
    for (const TKolvexCxColumnFilter& column : FColumns) {
        if (column.FieldIndex == fieldIndex)
            return &column;
    }
    return nullptr;
}

bool TKolvexCxFilter::Matches(const TCellReader& readCell, double today) const
{
    if (!FActive)
        return true;
    QVariant value;
    QString text;
    for (const TKolvexCxColumnFilter& column : FColumns) {
        if (column.Conditions.isEmpty())
            continue;
        // Reset for each column, so a readCell that sets nothing yields a null cell and not the
        // previous column's value.
        value = QVariant();
        text.clear();
        readCell(column.FieldIndex, value, text);
        if (!column.Matches(value, text, today))
            return false;
    }
    return true;
}

// A whole number from the local date. Read it once per pass, or rows tested after midnight would
// be judged by another day.
double KolvexCxToday() { return KolvexCxFilter_impl::DayNumber(QDate::currentDate()); }
