/*
 * Lays out two button rows and turns each click into a change code; the object itself is not
 * touched here, so the work is left to the receiver of PropertyChange.
 */
#include "graphics/window/frames/FRM_ComplexGroupOptions.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_ComplexGroupOptions::TKFRM_ComplexGroupOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 64);
    BTSperre = new TKolvexSpeedButton(FramePanel());
    BTSperre->setObjectName(QStringLiteral("BTSperre"));
    BTSperre->KolvexSetup(8, 6, 0, 0, 1531, 14, {});
    LBSperre = MakeFrameLabel(FramePanel(), "LBSperre", MessageText(1531), 40, 10);
    // The second row repeats the first 28 pixels lower (button 6 to 34, label 10 to 38); a third
    // would need a larger design height.
    BTEntSperre = new TKolvexSpeedButton(FramePanel());
    BTEntSperre->setObjectName(QStringLiteral("BTEntSperre"));
    BTEntSperre->KolvexSetup(8, 34, 0, 0, 1532, 15, {});
    LBEntSperre = MakeFrameLabel(FramePanel(), "LBEntSperre", MessageText(1532), 40, 38);
    connect(BTSperre, &QToolButton::clicked, this, [this] { PropertyChange(264); });
    connect(BTEntSperre, &QToolButton::clicked, this, [this] { PropertyChange(265); });
}
