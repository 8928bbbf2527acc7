/*
 * Keeps the grid's texts in one process-wide table, filled from the built-in rows and open to
 * replacement by id, and turns date words typed by the user into day numbers. The current texts of
 * the date words also form a quoted word pattern, unless a caller has assigned its own.
 * KolvexCxDateWordValue splits that pattern into words, accepts only input found among them, asks
 * the installed hook first and then works out the few words it knows itself. Changing a date
 * word's text therefore changes both what is recognised and what is calculated.
 */
#include "ui/grid/KolvexCxGridTexts.h"

#include "core/util/DateTimeText.h"

#include <QtCore/QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace KolvexCxGridTexts_impl {
namespace {

// One built-in text: its enumeration value, the name it is looked up by and the text used until
// another is set. The pointers refer to string literals, so they stay valid for the whole run.
struct TGridTextRow {
    TKolvexCxGridText Id;
    const char16_t* Key;
    const char16_t* Default;
};

// The position of a row must equal its enumeration value, because the key and default lookups
// index this table directly with the id. A new text needs its row at the same place as its
// enumerator; the two static assertions below stop the build otherwise.
constexpr TGridTextRow kRows[] = {
    {kcgt_NoDataToDisplay, u"NoDataToDisplay", u"<No data to display>"},
    {kcgt_FilterRowInfoText, u"FilterRowInfoText", u"Click here to define a filter"},
    {kcgt_NewItemRowInfoText, u"NewItemRowInfoText", u"Click here to add a new row"},
    {kcgt_FilterIsEmpty, u"FilterIsEmpty", u"<Filter is Empty>"},
    {kcgt_CustomizationCaption, u"CustomizationCaption", u"Customization"},
    {kcgt_CustomizationColumnsPage, u"CustomizationColumnsPage", u"Columns"},
    {kcgt_GroupByBoxCaption, u"GroupByBoxCaption", u"Drag a column header here to group by that column"},
    {kcgt_FilterApplyButton, u"FilterApplyButton", u"Apply Filter"},
    {kcgt_FilterCustomizeButton, u"FilterCustomizeButton", u"Customize..."},
    {kcgt_ColumnsQuickCustomizationHint, u"ColumnsQuickCustomizationHint", u"Click here to show/hide/move columns"},
    {kcgt_RowsCaption, u"RowsCaption", u"Rows"},
    {kcgt_ImportErrorCaption, u"ImportErrorCaption", u"Import error"},
    {kcgt_ExportCannotCreateFile, u"ExportCannotCreateFile", u"Can't create the export output file"},
    {kcgt_DateFilterYesterday, u"DateFilterYesterday", u"Yesterday"},
    {kcgt_DateFilterToday, u"DateFilterToday", u"Today"},
    {kcgt_DateFilterTomorrow, u"DateFilterTomorrow", u"Tomorrow"},
    {kcgt_DateFilterLast30Days, u"DateFilterLast30Days", u"Last 30 days"},
    {kcgt_DateFilterLast14Days, u"DateFilterLast14Days", u"Last 14 days"},
    {kcgt_DateFilterLast7Days, u"DateFilterLast7Days", u"Last 7 days"},
    {kcgt_DateFilterNext30Days, u"DateFilterNext30Days", u"Next 30 days"},
    {kcgt_DateFilterNext14Days, u"DateFilterNext14Days", u"Next 14 days"},
    {kcgt_DateFilterNext7Days, u"DateFilterNext7Days", u"Next 7 days"},
    {kcgt_DateFilterLastTwoWeeks, u"DateFilterLastTwoWeeks", u"Last two weeks"},
    {kcgt_DateFilterNextTwoWeeks, u"DateFilterNextTwoWeeks", u"Next two weeks"},
    {kcgt_DateFilterLastWeek, u"DateFilterLastWeek", u"Last week"},
    {kcgt_DateFilterThisWeek, u"DateFilterThisWeek", u"This week"},
    {kcgt_DateFilterNextWeek, u"DateFilterNextWeek", u"Next week"},
    {kcgt_DateFilterLastMonth, u"DateFilterLastMonth", u"Last month"},
    {kcgt_DateFilterThisMonth, u"DateFilterThisMonth", u"This month"},
    {kcgt_DateFilterNextMonth, u"DateFilterNextMonth", u"Next month"},
    {kcgt_DateFilterLastYear, u"DateFilterLastYear", u"Last year"},
    {kcgt_DateFilterThisYear, u"DateFilterThisYear", u"This year"},
    {kcgt_DateFilterNextYear, u"DateFilterNextYear", u"Next year"},
    {kcgt_DateFilterPast, u"DateFilterPast", u"Past"},
    {kcgt_DateFilterFuture, u"DateFilterFuture", u"Future"},
    {kcgt_FilterOperatorEqual, u"FilterOperatorEqual", u"equals"},
    {kcgt_FilterOperatorNotEqual, u"FilterOperatorNotEqual", u"does not equal"},
    {kcgt_FilterOperatorLess, u"FilterOperatorLess", u"is less than"},
    {kcgt_FilterOperatorLessEqual, u"FilterOperatorLessEqual", u"is less than or equal to"},
    {kcgt_FilterOperatorGreater, u"FilterOperatorGreater", u"is greater than"},
    {kcgt_FilterOperatorGreaterEqual, u"FilterOperatorGreaterEqual", u"is greater than or equal to"},
    {kcgt_FilterOperatorLike, u"FilterOperatorLike", u"like"},
    {kcgt_FilterOperatorNotLike, u"FilterOperatorNotLike", u"not like"},
    {kcgt_FilterOperatorBetween, u"FilterOperatorBetween", u"between"},
    {kcgt_FilterOperatorNotBetween, u"FilterOperatorNotBetween", u"not between"},
    {kcgt_FilterOperatorInList, u"FilterOperatorInList", u"in"},
    {kcgt_FilterOperatorNotInList, u"FilterOperatorNotInList", u"not in"},
    {kcgt_FilterOperatorYesterday, u"FilterOperatorYesterday", u"is yesterday"},
    {kcgt_FilterOperatorToday, u"FilterOperatorToday", u"is today"},
    {kcgt_FilterOperatorTomorrow, u"FilterOperatorTomorrow", u"is tomorrow"},
    {kcgt_FilterOperatorLast7Days, u"FilterOperatorLast7Days", u"is last 7 days"},
    {kcgt_FilterOperatorLastWeek, u"FilterOperatorLastWeek", u"is last week"},
    {kcgt_FilterOperatorLast14Days, u"FilterOperatorLast14Days", u"is last 14 days"},
    {kcgt_FilterOperatorLastTwoWeeks, u"FilterOperatorLastTwoWeeks", u"is last two weeks"},
    {kcgt_FilterOperatorLast30Days, u"FilterOperatorLast30Days", u"is last 30 days"},
    {kcgt_FilterOperatorLastMonth, u"FilterOperatorLastMonth", u"is last month"},
    {kcgt_FilterOperatorLastYear, u"FilterOperatorLastYear", u"is last year"},
    {kcgt_FilterOperatorPast, u"FilterOperatorPast", u"is past"},
    {kcgt_FilterOperatorThisWeek, u"FilterOperatorThisWeek", u"is this week"},
    {kcgt_FilterOperatorThisMonth, u"FilterOperatorThisMonth", u"is this month"},
    {kcgt_FilterOperatorThisYear, u"FilterOperatorThisYear", u"is this year"},
    {kcgt_FilterOperatorNext7Days, u"FilterOperatorNext7Days", u"is next 7 days"},
    {kcgt_FilterOperatorNextWeek, u"FilterOperatorNextWeek", u"is next week"},
    {kcgt_FilterOperatorNext14Days, u"FilterOperatorNext14Days", u"is next 14 days"},
    {kcgt_FilterOperatorNextTwoWeeks, u"FilterOperatorNextTwoWeeks", u"is next two weeks"},
    {kcgt_FilterOperatorNext30Days, u"FilterOperatorNext30Days", u"is next 30 days"},
    {kcgt_FilterOperatorNextMonth, u"FilterOperatorNextMonth", u"is next month"},
    {kcgt_FilterOperatorNextYear, u"FilterOperatorNextYear", u"is next year"},
    {kcgt_FilterOperatorFuture, u"FilterOperatorFuture", u"is future"},
    {kcgt_FilterAndCaption, u"FilterAndCaption", u"and"},
    {kcgt_FilterOrCaption, u"FilterOrCaption", u"or"},
    {kcgt_FilterNotCaption, u"FilterNotCaption", u"not"},
    {kcgt_FilterBlankCaption, u"FilterBlankCaption", u"blank"},
    {kcgt_FilterOperatorNull, u"FilterOperatorNull", u"is blank"},
    {kcgt_FilterOperatorNotNull, u"FilterOperatorNotNull", u"is not blank"},
    {kcgt_FilterOperatorBeginsWith, u"FilterOperatorBeginsWith", u"begins with"},
    {kcgt_FilterOperatorDoesNotBeginWith, u"FilterOperatorDoesNotBeginWith", u"does not begin with"},
    {kcgt_FilterOperatorEndsWith, u"FilterOperatorEndsWith", u"ends with"},
    {kcgt_FilterOperatorDoesNotEndWith, u"FilterOperatorDoesNotEndWith", u"does not end with"},
    {kcgt_FilterOperatorContains, u"FilterOperatorContains", u"contains"},
    {kcgt_FilterOperatorDoesNotContain, u"FilterOperatorDoesNotContain", u"does not contain"},
    {kcgt_FilterBoxAllCaption, u"FilterBoxAllCaption", u"(All)"},
    {kcgt_FilterBoxCustomCaption, u"FilterBoxCustomCaption", u"(Custom...)"},
    {kcgt_FilterBoxBlanksCaption, u"FilterBoxBlanksCaption", u"(Blanks)"},
    {kcgt_FilterBoxNonBlanksCaption, u"FilterBoxNonBlanksCaption", u"(NonBlanks)"},
    {kcgt_FilterBoolOperatorAnd, u"FilterBoolOperatorAnd", u"AND"},
    {kcgt_FilterBoolOperatorOr, u"FilterBoolOperatorOr", u"OR"},
    {kcgt_FilterBoolOperatorNotAnd, u"FilterBoolOperatorNotAnd", u"NOT AND"},
    {kcgt_FilterBoolOperatorNotOr, u"FilterBoolOperatorNotOr", u"NOT OR"},
    {kcgt_FilterBuilderRootButton, u"FilterBuilderRootButton", u"Filter"},
    {kcgt_FilterBuilderAddCondition, u"FilterBuilderAddCondition", u"Add &Condition"},
    {kcgt_FilterBuilderAddGroup, u"FilterBuilderAddGroup", u"Add &Group"},
    {kcgt_FilterBuilderRemoveRow, u"FilterBuilderRemoveRow", u"&Remove Row"},
    {kcgt_FilterBuilderClearAll, u"FilterBuilderClearAll", u"Clear &All"},
    {kcgt_FilterBuilderFooterHint, u"FilterBuilderFooterHint", u"press the button to add a new condition"},
    {kcgt_FilterBuilderGroupCaption, u"FilterBuilderGroupCaption", u"applies to the following conditions"},
    {kcgt_FilterBuilderRootGroupCaption, u"FilterBuilderRootGroupCaption", u"<root>"},
    {kcgt_FilterBuilderEmptyValue, u"FilterBuilderEmptyValue", u"<empty>"},
    {kcgt_FilterBuilderSourceError, u"FilterBuilderSourceError", u"Can't build filter from source"},
    {kcgt_FilterDialogCaption, u"FilterDialogCaption", u"Custom Filter"},
    {kcgt_FilterDialogInvalidValue, u"FilterDialogInvalidValue", u"Invalid value"},
    {kcgt_FilterDialogUse, u"FilterDialogUse", u"Use"},
    {kcgt_FilterDialogSingleCharacter, u"FilterDialogSingleCharacter", u"to represent any single character"},
    {kcgt_FilterDialogCharactersSeries, u"FilterDialogCharactersSeries", u"to represent any series of characters"},
    {kcgt_FilterDialogOperationAnd, u"FilterDialogOperationAnd", u"AND"},
    {kcgt_FilterDialogOperationOr, u"FilterDialogOperationOr", u"OR"},
    {kcgt_FilterDialogRows, u"FilterDialogRows", u"Show rows where:"},
    {kcgt_FilterBuilderCaption, u"FilterBuilderCaption", u"Filter builder"},
    {kcgt_FilterBuilderNewFileName, u"FilterBuilderNewFileName", u"untitled.flt"},
    {kcgt_FilterBuilderOpenDialogCaption, u"FilterBuilderOpenDialogCaption", u"Open an existing filter"},
    {kcgt_FilterBuilderSaveDialogCaption, u"FilterBuilderSaveDialogCaption", u"Save the active filter to file"},
    {kcgt_FilterBuilderSaveAs, u"FilterBuilderSaveAs", u"&Save As..."},
    {kcgt_FilterBuilderOpen, u"FilterBuilderOpen", u"&Open..."},
    {kcgt_FilterBuilderApply, u"FilterBuilderApply", u"&Apply"},
    {kcgt_FilterBuilderOK, u"FilterBuilderOK", u"OK"},
    {kcgt_FilterBuilderCancel, u"FilterBuilderCancel", u"Cancel"},
    {kcgt_FilterBuilderFileFilter, u"FilterBuilderFileFilter", u"Filters (*.flt)|*.flt"},
    {kcgt_FilterDialogCancel, u"FilterDialogCancel", u"Cancel"},
    {kcgt_FilterDialogOK, u"FilterDialogOK", u"OK"},
    {kcgt_EditDateConvertError, u"EditDateConvertError", u"Could not convert to date"},
    {kcgt_EditNumericConvertError, u"EditNumericConvertError", u"Could not convert to numeric value"},
    {kcgt_EditTimeConvertError, u"EditTimeConvertError", u"Could not convert to time"},
    {kcgt_EditValidateErrorText, u"EditValidateErrorText", u"Invalid input value. Use escape key to abandon changes"},
    {kcgt_EditValueOutOfBounds, u"EditValueOutOfBounds", u"Value out of bounds"},
    {kcgt_BooleanTrue, u"BooleanTrue", u"True"},
    {kcgt_CheckBoxChecked, u"CheckBoxChecked", u"True"},
    {kcgt_BooleanFalse, u"BooleanFalse", u"False"},
    {kcgt_CheckBoxUnchecked, u"CheckBoxUnchecked", u"False"},
    {kcgt_PopupOK, u"PopupOK", u"&OK"},
    {kcgt_PopupCancel, u"PopupCancel", u"&Cancel"},
    {kcgt_PopupClose, u"PopupClose", u"&Close"},
    {kcgt_MenuCut, u"MenuCut", u"Cu&t"},
    {kcgt_MenuCopy, u"MenuCopy", u"&Copy"},
    {kcgt_MenuPaste, u"MenuPaste", u"&Paste"},
    {kcgt_MenuDelete, u"MenuDelete", u"&Delete"},
    {kcgt_MenuLoad, u"MenuLoad", u"&Load..."},
    {kcgt_MenuSaveAs, u"MenuSaveAs", u"Save &As..."},
    {kcgt_DatePopupClear, u"DatePopupClear", u"Clear"},
    {kcgt_DatePopupNow, u"DatePopupNow", u"Now"},
    {kcgt_DatePopupOK, u"DatePopupOK", u"OK"},
    {kcgt_DatePopupToday, u"DatePopupToday", u"Today"},
    {kcgt_DateEditInvalidDate, u"DateEditInvalidDate", u"Invalid Date"},
    {kcgt_DateEditErrorCaption, u"DateEditErrorCaption", u"Error"},
    {kcgt_DateWordToday, u"DateWordToday", u"today"},
    {kcgt_DateWordYesterday, u"DateWordYesterday", u"yesterday"},
    {kcgt_DateWordTomorrow, u"DateWordTomorrow", u"tomorrow"},
    {kcgt_DateWordMonday, u"DateWordMonday", u"Monday"},
    {kcgt_DateWordTuesday, u"DateWordTuesday", u"Tuesday"},
    {kcgt_DateWordWednesday, u"DateWordWednesday", u"Wednesday"},
    {kcgt_DateWordThursday, u"DateWordThursday", u"Thursday"},
    {kcgt_DateWordFriday, u"DateWordFriday", u"Friday"},
    {kcgt_DateWordSaturday, u"DateWordSaturday", u"Saturday"},
    {kcgt_DateWordSunday, u"DateWordSunday", u"Sunday"},
    {kcgt_DateWordFirst, u"DateWordFirst", u"first"},
    {kcgt_DateWordSecond, u"DateWordSecond", u"second"},
    {kcgt_DateWordThird, u"DateWordThird", u"third"},
    {kcgt_DateWordFourth, u"DateWordFourth", u"fourth"},
    {kcgt_DateWordFifth, u"DateWordFifth", u"fifth"},
    {kcgt_DateWordSixth, u"DateWordSixth", u"sixth"},
    {kcgt_DateWordSeventh, u"DateWordSeventh", u"seventh"},
    {kcgt_DateWordBom, u"DateWordBom", u"bom"},
    {kcgt_DateWordEom, u"DateWordEom", u"eom"},
    {kcgt_DateWordNow, u"DateWordNow", u"now"},
    {kcgt_HeaderMenuNone, u"HeaderMenuNone", u"None"},
    {kcgt_HeaderMenuSortAscending, u"HeaderMenuSortAscending", u"Sort Ascending"},
    {kcgt_HeaderMenuSortDescending, u"HeaderMenuSortDescending", u"Sort Descending"},
    {kcgt_HeaderMenuClearSorting, u"HeaderMenuClearSorting", u"Clear Sorting"},
    {kcgt_HeaderMenuGroupByThisField, u"HeaderMenuGroupByThisField", u"Group By This Field"},
    {kcgt_HeaderMenuRemoveFromGrouping, u"HeaderMenuRemoveFromGrouping", u"Remove from grouping"},
    {kcgt_HeaderMenuGroupByBox, u"HeaderMenuGroupByBox", u"Group By Box"},
    {kcgt_HeaderMenuAlignment, u"HeaderMenuAlignment", u"Alignment"},
    {kcgt_HeaderMenuAlignLeft, u"HeaderMenuAlignLeft", u"Align Left"},
    {kcgt_HeaderMenuAlignRight, u"HeaderMenuAlignRight", u"Align Right"},
    {kcgt_HeaderMenuAlignCenter, u"HeaderMenuAlignCenter", u"Align Center"},
    {kcgt_HeaderMenuRemoveThisColumn, u"HeaderMenuRemoveThisColumn", u"Remove This Column"},
    {kcgt_HeaderMenuFieldChooser, u"HeaderMenuFieldChooser", u"Field Chooser"},
    {kcgt_HeaderMenuBestFit, u"HeaderMenuBestFit", u"Best Fit"},
    {kcgt_HeaderMenuBestFitAllColumns, u"HeaderMenuBestFitAllColumns", u"Best Fit (all columns)"},
    {kcgt_FooterMenuFooter, u"FooterMenuFooter", u"Footer"},
    {kcgt_FooterMenuGroupFooters, u"FooterMenuGroupFooters", u"Group Footers"},
    {kcgt_FooterMenuNone, u"FooterMenuNone", u"None"},
    {kcgt_FooterMenuSum, u"FooterMenuSum", u"Sum"},
    {kcgt_FooterMenuMin, u"FooterMenuMin", u"Min"},
    {kcgt_FooterMenuMax, u"FooterMenuMax", u"Max"},
    {kcgt_FooterMenuCount, u"FooterMenuCount", u"Count"},
    {kcgt_FooterMenuAverage, u"FooterMenuAverage", u"Average"},
};
// Catches a missing or surplus row. A missing row would make direct indexing run past the end of
// the table.
static_assert(std::size(kRows) == kcgt_Count, "one row per grid text");

// Catches swapped rows, which the size check cannot see: two exchanged rows keep the count right
// but would give each id the other's key and default. It is constexpr so that the check costs
// nothing at run time.
constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].Id != TKolvexCxGridText(i))
            return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the rows follow the enumeration");

