#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;

// The code-list database: its file (an existing file re-reads the table names, 308; a missing
// one changes nothing), the table of the lists and its three field names, each reporting 308.
class TKFRM_XML_KeyListConfig : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_KeyListConfig, TK3PropertyFrame)
public:
    explicit TKFRM_XML_KeyListConfig(QWidget* owner);
    void SetupEdits() override;

    // Fills the table list from the database (read again with Reload) and selects the stored
    // table, adding it when the database lacks it.
    void SelectTableName(bool Reload);

    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexLabel* Label3 = nullptr;
    TKolvexLabel* Label4 = nullptr;
    TKolvexLabel* Label5 = nullptr;
    TKolvexBtnEdit* BtnEdit_FileName = nullptr;
    TKolvexCBDropDownList* Cbx_TableNames = nullptr;
    TKolvexEdit* Edit_FldSourceKey = nullptr;
    TKolvexEdit* Edit_FldDestKey = nullptr;
    TKolvexEdit* Edit_FldListDescriptor = nullptr;

private:
    void FileNameChange();
};
