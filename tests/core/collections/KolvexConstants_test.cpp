/*
 * Fixes the contents of the constant tables and the behaviour of the functions that look codes,
 * field names and macro functions up. The code predicates share one table-driven test, in which
 * each row is tried with its own codes and with those of all other rows. The last test changes the
 * process-wide values and resets them, so it leaves them at their defaults.
 */
#include "core/collections/KolvexConstants.h"

#include <gtest/gtest.h>

#include <functional>

namespace KolvexConstants_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Upper-case, lower-case and mixed-case forms of a code.
QStringList caseForms(const QString& code)
{
    // Starting from lower case, every second character is raised: "K1BORLOG" becomes "K1BoRlOg".
    // Digits have no case and stay as they are.
    QString mixed = code.toLower();
    for (qsizetype i = 0; i < mixed.size(); i += 2)
        mixed[i] = mixed.at(i).toUpper();
    return {code, code.toLower(), mixed};
}

// The codes must be the complete set the predicate accepts, because codes that appear only in
// other rows are expected to be refused. A predicate that learns a new code needs it added to its
// row, written in upper case.
struct PredicateCase {
    const char* name;
    std::function<bool(const QString&)> predicate;
    QStringList codes;
};

TEST(KolvexConstants, EveryPredicateAcceptsItsCodesInAnyCaseAndNothingElse)
{
    // The predicates are plain functions, except that the layer query check also needs a table
    // name. The lambda passes "XYZ", a table that does not admit PMVNHA, so that code is missing
    // from its row and has a test of its own below.
    const PredicateCase cases[] = {
        {"IsBorLogTypeCode", IsBorLogTypeCode, {"K1BORLOG"}},
        {"IsBorLogTypeCode2", IsBorLogTypeCode2, {"K1BORLOG"}},
        {"IsHorizonTypeCode", IsHorizonTypeCode, {"KABHORIZ", "ASFKERN"}},
        {"IsLabOrderTypeCode", IsLabOrderTypeCode, {"LABORDER", "BSALOKAT"}},
        {"IsSEP3LayerTypeCode", IsSEP3LayerTypeCode, {"PMVSCHS3", "S3SCHDAT"}},
        {"HasLayerDescriptionTypeCode", HasLayerDescriptionTypeCode,
         {"ABDBSEP3", "KABLOKAT", "WRUISAG", "ABDBVOSK", "AWTHXVN", "K1BORLOG", "PMVNHA", "PRADSTV2"}},
        {"IsSepOrKaTypeCode", IsSepOrKaTypeCode, {"ABDBSEP3", "KABLOKAT"}},
        {"IsLayerDataTypeCode", IsLayerDataTypeCode, {"S3SCHDAT", "KABHORIZ"}},
        {"IsFumiTypeCode", IsFumiTypeCode, {"FUMISCHV", "FUMIHYDI", "FUMIINGI"}},
        {"IsKaLocationTypeCode", IsKaLocationTypeCode, {"KABLOKAT"}},
        {"IsBoreholeLogTypeCode", IsBoreholeLogTypeCode,
         {"K1BORLOG", "K2BORLOG", "FEBORLOG", "MEBORLOG", "R1BORLOG", "Z1BORLOG", "UXBORSND"}},
        {"IsStandardLayerTypeCode", IsStandardLayerTypeCode,
         {"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022", "SSGALTLA", "SSGALTLB", "SSGROHST", "SSGHYDRB", "WWKBRUNN",
          "HLDD4022", "ABDBSEP3"}},
        {"IsLayerClassTypeCode", IsLayerClassTypeCode, {"K1SRCLAS", "K3SRCLAS", "MESRCLAS", "R1SRCLAS"}},
        {"IsRegionalGeologyTypeCode", IsRegionalGeologyTypeCode, {"MEDROGEO", "PMVNHA"}},
        {"IsSep3StandardTypeCode", IsSep3StandardTypeCode, {"ABDBSEP3", "PRADSTV2"}},
        {"IsLayerQueryTypeCode (any table)", [](const QString& code) { return IsLayerQueryTypeCode(code, U(u"XYZ")); },
         {"ABDBSEP3", "KABLOKAT", "WRUISAG", "ABDBVOSK", "AWTHXVN", "PRADSTV2"}},
    };
    // Every code that appears in any list, to check that each predicate refuses the others.
    QStringList allCodes;
    for (const PredicateCase& c : cases)
        allCodes += c.codes;
    // Several rows share codes, ABDBSEP3 for example. Dropping the repeats saves checks without
    // changing the outcome.
    allCodes.removeDuplicates();

    for (const PredicateCase& c : cases) {
        // Adds the predicate's name to failures inside this pass of the loop, which otherwise
        // would show only the code.
        SCOPED_TRACE(c.name);
        for (const QString& code : c.codes) {
            for (const QString& form : caseForms(code))
                EXPECT_TRUE(c.predicate(form)) << form.toStdString();
            // These three forms catch a comparison that is too loose. For PMVNHA they are
            // "PMVNHAX", "PMVNH" and " PMVNHA", which would slip through a test for a prefix or a
            // substring, or one that trims its input.
            EXPECT_FALSE(c.predicate(code + u'X')) << "near miss " << code.toStdString();
            EXPECT_FALSE(c.predicate(code.left(code.size() - 1))) << "near miss " << code.toStdString();
            EXPECT_FALSE(c.predicate(u' ' + code)) << "no trimming " << code.toStdString();
        }
        for (const QString& other : allCodes) {
            // This lookup is case-sensitive, which works because the codes in all rows are written
            // in upper case.
            if (!c.codes.contains(other)) {
                EXPECT_FALSE(c.predicate(other)) << other.toStdString();
            }
        }
        EXPECT_FALSE(c.predicate(QString()));
    }
}

