// The map's services for a view over a map of two built point layers: legend groups, the
// mouse position and centre as texts, the scale number, and the extent of every layer in the
// viewer's coordinate system.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QLocale>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_EGIS_Map_View_test {
namespace {

class MapViewTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        Doc = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        Doc->GISView = &Viewer;
        Wells = AddLayer(u"Wells"_s, {{3500100, 5800100, u"A"_s, u"1"_s}, {3500300, 5800200, u"B"_s, u"2"_s}}, 31467);
        // 7.0 / 52.3 degrees lies in zone 2 of the grid: west of the wells.
        Towns = AddLayer(u"Towns"_s, {{7.0, 52.3, u"T"_s, u"3"_s}}, 4326);
        Viewer.SetCS(TEGISCoordinateSystem::ByEPSG(31467));
        for (auto* layer : {Wells, Towns}) {
            layer->GIS = &Viewer;
            layer->BuildLayer(UseCompleteLoading);
        }
    }
    void TearDown() override
    {
        Doc.reset();
        MapFixture::TearDown();
    }
    TKTest_PointLayer* AddLayer(const QString& Name, const QList<TTestPoint>& Points, qint32 EPSG)
    {
        auto* layer = ObjectAs<TKTest_PointLayer>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKTest_PointLayer>()));
        layer->SetDisplayName(Name);
        layer->Points = Points;
        layer->EPSG = EPSG;
        return layer;
    }

    TEGISViewer Viewer;   // outlives the map
    TKOwned<TKClass_EGIS_Map> Doc;
    TKTest_PointLayer* Wells = nullptr;
    TKTest_PointLayer* Towns = nullptr;
};

TEST_F(MapViewTest, LayersMoveIntoGroupsByNameWithoutAmpersands)
{
    ASSERT_NE(Wells->TatukLayer(), nullptr);
    EXPECT_TRUE(Doc->Hierarchy_MoveLayerToGroup(*Wells, u"A&B"_s, true));
    EXPECT_EQ(Viewer.Hierarchy().GroupOf(Wells->TatukLayer()->Name()), u"AB"_s);
    EXPECT_EQ(Doc->Hierarchy_GetGroupName(*Wells), u"AB"_s);
    EXPECT_FALSE(Doc->Hierarchy_MoveLayerToGroup(*Wells, u"ab"_s, true)) << "already there";
    EXPECT_FALSE(Doc->Hierarchy_MoveLayerToGroup(*Towns, u"Roads"_s, false)) << "no such group";
    EXPECT_EQ(Doc->Hierarchy_GetGroupName(*Towns), QString());
    EXPECT_TRUE(Doc->Hierarchy_MoveLayerToGroup(*Towns, u"&AB"_s, false));
    QStringList names;
    Doc->Hierarchy_GetGroupNames(names);
    EXPECT_EQ(names, QStringList{u"AB"_s});
    EXPECT_EQ(Viewer.Hierarchy().Group(u"AB"_s)->Layers,
              (QStringList{Wells->TatukLayer()->Name(), Towns->TatukLayer()->Name()}));

    // A kit layer named as a group that no map layer owns is a group layer.
    TEGISKitLayer group(std::make_unique<TEGISLayerVector>(u"AB"_s));
    group.SetCaption(u"AB"_s);
    EXPECT_TRUE(Doc->IsGroupLayer(&group));
    EXPECT_FALSE(Doc->IsGroupLayer(Wells->TatukLayer()));
}

TEST_F(MapViewTest, ScaleNumberCoordinatesTextAndTheExtentOfEveryLayer)
{
    EXPECT_TRUE(Doc->ProjectionUsed());
    // The extent: the wells and the town converted into the grid.
    const TEGISExtent extent = Doc->ProjectedExtent();
    double townX = 0, townY = 0;
    ASSERT_TRUE(ConvertCoordinate2D(4326, 31467, 7.0, 52.3, townX, townY));
    EXPECT_NEAR(extent.XMin, townX, 1e-3);
    EXPECT_NEAR(extent.XMax, 3500300, 1e-6);
    EXPECT_NEAR(extent.YMin, std::min(townY, 5800100.0), 1e-3);
    EXPECT_NEAR(extent.YMax, std::max(townY, 5800200.0), 1e-3);
    Doc->FullExtent();
    EXPECT_NEAR(Viewer.VisibleExtent().XMin, extent.XMin, 1e-3);

    // The centre with the map settings' decimals, a point in every locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Viewer.SetCenter(3500123.456789, 5800200.5);
    for (const auto& [decimals, x, y] : {std::tuple{8, u"3500123.45678900"_s, u"5800200.50000000"_s},
                                          std::tuple{2, u"3500123.46"_s, u"5800200.50"_s}}) {
        Doc->MapSettings()->SetCoordDisplayDecimals(quint8(decimals));
        const TCoordString centre = Doc->GetCenter();
        EXPECT_EQ(centre.X, x);
        EXPECT_EQ(centre.Y, y);
    }
    QLocale::setDefault(previous);
    const TEGISPoint3D atMouse = Viewer.ScreenToMap(QPointF(10, 20));
    EXPECT_EQ(Doc->GetMouse(10, 20).X, QString::number(atMouse.X, 'f', 2));

    for (const auto& [text, scale] : {std::pair{u"1:2500"_s, 2500}, {u"2500"_s, -1}, {u"1:25a0"_s, -1}, {u"1: 500"_s, 500}})
        EXPECT_EQ(TKClass_EGIS_Map::ScaleNumber(text), scale) << text.toStdString();
    EXPECT_GT(Doc->CurrentScale(), 0) << Viewer.ScaleText().toStdString();
    EXPECT_EQ(u"1:%1"_s.arg(Doc->CurrentScale()), Viewer.ScaleText());
    Doc->GISView = nullptr;
    EXPECT_EQ(Doc->CurrentScale(), -1);
    EXPECT_FALSE(Doc->ProjectionUsed());
    EXPECT_TRUE(Doc->GetMouse(1, 1).X.isEmpty());
    Doc->GISView = &Viewer;
}

} // namespace
} // namespace TK_EGIS_Map_View_test
