// STORED FORMAT: polylines and polygons. A change needs a round-trip test.
#include "graphics/document/TK_DrawPolyLine.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_DrawRectangle.h"   // ForEachPositionRecordShape
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar_impl.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace TK_DrawPolyLine_impl {
namespace {

// Used both as the fallback element name and as the start of the object name, so open lines and
// closed polygons share the same text.
constexpr quint16 kMsgPolygon = 1005;

// kHelp fills these fields by position, so a field added in the middle shifts the later topics
// unless its number is added at the same place.
struct THelpTopics {
    qint32 Element, Placement, SignOutLine, Sign, SignDefs, SignColors, OutLine, Curve;
};
constexpr THelpTopics kHelp{1955, 1957, 1959, 1961, 1963, 1965, 1967, 6162};

// Colour values with red in the lowest byte.
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlack = 0x000000;
// The dark-grey stock brush.
constexpr quint32 kDarkGray = 0x404040;

using TK_GraphicElementar_impl::EnclosingGroupOf;
using TK_GraphicElementar_impl::MinimumExtension;
using TK_GraphicElementar_impl::RoundToInt;

// The smallest rectangle covering both. Empty input gets no special treatment: {10, 10, 20, 20}
// with {0, 0, 0, 0} gives {0, 0, 20, 20}.
TKRect Union(const TKRect& a, const TKRect& b)
{
    return TKRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                  std::max(a.Bottom, b.Bottom)};
}

// An independent copy with page coordinates, real coordinates and the Unstetig flag of each knot.
// The drag previews shift or scale this copy, so the stored knots stay as they are until the edit
// is carried out.
TKOwned<TKClass_PolyPoints> CopyOf(const TKClass_PolyPoints& points)
{
    TKOwned<TKClass_PolyPoints> copy = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (qsizetype i = 0; i < points.Count(); ++i) {
        const TKClass_PolyPoint* p = points.PointAt(i);
        copy->AddPoint(p->X(), p->Y(), p->RX(), p->RY(), p->Unstetig());
    }
    return copy;
}

// Width 0 makes a cosmetic pen in Qt: one pixel wide whatever transformation is set on the
// painter.
QPen SolidPen(quint32 color)
{
    QPen pen(KolvexCxColor(color));
    pen.setWidth(0);
    return pen;
}

} // namespace
} // namespace TK_DrawPolyLine_impl

// ---------------------------------------------------------------------------------------------
// Schema and names

void TKClass_DrawPolyLine::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2);
    InitKolvexClass(ClassOf<TKClass_PolyPoints>(), ObjPolyPoints);
    InitKolvexClass(ClassOf<TKClass_GraphicElementAttributes>(), ObjAttributes);
    InitKolvexClass(ClassOf<TKClass_PolyCurve>(), ObjPolyCurve);
}

void TKClass_DrawPolyLine::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // ActSelPunkt counts from 1, and 0 means that no knot is selected. Knot indexes count from 0,
    // hence the "- 1" and "+ 1" wherever the two meet.
    ActSelPunkt = 0;
}

void TKClass_DrawPolyLine::FreeRuntimeFields()
{
    // Let go of attributes still held from a store before the base class frees its own fields.
    FSavedAttributes = {};
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawPolyLine::InitHelpClassID()
{
    using namespace TK_DrawPolyLine_impl;
    FHelpClassID = kHelp.Element;
    SetSubObjectHelpClassID(Basic(), kHelp.Placement);
    TKClass_SignOutLine* signOutLine = SignOutLine();
    SetSubObjectHelpClassID(signOutLine, kHelp.SignOutLine);
    // The sign outline and its sign may each be absent, so the chain is followed step by step and
    // a missing sign gives null for its parts.
    if (signOutLine) {
        TKClass_GraphicSign* sign = signOutLine->Sign();
        SetSubObjectHelpClassID(sign, kHelp.Sign);
        SetSubObjectHelpClassID(sign ? sign->SignDefs() : nullptr, kHelp.SignDefs);
        SetSubObjectHelpClassID(sign ? sign->Colors() : nullptr, kHelp.SignColors);
        SetSubObjectHelpClassID(signOutLine->OutLine(), kHelp.OutLine);
    }
    SetSubObjectHelpClassID(PolyCurve(), kHelp.Curve);
}

void TKClass_DrawPolyLine::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_PolyLine);
    // The type follows from IsClosed, which reads the points and the sign, so it can only be set
    // once the sub-objects exist.
    if (TKClass_GraphicElementAttributes* attributes = Attributes())
        attributes->AttributeType = ATTRIBUTES_GetType();
}

// Forms a pair with AfterTKStore: FSavedAttributes carries the attributes object from one to the
// other. The order is mirrored, with the base class first here and last there, so that the base
// finds the element complete in both calls.
void TKClass_DrawPolyLine::BeforeTKStore()
{
    TKClass_GraphicElementar::BeforeTKStore();
    // The type is checked before the attributes may be taken out, while the object is still in its
    // place.
    ATTRIBUTES_CheckType();
    ATTRIBUTES_TakeOutEmpty(ObjAttributes, FSavedAttributes);
}

