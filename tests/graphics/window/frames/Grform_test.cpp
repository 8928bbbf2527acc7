/*
 * Drives a paint surface without its main window and checks what it computes, paints and reports.
 * The tests put probe elements into the surface's document, call the surface or send it mouse
 * input, and then look at the view values, the overlay against the page image, the draw options a
 * probe recorded, or the codes gathered by Sink. Painting takes two steps: FullScreenRedraw marks
 * the page as outdated, and Paint or RenderPage draws it. Documents are either owned by the
 * surface or lent to it, and a test that keeps one must take it over before GraphToNull lets it
 * go.
 */
#include "graphics/window/frames/Grform.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexColor.h"
#include "documents/TADCAddGraphic.h"
#include "documents/TADCObject.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "tests/graphics/document/GraphicDataNode_fixture.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QTimer>
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <memory>

namespace Grform_test {
namespace {

// The pixel figures in the tests follow from this client size less 4 pixels each way: 396 / 2 =
// 198 and 296 / 2 = 148 are the middle, and 296 - 4 = 292 is the height of the fitted page.
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 300;

class PaintSurfaceTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        Surface = std::make_unique<TKGPaintForm>();
        Surface->SetMsgWinHandle(&Sink);
        // The scroll bars take their room from the widget, so their sizes are added to leave
        // exactly 400 × 300 for the client. The ASSERT below ends the set-up if the platform style
        // gives another size.
        Surface->resize(kClientWidth + Surface->verticalScrollBar()->sizeHint().width(),
                        kClientHeight + Surface->horizontalScrollBar()->sizeHint().height());
        Surface->show();
        ProcessEvents();
        ASSERT_EQ(Surface->viewport()->size(), QSize(kClientWidth, kClientHeight));
        Surface->ZoomToPage();
        // The first zoom has posted codes of its own. They are dropped here so that each test
        // counts only what it causes.
        Sink.Posted.clear();
    }
    void TearDown() override
    {
        // The surface goes before the base fixture is taken down, as it was created after the base
        // was set up.
        Surface.reset();
        GraphicsWindowTest::TearDown();
    }
    // Needs a document: after GraphToNull there is nothing to dereference, so tests that still
    // want the old document keep their own pointer to it.
    TKClass_Graphic& Document() { return *Surface->GGraphic(); }
    // The screen position of a page point.
    QPoint Screen(qint32 X, qint32 Y) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    // Paints now, as the window system would.
    void Paint()
    {
        // repaint paints before it returns, while update would only queue the paint and the images
        // would be read too early.
        Surface->viewport()->repaint();
    }
    // A graphic file with the description.
    static void SaveGraphicFile(const QString& File, const QString& Description)
    {
        // A document of its own, freed at the end of the function. Only its description matters,
        // as that is how a test recognises the file after loading it.
        TKOwned<TKClass_Graphic> saved = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        saved->SetDescription(Description);
        saved->SaveToFile(File);
    }

    // Declared before Surface, and members are destroyed in reverse order, so the sink is still
    // there while the surface goes.
    TRecordingGraphicSink Sink;
    std::unique_ptr<TKGPaintForm> Surface;
};

TEST_F(PaintSurfaceTest, ConstructionStartsWithAnEmptyDocumentAtThePageCentre)
{
    // A fresh surface is used because the one of the fixture has already been shown and zoomed.
    TKGPaintForm surface;
    ASSERT_NE(surface.GGraphic(), nullptr);
    EXPECT_EQ(surface.GraphicOwnership(), TKGraphicOwnership::Owned);
    // The centre of the 2100 × 2970 page: 2100 / 2 = 1050 and 2970 / 2 = 1485.
    EXPECT_EQ(surface.ZoomX, 1050);
    EXPECT_EQ(surface.ZoomY, 1485);
    EXPECT_DOUBLE_EQ(surface.ZoomFactor, 1.0);
    EXPECT_EQ(surface.KLObjType, KLOT_Null);
    EXPECT_EQ(surface.RightInfo.RightIParam, -1);
    EXPECT_EQ(surface.ActReport, -1);
    EXPECT_EQ(surface.HighlightLoopStop, 3);
    EXPECT_FALSE(surface.Graphic5Timer()->isActive());
    EXPECT_EQ(surface.Graphic5Timer()->interval(), 100);
    EXPECT_EQ(surface.MouseTimer()->interval(), 150);
    EXPECT_NE(surface.KolvexPrinter(), nullptr);
    EXPECT_EQ(surface.CanvasWidth(), 32000);
    EXPECT_EQ(surface.horizontalScrollBar()->singleStep(), 8);
}

TEST_F(PaintSurfaceTest, PageIsCentredAndTheZoomCentreLiesInTheMiddle)
{
    // A4 (2100 × 2970) fitted into 396 × 296 less the margin: the height decides.
    EXPECT_EQ(Surface->PageYPix, 292);
    // The width follows from the height: 292 * 2100 / 2970 = 206.5, so one pixel of rounding is
    // allowed.
    EXPECT_NEAR(Surface->PageXPix, 206, 1);
    // The page lies in the middle of the fixed canvas. With a width of 206 the left edge is at
    // (32000 - 206) / 2 = 15897.
    EXPECT_EQ(Surface->PagePosX, (32000 - Surface->PageXPix) / 2);
    EXPECT_EQ(Surface->PagePosY, (32000 - Surface->PageYPix) / 2);
    const QPoint centre = Screen(1050, 1485);
    EXPECT_NEAR(centre.x(), (kClientWidth - 4) / 2, 1);
    EXPECT_NEAR(centre.y(), (kClientHeight - 4) / 2, 1);
    // The upper edge lies half the page height above the centre, 292 / 2 = 146.
    EXPECT_NEAR(Screen(0, 0).y(), centre.y() - 146, 1);
    EXPECT_NEAR(Screen(2100, 2970).x() - Screen(0, 0).x(), Surface->PageXPix, 1);

    // Zoomed 4 times around the top left quarter: that point comes to the middle.
    Surface->DoZoom(525, 742, 4.0);
    // The screen rectangle grows with the zoom from its fixed corner at (4, 4).
    EXPECT_EQ(Surface->PageYPix, 296 * 4 - 4);
    // The chosen point comes to the middle of the client, 396 / 2 = 198 and 296 / 2 = 148,
    // although the page is now 296 * 4 - 4 = 1180 pixels high.
    EXPECT_NEAR(Screen(525, 742).x(), 198, 1);
    EXPECT_NEAR(Screen(525, 742).y(), 148, 1);
    // Read before any event is processed: up to here the zoom has posted its own code and nothing
    // else. The report of the paint is counted after the events have run.
    EXPECT_EQ(Sink.PostedCodes(), QList<quint16>{7});
    ProcessEvents();
    EXPECT_EQ(Sink.Count(26, 7), 1) << "a zoom paints the surface once";
    const TKRect visible = Surface->GetVisRectWorld();
    // Half the client is turned back into page units. With a page about 834 pixels wide, 198 *
    // 2100 / 834 gives 499, so the left edge is expected near 525 - 499 - 1 = 25.
    EXPECT_NEAR(visible.Left, 525 - std::lround(198 * 2100.0 / Surface->PageXPix) - 1, 3);
    EXPECT_LT(visible.Top, 742);
    EXPECT_GT(visible.Bottom, 742);
}

