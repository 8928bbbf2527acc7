/*
 * Checks the description part of a dictionary: the delimiter sets derived from its texts, the
 * meaning of its option bits and the kinds of dictionary recognised by descriptor. The delimiters
 * and options are plain stored values, while the sets used for splitting are built from them by
 * PrepareDelimiters and stay unchanged until it runs again. The option queries and descriptor
 * tests read the current values directly and need no such step. The tests are mostly tables in
 * which each row sets one input and lists every expected answer.
 */
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace TK_DictionaryDescription_test {
namespace {

class DescriptionTest : public DictionaryFixture {
protected:
    // Both values must be set before PrepareDelimiters, because the options decide which
    // characters become the main and the default delimiter.
    TKOwned<TKClass_DictionaryDescription> Description(const QString& delimiters, quint32 options)
    {
        auto description = TK_Kolvex::CreateRoot<TKClass_DictionaryDescription>();
        description->SetDelimiters(delimiters);
        description->SetOptions(options);
        description->PrepareDelimiters();
        return description;
    }
};

struct DelimiterCase {
    const char* name;
    QString delimiters;
    quint32 options;
    QString members;   // every member of the set, once
    // Separates the upper level and is set just when two levels are in use; a null character means
    // there is none.
    QChar cutMain;
    QChar cutDef;
};

// With one level the first character becomes Dic_CutDef and there is no main delimiter. With two
// levels the first becomes Dic_CutMain and the second, if present, Dic_CutDef. The set takes in
// all characters in both cases: ";,-" with two levels gives main ";", default "," and three
// members.
TEST_F(DescriptionTest, DelimiterSetsFollowTheDelimitersAndBit8)
{
    const QChar none(0);
    const DelimiterCase cases[] = {
        {"one level", QStringLiteral(",-()"), 0, QStringLiteral(",-()"), none, u','},
        {"two levels, one delimiter", QStringLiteral(";"), DictionaryOptions::TwoDelimiterLevels, QStringLiteral(";"),
         u';', none},
        {"two levels", QStringLiteral(";,-"), DictionaryOptions::TwoDelimiterLevels, QStringLiteral(";,-"), u';', u','},
        {"empty", QString(), 0, QString(), none, none},
        {"empty, two levels", QString(), DictionaryOptions::TwoDelimiterLevels, QString(), none, none},
        {"repeated characters count once", QStringLiteral(",,"), 0, QStringLiteral(","), none, u','},
        {"above U+00FF", QStringLiteral(u"\u012C;"), 0, QStringLiteral(u"\u012C;"), none, QChar(0x012C)},
    };
    for (const DelimiterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto description = Description(c.delimiters, c.options);
        // The count is compared besides the members, since a set with extra characters would pass
        // the membership checks alone.
        EXPECT_EQ(description->Dic_CutChar.Count(), c.members.size());
        for (const QChar member : c.members)
            EXPECT_TRUE(description->Dic_CutChar.Contains(member)) << QString(member).toStdString();
        EXPECT_EQ(description->Dic_CutMain, c.cutMain);
        EXPECT_EQ(description->Dic_CutDef, c.cutDef);
    }
}

TEST_F(DescriptionTest, CharactersAboveU00FFAreWholeCharacters)
{
    // U+012C and U+042C share their low 8 bits with ","; neither is a delimiter by that.
    const auto comma = Description(QStringLiteral(","), 0);
    EXPECT_FALSE(comma->Dic_CutChar.Contains(QChar(0x012C)));
    EXPECT_FALSE(comma->Dic_CutChar.Contains(QChar(0x042C)));
    const auto wide = Description(QStringLiteral(u"\u012C"), 0);
    EXPECT_TRUE(wide->Dic_CutChar.Contains(QChar(0x012C)));
    EXPECT_FALSE(wide->Dic_CutChar.Contains(u','));
    EXPECT_FALSE(wide->Dic_CutChar.Contains(QChar(0x042C)));
}

// Between a setter and the next PrepareDelimiters the old sets stay in force, so changing the
// delimiters alone does not affect splitting.
TEST_F(DescriptionTest, DelimiterSetsAreRebuiltOnlyByPrepareDelimiters)
{
    auto description = Description(QStringLiteral(","), 0);
    description->SetDelimiters(QStringLiteral(";"));
    EXPECT_TRUE(description->Dic_CutChar.Contains(u','));
    EXPECT_EQ(description->Dic_CutDef, QChar(u','));
    description->PrepareDelimiters();
    EXPECT_FALSE(description->Dic_CutChar.Contains(u','));
    EXPECT_EQ(description->Dic_CutDef, QChar(u';'));

    // Loading rebuilds them; so does a copy.
    description->SetDelimiters(QStringLiteral("/;"));
    description->SetOptions(DictionaryOptions::TwoDelimiterLevels);
    const TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*description);
    const auto* loadedDescription = ObjectAs<TKClass_DictionaryDescription>(loaded.get());
    ASSERT_TRUE(loadedDescription);
    EXPECT_EQ(loadedDescription->Delimiters(), QStringLiteral("/;"));
    EXPECT_EQ(loadedDescription->Dic_CutMain, QChar(u'/'));
    EXPECT_EQ(loadedDescription->Dic_CutDef, QChar(u';'));
    EXPECT_EQ(loadedDescription->Dic_CutChar.Count(), 2);
    // Brings the original up to date first, as the copy is compared with its set.
    description->PrepareDelimiters();
    const TKOwned<TK_Kolvex> copy = description->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_DictionaryDescription>(copy.get())->Dic_CutChar, description->Dic_CutChar);
}

