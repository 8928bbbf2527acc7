// What the borehole log answers the graphics editor and the property editor: its moving
// feedback and position point, hit test, snapping and section-tool picks, its display name,
// problems, pick lists and macro parameters, and the width and draw-type changes that keep the
// column in place.
#include "graphics/logs/TK_DrawLog.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_DrawRectangle.h"   // ForEachPositionRecordShape
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/World.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "projects/TK_KolvexObject.h"

#include <algorithm>
#include <vector>

namespace TK_DrawLog_Editor_impl {
namespace {

constexpr quint16 kMsgLogBoreholeTable = 1081;
constexpr quint16 kMsgLogBoreholeLog = 1064;
constexpr quint16 kMsgLogMaster = 1082;
constexpr quint16 kMsgLogNoValuesWithoutObject = 2715;
constexpr quint16 kMsgLogAutomatic = 1038;
constexpr quint16 kMsgLogPiezometer = 3248;
constexpr quint16 kMsgLogDocuments = 2857;
constexpr qint32 kImageLogAutomatic = 23;
constexpr qint32 kImageLogGroundWater = 78;
constexpr qint32 kImageLogPiezometer = 81;
constexpr qint32 kImageLogDocuments = 157;
// The table types offered after the layer tables, in this order.
constexpr quint16 kLogSourceTableTypes[] = {9, 8, 4, 5, 6, 7, 15};
// Also listed in kLogSourceTableTypes. This constant controls the additional numbered entries in
// the pick list.
constexpr quint16 kLogPiezometerTableType = 6;
constexpr qint32 kLogPiezometerCount = 9;
constexpr quint16 kMsgLogNoLayers = 1186;
constexpr quint16 kMsgLogLayerTooThick = 1187;
constexpr quint16 kMsgLogChooseScale = 1188;
constexpr quint16 kMsgLogNoImages = 2880;
constexpr quint16 kMsgLogCheckDataSource = 2882;
constexpr quint16 kMsgLogImageLogNeedsLog = 2910;
// The corner marks of the moving feedback (pixels) and the column's insets from the extent's
// right edge when the element is narrower than its column.
constexpr qint32 kLogFaksCornerMarks = 5;
constexpr qint32 kLogFaksColumnInsetLeft = 50;
constexpr qint32 kLogFaksColumnInsetRight = 20;

} // namespace
} // namespace TK_DrawLog_Editor_impl

using namespace TK_DrawLog_Editor_impl;

// Puts the name together from the form, the master mark and the data source, for instance a log
// name followed by the master word and the source in square brackets. The source appears only
// while a frame object is loaded.
QString TKClass_DrawLog::GetObjName()
{
    QString name = GetResMessage(IsColumnForm() ? kMsgLogBoreholeLog : kMsgLogBoreholeTable);
    if (IsMaster)
        name += u' ' + GetResMessage(kMsgLogMaster);
    if (GetLoadedFrameObject())
        name += u" [" + FinalDataSource() + u']';
    return name;
}

// ---- Moving feedback and the position point ----

void TKClass_DrawLog::DrawLogFaks(TKolvexDC& DC, const TWO_System& World, const TKRect& Extent, qint32 ColumnLeft)
{
    // Marks the corners of the whole element and then outlines the column inside it, over the full
    // height of the extent. Extent and ColumnLeft must be in the same coordinates, already moved
    // by the caller.
    World.RectangleEdges(DC, Extent.Left, Extent.Top, Extent.Right, Extent.Bottom, kLogFaksCornerMarks);
    // Both edges are capped so that the outline stays left of the element's right edge. With the
    // extent ending at 300, the column starting at 280 and a width of 60, the outline runs from
    // 250 to 280.
    const qint32 left = std::min(Extent.Right - kLogFaksColumnInsetLeft, ColumnLeft);
    const qint32 right = std::min(Extent.Right - kLogFaksColumnInsetRight, ColumnLeft + TRCBSWide);
    World.Rectangle(DC, left, Extent.Top, right, Extent.Bottom);
}

void TKClass_DrawLog::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                               const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    // The column outline is used only for moving the whole element. A drag on a corner goes to the
    // base class, as does an element that uses plain rectangle feedback.
    if (UseRectangleFaks() || Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    const TKRect moved{ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY};
    // The outline needs the absolute column start, so the move has to be added here as well as to
    // the extent.
    DrawLogFaks(DC, World, moved, basic->BeginPX() + ByX);
}

