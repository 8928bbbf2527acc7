// The site plan inside a graphic document: plan coordinates, limits and size, the scene layers,
// the generated object elements with clearing and break-off, storing a layout-overview plan,
// links and the conversion of the previous version's plan.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_Sections.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_SystemStructures.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TK_SitePlan_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Builds the input of one master site plan through a few helpers, lets the plan work on it and
// reads the result back from the plan's lists, the graphic's layers and the graphic's elements,
// which have to agree with each other. The plan belongs to a graphic document made anew for each
// test, and Plan only borrows it. Objects and projects go into the plan's lists first. After that
// the frame is set, then the scene layers are made, and the elements come last because they are
// placed on those layers and depend on the frame. Tests of coordinates, size, storing or
// conversion stop before the elements and work on the lists and parameters alone.
class SitePlanTest : public SitePlansFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last in TearDown. SetUp runs before each
        // test of the process, so the object classes are registered only if the registry does not
        // know them yet.
        SitePlansFixture::SetUp();
        if (!KolvexClassRegistered(u"TKClass_KolvexObject"_s))
            RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
        CreateSystemStructures();
        CreateGraphicsPalettes();
        // An exception that left SetUp would fail the test before its body ran, so a standard
        // exception ends here and the test goes on.
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No system folder: the registry keeps its built-in library.
        }
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->SetMsgWinHandle(&Sink);
        Plan = ObjectAs<TKClass_SitePlan>(Graphic->GetMasterSitePlan());
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null Plan. TearDown is still called.
        ASSERT_NE(Plan, nullptr);
    }
    void TearDown() override
    {
        // The graphic goes first, while the signs, palettes and system structures its elements may
        // refer to still exist. From here on Plan points to nothing valid. The rest is released in
        // the reverse order of SetUp.
        Graphic.reset();
        FreeSignRegistry();
        FreeGraphicsPalettes();
        FreeSystemStructures();
        SitePlansFixture::TearDown();
    }

    // A plan object of project AB1234 at the world point, loaded unless told otherwise.
    TKClass_SitePlanObject* AddObject(qint16 LocationID, double X, double Y, bool Loaded = true,
                                      const QString& ProjectID = u"AB1234"_s)
    {
        // The collection creates and holds the object, and the caller gets a borrowed pointer. Use
        // that pointer and not an index from the order of adding: the tests below read the objects
        // in descending x, so the one at 1500 stands at index 0 even when 1000 was added before
        // it.
        TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
        auto* object =
            ObjectAs<TKClass_SitePlanObject>(objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        object->SetProjectID(ProjectID);
        object->SetLocationID(LocationID);
        object->SetWorldX(X);
        object->SetWorldY(Y);
        // Plan and world coordinates start out equal. TransGauss later rewrites the plan pair from
        // the world pair.
        object->SetPlanX(X);
        object->SetPlanY(Y);
        object->SetShortName(u"B %1"_s.arg(LocationID));
        // Without Loaded, KolvexObject is left unset and the entry knows its object by project and
        // location only. With it, the attached object gets the same two keys as the entry, so that
        // both name one borehole.
        if (Loaded) {
            object->KolvexObject = NewTestObject();
            object->KolvexObject->GetParams()->SetProjectID(ProjectID);
            object->KolvexObject->GetParams()->SetLOCID(LocationID);
            object->KolvexObject->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole %1"_s.arg(LocationID), true, false);
        }
        // Announced only after the fields are filled, so that the collection's reaction sees the
        // final project, location and coordinates.
        objects->HandleObjectsChange();
        return object;
    }
    void AddProject(const QString& ProjectID, const QString& Database)
    {
        // The list is handed a reference while params keeps its owner and is released on return.
        // Nothing the tests read from the list later may therefore depend on this local.
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(ProjectID);
        params->SetPrjDatabaseName(Database);
        Plan->ProjectList()->CheckAddProjectParams(*params);
    }
    // Three objects with their elements generated in the plan's frame.
    void Generate()
    {
        // The points span x 1000 to 1500 and y 1000 to 1800, and no two share a coordinate. Tests
        // can therefore cut off a single object with one limit, as x up to 1300 does with the
        // second.
        AddObject(1, 1000.0, 1000.0);
        AddObject(2, 1500.0, 1200.0);
        AddObject(3, 1200.0, 1800.0);
        // The order matters: an object outside the frame gets no elements, so the frame has to
        // enclose the three points first, and the elements need the layer numbers that
        // CheckSitePlanLayers gives the scenes.
        Plan->SetFrameToObjectMax();
        Plan->CheckSitePlanLayers(nullptr);
        Plan->CheckSitePlanObjects(sitecfl_AddObjects);
    }
    TKClass_Layers* Layers() const { return Graphic->GetGraphicLayers()->Layers(); }
    TKClass_GraphicObjects* Elements() const { return Graphic->GetGraphicObjects(); }
    // The number of elements on the layer.
    qsizetype OnLayer(qint32 Layer) const
    {
        // Compares the number stored in each element and does not ask whether such a layer still
        // exists, so elements left behind on a removed layer would be counted too.
        qsizetype count = 0;
        for (qsizetype i = 0; i < Elements()->Count(); ++i)
            if (Elements()->Element(i)->Basic()->Layer() == Layer)
                ++count;
        return count;
    }

    // Members are destroyed in reverse order, so the sink outlives the graphic that was given its
    // address, even if the graphic was not reset before.
    RecordingGraphicSink Sink;
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_SitePlan* Plan = nullptr;
};

