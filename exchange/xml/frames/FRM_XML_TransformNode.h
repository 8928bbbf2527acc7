#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// One translation pair: the data field content and the export code, each renaming the tree node
// and reporting 308.
class TKFRM_XML_TransformNode : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformNode, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformNode(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexEdit* Edit_SourceKey = nullptr;
    TKolvexEdit* Edit_DestKey = nullptr;
};
