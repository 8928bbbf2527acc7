#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexEdit;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The editor of the text part of a definition (TKClass_InputPropertyString): kind (free text,
// enumeration, dictionary), length, enumeration, default, default variant and the allowed
// variants. Leaving the frame validates the part.
class TKFRM_InputPropertyString : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertyString, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertyString(QWidget* owner);

    void SetupEdits() override;

    TKolvexRadioButton* FreeTextButton() const { return RB_FreeText; }
    TKolvexRadioButton* EnumButton() const { return RB_Enum; }
    TKolvexRadioButton* DictionaryButton() const { return RB_Dictionary; }
    TKolvexSpinEdit* LengthEdit() const { return Spin_Length; }
    TKolvexMemo* EnumMemo() const { return MeEnum; }
    TKolvexEdit* DefaultEdit() const { return EDDef; }
    // The allow boxes and default buttons by variant (constant, list, no value, automatic).
    TKolvexCheckBox* AllowBox(int variant) const;
    TKolvexRadioButton* DefaultButton(int variant) const;

private:
    void KindClicked();
    void DefaultClicked();
    void AllowClicked();
    void UpdateEnabling();

    TKolvexLabel* LB_Lenght = nullptr;
    TKolvexLabel* LBDef = nullptr;
    TKolvexLabel* LBInput = nullptr;
    TKolvexRadioButton* RB_Enum = nullptr;
    TKolvexRadioButton* RB_FreeText = nullptr;
    TKolvexRadioButton* RB_Dictionary = nullptr;
    TKolvexSpinEdit* Spin_Length = nullptr;
    TKolvexMemo* MeEnum = nullptr;
    TKolvexEdit* EDDef = nullptr;
    TKolvexCheckBox* CBNoValue = nullptr;
    TKolvexCheckBox* CBConstant = nullptr;
    TKolvexCheckBox* CBList = nullptr;
    TKolvexCheckBox* CBAuto = nullptr;
    TKolvexRadioButton* RBDNoValue = nullptr;
    TKolvexRadioButton* RBDConstant = nullptr;
    TKolvexRadioButton* RBDList = nullptr;
    TKolvexRadioButton* RBDAuto = nullptr;
};
