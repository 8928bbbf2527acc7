#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDown;
class TKolvexLabel;

// The quick-view choice of a list comparison's list: the comparison-list groups of the setting's
// data type and the lists of the chosen group (editable drop-downs). Changing the group selects
// its first list (or clears the list); every change posts 203.
class TKFRM_QVC_ListComparison : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_ListComparison, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_ListComparison(QWidget* owner);

    TKolvexLabel* LBGroup = nullptr;
    TKolvexCBDropDown* CBx_GroupList = nullptr;
    TKolvexLabel* LBList = nullptr;
    TKolvexCBDropDown* CBx_List = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillLists(const QString& Group);
};
