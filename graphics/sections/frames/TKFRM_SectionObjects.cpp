/*
 * Supplies a captioned button that posts the tree-view change message for its frame, and a small
 * frame that consists of just this button.
 */
#include "graphics/sections/frames/TKFRM_SectionObjects.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

// The group-box panel with the button across its top.
TKolvexButton* MakeSectionNodeButton(TK3PropertyFrame* frame, TKolvexPanel* panel, quint16 caption)
{
    TKolvexGroupBox* group = MakeFrameGroupBox(panel, "GBNode", QString(), QRect(8, 4, 320, 44));
    auto* button = new TKolvexButton(group);
    button->setObjectName(QStringLiteral("BTS"));
    button->setText(GetResMessageColon(2382) + QLatin1Char(' ') + MessageText(caption));
    button->setGeometry(8, 12, 304, 25);
    // The frame is also the connection's context object, so the connection ends when the frame is
    // destroyed. A click while the frame has no property object is ignored.
    QObject::connect(button, &QAbstractButton::clicked, frame, [frame] {
        if (frame->GetPropertyClassObject())
            frame->PostTVChangeMsg();
    });
    return button;
}

TKFRM_SectionObjects::TKFRM_SectionObjects(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    BTS = MakeSectionNodeButton(this, FramePanel(), 1408);
    SetDesignSize(336, 52);
}
