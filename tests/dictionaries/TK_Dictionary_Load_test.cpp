/*
 * Fills dictionaries in the different ways they can come into being and checks the result:
 * prepared empty, read from current and older files, converted from the old object model,
 * refreshed from table records, and replaced by the codes of another dictionary. After such a step
 * the sorted code list, the text index and the other run-time structures have to agree, so the
 * tests search as well as compare contents. Codes added by hand need REFRESH_CodesRuntimes before
 * they are searched. Failing loads and refreshes are checked by their error number or message and,
 * for refreshes, by what remains in the dictionary.
 */
#include "dictionaries/TK_Dictionary.h"

#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Stream.h"
#include "dictionaries/DictionaryCodePacking.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>

namespace TK_Dictionary_Load_test {
namespace {

class DictionaryLoadTest : public SoilDictionaryFixture {
protected:
    // Returns the codes as they stand in the list, without sorting, so that a list left in the
    // wrong order shows up.
    static QStringList CodeOrder(const TKClass_Dictionary& dictionary)
    {
        QStringList order;
        for (qsizetype i = 0; i < dictionary.Codes()->Count(); ++i)
            order.append(dictionary.Codes()->CodeItem(i)->Code());
        return order;
    }
    // Language 0 asks for the default language. The two bracketed results keep a missing code
    // apart from a code that has no definition in the language.
    static QString Long(const TKClass_Dictionary& dictionary, const QString& code, quint16 language = 0)
    {
        const TKClass_DictionaryCode* item = dictionary.Codes()->SEARCH_SearchCode(code, false);
        if (!item)
            return QStringLiteral("(none)");
        const TKClass_DictionaryCodeDef* codeDef = item->CodeDefOfLanguage(language);
        return codeDef ? codeDef->Long() : QStringLiteral("(no definition)");
    }
    // The bytes come by value because QBuffer works on a modifiable array that must outlive it.
    // Errors of the load pass through to the caller.
    static void LoadBytes(TKClass_Dictionary& dictionary, QByteArray bytes)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        dictionary.LoadKolvexClassFromStream(&buffer);
    }
    // An unreadable file gives an empty array, so a caller should check for that before it blames
    // the load.
    static QByteArray LegacyBytes(const QString& name)
    {
        QFile file(TestDataPath(QStringLiteral("legacy/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A table of records: CODE, LONG, NORM, X and F4.
    static TKOwned<TKClass_Table> Records(const QList<QStringList>& rows)
    {
        // The order of the names fixes the column numbers passed to REFRESH_Codes: CODE is 0, LONG
        // 1, NORM 2, X 3 and F4 4.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (const char* name : {"CODE", "LONG", "NORM", "X", "F4"})
            table->GetFieldDefs()->AddField(QLatin1String(name), QStringLiteral("C"), 40, 0);
        for (const QStringList& row : rows) {
            TKClass_Record* record = table->AppendRecord();
            // A row may be shorter than the field list; {"B", "Bleibt"} sets only CODE and LONG
            // and leaves the norm text without a value.
            for (qsizetype i = 0; i < row.size(); ++i)
                record->SetValue(qint32(i), row.at(i));
        }
        return table;
    }
    // Gives the message of the refresh, or an empty string if it succeeds. Exceptions of other
    // types are not caught and fail the test.
    static QString RefreshError(TKClass_Dictionary& dictionary, const TKClass_Table& table, bool sep3zud)
    {
        try {
            dictionary.REFRESH_Codes(table.GetTableData(), 0, 1, 2, 0, sep3zud);
        } catch (const EKolvexError& e) {
            return e.Message();
        }
        return QString();
    }
    // Whether every code is found by the binary search, in a sorted list.
    static bool Searchable(const TKClass_Dictionary& dictionary)
    {
        // Both conditions are needed: a binary search can hit some codes in an unsorted list by
        // luck, and a sorted list says nothing about whether the search finds them. An empty
        // dictionary passes.
        const QStringList order = CodeOrder(dictionary);
        QStringList sorted = order;
        std::sort(sorted.begin(), sorted.end());
        bool found = true;
        for (const QString& code : order)
            found = found && dictionary.SEARCH_CODEExists(code);
        return found && sorted == order;
    }
};

TEST_F(DictionaryLoadTest, PrepareEmptyDictionary)
{
    auto dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // The first character of ";," becomes the main separator and the second the separator within a
    // definition, as checked below.
    dictionary->PrepareEmptyDictionary(QStringLiteral("NEU"), QStringLiteral("Neu"), QStringLiteral(";,"),
                                       DictionaryOptions::TwoDelimiterLevels | DictionaryOptions::ExtIntCodes, 2);
    const TKClass_DictionaryDescription* description = dictionary->Description();
    EXPECT_EQ(description->Descriptor(), QStringLiteral("NEU"));
    EXPECT_EQ(description->DisplayName(), QStringLiteral("Neu"));
    EXPECT_EQ(description->LanguageID(), 2);
    EXPECT_EQ(description->Dic_CutMain, QChar(u';'));
    EXPECT_EQ(description->Dic_CutDef, QChar(u','));
    EXPECT_EQ(CodeOrder(*dictionary), QStringList({"D"}));
    EXPECT_EQ(Long(*dictionary, QStringLiteral("D")), QStringLiteral("Dummy"));
    // Asking for language 0 returns the definition stored under the real default language, here 2.
    EXPECT_EQ(dictionary->Codes()->CodeItem(0)->CodeDefOfLanguage(0)->LanguageID(), 2);
    QString code;
    // The text index is ready without a call to REFRESH_CodesRuntimes.
    EXPECT_TRUE(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("Dummy"), code));
    EXPECT_EQ(dictionary->Codes()->Languages().GetSeparatedIDs(u','), QStringLiteral("2"));
    // The tree is not empty even in a new dictionary: it has a class node as root, named after the
    // display name.
    const TKClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    EXPECT_TRUE(root->IsClassNode());
    EXPECT_EQ(root->NodeName(), QStringLiteral("Neu"));
    EXPECT_EQ(dictionary->UserClassName(), QStringLiteral("Dictionary Neu"));
    EXPECT_EQ(dictionary->ClassImageIndex(), 169);
}

TEST_F(DictionaryLoadTest, CurrentFilesRoundTripAndAreChecked)
{
    quint16 oldId = 0;
    // The same number and identifier open the hand-written header of a dictionary file further
    // down.
    TSTMIdf identifier;
    Soil->GetStmIdf(oldId, identifier);
    EXPECT_EQ(oldId, 2049);
    EXPECT_EQ(identifier, STMIdf_Dictionary);

    // The round trip returns the base type; the cast is valid because the object written was a
    // dictionary.
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*Soil);
    const auto* copy = static_cast<TKClass_Dictionary*>(loaded.get());
    EXPECT_EQ(CodeOrder(*copy), CodeOrder(*Soil));
    EXPECT_EQ(Long(*copy, QStringLiteral("S"), 2), QStringLiteral("Sand (en)"));
    // The run-time structures are built after loading.
    EXPECT_EQ(copy->Dic_MinZahl, 2);
    EXPECT_EQ(copy->Dic_MaxZahl, 5);
    QString code;
    EXPECT_TRUE(copy->SEARCH_CodeStringByDefaultLong(QStringLiteral("Ton"), code));
    EXPECT_EQ(code, QStringLiteral("T"));
    EXPECT_TRUE(copy->TREE_HasTree());
    EXPECT_EQ(copy->TYPES_GetTypeOptionOfType(4), 6u);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(Soil.get()));

    // Another kind of file, and a newer version.
    TKolvexStream other;
    {
        // A file header is a number, an identifier and two version bytes. Nothing follows it here,
        // so the load must reject the file from the header alone. The writer buffers, so it is
        // flushed before the bytes are taken.
        TSWriter writer(&other, 64);
        writer.WriteWord16(2051);
        writer.WriteAnsiString(QByteArrayLiteral("Kolvex20-DICREG"));
        writer.WriteByte(2);
        writer.WriteByte(2);
        writer.Flush();
    }
    auto target = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    try {
        LoadBytes(*target, other.Bytes());
        // Reached only if nothing was thrown. Without it a load that wrongly succeeds would pass
        // unnoticed, since the check of the error number sits in the handler.
        ADD_FAILURE() << "a registration file was loaded as a dictionary";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1633);
    }
    TKolvexStream newer;
    {
        TSWriter writer(&newer, 64);
        // Number and identifier are right this time; only the version, 3.0, is too new, and that
        // has an error number of its own.
        writer.WriteWord16(2049);
        writer.WriteAnsiString(QByteArrayLiteral("Kolvex20-DICSTM"));
        writer.WriteByte(3);
        writer.WriteByte(0);
        writer.Flush();
    }
    try {
        LoadBytes(*target, newer.Bytes());
        ADD_FAILURE() << "a newer file was loaded";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1627);
    }
}

