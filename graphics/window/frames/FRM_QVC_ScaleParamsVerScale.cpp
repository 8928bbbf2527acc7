/*
 * Edits the vertical scale denominator and shows the name of its unit factor beside it. The
 * constructor places the controls from left to right, each from the edge of the one before.
 * SetupEdits loads scale and unit name, and later text changes write the scale back unless
 * FInSetup is set.
 */
#include "graphics/window/frames/FRM_QVC_ScaleParamsVerScale.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_QVC_ScaleParamsVerScale_impl {
namespace {

constexpr quint16 kMsgVerticalScale = 3573;
constexpr quint16 kCodeScale = 206;

} // namespace
} // namespace FRM_QVC_ScaleParamsVerScale_impl

TKFRM_QVC_ScaleParamsVerScale::TKFRM_QVC_ScaleParamsVerScale(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_ScaleParamsVerScale_impl;
    SetDesignSize(320, 37);
    LBCaption = MakeFrameLabel(FramePanel(), "LBCaption", MessageText(kMsgVerticalScale), 8, 11);
    // "1:", the scale and its unit follow the caption, however long its text.
    TKolvexLabel* one = MakeFrameLabel(FramePanel(), "LB1", QStringLiteral("1:"), std::max(120, LBCaption->geometry().right() + 8), 11);
    REScale = new TKolvexSpinEdit(FramePanel());
    REScale->setObjectName(QStringLiteral("REScale"));
    REScale->setGeometry(one->geometry().right() + 5, 8, 80, 21);
    REScale->SetMinValue(1);
    REScale->SetMaxValue(1000000);
    REScale->SetIncrement(10);
    REScale->setMaxLength(7);
    // Created empty, as the unit name comes from the setting in SetupEdits.
    LBUFac = MakeFrameLabel(FramePanel(), "LBUFac", QString(), REScale->geometry().right() + 9, 11);
    SetPropertyTag(REScale, TKClass_QVC_ScaleParamsVerScale::PropScale);
    connect(REScale, &QLineEdit::textChanged, this, [this] {
        auto* setting = PropertyObjectAs<TKClass_QVC_ScaleParamsVerScale>();
        if (FInSetup || !setting)
            return;
        setting->SetScale(static_cast<quint32>(REScale->CheckedIntValue()));
        PropertyChange(kCodeScale);
    });
}

void TKFRM_QVC_ScaleParamsVerScale::SetupEdits()
{
    const TKFrameSetup setup(this);
    const auto* setting = PropertyObjectAs<TKClass_QVC_ScaleParamsVerScale>();
    // Unlike a frame that keeps its old content, this one falls back to 100 and an empty unit when
    // no setting is bound.
    REScale->SetIntValue(setting ? setting->Scale() : 100);
    LBUFac->setText(setting ? setting->ScaleUnitFactorName : QString());
    // The label was sized for its earlier text, so a longer unit name would be cut off without
    // this.
    LBUFac->adjustSize();
}

void TKFRM_QVC_ScaleParamsVerScale::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    // The unit label is left as it is.
    REScale->SetIntValue(100);
}
