// Archive-document layers over a SQLite project database whose archive links small files made
// here (a shapefile, a CSV with coordinates, a MapInfo and a KML file, PNG and JPG pictures with
// world files): each built threaded and completely, their shapes and places; old maps and
// their 16-bit ids, deleted documents, pictures placed by an extent, the identifier field of
// selected shapes, refused web addresses, database layers and renumbered documents.
#include "graphics/map/TK_EGIS_LayerADC.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/TK_Databases.h"
#include "db/project/KOMNodeQueries.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "graphics/coordinates/TEGISLayerPixel.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/coordinates/TEGISShapeFile.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_SpecialParams.h"
#include "graphics/map/TK_EGIS_TMSConfig.h"
#include "projects/ProjectsStart.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerADC_test {
namespace {

// Each test gets a project database with archive tables, a temporary folder for its files, and an
// empty map tied to that database and to a viewer. The usual path is to write a file, link it as a
// document, add a layer with the document's id, build it, and then look at the layer's errors, kit
// layer and place.
class ArchiveLayerTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterGraphicsMapClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // When the base set-up was skipped or failed there may be no usable database, so nothing
        // below may run and the map stays null.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Link() stores its documents in these tables, so they must exist before a test body
        // starts.
        Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        ASSERT_TRUE(Db().HasADCTabs);
        Map = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        Map->CurrentDB = &Db();
        Map->GISView = &Viewer;
    }
    void TearDown() override
    {
        // The map goes while the viewer and the database it points to still exist. No event loop
        // runs at this point, so objects waiting for their deferred deletion are deleted by the
        // explicit call.
        Map.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DatabaseProjectFixture::TearDown();
    }

    // A file that can't be opened fails the test without ending it, and the path is returned all
    // the same.
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Folder.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(Bytes);
        return path;
    }
    // A picture of 4 x 2 red cells with a world file of cells of 10 from (100, 220) down.
    QString Picture(const QString& Name, const char* Format, const char* WorldSuffix)
    {
        // The world file gives cells of 10 by 10 with rows running downwards, and (105, 215) as
        // the centre of the upper left cell. Half a cell outwards is the corner (100, 220); four
        // columns and two rows then reach x 140 and y 200.
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = Folder.filePath(Name);
        EXPECT_TRUE(image.save(path, Format));
        // The world file takes the picture's base name, so plan.png gets plan.pgw beside it.
        Write(QFileInfo(path).completeBaseName() + u'.' + QLatin1String(WorldSuffix), "10\n0\n0\n-10\n105\n215\n");
        return path;
    }
    // A shapefile of three points with the fields.
    QString Shapefile(const QString& Name, const QStringList& Fields)
    {
        TEGISLayerVector layer(u"points"_s);
        for (const QString& field : Fields)
            layer.AddField(field, gft_String, 20, 0);
        // The points are (0, 0), (10, 5) and (20, 10), so the extent is 0 to 20 by 0 to 10. Each
        // text is the field's name with the point's number: INVID holds INVID1, INVID2 and INVID3.
        for (int i = 0; i < 3; ++i) {
            TEGISShape shape = layer.CreateShape(gst_Point);
            shape.AddPart();
            shape.AddPoint(10 * i, 5 * i);
            for (const QString& field : Fields)
                shape.SetField(field, QString(field + QString::number(i + 1)));
        }
        const QString path = Folder.filePath(Name);
        SaveShapeFile(layer, path, gst_Point);
        return path;
    }
    // The file linked into the project's archive; its document id.
    qint32 Link(const QString& Path)
    {
        TADCObject document;
        // The document type is the suffix in capitals, so points.shp is stored as SHP.
        document.ADC_TYPE = QFileInfo(Path).suffix().toUpper();
        document.ADC_NAME = QFileInfo(Path).fileName();
        document.ADC_FILE = Path;
        document.ADC_PRJID = u"PRJ001"_s;
        document.ADC_INVID = u"PROJECT"_s;
        document.ADC_DATETIME = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        Db().DOCUMENTS_AddDocument(document, false);
        // The id is filled in by adding the document, so it can be read only after that call.
        return document.ADC_ID;
    }
    TKClass_EGIS_LayerADC* AddLayer(const QString& Name, TEGISLayerType Type, qint32 DocumentID,
                                    const QString& Special = QString())
    {
        auto* layer = ObjectAs<TKClass_EGIS_LayerADC>(
            Map->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerADC>()));
        layer->SetDisplayName(Name);
        layer->LayerBasic()->SetLayerType(Type);
        // Layers that need no archive document, such as tile and database layers, are added with
        // the id 0.
        layer->SetADC_ID(quint32(DocumentID));
        layer->SpecialParams()->SetParamString(Special);
        return layer;
    }
    // Builds the layer and waits (bounded) for its end of building; the count of ends.
    static int Build(TKClass_EGIS_LayerElementar& Layer, TEGISViewer& Viewer, TEGIS_LoadMode Mode)
    {
        // The count shows both failures of a build: 0 means that no end came within the time
        // limit, and more than 1 that the end was reported repeatedly.
        int built = 0;
        QEventLoop loop;
        // Connected before the build starts, because a complete build can end inside BuildLayer.
        // The loop is the receiver, so an end signalled from another thread is delivered in this
        // one and the counter needs no lock.
        const QMetaObject::Connection connection =
            QObject::connect(Layer.Events(), &TEGISLayerEvents::OnLayerLoaded, &loop, [&] {
                ++built;
                loop.quit();
            });
        Layer.GIS = &Viewer;
        Layer.BuildLayer(Mode);
        // If the end has already come, the loop is not entered; it would otherwise wait out the
        // full 30 seconds, since quitting a loop that isn't running has no effect.
        if (built == 0) {
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QObject::disconnect(connection);
        // Calls still queued by the build are delivered first, then deferred deletions. These are
        // requested by their type, because the plain call can leave them pending outside a running
        // event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return built;
    }
    int Build(TKClass_EGIS_LayerElementar& Layer, TEGIS_LoadMode Mode) { return Build(Layer, Viewer, Mode); }

    QTemporaryDir Folder;
    // Declared before the map, so that it is destroyed after it: members are destroyed in reverse
    // order.
    TEGISViewer Viewer;
    TKOwned<TKClass_EGIS_Map> Map;
};

