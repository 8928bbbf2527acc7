/*
 * Builds a panel with one word-wrapped label whose text is set once; it offers no input, so it
 * writes to no object and posts no change code.
 */
#include "graphics/document/frames/TKFRM_HintGraphicReadOnly.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_HintGraphicReadOnly_impl {
namespace {

constexpr quint16 kMsgWriteProtected = 3250;

} // namespace
} // namespace TKFRM_HintGraphicReadOnly_impl

TKFRM_HintGraphicReadOnly::TKFRM_HintGraphicReadOnly(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 44);
    LBHint = new TKolvexLabel(FramePanel());
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    // Leaves a margin of 8 units on each side of the panel.
    LBHint->setGeometry(8, 8, 344, 28);
    LBHint->SetCaption(MessageText(TKFRM_HintGraphicReadOnly_impl::kMsgWriteProtected));
}
