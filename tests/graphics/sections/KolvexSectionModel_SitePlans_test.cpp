// The graphic document's section and site-plan interface answered by the site plans: a master
// plan and a sub-site plan, a document of the previous version, and the geothermal search's plan
// over a project database.
#include "graphics/sections/KolvexSectionModel.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "graphics/siteplans/TK_Siteplans.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "tests/graphics/sections/Sections_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

#include <QtCore/QScopeGuard>

#include <gtest/gtest.h>

namespace KolvexSectionModel_SitePlans_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Gives the tests a graphic with a master site plan and one sub-site plan. Both pointers are
// borrowed: the plans belong to the graphic.
class SitePlanModelTest : public SectionsFixture {
protected:
    void RegisterClasses() override
    {
        // The site plan classes have to be registered before the base SetUp runs its course, or
        // the graphic could not be given plans of this class.
        SectionsFixture::RegisterClasses();
        RegisterGraphicsSitePlansClasses();
    }
    void SetUp() override
    {
        SectionsFixture::SetUp();
        Master = ObjectAs<TKClass_SitePlan>(Graphic->GetMasterSitePlan());
        TK_Kolvex* subPlans = Graphic->GetSubSiteplans();
        ASSERT_NE(subPlans, nullptr);
        // The plan is created as a child of the collection, and Sub is taken before release()
        // passes the ownership on.
        TKOwned<TKClass_SitePlan> sub = TK_Kolvex::CreateChild<TKClass_SitePlan>(subPlans);
        sub->SortID = 1;
        Sub = sub.get();
        subPlans->Insert(sub.release());
    }
    // The new object stays at its defaults. Its presence alone is what several tests need.
    static void AddObject(TKClass_SitePlan& Plan)
    {
        Plan.SitePlanObjects()->AddClassToCollection(ClassOf<TKClass_SitePlanObject>());
    }

    TKClass_SitePlan* Master = nullptr;
    TKClass_SitePlan* Sub = nullptr;
};

TEST_F(SitePlanModelTest, MasterAndSubSitePlanAnswerAsSitePlans)
{
    ASSERT_NE(Master, nullptr);
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    EXPECT_TRUE(Master->IsMasterSiteplan());
    EXPECT_FALSE(Sub->IsMasterSiteplan());

    // Names in order, empty ones left out, found ignoring case.
    Sub->SetName(u"Quarry"_s);
    TStringList names;
    Graphic->AddSitePlanNames(names);
    // The master has no name yet, so Quarry is the single entry and no blank line stands for the
    // master.
    EXPECT_EQ(names.Count(), 1);
    Master->SetName(u"Overview"_s);
    names.Clear();
    Graphic->AddSitePlanNames(names);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Strings(0), u"Overview"_s);
    EXPECT_EQ(names.Strings(1), u"Quarry"_s);
    EXPECT_EQ(Graphic->FindSitePlan(u"quarry"_s), Sub);
    EXPECT_EQ(Graphic->FindSitePlan(u"OVERVIEW"_s), Master);
    EXPECT_EQ(Graphic->FindSitePlan(u"none"_s), nullptr);

    double scale = 0.0;
    Master->SitePlanParams()->SetScale(5000.0);
    // The result says whether a scale was found, and the value comes back through the reference.
    ASSERT_TRUE(model.MasterSitePlanScale(*Graphic, scale));
    EXPECT_EQ(scale, 5000.0);

    // The plan around a part of it.
    EXPECT_EQ(model.SitePlanOf(*Graphic, Sub->SitePlanParams()), Sub);
    EXPECT_EQ(model.SitePlanOf(*Graphic, Master), Master);
    // The graphic's own element list does not lie inside a site plan, so the search for the
    // surrounding plan ends with null.
    EXPECT_EQ(model.SitePlanOf(*Graphic, Graphic->GetGraphicObjects()), nullptr);

    // A sub-site plan with objects takes the page from the master plan.
    EXPECT_FALSE(Graphic->HasUseFullSubSiteplans());
    EXPECT_TRUE(Master->AllowPreparePage());
    AddObject(*Sub);
    EXPECT_TRUE(Graphic->HasUseFullSubSiteplans());
    EXPECT_FALSE(Master->AllowPreparePage());
    // The sub-site plan does not prepare the page either, so at this point neither of the two
    // does.
    EXPECT_FALSE(Sub->AllowPreparePage());

    // Page size, drawn size and position.
    Master->PlanLCMM = 1200;
    Master->PlanHCMM = 800;
    Master->SitePlanParams()->SetPaperX(100);
    Master->SitePlanParams()->SetPaperY(50);
    qint32 w = 0, h = 0, x = 0, y = 0;
    model.SitePlanDrawnSize(Master, w, h);
    model.SitePlanPosition(Master, x, y);
    // The plan's L value comes back as width and its H value as height, and the paper position is
    // passed through unchanged.
    EXPECT_EQ(QList<qint32>({w, h, x, y}), QList<qint32>({1200, 800, 100, 50}));
    EXPECT_TRUE(model.SitePlanKonfigurePage(Master));
    // The automatic layout flag alone switches the answer, as nothing else is changed between the
    // two calls.
    Master->SitePlanParams()->SetAutoPageLayout(false);
    EXPECT_FALSE(model.SitePlanKonfigurePage(Master));
}