TEST_P(ArchiveLayerTest, FileDocumentsBuildThreadedAndCompletelyWithTheirShapesAndPlaces)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString mif = Write(u"wells.mif"_s, "Version 300\nCharset \"Neutral\"\nDelimiter \",\"\nColumns 1\n"
                                             "  NAME Char(10)\nData\n\nPoint 10 20\nPoint 30 40\n");
    // The MID file carries the attribute rows of the two points. Only the MIF file is linked; the
    // other is found by its equal base name in the same folder.
    Write(u"wells.mid"_s, "\"A\"\n\"B\"\n");
    const struct {
        const char* Name;
        QString Path;
        TEGISLayerType Type;
        qint64 Shapes;   // -1: a raster
        TEGISExtent Extent;
    } rows[] = {
        {"shapefile", Shapefile(u"points.shp"_s, {u"INVID"_s}), lt_SHP, 3, {0, 0, 20, 10}},
        {"CSV with coordinates", Write(u"points.csv"_s, "X,Y,NAME\n1,2,A\n5,7,B\n"), lt_CSV, 2, {1, 2, 5, 7}},
        {"MapInfo", mif, lt_MIF, 2, {10, 20, 30, 40}},
        {"KML", Write(u"place.kml"_s, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                                       "<Document><Placemark><name>A</name><Point><coordinates>7.5,50.25</coordinates>"
                                       "</Point></Placemark></Document></kml>"),
         lt_KML, 1, {7.5, 50.25, 7.5, 50.25}},
        {"PNG with world file", Picture(u"plan.png"_s, "PNG", "pgw"), lt_PNG, -1, {100, 200, 140, 220}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The document is linked once per row, and both load modes then build their own layer over
        // the same id.
        const qint32 id = Link(row.Path);
        for (const TEGIS_LoadMode mode : {UseThreadLoading, UseCompleteLoading}) {
            SCOPED_TRACE(int(mode));
            TKClass_EGIS_LayerADC* layer = AddLayer(QString::fromLatin1(row.Name), row.Type, id);
            EXPECT_EQ(Build(*layer, mode), 1);
            EXPECT_TRUE(layer->ErrorStack.isEmpty()) << layer->ErrorText().toStdString();
            ASSERT_NE(layer->TatukLayer(), nullptr);
            // The layer is expected to work on the linked file itself, not on a copy elsewhere.
            EXPECT_EQ(layer->PreparedFileName, row.Path);
            EXPECT_GE(Viewer.IndexOf(layer->TatukLayer()), 0) << "in the map's viewer";
            if (row.Shapes >= 0) {
                ASSERT_NE(layer->AsVectorLayer(), nullptr);
                EXPECT_EQ(layer->AsVectorLayer()->ShapeCount(), row.Shapes);
            } else {
                // A picture has no shapes to count, so the kind of its inner layer is checked
                // instead.
                EXPECT_NE(dynamic_cast<TEGISLayerPixel*>(layer->TatukLayer()->Layer()), nullptr);
            }
            const TEGISExtent extent = layer->TatukLayer()->Layer()->Extent();
            EXPECT_NEAR(extent.XMin, row.Extent.XMin, 1e-6);
            EXPECT_NEAR(extent.YMin, row.Extent.YMin, 1e-6);
            EXPECT_NEAR(extent.XMax, row.Extent.XMax, 1e-6);
            EXPECT_NEAR(extent.YMax, row.Extent.YMax, 1e-6);
        }
    }
}

