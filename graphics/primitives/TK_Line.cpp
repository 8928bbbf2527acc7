// STORED FORMAT: lines. A change needs a round-trip test.
#include "graphics/primitives/TK_Line.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/KolvexLineExport.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_NamedPenStyle.h"
#include "graphics/primitives/TK_PenStylePalette.h"
#include "graphics/primitives/TK_UserPenStyleItem.h"
#include "graphics/primitives/TK_UserPenStyleItems.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace TK_Line_impl {
namespace {

// Process-wide pen settings, read each time a pen is built. Relaxed ordering is enough because
// each value stands alone and publishes no other data. CreatePen uses this factor only for lines
// without the extended pen, and only from 2 upward.
std::atomic<qint32> g_PrintPenFactor{1};
// Used only for extended pens. When false, they go through CreateGDIPen, which draws anything
// wider than one pixel solid and so drops the dashes.
std::atomic<bool> g_UseGeometricPens{true};

Qt::PenStyle qtPenStyle(quint32 style)
{
    switch (style) {
    case kwps_Dash: return Qt::DashLine;
    case kwps_Dot: return Qt::DotLine;
    case kwps_DashDot: return Qt::DashDotLine;
    case kwps_DashDotDot: return Qt::DashDotDotLine;
    case kwps_Null: return Qt::NoPen;
    default: return Qt::SolidLine;   // solid, inside frame and unknown styles
    }
}

// A geometric pen of the width (0: the thinnest cosmetic one) with round ends and joins.
QPen geometricPen(qint64 width, quint32 color)
{
    return QPen(QBrush(KolvexCxColor(color)), double(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The magnitude: ConWS is negative on a system with world y growing upward.
qint64 pixels(const TWO_System& world, double length)
{
    // The value is widened to 64 bits before the magnitude is taken, so even the lowest 32-bit
    // value has a valid result.
    return std::abs(qint64(world.ConWS(length)));
}

// Selects a pen or a brush for its lifetime (nothing without a device context).
class TPenSelection {
public:
    // The pen being replaced is kept and put back by the destructor, so selections on one context
    // must end in reverse order. Type 3 of the special patterns relies on this when it nests a
    // dotted pen inside the line's own.
    TPenSelection(TKolvexDC* dc, const QPen& pen)
        : FDC(dc)
    {
        if (FDC)
            FPrevious = FDC->SelectPen(pen);
    }
    ~TPenSelection()
    {
        if (FDC)
            FDC->SelectPen(FPrevious);
    }
    // A copy would put the previous pen back a second time, possibly over a pen selected later.
    TPenSelection(const TPenSelection&) = delete;
    TPenSelection& operator=(const TPenSelection&) = delete;

private:
    // Not owned; the context has to outlive the selection.
    TKolvexDC* FDC;
    QPen FPrevious;
};

// The same scheme for brushes. Filled dot columns hold one while they are drawn.
class TBrushSelection {
public:
    TBrushSelection(TKolvexDC* dc, const QBrush& brush)
        : FDC(dc)
    {
        if (FDC)
            FPrevious = FDC->SelectBrush(brush);
    }
    ~TBrushSelection()
    {
        if (FDC)
            FDC->SelectBrush(FPrevious);
    }
    TBrushSelection(const TBrushSelection&) = delete;
    TBrushSelection& operator=(const TBrushSelection&) = delete;

private:
    TKolvexDC* FDC;
    QBrush FPrevious;
};

// The display name of a line by its owner: the first rule whose owner class is an ancestor.
struct TOwnerName {
    quint8 Ident;
    quint16 Message;
};
struct TOwnerRule {
    quint16 Owner;
    quint16 Default;
    // Entries not filled in are zero and are skipped by the lookup, so a line whose Ident is 0
    // gets Default. All four places are in use for KDChartTemplateClassID; a fifth name there
    // needs a larger array.
    TOwnerName ByIdent[4];   // Ident 0 ends the list
};

// The order matters, since the search stops at the first owner found among the ancestors. A line
// below both DataSeqGridLinesClassID and DataSeqGridClassID gets 1278 or 1277, not 3061, because
// the narrower rule stands first.
constexpr TOwnerRule kOwnerRules[] = {
    {SignOutLineClassID, 1030, {}},
    {DataSeqGridLinesClassID, 1278, {{1, 1277}}},
    {DataSeqGridClassID, 3061, {}},
    {WellTextClassID, 1167, {}},
    {SubLayersK1InterbeddingLinesClassID, 3216, {}},
    {KDChartTemplateClassID, 5400, {{3, 3103}, {4, 1277}, {5, 1278}, {7, 5399}}},
    {KDChartTemplateSingleChartsClassID, 3103, {}},
    {KReportHeaderClassID, 3060, {}},
    {GWaterGraphicOptionsClassID, 1167, {{3, 3241}}},
    {LayerBordersClassID, 1213, {{1, 1212}}},
    {LogTableClassID, 1167, {{2, 1165}, {3, 1213}}},
    {ReportLayoutClassID, 3098, {{5, 1030}, {6, 3097}}},
    {SampleGraphicOptionsClassID, 3236, {{2, 3237}, {3, 3235}}},
    {SampleTableClassID, 1167, {{1, 1212}, {2, 1213}}},
    {SubLayersBISWENLinesClassID, 3218, {{1, 3216}, {2, 3217}}},
    {KDChartLineConnectionClassID, 5840, {}},
};

// The direct owner is of the class.
bool ownedBy(const TK_Kolvex& line, quint16 classID)
{
    // Looks one level up only, unlike HasAsParent, and is false for a line without an owner.
    return line.ParentKolvex && line.ParentKolvex->IsClassType(classID);
}

} // namespace
} // namespace TK_Line_impl

// ---- Process-wide values ----

qint32 PrintPenFactor()
{
    return TK_Line_impl::g_PrintPenFactor.load(std::memory_order_relaxed);
}

void SetPrintPenFactor(qint32 value)
{
    // Stored without a range check; CreatePen treats every value below 2 as no scaling. Pens
    // already created keep their width.
    TK_Line_impl::g_PrintPenFactor.store(value, std::memory_order_relaxed);
}

bool UseGeometricPens()
{
    return TK_Line_impl::g_UseGeometricPens.load(std::memory_order_relaxed);
}

void SetUseGeometricPens(bool value)
{
    TK_Line_impl::g_UseGeometricPens.store(value, std::memory_order_relaxed);
}

// The width decides whether the style survives: a dashed pen of width 1 stays dashed, one of width
// 3 becomes a solid round-ended line. A negative width counts by its magnitude.
QPen CreateGDIPen(quint32 Style, qint32 Width, quint32 Color)
{
    const Qt::PenStyle style = TK_Line_impl::qtPenStyle(Style);
    if (style == Qt::NoPen)
        return CreateNullPen();
    const qint64 width = std::abs(qint64(Width));
    // Qt takes width 0 as a cosmetic pen, one pixel wide under any transformation, and here it
    // keeps the dash style.
    if (width <= 1)
        return QPen(QBrush(KolvexCxColor(Color)), 0, style);
    // The platform draws pen descriptions wider than a pixel solid, with round ends.
    return QPen(QBrush(KolvexCxColor(Color)), double(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen CreateNullPen()
{
    return QPen(Qt::NoPen);
}

// ---- TKClass_Line ----

void TKClass_Line::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The defaults are set only where InitProperty returns true: style 1 (solid), extended pen on,
    // and a width of 10, which CreatePen turns into 1.0 world unit. Colour and the pixel width get
    // no value of their own here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStyle))
        SetStyle(1);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColor);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropExtendedPen))
        SetExtendedPen(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropWidth);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropWidthHMM))
        SetWidthHMM(10);
}

