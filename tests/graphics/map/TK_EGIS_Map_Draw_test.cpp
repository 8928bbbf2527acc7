// The map document drawn into graphics: preparation once into its own viewer, the map
// information it fills, the clip extent, the screen buffer and its key, the fallback when no
// buffer can be made, and vector output on printers.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "documents/TADCMapDrawOptions.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "documents/TADCObject.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_EGIS_Map_Draw_test {
namespace {

// A map whose screen buffer can be refused.
class TKTest_DrawMap : public TKClass_EGIS_Map {
    TK_DECLARE_CLASS(TKTest_DrawMap, TKClass_EGIS_Map)
public:
    static constexpr quint16 TestClassID = 9030;
    // Stands in for a failed allocation: with RefuseBuffer set the drawing code gets a null
    // buffer, otherwise the real one. The flag can be flipped between two draws of the same map.
    std::unique_ptr<QImage> CreateScreenBuffer(const QSize& Size) const override
    {
        return RefuseBuffer ? nullptr : TKClass_EGIS_Map::CreateScreenBuffer(Size);
    }
    bool RefuseBuffer = false;

protected:
    TKTest_DrawMap() = default;
};

// Holds one map with two wells and the document that receives its map information. The tests call
// Prepare first, which fills Document, and then Draw, which reads from it; skipping Prepare leaves
// Draw with whatever Document.ADC_EGISMapInfo holds, possibly null.
class MapDrawTest : public MapFixture {
protected:
    void RegisterClasses() override
    {
        MapFixture::RegisterClasses();
        RegisterModelClass<TKTest_DrawMap>(TKTest_DrawMap::TestClassID);
        // The primitives are registered only if WorldPoints3DClassID is still unknown, so a
        // registration made earlier in the same process is not repeated.
        if (!GetKolvexClass(WorldPoints3DClassID))
            RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsSitePlansClasses();
    }
    void SetUp() override
    {
        MapFixture::SetUp();
        Doc = TK_Kolvex::CreateRoot<TKTest_DrawMap>();
        Wells = AddLayer(u"Wells"_s, {{3500100, 5800100, u"A"_s, u"1"_s}, {3500300, 5800200, u"B"_s, u"2"_s}});
    }
    void TearDown() override
    {
        // The map goes before the base class tears down; as a member it would otherwise live on
        // until the fixture object is destroyed. Wells points into it and must not be used after
        // this.
        Doc.reset();
        MapFixture::TearDown();
    }
    TKTest_PointLayer* AddLayer(const QString& Name, const QList<TTestPoint>& Points)
    {
        // The layer is created through the map's own layer collection, and the caller gets a plain
        // pointer that is valid only as long as Doc holds that map.
        auto* layer = ObjectAs<TKTest_PointLayer>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKTest_PointLayer>()));
        layer->SetDisplayName(Name);
        layer->Points = Points;
        return layer;
    }
    void Prepare()
    {
        // The options carry the address of Document, which is how preparation reaches the document
        // whose ADC_EGISMapInfo it fills. Errors are not caught here, so a test can catch them
        // itself.
        TADCMapPrepareOptions options(&Document);
        Doc->PrepareDrawKolvexClass(&options);
    }
    // Draws into a white 200 x 200 image.
    bool Draw(QImage& Image, const QRect& Destination, const QRect& Clip)
    {
        QPainter painter(&Image);
        // Takes the pointer as it is at this moment, so a test may change the map information
        // between two calls and the next draw sees it.
        TADCMapDrawOptions options(Document.ADC_EGISMapInfo.get());
        return Doc->DrawKolvexClass(&painter, 96, Destination, Clip, &options);
    }
    static QImage White()
    {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    TKOwned<TKTest_DrawMap> Doc;
    TADCObject Document;
    TKTest_PointLayer* Wells = nullptr;
};

