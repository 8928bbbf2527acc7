// STORED FORMAT: lines and their outline settings. A change needs a round-trip test.
#include "graphics/document/TK_DrawLine.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_DrawRectangle.h"   // ForEachPositionRecordShape
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar_impl.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace TK_DrawLine_impl {
namespace {

constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgLine = 1027;

constexpr qint32 kHelpElement = 1940;
constexpr qint32 kHelpPlacement = 1942;
constexpr qint32 kHelpOutLine = 1944;
constexpr qint32 kHelpLineStyle = 1952;

using TK_GraphicElementar_impl::EnclosingGroupOf;
using TK_GraphicElementar_impl::MinimumExtension;
using TK_GraphicElementar_impl::RoundToInt;

// Null when the element is not on a page, so callers have to test the result.
const TKClass_ProjectionParams* ProjectionOf(const TK_Kolvex* element)
{
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(element);
    return page ? page->ProjectionParams() : nullptr;
}

// Tests a square with its border included, not a circle: at a distance of 10 a point 10 off on
// both axes still counts.
bool WithinSquare(const QPoint& p, const QPoint& centre, qint32 distance)
{
    return std::abs(p.x() - centre.x()) <= distance && std::abs(p.y() - centre.y()) <= distance;
}

} // namespace
} // namespace TK_DrawLine_impl

// ---------------------------------------------------------------------------------------------
// TKClass_OutLine

void TKClass_OutLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine, 1);
}

TKClass_Line* TKClass_OutLine::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

QString TKClass_OutLine::UserClassName() const
{
    return GetResMessage(TK_DrawLine_impl::kMsgProperties);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DrawLine

void TKClass_DrawLine::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_OutLine>(), ObjOutLine, 2);
    InitKolvexClass(ClassOf<TKClass_GraphicElementAttributes>(), ObjAttributes);
}

void TKClass_DrawLine::InitHelpClassID()
{
    using namespace TK_DrawLine_impl;
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    TKClass_OutLine* outLine = LineOutLine();
    SetSubObjectHelpClassID(outLine, kHelpOutLine);
    SetSubObjectHelpClassID(outLine ? outLine->Line() : nullptr, kHelpLineStyle);
}

void TKClass_DrawLine::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_Line);
    // The attribute object needs to know which kind of element it belongs to; the type is assigned
    // here, once the sub-objects exist.
    if (TKClass_GraphicElementAttributes* attributes = Attributes())
        attributes->AttributeType = ATTRIBUTES_GetType();
}

void TKClass_DrawLine::FreeRuntimeFields()
{
    // Drops attributes still held aside from a store before the inherited cleanup runs.
    FSavedAttributes = {};
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawLine::BeforeTKStore()
{
    TKClass_GraphicElementar::BeforeTKStore();
    // Empty attributes are held in FSavedAttributes while the element is stored. Each call needs
    // its AfterTKStore, or the element would go on without its attribute object.
    ATTRIBUTES_TakeOutEmpty(ObjAttributes, FSavedAttributes);
}

void TKClass_DrawLine::AfterTKStore()
{
    // Undoes BeforeTKStore in reverse order: the attributes are back in place before the inherited
    // step runs.
    ATTRIBUTES_PutBack(FSavedAttributes);
    TKClass_GraphicElementar::AfterTKStore();
}

TKClass_OutLine* TKClass_DrawLine::LineOutLine() const
{
    return GetObjectAs<TKClass_OutLine>(ObjOutLine);
}

TKClass_GraphicElementAttributes* TKClass_DrawLine::Attributes() const
{
    return GetObjectAs<TKClass_GraphicElementAttributes>(ObjAttributes);
}

TKClass_Line* TKClass_DrawLine::OutLine() const
{
    const TKClass_OutLine* outLine = LineOutLine();
    return outLine ? outLine->Line() : nullptr;
}

QString TKClass_DrawLine::UserClassName() const
{
    return TK_GraphicElementar_impl::ElementNameOrMessage(*this, TK_DrawLine_impl::kMsgLine);
}

QString TKClass_DrawLine::GetObjName()
{
    return GetResMessage(TK_DrawLine_impl::kMsgLine);
}

void TKClass_DrawLine::TreeViewUI_CreateChildNodes()
{
    TKClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    // The attributes appear below the outline node and not below the line itself, so both objects
    // have to exist.
    if (ATTRIBUTES_Defined() && LineOutLine() && Attributes())
        LineOutLine()->TreeViewUI_AddChildClass(Attributes());
}

TK_Kolvex* TKClass_DrawLine::TreeViewUI_DefaultClass()
{
    return OutLine();
}

// Swaps the ends so that the start is the upper end, or the left end of a horizontal line. The
// line itself stays the same: 100, 200 with size 50, -80 becomes 150, 120 with size -50, 80.
// Afterwards the height is never negative, while the width of a sloping line may be. SetExtention
// and CheckByXByY depend on this.
void TKClass_DrawLine::RotateWell()
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const qint32 x = basic->XPos();
    const qint32 y = basic->YPos();
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    if (h < 0)
        basic->SetElementPosition(x + w, y + h, -w, -h);
    else if (h == 0 && w < 0)
        basic->SetElementPosition(x + w, y, -w, 0);
    CalcWorldCoord();
}