// UserClassName gives the general term as long as the plan has no name and the name itself
// afterwards. The four scenes matter to later tests, which expect the map frame at index 0 and the
// text scene at index 3.
TEST_F(SitePlanTest, NewPlanIsEmptyWithTheDefaultScenesAndNamedAfterItsName)
{
    EXPECT_EQ(Plan->SitePlanScenes()->Count(), 4);
    EXPECT_FALSE(Plan->WorkStarted);
    EXPECT_FALSE(Plan->SitePlanHasObjects());
    EXPECT_EQ(Plan->UserClassName(), u"Site plan"_s);
    Plan->SetName(u"North"_s);
    EXPECT_EQ(Plan->UserClassName(), u"North"_s);
    EXPECT_TRUE(Plan->IsMasterSiteplan());
}

// TransGauss reads the world coordinates and writes only the plan coordinates, so it can be
// repeated with another meridian without the error of one run entering the next.
TEST_F(SitePlanTest, TransGaussConvertsIntoTheZoneOfTheMeridian)
{
    TKClass_SitePlanObject* inZone3 = AddObject(1, 3512345.6, 5612345.6);
    TKClass_SitePlanParams* params = Plan->SitePlanParams();
    struct Row {
        double Meridian;
        double X;
        double Y;
    };
    // Gauss-Krueger zones are three degrees wide and their number leads the easting: meridian 12
    // is zone 4, with eastings from 4000000, and 3512345.6 lies in zone 3, at meridian 9. The two
    // assertions check the expected value itself before the rows use it.
    const TGKCoordinates zone4 = GK_ChangeZone(3512345.6, 5612345.6, 12.0);
    ASSERT_GE(zone4.Easting, 4000000.0);
    ASSERT_LT(zone4.Easting, 5000000.0);
    const Row rows[] = {
        {0.0, 3512345.6, 5612345.6},                // no meridian: as they are
        {9.0, 3512345.6, 5612345.6},                // already in zone 3
        {12.0, zone4.Easting, zone4.Northing},      // moved into zone 4
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Meridian);
        params->SetMeridian(row.Meridian);
        // Zeroed before each row. Rows one and two expect the same coordinates, so values left
        // over from the first would let the second pass without any conversion.
        inZone3->SetPlanX(0.0);
        inZone3->SetPlanY(0.0);
        Plan->TransGauss();
        EXPECT_DOUBLE_EQ(inZone3->PlanX(), row.X);
        EXPECT_DOUBLE_EQ(inZone3->PlanY(), row.Y);
        EXPECT_DOUBLE_EQ(inZone3->WorldX(), 3512345.6);
    }
}

