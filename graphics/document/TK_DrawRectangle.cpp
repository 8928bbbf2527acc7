// STORED FORMAT: rectangles, circles and ellipses. A change needs a round-trip test.
#include "graphics/document/TK_DrawRectangle.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace TK_DrawRectangle_impl {
namespace {

// Message numbers of the shape names; UserClassName falls back on them, while GetObjName returns
// them directly.
constexpr quint16 kMsgRectangle = 1004;
constexpr quint16 kMsgEllipse = 1006;
constexpr quint16 kMsgCircle = 1007;
// "Limit exceeded": the element's problem when its region would need a larger shade factor.
constexpr quint16 kMsgLimitExceeded = 8587;

// The help topics of a shape: element, placement, fill and outline, sign, sign definitions, sign
// colours, outline line.
struct THelpTopics {
    // The tables below fill these fields by position, so a reordered or inserted field silently
    // shifts the topics of all three shapes.
    qint32 Element, Placement, SignOutLine, Sign, SignDefs, SignColors, OutLine;
};
constexpr THelpTopics kRectangleHelp{490, 492, 494, 496, 502, 504, 506};
constexpr THelpTopics kCircleHelp{2244, 2246, 2248, 2250, 2252, 2254, 2256};
constexpr THelpTopics kEllipseHelp{602, 604, 606, 608, 610, 612, 614};

// Round half to even, limited to the 32-bit range.
qint32 RoundToInt(double value)
{
    // The limit is applied to the 64-bit value, because narrowing first would already have lost
    // the high bits. Half to even means that 2.5 gives 2 and 3.5 gives 4.
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Sorts the edges so that Left <= Right and Top <= Bottom, as the width and distance calculations
// below expect; Left 50 with Right 10 becomes 10 and 50.
TKRect Normalised(const TKRect& r)
{
    return TKRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                  std::max(r.Top, r.Bottom)};
}

// The x factor of the page's projection; 0 without a page.
double ProjectionScaleX(const TKClass_GraphicPage* page)
{
    // A page without projection parameters counts like no page: the factor 0 makes the world
    // radius 0 instead of leaving an outdated value.
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    return projection ? projection->ScaleX() : 0.0;
}

// The enclosing group element; none outside a group.
const TKClass_GraphicElementar* GroupOf(const TKClass_GraphicElementar& element)
{
    return ObjectAs<TKClass_GraphicElementar>(element.GetParentClass(GraphicGroupClassID));
}

// The element's own name wins; a missing placement is treated like an empty name, so the message
// text is the fallback in both cases.
QString NameOrMessage(const TKClass_GraphicElementar& element, quint16 message)
{
    const TKClass_GraphicBasic* basic = element.Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(message) : name;
}

TKClass_SignOutLine* SignOutLineOf(const TKClass_GraphicElementar& element)
{
    return element.GetObjectAs<TKClass_SignOutLine>(TKClass_GraphicElementar::ObjGraphicProperties);
}

// Null when the fill-and-outline object is missing; the export methods use that to leave the
// outline out.
TKClass_Line* OutLineOf(const TKClass_GraphicElementar& element)
{
    const TKClass_SignOutLine* signOutLine = SignOutLineOf(element);
    return signOutLine ? signOutLine->OutLine() : nullptr;
}

// Each link of the chain may be missing, and the result is then null.
TK_Kolvex* SignDefsOf(const TKClass_GraphicElementar& element)
{
    const TKClass_SignOutLine* signOutLine = SignOutLineOf(element);
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    return sign ? sign->SignDefs() : nullptr;
}

void SetIdent(TKClass_GraphicElementar& element, quint16 ident)
{
    // Without a placement there is nowhere to keep the ident, and the call does nothing.
    if (TKClass_GraphicBasic* basic = element.Basic())
        basic->SetIdent(ident);
}

// The extent of an element placed about its centre with the two sizes.
TKRect CentredExtent(qint32 x, qint32 y, qint32 width, qint32 height)
{
    // Both halves are integer divisions, so an odd size loses one unit: width 101 about x 200
    // gives 150 to 250, which is 100 wide.
    return TKRect{x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

} // namespace
} // namespace TK_DrawRectangle_impl

// ---------------------------------------------------------------------------------------------
// The elliptic region

QRegion GetEllipseContureRegion(TKClass_GraphicElementar& Element, TKL_DestType Destination, const TWO_System& World,
                                qint32& ShadeFactor)
{
    using namespace TK_DrawRectangle_impl;
    // The region is built from ExtR and not from the placement, so SetExtention must have run
    // since the last change of position or size.
    const TKRect extent = Normalised(Element.ExtR);
    // For these two destinations the region stays in page units, divided by ShadeFactor. The
    // caller has to apply the same factor to whatever it combines with the region.
    if (Destination == KLDT_Printer || Destination == KLDT_HTML) {
        ShadeFactor = 1;
        // The factor starts at 1 and is adjusted in place to suit the extent; the limit is tested
        // on the adjusted value.
        AdjustScaleDivisorForRect(extent, ShadeFactor);
        if (ShadeFactor > EllipseRegionMaxShadeFactor) {
            // The platform would have retried without end; the fill is left out instead.
            ShadeFactor = EllipseRegionMaxShadeFactor;
            // The problem is recorded at the element under its user-visible name and not thrown,
            // so drawing goes on. The caller receives an empty region together with the limited
            // factor.
            EKolvexError problem = EKolvexError::CreateRes(kMsgLimitExceeded);
            problem.AddErrorLine(Element.UserClassName());
            Element.AddGraphException(problem);
            return QRegion();
        }
        // The edges are divided first and the size is taken from the divided edges, so both ends
        // lie on the scaled grid. With Left 5, Right 12 and factor 3 the edges are 1 and 4 and the
        // width is 3, whereas dividing the width 7 would give 2.
        const qint32 left = extent.Left / ShadeFactor;
        const qint32 top = extent.Top / ShadeFactor;
        return QRegion(left, top, extent.Right / ShadeFactor - left, extent.Bottom / ShadeFactor - top,
                       QRegion::Ellipse);
    }
    // Other destinations get the region in device pixels, with no scaling left for the caller.
    ShadeFactor = 1;
    // Sorted once more after the conversion, because a world system whose axis runs the other way
    // swaps the edges.
    const TKRect d = Normalised(World.ConWRect(extent));
    // Both edge pixels belong to the shape, hence the + 1: device edges 10 and 19 give a width of
    // 10.
    return QRegion(d.Left, d.Top, d.Right - d.Left + 1, d.Bottom - d.Top + 1, QRegion::Ellipse);
}

// ---------------------------------------------------------------------------------------------
// The position record's shapes

void ForEachPositionRecordShape(const TK_Kolvex* Element,
                                const std::function<void(qint32 X, qint32 Y, qint32 X2, qint32 Y2)>& Shape)
{
    // The record belongs to the page, not to the element, so an element outside a page has no
    // shapes to report.
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(Element);
    if (!page)
        return;
    const TKL_ObjPKoord& record = page->ObjPosPoint;
    // Status 1 reports the old shape and then the new one, 2 the old one alone, 0 the new one
    // alone; with another status Shape is not called. What X2 and Y2 mean is up to the element
    // type: a circle reads X2 as its radius and ignores Y2, an ellipse reads full width and
    // height.
    if (record.ChangeStatus == 1 || record.ChangeStatus == 2)
        Shape(record.OldNewPointX1, record.OldNewPointY1, record.OldNewPointX2, record.OldNewPointY2);
    if (record.ChangeStatus == 0 || record.ChangeStatus == 1)
        Shape(record.NewPointX1, record.NewPointY1, record.NewPointX2, record.NewPointY2);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DrawRectangle

void TKClass_DrawRectangle::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2);
}

