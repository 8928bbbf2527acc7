// File layers by extension (vector in place or in memory, raster with world files, the names and
// formats refused), the converter's value of a GIS file at a point, DXF to shape files read back
// through GDAL's own API, and the sub-layers of a web map service served from loopback.
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/coordinates/TEGISLayerFactory.h"
#include "graphics/coordinates/TEGISLayerPixel.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/coordinates/TEGISShapeFile.h"

#include "config/TK_HTTP.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/util/SecretStore.h"
#include "documents/TADCObject.h"
#include "tests/graphics/coordinates/Coordinates_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_api.h>

#include <cmath>
#include <future>
#include <memory>

using namespace Qt::StringLiterals;

namespace TEGISFileLayers_test {
namespace {

// Two lines on layer "Roads" and a closed polyline on layer "Parcels".
const QByteArray kDXF = "0\nSECTION\n2\nENTITIES\n"
                        "0\nLINE\n8\nRoads\n10\n0.0\n20\n0.0\n11\n10.0\n21\n0.0\n"
                        "0\nLINE\n8\nRoads\n10\n0.0\n20\n5.0\n11\n10.0\n21\n5.0\n"
                        "0\nLWPOLYLINE\n8\nParcels\n90\n4\n70\n1\n"
                        "10\n20.0\n20\n0.0\n10\n30.0\n20\n0.0\n10\n30.0\n20\n10.0\n10\n20.0\n20\n10.0\n"
                        "0\nENDSEC\n0\nEOF\n";

// Geometries of a vector file as WKT with the value of one field, read with GDAL.
QList<QPair<QString, QString>> ReadBack(const QString& FileName, const char* Field)
{
    QList<QPair<QString, QString>> result;
    GDALDatasetH dataset =
        GDALOpenEx(FileName.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
    // The check doesn't end the function, so the branch below returns an empty list and the
    // caller's comparison fails as well.
    EXPECT_NE(dataset, nullptr) << FileName.toStdString();
    if (!dataset)
        return result;
    // Takes the first layer, which is enough for the shape files read here, as they hold one.
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    OGR_L_ResetReading(layer);
    // Each feature handed out belongs to this loop and is destroyed at its end; the geometry taken
    // from it is just a reference and goes with it.
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        // Stays null for a feature without geometry, which then gives an empty text.
        char* wkt = nullptr;
        if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature))
            OGR_G_ExportToWkt(geometry, &wkt);
        // Negative when the file has no such field; the value is then a null string and not an
        // error.
        const int index = OGR_F_GetFieldIndex(feature, Field);
        result.append({QString::fromUtf8(wkt ? wkt : ""),
                       index >= 0 ? QString::fromUtf8(OGR_F_GetFieldAsString(feature, index)) : QString()});
        // GDAL allocated the text, so GDAL's own function has to free it; null is accepted.
        CPLFree(wkt);
        OGR_F_Destroy(feature);
    }
    GDALClose(dataset);
    return result;
}

// Adds to the GIS files a way to compare a raised error as one text, so a case can be a row with
// an expected string.
class FileLayersTest : public GISFilesFixture {
protected:
    // The message of the error the call raises, with its id first.
    template <class Call>
    static QString ErrorOf(Call&& call)
    {
        // Other exception types are not caught and fail the test by themselves. A call that raises
        // nothing gives "no error", which shows up in the comparison as a readable difference.
        try {
            call();
        } catch (const EKolvexError& error) {
            return QString::number(error.KDError()) + u' ' + error.Message();
        }
        return u"no error"_s;
    }
};