TEST_F(SitePlanTest, SetFrameToObjectMaxTakesTheObjectsExtent)
{
    TKClass_SitePlanParams* params = Plan->SitePlanParams();
    // Rounding is switched off so that the limits can be compared exactly with the coordinates of
    // the objects.
    params->SetRoundCorners(false);
    // Limits that match neither expected result, in the order minimum x, maximum x, minimum y,
    // maximum y. With no objects in the plan they have to give way to the default square from 0 to
    // 1000.
    params->SetLimits(5, 6, 7, 8);
    Plan->SetFrameToObjectMax();
    EXPECT_EQ(params->MinX(), 0.0);
    EXPECT_EQ(params->MaxX(), 1000.0);
    EXPECT_EQ(params->MinY(), 0.0);
    EXPECT_EQ(params->MaxY(), 1000.0);
    // FrameChanged ran: the final frame follows the limits.
    EXPECT_EQ(params->FinalMaxR, 1000.0);
    EXPECT_EQ(params->FinalMaxH, 1000.0);

    // Neither object alone gives the frame: the minima come from the first and the maxima, 1500
    // and 1800, from the second. In the final frame R goes with x and H with y.
    AddObject(1, 1000.0, 1000.0);
    AddObject(2, 1500.0, 1800.0);
    Plan->SetFrameToObjectMax();
    EXPECT_EQ(params->MinX(), 1000.0);
    EXPECT_EQ(params->MaxX(), 1500.0);
    EXPECT_EQ(params->MinY(), 1000.0);
    EXPECT_EQ(params->MaxY(), 1800.0);
    EXPECT_EQ(params->FinalMinR, 1000.0);
    EXPECT_EQ(params->FinalMaxH, 1800.0);
}

// The size in metres is the extent times the coordinate factor, and the paper size is that divided
// by the scale, in tenths of a millimetre. 2000 m at 1 : 25000 is 0.08 m, or 800 tenths, and a
// factor of 2 doubles it to 1600. A scale of 0 gives zero for all four results. In the last row
// 201 m at 1 : 20000 gives 100.5 and becomes 100, while 203 m gives 101.5 and becomes 102.
TEST_F(SitePlanTest, CalcMapDimensionGivesThePlanSizeOnPaper)
{
    struct Row {
        double Scale;
        double Factor;
        double Width;
        double Height;
        double LR;
        double HR;
        qint32 LCMM;
        qint32 HCMM;
    };
    const Row rows[] = {
        {0.0, 1.0, 2000.0, 1000.0, 0.0, 0.0, 0, 0},
        {25000.0, 1.0, 2000.0, 1000.0, 2000.0, 1000.0, 800, 400},
        {25000.0, 2.0, 2000.0, 1000.0, 4000.0, 2000.0, 1600, 800},
        {20000.0, 1.0, 201.0, 203.0, 201.0, 203.0, 100, 102},   // 100.5 and 101.5: halves to even
    };
    TKClass_SitePlanParams* params = Plan->SitePlanParams();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Scale);
        params->SetScale(row.Scale);
        params->SetCoordFactor(row.Factor);
        // The final frame is written directly, without FrameChanged, so no rounding or object
        // extent takes part. The minima are not zero, so a result taken from a maximum instead of
        // the difference would show.
        params->FinalMinR = 3500000.0;
        params->FinalMaxR = 3500000.0 + row.Width;
        params->FinalMinH = 10.0;
        params->FinalMaxH = 10.0 + row.Height;
        Plan->CalcMapDimension();
        EXPECT_NEAR(Plan->PlanLR, row.LR, 1e-6);
        EXPECT_NEAR(Plan->PlanHR, row.HR, 1e-6);
        EXPECT_EQ(Plan->PlanLCMM, row.LCMM);
        EXPECT_EQ(Plan->PlanHCMM, row.HCMM);
    }
}

TEST_F(SitePlanTest, SceneLayersAreCreatedNamedAndRenamed)
{
    // Passing nullptr checks the layers of all scenes, passing a scene only the one that belongs
    // to it.
    Plan->CheckSitePlanLayers(nullptr);
    const TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    QList<qint32> numbers;
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TKClass_SitePlanScene* scene = scenes->Scene(i);
        // Layer number 0 stands for a scene without a layer, so it must be ruled out before the
        // number is looked up.
        ASSERT_NE(scene->Layer(), 0);
        const TKClass_Layer* layer = Layers()->ByNumber(scene->Layer());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Name(), u"Site plan: "_s + scene->SceneName());
        EXPECT_TRUE(layer->SitePlan());
        numbers << scene->Layer();
    }
    const qsizetype layerCount = Layers()->Count();

    // A name of its own renames the existing layers, without new ones.
    Plan->SetName(u"North"_s);
    // Only scene 1 is passed, so only its layer takes the new name. Scene 0 keeps the old prefix
    // although the plan's name has already changed.
    Plan->CheckSitePlanLayers(scenes->Scene(1));
    EXPECT_EQ(Layers()->Count(), layerCount);
    EXPECT_EQ(Layers()->NameByNumber(numbers[1]), u"North: "_s + scenes->Scene(1)->SceneName());
    EXPECT_EQ(Layers()->NameByNumber(numbers[0]), u"Site plan: "_s + scenes->Scene(0)->SceneName());

    // A layer the graphic no longer has is made anew.
    Layers()->FreeI(Layers()->ByNumber(numbers[2]));
    Plan->CheckSitePlanLayers(nullptr);
    EXPECT_EQ(Layers()->Count(), layerCount);
    EXPECT_NE(Layers()->ByNumber(scenes->Scene(2)->Layer()), nullptr);
}