TEST_F(PaintSurfaceTest, CanvasHoldsThePageBeyondTheFixedSize)
{
    // Doubling from 64 gives 128: the page is taller than 32000 pixels.
    for (const QPoint corner : {QPoint(0, 0), QPoint(2100, 2970), QPoint(2100, 0), QPoint(0, 2970)}) {
        // Both coordinates in one number for the failure text: the corner (2100, 2970) shows as
        // 21002970.
        SCOPED_TRACE(corner.x() * 10000 + corner.y());
        Surface->DoZoom(corner.x(), corner.y(), 128.0);
        EXPECT_GT(Surface->PageYPix, 32000);
        EXPECT_GE(Surface->PagePosY, 0);
        // One client height is kept free above the page and one below it. Without that room the
        // scroll bars would stop before a corner reached the middle of the client.
        EXPECT_GE(Surface->CanvasHeight(), Surface->PageYPix + 2 * kClientHeight);
        EXPECT_LE(Surface->VertPosition(), Surface->verticalScrollBar()->maximum());
        EXPECT_GE(Surface->VertPosition(), 0);
        const QPoint screen = Screen(corner.x(), corner.y());
        EXPECT_NEAR(screen.x(), 198, 1) << "the corner can be scrolled to the middle";
        EXPECT_NEAR(screen.y(), 148, 1);
    }
}

TEST_F(PaintSurfaceTest, ZoomFactorForAnExtent)
{
    struct TCase {
        qint32 X;
        qint32 Y;
        double Expected;
    };
    // The factor stays between 1 and 64. An extent larger than the page gives 1, and an extent of
    // zero gives the upper limit just like a tiny one.
    const TCase cases[] = {
        {5000, 5000, 1.0},     // larger than the page
        {2100, 2970, 1.0},     // the page
        {1, 1, 64.0},          // tiny
        {0, 0, 64.0},
        {1050, 1485, 2.0},     // half the page: the height decides
        {1050, 297, 3.81},     // the width decides: 392 / 103 pixels
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.X * 10000 + c.Y);
        // In the last case 1050 units are 103 pixels wide at factor 1, so the width allows 392 /
        // 103 = 3.81. The height alone would allow about 10, and the smaller value wins.
        EXPECT_NEAR(Surface->CalculateZoomFactor(c.X, c.Y), c.Expected, 0.03);
    }
}

TEST_F(PaintSurfaceTest, ZoomToElementShowsItsExtentWithAMargin)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(100, 200, 500, 300));
    Surface->ZoomToElement(probe);
    // The centre of the extent: 100 + 500 / 2 = 350 across and 200 + 300 / 2 = 350 down.
    EXPECT_EQ(Surface->ZoomX, 350);
    EXPECT_EQ(Surface->ZoomY, 350);
    // A tenth of the extent is added on each side: 500 + 2 * 50 = 600 and 300 + 2 * 30 = 360. The
    // corner checks below use the same 50 and 30.
    EXPECT_NEAR(Surface->ZoomFactor, Surface->CalculateZoomFactor(600, 360), 1e-9);
    EXPECT_GT(Surface->ZoomFactor, 4.0);
    // The enlarged extent fits the client.
    const QPoint topLeft = Screen(100 - 50, 200 - 30);
    const QPoint bottomRight = Screen(600 + 50, 500 + 30);
    EXPECT_GE(topLeft.x(), 0);
    EXPECT_GE(topLeft.y(), -1);
    EXPECT_LE(bottomRight.x(), kClientWidth);
    EXPECT_LE(bottomRight.y(), kClientHeight + 1);
    // There is a view to go back to because the fixture has already zoomed to the page.
    EXPECT_TRUE(Surface->CanDoViewPrev());
    EXPECT_TRUE(Surface->CanZoomIn());
    EXPECT_TRUE(Surface->CanZoomOut());
}

TEST_F(PaintSurfaceTest, ViewHistoryKeepsSixteenDistinctViews)
{
    TKClass_GraphicPage* page = Surface->GraphicPage();
    // The zooms done by the fixture are in the history too, so the first check counts from here
    // and not from zero.
    const qsizetype start = page->PageViews()->Count();
    Surface->ZoomToXY(100, 100, 2.0);
    Surface->ZoomToXY(100, 100, 2.0);
    EXPECT_EQ(page->PageViews()->Count(), start + 1) << "the same view twice adds one entry";

    // Seventeen different views are one more than the history holds. Those for i = 2 to 17 remain,
    // and the oldest has X = 20 and the factor 3.
    for (int i = 1; i <= 17; ++i)
        Surface->ZoomToXY(i * 10, i * 20, 1.0 + i);
    EXPECT_EQ(page->PageViews()->Count(), 16);
    EXPECT_FALSE(Surface->CanDoViewNext());
    int steps = 0;
    while (Surface->CanDoViewPrev()) {
        Surface->ViewPrev();
        ++steps;
    }
    // Sixteen views have fifteen steps between the newest and the oldest.
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(Surface->ZoomX, 20) << "the oldest kept is the second of the seventeen";
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 3.0);
    Surface->ViewPrev();
    EXPECT_EQ(Surface->ZoomX, 20) << "ViewPrev stops at the oldest";
    Surface->ViewNext();
    EXPECT_EQ(Surface->ZoomX, 30);
    EXPECT_EQ(page->PageViews()->Count(), 16) << "stepping adds no view";

    // A new view after stepping back drops the views after the current one.
    Surface->ZoomToXY(999, 999, 5.0);
    // The history stood at its second view, X = 30. The new view becomes the third, and all that
    // followed the second are gone.
    EXPECT_EQ(page->PageViews()->Count(), 3);
    EXPECT_FALSE(Surface->CanDoViewNext());
}

