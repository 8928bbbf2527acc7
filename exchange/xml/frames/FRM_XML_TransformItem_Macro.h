#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The macro kind: the macro text (carriage returns removed, trimmed) and its condition
// (trimmed), each reporting 308.
class TKFRM_XML_TransformItem_Macro : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_Macro, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_Macro(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexMemo* Memo1 = nullptr;
    TKolvexEdit* Edit_Condition = nullptr;
};
