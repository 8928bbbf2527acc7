/*
 * Stacks four word-wrapped text labels from top to bottom and gives each the frame's width. The
 * constructor makes them and places them once, and each resize places them again, because the
 * height of a wrapped text depends on the width it gets.
 */
#include "graphics/window/frames/FRM_QVLayoutFolder.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVLayoutFolder_impl {
namespace {

constexpr quint16 kMsgSteps[] = {3516, 3517, 3518, 3519};
constexpr int kMargin = 8;

} // namespace
} // namespace FRM_QVLayoutFolder_impl

TKFRM_QVLayoutFolder::TKFRM_QVLayoutFolder(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVLayoutFolder_impl;
    SetDesignSize(320, 180);
    TKolvexLabel** panels[] = {&P1, &P2, &P3, &P4};
    const char* names[] = {"P1", "P2", "P3", "P4"};
    for (int i = 0; i < 4; ++i) {
        *panels[i] = MakeFrameLabel(FramePanel(), names[i], MessageText(kMsgSteps[i]), kMargin, kMargin);
        (*panels[i])->setWordWrap(true);
    }
    LayoutPanels();
}

void TKFRM_QVLayoutFolder::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    LayoutPanels();
}

void TKFRM_QVLayoutFolder::LayoutPanels()
{
    using namespace FRM_QVLayoutFolder_impl;
    const int width = qMax(1, this->width() - 2 * kMargin);
    int top = kMargin;
    for (TKolvexLabel* panel : {P1, P2, P3, P4}) {
        if (!panel)
            continue;
        // QRect::bottom() is top + height - 1, hence the added 1: a label at 8 that is 30 high has
        // bottom 37, so the next one starts at 46.
        panel->setGeometry(kMargin, top, width, panel->heightForWidth(width));
        top = panel->geometry().bottom() + 1 + kMargin;
    }
}
