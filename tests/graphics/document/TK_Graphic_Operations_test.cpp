// The editing commands on the selection: drawing order, fixing and locking, layer moves,
// deleting, duplicating, grouping, merging, frame conversion and the ground-level alignment,
// each with its undo step.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/World.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_Graphic_Operations_test {
namespace {

// Shared ground for the editing tests: one graphic with its undo steps running, an interaction
// that records notices instead of showing them, and helpers that build elements and select them.
// The tests check the element lists, the selection state, the returned rectangle and the name of
// the last step.
class GraphicOperationsTest : public GraphicGroupFixture {
protected:
    // The query parts are needed by the frame conversion test, which creates a
    // TKClass_KQSingleQuery through its class.
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterQueryPartClasses();
        RegisterProjectDatabaseClasses();
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        InstallKolvexInteraction(&Interaction);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // Layer 1 is also the default layer of Add, so elements lie on the active layer unless a
        // test says otherwise.
        Graphic->GetGraphicLayers()->SetActLayer(1);
        Graphic->SetMsgWinHandle(&Sink);
        // Undo steps have to be running before the first command, since nearly every test reads
        // the name or the number of the steps.
        Graphic->InitialisizeBackSteps();
    }
    void TearDown() override
    {
        // The graphic holds a pointer to Sink, and members are destroyed in reverse order of
        // declaration, so without this reset Sink would be gone before the graphic. The
        // interaction stays installed until the graphic is freed.
        Graphic.reset();
        InstallKolvexInteraction(nullptr);
        GraphicGroupFixture::TearDown();
    }

    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    // The elements are 50 by 50, so one added at x = 600 reaches to 650; the expected rectangles
    // below build on that size.
    TKClass_TestElement* Add(const QString& name, qint32 x, qint32 y = 100, quint8 layer = 1)
    {
        TKClass_TestElement* element = AddElement(Objects(), x, y, 50, 50, layer);
        element->Basic()->SetIdent(KLOT_Rectangle);
        element->Basic()->SetElementName(name);
        return element;
    }
    // The element names of a list in order.
    static QString Names(const TKClass_GraphicObjects& list)
    {
        // Only the elements of this one list count. A group adds its own name, which is empty
        // unless set, and not the names of its children.
        QString text;
        for (qsizetype i = 0; i < list.Count(); ++i)
            text += list.Element(i)->Basic()->ElementName();
        return text;
    }
    // Elements A, B, C ... with the starred ones selected.
    void Build(const QString& pattern)
    {
        // Frees what an earlier pattern left, so pointers to elements from before the call are no
        // longer valid.
        Objects().FreeAll();
        QList<TKClass_GraphicElementar*> selected;
        qint32 x = 0;
        for (const QChar c : pattern) {
            if (c == u'*') {
                // A star marks the element just added, so it has to follow a letter. "AB*C" makes
                // A, B and C at 0, 100 and 200 and selects B.
                selected.append(Objects().Element(Objects().Count() - 1));
                continue;
            }
            Add(QString(c), x);
            x += 100;
        }
        Select(selected);
    }
    void Select(const QList<TKClass_GraphicElementar*>& elements)
    {
        // The old selection is dropped first, then the flags are set on the elements, and the last
        // call lets the graphic bring its count and selected element into line with the flags.
        // Children of groups can be passed as well.
        Graphic->K4_ResetAllSelection();
        for (TKClass_GraphicElementar* element : elements)
            element->SetSelectionFlag(true);
        Graphic->K4_SelectionChangedSelectUnknown();
    }
    QString LastStep() const
    {
        const TKLO_BackSteps* steps = Graphic->BackSteps();
        // Gives an empty string when there are no steps, which then fails the comparison with a
        // message text instead of crashing.
        const TKLO_BackStep* step = steps ? steps->Step(steps->Count() - 1) : nullptr;
        return step ? step->StepName : QString();
    }

    TKRecordingInteraction Interaction;
    TKOwned<TKClass_Graphic> Graphic;
    RecordingGraphicSink Sink;
    TWO_System World = TWO_System::CreatePage(2100, 2970);
};

