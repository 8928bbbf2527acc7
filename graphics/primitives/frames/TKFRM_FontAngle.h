#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The angle of a font (TKClass_Font::FontAngle, tenths of a degree) in whole degrees: the edit
// shows the angle divided by 10 with the remainder dropped; a change stores the value times 10
// and reports 202.
class TKFRM_FontAngle : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontAngle, TK3PropertyFrame)
public:
    explicit TKFRM_FontAngle(QWidget* owner);

    void SetupEdits() override;

    TKolvexLabel* LBAngle = nullptr;
    TKolvexSpinEdit* EdAngle = nullptr;

private:
    void EdAngleChange();
};
