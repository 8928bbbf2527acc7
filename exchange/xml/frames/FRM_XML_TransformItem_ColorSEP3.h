#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The SEP3 colour kind: the code list (the child nodes built again) and the target, colour or
// colour mixture, each reporting 308.
class TKFRM_XML_TransformItem_ColorSEP3 : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_ColorSEP3, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_ColorSEP3(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexEdit* Edit_ListName = nullptr;
    TKolvexRadioButton* RB_Color = nullptr;
    TKolvexRadioButton* RB_Mixture = nullptr;
    QButtonGroup* TargetGroup = nullptr;
};
