/*
 * Checks a sign outline, an object that pairs a fill (its sign) with a line, through the two
 * targets it can draw to: a device context, judged by pixels, and an export group, judged by its
 * entries. The drawing calls take both targets, and the tests pass null for the one not in use.
 * The fixture gives each test a new sign outline with a known line, and steps within a test build
 * on the fill left by earlier ones, so their order matters. The last test turns to what depends on
 * the owner: name, image, frame class and the result of a paste.
 */
#include "graphics/primitives/TK_SignOutLine.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TK_SignOutLine_test {
namespace {

using namespace DrawImage_fixture;

// Declares an owner class that adds nothing to TK_Kolvex but its own class identity, which is what
// the registration and the owner lookups below work with. The constructor is protected, so objects
// come from the Create functions.
#define KOLVEX_SIGNOUTLINE_OWNER(Name)                                                                               \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };
KOLVEX_SIGNOUTLINE_OWNER(TKOwner_DataSeqLayout)
KOLVEX_SIGNOUTLINE_OWNER(TKOwner_KDTimeLineGraphic)
KOLVEX_SIGNOUTLINE_OWNER(TKOwner_ScaleBarParams)
KOLVEX_SIGNOUTLINE_OWNER(TKOwner_GraphicLegend)
KOLVEX_SIGNOUTLINE_OWNER(TKOwner_DrawRectangle)

// The sign outline's owners, registered under their class ids (the graphic symbol is the
// library's own class).
const struct {
    // The name test looks this id up to find the class of an owner. The graphic symbol has to stay
    // the first entry, because the paste test takes it as kOwners[0].
    quint16 id;
    TK_KolvexClass cls;
} kOwners[] = {{GraphicSymbolClassID, TK_KolvexClass::Of<TKClass_GraphicSymbol>()},   {230, TK_KolvexClass::Of<TKOwner_DataSeqLayout>()},
               {386, TK_KolvexClass::Of<TKOwner_KDTimeLineGraphic>()}, {963, TK_KolvexClass::Of<TKOwner_ScaleBarParams>()},
               {472, TK_KolvexClass::Of<TKOwner_GraphicLegend>()},     {111, TK_KolvexClass::Of<TKOwner_DrawRectangle>()}};

// Adds the owner classes to the graphics fixture and holds what the tests share: a sign outline,
// an export group and a page.
class SignOutLineTest : public GraphicsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsFixture::RegisterClasses();
        // The graphic symbol is in the table only to be looked up, so it is left out here; the
        // other owners are registered under their ids.
        for (const auto& owner : kOwners) {
            if (owner.id != GraphicSymbolClassID)
                RegisterModelClass(owner.cls, owner.id);
        }
    }
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        so = TK_Kolvex::Create<TKClass_SignOutLine>();
        // The line is pinned to style 1, width 1 and black, so that the exact bounds and black
        // pixels expected below do not rest on default values.
        so->OutLine()->SetStyle(1);
        so->OutLine()->SetExtendedPen(false);
        so->OutLine()->SetWidth(1);
        so->OutLine()->SetColor(0x000000);
        group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    }
    // The kinds of the group's entries in order: "H" hatch, "O" outline ("Oc" closed).
    QStringList Entries() const
    {
        // Entries of any other kind leave no mark in the list, so an expected list speaks only of
        // hatches and outlines.
        QStringList kinds;
        for (qsizetype i = 0; i < group->Elements()->Count(); ++i) {
            TK_Kolvex* item = group->Elements()->CollectionItemClass(i);
            if (ObjectAs<TKClass_GrfExpHatch>(item))
                kinds << QStringLiteral("H");
            else if (const auto* o = ObjectAs<TKClass_GrfExpOutLine>(item))
                kinds << (o->Closed ? QStringLiteral("Oc") : QStringLiteral("O"));
        }
        return kinds;
    }
    TKOwned<TKClass_SignOutLine> so;
    // Entries pile up in a group, so a test that draws several figures puts a new group here
    // before each comparison.
    TKOwned<TKClass_GrfExpGroup> group;
    // The pixel checks count on one page unit being one device pixel: a corner given as 2, 2 is
    // looked for at pixel (2, 2).
    const TWO_System page = TWO_System::CreatePage(80, 80);
};

