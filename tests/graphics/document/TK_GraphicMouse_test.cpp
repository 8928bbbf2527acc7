// The mouse editing of the document driven as the window drives it: a 1:1 page world, a
// recording sink and a small overlay image, presses, moves, releases and double clicks per tool,
// with the notifications and undo steps they leave; snapping, guides, keyboard moves, typed
// coordinates, the repaint region and the right-click and drag-over queries.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TK_GraphicMouse_test {
namespace {

// Plays the symbol log (class id 199) until its own class is registered.
class TKClass_StandInSymbolLog : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_StandInSymbolLog, TKClass_TestElement)
protected:
    // The default constructor is protected, so the elements come from the class registry under the
    // id given in RegisterClasses.
    TKClass_StandInSymbolLog() = default;
    void AfterInitProperties() override
    {
        // The base step runs first, so the ident set afterwards is the one that remains.
        TKClass_TestElement::AfterInitProperties();
        Basic()->SetIdent(KLOT_Sonder);
    }
};

// Editor options of a test: snapping off unless asked, the guides as set.
class TestEditorOptions : public IKolvexDXFExportOptions {
public:
    // Both answers are read from plain fields at call time, so a test can flip a field while the
    // object stays installed, as the guides test does halfway through.
    bool UseSnap() const override { return Snap; }
    bool ShowAlignLines() const override { return Guides; }
    bool Snap = false;
    bool Guides = true;
};

// The overlay image gets the same size as the page, so with the 1:1 world a pixel passed to a
// mouse call and a document coordinate are the same number.
constexpr qint32 kPageWidth = 1000;
constexpr qint32 kPageHeight = 800;

// Holds one document with everything the window would hand it: tool device, world, repaint region
// and message sink. The document and the device keep working with Options, Sink and Overlay by
// address, so these members have to stay alive until TearDown has dropped their users.
class GraphicMouseTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKClass_StandInSymbolLog>(199);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        // The options are in place before the document exists, so no code of the document runs
        // without them.
        InstallDXFExportOptions(&Options);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->GetGraphicLayers()->SetActLayer(1);
        Graphic->SetMsgWinHandle(&Sink);
        // StepCount reads the undo list without a null check and relies on this call having been
        // made.
        Graphic->InitialisizeBackSteps();
        Overlay = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
        // A new QImage has undefined contents. The white fill gives the tests a known background,
        // against which OverlayBlank can tell whether a drawing was taken back.
        Overlay.fill(Qt::white);
        DC = std::make_unique<TKolvexDC>(&Overlay);
    }
    void TearDown() override
    {
        // The order matters: the device goes first because it draws into Overlay, then the
        // document, while its options are still installed. The options pointer is cleared last,
        // since Options ends with this fixture.
        DC.reset();
        Graphic.reset();
        InstallDXFExportOptions(nullptr);
        GraphicGroupFixture::TearDown();
    }

    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    // Adds a top-level element with the rectangle kind, placed by position and size, not by two
    // corners. It goes straight into the object list, so it leaves no selection, undo step or
    // notification of a mouse insertion.
    TKClass_TestElement* Add(qint32 x, qint32 y, qint32 w, qint32 h)
    {
        TKClass_TestElement* element = AddElement(Objects(), x, y, w, h);
        element->Basic()->SetIdent(KLOT_Rectangle);
        return element;
    }

    // The modifiers come in the order shift, ctrl, alt here, but the document takes them as alt,
    // ctrl, shift. A call ending in "false, true" therefore means Ctrl.
    void Press(quint16 tool, qint32 x, qint32 y, bool shift = false, bool ctrl = false, bool alt = false)
    {
        Graphic->K4_LButtonDown(*DC, World, alt, ctrl, shift, QPoint(x, y), tool);
    }
    void Move(quint16 tool, qint32 x, qint32 y, bool shift = false)
    {
        Graphic->K4_LButtonMouseMove(*DC, World, shift, QPoint(x, y), tool);
    }
    // Unlike a press or move, the release also receives Region, which the tests read afterwards to
    // see what has to be repainted.
    void Release(quint16 tool, qint32 x, qint32 y, bool shift = false, bool ctrl = false, bool alt = false)
    {
        Graphic->K4_LButtonUp(*DC, World, Region, alt, ctrl, shift, QPoint(x, y), tool);
    }
    // Goes through the middle of the path, so a band or outline drawn there has to be removed and
    // drawn again before the release. From (100, 150) to (300, 250) the first move is to (200,
    // 200).
    void Drag(quint16 tool, QPoint from, QPoint to, bool shift = false)
    {
        Press(tool, from.x(), from.y(), shift);
        Move(tool, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, shift);
        Move(tool, to.x(), to.y(), shift);
        Release(tool, to.x(), to.y(), shift);
    }
    // Compares every pixel with a white image of the same size and format. Tool drawings invert
    // the image, so drawing the same thing twice gives white again and a single leftover pixel is
    // noticed.
    bool OverlayBlank() const
    {
        QImage white(Overlay.size(), Overlay.format());
        white.fill(Qt::white);
        return Overlay == white;
    }
    // Gives the name of the newest undo step, or an empty string when there is none, so a missing
    // step shows up as a failed comparison and not as a bad access.
    QString LastStepName() const
    {
        const TKLO_BackSteps* steps = Graphic->BackSteps();
        return steps && steps->Count() > 0 ? steps->Step(steps->Count() - 1)->StepName : QString();
    }
    qint32 StepCount() const { return qint32(Graphic->BackSteps()->Count()); }

    TestEditorOptions Options;
    TKOwned<TKClass_Graphic> Graphic;
    RecordingGraphicSink Sink;
    TWO_System World = TWO_System::CreatePage(kPageWidth, kPageHeight);
    QImage Overlay;
    std::unique_ptr<TKolvexDC> DC;
    QRegion Region;
};