TEST_F(PaintSurfaceTest, PagesStayWithinTheCountAndNameThemselves)
{
    // The page count is the one the document's calculation finds.
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    probe->Pages = 3;
    // The probe reports three pages already, but the surface still answers 1, because the count
    // changes only with the document's calculation.
    EXPECT_EQ(Surface->PageCount(), 1);
    Document().CalcAllDraw();
    EXPECT_EQ(Surface->PageCount(), 3);
    EXPECT_EQ(Sink.PostedCodes(), QList<quint16>{4}) << "the document tells the window";
    Sink.Posted.clear();
    struct TCase {
        qint32 Goto;
        qint32 Shown;
    };
    // Pages run from 1 to 3. The requests 0, 4 and -1 lie outside and all lead to page 1, so a
    // number that is too large does not mean the last page.
    for (const TCase c : {TCase{2, 2}, TCase{0, 1}, TCase{4, 1}, TCase{3, 3}, TCase{-1, 1}}) {
        Surface->GotoPage(c.Goto);
        EXPECT_EQ(Surface->ActivePage(), c.Shown) << c.Goto;
        // The document's page step: the portal link areas follow, the print counter stays.
        EXPECT_EQ(Surface->GraphicPage()->PageInformation.LinkMapItemsPageNumber, quint32(c.Shown)) << c.Goto;
        EXPECT_EQ(Document().K4_ActPrnPage, 1) << c.Goto;
    }
    // Five calls post five codes, even the request for page 4, which finds page 1 already shown.
    EXPECT_EQ(Sink.PostedCodes(), QList<quint16>(5, 4));
    Surface->GotoPage(2);
    EXPECT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 2 from 3)"));
    Surface->PageDown();
    EXPECT_EQ(Surface->ActivePage(), 3);
    EXPECT_FALSE(Surface->CanDoPageDown());
    Sink.Posted.clear();
    Surface->PageDown();
    // On the last page PageDown does nothing at all and posts no code either, unlike GotoPage,
    // which posts for every request above.
    EXPECT_TRUE(Sink.Posted.isEmpty());
    Surface->PageUp();
    Surface->PageUp();
    EXPECT_EQ(Surface->ActivePage(), 1);
    EXPECT_FALSE(Surface->CanDoPageUp());
}

// When the count shrinks below the shown page, the surface goes to the last page, here from 4 to
// 2. A GotoPage with a number beyond the count leads to page 1 instead.
TEST_F(PaintSurfaceTest, APageBeyondANewCountGivesWayToTheLast)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    probe->Pages = 4;
    Document().CalcAllDraw();
    Surface->GotoPage(4);
    probe->Pages = 2;
    Document().CalcAllDraw();
    EXPECT_EQ(Surface->PageCount(), 2);
    EXPECT_EQ(Surface->ActivePage(), 2);
    EXPECT_FALSE(Surface->CanDoPageDown());
    EXPECT_TRUE(Surface->CanDoPageUp());
}

// The marks on the shown page: the selected elements of the active layer, or of every layer
// when all are shown; elements inside a group too.
TEST_F(PaintSurfaceTest, SelectionMarksFollowTheLayers)
{
    TKClass_Graphic& document = Document();
    TKClass_PaintProbe* onLayer = AddProbe(document, QRect(300, 300, 400, 300));
    TKClass_PaintProbe* elsewhere = AddProbe(document, QRect(1200, 1800, 400, 300));
    // Selected as well but one layer further, so only the layer can explain why it shows no mark.
    elsewhere->Basic()->SetLayer(quint8(document.ActLayer() + 1));
    onLayer->Basic()->SetSelected(true);
    elsewhere->Basic()->SetSelected(true);
    // A mark covers the element's top left corner.
    const auto marked = [this](TKClass_PaintProbe* probe) {
        Paint();
        const QRect r = probe->ElementRectangle();
        const QPoint corner = Screen(r.left(), r.top());
        // The buffer holds the page without marks and the overlay the page with them, so a
        // different pixel at the corner means a mark.
        return Surface->OverlayImage().pixel(corner) != Surface->BufferImage().pixel(corner);
    };
    EXPECT_TRUE(marked(onLayer));
    EXPECT_FALSE(marked(elsewhere));
    document.GetGraphicLayers()->SetUseAllLayers(true);
    // Changing the layers or the selection does not outdate the page here, so it is marked before
    // the next paint. Otherwise the old overlay would be compared again.
    Surface->FullScreenRedraw();
    EXPECT_TRUE(marked(onLayer));
    EXPECT_TRUE(marked(elsewhere));
    onLayer->Basic()->SetSelected(false);
    Surface->FullScreenRedraw();
    EXPECT_FALSE(marked(onLayer));
}

TEST_F(PaintSurfaceTest, ThePlayableElementIsTheRightClickedVariablePicture)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    EXPECT_FALSE(Surface->DOCUMENTS_CanPlaySelectedElement());
    // Without an element the answer is an empty rectangle, not the extent of the page.
    EXPECT_EQ(Surface->DOCUMENTS_GetSelectedObjectScreenRect(), TKRect());
    Surface->RightInfo.RightElement = probe;
    EXPECT_FALSE(Surface->DOCUMENTS_CanPlaySelectedElement()) << "not a variable picture";
    // Two things are needed: an element that was clicked with the right button and its kind
    // KLOT_EVarPict. The probe had only the first until now.
    probe->Basic()->SetIdent(KLOT_EVarPict);
    EXPECT_TRUE(Surface->DOCUMENTS_CanPlaySelectedElement());
    const QPoint topLeft = Screen(500, 1000);
    const QPoint bottomRight = Screen(1500, 1500);
    const TKRect r = Surface->DOCUMENTS_GetSelectedObjectScreenRect();
    EXPECT_EQ(QPoint(r.Left, r.Top), topLeft);
    EXPECT_EQ(QPoint(r.Right, r.Bottom), bottomRight);
    // Zooming moves it with the page.
    Surface->ZoomToXY(1000, 1250, 2.0);
    const TKRect zoomed = Surface->DOCUMENTS_GetSelectedObjectScreenRect();
    EXPECT_EQ(QPoint(zoomed.Left, zoomed.Top), Screen(500, 1000));
    EXPECT_GT(zoomed.Right - zoomed.Left, r.Right - r.Left);
    // The surface gets a new document and drops its right-clicked element with the old one, so no
    // pointer to a freed picture is asked.
    Surface->ResetGraph();
    EXPECT_FALSE(Surface->DOCUMENTS_CanPlaySelectedElement()) << "the element went with its document";
}

