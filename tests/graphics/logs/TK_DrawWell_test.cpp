// The well construction element: its class, the horizontal layout, the calculation with its
// page split, the scale change and the quick-view setting, every drawing kind into a recording
// canvas, the drawing order, the depth and data texts, and a control image.
#include "graphics/logs/TK_DrawWell.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_DrawWell_Kinds.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtGui/QImage>

using namespace Qt::StringLiterals;

namespace TK_DrawWell_test {
namespace {

// Points become "100,200" without a blank. A blank separates the parts of a recorded call, and the
// drawing order test takes the first part as the kind of call.
QString P(const QPoint& p) { return u"%1,%2"_s.arg(p.x()).arg(p.y()); }
QString R(const TKRect& r) { return u"%1,%2,%3,%4"_s.arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom); }

// Every call as a line of text; lines are named by their style (s<style>) and colour.
class TRecordingCanvas final : public IKolvexWellCanvas {
public:
    QStringList Calls;
    // The height reported for each text, whatever its content or wrapping width. A test changes it
    // to make texts collide or run over the bottom edge.
    qint32 Height = 30;

    static QString L(const TKClass_Line* line)
    {
        return line ? u"s%1/%2"_s.arg(line->Style()).arg(line->Color(), 0, 16) : u"none"_s;
    }
    // The points keep their order, so an expected polygon fixes the direction it is drawn in as
    // well as its corners.
    static QString Pts(const QList<QPoint>& points)
    {
        QStringList parts;
        for (const QPoint& p : points)
            parts.append(P(p));
        return parts.join(u' ');
    }
    // Only the first sign number and the transparency are noted, as in "Pattern 100,200,140,300 7
    // t1". The pen is left out, so a test cannot tell from this record which line framed the
    // pattern.
    void PatternRect(const TKRect& r, const TDrawSign& sign, bool transparent, const TKClass_Line&) override
    {
        Calls.append(u"Pattern %1 %2 t%3"_s.arg(R(r)).arg(sign.MainSign[0].SIdx).arg(int(transparent)));
    }
    // A null line means a fill without outline and is recorded as "none". Colours are written in
    // hexadecimal without leading zeros, so 0x0000FF reads "ff".
    void SolidRect(const TKRect& r, quint32 color, const TKClass_Line* line) override
    {
        Calls.append(u"Solid %1 %2 %3"_s.arg(R(r)).arg(color, 0, 16).arg(line ? u"line"_s : u"none"_s));
    }
    void PatternPolygon(const QList<QPoint>& points, const TDrawSign&, const TKClass_Line* line) override
    {
        Calls.append(u"PatternPoly %1 %2"_s.arg(Pts(points), line ? u"line"_s : u"none"_s));
    }
    void SolidPolygon(const QList<QPoint>& points, quint32 color, const TKClass_Line* line) override
    {
        Calls.append(u"SolidPoly %1 %2 %3"_s.arg(Pts(points)).arg(color, 0, 16).arg(line ? u"line"_s : u"none"_s));
    }
    // The record holds the two ends in drawing order but not the pen, so the expected calls
    // compare geometry alone.
    void Line(const TKClass_Line&, const QPoint& a, const QPoint& b) override
    {
        Calls.append(u"Line %1-%2"_s.arg(P(a), P(b)));
    }
    void Arc(const TKClass_Line&, const TKRect& box, const QPoint& start, const QPoint& end) override
    {
        Calls.append(u"Arc %1 %2 %3"_s.arg(R(box), P(start), P(end)));
    }
    void Circle(const TKClass_Line&, const QPoint& centre, qint32 radius) override
    {
        Calls.append(u"Circle %1 %2"_s.arg(P(centre)).arg(radius));
    }
    void Symbol(quint8 number, const TKRect& r, const TDrawSign&, const TKClass_Line&) override
    {
        Calls.append(u"Symbol %1 %2"_s.arg(number).arg(R(r)));
    }
    void WaterMark(const QPoint& tip, quint8 kind, quint32 color) override
    {
        Calls.append(u"Water %1 %2 %3"_s.arg(P(tip)).arg(kind).arg(color, 0, 16));
    }
    // The text comes last because it may hold blanks itself. Alignment and wrapping width carry
    // the letters a and w, so that the numbers cannot be confused.
    void Text(const QPoint& at, quint16 align, qint32 wrap, const QString& text) override
    {
        Calls.append(u"Text %1 a%2 w%3 %4"_s.arg(P(at)).arg(align).arg(wrap).arg(text));
    }
    // A fixed height takes the place of font metrics, which lets the tests work out stacked text
    // positions by plain addition on any machine.
    qint32 TextHeight(qint32, const QString&) override { return Height; }

    // Keeps the drawing order of the matches. The prefix needs its separator where one name begins
    // another: "Pattern " with the blank leaves out the "PatternPoly" calls.
    QStringList Starting(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                found.append(call);
        return found;
    }
};

// The number reappears in the recorded pattern calls and tells which picture was drawn. The colour
// shows up as "aa00" in the water mark, and the transparency as t1 where a drawing kind passes it
// on.
TDrawSign Sign(qint16 number)
{
    TDrawSign sign;
    sign.MainSign[0].SIdx = number;
    sign.MainSignC = 1;
    sign.SignColor = 0x00AA00;
    sign.Transparent = true;
    return sign;
}

// The defaults describe a piece of 40 mm diameter with a wall of 5 from 1 to 2 m in pipe string 1.
// The order argument is the drawing pass, which decides between overlapping pieces regardless of
// their place in the list.
TSVO_WellPic Piece(quint8 kind, quint8 order = 1, double top = 1, double bottom = 2, qint32 dum = 40, double ws = 5,
                   quint8 folge = 1)
{
    return TSVO_WellPic::Create(folge, top, bottom, dum, 0, ws, Sign(7), kind, order, 0, 3);
}

class DrawWellTest : public GraphicsLogsFixture {
protected:
    void SetUp() override
    {
        GraphicsLogsFixture::SetUp();
        GroupOwner = CreateClassByID(TestGroupClassID);
        Group = ObjectAs<TKClass_TestGroup>(GroupOwner.get());
        TKClass_ScaleParams* scale = Group->ScaleParams();
        scale->SetScale(100);   // 1:100, 0.01 m per 1/10 mm
        scale->SetAutoScale(false);
        scale->SetFitToPage(false);
        scale->SetAutoRange(true);
        scale->SetRangeFrom(0);
        Well = AddWell(true);
        Frame = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
        // The object in the frame has no tables filled, so it yields no well data. Tests that need
        // data set the result fields through GiveData instead.
        Frame->Initialize(TK_Kolvex::CreateRoot<TKClass_KolvexObject>(), false);
        Group->FrameObject = Frame.get();
    }
    void TearDown() override
    {
        // The group's plain pointers are cleared before their targets are released, and the group
        // goes before the frame it referred to.
        Group->FrameObject = nullptr;
        Group->Master = nullptr;
        GroupOwner.reset();
        Frame.reset();
        GraphicsLogsFixture::TearDown();
    }
    // Adds a well to the group's collection and returns a plain pointer to it. Only a master is
    // entered in the group, so adding a follower leaves the existing master in place.
    TKClass_DrawWell* AddWell(bool master)
    {
        auto* well = ObjectAs<TKClass_DrawWell>(Group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawWell>()));
        well->Basic()->SetLayer(1);
        well->SetElementRectangle(QRect(200, 100, 1000, 2000));
        well->IsMaster = master;
        if (master)
            Group->Master = well;
        // No texts: the base offset is the empty 15 mm.
        well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(false);
        well->WellParams()->WellText()->WellTextOptions()->SetDrawData(false);
        return well;
    }
    // Well data as the project object would report them.
    static void GiveData(TKClass_DrawWell& well, double maxDepth, qint32 maxDum = 300)
    {
        // CalcDraw refuses an element without this flag. Writing the results directly skips
        // CreateElementPictures, so the picture lists stay as the test leaves them.
        well.AnyASBExist = true;
        well.ASBMinT = 0;
        well.ASBMaxT = maxDepth;
        well.ASBMaxDum = maxDum;
        // The first pipe string lies 75 mm into the column and each further one 110 mm beyond,
        // which puts string 2 at 185 mm.
        well.ASBRohrBeg = 75;
        well.ASBRohrAbst = 110;
    }
    static void Calculate(TKClass_DrawWell& well)
    {
        // The layout only needs a device to measure with, so a reference context that lives for
        // this one call is enough.
        TKolvexReferenceDC context;
        well.CalcDraw(context.DC());
    }
    TKClass_WellHorScale& HorScale() { return *Well->WellParams()->WellHorScale(); }

    TKOwned<TK_Kolvex> GroupOwner;
    TKClass_TestGroup* Group = nullptr;
    TKClass_DrawWell* Well = nullptr;
    TKOwned<TKClass_LoadedKolvexObject> Frame;
};