// ---------------------------------------------------------------------------------------------
// Inserting

TEST_F(GraphicMouseTest, RectangleClickWithoutMovementLeavesNoElement)
{
    Press(KLOT_Rectangle, 200, 200);
    ASSERT_EQ(Objects().Count(), 1);   // made on the press
    // Releasing on the point of the press means no size was drawn: the new element is taken out
    // again and the selection is empty, as if the tool had not been used.
    Release(KLOT_Rectangle, 200, 200);
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_EQ(Graphic->K4_SelectedElement, nullptr);
    EXPECT_EQ(Graphic->K4_CountSelected, 0);
    // The notification is sent even though nothing was inserted, while the undo list stays empty.
    EXPECT_TRUE(Sink.Calls.contains(u"post 2 0"_s));
    EXPECT_EQ(StepCount(), 0);
}

TEST_F(GraphicMouseTest, DraggedRectangleIsInsertedSelectedWithItsUndoStep)
{
    Drag(KLOT_Rectangle, {100, 150}, {300, 250});
    ASSERT_EQ(Objects().Count(), 1);
    TKClass_GraphicElementar* element = Objects().Element(0);
    EXPECT_TRUE(ObjectAs<TKClass_DrawRectangle>(element));
    // The rectangle is position and size: 300 - 100 = 200 wide and 250 - 150 = 100 high.
    EXPECT_EQ(element->ElementRectangle(), QRect(100, 150, 200, 100));
    EXPECT_EQ(Graphic->K4_SelectedElement, element);
    EXPECT_EQ(Graphic->K4_CountSelected, 1);
    EXPECT_TRUE(Graphic->IsBadGraph);
    // The step is named after the element's class plus message 1518, the same text that a finished
    // polyline gets. Moves and resizes use 1524 and 1525 without a class name.
    EXPECT_EQ(LastStepName(), element->UserClassName() + u" "_s + MessageText(1518));
    EXPECT_EQ(Sink.Calls.last(), u"post 2 0"_s);
    EXPECT_FALSE(Region.isEmpty());
    EXPECT_TRUE(Region.contains(QPoint(200, 200)));
    // The rubber bands are gone; the window draws the new selection when it repaints.
    EXPECT_TRUE(OverlayBlank());
}

TEST_F(GraphicMouseTest, SymbolLogInASelectedFrameTakesTheFrameHeightAtItsTop)
{
    // The frame covers y 200 to 700, so the click at y 400 below lies well under its top edge.
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 100, 200, 600, 500);
    Graphic->SetSelectionToThis(nullptr, World, frame);
    Press(KLOT_Sonder, 300, 400);
    // The press and release share one point, yet the element stays, unlike a rectangle drawn this
    // way, because this tool gives it a size of its own.
    Release(KLOT_Sonder, 300, 400);
    ASSERT_EQ(frame->GroupObjects()->Count(), 1);
    const TKClass_GraphicElementar* log = frame->GroupObjects()->Element(0);
    ASSERT_TRUE(log->InheritsFrom(&TKClass_StandInSymbolLog::StaticClass()));
    const TKClass_GraphicBasic* basic = log->Basic();
    EXPECT_EQ(basic->XPos(), 300);
    // The x of the click is kept, but y comes from the frame: 200 instead of 400, with the frame's
    // full 500 as height.
    EXPECT_EQ(basic->YPos(), 200);
    EXPECT_EQ(basic->XWide(), 30);
    EXPECT_EQ(basic->YWide(), 500);
    EXPECT_EQ(basic->MinXWide(), 20);
    EXPECT_EQ(basic->MinYWide(), 100);
    // Each mask tests just its own bits, so style bits outside 1, 2, 4, 8 and 16 may change
    // without failing here. Bits 2 and 8 are those that allow horizontal moving and scaling, which
    // this element keeps.
    EXPECT_EQ(basic->Style() & (4 | 16), 0);
    EXPECT_EQ(basic->Style() & (1 | 2 | 8), 1 | 2 | 8);
    EXPECT_EQ(Graphic->K4_SelectedElement, log);
    EXPECT_TRUE(Sink.Calls.contains(u"post 2 0"_s));
}

TEST_F(GraphicMouseTest, ColumnToolWithoutExactlyOneGroupDoesNothing)
{
    // The click at (100, 100) falls inside the first frame in both rows, so being under the mouse
    // is not enough: what counts is how many groups are selected.
    TKClass_TestFrame* first = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 400, 400);
    TKClass_TestFrame* second = AddFrame(Objects(), KLOT_SObjectFrame, 500, 0, 400, 400);
    struct Row {
        const char* Name;
        QList<TKClass_TestFrame*> Selected;
    } rows[] = {{"no group", {}}, {"two groups", {first, second}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Graphic->K4_ResetAllSelection();
        for (TKClass_TestFrame* frame : row.Selected)
            frame->SetSelectionFlag(true);
        // The flags were set on the elements directly. This call brings the document's own count
        // and selected element in line with them, and the sink is cleared after it so that just
        // the messages of the click are seen.
        Graphic->K4_SelectionChangedSelectUnknown();
        Sink.Calls.clear();
        Press(KLOT_Sonder, 100, 100);
        Release(KLOT_Sonder, 100, 100);
        EXPECT_EQ(first->GroupObjects()->Count(), 0);
        EXPECT_EQ(second->GroupObjects()->Count(), 0);
        // The element must not end up at the top level either, so the two frames remain the sole
        // objects.
        EXPECT_EQ(Objects().Count(), 2);
        EXPECT_EQ(Graphic->K4_CountSelected, qint32(row.Selected.size()));
        EXPECT_TRUE(Sink.Calls.isEmpty()) << Sink.Calls.join(u", "_s).toStdString();
    }
}

