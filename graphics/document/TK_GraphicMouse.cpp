// Mouse editing of the document: the press, move, release and double click of the left button
// with the window's current tool, the rubber bands on the window's overlay image, snapping,
// alignment guides, keyboard moves, typed coordinates and the right-click and drag-over queries.
#include "graphics/document/TK_Graphic.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/World.h"

#include <QtGui/QRegion>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace TK_GraphicMouse_impl {
namespace {

constexpr quint16 kMsgDraw = 1518;
constexpr quint16 kMsgMove = 1524;
constexpr quint16 kMsgScale = 1525;

// The codes are the first argument of PostNotification; the second one refines them. For
// kCodeCoordinates this file sends 1 for the position of one element, 2 for the bare mouse
// position and 3 for a selection of several.
constexpr quint16 kCodeInserted = 2;
constexpr quint16 kCodeCoordinates = 3;
constexpr quint16 kCodeSelectionChanged = 16;
constexpr quint16 kCodeShowProperties = 25;
constexpr quint16 kCodeMoved = 26;
constexpr quint16 kCodePortalLink = 30;

// The limit holds for both ways a polyline grows: the press that adds the next point while drawing
// and the Ctrl press that inserts one while editing.
constexpr qsizetype kMaxPolyPoints = 8192;

// The style bits the fixed-size columns lose.
constexpr quint16 kStyleMoveV = 4;
constexpr quint16 kStyleScaleH = 8;
constexpr quint16 kStyleScaleV = 16;

// No means that the element goes into the selected group if the press lies in it, and otherwise to
// the top level. Yes refuses a press without a selected group or outside it. Never ignores a
// selected group, so frames stay at the top level.
enum class TGroupNeed { No, Yes, Never };
// Only Fixed is tested in the code: such an element gets its size at the press and is then moved,
// not stretched. The polyline of the row with Points is recognised by its class instead.
enum class TSizing { Dragged, Points, Fixed };

// One insert tool: the element class by id, whether it needs a group, how it is sized, its
// minimum size, the fixed width and minimums of the fixed-size columns and the style bits they
// lose. StoredOnly: the class is registered with its stored part only, so the tool refuses.
struct TInsertTool {
    quint16 Tool;
    quint16 ClassID;
    TGroupNeed Group;
    TSizing Sizing;
    qint32 MinX;
    qint32 MinY;
    qint32 FixedXWide;
    // A mask that is removed from the element's style with & ~, and only for rows sized Fixed.
    // KLOT_MSkala loses 4 | 8 | 16 = 28, while KLOT_GrundW loses 4 | 16 = 20 and keeps bit 8.
    quint16 ClearedStyle;
    bool StoredOnly;
};

// One row per tool; the search takes the first match, so a second row for the same tool would have
// no effect. A row also makes the tool an insert tool for press, move and release, even when
// StoredOnly stops it from creating an element.
constexpr TInsertTool kInsertTools[] = {
    {KLOT_Rectangle, DrawRectangleClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_Ellipse, DrawEllipseClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_Circle, DrawCircleClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_Text, DrawTextClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_Line, DrawLineClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_PolyLine, DrawPolyLineClassID, TGroupNeed::No, TSizing::Points, 0, 0, 0, 0, false},
    {KLOT_Picture, DrawPictureClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_SObjectFrame, SObjectFrameClassID, TGroupNeed::Never, TSizing::Dragged, 500, 200, 0, 0, false},
    {KLOT_DinCol, 178, TGroupNeed::Yes, TSizing::Dragged, 400, 200, 0, 0, false},
    {KLOT_Ausbau, 264, TGroupNeed::Yes, TSizing::Dragged, 400, 200, 0, 0, false},
    {KLOT_MSkala, 228, TGroupNeed::Yes, TSizing::Fixed, 50, 200, 100, kStyleMoveV | kStyleScaleH | kStyleScaleV, false},
    {KLOT_GrundW, 279, TGroupNeed::Yes, TSizing::Fixed, 50, 200, 100, kStyleMoveV | kStyleScaleV, false},
    {KLOT_Proben, 262, TGroupNeed::Yes, TSizing::Dragged, 100, 200, 0, 0, false},
    {KLOT_SCText, DrawVarTextClassID, TGroupNeed::Yes, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_Sondi, 138, TGroupNeed::Yes, TSizing::Dragged, 50, 200, 0, 0, true},
    {KLOT_Symbol, DrawSymbolClassID, TGroupNeed::No, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_Sonder, 199, TGroupNeed::Yes, TSizing::Fixed, 20, 100, 30, kStyleMoveV | kStyleScaleV, false},
    {KLOT_VarPict, DrawVarPictureClassID, TGroupNeed::Yes, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_KGL, 241, TGroupNeed::Yes, TSizing::Dragged, 0, 0, 0, 0, false},
    {KLOT_LTable, 250, TGroupNeed::Yes, TSizing::Dragged, 30, 10, 0, 0, true},
    {KLOT_MObjectFrame, MObjectFrameClassID, TGroupNeed::Never, TSizing::Dragged, 500, 200, 0, 0, false},
    {KLOT_Legend, 485, TGroupNeed::Yes, TSizing::Dragged, 0, 0, 0, 0, false},
};

// The fixed-size columns' height outside a single-object frame.
constexpr qint32 kFixedDefaultHeight = 100;

const TInsertTool* InsertToolOf(quint16 tool)
{
    // The pointer returned leads into the constant table, so it stays valid and must not be freed.
    // Null means that the tool does not insert.
    for (const TInsertTool& row : kInsertTools) {
        if (row.Tool == tool)
            return &row;
    }
    return nullptr;
}

bool IsInsertTool(quint16 tool)
{
    return InsertToolOf(tool) != nullptr;
}

quint16 KindOf(const TKClass_GraphicElementar* element)
{
    // A null element or one without a basic part gives KLOT_Null, so callers can compare the kind
    // without testing first.
    const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : quint16(KLOT_Null);
}

bool IsGroup(const TKClass_GraphicElementar* element)
{
    return element && element->IsClassType(GraphicGroupClassID);
}

TKClass_GraphicGroup* EnclosingGroupOf(const TKClass_GraphicElementar* element)
{
    // The search starts at the parent, so a group does not count as its own enclosing group. With
    // nested groups the nearest one is returned.
    for (TK_Kolvex* parent = element ? element->ParentKolvex : nullptr; parent; parent = parent->ParentKolvex) {
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(parent))
            return group;
    }
    return nullptr;
}

bool PointInRect(const TKRect& r, const QPoint& p)
{
    // All four edges belong to the rectangle. The test expects Left <= Right and Top <= Bottom;
    // with swapped edges no point would match.
    return p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom;
}

bool Intersects(const TKRect& a, const TKRect& b)
{
    // Touching edges count as an intersection: spans 0 to 10 and 10 to 20 meet at 10.
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

TKRect Normalized(const QPoint& a, const QPoint& b)
{
    // Sorts two free corners into a rectangle that PointInRect and Intersects can use: (80, 20)
    // and (30, 60) give left 30, top 20, right 80, bottom 60.
    return TKRect{qMin(a.x(), b.x()), qMin(a.y(), b.y()), qMax(a.x(), b.x()), qMax(a.y(), b.y())};
}

qint32 PixelsToPage(const TWO_System& world, qint32 pixels)
{
    // The sign is dropped, since only a distance is wanted. At a strong magnification the result
    // can round to 0, which is why the mouse tolerance has its own lower limit of 3.
    return qint32(RoundHalfEven(std::fabs(world.ConToW(pixels))));
}

// The inverting pen of rubber bands and guides; state restored on every exit.
class TFaksPen {
public:
    // The state is saved in the initialiser list, before the body changes pen, brush and mix mode.
    // Drawing the same shape twice in this mode restores the pixels, and the rubber bands and
    // guides are erased that way.
    TFaksPen(TKolvexDC& dc, const QPen& pen)
        : FDC(dc)
        , FState(dc.State())
    {
        dc.SelectPen(pen);
        dc.SelectBrush(Qt::NoBrush);
        dc.SetMixMode(kmix_NotXorPen);
    }
    ~TFaksPen() { FDC.RestoreState(FState); }
    // Not copyable, because a second object would restore the saved state a second time, possibly
    // in the middle of other drawing.
    TFaksPen(const TFaksPen&) = delete;
    TFaksPen& operator=(const TFaksPen&) = delete;

private:
    TKolvexDC& FDC;
    TKolvexDCState FState;
};

QPen DottedPen()
{
    // In Qt a pen of width 0 is cosmetic: it stays one pixel wide at every scale, so the band
    // looks the same at each zoom.
    return QPen(Qt::black, 0, Qt::DotLine);
}

} // namespace
} // namespace TK_GraphicMouse_impl

