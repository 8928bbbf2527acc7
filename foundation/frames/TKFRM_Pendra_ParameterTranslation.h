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

// A translation of an XML parameter name of the analysis program into the description users see.
class TKFRM_Pendra_ParameterTranslation : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Pendra_ParameterTranslation, TK3PropertyFrame)
public:
    explicit TKFRM_Pendra_ParameterTranslation(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDXMLName = nullptr;
    TKolvexEdit* EDDisplayName = nullptr;
};
