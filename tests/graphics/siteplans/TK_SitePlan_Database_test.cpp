// A site plan filled from a SQLite project database: single objects, a table of objects, a
// layout-overview query result, and the loading of its objects with collected failures.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/EXT_PRN.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace TK_SitePlan_Database_test {
namespace {

using namespace FrameDatabase_fixture;

// Fills a site plan from a prepared project database, by single objects, by a table and by a query
// result, and checks which objects end up in it, in which order and with which side effects. SetUp
// writes coordinates both into an object's general data and into its register row, then creates a
// graphic and hands its master site plan to the tests. Some tests change or delete register rows
// with SQL to make the loading of an object fail. A second fixture takes a plan of five boreholes
// through start, stop, saving, reopening and printing, and reads the PDF back with command line
// tools.
class SitePlanDatabaseTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        // The base call has to stay: this override adds the site plan classes to the base
        // registration and does not replace it.
        FrameDatabaseFixture::RegisterClasses();
        RegisterGraphicsSitePlansClasses();
    }
    void SetUp() override
    {
        // Set before the base SetUp runs, because SetCoordinates below loads these objects from
        // the database by their IDs.
        FixtureObjects = {{7, u"B 7"_s, {}}, {8, u"B 8"_s, {}}, {9, u"B 9"_s, {}}, {10, u"B 10"_s, {}}};
        FrameDatabaseFixture::SetUp();
        InstallGraphicsSitePlansServices();
        // Objects 7, 8 and 9 lie at known coordinates; 10 has none.
        SetCoordinates(7, 3512000.0, 5612000.0);
        SetCoordinates(8, 3514000.0, 5611000.0);
        SetCoordinates(9, 3513000.0, 5613000.0);
        Graphic = NewGraphic(false);
        Graphic->SetMsgWinHandle(&Sink);
        Plan = ObjectAs<TKClass_SitePlan>(Graphic->GetMasterSitePlan());
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // Plan without checking it again.
        ASSERT_NE(Plan, nullptr);
        // Drops whatever the setup itself recorded, so that the tests compare only the captions
        // and texts of their own calls.
        Interaction.Captions.clear();
        Interaction.Texts.clear();
    }
    void TearDown() override
    {
        // The graphic goes first, while the services and the database are still there. Plan
        // dangles from here on.
        Graphic.reset();
        RemoveGraphicsSitePlansServices();
        FrameDatabaseFixture::TearDown();
    }

    // The object's coordinates in its general data and in its register row.
    void SetCoordinates(qint16 LocationID, double X, double Y)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The whole object is loaded first, so that the save below writes it back with only the
        // two coordinate fields changed.
        Project->OBJECT_LoadByID(*object, LocationID, {}, {});
        // Fixed notation is needed: by default QString::number keeps six significant digits and
        // would turn 3512000 into 3.512e+06.
        object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(X, 'f', 1), true, false);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(Y, 'f', 1), true, false);
        object->TABLES_CalculateUpdated();
        Project->OBJECT_Save(*object, {});
        // QString::number writes a decimal point in every locale, so the values can stand unquoted
        // in the SQL text without a comma splitting them.
        Db->ExecuteSQL(u"UPDATE %1 SET XCOORD = %2, YCOORD = %3 WHERE LOCID = %4"_s.arg(
            Db->KDO_GetPrjTabName(u"LOC_LOCREG"_s), QString::number(X, 'f', 1), QString::number(Y, 'f', 1),
            QString::number(LocationID)));
    }
    // The object's register row gone: it can no longer be loaded.
    void DropRegisterRow(qint16 LocationID)
    {
        // A plan object added earlier keeps its entry in the plan, which then holds an object
        // whose loading fails.
        Db->ExecuteSQL(u"DELETE FROM %1 WHERE LOCID = %2"_s.arg(Db->KDO_GetPrjTabName(u"LOC_LOCREG"_s),
                                                               QString::number(LocationID)));
    }
    // "project/location short name" of every plan object, in order.
    QStringList PlanObjects() const
    {
        // Comparing this list checks count, order and identity of the objects at once.
        QStringList list;
        const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            list << u"%1/%2 %3"_s.arg(objects->Object(i)->ProjectID()).arg(objects->Object(i)->LocationID()).arg(
                objects->Object(i)->ShortName());
        return list;
    }
    // A table with the fields and the records (one text per field).
    static TKOwned<TKClass_Table> ObjectTable(const QStringList& Fields, const QList<QStringList>& Records)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // Each field gets the same type and the width 20. Location IDs therefore reach the plan as
        // text such as "9".
        for (const QString& field : Fields)
            table->GetFieldDefs()->AddField(field, u"C"_s, 20, 0);
        for (const QStringList& values : Records) {
            // Values are set by position, so the order within a record must follow Fields, and a
            // record must not hold more values than there are fields.
            TKClass_Record* record = table->AppendRecord();
            for (qsizetype i = 0; i < values.size(); ++i)
                record->SetValue(qint32(i), values[i]);
        }
        return table;
    }

    TKOwned<TKClass_Graphic> Graphic;
    // Taken from Graphic and not owned here; valid only as long as Graphic is.
    TKClass_SitePlan* Plan = nullptr;
};