// Opens one file of each kind and checks the class of layer that comes back, its coordinate system
// and its content. The layer variable is reused: each new file destroys the layer before it, so
// the cast pointer must be taken again after every assignment.
TEST_F(FileLayersTest, VectorAndRasterFilesOpenByTheirExtension)
{
    const QString sheets = MakeSheets();
    std::unique_ptr<TEGISLayer> layer = EGISCreateFileLayer(sheets);
    // Borrowed from the layer above; null would mean that the extension led to another kind of
    // layer.
    auto* vector = dynamic_cast<TEGISLayerVector*>(layer.get());
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->Name(), u"Dummy"_s);
    EXPECT_EQ(vector->EPSG(), 31467);
    EXPECT_EQ(vector->ShapeCount(), 2);
    // Field names are found without regard to case: the file has "SHEET".
    EXPECT_EQ(vector->FindField(u"sheet"_s), 0);
    const TEGISExtent sheetsExtent = vector->Extent();
    // The extent covers both squares: the first starts at 3500000, and the second ends 2 km
    // further east.
    EXPECT_EQ(sheetsExtent.XMin, 3500000);
    EXPECT_EQ(sheetsExtent.XMax, 3502000);
    EXPECT_TRUE(vector->IsReadOnly());
    // A read-only layer gives an empty shape, which tests as false, instead of raising an error.
    EXPECT_FALSE(vector->CreateShape(gst_Point));
    // The filter leaves one of the two sheets. The callback returns true after it has added the
    // value; as the DXF part below shows, that lets the visit go on to the next shape.
    QList<QString> found;
    vector->ForEachShape([&](TEGISShape& shape) { return found.append(shape.GetField(u"SHEET"_s).toString()), true; },
                         u"SHEET LIKE '%B'"_s);
    EXPECT_EQ(found, QList<QString>{u"3928B"_s});

    // A shape file of our own read back in place, its system found from the ".prj" file.
    TEGISLayerVector parcels(u"Parcels"_s);
    parcels.SetCS(25832);
    parcels.AddField(u"OWNER"_s, gft_String, 20, 0);
    TEGISShape square = parcels.CreateShape(gst_Polygon);
    // Points go into a part, so one is needed before the first point.
    square.AddPart();
    // Four corners without the first one repeated at the end; the saved polygon is still found by
    // a point inside it.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {50.0, 0.0}, {50.0, 50.0}, {0.0, 50.0}})
        square.AddPoint(500000 + x, 5700000 + y);
    // The letter outside ASCII also checks that the table's text encoding survives writing and
    // reading.
    square.SetField(u"OWNER"_s, u"Müller"_s);
    // Writes the companion files too: the ".prj" gives the system checked below, and the ".dbf" is
    // copied further down.
    SaveShapeFile(parcels, Temp(u"parcels.shp"_s), gst_Polygon);
    layer = EGISCreateFileLayer(Temp(u"parcels.shp"_s));
    vector = dynamic_cast<TEGISLayerVector*>(layer.get());
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->EPSG(), 25832);
    // With a tolerance of 0 the point has to lie inside the square; it is its centre. Stopping
    // here on a miss keeps the next line from reading a field of an empty shape.
    ASSERT_TRUE(vector->Locate(500025, 5700025, 0));
    EXPECT_EQ(vector->Locate(500025, 5700025, 0).GetField(u"OWNER"_s), QVariant(u"Müller"_s));

    // The ".dbf" alone: a table without geometry.
    ASSERT_TRUE(QFile::copy(Temp(u"parcels.dbf"_s), Temp(u"owners.dbf"_s)));
    layer = EGISCreateFileLayer(Temp(u"owners.dbf"_s));
    vector = dynamic_cast<TEGISLayerVector*>(layer.get());
    ASSERT_NE(vector, nullptr);
    // The table has one row for the one parcel, and the row counts as a shape although it has no
    // geometry.
    EXPECT_EQ(vector->ShapeCount(), 1);
    // value() gives an empty default if there are no fields, so a failure is reported rather than
    // ending in an index out of range.
    EXPECT_EQ(vector->Fields().value(0).Name, u"OWNER"_s);

    // CSV points from X and Y columns, read into memory.
    WriteFile(u"wells.csv"_s, "NAME,X,Y\nB1,3500100,5800100\nB2,3501500,5800900\n");
    layer = EGISCreateFileLayer(Temp(u"wells.csv"_s));
    vector = dynamic_cast<TEGISLayerVector*>(layer.get());
    ASSERT_NE(vector, nullptr);
    // A point has no area to hit, so the search is given a small tolerance.
    const TEGISShape well = vector->Locate(3501500, 5800900, 0.5);
    ASSERT_TRUE(well);
    EXPECT_EQ(well.ShapeType(), gst_Point);
    EXPECT_EQ(well.GetField(u"NAME"_s), QVariant(u"B2"_s));

    // A DXF file: the closed polyline is a polygon.
    WriteFile(u"plan.dxf"_s, kDXF);
    layer = EGISCreateFileLayer(Temp(u"plan.dxf"_s));
    vector = dynamic_cast<TEGISLayerVector*>(layer.get());
    ASSERT_NE(vector, nullptr);
    QList<TEGISShapeType> types;
    vector->ForEachShape([&](TEGISShape& shape) { return types.append(shape.ShapeType()), true; });
    // The shapes come in the order of the file: the two lines first, then the polyline, whose
    // closed flag makes it a polygon.
    EXPECT_EQ(types, (QList<TEGISShapeType>{gst_Arc, gst_Arc, gst_Polygon}));
    // (25, 5) is the centre of the parcel, which reaches from (20, 0) to (30, 10).
    EXPECT_EQ(vector->Locate(25, 5, 0).GetField(u"Layer"_s), QVariant(u"Parcels"_s));

    // A GeoTIFF, and a PNG placed by its world file.
    layer = EGISCreateFileLayer(MakeTerrain());
    auto* pixel = dynamic_cast<TEGISLayerPixel*>(layer.get());
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->EPSG(), 31467);
    EXPECT_EQ(pixel->BandCount(), 2);
    // Two cells of 100 m in each direction give 200 m: from 3500000 to 3500200 and from 5800200
    // down to 5800000.
    const TEGISExtent terrain = pixel->Extent();
    EXPECT_EQ(terrain.XMin, 3500000);
    EXPECT_EQ(terrain.YMin, 5800000);
    EXPECT_EQ(terrain.XMax, 3500200);
    EXPECT_EQ(terrain.YMax, 5800200);

    // The picture is built in memory first, because the PNG file is written as a copy of an
    // existing dataset.
    GDALDatasetH memory = GDALCreate(GDALGetDriverByName("MEM"), "", 4, 2, 1, GDT_Byte, nullptr);
    GByte cells[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(memory, 1), GF_Write, 0, 0, 4, 2, cells, 4, 2, GDT_Byte, 0, 0), CE_None);
    // The copy is a dataset of its own; closing it at once writes the file before it is opened
    // below.
    GDALClose(GDALCreateCopy(GDALGetDriverByName("PNG"), Temp(u"plan.png"_s).toUtf8().constData(), memory, 0, nullptr,
                             nullptr, nullptr));
    GDALClose(memory);
    // Cells of 10 m, the centre of the top-left cell at (1005, 2095).
    WriteFile(u"plan.pgw"_s, "10\n0\n0\n-10\n1005\n2095\n");
    layer = EGISCreateFileLayer(Temp(u"plan.png"_s));
    pixel = dynamic_cast<TEGISLayerPixel*>(layer.get());
    ASSERT_NE(pixel, nullptr);
    // A world file gives the centre of the first cell, so the edges lie half a cell further out:
    // 1005 - 5 = 1000 and 2095 + 5 = 2100.
    EXPECT_EQ(pixel->Extent().XMin, 1000);
    EXPECT_EQ(pixel->Extent().YMax, 2100);
    QList<double> values;
    // Column (1035 - 1000) / 10 = 3 in row 0, the fourth value.
    ASSERT_TRUE(pixel->Locate(1035, 2095, values));
    EXPECT_EQ(values, QList<double>{4});
    // Column 1, and row 1 because 2100 - 2081 = 19 m is more than one cell down: index 4 + 1 in
    // the array, the value 6.
    ASSERT_TRUE(pixel->Locate(1012, 2081, values));
    EXPECT_EQ(values, QList<double>{6});
    // Four cells of 10 m end at 1040, so this point lies to the right of the picture. The list
    // still holds the 6 of the call before and has to be emptied.
    EXPECT_FALSE(pixel->Locate(1045, 2085, values));
    EXPECT_TRUE(values.isEmpty());
}

