/*
 * Exercises the in-memory 3D layer by itself and then together with a renderer that remembers
 * which shapes it added. The layer hands out an id for a new shape, and the calls for locking,
 * parts, points, colours and fields take that id. Points need LockShape and then AddPart, in this
 * order. The renderer keeps a plain pointer to a layer it does not own and a list of ids, and
 * clearing it removes just the listed shapes.
 */
#include "graphics/document/TK_View3DRenderer.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_View3DRenderer_test {
namespace {

class View3DRendererTest : public GraphicsDocumentFixture {};

TEST_F(View3DRendererTest, TheMemoryLayerKeepsShapesPartsAndColours)
{
    TKolvexMemoryVectorLayer3D layer;
    const quint32 first = layer.CreateShape3D();
    const quint32 second = layer.CreateShape3D();
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // Points go only into a part of a locked shape.
    EXPECT_THROW(layer.AddPoint3D(first, TKolvexPoint3D{1, 2, 3}), std::logic_error);
    // Locking alone is not enough: the next point is still refused, because no part has been
    // opened yet.
    layer.LockShape(first);
    EXPECT_THROW(layer.AddPoint3D(first, TKolvexPoint3D{1, 2, 3}), std::logic_error);
    layer.AddPart(first);
    layer.AddPoint3D(first, TKolvexPoint3D{1, 2, 3});
    // Points go into the part opened last. The first part keeps its single point and this one ends
    // up with three.
    layer.AddPart(first);
    layer.AddPoint3D(first, TKolvexPoint3D{4, 5, 6});
    layer.AddPoint3D(first, TKolvexPoint3D{7, 8, 9});
    // Map coordinates keep their centimetres.
    layer.AddPoint3D(first, TKolvexPoint3D{3512345.67, 5712345.89, 101.25});
    layer.SetAreaColor(first, QColor(10, 20, 30));
    layer.UnlockShape(first);
    const TKolvexMemoryVectorLayer3D::TShape* shape = layer.Shape(first);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->Parts.size(), 2u);
    EXPECT_EQ(shape->Parts[1].size(), 3u);
    // A float near 3.5 million moves in steps of 0.25 and could not hold the .67, so this check
    // fails if coordinates are stored in single precision.
    EXPECT_DOUBLE_EQ(shape->Parts[1][2].X, 3512345.67);
    EXPECT_EQ(shape->Parts[1][1], (TKolvexPoint3D{7, 8, 9}));
    EXPECT_EQ(shape->AreaColor, QColor(10, 20, 30));
    EXPECT_FALSE(shape->Locked);
    // An unknown id is an error for locking, but the deletion of the same id that follows is
    // passed over silently.
    EXPECT_THROW(layer.LockShape(99), std::logic_error);
    layer.DeleteShape(99);
    layer.DeleteShape(first);
    EXPECT_FALSE(layer.HasShape(first));
    EXPECT_TRUE(layer.HasShape(second));
    EXPECT_EQ(layer.ShapeCount(), 1);
}

TEST_F(View3DRendererTest, TheLayersFieldsCutTheirTextsToTheirWidth)
{
    TKolvexMemoryVectorLayer3D layer;
    EXPECT_TRUE(layer.Fields().empty());
    layer.AddField(u"LabelText"_s, 5);
    layer.AddField(u"Other"_s, 0);
    layer.AddField(u"LabelText"_s, 4);
    ASSERT_EQ(layer.Fields().size(), 2u) << "a field of the same name takes the new width";
    EXPECT_EQ(layer.FindField(u"LabelText"_s)->Width, 4);
    EXPECT_EQ(layer.FindField(u"Missing"_s), nullptr);
    layer.SetLabelField(u"LabelText"_s);
    layer.SetMarker(1, Qt::white);
    EXPECT_EQ(layer.LabelField(), u"LabelText"_s);
    EXPECT_EQ(layer.MarkerSize(), 1);
    EXPECT_EQ(layer.MarkerColor(), QColor(Qt::white));

    // The shape is never locked in this test: field values, unlike points, are accepted without
    // it.
    const quint32 id = layer.CreatePointShape3D();
    struct Row {
        QString Field;
        QString Value;
        QString Stored;
    };
    // A width of 4 cuts "B 12345" to "B 12", counting the blank, and leaves "B 1" as it is. A
    // width of 0 leaves nothing, and a name for which the layer has no field keeps its whole text.
    for (const Row& row : {Row{u"LabelText"_s, u"B 12345"_s, u"B 12"_s}, Row{u"LabelText"_s, u"B 1"_s, u"B 1"_s},
                           Row{u"Other"_s, u"x"_s, QString()}, Row{u"Free"_s, u"no field, no width"_s, u"no field, no width"_s}}) {
        SCOPED_TRACE(QString(row.Field + u' ' + row.Value).toStdString());
        layer.SetFieldValue(id, row.Field, row.Value);
        EXPECT_EQ(layer.Shape(id)->Fields.value(row.Field), row.Stored);
    }
    EXPECT_THROW(layer.SetFieldValue(99, u"LabelText"_s, u"x"_s), std::logic_error);
}

TEST_F(View3DRendererTest, RemovingTheShapesEmptiesTheLink)
{
    TKolvexMemoryVectorLayer3D layer;
    // This shape is never added to the renderer, so it has to survive the removal.
    const quint32 foreign = layer.CreateShape3D();
    // Declared after the layer and therefore destroyed before it, so the pointer set below never
    // outlives its target.
    TKOwned<TKClass_View3DRenderer> renderer = TK_Kolvex::CreateRoot<TKClass_View3DRenderer>();
    EXPECT_EQ(renderer->GIS_LayerVector, nullptr);
    ASSERT_NE(renderer->Shapes(), nullptr);
    renderer->GIS_LayerVector = &layer;
    renderer->AddShape(layer.CreateShape3D());
    renderer->AddShape(layer.CreateShape3D());
    EXPECT_EQ(renderer->Shapes()->Count(), 2);
    renderer->RemoveShapesFromLayer();
    EXPECT_EQ(renderer->Shapes()->Count(), 0);
    // Three shapes were created and the two known to the renderer are gone.
    EXPECT_EQ(layer.ShapeCount(), 1);
    EXPECT_TRUE(layer.HasShape(foreign));

    // Without a layer the list is emptied all the same.
    renderer->GIS_LayerVector = nullptr;
    // The id belongs to a living shape, but with no layer set the renderer cannot reach it: the
    // list is emptied and the shape stays.
    renderer->AddShape(foreign);
    renderer->RemoveShapesFromLayer();
    EXPECT_EQ(renderer->Shapes()->Count(), 0);
    EXPECT_TRUE(layer.HasShape(foreign));
}

TEST_F(View3DRendererTest, AnElementWithoutRendererClearsNothing)
{
    TKOwned<TKClass_GraphicElementar> element = TK_Kolvex::CreateRoot<TKClass_GraphicElementar>();
    TKolvexMemoryVectorLayer3D layer;
    layer.CreateShape3D();
    element->VIEW3D_InitRenderer(&layer);
    // Initialising leaves this bare element without a renderer, so the clearing that follows runs
    // with a null one and must leave the layer's shape alone.
    EXPECT_EQ(element->VIEW3D_GetRenderer(), nullptr);
    element->VIEW3D_ClearRenderer();
    EXPECT_EQ(layer.ShapeCount(), 1);
}

} // namespace
} // namespace TK_View3DRenderer_test
