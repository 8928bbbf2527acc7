#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexSpinEdit;

// The link of an element to a list object (TKClass_GraphicObjectLink), all 203: the object
// query whose data fields the text macros and conditions use, and inside a multi-object frame
// the number of the frame's object it shows.
class TKFRM_MObjectFrameLink : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MObjectFrameLink, TKLogPropertyFrame)
public:
    explicit TKFRM_MObjectFrameLink(QWidget* owner);

    TKolvexLabel* QHint = nullptr;
    TKolvexBtnEdit* EDQuery = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexGroupBox* GBMultiFrame = nullptr;
    TKolvexLabel* LBIndex = nullptr;
    TKolvexSpinEdit* EDIndex = nullptr;

    void EDQueryBtnClick();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateIndexHint();
};
