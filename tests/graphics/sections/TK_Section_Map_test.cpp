// The small map of the section tools: extent and margin, scale, world to pixels in both
// hemispheres, the failed pixel, pixels to world, zoom and wheel, and what is drawn at the
// paint box's border.
#include "graphics/sections/TK_Section.h"

#include "graphics/primitives/TKolvexDC.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace TK_Section_Map_test {
namespace {

class SectionMapTest : public SectionsFixture {
protected:
    // Objects at the coordinates as they are (meridian 0).
    TKClass_SectionObject* At(qint16 Location, double X, double Y)
    {
        Section->SectionParams()->SetMeridian(0);
        return AddObject(u"P1"_s, Location, X, Y);
    }
    bool Frame(const QSize& Box)
    {
        QImage image(qMax(Box.width(), 1), qMax(Box.height(), 1), QImage::Format_RGB32);
        QPainter painter(&image);
        TKolvexDC dc(painter);
        return Section->DrawMapFrame(dc, 20, 20, Box);
    }
};

TEST_F(SectionMapTest, TheExtentHoldsObjectsAndLineWithATenthOfTheEastingAsMargin)
{
    // No objects: the empty values stay and nothing else happens.
    Section->CalcMap();
    EXPECT_EQ(Section->MinRO, 1e27);
    EXPECT_EQ(Section->MaxRO, -1e27);

    // All objects at one point: 100 m by 100 m around it plus 10 m on every side.
    At(1, 1000, 2000);
    At(2, 1000, 2000);
    Section->CalcMap();
    EXPECT_DOUBLE_EQ(Section->MinRO, 940);
    EXPECT_DOUBLE_EQ(Section->MaxRO, 1060);
    EXPECT_DOUBLE_EQ(Section->MinHO, 1940);
    EXPECT_DOUBLE_EQ(Section->MaxHO, 2060);
    EXPECT_DOUBLE_EQ(Section->MaxExtend, 100);

    // A vertex beyond the objects widens the extent, but not MaxExtend; the margin comes from
    // the easting extent for both axes.
    Line({{1000, 2000}, {1300, 2010}});
    Section->CalcMap();
    EXPECT_DOUBLE_EQ(Section->MaxExtend, 100);
    EXPECT_DOUBLE_EQ(Section->MinRO, 950 - 35);
    EXPECT_DOUBLE_EQ(Section->MaxRO, 1300 + 35);
    EXPECT_DOUBLE_EQ(Section->MinHO, 1950 - 35);
    EXPECT_DOUBLE_EQ(Section->MaxHO, 2050 + 35);
}

TEST_F(SectionMapTest, TheScaleFitsTheExtentInsideTheMarginsAndNeedsMoreThanFortyPixels)
{
    At(1, 1000, 2000);
    Section->CalcMap();   // 120 m by 120 m
    const struct {
        QSize Box;
        qint32 Factor;
        bool Drawn;
        double Scale;
    } cases[] = {
        {{240, 140}, 1, true, 1.2},    // the height limits: 120 m on 100 pixels
        {{140, 640}, 1, true, 1.2},    // the width limits
        {{240, 140}, 4, true, 0.3},    // zoomed in
        {{41, 41}, 1, true, 120.0},    // the smallest usable box
        {{40, 400}, 1, false, 7.0},    // no scale: the old one stays
        {{400, 40}, 1, false, 7.0},
        {{0, 0}, 1, false, 7.0},
    };
    for (const auto& c : cases) {
        Section->MapScreenScale = 7.0;
        Section->MapScaleFactor = c.Factor;
        EXPECT_EQ(Frame(c.Box), c.Drawn) << c.Box.width() << "x" << c.Box.height();
        EXPECT_DOUBLE_EQ(Section->MapScreenScale, c.Scale) << c.Box.width() << "x" << c.Box.height();
    }
}

TEST_F(SectionMapTest, WorldToPixelsFollowsTheHemisphereAndAFailedVertexGetsTheLargestInteger)
{
    TKClass_SectionObject* low = At(1, 1010, 2000);
    TKClass_SectionObject* high = At(2, 1030, 2020);
    Line({{1010, 2000}, {1e300, 2000}});
    const struct {
        bool South;
        qint32 LowY;
        qint32 HighY;
    } cases[] = {{false, 50, 40}, {true, 0, 10}};
    for (const auto& c : cases) {
        Section->SectionParams()->SetSouthernHemisphere(c.South);
        Section->CalcBrgKoord(2.0, 2100, 2000, 1000);
        EXPECT_EQ(low->MapPapX, 5);
        EXPECT_EQ(high->MapPapX, 15);
        EXPECT_EQ(low->MapPapY, c.LowY) << "south " << c.South;
        EXPECT_EQ(high->MapPapY, c.HighY) << "south " << c.South;
        const TKClass_SectionPoint* first = Section->SectionPoints()->Point(0);
        const TKClass_SectionPoint* failed = Section->SectionPoints()->Point(1);
        EXPECT_EQ(first->PapX, 5);
        EXPECT_EQ(first->PapY, c.LowY);
        EXPECT_EQ(failed->PapX, std::numeric_limits<qint32>::max());
        EXPECT_EQ(failed->PapY, std::numeric_limits<qint32>::max());
    }
    // A projected object's foot.
    high->SetPositionType(spt_projection);
    high->SetXICoord(1020);
    high->SetYICoord(2010);
    Section->SectionParams()->SetSouthernHemisphere(false);
    Section->CalcBrgKoord(2.0, 2100, 2000, 1000);
    EXPECT_EQ(high->MapVIX, 10);
    EXPECT_EQ(high->MapVIY, 45);
}

TEST_F(SectionMapTest, PixelsToWorldInBothHemispheres)
{
    Section->MinRO = 1000;
    Section->MinHO = 2000;
    Section->MaxHO = 2100;
    Section->MapScreenScale = 0.5;
    double x = 0;
    double y = 0;
    Section->MapToWorld(QPoint(10, 40), x, y);
    EXPECT_DOUBLE_EQ(x, 1005);
    EXPECT_DOUBLE_EQ(y, 2080);
    Section->SectionParams()->SetSouthernHemisphere(true);
    Section->MapToWorld(QPoint(10, 40), x, y);
    EXPECT_DOUBLE_EQ(y, 2020);
    EXPECT_EQ(TKClass_Section::ClientMousePosToMap(QPoint(30, 25), 100, 8), QPoint(110, 13));
}

TEST_F(SectionMapTest, ZoomKeepsThePointUnderTheMouseWithinTheFactorAndScrollLimits)
{
    const struct {
        TSectionMapToolType Tool;
        qint32 From;
        qint32 To;
        QPoint Map;
        qint32 H;
        qint32 V;
        qint32 NewH;
        qint32 NewV;
    } cases[] = {
        {ZoomIn, 1, 2, {100, 50}, 0, 0, 100, 50},
        {ZoomIn, 64, 128, {640, 64}, 10, 10, 650, 74},
        {ZoomIn, 128, 128, {100, 50}, 30, 40, 30, 40},
        {ZoomOut, 1, 1, {100, 50}, 30, 40, 30, 40},
        {ZoomOut, 3, 1, {30, 30}, 40, 5, 20, 0},         // 3 / 2 = 1; the vertical clamps to 0
        {ZoomOut, 2, 1, {10, 10}, 0, 0, 0, 0},
        {ZoomIn, 8, 16, {31990, 20}, 31990, 0, 32000, 20},   // clamped to the maximum
        {Pan, 4, 2, {40, 40}, 100, 100, 80, 80},          // any other tool zooms out
    };
    for (const auto& c : cases) {
        Section->MapScaleFactor = c.From;
        TSectionMapScroll vertical{c.V, 32000};
        TSectionMapScroll horizontal{c.H, 32000};
        Section->MapZoom(c.Tool, c.Map, vertical, horizontal);
        EXPECT_EQ(Section->MapScaleFactor, c.To) << c.From;
        EXPECT_EQ(horizontal.Position, c.NewH) << c.From;
        EXPECT_EQ(vertical.Position, c.NewV) << c.From;
    }
}

TEST_F(SectionMapTest, TheWheelZoomsOnlyInsideThePaintBox)
{
    const QRect box(QPoint(300, 200), QSize(400, 300));
    Section->MapScaleFactor = 4;
    TSectionMapScroll vertical{50, 32000};
    TSectionMapScroll horizontal{60, 32000};
    for (const QPoint outside : {QPoint(299, 250), QPoint(700, 250), QPoint(350, 500), QPoint(350, 199)}) {
        EXPECT_FALSE(Section->CheckMouseWheel(box, ZoomIn, vertical, horizontal, outside));
        EXPECT_EQ(Section->MapScaleFactor, 4);
        EXPECT_EQ(vertical.Position, 50);
        EXPECT_EQ(horizontal.Position, 60);
    }
    // Client (40, 30) is map (80, 60): at factor 8 it stays under the mouse.
    EXPECT_TRUE(Section->CheckMouseWheel(box, ZoomIn, vertical, horizontal, QPoint(340, 230)));
    EXPECT_EQ(Section->MapScaleFactor, 8);
    EXPECT_EQ(horizontal.Position, 60 + 80);
    EXPECT_EQ(vertical.Position, 50 + 60);
}

TEST_F(SectionMapTest, AnObjectOnTheBordersIsNotDrawnButAVertexIs)
{
    At(1, 1000, 2000)->SetLongName(QString());
    Line({{1000, 1960}});
    Section->CalcMap();
    const QSize box(200, 200);
    QImage image(box, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TKolvexDC dc(painter);
        ASSERT_TRUE(Section->DrawMapFrame(dc, 0, 0, box));
        Section->CalcBrgKoord(Section->MapScreenScale, Section->MaxHO, Section->MinHO, Section->MinRO);
        const TKClass_SectionObject* object = Section->SectionObjects()->Object(0);
        // The object at x 0 (left border), the vertex below it at x 0 as well.
        image.fill(Qt::white);
        Section->DrawMapObjectsLine(dc, -object->MapPapX, 100 - object->MapPapY, box);
    }
    const auto inkIn = [&image](const QRect& Area, QRgb Colour) {
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (image.pixel(x, y) == Colour)
                    return true;
        return false;
    };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb green = qRgb(0, 128, 0);
    EXPECT_FALSE(inkIn(QRect(0, 96, 5, 9), black)) << "the object on the left border";
    const qint32 vertexY = 100 + Section->SectionPoints()->Point(0)->PapY - Section->SectionObjects()->Object(0)->MapPapY;
    EXPECT_TRUE(inkIn(QRect(0, vertexY - 3, 4, 7), green)) << "the vertex on the left border";
}

} // namespace
} // namespace TK_Section_Map_test
