// The page frame reached in the graphics window as a user reaches it: the properties panel
// shown, the page parameters chosen in the document's tree, an orientation switched in the frame.
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/window/frames/FRM_PageParams.h"
#include "graphics/window/frames/GraphicsPageFrames.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace PagePanel_test {
namespace {

// Runs the graphics main window from the inherited fixture and follows a page parameter from the
// tree to its frame and back into the document. The class adds nothing to its base and only gives
// the tests their own suite name.
class PagePanelTest : public GraphicsMainWindowFixture::GraphicsMainWindowTest {};

TEST_F(PagePanelTest, PageParametersOpenTheirFrameInThePropertiesPanel)
{
    // Registration comes before Start(), and a count of 0 ends the test here, since no page frame
    // could then be found below.
    RegisterGraphicsPageFrames();
    ASSERT_GT(RegisterFrameClasses(), 0);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->resize(1000, 800);
    window->show();
    window->SendGraphicNotification(25, 0);
    ProcessEvents();
    TKGPaintForm* surface = window->ActiveSurface();
    TKClass_PageParams* params = surface->GGraphic()->GetGraphicPage()->PageParams();
    // The page must start in portrait, otherwise the click on landscape would change nothing and
    // prove nothing.
    ASSERT_FALSE(params->IsLandscape());

    surface->GotToPageParams();
    ProcessEvents();
    TKFRM_PageParams* frame = nullptr;
    // The panel can hold frames of several types, so the cast picks out the page frame; without
    // one, frame stays null.
    for (TK3PropertyFrame* shown : GraphicFrameHandler()->ActiveFrames()) {
        if (auto* page = dynamic_cast<TKFRM_PageParams*>(shown))
            frame = page;
    }
    ASSERT_NE(frame, nullptr) << "the panel shows the page frame";
    EXPECT_EQ(frame->GetPropertyClassObject(), params);
    EXPECT_TRUE(frame->rb_Portrait->isChecked());
    // A radio button reacts on its indicator and label only, so the click goes near the left edge,
    // not to the middle.
    QTest::mouseClick(frame->rb_Landscape, Qt::LeftButton, {}, QPoint(7, frame->rb_Landscape->height() / 2));
    ProcessEvents();
    EXPECT_TRUE(params->IsLandscape());
    EXPECT_GT(params->PageSizeX(), params->PageSizeY());
}

} // namespace
} // namespace PagePanel_test
