// The project file of the desktop GIS written from a map: read back with lxml and GDAL in
// python3 (element order, attributes and texts; every data source opened with its feature
// count), the empty and the geographic map, web addresses without their secrets, the copy with
// the other extension, and the atomic save.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/coordinates/TEGISLayerFactory.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerADC.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "tests/graphics/map/Map_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace TK_EGIS_Map_QGS_test {
namespace {

using Qt::StringLiterals::operator""_s;

// A vector layer whose renderer cannot be written: the export fails half-way through.
class TKTest_FailingQGSLayer : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKTest_FailingQGSLayer, TKClass_EGIS_LayerElementarVector)
public:
    static constexpr quint16 TestClassID = 9030;
    void ExportQGS_VectorProperties(TKXMLNode*) override { throw EKolvexError::CreateStr(u"renderer"_s); }

protected:
    TKTest_FailingQGSLayer() = default;
};

// One element of the file as lxml read it.
struct TXml {
    QString Tag;
    QList<QPair<QString, QString>> Attrs;
    QString Text;
    QList<TXml> Children;

    static TXml From(const QJsonObject& Object)
    {
        TXml node{Object.value(u"tag").toString(), {}, Object.value(u"text").toString(), {}};
        for (const QJsonValue& attr : Object.value(u"attrs").toArray())
            node.Attrs.append({attr.toArray().at(0).toString(), attr.toArray().at(1).toString()});
        for (const QJsonValue& child : Object.value(u"children").toArray())
            node.Children.append(From(child.toObject()));
        return node;
    }
    QStringList Tags() const
    {
        QStringList tags;
        for (const TXml& child : Children)
            tags << child.Tag;
        return tags;
    }
    const TXml& Child(const QString& Name) const
    {
        for (const TXml& child : Children)
            if (child.Tag == Name)
                return child;
        static const TXml none;
        ADD_FAILURE() << "no child " << Name.toStdString() << " in " << Tag.toStdString();
        return none;
    }
    QString Attr(const QString& Name) const
    {
        for (const auto& attr : Attrs)
            if (attr.first == Name)
                return attr.second;
        return QString();
    }
    bool HasAttr(const QString& Name) const
    {
        return std::any_of(Attrs.begin(), Attrs.end(), [&](const auto& attr) { return attr.first == Name; });
    }
    QStringList AttrNames() const
    {
        QStringList names;
        for (const auto& attr : Attrs)
            names << attr.first;
        return names;
    }
    // The "k=v" pairs of the "prop" children.
    QStringList Props() const
    {
        QStringList props;
        for (const TXml& child : Children)
            if (child.Tag == u"prop"_s)
                props << child.Attr(u"k"_s) + u'=' + child.Attr(u"v"_s);
        return props;
    }
};

struct TReadBack {
    QString Encoding;
    TXml Root;
    QJsonArray Sources;
    QJsonObject Systems;
};

class MapQGSExportTest : public MapFixture {
protected:
    void RegisterClasses() override
    {
        MapFixture::RegisterClasses();
        RegisterModelClass<TKTest_FailingQGSLayer>(TKTest_FailingQGSLayer::TestClassID);
    }
    void SetUp() override
    {
        MapFixture::SetUp();
        GDALAllRegister();
        ASSERT_TRUE(Folder.isValid());
        Doc = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        Doc->MapSettings()->SetEPSGCode(31467);
        Viewer.SetScreenSize(QSize(800, 600));
        Viewer.SetZoom(1);
        Viewer.SetCenter(3512345.6789012, 5601234.56789012);
        Doc->GISView = &Viewer;
    }
    void TearDown() override
    {
        Doc.reset();
        MapFixture::TearDown();
    }
    QString Path(const QString& Name) const { return QDir(Folder.path()).filePath(Name); }

