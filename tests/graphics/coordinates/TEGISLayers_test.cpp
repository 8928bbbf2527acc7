// The vector layer and the converter's tables-to-layers share: the field mapping, points and
// objects from small tables, the missing-field and invalid-object errors, and the point shape
// file read back through GDAL's own API.
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/coordinates/TEGISLayerVector.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Property.h"
#include "graphics/coordinates/TEGISShapeFile.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/tables/Records_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>

#include <gdal.h>
#include <ogr_api.h>

using namespace Qt::StringLiterals;

namespace TEGISLayers_test {
namespace {

// An item of a section's 3-D objects as the converter reads it: the object type (1) and the
// outline as a 3-D point list (2).
class TKClass_Test3DObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Test3DObject, TK_Kolvex)
public:
    // Reads slot 2, the number under which InitProperties sets up the point list, so the two have
    // to change together.
    TKClass_WorldPoints3D* Points() const { return GetObjectAs<TKClass_WorldPoints3D>(2); }

protected:
    TKClass_Test3DObject() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties before slots 1 and 2 are added.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyWord16>(), 1);
        // The list is set up with the item, so a fresh item already has an empty one; addItem
        // appends through Points() without creating it.
        InitKolvexClass(ClassOf<TKClass_WorldPoints3D>(), 2);
    }
};

// Adds the graphics primitives to the classes of the records fixture, because the object tests
// create TKClass_WorldPoints3D both on its own and as a sub-object.
class LayersTest : public RecordsFixture {
protected:
    void RegisterClasses() override
    {
        RecordsFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
    }
};

TEST_F(LayersTest, TableFieldsMapInTheirOrder)
{
    // A field text reads name, type letter, width and, where given, decimals: DEPTH:N:10:3 is
    // numeric, 10 wide, with 3 decimals.
    TKOwned<TKClass_Table> table =
        MakeTable({"NAME:C:20", "DEPTH:N:10:3", "COUNT:N:8", "DAY:D:8", "STAMP:S:8", "NOTE:M:10", "RAW:B:10", "LAST:C:5"});
    TEGISLayerVector layer(u"Wells"_s);
    TEGISFormatConverter().CreateStructureFromTable(table.get(), layer);
    // An N field becomes gft_Float when it has decimals (DEPTH, 3) and gft_Number when it has none
    // (COUNT). DAY and STAMP both become gft_Date with width 0, although the table gives them 8.
    const struct {
        const char16_t* Name;
        TEGISFieldType Type;
        qint32 Width, Decimals;
    } expected[] = {{u"NAME", gft_String, 20, 0}, {u"DEPTH", gft_Float, 10, 3}, {u"COUNT", gft_Number, 8, 0},
                    {u"DAY", gft_Date, 0, 0},     {u"STAMP", gft_Date, 0, 0},   {u"LAST", gft_String, 5, 0}};
    const QList<TEGISField> fields = layer.Fields();
    // The loop indexes six fields, so a shorter list has to end the test here instead of being
    // read past its end.
    ASSERT_EQ(fields.size(), 6) << "the memo and the binary field give none";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fields[i].Name, QString::fromUtf16(expected[i].Name));
        EXPECT_EQ(fields[i].Type, expected[i].Type);
        EXPECT_EQ(fields[i].Width, expected[i].Width);
        EXPECT_EQ(fields[i].Decimals, expected[i].Decimals);
    }
}

