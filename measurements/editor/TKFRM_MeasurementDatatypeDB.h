#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_MeasurementDataType;
class TKClass_FieldDef;
class TKolvexButton;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexListBox;
class TKolvexSpin;
class TPJO_Database;

// The frame of a data type of a database's description (the data-type manager): every change
// goes into the database's data-type tables as it is made, nothing waits for the dialog's end.
// A new data type is written once it has a valid code and a name; its code is fixed from then
// on. Its name can change; parameters are added (a number with the decimals chosen, a long
// name and a unit); the measurement-point types tick the data types they offer.
class TKFRM_MeasurementDatatypeDB : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MeasurementDatatypeDB, TK3PropertyFrame)
public:
    explicit TKFRM_MeasurementDatatypeDB(QWidget* owner);

    void SetupEdits() override;

    // The data type has its row in the database.
    bool Stored() const;
    // Takes the code and name typed: a new data type is created in the database when both are
    // valid, a stored one renamed. False when something was refused (the user was told).
    bool StoreDataType();
    // Adds the parameter typed below the list to the stored data type; false when refused.
    bool AddParameter();
    // The selected parameter takes the long name, unit and decimals of the edits; its field
    // name stays, since it names the column of its measured values.
    bool ChangeParameter();
    // The selected parameter is removed with its measured values, after a confirmation.
    bool RemoveParameter();

    TKolvexLabel* LBCode = nullptr;
    TKolvexEdit* EDCode = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBState = nullptr;
    TKolvexLabel* LBParams = nullptr;
    TKolvexListBox* LBXParams = nullptr;
    TKolvexLabel* LBParamName = nullptr;
    TKolvexEdit* EDParamName = nullptr;
    TKolvexLabel* LBParamLong = nullptr;
    TKolvexEdit* EDParamLong = nullptr;
    TKolvexLabel* LBParamUnit = nullptr;
    TKolvexEdit* EDParamUnit = nullptr;
    TKolvexLabel* LBParamDec = nullptr;
    TKolvexSpin* SPParamDec = nullptr;
    TKolvexButton* BTAddParam = nullptr;
    TKolvexButton* BTChangeParam = nullptr;
    TKolvexButton* BTRemoveParam = nullptr;
    TKolvexLabel* LBInvTypes = nullptr;
    TKolvexListBox* LBXInvTypes = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKClass_MeasurementDataType* DataType() const;
    TPJO_Database* Database() const;
    void SetStatus();
    void FillParameters();
    // The parameter edits emptied after an added or removed parameter, and the list filled again.
    void FillParametersAfterChange();
    // The stored parameter selected in the list; none without a selection.
    TKClass_FieldDef* SelectedParameter() const;
    void ParameterSelected();
    void FillInvTypes();
    void InvTypeToggled(int Row, bool Offered);
    void Refuse(quint16 Message, const QString& Argument = QString());
};

// Registers the frame and its model for the frame registry of the start.
void RegisterMeasurementDatatypeDBFrame();