TEST_F(DictionaryLoadTest, PreviousVersionFilesAreConvertedOnLoad)
{
    // The expected values that differ between the files; what is common to them is written out in
    // the loop.
    struct Case {
        const char* file;
        quint16 language;
        const char* displayName;
        quint32 typeOption;
        QList<quint16> languagesOfG;
    };
    // The languages of G are listed in stored order, with the default language first: 1 before 5
    // and 22 in the first file, 22 before 5 in the others.
    const Case cases[] = {
        {"dicstm_1_2_language1.kdd", 1, "Böden", 31, {1, 5, 22}},
        {"dicstm_1_2_cyrillic.kdd", 22, "Грунт", 30, {22, 5}},
        {"dicstm_1_0_cyrillic.kdd", 22, "Грунт", 30, {22, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = LegacyBytes(QLatin1String(c.file));
        // Stops the whole test, so a missing test file is not mistaken for a fault in the
        // conversion.
        ASSERT_FALSE(bytes.isEmpty());
        auto dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        LoadBytes(*dictionary, bytes);
        // The text mode is read after the load, outside the dictionary: reading an old file must
        // not leave the mode of that file behind for later streams.
        EXPECT_EQ(StreamTextMode(), 3);
        const TKClass_DictionaryDescription* description = dictionary->Description();
        EXPECT_EQ(description->Descriptor(), QStringLiteral("BODEN"));
        EXPECT_EQ(description->DisplayName(), QString::fromUtf8(c.displayName));
        EXPECT_EQ(description->Options(), 5u);
        EXPECT_EQ(description->LanguageID(), c.language);
        EXPECT_EQ(description->Dic_CutDef, QChar(u','));
        EXPECT_EQ(CodeOrder(*dictionary), QStringList({"G", "S"}));
        const TKClass_DictionaryCode* g = dictionary->Codes()->CodeItem(0);
        EXPECT_EQ(g->CodeDB(), QStringLiteral("g"));
        EXPECT_EQ(dictionary->Codes()->CodeItem(1)->GetObjectCodeOpt(), ObjectCodeOpt::RemoveSeparator);
        // The file of language 1 holds Cyrillic bytes read in the system code page.
        if (c.language == 22) {
            EXPECT_EQ(Long(*dictionary, QStringLiteral("G")), QStringLiteral("Гравий"));
            EXPECT_EQ(Long(*dictionary, QStringLiteral("S")), QStringLiteral("Песок"));
            EXPECT_EQ(dictionary->TYPES_GetCodeTypeName(3), QStringLiteral("Тип"));
        }
        EXPECT_EQ(Long(*dictionary, QStringLiteral("G"), 5), QStringLiteral("Gravé"));
        EXPECT_EQ(Long(*dictionary, QStringLiteral("S"), 5), QStringLiteral("(no definition)"));
        QList<quint16> languages;
        // Walks the definitions by position, so that their order is compared and not only which
        // languages exist.
        for (qsizetype i = 0; i < g->GetCodeDefs()->Count(); ++i)
            languages.append(g->GetCodeDefs()->CodeDef(i)->LanguageID());
        EXPECT_EQ(languages, c.languagesOfG);
        // "$TYP3" becomes type 3, its option the DIN parameter of the default language or else
        // of language 0; the DIN parameters themselves ("$TYP…") are no parameters.
        ASSERT_EQ(dictionary->TypeParams()->Count(), 1);
        EXPECT_FALSE(dictionary->TYPES_GetCodeTypeName(3).isEmpty());
        EXPECT_EQ(dictionary->TYPES_GetTypeOptionOfType(3), c.typeOption);
        EXPECT_EQ(dictionary->Params()->Count(), 0);
    }
    // Version 1.2 holds the tree.
    auto dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // No check for an empty array is needed, as the loop above has already read this file.
    LoadBytes(*dictionary, LegacyBytes(QStringLiteral("dicstm_1_2_cyrillic.kdd")));
    const TKClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    EXPECT_EQ(root->NodeName(), QStringLiteral("Класс"));
    EXPECT_EQ(root->GetChildNodes()->Count(), 3);
    // Compares addresses: the search by code must return the node in the tree itself, here the
    // third child of the root, and not a copy.
    EXPECT_EQ(dictionary->TREE_GetTreeNodeByCode(QStringLiteral("S")), root->GetChildNodes()->Node(2));
}

// Builds an object of the old model by hand and converts it into the filled soil dictionary. The
// input mixes usable entries with ones that must be dropped, such as an empty text, a type "x" and
// a parameter "$TYPX", so that the counts at the end show both what was taken and what was left
// out.
TEST_F(DictionaryLoadTest, ConversionOfCodesSignsParametersAndTypes)
{
    using namespace SignDefPacking;
    TWBO_DIC dic;
    dic.Descriptor = QStringLiteral("ALT");
    dic.DisplayName = QStringLiteral("Alt");
    dic.DicOptions = qint32(DictionaryOptions::ExtIntCodes);
    // Language 1 is the default of the old object, so entries marked 1 below are expected under
    // language 0 after the conversion.
    dic.Dic_DefTrc = 1;
    // Here the first character, the comma, ends up as Dic_CutDef, unlike in PrepareEmptyDictionary
    // with ";,", where it is the second.
    dic.Dic_Char = QStringLiteral(",;");
    dic.CodeTab.reset(new TWBO_CodeC());
    dic.LongTab.reset(new TWBO_LongC());
    struct OldCode {
        const char* code;
        const char* db;
        qint32 options;
        const char* longText;
    };
    const OldCode oldCodes[] = {{"G", "g", qint32(ObjectCodeOpt::RemoveSeparator | ObjectCodeOpt::NumberAnteil1), "Kies"},
                                {"S1", "", 0, "Sand eins"}};
    // Code and text refer to each other by position. Both tables get their entries in the same
    // order, so entry i of one belongs to entry i of the other: G to "Kies", S1 to "Sand eins".
    for (qint16 i = 0; i < 2; ++i) {
        auto* item = new TWBO_CItem();
        item->Code_Inp = QLatin1String(oldCodes[i].code);
        item->Code_Db = QLatin1String(oldCodes[i].db);
        item->Code_Opt = oldCodes[i].options;
        item->LongIdx = i;
        dic.CodeTab->Insert(item);
        auto* text = new TWBO_LItem();
        text->Code_Txt = QLatin1String(oldCodes[i].longText);
        text->KurzIdx = i;
        dic.LongTab->Insert(text);
    }
    // Languages count from 1 but the array from 0, so language 2 is stored at index 1. A call
    // replaces the table of its language, which therefore holds a single text, tied to its code by
    // the code's position.
    const auto languageTable = [&](int language, qint16 codeIndex, const QString& text) {
        dic.LngTabs[language - 1].reset(new TWBO_LongIdx());
        auto* item = new TWBO_LItem();
        item->Code_Txt = text;
        item->KurzIdx = codeIndex;
        dic.LngTabs[language - 1]->Insert(item);
    };
    languageTable(1, 0, QStringLiteral("Kiesel"));   // the default language's table is not read
    languageTable(2, 0, QStringLiteral("Gravel"));
    languageTable(3, 1, QString());                  // empty texts give no definition
    TKOwned<TColl> signDefs = NewOldColl();
    // One number carries a flag and a value: the measurement point option and the intensity 5,
    // which are checked separately below. The first argument is the language.
    signDefs->Insert(TWBO_SignDef::Create(1, qint32(Opt1MeasurementPoint | 5), 0, 0, QStringLiteral("G-norm"), 11, 0,
                                          0xFF, 0xFFFFFF, 80, 0).release());
    signDefs->Insert(TWBO_SignDef::Create(2, 0, 0, 0, QStringLiteral("Gr"), 12, 0, 0, 0xFFFFFF, 100, 0).release());
    // The sign definitions move into the DIN entry, and the entry is later released into the
    // table, which then owns it.
    TKOwned<TWBO_CodeDIN> din = TWBO_CodeDIN::Create(QStringLiteral("G"), std::move(signDefs));
    // Only "3" can be read as a type number; "x" is dropped, as the type list of G shows.
    din->S3Types->AddStrings(QStringList({"3", "x"}));
    din->S3Transitions->Add(QStringLiteral("4"));
    din->S3Attributes->Add(QStringLiteral("5"));
    dic.Dic_DinTab.reset(new TWBO_DINTAB());
    dic.Dic_DinTab->Insert(din.release());

    // The table takes over the new entry. The returned pointer is just for filling in further
    // members, as is done for the variable of type 7.
    const auto param = [](TColl& table, const QString& name, quint8 language, const QString& text) {
        auto* item = new TWBO_DicPar();
        item->ParamName = name;
        item->ParamTrc = language;
        item->ParamTxt = text;
        table.Insert(item);
        return item;
    };
    dic.Dic_Params = NewOldColl();
    // Of these five parameters two stay parameters. "$TYP7" and "$typ7" both mean type 7, as case
    // does not matter and the first one supplies its name, and "$TYPX" has no type number, so it
    // gives neither a type nor a parameter.
    param(*dic.Dic_Params, QStringLiteral("$TRNUMB2"), 0, QStringLiteral("20"));
    param(*dic.Dic_Params, QStringLiteral("$TRMINUS"), 2, QStringLiteral("to"));
    param(*dic.Dic_Params, QStringLiteral("$TYP7"), 0, QStringLiteral("Zahl"));
    param(*dic.Dic_Params, QStringLiteral("$typ7"), 2, QStringLiteral("Number"));   // type 7 exists by then
    param(*dic.Dic_Params, QStringLiteral("$TYPX"), 0, QStringLiteral("no number"));
    dic.Din_Params = NewOldColl();
    // The name differs in case from "$TRNUMB2" but meets the same parameter, so one parameter ends
    // up with the content "20" and the norm "schwach".
    param(*dic.Din_Params, QStringLiteral("$trnumb2"), 1, QStringLiteral("schwach"));
    // The text "4" becomes the option of type 7, while the attached lists become its types and
    // transitions.
    TWBO_DicPar* typeVariable = param(*dic.Din_Params, QStringLiteral("$TYP7"), 0, QStringLiteral("4"));
    typeVariable->ParamDIN = TWBO_CodeDIN::Create(QStringLiteral("$TYP7"), NewOldColl());
    typeVariable->ParamDIN->S3Types->Add(QStringLiteral("1"));
    typeVariable->ParamDIN->S3Transitions->Add(QStringLiteral("2"));

    // What the dictionary held before goes.
    AddCode(Soil->Codes(), QStringLiteral("OLD"), QStringLiteral("Alt"));
    // The dictionary reads from the object during the call and must not keep it: dic is a local
    // variable.
    Soil->ConvertFromObject(&dic);

    EXPECT_EQ(Soil->Description()->Descriptor(), QStringLiteral("ALT"));
    EXPECT_EQ(Soil->Description()->Dic_CutDef, QChar(u','));
    EXPECT_EQ(CodeOrder(*Soil), QStringList({"G", "S1"}));
    const TKClass_DictionaryCode* g = Soil->Codes()->CodeItem(0);
    EXPECT_EQ(g->CodeDB(), QStringLiteral("g"));
    EXPECT_TRUE(g->TranslateOptionRemoveSeparator());
    EXPECT_EQ(g->GetTranslateNumberType(), dctnu_Anteil1);
    EXPECT_EQ(Long(*Soil, QStringLiteral("G")), QStringLiteral("Kies"));
    EXPECT_EQ(Long(*Soil, QStringLiteral("G"), 2), QStringLiteral("Gravel"));
    // The table of language 3 has an entry for S1, but with an empty text.
    EXPECT_EQ(Long(*Soil, QStringLiteral("S1"), 3), QStringLiteral("(no definition)"));
    // One definition for the default language and one for language 2.
    EXPECT_EQ(g->GetCodeDefs()->Count(), 2);
    // The sign definitions: the default language's into the default definition with the
    // code-wide options, the other's into its language.
    EXPECT_TRUE(g->SyntaxOptionMeasurementPoint());
    EXPECT_EQ(g->DefaultNormText(), QStringLiteral("G-norm"));
    EXPECT_EQ(g->CodeDefOfLanguage(0)->GetSign()->Sign1(), 11);
    EXPECT_EQ(g->CodeDefOfLanguage(0)->GetSign()->Intensity(), 5);
    EXPECT_EQ(g->CodeDefOfLanguage(2)->Norm(), QStringLiteral("Gr"));
    EXPECT_EQ(g->CodeDefOfLanguage(2)->GetSign()->Sign1(), 12);
    EXPECT_EQ(g->GetCodeTypes()->GetTypes()->GetSeparatedIDs(u','), QStringLiteral("3"));
    EXPECT_EQ(g->GetCodeTypes()->GetTransitions()->GetSeparatedIDs(u','), QStringLiteral("4"));
    EXPECT_EQ(g->GetCodeTypes()->GetAttributes()->GetSeparatedIDs(u','), QStringLiteral("5"));
    // External/internal codes are built.
    EXPECT_TRUE(Soil->SEARCH_CodeInExtIntCodes(QStringLiteral("S1")));
    EXPECT_FALSE(Soil->SEARCH_CodeInExtIntCodes(QStringLiteral("G")));

    // Parameters: contents from the dictionary's, norms from the DIN ones, language 0 the
    // default language; the tree of the soil dictionary is gone.
    EXPECT_EQ(Soil->Params()->Count(), 2);
    EXPECT_EQ(Soil->Params()->GetParamContent(QStringLiteral("$TRNUMB2"), 0), QStringLiteral("20"));
    EXPECT_EQ(Soil->Params()->GetParamNorm(QStringLiteral("$TRNUMB2"), 0), QStringLiteral("schwach"));
    EXPECT_EQ(Soil->Params()->GetParamContent(QStringLiteral("$TRMINUS"), 2), QStringLiteral("to"));
    EXPECT_EQ(Soil->Params()->GetParamContent(QStringLiteral("$TRMINUS"), 0), QString());
    // With "$TRNUMB2" as the one numbered parameter both limits are 2; the soil dictionary has 2
    // and 5.
    EXPECT_EQ(Soil->Dic_MinZahl, 2);
    EXPECT_EQ(Soil->Dic_MaxZahl, 2);
    EXPECT_FALSE(Soil->TREE_HasTree());

    // One type 7 with the norm type and the lists of the DIN variable.
    ASSERT_EQ(Soil->TypeParams()->Count(), 1);
    const TKClass_DictionaryTypeParam* type = Soil->TypeParams()->TypeParam(0);
    EXPECT_EQ(type->TypeID(), 7u);
    EXPECT_EQ(type->TypeName(), QStringLiteral("Zahl"));
    EXPECT_EQ(type->TypeOption(), 4u);
    EXPECT_EQ(type->GetTypeTypes()->GetTypes()->GetSeparatedIDs(u','), QStringLiteral("1"));
    EXPECT_EQ(type->GetTypeTypes()->GetTransitions()->GetSeparatedIDs(u','), QStringLiteral("2"));

    // Anything else converts nothing.
    Soil->ConvertFromObject(nullptr);
    // An object of another class is ignored without an error, and the codes converted before stay.
    Soil->ConvertFromObject(Soil->Codes());
    EXPECT_EQ(CodeOrder(*Soil), QStringList({"G", "S1"}));
}

// A refresh makes the code list match the records: known codes are updated, new ones added and
// those without a record removed, here C. A long text stays unique on the way, so a later claimant
// gets a suffix.
TEST_F(DictionaryLoadTest, RefreshFromRecords)
{
    auto dictionary = NewDictionary(QStringLiteral("REF"));
    for (const auto& [code, text] : QList<QPair<QString, QString>>{
             {"A", "Alt A"}, {"B", "Bleibt"}, {"C", "Weg"}, {"X", "Eins"}, {"Y", "Zwei"}}) {
        AddCode(dictionary->Codes(), code, text);
    }
    // Codes were added directly to the list, so the index that finds an existing code or text is
    // built before the refresh relies on it.
    dictionary->REFRESH_CodesRuntimes();
    const TKOwned<TKClass_Table> table = Records({
        {"Y", "Eins"},           // X still has it: appended with the code
        {"X", "Eins"},           // unchanged
        {"A", "Neu A", "na"},    // changed
        {"B", "Bleibt"},
        {"N", "Neu"},            // new
        {"M", "Neu", "mn"},      // new, shared: the norm text appended
        {"K", "Neu"},            // new, shared: the code appended
    });
    // The numbers 0, 1 and 2 are the columns of code, long text and norm text. The next argument
    // gives the base options of newly added codes; codes that were there before keep theirs, as N
    // and B show below.
    dictionary->REFRESH_Codes(table->GetTableData(), 0, 1, 2, 0x30, false);
    EXPECT_EQ(CodeOrder(*dictionary), QStringList({"A", "B", "K", "M", "N", "X", "Y"}));
    EXPECT_TRUE(Searchable(*dictionary));
    EXPECT_EQ(Long(*dictionary, QStringLiteral("A")), QStringLiteral("Neu A"));
    EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText(QStringLiteral("A")), QStringLiteral("na"));
    // Y comes first in the table, but X still holds "Eins" from before the refresh, so it is Y
    // that gets the suffix.
    EXPECT_EQ(Long(*dictionary, QStringLiteral("Y")), QStringLiteral("Eins [Y]"));
    EXPECT_EQ(Long(*dictionary, QStringLiteral("X")), QStringLiteral("Eins"));
    // The order of the records decides, not that of the codes: N is read before M and K and keeps
    // the plain text although it sorts after both.
    EXPECT_EQ(Long(*dictionary, QStringLiteral("N")), QStringLiteral("Neu"));
    EXPECT_EQ(Long(*dictionary, QStringLiteral("M")), QStringLiteral("Neu [mn]"));
    EXPECT_EQ(Long(*dictionary, QStringLiteral("K")), QStringLiteral("Neu [K]"));
    EXPECT_EQ(dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("N"), false)->CodeBaseOptions(), 0x30u);
    EXPECT_EQ(dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("B"), false)->CodeBaseOptions(), 0u);
    QString code;
    EXPECT_TRUE(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("Neu"), code));
    EXPECT_EQ(code, QStringLiteral("N"));

    // Without norm texts (-1), the norm texts are emptied.
    dictionary->REFRESH_Codes(Records({{"A", "Neu A", "na"}}).get()->GetTableData(), 0, 1, -1, 0, false);
    // The single record removes the six other codes.
    EXPECT_EQ(CodeOrder(*dictionary), QStringList({"A"}));
    EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText(QStringLiteral("A")), QString());
}

