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

// A ground behaviour a norm admits: its code chosen by the dictionary's long text, and its display order.
class TKFRM_Pendra_Analyse_GM_GBehaviour : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_Analyse_GM_GBehaviour, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_Analyse_GM_GBehaviour(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QComboBox* CBName = nullptr;
    QSpinBox* SEDisplayOrder = nullptr;
};