TEST_F(SitePlanTest, NoFreeLayerNumberRaises1089)
{
    // GetFirstFree returns 0 when no number is left. Each new layer takes one, which ends the loop
    // with a full list before the plan asks for its own layers.
    while (Layers()->GetFirstFree() != 0)
        Layers()->AddNewLayer(u"L%1"_s.arg(Layers()->GetFirstFree()));
    // Only EKolvexError is caught, as its number is what counts. An exception of another type
    // would leave the test and be reported by GoogleTest as a failure.
    try {
        Plan->CheckSitePlanLayers(nullptr);
        FAIL() << "no error raised";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1089);
    }
}

TEST_F(SitePlanTest, ObjectElementsFollowTheScenesAndTheFrame)
{
    Generate();
    const TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
    // Symbol, tag line and label per object, on their scene layers, fixed and named after it.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SitePlanObject* object = objects->Object(i);
        SCOPED_TRACE(object->LocationID());
        EXPECT_EQ(object->GraphicObjects.size(), 3);
        for (TK_Kolvex* item : object->GraphicObjects) {
            const TKClass_GraphicBasic* basic = ObjectAs<TKClass_GraphicElementar>(item)->Basic();
            EXPECT_EQ(basic->ElementName(), TKClass_SitePlan::GetSingleObjectName(*object));
            EXPECT_TRUE(basic->Style() & 32);
        }
    }
    // Starts at 1 because scene 0 is the map frame, whose elements do not belong to single
    // objects. The other three scenes hold one element for each of the three objects.
    for (qsizetype i = 1; i < scenes->Count(); ++i)
        EXPECT_EQ(OnLayer(scenes->Scene(i)->Layer()), 3) << scenes->Scene(i)->SceneName().toStdString();

    // Again: the elements are reused, not doubled.
    const qsizetype count = Elements()->Count();
    // Called with another flag than the first time, and the count must still hold: what an object
    // already has is found through its GraphicObjects list.
    Plan->CheckSitePlanObjects(sitecfl_SceneProperties);
    EXPECT_EQ(Elements()->Count(), count);

    // A hidden scene loses its elements; an object outside the frame loses all of them.
    TKClass_SitePlanScene* label = scenes->Scene(3);
    // Guards the index used above, so that a changed scene order stops the test here and does not
    // hide the wrong scene.
    ASSERT_EQ(label->SceneType(), TKClass_SitePlanScene::SceneText);
    label->SetVisible(false);
    TKClass_SitePlanParams* params = Plan->SitePlanParams();
    params->SetRoundCorners(false);
    // x from 1000 to 1300 keeps the objects at 1000 and 1200 and drops the one at 1500, hence two
    // elements in scene 1. A point exactly on the limit, like x 1000, counts as inside. The y
    // range encloses all three.
    params->SetLimits(1000.0, 1300.0, 900.0, 1900.0);
    // SetLimits changes the limits alone; FrameChanged carries them over to the final frame before
    // the elements are checked again.
    params->FrameChanged();
    Plan->CheckSitePlanObjects(sitecfl_SceneVisibleFlag);
    EXPECT_EQ(OnLayer(label->Layer()), 0);
    EXPECT_EQ(OnLayer(scenes->Scene(1)->Layer()), 2);
    EXPECT_TRUE(Plan->SitePlanObjects()->Object(0)->GraphicObjects.isEmpty());   // x 1500: outside
}

