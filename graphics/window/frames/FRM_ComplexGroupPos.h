#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_BasicRectPos;
class TKFRM_ComplexGroupOptions;
class TKolvexBevel;

// The placement of a complex group (TKFrame_ComplexGroupPos): the rectangle position
// ("SubFramePos") without its axis panel and, below a bevel 10 pixels further down, the group
// options ("SubFrameGrp"); both edit the frame's object.
class TKFRM_ComplexGroupPos : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ComplexGroupPos, TK3PropertyFrame)
public:
    explicit TKFRM_ComplexGroupPos(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKFRM_BasicRectPos* SubFramePos = nullptr;
    TKolvexBevel* Separator = nullptr;
    TKFRM_ComplexGroupOptions* SubFrameGrp = nullptr;
};
