// The graphic group: the plain answers, the stored form, the master election, the updates after
// a child changed, growing, the minimum size, corner drags, stretching, the order of the element
// parameters, the scale from object fields, the page ranges, selection, layers, the clipboard,
// calculation errors, drawing and the loading of objects on demand.
#include "graphics/document/TK_GraphicGroup.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_GraphicGroup_test {
namespace {

// The expected rectangles are written as left, top, width and height, the order of the QRect
// constructor, and not as corners.
QRect RectOf(const TKClass_GraphicElementar& element)
{
    return element.ElementRectangle();
}

// Gives the tests the top list of the document, into which groups and frames are added, and a
// reference device for the calls that calculate and need a device context.
class GraphicGroupTest : public GraphicGroupFixture {
protected:
    TKClass_GraphicObjects& Objects() { return *Document->Objects(); }
    TKolvexReferenceDC Context;
};

// ---- Plain answers and the stored form ----

TEST_F(GraphicGroupTest, AnEmptyGroupAnswersAsAPlainGroup)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 100, 100, 50, 40);
    EXPECT_EQ(group->Basic()->Ident(), KLOT_EGroup);
    EXPECT_EQ(group->GetPageC(), 1);
    EXPECT_EQ(group->GetMaxTiefeParams(), 0.0);
    EXPECT_FALSE(group->HasVisibleElements());
    EXPECT_FALSE(group->HasVerticalScaleElements());
    // The minimum size is 100 × 100; without children nothing grows the group.
    EXPECT_FALSE(group->CalcMinLimits());
    EXPECT_EQ(group->Basic()->MinXWide(), 100);
    EXPECT_EQ(group->Basic()->MinYWide(), 100);
    // The group stays 50 wide and 40 high although its minimum has just become 100 x 100.
    EXPECT_EQ(RectOf(*group), QRect(100, 100, 50, 40)) << "the minimum grows a group only for its children";

    EXPECT_EQ(group->UserClassName(), MessageText(1063));
    group->Basic()->SetElementName(u"Frame A"_s);
    EXPECT_EQ(group->UserClassName(), u"Frame A"_s);
    // The element name replaces the class name shown to the user, but GetObjName keeps answering
    // the general text.
    EXPECT_EQ(group->GetObjName(), MessageText(1063));
    EXPECT_EQ(group->ClassImageIndex(), 62);
    EXPECT_EQ(group->TreeViewUI_DefaultClass(), group->GroupObjects());
    EXPECT_EQ(group->GetFrameClass(group), ClassOf<TKClass_GraphicGroup>());
    EXPECT_EQ(group->GetFrameClass(group->GroupObjects()), ClassOf<TKHint_DblClickSelect>());
    EXPECT_EQ(group->GetGraphicBasicFrameClass(), ClassOf<TKFrame_SimpeGroupPos>());

    // The data operations of a plain group.
    TStringList items;
    // The type and the id start with values other than their empty ones, so the checks after the
    // list call show that a plain group resets both even when it answers false.
    qint32 type = 5;
    QString id = u"x"_s;
    EXPECT_EQ(group->GetFrameQueries(), nullptr);
    EXPECT_EQ(group->GetFirstFrameObject(), nullptr);
    EXPECT_TRUE(group->HasData());
    EXPECT_EQ(group->GetGroupSourceQuery(u"Q"_s), nullptr);
    EXPECT_EQ(group->GetGroupObjectCount(), 0);
    EXPECT_TRUE(group->GetGroupINVID().isEmpty());
    EXPECT_TRUE(group->GetGroupObjectINVID().isEmpty());
    EXPECT_FALSE(group->GetGroupINVIDList(9, items, {}, {}, false, type, id));
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(id.isEmpty());
    group->GetGroupObjectIDs(items);
    group->GetFrameQueryDataSources(items);
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(group->GetGroupProject(), nullptr);
    EXPECT_EQ(group->GetGroupDataBase(), nullptr);
    EXPECT_EQ(group->GetGroupMessData(), nullptr);
    EXPECT_EQ(group->GetGroupFlexPages(), nullptr);
    EXPECT_EQ(group->GetMFrameObjectCount(), 0);
    EXPECT_EQ(group->GetObjectFromMFrame(0, id, type, id), nullptr);
    EXPECT_FALSE(group->CheckFrameElevationChange());
    EXPECT_EQ(group->GetIconImageIndex(), TKClass_GraphicGroup::NoIcon);
    EXPECT_EQ(group->GetGroupScaleProperties(), nullptr);
    EXPECT_EQ(group->DATA_TryLoadLocation(u"AB1234"_s, 7), nullptr) << "no database";
}

// A group is written together with its children. The order of the children, their names and their
// kinds have to survive, as well as the layer and rectangle of the group itself.
TEST_F(GraphicGroupTest, AGroupWithChildrenIsReadBackAsItWasWritten)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 10, 20, 300, 400, 2);
    group->Basic()->SetElementName(u"Log frame"_s);
    AddColumn(*group, KLOT_EDinCol, 20, 30, 100, 200, 0, u"Log 1"_s);
    AddColumn(*group, KLOT_EMSkala, 130, 30, 40, 200, 0, u"Scale"_s);
    TKOwned<TK_Kolvex> loaded = RoundTrip(*group);
    auto* copy = ObjectAs<TKClass_GraphicGroup>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Basic()->Ident(), KLOT_EGroup);
    EXPECT_EQ(copy->Basic()->ElementName(), u"Log frame"_s);
    EXPECT_EQ(copy->Basic()->Layer(), 2);
    EXPECT_EQ(RectOf(*copy), QRect(10, 20, 300, 400));
    ASSERT_EQ(copy->GroupObjects()->Count(), 2);
    EXPECT_EQ(copy->GroupObjects()->Element(0)->LinkCompareName(), u"Log 1"_s);
    EXPECT_EQ(ElementKindOf(*copy->GroupObjects()->Element(1)), KLOT_EMSkala);
}

// ---- Master election ----

