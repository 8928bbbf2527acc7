/*
 * Edits the title and the upper axis line of a time-line axis. Both controls are bound to their
 * property in the constructor, so the frame has no handlers of its own, and FillEdits only has to
 * load the stored values.
 */
#include "graphics/charts/frames/FRM_KDTimeLineAxis.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDTimeLineAxis_impl {
namespace {

constexpr quint16 kMsgLabelling = 6380;
constexpr quint16 kMsgDrawUpperAxis = 3466;
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeCalcDraw = 202;

} // namespace
} // namespace FRM_KDTimeLineAxis_impl

TKFRM_KDTimeLineAxis::TKFRM_KDTimeLineAxis(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineAxis_impl;
    LBTitle = MakeFrameLabel(FramePanel(), "LBTitle", GetResMessageColon(kMsgLabelling), 8, 11);
    EDTitle = MakeFrameEdit(FramePanel(), "EDTitle", 110, 8, 200);
    CBDrawUpperAxis = MakeFrameCheckBox(FramePanel(), "CBDrawUpperAxis", MessageText(kMsgDrawUpperAxis), 8, 36, 302);
    BindString(EDTitle, TKClass_KDTimeLineAxis::PropTitle, kCodeCalcDraw);
    BindBoolean(CBDrawUpperAxis, TKClass_KDTimeLineAxis::PropDrawUpperAxis, kCodeRedraw);
    SetDesignSize(320, 62);
}

void TKFRM_KDTimeLineAxis::FillEdits()
{
    // Without an axis as property object nothing is loaded and the controls keep what they show.
    if (const auto* axis = PropertyObjectAs<TKClass_KDTimeLineAxis>()) {
        EDTitle->SetText(axis->Title());
        CBDrawUpperAxis->setChecked(axis->DrawUpperAxis());
    }
}

// Fills in sample values without reading an axis: a title from the message texts and the box
// checked.
void TKFRM_KDTimeLineAxis::FillHelpValues()
{
    EDTitle->SetText(MessageText(3371));
    CBDrawUpperAxis->setChecked(true);
}
