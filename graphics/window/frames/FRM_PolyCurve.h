#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexSpinEdit;

// The curve of a polyline (TKClass_PolyCurve): "Linear", "Spline" or "Bezier spline", and the
// curve quality (1 to 50), enabled for the two splines only. Both report 202.
class TKFRM_PolyCurve : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PolyCurve, TKElementPropertyFrame)
public:
    explicit TKFRM_PolyCurve(QWidget* owner);

    TKolvexCBDropDownList* ddl_CurveType = nullptr;
    TKolvexLabel* LBQuality = nullptr;
    TKolvexSpinEdit* EDQ = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();
    void CurveTypeChange();
    void QualityChange();
};