TEST_F(GraphicGroupTest, TheDeepestDepthColumnBecomesTheOnlyMaster)
{
    // The column with the greatest depth above 0 wins, and with equal depths the first one stays.
    // Only depth columns take part, so in the last row a scale with 80 loses to a casing column
    // with 5.
    struct Column {
        quint16 Kind;
        double Depth;
    };
    struct Case {
        const char* Name;
        QList<Column> Columns;
        // Without a master the election answers null and MaxTeufe is 0, even where the columns
        // hold larger depths of other kinds, such as 70 in the fifth row.
        qint32 Master;   // index, -1 none
        double MaxTeufe;
    };
    const Case cases[] = {
        {"deepest log", {{KLOT_EDinCol, 20}, {KLOT_EDinCol, 35}}, 1, 35},
        {"equal depths: the first", {{KLOT_EAusbau, 30}, {KLOT_EProben, 30}, {KLOT_ESondi, 30}}, 0, 30},
        {"a sounding", {{KLOT_EDinCol, 10}, {KLOT_ESondi, 12.5}}, 1, 12.5},
        {"depth 0 and less never", {{KLOT_EDinCol, 0}, {KLOT_EProben, -4}}, -1, 0},
        {"no depth column", {{KLOT_EMSkala, 50}, {KLOT_EGrundW, 60}, {KLOT_ESonder, 70}}, -1, 0},
        {"other kinds do not count", {{KLOT_EMSkala, 80}, {KLOT_EAusbau, 5}}, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a group of its own, so the columns of earlier cases take no part in the
        // election.
        TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
        QList<TKClass_KindColumn*> columns;
        for (const Column& column : c.Columns) {
            columns << AddColumn(*group, column.Kind, 0, 0, 100, 100, column.Depth);
            columns.back()->IsMaster = true;   // a stale flag
        }
        TKClass_GraphicElementar* master = group->SetGroupMasterElement();
        EXPECT_EQ(master, c.Master < 0 ? nullptr : columns[c.Master]);
        EXPECT_EQ(group->MaxTeufe, c.MaxTeufe);
        EXPECT_EQ(group->GetGroupMasterElement(), master);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // The election clears the old flag on the depth columns that lose and does not touch
            // the other kinds. In the last row the scale therefore keeps the flag set above, while
            // the casing column carries it as the real master.
            const bool depthColumn = IsDepthColumnKind(ElementKindOf(*columns[i]));
            EXPECT_EQ(columns[i]->IsMaster, i == c.Master || !depthColumn) << i;
        }
    }
}

TEST_F(GraphicGroupTest, ANewMasterClearsTheCalculationOfEveryDepthColumn)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* first = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 500, 20, u"A"_s);
    TKClass_KindColumn* second = AddColumn(*frame, KLOT_EDinCol, 200, 0, 100, 500, 35, u"B"_s);
    TKClass_KindColumn* scale = AddColumn(*frame, KLOT_EMSkala, 400, 0, 50, 500, 0, u"S"_s);
    // The first election chooses B, since 35 is deeper than 20.
    EXPECT_EQ(frame->SetGroupMasterElement(), second);
    // The flags are set by hand, so a cleared one can only come from the calls that follow.
    first->CalcOK = second->CalcOK = scale->CalcOK = true;
    // The same master again: nothing to recalculate.
    EXPECT_EQ(frame->SetGroupMasterElement(), second);
    EXPECT_TRUE(first->CalcOK);
    EXPECT_TRUE(second->CalcOK);

    // With 40 against 35 the first column is now the deepest. The change has no effect until the
    // next update elects a master again.
    first->MaxDepth = 40;
    // An update of this kind may come without a child, because the election looks at the columns
    // of the group and not at the sender.
    frame->ParentUpdate(nullptr, KLPU_Delete);
    EXPECT_TRUE(first->IsMaster);
    EXPECT_FALSE(second->IsMaster);
    EXPECT_FALSE(first->CalcOK);
    EXPECT_FALSE(second->CalcOK);
    EXPECT_TRUE(scale->CalcOK) << "only depth columns";
    // The new master is calculated and the others follow it.
    EXPECT_EQ(first->Calculations, 1);
    EXPECT_EQ(second->Calculations, 1);
    // The scale is calculated as well, since it follows the master, although its CalcOK flag was
    // left standing.
    EXPECT_EQ(scale->Calculations, 1);
    EXPECT_TRUE(first->SawParentUpdate);
    // The mark for a running update has to be gone when the call returns.
    EXPECT_FALSE(frame->InParentUpdate());
}

// ---- A child changed ----

TEST_F(GraphicGroupTest, EveryUpdateKindKeepsTheZeroLinesLevelAndStretchesTheScales)
{
    struct Case {
        TKL_PUType Kind;
        bool Aligned;      // the other depth columns follow the child
        bool Followers;    // the other columns are recalculated from the child
        bool NewMaster;    // the master is elected anew
    };
    // KLPU_Delete is the one kind here that elects a master, and it leaves the columns where they
    // are. The other four align the depth columns to the child, and KLPU_Master also recalculates
    // them.
    const Case cases[] = {
        {KLPU_Delete, false, false, true}, {KLPU_Text, true, false, false}, {KLPU_Move, true, false, false},
        {KLPU_Master, true, true, false},  {KLPU_NoMaster, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 100, 1000, 800);
        // The column starts at 130 and its zero line lies 20 below that, at 150. This is the level
        // the other depth columns have to meet.
        TKClass_KindColumn* log = AddColumn(*frame, KLOT_EDinCol, 0, 130, 100, 500, 20, u"A"_s);
        TKClass_KindColumn* other = AddColumn(*frame, KLOT_EDinCol, 200, 300, 100, 500, 10, u"B"_s);
        TKClass_KindColumn* well = AddColumn(*frame, KLOT_EAusbau, 400, 160, 100, 500, 0, u"W"_s);
        // The scale starts at 0 with a height of 300, so it matches the frame at 100 with a height
        // of 800 in neither value before the update.
        TKClass_KindColumn* scale = AddColumn(*frame, KLOT_EMSkala, 600, 0, 50, 300, 0, u"S"_s);
        TKClass_KindColumn* text = AddColumn(*frame, KLOT_EText, 700, 150, 100, 50, 0, u"T"_s);
        log->Basic()->SetBasePY(20);
        other->Basic()->SetBasePY(50);
        frame->ParentUpdate(log, c.Kind);
        if (c.Aligned) {
            // The zero line of this column lies 50 below its top, so the top has to go from 300 to
            // 100 for the line to reach 150. The well has no offset and goes from 160 to 150.
            EXPECT_EQ(other->Basic()->YPos(), 130 + 20 - 50);
            EXPECT_EQ(well->Basic()->YPos(), 150);
            EXPECT_TRUE(other->WasVertMoved);
            EXPECT_TRUE(well->WasVertMoved);
            // The outer rectangle has to move along with the position, or the two would disagree
            // about where the column is.
            EXPECT_EQ(other->ExtR.Top, 100);
        } else {
            // After a deletion the column keeps its place, though it may still be recalculated for
            // the new master.
            EXPECT_EQ(other->Basic()->YPos(), 300);
            EXPECT_FALSE(other->WasVertMoved);
        }
        // The child that sent the update sets the level and is not moved by it.
        EXPECT_FALSE(log->WasVertMoved);
        EXPECT_EQ(text->Basic()->YPos(), 150) << "no depth column";
        // A column is calculated once if it follows the child or if a new master was elected, and
        // otherwise not at all. No update kind calculates it twice.
        EXPECT_EQ(other->Calculations, c.Followers || c.NewMaster ? 1 : 0);
        EXPECT_EQ(text->Calculations, 0);
        // The depth 20 beats 10, so an election makes this column the master; without an election
        // no column gets the flag.
        EXPECT_EQ(log->IsMaster, c.NewMaster);
        // The depth scale takes the frame's height after any update.
        EXPECT_EQ(scale->Basic()->YPos(), frame->Basic()->YPos());
        // The height is compared with the frame's own value instead of a fixed number, so the
        // check holds also if the update has changed the size of the frame.
        EXPECT_EQ(scale->Basic()->YWide(), frame->Basic()->YWide());
        EXPECT_EQ(scale->ExtR.Bottom, frame->Basic()->YBottom());
    }
}

