// The group's layout: calculation of the children, master election, following the master,
// stretching, growing around the children, the minimum size, corner drags, the order of the
// element parameters, the page ranges and the scale from the frame object's fields.
#include "graphics/document/TK_GraphicGroup.h"

#include "core/util/NumberUtils.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace TK_GraphicGroup_impl {
namespace {

// The minimum size of a group (1/10 mm).
constexpr qint32 kMinGroupSize = 100;
// Scales taken from a field of the frame object.
constexpr double kMinFieldScale = 1.0;
// Both limits are inclusive; CheckScaleField ignores a value outside them and leaves the scale
// settings as they are.
constexpr double kMaxFieldScale = 30000.0;
constexpr double kRightAngle = 90.0;

// The size check keeps test() from being asked for a kind beyond the set; such a kind does not
// follow the master.
bool FollowsMasterKind(quint16 kind)
{
    static const TKL_OTypeSet kinds =
        OTypeSet({KLOT_EDinCol, KLOT_EAusbau, KLOT_EMSkala, KLOT_EGrundW, KLOT_EProben, KLOT_ESCText, KLOT_ESondi,
                  KLOT_ESonder, KLOT_EVarPict, KLOT_ELTable});
    return kind < kinds.size() && kinds.test(kind);
}

// The value of the general-data macro of the object as a real ("," or "."); false when the
// text is no number.
bool FieldValue(const TKClass_KolvexObject& object, const QString& macro, double& value)
{
    return StrToRealChecked(object.TRANSLATE_GeneralData(macro, to_WithOutReformat, 0).trimmed(), value);
}

// Must run before the element is moved or recalculated, while ScreenRefreshRectangle still
// describes the old place. Together with MarkAfter it covers both the area left and the area
// taken.
void MarkBefore(TKClass_GraphicElementar& element)
{
    element.AddRectToUpdOld(element.ScreenRefreshRectangle);
}

// Calculates the rectangle anew, so SetExtention has to come first after a change of position.
void MarkAfter(TKClass_GraphicElementar& element)
{
    element.AddRectToUpdNew(element.CalculateScreenRefreshRectangle());
}

} // namespace
} // namespace TK_GraphicGroup_impl

// ---- Calculation ----

void TKClass_GraphicGroup::CalcDraw(TKolvexDC& CalcDC)
{
    TKClass_GraphicElementar::CalcDraw(CalcDC);
    // Stays null for a group that is no object frame and for a frame without a column deeper than
    // 0; the children are then calculated in plain order.
    TKClass_GraphicElementar* master = nullptr;
    if (IsObjectFrameKind(ElementKindOf(*this))) {
        master = SetGroupMasterElement();
        // Comes before the children are calculated, so stretched columns already have the height
        // of the frame.
        StretchElements();
    }
    if (!master) {
        for (qsizetype i = 0; i < ChildCount(); ++i) {
            if (TKClass_GraphicElementar* child = Child(i))
                CalcChild(CalcDC, *child);
        }
        return;
    }
    SetExtention();
    TK_GraphicGroup_impl::MarkAfter(*this);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        // Depth columns other than the master are left out here, because those that follow it need
        // its results; UpdateChildsByMaster takes them afterwards.
        if (child && (child == master || !IsDepthColumnKind(ElementKindOf(*child))))
            CalcChild(CalcDC, *child);
    }
    UpdateChildsByMaster(CalcDC, master);
    // Comes last because it reads the BasePY values of the calculated columns.
    CalcMaxBasePY();
}

// ---- Master element ----

TKClass_GraphicElementar* TKClass_GraphicGroup::GetGroupMasterElement()
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        // The flag counts only on a depth column. SetGroupMasterElement clears it on these columns
        // before setting it on one, so at most one match remains after an election.
        if (child && child->IsMaster && IsDepthColumnKind(ElementKindOf(*child)))
            return child;
    }
    return nullptr;
}

