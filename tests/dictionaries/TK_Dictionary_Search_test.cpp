#include "dictionaries/TK_Dictionary.h"

#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/DictionaryOptions.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

namespace TK_Dictionary_Search_test {
namespace {

class DictionarySearchTest : public SoilDictionaryFixture {};

struct SearchCase {
    const char* code;
    char fzIn;
    const char* classData;
    const char* found;   // "" for none
    char fzOut;
    bool emptyClass;
};

TEST_F(DictionarySearchTest, CodeSearchWithQuantifierAndClassData)
{
    const SearchCase cases[] = {
        // The quantifier belongs to the code when the code with it exists.
        {"x", '?', "", "x?", ' ', false},
        {"S", '!', "", "S!", ' ', false},
        // Otherwise the plain code, with the quantifier left as it was.
        {"x", '!', "", "x", '!', false},
        {"S", '?', "", "S", '?', false},
        {"x", ' ', "", "x", ' ', false},
        // Exact and case-sensitive.
        {"s", ' ', "", "", ' ', false},
        {"Q", '?', "", "", '?', false},
        // Within the codes of the class data.
        {"S", ' ', "U\tSAND", "S", ' ', false},
        {"S", '!', "U\tSAND", "S!", ' ', false},
        {"x", '?', "U\tFEIN", "x", '?', false},
        {"T", ' ', "U\tSAND", "", ' ', false},
        {"U", ' ', "I\tSAND\tBIND", "U", ' ', false},
        {"T", ' ', "I\tSAND\tBIND", "", ' ', false},
        // Class data that select no code.
        {"T", ' ', "U\tNONE", "", ' ', true},
        {"T", ' ', "U", "", ' ', true},
        {"T", '!', "U\tLEER", "", '!', true},
    };
    for (const SearchCase& c : cases) {
        const QString label = QStringLiteral("%1 '%2' [%3]").arg(QLatin1String(c.code)).arg(QChar(c.fzIn)).arg(QLatin1String(c.classData));
        QChar fz(QLatin1Char(c.fzIn));
        bool emptyClass = !c.emptyClass;
        const TKClass_DictionaryCode* found = Soil->SEARCH_CODEExt(QLatin1String(c.code), QLatin1String(c.classData), fz, emptyClass);
        EXPECT_EQ(found ? found->Code() : QString(), QLatin1String(c.found)) << label.toStdString();
        EXPECT_EQ(fz, QChar(QLatin1Char(c.fzOut))) << label.toStdString();
        EXPECT_EQ(emptyClass, c.emptyClass) << label.toStdString();
        QChar fz2(QLatin1Char(c.fzIn));
        bool empty2 = false;
        EXPECT_EQ(Soil->SEARCH_CODEExistExt(QLatin1String(c.code), QLatin1String(c.classData), fz2, empty2),
                  *c.found != 0)
            << label.toStdString();
    }
    // The overload without class data.
    QChar fz(u'?');
    EXPECT_EQ(Soil->SEARCH_CODEExt(QStringLiteral("x"), fz)->Code(), QStringLiteral("x?"));
    EXPECT_EQ(fz, QChar(u' '));
    EXPECT_TRUE(Soil->SEARCH_CODEExists(QStringLiteral("T1")));
    EXPECT_FALSE(Soil->SEARCH_CODEExists(QStringLiteral("t1")));
}

TEST_F(DictionarySearchTest, ClassDataSelectUnionsAndIntersections)
{
    struct Case {
        const char* classData;
        QStringList codes;
    };
    const Case cases[] = {
        // The union in list order, each code once; S! lies below the code node S.
        {"U\tSAND\tBIND", {"S", "S!", "fS", "U", "mS", "T"}},
        {"U\tBIND\tSAND", {"U", "T", "S", "S!", "fS", "mS"}},
        // The intersection: codes below both class nodes.
        {"I\tSAND\tBIND", {"U"}},
        {"x\tBIND\tSAND", {"U"}},
        // A key naming no class node does not restrict the intersection.
        {"I\tSAND\tNONE", {"S", "S!", "fS", "U", "mS"}},
        {"I\tNONE", {}},
        // One element, only the mode: nothing.
        {"U", {}},
        {"SAND", {}},
        {"", {}},
        // Blanks around elements and empty elements do not count.
        {"  U \t\t SAND \t  \tBIND ", {"S", "S!", "fS", "U", "mS", "T"}},
        // A key two class nodes share: the one visited last (Grobe, not Feine).
        {"U\tFEIN", {"x", "gS"}},
        // "U" exactly: any other mode is an intersection.
        {"u\tSAND\tBIND", {"U"}},
        {"U\tLEER", {}},
    };
    for (const Case& c : cases) {
        TObjPointerColl codes;
        Soil->TREE_GetCodesForClassData(QLatin1String(c.classData), codes);
        EXPECT_EQ(CodesOf(codes), c.codes) << c.classData;
    }
    // Codes already in the list are not added again, and the list does not own them.
    TObjPointerColl codes;
    codes.Insert(Soil->Codes()->SEARCH_SearchCode(QStringLiteral("T"), false));
    Soil->TREE_GetCodesForClassData(QStringLiteral("U\tBIND"), codes);
    EXPECT_EQ(CodesOf(codes), QStringList({"T", "U"}));
}

TEST_F(DictionarySearchTest, LongTextSearches)
{
    QString code;
    bool emptyClass = true;
    // Shared long texts give the first code in code order.
    EXPECT_TRUE(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("Ton"), QString(), code, emptyClass));
    EXPECT_EQ(code, QStringLiteral("T"));
    EXPECT_FALSE(emptyClass);
    code.clear();
    EXPECT_TRUE(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("Ton"), QStringLiteral("U\tBIND"), code, emptyClass));
    EXPECT_EQ(code, QStringLiteral("T"));
    EXPECT_FALSE(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("Sand"), QStringLiteral("U\tBIND"), code, emptyClass));
    EXPECT_FALSE(emptyClass);
    EXPECT_FALSE(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("Sand"), QStringLiteral("U\tNONE"), code, emptyClass));
    EXPECT_TRUE(emptyClass);
    EXPECT_FALSE(Soil->SEARCH_CodeStringByDefaultLong(QString(), QString(), code, emptyClass));
    EXPECT_FALSE(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("sand"), QString(), code, emptyClass));

    EXPECT_EQ(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("sAND"), true), QStringLiteral("S"));
    EXPECT_EQ(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("sAND"), false), QString());
    EXPECT_EQ(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("ton"), true), QStringLiteral("T"));
    EXPECT_EQ(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("Kies"), false), QStringLiteral("x"));
    code.clear();
    EXPECT_TRUE(Soil->SEARCH_CodeStringByDefaultLong(QStringLiteral("Kies fraglich"), code));
    EXPECT_EQ(code, QStringLiteral("x?"));

    EXPECT_EQ(Soil->SEARCH_DefaultLong(QStringLiteral("fS"), false), QStringLiteral("Feinsand"));
    EXPECT_EQ(Soil->SEARCH_DefaultLong(QStringLiteral("FS"), false), QString());
    EXPECT_EQ(Soil->SEARCH_DefaultLong(QStringLiteral("FS"), true), QStringLiteral("Feinsand"));
    QString longText;
    EXPECT_TRUE(Soil->SEARCH_DefaultLong(QStringLiteral("U"), longText, false));
    EXPECT_EQ(longText, QStringLiteral("Schluff"));
    EXPECT_FALSE(Soil->SEARCH_DefaultLong(QStringLiteral("Q"), longText, false));
    EXPECT_EQ(Soil->SEARCH_CODEGetDefaultNormText(QStringLiteral("x")), QStringLiteral("G"));
    EXPECT_EQ(Soil->SEARCH_CODEGetDefaultNormText(QStringLiteral("Q")), QString());
}