TEST_F(GraphicGroupTest, AVerticalMoveOfALogMovesTheOtherDepthColumnsWithIt)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1500);
    TKClass_KindColumn* log = AddColumn(*frame, KLOT_EDinCol, 0, 100, 100, 500, 20);
    TKClass_KindColumn* samples = AddColumn(*frame, KLOT_EProben, 200, 100, 100, 500, 5);
    samples->Basic()->SetBasePY(30);
    // The log goes from 100 to 140 and takes the level of the zero line there, as it has no base
    // offset of its own. The samples have an offset of 30, so their top goes to 140 - 30 = 110.
    log->MoveBy(0, 40);
    EXPECT_EQ(log->Basic()->YPos(), 140);
    EXPECT_EQ(samples->Basic()->YPos(), 110);
    EXPECT_TRUE(samples->WasVertMoved);
    // A second move of the same drag leaves a column that was aligned where it is.
    samples->MoveBy(0, 40);
    EXPECT_EQ(samples->Basic()->YPos(), 110);
    // The mark that keeps an aligned column in place lasts for one drag. It has to be reset before
    // the next one, or the column could not be moved again.
    frame->ResetMoveStatus();
    EXPECT_FALSE(samples->WasVertMoved);
}

TEST_F(GraphicGroupTest, NothingIsUpdatedDuringTheFirstCalculation)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* log = AddColumn(*frame, KLOT_EDinCol, 0, 100, 100, 500, 20);
    TKClass_KindColumn* other = AddColumn(*frame, KLOT_EDinCol, 200, 300, 100, 500, 10);
    TKClass_KindColumn* scale = AddColumn(*frame, KLOT_EMSkala, 400, 300, 50, 100);
    // While this flag is set, ParentUpdate must do nothing. Otherwise the first call would align
    // the other column to 100, and the second would elect the log as master.
    Document->K4_PrimaryCalc = true;
    frame->ParentUpdate(log, KLPU_Move);
    frame->ParentUpdate(nullptr, KLPU_Delete);
    EXPECT_EQ(other->Basic()->YPos(), 300);
    EXPECT_FALSE(log->IsMaster);
    // The stretching of the scale is held back too; it would have gone to 0, the top of the frame.
    EXPECT_EQ(scale->Basic()->YPos(), 300);
}

// ---- Growing and the minimum size ----

TEST_F(GraphicGroupTest, TheGroupGrowsAroundItsChildren)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 100, 100, 500, 500);
    AddColumn(*group, KLOT_EText, 50, 150, 100, 100);      // left of the group
    AddColumn(*group, KLOT_EText, 500, 550, 200, 100);     // right and below
    AddColumn(*group, KLOT_EMSkala, 300, 0, 50, 1000);     // a depth scale: horizontally only
    // The margin of 10 counts at the right and at the bottom: 500 + 200 + 10 = 710 and 550 + 100 +
    // 10 = 660. The left edge goes exactly to the child at 50.
    EXPECT_TRUE(group->Explose(10));
    // The top stays at 100 because the scale, which reaches from 0 to 1000, is left out
    // vertically.
    EXPECT_EQ(RectOf(*group), QRect(50, 100, 710 - 50, 660 - 100));
    EXPECT_EQ(group->ExtR.Right, 710);
    // The answer says whether the size changed, so a repeated call with the same margin has to
    // give false.
    EXPECT_FALSE(group->Explose(10)) << "nothing changes a second time";

    TKClass_GraphicGroup* inside = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    AddColumn(*inside, KLOT_EText, 100, 100, 100, 100);
    // The child ends at 200, far inside the 1000 of the group, and the edges are not pulled in
    // towards it.
    EXPECT_FALSE(inside->Explose(0));
    EXPECT_EQ(RectOf(*inside), QRect(0, 0, 1000, 1000)) << "a group never shrinks";
}

TEST_F(GraphicGroupTest, TheMinimumSizeFollowsTheChildren)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    TKClass_KindColumn* small = AddColumn(*group, KLOT_EText, 10, 10, 50, 50);
    small->Basic()->SetMinXWide(60);
    small->Basic()->SetMinYWide(20);
    // The minimum sizes 60 and 20 of the child lie below the floor of 100, which therefore stays.
    // At position 10 the child also fits into the group, so nothing changes.
    EXPECT_FALSE(group->CalcMinLimits());
    EXPECT_EQ(group->Basic()->MinXWide(), 100);
    EXPECT_EQ(group->Basic()->MinYWide(), 100);
    TKClass_KindColumn* wide = AddColumn(*group, KLOT_EText, 400, 300, 50, 50);
    wide->Basic()->SetMinXWide(250);
    wide->Basic()->SetMinYWide(150);
    // The minimum takes the largest value of the children, here 250 x 150. Position and minimum
    // are then added for the size: 400 + 250 = 650 passes the right edge at 500, while 300 + 150 =
    // 450 stays above the bottom edge.
    EXPECT_TRUE(group->CalcMinLimits());
    EXPECT_EQ(group->Basic()->MinXWide(), 250);
    EXPECT_EQ(group->Basic()->MinYWide(), 150);
    EXPECT_EQ(RectOf(*group), QRect(0, 0, 650, 500)) << "the right edge reaches 400 + 250";
    EXPECT_EQ(group->ExtR.Right, 650);
}

// ---- Corner drags ----

TEST_F(GraphicGroupTest, CornerDragsScaleTheChildrenOnlyWhenNeededOrAsked)
{
    struct Case {
        const char* Name;
        qint32 Corner;
        qint32 ByX;
        qint32 ByY;
        bool Ctrl;
        QRect Group;
        QRect Child;
    };
    // Corner 1 moves the left and top edges, corner 4 the right and bottom ones. In the third row
    // the group shrinks to a fifth and no longer encloses the child, so 100 becomes 20 and 200
    // becomes 40. In the fourth the width factor is 0.8 from the new left edge: 200 + 80 = 280,
    // with a width of 160.
    const Case cases[] = {
        {"still encloses", 4, -200, -300, false, QRect(0, 0, 800, 700), QRect(100, 100, 200, 200)},
        {"grows", 4, 200, 0, false, QRect(0, 0, 1200, 1000), QRect(100, 100, 200, 200)},
        {"passes the child", 4, -800, -800, false, QRect(0, 0, 200, 200), QRect(20, 20, 40, 40)},
        {"top left past the child", 1, 200, 0, false, QRect(200, 0, 800, 1000), QRect(280, 100, 160, 200)},
        {"with Ctrl always", 4, -500, 0, true, QRect(0, 0, 500, 1000), QRect(50, 100, 100, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new group and child are made for each case, since a drag changes both.
        TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
        TKClass_KindColumn* child = AddColumn(*group, KLOT_EText, 100, 100, 200, 200);
        group->CornerMove(Context.DC(), c.Corner, 10, c.ByX, c.ByY, c.Ctrl);
        EXPECT_EQ(RectOf(*group), c.Group);
        EXPECT_EQ(RectOf(*child), c.Child);
        // The outer rectangle has to follow the scaled position, also in the cases where the child
        // stays as it was.
        EXPECT_EQ(child->ExtR.Left, c.Child.left());
        EXPECT_EQ(child->Calculations, 1) << "the group is calculated anew";
    }
}

TEST_F(GraphicGroupTest, ADepthScaleOfAFrameTakesTheFramesHeightAfterACornerDrag)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 100, 1000, 1000);
    AddColumn(*frame, KLOT_EDinCol, 100, 150, 200, 600, 30);
    TKClass_KindColumn* scale = AddColumn(*frame, KLOT_EMSkala, 400, 100, 50, 1000);
    // The bottom edge is pulled down by 500 and the top stays, so the scale grows from 1000 to
    // 1500 with the frame. It gets the frame's height directly, whether or not the other children
    // are scaled.
    frame->CornerMove(Context.DC(), 4, 10, 0, 500, false);
    EXPECT_EQ(scale->Basic()->YPos(), 100);
    EXPECT_EQ(scale->Basic()->YWide(), 1500);
    // Here the top edge moves and the children are scaled by request. The scale still has to end
    // exactly on the edges of the frame.
    frame->CornerMove(Context.DC(), 1, 10, 0, 200, true);
    EXPECT_EQ(scale->Basic()->YPos(), frame->Basic()->YPos());
    EXPECT_EQ(scale->Basic()->YWide(), frame->Basic()->YWide());
}