// ---------------------------------------------------------------------------------------------
// The insert tools

TK_KolvexClass TKClass_Graphic::ToolElementClass(quint16 Tool)
{
    using namespace TK_GraphicMouse_impl;
    // An empty class is returned for a tool without a row, for a row marked StoredOnly, and for a
    // class id that is unregistered or no graphic element. K4_LButtonDown tests the result before
    // it touches the selection, so a refused tool leaves the selection alone.
    const TInsertTool* row = InsertToolOf(Tool);
    if (!row || row->StoredOnly)
        return TK_KolvexClass();
    const TK_KolvexClass cls = GetKolvexClass(row->ClassID);
    if (!cls || !cls->InheritsFrom(&TKClass_GraphicElementar::StaticClass()))
        return TK_KolvexClass();
    return cls;
}

void TKClass_Graphic::K4_RemoveInsertedElement()
{
    auto* element = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
    if (!element)
        return;
    // The selection and the other holders are told while the element still exists; FreeItem comes
    // last, and the element must not be used after it. The cleared fields would otherwise describe
    // a drawing in progress that has no element.
    element->SetSelectionFlag(false);
    K4_ResetAllSelection();
    ElementDeleted(element);
    if (TK_Kolvex* owner = element->ParentKolvex)
        owner->FreeItem(element);
    K4_SingleSelectedGroup = nullptr;
    K4_PolyStarted = false;
    K4_LastPolyPointOK = false;
}

// ---------------------------------------------------------------------------------------------
// Press

namespace TK_GraphicMouse_impl {
namespace {

// What press and release both need: the reach of a handle, two screen pixels in page units, and
// the mouse position on the page.
struct TMouseSetUp {
    qint32 Tolerance = 3;
    qint32 TwoPixel = 0;
    QPoint Page;
};

} // namespace
} // namespace TK_GraphicMouse_impl

static TK_GraphicMouse_impl::TMouseSetUp MouseSetUp(TKClass_Graphic& graphic, const TWO_System& world,
                                                    const QPoint& mousePos)
{
    using namespace TK_GraphicMouse_impl;
    // The two update rectangles collect the old and the new area during one action. They are
    // emptied first, or CalcInvRgn would repaint areas of the previous action again.
    graphic.K4_UpdRectOld = TKRect();
    graphic.K4_UpdRectNew = TKRect();
    TMouseSetUp setUp;
    // The reach follows the marker size on screen but does not fall below 3 page units, so handles
    // stay reachable when a marker converts to less than that.
    setUp.Tolerance = qMax<qint32>(3, PixelsToPage(world, DXFExportOptions().MarkerWide()));
    setUp.TwoPixel = PixelsToPage(world, 2);
    setUp.Page = QPoint(world.ConXWR(mousePos.x()), world.ConYWR(mousePos.y()));
    return setUp;
}

