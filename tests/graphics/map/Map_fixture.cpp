/*
 * Builds the small map that the map tests work on, with point layers made in memory instead of
 * read from files. The fixture registers the classes first, then creates the map; tests add layers
 * through it and build them themselves. A build fills a vector layer, wraps it in a kit layer,
 * shows that in the viewer if there is one, and reports its end on success and failure alike. A
 * program configuration exists only for tests that ask for it, and its temporary folder also marks
 * that it must be freed.
 */
#include "tests/graphics/map/Map_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TEGISKitLayer.h"
#include "queries/object/QueriesObjectStart.h"

#include <QtCore/QBuffer>

void TKTest_Map::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The list must be created under the same number that Layers() looks it up by.
    InitKolvexClass(ClassOf<TKClass_EGIS_Layers>(), ObjLayers, 1);
}

bool TKTest_Map::GetSelectionFlag(const TEGISShape& Shape) const
{
    switch (Mode) {
    case selModeRem:
        return false;
    case selModeAdd:
        return true;
    case selModeNew:
        // The result is the state the shape is to have afterwards: with Shift a selected shape
        // gives false, without Shift it stays selected.
        return Shift ? !Shape.IsSelected() : true;
    }
    return true;
}

void TKTest_PointLayer::DoBuildLayer(TEGIS_LoadMode LoadType)
{
    // Counted before the failure check, so failed builds count too.
    ++Builds;
    LoadingState = ls_BuildingLayer;
    if (FailBuild) {
        // The error is on the stack before the end is reported, so whoever hears of the end can
        // already read it.
        ErrorStack.append(MsgLoadError());
        LayerBuilt(nullptr);
        return;
    }
    auto vector = std::make_unique<TEGISLayerVector>(DisplayName());
    vector->AddField(QStringLiteral("NAME"), gft_String, 40, 0);
    vector->AddField(QStringLiteral("ID"), gft_String, 10, 0);
    vector->SetCS(EPSG);
    for (const TTestPoint& point : std::as_const(Points)) {
        TEGISShape shape = vector->CreateShape(gst_Point);
        shape.AddPart();
        shape.AddPoint(point.X, point.Y);
        shape.SetField(QStringLiteral("NAME"), point.Name);
        shape.SetField(QStringLiteral("ID"), point.ID);
    }
    // The vector layer is moved into the kit layer, so its fields and shapes must be complete by
    // now; the local pointer is empty afterwards.
    auto kit = std::make_unique<TEGISKitLayer>(std::move(vector));
    if (GIS)
        GIS->Add(kit.get());
    // Ownership passes to the layer here and empties the local pointer, which is why the viewer is
    // given the kit layer before this step.
    SetTatukLayer(std::move(kit));
    LayerBuilt(nullptr);
}

void TKTest_PointLayer::ShapeSelectionChanged(TEGISShape& AShape)
{
    const QString id = AShape.GetField(QStringLiteral("ID")).toString();
    if (AShape.IsSelected()) {
        // A shape reported as selected twice leaves its identifier in the list once.
        if (!SelectedObjectIDs.contains(id))
            SelectedObjectIDs.append(id);
    } else {
        SelectedObjectIDs.removeAll(id);
    }
}

void MapFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsMapClasses();
    RegisterModelClass<TKTest_Map>(TKTest_Map::TestClassID);
    RegisterModelClass<TKTest_PointLayer>(TKTest_PointLayer::TestClassID);
}

void MapFixture::SetUp()
{
    MessagesFixture::SetUp();
    Map = TK_Kolvex::CreateRoot<TKTest_Map>();
}

void MapFixture::TearDown()
{
    Map.reset();
    // The configuration is freed while its folder still exists; the folder is deleted by the reset
    // after it.
    if (FConfigRoot)
        FreeProgramConfig();
    FConfigRoot.reset();
    MessagesFixture::TearDown();
}

TKTest_PointLayer* MapFixture::AddPointLayer(const QString& Name, const QList<TTestPoint>& Points, qint32 EPSG)
{
    auto* layer = ObjectAs<TKTest_PointLayer>(Map->Layers()->AddLayer(TK_KolvexClass::Of<TKTest_PointLayer>()));
    layer->SetDisplayName(Name);
    layer->Points = Points;
    layer->EPSG = EPSG;
    return layer;
}

QString MapFixture::UseProgramConfig()
{
    // A second call within one test frees the earlier configuration before its folder is replaced.
    if (FConfigRoot)
        FreeProgramConfig();
    FConfigRoot = std::make_unique<QTemporaryDir>();
    CreateProgramConfig(FConfigRoot->path());
    QString folder = ProgramConfig()->ConfigSystem()->GetProgramDataFolder();
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

QByteArray MapFixture::Record(TK_Kolvex& Object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Object.SaveKolvexClassToStream(&buffer);
    return bytes;
}