TEST_P(ArchiveLayerTest, ShapefileTextsAreReadInTheLayersCodePage)
{
    ASSERT_FALSE(HasFatalFailure());
    TEGISLayerVector source(u"names"_s);
    source.AddField(u"NAME"_s, gft_String, 20, 0);
    TEGISShape shape = source.CreateShape(gst_Point);
    shape.AddPart();
    shape.AddPoint(1, 2);
    // In UTF-8 the letter U+00E4 becomes the two bytes C3 and A4, which code page 1252 reads as
    // the characters U+00C3 and U+00A4.
    shape.SetField(u"NAME"_s, u"Br\u00e4u"_s);
    const QString path = Folder.filePath(u"names.shp"_s);
    SaveShapeFile(source, path, gst_Point);
    const qint32 id = Link(path);
    // Written as UTF-8: read so in 65001, as two Latin characters in 1252.
    for (const auto& [codePage, name] : {std::pair{65001u, u"Br\u00e4u"_s}, {1252u, u"Br\u00c3\u00a4u"_s}}) {
        SCOPED_TRACE(codePage);
        TKClass_EGIS_LayerADC* layer = AddLayer(u"Names"_s, lt_SHP, id);
        // The code page is set on a new layer before its build, since the build is what opens the
        // file.
        layer->LayerBasic()->SetCodePage(codePage);
        ASSERT_EQ(Build(*layer, UseCompleteLoading), 1);
        ASSERT_NE(layer->AsVectorLayer(), nullptr) << layer->ErrorText().toStdString();
        TEGISShape first;
        // The comma expression keeps the shape and returns false, which ends the walk at the first
        // shape.
        layer->AsVectorLayer()->ForEachShape([&](TEGISShape& s) { return first = s, false; });
        EXPECT_EQ(first.GetField(u"NAME"_s).toString(), name);
    }
}

TEST_P(ArchiveLayerTest, PicturesAddedWithAnExtent)
{
    ASSERT_FALSE(HasFatalFailure());
    // A PNG is placed at the extent; a JPG keeps its world file.
    const QString extent = u"XMIN=0\r\nYMIN=0\r\nXMAX=400\r\nYMAX=200\r\n"_s;
    // Both pictures get the same extent text and equal world files, so the different places can
    // come only from their types.
    TKClass_EGIS_LayerADC* png = AddLayer(u"Plan"_s, lt_PNG, Link(Picture(u"plan.png"_s, "PNG", "pgw")), extent);
    TKClass_EGIS_LayerADC* jpg = AddLayer(u"Photo"_s, lt_JPG, Link(Picture(u"photo.jpg"_s, "JPG", "jgw")), extent);
    for (auto* layer : {png, jpg})
        ASSERT_EQ(Build(*layer, UseCompleteLoading), 1) << layer->ErrorText().toStdString();
    ASSERT_NE(png->TatukLayer(), nullptr);
    ASSERT_NE(jpg->TatukLayer(), nullptr);
    const TEGISExtent placed = png->TatukLayer()->Layer()->Extent();
    // The rectangles are made of corner, width and height: 0 to 400 by 0 to 200 here, and 100 to
    // 140 by 200 to 220 as (100, 200, 40, 20) for the world file below.
    EXPECT_EQ(QRectF(placed.XMin, placed.YMin, placed.XMax - placed.XMin, placed.YMax - placed.YMin), QRectF(0, 0, 400, 200));
    const TEGISExtent world = jpg->TatukLayer()->Layer()->Extent();
    EXPECT_EQ(QRectF(world.XMin, world.YMin, world.XMax - world.XMin, world.YMax - world.YMin), QRectF(100, 200, 40, 20));
}