void TKClass_DrawPolyLine::AfterTKStore()
{
    ATTRIBUTES_PutBack(FSavedAttributes);
    TKClass_GraphicElementar::AfterTKStore();
}

TKClass_PolyPoints* TKClass_DrawPolyLine::PolyPoints() const
{
    return GetObjectAs<TKClass_PolyPoints>(ObjPolyPoints);
}

TKClass_PolyCurve* TKClass_DrawPolyLine::PolyCurve() const
{
    return GetObjectAs<TKClass_PolyCurve>(ObjPolyCurve);
}

TKClass_GraphicElementAttributes* TKClass_DrawPolyLine::Attributes() const
{
    return GetObjectAs<TKClass_GraphicElementAttributes>(ObjAttributes);
}

TKClass_SignOutLine* TKClass_DrawPolyLine::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

// Null when the element has no sign outline; the export tests for this before it adds a polyline.
TKClass_Line* TKClass_DrawPolyLine::OutLine() const
{
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    return signOutLine ? signOutLine->OutLine() : nullptr;
}

QString TKClass_DrawPolyLine::UserClassName() const
{
    return TK_GraphicElementar_impl::ElementNameOrMessage(*this, TK_DrawPolyLine_impl::kMsgPolygon);
}

// Shows the number of stored knots in brackets, such as "(5)", or "(0)" without a points object.
// Points calculated for a curve are not counted.
QString TKClass_DrawPolyLine::GetObjName()
{
    const TKClass_PolyPoints* points = PolyPoints();
    return GetResMessage(TK_DrawPolyLine_impl::kMsgPolygon) + QStringLiteral(" (") +
           QString::number(points ? points->Count() : 0) + u')';
}

// The curve and the attributes are hung below the sign outline's node although they belong to the
// element itself. Without a sign outline neither gets a node here.
void TKClass_DrawPolyLine::TreeViewUI_CreateChildNodes()
{
    TKClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    TKClass_SignOutLine* signOutLine = SignOutLine();
    if (!signOutLine)
        return;
    if (PolyCurve())
        signOutLine->TreeViewUI_AddChildClass(PolyCurve());
    if (ATTRIBUTES_Defined() && Attributes())
        signOutLine->TreeViewUI_AddChildClass(Attributes());
}

