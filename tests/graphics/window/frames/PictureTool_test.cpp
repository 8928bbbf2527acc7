// The picture tool of the graphics window: a dragged rectangle becomes a picture element that,
// while it holds no picture, shows its blue placeholder frame on the page.
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdlib>

namespace PictureTool_test {
namespace {

using GraphicsMainWindowFixture::GraphicsMainWindowTest;

// The alpha byte is forced to 0xFF before the comparison, so a pixel matches on its red, green and
// blue alone. Color has to carry an alpha of 0xFF itself, otherwise the count is 0.
int CountPixels(const QImage& Image, QRgb Color)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            count += (Image.pixel(x, y) | 0xFF000000) == Color;
    return count;
}

TEST_F(GraphicsMainWindowTest, PictureToolInsertsAnEmptyPictureWithItsPlaceholderFrame)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->resize(900, 700);
    window->show();
    ProcessEvents();
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    surface->ZoomToPage();
    surface->viewport()->repaint();

    QToolButton* button = window->ToolButton(QStringLiteral("TB_Picture"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isChecked());
    EXPECT_EQ(surface->KLObjType, KLOT_Picture);

    // Taken after the zoom to the page, so the conversion matches the view the mouse events land
    // in. The points are given in document units and become whole screen pixels.
    const TWO_System world = surface->CreateScreenWorld();
    const QPoint from(world.ConWX(400), world.ConWY(500));
    const QPoint to(world.ConWX(1500), world.ConWY(1400));
    QWidget* client = surface->viewport();
    QTest::mousePress(client, Qt::LeftButton, {}, from);
    // The drag passes through its midpoint, so the tool receives a move with the button held
    // before it reaches the end point.
    QTest::mouseMove(client, (from + to) / 2);
    QTest::mouseMove(client, to);
    QTest::mouseRelease(client, Qt::LeftButton, {}, to);
    ProcessEvents();

    TKClass_Graphic& document = *surface->GGraphic();
    ASSERT_EQ(document.GetGraphicObjects()->Count(), 1);
    auto* picture = ObjectAs<TKClass_DrawPicture>(document.K4_SelectedElement);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPicture()->PictureDataSource()->PictureType(), gpt_empty);
    const QRect placed = picture->ElementRectangle();
    // The pixel rounding of the drag points comes back as a deviation in document units. Width is
    // 1500 - 400 = 1100 and height 1400 - 500 = 900; both depend on two rounded edges, hence twice
    // the tolerance.
    EXPECT_NEAR(placed.left(), 400, 20);
    EXPECT_NEAR(placed.top(), 500, 20);
    EXPECT_NEAR(placed.width(), 1100, 40);
    EXPECT_NEAR(placed.height(), 900, 40);

    surface->FullScreenRedraw();
    surface->RenderPage();
    // No picture was drawn, yet the rendered buffer must still hold opaque blue pixels from the
    // frame.
    EXPECT_FALSE(picture->LastDrawOK);
    EXPECT_GT(CountPixels(surface->BufferImage(), 0xFF0000FF), 20) << "the blue frame of an empty picture";
}

} // namespace
} // namespace PictureTool_test