// The words of the built pattern, in its order.
constexpr TKolvexCxGridText kPatternWords[] = {
    kcgt_DateWordToday,   kcgt_DateWordYesterday, kcgt_DateWordTomorrow, kcgt_DateWordMonday,
    kcgt_DateWordTuesday, kcgt_DateWordWednesday, kcgt_DateWordThursday, kcgt_DateWordFriday,
    kcgt_DateWordSaturday, kcgt_DateWordSunday,   kcgt_DateWordFirst,    kcgt_DateWordSecond,
    kcgt_DateWordThird,   kcgt_DateWordFourth,    kcgt_DateWordFifth,    kcgt_DateWordSixth,
    kcgt_DateWordSeventh, kcgt_DateWordBom,       kcgt_DateWordEom,      kcgt_DateWordNow,
};

// The changeable side of the table: the texts in force, the optional assigned pattern and the date
// word hook. PatternAssigned is kept apart from the pattern text because an empty pattern can be
// assigned on purpose and differs from none.
struct TGridTextState {
    std::array<QString, kcgt_Count> Texts;
    QString AssignedPattern;
    bool PatternAssigned = false;
    TKolvexCxDateWordHook Hook;

    TGridTextState() { ResetTexts(); }
    // Puts all texts back to their defaults and drops an assigned pattern, so the pattern is again
    // built from the texts. The hook is left installed. The constructor uses it too, so no text is
    // ever read before it is filled.
    void ResetTexts()
    {
        for (const TGridTextRow& row : kRows)
            Texts[row.Id] = QString::fromUtf16(row.Default);
        AssignedPattern.clear();
        PatternAssigned = false;
    }
};

