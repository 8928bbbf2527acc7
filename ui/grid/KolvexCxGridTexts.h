#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

// The texts of the grid, filter, tree-list and date views, one table for all of them. Each text
// has a key and an English default, which it holds until the configuration puts the table into
// the user's language (LocalizeGridResourceStrings of config/frames, at start and on every
// language change). Views read their texts here at the moment they show them. The table holds
// every text of these views, also texts that no view shows yet; it is kept on the
// user-interface thread.

enum TKolvexCxGridText : quint16 {
    kcgt_NoDataToDisplay,
    kcgt_FilterRowInfoText,
    kcgt_NewItemRowInfoText,
    kcgt_FilterIsEmpty,
    kcgt_CustomizationCaption,
    kcgt_CustomizationColumnsPage,
    kcgt_GroupByBoxCaption,
    kcgt_FilterApplyButton,
    kcgt_FilterCustomizeButton,
    kcgt_ColumnsQuickCustomizationHint,
    kcgt_RowsCaption,
    kcgt_ImportErrorCaption,
    kcgt_ExportCannotCreateFile,
    kcgt_DateFilterYesterday,
    kcgt_DateFilterToday,
    kcgt_DateFilterTomorrow,
    kcgt_DateFilterLast30Days,
    kcgt_DateFilterLast14Days,
    kcgt_DateFilterLast7Days,
    kcgt_DateFilterNext30Days,
    kcgt_DateFilterNext14Days,
    kcgt_DateFilterNext7Days,
    kcgt_DateFilterLastTwoWeeks,
    kcgt_DateFilterNextTwoWeeks,
    kcgt_DateFilterLastWeek,
    kcgt_DateFilterThisWeek,
    kcgt_DateFilterNextWeek,
    kcgt_DateFilterLastMonth,
    kcgt_DateFilterThisMonth,
    kcgt_DateFilterNextMonth,
    kcgt_DateFilterLastYear,
    kcgt_DateFilterThisYear,
    kcgt_DateFilterNextYear,
    kcgt_DateFilterPast,
    kcgt_DateFilterFuture,
    kcgt_FilterOperatorEqual,
    kcgt_FilterOperatorNotEqual,
    kcgt_FilterOperatorLess,
    kcgt_FilterOperatorLessEqual,
    kcgt_FilterOperatorGreater,
    kcgt_FilterOperatorGreaterEqual,
    kcgt_FilterOperatorLike,
    kcgt_FilterOperatorNotLike,
    kcgt_FilterOperatorBetween,
    kcgt_FilterOperatorNotBetween,
    kcgt_FilterOperatorInList,
    kcgt_FilterOperatorNotInList,
    kcgt_FilterOperatorYesterday,
    kcgt_FilterOperatorToday,
    kcgt_FilterOperatorTomorrow,
    kcgt_FilterOperatorLast7Days,
    kcgt_FilterOperatorLastWeek,
    kcgt_FilterOperatorLast14Days,
    kcgt_FilterOperatorLastTwoWeeks,
    kcgt_FilterOperatorLast30Days,
    kcgt_FilterOperatorLastMonth,
    kcgt_FilterOperatorLastYear,
    kcgt_FilterOperatorPast,
    kcgt_FilterOperatorThisWeek,
    kcgt_FilterOperatorThisMonth,
    kcgt_FilterOperatorThisYear,
    kcgt_FilterOperatorNext7Days,
    kcgt_FilterOperatorNextWeek,
    kcgt_FilterOperatorNext14Days,
    kcgt_FilterOperatorNextTwoWeeks,
    kcgt_FilterOperatorNext30Days,
    kcgt_FilterOperatorNextMonth,
    kcgt_FilterOperatorNextYear,
    kcgt_FilterOperatorFuture,
    kcgt_FilterAndCaption,
    kcgt_FilterOrCaption,
    kcgt_FilterNotCaption,
    kcgt_FilterBlankCaption,
    kcgt_FilterOperatorNull,
    kcgt_FilterOperatorNotNull,
    kcgt_FilterOperatorBeginsWith,
    kcgt_FilterOperatorDoesNotBeginWith,
    kcgt_FilterOperatorEndsWith,
    kcgt_FilterOperatorDoesNotEndWith,
    kcgt_FilterOperatorContains,
    kcgt_FilterOperatorDoesNotContain,
    kcgt_FilterBoxAllCaption,
    kcgt_FilterBoxCustomCaption,
    kcgt_FilterBoxBlanksCaption,
    kcgt_FilterBoxNonBlanksCaption,
    kcgt_FilterBoolOperatorAnd,
    kcgt_FilterBoolOperatorOr,
    kcgt_FilterBoolOperatorNotAnd,
    kcgt_FilterBoolOperatorNotOr,
    kcgt_FilterBuilderRootButton,
    kcgt_FilterBuilderAddCondition,
    kcgt_FilterBuilderAddGroup,
    kcgt_FilterBuilderRemoveRow,
    kcgt_FilterBuilderClearAll,
    kcgt_FilterBuilderFooterHint,
    kcgt_FilterBuilderGroupCaption,
    kcgt_FilterBuilderRootGroupCaption,
    kcgt_FilterBuilderEmptyValue,
    kcgt_FilterBuilderSourceError,
    kcgt_FilterDialogCaption,
    kcgt_FilterDialogInvalidValue,
    kcgt_FilterDialogUse,
    kcgt_FilterDialogSingleCharacter,
    kcgt_FilterDialogCharactersSeries,
    kcgt_FilterDialogOperationAnd,
    kcgt_FilterDialogOperationOr,
    kcgt_FilterDialogRows,
    kcgt_FilterBuilderCaption,
    kcgt_FilterBuilderNewFileName,
    kcgt_FilterBuilderOpenDialogCaption,
    kcgt_FilterBuilderSaveDialogCaption,
    kcgt_FilterBuilderSaveAs,
    kcgt_FilterBuilderOpen,
    kcgt_FilterBuilderApply,
    kcgt_FilterBuilderOK,
    kcgt_FilterBuilderCancel,
    kcgt_FilterBuilderFileFilter,
    kcgt_FilterDialogCancel,
    kcgt_FilterDialogOK,
    kcgt_EditDateConvertError,
    kcgt_EditNumericConvertError,
    kcgt_EditTimeConvertError,
    kcgt_EditValidateErrorText,
    kcgt_EditValueOutOfBounds,
    kcgt_BooleanTrue,
    kcgt_CheckBoxChecked,
    kcgt_BooleanFalse,
    kcgt_CheckBoxUnchecked,
    kcgt_PopupOK,
    kcgt_PopupCancel,
    kcgt_PopupClose,
    kcgt_MenuCut,
    kcgt_MenuCopy,
    kcgt_MenuPaste,
    kcgt_MenuDelete,
    kcgt_MenuLoad,
    kcgt_MenuSaveAs,
    kcgt_DatePopupClear,
    kcgt_DatePopupNow,
    kcgt_DatePopupOK,
    kcgt_DatePopupToday,
    kcgt_DateEditInvalidDate,
    kcgt_DateEditErrorCaption,
    kcgt_DateWordToday,
    kcgt_DateWordYesterday,
    kcgt_DateWordTomorrow,
    kcgt_DateWordMonday,
    kcgt_DateWordTuesday,
    kcgt_DateWordWednesday,
    kcgt_DateWordThursday,
    kcgt_DateWordFriday,
    kcgt_DateWordSaturday,
    kcgt_DateWordSunday,
    kcgt_DateWordFirst,
    kcgt_DateWordSecond,
    kcgt_DateWordThird,
    kcgt_DateWordFourth,
    kcgt_DateWordFifth,
    kcgt_DateWordSixth,
    kcgt_DateWordSeventh,
    kcgt_DateWordBom,
    kcgt_DateWordEom,
    kcgt_DateWordNow,
    kcgt_HeaderMenuNone,
    kcgt_HeaderMenuSortAscending,
    kcgt_HeaderMenuSortDescending,
    kcgt_HeaderMenuClearSorting,
    kcgt_HeaderMenuGroupByThisField,
    kcgt_HeaderMenuRemoveFromGrouping,
    kcgt_HeaderMenuGroupByBox,
    kcgt_HeaderMenuAlignment,
    kcgt_HeaderMenuAlignLeft,
    kcgt_HeaderMenuAlignRight,
    kcgt_HeaderMenuAlignCenter,
    kcgt_HeaderMenuRemoveThisColumn,
    kcgt_HeaderMenuFieldChooser,
    kcgt_HeaderMenuBestFit,
    kcgt_HeaderMenuBestFitAllColumns,
    kcgt_FooterMenuFooter,
    kcgt_FooterMenuGroupFooters,
    kcgt_FooterMenuNone,
    kcgt_FooterMenuSum,
    kcgt_FooterMenuMin,
    kcgt_FooterMenuMax,
    kcgt_FooterMenuCount,
    kcgt_FooterMenuAverage,
    kcgt_Count
};

