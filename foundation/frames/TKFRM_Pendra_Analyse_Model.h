/*
 * Declares a property frame with two edits that write to the bound model and two labels that only
 * show text.
 */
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

// A model of a configured analysis: its name, XML tag name and GUID.
class TKFRM_Pendra_Analyse_Model : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Analyse_Model, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Analyse_Model(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The constructor creates the controls, so the null defaults hold only until it has run.
    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDXMLName = nullptr;
    TKolvexLabel* LBInformation = nullptr;
    TKolvexLabel* LBGUID = nullptr;
};
