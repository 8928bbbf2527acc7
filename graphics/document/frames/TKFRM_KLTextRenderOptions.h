#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexRadioButton;

// The portal option of a text element (TKClass_KLTextRenderOptions): its text as part of the
// picture or as HTML text. A change reports 293; in help mode the frame shows "Image".
class TKFRM_KLTextRenderOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLTextRenderOptions, TK3PropertyFrame)
public:
    explicit TKFRM_KLTextRenderOptions(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBOutput = nullptr;
    TKolvexRadioButton* RBImage = nullptr;
    TKolvexRadioButton* RBHTML = nullptr;
};