void TKClass_DrawLine::SetElementRectangle(const QRect& Value)
{
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetElementRectangle(Value);
    // The ends are put in order before the extent is computed, because SetExtention does not
    // handle a negative height.
    RotateWell();
    SetExtention();
    CalcWorldCoord();
}

void TKClass_DrawLine::SetExtention()
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic) {
        ExtR = TKRect();
        return;
    }
    const qint32 x = basic->XPos();
    const qint32 y = basic->YPos();
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    const qint32 m = TK_DrawLine_impl::MinimumExtension();
    // A vertical or horizontal line would have an extent without area, so it is padded by m on
    // both sides. With m 5, a vertical line at X 100 gets 95 to 105. In the remaining cases only
    // the sign of the width matters, since the height is not negative after RotateWell.
    if (w == 0)
        ExtR = TKRect{x - m, y, x + m, y + h};
    else if (h == 0)
        ExtR = TKRect{x, y - m, x + w, y + m};
    else if (w < 0)
        ExtR = TKRect{x + w, y, x, y + h};
    else
        ExtR = TKRect{x, y, x + w, y + h};
    CalculateScreenRefreshRectangle();
}

void TKClass_DrawLine::CalcWorldCoord()
{
    // The negations below act on the world sizes as they stand and would flip them back if applied
    // twice. They rely on the inherited call having set the sizes afresh.
    TKClass_GraphicElementar::CalcWorldCoord();
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_ProjectionParams* projection = TK_DrawLine_impl::ProjectionOf(this);
    if (!basic || !projection)
        return;
    // Page X grows to the right. If the projection runs the other way, the same page width is a
    // negative world width; the height is treated likewise.
    if (!projection->XDirectionRight())
        basic->SetRXWide(-basic->RXWide());
    if (!projection->YDirectionDown())
        basic->SetRYWide(-basic->RYWide());
}

// Finds the foot of the point on the line and then compares the distance on each axis with the
// tolerance.
bool TKClass_DrawLine::CheckSelectableOnPoint(const QPoint& Point, qint32 Tolerance)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    const qint32 x1 = basic->XPos();
    const qint32 y1 = basic->YPos();
    const qint32 x2 = x1 + basic->XWide();
    const qint32 y2 = y1 + basic->YWide();
    double footX = 0;
    double footY = 0;
    // Vertical and horizontal lines are handled without the perpendicular calculation. The foot is
    // the point itself moved onto the line, and a point past either end is refused without any
    // tolerance.
    if (x1 == x2) {
        if (Point.y() < std::min(y1, y2) || Point.y() > std::max(y1, y2))
            return false;
        footX = x1;
        footY = Point.y();
    } else if (y1 == y2) {
        if (Point.x() < std::min(x1, x2) || Point.x() > std::max(x1, x2))
            return false;
        footX = Point.x();
        footY = y1;
    } else if (!PerpendicularFoot(footX, footY, x1, y1, x2, y2, Point.x(), Point.y())) {
        return false;
    }
    // Strictly less, so a tolerance of 0 selects nothing. For a horizontal line at Y 100, a point
    // at Y 103 is hit with a tolerance of 5, and one at Y 105 is not.
    return std::abs(Point.x() - footX) < Tolerance && std::abs(Point.y() - footY) < Tolerance;
}

void TKClass_DrawLine::SelectionOutline(TKolvexDC& DC, const TWO_System& World, const QList<QPoint>& AnchorPoints,
                                        const std::optional<QPoint>& PositionPoint, qint32 HandleSize)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const QPoint ends[] = {QPoint(basic->XPos(), basic->YPos()), QPoint(basic->XRight(), basic->YBottom())};
    for (const QPoint& end : ends) {
        // An end that coincides with an anchor point or the position point gets no handle here, so
        // the marker for that point is not covered.
        if ((PositionPoint && *PositionPoint == end) || AnchorPoints.contains(end))
            continue;
        const qint64 x = World.ConWX(end.x());
        const qint64 y = World.ConWY(end.y());
        // The extra 1 accounts for the centre: a HandleSize of 3 spans x - 3 to x + 4, a width of
        // 7. The size is in device units, so handles do not grow with the zoom.
        DC.FillRect(x - HandleSize, y - HandleSize, x + HandleSize + 1, y + HandleSize + 1, DC.Brush());
    }
}