// ---- Calculation ----

TEST_F(GraphicGroupTest, AFrameCalculatesItsMasterAndTheOthersFollowIt)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* follower = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 500, 10, u"F"_s);
    // The deeper column is added second, so the master has to be found by its depth of 30 and not
    // by its place in the list.
    TKClass_KindColumn* master = AddColumn(*frame, KLOT_EAusbau, 200, 0, 100, 500, 30, u"M"_s);
    TKClass_KindColumn* text = AddColumn(*frame, KLOT_EText, 400, 0, 100, 100, 0, u"T"_s);
    TKClass_KindColumn* samplesText = AddColumn(*frame, KLOT_ESCText, 500, 0, 100, 100, 0, u"X"_s);
    master->Basic()->SetBasePY(40);
    follower->Basic()->SetBasePY(25);
    frame->CalcDraw(Context.DC());
    EXPECT_TRUE(master->IsMaster);
    EXPECT_EQ(master->Calculations, 1);
    // The follower is calculated once, after the master, and not a second time as an ordinary
    // child.
    EXPECT_EQ(follower->Calculations, 1);
    EXPECT_EQ(text->Calculations, 1);
    EXPECT_EQ(samplesText->Calculations, 2) << "calculated, then following the master";
    // The largest base offset of the columns is kept, here 40 of the master against 25 of the
    // follower. The page ranges use it when the zero line is moved.
    EXPECT_EQ(frame->MaxBasePY, 40);
    // A plain group calculates each child once, masters aside.
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* log = AddColumn(*group, KLOT_EDinCol, 0, 0, 100, 500, 30);
    TKClass_KindColumn* note = AddColumn(*group, KLOT_ESCText, 0, 0, 100, 500);
    group->CalcDraw(Context.DC());
    // A plain group elects no master, not even for a column with a depth of 30. So the text column
    // has nothing to follow and is calculated once instead of twice.
    EXPECT_FALSE(log->IsMaster);
    EXPECT_EQ(log->Calculations, 1);
    EXPECT_EQ(note->Calculations, 1);
}

TEST_F(GraphicGroupTest, ChildErrorsAreCollectedDuringTheFirstCalculationAndPassOnOtherwise)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* failing = AddColumn(*group, KLOT_EText, 0, 0, 100, 100, 0, u"Broken"_s);
    TKClass_KindColumn* next = AddColumn(*group, KLOT_EText, 0, 0, 100, 100);
    // The failing column comes first, so the count of the next one shows whether the loop goes on
    // after an error.
    failing->Fail = true;
    Document->K4_PrimaryCalc = true;
    group->CalcDraw(Context.DC());
    // The message of the exception is kept in the document, and the loop continues with the next
    // child.
    EXPECT_EQ(Document->ExceptionStack, QStringList{u"column Broken failed"_s});
    EXPECT_EQ(next->Calculations, 1);
    Document->K4_PrimaryCalc = false;
    EXPECT_THROW(group->CalcDraw(Context.DC()), std::runtime_error);
    // Outside the first calculation the exception reaches the caller and is not noted in the
    // document as well, so the list still holds the one earlier message.
    EXPECT_EQ(Document->ExceptionStack.size(), 1);
}

// ---- Order of the element parameters ----

TEST_F(GraphicGroupTest, LateChildrenGetTheirParametersLastTheOthersInReverseOrder)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    QStringList log;
    // The children of level 0 are A, B and C in this order, mixed with one child of level 1 and
    // one of level 2.
    const QList<QPair<QString, quint8>> children = {{u"A"_s, 0}, {u"Legend"_s, 1}, {u"B"_s, 0},
                                                    {u"C"_s, 0}, {u"Sequence"_s, 2}};
    for (const auto& [name, level] : children) {
        TKClass_KindColumn* column = AddColumn(*group, KLOT_EText, 0, 0, 10, 10, 0, name);
        column->Level = level;
        column->Log = &log;
    }
    // Level 0 is served from the back, C, B and A; then follow the legend of level 1 and the
    // sequence of level 2.
    group->SetGroupElementParams();
    EXPECT_EQ(log, (QStringList{u"C"_s, u"B"_s, u"A"_s, u"Legend"_s, u"Sequence"_s}));
}

// ---- Scale from fields ----

TEST_F(GraphicGroupTest, TheScaleAndTheInclinationComeFromTheFieldsOfTheFrameObject)
{
    struct Case {
        const char* Scale;
        const char* Angle;
        bool NullHorizontal;
        // A scale of 0 marks the rows whose text is not accepted. The old 100 then stays, with
        // automatic scaling and fitting still on.
        quint32 ExpectedScale;   // 0: unchanged, automatic scaling on
        double AngleFactor;
    };
    // Scales from 1 to 30000 are accepted, with a comma or a point, and halves go to the even
    // number: 2.5 gives 2 and 3.5 gives 4. The factor is the sine of the angle if 0 means
    // horizontal and the cosine otherwise, so 30 and 60 both give 0.5. A factor of 0, an angle
    // outside 0 to 90 and a text that is no number give 1.
    const Case cases[] = {
        {"2500", "30", true, 2500, 0.5},  {"0", "90", false, 0, 1.0},      {"30001", "60", false, 0, 0.5},
        {"deep", "0", true, 0, 1.0},      {"2,5", "95", false, 2, 1.0},    {"2.5", "-5", false, 2, 1.0},
        {"30000", "x", false, 30000, 1.0}, {"1", "0", false, 1, 1.0},     {"3.5", "45", false, 4, 0.7071067811865476},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Scale) + " / " + c.Angle);
        TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
        frame->FrameObject = Loaded(NewFrameObject(QString::fromLatin1(c.Scale), QString::fromLatin1(c.Angle)));
        TKClass_ScaleParams* scale = frame->ScaleParams();
        // The values before the call differ from the results: the scale 100 and the factor 0.25
        // appear in no accepted row, so a value that was not written shows up.
        scale->SetScale(100);
        scale->SetAutoScale(true);
        scale->SetFitToPage(true);
        scale->SetScaleField(u"$MASSTAB$"_s);
        scale->SetAngleField(u"$WINKEL$"_s);
        scale->SetAngleNullHorizontal(c.NullHorizontal);
        scale->AngleFactor = 0.25;
        frame->CheckScaleField();
        EXPECT_EQ(scale->Scale(), c.ExpectedScale ? c.ExpectedScale : 100u);
        EXPECT_EQ(scale->AutoScale(), c.ExpectedScale == 0);
        EXPECT_EQ(scale->FitToPage(), c.ExpectedScale == 0);
        // The factor comes from a trigonometric function, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(scale->AngleFactor, c.AngleFactor, 1e-12);
    }
}