TEST_P(ArchiveLayerTest, MissingDocumentsAndOldMapsEndInOneLayerBuiltWithTheirErrors)
{
    ASSERT_FALSE(HasFatalFailure());
    // A deleted document: 4876 and 2132, no kit layer.
    const qint32 id = Link(Shapefile(u"gone.shp"_s, {}));
    TADCObject deleted;
    // The record names the document by its id together with the project, owner and type under
    // which Link() stored it.
    deleted.ADC_ID = id;
    deleted.ADC_PRJID = u"PRJ001"_s;
    deleted.ADC_INVID = u"PROJECT"_s;
    deleted.ADC_TYPE = u"SHP"_s;
    Db().DOCUMENTS_DeleteDocument(deleted);
    // The layer is added after the deletion and still carries the old id, so the build itself has
    // to discover that the document is gone.
    TKClass_EGIS_LayerADC* layer = AddLayer(u"Gone"_s, lt_SHP, id);
    EXPECT_EQ(Build(*layer, UseThreadLoading), 1);
    EXPECT_EQ(layer->TatukLayer(), nullptr);
    // The first message names the layer; the one naming the document's id may stand anywhere
    // behind it, and further messages are allowed.
    ASSERT_GE(layer->ErrorStack.size(), 2);
    EXPECT_EQ(layer->ErrorStack.first(), GetResMessageFmt(4876, {u"Gone"_s}));
    EXPECT_TRUE(layer->ErrorStack.contains(GetResMessageFmt(2132, {id}))) << layer->ErrorText().toStdString();

    // A map of format 3 cannot name a document beyond 16 bits: 5069, and the stored layer
    // keeps its place with the placeholder.
    AddLayer(u"Wide"_s, lt_SHP, 70000, u"XMIN=1\r\nXMAX=2"_s)->SetEPSGCode(31467);
    QByteArray bytes;
    {
        TKolvexStream stream;
        Map->SaveKolvexClassToStream(&stream);
        bytes = stream.Bytes();
    }
    const qsizetype versionAt = 4 + TKClass_EGIS_Map::StreamIdentifier.STM_ID.size();
    // Only the version byte is changed, so the stream is written in the present layout but says it
    // is format 3. The offset skips four bytes and the identifier text; the check of
    // InternalVersion() below shows that the right byte was hit.
    bytes[versionAt] = 3;
    TEGISViewer oldViewer;   // outlives the map that draws into it
    TKOwned<TKClass_EGIS_Map> old = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
    {
        TKolvexStream stream(bytes);
        old->LoadKolvexClassFromStream(&stream);
    }
    // The database and the viewer are not part of the stored map, so the loaded map is given both
    // before a layer is built.
    old->CurrentDB = &Db();
    old->GISView = &oldViewer;
    ASSERT_EQ(old->InternalVersion(), 3);
    auto* wide = ObjectAs<TKClass_EGIS_LayerADC>(old->GetKolvexLayer(u"Wide"_s));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->ADC_ID(), 70000u) << "stored with the map";
    EXPECT_EQ(wide->EPSGCode(), 31467u);
    EXPECT_EQ(wide->SpecialParams()->ParamString(), u"XMIN=1\r\nXMAX=2"_s);
    EXPECT_EQ(wide->LayerBasic()->LayerType(), lt_SHP);
    EXPECT_EQ(Build(*wide, oldViewer, UseCompleteLoading), 1);
    // Exactly two messages are expected, the second being the one about the format.
    ASSERT_EQ(wide->ErrorStack.size(), 2) << wide->ErrorText().toStdString();
    EXPECT_EQ(wide->ErrorStack.at(1), GetResMessageFmt(5069, {u"3"_s, u"4"_s}));
    ASSERT_NE(wide->TatukLayer(), nullptr) << "the placeholder";
    // Unlike the layer of the deleted document, which has no kit layer at all, this one has a kit
    // layer that is switched off.
    EXPECT_FALSE(wide->TatukLayer()->Active());

    // A map of format 3 stored its ids in 16 bits.
    auto* small = ObjectAs<TKClass_EGIS_LayerADC>(old->GetKolvexLayer(u"Gone"_s));
    ASSERT_NE(small, nullptr);
    // The present id is cleared first, so the 12 found at the end can come only from the old
    // 16-bit id, which AfterInitProperties() takes over.
    small->SetADC_ID(0);
    small->SetOldADCID(12);
    small->AfterInitProperties();
    EXPECT_EQ(small->ADC_ID(), 12u);
}