// Names GDAL would read from elsewhere, formats without a driver and unknown extensions raise
// the clear message; a file of a known extension is read by that extension's driver only.
TEST_F(FileLayersTest, RefusedNamesAndFormats)
{
    // The content doesn't matter where the driver is missing, since the format is then refused by
    // its extension.
    WriteFile(u"photo.ecw"_s, "not really");
    WriteFile(u"points.xyz"_s, "1 2 3\n");
    // The extension is a known one but the file isn't there, which has a message of its own.
    const QString missing = Temp(u"none.shp"_s);
    // A raster description that would read another file, named like a GeoTIFF.
    WriteFile(u"fake.tif"_s, "<VRTDataset rasterXSize=\"1\" rasterYSize=\"1\"><VRTRasterBand dataType=\"Byte\" "
                             "band=\"1\"><SimpleSource><SourceFilename>/etc/hostname</SourceFilename>"
                             "</SimpleSource></VRTRasterBand></VRTDataset>");
    // Three different answers: 12532 for a name or extension that is not accepted, 3692 for a file
    // that doesn't exist, and 1044 for one whose content doesn't fit its extension. The first
    // three names end in ".shp" or ".tif", which open elsewhere in these tests, so it is their
    // beginning that is refused.
    const struct {
        QString Name;
        QString Expected;
    } cases[] = {
        {u"/vsimem/sheets.shp"_s, u"12532 The format of the GIS file /vsimem/sheets.shp is not available."_s},
        {u"/vsizip//tmp/a.zip/b.shp"_s, u"12532 The format of the GIS file /vsizip//tmp/a.zip/b.shp is not available."_s},
        {u"https://example.com/terrain.tif"_s,
         u"12532 The format of the GIS file https://example.com/terrain.tif is not available."_s},
        {Temp(u"points.xyz"_s), u"12532 The format of the GIS file %1 is not available."_s.arg(Temp(u"points.xyz"_s))},
        {missing, u"3692 The file %1 does not exist."_s.arg(missing)},
        {Temp(u"fake.tif"_s), u"1044 The file %1 could not be opened."_s.arg(Temp(u"fake.tif"_s))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { EGISCreateFileLayer(c.Name); }), c.Expected);
    // ECW is an optional driver, so the refusal can be expected just where this GDAL lacks it.
    if (!GDALGetDriverByName("ECW")) {
        EXPECT_EQ(ErrorOf([&] { EGISCreateFileLayer(Temp(u"photo.ecw"_s)); }),
                  u"12532 The format of the GIS file %1 is not available."_s.arg(Temp(u"photo.ecw"_s)));
    }
}