void TKClass_DrawRectangle::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // Rounded is a run-time setting: it starts as false here, so code that wants round corners has
    // to set it after this call.
    Rounded = false;
}

// Hands one topic to each part of the element. The sub-objects must exist by now; parts of a
// missing sign are passed on as null, and a missing fill-and-outline object ends the chain early.
void TKClass_DrawRectangle::InitHelpClassID()
{
    using namespace TK_DrawRectangle_impl;
    FHelpClassID = kRectangleHelp.Element;
    SetSubObjectHelpClassID(Basic(), kRectangleHelp.Placement);
    TKClass_SignOutLine* signOutLine = SignOutLine();
    SetSubObjectHelpClassID(signOutLine, kRectangleHelp.SignOutLine);
    if (signOutLine) {
        TKClass_GraphicSign* sign = signOutLine->Sign();
        SetSubObjectHelpClassID(sign, kRectangleHelp.Sign);
        SetSubObjectHelpClassID(sign ? sign->SignDefs() : nullptr, kRectangleHelp.SignDefs);
        SetSubObjectHelpClassID(sign ? sign->Colors() : nullptr, kRectangleHelp.SignColors);
        SetSubObjectHelpClassID(signOutLine->OutLine(), kRectangleHelp.OutLine);
    }
}

void TKClass_DrawRectangle::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    TK_DrawRectangle_impl::SetIdent(*this, KLOT_Rectangle);
}