quint16 TKClass_Line::WinStyle() const
{
    // The line stores just a palette index; the pen style comes from the shared palette. Without a
    // palette or a matching entry the result is 0, so 0 alone does not tell whether an entry
    // exists, and CreatePen looks the entry up again before using its dashes.
    const TKClass_PenStylePalette* palette = StandardPenStyles();
    const TKClass_NamedPenStyle* entry = palette ? palette->PenStyle(Style()) : nullptr;
    return entry ? quint16(entry->WinPenStyle()) : 0;
}

void TKClass_Line::SetStdPenStyle(quint32 PenStyle)
{
    // The numbers written here are the Style values used throughout the class: 0 is the invisible
    // line that the Draw methods skip, and 3 is the dotted one that the double wave uses. A pen
    // style not listed leaves the current Style unchanged.
    switch (PenStyle) {
    case kwps_Solid: SetStyle(1); break;
    case kwps_Dash: SetStyle(2); break;
    case kwps_Dot: SetStyle(3); break;
    case kwps_DashDot: SetStyle(4); break;
    case kwps_DashDotDot: SetStyle(5); break;
    case kwps_Null: SetStyle(0); break;
    default: break;   // inside frame and others
    }
}

// There are two ways to a width. An extended pen takes WidthHMM through the world scale, so it
// follows the zoom; any other takes Width as it is, multiplied by the print factor. The pen is
// built anew on each call, so later changes to the line do not reach a pen already returned.
QPen TKClass_Line::CreatePen(const TWO_System& World) const
{
    using namespace TK_Line_impl;
    if (Style() == 0)
        return CreateNullPen();
    const quint32 color = quint32(Color());
    const quint16 winStyle = WinStyle();
    if (ExtendedPen()) {
        // WidthHMM is divided by 10 to get world units: 25 becomes 2.5. The floating-point divisor
        // keeps the fraction until the conversion to pixels.
        const qint64 width = pixels(World, WidthHMM() / 10.0);
        // The width is limited before it is narrowed to 32 bits; without that a huge value could
        // turn negative or small.
        if (!UseGeometricPens())
            return CreateGDIPen(winStyle, qint32(std::min<qint64>(width, 0x7FFFFFFF)), color);
        if (winStyle == kwps_Solid)
            return geometricPen(width, color);
        const TKClass_PenStylePalette* palette = StandardPenStyles();
        const TKClass_NamedPenStyle* entry = palette ? palette->PenStyle(Style()) : nullptr;
        if (!entry)
            return CreateGDIPen(winStyle, qint32(std::min<qint64>(width, 0x7FFFFFFF)), color);
        // A palette entry may itself be invisible although Style is not 0, so this is tested
        // before any dashes are built.
        if (winStyle == kwps_Null)
            return CreateNullPen();
        // The dashes in pixels; QPen takes them in units of the pen width.
        const TKClass_UserPenStyleItems* items = entry->UserPenStyleItems();
        QList<qreal> dashes;
        double total = 0;
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            const TKClass_UserPenStyleItem* item = items->Item(i);
            if (!item)
                continue;
            // A thin line can scale to width 0, which would divide by zero below. Using 1 instead
            // matches the one pixel that Qt draws for such a pen. For example, at width 2 a dash
            // of 8 pixels and a gap of 4 become 4 and 2.
            const double unit = double(std::max<qint64>(width, 1));
            const double dash = double(pixels(World, item->DashLen() / 10.0)) / unit;
            const double space = double(pixels(World, item->SpaceLen() / 10.0)) / unit;
            // Dash and gap are added as a pair, so the list keeps the even length that Qt requires
            // of a dash pattern, even when an item was skipped.
            dashes << dash << space;
            total += dash + space;
        }
        QPen pen = geometricPen(width, color);
        // At a small scale every length can round to 0 pixels. Such a pattern is left out and the
        // line stays solid.
        if (!dashes.isEmpty() && total > 0)
            pen.setDashPattern(dashes);
        return pen;
    }
    qint64 width = Width();
    const qint32 factor = PrintPenFactor();
    // With factor 4, width 0 becomes 4 and width 3 becomes 12. The product is formed in 64 bits
    // and limited afterwards. From factor 2 on the result is at least 2, so CreateGDIPen returns a
    // solid line for every visible style.
    if (factor >= 2)
        width = width != 0 ? width * factor : factor;
    return CreateGDIPen(winStyle, qint32(std::min<qint64>(width, 0x7FFFFFFF)), color);
}