TEST_F(GraphicGroupTest, WithoutAnObjectOrFieldOnlyTheAngleFactorIsReset)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_ScaleParams* scale = frame->ScaleParams();
    scale->SetScale(250);
    scale->SetAutoScale(true);
    scale->SetScaleField(u"$MASSTAB$"_s);
    scale->SetAngleField(u"$WINKEL$"_s);
    scale->AngleFactor = 0.25;
    // Field names are set but there is no object to read them from. The scale and the switch stay,
    // and the factor goes from 0.25 back to 1.
    frame->CheckScaleField();
    EXPECT_EQ(scale->Scale(), 250u);
    EXPECT_TRUE(scale->AutoScale());
    EXPECT_EQ(scale->AngleFactor, 1.0);
    // With an object but no field names.
    frame->FrameObject = Loaded(NewFrameObject(u"500"_s, u"30"_s));
    scale->SetScaleField(QString());
    scale->SetAngleField(QString());
    scale->AngleFactor = 0.25;
    // Now there is an object with a scale of 500, but no field name leads to it, so 250 stays and
    // the factor is reset again.
    frame->CheckScaleField();
    EXPECT_EQ(scale->Scale(), 250u);
    EXPECT_EQ(scale->AngleFactor, 1.0);
    // A plain group has no scale parameters: nothing happens.
    AddPlainGroup(Objects(), 0, 0, 100, 100)->CheckScaleField();
}

TEST_F(GraphicGroupTest, SetScaleAndTheDataSequenceStart)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_ScaleParams* scale = frame->ScaleParams();
    frame->SetScale(750);
    EXPECT_EQ(scale->Scale(), 750u);
    scale->SetAutoRange(false);
    scale->SetRangeFrom(3);
    scale->SetRangeTo(9);
    // The first call comes without the option and must leave the fixed range from 3 to 9 alone.
    frame->ResetStartOnDataSequence();
    EXPECT_FALSE(scale->AutoRange()) << "only with StartOnDataSequence";
    scale->SetStartOnDataSequence(true);
    // With the option set the range goes back to automatic and both limits to 0.
    frame->ResetStartOnDataSequence();
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_EQ(scale->RangeFrom(), 0.0);
    EXPECT_EQ(scale->RangeTo(), 0.0);
}

// ---- Page ranges ----

TEST_F(GraphicGroupTest, ThePageRangeOfTheCalculatedDepthColumns)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 100, 1000, 1000);
    TKClass_ScaleParams* scale = frame->ScaleParams();
    // Builds a column that counts for the page range: calculated, with pictures, and with one
    // begin and one end per page. Entry 0 of the lists belongs to page 1.
    const auto addColumn = [&](quint16 kind, qint32 top, qint32 basePY, QList<double> begins, QList<double> ends) {
        TKClass_KindColumn* column = AddColumn(*frame, kind, 0, top, 100, 500, 10);
        column->Basic()->SetBasePY(basePY);
        column->CalcOK = true;
        column->Pict = true;
        column->PageCount = qint32(begins.size());
        column->PageBegins = begins;
        column->PageEnds = ends;
        return column;
    };
    TKClass_KindColumn* log = addColumn(KLOT_EDinCol, 150, 30, {-1.0, 12.0}, {12.0, 30.0});
    TKClass_KindColumn* sounding = addColumn(KLOT_ESondi, 120, 10, {0.5, 11.0}, {10.0, 35.0});
    TKClass_KindColumn* deeper = addColumn(KLOT_EProben, 110, 0, {3.0, 14.0, 20.0}, {14.0, 20.0, 40.0});
    AddColumn(*frame, KLOT_EMSkala, 0, 100, 50, 1000);   // no depth column
    log->MinDepth = -2.0;
    sounding->MinDepth = -3.0;
    deeper->MinDepth = 1.0;
    double begin = 0;
    double end = 0;
    qint32 top = 0;

    scale->SetAutoRange(false);
    // On page 1 the smallest begin is -1 and the largest end 14. The top comes from the log, which
    // begins first; the other two stand higher at 30 and 10 but begin deeper, so they do not
    // count.
    frame->GetMaxPageBegEndT(1, begin, end, top);
    EXPECT_EQ(begin, -1.0);
    EXPECT_EQ(end, 14.0);
    EXPECT_EQ(top, 150 - 100) << "a negative begin: the column's top";

    // With the automatic range the minimum depth counts on page 1; the sounding's top is its
    // zero line, and MoveNullBase adds the largest base offset.
    scale->SetAutoRange(true);
    scale->SetMoveNullBase(true);
    frame->MaxBasePY = 7;
    frame->GetMaxPageBegEndT(1, begin, end, top);
    // The minimum depths -2, -3 and 1 replace the page begins here, so the range now starts with
    // the sounding at -3.
    EXPECT_EQ(begin, -3.0);
    EXPECT_EQ(top, 120 + 10 - 100 + 7) << "the smaller of the log's top and the sounding's zero line";

    // From page 2 on the page begins count again, here 12, 11 and 14. The sounding begins first
    // and its zero line gives the top, without the extra 7 of page 1, although MoveNullBase is
    // still on.
    frame->GetMaxPageBegEndT(2, begin, end, top);
    EXPECT_EQ(begin, 11.0);
    EXPECT_EQ(end, 35.0);
    EXPECT_EQ(top, 120 + 10 - 100);
    frame->GetMaxPageBegEndT(3, begin, end, top);
    EXPECT_EQ(begin, 20.0) << "only the column with three pages";
    EXPECT_EQ(end, 40.0);
    EXPECT_EQ(top, 110 - 100);

    // Columns that are not calculated or have no pictures do not count.
    log->CalcOK = false;
    sounding->Pict = false;
    deeper->CalcOK = false;
    // With no column left the three values keep what the search starts from. A caller can
    // recognise this by a begin that is larger than the end.
    frame->GetMaxPageBegEndT(1, begin, end, top);
    EXPECT_EQ(begin, 1e10);
    EXPECT_EQ(end, -1e10);
    EXPECT_EQ(top, std::numeric_limits<qint32>::max());
}

// ---- Selection, layers and the clipboard ----