TEST_F(SitePlanModelTest, LinksOfEverySitePlanFollow)
{
    // Both plans get an object of the same project, so a walk that stopped after the master would
    // leave the sub-site plan's link behind.
    for (TKClass_SitePlan* plan : {Master, Sub}) {
        auto* object = ObjectAs<TKClass_SitePlanObject>(
            plan->SitePlanObjects()->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        object->SetProjectID(u"P00001"_s);
    }
    TKOwned<TKClass_ProjectParams> source = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    source->SetPrjID(u"P00001"_s);
    TKOwned<TKClass_ProjectParams> destination = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    destination->SetPrjID(u"P00002"_s);
    // Objects linked to the source's project id P00001 must carry the destination's id P00002
    // afterwards.
    Graphic->ExchangeGraphicLinks(*source, *destination, 0, 0);
    EXPECT_EQ(Master->SitePlanObjects()->Object(0)->ProjectID(), u"P00002"_s);
    EXPECT_EQ(Sub->SitePlanObjects()->Object(0)->ProjectID(), u"P00002"_s);
}

TEST_F(SitePlanModelTest, ElementsFreedByTheGraphicLeaveTheObjectsOfEverySitePlan)
{
    TKClass_GraphicObjects* elements = Graphic->GetGraphicObjects();
    QList<TKClass_SitePlanObject*> objects;
    for (TKClass_SitePlan* plan : {Master, Sub}) {
        auto* object = ObjectAs<TKClass_SitePlanObject>(
            plan->SitePlanObjects()->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        // The elements belong to the graphic, and the site plan object holds plain pointers to
        // them. One line lies on layer 7 and one on layer 8, in both plans.
        object->GraphicObjects.append(elements->AddLine(0, 0, 10, 10, 7, nullptr));
        object->GraphicObjects.append(elements->AddLine(0, 0, 10, 10, 8, nullptr));
        objects << object;
    }
    // The user deletes what lies on layer 7: no object keeps a pointer to it.
    Graphic->DeleteByLayer(7);
    for (const TKClass_SitePlanObject* object : objects) {
        ASSERT_EQ(object->GraphicObjects.size(), 1);
        // The size check above makes index 0 valid. Layer 8 shows that the right pointer was
        // removed, not just one of the two.
        EXPECT_EQ(ObjectAs<TKClass_GraphicElementar>(object->GraphicObjects[0])->Basic()->Layer(), 8);
    }
}

TEST_F(SitePlanModelTest, PreviousVersionDocumentConvertsItsSitePlan)
{
    // The stream classes must be known before the file is read, because the loader creates its
    // objects through them.
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    RegisterPictureStreamClasses();
    // Another test in the same process may have registered these classes already, so they are
    // added only when missing.
    if (!KolvexClassRegistered(u"TKClass_KolvexObject"_s))
        RegisterKolvexObjectClasses();
    const TKOwned<TKClass_Graphic> document = Loaded(OldGraphicFile(15));
    auto* plan = ObjectAs<TKClass_SitePlan>(document->GetMasterSitePlan());
    ASSERT_NE(plan, nullptr);
    // The old plan's objects, project, parameters and scenes, not the new plan's defaults.
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 2);
    EXPECT_EQ(plan->SitePlanObjects()->Object(0)->WorldX(), 30.0);
    EXPECT_EQ(plan->SitePlanObjects()->Object(1)->WorldX(), 15.0);
    ASSERT_EQ(plan->ProjectList()->Count(), 1);
    EXPECT_EQ(plan->ProjectList()->ProjectParams(0)->PrjName(), u"Deponie Nord"_s);
    const TKClass_SitePlanParams* params = plan->SitePlanParams();
    // The scale is checked twice: here in the plan's parameters, and at the end through the
    // interface the document uses.
    EXPECT_EQ(params->Scale(), 2500.0);
    EXPECT_EQ(params->Meridian(), 12.0);
    EXPECT_EQ(params->RoundStep(), 50.0);
    EXPECT_EQ(params->PaperX(), -300);
    EXPECT_EQ(params->PaperY(), 400);
    EXPECT_EQ(params->MaxTagLength(), 12);
    ASSERT_EQ(plan->SitePlanScenes()->Count(), 1);
    EXPECT_EQ(plan->SitePlanScenes()->Scene(0)->SceneName(), u"Plan 1"_s);
    double scale = 0.0;
    ASSERT_TRUE(SectionSitePlanModel().MasterSitePlanScale(*document, scale));
    EXPECT_EQ(scale, 2500.0);
}

// The geothermal search's plan over the object-frame tests' project database.
class GeothermalSitePlanTest : public FrameDatabase_fixture::FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterGraphicsSitePlansClasses();
        RegisterGraphicsSectionsClasses();
    }
    void SetUp() override
    {
        FrameDatabaseFixture::SetUp();
        // Two services are installed here, and TearDown removes them in the reverse order, before
        // the database fixture goes.
        InstallGraphicsSitePlansServices();
        InstallGraphicsSectionsServices();
        // Places object 7 at 200 west and 100 south of the search centre used below, and object 8
        // at 400 east and 200 north. Both lie well inside the distance of 1000.
        for (const auto& [id, x, y] : {std::tuple{7, 3500300.0, 5600100.0}, std::tuple{8, 3500900.0, 5600400.0}}) {
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            Project->OBJECT_LoadByID(*object, qint16(id), {}, {});
            // The format 'f' with one decimal writes 3500300.0. The default of QString::number has
            // six significant digits and would give 3.5003e+06.
            object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(x, 'f', 1), true, false);
            object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(y, 'f', 1), true, false);
            // The changed fields are calculated before the object is saved.
            object->TABLES_CalculateUpdated();
            Project->OBJECT_Save(*object, {});
            // The coordinates are also written straight into the location register's table, so
            // that it agrees with the saved object.
            Db->ExecuteSQL(u"UPDATE %1 SET XCOORD = %2, YCOORD = %3 WHERE LOCID = %4"_s.arg(
                Db->KDO_GetPrjTabName(u"LOC_LOCREG"_s), QString::number(x, 'f', 1), QString::number(y, 'f', 1),
                QString::number(id)));
        }
    }
    void TearDown() override
    {
        RemoveGraphicsSectionsServices();
        RemoveGraphicsSitePlansServices();
        FrameDatabaseFixture::TearDown();
    }
};

