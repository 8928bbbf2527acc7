/*
 * Checks the collection of conditions in a layer query: how ids are given, when a condition may be
 * deleted, what the collection editor is told, and how preparing and sorting treat the members.
 * The deletion test runs through a fake list view, and the test layer query above the collection
 * says which ids its formulas use. A collection without such a query is tested too, and there
 * deletion is allowed without a question.
 */
#include "queries/layer/TK_SVQ_Clausels.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TK_SVQ_Clausels_test {
namespace {

class ClauselsTest : public QueriesLayerFixture {
protected:
    // A layer query with the conditions A, B and C (ids 1, 2, 3).
    TKOwned<TKClass_TestLayerQuery> QueryWithThreeConditions()
    {
        TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
        for (const char* name : {"A", "B", "C"})
            query->Clausels()->AddClausel()->SetClauselName(QString::fromLatin1(name));
        return query;
    }
};

// The lowest free id is taken, not the highest plus one. With 1, 2 and 3 given and 2 deleted, the
// next condition gets 2 and the one after it 4.
TEST_F(ClauselsTest, NewConditionsTakeTheFirstFreeId)
{
    TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeConditions();
    TKClass_SVQ_Clausels* conditions = query->Clausels();
    EXPECT_EQ(conditions->Clausel(0)->ClauselID(), 1);
    EXPECT_EQ(conditions->Clausel(2)->ClauselID(), 3);
    conditions->FreeCollectionItem(conditions->Clausel(1));
    EXPECT_EQ(conditions->AddClausel()->ClauselID(), 2);
    EXPECT_EQ(conditions->AddClausel()->ClauselID(), 4);
    // A condition outside a collection keeps id 0.
    EXPECT_EQ(NewClausel(QStringLiteral("S"))->ClauselID(), 0);
}

// A refusal concerns one item and not the whole selection: of ids 1, 2 and 3 the query is asked
// about all three, 1 and 3 go, and 2 stays with a single notice. The call still returns true.
TEST_F(ClauselsTest, ConditionsAFormulaUsesAreNotDeleted)
{
    TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeConditions();
    query->UsedIDs = {2};
    TKClass_SVQ_Clausels* conditions = query->Clausels();
    FakeListView list;
    conditions->ListViewUI_Build(&list);
    list.SelectIndexes({0, 1, 2});
    EXPECT_TRUE(conditions->ListViewUI_DeleteItems(&list));

    ASSERT_EQ(conditions->Count(), 1);
    EXPECT_EQ(conditions->Clausel(0)->ClauselName(), QStringLiteral("B"));
    EXPECT_EQ(list.Captions(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(query->AskedIDs.size(), 3);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(4120));
    EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(1086));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
}

TEST_F(ClauselsTest, WithoutLayerQueryEveryConditionIsUnused)
{
    TKOwned<TKClass_SVQ_Clausels> conditions = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausels>();
    TKClass_SVQ_Clausel* condition = conditions->AddClausel();
    EXPECT_TRUE(conditions->BeforeUserDeleteCollectionItem(condition));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

TEST_F(ClauselsTest, CollectionEditorOptions)
{
    TKOwned<TKClass_SVQ_Clausels> conditions = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausels>();
    TCollectionOptions options;
    // Values other than the expected 0, so the checks below show that GetCollectionClassInfo
    // resets these options and does not just leave them alone.
    options.MinItemCount = 5;
    options.PropsMsg = 7;
    conditions->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons | tcfb_hideworkbutton));
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_SVQ_Clausel>());
    EXPECT_EQ(options.PropsMsg, 0);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(conditions->UserClassName(), GetResMessage(4085));
}

TEST_F(ClauselsTest, PrepareReachesEverySearchDefinitionOfEveryCondition)
{
    TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeConditions();
    // The last condition is used, so a Prepare that stopped after the first one would leave these
    // lists empty.
    TKClass_SVQ_Clausel* last = query->Clausels()->Clausel(2);
    last->ClauselDef()->SetSingleDef(QStringLiteral("S"));
    last->ClauselTransition()->ClauselMainMust()->SetSingleDef(QStringLiteral("G"));
    last->ClauselTransition()->ClauselMainOEDef()->SetSingleDef(QStringLiteral("mS"));
    last->ClauselAttributes()->ClauselAttrMust()->SetSingleDef(QStringLiteral("u"));
    last->ClauselAttributes()->ClauselAttrOEDef()->SetSingleDef(QStringLiteral("t"));
    query->Clausels()->Prepare();
    EXPECT_EQ(last->ClauselDef()->ListDef().Count(), 1);
    EXPECT_EQ(last->ClauselTransition()->ClauselMainMust()->ListDef().Count(), 1);
    EXPECT_EQ(last->ClauselTransition()->ClauselMainOEDef()->ListDef().Count(), 1);
    EXPECT_EQ(last->ClauselAttributes()->ClauselAttrMust()->ListDef().Count(), 1);
    EXPECT_EQ(last->ClauselAttributes()->ClauselAttrOEDef()->ListDef()[0], QStringLiteral("t"));
}

// Sorting is ascending by FieldNr, with -1 in front. A=5, B=-1, C=5 and D=2 give B, D, C, A: among
// equal numbers the condition inserted later comes first, so C stands before A.
TEST_F(ClauselsTest, FieldSortedConditionsKeepOneFieldTogether)
{
    TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeConditions();
    TKClass_SVQ_Clausels* conditions = query->Clausels();
    conditions->AddClausel()->SetClauselName(QStringLiteral("D"));
    const qint32 fields[] = {5, -1, 5, 2};
    for (qsizetype i = 0; i < conditions->Count(); ++i)
        conditions->Clausel(i)->FieldNr = fields[i];

    {
        // Lives in a block of its own, so it is destroyed before the conditions are counted again.
        TSVQ_FieldSortedClausels sorted;
        for (qsizetype i = 0; i < conditions->Count(); ++i)
            sorted.Insert(conditions->Clausel(i));
        QStringList order;
        for (qsizetype i = 0; i < sorted.Count(); ++i)
            order << sorted.Clausel(i)->ClauselName();
        EXPECT_EQ(order, QStringList({"B", "D", "C", "A"}));
        // The list takes conditions only; another object, here the query itself, is refused with
        // an exception.
        EXPECT_THROW(sorted.Insert(query.get()), std::invalid_argument);
    }
    // The sorted list owns nothing.
    EXPECT_EQ(conditions->Count(), 4);
}

} // namespace
} // namespace TK_SVQ_Clausels_test