TEST_F(GraphicMouseTest, ToolsOfClassesNotBuiltRefuseToInsert)
{
    // A selected frame is a valid target for insertion, so a refusal below can come from the tool
    // alone and not from a missing group.
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 800, 700);
    // Stored part only (data sequence, report) or not registered here (depth scale, chart,
    // borehole log, well, samples, ground water, legend).
    for (const quint16 tool : {KLOT_MSkala, KLOT_Sondi, KLOT_KGL, KLOT_LTable, KLOT_DinCol, KLOT_Ausbau,
                               KLOT_Proben, KLOT_GrundW}) {
        SCOPED_TRACE(tool);
        EXPECT_FALSE(TKClass_Graphic::ToolElementClass(tool));
        // Selected again for each tool, so that no round depends on what the one before left
        // selected.
        Graphic->SetSelectionToThis(nullptr, World, frame);
        Press(tool, 100, 100);
        Move(tool, 300, 300);
        Release(tool, 300, 300);
        EXPECT_EQ(frame->GroupObjects()->Count(), 0);
        // Even a full press, move and release leaves the selection on the frame.
        EXPECT_EQ(Graphic->K4_SelectedElement, frame);
    }
    for (const quint16 tool : {KLOT_Rectangle, KLOT_Ellipse, KLOT_Circle, KLOT_Text, KLOT_Line, KLOT_PolyLine,
                               KLOT_Symbol, KLOT_SObjectFrame, KLOT_Sonder, KLOT_SCText, KLOT_VarPict}) {
        SCOPED_TRACE(tool);
        EXPECT_TRUE(TKClass_Graphic::ToolElementClass(tool));
    }
    // Selecting and zooming are tools too, but they create nothing and so have no element class.
    EXPECT_FALSE(TKClass_Graphic::ToolElementClass(KLOT_Null));
    EXPECT_FALSE(TKClass_Graphic::ToolElementClass(KLOT_ZoomIn));
}

// The variable text and the variable picture are drawn into the selected frame.
TEST_F(GraphicMouseTest, VariableTextsAndPicturesGoIntoTheFrame)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 800, 700);
    // The tool and the element it makes carry different kinds, so the check compares with the
    // second value of each pair, not with the tool.
    const std::pair<quint16, quint16> tools[] = {{KLOT_SCText, KLOT_ESCText}, {KLOT_VarPict, KLOT_EVarPict}};
    for (const auto& [tool, kind] : tools) {
        SCOPED_TRACE(tool);
        // Emptied before each round, so that a count of 1 and index 0 refer to the element of the
        // current tool.
        frame->GroupObjects()->FreeAll();
        Graphic->SetSelectionToThis(nullptr, World, frame);
        Press(tool, 100, 100);
        Move(tool, 300, 300);
        Release(tool, 300, 300);
        ASSERT_EQ(frame->GroupObjects()->Count(), 1);
        const TKClass_GraphicElementar* element = frame->GroupObjects()->Element(0);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(ElementKindOf(*element), kind);
    }
    // The frame still holds the element of the last round, which is the variable picture.
    EXPECT_TRUE(ObjectAs<TKClass_DrawVarPicture>(frame->GroupObjects()->Element(0)));
}

TEST_F(GraphicMouseTest, FramesAlwaysGoToTheTopLevelWithTheirMinimum)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 800, 700);
    Graphic->SetSelectionToThis(nullptr, World, frame);
    // The drag starts and ends inside the selected frame, yet the new frame joins the top-level
    // list at index 1. Its minimum of 500 by 200 is larger than the 100 by 50 drawn here.
    Drag(KLOT_SObjectFrame, {100, 100}, {200, 150});
    ASSERT_EQ(Objects().Count(), 2);
    EXPECT_EQ(frame->GroupObjects()->Count(), 0);
    const TKClass_GraphicBasic* basic = Objects().Element(1)->Basic();
    EXPECT_EQ(basic->MinXWide(), 500);
    EXPECT_EQ(basic->MinYWide(), 200);
}

TEST_F(GraphicMouseTest, PolylineDrawnPointByPointEndsOnDoubleClick)
{
    Press(KLOT_PolyLine, 100, 100);
    Release(KLOT_PolyLine, 100, 100);
    // Releasing the button does not end a polyline. The flag stays set between clicks and tells
    // the following presses to add points to the same element.
    EXPECT_TRUE(Graphic->K4_PolyStarted);
    Move(KLOT_PolyLine, 200, 120);
    Press(KLOT_PolyLine, 200, 120);
    Release(KLOT_PolyLine, 200, 120);
    Move(KLOT_PolyLine, 250, 300);
    Press(KLOT_PolyLine, 250, 300);
    Release(KLOT_PolyLine, 250, 300);
    TKRect repaint;
    // The press before the double click has already added (250, 300), so the double click adds no
    // fourth point and just finishes the element. It returns true when a polyline is completed,
    // with the rectangle to repaint in the third argument.
    EXPECT_TRUE(Graphic->K4_LButtonDblClk(QPoint(250, 300), World, repaint, KLOT_PolyLine));
    EXPECT_FALSE(Graphic->K4_PolyStarted);
    ASSERT_EQ(Objects().Count(), 1);
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Objects().Element(0));
    ASSERT_TRUE(polyline);
    ASSERT_EQ(polyline->PolyPoints()->Count(), 3);
    EXPECT_EQ(polyline->PolyPoints()->PointAt(1)->Point(), QPoint(200, 120));
    EXPECT_EQ(repaint, polyline->ExtR);
    EXPECT_EQ(LastStepName(), polyline->UserClassName() + u" "_s + MessageText(1518));
}