void TKClass_Graphic::K4_LButtonDown(TKolvexDC& DC, const TWO_System& World, bool Alt, bool Ctrl, bool Shift,
                                     const QPoint& MousePos, quint16 Tool)
{
    using namespace TK_GraphicMouse_impl;
    // A press either continues a polyline or starts a new drag. K4_MouseLButtonOK tells move and
    // release that a drag is running; the returns below that leave it false make them do nothing.
    // K4_OriMousePosLeftClick is the origin from which offsets are measured, K4_OldMousePos the
    // last position handled.
    const TMouseSetUp setUp = MouseSetUp(*this, World, MousePos);
    QPoint pos = setUp.Page;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;

    // 1. The next point of a polyline being drawn.
    if (Tool == KLOT_PolyLine && K4_PolyStarted && CanEdit()) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(K4_SelectedElement);
        TKClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
        // Cleared before the tests, so it is true only when this press really added a point. The
        // double click ends the polyline only in that case; a press outside the group leaves the
        // drawing open.
        K4_LastPolyPointOK = false;
        if (!points || points->Count() == 0 || points->Count() >= kMaxPolyPoints)
            return;
        // A polyline begun in a group must stay inside it, so a press outside the group adds no
        // point.
        if (K4_SingleSelectedGroup
            && !PointInRect(ObjectAs<TKClass_GraphicElementar>(K4_SingleSelectedGroup)->ExtR, pos))
            return;
        if (DXFExportOptions().UseSnap())
            K4_FindASnap(polyline, pos);
        // The offset comes from the last mouse move, not from this press, so with Shift the new
        // point lies where the constrained segment was shown. If the last point is (100, 100) and
        // the offset is narrowed to (40, 0), the new point is (140, 100).
        qint32 byX = K4_OldMousePos.x() - K4_OriMousePosLeftClick.x();
        qint32 byY = K4_OldMousePos.y() - K4_OriMousePosLeftClick.y();
        CheckByXByY(K4_ActCorner, true, byY, byX, setUp.TwoPixel, Shift);
        const QPoint last = points->PointAt(points->Count() - 1)->Point();
        if (pos == last)
            return;
        // The dotted segment must go before the point is added. Erasing repeats the line from the
        // last point of the polyline, and after AddPoint that would be a different point, leaving
        // the old line on the overlay.
        if (!K4_FirstMouseMove)
            K4_EraseMouseFakse(DC, World, Tool);
        if (Shift)
            pos = last + QPoint(byX, byY);
        const TKClass_GraphicPage* page = GetGraphicPage();
        points->AddPoint(pos.x(), pos.y(), page ? page->GetWX(pos.x()) : 0.0, page ? page->GetWY(pos.y()) : 0.0,
                         false);
        // The extent is recalculated before the drawing, as the new point can lie outside the old
        // one.
        polyline->SetExtention();
        {
            TFaksPen pen(DC, QPen(Qt::black, 0));
            polyline->DrawNewTeil(DC, World);
        }
        K4_RefreshSelectedObjName();
        // The new point becomes the origin of the next segment, and no band is on the overlay yet.
        K4_OriMousePosLeftClick = pos;
        K4_OldMousePos = pos;
        K4_FirstMouseMove = true;
        K4_MouseLButtonOK = true;
        K4_LastPolyPointOK = true;
        return;
    }

    // 2. A new drag begins at the press.
    K4_OriMousePosLeftClick = pos;
    K4_OldMousePos = pos;
    K4_MouseLButtonOK = false;
    K4_FirstMouseMove = true;
    // State of the previous drag is dropped here, so a return further down leaves no old corner,
    // group or offset behind.
    K4_SingleSelectedGroup = nullptr;
    K4_ActCorner = 0;
    K4_ActByX = K4_ActByY = K4_OldByX = K4_OldByY = 0;

    // 3. Tools that do not insert, or a document that cannot be edited.
    if (!IsInsertTool(Tool) || !CanEdit()) {
        if (Tool == KLOT_PolyEdit && CanEdit()) {
            auto* polyline = ObjectAs<TKClass_DrawPolyLine>(K4_SelectedElement);
            if (!polyline || !polyline->PolyPoints())
                return;
            // Three actions share this tool: Ctrl inserts a point at the press, Shift switches the
            // Unstetig flag of the point hit, and a plain press starts to drag it. The first two
            // are complete at the press and return without starting a drag.
            if (Ctrl) {
                TKRect update;
                if (polyline->PolyPoints()->Count() < kMaxPolyPoints && polyline->InsertKnoten(pos, update)) {
                    UniteUpdateRectOld(update);
                    IsBadGraph = true;
                }
                K4_RefreshSelectedObjName();
                return;
            }
            QPoint knot = pos;
            if (!polyline->FoundSelKnoten(knot, World))
                return;
            if (Shift) {
                // ActSelPunkt counts from 1 while PointAt counts from 0: the third point has
                // ActSelPunkt 3 and index 2.
                if (TKClass_PolyPoint* point = polyline->PolyPoints()->PointAt(polyline->ActSelPunkt - 1)) {
                    // The extent is copied before the flag changes. The flag can alter the shape,
                    // so the area before and the area after both go into the update rectangles.
                    const TKRect before = polyline->ExtR;
                    point->SetUnstetig(!point->Unstetig());
                    polyline->SetExtention();
                    UniteUpdateRectOld(before);
                    UniteUpdateRectNew(polyline->ExtR);
                    IsBadGraph = true;
                }
                return;
            }
            // The origin is the position returned by FoundSelKnoten, not the raw press, so the
            // offset is measured from there.
            K4_OriMousePosLeftClick = knot;
            K4_OldMousePos = knot;
            K4_MouseLButtonOK = true;
            return;
        }
        // These presses leave the selection alone but still set K4_MouseLButtonOK at the end. The
        // release needs that flag to get as far as its search for a link under the mouse, which
        // uses the same two conditions.
        const bool skipped = (Tool == KLOT_Null && IsQuickLayout()) || (Alt && Ctrl);
        if (!skipped) {
            switch (Tool) {
            case KLOT_ZoomIn:
                break;
            case KLOT_SectionTool:
                // The handles of the picked layers are taken off the overlay and drawn anew.
                ShowSelectedSectionToolLayers(DC, World);
                FindSectionToolLayer(pos, Shift);
                ShowSelectedSectionToolLayers(DC, World);
                return;
            case KLOT_PenTool: {
                TKClass_GraphicElementar* found = objects->GetSelectableElementByMouse(pos, setUp.Tolerance, false);
                if (!found) {
                    // The count is read before the selection is cleared, so the notification goes
                    // out only when something was selected. In the other branch the result of
                    // SetSelectionToThis decides.
                    if (K4_CountSelected > 0)
                        PostNotification(kCodeSelectionChanged, 1);
                    K4_DoUnselectAll(&DC, World);
                } else if (SetSelectionToThis(&DC, World, found)) {
                    PostNotification(kCodeSelectionChanged, 1);
                }
                break;
            }
            case KLOT_Null: {
                auto* selected = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
                // A handle is tried only with exactly one selected element, and before any new
                // selection, so a corner can be grabbed even where another element lies under the
                // mouse.
                if (!(selected && K4_CountSelected == 1 && GrabHandle(selected, pos, setUp.Tolerance)))
                    SelectByMouse(DC, World, Ctrl, Shift, pos, setUp.Tolerance);
                break;
            }
            default:
                return;
            }
        }
        K4_MouseLButtonOK = true;
        return;
    }

    // 4. An insert tool in an editable document.
    const TInsertTool& row = *InsertToolOf(Tool);
    if (DXFExportOptions().UseSnap()) {
        // Nothing exists yet that would have to be excluded. The origin moves along with the
        // snapped position, or the offset at the release would include the distance of the snap.
        K4_FindASnap(nullptr, pos);
        K4_OriMousePosLeftClick = pos;
        K4_OldMousePos = pos;
    }
    TKClass_GraphicGroup* group = nullptr;
    if (row.Group != TGroupNeed::Never) {
        // The group is determined before K4_DoUnselectAll below, since it is taken from the
        // selection.
        group = ObjectAs<TKClass_GraphicGroup>(K4_GetSingleSelectedGroup());
        if (group && !PointInRect(group->ExtR, pos)) {
            // With a tool that needs a group, a press outside the selected one does nothing. For
            // the others the group is dropped and the element goes to the top level.
            if (row.Group == TGroupNeed::Yes)
                return;
            group = nullptr;
        }
        if (row.Group == TGroupNeed::Yes && !group)
            return;
    }
    const TK_KolvexClass cls = ToolElementClass(Tool);
    if (!cls)
        return;
    TKClass_GraphicObjects* container = group ? group->GroupObjects() : objects;
    if (!container)
        return;
    K4_DoUnselectAll(&DC, World);
    auto* element = ObjectAs<TKClass_GraphicElementar>(container->AddClassToCollection(cls));
    TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    // An element without its basic part cannot be placed, so it is taken out of the container
    // again and no drag starts.
    if (!basic) {
        if (element)
            container->FreeItem(element);
        return;
    }
    basic->SetLayer(ActLayer());
    basic->SetXPos(pos.x());
    basic->SetYPos(pos.y());
    // The size starts at zero and the drag supplies it. The fixed-size columns replace these
    // values in the next step.
    basic->SetXWide(0);
    basic->SetYWide(0);
    if (row.Sizing == TSizing::Fixed) {
        basic->SetXWide(row.FixedXWide);
        // In a single-object frame the column spans the whole height of the frame: with top 200
        // and bottom 1700 it gets height 1500 at y 200. In another group it starts at the top with
        // height 100.
        basic->SetYWide(group && KindOf(group) == KLOT_SObjectFrame ? group->ExtR.Bottom - group->ExtR.Top
                                                                     : kFixedDefaultHeight);
        basic->SetYPos(group ? group->ExtR.Top : 0);
        basic->SetStyle(basic->Style() & ~row.ClearedStyle);
    }
    // Rows with 0 for both values leave the minimums of the element as they are.
    if (row.MinX > 0 || row.MinY > 0) {
        basic->SetMinXWide(row.MinX);
        basic->SetMinYWide(row.MinY);
    }
    if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(element)) {
        const TKClass_GraphicPage* page = GetGraphicPage();
        // The first point is set at the press, together with its world coordinates, which are 0
        // when there is no page. Further points come from the first part of this method.
        if (TKClass_PolyPoints* points = polyline->PolyPoints())
            points->AddPoint(pos.x(), pos.y(), page ? page->GetWX(pos.x()) : 0.0, page ? page->GetWY(pos.y()) : 0.0,
                             false);
        polyline->ActSelPunkt = 2;
        K4_PolyStarted = true;
        K4_LastPolyPointOK = true;
    }
    element->CalcWorldCoord();
    element->SetExtention();
    // Without marks: the element has no size yet; the window repaints it after the release.
    SetSelectionToThis(nullptr, World, element);
    K4_SingleSelectedGroup = group;
    // Corner 4 makes the release stretch the element from its zero size; corner 0 makes it move
    // the fixed-size column as a whole.
    K4_ActCorner = row.Sizing == TSizing::Fixed ? 0 : 4;
    K4_MouseLButtonOK = true;
}

bool TKClass_Graphic::GrabHandle(TKClass_GraphicElementar* Element, const QPoint& Pos, qint32 Tolerance)
{
    using namespace TK_GraphicMouse_impl;
    // The reach is a square around the handle, not a circle: with tolerance 3 an offset of (3, 3)
    // still hits.
    const auto near = [&](const QPoint& p) {
        return std::abs(p.x() - Pos.x()) <= Tolerance && std::abs(p.y() - Pos.y()) <= Tolerance;
    };
    // A line has two handles, its start as corner 1 and its end as corner 4. The corners of its
    // extent are not tested, since a rising line does not pass through them in this order.
    if (KindOf(Element) == KLOT_Line) {
        const TKClass_GraphicBasic* basic = Element->Basic();
        const QPoint start = basic->XYPos();
        const QPoint end = basic->XYPosWide();
        if (near(start)) {
            K4_ActCorner = 1;
            K4_OriMousePosLeftClick = start;
        } else if (near(end)) {
            K4_ActCorner = 4;
            K4_OriMousePosLeftClick = end;
        } else {
            return false;
        }
        K4_OldMousePos = K4_OriMousePosLeftClick;
        return true;
    }
    const TKRect& r = Element->ExtR;
    // The order fixes the corner numbers: 1 left top, 2 right top, 3 left bottom, 4 right bottom.
    // On an element smaller than the reach, several corners match and the lowest number wins.
    const QPoint corners[] = {QPoint(r.Left, r.Top), QPoint(r.Right, r.Top), QPoint(r.Left, r.Bottom),
                              QPoint(r.Right, r.Bottom)};
    for (quint8 i = 0; i < 4; ++i) {
        if (!near(corners[i]))
            continue;
        K4_ActCorner = quint8(i + 1);
        // The origin is set to the exact corner. A press at (102, 99) near the corner (100, 100)
        // and a release at (150, 150) then give an offset of (50, 50), not (48, 51), so the corner
        // ends under the mouse.
        K4_OriMousePosLeftClick = corners[i];
        K4_OldMousePos = corners[i];
        return true;
    }
    return false;
}

