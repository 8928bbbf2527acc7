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

// A foundation class: its name, whether it is active, and the refresh of its types' predefined foundations.
class TKFRM_Pendra_FoundationClass : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_FoundationClass, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_FoundationClass(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBActive = nullptr;
    TKolvexButton* BTRefresh = nullptr;
};
