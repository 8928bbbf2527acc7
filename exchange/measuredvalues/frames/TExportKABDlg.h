#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class IKolvexObjectTypeDefinitions;
class QLabel;
class QPushButton;
class TCVO_MesExport;
class TKClass_FieldDefs;
class TKClass_Record;
class TKClass_Table;
class TKOM_Elementar;

// The soil-profile export (method CWT_KABExport, modal) on an object query whose objects were
// recorded after the soil mapping guideline: one row per profile (table KABPROFI) and one row per
// horizon (KABHORIZ, top to bottom) into two tables of an export database, with the guideline's
// field names and depth conventions. The form owns both output tables and its export engine from
// its creation to its destruction.
class TExportKABDlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TExportKABDlg(QWidget* owner = nullptr);
    ~TExportKABDlg() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBChoice = nullptr;
    QLabel* LBSelected = nullptr;
    QPushButton* BtDB = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The form state.
    IKolvexObjectTypeDefinitions* m_PrjLTP = nullptr;   // not owned: the node database's
    TKClass_Table* TabProfi() const { return m_TabProfi.get(); }
    TKClass_Table* TabHoriz() const { return m_TabHoriz.get(); }
    TCVO_MesExport* Export() const { return m_Export.get(); }
    QString m_DBName;
    QString m_TabRoot;
    TKClass_Record* m_LastH = nullptr;   // not owned: a row of the horizon table
    qint32 m_PCount = 0;
    qint32 m_HCount = 0;

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // Only an object-query node.
    bool LoadObjToMethod() override;
    void SetControlStatus() override { SetControls(); }

    // Event handlers.
    void BtDBClick();
    void ButtonOKClick();
    void ButtonHelpClick();
    void FormDestroy();
    // OK while a target is chosen.
    void SetControls();

    // Both output tables get the guideline's field lists from the structures KABPROFI and
    // KABHORIZ of the object-type definitions (old fields removed first).
    void PrepareKABTables();
    // The profiles and horizons of the query's hits, with the progress window; a cancel stops
    // after the current object and keeps what was collected. An object without a KABPROFI
    // record gives no profile row; its horizons are still collected.
    void CollectKABData();
    // A profile row of the object number from a KABPROFI record (its fields SourceFields).
    TKClass_Record* FillProfileRow(const TKClass_FieldDefs& SourceFields, const TKClass_Record& Source,
                                   qint32 ObjectNumber);
    // A horizon row, number Horizon (from 1) of the object, from a KABHORIZ record, with the
    // depth rules against the previous row m_LastH.
    TKClass_Record* FillHorizonRow(const TKClass_FieldDefs& SourceFields, const TKClass_Record& Source,
                                   qint32 Horizon, qint32 ObjectNumber);
    // Prepares, collects and writes both tables into the export database; the count message.
    void ExportKAB();

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
    TKOwned<TKClass_Table> m_TabProfi;
    TKOwned<TKClass_Table> m_TabHoriz;
    std::unique_ptr<TCVO_MesExport> m_Export;
};