TEST_F(GeothermalSitePlanTest, SearchGivesTheMasterSitePlanItsObjectsFieldsAndRange)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(true);
    auto* plan = ObjectAs<TKClass_SitePlan>(graphic->GetMasterSitePlan());
    ASSERT_NE(plan, nullptr);
    TStringList lines;
    // The parameters come as Name=Value lines, in the form InitParameters reads. They name the two
    // coordinate fields, the centre and the distance.
    for (const QString& line : {u"SpecialFunction=dosvgeothermie"_s, u"CreateSitePlan=1"_s, u"SearchXField=XCOORD"_s,
                                u"SearchYField=YCOORD"_s, u"SearchX=3500500"_s, u"SearchY=5600200"_s,
                                u"CalculationDistances=1000"_s})
        lines.Add(line);
    TKOwned<TKClass_DOSVGeothermic> parameters = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
    parameters->InitParameters(lines);
    // Stands in for a finished search: a result object with a %SEARCHRESULT table of project,
    // location and coordinate fields.
    TKOwned<TKClass_KolvexObject> result = NewCustomerObject(
        u"PRADSTV2"_s, {u"SHORTNAME"_s},
        {{u"%SEARCHRESULT"_s, 16, {u"PRJ_ID:C"_s, u"LOCID:N"_s, u"XCOORD:N"_s, u"YCOORD:N"_s}, 0}});
    TKClass_Table* found = result->TABLES_TableNeeded(u"%SEARCHRESULT"_s);
    ASSERT_NE(found, nullptr);
    const qint32 projectField = found->GetFieldDefs()->FindFieldIndex(u"PRJ_ID"_s);
    const qint32 locationField = found->GetFieldDefs()->FindFieldIndex(u"LOCID"_s);
    // The two indexes become keys for the values below, so a field that was not found has to stop
    // the test here.
    ASSERT_GE(projectField, 0);
    ASSERT_GE(locationField, 0);
    // Location 8 comes twice. It must give one object, and the order must be that of first
    // appearance: 8, then 7. Sorting by number or by distance would put 7 first.
    for (const char* id : {"8", "7", "8"})
        AddValues(*found, {{projectField, FrameDatabase_fixture::kProject}, {locationField, QString::fromLatin1(id)}});

    graphic->AdHocDOSVGeothermicSitePlan(*parameters, *result, FrameDatabase_fixture::kDatabase);
    const TKClass_SitePlanObjects* objects = plan->SitePlanObjects();
    ASSERT_EQ(objects->Count(), 2);
    EXPECT_EQ(objects->Object(0)->LocationID(), 8);
    EXPECT_EQ(objects->Object(1)->LocationID(), 7);
    EXPECT_EQ(plan->ProjectList()->ProjectParams(0)->PrjDatabaseName(), FrameDatabase_fixture::kDatabase);
    const TKClass_SitePlanParams* params = plan->SitePlanParams();
    EXPECT_EQ(params->XField(), u"XCOORD"_s);
    EXPECT_EQ(params->YField(), u"YCOORD"_s);
    // The range is the centre plus and minus the distance: 3500500 - 1000 = 3499500 and 3500500 +
    // 1000 = 3501500. In y, 5600200 gives 5599200 to 5601200.
    EXPECT_EQ(params->MinX(), 3499500.0);
    EXPECT_EQ(params->MaxX(), 3501500.0);
    EXPECT_EQ(params->MinY(), 5599200.0);
    EXPECT_EQ(params->MaxY(), 5601200.0);
}

