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

// A foundation entry of a norm: the foundation type it stands for.
class TKFRM_Pendra_Analyse_FD_Type : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Analyse_FD_Type, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Analyse_FD_Type(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QComboBox* CBFoundationType = nullptr;
};