TEST_F(GraphicOperationsTest, DrawingOrderMovesTheSelectionAsTheLoopsDo)
{
    struct Case {
        const char* Pattern;
        bool Forward;
        const char* Expected;
    };
    // Forward keeps the selected elements in their order: from "AB*CD*E" remain A, C and E, then B
    // and D follow. Backward puts each selected element at the front of the list in turn, so B and
    // D end up reversed, as "DBAC" shows. Later in the list means drawn further in front.
    const Case cases[] = {
        {"AB*CD*E", true, "ACEBD"},
        {"ABC*D*", true, "ABDC"},
        {"AB*CD*", false, "DBAC"},
        {"A*BC", false, "ABC"},      // already at the back
        {"ABC*", true, "ABC"},       // already at the front
        {"A*B*", true, "AB"},        // no unselected element
        {"ABCD", true, "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        Build(QString::fromLatin1(c.Pattern));
        TKRect rect;
        if (c.Forward)
            Graphic->ArangeForward(rect);
        else
            Graphic->ArangeBackward(rect);
        EXPECT_EQ(Names(Objects()), QString::fromLatin1(c.Expected));
        // A step is expected even where the order stays the same: "ABC*" follows a backward case,
        // so the name can only be that of 1535 if the command recorded a new step.
        EXPECT_EQ(LastStep(), MessageText(c.Forward ? 1535 : 1536));
        // The sort numbers have to follow the new order without gaps, starting at 1.
        for (qsizetype i = 0; i < Objects().Count(); ++i)
            EXPECT_EQ(Objects().Element(i)->SortID, i + 1);
    }
}

TEST_F(GraphicOperationsTest, DrawingOrderInsideUnselectedGroupsAndByLayer)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s}) {
        TKClass_TestElement* child = AddElement(*group->GroupObjects(), 10, 10, 20, 20, 1);
        child->Basic()->SetElementName(name);
    }
    Add(u"X"_s, 600);
    // Only the child is selected and not its group, so the move happens within the child list: A
    // goes behind B and C.
    group->GroupObjects()->Element(0)->SetSelectionFlag(true);
    Graphic->K4_SelectionChangedSelectUnknown();
    TKRect rect;
    Graphic->ArangeForward(rect);
    EXPECT_EQ(Names(*group->GroupObjects()), u"BCA"_s);

    // By layer: the elements of the selected layer go to the front in their order, also in groups.
    const quint8 second = Graphic->GetGraphicLayers()->Layers()->AddNewLayer(u"Second"_s)->Number();
    // This also frees the group, so its pointer is not used from here on.
    Objects().FreeAll();
    Add(u"A"_s, 0, 100, second);
    Add(u"B"_s, 100);
    Add(u"C"_s, 200, 100, second);
    Add(u"D"_s, 300);
    Graphic->GetGraphicLayers()->SelectedLayer = second;
    // Taken after the elements are built, so the differences below count only the layer commands.
    const qsizetype before = Graphic->GetBackStepCount();
    Graphic->ArangeLayerForward(rect);
    EXPECT_EQ(Names(Objects()), u"BDAC"_s);
    EXPECT_EQ(Graphic->GetBackStepCount(), before + 1);
    Graphic->ArangeLayerBackward(rect);
    // A and C go to the back in their own order, starting from "BDAC". ArangeBackward would
    // reverse them, so the two commands differ here.
    EXPECT_EQ(Names(Objects()), u"ACBD"_s);
    // Nothing of that layer: no change, no step.
    Graphic->GetGraphicLayers()->SelectedLayer = 9;
    // No element lies on layer 9, so the count stays at the two steps of the calls before.
    Graphic->ArangeLayerForward(rect);
    EXPECT_EQ(Names(Objects()), u"ACBD"_s);
    EXPECT_EQ(Graphic->GetBackStepCount(), before + 2);
}

