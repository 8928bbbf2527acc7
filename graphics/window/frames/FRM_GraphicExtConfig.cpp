/*
 * Edits the extended configuration of a graphic document through two switches and a memo of
 * parameters. FillEdits loads the controls from the configuration, and one method per control
 * writes a change back. The switches also refresh the tree below the object, which the memo does
 * not. Parameter text changes form on the way: line ends are converted for the memo, and outer
 * whitespace is dropped on writing.
 */
#include "graphics/window/frames/FRM_GraphicExtConfig.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_GraphicExtConfig_impl {
namespace {

constexpr quint16 kMsgPortal = 5914;
constexpr quint16 kMsgOverview = 8876;
constexpr quint16 kMsgParams = 5912;
constexpr quint16 kChangePortal = 292;
constexpr quint16 kChangeOverview = 293;

} // namespace
} // namespace FRM_GraphicExtConfig_impl

TKFRM_GraphicExtConfig::TKFRM_GraphicExtConfig(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_GraphicExtConfig_impl;
    CBPortalFunctions = MakeFrameCheckBox(FramePanel(), "CBPortalFunctions", MessageText(kMsgPortal), 8, 8, 280);
    CBLayoutOverviewConfig =
        MakeFrameCheckBox(FramePanel(), "CBLayoutOverviewConfig", MessageText(kMsgOverview), 8, 30, 280);
    MakeFrameLabel(FramePanel(), "LBParams", MessageText(kMsgParams) + u':', 8, 56);
    EDParams = new TKolvexMemo(FramePanel());
    EDParams->setObjectName(QStringLiteral("EDParams"));
    EDParams->setGeometry(8, 74, 280, 120);
    EDParams->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetPropertyTag(CBPortalFunctions, TKClass_GraphicExtConfig::PropEnablePortalFunctions);
    SetPropertyTag(CBLayoutOverviewConfig, TKClass_GraphicExtConfig::PropLayoutOverviewConfiguration);
    SetPropertyTag(EDParams, TKClass_GraphicExtConfig::ObjGraphicExtParameters);
    SetDesignSize(296, 200);
    // Connected last, when all three controls exist, because each handler reads its control
    // directly.
    connect(CBPortalFunctions, &QAbstractButton::toggled, this, &TKFRM_GraphicExtConfig::PortalChange);
    connect(CBLayoutOverviewConfig, &QAbstractButton::toggled, this, &TKFRM_GraphicExtConfig::OverviewChange);
    connect(EDParams, &QPlainTextEdit::textChanged, this, &TKFRM_GraphicExtConfig::ParamsChange);
}

void TKFRM_GraphicExtConfig::FillEdits()
{
    const auto* config = PropertyObjectAs<TKClass_GraphicExtConfig>();
    if (!config)
        return;
    CBPortalFunctions->setChecked(config->EnablePortalFunctions());
    CBLayoutOverviewConfig->setChecked(config->LayoutOverviewConfiguration());
    // The parameter list may be absent; the memo is then empty.
    const TKClass_StringList* params = config->GraphicExtParameters();
    QString text = params ? params->Text() : QString();
    // Drops one closing line break, which the memo would show as an extra empty line. For example,
    // "a\r\nb\r\n" becomes "a\r\nb" here and "a\nb" below. Further empty lines at the end stay
    // visible.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    EDParams->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TKFRM_GraphicExtConfig::PortalChange()
{
    using namespace FRM_GraphicExtConfig_impl;
    Edit<TKClass_GraphicExtConfig>(kChangePortal, [&](TKClass_GraphicExtConfig& config) {
        config.SetEnablePortalFunctions(CBPortalFunctions->isChecked());
        // Follows the setter so that the child nodes are refreshed from the new state, not the old
        // one.
        config.TreeViewUI_RefreshChildNodes(false);
    });
}

void TKFRM_GraphicExtConfig::OverviewChange()
{
    using namespace FRM_GraphicExtConfig_impl;
    Edit<TKClass_GraphicExtConfig>(kChangeOverview, [&](TKClass_GraphicExtConfig& config) {
        config.SetLayoutOverviewConfiguration(CBLayoutOverviewConfig->isChecked());
        // As with the portal switch, the refresh has to come after the new value is set.
        config.TreeViewUI_RefreshChildNodes(false);
    });
}

void TKFRM_GraphicExtConfig::ParamsChange()
{
    using namespace FRM_GraphicExtConfig_impl;
    Edit<TKClass_GraphicExtConfig>(kChangeOverview, [&](TKClass_GraphicExtConfig& config) {
        // With no parameter list there is nowhere to store the text, and it stays in the memo
        // only. Otherwise the whole list is replaced on each change. Trimming removes outer blanks
        // and line breaks but keeps those between lines, and the memo itself is not altered while
        // the user types.
        if (TKClass_StringList* params = config.GraphicExtParameters())
            params->SetText(EDParams->toPlainText().trimmed());
    });
}
