/*
 * Drives the edit controls as a user and a form would, by key clicks, direct text changes and
 * property setters, and compares the resulting text, value, caret and message with exact
 * expectations. Most controls meet the same pattern: a key filter decides what can be typed, and
 * TextValidMsg or IsValidMsg then judges the whole text and fills in a reason. Expected texts
 * depend on program-wide state, above all the decimal separator, so checks with a point come
 * before the switch to a comma. Tables of rows hold the variants, with the row's text or label
 * printed on failure.
 */
#include "ui/controls/KVEdit.h"

#include "core/util/DateSettings.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/UserLocale.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/controls/KVEdit_fixture.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace KVEdit_test {
namespace {

// Types the character at the caret position and returns the text afterwards.
template <class Edit>
QString TypeAt(Edit* edit, const QString& text, int caret, QChar key)
{
    // setText leaves the caret at the end of the text, so the caret has to be placed after it. The
    // key goes through toLatin1, which gives 0 for a character outside Latin-1, so rows must use
    // Latin-1 keys.
    edit->setText(text);
    edit->setCursorPosition(caret);
    QTest::keyClick(edit, char(key.toLatin1()));
    return edit->text();
}

// ---------------------------------------------------------------------------------------------
// Real and range edits

TEST_F(KVEditTest, RealEditChecksTheFiguresBeforeAndAfterThePoint)
{
    auto* edit = Add<TRealEdit>();
    // Messages are compared character by character, so the blank before the closing bracket
    // belongs to the expected text.
    const QString figures = L("Please give a number with 0 to 4 figures before (and including ) the decimal point and "
                              "0 to 2 after the decimal point.");
    struct Row {
        const char* text;
        bool valid;
    };
    // The minus sign takes up one of the four places before the point: -123.45 passes with "-123"
    // in front, while -1234 fails with five characters. 1.234 fails on three figures after the
    // point, and a point with nothing behind it is accepted.
    const Row rows[] = {
        {"-123.45", true},  {"1E2", true},   {"0.5", true},    {"", true},      {"12345", false},
        {"1.234", false},   {"abc", false},  {"-1234", false}, {"1.5E-3", false}, {"12.", true},
    };
    for (const Row& row : rows) {
        // The message starts out filled, so the comparison also proves that a valid text clears it
        // instead of leaving an old reason behind.
        QString message = L("left over");
        EXPECT_EQ(edit->TextValidMsg(L(row.text), message), row.valid) << row.text;
        EXPECT_EQ(message, row.valid ? QString() : figures) << row.text;
    }

    edit->SetEditExponent(true);   // no figure limits with exponent input
    QString message;
    EXPECT_TRUE(edit->TextValidMsg(L("1.5E-3"), message));
    EXPECT_TRUE(edit->TextValidMsg(L("123456.789"), message));
    // An exponent without figures fails here, although the key filter has to let "1.5E" be typed
    // as a step on the way to "1.5E-3".
    EXPECT_FALSE(edit->TextValidMsg(L("1.5E"), message));

    edit->SetEditExponent(false);
    edit->SetRequired(true);
    EXPECT_FALSE(edit->TextValidMsg(QString(), message));
    EXPECT_EQ(message, L("An entry is required here."));
    // Without the automatic check even a text that is no number passes, and the message left by
    // the failed required check is emptied.
    edit->SetAutoCheckValid(false);
    EXPECT_TRUE(edit->TextValidMsg(L("abc"), message));
    EXPECT_TRUE(message.isEmpty());

    // The program's separator is the one typed; "." is then no separator.
    UseDecimalSeparator(u',');
    // The check has to be on again before the comma is tried, otherwise "1,234" would pass for the
    // wrong reason. It must fail on its three figures after the comma.
    edit->SetAutoCheckValid(true);
    EXPECT_TRUE(edit->TextValidMsg(L("-123,45"), message));
    EXPECT_FALSE(edit->TextValidMsg(L("1,234"), message));
}

TEST_F(KVEditTest, RealEditRefusesCharactersItsSettingsDoNotAllow)
{
    // This edit is used after the table, once the separator has changed. It exists before the
    // change, which shows that the key filter of a live control follows the new separator.
    auto* edit = Add<TRealEdit>();
    struct Row {
        const char* label;
        std::function<void(TRealEdit*)> setup;
        const char* text;
        int caret;
        char key;
        const char* expected;
    };
    auto defaults = [](TRealEdit*) {};
    auto unsignedEdit = [](TRealEdit* e) { e->SetSigned(false); };
    auto noDecimals = [](TRealEdit* e) { e->SetMaxDec(0); };
    auto exponent = [](TRealEdit* e) { e->SetEditExponent(true); };
    auto general = [](TRealEdit* e) { e->SetEditGeneral(true); };
    // A refused key leaves the text as it was, so such rows expect their own starting text. The
    // filter is looser than the full check: with exponent input a second point gets through and
    // "1.5" becomes "1.5.".
    const Row rows[] = {
        {"digit", defaults, "12", 2, '5', "125"},
        {"minus", defaults, "12", 0, '-', "-12"},
        {"plus", defaults, "12", 0, '+', "+12"},
        {"first point", defaults, "12", 2, '.', "12."},
        {"second point", defaults, "1.2", 3, '.', "1.2"},
        {"exponent letter", defaults, "1", 1, 'E', "1"},
        {"letter", defaults, "1", 1, 'a', "1"},
        {"blank", defaults, "1", 1, ' ', "1"},
        {"comma is no separator here", defaults, "1", 1, ',', "1"},
        {"unsigned minus", unsignedEdit, "12", 0, '-', "12"},
        {"no decimals", noDecimals, "12", 2, '.', "12"},
        {"exponent E", exponent, "1.5", 3, 'E', "1.5E"},
        {"exponent e", exponent, "1.5", 3, 'e', "1.5e"},
        {"exponent second point", exponent, "1.5", 3, '.', "1.5."},
        {"exponent letter", exponent, "1", 1, 'x', "1"},
        {"general E", general, "2", 1, 'E', "2E"},
    };
    for (const Row& row : rows) {
        // Each row gets its own control, so a setting made by one setup function cannot leak into
        // the next row.
        auto* fresh = Add<TRealEdit>();
        row.setup(fresh);
        EXPECT_EQ(TypeAt(fresh, L(row.text), row.caret, QChar::fromLatin1(row.key)), L(row.expected)) << row.label;
    }

    UseDecimalSeparator(u',');
    EXPECT_EQ(TypeAt(edit, L("12"), 2, u','), L("12,"));
    EXPECT_EQ(TypeAt(edit, L("12"), 2, u'.'), L("12"));
    EXPECT_EQ(TypeAt(edit, L("1,2"), 3, u','), L("1,2"));
}

TEST_F(KVEditTest, RealEditValueIsReadAndWrittenWithTheProgramSeparator)
{
    auto* edit = Add<TRealEdit>();
    edit->SetValue(3.14159);
    EXPECT_EQ(edit->text(), L("3.14"));
    // Text that cannot be read as a number gives the value 0 and raises no error, so a caller
    // cannot tell it from a real 0 by the value.
    edit->SetText(L("abc"));
    EXPECT_EQ(edit->Value(), 0.0);
    edit->SetText(L("2.5"));
    EXPECT_EQ(edit->Value(), 2.5);
    edit->SetEditExponent(true);
    // The exponent is written with a sign and three figures, so 1500 becomes 1.5E+003, and the
    // mantissa is not padded to two decimals.
    edit->SetValue(1500);
    EXPECT_EQ(edit->text(), L("1.5E+003"));
    edit->SetEditExponent(false);
    edit->SetEditGeneral(true);
    // In general format the two fixed decimals do not apply: 0.1 stays "0.1" and is not written as
    // "0.10".
    edit->SetValue(0.1);
    EXPECT_EQ(edit->text(), L("0.1"));
    // NaN stands for no value and is shown as an empty edit.
    edit->SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(edit->text().isEmpty());

    UseDecimalSeparator(u',');
    edit->SetEditGeneral(false);
    // -7.125 is exact in binary, so this is a true tie, and it is rounded away from zero to -7,13.
    // Rounding halves to even would give -7,12.
    edit->SetValue(-7.125);
    EXPECT_EQ(edit->text(), L("-7,13"));
    // The value is read back from the displayed text, so the figure lost in rounding does not
    // return.
    EXPECT_EQ(edit->Value(), -7.13);
}

TEST_F(KVEditTest, RealEditFollowsARegionalSettingsChangeOfTheSeparator)
{
    auto* edit = Add<TRealEdit>();
    edit->SetText(L("1.5"));
    {
        // The inner block limits the English locale to this part, so that its guard is gone before
        // the German one is set up.
        TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        QEvent change(QEvent::LocaleChange);
        // The locale has to be in place before the event is sent, because the edit compares
        // separators when the event arrives. sendEvent returns after the event has been handled,
        // so the text can be checked at once and the event may live on the stack.
        QCoreApplication::sendEvent(edit, &change);
        EXPECT_EQ(edit->text(), L("1.5"));   // the same separator: nothing changes
    }
    TKUserLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    // The text now on display is rewritten, not just later input: 1.5 turns into 1,5 with the
    // German comma.
    QCoreApplication::sendEvent(edit, &change);
    EXPECT_EQ(edit->text(), L("1,5"));
}

TEST_F(KVEditTest, RangeEditAcceptsIntegersWithinItsLimits)
{
    auto* edit = Add<TRangeEdit>();
    edit->SetMin(1);
    edit->SetMax(10);
    // The two blanks after the lower limit are part of the message and must stay.
    const QString outside = L("This value lies outside the range from 1  to 10.");
    struct Row {
        const char* text;
        bool valid;
    };
    // Both limits belong to the range. Text that is no integer, such as "abc" or "5.5", gets the
    // same range message as a number outside it, and an empty text is valid as long as no entry is
    // required.
    const Row rows[] = {
        {"1", true}, {"10", true}, {"5", true}, {"", true}, {"11", false}, {"0", false}, {"abc", false}, {"5.5", false},
        {"-3", false},
    };
    for (const Row& row : rows) {
        QString message = L("left over");
        EXPECT_EQ(edit->TextValidMsg(L(row.text), message), row.valid) << row.text;
        EXPECT_EQ(message, row.valid ? QString() : outside) << row.text;
    }
    QString message;
    edit->SetRequired(true);
    EXPECT_FALSE(edit->TextValidMsg(QString(), message));
    EXPECT_EQ(message, L("An entry is required here."));

    // Equal limits are still a range here and leave one valid value. TKolvexSpinEdit differs: its
    // SetValue ignores limits that are equal.
    edit->SetMin(0);
    edit->SetMax(0);   // only 0
    EXPECT_TRUE(edit->TextValidMsg(L("0"), message));
    EXPECT_FALSE(edit->TextValidMsg(L("1"), message));
    EXPECT_EQ(message, L("This value lies outside the range from 0  to 0."));
    edit->SetAutoCheckValid(false);
    EXPECT_TRUE(edit->TextValidMsg(L("abc"), message));
}

TEST_F(KVEditTest, RangeEditValueFallsBackToMinAndClampsWhenWritten)
{
    auto* edit = Add<TRangeEdit>();
    edit->SetMin(-5);
    edit->SetMax(50);
    // SetText stores unreadable text as it is; the fallback to the lower limit happens when the
    // value is read.
    edit->SetText(L("abc"));
    EXPECT_EQ(edit->Value(), -5);
    edit->SetText(L("42"));
    EXPECT_EQ(edit->Value(), 42);
    // Writing clamps to the nearer limit: 99 becomes 50 and, below, -99 becomes -5.
    edit->SetValue(99);
    EXPECT_EQ(edit->text(), L("50"));
    edit->SetValue(-99);
    EXPECT_EQ(edit->text(), L("-5"));

    // Only signs and digits can be typed; the key-press event does not see the others.
    int presses = 0;
    edit->OnKeyPress = [&presses](QObject*, QChar&) { ++presses; };
    edit->clear();
    // Of the six keys "1", "2" and "-" pass, which gives three events. The filter looks at the
    // character and not at its place, so "12-" can be typed although it is no integer.
    QTest::keyClicks(edit, L("1a2.-x"));
    EXPECT_EQ(edit->text(), L("12-"));
    EXPECT_EQ(presses, 3);
}

// ---------------------------------------------------------------------------------------------
// Required entries and the warning box

TEST_F(KVEditTest, ARequiredEditTakesBlanksAsAnEntry)
{
    auto* edit = Add<TRequEdit>();
    edit->SetRequired(true);
    QString message;
    EXPECT_FALSE(edit->TextValidMsg(QString(), message));
    EXPECT_EQ(message, L("An entry is required here."));
    // A required edit is missing its entry when the text has no characters at all; blanks are not
    // trimmed first.
    EXPECT_TRUE(edit->TextValidMsg(L("   "), message));
    EXPECT_TRUE(message.isEmpty());

    // The switch is shared by the whole program, so it is set back right after its check. Left on,
    // it would let the empty text pass in the checks below whatever the edit's own settings were.
    KolvexInteraction().SetSuppressRequiredCheck(true);
    EXPECT_TRUE(edit->TextValidMsg(QString(), message));
    KolvexInteraction().SetSuppressRequiredCheck(false);

    edit->SetAutoCheckValid(false);
    EXPECT_TRUE(edit->TextValidMsg(QString(), message));
    // The check is switched on again so that the last expectation depends on Required alone.
    edit->SetAutoCheckValid(true);
    edit->SetRequired(false);
    EXPECT_TRUE(edit->TextValidMsg(QString(), message));
}

TEST_F(KVEditTest, TextValidShowsTheReasonInAWarningBox)
{
    auto* edit = Add<TRangeEdit>();
    edit->SetMin(1);
    edit->SetMax(3);
    TModalDialogDriver driver;
    // The click is announced beforehand because TextValid does not return until the modal box has
    // been closed.
    driver.ExpectClick(L("OK"));
    EXPECT_FALSE(edit->TextValid(L("7")));
    // ASSERT stops the test here if no box was recorded, since the next lines read the first
    // record.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, L("Input control"));
    EXPECT_EQ(driver.Records()[0].Text, L("This value lies outside the range from 1  to 3."));
    EXPECT_EQ(driver.Records()[0].Icon, L("warning"));
    // A valid text opens no box, so the number of records stays at 1.
    EXPECT_TRUE(edit->TextValid(L("2")));
    EXPECT_EQ(driver.Records().size(), 1);

    // In silent mode nothing is shown, and the text is still invalid.
    UiContext::Get().SetSilentMode(true);
    // No click is announced this time, so a box that did appear would show up among the unexpected
    // ones.
    EXPECT_FALSE(edit->TextValid(L("7")));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(KVEditTest, InsertTextPutsTheTextAtTheCaret)
{
    auto* edit = Add<TRequEdit>();
    edit->SetText(L("abcd"));
    edit->setCursorPosition(2);
    // The second argument is the caret offset from the insertion point: inserted at 2 with offset
    // 1, the caret ends at 3, between the two brackets.
    edit->InsertText(L("()"), 1);
    EXPECT_EQ(edit->text(), L("ab()cd"));
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_FALSE(edit->hasSelectedText());
    edit->selectAll();   // the selection is not replaced; the text goes to its start
    // The offset is not limited to the length of the inserted text: "x" goes in at 0, yet the
    // caret ends at 0 + 5 = 5.
    edit->InsertText(L("x"), 5);
    EXPECT_EQ(edit->text(), L("xab()cd"));
    EXPECT_EQ(edit->cursorPosition(), 5);
}

// ---------------------------------------------------------------------------------------------
// Drop-down boxes

TEST_F(KVEditTest, LookupComboAcceptsOnlyItsItemsUnlessItMayBeEdited)
{
    auto* combo = Add<TKolvexLookupCombo>();
    combo->addItems({L("Sand"), L("Gravel [G]")});
    const QString notInList = GetNotInListHint(true);
    // An empty hint would make the expected message of invalid rows equal to that of valid ones,
    // so the test stops here in that case.
    ASSERT_FALSE(notInList.isEmpty());
    QString message;
    EXPECT_TRUE(combo->TextValidMsg(L("anything"), message));   // AllowEdit after creation
    combo->SetAllowEdit(false);
    struct Row {
        const char* text;
        bool valid;
    };
    // An entry must match a whole item exactly, including its bracketed part. A different case or
    // a trailing blank is enough to be refused.
    const Row rows[] = {{"Sand", true}, {"Gravel [G]", true}, {"", true}, {"sand", false}, {"Sand ", false},
                        {"Clay", false}};
    for (const Row& row : rows) {
        EXPECT_EQ(combo->TextValidMsg(L(row.text), message), row.valid) << row.text;
        EXPECT_EQ(message, row.valid ? QString() : notInList) << row.text;
    }
    // For an empty text the required check decides, so the message asks for an entry and does not
    // mention the list.
    combo->SetRequired(true);
    EXPECT_FALSE(combo->TextValidMsg(QString(), message));
    EXPECT_EQ(message, L("An entry is required here."));
    combo->SetAutoCheckValid(false);
    EXPECT_TRUE(combo->TextValidMsg(L("Clay"), message));
}

TEST_F(KVEditTest, DropDownListsSelectByTextAndByDescriptor)
{
    auto* list = Add<TKolvexCBDropDownList>();
    EXPECT_FALSE(list->SetTextExt(L("Sand"), true));   // an empty list
    list->addItems({L("Sand [S]"), L("Gravel [G]"), L("Layer [12]"), L("Mixed [a[b]]")});
    // The result does not mean "found". It is true when the text is missing and the first item was
    // selected in its place, which the second argument permits; with false there, a missing text
    // clears the selection to -1.
    EXPECT_FALSE(list->SetTextExt(L("Gravel [G]"), true));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_FALSE(list->SetTextExt(L("Clay"), false));
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(list->SetTextExt(L("Clay"), true));
    EXPECT_EQ(list->currentIndex(), 0);

    // The descriptor is the text between the brackets at the end of an item. Brackets may be
    // nested: "Mixed [a[b]]" has the descriptor "a[b]".
    list->SelectByDescriptor(L("G"));
    EXPECT_EQ(list->currentIndex(), 1);
    list->SelectByDescriptor(L("a[b]"));
    EXPECT_EQ(list->currentIndex(), 3);
    list->SelectByDescriptor(L("g"));   // case-sensitive: the first item
    EXPECT_EQ(list->currentIndex(), 0);

    list->setCurrentIndex(2);
    // "Layer [12]" gives 12; a descriptor that is no number, like "G" below, gives 0.
    EXPECT_EQ(list->SelectedNumericDescriptor(), 12);
    list->setCurrentIndex(1);
    EXPECT_EQ(list->SelectedNumericDescriptor(), 0);

    // The help text adds an item of its own, so the count goes from 4 to 5, and index 0 becomes
    // the current one.
    list->SetKolvexHelpText(L("Help"));
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentIndex(), 0);

    auto* box = Add<TKolvexCBDropDown>();
    EXPECT_TRUE(box->isEditable());
    // Setting a help text also takes away the free input that the box has after creation.
    box->SetKolvexHelpText(L("Pick one"));
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->currentText(), L("Pick one"));
}

