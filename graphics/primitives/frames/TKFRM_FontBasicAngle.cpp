/*
 * Stacks a basic font frame, looked up by name, above the angle frame and forwards binding and
 * setup to both. The basic frame may be missing, so its uses are guarded by a null check.
 */
#include "graphics/primitives/frames/TKFRM_FontBasicAngle.h"

#include "graphics/primitives/frames/TKFRM_FontAngle.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <algorithm>

TKFRM_FontBasicAngle::TKFRM_FontBasicAngle(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(320, 1);
    qint32 top = 0;
    // When the class is not found, or no frame is made from it, top stays 0 and the angle frame
    // moves up to the frame's upper edge.
    if (const TK3PropertyFrameClass basic = FindFrameClassByName(QStringLiteral("TKFRM_FontBasic"))) {
        SubFrameBasic = MakeSubPropertyFrameOf(basic, FramePanel(), this, QStringLiteral("SubFrameBasic"), 0, 0);
        if (SubFrameBasic)
            top = SubFrameBasic->BottomEnd();
    }
    SubFrameAngle = static_cast<TKFRM_FontAngle*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_FontAngle>(), FramePanel(), this, QStringLiteral("SubFrameAngle"), 0, top));
    // The final size depends on the finished sub-frames, so it replaces the provisional 320 x 1;
    // the width can only grow.
    SetDesignSize(std::max(DesignWidth(), SubFrameAngle->width()), SubFrameAngle->BottomEnd());
}

void TKFRM_FontBasicAngle::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameBasic)
        SubFrameBasic->SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameAngle->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_FontBasicAngle::SetupEdits()
{
    TKFrameSetup setup(this);
    if (SubFrameBasic)
        SubFrameBasic->SetupEdits();
    SubFrameAngle->SetupEdits();
}