// The expected answers for one option word, in the order in which they are checked.
struct OptionCase {
    quint32 options;
    bool sep3, ka4, extInt, concat, recode, klartext, codeChange;
    quint32 dictionaryType;
};

// Two of the queries are inverted: bit 0x200 forbids Klartext and bit 0x008 forbids changing
// codes, so an option word of 0 allows both. The low three bits are a number and not flags: 0x005
// gives type 5, and 0x008 lies outside it and gives type 0.
TEST_F(DescriptionTest, OptionBitTests)
{
    const OptionCase cases[] = {
        {0x000, false, false, false, false, false, true, true, 0},
        {0x230, true, false, true, false, false, false, true, 0},
        {0x005, false, false, false, false, false, true, true, 5},
        {0x008, false, false, false, false, false, true, false, 0},
        {0x007, false, false, false, false, false, true, true, 7},
        {0x010, true, false, false, false, false, true, true, 0},
        {0x020, false, false, true, false, false, true, true, 0},
        {0x040, false, false, false, true, false, true, true, 0},
        {0x080, false, false, false, false, true, true, true, 0},
        {0x100, false, false, false, false, false, true, true, 0},
        {0x200, false, false, false, false, false, false, true, 0},
        {0x400, false, true, false, false, false, true, true, 0},
        {0xFFFFFFFF, true, true, true, true, true, false, false, 7},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.options);
        auto description = TK_Kolvex::CreateRoot<TKClass_DictionaryDescription>();
        description->SetOptions(c.options);
        EXPECT_EQ(description->IsSEP3(), c.sep3);
        EXPECT_EQ(description->IsKA4(), c.ka4);
        EXPECT_EQ(description->UseExtIntCodes(), c.extInt);
        EXPECT_EQ(description->AllowConcatCode(), c.concat);
        EXPECT_EQ(description->UseRecode(), c.recode);
        EXPECT_EQ(description->AllowKlartext(), c.klartext);
        EXPECT_EQ(description->AllowCodeChange(), c.codeChange);
        EXPECT_EQ(DictionaryOptions::DictionaryType(c.options), c.dictionaryType);
    }
    // 0x230 is 0x200 + 0x020 + 0x010: no Klartext, external/internal codes and SEP3, as in the
    // second row of the table.
    EXPECT_EQ(DictionaryOptions::GroundDescriptionProperties, 0x230u);
}

// The bit means "forbidden", so switching the permission off sets it: 0x235 + 0x008 = 0x23D.
// Switching it on again must restore the exact start value, with type 5 and the other flags
// untouched.
TEST_F(DescriptionTest, AllowCodeChangeWritesOnlyBit3)
{
    auto description = TK_Kolvex::CreateRoot<TKClass_DictionaryDescription>();
    description->SetOptions(0x235);
    description->SetAllowCodeChange(false);
    EXPECT_EQ(description->Options(), 0x23Du);
    EXPECT_FALSE(description->AllowCodeChange());
    description->SetAllowCodeChange(true);
    EXPECT_EQ(description->Options(), 0x235u);
}

struct DescriptorCase {
    QString descriptor;
    bool inMem;
    bool dgk5;
};

// "%IMD" counts as a prefix, so any name may follow it, but it has to stand at the very start. The
// names with "$" and the map grid descriptor must match as a whole: one more character, as in
// "$GEGTYPE1" or "WTDGK5R", is enough to fail. An empty descriptor is neither.
TEST_F(DescriptionTest, InMemoryAndMapGridDescriptorsIgnoreCase)
{
    const DescriptorCase cases[] = {
        {QStringLiteral("%imdTEST"), true, false},  {QStringLiteral("%IMD"), true, false},
        {QStringLiteral("%IM"), false, false},      {QStringLiteral("X%IMD"), false, false},
        {QStringLiteral("$gegtype"), true, false},  {QStringLiteral("$GEGBEHA"), true, false},
        {QStringLiteral("$GEGTYPE1"), false, false}, {QStringLiteral("GEGTYPE"), false, false},
        {QStringLiteral("WTDGK5"), false, true},    {QStringLiteral("wtdgk5"), false, true},
        {QStringLiteral("WTDGK5R"), false, false},  {QString(), false, false},
    };
    for (const DescriptorCase& c : cases) {
        SCOPED_TRACE(c.descriptor.toStdString());
        auto description = TK_Kolvex::CreateRoot<TKClass_DictionaryDescription>();
        description->SetDescriptor(c.descriptor);
        EXPECT_EQ(description->IsInMem(), c.inMem);
        EXPECT_EQ(description->FESK_IsDGK5(), c.dgk5);
    }
}

} // namespace
} // namespace TK_DictionaryDescription_test