// The current text.
QString KolvexCxGridText(TKolvexCxGridText id);
void SetKolvexCxGridText(TKolvexCxGridText id, const QString& text);
// The key ("NoDataToDisplay") and the English default ("<No data to display>").
QString KolvexCxGridTextKey(TKolvexCxGridText id);
QString KolvexCxGridTextDefault(TKolvexCxGridText id);
// The text of the key (compared exactly); false for a key the table lacks.
bool FindKolvexCxGridText(const QString& key, TKolvexCxGridText& id);
// Every text back to its English default, and the date-word pattern to the one built from them.
void ResetKolvexCxGridTexts();

// ---- Date words ----
// Besides dates in the usual forms, date and date-time editors take words for dates. The word
// pattern lists the words they take, each in single quotes (a quote inside doubled) and joined
// by "|", in the order "'today'|'yesterday'|'tomorrow'|" the seven weekdays, the seven ordinals
// ("first" ...), "'bom'|'eom'|'now'", each the current text of the table. A pattern assigned with
// SetKolvexCxDateWordPattern replaces the built one until KolvexCxRebuildDateWordPattern.

// The word in single quotes, as the pattern holds it.
QString KolvexCxDateWordPatternEntry(const QString& word);
QString KolvexCxDateWordPattern();
void SetKolvexCxDateWordPattern(const QString& pattern);
// Drops an assigned pattern: the pattern is built from the texts again.
void KolvexCxRebuildDateWordPattern();
// The words of the pattern, quotes removed.
QStringList KolvexCxDateWords();

// Asked first for a text that is a word of the pattern: true with the date-time value when the
// hook knows the word. None by default.
using TKolvexCxDateWordHook = std::function<bool(const QString& text, double& value)>;
void SetKolvexCxDateWordHook(TKolvexCxDateWordHook hook);

// The date-time value (days since 30 Dec 1899) of a date word: the text, trimmed, must equal a
// word of the pattern without regard to case. The hook is asked first; otherwise the editors'
// own words give today, yesterday, tomorrow, now (with the time of day), the first day of the
// month (bom) and its last day (eom). False for any other text, and for the weekday and ordinal
// words on their own.
bool KolvexCxDateWordValue(const QString& text, double& value);
