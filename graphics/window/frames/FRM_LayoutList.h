#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_LayoutList;
class TKolvexCheckBox;
class TKolvexLabel;

// A layout list (TKClass_LayoutList): whether it is the standard layout list. Checking the box
// makes it the standard list in the settings; a standard list cannot be unchecked here. Posts
// no change code.
class TKFRM_LayoutList : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LayoutList, TK3PropertyFrame)
public:
    explicit TKFRM_LayoutList(QWidget* owner);
    void SetupEdits() override;

    TKClass_LayoutList* LayoutList() const;

    TKolvexLabel* LBHint = nullptr;
    TKolvexCheckBox* CBDefault = nullptr;
};
