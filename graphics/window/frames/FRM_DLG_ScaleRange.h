#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexSpinEdit;

// The drawn range of the scale frame: a borderless modal form with "from", "to" (-10000 to
// 100000) and "automatic". Typing clears "automatic", checking it shows 0 and the automatic
// end. OK needs "to" greater than "from" unless automatic (else 1037, the form stays open).
class TFRM_DLG_ScaleRange : public QDialog {
    Q_OBJECT
public:
    explicit TFRM_DLG_ScaleRange(QWidget* parent);

    TKolvexSpinEdit* REVon = nullptr;
    TKolvexSpinEdit* REBis = nullptr;
    TKolvexCheckBox* CBAutoRange = nullptr;
    TKolvexButton* BTOK = nullptr;
    TKolvexButton* BTCancel = nullptr;

    // Focus 0 on "from", otherwise on "to".
    void SetValues(bool AutoRange, double From, double To, int FocusField, double AutoTo);
    bool AutoRange() const { return FAuto; }
    double From() const { return FFrom; }
    double To() const { return FTo; }

    void accept() override;

private:
    void ShowAutomatic();

    bool FAuto = false;
    double FFrom = 0;
    double FTo = 0;
    double FAutoTo = 0;
    bool FFilling = true;
};

// Opens the dialog with its top-left corner at the screen point; true when confirmed with OK,
// the values then hold the dialog's.
bool ExecuteScaleRangeDialog(QWidget* Owner, bool& AutoRange, double& From, double& To, int FocusField,
                             const QPoint& ScreenPoint, double AutoTo);