// ---------------------------------------------------------------------------------------------
// Spin edits

TEST_F(KVEditTest, SpinEditFiltersCharactersByTypeDecimalsAndEditorState)
{
    struct Row {
        const char* label;
        TKolvexSpinValueType type;
        quint8 decimals;
        bool general;
        bool editorEnabled;
        const char* text;
        int caret;
        QChar key;
        bool valid;
    };
    // Decimals are counted from the point to the caret, not to the end: in "2.50" with two
    // decimals a digit is refused at caret 4 but accepted at caret 3, where one decimal lies to
    // the left. With the editor disabled Backspace is refused as well, while Ctrl+C still passes
    // so that the text can be copied.
    const Row rows[] = {
        {"digit", vtInteger, 0, false, true, "12", 2, u'3', true},
        {"sign", vtInteger, 0, false, true, "12", 0, u'-', true},
        {"point in an integer", vtInteger, 0, false, true, "12", 2, u'.', false},
        {"letter", vtInteger, 0, false, true, "12", 2, u'x', false},
        {"Enter", vtInteger, 0, false, true, "12", 2, u'\r', false},
        {"Backspace", vtInteger, 0, false, true, "12", 2, u'\b', true},
        {"Ctrl+C", vtInteger, 0, false, true, "12", 2, QChar(0x03), true},
        {"third decimal", vtFloat, 2, false, true, "2.50", 4, u'1', false},
        {"second decimal", vtFloat, 2, false, true, "2.50", 3, u'1', true},
        {"digit before the point", vtFloat, 2, false, true, "2.50", 0, u'1', true},
        {"second point", vtFloat, 2, false, true, "2.50", 1, u'.', false},
        {"first point", vtFloat, 2, false, true, "250", 1, u'.', true},
        {"exponent without general", vtFloat, 2, false, true, "2", 1, u'E', false},
        {"exponent with general", vtFloat, 2, true, true, "2", 1, u'E', true},
        {"no editor: digit", vtInteger, 0, false, false, "12", 2, u'5', false},
        {"no editor: Backspace", vtInteger, 0, false, false, "12", 2, u'\b', false},
        {"no editor: Enter", vtInteger, 0, false, false, "12", 2, u'\r', false},
        {"no editor: Ctrl+C", vtInteger, 0, false, false, "12", 2, QChar(0x03), true},
    };
    for (const Row& row : rows) {
        auto* spin = Add<TKolvexSpinEdit>();
        spin->SetSpinValueType(row.type);
        spin->SetFloatDecimals(row.decimals);
        spin->SetEditGeneral(row.general);
        spin->SetEditorEnabled(row.editorEnabled);
        // The text goes in after the settings because SetFloatDecimals writes the value again and
        // would replace it. The caret comes last, since IsValidChar reads both text and caret.
        spin->setText(L(row.text));
        spin->setCursorPosition(row.caret);
        EXPECT_EQ(spin->IsValidChar(row.key), row.valid) << row.label;
    }
}

