/*
 * Checks a line element, held as a start point and a signed vector to its end, through the calls
 * made on it when it is edited, drawn, exported and stored. Line() builds one in the document or
 * in a group, Drag() replays a mouse drag, and Placement() and ExtR show the outcome. A rule
 * behind many of the numbers is that the vector does not point upwards: a line that would do so is
 * stored from its other end. Tests that need a certain scale call SetW2Pix before Line(), which
 * computes the extent.
 */
#include "graphics/document/TK_DrawLine.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/DrawLines_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

// The line element: its drags and the orientation it keeps, extent and hit test, the position
// record under both projection directions, the DXF line, the stream with and without attribute
// values and the tree nodes of the attributes.
namespace TK_DrawLine_test {
namespace {

class DrawLineTest : public DrawLinesFixture {
protected:
    // W and H are the vector from the start to the end, not a size, so they may be zero or
    // negative. SetExtention comes last because ExtR follows from the values set before it.
    TKClass_DrawLine* Line(qint32 X, qint32 Y, qint32 W, qint32 H, TKClass_TestGroup* Group = nullptr)
    {
        auto* line = Group ? AddToGroup<TKClass_DrawLine>(*Group) : AddToDocument<TKClass_DrawLine>();
        line->Basic()->SetElementPosition(X, Y, W, H);
        line->Basic()->SetStyle(kAllowAll);
        line->Basic()->SetLayer(1);
        line->OutLine()->SetStyle(1);
        line->SetExtention();
        return line;
    }
    // A drag as the editor applies it: the offsets checked, then the move or the corner move.
    static void Drag(TKClass_DrawLine& Line, qint32 Corner, qint32 ByX, qint32 ByY, bool Shift)
    {
        // ByX and ByY are copies, so a correction made by this check reaches the move below but
        // not the caller. Shift goes to the check alone; CornerMove is not told about it. Corner 0
        // stands for the whole line, 1 for the start and 4 for the end.
        Line.CheckByXByY(Corner, false, ByX, ByY, 5, Shift);
        if (Corner == 0) {
            Line.MoveBy(ByX, ByY);
            return;
        }
        TKolvexReferenceDC context;
        Line.CornerMove(context.DC(), Corner, 5, ByX, ByY, false);
    }
    static QRect Placement(const TKClass_DrawLine& Line)
    {
        const TKClass_GraphicBasic* b = Line.Basic();
        // Built from a point and a size and not normalized, so a line running to the left keeps
        // its negative width in comparisons.
        return QRect(QPoint(b->XPos(), b->YPos()), QSize(b->XWide(), b->YWide()));
    }
};

TEST_F(DrawLineTest, RegisteredWithKindsNamesAndHelp)
{
    EXPECT_EQ(GetKolvexClass(DrawLineClassID), TK_KolvexClass::Of<TKClass_DrawLine>());
    EXPECT_EQ(GetKolvexClass(OutLineClassID), TK_KolvexClass::Of<TKClass_OutLine>());
    EXPECT_EQ(GetKolvexClass(DrawPolyLineClassID), TK_KolvexClass::Of<TKClass_DrawPolyLine>());
    TKOwned<TKClass_DrawLine> line = TK_Kolvex::CreateRoot<TKClass_DrawLine>();
    EXPECT_EQ(line->Basic()->Ident(), KLOT_Line);
    EXPECT_EQ(line->ClassImageIndex(), 12);
    EXPECT_EQ(line->UserClassName(), QStringLiteral("Line"));
    EXPECT_EQ(line->GetObjName(), QStringLiteral("Line"));
    // Until an element name is set, UserClassName falls back to "Line".
    line->Basic()->SetElementName(QStringLiteral("Fault"));
    EXPECT_EQ(line->UserClassName(), QStringLiteral("Fault"));
    EXPECT_EQ(line->ATTRIBUTES_GetType(), 2);
    EXPECT_EQ(line->Attributes()->AttributeType, 2);
    EXPECT_EQ(line->HelpClassID(), 1940);
    EXPECT_EQ(line->Basic()->HelpClassID(), 1942);
    EXPECT_EQ(line->LineOutLine()->HelpClassID(), 1944);
    EXPECT_EQ(line->OutLine()->HelpClassID(), 1952);
    EXPECT_EQ(line->TreeViewUI_DefaultClass(), line->OutLine());
    EXPECT_EQ(line->LineOutLine()->UserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(line->LineOutLine()->ClassImageIndex(), 33);
    EXPECT_EQ(line->LineOutLine()->ClassChangeMsg(), 201);
}

TEST_F(DrawLineTest, DragsKeepTheLinePointingDownwards)
{
    // At this scale a level line at y 100 gets an extent from 96 to 104; an upright one is widened
    // in x in the same way.
    SetW2Pix(4);
    struct Case {
        const char* name;
        QRect start;   // X, Y and the vector W, H
        qint32 corner, byX, byY;
        bool shift;
        quint16 style;
        QRect placement;
        TKRect extent;
    };
    // In the first case the start moves to (100, 250), below the end at (150, 200). The two change
    // roles, which gives start (150, 200) and vector (-50, 50). On one height the left end becomes
    // the start: an end at 150 - 130 = 20 gives start 20 and width 80. When both ends meet, the
    // line keeps a length of 5 to the right instead of vanishing. Style bit 32 blocks the drag,
    // and without bit 16 the height stays while the width follows.
    const Case cases[] = {
        {"start dragged below the end", {100, 100, 50, 100}, 1, 0, 150, false, kAllowAll, {150, 200, -50, 50},
         {100, 200, 150, 250}},
        {"end dragged left of the start on one height", {100, 100, 50, 0}, 4, -130, 0, false, kAllowAll,
         {20, 100, 80, 0}, {20, 96, 100, 104}},
        {"end dragged down", {100, 100, 50, 50}, 4, 10, 30, false, kAllowAll, {100, 100, 60, 80},
         {100, 100, 160, 180}},
        {"whole line moved", {100, 100, 50, 50}, 0, -30, 20, false, kAllowAll, {70, 120, 50, 50}, {70, 120, 120, 170}},
        {"shift: (40, 10) becomes horizontal", {100, 100, 40, 0}, 4, 0, 10, true, kAllowAll, {100, 100, 40, 0},
         {100, 96, 140, 104}},
        {"shift: (40, 30) becomes 45 degrees", {100, 100, 40, 0}, 4, 0, 30, true, kAllowAll, {100, 100, 40, 40},
         {100, 100, 140, 140}},
        {"shift: a dragged start made vertical", {100, 100, 40, 40}, 1, 30, 5, true, kAllowAll, {140, 105, 0, 35},
         {136, 105, 144, 140}},
        {"shift: (-50, 20) becomes 45 degrees to the left", {100, 100, 10, 20}, 4, -60, 0, true, kAllowAll,
         {100, 100, -50, 50}, {50, 100, 100, 150}},
        {"end onto the start", {100, 100, 40, 30}, 4, -40, -30, false, kAllowAll, {100, 100, 5, 0},
         {100, 96, 105, 104}},
        {"start onto the end", {100, 100, 40, 30}, 1, 40, 30, false, kAllowAll, {140, 130, 5, 0}, {140, 126, 145, 134}},
        {"a fixed line stays", {100, 100, 40, 30}, 4, 20, 20, false, quint16(kAllowAll | 32), {100, 100, 40, 30},
         {100, 100, 140, 130}},
        {"no vertical scaling", {100, 100, 40, 30}, 4, 20, 20, false, quint16(kAllowAll & ~16), {100, 100, 60, 30},
         {100, 100, 160, 130}},
    };
    // Shift turns the vector horizontal, vertical or to 45 degrees, while the end not being
    // dragged stays put. A start dragged to (130, 105) with the end at (140, 140) leaves (10, 35),
    // which becomes vertical by putting the start at x 140. A diagonal takes the longer side for
    // both, so (40, 30) gives (40, 40). The vector (-50, 20) already counts as diagonal at about
    // 21.8 degrees, so the switch lies below 22.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_DrawLine* line = Line(c.start.x(), c.start.y(), c.start.width(), c.start.height());
        // Has to follow Line(), which sets kAllowAll.
        line->Basic()->SetStyle(c.style);
        Drag(*line, c.corner, c.byX, c.byY, c.shift);
        EXPECT_EQ(Placement(*line), c.placement);
        EXPECT_EQ(line->ExtR, c.extent);
        // The vector may run to the left but not upwards, so the width alone carries a sign.
        EXPECT_GE(line->Basic()->YWide(), 0);
    }
}

TEST_F(DrawLineTest, DragsInsideAGroupStayInItsExtent)
{
    SetW2Pix(2);
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 50, 50, 250, 250);
    struct Case {
        const char* name;
        qint32 corner, byX, byY;
        QRect placement;
    };
    // The group reaches from 50 to 300 on both axes. A move of the whole line is cut so that its
    // size survives: x stops at 300 - 50 = 250. A dragged end is cut by itself: its y goes from
    // 150 to 300, which makes the height 200, and a start stopped at x 50 with the end at 150
    // makes the width 100.
    const Case cases[] = {
        {"moved to the right", 0, 300, 0, {250, 100, 50, 50}},
        {"moved up", 0, 0, -100, {100, 50, 50, 50}},
        {"end dragged down", 4, 0, 400, {100, 100, 50, 200}},
        {"start dragged left", 1, -200, 0, {50, 100, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_DrawLine* line = Line(100, 100, 50, 50, group);
        Drag(*line, c.corner, c.byX, c.byY, false);
        EXPECT_EQ(Placement(*line), c.placement);
    }
}

TEST_F(DrawLineTest, ElementRectangleIsTurnedDownwards)
{
    TKClass_DrawLine* line = Line(0, 0, 0, 0);
    // The vector leads from (200, 300) up to (150, 200), so that higher end becomes the start and
    // both signs flip.
    line->SetElementRectangle(QRect(QPoint(200, 300), QSize(-50, -100)));
    EXPECT_EQ(Placement(*line), QRect(QPoint(150, 200), QSize(50, 100)));
    EXPECT_EQ(line->ExtR, (TKRect{150, 200, 200, 300}));
}

TEST_F(DrawLineTest, HitTestAlongTheSegment)
{
    SetW2Pix(4);
    TKClass_DrawLine* diagonal = Line(100, 100, 100, 100);
    TKClass_DrawLine* vertical = Line(400, 100, 0, 80);
    EXPECT_EQ(vertical->ExtR, (TKRect{396, 100, 404, 180})) << "a vertical line is widened by the minimum extension";
    struct Case {
        const char* name;
        TKClass_DrawLine* line;
        QPoint point;
        bool hit;
    };
    // The tolerance passed below is 5. The point (150, 153) lies about 2.1 from the segment and
    // hits; (150, 160) lies about 7.1 away and misses. A distance of exactly 5 is a miss too, as
    // (405, 140) and (400, 95) show. The point (205, 205) is in line with the diagonal but about
    // 7.1 past its end.
    const Case cases[] = {
        {"near the start", diagonal, {101, 101}, true},
        {"near the end", diagonal, {199, 198}, true},
        {"just beside the segment", diagonal, {150, 153}, true},
        {"too far beside it", diagonal, {150, 160}, false},
        {"beyond the end", diagonal, {205, 205}, false},
        {"beside a vertical line", vertical, {403, 140}, true},
        {"a tolerance away", vertical, {405, 140}, false},
        {"above a vertical line", vertical, {400, 95}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line->CheckSelectableOnPoint(c.point, 5), c.hit);
    }
}

TEST_F(DrawLineTest, PositionRecordAndWorldSizeFollowTheProjection)
{
    TKClass_ProjectionParams* projection = Document->Page()->ProjectionParams();
    projection->SetScaleX(2.0);
    projection->SetScaleY(3.0);
    for (const bool right : {true, false}) {
        for (const bool down : {true, false}) {
            SCOPED_TRACE(testing::Message() << "right " << right << ", down " << down);
            projection->SetXDirectionRight(right);
            projection->SetYDirectionDown(down);
            TKClass_DrawLine* line = Line(100, 100, 40, 30);
            // Fills the world values from the position and the projection, so both must be set by
            // now. A width of 40 at scale 2 gives 80 and a height of 30 at scale 3 gives 90, each
            // negative when its axis runs the other way. Position plus width then lands on the
            // world x of the end.
            line->CalcWorldCoord();
            const TKClass_GraphicPage* page = Document->Page();
            EXPECT_DOUBLE_EQ(line->Basic()->RXWide(), right ? 80.0 : -80.0);
            EXPECT_DOUBLE_EQ(line->Basic()->RYWide(), down ? 90.0 : -90.0);
            EXPECT_DOUBLE_EQ(line->Basic()->RXPos() + line->Basic()->RXWide(), page->GetWX(140));

            line->SetPosPoint(1, 0, 0, 0);
            // A reference to the page's own record, so the second SetPosPoint shows through it
            // without fetching it again.
            const TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
            EXPECT_EQ(record.ObjPointType, 1);
            EXPECT_EQ(QPoint(record.ObjPointX2, record.ObjPointY2), QPoint(140, 130));
            EXPECT_DOUBLE_EQ(record.ObjPointWX2, page->GetWX(140));
            EXPECT_DOUBLE_EQ(record.ObjPointWY2, page->GetWY(130));

            // Corner 4 with the offset (10, 20) reports the end as dragged: (140, 130) becomes
            // (150, 150).
            line->SetPosPoint(2, 4, 10, 20);
            EXPECT_EQ(QPoint(record.ObjPointX2, record.ObjPointY2), QPoint(150, 150));
            EXPECT_DOUBLE_EQ(record.ObjPointWX2, page->GetWX(150));
            EXPECT_DOUBLE_EQ(record.ObjPointWY2, page->GetWY(150));
        }
    }
}

TEST_F(DrawLineTest, SnapsToItsEnds)
{
    TKClass_DrawLine* line = Line(100, 100, 100, 50);
    QPoint snapped;
    // The line runs from (100, 100) to (200, 150). A point 20 away from an end on both axes still
    // snaps to it, but the middle, 50 and 25 away from either end, does not, although it lies on
    // the line.
    EXPECT_TRUE(line->SnapPoint(nullptr, QPoint(120, 80), snapped));
    EXPECT_EQ(snapped, QPoint(100, 100));
    EXPECT_TRUE(line->SnapPoint(nullptr, QPoint(185, 170), snapped));
    EXPECT_EQ(snapped, QPoint(200, 150));
    EXPECT_FALSE(line->SnapPoint(nullptr, QPoint(150, 125), snapped));
}

TEST_F(DrawLineTest, ExportedAsOneLineWithLayerAndStyle)
{
    TKClass_DrawLine* line = Line(100, 100, 60, 40);
    line->Basic()->SetLayer(2);
    line->OutLine()->SetStyle(2);
    line->OutLine()->SetColor(0x0000FF);
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    line->DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
    ASSERT_EQ(root->Elements()->Count(), 1);
    const auto* outline = ObjectAs<TKClass_GrfExpOutLine>(root->Elements()->CollectionItemClass(0));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GrfExpBaseInfo()->Layer(), 2);
    EXPECT_EQ(outline->Line()->Style(), 2);
    EXPECT_EQ(outline->Line()->Color(), 0x0000FF);
    // The points are absolute x, y pairs, so the second is (100 + 60, 100 + 40) and not the stored
    // vector.
    EXPECT_EQ(QList<qint32>({outline->PointValue(0), outline->PointValue(1), outline->PointValue(2),
                             outline->PointValue(3)}),
              QList<qint32>({100, 100, 160, 140}));
}

TEST_F(DrawLineTest, DrawnAndDragOutlines)
{
    using namespace DrawImage_fixture;
    TKClass_DrawLine* line = Line(10, 10, 40, 20);
    line->OutLine()->SetColor(0);
    line->OutLine()->SetWidth(1);
    // A page of 60 by 60 on an image of 60 by 60 pixels lets world coordinates be read as pixels:
    // the line from (10, 10) to (50, 30) passes through (30, 20).
    const TWO_System world = TWO_System::CreatePage(60, 60);
    const QImage drawn = DrawImage_fixture::Drawn(60, 60, [&](TKolvexDC& dc) {
        line->DrawToDevice(&dc, nullptr, Options(), world);
    });
    EXPECT_EQ(drawn.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(drawn.pixel(30, 20), qRgb(0, 0, 0));
    EXPECT_EQ(drawn.pixel(10, 30), qRgb(255, 255, 255));
    // Dragging the end draws the start to the moved end; an unknown corner draws nothing.
    const QImage faks = DrawImage_fixture::Drawn(60, 60, [&](TKolvexDC& dc) {
        dc.SelectPen(QPen(Qt::black));
        // The end (50, 30) moved by (0, 20) comes to (50, 50), so the outline passes through (30,
        // 30) and the old end stays white.
        line->DrawFaks(dc, 0, 0, 20, 4, world);
        line->DrawFaks(dc, 0, 5, 5, 2, world);
    });
    EXPECT_EQ(faks.pixel(30, 30), qRgb(0, 0, 0));
    EXPECT_EQ(faks.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(faks.pixel(50, 30), qRgb(255, 255, 255));
}

TEST_F(DrawLineTest, HandlesAtTheEndsOnly)
{
    TKClass_DrawLine* line = Line(10, 10, 40, 20);
    const TWO_System world = TWO_System::CreatePage(60, 60);
    const auto handles = [&](const QList<QPoint>& anchors, const std::optional<QPoint>& position) {
        return DrawImage_fixture::Drawn(60, 60, [&](TKolvexDC& dc) {
            dc.SelectBrush(QBrush(Qt::black));
            line->SelectionOutline(dc, world, anchors, position, 2);
        });
    };
    const QRgb black = qRgb(0, 0, 0);
    QImage image = handles({}, std::nullopt);
    // A size of 2 reaches two pixels to either side of the centre, which makes squares of 5 by 5.
    // The one at the start covers 8 to 12 both ways, the one at the end 48 to 52 by 28 to 32. The
    // exact count also rules out further handles.
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, black), 2 * 5 * 5);
    EXPECT_EQ(image.pixel(8, 8), black);
    EXPECT_EQ(image.pixel(52, 32), black);
    EXPECT_EQ(image.pixel(50, 10), qRgb(255, 255, 255)) << "no handle at a corner of the extent";
    image = handles({QPoint(50, 30)}, QPoint(10, 10));
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, black), 0) << "the anchor and the position point keep theirs";
}