void TKClass_DrawLine::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions&,
                                    const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_Line* line = OutLine();
    if (!basic || !line)
        return;
    line->DrawWorld(DC, ExportGroup, World, basic->Layer(), basic->XPos(), basic->YPos(), basic->XRight(),
                    basic->YBottom());
}

void TKClass_DrawLine::DrawFaks(TKolvexDC& DC, qint32, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const qint32 x1 = basic->XPos();
    const qint32 y1 = basic->YPos();
    const qint32 x2 = basic->XRight();
    const qint32 y2 = basic->YBottom();
    // Corner 0 shifts the whole line, 1 only the start and 4 only the end. The other corners of a
    // rectangle have no meaning for a line and draw nothing. The offsets are used as given, so
    // they must have passed CheckByXByY already.
    switch (Corner) {
    case 0:
        World.Line(DC, x1 + ByX, y1 + ByY, x2 + ByX, y2 + ByY);
        break;
    case 1:
        World.Line(DC, x1 + ByX, y1 + ByY, x2, y2);
        break;
    case 4:
        World.Line(DC, x1, y1, x2 + ByX, y2 + ByY);
        break;
    default:
        break;
    }
}

void TKClass_DrawLine::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    ForEachPositionRecordShape(this,
                               [&](qint32 x1, qint32 y1, qint32 x2, qint32 y2) { World.Line(DC, x1, y1, x2, y2); });
}

// Bends a dragged end so that the line becomes horizontal, vertical or diagonal. It works on the
// vector from start to end as it would be after the move and then converts the result back to an
// offset.
void TKClass_DrawLine::ShiftKorr(qint32 Corner, bool, qint32& ByX, qint32& ByY)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic || (Corner != 1 && Corner != 4))
        return;
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    const bool start = Corner == 1;
    // Moving the start shortens the vector and moving the end lengthens it, hence the opposite
    // signs here and in the conversion at the end.
    const qint32 vx = start ? w - ByX : w + ByX;
    const qint32 vy = start ? h - ByY : h + ByY;
    const qint32 dx = std::abs(vx);
    const qint32 dy = std::abs(vy);
    qint32 nx = vx;
    qint32 ny = vy;
    // A side shorter than a third of the other is flattened. Dragging the end of a line of 100, 0
    // by 20, 30 gives 120, 30; as 30 is below 40 the height becomes 0 and the offset 20, 0.
    if (dy < dx / 3) {
        ny = 0;
    } else if (dx < dy / 3) {
        nx = 0;
    } else {
        // Both sides take the longer length and keep their direction. A vector of 100, 80 becomes
        // 100, 100, so the end is moved 20 further down.
        const qint32 c = std::max(dx, dy);
        nx = vx > 0 ? c : -c;
        ny = vy > 0 ? c : -c;
    }
    ByX = start ? w - nx : nx - w;
    ByY = start ? h - ny : ny - h;
}

void TKClass_DrawLine::CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize,
                                   bool ShiftPressed)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic || !BasicByXByY(Corner, ByX, ByY))
        return;
    // The angle is corrected before the group limits are applied. The limits have the last word,
    // so a line stopped at the group edge can lose its exact angle.
    if (ShiftPressed)
        ShiftKorr(Corner, NewPoly, ByX, ByY);
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    if (const TKClass_GraphicElementar* group = TK_DrawLine_impl::EnclosingGroupOf(*this)) {
        const TKRect& g = group->ExtR;
        if (Corner == 0) {
            // The step is limited so that the extent stays inside the group: with a group right
            // edge of 1000 and an extent ending at 980, a step of 50 becomes 20. If the line is
            // larger than the group the bounds cross and the right or bottom bound wins;
            // std::clamp must not be called with crossed bounds.
            ByX = std::min(std::max(ByX, g.Left - ExtR.Left), g.Right - ExtR.Right);
            ByY = std::min(std::max(ByY, g.Top - ExtR.Top), g.Bottom - ExtR.Bottom);
        } else if (Corner == 1 || Corner == 4) {
            // The side of the extent the dragged end lies on; the start is the top end.
            const bool startLeft = w >= 0;
            // The start is on the left when the width is not negative, and the end is then on the
            // right. With a width of -50 the start lies on the right edge.
            const bool onLeft = Corner == 1 ? startLeft : !startLeft;
            const qint32 edgeX = onLeft ? ExtR.Left : ExtR.Right;
            const qint32 edgeY = Corner == 1 ? ExtR.Top : ExtR.Bottom;
            // The edge is moved, held inside the group and turned back into an offset: 480 + 40 is
            // cut to 500, which leaves 20. The group edges are sorted first because std::clamp
            // needs the lower bound first.
            ByX = std::clamp(edgeX + ByX, std::min(g.Left, g.Right), std::max(g.Left, g.Right)) - edgeX;
            ByY = std::clamp(edgeY + ByY, std::min(g.Top, g.Bottom), std::max(g.Top, g.Bottom)) - edgeY;
        }
    }
    // These offsets would put the dragged end exactly on the other one. MinSize keeps the line
    // from losing its length, and the test comes last because the steps above can also produce
    // such an offset.
    if ((Corner == 1 && ByX == w && ByY == h) || (Corner == 4 && ByX == -w && ByY == -h))
        ByX += MinSize;
}

