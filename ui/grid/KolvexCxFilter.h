#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

// The filter of a grid view as plain values, without widgets: per column a list of conditions
// that must all hold, and the columns combined with "and". A cell is given to the conditions as
// its typed value (an invalid QVariant for an empty cell) and its display text.

enum TKolvexCxFilterOperator : quint8 {
    kcfo_Equal,
    kcfo_NotEqual,
    kcfo_Less,
    kcfo_LessEqual,
    kcfo_Greater,
    kcfo_GreaterEqual,
    kcfo_Like,         // display text against a pattern: "%" any run of characters, "_" one
    kcfo_NotLike,
    kcfo_Null,         // the cell is empty
    kcfo_NotNull,
    kcfo_InList,       // the display text is one of Values (an entry "" stands for an empty cell)
    kcfo_NotInList,
    kcfo_DateItem,     // the date lies in the range of DateItem relative to the day of the check
};

// The relative date items of date columns, in the order the filter pop-up lists them.
enum TKolvexCxDateFilterItem : quint8 {
    foYesterday,
    foToday,
    foTomorrow,
    foLast7Days,
    foLastWeek,
    foLast14Days,
    foLastTwoWeeks,
    foLast30Days,
    foLastMonth,
    foLastYear,
    foPast,
    foThisWeek,
    foThisMonth,
    foThisYear,
    foNext7Days,
    foNextWeek,
    foNext14Days,
    foNextTwoWeeks,
    foNext30Days,
    foNextMonth,
    foNextYear,
    foFuture,
};
constexpr int KolvexCxDateFilterItemCount = int(foFuture) + 1;

// The items date columns offer (every item but tomorrow and the coming ones).
QList<TKolvexCxDateFilterItem> KolvexCxAllDateFilterItems();
// The name of the item ("Today", "Last 7 days" ... in English) from the grid texts
// (KolvexCxGridTexts.h), for pop-ups and filter texts.
QString KolvexCxDateFilterItemName(TKolvexCxDateFilterItem item);
// The half-open range [first, last) of day numbers (days since 30 Dec 1899) the item covers
// on the given day; weeks start on Monday. foPast and foFuture are open at one end (the bound
// there is -1e300 or 1e300).
void KolvexCxDateFilterItemRange(TKolvexCxDateFilterItem item, double today, double& first, double& last);

struct TKolvexCxFilterCondition {
    TKolvexCxFilterOperator Operator = kcfo_Equal;
    // The comparison value, typed like the column's cell values (double for numbers and dates,
    // text otherwise); for kcfo_Like the pattern as text.
    QVariant Value;
    // The value as the user sees it (the filter text shows it).
    QString DisplayText;
    QStringList Values;   // kcfo_InList, kcfo_NotInList
    TKolvexCxDateFilterItem DateItem = foToday;

    bool operator==(const TKolvexCxFilterCondition& other) const = default;

    // Whether the cell passes. today is the day number of the check (date items only).
    bool Matches(const QVariant& cellValue, const QString& cellText, double today) const;
};

// The conditions of one column, all of which must hold.
struct TKolvexCxColumnFilter {
    qint32 FieldIndex = -1;
    QList<TKolvexCxFilterCondition> Conditions;

    bool operator==(const TKolvexCxColumnFilter& other) const = default;
    bool Matches(const QVariant& cellValue, const QString& cellText, double today) const;
};

class TKolvexCxFilter {
public:
    // The conditions of each filtered column, in the order they were added.
    const QList<TKolvexCxColumnFilter>& Columns() const { return FColumns; }
    bool IsEmpty() const;
    // An empty or inactive filter lets every row through.
    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }

    // Removes every condition (the active switch stays).
    void Clear() { FColumns.clear(); }
    // Adds a condition to the column of the field (and-combined with its others).
    void AddCondition(qint32 fieldIndex, const TKolvexCxFilterCondition& condition);
    // Replaces the conditions of the column; an empty list removes the column.
    void SetColumnConditions(qint32 fieldIndex, const QList<TKolvexCxFilterCondition>& conditions);
    void RemoveColumn(qint32 fieldIndex);
    // The column's conditions, none when it is not filtered.
    const TKolvexCxColumnFilter* FindColumn(qint32 fieldIndex) const;

    // The cell reader of a row: the typed value and the display text of the field.
    using TCellReader = std::function<void(qint32 fieldIndex, QVariant& value, QString& text)>;
    // Whether a row passes every column (true when the filter is inactive or empty).
    bool Matches(const TCellReader& readCell, double today) const;

    bool operator==(const TKolvexCxFilter& other) const = default;

private:
    QList<TKolvexCxColumnFilter> FColumns;
    bool FActive = false;
};

// The day number of today (local date).
double KolvexCxToday();