TEST_F(DrawLineTest, StoredWithoutEmptyAttributes)
{
    const auto bytes = [](TK_Kolvex& object) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    };
    TKOwned<TKClass_DrawLine> line = TK_Kolvex::CreateRoot<TKClass_DrawLine>();
    line->Basic()->SetElementPosition(10, 20, 30, 40);
    TKOwned<TKClass_DrawLine> bare = TK_Kolvex::CreateRoot<TKClass_DrawLine>();
    bare->Basic()->SetElementPosition(10, 20, 30, 40);
    bare->FreeObject(TKClass_DrawLine::ObjAttributes);

    // Read before the first write, so that the check afterwards can tell whether the attributes
    // object is still at its old place among the children.
    const qsizetype attributesIndex = line->IndexOf(line->Attributes());
    EXPECT_EQ(bytes(*line), bytes(*bare)) << "empty attributes are not written";
    ASSERT_NE(line->Attributes(), nullptr) << "and are back after writing";
    EXPECT_EQ(line->IndexOf(line->Attributes()), attributesIndex);

    TKOwned<TK_Kolvex> loaded = RoundTrip(*line);
    auto* loadedLine = ObjectAs<TKClass_DrawLine>(loaded.get());
    ASSERT_NE(loadedLine, nullptr);
    ASSERT_NE(loadedLine->Attributes(), nullptr) << "a new, empty one from the schema";
    EXPECT_TRUE(loadedLine->Attributes()->IsEmpty());
    EXPECT_EQ(loadedLine->Basic()->YWide(), 40);

    line->Attributes()->AttributeRecord()->SetValue(1, QStringLiteral("Clay"));
    EXPECT_NE(bytes(*line), bytes(*bare));
    // The assignment frees the tree read first, which leaves loadedLine dangling until it is
    // fetched from the new tree.
    loaded = RoundTrip(*line);
    loadedLine = ObjectAs<TKClass_DrawLine>(loaded.get());
    EXPECT_EQ(loadedLine->Attributes()->AttributeRecord()->GetValue(1), QStringLiteral("Clay"));
}

