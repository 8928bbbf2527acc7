/*
 * Checks the lookups that join a dictionary's codes to its type parameters and translation
 * parameters. A code carries three ID lists (types, transitions, attributes), and the IDs lead to
 * type parameters whose option numbers decide about extra entries in code lists. Texts for
 * numbers, plus and minus as well as percentages are read from named parameters, the texts also by
 * language. The number limits are stored values, so PARAMS_PrepareAllowedNumbers has to run again
 * after a parameter is added. Tests may change Soil freely, as each one gets a new dictionary.
 */
#include "dictionaries/TK_Dictionary.h"

#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"

#include <gtest/gtest.h>

namespace TK_Dictionary_Types_test {
namespace {

class DictionaryTypesTest : public SoilDictionaryFixture {
protected:
    // Builds an ID list in the given order, owned by the caller. In the calls below the temporary
    // lives until the full expression ends, so passing *IDs(...) is valid for the length of the
    // call.
    static TKOwned<TKClass_IDList> IDs(const QList<quint32>& ids)
    {
        TKOwned<TKClass_IDList> list = TK_Kolvex::CreateRoot<TKClass_IDList>();
        for (const quint32 id : ids)
            list->AddID(id);
        return list;
    }
    // Adds to Soil directly and refreshes nothing; a test that checks the number limits has to
    // prepare them afterwards.
    void AddParam(const QString& name, const QString& content)
    {
        auto* param = ObjectAs<TKClass_DictionaryParam>(Soil->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        param->SetParamName(name);
        param->SetDefaultContent(content);
    }
};

TEST_F(DictionaryTypesTest, TypeLookups)
{
    // The name is matched whole and without regard to case; 0 means not found.
    EXPECT_EQ(Soil->TYPES_GetTypeID(QStringLiteral("zahl")), 2u);
    EXPECT_EQ(Soil->TYPES_GetTypeID(QStringLiteral("Zahlen")), 0u);
    EXPECT_EQ(Soil->TYPES_GetTypeIDByTypeOption(5), 3u);
    EXPECT_EQ(Soil->TYPES_GetTypeIDByTypeOption(7), 0u);
    EXPECT_EQ(Soil->TYPES_GetTypeOptionOfType(4), 6u);
    // Type 9 does not exist and gives 0, which is also the option that Bodenart really has.
    EXPECT_EQ(Soil->TYPES_GetTypeOptionOfType(9), 0u);
    EXPECT_EQ(Soil->TYPES_GetCodeTypeName(1), QStringLiteral("Bodenart"));
    EXPECT_EQ(Soil->TYPES_GetCodeTypeName(9), QString());
    // The unknown ID 9 keeps its place as an empty name, so positions in the text match positions
    // in the list.
    EXPECT_EQ(Soil->TYPES_GetTypeNames(*IDs({1, 9, 2})), QStringLiteral("Bodenart,,Zahl"));
    EXPECT_TRUE(Soil->TYPES_HasTypeWithTypeOption(*IDs({1, 3}), 5));
    EXPECT_FALSE(Soil->TYPES_HasTypeWithTypeOption(*IDs({1, 9}), 5));

    struct Case {
        const char* code;
        const char* typeName;
        qint32 list;
        bool has;
    };
    // The list number picks what is searched: 0 the types, 1 the transitions, 2 the attributes,
    // and 7 reads the attributes as well. S has type 1 and transition 2, so Zahl is found with
    // list 1 and not with list 0.
    const Case cases[] = {
        {"S", "bodenart", 0, true}, {"S", "Zahl", 1, true},     {"S", "Zahl", 0, false},
        {"T", "Prozent", 2, true},  {"T", "Prozent", 7, true},  {"T", "Prozent", 0, false},
        {"S", "Keine", 0, false},   {"Q", "Bodenart", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Soil->TYPES_CodeHasTypeNameInList(QLatin1String(c.code), QLatin1String(c.typeName), c.list), c.has)
            << c.code << " " << c.typeName << " " << c.list;

    ASSERT_TRUE(Soil->TYPES_GetCodeTypes(QStringLiteral("fS")));
    // The IDs keep the order in which they were added. An empty or unknown code gives null, while
    // a known code without types still has a list, which the next test fills for U.
    EXPECT_EQ(Soil->TYPES_GetCodeTypes(QStringLiteral("fS"))->GetSeparatedIDs(u','), QStringLiteral("25,12,3"));
    EXPECT_EQ(Soil->TYPES_GetCodeTypes(QString()), nullptr);
    EXPECT_EQ(Soil->TYPES_GetCodeTypes(QStringLiteral("Q")), nullptr);
}

TEST_F(DictionaryTypesTest, SampleTypeNumbersIgnoreIdentifiersAbove20)
{
    // -1 means that no usable ID is left: mS has only 21, U has no types and Q is no code.
    EXPECT_EQ(Soil->TYPES_GetSampleTypeNumber(QStringLiteral("fS")), 3);   // 25 and 12 too
    EXPECT_EQ(Soil->TYPES_GetSampleTypeNumber(QStringLiteral("mS")), -1);  // 21 only
    EXPECT_EQ(Soil->TYPES_GetSampleTypeNumber(QStringLiteral("S")), 1);
    EXPECT_EQ(Soil->TYPES_GetSampleTypeNumber(QStringLiteral("U")), -1);
    EXPECT_EQ(Soil->TYPES_GetSampleTypeNumber(QStringLiteral("Q")), -1);
    // The returned list is the code's own, so the added ID is seen by the next call. 20 itself
    // still counts.
    Soil->TYPES_GetCodeTypes(QStringLiteral("U"))->AddID(20);
    EXPECT_EQ(Soil->TYPES_GetSampleTypeNumber(QStringLiteral("U")), 20);
}

TEST_F(DictionaryTypesTest, CodesByTypeWithPseudoEntries)
{
    // One call of TYPES_GetCodesByTypeList: which ID list of the codes is compared, the wanted
    // type IDs as text, whether a code appears alone or behind its long text, and the expected
    // entries.
    struct Case {
        qint32 compareList;
        QStringList types;
        bool onlyCodes;
        QStringList entries;
    };
    // In the first case IDs 2, 1, 4 and 3 have options 4, 0, 6 and 5. Option 0 brings no pseudo
    // entry, so three of them come first, then S through type 1 and fS through type 3. In the
    // third case fS matches both 3 and 25. List 5 finds T through its attribute 3, just as 2 does,
    // and the texts that are no numbers add nothing.
    const Case cases[] = {
        // The pseudo entries of options 4, 6 and 5 in the order of the list, then the codes in
        // code order.
        {0, {"2", "1", "4", "3"}, false,
         {"Numerical data", "Color from the soil color chart.", "Numerical data in percent (e.g. 50%)", "Sand (S)",
          "Feinsand (fS)"}},
        {0, {"1", "3"}, true, {"Numerical data in percent (e.g. 50%)", "S", "fS"}},
        // Each pseudo entry and each code once.
        {0, {"2", "2", "3", "25"}, true, {"Numerical data", "Numerical data in percent (e.g. 50%)", "fS"}},
        {1, {"2"}, true, {"Numerical data", "S"}},
        {2, {"3"}, false, {"Numerical data in percent (e.g. 50%)", "Ton (T)"}},
        {5, {"3", "x", ""}, true, {"Numerical data in percent (e.g. 50%)", "T"}},
        {0, {"9"}, true, {}},
    };
    for (const Case& c : cases) {
        TStringList list;
        // The flag changes only how codes are written; the pseudo texts are the same with and
        // without it.
        Soil->TYPES_GetCodesByTypeList(c.compareList, TStringList(c.types), list, c.onlyCodes);
        EXPECT_EQ(list.ToQStringList(), c.entries) << c.compareList << " " << c.types.join(u',').toStdString();
    }
}

TEST_F(DictionaryTypesTest, TypeListsAndNumberTypes)
{
    TStringList list;
    // Both calls append to the same list. Type 9 is unknown, so its number stands in for the name;
    // with the flag set, the ID follows in brackets after a tab.
    Soil->TYPES_GetTypeList(*IDs({1, 9}), list, false);
    Soil->TYPES_GetTypeList(*IDs({4, 9}), list, true);
    EXPECT_EQ(list.ToQStringList(), QStringList({"Bodenart", "9", "Farbe\t[4]", "9\t[9]"}));

    TKClass_DictionaryCodeTypes* types = Soil->Codes()->SEARCH_SearchCode(QStringLiteral("U"), false)->GetCodeTypes();
    // U starts without IDs and gets transition 2 in advance. Two calls then leave 2 exactly once
    // in each of the three lists, so the method fills in what is missing and can be repeated.
    types->GetTransitions()->AddID(2);
    Soil->TYPES_DefineNumberType(types);
    Soil->TYPES_DefineNumberType(types);
    EXPECT_EQ(types->GetTypes()->GetSeparatedIDs(u','), QStringLiteral("2"));
    EXPECT_EQ(types->GetTransitions()->GetSeparatedIDs(u','), QStringLiteral("2"));
    EXPECT_EQ(types->GetAttributes()->GetSeparatedIDs(u','), QStringLiteral("2"));
}

// A result already fetched and the text expected for it; label names the case when the comparison
// fails.
struct ParamCase {
    const char* label;
    QString value;
    QString expected;
};

// A number text is found under $TRCODE, the digit and the letter of the number type: 2 with
// dctnu_Anteil1 reads $TRCODE2B, 3 with dctnu_Empty reads $TRCODE3. Norm extensions come from the
// norm of $TRNUMB with the digit. Nothing falls back to another language or from norm to content:
// minus as DIN in language 2 is empty although that language has the content "to".
TEST_F(DictionaryTypesTest, TranslationParametersAcrossLanguages)
{
    // Language 0 and 1 read the default definition, 2 its own, 3 has none.
    const ParamCase cases[] = {
        {"number 2 B, language 0", Soil->PARAMS_GetNumberTranslation(2, 0, dctnu_Anteil1), "zwei B"},
        {"number 2 B, language 1", Soil->PARAMS_GetNumberTranslation(2, 1, dctnu_Anteil1), "zwei B"},
        {"number 2 B, language 2", Soil->PARAMS_GetNumberTranslation(2, 2, dctnu_Anteil1), "two B"},
        {"number 2 B, language 3", Soil->PARAMS_GetNumberTranslation(2, 3, dctnu_Anteil1), ""},
        {"number 2 A (missing)", Soil->PARAMS_GetNumberTranslation(2, 0, dctnu_Menge1), ""},
        {"number 3 without letter", Soil->PARAMS_GetNumberTranslation(3, 0, dctnu_Empty), "drei"},
        {"number 3, language 2", Soil->PARAMS_GetNumberTranslation(3, 2, dctnu_Empty), ""},
        {"number 10", Soil->PARAMS_GetNumberTranslation(10, 0, dctnu_Anteil1), ""},
        {"number -1", Soil->PARAMS_GetNumberTranslation(-1, 0, dctnu_Empty), ""},
        {"norm 2, language 0", Soil->PARAMS_GetNormExtension(2, 0), "schwach"},
        {"norm 2, language 2", Soil->PARAMS_GetNormExtension(2, 2), "slightly"},
        {"norm 5, language 2", Soil->PARAMS_GetNormExtension(5, 2), ""},
        {"norm 0", Soil->PARAMS_GetNormExtension(0, 0), ""},
        {"norm 10", Soil->PARAMS_GetNormExtension(10, 0), ""},
        {"minus, long text", Soil->PARAMS_GetMinusTranslation(0, TWB_WhatText::Klartext), "bis"},
        {"minus, norm", Soil->PARAMS_GetMinusTranslation(1, TWB_WhatText::DIN), "-"},
        {"minus, SEP", Soil->PARAMS_GetMinusTranslation(1, TWB_WhatText::SEP), "bis"},
        {"minus, language 2", Soil->PARAMS_GetMinusTranslation(2, TWB_WhatText::Klartext), "to"},
        {"minus, norm, language 2", Soil->PARAMS_GetMinusTranslation(2, TWB_WhatText::DIN), ""},
        {"plus, long text", Soil->PARAMS_GetPlusTranslation(0, TWB_WhatText::UserDef), "und"},
        {"plus, norm", Soil->PARAMS_GetPlusTranslation(0, TWB_WhatText::DIN), "+"},
        {"plus, language 2", Soil->PARAMS_GetPlusTranslation(2, TWB_WhatText::Klartext), "and"},
        {"plus, language 3", Soil->PARAMS_GetPlusTranslation(3, TWB_WhatText::Klartext), ""},
    };
    // The values were fetched while the array was built, so they reflect the fixture's parameters
    // and not the ones added further down.
    for (const ParamCase& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.label;
    // Each letter of the number types.
    const QList<QPair<quint8, QString>> letters = {{dctnu_Anteil1, "B"}, {dctnu_Anteil2, "C"}, {dctnu_Menge1, "A"},
                                                   {dctnu_Menge2, "D"},  {dctnu_Qualität, "E"}, {dctnu_Menge3, "F"}};
    // The names are added in lower case and still found, so parameter names are compared without
    // regard to case. The fixture has no parameter for digit 7, so each hit comes from the line
    // before it.
    for (const auto& [type, letter] : letters) {
        AddParam(QStringLiteral("$trcode7") + letter, QStringLiteral("sieben ") + letter);
        EXPECT_EQ(Soil->PARAMS_GetNumberTranslation(7, 0, type), QStringLiteral("sieben ") + letter);
    }
}

TEST_F(DictionaryTypesTest, PercentagesAndTheAllowedNumbers)
{
    // The percentage is the content of $TRNUMB with the digit, read as a number: 20 for 2 and 50
    // for 5. A digit without a parameter gives 0, and so do 0 and 10.
    EXPECT_EQ(Soil->PARAMS_GetProzent(2), 20);
    EXPECT_EQ(Soil->PARAMS_GetProzent(5), 50);
    EXPECT_EQ(Soil->PARAMS_GetProzent(3), 0);
    EXPECT_EQ(Soil->PARAMS_GetProzent(0), 0);
    EXPECT_EQ(Soil->PARAMS_GetProzent(10), 0);
    // Only $TRNUMB2 and $TRNUMB5.
    EXPECT_EQ(Soil->Dic_MinZahl, 2);
    EXPECT_EQ(Soil->Dic_MaxZahl, 5);
    // Without a $TRNUMBP the break percentage is 60.
    EXPECT_EQ(Soil->PARAMS_GetBreakProzent(), 60);

    // A parameter counts for the limits by being there, whatever its content: $trnumb8 holds x and
    // raises the maximum from 5 to 8, while its percentage is 0.
    AddParam(QStringLiteral("$trnumb8"), QStringLiteral("x"));
    AddParam(QStringLiteral("$TRNUMBP"), QStringLiteral("75"));
    Soil->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(Soil->Dic_MaxZahl, 8);
    EXPECT_EQ(Soil->PARAMS_GetProzent(8), 0);
    EXPECT_EQ(Soil->PARAMS_GetBreakProzent(), 75);
    // The break percentage follows the current content without a new preparation. Text that is no
    // number gives 0, while empty content counts like a missing parameter and gives 60.
    Soil->Params()->FindParam(QStringLiteral("$TRNUMBP"))->SetDefaultContent(QStringLiteral("viel"));
    EXPECT_EQ(Soil->PARAMS_GetBreakProzent(), 0);
    Soil->Params()->FindParam(QStringLiteral("$TRNUMBP"))->SetDefaultContent(QString());
    EXPECT_EQ(Soil->PARAMS_GetBreakProzent(), 60);

    // No "$TRNUMB" n: both 0.
    auto plain = NewDictionary();
    plain->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(plain->Dic_MinZahl, 0);
    EXPECT_EQ(plain->Dic_MaxZahl, 0);
}

} // namespace
} // namespace TK_Dictionary_Types_test
