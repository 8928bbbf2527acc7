#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The editor of a property of a description standard: identifier, name, the dictionary that
// checks its values with its separators, which the configuration can create.
class TKFRM_UGL_Conf_Property : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_Property, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_Property(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GroupBox1 = nullptr;
    TKolvexSpinEdit* EDGUID = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexEdit* EDDictionary = nullptr;
    TKolvexLabel* LBDelis = nullptr;
    TKolvexEdit* EDDelis = nullptr;
    TKolvexButton* BTCreate = nullptr;

private:
    void BTCreateClick();
};