TEST_F(SitePlanDatabaseTest, AddSitePlanObjectTakesObjectsWithCoordinatesOnly)
{
    TKOwned<TKClass_ProjectParams> params = Params();
    TKClass_SitePlanObject* added = Plan->AddSitePlanObject(*params, 7);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ShortName(), u"B 7"_s);
    // Whole metres survive the way through text with one decimal unchanged, so the values can be
    // compared this strictly.
    EXPECT_DOUBLE_EQ(added->WorldX(), 3512000.0);
    EXPECT_DOUBLE_EQ(added->WorldY(), 5612000.0);
    // No meridian: the plan point is the world point.
    EXPECT_DOUBLE_EQ(added->PlanX(), 3512000.0);
    // Adding also loads the object. This is an ASSERT because the next line dereferences it.
    ASSERT_TRUE(added->KolvexObject);
    EXPECT_EQ(TKClass_SitePlan::GetSingleObjectName(*added), u"$"_s + added->KolvexObject->INVID_GetLocationINVID());

    // The second object of the project adds no second project entry.
    ASSERT_NE(Plan->AddSitePlanObject(*params, 8), nullptr);
    // Both calls passed the same project parameters.
    EXPECT_EQ(Plan->ProjectList()->Count(), 1);

    // No coordinates in the register: nothing is added, without a message.
    EXPECT_EQ(Plan->AddSitePlanObject(*params, 10), nullptr);
    // Adding single objects does not sort them: 8 has the larger world x, 3514000 against 3512000,
    // and still comes second.
    EXPECT_EQ(PlanObjects(), (QStringList{u"PRJ001/7 B 7"_s, u"PRJ001/8 B 8"_s}));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

TEST_F(SitePlanDatabaseTest, AddSitePlanObjectThatFailsLeavesNothingBehind)
{
    // An unknown project, and an object whose register row has coordinates but names an object
    // type the database does not know, so that loading it fails after the register was read.
    Db->ExecuteSQL(u"UPDATE %1 SET LOCTYPE = 'NOSUCH' WHERE LOCID = 9"_s.arg(Db->KDO_GetPrjTabName(u"LOC_LOCREG"_s)));
    // Discards register data that may have been read before the update. With the old object type
    // still at hand, loading object 9 could succeed.
    Project->LOCRegInfo().Clear();
    TKOwned<TKClass_ProjectParams> unknown = Params();
    unknown->SetPrjID(u"PRJ999"_s);
    EXPECT_THROW(Plan->AddSitePlanObject(*unknown, 7), std::exception);
    TKOwned<TKClass_ProjectParams> params = Params();
    // Object 9 has coordinates, so it gets past the check that makes object 10 return null and
    // fails only in the loading.
    EXPECT_THROW(Plan->AddSitePlanObject(*params, 9), std::exception);
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
}