TEST_F(PaintSurfaceTest, ASurfaceWithoutADocumentPaintsNothingAndStillReports)
{
    // The test takes over the document first, because GraphToNull only lets go of the pointer.
    // Here kept frees the document at the end.
    TKOwned<TKClass_Graphic> kept(Surface->GGraphic());
    Surface->GraphToNull();
    Sink.Posted.clear();
    Paint();
    EXPECT_EQ(Sink.Count(26, 7), 1);
    const QImage shown = Surface->OverlayImage();
    EXPECT_EQ(shown.size(), QSize(kClientWidth, kClientHeight));
    // Each pixel that is not plain white is counted, so even a page outline left on the image
    // would be noticed.
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            inked += shown.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(inked, 0);
}

// The draw options of a paint for each kind of document.
TEST_F(PaintSurfaceTest, DrawOptionsFollowTheKindOfDocument)
{
    // The fields up to PolygonPoints are set before the paint, and the rest are expected in the
    // options the probe receives.
    struct TCase {
        const char* Name;
        bool Quick;
        bool SampleDescription;
        bool Portal;
        bool QVEmpty;
        bool QVGroups;
        bool PolygonPoints;
        bool NoData;
        bool Groups;
        bool EmptyFrames;
        bool Knots;
    };
    // In a normal document the quick-layout settings have no say. In a quick layout the empties
    // and groups follow QVEmpty and QVGroups, but on a portal and in a sample description both
    // stay off whatever the settings. The knots need the polygon option and a normal document.
    const TCase cases[] = {
        {"normal", false, false, false, false, false, false, true, true, true, false},
        {"normal with polygon points", false, false, false, false, false, true, true, true, true, true},
        {"quick layout", true, false, false, false, false, false, false, false, true, false},
        {"quick layout showing empties and groups", true, false, false, true, true, true, true, true, true, false},
        {"quick layout on a portal", true, false, true, true, true, false, false, false, false, false},
        {"sample description", false, true, false, true, true, true, false, false, false, false},
    };
    TKClass_Graphic& document = Document();
    TKClass_PaintProbe* probe = AddProbe(document, QRect(300, 300, 400, 200));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row sets all six inputs, because the document, the surface and the options keep the
        // values of the row before.
        document.SetIsQuickLayout(c.Quick);
        document.SetIsSampleDescriptionLayout(c.SampleDescription);
        Surface->PortalDisplay = c.Portal;
        GraphicOptions().QVDisplayEmpty = c.QVEmpty;
        GraphicOptions().QVDisplayGroups = c.QVGroups;
        GraphicOptions().ShowPolygonPointsValue = c.PolygonPoints;
        // The records of the previous row are dropped, so the size of 1 below also shows that one
        // paint draws the element just once.
        probe->Drawn.clear();
        Surface->FullScreenRedraw();
        Paint();
        ASSERT_EQ(probe->Drawn.size(), 1);
        const TKL_DrawOptions& drawn = probe->Drawn[0];
        EXPECT_EQ(drawn.OutDest, KLDT_Screen);
        EXPECT_EQ(drawn.NoDataScreen, c.NoData);
        EXPECT_EQ(drawn.DrawGroup, c.Groups);
        EXPECT_EQ(drawn.DrawEmptyFrames, c.EmptyFrames);
        EXPECT_EQ(drawn.PolyKnoten, c.Knots);
        EXPECT_EQ(drawn.ActLayer, document.ActLayer());
        EXPECT_EQ(drawn.ClipRect, Surface->GetVisRectWorld());
    }
}

// Compares the painted page with an image built by hand from the same screen positions. The
// element should appear as a black block of about 98 × 49 pixels on white.
TEST_F(PaintSurfaceTest, PaintedPageMatchesTheControlImage)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    Q_UNUSED(probe);
    Paint();
    const QImage shown = Surface->OverlayImage();
    // The control: white, the page outline, the element's extent black.
    QImage control(kClientWidth, kClientHeight, QImage::Format_RGB32);
    control.fill(Qt::white);
    const QPoint pageTopLeft = Screen(0, 0);
    const QPoint pageBottomRight = Screen(2100, 2970);
    const QPoint elementTopLeft = Screen(500, 1000);
    const QPoint elementBottomRight = Screen(1500, 1500);
    // The right and bottom edges are left out of the block. They fall into the mask anyway, which
    // skips two pixels to either side of every edge.
    for (int y = elementTopLeft.y(); y < elementBottomRight.y(); ++y)
        for (int x = elementTopLeft.x(); x < elementBottomRight.x(); ++x)
            control.setPixel(x, y, qRgb(0, 0, 0));
    // Compared away from the page outline and the element's edges (a mask of two pixels).
    const auto nearEdge = [](int v, int edge) { return std::abs(v - edge) <= 2; };
    int differing = 0;
    int compared = 0;
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
            if (nearEdge(x, pageTopLeft.x()) || nearEdge(x, pageBottomRight.x()) || nearEdge(y, pageTopLeft.y()) ||
                nearEdge(y, pageBottomRight.y()) || nearEdge(x, elementTopLeft.x()) ||
                nearEdge(x, elementBottomRight.x()) || nearEdge(y, elementTopLeft.y()) ||
                nearEdge(y, elementBottomRight.y()))
                continue;
            ++compared;
            const QRgb a = shown.pixel(x, y);
            const QRgb b = control.pixel(x, y);
            // Each colour channel may be off by up to 16, so slight shading does not count as a
            // difference.
            if (std::abs(qRed(a) - qRed(b)) > 16 || std::abs(qGreen(a) - qGreen(b)) > 16 ||
                std::abs(qBlue(a) - qBlue(b)) > 16)
                ++differing;
        }
    }
    // Guards the comparison itself: if the mask swallowed most of the image, no differences would
    // prove nothing.
    EXPECT_GT(compared, kClientWidth * kClientHeight / 2);
    EXPECT_EQ(differing, 0);
    // The outline is drawn.
    EXPECT_NE(shown.pixel(pageTopLeft.x(), (pageTopLeft.y() + pageBottomRight.y()) / 2), qRgb(255, 255, 255));
}

