#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexBtnEdit;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The annual statistics report: the formula of its parameter (from the data-field picker), the
// automatic or user-defined time window (edited in the date-range dialog), the starting month
// and whether the year label counts from it or from January. Every edit reports 203.
class TKFRM_ReportYearStat : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportYearStat, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportYearStat(QWidget* owner);

    TKolvexLabel* LBFormula = nullptr;
    TKolvexBtnEdit* EDFormula = nullptr;
    TKolvexGroupBox* GBRange = nullptr;
    TKolvexRadioButton* RBRangeAuto = nullptr;
    TKolvexRadioButton* RBRangeUser = nullptr;
    TKolvexLabel* LBVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexEdit* EDVon = nullptr;
    TKolvexEdit* EDBis = nullptr;
    TKolvexLabel* LBStart = nullptr;
    TKolvexSpinEdit* EDStart = nullptr;
    TKolvexPanel* PNYearCaption = nullptr;
    TKolvexLabel* LBYearCapt = nullptr;
    TKolvexRadioButton* RBStartMonth = nullptr;
    TKolvexRadioButton* RBStartJan = nullptr;

    // The data-field picker for the formula; the date-range dialog focused on "to" with ToField.
    void EditFormula();
    void EditRange(bool ToField);

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateEnabling();
    void ShowDates();

    QButtonGroup* FRange = nullptr;
    QButtonGroup* FYearCaption = nullptr;
    bool FDialogOpen = false;
};