TEST_F(SitePlanDatabaseTest, ObjectsFromTableEmptiesThePlanAndAddsEachObjectOnce)
{
    // Four records for two expected objects: 9 occurs twice and 10 has no coordinates. The order
    // 9, 7 follows from world x, 3513000 before 3512000.
    const TKOwned<TKClass_Table> full = ObjectTable(
        {u"PRJ_ID"_s, u"LOCID"_s},
        {{u"PRJ001"_s, u"9"_s}, {u"PRJ001"_s, u"7"_s}, {u"PRJ001"_s, u"9"_s}, {u"PRJ001"_s, u"10"_s}});
    Plan->ObjectsFromTable(kDatabase, *full);
    // Sorted by descending world x; 9 once; 10 without coordinates left out.
    EXPECT_EQ(PlanObjects(), (QStringList{u"PRJ001/9 B 9"_s, u"PRJ001/7 B 7"_s}));
    EXPECT_EQ(Plan->ProjectList()->Count(), 1);
    // The largest world x in the plan, here that of object 9.
    EXPECT_DOUBLE_EQ(Plan->SitePlanObjects()->ObjectsMaxR, 3513000.0);

    // A table without one of the two fields adds nothing, but the former objects, projects and
    // their elements are removed all the same.
    Plan->SetFrameToObjectMax();
    // Layers are checked before objects because the object elements are placed on the layers of
    // the plan's scenes.
    Plan->CheckSitePlanLayers(nullptr);
    Plan->CheckSitePlanObjects(sitecfl_AddObjects);
    const qsizetype generated = Graphic->GetGraphicObjects()->Count();
    // Without generated elements the check at the end, that they are gone, would prove nothing.
    EXPECT_GT(generated, 0);
    // Each list misnames one of the two fields: LOC stands in for LOCID in the first round,
    // PROJECT for PRJ_ID in the second.
    for (const QStringList& fields : {QStringList{u"PRJ_ID"_s, u"LOC"_s}, QStringList{u"PROJECT"_s, u"LOCID"_s}}) {
        SCOPED_TRACE(fields.join(u',').toStdString());
        // Refills the plan in each round. Otherwise the second round would start from an already
        // empty plan and pass without any removal.
        Plan->ObjectsFromTable(kDatabase, *full);
        ASSERT_EQ(Plan->SitePlanObjects()->Count(), 2);
        // Object 7 is valid and was just added from the full table, so only the wrong field name
        // can keep it out.
        const TKOwned<TKClass_Table> partial = ObjectTable(fields, {{u"PRJ001"_s, u"7"_s}});
        Plan->ObjectsFromTable(kDatabase, *partial);
        EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
        EXPECT_EQ(Plan->ProjectList()->Count(), 0);
    }
    // Only the map frame is left.
    const TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    // Scene 0 carries the map frame. An element left over from an object would lie on the layer of
    // another scene and fail the comparison.
    const TKClass_GraphicObjects* elements = Graphic->GetGraphicObjects();
    for (qsizetype i = 0; i < elements->Count(); ++i)
        EXPECT_EQ(elements->Element(i)->Basic()->Layer(), scenes->Scene(0)->Layer());
}

TEST_F(SitePlanDatabaseTest, RefreshCollectsTheFailuresAndLoadsTheOthers)
{
    TKOwned<TKClass_ProjectParams> params = Params();
    // Added in descending world x, 3514000, 3513000, 3512000, so that the sorting keeps this order
    // and object 9 stays at index 1 for the checks below.
    for (const qint16 id : {8, 9, 7})
        ASSERT_NE(Plan->AddSitePlanObject(*params, id), nullptr);
    Plan->SitePlanObjects()->HandleObjectsChange();
    // The objects as a stored plan holds them: not loaded.
    for (qsizetype i = 0; i < 3; ++i)
        Plan->SitePlanObjects()->Object(i)->KolvexObject.reset();
    ASSERT_EQ(PlanObjects(), (QStringList{u"PRJ001/8 B 8"_s, u"PRJ001/9 B 9"_s, u"PRJ001/7 B 7"_s}));
    // The row is dropped only after the adding, which itself needs the register row of object 9.
    DropRegisterRow(9);
    Interaction.Captions.clear();
    Interaction.Steps = 0;

    QStringList lines;
    // The refresh has to go on past the failing object and raise its error at the end.
    // ADD_FAILURE, unlike FAIL, lets the remaining checks run when nothing is thrown, and an
    // exception of another type ends the test as a failure.
    try {
        Plan->RefreshSitePlanObjects();
        ADD_FAILURE() << "no error raised";
    } catch (const EKolvexError& error) {
        GetErrorLines(error, lines);
    }
    // The second object's own failure, and nothing of the others.
    QStringList expected;
    try {
        // The expected lines come from loading object 9 directly, so the test does not depend on
        // the wording of the message.
        TKOwned<TKClass_KolvexObject> probe = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*probe, 9, {}, {});
    } catch (const std::exception& error) {
        GetErrorLines(error, expected);
    }
    // Two empty lists would compare equal and hide a missing failure text.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(lines, expected);
    const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
    EXPECT_TRUE(objects->Object(0)->KolvexObject);
    // The failed object stays in the plan unloaded, while the one after it at index 2 is loaded
    // all the same.
    EXPECT_FALSE(objects->Object(1)->KolvexObject);
    EXPECT_TRUE(objects->Object(2)->KolvexObject);
    EXPECT_EQ(Interaction.Captions, QStringList{MessageText(2110)});
    // One more than the three objects of the plan.
    EXPECT_EQ(Interaction.Max(), 4);
    // The count has to be back at zero although the refresh ended with an exception.
    EXPECT_EQ(Interaction.UsageCnt, 0);
    EXPECT_FALSE(Graphic->IsBadGraph);
}