TEST_F(GraphicMouseTest, EarlyDoubleClickRemovesAPolylineOfOnePoint)
{
    Press(KLOT_PolyLine, 100, 100);
    Release(KLOT_PolyLine, 100, 100);
    TKRect repaint;
    // One point makes no line, so the element is removed, drawing ends, and false says that
    // nothing was completed. No undo step is left either.
    EXPECT_FALSE(Graphic->K4_LButtonDblClk(QPoint(100, 100), World, repaint, KLOT_PolyLine));
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_FALSE(Graphic->K4_PolyStarted);
    EXPECT_EQ(Graphic->K4_SelectedElement, nullptr);
    EXPECT_EQ(StepCount(), 0);
}

TEST_F(GraphicMouseTest, ClickOnTheLastPointAddsNothingAndDrawingGoesOn)
{
    Press(KLOT_PolyLine, 100, 100);
    Release(KLOT_PolyLine, 100, 100);
    Press(KLOT_PolyLine, 100, 100);   // on the last point: no point added
    TKRect repaint;
    // Here a second press on the same point came first. The double click then returns false as
    // well, but the polyline stays and drawing continues, in contrast to the test above.
    EXPECT_FALSE(Graphic->K4_LButtonDblClk(QPoint(100, 100), World, repaint, KLOT_PolyLine));
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_TRUE(Graphic->K4_PolyStarted);
    Press(KLOT_PolyLine, 200, 100);
    // Two points, not three: this press added (200, 100), and the repeated click on (100, 100)
    // left no duplicate.
    EXPECT_EQ(ObjectAs<TKClass_DrawPolyLine>(Objects().Element(0))->PolyPoints()->Count(), 2);
}

TEST_F(GraphicMouseTest, PolyEditInsertsMovesAndTogglesPoints)
{
    Press(KLOT_PolyLine, 100, 100);
    Release(KLOT_PolyLine, 100, 100);
    Press(KLOT_PolyLine, 300, 100);
    Release(KLOT_PolyLine, 300, 100);
    TKRect repaint;
    ASSERT_TRUE(Graphic->K4_LButtonDblClk(QPoint(300, 100), World, repaint, KLOT_PolyLine));
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Objects().Element(0));
    ASSERT_TRUE(polyline);

    // The point lies on the segment from (100, 100) to (300, 100) and is inserted between its
    // ends, which moves the old end point from index 1 to index 2.
    Press(KLOT_PolyEdit, 200, 100, false, true);   // Ctrl: a point is inserted
    ASSERT_EQ(polyline->PolyPoints()->Count(), 3);

    // The overlay may already carry drawings from the earlier steps, so the drag is compared with
    // this copy instead of a white image.
    const QImage before = Overlay.copy();
    Press(KLOT_PolyEdit, 300, 101);                // the end point (300, 100) is grabbed and dragged
    Move(KLOT_PolyEdit, 320, 150);
    EXPECT_NE(Overlay, before);
    Release(KLOT_PolyEdit, 320, 150);
    // The point lands on the release position itself. Had it moved by the mouse distance (20, 49)
    // from (300, 100), it would be at (320, 149).
    EXPECT_EQ(polyline->PolyPoints()->PointAt(2)->Point(), QPoint(320, 150));
    EXPECT_EQ(Overlay, before);

    Press(KLOT_PolyEdit, 100, 100, true);          // Shift: the point's discontinuity flag
    EXPECT_TRUE(polyline->PolyPoints()->PointAt(0)->Unstetig());
}

TEST_F(GraphicMouseTest, PolylinePointsOfTheSelectionAreDrawnInvertingly)
{
    Press(KLOT_PolyLine, 100, 100);
    Release(KLOT_PolyLine, 100, 100);
    Press(KLOT_PolyLine, 300, 200);
    Release(KLOT_PolyLine, 300, 200);
    TKRect repaint;
    ASSERT_TRUE(Graphic->K4_LButtonDblClk(QPoint(300, 200), World, repaint, KLOT_PolyLine));
    // Wipes what drawing the polyline left behind, so that the checks below see just the point
    // marks. The finished polyline is still selected, which ShowPolyPoints depends on.
    Overlay.fill(Qt::white);
    Graphic->ShowPolyPoints(*DC, World, true);
    EXPECT_FALSE(OverlayBlank());
    Graphic->ShowPolyPoints(*DC, World, false);   // the other order removes the same marks
    EXPECT_TRUE(OverlayBlank());
    Graphic->K4_ResetAllSelection();
    Graphic->ShowPolyPoints(*DC, World, true);    // nothing without a selected polyline
    EXPECT_TRUE(OverlayBlank());
}

// ---------------------------------------------------------------------------------------------
// Selecting, moving and resizing

