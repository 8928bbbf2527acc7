#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexButton;
class TKolvexMemo;

// The object condition under which the layout overview offers the layout
// (TKClass_GraphicLayoutOverviewConfig): stored as typed, without outer blanks; 293. The
// overview's evaluator parses and binds it. "Build..." writes the condition in the macro dialog
// over the fields the overview offers (the head tables and object variables of the document's
// first frame object).
class TKFRM_GraphicLayoutOverviewConfig : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicLayoutOverviewConfig, TKElementPropertyFrame)
public:
    explicit TKFRM_GraphicLayoutOverviewConfig(QWidget* owner);

    TKolvexMemo* EDCondition = nullptr;
    TKolvexButton* BTCreate = nullptr;

    void BTCreateClick();

protected:
    void FillEdits() override;

private:
    void ConditionChange();
};
