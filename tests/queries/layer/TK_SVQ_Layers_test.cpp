/*
 * Checks the collection of layer definitions inside a layer query: which ids new definitions get,
 * when a user may delete one, and whether a definition links to a given id. Most tests build a
 * query with three definitions and work on the collection it owns, because a deletion first asks
 * the owning query for a reason against it. The test query answers with DeleteReason and notes the
 * question in Asked. A refusal leaves the collection as it was and puts one notice into the
 * fixture's Interaction, which table loops have to empty between rows.
 */
#include "queries/layer/TK_SVQ_Layers.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

namespace TK_SVQ_Layers_test {
namespace {

class LayersTest : public QueriesLayerFixture {
protected:
    // A layer query with the layer definitions A, B and C (ids 1, 2, 3).
    static TKOwned<TKClass_TestLayerQuery> QueryWithThreeLayers()
    {
        // The ids are not set here. They follow from AddLayer on an empty collection, so index i
        // holds id i + 1, and the tests below count on that.
        TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
        for (const char* name : {"A", "B", "C"})
            query->Layers()->AddLayer()->SetLayerName(QString::fromLatin1(name));
        return query;
    }
};

TEST_F(LayersTest, NewLayerDefinitionsTakeTheFirstFreeId)
{
    TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeLayers();
    TKClass_SVQ_Layers* layers = query->Layers();
    EXPECT_EQ(layers->Layer(0)->LayerID(), 1);
    EXPECT_EQ(layers->Layer(2)->LayerID(), 3);
    // Freeing index 0 opens id 1 while 2 and 3 stay in use. The next definition fills the gap with
    // 1, the one after it gets 4.
    layers->FreeCollectionItem(layers->Layer(0));
    EXPECT_EQ(layers->AddLayer()->LayerID(), 1);
    EXPECT_EQ(layers->AddLayer()->LayerID(), 4);
    // A definition created outside a collection has nobody to number it and keeps id 0.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_SVQ_Layer>()->LayerID(), 0);

    TCollectionOptions options;
    layers->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), TK_KolvexClass::Of<TKClass_SVQ_Layer>().Descriptor());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);
}

TEST_F(LayersTest, DeletingAUsedDefinitionIsRefusedWithItsReason)
{
    struct TRow {
        qint32 Reason;
        quint16 Message;   // 0: deleted
    };
    // Reasons 5 and -1 have no message of their own and let the deletion go ahead, just like
    // reason 0.
    const TRow rows[] = {{0, 0}, {1, 4399}, {2, 4464}, {3, 4465}, {4, 4548}, {5, 0}, {-1, 0}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Reason);
        // The notices outlive a loop pass. Left in place, an earlier refusal would break the count
        // of exactly one below.
        Interaction.Notices.clear();
        TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeLayers();
        query->DeleteReason = row.Reason;
        TKClass_SVQ_Layers* layers = query->Layers();
        FakeListView list;
        layers->ListViewUI_Build(&list);
        // Index 1 is definition B with id 2, which is why the query is asked "delete 2".
        list.SelectIndexes({1});
        layers->ListViewUI_DeleteItems(&list);

        EXPECT_EQ(query->Asked, QStringList{QStringLiteral("delete 2")});
        EXPECT_EQ(layers->Count(), row.Message ? 3 : 2);
        if (row.Message == 0) {
            EXPECT_TRUE(Interaction.Notices.isEmpty());
            continue;
        }
        EXPECT_EQ(layers->Layer(1)->LayerName(), QStringLiteral("B"));
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(row.Message));
        EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(1086));
        EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
    }

    // Without a layer query every definition may be deleted.
    TKOwned<TKClass_SVQ_Layers> alone = TK_Kolvex::CreateRoot<TKClass_SVQ_Layers>();
    TKClass_SVQ_Layer* layer = alone->AddLayer();
    EXPECT_TRUE(alone->BeforeUserDeleteCollectionItem(layer));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

TEST_F(LayersTest, SomeDefinitionLinksToAnIdInEitherList)
{
    TKOwned<TKClass_TestLayerQuery> query = QueryWithThreeLayers();
    TKClass_SVQ_Layers* layers = query->Layers();
    // The two links sit in different lists of different definitions: 3 in the must list of the
    // first, 1 and 4 in the other list of the third. Id 4 belongs to no definition here and still
    // counts as linked, so the search compares ids only.
    layers->Layer(0)->LayerSearch()->LayerSubMust()->AddID(3);
    layers->Layer(2)->LayerSearch()->LayerSubOEDef()->SetSeparatedIDs(QStringLiteral("1,4"), u',', false, false);
    struct TRow {
        quint16 ID;
        bool Linked;
    };
    const TRow rows[] = {{1, true}, {2, false}, {3, true}, {4, true}, {5, false}};
    for (const TRow& row : rows)
        EXPECT_EQ(layers->HasLinkToThisLayerID(row.ID), row.Linked) << row.ID;
    EXPECT_FALSE(TK_Kolvex::CreateRoot<TKClass_SVQ_Layers>()->HasLinkToThisLayerID(1));
}

} // namespace
} // namespace TK_SVQ_Layers_test
