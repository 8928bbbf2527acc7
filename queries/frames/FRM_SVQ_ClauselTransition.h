#pragma once

#include "queries/frames/FRM_SVQ_Controls.h"
#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// Whether a condition's code may or must stand in transitions or enumerations with other
// codes, the codes these must contain and the codes they may only or may not use. The code
// edits and the only/excluded choice are enabled for "may" and "must" with a group kind.
class TKFRM_SVQ_ClauselTransition : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_ClauselTransition, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_ClauselTransition(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBMain = nullptr;
    TKolvexRadioButton* RBEgal = nullptr;
    TKolvexRadioButton* RBAllein = nullptr;
    TKolvexRadioButton* RBCan = nullptr;
    TKolvexRadioButton* RBMust = nullptr;
    QButtonGroup* Main = nullptr;
    TKolvexCheckBox* CBTransition = nullptr;
    TKolvexLabel* LBAndOr = nullptr;
    TKolvexCheckBox* CBSequence = nullptr;
    TKolvexGroupBox* GBMust = nullptr;
    TKSVQSearchDefEdits MustEdits;
    TKolvexGroupBox* GBOE = nullptr;
    TKolvexRadioButton* RBOnly = nullptr;
    TKolvexRadioButton* RBExcl = nullptr;
    QButtonGroup* OnlyExcl = nullptr;
    TKSVQSearchDefEdits OEEdits;

private:
    void UpdateEnabled();
};
