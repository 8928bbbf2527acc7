#include "graphics/window/frames/FRM_GraphicLayoutOverviewConfig.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_GraphicLayoutOverviewConfig_impl {
namespace {

constexpr quint16 kMsgCondition = 1948;
constexpr quint16 kChangeOverview = 293;

} // namespace
} // namespace FRM_GraphicLayoutOverviewConfig_impl

TKFRM_GraphicLayoutOverviewConfig::TKFRM_GraphicLayoutOverviewConfig(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_GraphicLayoutOverviewConfig_impl;
    MakeFrameLabel(FramePanel(), "LBCondition", MessageText(kMsgCondition) + u':', 8, 8);
    EDCondition = new TKolvexMemo(FramePanel());
    EDCondition->setObjectName(QStringLiteral("EDCondition"));
    EDCondition->setGeometry(8, 26, 280, 100);
    SetPropertyTag(EDCondition, TKClass_GraphicLayoutOverviewConfig::PropObjectCondition);
    SetDesignSize(296, 132);
    connect(EDCondition, &QPlainTextEdit::textChanged, this, &TKFRM_GraphicLayoutOverviewConfig::ConditionChange);
}

void TKFRM_GraphicLayoutOverviewConfig::FillEdits()
{
    if (const auto* config = PropertyObjectAs<TKClass_GraphicLayoutOverviewConfig>())
        EDCondition->setPlainText(config->ObjectCondition());
}

void TKFRM_GraphicLayoutOverviewConfig::ConditionChange()
{
    using namespace FRM_GraphicLayoutOverviewConfig_impl;
    Edit<TKClass_GraphicLayoutOverviewConfig>(kChangeOverview, [&](TKClass_GraphicLayoutOverviewConfig& config) {
        config.SetObjectCondition(EDCondition->toPlainText().trimmed());
    });
}
