#pragma once

#include "exchange/commands/ArchiveUpdateForm.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TKOMDB_Database;

enum TModeImport : quint8 { midGRASK, midVRIM, midFESK, midDOSV };

// Carrying externally edited boreholes back into an archive for four customer offices (method
// CWT_GRASK_ImportExtData, "Archivbestand aktualisieren"): the office's mode decides the key
// field, the archive master table and the copied tables; an existing layer description is
// replaced or a new version appended, asked or automatic; measurements and documents may go
// along.
class TMeth_GRASK_ImportExtData : public TKolvexArchiveUpdateForm {
    Q_OBJECT
public:
    explicit TMeth_GRASK_ImportExtData(QWidget* owner = nullptr);

    struct TModeKey {
        QString KeyField;
        QString MasterTable;
        bool Numeric;
    };
    // The mode of the switches (tested in table order; the last one on wins).
    static TModeImport ModeOfSwitches(bool DULP, bool VRIM, bool FESK, bool DOSVB);
    static TModeKey KeyOfMode(TModeImport Mode);
    // The name and number of a new layer-description version after Count title rows.
    static QString VersionName(qint32 Count);

    TKOMDB_Database* m_SrcDB = nullptr;    // not owned
    TKOMDB_Database*& m_DestDB = DestDB;
    TModeImport m_ImportMode = midGRASK;
    bool m_ActionAsk = false;
    bool m_SVChange = false;

    QGroupBox* GBOptions = nullptr;
    QLabel* LBExisting = nullptr;
    QRadioButton* RBAsk = nullptr;
    QRadioButton* RBAuto = nullptr;
    QRadioButton* RBReplace = nullptr;
    QRadioButton* RBAppend = nullptr;
    QCheckBox* CBMeasurements = nullptr;
    QCheckBox* CBDocuments = nullptr;

    void SetControlResources() override;

protected:
    bool TakeCustomerNode() override;
    QStringList HeaderLines(const QString& DatabaseName) const override;
    TLTO_TabSet SourceTables() const override;
    void RunStarts() override;
    void UpdateObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object, const QString& VisName) override;

private:
    void ApplyMode();
    // Appends the source's layer description to the archive object as a new version.
    static void AppendLayerVersion(TKClass_KolvexObject& Archived, const TKClass_KolvexObject& Source);
};