TEST_F(DrawWellTest, ClassNamesPlacementAndStream)
{
    const TKOwned<TK_Kolvex> object = CreateClassByID(DrawWellClassID);
    auto* well = ObjectAs<TKClass_DrawWell>(object.get());
    ASSERT_NE(well, nullptr);
    ASSERT_NE(well->WellParams(), nullptr);
    EXPECT_EQ(well->Basic()->Ident(), KLOT_EAusbau);
    EXPECT_EQ(well->HelpClassID(), 1327);
    EXPECT_EQ(well->Basic()->HelpClassID(), 1328);
    EXPECT_EQ(well->UserClassName(), u"Well design"_s);
    EXPECT_EQ(well->GetObjName(), u"Well design"_s);
    // The master mark belongs to the object name alone. A name given by the user replaces the
    // class name in UserClassName.
    well->IsMaster = true;
    EXPECT_EQ(well->GetObjName(), u"Well design (Master)"_s);
    well->Basic()->SetElementName(u"W1"_s);
    EXPECT_EQ(well->UserClassName(), u"W1"_s);

    // The scale is changed before the round trip, so that a parameter which was not streamed would
    // show up as a difference.
    well->WellParams()->WellHorScale()->SetScale(25);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*well);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(well));
    EXPECT_EQ(ObjectAs<TKClass_DrawWell>(loaded.get())->WellParams()->WellHorScale()->Scale(), 25);
    EXPECT_EQ(ObjectAs<TKClass_DrawWell>(loaded.get())->Basic()->Ident(), KLOT_EAusbau);

    // The scale parameters of the group are the element's default node.
    EXPECT_EQ(Well->TreeViewUI_DefaultClass(), Group->ScaleParams());
    QString hint;
    // The null tree is accepted here: without fields to offer, the call still returns true and
    // puts the explanation into the hint.
    EXPECT_TRUE(Well->BuildParameterTree(Well->WellParams()->WellText()->TextBorehole(), 3, nullptr, hint));
    EXPECT_EQ(hint, u"This list contains no values, when the current graphic element is not linked to an object."_s);
}

TEST_F(DrawWellTest, PipeStringAxesAndExtents)
{
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    const qint32 basePX = Well->Basic()->BasePX();
    // The 150 units are the empty 15 mm at the left, since both kinds of text are switched off. At
    // the horizontal scale of 10 a millimetre of diameter is one unit, so the column of 300 mm is
    // 300 units wide and its middle lies 150 units in.
    EXPECT_EQ(basePX, 150);
    TKClass_DrawWell::TLayout layout = Well->HorizontalLayout();
    EXPECT_DOUBLE_EQ(layout.Hs, 1.0);
    EXPECT_EQ(layout.Ax, basePX + 150);
    EXPECT_EQ(Well->PipeStringAxis(layout, 1), basePX + 75);
    EXPECT_EQ(Well->PipeStringAxis(layout, 2), basePX + 185);
    // The optional last argument is a further offset in millimetres from the string's axis: 75 +
    // 110 + 20 = 205.
    EXPECT_EQ(Well->PipeStringAxis(layout, 2, 20), basePX + 205);

    // By the piezometers' offsets from the well axis.
    Well->WellParams()->Piezometers()->SetAutoOffsets(false);
    Well->WellParams()->Piezometers()->Piezometer(2)->SetPiezometerOffset(-40);
    EXPECT_EQ(Well->PipeStringAxis(layout, 2), layout.Ax - 40);
    EXPECT_EQ(Well->PipeStringAxis(layout, 2, 20), layout.Ax - 20);
    Well->WellParams()->Piezometers()->SetAutoOffsets(true);

    // Pipes at their true diameter, installations with the borehole factor.
    HorScale().SetBoreHolePercent(50);
    layout = Well->HorizontalLayout();
    qint32 l = 0;
    qint32 r = 0;
    const TSVO_WellPic pipe = Piece(1, 1, 1, 2, 60, 5, 1);
    Well->PipeExtent(layout, pipe, l, r);
    EXPECT_EQ(l, basePX + 75 - 30);
    EXPECT_EQ(r, basePX + 75 + 30);
    Well->SpecialExtent(layout, pipe, l, r);
    EXPECT_EQ(r - l, 90);
    EXPECT_EQ(layout.Ax, basePX + 225);
}

TEST_F(DrawWellTest, BackfillWithoutDiameterSpansTheOverlappingPipes)
{
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    // The pictures are entered after the calculation because BackfillExtent reads the lists when
    // it is called, so no new layout is needed.
    Well->ASBRPics = std::make_unique<TSVO_WellPics>();
    Well->ASBRPics->Insert(Piece(1, 1, 0, 5, 40, 5, 1));    // axis 75: 55 to 95
    Well->ASBRPics->Insert(Piece(1, 1, 2, 8, 60, 5, 2));    // axis 185: 155 to 215
    Well->ASBRPics->Insert(Piece(1, 1, 9, 10, 400, 5, 1));  // below the filling
    const TKClass_DrawWell::TLayout layout = Well->HorizontalLayout();
    const qint32 basePX = Well->Basic()->BasePX();
    qint32 l = 0;
    qint32 r = 0;
    // The filling from 1 to 6 m meets the first two pipes but not the one from 9 to 10 m. It
    // reaches from the leftmost wall, 75 - 20 = 55, to the rightmost, 185 + 30 = 215, with 10
    // units added on both sides.
    Well->BackfillExtent(layout, TSVO_BackFillPic::Create(1, 6, 0, Sign(1), 0), l, r);
    EXPECT_EQ(l, basePX + 55 - 10);
    EXPECT_EQ(r, basePX + 215 + 10);
    // Touching at a point is no overlap; an empty interval has none.
    Well->BackfillExtent(layout, TSVO_BackFillPic::Create(8, 9, 0, Sign(1), 0), l, r);
    EXPECT_EQ(r - l, 0);
    // Depth 3 lies inside two pipes, yet an interval without length still counts as overlapping
    // nothing.
    Well->BackfillExtent(layout, TSVO_BackFillPic::Create(3, 3, 0, Sign(1), 0), l, r);
    EXPECT_EQ(r - l, 0);
    // With a diameter: about the axis, with the borehole factor.
    Well->BackfillExtent(layout, TSVO_BackFillPic::Create(1, 6, 200, Sign(1), 0), l, r);
    EXPECT_EQ(l, layout.Ax - 100);
    EXPECT_EQ(r, layout.Ax + 100);
}

TEST_F(DrawWellTest, ScaleFactsForTheTextsOfTheGroup)
{
    Well->WellParams()->WellHorScale()->SetScale(50);
    Well->WellParams()->WellHorScale()->SetBoreHolePercent(-20);
    TKL_WellScaleInfo info = Well->GetWellScaleInfo();
    EXPECT_EQ(info.Scale, 50);
    EXPECT_EQ(info.BoreHolePercent, -20);
    // The scale facts do not depend on CalcDraw, which has not run here. A null picture list gives
    // the flag false and must not be read.
    EXPECT_FALSE(info.HasPipePictures) << "no pictures yet";
    Well->ASBRPics = std::make_unique<TSVO_WellPics>();
    Well->ASBRPics->Insert(Piece(1, 1, 0, 5, 40, 5, 1));
    Well->ASBRPics->Insert(Piece(1, 1, 5, 12.5, 40, 5, 1));
    Well->ASBRPics->Insert(Piece(1, 1, 2, 8, 60, 5, 3));
    info = Well->GetWellScaleInfo();
    EXPECT_TRUE(info.HasPipePictures);
    // The lengths are indexed from 0 for string 1. Its two pipes cover 0 to 12.5 m, string 2 has
    // none and stays at 0, and string 3 reaches from 2 to 8 m, which is 6.
    EXPECT_DOUBLE_EQ(info.PipeLengths[0], 12.5);
    EXPECT_DOUBLE_EQ(info.PipeLengths[1], 0.0);
    EXPECT_DOUBLE_EQ(info.PipeLengths[2], 6.0);
}

