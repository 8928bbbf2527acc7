#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexMemo;

// The object condition under which the layout overview offers the layout
// (TKClass_GraphicLayoutOverviewConfig): stored as typed, without outer blanks; 293. The
// overview's evaluator parses and binds it.
class TKFRM_GraphicLayoutOverviewConfig : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicLayoutOverviewConfig, TKElementPropertyFrame)
public:
    explicit TKFRM_GraphicLayoutOverviewConfig(QWidget* owner);

    TKolvexMemo* EDCondition = nullptr;

protected:
    void FillEdits() override;

private:
    void ConditionChange();
};