// The ticks are called by hand and no events are processed in between, so the timer cannot add
// ticks of its own and the sizes come out in a fixed order.
TEST_F(PaintSurfaceTest, HighlightPulsesUntilTheFourthReversal)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    probe->Basic()->SetSelected(true);
    Paint();
    const QImage before = Surface->OverlayImage();
    Surface->SetHighlightElement(probe, 3);
    EXPECT_EQ(probe->SelectionColor(), kHighlightColor);
    EXPECT_EQ(KolvexCxColor(kHighlightColor), QColor(96, 96, 255));
    EXPECT_TRUE(Surface->Graphic5Timer()->isActive());
    EXPECT_EQ(Surface->Graphic5Timer()->interval(), 100);
    EXPECT_NE(Surface->OverlayImage(), before) << "the marks changed colour";

    QList<qint32> sizes;
    int ticks = 0;
    // The limit of 100 keeps a pulse that does not end from hanging the test. Fourteen ticks are
    // expected.
    while (Surface->HighlightElement() && ticks < 100) {
        Surface->HighlightTick();
        sizes.append(Surface->ActHighlightSize);
        ++ticks;
    }
    // The size starts from 3 and moves by one per tick between 5 and 1. It turns at 5, 1, 5 and 1,
    // and the fourth turn exceeds the stop value 3 and ends the pulse.
    EXPECT_EQ(sizes, (QList<qint32>{4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Surface->HighlightLoop, 4);
    EXPECT_FALSE(Surface->Graphic5Timer()->isActive());
    EXPECT_EQ(probe->SelectionColor(), GraphicOptions().DefaultSelectionColor());
    // Every inverting figure was removed again: the shown page is the one painted afresh.
    EXPECT_EQ(Surface->OverlayImage(), before);
}

// A page painted afresh while the pulse runs shows the pulse in place of the element's marks, so
// that the pulse still ends on the plain page.
TEST_F(PaintSurfaceTest, APaintDuringTheHighlightKeepsItsMarksInStep)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    probe->Basic()->SetSelected(true);
    Paint();
    const QImage before = Surface->OverlayImage();
    Surface->SetHighlightElement(probe, 1);
    Surface->HighlightTick();
    Surface->HighlightTick();
    // Taken after two ticks, in the middle of the pulse, as the picture that a complete repaint
    // has to reproduce.
    const QImage pulsing = Surface->OverlayImage();
    Surface->FullScreenRedraw();
    Paint();
    EXPECT_EQ(Surface->OverlayImage(), pulsing);
    // The pulse goes on after the repaint. Its figures are inverted onto the page and removed by
    // inverting again, so a repaint that left them out of step would leave traces at the end.
    for (int ticks = 0; Surface->HighlightElement() && ticks < 100; ++ticks)
        Surface->HighlightTick();
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    EXPECT_EQ(Surface->OverlayImage(), before);
}

TEST_F(PaintSurfaceTest, HighlightOfAnUnselectedElementOnAnOutdatedPage)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    Paint();
    const QImage plain = Surface->OverlayImage();
    // The page is outdated on purpose and not painted here, so the highlight has to bring it up to
    // date before it puts its marks on it.
    Surface->FullScreenRedraw();
    Surface->SetHighlightElement(probe, 0);
    EXPECT_NE(Surface->OverlayImage(), plain) << "the marks are shown";
    const QPoint corner = Screen(500, 1000);
    const QRgb mark = Surface->OverlayImage().pixel(corner);
    EXPECT_NE(mark, plain.pixel(corner));
    // Ended by hand before any tick. As the element is not selected, nothing of it may stay on the
    // overlay, which must equal the plain page again.
    Surface->ClearHighlightElement();
    EXPECT_EQ(Surface->OverlayImage(), plain) << "and gone again, the element is not selected";
}

TEST_F(PaintSurfaceTest, PageRectanglesBecomeScreenRectanglesWithTheMarkMargin)
{
    // A mark width of 5 gives a margin of 5 + 1 = 6 pixels on each side.
    GraphicOptions().SetMarkerWide(5);
    const TKRect page{100, 200, 700, 900};
    const QPoint topLeft = Screen(100, 200);
    const QPoint bottomRight = Screen(700, 900);
    const QRect screen = Surface->WorldRectToScreen(page);
    EXPECT_EQ(screen.left(), topLeft.x() - 6);
    EXPECT_EQ(screen.top(), topLeft.y() - 6);
    // Right and bottom one pixel more: the last covered pixel lies 6 beyond the edge.
    EXPECT_EQ(screen.right(), bottomRight.x() + 6);
    EXPECT_EQ(screen.bottom(), bottomRight.y() + 6);
    const TKRect visible = Surface->GetVisRectWorld();
    // The fitted page is 206 pixels wide in 396, which leaves about 95 pixels or some 970 page
    // units on each side.
    EXPECT_LE(visible.Left, 0 - 10) << "the client shows room beside the page";
    EXPECT_LE(visible.Top, 0);
    EXPECT_GE(visible.Bottom, 2970);
}

TEST_F(PaintSurfaceTest, HighlightRunsOnItsTimer)
{
    // The intervals are static and are set before the surface below is constructed, since the test
    // expects its timers to have them from the start. Short ones keep the test quick.
    TKGPaintForm::SetTimerIntervals(2, 3);
    TKGPaintForm surface;
    EXPECT_EQ(surface.Graphic5Timer()->interval(), 2);
    EXPECT_EQ(surface.MouseTimer()->interval(), 3);
    surface.resize(200, 200);
    surface.show();
    TKClass_PaintProbe* probe = AddProbe(*surface.GGraphic(), QRect(100, 100, 200, 200));
    surface.SetHighlightElement(probe, 1);
    // Processes events until the highlight is gone and gives up after five seconds, so the timer
    // itself drives the pulse here.
    QTRY_VERIFY_WITH_TIMEOUT(surface.HighlightElement() == nullptr, 5000);
    // The pulse ends when the turns exceed the stop value: with a stop of 1 that is the second
    // turn.
    EXPECT_EQ(surface.HighlightLoop, 2);
    EXPECT_EQ(probe->SelectionColor(), GraphicOptions().DefaultSelectionColor());
}

TEST_F(PaintSurfaceTest, ButtonPressClearsTheHighlight)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    Surface->SetHighlightElement(probe, 3);
    // The point (10, 10) lies beside the page, whose left edge is near pixel 95, so the press need
    // not hit the highlighted element to end the pulse.
    QTest::mouseClick(Surface->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    EXPECT_FALSE(Surface->Graphic5Timer()->isActive());
}