// ---- Drawing with the line's pen ----

void TKClass_Line::DrawDCWorld(TKolvexDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                               double Y2) const
{
    if (Style() == 0)
        return;
    // The selection lasts to the end of the method, so the previous pen returns only after the
    // line is drawn. The other Draw methods work the same way.
    const TK_Line_impl::TPenSelection pen(&DC, CreatePen(World));
    World.Line(DC, X1, Y1, X2, Y2);
}

void TKClass_Line::DrawDCDevice(TKolvexDC& DC, const TWO_System& World, qint32 X1, qint32 Y1, qint32 X2,
                                qint32 Y2) const
{
    if (Style() == 0)
        return;
    // World serves only for the pen width here; the coordinates are already in device units and
    // are not converted.
    const TK_Line_impl::TPenSelection pen(&DC, CreatePen(World));
    DC.MoveTo(X1, Y1);
    DC.LineTo(X2, Y2);
}

void TKClass_Line::DrawExpWorld(IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                                double X1, double Y1, double X2, double Y2) const
{
    if (Style() == 0 || !ParentClass)
        return;
    // No pen is selected on export. The group receives the line object itself and takes the style
    // from it.
    MakeLine(nullptr, ParentClass, World, Layer, X1, Y1, X2, Y2);
}

void TKClass_Line::DrawWorld(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                             qint32 Layer, double X1, double Y1, double X2, double Y2) const
{
    // An export group takes precedence over a device context, so a call with both draws nothing on
    // the device. With neither, nothing happens.
    if (ParentClass)
        DrawExpWorld(ParentClass, World, Layer, X1, Y1, X2, Y2);
    else if (DC)
        DrawDCWorld(*DC, World, X1, Y1, X2, Y2);
}

