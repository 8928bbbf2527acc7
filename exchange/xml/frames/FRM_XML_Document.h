#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// A template: its display name (renames the tree node, 208), the object type chosen among the
// configuration's types and stored as the bracketed descriptor, the description, the XSLT file
// of the import, and the documentation file when the special function allows it. The object
// type, the description and the XSLT file report no change code.
class TKFRM_XML_Document : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_Document, TK3PropertyFrame)
public:
    explicit TKFRM_XML_Document(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexLabel* Label3 = nullptr;
    TKolvexLabel* Label4 = nullptr;
    TKolvexEdit* Edit_DisplayName = nullptr;
    TKolvexCBDropDownList* Cbx_LTDesc = nullptr;
    TKolvexMemo* Memo1 = nullptr;
    TKolvexBtnEdit* BtnEdit_XSLTFile = nullptr;
    QPushButton* Btn_ExportDocumentation = nullptr;
};