QString TKClass_DrawRectangle::UserClassName() const
{
    return TK_DrawRectangle_impl::NameOrMessage(*this, TK_DrawRectangle_impl::kMsgRectangle);
}

// Unlike UserClassName this ignores the element's own name and gives the kind of shape.
QString TKClass_DrawRectangle::GetObjName()
{
    return GetResMessage(TK_DrawRectangle_impl::kMsgRectangle);
}

TK_Kolvex* TKClass_DrawRectangle::TreeViewUI_DefaultClass()
{
    return TK_DrawRectangle_impl::SignDefsOf(*this);
}

TKClass_SignOutLine* TKClass_DrawRectangle::SignOutLine() const
{
    return TK_DrawRectangle_impl::SignOutLineOf(*this);
}

TKClass_Line* TKClass_DrawRectangle::OutLine() const
{
    return TK_DrawRectangle_impl::OutLineOf(*this);
}

void TKClass_DrawRectangle::DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions)
{
    // Edges are passed on as they are in both branches; only the corner size needs them
    // independent of their order.
    if (!Rounded) {
        World.Rectangle(DC, ExtR);
        return;
    }
    // A quarter of the shorter side, so that the corners stay in proportion: 400 by 100 gives 25.
    // The absolute values allow for swapped edges, and a side below 4 units gives 0.
    const qint32 corner = std::min(std::abs(ExtR.Right - ExtR.Left), std::abs(ExtR.Bottom - ExtR.Top)) / 4;
    World.RoundRectangle(DC, ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, corner, corner);
}

