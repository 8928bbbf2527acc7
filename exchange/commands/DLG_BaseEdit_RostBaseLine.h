#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QLabel;
class QPushButton;
class TKolvexSpinEdit;

// The ROST baseline: one spin edit of one decimal from 0 to 100 in steps of 1, OK and Cancel.
class TDlgRostBL : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgRostBL(QWidget* owner = nullptr);

    // Shows the dialog centred on ScreenPoint, preset with Value; on OK Value is the entered one.
    static bool Execute(double& Value, const QPoint& ScreenPoint);

    QLabel* LBBaseLine = nullptr;
    TKolvexSpinEdit* BEd = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void AfterConstruction() override;
    void SetControlResources() override;
};
