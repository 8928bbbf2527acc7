#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The frame of a named line of a user palette: its name, and the line in the horizontal line frame when that frame is registered. A new name refreshes the caption and reports 208.
class TKFRM_NamedLine : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_NamedLine, TK3PropertyFrame)
public:
    explicit TKFRM_NamedLine(QWidget* owner);

    void SetupEdits() override;
    // The sub-frame edits the entry's Line.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;   // none until the frame class is registered

private:
    void NameChanged();
};