    // A shape file of the geometries (WKT) in EPSG 31467 with a field NAME.
    QString MakeShapeFile(const QString& Name, OGRwkbGeometryType Type, const QStringList& Geometries)
    {
        const QString path = Path(Name);
        QDir().mkpath(QFileInfo(path).path());
        GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("ESRI Shapefile"), QFile::encodeName(path).constData(),
                                          0, 0, 0, GDT_Unknown, nullptr);
        EXPECT_NE(dataset, nullptr);
        if (!dataset)
            return path;
        OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(reference, 31467);
        OGRLayerH layer = GDALDatasetCreateLayer(dataset, QFileInfo(path).baseName().toUtf8().constData(), reference,
                                                 Type, nullptr);
        OGRFieldDefnH field = OGR_Fld_Create("NAME", OFTString);
        OGR_L_CreateField(layer, field, 1);
        OGR_Fld_Destroy(field);
        for (const QString& wkt : Geometries) {
            OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
            QByteArray text = wkt.toLatin1();
            char* cursor = text.data();
            OGRGeometryH geometry = nullptr;
            EXPECT_EQ(OGR_G_CreateFromWkt(&cursor, reference, &geometry), OGRERR_NONE);
            OGR_F_SetGeometryDirectly(feature, geometry);
            OGR_F_SetFieldString(feature, 0, "x");
            EXPECT_EQ(OGR_L_CreateFeature(layer, feature), OGRERR_NONE);
            OGR_F_Destroy(feature);
        }
        OSRDestroySpatialReference(reference);
        GDALClose(dataset);
        return path;
    }
    // A GeoTIFF of 4 x 3 cells with one band in EPSG 31467.
    QString MakeGeoTIFF(const QString& Name)
    {
        const QString path = Path(Name);
        GDALDatasetH dataset =
            GDALCreate(GDALGetDriverByName("GTiff"), QFile::encodeName(path).constData(), 4, 3, 1, GDT_Byte, nullptr);
        EXPECT_NE(dataset, nullptr);
        if (!dataset)
            return path;
        double transform[6] = {3511900, 100, 0, 5601500, 0, -100};
        GDALSetGeoTransform(dataset, transform);
        OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(reference, 31467);
        GDALSetSpatialRef(dataset, reference);
        OSRDestroySpatialReference(reference);
        quint8 cells[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, 4, 3, cells, 4, 3, GDT_Byte, 0, 0),
                  CE_None);
        GDALClose(dataset);
        return path;
    }
    // A document layer over the file as the loader opens it.
    TKClass_EGIS_LayerADC* AddFileLayer(const QString& Name, TEGISLayerType Type, const QString& File)
    {
        auto* layer = ObjectAs<TKClass_EGIS_LayerADC>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerADC>()));
        layer->SetDisplayName(Name);
        layer->LayerBasic()->SetLayerType(Type);
        auto kit = std::make_unique<TEGISKitLayer>(EGISCreateFileLayer(File, Name));
        kit->SetCaption(Name);
        layer->SetTatukLayer(std::move(kit));
        return layer;
    }
    TKClass_EGIS_LayerElementarVector* AddMemoryLayer(TK_KolvexClass Class, const QString& Name, const QString& Path)
    {
        auto* layer = ObjectAs<TKClass_EGIS_LayerElementarVector>(Doc->EGIS_Layers()->AddLayer(Class));
        layer->SetDisplayName(Name);
        auto vector = std::make_unique<TEGISLayerVector>(Name);
        TEGISShape shape = vector->CreateShape(gst_Point);
        shape.AddPart();
        shape.AddPoint(3512000, 5601000);
        vector->SetPath(Path);
        layer->SetTatukLayer(std::make_unique<TEGISKitLayer>(std::move(vector)));
        return layer;
    }
    // The file as python3 reads it with lxml and GDAL.
    static TReadBack ReadBack(const QString& File)
    {
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {TestDataPath(u"graphics/map/read_qgs.py"_s), File});
        EXPECT_TRUE(python.waitForFinished(120000));
        const QByteArray errors = python.readAllStandardError();
        EXPECT_EQ(python.exitCode(), 0) << errors.constData();
        const QJsonObject result = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        return {result.value(u"encoding").toString(), TXml::From(result.value(u"tree").toObject()),
                result.value(u"sources").toArray(), result.value(u"srs").toObject()};
    }
    static QByteArray Bytes(const QString& File)
    {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
    TKOwned<TKClass_EGIS_Map> Doc;
    TEGISViewer Viewer;
};

