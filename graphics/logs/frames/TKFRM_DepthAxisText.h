#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The labels of a depth axis (TKClass_DepthAxisText): drawn, as elevations, their decimals (202)
// and the object's inclination (201), and their font in the basic font frame "SubFrameFont" once
// the graphics window's frames are registered. The elevation and inclination switches follow the
// labels; an element that draws inclined depths shows the inclination on and fixed.
class TKFRM_DepthAxisText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DepthAxisText, TKElementPropertyFrame)
public:
    explicit TKFRM_DepthAxisText(QWidget* owner);

    TKolvexCheckBox* CBDrawText = nullptr;
    TKolvexCheckBox* CBAbsTiefe = nullptr;
    TKolvexCheckBox* CBAngle = nullptr;
    TKolvexLabel* LBKomma = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;
    TKolvexLabel* LBFont = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;   // none while the frame class is not registered

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The element the axis belongs to draws inclined depths.
    bool ElementUsesAngle() const;
    void UpdateEnabling();
};
