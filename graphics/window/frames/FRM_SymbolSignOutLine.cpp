/*
 * Stacks three sub-frames on one panel and gives each a function that picks its part out of the
 * shown object: the fill's pattern, the fill's colours and the outline's line. No values are read
 * or written here; that is left to the sub-frames. Each is placed from the bottom edge of the one
 * before, so the order of creation is also the layout.
 */
#include "graphics/window/frames/FRM_SymbolSignOutLine.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "graphics/window/frames/FRM_SimpleRaster.h"
#include "graphics/window/frames/FRM_SimpleSignColors.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_SymbolSignOutLine_impl {
namespace {

constexpr quint16 kMsgOutline = 3103;

// A null object or one of another type gives null here, since dynamic_cast passes null through;
// the selectors below then return null too.
TKClass_GraphicSign* FillOf(TK_Kolvex* object)
{
    auto* outline = dynamic_cast<TKClass_SignOutLine*>(object);
    return outline ? outline->Sign() : nullptr;
}

} // namespace
} // namespace FRM_SymbolSignOutLine_impl

TKFRM_SymbolSignOutLine::TKFRM_SymbolSignOutLine(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_SymbolSignOutLine_impl;
    SubFrameSign = static_cast<TKFRM_SimpleRaster*>(
        AddSubFrame(FrameClassOf<TKFRM_SimpleRaster>(), QStringLiteral("SubFrameSign"), 0, 5,
                    [](TK_Kolvex* o) -> TK_Kolvex* { return FillOf(o) ? FillOf(o)->SignDefs() : nullptr; }));
    SubFrameColors = static_cast<TKFRM_SimpleSignColors*>(
        AddSubFrame(FrameClassOf<TKFRM_SimpleSignColors>(), QStringLiteral("SubFrameColors"), 0,
                    SubFrameSign->BottomEnd(),
                    [](TK_Kolvex* o) -> TK_Kolvex* { return FillOf(o) ? FillOf(o)->Colors() : nullptr; }));
    auto* bevel = new TKolvexBevel(FramePanel());
    bevel->setGeometry(8, SubFrameColors->BottomEnd() + 4, 304, 2);
    // The label starts below the bevel: its top, plus its height of 2, plus a gap of 9.
    LBOutline = MakeFrameLabel(FramePanel(), "LBOutline", MessageText(kMsgOutline) + u':', 8, bevel->y() + 2 + 9);
    SubFrameLine = static_cast<TKFRM_BasicLineHorz*>(
        AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0,
                    LBOutline->y() + LBOutline->height() + 4, [](TK_Kolvex* o) -> TK_Kolvex* {
                        auto* outline = dynamic_cast<TKClass_SignOutLine*>(o);
                        return outline ? outline->OutLine() : nullptr;
                    }));
    // Comes last because it needs the final bottom edge; the width grows beyond 320 only when the
    // line frame is wider.
    SetDesignSize(std::max(320, SubFrameLine->width()), SubFrameLine->BottomEnd() + 4);
}