TEST_F(KVEditTest, SpinValueIsCheckedAgainstTheRangeOnlyWhenTheLimitsDiffer)
{
    auto* spin = Add<TKolvexSpinEdit>();
    EXPECT_EQ(spin->text(), L("0"));
    spin->SetValue(1e6);   // both limits 0: any value
    EXPECT_EQ(spin->text(), L("1000000"));
    EXPECT_EQ(spin->CheckedValue(), 1e6);

    spin->SetMinValue(0);
    spin->SetMaxValue(10);
    spin->SetValue(20);
    EXPECT_EQ(spin->text(), L("10"));
    // setText bypasses the clamping of SetValue, so the text stays at 20 and it is CheckedValue
    // that brings it down to 10 on reading.
    spin->setText(L("20"));
    EXPECT_EQ(spin->CheckedValue(), 10.0);
    spin->setText(L("abc"));
    EXPECT_EQ(spin->Value(), 0.0);   // MinValue
    spin->SetMinValue(3);
    EXPECT_EQ(spin->IntValue(), 3);

    spin->SetMinValue(5);
    spin->SetMaxValue(5);   // equal limits: no range for writing, but CheckedValue clamps
    spin->SetValue(9);
    EXPECT_EQ(spin->text(), L("9"));
    // Limits of 5 and 5 clamp here, 9 to 5, whereas two limits of 0 left 1e6 untouched above.
    EXPECT_EQ(spin->CheckedValue(), 5.0);
    EXPECT_EQ(spin->CheckedIntValue(), 5);

    // IntValue rounds without clamping: 2.5 gives 2 although both limits are 5.
    spin->setText(L("2.5"));
    EXPECT_EQ(spin->IntValue(), 2);   // halves to even
    spin->setText(L("3.5"));
    EXPECT_EQ(spin->IntValue(), 4);

    spin->SetSpinValueType(vtFloat);
    spin->SetFloatDecimals(2);   // writes the value again
    EXPECT_EQ(spin->text(), L("3.50"));
    spin->SetValue(3.14159);
    EXPECT_EQ(spin->text(), L("3.14"));
    spin->SetEditGeneral(true);
    spin->SetValue(0.1);
    EXPECT_EQ(spin->text(), L("0.1"));

    UseDecimalSeparator(u',');
    // General format has to be off again for the fixed two decimals to apply.
    spin->SetEditGeneral(false);
    spin->SetValue(1.25);
    EXPECT_EQ(spin->text(), L("1,25"));
    EXPECT_EQ(spin->Value(), 1.25);
}