// Constructed on first use, which lets other files read or set texts during their own static
// initialisation.
TGridTextState& State()
{
    static TGridTextState state;
    return state;
}

// Guards the array accesses below: kcgt_Count itself and anything above it is no text. The readers
// then return an empty string and the setter does nothing.
bool Valid(TKolvexCxGridText id)
{
    return id < kcgt_Count;
}

// Day 0 is 30 Dec 1899, so 1 Jan 1900 gives 2 and earlier dates give negative numbers. The result
// is whole, meaning midnight.
double DayNumber(const QDate& date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

} // namespace
} // namespace KolvexCxGridTexts_impl

// Returns the text in force, which may have been replaced; KolvexCxGridTextDefault gives the
// built-in one regardless of replacements.
QString KolvexCxGridText(TKolvexCxGridText id)
{
    using namespace KolvexCxGridTexts_impl;
    return Valid(id) ? State().Texts[id] : QString();
}

// For a date word the new text enters the pattern at the next read, as the built pattern is not
// stored. While a pattern is assigned, that pattern stays as it is and the new text may not be
// among its words.
void SetKolvexCxGridText(TKolvexCxGridText id, const QString& text)
{
    using namespace KolvexCxGridTexts_impl;
    if (Valid(id))
        State().Texts[id] = text;
}

