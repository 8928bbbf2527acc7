/*
 * Runs layer query conditions against code texts and compares the answer with a table of expected
 * results. A row gives the search codes, a setup that refines a fresh condition, a layer value and
 * the result; Check applies the setup, prepares the condition and evaluates it. Two tests call
 * ClauselTrue directly, where the caller owns the parsed tree and a flag decides when it is
 * rebuilt. The last two use ExecuteSingleClausel, which tries a list of code texts on one field of
 * a record. Dictionaries that are not loaded are observed through the notices that the fixture's
 * Interaction collects.
 */
#include "queries/layer/TK_SVQ_Clausel.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TK_SVQ_Clausel_test {
namespace {

using TSetup = std::function<void(TKClass_SVQ_Clausel&)>;

// One evaluation: the search codes, a refinement of the condition, the layer value, the result.
struct TRow {
    // Added to the failure output, since the rows of a table share one EXPECT line and could not
    // be told apart otherwise.
    const char* Name;
    const char* SingleDef;
    // Called before Prepare. It must hold a callable, because calling an empty std::function
    // throws; rows without a refinement pass none().
    TSetup Setup;
    const char* Value;
    bool Expected;
};

TSetup none()
{
    return [](TKClass_SVQ_Clausel&) {};
}

// Both lists are set even when the second argument is left out. The lambda copies the pointers and
// not the characters, so the arguments must outlive the returned setup, as string literals do.
TSetup grades(const char* SingleQuant, const char* SingleFZ = "")
{
    return [=](TKClass_SVQ_Clausel& c) {
        c.ClauselDef()->SetSingleQuant(QString::fromUtf8(SingleQuant));
        c.ClauselDef()->SetSingleFZ(QString::fromUtf8(SingleFZ));
    };
}

TSetup treePos(TSVQ_CodePosTree Position)
{
    return [=](TKClass_SVQ_Clausel& c) { c.ClauselTreePos()->SetClauselTree(Position); };
}

// The empty defaults add no demand: group(qcpm_must, true, false) asks for a transition with
// whatever other codes. Mode decides whether OnlyOrExcluded lists the only codes admitted beside
// the found one or the codes that must be absent.
TSetup group(TSVQ_CodePosMain Rule, bool Transitions, bool Enumerations, const char* Must = "",
             TSVQ_CodePosOnlyExcl Mode = qcp_only, const char* OnlyOrExcluded = "")
{
    return [=](TKClass_SVQ_Clausel& c) {
        TKClass_SVQ_ClauselTransition* part = c.ClauselTransition();
        part->SetClauselMain(Rule);
        part->SetAllowTransition(Transitions);
        part->SetAllowSequence(Enumerations);
        part->ClauselMainMust()->SetSingleDef(QString::fromUtf8(Must));
        part->SetClauselMainOE(Mode);
        part->ClauselMainOEDef()->SetSingleDef(QString::fromUtf8(OnlyOrExcluded));
    };
}

TSetup attributes(TSVQ_CodePosAttr Rule, const char* Must = "", TSVQ_CodePosOnlyExcl Mode = qcp_only,
                  const char* OnlyOrExcluded = "")
{
    return [=](TKClass_SVQ_Clausel& c) {
        TKClass_SVQ_ClauselAttributes* part = c.ClauselAttributes();
        part->SetClauselAttr(Rule);
        part->ClauselAttrMust()->SetSingleDef(QString::fromUtf8(Must));
        part->SetClauselAttrOE(Mode);
        part->ClauselAttrOEDef()->SetSingleDef(QString::fromUtf8(OnlyOrExcluded));
    };
}

class ClauselTest : public QueriesLayerFixture {
protected:
    void Check(const std::vector<TRow>& Rows)
    {
        for (const TRow& row : Rows) {
            // A condition of its own for the row keeps the rules set by one row from reaching the
            // next.
            TKOwned<TKClass_SVQ_Clausel> condition = NewClausel(QString::fromUtf8(row.SingleDef));
            row.Setup(*condition);
            // Has to follow Setup: the setups store code texts with SetSingleDef, and Prepare
            // turns those texts into the entries of ListDef.
            condition->Prepare();
            EXPECT_EQ(Evaluate(*condition, QString::fromUtf8(row.Value)), row.Expected) << row.Name;
        }
    }
};

// Search codes are alternatives: "G, S" finds S through its second entry. In patterns % stands for
// any run of characters and _ for exactly one, and case counts, so "s%" misses S although the
// keyword INTREE may be in lower case. INTREE(S) follows the dictionary's hierarchy and not the
// spelling: it finds the grandchild fSe but not St, whereas "S%" finds St and misses fS.
TEST_F(ClauselTest, PatternsAndTreeTerms)
{
    // An empty value answers true only for empty search codes, and two blanks do not count as
    // empty. Even "%" finds nothing in "Xy" or "((", because the search runs over recognised codes
    // and not over the raw text.
    Check({
        {"EmptyValueIsTrueForEmptyCodes", "", none(), "", true},
        {"EmptyValueIsFalseForCodes", "S", none(), "", false},
        {"ValueIsFalseForEmptyCodes", "", none(), "S", false},
        {"BlanksOnlyValueIsNoEmptyValue", "", none(), "  ", false},
        {"CodeFindsItself", "S", none(), "S", true},
        {"CodeFindsNoOtherCode", "S", none(), "G", false},
        {"CodeFoundInEnumeration", "G", none(), "S,G", true},
        {"SecondEntryFinds", "G, S", none(), "S", true},
        {"InTreeFindsTheCode", "INTREE(S)", none(), "S", true},
        {"InTreeFindsChild", "INTREE(S)", none(), "mS", true},
        {"InTreeFindsGrandchild", "INTREE(S)", none(), "fSe", true},
        {"InTreeFindsNoCodeOutsideItsSubtree", "INTREE(S)", none(), "St", false},
        {"InTreeKeywordIgnoresCase", "intree( S )", none(), "gS", true},
        {"InTreeWithPlainEntries", "G,INTREE(fS)", none(), "fSe", true},
        {"PrefixPatternFindsCodesBeginningWithIt", "S%", none(), "St", true},
        {"PrefixPatternMissesDescendantsSpelledOtherwise", "S%", none(), "fS", false},
        {"LowerCasePatternFindsNoUpperCaseCode", "s%", none(), "S", false},
        {"LowerCasePatternFindsNoneOfTheSubtree", "s%", none(), "fS,mS,St", false},
        {"SuffixPattern", "%S", none(), "gS", true},
        {"OneCharacterWildcard", "_S", none(), "mS", true},
        {"OneCharacterWildcardNeedsOneCharacter", "_S", none(), "S", false},
        {"PercentAloneFindsEveryCode", "%", none(), "G", true},
        {"CodeUnknownToTheDictionaryIsNoCode", "%", none(), "Xy", false},
        {"UnparsableValueHasNoCodes", "%", none(), "((", false},
    });
}

// A code without a digit counts as grade 3, so plain S passes the list "3" and fails "1,2". In St2
// the digit belongs to the code itself, which is why a search for St misses it. An empty list
// demands nothing: S5 passes without grades and S? without markers. When both lists are filled,
// both must pass, as S2? does with "2" and "?".
TEST_F(ClauselTest, QuantityGradesAndMarkers)
{
    Check({
        {"ListedGradePasses", "S", grades("1,2"), "S2", true},
        {"UnlistedGradeFails", "S", grades("1,2"), "S4", false},
        {"NoDigitCountsAsGradeThree", "S", grades("1,2"), "S", false},
        {"GradeThreeAcceptsNoDigit", "S", grades("3"), "S", true},
        {"GradesListWithBlanks", "S", grades(" 1 , 4 "), "S4", true},
        {"NoGradesAcceptAnyDigit", "S", grades(""), "S5", true},
        {"RequiredMarkerPasses", "S", grades("", "!"), "S!", true},
        {"RequiredMarkerMissing", "S", grades("", "!"), "S", false},
        {"OtherMarkerFails", "S", grades("", "?"), "S!", false},
        {"GradeOfACodeWithoutGradesIsPartOfTheCode", "St", grades("3"), "St2", false},
        {"NoMarkersIgnoreMarkers", "S", grades(""), "S?", true},
        {"GradeAndMarkerTogether", "S", grades("2", "?"), "S2?", true},
    });
}

// In "S(u(t))" S is a main code, u its attribute and t an attribute of an attribute, which neither
// the main nor the attribute position accepts; only qcpt_egal finds it. In "S(u),u" the first u
// fails as an attribute, but the search goes on to the second, a main code, and answers true.
TEST_F(ClauselTest, TreePosition)
{
    Check({
        {"AnywhereFindsAttribute", "u", treePos(qcpt_egal), "S(u)", true},
        {"MainFindsMainCode", "S", treePos(qcpt_main), "S(u)", true},
        {"MainMissesAttribute", "u", treePos(qcpt_main), "S(u)", false},
        {"AttributeFindsAttribute", "u", treePos(qcpt_attr), "S(u)", true},
        {"AttributeMissesMainCode", "S", treePos(qcpt_attr), "S(u)", false},
        {"AttributeOfAttributeIsNoAttribute", "t", treePos(qcpt_attr), "S(u(t))", false},
        {"AttributeOfAttributeIsNoMainCode", "t", treePos(qcpt_main), "S(u(t))", false},
        {"AttributeOfAttributeFoundAnywhere", "t", treePos(qcpt_egal), "S(u(t))", true},
        {"LaterNodePassesWhereFirstFails", "u", treePos(qcpt_main), "S(u),u", true},
    });
}

// A group is a transition written with "-" or an enumeration written with ",". qcpm_must wants one
// of the kinds switched on and cannot be met with both off. qcpm_can also accepts a lone code and
// then ignores the code lists, so S passes although G is required; with both kinds off it behaves
// like qcpm_allein.
TEST_F(ClauselTest, GroupRules)
{
    // The found code does not count among its group's codes: requiring S for the S in "S-G" fails.
    // Attributes are left out too, so "S,G(u)" passes with only G admitted. For G in "S-mS,G" a
    // required mS counts although it also stands in a transition with S.
    Check({
        {"AloneFindsSingleCode", "S", group(qcpm_allein, false, false), "S", true},
        {"AloneMissesTransition", "S", group(qcpm_allein, false, false), "S-G", false},
        {"AloneMissesEnumeration", "S", group(qcpm_allein, false, false), "S,G", false},
        {"AloneInAttributeGroup", "u", group(qcpm_allein, false, false), "S(u)", true},
        {"MustTransitionFindsTransition", "S", group(qcpm_must, true, false), "S-G", true},
        {"MustTransitionRejectsEnumeration", "S", group(qcpm_must, true, false), "S,G", false},
        {"MustTransitionRejectsSingleCode", "S", group(qcpm_must, true, false), "S", false},
        {"MustEnumerationFindsEnumeration", "S", group(qcpm_must, false, true), "S,G", true},
        {"MustEnumerationRejectsTransition", "S", group(qcpm_must, false, true), "S-G", false},
        {"MustBothFindsEither", "S", group(qcpm_must, true, true), "S-G", true},
        {"MustWithoutKindFails", "S", group(qcpm_must, false, false), "S-G", false},
        {"MayWithoutKindIsAlone", "S", group(qcpm_can, false, false), "S", true},
        {"MayWithoutKindRejectsGroup", "S", group(qcpm_can, false, false), "S-G", false},
        {"MayAloneLooksAtNoCodes", "S", group(qcpm_can, true, true, "G"), "S", true},
        {"MayTransitionRejectsEnumeration", "S", group(qcpm_can, true, false), "S,G", false},
        {"MayTransitionFindsTransition", "S", group(qcpm_can, true, false), "S-G", true},
        {"MustCodePresent", "S", group(qcpm_must, true, true, "G"), "S-G", true},
        {"MustCodeMissing", "S", group(qcpm_must, true, true, "G"), "S-mS", false},
        {"MustCodesAllPresent", "S", group(qcpm_must, true, true, "G,mS"), "S,G,mS", true},
        {"MustCodesOneMissing", "S", group(qcpm_must, true, true, "G,u"), "S,G,mS", false},
        {"MustCodeIsNotTheFoundCode", "S", group(qcpm_must, true, true, "S"), "S-G", false},
        {"MustCodeByTreeTerm", "G", group(qcpm_must, true, true, "INTREE(S)"), "G-fS", true},
        {"OnlyCodePresent", "S", group(qcpm_must, true, true, "", qcp_only, "G"), "S-G", true},
        {"OnlyCodeOtherCodeFails", "S", group(qcpm_must, true, true, "", qcp_only, "G"), "S,G,mS", false},
        {"ExcludedCodePresentFails", "S", group(qcpm_must, true, true, "", qcp_excl, "G"), "S-G", false},
        {"ExcludedCodeAbsentPasses", "S", group(qcpm_must, true, true, "", qcp_excl, "G"), "S-mS", true},
        {"GroupCodesSkipAttributes", "S", group(qcpm_must, false, true, "", qcp_only, "G"), "S,G(u)", true},
        {"OuterEnumerationCodesCountForMember", "G", group(qcpm_must, false, true, "mS"), "S-mS,G", true},
    });
}

// qcpa_can checks the code lists only if there are attributes: with u required, S passes and S(t)
// fails. Only the direct level is looked at, so S(u(t)) passes with only u admitted. Attributes
// behind a bracket belong to the codes inside it: in "(S-G)(u)" G has u, while in "S,G(u)" S has
// none.
TEST_F(ClauselTest, AttributeRules)
{
    Check({
        {"WithoutAttributesFindsPlainCode", "S", attributes(qcpa_ohne), "S", true},
        {"WithoutAttributesMissesAttributedCode", "S", attributes(qcpa_ohne), "S(u)", false},
        {"MustHaveAttributesFindsAttributedCode", "S", attributes(qcpa_must), "S(u)", true},
        {"MustHaveAttributesMissesPlainCode", "S", attributes(qcpa_must), "S", false},
        {"MayHaveAttributesFindsPlainCode", "S", attributes(qcpa_can, "u"), "S", true},
        {"MayHaveAttributesChecksTheirCodes", "S", attributes(qcpa_can, "u"), "S(t)", false},
        {"MustAttributesAllPresent", "S", attributes(qcpa_must, "u,t"), "S(u,t)", true},
        {"MustAttributesOneMissing", "S", attributes(qcpa_must, "u,t"), "S(u)", false},
        {"OnlyAttributesPass", "S", attributes(qcpa_must, "", qcp_only, "u"), "S(u)", true},
        {"OnlyAttributesOtherFails", "S", attributes(qcpa_must, "", qcp_only, "u"), "S(u,t)", false},
        {"ExcludedAttributeFails", "S", attributes(qcpa_must, "", qcp_excl, "t"), "S(u,t)", false},
        {"ExcludedAttributeAbsentPasses", "S", attributes(qcpa_must, "", qcp_excl, "t"), "S(u,h)", true},
        {"AttributesOfAttributesAreSkipped", "S", attributes(qcpa_must, "", qcp_only, "u"), "S(u(t))", true},
        {"TransitionAttributesBelongToEachCode", "G", attributes(qcpa_must, "u"), "(S-G)(u)", true},
        {"EnumerationAttributesBelongToEachCode", "S", attributes(qcpa_must, "u"), "(S,G)(u)", true},
        {"OtherCodesAttributesAreNotOwn", "S", attributes(qcpa_ohne), "S,G(u)", true},
    });
}

// The rules must hold for one and the same code. "mS2-G(u)" fails because u belongs to G and not
// to mS2. In "S4,(fS-G)(u)" S4 fails by its grade, but fS passes: no digit counts as grade 3, it
// stands in a transition with G, and u is its attribute.
TEST_F(ClauselTest, AllRulesTogether)
{
    // Sand of grade 2 or 3 in a transition to gravel, as main code, with silt only.
    const TSetup all = [](TKClass_SVQ_Clausel& c) {
        grades("2,3")(c);
        treePos(qcpt_main)(c);
        group(qcpm_must, true, false, "G")(c);
        attributes(qcpa_must, "", qcp_only, "u")(c);
    };
    Check({
        {"EveryRulePasses", "INTREE(S)", all, "(mS2-G)(u)", true},
        {"GradeFails", "INTREE(S)", all, "(mS4-G)(u)", false},
        {"GroupFails", "INTREE(S)", all, "(mS2,G)(u)", false},
        {"AttributeFails", "INTREE(S)", all, "(mS2-G)(t)", false},
        {"OwnAttributeOfTheOtherCodeIsNone", "INTREE(S)", all, "mS2-G(u)", false},
        {"SecondCodePasses", "INTREE(S)", all, "S4,(fS-G)(u)", true},
    });
}

// The tree belongs to the caller and carries the parsed codes from one call to the next. The bool
// argument decides whether the text is parsed; when it is false, the answer comes from the codes
// already in the tree, whatever the text says.
TEST_F(ClauselTest, TreeIsParsedOnlyWithTheRebuildFlag)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    TKOwned<TKClass_SVQ_Clausel> sand = NewClausel(QStringLiteral("S"));
    TKOwned<TKClass_SVQ_Clausel> gravel = NewClausel(QStringLiteral("G"));
    TKOwned<TKClass_SVQ_Clausel> inTree = NewClausel(QStringLiteral("INTREE(S)"));
    // Fills the tree for the checks below, so a failure here ends the test.
    ASSERT_TRUE(sand->ClauselTrue(*tree, Sep3Dictionaries::Petro, true, QStringLiteral("S,G ")));
    // The next conditions on the same value take the tree as it is.
    EXPECT_TRUE(gravel->ClauselTrue(*tree, Sep3Dictionaries::Petro, false, QStringLiteral("S,G")));
    EXPECT_TRUE(inTree->ClauselTrue(*tree, Sep3Dictionaries::Petro, false, QStringLiteral("S,G")));
    // Without the flag a new value is not parsed.
    EXPECT_TRUE(gravel->ClauselTrue(*tree, Sep3Dictionaries::Petro, false, QStringLiteral("mS")));
    EXPECT_FALSE(gravel->ClauselTrue(*tree, Sep3Dictionaries::Petro, true, QStringLiteral("mS")));