TEST_F(MapQGSExportTest, FiveLayersReadBackInTheDesktopGISReaders)
{
    const QString wells = MakeShapeFile(u"wells.shp"_s, wkbPoint,
                                        {u"POINT (3512000 5601000)"_s, u"POINT (3512100 5601100)"_s,
                                         u"POINT (3512200 5601200)"_s});
    const QString roads = MakeShapeFile(u"roads.shp"_s, wkbLineString,
                                        {u"LINESTRING (3511950 5600950,3512300 5601300)"_s,
                                         u"LINESTRING (3512000 5601300,3512300 5600950)"_s});
    const QString parcels =
        MakeShapeFile(u"parcels.shp"_s, wkbPolygon,
                      {u"POLYGON ((3512000 5601000,3512100 5601000,3512100 5601100,3512000 5601000))"_s});
    const QString terrain = MakeGeoTIFF(u"terrain.tif"_s);
    const QString old = MakeShapeFile(u"old data/brunnen.shp"_s, wkbPoint, {u"POINT (3512050 5601050)"_s});
    AddFileLayer(u"Wells"_s, lt_SHP, wells);
    AddFileLayer(u"Roads"_s, lt_SHP, roads);
    AddFileLayer(u"Parcels"_s, lt_SHP, parcels);
    AddFileLayer(u"Terrain"_s, lt_TIFF, terrain)->TatukLayer()->SetTransparency(50);
    AddFileLayer(u"Brunnen Süd"_s, lt_SHP, old)->SetActive(false);

    const QString file = Path(u"site.qgs"_s);
    EXPECT_EQ(Doc->ExportQGS(file, true), QString());
    EXPECT_EQ(Bytes(Path(u"site.xml"_s)), Bytes(file));
    const TReadBack read = ReadBack(file);
    EXPECT_EQ(read.Encoding, u"UTF-8"_s);

    const TXml& root = read.Root;
    EXPECT_EQ(root.Tag, u"qgis"_s);
    EXPECT_EQ(root.Attrs, (QList<QPair<QString, QString>>{{u"projectname"_s, u"Embedded GIS map"_s},
                                                           {u"version"_s, u"1.8.0-Lisboa"_s}}));
    EXPECT_EQ(root.Tags(), (QStringList{u"title"_s, u"mapcanvas"_s, u"legend"_s, u"projectlayers"_s}));
    EXPECT_EQ(root.Child(u"title"_s).Text, u"Embedded GIS map"_s);

    const TXml& canvas = root.Child(u"mapcanvas"_s);
    EXPECT_EQ(canvas.Tags(), (QStringList{u"units"_s, u"extent"_s, u"projections"_s, u"destinationsrs"_s}));
    EXPECT_EQ(canvas.Child(u"units"_s).Text, u"meters"_s);
    const TXml& extent = canvas.Child(u"extent"_s);
    EXPECT_EQ(extent.Tags(), (QStringList{u"xmin"_s, u"ymin"_s, u"xmax"_s, u"ymax"_s}));
    // The visible extent of 800 x 600 pixels at one map unit each, 12 significant digits.
    QStringList corners;
    for (const TXml& corner : extent.Children)
        corners << corner.Text;
    EXPECT_EQ(corners, (QStringList{u"3511945.6789"_s, u"5600934.56789"_s, u"3512745.6789"_s, u"5601534.56789"_s}));
    EXPECT_EQ(canvas.Child(u"projections"_s).Text, u"1"_s);
    const TXml& mapSystem = canvas.Child(u"destinationsrs"_s).Child(u"spatialrefsys"_s);
    EXPECT_EQ(mapSystem.Tags(), (QStringList{u"srid"_s, u"authid"_s, u"description"_s}));
    EXPECT_EQ(mapSystem.Child(u"srid"_s).Text, u"31467"_s);
    EXPECT_EQ(mapSystem.Child(u"authid"_s).Text, u"EPSG:31467"_s);
    const QString systemName = read.Systems.value(u"31467").toString();
    EXPECT_FALSE(systemName.isEmpty());
    EXPECT_EQ(mapSystem.Child(u"description"_s).Text, systemName);

    struct TRow {
        QString Name;
        QString Path;
        bool Visible;
        QString Geometry;   // empty: no attribute (a raster layer)
        QString SymbolType;
        QString SymbolClass;
        QStringList Props;
        QString Transparency;
        QString Kind;
        int Features;
    };
    const QList<TRow> rows = {
        {u"Wells"_s, wells, true, u"Point"_s, u"marker"_s, u"SimpleMarker"_s,
         {u"color=234,15,15,255"_s, u"size=1"_s}, u"255"_s, u"vector"_s, 3},
        {u"Roads"_s, roads, true, u"Line"_s, u"line"_s, u"SimpleLine"_s,
         {u"color=234,105,127,255"_s, u"width=0.25"_s}, u"255"_s, u"vector"_s, 2},
        {u"Parcels"_s, parcels, true, u"Polygon"_s, u"fill"_s, u"SimpleFill"_s, {u"color=234,105,127,255"_s},
         u"255"_s, u"vector"_s, 1},
        {u"Terrain"_s, terrain, true, QString(), QString(), QString(), {}, u"128"_s, u"raster"_s, 0},
        {u"Brunnen Süd"_s, old, false, u"Point"_s, u"marker"_s, u"SimpleMarker"_s,
         {u"color=234,15,15,255"_s, u"size=1"_s}, u"255"_s, u"vector"_s, 1},
    };

    const TXml& legend = root.Child(u"legend"_s);
    EXPECT_EQ(legend.Attrs, (QList<QPair<QString, QString>>{{u"updateDrawingOrder"_s, u"true"_s}}));
    ASSERT_EQ(legend.Children.size(), rows.size());
    const TXml& layers = root.Child(u"projectlayers"_s);
    EXPECT_EQ(layers.Attrs, (QList<QPair<QString, QString>>{{u"layercount"_s, u"5"_s}}));
    ASSERT_EQ(layers.Children.size(), rows.size());
    ASSERT_EQ(read.Sources.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TRow& row = rows[i];
        SCOPED_TRACE(row.Name.toStdString());
        const TXml& entry = legend.Children[i];
        EXPECT_EQ(entry.Tag, u"legendlayer"_s);
        EXPECT_EQ(entry.Attrs, (QList<QPair<QString, QString>>{{u"drawingOrder"_s, u"-1"_s},
                                                                {u"open"_s, u"true"_s},
                                                                {u"checked"_s, u"Qt::Checked"_s},
                                                                {u"name"_s, row.Name},
                                                                {u"showFeatureCount"_s, u"0"_s}}));
        const TXml& group = entry.Child(u"filegroup"_s);
        EXPECT_EQ(group.Attrs,
                  (QList<QPair<QString, QString>>{{u"open"_s, u"true"_s}, {u"hidden"_s, u"false"_s}}));
        EXPECT_EQ(group.Child(u"legendlayerfile"_s).Attrs,
                  (QList<QPair<QString, QString>>{{u"isInOverview"_s, u"0"_s},
                                                  {u"layerid"_s, row.Name},
                                                  {u"visible"_s, row.Visible ? u"1"_s : u"0"_s}}));

        const TXml& layer = layers.Children[i];
        EXPECT_EQ(layer.Tag, u"maplayer"_s);
        const bool vector = !row.Geometry.isEmpty();
        EXPECT_EQ(layer.AttrNames(), vector ? (QStringList{u"minimumscale"_s, u"maximumscale"_s, u"geometry"_s,
                                                           u"type"_s, u"hasScaleBasedVisibilityFlag"_s})
                                            : (QStringList{u"minimumscale"_s, u"maximumscale"_s, u"type"_s,
                                                           u"hasScaleBasedVisibilityFlag"_s}));
        EXPECT_EQ(layer.Attr(u"minimumscale"_s), u"0"_s);
        EXPECT_EQ(layer.Attr(u"maximumscale"_s), u"1e+08"_s);
        EXPECT_EQ(layer.Attr(u"geometry"_s), row.Geometry);
        EXPECT_EQ(layer.Attr(u"type"_s), row.Kind);
        EXPECT_EQ(layer.Attr(u"hasScaleBasedVisibilityFlag"_s), u"0"_s);
        const QStringList common = {u"id"_s,     u"datasource"_s, u"title"_s, u"abstract"_s, u"layername"_s,
                                    u"srs"_s,    u"transparencyLevelInt"_s, u"provider"_s};
        const QStringList renderer = {u"vectorjoins"_s,     u"renderer-v2"_s,    u"cutomproperties"_s,
                                      u"displayfield"_s,    u"label"_s,          u"labelattributes"_s,
                                      u"editform"_s,        u"editforminit"_s,   u"annotationform"_s,
                                      u"attributeactions"_s};
        EXPECT_EQ(layer.Tags(), vector ? common + renderer : common);
        EXPECT_EQ(layer.Child(u"id"_s).Text, row.Name);
        EXPECT_EQ(layer.Child(u"datasource"_s).Text, row.Path);
        EXPECT_EQ(layer.Child(u"title"_s).Text, QString());
        EXPECT_EQ(layer.Child(u"abstract"_s).Text, QString());
        EXPECT_EQ(layer.Child(u"layername"_s).Text, row.Name);
        const TXml& layerSystem = layer.Child(u"srs"_s).Child(u"spatialrefsys"_s);
        EXPECT_EQ(layerSystem.Child(u"srid"_s).Text, u"31467"_s);
        EXPECT_EQ(layerSystem.Child(u"authid"_s).Text, u"EPSG:31467"_s);
        EXPECT_EQ(layerSystem.Child(u"description"_s).Text, systemName);
        EXPECT_EQ(layer.Child(u"transparencyLevelInt"_s).Text, row.Transparency);
        const TXml& provider = layer.Child(u"provider"_s);
        EXPECT_EQ(provider.Text, vector ? u"ogr"_s : u"gdal"_s);
        using TAttrs = QList<QPair<QString, QString>>;
        const TAttrs providerAttrs = vector ? TAttrs{{u"encoding"_s, u"System"_s}} : TAttrs{};
        EXPECT_EQ(provider.Attrs, providerAttrs);
        if (vector) {
            const TXml& render = layer.Child(u"renderer-v2"_s);
            EXPECT_EQ(render.Attrs, (QList<QPair<QString, QString>>{{u"symbollevels"_s, u"0"_s},
                                                                     {u"type"_s, u"singleSymbol"_s}}));
            EXPECT_EQ(render.Tags(), (QStringList{u"symbols"_s, u"rotation"_s, u"sizescale"_s}));
            const TXml& symbol = render.Child(u"symbols"_s).Child(u"symbol"_s);
            EXPECT_EQ(symbol.Attrs, (QList<QPair<QString, QString>>{{u"outputUnit"_s, u"MM"_s},
                                                                     {u"alpha"_s, u"1"_s},
                                                                     {u"type"_s, row.SymbolType},
                                                                     {u"name"_s, u"0"_s}}));
            const TXml& symbolLayer = symbol.Child(u"layer"_s);
            EXPECT_EQ(symbolLayer.Attrs, (QList<QPair<QString, QString>>{{u"pass"_s, u"0"_s},
                                                                          {u"class"_s, row.SymbolClass},
                                                                          {u"locked"_s, u"0"_s}}));
            EXPECT_EQ(symbolLayer.Props(), row.Props);
            EXPECT_EQ(render.Child(u"rotation"_s).Attrs, (QList<QPair<QString, QString>>{{u"field"_s, QString()}}));
            EXPECT_EQ(render.Child(u"sizescale"_s).Attrs, (QList<QPair<QString, QString>>{{u"field"_s, QString()}}));
            EXPECT_EQ(layer.Child(u"label"_s).Text, u"0"_s);
        }
        // The desktop GIS's own reader opens the source.
        const QJsonObject source = read.Sources[i].toObject();
        EXPECT_EQ(source.value(u"path").toString(), row.Path);
        EXPECT_EQ(source.value(u"kind").toString(), row.Kind);
        if (vector)
            EXPECT_EQ(source.value(u"features").toInt(), row.Features);
        else
            EXPECT_EQ(std::make_pair(source.value(u"width").toInt(), source.value(u"height").toInt()), std::make_pair(4, 3));
    }
}