void TKClass_DrawLine::CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32, qint32 ByX, qint32 ByY, bool)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || (Corner != 1 && Corner != 4))
        return;
    // The old area has to be queued before the position changes, or the line would remain visible
    // in its former place.
    AddRectToUpdOld(ScreenRefreshRectangle);
    if (Corner == 1)
        basic->SetElementPosition(basic->XPos() + ByX, basic->YPos() + ByY, basic->XWide() - ByX,
                                  basic->YWide() - ByY);
    else
        basic->SetElementPosition(basic->XPos(), basic->YPos(), basic->XWide() + ByX, basic->YWide() + ByY);
    // Dragging one end past the other can turn the line over, so the order of the ends is restored
    // before the recalculation.
    RotateWell();
    CalcDraw(CalcDC);
}

void TKClass_DrawLine::ScaleToNewGroupSize(const TKRect& NewGroupRect)
{
    using namespace TK_DrawLine_impl;
    const TKClass_GraphicElementar* group = EnclosingGroupOf(*this);
    TKClass_GraphicBasic* basic = Basic();
    if (!group || !basic)
        return;
    // The old group rectangle, from which the factors are derived. The group's ExtR must therefore
    // not yet have the new size when this is called.
    const TKRect g = group->ExtR;
    // A group of no width (or height) leaves that axis unscaled.
    if (g.Right != g.Left) {
        // Position and size are scaled relative to the group's left edge. Widening a group from
        // 100-300 to 100-400 gives a factor of 1.5, so a line at 150 with width 40 moves to 175
        // with width 60.
        const double sx = double(NewGroupRect.Right - NewGroupRect.Left) / double(g.Right - g.Left);
        basic->SetXPos(NewGroupRect.Left + RoundToInt(double(basic->XPos() - g.Left) * sx));
        basic->SetXWide(RoundToInt(basic->XWide() * sx));
    }
    if (g.Bottom != g.Top) {
        const double sy = double(NewGroupRect.Bottom - NewGroupRect.Top) / double(g.Bottom - g.Top);
        basic->SetYPos(NewGroupRect.Top + RoundToInt(double(basic->YPos() - g.Top) * sy));
        basic->SetYWide(RoundToInt(basic->YWide() * sy));
    }
    SetExtention();
    CalcWorldCoord();
}

bool TKClass_DrawLine::SnapPoint(TK_Kolvex*, const QPoint& Point, QPoint& SnappedPoint)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    const qint32 distance = DXFExportOptions().SnapDistance();
    // The start is tested first and wins when both ends are in range. SnappedPoint is written only
    // on success.
    for (const QPoint& end : {QPoint(basic->XPos(), basic->YPos()), QPoint(basic->XRight(), basic->YBottom())}) {
        if (TK_DrawLine_impl::WithinSquare(Point, end, distance)) {
            SnappedPoint = end;
            return true;
        }
    }
    return false;
}

void TKClass_DrawLine::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    // Fills the page's position record in the form used for rectangles, with a size in X2 and Y2.
    // The rest of the method turns that into the end point of the line.
    SetPosPointRectangle(Mode, Corner, ByX, ByY);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    if (!page || !projection || !Basic())
        return;
    TKL_ObjPKoord& record = page->ObjPosPoint;
    record.ObjPointType = 1;
    // Taken before the next lines change X2 and Y2 from sizes into coordinates. With X1 100, a
    // size of 50 and a scale of 0.5 the world width is 25 and X2 becomes 150.
    const double worldWidth = record.ObjPointX2 * projection->ScaleX();
    const double worldHeight = record.ObjPointY2 * projection->ScaleY();
    record.ObjPointX2 += record.ObjPointX1;
    record.ObjPointY2 += record.ObjPointY1;
    // The world size is added or subtracted according to the direction of the axis, which matches
    // the signs set in CalcWorldCoord.
    record.ObjPointWX2 = record.ObjPointWX1 + (projection->XDirectionRight() ? worldWidth : -worldWidth);
    record.ObjPointWY2 = record.ObjPointWY1 + (projection->YDirectionDown() ? worldHeight : -worldHeight);
}