TEST_F(GraphicMouseTest, RubberBandSelectsElementsItOnlyTouches)
{
    TKClass_TestElement* touched = Add(100, 100, 100, 100);
    TKClass_TestElement* missed = Add(500, 500, 100, 100);
    Press(KLOT_Null, 50, 50);
    // At this moment the band ends at y 90 and does not reach the element that starts at y 100.
    // The next move to (150, 150) crosses its corner without enclosing it, which is enough to
    // select it.
    Move(KLOT_Null, 120, 90);
    EXPECT_FALSE(OverlayBlank());
    Move(KLOT_Null, 150, 150);
    Release(KLOT_Null, 150, 150);
    EXPECT_TRUE(touched->Basic()->Selected());
    EXPECT_FALSE(missed->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 1);
    EXPECT_EQ(Graphic->K4_SelectedElement, touched);
    // Only the selection marks remain: drawing them once more leaves the overlay blank.
    Graphic->DrawTheSelection(*DC, World);
    // The marks are drawn invertingly, so a second pass removes them. A remainder of the band
    // would still be visible here.
    EXPECT_TRUE(OverlayBlank());
}

TEST_F(GraphicMouseTest, ShiftClickOnAnElementInsideASelectedGroupChangesNothing)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 100, 100, 400, 400);
    TKClass_TestElement* child = AddElement(*group->GroupObjects(), 200, 200, 100, 100);
    Graphic->SetSelectionToThis(nullptr, World, group);
    Sink.Calls.clear();
    // The point lies in the child as well as in the group around it. With the group selected,
    // Shift must neither pick the child nor toggle the group.
    Press(KLOT_Null, 250, 250, true);
    Release(KLOT_Null, 250, 250, true);
    EXPECT_TRUE(group->Basic()->Selected());
    EXPECT_FALSE(child->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_SelectedElement, group);
    EXPECT_TRUE(Sink.Calls.isEmpty());
}

TEST_F(GraphicMouseTest, ShiftClickTogglesAndCountsTheSelection)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    TKClass_TestElement* b = Add(300, 100, 100, 100);
    Press(KLOT_Null, 150, 150);
    Release(KLOT_Null, 150, 150);
    Press(KLOT_Null, 350, 150, true);
    Release(KLOT_Null, 350, 150, true);
    EXPECT_TRUE(a->Basic()->Selected());
    EXPECT_TRUE(b->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 2);
    // With more than one element selected there is no single selected element. The pointer is null
    // and the elements are found through K4_MultiSelected.
    EXPECT_EQ(Graphic->K4_SelectedElement, nullptr);
    EXPECT_EQ(Graphic->K4_MultiSelected()->Count(), 2);
    Press(KLOT_Null, 150, 150, true);
    Release(KLOT_Null, 150, 150, true);
    EXPECT_FALSE(a->Basic()->Selected());
    // Once one element is left, the pointer is set again, to the remaining one and not to the one
    // clicked.
    EXPECT_EQ(Graphic->K4_SelectedElement, b);
    EXPECT_EQ(Graphic->K4_CountSelected, 1);
}

TEST_F(GraphicMouseTest, DraggingTheSelectionMovesItWithItsNotifications)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    TKClass_TestElement* b = Add(300, 100, 100, 100);
    a->SetSelectionFlag(true);
    b->SetSelectionFlag(true);
    Graphic->K4_SelectionChangedSelectUnknown();
    Sink.Calls.clear();
    // The distance is (50, 30) and applies to both selected elements, though the press hit just
    // the first.
    Drag(KLOT_Null, {150, 150}, {200, 180});
    EXPECT_EQ(a->ElementRectangle(), QRect(150, 130, 100, 100));
    EXPECT_EQ(b->ElementRectangle(), QRect(350, 130, 100, 100));
    EXPECT_TRUE(Sink.Calls.contains(u"post 26 1"_s));
    EXPECT_EQ(Sink.Calls.last(), u"post 3 3"_s);
    EXPECT_EQ(LastStepName(), MessageText(1524));
    EXPECT_TRUE(Graphic->IsBadGraph);
    // This point lies in the old place of the first element but outside its new one, which starts
    // at (150, 130). The next one lies in the new place of the second element but outside its old
    // one, so both places have to be repainted.
    EXPECT_TRUE(Region.contains(QPoint(120, 120)));
    EXPECT_TRUE(Region.contains(QPoint(440, 220)));
    EXPECT_TRUE(OverlayBlank());
}

TEST_F(GraphicMouseTest, GrabbedCornerResizesTheSelectedElement)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    Graphic->SetSelectionToThis(nullptr, World, a);
    // The press misses the corner by one pixel each way and still grabs it. The corner goes to the
    // release point, giving 261 - 100 = 161 and 239 - 100 = 139; adding the drag distance of (60,
    // 40) would give 160 by 140.
    Drag(KLOT_Null, {201, 199}, {261, 239});
    // The corner (200, 200) is the reference, not the press.
    EXPECT_EQ(a->ElementRectangle(), QRect(100, 100, 161, 139));
    EXPECT_EQ(LastStepName(), MessageText(1525));
    EXPECT_TRUE(Sink.Calls.contains(u"post 26 1"_s));
}

TEST_F(GraphicMouseTest, PenToolSelectsSingleElementsAndReportsTheChange)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    Press(KLOT_PenTool, 150, 150);
    Release(KLOT_PenTool, 150, 150);
    EXPECT_EQ(Graphic->K4_SelectedElement, a);
    EXPECT_TRUE(Sink.Calls.contains(u"post 16 1"_s));
    Sink.Calls.clear();
    Press(KLOT_PenTool, 150, 150);
    // Pressing the element that is already selected is no change, so it is not reported again.
    EXPECT_FALSE(Sink.Calls.contains(u"post 16 1"_s));
    Release(KLOT_PenTool, 150, 150);
    Press(KLOT_PenTool, 700, 700);
    // The list was cleared before the second click, so this also shows that no other message came
    // ahead of the report that the selection was dropped.
    EXPECT_EQ(Sink.Calls.first(), u"post 16 1"_s);
    EXPECT_EQ(Graphic->K4_SelectedElement, nullptr);
}