TEST_F(GraphicOperationsTest, FixLockAndLayerMoves)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    TKClass_TestElement* child = AddElement(*group->GroupObjects(), 10, 10, 20, 20, 1);
    TKClass_TestElement* single = Add(u"S"_s, 600);
    // The child is not selected itself; it has to be fixed and released through its group.
    Select({group, single});

    Graphic->FixSelectedObjects(true);
    EXPECT_TRUE(single->IsFixed());
    EXPECT_TRUE(child->IsFixed());
    EXPECT_EQ(LastStep(), MessageText(1533));
    // Set separately, to show that releasing clears the vertical fixing along with the general
    // one.
    single->SetFixedVertical(true);
    Graphic->UnFixSelectedObjects(true);
    EXPECT_FALSE(single->IsFixed());
    EXPECT_FALSE(child->IsFixed());
    EXPECT_FALSE(single->FixedVertical());
    EXPECT_EQ(LastStep(), MessageText(1534));

    // Locking: every child of every top-level group; unlocking only in selected groups.
    TKClass_GraphicGroup* other = AddPlainGroup(Objects(), 700, 0, 100, 100);
    // Neither this group nor its child is selected, which makes it the check for how far locking
    // and unlocking reach.
    TKClass_TestElement* otherChild = AddElement(*other->GroupObjects(), 710, 10, 20, 20, 1);
    // The child is selected by its flag so that locking has something to take away; a locked
    // element must not stay selected.
    child->SetSelectionFlag(true);
    TKRect rect;
    Graphic->EnableDisableGroupElements(false, rect);
    EXPECT_FALSE(child->CanSelect());
    EXPECT_FALSE(otherChild->CanSelect());
    EXPECT_FALSE(child->Basic()->Selected());
    EXPECT_EQ(LastStep(), MessageText(1531));
    // The rectangle spans the children of both groups: from 10 on the left to 710 + 20 = 730 on
    // the right.
    EXPECT_EQ(rect.Left, 10);
    EXPECT_EQ(rect.Right, 730);
    // With only the first group selected, the child of the other one has to stay locked.
    Select({group});
    Graphic->EnableDisableGroupElements(true, rect);
    EXPECT_TRUE(child->CanSelect());
    EXPECT_FALSE(otherChild->CanSelect());
    EXPECT_EQ(LastStep(), MessageText(1532));

    // Layer move to the change layer; the moved elements are deselected off the layer.
    const quint8 second = Graphic->GetGraphicLayers()->Layers()->AddNewLayer(u"Second"_s)->Number();
    // The target is the change layer, while the active layer remains 1. The moved element
    // therefore ends up off the active layer, which is why its selection is dropped and the count
    // goes to 0.
    Graphic->GetGraphicLayers()->Layers()->ChgLayer = second;
    Select({single});
    Graphic->SetNewLayerForSelectedObjects();
    EXPECT_EQ(single->Basic()->Layer(), second);
    EXPECT_EQ(group->Basic()->Layer(), 1);
    EXPECT_FALSE(single->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 0);
    EXPECT_EQ(LastStep(), MessageText(1610));
}

TEST_F(GraphicOperationsTest, DeletingFreesSelectedElementsAndDeletableChildren)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    TKClass_TestElement* keep = AddElement(*group->GroupObjects(), 10, 10, 20, 20, 1);
    TKClass_TestElement* gone = AddElement(*group->GroupObjects(), 40, 40, 20, 20, 1);
    // For selected children this style decides: with it the child is deleted, without it the child
    // stays although it is selected. Both are set explicitly so the test does not depend on the
    // default.
    gone->AddStyle(TKClass_GraphicBasic::gsb_DeleteInGroup);
    keep->RemoveStyle(TKClass_GraphicBasic::gsb_DeleteInGroup);
    TKClass_TestElement* a = Add(u"A"_s, 600);
    Add(u"B"_s, 700);
    Select({a, keep, gone});
    // Confirms that children count as selected too; otherwise the survival of keep would prove
    // nothing.
    ASSERT_EQ(Graphic->K4_CountSelected, 3);
    TKRect rect;
    EXPECT_TRUE(Graphic->DeleteSelected(true, rect));
    // The group and B are left.
    EXPECT_EQ(Objects().Count(), 2);
    EXPECT_EQ(group->GroupObjects()->Count(), 1);
    EXPECT_EQ(group->GroupObjects()->Element(0), keep);
    EXPECT_EQ(Graphic->K4_CountSelected, 0);
    // The count and the list both have to be empty, because two of the three selected elements no
    // longer exist.
    EXPECT_EQ(Graphic->K4_MultiSelected()->Count(), 0);
    EXPECT_EQ(LastStep(), MessageText(1522));
    // The rectangle covers only what was deleted: from the child at 40 to A at 600 + 50 = 650. The
    // kept child at 10 would otherwise have moved the left edge.
    EXPECT_EQ(rect.Left, 40);
    EXPECT_EQ(rect.Right, 650);
    EXPECT_TRUE(Graphic->IsBadGraph);
    // Nothing selected: nothing deleted, no step.
    const qint32 steps = Graphic->GetBackStepCount();
    EXPECT_FALSE(Graphic->DeleteSelected(false, rect));
    EXPECT_EQ(Graphic->GetBackStepCount(), steps);

    // By layer: no step, no change mark.
    const quint8 second = Graphic->GetGraphicLayers()->Layers()->AddNewLayer(u"Second"_s)->Number();
    Add(u"C"_s, 800, 100, second);
    // The deletion above has set the mark, so it is cleared to see whether the next call sets it.
    Graphic->IsBadGraph = false;
    Graphic->DeleteByLayer(second);
    // The group has no name and adds nothing to the text, hence one letter but a count of 2.
    EXPECT_EQ(Names(Objects()), u"B"_s);
    EXPECT_EQ(Objects().Count(), 2);
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_EQ(Graphic->GetBackStepCount(), steps);
}

