#pragma once

#include "queries/frames/FRM_SVQ_Controls.h"
#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;

// A condition of a layer query: name, the data field searched (stored as the bracketed part of
// the chosen entry), the search codes with the dictionary pick and code preview, the quantity
// grades and the certainty markers. For object types whose layers are no coded descriptions
// only the codes panel shows, with the syntax of the InTree operator.
class TKFRM_SVQ_Clausel : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Clausel, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Clausel(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBField = nullptr;
    TKolvexCBDropDownList* CBField = nullptr;
    TKolvexGroupBox* GBCodes = nullptr;
    TKolvexGroupBox* GBQuant = nullptr;
    TKolvexGroupBox* GBFZ = nullptr;
    TKSVQSearchDefEdits Codes;
};