void TKClass_Graphic::SelectByMouse(TKolvexDC& DC, const TWO_System& World, bool Ctrl, bool Shift, const QPoint& Pos,
                                    qint32 Tolerance)
{
    using namespace TK_GraphicMouse_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    // Groups are asked first, with Ctrl passed on to that search; a single element is looked for
    // only when no group answers.
    TKClass_GraphicElementar* found = objects->GetSelectableGroupByMouse(Ctrl, Pos, Tolerance);
    if (!found)
        found = objects->GetSelectableElementByMouse(Pos, Tolerance, false);
    if (!found) {
        // A press on empty ground clears the selection even with Shift held. Nothing is selected
        // then, so the drag that follows draws a selection rectangle.
        K4_DoUnselectAll(&DC, World);
        return;
    }
    if (!Shift) {
        SetSelectionToThis(&DC, World, found);
        return;
    }
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    // An element inside a selected group is not switched by itself, as it already takes part
    // through the group.
    if (const TKClass_GraphicGroup* group = EnclosingGroupOf(found); group && group->IsSelected(layer, allLayers))
        return;
    // With Shift the element is toggled: a second press on a selected element takes it out of the
    // selection.
    found->SetSelection(DC, World, !found->IsSelected(layer, allLayers), allLayers, layer);
    K4_SelectionChangedSelectUnknown();
}

// ---------------------------------------------------------------------------------------------
// Move and the rubber bands

void TKClass_Graphic::K4_LButtonMouseMove(TKolvexDC& DC, const TWO_System& World, bool Shift, const QPoint& MousePos,
                                          quint16 Tool)
{
    using namespace TK_GraphicMouse_impl;
    const QPoint pos(World.ConXWR(MousePos.x()), World.ConYWR(MousePos.y()));
    // The bare mouse position is reported for tools other than KLOT_Null, and during a drag only
    // for point editing and for a polyline in progress. Other drags report the position of the
    // element from K4_DrawMouseFakse instead.
    if (DXFExportOptions().ShowMouseCoordinates() && Tool != KLOT_Null
        && (!K4_MouseLButtonOK || Tool == KLOT_PolyEdit || K4_PolyStarted)) {
        if (TKClass_GraphicPage* page = GetGraphicPage()) {
            TKL_ObjPKoord& point = page->ObjPosPoint;
            point.ObjPointType = 0;
            point.ObjPointX1 = pos.x();
            point.ObjPointY1 = pos.y();
            point.ObjPointWX1 = page->GetWX(pos.x());
            point.ObjPointWY1 = page->GetWY(pos.y());
            PostNotification(kCodeCoordinates, 2);
        }
    }
    // Without a change of page position there is nothing to redraw. Several screen pixels can fall
    // on one page position.
    if (!K4_MouseLButtonOK || pos == K4_OldMousePos)
        return;
    // The old band must be erased before the new one is drawn, because K4_DrawMouseFakse
    // overwrites the band kind and the offsets that erasing needs. On the first move there is no
    // band yet.
    if (!K4_FirstMouseMove)
        K4_EraseMouseFakse(DC, World, Tool);
    K4_DrawMouseFakse(DC, World, Shift, pos, Tool);
    K4_FirstMouseMove = false;
    K4_OldMousePos = pos;
}

void TKClass_Graphic::K4_DrawScrollFakse(TKolvexDC& DC, const TWO_System& World, bool Shift, const QPoint& MousePos,
                                         quint16 Tool)
{
    // Acts only while a band is in use. It does not erase, so K4_EraseScrollFakse must have run
    // before, with the same view the band was drawn in; otherwise the old lines would stay behind.
    if (!K4_MouseLButtonOK || K4_FirstMouseMove)
        return;
    const QPoint pos(World.ConXWR(MousePos.x()), World.ConYWR(MousePos.y()));
    K4_DrawMouseFakse(DC, World, Shift, pos, Tool);
    K4_OldMousePos = pos;
}

void TKClass_Graphic::K4_EraseScrollFakse(TKolvexDC& DC, const TWO_System& World, const QPoint&, quint16 Tool)
{
    if (!K4_MouseLButtonOK || K4_FirstMouseMove)
        return;
    // K4_FirstMouseMove stays false here, so K4_DrawScrollFakse can draw the band again
    // afterwards.
    K4_EraseMouseFakse(DC, World, Tool);
}

void TKClass_Graphic::K4_DrawMouseFakse(TKolvexDC& DC, const TWO_System& World, bool Shift, const QPoint& PagePos,
                                        quint16 Tool)
{
    using namespace TK_GraphicMouse_impl;
    const qint32 twoPixel = PixelsToPage(World, 2);
    qint32 byX = PagePos.x() - K4_OriMousePosLeftClick.x();
    qint32 byY = PagePos.y() - K4_OriMousePosLeftClick.y();
    // Set before any return, so that a call which draws nothing leaves None behind and the next
    // erase draws nothing either.
    FFaks = TFaksKind::None;
    auto* selected = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);

    // Captures the offsets by reference, so the narrowed values reach K4_OldByX and K4_OldByY at
    // the end. Erasing has to repeat the drawing with exactly these values, not with the raw mouse
    // offset.
    const auto drawOutline = [&](TKClass_GraphicElementar& element) {
        CheckByXByY(K4_ActCorner, false, byY, byX, twoPixel, Shift);
        if (byX == 0 && byY == 0)
            return;
        {
            TFaksPen pen(DC, DottedPen());
            element.DrawFaks(DC, 0, byX, byY, K4_ActCorner, World);
        }
        element.SetPosPoint(2, K4_ActCorner, byX, byY);
        PostNotification(kCodeCoordinates, 1);
        FFaks = TFaksKind::Outline;
    };

    if (IsInsertTool(Tool)) {
        if (!selected)
            return;
        if (K4_PolyStarted) {
            auto* polyline = ObjectAs<TKClass_DrawPolyLine>(selected);
            TKClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
            if (!points || points->Count() == 0)
                return;
            CheckByXByY(K4_ActCorner, true, byY, byX, twoPixel, Shift);
            if (byX == 0 && byY == 0)
                return;
            const QPoint last = points->PointAt(points->Count() - 1)->Point();
            // The segment runs from the last stored point by the narrowed offset; the point itself
            // is added only at the next press.
            TFaksPen pen(DC, DottedPen());
            World.Line(DC, last.x(), last.y(), last.x() + byX, last.y() + byY);
            FFaks = TFaksKind::Segment;
        } else {
            drawOutline(*selected);
        }
    } else if (Tool == KLOT_PolyEdit) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(selected);
        if (!polyline)
            return;
        // The offset is corrected before it is drawn and stored, and the release makes the same
        // correction, so the point lands where it was shown.
        polyline->KorrPolyEdit(byX, byY);
        TFaksPen pen(DC, DottedPen());
        polyline->KnotenFaks(DC, World, byX, byY);
        FFaks = TFaksKind::Knot;
    } else if ((Tool == KLOT_Null || Tool == KLOT_PenTool) && K4_ActCorner != 0 && selected) {
        drawOutline(*selected);
    } else if ((Tool == KLOT_Null || Tool == KLOT_PenTool) && K4_CountSelected > 0) {
        // The whole selection is moved by one common offset. When the limits of the elements
        // reduce it to zero no band is drawn, and FFaks stays None.
        CheckByXByY(0, false, byY, byX, twoPixel, Shift);
        if (byX == 0 && byY == 0)
            return;
        K4_DrawFakseSelected(DC, World, byX, byY);
        if (K4_CountSelected == 1 && selected)
            selected->SetPosPoint(2, 0, byX, byY);
        K4_ActByX = byX;
        K4_ActByY = byY;
        PostNotification(kCodeCoordinates, K4_CountSelected == 1 ? 1 : 3);
        FFaks = TFaksKind::Selection;
    } else if (Tool == KLOT_Null || Tool == KLOT_PenTool || Tool == KLOT_ZoomIn) {
        // The remaining case is a rectangle from the press to the mouse: a selection drag that
        // began on empty ground, or the zoom tool, which gets here even when elements are
        // selected. Both corners are converted to the window.
        const QPoint a(World.ConWX(K4_OriMousePosLeftClick.x()), World.ConWY(K4_OriMousePosLeftClick.y()));
        const QPoint b(World.ConWX(PagePos.x()), World.ConWY(PagePos.y()));
        TKClass_Line::DrawXorRectangle(DC, a, b);
        FFaks = TFaksKind::Band;
    }
    K4_OldByX = byX;
    K4_OldByY = byY;
}

