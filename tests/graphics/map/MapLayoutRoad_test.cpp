// The map on the main road, through the program's own classes: a project database with five
// boreholes in Gauss-Krüger coordinates, a map with a layer over the query of the project's
// boreholes stored as a map document of the project's archive, a map layout whose variable
// picture finds that document by its name, printed to PDF. The printed page shows a marker
// where each borehole lies, the frame's grid labels, the legend's caption and the scale bar.
#include "graphics/map/TK_EGIS_Map.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "projects/ProjectsStart.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace MapLayoutRoad_test {
namespace {

struct TBorehole {
    int LocID;
    const char* Name;
    double East;
    double North;
};

// Five boreholes of a quarry in zone 3 of the Gauss-Krüger grid (EPSG 31467).
const TBorehole kBoreholes[] = {
    {1, "BH 1", 3500060, 5800340}, {2, "BH 2", 3500100, 5800100}, {3, "BH 3", 3500200, 5800220},
    {4, "BH 4", 3500310, 5800300}, {5, "BH 5", 3500350, 5800060},
};
// The extract the layout shows: 400 m square from 3500000 / 5800000.
constexpr double kXMin = 3500000, kYMin = 5800000, kXMax = 3500400, kYMax = 5800400;
// The page (1/10 mm), the map picture's place on it, and the rendering resolution of the PDF:
// at 254 dpi a pixel is a tenth of a millimetre, one unit of the page.
constexpr int kPageWidth = 1480, kPageHeight = 2100;
constexpr int kMapLeft = 200, kMapTop = 200, kMapSide = 1000;
const QString kDocumentName = u"Quarry site map"_s;
const QString kLayerName = u"Boreholes of the quarry"_s;

// The output of a poppler tool; empty when it is not installed or fails.
QByteArray Poppler(const QString& Tool, const QStringList& Arguments)
{
    const QString program = QStandardPaths::findExecutable(Tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, Arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

bool IsRed(const QImage& Image, int X, int Y)
{
    const QColor c = Image.pixelColor(X, Y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The red pixels of the image inside the rectangle.
QList<QPoint> RedPixels(const QImage& Image, const QRect& Area)
{
    QList<QPoint> found;
    const QRect area = Area.intersected(Image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsRed(Image, x, y))
                found.append(QPoint(x, y));
    return found;
}

class MapLayoutRoadTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        if (!GetKolvexClass(WorldPoints3DClassID))
            RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsSitePlansClasses();
        RegisterGraphicsMapClasses();
    }
    void SetUp() override
    {
        try {
            SetUpDatabase();
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorLines(e, lines);
            FAIL() << lines.join(u"\n"_s).toStdString();
        }
    }
    void SetUpDatabase()
    {
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        IKolvexObjectTypeDefinitions& types = Db().DatabaseOTD();
        types.AppendObjectType({u"K1BORLOG"_s, u"Borehole"_s, 4, {u"K1HEAD"_s}});
        auto* structure = static_cast<TKClass_TableStructure*>(
            types.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(u"K1HEAD"_s);
        structure->Description()->SetTab_Name(u"K1HEAD"_s);
        structure->Description()->SetTab_Type(1);
        structure->FieldDefs()->AddField(u"LOCID"_s, u"N"_s, 4, 0, 1, 3, u"Object"_s);
        for (const TBorehole& b : kBoreholes)
            AddObject(u"PRJ001"_s, b.LocID, u"K1BORLOG"_s, u"PRJ001%1K1B000"_s.arg(b.LocID, 4, 10, QChar(u'0')),
                      QString::fromLatin1(b.Name), 0, b.East, b.North);
        Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        ASSERT_TRUE(Db().HasADCTabs);
        InstallProjectsServices();
        InstallGraphicsSitePlansServices();
        FApplication = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FApplication.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
    }
    void TearDown() override
    {
        Layout.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetKolvexApplicationRoot(nullptr);
        FApplication.reset();
        RemoveGraphicsSitePlansServices();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // The map of the project's boreholes: one query layer over the object-type query, red
    // boxes, stored into the project's archive as a map document.
    void StoreTheMapDocument()
    {
        TKOwned<TKClass_EGIS_Map> map = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        map->MapSettings()->SetEPSGCode(31467);
        auto* layer = ObjectAs<TKClass_EGIS_LayerQuery>(
            map->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
        layer->SetDisplayName(kLayerName);
        layer->SetTemplateObjID(u"PRJ0010000XXXXXX"_s);
        layer->KQQuery()->InitLocTypeQuery(u"K1BORLOG"_s, Db().OneTableSetPrefix());
        layer->KQQuery()->SetQueryType(kqkqt_LocTypes);
        layer->LayerBasic()->SetLayerConfigString(
            u"[Layer]\r\nMarker.Style=Box\r\nMarker.Size=-8\r\nMarker.Color=red\r\nMarker.OutlineColor=red\r\n"_s);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        map->SaveKolvexClassToStream(&buffer);

        TADCObject document;
        document.ADC_TYPE = u"KGM"_s;
        document.ADC_NAME = kDocumentName;
        document.ADC_PRJID = u"PRJ001"_s;
        document.ADC_INVID = u"PROJECT"_s;
        document.ADC_DATETIME = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        document.ADC_DATA = std::make_unique<TKolvexStream>(bytes);
        Db().DOCUMENTS_AddDocument(document, true);
    }

    // A map layout of the page size whose picture shows the project's map document at the
    // extract, with its one frame labelled on every side, a legend and a scale bar; stored and
    // opened again as a user opens a stored graphic.
    void MakeTheLayout()
    {
        TKOwned<TKClass_Graphic> made = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        auto* picture = ObjectAs<TKClass_DrawVarPicture>(
            made->EGIS_PrepareFormatLayout(kPageWidth, kPageHeight, false, u"Quarry map"_s));
        ASSERT_NE(picture, nullptr);
        picture->SetElementRectangle(QRect(kMapLeft, kMapTop, kMapSide, kMapSide));
        TKClass_PictureDataSource* source = picture->GetPicture()->PictureDataSource();
        source->SetPictureADCLink(gpadcl_project);
        source->SetPictureSourceMacro(kDocumentName);
        auto* layout = picture->GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout);
        ASSERT_NE(layout, nullptr);
        layout->Extent()->SetUserExtent(true);
        layout->Extent()->SetRoundLimits(false);
        layout->Extent()->SetUserXMin(kXMin);
        layout->Extent()->SetUserYMin(kYMin);
        layout->Extent()->SetUserXMax(kXMax);
        layout->Extent()->SetUserYMax(kYMax);
        ASSERT_EQ(layout->Frames()->Count(), 1);
        TKClass_SitePlanFrame* frame = layout->Frames()->Frame(0);
        frame->Grid()->SetDrawHorizontal(true);
        frame->Grid()->SetDrawVertical(true);
        frame->Grid()->SetFixedDivisions(true);
        frame->Grid()->SetDivisions(4);
        frame->GridText()->SetSideTexts(true);
        frame->GridText()->SetTopBottomTexts(true);
        frame->GridText()->SetBottomGridText(true);
        frame->GridText()->SetLeftGridText(true);
        frame->GridText()->SetDecimals(0);
        layout->Legend()->SetDrawLegend(true);
        layout->Legend()->SetOffsetX(0);
        layout->Legend()->SetOffsetY(short(kMapSide + 150));
        layout->ScaleBar()->SetDrawScaleBar(true);
        layout->ScaleBar()->SetXPos(kMapLeft);
        layout->ScaleBar()->SetYPos(short(kMapTop + kMapSide + 400));
        layout->ScaleBar()->SetWidthPercent(50);
        // The object frame stands for the whole project.
        auto* objectFrame = ObjectAs<TKClass_SObjectFrame>(made->GetGraphicObjects()->Element(0));
        ASSERT_NE(objectFrame, nullptr);
        objectFrame->FrameParams()->SetConnectionType(KLSCon_Project);
        objectFrame->FrameParams()->ProjectParams()->SetPrjID(u"PRJ001"_s);
        objectFrame->FrameParams()->ProjectParams()->SetPrjDatabaseName(Db().DatabaseName());

        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        made->SaveKolvexClassToStream(&out);
        Layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        Layout->LoadKolvexClassFromStream(&in);
        Layout->DoFirstCalc();
    }

    TKOwned<TKClass_Graphic> Layout;
    TKOwned<TKClass_KolvexApplication> FApplication;
};

TEST_P(MapLayoutRoadTest, TheMapOfTheProjectsBoreholesPrintsToPdfWithAMarkerWhereEachLies)
{
    ASSERT_FALSE(HasFatalFailure());
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty() || QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    StoreTheMapDocument();
    ASSERT_FALSE(HasFatalFailure());
    MakeTheLayout();
    ASSERT_FALSE(HasFatalFailure());

    // The picture found the document, and its map was prepared with the project's objects.
    auto* frame = ObjectAs<TKClass_SObjectFrame>(Layout->GetGraphicObjects()->Element(0));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetGroupDataBase(), nullptr) << "the frame opened the project's database";
    auto* picture = ObjectAs<TKClass_DrawVarPicture>(frame->GroupObjects()->Element(0));
    ASSERT_NE(picture, nullptr);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"quarry-map.pdf"_s);
    {
        TKolvexPrinter printer;
        printer.SetPageParams(kPageWidth, kPageHeight);
        printer.SetFileName(pdf);
        printer.BeginDoc();
        Layout->PrintGraph(printer);
        printer.EndDoc();
    }
    const TADC_EGISMapInfo* info = picture->EGIS_GetMapInfo();
    ASSERT_NE(info, nullptr) << picture->GraphicADCs->ActProblem.toStdString();
    EXPECT_EQ(info->MapUnits, u"metre"_s);
    EXPECT_EQ(QRect(info->MapXPos, info->MapYPos, info->MapWidth, info->MapHeight),
              QRect(kMapLeft, kMapTop, kMapSide, kMapSide));

    // At 254 dpi one pixel is one unit of the page: each borehole's marker lies at its place.
    Poppler(u"pdftoppm"_s, {u"-r"_s, u"254"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, u"-singlefile"_s, pdf,
                            folder.filePath(u"page"_s)});
    QImage page(folder.filePath(u"page.png"_s));
    ASSERT_FALSE(page.isNull()) << "pdftoppm read the printed file";
    page = page.convertToFormat(QImage::Format_RGB32);
    EXPECT_NEAR(page.width(), kPageWidth, 2);
    EXPECT_NEAR(page.height(), kPageHeight, 2);
    const double perMetre = kMapSide / (kXMax - kXMin);
    QList<QPoint> expected;
    for (const TBorehole& b : kBoreholes)
        expected.append(QPoint(qRound(kMapLeft + (b.East - kXMin) * perMetre), qRound(kMapTop + (kYMax - b.North) * perMetre)));
    // A marker of 8 pixels at 96 dpi is 2.1 mm wide: most of its square of 21 units is red
    // (grid lines may cross it).
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(kBoreholes[i].Name);
        const QRect around(expected[i] - QPoint(10, 10), QSize(21, 21));
        EXPECT_GT(RedPixels(page, around).size(), 250) << "a marker at " << expected[i].x() << ", " << expected[i].y();
    }
    // Nothing else of the map is red: every red pixel lies on one of the five markers.
    for (const QPoint& p : RedPixels(page, QRect(kMapLeft, kMapTop, kMapSide, kMapSide))) {
        const bool onMarker = std::any_of(expected.cbegin(), expected.cend(), [&](const QPoint& e) {
            return qAbs(p.x() - e.x()) <= 13 && qAbs(p.y() - e.y()) <= 13;
        });
        ASSERT_TRUE(onMarker) << "red at " << p.x() << ", " << p.y();
    }
    // The legend's row below the map shows the layer's red symbol.
    EXPECT_GT(RedPixels(page, QRect(kMapLeft, kMapTop + kMapSide + 150, 150, 100)).size(), 100);

    // The text: the grid labels of the frame every 100 m, the layer's caption in the legend and
    // the scale bar's unit.
    const QString text = QString::fromUtf8(Poppler(u"pdftotext"_s, {pdf, u"-"_s}));
    const QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString& label : {u"3500100"_s, u"3500200"_s, u"3500300"_s, u"5800100"_s, u"5800200"_s, u"5800300"_s})
        EXPECT_TRUE(words.contains(label)) << label.toStdString() << " in: " << text.toStdString();
    EXPECT_TRUE(text.contains(kLayerName)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"200 metre"_s)) << "the scale bar, half of the map's 400 m: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, MapLayoutRoadTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace MapLayoutRoad_test
