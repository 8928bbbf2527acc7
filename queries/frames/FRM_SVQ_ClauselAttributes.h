#pragma once

#include "queries/frames/FRM_SVQ_Controls.h"
#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexGroupBox;
class TKolvexRadioButton;

// Which attributes a condition's code may, must or must not carry, the codes among them that
// must occur and the codes they may only or may not use; the code edits and the only/excluded
// choice are enabled for "may" and "must have attributes".
class TKFRM_SVQ_ClauselAttributes : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_ClauselAttributes, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_ClauselAttributes(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBAttr = nullptr;
    TKolvexRadioButton* RBEgal = nullptr;
    TKolvexRadioButton* RBOhne = nullptr;
    TKolvexRadioButton* RBCan = nullptr;
    TKolvexRadioButton* RBMust = nullptr;
    QButtonGroup* Attr = nullptr;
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
