#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The simple kind: source table, macro text (carriage returns removed, trimmed), the list in use
// (its own or a table of the code-list database, the child nodes built again), the list's name
// (enabled for the database list) and the condition, each reporting 308. With the database list
// chosen, the list is read quietly so that the tree shows it.
class TKFRM_XML_TransformItem_Simple : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_Simple, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_Simple(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexLabel* Label3 = nullptr;
    TKolvexLabel* Label4 = nullptr;
    TKolvexEdit* Edit_SourceTable = nullptr;
    TKolvexMemo* Memo1 = nullptr;
    TKolvexRadioButton* RB_Internal = nullptr;
    TKolvexRadioButton* RB_DBTable = nullptr;
    QButtonGroup* ListGroup = nullptr;
    TKolvexEdit* Edit_ListName = nullptr;
    TKolvexEdit* Edit_Condition = nullptr;
};