// The attribute of the shape under the point and the band value of the cell under it, the point
// given in the file's system, in another or in none; the integer 0 where nothing lies.
TEST_F(FileLayersTest, ValueOfAGISFileAtAPoint)
{
    TEGISFormatConverter converter;
    const QString sheets = MakeSheets();
    bool found = false;
    // The centre of the first square, given in the file's own system.
    EXPECT_EQ(converter.GetFieldValueFromGISFile(3500500, 5800500, sheets, {u"SHEET"_s}, 31467, &found),
              QVariant(u"3927A"_s));
    EXPECT_TRUE(found);
    double lon = 0;
    double lat = 0;
    // The converted point comes back as longitude first and latitude second, the order in which it
    // is passed on below.
    ASSERT_TRUE(converter.CoordConvert2D(31467, 4326, 3501500, 5800500, lon, lat));
    EXPECT_EQ(converter.GetFieldValueFromGISFile(lon, lat, sheets, {u"SHEET"_s}, 4326), QVariant(u"3928B"_s));
    // The code 0 means that no system is given; the point is then taken in the file's system.
    EXPECT_EQ(converter.GetFieldValueFromGISFile(3501500, 5800500, sheets, {u"SHEET"_s}, 0), QVariant(u"3928B"_s));
    // 1 km to the right of the second square, which ends at 3502000. The flag is still true from
    // the first call, so it must be written when nothing is found too.
    const QVariant outside = converter.GetFieldValueFromGISFile(3503000, 5800500, sheets, {u"SHEET"_s}, 31467, &found);
    // The type is checked on its own, because an empty variant would also convert to 0.
    EXPECT_EQ(outside.typeId(), QMetaType::Int);
    EXPECT_EQ(outside.toInt(), 0);
    EXPECT_FALSE(found);
    // A field that doesn't exist is an error even though the point lies on a shape, and the
    // message names the layer by the file name without its folder.
    EXPECT_EQ(ErrorOf([&] { converter.GetFieldValueFromGISFile(3500500, 5800500, sheets, {u"NOFIELD"_s}, 31467); }),
              u"8133 The Layer sheets.gpkg does not contain the field NOFIELD"_s);
    const QString missing = Temp(u"none.gpkg"_s);
    EXPECT_EQ(ErrorOf([&] { converter.GetFieldValueFromGISFile(1, 1, missing, {u"SHEET"_s}, 0); }),
              u"3692 The file %1 does not exist."_s.arg(missing));

    // The variant in which the value 4 in the last cell of the first band means "no data".
    const QString terrain = MakeTerrain(true);
    // For a raster the field is the band, counted from 0: index 1 is GDAL's band 2 with the
    // tenfold values. An empty variant takes the first band, and a number may come as text. The
    // point (3500050, 5800050) is column 0 in row 1 and gives 3, or 30 in the second band. The
    // last cell gives nothing in the first band but 40 in the second, and 3600000 is far outside.
    const struct {
        double X, Y;
        QVariant Band;
        qint32 SourceEPSG;
        double Expected;   // NaN: nothing there
    } cases[] = {
        {3500050, 5800150, QVariant(), 31467, 1.5},      {3500150, 5800150, 0, 31467, 2},
        {3500050, 5800050, u"0"_s, 0, 3},                {3500050, 5800050, 1, 31467, 30},
        {3500150, 5800050, 0, 31467, std::nan("")},      {3500150, 5800050, 1, 31467, 40},
        {3600000, 5800050, 0, 31467, std::nan("")},
    };
    for (const auto& c : cases) {
        // Two traces, because several rows share an X and differ in the band.
        SCOPED_TRACE(c.X);
        SCOPED_TRACE(c.Band.toString().toStdString());
        const QVariant value = converter.GetFieldValueFromGISFile(c.X, c.Y, terrain, {c.Band}, c.SourceEPSG, &found);
        EXPECT_EQ(found, !std::isnan(c.Expected));
        // NaN is not equal to itself, so it serves as a mark and is turned into the expected 0
        // here.
        EXPECT_EQ(value.toDouble(), std::isnan(c.Expected) ? 0 : c.Expected);
    }
    // The cell (0, 1) given in geographic degrees.
    ASSERT_TRUE(converter.CoordConvert2D(31467, 4326, 3500050, 5800050, lon, lat));
    EXPECT_EQ(converter.GetFieldValueFromGISFile(lon, lat, terrain, {0}, 4326).toDouble(), 3);
    // The file has the bands 0 and 1, so the first index past the end, a negative one and a name
    // that is no number are each reported as a missing field.
    for (const QVariant& band : {QVariant(2), QVariant(-1), QVariant(u"height"_s)})
        EXPECT_EQ(ErrorOf([&] { converter.GetFieldValueFromGISFile(3500050, 5800150, terrain, {band}, 0); }),
                  u"8133 The Layer terrain-nodata.tif does not contain the field %1"_s.arg(band.toString()));
}