// Repeats the last drawing with the stored offsets, which removes it because of the inverting mix
// mode. FFaks names what was drawn; setting it to None at the end prevents a second erase from
// drawing the band again.
void TKClass_Graphic::K4_EraseMouseFakse(TKolvexDC& DC, const TWO_System& World, quint16)
{
    using namespace TK_GraphicMouse_impl;
    auto* selected = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
    const qint32 byX = K4_OldByX;
    const qint32 byY = K4_OldByY;
    switch (FFaks) {
    case TFaksKind::None:
        break;
    case TFaksKind::Outline:
        if (selected) {
            TFaksPen pen(DC, DottedPen());
            selected->DrawFaks(DC, 0, byX, byY, K4_ActCorner, World);
        }
        break;
    case TFaksKind::Segment:
        if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(selected); polyline && polyline->PolyPoints()
                                                                        && polyline->PolyPoints()->Count() > 0) {
            const TKClass_PolyPoints* points = polyline->PolyPoints();
            const QPoint last = points->PointAt(points->Count() - 1)->Point();
            TFaksPen pen(DC, DottedPen());
            World.Line(DC, last.x(), last.y(), last.x() + byX, last.y() + byY);
        }
        break;
    case TFaksKind::Knot:
        if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(selected)) {
            TFaksPen pen(DC, DottedPen());
            polyline->KnotenFaks(DC, World, byX, byY);
        }
        break;
    case TFaksKind::Selection:
        K4_DrawFakseSelected(DC, World, byX, byY);
        break;
    case TFaksKind::Band: {
        const QPoint a(World.ConWX(K4_OriMousePosLeftClick.x()), World.ConWY(K4_OriMousePosLeftClick.y()));
        // The origin plus the stored offset is the mouse position of the last drawing. The view
        // must be the same as then, or the corners would come out elsewhere.
        const QPoint b(World.ConWX(K4_OriMousePosLeftClick.x() + byX), World.ConWY(K4_OriMousePosLeftClick.y() + byY));
        TKClass_Line::DrawXorRectangle(DC, a, b);
        break;
    }
    }
    FFaks = TFaksKind::None;
}

void TKClass_Graphic::K4_DrawFakseSelected(TKolvexDC& DC, const TWO_System& World, qint32 ByX, qint32 ByY)
{
    using namespace TK_GraphicMouse_impl;
    TFaksPen pen(DC, DottedPen());
    // Corner 0 means a move of the whole element; both drawing and erasing a selection go through
    // here.
    for (TKClass_GraphicElementar* element : SelectedElements())
        element->DrawFaks(DC, 0, ByX, ByY, 0, World);
}

// ---------------------------------------------------------------------------------------------
// Release

void TKClass_Graphic::K4_LButtonUp(TKolvexDC& DC, const TWO_System& World, QRegion& Region, bool Alt, bool Ctrl,
                                   bool Shift, const QPoint& MousePos, quint16 Tool)
{
    using namespace TK_GraphicMouse_impl;
    const TMouseSetUp setUp = MouseSetUp(*this, World, MousePos);
    QPoint pos = setUp.Page;
    // A polyline in progress outlives the release: its points come from presses and it ends with
    // the double click. Without a running drag the release has nothing to complete.
    if (!K4_MouseLButtonOK || K4_PolyStarted)
        return;
    K4_MouseLButtonOK = false;
    // The band goes first, while K4_ActCorner, the origin and the element are unchanged, since
    // erasing repeats the drawing from them.
    if (!K4_FirstMouseMove)
        K4_EraseMouseFakse(DC, World, Tool);
    K4_FirstMouseMove = true;
    auto* selected = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
    TKolvexReferenceDC calc;

    // 1. The new element of an insert tool.
    if (IsInsertTool(Tool)) {
        if (!CanEdit() || !selected)
            return;
        // The new element is excluded from the search so that it does not snap to itself.
        // Fixed-size columns have corner 0 and do not snap here; their position was snapped at the
        // press.
        if (K4_ActCorner != 0 && DXFExportOptions().UseSnap())
            K4_FindASnap(selected, pos);
        // A click without a drag leaves an element of zero size, which is removed again. A
        // fixed-size column already has its size, so a single click is enough to place it.
        if (K4_ActCorner != 0 && pos == K4_OriMousePosLeftClick) {
            K4_RemoveInsertedElement();
            PostNotification(kCodeInserted, 0);
            return;
        }
        qint32 byX = pos.x() - K4_OriMousePosLeftClick.x();
        qint32 byY = pos.y() - K4_OriMousePosLeftClick.y();
        CheckByXByY(K4_ActCorner, false, byY, byX, setUp.TwoPixel, Shift);
        // The group set at the press gets to set up its new element before the size is applied.
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(K4_SingleSelectedGroup))
            group->SetUpNewElementar(selected);
        if (K4_ActCorner != 0) {
            // Stretches the element from its zero size. A press at (100, 100) and a release at
            // (300, 180) move corner 4 by (200, 80), unless CheckByXByY reduces that.
            selected->CornerMove(calc.DC(), K4_ActCorner, setUp.TwoPixel, byX, byY, Ctrl);
            SetGRLPagesC();
        } else {
            selected->MoveBy(byX, byY);
            selected->CalcDraw(calc.DC());
        }
        selected->CalcWorldCoord();
        // The undo state is stored after size and world coordinates are final, so that it holds
        // the finished element.
        StoreToBackStream(selected->UserClassName() + QLatin1Char(' '), kMsgDraw, false);
        UniteUpdateRectNew(selected->ExtR);
        CalcInvRgn(World, Region);
        IsBadGraph = true;
        PostNotification(kCodeInserted, 0);
        return;
    }

    // 2. Selecting, moving and resizing.
    if (Tool == KLOT_Null || Tool == KLOT_PenTool) {
        // A link is looked for with the window position of the mouse, not the page position. When
        // one is hit, the release only reports it and changes no element.
        if (TKClass_LinkMapItems* links = LinkMapItems(); links && (IsQuickLayout() || (Alt && Ctrl))) {
            if (links->FindItem(MousePos)) {
                PostNotification(kCodePortalLink, 0);
                return;
            }
        }
        if (IsQuickLayout())
            return;
        if (K4_ActCorner != 0 && selected && DXFExportOptions().UseSnap())
            K4_FindASnap(selected, pos);
        // A click without movement ends here, so it adds no undo step and does not mark the
        // document as changed. The comparison comes after snapping, so a snap back to the origin
        // counts as no movement.
        if (pos == K4_OriMousePosLeftClick)
            return;
        // No handle and no selection means that a rectangle was drawn. It is cut to the visible
        // area, so a drag past the edge of the window does not select elements that are out of
        // view.
        if (K4_ActCorner == 0 && K4_CountSelected == 0) {
            const TKRect view = World.ConRectWI(World.ViewPortRectangle());
            TKRect band = Normalized(K4_OriMousePosLeftClick, pos);
            const TKRect area = Normalized(QPoint(view.Left, view.Top), QPoint(view.Right, view.Bottom));
            band.Left = qMax(band.Left, area.Left);
            band.Top = qMax(band.Top, area.Top);
            band.Right = qMin(band.Right, area.Right);
            band.Bottom = qMin(band.Bottom, area.Bottom);
            SelectByRectangle(DC, World, band);
            K4_SelectionChangedSelectUnknown();
            return;
        }
        qint32 byX = pos.x() - K4_OriMousePosLeftClick.x();
        qint32 byY = pos.y() - K4_OriMousePosLeftClick.y();
        if (K4_ActCorner == 0) {
            CheckByXByY(0, false, byY, byX, setUp.TwoPixel, Shift);
            if (byX == 0 && byY == 0)
                return;
            // MoveSelected fills both update rectangles, so the region can be calculated only
            // after it. The undo state then holds the moved elements.
            MoveSelected(byX, byY);
            PostNotification(kCodeMoved, 1);
            CalcInvRgn(World, Region);
            IsBadGraph = true;
            StoreToBackStream(QString(), kMsgMove, false);
            K4_ActByX = K4_ActByY = 0;
            if (K4_CountSelected > 1)
                PostNotification(kCodeCoordinates, 3);
            else
                K4_CoordChangedUnknown();
            return;
        }
        if (!selected)
            return;
        CheckByXByY(K4_ActCorner, false, byY, byX, setUp.TwoPixel, Shift);
        // The old area is taken before CornerMove and the new one after the world coordinates are
        // updated. Both are needed, since a shrinking element leaves its old area to be repainted.
        UniteUpdateRectOld(selected->CalculateScreenRefreshRectangle());
        selected->CornerMove(calc.DC(), K4_ActCorner, setUp.TwoPixel, byX, byY, Ctrl);
        selected->CalcWorldCoord();
        UniteUpdateRectNew(selected->CalculateScreenRefreshRectangle());
        SetGRLPagesC();
        K4_OneObjectKoordMessage();
        PostNotification(kCodeMoved, 1);
        CalcInvRgn(World, Region);
        IsBadGraph = true;
        StoreToBackStream(QString(), kMsgScale, false);
        return;
    }

    // 3. A point of the selected polyline.
    if (Tool == KLOT_PolyEdit) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(selected);
        if (!polyline)
            return;
        // The polyline is left out of the search, so the dragged point does not snap to its own
        // line.
        if (DXFExportOptions().UseSnap())
            K4_FindASnap(polyline, pos);
        if (pos == K4_OriMousePosLeftClick)
            return;
        UniteUpdateRectOld(polyline->ExtR);
        // The extent was added to the old area before the offset is corrected. If the correction
        // leaves nothing to move, no region is built and the document is not marked.
        qint32 byX = pos.x() - K4_OriMousePosLeftClick.x();
        qint32 byY = pos.y() - K4_OriMousePosLeftClick.y();
        polyline->KorrPolyEdit(byX, byY);
        if (byX == 0 && byY == 0)
            return;
        polyline->MoveKnoten(byX, byY);
        UniteUpdateRectNew(polyline->ExtR);
        IsBadGraph = true;
        CalcInvRgn(World, Region);
    }
}