TK_Kolvex* TKClass_DrawPolyLine::TreeViewUI_DefaultClass()
{
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    return sign ? sign->SignDefs() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Closed state and curves

bool TKClass_DrawPolyLine::IsClosed() const
{
    // The closed state is not stored but derived from the point count and the fill. Three knots
    // with a visible fill are closed; two knots, or any number with an empty fill, are an open
    // line. Changing the fill can therefore add or remove the closing segment.
    const TKClass_PolyPoints* points = PolyPoints();
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    // While SimplePointsOut draws plain points, these count instead of the stored knots, which do
    // not belong to the shape being drawn.
    const qsizetype count = FDrawPoints ? qsizetype(FDrawPoints->size()) : points ? points->Count() : 0;
    return count > 2 && sign && !FillIsEmpty(*sign);
}

// Both conditions are needed: sign index 0 on a red background is a fill, and so is any other
// index on white. The sign must have its Colors object, as it is read without a test.
bool TKClass_DrawPolyLine::FillIsEmpty(const TKClass_GraphicSign& Sign)
{
    return Sign.MainSignIndex() == 0 && quint32(Sign.Colors()->BackColor()) == TK_DrawPolyLine_impl::kWhite;
}

// An element without a curve object is treated as straight segments, so callers need no null test
// of their own.
TKolvexPolyCurveType TKClass_DrawPolyLine::CurrentCurveType() const
{
    const TKClass_PolyCurve* curve = PolyCurve();
    return curve ? curve->PolyCurveType() : tkpdt_linear;
}

// Only splines and Bezier curves take the stored quality; for any other type, or without a curve
// object, the result is 0.
qint32 TKClass_DrawPolyLine::CurrentCurveQuality() const
{
    const TKClass_PolyCurve* curve = PolyCurve();
    const TKolvexPolyCurveType type = CurrentCurveType();
    return curve && (type == tkpdt_spline || type == tkpdt_bezier) ? curve->SplineQuality() : 0;
}

// 1 for closed and 2 for open. The value can change during editing: deleting one of three knots
// turns a filled polygon (1) into an open line (2).
qint32 TKClass_DrawPolyLine::ATTRIBUTES_GetType()
{
    return IsClosed() ? 1 : 2;
}

// The options override the element's own state for one drawing. Closing is tested first, so it
// wins if both flags are set.
bool TKClass_DrawPolyLine::ClosedFor(TKL_DrawFillOptions Options) const
{
    if (Options.testFlag(KLDT_ForceClosePoly))
        return true;
    if (Options.testFlag(KLDT_ForceOpenPoly))
        return false;
    return IsClosed();
}

// The result refers either to the element's own knots or to the object placed in Keep, so Keep
// must live as long as the result is used. PolyPoints must exist; both callers test it first.
const TKClass_PolyPoints& TKClass_DrawPolyLine::ExportPoints(bool Closed, TKOwned<TKClass_PolyPoints>& Keep) const
{
    const TKClass_PolyPoints& knots = *PolyPoints();
    if (CurrentCurveType() == tkpdt_linear)
        return knots;
    Keep = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    if (knots.Spline_NeedPoly(Closed, CurrentCurveQuality(), *Keep, CurrentCurveType()))
        return *Keep;
    // If no curve can be calculated, the knots themselves are exported as straight segments.
    return knots;
}

// Replaces the knots for good by the points calculated along the curve. The type and quality come
// from the curve passed in, which need not be the element's own. Linear or missing curves leave
// the knots unchanged.
void TKClass_DrawPolyLine::CheckSplinePoints(const TKClass_PolyCurve* Curve)
{
    TKClass_PolyPoints* knots = PolyPoints();
    if (!Curve || !knots || Curve->PolyCurveType() == tkpdt_linear)
        return;
    // Calculated into a separate object because the knots are the input. They are freed only after
    // success, so a failed calculation loses nothing.
    TKOwned<TKClass_PolyPoints> result = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    if (!knots->Spline_NeedPoly(IsClosed(), Curve->SplineQuality(), *result, Curve->PolyCurveType()))
        return;
    knots->FreeAll();
    for (qsizetype i = 0; i < result->Count(); ++i) {
        const TKClass_PolyPoint* p = result->PointAt(i);
        knots->AddPoint(p->X(), p->Y(), p->RX(), p->RY(), p->Unstetig());
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing and export

void TKClass_DrawPolyLine::SimplePointsOut(const std::vector<QPoint>& Points, TKolvexDC* DC,
                                           TKClass_GrfExpGroup* ExportGroup, TKL_DrawFillOptions Options,
                                           const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    // The short way needs both conditions: an export takes its points from the knot objects, and a
    // curve is calculated from them.
    if (!ExportGroup && CurrentCurveType() == tkpdt_linear) {
        // The knots' straight-segment forms work on the plain points: no knot objects needed.
        struct TReset {
            // The destructor clears FDrawPoints on every way out, exceptions included. Otherwise
            // it would go on pointing to the caller's vector after that is gone.
            const std::vector<QPoint>*& Points;
            ~TReset() { Points = nullptr; }
        } reset{FDrawPoints};
        // From here until the return, IsClosed, the contour region, the contour drawing and
        // SetExtention work on the caller's points.
        FDrawPoints = &Points;
        SimpleSignOutLineOut(DC, nullptr, Options, DrawOptions, World);
        return;
    }
    TKClass_PolyPoints* knots = PolyPoints();
    if (!knots)
        return;
    // On this way the stored knots are overwritten and keep the passed points after the call.
    knots->FreeAll();
    for (const QPoint& p : Points)
        knots->AddSimplePoint(p, false);
    SimpleSignOutLineOut(DC, ExportGroup, Options, DrawOptions, World);
}

QRegion TKClass_DrawPolyLine::GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World,
                                                     qint32& ShadeFactor)
{
    // Set first so that the caller has a usable factor even when an empty region is returned
    // early.
    ShadeFactor = 1;
    if (FDrawPoints) {
        const std::optional<QRegion> region =
            TKClass_PolyPoints::PointsDrawRegion(Destination, World, *FDrawPoints, ShadeFactor);
        return region ? *region : QRegion();
    }
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots)
        return QRegion();
    // A missing result becomes an empty region, so the caller cannot tell "no knots" from "no
    // region".
    const std::optional<QRegion> region =
        knots->GetDrawRegionExt(Destination, World, CurrentCurveType(), CurrentCurveQuality(), ShadeFactor);
    return region ? *region : QRegion();
}

void TKClass_DrawPolyLine::DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World,
                                                     TKL_DrawFillOptions Options)
{
    // The plain points are always drawn as straight segments; this fits because SimplePointsOut
    // sets them only for the linear type.
    if (FDrawPoints)
        TKClass_PolyPoints::DrawPoints(DC, World, *FDrawPoints, ClosedFor(Options));
    else if (const TKClass_PolyPoints* knots = PolyPoints())
        knots->DrawExt(DC, World, CurrentCurveType(), ClosedFor(Options), CurrentCurveQuality());
}

