// The selection bookkeeping of the document: the status texts and the order of their
// notifications, the counts across layers, equal kinds, the layer name of the selection, the
// multiple selection's group tests and anchors, and the undo steps.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_GraphicSelection_test {
namespace {

// Each test starts with a fresh document whose active layer is 1, a further empty layer and a sink
// that records the document's notifications as strings. Tests place elements with Add, select them
// through Select or by setting flags directly, and then compare the document's answers and the
// recorded calls.
class GraphicSelectionTest : public GraphicGroupFixture {
protected:
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->GetGraphicLayers()->SetActLayer(1);
        Graphic->SetMsgWinHandle(&Sink);
        // The number is read back from the new layer, so no test relies on which number the layer
        // list hands out.
        Second = Graphic->GetGraphicLayers()->Layers()->AddNewLayer(u"Second"_s)->Number();
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order of declaration, so without this reset Sink would
        // go before Graphic. Ending the document here means the sink it was given still exists,
        // and so does whatever the base fixture set up.
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }

    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    // Only the left edge varies: x = 100 gives the rectangle 100, 100, 150, 150. The kind is set
    // after creation, and the layer is 1 unless a test passes another.
    TKClass_TestElement* Add(quint16 kind, qint32 x, quint8 layer = 1)
    {
        TKClass_TestElement* element = AddElement(Objects(), x, 100, 50, 50, layer);
        element->Basic()->SetIdent(kind);
        return element;
    }
    // Replaces the selection: old flags are cleared first, then the new ones are set, and the
    // document is told once at the end rather than per element. An empty list leaves nothing
    // selected.
    void Select(std::initializer_list<TKClass_GraphicElementar*> elements)
    {
        Graphic->K4_ResetAllSelection();
        for (TKClass_GraphicElementar* element : elements)
            element->SetSelectionFlag(true);
        Graphic->K4_SelectionChangedSelectUnknown();
    }

    TKOwned<TKClass_Graphic> Graphic;
    RecordingGraphicSink Sink;
    TWO_System World = TWO_System::CreatePage(1000, 800);
    quint8 Second = 0;
};

TEST_F(GraphicSelectionTest, StatusTextsForNoneOneAndSeveral)
{
    TKClass_TestElement* a = Add(KLOT_Rectangle, 0);
    TKClass_TestElement* b = Add(KLOT_Rectangle, 100);
    TKClass_TestElement* c = Add(KLOT_Rectangle, 200);
    a->Caption = u"Box"_s;
    // Drops whatever was recorded while the elements were being added.
    Sink.Calls.clear();
    Select({a, b, c});
    EXPECT_EQ(Graphic->CurrentElementName, u"3 Objects\t"_s);
    // Only the last two entries are compared, because Select also resets the old selection and may
    // record calls of its own first. The final figure matches the number selected: 3 here, 0 after
    // the reset, 1 for the single element below.
    EXPECT_EQ(Sink.Calls.mid(Sink.Calls.size() - 2), (QStringList{u"send 1 0"_s, u"post 3 3"_s}));
    EXPECT_EQ(Graphic->K4_MultiSelected()->Count(), 3);

    Sink.Calls.clear();
    Graphic->K4_ResetAllSelection();
    EXPECT_EQ(Graphic->CurrentElementName, MessageText(1059) + u"\t"_s);
    // Here the whole list is compared, so a reset must notify exactly twice, in this order.
    EXPECT_EQ(Sink.Calls, (QStringList{u"send 1 0"_s, u"post 3 0"_s}));
    EXPECT_EQ(Graphic->K4_MultiSelected()->Count(), 0);
    EXPECT_FALSE(a->Basic()->Selected());

    Sink.Calls.clear();
    EXPECT_TRUE(Graphic->SetSelectionToThis(nullptr, World, a));
    // A single element shows its caption before the tab and its layer's name after it; for several
    // elements nothing follows the tab.
    EXPECT_EQ(Graphic->CurrentElementName, u"Box\t"_s + Graphic->GetGraphicLayers()->Layers()->NameByNumber(1));
    EXPECT_EQ(Sink.Calls.mid(Sink.Calls.size() - 2), (QStringList{u"send 1 0"_s, u"send 3 1"_s}));
    EXPECT_EQ(Graphic->K4_SelectedElement, a);
    // Selecting the element that is already the selection reports false.
    EXPECT_FALSE(Graphic->SetSelectionToThis(nullptr, World, a));
}

