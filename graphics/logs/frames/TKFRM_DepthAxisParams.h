#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The division of a depth axis (TKClass_DepthAxisParams): main ticks every step metres, or a
// number of main divisions, and the help ticks between them; every change 201.
class TKFRM_DepthAxisParams : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DepthAxisParams, TKElementPropertyFrame)
public:
    explicit TKFRM_DepthAxisParams(QWidget* owner);

    TKolvexRadioButton* RBMain = nullptr;
    TKolvexSpinEdit* REEdit = nullptr;
    TKolvexLabel* LBOder = nullptr;
    TKolvexRadioButton* RBAnzahl = nullptr;
    TKolvexSpinEdit* EdAnzahl = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexSpinEdit* EdHelp = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ModeClick(bool divisions);
    void UpdateEnabling();
};