TEST_F(GraphicGroupTest, SelectionTakesTheGroupAsOneUnit)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    TKolvexDC dc(&image);
    const TWO_System world = TWO_System::CreatePage(300, 300);
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 10, 10, 200, 200);
    TKClass_KindColumn* first = AddColumn(*group, KLOT_EText, 20, 20, 50, 50);
    TKClass_KindColumn* second = AddColumn(*group, KLOT_EText, 100, 100, 50, 50);
    // Of the two children only the second is selected, so the first is both the first and the last
    // one not selected.
    second->SetSelectionFlag(true);
    EXPECT_EQ(group->CountSelected(1, false, nullptr), 1);
    EXPECT_EQ(group->GetFirstUnSelected(1, false), first);
    EXPECT_EQ(group->GetLastUnSelected(1, false), first);

    group->SetSelection(dc, world, true, false, 1);
    EXPECT_TRUE(group->Basic()->Selected());
    // Selecting the group takes the flag from the child, so the two are not selected at the same
    // time.
    EXPECT_FALSE(second->Basic()->Selected());
    TObjPointerColl holder;
    // The group counts as one and is itself put into the list, instead of its children.
    EXPECT_EQ(group->CountSelected(1, false, &holder), 1);
    ASSERT_EQ(holder.Count(), 1);
    EXPECT_EQ(holder.At(0), group);
    EXPECT_EQ(group->GetFirstUnSelected(1, false), first);

    group->SetSelection(dc, world, false, false, 1);
    EXPECT_FALSE(group->Basic()->Selected());
    EXPECT_EQ(group->CountSelected(1, false, nullptr), 0);

    // A group that cannot be selected (on the section layer) selects its children instead.
    TKClass_GraphicGroup* sectionGroup = AddPlainGroup(Objects(), 10, 10, 200, 200, 4);
    TKClass_KindColumn* inside = AddColumn(*sectionGroup, KLOT_EText, 20, 20, 50, 50);
    // The call asks for a selection, but a group on layer 4 refuses it and hands it down to the
    // child.
    sectionGroup->SetSelection(dc, world, true, true, 1);
    EXPECT_FALSE(sectionGroup->Basic()->Selected());
    EXPECT_TRUE(inside->Basic()->Selected());

    // The flag clears the children's.
    inside->SetSelectionFlag(true);
    // Setting the flag directly does not ask whether the group can be selected, so it works even
    // on the section layer.
    sectionGroup->SetSelectionFlag(true);
    EXPECT_TRUE(sectionGroup->Basic()->Selected());
    EXPECT_FALSE(inside->Basic()->Selected());
}

TEST_F(GraphicGroupTest, ASelectedGroupTakesAllItsChildrenToTheNewLayer)
{
    TKClass_GraphicGroup* selected = AddPlainGroup(Objects(), 0, 0, 100, 100);
    TKClass_KindColumn* a = AddColumn(*selected, KLOT_EText, 0, 0, 10, 10);
    TKClass_KindColumn* b = AddColumn(*selected, KLOT_EText, 0, 0, 10, 10);
    selected->SetSelectionFlag(true);
    // With true as second argument only selected elements change their layer. A selected group
    // counts with all its children, although they carry no flag of their own.
    selected->ChangeLayer(2, true);
    EXPECT_EQ(selected->Basic()->Layer(), 2);
    EXPECT_EQ(a->Basic()->Layer(), 2);
    EXPECT_EQ(b->Basic()->Layer(), 2);

    TKClass_GraphicGroup* unselected = AddPlainGroup(Objects(), 0, 0, 100, 100);
    TKClass_KindColumn* chosen = AddColumn(*unselected, KLOT_EText, 0, 0, 10, 10);
    TKClass_KindColumn* left = AddColumn(*unselected, KLOT_EText, 0, 0, 10, 10);
    chosen->SetSelectionFlag(true);
    // The group is not selected and stays on layer 1; only the chosen child goes to layer 2.
    unselected->ChangeLayer(2, true);
    EXPECT_EQ(unselected->Basic()->Layer(), 1);
    EXPECT_EQ(chosen->Basic()->Layer(), 2);
    EXPECT_EQ(left->Basic()->Layer(), 1);
    // With false the selection does not matter, so the group and both children end on layer 3,
    // also the one that was already on layer 2.
    unselected->ChangeLayer(3, false);
    EXPECT_EQ(unselected->Basic()->Layer(), 3);
    EXPECT_EQ(left->Basic()->Layer(), 3);
}

TEST_F(GraphicGroupTest, TheClipboardCopyLeavesOutWhatIsNotCopied)
{
    TKOwned<TK_Kolvex> clipboard = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    AddColumn(*group, KLOT_EText, 0, 0, 10, 10, 0, u"visible"_s);
    TKClass_KindColumn* hidden = AddColumn(*group, KLOT_EText, 0, 0, 10, 10, 0, u"hidden"_s);
    // Layer 3 is not visible here, which keeps this child out of the copies made below.
    hidden->Basic()->SetLayer(3);
    TKClass_KindColumn* chosen = AddColumn(*group, KLOT_EText, 0, 0, 10, 10, 0, u"chosen"_s);
    // Lists the names of the children in a copied group, in their order. An item that is not a
    // group gives an empty list and fails the comparison.
    const auto names = [](const TK_Kolvex* item) {
        QStringList list;
        const auto* copy = ObjectAs<TKClass_GraphicGroup>(const_cast<TK_Kolvex*>(item));
        for (qsizetype i = 0; copy && i < copy->GroupObjects()->Count(); ++i)
            list << copy->GroupObjects()->Element(i)->LinkCompareName();
        return list;
    };

    // Nothing selected: no copy of the selection.
    group->DoCopyToClipBoard(false, *clipboard);
    // With nothing selected no empty group may be left on the clipboard either.
    EXPECT_EQ(clipboard->Count(), 0);
    // A selected child: the group with that child only.
    chosen->SetSelectionFlag(true);
    group->DoCopyToClipBoard(false, *clipboard);
    ASSERT_EQ(clipboard->Count(), 1);
    EXPECT_EQ(names(clipboard->CollectionItemClass(0)), QStringList{u"chosen"_s});
    // A selected group: every child on a visible layer.
    group->SetSelectionFlag(true);
    // Setting the flag of the group has cleared that of the child, so both visible children are
    // copied because of the group and not by their own selection.
    group->DoCopyToClipBoard(false, *clipboard);
    ASSERT_EQ(clipboard->Count(), 2);
    EXPECT_EQ(names(clipboard->CollectionItemClass(1)), (QStringList{u"visible"_s, u"chosen"_s}));
    // The copy belongs to the clipboard and not to the list that holds the original.
    EXPECT_EQ(clipboard->CollectionItemClass(1)->ParentKolvex, clipboard.get());
    // Copying all: the children on visible layers.
    group->SetSelectionFlag(false);
    // The first argument asks for everything, so the group is copied although nothing is selected.
    group->DoCopyToClipBoard(true, *clipboard);
    ASSERT_EQ(clipboard->Count(), 3);
    EXPECT_EQ(names(clipboard->CollectionItemClass(2)), (QStringList{u"visible"_s, u"chosen"_s}));
    // The group itself is left as it was.
    EXPECT_EQ(group->GroupObjects()->Count(), 3);
}

// ---- Drawing ----