TEST_F(DrawWellTest, ColumnWidthsMinimumWidthsAndBaseOffsets)
{
    // Constant width: 10 mm whatever the diameters; no diameter at all counts as 100 mm.
    HorScale().SetUseConstantWide(true);
    HorScale().SetConstantWide(100);
    for (const qint32 dum : {0, 80, 900}) {
        GiveData(*Well, 10, dum);
        Calculate(*Well);
        ASSERT_TRUE(Well->CalcOK) << dum;
        EXPECT_EQ(Well->InnerRight - Well->Basic()->BasePX(), 100) << dum;
        EXPECT_EQ(Well->ASBMaxDum, dum == 0 ? 100 : dum);
        EXPECT_EQ(Well->HorizontalLayout().Ax - Well->Basic()->BasePX(), 50) << dum;
    }
    HorScale().SetUseConstantWide(false);

    // Without a constant width the result is diameter × 10 / scale × (1 + percent / 100). For 300
    // mm that is 300 × 10 / 20 = 150 at scale 20, and 300 × 0.8 = 240 at scale 10 with -20 %. The
    // last row returns the constant and ignores the diameter.
    const struct {
        qint32 scale, percent, constant;
        bool useConstant;
        qint32 width;
    } widths[] = {{10, 0, 100, false, 300}, {20, 0, 100, false, 150}, {10, 25, 100, false, 375},
                  {10, -20, 100, false, 240}, {40, 0, 100, false, 75}, {10, 0, 70, true, 70}};
    // The loop above left 900 in this field, and the table is worked out for 300.
    Well->ASBMaxDum = 300;
    for (const auto& row : widths)
        EXPECT_EQ(Well->GetGraphicWide(row.scale, row.percent, row.constant, row.useConstant), row.width)
            << row.scale << " " << row.percent;

    // The minimum width: column + 15 mm (+ 50 mm with data texts), at least 40 mm.
    GiveData(*Well, 12, 300);
    qint32 width = 0;
    // Both depths start at -1 so that the expected top of 0 must have been written by the call.
    double top = -1;
    double bottom = -1;
    ASSERT_TRUE(Well->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 450);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 12);
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawData(true);
    // 300 for the column, 150 for the base and 500 for the data texts add up to 950 units.
    ASSERT_TRUE(Well->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 950);
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawData(false);
    // A column of 10 units plus the base would need only 160, so the lower limit of 400 applies.
    Well->ASBMaxDum = 10;
    // The 2 m above depth 0 are added to the lower end: 12 + 2 = 14 with the automatic range, and
    // 8 + 2 = 10 with the fixed range to 8 m below.
    Well->ASBMinT = -2;
    ASSERT_TRUE(Well->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 400);
    EXPECT_EQ(bottom, 14);
    Group->ScaleParams()->SetAutoRange(false);
    Group->ScaleParams()->SetRangeFrom(3);
    Group->ScaleParams()->SetRangeTo(8);
    ASSERT_TRUE(Well->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, 10);
    Well->AnyASBExist = false;
    EXPECT_FALSE(Well->GetMinElWide(-1, width, top, bottom));

    // Room above depth 0: from the smallest depth with automatic range, else from the range.
    Well->AnyASBExist = true;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // At 1:100 a metre is 100 units, so -1.5 m needs 150 units above depth 0 and -0.5 m needs 50.
    // A start below the reference point needs none. With a fixed range the smallest well depth is
    // ignored, which is why the last row gives 0 despite -1.5.
    const struct {
        bool autoRange;
        double minDepth, rangeFrom;
        qint32 basePY;
    } offsets[] = {{true, -1.5, 0, 150}, {true, 2, 0, 0}, {false, -1.5, -0.5, 50}, {false, -1.5, 1, 0}};
    for (const auto& row : offsets) {
        Group->ScaleParams()->SetAutoRange(row.autoRange);
        Group->ScaleParams()->SetRangeFrom(row.rangeFrom);
        Well->ASBMinT = row.minDepth;
        EXPECT_EQ(Well->CalculateBasePY(world), row.basePY) << row.minDepth << " " << row.rangeFrom;
    }
}

TEST_F(DrawWellTest, DegenerateStoredScalesLayOutGuardedAndStayStored)
{
    // A scale of 0 would divide by zero, and -150 % would turn the borehole inside out. The layout
    // reads them as 1 and -99 without writing anything back, so a document keeps the values it was
    // stored with.
    HorScale().SetScale(0);
    HorScale().SetBoreHolePercent(-150);
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    const TKClass_DrawWell::TLayout layout = Well->HorizontalLayout();
    EXPECT_DOUBLE_EQ(layout.Hs, 0.1);    // Scale 1
    // The factor 1 - 0.99 has no exact binary value, hence the tolerance in place of an exact
    // comparison.
    EXPECT_NEAR(layout.Bf, 0.01, 1e-12);   // -99 %
    // At scale 1 the 300 mm give 3000 units, and the factor 0.01 brings them down to 30.
    EXPECT_EQ(Well->InnerRight - Well->Basic()->BasePX(), 30);
    EXPECT_EQ(HorScale().Scale(), 0);
    EXPECT_EQ(HorScale().BoreHolePercent(), -150);
    // Streams the parameters alone, to show that the guarded values do not slip into the stored
    // ones on the way out or in.
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*Well->WellParams());
    EXPECT_EQ(ObjectAs<TKClass_Well>(loaded.get())->WellHorScale()->Scale(), 0);
    EXPECT_EQ(ObjectAs<TKClass_Well>(loaded.get())->WellHorScale()->BoreHolePercent(), -150);

    // A constant width of 0 reads as 1.
    HorScale().SetScale(10);
    HorScale().SetUseConstantWide(true);
    HorScale().SetConstantWide(0);
    Calculate(*Well);
    EXPECT_EQ(Well->InnerRight - Well->Basic()->BasePX(), 1);
    EXPECT_EQ(HorScale().ConstantWide(), 0);
}

TEST_F(DrawWellTest, MasterPagesFollowersAndUncalculatedElements)
{
    // 50 m at 1:100 are 5000 units; 1000 usable units per page: step 999, 6 pages.
    GiveData(*Well, 50);
    Well->SetElementRectangle(QRect(200, 100, 1000, 1100));
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    // The element is 1100 units high and 100 of them are not available for the well, which leaves
    // 1000, or 10 m at 1:100.
    EXPECT_EQ(Well->YWideForUse, 1000);
    EXPECT_EQ(Group->FlexPages.PageCount, 6);
    EXPECT_EQ(Well->GetPageC(), 6);
    EXPECT_DOUBLE_EQ(Well->GetPageBeg(1), 0);
    EXPECT_DOUBLE_EQ(Well->GetPageBeg(2), 10);
    // Pages meet at the same depth: page 1 ends at 10 m and page 2 begins there. The last page
    // ends at the bottom of the well, and a page number beyond the count gives 0.
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(1), 10);
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(6), 50);
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(7), 0);
    ASSERT_FALSE(Group->Updates.isEmpty());
    // The kind of update tells the group who was calculated. A master reports KLPU_Master, and the
    // follower below reports KLPU_NoMaster.
    EXPECT_EQ(Group->Updates.last().second, KLPU_Master);

    // A follower takes the master's pages and at least its usable height.
    TKClass_DrawWell* follower = AddWell(false);
    GiveData(*follower, 20);
    // The follower is given only 500 units of height and is raised to the master's 1100. With less
    // room its pages could not hold the depths that the master's page split assigns to them.
    follower->SetElementRectangle(QRect(1300, 100, 600, 500));
    Calculate(*follower);
    ASSERT_TRUE(follower->CalcOK);
    EXPECT_EQ(follower->Basic()->YWide(), 1100);
    EXPECT_DOUBLE_EQ(follower->GetPageEnd(2), 20);
    EXPECT_EQ(Group->Updates.last().second, KLPU_NoMaster);
    // A follower cannot be laid out without a calculated master. Error 1 stands for a master that
    // failed, and error 7 for a group without one.
    Well->CalcOK = false;
    Calculate(*follower);
    EXPECT_FALSE(follower->CalcOK);
    EXPECT_EQ(follower->CalcError, 1);
    Group->Master = nullptr;
    Calculate(*follower);
    EXPECT_EQ(follower->CalcError, 7);
    // Uncalculated: an empty 15 mm column from where the column began.
    EXPECT_EQ(follower->InnerRight, 150);
    EXPECT_EQ(follower->Basic()->BasePY(), 0);
    // Well must be the master again, because the following cases calculate it as such and expect
    // its own error codes.
    Group->Master = Well;

    // More than 1000 pages.
    GiveData(*Well, 20000);
    // A height of 200 leaves 100 usable units and a step of 99, while 20000 m are 2,000,000 units.
    // That is far beyond the limit of 1000 pages, and the calculation stops with error 4.
    Well->SetElementRectangle(QRect(200, 100, 1000, 200));
    Calculate(*Well);
    EXPECT_FALSE(Well->CalcOK);
    EXPECT_EQ(Well->CalcError, 4);
    EXPECT_EQ(Well->InnerRight, 150);
    // An element too low for a page (no usable height): uncalculated, no division.
    GiveData(*Well, 5);
    // A height of 101 leaves one usable unit. The page step is one less than the usable height and
    // so would be 0, which must be caught before it becomes a divisor.
    Well->SetElementRectangle(QRect(200, 100, 1000, 101));
    Calculate(*Well);
    EXPECT_FALSE(Well->CalcOK);
    EXPECT_EQ(Well->CalcError, 4);

    // Without well data the problem names it.
    Well->AnyASBExist = false;
    Well->SetElementRectangle(QRect(200, 100, 1000, 1100));
    Calculate(*Well);
    TKL_ProblemInfo problem;
    Well->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1197);
}