TEST_F(PaintSurfaceTest, BorrowedDocumentsAreNeverFreed)
{
    // Both documents belong to the test, and the surface gets plain pointers to them. It has to
    // drop them without freeing them.
    TKOwned<TKClass_Graphic> quick = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    quick->SetIsQuickLayout(true);
    TKOwned<TKClass_Graphic> listed = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    Surface->SetQuickLayout(quick.get());
    EXPECT_EQ(Surface->GraphicOwnership(), TKGraphicOwnership::QuickLayout);
    EXPECT_EQ(quick->MsgWinHandle, &Sink);
    Surface->SetLayoutListGraphic(listed.get());
    EXPECT_EQ(Surface->GraphicOwnership(), TKGraphicOwnership::LayoutList);
    // A lent document may outlive the surface, so its pointer to the message window is cleared
    // when it is dropped.
    EXPECT_EQ(quick->MsgWinHandle, nullptr) << "a dropped document no longer reports to the window";
    Surface->ResetGraph();
    EXPECT_EQ(Surface->GraphicOwnership(), TKGraphicOwnership::Owned);
    EXPECT_NE(Surface->GGraphic(), listed.get());
    // Both are alive (a freed one would be caught by the sanitizer here).
    EXPECT_TRUE(quick->IsQuickLayout());
    EXPECT_EQ(listed->GetPageSizeX(), 2100);
    Surface->SetQuickLayout(quick.get());
    // The surface is destroyed while it still shows the lent layout. The page size is then read
    // from the living document.
    Surface.reset();
    EXPECT_EQ(quick->GetPageSizeY(), 2970);
}

// First one element is reported as replaced, then the whole document. The first call may clear
// only the pointers to that element, the second has to clear all of them and stop the running
// pulse.
TEST_F(PaintSurfaceTest, ReplacingTheDocumentDropsEveryPointerIntoIt)
{
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    TKClass_PaintProbe* other = AddProbe(Document(), QRect(100, 100, 100, 100));
    TKolvexFrameHandler handler;
    handler.SetPropertyObject(probe);
    Surface->PropertyFrameHandler = &handler;
    Surface->RightInfo.RightElement = probe;
    Surface->RightInfo.RightIParam = 3;
    Surface->DragDropDest = other;
    Surface->SetHighlightElement(probe, 3);

    // One element: only what points at it.
    Surface->DocumentReplaced(other);
    EXPECT_EQ(Surface->DragDropDest, nullptr);
    EXPECT_EQ(Surface->RightInfo.RightElement, probe);
    EXPECT_EQ(Surface->HighlightElement(), probe);

    Sink.Posted.clear();
    Surface->ResetGraph();
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    EXPECT_FALSE(Surface->Graphic5Timer()->isActive());
    EXPECT_EQ(Surface->RightInfo.RightElement, nullptr);
    EXPECT_EQ(Surface->RightInfo.RightIParam, -1);
    EXPECT_EQ(handler.PropertyObject(), nullptr);
    EXPECT_TRUE(Sink.PostedCodes().contains(5));
    // The handler is a local and goes before the surface does, so the surface must not keep its
    // address.
    Surface->PropertyFrameHandler = nullptr;
}

TEST_F(PaintSurfaceTest, LoadingAFileReplacesTheDocumentAndAFailureLeavesAnEmptyOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("page.kgf"));
    SaveGraphicFile(file, QStringLiteral("Site A"));
    Surface->LoadGraphFromFile(file);
    TKClass_Graphic* loaded = Surface->GGraphic();
    EXPECT_EQ(Surface->GetGraphicDescription(), QStringLiteral("Site A"));
    EXPECT_EQ(Surface->GetGraphicShortFileName(), QStringLiteral("page.kgf"));
    EXPECT_EQ(loaded->MsgWinHandle, &Sink);
    // The same path with the suffix in capitals is taken for the file already shown, so the
    // comparison of names ignores case. The document pointer staying the same shows that nothing
    // was loaded.
    Surface->LoadGraphFromFile(file.toUpper() == file ? file : file.left(file.size() - 3) + QStringLiteral("KGF"));
    EXPECT_EQ(Surface->GGraphic(), loaded) << "the file already shown is not loaded again";

    // The error reaches the caller, and the old document is gone by then. The surface must still
    // have a document, so an empty one of its own takes its place.
    EXPECT_THROW(Surface->LoadGraphFromFile(folder.filePath(QStringLiteral("missing.kgf"))), std::exception);
    ASSERT_NE(Surface->GGraphic(), nullptr);
    EXPECT_TRUE(Surface->GetGraphicDescription().isEmpty()) << "an empty document, not the old one";
    EXPECT_EQ(Surface->GraphicOwnership(), TKGraphicOwnership::Owned);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    {
        TKOwned<TKClass_Graphic> source = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        source->SetDescription(QStringLiteral("From a stream"));
        source->SaveKolvexClassToStream(&stream);
    }
    // Writing left the position at the end of the buffer, and loading reads from the current
    // position.
    stream.seek(0);
    Surface->LoadGraphFromStream(&stream, false, QStringLiteral("/data/b.kgf"), QString());
    EXPECT_EQ(Surface->GetGraphicDescription(), QStringLiteral("From a stream"));
    EXPECT_EQ(Surface->GetGraphicFullFileName(), QStringLiteral("/data/b.kgf"));
}

