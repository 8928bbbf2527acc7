/*
 * Checks the edit-mask functions and the picture rules built on them, mostly through tables whose
 * rows name an input and the exact result wanted. The first tests work on masks and texts alone:
 * character classes, directives, fields, removal of literals and matching. The PictureRulesTest
 * cases send whole rules through PictureTextValidMsg and depend on process-wide message texts,
 * date settings, format settings and interaction state. The fixture sets that state up before each
 * of them and resets it afterwards, so a case may change it freely.
 */
#include "core/util/EditMask.h"

#include "core/messages/MessageText.h"
#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"

#include <gtest/gtest.h>

namespace EditMask_test {
namespace {

// The tables hold plain char pointers, which can also be streamed into a failure message; this
// converts them at the call.
QString L(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(EditMask, EveryMaskCharacterHasItsClass)
{
    struct Row {
        const char* mask;
        // Positions count from 1. On the one-character mask "0", both 0 and 2 lie outside and give
        // mcNone.
        int position;
        TMaskCharType expected;
    };
    // C++ doubles each backslash, so "\\\\0" is a mask of three characters: a backslash, the
    // backslash it escapes (position 2, a literal) and a 0 at position 3 that is a mask character
    // again.
    const Row rows[] = {
        {"0", 1, mcMask},
        {"A", 1, mcMask},
        {"C", 1, mcMask},
        {"L", 1, mcMask},
        {"9", 1, mcMaskOpt},
        {"#", 1, mcMaskOpt},
        {"a", 1, mcMaskOpt},
        {"c", 1, mcMaskOpt},
        {"l", 1, mcMaskOpt},
        {":", 1, mcIntlLiteral},
        {"/", 1, mcIntlLiteral},
        {"!", 1, mcDirective},
        {">", 1, mcDirective},
        {"<", 1, mcDirective},
        {"\\", 1, mcDirective},
        {"x", 1, mcLiteral},
        {"-", 1, mcLiteral},
        {" ", 1, mcLiteral},
        {"0", 0, mcNone},
        {"0", 2, mcNone},
        // Escapes: a character behind "\" is a literal, unless that "\" is escaped itself.
        {"\\0", 2, mcLiteral},
        {"\\/", 2, mcLiteral},
        {"\\\\0", 2, mcLiteral},
        {"\\\\0", 3, mcMask},
        // Fields: ";" among the last four characters, and the character behind it.
        {"00/00;1;_", 3, mcIntlLiteral},
        {"00/00;1;_", 5, mcMask},
        {"00/00;1;_", 6, mcFieldSeparator},
        {"00/00;1;_", 7, mcField},
        {"00/00;1;_", 8, mcFieldSeparator},
        {"00/00;1;_", 9, mcField},
        {"0;000000", 2, mcLiteral},   // too far from the end to separate fields
        {"0;000000", 3, mcMask},
        {"000\\;", 5, mcLiteral},     // an escaped ";"
        {"00;", 3, mcLiteral},        // masks shorter than four have no fields
    };
    // The field rows turn on the distance from the end. "00/00;1;_" has nine characters, so its
    // ";" at 6 and 8 are both among the last four; "0;000000" has eight, so its ";" at 2 is not
    // and stays a literal.
    for (const Row& row : rows)
        EXPECT_EQ(MaskGetCharType(L(row.mask), row.position), row.expected) << row.mask << " @" << row.position;
}

TEST(EditMask, DirectivesApplyToTheFollowingPositions)
{
    struct Row {
        const char* mask;
        int position;
        TMaskDirectives expected;
    };
    // "!" is reported even at its own position 1, while a case directive counts only behind
    // itself. In "!>00<00" position 3 is upper case, and from position 6 the "<" has replaced it
    // by lower case. The whole set is compared, so an extra directive fails the row as well.
    const Row rows[] = {
        {"!>00<00", 1, mdReverseDir},
        {"!>00<00", 3, mdReverseDir | mdUpperCase},
        {"!>00<00", 6, mdReverseDir | mdLowerCase},
        {">00", 1, {}},                     // only positions after the directive
        {"<>00", 3, {}},                    // ">" right behind "<" switches both off
        {"<0>0", 4, mdUpperCase},
        {"\\0", 2, mdLiteralChar},
        {"0\\!", 3, mdLiteralChar},         // an escaped "!" is no directive
    };
    for (const Row& row : rows)
        EXPECT_EQ(MaskGetCurrentDirectives(L(row.mask), row.position), row.expected)
            << row.mask << " @" << row.position;
}

TEST(EditMask, FieldsTellWhetherLiteralsAreKeptAndTheBlank)
{
    struct Row {
        const char* mask;
        const char* proper;
        bool save;
        QChar blank;
    };
    // Missing fields fall back to keeping the literals and to "_" as the blank: "000" has neither
    // field and "00;1" only the first. ";1;_" shows that the part before the fields may be empty
    // while the fields still count.
    const Row rows[] = {
        {"00/00/0000;1; ", "00/00/0000", true, u' '},
        {"00:00;0;_", "00:00", false, u'_'},
        {"000", "000", true, u'_'},
        {"00;1", "00", true, u'_'},
        {"00;0;*", "00", false, u'*'},
        {";1;_", "", true, u'_'},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MaskProper(L(row.mask)), L(row.proper)) << row.mask;
        EXPECT_EQ(MaskSaveLiterals(L(row.mask)), row.save) << row.mask;
        EXPECT_EQ(MaskBlank(L(row.mask)), row.blank) << row.mask;
    }
}

TEST(EditMask, RemoveEditFormatTakesOutLiteralsAndTrailingBlanks)
{
    struct Row {
        const char* mask;
        const char* value;
        const char* expected;
    };
    // In "12/0_/____" the two separators go first, leaving "120" and five blanks, and the blanks
    // at the end are then cut to give "120". In "1_-2_" the first blank has the 2 behind it, so it
    // stays as a space. With "!" the cut moves to the front, which is why "12__" keeps two
    // trailing spaces.
    const Row rows[] = {
        {"00/00/0000;1; ", "12/05/2014", "12052014"},
        {"00/00/0000;1; ", "  /  /    ", ""},
        {"00/00/0000;1;_", "12/0_/____", "120"},
        {"00:00;1;_", "__:__", ""},
        {"00-00;0;_", "1_-2_", "1 2"},          // inner blanks become spaces
        {"!999;0;_", "__12", "12"},             // reversed filling strips the front
        {"!999;0;_", "12__", "12  "},
        {"\\A00;0;_", "A12", "12"},             // the escaped A is a literal
        {">LL-00;1;_", "AB-12", "AB12"},        // directives take no text
        {"00-00;1;_", "12-345", "12345"},       // text longer than the mask is kept
        {"00-00;1;_", "1", "1"},                // text shorter than the mask
    };
    for (const Row& row : rows)
        EXPECT_EQ(RemoveEditFormat(L(row.mask), L(row.value)), L(row.expected)) << row.mask << " | " << row.value;
}

TEST(EditMask, CheckMaskValidFollowsTheMaskCharacterByCharacter)
{
    struct Row {
        const char* mask;
        const char* text;
        bool expected;
    };
    // Directives use up no character of the text: in ">LL" the first L meets the A of "AB". Case
    // is checked, not converted, so "Ab" fails there instead of being raised to "AB".
    const Row rows[] = {
        {"00/00/0000", "12/05/2014", true},
        {"00/00/0000", "12-05-2014", false},   // "/" is the date separator
        {"00:00", "12:30", true},
        {"00:00", "1a:30", false},
        {"000", "12", false},                   // a required digit is missing
        {"999", "1", true},                     // optional digits may be absent
        {"999", "1 2", true},
        {"999;1;_", "1__", true},               // or blank
        {"999", "1a", false},
        {"###", "+1-", true},
        {"###", "a", false},
        {">LL", "AB", true},
        {">LL", "Ab", false},                   // upper case in force
        {"<ll", "ab", true},
        {"<ll", "aB", false},
        {"<>LL", "aB", true},                   // no case in force
        {"AAA", "a1Z", true},
        {"A", "-", false},
        {"L", "1", false},
        {"C", "?", true},
        {"c", "", true},
        {"l", " ", true},
        {"a", "%", false},
        {"\\A0", "A1", true},                   // "\" takes no text here, A checks a letter or digit
        {"\\A0", "-1", false},
        {"!99", "12", true},
        {"00", "123", true},                    // beyond the mask nothing counts
        {"00-00", "12-3", false},
        {"00-00", "12+34", false},              // a literal must be present and equal
        {"", "anything", true},
        {";1;_", "anything", true},             // an empty mask proper
    };
    // The date separator comes before the time separator in the call; they stand in for "/" and
    // ":" in the mask.
    for (const Row& row : rows)
        EXPECT_EQ(CheckMaskValid(L(row.mask), L(row.text), u'/', u':'), row.expected) << row.mask << " | " << row.text;

    // The separators are the program's, not fixed characters.
    EXPECT_TRUE(CheckMaskValid(L("00/00/0000"), L("12.05.2014"), u'.', u':'));
    // Once "." is the date separator, even a text that repeats the "/" of the mask is refused.
    EXPECT_FALSE(CheckMaskValid(L("00/00/0000"), L("12/05/2014"), u'.', u':'));
    EXPECT_TRUE(CheckMaskValid(L("00:00"), L("12.30"), u'/', u'.'));
}

// Accepts "12:30" and "23:59" only: the rule's own time check is the database layer's.
bool TwoTimes(const QString& text)
{
    return text == QLatin1String("12:30") || text == QLatin1String("23:59");
}

// Gives each case known message texts and default settings. It has no data members, since all it
// prepares is process-wide; its static helpers build rules and run them.
class PictureRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows compare complete messages, so these wordings and the expected column must
        // change together. The %s receives the mask without its fields in 1638 and the entered
        // text in 1645; 6132 has no placeholder, and the refused time follows it in brackets.
        RegisterFallbackMessageText(1637, L("An entry is required here."));
        RegisterFallbackMessageText(1638, L("The entry does not comply with the required format: %s"));
        RegisterFallbackMessageText(1645, L("The date %s is invalid!"));
        RegisterFallbackMessageText(6132, L("Invalid time entry!"));
        ResetKolvexDateSettings();
        ResetFormatSettings();
        ResetBuiltInInteraction();
    }
    // The texts and settings outlive the fixture object, so without this step later tests in the
    // same process would see them.
    void TearDown() override
    {
        ClearFallbackMessageTexts();
        ResetKolvexDateSettings();
        ResetFormatSettings();
        ResetBuiltInInteraction();
    }

