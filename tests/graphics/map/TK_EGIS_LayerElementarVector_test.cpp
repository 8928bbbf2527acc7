// Vector layers inside a map of the tests: the hit test within 5 pixels, the rectangle across
// coordinate systems, Shift and the selection modes, selection by id, zooming to a shape, the
// field names with their four attachments and the field values with and without a condition.
#include "graphics/map/TK_EGIS_LayerElementarVector.h"

#include "core/messages/EKolvexError.h"
#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/map/TEGISKitLayer.h"
#include "tests/graphics/map/Map_fixture.h"

namespace TK_EGIS_LayerElementarVector_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Checks selection, zooming and field access of a vector layer whose points have known places and
// names. FourPoints builds a square of points, ClickAt puts a screen position into the map and
// lets the layer select, and Selected reads the flags back from the shapes. The selection is held
// twice, in the shapes and in SelectedObjectIDs, so many tests compare both. Click, Drag, Shift,
// Mode and Method live in the shared map and keep their values between calls, so the order of
// steps within a test matters.
class LayerVectorTest : public MapFixture {
protected:
    // A built layer of points at (0, 0), (100, 0), (0, 100) and (100, 100) named A to D.
    TKTest_PointLayer* FourPoints(qint32 EPSG = 0)
    {
        // A point is given as x, y, name and id. The ids are text, and here they match the shape
        // numbers 1 to 4 that SelectShapeByID and ZoomToShape take.
        TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s,
                                                 {{0, 0, u"A"_s, u"1"_s},
                                                  {100, 0, u"B"_s, u"2"_s},
                                                  {0, 100, u"C"_s, u"3"_s},
                                                  {100, 100, u"D"_s, u"4"_s}},
                                                 EPSG);
        layer->BuildLayer(UseCompleteLoading);
        return layer;
    }
    // A click at the map point (zoom 1, centre 0, 0: screen = map + (400, 300), y down).
    void ClickAt(TKTest_PointLayer* layer, double X, double Y)
    {
        // The layer takes the position from the map, so Click has to be set before OnDoSelect. At
        // zoom 1 and centre 0, 0 the map point (0, 100) becomes the screen point (400, 200).
        Map->Click = Map->Viewer.MapToScreen(X, Y);
        layer->OnDoSelect(nullptr);
    }
    static QStringList Selected(TKTest_PointLayer* layer)
    {
        // Names come in the order of the shapes in the layer, not in the order they were clicked.
        QStringList names;
        layer->AsVectorLayer()->ForEachShape([&](TEGISShape& shape) {
            if (shape.IsSelected())
                names << shape.GetField(u"NAME"_s).toString();
            return true;
        });
        return names;
    }
};

TEST_F(LayerVectorTest, AClickSelectsTheShapeWithinFivePixels)
{
    TKTest_PointLayer* layer = FourPoints();
    // 4 pixels beside A, inside the tolerance.
    ClickAt(layer, 4, 0);
    EXPECT_EQ(Selected(layer), QStringList{u"A"_s});
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList{u"1"_s});
    ClickAt(layer, 106, 0);
    EXPECT_TRUE(Selected(layer).isEmpty()) << "6 pixels: a miss deselects in the new mode";
    EXPECT_TRUE(layer->SelectedObjectIDs.isEmpty());
    // At zoom 2 the tolerance is 2.5 map units.
    Map->Viewer.SetZoom(2);
    // The tolerance is measured on the screen: at zoom 2, 2 map units are 4 pixels and hit, 3 map
    // units are 6 pixels and miss.
    ClickAt(layer, 2, 0);
    EXPECT_EQ(Selected(layer), QStringList{u"A"_s});
    ClickAt(layer, 3, 0);
    EXPECT_TRUE(Selected(layer).isEmpty());
    // Neither a hit nor a miss may leave the viewer locked.
    EXPECT_FALSE(Map->Viewer.IsLocked());
}

TEST_F(LayerVectorTest, ALayerWhoseObjectsAreNotSelectableNeverSelects)
{
    TKTest_PointLayer* layer = FourPoints();
    layer->LayerBasic()->SetObjectsSelectable(false);
    for (TEGIS_CurrentMethod method : {methSelect, methHotlink, methInfo}) {
        Map->Method = method;
        ClickAt(layer, 0, 0);
        // The rectangle runs from 0, 0 to 800, 600 around the centre 400, 300, which is -400 to
        // 400 by -300 to 300 on the map. All four points lie inside, so an empty selection comes
        // from the setting and not from a miss.
        Map->Drag = QRectF(QPointF(0, 0), QPointF(800, 600));
        layer->OnDoSelectRect(nullptr);
    }
    EXPECT_TRUE(Selected(layer).isEmpty());
    EXPECT_TRUE(layer->SelectedObjectIDs.isEmpty());
}

