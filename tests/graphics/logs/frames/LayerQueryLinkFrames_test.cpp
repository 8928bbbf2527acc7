// The layer-query kind of a log and the link options of an object frame, reached from their
// nodes in the property tree as a user does.
#include "graphics/logs/frames/TKFRM_LogLayerQuery.h"
#include "graphics/logs/frames/TKFRM_ObjectFrameLinkOptions.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

namespace LayerQueryLinkFrames_test {
namespace {

using Codes = QList<qintptr>;

// Both frames are opened by selecting the node of their object in the property tree, and their
// boxes are then clicked to see the object change and the code arrive. For the layer query the
// tree itself is checked as well, because the chosen kind decides which query object appears below
// the query's node. The accessors go through the log on every call, so no pointer to a part of it
// is kept between steps.
class LayerQueryLinkFramesTest : public LogFramesFixture {
protected:
    TKClass_LogDataSource* Source() const { return Log->LogDataSource(); }
    TKClass_LogLayerQuery* Query() const { return Source()->LayerQuery(); }
};

TEST_F(LayerQueryLinkFramesTest, FramesAreRegisteredForTheirClasses)
{
    FrameRegistrationFixture::ExpectFramesRegistered(
        {{"TKClass_LogLayerQuery", FrameClassOf<TKFRM_LogLayerQuery>()},
         {"TKClass_ObjectFrameLinkOptions", FrameClassOf<TKFRM_ObjectFrameLinkOptions>()}},
        {});
}

TEST_F(LayerQueryLinkFramesTest, LayerQueryKindSwitchesTheQueryShownBelowIt)
{
    // Source and kind are set before the node is selected, so the frame is filled from a known
    // state and the later click on RBOperation is a real change.
    Source()->SetSignSourceType(dlogsst_query);
    Query()->SetLayerQueryType(dloglqt_singlequery);
    auto* frame = dynamic_cast<TKFRM_LogLayerQuery*>(SelectNode(Query()));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBSingleQuery->isChecked());
    EXPECT_FALSE(frame->RBOperation->isChecked());
    EXPECT_EQ(TakeCodes(), Codes{});
    const TKolvexTreeNode* node = Tree->SearchNodeByData(Query(), false);
    ASSERT_NE(node, nullptr);
    const auto childShows = [&](const TK_Kolvex* Object) {
        // The query's node is searched again on each call, because switching the kind rebuilds
        // nodes and an earlier pointer could be stale. An object without a node gives nullptr,
        // which matches no child, so the result is false.
        const TKolvexTreeNode* queryNode = Tree->SearchNodeByData(Query(), false);
        for (int i = 0; queryNode && i < queryNode->childCount(); ++i) {
            if (Tree->SearchNodeByData(Object, false) == queryNode->child(i))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(childShows(Query()->LayerSingleQuery()));

    Click(frame->RBOperation);
    EXPECT_EQ(Query()->LayerQueryType(), dloglqt_operation);
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_TRUE(childShows(Query()->LayerQueryOperation()));
    // Finding the new query is not enough: the former one must be gone too, otherwise a rebuild
    // that only adds nodes would pass.
    EXPECT_FALSE(childShows(Query()->LayerSingleQuery()));

    Click(frame->RBSingleQuery);
    EXPECT_EQ(Query()->LayerQueryType(), dloglqt_singlequery);
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_TRUE(childShows(Query()->LayerSingleQuery()));
}

TEST_F(LayerQueryLinkFramesTest, LinkOptionsPostTheirCodeForEachBox)
{
    auto* options = ObjectAs<TKClass_ObjectFrameLinkOptions>(Keep(CreateClassByID(ObjectFrameLinkOptionsClassID)));
    ASSERT_NE(options, nullptr);
    // One flag is on and the other off, so a frame that mixed up its two boxes would fail at once.
    // The clicks then cover both directions, database from off to on and project from on to off,
    // with code 293 each time.
    options->SetLinkProject(true);
    auto* frame = dynamic_cast<TKFRM_ObjectFrameLinkOptions*>(SelectNode(options, options));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBDatabase->isChecked());
    EXPECT_TRUE(frame->CBProject->isChecked());
    EXPECT_EQ(TakeCodes(), Codes{});
    Click(frame->CBDatabase);
    EXPECT_TRUE(options->LinkDatabase());
    EXPECT_EQ(TakeCodes(), Codes{293});
    Click(frame->CBProject);
    EXPECT_FALSE(options->LinkProject());
    EXPECT_EQ(TakeCodes(), Codes{293});
}

} // namespace
} // namespace LayerQueryLinkFrames_test