// Elects the deepest column and stores its depth in MaxTeufe. Without a column deeper than 0 it
// returns null and MaxTeufe is 0.
TKClass_GraphicElementar* TKClass_GraphicGroup::SetGroupMasterElement()
{
    // Has to be read before the loop below clears the flags, or a change of master could not be
    // noticed.
    TKClass_GraphicElementar* former = GetGroupMasterElement();
    QList<TKClass_GraphicElementar*> columns;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        if (child && IsDepthColumnKind(ElementKindOf(*child))) {
            child->IsMaster = false;
            columns.append(child);
        }
    }
    MaxTeufe = 0;
    TKClass_GraphicElementar* master = nullptr;
    for (TKClass_GraphicElementar* column : columns) {
        const double depth = column->GetMaxTiefe();
        // Strictly greater, so the first of equal columns wins: depths 12.5, 20 and 20 elect the
        // second.
        if (depth > MaxTeufe) {
            MaxTeufe = depth;
            master = column;
        }
    }
    if (master)
        master->IsMaster = true;
    // Another master, or none any more, makes the results of the columns out of date, the new
    // master's included.
    if (master != former) {
        for (TKClass_GraphicElementar* column : columns)
            column->CalcOK = false;
    }
    return master;
}

// With a null MasterEl no child is left out and every child of a following kind is calculated.
void TKClass_GraphicGroup::UpdateChildsByMaster(TKolvexDC& ACalcDC, TKClass_GraphicElementar* MasterEl)
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        if (!child || child == MasterEl || !TK_GraphicGroup_impl::FollowsMasterKind(ElementKindOf(*child)))
            continue;
        TK_GraphicGroup_impl::MarkBefore(*child);
        CalcChild(ACalcDC, *child);
    }
}

// Gives the stretched columns the top and height of the group; their horizontal placement is left
// alone.
void TKClass_GraphicGroup::StretchElements()
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        TKClass_GraphicBasic* childBasic = child ? child->Basic() : nullptr;
        if (!childBasic || !IsStretchedColumnKind(childBasic->Ident()))
            continue;
        childBasic->SetYPos(basic->YPos());
        childBasic->SetYWide(basic->YWide());
        // The extent follows from the new position and the refresh rectangle is taken last, so
        // this order has to stay.
        child->SetExtention();
        child->CalcWorldCoord();
        TK_GraphicGroup_impl::MarkAfter(*child);
    }
}

void TKClass_GraphicGroup::CalcMaxBasePY()
{
    // Starting at 0 means that negative base values have no effect. GetMaxPageBegEndT adds the
    // result when the null base is moved.
    MaxBasePY = 0;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        const TKClass_GraphicElementar* child = Child(i);
        const TKClass_GraphicBasic* childBasic = child ? child->Basic() : nullptr;
        if (childBasic && (childBasic->Ident() == KLOT_EDinCol || childBasic->Ident() == KLOT_EAusbau))
            MaxBasePY = std::max(MaxBasePY, childBasic->BasePY());
    }
}

// ---- A child changed ----

