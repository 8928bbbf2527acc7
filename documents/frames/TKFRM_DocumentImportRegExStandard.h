#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexSpeedButton;
class TKClass_DocumentImportRegExStandard;

// The editor of one import format: name, expression, example file name, the default flag and a
// test of the expression on the example.
class TKFRM_DocumentImportRegExStandard : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DocumentImportRegExStandard, TK3PropertyFrame)
public:
    explicit TKFRM_DocumentImportRegExStandard(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* lbl_Name = nullptr;
    TKolvexEdit* tbx_Name = nullptr;
    TKolvexLabel* lbl_RegEx = nullptr;
    TKolvexMemo* mem_RegEx = nullptr;
    TKolvexLabel* lbl_Example = nullptr;
    TKolvexEdit* tbx_Example = nullptr;
    QCheckBox* cbx_Default = nullptr;
    TKolvexSpeedButton* spd_Info = nullptr;
    TKolvexLabel* lbl_ShowInfo = nullptr;

    // Checking moves the default to this format; unchecking shows the stored flag again.
    void cbx_DefaultClick();
    // The expression run on the example, the items shown in the property dialog.
    void spd_InfoClick();

private:
    TKClass_DocumentImportRegExStandard* Format() const;
};

// Registers the frame with the frame classes.
void RegisterDocumentImportFrames();
