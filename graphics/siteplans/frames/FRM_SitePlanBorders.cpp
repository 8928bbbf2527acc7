/*
 * Lets the user choose which sides of a map frame are drawn and how the border line looks. The
 * side boxes are bound to the borders object with code 201 and filled from it, while the line
 * itself is edited by an embedded frame that works on the object returned by BorderLine.
 */
#include "graphics/siteplans/frames/FRM_SitePlanBorders.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

TKFRM_SitePlanBorders::TKFRM_SitePlanBorders(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using B = TKClass_SitePlanBorders;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBDrawFrame", MessageText(1477) + u':', 8, 8);
    CBLeft = MakeFrameCheckBox(panel, "CBLeft", MessageText(1017), 8, 28, 70);
    CBRight = MakeFrameCheckBox(panel, "CBRight", MessageText(1019), 84, 28, 70);
    CBTop = MakeFrameCheckBox(panel, "CBTop", MessageText(1020), 160, 28, 70);
    CBBottom = MakeFrameCheckBox(panel, "CBBottom", MessageText(1021), 236, 28, 76);
    BindBoolean(CBLeft, B::PropDrawLeft, 201);
    BindBoolean(CBRight, B::PropDrawRight, 201);
    BindBoolean(CBTop, B::PropDrawTop, 201);
    BindBoolean(CBBottom, B::PropDrawBottom, 201);
    TKolvexLabel* lineType = MakeFrameLabel(panel, "LBLineType", MessageText(1025) + u':', 8, 56);
    // The function passed last derives the embedded frame's object from this frame's own. An
    // object that is null or of another type gives null, as dynamic_cast yields null for both.
    SubFrameLine = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0,
                               lineType->y() + lineType->height() + 4, [](TK_Kolvex* o) -> TK_Kolvex* {
                                   auto* borders = dynamic_cast<B*>(o);
                                   return borders ? borders->BorderLine() : nullptr;
                               });
    // Widens beyond 320 only for a wider line frame: 400 gives 400, 250 stays at 320. Without a
    // line frame the size is 320 by 80.
    SetDesignSize(std::max(320, SubFrameLine ? SubFrameLine->width() : 0),
                  SubFrameLine ? SubFrameLine->BottomEnd() + 4 : 80);
}

void TKFRM_SitePlanBorders::FillEdits()
{
    const auto* borders = PropertyObjectAs<TKClass_SitePlanBorders>();
    if (!borders)
        return;
    // Only the side boxes are filled here; the line's values belong to the embedded frame.
    CBLeft->setChecked(borders->DrawLeft());
    CBRight->setChecked(borders->DrawRight());
    CBTop->setChecked(borders->DrawTop());
    CBBottom->setChecked(borders->DrawBottom());
}