void TKClass_Graphic::SelectByRectangle(TKolvexDC& DC, const TWO_System& World, const TKRect& Band)
{
    using namespace TK_GraphicMouse_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    // Elements already selected are passed over, so a call does not touch them again. Touching the
    // rectangle is enough; the element need not lie inside it.
    const auto selectable = [&](TKClass_GraphicElementar* element) {
        return element->CanSelect() && element->ElementInWorkLayer() && !element->IsSelected(layer, allLayers)
               && Intersects(element->ExtR, Band);
    };
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element)
            continue;
        if (selectable(element)) {
            element->SetSelection(DC, World, true, allLayers, layer);
            continue;
        }
        // The children of a group are examined only when the group itself was not taken as a
        // whole. One level is searched: a group inside a group can be selected, but its own
        // children are not looked at.
        if (!IsGroup(element))
            continue;
        const TKClass_GraphicObjects* children = TKClass_GraphicObjects::GroupObjectsOf(element);
        for (qsizetype c = 0; children && c < children->Count(); ++c) {
            TKClass_GraphicElementar* child = children->Element(c);
            if (child && selectable(child))
                child->SetSelection(DC, World, true, allLayers, layer);
        }
    }
}

void TKClass_Graphic::MoveSelected(qint32 ByX, qint32 ByY)
{
    // The calculations get a reference device context, so this method needs no window to move
    // elements. Keyboard moves use it for the same reason.
    TKolvexReferenceDC calc;
    for (TKClass_GraphicElementar* element : SelectedElements()) {
        // The old area has to be taken before MoveBy. The move status is reset first, and the new
        // area is read only after CalcDraw and CalcWorldCoord have brought the element up to date.
        UniteUpdateRectOld(element->CalculateScreenRefreshRectangle());
        element->ResetMoveStatus();
        element->MoveBy(ByX, ByY);
        element->CalcDraw(calc.DC());
        element->CalcWorldCoord();
        UniteUpdateRectNew(element->CalculateScreenRefreshRectangle());
    }
}

// ---------------------------------------------------------------------------------------------
// Double click

bool TKClass_Graphic::K4_LButtonDblClk(const QPoint& MousePos, const TWO_System& World, TKRect& RepaintRect,
                                       quint16 Tool)
{
    using namespace TK_GraphicMouse_impl;
    RepaintRect = TKRect();
    bool result = false;
    if (Tool == KLOT_Null || Tool == KLOT_PenTool) {
        // Ends the drag that the press of the double click began, so the following release does
        // nothing. The element under the selection may handle the double click; otherwise the
        // properties are requested.
        K4_MouseLButtonOK = false;
        K4_FirstMouseMove = true;
        const QPoint pos(World.ConXWR(MousePos.x()), World.ConYWR(MousePos.y()));
        auto* selected = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
        if (selected && selected->MOUSE_DblClickHandled(pos))
            result = true;
        else
            PostNotification(kCodeShowProperties, 0);
    }
    // Ends the polyline only if the last press added a point. After a press that was refused the
    // drawing goes on.
    if (K4_PolyStarted && K4_LastPolyPointOK) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(K4_SelectedElement);
        K4_PolyStarted = false;
        K4_LastPolyPointOK = false;
        K4_MouseLButtonOK = false;
        K4_FirstMouseMove = true;
        if (!polyline)
            return result;
        // One point makes no line, so the element is removed like an insertion without a drag,
        // with no undo step stored.
        if (!polyline->PolyPoints() || polyline->PolyPoints()->Count() < 2) {
            K4_PolyStarted = true;
            K4_RemoveInsertedElement();
            return false;
        }
        polyline->CalcWorldExt();
        StoreToBackStream(polyline->UserClassName() + QLatin1Char(' '), kMsgDraw, false);
        IsBadGraph = true;
        // The window gets the extent through the out parameter here; in the other cases it stays
        // empty.
        RepaintRect = polyline->ExtR;
        return true;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Snapping and constraints

bool TKClass_Graphic::K4_FindASnap(const TK_Kolvex* Excluded, QPoint& Position)
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    TKClass_GraphicPage* page = GetGraphicPage();
    std::optional<QPoint> best;
    qint64 bestDistance = 0;
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        // The dragged element is skipped, because its own points lie nearest and would hold it in
        // place. Each other element decides through SnapPoint whether it offers a candidate.
        if (element == Excluded)
            continue;
        QPoint candidate;
        if (!element->SnapPoint(page, Position, candidate))
            continue;
        const qint64 dx = candidate.x() - Position.x();
        const qint64 dy = candidate.y() - Position.y();
        // The squared distance is enough for comparing and needs no root. It is kept in 64 bits:
        // an offset of 50000 squares to 2500000000, more than a 32-bit signed value holds.
        const qint64 distance = dx * dx + dy * dy;
        // The later candidate wins on equal distance.
        if (!best || distance <= bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    if (!best)
        return false;
    // Position is changed only on success; on false the caller keeps its own position.
    Position = *best;
    return true;
}

void TKClass_Graphic::CheckByXByY(qint32 Corner, bool PolyStarted, qint32& ByY, qint32& ByX, qint32 TwoPixel,
                                  bool Shift)
{
    // The elements narrow the same two offsets one after another, so the result takes account of
    // each selected element. Note the order of parameters: this method takes Y before X, the
    // method of the element X before Y. A swapped call compiles without a message, as both are
    // qint32.
    for (TKClass_GraphicElementar* element : SelectedElements())
        element->CheckByXByY(Corner, PolyStarted, ByX, ByY, TwoPixel, Shift);
}

// ---------------------------------------------------------------------------------------------
// Alignment guides

bool TKClass_Graphic::CheckShowPositionAligns(const TWO_System&)
{
    // The flags are cleared before any return, so guides of an earlier position do not remain. A
    // value in Edges counts only while its flag is set.
    TKL_PositionAlignEdges& edges = PositionAlignEdges;
    edges.EdgeLeft = edges.EdgeTop = edges.EdgeRight = edges.EdgeBottom = false;
    if (!DXFExportOptions().ShowAlignLines())
        return false;
    TKRect reference;
    // One element gives its own extent as reference, several give their common one. Without a
    // selection there is nothing to align.
    if (K4_CountSelected == 1 && K4_SelectedElement)
        reference = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement)->ExtR;
    else if (K4_CountSelected < 1 || !GetExtRForSelectedTypes(TKL_OTypeSet(), reference))
        return false;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        if (element->IsSelected(layer, allLayers))
            continue;
        const TKRect& r = element->ExtR;
        // Only exactly equal page positions count, without a tolerance, and left is compared with
        // left, not with right. One match per edge is enough, since further ones would give the
        // same line.
        if (!edges.EdgeLeft && r.Left == reference.Left) {
            edges.EdgeLeft = true;
            edges.Edges.Left = r.Left;
        }
        if (!edges.EdgeTop && r.Top == reference.Top) {
            edges.EdgeTop = true;
            edges.Edges.Top = r.Top;
        }
        if (!edges.EdgeRight && r.Right == reference.Right) {
            edges.EdgeRight = true;
            edges.Edges.Right = r.Right;
        }
        if (!edges.EdgeBottom && r.Bottom == reference.Bottom) {
            edges.EdgeBottom = true;
            edges.Edges.Bottom = r.Bottom;
        }
    }
    return HasDrawPositionAligns();
}

