#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexSpinEdit;

// The grid labels of a map frame: a label and its rotation on each side (each flag written into
// its older paired property as well), the decimals and the label font; every edit reports 201.
class TKFRM_SitePlanGridText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanGridText, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanGridText(QWidget* owner);

    TKolvexCheckBox* CBTop = nullptr;
    TKolvexCheckBox* CBRTop = nullptr;
    TKolvexCheckBox* CBBottom = nullptr;
    TKolvexCheckBox* CBRBottom = nullptr;
    TKolvexCheckBox* CBLeft = nullptr;
    TKolvexCheckBox* CBRLeft = nullptr;
    TKolvexCheckBox* CBRight = nullptr;
    TKolvexCheckBox* CBRRight = nullptr;
    TKolvexSpinEdit* EDKomma = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;

    // The eight label boxes in the order of their properties 7 to 14.
    QList<TKolvexCheckBox*> LabelBoxes() const;

protected:
    void FillEdits() override;
};