TEST_F(DictionaryLoadTest, RefreshAppendsNormTextsInTheNormDictionaries)
{
    // The descriptor is compared without regard to case, so "va30192" counts. "VA3019" lacks the
    // last digit and is treated like an ordinary dictionary.
    for (const char* descriptor : {"va30192", "XV30192", "VA3019"}) {
        auto dictionary = NewDictionary(QLatin1String(descriptor));
        // The temporary table lives until the end of the full statement, so its data stay valid
        // throughout the refresh.
        dictionary->REFRESH_Codes(Records({{"A", "Lang", "n1"}, {"B", "Lang2"}}).get()->GetTableData(), 0, 1, 2, 0, false);
        const bool norm = QLatin1String(descriptor) != QLatin1String("VA3019");
        // The text of A is unique, so the suffix comes from the kind of dictionary and not from a
        // clash.
        EXPECT_EQ(Long(*dictionary, QStringLiteral("A")), norm ? QStringLiteral("Lang [n1]") : QStringLiteral("Lang"))
            << descriptor;
        // A record without a norm text gets no suffix, not even an empty pair of brackets.
        EXPECT_EQ(Long(*dictionary, QStringLiteral("B")), QStringLiteral("Lang2")) << descriptor;
    }
}

TEST_F(DictionaryLoadTest, RefreshOfSEP3ZUDSkipsRecordsAndRepeatedCodes)
{
    // The SEP3ZUD argument is true in both rounds; what changes is the SEP3 option of the
    // dictionary. The empty code and the code with a point are skipped either way, but the empty
    // F4 field of B matters only with the option.
    for (const bool sep3 : {true, false}) {
        SCOPED_TRACE(sep3 ? "SEP3" : "not SEP3");
        auto dictionary = NewDictionary(QStringLiteral("ZUD"), 1, sep3 ? DictionaryOptions::SEP3 : 0);
        AddCode(dictionary->Codes(), QStringLiteral("OLD"), QStringLiteral("Alt"));
        dictionary->REFRESH_CodesRuntimes();
        const TKOwned<TKClass_Table> table = Records({
            {"", "leer", "", "", "f"},
            {"A.1", "Punkt", "", "", "f"},
            {"B", "ohne Feld 4", "", "", ""},
            {"C", "c", "", "", "f"},
            {"C", "c2", "", "", "f"},   // repeated: no error, but its texts are taken
        });
        dictionary->REFRESH_Codes(table->GetTableData(), 0, 1, 2, 0, true);
        EXPECT_EQ(CodeOrder(*dictionary), sep3 ? QStringList({"C"}) : QStringList({"B", "C"}));
        // The second record of C overwrites the text "c" of the first.
        EXPECT_EQ(Long(*dictionary, QStringLiteral("C")), QStringLiteral("c2"));
    }
}

