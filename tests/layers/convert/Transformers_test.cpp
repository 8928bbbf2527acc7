// The lookups of the dictionary code transformers and of the layer-text transformers, and the
// phrase replacement.
#include "core/messages/KolvexMessages.h"
#include "dictionaries/CodeTransformerServices.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "tests/layers/convert/Convert_fixture.h"

#include <gtest/gtest.h>

namespace Transformers_test {
namespace {

// Builds small rule sets from compact strings and pins down which entry wins, when letter case
// counts and what the output arguments hold afterwards. AddRule fills a dictionary code
// transformer and AddTable a layer-text one. Both append in the order given, and the expectations
// rest on that order, because the first match decides. Each test creates its own root object, adds
// rules or tables, queries them and compares results, so no state passes from one test to another.
// Output arguments are often preset to "stale" or "kept" to tell a call that overwrites them from
// one that leaves them alone.
class TransformersTest : public ConvertTest {
protected:
    // A rule with its code pairs ("in>out", an alternative field as "in>out@FIELD!" with the
    // UseTags flag set by a trailing "!").
    static TKClass_DictCodeTransformDictionary* AddRule(TKClass_DictCodeTransformer& transformer, const QString& input,
                                                        const QString& output, const QString& table,
                                                        const QStringList& pairs)
    {
        TKClass_DictCodeTransformDictionary* rule = transformer.GetDictCodeTransformDictionaries()->AddRule();
        rule->SetFieldNameInput(input);
        rule->SetFieldNameOutput(output);
        rule->SetTableName(table);
        // "S>Sand@ZUSATZ!" splits at the "@" into "S>Sand" and "ZUSATZ!". The trailing "!" sets
        // the flag and is cut off, which leaves input "S", output "Sand" and alternative field
        // "ZUSATZ". A pair without "@" gets an empty alternative field and a false flag.
        for (const QString& pair : pairs) {
            TKClass_DictCodeTransformItem* item = rule->GetDictCodeTransformItems()->AddItem();
            const QString codes = pair.section(u'@', 0, 0);
            QString alternative = pair.section(u'@', 1);
            item->SetUseTags(alternative.endsWith(u'!'));
            // The flag is read back from the item, so it must be set before this point; otherwise
            // the "!" would stay in the field name.
            if (item->UseTags())
                alternative.chop(1);
            item->SetInputCode(codes.section(u'>', 0, 0));
            // Takes everything after the first ">", so an output may itself contain that
            // character.
            item->SetOutputCode(codes.section(u'>', 1));
            item->SetAlternativeField(alternative);
        }
        return rule;
    }
    static TKClass_SvzCodeTransformDictionary* AddTable(TKClass_SvzCodeTransformer& transformer,
                                                        const QString& typeIn, const QString& typeOut,
                                                        const QString& dictionary, const QStringList& pairs)
    {
        TKClass_SvzCodeTransformDictionary* table = transformer.GetTransformDictionaries()->AddDictionary();
        table->SetTypeIn(typeIn);
        table->SetTypeOut(typeOut);
        table->SetDictionaryName(dictionary);
        // Splitting at the first ">" only lets "x>->" give the input "x" and the output "->",
        // which the phrase tests need. ">LEER" gives an empty input.
        for (const QString& pair : pairs)
            table->AddCodePair(pair.section(u'>', 0, 0), pair.section(u'>', 1));
        // Has to follow the last pair: adding a pair does not update the alternatives of the items
        // already there.
        table->BuildAlternatives();
        return table;
    }
};

TEST_F(TransformersTest, DictionaryRuleConvertsWholeCodesAndParts)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    // The order of the pairs matters: "BT>TB" stands before "BT>XX", and "un>UN" before "U>UN".
    // The leading ">LEER" has an empty input, which matches as a whole code but must not match as
    // a part.
    TKClass_DictCodeTransformDictionary* rule =
        AddRule(*transformer, "BOHRVERF", "BVER", "S3STAMM", {">LEER", "BT>TB", "un>UN", "U>UN", "BT>XX", "S>SA"});
    const struct {
        QString Code;
        QString Whole;
        QString Parts;
    } cases[] = {
        {"BT", "TB", "TB"},           // the earlier of two pairs
        {"un", "UN", "UN"},           // letter case decides
        {"UN", "", "UNN"},            // "U" occurs in it: every occurrence replaced
        {"bt", "", ""},
        {"BTBT", "", "TBTB"},
        {"xSx", "", "xSAx"},          // the first pair whose code occurs wins ("BT" does not)
        {"", "LEER", ""},             // the empty code occurs in no text
    };
    // A whole code without a match converts to an empty text, not to itself. The partial
    // conversion makes one pass with one pair: "UN" becomes "UNN" although "U" still occurs in the
    // result, and "BTBT" becomes "TBTB" although that again contains "BT".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code.toStdString());
        EXPECT_EQ(rule->ConvertCode(c.Code), c.Whole);
        EXPECT_EQ(rule->ConvertCodeParts(c.Code), c.Parts);
    }
    TStringList sources;
    TStringList destinations;
    sources.Add(QStringLiteral("stale"));
    // Fills two lists that correspond by index and drops what they held before. The repeated "BT"
    // stays in, with "TB" and "XX" at its two positions.
    rule->GetLists(sources, destinations);
    EXPECT_EQ(TextsOf(sources), QStringList({"", "BT", "un", "U", "BT", "S"}));
    EXPECT_EQ(TextsOf(destinations), QStringList({"LEER", "TB", "UN", "UN", "XX", "SA"}));
}

