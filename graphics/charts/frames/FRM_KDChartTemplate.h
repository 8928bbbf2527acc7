#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;

// The chart template (TKClass_KDChartTemplate): whether the background is drawn opaque (201).
class TKFRM_KDChartTemplate : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartTemplate, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartTemplate(QWidget* owner);

    TKolvexCheckBox* CBOpaque = nullptr;

protected:
    // The same box for another template class: its property of the opaque background.
    TKFRM_KDChartTemplate(QWidget* owner, quint8 OpaqueProperty);
    void FillEdits() override;

private:
    quint8 FOpaqueProperty;
};