TEST_F(LayersTest, VectorLayerKeepsShapesFieldsSelectionAndDeletion)
{
    TEGISLayerVector layer(u"Shapes"_s);
    layer.AddField(u"NAME"_s, gft_String, 20, 0);
    layer.AddField(u"VALUE"_s, gft_Float, 10, 2);
    layer.AddField(u"DAY"_s, gft_Date, 0, 0);
    TEGISShape point = layer.CreateShape(gst_Point);
    // AddPart comes before the first point, even in a shape of a single point; coordinates are
    // later read back by part and point index, both from 0.
    point.AddPart();
    point.AddPoint(10, 20);
    point.SetField(u"NAME"_s, u"a"_s);
    point.SetField(u"VALUE"_s, 1.5);
    // A date goes in as a day number and is read back below as the same double.
    point.SetField(u"DAY"_s, 45000.0);
    TEGISShape line = layer.CreateShape(gst_Arc);
    line.AddPart();
    line.AddPoint3D(0, 0, 5);
    line.AddPoint3D(100, 0, 6);
    // Lower-case name and a text value on purpose: field names match whatever their case, and the
    // text is converted for the float field, so VALUE reads 7.25 below.
    line.SetField(u"value"_s, u"7.25"_s);
    TEGISShape polygon = layer.CreateShape(gst_Polygon);
    polygon.AddPart();
    // Four corners without repeating the first one. The layer adds the closing point itself, which
    // makes the part size 5.
    for (const auto& p : {std::pair{50.0, 50.0}, {60.0, 50.0}, {60.0, 60.0}, {50.0, 60.0}})
        polygon.AddPoint(p.first, p.second);
    polygon.SetField(u"NAME"_s, u"square"_s);
    // An unknown type gives an empty shape that tests false and is not counted, so the count stays
    // at 3.
    EXPECT_FALSE(layer.CreateShape(gst_Unknown));

    EXPECT_EQ(layer.ShapeCount(), 3);
    EXPECT_EQ(point.ShapeType(), gst_Point);
    EXPECT_EQ(line.GetPartSize(0), 2);
    EXPECT_EQ(line.GetPoint3D(0, 1).Z, 6);
    EXPECT_EQ(polygon.GetPartSize(0), 5) << "the ring is closed when written";
    EXPECT_EQ(point.GetField(u"NAME"_s), QVariant(u"a"_s));
    EXPECT_EQ(point.GetField(u"DAY"_s).toDouble(), 45000.0);
    EXPECT_EQ(line.GetField(u"VALUE"_s).toDouble(), 7.25);
    // A field the layer does not have reads as an invalid QVariant; no exception is raised.
    EXPECT_FALSE(line.GetField(u"NONE"_s).isValid());

    QList<qint64> found;
    // The comma expression appends the Uid and then returns true, which lets the walk go on to the
    // next shape. VALUE is 1.5 for the point, 7.25 for the line and unset for the square, so the
    // line alone passes the filter.
    layer.ForEachShape([&](TEGISShape& shape) { return found.append(shape.Uid()), true; }, u"VALUE > 2"_s);
    EXPECT_EQ(found, QList<qint64>{line.Uid()});
    found.clear();
    // With an empty filter the extent alone decides. The box from 40 to 70 holds the square from
    // 50 to 60, while the point (10, 20) and the line along y = 0 lie outside it.
    layer.ForEachShape([&](TEGISShape& shape) { return found.append(shape.Uid()), true; }, QString(),
                       TEGISExtent{40, 40, 70, 70});
    EXPECT_EQ(found, QList<qint64>{polygon.Uid()});
    // A filter that cannot be parsed raises an error, so it cannot be mistaken for one that
    // matches nothing.
    EXPECT_THROW(layer.ForEachShape([](TEGISShape&) { return true; }, u"VALUE >>> ("_s), EKolvexError);

    // The third argument is the search distance. (55, 55) lies inside the square, so 0 is enough.
    // (10.5, 20) is 0.5 away from the point: a distance of 1 finds it, 0.1 gives an empty shape.
    EXPECT_EQ(layer.Locate(55, 55, 0).Uid(), polygon.Uid());
    EXPECT_EQ(layer.Locate(10.5, 20, 1).Uid(), point.Uid());
    EXPECT_FALSE(layer.Locate(10.5, 20, 0.1));

    point.SetSelected(true);
    // Asked through a second handle from GetShape, which shows that the selection is not a state
    // of the local variable point.
    EXPECT_TRUE(layer.GetShape(point.Uid()).IsSelected());
    // The handle can still be asked after the deletion: it reports itself deleted and no longer
    // selected. The layer gives an empty shape for its Uid and counts 2 shapes instead of 3.
    point.Delete();
    EXPECT_TRUE(point.IsDeleted());
    EXPECT_FALSE(point.IsSelected());
    EXPECT_FALSE(layer.GetShape(point.Uid()));
    EXPECT_EQ(layer.ShapeCount(), 2);
    // The line from x = 0 to x = 100 sets both limits; the square lies between them.
    const TEGISExtent extent = layer.Extent();
    EXPECT_EQ(extent.XMin, 0);
    EXPECT_EQ(extent.XMax, 100);
}

