#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;

// The elevation alignment of a multi-object frame (TKClass_MObjectFrameElevation), all 276:
// aligned or not, from the highest elevation of its objects or from a start elevation the user
// enters through the number dialog that entering the edit opens.
class TKFRM_MObjectFrameElevation : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MObjectFrameElevation, TKLogPropertyFrame)
public:
    explicit TKFRM_MObjectFrameElevation(QWidget* owner);

    TKolvexCheckBox* CBAlignElevation = nullptr;
    TKolvexLabel* LBAlign = nullptr;
    TKolvexRadioButton* RBAuto = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexLabel* LBStart = nullptr;
    TKolvexEdit* EDStart = nullptr;

    // The number dialog of the start elevation (entering the edit opens it).
    void EditStartElevation();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateEnabling();
    void ShowStartElevation(double Value);
};