void TKClass_GraphicGroup::ParentUpdate(TKClass_GraphicElementar* AChild, TKL_PUType UpdateType)
{
    using namespace TK_GraphicGroup_impl;
    // During the primary calculation the group does nothing here, so children reporting a change
    // cannot start a second layout inside the first.
    if (InPrimaryCalc())
        return;
    TParentUpdateScope scope(*this);
    TKolvexReferenceDC context;
    TKolvexDC& calcDC = context.DC();
    if (UpdateType != KLPU_Delete && AChild) {
        const TKClass_GraphicBasic* moved = AChild->Basic();
        if (moved && IsDepthColumnKind(moved->Ident())) {
            // Other depth columns are shifted so that their zero lines stay level. A column at
            // YPos 500 with BasePY 80 sets the line at 580, so one with BasePY 120 moves to YPos
            // 460.
            const qint32 zeroLine = moved->YPos() + moved->BasePY();
            for (qsizetype i = 0; i < ChildCount(); ++i) {
                TKClass_GraphicElementar* child = Child(i);
                TKClass_GraphicBasic* childBasic = child ? child->Basic() : nullptr;
                if (child == AChild || !childBasic || !IsDepthColumnKind(childBasic->Ident()))
                    continue;
                MarkBefore(*child);
                childBasic->SetYPos(zeroLine - childBasic->BasePY());
                child->SetExtention();
                child->CalcWorldCoord();
                MarkAfter(*child);
                child->WasVertMoved = true;
            }
        }
        if (UpdateType == KLPU_Master)
            UpdateChildsByMaster(calcDC, AChild);
        // The frame grows only after the columns have been shifted, since a shifted column may now
        // stick out.
        Explose(0);
    } else {
        // After a deletion, or without a child, the master is elected again. If it is unchanged,
        // nothing is recalculated in this branch.
        TKClass_GraphicElementar* former = GetGroupMasterElement();
        TKClass_GraphicElementar* master = SetGroupMasterElement();
        if (!master) {
            UpdateChildsByMaster(calcDC, nullptr);
        } else if (master != former) {
            // The new master is calculated first, because the children that follow it are updated
            // next.
            CalcChild(calcDC, *master);
            UpdateChildsByMaster(calcDC, master);
        }
    }
    // Follows the growing of the frame, so stretched columns take the new height.
    StretchElements();
    if (CalcMinLimits())
        MarkAfter(*this);
}

// ---- Size ----

bool TKClass_GraphicGroup::ChildrenExtent(TKRect& Extent) const
{
    bool found = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        const TKClass_GraphicElementar* child = Child(i);
        // Stretched columns take their height from the group. Counting them would make nearly any
        // shrinking in CornerMove look like a conflict.
        if (!child || IsStretchedColumnKind(ElementKindOf(*child)))
            continue;
        const TKRect& e = child->ExtR;
        if (!found) {
            Extent = e;
            found = true;
        } else {
            Extent = TKRect{std::min(Extent.Left, e.Left), std::min(Extent.Top, e.Top), std::max(Extent.Right, e.Right),
                            std::max(Extent.Bottom, e.Bottom)};
        }
    }
    // On false, Extent has not been touched and must not be used.
    return found;
}

// Only grows the frame, never shrinks it. Zugabe is added on the right and at the bottom only: a
// right edge at 1000, a child ending at 1050 and Zugabe 20 give 1070.
bool TKClass_GraphicGroup::Explose(qint32 Zugabe)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    qint32 left = basic->XPos();
    qint32 top = basic->YPos();
    qint32 right = basic->XRight();
    qint32 bottom = basic->YBottom();
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        const TKClass_GraphicElementar* child = Child(i);
        if (!child)
            continue;
        const TKRect& e = child->ExtR;
        left = std::min(left, e.Left);
        right = std::max(right, e.Right + Zugabe);
        // A stretched column counts only for the width. Its height is that of the group, so with a
        // Zugabe above 0 the group would grow on every call.
        if (!IsStretchedColumnKind(ElementKindOf(*child))) {
            top = std::min(top, e.Top);
            bottom = std::max(bottom, e.Bottom + Zugabe);
        }
    }
    const bool changed =
        left != basic->XPos() || top != basic->YPos() || right != basic->XRight() || bottom != basic->YBottom();
    if (changed) {
        // Needs the old position, so it stands before SetElementPosition.
        TK_GraphicGroup_impl::MarkBefore(*this);
        basic->SetElementPosition(left, top, right - left, bottom - top);
        SetExtention();
        TK_GraphicGroup_impl::MarkAfter(*this);
    }
    TKClass_GraphicElementar::CalcWorldCoord();
    return changed;
}