TEST_F(DrawLineTest, AttributesNodeOnlyWhenTheGraphicDefinesThem)
{
    TKClass_DrawLine* line = Line(10, 10, 20, 20);
    const auto shape = [&] {
        RecordingTreeViewHandler handler;
        line->SetTreeViewUI_Handler(&handler);
        line->TreeViewUI_AddRootClassTree();
        const QString result = handler.Shape();
        // The handler dies with this lambda, so the line has to let go of it before the return;
        // the shape is taken beforehand.
        line->TreeViewUI_ClearConnection();
        return result;
    };
    EXPECT_FALSE(line->ATTRIBUTES_Defined());
    const QString without = shape();
    EXPECT_FALSE(without.contains(QStringLiteral("Attribute"))) << without.toStdString();
    // Giving the document's description a descriptor is enough for the line to report its
    // attributes as defined.
    Document->GetGraphicAttributes()->ObjectTypeDescription()->SetDescriptor(QStringLiteral("GEO"));
    EXPECT_TRUE(line->ATTRIBUTES_Defined());
    EXPECT_EQ(line->ATTRIBUTES_GraphicAttributes(), Document->GetGraphicAttributes());
    const QString with = shape();
    // Children stand in brackets after their parent, so Attribute sits beside Line type under
    // Properties.
    EXPECT_EQ(with, QStringLiteral("Line(Position Properties(Line type Attribute))"));
    EXPECT_EQ(without, QStringLiteral("Line(Position Properties(Line type))"));
}

