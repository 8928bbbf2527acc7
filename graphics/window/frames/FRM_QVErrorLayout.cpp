/*
 * Shows a fixed hint and, below it in a read-only memo, the load error text kept by the layout;
 * SetupEdits reads it again on each call.
 */
#include "graphics/window/frames/FRM_QVErrorLayout.h"

#include "core/messages/MessageText.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVErrorLayout_impl {
namespace {

constexpr quint16 kMsgCannotBeUsed = 3505;
constexpr quint16 kMsgProblem = 1182;

} // namespace
} // namespace FRM_QVErrorLayout_impl

TKFRM_QVErrorLayout::TKFRM_QVErrorLayout(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVErrorLayout_impl;
    SetDesignSize(320, 170);
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(kMsgCannotBeUsed), 8, 8);
    LBPro = MakeFrameLabel(FramePanel(), "LBPro", MessageText(kMsgProblem), 8, 32);
    ProMemo = new TKolvexMemo(FramePanel());
    ProMemo->setObjectName(QStringLiteral("ProMemo"));
    ProMemo->setReadOnly(true);
    ProMemo->setGeometry(8, 50, 304, 112);
}

void TKFRM_QVErrorLayout::SetupEdits()
{
    const TKFrameSetup setup(this);
    const auto* layout = PropertyObjectAs<TKClass_QVLayout>();
    // Without a layout the memo is emptied, so the text of a layout shown earlier does not stay
    // behind.
    ProMemo->setPlainText(layout ? layout->LoadException : QString());
}