TEST_F(DictionarySearchTest, CodeDefinitionsRecodingAndCodeOptions)
{
    // Language 0 is the default language.
    const TKClass_DictionaryCodeDef* german = Soil->SEARCH_CodeDef(QStringLiteral("S"), 0);
    ASSERT_TRUE(german);
    EXPECT_EQ(german->Long(), QStringLiteral("Sand"));
    ASSERT_TRUE(Soil->SEARCH_CodeDef(QStringLiteral("S"), 2));
    EXPECT_EQ(Soil->SEARCH_CodeDef(QStringLiteral("S"), 2)->Long(), QStringLiteral("Sand (en)"));
    EXPECT_EQ(Soil->SEARCH_CodeDef(QStringLiteral("U"), 2), nullptr);
    EXPECT_EQ(Soil->SEARCH_CodeDef(QString(), 0), nullptr);
    EXPECT_EQ(Soil->SEARCH_CodeDef(QStringLiteral("Q"), 0), nullptr);
    QChar fz(u'!');
    const TKClass_DictionaryCodeDef* certain = Soil->SEARCH_CodeDef(QStringLiteral("S"), 1, fz);
    ASSERT_TRUE(certain);
    EXPECT_EQ(certain->Long(), QStringLiteral("Sand sicher"));
    EXPECT_EQ(fz, QChar(u' '));

    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QStringLiteral("S"), u' '), QStringLiteral("SA"));
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QStringLiteral("U"), u' '), QStringLiteral("U"));
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QStringLiteral("Q"), u'!'), QStringLiteral("Q"));
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QString(), u' '), QString());
    // The code with the quantifier only when the code itself is unknown.
    Soil->Codes()->SEARCH_SearchCode(QStringLiteral("x?"), false)->SetCodeDB(QStringLiteral("KF"));
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QStringLiteral("x"), u'?'), QStringLiteral("x"));
    AddCode(Soil->Codes(), QStringLiteral("Z?"), QStringLiteral("Zweifel"))->SetCodeDB(QStringLiteral("ZW"));
    Soil->REFRESH_CodesRuntimes();
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QStringLiteral("Z"), u'?'), QStringLiteral("ZW"));
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QStringLiteral("Z"), u' '), QStringLiteral("Z"));

    EXPECT_TRUE(Soil->SEARCH_CODEIsWellDesignPoint(QStringLiteral("Fp")));
    EXPECT_FALSE(Soil->SEARCH_CODEIsWellDesignPoint(QStringLiteral("Mp")));
    EXPECT_TRUE(Soil->SEARCH_CODEIsMeasurementPointCode(QStringLiteral("Mp")));
    EXPECT_FALSE(Soil->SEARCH_CODEIsMeasurementPointCode(QStringLiteral("Q")));

    // External/internal codes: every code counts while the dictionary keeps none.
    EXPECT_TRUE(Soil->SEARCH_CodeInExtIntCodes(QStringLiteral("S")));
    Soil->Description()->SetOptions(DictionaryOptions::ExtIntCodes);
    Soil->REFRESH_CodesRuntimes();
    EXPECT_TRUE(Soil->SEARCH_CodeInExtIntCodes(QStringLiteral("T1")));
    EXPECT_FALSE(Soil->SEARCH_CodeInExtIntCodes(QStringLiteral("T")));
}

