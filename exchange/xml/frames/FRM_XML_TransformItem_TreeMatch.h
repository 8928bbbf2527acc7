#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;

// The tree-match kind: the macro text (line breaks removed, trimmed), the separators (trimmed),
// the dictionary stored as the bracketed descriptor of the chosen entry and the code list, each
// reporting 308.
class TKFRM_XML_TransformItem_TreeMatch : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_TreeMatch, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_TreeMatch(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexLabel* Label3 = nullptr;
    TKolvexLabel* Label4 = nullptr;
    TKolvexMemo* Memo1 = nullptr;
    TKolvexEdit* Edit_Separator = nullptr;
    TKolvexCBDropDownList* Cbx_Dictionary = nullptr;
    TKolvexEdit* Edit_ListName = nullptr;

    // Selects the entry whose bracketed descriptor equals the item's, without regard to case.
    void SelectDictionary();
};