// A failing refresh is not undone. Records read before the error remain in effect, codes without a
// record are not removed, and the list is still sorted and searchable.
TEST_F(DictionaryLoadTest, RefreshFailuresKeepTheChangesAndTheSortedList)
{
    auto dictionary = NewDictionary(QStringLiteral("REF"));
    AddCode(dictionary->Codes(), QStringLiteral("M"), QStringLiteral("Mitte"));
    AddCode(dictionary->Codes(), QStringLiteral("W"), QStringLiteral("Weg"));
    dictionary->REFRESH_CodesRuntimes();
    // An empty long text.
    EXPECT_EQ(RefreshError(*dictionary, *Records({{"Z", "Zett"}, {"M", "Neu M"}, {"A", "Aa"}, {"Q", ""}}), false),
              QStringLiteral("The dictionary contains no text in the chosen language REF."));
    // Z and A were added and M was changed before Q failed. W has no record but is still there,
    // because the removal was not reached.
    EXPECT_EQ(CodeOrder(*dictionary), QStringList({"A", "M", "W", "Z"}));
    EXPECT_TRUE(Searchable(*dictionary));
    EXPECT_EQ(Long(*dictionary, QStringLiteral("M")), QStringLiteral("Neu M"));
    QString code;
    EXPECT_TRUE(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("Zett"), code));
    EXPECT_EQ(code, QStringLiteral("Z"));
    // A repeated code without SEP3ZUD.
    EXPECT_EQ(RefreshError(*dictionary, *Records({{"B", "Be"}, {"A", "Aa"}, {"A", "Ab"}}), false),
              QStringLiteral("The dictionary contains the code 'A' twice."));
    // B is new from this call; M, W and Z have no record in it and stay.
    EXPECT_EQ(CodeOrder(*dictionary), QStringList({"A", "B", "M", "W", "Z"}));
    EXPECT_TRUE(Searchable(*dictionary));
    // The second record of A has already replaced "Aa" when the repetition is reported.
    EXPECT_EQ(Long(*dictionary, QStringLiteral("A")), QStringLiteral("Ab"));
}