TEST_F(DrawWellTest, PagesUnderAMovedZeroBaseAndUserBreaks)
{
    // With the group's largest base y of 200 the pages advance by 800: the count uses the same
    // step, so that the bottom of the well lies on the last page.
    Group->ScaleParams()->SetMoveNullBase(true);
    // Of the 1000 usable units 200 are taken by the base, so page 2 starts at 8 m. Six pages of 8
    // m reach 48 m only, and the seventh is needed for the bottom at 50 m.
    Group->MaxBasePY = 200;
    GiveData(*Well, 50);
    Well->SetElementRectangle(QRect(200, 100, 1000, 1100));
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    const qint32 pages = Group->FlexPages.PageCount;
    EXPECT_EQ(pages, 7);
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(pages), 50);
    EXPECT_LT(Well->GetPageEnd(pages - 1), 50);
    EXPECT_DOUBLE_EQ(Well->GetPageBeg(2), 8);
    // The settings are taken back after each case, so that the next page split depends on one of
    // them at a time.
    Group->ScaleParams()->SetMoveNullBase(false);

    // User breaks every 10 m: 45 m give 5 pages.
    Group->ScaleParams()->SetUserBreak(true);
    Group->ScaleParams()->SetUserBreakBy(10);
    GiveData(*Well, 45);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    EXPECT_EQ(Group->FlexPages.PageCount, 5);
    // User breaks set the page limits whatever the height would allow: page 3 runs from 20 to 30
    // m. The last page is cut at the bottom of the well, 45 m, and does not run on to 50.
    EXPECT_DOUBLE_EQ(Well->GetPageBeg(3), 20);
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(3), 30);
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(5), 45);
    Group->ScaleParams()->SetUserBreak(false);

    // A fixed range: the pages start at its start.
    Group->ScaleParams()->SetAutoRange(false);
    Group->ScaleParams()->SetRangeFrom(5);
    Group->ScaleParams()->SetRangeTo(30);
    // The range from 5 to 30 m is 2500 units, which takes three pages at a step of 999. The depth
    // limits of the element also come from the range and not from the well, which reaches 45 m.
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    EXPECT_DOUBLE_EQ(Well->GetPageBeg(1), 5);
    EXPECT_DOUBLE_EQ(Well->GetPageEnd(3), 30);
    EXPECT_DOUBLE_EQ(Well->GetMinTiefe(), 5);
    EXPECT_DOUBLE_EQ(Well->GetMaxTiefe(), 30);
}

TEST_F(DrawWellTest, ScaleChangeKeepsTheRightEdgeAndTheAxis)
{
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    // SetNewHorScale compares the current values with the ones last applied. Setting these to the
    // present scale and width makes the first call a change of nothing, which must return false.
    HorScale().OldScale = 10;
    HorScale().OldConstantWide = 100;
    EXPECT_FALSE(Well->SetNewHorScale());   // nothing changed since last applied
    const qint32 right = Well->Basic()->XPos() + Well->Basic()->XWide();
    const qint32 axis = Well->Basic()->XPos() + Well->HorizontalLayout().Ax;
    const qint32 x = Well->Basic()->XPos();
    const qint32 w = Well->Basic()->XWide();
    // From scale 10 to 20 the column shrinks from 300 to 150 units and its middle lies 75 units
    // closer to its left edge. Moving the element right by 75 keeps the axis, and making it
    // narrower by the same 75 keeps the right edge.
    HorScale().SetScale(20);
    TKRect update;
    ASSERT_TRUE(Well->SetNewHorScale(update));
    EXPECT_EQ(Well->Basic()->XPos(), x + 75);
    EXPECT_EQ(Well->Basic()->XWide(), w - 75);
    EXPECT_EQ(Well->Basic()->XPos() + Well->Basic()->XWide(), right);
    EXPECT_EQ(Well->Basic()->XPos() + Well->HorizontalLayout().Ax, axis);
    // The update area begins at the old left edge, because the strip that the narrower element
    // gives up must be repainted too.
    EXPECT_EQ(update.Left, x);
    EXPECT_EQ(HorScale().OldScale, 20);
    // The call has stored the new scale as applied, so a second call does not move the element
    // again.
    EXPECT_FALSE(Well->SetNewHorScale());

    // A scale of 0 counts as width 10.
    HorScale().SetScale(0);
    ASSERT_TRUE(Well->SetNewHorScale());
    // The column goes from 150 to 10 units, and half of the difference, 70, is added to the
    // earlier shift of 75.
    EXPECT_EQ(Well->Basic()->XPos(), x + 75 + 70);

    // Not calculated: nothing.
    Well->CalcOK = false;
    // The scale does differ from the applied one here, so it is the missing calculation alone that
    // stops the change.
    HorScale().SetScale(10);
    EXPECT_FALSE(Well->SetNewHorScale());
}

TEST_F(DrawWellTest, HorizontalScaleAsQuickViewSetting)
{
    const TKOwned<TK_Kolvex> setting = CreateClassByID(QVCScaleParamsHorScaleClassID);
    auto* horScale = ObjectAs<TKClass_QVC_ScaleParamsHorScale>(setting.get());
    // The element names itself as the handler only for the horizontal scale setting. For another
    // class it returns null, and preparing such a class fails.
    EXPECT_EQ(Well->QView_IAmQVClassHandler(horScale), Well);
    EXPECT_EQ(Well->QView_IAmQVClassHandler(Group->ScaleParams()), nullptr);
    EXPECT_FALSE(Well->QView_PrepareConfigClass(Group->ScaleParams()));
    HorScale().SetScale(25);
    // Preparing copies the element's scale into the setting, so that an editor starts from the
    // current value of 25.
    ASSERT_TRUE(Well->QView_PrepareConfigClass(horScale));
    EXPECT_EQ(horScale->Scale(), 25u);

    GiveData(*Well, 10, 300);
    Calculate(*Well);
    HorScale().SetScale(10);
    const qint32 x = Well->Basic()->XPos();
    horScale->SetScale(20);
    // The new value goes from the setting into the well parameters and is applied like any scale
    // change: the column drops from 300 to 150 units and the element moves right by 75.
    Well->QView_DoPropChange(horScale, 206);
    EXPECT_EQ(HorScale().Scale(), 20);
    EXPECT_EQ(Well->Basic()->XPos(), x + 75);

    // Not with a constant width.
    HorScale().SetUseConstantWide(true);
    horScale->SetScale(40);
    Well->QView_DoPropChange(horScale, 206);
    EXPECT_EQ(HorScale().Scale(), 20);
}

