#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexRadioButton;

// How a statistics report shows missing values (as 0, empty or not at all) and whether it adds
// the time intervals without values; the latter only for a report grouped by month or year over
// measuring points that shows missing values. Every edit reports 203.
class TKFRM_ReportStatBlankDataOption : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportStatBlankDataOption, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportStatBlankDataOption(QWidget* owner);

    TKolvexGroupBox* Group1 = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexRadioButton* RB3 = nullptr;
    TKolvexCheckBox* CB1 = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // Whether the intervals may be added at all (time grouping and a measurement report).
    bool IntervalsPossible() const;
    void UpdateIntervalBox();

    QButtonGroup* FDisplay = nullptr;
};