TEST_F(SitePlanDatabaseTest, ObjectsFromLayoutOverviewFillsALayoutPlanAndKeepsTheChangedMark)
{
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    result->CheckAddProject(*Params());
    // Object 7 comes twice, to show that a repeated hit gives only one plan object.
    for (const qint16 id : {7, 9, 7, 8}) {
        auto* hit = ObjectAs<TKClass_KQResultObject>(
            result->GetObjects()->AddClassToCollection(ClassOf<TKClass_KQResultObject>()));
        hit->SetObjectType(tmofot_location);
        // The hit names its object by INVID and not by location ID, so the plan has to find the
        // location from it.
        hit->SetObjectIdent(ObjectINVID(id));
        // This is the text expected in the progress display for the hit.
        hit->SetVisName(u"B %1"_s.arg(id));
    }
    TKClass_SitePlanParams* params = Plan->SitePlanParams();

    // Without the overview option the plan stays as it is, but the overview marks go.
    params->QVScaleSetting = params->QVStartSetting = true;
    Plan->ObjectsFromLayoutOverview(result.get());
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
    EXPECT_FALSE(params->QVScaleSetting);
    EXPECT_FALSE(params->QVStartSetting);

    Plan->SetUseInLayoutOverview(true);
    // The second round starts with the three objects of the first, so it also shows that the plan
    // is emptied before it is filled. Otherwise the objects would add up.
    for (const bool wasChanged : {false, true}) {
        SCOPED_TRACE(wasChanged);
        Graphic->IsBadGraph = wasChanged;
        // Without this the second round would find eight texts and not four.
        Interaction.Texts.clear();
        Plan->ObjectsFromLayoutOverview(result.get());
        EXPECT_EQ(PlanObjects(), (QStringList{u"PRJ001/8 B 8"_s, u"PRJ001/9 B 9"_s, u"PRJ001/7 B 7"_s}));
        // The texts follow the hits and not the plan: one per hit, the repeated 7 included, in the
        // order of the query result.
        EXPECT_EQ(Interaction.Texts, (QStringList{u"B 7"_s, u"B 9"_s, u"B 7"_s, u"B 8"_s}));
        // The mark is put back to its former value. Simply clearing it would lose a change made
        // before the filling.
        EXPECT_EQ(Graphic->IsBadGraph, wasChanged);
        // The limits come from the objects.
        EXPECT_DOUBLE_EQ(params->MinX(), Plan->SitePlanObjects()->ObjectsMinR);
        EXPECT_DOUBLE_EQ(params->MaxY(), Plan->SitePlanObjects()->ObjectsMaxH);
    }

    // A cancel in the progress window stops the filling; the plan is emptied all the same.
    Interaction.Flags().ActionCancelled = true;
    // The plan still holds three objects from the loop above, so a count of 0 shows the emptying
    // and not merely that nothing was added.
    Plan->ObjectsFromLayoutOverview(result.get());
    Interaction.Flags().ActionCancelled = false;
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
    EXPECT_EQ(Plan->ProjectList()->Count(), 0);
}