void TKClass_DrawLog::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (UseRectangleFaks() || !basic) {
        TKClass_GraphicElementar::DrawPositionFaks(DC, World);
        return;
    }
    ForEachPositionRecordShape(this, [&](qint32 x, qint32 y, qint32 width, qint32 height) {
        qint32 ax = 0;
        qint32 ay = 0;
        // The records hold position points, which in column form lie at the column's head. They
        // are turned back into the element's corner first, and BasePX then leads from that corner
        // to the column's start.
        PosPoint2XY(x, y, ax, ay);
        DrawLogFaks(DC, World, TKRect{ax, ay, ax + width, ay + height}, ax + basic->BasePX());
    });
}

// In column form the position point is the middle of the column's head instead of the point set by
// the base class. The base call must come first because its result is shifted in place. In table
// form that result stays as it is.
void TKClass_DrawLog::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    TKClass_GraphicElementar::SetPosPoint(Mode, Corner, ByX, ByY);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    if (!page || !basic || !IsColumnForm())
        return;
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // PosPoint2XY subtracts this same expression, integer division included, so the two must
    // change together. With BasePX 40 and width 61 both use 70.
    record.ObjPointX1 += basic->BasePX() + TRCBSWide / 2;
    record.ObjPointY1 += basic->BasePY();
    // The world coordinates are derived from the shifted point and would otherwise still describe
    // the old one.
    record.ObjPointWX1 = page->GetWX(record.ObjPointX1);
    record.ObjPointWY1 = page->GetWY(record.ObjPointY1);
}

// Inverse of the shift in SetPosPoint: from the position point back to the element's corner.
// Outside column form, or without basic data, the point is returned unchanged.
void TKClass_DrawLog::PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const
{
    AX = PosPX;
    AY = PosPY;
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic || !IsColumnForm())
        return;
    AX -= basic->BasePX() + TRCBSWide / 2;
    AY -= basic->BasePY();
}

// ---- Width and draw-type changes ----

bool TKClass_DrawLog::SetNewBSWide()
{
    // Takes over the column width from the log settings and returns whether anything changed. The
    // element's right edge and, up to one unit of rounding, the middle of the column stay in
    // place.
    const TKClass_Log* log = LogParams();
    TKClass_GraphicBasic* basic = Basic();
    if (!log || !log->LogLayers() || !basic)
        return false;
    const qint32 width = log->LogLayers()->LogWidth();
    if (width == TRCBSWide)
        return false;
    const qint32 d = width - TRCBSWide;
    // The old area has to be recorded before the geometry changes, and the new one after it has
    // been recalculated, so that both get repainted.
    AddRectToUpdOld(ScreenRefreshRectangle);
    // The element grows to the left by d, which leaves its right edge where it was. From width 60
    // to 80 with XPos 100 and BasePX 50, XPos becomes 80 and BasePX 60. The column then runs from
    // 140 to 220 instead of 150 to 210, with its middle still at 180.
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    basic->SetBasePX(basic->BasePX() + d - d / 2);
    // Depends on the new BasePX, so it must follow the line above. The drawing code finds the
    // column's right edge as XPos plus this value.
    InnerRight = basic->BasePX() + width;
    TRCBSWide = width;
    CalculateScreenRefreshRectangle();
    AddRectToUpdNew(ScreenRefreshRectangle);
    // Tells the surrounding group about the new extent. The comparison keeps the element from
    // notifying itself.
    if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup(); group && group != static_cast<TK_Kolvex*>(this))
        group->ParentUpdate(this, KLPU_Move);
    return true;
}

void TKClass_DrawLog::SwitchDrawType()
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // The column's start (XPos + BasePX) and the right edge stay where they are.
    const qint32 shift = CalculateBasePX(CalculationPageWorld()) - basic->BasePX();
    // The three changes cancel out. If BasePX goes from 40 to 70, XPos goes from 100 to 70 and
    // XWide from 200 to 230; the column still starts at 140 and the element still ends at 300.
    basic->SetBasePX(basic->BasePX() + shift);
    basic->SetXPos(basic->XPos() - shift);
    basic->SetXWide(basic->XWide() + shift);
}

// ---- Hit test, snapping and the section tool ----