TEST_F(KVEditTest, AutomaticIncrementIsThePlaceValueRightOfTheCaret)
{
    struct Row {
        const char* text;
        int caret;
        TKolvexSpinValueType type;
        QChar separator;
        double increment;
    };
    // The digit right of the caret sets the step: in "12.34" caret 0 stands before the tens and
    // gives 10, caret 3 before the tenths gives 0.1. At the end the next place counts, 0.001.
    // Without a usable separator each character counts as a place: an integer "12.34" at caret 0
    // has four characters after the first, hence 10000.
    const Row rows[] = {
        {"12.34", 0, vtFloat, u'.', 10},    {"12.34", 1, vtFloat, u'.', 1},     {"12.34", 2, vtFloat, u'.', 1},
        {"12.34", 3, vtFloat, u'.', 0.1},   {"12.34", 4, vtFloat, u'.', 0.01},  {"12.34", 5, vtFloat, u'.', 0.001},
        {"12,34", 3, vtFloat, u',', 0.1},   {"12.34", 3, vtFloat, u',', 10},  // no separator in the text
        {"1234", 0, vtFloat, u'.', 1000},   {"123", 0, vtInteger, u'.', 100},  {"123", 1, vtInteger, u'.', 10},
        {"123", 2, vtInteger, u'.', 1},     {"123", 3, vtInteger, u'.', 1},    {"12.34", 0, vtInteger, u'.', 10000},
        {"", 0, vtInteger, u'.', 1},
    };
    for (const Row& row : rows) {
        // Steps such as 0.1 and 0.001 have no exact binary form, so the comparison allows a few
        // units in the last place.
        EXPECT_DOUBLE_EQ(TKolvexSpinEdit::AutoSpinIncrement(L(row.text), row.caret, row.type, row.separator),
                         row.increment)
            << row.text << " caret " << row.caret;
    }
}