// One row per drawing kind: the calls of a 40 × 100 piece at (100, 200) with a wall of 5 at
// scale 1 (pattern 7, transparent).
TEST_F(DrawWellTest, EveryDrawingKindIntoARecordingCanvas)
{
    const TKOwned<TKClass_Line> casing = TK_Kolvex::CreateRoot<TKClass_Line>();
    const TKOwned<TKClass_Line> solid = TK_Kolvex::CreateRoot<TKClass_Line>();
    const TKOwned<TKClass_Line> plain = TK_Kolvex::CreateRoot<TKClass_Line>();
    const struct {
        // The numbers 0, 21 and 255 are no drawing kinds and must leave the canvas untouched
        // instead of failing, since a stored picture may carry them.
        quint8 kind;
        TKRect r;
        // The wall counts by its amount: -3 moves the pattern of kind 1 in by 3 on both sides, to
        // 103 and 137. Kinds 18 and 19 shift the whole pattern by the wall to the right and to the
        // left. A wall of 0 makes some kinds choose a width of their own, such as 10 of 30 units
        // for the bars of kind 14.
        double ws;
        // The borehole diameter at the piece, where 0 means that none is given. With 30 against a
        // pipe of 40 mm nothing is left outside the pipe, so kinds 9 and 20 draw nothing.
        qint32 hgblDum;
        // Asks for the filled casing wall of kind 1: an outlined grey rectangle over the full
        // width first, then the pattern between the walls, from 105 to 135. In the reverse order
        // the grey would cover the pattern.
        bool wall;
        // The whole list is compared, so a missing, additional or reordered call fails the row,
        // and an empty list demands that nothing is drawn.
        QStringList calls;
    } rows[] = {
        {0, {100, 200, 140, 300}, 5, 0, false, {}},
        {21, {100, 200, 140, 300}, 5, 0, false, {}},
        {255, {100, 200, 140, 300}, 5, 0, false, {}},
        {1, {100, 200, 140, 300}, 5, 0, false, {u"Pattern 100,200,140,300 7 t1"_s}},
        {1, {100, 200, 140, 300}, 5, 0, true, {u"Solid 100,200,140,300 c8c8c8 line"_s, u"Pattern 105,200,135,300 7 t1"_s}},
        {1, {100, 200, 140, 300}, -3, 0, true, {u"Solid 100,200,140,300 c8c8c8 line"_s, u"Pattern 103,200,137,300 7 t1"_s}},
        {2, {100, 200, 140, 300}, 5, 0, false, {u"Line 100,200-100,300"_s, u"Line 140,200-140,300"_s}},
        {3, {100, 200, 140, 300}, 5, 0, false, {u"Pattern 100,200,105,300 7 t0"_s, u"Pattern 135,200,140,300 7 t1"_s}},
        {4, {100, 200, 140, 300}, 5, 0, false, {u"Water 100,200 0 aa00"_s}},
        {5, {100, 200, 140, 300}, 5, 0, false, {u"PatternPoly 100,200 140,200 123,300 117,300 line"_s}},
        {5, {100, 200, 140, 300}, 0, 0, false, {u"PatternPoly 100,200 140,200 136,300 104,300 line"_s}},
        {6, {100, 200, 140, 300}, 5, 0, false, {u"PatternPoly 100,200 140,200 120,300 line"_s}},
        {7, {100, 200, 140, 300}, 5, 0, false, {u"Symbol 3 100,200,140,300"_s}},
        {8, {100, 200, 140, 300}, 5, 0, false,
         {u"PatternPoly 100,200 140,200 123,300 117,300 none"_s, u"Line 140,200-123,300"_s, u"Line 100,200-117,300"_s}},
        {9, {100, 200, 140, 300}, 5, 0, false,
         {u"PatternPoly 100,200 100,224 50,212 line"_s, u"PatternPoly 140,200 140,224 190,212 line"_s,
          u"PatternPoly 100,276 100,300 50,288 line"_s, u"PatternPoly 140,276 140,300 190,288 line"_s}},
        // A borehole narrower than the pipe, and a reach that gives no triangle: nothing.
        {9, {100, 200, 140, 300}, 0, 30, false, {}},
        {9, {100, 200, 104, 300}, 0, 0, false, {}},
        {11, {100, 200, 140, 300}, 5, 0, false,
         {u"Solid 100,200,140,300 ffffff line"_s, u"Line 100,200-140,200"_s, u"Line 100,300-140,300"_s,
          u"Pattern 100,200,105,300 7 t0"_s, u"Pattern 135,200,140,300 7 t0"_s}},
        {12, {100, 200, 140, 300}, 5, 0, false,
         {u"Arc 100,200,140,300 140,250 100,250"_s, u"Line 100,250-100,300"_s, u"Line 140,250-140,300"_s,
          u"Line 100,300-140,300"_s, u"Arc 110,200,130,220 130,210 110,210"_s, u"Pattern 108,210,113,250 7 t0"_s,
          u"Pattern 118,210,123,250 7 t0"_s, u"Pattern 128,210,133,250 7 t0"_s}},
        {12, {100, 200, 240, 300}, 5, 0, false, {}},   // wider than high
        {13, {100, 200, 140, 300}, 5, 0, false,
         {u"Pattern 100,200,105,300 7 t0"_s, u"Pattern 135,200,140,300 7 t0"_s, u"Pattern 100,295,140,300 7 t0"_s,
          u"Pattern 95,200,145,205 7 t0"_s, u"Solid 120,183,130,233 c8c8c8 line"_s,
          u"SolidPoly 115,183 135,183 125,166 c8c8c8 line"_s}},
        {14, {100, 200, 140, 300}, 5, 0, false,
         {u"Solid 100,200,105,300 ff0000 line"_s, u"Solid 135,200,140,300 ff none"_s}},
        {14, {100, 200, 130, 300}, 0, 0, false,
         {u"Solid 100,200,110,300 ff0000 line"_s, u"Solid 120,200,130,300 ff none"_s}},
        {15, {100, 200, 140, 300}, 5, 0, false,
         {u"SolidPoly 100,200 140,200 120,250 0 none"_s, u"SolidPoly 100,300 140,300 120,250 0 none"_s}},
        {16, {100, 200, 140, 300}, 5, 0, false, {u"Pattern 100,200,140,300 7 t0"_s}},   // no room for r 50
        {16, {100, 200, 160, 201}, 5, 0, false, {u"Pattern 100,200,160,201 7 t0"_s}},   // r 0
        {17, {100, 200, 140, 300}, 5, 0, false,
         {u"Pattern 100,200,140,300 7 t0"_s, u"Pattern 100,252,140,264 7 t0"_s, u"Line 102,252-102,264"_s,
          u"Line 106,252-106,264"_s, u"Line 110,252-110,264"_s, u"Line 114,252-114,264"_s, u"Line 118,252-118,264"_s,
          u"Line 122,252-122,264"_s, u"Line 126,252-126,264"_s, u"Line 130,252-130,264"_s, u"Line 134,252-134,264"_s,
          u"Line 138,252-138,264"_s}},
        {18, {100, 200, 140, 300}, 5, 0, false, {u"Pattern 105,200,145,300 7 t1"_s}},
        {19, {100, 200, 140, 300}, 5, 0, false, {u"Pattern 95,200,135,300 7 t1"_s}},
        {19, {100, 200, 140, 300}, 0, 0, false, {u"Pattern 100,200,140,300 7 t1"_s}},
        {20, {100, 200, 140, 300}, 5, 0, false,
         {u"Pattern 100,200,140,206 7 t0"_s, u"Pattern 100,230,140,236 7 t0"_s, u"Pattern 100,260,140,266 7 t0"_s,
          u"Pattern 100,294,140,300 7 t0"_s}},
        {20, {100, 200, 104, 300}, 0, 0, false, {}},   // c 0
        {20, {100, 200, 140, 300}, 0, 30, false, {}},  // negative reach
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u"kind %1 width %2 ws %3"_s.arg(row.kind).arg(row.r.Right - row.r.Left).arg(row.ws).toStdString());
        // The piece keeps its 40 mm in each row, even where the rectangle has another width. The
        // context only points to it, so it has to live until DrawWellPiece returns.
        TSVO_WellPic pic = Piece(row.kind, 1, 1, 2, 40, row.ws);
        pic.HGBLDum = row.hgblDum;
        TWellPieceContext context;
        context.R = row.r;
        context.Pic = &pic;
        context.DrawCasingWall = row.wall;
        context.Casing = casing.get();
        context.SolidCasing = solid.get();
        context.PlainLine = plain.get();
        // A new canvas for each row keeps the calls of one drawing kind out of the next
        // comparison.
        TRecordingCanvas canvas;
        DrawWellPiece(canvas, context);
        EXPECT_EQ(canvas.Calls, row.calls);
    }

    // Kind 10 and a row of circles in full.
    TSVO_WellPic narrowing = Piece(10);
    // This kind draws too many strokes to list, so only the characteristic parts are compared: the
    // hatched taper from y 279 to 300, its opening from x 116 to 124, and the straight pattern
    // that ends where the taper begins.
    TWellPieceContext context;
    context.R = TKRect{100, 200, 140, 300};
    context.Pic = &narrowing;
    context.Casing = casing.get();
    context.SolidCasing = solid.get();
    context.PlainLine = plain.get();
    TRecordingCanvas canvas;
    DrawWellPiece(canvas, context);
    EXPECT_EQ(canvas.Starting(u"PatternPoly"_s), (QStringList{u"PatternPoly 100,279 116,300 140,279 line"_s,
                                                              u"PatternPoly 100,279 116,300 124,300 140,279 none"_s}));
    EXPECT_EQ(canvas.Starting(u"Line 120,"_s).size(), 7);   // six strokes and the centre line above
    EXPECT_TRUE(canvas.Calls.contains(u"Line 116,300-124,300"_s));
    EXPECT_EQ(canvas.Starting(u"Pattern "_s), QStringList{u"Pattern 100,200,140,279 7 t0"_s});

    TSVO_WellPic circles = Piece(16);
    // The radius is half the height, 10, and the first and last circles stand at x 115 and 385.
    // Ten circles over these 270 units are 30 apart, so neighbours do not touch. The upright piece
    // in the table would need a radius of 50 and gets none.
    context.R = TKRect{100, 200, 400, 220};
    context.Pic = &circles;
    canvas.Calls.clear();
    DrawWellPiece(canvas, context);
    const QStringList drawn = canvas.Starting(u"Circle"_s);
    ASSERT_EQ(drawn.size(), 10);
    EXPECT_EQ(drawn.first(), u"Circle 115,210 10"_s);
    EXPECT_EQ(drawn.last(), u"Circle 385,210 10"_s);

    // The water mark of translation type 2, and in black without colours.
    TSVO_WellPic water = Piece(4);
    context.Pic = &water;
    // The translation type selects the mark, 4 in place of 0, and switching the colours off turns
    // the sign colour into black. The rectangle is still the one of the circles, but the mark uses
    // just its upper left corner.
    context.SignTRC = 2;
    context.DrawColors = false;
    canvas.Calls.clear();
    DrawWellPiece(canvas, context);
    EXPECT_EQ(canvas.Calls, QStringList{u"Water 100,200 4 0"_s});
}

// Every kind through the real canvas, onto an image and into an export group: nothing fails,
// the stored casing line keeps its style, and the kinds of plain lines and solid fills leave
// marks on the image.
TEST_F(DrawWellTest, EveryKindThroughTheOutputCanvas)
{
    TKClass_Line* stored = Well->WellParams()->WellGraphicOptions()->Lines()->CasingLineOptions();
    // A style other than solid is set on purpose: a drawing kind that forced the stored line to
    // solid would be noticed by the last check.
    stored->SetStdPenStyle(1);   // dashed
    const quint8 storedStyle = stored->Style();
    // Drawing works on copies because some kinds need a solid casing line. Changing the pen of the
    // stored line for that would alter the user's document.
    const TKOwned<TK_Kolvex> casing = stored->CreateCopy();
    const TKOwned<TK_Kolvex> solid = stored->CreateCopy();
    ObjectAs<TKClass_Line>(solid.get())->SetStdPenStyle(0);
    const TKOwned<TKClass_Line> plain = TK_Kolvex::CreateRoot<TKClass_Line>();
    // World and image have the same size, 400 × 500, so a unit is a pixel and the piece from y 100
    // to 300 is 200 pixels high.
    const TWO_System world(0, 500, 400, 0, 0, 500, 400, 0, false, FitType::UnFit);
    // The loop includes both ends: kind 0, which draws nothing, and the last defined kind. Kinds
    // added later are covered as soon as the count grows.
    for (quint8 kind = 0; kind <= WellDrawKindCount; ++kind) {
        SCOPED_TRACE(int(kind));
        TSVO_WellPic pic = Piece(kind, 1, 1, 2, 40, 5);
        pic.LineType = 2;
        TWellPieceContext context;
        context.R = TKRect{100, 100, 160, 300};
        context.Pic = &pic;
        context.Casing = ObjectAs<TKClass_Line>(casing.get());
        context.SolidCasing = ObjectAs<TKClass_Line>(solid.get());
        context.PlainLine = plain.get();
        QImage image(400, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The device context lives in a block of its own, so that painting on the image has
            // ended before its pixels are read.
            TKolvexDC dc(&image);
            TKolvexWellOutputCanvas canvas(&dc, nullptr, world, 1, QString(), 0, true, true, false, 0);
            EXPECT_NO_THROW(DrawWellPiece(canvas, context));
        }
        const TKOwned<TKClass_GrfExpGroup> exported = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        // The canvas takes either a device context or an export group, and the other one is null.
        // A drawing kind that used the context directly would fail here.
        TKolvexWellOutputCanvas exportCanvas(nullptr, exported.get(), world, 1, QString(), 0, true, false, false, 0);
        EXPECT_NO_THROW(DrawWellPiece(exportCanvas, context));
        // The check for ink is limited to kinds made of casing lines or black fills. The patterns
        // of other kinds depend on the sign and may leave few dark pixels.
        if (kind == 2 || kind == 11 || kind == 15) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            EXPECT_GT(dark, 50);
        }
    }
    EXPECT_EQ(stored->Style(), storedStyle);
}