TEST_F(TransformersTest, TranformCodeTakesTheFirstMatchOfTheInputFieldsRules)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    AddRule(*transformer, "PETRO", "S3PETRO", "T1", {"G>Kies", "S>Sand@ZUSATZ!", "fS>feinsand@ZUSATZ", "G>Gx"});
    // Differs from its neighbours only in the letter case of the input field. Looking up "U" for
    // "PETRO" has to skip it and reach "Schluff" in the rule after it.
    AddRule(*transformer, "petro", "S3PETRO", "T1", {"U>lower-case rule"});
    AddRule(*transformer, "PETRO", "S3PETRO", "T2", {"G>later rule", "U>Schluff"});
    const struct {
        const char* Name;
        QString Dictionary;
        QString Code;
        QString Output;
        QString Alternative;
        bool UseTags;
    } cases[] = {
        {"earlier rule, earlier item", "PETRO", "G", "Kies", "", false},
        {"alternative field with UseTags", "PETRO", "S", "Sand", "ZUSATZ", true},
        {"alternative field without UseTags", "PETRO", "fS", "feinsand", "ZUSATZ", false},
        {"found in a later rule", "PETRO", "U", "Schluff", "", false},
        {"the dictionary compares with case", "Petro", "G", "G", "", false},
        {"the code compares with case", "PETRO", "g", "g", "", false},
        {"other rule of its own case", "petro", "U", "lower-case rule", "", false},
        {"unknown code passes unchanged", "PETRO", "Z", "Z", "", false},
    };
    // The presets are the opposite of what most cases expect, so a match without an alternative
    // field, and even an unknown code, must actively reset the alternative to empty and the flag
    // to false. An unknown code comes back unchanged here, whereas ConvertCode of a single rule
    // answers with an empty text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString output = QStringLiteral("stale");
        QString alternative = QStringLiteral("stale");
        bool useTags = true;
        transformer->TranformCode(c.Dictionary, c.Code, output, alternative, useTags);
        EXPECT_EQ(output, c.Output);
        EXPECT_EQ(alternative, c.Alternative);
        EXPECT_EQ(useTags, c.UseTags);
        // The short overload must give the same output as the one with the extra output arguments.
        EXPECT_EQ(transformer->TranformCode(c.Dictionary, c.Code), c.Output);
    }
    // An empty code gives an empty output and leaves the alternative and the flag alone.
    QString output = QStringLiteral("stale");
    QString alternative = QStringLiteral("kept");
    bool useTags = true;
    transformer->TranformCode(QStringLiteral("PETRO"), QString(), output, alternative, useTags);
    // Qt treats a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(output, QString());
    EXPECT_EQ(alternative, QStringLiteral("kept"));
    EXPECT_TRUE(useTags);
}