TEST_F(DictionarySearchTest, DefaultLongTextLists)
{
    TStringList list;
    Soil->GetDefaultLongs(list, {}, QString());
    // Alphabetical ignoring case; the shared long text "Ton" once, with the first code.
    EXPECT_EQ(EntriesOf(list),
              QStringList({"Dummy|D", "Feinsand|fS", "Filterrohr|Fp", "Grobsand|gS", "Kies|x", "Kies fraglich|x?",
                           "Messpunkt|Mp", "Mittelsand|mS", "Sand|S", "Sand sicher|S!", "Schluff|U", "Ton|T"}));

    // Appended to what the list holds, with an empty first entry.
    TStringList restricted;
    restricted.Add(QStringLiteral("before"));
    Soil->GetDefaultLongs(restricted, dicblo_AddEmptyEntry, QStringLiteral("U\tBIND"));
    EXPECT_EQ(EntriesOf(restricted), QStringList({"before|-", "|-", "Schluff|U", "Ton|T"}));

    // In tree order: every code node of an existing code, the class data not applied.
    TStringList tree;
    Soil->GetDefaultLongs(tree, dicblo_AddEmptyEntry | dicblo_OrderByTreeStructure, QStringLiteral("U\tBIND"));
    EXPECT_EQ(EntriesOf(tree), QStringList({"|-", "Sand|S", "Sand sicher|S!", "Feinsand|fS", "Schluff|U",
                                            "Mittelsand|mS", "Schluff|U", "Ton|T", "Kies|x", "Grobsand|gS"}));

    // Both options without a tree: the sorted list with an empty first entry. A code without
    // long text is dropped as the empty entry's duplicate; texts equal ignoring case once.
    auto flat = NewDictionary();
    AddCode(flat->Codes(), QStringLiteral("b"), QStringLiteral("beta"));
    AddCode(flat->Codes(), QStringLiteral("a"), QStringLiteral("Beta"));
    AddCode(flat->Codes(), QStringLiteral("c"), QString());
    AddCode(flat->Codes(), QStringLiteral("d"), QStringLiteral("Alpha"));
    flat->REFRESH_CodesRuntimes();
    TStringList flatList;
    flat->GetDefaultLongs(flatList, dicblo_AddEmptyEntry | dicblo_OrderByTreeStructure, QString());
    EXPECT_EQ(EntriesOf(flatList), QStringList({"|-", "Alpha|d", "Beta|a"}));
    flatList.Clear();
    flat->GetDefaultLongs(flatList, {}, QString());
    EXPECT_EQ(EntriesOf(flatList), QStringList({"|c", "Alpha|d", "Beta|a"}));
}