void TKClass_DrawPolyLine::DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options)
{
    const TKClass_Line* line = OutLine();
    if (!line || !PolyPoints())
        return;
    // Decided once and used twice: the curve points must be calculated for the same closed or open
    // state that the exported polyline is given.
    const bool closed = ClosedFor(Options);
    // Owns the calculated curve points until AddPolyline has returned.
    TKOwned<TKClass_PolyPoints> keep;
    ExportGroup.AddPolyline(*line, Basic()->Layer(), ExportPoints(closed, keep), closed);
}

void TKClass_DrawPolyLine::DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup)
{
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    if (!sign || !PolyPoints())
        return;
    TKOwned<TKClass_PolyPoints> keep;
    // The boundary of a hatch is always taken as closed, whatever IsClosed or drawing options say,
    // because an area needs a closed outline.
    ExportGroup.AddPolylineHatch(*sign, Basic()->Layer(), ExportPoints(true, keep));
}

bool TKClass_DrawPolyLine::CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                                     const TWO_System& World)
{
    const bool drawn = TKClass_GraphicElementar::CheckDraw(DC, ExportGroup, DrawOptions, World);
    // Knot markers come after the element so that they lie on top. They are left out when nothing
    // was drawn or when there is only an export without a device.
    if (drawn && DC && DrawOptions.PolyKnoten)
        DrawSelKnoten(*DC, World, DrawOptions);
    return drawn;
}

void TKClass_DrawPolyLine::DrawSelKnoten(TKolvexDC& DC, const TWO_System& World, const TKL_DrawOptions& DrawOpt)
{
    using namespace TK_DrawPolyLine_impl;
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots)
        return;
    // Half the marker's side in device units: the markers keep their size on screen at every zoom.
    const qint32 m = DXFExportOptions().MarkerWide();
    TKolvexDCGuard guard(DC);
    // With this mode, drawing the same markers a second time restores the pixels, so they can be
    // removed without repainting the element.
    DC.SetMixMode(kmix_NotXorPen);
    const QBrush darkGray(KolvexCxColor(kDarkGray), Qt::SolidPattern);
    // CheckDraw comes here only with PolyKnoten set and gets blue borders; silver is for direct
    // calls without that option.
    const QPen markerPen = SolidPen(DrawOpt.PolyKnoten ? kBlue : kSilver);
    for (qsizetype i = 0; i < knots->Count(); ++i) {
        const TKClass_PolyPoint* knot = knots->PointAt(i);
        const qint64 x = World.ConWX(knot->X());
        const qint64 y = World.ConWY(knot->Y());
        // With ActSelPunkt 3 the knot at index 2 is the selected one. It gets a black border and a
        // black inside, but stays hollow if Unstetig is set. Other knots are filled dark grey.
        const bool selected = i + 1 == ActSelPunkt;
        // The inside and the border apart, so that every pixel is mixed once.
        if (!selected)
            DC.FillRect(x - m + 1, y - m + 1, x + m - 1, y + m - 1, darkGray);
        else if (!knot->Unstetig())
            DC.FillRect(x - m + 1, y - m + 1, x + m - 1, y + m - 1, QBrush(KolvexCxColor(kBlack), Qt::SolidPattern));
        DC.SelectPen(selected ? SolidPen(kBlack) : markerPen);
        DC.SelectBrush(TKClass_BrushStylePalette::CreateHollowBrush());
        DC.Rectangle(x - m, y - m, x + m, y + m);
    }
    // Straight segments end here. For curves, small red squares follow at the calculated points.
    if (CurrentCurveType() == tkpdt_linear)
        return;
    TKOwned<TKClass_PolyPoints> curve = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    if (!knots->Spline_NeedPoly(IsClosed(), CurrentCurveQuality(), *curve, CurrentCurveType()))
        return;
    DC.SelectPen(SolidPen(kRed));
    DC.SelectBrush(TKClass_BrushStylePalette::CreateHollowBrush());
    for (qsizetype i = 0; i < curve->Count(); ++i) {
        const TKClass_PolyPoint* p = curve->PointAt(i);
        // A calculated point lying on a knot already has its marker, and a second one would be
        // mixed into it.
        if (knots->HasPoint(p->X(), p->Y()))
            continue;
        const qint64 x = World.ConWX(p->X());
        const qint64 y = World.ConWY(p->Y());
        DC.Rectangle(x - 2, y - 2, x + 3, y + 3);
    }
}

// Draws only the newest segment, between the last two knots, so that an appended knot needs no
// redraw of the whole shape. The segment is straight for every curve type.
void TKClass_DrawPolyLine::DrawNewTeil(TKolvexDC& DC, const TWO_System& World)
{
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() < 2)
        return;
    const TKClass_PolyPoint* a = knots->PointAt(knots->Count() - 2);
    const TKClass_PolyPoint* b = knots->PointAt(knots->Count() - 1);
    World.Line(DC, a->X(), a->Y(), b->X(), b->Y());
}