    // The mask is read from the date settings when this is called, so settings changed earlier in
    // a test take effect here.
    static TPictureEditRules Date(bool required = false)
    {
        TPictureEditRules rules;
        rules.EditMask = KolvexDateSettings().DateEditMask;
        rules.InputDate = true;
        rules.Required = required;
        return rules;
    }
    // The mask is fixed here, with "_" as its blank; the rows also expect spaces in its place to
    // count as untouched.
    static TPictureEditRules Time(bool required = false)
    {
        TPictureEditRules rules;
        rules.EditMask = L("00:00;1;_");
        rules.InputTime = true;
        rules.Required = required;
        return rules;
    }
    static TPictureEditRules DateTime()
    {
        TPictureEditRules rules;
        rules.EditMask = KolvexDateSettings().DateTimeEditMask;
        rules.InputDateTime = true;
        return rules;
    }
    // The message starts non-empty, so a valid text passes only if PictureTextValidMsg clears it.
    // Result and message must agree: valid means empty, invalid means a message. Returning one
    // string lets a single column of the table cover both outcomes.
    static QString Check(const TPictureEditRules& rules, const char* text)
    {
        QString message = L("left over");
        const bool valid = PictureTextValidMsg(rules, L(text), message, &TwoTimes);
        EXPECT_EQ(valid, message.isEmpty()) << text;
        return valid ? L("valid") : message;
    }
};