bool TKClass_Graphic::HasDrawPositionAligns() const
{
    const TKL_PositionAlignEdges& edges = PositionAlignEdges;
    return edges.EdgeLeft || edges.EdgeTop || edges.EdgeRight || edges.EdgeBottom;
}

void TKClass_Graphic::DrawPositionAligns(const TWO_System& World, TKolvexDC& DC)
{
    using namespace TK_GraphicMouse_impl;
    const quint32 colour = DXFExportOptions().AlignLinesColor();
    // The colour holds red in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green
    // 128, blue 255.
    TFaksPen pen(DC, QPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF), 0));
    const TKL_PositionAlignEdges& edges = PositionAlignEdges;
    // Each guide crosses the whole page, so it also reaches the element it aligns with, wherever
    // that lies.
    const qint32 width = GetPageSizeX();
    const qint32 height = GetPageSizeY();
    if (edges.EdgeLeft)
        World.Line(DC, edges.Edges.Left, 0, edges.Edges.Left, height);
    if (edges.EdgeRight)
        World.Line(DC, edges.Edges.Right, 0, edges.Edges.Right, height);
    if (edges.EdgeTop)
        World.Line(DC, 0, edges.Edges.Top, width, edges.Edges.Top);
    if (edges.EdgeBottom)
        World.Line(DC, 0, edges.Edges.Bottom, width, edges.Edges.Bottom);
}

void TKClass_Graphic::UnDrawPositionAligns(const TWO_System& World, TKolvexDC& DC)
{
    // Drawing the guides a second time removes them, so the view, the colour and the edges must be
    // those of the first drawing. The flags are cleared only afterwards; cleared first, they would
    // leave the lines on the overlay.
    DrawPositionAligns(World, DC);
    TKL_PositionAlignEdges& edges = PositionAlignEdges;
    edges.EdgeLeft = edges.EdgeTop = edges.EdgeRight = edges.EdgeBottom = false;
}

// ---------------------------------------------------------------------------------------------
// Keyboard moves and typed coordinates

bool TKClass_Graphic::KeyboardMoveSelectedObjects(const TWO_System& World, qint32 X, QRegion& Region, qint32 Y)
{
    using namespace TK_GraphicMouse_impl;
    if (!CanEdit())
        return false;
    K4_UpdRectOld = TKRect();
    K4_UpdRectNew = TKRect();
    TKRect selection;
    // Without an extent of the selection there is nothing to move. X and Y are copies, so
    // narrowing them does not reach the caller.
    if (!GetExtRForSelectedTypes(TKL_OTypeSet(), selection))
        return false;
    // The offsets are passed with Y first, as CheckByXByY expects. A move reduced to zero returns
    // false and adds no undo step.
    CheckByXByY(0, false, Y, X, PixelsToPage(World, 2), false);
    if (X == 0 && Y == 0)
        return false;
    MoveSelected(X, Y);
    CalcInvRgn(World, Region);
    IsBadGraph = true;
    K4_CoordChangedUnknown();
    StoreToBackStream(QString(), kMsgMove, false);
    return true;
}

namespace TK_GraphicMouse_impl {
namespace {

// The size change of typed coordinates: the corner and the two offsets. Circles change their
// radius by the second point's x; ellipses and symbols grow from the centre, so half of each
// change (toward zero) moves each side; others drag corner 4.
void SizeChange(quint16 kind, qint32 dx2, qint32 dy2, qint32& corner, qint32& byX, qint32& byY)
{
    // The second point of a circle carries a single value, so Y is not used and corner 2 is
    // dragged.
    if (kind == KLOT_Circle) {
        corner = 2;
        byX = dx2;
        byY = 0;
    } else if (kind == KLOT_Ellipse || kind == KLOT_Symbol) {
        corner = 4;
        // The division drops the remainder toward zero: a change of 7 gives 3 and one of -7 gives
        // -3, so a change of 1 moves nothing.
        byX = dx2 / 2;
        byY = dy2 / 2;
    } else {
        corner = 4;
        byX = dx2;
        byY = dy2;
    }
}

} // namespace
} // namespace TK_GraphicMouse_impl

bool TKClass_Graphic::ChangeObjKoord(const TWO_System& World, TKClass_GraphicElementar* Element, QRegion& Region,
                                     const TKL_ObjPKoord& NewPos)
{
    using namespace TK_GraphicMouse_impl;
    TKClass_GraphicPage* page = GetGraphicPage();
    TKClass_GraphicBasic* basic = Element ? Element->Basic() : nullptr;
    if (!page || !basic || !CanEdit())
        return false;
    K4_UpdRectOld = TKRect();
    K4_UpdRectNew = TKRect();
    // The offsets are differences between the typed values and this record, so it must describe
    // the same element. It is copied because later steps report coordinates and may rewrite the
    // page's record.
    const TKL_ObjPKoord old = page->ObjPosPoint;
    const quint16 kind = KindOf(Element);
    const qint32 twoPixel = PixelsToPage(World, 2);
    TKolvexReferenceDC calc;
    bool changed = false;
    UniteUpdateRectOld(Element->CalculateScreenRefreshRectangle());
    if (kind == KLOT_Line) {
        QPoint p1(NewPos.ObjPointX1, NewPos.ObjPointY1);
        QPoint p2(NewPos.ObjPointX2, NewPos.ObjPointY2);
        // A line in a group has both end points limited to the extent of the group. A point typed
        // outside lands on the nearest edge, which can change the slope of the line.
        if (const TKClass_GraphicGroup* group = EnclosingGroupOf(Element)) {
            const TKRect& g = group->ExtR;
            const auto limit = [&](QPoint& p) {
                p.setX(qBound(g.Left, p.x(), g.Right));
                p.setY(qBound(g.Top, p.y(), g.Bottom));
            };
            limit(p1);
            limit(p2);
        }
        const QPoint before = basic->XYPos();
        const QPoint beforeWide(basic->XWide(), basic->YWide());
        basic->SetXPos(p1.x());
        basic->SetYPos(p1.y());
        // The width and height of a line are offsets to its second point and may be negative: from
        // (100, 50) to (80, 90) gives -20 and 40.
        basic->SetXWide(p2.x() - p1.x());
        basic->SetYWide(p2.y() - p1.y());
        changed = before != basic->XYPos() || beforeWide != QPoint(basic->XWide(), basic->YWide());
        Element->SetExtention();
        Element->CalcDraw(calc.DC());
    } else {
        qint32 byX = NewPos.ObjPointX1 - old.ObjPointX1;
        qint32 byY = NewPos.ObjPointY1 - old.ObjPointY1;
        // Moving comes first, then the size, each with its own check. The move is checked as
        // corner 0, the size with the corner that SizeChange picks for the kind.
        Element->CheckByXByY(0, false, byX, byY, twoPixel, false);
        if (byX != 0 || byY != 0) {
            Element->ResetMoveStatus();
            Element->MoveBy(byX, byY);
            changed = true;
        }
        qint32 corner = 4;
        qint32 sizeX = 0;
        qint32 sizeY = 0;
        SizeChange(kind, NewPos.ObjPointX2 - old.ObjPointX2, NewPos.ObjPointY2 - old.ObjPointY2, corner, sizeX, sizeY);
        if (sizeX != 0 || sizeY != 0) {
            // The classes placed about their centre answer the new size in place of the offsets.
            const QRect before = basic->ElementRectangle();
            Element->CheckByXByY(corner, false, sizeX, sizeY, twoPixel, false);
            // Whether the size really changed is read from the rectangle before and after, since
            // the checked values cannot be compared for all kinds.
            Element->CornerMove(calc.DC(), corner, twoPixel, sizeX, sizeY, false);
            changed = changed || basic->ElementRectangle() != before;
        }
        if (changed)
            Element->CalcDraw(calc.DC());
    }
    // Nothing is repainted or marked when the typed values had no effect. The update rectangles
    // are then left with the old area and the next action empties them.
    if (!changed)
        return false;
    Element->CalcWorldCoord();
    Element->ResetMoveStatus();
    UniteUpdateRectNew(Element->CalculateScreenRefreshRectangle());
    CalcInvRgn(World, Region);
    IsBadGraph = true;
    K4_CoordChangedUnknown();
    return true;
}