TEST_F(SitePlanTest, ClearingRemovesObjectsProjectsAndTheirElements)
{
    Generate();
    AddProject(u"AB1234"_s, u"DB1"_s);
    const TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    const qint32 frameLayer = scenes->Scene(0)->Layer();
    ASSERT_EQ(scenes->Scene(0)->SceneType(), TKClass_SitePlanScene::SceneMapFrame);
    // An element of the user on another layer stays.
    TKClass_GraphicElementar* own = Elements()->AddLine(0, 0, 10, 10, 1, nullptr);
    // Counted before the clearing, because how many elements a map frame consists of is no concern
    // of this test.
    const qsizetype frame = OnLayer(frameLayer);
    ASSERT_GT(frame, 0);
    Plan->ClearSitePlanObjects();
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
    EXPECT_EQ(Plan->ProjectList()->Count(), 0);
    // The object scenes' layers are emptied; the map frame stays until the frames are rebuilt.
    for (qsizetype i = 1; i < scenes->Count(); ++i)
        EXPECT_EQ(OnLayer(scenes->Scene(i)->Layer()), 0);
    EXPECT_EQ(OnLayer(frameLayer), frame);
    // The frame's elements plus the one line drawn above. The total also catches elements left on
    // a layer that no scene names.
    EXPECT_EQ(Elements()->Count(), frame + 1);
    EXPECT_GE(Elements()->IndexOf(own), 0);
}

// Breaking off gives up the link and keeps the drawing, whereas clearing also deletes the
// elements. It needs a plan that has objects and is not under construction. Afterwards the object
// list is empty, so the same plan cannot be broken off a second time.
TEST_F(SitePlanTest, BreakOffLeavesTheElementsAsOrdinaryOnes)
{
    EXPECT_FALSE(Plan->CanBreakoff());   // no objects
    Generate();
    AddProject(u"AB1234"_s, u"DB1"_s);
    Plan->WorkStarted = true;
    EXPECT_FALSE(Plan->CanBreakoff());   // under construction
    Plan->WorkStarted = false;
    ASSERT_TRUE(Plan->CanBreakoff());
    const qsizetype count = Elements()->Count();

    Plan->ExecuteBreakOff();
    EXPECT_EQ(Elements()->Count(), count);
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
    EXPECT_EQ(Plan->ProjectList()->Count(), 0);
    EXPECT_FALSE(Plan->WorkStarted);
    const TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    // Includes scene 0: the map frame's layer must stop counting as a site-plan layer as well.
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        EXPECT_FALSE(Layers()->IsSitePlanLayer(scenes->Scene(i)->Layer()));
    EXPECT_FALSE(Plan->CanBreakoff());
}

TEST_F(SitePlanTest, DeletingAPlanRemovesItsLayersAndElements)
{
    Generate();
    const qsizetype layers = Layers()->Count();
    Plan->BeforeDelete();
    EXPECT_EQ(Elements()->Count(), 0);
    // One layer goes for each of the four scenes. The scenes then get number 0 and are hidden, so
    // that none refers to a layer that no longer exists.
    EXPECT_EQ(Layers()->Count(), layers - 4);
    const TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        EXPECT_EQ(scenes->Scene(i)->Layer(), 0);
        EXPECT_FALSE(scenes->Scene(i)->Visible());
    }
    // The objects stay for the plan's own release.
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 3);
}

