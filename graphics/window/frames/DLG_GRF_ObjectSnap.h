#pragma once

// The snap dialog of the graphics editor: the snap distance in millimetres.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QLabel;
class TKolvexButton;
class TKolvexSpinEdit;

class TDLG_GRF_ObjectSnap : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ObjectSnap(QWidget* owner = nullptr);

    QLabel* LBSnap = nullptr;
    QLabel* LBUnit = nullptr;
    // Whole millimetres, 1 to 50.
    TKolvexSpinEdit* EDSnap = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // Shows the distance (tenths of a millimetre) in whole millimetres.
    void SetSnapDistance(qint32 Distance);
    // The field in tenths of a millimetre.
    qint32 SnapDistance() const;

    void SetControlResources() override;
    // The help illustration shows 2 mm.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;
};

// The dialog centred on ScreenPos with the distance (tenths of a millimetre); on OK the field
// × 10 goes to Distance and the result is true; Cancel keeps it and gives false.
bool ShowObjectSnapDialog(qint32& Distance, const QPoint& ScreenPos);