TEST_F(GraphicMouseTest, ZoomToolDrawsItsBandAndLeavesTheDocument)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    Press(KLOT_ZoomIn, 50, 50);
    Move(KLOT_ZoomIn, 300, 300);
    EXPECT_FALSE(OverlayBlank());
    // The element lies wholly inside the band, which would select it with KLOT_Null. With the zoom
    // tool the release just removes the band.
    Release(KLOT_ZoomIn, 300, 300);
    EXPECT_TRUE(OverlayBlank());
    EXPECT_FALSE(a->Basic()->Selected());
    EXPECT_EQ(a->ElementRectangle(), QRect(100, 100, 100, 100));
}

TEST_F(GraphicMouseTest, QuickLayoutFollowsPortalLinksAndIsNeverEdited)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    Graphic->SetIsQuickLayout(true);
    Graphic->LinkMapItems()->AddRectangle(QRect(400, 400, 100, 100), u"/portal"_s, QString());
    Press(KLOT_Null, 450, 450);
    Release(KLOT_Null, 450, 450);
    // The whole list is compared, so a click on a link area sends this one message and nothing
    // about selection or position.
    EXPECT_EQ(Sink.Calls, QStringList{u"post 30 0"_s});
    Sink.Calls.clear();
    // The same gesture would select and move the element in a normal document. In a quick layout
    // it changes nothing and sends nothing.
    Press(KLOT_Null, 150, 150);
    Move(KLOT_Null, 200, 200);
    Release(KLOT_Null, 200, 200);
    EXPECT_TRUE(Sink.Calls.isEmpty());
    EXPECT_FALSE(a->Basic()->Selected());
    EXPECT_EQ(a->ElementRectangle(), QRect(100, 100, 100, 100));
}

TEST_F(GraphicMouseTest, DoubleClickWithoutHandlingElementAsksForTheProperties)
{
    Add(100, 100, 100, 100);
    TKRect repaint;
    // False tells the caller that the element under the mouse did not deal with the double click;
    // the message asking for the properties is sent in that case.
    EXPECT_FALSE(Graphic->K4_LButtonDblClk(QPoint(150, 150), World, repaint, KLOT_Null));
    EXPECT_EQ(Sink.Calls.last(), u"post 25 0"_s);
}

