// STORED FORMAT: sign outlines. A change needs a round-trip test.
#include "graphics/primitives/TK_SignOutLine.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_Signs.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"
#include "core/util/GeometryUtils.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <initializer_list>

namespace TK_SignOutLine_impl {
namespace {
// Ids handed to HasAsParent to find out what the outline sits in. They choose the display name,
// image index, edit frame and paste rule; none of them affects drawing.
constexpr quint16 kDataSeqLayout = 230;
constexpr quint16 kKDTimeLineGraphic = 386;
constexpr quint16 kKDChartGrain = 722;
constexpr quint16 kScaleBarParams = 963;
constexpr quint16 kSectionLayerInfo = 477;
constexpr quint16 kSectionObjectInfo = 1100;
constexpr quint16 kGraphicLegend = 472;
constexpr quint16 kGraphicSymbol = 144;
constexpr quint16 kSingleChartParam = 667;
constexpr quint16 kSubLayersVOSKSymbols = 235;
constexpr quint16 kSubLayersZ1Symbols = 627;
constexpr quint16 kDrawRectangle = 111;
constexpr quint16 kDrawPolyLine = 115;
constexpr quint16 kDrawEllipse = 146;
constexpr quint16 kDrawCircle = 161;

// Owners whose outlines are edited in the symbol frame. Apart from kKDChartGrain, which has a
// display name of its own, these are the owners that share message 3102 in UserClassName, so a new
// symbol owner usually belongs in both lists.
constexpr quint16 kSymbolFrameOwners[] = {kGraphicSymbol,    kKDChartGrain,         LogTableClassID,
                                          kSingleChartParam, kSubLayersVOSKSymbols, kSubLayersZ1Symbols};

// Selects on construction and releases on every path.
class TSelection {
public:
    // Keeps references only, so the owner and the device context must outlive the selection. The
    // previous pen and brush are stored in the owner, not here, which is why two selections of the
    // same owner must not be nested.
    TSelection(TKClass_SignOutLine& Owner, TKolvexDC& DC, const TWO_System& World)
        : FOwner(Owner)
        , FDC(DC)
    {
        FOwner.SelectPenAndBrush(DC, World);
    }
    ~TSelection() { FOwner.ReleasePenAndBrush(FDC); }
    // A copy would run the release a second time with the same stored pen and brush.
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;

private:
    TKClass_SignOutLine& FOwner;
    TKolvexDC& FDC;
};

// Runs Draw with the selection around it on a device; into a group only Draw.
template <class F>
void WithSelection(TKClass_SignOutLine& Owner, TKolvexDC* DC, TKClass_GrfExpGroup* Group, const TWO_System& World,
                   F&& Draw)
{
    // The group wins when both targets are given. With neither, Draw still runs, and the Make
    // methods then find no target and draw nothing.
    if (!Group && DC) {
        // The scope ends after Draw returns or throws, so the destructor puts the old pen and
        // brush back in both cases.
        TSelection selection(Owner, *DC, World);
        Draw();
    } else {
        Draw();
    }
}
} // namespace
} // namespace TK_SignOutLine_impl

// The ids used here are the ones Sign() and OutLine() look up. The rest of the class dereferences
// both results without a null test, so this has to run before any other method is used.
void TKClass_SignOutLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjSign, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjOutLine, 2);
}

TKClass_GraphicSign* TKClass_SignOutLine::Sign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjSign);
}

TKClass_Line* TKClass_SignOutLine::OutLine() const
{
    return GetObjectAs<TKClass_Line>(ObjOutLine);
}

void TKClass_SignOutLine::SetBrushSign(quint16 BrushType, qint32 AColor)
{
    TKClass_GraphicSign* sign = Sign();
    sign->SignDefs()->SetSignType(FTGL_Brush);
    // The style goes into main sign 1 with quality 1; other main signs are left as they are.
    sign->SignDefs()->MainSign(1)->SetSign(BrushType, 1);
    // Own colours are switched on along with the two colours, so that the fill counts as having
    // its own and not inherited ones.
    sign->Colors()->SetOwnColors(true);
    sign->Colors()->SetBackColor(0xFFFFFF);
    sign->Colors()->SetSignColor(AColor);
}

// Style 1 is the solid one. Only the colour of the outline changes; its pen style and width stay.
void TKClass_SignOutLine::SetSolidSingleColor(qint32 AColor)
{
    SetBrushSign(1, AColor);
    OutLine()->SetColor(AColor);
}

