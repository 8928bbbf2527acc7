#pragma once

#include "dictionaries/frames/CodeTransformerFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of a dictionary code transformer: description and the tables in target and source.
class TKFRM_DictCodeTransformer : public TKCodeTransformerFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictCodeTransformer, TKCodeTransformerFrame)
public:
    explicit TKFRM_DictCodeTransformer(QWidget* owner);

    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexEdit* Edit_Name = nullptr;
    TKolvexEdit* Edit_DstTabName = nullptr;
    TKolvexEdit* Edit_SrcTabName = nullptr;
};
