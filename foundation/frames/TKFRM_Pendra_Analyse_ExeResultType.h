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

// A result type a post-processing analysis evaluates: the analysis and how many of its results are selected.
class TKFRM_Pendra_Analyse_ExeResultType : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Analyse_ExeResultType, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Analyse_ExeResultType(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QComboBox* CBType = nullptr;
    TKolvexLabel* LBNumber = nullptr;
    QSpinBox* SEMin = nullptr;
    QSpinBox* SEMax = nullptr;
};