TEST_F(SitePlanModelTest, TheSitePlansCollectionListsTheMasterFirstAndAsksBeforeDeletingAPlanWithObjects)
{
    auto* plans = ObjectAs<TKClass_Siteplans>(Graphic->GetSubSiteplans());
    ASSERT_NE(plans, nullptr) << "the graphic's collection loads into the site plans class";
    // The texts are compared through MessageText, so the test does not depend on the wording.
    EXPECT_EQ(plans->UserClassName(), MessageText(4571));
    TCollectionOptions options;
    plans->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, ClassOf<TKClass_SitePlan>());
    EXPECT_EQ(options.PropsMsg, 293);
    auto* third = ObjectAs<TKClass_SitePlan>(plans->AddClassToCollection(ClassOf<TKClass_SitePlan>()));
    ASSERT_NE(third, nullptr);
    TKOwned<TColl> listed(new TColl);
    plans->ListViewUI_AddClasses(listed.get());
    ASSERT_EQ(listed->Count(), 3);
    // The master is not a member of this collection and is still listed, ahead of the members.
    EXPECT_EQ(listed->At(0), Master);
    EXPECT_EQ(listed->At(1), Sub);
    EXPECT_EQ(listed->At(2), third);
    // The sub-site plan began with SortID 1 from SetUp. It now has 2, because the master takes the
    // first place.
    EXPECT_EQ(QList<qint32>({Master->SortID, Sub->SortID, third->SortID}), QList<qint32>({1, 2, 3}));
    // Empties the list without freeing the plans, which are used again below. Without this, a
    // count of 0 for the loose collection could not be seen.
    listed->DeleteAll();
    TKOwned<TKClass_Siteplans> loose = TK_Kolvex::CreateRoot<TKClass_Siteplans>();
    // The loose collection has a plan of its own, so an empty result comes from the missing
    // graphic and not from a lack of plans.
    loose->AddClassToCollection(ClassOf<TKClass_SitePlan>());
    loose->ListViewUI_AddClasses(listed.get());
    EXPECT_EQ(listed->Count(), 0) << "outside a graphic";

    TKRecordingInteraction interaction;
    InstallKolvexInteraction(&interaction);
    // The interaction is a local object. The guard is declared after it and therefore runs first,
    // so no pointer to a dead object stays installed, even if an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { InstallKolvexInteraction(nullptr); });
    // A plan without objects goes without asking.
    EXPECT_TRUE(plans->BeforeUserDeleteCollectionItem(third));
    EXPECT_TRUE(interaction.Questions.isEmpty());

    // One with objects asks, No by default; No keeps its elements, Yes removes them.
    AddObject(*Sub);
    // Gives the plan's scene a layer of its own. The layer must be above 0, since 0 is what a
    // scene has once its layer is given up.
    Sub->CheckSitePlanLayers(nullptr);
    TKClass_SitePlanScene* scene = Sub->SitePlanScenes()->Scene(0);
    ASSERT_NE(scene, nullptr);
    const qint16 layer = scene->Layer();
    ASSERT_GT(layer, 0);
    TKClass_GraphicObjects* elements = Graphic->GetGraphicObjects();
    // Puts one line on the scene's layer, the element that a Yes has to remove.
    elements->AddLine(0, 0, 10, 10, quint8(layer), nullptr);
    const qsizetype count = elements->Count();
    // No answer is queued, so the question ends as No and the method refuses the deletion.
    EXPECT_FALSE(plans->BeforeUserDeleteCollectionItem(Sub));
    ASSERT_EQ(interaction.Questions.size(), 1);
    const auto& question = interaction.Questions[0];
    EXPECT_EQ(question.Caption, MessageText(1732));
    EXPECT_EQ(question.Msg, MessageText(4572) + u"\n"_s + MessageText(4573) + u"\n\n"_s + MessageText(4574));
    EXPECT_EQ(question.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(question.DefaultButton, mbNo);
    EXPECT_EQ(elements->Count(), count);
    EXPECT_EQ(scene->Layer(), layer);
    // Queues one Yes for the next question, so the same call now goes through.
    interaction.QueueAnswer(mrYes);
    EXPECT_TRUE(plans->BeforeUserDeleteCollectionItem(Sub));
    // The call removes the plan's drawing and frees its layer, but the plan itself is still there:
    // its scene can be read on the next line.
    EXPECT_EQ(elements->Count(), count - 1);
    EXPECT_EQ(scene->Layer(), 0);
}

