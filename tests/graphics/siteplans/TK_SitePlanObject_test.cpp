// Site-plan objects: order and extent, lookups and the tool-map hit test, the paper point in the
// final frame, the previous version's object, and the label search with its rectangles, its
// directions at growing distances, its collisions and limits, and the placement index against
// the full scan on random plans.
#include "graphics/siteplans/TK_SitePlanObject.h"

#include "core/legacy/KL3_Sections.h"
#include "core/model/TK_KolvexClipboard.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

#include <cmath>
#include <limits>

namespace TK_SitePlanObject_test {
namespace {

using Qt::StringLiterals::operator""_s;

class SitePlanObjectTest : public SitePlansFixture {
protected:
    void SetUp() override
    {
        SitePlansFixture::SetUp();
        Objects = TK_Kolvex::CreateRoot<TKClass_SitePlanObjects>();
    }
    void TearDown() override
    {
        Objects.reset();
        SitePlansFixture::TearDown();
    }
    TKClass_SitePlanObject* Add(const QString& name, double x, double y)
    {
        auto* object = ObjectAs<TKClass_SitePlanObject>(Objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        object->SetLongName(name);
        object->SetWorldX(x);
        object->SetWorldY(y);
        object->SetPlanX(x);
        object->SetPlanY(y);
        return object;
    }
    // An object in the plan whose symbol covers the rectangle.
    TKClass_SitePlanObject* AddSymbol(const QString& name, const TKRect& symbol)
    {
        TKClass_SitePlanObject* object = Add(name, 0, 0);
        object->IsInFinalPlan = true;
        object->SymbolRect = symbol;
        return object;
    }
    // The site plan's call: first distance 6, step 10, largest 150, tag end 15, gap 5.
    qint32 Place(TKClass_SitePlanObject* object, qint32 w, qint32 h, const TKRect& limits, bool ignoreLimits,
                 TKL_SitePlanPlace& place, qint32 largest = 150, qint32 step = 10)
    {
        return Objects->CalcPlace(object, h, w, limits.Left, limits.Top, limits.Right, limits.Bottom, 1, ignoreLimits,
                                  6, largest, step, 15, 5, place);
    }

    TKOwned<TKClass_SitePlanObjects> Objects;
};

TEST_F(SitePlanObjectTest, OrderAndExtent)
{
    EXPECT_EQ(Objects->ObjectsMinR, 1e27);
    EXPECT_EQ(Objects->ObjectsMaxH, -1e27);
    Objects->HandleObjectsChange();
    EXPECT_EQ(Objects->ObjectsMinR, 1e27);
    EXPECT_EQ(Objects->ObjectsMaxR, -1e27);
    // All on one point: 100 wide and high about it.
    Add(u"A"_s, 3500000, 5600000);
    Add(u"B"_s, 3500000, 5600000);
    Objects->HandleObjectsChange();
    EXPECT_EQ(Objects->ObjectsMinR, 3499950.0);
    EXPECT_EQ(Objects->ObjectsMaxR, 3500050.0);
    EXPECT_EQ(Objects->ObjectsMinH, 5599950.0);
    EXPECT_EQ(Objects->ObjectsMaxH, 5600050.0);
    // Descending by world x; the extent of the plan points.
    Add(u"C"_s, 3500400, 5600000)->SetPlanY(5600300);
    Add(u"D"_s, 3499000.5, 5600000);
    Objects->HandleObjectsChange();
    QStringList order;
    for (qsizetype i = 0; i < Objects->Count(); ++i)
        order << Objects->Object(i)->UserClassName();
    EXPECT_EQ(order.first(), u"C"_s);
    EXPECT_EQ(order.last(), u"D"_s);
    EXPECT_EQ(Objects->ObjectsMinR, 3499000.5);
    EXPECT_EQ(Objects->ObjectsMaxR, 3500400.0);
    EXPECT_EQ(Objects->ObjectsMinH, 5600000.0);
    EXPECT_EQ(Objects->ObjectsMaxH, 5600300.0);
    // A loaded collection is sorted and measured at once.
    Objects->Object(0)->SetWorldX(1);
    const TKOwned<TK_Kolvex> loaded = FromRecord(Record(*Objects), nullptr, false);
    const auto* reloaded = ObjectAs<TKClass_SitePlanObjects>(loaded.get());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->Object(reloaded->Count() - 1)->LongName(), u"C"_s);
    EXPECT_EQ(reloaded->ObjectsMaxR, 3500400.0);
    EXPECT_EQ(Objects->UserClassName(), u"Objects"_s);
    TTK_ClipboardInfo info;
    Objects->GetClipboardInfo(ClassOf<TKClass_SitePlanObjects>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

TEST_F(SitePlanObjectTest, LookupsAndTheToolMapHitTest)
{
    TKClass_SitePlanObject* a = Add(u"A"_s, 0, 0);
    a->SetProjectID(u"PRJ01"_s);
    a->SetLocationID(4);
    TKClass_SitePlanObject* b = Add(u"B"_s, 0, 0);
    b->SetProjectID(u"prj01"_s);
    b->SetLocationID(4);
    EXPECT_EQ(Objects->ReturnBrg(u"prj01"_s, 4), b);
    EXPECT_EQ(Objects->ReturnBrg(u"PRJ01"_s, 4), a);
    EXPECT_EQ(Objects->ReturnBrg(u"PRJ01"_s, 5), nullptr);

    a->MapPapX = 10;
    a->MapPapY = 10;
    b->MapPapX = 30;
    b->MapPapY = 30;
    const struct {
        QPoint Mouse;
        qsizetype Index;
    } rows[] = {{{7, 7}, 0}, {{12, 12}, 0}, {{13, 13}, -1}, {{13, 10}, -1}, {{27, 33}, -1}, {{27, 32}, 1}};
    for (const auto& row : rows) {
        qsizetype index = 99;
        const TKClass_SitePlanObject* hit = Objects->FirstInRect(row.Mouse, 3, index);
        EXPECT_EQ(index, row.Index) << row.Mouse.x() << "," << row.Mouse.y();
        EXPECT_EQ(hit, row.Index < 0 ? nullptr : Objects->Object(row.Index));
    }
}

TEST_F(SitePlanObjectTest, PaperPointInTheFinalFrame)
{
    TKClass_SitePlanObject* object = Add(u"A"_s, 250, 100);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* Name;
        double X, Y;
        bool South;
        double Scale;
        bool Inside;
        qint32 PapX, PapY;
    } rows[] = {
        {"north", 250, 100, false, 25000, true, 200, 360},
        {"south", 250, 100, true, 25000, true, 200, 240},
        {"corner", 1000, 500, false, 25000, true, 500, 200},
        {"outside", 1000.5, 500, false, 25000, false, 500, 200},
        {"scale 0", 250, 100, false, 0, false, 0, 0},
        {"no coordinate", nan, 100, false, 25000, false, 0, 0},
    };
    for (const auto& row : rows) {
        object->SetPlanX(row.X);
        object->SetPlanY(row.Y);
        object->FinalPapX = object->FinalPapY = 0;
        EXPECT_EQ(object->CheckObjectInFinalPlan(100, 200, row.South, 1.0, row.Scale, 500, 1000, 0, 0), row.Inside)
            << row.Name;
        EXPECT_EQ(object->IsInFinalPlan, row.Inside) << row.Name;
        if (row.PapX != 0 || row.PapY != 0) {
            EXPECT_EQ(object->FinalPapX, row.PapX) << row.Name;
            EXPECT_EQ(object->FinalPapY, row.PapY) << row.Name;
        }
    }
    // The collection places every object and clears the labels of those in the plan.
    object->SetPlanX(250);
    object->SetPlanY(100);
    object->SymbolDimension = {-12, -7, 12, 7};
    object->TextRect = {1, 2, 3, 4};
    object->TextPosCalculated = true;
    object->HasRemovedGraphicElements = true;
    Objects->CalcFinalPosition(100, 200, false, 1.0, 25000, 500, 1000, 0, 0);
    EXPECT_EQ(object->SymbolRect, (TKRect{188, 353, 212, 367}));
    EXPECT_EQ(object->TextRect, TKRect());
    EXPECT_FALSE(object->TextPosCalculated || object->HasRemovedGraphicElements);
}

TEST_F(SitePlanObjectTest, PreviousVersionObject)
{
    TKLO_LPBrg old;
    old.PrjID = u"PRJ007"_s;
    old.LocID = 12;
    old.ShortName = u"B 1"_s;
    old.LongName = u"Borehole 1"_s;
    old.XCoord = 3500000.5;
    old.YCoord = 5600000.25;
    old.XCoordKorr = 4500000.5;
    old.YCoordKorr = 5600100.25;
    TKClass_SitePlanObject* object = Add(QString(), 0, 0);
    object->CONV3TO5(old);
    EXPECT_EQ(object->ProjectID(), u"PRJ007"_s);
    EXPECT_EQ(object->LocationID(), 12);
    EXPECT_EQ(object->ShortName(), u"B 1"_s);
    EXPECT_EQ(object->UserClassName(), u"Borehole 1"_s);
    EXPECT_EQ(object->WorldX(), 3500000.5);
    EXPECT_EQ(object->WorldY(), 5600000.25);
    EXPECT_EQ(object->PlanX(), 4500000.5);
    EXPECT_EQ(object->PlanY(), 5600100.25);
    // Without a loaded object the names and coordinates stay.
    object->RefreshDataFromLocation(u"XCOORD"_s, u"YCOORD"_s, 9);
    EXPECT_EQ(object->PlanX(), 4500000.5);
}

TEST_F(SitePlanObjectTest, LabelRectanglesAndAnchors)
{
    EXPECT_EQ(SitePlanLabelRect(12, {500, 500}, 100, 30, true), (TKRect{400, 500, 501, 531}));
    EXPECT_EQ(SitePlanLabelRect(12, {500, 500}, 100, 30, false), (TKRect{400, 500, 500, 530}));
    // Halves to even: 25 x 0.5 = 12.5 gives 12.
    EXPECT_EQ(SitePlanLabelRect(2, {0, 0}, 25, 10, true), (TKRect{-12, -10, 13, 1}));
    const TKRect symbol{100, 200, 125, 215};
    const struct {
        qint32 Direction;
        QPoint Anchor, End;
    } rows[] = {
        {1, {136, 189}, {140, 185}},  {4, {136, 226}, {140, 230}},  {6, {136, 207}, {140, 207}},
        {8, {112, 189}, {112, 185}},  {11, {112, 226}, {112, 230}}, {13, {89, 226}, {85, 230}},
        {16, {89, 189}, {85, 185}},   {18, {89, 207}, {85, 207}},
    };
    for (const auto& row : rows) {
        QPoint anchor;
        QPoint end;
        SitePlanAnchorAndTagEnd(symbol, row.Direction, 11, 15, anchor, end);
        EXPECT_EQ(anchor, row.Anchor) << row.Direction;
        EXPECT_EQ(end, row.End) << row.Direction;
    }
    // A rectangle holds its left and top edge only.
    EXPECT_TRUE(SitePlanRectContains(symbol, 100, 200));
    EXPECT_FALSE(SitePlanRectContains(symbol, 125, 210));
    EXPECT_FALSE(SitePlanRectContains(symbol, 110, 215));
    EXPECT_TRUE(SitePlanRectsIntersect(symbol, {124, 214, 130, 230}));
    EXPECT_FALSE(SitePlanRectsIntersect(symbol, {125, 200, 130, 230}));
    EXPECT_FALSE(SitePlanRectsIntersect(symbol, {110, 205, 110, 205}));
}

// Small scenes around an object with its symbol at (1000, 1000, 1020, 1020) and a label of
// 100 x 30, within the limits (0, 0, 5000, 5000) unless said otherwise.
TEST_F(SitePlanObjectTest, LabelSearch)
{
    const TKRect open{0, 0, 5000, 5000};
    const TKRect symbol{1000, 1000, 1020, 1020};
    struct Row {
        const char* Name;
        QList<TKRect> Neighbours;
        TKRect Limits;
        bool IgnoreLimits;
        qint32 W, H;
        qint32 Result, Direction;
        QPoint Anchor, TagStart, TagEnd;
    };
    const Row rows[] = {
        {"alone", {}, open, false, 100, 30, 2, 1, {1031, 989}, {1026, 994}, {1035, 985}},
        {"zero-size text", {{1025, 960, 1200, 1000}}, open, false, 0, 0, 2, 1, {1031, 989}, {1026, 994}, {1035, 985}},
        // A neighbour's symbol right above: directions 1 to 2 collide, 3 (below right) is free.
        {"neighbour above", {{1025, 900, 1200, 995}}, open, false, 100, 30, 2, 3, {1031, 1031}, {1026, 1026},
         {1035, 1035}},
        // Limits that leave room only below left (14); ignored, the first direction wins.
        {"limits", {}, {0, 1000, 1000, 5000}, false, 100, 30, 2, 14, {989, 1031}, {994, 1026}, {985, 1035}},
        {"limits ignored", {}, {0, 1000, 1000, 5000}, true, 100, 30, 2, 1, {1031, 989}, {1026, 994}, {1035, 985}},
        // No room anywhere: direction 1 at the first distance, result 0.
        {"no room", {}, {0, 0, 10, 10}, false, 100, 30, 0, 1, {1031, 989}, {1026, 994}, {1035, 985}},
    };
    for (const Row& row : rows) {
        Objects->FreeAll();
        TKClass_SitePlanObject* object = AddSymbol(u"A"_s, symbol);
        for (const TKRect& neighbour : row.Neighbours)
            AddSymbol(u"N"_s, neighbour);
        TKL_SitePlanPlace place;
        EXPECT_EQ(Place(object, row.W, row.H, row.Limits, row.IgnoreLimits, place), row.Result) << row.Name;
        EXPECT_EQ(place.Direction, row.Direction) << row.Name;
        EXPECT_EQ(place.TextAnchor, row.Anchor) << row.Name;
        EXPECT_EQ(place.TagStart, row.TagStart) << row.Name;
        EXPECT_EQ(place.TagEnd, row.TagEnd) << row.Name;
        EXPECT_EQ(object->TextRect, SitePlanLabelRect(row.Direction, row.Anchor, row.W, row.H, true)) << row.Name;
    }
}

// Only up-right of (1040, 980) is within the limits, which direction 1 reaches at distance 16
// (anchor 1041, 979); a neighbour's symbol on its first anchor (1031, 989) removes it for good.
TEST_F(SitePlanObjectTest, ADirectionHittingASymbolIsNotTriedAgain)
{
    const TKRect limits{1040, 0, 5000, 980};
    for (const bool blocked : {false, true}) {
        Objects->FreeAll();
        TKClass_SitePlanObject* object = AddSymbol(u"A"_s, {1000, 1000, 1020, 1020});
        if (blocked)
            AddSymbol(u"N"_s, {1029, 987, 1033, 991});
        TKL_SitePlanPlace place;
        EXPECT_EQ(Place(object, 100, 30, limits, false, place), blocked ? 0 : 2) << blocked;
        EXPECT_EQ(place.Direction, 1);
        EXPECT_EQ(place.TextAnchor, blocked ? QPoint(1031, 989) : QPoint(1041, 979)) << blocked;
    }
}

// Of two objects competing for one place the first placed keeps it; the other's label avoids it.
TEST_F(SitePlanObjectTest, TheFirstPlacedKeepsItsPlace)
{
    TKClass_SitePlanObject* west = Add(u"West"_s, 100, 0);
    TKClass_SitePlanObject* east = Add(u"East"_s, 160, 0);
    Objects->HandleObjectsChange();
    ASSERT_EQ(Objects->Object(0), east);
    east->IsInFinalPlan = west->IsInFinalPlan = true;
    east->SymbolRect = {1100, 1000, 1120, 1020};
    west->SymbolRect = {1000, 1000, 1020, 1020};
    TKL_SitePlanPlace first;
    ASSERT_EQ(Place(east, 100, 30, {0, 0, 5000, 5000}, false, first), 2);
    EXPECT_EQ(first.Direction, 1);
    east->TextPosCalculated = true;
    TKL_SitePlanPlace second;
    ASSERT_EQ(Place(west, 100, 30, {0, 0, 5000, 5000}, false, second), 2);
    // Right above (1) runs into the label of East; centred above (2) is free.
    EXPECT_EQ(second.Direction, 2);
    EXPECT_FALSE(SitePlanRectsIntersect(west->TextRect, east->TextRect));
}

// Random plans: the placement index and the full scan place every label alike, also for
// searches that reach far beyond the plan (past the index's margin, into its border cells).
TEST_F(SitePlanObjectTest, PlacementIndexAgreesWithTheFullScan)
{
    struct TPlan {
        int Count;
        qint32 Largest;
        qint32 Step;
        bool IgnoreLimits;
        double Width;
        double Height;
    };
    // The last two crowd the objects into a corner and search far out.
    const TPlan plans[] = {{250, 150, 10, false, 1500, 1000}, {310, 150, 10, false, 1500, 1000},
                           {370, 150, 10, false, 1500, 1000}, {430, 150, 10, false, 1500, 1000},
                           {300, 4000, 250, true, 200, 150},   {200, 3000, 120, true, 100, 100}};
    QRandomGenerator random(4711);
    qsizetype moved = 0;
    qsizetype noRoom = 0;
    qsizetype far = 0;
    for (const TPlan& plan : plans) {
        Objects->FreeAll();
        for (int i = 0; i < plan.Count; ++i) {
            const double x = random.bounded(plan.Width);
            const double y = random.bounded(plan.Height);
            TKClass_SitePlanObject* object = Add(u"O%1"_s.arg(i), x, y);
            object->SymbolDimension = {-10, -10, 10, 10};
        }
        Objects->HandleObjectsChange();
        QList<QString> results[2];
        for (const bool useIndex : {true, false}) {
            Objects->UsePlaceIndex = useIndex;
            // Scale 10000, frame 0..1500 x 0..1000 on paper from (0, 0).
            Objects->CalcFinalPosition(0, 0, false, 1.0, 10000, 1000, 1500, 0, 0);
            for (qsizetype i = 0; i < Objects->Count(); ++i) {
                TKClass_SitePlanObject* object = Objects->Object(i);
                TKL_SitePlanPlace place;
                const qint32 found = Place(object, 60 + (i % 5) * 20, 25, {0, 0, 1500, 1000}, plan.IgnoreLimits, place,
                                           plan.Largest, plan.Step);
                object->TextPosCalculated = found == 2;
                results[useIndex ? 0 : 1] << u"%1 %2 %3,%4"_s.arg(found).arg(place.Direction).arg(place.TextAnchor.x()).arg(
                                                 place.TextAnchor.y());
                if (useIndex && found == 2 && (place.TextAnchor.x() < -1000 || place.TextAnchor.x() > 2500
                                               || place.TextAnchor.y() < -1000 || place.TextAnchor.y() > 2000))
                    ++far;
            }
        }
        EXPECT_EQ(results[0], results[1]) << "plan of " << plan.Count;
        moved += results[0].filter(QRegularExpression(u"^2 ([2-9]|1[0-8]) "_s)).size();
        noRoom += results[0].filter(QRegularExpression(u"^0 "_s)).size();
    }
    EXPECT_GT(moved, 0) << "some labels moved";
    EXPECT_GT(noRoom, 0) << "some found no room";
    EXPECT_GT(far, 0) << "some labels went beyond the index's margin";
}

} // namespace
} // namespace TK_SitePlanObject_test