void TKClass_DrawRectangle::DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions)
{
    // Without an outline nothing is exported here; the fill takes its own way through
    // DrawObjectHatchToIO. The layer comes from the placement, which therefore must exist.
    if (const TKClass_Line* line = OutLine())
        ExportGroup.AddRectangle(*line, Basic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TKClass_DrawRectangle::DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup)
{
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    if (const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr)
        ExportGroup.AddRectangleHatch(*sign, Basic()->Layer(), ExtR);
}

// Uses this object as a reusable drawing tool: it takes over parent, position, layer and style
// from the arguments and then draws. All of these stay set afterwards, so one instance can serve a
// series of calls but must not be an element whose own placement matters. Placement and
// fill-and-outline object must exist.
void TKClass_DrawRectangle::SimpleRectangleOut(TK_Kolvex* AParentKolvex, quint8 Layer, TKolvexDC* DrawDC,
                                               TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                               const TKClass_SignOutLine* ASignOutLine,
                                               const TKL_DrawOptions& DrawOpt, const TKRect& ARect)
{
    ParentKolvex = AParentKolvex;
    TKClass_GraphicBasic* basic = Basic();
    // The placement holds a corner and a size, so the edges are converted: 10, 20, 110, 70 becomes
    // position 10, 20 with size 100 by 50.
    basic->SetElementPosition(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
    basic->SetLayer(Layer);
    // The contour is drawn from ExtR, so the extent has to follow the new position before
    // DrawToDevice; otherwise the rectangle of the previous call would appear.
    SetExtention();
    // With null the fill and outline of the previous call, or the initial ones, stay in use.
    if (ASignOutLine)
        SignOutLine()->AssignClass(ASignOutLine);
    const TKL_DrawOptions options = DrawOpt;
    DrawToDevice(DrawDC, ParentClass, options, World);
}

// The counterpart of SimpleRectangleOut for a fill: it takes over a sign alone and sets the
// outline style to 0. That style persists in the object, so a later SimpleRectangleOut on the same
// instance has to pass its own ASignOutLine to get another outline.
void TKClass_DrawRectangle::SimpleBackGroundOut(TK_Kolvex* AParentKolvex, quint8 Layer, TKolvexDC* DrawDC,
                                                TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                                const TKClass_GraphicSign* ABackGround, const TKL_DrawOptions& DrawOpt,
                                                const TKRect& ARect)
{
    ParentKolvex = AParentKolvex;
    TKClass_GraphicBasic* basic = Basic();
    basic->SetElementPosition(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
    basic->SetLayer(Layer);
    SetExtention();
    TKClass_SignOutLine* signOutLine = SignOutLine();
    signOutLine->OutLine()->SetStyle(0);
    // With null the sign already held by this object is drawn.
    if (ABackGround)
        signOutLine->Sign()->AssignClass(ABackGround);
    const TKL_DrawOptions options = DrawOpt;
    DrawToDevice(DrawDC, ParentClass, options, World);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DrawCircle

void TKClass_DrawCircle::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2);
}

void TKClass_DrawCircle::InitHelpClassID()
{
    using namespace TK_DrawRectangle_impl;
    FHelpClassID = kCircleHelp.Element;
    SetSubObjectHelpClassID(Basic(), kCircleHelp.Placement);
    TKClass_SignOutLine* signOutLine = SignOutLine();
    SetSubObjectHelpClassID(signOutLine, kCircleHelp.SignOutLine);
    if (signOutLine) {
        TKClass_GraphicSign* sign = signOutLine->Sign();
        SetSubObjectHelpClassID(sign, kCircleHelp.Sign);
        SetSubObjectHelpClassID(sign ? sign->SignDefs() : nullptr, kCircleHelp.SignDefs);
        SetSubObjectHelpClassID(sign ? sign->Colors() : nullptr, kCircleHelp.SignColors);
        SetSubObjectHelpClassID(signOutLine->OutLine(), kCircleHelp.OutLine);
    }
}

void TKClass_DrawCircle::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    TK_DrawRectangle_impl::SetIdent(*this, KLOT_Circle);
}

// The radius is kept in the placement's width field, so XWide of a circle is half of its real
// width. Code that treats elements alike must not take it for the full size, as it is for an
// ellipse.
qint32 TKClass_DrawCircle::Radius() const { return Basic()->XWide(); }
void TKClass_DrawCircle::SetRadius(qint32 Value) { Basic()->SetXWide(Value); }
qint32 TKClass_DrawCircle::MinRadius() const { return Basic()->MinXWide(); }
void TKClass_DrawCircle::SetMinRadius(qint32 Value) { Basic()->SetMinXWide(Value); }
// The radius in world units; CalcWorldCoord recomputes it from the page radius, so a value set
// here lasts only until then.
double TKClass_DrawCircle::RRadius() const { return Basic()->RXWide(); }
void TKClass_DrawCircle::SetRRadius(double Value) { Basic()->SetRXWide(Value); }

QString TKClass_DrawCircle::UserClassName() const
{
    return TK_DrawRectangle_impl::NameOrMessage(*this, TK_DrawRectangle_impl::kMsgCircle);
}

QString TKClass_DrawCircle::GetObjName()
{
    return GetResMessage(TK_DrawRectangle_impl::kMsgCircle);
}

TK_Kolvex* TKClass_DrawCircle::TreeViewUI_DefaultClass()
{
    return TK_DrawRectangle_impl::SignDefsOf(*this);
}

TKClass_SignOutLine* TKClass_DrawCircle::SignOutLine() const
{
    return TK_DrawRectangle_impl::SignOutLineOf(*this);
}

TKClass_Line* TKClass_DrawCircle::OutLine() const
{
    return TK_DrawRectangle_impl::OutLineOf(*this);
}

QRegion TKClass_DrawCircle::GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World,
                                                   qint32& ShadeFactor)
{
    // The region depends on ExtR, while the contour below is drawn from the placement. Both agree
    // only when SetExtention has followed a change of centre or radius.
    return GetEllipseContureRegion(*this, Destination, World, ShadeFactor);
}

void TKClass_DrawCircle::DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions)
{
    const TKClass_GraphicBasic* basic = Basic();
    World.Circle(DC, basic->XPos(), basic->YPos(), basic->XWide());
}

void TKClass_DrawCircle::DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (const TKClass_Line* line = OutLine())
        ExportGroup.AddCircle(*line, basic->Layer(), basic->XPos(), basic->YPos(), basic->XWide());
}

