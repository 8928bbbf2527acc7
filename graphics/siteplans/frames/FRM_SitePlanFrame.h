#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexSpinEdit;

// Millimetres of a relative position as the 16-bit tenths they are stored in: rounded and held
// to the range, so that a large value does not wrap. The edits of such positions take the
// millimetres the range holds.
qint16 MapOffsetTenthsOfMM(double MM);
constexpr double MapOffsetMinMM = -3276.8;
constexpr double MapOffsetMaxMM = 3276.7;

// The offsets of a map frame inside a map layout (the frame descriptor the frame gives there):
// x and y in millimetres (stored in tenths); both report 201.
class TKFRM_SitePlanFrame : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanFrame, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanFrame(QWidget* owner);

    TKolvexSpinEdit* EDX = nullptr;
    TKolvexSpinEdit* EDY = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
