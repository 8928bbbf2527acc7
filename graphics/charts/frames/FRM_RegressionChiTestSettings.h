/*
 * Declares a property frame with one spin edit, which the two fill methods load either from the
 * bound settings object or with a sample value.
 */
#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexSpinEdit;

// The class count of the chi-square test (TKClass_RegressionChiTestSettings).
class TKFRM_RegressionChiTestSettings : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionChiTestSettings, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionChiTestSettings(QWidget* owner);

    TKolvexSpinEdit* EDBinCount = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