TEST_F(MapDrawTest, PreparationBuildsOnceAndFillsTheMapInformation)
{
    // Both systems use the same well coordinates, and the expected extent is the same for both;
    // only the unit name differs.
    const struct {
        qint32 EPSG;
        const char* Units;
    } systems[] = {{31467, "metre"}, {4326, "degree"}};
    for (const auto& s : systems) {
        SCOPED_TRACE(s.EPSG);
        // Each round needs a new map, because a prepared one would not build again. Replacing it
        // ends the old layers, so Wells is dangling until it is assigned again below. The
        // information is reset too, so that values from the first round cannot satisfy the checks
        // of the second.
        Doc = TK_Kolvex::CreateRoot<TKTest_DrawMap>();
        Document.ADC_EGISMapInfo.reset();
        Wells = AddLayer(u"Wells"_s, {{3500100, 5800100, u"A"_s, u"1"_s}, {3500300, 5800200, u"B"_s, u"2"_s}});
        Doc->MapSettings()->SetEPSGCode(quint32(s.EPSG));
        // Four different numbers, so that a mix-up of two limits while copying would show.
        Doc->CurrentVXMin = 1;
        Doc->CurrentVYMin = 2;
        Doc->CurrentVXMax = 3;
        Doc->CurrentVYMax = 4;
        Prepare();
        ASSERT_NE(Doc->ScreenDumpViewer(), nullptr);
        EXPECT_TRUE(Doc->IsScreenDumpMap());
        EXPECT_EQ(Doc->CurrentMapADC, &Document);
        EXPECT_EQ(Wells->Builds, 1);
        const TADC_EGISMapInfo* info = Document.ADC_EGISMapInfo.get();
        ASSERT_NE(info, nullptr);
        // The extent is the bounding box of the two wells: x from 3500100 to 3500300, y from
        // 5800100 to 5800200.
        EXPECT_EQ(info->MapExtentXMin, 3500100);
        EXPECT_EQ(info->MapExtentYMin, 5800100);
        EXPECT_EQ(info->MapExtentXMax, 3500300);
        EXPECT_EQ(info->MapExtentYMax, 5800200);
        EXPECT_EQ(info->CurrentVXMin, 1);
        EXPECT_EQ(info->CurrentVYMax, 4);
        EXPECT_EQ(info->MapUnits, QString::fromLatin1(s.Units));
        // A second preparation builds nothing and copies again.
        Doc->CurrentVXMin = 7;
        // The pointer info was taken before this call and is read after it, so the test also
        // relies on preparation updating the existing information object instead of replacing it.
        Prepare();
        EXPECT_EQ(Wells->Builds, 1);
        EXPECT_EQ(info->CurrentVXMin, 7);
    }
}

TEST_F(MapDrawTest, LayerThatCannotBeBuiltRaises4957AndDrawingAnswersFalse)
{
    AddLayer(u"Broken"_s, {})->FailBuild = true;
    // The lambda runs at once and turns the outcome into a list: the message if the error is
    // raised, an empty list if nothing is thrown, which then fails the comparison.
    const QStringList lines = [&] {
        try {
            Prepare();
        } catch (const EKolvexError& e) {
            return QStringList{e.Message()};
        }
        return QStringList();
    }();
    EXPECT_EQ(lines, QStringList{GetResMessage(4957)});
    // Asks for map information before drawing, so that the false answer is not merely the one
    // given when there is none.
    Document.EGISMapInfoNeeeded();
    QImage image = White();
    EXPECT_FALSE(Draw(image, QRect(0, 0, 200, 200), QRect(0, 0, 200, 200)));
}