TEST_F(SignOutLineTest, FillSettings)
{
    // One call colours both the fill and the line. Colours keep red in the low byte, so 0x0000FF
    // is red and 0xFF0000 is blue.
    so->SetSolidSingleColor(0x0000FF);
    const TKClass_GraphicSign* sign = so->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTGL_Brush);
    EXPECT_EQ(sign->MainSignIndex(), 1);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Quality(), 1);
    EXPECT_TRUE(sign->Colors()->OwnColors());
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFF);
    EXPECT_EQ(so->OutLine()->Color(), 0x0000FF);

    so->PrepareSymbolSignOutLine();
    EXPECT_TRUE(so->Sign()->Colors()->Transparent());

    TKLBT_RasterFillParam record;
    record.FillSign.MainSign[0] = TSignQ{4, 1};
    record.FillSign.MainSignC = 1;
    record.FillSign.SignColor = 0x00FF00;
    record.PenInd = 2;
    record.PenColor = 0x123456;
    record.PenWidth = 3;
    // The sign type and the extended pen are first set to the opposite of what the conversion
    // should leave. Without this the brush type from the start of the test would still be there,
    // and the check on it would prove nothing.
    so->Sign()->SignDefs()->SetSignType(FTGL_Vector);
    so->OutLine()->SetExtendedPen(true);
    so->CONV3TO5Raster(record);
    EXPECT_EQ(so->Sign()->SignDefs()->SignType(), FTGL_Brush);
    EXPECT_EQ(so->Sign()->MainSignIndex(), 4);
    EXPECT_EQ(so->Sign()->Colors()->SignColor(), 0x00FF00);
    EXPECT_EQ(so->OutLine()->Style(), 2);
    EXPECT_EQ(so->OutLine()->Color(), 0x123456);
    EXPECT_EQ(so->OutLine()->Width(), 3);
    EXPECT_FALSE(so->OutLine()->ExtendedPen());
}

TEST_F(SignOutLineTest, FiguresIntoAGroup)
{
    TKOwned<TKClass_PolyPoints> points = TK_Kolvex::Create<TKClass_PolyPoints>();
    for (const QPoint p : {QPoint(0, 0), QPoint(10, 0), QPoint(5, 8)})
        points->AddSimplePoint(p, false);
    // Each row holds a figure and the entries expected with the fill flag on and off. A filled
    // figure puts its hatch before its closed outline. The polygon closes its outline only when
    // filled, while the ellipse gives one open outline either way.
    const struct {
        std::function<void(TKClass_SignOutLine&, TKClass_GrfExpGroup*, bool)> make;
        QStringList filled;
        QStringList hollow;
    } cases[] = {
        {[this](auto& s, auto* g, bool f) { s.MakeRectangle(nullptr, g, page, 1, 0, 0, 10, 10, f); }, {"H", "Oc"}, {"Oc"}},
        {[this](auto& s, auto* g, bool f) { s.MakeDreieck(nullptr, g, page, 1, 5, 5, 3, 4, 1, f); }, {"H", "Oc"}, {"Oc"}},
        {[this](auto& s, auto* g, bool f) { s.MakeHalfDreieck(nullptr, g, page, 1, 5, 5, 3, 4, f); }, {"H", "Oc"}, {"Oc"}},
        {[this](auto& s, auto* g, bool f) { s.MakeEllipse(nullptr, g, page, 1, 0, 0, 10, 5, f); }, {"O"}, {"O"}},
        {[&](auto& s, auto* g, bool f) { s.MakePoly(nullptr, g, page, 1, *points, f); }, {"H", "Oc"}, {"O"}},
        {[this](auto& s, auto* g, bool f) { s.DrawRectangle(nullptr, g, page, 1, 0, 0, 10, 10, f); }, {"H", "Oc"}, {"Oc"}},
        {[this](auto& s, auto* g, bool f) { s.MakePie(nullptr, g, page, 1, 0, 0, 10, 10, 10, 5, 5, 0, f); }, {}, {}},
        // The line model hands arcs only to a group: a pie adds nothing.
    };
    for (const auto& c : cases) {
        for (const bool fill : {true, false}) {
            // A new group for each run keeps the entries of the previous figure out of the
            // comparison.
            group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
            c.make(*so, group.get(), fill);
            EXPECT_EQ(Entries(), fill ? c.filled : c.hollow) << fill;
        }
    }
    // The hatch carries the fill and the layer; the outline the line.
    so->SetSolidSingleColor(0x0000FF);
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    so->MakeRectangle(nullptr, group.get(), page, 6, 0, 0, 10, 10, true);
    // The hatch is entry 0 because the fill is added before the outline. The assertion stops the
    // test if the cast fails, before the pointer is used.
    const auto* hatch = ObjectAs<TKClass_GrfExpHatch>(group->Elements()->CollectionItemClass(0));
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->GraphicSign()->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(hatch->GrfExpBaseInfo()->Layer(), 6);
    // Four points for four corners: the first corner is not repeated to close the figure.
    EXPECT_EQ(hatch->GrfExpBaseInfo()->XYPointsCount(), 4);
}