TEST_F(GraphicGroupTest, TheGroupDrawsCornerMarksAndItsChildren)
{
    const TWO_System world = TWO_System::CreatePage(200, 200);
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 20, 30, 100, 80);
    TKClass_KindColumn* child = AddColumn(*frame, KLOT_EText, 40, 40, 20, 20);
    Options.Show = false;
    struct Case {
        const char* Name;
        bool DrawGroup;
        bool EmptyFrames;
        bool Data;
        qint32 OnlyLayer;
        bool Marks;
        bool Children;
    };
    // Marks and children are decided separately. Restricting the drawing to layer 2 takes the
    // marks of the group on layer 1 but still reaches the child, while an empty frame loses its
    // children and keeps its marks.
    const Case cases[] = {
        {"all", true, true, true, -1, true, true},
        {"without group marks", false, true, true, -1, false, true},
        {"another layer only", true, true, true, 2, false, true},
        {"an empty frame not drawn", true, false, false, -1, true, false},
        {"a frame with data", true, false, true, -1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The child notes each drawing in this list, so it is emptied before each case.
        child->DrawnActLayers.clear();
        frame->Data = c.Data;
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.DrawGroup = c.DrawGroup;
        options.DrawEmptyFrames = c.EmptyFrames;
        options.OnlyLayer = c.OnlyLayer;
        options.ClipRect = TKRect{0, 0, 200, 200};
        bool visible = false;
        {
            // The device context lives in a block of its own, so that painting has ended before
            // the pixels are read.
            TKolvexDC dc(&image);
            visible = frame->CheckDraw(&dc, nullptr, options, world);
        }
        // The answer is about the layer and not about what was drawn: it is true even where the
        // marks or the children are missing.
        EXPECT_TRUE(visible);
        // Light grey strokes of five pixels at each corner.
        EXPECT_EQ(image.pixel(20, 30) == qRgb(192, 192, 192), c.Marks);
        // The stroke starts at 20 and covers five pixels, so 24 is its last one. At the lower
        // right corner the edge lies at 30 + 80 = 110, and the upright stroke begins at 106.
        EXPECT_EQ(image.pixel(24, 30) == qRgb(192, 192, 192), c.Marks);
        EXPECT_EQ(image.pixel(120, 106) == qRgb(192, 192, 192), c.Marks);
        EXPECT_EQ(image.pixel(70, 30), qRgb(255, 255, 255)) << "not along the whole edge";
        EXPECT_EQ(!child->DrawnActLayers.isEmpty(), c.Children);
    }
    // On a hidden layer the group draws no marks and says so.
    frame->ChangeLayer(3, false);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = TKRect{0, 0, 200, 200};
    TKolvexDC dc(&image);
    // The frame was moved to layer 3, which is hidden, so the answer changes to false and the
    // corner stays white.
    EXPECT_FALSE(frame->CheckDraw(&dc, nullptr, options, world));
    EXPECT_EQ(image.pixel(20, 30), qRgb(255, 255, 255));
}

TEST_F(GraphicGroupTest, TheFrameIconIsAndedOnImagesOnly)
{
    // The icon is brought into the pixel format of the drawn images, so that the two can be
    // compared directly.
    const QImage icon = FrameIconImage(97).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(16, 16));
    // These numbers have to lead to an icon; a number without one gives a null image, as 5 and
    // NoIcon do.
    for (qint32 index : {98, 126, 147, 158, 240, 247, 248, 249, 250, 330})
        EXPECT_FALSE(FrameIconImage(index).isNull()) << index;
    EXPECT_TRUE(FrameIconImage(5).isNull());
    EXPECT_TRUE(FrameIconImage(TKClass_GraphicGroup::NoIcon).isNull());

    const TWO_System world = TWO_System::CreatePage(100, 100);
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 10, 10, 60, 60);
    // Draws the icon at 10, 10 on a new image of one colour, so each call shows the effect of a
    // single raster operation.
    const auto drawn = [&](quint32 rop, QRgb background) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(background);
        TKolvexDC dc(&image);
        frame->DrawIcon(dc, world, 10, 10, rop);
        return image;
    };
    frame->Icon = 97;
    // SRCAND on white gives the icon itself, 2 pixels right of and below the position.
    const QImage anded = drawn(0x008800C6, qRgb(255, 255, 255));
    // The copied area starts at 10 + 2 = 12 in both directions, and the pixel just before it still
    // has the colour of the background.
    EXPECT_EQ(anded.copy(12, 12, 16, 16), icon);
    EXPECT_EQ(anded.pixel(11, 11), qRgb(255, 255, 255));
    // On black the and leaves black.
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(qRgb(0, 0, 0));
    EXPECT_EQ(drawn(0x008800C6, qRgb(0, 0, 0)).copy(12, 12, 16, 16), black);
    // Not (source xor destination) on white also gives the icon.
    EXPECT_EQ(drawn(0x00990066, qRgb(255, 255, 255)).copy(12, 12, 16, 16), icon);

    // No icon, the section layer, a device without raster operations: nothing.
    frame->Icon = TKClass_GraphicGroup::NoIcon;
    EXPECT_EQ(drawn(0x008800C6, qRgb(255, 255, 255)), drawn(0x00CC0020, qRgb(255, 255, 255)));
    frame->Icon = 97;
    // Layer 4 is the section layer, where a frame draws no icon even though it has one.
    frame->ChangeLayer(4, false);
    QImage plain(100, 100, QImage::Format_RGB32);
    plain.fill(qRgb(255, 255, 255));
    EXPECT_EQ(drawn(0x008800C6, qRgb(255, 255, 255)), plain);
}

// ---- Passed on to the children ----

TEST_F(GraphicGroupTest, TheGroupPassesItsOperationsOnToItsChildren)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* a = AddColumn(*group, KLOT_EText, 100, 100, 100, 100, 0, u"Log 1"_s);
    TKClass_KindColumn* b = AddColumn(*group, KLOT_EDinCol, 300, 100, 100, 500, 12, u"b"_s);
    TKClass_KindColumn* c = AddColumn(*group, KLOT_EDinCol, 500, 100, 100, 500, 5, u"LOG 1"_s);
    // These values are set on one child only, so an answer of 4 pages and a depth of 17.5 has to
    // come from the largest value among the children.
    b->PageCount = 4;
    b->MaxDepthParams = 17.5;

    EXPECT_EQ(group->GetPageC(), 4);
    EXPECT_EQ(group->GetMaxTiefeParams(), 17.5);
    EXPECT_TRUE(group->HasVisibleElements());
    EXPECT_TRUE(group->HasVerticalScaleElements());
    EXPECT_FALSE(group->DisableMFrameObjektListWork());
    // A single child that refuses the work is enough to disable it for the whole group.
    c->DisableList = true;
    EXPECT_TRUE(group->DisableMFrameObjektListWork());

    // Moving moves every child without reports back.
    group->MoveBy(10, 20);
    EXPECT_EQ(RectOf(*group), QRect(10, 20, 1000, 1000));
    EXPECT_EQ(RectOf(*a), QRect(110, 120, 100, 100));
    EXPECT_EQ(RectOf(*c), QRect(510, 120, 100, 500));
    // A depth column that moves with its group must not align its neighbours. Otherwise the
    // columns would be shifted a second time, on top of the 20 they have already moved.
    EXPECT_FALSE(b->WasVertMoved);
    EXPECT_FALSE(group->InParentUpdate());

    TObjPointerColl found;
    group->FindElementsByName(u"log 1"_s, found);
    // "Log 1" and "LOG 1" both match, so names are compared without regard to case.
    EXPECT_EQ(found.Count(), 2);

    EXPECT_TRUE(group->PageSizeCanChange(2100, 2970, 2970, 2100));
    // One child that refuses the new page size decides for the group.
    b->RefusePageSize = true;
    EXPECT_FALSE(group->PageSizeCanChange(2100, 2970, 2970, 2100));

    group->AddStyleIncludeChilds(TKClass_GraphicBasic::gsb_Fixed);
    EXPECT_TRUE(group->IsFixed());
    EXPECT_TRUE(a->IsFixed());
    group->RemoveStyleIncludeChilds(TKClass_GraphicBasic::gsb_Fixed);
    EXPECT_FALSE(c->IsFixed());

    EXPECT_EQ(group->CountElementsByType(KLOT_EDinCol), 2);
    // An empty layer name means any layer, and the first child of the kind is returned.
    EXPECT_EQ(group->FIND_ElementByIdent(KLOT_EDinCol, QString()), b);
    c->Basic()->SetLayer(2);
    // With a layer name the search passes over the first column, which is on another layer, and
    // finds the one just moved to layer 2.
    EXPECT_EQ(group->FIND_ElementByIdent(KLOT_EDinCol, u"Layer 2"_s), c);
    EXPECT_EQ(group->FIND_ElementByIdent(KLOT_EDinCol, u"No such layer"_s), nullptr);
    EXPECT_EQ(group->FIND_ElementByIdent(KLOT_EAusbau, QString()), nullptr);

    // Both columns of this kind are removed, although they stand next to each other in the list.
    group->RemoveElementsByType(OTypeSet({KLOT_EDinCol}));
    ASSERT_EQ(group->GroupObjects()->Count(), 1);
    EXPECT_EQ(group->GroupObjects()->Element(0), a);
    // The remaining child is numbered from 1 again, without gaps from the removed ones.
    EXPECT_EQ(a->SortID, 1);
}