TEST_F(MapQGSExportTest, EmptyMapsInEverySystemWriteTheirUnitsAndNoLayers)
{
    struct TRow {
        qint32 EPSG;
        bool Bound;
        QString Units;
        QStringList Extent;
    };
    // An unbound map writes the extent it kept last.
    const TRow rows[] = {
        {4326, false, u"degrees"_s, {u"6.5"_s, u"50.25"_s, u"7.125"_s, u"51"_s}},
        {31467, true, u"meters"_s, {u"3511945.6789"_s, u"5600934.56789"_s, u"3512745.6789"_s, u"5601534.56789"_s}},
        {25832, false, u"meters"_s, {u"6.5"_s, u"50.25"_s, u"7.125"_s, u"51"_s}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.EPSG);
        Doc->MapSettings()->SetEPSGCode(quint32(row.EPSG));
        Doc->GISView = row.Bound ? &Viewer : nullptr;
        Doc->CurrentVXMin = 6.5;
        Doc->CurrentVYMin = 50.25;
        Doc->CurrentVXMax = 7.125;
        Doc->CurrentVYMax = 51;
        const QString file = Path(u"empty.qgs"_s);
        Doc->ExportQGS(file);
        EXPECT_FALSE(QFile::exists(Path(u"empty.xml"_s)));
        const TReadBack read = ReadBack(file);
        const TXml& canvas = read.Root.Child(u"mapcanvas"_s);
        EXPECT_EQ(canvas.Child(u"units"_s).Text, row.Units);
        QStringList corners;
        for (const TXml& corner : canvas.Child(u"extent"_s).Children)
            corners << corner.Text;
        EXPECT_EQ(corners, row.Extent);
        const TXml& system = canvas.Child(u"destinationsrs"_s).Child(u"spatialrefsys"_s);
        EXPECT_EQ(system.Child(u"srid"_s).Text, QString::number(row.EPSG));
        EXPECT_EQ(system.Child(u"authid"_s).Text, u"EPSG:"_s + QString::number(row.EPSG));
        EXPECT_EQ(system.Child(u"description"_s).Text, read.Systems.value(QString::number(row.EPSG)).toString());
        EXPECT_FALSE(system.Child(u"description"_s).Text.isEmpty());
        const TXml& legend = read.Root.Child(u"legend"_s);
        EXPECT_EQ(legend.Attr(u"updateDrawingOrder"_s), u"true"_s);
        EXPECT_TRUE(legend.Children.isEmpty());
        const TXml& layers = read.Root.Child(u"projectlayers"_s);
        EXPECT_EQ(layers.Attr(u"layercount"_s), u"0"_s);
        EXPECT_TRUE(layers.Children.isEmpty());
    }
}

