#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexLabel;

// The quick-view setting of the absolute time range of a time line
// (TKClass_QVC_TimeLineAxisRange): start and end, each entered in the point-in-time dialog at
// its edit; OK writes and shows the value and posts 203, Cancel changes nothing.
class TKFRM_QVC_TimeLineAxisRange : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_TimeLineAxisRange, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_TimeLineAxisRange(QWidget* owner);

    TKolvexLabel* LBVon = nullptr;
    TKolvexBtnEdit* EdVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexBtnEdit* EdBis = nullptr;

    void EditTime(bool Start);

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
