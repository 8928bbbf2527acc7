#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The editor of a configured ground type: identifier, name, code and the text macro of its
// display name.
class TKFRM_UGL_Conf_GroundType : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_GroundType, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_GroundType(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GroupBox1 = nullptr;
    TKolvexSpinEdit* EDGUID = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBCode = nullptr;
    TKolvexEdit* EDCode = nullptr;
    TKolvexLabel* LBMacro = nullptr;
    TKolvexEdit* EDMacro = nullptr;
};