TEST_F(GraphicSelectionTest, CountsFollowTheLayerSetting)
{
    TKClass_TestElement* a = Add(KLOT_Rectangle, 0);
    TKClass_TestElement* b = Add(KLOT_Rectangle, 100, Second);
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 300, 0, 400, 400);
    TKClass_TestElement* child = AddElement(*group->GroupObjects(), 320, 20, 50, 50);
    a->SetSelectionFlag(true);
    b->SetSelectionFlag(true);
    child->SetSelectionFlag(true);
    // With only the active layer in use, a and the group's child count, which gives 2. With all
    // layers, b on the second layer joins them, which gives 3; the layers now differ, so the
    // number becomes -1 and a message text replaces the name.
    const struct {
        bool AllLayers;
        qint32 Count;
        qint32 LayerNumber;
        QString LayerName;
    } rows[] = {{false, 2, 1, Graphic->GetGraphicLayers()->Layers()->NameByNumber(1)},
                {true, 3, -1, MessageText(3116)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.AllLayers);
        Graphic->GetGraphicLayers()->SetUseAllLayers(row.AllLayers);
        EXPECT_EQ(Graphic->K4_CountSelectedObjects(), row.Count);
        EXPECT_EQ(Graphic->K4_MultiSelected()->Count(), row.Count);
        // Zero is in neither row, so the call must write the number itself to pass.
        qint32 layer = 0;
        EXPECT_EQ(Graphic->GetMultiSelectedLayerName(layer), row.LayerName);
        EXPECT_EQ(layer, row.LayerNumber);
    }
    Graphic->GetGraphicLayers()->SetUseAllLayers(false);
    Graphic->K4_ResetAllSelection();
    qint32 layer = 0;
    // An empty selection also yields -1, the number used for mixed layers; only the empty name
    // tells the two apart.
    EXPECT_EQ(Graphic->GetMultiSelectedLayerName(layer), QString());
    EXPECT_EQ(layer, -1);
    EXPECT_EQ(Graphic->K4_GetSingleSelectedObject(), nullptr);
    child->SetSelectionFlag(true);
    // An element inside a group is found as the single selection, while the group around it, not
    // being selected itself, is not reported.
    EXPECT_EQ(Graphic->K4_GetSingleSelectedObject(), child);
    EXPECT_EQ(Graphic->K4_GetSingleSelectedGroup(), nullptr);

    Graphic->CountLayerElements(&Objects());
    // Counting descends into groups: a, the group and its child make 3 on layer 1, and b is alone
    // on the other.
    EXPECT_EQ(Graphic->GetGraphicLayers()->Layers()->ByNumber(1)->ObjCount, 3);
    EXPECT_EQ(Graphic->GetGraphicLayers()->Layers()->ByNumber(Second)->ObjCount, 1);
}

TEST_F(GraphicSelectionTest, EqualKindsAndSelectingThem)
{
    TKClass_TestElement* a = Add(KLOT_Text, 0);
    TKClass_TestElement* b = Add(KLOT_Text, 100);
    TKClass_TestElement* c = Add(KLOT_Rectangle, 200);
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 300, 0, 400, 400);
    group->Basic()->SetIdent(KLOT_EGroup);
    TKClass_TestElement* child = AddElement(*group->GroupObjects(), 320, 20, 50, 50);
    child->Basic()->SetIdent(KLOT_Text);
    // KLOT_Null stands for no common kind: it is returned for nothing selected, for mixed kinds
    // and for a group.
    EXPECT_EQ(Graphic->K4_GetEqualSelectedObjects(), KLOT_Null);
    Select({a});
    EXPECT_EQ(Graphic->K4_GetEqualSelectedObjects(), KLOT_Text);
    EXPECT_TRUE(Graphic->CanSelectEqual());
    // Starting from a alone, this adds b and the text inside the group but leaves the rectangle
    // out, hence a count of 3.
    Graphic->K4_SelectEqualObjects(nullptr, World, KLOT_Text);
    EXPECT_TRUE(b->Basic()->Selected());
    EXPECT_TRUE(child->Basic()->Selected());
    EXPECT_FALSE(c->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 3);
    Select({a, c});
    EXPECT_EQ(Graphic->K4_GetEqualSelectedObjects(), KLOT_Null);
    Select({group});
    EXPECT_EQ(Graphic->K4_GetEqualSelectedObjects(), KLOT_Null);   // groups never
    EXPECT_EQ(Graphic->K4_GetSingleSelectedGroup(), group);
    Graphic->SetIsQuickLayout(true);
    Select({a});
    // The same selection was accepted above; only the quick layout setting has changed.
    EXPECT_FALSE(Graphic->CanSelectEqual());
}