// Changes neither the sign type nor the colours, so a caller that needs a certain fill type or
// colour sets it separately.
void TKClass_SignOutLine::PrepareSymbolSignOutLine()
{
    Sign()->SignDefs()->MainSign(1)->SetNumber(1);
    Sign()->Colors()->SetTransparent(true);
}

void TKClass_SignOutLine::CONV3TO5Raster(const TKLBT_RasterFillParam& V3Params)
{
    Sign()->SignDefs()->SetSignType(FTGL_Brush);
    Sign()->CONV3TO5(V3Params.FillSign);
    // Style, colour and width come from the record's pen fields, while the fill above is converted
    // by the sign itself from FillSign.
    TKClass_Line* line = OutLine();
    line->SetStyle(quint8(V3Params.PenInd));
    line->SetColor(qint32(V3Params.PenColor));
    line->SetWidth(quint8(V3Params.PenWidth));
    line->SetExtendedPen(false);
}

// ---- Pen and brush ----

void TKClass_SignOutLine::SelectPenAndBrush(TKolvexDC& DC, const TWO_System& World)
{
    // SelectPen hands back the pen that was active, which ReleasePenAndBrush needs to restore the
    // device.
    OldPen = DC.SelectPen(OutLine()->CreatePen(World));
    const TKClass_GraphicSign* sign = Sign();
    const TKClass_SignColors* colors = sign->Colors();
    QBrush brush;
    // Remembered for the release, which must undo what was done here even if the sign type is
    // changed in between.
    FBrushSelected = sign->SignDefs()->SignType() == FTGL_Brush;
    // A vector fill only gets its background colour as a solid brush. OldBKC and OldTextC are not
    // touched on this path, so they may still hold values of an earlier selection.
    if (!FBrushSelected) {
        brush = TKClass_BrushStylePalette::CreateSolidBrush(quint32(colors->BackColor()));
    } else if (const TKClass_BrushStylePalette* palette = StandardBrushStyles()) {
        // OldBKC and OldTextC are passed along because the release gives them back to the palette
        // class to restore the device's colours.
        brush = palette->CreateStyleBrush(DC, World, sign->MainSignIndex(), quint32(colors->BackColor()),
                                          quint32(colors->SignColor()), colors->Transparent(), OldBKC, OldTextC);
    } else {
        // Without a standard palette the pattern is dropped: index 0 gives a hollow brush, any
        // other index a solid one in the sign colour. Both old colours are still recorded, since
        // the release treats this path like a palette brush.
        OldBKC = DC.BkColor();
        OldTextC = DC.SetTextColor(quint32(colors->SignColor()));
        brush = sign->MainSignIndex() == 0 ? TKClass_BrushStylePalette::CreateHollowBrush()
                                           : TKClass_BrushStylePalette::CreateSolidBrush(quint32(colors->SignColor()));
    }
    OldBrush = DC.SelectBrush(brush);
}

// Needs a preceding SelectPenAndBrush on the same device context. The style brush is deselected
// before it is released, and the colours are restored only if a brush fill was selected, because
// otherwise the stored ones do not belong to this selection.
void TKClass_SignOutLine::ReleasePenAndBrush(TKolvexDC& DC)
{
    DC.SelectBrush(OldBrush);
    if (FBrushSelected)
        TKClass_BrushStylePalette::ReleaseStyleBrush(DC, OldBKC, OldTextC);
    DC.SelectPen(OldPen);
}

// ---- Figures ----

void TKClass_SignOutLine::MakeRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                        qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill)
{
    // In a group the hatch is added before the outline, so the outline follows its fill in the
    // export. On a device ForceFill has no effect here: the selected brush alone decides how the
    // inside looks.
    if (ParentClass) {
        if (ForceFill)
            ParentClass->AddRectangleHatch(*Sign(), Layer, X1, Y1, X2, Y2);
        ParentClass->AddRectangle(*OutLine(), Layer, X1, Y1, X2, Y2);
    } else if (DC) {
        World.Rectangle(*DC, X1, Y1, X2, Y2);
    }
}

void TKClass_SignOutLine::MakeRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                        qint32 Layer, const QPoint& P1, const QPoint& P2, bool ForceFill)
{
    MakeRectangle(DC, ParentClass, World, Layer, P1.x(), P1.y(), P2.x(), P2.y(), ForceFill);
}

void TKClass_SignOutLine::MakeDreieck(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                      qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Orient,
                                      bool ForceFill)
{
    if (ParentClass) {
        if (ForceFill)
            ParentClass->AddDreieckHatch(*Sign(), Layer, X1, Y1, X2, Y2, Orient);
        ParentClass->AddDreieck(*OutLine(), Layer, X1, Y1, X2, Y2, Orient);
    } else if (DC) {
        // Unlike the rectangle, the device path passes ForceFill on, so an unfilled triangle can
        // be drawn while a fill brush is selected.
        World.Dreieck(*DC, X1, Y1, X2, Y2, Orient, ForceFill);
    }
}