bool TKClass_DrawLog::SnapPoint(TK_Kolvex*, const QPoint& Point, QPoint& SnappedPoint)
{
    // Offers the layer edges at the left and right border and, in column form, on the centre line.
    // The nearest candidate within the snap distance is returned; when there is none, SnappedPoint
    // is left untouched.
    const TKClass_Log* log = LogParams();
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!CalcOK || !DINPics || DINPics->IsEmpty() || !log || !basic || !scale)
        return false;
    const bool column = IsColumnForm();
    const TKClass_LogLayers* layers = log->LogLayers();
    // Only what is really drawn can be snapped to. In column form that needs the switches for
    // layers and main layers, in table form EchteTabelle decides.
    const bool edges = column ? layers && layers->DrawLayers() && layers->MainLayers() &&
                                    layers->MainLayers()->DrawMainLayers()
                              : EchteTabelle();
    const TKClass_LogSpecialElements* special = log->LogGraphic() ? log->LogGraphic()->LogSpecialElements() : nullptr;
    const bool centre = column && special && special->LogLines() && special->LogLines()->DrawLines();
    if (!edges && !centre)
        return false;
    const qint32 page = GetGraphActPage();
    const qint32 left = column ? basic->BeginPX() : basic->XPos();
    // A column ends at InnerRight, a table at the full width of the element.
    const qint32 right = column ? basic->XPos() + InnerRight : basic->XPos() + basic->XWide();
    std::vector<qint32> ys;
    for (const TPageLayer& layer : PageLayerRects(page)) {
        ys.push_back(layer.Rect.Top);
        ys.push_back(layer.Rect.Bottom);
    }
    // After the first page the head of the column is offered too. As the last entry it also wins a
    // tie.
    if (page > 1)
        ys.push_back(basic->YPos() + basic->BasePY());

    const qint32 distance = DXFExportOptions().SnapDistance();
    bool found = false;
    qint64 best = 0;
    for (const qint32 y : ys) {
        std::vector<QPoint> candidates;
        if (edges) {
            candidates.emplace_back(left, y);
            candidates.emplace_back(right, y);
        }
        if (centre)
            candidates.emplace_back(left + (right - left) / 2, y);
        for (const QPoint& c : candidates) {
            const qint64 dx = Point.x() - c.x();
            const qint64 dy = Point.y() - c.y();
            // The limit applies to each axis separately, so the catch area is a square. With a
            // distance of 10, a point 8 away in both directions is accepted. The squared distance
            // only ranks the accepted candidates.
            if (std::abs(dx) > distance || std::abs(dy) > distance)
                continue;
            const qint64 d = dx * dx + dy * dy;
            // On equal distance the later candidate wins.
            if (!found || d <= best) {
                best = d;
                SnappedPoint = c;
                found = true;
            }
        }
    }
    return found;
}

// Common basis for snapping and hit testing: the rectangles of the layers on one page, each with
// its index in DINPics. The list is empty when nothing has been calculated or the page does not
// exist.
std::vector<TKClass_DrawLog::TPageLayer> TKClass_DrawLog::PageLayerRects(qint32 Page)
{
    std::vector<TPageLayer> out;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    // The page count is taken from the group's master element, so a log that is not the master and
    // finds none gets an empty list.
    TKClass_GraphicElementar* counter = IsMaster ? this : GetMasterElementFromGroup();
    if (!CalcOK || !DINPics || DINPics->IsEmpty() || !basic || !scale || !counter || Page < 1 ||
        Page > counter->GetPageC())
        return out;
    const bool column = IsColumnForm();
    const qint32 left = column ? basic->BeginPX() : basic->XPos();
    const qint32 right = column ? basic->XPos() + InnerRight : basic->XPos() + basic->XWide();
    const double begin = GetPageBeg(Page);
    const double end = GetPageEnd(Page);
    const double outScale = GetOutScaleFromFrame();
    const qint32 count = qint32(DINPics->Count());
    qint32 first = 0;
    qint32 last = count - 1;
    TFlexPages* pages = GetFlexPagesFromGroup();
    // The index range only saves work. In the other cases the whole list is tested and
    // CalculateLayerY leaves out what is not on the page.
    if (IsMaster && pages && !scale->UserBreak()) {
        first = std::clamp(pages->BeginPic(Page), 0, count);
        last = std::min(pages->EndPic(Page), count - 1);
    }
    for (qint32 i = first; i <= last; ++i) {
        const TSVO_LayerPic& layer = DINPics->Item(i);
        qint32 top = 0;
        qint32 bottom = 0;
        if (!CalculateLayerY(top, bottom, outScale, layer.LG, layer.HG, end, begin, Page))
            continue;
        out.push_back({i, TKRect{left, top, right, bottom}});
    }
    return out;
}