TEST_F(GraphicSelectionTest, CountingAndFindingByKind)
{
    // The frame further right is added first, so that the first match in the document's order and
    // the leftmost match are different frames.
    TKClass_TestFrame* right = AddFrame(Objects(), KLOT_SObjectFrame, 600, 0, 100, 100);
    TKClass_TestFrame* left = AddFrame(Objects(), KLOT_SObjectFrame, 100, 0, 100, 100);
    TKClass_TestFrame* multi = AddFrame(Objects(), KLOT_MObjectFrame, 50, 0, 10, 10);
    AddColumn(*right, KLOT_SObjectFrame, 610, 10, 10, 10);   // a frame kind inside: not counted
    AddColumn(*right, KLOT_Text, 620, 10, 10, 10);
    Add(KLOT_Text, 0);
    EXPECT_EQ(Graphic->K4_CountElementsByType(KLOT_SObjectFrame), 2);
    EXPECT_EQ(Graphic->SingleFrameCount(), 2);
    EXPECT_TRUE(Graphic->HasSFrames());
    EXPECT_TRUE(Graphic->HasMFrames());
    // Unlike the frame kind, a text inside a frame does count: one column in right plus the free
    // text make 2.
    EXPECT_EQ(Graphic->K4_CountElementsByType(KLOT_Text), 2);
    EXPECT_EQ(Graphic->K4_GetFirstGroupByType(OTypeSet({KLOT_SObjectFrame, KLOT_MObjectFrame})), right);
    EXPECT_EQ(Graphic->GetMinLeftGroup(OTypeSet({KLOT_SObjectFrame}), false), left);
    EXPECT_EQ(Graphic->GetMinLeftGroup(OTypeSet({KLOT_SObjectFrame, KLOT_MObjectFrame}), false), multi);
    // The last argument limits the search to selected groups, and nothing is selected yet.
    EXPECT_EQ(Graphic->GetMinLeftGroup(OTypeSet({KLOT_SObjectFrame}), true), nullptr);
    Select({right, multi});
    EXPECT_EQ(Graphic->K4_CountSelectedGroupsByType(KLOT_SObjectFrame), 1);
    EXPECT_EQ(Graphic->GetMinLeftGroup(OTypeSet({KLOT_SObjectFrame}), true), right);
    TKRect extent;
    EXPECT_TRUE(Graphic->GetExtRForSelectedTypes(OTypeSet({KLOT_SObjectFrame}), extent));
    EXPECT_EQ(extent, (TKRect{600, 0, 700, 100}));
    EXPECT_TRUE(Graphic->GetExtRForSelectedTypes(TKL_OTypeSet(), extent));
    // An empty kind set means no filter: 600, 0, 700, 100 joined with 50, 0, 60, 10 gives 50, 0,
    // 700, 100.
    EXPECT_EQ(extent, (TKRect{50, 0, 700, 100}));
    // The text column inside the selected frame does not count as selected, so no extent is found.
    EXPECT_FALSE(Graphic->GetExtRForSelectedTypes(OTypeSet({KLOT_Text}), extent));
    EXPECT_EQ(Graphic->CountSelectedOnlyDelAV(), 2);
    TObjPointerColl list;
    Graphic->GetSimpleLayerElements(1, OTypeSet({KLOT_Text, KLOT_MObjectFrame}), list);
    EXPECT_EQ(list.Count(), 2);
}