TEST_F(GraphicOperationsTest, DuplicatesStepRightAndBecomeTheSelection)
{
    // 2100 units over 140 pixels: four pixels are 60 units, raised to 100.
    const TWO_System zoomed(0, 2970, 2100, 0, 0, 198, 140, 0, false, FitType::UnFit);
    TKClass_TestElement* a = Add(u"A"_s, 0);
    Add(u"B"_s, 200);
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 400, 500, 500);
    TKClass_TestElement* child = AddElement(*group->GroupObjects(), 10, 410, 20, 20, 1);
    child->Basic()->SetElementName(u"c"_s);
    // One element at the top level and one inside an unselected group, so that both places are
    // covered by one call.
    Select({a, child});
    TKRect rect;
    Graphic->Clone(zoomed, rect);
    // The list is now A, B, the group and the copy of A, which is appended at the end. The copy of
    // the child goes into the same group as its original.
    ASSERT_EQ(Objects().Count(), 4);
    TKClass_GraphicElementar* copy = Objects().Element(3);
    EXPECT_EQ(copy->Basic()->ElementName(), u"A"_s);
    // The copy moves by 100 to the right only: x goes from 0 to 100, y stays at 100. The child
    // goes from 10 to 110 in the same way.
    EXPECT_EQ(copy->Basic()->XPos(), 100);
    EXPECT_EQ(copy->Basic()->YPos(), 100);
    ASSERT_EQ(group->GroupObjects()->Count(), 2);
    TKClass_GraphicElementar* childCopy = group->GroupObjects()->Element(1);
    EXPECT_EQ(childCopy->Basic()->XPos(), 110);
    EXPECT_FALSE(a->Basic()->Selected());
    EXPECT_FALSE(child->Basic()->Selected());
    EXPECT_TRUE(copy->Basic()->Selected());
    EXPECT_TRUE(childCopy->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 2);
    EXPECT_EQ(LastStep(), MessageText(1523));
    // The rectangle is that of the originals, 0 to 50 and 10 to 30; the copies, which reach to
    // 150, are not part of it.
    EXPECT_EQ(rect.Left, 0);
    EXPECT_EQ(rect.Right, 50);

    // The offset steps for other zooms: 1:1 gives 4 → 10; 100 units a pixel gives 400 → 500.
    struct Case {
        qint32 PagePerPixel;
        qint32 Offset;
    };
    // Four pixels are raised to the next step: 3 units a pixel give 12 and so 50, 200 give 800 and
    // so 1000, and 300 give 1200 and so 5000.
    for (const Case c : {Case{1, 10}, Case{3, 50}, Case{100, 500}, Case{200, 1000}, Case{300, 5000}}) {
        SCOPED_TRACE(c.PagePerPixel);
        Objects().FreeAll();
        TKClass_TestElement* e = Add(u"E"_s, 0);
        Select({e});
        // The page is enlarged by the factor while the pixel size stays at 2100 by 2970, so the
        // factor is exactly the number of page units per pixel.
        const TWO_System world(0, 2970 * c.PagePerPixel, 2100 * c.PagePerPixel, 0, 0, 2970, 2100, 0, false,
                               FitType::UnFit);
        Graphic->Clone(world, rect);
        EXPECT_EQ(Objects().Element(1)->Basic()->XPos(), c.Offset);
    }
}