bool TKClass_GraphicGroup::CalcMinLimits()
{
    using namespace TK_GraphicGroup_impl;
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    qint32 minX = kMinGroupSize;
    qint32 minY = kMinGroupSize;
    bool changed = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        const TKClass_GraphicBasic* childBasic = child ? child->Basic() : nullptr;
        if (!childBasic)
            continue;
        qint32 childMinX = 0;
        qint32 childMinY = 0;
        child->GetMinXY(childMinX, childMinY);
        minX = std::max(minX, childMinX);
        minY = std::max(minY, childMinY);
        // The right edge must reach the start of the child plus its minimum width. With the group
        // at 100..400 and a child at 350 needing 200, the edge goes to 550 and the width becomes
        // 450.
        if (basic->XRight() < childBasic->XPos() + childMinX) {
            basic->SetXWide(childBasic->XPos() + childMinX - basic->XPos());
            changed = true;
        }
        if (basic->YBottom() < childBasic->YPos() + childMinY) {
            basic->SetYWide(childBasic->YPos() + childMinY - basic->YPos());
            changed = true;
        }
    }
    // The stored minimum is the largest need of a single child, at least kMinGroupSize; the offset
    // of the child inside the group is not included.
    basic->SetMinXWide(minX);
    basic->SetMinYWide(minY);
    if (changed)
        SetExtention();
    return changed;
}

void TKClass_GraphicGroup::CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                                      bool CtrlPressed)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const QRect placement = CornerMovedPlacement(Corner, MinSize, ByX, ByY);
    const TKRect newRect{placement.x(), placement.y(), placement.x() + placement.width(),
                         placement.y() + placement.height()};
    // Ctrl always scales the children. Otherwise they keep their size unless they no longer fit: a
    // child ending at 500 with a new right edge at 400 makes all of them scale.
    bool scale = CtrlPressed;
    TKRect children;
    if (!scale && ChildrenExtent(children))
        scale = children.Left < newRect.Left || children.Top < newRect.Top || children.Right > newRect.Right
                || children.Bottom > newRect.Bottom;
    AddRectToUpdOld(ScreenRefreshRectangle);
    // The children scale from the old rectangle (ExtR) to the new one.
    if (scale) {
        for (qsizetype i = 0; i < ChildCount(); ++i) {
            if (TKClass_GraphicElementar* child = Child(i))
                child->ScaleToNewGroupSize(newRect);
        }
    }
    // Has to follow the scaling, because ExtR is the old rectangle until SetExtention runs.
    basic->SetElementPosition(placement.x(), placement.y(), placement.width(), placement.height());
    SetExtention();
    CalcWorldCoord();
    CalcDraw(CalcDC);
}

// ---- Element parameters ----

void TKClass_GraphicGroup::PrepareLinkSorter()
{
    FLinkSorter.DeleteAll();
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        if (!child)
            continue;
        // Elements without a calculation level go to the front, each before the one put there
        // earlier, so A and B end up as B, A. The others are placed by Insert.
        if (child->CalculationLevel() > 0)
            FLinkSorter.Insert(child);
        else
            FLinkSorter.AtInsert(0, child);
    }
}

void TKClass_GraphicGroup::SetGroupElementParams()
{
    PrepareLinkSorter();
    for (qsizetype i = 0; i < FLinkSorter.Count(); ++i) {
        if (auto* child = dynamic_cast<TKClass_GraphicElementar*>(FLinkSorter.At(i)))
            child->SetParams();
    }
    // The list holds plain pointers to the children; emptying it leaves none behind for a child
    // deleted later.
    FLinkSorter.DeleteAll();
}

// ---- Scale ----

void TKClass_GraphicGroup::SetScale(quint32 NewScale)
{
    if (TKClass_ScaleParams* scale = GetGroupScaleProperties())
        scale->SetScale(NewScale);
}

