#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class QRadioButton;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexSpinEdit;

// A configured analysis: names, process type, program and the analysis it depends on.
class TKFRM_Pendra_Analyse : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Analyse, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Analyse(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDXMLName = nullptr;
    TKolvexLabel* LBGUID = nullptr;
    QRadioButton* RBBasic = nullptr;
    QRadioButton* RBPostProcessing = nullptr;
    TKolvexEdit* EDDefaultUserName = nullptr;
    TKolvexCheckBox* CBActive = nullptr;
    TKolvexEdit* EDExecuteApplication = nullptr;
    TKolvexEdit* EDExecuteApplicationVersion = nullptr;
    QComboBox* CBDependOn = nullptr;
};