TEST_F(GraphicGroupTest, PicturesAreBuiltForTheColumnKinds)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* log = AddColumn(*group, KLOT_EDinCol, 0, 0, 10, 10);
    TKClass_KindColumn* table = AddColumn(*group, KLOT_ELTable, 0, 0, 10, 10);
    TKClass_KindColumn* text = AddColumn(*group, KLOT_EText, 0, 0, 10, 10);
    TKClass_KindColumn* scale = AddColumn(*group, KLOT_EMSkala, 0, 0, 10, 10);
    group->CreateAllPictures();
    // Old pictures are cleared before new ones are created, and each step runs once per column.
    EXPECT_EQ(log->Calls, (QStringList{u"Clear"_s, u"Create"_s}));
    EXPECT_EQ(table->Calls, (QStringList{u"Clear"_s, u"Create"_s}));
    EXPECT_TRUE(text->Calls.isEmpty());
    EXPECT_TRUE(scale->Calls.isEmpty());
    // A child asks its group.
    log->Calls.clear();
    // The call on one child is passed up to the group, so the pictures of its neighbour are built
    // again as well.
    table->CreateAllPictures();
    EXPECT_EQ(log->Calls, (QStringList{u"Clear"_s, u"Create"_s}));
}

// ---- Loading objects on demand ----

class RecordingLoads : public IKolvexLoadedObjectLoads {
public:
    void LoadWithoutDataSequenceData(TKClass_DatabaseProject&, TKClass_KolvexObject& Object,
                                     qint16 LocationID) override
    {
        Calls << u"load %1"_s.arg(LocationID);
        // The call is noted before the error is thrown, so a failed attempt is listed too.
        if (Fail)
            throw std::runtime_error("the object cannot be loaded");
        // The object receives its ids here, which lets the test recognise the result by its LOCID.
        Object.GetParams()->SetProjectID(u"AB1234"_s);
        Object.GetParams()->SetLOCID(quint32(LocationID));
    }
    TKClass_DatabaseProject* VirtualProjectNeeded(TPJO_Database&, const QString& PrjID) override
    {
        Calls << u"project "_s + PrjID;
        return Project;
    }
    QStringList Calls;
    TKClass_DatabaseProject* Project = nullptr;
    bool Fail = false;
};

TEST_F(GraphicGroupTest, ObjectsAreLoadedOnceFromTheDatabaseOfTheGroup)
{
    TPJO_Database database(ADO_DataBase, u"MyDB"_s);
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    RecordingLoads loads;
    loads.Project = project.get();
    // The loader is installed by pointer to a local object, so it has to stay in scope until it is
    // taken out again at the end of the test.
    InstallLoadedObjectLoads(&loads);
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 100, 100);
    TKClass_KindColumn* child = AddColumn(*frame, KLOT_EText, 0, 0, 10, 10);
    // The child passes the request on to its frame. Without a database this ends with null before
    // the loader is asked for anything.
    EXPECT_EQ(child->FrameTryLoadLocation(u"AB1234"_s, 7), nullptr) << "without a database";
    EXPECT_TRUE(loads.Calls.isEmpty());

    frame->Database = &database;
    TKClass_LoadedKolvexObject* loaded = child->FrameTryLoadLocation(u"AB1234"_s, 7);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LoadedObject()->GetParams()->LOCID(), 7u);
    // The second request, now made on the frame itself, gives the same object back.
    EXPECT_EQ(frame->DATA_TryLoadLocation(u"AB1234"_s, 7), loaded);
    // The project is fetched first, since the load needs it. Two requests led to one load, so the
    // second was served from the objects already held.
    EXPECT_EQ(loads.Calls, (QStringList{u"project AB1234"_s, u"load 7"_s}));
    EXPECT_EQ(frame->LoadedSVs()->Count(), 1);

    loads.Fail = true;
    Document->K4_PrimaryCalc = true;
    // During the first calculation an error while loading gives null and leaves its message in the
    // document, in the same way as errors of children do.
    EXPECT_EQ(frame->DATA_TryLoadLocation(u"AB1234"_s, 8), nullptr);
    EXPECT_EQ(Document->ExceptionStack, QStringList{u"the object cannot be loaded"_s});
    Document->K4_PrimaryCalc = false;
    // Location 8 is asked for again and has to be tried again: the failure before was not
    // remembered as a result.
    EXPECT_THROW(frame->DATA_TryLoadLocation(u"AB1234"_s, 8), std::runtime_error);
    // Neither failed attempt leaves an entry behind, so only location 7 is held.
    EXPECT_EQ(frame->LoadedSVs()->Count(), 1);
    // Removes the pointer to the local loader before it goes out of scope, so that later tests do
    // not call into it.
    InstallLoadedObjectLoads(nullptr);
}

TEST_F(GraphicGroupTest, TheDatabaseStandInHoldsAnEmptyObjectWithTheBasicMacros)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 100, 100);
    TKClass_LoadedKolvexObject* standIn = group->DatabaseSV();
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(standIn->LoadedObject(), nullptr);
    // The object is created on the first request and kept, so pointers to it stay equal over
    // several calls.
    EXPECT_EQ(group->DatabaseSV(), standIn) << "made once";
    EXPECT_EQ(standIn->ObjectDescriptor(), u"%SYSLTPG"_s) << "the basic macros' object type";
}

} // namespace
} // namespace TK_GraphicGroup_test