TEST_F(GraphicMouseTest, MouseMoveWithAToolReportsThePosition)
{
    // No press comes first: the tool alone makes a move report the position, which is stored in
    // the page before the window reads it. With KLOT_Null the move below stays silent.
    Move(KLOT_Rectangle, 123, 456);
    EXPECT_EQ(Sink.Calls, QStringList{u"post 3 2"_s});
    EXPECT_EQ(Graphic->GetGraphicPage()->ObjPosPoint.ObjPointX1, 123);
    EXPECT_EQ(Graphic->GetGraphicPage()->ObjPosPoint.ObjPointY1, 456);
    Sink.Calls.clear();
    Move(KLOT_Null, 10, 10);
    EXPECT_TRUE(Sink.Calls.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Snapping and guides

TEST_F(GraphicMouseTest, SnapTakesTheNearestPointAndTheLaterOneOnEqualDistance)
{
    Add(0, 0, 100, 100);     // corner (100, 100)
    Add(110, 110, 50, 50);   // corner (110, 110)
    // The first point is 5 away from both corners in x and y, so the order of the elements
    // decides. The last one has no corner near it.
    const struct {
        QPoint In;
        bool Found;
        QPoint Out;
    } rows[] = {{{105, 105}, true, {110, 110}},   // equal distance: the later element
                {{102, 103}, true, {100, 100}},
                {{108, 109}, true, {110, 110}},
                {{300, 300}, false, {300, 300}}};
    for (const auto& row : rows) {
        // The call writes the snapped point back into its argument, so it works on a copy. Without
        // a hit the copy must remain unchanged.
        QPoint p = row.In;
        EXPECT_EQ(Graphic->K4_FindASnap(nullptr, p), row.Found);
        EXPECT_EQ(p, row.Out) << row.In.x() << "," << row.In.y();
    }
}

TEST_F(GraphicMouseTest, GuidesShowEqualEdgesOfUnselectedElements)
{
    TKClass_TestElement* moved = Add(100, 100, 100, 100);
    Add(100, 400, 50, 50);    // same left edge
    // Its edges are 500, 580, 300 and 400, and none of them equals an edge of the moved element at
    // 100 and 200.
    Add(500, 300, 80, 100);   // same bottom edge (200)? no: 300..400
    // The bottom edge is 120 + 80 = 200, while its top at 120 differs from 100, so EdgeTop stays
    // false.
    Add(600, 120, 50, 80);    // same bottom edge 200
    Graphic->SetSelectionToThis(nullptr, World, moved);
    ASSERT_TRUE(Graphic->CheckShowPositionAligns(World));
    const TKL_PositionAlignEdges& edges = Graphic->PositionAlignEdges;
    EXPECT_TRUE(edges.EdgeLeft);
    EXPECT_EQ(edges.Edges.Left, 100);
    EXPECT_FALSE(edges.EdgeTop);
    EXPECT_FALSE(edges.EdgeRight);
    EXPECT_TRUE(edges.EdgeBottom);
    EXPECT_EQ(edges.Edges.Bottom, 200);
    Graphic->DrawPositionAligns(World, *DC);
    EXPECT_FALSE(OverlayBlank());
    // Takes the inverted lines off the image and also clears the note that guides are shown, so a
    // later call does not draw them a second time.
    Graphic->UnDrawPositionAligns(World, *DC);
    EXPECT_TRUE(OverlayBlank());
    EXPECT_FALSE(Graphic->HasDrawPositionAligns());

    Options.Guides = false;
    EXPECT_FALSE(Graphic->CheckShowPositionAligns(World));
    EXPECT_FALSE(Graphic->HasDrawPositionAligns());
}

// ---------------------------------------------------------------------------------------------
// Keyboard moves and typed coordinates

TEST_F(GraphicMouseTest, KeyboardMovesTheSelection)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    EXPECT_FALSE(Graphic->KeyboardMoveSelectedObjects(World, 10, Region, 0));   // nothing selected
    Graphic->SetSelectionToThis(nullptr, World, a);
    // The horizontal step comes before the region and the vertical one after it: 100 + 10 = 110
    // and 100 - 5 = 95.
    EXPECT_TRUE(Graphic->KeyboardMoveSelectedObjects(World, 10, Region, -5));
    EXPECT_EQ(a->ElementRectangle(), QRect(110, 95, 100, 100));
    EXPECT_EQ(LastStepName(), MessageText(1524));
    a->Basic()->SetStyle(a->Basic()->Style() | 32);   // fixed
    // With style bit 32 set the element is still selected, but the move is refused and reported as
    // false.
    EXPECT_FALSE(Graphic->KeyboardMoveSelectedObjects(World, 10, Region, 0));
}

TEST_F(GraphicMouseTest, TypedSizeOfAnEllipseMovesEachSideByHalf)
{
    Press(KLOT_Ellipse, 200, 200);
    Move(KLOT_Ellipse, 300, 260);
    Release(KLOT_Ellipse, 300, 260);
    TKClass_GraphicElementar* ellipse = Objects().Element(0);
    ASSERT_TRUE(ellipse);
    const TKRect before = ellipse->ExtR;
    // Fills the page's ObjPosPoint with the element's current values, which then serve as the
    // starting point for the typed ones. X2 and Y2 hold width and height here.
    ellipse->SetPosPoint(1, 0, 0, 0);
    TKL_ObjPKoord typed = Graphic->GetGraphicPage()->ObjPosPoint;
    // The centre stays in place, so the growth is split between both sides in whole numbers: 11 /
    // 2 = 5 each, and the ellipse becomes 10 wider, not 11.
    typed.ObjPointX2 += 11;
    typed.ObjPointY2 += 11;
    EXPECT_TRUE(Graphic->ChangeObjKoord(World, ellipse, Region, typed));
    EXPECT_EQ(ellipse->ExtR.Left, before.Left - 5);
    EXPECT_EQ(ellipse->ExtR.Right, before.Right + 5);
    EXPECT_EQ(ellipse->ExtR.Top, before.Top - 5);
    EXPECT_EQ(ellipse->ExtR.Bottom, before.Bottom + 5);
}

TEST_F(GraphicMouseTest, TypedCoordinatesOfRectanglesAndLines)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    a->SetPosPoint(1, 0, 0, 0);
    TKL_ObjPKoord typed = Graphic->GetGraphicPage()->ObjPosPoint;
    // Typed values equal to the current ones are no change, which is answered with false.
    EXPECT_FALSE(Graphic->ChangeObjKoord(World, a, Region, typed));
    // Just y is left as it was. The position becomes x 120, and the size grows to 100 + 30 = 130
    // by 100 + 40 = 140.
    typed.ObjPointX1 += 20;
    typed.ObjPointX2 += 30;
    typed.ObjPointY2 += 40;
    EXPECT_TRUE(Graphic->ChangeObjKoord(World, a, Region, typed));
    EXPECT_EQ(a->ElementRectangle(), QRect(120, 100, 130, 140));

    Press(KLOT_Line, 500, 500);
    Move(KLOT_Line, 600, 550);
    Release(KLOT_Line, 600, 550);
    TKClass_GraphicElementar* line = Objects().Element(1);
    TKL_ObjPKoord ends;
    ends.ObjPointX1 = 510;
    ends.ObjPointY1 = 520;
    // For a line the second pair is its end point, not a size, so (700, 540) is stored as it is
    // typed.
    ends.ObjPointX2 = 700;
    ends.ObjPointY2 = 540;
    EXPECT_TRUE(Graphic->ChangeObjKoord(World, line, Region, ends));
    EXPECT_EQ(line->Basic()->XYPos(), QPoint(510, 520));
    EXPECT_EQ(line->Basic()->XYPosWide(), QPoint(700, 540));
}

