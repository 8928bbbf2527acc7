/*
 * Shows a single word-wrapped hint made of two messages with a blank line between them, built once
 * in the constructor.
 */
#include "graphics/window/frames/FRM_QVConfigTree.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVConfigTree_impl {
namespace {

constexpr quint16 kMsgMarkSettings = 3574;
constexpr quint16 kMsgNotApplicable = 3589;

} // namespace
} // namespace FRM_QVConfigTree_impl

TKFRM_QVConfigTree::TKFRM_QVConfigTree(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVConfigTree_impl;
    SetDesignSize(320, 110);
    LBHint = MakeFrameLabel(FramePanel(), "LBHint",
                            MessageText(kMsgMarkSettings) + u"\n\n" + MessageText(kMsgNotApplicable), 8, 8);
    LBHint->setWordWrap(true);
    // Wrapped text needs a fixed width: 304 pixels with margins of 8 fill the design width of 320.
    LBHint->setGeometry(8, 8, 304, 94);
}