void TKClass_SignOutLine::MakeHalfDreieck(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                          qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill)
{
    if (ParentClass) {
        if (ForceFill)
            ParentClass->AddHalfDreieckHatch(*Sign(), Layer, X1, Y1, X2, Y2);
        ParentClass->AddHalfDreieck(*OutLine(), Layer, X1, Y1, X2, Y2);
    } else if (DC) {
        World.HalfDreieck(*DC, X1, Y1, X2, Y2, ForceFill);
    }
}

// ForceFill is accepted only to match the other figures. On a device the selected brush fills the
// ellipse; a group receives the outline alone.
void TKClass_SignOutLine::MakeEllipse(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                      qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool /*ForceFill*/)
{
    if (ParentClass)
        ParentClass->AddEllipse(*OutLine(), Layer, X1, Y1, X2, Y2);
    else if (DC)
        World.Ellipse(*DC, X1, Y1, X2, Y2);
}

void TKClass_SignOutLine::MakeEllipse(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                      qint32 Layer, const QPoint& P1, const QPoint& P2, bool ForceFill)
{
    MakeEllipse(DC, ParentClass, World, Layer, P1.x(), P1.y(), P2.x(), P2.y(), ForceFill);
}

void TKClass_SignOutLine::MakeCircle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                     qint32 Layer, qint32 X, qint32 Y, qint32 R, bool ForceFill)
{
    // The device is blanked when a group is given, so the line serves one target only. The fill
    // sign is not passed on, just the ForceFill flag.
    OutLine()->MakeCircle(ParentClass ? nullptr : DC, ParentClass, World, Layer, X, Y, R, ForceFill);
}

void TKClass_SignOutLine::MakePoly(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                   qint32 Layer, const TKClass_PolyPoints& PolyPoints, bool ForceFill)
{
    if (ParentClass) {
        if (ForceFill)
            ParentClass->AddPolylineHatch(*Sign(), Layer, PolyPoints);
        // ForceFill goes to the outline as well as deciding on the hatch, because a filled polygon
        // needs a closed outline.
        ParentClass->AddPolyline(*OutLine(), Layer, PolyPoints, ForceFill);
    } else if (DC) {
        PolyPoints.Draw(*DC, World, ForceFill);
    }
}

void TKClass_SignOutLine::MakePie(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                  qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 X3, qint32 Y3,
                                  qint32 X4, qint32 Y4, bool /*ForceFill*/)
{
    // Drawn by the outline like the circle, with SymPie choosing the pie among arc, chord and pie.
    // ForceFill is not passed on.
    OutLine()->MakeArcChordPie(ParentClass ? nullptr : DC, ParentClass, World, Layer, SymPie, X1, Y1, X2, Y2, X3, Y3,
                               X4, Y4);
}

void TKClass_SignOutLine::DrawRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                        qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, bool ForceFill)
{
    // The Draw methods bracket the matching Make method with a selection. Code that has already
    // called SelectPenAndBrush on this object should call Make directly, since a second selection
    // would overwrite the saved pen and brush.
    TK_SignOutLine_impl::WithSelection(*this, DC, ParentClass, World, [&] {
        MakeRectangle(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, ForceFill);
    });
}

void TKClass_SignOutLine::DrawRectangle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                        qint32 Layer, const TKRect& R, bool ForceFill)
{
    DrawRectangle(DC, ParentClass, World, Layer, R.Left, R.Top, R.Right, R.Bottom, ForceFill);
}

void TKClass_SignOutLine::DrawDreieck(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                      qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Orient,
                                      bool ForceFill)
{
    TK_SignOutLine_impl::WithSelection(*this, DC, ParentClass, World, [&] {
        MakeDreieck(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, Orient, ForceFill);
    });
}

void TKClass_SignOutLine::DrawCircle(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                     qint32 Layer, qint32 X, qint32 Y, qint32 R, bool ForceFill)
{
    TK_SignOutLine_impl::WithSelection(*this, DC, ParentClass, World,
                                       [&] { MakeCircle(DC, ParentClass, World, Layer, X, Y, R, ForceFill); });
}

void TKClass_SignOutLine::DrawPoly(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                   qint32 Layer, const TKClass_PolyPoints& PolyPoints, bool ForceFill)
{
    TK_SignOutLine_impl::WithSelection(*this, DC, ParentClass, World,
                                       [&] { MakePoly(DC, ParentClass, World, Layer, PolyPoints, ForceFill); });
}

