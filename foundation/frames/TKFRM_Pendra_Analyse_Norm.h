/*
 * Declares the property frame for a norm, in which edits and check boxes write to the bound object
 * and labels only display.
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

// A norm of a model: its GUID, names, default and active switches and where it is exclusive.
class TKFRM_Pendra_Analyse_Norm : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Analyse_Norm, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Analyse_Norm(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBGUID = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDXMLName = nullptr;
    TKolvexCheckBox* CBUseAsDefault = nullptr;
    TKolvexCheckBox* CBActive = nullptr;
    // Heading for the three exclusive switches below; its text is set once in the constructor.
    TKolvexLabel* LBExclusive = nullptr;
    // The three switches are independent of each other: each has its own handler and its own
    // property in the norm.
    TKolvexCheckBox* CBExclusiveAnalysis = nullptr;
    TKolvexCheckBox* CBExclusiveGroundModel = nullptr;
    TKolvexCheckBox* CBExclusiveFoundation = nullptr;
};
