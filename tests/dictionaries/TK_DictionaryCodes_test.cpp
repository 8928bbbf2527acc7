/*
 * Checks the code list of a dictionary: its sort order, its lookups by code, long text and norm
 * text, and the lists derived from the codes. The fixture fills the list out of order and then
 * prepares the derived data, because adding a code does not refresh it. From there each test
 * searches, deletes, copies or streams the list and looks at the positions that result. Indexes
 * returned by the searches are positions in code order, even when the key was a long text. A
 * change made past the list's own delete call has to be followed by PrepareRuntimes before the
 * indexes are current again.
 */
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace TK_DictionaryCodes_test {
namespace {

// Twelve codes, added out of order: ordinal order with case ("B" < "_x" < "a"), codes that
// differ only in case, external/internal codes (last character 1 to 9), a shared long text and
// an empty one.
class CodesTest : public DictionaryFixture {
protected:
    // The list is prepared once after the last code is added. The default language of this
    // dictionary is 1, which is why the language lists below start with 1.
    void SetUp() override
    {
        DictionaryFixture::SetUp();
        Dictionary = NewDictionary();
        Codes = Dictionary->Codes();
        AddCode(Codes, QStringLiteral("a"), QStringLiteral("Alpha"));
        AddCode(Codes, QStringLiteral("fS"), QStringLiteral("Fine sand"), QStringLiteral("fS-norm"));
        AddCode(Codes, QStringLiteral("_x"), QStringLiteral("Extra"));
        AddCode(Codes, QStringLiteral("B"), QStringLiteral("Boulders"));
        AddCode(Codes, QStringLiteral("x9"), QStringLiteral("Ext 9"));
        AddCode(Codes, QStringLiteral("FS"), QStringLiteral("Fine sand"));
        AddCode(Codes, QStringLiteral("fs"), QStringLiteral("fine sand"));
        AddCode(Codes, QStringLiteral("B1"), QStringLiteral("Boulders 1"));
        AddCode(Codes, QStringLiteral("Z"), QStringLiteral("Zeta"), QStringLiteral("G"));
        AddCode(Codes, QStringLiteral("B0"), QString());
        AddCode(Codes, QStringLiteral("G2"), QStringLiteral("Gravel"), QStringLiteral("G"));
        AddCode(Codes, QStringLiteral("mS"), QStringLiteral("Medium sand"));
        Codes->PrepareRuntimes();
        Codes->PrepareExtIntCodes();
    }
    void TearDown() override
    {
        // The dictionary goes before the base fixture is torn down, so its objects are destroyed
        // while the fixture's setup still exists. Codes points into the dictionary and must not be
        // used after this.
        Dictionary.reset();
        DictionaryFixture::TearDown();
    }

    // Reads the codes by position, so it shows the order the list really has and not what an index
    // claims.
    QStringList CodeOrder() const
    {
        QStringList order;
        for (qsizetype i = 0; i < Codes->Count(); ++i)
            order.append(Codes->CodeItem(i)->Code());
        return order;
    }
    // Turns a miss into a visible text, so tests can compare strings without dereferencing null
    // and a failure shows which code was found.
    QString Found(const QString& code, bool ignoreCase) const
    {
        const TKClass_DictionaryCode* found = Codes->SEARCH_SearchCode(code, ignoreCase);
        return found ? found->Code() : QStringLiteral("(none)");
    }

    TKOwned<TKClass_Dictionary> Dictionary;
    TKClass_DictionaryCodes* Codes = nullptr;
};

// The positions in this list are the indexes expected further down: FS is 3, G2 is 4, a is 7, fS
// is 8 and x9 is 11. A new code in the setup shifts them.
const QStringList kSortedCodes = {
    QStringLiteral("B"),  QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("FS"),
    QStringLiteral("G2"), QStringLiteral("Z"),  QStringLiteral("_x"), QStringLiteral("a"),
    QStringLiteral("fS"), QStringLiteral("fs"), QStringLiteral("mS"), QStringLiteral("x9"),
};

TEST_F(CodesTest, PrepareRuntimesSortsOrdinallyWithCase)
{
    EXPECT_EQ(CodeOrder(), kSortedCodes);
    // SortID counts from 1 while the list position counts from 0.
    for (qsizetype i = 0; i < Codes->Count(); ++i)
        EXPECT_EQ(Codes->CodeItem(i)->SortID, i + 1);
}

// Every stored code must find itself, which matters most for FS, fS and fs: a search that folded
// case would return the same one for all three.
TEST_F(CodesTest, CodeSearchIsCaseSensitive)
{
    for (const QString& code : kSortedCodes)
        EXPECT_EQ(Found(code, false), code);
    EXPECT_EQ(Found(QStringLiteral("b"), false), QStringLiteral("(none)"));
    EXPECT_EQ(Found(QStringLiteral("A"), false), QStringLiteral("(none)"));
    EXPECT_EQ(Found(QStringLiteral("B2"), false), QStringLiteral("(none)"));
    EXPECT_EQ(Found(QString(), false), QStringLiteral("(none)"));
    EXPECT_EQ(Codes->SEARCH_DefaultLong(QStringLiteral("G2"), false), QStringLiteral("Gravel"));
    // A miss gives an empty text, the same result as for a code like B0 whose long text is empty.
    EXPECT_EQ(Codes->SEARCH_DefaultLong(QStringLiteral("g2"), false), QString());
}

// An exact match gets no preference when case is ignored: "fs" exists at position 9, yet the
// search returns FS because it stands first, at position 3.
TEST_F(CodesTest, IgnoringCaseFindsTheFirstInCodeOrder)
{
    struct Case {
        QString key;
        QString found;
    };
    const Case cases[] = {
        {QStringLiteral("b"), QStringLiteral("B")},   {QStringLiteral("fs"), QStringLiteral("FS")},
        {QStringLiteral("Fs"), QStringLiteral("FS")}, {QStringLiteral("A"), QStringLiteral("a")},
        {QStringLiteral("_X"), QStringLiteral("_x")}, {QStringLiteral("X9"), QStringLiteral("x9")},
        {QStringLiteral("g"), QStringLiteral("(none)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(c.key, true), c.found) << c.key.toStdString();
    EXPECT_EQ(Codes->SEARCH_DefaultLong(QStringLiteral("g2"), true), QStringLiteral("Gravel"));
    // Only a to z are folded.
    auto* umlaut = AddCode(Codes, QStringLiteral(u"\u00E4"), QStringLiteral("Umlaut"));
    // The new code must be sorted in before the search. The umlaut pointer stays usable because
    // sorting moves the list entries and not the objects.
    Codes->PrepareRuntimes();
    EXPECT_EQ(Codes->SEARCH_SearchCode(QStringLiteral(u"\u00C4"), true), nullptr);
    EXPECT_EQ(Codes->SEARCH_SearchCode(QStringLiteral(u"\u00E4"), true), umlaut);
}

// "Fine sand" belongs to FS at 3 and fS at 8, and the lower position wins whatever order they were
// added in. Long texts are compared with case, so "fine sand" leads to fs.
TEST_F(CodesTest, LongTextLookupsTakeTheFirstCodeOfASharedText)
{
    EXPECT_EQ(Codes->SEARCH_CodeIndexByDefaultLong(QStringLiteral("Fine sand")), 3);
    QString code;
    ASSERT_TRUE(Codes->SEARCH_CodeStringByDefaultLong(QStringLiteral("Fine sand"), code));
    EXPECT_EQ(code, QStringLiteral("FS"));
    EXPECT_EQ(Codes->SEARCH_CodeByDefaultLong(QStringLiteral("fine sand"))->Code(), QStringLiteral("fs"));
    EXPECT_EQ(Codes->SEARCH_CodeIndexByDefaultLong(QStringLiteral("fine Sand")), -1);
    // B0 has an empty long text: the empty text is never looked up.
    EXPECT_EQ(Codes->SEARCH_CodeIndexByDefaultLong(QString()), -1);
    EXPECT_FALSE(Codes->SEARCH_CodeStringByDefaultLong(QStringLiteral("Nothing"), code));
    EXPECT_EQ(Codes->SEARCH_CodeByDefaultLong(QStringLiteral("Nothing")), nullptr);

    // Removing the first owner of the shared text must hand the text over to the next one. It also
    // shifts the codes behind it down: G2 moves from position 4 to 3 and its SortID from 5 to 4,
    // so an index kept from before would point to the wrong code.
    ASSERT_TRUE(Codes->CODE_DeleteCode(QStringLiteral("FS")));
    EXPECT_EQ(Codes->SEARCH_CodeByDefaultLong(QStringLiteral("Fine sand"))->Code(), QStringLiteral("fS"));
    EXPECT_EQ(Found(QStringLiteral("fs"), true), QStringLiteral("fS"));
    EXPECT_EQ(Found(QStringLiteral("FS"), false), QStringLiteral("(none)"));
    EXPECT_EQ(Found(QStringLiteral("x9"), false), QStringLiteral("x9"));
    EXPECT_EQ(Codes->Count(), 11);
    EXPECT_EQ(Codes->CodeItem(3)->SortID, 4);
}

// Deleting matches the code with case, so "b1" removes nothing and returns false. A successful
// delete refreshes the derived lists itself, and the caller need not prepare them again.
TEST_F(CodesTest, DeleteIsExactAndRebuildsTheRuntimeLists)
{
    EXPECT_FALSE(Codes->CODE_DeleteCode(QStringLiteral("b1")));
    EXPECT_EQ(Codes->Count(), 12);
    EXPECT_EQ(Codes->ExtIntCodes().ToQStringList(),
              QStringList({QStringLiteral("B1"), QStringLiteral("G2"), QStringLiteral("x9")}));
    ASSERT_TRUE(Codes->CODE_DeleteCode(QStringLiteral("B1")));
    EXPECT_EQ(Codes->ExtIntCodes().ToQStringList(), QStringList({QStringLiteral("G2"), QStringLiteral("x9")}));
    EXPECT_EQ(Codes->SEARCH_CodeIndexByDefaultLong(QStringLiteral("Boulders 1")), -1);
    // Gravel belongs to G2, which was at position 4 before B1 at position 2 was removed.
    EXPECT_EQ(Codes->SEARCH_CodeIndexByDefaultLong(QStringLiteral("Gravel")), 3);

    // The language list follows the definitions that remain.
    Codes->SEARCH_SearchCode(QStringLiteral("Z"), false)->GetCodeDefs()->LanguageCodeDefNeeded(2);
    Codes->PrepareLanguageList();
    EXPECT_EQ(Codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1,2"));
    ASSERT_TRUE(Codes->CODE_DeleteCode(QStringLiteral("Z")));
    EXPECT_EQ(Codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1"));
}

// Languages come from two sources: the definitions of the codes and those added by hand. A rebuild
// that collected just the definitions would lose language 7, since no code has a text in it yet.
TEST_F(CodesTest, ALanguageAddedWithoutTextsStaysWhenTheListsAreRebuilt)
{
    Codes->AddLanguage(7);
    EXPECT_EQ(Codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1,7"));
    Codes->PrepareRuntimes();
    EXPECT_EQ(Codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1,7"));
    ASSERT_TRUE(Codes->CODE_DeleteCode(QStringLiteral("B1")));
    EXPECT_EQ(Codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1,7"));
    // A text in it later: listed once, in the order of the definitions.
    Codes->SEARCH_SearchCode(QStringLiteral("Z"), false)->GetCodeDefs()->LanguageCodeDefNeeded(7);
    Codes->SEARCH_SearchCode(QStringLiteral("Z"), false)->GetCodeDefs()->LanguageCodeDefNeeded(2);
    Codes->PrepareLanguageList();
    EXPECT_EQ(Codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1,7,2"));
    // A copy keeps it too.
    TKOwned<TK_Kolvex> copy = Codes->CreateCopy();
    auto* copiedCodes = ObjectAs<TKClass_DictionaryCodes>(copy.get());
    ASSERT_TRUE(copiedCodes);
    // Takes away the definitions in language 7, in the original and in the copy. If the copy still
    // lists 7 after the rebuild, it must have taken over the added language itself.
    Codes->SEARCH_SearchCode(QStringLiteral("Z"), false)->GetCodeDefs()->FreeAll();
    copiedCodes->SEARCH_SearchCode(QStringLiteral("Z"), false)->GetCodeDefs()->FreeAll();
    copiedCodes->PrepareLanguageList();
    EXPECT_TRUE(copiedCodes->Languages().HasID(7));
}

// Z was added before G2 and both have the norm text "G", yet G2 is returned because the search
// follows the sorted order. An empty key finds nothing.
TEST_F(CodesTest, NormTextSearchIsLinearAndExact)
{
    EXPECT_EQ(Codes->SEARCH_SearchCodeByDefaultNormText(QStringLiteral("G"))->Code(), QStringLiteral("G2"));
    EXPECT_EQ(Codes->SEARCH_SearchCodeByDefaultNormText(QStringLiteral("fS-norm"))->Code(), QStringLiteral("fS"));
    EXPECT_EQ(Codes->SEARCH_SearchCodeByDefaultNormText(QStringLiteral("g")), nullptr);
    EXPECT_EQ(Codes->SEARCH_SearchCodeByDefaultNormText(QString()), nullptr);
}

// Gives the position of the key or, if it is missing, of the next greater entry. "C" falls between
// B1 at 2 and FS at 3 and gives 3; "b" sorts after "a" at 7 and gives 8.
TEST_F(CodesTest, NearestIndex)
{
    struct Case {
        const char* name;
        QString key;
        bool searchLong;
        qsizetype expected;
    };
    // For long texts the search runs in text order but returns the position in code order: "!" is
    // followed by "Alpha", which belongs to the code a at 7. Past the end the two modes differ: a
    // code key gives the last position, 11, and a long text key gives 0.
    const Case cases[] = {
        {"empty key", QString(), false, 0},
        {"empty key, long", QString(), true, 0},
        {"exact code", QStringLiteral("fS"), false, 8},
        {"between codes", QStringLiteral("C"), false, 3},
        {"before every code", QStringLiteral("0"), false, 0},
        {"after every code", QStringLiteral("zzz"), false, 11},
        {"case counts", QStringLiteral("b"), false, 8},
        {"exact long text", QStringLiteral("Gravel"), true, 4},
        {"the next long text", QStringLiteral("Fine"), true, 3},
        // The empty long text of B0 sorts first; "!" lies before "Alpha".
        {"before every long text", QStringLiteral("!"), true, 7},
        {"after every long text", QStringLiteral("zzz"), true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Codes->GetNearestIndex(c.key, c.searchLong), c.expected) << c.name;
}

// On an empty list an empty key still gives 0, which is no valid position there, while any other
// key tried gives -1. Callers must check the count before using the result.
TEST_F(CodesTest, NearestIndexOfAnEmptyList)
{
    Codes->FreeAll();
    Codes->PrepareRuntimes();
    EXPECT_EQ(Codes->GetNearestIndex(QString(), false), 0);
    EXPECT_EQ(Codes->GetNearestIndex(QString(), true), 0);
    EXPECT_EQ(Codes->GetNearestIndex(QStringLiteral("x"), false), -1);
    EXPECT_EQ(Codes->GetNearestIndex(QStringLiteral("x"), true), -1);
    EXPECT_EQ(Codes->SEARCH_SearchCode(QStringLiteral("x"), false), nullptr);
    EXPECT_EQ(Codes->SEARCH_SearchCode(QStringLiteral("x"), true), nullptr);
}

TEST_F(CodesTest, EqualCodesAreKeptInReverseOfTheirOrder)
{
    AddCode(Codes, QStringLiteral("K"), QStringLiteral("first"));
    AddCode(Codes, QStringLiteral("K"), QStringLiteral("second"));
    Codes->PrepareRuntimes();
    // Looks up the pair by walking the list, because a search would return one code and say
    // nothing about the order of the two.
    qsizetype first = 0;
    while (first < Codes->Count() && Codes->CodeItem(first)->Code() != QStringLiteral("K"))
        ++first;
    ASSERT_EQ(Codes->CodeItem(first)->Code(), QStringLiteral("K"));
    ASSERT_EQ(Codes->CodeItem(first + 1)->Code(), QStringLiteral("K"));
    EXPECT_EQ(Codes->CodeItem(first)->DefaultLong(), QStringLiteral("second"));
    EXPECT_EQ(Codes->CodeItem(first + 1)->DefaultLong(), QStringLiteral("first"));
}

// After freeing B directly, eleven codes remain, so the nearest position for a key behind them all
// is 10.
TEST_F(CodesTest, SearchesReadTheCodesWhileTheIndexesAreStale)
{
    // A code freed behind the list's back: the searches fall back to the codes themselves and
    // never reach a freed one.
    Codes->FreeCollectionItem(Codes->CodeItem(0));
    EXPECT_EQ(Found(QStringLiteral("B"), false), QStringLiteral("(none)"));
    EXPECT_EQ(Found(QStringLiteral("x9"), false), QStringLiteral("x9"));
    EXPECT_EQ(Found(QStringLiteral("FS"), false), QStringLiteral("FS"));
    EXPECT_EQ(Found(QStringLiteral("fs"), true), QStringLiteral("FS"));
    EXPECT_EQ(Codes->GetNearestIndex(QStringLiteral("zzz"), false), 10);
    Codes->PrepareRuntimes();
    EXPECT_EQ(Found(QStringLiteral("B0"), false), QStringLiteral("B0"));
}

// B0 is left out because a final 0 does not count, and codes ending in a letter do not either.
TEST_F(CodesTest, ExtIntCodesEndInADigitOneToNine)
{
    EXPECT_EQ(Codes->ExtIntCodes().ToQStringList(),
              QStringList({QStringLiteral("B1"), QStringLiteral("G2"), QStringLiteral("x9")}));
    EXPECT_TRUE(Codes->ExtIntCodes().CaseSensitive());
}

TEST_F(CodesTest, LoadingPreparesTheRuntimeLists)
{
    // Stored unsorted: the load sorts and indexes.
    AddCode(Codes, QStringLiteral("A0"), QStringLiteral("Added"));
    const TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*Dictionary);
    const auto* codes = static_cast<TKClass_Dictionary*>(loaded.get())->Codes();
    ASSERT_EQ(codes->Count(), 13);
    EXPECT_EQ(codes->CodeItem(0)->Code(), QStringLiteral("A0"));
    EXPECT_EQ(codes->SEARCH_SearchCode(QStringLiteral("mS"), false)->DefaultLong(), QStringLiteral("Medium sand"));
    EXPECT_EQ(codes->SEARCH_CodeIndexByDefaultLong(QStringLiteral("Added")), 0);
    EXPECT_EQ(codes->Languages().GetSeparatedIDs(u','), QStringLiteral("1"));

    // A copy is prepared as well and finds its own codes.
    const TKOwned<TK_Kolvex> copy = Codes->CreateCopy();
    const auto* copied = ObjectAs<TKClass_DictionaryCodes>(copy.get());
    EXPECT_EQ(copied->CodeItem(0)->Code(), QStringLiteral("A0"));
    // Compares pointers, not texts: the index of the copy must lead to the copy's own object. G2
    // is at 5 here because A0 now stands in front of it.
    EXPECT_EQ(copied->SEARCH_SearchCode(QStringLiteral("G2"), false), copied->CodeItem(5));
    EXPECT_EQ(copied->ExtIntCodes().Count(), 3);
}

} // namespace
} // namespace TK_DictionaryCodes_test
