#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <functional>

class QAction;
class QMenu;
class QToolButton;
class TKClass_InputPropertyValue;
class TKClass_Table;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexCxGrid;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexSpinEdit;

// Called by a value frame after every change of its value.
using TKolvexValueChangeNotify = std::function<void(TK3PropertyFrame* frame)>;

// The editor of one input value (TKClass_InputPropertyValue) in a row: the label, the variant
// button, the unit button, the automatic box, one input panel that fits the value's input type,
// the analysis-name box, and for depth profiles and parameter groups a grid below. Every change
// is written into the value at once and reported with change code 203 and then 296.
class TKFRM_InputPropertyValue : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertyValue, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertyValue(QWidget* owner);
    ~TKFRM_InputPropertyValue() override;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;
    qint32 HorAlignInputPropertyValue(qint32 MaxLength) override;

    TKolvexValueChangeNotify FValueChangeNotify;

    TKClass_InputPropertyValue* Value() const;

    // The variant menu item of a variant (ipnt_constant ... ipnt_auto) and the unit menu items.
    QAction* VariationAction(int variant) const;
    QList<QAction*> UnitActions() const;
    // The panels and controls (form names).
    TKolvexPanel* Panel(const QString& name) const;
    TKolvexLabel* Label() const { return IPVLabel; }
    QToolButton* VariationButton() const { return BTVariation; }
    QToolButton* UnitButton() const { return BTUnit; }
    TKolvexCheckBox* AutoBox() const { return CBAuto; }
    TKolvexCheckBox* GIDBox() const { return CBGID; }
    TKolvexSpinEdit* NumericValueEdit() const { return IPVInputNumericValue; }
    TKolvexSpinEdit* IncFromEdit() const { return IPVIncFrom; }
    TKolvexSpinEdit* IncToEdit() const { return IPVIncTo; }
    TKolvexSpinEdit* IncEdit() const { return IPVInc; }
    TKolvexCBDropDownList* PickupValueList() const { return IPVPickupValue; }
    TKolvexEdit* EditText() const { return IPVInputEditText; }
    TKolvexEdit* NumericListEdit() const { return IPVInputNumericList; }
    TKolvexBtnEdit* PickupListEdit() const { return IPVInputPickupList; }
    TKolvexBtnEdit* FileNameEdit() const { return IPVFilename; }
    TKolvexSpinEdit* ParamGroupValuesEdit() const { return ParamGroupValues; }
    TKolvexCxGrid* ProfileInputGrid() const { return FProfileInputGrid; }
    TKClass_Table* ProfileInputTable() const { return FProfileInputTable.get(); }
    TKolvexCxGrid* ParameterGroupInputGrid() const { return FParameterGroupInputGrid; }
    TKClass_Table* ParameterGroupInputTable() const { return FParameterGroupInputTable.get(); }

    // The handlers the controls call, open for the tests of the row.
    void VariationChosen(int variant);
    void PickupListClicked();
    void FileNameButtonClicked();
    // A changed cell of the group grid (row, column of the group table) was written.
    void ParameterGroupCellChanged(int row, int field);
    void ProfileCellChanged();

private:
    void VariationChanged();
    void NotifyValueChange();
    void ShowInputPanels();
    void PrepareVariationMenus();
    void UpdateVariationCaption();
    void UpdateUnitCaption();
    void UpdateLabel();
    void SetTextEditEnabled(bool enabled);
    void PrepareProfileGrid();
    void RefreshProfileGrid();
    void PrepareParameterGroupGrid();
    void RefreshParameterGroupGrid();
    void StoreParameterGroupGrid();
    void StoreProfileGrid();
    void UnitChosen(const QString& unitGUID);
    void HideInputPanels();
    bool GridPanelShown() const;
    TKolvexCxGrid* MakeGrid(TKClass_Table* table);
    int InputPanelWidth() const;

    TKolvexPanel* PNIPVLabel = nullptr;
    TKolvexLabel* IPVLabel = nullptr;
    TKolvexPanel* PNVariation = nullptr;
    QToolButton* BTVariation = nullptr;
    QMenu* PopupVariation = nullptr;
    QAction* PU_Value = nullptr;
    QAction* PU_Increment = nullptr;
    QAction* PU_List = nullptr;
    QAction* PU_Statistic = nullptr;
    QAction* PU_NoValue = nullptr;
    QAction* PU_Auto = nullptr;
    TKolvexPanel* PNUnit = nullptr;
    QToolButton* BTUnit = nullptr;
    QMenu* PopupUnit = nullptr;
    TKolvexPanel* PNAuto = nullptr;
    TKolvexCheckBox* CBAuto = nullptr;
    TKolvexPanel* PNIPVNumericValue = nullptr;
    TKolvexSpinEdit* IPVInputNumericValue = nullptr;
    TKolvexPanel* PNIPVIncrement = nullptr;
    TKolvexSpinEdit* IPVIncFrom = nullptr;
    TKolvexSpinEdit* IPVIncTo = nullptr;
    TKolvexSpinEdit* IPVInc = nullptr;
    TKolvexPanel* PNIPVPickupValue = nullptr;
    TKolvexCBDropDownList* IPVPickupValue = nullptr;
    TKolvexPanel* PNIPVEditText = nullptr;
    TKolvexEdit* IPVInputEditText = nullptr;
    TKolvexPanel* PNIPVEditNumericList = nullptr;
    TKolvexEdit* IPVInputNumericList = nullptr;
    TKolvexPanel* PNIPVPickupList = nullptr;
    TKolvexBtnEdit* IPVInputPickupList = nullptr;
    TKolvexPanel* PNIPVFilename = nullptr;
    TKolvexBtnEdit* IPVFilename = nullptr;
    TKolvexPanel* PNIPVParameterGroup = nullptr;
    TKolvexSpinEdit* ParamGroupValues = nullptr;
    TKolvexPanel* PNGID = nullptr;
    TKolvexCheckBox* CBGID = nullptr;
    TKolvexPanel* PNProfileGrid = nullptr;

    TKOwned<TK_Kolvex> PossibleItems;
    TKOwned<TKClass_Table> FProfileInputTable;
    TKolvexCxGrid* FProfileInputGrid = nullptr;
    TKOwned<TKClass_Table> FParameterGroupInputTable;
    TKolvexCxGrid* FParameterGroupInputGrid = nullptr;
    bool FInParamGroupChange = false;
    bool FInGridStore = false;
    bool FInPickupDialog = false;
    bool FSkipNextEnter = false;
    bool FEditMode = true;
};
