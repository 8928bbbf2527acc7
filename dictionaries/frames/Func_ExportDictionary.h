#pragma once

#include <functional>

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class TKClass_Dictionary;

// Exports one file dictionary into a database file (method CWT_ExportDic, a function without a
// window of its own): the user chooses or names an SQLite file, which is created when missing,
// and the dictionary's code and sign tables are written into it.
class TFunc_ExportDictionary : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ExportDictionary(QWidget* owner = nullptr);

    // The dictionary to export (owned by the registration, not by the command).
    TKClass_Dictionary* OneDic = nullptr;

    // Loads the node's dictionary from the system folder.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // Writes OneDic into the file (created when missing) as the database "KOLVEX_EXPDIC"; the
    // database is closed in every case. False when the export was cancelled.
    bool ExportToFile(const QString& fileName);

protected:
    void AfterConstruction() override;
};

// The export database file: the installed chooser, else the save dialog; false when cancelled.
bool ChooseExportDatabaseFile(QString& fileName);
// Installs the chooser of the export database file (empty: the save dialog); returns the
// previous one.
using TExportDatabaseChooser = std::function<bool(QString&)>;
TExportDatabaseChooser InstallExportDatabaseChooser(TExportDatabaseChooser chooser);