TEST_F(SignOutLineTest, FiguresOnADevice)
{
    // A red solid fill with a black outline, and the same hollow (brush style 0).
    so->SetBrushSign(1, 0x0000FF);
    const QImage filled = Drawn(30, 30, [this](TKolvexDC& dc) {
        // The device exists only inside this callback, so pen and brush are compared here, around
        // the drawing call.
        const QPen pen = dc.Pen();
        const QBrush brush = dc.Brush();
        so->DrawRectangle(&dc, nullptr, page, 0, 2, 2, 20, 12, true);
        EXPECT_EQ(dc.Pen(), pen);
        EXPECT_EQ(dc.Brush(), brush);
    });
    EXPECT_EQ(filled.pixel(2, 2), kBlack);
    EXPECT_EQ(filled.pixel(10, 7), kRed);
    // Both points belong to the rectangle, so ink reaches column 20 and row 12, the very
    // coordinates passed as right and bottom.
    EXPECT_EQ(InkBounds(filled), QRect(QPoint(2, 2), QPoint(20, 12)));
    so->SetBrushSign(0, 0x0000FF);
    // The last argument still asks for a fill, but brush style 0 wins and the inside stays white.
    const QImage hollow = Drawn(30, 30, [this](TKolvexDC& dc) { so->DrawRectangle(&dc, nullptr, page, 0, 2, 2, 20, 12, true); });
    EXPECT_EQ(hollow.pixel(10, 7), kWhite);
    EXPECT_EQ(hollow.pixel(2, 7), kBlack);

    // A vector fill paints its background colour.
    so->Sign()->SetVectorSign(QStringLiteral("LIB"), 1, 0x000000, 0x0000FF, 0);
    // The fourth argument of SetVectorSign, 0x0000FF, is the background, and it shows as red at
    // the centre of the square.
    const QImage vector = Drawn(30, 30, [this](TKolvexDC& dc) {
        TKOwned<TKClass_PolyPoints> points = TK_Kolvex::Create<TKClass_PolyPoints>();
        for (const QPoint p : {QPoint(2, 2), QPoint(25, 2), QPoint(25, 25), QPoint(2, 25)})
            points->AddSimplePoint(p, false);
        so->DrawPoly(&dc, nullptr, page, 0, *points, true);
    });
    EXPECT_EQ(vector.pixel(12, 12), kRed);
    // Without ForceFill the polyline stays open: the closing edge is missing.
    const QImage open = Drawn(30, 30, [this](TKolvexDC& dc) {
        // The vector fill is still set, so the white centre shows that false leaves out the fill
        // as well as the edge from (2, 25) back to (2, 2).
        TKOwned<TKClass_PolyPoints> points = TK_Kolvex::Create<TKClass_PolyPoints>();
        for (const QPoint p : {QPoint(2, 2), QPoint(25, 2), QPoint(25, 25), QPoint(2, 25)})
            points->AddSimplePoint(p, false);
        so->DrawPoly(&dc, nullptr, page, 0, *points, false);
    });
    EXPECT_EQ(open.pixel(2, 12), kWhite);
    EXPECT_EQ(open.pixel(25, 12), kBlack);
    EXPECT_EQ(open.pixel(12, 12), kWhite);

    // Triangle and pie, filled red.
    so->SetBrushSign(1, 0x0000FF);
    const QImage triangle = Drawn(40, 40, [this](TKolvexDC& dc) { so->DrawDreieck(&dc, nullptr, page, 0, 20, 30, 15, 20, 1, true); });
    // The anchor is at y 30 and the height is 20, so the ink covers rows 10 to 30. The red count
    // is only a loose lower bound, which keeps the check free of how edge pixels fall.
    EXPECT_EQ(InkBounds(triangle).bottom(), 30);
    EXPECT_EQ(InkBounds(triangle).top(), 10);
    EXPECT_GT(CountPixels(triangle, kRed), 100);
    // The pie lies in the box (0, 0)-(30, 30) with its centre at (15, 15). It runs
    // counterclockwise from (30, 15) on the right to (15, 0) at the top.
    const QImage pie = Drawn(40, 40, [this](TKolvexDC& dc) { so->DrawPie(&dc, nullptr, page, 0, 0, 0, 30, 30, 30, 15, 15, 0, true); });
    EXPECT_EQ(pie.pixel(20, 10), kRed);   // the upper right quarter
    EXPECT_EQ(pie.pixel(8, 20), kWhite);
}

