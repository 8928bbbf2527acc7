#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The dialog "Additional information" of the measurement editor: the laboratory work status to
// set and where: every parameter of every record shown (scope 0), of the focused record (1),
// the focused parameter of every record shown (2) or the focused value (3).
class TDlgExtMesDataAllRecords : public TKolvexDlgForm {
    Q_OBJECT
public:
    enum TScope : qint32 { scAll = 0, scRow = 1, scColumn = 2, scCell = 3 };

    explicit TDlgExtMesDataAllRecords(QWidget* Owner = nullptr);

    QLabel* Lbl = nullptr;
    QLabel* Lab_LabCondition = nullptr;
    QComboBox* LCb_LabCondition = nullptr;
    QRadioButton* RdB_Row = nullptr;
    QRadioButton* RdB_Col = nullptr;
    QRadioButton* RdB_Cell = nullptr;
    QCheckBox* CBx_All = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QPushButton* Btn_Cancel = nullptr;

    // After OK: the code of the work status shown in the list ("1" to "5") and the scope.
    QString StatusCode;
    TScope Scope = scRow;

    void SetControlResources() override;

    // Shows the dialog centred on the parent; true with a status chosen.
    static bool Execute(QWidget* Parent, QString& StatusCode, TScope& Scope);

protected:
    void AfterConstruction() override;

private:
    void ButtonOkClick();
};
