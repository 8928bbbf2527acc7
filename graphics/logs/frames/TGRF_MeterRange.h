#pragma once

#include "ui/controls/KolvexValueDialogs.h"

#include <QtCore/QPoint>

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The depth-range popup: from, to and whether the range is user-defined. A user-defined range
// must grow in the direction of the axis (MDirection 0: from < to; otherwise from > to); a range
// against it is refused with a message and the popup stays open with the entry.
class TGRF_MeterRange : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TGRF_MeterRange(QWidget* owner = nullptr);

    TKolvexLabel* LBVon = nullptr;
    TKolvexSpinEdit* REVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexSpinEdit* REBis = nullptr;
    TKolvexCheckBox* CBUserRange = nullptr;

    double Von = 0;
    double Bis = 0;
    bool UserRange = false;
    quint8 MDirection = 0;   // 0: the range grows downwards
    quint8 DefField = 0;     // 0: the focus on "from", else on "to"

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// The popup at the screen point (its top-left corner) for the values; on confirmation only the
// range and the flag are written back. The popup is freed in every case.
bool ShowMeterRangeDialog(quint8 Direction, bool& UserRange, double& From, const QPoint& Point, quint8 DefField,
                          double& To);