TEST(KolvexConstants, LayerQueryTypeOfPMVNHADependsOnTheTable)
{
    // PMVNHA counts as a layer query type only together with the table PMVSCHS3, and both names
    // may be in any case. The other codes do not depend on the table: ABDBSEP3 is accepted even
    // with an empty one, and K1BORLOG is refused even with the right one.
    EXPECT_TRUE(IsLayerQueryTypeCode(U(u"PMVNHA"), U(u"PMVSCHS3")));
    EXPECT_TRUE(IsLayerQueryTypeCode(U(u"pmvnha"), U(u"pmvschs3")));
    EXPECT_FALSE(IsLayerQueryTypeCode(U(u"PMVNHA"), U(u"S3SCHDAT")));
    EXPECT_FALSE(IsLayerQueryTypeCode(U(u"PMVNHA"), QString()));
    EXPECT_TRUE(IsLayerQueryTypeCode(U(u"ABDBSEP3"), QString()));
    EXPECT_TRUE(IsLayerQueryTypeCode(U(u"ABDBSEP3"), U(u"PMVSCHS3")));
    EXPECT_FALSE(IsLayerQueryTypeCode(U(u"K1BORLOG"), U(u"PMVSCHS3")));
    EXPECT_FALSE(IsLayerQueryTypeCode(QString(), U(u"PMVSCHS3")));
}

TEST(KolvexConstants, TableCountsAndSpotChecks)
{
    const QStringList& reserved = ReservedWords();
    // Stops the test on a wrong size, since first and last need a list that is not empty.
    ASSERT_EQ(reserved.size(), 187);
    EXPECT_EQ(reserved.first(), U(u"ACCESS"));
    EXPECT_EQ(reserved.last(), U(u"WITH"));
    EXPECT_TRUE(reserved.contains(U(u"CURRENT_TIMESTAMP")));
    EXPECT_TRUE(reserved.contains(U(u"VARCHAR2")));
    QStringList sorted = reserved;
    // The sort goes by character code, in which the underscore comes after the capital letters. A
    // new word has to be placed by that order.
    sorted.sort();
    EXPECT_EQ(sorted, reserved) << "alphabetical";
    // removeDuplicates returns how many entries it took out, so 0 means that all are different. It
    // changes its list and therefore works on a copy.
    EXPECT_EQ(QStringList(reserved).removeDuplicates(), 0);

    // Comparing whole lists also fixes the order of the entries, not just their presence.
    EXPECT_EQ(KeyFieldNames(), (QStringList{"LOCID", "RECID", "INVID", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME",
                                            "INV_TYPE", "DAT_TYPE", "PARSMPID", "KOLVEXGUID", "INVTYPE"}));
    EXPECT_EQ(AggregateKeywords().size(), 15);
    EXPECT_EQ(AggregateKeywords().first(), U(u"LASTDATE"));
    EXPECT_EQ(AggregateKeywords().at(11), U(u"PERCENTIL"));
    EXPECT_EQ(AggregateKeywords().last(), U(u"VARIANCECOEFF"));
    EXPECT_EQ(LayerDescriptionDictionaries(),
              (QStringList{"SGSTRAT", "SGPETRO", "SGGENES", "SGFARBE", "SGZUSA", "SGBSBG", "SGBSBV", "SGBOGRP", "SGKALK"}));
    EXPECT_EQ(CodeLevelPrefixes(), (QStringList{"S:", "P:", "G:", "F:", "Z:"}));
    EXPECT_EQ(KolvexRegistryKey(), U(u"SOFTWARE\\Kolvex-System\\"));
    EXPECT_EQ(DefaultFixedFontName(), U(u"Courier New"));

    const auto& functions = MacroFunctions();
    // The size must be certain before the entries are reached by index, because [] on a vector is
    // not range-checked.
    ASSERT_EQ(functions.size(), 3u);
    EXPECT_EQ(functions[0].FuncID, 0);
    EXPECT_EQ(functions[0].FuncName, U(u"Copy"));
    EXPECT_EQ(functions[1].FuncName, U(u"RegEx"));
    EXPECT_EQ(functions[2].FuncID, 2);
    EXPECT_EQ(functions[2].FuncName, U(u"DepthDec"));

    const auto& masks = DefaultDateMasks();
    EXPECT_EQ(masks[0], U(u"DD/MM/YYYY"));
    EXPECT_EQ(masks[1], U(u"DD.MM.YYYY"));
    EXPECT_EQ(masks[2], U(u"00/00/0000;1; "));
    EXPECT_EQ(masks[3], U(u"00/00/0000 00:00;1; "));
    EXPECT_EQ(masks[4], U(u"00:00;1; "));
}

