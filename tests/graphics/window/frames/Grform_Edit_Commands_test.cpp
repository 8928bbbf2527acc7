/*
 * Runs the editing commands of the paint surface on a small document and checks what each leaves
 * behind: drawing order, selection, element styles, undo steps and posted codes. The fixture adds
 * four rectangles, stores the state as the first undo step and replaces the surface's notification
 * sink with a recording one. A test then selects elements, calls a command and compares the
 * element names in drawing order and the name and number of the steps. Tests that need the
 * window's own reaction put its sink back first. Pointers to elements must not be used after the
 * command that deletes them.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include <functional>

using namespace Qt::StringLiterals;

namespace Grform_Edit_Commands_test {
namespace {

// The graphics window with four rectangles A to D side by side on the active layer, undo
// prepared and the document unchanged; the surface's codes go to a recording sink.
class PaintSurfaceCommandTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // The frames' stored project parameters and results, for the undo steps.
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(900, 700);
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        // Lefts are 100, 600, 1100 and 1600 with a width of 400, which leaves gaps of 100 between
        // the rectangles.
        for (int i = 0; i < 4; ++i)
            Rects.append(AddRect(QRect(100 + 500 * i, 100, 400, 300), QString(QChar(u'A' + i))));
        // Called after the rectangles are added, so they belong to the first undo step and do not
        // count as a change.
        Prepare();
        // The window's sink is kept for TearDown and for tests that need the window to react.
        WindowSink = Surface->MsgWinHandle();
        Surface->SetMsgWinHandle(&Sink);
    }
    void TearDown() override
    {
        // The recording sink is a member of this fixture, so the surface must let go of it before
        // the base class takes the window down. A null surface means SetUp stopped early and no
        // sink was exchanged.
        if (Surface)
            Surface->SetMsgWinHandle(WindowSink);
        GraphicsMainWindowTest::TearDown();
    }

    // The new element goes to the end of the collection, which makes it the last in drawing order;
    // calls for A to D therefore give the order ABCD.
    TKClass_DrawRectangle* AddRect(const QRect& R, const QString& Name)
    {
        auto* rect = ObjectAs<TKClass_DrawRectangle>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
        rect->Basic()->SetLayer(Document().ActLayer());
        rect->Basic()->SetElementName(Name);
        rect->SetElementRectangle(R);
        return rect;
    }
    // Does for the frame types what AddRect does for rectangles; T must be a class the collection
    // can create.
    template <class T>
    T* AddFrame(const QRect& R, const QString& Name)
    {
        auto* frame = ObjectAs<T>(Objects()->AddClassToCollection(ClassOf<T>()));
        frame->Basic()->SetLayer(Document().ActLayer());
        frame->Basic()->SetElementName(Name);
        frame->SetElementRectangle(R);
        return frame;
    }
    // Calculated, undo prepared (the state as its first step), unchanged.
    void Prepare()
    {
        // The calculation comes before the undo start so that the stored state is a calculated
        // one. The changed flag is cleared afterwards, and a later true value then comes from the
        // command under test.
        Document().CalcAllDraw();
        Document().InitialisizeBackSteps();
        Document().ResetBackStream();
        Document().IsBadGraph = false;
        Surface->ZoomToPage();
        ProcessEvents();
    }
    // The elements become the selection, as a selecting drag leaves it.
    void Select(std::initializer_list<TKClass_GraphicElementar*> Elements)
    {
        // The flags are set directly on the elements, so the surface has to be told afterwards;
        // that call brings the document's selection data up to date. An empty list clears the
        // selection.
        Document().SetAllSelectionFlag(false);
        for (TKClass_GraphicElementar* element : Elements)
            element->SetSelectionFlag(true);
        Surface->SelectionChangedSelectUnknown();
    }
    // The top-level elements by name, in drawing order.
    QString Order() const
    {
        // Children of a group do not appear, just the group's own name. With one-letter names the
        // result reads as the order itself, for example BCDA once A has moved to the end.
        QString names;
        for (qsizetype i = 0; i < Objects()->Count(); ++i)
            names += Objects()->Element(i)->Basic()->ElementName();
        return names;
    }
    QPoint Pixel(qint32 X, qint32 Y) const
    {
        // The conversion is taken anew on each call, so the pixel fits the zoom of that moment and
        // should not be kept across a zoom change.
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    TKClass_GraphicObjects* Objects() const { return Document().GetGraphicObjects(); }
    QString LastStepName() const
    {
        TKLO_BackSteps* steps = Document().BackSteps();
        // Steps are appended, so the newest is at Count() - 1; without steps the name is empty.
        return steps && steps->Count() > 0 ? steps->Step(steps->Count() - 1)->StepName : QString();
    }
    // Needs the undo steps to exist, which Prepare() sees to. The count includes the starting
    // state, so it is 1 before the first command.
    qsizetype StepCount() const { return Document().BackSteps()->Count(); }
    static bool HasStyle(const TKClass_GraphicElementar* Element, quint16 Style)
    {
        // True as soon as one bit of the given style is set.
        return (Element->Basic()->Style() & Style) != 0;
    }

    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
    // Plain pointers to elements held by the document; an entry is stale once its element is
    // deleted.
    QList<TKClass_DrawRectangle*> Rects;
    TRecordingGraphicSink Sink;
    IKolvexGraphicNotificationSink* WindowSink = nullptr;
};

TEST_F(PaintSurfaceCommandTest, ArrangingChangesTheDrawingOrderWithItsUndoStep)
{
    struct TCase {
        const char* Hint;
        std::function<void(TKGPaintForm&)> Command;
        QList<int> Selected;
        // Adds E behind D, so that a selected D is not already the last element.
        bool FifthElement;
        // The expected names, last drawn at the end.
        QString Order;
        // Number of the message text that names the undo step.
        quint16 Step;
    };
    // Forward moves towards the end of the order, backward towards its start. Backward with B and
    // D takes them one after the other: ABCD becomes BACD, then DBAC.
    const TCase cases[] = {
        {"forward, one", [](TKGPaintForm& s) { s.ArangeForward(); }, {0}, false, u"BCDA"_s, 1535},
        {"forward, two apart", [](TKGPaintForm& s) { s.ArangeForward(); }, {1, 3}, true, u"ACEBD"_s, 1535},
        {"forward, the last two", [](TKGPaintForm& s) { s.ArangeForward(); }, {2, 3}, false, u"ABDC"_s, 1535},
        {"backward, one", [](TKGPaintForm& s) { s.ArangeBackward(); }, {2}, false, u"CABD"_s, 1536},
        {"backward, two apart", [](TKGPaintForm& s) { s.ArangeBackward(); }, {1, 3}, false, u"DBAC"_s, 1536},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Hint);
        // Each case starts from an emptied document, and the old pointers are dropped along with
        // its elements.
        Surface->ResetGraph();
        Rects.clear();
        for (int i = 0; i < (c.FifthElement ? 5 : 4); ++i)
            Rects.append(AddRect(QRect(100 + 400 * i, 100, 300, 300), QString(QChar(u'A' + i))));
        Prepare();
        Document().SetAllSelectionFlag(false);
        for (int i : c.Selected)
            Rects[i]->SetSelectionFlag(true);
        Surface->SelectionChangedSelectUnknown();
        c.Command(*Surface);
        EXPECT_EQ(Order(), c.Order);
        EXPECT_EQ(LastStepName(), MessageText(c.Step));
        // The starting state and one step for the whole command, however many elements moved.
        EXPECT_EQ(StepCount(), 2);
        EXPECT_TRUE(Document().IsBadGraph);
        for (int i : c.Selected)
            EXPECT_TRUE(Rects[i]->IsSelected(Document().ActLayer(), false)) << "the selection stays";
        EXPECT_GT(Surface->InvRect.Right, Surface->InvRect.Left) << "the selection's place is repainted";
    }
}

TEST_F(PaintSurfaceCommandTest, ArrangingByLayerMovesTheSelectedLayersElements)
{
    // B and D lie on another layer, the one chosen in the layer list.
    Rects[1]->Basic()->SetLayer(5);
    Rects[3]->Basic()->SetLayer(5);
    // These commands go by the chosen layer; no element is selected in this test.
    Document().GetGraphicLayers()->SelectedLayer = 5;
    Surface->ArangeLayerForward();
    // B and D go behind C and keep their order: ABCD becomes ACBD.
    EXPECT_EQ(Order(), u"ACBD"_s);
    EXPECT_EQ(LastStepName(), MessageText(1535));
    Surface->ArangeLayerBackward();
    // From ACBD the layer's elements go to the start, again with B before D, unlike the backward
    // command on a selection above.
    EXPECT_EQ(Order(), u"BDAC"_s);
    EXPECT_EQ(LastStepName(), MessageText(1536));
    // The starting state plus one step for each of the two moves.
    EXPECT_EQ(StepCount(), 3);
    // Already in front, nothing changes and no step is stored.
    Surface->ArangeLayerBackward();
    EXPECT_EQ(StepCount(), 3);
}

TEST_F(PaintSurfaceCommandTest, GroupingDissolvingAndMergingGroups)
{
    TKClass_DrawRectangle *a = Rects[0], *b = Rects[1], *c = Rects[2], *d = Rects[3];
    Select({a});
    EXPECT_FALSE(Surface->CanCreateGroup()) << "a group needs two elements";
    // Called although it is not allowed: the command itself has to refuse, not just the query that
    // enables it.
    Surface->CreateGroup();
    EXPECT_EQ(Objects()->Count(), 4);

    Select({a, b});
    ASSERT_TRUE(Surface->CanCreateGroup());
    Surface->CreateGroup();
    // Two rectangles leave the top level and one group enters it: 4 - 2 + 1 = 3.
    ASSERT_EQ(Objects()->Count(), 3);
    auto* first = ObjectAs<TKClass_GraphicGroup>(Document().K4_SelectedElement);
    ASSERT_NE(first, nullptr) << "the new group is the selection";
    // The children keep the drawing order they had at the top level.
    EXPECT_EQ(first->GroupObjects()->IndexOf(a), 0);
    EXPECT_EQ(first->GroupObjects()->IndexOf(b), 1);
    // The selection has passed from the children to the group.
    EXPECT_FALSE(a->IsSelected(Document().ActLayer(), false));
    EXPECT_EQ(LastStepName(), MessageText(1529));

    Select({c, d});
    Surface->CreateGroup();
    auto* second = ObjectAs<TKClass_GraphicGroup>(Document().K4_SelectedElement);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(Objects()->Count(), 2);

    // The second group is highlighted and was right-clicked when the groups are merged into
    // the left-most one: both pointers go before it is freed.
    Select({first, second});
    EXPECT_FALSE(Surface->CanCreateGroup()) << "groups are merged, not grouped";
    ASSERT_TRUE(Surface->CanJoinGroups());
    // Highlight and right-click information are separate pointers into the document, so each is
    // set to the group that will vanish.
    Surface->SetHighlightElement(second, 3);
    Surface->RightInfo.RightElement = second;
    Surface->JoinGroups();
    ASSERT_EQ(Objects()->Count(), 1);
    EXPECT_EQ(Objects()->Element(0), first);
    // Both pairs are now direct children of the first group, 2 + 2 = 4, with no group nested
    // inside it.
    EXPECT_EQ(first->GroupObjects()->Count(), 4);
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    EXPECT_EQ(Surface->RightInfo.RightElement, nullptr);
    // Both calls work with the pointers set above and would reach the freed group if one had been
    // left behind.
    Surface->HighlightTick();
    Surface->PreparePopupMenu();
    EXPECT_EQ(LastStepName(), MessageText(1574));

    // Dissolving gives the four elements back, selected and selectable again.
    Select({first});
    ASSERT_TRUE(Surface->CanDestroyGroup());
    Surface->SetHighlightElement(first, 3);
    Surface->DestroyGroup();
    EXPECT_EQ(Order(), u"ABCD"_s);
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    for (TKClass_DrawRectangle* r : {a, b, c, d}) {
        EXPECT_TRUE(r->IsSelected(Document().ActLayer(), false));
        EXPECT_FALSE(HasStyle(r, TKClass_GraphicBasic::gsb_NotSelectable));
    }
    EXPECT_EQ(LastStepName(), MessageText(1530));
    // Starting state, two groupings, one merge and one dissolving make five; the refused first
    // grouping stored nothing.
    EXPECT_EQ(StepCount(), 5);
    EXPECT_FALSE(Surface->CanDestroyGroup()) << "no group left";
}

TEST_F(PaintSurfaceCommandTest, TheWindowDissolvesTheSelectedGroupOnCode29)
{
    // With the window's sink back in place, codes from the surface reach the window as they do in
    // the program.
    Surface->SetMsgWinHandle(WindowSink);
    Window->SendGraphicNotification(29, 0);
    EXPECT_EQ(Objects()->Count(), 4) << "no group selected: nothing changes";
    Select({Rects[1], Rects[2]});
    Surface->CreateGroup();
    ASSERT_EQ(Objects()->Count(), 3);
    Window->SendGraphicNotification(29, 0);
    // Before the code the order was A, D, group; B and C replace the group, which gives ADBC and
    // not the original ABCD.
    EXPECT_EQ(Order(), u"ADBC"_s) << "the group stood at the end; its children take its place";
    EXPECT_EQ(LastStepName(), MessageText(1530));
}

TEST_F(PaintSurfaceCommandTest, FixingAndLockingSetTheElementsStyles)
{
    TKClass_DrawRectangle *a = Rects[0], *b = Rects[1];
    Select({a, b});
    // The argument decides whether an undo step is stored.
    Surface->Fixieren(true);
    EXPECT_TRUE(HasStyle(a, TKClass_GraphicBasic::gsb_Fixed));
    EXPECT_TRUE(HasStyle(b, TKClass_GraphicBasic::gsb_Fixed));
    EXPECT_FALSE(HasStyle(Rects[2], TKClass_GraphicBasic::gsb_Fixed)) << "only the selection";
    EXPECT_EQ(LastStepName(), MessageText(1533));
    Surface->UnFixieren(true);
    EXPECT_FALSE(HasStyle(a, TKClass_GraphicBasic::gsb_Fixed));
    EXPECT_EQ(LastStepName(), MessageText(1534));
    // Starting state, fixing and releasing.
    EXPECT_EQ(StepCount(), 3);
    // Without the undo flag the change stores no step.
    Surface->Fixieren(false);
    EXPECT_TRUE(HasStyle(a, TKClass_GraphicBasic::gsb_Fixed));
    // The style has changed but the count stays at 3.
    EXPECT_EQ(StepCount(), 3);

    // A group's children are locked when grouped; releasing the group unlocks them, fixing
    // locks them again and takes them out of the selection.
    Select({a, b});
    Surface->CreateGroup();
    auto* group = ObjectAs<TKClass_GraphicGroup>(Document().K4_SelectedElement);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(a->CanSelect());
    // The group itself remains; what changes is that its children can be selected one by one.
    Surface->UnFixGroup();
    EXPECT_TRUE(a->CanSelect());
    EXPECT_TRUE(b->CanSelect());
    EXPECT_EQ(LastStepName(), MessageText(1532));
    // A child is selected on purpose, so that fixing the group has a selection to take away.
    a->SetSelectionFlag(true);
    Surface->FixGroup();
    EXPECT_FALSE(a->CanSelect());
    EXPECT_FALSE(a->IsSelected(Document().ActLayer(), false));
    EXPECT_EQ(LastStepName(), MessageText(1531));
    EXPECT_GT(Surface->InvRect.Right, Surface->InvRect.Left) << "the children are repainted";
}

TEST_F(PaintSurfaceCommandTest, DeletingGoesThroughTheElementDeletedNotice)
{
    TKClass_DrawRectangle *a = Rects[0], *b = Rects[1];
    EXPECT_FALSE(Surface->AllowEditCutDelete()) << "nothing selected";
    Select({b});
    ASSERT_TRUE(Surface->AllowEditCutDelete());
    // The surface points at the element in every way it can.
    Surface->SetHighlightElement(b, 3);
    Surface->RightInfo.RightElement = b;
    Surface->RightInfo.RightIParam = 2;
    Surface->DragDropDest = b;
    // Codes posted while the selection was made are dropped, so the count below belongs to the
    // deletion.
    Sink.Posted.clear();
    Surface->DeleteSelected();
    EXPECT_EQ(Order(), u"ACD"_s);
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    EXPECT_EQ(Surface->RightInfo.RightElement, nullptr);
    // The index goes back to -1 together with the element, since it has no meaning without one.
    EXPECT_EQ(Surface->RightInfo.RightIParam, -1);
    EXPECT_EQ(Surface->DragDropDest, nullptr);
    // The document's own selected element and its count are cleared as well, not just the
    // surface's pointers.
    EXPECT_EQ(Document().K4_SelectedElement, nullptr);
    EXPECT_EQ(Document().K4_CountSelected, 0);
    EXPECT_EQ(LastStepName(), MessageText(1519));
    EXPECT_EQ(Sink.Count(kgpn_SelectionChanged, 0), 1);
    // What used the pointers runs on (a sanitizer build reports a freed one).
    Surface->HighlightTick();
    EXPECT_EQ(Surface->PreparePopupMenu(), 0);
    Surface->RenderPage();

    // A cut is named as one.
    Select({a});
    // The argument changes the name of the undo step; the element is removed in the same way.
    Surface->DeleteSelected(true);
    EXPECT_EQ(Order(), u"CD"_s);
    EXPECT_EQ(LastStepName(), MessageText(1522));

    // A child of an unselected group goes only when the group lets it.
    Select({Rects[2], Rects[3]});
    Surface->CreateGroup();
    auto* group = ObjectAs<TKClass_GraphicGroup>(Document().K4_SelectedElement);
    ASSERT_NE(group, nullptr);
    // The group is deselected so that the child alone is the selection.
    Document().SetAllSelectionFlag(false);
    Rects[2]->SetSelectionFlag(true);
    Surface->SelectionChangedSelectUnknown();
    // Without this style the child stays in its group, and the deletion leaves both children in
    // place.
    Rects[2]->RemoveStyle(TKClass_GraphicBasic::gsb_DeleteInGroup);
    EXPECT_FALSE(Surface->AllowEditCutDelete());
    Surface->DeleteSelected();
    EXPECT_EQ(group->GroupObjects()->Count(), 2);
    Rects[2]->AddStyle(TKClass_GraphicBasic::gsb_DeleteInGroup);
    ASSERT_TRUE(Surface->AllowEditCutDelete());
    // Highlighting a child checks that the deletion notice also works for elements inside a group.
    Surface->SetHighlightElement(Rects[2], 3);
    Surface->DeleteSelected();
    // The group stays, even with a single child left.
    EXPECT_EQ(group->GroupObjects()->Count(), 1);
    EXPECT_EQ(group->GroupObjects()->Element(0), Rects[3]);
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    Surface->HighlightTick();

    // A document that may not be edited keeps its selection.
    Select({group});
    // This flag makes the document one that may not be edited; the group is selected, so the
    // refusal comes from the flag.
    Document().SetIsQuickLayout(true);
    EXPECT_FALSE(Surface->AllowEditCutDelete());
    Surface->DeleteSelected();
    EXPECT_EQ(Objects()->Count(), 1);
}

TEST_F(PaintSurfaceCommandTest, DuplicatingCopiesTheSelectionBesideIt)
{
    TKClass_DrawRectangle* a = Rects[0];
    Select({a});
    Sink.Posted.clear();
    Surface->Duplicate();
    ASSERT_EQ(Objects()->Count(), 5);
    // The copy is appended, so behind the four rectangles it has index 4.
    auto* copy = ObjectAs<TKClass_DrawRectangle>(Objects()->Element(4));
    ASSERT_NE(copy, nullptr);
    // The name is copied too, so names are not unique after duplicating.
    EXPECT_EQ(copy->Basic()->ElementName(), u"A"_s);
    EXPECT_GT(copy->ExtR.Left, a->ExtR.Left) << "to the right";
    // An unchanged top and width show that the copy is shifted sideways without being resized.
    EXPECT_EQ(copy->ExtR.Top, a->ExtR.Top);
    EXPECT_EQ(copy->ExtR.Right - copy->ExtR.Left, a->ExtR.Right - a->ExtR.Left);
    EXPECT_TRUE(copy->IsSelected(Document().ActLayer(), false)) << "the copy is the selection";
    EXPECT_FALSE(a->IsSelected(Document().ActLayer(), false));
    EXPECT_EQ(LastStepName(), MessageText(1523));
    // One message for the whole command, although the selection moves from the original to the
    // copy.
    EXPECT_EQ(Sink.Count(kgpn_SelectionChanged, 0), 1);
}

TEST_F(PaintSurfaceCommandTest, WhileThePolylineToolIsActiveDeleteAndDuplicateDoNothing)
{
    Select({Rects[0]});
    Surface->SetObjectType(KLOT_PolyLine);
    Sink.Posted.clear();
    // Both the delete and the cut form are tried with an element selected, so it is the active
    // tool that holds them back.
    Surface->DeleteSelected();
    Surface->DeleteSelected(true);
    Surface->Duplicate();
    EXPECT_EQ(Order(), u"ABCD"_s);
    // Nothing beyond the starting state: a refused command leaves no step, no posted code and no
    // changed mark.
    EXPECT_EQ(StepCount(), 1);
    EXPECT_TRUE(Sink.Posted.isEmpty());
    EXPECT_FALSE(Document().IsBadGraph);
    // Another tool deletes again.
    Surface->SetObjectType(KLOT_Rectangle);
    Select({Rects[0]});
    Surface->DeleteSelected();
    EXPECT_EQ(Order(), u"BCD"_s);
}

TEST_F(PaintSurfaceCommandTest, SingleObjectFramesAreAlignedOnlyWhenSeveralAreSelected)
{
    auto* left = AddFrame<TKClass_SObjectFrame>(QRect(100, 600, 600, 1200), u"Left"_s);
    auto* right = AddFrame<TKClass_SObjectFrame>(QRect(900, 800, 600, 1200), u"Right"_s);
    auto* multi = AddFrame<TKClass_MObjectFrame>(QRect(1700, 600, 600, 1200), u"Multi"_s);
    // Repeated so that the added frames belong to the starting state and the count is 1 again.
    Prepare();
    // Takes the place of the program's interaction and records the notices, so no message box
    // waits for a click.
    TKRecordingInteraction interaction;
    IKolvexInteraction* previous = InstallKolvexInteraction(&interaction);
    Select({left, multi});
    EXPECT_FALSE(Surface->AllowArangeNN()) << "one single-object frame";
    // The query's answer is checked against the command itself: with one such frame it returns
    // without a notice.
    Surface->ArangeNN();
    EXPECT_TRUE(interaction.Notices.isEmpty());
    Select({left, right});
    EXPECT_TRUE(Surface->AllowArangeNN());
    // A copy of the rectangle, to compare with after the command.
    const TKRect before = right->ExtR;
    // Frames without an object have no ground level: the user is told, nothing moves.
    Surface->ArangeNN();
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_EQ(interaction.Notices[0].Msg, MessageText(1488));
    EXPECT_EQ(right->ExtR.Top, before.Top);
    EXPECT_EQ(StepCount(), 1);
    Document().SetIsQuickLayout(true);
    EXPECT_FALSE(Surface->AllowArangeNN()) << "the document may not be edited";
    // The recorder is a local variable, so the previous interaction must be back before it goes
    // out of scope.
    InstallKolvexInteraction(previous);
}

TEST_F(PaintSurfaceCommandTest, ThePalettesPickGoesToTheSelectionWithItsUndoStep)
{
    // One user palette of three line types, the program's active one.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The palette is saved and released within this block; the program later loads its own
        // object from the file.
        TKOwned<TKClass_UserPalette> saved = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
        saved->SetPaletteName(u"Standard"_s);
        for (int i = 1; i <= 3; ++i) {
            TKClass_Line* line = saved->LinePalette()->AddEntry(u"Line %1"_s.arg(i))->Line();
            line->SetStyle(i);
            // Gives the colours 0x010101, 0x020202 and 0x030303, so each entry can be told from
            // the others.
            line->SetColor(0x010101 * i);
        }
        saved->SaveKolvexClassToFile(folder.filePath(u"A.PAL"_s));
    }
    const QString key = u"ChildWindows\\GRFMAIN"_s;
    // Directory and active name must be in the registry before InitUserPalettes(), which finds the
    // saved palette through them. The path ends with a slash.
    WriteSystemRegistryString(key, u"UserPalOpt"_s, u"Directory"_s, folder.path() + u'/');
    WriteSystemRegistryString(key, u"UserPalOpt"_s, u"Active"_s, u"Standard"_s);
    InitUserPalettes();
    TKClass_UserPalette* palette = ActiveUserPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_GT(palette->PaletteCount(sbsUsrLine), 1);
    // The pick consists of a palette kind and an index; the line is read after both are set.
    SetSelectedPaletteStyle(sbsUsrLine);
    SetSelectedPaletteIndex(1);
    const TKClass_Line* picked = palette->SelectedLine();
    ASSERT_NE(picked, nullptr);
    TKClass_DrawRectangle *a = Rects[0], *b = Rects[1];
    // This colour is none of the palette's three, so a match with the picked line later proves the
    // assignment.
    a->OutLine()->SetColor(0x123456);
    b->OutLine()->SetColor(0x123456);
    ASSERT_NE(picked->Color(), 0x123456);

    // Nothing selected: nothing changes.
    Select({});
    // Returns false when nothing was assigned, and no step is stored.
    EXPECT_FALSE(Surface->AssignPropsFromPalette());
    EXPECT_EQ(StepCount(), 1);

    // The palette's Apply reaches the surface through the window.
    Select({a});
    Window->MsgFromPalette(kmc_PaletteMessage, 2);
    EXPECT_EQ(a->OutLine()->Color(), picked->Color());
    EXPECT_EQ(a->OutLine()->Style(), picked->Style());
    EXPECT_EQ(b->OutLine()->Color(), 0x123456) << "only the selection";
    EXPECT_EQ(LastStepName(), MessageText(1528));
    EXPECT_EQ(StepCount(), 2);
    EXPECT_TRUE(Document().IsBadGraph);
    // The update rectangle reaches at least to the element's right edge.
    EXPECT_GE(Document().K4_UpdRectNew.Right, a->ExtR.Right) << "the element is repainted";
    EXPECT_FALSE(Window->PropConnectionStopped);

    // No pick: nothing changes.
    SetSelectedPaletteIndex(-1);
    EXPECT_FALSE(Surface->AssignPropsFromPalette());
    EXPECT_EQ(StepCount(), 2);
    // The palettes are global to the program and would otherwise stay loaded after this test.
    FreeUserPalettes();
}

TEST_F(PaintSurfaceCommandTest, ConvertingAFrameAsksFirstAndReplacesIt)
{
    auto* single = AddFrame<TKClass_SObjectFrame>(QRect(100, 600, 800, 1200), u"Log frame"_s);
    Prepare();
    // The middle of the frame: 100 + 800 / 2 = 500 and 600 + 1200 / 2 = 1200.
    const QPoint inFrame = Pixel(500, 1200);
    // Through the pop-up menu as a user right-clicks the frame: the window gets code 24.
    Surface->SetMsgWinHandle(WindowSink);
    // The right click stores the element under the pixel, and the menu and the conversion then
    // work on that element.
    ASSERT_TRUE(Surface->RightButtonDown(inFrame));
    ASSERT_EQ(Surface->RightInfo.RightElement, single);
    Surface->PreparePopupMenu();
    // The menu is hidden again because the test triggers the action itself.
    Surface->PopupMenu()->hide();
    QAction* convert = Surface->PopupMenu()->findChild<QAction*>(u"PopCmdToSFrame"_s);
    ASSERT_NE(convert, nullptr);
    ASSERT_TRUE(convert->isVisible());
    {
        TModalDialogDriver driver;
        // The answer is set up beforehand, because the modal box keeps trigger() from returning
        // until it is closed.
        driver.ExpectClick(u"&No"_s);
        convert->trigger();
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(4003));
        // The message box wraps long lines; the note follows after an empty line.
        const QString text = driver.Records()[0].Text;
        // Both sides are simplified, which turns line breaks and runs of blanks into single
        // blanks; the check thus does not depend on where the box wraps.
        EXPECT_EQ(text.simplified(),
                  QString(FormatMessagePattern(MessageText(4004), {MessageText(1032), MessageText(2998)}) + u' '
                          + MessageText(4006)).simplified());
        EXPECT_TRUE(text.contains(u"?\n\n"_s)) << text.toStdString();
    }
    EXPECT_EQ(Objects()->Element(4), single) << "No keeps the frame";
    EXPECT_EQ(StepCount(), 1);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"&Yes"_s);
        convert->trigger();
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    // Still five elements, so the frame was replaced and not added to.
    ASSERT_EQ(Objects()->Count(), 5);
    auto* multi = ObjectAs<TKClass_MObjectFrame>(Objects()->Element(4));
    ASSERT_NE(multi, nullptr) << "a multi-object frame in the single-object frame's place";
    EXPECT_EQ(multi->Basic()->ElementName(), u"Log frame"_s);
    EXPECT_EQ(Surface->RightInfo.RightElement, nullptr) << "the old frame was announced before it went";
    EXPECT_EQ(Document().K4_SelectedElement, multi);
    EXPECT_EQ(LastStepName(), MessageText(4003));

    // And back, with the question the other way round.
    ASSERT_TRUE(Surface->RightButtonDown(inFrame));
    ASSERT_EQ(Surface->RightInfo.RightElement, multi);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"&Yes"_s);
        EXPECT_TRUE(Surface->ChangeFrameType());
        ASSERT_EQ(driver.Records().size(), 1);
        // The two type names have changed places in the question.
        EXPECT_TRUE(driver.Records()[0].Text.simplified().startsWith(
            FormatMessagePattern(MessageText(4004), {MessageText(2998), MessageText(1032)}).simplified()));
    }
    EXPECT_NE(ObjectAs<TKClass_SObjectFrame>(Objects()->Element(4)), nullptr);
    // The starting state and two conversions; the question answered with No stored nothing.
    EXPECT_EQ(StepCount(), 3);

    // Only a right-clicked frame is converted, without a question otherwise.
    Surface->RightInfo.RightElement = Rects[0];
    {
        // No click is prepared, since no box may appear for a rectangle.
        TModalDialogDriver driver;
        EXPECT_FALSE(Surface->ChangeFrameType());
        EXPECT_TRUE(driver.Records().isEmpty());
    }
}

TEST_F(PaintSurfaceCommandTest, SelectingEqualElementsTakesEveryElementOfTheSelectedKind)
{
    auto* frame = AddFrame<TKClass_SObjectFrame>(QRect(100, 600, 600, 1200), u"Frame"_s);
    Prepare();
    Select({});
    EXPECT_FALSE(Surface->CanSelectEqual()) << "nothing selected defines a kind";
    // One rectangle stands for its kind; the other three are expected to join the selection.
    Select({Rects[1]});
    ASSERT_TRUE(Surface->CanSelectEqual());
    Surface->SelectEqualObj();
    for (TKClass_DrawRectangle* r : Rects)
        EXPECT_TRUE(r->IsSelected(Document().ActLayer(), false)) << r->Basic()->ElementName().toStdString();
    EXPECT_FALSE(frame->IsSelected(Document().ActLayer(), false)) << "another kind";
    // The four rectangles; the frame would have made it five.
    EXPECT_EQ(Document().K4_CountSelected, 4);
    EXPECT_EQ(StepCount(), 1) << "selecting is no change";
}

} // namespace
} // namespace Grform_Edit_Commands_test