TEST_F(GraphicOperationsTest, GroupingUngroupingAndMerging)
{
    TKClass_TestElement* a = Add(u"A"_s, 0);
    TKClass_TestElement* b = Add(u"B"_s, 200, 300);
    Add(u"C"_s, 400);
    // One element is not enough for a group.
    Select({a});
    EXPECT_FALSE(Graphic->CanCreateGroup());
    Select({a, b});
    ASSERT_TRUE(Graphic->CanCreateGroup());
    TKRect rect;
    Graphic->CreateGroup(rect);
    // C and the new group remain at the top level, with the group behind C because it is added at
    // the end.
    ASSERT_EQ(Objects().Count(), 2);
    auto* group = ObjectAs<TKClass_GraphicGroup>(Objects().Element(1));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Names(*group->GroupObjects()), u"AB"_s);
    // The group takes the rectangle around its children: A covers 0 to 50 and 100 to 150, B covers
    // 200 to 250 and 300 to 350, so it starts at 0, 100 and is 250 wide and 250 high.
    EXPECT_EQ(group->Basic()->XPos(), 0);
    EXPECT_EQ(group->Basic()->YPos(), 100);
    EXPECT_EQ(group->Basic()->XWide(), 250);
    EXPECT_EQ(group->Basic()->YWide(), 250);
    // While in the group the elements can neither be selected nor stay selected; the selection
    // passes to the group.
    EXPECT_FALSE(a->CanSelect());
    EXPECT_FALSE(a->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_SelectedElement, group);
    EXPECT_EQ(Graphic->K4_CountSelected, 1);
    EXPECT_EQ(LastStep(), MessageText(1529));

    ASSERT_TRUE(Graphic->CanDestroyGroup());
    Graphic->DestroyGroup(rect);
    // The children go to the end of the list in their order, not back to their old places, so C is
    // now first.
    EXPECT_EQ(Names(Objects()), u"CAB"_s);
    EXPECT_TRUE(a->CanSelect());
    EXPECT_TRUE(b->CanSelect());
    // The freed elements become the selection in place of the group, and so there is no group left
    // to destroy.
    EXPECT_TRUE(a->Basic()->Selected());
    EXPECT_TRUE(b->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 2);
    EXPECT_EQ(LastStep(), MessageText(1530));
    EXPECT_FALSE(Graphic->CanDestroyGroup());

    // Merging two plain groups into the left-most one.
    Objects().FreeAll();
    // The right group is created and selected first, so taking the first one instead of the
    // left-most would be noticed.
    TKClass_GraphicGroup* right = AddPlainGroup(Objects(), 600, 0, 100, 100);
    AddElement(*right->GroupObjects(), 610, 10, 20, 20, 1)->Basic()->SetElementName(u"r"_s);
    TKClass_GraphicGroup* left = AddPlainGroup(Objects(), 0, 50, 100, 100);
    AddElement(*left->GroupObjects(), 10, 60, 20, 20, 1)->Basic()->SetElementName(u"l"_s);
    Select({right, left});
    ASSERT_TRUE(Graphic->CanJoinGroups());
    Graphic->JoinGroups(rect);
    ASSERT_EQ(Objects().Count(), 1);
    // The surviving group is the left object itself, not a new one, so pointers to it remain
    // valid. The right group is gone.
    EXPECT_EQ(Objects().Element(0), left);
    // The children already in the left group come first, those taken over follow.
    EXPECT_EQ(Names(*left->GroupObjects()), u"lr"_s);
    // The rectangle grows to cover both groups: 0 to 100 and 600 to 700 across, 50 to 150 and 0 to
    // 100 down, which gives 700 by 150 starting at 0, 0.
    EXPECT_EQ(left->Basic()->XPos(), 0);
    EXPECT_EQ(left->Basic()->YPos(), 0);
    EXPECT_EQ(left->Basic()->XWide(), 700);
    EXPECT_EQ(left->Basic()->YWide(), 150);
    EXPECT_EQ(Graphic->K4_SelectedElement, left);
    EXPECT_EQ(LastStep(), MessageText(1574));

    // A quick layout allows none of them.
    Graphic->SetIsQuickLayout(true);
    // The merged group is still the selected element, so there is a group to which the answer can
    // refer.
    EXPECT_FALSE(Graphic->CanDestroyGroup());
    Graphic->SetIsQuickLayout(false);
}

