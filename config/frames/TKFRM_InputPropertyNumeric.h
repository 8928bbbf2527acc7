#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_InputPropertyNumeric;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The editor of a numeric part of a definition (TKClass_InputPropertyNumeric): unit, decimals,
// error and warning ranges, default, increment, enumeration, the allowed input variants with
// the default one, statistics and the depth profile. Inside a foundation-analysis configuration
// the unit comes from that configuration's units (drop-down and unit systems), elsewhere it is
// typed. A per-unit part (one of a TKClass_InputPropertyNumerics list) hides the variants, the
// profile and the defaults-free box. Leaving the frame validates the part.
class TKFRM_InputPropertyNumeric : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertyNumeric, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertyNumeric(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The unit-system choice: the dual-list dialog below EdUnitsSystems.
    void EditUnitSystems();

    // The part lies in a per-unit list / in a foundation-analysis configuration.
    bool IsPerUnitPart() const;
    bool InPendraConfiguration() const;

    TKolvexEdit* UnitEdit() const { return EDUnit; }
    TKolvexCBDropDownList* UnitList() const { return CboUnitGUID; }
    TKolvexBtnEdit* UnitSystemsEdit() const { return EdUnitsSystems; }
    TKolvexSpinEdit* DecimalsEdit() const { return EdDec; }
    TKolvexSpinEdit* MinEdit() const { return EDMin; }
    TKolvexSpinEdit* MaxEdit() const { return EDMax; }
    TKolvexSpinEdit* MinWarningEdit() const { return EdMinW; }
    TKolvexSpinEdit* MaxWarningEdit() const { return EdMaxW; }
    TKolvexSpinEdit* DefaultEdit() const { return EdDef; }
    TKolvexSpinEdit* SpinIncrementEdit() const { return EDSpin; }
    TKolvexMemo* EnumMemo() const { return MeEnum; }
    TKolvexEdit* StatisticsEdit() const { return EDStats; }
    TKolvexEdit* DefaultListEdit() const { return EDDefList; }
    TKolvexCBDropDownList* ProfileParamList() const { return CbxProfileParam; }
    TKolvexPanel* ProfilePanel() const { return PNProfile; }
    TKolvexPanel* VariantPanel() const { return PNVariant; }
    TKolvexCheckBox* WithoutDefaultBox() const { return CBWithoutDefault; }
    TKolvexCheckBox* EditProfileBox() const { return CBEditProfile; }
    TKolvexCheckBox* NoVarCountBox() const { return CBNoVarCount; }
    // By variant (ipnt_constant ... ipnt_auto): the allow box and the default-variant button.
    TKolvexCheckBox* AllowBox(int variant) const;
    TKolvexRadioButton* DefaultButton(int variant) const;
    // The four exclude boxes: min, max, warning min, warning max.
    TKolvexCheckBox* ExcludeBox(int index) const;

private:
    TKClass_InputPropertyNumeric* Part() const;
    void Store(const std::function<void(TKClass_InputPropertyNumeric&)>& write);
    void UpdateEnabling();
    void AllowClicked();
    void DefaultClicked();
    void UnitChosen(int index);
    void ProfileParamChosen(int index);
    void PlaceUnitControls(bool pendra);

    TKolvexLabel* LBUnit = nullptr;
    TKolvexLabel* LBUSystem = nullptr;
    TKolvexLabel* LBDec = nullptr;
    TKolvexLabel* LBMin = nullptr;
    TKolvexLabel* LBMax = nullptr;
    TKolvexLabel* LBMinW = nullptr;
    TKolvexLabel* LBMaxW = nullptr;
    TKolvexLabel* LBWarning = nullptr;
    TKolvexLabel* LBDef = nullptr;
    TKolvexLabel* LBDefList = nullptr;
    TKolvexLabel* LBSpin = nullptr;
    TKolvexLabel* LBEnum = nullptr;
    TKolvexLabel* LBInput = nullptr;
    TKolvexLabel* LBM = nullptr;
    TKolvexEdit* EDUnit = nullptr;
    TKolvexCBDropDownList* CboUnitGUID = nullptr;
    TKolvexBtnEdit* EdUnitsSystems = nullptr;
    TKolvexSpinEdit* EdDec = nullptr;
    TKolvexSpinEdit* EDMin = nullptr;
    TKolvexSpinEdit* EDMax = nullptr;
    TKolvexSpinEdit* EdMinW = nullptr;
    TKolvexSpinEdit* EdMaxW = nullptr;
    TKolvexSpinEdit* EdDef = nullptr;
    TKolvexSpinEdit* EDSpin = nullptr;
    TKolvexCheckBox* CBMinE = nullptr;
    TKolvexCheckBox* CBMaxE = nullptr;
    TKolvexCheckBox* CBWMinE = nullptr;
    TKolvexCheckBox* CBWMaxE = nullptr;
    TKolvexEdit* EDDefList = nullptr;
    TKolvexCheckBox* CBWithoutDefault = nullptr;
    TKolvexMemo* MeEnum = nullptr;
    TKolvexPanel* PNVariant = nullptr;
    TKolvexCheckBox* CBNoValue = nullptr;
    TKolvexCheckBox* CBAuto = nullptr;
    TKolvexCheckBox* CBConstant = nullptr;
    TKolvexCheckBox* CBList = nullptr;
    TKolvexCheckBox* CBIncrement = nullptr;
    TKolvexCheckBox* CBStatistic = nullptr;
    TKolvexRadioButton* RBDNoValue = nullptr;
    TKolvexRadioButton* RBDAuto = nullptr;
    TKolvexRadioButton* RBDConstant = nullptr;
    TKolvexRadioButton* RBDList = nullptr;
    TKolvexRadioButton* RBDIncrement = nullptr;
    TKolvexRadioButton* RBDStatistic = nullptr;
    TKolvexEdit* EDStats = nullptr;
    TKolvexCheckBox* CBNoVarCount = nullptr;
    TKolvexPanel* PNProfile = nullptr;
    TKolvexCheckBox* CBEditProfile = nullptr;
    TKolvexCBDropDownList* CbxProfileParam = nullptr;
    bool FInUnitSystemDialog = false;
    bool FSkipNextEnter = false;
};