TEST_F(MapQGSExportTest, DataSourcesUseSlashesAndWebAddressesLoseTheirSecrets)
{
    struct TRow {
        QString Path;
        QString Source;
    };
    const TRow rows[] = {
        {u"C:\\Data\\GIS\\wells.shp"_s, u"C:/Data/GIS/wells.shp"_s},
        {u"/srv/gis/wells.shp"_s, u"/srv/gis/wells.shp"_s},
        {u"https://maps.example.org/wms?SERVICE=WMS&LAYERS=a,b"_s, u"https://maps.example.org/wms?SERVICE=WMS&LAYERS=a,b"_s},
        {u"https://tiles.example.org/{z}/{x}/{y}.png"_s, u"https://tiles.example.org/{z}/{x}/{y}.png"_s},
        {u"https://anna:s3cret@maps.example.org/wms?SERVICE=WMS&apikey=K123&LAYERS=a"_s,
         u"https://maps.example.org/wms?SERVICE=WMS&LAYERS=a"_s},
        {u"https://maps.example.org/wms?user=anna&password=s3cret&access_token=T9&Key=K123"_s,
         u"https://maps.example.org/wms"_s},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(EGISExportDataSource(row.Path), row.Source) << row.Path.toStdString();

    // Through the export of a web layer: no secret reaches the file.
    AddMemoryLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerADC>(), u"Service"_s, rows[4].Path)
        ->LayerBasic()
        ->SetLayerType(lt_WMS);
    const QString file = Path(u"web.qgs"_s);
    Doc->ExportQGS(file);
    const QByteArray bytes = Bytes(file);
    for (const char* secret : {"anna", "s3cret", "K123"})
        EXPECT_FALSE(bytes.contains(secret)) << secret;
    const TReadBack read = ReadBack(file);
    const TXml& layer = read.Root.Child(u"projectlayers"_s).Child(u"maplayer"_s);
    EXPECT_EQ(layer.Child(u"datasource"_s).Text, rows[4].Source);
}

