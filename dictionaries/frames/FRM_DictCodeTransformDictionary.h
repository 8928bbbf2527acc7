#pragma once

#include "dictionaries/frames/CodeTransformerFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of a dictionary transformation: input and output field, input table, the target rules, default content, linked action, comment, and the CSV import and export of its code pairs. Inside a stand-alone dictionary code transformer the table and the target rules are hidden.
class TKFRM_DictCodeTransformDictionary : public TKCodeTransformerFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictCodeTransformDictionary, TKCodeTransformerFrame)
public:
    explicit TKFRM_DictCodeTransformDictionary(QWidget* owner);
    void SetupEdits() override;
    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexLabel* LB4 = nullptr;
    TKolvexLabel* LB5 = nullptr;
    TKolvexLabel* LB6 = nullptr;
    TKolvexEdit* Edit_FieldNameInput = nullptr;
    TKolvexEdit* Edit_FieldNameOutput = nullptr;
    TKolvexEdit* Edit_TableNameInput = nullptr;
    TKolvexCheckBox* CB1 = nullptr;
    TKolvexCheckBox* CB2 = nullptr;
    TKolvexEdit* Edit_DefaultValue = nullptr;
    TKolvexEdit* Edit_LinkedAction = nullptr;
    TKolvexMemo* Mem_Bemerkung = nullptr;
    TKolvexButton* Btn_Import = nullptr;
    TKolvexButton* Btn_Export = nullptr;
};