TEST_P(ArchiveLayerTest, SelectedShapesAreIdentifiedByInvidElseAdcIdElseTheirNumber)
{
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* Name;
        // In the first row INVID is the second field, which shows that the name decides and not
        // the position.
        QStringList Fields;
        QString IDField;
        // Left empty where the shape's own number is expected, since that number is known only
        // once the layer is built.
        QString FirstID;
    } rows[] = {
        {"INVID and ADC_ID", {u"ADC_ID"_s, u"INVID"_s}, u"INVID"_s, u"INVID1"_s},
        {"ADC_ID only", {u"ADC_ID"_s, u"NAME"_s}, u"ADC_ID"_s, u"ADC_ID1"_s},
        {"neither", {u"NAME"_s}, u"GIS_UID"_s, QString()},
    };
    // Gives each row a shapefile of its own, ids1.shp to ids3.shp, so that no row writes over a
    // file an earlier layer was built from.
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_EGIS_LayerADC* layer =
            AddLayer(QString::fromLatin1(row.Name), lt_SHP, Link(Shapefile(u"ids%1.shp"_s.arg(++n), row.Fields)));
        ASSERT_EQ(Build(*layer, UseCompleteLoading), 1) << layer->ErrorText().toStdString();
        // Compared in capitals, so the test doesn't depend on the case in which the field name is
        // returned.
        EXPECT_EQ(layer->GetObjIDFieldname().toUpper(), row.IDField);
        TEGISShape first;
        layer->AsVectorLayer()->ForEachShape([&](TEGISShape& shape) { return first = shape, false; });
        ASSERT_TRUE(first);
        const QString id = row.FirstID.isEmpty() ? QString::number(first.Uid()) : row.FirstID;
        first.SetSelected(true);
        // Reported twice on purpose: the identifier may be listed only once, and a single report
        // of the deselected shape must then empty the list.
        layer->ShapeSelectionChanged(first);
        layer->ShapeSelectionChanged(first);
        EXPECT_EQ(layer->SelectedObjectIDs, QStringList{id}) << "once";
        first.SetSelected(false);
        layer->ShapeSelectionChanged(first);
        EXPECT_TRUE(layer->SelectedObjectIDs.isEmpty());
    }
}