// Previews the selected knot moved by the given distance without changing the stored knots.
void TKClass_DrawPolyLine::KnotenFaks(TKolvexDC& DC, const TWO_System& World, qint32 ByX, qint32 ByY)
{
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() == 0)
        return;
    const qsizetype count = knots->Count();
    const qsizetype selected = ActSelPunkt - 1;
    // On a curve, one moved knot can bend more than its two neighbouring segments, so the whole
    // curve is drawn from a copy. Appending past the last knot has no preview here.
    if (CurrentCurveType() != tkpdt_linear) {
        if (selected < 0 || selected >= count)
            return;
        TKOwned<TKClass_PolyPoints> copy = TK_DrawPolyLine_impl::CopyOf(*knots);
        TKClass_PolyPoint* moved = copy->PointAt(selected);
        moved->SetX(moved->X() + ByX);
        moved->SetY(moved->Y() + ByY);
        copy->DrawExt(DC, World, CurrentCurveType(), IsClosed(), CurrentCurveQuality());
        return;
    }
    const auto segment = [&](const QPoint& a, const QPoint& b) { World.Line(DC, a.x(), a.y(), b.x(), b.y()); };
    const auto at = [&](qsizetype i) { return knots->PointAt(i)->Point(); };
    // ActSelPunkt one past the end marks a knot not yet added: with 4 knots, ActSelPunkt 5 gives
    // selected 4.
    if (selected == count) {
        // A knot being appended after the last one.
        segment(at(count - 1), at(count - 1) + QPoint(ByX, ByY));
        return;
    }
    if (selected < 0 || selected > count)
        return;
    // Only the lines to the previous and the next knot are drawn; the first and the last knot get
    // a single line.
    const QPoint moved = at(selected) + QPoint(ByX, ByY);
    if (selected > 0)
        segment(moved, at(selected - 1));
    if (selected + 1 < count)
        segment(moved, at(selected + 1));
}

// Shared by the preview, which passes a copy, and by CornerMove, which passes the real knots, so
// both give the same shape. The placement and ExtR must still describe the size before the drag.
void TKClass_DrawPolyLine::ScaleKnotsForCorner(TKClass_PolyPoints& Points, qint32 Corner, qint32 ByX,
                                               qint32 ByY) const
{
    using namespace TK_DrawPolyLine_impl;
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic || Corner < 1 || Corner > 4)
        return;
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    // Corner 1 is left top, 2 right top, 3 left bottom and 4 right bottom. The opposite edge of
    // ExtR stays fixed.
    const bool left = Corner == 1 || Corner == 3;
    const bool top = Corner == 1 || Corner == 2;
    for (qsizetype i = 0; i < Points.Count(); ++i) {
        TKClass_PolyPoint* p = Points.PointAt(i);
        // An axis without extent is skipped, as the factor would divide by zero.
        if (w != 0) {
            if (left) {
                // With ExtR from 100 to 300, a width of 200 and ByX 50, the factor is 0.75: a knot
                // at 100 moves to 150 and one at 300 stays. A ByX above the width makes the factor
                // negative and mirrors the knots.
                const double a = double(w - ByX) / double(w);
                p->SetX(RoundToInt(ExtR.Right - a * (ExtR.Right - p->X())));
            } else {
                // With the same rectangle and ByX 50 the factor is 1.25: a knot at 300 moves to
                // 350 and one at 100 stays.
                const double a = double(w + ByX) / double(w);
                p->SetX(RoundToInt(a * (p->X() - ExtR.Left) + ExtR.Left));
            }
        }
        if (h != 0) {
            if (top) {
                const double b = double(h - ByY) / double(h);
                p->SetY(RoundToInt(ExtR.Bottom - b * (ExtR.Bottom - p->Y())));
            } else {
                const double b = double(h + ByY) / double(h);
                p->SetY(RoundToInt(b * (p->Y() - ExtR.Top) + ExtR.Top));
            }
        }
    }
}

void TKClass_DrawPolyLine::DrawFaks(TKolvexDC& DC, qint32, qint32 ByX, qint32 ByY, qint32 Corner,
                                    const TWO_System& World)
{
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots || Corner < 0 || Corner > 4)
        return;
    TKOwned<TKClass_PolyPoints> copy = TK_DrawPolyLine_impl::CopyOf(*knots);
    // Corner 0 moves the whole shape, 1 to 4 stretch it, and other values were turned away above.
    if (Corner == 0) {
        for (qsizetype i = 0; i < copy->Count(); ++i) {
            TKClass_PolyPoint* p = copy->PointAt(i);
            p->SetX(p->X() + ByX);
            p->SetY(p->Y() + ByY);
        }
    } else {
        ScaleKnotsForCorner(*copy, Corner, ByX, ByY);
    }
    copy->DrawExt(DC, World, CurrentCurveType(), IsClosed(), CurrentCurveQuality());
}