TEST(KolvexConstants, ReservedFieldNames)
{
    struct Case {
        const char16_t* name;
        bool reserved;
    };
    // The whole name is compared, in any case and without trimming: "SELECTED" and "INVTYPES"
    // begin with reserved names but are free, and so is "select " with its trailing blank.
    const Case cases[] = {
        {u"Select", true},     {u"kolvexguid", true}, {u"SELECTED", false}, {u"select ", false},
        {u"Inv_Type", true},   {u"with", true},       {u"access", true},    {u"Depth", false},
        {u"", false},          {u"INVTYPES", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReservedFieldName(U(c.name)), c.reserved) << U(c.name).toStdString();
    // These loops tie the function to both tables, so a word added to either one must be
    // recognised too.
    for (const QString& word : ReservedWords())
        EXPECT_TRUE(IsReservedFieldName(word.toLower())) << word.toStdString();
    for (const QString& key : KeyFieldNames())
        EXPECT_TRUE(IsReservedFieldName(key.toLower())) << key.toStdString();
}

TEST(KolvexConstants, MacroFunctionsAreFoundByTheNameBeforeTheBracket)
{
    // Only the part before the opening bracket is looked up, in any case: "depthdec(1)" gives
    // "depthdec" and so 2. A name without a bracket is used whole. "Copyx" must not match Copy by
    // its beginning. Failure is -1, because 0 is the valid number of Copy.
    EXPECT_EQ(MacroFunctionID(U(u"depthdec(1)")), 2);
    EXPECT_EQ(MacroFunctionID(U(u"COPY(1,3)")), 0);
    EXPECT_EQ(MacroFunctionID(U(u"RegEx")), 1);
    EXPECT_EQ(MacroFunctionID(U(u"Round(2)")), -1);
    EXPECT_EQ(MacroFunctionID(U(u"Copyx(1)")), -1);
    EXPECT_EQ(MacroFunctionID(QString()), -1);
}

TEST(KolvexConstants, RunTimeValuesStartAsDefinedAndReset)
{
    // The values last as long as the process, so an earlier change could still be in effect. The
    // reset makes the checks of the defaults independent of the order in which tests run.
    ResetKolvexConstantValues();
    TKolvexConstantValues& values = KolvexConstantValues();
    EXPECT_EQ(values.RussianGrammarEndings,
              (std::array<QString, 5>{U(u"\u044B\u0439"), U(u"\u044B\u0439"), U(u"\u0430\u044F"), U(u"\u043E\u0435"),
                                      U(u"\u044B\u0435")}));
    EXPECT_EQ(values.RussianReplacedEnding, U(u"\u0438\u0439"));
    // The fourth ending is the Cyrillic o, the others Latin letters.
    const auto& second = values.SecondLanguageGrammarEndings;
    // Compares bytes because the Latin and the Cyrillic o look alike on screen. In UTF-8 the Latin
    // letter is one byte and the Cyrillic one is the pair D0 BE.
    EXPECT_EQ(second[0].toUtf8(), QByteArray("o"));
    EXPECT_EQ(second[1].toUtf8(), QByteArray("o"));
    EXPECT_EQ(second[2].toUtf8(), QByteArray("a"));
    EXPECT_EQ(second[3].toUtf8(), QByteArray("\xD0\xBE"));
    EXPECT_EQ(second[4].toUtf8(), QByteArray("o"));
    EXPECT_EQ(values.RightInfo.RightIParam, 0);
    EXPECT_TRUE(values.RightInfo.RightDParam.isEmpty());

    // Changes an array element and the nested struct, so the reset has to restore both kinds of
    // member. Reading through a fresh call then shows that the reference and the function lead to
    // the same object.
    values.RussianGrammarEndings[2] = U(u"x");
    values.RightInfo = {7, U(u"right")};
    EXPECT_EQ(KolvexConstantValues().RightInfo.RightIParam, 7) << "one process-wide instance";
    // Besides being checked below, this leaves the defaults in place for whatever runs next in the
    // process.
    ResetKolvexConstantValues();
    EXPECT_EQ(KolvexConstantValues().RussianGrammarEndings[2], U(u"\u0430\u044F"));
    EXPECT_EQ(KolvexConstantValues().RightInfo.RightIParam, 0);
    EXPECT_TRUE(KolvexConstantValues().RightInfo.RightDParam.isEmpty());
}

} // namespace
} // namespace KolvexConstants_test
