#pragma once

#include "dictionaries/frames/CodeTransformerFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of a code pair of a dictionary transformation: input and output code, and the alternative field the code may be filed under.
class TKFRM_DictCodeTransformItem : public TKCodeTransformerFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictCodeTransformItem, TKCodeTransformerFrame)
public:
    explicit TKFRM_DictCodeTransformItem(QWidget* owner);
    void SetupEdits() override;
    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexEdit* Edit_InputCode = nullptr;
    TKolvexEdit* Edit_OutputCode = nullptr;
    TKolvexEdit* Edit_Alternativ = nullptr;
    TKolvexCheckBox* CB1 = nullptr;
};