void TKClass_SignOutLine::DrawPie(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                  qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 X3, qint32 Y3,
                                  qint32 X4, qint32 Y4, bool ForceFill)
{
    TK_SignOutLine_impl::WithSelection(*this, DC, ParentClass, World, [&] {
        MakePie(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, X3, Y3, X4, Y4, ForceFill);
    });
}

void TKClass_SignOutLine::DrawGW(TKolvexDC* DC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                 qint32 Layer, quint8 DrawTRC, quint8 GWType, qint32 SX, qint32 SY)
{
    // Leaves before anything is selected, so the device is not touched for these two types.
    if (GWType == 8 || GWType == 9)
        return;
    const qint32 w = GetGWSignWidth(DrawTRC);
    const qint32 h = GetGWSignHeight(DrawTRC);
    TKolvexDC* dc = ParentClass ? nullptr : DC;
    // Coordinates in the tables below are offsets from the tip (SX, SY). With SX = 100, an X1 of
    // -30 becomes 70.
    auto line = [&](qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) {
        OutLine()->DrawWorld(dc, ParentClass, World, Layer, SX + X1, SY + Y1, SX + X2, SY + Y2);
    };
    // Takes four values per line: x1, y1, x2, y2. Twelve values give three lines; a tail of fewer
    // than four is ignored, so a missing number loses a line and shifts the ones after it.
    auto lines = [&](std::initializer_list<qint32> values) {
        const qint32* v = values.begin();
        for (std::size_t i = 0; i + 3 < values.size(); i += 4)
            line(v[i], v[i + 1], v[i + 2], v[i + 3]);
    };
    // The half width is fixed at 15 to match the 30 wide level lines; only the height follows
    // DrawTRC.
    auto triangle = [&](bool filled) { MakeDreieck(dc, ParentClass, World, Layer, SX, SY, 15, h, 1, filled); };
    auto isOneOf = [GWType](std::initializer_list<quint8> types) {
        return std::find(types.begin(), types.end(), GWType) != types.end();
    };
    TK_SignOutLine_impl::WithSelection(*this, dc, ParentClass, World, [&] {
        if (DrawTRC == 2) {
            triangle(GWType == 4);
            // Three bars of half width 30, 18 and 6, at offsets 0, 5 and 10.
            lines({-30, 0, 30, 0, -18, 5, 18, 5, -6, 10, 6, 10});
            // Types 2 and 3 add a double-shafted arrow left of the triangle. For type 2 the head
            // strokes meet at (-27, 35), for type 3 at (-27, 0), so the two point in opposite
            // directions.
            if (GWType == 2)
                lines({-30, 0, -30, 25, -24, 0, -24, 25, -27, 35, -33, 20, -27, 35, -21, 20});
            else if (GWType == 3)
                lines({-30, 10, -30, 35, -24, 10, -24, 35, -27, 0, -33, 15, -27, 0, -21, 15});
        } else {
            // Standard 4 fills the triangle for types 2 and 3 and also draws it for 7, 13 and 14.
            // Elsewhere 2 and 3 are half filled, 13 and 14 are just the level line, and 7 draws
            // nothing.
            if (DrawTRC == 4) {
                if (isOneOf({0, 2, 3, 4}))
                    triangle(true);
                else if (isOneOf({1, 5, 6, 7, 13, 14}))
                    triangle(false);
            } else {
                if (isOneOf({0, 4}))
                    triangle(true);
                else if (isOneOf({1, 2, 3, 5, 6}))
                    triangle(false);
                // Comes after the empty triangle of the same types, so the filled half lies over
                // it.
                if (isOneOf({2, 3, 6}))
                    MakeHalfDreieck(dc, ParentClass, World, Layer, SX, SY, w, h, true);
            }
            // A bar 30 wide and 2 high in place of the level line. Without ForceFill a group gets
            // its outline only.
            if (GWType == 0)
                MakeRectangle(dc, ParentClass, World, Layer, SX - 15, SY, SX + 15, SY + 2, false);
            if (isOneOf({1, 2, 3, 4, 6, 11, 12, 13, 14}) || (GWType == 7 && DrawTRC == 4))
                line(-15, 0, 15, 0);
            // A stroke of length 15 starting h away from the tip, on the negative side: with h =
            // 20 it runs from -20 to -35.
            if (GWType == 5)
                line(0, -h, 0, -h - 15);
        }
        // Runs for every DrawTRC, including 2, and adds to what was drawn above.
        switch (GWType) {
        case 10:
            MakeRectangle(dc, ParentClass, World, Layer, SX - 15, SY - 5, SX + 25, SY + 5, true);
            // The tip is placed h beyond the rectangle's right edge, so the base of the arrow head
            // lands on that edge: with h = 20 the tip is at SX + 45 and the base at SX + 25.
            MakeDreieck(dc, ParentClass, World, Layer, SX + 25 + h, SY, w, h, 2, true);
            break;
        // Six connected strokes, each starting where the last one ended, which form a narrowing
        // zigzag.
        case 15: lines({-15, 0, 15, 0, 15, 0, -12, 8, -12, 8, 9, 8, 9, 8, -6, 14, -6, 14, 3, 14, 3, 14, -4, 18}); break;
        // Five separate bars whose half widths shrink by 3 each: 15, 12, 9, 6, 3.
        case 16: lines({-15, 0, 15, 0, -12, 8, 12, 8, -9, 15, 9, 15, -6, 23, 6, 23, -3, 30, 3, 30}); break;
        // A zigzag whose last two strokes both start at (6, -18) and make an arrow head. Type 18
        // is the same figure with the sign of every y reversed, so a change to one belongs in the
        // other.
        case 17:
            lines({15, 0, -15, 0, -15, 0, 12, -8, 12, -8, -9, -8, -9, -8, 6, -18, 6, -18, 4, -11, 6, -18, 0, -20});
            break;
        case 18: lines({15, 0, -15, 0, -15, 0, 12, 8, 12, 8, -9, 8, -9, 8, 6, 18, 6, 18, 4, 11, 6, 18, 0, 20}); break;
        default: break;
        }
    });
}