TEST_F(DrawLineTest, AttributeTypeCheckEmptiesAMismatchedRecord)
{
    TKClass_DrawLine* line = Line(10, 10, 20, 20);
    line->Attributes()->AttributeRecord()->SetValue(0, QStringLiteral("x"));
    line->ATTRIBUTES_CheckType();
    EXPECT_FALSE(line->Attributes()->IsEmpty()) << "the type matches";
    // Changes the type but leaves the value in the record, so the next check meets a mismatch. It
    // then empties the record and puts the type back to 2, whereas a matching type left the value
    // alone.
    line->Attributes()->AttributeType = 1;
    line->ATTRIBUTES_CheckType();
    EXPECT_TRUE(line->Attributes()->IsEmpty());
    EXPECT_EQ(line->Attributes()->AttributeType, 2);
    EXPECT_EQ(line->GetAttributeRecord(), line->Attributes()->AttributeRecord());

    // The attribute frame finds the element through the attributes object it edits.
    IKolvexGraphicElementAttributesAccess* access = nullptr;
    // Climbs from the attributes object through its parents and stops at the first one that
    // implements the interface. If none did, access would stay null and the assertion below would
    // end the test before it is used.
    for (TK_Kolvex* object = line->Attributes(); object && !access; object = object->ParentKolvex)
        access = dynamic_cast<IKolvexGraphicElementAttributesAccess*>(object);
    ASSERT_EQ(access, static_cast<IKolvexGraphicElementAttributesAccess*>(line));
    EXPECT_EQ(access->ATTRIBUTES_Type(), 2);
    EXPECT_EQ(access->GetLineAttributes(), Document->GetGraphicAttributes()->LineAttributes());
    EXPECT_EQ(access->GetPolylineAttributes(), Document->GetGraphicAttributes()->PolylineAttributes());
    EXPECT_TRUE(access->GetObjectTypeDescription().isEmpty());
}

} // namespace
} // namespace TK_DrawLine_test
