/*
 * Builds dictionary and registration files of versions 1.0 to 1.2 byte by byte, compares them with
 * the stored legacy files, and then tests loading and lookups on those stored files. Small
 * functions write the nested records, each adding the fields that its version introduced. Texts
 * are encoded by language, so one file can mix two code pages. The reader takes the version from
 * shared stream state: the tests of single records without a header set it by hand where it
 * matters. The last tests feed broken records and check the error that comes back.
 */
#include "core/legacy/KL3_Dictionaries.h"

#include "core/collections/TStringList.h"
#include "tests/core/legacy/KL3_Old_fixture.h"

namespace KL3_Dictionaries_test {
namespace {

constexpr int kCp1251 = 1251;

// Language 22 is the only one written in code page 1251; all others, including 0, use 1252. Record
// writers call this for texts with a language of their own, while codes and names use the page of
// the file's default language.
int textCodePage(int language)
{
    return language == 22 ? kCp1251 : 1252;
}

// The language precedes the text in the record, so a reader knows the code page before it reaches
// the text. The two sign numbers are consecutive to reveal a swap: 11 is stored as 11 and 12.
void signDef(TOldBytes& b, int lo, int trc, const QString& shortText, int signNr)
{
    b.Obj(2046).U8(trc).I32(1).I32(0).I32(-1).Text(shortText, textCodePage(trc)).I16(signNr).I16(signNr + 1);
    b.U32(0x0000FF).U32(0xFFFFFF);
    // Line colour, width and formula follow only in version 1.2. Older files end after the two
    // colours, and the reader has to supply defaults.
    if (lo > 1)
        b.U32(0x00FF00).U8(80).Text(QStringLiteral("x*2"));
}

// Every entry gets one definition for language 0 and one for language 22, whatever the file's
// default language is. In version 1.0 the entry ends right after them.
void codeDin(TOldBytes& b, int lo, const QString& code, int codePage)
{
    b.Obj(2047).Text(code, codePage);
    b.Coll(2, [&](int i) { signDef(b, lo, i == 0 ? 0 : 22, i == 0 ? QStringLiteral("Kies") : QStringLiteral("Гравий"), 10 + i); });
    if (lo > 0) {
        // The marker 50 announces type lists, and the 4 must equal the number of lists written
        // below. With another number the reader would take the bytes of a list for the next
        // record, or the reverse.
        b.U16(50).I32(4);
        b.StrList70({QStringLiteral("T1"), QStringLiteral("T2")}, codePage);
        b.StrList70({QStringLiteral("U")}, codePage);
        b.StrList70({QStringLiteral("A")}, codePage);
        // This fourth list must be read too, or everything after it would be out of step, but its
        // text must not turn up among the attributes, where the loading test expects just "A".
        b.StrList70({QStringLiteral("dropped")}, codePage);
    }
}

void param(TOldBytes& b, int lo, const QString& name, int trc, const QString& text, int codePage)
{
    b.Obj(2045).Text(name, codePage).U8(trc).Text(text, textCodePage(trc));
    if (lo > 0)
        codeDin(b, lo, name, codePage);
}

// A dictionary file of version 1.lo with the default language; its codes G and S, long texts,
// language tables 5 and 22, parameters, DIN entries AB and AB2, the tree from version 1.2 on.
QByteArray DictionaryFile(int lo, int defTrc)
{
    // Depends on the default language: 22 gives 1251 and language 1 gives 1252. The reader has to
    // come to the same result to decode the codes and names.
    const int cp = textCodePage(defTrc);
    TOldBytes b;
    b.Obj(2049).Header("Kolvex20-DICSTM", 1, lo).Desc9(QStringLiteral("BODEN"));
    b.Text(defTrc == 22 ? QStringLiteral("Грунт") : QStringLiteral("Böden"), cp);
    b.I32(5).I16(defTrc).Str16(QStringLiteral(",;"));
    // Option and index differ within an item to reveal a swap: the second one, S, gets option 2
    // and index 1.
    b.SortedColl(2042, 2, [&](int i) {
        b.Obj(2040).Text(i == 0 ? QStringLiteral("G") : QStringLiteral("S"), cp).Text(i == 0 ? QStringLiteral("g") : QStringLiteral("s"), cp);
        b.I32(i + 1).I16(i);
    });
    // The long texts are Cyrillic in each generated file, also in the one with default language 1,
    // so they are written in 1251 and not in the page held by cp.
    b.SortedColl(2043, 2, [&](int i) {
        b.Obj(2041).Text(i == 0 ? QStringLiteral("Гравий") : QStringLiteral("Песок"), kCp1251).I16(i);
        Q_UNUSED(cp);
    });
    // All 32 language slots are written, and the empty ones as null objects. Leaving one out would
    // move every later table to a wrong language.
    for (int language = 1; language <= 32; ++language) {
        if (language == 5)
            b.SortedColl(2044, 1, [&](int) { b.Obj(2041).Text(QStringLiteral("Gravé"), 1252).I16(0); });
        else if (language == 22)
            b.SortedColl(2044, 1, [&](int) { b.Obj(2041).Text(QStringLiteral("Гравий"), kCp1251).I16(0); });
        else
            b.None();
    }
    b.Coll(1, [&](int) { param(b, lo, QStringLiteral("$TYP3"), defTrc, QStringLiteral("Тип"), cp); });
    // AB is a prefix of AB2 on purpose: DinLookups uses the pair to test the search for a code
    // with a number added.
    b.SortedColl(2048, 2, [&](int i) { codeDin(b, lo, i == 0 ? QStringLiteral("AB") : QStringLiteral("AB2"), cp); });
    // The same name is stored for languages 0 and 1 with different texts, so a lookup reveals
    // which language it found. The third entry has a text that is not a number.
    b.Coll(3, [&](int i) {
        static const char* const names[] = {"$TYP3", "$TYP3", "$TYPE"};
        static const int trcs[] = {0, 1, 0};
        static const char* const texts[] = {"30", "31", "x"};
        param(b, lo, QString::fromLatin1(names[i]), trcs[i], QString::fromLatin1(texts[i]), cp);
    });
    b.StrList69({QStringLiteral("X1")}, cp);
    if (lo > 1) {
        // Entry 1 is the root and the parent of 2, 3 and 4. Their sort keys are 30, 10 and 20, so
        // the sorted order 3, 4, 2 differs from both the stored order and the id order.
        b.Obj(2057).SortedColl(2056, 4, [&](int i) {
            static const int ids[] = {1, 2, 3, 4};
            static const int parents[] = {0, 1, 1, 1};
            static const int sorts[] = {0, 30, 10, 20};
            b.Obj(2055).U32(ids[i]).U32(parents[i]).U32(sorts[i]).U8(i == 0 ? 1 : 2).U16(i).U32(100 + i);
        });
        // The tree classes come right after the tree and exist only together with it, in version
        // 1.2.
        b.Obj(2054).Coll(1, [&](int) { b.Obj(2053).Text(QStringLiteral("Класс"), cp).U16(3).Text(QStringLiteral("G,S"), cp); });
    }
    return b;
}

// Holds one type of language 0 and one of language 22. Version 1.1 adds the fields for an external
// table and 1.2 one more text at the end of each type.
QByteArray RegistrationFile(int lo)
{
    TOldBytes b;
    b.Obj(2051).Header("Kolvex20-DICREG", 1, lo);
    b.Coll(2, [&](int i) {
        const int language = i == 0 ? 0 : 22;
        b.Obj(2050).Desc9(i == 0 ? QStringLiteral("BODEN") : QStringLiteral("RUSS"));
        // The display name stands before the language in the record, so the language that decides
        // its code page is known only after the bytes of the name have been passed.
        b.Text(i == 0 ? QStringLiteral("Böden") : QStringLiteral("Грунт"), textCodePage(language));
        b.I32(7).U8(language).Str16(QStringLiteral(","));
        if (lo > 0)
            b.Bool(true).Text(QStringLiteral("EXTTAB")).Text(QStringLiteral("CODE")).Text(QStringLiteral("LONG"));
        if (lo > 1)
            b.Text(QStringLiteral("NORM"));
    });
    return b;
}

// Adds nothing of its own; it groups the tests of this suite on the common stream fixture.
class DictionaryTest : public OldStreamFixture {};

// Ties the generators above to the stored files that the other tests load. A change to a generator
// must go together with new stored files, because the loading tests would otherwise still see the
// old bytes.
TEST_F(DictionaryTest, FixturesMatchTheirGenerators)
{
    for (const int lo : {0, 1, 2}) {
        ExpectLegacyFixture(QStringLiteral("dicstm_1_%1_cyrillic.kdd").arg(lo), DictionaryFile(lo, 22));
        ExpectLegacyFixture(QStringLiteral("dicreg_1_%1.sys").arg(lo), RegistrationFile(lo));
    }
    ExpectLegacyFixture(QStringLiteral("dicstm_1_2_language1.kdd"), DictionaryFile(2, 1));
}

TEST_F(DictionaryTest, CyrillicDictionaryLoadsIntoTheOldTree)
{
    auto dic = ReadOldAs<TWBO_DIC>(LegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd")));
    ASSERT_TRUE(dic);
    EXPECT_EQ(StreamTextMode(), 3);
    // The test does not set a version itself; 1 and 2 are the numbers written in the header of the
    // file.
    EXPECT_EQ(OldStreamLVHi(osf_Dictionary), 1);
    EXPECT_EQ(OldStreamLVLo(osf_Dictionary), 2);
    EXPECT_EQ(dic->Descriptor, QStringLiteral("BODEN"));
    EXPECT_EQ(dic->DisplayName, QStringLiteral("Грунт"));
    EXPECT_EQ(dic->DicOptions, 5);
    EXPECT_EQ(dic->Dic_DefTrc, 22);
    EXPECT_EQ(dic->Dic_Char, QStringLiteral(",;"));
    ASSERT_TRUE(dic->CodeTab);
    ASSERT_EQ(dic->CodeTab->Count(), 2);
    EXPECT_EQ(dic->CodeTab->Item(1)->Code_Inp, QStringLiteral("S"));
    EXPECT_EQ(dic->CodeTab->Item(1)->Code_Db, QStringLiteral("s"));
    EXPECT_EQ(dic->CodeTab->Item(1)->Code_Opt, 2);
    EXPECT_EQ(dic->CodeTab->Item(1)->LongIdx, 1);
    ASSERT_TRUE(dic->LongTab);
    EXPECT_EQ(dic->LongTab->Item(0)->Code_Txt, QStringLiteral("Гравий"));
    // Language 22 in code page 1251, language 5 in the system code page of the same file.
    ASSERT_TRUE(dic->LngTab(22));
    EXPECT_EQ(dic->LngTab(22)->FindByCodeIndex(0)->Code_Txt, QStringLiteral("Гравий"));
    ASSERT_TRUE(dic->LngTab(5));
    EXPECT_EQ(dic->LngTab(5)->FindByCodeIndex(0)->Code_Txt, QStringLiteral("Gravé"));
    // The table of language 5 holds a text for code index 0 only, so index 1 gives null although
    // the table exists.
    EXPECT_EQ(dic->LngTab(5)->FindByCodeIndex(1), nullptr);
    // Slot 1 was stored as a null object, while 0 and 33 lie outside the stored range of 1 to 32.
    // All three give null, so a caller has to check the result.
    EXPECT_EQ(dic->LngTab(1), nullptr);
    EXPECT_EQ(dic->LngTab(0), nullptr);
    EXPECT_EQ(dic->LngTab(33), nullptr);
    // The parameter text of language 22 is Cyrillic.
    ASSERT_EQ(dic->ParamCount(TWBO_DIC::DicVarTab), 1);
    EXPECT_EQ(dic->Param(TWBO_DIC::DicVarTab, 0)->ParamTxt, QStringLiteral("Тип"));
    ASSERT_TRUE(dic->Dic_DinTab);
    ASSERT_EQ(dic->Dic_DinTab->Count(), 2);
    const TWBO_CodeDIN* ab = dic->Dic_DinTab->Item(0);
    EXPECT_EQ(ab->SignCode, QStringLiteral("AB"));
    EXPECT_EQ(ab->S3Types->Count(), 2);
    EXPECT_EQ(ab->S3Types->Strings(1), QStringLiteral("T2"));
    EXPECT_EQ(ab->S3Transitions->Strings(0), QStringLiteral("U"));
    ASSERT_EQ(ab->S3Attributes->Count(), 1);
    EXPECT_EQ(ab->S3Attributes->Strings(0), QStringLiteral("A"));
    ASSERT_EQ(ab->SignDefCount(), 2);
    const TWBO_SignDefR& cyr = ab->SignDef(1)->TheSignDef;
    EXPECT_EQ(cyr.TrcDrv, 22);
    EXPECT_EQ(cyr.DinKurz, QStringLiteral("Гравий"));
    // A stored -1 must come back as -1, which shows that the option is read as a signed number.
    EXPECT_EQ(cyr.Opt3, -1);
    EXPECT_EQ(cyr.SignNr1, 11);
    EXPECT_EQ(cyr.SignNr2, 12);
    EXPECT_EQ(cyr.SignC, 0xFFu);
    EXPECT_EQ(cyr.BackC, 0xFFFFFFu);
    EXPECT_EQ(cyr.LineC, 0xFF00u);
    EXPECT_EQ(cyr.RelWide, 80);
    EXPECT_EQ(cyr.RelFormel, QStringLiteral("x*2"));
    // The start value is not part of the stored record, so it is 0 after loading.
    EXPECT_EQ(cyr.RelStart, 0);
    ASSERT_EQ(dic->ExtIntCode->Count(), 1);
    EXPECT_EQ(dic->ExtIntCode->Strings(0), QStringLiteral("X1"));
    // Checks the object and the collection inside it, because both are dereferenced below.
    ASSERT_TRUE(dic->Dic_Tree && dic->Dic_Tree->TreeEntries);
    EXPECT_EQ(dic->Dic_Tree->TreeEntries->Count(), 4);
    ASSERT_TRUE(dic->Dic_TCE && dic->Dic_TCE->TreeClassEntries);
    auto* cls = static_cast<TWBO_TreeClassEntry*>(dic->Dic_TCE->TreeClassEntries->At(0));
    EXPECT_EQ(cls->TreeClassName, QStringLiteral("Класс"));
    EXPECT_EQ(cls->TreeClassOpt, 3);
    EXPECT_EQ(cls->TreeClassData, QStringLiteral("G,S"));
}

// One row of expectations for each file version. The flags follow the groups of fields in the
// records, so a row tells which groups come from the file and which must be defaults.
struct VersionCase {
    int lo;
    bool dinInParams;    // parameters carry their stored DIN entry
    bool typeLists;      // DIN entries carry type lists
    bool signDefV2;      // sign definitions carry line colour, width and formula
    bool tree;           // tree and tree classes stored
};

TEST_F(DictionaryTest, VersionBranchesOfTheDictionary)
{
    const VersionCase cases[] = {
        {0, false, false, false, false},
        {1, true, true, false, false},
        {2, true, true, true, true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.lo);
        auto dic = ReadOldAs<TWBO_DIC>(LegacyFixture(QStringLiteral("dicstm_1_%1_cyrillic.kdd").arg(c.lo)));
        ASSERT_TRUE(dic);
        const TWBO_DicPar* par = dic->Param(TWBO_DIC::DicVarTab, 0);
        // Must hold for version 1.0 too, where no entry is stored. The parameter then still has
        // one, with its own name as the code, but without definitions or types.
        ASSERT_TRUE(par->ParamDIN);
        EXPECT_EQ(par->ParamDIN->SignCode, QStringLiteral("$TYP3"));
        EXPECT_EQ(par->ParamDIN->SignDefCount(), c.dinInParams ? 2 : 0);
        EXPECT_EQ(par->ParamDIN->S3Types->Count(), c.typeLists ? 2 : 0);
        const TWBO_CodeDIN* ab = dic->CODE_GetSignDefs(QStringLiteral("AB"));
        ASSERT_TRUE(ab);
        EXPECT_EQ(ab->S3Types->Count(), c.typeLists ? 2 : 0);
        EXPECT_EQ(ab->S3Attributes->Count(), c.typeLists ? 1 : 0);
        const TWBO_SignDefR& def = ab->SignDef(0)->TheSignDef;
        EXPECT_EQ(def.LineC, c.signDefV2 ? 0xFF00u : 0u);
        // The default width is 100, not 0, while the missing line colour is 0 and the missing
        // formula is empty.
        EXPECT_EQ(def.RelWide, c.signDefV2 ? 80 : 100);
        EXPECT_EQ(def.RelFormel, c.signDefV2 ? QStringLiteral("x*2") : QString());
        // Both objects exist even in versions that store no tree. Code that walks the tree then
        // finds an empty collection and not a null pointer.
        ASSERT_TRUE(dic->Dic_Tree && dic->Dic_Tree->TreeEntries);
        ASSERT_TRUE(dic->Dic_TCE && dic->Dic_TCE->TreeClassEntries);
        EXPECT_EQ(dic->Dic_Tree->TreeEntries->Count(), c.tree ? 4 : 0);
        EXPECT_EQ(dic->Dic_TCE->TreeClassEntries->Count(), c.tree ? 1 : 0);
    }
}

TEST_F(DictionaryTest, FindSysVarSearchesTheDefaultLanguageThenLanguageZero)
{
    auto dic = ReadOldAs<TWBO_DIC>(LegacyFixture(QStringLiteral("dicstm_1_2_language1.kdd")));
    ASSERT_TRUE(dic);
    // Default language 1 holds "$TYP3" with text 31; language 0 holds it with 30.
    const TWBO_DicPar* found = dic->FindSysVar(TWBO_DIC::DinVarTab, QStringLiteral("$typ3"), 0);
    ASSERT_TRUE(found);
    // The name was given in lower case, so parameter names are compared without regard to case.
    EXPECT_EQ(found->ParamTxt, QStringLiteral("31"));
    // An explicit language is taken literally: 1 finds its own text, and 2 finds nothing and does
    // not fall back to language 0. Just the request with 0 tries two languages.
    EXPECT_EQ(dic->FindSysVarText(TWBO_DIC::DinVarTab, QStringLiteral("$TYP3"), 1), QStringLiteral("31"));
    EXPECT_EQ(dic->FindSysVarText(TWBO_DIC::DinVarTab, QStringLiteral("$TYP3"), 2), QString());
    EXPECT_EQ(dic->FindSysVar(2, QStringLiteral("$TYP3"), 0), nullptr);
    // The text "3" leads to the parameter "$TYP3", whose text in default language 1 is "31", so
    // the result is 31 and not the 30 of language 0.
    EXPECT_EQ(dic->GetNormTypeOfType(QStringLiteral("3")), 31);
    EXPECT_EQ(dic->GetNormTypeOfType(QString()), 0);
    EXPECT_EQ(dic->GetNormTypeOfType(QStringLiteral("E")), 0);  // "x" is no number
    EXPECT_EQ(dic->GetNormTypeOfType(QStringLiteral("9")), 0);  // no such parameter

    // Default language 22 has no "$TYP3" among the DIN parameters: language 0 answers.
    auto cyr = ReadOldAs<TWBO_DIC>(LegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd")));
    ASSERT_TRUE(cyr);
    EXPECT_EQ(cyr->FindSysVarText(TWBO_DIC::DinVarTab, QStringLiteral("$typ3"), 0), QStringLiteral("30"));
    // The dictionary-parameter table holds it in language 22.
    EXPECT_EQ(cyr->FindSysVarText(TWBO_DIC::DicVarTab, QStringLiteral("$typ3"), 0), QStringLiteral("Тип"));
}

TEST_F(DictionaryTest, TypeNumbersOfParameterNames)
{
    // A name counts as a type if it starts with "$TYP" in either case, even when no number
    // follows. The number 0 is therefore ambiguous and IsTYP has to be asked as well. Of
    // "12345678901" only the first ten characters count, giving 1234567890, which still fits a
    // signed 32-bit integer.
    const struct {
        const char* name;
        bool isTyp;
        int number;
    } cases[] = {
        {"$TYPE", true, 0},     {"$TYP12", true, 12},  {"$typ7", true, 7},
        {"$TYP", true, 0},      {"TYP3", false, 0},    {"$TY", false, 0},
        {"$TYP12345678901", true, 1234567890},        {"$TYP-4", true, -4},
    };
    for (const auto& c : cases) {
        TKOwned<TWBO_DicPar> par(new TWBO_DicPar());
        par->ParamName = QString::fromLatin1(c.name);
        EXPECT_EQ(par->IsTYP(), c.isTyp) << c.name;
        EXPECT_EQ(par->GetTypeNumber(), c.number) << c.name;
    }
}

TEST_F(DictionaryTest, DinLookups)
{
    auto dic = ReadOldAs<TWBO_DIC>(LegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd")));
    ASSERT_TRUE(dic);
    const TWBO_DINTAB& tab = *dic->Dic_DinTab;
    // Starts at -1, which is not a valid position, so the item checks below depend on the search
    // having set it.
    qsizetype index = -1;
    // A number above 0 prefers the code with that number added: AB with 2 finds AB2. There is no
    // AB3, so AB with 3 falls back to the plain AB.
    EXPECT_TRUE(tab.SearchCode(QStringLiteral("AB"), index, 2));
    EXPECT_EQ(tab.Item(index)->SignCode, QStringLiteral("AB2"));
    EXPECT_TRUE(tab.SearchCode(QStringLiteral("AB"), index, 3));
    EXPECT_EQ(tab.Item(index)->SignCode, QStringLiteral("AB"));
    EXPECT_TRUE(tab.SearchCode(QStringLiteral("AB"), index, 0));
    EXPECT_EQ(tab.Item(index)->SignCode, QStringLiteral("AB"));
    // An empty code is not found even with a number. The index is meaningful only after a
    // successful search, so it is not looked at here.
    EXPECT_FALSE(tab.SearchCode(QString(), index, 2));
    EXPECT_FALSE(tab.SearchCode(QStringLiteral("ab"), index, 0));  // case-sensitive

    EXPECT_EQ(dic->CODE_GetSignDefs(QString()), nullptr);
    EXPECT_EQ(dic->CODE_GetSignDefs(QStringLiteral("ZZ")), nullptr);
    const TWBO_CodeDIN* ab2 = dic->CODE_GetSignDefs(QStringLiteral("AB2"));
    ASSERT_TRUE(ab2);
    ASSERT_TRUE(ab2->ReturnSignDef(22));
    EXPECT_EQ(ab2->ReturnSignDef(22)->TheSignDef.DinKurz, QStringLiteral("Гравий"));
    EXPECT_EQ(ab2->ReturnSignDef(0)->TheSignDef.DinKurz, QStringLiteral("Kies"));
    // There is no fallback to language 0 here, unlike in FindSysVar: a language without a
    // definition gives null.
    EXPECT_EQ(ab2->ReturnSignDef(5), nullptr);

    // A dictionary that was never loaded must survive lookups too and answer with null.
    TKOwned<TWBO_DIC> empty(new TWBO_DIC());
    EXPECT_EQ(empty->CODE_GetSignDefs(QStringLiteral("AB")), nullptr);
    EXPECT_EQ(empty->FindSysVar(TWBO_DIC::DinVarTab, QStringLiteral("$TYP3"), 0), nullptr);
}

TEST_F(DictionaryTest, TreeLookups)
{
    auto dic = ReadOldAs<TWBO_DIC>(LegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd")));
    ASSERT_TRUE(dic);
    const TWBO_TreeEntries& tree = *dic->Dic_Tree;
    ASSERT_TRUE(tree.GetByEntryID(3));
    // Entry 3 was written in round i = 2, which gives sort key 10 and absolute index 100 + 2 =
    // 102.
    EXPECT_EQ(tree.GetByEntryID(3)->SortID, 10u);
    EXPECT_EQ(tree.GetByEntryID(3)->EntryType, DicTet_Code);
    EXPECT_EQ(tree.GetByEntryID(3)->AbsoluteIdx, 102u);
    EXPECT_EQ(tree.GetByEntryID(9), nullptr);
    TKOwned<TWBO_SortIDTreeEntries> children(new TWBO_SortIDTreeEntries());
    // Collects the entries whose parent is 1 in ascending order of the sort key: 10, 20 and 30
    // belong to the ids 3, 4 and 2. The root itself has parent 0 and is left out.
    tree.GetSortedChildEntries(1, *children);
    ASSERT_EQ(children->Count(), 3);
    EXPECT_EQ(children->Item(0)->EntryID, 3u);
    EXPECT_EQ(children->Item(1)->EntryID, 4u);
    EXPECT_EQ(children->Item(2)->EntryID, 2u);
    children.reset();  // refers to the tree's entries without owning them
    // Entry 2 was in the list just destroyed. Had the list owned its items, this would read freed
    // memory.
    EXPECT_EQ(tree.GetByEntryID(2)->ParentID, 1u);

    // Objects made by Create already have their inner collections, so they can be searched or
    // counted without loading anything.
    EXPECT_EQ(TWBO_TreeEntries::Create()->GetByEntryID(1), nullptr);
    EXPECT_EQ(TWBO_TreeClassEntries::Create()->TreeClassEntries->Count(), 0);
}

TEST_F(DictionaryTest, SignDefinitionsCreatedAndEmpty)
{
    auto def = TWBO_SignDef::Create(22, 0, 0, 0, QString(), 0, 0, 0, 0xFFFFFF, 100, 7);
    EXPECT_EQ(def->TheSignDef.TrcDrv, 22);
    EXPECT_EQ(def->TheSignDef.LineC, 0u);
    EXPECT_EQ(def->TheSignDef.RelStart, 7);
    // Language 22 and start value 7 are set, yet the definition counts as empty: neither the
    // language nor the start value matters for IsEmpty.
    EXPECT_TRUE(def->IsEmpty());
    // Each function changes one field that alone makes a definition non-empty. White is the empty
    // background, so setting it to 0 counts as content. A width of 50 counts too, while 100 above
    // and 0 below are both empty.
    const std::function<void(TWBO_SignDefR&)> changes[] = {
        [](TWBO_SignDefR& r) { r.DinKurz = QStringLiteral("x"); },
        [](TWBO_SignDefR& r) { r.SignNr1 = 1; },
        [](TWBO_SignDefR& r) { r.SignNr2 = 1; },
        [](TWBO_SignDefR& r) { r.SignC = 1; },
        [](TWBO_SignDefR& r) { r.BackC = 0; },
        [](TWBO_SignDefR& r) { r.RelWide = 50; },
        [](TWBO_SignDefR& r) { r.RelFormel = QStringLiteral("1"); },
        [](TWBO_SignDefR& r) { r.Opt1 = 1; },
        [](TWBO_SignDefR& r) { r.Opt2 = 1; },
        [](TWBO_SignDefR& r) { r.Opt3 = 1; },
    };
    for (const auto& change : changes) {
        // Created anew in every round, so that the changes do not add up and each field has to
        // work alone.
        auto other = TWBO_SignDef::Create(0, 0, 0, 0, QString(), 0, 0, 0, 0xFFFFFF, 0, 0);
        EXPECT_TRUE(other->IsEmpty());
        change(other->TheSignDef);
        EXPECT_FALSE(other->IsEmpty());
    }
    TKOwned<TColl> defs(new TColl());
    // The release hands the definition over to the collection, which goes to the new entry in the
    // next line. After that move, defs must not be used any more.
    defs->Insert(TWBO_SignDef::Create(3, 0, 0, 0, QStringLiteral("k"), 1, 2, 3, 4, 5, 6).release());
    auto din = TWBO_CodeDIN::Create(QStringLiteral("AB"), std::move(defs));
    EXPECT_EQ(din->ReturnSignDef(3)->TheSignDef.DinKurz, QStringLiteral("k"));
    // An entry created without type lists has an empty list there, not a null pointer.
    EXPECT_EQ(din->S3Types->Count(), 0);
}

TEST_F(DictionaryTest, RegistrationVersionBranches)
{
    for (const int lo : {0, 1, 2}) {
        SCOPED_TRACE(lo);
        auto reg = ReadOldAs<TWBO_DicReg>(LegacyFixture(QStringLiteral("dicreg_1_%1.sys").arg(lo)));
        ASSERT_TRUE(reg);
        ASSERT_EQ(reg->DicTypeCount(), 2);
        const TWBO_DicType* plain = reg->DicType(0);
        const TWBO_DicType* cyr = reg->DicType(1);
        EXPECT_EQ(plain->Descriptor, QStringLiteral("BODEN"));
        EXPECT_EQ(plain->DisplayName, QStringLiteral("Böden"));
        EXPECT_EQ(cyr->DisplayName, QStringLiteral("Грунт"));
        EXPECT_EQ(cyr->Dic_DefLng, 22);
        EXPECT_EQ(cyr->DicOptions, 7);
        EXPECT_EQ(cyr->Dic_Char, QStringLiteral(","));
        // External table fields appear from 1.1 on and the last text from 1.2 on. Older files must
        // give false and empty texts, and the second type must still be read in step, which is why
        // it is the one checked.
        EXPECT_EQ(cyr->Dic_ExtWB, lo > 0);
        EXPECT_EQ(cyr->Dic_ExtTab, lo > 0 ? QStringLiteral("EXTTAB") : QString());
        EXPECT_EQ(cyr->Dic_ExtTabCode, lo > 0 ? QStringLiteral("CODE") : QString());
        EXPECT_EQ(cyr->Dic_ExtTabLong, lo > 0 ? QStringLiteral("LONG") : QString());
        EXPECT_EQ(cyr->Dic_ExtTabNorm, lo > 1 ? QStringLiteral("NORM") : QString());
    }
}

TEST_F(DictionaryTest, DinTypeListMarkerOtherThan50Fails)
{
    TOldBytes b;
    b.Obj(2047).Text(QStringLiteral("AB")).None().U16(51);
    // A single record has no header, so the version is set by hand. With 1.0 the reader would not
    // expect a marker after the definitions and the 51 would go unread.
    OldStreamRecord(osf_Dictionary).STM_LVLo = 1;
    const EKolvexError error = ReadError(b);
    // The message shows that an unexpected marker is reported like an unknown class id.
    EXPECT_TRUE(ErrorLines(error).contains(QStringLiteral("Class 51 not found."))) << ErrorLines(error).join(u'|').toStdString();
    // Marker 0 ends the entry.
    TOldBytes ends;
    ends.Obj(2047).Text(QStringLiteral("AB")).None().U16(0);
    auto din = ReadOldAs<TWBO_CodeDIN>(ends);
    ASSERT_TRUE(din);
    EXPECT_EQ(din->S3Types->Count(), 0);
    // The null object written for the definitions stays a null pointer, while the type list exists
    // and is empty.
    EXPECT_EQ(din->SignDefs, nullptr);
}

TEST_F(DictionaryTest, DamagedFilesFailWithBadBlock)
{
    const QByteArray good = LegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd"));
    // The cuts below are fractions of the size, so a missing or empty file would make them
    // pointless.
    ASSERT_FALSE(good.isEmpty());
    // Truncated anywhere.
    for (const qsizetype cut : {qsizetype(3), good.size() / 3, good.size() / 2, good.size() - 1}) {
        // The cut at 3 leaves the two-byte object id and one more byte. The last cut drops a
        // single byte, so even the final field must be checked against the end of the data.
        SCOPED_TRACE(cut);
        const EKolvexError error = ReadError(good.left(cut));
        EXPECT_TRUE(ErrorLines(error).contains(QStringLiteral("The file has an internal error (bad block).")));
    }
    // A huge count of type lists fails before anything is read.
    TOldBytes huge;
    huge.Obj(2047).Text(QStringLiteral("AB")).None().U16(50).I32(0x7FFFFFFF);
    // Set again before the read, because type lists are expected only from version 1.1 on.
    OldStreamRecord(osf_Dictionary).STM_LVLo = 1;
    EXPECT_TRUE(ErrorLines(ReadError(huge)).contains(QStringLiteral("The file has an internal error (bad block).")));
    // A negative count reads no list.
    TOldBytes negative;
    // Unlike the huge count, -3 is not an error: the entry loads with empty lists.
    negative.Obj(2047).Text(QStringLiteral("AB")).None().U16(50).I32(-3);
    auto din = ReadOldAs<TWBO_CodeDIN>(negative);
    ASSERT_TRUE(din);
    EXPECT_EQ(din->S3Types->Count(), 0);
    // A huge sorted collection count.
    TOldBytes hugeColl;
    hugeColl.SortedColl(2042, 0, [](int) {});
    QByteArray bytes = hugeColl.Data();
    // Bytes 0 and 1 hold the collection id and bytes 2 to 5 the count, lowest byte first. FF FF FF
    // 7F is therefore 2,147,483,647, the largest signed 32-bit number.
    bytes[2] = char(0xFF);
    bytes[3] = char(0xFF);
    bytes[4] = char(0xFF);
    bytes[5] = char(0x7F);
    EXPECT_TRUE(ErrorLines(ReadError(bytes)).contains(QStringLiteral("The file has an internal error (bad block).")));
    // An item of the wrong class in the code table.
    TOldBytes wrong;
    // The item is a well-formed long text (2041), a class the reader knows, so the failure comes
    // from its being in a table of codes (2040).
    wrong.SortedColl(2042, 1, [&](int) { wrong.Obj(2041).Text(QStringLiteral("x")).I16(0); });
    EXPECT_TRUE(ErrorLines(ReadError(wrong)).contains(QStringLiteral("The file has an internal error (bad block).")));
    // An unknown id.
    TOldBytes unknown;
    unknown.Obj(2049).Header("Kolvex20-DICSTM", 1, 2).Desc9(QStringLiteral("X")).Text(QString()).I32(0).I16(0);
    // The fields before it are complete, so the unknown id stands exactly where the code table is
    // expected. The error then names the id and not a bad block.
    unknown.Str16(QString()).Obj(4321);
    EXPECT_TRUE(ErrorLines(ReadError(unknown)).contains(QStringLiteral("Class 4321 not found.")));
    // The text mode is that of the caller afterwards (ReadError checks it), also in mode 1.
    ReadError(good.left(good.size() / 2), 1);
}

} // namespace
} // namespace KL3_Dictionaries_test
