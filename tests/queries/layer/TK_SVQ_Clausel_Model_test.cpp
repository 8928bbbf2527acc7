/*
 * Checks a condition as an object, mostly apart from matching codes: validation, names and images,
 * its shape in the tree, and copying. A condition has three parts, for tree position, transitions
 * and attributes, and much of the testing concerns how it speaks for them. Validation starts at
 * the condition but names the part at fault, and the tree shows the parts under some layer queries
 * and hides them elsewhere. Conditions come ready filled from the shared fixture, so each test
 * changes just what it is about.
 */
#include "queries/layer/TK_SVQ_Clausel.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TK_SVQ_Clausel_Model_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ClauselModelTest : public QueriesLayerFixture {};

TEST_F(ClauselModelTest, ValidationNamesTheFirstFault)
{
    using TSetup = std::function<void(TKClass_SVQ_Clausel&)>;
    // Setup spoils or adjusts a condition that is valid to begin with, as the first row confirms,
    // so a reported fault stems from that change.
    struct TRow {
        const char* Name;
        TSetup Setup;
        quint16 Message;   // 0: valid
        const char* InvalidClass;
    };
    // Builds a setup step that runs later, inside the loop, which is why the arguments are
    // captured by value. It sets all five values, so a row does not depend on the defaults of the
    // transition part.
    auto transition = [](TSVQ_CodePosMain rule, bool t, bool n, const char* must = "", const char* oe = "") {
        return [=](TKClass_SVQ_Clausel& c) {
            c.ClauselTransition()->SetClauselMain(rule);
            c.ClauselTransition()->SetAllowTransition(t);
            c.ClauselTransition()->SetAllowSequence(n);
            c.ClauselTransition()->ClauselMainMust()->SetSingleDef(QString::fromUtf8(must));
            c.ClauselTransition()->ClauselMainOEDef()->SetSingleDef(QString::fromUtf8(oe));
        };
    };
    // Same pattern for the attribute part, with a rule and two code lists.
    auto attributes = [](TSVQ_CodePosAttr rule, const char* must = "", const char* oe = "") {
        return [=](TKClass_SVQ_Clausel& c) {
            c.ClauselAttributes()->SetClauselAttr(rule);
            c.ClauselAttributes()->ClauselAttrMust()->SetSingleDef(QString::fromUtf8(must));
            c.ClauselAttributes()->ClauselAttrOEDef()->SetSingleDef(QString::fromUtf8(oe));
        };
    };
    // The "can" rule has to confine something. With both kinds of group allowed and no codes it
    // gives 4447, but forbidding one kind or adding "G" to either code list makes it valid, and
    // the "must" rule is valid even without codes. When name and field are both empty, the name is
    // reported. "G,P:S" shows that a prefix is found beyond the first code of a list.
    const std::vector<TRow> rows = {
        {"CompleteConditionIsValid", [](TKClass_SVQ_Clausel&) {}, 0, ""},
        {"EmptyName", [](TKClass_SVQ_Clausel& c) { c.SetClauselName(QString()); }, 1643, "TKClass_SVQ_Clausel"},
        {"EmptyField", [](TKClass_SVQ_Clausel& c) { c.SetClauselField(QString()); }, 4090, "TKClass_SVQ_Clausel"},
        {"NameBeforeField",
         [](TKClass_SVQ_Clausel& c) {
             c.SetClauselName(QString());
             c.SetClauselField(QString());
         },
         1643, "TKClass_SVQ_Clausel"},
        {"PrefixInSearchCodes", [](TKClass_SVQ_Clausel& c) { c.ClauselDef()->SetSingleDef(QStringLiteral("G,P:S")); },
         4449, "TKClass_SVQ_Clausel"},
        {"MayStandInGroupWithoutKind", transition(qcpm_can, false, false), 4118, "TKClass_SVQ_ClauselTransition"},
        {"MustStandInGroupWithoutKind", transition(qcpm_must, false, false), 4118, "TKClass_SVQ_ClauselTransition"},
        {"AloneNeedsNoKind", transition(qcpm_allein, false, false), 0, ""},
        {"MayStandInAnyGroupUnconfined", transition(qcpm_can, true, true), 4447, "TKClass_SVQ_ClauselTransition"},
        {"MayStandInTransitionUnconfined", transition(qcpm_can, true, false), 0, ""},
        {"MustStandInAnyGroupUnconfined", transition(qcpm_must, true, true), 0, ""},
        {"MayStandInAnyGroupConfinedByMust", transition(qcpm_can, true, true, "G"), 0, ""},
        {"MayStandInAnyGroupConfinedByOnly", transition(qcpm_can, true, true, "", "G"), 0, ""},
        {"PrefixInGroupMustCodes", transition(qcpm_must, true, false, "S:G"), 4449, "TKClass_SVQ_ClauselTransition"},
        {"PrefixInGroupOnlyCodes", transition(qcpm_egal, false, false, "", "S:G"), 4449,
         "TKClass_SVQ_ClauselTransition"},
        {"MayHaveAttributesUnconfined", attributes(qcpa_can), 4448, "TKClass_SVQ_ClauselAttributes"},
        {"MayHaveAttributesConfined", attributes(qcpa_can, "", "u"), 0, ""},
        {"MustHaveAttributesUnconfined", attributes(qcpa_must), 0, ""},
        {"PrefixInAttributeMustCodes", attributes(qcpa_must, "P:u"), 4449, "TKClass_SVQ_ClauselAttributes"},
        {"PrefixInAttributeOnlyCodes", attributes(qcpa_egal, "", "P:u"), 4449, "TKClass_SVQ_ClauselAttributes"},
    };
    for (const TRow& row : rows) {
        // Each row gets a fresh condition, so no setting carries over from the row before.
        TKOwned<TKClass_SVQ_Clausel> condition = NewClausel(QStringLiteral("S"));
        row.Setup(*condition);
        TTK_ValidInfo info;
        const bool valid = condition->CheckClassValid(info, true);
        EXPECT_EQ(valid, row.Message == 0) << row.Name;
        // A valid condition has no message or faulty part to compare.
        if (row.Message == 0)
            continue;
        EXPECT_EQ(info.ErrorMessage, GetResMessage(row.Message)) << row.Name;
        // The next check reads through this pointer, so a null has to end the test here.
        ASSERT_NE(info.InvalidClass, nullptr) << row.Name;
        // The class name tells whether the condition itself or one of its parts was blamed.
        EXPECT_EQ(info.InvalidClass->ClassName(), QString::fromLatin1(row.InvalidClass)) << row.Name;
    }
}