    // A dictionary that is not loaded disables tree terms only; patterns still find codes.
    EXPECT_FALSE(sand->ClauselTrue(*tree, QStringLiteral("NOTLOADED"), false, QStringLiteral("mS")));
    const TKOwned<TKClass_SVQ_Clausel> pattern = NewClausel(QStringLiteral("%S"));
    // The tree still holds mS. "%S" is compared with the spelling of that code, whereas INTREE(S)
    // needs the dictionary to know that mS lies below S.
    EXPECT_TRUE(pattern->ClauselTrue(*tree, QStringLiteral("NOTLOADED"), false, QStringLiteral("mS")));
    EXPECT_FALSE(inTree->ClauselTrue(*tree, QStringLiteral("NOTLOADED"), false, QStringLiteral("mS")));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

// A run starts with Prepare. Two calls with S3OTHER on different values give one notice, and after
// Prepare the same condition gives a second. The empty value and the empty dictionary name add
// none, as the final count of 2 shows.
TEST_F(ClauselTest, MissingDictionaryClearsTheTreeAndIsReportedOncePerRun)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    TKOwned<TKClass_SVQ_Clausel> sand = NewClausel(QStringLiteral("S"));
    ASSERT_TRUE(sand->ClauselTrue(*tree, Sep3Dictionaries::Petro, true, QStringLiteral("S")));
    // The previous layer's codes are gone: the condition does not hold on a value not parsed.
    EXPECT_FALSE(sand->ClauselTrue(*tree, QStringLiteral("S3OTHER"), true, QStringLiteral("S")));
    // The tree is emptied and not left with the S of the call before; with that S still in it, the
    // condition would have answered true from old content.
    EXPECT_EQ(tree->Sep3Root(), nullptr);
    EXPECT_FALSE(sand->ClauselTrue(*tree, QStringLiteral("S3OTHER"), true, QStringLiteral("G")));
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessageFmt(1745, {QStringLiteral("S3OTHER")}));
    EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(4084));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
    // An empty value still answers by the search codes.
    EXPECT_TRUE(NewClausel(QString())->ClauselTrue(*tree, QStringLiteral("S3OTHER"), true, QString()));
    // The next run reports again; a field without dictionary is not reported.
    sand->Prepare();
    EXPECT_FALSE(sand->ClauselTrue(*tree, QStringLiteral("S3OTHER"), true, QStringLiteral("S")));
    EXPECT_FALSE(sand->ClauselTrue(*tree, QString(), true, QStringLiteral("S")));
    EXPECT_EQ(Interaction.Notices.size(), 2);
}