void TKClass_DrawPolyLine::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    using namespace TK_DrawPolyLine_impl;
    const TKClass_PolyPoints* knots = PolyPoints();
    const TKClass_GraphicBasic* basic = Basic();
    if (!knots || !basic)
        return;
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    // Each position record gives a box, and a fresh copy of the knots is fitted into it. The copy
    // always starts from the stored knots, so rounding does not add up from box to box.
    ForEachPositionRecordShape(this, [&](qint32 boxLeft, qint32 boxTop, qint32 boxWidth, qint32 boxHeight) {
        TKOwned<TKClass_PolyPoints> copy = CopyOf(*knots);
        for (qsizetype i = 0; i < copy->Count(); ++i) {
            TKClass_PolyPoint* p = copy->PointAt(i);
            // With ExtR.Left and XPos 100, width 200 and a box at 400 of width 100, a knot at 300
            // goes to 200 * 100 / 200 + 100 + 400 - 100 = 500, the right edge of the box. An axis
            // of width 0 is left unchanged.
            if (w != 0)
                p->SetX(RoundToInt(double(p->X() - ExtR.Left) * boxWidth / w + ExtR.Left + boxLeft - basic->XPos()));
            if (h != 0)
                p->SetY(RoundToInt(double(p->Y() - ExtR.Top) * boxHeight / h + ExtR.Top + boxTop - basic->YPos()));
        }
        copy->DrawExt(DC, World, CurrentCurveType(), IsClosed(), CurrentCurveQuality());
    });
}

// ---------------------------------------------------------------------------------------------
// Geometry

void TKClass_DrawPolyLine::SetExtention()
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_PolyPoints* knots = PolyPoints();
    // Without placement or points the extent is emptied, and the placement, if there is one, keeps
    // its old values.
    if (!basic || !knots) {
        ExtR = TKRect();
        return;
    }
    TKRect r;
    if (FDrawPoints)
        r = TKClass_PolyPoints::PointsExtention(*FDrawPoints);
    else
        knots->CalculateExtentionExt(IsClosed(), CurrentCurveType(), CurrentCurveQuality(), r);
    qint32 width = r.Right - r.Left;
    qint32 height = r.Bottom - r.Top;
    const qint32 x = r.Left;
    const qint32 y = r.Top;
    const qint32 m = TK_DrawPolyLine_impl::MinimumExtension();
    // Keeps flat shapes from having no extent. If the minimum were 10, a vertical line at x = 50
    // would get the stored position 50 and width 10, while ExtR runs from 40 to 60.
    if (width < m) {
        width = m;
        r.Left = x - m;
        r.Right = x + m;
    }
    if (height < m) {
        height = m;
        r.Top = y - m;
        r.Bottom = y + m;
    }
    basic->SetElementPosition(x, y, width, height);
    ExtR = r;
    // Gets no rectangle passed in, so it has to follow the new placement and ExtR. MoveKnoten
    // reads its result directly after SetExtention.
    CalculateScreenRefreshRectangle();
}

void TKClass_DrawPolyLine::CalcWorldCoord()
{
    TKClass_GraphicElementar::CalcWorldCoord();
    TKClass_PolyPoints* knots = PolyPoints();
    if (!knots)
        return;
    // Without a page there is no conversion, and the real coordinates become 0 rather than keeping
    // old values.
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    for (qsizetype i = 0; i < knots->Count(); ++i) {
        TKClass_PolyPoint* p = knots->PointAt(i);
        p->SetRX(page ? page->GetWX(p->X()) : 0.0);
        p->SetRY(page ? page->GetWY(p->Y()) : 0.0);
    }
}

void TKClass_DrawPolyLine::CalcWorldExt()
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    // Unlike CalcWorldCoord, a missing page or projection leaves the real values as they were.
    if (!basic || !projection)
        return;
    basic->SetRXPos(page->GetWX(basic->XPos()));
    basic->SetRYPos(page->GetWY(basic->YPos()));
    // Positions go through the page's conversion, while widths are lengths and are only multiplied
    // by the scale.
    basic->SetRXWide(basic->XWide() * projection->ScaleX());
    basic->SetRYWide(basic->YWide() * projection->ScaleY());
}

void TKClass_DrawPolyLine::ShiftKorr(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY)
{
    if (Corner == 0)
        return;
    if (!NewPoly) {
        TKClass_GraphicElementar::ShiftKorr(Corner, NewPoly, ByX, ByY);
        return;
    }
    // For a new polyline the segment is brought to horizontal, vertical or 45 degrees. (100, 20)
    // becomes (100, 0) because 20 is below 100 / 3; (100, -60) becomes (100, -100), the longer
    // side being used for both with the signs kept.
    const qint32 dx = std::abs(ByX);
    const qint32 dy = std::abs(ByY);
    const qint32 c = std::max(dx, dy);
    if (dy < dx / 3) {
        ByY = 0;
    } else if (dx < dy / 3) {
        ByX = 0;
    } else {
        ByX = ByX > 0 ? c : -c;
        ByY = ByY > 0 ? c : -c;
    }
}

