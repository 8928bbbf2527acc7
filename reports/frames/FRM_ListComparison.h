#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexBtnEdit;
class TKolvexCBDropDown;
class TKolvexCBDropDownList;
class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;

// A list comparison's base: the data type, the comparison-list group and list, and the source of
// the parameters (generated from a program, or kept by hand). A new data type empties group and
// list; a new group selects its first list. Every edit reports 203.
class TKFRM_ListComparison : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ListComparison, TKElementPropertyFrame)
public:
    explicit TKFRM_ListComparison(QWidget* owner);

    TKolvexLabel* LBDatType = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexBtnEdit* EDTable = nullptr;
    TKolvexLabel* LBGroup = nullptr;
    TKolvexCBDropDown* CBx_GroupList = nullptr;
    TKolvexLabel* LBList = nullptr;
    TKolvexCBDropDown* CBx_List = nullptr;
    TKolvexLabel* LBParams = nullptr;
    TKolvexRadioButton* RB_Auto = nullptr;
    TKolvexRadioButton* RB_Manuell = nullptr;
    TKolvexCBDropDownList* Cbx_Messprogramm = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillGroups();
    void FillLists();
    void FillPrograms();
    void RebuildChildNodes();
    void EDTableBtnClick();

    QButtonGroup* FSource = nullptr;
};
