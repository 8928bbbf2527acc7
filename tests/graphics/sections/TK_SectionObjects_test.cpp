// The objects and the line of a cross section: searches, extents, scene ids and positions, the
// previous version's objects, the ungenerate line file and round trips of the stored classes.
#include "graphics/sections/TK_SectionObjects.h"

#include "core/legacy/KL3_Sections.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TKLU_UngResult.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SectionObjects_test {
namespace {

// Checks the objects and the line of one section, from searches and extents to storage. The tests
// build their data with AddObject and Line, read it back through the section's two collections,
// and go through records or files where storage is concerned. TEST_F makes a new fixture for each
// test, so no objects carry over between tests. Within a test the collection keeps growing, so
// expected counts and positions depend on the order of the AddObject calls. Objects added without
// a position type count as unplaced, and several searches skip them.
class SectionObjectsTest : public SectionsFixture {
protected:
    TKClass_SectionObjects* Objects() const { return Section->SectionObjects(); }
};

// The tolerance holds for each axis by itself. The point 99.9911, 199.9911 is 0.0089 off on both
// axes and still hits, although its straight distance is about 0.0126. An offset of 0.009 on one
// axis already misses.
TEST_F(SectionObjectsTest, FirstOnPntHitsWithinTheOpenTolerance)
{
    EXPECT_EQ(Objects()->FirstOnPnt(100, 200), nullptr) << "empty collection";
    AddObject(u"P1"_s, 1, 50, 50);
    TKClass_SectionObject* object = AddObject(u"P1"_s, 2, 100, 200);
    // This object lies within the tolerance of some rows too. At x = 100.0089 it is only 0.0079
    // away and the expected object 0.0089, so the rows prove that the first match in collection
    // order wins, not the nearest.
    AddObject(u"P1"_s, 3, 100.001, 200);
    const struct {
        const char* Name;
        double X, Y;
        bool Found;
    } rows[] = {
        {"exactly on it", 100, 200, true},
        {"0.0089 right", 100.0089, 200, true},
        {"0.0089 left and below", 99.9911, 199.9911, true},
        {"0.009 left", 99.991, 200, false},
        {"0.009 above", 100, 200.009, false},
        {"far away", 300, 200, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Objects()->FirstOnPnt(row.X, row.Y), row.Found ? object : nullptr) << row.Name;
}

// The search uses the paper position in MapPapX and MapPapY, not the world coordinates 50, 50.
// With a half width of 3 and the object at 40, 60, points from 37 to 42 across and from 57 to 62
// down find it, while 43 and 63 miss.
TEST_F(SectionObjectsTest, FirstInRectExcludesTheRightAndBottomEdge)
{
    TKClass_SectionObject* object = AddObject(u"P1"_s, 1, 50, 50);
    object->MapPapX = 40;
    object->MapPapY = 60;
    const struct {
        const char* Name;
        qint32 X, Y;
        bool Found;
    } rows[] = {
        {"on it", 40, 60, true},       {"3 left", 37, 60, true},         {"3 above", 40, 57, true},
        {"3 right", 43, 60, false},    {"3 below", 40, 63, false},       {"2 right and below", 42, 62, true},
        {"4 left", 36, 60, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Objects()->FirstInRect(QPoint(row.X, row.Y), 3), row.Found ? object : nullptr) << row.Name;
}

TEST_F(SectionObjectsTest, CalcMinMaxWidensASingleValue)
{
    double minR = 0;
    double minH = 0;
    double maxH = 0;
    double maxR = 0;
    // With no objects the result is false, and the zeros passed in are overwritten with inverted
    // limits, the minimum at 1e27 and the maximum at -1e27. A caller must test the result before
    // using them as an extent.
    EXPECT_FALSE(Objects()->CalcMinMax(minR, minH, maxH, maxR));
    EXPECT_EQ(minR, 1e27);
    EXPECT_EQ(minH, 1e27);
    EXPECT_EQ(maxR, -1e27);
    EXPECT_EQ(maxH, -1e27);
    // One object has no extent on either axis, so 50 is added on each side: 3500000 - 50 gives
    // minR 3499950, and 5600000 + 50 gives maxH 5600050.
    AddObject(u"P1"_s, 1, 3500000, 5600000);
    EXPECT_TRUE(Objects()->CalcMinMax(minR, minH, maxH, maxR));
    EXPECT_EQ(maxR - minR, 100.0);
    EXPECT_EQ(maxH - minH, 100.0);
    EXPECT_EQ(minR, 3499950.0);
    EXPECT_EQ(maxH, 5600050.0);
    // Each axis is widened on its own. The two objects now span 200 in x, which is kept as it is,
    // but they share one y value, so that axis still gets the extent of 100.
    AddObject(u"P1"_s, 2, 3500200, 5600000, spt_direct);
    EXPECT_TRUE(Objects()->CalcMinMax(minR, minH, maxH, maxR));
    EXPECT_EQ(minR, 3500000.0);
    EXPECT_EQ(maxR, 3500200.0);
    EXPECT_EQ(maxH - minH, 100.0);
}

TEST_F(SectionObjectsTest, LookupsByIdentityLayerAndOrder)
{
    TKClass_SectionObject* a = AddObject(u"PRJ1"_s, 7, 0, 0, spt_direct);
    TKClass_SectionObject* b = AddObject(u"PRJ1"_s, 8, 0, 0);
    TKClass_SectionObject* c = AddObject(u"PRJ2"_s, 7, 0, 0, spt_projection);
    a->SetGraphicLayerID(3);
    // The objects b and c share layer 4. Since b comes first but is unplaced, the layer search
    // below has to pass over it and return c.
    b->SetGraphicLayerID(4);
    c->SetGraphicLayerID(4);
    EXPECT_EQ(Objects()->ReturnBrg(u"PRJ1"_s, 7), a);
    EXPECT_EQ(Objects()->ReturnBrg(u"PRJ2"_s, 7), c);
    EXPECT_EQ(Objects()->ReturnBrg(u"prj1"_s, 7), nullptr) << "project ids compare exactly";
    EXPECT_EQ(Objects()->ReturnBrg(u"PRJ1"_s, 9), nullptr);
    // Counts the placed objects a and c and leaves out b.
    EXPECT_EQ(Objects()->SchnittBrgC(), 2);
    EXPECT_EQ(Objects()->FindSectionObjectByLayer(4), c) << "only placed objects";
    EXPECT_EQ(Objects()->FindSectionObjectByLayer(5), nullptr);
    // Position 2 is c. Going back from there, b at position 1 is skipped as unplaced, and a at
    // position 0 is the answer. Position 0 has nothing before it and gives null.
    EXPECT_EQ(Objects()->FindPreviousObjectInSection(2), a);
    EXPECT_EQ(Objects()->FindPreviousObjectInSection(0), nullptr);
    // The object c has the type spt_projection, yet the type alone is not enough for this check.
    EXPECT_FALSE(Objects()->HasProjectedObjects()) << "no object is loaded into a frame";
}

TEST_F(SectionObjectsTest, ObjectsStartAndEndArePlacedPaperPositions)
{
    // Starting at -1 shows that both values are set to 0 when there is no placed object, not just
    // left alone.
    qint32 start = -1;
    qint32 end = -1;
    Objects()->GetObjectsStartEnd(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    TKClass_SectionObject* unplaced = AddObject(u"P1"_s, 1, 0, 0);
    // The unplaced objects get paper positions 10 and 5, left of every placed one. If they were
    // counted, the start would drop below 700.
    unplaced->PapX = 10;
    TKClass_SectionObject* only = AddObject(u"P1"_s, 2, 0, 0, spt_direct);
    only->PapX = 700;
    // A single placed object is both start and end.
    Objects()->GetObjectsStartEnd(start, end);
    EXPECT_EQ(start, 700);
    EXPECT_EQ(end, 700);
    TKClass_SectionObject* last = AddObject(u"P1"_s, 3, 0, 0, spt_projection);
    last->PapX = 1200;
    AddObject(u"P1"_s, 4, 0, 0)->PapX = 5;
    Objects()->GetObjectsStartEnd(start, end);
    EXPECT_EQ(start, 700);
    EXPECT_EQ(end, 1200);
}

TEST_F(SectionObjectsTest, ScenePositionsAreMadeOnceAndDefaultToZero)
{
    TKClass_SectionObject* object = AddObject(u"P1"_s, 1, 0, 0);
    TKClass_SectionObjectScenePositions* positions = object->ScenePositions();
    // Reading the position of an unknown scene gives the zero point without making an entry, as
    // the null from FindPosition right after it shows. Only PositionNeed creates one.
    EXPECT_EQ(positions->GetPosition(4), QPoint(0, 0));
    EXPECT_EQ(positions->FindPosition(4), nullptr);
    TKClass_SectionObjectScenePosition* entry = positions->PositionNeed(4);
    entry->SetOffsetX(-30);
    entry->SetOffsetY(12);
    EXPECT_EQ(positions->PositionNeed(4), entry);
    EXPECT_EQ(positions->Count(), 1);
    EXPECT_EQ(positions->GetPosition(4), QPoint(-30, 12));
    // Deleting an id that has no entry changes nothing.
    positions->DeletePosition(9);
    EXPECT_EQ(positions->Count(), 1);
    positions->DeletePosition(4);
    EXPECT_EQ(positions->Count(), 0);
}

TEST_F(SectionObjectsTest, SceneIDsAreAddedOnceAndDeletedWithTheirPositions)
{
    TKClass_SectionObject* a = AddObject(u"P1"_s, 1, 0, 0);
    TKClass_SectionObject* b = AddObject(u"P1"_s, 2, 0, 0);
    a->SceneIDs()->AddID(2);
    a->SceneIDs()->AddID(5);
    // AddID on a single object does not look for duplicates, so the list becomes 2,5,2. AddSceneID
    // on the collection does: a already has 5 and only gains 3, while b gains both.
    a->SceneIDs()->AddID(2);
    a->ScenePositions()->PositionNeed(2)->SetOffsetX(7);
    b->ScenePositions()->PositionNeed(5);
    Objects()->AddSceneID(5);
    Objects()->AddSceneID(3);
    EXPECT_EQ(a->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"2,5,2,3"_s);
    EXPECT_EQ(b->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"5,3"_s);
    // Takes one 2 out of 2,5,2,3 and also drops the stored position for scene 2, even though the
    // id is still in the list once more.
    Objects()->DeleteSceneID(2);
    EXPECT_EQ(a->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"5,2,3"_s) << "the first occurrence only";
    EXPECT_EQ(a->ScenePositions()->FindPosition(2), nullptr);
    Objects()->DeleteSceneID(5);
    EXPECT_EQ(b->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"3"_s);
    EXPECT_EQ(b->ScenePositions()->Count(), 0);
    Objects()->ResetSceneIDs();
    EXPECT_EQ(a->SceneIDs()->Count(), 0);
    EXPECT_EQ(b->SceneIDs()->Count(), 0);
}

// Converts one old record for each placement value. Only 1 and 2 have a counterpart; 0 and the
// unknown 3 both become spt_none.
TEST_F(SectionObjectsTest, OldObjectsConvertPlacementAndSceneFlags)
{
    const struct {
        quint8 PosArt;
        TSectionPositionType Expected;
    } rows[] = {{1, spt_direct}, {2, spt_projection}, {0, spt_none}, {3, spt_none}};
    for (const auto& row : rows) {
        TKLO_PSBrg old;
        old.PrjID = u"PRJ007"_s;
        old.LocID = 12;
        old.ShortName = u"B 1"_s;
        old.LongName = u"Borehole 1"_s;
        old.XCoord = 3500000.5;
        old.YCoord = 5600000.25;
        old.XCoordKorr = 4300000.5;
        old.YCoordKorr = 5600100.25;
        old.VIXCoord = 4300001;
        old.VIYCoord = 5600101;
        old.Abschnitt = 2;
        old.ZBeg = 104.5;
        old.ZEnd = 30;
        old.PosArt = row.PosArt;
        // The old flags count from 0 and scene ids from 1, so flags 2 and 6 become the ids 3 and
        // 7.
        old.ScUse[2] = true;
        old.ScUse[6] = true;
        TKClass_SectionObject* object = AddObject(QString(), 0, 0, 0);
        // This id must be gone after the conversion, which proves that the scene list is replaced
        // and not added to.
        object->SceneIDs()->AddID(40);
        object->CONV3TO5(old);
        EXPECT_EQ(object->PositionType(), row.Expected) << int(row.PosArt);
        EXPECT_EQ(object->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"3,7"_s);
        EXPECT_EQ(object->ProjectID(), u"PRJ007"_s);
        EXPECT_EQ(object->LocationID(), 12);
        EXPECT_EQ(object->ShortName(), u"B 1"_s);
        EXPECT_EQ(object->UserClassName(), u"Borehole 1"_s);
        EXPECT_EQ(object->XCoord(), 3500000.5);
        EXPECT_EQ(object->YCoord(), 5600000.25);
        EXPECT_EQ(object->ZCoordB(), 104.5);
        EXPECT_EQ(object->ZCoordE(), 30.0);
        EXPECT_EQ(object->XCalcCoord(), 4300000.5);
        EXPECT_EQ(object->YCalcCoord(), 5600100.25);
        EXPECT_EQ(object->XICoord(), 4300001.0);
        EXPECT_EQ(object->YICoord(), 5600101.0);
        EXPECT_EQ(object->LineSection(), 2);
    }
}

TEST_F(SectionObjectsTest, LineVertexSearchesAreExact)
{
    // The first and last vertex are equal, so the search for 10, 20 also shows that the first
    // match is returned.
    Line({{10, 20}, {30.5, 40}, {10, 20}});
    TKClass_SectionPoints* points = Section->SectionPoints();
    EXPECT_EQ(points->FindSectionPoint(30.5, 40), points->Point(1));
    EXPECT_EQ(points->FindSectionPoint(10, 20), points->Point(0));
    // Vertices are compared without any tolerance, unlike the objects in FirstOnPnt.
    EXPECT_EQ(points->FindSectionPoint(30.5000001, 40), nullptr);
    EXPECT_EQ(points->Point(0)->LocationID(), -1);
    EXPECT_EQ(points->Point(1)->ParentKolvex, points);
    // GetMaxLineKoord only widens the values it is given. The caller must therefore start with
    // inverted limits, or old values would stay in the result.
    double minR = 1e27;
    double minH = 1e27;
    double maxH = -1e27;
    double maxR = -1e27;
    points->GetMaxLineKoord(minR, minH, maxH, maxR);
    EXPECT_EQ(minR, 10.0);
    EXPECT_EQ(maxR, 30.5);
    EXPECT_EQ(minH, 20.0);
    EXPECT_EQ(maxH, 40.0);
    points->Clear();
    minR = 5;
    points->GetMaxLineKoord(minR, minH, maxH, maxR);
    EXPECT_EQ(minR, 5.0) << "left unchanged without vertices";
}

// The line written as an ungenerate file reads back through the element collection's line
// reader as one open polyline in world coordinates.
TEST_F(SectionObjectsTest, TheLineSavedAsUngenerateReadsBack)
{
    // All fractions here are short enough for the five decimals of the file and exact in binary,
    // so the coordinates can be compared for equality after the way through text.
    Line({{3500100.25, 5600200.5}, {3500300, 5600250.125}, {3500350.75, 5600400}});
    const QString file = FilePath(u"CrossSectionLine.lin"_s);
    Section->SectionPoints()->SaveAsUngenerateLin(file);
    // The line number comes first, then one vertex per row. The first END closes the line and the
    // second one the file.
    EXPECT_EQ(ReadFile(file), QByteArray("1\r\n3500100.25000 5600200.50000\r\n3500300.00000 5600250.12500\r\n"
                                         "3500350.75000 5600400.00000\r\nEND\r\nEND\r\n"));
    TKClass_GraphicObjects* objects = Graphic->GetGraphicObjects();
    TKL_ELM_UngResult result;
    objects->LoadUngenerateLin(file, nullptr, 0, result);
    ASSERT_EQ(objects->Count(), 1);
    const auto* polyline = ObjectAs<TKClass_DrawPolyLine>(objects->CollectionItemClass(0));
    ASSERT_NE(polyline, nullptr);
    const TKClass_PolyPoints* points = polyline->PolyPoints();
    ASSERT_EQ(points->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const auto* point = ObjectAs<TKClass_PolyPoint>(points->CollectionItemClass(i));
        EXPECT_EQ(point->RX(), Section->SectionPoints()->Point(i)->XCoord()) << i;
        EXPECT_EQ(point->RY(), Section->SectionPoints()->Point(i)->YCoord()) << i;
    }
}

TEST_F(SectionObjectsTest, StoredClassesRoundTrip)
{
    TKClass_SectionObject* object = AddObject(u"PRJ1"_s, 7, 3500000.125, 5600000.5, spt_projection);
    object->SetShortName(u"B7"_s);
    object->SetLongName(u"Bohrung 7"_s);
    object->SetZCoordB(101.25);
    object->SetZCoordE(-12.5);
    object->SetXICoord(3500001);
    object->SetYICoord(5600001);
    object->SetLineSection(3);
    object->SetGraphicLayerID(11);
    object->SceneIDs()->AddID(4);
    object->SceneIDs()->AddID(2);
    object->ScenePositions()->PositionNeed(4)->SetOffsetY(-25);
    AddObject(u"PRJ1"_s, 8, 1, 2);
    Line({{1.5, 2.5}});
    // The last two arguments are given with y first: 6.5 comes back as YCoord and 5.5 as XCoord.
    Section->SectionPoints()->AddPoint(3, 4, 7, u"PRJ1"_s, 6.5, 5.5);
    for (TK_Kolvex* original : {static_cast<TK_Kolvex*>(Objects()), static_cast<TK_Kolvex*>(Section->SectionPoints())}) {
        // The loaded copy is a root: its record differs only in the ident (the second byte).
        const TKOwned<TK_Kolvex> copy = RoundTrip(*original);
        EXPECT_EQ(Hex(Record(*copy).mid(2)), Hex(Record(*original).mid(2))) << original->ClassName().toStdString();
        // With true as the last argument, the record is read as if its class were unknown and
        // comes back as a TK_KolvexKept. Its own record is then read with the real class, which
        // must give back every byte, the ident included.
        const TKOwned<TK_Kolvex> kept = FromRecord(Record(*original), nullptr, true);
        ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
        const TKOwned<TK_Kolvex> real = FromRecord(Record(*kept), nullptr, false);
        EXPECT_EQ(real->ClassType(), original->ClassType());
        EXPECT_EQ(Hex(Record(*real)), Hex(Record(*original)));
    }
    const TKOwned<TK_Kolvex> copy = RoundTrip(*Objects());
    auto* objects = ObjectAs<TKClass_SectionObjects>(copy.get());
    ASSERT_EQ(objects->Count(), 2);
    // Only the projected object counts as used; the second one was added without a placement.
    EXPECT_EQ(objects->LoadedUsedObjectCount, 1);
    const TKClass_SectionObject* loaded = objects->Object(0);
    EXPECT_EQ(loaded->PositionType(), spt_projection);
    // The ids come back in the order they were added, not sorted.
    EXPECT_EQ(loaded->SceneIDs()->GetSeparatedIDs(QLatin1Char(',')), u"4,2"_s);
    // Only the y offset was set, so x keeps its zero.
    EXPECT_EQ(loaded->ScenePositions()->GetPosition(4), QPoint(0, -25));
    EXPECT_EQ(loaded->LineSection(), 3);
    EXPECT_EQ(loaded->Abstand, -1.0);
    EXPECT_EQ(loaded->ObjectFrame, nullptr);
    EXPECT_EQ(objects->Object(1)->LineSection(), -1);
    const TKOwned<TK_Kolvex> line = RoundTrip(*Section->SectionPoints());
    const auto* vertex = ObjectAs<TKClass_SectionPoints>(line.get())->Point(1);
    EXPECT_EQ(vertex->XCoord(), 5.5);
    EXPECT_EQ(vertex->YCoord(), 6.5);
    EXPECT_EQ(vertex->LocationID(), 7);
    EXPECT_EQ(vertex->ProjectID(), u"PRJ1"_s);
    EXPECT_EQ(vertex->PapX, 0) << "pixel positions are not stored";
}

} // namespace
} // namespace TK_SectionObjects_test