TEST_F(TransformersTest, RulesAreFoundByTableAndFieldsIgnoringCase)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    // The first and third rules share both field names and differ only in the table, so the table
    // name has to take part in the lookup.
    TKClass_DictCodeTransformDictionary* first = AddRule(*transformer, "SEP.KOORDFIN", "KFIND", "S3STAMM", {});
    TKClass_DictCodeTransformDictionary* second = AddRule(*transformer, "sep.KOORDSYS", "KSYS", "S3Stamm", {});
    TKClass_DictCodeTransformDictionary* third = AddRule(*transformer, "SEP.KOORDFIN", "KFIND", "OTHER", {});
    TKClass_DictCodeTransformDictionary* fourth = AddRule(*transformer, "TK25", "TK25", "S3STAMM", {});
    AddRule(*transformer, "LOC.X.Y", "X", "OTHER", {});
    EXPECT_EQ(transformer->GetDictionary("sep.koordfin", "kfind", "s3stamm"), first);
    EXPECT_EQ(transformer->GetDictionary("SEP.KOORDFIN", "KFIND", "other"), third);
    EXPECT_EQ(transformer->GetDictionary("SEP.KOORDSYS", "KSYS", "S3STAMM"), second);
    // An empty table name is no wildcard: a rule with these two fields exists, but under S3STAMM.
    EXPECT_EQ(transformer->GetDictionary("TK25", "TK25", ""), nullptr);
    Q_UNUSED(fourth);

    const TKClass_DictCodeTransformDictionaries* rules = transformer->GetDictCodeTransformDictionaries();
    EXPECT_TRUE(rules->HasDestination(QStringLiteral("S3Stamm")));
    EXPECT_FALSE(rules->HasDestination(QStringLiteral("s3stamm")));   // exact comparison
    TStringList fields;
    // Unlike HasDestination, this compares the table name without case, so the rule stored under
    // "S3Stamm" contributes its field too. The fields keep their own spelling and the order of the
    // rules.
    rules->DestinationSrcFieldList(QStringLiteral("s3stamm"), fields);
    EXPECT_EQ(TextsOf(fields), QStringList({"SEP.KOORDFIN", "sep.KOORDSYS", "TK25"}));
    // The list still holds three fields from the previous call; a table without rules must empty
    // it.
    rules->DestinationSrcFieldList(QStringLiteral("NONE"), fields);
    EXPECT_TRUE(fields.IsEmpty());

    // One entry per source table and destination, compared by the list: "SEP" and "sep" with the
    // same table name (ignoring case) once; the text before the first ".".
    TStringList tables;
    tables.Add(QStringLiteral("stale"));
    // "TK25" has no "." and therefore names no source table, so it adds no entry. "LOC.X.Y" is cut
    // at its first "." and gives "LOC".
    rules->GetSourceTabList(tables);
    EXPECT_EQ(TextsOf(tables), QStringList({"SEP|S3STAMM", "SEP|OTHER", "LOC|OTHER"}));
    // Only the list's own setting changes, yet the result gains an entry: "sep|S3Stamm" no longer
    // counts as a duplicate of "SEP|S3STAMM".
    tables.SetCaseSensitive(true);
    rules->GetSourceTabList(tables);
    EXPECT_EQ(TextsOf(tables), QStringList({"SEP|S3STAMM", "sep|S3Stamm", "SEP|OTHER", "LOC|OTHER"}));
}

TEST_F(TransformersTest, FurtherTableConversionsAreFoundByDestinationAndEditedInTheTabbedFrame)
{
    TKOwned<TKClass_DictCodeTransformers> transformers = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformers>();
    TKClass_DictCodeTransformer* unnamed = transformers->AddTransformer();
    TKClass_DictCodeTransformer* layers = transformers->AddTransformer();
    layers->SetDstTabName(QStringLiteral("S3SCHICHT"));
    TKClass_DictCodeTransformer* again = transformers->AddTransformer();
    again->SetDstTabName(QStringLiteral("s3schicht"));
    // Two transformers match when case is ignored; the one added first is returned.
    EXPECT_EQ(transformers->GetDictTransformer(QStringLiteral("s3Schicht")), layers);
    // An empty name is looked up like any other and finds the transformer whose destination table
    // was never set.
    EXPECT_EQ(transformers->GetDictTransformer(QString()), unnamed);
    EXPECT_EQ(transformers->GetDictTransformer(QStringLiteral("S3STAMM")), nullptr);

    EXPECT_EQ(layers->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_DictCodeTransformerTabs>());
    TKOwned<TKClass_DictCodeTransformer> alone = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    // A transformer created as a root, outside a list of transformers, reports its own class as
    // the frame class.
    EXPECT_EQ(alone->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_DictCodeTransformer>());
    EXPECT_EQ(alone->UserClassName(), GetResMessage(3997));
    alone->SetName(QStringLiteral("Stammdaten"));
    EXPECT_EQ(alone->UserClassName(), QStringLiteral("Stammdaten"));
}

