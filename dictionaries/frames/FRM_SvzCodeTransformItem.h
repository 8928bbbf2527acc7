#pragma once

#include "dictionaries/frames/CodeTransformerFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of a code pair of a layer-list transformation: input and output code and a comment.
class TKFRM_SvzCodeTransformItem : public TKCodeTransformerFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SvzCodeTransformItem, TKCodeTransformerFrame)
public:
    explicit TKFRM_SvzCodeTransformItem(QWidget* owner);

    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexLabel* LB5 = nullptr;
    TKolvexEdit* Edit_InputCode = nullptr;
    TKolvexEdit* Edit_OutputCode = nullptr;
    TKolvexMemo* Mem_Bemerkung = nullptr;
};