TEST_F(DictionarySearchTest, DefaultLongTextsSortAsTheSortedStringListIgnoringCase)
{
    // The list the algorithm describes: a sorted string list ignoring case that drops a text
    // equal to one it holds, filled in code order; compared over letters of several scripts,
    // a pair of texts equal ignoring case and a character outside the basic plane with a case.
    const QStringList texts = {"Ärger",  "apfel", "Zebra", "äRGER", "Éclair", "eclair", "ω-Faktor", "Ω-faktor",
                               "İstanbul", "istanbul", "straße", "STRASSE", "\U00010400x", "\U00010428x",
                               "Ǆemal", "ǆemal", "zebra", "Apfel", "123", "_x", "[Klammer]", "ÿ"};
    auto dictionary = NewDictionary();
    TStringList expected;
    expected.SetSorted(true);
    expected.SetDuplicates(TStringList::dupIgnore);
    for (qsizetype i = 0; i < texts.size(); ++i)
        AddCode(dictionary->Codes(), QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), texts.at(i));
    dictionary->REFRESH_CodesRuntimes();
    for (qsizetype i = 0; i < dictionary->Codes()->Count(); ++i)
        expected.Add(dictionary->Codes()->CodeItem(i)->DefaultLong());
    TStringList list;
    dictionary->GetDefaultLongs(list, {}, QString());
    EXPECT_EQ(list.ToQStringList(), expected.ToQStringList());
}

TEST_F(DictionarySearchTest, SelectedCodeOfADropDown)
{
    TStringList items;
    Soil->GetDefaultLongs(items, dicblo_AddEmptyEntry, QString());
    EXPECT_EQ(TKClass_Dictionary::SEARCH_GetSelectedCode(items, items.IndexOf(QStringLiteral("Schluff"))), QStringLiteral("U"));
    EXPECT_EQ(TKClass_Dictionary::SEARCH_GetSelectedCode(items, 0), QString());   // the empty entry
    EXPECT_EQ(TKClass_Dictionary::SEARCH_GetSelectedCode(items, -1), QString());
    EXPECT_EQ(TKClass_Dictionary::SEARCH_GetSelectedCode(items, items.Count()), QString());
}

TEST_F(DictionarySearchTest, SearchHelperLists)
{
    TDictionarySearchHelper all;
    Soil->SEARCH_FillSearchHelper(all, QString(), QString());
    EXPECT_EQ(EntriesOf(all.ShortCodes).size(), Soil->Codes()->Count());
    EXPECT_EQ(all.ShortCodes.Strings(3), QStringLiteral("S"));
    EXPECT_EQ(EntriesOf(all.LongCodes).at(3), QStringLiteral("Sand|S"));
    // The norm text "S" of S and gS once, with the first code; the flag tells of the second.
    EXPECT_EQ(EntriesOf(all.DINCodes), QStringList({"S|S", "T|T", "U|U", "fS|fS", "G|x"}));
    EXPECT_TRUE(all.DuplDinCodes);

    // A code group, case-sensitive.
    TDictionarySearchHelper group;
    Soil->SEARCH_FillSearchHelper(group, QStringLiteral("S"), QString());
    EXPECT_EQ(group.ShortCodes.ToQStringList(), QStringList({"S", "S!"}));
    EXPECT_EQ(group.LongCodes.ToQStringList(), QStringList({"Sand", "Sand sicher"}));
    EXPECT_FALSE(group.DuplDinCodes);
    // Class data replace the group.
    TDictionarySearchHelper classes;
    Soil->SEARCH_FillSearchHelper(classes, QStringLiteral("S"), QStringLiteral("U\tFEIN"));
    EXPECT_EQ(classes.ShortCodes.ToQStringList(), QStringList({"x", "gS"}));
    EXPECT_EQ(classes.DINCodes.ToQStringList(), QStringList({"G", "S"}));

    classes.Clear();
    EXPECT_EQ(classes.ShortCodes.Count() + classes.LongCodes.Count() + classes.DINCodes.Count(), 0);
    all.Clear();
    EXPECT_FALSE(all.DuplDinCodes);

    bool dinEmpty = true;
    EXPECT_FALSE(Soil->SEARCH_UniqueDinCodes(dinEmpty));
    EXPECT_FALSE(dinEmpty);
    auto plain = NewDictionary();
    AddCode(plain->Codes(), QStringLiteral("a"), QStringLiteral("Alpha"));
    plain->REFRESH_CodesRuntimes();
    EXPECT_TRUE(plain->SEARCH_UniqueDinCodes(dinEmpty));
    EXPECT_TRUE(dinEmpty);
}