TEST_F(MapDrawTest, ClipExtentFollowsTheFittedDestination)
{
    // 2000 x 1000 map units into 1000 x 1000: the map takes 1000 x 500 centred.
    const TEGISExtent extent{3500000, 5800000, 3502000, 5801000};
    QRect viewport;
    const TEGISExtent whole = TKClass_EGIS_Map::ClipExtent(extent, QRect(0, 0, 1000, 1000), QRect(0, 0, 1000, 1000),
                                                           &viewport);
    // The width decides the scale: 2000 units over 1000 pixels are 2 units a pixel, so 1000 units
    // of height need 500 pixels and leave (1000 - 500) / 2 = 250 above and below.
    EXPECT_EQ(viewport, QRect(0, 250, 1000, 500));
    // The clip of the viewport's upper left quarter: 2 map units a pixel.
    const TEGISExtent quarter = TKClass_EGIS_Map::ClipExtent(extent, QRect(0, 0, 1000, 1000), QRect(0, 250, 500, 250));
    // Pixel rows grow downwards while map y grows upwards. The clip begins at row 250, the top of
    // the viewport, so YMax is 5801000; its 250 rows cover 500 units, which gives YMin 5800500.
    EXPECT_DOUBLE_EQ(quarter.XMin, 3500000);
    EXPECT_DOUBLE_EQ(quarter.XMax, 3501000);
    EXPECT_DOUBLE_EQ(quarter.YMax, 5801000);
    EXPECT_DOUBLE_EQ(quarter.YMin, 5800500);
    EXPECT_DOUBLE_EQ(whole.XMin, 3500000);
    // The result is not cut off at the map's extent: the full clip starts 250 pixels above the
    // viewport, which adds 250 * 2 = 500 units.
    EXPECT_DOUBLE_EQ(whole.YMax, 5801000 + 500);
}

TEST_F(MapDrawTest, WithoutMapInformationOrOutsideTheClipNothingIsDrawn)
{
    QImage image = White();
    QPainter painter(&image);
    EXPECT_FALSE(Doc->DrawKolvexClass(&painter, 96, QRect(0, 0, 200, 200), QRect(0, 0, 200, 200), nullptr));
    // An image takes only one active painter at a time, and Draw opens its own on this image.
    painter.end();
    Prepare();
    // The clip begins at 150 while the destination ends before 100, so they do not meet. The
    // answer is still true: it does not tell whether anything was painted.
    EXPECT_TRUE(Draw(image, QRect(0, 0, 100, 100), QRect(150, 150, 20, 20)));
    EXPECT_EQ(Doc->ScreenBufferRenders(), 0);
    EXPECT_EQ(image, White());
}