TEST_F(LayerVectorTest, ShiftAndTheSelectionModes)
{
    TKTest_PointLayer* layer = FourPoints();
    ClickAt(layer, 0, 0);
    Map->Shift = true;
    ClickAt(layer, 100, 0);
    EXPECT_EQ(Selected(layer), (QStringList{u"A"_s, u"B"_s}));
    // A is already selected, so a further click with Shift takes it out and leaves B.
    ClickAt(layer, 0, 0);
    EXPECT_EQ(Selected(layer), QStringList{u"B"_s}) << "Shift toggles";
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList{u"2"_s});
    Map->Shift = false;
    Map->Mode = selModeAdd;
    ClickAt(layer, 0, 100);
    EXPECT_EQ(Selected(layer), (QStringList{u"B"_s, u"C"_s}));
    // In the removing mode the click on B takes it out of B and C.
    Map->Mode = selModeRem;
    ClickAt(layer, 100, 0);
    EXPECT_EQ(Selected(layer), QStringList{u"C"_s});
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList{u"3"_s});
    // The hotlink tool always starts a new selection.
    Map->Mode = selModeAdd;
    Map->Method = methHotlink;
    // The mode is still adding, yet C is dropped and D alone remains: the tool overrides the mode.
    ClickAt(layer, 100, 100);
    EXPECT_EQ(Selected(layer), QStringList{u"D"_s});
}

TEST_F(LayerVectorTest, TheRectangleSelectsInTheLayersCoordinateSystem)
{
    // The viewer in Gauss-Krueger zone 3, the layer in geographic degrees.
    const TEGISCoordinateSystem gk = TEGISCoordinateSystem::ByEPSG(31467);
    const TEGISCoordinateSystem wgs = TEGISCoordinateSystem::ByEPSG(4326);
    ASSERT_FALSE(gk.IsUnknown());
    // The first two points are opposite corners of a square of 1 km, the third lies 9 km east of
    // the second. ToCS converts the variables in place, so from here on they hold geographic
    // coordinates.
    double x1 = 3500000, y1 = 5800000, x2 = 3501000, y2 = 5801000, x3 = 3510000, y3 = 5800000;
    ASSERT_TRUE(gk.ToCS(wgs, x1, y1));
    ASSERT_TRUE(gk.ToCS(wgs, x2, y2));
    ASSERT_TRUE(gk.ToCS(wgs, x3, y3));
    TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s,
                                             {{x1, y1, u"A"_s, u"1"_s}, {x2, y2, u"B"_s, u"2"_s},
                                              {x3, y3, u"C"_s, u"3"_s}},
                                             4326);
    Map->Viewer.SetCSByEPSG(31467);
    Map->Viewer.SetCenter(3500500, 5800500);
    layer->BuildLayer(UseCompleteLoading);
    // The rectangle reaches 100 m beyond the square on each side and leaves the third point out.
    // Its first corner has the greater northing because screen y grows downwards.
    Map->Drag = QRectF(Map->Viewer.MapToScreen(3499900, 5801100), Map->Viewer.MapToScreen(3501100, 5799900));
    layer->OnDoSelectRect(nullptr);
    EXPECT_EQ(Selected(layer), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(layer->SelectedObjectIDs, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_FALSE(Map->Viewer.IsLocked());
    // A click converts too.
    Map->Viewer.SetCenter(3510000, 5800000);
    // 2 m east and 1 m north of the third point, about 2.2 pixels away at zoom 1. The click
    // replaces the selection of the rectangle.
    ClickAt(layer, 3510002, 5800001);
    EXPECT_EQ(Selected(layer), QStringList{u"C"_s});
}

TEST_F(LayerVectorTest, SelectionByIdAndDeselection)
{
    TKTest_PointLayer* layer = FourPoints();
    layer->SelectShapeByID(2, true);
    // No shape has this number; the call changes nothing and raises no error.
    layer->SelectShapeByID(99, true);
    EXPECT_EQ(Selected(layer), QStringList{u"B"_s});
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList{u"2"_s});
    layer->SelectShapeByID(2, true);
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList{u"2"_s}) << "an identifier once";
    layer->DeselectAll();
    EXPECT_TRUE(Selected(layer).isEmpty());
    EXPECT_TRUE(layer->SelectedObjectIDs.isEmpty());
}

TEST_F(LayerVectorTest, ZoomToAPointCentresOnIt)
{
    TKTest_PointLayer* layer = FourPoints();
    layer->ZoomToShape(4);
    EXPECT_EQ(Map->Viewer.Center().X, 100);
    EXPECT_EQ(Map->Viewer.Center().Y, 100);
    // A point has no extent to fit into the window, so the centre moves and the zoom stays.
    EXPECT_EQ(Map->Viewer.Zoom(), 1);
}