TEST_F(ClauselModelTest, NamesAndImagesOfTheParts)
{
    TKOwned<TKClass_SVQ_Clausel> condition = NewClausel(QStringLiteral("S"));
    EXPECT_EQ(condition->UserClassName(), QStringLiteral("Sand"));
    condition->SetClauselName(QString());
    // A condition is listed under its own name, and an empty name falls back to a fixed message
    // text.
    EXPECT_EQ(condition->UserClassName(), GetResMessage(3469));
    EXPECT_EQ(condition->ClauselTreePos()->UserClassName(), GetResMessage(2040));
    EXPECT_EQ(condition->ClauselTransition()->UserClassName(), GetResMessage(2813));
    EXPECT_EQ(condition->ClauselAttributes()->UserClassName(), GetResMessage(2814));
    EXPECT_EQ(condition->ClassImageIndex(), 322);
    EXPECT_EQ(condition->ClauselTreePos()->ClassImageIndex(), 221);
    EXPECT_EQ(condition->ClauselTransition()->ClassImageIndex(), 325);
    EXPECT_EQ(condition->ClauselAttributes()->ClassImageIndex(), 326);
    EXPECT_EQ(condition->HelpClassID(), 6364);
    EXPECT_EQ(condition->ClauselTreePos()->HelpClassID(), 6371);
    EXPECT_EQ(condition->ClauselTransition()->HelpClassID(), 6375);
    EXPECT_EQ(condition->ClauselAttributes()->HelpClassID(), 6379);
}