// The first part finds the map sheet that contains a pair of coordinates; the second replaces the
// sheets with codes from another dictionary.
TEST_F(DictionaryLoadTest, MapSheets)
{
    auto sheets = NewDictionary(QStringLiteral("WTDGK5"));
    // The unreadable codes come first in code order.
    for (const char* code : {"3456 5930", "3-ab 5930", "3458 5930", "3400 59xx", "34"})
        AddCode(sheets->Codes(), QLatin1String(code), QStringLiteral("Blatt"));
    sheets->REFRESH_CodesRuntimes();
    // The minus sign sorts before the digits, so a search through the list meets a code it cannot
    // read as numbers before the valid sheets and has to pass over it.
    ASSERT_EQ(CodeOrder(*sheets).first(), QStringLiteral("3-ab 5930"));
    struct Case {
        double rw;
        double hw;
        const char* sheet;
    };
    // A code names the lower corner in thousands, and a sheet covers 2000 units each way, without
    // the upper edge. So 3457999.9 still lies in "3456 5930", 3458000 belongs to the next sheet
    // and 5932000 to none. The last pair would suit "3400 59xx", whose second part is not a
    // number.
    const Case cases[] = {
        {3456500, 5931999, "3456 5930"}, {3456000, 5930000, "3456 5930"}, {3457999.9, 5930000, "3456 5930"},
        {3458000, 5930000, "3458 5930"}, {3456500, 5932000, ""},          {3455999, 5931000, ""},
        {3400500, 5900500, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheets->FESK_GetDGK5(c.rw, c.hw), QLatin1String(c.sheet)) << c.rw << " " << c.hw;

    auto source = NewDictionary(QStringLiteral("WTDGK5R"));
    // The three codes differ in their database code: "a" for A, "X" for B and none for C. Only A
    // is taken over.
    AddCode(source->Codes(), QStringLiteral("A"), QStringLiteral("a"))->SetCodeDB(QStringLiteral("a"));
    AddCode(source->Codes(), QStringLiteral("B"), QStringLiteral("b"))->SetCodeDB(QStringLiteral("X"));
    AddCode(source->Codes(), QStringLiteral("C"), QStringLiteral("c"));
    // The previous sheets are removed, not added to.
    sheets->FESK_ReplaceDGK5R(source.get());
    EXPECT_EQ(CodeOrder(*sheets), QStringList({"A"}));
    EXPECT_EQ(Long(*sheets, QStringLiteral("A")), QStringLiteral("a")) << "the code keeps its long text";
    // The search works straight after the replacement, without a call to REFRESH_CodesRuntimes.
    EXPECT_TRUE(sheets->SEARCH_CODEExists(QStringLiteral("A")));
    const TKClass_DictionaryCode* copied = sheets->Codes()->CodeItem(0);
    // The source dictionary keeps its own definitions, so neither dictionary depends on the
    // lifetime of the other.
    EXPECT_NE(copied->GetCodeDefs(), source->Codes()->CodeItem(0)->GetCodeDefs()) << "a copy, not shared";
    EXPECT_EQ(copied->CodeDB(), QString()) << "only the code and its texts";
}

} // namespace
} // namespace TK_Dictionary_Load_test