TEST_F(TransformersTest, LayerTextTablesAreFoundByTypesAndDictionaryIgnoringCase)
{
    TKOwned<TKClass_SvzCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    TKClass_SvzCodeTransformDictionary* code = AddTable(*transformer, "CODE", "CODE", "S3PETRO", {});
    TKClass_SvzCodeTransformDictionary* klar = AddTable(*transformer, "KLAR", "CODE", "S3PETRO", {});
    // Equal to the first table except for letter case, so it can never be found while that one
    // stands before it.
    TKClass_SvzCodeTransformDictionary* later = AddTable(*transformer, "code", "code", "s3petro", {});
    TKClass_SvzCodeTransformDictionary* empty = AddTable(*transformer, "", "", "", {});
    EXPECT_EQ(transformer->GetDictionary("Code", "CODE", "S3Petro"), code);
    EXPECT_EQ(transformer->GetDictionary("klar", "code", "S3PETRO"), klar);
    // Empty search texts match only a table whose three keys are empty as well; they do not pick
    // the first table in the list.
    EXPECT_EQ(transformer->GetDictionary("", "", ""), empty);
    EXPECT_EQ(transformer->GetDictionary("CODE", "CODE", "S3GENES"), nullptr);
    Q_UNUSED(later);
    EXPECT_EQ(code->UserClassName(), QStringLiteral("S3PETRO : CODE"));
    EXPECT_EQ(empty->UserClassName(), GetResMessage(5832));
}

TEST_F(TransformersTest, AlternativesListTheOtherOutputsOfTheSameInput)
{
    TKOwned<TKClass_SvzCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    TKClass_SvzCodeTransformDictionary* table =
        AddTable(*transformer, "CODE", "CODE", "S3PETRO", {"in>X", "in>Y", "In>Z", "solo>S"});
    const TKClass_SvzCodeTransformItems* items = table->GetSvzCodeTransformItems();
    EXPECT_EQ(items->Item(0)->Alternatives(), QStringLiteral("Y"));
    EXPECT_EQ(items->Item(1)->Alternatives(), QStringLiteral("X"));
    EXPECT_EQ(items->Item(2)->Alternatives(), QString());   // letter case decides
    QString alternative = QStringLiteral("stale");
    // The first pair with this input supplies the result, and its stored alternatives go to the
    // second argument. A match without alternatives, as with "solo" below, clears that argument.
    EXPECT_EQ(table->ConvertCode(QStringLiteral("in"), alternative), QStringLiteral("X"));
    EXPECT_EQ(alternative, QStringLiteral("Y"));
    EXPECT_EQ(table->ConvertCode(QStringLiteral("solo"), alternative), QStringLiteral("S"));
    EXPECT_EQ(alternative, QString());
    alternative = QStringLiteral("kept");
    // Without a match the result is empty and the alternative stays untouched, in contrast to
    // TranformCode, which clears it for an unknown code.
    EXPECT_EQ(table->ConvertCode(QStringLiteral("IN"), alternative), QString());
    EXPECT_EQ(alternative, QStringLiteral("kept"));

    // A third pair in > X: nothing new for the first, "X,X" for the second, once rebuilt.
    table->AddCodePair(QStringLiteral("in"), QStringLiteral("X"));
    EXPECT_EQ(items->Item(1)->Alternatives(), QStringLiteral("X")) << "adding does not recompute";
    table->BuildAlternatives();
    EXPECT_EQ(items->Item(0)->Alternatives(), QStringLiteral("Y"));
    EXPECT_EQ(items->Item(1)->Alternatives(), QStringLiteral("X,X"));
    // The new pair has the output "X" itself, so the equal output of the first pair is left out
    // and only "Y" remains.
    EXPECT_EQ(items->Item(4)->Alternatives(), QStringLiteral("Y"));
}

