#pragma once

#include "ui/controls/KolvexValueDialogs.h"

#include <QtCore/QPoint>

class TKolvexPictureEdit;

// The point-in-time popup: a date and a time of day in masked fields of the configured date
// form and "hh:mm". OK takes the entry only when both fields are filled and valid; otherwise it
// is ignored and the popup stays open. Enter acts as OK, Escape as Cancel.
class TGRF_KDTimeAxisTime : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TGRF_KDTimeAxisTime(QWidget* owner = nullptr);

    TKolvexPictureEdit* EDDate = nullptr;
    TKolvexPictureEdit* EDTime = nullptr;

    // In: shown when the popup opens; out after OK: the date read in the configured order plus
    // the time of day.
    double DateTime = 0;

    // Both fields hold their whole mask and read as a date and a time.
    bool EntryComplete();

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// The popup with its top-left corner at the screen point; true and the new value only after OK.
// The popup is freed in every case.
bool ShowKDTimeAxisTimeDialog(double& DateTime, const QPoint& Point);
