#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QWidget;
class TKClass_Record;
class TKClass_Table;
class TKolvexCxGrid;
class TKolvexSpeedButton;
class TPJO_Database;

// The alias table of a project database in a grid: placeholders that stand for folder paths in
// the stored file names of linked documents. Every posted or deleted row is written at once and
// the database's alias list is reloaded after it.
class TDLG_ADC_EditAliasNames : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_ADC_EditAliasNames(QWidget* owner = nullptr);
    ~TDLG_ADC_EditAliasNames() override;

    TKolvexCxGrid* EditGrid = nullptr;
    TKOwned<TKClass_Table> AliasTab;
    QString TableName;
    TPJO_Database* DB = nullptr;   // not owned

    QLabel* LBCaption = nullptr;
    QWidget* PNGrid = nullptr;
    TKolvexSpeedButton* SBInsert = nullptr;
    TKolvexSpeedButton* SBDelete = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    // The table read and the grid made (nothing without a database).
    void PrepareGrid();
    // One write of the row through the record command of the key "ALIAS_ID", then the alias
    // list reloaded; a new row gets the next free id first.
    void WriteRow(TKClass_Record* Record, bool Insert);
    void DeleteRow(TKClass_Record* Record);
    // The folder button of a cell: a chosen folder without trailing delimiter; false when
    // cancelled.
    bool SelectFolder(QString& Content);
    void CloseClick();

protected:
    void BeforeDestruction() override;
};

// Opens the dialog for the database, centred over its parent form.
void ShowAliasNamesDialog(TPJO_Database* DB);
