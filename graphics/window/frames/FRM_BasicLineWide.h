#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexRadioButton;
class TKolvexSpinEdit;

// The width of a line style (TKClass_Line): "mm" with the width in millimetres (stored in
// 1/100 mm) or "pixel" with the width in pixels (stored minus 1); only the edit of the chosen
// mode is enabled. Every write reports 201.
class TKFRM_BasicLineWide : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BasicLineWide, TKElementPropertyFrame)
public:
    explicit TKFRM_BasicLineWide(QWidget* owner);

    TKolvexRadioButton* RBMM = nullptr;
    TKolvexRadioButton* RBPixel = nullptr;
    TKolvexSpinEdit* EdWidthHMM = nullptr;
    TKolvexSpinEdit* EdWidthPixel = nullptr;

protected:
    // The width controls from the left of the row (the horizontal line frame puts its pen and
    // colour boxes before them).
    TKFRM_BasicLineWide(QWidget* owner, qint32 Left);
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void BuildWidthRow(qint32 Left);
    void UpdateEnabling();
    void ModeClick(bool millimetres);
    void WidthHMMChange();
    void WidthPixelChange();
};
