#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The editor of a description standard of the ground-description configuration: identifier,
// name and interbedding dictionary, which the configuration can create.
class TKFRM_UGL_Conf_Standard : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_Standard, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_Standard(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GroupBox1 = nullptr;
    TKolvexSpinEdit* EDGUID = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBDict = nullptr;
    TKolvexEdit* EDDictionary = nullptr;
    TKolvexButton* BTCreate = nullptr;

private:
    void BTCreateClick();
};