TEST_F(GraphicOperationsTest, FrameConversionKeepsChildrenQueriesAndSortId)
{
    Add(u"A"_s, 0);
    auto* frame = ObjectAs<TKClass_MObjectFrame>(Objects().AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    frame->SetElementRectangle(QRect(100, 200, 800, 900));
    frame->Basic()->SetElementName(u"F"_s);
    AddElement(*frame->GroupObjects(), 110, 210, 20, 20, 1)->Basic()->SetElementName(u"x"_s);
    // The queries are checked before use, since the next line goes through the pointer and the
    // conversion has to carry them over.
    ASSERT_NE(frame->GetFrameQueries(), nullptr);
    frame->GetFrameQueries()->AddClassToCollection(ClassOf<TKClass_KQSingleQuery>());
    Add(u"B"_s, 1000);
    // Read before the conversion, because the frame is replaced by an object of another class and
    // must not be used afterwards.
    const qint32 sortId = frame->SortID;
    TKRect rect;
    Graphic->ChangeFrame(frame, rect);
    ASSERT_EQ(Objects().Count(), 3);
    // The new frame stands behind A and B at the end of the list, although the old one stood
    // between them. Its sort number is what keeps the old place.
    auto* single = ObjectAs<TKClass_SObjectFrame>(Objects().Element(2));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Basic()->Ident(), KLOT_SObjectFrame);
    EXPECT_EQ(single->Basic()->ElementName(), u"F"_s);
    EXPECT_EQ(single->Basic()->XPos(), 100);
    EXPECT_EQ(single->Basic()->YWide(), 900);
    EXPECT_EQ(Names(*single->GroupObjects()), u"x"_s);
    EXPECT_EQ(single->GetFrameQueries()->Count(), 1);
    EXPECT_EQ(single->SortID, sortId);
    EXPECT_EQ(Graphic->K4_SelectedElement, single);
    EXPECT_EQ(LastStep(), MessageText(4003));
    EXPECT_EQ(rect.Left, 100);

    // Back again; other elements are left alone.
    Graphic->ChangeFrame(single, rect);
    // Converting back again puts a new object at the end, so single is no longer valid either.
    EXPECT_NE(ObjectAs<TKClass_MObjectFrame>(Objects().Element(2)), nullptr);
    const qint32 steps = Graphic->GetBackStepCount();
    // A is neither kind of frame; the unchanged step count shows that the call leaves it alone
    // without recording anything.
    Graphic->ChangeFrame(Objects().Element(0), rect);
    EXPECT_EQ(Graphic->GetBackStepCount(), steps);
}

// Adds frames with a depth column and an optional object, so the ground level of each can be found
// or is deliberately missing.
class GroundLevelTest : public GraphicOperationsTest {
protected:
    // A single-object frame at x with its depth column at column y and an object of the
    // elevation; without elevation no object.
    TKClass_SObjectFrame* Frame(qint32 x, qint32 columnY, const QString& elevation)
    {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(Objects().AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        frame->Basic()->SetLayer(1);
        // The top edge is 100 for every frame, so any other value of YPos after the command means
        // the frame was moved.
        frame->SetElementRectangle(QRect(x, 100, 500, 1500));
        TKClass_KindColumn* column = AddColumn(*frame, KLOT_EDinCol, x + 50, columnY, 300, 1000, 10.0, u"Log"_s);
        frame->SetUpNewElementar(column);
        // Leaving out the object leaves the frame without an elevation, which is the missing-data
        // case.
        if (!elevation.isEmpty()) {
            TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"200"_s, QString());
            object->GENDATA_SetFieldContent(u"ZCOORDB"_s, elevation, true, false);
            frame->LoadedSVs()->AddLoadedKolvexObject(std::move(object), false);
        }
        // Only the flag is set; the test has to call K4_SelectionChangedSelectUnknown once all its
        // frames exist.
        frame->SetSelectionFlag(true);
        return frame;
    }
    static qint32 ColumnY(TKClass_SObjectFrame* frame) { return Column(*frame)->Basic()->YPos(); }
};

