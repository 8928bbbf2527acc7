#include "graphics/charts/frames/FRM_KDTimeLineYAxis.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDTimeLineYAxis_impl {
namespace {

constexpr quint16 kMsgDrawAxis = 3399;
constexpr quint16 kMsgDrawTicks = 3400;
constexpr quint16 kMsgLabelling = 6380;
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeCalcDraw = 202;

} // namespace
} // namespace FRM_KDTimeLineYAxis_impl

TKFRM_KDTimeLineYAxis::TKFRM_KDTimeLineYAxis(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineYAxis_impl;
    CBDrawAxis = MakeFrameCheckBox(FramePanel(), "CBDrawAxis", MessageText(kMsgDrawAxis), 8, 8, 302);
    CBDrawTicks = MakeFrameCheckBox(FramePanel(), "CBDrawTicks", MessageText(kMsgDrawTicks), 8, 30, 302);
    LBTitle = MakeFrameLabel(FramePanel(), "LBTitle", GetResMessageColon(kMsgLabelling), 8, 59);
    EDTitle = MakeFrameEdit(FramePanel(), "EDTitle", 110, 56, 200);
    BindBoolean(CBDrawAxis, TKClass_KDTimeLineYAxis::PropDrawAxis, kCodeRedraw);
    BindBoolean(CBDrawTicks, TKClass_KDTimeLineYAxis::PropDrawTicks, kCodeCalcDraw);
    BindString(EDTitle, TKClass_KDTimeLineYAxis::PropTitle, kCodeCalcDraw);
    SetDesignSize(320, 84);
}

void TKFRM_KDTimeLineYAxis::FillEdits()
{
    if (const auto* axis = PropertyObjectAs<TKClass_KDTimeLineYAxis>()) {
        CBDrawAxis->setChecked(axis->DrawAxis());
        CBDrawTicks->setChecked(axis->DrawTicks());
        EDTitle->SetText(axis->Title());
    }
}

void TKFRM_KDTimeLineYAxis::FillHelpValues()
{
    CBDrawAxis->setChecked(true);
    CBDrawTicks->setChecked(true);
    EDTitle->SetText(MessageText(3372));
}