TEST_P(ArchiveLayerTest, WebAddressesOtherThanHttpAndDatabaseLayersBuildNoLayer)
{
    ASSERT_FALSE(HasFatalFailure());
    // Link() takes type and name from a file path, which suits no address. Here the address is
    // both name and file, and the type is always URL.
    const auto linkURL = [&](const QString& Address) {
        TADCObject document;
        document.ADC_TYPE = u"URL"_s;
        document.ADC_NAME = Address;
        document.ADC_FILE = Address;
        document.ADC_PRJID = u"PRJ001"_s;
        document.ADC_INVID = u"PROJECT"_s;
        document.ADC_DATETIME = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        Db().DOCUMENTS_AddDocument(document, false);
        return document.ADC_ID;
    };
    // The file really exists, so the database row can't fail merely because its file is missing.
    const QString mdb = Write(u"old.mdb"_s, "not read");
    const struct {
        const char* Name;
        TEGISLayerType Type;
        qint32 DocumentID;
        QString Special;
        QString Refused;   // the message the error stack ends with
    } rows[] = {
        {"a file address", lt_WMS, linkURL(u"file:///etc/passwd"_s), u"roads"_s,
         GetResMessageFmt(12533, {u"file:///etc/passwd"_s})},
        {"a bare path", lt_WMS, linkURL(u"/etc/passwd"_s), u"roads"_s, GetResMessageFmt(12533, {u"/etc/passwd"_s})},
        {"an ftp tile template", lt_TMS, 0, u"URL=ftp://tiles.example.org/{z}/{x}/{y}.png\r\nZOOMMAX=5"_s,
         GetResMessageFmt(12533, {u"ftp://tiles.example.org/{z}/{x}/{y}.png"_s})},
        {"a tile template without its place holders", lt_TMS, 0, u"URL=https://tiles.example.org/tile.png"_s,
         GetResMessageFmt(12533, {u"https://tiles.example.org/tile.png"_s})},
        // The stored connection is never opened: the layer reports the provider missing.
        {"a database layer", lt_MDB, 0,
         u"LAYER=wells\r\nDIALECT=MSJET\r\nADO=Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=x"_s.arg(mdb),
         GetResMessageFmt(12532, {mdb})},
        {"a database layer of no Access file", lt_MDB, 0, u"ADO=Provider=x;Data Source=/etc/passwd"_s,
         GetResMessageFmt(12532, {QString()})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_EGIS_LayerADC* layer = AddLayer(QString::fromLatin1(row.Name), row.Type, row.DocumentID, row.Special);
        EXPECT_EQ(Build(*layer, UseCompleteLoading), 1);
        EXPECT_EQ(layer->TatukLayer(), nullptr);
        // The viewer must be empty after each row, so the failed layers of earlier rows, which are
        // still in the map, may not have entered it either.
        EXPECT_EQ(Viewer.Items(), 0);
        ASSERT_FALSE(layer->ErrorStack.isEmpty());
        // Both checks look at the same last message: it begins with the text naming the layer and
        // ends with the reason for the refusal.
        EXPECT_TRUE(layer->ErrorStack.last().startsWith(GetResMessageFmt(4876, {QString::fromLatin1(row.Name)})));
        EXPECT_TRUE(layer->ErrorStack.last().endsWith(row.Refused)) << layer->ErrorText().toStdString();
        EXPECT_FALSE(layer->ErrorText().contains(u"Provider="_s)) << "the stored connection is not passed on";
    }
}

TEST_P(ArchiveLayerTest, RenumberedDocumentsChangeTheirLayersOnly)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerADC* twelve = AddLayer(u"Twelve"_s, lt_SHP, 12);
    TKClass_EGIS_LayerADC* thirteen = AddLayer(u"Thirteen"_s, lt_SHP, 13);
    // Each line reads old id, equals sign, new id. "12=40" turns 12 into 40, while "13=" has no
    // new id and must leave 13 as it is.
    TStringList pairs;
    pairs.Add(u"12=40"_s);
    pairs.Add(u"13="_s);
    Map->ChangeADCIDs(pairs);
    EXPECT_EQ(twelve->ADC_ID(), 40u);
    EXPECT_EQ(thirteen->ADC_ID(), 13u);
}

