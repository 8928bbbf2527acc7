#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/frames/TK3PropertyFrame.h"

class IKolvexInputMaskRegistration;
class QToolButton;
class QTreeWidgetItem;
class TKClass_Table;
class TKolvexCxGrid;
class TKolvexCxTreeList;
class TKolvexEdit;
class TKolvexLabel;

// A collapsible group of the object-type frame: a header button that shows or hides the body.
class TKolvexCategoryPanel : public QWidget {
    Q_OBJECT
public:
    TKolvexCategoryPanel(QWidget* parent, const QString& caption);

    QWidget* Body() const { return FBody; }
    QToolButton* Header() const { return FHeader; }
    bool Collapsed() const;
    void SetCollapsed(bool collapsed);

private:
    QToolButton* FHeader = nullptr;
    QWidget* FBody = nullptr;
};

// The editor of an object type (TKClass_ObjectType): display name and descriptor (shown, not
// edited), and in four collapsible groups the input masks it offers, its variables (LOCVARS),
// its tables and its option bits. Every check is written into the type at once; the variables
// go back into the type when the frame is validated.
class TKFRM_ObjectType : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ObjectType, TK3PropertyFrame)
public:
    explicit TKFRM_ObjectType(QWidget* owner);
    ~TKFRM_ObjectType() override;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    // Writes the variables of the grid back into the type; always true.
    bool FrameIsValid(bool ShowErrorMessage) override;

    // The order of the table and mask lists: checked entries first, then by text ignoring case.
    static bool NodeCompareTables(const QTreeWidgetItem* a, const QTreeWidgetItem* b);

    TKolvexEdit* DisplayNameEdit() const { return tbx_DisplayName; }
    TKolvexEdit* DescriptorEdit() const { return tbx_Desc; }
    TKolvexCxTreeList* OptionList() const { return OptionsList; }
    TKolvexCxTreeList* TableList() const { return TablesList; }
    TKolvexCxTreeList* InputMaskList() const { return MaskList; }
    TKolvexCxGrid* VariablesGrid() const { return FGrid; }
    TKClass_Table* VariablesTable() const { return m_Table.get(); }
    TKolvexCategoryPanel* Category(int index) const;

private:
    void FillOptions();
    void FillTables();
    void FillInputMasks();
    void FillVariables();
    void SortChecked(TKolvexCxTreeList* list);
    void OnNodeCheckChangedOptions(QTreeWidgetItem* node);
    void OnNodeCheckChangedTables(QTreeWidgetItem* node);
    void OnNodeCheckChangedInputMasks(QTreeWidgetItem* node);
    void AdjustHeight();

    TKolvexLabel* lbl_DisplayName = nullptr;
    TKolvexLabel* lbl_Desc = nullptr;
    TKolvexEdit* tbx_DisplayName = nullptr;
    TKolvexEdit* tbx_Desc = nullptr;
    TKolvexCategoryPanel* cat_InputMasks = nullptr;
    TKolvexCategoryPanel* cat_LocVars = nullptr;
    TKolvexCategoryPanel* cat_Tables = nullptr;
    TKolvexCategoryPanel* cat_Options = nullptr;
    TKolvexCxTreeList* MaskList = nullptr;
    TKolvexCxTreeList* TablesList = nullptr;
    TKolvexCxTreeList* OptionsList = nullptr;
    TKolvexCxGrid* FGrid = nullptr;
    TKOwned<TKClass_Table> m_Table;
    IKolvexInputMaskRegistration* FMaskRegistration = nullptr;   // not owned
    bool FFilling = false;
};
