#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;

// The editor of an object's configurable layer description: its coding standard. Changing the
// standard drops the layers and samples' layers unless the configuration lets the identifier
// change freely.
class TKFRM_UGL_Borehole : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Borehole, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Borehole(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LB1 = nullptr;
    // Item data: the standard's identifier.
    TKolvexCBDropDownList* CB1 = nullptr;

private:
    void CB1Change(int index);
    void ShowCurrentStandard();
};
