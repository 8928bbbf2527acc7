/*
 * Edits the name and the hiding condition of one TKClass_InputPropertyDependence. Both controls
 * write to the dependence on each text change, and SetupEdits fills them under a setup guard so
 * that loading does not count as editing. The type button is display only, as no handler is
 * connected to it.
 */
#include "config/frames/TKFRM_InputPropertyDependence.h"

#include "config/TK_InputProperty.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_InputPropertyDependence_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgCondition = 1948;
constexpr quint16 kMsgType = 1071;
constexpr quint16 kMsgInvisible = 4629;

} // namespace
} // namespace TKFRM_InputPropertyDependence_impl

TKFRM_InputPropertyDependence::TKFRM_InputPropertyDependence(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputPropertyDependence_impl;
    using Dep = TKClass_InputPropertyDependence;
    SetDesignSize(430, 230);
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", ConfigFrameLabelText(kMsgName), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 100, 8, 320);
    LBExp = MakeFrameLabel(panel, "LBExp", ConfigFrameLabelText(kMsgCondition), 8, 38);
    ExpMemo = MakeConfigFrameMemo(panel, "ExpMemo", 8, 56, 412, 100);
    auto* group = new TKolvexGroupBox(panel);
    group->setObjectName(QStringLiteral("GBType"));
    group->setTitle(MessageText(kMsgType));
    group->setGeometry(8, 164, 412, 56);
    GBType = group;
    // The position is relative to the group box, not to the panel.
    RB_Visibility = MakeConfigFrameRadioButton(group, "RB_Visibility", MessageText(kMsgInvisible), 10, 24, 380);
    SetPropertyTag(EDName, Dep::PropName);
    SetPropertyTag(ExpMemo, Dep::PropExpression);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* dep = PropertyObjectAs<TKClass_InputPropertyDependence>();
        if (InSetup() || !dep)
            return;
        dep->SetName(TrimText(text));
        // Follows SetName so that the refresh finds the new name; during setup neither is reached.
        RefreshClassName();
    });
    connect(ExpMemo, &QPlainTextEdit::textChanged, this, [this] {
        // This signal carries no text, so it is read from the memo. Unlike the name, the condition
        // is stored untrimmed, with its line breaks.
        if (auto* dep = PropertyObjectAs<TKClass_InputPropertyDependence>(); dep && !InSetup())
            dep->SetExpression(ExpMemo->toPlainText());
    });
}

void TKFRM_InputPropertyDependence::SetupEdits()
{
    // Must precede the two assignments below, which raise textChanged and would otherwise be
    // stored again.
    TKFrameSetup setup(this);
    const auto* dep = PropertyObjectAs<TKClass_InputPropertyDependence>();
    if (!dep)
        return;
    EDName->SetText(dep->Name());
    ExpMemo->setPlainText(dep->Expression());
    // Hiding is the only type there is.
    RB_Visibility->setChecked(true);
    RB_Visibility->setEnabled(false);
}