void TKClass_DrawLog::GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo)
{
    TKClass_GraphicElementar::GetRightInfo(Page, Point, RightInfo);
    // The edges belong to the rectangle and the first match ends the search. For layers from 100
    // to 200 and from 200 to 300, a click at 200 finds the first one.
    for (const TPageLayer& layer : PageLayerRects(GetGraphActPage())) {
        const TKRect& r = layer.Rect;
        if (r.Left <= Point.x() && Point.x() <= r.Right && r.Top <= Point.y() && Point.y() <= r.Bottom) {
            // Stored one higher than the index in DINPics; FindSectionToolLayer subtracts it
            // again. The value -1 means no hit.
            RightInfo.RightIParam = layer.Index + 1;
            RightInfo.RightRect = r;
            break;
        }
    }
    if (RightInfo.RightIParam != -1)
        RightInfo.RightDParam = FinalDataSource();
}

// Picks the layer under the point for the section tool and returns whether the tool's items
// changed. The search stops at the first item of this log: a plain click leaves that item as it
// is, a click with Shift extends, trims or removes it. If the log has no item yet, one is created
// with or without Shift.
bool TKClass_DrawLog::FindSectionToolLayer(TK_Kolvex* Page, const QPoint& Point, bool ShiftPress)
{
    TKO_SectionTool* tool = GetGraphSectionTool();
    if (!tool)
        return false;
    TKL_RightInfo hit;
    GetRightInfo(Page, Point, hit);
    if (hit.RightIParam == -1)
        return false;
    TKO_SectionToolItems& items = tool->SectionToolItems();
    for (qsizetype i = 0; i < items.Count(); ++i) {
        TKO_SectionToolItem* item = items.Item(i);
        if (item->GraphicElement != static_cast<TK_Kolvex*>(this))
            continue;
        if (!ShiftPress)
            return false;
        // A reference into the item, so the changes below take effect directly. It must not be
        // used after AtFree, which is why both removals return at once.
        TKRect& r = item->RightInfo.RightRect;
        AddRectToUpdOld(r);
        const TKRect& h = hit.RightRect;
        // Layers that merely touch count as apart. An item from 100 to 200 and a hit from 300 to
        // 400 give 100 to 400, including the layers between them.
        if (h.Bottom <= r.Top || h.Top >= r.Bottom) {
            // Apart: the item spans both.
            r.Top = std::min(r.Top, h.Top);
            r.Bottom = std::max(r.Bottom, h.Bottom);
        } else if (h.Top <= r.Top) {
            // The hit covers the upper end, so that part is cut off: 100 to 300 with a hit from
            // 100 to 150 leaves 150 to 300.
            r.Top = h.Bottom;
        } else if (h.Bottom >= r.Bottom) {
            // The same at the lower end: 100 to 300 with a hit from 250 to 300 leaves 100 to 250.
            r.Bottom = h.Top;
        } else {
            // A hit strictly inside would leave two pieces, which one rectangle cannot hold, so
            // the item is removed as a whole.
            items.AtFree(i);
            return true;
        }
        // Reached with an empty rectangle when the hit covered the item completely. A Shift click
        // on the only picked layer therefore takes the item away.
        if (r.Top >= r.Bottom) {
            items.AtFree(i);
            return true;
        }
        AddRectToUpdNew(r);
        return true;
    }
    auto* item = new TKO_SectionToolItem();
    item->GraphicElement = this;
    item->RightInfo = hit;
    item->RightInfo.RightElement = this;
    // Turns the number from GetRightInfo back into an index. The sign table, merge kind and break
    // percentage stored below go with this fill sign.
    item->DINSign = DINPics->Item(hit.RightIParam - 1).FillSign;
    QString symbols;
    GetSignSymbDescs(item->SignTab, symbols);
    item->SignMergeTRC = SignMergeTRC;
    item->BreakProz = DINPics->BreakProz;
    items.Insert(item);
    AddRectToUpdNew(hit.RightRect);
    return true;
}

