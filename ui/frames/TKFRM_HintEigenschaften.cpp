#include "ui/frames/TKFRM_HintEigenschaften.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_HintEigenschaften::TKFRM_HintEigenschaften(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 40);
    LBHint = new TKolvexLabel(FramePanel());
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 8, 344, 28);
    LBHint->SetCaption(MessageText(3044));
}
