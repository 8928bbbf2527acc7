#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;

// The editor of one file copy of a build (TKClass_UpdateAction): English and German captions
// (the German one names the node, change code 208), the file name and the overwrite mode.
class TKFRM_UpdateAction : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UpdateAction, TK3PropertyFrame)
public:
    explicit TKFRM_UpdateAction(QWidget* owner);

    void SetupEdits() override;

    TKolvexEdit* NameEnglishEdit() const { return tbx_NameEnglish; }
    TKolvexEdit* NameGermanEdit() const { return tbx_NameGerman; }
    TKolvexEdit* FileNameEdit() const { return tbx_FileName; }
    TKolvexCBDropDownList* OverwriteList() const { return ddl_Overwrite; }

private:
    TKolvexLabel* lbl_NameEnglish = nullptr;
    TKolvexLabel* lbl_NameGerman = nullptr;
    TKolvexLabel* lbl_FileName = nullptr;
    TKolvexLabel* lbl_UpdateMode = nullptr;
    TKolvexEdit* tbx_NameEnglish = nullptr;
    TKolvexEdit* tbx_NameGerman = nullptr;
    TKolvexEdit* tbx_FileName = nullptr;
    TKolvexCBDropDownList* ddl_Overwrite = nullptr;
};
