#pragma once

#include "ui/controls/KolvexValueDialogs.h"

class TKolvexLabel;
class TKolvexPictureEdit;

// The date window of an annual statistics report: "from" and "to" in the program's date input
// mask. OK takes both only when the end lies after the start; otherwise message 3375 is shown
// as a warning and the dialog stays open.
class TFRMDLG_DateRange : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRMDLG_DateRange(QWidget* owner = nullptr);

    TKolvexLabel* LBVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexPictureEdit* PEVonDate = nullptr;
    TKolvexPictureEdit* PEBisDate = nullptr;

    double Von = 0;
    double Bis = 0;
    // The "to" field gets the focus.
    bool DefField = false;

    // Both inputs are dates and the end is after the start (then Von and Bis hold them); the
    // refusal is shown.
    bool CanConfirm() override;

protected:
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// Shows the dialog with its top-left corner at the point, focused on the "to" field with
// DefField; true after OK, the dates then written back.
bool ShowDateRangeDialog(double& Von, double& Bis, bool DefField, const QPoint& Position);