// Waits (bounded) until the last layer of the map has ended its building, also when that end
// removed it; whether it is still in the map.
bool AwaitLastLayer(TKClass_EGIS_Map& Map, qsizetype CountBefore)
{
    TKClass_EGIS_Layers* layers = Map.EGIS_Layers();
    // A layer whose build failed at once may already be gone. Then the last layer in the list is
    // an earlier one, which must not be waited for.
    if (layers->Count() <= CountBefore)
        return false;
    TKClass_EGIS_LayerElementar* layer = layers->Layer(layers->Count() - 1);
    // A layer that has already ended sends no further signal, and waiting for one would last until
    // the time limit.
    if (layer->LoadingState == ls_BuildingLayer) {
        QEventLoop loop;
        // Queued, so the loop quits only after the signal's other work is done, and the quit
        // always arrives while the loop is running.
        QObject::connect(layer->Events(), &TEGISLayerEvents::OnLayerLoaded, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        // A failed layer goes in its end of building, before later receivers hear of it.
        QObject::connect(layer->Events(), &QObject::destroyed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The layer may have been deleted during the wait, so its pointer is not used again and the
    // count alone gives the answer.
    return layers->Count() > CountBefore;
}

TEST_P(ArchiveLayerTest, TheMapAddsDocumentWebTileAndDatabaseLayers)
{
    ASSERT_FALSE(HasFatalFailure());
    // Only the archive layer types become layers.
    TADCObject pdf;
    // One document of an unsuitable type is offered to three ways of adding a layer; each must
    // refuse it and leave the map without a layer.
    pdf.ADC_ID = 5;
    pdf.ADC_TYPE = u"PDF"_s;
    EXPECT_FALSE(Map->PrepareLayerFromDoc(pdf, QString()));
    EXPECT_FALSE(Map->PrepareWMSLayerFromDoc(pdf, u"Roads"_s, u"roads"_s)) << "only URL documents";
    EXPECT_FALSE(Map->PrepareCrossSectionFromDoc(pdf)) << "only graphic documents";
    EXPECT_EQ(Map->EGIS_Layers()->Count(), 0);
    // The list mixes capitals and small letters, because the type is to be recognised in either.
    for (const char* type : {"DXF", "shp", "JPG", "ECW", "tif", "GRD", "IMG", "CSV", "MIF", "KML", "PNG"})
        EXPECT_TRUE(TKClass_EGIS_Map::IsArchiveLayerType(QLatin1String(type))) << type;
    EXPECT_FALSE(TKClass_EGIS_Map::IsArchiveLayerType(u"KGF"_s));

    // A shapefile: built on its thread, named by its document, shown in "All Layer".
    const QString path = Shapefile(u"wells.shp"_s, {u"INVID"_s});
    TADCObject shp;
    shp.ADC_ID = Link(path);
    shp.ADC_TYPE = u"shp"_s;
    // The name differs from the stored file name wells.shp, so the display name checked below must
    // come from the record passed in.
    shp.ADC_NAME = u"Wells"_s;
    ASSERT_TRUE(Map->PrepareLayerFromDoc(shp, u"[Layer]\r\nMarker.Color=red\r\n"_s));
    auto* wells = ObjectAs<TKClass_EGIS_LayerADC>(Map->EGIS_Layers()->Layer(0));
    ASSERT_NE(wells, nullptr);
    // Checked before any event is processed, so the thread's end of building can't have been
    // handled yet.
    EXPECT_EQ(wells->LoadingState, ls_BuildingLayer) << "building on its thread";
    ASSERT_TRUE(AwaitLastLayer(*Map, 0));
    EXPECT_EQ(wells->DisplayName(), u"Wells"_s);
    EXPECT_EQ(wells->LayerBasic()->LayerType(), lt_SHP);
    EXPECT_EQ(wells->ADC_ID(), quint32(shp.ADC_ID));
    EXPECT_EQ(wells->LayerBasic()->LayerConfigString(), u"[Layer]\r\nMarker.Color=red\r\n"_s);
    ASSERT_NE(wells->TatukLayer(), nullptr);
    EXPECT_EQ(Viewer.Hierarchy().GroupOf(wells->TatukLayer()->Name()), GetResMessage(4998));

    // A picture placed at an extent, built completely.
    TADCObject png;
    png.ADC_ID = Link(Picture(u"plan.png"_s, "PNG", "pgw"));
    png.ADC_TYPE = u"PNG"_s;
    png.ADC_NAME = u"Plan"_s;
    // This call returns a layer that is already built, so nothing has to be awaited before its kit
    // layer is checked.
    TKClass_EGIS_LayerADC* plan = Map->AddLayerFromDoc(png, 31467, TEGISExtent{3500000.5, 5800000, 3500400, 5800200}, QString());
    ASSERT_NE(plan, nullptr);
    // The extent becomes one line per edge, with a decimal point and without needless decimals:
    // 3500000.5 keeps its fraction, 5800000 has none.
    EXPECT_EQ(plan->SpecialParams()->ParamString(), u"XMIN=3500000.5\r\nYMIN=5800000\r\nXMAX=3500400\r\nYMAX=5800200"_s);
    EXPECT_EQ(plan->EPSGCode(), 31467u);
    ASSERT_NE(plan->TatukLayer(), nullptr) << plan->ErrorText().toStdString();
    EXPECT_DOUBLE_EQ(plan->TatukLayer()->Layer()->Extent().XMin, 3500000.5);

    // Layers whose building fails are shown their errors and go again.
    const qsizetype count = Map->EGIS_Layers()->Count();
    TADCObject url;
    url.ADC_TYPE = u"URL"_s;
    url.ADC_NAME = u"file:///etc/passwd"_s;
    url.ADC_FILE = u"file:///etc/passwd"_s;
    url.ADC_PRJID = u"PRJ001"_s;
    url.ADC_INVID = u"PROJECT"_s;
    Db().DOCUMENTS_AddDocument(url, false);
    // The call succeeds as soon as the layer has been added; the refusal of its address shows only
    // when the build ends.
    ASSERT_TRUE(Map->PrepareWMSLayerFromDoc(url, u"Roads"_s, u"roads"_s));
    EXPECT_FALSE(AwaitLastLayer(*Map, count)) << "the refused web map goes";
    TKOwned<TKClass_EGIS_TMSConfig> tiles = TK_Kolvex::CreateRoot<TKClass_EGIS_TMSConfig>();
    tiles->SetServiceName(u"Tiles"_s);
    tiles->SetServiceConfigString(u"URL=ftp://tiles.example.org/{z}/{x}/{y}.png"_s);
    ASSERT_TRUE(Map->PrepareTMSLayer(*tiles));
    EXPECT_FALSE(AwaitLastLayer(*Map, count)) << "the refused tile service goes";
    ASSERT_TRUE(Map->PrepareADOLayer(Folder.filePath(u"old.mdb"_s), u"wells"_s));
    // New layers go to the end of the list, so this one stands at the index equal to the earlier
    // count. It must be looked at before the wait, because it is gone afterwards.
    auto* access = ObjectAs<TKClass_EGIS_LayerADC>(Map->EGIS_Layers()->Layer(count));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->SpecialParams()->ParamString(), u"LAYER=wells\r\nFILE=%1"_s.arg(Folder.filePath(u"old.mdb"_s)))
        << "no connection string is stored";
    EXPECT_FALSE(AwaitLastLayer(*Map, count)) << "no provider: the layer goes";
    EXPECT_EQ(Map->EGIS_Layers()->Count(), count);
}

// The map's entry in the object manager: asked below its database node by its document's id.
TEST_P(ArchiveLayerTest, TheMapsEntryFolderAndListComeFromTheInstalledDocumentNodes)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_Map* map = Map.get();
    // Three simple objects serve as node, entry and folder. Only their addresses matter, as the
    // handlers below compare and return them.
    TKOwned<TKClass_EGIS_SpecialParams> databaseNode = TK_Kolvex::CreateRoot<TKClass_EGIS_SpecialParams>();
    TKOwned<TKClass_EGIS_SpecialParams> entry = TK_Kolvex::CreateRoot<TKClass_EGIS_SpecialParams>();
    TKOwned<TKClass_EGIS_SpecialParams> folder = TK_Kolvex::CreateRoot<TKClass_EGIS_SpecialParams>();
    TADCObjects list;
    TKOMDocumentNodeHandlers handlers;
    handlers.Entry = [&](TK_Kolvex* Node, qint32 ID) -> TK_Kolvex* {
        return Node == databaseNode.get() && ID == 12 ? entry.get() : nullptr;
    };
    handlers.Folder = [&](TK_Kolvex* Entry) -> TK_Kolvex* { return Entry == entry.get() ? folder.get() : nullptr; };
    handlers.Objects = [&](TK_Kolvex* Entry) -> TADCObjects* { return Entry == entry.get() ? &list : nullptr; };
    // The handlers refer to locals of this test, so the previous ones must be put back before it
    // returns. The checks in between are EXPECT for that reason: a failing ASSERT would leave the
    // function early.
    const TKOMDocumentNodeHandlers previous = SetKOMDocumentNodeHandlers(handlers);
    TADCObject document;
    document.ADC_ID = 12;
    EXPECT_EQ(map->MapDocEntry(), nullptr) << "no document";
    // The map keeps a pointer to the record, so the later change of its id to 13 takes effect
    // without setting it again.
    map->CurrentMapADC = &document;
    EXPECT_EQ(map->MapDocEntry(), nullptr) << "no database node";
    map->CurrentKOMDB = databaseNode.get();
    // An entry needs both the document and the database node; the two checks above each lack at
    // least one of them.
    EXPECT_EQ(map->MapDocEntry(), entry.get());
    EXPECT_EQ(map->MapDocFolder(), folder.get());
    EXPECT_EQ(map->MapRootFolder(), &list);
    document.ADC_ID = 13;
    // The entry handler knows only the id 12. For 13 it returns null, and the folder must follow
    // from that.
    EXPECT_EQ(map->MapDocFolder(), nullptr) << "no entry, no folder";
    SetKOMDocumentNodeHandlers(previous);
}

TEST(ArchiveLayerSpecialParams, TextLinesAreReadByNameWithoutCase)
{
    // The name is found in small letters and with spaces around the equals sign. The spaces are
    // dropped from the value, and the comma stays, as the value is returned as text.
    EXPECT_EQ(TKClass_EGIS_SpecialParams::ValueOf(u"XMIN=1\r\nxmax = 2,5\r\n"_s, u"XMAX"_s), u"2,5"_s);
    // A name that doesn't occur gives an empty text.
    EXPECT_EQ(TKClass_EGIS_SpecialParams::ValueOf(u"XMIN=1"_s, u"YMIN"_s), QString());
}

// Runs every TEST_P of this suite once, on SQLite. The test of the text lines above is a plain
// TEST, as it needs no database.
INSTANTIATE_TEST_SUITE_P(Backends, ArchiveLayerTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_EGIS_LayerADC_test