TEST_F(GraphicMouseTest, TypedPositionPointIsCorrectedAsTheElementAllows)
{
    Press(KLOT_Ellipse, 200, 200);
    Move(KLOT_Ellipse, 300, 260);
    Release(KLOT_Ellipse, 300, 260);
    TKClass_GraphicElementar* ellipse = Objects().Element(0);
    ellipse->SetPosPoint(1, 0, 0, 0);
    // A reference, because CorrectPosChanging writes the corrected New values into the page's own
    // record. SetPosPoint refills the same record for the second element below.
    TKL_ObjPKoord& point = Graphic->GetGraphicPage()->ObjPosPoint;
    point.NewPointX1 = point.ObjPointX1 + 7;
    point.NewPointY1 = point.ObjPointY1;
    point.NewPointX2 = point.ObjPointX2 + 11;
    point.NewPointY2 = point.ObjPointY2;
    Graphic->CorrectPosChanging(ellipse);
    // The position has no halving and is accepted as typed, in contrast to the width below.
    EXPECT_EQ(point.NewPointX1, point.ObjPointX1 + 7);
    EXPECT_EQ(point.NewPointX2, point.ObjPointX2 + 10);   // half of 11 on each side
    EXPECT_EQ(ellipse->ExtR.Right - ellipse->ExtR.Left, point.ObjPointX2);   // the element is untouched

    TKClass_TestElement* fixed = Add(600, 100, 100, 100);
    fixed->Basic()->SetStyle(fixed->Basic()->Style() & ~(2 | 8));   // no horizontal moving or scaling
    fixed->SetPosPoint(1, 0, 0, 0);
    point.NewPointX1 = point.ObjPointX1 + 20;
    point.NewPointY1 = point.ObjPointY1 + 20;
    point.NewPointX2 = point.ObjPointX2 + 30;
    point.NewPointY2 = point.ObjPointY2 + 30;
    // Horizontal input falls back to the current values and vertical input is kept: the 20 and 30
    // typed in x are dropped, those in y stay.
    Graphic->CorrectPosChanging(fixed);
    EXPECT_EQ(point.NewPointX1, point.ObjPointX1);
    EXPECT_EQ(point.NewPointY1, point.ObjPointY1 + 20);
    EXPECT_EQ(point.NewPointX2, point.ObjPointX2);
    EXPECT_EQ(point.NewPointY2, point.ObjPointY2 + 30);
}

// ---------------------------------------------------------------------------------------------
// Repaint region and queries

TEST_F(GraphicMouseTest, RepaintRegionWidensTheRectanglesByTheMarkers)
{
    // The old and the new place of a change. Their right and bottom values are where the widening
    // by 5 starts: 200 + 5 = 205 is the first column outside, so 204 still belongs to the region.
    Graphic->K4_UpdRectOld = TKRect{100, 100, 200, 150};
    Graphic->K4_UpdRectNew = TKRect{300, 300, 310, 320};
    QRegion region;
    Graphic->CalcInvRgn(World, region);
    // Marker 3: 4 pixels more on the left and top, 5 on the right and bottom.
    EXPECT_EQ(region.boundingRect(), QRect(QPoint(96, 96), QPoint(314, 324)));
    EXPECT_TRUE(region.contains(QPoint(96, 96)));
    EXPECT_TRUE(region.contains(QPoint(204, 154)));
    EXPECT_FALSE(region.contains(QPoint(205, 155)));
    // The region is made of two separate rectangles. This point lies between them, inside the
    // bounding rectangle but not in need of repainting.
    EXPECT_FALSE(region.contains(QPoint(250, 250)));
}

TEST_F(GraphicMouseTest, RightClickFindsSelectedElementOrTheOneUnderTheMouse)
{
    TKClass_TestElement* a = Add(100, 100, 100, 100);
    TKClass_TestElement* b = Add(400, 100, 100, 100);
    TKL_RightInfo info;
    EXPECT_FALSE(Graphic->K4_RightInfoOK(World, QPoint(700, 700), info));
    EXPECT_EQ(info.RightIParam, -1);
    EXPECT_TRUE(Graphic->K4_RightInfoOK(World, QPoint(450, 150), info));
    EXPECT_EQ(info.RightElement, b);
    // With a selection present the click refers to it, even though the mouse is over the other
    // element.
    Graphic->SetSelectionToThis(nullptr, World, a);
    EXPECT_TRUE(Graphic->K4_RightInfoOK(World, QPoint(450, 150), info));
    EXPECT_EQ(info.RightElement, a);
    // An element of another layer is found while the query runs; the layer setting stays.
    b->Basic()->SetLayer(Graphic->GetGraphicLayers()->Layers()->AddNewLayer(u"Second"_s)->Number());
    // The selection has to go first, or the query would answer with it and not look under the
    // mouse at all.
    Graphic->K4_ResetAllSelection();
    EXPECT_TRUE(Graphic->K4_RightInfoOK(World, QPoint(450, 150), info));
    EXPECT_EQ(info.RightElement, b);
    EXPECT_FALSE(Graphic->UseAllLayers());
}

TEST_F(GraphicMouseTest, DragOverFindsTheWantedKindUnderTheMouse)
{
    TKClass_TestElement* low = Add(100, 100, 300, 300);
    TKClass_TestElement* high = Add(200, 200, 100, 100);
    // Add gives every element the rectangle kind, so the upper one is changed to tell the two
    // apart by kind.
    high->Basic()->SetIdent(KLOT_Text);
    bool accept = true;
    // The upper element covers this point but has the wrong kind, so the search passes through it
    // to the one below. When both kinds are wanted, the upper one wins.
    EXPECT_EQ(Graphic->DragOver(World, QPoint(250, 250), accept, OTypeSet({KLOT_Rectangle})), low);
    EXPECT_TRUE(accept);
    EXPECT_EQ(Graphic->DragOver(World, QPoint(250, 250), accept, OTypeSet({KLOT_Rectangle, KLOT_Text})), high);
    EXPECT_EQ(Graphic->DragOver(World, QPoint(250, 250), accept, OTypeSet({KLOT_Picture})), nullptr);
    // The flag went in as true, so this shows that a search without a hit sets it to false.
    EXPECT_FALSE(accept);
}

} // namespace
} // namespace TK_GraphicMouse_test
