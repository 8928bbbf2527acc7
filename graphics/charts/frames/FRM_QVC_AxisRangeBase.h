#pragma once

#include "graphics/charts/frames/QVCUserRangeFrame.h"

// The quick-view setting of an axis range of XY charts (TKClass_QVC_AxisRangeBase and its two
// classes): the caption with ":", the decimals and the presentation area of TKQVCUserRangeFrame.
class TKFRM_QVC_AxisRangeBase : public TKQVCUserRangeFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_AxisRangeBase, TKQVCUserRangeFrame)
public:
    explicit TKFRM_QVC_AxisRangeBase(QWidget* owner);

protected:
    QString HelpCaption(quint8 HelpCtrlClassMode) const override;
};