// The meaning of ByX depends on the corner. For corners 1 to 4 it is the finished new radius, as
// CheckByXByY returns it, and ByY is not needed; for corner 0 both values are the offset of the
// centre. Other corners draw nothing.
void TKClass_DrawCircle::DrawFaks(TKolvexDC& DC, qint32, qint32 ByX, qint32 ByY, qint32 Corner,
                                  const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (Corner >= 1 && Corner <= 4)
        World.Circle(DC, basic->XPos(), basic->YPos(), ByX);
    else if (Corner == 0)
        World.Circle(DC, basic->XPos() + ByX, basic->YPos() + ByY, basic->XWide());
}

void TKClass_DrawCircle::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    // The third value of the record is the radius, matching what SetPosPoint prepares; the fourth
    // has no use for a circle.
    ForEachPositionRecordShape(this,
                               [&](qint32 x, qint32 y, qint32 radius, qint32) { World.Circle(DC, x, y, radius); });
}

void TKClass_DrawCircle::SetExtention()
{
    const TKClass_GraphicBasic* basic = Basic();
    // Without a placement the extent is reset, so no old box remains.
    if (!basic) {
        ExtR = TKRect();
        return;
    }
    // The radius reaches out on both sides of the centre: centre 100, 80 with radius 30 gives 70,
    // 50, 130, 110.
    const qint32 r = basic->XWide();
    ExtR = TKRect{basic->XPos() - r, basic->YPos() - r, basic->XPos() + r, basic->YPos() + r};
}

void TKClass_DrawCircle::CalcWorldCoord()
{
    TKClass_GraphicElementar::CalcWorldCoord();
    // The inherited step does not know that the width is a radius, so it comes first and the world
    // radius is set over its result. Without a page the factor is 0, and so is the radius.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetRXWide(basic->XWide() * TK_DrawRectangle_impl::ProjectionScaleX(GraphicDocumentPageOf(this)));
}

// Turns a mouse movement into a permitted one. For corner 0 the values stay an offset; for corners
// 1 to 4 they come back as the new radius, in ByX and ByY alike, and DrawFaks and CornerMove rely
// on that change of meaning. Passing the result in again would treat the radius as a movement.
void TKClass_DrawCircle::CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize,
                                     bool ShiftPressed)
{
    using namespace TK_DrawRectangle_impl;
    if (Corner == 0) {
        // Moving is the rule of the elements placed about their centre.
        CheckByXByYEllipse(Corner, NewPoly, ByX, ByY, MinSize, ShiftPressed);
        return;
    }
    if (Corner < 1 || Corner > 4)
        return;
    const TKClass_GraphicBasic* basic = Basic();
    const qint32 x = basic->XPos();
    const qint32 y = basic->YPos();
    const qint32 r = basic->XWide();
    // A circle scales in both directions at once, so a lock on one of them blocks the drag. The
    // present radius is returned instead of 0, because the caller takes the values as the new
    // size.
    if (IsFixed() || !CanScaleH() || !CanScaleV()) {
        ByX = r;
        ByY = r;
        return;
    }
    // Horizontal movement alone decides. With radius 40 and ByX 15, corners 2 and 4 grow to 55,
    // while corners 1 and 3 shrink to 25.
    qint32 radius = Corner == 2 || Corner == 4 ? r + ByX : r - ByX;
    if (const TKClass_GraphicElementar* group = GroupOf(*this)) {
        const TKRect g = Normalised(group->ExtR);
        // Inside a group the radius may reach the nearest group edge: with x 100 and a group from
        // 30 to 180 the distances are 70 and 80, so 70 is the horizontal limit. The next line does
        // the same vertically. The element's own minimum applies only outside a group.
        radius = std::min({radius, x - g.Left, g.Right - x});
        radius = std::min({radius, y - g.Top, g.Bottom - y});
    } else if (basic->MinXWide() != -1) {
        radius = std::max(radius, basic->MinXWide());
    }
    // Applied last, so MinSize takes precedence over the group limit. It also catches a drag
    // across the centre, where the radius has become negative.
    radius = std::max(radius, MinSize);
    ByX = radius;
    ByY = radius;
}

