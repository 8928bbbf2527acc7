// Map pictures while the graphics window pans: they draw nothing and leave their extent to the
// deferred repaint of the pan.
#include "graphics/document/TK_DrawVarPicture.h"

#include "core/model/TK_ClassRegistry.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace TK_DrawVarPicture_Pan_test {
namespace {

// A variable picture that tells whether it shows a map, with a map information of its own.
class TKTest_MapPicture : public TKClass_DrawVarPicture {
    TK_DECLARE_CLASS(TKTest_MapPicture, TKClass_DrawVarPicture)
public:
    // A null result stands for a picture without a map. Otherwise the pointer refers to a member,
    // so it is valid only as long as the picture itself.
    TADC_EGISMapInfo* EGIS_GetMapInfo() override
    {
        return MapShown ? &StandIn : nullptr;
    }
    // Public so that the test can switch one picture between map and plain picture from row to
    // row.
    bool MapShown = false;

protected:
    TKTest_MapPicture() = default;

private:
    TADC_EGISMapInfo StandIn;
};

constexpr quint16 MapPictureTestClassID = 64176;

class MapPicturePanTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        // The picture class has to be registered before the test body asks the collection to
        // create objects of it.
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKTest_MapPicture>(MapPictureTestClassID);
    }
    void TearDown() override
    {
        // Both the pan flag and the collected rectangle are reset here, so the last row, which
        // ends with a pan running, leaves nothing behind for later tests.
        GraphicDocumentState().SetPanInProgress(false);
        GraphicDocumentState().ClearPanDeferredRect();
        GraphicGroupFixture::TearDown();
    }
};

TEST_F(MapPicturePanTest, AShownMapWaitsWhileThePanRunsAndOtherPicturesDraw)
{
    TKGraphicDocumentState& state = GraphicDocumentState();
    auto* first = ObjectAs<TKTest_MapPicture>(Document->Objects()->AddClassToCollection(ClassOf<TKTest_MapPicture>()));
    auto* second = ObjectAs<TKTest_MapPicture>(Document->Objects()->AddClassToCollection(ClassOf<TKTest_MapPicture>()));
    // QRect takes position and size, while the expected rectangles below hold edges: 100 + 600
    // gives right 700, and 100 + 400 gives bottom 500.
    first->SetElementRectangle(QRect(100, 100, 600, 400));
    second->SetElementRectangle(QRect(900, 50, 100, 100));
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    TKolvexDC dc(&image);
    const TWO_System world = TWO_System::CreatePage(400, 400);
    TKL_DrawOptions options;

    struct Case {
        bool Panning;
        bool FirstMap;
        bool SecondMap;
        TKRect Deferred;
    };
    // In the last row the second picture spans 900, 50 to 1000, 150, so the union takes top 50 and
    // right 1000 from it, and left 100 and bottom 500 from the first. The extents reach past the
    // 400 by 400 image and are expected unclipped.
    const Case cases[] = {
        {false, true, true, TKRect()},                  // no pan: the maps draw
        {true, false, false, TKRect()},                 // no map shown: the pictures draw
        {true, true, false, TKRect{100, 100, 700, 500}},
        {true, true, true, TKRect{100, 50, 1000, 500}},   // both extents united
    };
    for (const Case& c : cases) {
        // Deferred extents accumulate across draws, so each row has to start from an empty
        // rectangle.
        state.ClearPanDeferredRect();
        state.SetPanInProgress(c.Panning);
        first->MapShown = c.FirstMap;
        second->MapShown = c.SecondMap;
        first->DrawToDevice(&dc, nullptr, options, world);
        second->DrawToDevice(&dc, nullptr, options, world);
        // The streamed flags identify the failing row, and the remaining rows still run.
        EXPECT_EQ(state.PanDeferredRect(), c.Deferred) << c.Panning << c.FirstMap << c.SecondMap;
    }
}

} // namespace
} // namespace TK_DrawVarPicture_Pan_test