// Holds a record and a condition whose code text is replaced for the search by the texts passed to
// Execute, which returns the position of the first match or -1.
class ExecuteSingleClauselTest : public QueriesLayerFixture {
protected:
    void SetUp() override
    {
        QueriesLayerFixture::SetUp();
        Structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        // The order of the fields matters: record values are set by position counted from 0, so
        // value 1 belongs to PETRO and value 2 to NOTE.
        Structure->FieldDefs()->AddField(QStringLiteral("LAYERNO"), QStringLiteral("N"), 4, 0);
        Structure->FieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 80, 0)->SetField_Dic(
            Sep3Dictionaries::Petro);
        Structure->FieldDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 80, 0);
        Record = TK_Kolvex::CreateRoot<TKClass_Record>();
        Record->SetValue(1, QStringLiteral("fS-G(u)"));
        Record->SetValue(2, QStringLiteral("S"));
        Condition = NewClausel(QStringLiteral("G"));
        Condition->SetClauselField(QStringLiteral("OTHER"));
        // The position rule stays in force for the texts passed in: u is found nowhere in fS-G(u),
        // where it is only an attribute.
        Condition->ClauselTreePos()->SetClauselTree(qcpt_main);
    }

    // The default field name is in lower case while the structure has PETRO, so the expected
    // matches also depend on a lookup that ignores case.
    qint32 Execute(const QStringList& Codes, const QString& Field = QStringLiteral("petro"))
    {
        return Condition->ExecuteSingleClausel(*Record, *Structure, TStringList(Codes), Field);
    }

    TKOwned<TKClass_TableStructure> Structure;
    TKOwned<TKClass_Record> Record;
    TKOwned<TKClass_SVQ_Clausel> Condition;
};

