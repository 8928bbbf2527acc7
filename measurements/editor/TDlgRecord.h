#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TKClass_IDList;
class TKClass_MeasurementDataType;
class TKClass_Record;
class TKClass_Table;

// The input form of one record: a title, then one labelled input per field of the list, in
// list order, read-only unless the form may edit. OK checks each changed input as the table
// checks a typed cell and takes it into the record; an input that fails keeps the form open
// with the table's message.
class TDlgRecord : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgRecord(QWidget* Owner = nullptr);

    QLabel* LblTitle = nullptr;
    QScrollArea* ScrollFields = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The input of each field, in list order, and its field index.
    QList<QLineEdit*> Inputs;
    QList<qint32> InputFields;

    // The record (a copy the caller owns) edited over the fields of the table it belongs to.
    void Setup(const TKClass_MeasurementDataType* DataType, TKClass_Table& Table, TKClass_Record& Record,
               const TKClass_IDList& Fields, const QString& Title, bool Editable);

    void SetControlResources() override;

    // The dialog centred on the parent with the caption; true when OK took the inputs.
    static bool Execute(QWidget* Parent, const QString& Caption, const TKClass_MeasurementDataType* DataType,
                        TKClass_Table& Table, TKClass_Record& Record, const TKClass_IDList& Fields,
                        const QString& Title, bool Editable);

protected:
    void AfterConstruction() override;

private:
    bool TakeInputs();

    TKClass_Table* FTable = nullptr;     // not owned
    TKClass_Record* FRecord = nullptr;   // not owned
    QList<QString> FShown;               // the text each input showed first
    bool FEditable = false;
};