TEST_F(SitePlanDatabaseTest, DatabaseLinksChangeWhereTheDatabaseIsNotConfigured)
{
    for (const QString& database : {kDatabase, u"GONE"_s}) {
        TKOwned<TKClass_ProjectParams> params = Params(database);
        // A project ID of its own for each database keeps the two entries apart in the project
        // list.
        params->SetPrjID(u"P_"_s + database);
        Plan->ProjectList()->CheckAddProjectParams(*params);
    }
    // Reads the list anew at each call, since the exchange changes the database names within the
    // existing entries.
    const auto names = [&] {
        QStringList list;
        for (qsizetype i = 0; i < Plan->ProjectList()->Count(); ++i)
            list << Plan->ProjectList()->ProjectParams(i)->PrjDatabaseName();
        return list;
    };
    // With false only the entry whose database is not configured is changed: GONE becomes ARCHIVE
    // and kDatabase stays.
    Plan->CheckExchangeDataBaseLinks(u"ARCHIVE"_s, false);
    EXPECT_EQ(names(), (QStringList{kDatabase, u"ARCHIVE"_s}));
    // With true the configured database is exchanged as well, so both entries end up with the new
    // name.
    Plan->CheckExchangeDataBaseLinks(u"OTHER"_s, true);
    EXPECT_EQ(names(), (QStringList{u"OTHER"_s, u"OTHER"_s}));
}


// ---- The site plan's road through the program's classes: a plan of five boreholes of a project
// database, started and stopped, saved as a graphic file, opened again and printed to PDF.

QString PdfTool(const QString& Tool, const QStringList& Arguments)
{
    // An empty result stands for a missing tool, a timeout or a failed run, but also for a good
    // run without output, as with pdftoppm, which writes to a file. Callers have to check the
    // outcome themselves.
    const QString program = QStandardPaths::findExecutable(Tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    // The arguments go to the program as a list without a shell, so paths with spaces need no
    // quoting.
    process.start(program, Arguments);
    // waitForFinished also returns false when the process could not be started; the exit code is
    // looked at only after a finished run.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prepares the database and the services only. The test creates its graphics itself, because it
// needs one to save and a second one to open the file.
class SitePlanRoadTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterGraphicsSitePlansClasses();
    }
    void SetUp() override
    {
        // The list has to be complete before the base SetUp, since Describe loads the objects by
        // ID afterwards.
        FixtureObjects.clear();
        for (qint32 id = 1; id <= 5; ++id)
            FixtureObjects.append({id, u"B %1"_s.arg(id), {}});
        FrameDatabaseFixture::SetUp();
        InstallGraphicsSitePlansServices();
        // Five boreholes on a square of 400 m.
        const QPointF places[] = {{3512000, 5612000}, {3512400, 5612000}, {3512000, 5612400},
                                  {3512400, 5612400}, {3512200, 5612200}};
        // IDs count from 1 and the array from 0: borehole 5 gets places[4], the middle of the
        // square.
        for (qint32 id = 1; id <= 5; ++id)
            Describe(qint16(id), u"Borehole %1"_s.arg(id), places[id - 1]);
    }
    void TearDown() override
    {
        RemoveGraphicsSitePlansServices();
        FrameDatabaseFixture::TearDown();
    }
    // The long name and coordinates in the object's general data and its register row.
    void Describe(qint16 LocationID, const QString& LongName, const QPointF& Place)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*object, LocationID, {}, {});
        // The long name is what the labels show; the test looks for it in the text of the printed
        // PDF.
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, LongName, true, false);
        object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(Place.x(), 'f', 1), true, false);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(Place.y(), 'f', 1), true, false);
        object->TABLES_CalculateUpdated();
        Project->OBJECT_Save(*object, {});
        Db->ExecuteSQL(u"UPDATE %1 SET XCOORD = %2, YCOORD = %3 WHERE LOCID = %4"_s.arg(
            Db->KDO_GetPrjTabName(u"LOC_LOCREG"_s), QString::number(Place.x(), 'f', 1),
            QString::number(Place.y(), 'f', 1), QString::number(LocationID)));
    }
};