// ---------------------------------------------------------------------------------------------
// The multiple selection

TEST_F(GraphicSelectionTest, GroupTestsOfTheMultipleSelection)
{
    TKClass_TestElement* a = Add(KLOT_Rectangle, 0);
    TKClass_TestElement* b = Add(KLOT_Rectangle, 60);
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 300, 0, 100, 100);
    group->Basic()->SetIdent(KLOT_EGroup);
    TKClass_TestElement* inside = AddElement(*group->GroupObjects(), 310, 10, 20, 20);
    TKClass_TestFrame* single = AddFrame(Objects(), KLOT_SObjectFrame, 500, 0, 100, 100);
    TKClass_TestFrame* multi = AddFrame(Objects(), KLOT_MObjectFrame, 700, 0, 100, 100);
    Graphic->GetGraphicLayers()->SetUseAllLayers(true);

    enum Test { Create, Destroy, Disable, Enable, Join };
    const struct {
        const char* Name;
        // The arrays behind these lists live as long as rows because they are initialised in place
        // as part of it. A list assigned to a row afterwards would point at an array that is
        // already gone.
        std::initializer_list<TKClass_GraphicElementar*> Selection;
        Test Which;
        bool Result;
        // The number is checked for refusals too. For joining and enabling it covers groups and
        // frames only, so two plain elements give 0; for creating, a plain element counts as well,
        // so an element and a group give 2.
        qint32 N;
    } rows[] = {
        {"one element", {a}, Create, false, 1},
        {"two elements", {a, b}, Create, true, 2},
        {"an element and a group", {a, group}, Create, false, 2},
        {"an element inside a group", {inside}, Create, false, 1},
        {"an element inside a group", {inside}, Disable, true, 1},
        {"group and single frame", {group, single}, Destroy, false, 2},
        {"group and single frame", {group, single}, Join, true, 2},
        {"group, single and multi frame", {group, single, multi}, Join, false, 3},
        {"a plain group", {group}, Destroy, true, 1},
        {"one group", {group}, Join, false, 1},
        {"elements only", {a, b}, Join, false, 0},
        {"group and frames", {group, single, multi}, Enable, true, 3},
        {"elements only", {a, b}, Enable, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Some names occur in two rows, so the kind of test is needed to tell which row failed.
        SCOPED_TRACE(int(row.Which));
        Select(row.Selection);
        const TKClass_MultiSelectedObjects* selection = Graphic->K4_MultiSelected();
        // Stops the test on a mismatch, since the answers below would then describe a different
        // selection from the row's.
        ASSERT_EQ(selection->Count(), qsizetype(row.Selection.size()));
        // No row expects -1, so a test that leaves the number unwritten fails.
        qint32 n = -1;
        bool result = false;
        switch (row.Which) {
        case Create:
            result = selection->CanCreateGroup(n);
            break;
        case Destroy:
            result = selection->CanDestroyGroup(n);
            break;
        case Disable:
            result = selection->CanDisableGrpElements(n);
            break;
        case Enable:
            result = selection->CanEnableGrpElements(n);
            break;
        case Join:
            result = selection->CanJoinGroups(n);
            break;
        }
        EXPECT_EQ(result, row.Result);
        EXPECT_EQ(n, row.N);
    }
    Select({a, inside});
    EXPECT_TRUE(Graphic->K4_MultiSelected()->HasElementsInGroup());
    EXPECT_EQ(Graphic->K4_MultiSelected()->GetParentGraphic(), Graphic.get());
    TKRect sum;
    EXPECT_TRUE(Graphic->K4_MultiSelected()->GetExtRSumme(sum));
    // Joins 0, 100, 50, 150 of a with 310, 10, 330, 30 of the element inside the group.
    EXPECT_EQ(sum, (TKRect{0, 10, 330, 150}));
    Graphic->K4_ResetAllSelection();
    EXPECT_FALSE(Graphic->K4_MultiSelected()->GetExtRSumme(sum));
    // The rectangle still held the previous result, so this shows that an empty selection clears
    // it as well as returning false.
    EXPECT_EQ(sum, TKRect());
    EXPECT_EQ(Graphic->K4_MultiSelected()->GetParentGraphic(), nullptr);
}