void TKClass_DrawPolyLine::MoveBy(qint32 ByX, qint32 ByY)
{
    // Knots hold page coordinates, not offsets from the placement, so each must be moved by the
    // same distance as the element.
    if (TKClass_PolyPoints* knots = PolyPoints()) {
        for (qsizetype i = 0; i < knots->Count(); ++i) {
            TKClass_PolyPoint* p = knots->PointAt(i);
            p->SetX(p->X() + ByX);
            p->SetY(p->Y() + ByY);
        }
    }
    TKClass_GraphicElementar::MoveBy(ByX, ByY);
}

void TKClass_DrawPolyLine::CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                                      bool CtrlPressed)
{
    // The knots come first: the scaling reads the old width, height and ExtR, which the base call
    // may change.
    if (TKClass_PolyPoints* knots = PolyPoints())
        ScaleKnotsForCorner(*knots, Corner, ByX, ByY);
    TKClass_GraphicElementar::CornerMove(CalcDC, Corner, MinSize, ByX, ByY, CtrlPressed);
}

void TKClass_DrawPolyLine::ScaleToNewGroupSize(const TKRect& NewGroupRect)
{
    using namespace TK_DrawPolyLine_impl;
    const TKClass_GraphicElementar* group = EnclosingGroupOf(*this);
    TKClass_PolyPoints* knots = PolyPoints();
    if (!group || !knots)
        return;
    // The group must still have its old extent here, since the factor is new size by old size.
    // With the group going from 100..300 to 0..400, a knot at 150 moves to 50 * 2 + 0 = 100.
    const TKRect g = group->ExtR;
    for (qsizetype i = 0; i < knots->Count(); ++i) {
        TKClass_PolyPoint* p = knots->PointAt(i);
        // A group of no width (or height) leaves that axis unscaled.
        if (g.Right != g.Left)
            p->SetX(RoundToInt(double(p->X() - g.Left) * (double(NewGroupRect.Right - NewGroupRect.Left) /
                                                           double(g.Right - g.Left))) +
                    NewGroupRect.Left);
        if (g.Bottom != g.Top)
            p->SetY(RoundToInt(double(p->Y() - g.Top) * (double(NewGroupRect.Bottom - NewGroupRect.Top) /
                                                          double(g.Bottom - g.Top))) +
                    NewGroupRect.Top);
    }
    TKClass_GraphicElementar::ScaleToNewGroupSize(NewGroupRect);
}

bool TKClass_DrawPolyLine::KeepInSectionBreakOff()
{
    const TKClass_PolyPoints* knots = PolyPoints();
    // Two knots are the least that make a segment.
    return knots && knots->Count() > 1;
}

bool TKClass_DrawPolyLine::SnapPoint(TK_Kolvex*, const QPoint& Point, QPoint& SnappedPoint)
{
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots)
        return false;
    const qint32 distance = DXFExportOptions().SnapDistance();
    bool found = false;
    double best = 0;
    for (qsizetype i = 0; i < knots->Count(); ++i) {
        const QPoint knot = knots->PointAt(i)->Point();
        // The catch area is a square, not a circle: with distance 10, a knot 10 away on both axes
        // is accepted although it is about 14.1 away.
        if (std::abs(Point.x() - knot.x()) > distance || std::abs(Point.y() - knot.y()) > distance)
            continue;
        const double d = std::hypot(double(Point.x() - knot.x()), double(Point.y() - knot.y()));
        // The nearest knot wins, and of equally near ones the last. SnappedPoint stays untouched
        // when none is in reach.
        if (!found || d <= best) {
            found = true;
            best = d;
            SnappedPoint = knot;
        }
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// Knot editing

void TKClass_DrawPolyLine::GetPoint(qint32 Ind, QPoint& P) const
{
    // Ind counts from 0, unlike ActSelPunkt. P keeps its value when there is no such knot, so
    // callers should preset it.
    const TKClass_PolyPoints* knots = PolyPoints();
    if (const TKClass_PolyPoint* knot = knots ? knots->PointAt(Ind) : nullptr)
        P = knot->Point();
}

bool TKClass_DrawPolyLine::FoundSelKnoten(QPoint& MousePnt, const TWO_System& World)
{
    // Cleared before the search, so a click beside all knots removes the selection.
    ActSelPunkt = 0;
    const TKClass_PolyPoints* knots = PolyPoints();
    if (!knots)
        return false;
    // The marker size in device units is converted to page units, so the area that reacts matches
    // the drawn marker at every zoom.
    const qint32 tolerance =
        TK_DrawPolyLine_impl::RoundToInt(std::fabs(World.ConToW(DXFExportOptions().MarkerWide())));
    for (qsizetype i = 0; i < knots->Count(); ++i) {
        const QPoint knot = knots->PointAt(i)->Point();
        if (std::abs(MousePnt.x() - knot.x()) <= tolerance && std::abs(MousePnt.y() - knot.y()) <= tolerance) {
            // The first knot within the tolerance is taken, even if a later one is nearer.
            // MousePnt is moved onto it, so that a following drag starts exactly at the knot.
            ActSelPunkt = qint32(i + 1);
            MousePnt = knot;
            return true;
        }
    }
    return false;
}

bool TKClass_DrawPolyLine::InsertKnoten(const QPoint& MousePnt, TKRect& UpdateRect)
{
    TKClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() < 2)
        return false;
    // Inside a group a new knot must lie within the group's extent, edges included; otherwise
    // nothing is changed, UpdateRect included.
    if (const TKClass_GraphicElementar* group = TK_DrawPolyLine_impl::EnclosingGroupOf(*this)) {
        const TKRect& g = group->ExtR;
        if (MousePnt.x() < g.Left || MousePnt.x() > g.Right || MousePnt.y() < g.Top || MousePnt.y() > g.Bottom)
            return false;
    }
    // The old extent is noted before the change and joined with the new one below, so the area to
    // repaint covers both shapes.
    UpdateRect = ExtR;
    const qint32 index = knots->FindBestAddPolyPoint(MousePnt.x(), MousePnt.y());
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    knots->AddPointAt(index, MousePnt.x(), MousePnt.y(), page ? page->GetWX(MousePnt.x()) : 0.0,
                      page ? page->GetWY(MousePnt.y()) : 0.0, false);
    // The new knot becomes the selected one; index counts from 0, ActSelPunkt from 1.
    ActSelPunkt = index + 1;
    // Must come before both steps below: the union needs the new ExtR, and CalcWorldExt converts
    // the new placement.
    SetExtention();
    UpdateRect = TK_DrawPolyLine_impl::Union(UpdateRect, ExtR);
    CalcWorldExt();
    return true;
}