// A missing X or Y field raises 8133 naming the layer first and the field second, before any
// shape is added; without an identifier field the event gets -1.
TEST_F(LayersTest, AddPointsToLayer)
{
    TKOwned<TKClass_Table> table = MakeTable({"ID:C:10", "RW:N:12:2", "HW:N:12:2"});
    AddRow(*table, {"B1", "3500000.5", "5500000.25"});
    AddRow(*table, {"B2", "3500100", "5500100"});
    TEGISFormatConverter converter;
    TEGISLayerVector layer(u"Wells"_s);
    // Gives the layer ID, RW and HW, so that YY is the one unknown name in the first call.
    converter.CreateStructureFromTable(table.get(), layer);
    QList<qint32> indices;
    // The handler runs for an added shape, so an empty list after the failed call is a second
    // proof, next to the shape count, that no point was added.
    converter.OnShapeAdded = [&](TKClass_Record*, TEGISShape&, qint32 index) { indices.append(index); };
    try {
        // X is valid and Y is not. If the Y field were looked up only while points are being
        // added, the count or the index list below could show it.
        converter.AddPointsToLayer(table.get(), layer, u"RW"_s, u"YY"_s, QString());
        // Reached when nothing was thrown; without it, a call that wrongly succeeds would pass the
        // test.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 8133);
        EXPECT_EQ(error.Message(), u"The Layer Wells does not contain the field YY"_s);
    }
    EXPECT_EQ(layer.ShapeCount(), 0);
    EXPECT_TRUE(indices.isEmpty());

    // Both successful calls add to the same layer: two rows without an identifier field, then the
    // same two rows with it, four shapes in all.
    converter.AddPointsToLayer(table.get(), layer, u"RW"_s, u"HW"_s, QString());
    EXPECT_EQ(indices, (QList<qint32>{-1, -1}));
    indices.clear();
    converter.AddPointsToLayer(table.get(), layer, u"RW"_s, u"HW"_s, u"ID"_s);
    // B1 and B2 both get 0, so the index is not a running number over the rows.
    EXPECT_EQ(indices, (QList<qint32>{0, 0}));
    ASSERT_EQ(layer.ShapeCount(), 4);
    // Uids start at 1 in a new layer, so this is the point of row B1 from the first successful
    // call. Its fractions .5 and .25 must come through unrounded.
    const TEGISPoint3D first = layer.GetShape(1).GetPoint3D(0, 0);
    EXPECT_EQ(first.X, 3500000.5);
    EXPECT_EQ(first.Y, 5500000.25);
}

// An item without a 3-D point list as sub-object 2 stops the layer with 3764 naming the
// layer and the record's identifier.
TEST_F(LayersTest, AddObjectsToLayerStopsAtInvalidContents)
{
    TKOwned<TKClass_Table> table = MakeTable({"INVID:C:20"});
    for (const char* id : {"P1", "P2", "P3"})
        AddRow(*table, {QString::fromLatin1(id)});
    TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    for (int i = 0; i < 3; ++i) {
        // The item is a point list itself instead of an object that holds one in slot 2. release()
        // ends the local ownership, so the item outlives this statement and can go into the
        // collection.
        TK_Kolvex* item = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>().release();
        items->Insert(item);
    }
    TEGISFormatConverter converter;
    TEGISLayerVector layer(u"Objects"_s);
    try {
        converter.AddObjectsToLayer(table.get(), layer, items.get(), u"INVID"_s);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 3764);
        // All three items are equally invalid; P1 is named because the first one already stops the
        // run.
        EXPECT_TRUE(error.Message().startsWith(u"The layer Objects could not be correctly created. The data set with the INVID P1"_s))
            << error.Message().toStdString();
    }
    EXPECT_EQ(layer.ShapeCount(), 0);
}

