// The borehole log's layer prisms in the in-memory layer of a 3-D view.
#include "graphics/logs/TK_DrawLog.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexColor.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_View3DRenderer.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtGui/QColor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawLog_View3D_test {
namespace {

class DrawLogView3DTest : public DrawLogFixture {
protected:
    // A borehole at x 3512345.5, y 5712345.25 and 100 m of the layers 0 to 1, 1 to 2.5 and 2.5
    // to 4 m, entered as the frame object.
    void PlacedBorehole()
    {
        TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
            u"ABDBVOSK"_s, {u"SHORTNAME"_s, u"XCOORD:N"_s, u"YCOORD:N"_s, u"ZCOORDB:N"_s},
            {{u"LAYERS"_s, 2, {u"SOIL"_s, u"EGART"_s}, 0}});
        object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3512345.5"_s, true, false);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, u"5712345.25"_s, true, false);
        object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"100"_s, true, false);
        TKClass_Table* table = object->TABLES_TableNeeded(u"LAYERS"_s);
        for (const double bottom : {1.0, 2.5, 4.0})
            AddValues(*table, {{2, QString::number(bottom)}, {3, u"G"_s}});
        Frame->FrameObject = LoadedObjects->AddLoadedKolvexObject(std::move(object), false);
        Log().LogLayers()->SetDrawLayers(true);
    }
    QList<quint32> ShapeIDs() const
    {
        QList<quint32> ids;
        const TKClass_IDList* shapes = Element->VIEW3D_GetRenderer()->Shapes();
        for (qsizetype i = 0; i < shapes->Count(); ++i)
            ids << shapes->GetID(i);
        return ids;
    }

    TKolvexMemoryVectorLayer3D Layer;
};

TEST_F(DrawLogView3DTest, EachLayerBecomesAPrismBelowTheGroundLevel)
{
    PlacedBorehole();
    const quint32 foreign = Layer.CreateShape3D();
    // Without a renderer nothing goes into a layer.
    Element->CreateElementPictures();
    EXPECT_EQ(Element->VIEW3D_GetRenderer(), nullptr);
    ASSERT_EQ(Element->PictCount(), 3);

    Element->BoreHoleWide = 0.5;
    Element->VIEW3D_InitRenderer(&Layer);
    ASSERT_NE(Element->VIEW3D_GetRenderer(), nullptr);
    EXPECT_EQ(Element->VIEW3D_GetRenderer()->GIS_LayerVector, &Layer);
    Element->CreateElementPictures();
    const QList<quint32> ids = ShapeIDs();
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(Layer.ShapeCount(), 4);
    const double tops[] = {100.0, 99.0, 97.5};
    const double bottoms[] = {99.0, 97.5, 96.0};
    for (qsizetype i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        const TKolvexMemoryVectorLayer3D::TShape* shape = Layer.Shape(ids[i]);
        ASSERT_NE(shape, nullptr);
        EXPECT_FALSE(shape->Locked);
        EXPECT_EQ(shape->AreaColor, KolvexCxColor(Element->DINPics->Item(i).FillSign.SignArray[0].BackC));
        ASSERT_EQ(shape->Parts.size(), 5u);
        // The top face over the square, then the four sides down to the layer's bottom.
        const std::vector<TKolvexPoint3D>& top = shape->Parts[0];
        ASSERT_EQ(top.size(), 4u);
        EXPECT_EQ(top[0], (TKolvexPoint3D{3512345.0, 5712344.75, tops[i]}));
        EXPECT_EQ(top[2], (TKolvexPoint3D{3512346.0, 5712345.75, tops[i]}));
        for (std::size_t side = 1; side < 5; ++side) {
            const std::vector<TKolvexPoint3D>& face = shape->Parts[side];
            ASSERT_EQ(face.size(), 4u);
            EXPECT_EQ(face[0], top[side - 1]);
            EXPECT_EQ(face[1], top[side % 4]);
            EXPECT_DOUBLE_EQ(face[2].Z, bottoms[i]);
            EXPECT_DOUBLE_EQ(face[3].Z, bottoms[i]);
            EXPECT_DOUBLE_EQ(face[3].X, face[0].X);
        }
    }

    // A new calculation replaces the prisms; clearing the pictures removes them.
    Element->CreateElementPictures();
    EXPECT_EQ(ShapeIDs().size(), 3);
    EXPECT_FALSE(Layer.HasShape(ids[0]));
    EXPECT_EQ(Layer.ShapeCount(), 4);
    Element->ClearElementPictures();
    EXPECT_TRUE(ShapeIDs().isEmpty());
    EXPECT_EQ(Layer.ShapeCount(), 1);
    EXPECT_TRUE(Layer.HasShape(foreign));
}

TEST_F(DrawLogView3DTest, NoPrismsWithoutFrameObjectAndANewLayerTakesThemOver)
{
    Element->VIEW3D_InitRenderer(&Layer);
    // Layers without a frame object have no place.
    SetLayers({0, 1, 2});
    Element->CreateView3DShapes();
    EXPECT_EQ(Layer.ShapeCount(), 0);

    PlacedBorehole();
    Element->CreateElementPictures();
    EXPECT_EQ(Layer.ShapeCount(), 3);
    // Another scene's layer: the first keeps nothing of the log.
    TKolvexMemoryVectorLayer3D second;
    Element->VIEW3D_InitRenderer(&second);
    EXPECT_EQ(Layer.ShapeCount(), 0);
    Element->CreateElementPictures();
    EXPECT_EQ(second.ShapeCount(), 3);
    // A prism of zero width still has its faces; BasePX and BoreHoleWide stay as set.
    Element->BoreHoleWide = 0;
    Element->Basic()->SetBasePX(50);
    Element->CreateElementPictures();
    EXPECT_EQ(second.ShapeCount(), 3);
    EXPECT_EQ(Element->Basic()->BasePX(), 50);
    EXPECT_DOUBLE_EQ(Element->BoreHoleWide, 0);
    // A log that is freed takes its prisms along.
    TKOwned<TKClass_DrawLog> freed = TK_Kolvex::CreateRoot<TKClass_DrawLog>();
    freed->VIEW3D_InitRenderer(&second);
    freed->VIEW3D_GetRenderer()->AddShape(second.CreateShape3D());
    EXPECT_EQ(second.ShapeCount(), 4);
    freed.reset();
    EXPECT_EQ(second.ShapeCount(), 3);
    // The scene's layer goes before the log: the log lets go of it first.
    Element->VIEW3D_InitRenderer(nullptr);
    EXPECT_EQ(second.ShapeCount(), 0);
}

} // namespace
} // namespace TK_DrawLog_View3D_test
