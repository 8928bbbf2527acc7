#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// A unit system of the link: its name, comment, what it is valid for and its GUID.
class TKFRM_Pendra_UnitSystem : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_UnitSystem, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_UnitSystem(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDComment = nullptr;
    TKolvexLabel* LBValidFor = nullptr;
    TKolvexCheckBox* CBGroundmass = nullptr;
    TKolvexCheckBox* CBFoundation = nullptr;
    TKolvexCheckBox* CBAnalysis = nullptr;
    TKolvexLabel* LBGUID = nullptr;
};
