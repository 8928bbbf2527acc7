// The cross section as a document part: adding objects, the meridian transformation, the line
// taken from a polyline, the projection check, the answers of the document's section interface
// and sections that graphics written before these classes kept.
#include "graphics/sections/TK_Section.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexKept.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/sections/Sections_fixture.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Section_test {
namespace {

// Fixture for the section inside its graphic, with a project that belongs to no document. Tests
// hand this project to the section, which keeps its own entry in its project list, so Project may
// be released independently of the section.
class SectionTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        Project = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        Project->SetPrjID(u"PRJ001"_s);
        Project->SetPrjDatabaseName(u"Nord"_s);
    }
    void TearDown() override
    {
        // Released before the base fixture takes down its environment, as the project is an object
        // of the model too.
        Project.reset();
        SectionsFixture::TearDown();
    }
    TKClass_SectionScenes* Scenes() const { return Section->Scenes(); }
    // A register row with or without coordinates.
    static void Row(TPJO_LOCRegInfo& Info, bool Coordinates, double X, double Y)
    {
        // X and Y are filled in either way. A row refused for lack of coordinates is thus refused
        // because of this flag, not because its numbers are 0.
        Info.HasCoordinates = Coordinates;
        Info.XCOORD = X;
        Info.YCOORD = Y;
        Info.ZCOORDB = 104.25;
        Info.ZCOORDE = 30;
        Info.ShortName = u"B1"_s;
        Info.LongName = u"Bohrung 1"_s;
    }

    TKOwned<TKClass_ProjectParams> Project;
};

TEST_F(SectionTest, AddSectionObjectTakesTheRowTheScenesAndTheProjectOnce)
{
    // The default scenes 1 to 4; a new scene after deleting the second takes id 2.
    ASSERT_NE(Scenes(), nullptr);
    ASSERT_EQ(Scenes()->Count(), 4);
    // Frees id 2 between ids still in use. The new scene takes that id but stands at the end of
    // the collection, which is why the object's list below reads 1,3,4,2.
    Scenes()->FreeCollectionItem(Scenes()->FindSceneByID(2));
    ASSERT_NE(Scenes()->AddScene(u"Samples"_s, KLOT_EProben), nullptr);
    TPJO_LOCRegInfo info;
    Row(info, false, 3500000, 5600000);
    // The refusal must come before anything is changed: neither the object nor its project may be
    // left in the section.
    EXPECT_EQ(Section->AddSectionObject(*Project, 7, u"Shown"_s, info), nullptr);
    EXPECT_EQ(Section->SectionObjects()->Count(), 0);
    EXPECT_EQ(Section->ProjectList()->Count(), 0) << "nothing is added without coordinates";

    Row(info, true, 3500000, 5600000);
    TKClass_SectionObject* object = Section->AddSectionObject(*Project, 7, u"Shown"_s, info);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ProjectID(), u"PRJ001"_s);
    EXPECT_EQ(object->LocationID(), 7);
    EXPECT_EQ(object->ShortName(), u"B1"_s);
    // The display name passed in replaces the register's long name, while the short name is taken
    // from the row.
    EXPECT_EQ(object->LongName(), u"Shown"_s);
    EXPECT_EQ(object->XCoord(), 3500000.0);
    EXPECT_EQ(object->XCalcCoord(), 3500000.0);
    EXPECT_EQ(object->ZCoordB(), 104.25);
    EXPECT_EQ(object->ZCoordE(), 30.0);
    // Adding an object does not place it; it has a position only once it lies on the line or is
    // projected onto it.
    EXPECT_EQ(object->PositionType(), spt_none);
    EXPECT_EQ(object->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"1,3,4,2"_s);
    TKClass_SectionObject* second = Section->AddSectionObject(*Project, 8, QString(), info);
    EXPECT_EQ(second->LongName(), u"Bohrung 1"_s) << "the register's long name without a display name";
    // Both objects belong to the same project, which is entered with the first and found again for
    // the second.
    ASSERT_EQ(Section->ProjectList()->Count(), 1);
    EXPECT_EQ(Section->ProjectList()->ProjectParams(0)->PrjDatabaseName(), u"Nord"_s);
}