// The descriptor the archive receives for the page, per kind of page.
TEST_F(PaintSurfaceTest, TheArchiveDescriptorOfThePage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("site.kgf"));
    SaveGraphicFile(file, QStringLiteral("Site"));
    // A date of whole seconds, so that the time read back from the file can be compared exactly.
    const QDateTime stored(QDate(2021, 3, 4), QTime(5, 6, 7));
    // This descriptor has a project and no file, the other one a file and no project. The rows for
    // the archive rest on that difference.
    TADCObject inDatabase;
    inDatabase.ADC_TYPE = QStringLiteral("KGF");
    inDatabase.ADC_PRJID = QStringLiteral("P1");
    inDatabase.ADC_INVID = QStringLiteral("LOC:7");
    TADCObject linked;
    linked.ADC_TYPE = QStringLiteral("KGF");
    linked.ADC_FILE = file;
    // Stands for the page's layout list: only its presence counts.
    TKOwned<TKClass_Graphic> layoutList = TK_Kolvex::CreateRoot<TKClass_Graphic>();

    enum TPage { NewDocument, SavedFile, SavedFileGone, ArchiveInDatabase, ArchiveLinked, LayoutListPage };
    // The store date: now, the file's date, or left as the descriptor had it.
    enum TDate { Now, FileDate, Kept };
    struct TCase {
        const char* Name;
        TPage Page;
        TGRFADCAddType AddType;
        bool Layout;
        bool MustSave;
        bool WasNew;
        TDate StoreDate;
        const char* Project;
    };
    // The page must be saved when no file stands behind it: for new documents, the archive
    // document in the database and the layout-list page. A file that was removed after loading
    // does not change that answer, only the store date, which becomes the present time.
    const TCase cases[] = {
        {"a new graphic", NewDocument, grfad_grafik, false, true, true, Now, ""},
        {"a new document as a layout", NewDocument, grfad_layout, true, true, true, Now, ""},
        {"a saved file", SavedFile, grfad_grafik, false, false, false, FileDate, ""},
        {"a saved file that is gone", SavedFileGone, grfad_grafik, false, false, false, Now, ""},
        {"an archive document in the database", ArchiveInDatabase, grfad_dblayout, true, true, false, Kept, "P1"},
        {"an archive document linked to its file", ArchiveLinked, grfad_dbgrafik, false, false, false, Kept, ""},
        {"a layout-list page", LayoutListPage, grfad_layoutlist, false, true, false, Now, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row starts from an empty document. Otherwise the second row with the file would
        // find it still shown, and the file would not be loaded again.
        Surface->GRFLayLst = nullptr;
        Surface->ResetGraph();
        const TADCObject* archive = nullptr;
        switch (c.Page) {
        case NewDocument:
            break;
        case SavedFile:
        case SavedFileGone: {
            QFile f(file);
            // Setting the file time needs an open file, and it is closed again before the surface
            // loads it.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(stored, QFileDevice::FileModificationTime));
            f.close();
            Surface->LoadGraphFromFile(file);
            break;
        }
        case ArchiveInDatabase:
            archive = &inDatabase;
            break;
        case ArchiveLinked:
            archive = &linked;
            break;
        case LayoutListPage:
            Surface->GRFLayLst = layoutList.get();
            break;
        }
        // The name and the new flag are read before the descriptor is filled, as the copy has to
        // carry over both.
        const QString fileName = Surface->GetGraphicFullFileName();
        const bool wasNew = Surface->GGraphic()->IsNewGraph;
        // The file disappears only after it was loaded. It waits under another name and is moved
        // back at the end of the row, so that the following rows still find it.
        if (c.Page == SavedFileGone) {
            ASSERT_TRUE(QFile::copy(file, file + QStringLiteral(".bak")) && QFile::remove(file));
        }

        TADCAddGraphic descriptor;
        descriptor.AddType = c.AddType;
        // An invalid date to begin with, so that a row expecting the date to be kept can tell that
        // nothing was written.
        descriptor.ADCStoreDate = QDateTime();
        const QDateTime before = QDateTime::currentDateTime();
        Surface->GetAddADCGrafData(descriptor, archive);
        const QDateTime after = QDateTime::currentDateTime();

        const auto* copy = dynamic_cast<const TKClass_Graphic*>(descriptor.GraphicData.get());
        ASSERT_NE(copy, nullptr);
        // The descriptor receives a document of its own, so later changes on the surface do not
        // reach the archive data.
        EXPECT_NE(copy, Surface->GGraphic());
        EXPECT_EQ(copy->IsLayout(), c.Layout);
        EXPECT_EQ(copy->IsNewGraph, wasNew);
        // With a layout list set, the file name of the copy is not compared.
        if (!Surface->GRFLayLst) {
            EXPECT_EQ(copy->ClassFileName(), fileName);
        }
        EXPECT_EQ(descriptor.MustSaveIfLink, c.MustSave);
        EXPECT_EQ(descriptor.WasNewGraphic, c.WasNew);
        EXPECT_EQ(descriptor.ADC_PRJID, QString::fromLatin1(c.Project));
        EXPECT_EQ(descriptor.ADC_INVID, c.Page == ArchiveInDatabase ? QStringLiteral("LOC:7") : QString());
        if (c.StoreDate == Kept) {
            EXPECT_FALSE(descriptor.ADCStoreDate.isValid());
        } else if (c.StoreDate == Now) {
            // The present time cannot be known in advance, so it has to lie between the two times
            // taken around the call.
            EXPECT_TRUE(descriptor.ADCStoreDate >= before && descriptor.ADCStoreDate <= after);
        } else {
            EXPECT_EQ(descriptor.ADCStoreDate, stored);
        }
        if (c.Page == SavedFileGone) {
            ASSERT_TRUE(QFile::rename(file + QStringLiteral(".bak"), file));
        }

        // Filling again frees the first copy (the sanitizer would report it).
        Surface->GetAddADCGrafData(descriptor, archive);
        EXPECT_NE(descriptor.GraphicData.get(), nullptr);
    }
    // The layout list belongs to the test, so the surface gives up its pointer before the test
    // ends.
    Surface->GRFLayLst = nullptr;
    TADCAddGraphic none;
    TKOwned<TKClass_Graphic> kept(Surface->GGraphic());
    Surface->GraphToNull();
    Surface->GetAddADCGrafData(none, nullptr);
    // Without a document the call does not fail, and the descriptor stays without graphic data.
    EXPECT_EQ(none.GraphicData, nullptr);
}

TEST_F(PaintSurfaceTest, StatusTexts)
{
    EXPECT_TRUE(Surface->GetStatusPanelFixText().isEmpty());
    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(500, 1000, 1000, 500));
    Document().K4_SelectedElement = probe;
    EXPECT_EQ(Surface->GetStatusPanelFixText(), QStringLiteral(" Movable"));
    // The style is a set of bits. The new bit is added to those already there, so nothing else
    // about the element changes.
    probe->Basic()->SetStyle(probe->Basic()->Style() | TKClass_GraphicBasic::gsb_Fixed);
    EXPECT_EQ(Surface->GetStatusPanelFixText(), QStringLiteral(" Fixed"));
    Document().K4_SelectedElement = nullptr;
    EXPECT_FALSE(Surface->GetActLayerName().isEmpty());
    EXPECT_EQ(Surface->GetShortPageName(), Surface->GetGraphicShortFileName());
}

