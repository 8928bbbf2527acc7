#pragma once

#include "exchange/commands/ArchiveUpdateForm.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TKOMDB_Database;

// Carrying externally edited objects back into the automaker's archive (method
// CWT_QZ_ImportToArchive, "Archivbestand aktualisieren"): each object's archive copy, found by its
// KOLVEXGUID, receives the chosen data; objects missing there are imported into a project the
// user picks; measurements are merged by sample date and documents synchronised.
class TMeth_QZ_ImportToArchive : public TKolvexArchiveUpdateForm {
    Q_OBJECT
public:
    explicit TMeth_QZ_ImportToArchive(QWidget* owner = nullptr);

    // The object types taken over.
    static bool TakenObjectType(const QString& ObjectType);
    // The copy options of the document transfer: 1, plus 2 to update, plus 4 to add.
    static qint32 DocumentCopyOptions(bool Update, bool Add);

    TKOM_Elementar*& DBKnoten = SelectedNode;
    TPJO_Database* SourceDatabase = nullptr;   // not owned
    TKOMDB_Database*& DestinationDB = DestDB;

    QCheckBox* CBCoordinates = nullptr;
    QCheckBox* CBGeneralData = nullptr;
    QCheckBox* CBWellDesign = nullptr;
    QCheckBox* CBLayers = nullptr;
    QCheckBox* CBMeasurements = nullptr;
    QRadioButton* RBExtend = nullptr;
    QRadioButton* RBReplace = nullptr;
    QCheckBox* CBUpdateDocuments = nullptr;
    QCheckBox* CBNewDocuments = nullptr;

    void SetControlResources() override;

protected:
    bool TakeCustomerNode() override;
    QStringList HeaderLines(const QString& DatabaseName) const override;
    TLTO_TabSet SourceTables() const override;
    void RunStarts() override;
    void UpdateObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object, const QString& VisName) override;

private:
    // The new archive object of a source object missing there; false when the user skipped it.
    bool ImportAsNew(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object, const QString& VisName,
                     const QString& Key);
    // The measurements and documents of the source object into the archive object.
    void TransferData(TKClass_DatabaseProject& Source, const TKClass_KolvexObject& Object,
                      TKClass_DatabaseProject& Archive, const TKClass_KolvexObject& Archived);

    QGroupBox* FGBGeneral = nullptr;
    QGroupBox* FGBMeasurements = nullptr;
    QGroupBox* FGBDocuments = nullptr;
    QString FTargetProject;
    bool FKeepTarget = false;
};
