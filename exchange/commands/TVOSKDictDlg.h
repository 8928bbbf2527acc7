#pragma once

#include "exchange/commands/TKolvexCustomerMethod.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_Dictionary;
class TKClass_Table;
class TPJO_Database;

// The customer's dictionary comparison (method CWT_VOSKDict): the file dictionaries of its
// borehole object type rebuilt from its central code table in a database (columns MDEFID, BID,
// KURZ, LANG, VATER, RANG, FOLGE), codes and code tree, each saved over its file. Started on
// the dictionaries node of the system tree.
class TVOSKDictDlg : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TVOSKDictDlg(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDatabase = nullptr;
    QListWidget* DBList = nullptr;
    QLabel* LBTables = nullptr;
    QListWidget* TabList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The chosen source database (not owned).
    TPJO_Database* QuellDB = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;

    // Closes the database chosen before unless it was open already, opens the clicked one and
    // lists its tables; OK is disabled.
    void DBListClick();
    void TabListClick();
    // Compares every dictionary of the list; an error ends the run (the dictionaries saved
    // before stay saved) and leaves the dialog open.
    void ButtonOKClick();

    // The dictionaries handled: those of the customer's object type and its two fixed ones,
    // sorted, without duplicates.
    static QStringList DictionaryDescriptors();
    // The dictionary number: the descriptor from its third character on.
    static QString DictionaryNumber(const QString& Descriptor) { return Descriptor.mid(2); }
    // One dictionary rebuilt from the rows of the table and saved; false when its registration
    // entry is missing or marks a database dictionary (left untouched).
    bool CompareDictionary(const QString& Descriptor, const QString& TableName);
    // The codes and the code tree of the dictionary rebuilt from the rows (BID, KURZ, LANG,
    // VATER, FOLGE in their order).
    static void RebuildDictionary(TKClass_Dictionary& Dictionary, const TKClass_Table& Rows);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    void CloseSourceDatabase();
    // The rows of the dictionary number, ordered by RANG and FOLGE.
    void ReadDictionaryRows(const QString& TableName, const QString& Number, TKClass_Table& Rows);
    // The table's name as the database lists it; raises when it is not one of its tables.
    QString CheckedTableName(const QString& TableName) const;

    bool FOpenedHere = false;
    QStringList FTableNames;
};
