#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QComboBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The size of a point-symbol scene: fixed width and height in millimetres (stored in tenths) or
// read from a field; every edit reports 202.
class TKFRM_SitePlanSizeType : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanSizeType, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanSizeType(QWidget* owner);

    TKolvexRadioButton* RBNoRead = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexSpinEdit* EDY = nullptr;
    TKolvexRadioButton* RBRead = nullptr;
    QComboBox* CBVars = nullptr;

protected:
    void FillEdits() override;

private:
    void SetEnabling();
};