TEST_F(MapDrawTest, ScreenBufferIsRenderedOnceForTheSameClipAndAgainForAnotherExtent)
{
    // Fill and outline share one colour, so the sampled pixel is pure red whichever part of the
    // marker it falls on.
    Wells->LayerBasic()->SetLayerConfigString(u"[Layer]\r\nMarker.Style=Box\r\nMarker.Size=-6\r\nMarker.Color=red\r\n"
                                              "Marker.OutlineColor=red\r\n"_s);
    Prepare();
    TADC_EGISMapInfo* info = Document.ADC_EGISMapInfo.get();
    const QRect whole(0, 0, 200, 100);
    // The steps build on each other: Renders is the running total since the map was made, so a
    // step cannot be moved or removed without adjusting those after it.
    const struct {
        const char* Step;
        bool UseBuffer;
        double XMax;   // of the user extent shown
        QRect Clip;
        qint32 Renders;
        // Sampled slightly inside the corner, because the corner itself lies on the map's edge. At
        // first 200 x 100 units fill 200 x 100 pixels, so the lower edge is at 100 and row 98 is
        // read.
        QPoint Well;   // the well at the extent's lower left corner
    } steps[] = {
        {"first", true, 3500300, whole, 1, {1, 98}},
        {"same clip and extent", true, 3500300, whole, 1, {1, 98}},
        // 400 x 100 units fill 200 x 50 pixels, centred: the lower edge at 75.
        {"changed extent", true, 3500500, whole, 2, {1, 73}},
        {"same again", true, 3500500, whole, 2, {1, 73}},
        {"another clip size", true, 3500500, QRect(0, 0, 100, 100), 3, {1, 73}},
        {"buffer not asked", false, 3500500, QRect(0, 0, 100, 100), 3, {1, 73}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        info->UseScreenBuffer = s.UseBuffer;
        // Set again in every step, even with equal values, so the buffer has to be kept by
        // comparing the extent and not by whether it was set.
        info->SetMapUserExtent(true, 3500100, 5800100, s.XMax, 5800200, false, 0, 0, 0, 0, false, 0);
        QImage image = White();
        ASSERT_TRUE(Draw(image, whole, s.Clip));
        // A new extent or a new clip size adds one render, a repeated pair adds none. In the last
        // step the total stays at 3 although the map is drawn, since that draw bypasses the
        // buffer.
        EXPECT_EQ(Doc->ScreenBufferRenders(), s.Renders);
        // The well is drawn either way, nothing outside the map.
        EXPECT_EQ(image.pixelColor(s.Well), QColor(255, 0, 0));
        // This pixel lies below the destination, which is only 100 high.
        EXPECT_EQ(image.pixelColor(150, 150), QColor(255, 255, 255));
    }
}

TEST_F(MapDrawTest, WithoutABufferTheMapIsDrawnDirectlyAndPrintersGetVectors)
{
    Prepare();
    TADC_EGISMapInfo* info = Document.ADC_EGISMapInfo.get();
    // 400 x 400 units on 200 x 200 pixels put the wells near (50, 150) and (150, 100), well inside
    // the image, so a direct draw must leave marks.
    info->SetMapUserExtent(true, 3500000, 5800000, 3500400, 5800400, false, 0, 0, 0, 0, false, 0);
    Doc->RefuseBuffer = true;
    QImage image = White();
    ASSERT_TRUE(Draw(image, QRect(0, 0, 200, 200), QRect(0, 0, 200, 200)));
    EXPECT_EQ(Doc->ScreenBufferRenders(), 0);
    EXPECT_FALSE(Doc->HasScreenBuffer());
    EXPECT_NE(image, White()) << "drawn directly";

    // Buffers are allowed again, so that the unchanged count after the vector output comes from
    // the device and not from the refusal.
    Doc->RefuseBuffer = false;
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(200, 200));
    {
        // The painter lives in its own block because the SVG is complete only after painting has
        // ended; svg is examined after that.
        QPainter painter(&generator);
        TADCMapDrawOptions options(info);
        ASSERT_TRUE(Doc->DrawKolvexClass(&painter, 96, QRect(0, 0, 200, 200), QRect(0, 0, 200, 200), &options));
    }
    EXPECT_EQ(Doc->ScreenBufferRenders(), 0) << "no buffer for a vector device";
    // A map passed on as a bitmap would appear in SVG as an image element.
    EXPECT_FALSE(svg.contains("<image"));
}