void TKClass_Line::DrawDCWorldAnstrich(TKolvexDC& DC, const TWO_System& World, qint32 C, double X1, double Y1,
                                       double X2, double Y2, double X3, double Y3, double X4, double Y4) const
{
    if (Style() == 0)
        return;
    const TK_Line_impl::TPenSelection pen(&DC, CreatePen(World));
    World.Anstrich(DC, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TKClass_Line::DrawExpWorldAnstrich(IKolvexLineExportGroup* ParentClass, const TWO_System& World, qint32 Layer,
                                        qint32 C, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                        double X4, double Y4) const
{
    if (Style() == 0 || !ParentClass)
        return;
    // C is the number of points in use: 2 gives one segment, 3 gives two, 4 gives three. The first
    // segment is added whatever C is, and values above 4 add no more.
    ParentClass->AddLine(*this, Layer, X1, Y1, X2, Y2);
    if (C >= 3)
        ParentClass->AddLine(*this, Layer, X2, Y2, X3, Y3);
    if (C >= 4)
        ParentClass->AddLine(*this, Layer, X3, Y3, X4, Y4);
}

void TKClass_Line::DrawWorldAnstrich(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                                     qint32 Layer, qint32 C, double X1, double Y1, double X2, double Y2, double X3,
                                     double Y3, double X4, double Y4) const
{
    if (ParentClass)
        DrawExpWorldAnstrich(ParentClass, World, Layer, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    else if (DC)
        DrawDCWorldAnstrich(*DC, World, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// The last parameter is not used: MakeCircle is called without ForceFill, so an exported circle is
// always a single outline.
void TKClass_Line::DrawCircle(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                              qint32 Layer, double X, double Y, double R, bool) const
{
    if (Style() == 0)
        return;
    // With an export group the selection gets a null context and does nothing, which also saves
    // building a pen.
    const TK_Line_impl::TPenSelection pen(ParentClass ? nullptr : DC, ParentClass ? QPen() : CreatePen(World));
    MakeCircle(DC, ParentClass, World, Layer, X, Y, R, false);
}

void TKClass_Line::DrawCircle(TKolvexDC& DC, const TWO_System& World, double X, double Y, double R) const
{
    if (Style() == 0)
        return;
    const TK_Line_impl::TPenSelection pen(&DC, CreatePen(World));
    World.Circle(DC, X, Y, R);
}

void TKClass_Line::DrawRectangle(TKolvexDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                                 double Y2) const
{
    if (Style() == 0)
        return;
    const TK_Line_impl::TPenSelection pen(&DC, CreatePen(World));
    World.Rectangle(DC, X1, Y1, X2, Y2);
}

void TKClass_Line::DrawArcChordPie(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                                   qint32 Layer, TSymDrawType What, double X1, double Y1, double X2, double Y2,
                                   double X3, double Y3, double X4, double Y4) const
{
    if (Style() == 0)
        return;
    const TK_Line_impl::TPenSelection pen(ParentClass ? nullptr : DC, ParentClass ? QPen() : CreatePen(World));
    MakeArcChordPie(DC, ParentClass, World, Layer, What, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// ---- With the device context's pen ----

void TKClass_Line::MakeLine(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                            qint32 Layer, double X1, double Y1, double X2, double Y2) const
{
    // The Make methods do not test Style, unlike the Draw methods, and on a device they use
    // whatever pen is selected. The caller has to select it first.
    if (ParentClass)
        ParentClass->AddLine(*this, Layer, X1, Y1, X2, Y2);
    else if (DC)
        World.Line(*DC, X1, Y1, X2, Y2);
}

void TKClass_Line::MakeLine(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                            qint32 Layer, const QPointF& P1, const QPointF& P2) const
{
    MakeLine(DC, ParentClass, World, Layer, P1.x(), P1.y(), P2.x(), P2.y());
}

void TKClass_Line::MakeCircle(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                              qint32 Layer, double X, double Y, double R, bool ForceFill) const
{
    // ForceFill has no effect on a device, where the brush the caller selected decides the
    // filling; it matters for the export alone.
    if (!ParentClass) {
        if (DC)
            World.Circle(*DC, X, Y, R);
        return;
    }
    ParentClass->AddCircle(*this, Layer, X, Y, R);
    if (!ForceFill)
        return;
    // Filled in the export: a circle for every smaller whole pixel radius.
    const qint64 n = std::max<qint64>(TK_Line_impl::pixels(World, R), 1);
    // A radius of 5 pixels adds circles for 4, 3, 2 and 1 pixels inside the outer one; a radius of
    // 0 or 1 adds none. Each radius is converted back to world units and rounded to a whole one,
    // so neighbouring circles may coincide when a pixel is smaller than a world unit.
    for (qint64 k = n - 1; k >= 1; --k)
        ParentClass->AddCircle(*this, Layer, X, Y, double(RoundHalfEven(World.ConToW(qint32(k)))));
}

void TKClass_Line::MakeCircle(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                              qint32 Layer, const QPointF& Centre, double R, bool ForceFill) const
{
    MakeCircle(DC, ParentClass, World, Layer, Centre.x(), Centre.y(), R, ForceFill);
}

void TKClass_Line::MakeArcChordPie(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                                   qint32 Layer, TSymDrawType What, double X1, double Y1, double X2, double Y2,
                                   double X3, double Y3, double X4, double Y4) const
{
    if (ParentClass) {
        // Chords and pies are not exported.
        if (What == SymArc)
            ParentClass->AddArc(*this, Layer, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        // Returns even when nothing was added, so an export never falls through to the device.
        return;
    }
    if (!DC)
        return;
    switch (What) {
    case SymArc: World.Arc(*DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4); break;
    case SymChord: World.Chord(*DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4); break;
    case SymPie: World.Pie(*DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4); break;
    default: break;
    }
}

void TKClass_Line::MakeArcChordPie(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                                   qint32 Layer, TSymDrawType What, const QPointF& P1, const QPointF& P2,
                                   const QPointF& P3, const QPointF& P4) const
{
    MakeArcChordPie(DC, ParentClass, World, Layer, What, P1.x(), P1.y(), P2.x(), P2.y(), P3.x(), P3.y(), P4.x(),
                    P4.y());
}

// ---- Special vertical patterns ----

void TKClass_Line::DrawWorldSpecial(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                                    qint32 Layer, qint32 SpecialType, qint32 X1, qint32 Y1, qint32 Y2, qint32 Breite,
                                    qint32 Par1, qint32 Par2, bool Doppelt, bool Welle2Dash) const
{
    if (Style() == 0)
        return;
    // The context is dropped on export, so every step of the pattern goes to one target and the
    // pen and brush selections below become idle.
    TKolvexDC* device = ParentClass ? nullptr : DC;
    // Selected outside the try block, so the pen is still in place during the pattern and is
    // restored after a failure as well.
    const TK_Line_impl::TPenSelection pen(device, device ? CreatePen(World) : QPen());
    // The pattern is drawn as far as it goes; a failure inside it is logged, not raised.
    try {
        DrawSpecialPattern(device, ParentClass, World, Layer, SpecialType, X1, Y1, Y2, Breite, Par1, Par2, Doppelt,
                           Welle2Dash);
    } catch (const std::exception& error) {
        qCWarning(lcKolvexGraphics, "special line pattern %d from y %d to %d ended: %s", int(SpecialType), int(Y1),
                  int(Y2), error.what());
    } catch (...) {
        qCWarning(lcKolvexGraphics, "special line pattern %d from y %d to %d ended by an unknown failure",
                  int(SpecialType), int(Y1), int(Y2));
    }
}

// Par1 is the period along y. Par2 is the gap of type 2 and twice the left shift of the vertical
// in types 7 and 11. Breite counts only for types 13 and 14, Welle2Dash only for type 3, and
// Doppelt for types 1 to 4, 6, 9 and 10.
void TKClass_Line::DrawSpecialPattern(TKolvexDC* DC, IKolvexLineExportGroup* ParentClass, const TWO_System& World,
                                      qint32 Layer, qint32 SpecialType, qint32 X1, qint32 Y1, qint32 Y2,
                                      qint32 Breite, qint32 Par1, qint32 Par2, bool Doppelt, bool Welle2Dash) const
{
    using namespace TK_Line_impl;
    // An unknown type is ignored silently, before the period is looked at, so it leaves no log
    // entry.
    if (SpecialType < 1 || SpecialType > 14)
        return;
    const qint64 P = Par1;
    // The period divides the span below. It must not be 0 even for type 1, which draws a plain
    // vertical and otherwise has no use for it.
    if (P == 0)
        throw std::domain_error("the period (Par1) is 0");
    // Every "div" truncates toward zero, as C++ integer division does.
    const qint64 x1 = X1;
    // 64-bit values keep the differences and the multiples of the period from overflowing when the
    // 32-bit coordinates are far apart.
    const qint64 y1 = Y1;
    const qint64 y2 = Y2;
    const qint64 d6 = P / 6;
    const qint64 d4 = P / 4;
    const qint64 h = P / 2;
    const qint64 B2 = Breite / 2;
    const qint64 span = y2 - y1;
    // The number of whole periods. If Y2 lies before Y1 and the period is positive, n is 0 or
    // negative and the loops draw nothing, while the plain verticals are still drawn.
    const qint64 n = span / P;
    const auto line = [&](qint64 xa, qint64 ya, qint64 xb, qint64 yb) {
        MakeLine(DC, ParentClass, World, Layer, double(xa), double(ya), double(xb), double(yb));
    };
    // The box comes first, then the start and end points. Their order selects which side of the
    // circle is drawn, as the two wave branches of type 3 show.
    const auto arc = [&](qint64 l, qint64 t, qint64 r, qint64 b, qint64 xs, qint64 ys, qint64 xe, qint64 ye) {
        MakeArcChordPie(DC, ParentClass, World, Layer, SymArc, double(l), double(t), double(r), double(b),
                        double(xs), double(ys), double(xe), double(ye));
    };
    const auto vertical = [&](qint64 x) { line(x, y1, x, y2); };
    // One column of dots or circles, one per full period.
    const auto column = [&](qint64 x, qint64 radius, bool filled) {
        // One brush serves the whole column and goes back when the column is done. On export none
        // is selected, and the filled flag reaches MakeCircle as ForceFill instead.
        std::optional<TBrushSelection> brush;
        if (filled && DC)
            brush.emplace(DC, TKClass_BrushStylePalette::CreateSolidBrush(quint32(Color())));
        // With a period of 60, d6 is 10 and the centre sits 50 below the start of the period, so a
        // dot of radius d6 just touches its end. An incomplete last period gets no dot.
        for (qint64 k = 0; k < n; ++k)
            MakeCircle(DC, ParentClass, World, Layer, double(x), double(y1 + k * P + 5 * d6), double(radius), filled);
    };
    // Two distances for doubled patterns: with a period of 60, the first pair lies at x1 - 10 and
    // x1 + 10, the second at x1 - 15 and x1 + 15.
    const std::vector<qint64> sideBySide = Doppelt ? std::vector<qint64>{x1 - d6, x1 + d6} : std::vector<qint64>{x1};
    const std::vector<qint64> besides = Doppelt ? std::vector<qint64>{x1 - d4, x1 + d4} : std::vector<qint64>{x1};

    switch (SpecialType) {
    case 1:
        for (const qint64 x : sideBySide)
            vertical(x);
        break;
    case 2: {
        // With Par1 10 and Par2 3 the dash is 7 long.
        const qint64 dash = P - Par2;
        for (const qint64 x : sideBySide) {
            for (qint64 k = 0; k < n; ++k)
                line(x, y1 + k * P, x, y1 + k * P + dash);
            // The remainder gets a last dash, cut at Y2. For a span of 25, period 10 and dash 7,
            // the remainder is 5 and the dash is 5 long; a remainder of 8 would get the full 7.
            const qint64 rest = span - n * P;
            if (rest > 0)
                line(x, y1 + n * P, x, y1 + n * P + std::min(dash, rest));
        }
        break;
    }
    case 3: {
        // The wave is built from arcs of circles with diameter P whose centres lie q to either
        // side of x0. Neighbouring circles overlap by 2 * c in y. For P = 100, q is 25, c is 7 and
        // each arc advances by 86.
        const qint64 q = RoundHalfEven(double(P) * 0.25);
        const qint64 c = RoundHalfEven(double(P) / 2 - double(P) * 0.8540806854635 / 2);
        const qint64 step = P - 2 * c;
        // A negative period ends here, before step is used as a divisor.
        if (step <= 0)
            throw std::domain_error("the wave's step is not positive");
        const qint64 waves = span / step;
        const qint64 rest = span - waves * step;
        for (std::size_t pass = 0; pass < sideBySide.size(); ++pass) {
            const qint64 x0 = sideBySide[pass];
            // The second wave of a double one dotted, with a copy of the line of style 3.
            std::optional<TPenSelection> dotted;
            // Only the device gets a dotted second wave; on export both waves are added with this
            // line and its own style.
            if (pass == 1 && Welle2Dash && DC) {
                // The style is changed on a copy, since this method must leave the line itself
                // untouched. The copy may go at the end of the block because the selected pen is a
                // separate value.
                TKOwned<TK_Kolvex> copy = CreateCopy();
                auto* dottedLine = ObjectAs<TKClass_Line>(copy.get());
                dottedLine->SetStyle(3);
                dotted.emplace(DC, dottedLine->CreatePen(World));
            }
            qint64 previous = y1;
            for (qint64 k = 0; k < waves; ++k) {
                const qint64 m = y1 + k * step - c;
                line(x0, previous, x0, m + c);   // from the end of the previous arc: the same point
                // For P = 100 and y1 = 0, the first box spans x0 - 25 to x0 + 75 and its arc runs
                // from y 0 to 86; the second spans x0 - 75 to x0 + 25 and continues from 86 to
                // 172.
                if (k % 2 == 0)
                    arc(x0 + q - h, m, x0 + q + h, m + P, x0, m + c, x0, m + P - c);   // bulging left
                else
                    arc(x0 - q - h, m, x0 - q + h, m + P, x0, m + P - c, x0, m + c);   // bulging right
                previous = m + P - c;
            }
            // A remainder of up to 5 units is left open. Otherwise the arc stops at Y2: g is the
            // distance in y from the circle's centre to Y2, and w is half the circle's width
            // there. With P = 100 and a remainder of 43, g is 0 and w is 50, so the arc ends at x0
            // - 25, its outermost point.
            if (rest > 5) {
                // Part of the next circle, ending at Y2.
                const qint64 m = y1 + waves * step - c;
                const double g = std::fabs(double(rest + c - h));
                const qint64 w = RoundHalfEven(std::sqrt(std::max(0.0, double(h) * double(h) - g * g)));
                line(x0, previous, x0, m + c);
                if (waves % 2 == 0)
                    arc(x0 + q - h, m, x0 + q + h, m + P, x0, m + c, x0 + q - w, y2);
                else
                    arc(x0 - q - h, m, x0 - q + h, m + P, x0 - q + w, y2, x0, m + c);
            }
        }
        break;
    }
    case 4: {
        // A sawtooth: each tooth slants left by h over one period and returns horizontally. The
        // start lies d4 to the right of x1 to centre it: with a period of 60 it runs from x1 + 15
        // to x1 - 15.
        const std::vector<qint64> bases =
            Doppelt ? std::vector<qint64>{x1 + (d4 - d6), x1 + (d4 + d6)} : std::vector<qint64>{x1 + d4};
        for (const qint64 xb : bases) {
            for (qint64 k = 0; k < n; ++k) {
                const qint64 y0 = y1 + k * P;
                line(xb, y0, xb - h, y0 + P);
                line(xb - h, y0 + P, xb, y0 + P);
            }
            const qint64 rest = span - n * P;
            // The last tooth keeps its slope but stops at Y2, without the horizontal return. A
            // remainder of 20 from a period of 60 moves left by 10 instead of 30.
            if (rest > 0)
                line(xb, y1 + n * P, xb - RoundHalfEven(double(rest) * double(h) / double(P)), y1 + n * P + rest);
        }
        break;
    }
    case 5:
        for (qint64 k = 0; k < n; ++k) {
            const qint64 top = y1 + k * P;
            // Start left and end right give the half circle on the side of larger y, by the same
            // direction of drawing as in type 3.
            arc(x1 - h, top, x1 + h, top + P, x1 - h, top + h, x1 + h, top + h);
        }
        break;
    case 6:
        for (const qint64 x : besides)
            column(x, d6, true);
        break;
    case 7:
        vertical(x1 - Par2 / 2);
        column(x1 + d4, d6, true);
        break;
    case 8:
        column(x1 - d4, d6, true);
        column(x1 + d4, d6, true);
        vertical(x1);
        break;
    case 9:
        for (const qint64 x : besides)
            column(x, 1, false);
        break;
    case 10:
        for (const qint64 x : besides)
            column(x, d6, false);
        break;
    case 11:
        vertical(x1 - Par2 / 2);
        column(x1 + d4, d6, false);
        break;
    case 12:
        column(x1 - d4, d6, false);
        column(x1 + d4, d6, false);
        vertical(x1);
        break;
    case 13:
    case 14:
        vertical(x1 - B2);
        vertical(x1 + B2);
        // Rungs start one period below Y1, with none at Y1 itself. For a span of 100 and a period
        // of 30 they lie at 30, 60 and 90. An odd Breite loses its half unit: 21 puts the sides 10
        // from x1.
        for (qint64 k = 1; k <= n; ++k)
            line(x1 - B2, y1 + k * P, x1 + B2, y1 + k * P);
        if (SpecialType == 14)
            vertical(x1);
        break;
    default:
        break;
    }
}

// ---- Previous version, rubber bands, presentation ----

void TKClass_Line::CONV3TO5(const TKLBT_BaseLineParam& V3Params)
{
    // The older parameters carry a plain pen width, so the extended pen is switched off and
    // CreatePen reads Width. WidthHMM keeps its value but has no effect meanwhile.
    SetExtendedPen(false);
    SetStyle(quint8(V3Params.PenInd));
    SetColor(qint32(V3Params.PenColor));
    SetWidth(quint8(V3Params.PenWidth));
}

void TKClass_Line::DrawXorRectangle(TKolvexDC& DC, const QPoint& P1, const QPoint& P2)
{
    const QPen previousPen = DC.SelectPen(QPen(Qt::black, 0, Qt::DotLine));
    // In this mode drawing the same rectangle twice restores the pixels, so a second identical
    // call erases the first.
    const TKolvexMixMode previousMode = DC.SetMixMode(kmix_NotXorPen);
    DC.Rectangle(P1.x(), P1.y(), P2.x(), P2.y());
    DC.SetMixMode(previousMode);
    DC.SelectPen(previousPen);
}

void TKClass_Line::MoveXorRectangle(TKolvexDC& DC, const QPoint& Anchor, const QPoint& NewCorner, QPoint& OldCorner)
{
    // The rectangle at OldCorner must already be on the screen, because this call is what erases
    // it. OldCorner is then moved on, ready for the next call; the first rectangle has to come
    // from DrawXorRectangle.
    DrawXorRectangle(DC, Anchor, OldCorner);
    DrawXorRectangle(DC, Anchor, NewCorner);
    OldCorner = NewCorner;
}

QString TKClass_Line::UserClassName() const
{
    using namespace TK_Line_impl;
    for (const TOwnerRule& rule : kOwnerRules) {
        // Once an owner matches, later rules are not consulted, even if no Ident fits. Below
        // LogTableClassID, Ident 2 gives 1165, Ident 3 gives 1213 and any other gives 1167.
        if (!HasAsParent(rule.Owner))
            continue;
        for (const TOwnerName& name : rule.ByIdent) {
            if (name.Ident != 0 && name.Ident == Ident)
                return MessageText(name.Message);
        }
        return MessageText(rule.Default);
    }
    return MessageText(1025);
}

qint32 TKClass_Line::ClassImageIndex() const
{
    using namespace TK_Line_impl;
    // Outlines count at any depth, whereas the Ident cases need the class as direct owner, because
    // an Ident has its meaning only within that owner. Ident 5 of ReportLayoutClassID shares image
    // 31 with the sign outline, just as both share the name 1030 in kOwnerRules.
    if (HasAsParent(OutLineClassID) || HasAsParent(SignOutLineClassID)
        || (Ident == 5 && ownedBy(*this, ReportLayoutClassID)))
        return 31;
    if ((Ident == 3 && ownedBy(*this, GWaterGraphicOptionsClassID))
        || (Ident == 2 && ownedBy(*this, SampleGraphicOptionsClassID)))
        return 19;
    return 87;
}
