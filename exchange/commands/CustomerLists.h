#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QWidget;
class TKClass_Record;
class TKClass_Table;
class TKolvexCxGrid;
class TKolvexCxTableView;
class TKolvexSpeedButton;
class TPJO_Database;

// The lists a customer keeps in tables of a database and edits in a grid: a table model with a
// fixed field list, checked against the database table, read by one select, and every posted
// or deleted row written at once by its key field.

// The options of a list field.
enum TCustomerListFieldOption : quint8 {
    kclf_ReadOnly = 0x1,
    kclf_Required = 0x2,
    kclf_DropDown = 0x4,   // a dictionary drop-down list
    kclf_CodeToDB = 0x8,   // the code is written, not the text
};

struct TCustomerListField {
    const char* Name;
    char16_t Type;
    quint8 Length;
    const char* LongName;
    quint8 Options = 0;
    const char* Dictionary = "";
    const char* Format = "";
};

// The table model: descriptor, name, table type 24, language and the fields in their order.
TKOwned<TKClass_Table> CreateCustomerListTable(const QString& Descriptor, const QString& Name, quint16 Language,
                                               std::initializer_list<TCustomerListField> Fields);

// One list table of a database with its model.
class TCustomerList {
public:
    TCustomerList(const QString& TableName, const QString& KeyField, TKOwned<TKClass_Table> Table);

    TKClass_Table* Table() const { return FTable.get(); }
    const QString& TableName() const { return FTableName; }
    const QString& KeyField() const { return FKeyField; }
    qint32 KeyIndex() const;

    // Checks the database table against the model's fields, then reads every row ordered.
    void CheckAndRead(TPJO_Database& Database, const QString& OrderBy);
    // A posted row: a new one takes the next free key (the largest stored value + 1, and above
    // LastID, so that rows posted in turn never share a key) and is inserted; a changed one is
    // updated by its key after Yes to the question 1685 with the caption. The row is marked
    // unchanged either way. Returns whether the row was written.
    bool PostRow(TPJO_Database& Database, TKClass_Record& Record, bool Insert, quint16 Caption, qint32& LastID);
    // Deletes the row by its key.
    void DeleteRow(TPJO_Database& Database, const TKClass_Record& Record);

private:
    QString FTableName;
    QString FKeyField;
    TKOwned<TKClass_Table> FTable;
};

// The grid's tool bar: first, previous, next and last record, insert, delete, save (when
// asked), search and search again; every button with its hint. The grid is asked for when a
// button is clicked (none: the click does nothing).
QHBoxLayout* CustomerListToolBar(QWidget* Parent, const std::function<TKolvexCxGrid*()>& Grid, bool WithSave);

// The grid of a customer list on its panel (whose layout takes it): without customisation, every
// posted row handed to Posted (Insert for a new one) and every row about to be deleted to
// Deleting (false keeps it). A handler's failure goes to the error dialog with the sender; a row
// whose deletion failed stays.
using TCustomerRowPosted = std::function<void(TKolvexCxTableView* View, TKClass_Record* Record, bool Insert)>;
using TCustomerRowDeleting = std::function<bool(TKolvexCxTableView* View, TKClass_Record* Record)>;
TKolvexCxGrid* CreateCustomerListGrid(QWidget* Panel, QObject* Sender, TCustomerRowPosted Posted,
                                      TCustomerRowDeleting Deleting);

// The dictionary unloaded and loaded again from the database, so that its users offer the
// rows written.
void ReloadCustomerDictionary(const QString& Descriptor, TPJO_Database* Database);