void TKClass_GraphicGroup::ResetStartOnDataSequence()
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    // Acts only if the scale starts on the data sequence. The range then returns to automatic,
    // with both limits at 0.
    if (!scale || !scale->StartOnDataSequence())
        return;
    scale->SetAutoRange(true);
    scale->SetRangeFrom(0.0);
    scale->SetRangeTo(0.0);
}

void TKClass_GraphicGroup::CheckScaleField()
{
    using namespace TK_GraphicGroup_impl;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale)
        return;
    const TKClass_LoadedKolvexObject* frameObject = GetFirstFrameObject();
    const TKClass_KolvexObject* object = frameObject ? frameObject->LoadedObject() : nullptr;
    double value = 0.0;
    // The order matters: value may be compared only after FieldValue has succeeded. A text that is
    // no number leaves the scale alone.
    if (object && !scale->ScaleField().isEmpty() && FieldValue(*object, scale->ScaleField(), value)
        && value >= kMinFieldScale && value <= kMaxFieldScale) {
        // Halves round to the even number, so 250.5 becomes 250 and 251.5 becomes 252.
        scale->SetScale(quint32(RoundHalfEven(value)));
        // The automatic scale and page fitting are switched off so that the scale from the field
        // stays in force.
        scale->SetAutoScale(false);
        scale->SetFitToPage(false);
    }
    // Reset first, so a missing, unreadable or out of range angle leaves the factor at 1 instead
    // of an earlier result.
    scale->AngleFactor = 1.0;
    if (object && !scale->AngleField().isEmpty() && FieldValue(*object, scale->AngleField(), value) && value >= 0.0
        && value <= kRightAngle) {
        // The cosine needs the angle from the vertical. If 0 means horizontal, 30 becomes 60 and
        // the factor is 0.5.
        const double angle = scale->AngleNullHorizontal() ? kRightAngle - value : value;
        // At exactly 90 degrees the factor stays 1, since the cosine would bring it down to about
        // 0.
        if (angle < kRightAngle)
            scale->AngleFactor = std::cos(angle * std::numbers::pi / 180.0);
    }
}

// ---- Page ranges ----

void TKClass_GraphicGroup::GetMaxPageBegEndT(qint32 ThePage, double& BegT, double& EndT, qint32& MinYPos)
{
    // The start values are chosen so that the first column replaces them. If no column reaches the
    // page, BegT stays greater than EndT, which callers can test.
    BegT = 1e10;
    EndT = -1e10;
    MinYPos = std::numeric_limits<qint32>::max();
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_GraphicBasic* basic = Basic();
    if (!scale || !basic)
        return;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TKClass_GraphicElementar* child = Child(i);
        const TKClass_GraphicBasic* childBasic = child ? child->Basic() : nullptr;
        // Columns that are not calculated, have no picture or have fewer pages than ThePage do not
        // count.
        if (!childBasic || !IsDepthColumnKind(childBasic->Ident()) || !child->CalcOKAndHasPict()
            || child->GetPageC() < ThePage)
            continue;
        // With an automatic range the first page begins at the column's smallest depth; other
        // pages use their stored start.
        const double begin = ThePage == 1 && scale->AutoRange() ? child->GetMinTiefe() : child->GetPageBeg(ThePage);
        // Only a column that lowers BegT can change MinYPos; one that starts at the same depth as
        // an earlier column is not considered.
        if (begin < BegT) {
            BegT = begin;
            qint32 top = childBasic->BeginPY();
            if (ThePage == 1) {
                // On the first page a column starting above zero, such as at -2, is measured from
                // its upper edge, except for KLOT_ESondi.
                if (childBasic->Ident() != KLOT_ESondi && begin < 0)
                    top = childBasic->YPos();
                if (scale->MoveNullBase())
                    top += MaxBasePY;
            }
            // MinYPos is relative to the top of the group, not to the page.
            MinYPos = std::min(MinYPos, top - basic->YPos());
        }
        EndT = std::max(EndT, child->GetPageEnd(ThePage));
    }
}