// ---------------------------------------------------------------------------------------------
// Masked edits

TEST_F(KVEditTest, MasksBecomeQtInputMasks)
{
    struct Row {
        const char* mask;
        const char* qtMask;
    };
    // Qt uses the two digit signs the other way round: its 9 requires a digit and its 0 leaves it
    // optional, so they are swapped. Literals are escaped, "<>" ends case conversion with "!", and
    // a leading "!" is dropped. The third field is the blank character, "_" if it is absent; an
    // empty mask stays empty.
    const Row rows[] = {
        {"00/00/0000;1; ", "99\\/99\\/9999; "},
        {"00:00;1;_", "99\\:99;_"},
        {">LL-00;0;_", ">AA\\-99;_"},
        {"<>aAcC9#", "<!nNxX0#;_"},
        {"\\A0", "\\A9;_"},
        {"!999", "000;_"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(QtInputMaskOf(L(row.mask)), L(row.qtMask)) << row.mask;
    UseDecimalSeparator(u',');   // "." as date separator
    // The slash in a mask stands for the date separator in force, so the same mask now yields
    // escaped points.
    EXPECT_EQ(QtInputMaskOf(L("00/00/0000;1; ")), L("99\\.99\\.9999; "));
}

TEST_F(KVEditTest, PictureEditReportsMissingDatesWrongDatesAndWrongTimes)
{
    auto* date = Add<TKolvexPictureEdit>();
    date->SetEditMask(KolvexDateSettings().DateEditMask);
    date->SetInputDate(true);
    date->SetRequired(true);
    // An untouched date still shows its slashes, but the check below treats it as a missing entry.
    EXPECT_EQ(date->EditText(), L("  /  /    "));
    QString message;
    EXPECT_FALSE(date->IsValidMsg(message));
    EXPECT_EQ(message, L("An entry is required here."));
    date->setCursorPosition(0);
    // The mask supplies the slashes, so eight digits fill it. The text then fits the format, and
    // the calendar check is what refuses 31 February.
    QTest::keyClicks(date, L("31022014"));
    EXPECT_EQ(date->EditText(), L("31/02/2014"));
    EXPECT_FALSE(date->IsValidMsg(message));
    EXPECT_EQ(message, L("The date 31/02/2014 is invalid!"));
    date->SetEditText(L("28/02/2014"));
    EXPECT_TRUE(date->IsValidMsg(message));
    EXPECT_EQ(date->GetDate(), StrDMYToDate(L("28.02.2014")));
    // A date that does not exist reads as 0.0, so call IsValidMsg to learn the reason.
    date->SetEditText(L("31/02/2014"));
    EXPECT_EQ(date->GetDate(), 0.0);

    auto* time = Add<TKolvexPictureEdit>();
    time->SetEditMask(KolvexDateSettings().TimeEditMask);
    time->SetInputTime(true);
    EXPECT_TRUE(time->IsValidMsg(message));   // untouched, not required
    struct Row {
        const char* typed;
        const char* message;
    };
    const Row rows[] = {{"2400", "Invalid time entry! (24:00)"},
                        {"1260", "Invalid time entry! (12:60)"},
                        {"1230", ""},
                        {"2359", ""}};
    for (const Row& row : rows) {
        // The previous row has filled the mask, so it is emptied and the caret returned to the
        // first position before typing.
        time->clear();
        time->setCursorPosition(0);
        QTest::keyClicks(time, L(row.typed));
        const bool valid = time->IsValidMsg(message);
        // An empty message marks a valid row: its first character is the terminating zero.
        EXPECT_EQ(valid, *row.message == 0) << row.typed;
        EXPECT_EQ(message, L(row.message)) << row.typed;
    }

    auto* stamp = Add<TKolvexPictureEdit>();
    stamp->SetEditMask(KolvexDateSettings().DateTimeEditMask);
    stamp->SetInputDateTime(true);
    stamp->SetEditText(L("28/02/2014 07:45"));
    EXPECT_TRUE(stamp->IsValidMsg(message));
    // Date and time are judged separately: the date is fine, and the message quotes the time part,
    // 25:45, alone.
    stamp->SetEditText(L("28/02/2014 25:45"));
    EXPECT_FALSE(stamp->IsValidMsg(message));
    EXPECT_EQ(message, L("Invalid time entry! (25:45)"));
}

TEST_F(KVEditTest, PictureEditTextDropsLiteralsOnlyWhenTheMaskDoesNotKeepThem)
{
    auto* edit = Add<TKolvexPictureEdit>();
    edit->SetEditMask(L(">LL-00;0;_"));
    // The ">" turns the letters into capitals and the caret skips the hyphen. EditText returns
    // what is displayed, while Text leaves the hyphen out because the mask's second field is 0.
    QTest::keyClicks(edit, L("ab12"));
    EXPECT_EQ(edit->EditText(), L("AB-12"));
    EXPECT_EQ(edit->Text(), L("AB12"));
    // The displayed text fits the mask; the text without literals, which IsValidMsg checks for
    // a mask that does not keep them, does not.
    EXPECT_TRUE(edit->CheckValid(edit->EditText()));
    QString message;
    EXPECT_FALSE(edit->IsValidMsg(message));
    EXPECT_EQ(message, L("The entry does not comply with the required format: >LL-00"));

    edit->SetEditMask(L("00-00;1;_"));
    edit->clear();
    // Two positions stay open. EditText shows them as "_", Text keeps the hyphen because of the 1
    // in the mask but turns the open positions into blanks, and RemoveEditFormat drops both.
    QTest::keyClicks(edit, L("12"));
    EXPECT_EQ(edit->EditText(), L("12-__"));
    EXPECT_EQ(edit->Text(), L("12-  "));
    EXPECT_FALSE(edit->IsValidMsg(message));
    EXPECT_EQ(message, L("The entry does not comply with the required format: 00-00"));
    EXPECT_EQ(edit->RemoveEditFormat(edit->EditText()), L("12"));

    // Without a mask there is no format to meet, so the text comes back unchanged and CheckValid
    // accepts it.
    edit->SetEditMask(QString());
    edit->SetText(L("free text"));
    EXPECT_EQ(edit->Text(), L("free text"));
    EXPECT_TRUE(edit->CheckValid(L("anything")));
}

} // namespace
} // namespace KVEdit_test
