#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The scale of a time axis (TKClass_KDTimeAxisScale): main divisions (202), help ticks,
// logarithmic and mirrored (201 each). A logarithmic scale needs labels relative to the start:
// switching it on while the axis labels are absolute asks whether to change them; only Yes
// stores both.
class TKFRM_KDTimeAxisScale : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeAxisScale, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeAxisScale(QWidget* owner);

    TKolvexLabel* LBMain = nullptr;
    TKolvexSpinEdit* EDMain = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexSpinEdit* EDHelp = nullptr;
    TKolvexCheckBox* CBLogScale = nullptr;
    TKolvexCheckBox* CBMirror = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void LogScaleClick(bool On);
};
