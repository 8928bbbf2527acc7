#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The SEP3 genesis kind: the code list, the child nodes built again, reporting 308.
class TKFRM_XML_TransformItem_GeneseSEP3 : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_GeneseSEP3, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_GeneseSEP3(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexEdit* Edit_ListName = nullptr;
};
