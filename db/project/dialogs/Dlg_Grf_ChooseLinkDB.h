#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class TKClass_Databases;
class TKolvexListView;

// The choice of a replacement database for a link that names a missing one: a hint, the list
// of all configured databases (both kinds) with their small images, OK and Cancel; centred on
// its parent. On show the entry captioned with the preset name is selected and focused; OK is
// enabled only while an entry is selected. OK, or a double click while OK is enabled, takes
// the selected database's name.
class TDlg_Grf_ChooseLinkDB : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Grf_ChooseLinkDB(QWidget* owner = nullptr);

    // The list the entries come from (not owned; GetDatabases() when none is set), the hint and
    // the preset name.
    void SetData(TKClass_Databases* Databases, const QString& Hint, const QString& PresetName);
    // The name taken on OK; empty before.
    QString ChosenDatabaseName() const { return FChosenName; }

    void SetControlResources() override;

    QLabel* LBHint() const { return FLBHint; }
    QLabel* LBDB() const { return FLBDB; }
    TKolvexListView* DBListView() const { return FDBListView; }
    QPushButton* OKButton() const { return FOKButton; }
    QPushButton* CancelButton() const { return FCancelButton; }

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    void UpdateOK();
    void TakeSelection();

    TKClass_Databases* FDatabases = nullptr;   // not owned
    QString FPresetName;
    QString FChosenName;
    QLabel* FLBHint = nullptr;
    QLabel* FLBDB = nullptr;
    TKolvexListView* FDBListView = nullptr;
    QPushButton* FOKButton = nullptr;
    QPushButton* FCancelButton = nullptr;
};

// The dialog modal over the main window: true with the chosen name on OK; false on Cancel.
bool ChooseLinkDatabase(TKClass_Databases* Databases, const QString& Hint, const QString& PresetName,
                        QString& ChosenName);