// The key is fixed and does not follow a replaced text. FindKolvexCxGridText is the way back from
// key to id.
QString KolvexCxGridTextKey(TKolvexCxGridText id)
{
    using namespace KolvexCxGridTexts_impl;
    return Valid(id) ? QString::fromUtf16(kRows[id].Key) : QString();
}

QString KolvexCxGridTextDefault(TKolvexCxGridText id)
{
    using namespace KolvexCxGridTexts_impl;
    return Valid(id) ? QString::fromUtf16(kRows[id].Default) : QString();
}

// Searches the rows in order with an exact, case-sensitive comparison: "MenuCut" is found,
// "menucut" is not. On failure id keeps the caller's value, so the result must be tested before id
// is used.
bool FindKolvexCxGridText(const QString& key, TKolvexCxGridText& id)
{
    using namespace KolvexCxGridTexts_impl;
    for (const TGridTextRow& row : kRows) {
        if (key == QStringView(row.Key)) {
            id = row.Id;
            return true;
        }
    }
    return false;
}

void ResetKolvexCxGridTexts()
{
    KolvexCxGridTexts_impl::State().ResetTexts();
}

// ---- Date words ----

QString KolvexCxDateWordPatternEntry(const QString& word)
{
    // A quote inside the word is doubled so that it cannot be taken for the end of the word:
    // o'clock becomes 'o''clock'. KolvexCxDateWords undoes exactly this, so the two must be
    // changed together.
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString KolvexCxDateWordPattern()
{
    using namespace KolvexCxGridTexts_impl;
    const TGridTextState& state = State();
    // An assigned pattern replaces the built one completely; the texts are not mixed into it.
    if (state.PatternAssigned)
        return state.AssignedPattern;
    // Built anew on each call, so replaced texts need no separate update. With the defaults the
    // result starts 'today'|'yesterday'|'tomorrow' and ends with 'now'.
    QStringList entries;
    for (const TKolvexCxGridText id : kPatternWords)
        entries.append(KolvexCxDateWordPatternEntry(state.Texts[id]));
    return entries.join(u'|');
}

// Stays in force until KolvexCxRebuildDateWordPattern or ResetKolvexCxGridTexts is called.
// Assigning an empty pattern leaves no known words, so that no date word is recognised, not even
// by the hook.
void SetKolvexCxDateWordPattern(const QString& pattern)
{
    using namespace KolvexCxGridTexts_impl;
    State().AssignedPattern = pattern;
    State().PatternAssigned = true;
}

// Nothing is built here: dropping the assigned pattern is enough, because the next read puts it
// together from the current texts. Unlike ResetKolvexCxGridTexts it leaves replaced texts alone.
void KolvexCxRebuildDateWordPattern()
{
    using namespace KolvexCxGridTexts_impl;
    State().AssignedPattern.clear();
    State().PatternAssigned = false;
}

// Splits the pattern into its bare words with a small scanner that is either inside or outside
// quotes. A word is added only at its closing quote, so an unfinished word at the end of the
// pattern is left out.
QStringList KolvexCxDateWords()
{
    const QString pattern = KolvexCxDateWordPattern();
    QStringList words;
    QString word;
    bool inQuotes = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Outside quotes everything is skipped, the | separators included. Inside quotes each
        // character counts, so a word may itself contain a | or a space.
        if (c != u'\'') {
            if (inQuotes)
                word.append(c);
            continue;
        }
        // Two quotes in a row inside a word stand for one quote, and the second is skipped. In
        // 'o''clock' the scanner opens, reads o, takes the pair as one quote, reads clock and
        // closes, giving o'clock. This test must come before the one for the closing quote, or the
        // word would end after o.
        if (inQuotes && i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
            word.append(c);
            ++i;
        } else if (inQuotes) {
            words.append(word);
            word.clear();
            inQuotes = false;
        } else {
            inQuotes = true;
        }
    }
    return words;
}