// Corrects typed values before they are applied: it applies the limits of ChangeObjKoord to the
// NewPoint fields and leaves the element itself unmoved.
void TKClass_Graphic::CorrectPosChanging(TKClass_GraphicElementar* Element)
{
    using namespace TK_GraphicMouse_impl;
    TKClass_GraphicPage* page = GetGraphicPage();
    const TKClass_GraphicBasic* basic = Element ? Element->Basic() : nullptr;
    if (!page || !basic)
        return;
    TKL_ObjPKoord& point = page->ObjPosPoint;
    const quint16 kind = KindOf(Element);
    if (kind == KLOT_Line) {
        if (const TKClass_GraphicGroup* group = EnclosingGroupOf(Element)) {
            const TKRect& g = group->ExtR;
            point.NewPointX1 = qBound(g.Left, point.NewPointX1, g.Right);
            point.NewPointY1 = qBound(g.Top, point.NewPointY1, g.Bottom);
            point.NewPointX2 = qBound(g.Left, point.NewPointX2, g.Right);
            point.NewPointY2 = qBound(g.Top, point.NewPointY2, g.Bottom);
        }
        return;
    }
    qint32 byX = point.NewPointX1 - point.ObjPointX1;
    qint32 byY = point.NewPointY1 - point.ObjPointY1;
    // The checked offset is added back to the old position, so the field shows what the element
    // would accept. If 50 is typed as an offset and 30 allowed, NewPointX1 becomes the old value
    // plus 30.
    Element->CheckByXByY(0, false, byX, byY, 0, false);
    point.NewPointX1 = point.ObjPointX1 + byX;
    point.NewPointY1 = point.ObjPointY1 + byY;
    qint32 corner = 4;
    qint32 sizeX = 0;
    qint32 sizeY = 0;
    SizeChange(kind, point.NewPointX2 - point.ObjPointX2, point.NewPointY2 - point.ObjPointY2, corner, sizeX, sizeY);
    if (sizeX == 0 && sizeY == 0)
        return;
    Element->CheckByXByY(corner, false, sizeX, sizeY, 0, false);
    if (kind == KLOT_Circle) {
        // For circles, ellipses and symbols the check answers with the new size, so the value is
        // assigned as it is. Adding it to the old point, as for the other kinds below, would count
        // the old size twice.
        point.NewPointX2 = sizeX;
    } else if (kind == KLOT_Ellipse || kind == KLOT_Symbol) {
        // The new width and height.
        point.NewPointX2 = sizeX;
        point.NewPointY2 = sizeY;
    } else {
        point.NewPointX2 = point.ObjPointX2 + sizeX;
        point.NewPointY2 = point.ObjPointY2 + sizeY;
    }
}

// ---------------------------------------------------------------------------------------------
// Repainting and queries

void TKClass_Graphic::CalcInvRgn(const TWO_System& World, QRegion& Region)
{
    const qint32 marker = DXFExportOptions().MarkerWide();
    for (const TKRect& rect : {K4_UpdRectOld, K4_UpdRectNew}) {
        // An empty rectangle means that no area was collected; without this test it would add a
        // patch around the page origin.
        if (rect == TKRect())
            continue;
        const qint32 x1 = World.ConWX(rect.Left);
        const qint32 x2 = World.ConWX(rect.Right);
        const qint32 y1 = World.ConWY(rect.Top);
        const qint32 y2 = World.ConWY(rect.Bottom);
        // The sides are sorted because the view may reverse an axis. The margin covers the
        // selection markers, which reach past the element: with marker width 6, a span of 100 to
        // 200 becomes 93 to 207.
        const qint32 left = qMin(x1, x2) - marker - 1;
        const qint32 top = qMin(y1, y2) - marker - 1;
        const qint32 right = qMax(x1, x2) + marker + 2;
        const qint32 bottom = qMax(y1, y2) + marker + 2;
        // QRect built from two points includes the second one, hence the minus 1. The areas are
        // added to the region, so what the caller already collected is kept.
        Region += QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
}

bool TKClass_Graphic::K4_RightInfoOK(const TWO_System& World, const QPoint& MousePos, TKL_RightInfo& RightInfo)
{
    RightInfo = TKL_RightInfo();
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    TKClass_GraphicLayers* layers = GetGraphicLayers();
    if (!objects)
        return false;
    const QPoint pos(World.ConXWR(MousePos.x()), World.ConYWR(MousePos.y()));
    const qint32 tolerance =
        qMax<qint32>(3, TK_GraphicMouse_impl::PixelsToPage(World, DXFExportOptions().MarkerWide()));
    // All layers are searchable for the time of the query.
    const bool allLayers = UseAllLayers();
    // The setting is changed only for the search and put back before the first return after it. A
    // return added in between would leave the document working on all layers.
    if (layers)
        layers->SetUseAllLayers(true);
    TKClass_GraphicElementar* found = nullptr;
    // Outside a quick layout the selected element answers, wherever the mouse is; the position
    // matters only when none is selected. In a quick layout the selection and the groups are left
    // out.
    if (!IsQuickLayout())
        found = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
    if (!found)
        found = objects->GetSelectableElementByMouse(pos, tolerance, false);
    if (!found && !IsQuickLayout())
        found = objects->GetSelectableGroupByMouse(true, pos, tolerance);
    if (layers)
        layers->SetUseAllLayers(allLayers);
    if (!found)
        return false;
    found->GetRightInfo(GetGraphicPage(), pos, RightInfo);
    RightInfo.RightElement = found;
    return true;
}

TKClass_GraphicElementar* TKClass_Graphic::DragOver(const TWO_System& World, const QPoint& MousePos, bool& Accept,
                                                    const TKL_OTypeSet& Kinds)
{
    using namespace TK_GraphicMouse_impl;
    Accept = false;
    const QPoint pos(World.ConXWR(MousePos.x()), World.ConYWR(MousePos.y()));
    const auto accepts = [&](const TKClass_GraphicElementar* element) {
        const quint16 kind = KindOf(element);
        // The range test comes before Kinds.test, so a kind beyond the set is simply not accepted.
        // A null element has the kind KLOT_Null and is refused by the first test.
        return element && kind < Kinds.size() && Kinds.test(kind) && PointInRect(element->ExtR, pos);
    };
    auto* selected = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
    // The selected element goes first when it accepts the drop, even if another lies over it. It
    // may be inside a group, while the search below looks at the top level only.
    TKClass_GraphicElementar* found = accepts(selected) ? selected : nullptr;
    if (!found) {
        if (const TKClass_GraphicObjects* objects = GetGraphicObjects()) {
            // The search runs from the end of the list, so of two overlapping elements the later
            // one is taken.
            for (qsizetype i = objects->Count() - 1; i >= 0 && !found; --i) {
                if (accepts(objects->Element(i)))
                    found = objects->Element(i);
            }
        }
    }
    Accept = found != nullptr;
    return found;
}
