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
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKClass_LayoutList* LayoutList() const;

    TKolvexLabel* LBHint = nullptr;
    TKolvexCheckBox* CBDefault = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The explanation takes the lines it needs at the frame's width, the box below it.
    void ArrangeControls();
};
