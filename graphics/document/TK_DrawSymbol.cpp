// STORED FORMAT: the symbol element. A change needs a round-trip test.
#include "graphics/document/TK_DrawSymbol.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/World.h"

#include <cstdlib>

namespace TK_DrawSymbol_impl {
namespace {

// Message number of the display name. UserClassName falls back to it and GetObjName returns it
// even when the element has a name of its own.
constexpr quint16 kMsgSymbol = 1061;
constexpr qint32 kHelpElement = 1050;
constexpr qint32 kHelpPlacement = 1052;
constexpr qint32 kHelpSymbol = 1054;
constexpr qint32 kHelpSymbolReference = 1056;
constexpr qint32 kHelpSignOutLine = 2271;
// The width a symbol asks for in a column (1/10 mm).
constexpr qint32 kMinElementWidth = 20;

// The box of the size about the centre, halves truncated.
TKRect CentredBox(qint32 x, qint32 y, qint32 width, qint32 height)
{
    // Each half is truncated by itself, so an odd size loses one unit: x 100 with width 31 gives
    // 85 to 115, a box 30 wide.
    return TKRect{x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

} // namespace
} // namespace TK_DrawSymbol_impl

void TKClass_DrawSymbol::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    // ObjBasic and ObjSymbol are the ids under which the two children are looked up again;
    // Symbol() finds its object through ObjSymbol.
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_GraphicSymbol>(), ObjSymbol, 2);
}

void TKClass_DrawSymbol::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    SitePlanSceneOffsetX = 0;
    SitePlanSceneOffsetY = 0;
}

void TKClass_DrawSymbol::InitHelpClassID()
{
    using namespace TK_DrawSymbol_impl;
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    TKClass_GraphicSymbol* symbol = Symbol();
    SetSubObjectHelpClassID(symbol, kHelpSymbol);
    // Both nested objects hang on the symbol, so the null check has to come before each lookup.
    SetSubObjectHelpClassID(symbol ? symbol->SymbolDefs() : nullptr, kHelpSymbolReference);
    SetSubObjectHelpClassID(symbol ? symbol->SignOutLine() : nullptr, kHelpSignOutLine);
}

void TKClass_DrawSymbol::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_Symbol);
}

QString TKClass_DrawSymbol::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    // A missing placement and an empty ElementName end the same way: the name is empty and the
    // message text is used.
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(TK_DrawSymbol_impl::kMsgSymbol) : name;
}

QString TKClass_DrawSymbol::GetObjName()
{
    return GetResMessage(TK_DrawSymbol_impl::kMsgSymbol);
}

TK_Kolvex* TKClass_DrawSymbol::TreeViewUI_DefaultClass()
{
    const TKClass_GraphicSymbol* symbol = Symbol();
    return symbol ? symbol->SymbolDefs() : nullptr;
}

// SignOutLine, OutLine and TreeViewUI_DefaultClass all reach the symbol through here, and each
// passes a null result on to its caller.
TKClass_GraphicSymbol* TKClass_DrawSymbol::Symbol() const
{
    return GetObjectAs<TKClass_GraphicSymbol>(ObjSymbol);
}

TKClass_SignOutLine* TKClass_DrawSymbol::SignOutLine() const
{
    const TKClass_GraphicSymbol* symbol = Symbol();
    return symbol ? symbol->SignOutLine() : nullptr;
}

TKClass_Line* TKClass_DrawSymbol::OutLine() const
{
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    return signOutLine ? signOutLine->OutLine() : nullptr;
}

void TKClass_DrawSymbol::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions&,
                                      const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicSymbol* symbol = Symbol();
    if (!basic || !symbol)
        return;
    // The block is requested before the device is checked, so an export without a device still
    // draws. Nothing is drawn when there is neither.
    TKClass_GrfExpGroup* target = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    if (!target && !DC)
        return;
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    // The full size goes out with the top-left corner. For centre (100, 80) and size 31 × 20 that
    // is left 85, top 70, width 31 and height 20.
    symbol->DrawSymbolToWorld(DC, target, World, basic->Layer(), basic->XPos() - w / 2, basic->YPos() - h / 2, w, h);
}

void TKClass_DrawSymbol::DrawFaks(TKolvexDC& DC, qint32, qint32 ByX, qint32 ByY, qint32 Corner,
                                  const TWO_System& World)
{
    using namespace TK_DrawSymbol_impl;
    const TKClass_GraphicBasic* basic = Basic();
    // For corners 1 to 4, ByX and ByY are the new size, not a distance. Corner 0 reads them as a
    // shift of the current extent; other corner values draw nothing.
    if (Corner >= 1 && Corner <= 4)
        World.Rectangle(DC, CentredBox(basic->XPos(), basic->YPos(), ByX, ByY));
    else if (Corner == 0)
        World.Rectangle(DC, TKRect{ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY});
}

void TKClass_DrawSymbol::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    ForEachPositionRecordShape(this, [&](qint32 x, qint32 y, qint32 width, qint32 height) {
        World.Rectangle(DC, TK_DrawSymbol_impl::CentredBox(x, y, width, height));
    });
}

void TKClass_DrawSymbol::SetExtention()
{
    const TKClass_GraphicBasic* basic = Basic();
    // Without a placement the extent becomes a default rectangle, so no old extent is left behind.
    // ExtR is set before the refresh rectangle is recalculated.
    ExtR = basic ? TK_DrawSymbol_impl::CentredBox(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide())
                 : TKRect();
    CalculateScreenRefreshRectangle();
}

void TKClass_DrawSymbol::CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize,
                                     bool ShiftPressed)
{
    // This and the next three overrides forward to the base's Ellipse variants. Change them
    // together with SetExtention and DrawToDevice, which read XPos and YPos as the centre.
    CheckByXByYEllipse(Corner, NewPoly, ByX, ByY, MinSize, ShiftPressed);
}

void TKClass_DrawSymbol::CornerMove(TKolvexDC& CalcDC, qint32, qint32, qint32 ByX, qint32 ByY, bool)
{
    CornerMoveEllipse(CalcDC, ByX, ByY);
}

void TKClass_DrawSymbol::ScaleToNewGroupSize(const TKRect& NewGroupRect)
{
    ScaleToNewGroupSizeEllipse(NewGroupRect);
}

void TKClass_DrawSymbol::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    SetPosPointEllipse(Mode, Corner, ByX, ByY);
}

bool TKClass_DrawSymbol::GetMinElWide(qint32, qint32& Width, double& TopDepth, double& BottomDepth)
{
    Width = TK_DrawSymbol_impl::kMinElementWidth;
    TopDepth = 0.0;
    BottomDepth = 0.0;
    return true;
}

bool TKClass_DrawSymbol::SnapPoint(TK_Kolvex*, const QPoint& Point, QPoint& SnappedPoint)
{
    // The centre comes from ExtR, so the extent must be up to date. It is worked out in whole
    // units, halves truncated.
    const QPoint centre((ExtR.Left + ExtR.Right) / 2, (ExtR.Top + ExtR.Bottom) / 2);
    const qint32 distance = DXFExportOptions().SnapDistance();
    // The 64-bit difference cannot overflow for far-apart coordinates. With distance 5 and centre
    // (100, 70), the point (105, 75) snaps and (106, 70) does not. SnappedPoint stays untouched on
    // false.
    if (std::abs(qint64(Point.x()) - centre.x()) > distance || std::abs(qint64(Point.y()) - centre.y()) > distance)
        return false;
    SnappedPoint = centre;
    return true;
}
