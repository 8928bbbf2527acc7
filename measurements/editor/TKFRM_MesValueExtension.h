#pragma once

#include "tables/K3_TC.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class TKClass_MeasurementDataType;
class TKClass_Record;
class TKolvexFrameHandler;
class TPJO_Database;

// The frame of the extended fields of one measured value (limit character, method, laboratory,
// comment, dates, condition ...): shows the extension of the focused value of a record and, in
// edit mode, writes what the user enters back into that extension.
class TKFRM_MesValueExtension : public QWidget {
    Q_OBJECT
public:
    // The change code the frame reports when it changed the record's extension.
    static constexpr qint32 kValueChanged = 300;
    // The change code of a command that changed the record's values: the record is recalculated.
    static constexpr qint32 kRecordChanged = 301;

    explicit TKFRM_MesValueExtension(QWidget* Parent = nullptr);

    void SetDataType(TKClass_MeasurementDataType* DataType) { FDataType = DataType; }
    TKClass_MeasurementDataType* DataType() const { return FDataType; }
    // Binds the frame to the value of the field in the record (none: no record); a system field
    // (before the parameters) has no extension.
    void SetupFrame(TPJO_Database* Database, TKClass_Record* Record, TUnitType UnitType, qint32 FieldIndex);
    // The inputs accept changes only when editable and bound to a value.
    void SetupEditMode(bool Editable);
    // Drops what was typed and shows the record's extension again.
    void CancelEdit();
    // The captions in the current language and the condition list.
    void PrepareInputFields();

    TKClass_Record* CurrentRecord() const { return FRecord; }
    qint32 CurrentField() const { return FFieldIndex; }
    bool Editable() const { return FEditable; }

    // The input of an extension value number (a line edit, or the condition list); none for
    // numbers the frame does not show.
    QWidget* Input(quint8 Number) const;
    // The text the input of the number shows (for the condition: its code).
    QString InputText(quint8 Number) const;

    // The window's frame handler: a change posts (100, kValueChanged) to its receiver.
    void SetFrameHandler(TKolvexFrameHandler* Handler) { FFrameHandler = Handler; }
    TKolvexFrameHandler* FrameHandler() const { return FFrameHandler; }

private:
    struct TInput {
        quint8 Number = 0;
        quint16 Caption = 0;
        QLabel* Label = nullptr;
        QLineEdit* Edit = nullptr;
        QComboBox* List = nullptr;
    };
    bool HasValue() const;
    void ShowValues();
    void Commit(const TInput& Input);

    QList<TInput> FInputs;
    TKClass_MeasurementDataType* FDataType = nullptr;   // not owned
    TKolvexFrameHandler* FFrameHandler = nullptr;       // not owned
    TPJO_Database* FDatabase = nullptr;                 // not owned
    TKClass_Record* FRecord = nullptr;                  // not owned
    TUnitType FUnitType = tuc_locreg;
    qint32 FFieldIndex = -1;
    bool FEditable = false;
    bool FInSetup = false;
};