// The drawing order and what is left out; the recording canvas sees every call in order.
TEST_F(DrawWellTest, BackfillThenSevenPassesThenTexts)
{
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    Well->ASBAPics = std::make_unique<TSVO_BackFillPics>();
    Well->ASBAPics->Insert(TSVO_BackFillPic::Create(0, 3, 300, Sign(1), 0));
    Well->ASBRPics = std::make_unique<TSVO_WellPics>();
    // The pieces are entered against their passes, the pipe of pass 2 before the one of pass 1.
    // The expected order can therefore only come from the passes and not from the list.
    Well->ASBRPics->Insert(Piece(1, 2, 1, 2, 40, 5, 1));    // pass 2
    Well->ASBRPics->Insert(Piece(2, 1, 1, 2, 40, 5, 2));    // pass 1
    Well->ASBRPics->Insert(Piece(0, 1, 1, 2, 40, 5, 2));    // nothing
    Well->ASBRPics->Insert(Piece(21, 1, 1, 2, 40, 5, 2));   // nothing
    Well->ASBRPics->Insert(Piece(12, 3, 1, 1.1, 200, 5, 2));   // wider than high: nothing
    TSVO_WellPic hidden = Piece(1, 1, 1, 2);
    // A picture marked as not drawn has a valid kind, depth and pass, so the mark alone keeps it
    // out.
    hidden.DrawElType = svowpdt_nodraw;
    Well->ASBRPics->Insert(hidden);
    Well->ASBEPics = std::make_unique<TSVO_WellPics>();
    // This installation shares pass 2 with the first pipe and is drawn before it, so that the pipe
    // lies on top. Pass 9 is outside the seven passes, and 30 to 40 m lies below the calculated 10
    // m.
    Well->ASBEPics->Insert(Piece(15, 2, 1, 2, 100));   // pass 2, before the pipe of pass 2
    Well->ASBEPics->Insert(Piece(1, 9, 1, 2, 100));    // no pass
    Well->ASBEPics->Insert(Piece(1, 1, 30, 40, 100));  // below the page
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(true);
    Well->ASBTeufen = std::make_unique<TSVO_WellDepthPics>();
    Well->ASBTeufen->Insert(3);

    TRecordingCanvas canvas;
    Well->DrawWell(canvas, true);
    const qint32 basePX = Well->Basic()->BeginPX();
    const qint32 top = Well->Basic()->BeginPY();
    QStringList kinds;
    for (const QString& call : canvas.Calls)
        kinds.append(call.section(u' ', 0, 0));
    // One filling, two casing lines in pass 1, the two triangles of the valve and the pipe in pass
    // 2, then the depth text with its three tick lines. Each left-out picture would add a call to
    // this list.
    EXPECT_EQ(kinds, (QStringList{u"Pattern"_s, u"Line"_s, u"Line"_s, u"SolidPoly"_s, u"SolidPoly"_s, u"Pattern"_s,
                                  u"Text"_s, u"Line"_s, u"Line"_s, u"Line"_s}));
    // The backfill of 300 mm spans the column; the pipe of string 1 lies on its axis.
    EXPECT_EQ(canvas.Calls.at(0), u"Pattern %1,%2,%3,%4 1 t0"_s.arg(basePX).arg(top).arg(basePX + 300).arg(top + 300));
    // The pipe of 40 mm lies about the axis of string 1 at 75, from 55 to 95, and 1 to 2 m are 100
    // to 200 units below the top.
    EXPECT_EQ(canvas.Calls.at(5),
              u"Pattern %1,%2,%3,%4 7 t1"_s.arg(basePX + 55).arg(top + 100).arg(basePX + 95).arg(top + 200));

    // Fillings of differing diameters: the widest first, so that narrower ones lie on top.
    Well->ASBAPics = std::make_unique<TSVO_BackFillPics>();
    Well->ASBAPics->Insert(TSVO_BackFillPic::Create(0, 3, 100, Sign(2), 0));
    Well->ASBAPics->Insert(TSVO_BackFillPic::Create(1, 2, 300, Sign(3), 0));
    // Pipes, installations and depths are removed, so that the two remaining calls can only be the
    // fillings.
    Well->ASBRPics.reset();
    Well->ASBEPics.reset();
    Well->ASBTeufen.reset();
    // The flag announces fillings of different diameters and turns the sorting on. Without it the
    // list order holds, and the 300 mm filling with sign 3, entered second, would cover the
    // narrower one.
    Well->HasVFDum = true;
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    ASSERT_EQ(canvas.Calls.size(), 2);
    EXPECT_TRUE(canvas.Calls.at(0).endsWith(u" 3 t0"_s)) << canvas.Calls.at(0).toStdString();
    Well->HasVFDum = false;
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    ASSERT_EQ(canvas.Calls.size(), 2);
    EXPECT_TRUE(canvas.Calls.at(0).endsWith(u" 2 t0"_s)) << canvas.Calls.at(0).toStdString();

    // Not calculated: nothing at all.
    Well->CalcOK = false;
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    EXPECT_TRUE(canvas.Calls.isEmpty());
}

TEST_F(DrawWellTest, DepthTextsAndTheirTicks)
{
    GiveData(*Well, 10, 300);
    // Set before the calculation, because the text height and the room left of the column for the
    // depth texts are worked out there.
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(true);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    ASSERT_GT(Well->ALineHigh, 0);
    const qint32 line = Well->ALineHigh;
    const qint32 x = Well->Basic()->BeginPX();
    const qint32 top = Well->Basic()->BeginPY();
    Well->ASBTeufen = std::make_unique<TSVO_WellDepthPics>();
    Well->ASBTeufen->Insert(TSVO_WellDepthPics::AboveTopDepth);   // shifted above the top: no text
    Well->ASBTeufen->Insert(5);
    // At 1:100 this is 500.1 units against 500, the same line on the page. Both texts would read
    // "5.00" on top of each other, so the second one moves down by one line height.
    Well->ASBTeufen->Insert(5.001);   // 0.1 mm below: one text line lower
    TRecordingCanvas canvas;
    Well->DrawWell(canvas, true);
    const QStringList texts = canvas.Starting(u"Text"_s);
    ASSERT_EQ(texts.size(), 2);
    const qint32 y = top + 500;
    EXPECT_EQ(texts.at(0), u"Text %1,%2 a10 w0 5.00"_s.arg(x - 70).arg(y));
    EXPECT_EQ(texts.at(1), u"Text %1,%2 a10 w0 5.00"_s.arg(x - 70).arg(y + line));
    // The ticks bend from the true depth to the text line.
    EXPECT_TRUE(canvas.Calls.contains(u"Line %1,%2-%3,%4"_s.arg(x - 30).arg(y).arg(x - 40).arg(y + line)))
        << canvas.Calls.join(u'\n').toStdString();
    // The first part of a tick runs level from 10 to 30 units left of the column at the true
    // depth. The bend comes after it, from 30 to 40 units, so a displaced text still points to its
    // depth.
    EXPECT_TRUE(canvas.Calls.contains(u"Line %1,%2-%3,%2"_s.arg(x - 10).arg(y).arg(x - 30)));

    // As elevations of the object (at 0 here).
    Well->WellParams()->WellText()->WellTextOptions()->SetAbsoluteDepth(true);
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    EXPECT_EQ(canvas.Starting(u"Text"_s).first(), u"Text %1,%2 a10 w0 -5.00"_s.arg(x - 70).arg(y));
    Well->WellParams()->WellText()->WellTextOptions()->SetAbsoluteDepth(false);

    // Below the element's bottom a depth text shows on paper only.
    Well->ASBTeufen = std::make_unique<TSVO_WellDepthPics>();
    Well->ASBTeufen->Insert(9.99);
    // The height is cut after the calculation, so the depth at 999 units is still on the page by
    // the layout but lies below the element's edge at 500.
    Well->Basic()->SetYWide(500);
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    EXPECT_TRUE(canvas.Starting(u"Text"_s).isEmpty());
    canvas.Calls.clear();
    // The second argument is true for the screen and false for paper.
    Well->DrawWell(canvas, false);
    EXPECT_EQ(canvas.Starting(u"Text"_s).size(), 1);
}

