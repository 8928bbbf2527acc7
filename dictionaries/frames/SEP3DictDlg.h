#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_Dictionary;
class TKClass_FieldDefs;
class TKClass_Table;
class TKDOBASDatabase;

// Brings the dictionaries of the SEP3 layer-description object type up to date from a master
// database (method CWT_SEP3Dict): an Access file read through the ODBC driver, or an SQLite copy,
// holding a table "Typen" with the code types and one table per dictionary. Started on the
// dictionaries node of the system tree.
class TSEP3DictDlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TSEP3DictDlg(QWidget* owner = nullptr);
    ~TSEP3DictDlg() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBTB = nullptr;
    QListWidget* TabList = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QPushButton* Btn_DBSelect = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BtnDoItAll = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    // Only the dictionaries node.
    bool LoadObjToMethod() override;

    // Chooses the master database file and opens it (OpenMasterDatabase).
    void Btn_DBSelectClick();
    // Closes an open master database, opens the file, reads "Typen" and fills the list with the
    // dictionaries of the SEP3 object type the database holds a table for. Raises 1044 when the
    // file cannot be opened, and the errors of a missing "Typen" or an empty list.
    void OpenMasterDatabase(const QString& FileName);
    void TabListClick();
    // Updates the selected dictionary and reports it.
    void ButtonOKClick();
    // Updates every dictionary of the list, in order; the first error ends the run.
    void BtnDoItAllClick();
    // Checks the columns of a dictionary table by position; raises on a mismatch.
    void CheckStr(const QString& ATabName, bool IsSep3);
    void InitCheckStruktures();

    // The tables of the open master database.
    const QStringList& MasterTables() const { return m_TableNames; }

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    void CloseMasterDatabase();
    // The list entry's dictionary refreshed from its table and saved over its file.
    void UpdateDictionary(const QString& Entry, bool Report);
    void RefreshTypeParams(TKClass_Dictionary& Dictionary) const;
    void RefreshCodeTypes(TKClass_Dictionary& Dictionary) const;
    void RefreshClassTree(TKClass_Dictionary& Dictionary);
    QString MasterTableName(const QString& Name) const;

    std::unique_ptr<TKDOBASDatabase> m_DBObj;
    QStringList m_TableNames;
    TKOwned<TKClass_Table> m_TypTab;
    TKOwned<TKClass_Table> m_DicTab;
    QStringList m_ZSList;
    TKOwned<TKClass_FieldDefs> m_WBStr;
    TKOwned<TKClass_FieldDefs> m_WBStrSep3;
};
