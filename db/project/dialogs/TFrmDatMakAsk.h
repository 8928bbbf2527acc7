#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class TKClass_MeasurementDataType;

// The question of the data-type manager before a data type changes its data model (modes 6293
// for a small-model and 6292 for a large-model data type) or is created in the large model
// because its small-model table has too many columns (mode 7982). Proceed is disabled for a
// read-only data type; help and the help key open topic 8627.
class TFrmDatMakAsk : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFrmDatMakAsk(QWidget* owner = nullptr);

    void SetData(quint16 Mode, const TKClass_MeasurementDataType& DataType);
    void CallHelp() override;

    QLabel* LabText() const { return FLabText; }
    QLabel* LabDatTyp() const { return FLabDatTyp; }
    QLabel* LabAsk() const { return FLabAsk; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* ButtonHelp() const { return FButtonHelp; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ButtonHelpClick();

    QLabel* FLabText = nullptr;
    QLabel* FLabDatTyp = nullptr;
    QLabel* FLabAsk = nullptr;
    QPushButton* FBtnOk = nullptr;
    QPushButton* FBtnCancel = nullptr;
    QPushButton* FButtonHelp = nullptr;
};

// The dialog modal over the main window; true on Proceed.
bool ShowDataModelChangeDialog(quint16 Mode, const TKClass_MeasurementDataType& DataType);