TEST_F(PaintSurfaceTest, OperationsOnTheDocument)
{
    TKClass_Graphic& document = Document();
    EXPECT_FALSE(Surface->GetShowAllLayer());
    Surface->ChangeShowAllLayer(true);
    EXPECT_TRUE(Surface->GetShowAllLayer());
    EXPECT_TRUE(document.IsChangedGraph);

    EXPECT_FALSE(Surface->GetPrjSystemIsOn());
    Surface->SetPrjSysOn(true);
    EXPECT_TRUE(Surface->GetPrjSystemIsOn());

    EXPECT_TRUE(Surface->ProcessSPLGraphMessage());
    // The errors are put directly onto the document's stack, which shows that EXCEPTION_Show reads
    // them from there.
    document.ExceptionStack = QStringList{QStringLiteral("first"), QStringLiteral("second")};
    try {
        Surface->EXCEPTION_Show();
        // Reached only when nothing was thrown, since a throw above jumps straight to the handler.
        ADD_FAILURE() << "the collected errors are raised";
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorLines(e, lines);
        EXPECT_TRUE(lines.contains(QStringLiteral("first")) && lines.contains(QStringLiteral("second")))
            << lines.join(u'|').toStdString();
    }
    Surface->EXCEPTION_ClearStack();
    // With the stack empty the same call raises nothing, so it may be made at any time.
    EXPECT_NO_THROW(Surface->EXCEPTION_Show());
    // Taken over before GraphToNull, which does not free the document. The surface is then without
    // one, and the answer of ProcessSPLGraphMessage turns to false.
    TKOwned<TKClass_Graphic> kept(&document);
    Surface->GraphToNull();
    EXPECT_FALSE(Surface->ProcessSPLGraphMessage());
    Surface->AssignGraphicInstance(TK_Kolvex::CreateRoot<TKClass_Graphic>(), QString());
    EXPECT_TRUE(Surface->ProcessSPLGraphMessage());
}

// Archive data reach the variable pictures in the document's groups; the page is recalculated
// and repainted only when one of them changed.
TEST_F(PaintSurfaceTest, ArchiveChangesRepaintOnlyWhenAPictureOfTheDatabaseChanged)
{
    // This probe has nothing to do with the archive. It is drawn whenever the page is, so its
    // records tell whether a repaint took place.
    TKClass_PaintProbe* shown = AddProbe(Document(), QRect(100, 100, 300, 300));
    auto* group = ObjectAs<TKClass_GraphicGroup>(
        Document().GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    ASSERT_NE(group, nullptr);
    // The picture sits inside a group, so the surface has to look into groups to find it.
    auto* picture =
        ObjectAs<TKClass_PaintProbe>(group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_PaintProbe>()));
    ASSERT_NE(picture, nullptr);
    picture->Basic()->SetIdent(KLOT_EVarPict);
    TPJO_Database archive{ADO_DataBase, QStringLiteral("Archive")};
    TPJO_Database other{ADO_DataBase, QStringLiteral("Other")};
    picture->ArchiveDatabase = &archive;
    // Brings the page up to date, so that a later RenderPage draws only if the call in between
    // outdated the page.
    Surface->RenderPage();
    struct Case {
        TPJO_Database* Database;
        bool Changed;
    };
    // Neither a missing database nor a different one may cause work. Only the database the picture
    // points to brings the recalculation code and the repaint.
    for (const Case& c : {Case{nullptr, false}, Case{&other, false}, Case{&archive, true}}) {
        const qsizetype drawn = shown->Drawn.size();
        Sink.Posted.clear();
        EXPECT_EQ(Surface->ADCDataChanged(c.Database), c.Changed);
        EXPECT_EQ(Sink.Count(16, 0), c.Changed ? 1 : 0) << "the document's recalculation code";
        Surface->RenderPage();
        EXPECT_EQ(shown->Drawn.size() > drawn, c.Changed);
    }
}

// A node whose project cannot be read: the frame's take-over fails.
class TFailingDataNode : public TRecordingGraphicDataNode {
public:
    // The error doubles as a signal: it can be thrown only when something asks the node for its
    // project.
    TKClass_DatabaseProject* GraphicDataNodeProject() const override
    {
        throw EKolvexError(0, QStringLiteral("project gone"));
    }
};

// The joined frames are found by project and location; an update refreshes and repaints the
// page also when the frame's take-over fails.
TEST_F(PaintSurfaceTest, JoinedFramesAreFoundAndAFailedUpdateStillRepaints)
{
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        Document().GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    ASSERT_NE(frame, nullptr);
    frame->FrameParams()->SetConnectionType(KLSCon_Link);
    frame->FrameParams()->ProjectParams()->SetPrjID(QStringLiteral("P1"));
    frame->FrameParams()->SetLocationID(8);
    struct Case {
        const char* Project;
        qint32 Location;
        bool Joined;
    };
    // Project and location must both match. The second and third case each change one of them and
    // find nothing.
    for (const Case& c : {Case{"P1", 8, true}, Case{"P1", 9, false}, Case{"P2", 8, false}})
        EXPECT_EQ(Surface->HasJoinedLoc(QString::fromLatin1(c.Project), c.Location), c.Joined)
            << c.Project << " " << c.Location;

    TKClass_PaintProbe* probe = AddProbe(Document(), QRect(100, 100, 300, 300));
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("P1"));
    TFailingDataNode node;
    node.ProjectParams = params.get();
    node.LocationID = 8;
    for (const TKGraphicDataNodeKind kind : {kgdnk_Object, kgdnk_MesPoint}) {
        node.Kind = kind;
        // Painted before the update, so that additional drawing afterwards can only come from the
        // update.
        Surface->RenderPage();
        const qsizetype drawn = probe->Drawn.size();
        // The error passes on to the caller, yet the page must be outdated by then, or the next
        // RenderPage would draw nothing new.
        EXPECT_THROW(Surface->UpdateJoinedObjectFromKOM(&node), EKolvexError) << "the frame was reached";
        Surface->RenderPage();
        EXPECT_GT(probe->Drawn.size(), drawn) << "repainted after the failure";
    }
    // A project node reaches no frame.
    node.Kind = kgdnk_Project;
    // The node still throws when asked for its project, so the quiet call shows that it was never
    // asked.
    EXPECT_NO_THROW(Surface->UpdateJoinedObjectFromKOM(&node));
}

} // namespace
} // namespace Grform_test