// Only a layout with the overview option leaves the objects out of the file. To do so the plan
// parts with its object and project lists for the time of writing and must get them back, whether
// the writing succeeds or throws.
TEST_F(SitePlanTest, LayoutOverviewPlanIsStoredWithoutObjects)
{
    AddObject(1, 1000.0, 1000.0);
    // Added second but read at index 0, since x 1500 comes before x 1000. The check of Object(1)
    // below therefore looks at the loaded object.
    AddObject(2, 1500.0, 1200.0, false);
    AddProject(u"AB1234"_s, u"DB1"_s);
    struct Row {
        const char* What;
        bool Layout;
        bool Overview;
        qsizetype StoredObjects;
    };
    const Row rows[] = {
        {"layout with the overview option", true, true, 0},
        {"layout without it", true, false, 2},
        {"graphic with the overview option", false, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        Graphic->SetIsLayout(row.Layout);
        Plan->SetUseInLayoutOverview(row.Overview);
        const TKOwned<TKClass_Graphic> reloaded = Loaded(Saved(*Graphic));
        const auto* stored = ObjectAs<TKClass_SitePlan>(reloaded->GetMasterSitePlan());
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->SitePlanObjects()->Count(), row.StoredObjects);
        // The project list shares the fate of the objects: it is stored with its one project or
        // not at all.
        EXPECT_EQ(stored->ProjectList()->Count(), row.StoredObjects == 0 ? 0 : 1);
        EXPECT_EQ(stored->UseInLayoutOverview(), row.Overview);
        // The plan in memory keeps them, loaded objects included.
        ASSERT_EQ(Plan->SitePlanObjects()->Count(), 2);
        EXPECT_EQ(Plan->ProjectList()->Count(), 1);
        EXPECT_TRUE(Plan->SitePlanObjects()->Object(1)->KolvexObject);
    }

    // A writer that fails after the plan was taken apart gives the objects back all the same.
    Graphic->SetIsLayout(true);
    Plan->SetUseInLayoutOverview(true);
    Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>());
    // Refuse is static and would outlive this test. EXPECT_ANY_THROW does not end the test when it
    // fails, so the reset two lines below is reached and later saves are not refused.
    TKClass_ProbeElement::Refuse = true;
    EXPECT_ANY_THROW(Saved(*Graphic));
    TKClass_ProbeElement::Refuse = false;
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 2);
    EXPECT_EQ(Plan->ProjectList()->Count(), 1);
    // Both members have to read false after the failure too, as a sign that nothing is still set
    // aside from the plan's lists.
    EXPECT_FALSE(Plan->SaveSitePlanObjects);
    EXPECT_FALSE(Plan->SaveProjectList);
}

TEST_F(SitePlanTest, ExchangeGraphicLinksMovesOneProject)
{
    AddObject(1, 1000.0, 1000.0, false, u"P00001"_s);
    AddObject(2, 1100.0, 1000.0, false, u"P00003"_s);
    AddObject(3, 1200.0, 1000.0, false, u"P00001"_s);
    AddProject(u"P00001"_s, u"DB1"_s);
    AddProject(u"P00003"_s, u"DB1"_s);
    // The source carries nothing but the project ID, and the entry stored with DB1 is still found.
    // The destination brings ID, name and database, all of which the entry takes over.
    TKOwned<TKClass_ProjectParams> source = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    source->SetPrjID(u"P00001"_s);
    TKOwned<TKClass_ProjectParams> destination = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    destination->SetPrjID(u"P00002"_s);
    destination->SetPrjName(u"Moved"_s);
    destination->SetPrjDatabaseName(u"DB2"_s);

    Plan->ExchangeGraphicLinks(*source, *destination);
    QStringList projects;
    for (qsizetype i = 0; i < Plan->ProjectList()->Count(); ++i) {
        const TKClass_ProjectParams* project = Plan->ProjectList()->ProjectParams(i);
        projects << project->PrjID() + u' ' + project->PrjName() + u' ' + project->PrjDatabaseName();
    }
    // P00003 has no name, which leaves two spaces in its text. Of the object entries only the
    // project ID changes, in both that named P00001, and the one of P00003 stays between them.
    EXPECT_EQ(projects, (QStringList{u"P00002 Moved DB2"_s, u"P00003  DB1"_s}));
    QStringList objects;
    for (qsizetype i = 0; i < Plan->SitePlanObjects()->Count(); ++i)
        objects << Plan->SitePlanObjects()->Object(i)->ProjectID();
    EXPECT_EQ(objects, (QStringList{u"P00002"_s, u"P00003"_s, u"P00002"_s}));
}

