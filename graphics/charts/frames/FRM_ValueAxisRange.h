#pragma once

#include "graphics/charts/frames/TKValueAxisFrame.h"

// The range part of value-axis parameters (TKFrame_ValueAxisRange: the axis of a data-sequence
// series while the series are overlaid and share no axis): the user range through the range
// dialog, which opens at the box, and the logarithmic and mirrored scales.
class TKFRM_ValueAxisRange : public TKValueAxisFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ValueAxisRange, TKValueAxisFrame)
public:
    explicit TKFRM_ValueAxisRange(QWidget* owner);

protected:
    // The top-left corner of CBUserRange.
    QPoint RangeDialogPoint() const override;
};