TEST_F(GraphicSelectionTest, MultipleSelectionSetsAnchorsAndNeverOwnsItsElements)
{
    TKClass_TestElement* a = Add(KLOT_Rectangle, 0);
    TKClass_TestElement* b = Add(KLOT_Text, 100);
    // The two elements start with different anchors and one is dynamic, so the single call below
    // has to change both properties.
    a->Basic()->SetAnchorType(at_Left);
    b->Basic()->SetAnchorType(at_Bottom);
    b->Basic()->SetAnchorDynamic(true);
    Select({a, b});
    Graphic->K4_MultiSelected()->SetAnchorType(at_Right, false);
    for (const TKClass_TestElement* element : {a, b}) {
        EXPECT_EQ(element->Basic()->AnchorType(), at_Right);
        EXPECT_FALSE(element->Basic()->AnchorDynamic());
    }
    TKClass_MultiSelectedObjects* selection = Graphic->K4_MultiSelected();
    EXPECT_EQ(selection->UserClassName(), MessageText(3115));
    EXPECT_EQ(selection->GroupFunctions()->UserClassName(), MessageText(3118));
    EXPECT_EQ(selection->GroupAnchors()->UserClassName(), MessageText(8678));
    EXPECT_EQ(selection->TreeViewUI_DefaultClass(), selection->GroupFunctions());
    EXPECT_EQ(selection->GroupAnchors()->MultiSelection(), selection);
    // Freeing an element while it is listed leaves no reference behind; the document outlives
    // its list, which frees nothing.
    Objects().FreeItem(a);
    Graphic->ElementDeleted(a);
    // Losing one listed element empties the whole list, not just its entry. b keeps its selection
    // flag, so the notification that follows finds it again as the single selected element.
    EXPECT_EQ(selection->Count(), 0);
    Graphic->K4_SelectionChangedSelectUnknown();
    EXPECT_EQ(Graphic->K4_SelectedElement, b);
    // The document goes while b is still selected; the reset in TearDown then finds an empty
    // holder.
    Graphic.reset();
}

TEST_F(GraphicSelectionTest, UndoStepsAreStoredUnderTheirNamesAndReadAsAGraphic)
{
    Graphic->StoreToBackStream(u"x "_s, 1518, false);   // no store yet: nothing
    EXPECT_EQ(Graphic->BackSteps(), nullptr);
    Graphic->InitialisizeBackSteps();
    Graphic->SetIsLayout(true);
    Graphic->StoreToBackStream(u"Rectangle "_s, 1518, false);
    Graphic->StoreToBackStream(QString(), 1524, false);
    // The steps are accessed by index next, so a wrong count must end the test here.
    ASSERT_EQ(Graphic->BackSteps()->Count(), 2);
    // The step name is the given text followed directly by the message, so the separating space
    // has to come from the caller. With an empty text the message stands alone.
    EXPECT_EQ(Graphic->BackSteps()->Step(0)->StepName, u"Rectangle "_s + MessageText(1518));
    EXPECT_EQ(Graphic->BackSteps()->Step(1)->StepName, MessageText(1524));
    // After two stores the position is 2, one past the index of the last step.
    EXPECT_EQ(Graphic->BackSteps()->ActStep, 2);
    EXPECT_TRUE(Graphic->IsLayout());
    TKolvexStream* stream = Graphic->BackSteps()->Step(1)->TheStream();
    // The step is read from its beginning, so the stream is rewound whatever position it was left
    // at.
    stream->seek(0);
    TKOwned<TKClass_Graphic> restored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    restored->LoadKolvexClassFromStream(stream);
    // The stored document was a layout and still is after storing, yet the one read back from the
    // step is not.
    EXPECT_FALSE(restored->IsLayout());
}

} // namespace
} // namespace TK_GraphicSelection_test
