#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexListView;
class TKolvexRadioButton;

// A calculation: name, basis, the generalisation and item it is computed over and its
// formula; the multi-classification basis takes a list of classification ids instead of the
// formula.
class TKFRM_SVQ_Calculation : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Calculation, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Calculation(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBBasis = nullptr;
    TKolvexRadioButton* RBLayer = nullptr;
    TKolvexRadioButton* RBPaket = nullptr;
    TKolvexRadioButton* RBGeothermic = nullptr;
    TKolvexRadioButton* RBMulti = nullptr;
    QButtonGroup* Basis = nullptr;
    TKolvexLabel* LBGeneral = nullptr;
    TKolvexCBDropDownList* CBGeneral = nullptr;
    TKolvexLabel* LBItem = nullptr;
    TKolvexCBDropDownList* CBItem = nullptr;
    TKolvexGroupBox* GBExpression = nullptr;
    TKolvexEdit* EDExpression = nullptr;
    TKolvexGroupBox* GBHelp = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexGroupBox* GBMulti = nullptr;
    TKolvexLabel* LBMulti = nullptr;
    TKolvexEdit* EDMulti = nullptr;
    TKolvexListView* LVClassifications = nullptr;

private:
    void ShowBasis();
    void FillItems();
};