// DXF to a line shape file: the two lines; with ConvertPolyToLine also the polygon's ring as a
// third line with the polygon's fields.
TEST_F(FileLayersTest, DXFToShapeFile)
{
    WriteFile(u"plan.dxf"_s, kDXF);
    TEGISFormatConverter converter;
    // Without the conversion flag the polygon is left out and no error is raised, since the target
    // takes lines.
    converter.DXF2SHP(Temp(u"plan.dxf"_s), Temp(u"lines.shp"_s), gst_Arc, false);
    EXPECT_EQ(ReadBack(Temp(u"lines.shp"_s), "Layer"),
              (QList<QPair<QString, QString>>{{u"LINESTRING (0 0,10 0)"_s, u"Roads"_s},
                                              {u"LINESTRING (0 5,10 5)"_s, u"Roads"_s}}));
    // The ring becomes a line that ends at its first point again, so it has five points for the
    // four corners.
    converter.DXF2SHP(Temp(u"plan.dxf"_s), Temp(u"all.shp"_s), gst_Arc, true);
    EXPECT_EQ(ReadBack(Temp(u"all.shp"_s), "Layer"),
              (QList<QPair<QString, QString>>{{u"LINESTRING (0 0,10 0)"_s, u"Roads"_s},
                                              {u"LINESTRING (0 5,10 5)"_s, u"Roads"_s},
                                              {u"LINESTRING (20 0,30 0,30 10,20 10,20 0)"_s, u"Parcels"_s}}));
    // The target type now selects the polygon and leaves out the lines. The DXF runs
    // counter-clockwise, but the ring comes back from (20, 0) to (20, 10) first: shape files store
    // outer rings clockwise.
    converter.DXF2SHP(Temp(u"plan.dxf"_s), Temp(u"areas.shp"_s), gst_Polygon, false);
    EXPECT_EQ(ReadBack(Temp(u"areas.shp"_s), "Layer"),
              (QList<QPair<QString, QString>>{{u"POLYGON ((20 0,20 10,30 10,30 0,20 0))"_s, u"Parcels"_s}}));

    // The same content under another extension is refused, so the extension decides and not what
    // is in the file.
    ASSERT_TRUE(QFile::copy(Temp(u"plan.dxf"_s), Temp(u"plan.txt"_s)));
    EXPECT_EQ(ErrorOf([&] { converter.DXF2SHP(Temp(u"plan.txt"_s), Temp(u"x.shp"_s), gst_Arc, false); }),
              u"12532 The format of the GIS file %1 is not available."_s.arg(Temp(u"plan.txt"_s)));
}

