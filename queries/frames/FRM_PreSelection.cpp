/*
 * Shows one wrapped hint text and edits nothing.
 */
#include "queries/frames/FRM_PreSelection.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_PreSelection::TKFRM_PreSelection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 48);
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(3326), 8, 8);
    // Automatic sizing goes off before the geometry is set, so that the fixed box of 344 by 34
    // holds and the text wraps inside it.
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 8, 344, 34);
}
