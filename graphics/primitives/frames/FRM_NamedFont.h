#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The frame of a named font of a user palette: its name, and the font in the basic font frame when that frame is registered. A new name refreshes the caption and reports 208.
class TKFRM_NamedFont : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_NamedFont, TK3PropertyFrame)
public:
    explicit TKFRM_NamedFont(QWidget* owner);

    void SetupEdits() override;
    // The sub-frame edits the entry's Font.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;   // none until the frame class is registered

private:
    void NameChanged();
};