// A variable picture element of a layout that shows the map document: its map operations and the
// map information it fills from its map layout.
TEST_F(MapDrawTest, VariablePictureShowingTheMapAnswersItsInformationScaleAndPlaces)
{
    TKOwned<TKClass_DrawVarPicture> element = TK_Kolvex::CreateRoot<TKClass_DrawVarPicture>();
    element->SetElementRectangle(QRect(0, 0, 1000, 1000));
    element->SetExtention();
    TKClass_PictureDataSource* source = element->GetPicture()->PictureDataSource();
    Document.ADC_ID = 12;
    Document.ADC_TYPE = u"KGM"_s;
    // The source is given the address of the fixture's Document, which outlives the local element.
    source->CurrentADCObject = &Document;
    EXPECT_EQ(element->EGIS_GetMapInfo(), nullptr) << "no map prepared yet";
    // Without map information the scale asked for is ignored and 1.0 comes back.
    EXPECT_EQ(element->ScaleEGISMap(5000), 1.0);
    EXPECT_FALSE(element->EGIS_RefreshMap(Doc.get(), 13, false)) << "another document";

    Doc->MapSettings()->SetEPSGCode(31467);
    // The number must match the ADC_ID of the element's document, 12 here; 13 was turned down
    // above.
    ASSERT_TRUE(element->EGIS_RefreshMap(Doc.get(), 12, false));
    EXPECT_TRUE(Document.IsPreparedEGISMap());
    EXPECT_TRUE(element->EGIS_ContainsMap(12));
    EXPECT_FALSE(element->EGIS_ContainsMap(13));
    TADC_EGISMapInfo* info = element->EGIS_GetMapInfo();
    ASSERT_EQ(info, Document.ADC_EGISMapInfo.get());
    EXPECT_EQ(info->MapUnits, u"metre"_s) << "prepared with a copy of the map";
    EXPECT_EQ(Doc->ScreenDumpViewer(), nullptr) << "the map itself stays unprepared";

    auto* layout = element->GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout);
    ASSERT_NE(layout, nullptr);
    // An extent twice as wide as high in an element of 1000 x 1000.
    layout->Extent()->SetUserExtent(true);
    layout->Extent()->SetRoundLimits(false);
    layout->Extent()->SetUserXMin(3500000);
    layout->Extent()->SetUserYMin(5800000);
    layout->Extent()->SetUserXMax(3502000);
    layout->Extent()->SetUserYMax(5801000);
    layout->Legend()->SetDrawLegend(true);
    layout->Legend()->SetOffsetX(0);
    layout->Legend()->SetOffsetY(0);
    layout->ScaleBar()->SetDrawScaleBar(true);
    // Carries the layout's settings into the map information. The pointer info fetched earlier is
    // still the one read below.
    element->RefreshEGISMapInfo();
    // Same fit as in the clip extent test: 2 units for each element unit, 500 high, 250 from the
    // top.
    EXPECT_EQ(QRect(info->MapXPos, info->MapYPos, info->MapWidth, info->MapHeight), QRect(0, 250, 1000, 500));
    EXPECT_TRUE(info->DrawLegend);
    EXPECT_EQ(QPoint(info->LegendXPos, info->LegendYPos), QPoint(0, 250)) << "the map's top left corner";
    EXPECT_TRUE(info->DrawScalebar);
    EXPECT_EQ(QPoint(info->ScalebarX1Pos, info->ScalebarY1Pos), QPoint(0, 0)) << "the page's top left corner";
    EXPECT_EQ(info->ScalebarWidth, 200) << "20 percent of the map's width";
    EXPECT_NE(info->ScaleBarParams, nullptr);
    // 2000 m over 20000 is 10 cm, the width of 1000 element units, so one unit is a tenth of a
    // millimetre.
    EXPECT_DOUBLE_EQ(info->MapScale(), 20000);

    // 1:10000 makes the 2 km of the extent 20 cm of the page.
    EXPECT_DOUBLE_EQ(element->ScaleEGISMap(10000), 10000);
    // 20 cm are 2000 units, and the 1000 m of height take 1000. The element thus takes on the
    // map's proportions, and the centre check below depends on this 2 : 1 shape.
    EXPECT_EQ(element->Basic()->XWide(), 2000);
    EXPECT_EQ(element->Basic()->YWide(), 1000);

    // Prepared again with a user centre: the centred square widens to the element's 2 : 1.
    layout->Extent()->SetUserCenter(true);
    layout->Extent()->SetUserExtent(false);
    layout->Extent()->SetCenterXMin(3500000);
    layout->Extent()->SetCenterYMin(5800000);
    layout->Extent()->SetCenterXMax(3500100);
    layout->Extent()->SetCenterYMax(5800100);
    ASSERT_TRUE(element->EGIS_RefreshMap(Doc.get(), 12, false));
    // Refreshing writes the widened centre back into the layout: the width grows from 100 to 200
    // around 3500050, 50 on each side, while the height stays as it was.
    EXPECT_DOUBLE_EQ(layout->Extent()->CenterXMin(), 3499950);
    EXPECT_DOUBLE_EQ(layout->Extent()->CenterXMax(), 3500150);
    EXPECT_DOUBLE_EQ(layout->Extent()->CenterYMin(), 5800000);
    EXPECT_DOUBLE_EQ(layout->Extent()->CenterYMax(), 5800100);
}

} // namespace
} // namespace TK_EGIS_Map_Draw_test