TEST_F(MapQGSExportTest, AFailedExportKeepsThePreviousFileByteIdentical)
{
    AddMemoryLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerADC>(), u"Wells"_s, Path(u"wells.shp"_s));
    const QString file = Path(u"site.qgs"_s);
    Doc->ExportQGS(file);
    const QByteArray before = Bytes(file);
    ASSERT_FALSE(before.isEmpty());

    // A layer that fails half-way through: the error passes on, nothing is written.
    AddMemoryLayer(TK_KolvexClass::Of<TKTest_FailingQGSLayer>(), u"Broken"_s, Path(u"broken.shp"_s));
    EXPECT_THROW(Doc->ExportQGS(file, true), EKolvexError);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"site.qgs"_s});
    Doc->RemoveEGISLayer(1);

    // A folder that does not exist: 1709 with the file's name.
    const QString missing = Path(u"nowhere/site.qgs"_s);
    try {
        Doc->ExportQGS(missing);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), u"The file %1 could not be created."_s.arg(missing));
    }
    EXPECT_FALSE(QFile::exists(missing));

    // The copy cannot be written (a folder has its name): the project file is complete, the
    // folder stays.
    ASSERT_TRUE(QDir().mkpath(Path(u"site.xml"_s)));
    AddMemoryLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerADC>(), u"Roads"_s, Path(u"roads.shp"_s));
    EXPECT_THROW(Doc->ExportQGS(file, true), EKolvexError);
    EXPECT_TRUE(QFileInfo(Path(u"site.xml"_s)).isDir());
    const TReadBack read = ReadBack(file);
    EXPECT_EQ(read.Root.Child(u"projectlayers"_s).Attr(u"layercount"_s), u"2"_s);
}

TEST_F(MapQGSExportTest, TheCopyTakesTheOtherExtension)
{
    struct TRow {
        QString File;
        QString Copy;
    };
    const TRow rows[] = {
        {u"/data/site.qgs"_s, u"/data/site.xml"_s},
        {u"/data/site.QGS"_s, u"/data/site.xml"_s},
        {u"/data/site.xml"_s, u"/data/site.qgs"_s},
        {u"/data/site"_s, u"/data/site.qgs"_s},
        {u"/data/site.v2.qgs"_s, u"/data/site.v2.xml"_s},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(TKClass_EGIS_Map::ExportQGS_OtherFileName(row.File), row.Copy) << row.File.toStdString();
}

} // namespace
} // namespace TK_EGIS_Map_QGS_test