TEST_F(LayerVectorTest, FieldNamesWithTheirAttachments)
{
    TKTest_PointLayer* layer = FourPoints();
    layer->TatukLayer()->AsVector()->AddField(u"DEPTH"_s, gft_Float, 10, 2);
    // Marked in small letters although the field is called ID, so names are found regardless of
    // case. A deleted field drops out of the lists and of GetFieldInfo.
    ASSERT_TRUE(layer->TatukLayer()->MarkFieldDeleted(u"id"_s));
    TStringList list;
    // A leftover entry: the count of 2 below holds only if GetFieldNames empties the list first.
    list.Add(u"old"_s);
    const struct {
        TConnectedObject Kind;
        // The kind decides which object is attached to a name: the kit layer, this layer or none.
        // The fourth kind attaches a field description and is checked after the loop.
        const void* Object;
    } rows[] = {
        {lo_TatukLayer, layer->TatukLayer()},
        {lo_ElementarLayer, layer},
        {lo_None, nullptr},
    };
    for (const auto& row : rows) {
        layer->GetFieldNames(list, row.Kind);
        ASSERT_EQ(list.Count(), 2) << int(row.Kind);
        EXPECT_EQ(list.Strings(0), u"NAME"_s);
        EXPECT_EQ(list.Strings(1), u"DEPTH"_s);
        EXPECT_EQ(list.Objects(0), row.Object);
    }
    layer->GetFieldNames(list, lo_TatukField);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(static_cast<TEGISFieldInfo*>(list.Objects(1))->Name, u"DEPTH"_s);
    EXPECT_EQ(static_cast<TEGISFieldInfo*>(list.Objects(1))->FieldType, gft_Float);
    // The attached description is the very object GetFieldInfo returns, not a copy.
    EXPECT_EQ(layer->GetFieldInfo(u"depth"_s), list.Objects(1));
    EXPECT_EQ(layer->GetFieldInfo(u"ID"_s), nullptr) << "deleted";
    EXPECT_TRUE(layer->HasField(u"name"_s));
    EXPECT_FALSE(layer->HasField(u"none"_s));
    EXPECT_EQ(layer->GetFieldNameList().Count(), 2);
}

TEST_F(LayerVectorTest, FieldValuesWithoutDuplicatesStopAtTheLimit)
{
    // A appears twice and the third point has no name, which separates the handling of duplicates
    // from that of empty values.
    TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s,
                                             {{0, 0, u"A"_s, u"1"_s},
                                              {1, 0, u"A"_s, u"2"_s},
                                              {2, 0, QString(), u"3"_s},
                                              {3, 0, u"B"_s, u"4"_s},
                                              {4, 0, u"C"_s, u"5"_s},
                                              {5, 0, u"D"_s, u"6"_s}});
    layer->BuildLayer(UseCompleteLoading);
    TStringList values;
    // Without duplicates and with a limit of 3 the second A does not count towards the limit: A, B
    // and C are taken and D is not reached. The empty name is left out here and in the next call
    // too.
    layer->GetFieldValues(u"NAME"_s, QString(), values, true, 3, false);
    EXPECT_EQ(values.ToQStringList(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    layer->GetFieldValues(u"NAME"_s, values, false);
    EXPECT_EQ(values.ToQStringList(), (QStringList{u"A"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    // The condition leaves the points 4, 5 and 6, and -1 sets no limit. The last argument attaches
    // the shape to each value, so B carries shape 4.
    layer->GetFieldValues(u"NAME"_s, u"ID > '3'"_s, values, false, -1, true);
    EXPECT_EQ(values.ToQStringList(), (QStringList{u"B"_s, u"C"_s, u"D"_s}));
    ASSERT_NE(values.Objects(0), nullptr);
    EXPECT_EQ(static_cast<TEGISShape*>(values.Objects(0))->Uid(), 4);
    // The layer's scope narrows every loop.
    layer->SetScopeCondition(u"NAME <> 'C'"_s);
    EXPECT_TRUE(layer->HasScopeCondition());
    // Scope and condition both apply: the condition leaves B, C and D, and the scope takes C away.
    layer->GetFieldValues(u"NAME"_s, u"ID > '3'"_s, values, false, -1, false);
    EXPECT_EQ(values.ToQStringList(), (QStringList{u"B"_s, u"D"_s}));
    // A condition that does not parse is refused with a message, and the scope stays.
    EXPECT_THROW(layer->GetFieldValues(u"NAME"_s, u"NAME = = )"_s, values, false, -1, false), EKolvexError);
    // The refusal must come before the old scope is replaced, as the check below shows.
    EXPECT_THROW(layer->SetScopeCondition(u"; DROP TABLE x"_s), EKolvexError);
    EXPECT_EQ(layer->ScopeCondition(), u"NAME <> 'C'"_s);
}

TEST_F(LayerVectorTest, TheValueAtAPoint)
{
    TKTest_PointLayer* layer = FourPoints();
    // 3 units above B is a hit and 6 units is a miss. A miss and an unknown field both answer with
    // an empty text, not with an error.
    EXPECT_EQ(layer->GetFieldValuesAtPoint(TEGISPoint3D{100, 3, 0}, u"NAME"_s), u"B"_s);
    EXPECT_EQ(layer->GetFieldValuesAtPoint(TEGISPoint3D{100, 6, 0}, u"NAME"_s), QString());
    EXPECT_EQ(layer->GetFieldValuesAtPoint(TEGISPoint3D{100, 0, 0}, u"NOFIELD"_s), QString());
    EXPECT_TRUE(layer->HasPoints());
    EXPECT_FALSE(layer->HasLines());
    EXPECT_FALSE(layer->HasPolygons());
}

} // namespace
} // namespace TK_EGIS_LayerElementarVector_test