TEST_F(SitePlanRoadTest, APlanOfFiveBoreholesIsSavedOpenedAgainAndPrinted)
{
    // Checked up front, because a missing tool would make PdfTool return an empty string and look
    // like a faulty print.
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty() || QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    auto* plan = ObjectAs<TKClass_SitePlan>(graphic->GetMasterSitePlan());
    ASSERT_NE(plan, nullptr);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const QString& field : {u"PRJ_ID"_s, u"LOCID"_s})
        table->GetFieldDefs()->AddField(field, u"C"_s, 20, 0);
    for (qint32 id = 1; id <= 5; ++id) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, kProject);
        record->SetValue(1, QString::number(id));
    }
    plan->ObjectsFromTable(kDatabase, *table);
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 5);
    // 1 : 4000 (the 400 m square 10 cm wide), 3 cm from the page's corner.
    TKClass_SitePlanParams* params = plan->SitePlanParams();
    params->SetScale(4000);
    // Rounding and automatic layout are switched off so that they cannot alter the frame and the
    // paper position set here.
    params->SetRoundCorners(false);
    params->SetAutoPageLayout(false);
    // Paper positions count in tenths of a millimetre, so 300 is 30 mm.
    params->SetPaperX(300);
    params->SetPaperY(300);
    plan->SetFrameToObjectMax();
    // The same call starts and stops: the first one generates the elements, the second one further
    // down ends the work.
    plan->SitePlanStartStop();
    ASSERT_TRUE(plan->WorkStarted);
    // Where each symbol lies on the page, in millimetres.
    QList<QPoint> symbols;
    // The division to whole millimetres cuts off up to 0.9 mm; the search around each symbol at
    // the end of the test allows for that.
    for (qsizetype i = 0; i < plan->SitePlanObjects()->Count(); ++i) {
        const TKClass_SitePlanObject* object = plan->SitePlanObjects()->Object(i);
        ASSERT_TRUE(object->IsInFinalPlan) << object->LongName().toStdString();
        symbols << QPoint(object->FinalPapX / 10, object->FinalPapY / 10);
    }
    // Stopping leaves the generated elements in the graphic. They are counted next and have to
    // come back from the file.
    plan->SitePlanStartStop();
    ASSERT_FALSE(plan->WorkStarted);
    const qsizetype elements = graphic->GetGraphicObjects()->Count();
    // Five boreholes with three elements each make 15; the map frame may add more, hence no exact
    // number.
    ASSERT_GE(elements, 15) << "a symbol, a label and a tag line per borehole";

    const QString file = Folder.filePath(u"plan.KGF"_s);
    graphic->SaveToFile(file);
    // Freed before the file is opened, so that the second graphic can owe nothing to the first.
    graphic.reset();
    TKOwned<TKClass_Graphic> reopened = NewGraphic(false);
    reopened->LoadFromFileExt(file, nullptr);
    EXPECT_EQ(reopened->GetGraphicObjects()->Count(), elements);
    auto* again = ObjectAs<TKClass_SitePlan>(reopened->GetMasterSitePlan());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SitePlanObjects()->Count(), 5);

    const TKClass_PageParams* page = reopened->GetGraphicPage()->PageParams();
    const QString pdf = Folder.filePath(u"plan.pdf"_s);
    TKolvexPrinter printer;
    // Page size and file name are set before BeginDoc, and the tools read the file only after
    // EndDoc.
    printer.SetPageParams(page->PageSizeX(), page->PageSizeY());
    printer.SetFileName(pdf);
    printer.BeginDoc();
    reopened->PrintGraph(printer);
    printer.EndDoc();
    // The dash makes pdftotext write to its standard output, which PdfTool returns.
    const QString text = PdfTool(u"pdftotext"_s, {pdf, u"-"_s});
    for (qint32 id = 1; id <= 5; ++id)
        EXPECT_TRUE(text.contains(u"Borehole %1"_s.arg(id))) << id << " in: " << text.toStdString();
    // At 25.4 dpi a pixel is a millimetre: ink at every symbol's place.
    QTemporaryDir raster;
    // Only page 1 is converted, and -singlefile keeps the page number out of the name, so the
    // result is page.png.
    PdfTool(u"pdftoppm"_s, {u"-r"_s, u"25.4"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, u"-singlefile"_s, pdf,
                            raster.filePath(u"page"_s)});
    // The result of pdftoppm is not checked by itself: if it wrote no file, the image is null and
    // the next line stops the test.
    const QImage image = QImage(raster.filePath(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    for (const QPoint& symbol : symbols) {
        bool ink = false;
        for (int dy = -1; dy <= 1 && !ink; ++dy)
            for (int dx = -1; dx <= 1 && !ink; ++dx) {
                const QPoint at = symbol + QPoint(dx, dy);
                // The bounds are tested first, since pixel() must not be called outside the image.
                // White has gray value 255, so anything below 200 counts as ink.
                ink = image.rect().contains(at) && qGray(image.pixel(at)) < 200;
            }
        EXPECT_TRUE(ink) << "no symbol at " << symbol.x() << ", " << symbol.y() << " mm";
    }
}

} // namespace
} // namespace TK_SitePlan_Database_test