TEST_F(GroundLevelTest, FramesFollowTheLeftMostGroundLevel)
{
    // The right frame is created first, so the reference has to be found by position and not by
    // order in the list.
    TKClass_SObjectFrame* right = Frame(1200, 300, u"110"_s);
    TKClass_SObjectFrame* left = Frame(0, 200, u"112"_s);
    Graphic->K4_SelectionChangedSelectUnknown();
    const double scale = left->GetGroupScaleProperties()->GraphicOutScale();
    // The scale is a divisor below.
    ASSERT_GT(scale, 0);
    const qint32 rightTop = right->Basic()->YPos();
    qint32 y0 = 0, y = 0;
    double e0 = 0, e = 0;
    // Both values are read before the command, because it moves the right frame and with it the
    // position of its ground level.
    ASSERT_TRUE(left->GetNNGOK(y0, e0));
    ASSERT_TRUE(right->GetNNGOK(y, e));
    // The elevations 112 and 110 differ by 2, which the scale converts to page units; added to
    // that is the distance between the two drawn ground levels. The sum is how far the right frame
    // has to move so that equal elevations lie at equal height.
    const qint32 d = qint32(std::nearbyint((e0 - e) / scale)) + y0 - y;
    // With a shift of 0 the position check below would pass even if nothing had been moved.
    ASSERT_NE(d, 0);
    // A shift larger than the page height is refused by the command, so the test could not expect
    // a move then.
    if (std::abs(d) > Graphic->GetPageSizeY())
        GTEST_SKIP() << "the scale of the frame puts 2 m beyond the page";
    EXPECT_TRUE(Graphic->DoArangeNN());
    EXPECT_EQ(right->Basic()->YPos(), rightTop + d);
    // The left-most frame is the reference and stays where it is.
    EXPECT_EQ(left->Basic()->YPos(), 100);
    EXPECT_EQ(LastStep(), MessageText(1538));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

TEST_F(GroundLevelTest, MissingDataAndMovesBeyondThePageAreReported)
{
    TKClass_SObjectFrame* right = Frame(1200, 300, u"110"_s);
    // The frame without an elevation is the left-most one, so the reference itself is missing.
    Frame(0, 200, QString());
    Graphic->K4_SelectionChangedSelectUnknown();
    const qint32 steps = Graphic->GetBackStepCount();
    EXPECT_FALSE(Graphic->DoArangeNN());
    // Has to hold before the first notice is read by index.
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, MessageText(1488));
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(1489));
    // After the refusal neither a moved frame nor an undo step may remain.
    EXPECT_EQ(right->Basic()->YPos(), 100);
    EXPECT_EQ(Graphic->GetBackStepCount(), steps);

    // A difference of elevation far beyond the page.
    Interaction.Notices.clear();
    // Frees the frames of the first part, including the one right points to.
    Objects().FreeAll();
    // Against 112 this makes a difference of 90112, which after the conversion by the scale lies
    // far beyond the page height.
    TKClass_SObjectFrame* far = Frame(1200, 300, u"-90000"_s);
    Frame(0, 200, u"112"_s);
    Graphic->K4_SelectionChangedSelectUnknown();
    EXPECT_FALSE(Graphic->DoArangeNN());
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(1489));
    // The caption is the same as for missing data, so the text is what tells the two notices
    // apart; it is printed in full if the check fails.
    EXPECT_TRUE(Interaction.Notices[0].Msg.contains(u"B 7"_s)) << Interaction.Notices[0].Msg.toStdString();
    // The refused move must leave the frame at its original top edge.
    EXPECT_EQ(far->Basic()->YPos(), 100);
}

} // namespace
} // namespace TK_Graphic_Operations_test