// Items with point lists become shapes: a line for an open line, a polygon for every other
// object type, with every point in 3-D. The second item's empty list stops the layer after the
// first shape with 3764 naming the layer and the second record's identifier.
TEST_F(LayersTest, AddObjectsToLayerBuildsLinesAndPolygonsAndStopsAtAnEmptyList)
{
    TKOwned<TKClass_Table> table = MakeTable({"INVID:C:20"});
    for (const char* id : {"P1", "P2", "P3"})
        AddRow(*table, {QString::fromLatin1(id)});
    TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // Point i lies at x = 10 * i, y alternating between 0 and 20, z = 100 + i. Three points give
    // (0, 0, 100), (10, 20, 101) and (20, 0, 102); a count of 0 leaves the list empty.
    const auto addItem = [&](quint16 type, int points) {
        TKClass_Test3DObject* item = TK_Kolvex::CreateRoot<TKClass_Test3DObject>().release();
        item->SetPVWord16(1, type);
        for (int i = 0; i < points; ++i)
            item->Points()->AddPoint(10.0 * i, i % 2 ? 20.0 : 0.0, 100.0 + i);
        items->Insert(item);
    };
    // The order matters: a good item comes before the empty one, and the good item after it must
    // not be reached in the first run.
    addItem(KLOT_EPolyLine, 3);
    addItem(KLOT_ELine, 0);
    addItem(KLOT_ELine, 3);
    TEGISFormatConverter converter;
    QList<qint32> indices;
    converter.OnShapeAdded = [&](TKClass_Record*, TEGISShape&, qint32 index) { indices.append(index); };
    TEGISLayerVector layer(u"Objects"_s);
    try {
        converter.AddObjectsToLayer(table.get(), layer, items.get(), u"INVID"_s);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 3764);
        EXPECT_EQ(error.Message(), u"The layer Objects could not be correctly created. The data set with the INVID P2 "
                                   "conatins invalid contents in the blob field"_s);
    }
    // The shape added before the error stays in the layer; nothing is rolled back. Its event came
    // with index 0.
    ASSERT_EQ(layer.ShapeCount(), 1);
    EXPECT_EQ(indices, QList<qint32>{0});
    const TEGISShape polygon = layer.GetShape(1);
    EXPECT_EQ(polygon.ShapeType(), gst_Polygon);
    // Three points go in and four come out. The closing point is appended at the end, so index 2
    // is still the third source point with z = 102.
    EXPECT_EQ(polygon.GetPartSize(0), 4) << "the ring is closed";
    EXPECT_EQ(polygon.GetPoint3D(0, 2).Z, 102);

    // At() counts from 0, so this is the item that stopped the first run. A single point is enough
    // for it to be accepted: the converter refuses an empty list, not a short one.
    ObjectAs<TKClass_Test3DObject>(items->At(1))->Points()->AddPoint(5, 5, 5);
    // A new layer, because the first one still holds the polygon of the stopped run.
    TEGISLayerVector complete(u"Objects"_s);
    converter.AddObjectsToLayer(table.get(), complete, items.get(), u"INVID"_s);
    QList<TEGISShapeType> types;
    complete.ForEachShape([&](TEGISShape& shape) { return types.append(shape.ShapeType()), true; });
    EXPECT_EQ(types, (QList<TEGISShapeType>{gst_Polygon, gst_Arc, gst_Arc}));
    const TEGISShape line = complete.GetShape(3);
    ASSERT_EQ(line.GetPartSize(0), 3) << "an open line stays open";
    EXPECT_EQ(line.GetPoint3D(0, 2).X, 20);
    EXPECT_EQ(line.GetPoint3D(0, 2).Z, 102);
}

