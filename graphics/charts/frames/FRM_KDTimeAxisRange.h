#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_KDTimeLineSeries;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The range of a time axis (TKClass_KDTimeAxisRange): how start and end are found (automatic,
// now for the end, a point in time entered in the point-in-time dialog, or a count of units from
// the other end, rounded or not). The labels show the present time and, for an axis of a chart,
// the first and last time stamp of its series and the resulting start and end: navy while the
// range can be computed, red otherwise. Only one end can be relative. Every edit posts 203.
class TKFRM_KDTimeAxisRange : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeAxisRange, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeAxisRange(QWidget* owner);

    TKolvexGroupBox* GBStart = nullptr;
    TKolvexRadioButton* RBStartAuto = nullptr;
    TKolvexLabel* LBStartAuto = nullptr;
    TKolvexRadioButton* RBStartAbsolute = nullptr;
    TKolvexBtnEdit* EDStartAbsolute = nullptr;
    TKolvexRadioButton* RBStartRelative = nullptr;
    TKolvexSpinEdit* EDStartRelative = nullptr;
    TKolvexCBDropDownList* DRStartRelative = nullptr;
    TKolvexCheckBox* CBStartRound = nullptr;
    TKolvexGroupBox* GBEnd = nullptr;
    TKolvexRadioButton* RBEndAuto = nullptr;
    TKolvexLabel* LBEndAuto = nullptr;
    TKolvexRadioButton* RBEndNow = nullptr;
    TKolvexLabel* LBNow = nullptr;
    TKolvexRadioButton* RBEndAbsolute = nullptr;
    TKolvexBtnEdit* EDEndAbsolute = nullptr;
    TKolvexRadioButton* RBEndRelative = nullptr;
    TKolvexSpinEdit* EDEndRelative = nullptr;
    TKolvexCBDropDownList* DREndRelative = nullptr;
    TKolvexCheckBox* CBEndRound = nullptr;
    TKolvexLabel* LBResultStart = nullptr;
    TKolvexLabel* LBResultEnd = nullptr;

    // The series whose time stamps an axis of a chart resolves against; none outside a chart.
    TKClass_KDTimeLineSeries* ChartSeries() const;
    // The point-in-time dialog for the start (or the end) at its edit.
    void EditTime(bool Start);
    // The labels of the present time, the time stamps and the result.
    void RefreshResult();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void KindClick(bool Start, quint8 Kind);
    void UpdateEnabling();
    // The write of one property, then the refresh and 203.
    template <class F>
    void EditRange(F&& Write);
};