TEST_F(PictureRulesTest, DatesTimesAndPatternsGiveTheirMessages)
{
    TPictureEditRules pattern;
    pattern.EditMask = L(">LL-00;1;_");
    TPictureEditRules unchecked = Date(true);
    // The rule is also a required date, so its row would give the required message if the check
    // still ran.
    unchecked.AutoCheckValid = false;

    struct Row {
        const char* label;
        TPictureEditRules rules;
        const char* text;
        const char* expected;
    };
    // TwoTimes decides the time rows, so "24:00" fails merely by not being one of its two texts.
    // In "31/02/2014 99:99" both parts are wrong, and the row pins down that only the date is
    // reported.
    const Row rows[] = {
        {"required date, nothing typed", Date(true), "  /  /    ", "An entry is required here."},
        {"date not required, nothing typed", Date(), "  /  /    ", "valid"},
        {"no date", Date(), "31/02/2014", "The date 31/02/2014 is invalid!"},
        {"date", Date(), "28/02/2014", "valid"},
        {"day and month: the date reader takes the current year", Date(), "28/02/    ", "valid"},
        {"day only", Date(), "28/  /    ", "The date 28/  /     is invalid!"},
        {"time", Time(), "12:30", "valid"},
        {"no time", Time(), "24:00", "Invalid time entry! (24:00)"},
        {"untouched time mask, blanks as spaces", Time(), "  :  ", "valid"},
        {"untouched time mask", Time(), "__:__", "valid"},
        {"required untouched time", Time(true), "__:__", "An entry is required here."},
        {"date and time", DateTime(), "28/02/2014 12:30", "valid"},
        {"date and untouched time", DateTime(), "28/02/2014   :  ", "valid"},
        {"wrong date, then no time check", DateTime(), "31/02/2014 99:99", "The date 31/02/2014 is invalid!"},
        {"date, wrong time", DateTime(), "28/02/2014 24:00", "Invalid time entry! (24:00)"},
        {"pattern", pattern, "AB-12", "valid"},
        {"pattern in lower case", pattern, "ab-12", "The entry does not comply with the required format: >LL-00"},
        {"automatic check off", unchecked, "  /  /    ", "valid"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Check(row.rules, row.text), L(row.expected)) << row.label;
}

TEST_F(PictureRulesTest, SuppressRequiredCheckSwitchesTheRequiredCheckOff)
{
    // The switch belongs to the shared interaction object and not to the rules, so it affects each
    // check until it is switched back.
    KolvexInteraction().SetSuppressRequiredCheck(true);
    EXPECT_EQ(Check(Date(true), "  /  /    "), L("valid"));
    EXPECT_EQ(Check(Date(true), "31/02/2014"), L("The date 31/02/2014 is invalid!"));   // only the required check
    KolvexInteraction().SetSuppressRequiredCheck(false);
    EXPECT_EQ(Check(Date(true), "  /  /    "), L("An entry is required here."));
}

TEST_F(PictureRulesTest, DatesAreReadInTheConfiguredOrderWithTheProgramSeparator)
{
    // With the month first, 02/28 is a date while 28/02 would need a month 28.
    KolvexDateSettings().DateOrderFormat = L("MM/DD/YYYY");
    EXPECT_TRUE(IsDateTextByOrder(L("02/28/2014")));
    EXPECT_FALSE(IsDateTextByOrder(L("28/02/2014")));

    // The default order comes back first, so that the separator is the only thing changed below.
    ResetKolvexDateSettings();
    TFormatSettings german = FormatSettings();
    german.DateSeparator = u'.';
    InstallFormatSettings(german);
    EXPECT_TRUE(IsDateTextByOrder(L("28.02.2014")));
    EXPECT_FALSE(IsDateTextByOrder(L("28/02/2014")));
    // Separators in their places with nothing typed between them do not make a date.
    EXPECT_FALSE(IsDateTextByOrder(L("  .  .    ")));
}

} // namespace
} // namespace EditMask_test
