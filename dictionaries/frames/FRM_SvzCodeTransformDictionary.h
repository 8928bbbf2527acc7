#pragma once

#include "dictionaries/frames/CodeTransformerFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of a layer-list code transformation: source and target type, target dictionary, comment, and the CSV import and export of its code pairs.
class TKFRM_SvzCodeTransformDictionary : public TKCodeTransformerFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SvzCodeTransformDictionary, TKCodeTransformerFrame)
public:
    explicit TKFRM_SvzCodeTransformDictionary(QWidget* owner);

    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexLabel* LB5 = nullptr;
    TKolvexEdit* Edit_FieldNameInput = nullptr;
    TKolvexEdit* Edit_FieldNameOutput = nullptr;
    TKolvexEdit* Edit_DictionaryName = nullptr;
    TKolvexMemo* Mem_Bemerkung = nullptr;
    TKolvexButton* Btn_Import = nullptr;
    TKolvexButton* Btn_Export = nullptr;
};