void TKClass_DrawLog::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    // Problems of the frame object are entered first. The checks below run only when an object is
    // loaded and the calculation did not succeed.
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!GetLoadedFrameObject() || CalcOK)
        return;
    const TKClass_Log* log = LogParams();
    const TKClass_LogDataSource* source = log ? log->LogDataSource() : nullptr;
    // A failed layer query is reported ahead of missing layers. Picture logs are left out because
    // they have their own messages below.
    if (!IsPictureLog() && source && source->SignSourceType() == dlogsst_query && ClassError != klqce_OK) {
        const TKClass_LogLayerQuery* query = source->LayerQuery();
        const bool single = query && query->LayerQueryType() == dloglqt_singlequery;
        KolvexSystemQueries().GetClassErrorMessageIDs(ClassError, single, ProblemInfo.TheProblem,
                                                      ProblemInfo.TheLoesung);
        return;
    }
    if (IsPictureLog()) {
        // A picture log depends on a master log in its group. With a master present the images are
        // missing; without one the log itself is.
        if (GetMasterElementFromGroup()) {
            ProblemInfo.TheProblem = kMsgLogNoImages;
            ProblemInfo.TheLoesung = kMsgLogCheckDataSource;
        } else {
            ProblemInfo.TheProblem = kMsgLogImageLogNeedsLog;
            ProblemInfo.TheLoesung = 0;
        }
        return;
    }
    if (!DINPics || DINPics->IsEmpty()) {
        ProblemInfo.TheProblem = kMsgLogNoLayers;
        ProblemInfo.TheLoesung = 0;
    } else if (CalcError == 2) {
        ProblemInfo.TheProblem = kMsgLogLayerTooThick;
        ProblemInfo.TheLoesung = kMsgLogChooseScale;
    }
}

QString TKClass_DrawLog::GetBoreholeVersionName()
{
    TKClass_KolvexObject* object = FrameKolvexObject();
    return object ? object->LAYERS_GetVersionNameBySVDesc(FinalDataSource()) : QString();
}

bool TKClass_DrawLog::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* Tree, QString& InfoHint)
{
    // Set before the early returns, so the caller has a text to show when the tree stays empty.
    // Each path returns true.
    InfoHint = GetResMessage(kMsgLogNoValuesWithoutObject);
    const TKClass_KolvexObject* object = FrameKolvexObject();
    if (!Tree || !object)
        return true;
    // Logs with query parameters and picture logs take their parameters from the object type's
    // definitions. Other logs use the tables of their final data source.
    if (SVQueryKLQParams() || IsPictureLog()) {
        const TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
        if (!definitions)
            return true;
        const TLTO_BuildTVOptions options =
            SVQueryKLQParams() ? (lbtvo_locvars | lbtvo_klqlocvars) : TLTO_BuildTVOptions(lbtvo_addallheadtables);
        definitions->BuildParameters(Tree, nullptr, QString(), options, -1, -1, QString(),
                                     object->GetObjectDescriptor());
        return true;
    }
    object->TRANSLATE_BuildParameters(FinalDataSource(), Tree, nullptr, true);
    return true;
}

// ---- Pick lists ----

QString TKClass_DrawLog::TabList_GetInfoHint(qint32) const { return GetResMessage(kMsgLogNoValuesWithoutObject); }

void TKClass_DrawLog::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    // Only properties of the log's data source get this list; others go to the base class.
    if (!ObjectAs<TKClass_LogDataSource>(PropKolvex)) {
        TKClass_GraphicElementar::TabList_AddListItems(PropKolvex, PropID, List);
        return;
    }
    // Added before the object is looked up, so the automatic choice is there even without a loaded
    // object.
    TabList_AddListItem(List, u'(' + GetResMessage(kMsgLogAutomatic) + u')', kImageLogAutomatic);
    const TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return;
    object->LAYERS_AddTableNamesLV(List);
    const TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
    if (definitions) {
        const QString groundWater = QStringLiteral("ONGRUNDW");
        if (definitions->HasTableStructureByDescriptor(groundWater)) {
            QString name;
            definitions->GetTableDisplayName(groundWater, name);
            // The descriptor in square brackets follows the display name; the other entries added
            // here with a fixed key have the same form.
            TabList_AddListItem(List, name + u" [" + groundWater + u']', kImageLogGroundWater);
        }
        // A type set has no order of its own, so the types are passed one at a time to keep the
        // order of the array.
        for (const quint16 type : kLogSourceTableTypes) {
            TTableTypeSet types;
            types.set(type);
            definitions->AddTableNamesImages(List, types);
        }
        if (definitions->HasTableStructureByType(kLogPiezometerTableType, false)) {
            for (qint32 n = 1; n <= kLogPiezometerCount; ++n) {
                QString digits;
                // The number is padded to four digits for the key while the visible name keeps it
                // plain: entry 3 ends in [ABRT0003].
                IntToStrZeroPad(n, 4, digits);
                TabList_AddListItem(List,
                                    GetResMessage(kMsgLogPiezometer) + u' ' + QString::number(n) + u" [ABRT" + digits +
                                        u']',
                                    kImageLogPiezometer);
            }
        }
    }
    // Needs a loaded object but no type definitions, and closes the list.
    TabList_AddListItem(List, GetResMessage(kMsgLogDocuments) + u" [>DOC]", kImageLogDocuments);
}