// A loopback server that answers every request with a capabilities document and records the
// request lines and the proxy credentials it was sent.
class TCapabilitiesServer {
public:
    // The replies are sent from signal handlers, so the thread that made the server has to run its
    // event loop while a client waits.
    TCapabilitiesServer()
    {
        QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, [this] {
            // One signal may stand for several connections, so the queue is emptied.
            while (QTcpSocket* socket = FServer.nextPendingConnection()) {
                // A request may arrive in pieces, so each connection collects its own. The handler
                // holds the buffer and releases it when the socket is deleted.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    // An empty line ends the header. Until it is there, the handler waits for more
                    // data.
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    // Splitting at the line feed leaves a carriage return at the end of a line. It
                    // doesn't touch the second word of the request line, and trimming removes it
                    // from the header value.
                    const QList<QByteArray> lines = buffer->left(buffer->indexOf("\r\n\r\n")).split('\n');
                    // The second word of "GET /wms HTTP/1.1". value() gives an empty text for a
                    // malformed line.
                    Targets.append(QString::fromUtf8(lines.value(0).split(' ').value(1)));
                    for (const QByteArray& line : lines)
                        if (line.toLower().startsWith("proxy-authorization:"))
                            ProxyAuthorization = line.mid(line.indexOf(':') + 1).trimmed();
                    // Keeps later data on this connection from recording the same request again.
                    buffer->clear();
                    const QByteArray body = Capabilities();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/vnd.ogc.wms_xml\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes after the pending bytes have been sent, as the reply announces.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system choose a free one, so tests running side by side don't collide.
        // The address and port below are valid from here on.
        EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost, 0));
    }
    QString Url(const QString& Path) const { return u"http://127.0.0.1:%1%2"_s.arg(FServer.serverPort()).arg(Path); }
    quint16 Port() const { return FServer.serverPort(); }

