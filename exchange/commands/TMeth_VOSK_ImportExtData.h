#pragma once

#include "exchange/commands/ArchiveUpdateForm.h"

// Carrying externally edited boreholes back into the customer's archive (method
// CWT_VOSK_ImportExtData, "Archivbestand aktualisieren"): each object's archive copy, found by
// its DVIDNR, receives its general data and the master, layer and well tables (the VOSK tables,
// or the LXVN variant for the other office).
class TMeth_VOSK_ImportExtData : public TKolvexArchiveUpdateForm {
    Q_OBJECT
public:
    explicit TMeth_VOSK_ImportExtData(QWidget* owner = nullptr);

    // The archive master table and the copied tables of the variant.
    static QString MasterTable(bool VOSK);
    static QStringList CopiedTables(bool VOSK);

    void SetControlResources() override;

protected:
    QStringList HeaderLines(const QString& DatabaseName) const override;
    TLTO_TabSet SourceTables() const override;
    void UpdateObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object, const QString& VisName) override;
    bool ProcessEventsPerObject() const override { return false; }
};