// ByX must already be the new radius from CheckByXByY; corner, minimum size, ByY and the key state
// no longer matter at this point.
void TKClass_DrawCircle::CornerMove(TKolvexDC& CalcDC, qint32, qint32, qint32 ByX, qint32, bool)
{
    TKClass_GraphicBasic* basic = Basic();
    basic->SetXWide(ByX);
    // The world radius is brought up to date before CalcDraw; CalcWorldCoord at the end computes
    // it again along with the other world coordinates.
    if (const TKClass_GraphicPage* page = GraphicDocumentPageOf(this))
        basic->SetRXWide(ByX * TK_DrawRectangle_impl::ProjectionScaleX(page));
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// The group's ExtR must still hold the old extent when this is called, since the factors come from
// old against new. A group going from 0..200 to 100..200 gives sx 0.5, and a centre at 50 moves to
// 100 + 25 = 125.
void TKClass_DrawCircle::ScaleToNewGroupSize(const TKRect& NewGroupRect)
{
    using namespace TK_DrawRectangle_impl;
    const TKClass_GraphicElementar* group = GroupOf(*this);
    TKClass_GraphicBasic* basic = Basic();
    if (!group || !basic)
        return;
    // Deliberately left unsorted: the differences keep their sign, so a mirrored group yields a
    // negative factor and the centre changes sides.
    const TKRect g = group->ExtR;
    // A group of no width (or height) leaves that axis unscaled.
    const double sx =
        g.Right != g.Left ? double(NewGroupRect.Right - NewGroupRect.Left) / double(g.Right - g.Left) : 1.0;
    const double sy =
        g.Bottom != g.Top ? double(NewGroupRect.Bottom - NewGroupRect.Top) / double(g.Bottom - g.Top) : 1.0;
    // On an axis without extent the centre keeps its coordinate as well; it is not moved to the
    // new edge.
    if (g.Right != g.Left)
        basic->SetXPos(NewGroupRect.Left + RoundToInt(double(basic->XPos() - g.Left) * sx));
    if (g.Bottom != g.Top)
        basic->SetYPos(NewGroupRect.Top + RoundToInt(double(basic->YPos() - g.Top) * sy));
    // The smaller factor keeps the circle round and within the narrower direction: 0.5 and 2.0
    // turn radius 40 into 20. The absolute values keep the radius positive in a mirrored group. An
    // axis without extent takes part with 1.0, so the radius cannot grow there.
    basic->SetXWide(RoundToInt(basic->XWide() * std::min(std::fabs(sx), std::fabs(sy))));
    // The placement is final here, and both the extent and the world coordinates are derived from
    // it.
    SetExtention();
    CalcWorldCoord();
}

void TKClass_DrawCircle::GetMinXY(qint32& MinX, qint32& MinY)
{
    const qint32 minRadius = Basic()->MinXWide();
    // The stored minimum is a radius, but the caller gets full sizes: 15 becomes 30. The marker -1
    // for no minimum is passed through, as doubling it would give -2 and lose its meaning.
    MinX = minRadius == -1 ? -1 : 2 * minRadius;
    MinY = MinX;
}

void TKClass_DrawCircle::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    // The record of the elements placed about their centre, with the radius as the only size.
    SetPosPointEllipse(Mode, Corner, ByX, ByY);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    if (!page || !Basic())
        return;
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // These fields overwrite what SetPosPointEllipse has just entered, so they must follow that
    // call. The second size is cleared in page and world units, because a circle has none.
    record.ObjPointType = 3;
    record.ObjPointY2 = 0;
    record.ObjPointWY2 = 0;
}

// ---------------------------------------------------------------------------------------------
// TKClass_DrawEllipse

void TKClass_DrawEllipse::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2);
}

void TKClass_DrawEllipse::InitHelpClassID()
{
    using namespace TK_DrawRectangle_impl;
    FHelpClassID = kEllipseHelp.Element;
    SetSubObjectHelpClassID(Basic(), kEllipseHelp.Placement);
    TKClass_SignOutLine* signOutLine = SignOutLine();
    SetSubObjectHelpClassID(signOutLine, kEllipseHelp.SignOutLine);
    if (signOutLine) {
        TKClass_GraphicSign* sign = signOutLine->Sign();
        SetSubObjectHelpClassID(sign, kEllipseHelp.Sign);
        SetSubObjectHelpClassID(sign ? sign->SignDefs() : nullptr, kEllipseHelp.SignDefs);
        SetSubObjectHelpClassID(sign ? sign->Colors() : nullptr, kEllipseHelp.SignColors);
        SetSubObjectHelpClassID(signOutLine->OutLine(), kEllipseHelp.OutLine);
    }
}

