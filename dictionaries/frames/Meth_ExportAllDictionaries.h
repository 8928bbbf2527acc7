#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QWidget;
class TKolvexListView;

// Exports every registered file dictionary into a configured database (method
// CWT_ExportAllDictionaries): the user picks the database from the list of configured ones.
class TMeth_ExportAllDictionaries : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExportAllDictionaries(QWidget* owner = nullptr);

    QWidget* PanHeader = nullptr;
    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* PanDBSelect = nullptr;
    QLabel* LBDB = nullptr;
    TKolvexListView* DBListView = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    // Fills the list with the configured databases; usable on any node.
    bool LoadObjToMethod() override;
    void DBListViewClick();
    // Closes with OK while a database is selected.
    void ButtonOkClick();
    // Exports into the selected database and reports it.
    void ExecuteModalOK(bool& TreeFocus) override;
    // Opens the database when it is closed, writes the dictionaries and closes a database it
    // opened again (also when the export fails). Raises 2354 for a name that is not configured.
    static void ExportToDatabase(const QString& DatabaseName);

protected:
    void AfterConstruction() override;
};
