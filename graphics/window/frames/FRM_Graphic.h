#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexMemo;

// The graphic document itself (TKClass_Graphic): its file description (trailing blanks removed,
// 295), the comment of its quick-view configuration (as typed, 293) and the stored preview
// picture, renewed by the button (293). Without a stored preview a hint replaces the picture.
class TKFRM_Graphic : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Graphic, TK3PropertyFrame)
public:
    explicit TKFRM_Graphic(QWidget* owner);
    void SetupEdits() override;

    TKolvexGroupBox* GBGraphic = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBComments = nullptr;
    TKolvexMemo* EDComments = nullptr;
    TKolvexLabel* LBThumb = nullptr;
    TKolvexImage* ThumbImage = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexButton* BTThumb = nullptr;

private:
    void ShowThumb(bool Stored);
};