TEST_F(TransformersTest, LayerTextLookupsCompareWithCaseInListOrder)
{
    TKOwned<TKClass_SvzCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    TKClass_SvzCodeTransformDictionary* table = AddTable(
        *transformer, "CODE", "CODE", "S3PETRO", {">LEER", "Mu>I:Mu", "ms>S:ms", "G>I:G", "mu>i:x", "G>second"});
    EXPECT_EQ(table->FindTransformItem(QStringLiteral("G")), table->GetSvzCodeTransformItems()->Item(3));
    EXPECT_EQ(table->FindTransformItem(QStringLiteral("g")), nullptr);
    const struct {
        QString Code;
        QString Parts;
    } parts[] = {{"Mu,ms", "I:Mu,ms"}, {"GG", "I:GI:G"}, {"x", ""}, {"", ""}};
    // Only the first pair whose input occurs is applied: in "Mu,ms" the pair for "Mu" comes first,
    // so "ms" stays as it is. The pair with the empty input is passed over, otherwise "x" would
    // not end up empty.
    for (const auto& c : parts) {
        SCOPED_TRACE(c.Code.toStdString());
        EXPECT_EQ(table->ConvertCodeParts(c.Code), c.Parts);
    }
    TStringList list;
    list.Add(QStringLiteral("stale"));
    // Collects the input codes, not the outputs: "I:Mu" and "I:G" lead to "Mu" and "G". Case
    // counts, so "i:x" belongs to "i:" alone.
    table->GetListForDestinationClass(QStringLiteral("I:"), list);
    EXPECT_EQ(TextsOf(list), QStringList({"Mu", "G"}));
    table->GetListForDestinationClass(QStringLiteral("i:"), list);
    EXPECT_EQ(TextsOf(list), QStringList({"mu"}));
    // An empty class selects nothing, although every output could be said to begin with an empty
    // text.
    table->GetListForDestinationClass(QString(), list);
    EXPECT_TRUE(list.IsEmpty());
    TStringList sources;
    TStringList destinations;
    table->GetLists(sources, destinations);
    EXPECT_EQ(TextsOf(sources), QStringList({"", "Mu", "ms", "G", "mu", "G"}));
    EXPECT_EQ(TextsOf(destinations), QStringList({"LEER", "I:Mu", "S:ms", "I:G", "i:x", "second"}));
}

TEST_F(TransformersTest, ReplacePhraseAppliesEachPairToTheResultOfTheOnesBefore)
{
    // The output "->" stands for deletion. Taking "x" out of "a(x),x,b;x,c(x,d)" leaves
    // "a(),,b;,c(,d)", which is tidied to "a,b,c,d)": empty brackets vanish, neighbouring
    // separators shrink to one comma, and a bracket opening before a comma is dropped while its
    // closing partner stays. A quoted phrase is tried as written first and then as '(...)', always
    // with single quotes in that second form. In "'rot';,G'(rot)'" both forms are deleted, and the
    // comma left at the start remains.
    const struct {
        const char* Name;
        QStringList Pairs;
        QString Text;
        QString Result;
        QStringList Log;
    } cases[] = {
        {"every occurrence, with case", {"Sand>S"}, "Sand, sand, Sand", "S, sand, S", {"Sand|S"}},
        {"pairs in order on the result", {"fein>f", "fSand>fS"}, "feinSand", "fS", {"fein|f", "fSand|fS"}},
        {"nothing applied, nothing logged", {"Kies>G"}, "Sand", "Sand", {}},
        {"deletion cleans up", {"x>->"}, "a(x),x,b;x,c(x,d)", "a,b,c,d)", {"x|->"}},
        {"deletion of a doubled separator", {"x>->"}, "a,x,b", "a,b", {"x|->"}},
        {"quoted phrase also in the bracketed form", {"'sehr fein'>fS"}, "S('sehr fein'),'(sehr fein)'",
         "S(fS),fS", {"'sehr fein'|fS", "'(sehr fein)'|fS"}},
        {"only the bracketed form", {"'grob'>gS"}, "S,'(grob)'", "S,gS", {"'(grob)'|gS"}},
        {"double quotes are enclosing quotes too", {"\"grob\">gS"}, "'(grob)'", "gS", {"'(grob)'|gS"}},
        {"deletion in the bracketed form cleans up as well", {"'rot'>->"}, "G,'(rot)',S", "G,S", {"'(rot)'|->"}},
        {"deletion in both forms", {"'rot'>->"}, "'rot';,G'(rot)'", ",G", {"'rot'|->", "'(rot)'|->"}},
        {"an empty phrase occurs nowhere", {">X"}, "'()' and text", "'()' and text", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new transformer for each case keeps the pairs of earlier cases from taking part.
        TKOwned<TKClass_SvzCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
        TKClass_SvzCodeTransformDictionary* table = AddTable(*transformer, "PHRASE", "CODE", "S3PETRO", c.Pairs);
        TStringList log;
        EXPECT_EQ(table->ReplacePhrase(c.Text, log), c.Result);
        // The log has one entry for each phrase form that was applied, not for each occurrence:
        // "Sand" is replaced twice in the first case but logged once.
        EXPECT_EQ(TextsOf(log), c.Log);
    }
}

} // namespace
} // namespace Transformers_test