TEST_F(SectionTest, AddQueryResultAddsNothingTwiceNorWithoutAnExecutedQuery)
{
    const TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    const TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKClass_KQResultObject* held = result->GetObjects()->AddLocationObject(u"PRJ001"_s, 7, u"B7"_s);
    TKClass_KQResultObject* fresh = result->GetObjects()->AddLocationObject(u"PRJ001"_s, 8, u"B8"_s);
    // Location 7 is already in the section, so the result object for it is a duplicate. Location 8
    // is new, and its refusal therefore has another cause: the query was not executed and gives no
    // register row.
    AddObject(u"PRJ001"_s, 7, 1, 2);
    EXPECT_EQ(Section->AddQueryResult(*query, *held), nullptr);
    EXPECT_EQ(Section->AddQueryResult(*query, *fresh), nullptr) << "the register row cannot be read";
    EXPECT_EQ(Section->SectionObjects()->Count(), 1);
    // A failed addition leaves no project entry either.
    EXPECT_EQ(Section->ProjectList()->Count(), 0);
}

TEST_F(SectionTest, MeridianTransformationFollowsTheZone)
{
    // The leading digit of the easting is the zone, and zone times 3 is its meridian: 3500123.25
    // lies in zone 3, meridian 9. Rows one and two must therefore keep the coordinates, and
    // meridian 12 moves them into zone 4.
    const struct {
        const char* Name;
        double Meridian;
        double X, Y;
    } rows[] = {
        {"no meridian", 0, 3500123.25, 5600456.5},
        {"already in the meridian's zone", 9, 3500123.25, 5600456.5},
        {"zone 3 into zone 4", 12, 3500123.25, 5600456.5},
    };
    for (const auto& row : rows) {
        Section->SectionParams()->SetMeridian(row.Meridian);
        TKClass_SectionObject* object = AddObject(u"P"_s, 1, 0, 0);
        // The return value tells whether x or y changed. The first call replaces (0, 0), the
        // second changes heights alone and gives false, and the third and fourth move y by 1 and
        // back. The last call restores the row's coordinates for the comparisons below.
        EXPECT_TRUE(Section->SetSectionObjectParams(*object, row.X, row.Y, 1, 2)) << row.Name;
        EXPECT_FALSE(Section->SetSectionObjectParams(*object, row.X, row.Y, 3, 4)) << row.Name;
        EXPECT_TRUE(Section->SetSectionObjectParams(*object, row.X, row.Y + 1, 3, 4)) << row.Name;
        EXPECT_TRUE(Section->SetSectionObjectParams(*object, row.X, row.Y, 3, 4)) << row.Name;
        // Meridian 0 means no transformation, so the zone change is not asked for in that case.
        const TGKCoordinates expected =
            row.Meridian == 0 ? TGKCoordinates{row.X, row.Y} : GK_ChangeZone(row.X, row.Y, row.Meridian);
        EXPECT_EQ(object->XCalcCoord(), expected.Easting) << row.Name;
        EXPECT_EQ(object->YCalcCoord(), expected.Northing) << row.Name;
        // The entered coordinate stays as it was; the transformed one is held beside it.
        EXPECT_EQ(object->XCoord(), row.X);
        EXPECT_EQ(object->ZCoordE(), 4.0);
        if (row.Meridian == 12) {
            // The easting has to begin with the new zone's digit, 4, after division by 1000000.
            EXPECT_EQ(qint64(object->XCalcCoord()) / 1000000, 4) << row.Name;
        } else {
            // Exact equality is intended. Converting to geographic coordinates and back would
            // alter the last digits even within the same zone.
            EXPECT_EQ(object->XCalcCoord(), row.X) << row.Name << ": bit for bit";
            EXPECT_EQ(object->YCalcCoord(), row.Y) << row.Name;
        }
    }
}

TEST_F(SectionTest, TransGaussRecomputesEveryObject)
{
    TKClass_SectionObject* a = AddObject(u"P"_s, 1, 3500123.25, 5600456.5);
    TKClass_SectionObject* b = AddObject(u"P"_s, 2, 3501000, 5601000);
    // Setting the meridian does not touch the objects, as the next line shows. After a change
    // TransGauss has to be called, or the calculated coordinates still belong to the old meridian.
    Section->SectionParams()->SetMeridian(12);
    EXPECT_EQ(a->XCalcCoord(), 3500123.25);
    Section->TransGauss();
    EXPECT_EQ(a->XCalcCoord(), GK_ChangeZone(3500123.25, 5600456.5, 12).Easting);
    EXPECT_EQ(b->YCalcCoord(), GK_ChangeZone(3501000, 5601000, 12).Northing);
    // The way back gives the exact entered values, because the calculation starts from the entered
    // coordinates and not from the previously calculated ones.
    Section->SectionParams()->SetMeridian(0);
    Section->TransGauss();
    EXPECT_EQ(a->XCalcCoord(), 3500123.25);
    EXPECT_EQ(b->YCalcCoord(), 5601000.0);
}