    // One entry for each request, in order: a path for a direct request, the whole address when
    // the server is used as a proxy.
    QStringList Targets;
    // The value after the header name, with the scheme in front; stays empty if no request carried
    // the header.
    QByteArray ProxyAuthorization;

private:
    // The outer layer has a title but no name, so it is a heading and must not be listed; the two
    // inner ones can be requested. The escaped "&" in a name checks that the text is decoded. The
    // document names this server as the address for maps.
    QByteArray Capabilities() const
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><WMT_MS_Capabilities version=\"1.1.1\">"
               "<Service><Name>OGC:WMS</Name><Title>Site maps</Title></Service><Capability><Request><GetMap>"
               "<Format>image/png</Format><DCPType><HTTP><Get><OnlineResource "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"" +
               Url(u"/wms?"_s).toUtf8() +
               "\"/></Get></HTTP></DCPType></GetMap></Request><Layer><Title>Site plan</Title><SRS>EPSG:4326</SRS>"
               "<LatLonBoundingBox minx=\"5\" miny=\"47\" maxx=\"15\" maxy=\"55\"/>"
               "<Layer><Name>topo</Name><Title>Topography</Title></Layer>"
               "<Layer><Name>roads &amp; paths</Name><Title>Roads</Title></Layer>"
               "</Layer></Capability></WMT_MS_Capabilities>";
    }

    QTcpServer FServer;
};

// Keeps the user's proxy settings under control: both they and the secret store are shared by the
// whole process, so they are set up before and removed after each test.
class WMSTest : public FileLayersTest {
protected:
    void SetUp() override
    {
        FileLayersTest::SetUp();
        // The store lies in the test's temporary folder, so the base class has to be set up first.
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(Temp(u"secrets/secrets"_s)));
        // Settings left by an earlier run would send the requests of the direct test through a
        // proxy.
        EraseSystemRegistrySection(TKClass_HTTP_ProxyConfig::RegistrySubKey(), TKClass_HTTP_ProxyConfig::RegistrySection());
    }
    void TearDown() override
    {
        // Undone before the base class is torn down.
        EraseSystemRegistrySection(TKClass_HTTP_ProxyConfig::RegistrySubKey(), TKClass_HTTP_ProxyConfig::RegistrySection());
        FreeKolvexSecretStore();
        FileLayersTest::TearDown();
    }

    // GetWMSLayerInfo on a worker thread while this thread's event loop serves the requests;
    // ProxyLeft tells whether the worker kept a proxy option afterwards.
    bool ListLayers(TADCObject* Document, QList<TEGISWMSSubLayer>& Layers)
    {
        // The listing blocks until the reply is there, and the server replies from this thread's
        // event loop. Run on the same thread, the two would wait for each other.
        std::future<bool> listed = std::async(std::launch::async, [&] {
            TEGISFormatConverter converter;
            const bool result = converter.GetWMSLayerInfo(Document, Layers);
            // The options belong to a thread, so they have to be read on the worker; this thread
            // would not see what was left there.
            ProxyLeft = CPLGetThreadLocalConfigOption("GDAL_HTTP_PROXY", nullptr) != nullptr ||
                        CPLGetThreadLocalConfigOption("GDAL_HTTP_PROXYUSERPWD", nullptr) != nullptr;
            return result;
        });
        // Asks without waiting and then handles events for up to 20 ms, so the server can reply
        // while the worker is busy.
        while (listed.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Passes on an exception of the worker, and makes its writes to the list and the flag
        // visible here.
        return listed.get();
    }

    // Starts as true, so a worker that never reaches the check can't make the test pass.
    bool ProxyLeft = true;
};