TEST_F(ExecuteSingleClauselTest, FirstMatchingCodeTextAndTheStoredConditionUnchanged)
{
    const TKOwned<TK_Kolvex> before = Condition->CreateCopy();
    EXPECT_EQ(Execute({QStringLiteral("INTREE(S)"), QStringLiteral("G")}), 0);
    // St does not occur in fS-G(u), u occurs only as an attribute, and the third text matches fS
    // through its entry %S, hence position 2.
    EXPECT_EQ(Execute({QStringLiteral("St"), QStringLiteral("u"), QStringLiteral("S%,%S")}), 2);
    EXPECT_EQ(Execute({QStringLiteral("mS"), QStringLiteral("G")}), 1);
    EXPECT_EQ(Execute({QStringLiteral("mS"), QStringLiteral("St")}), -1);
    EXPECT_EQ(Execute({}), -1);
    // The field's value is parsed with its dictionary: a tree term finds the fine sand.
    EXPECT_EQ(Execute({QStringLiteral("INTREE(S)")}), 0);
    // A field without dictionary parses nothing, and a missing field has an empty value.
    EXPECT_EQ(Execute({QStringLiteral("S")}, QStringLiteral("NOTE")), -1);
    EXPECT_EQ(Execute({QStringLiteral("S")}, QStringLiteral("MISSING")), -1);
    // S fails on the empty value, then the empty text matches it, which gives position 1.
    EXPECT_EQ(Execute({QStringLiteral("S"), QString()}, QStringLiteral("MISSING")), 1);

    EXPECT_TRUE(Condition->Compare_ClassIdenticalWith(before.get()));
    EXPECT_EQ(Condition->ClauselField(), QStringLiteral("OTHER"));
    EXPECT_EQ(Condition->ClauselDef()->SingleDef(), QStringLiteral("G"));
    // The prepared list is checked as well as the text: it must hold G and not what was left by
    // the last text tried.
    EXPECT_EQ(Condition->ClauselDef()->ListDef().Count(), 1);
    EXPECT_EQ(Condition->ClauselDef()->ListDef()[0], QStringLiteral("G"));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

// The condition's own field name decides, not the field passed in. NOTE holds S, but its
// dictionary S3OTHER is not loaded, so the first call finds nothing and gives a notice. Once the
// condition's field is ROCKNAME, the same value is parsed with a loaded dictionary: G fails and S
// gives 1.
TEST_F(ExecuteSingleClauselTest, RockNameConditionsReadThePetrographyDictionary)
{
    Structure->FieldDefs()->FindFieldDef(QStringLiteral("NOTE"))->SetField_Dic(QStringLiteral("S3OTHER"));
    EXPECT_EQ(Execute({QStringLiteral("S")}, QStringLiteral("NOTE")), -1);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessageFmt(1745, {QStringLiteral("S3OTHER")}));
    Condition->SetClauselField(QStringLiteral("ROCKNAME"));
    EXPECT_EQ(Execute({QStringLiteral("G"), QStringLiteral("S")}, QStringLiteral("NOTE")), 1);
    // Still the notice of the first call; a second one would show that S3OTHER had been consulted
    // again.
    EXPECT_EQ(Interaction.Notices.size(), 1);
}

} // namespace
} // namespace TK_SVQ_Clausel_test
