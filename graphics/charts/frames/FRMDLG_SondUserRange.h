#pragma once

#include "ui/controls/KolvexValueDialogs.h"

#include <QtCore/QPoint>

class TK_Kolvex;
class TKClass_ValueAxisParams;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The user range of a value axis: whether it is user-defined, from and to. While the box is
// unchecked the edits show the data's automatic range; typing in either edit checks the box. OK
// takes both values and the box; with the box checked the to value must be greater than the
// from value, otherwise message 1222 is shown and the dialog stays open with the entry.
class TFRMDLG_SondUserRange : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRMDLG_SondUserRange(QWidget* owner = nullptr);

    TKolvexCheckBox* CBUserRange = nullptr;
    TKolvexLabel* LBVon = nullptr;
    TKolvexSpinEdit* REVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexSpinEdit* REBis = nullptr;

    bool UserRange = false;
    double Von = 0;
    double Bis = 0;
    double AutoVon = 0;
    double AutoBis = 0;
    quint8 DefField = 0;   // 0: the focus on "from", else on "to"

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;

private:
    void ShowValues(double from, double to);
    void UserRangeClick(bool checked);
    void ValueTyped();

    bool FInSetup = false;
};

// The dialog with its top-left corner at the screen point; the flag, from and to are written back
// only after OK (true). The dialog is freed in every case.
bool SondUserRangeDialog(bool& UserRange, double& From, double& To, const QPoint& Point, quint8 DefField,
                         double AutoFrom, double AutoTo);

// The automatic range of value-axis parameters: the value range of the data of the data-sequence
// element they lie in; 0 to 0 outside one.
void ValueAxisAutomaticRange(const TK_Kolvex* Part, double& From, double& To);

// The range dialog of the value-axis frames for the parameters, with their automatic range. After
// OK a negative from value of a logarithmic axis becomes 0 and a negative to value 1, and the
// range and the flag are stored; true. Nothing is stored after Cancel.
bool EditValueAxisUserRange(TKClass_ValueAxisParams& Params, const QPoint& Point, quint8 DefField);
