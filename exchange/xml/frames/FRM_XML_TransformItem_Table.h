#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The table kind: the source table (the owning node renamed), the generator condition, what is
// multiplied (the node's image refreshed) and whether the table is one of the system's or an
// external one, each reporting 308.
class TKFRM_XML_TransformItem_Table : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_Table, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_Table(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexEdit* Edit_SourceTable = nullptr;
    TKolvexEdit* Edit_GeneratorCondition = nullptr;
    TKolvexRadioButton* RB_multiplySubnodes = nullptr;
    TKolvexRadioButton* RB_multiplySelf = nullptr;
    TKolvexRadioButton* RB_KolvexTable = nullptr;
    TKolvexRadioButton* RB_ExternalTable = nullptr;
    QButtonGroup* GeneratorGroup = nullptr;
    QButtonGroup* SourceGroup = nullptr;
};