bool TKClass_DrawPolyLine::DeleteActKnoten(TKRect& UpdateRect)
{
    TKClass_PolyPoints* knots = PolyPoints();
    // At least two knots remain. The test also covers a selection of 0 or one past the end.
    if (!knots || ActSelPunkt < 1 || ActSelPunkt > knots->Count() || knots->Count() <= 2)
        return false;
    UpdateRect = ExtR;
    knots->AtFree(ActSelPunkt - 1);
    // The selection keeps its number and so passes to the next knot. Only after the last knot is
    // deleted, say 4 of 4, does it go back to the new last one, 3.
    if (ActSelPunkt > knots->Count())
        ActSelPunkt = qint32(knots->Count());
    SetExtention();
    UpdateRect = TK_DrawPolyLine_impl::Union(UpdateRect, ExtR);
    CalcWorldExt();
    return true;
}

void TKClass_DrawPolyLine::KorrPolyEdit(qint32& ByX, qint32& ByY)
{
    if (!BasicByXByY(0, ByX, ByY))
        return;
    const TKClass_PolyPoints* knots = PolyPoints();
    // Without a selection the index is -1; the null test below relies on PointAt giving null for
    // it.
    const TKClass_PolyPoint* knot = knots ? knots->PointAt(ActSelPunkt - 1) : nullptr;
    const TKClass_GraphicElementar* group = TK_DrawPolyLine_impl::EnclosingGroupOf(*this);
    if (!knot || !group)
        return;
    const TKRect& g = group->ExtR;
    // Limits the target, not the distance: with the group from 100 to 300 and a knot at 280, ByX
    // 50 becomes 20. The min and max are needed because std::clamp requires ordered limits.
    ByX = std::clamp(knot->X() + ByX, std::min(g.Left, g.Right), std::max(g.Left, g.Right)) - knot->X();
    ByY = std::clamp(knot->Y() + ByY, std::min(g.Top, g.Bottom), std::max(g.Top, g.Bottom)) - knot->Y();
}

// Applies the distance as given. Keeping the knot inside its group is the work of KorrPolyEdit,
// which has to be called beforehand.
void TKClass_DrawPolyLine::MoveKnoten(qint32 ByX, qint32 ByY)
{
    TKClass_PolyPoints* knots = PolyPoints();
    TKClass_PolyPoint* knot = knots ? knots->PointAt(ActSelPunkt - 1) : nullptr;
    if (!knot)
        return;
    knot->SetX(knot->X() + ByX);
    knot->SetY(knot->Y() + ByY);
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    // Only the moved knot needs new real coordinates; the other knots have not changed.
    knot->SetRX(page ? page->GetWX(knot->X()) : 0.0);
    knot->SetRY(page ? page->GetWY(knot->Y()) : 0.0);
    SetExtention();
    // Has to follow SetExtention, which recalculates this rectangle for the changed shape.
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcWorldExt();
}