TEST_F(DictionarySearchTest, VisibleListsByTheRunWideSettings)
{
    TDictionarySearchHelper helper;
    Soil->SEARCH_FillSearchHelper(helper, QString(), QString());
    struct Case {
        int kind;
        bool fullText;
        bool caseInsensitive;
        const char* search;
        QStringList entries;
    };
    const Case cases[] = {
        {0, false, true, "san", {"Sand|S", "Sand sicher|S!"}},
        {0, false, false, "san", {}},
        {0, false, false, "San", {"Sand|S", "Sand sicher|S!"}},
        {0, true, true, "SAND", {"Sand|S", "Sand sicher|S!", "Feinsand|fS", "Grobsand|gS", "Mittelsand|mS"}},
        {0, true, false, "sand", {"Feinsand|fS", "Grobsand|gS", "Mittelsand|mS"}},
        {1, false, true, "s", {"S|S", "S!|S!"}},
        {1, false, false, "s", {}},
        {1, true, false, "S", {"S|S", "S!|S!", "fS|fS", "gS|gS", "mS|mS"}},
        {2, false, true, "f", {"fS|fS"}},
        {2, false, true, "", {"S|S", "T|T", "U|U", "fS|fS", "G|x"}},
        {3, false, true, "", {}},
    };
    for (const Case& c : cases) {
        DictionarySearchSettings().ListKind = c.kind;
        DictionarySearchSettings().FullText = c.fullText;
        DictionarySearchSettings().CaseInsensitive = c.caseInsensitive;
        TStringList visible;
        visible.Add(QStringLiteral("stale"));
        helper.GetVisibleList(QLatin1String(c.search), visible);
        EXPECT_EQ(EntriesOf(visible), c.entries) << c.kind << " " << c.fullText << " " << c.caseInsensitive << " " << c.search;
    }
    ResetDictionarySearchSettings();
    EXPECT_EQ(DictionarySearchSettings().ListKind, 0);
    EXPECT_FALSE(DictionarySearchSettings().FullText);
    EXPECT_TRUE(DictionarySearchSettings().CaseInsensitive);
}

TEST_F(DictionarySearchTest, VisibleListsCompareInTheUpperCaseOfTheLocale)
{
    // Under a German locale "ä" and "Ä" match case-insensitively, and "ß" finds "SS".
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto dictionary = NewDictionary();
    AddCode(dictionary->Codes(), QStringLiteral("a"), QStringLiteral("Ältere Schicht"));
    AddCode(dictionary->Codes(), QStringLiteral("b"), QStringLiteral("STRASSENDAMM"));
    dictionary->REFRESH_CodesRuntimes();
    TDictionarySearchHelper helper;
    dictionary->SEARCH_FillSearchHelper(helper, QString(), QString());
    TStringList visible;
    helper.GetVisibleList(QStringLiteral("älter"), visible);
    EXPECT_EQ(visible.ToQStringList(), QStringList({QStringLiteral("Ältere Schicht")}));
    helper.GetVisibleList(QStringLiteral("straße"), visible);
    EXPECT_EQ(visible.ToQStringList(), QStringList({QStringLiteral("STRASSENDAMM")}));
    QLocale::setDefault(previous);
}

} // namespace
} // namespace TK_Dictionary_Search_test