TEST_F(DrawWellTest, DataTextsTheirColumnAndTickTargets)
{
    GiveData(*Well, 10, 300);
    // The data column and its distance from the well belong to the layout, so the option has to be
    // on before CalcDraw.
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawData(true);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    const TKClass_DrawWell::TLayout layout = Well->HorizontalLayout();
    const qint32 x0 = Well->Basic()->XPos();
    const qint32 top = Well->Basic()->BeginPY();
    const qint32 inner = Well->InnerRight;
    // The second value of Create selects how the tick target is found: 0 takes the third value as
    // a diameter and goes to half of it from the axis, 1 takes it as a pipe string, and 2 adds the
    // fourth value as an offset to a string or to the well axis. The value -1 means not given.
    Well->ASBElemente = std::make_unique<TSVO_WellTextPics>();
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(1, 0, -1, -1, u"A"_s, false));    // default target
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(2, 0, 200, -1, u"B"_s, false));   // wall of 200 mm
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(3, 1, 2, -1, u"C"_s, true));      // axis of string 2
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(4, 2, -1, 30, u"D"_s, false));    // well axis + 30
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(5, 2, 1, 30, u"E"_s, false));     // string 1 + 30
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(6, 1, -1, -1, QString(), false)); // empty: none
    TRecordingCanvas canvas;
    canvas.Height = 40;
    Well->DrawWell(canvas, true);
    const QStringList texts = canvas.Starting(u"Text"_s);
    // Six texts are entered and five drawn. The empty one also takes no room in the column.
    ASSERT_EQ(texts.size(), 5);
    const qint32 column = x0 + inner + 70;
    // The wrapping width is what remains between the text column, which starts 70 units right of
    // the inner edge, and a margin of 50 at the element's right edge.
    const qint32 wrap = Well->Basic()->XWide() - 50 - (inner + 70);
    // The text stands on its depth line: it ends at 100 units, so with a height of 40 it starts at
    // 60.
    EXPECT_EQ(texts.at(0), u"Text %1,%2 a0 w%3 A"_s.arg(column).arg(top + 100 - 40).arg(wrap));
    // Each tick begins at its target inside the well and runs level at the true depth to 30 units
    // beyond the inner edge. For 200 mm the target is 100 units from the axis, which is half the
    // diameter at scale 10.
    const struct {
        qint32 depthY;
        qint32 target;
    } ticks[] = {{100, inner + 10},
                 {200, layout.Ax + 100},
                 {300, Well->PipeStringAxis(layout, 2)},
                 {400, layout.Ax + 30},
                 {500, Well->PipeStringAxis(layout, 1, 30)}};
    for (const auto& t : ticks)
        EXPECT_TRUE(canvas.Calls.contains(
            u"Line %1,%2-%3,%2"_s.arg(x0 + t.target).arg(top + t.depthY).arg(x0 + inner + 30)))
            << t.depthY;
    // The circle marks the target of the one text created with true. The other ticks end without
    // one.
    EXPECT_EQ(canvas.Starting(u"Circle"_s),
              QStringList{u"Circle %1,%2 5"_s.arg(x0 + Well->PipeStringAxis(layout, 2)).arg(top + 300)});

    // Crowded texts are stacked below each other.
    Well->ASBElemente = std::make_unique<TSVO_WellTextPics>();
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(1, 0, -1, -1, u"A"_s, false));
    // At 110 units this text would start at 70, inside the first one, which fills 60 to 100. It is
    // pushed down to start at 100, directly below.
    Well->ASBElemente->Insert(TSVO_WellTextPic::Create(1.1, 0, -1, -1, u"B"_s, false));
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    EXPECT_EQ(canvas.Starting(u"Text"_s).at(1), u"Text %1,%2 a0 w%3 B"_s.arg(column).arg(top + 100).arg(wrap));

    // On screen texts that start below the element's bottom are left out; on paper not.
    Well->ASBElemente = std::make_unique<TSVO_WellTextPics>();
    for (qint32 i = 0; i < 4; ++i)
        Well->ASBElemente->Insert(TSVO_WellTextPic::Create(9.9, 0, -1, -1, u"T%1"_s.arg(i), false));
    Well->Basic()->SetYWide(1000);
    // With a height of 200 the four texts start at 790, 990, 1190 and 1390 units. The later ones
    // begin below the element's bottom at 1000 and are dropped on the screen.
    canvas.Height = 200;
    canvas.Calls.clear();
    Well->DrawWell(canvas, true);
    const qint32 onScreen = qint32(canvas.Starting(u"Text"_s).size());
    canvas.Calls.clear();
    Well->DrawWell(canvas, false);
    EXPECT_LT(onScreen, 4);
    EXPECT_EQ(canvas.Starting(u"Text"_s).size(), 4);
}

