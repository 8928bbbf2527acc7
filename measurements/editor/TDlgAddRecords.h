#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class TKClass_MeasurementDataType;
class TKClass_Table;

// A series of new records of a data type for one measuring point: how many, the date and time
// of the first, the interval between them and a sample name (numbered when there are several).
// The choices of the last series are kept under "ChildWindows\MesEditAddRecords".
class TDlgAddRecords : public TKolvexDlgForm {
    Q_OBJECT
public:
    // The units of the interval, in list order.
    enum TStepUnit : qint32 { suMinutes, suHours, suDays, suMonths, suYears };

    explicit TDlgAddRecords(QWidget* Owner = nullptr);

    QLabel* LblCount = nullptr;
    QSpinBox* SE_Count = nullptr;
    QLabel* LblDate = nullptr;
    QDateEdit* DE_Date = nullptr;
    QLabel* LblTime = nullptr;
    QTimeEdit* TE_Time = nullptr;
    QLabel* LblStep = nullptr;
    QSpinBox* SE_Step = nullptr;
    QComboBox* CB_StepUnit = nullptr;
    QLabel* LblName = nullptr;
    QLineEdit* ED_Name = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The data type (its date, time and name options), the measuring point and the descriptor
    // of its type the records get, and the table they are appended to (its fields are the data
    // type's).
    void Setup(const TKClass_MeasurementDataType& DataType, const QString& INVID, const QString& InvType,
               TKClass_Table& Table);
    // Appends the records the choices describe to the table.
    void FillTable();

    void SetControlResources() override;

    // The dialog centred on the parent with the caption; true when the table was filled.
    static bool Execute(QWidget* Parent, const QString& Caption, const TKClass_MeasurementDataType& DataType,
                        const QString& INVID, const QString& InvType, TKClass_Table& Table);

protected:
    void AfterConstruction() override;

private:
    void ReadSettings();
    void WriteSettings() const;

    const TKClass_MeasurementDataType* FDataType = nullptr;   // not owned
    QString FINVID;
    QString FInvType;
    TKClass_Table* FTable = nullptr;                          // not owned
};