TEST_F(ClauselModelTest, TreeShowsThePartsUnderALayerQueryOfCodedLayers)
{
    struct TRow {
        const char* ObjectType;
        bool InQuery;
        const char* Shape;
    };
    // Two things must hold for the parts to appear: a fitting object type and a surrounding layer
    // query. ABDBSEP3 appears twice for that reason, with the parts inside a query and as the bare
    // "Sand" outside one. The parentheses in a shape enclose the child nodes.
    const TRow rows[] = {
        {"ABDBSEP3", true, "Sand(Search position Transitions Attributes)"},
        {"k1borlog", true, "Sand(Search position Transitions Attributes)"},
        {"WRUISAG", true, "Sand"},
        {"abdbvosk", true, "Sand"},
        {"AWTHXVN", true, "Sand"},
        {"PRADSTV2", true, "Sand"},
        {"ABDBSEP3", false, "Sand"},
    };
    for (const TRow& row : rows) {
        // Declared ahead of the query and the lone condition, so it is destroyed after the objects
        // that refer to it.
        RecordingTreeViewHandler handler;
        TKClass_SVQ_Clausel* condition = nullptr;
        TKOwned<TKClass_TestLayerQuery> query = NewLayerQuery(condition);
        query->ObjectType = QString::fromLatin1(row.ObjectType);
        TKOwned<TKClass_SVQ_Clausel> alone = NewClausel(QStringLiteral("S"));
        // Both conditions carry the name "Sand", so the expected shapes differ just in the child
        // nodes.
        TKClass_SVQ_Clausel* shown = row.InQuery ? condition : alone.get();
        shown->SetTreeViewUI_Handler(&handler);
        shown->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape(), QString::fromLatin1(row.Shape)) << row.ObjectType << " " << row.InQuery;
        // Takes the condition out of the tree while the handler still exists, after the shape has
        // been read.
        shown->TreeViewUI_RemoveClass();
    }
}

TEST_F(ClauselModelTest, CopiesTakeTheRunTimeMembersAlong)
{
    TKOwned<TKClass_SVQ_Clausel> condition = NewClausel(QStringLiteral("INTREE(S),G"));
    // These values differ from those of a new condition, which are -1, empty and -1 as checked at
    // the end. A copy that left the members out would therefore be noticed.
    condition->FieldNr = 4;
    condition->FieldDict = Sep3Dictionaries::Petro;
    condition->ParamIdx = 2;
    TKOwned<TK_Kolvex> copy = condition->CreateCopy();
    // Borrowed from copy, which keeps ownership.
    const auto* copied = ObjectAs<TKClass_SVQ_Clausel>(copy.get());
    EXPECT_EQ(copied->FieldNr, 4);
    EXPECT_EQ(copied->FieldDict, Sep3Dictionaries::Petro);
    EXPECT_EQ(copied->ParamIdx, 2);
    // The copy is prepared as its source was and evaluates without Prepare.
    EXPECT_EQ(copied->ClauselDef()->ListDef().Count(), 2);
    // The list holds the two entries INTREE(S) and G, and fS is spelled out in neither, so a match
    // needs the copied tree entry to work and not just its text.
    EXPECT_TRUE(Evaluate(*copied, QStringLiteral("fS")));

    const TKOwned<TKClass_SVQ_Clausel> fresh = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausel>();
    EXPECT_EQ(fresh->FieldNr, -1);
    EXPECT_TRUE(fresh->FieldDict.isEmpty());
    EXPECT_EQ(fresh->ParamIdx, -1);
}

} // namespace
} // namespace TK_SVQ_Clausel_Model_test