TEST_F(SectionTest, LoadSLineTakesTheFirstPolylineAndPlacesObjectsOnItsPoints)
{
    TKClass_SectionObject* onFirst = AddObject(u"P"_s, 1, 100, 200);
    TKClass_SectionObject* nearThird = AddObject(u"P"_s, 2, 300, 400);
    // Starts out as projected. Its nearest vertex is 0.009 away and does not catch it, so it ends
    // up without a position.
    TKClass_SectionObject* off = AddObject(u"P"_s, 3, 250, 300, spt_projection);
    // An earlier line, which loading must replace and not extend.
    Line({{1, 1}});
    TKClass_GraphicObjects* objects = Graphic->GetGraphicObjects();
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(objects->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    polyline->PolyPoints()->AddPoint(0, 0, 100, 200, false);
    polyline->PolyPoints()->AddPoint(0, 0, 200.5, 250, false);
    // 0.0085 beside the second object, which is still close enough to bind it. The next vertex is
    // 0.009 beside the third object and stays free, so the two values enclose the limit.
    polyline->PolyPoints()->AddPoint(0, 0, 300.0085, 400, false);
    polyline->PolyPoints()->AddPoint(0, 0, 250.009, 300, false);
    // A second polyline in the same drawing; its point (9, 9) must not appear in the line.
    auto* second = ObjectAs<TKClass_DrawPolyLine>(objects->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    second->PolyPoints()->AddPoint(0, 0, 9, 9, false);
    Section->LoadSLine(*objects);
    TKClass_SectionPoints* points = Section->SectionPoints();
    ASSERT_EQ(points->Count(), 4);
    const struct {
        double X, Y;
        qint16 LocationID;
    } expected[] = {{100, 200, 1}, {200.5, 250, -1}, {300.0085, 400, 2}, {250.009, 300, -1}};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(points->Point(i)->XCoord(), expected[i].X) << i;
        EXPECT_EQ(points->Point(i)->YCoord(), expected[i].Y) << i;
        EXPECT_EQ(points->Point(i)->LocationID(), expected[i].LocationID) << i;
        EXPECT_EQ(points->Point(i)->ProjectID(), expected[i].LocationID == -1 ? QString() : u"P"_s) << i;
    }
    EXPECT_EQ(onFirst->PositionType(), spt_direct);
    EXPECT_EQ(nearThird->PositionType(), spt_direct);
    EXPECT_EQ(off->PositionType(), spt_none) << "the line was cleared first";
    double x = 0;
    double y = 0;
    // The effective position of a bound vertex is that of its object, 300, and not the stored
    // 300.0085. A free vertex answers with its own coordinates.
    Section->GetKnotenKoord(*points->Point(2), x, y);
    EXPECT_EQ(x, 300.0) << "a carried vertex lies on its object";
    Section->GetKnotenKoord(*points->Point(1), x, y);
    EXPECT_EQ(x, 200.5);

    const TKOwned<TKClass_GraphicObjects> empty = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    // A drawing without a polyline still clears the old line and releases its objects. The
    // collection itself stays the same, so points remains usable.
    Section->LoadSLine(*empty);
    EXPECT_EQ(points->Count(), 0);
    EXPECT_EQ(onFirst->PositionType(), spt_none);
}

TEST_F(SectionTest, ClearSchnittLineUnplacesEveryObject)
{
    TKClass_SectionObject* direct = AddObject(u"P"_s, 1, 0, 0);
    // Gives the line its first vertex on the object, so that both kinds of placement, direct and
    // projected, are present when the line is cleared.
    DirectVertex(*Section, *direct);
    Line({{10, 0}});
    TKClass_SectionObject* projected = AddObject(u"P"_s, 2, 5, 3, spt_projection);
    Section->ClearSchnittLine();
    EXPECT_EQ(Section->SectionPoints()->Count(), 0);
    EXPECT_EQ(direct->PositionType(), spt_none);
    EXPECT_EQ(projected->PositionType(), spt_none);
}

TEST_F(SectionTest, ProjectionCheckNeedsAGraphicAFrameAndItsGroundLevel)
{
    // A section created on its own has no graphic around it to be checked against.
    const TKOwned<TKClass_Section> loose = TK_Kolvex::CreateRoot<TKClass_Section>();
    EXPECT_EQ(loose->SectionProjectionOK(), 1) << "no graphic";
    EXPECT_EQ(Section->SectionProjectionOK(), 1) << "no object frame";
    TKClass_GraphicObjects* objects = Graphic->GetGraphicObjects();
    // The frame now exists but has no loaded object, so no ground level can be found. The result
    // moves from 1 to 2.
    objects->AddClassToCollection(ClassOf<TKClass_SObjectFrame>());
    EXPECT_EQ(Section->SectionProjectionOK(), 2) << "a frame without its object";
}

TEST_F(SectionTest, TheInstalledModelAnswersFromTheSection)
{
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    // The two scales get different values, and scale is reused for both queries, so neither a
    // mix-up nor an output left unset could pass.
    Section->SectionParams()->SetHorizontalScale(2500);
    Section->SectionParams()->GetScaleParams()->SetScale(200);
    double scale = 0;
    EXPECT_TRUE(model.MasterSectionHorizontalScale(*Graphic, scale));
    EXPECT_EQ(scale, 2500.0);
    EXPECT_TRUE(model.MasterSectionVerticalScale(*Graphic, scale));
    EXPECT_EQ(scale, 200.0);
    // A part deep inside the section, such as its scale or elevation options, leads to the section
    // that holds it, and the section leads to itself. The page belongs to the graphic but not to
    // the section and gives null.
    EXPECT_EQ(model.SectionOf(*Graphic, Section->SectionParams()->GetScaleParams()), Section);
    EXPECT_EQ(model.SectionOf(*Graphic, Section->SectionParams()->SectionElevationOptions.get()), Section);
    EXPECT_EQ(model.SectionOf(*Graphic, Section), Section);
    EXPECT_EQ(model.SectionOf(*Graphic, Graphic->GetGraphicPage()), nullptr);
    EXPECT_FALSE(model.SectionWorkStarted(Section));
    Section->WorkStarted = true;
    EXPECT_TRUE(model.SectionWorkStarted(Section));
    EXPECT_TRUE(Graphic->SectionRunning());
    EXPECT_FALSE(model.SectionHasPoints(Section));
    EXPECT_FALSE(model.SectionHasPlacedObjects(Section));
    AddObject(u"P"_s, 1, 0, 0);
    // An object without a position does not count as placed; the projected one added next does.
    EXPECT_FALSE(model.SectionHasPlacedObjects(Section));
    AddObject(u"P"_s, 2, 0, 0, spt_projection);
    EXPECT_TRUE(model.SectionHasPlacedObjects(Section));
    // A single vertex is enough to count as having points.
    Line({{0, 0}});
    EXPECT_TRUE(model.SectionHasPoints(Section));
    EXPECT_TRUE(Section->AllowPreparePage());
    // The page follows the section when its parameters ask for it; the drawn size is the plan
    // size of the placed elements.
    for (bool konfigure : {true, false}) {
        // Both values are tried, so the answer cannot simply be the default.
        Section->SectionParams()->SetKonfigurePage(konfigure);
        EXPECT_EQ(model.SectionKonfigurePage(Section), konfigure);
    }
    Section->SchnittLCMM = 1234;
    Section->SchnittHCMM = 567;
    qint32 width = 0;
    qint32 height = 0;
    model.SectionDrawnSize(Section, width, height);
    EXPECT_EQ(width, 1234);
    EXPECT_EQ(height, 567);
}

// The tree shows the section's parts only while it is being worked on; the parameters show their
// elevation options, the objects and the line nothing below them.
TEST_F(SectionTest, TheTreeShowsThePartsWhileWorkIsStarted)
{
    AddObject(u"P"_s, 1, 0, 0);
    Line({{0, 0}});
    // Builds the tree anew on each call and returns its outline as text. The handler lives only
    // inside the lambda, so the connection has to be cleared before it returns; otherwise the
    // section would keep a pointer to a destroyed handler.
    const auto shape = [this] {
        RecordingTreeViewHandler handler;
        Section->SetTreeViewUI_Handler(&handler);
        Section->TreeViewUI_AddRootClassTree();
        const QString result = handler.Shape();
        Section->TreeViewUI_ClearConnection();
        return result;
    };
    // The object and the line are already there, yet only the root appears until work is started.
    EXPECT_EQ(shape(), u"Cross-section"_s);
    Section->WorkStarted = true;
    // Without the log and depth-scale classes those scenes have no template and no children.
    EXPECT_EQ(shape(), u"Cross-section(Objects Line of section Scales / Position(Elevation adjustment / Inclination) "
                       u"Cross-section scenarios(Borehole log Borehole name(Text Font Outline Objects to display) "
                       u"Depth scale left Depth scale right))"_s);
}

TEST_F(SectionTest, GenDataFieldNamesAreEmptyWithoutOpenProjects)
{
    TStringList names;
    // An old entry shows that the list is emptied and not merely left without additions.
    names.Add(u"old"_s);
    Section->GetGenDataFieldNames(names);
    EXPECT_EQ(names.Count(), 0);
}

// A graphic written by a build without the section classes keeps its master section as a kept
// record; with the classes it loads into them and is written the same.
TEST_F(SectionTest, GraphicsWithKeptSectionsLoadIntoTheRealClasses)
{
    Section->SetSectionName(u"A-A'"_s);
    // Differs from what a fresh section would have where possible, so that values lost in storing
    // do not go unnoticed.
    Section->SectionParams()->SetMeridian(9);
    Section->SectionParams()->SetCoordFactor(2);
    Scenes()->FindSceneByID(3)->SetOffsetY(-77);
    TKClass_SectionObject* object = AddObject(u"PRJ001"_s, 7, 3500100, 5600200);
    object->SceneIDs()->AddID(3);
    // The first of the two vertices lies on the object at (3500100, 5600200); the second follows
    // 200 m east and 50 m north of it.
    DirectVertex(*Section, *object);
    Line({{3500300, 5600250}});
    // The section receives a copy, so the project can be released before the restart.
    Section->ProjectList()->AddClassCopyToCollection(Project.get());
    const QByteArray written = Saved(*Graphic);
    Project.reset();

    // Starts again without the section classes. The master section then loads as a kept record,
    // and saving has to give back its bytes unchanged.
    Restart(false);
    const TKOwned<TKClass_Graphic> old = Loaded(written);
    ASSERT_NE(ObjectAs<TK_KolvexKept>(old->GetMasterCross()), nullptr);
    const QByteArray keptBytes = Saved(*old);
    EXPECT_EQ(Hex(keptBytes), Hex(written));
    double scale = 0;
    // The scale can be answered even though no TKClass_Section exists here.
    EXPECT_TRUE(SectionSitePlanModel().MasterSectionHorizontalScale(*old, scale)) << "from the kept record";
    EXPECT_EQ(scale, 1000.0);

    // Now with the section classes. The bytes written from the kept record are loaded, so the
    // check covers the full way through both setups.
    Restart(true);
    const TKOwned<TKClass_Graphic> loaded = Loaded(keptBytes);
    auto* section = ObjectAs<TKClass_Section>(loaded->GetMasterCross());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->UserClassName(), u"A-A'"_s);
    EXPECT_EQ(section->SectionParams()->Meridian(), 9.0);
    ASSERT_EQ(section->SectionObjects()->Count(), 1);
    EXPECT_EQ(section->SectionObjects()->Object(0)->PositionType(), spt_direct);
    EXPECT_EQ(section->SectionPoints()->Count(), 2);
    EXPECT_EQ(section->ProjectList()->Count(), 1);
    // A new section gets default scenes 1 to 4. Loading must not add them on top of the stored
    // ones, or ids would appear twice or scenes would be added.
    EXPECT_EQ(section->SceneIDs(), (QList<quint32>{1, 2, 3, 4})) << "the stored scenes, no defaults added";
    EXPECT_EQ(section->Scenes()->FindSceneByID(3)->OffsetY(), -77);
    // The length is brought up to date here before it is read. It includes the coordinate factor:
    // 2 * hypot(200, 50) is about 412.31, not 206.16.
    section->CalcLenDistanz();
    EXPECT_DOUBLE_EQ(section->SchnittLen, 2 * std::hypot(200.0, 50.0));
    // Writing again gives the same bytes, even after the length was calculated.
    EXPECT_EQ(Hex(Saved(*loaded)), Hex(keptBytes));
}

} // namespace
} // namespace TK_Section_test
