/*
 * Stacks the position frame and the group options in one frame and passes the object and the
 * refresh on to both. It holds no values of its own, so a further sub-frame would have to be added
 * to SetPropertyClassObject and SetupEdits as well as to the constructor.
 */
#include "graphics/window/frames/FRM_ComplexGroupPos.h"

#include "graphics/window/frames/FRM_BasicRectPos.h"
#include "graphics/window/frames/FRM_ComplexGroupOptions.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_ComplexGroupPos::TKFRM_ComplexGroupPos(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    constexpr int kWidth = 360;
    constexpr int kGap = 10;
    SetDesignSize(kWidth, 10);
    SubFramePos = static_cast<TKFRM_BasicRectPos*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_BasicRectPos>(), FramePanel(), this, QStringLiteral("SubFramePos"), 0, 0));
    // Must come before the height is read, because it shrinks the frame. With 200 pixels left, the
    // bevel lands at 205 and the options at 210.
    SubFramePos->RemovePNAxis();
    const int top = SubFramePos->height();
    Separator = new TKolvexBevel(FramePanel());
    Separator->setObjectName(QStringLiteral("Separator"));
    Separator->PlaceComponent(FramePanel(), 8, top + kGap / 2, kWidth - 16, 2, TKolvexBevel::bsTopLine,
                              TKolvexBevel::bsLowered, false);
    SubFrameGrp = static_cast<TKFRM_ComplexGroupOptions*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_ComplexGroupOptions>(), FramePanel(), this, QStringLiteral("SubFrameGrp"), 0, top + kGap));
    SetDesignSize(kWidth, SubFrameGrp->y() + SubFrameGrp->height());
}

void TKFRM_ComplexGroupPos::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFramePos->SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameGrp->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_ComplexGroupPos::SetupEdits()
{
    // Lives until the function returns and so spans the set-up of both sub-frames.
    TKFrameSetup setup(this);
    SubFramePos->SetupEdits();
    SubFrameGrp->SetupEdits();
}
