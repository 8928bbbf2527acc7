#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexSpinEdit;

// The quick-view setting of the relative start of a time line
// (TKClass_QVC_TimeLineStartRelative): the last count minutes, hours, days, months or years.
// Every edit posts 203; a unit the list cannot show is shown, and stored, as months.
class TKFRM_QVC_TimeLineStartRelative : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_TimeLineStartRelative, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_TimeLineStartRelative(QWidget* owner);

    TKolvexLabel* LBStartRel = nullptr;
    TKolvexSpinEdit* EDStartRel = nullptr;
    TKolvexCBDropDownList* DRStartRel = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