// ---- Names, images, frames, paste ----

QString TKClass_SignOutLine::UserClassName() const
{
    using namespace TK_SignOutLine_impl;
    // The first match returns, so the order of the tests decides when several of these owners
    // apply. Ident tells apart outlines that have the same kind of owner.
    if (HasAsParent(kDataSeqLayout))
        return MessageText(1376);
    if (HasAsParent(kKDTimeLineGraphic))
        return MessageText(Ident == 2 ? 1289 : (Ident == 7 ? 1290 : 5746));
    if (HasAsParent(kKDChartGrain))
        return MessageText(5383);
    if (HasAsParent(kScaleBarParams))
        return MessageText(Ident == 3 ? 8186 : 8187);
    if (HasAsParent(kSectionLayerInfo))
        return MessageText(1561);
    if (HasAsParent(kSectionObjectInfo) || HasAsParent(kGraphicLegend))
        return MessageText(7412);
    for (const quint16 owner : {kGraphicSymbol, LogTableClassID, kSingleChartParam, kSubLayersVOSKSymbols,
                                kSubLayersZ1Symbols}) {
        if (HasAsParent(owner))
            return MessageText(3102);
    }
    return MessageText(2494);
}

qint32 TKClass_SignOutLine::ClassImageIndex() const
{
    using namespace TK_SignOutLine_impl;
    // All four drawn figures share one image, so the order of this list does not matter.
    for (const quint16 owner : {kDrawCircle, kDrawEllipse, kDrawPolyLine, kDrawRectangle}) {
        if (HasAsParent(owner))
            return 33;
    }
    return 35;
}

TK_KolvexClass TKClass_SignOutLine::GetFrameClass(TK_Kolvex* referenceObject) const
{
    for (const quint16 owner : TK_SignOutLine_impl::kSymbolFrameOwners) {
        if (HasAsParent(owner))
            return TK_KolvexClass::Of<TKFrame_SymbolSignOutLine>();
    }
    return TK_Kolvex::GetFrameClass(referenceObject);
}

void TKClass_SignOutLine::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    const auto* pasted = ObjectAs<TKClass_SignOutLine>(clipboardObject);
    // Any other option or class is ignored without a message, and the base class is not asked
    // either.
    if (option != tclpo_PasteClass || !pasted)
        return;
    if (HasAsParent(TK_SignOutLine_impl::kGraphicSymbol)) {
        // Inside a symbol a vector fill is not taken over: the present fill stays and only the
        // outline changes. Both parts are assigned singly, and the base paste is skipped because
        // it would replace the fill as well.
        if (pasted->Sign()->SignDefs()->SignType() == FTGL_Brush)
            Sign()->AssignClass(pasted->Sign());
        OutLine()->AssignClass(pasted->OutLine());
        return;
    }
    TK_Kolvex::ExecutePasteFromClipboard(clipboardObject, option);
}
