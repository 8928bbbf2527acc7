#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexSpinEdit;

// One result text of a regression or trend line (TKClass_RegressionTextResult): its position in
// the diagram, the clipping, and which statistic it shows (the regression's statistics inside a
// time-line regression, a trend line's otherwise).
class TKFRM_RegressionTextResult : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionTextResult, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionTextResult(QWidget* owner);

    TKolvexSpinEdit* EDXPos = nullptr;
    TKolvexSpinEdit* EDYPos = nullptr;
    TKolvexCheckBox* CBClipText = nullptr;
    TKolvexCBDropDownList* CBTextType = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TextTypeChange();
    // The kinds the list offers, in its order, for an object inside a time-line regression or
    // elsewhere.
    static QList<qint32> OfferedKinds(bool InsideRegression);
    void FillKinds(bool InsideRegression);

    QList<qint32> FKinds;
};