// Replaces the previous hook; an empty one removes it and leaves only the built-in calculation.
void SetKolvexCxDateWordHook(TKolvexCxDateWordHook hook)
{
    KolvexCxGridTexts_impl::State().Hook = std::move(hook);
}

// Finds the day number of a date word in three steps: the word must be in the pattern, then the
// hook may answer, then the built-in words are tried. The value is written only when the result is
// true, so callers can go on to other date forms with their variable untouched.
bool KolvexCxDateWordValue(const QString& text, double& value)
{
    using namespace KolvexCxGridTexts_impl;
    // Blanks around the word are ignored. Empty input is turned away before the comparison, since
    // a date word whose text was set to empty would otherwise match it.
    const QString word = text.trimmed();
    if (word.isEmpty())
        return false;
    // The pattern is the gate for both the hook and the built-in words: a text missing from an
    // assigned pattern is refused here even if it equals a current date word text. Case does not
    // matter, so "TODAY" passes for "today".
    const QStringList words = KolvexCxDateWords();
    const bool known = std::any_of(words.cbegin(), words.cend(), [&word](const QString& entry) {
        return entry.compare(word, Qt::CaseInsensitive) == 0;
    });
    if (!known)
        return false;
    const TGridTextState& state = State();
    // The hook comes before the built-in words and can therefore give "today" or any other known
    // word a meaning of its own. It is also the only source of values for the weekday and ordinal
    // words.
    if (state.Hook) {
        // A separate variable, so that a hook that writes a number and still returns false does
        // not change the caller's value.
        double hooked = 0;
        if (state.Hook(word, hooked)) {
            value = hooked;
            return true;
        }
    }
    // Compares with the current texts, not with the pattern. A word that stands only in an
    // assigned pattern matches nothing here and ends in false unless the hook has answered. If two
    // texts are equal, the earlier test below wins.
    const auto is = [&](TKolvexCxGridText id) { return word.compare(state.Texts[id], Qt::CaseInsensitive) == 0; };
    // The clock is read once and all values are derived from it, so the day and the time cannot
    // come from two sides of midnight.
    const double now = CurrentDateTimeValue();
    const double today = std::floor(now);
    // Back from day number to calendar date, needed for the month limits: 45356 is 5 March 2024.
    const QDate date = QDate(1899, 12, 30).addDays(qint64(today));
    // With now at 45356.75, that is 5 March 2024 18:00, today gives 45356, yesterday 45355,
    // tomorrow 45357 and now keeps the fraction. The month words give 45352 for 1 March and 45382
    // for 31 March, both at midnight; daysInMonth takes care of leap years.
    if (is(kcgt_DateWordToday))
        value = today;
    else if (is(kcgt_DateWordYesterday))
        value = today - 1;
    else if (is(kcgt_DateWordTomorrow))
        value = today + 1;
    else if (is(kcgt_DateWordNow))
        value = now;
    else if (is(kcgt_DateWordBom))
        value = DayNumber(QDate(date.year(), date.month(), 1));
    else if (is(kcgt_DateWordEom))
        value = DayNumber(QDate(date.year(), date.month(), date.daysInMonth()));
    else
        return false;
    return true;
}
