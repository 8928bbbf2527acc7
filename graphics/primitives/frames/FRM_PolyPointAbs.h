#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// One point of a polyline edited in data coordinates (RX, RY). A change stores the value,
// refreshes the caption (the point's name shows the coordinates) and reports 201.
class TKFRM_PolyPointAbs : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PolyPointAbs, TK3PropertyFrame)
public:
    explicit TKFRM_PolyPointAbs(QWidget* owner);

    void SetupEdits() override;
    // The edits show 2.5 and 19.5.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBAxis = nullptr;
    TKolvexSpinEdit* REXR = nullptr;
    TKolvexSpinEdit* REYR = nullptr;

private:
    void ValueChanged(TKolvexSpinEdit* edit, quint8 ident);
};