TEST_F(SitePlanTest, PreviousVersionPlanIsConverted)
{
    TKOwned<TKLO_Plan> old(new TKLO_Plan());
    old->BrgList.reset(new TKLO_LPBrgL());
    // Inserted in ascending x and expected back in descending order. The corrected coordinates are
    // one unit off the measured ones, so a mix-up would show: XCoord 30 becomes WorldX and
    // XCoordKorr 31 becomes PlanX.
    for (const double x : {15.0, 30.0}) {
        auto* object = new TKLO_LPBrg();
        object->PrjID = u"P0001"_s;
        object->LocID = qint16(x);
        object->XCoord = x;
        object->YCoord = 200.0;
        object->XCoordKorr = x + 1.0;
        object->YCoordKorr = 201.0;
        object->ShortName = u"B%1"_s.arg(x);
        // The old lists take over the raw pointers, here from new and below through release(), so
        // nothing in this test deletes them.
        old->BrgList->Insert(object);
    }
    old->PrjList.reset(new TColl());
    TKOwned<TPJO_PrjID> project = TPJO_PrjID::Create();
    project->PrjId = u"P0001"_s;
    project->PrjName = u"Deponie Nord"_s;
    old->PrjList->Insert(project.release());
    old->MapScale = 2500.0;
    old->Meridian = 12.0;
    old->RoundEcken = false;
    old->StepWide = 50.0;
    old->Sueden = true;
    old->DPBZIgnLimit = true;
    old->DPBZOver = true;
    old->DPBZAnWide = 12;
    old->DPBZCenter = false;
    old->PosX = -300;
    old->PosY = 400;
    old->KonfPage = false;
    old->KonfPrj = false;
    // An object already in the plan, which the conversion has to replace: two objects are expected
    // afterwards, not three.
    AddObject(9, 1.0, 1.0);

    Plan->CONV3TO5(*old);
    const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
    ASSERT_EQ(objects->Count(), 2);
    EXPECT_EQ(objects->Object(0)->WorldX(), 30.0);   // sorted descending
    EXPECT_EQ(objects->Object(0)->PlanX(), 31.0);
    EXPECT_EQ(objects->Object(1)->ShortName(), u"B15"_s);
    ASSERT_EQ(Plan->ProjectList()->Count(), 1);
    EXPECT_EQ(Plan->ProjectList()->ProjectParams(0)->PrjID(), u"P0001"_s);
    EXPECT_EQ(Plan->ProjectList()->ProjectParams(0)->PrjName(), u"Deponie Nord"_s);
    const TKClass_SitePlanParams* params = Plan->SitePlanParams();
    EXPECT_EQ(params->Scale(), 2500.0);
    EXPECT_EQ(params->Meridian(), 12.0);
    EXPECT_FALSE(params->RoundCorners());
    EXPECT_EQ(params->RoundStep(), 50.0);
    EXPECT_TRUE(params->SouthernHemisphere());
    EXPECT_TRUE(params->LabelsOutside());
    EXPECT_TRUE(params->LabelsOverlap());
    EXPECT_EQ(params->MaxTagLength(), 12);
    EXPECT_FALSE(params->TagToCentre());
    EXPECT_EQ(params->PaperX(), -300);
    EXPECT_EQ(params->PaperY(), 400);
    EXPECT_FALSE(params->AutoPageLayout());
    EXPECT_FALSE(params->GetPVBoolean(TKClass_SitePlanParams::PropOldFlag));
}

// The grid fit takes effect only if five conditions hold together: automatic limits, size on
// paper, a paper width, a paper height and fixed divisions. The first row meets them all, and each
// later row breaks exactly one, so a condition that is not checked shows up under its own name.
TEST_F(SitePlanTest, RoundCornersUnlessTheGridFitSetsThem)
{
    TKClass_SitePlanParams* params = Plan->SitePlanParams();
    auto* frame = ObjectAs<TKClass_SitePlanFrame>(Plan->SitePlanScenes()->Scene(0)->SceneObject());
    ASSERT_NE(frame, nullptr);
    // The divisions stay at 4 in both cases, so only the switch for fixed divisions can make the
    // difference.
    const auto grid = [&](bool fixed) {
        frame->Grid()->SetFixedDivisions(fixed);
        frame->Grid()->SetDivisions(4);
    };
    struct Row {
        const char* What;
        bool AutoLimits;
        bool SizeOnPaper;
        qint32 Width;
        qint32 Height;
        bool FixedGrid;
        bool Round;
    };
    const Row rows[] = {
        {"grid fit", true, true, 1000, 800, true, false},
        {"no automatic limits", false, true, 1000, 800, true, true},
        {"no size on paper", true, false, 1000, 800, true, true},
        {"no paper width", true, true, 0, 800, true, true},
        {"no paper height", true, true, 1000, 0, true, true},
        {"no fixed grid", true, true, 1000, 800, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        params->SetAutoLimits(row.AutoLimits);
        params->SetSizeOnPaper(row.SizeOnPaper);
        params->SetPaperWidth(row.Width);
        params->SetPaperHeight(row.Height);
        grid(row.FixedGrid);
        EXPECT_EQ(Plan->AllowRoundCorners(), row.Round);
    }
}

} // namespace
} // namespace TK_SitePlan_test