TEST_F(SitePlanModelTest, TheDocumentPointsEverySitePlansProjectsToAnotherDatabase)
{
    // Gives both plans the same project under the database name GONE, so that a plan passed over
    // would still show it.
    for (TKClass_SitePlan* plan : {Master, Sub}) {
        TKOwned<TKClass_ProjectParams> project = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        project->SetPrjID(u"P00001"_s);
        project->SetPrjDatabaseName(u"GONE"_s);
        plan->ProjectList()->CheckAddProjectParams(*project);
    }
    // Without force GONE is replaced by NEWDB. With force, further down, NEWDB is replaced in turn
    // by FORCED.
    Graphic->CheckExchangeDataBaseLinks(u"NEWDB"_s, false);
    for (TKClass_SitePlan* plan : {Master, Sub})
        EXPECT_EQ(plan->ProjectList()->FindProjectParams(u"P00001"_s)->PrjDatabaseName(), u"NEWDB"_s);
    Graphic->CheckExchangeDataBaseLinks(u"FORCED"_s, true);
    for (TKClass_SitePlan* plan : {Master, Sub})
        EXPECT_EQ(plan->ProjectList()->FindProjectParams(u"P00001"_s)->PrjDatabaseName(), u"FORCED"_s);
}

} // namespace
} // namespace KolvexSectionModel_SitePlans_test
