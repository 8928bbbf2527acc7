#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The quick-view setting of the time-axis divisions (TKClass_QVC_TimeLineTimeAxisScale): the
// number of main divisions (202) and the help ticks (201).
class TKFRM_QVC_TimeLineTimeAxisScale : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_TimeLineTimeAxisScale, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_TimeLineTimeAxisScale(QWidget* owner);

    TKolvexLabel* LBCaption = nullptr;
    TKolvexLabel* LBMain = nullptr;
    TKolvexSpinEdit* EdMain = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexSpinEdit* EdHelp = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