TEST_F(LayersTest, DoConvertionWritesAPointShapeFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // NOTE is a memo field and has a text in the first row, so its absence from the shape file
    // further down is not due to missing data.
    TKOwned<TKClass_Table> table = MakeTable({"ID:C:10", "RW:N:12:2", "HW:N:12:2", "NOTE:M:10"});
    AddRow(*table, {"B1", "3500000.5", "5500000.25", "long text"});
    AddRow(*table, {"B2", "3500100", "5500100", ""});
    TEGISFormatConverter converter;
    const QString memory = folder.filePath(u"memory.shp"_s);
    // The memory format is given a file name too but must write nothing; the listing includes
    // hidden files so that a temporary one would also show.
    converter.DoConvertion(table.get(), fd_MemoryVector, u"RW"_s, u"HW"_s, memory);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    const QString target = folder.filePath(u"wells.shp"_s);
    converter.DoConvertion(table.get(), fd_PointShape, u"RW"_s, u"HW"_s, target);
    EXPECT_FALSE(converter.OnShapeAdded) << "the converter's own handler is removed again";
    // Read back with GDAL itself, so a mistake made alike in the layer's writing and reading could
    // not cancel out. GDAL takes file names as UTF-8 by default.
    GDALDatasetH dataset = GDALOpenEx(target.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr,
                                      nullptr);
    ASSERT_NE(dataset, nullptr);
    OGRLayerH read = GDALDatasetGetLayer(dataset, 0);
    // The 1 forces an exact count even where the driver has to scan the layer for it.
    ASSERT_EQ(OGR_L_GetFeatureCount(read, 1), 2);
    OGR_L_ResetReading(read);
    OGRFeatureH feature = OGR_L_GetNextFeature(read);
    ASSERT_NE(feature, nullptr);
    EXPECT_STREQ(OGR_F_GetFieldAsString(feature, OGR_F_GetFieldIndex(feature, "ID")), "B1");
    EXPECT_DOUBLE_EQ(OGR_F_GetFieldAsDouble(feature, OGR_F_GetFieldIndex(feature, "RW")), 3500000.5);
    EXPECT_EQ(OGR_F_GetFieldIndex(feature, "NOTE"), -1);
    // The geometry belongs to the feature, so it is not destroyed on its own, and it must not be
    // used after OGR_F_Destroy.
    OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
    ASSERT_NE(geometry, nullptr);
    // wkbFlatten drops the Z and M parts of the type, so a 3-D point passes as wkbPoint too.
    EXPECT_EQ(wkbFlatten(OGR_G_GetGeometryType(geometry)), wkbPoint);
    EXPECT_DOUBLE_EQ(OGR_G_GetX(geometry, 0), 3500000.5);
    EXPECT_DOUBLE_EQ(OGR_G_GetY(geometry, 0), 5500000.25);
    OGR_F_Destroy(feature);
    GDALClose(dataset);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "no temporary folder is left";
}

// A write that fails while the files are moved into place puts the previous shape file back
// byte for byte and leaves no temporary folder.
TEST_F(LayersTest, AFailingShapeFileWriteLeavesThePreviousFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TKOwned<TKClass_Table> table = MakeTable({"ID:C:10", "RW:N:12:2", "HW:N:12:2"});
    AddRow(*table, {"B1", "3500000.5", "5500000.25"});
    const QString target = folder.filePath(u"wells.shp"_s);
    TEGISFormatConverter converter;
    converter.DoConvertion(table.get(), fd_PointShape, u"RW"_s, u"HW"_s, target);
    // The code page file cannot be replaced: a folder of that name stands in its way.
    ASSERT_TRUE(QFile::remove(folder.filePath(u"wells.cpg"_s)));
    // The inner folder keeps wells.cpg from being empty, so a plain folder removal cannot clear
    // the way either.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"wells.cpg/inside"_s));
    // Holds the contents of the three files that must survive; wells.cpg is a folder by now and
    // has no bytes to compare.
    QHash<QString, QByteArray> before;
    for (const QString& extension : {u"shp"_s, u"shx"_s, u"dbf"_s}) {
        QFile file(folder.filePath(u"wells."_s + extension));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before.insert(extension, file.readAll());
    }

    // The second row makes the new files differ from the old ones. With unchanged data, a write
    // that went through would look the same as one that was taken back.
    AddRow(*table, {"B2", "3500100", "5500100"});
    try {
        converter.DoConvertion(table.get(), fd_PointShape, u"RW"_s, u"HW"_s, target);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        // The error names the .shp target the caller asked for, although it is the .cpg that
        // blocks the write.
        EXPECT_EQ(error.KDError(), 1709);
        EXPECT_EQ(error.Message(), u"The file %1 could not be created."_s.arg(target));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QFile file(folder.filePath(u"wells."_s + it.key()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << it.key().toStdString();
        EXPECT_EQ(file.readAll(), it.value()) << it.key().toStdString();
    }
    // The listing is sorted by name and includes folders and hidden entries, so a leftover
    // temporary or backup entry would break the comparison. The wells.cpg in it is the blocking
    // folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"wells.cpg"_s, u"wells.dbf"_s, u"wells.shp"_s, u"wells.shx"_s}));
}

} // namespace
} // namespace TEGISLayers_test
