/*
 * Edits the horizontal scale denominator in one spin field. SetupEdits loads it from the bound
 * setting, and each later text change writes it back and reports it. The handler leaves early
 * while FInSetup is set, so filling the field is not taken for an edit.
 */
#include "graphics/window/frames/FRM_QVC_ScaleParamsHorScale.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Well.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVC_ScaleParamsHorScale_impl {
namespace {

constexpr quint16 kMsgHorizontalScale = 3239;
constexpr quint16 kCodeScale = 206;

} // namespace
} // namespace FRM_QVC_ScaleParamsHorScale_impl

TKFRM_QVC_ScaleParamsHorScale::TKFRM_QVC_ScaleParamsHorScale(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_ScaleParamsHorScale_impl;
    SetDesignSize(320, 37);
    LBCaption = MakeFrameLabel(FramePanel(), "LBCaption", MessageText(kMsgHorizontalScale), 8, 11);
    MakeFrameLabel(FramePanel(), "LB1", QStringLiteral("1:"), 120, 11);
    REScale = new TKolvexSpinEdit(FramePanel());
    REScale->setObjectName(QStringLiteral("REScale"));
    REScale->setGeometry(136, 8, 80, 21);
    REScale->SetMinValue(1);
    REScale->SetMaxValue(1000000);
    REScale->SetIncrement(1);
    // Seven digits are just enough for the maximum of 1000000.
    REScale->setMaxLength(7);
    SetPropertyTag(REScale, TKClass_QVC_ScaleParamsHorScale::PropScale);
    connect(REScale, &QLineEdit::textChanged, this, [this] {
        auto* setting = PropertyObjectAs<TKClass_QVC_ScaleParamsHorScale>();
        if (FInSetup || !setting)
            return;
        // The cast needs a value that is not negative; -1 would become 4294967295. The minimum of
        // 1 also rules out a scale of 1:0.
        setting->SetScale(static_cast<quint32>(REScale->CheckedIntValue()));
        PropertyChange(kCodeScale);
    });
}

void TKFRM_QVC_ScaleParamsHorScale::SetupEdits()
{
    const TKFrameSetup setup(this);
    // Without a matching setting the field keeps what it shows.
    if (const auto* setting = PropertyObjectAs<TKClass_QVC_ScaleParamsHorScale>())
        REScale->SetIntValue(setting->Scale());
}

void TKFRM_QVC_ScaleParamsHorScale::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    // A sample of 1:20, shown without a bound setting.
    REScale->SetIntValue(20);
}
