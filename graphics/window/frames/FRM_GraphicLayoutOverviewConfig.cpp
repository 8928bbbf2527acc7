/*
 * Edits the object condition of a layout overview configuration, either typed in a memo or built
 * in a macro dialog. Both ways meet in the memo: its textChanged signal leads to ConditionChange,
 * the one place that stores the condition. The dialog therefore needs no write of its own.
 */
#include "graphics/window/frames/FRM_GraphicLayoutOverviewConfig.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

namespace FRM_GraphicLayoutOverviewConfig_impl {
namespace {

constexpr quint16 kMsgCondition = 1948;
constexpr quint16 kChangeOverview = 293;
constexpr quint16 kMsgBuild = 3138;
constexpr quint16 kMsgTextMacro = 1941;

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
    BTCreate = new TKolvexButton(FramePanel());
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(MessageText(kMsgBuild) + QStringLiteral("..."));
    BTCreate->setGeometry(188, 132, 100, 23);
    SetDesignSize(296, 162);
    connect(EDCondition, &QPlainTextEdit::textChanged, this, &TKFRM_GraphicLayoutOverviewConfig::ConditionChange);
    connect(BTCreate, &QAbstractButton::clicked, this, &TKFRM_GraphicLayoutOverviewConfig::BTCreateClick);
}

void TKFRM_GraphicLayoutOverviewConfig::FillEdits()
{
    // Without a configuration the memo keeps its present text.
    if (const auto* config = PropertyObjectAs<TKClass_GraphicLayoutOverviewConfig>())
        EDCondition->setPlainText(config->ObjectCondition());
}

void TKFRM_GraphicLayoutOverviewConfig::ConditionChange()
{
    using namespace FRM_GraphicLayoutOverviewConfig_impl;
    Edit<TKClass_GraphicLayoutOverviewConfig>(kChangeOverview, [&](TKClass_GraphicLayoutOverviewConfig& config) {
        // Trims only the stored copy. Typing "a = 1 " stores "a = 1" while the memo keeps the
        // blank, so the cursor does not jump and typing can go on.
        config.SetObjectCondition(EDCondition->toPlainText().trimmed());
    });
}

void TKFRM_GraphicLayoutOverviewConfig::BTCreateClick()
{
    using namespace FRM_GraphicLayoutOverviewConfig_impl;
    // The dialog opens only for a present configuration and outside setup, as its result would
    // otherwise have no object to go to.
    if (FInSetup || !PropertyObjectAs<TKClass_GraphicLayoutOverviewConfig>())
        return;
    // The dialog works on a copy of the memo text, including blanks that the stored condition
    // lacks. If it returns false, the copy is discarded and both memo and configuration stay as
    // they were.
    QString macro = EDCondition->toPlainText();
    // The memo's change writes the result and posts the code.
    if (EditMakroDialogEx(FPropKolvex, TKClass_GraphicLayoutOverviewConfig::PropObjectCondition,
                          MessageText(kMsgTextMacro), GetCenterPos(), macro, {}, tedmt_makro))
        EDCondition->setPlainText(macro);
}
