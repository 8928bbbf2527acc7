/*
 * Shows two labelled buttons and turns a click on either into a change code. No object is
 * reordered here; that is left to the receiver of the code.
 */
#include "graphics/window/frames/FRM_ZReihenfolge.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_ZReihenfolge::TKFRM_ZReihenfolge(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 86);
    LBCaption = MakeFrameLabel(FramePanel(), "LBCaption", MessageText(1817) + u':', 8, 8);
    BtVor = new TKolvexSpeedButton(FramePanel());
    BtVor->setObjectName(QStringLiteral("BtVor"));
    // Button and label both use message 1535, so the two numbers have to be changed together; the
    // same holds for 1536 below.
    BtVor->KolvexSetup(8, 28, 0, 0, 1535, 8, {});
    LBVor = MakeFrameLabel(FramePanel(), "LBVor", MessageText(1535), 40, 32);
    BtNach = new TKolvexSpeedButton(FramePanel());
    BtNach->setObjectName(QStringLiteral("BtNach"));
    BtNach->KolvexSetup(8, 56, 0, 0, 1536, 9, {});
    LBNach = MakeFrameLabel(FramePanel(), "LBNach", MessageText(1536), 40, 60);
    connect(BtVor, &QToolButton::clicked, this, [this] { PropertyChange(256); });
    connect(BtNach, &QToolButton::clicked, this, [this] { PropertyChange(257); });
}
