#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TKClass_MeasurementDataType;
class TKClass_MesEdit_DatTypOptions;

// The input options of a data type in the measurement editor: the defaults of new records,
// the fast input of their date and time, the frame colour of values by their limit and the
// colour expressions. OK writes them into the options and under the data type's key.
class TDlg_MesEdit_InputOptions : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_InputOptions(QWidget* Owner = nullptr);

    QLabel* LblDefaults = nullptr;
    QComboBox* CB_Defaults = nullptr;
    QLabel* LblDefaultValues = nullptr;
    QLineEdit* ED_DefaultValues = nullptr;
    QCheckBox* CBx_FastInput = nullptr;
    // Years, months, days, hours, minutes.
    QList<QSpinBox*> SE_FastInput;
    QList<QLabel*> LblFastInput;
    QCheckBox* CBx_BelowLimitColor = nullptr;
    QLabel* LblColors = nullptr;
    QList<QLineEdit*> ED_Colors;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void Setup(TKClass_MesEdit_DatTypOptions& Options, const TKClass_MeasurementDataType& DataType);
    // Takes the inputs into the options and writes them under the data type's key.
    void StoreOptions();

    void SetControlResources() override;

    // The dialog centred on the parent; true when OK stored the options.
    static bool Execute(QWidget* Parent, TKClass_MesEdit_DatTypOptions& Options,
                        const TKClass_MeasurementDataType& DataType);

protected:
    void AfterConstruction() override;

private:
    TKClass_MesEdit_DatTypOptions* FOptions = nullptr;   // not owned
    QString FDataTypeCode;
};
