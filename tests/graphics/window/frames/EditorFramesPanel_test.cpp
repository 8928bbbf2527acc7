// The editor frames as a user reaches them in the graphics window's properties panel.
#include "graphics/window/frames/FRM_Graphic.h"
#include "graphics/window/frames/FRM_GroupElements.h"
#include "graphics/window/frames/GraphicsEditorFrames.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

namespace EditorFramesPanel_test {
namespace {

using GraphicsMainWindowFixture::GraphicsMainWindowTest;

// Adds the frame registrations to the main window fixture, so that selecting a node in the
// properties panel can bring up the real editor frames.
class EditorFramesPanelTest : public GraphicsMainWindowTest {
protected:
    void SetUp() override
    {
        // The base comes first; the frame classes are then registered before a test opens the
        // window with Start.
        GraphicsMainWindowTest::SetUp();
        StartGraphicsDocumentFrames();
        RegisterGraphicsStyleFrames();
        RegisterGraphicsEditorFrames();
        RegisterFrameClasses();
    }
    // Finds a frame of type T among the handler's active frames: each one is tested itself, then
    // searched for a nested T at any depth. The first match wins, and null means that no such
    // frame is shown.
    template <class T>
    static T* ShownFrame()
    {
        for (TK3PropertyFrame* frame : GraphicFrameHandler()->ActiveFrames()) {
            if (auto* shown = qobject_cast<T*>(frame))
                return shown;
            if (auto* inner = frame->findChild<T*>())
                return inner;
        }
        return nullptr;
    }
};

// Deletes an element through the list while the surface still refers to it in three places, then
// checks that each reference is gone before painting and clicking again.
TEST_F(EditorFramesPanelTest, DeletingFromTheElementListLeavesTheSurfaceNoPointerToTheElement)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->resize(1000, 800);
    TKGPaintForm* surface = window->ActiveSurface();
    TKClass_Graphic* graphic = surface->GGraphic();
    TKClass_PaintProbe* kept = AddProbe(*graphic, QRect(100, 100, 200, 200));
    // Added second, so it lies in front and takes row 0 of the list.
    TKClass_PaintProbe* doomed = AddProbe(*graphic, QRect(500, 500, 200, 200));
    window->SendGraphicNotification(25, 0);
    ProcessEvents();
    ASSERT_EQ(GraphicFrameHandler()->PropertyObject(), graphic) << "nothing selected: the document";
    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(graphic), nullptr);
    // Frames are looked up after the events have run, so that the panel can finish its change of
    // frames.
    ProcessEvents();
    EXPECT_NE(ShownFrame<TKFRM_Graphic>(), nullptr) << "the document's own node shows its frame";

    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(graphic->GetGraphicObjects()), nullptr);
    ProcessEvents();
    auto* list = ShownFrame<TKFRM_GroupElements>();
    ASSERT_NE(list, nullptr) << "the element list node shows the list";
    ASSERT_EQ(list->GroupView->Count(), 2);

    // Reset here so that a true value after the delete can only come from the delete.
    graphic->IsBadGraph = false;
    const qint32 stepsBefore = surface->GetBackStepCount();
    // Three separate references are set to the element: the highlight, the right-click target and
    // the drop target. Each has its own check below, as clearing one says nothing about the
    // others.
    surface->SetHighlightElement(doomed, 0);
    surface->RightInfo.RightElement = doomed;
    surface->DragDropDest = doomed;
    list->GroupView->clearSelection();
    list->GroupView->Item(0)->setSelected(true);   // the front one: the later probe
    {
        // The driver lives in its own block, so it is gone before the surface is painted and
        // clicked.
        TModalDialogDriver driver;
        driver.ExpectClick(MsgDlgButtonCaption(mbYes));
        QTest::mouseClick(list->SB_Delete, Qt::LeftButton);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    ProcessEvents();
    EXPECT_EQ(graphic->GetGraphicObjects()->Count(), 1);
    // Comparing with the survivor shows that the right element went. From here on the deleted one
    // must not be used, not even its pointer's target for a message.
    EXPECT_EQ(graphic->GetGraphicObjects()->Element(0), kept);
    // The deletion marks the document changed (closing asks to save) and can be undone.
    EXPECT_TRUE(graphic->IsBadGraph);
    // One delete makes exactly one undo step, and its menu text contains the wording of the delete
    // command.
    EXPECT_EQ(surface->GetBackStepCount(), stepsBefore + 1);
    EXPECT_TRUE(surface->GetBackStepMenuName().contains(MessageText(1519))) << surface->GetBackStepMenuName().toStdString();
    EXPECT_EQ(surface->HighlightElement(), nullptr);
    EXPECT_EQ(surface->RightInfo.RightElement, nullptr);
    EXPECT_EQ(surface->DragDropDest, nullptr);
    // Painting and a click after the delete touch only live elements (the sanitizer build
    // catches any use of the freed one).
    surface->repaint();
    // The point lies near the corner of the surface, and the click makes it look for an element
    // under the mouse after the delete.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    ProcessEvents();
}

} // namespace
} // namespace EditorFramesPanel_test