TEST_F(WMSTest, SubLayersOfTheCapabilities)
{
    TCapabilitiesServer server;
    TADCObject document;
    document.ADC_TYPE = u"URL"_s;
    // The address already has a query, which the request has to keep: its own parameters follow
    // after "&", as checked below.
    document.ADC_FILE = server.Url(u"/wms?map=site"_s);
    QList<TEGISWMSSubLayer> layers;
    ASSERT_TRUE(ListLayers(&document, layers));
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0].Caption, u"Topography"_s);
    EXPECT_EQ(layers[0].Name, u"topo"_s);
    EXPECT_EQ(layers[1].Caption, u"Roads"_s);
    EXPECT_EQ(layers[1].Name, u"roads & paths"_s);
    // A sub-layer points back to the caller's document and doesn't own it, so the document has to
    // live as long as the list is used.
    EXPECT_EQ(layers[0].Document, &document);
    EXPECT_EQ(layers[1].Document, &document);
    // One request is enough; a second one would mean that the document was fetched again.
    ASSERT_EQ(server.Targets.size(), 1);
    EXPECT_TRUE(server.Targets[0].startsWith(u"/wms?map=site&"_s)) << server.Targets[0].toStdString();
    EXPECT_TRUE(server.Targets[0].contains(u"REQUEST=GetCapabilities"_s)) << server.Targets[0].toStdString();
    EXPECT_TRUE(server.ProxyAuthorization.isEmpty());

    QList<TEGISWMSSubLayer> none;
    // Without a document the answer is false and an empty list, with no error raised.
    EXPECT_FALSE(ListLayers(nullptr, none));
    EXPECT_TRUE(none.isEmpty());
}

// The user's proxy carries the request on this thread only: the server, acting as the proxy, is
// asked for the service's whole address with the user's credentials.
TEST_F(WMSTest, TheUsersProxyCarriesTheRequest)
{
    TCapabilitiesServer proxy;
    // The converter isn't handed these settings. It finds them through what REGSave stores, so
    // nothing has an effect before that call.
    TKOwned<TKClass_HTTP_ProxyConfig> settings = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    settings->SetUseProxy(true);
    settings->SetProxyServer(u"127.0.0.1"_s);
    settings->SetProxyPort(proxy.Port());
    settings->SetProxyUserName(u"anna"_s);
    settings->SetDecodedProxyPassword(u"s3cret"_s);
    settings->REGSave();
    TADCObject document;
    // Names ending in ".invalid" don't resolve, so a reply can come through the proxy alone.
    document.ADC_FILE = u"http://maps.example.invalid/service"_s;
    QList<TEGISWMSSubLayer> layers;
    ASSERT_TRUE(ListLayers(&document, layers));
    EXPECT_EQ(layers.size(), 2);
    ASSERT_EQ(proxy.Targets.size(), 1);
    // A proxy is sent the whole address and not just the path. This one has no query, so the
    // parameters start with "?".
    EXPECT_TRUE(proxy.Targets[0].startsWith(u"http://maps.example.invalid/service?"_s)) << proxy.Targets[0].toStdString();
    // Basic authentication is the user name and password joined by a colon and encoded as Base64.
    // A match also shows that the password was stored and read back unchanged.
    EXPECT_EQ(proxy.ProxyAuthorization, "Basic " + QByteArray("anna:s3cret").toBase64());
    EXPECT_FALSE(ProxyLeft) << "the proxy options are the thread's only while it lists";
}

TEST_F(WMSTest, OnlyHttpAndHttpsAddressesAreOpened)
{
    // A local file, GDAL's memory files, GDAL's own prefix before a web address, another protocol,
    // and an address without a host. The last shows that the right beginning alone is not enough.
    for (const QString& address : {u"file:///etc/hosts"_s, u"/vsimem/capabilities.xml"_s, u"WMS:http://localhost/x"_s,
                                   u"ftp://example.com/wms"_s, u"http://"_s}) {
        TADCObject document;
        document.ADC_FILE = address;
        QList<TEGISWMSSubLayer> layers;
        // Called on this thread without a server, because the address is refused before any
        // request is made.
        EXPECT_EQ(ErrorOf([&] { TEGISFormatConverter().GetWMSLayerInfo(&document, layers); }),
                  u"12533 The address %1 is not the address of a web map service (http or https)."_s.arg(address));
        EXPECT_TRUE(layers.isEmpty());
    }
}

} // namespace
} // namespace TEGISFileLayers_test