void TKClass_DrawEllipse::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    TK_DrawRectangle_impl::SetIdent(*this, KLOT_Ellipse);
}

QString TKClass_DrawEllipse::UserClassName() const
{
    return TK_DrawRectangle_impl::NameOrMessage(*this, TK_DrawRectangle_impl::kMsgEllipse);
}

QString TKClass_DrawEllipse::GetObjName()
{
    return GetResMessage(TK_DrawRectangle_impl::kMsgEllipse);
}

TK_Kolvex* TKClass_DrawEllipse::TreeViewUI_DefaultClass()
{
    return TK_DrawRectangle_impl::SignDefsOf(*this);
}

TKClass_SignOutLine* TKClass_DrawEllipse::SignOutLine() const
{
    return TK_DrawRectangle_impl::SignOutLineOf(*this);
}

TKClass_Line* TKClass_DrawEllipse::OutLine() const
{
    return TK_DrawRectangle_impl::OutLineOf(*this);
}

QRegion TKClass_DrawEllipse::GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World,
                                                    qint32& ShadeFactor)
{
    return GetEllipseContureRegion(*this, Destination, World, ShadeFactor);
}

void TKClass_DrawEllipse::DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions)
{
    // Drawn from the extent, unlike the circle, so a changed placement shows only after
    // SetExtention.
    World.Ellipse(DC, ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TKClass_DrawEllipse::DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions)
{
    if (const TKClass_Line* line = OutLine())
        ExportGroup.AddEllipse(*line, Basic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

// For corners 1 to 4 ByX and ByY are the new full width and height about the unchanged centre: 120
// and 60 at 100, 100 give 40, 70, 160, 130. For corner 0 they move the centre and the size stays.
void TKClass_DrawEllipse::DrawFaks(TKolvexDC& DC, qint32, qint32 ByX, qint32 ByY, qint32 Corner,
                                   const TWO_System& World)
{
    using namespace TK_DrawRectangle_impl;
    const TKClass_GraphicBasic* basic = Basic();
    TKRect r;
    if (Corner >= 1 && Corner <= 4)
        r = CentredExtent(basic->XPos(), basic->YPos(), ByX, ByY);
    else if (Corner == 0)
        r = CentredExtent(basic->XPos() + ByX, basic->YPos() + ByY, basic->XWide(), basic->YWide());
    else
        return;
    World.Ellipse(DC, r.Left, r.Top, r.Right, r.Bottom);
}

void TKClass_DrawEllipse::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    // The record holds the centre and the full sizes, so each shape goes through the same halving
    // as the real extent and the outlines match the drawn element.
    ForEachPositionRecordShape(this, [&](qint32 x, qint32 y, qint32 width, qint32 height) {
        const TKRect r = TK_DrawRectangle_impl::CentredExtent(x, y, width, height);
        World.Ellipse(DC, r.Left, r.Top, r.Right, r.Bottom);
    });
}

void TKClass_DrawEllipse::SetExtention()
{
    const TKClass_GraphicBasic* basic = Basic();
    // XPos and YPos are the centre, not the top left corner as in the rectangle's placement, so
    // the sizes are halved to both sides.
    ExtR = basic ? TK_DrawRectangle_impl::CentredExtent(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide())
                 : TKRect();
}

void TKClass_DrawEllipse::CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize,
                                      bool ShiftPressed)
{
    // The shared rule for elements placed about their centre; the circle uses it for moving only
    // and has its own rule for the corners.
    CheckByXByYEllipse(Corner, NewPoly, ByX, ByY, MinSize, ShiftPressed);
}

void TKClass_DrawEllipse::CornerMove(TKolvexDC& CalcDC, qint32, qint32, qint32 ByX, qint32 ByY, bool)
{
    // Only the two sizes are passed on: about a fixed centre, it makes no difference which corner
    // was dragged.
    CornerMoveEllipse(CalcDC, ByX, ByY);
}

void TKClass_DrawEllipse::ScaleToNewGroupSize(const TKRect& NewGroupRect)
{
    ScaleToNewGroupSizeEllipse(NewGroupRect);
}

void TKClass_DrawEllipse::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    // The record is kept as it is filled here, with both sizes; the circle adjusts it afterwards.
    SetPosPointEllipse(Mode, Corner, ByX, ByY);
}