TEST_F(SignOutLineTest, SelectionAndRelease)
{
    // Brush style 2 sets the text colour to the sign colour and the background to the fill's.
    so->SetBrushSign(2, 0x0000FF);
    so->Sign()->Colors()->SetBackColor(0x00FF00);
    // Sign, background and line get three different colours, so a mix-up between pen, text and
    // background colour would show. 0xFF0000 is expected back as QColor(0, 0, 255).
    so->OutLine()->SetColor(0xFF0000);
    QImage image = WhiteImage(20, 20);
    TKolvexDC dc(&image);
    const QPen pen = dc.Pen();
    const QBrush brush = dc.Brush();
    const quint32 bk = dc.BkColor();
    const quint32 text = dc.TextColor();
    so->SelectPenAndBrush(dc, page);
    EXPECT_EQ(dc.Pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(dc.TextColor(), 0x0000FFu);
    EXPECT_EQ(dc.BkColor(), 0x00FF00u);
    EXPECT_NE(dc.Brush(), brush);
    so->ReleasePenAndBrush(dc);
    EXPECT_EQ(dc.Pen(), pen);
    EXPECT_EQ(dc.Brush(), brush);
    EXPECT_EQ(dc.BkColor(), bk);
    EXPECT_EQ(dc.TextColor(), text);

    // Two selections before a release: the saved state is the first selection's.
    so->SelectPenAndBrush(dc, page);
    const QPen selected = dc.Pen();
    so->SelectPenAndBrush(dc, page);
    // There is one saved state, not a stack. The second selection saves over the first, so this
    // release returns to the pen and text colour of the first selection and not to the original
    // ones.
    so->ReleasePenAndBrush(dc);
    EXPECT_EQ(dc.Pen(), selected);
    EXPECT_EQ(dc.TextColor(), 0x0000FFu);

    // Every drawing operation leaves the device as it found it.
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    dc.SetTextColor(text);
    dc.SetBkColor(bk);
    // Brush style 2 is still set, so these calls have text and background colours to restore as
    // well as pen and brush.
    so->DrawCircle(&dc, nullptr, page, 0, 10, 10, 5, true);
    so->DrawGW(&dc, nullptr, page, 0, 2, 4, 10, 10);
    so->DrawPie(&dc, nullptr, page, 0, 0, 0, 10, 10, 10, 5, 5, 0, true);
    EXPECT_EQ(dc.Pen(), pen);
    EXPECT_EQ(dc.Brush(), brush);
    EXPECT_EQ(dc.BkColor(), bk);
    EXPECT_EQ(dc.TextColor(), text);
}

TEST_F(SignOutLineTest, GroundwaterSymbols)
{
    so->SetSolidSingleColor(0x000000);
    // Draws one symbol with its tip at (40, 40), the centre of the image; trc picks the standard
    // and type the symbol. Fill and line are both black, so a white pixel inside a triangle means
    // it is hollow.
    auto draw = [this](quint8 trc, quint8 type) {
        return Drawn(80, 80, [&](TKolvexDC& dc) { so->DrawGW(&dc, nullptr, page, 0, trc, type, 40, 40); });
    };
    // Types 8 and 9 draw nothing in these standards: all 6400 pixels stay white.
    for (const quint8 trc : {2, 4, 7})
        for (const quint8 type : {8, 9})
            EXPECT_EQ(CountPixels(draw(trc, type), kWhite), 80 * 80) << int(trc) << "/" << int(type);

    // Standard 2, type 4: a filled triangle 30 wide, 20 high above its tip on the level line
    // 60 long, and two shorter lines below.
    const QImage falling = draw(2, 4);
    // The level line runs from 40 - 30 = 10 up to but not including 40 + 30 = 70, hence column 69.
    // The triangle's base is at row 40 - 20 = 20 and the lowest line at row 40 + 10 = 50.
    EXPECT_EQ(InkBounds(falling), QRect(QPoint(10, 20), QPoint(69, 50)));
    for (int x = 10; x < 70; ++x)
        EXPECT_EQ(falling.pixel(x, 40), kBlack) << x;
    EXPECT_EQ(falling.pixel(9, 40), kWhite);
    EXPECT_EQ(falling.pixel(40, 30), kBlack);   // inside the filled triangle
    EXPECT_EQ(falling.pixel(25, 20), kBlack);   // the base 30 wide
    EXPECT_EQ(falling.pixel(55, 20), kBlack);
    EXPECT_EQ(falling.pixel(22, 45), kBlack);   // (-18, 5)-(18, 5)
    EXPECT_EQ(falling.pixel(21, 45), kWhite);
    EXPECT_EQ(falling.pixel(34, 50), kBlack);   // (-6, 10)-(6, 10)
    EXPECT_EQ(falling.pixel(33, 50), kWhite);
    // A hollow triangle for another type of standard 2.
    EXPECT_EQ(draw(2, 1).pixel(40, 30), kWhite);
    // Standard 2, falling (2): the two shafts to the left.
    EXPECT_EQ(draw(2, 2).pixel(10, 60), kBlack);

    // Standard 4: 15 wide (half width 15), 30 high; the level line 30 long.
    const QImage four = draw(4, 1);
    // The level line ends at column 54, so column 55 comes from the corner of the triangle, at 40
    // + 15.
    EXPECT_EQ(InkBounds(four), QRect(QPoint(25, 10), QPoint(55, 40)));
    EXPECT_EQ(four.pixel(40, 25), kWhite);
    EXPECT_EQ(draw(4, 0).pixel(40, 25), kBlack);
    // Type 7 has its level line in standard 4 only.
    EXPECT_EQ(draw(4, 7).pixel(26, 40), kBlack);
    EXPECT_EQ(draw(7, 7).pixel(26, 40), kWhite);
    // Another standard, type 2: a hollow triangle with the filled right half.
    const QImage half = draw(7, 2);
    // Row 20 is 20 above the tip, where a triangle 30 high with half width 15 reaches 10 to each
    // side, columns 30 to 50. Both pixels are therefore inside it, one in each half.
    EXPECT_EQ(half.pixel(44, 20), kBlack);
    EXPECT_EQ(half.pixel(36, 20), kWhite);
    // Type 5: the stem above the triangle.
    const QImage stem = Drawn(80, 80, [&](TKolvexDC& dc) { so->DrawGW(&dc, nullptr, page, 0, 7, 5, 40, 60); });
    // The stem ends one pixel short of its end point, as every line does.
    EXPECT_EQ(InkBounds(stem), QRect(QPoint(25, 60 - 30 - 15 + 1), QPoint(55, 60)));

    // Into a group: the same figures as entries.
    draw(2, 4);
    so->DrawGW(nullptr, group.get(), page, 3, 2, 4, 40, 40);
    // The filled triangle gives the hatch and the closed outline, and the level line and the two
    // shorter lines give one open outline each.
    EXPECT_EQ(Entries(), (QStringList{"H", "Oc", "O", "O", "O"}));
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    so->DrawGW(nullptr, group.get(), page, 3, 2, 10, 40, 40);
    // For type 10 the first triangle has no hatch and so is hollow; two filled figures follow the
    // three lines.
    EXPECT_EQ(Entries(), (QStringList{"Oc", "O", "O", "O", "H", "Oc", "H", "Oc"}));
}

TEST_F(SignOutLineTest, NamesImagesFramesAndPaste)
{
    // Name and image depend on the owner's class and on the slot that holds the sign outline:
    // owner 386 gives three different names for slots 2, 7 and 3.
    const struct {
        quint16 owner;   // 0: none
        quint8 ident;
        quint16 message;
        qint32 image;
        bool symbolFrame;
    } cases[] = {
        {0, 1, 2494, 35, false},    {230, 1, 1376, 35, false}, {386, 2, 1289, 35, false}, {386, 7, 1290, 35, false},
        {386, 3, 5746, 35, false},  {963, 3, 8186, 35, false}, {963, 4, 8187, 35, false}, {472, 1, 7412, 35, false},
        {144, 2, 3102, 35, true},   {LogTableClassID, 1, 3102, 35, true},               {111, 1, 2494, 33, false},
    };
    for (const auto& c : cases) {
        // An owner id that is not found in kOwners, such as 0, keeps the plain TK_Kolvex class.
        TK_KolvexClass ownerClass = TK_KolvexClass::Of<TK_Kolvex>();
        for (const auto& o : kOwners)
            if (o.id == c.owner)
                ownerClass = o.cls;
        if (c.owner == LogTableClassID)
            ownerClass = OwnerStandIn(LogTableClassID);
        TKOwned<TK_Kolvex> owner = TK_Kolvex::CreateRoot(ownerClass);
        TKOwned<TKClass_SignOutLine> child = TK_Kolvex::CreateChild<TKClass_SignOutLine>(owner.get());
        // The raw pointer is taken before release() empties the handle. From SetObject on the
        // owner holds the child, so item can be used only as long as owner lives.
        TKClass_SignOutLine* item = child.get();
        owner->SetObject(c.ident, child.release());
        EXPECT_EQ(item->UserClassName(), MessageText(c.message)) << c.owner << "/" << int(c.ident);
        EXPECT_EQ(item->ClassImageIndex(), c.image) << c.owner;
        // Compares the addresses of the class descriptors, so the frame must be exactly this
        // class; a class derived from it would not match.
        EXPECT_EQ(item->GetFrameClass(nullptr).Descriptor() == &TKFrame_SymbolSignOutLine::StaticClass(),
                  c.symbolFrame)
            << c.owner;
    }

    // Pasting a vector-filled sign outline into a symbol's keeps the symbol's fill.
    TKOwned<TK_Kolvex> symbol = TK_Kolvex::CreateRoot(kOwners[0].cls);
    TKOwned<TKClass_SignOutLine> child = TK_Kolvex::CreateChild<TKClass_SignOutLine>(symbol.get());
    TKClass_SignOutLine* target = child.get();
    symbol->SetObject(TKClass_GraphicSymbol::ObjSignOutLine, child.release());
    target->SetSolidSingleColor(0x0000FF);
    TKOwned<TKClass_SignOutLine> pasted = TK_Kolvex::Create<TKClass_SignOutLine>();
    pasted->Sign()->SetVectorSign(QStringLiteral("LIB"), 5, 0, 0x00FF00, 0);
    pasted->OutLine()->SetColor(0x00FF00);
    pasted->OutLine()->SetStyle(3);
    // The paste is split: the line takes colour 0x00FF00 and style 3, while the vector fill is
    // refused and the red brush stays.
    target->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(target->Sign()->SignDefs()->SignType(), FTGL_Brush);
    EXPECT_EQ(target->Sign()->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(target->OutLine()->Color(), 0x00FF00);
    EXPECT_EQ(target->OutLine()->Style(), 3);
    // A brush fill is taken.
    pasted->SetSolidSingleColor(0x00FFFF);
    target->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(target->Sign()->Colors()->SignColor(), 0x00FFFF);
    // Elsewhere the whole is copied; other objects change nothing.
    pasted->Sign()->SetVectorSign(QStringLiteral("LIB"), 5, 0, 0x00FF00, 0);
    // This sign outline has no symbol as owner, so the vector fill refused above is accepted.
    so->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(so->Sign()->SignDefs()->SignType(), FTGL_Vector);
    TKOwned<TKClass_Line> line = TK_Kolvex::Create<TKClass_Line>();
    line->SetColor(0x777777);
    so->ExecutePasteFromClipboard(line.get(), tclpo_PasteClass);
    // 0x00FFFF came with the previous paste, since SetSolidSingleColor had coloured the line of
    // the pasted object too. The line's own 0x777777 is not taken over.
    EXPECT_EQ(so->OutLine()->Color(), 0x00FFFF);
}

} // namespace
} // namespace TK_SignOutLine_test