// A small two-string well drawn on a 96-dpi image: the column is painted, left and right of it
// the image stays white, and an uncalculated element draws nothing without placeholders.
TEST_F(DrawWellTest, ControlImageOfASmallTwoStringWell)
{
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    Well->ASBRPics = std::make_unique<TSVO_WellPics>();
    // String 1 is drawn with casing lines and string 2 with a black valve, so that each can be
    // found in a part of the image of its own.
    Well->ASBRPics->Insert(Piece(2, 1, 0, 8, 40, 5, 1));
    Well->ASBRPics->Insert(Piece(15, 1, 2, 6, 60, 5, 2));

    QImage image(800, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        TKolvexDC dc(&image);
        const TWO_System world(0, 2500, 2000, 0, 0, 1000, 800, 0, false, FitType::UnFit);
        TKL_DrawOptions options;
        // The options are filled with their defaults first, since the structure is passed on as a
        // whole to DrawToDevice.
        InitDrawOptions(1, options);
        Well->DrawToDevice(&dc, nullptr, options, world);
    }
    // Counts pixels darker than middle grey. The upper limits are excluded, so adjoining areas do
    // not count a pixel twice.
    const auto darkIn = [&image](int x1, int x2, int y1, int y2) {
        int dark = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    // World 2000 × 2500 on 800 × 1000 pixels: 2.5 units a pixel. The column starts at 350.
    const qint32 basePX = Well->Basic()->BeginPX();
    const qint32 top = Well->Basic()->BeginPY();
    const int left = int((basePX + 55) / 2.5);
    // The wall of string 1 lies at 75 - 20 = 55 units. Three pixel columns are searched because
    // rounding may put the line one pixel aside, and the 240 rows leave room for gaps in it.
    EXPECT_GT(darkIn(left - 1, left + 2, int((top + 100) / 2.5), int((top + 700) / 2.5)), 100);   // casing line
    // The valve spans 155 to 215 units across and 200 to 600 down. The searched area lies a little
    // inside these limits, so a frame line cannot be taken for the fill.
    EXPECT_GT(darkIn(int((basePX + 160) / 2.5), int((basePX + 210) / 2.5), int((top + 210) / 2.5),
                     int((top + 590) / 2.5)),
              100);   // the black valve of string 2
    // Two pixels next to the column are left out for the width and rounding of its outermost line.
    // Everything further left must be blank over the full height.
    EXPECT_EQ(darkIn(0, int(basePX / 2.5) - 2, 0, 1000), 0);
    // The column is 300 units wide, and 20 more are allowed before the image has to be white.
    EXPECT_EQ(darkIn(int((basePX + 320) / 2.5), 800, 0, 1000), 0);
}

// The export elements below an export object, by class, counted through every block.
void CountExport(const TK_Kolvex& object, qint32& outlines, qint32& blocks)
{
    for (qsizetype i = 0; i < object.Count(); ++i) {
        // Children of another type are skipped before the class checks, as they have nothing below
        // them to count.
        const auto* child = ObjectAs<TK_Kolvex>(object.At(i));
        if (!child)
            continue;
        // The cast only meets the parameter type of ObjectAs. The child is looked at and not
        // changed.
        if (ObjectAs<TKClass_GrfExpOutLine>(const_cast<TK_Kolvex*>(child)))
            ++outlines;
        if (ObjectAs<TKClass_GrfExpGroup>(const_cast<TK_Kolvex*>(child)))
            ++blocks;
        // Descends into each child after counting it, so nested blocks are counted too. The object
        // given at the start is not counted itself, and the counters are added to, so a caller
        // sets them to 0.
        CountExport(*child, outlines, blocks);
    }
}

// Into a vector export the element writes one block of its own holding the pieces.
TEST_F(DrawWellTest, VectorExportGoesIntoABlockOfTheElement)
{
    GiveData(*Well, 10, 300);
    Calculate(*Well);
    ASSERT_TRUE(Well->CalcOK);
    Well->ASBRPics = std::make_unique<TSVO_WellPics>();
    Well->ASBRPics->Insert(Piece(2, 1, 0, 8, 40, 5, 1));
    Well->ASBRPics->Insert(Piece(2, 1, 0, 8, 60, 5, 2));
    const TKOwned<TKClass_GrfExpGroup> exported = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // A vector target goes together with a null device context: all output has to reach the export
    // group.
    options.OutDest = KLDT_DXF;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    Well->DrawToDevice(nullptr, exported.get(), options, world);
    qint32 outlines = 0;
    qint32 blocks = 0;
    CountExport(*exported, outlines, blocks);
    // One block means that both strings went into the block of the element. Loose pieces or a
    // block for each string would give another number.
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(outlines, 4);   // two pipe strings of two casing lines each
}

// An element that could not be calculated shows where it is when placeholders are asked for:
// blue without a frame object, magenta for an object without well data.
TEST_F(DrawWellTest, ErrorFramesOfAnUncalculatedElement)
{
    const auto frameColour = [this](bool placeholders) {
        QImage image(400, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TKolvexDC dc(&image);
            const TWO_System world(0, 2500, 2000, 0, 0, 500, 400, 0, false, FitType::UnFit);
            TKL_DrawOptions options;
            InitDrawOptions(1, options);
            options.NoDataScreen = placeholders;
            Well->DrawToDevice(&dc, nullptr, options, world);
        }
        // Collects each colour other than white, with the alpha bits masked off. Comparing the set
        // as a whole shows the colour of the frame and also that nothing else was drawn.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    colours.insert(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    };
    // No well data were given, so this calculation fails although the frame has an object. That is
    // the magenta case.
    Calculate(*Well);
    ASSERT_FALSE(Well->CalcOK);
    EXPECT_EQ(frameColour(true), (QSet<QRgb>{0xFF00FF}));
    EXPECT_TRUE(frameColour(false).isEmpty());
    // No new calculation follows. The colour is therefore chosen when drawing, from whether a
    // frame object is there at that moment.
    Group->FrameObject = nullptr;
    EXPECT_EQ(frameColour(true), (QSet<QRgb>{0x0000FF}));
}

// On a page of a graphic: the element's world point is the top of the well axis, and so is the
// position point, which the element turns back into its corner.
TEST_F(DrawWellTest, WorldAndPositionPointsAreTheTopOfTheAxis)
{
    // The group has to sit in a document here, because world coordinates and the position record
    // belong to its page. The fixture's own group has no page.
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* group = ObjectAs<TKClass_TestGroup>(document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestGroup>()));
    ASSERT_NE(group, nullptr);
    group->ScaleParams()->SetScale(100);
    group->ScaleParams()->SetAutoScale(false);
    group->ScaleParams()->SetFitToPage(false);
    group->FrameObject = Frame.get();
    auto* well = ObjectAs<TKClass_DrawWell>(group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawWell>()));
    well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(false);
    well->WellParams()->WellText()->WellTextOptions()->SetDrawData(false);
    well->SetElementRectangle(QRect(200, 100, 1000, 2000));
    well->IsMaster = true;
    group->Master = well;
    GiveData(*well, 10, 300);
    well->ASBMinT = -1;   // 1 m above the reference point: a base offset of 100
    Calculate(*well);
    ASSERT_TRUE(well->CalcOK);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(well);
    ASSERT_NE(page, nullptr);
    const TKClass_GraphicBasic* basic = well->Basic();
    EXPECT_EQ(basic->BasePY(), 100);
    // The axis is the middle of the column between the base offset and the inner right edge, and
    // not the middle of the element, which also has room for texts.
    const qint32 axisX = basic->BeginPX() + (well->InnerRight - basic->BasePX()) / 2;
    EXPECT_DOUBLE_EQ(basic->RXPos(), page->GetWX(axisX));
    EXPECT_DOUBLE_EQ(basic->RYPos(), page->GetWY(basic->BeginPY()));

    // Stores the point in page units and in world coordinates. Both must describe the same spot,
    // since either may be used to place the element again.
    well->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(page->ObjPosPoint.ObjPointX1, axisX);
    EXPECT_EQ(page->ObjPosPoint.ObjPointY1, basic->BeginPY());
    EXPECT_DOUBLE_EQ(page->ObjPosPoint.ObjPointWX1, page->GetWX(axisX));
    qint32 x = 0;
    qint32 y = 0;
    // The way back subtracts the base offsets and half the column, so a stored point that was not
    // changed returns the element to the corner it came from.
    well->PosPoint2XY(page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1, x, y);
    EXPECT_EQ(x, basic->XPos());
    EXPECT_EQ(y, basic->YPos());
    // The frame belongs to the fixture and outlives this document, but the group's plain pointers
    // are cleared as in TearDown before the document goes.
    group->FrameObject = nullptr;
    group->Master = nullptr;
}

// While the element is dragged: the corner marks of its rectangle and the inner column from the
// base offset to the inner right edge; while its position is edited numerically the same about
// the old and the new point of the page's record.
TEST_F(DrawWellTest, DragAndPositionOutlines)
{
    const auto image = [](const std::function<void(TKolvexDC&, const TWO_System&)>& draw) {
        return DrawImage_fixture::Drawn(900, 500, [&](TKolvexDC& dc) {
            // A pen of width 0 is one pixel wide at any scale, and without a brush only outlines
            // leave ink. The page has the size of the image, so units can be compared with pixels
            // directly.
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            draw(dc, TWO_System::CreatePage(900, 500));
        });
    };
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* group = ObjectAs<TKClass_TestGroup>(document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestGroup>()));
    ASSERT_NE(group, nullptr);
    group->ScaleParams()->SetScale(100);
    group->ScaleParams()->SetAutoScale(false);
    group->ScaleParams()->SetFitToPage(false);
    group->FrameObject = Frame.get();
    auto* well = ObjectAs<TKClass_DrawWell>(group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawWell>()));
    well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(false);
    well->WellParams()->WellText()->WellTextOptions()->SetDrawData(false);
    well->SetElementRectangle(QRect(320, 10, 300, 400));
    well->IsMaster = true;
    group->Master = well;
    GiveData(*well, 2, 100);
    Calculate(*well);
    ASSERT_TRUE(well->CalcOK);
    const TKClass_GraphicBasic* basic = well->Basic();
    const qint32 basePX = basic->BasePX();
    const qint32 inner = well->InnerRight;
    // These three checks make sure that the left edge, the inner column and the right edge are
    // apart. Otherwise the counts of ink columns below would prove nothing.
    ASSERT_GT(basePX, 0);
    ASSERT_GT(inner, basePX);
    ASSERT_LT(inner, basic->XWide());

    // Moved by (10, 20).
    const QImage moved = image([&](TKolvexDC& dc, const TWO_System& w) { well->DrawFaks(dc, 0, 10, 20, 0, w); });
    const qint32 x = basic->XPos() + 10;
    const qint32 y = basic->YPos() + 20;
    // The rectangle is built from two corner points, which QRect takes as inclusive, so the far
    // edge is the corner plus the full width and height.
    EXPECT_EQ(DrawImage_fixture::InkBounds(moved), QRect(QPoint(x, y), QPoint(x + basic->XWide(), y + basic->YWide())));
    EXPECT_EQ(DrawImage_fixture::InkColumns(moved, y + basic->YWide() / 2), (QList<int>{x + basePX, x + inner}))
        << "half way down only the inner column";
    EXPECT_EQ(DrawImage_fixture::InkColumns(moved, y + 2).size(), 4) << "near the top the corner marks and the inner column";

    // The position record: the old and the new point, each the top of the axis.
    TKClass_GraphicPage* page = GraphicDocumentPageOf(well);
    ASSERT_NE(page, nullptr);
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // The column of 100 mm is 100 units wide and starts at 150, so the axis lies 200 units right
    // of the element's corner. Adding it turns a corner into the point that the record holds.
    const qint32 axis = basePX + (inner - basePX) / 2;
    record.OldNewPointX1 = 40 + axis;
    record.OldNewPointY1 = 20 + basic->BasePY();
    // The second point carries the size: 300 × 400 from the corner (40, 20) ends at (340, 420),
    // and from (60, 50) at (360, 450).
    record.OldNewPointX2 = 300;
    record.OldNewPointY2 = 400;
    record.NewPointX1 = 60 + axis;
    record.NewPointY1 = 50 + basic->BasePY();
    record.NewPointX2 = 300;
    record.NewPointY2 = 400;
    // Status 0 draws the new place alone, status 2 the old one, and status 1 both. The bounds for
    // status 1 therefore run from the old corner (40, 20) to the far corner of the new place,
    // (360, 450).
    record.ChangeStatus = 0;
    EXPECT_EQ(DrawImage_fixture::InkBounds(image([&](TKolvexDC& dc, const TWO_System& w) { well->DrawPositionFaks(dc, w); })),
              QRect(QPoint(60, 50), QPoint(360, 450)));
    record.ChangeStatus = 2;
    EXPECT_EQ(DrawImage_fixture::InkBounds(image([&](TKolvexDC& dc, const TWO_System& w) { well->DrawPositionFaks(dc, w); })),
              QRect(QPoint(40, 20), QPoint(340, 420)));
    record.ChangeStatus = 1;
    EXPECT_EQ(DrawImage_fixture::InkBounds(image([&](TKolvexDC& dc, const TWO_System& w) { well->DrawPositionFaks(dc, w); })),
              QRect(QPoint(40, 20), QPoint(360, 450)));
    group->FrameObject = nullptr;
    group->Master = nullptr;
}

} // namespace
} // namespace TK_DrawWell_test
