/*
 * Brings objects of a source database up to date in an archive database. UpdateObject looks up an
 * object's archive copy by its KOLVEXGUID: one hit is changed in memory and saved, no hit leads to
 * ImportAsNew, and several hits leave the archive as it is. TransferData then follows on either
 * path, for measurements and documents. The check boxes built in the constructor are read anew for
 * the object at hand, and FTargetProject with FKeepTarget carries the user's choice of project
 * from one new object to the next.
 */
#include "exchange/commands/TMeth_QZ_ImportToArchive.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/CustomerProtocolTime.h"
#include "exchange/commands/TDlgSelectProject.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_QZ_ImportToArchive_impl {
namespace {

QLabel* wrapped(QWidget* Parent, const QString& Text, int Indent = 0)
{
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    label->setIndent(Indent);
    return label;
}

// The box starts checked and without a caption; the caller or SetControlResources supplies the
// text.
QCheckBox* checked(QWidget* Parent, const char* Name)
{
    auto* box = new QCheckBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setChecked(true);
    return box;
}

} // namespace
} // namespace TMeth_QZ_ImportToArchive_impl

TMeth_QZ_ImportToArchive::TMeth_QZ_ImportToArchive(QWidget* owner)
    : TKolvexArchiveUpdateForm(owner)
{
    using namespace TMeth_QZ_ImportToArchive_impl;
    setObjectName(u"Meth_QZ_ImportToArchive"_s);
    resize(560, 720);
    FGBGeneral = new QGroupBox(this);
    auto* general = new QVBoxLayout(FGBGeneral);
    general->addWidget(
        wrapped(FGBGeneral, u"Folgende Daten werden für bereits im Archiv vorhandene Objekte aktualisiert:"_s));
    CBCoordinates = checked(FGBGeneral, "CBCoordinates");
    CBGeneralData = checked(FGBGeneral, "CBGeneralData");
    CBWellDesign = checked(FGBGeneral, "CBWellDesign");
    CBLayers = checked(FGBGeneral, "CBLayers");
    for (QCheckBox* box : {CBCoordinates, CBGeneralData, CBWellDesign, CBLayers})
        general->addWidget(box);
    general->addWidget(
        wrapped(FGBGeneral, u"(Hinweis: Nicht im Archiv vorhandene Objekte werden dem Archiv hinzugefügt.)"_s));
    FGBMeasurements = new QGroupBox(this);
    auto* measurements = new QVBoxLayout(FGBMeasurements);
    measurements->addWidget(wrapped(FGBMeasurements,
                                    u"Datensätze werden per Datum/Uhrzeit gesucht. Neue Datensätze werden dem Archiv "
                                    "hinzugefügt, bereits vorhandene Datensätze werden wie folgt behandelt:"_s));
    CBMeasurements = checked(FGBMeasurements, "CBMeasurements");
    CBMeasurements->setText(u"Messwerte aktualisieren"_s);
    measurements->addWidget(CBMeasurements);
    // Both radio buttons have the same parent, so Qt keeps them exclusive. With RBExtend checked
    // from the start, archive values are not overwritten until the user picks RBReplace.
    RBExtend = new QRadioButton(u"Fehlende Datenfeldinhalte werden mit importierten Daten ergänzt"_s, FGBMeasurements);
    RBExtend->setObjectName(u"RBExtend"_s);
    RBExtend->setChecked(true);
    measurements->addWidget(RBExtend);
    measurements->addWidget(wrapped(
        FGBMeasurements, u"Ein Messwert wird nur übernommen, wenn im Archiv noch keine Angabe vorhanden ist."_s, 20));
    measurements->addWidget(wrapped(
        FGBMeasurements, u"Folgende Option sollte nur nach vorheriger Prüfung der Importdaten verwendet werden:"_s));
    RBReplace = new QRadioButton(u"Messwerte werden im Archiv mit importierten Daten überschrieben"_s, FGBMeasurements);
    RBReplace->setObjectName(u"RBReplace"_s);
    measurements->addWidget(RBReplace);
    measurements->addWidget(wrapped(FGBMeasurements,
                                    u"Ist der Messwert sowohl in den importierten Daten, als auch im Archiv vorhanden "
                                    "wird der Messwert im Archiv durch den importierten Wert ersetzt. Ist der "
                                    "importierte Messwert leer, wird ein im Archiv vorhandener Messwert NICHT "
                                    "gelöscht."_s,
                                    20));
    // Clearing the box greys out both modes but keeps the chosen one, so checking it again brings
    // the earlier choice back.
    connect(CBMeasurements, &QCheckBox::toggled, this, [this](bool on) {
        RBExtend->setEnabled(on);
        RBReplace->setEnabled(on);
    });
    FGBDocuments = new QGroupBox(this);
    auto* documents = new QVBoxLayout(FGBDocuments);
    CBUpdateDocuments = checked(FGBDocuments, "CBUpdateDocuments");
    CBUpdateDocuments->setText(u"Vorhandene Dokumente aktualisieren"_s);
    CBNewDocuments = checked(FGBDocuments, "CBNewDocuments");
    CBNewDocuments->setText(u"Neue Dokumente kopieren"_s);
    documents->addWidget(CBUpdateDocuments);
    documents->addWidget(CBNewDocuments);
    for (QGroupBox* group : {FGBGeneral, FGBMeasurements, FGBDocuments})
        OptionsLayout->addWidget(group);
}

// Compares the whole name without regard to case: "mpkolvex" is taken, "MPKOLVEX2" is not.
bool TMeth_QZ_ImportToArchive::TakenObjectType(const QString& ObjectType)
{
    for (const QString& type : {u"ABDBSEP3"_s, u"MPKOLVEX"_s, u"MPGOFWAS"_s}) {
        if (ObjectType.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

qint32 TMeth_QZ_ImportToArchive::DocumentCopyOptions(bool Update, bool Add)
{
    // Update alone gives 1 | 2 = 3, adding alone 1 | 4 = 5, both together 7. With neither the
    // result is 1, a case TransferData skips before it gets here.
    return 1 | (Update ? 2 : 0) | (Add ? 4 : 0);
}

void TMeth_QZ_ImportToArchive::SetControlResources()
{
    // The base runs first, so the help text set below replaces whatever the base has put into
    // LBHelp.
    TKolvexArchiveUpdateForm::SetControlResources();
    LBHelp->setText(u"Mit dieser Methode werden extern bearbeitete Daten von Objekten in die Archivdatenbank "
                    "übertragen. Wählen Sie die Archivdatenbank aus und treffen Sie Einstellungen für den "
                    "Aktualisierungsvorgang."_s);
    FGBGeneral->setTitle(GetResMessage(2142));
    CBCoordinates->setText(GetResMessage(2753));
    CBGeneralData->setText(GetResMessage(2142));
    CBWellDesign->setText(GetResMessage(2164));
    CBLayers->setText(GetResMessage(1158));
    FGBMeasurements->setTitle(GetResMessage(2441));
    FGBDocuments->setTitle(GetResMessage(2857));
}

bool TMeth_QZ_ImportToArchive::TakeCustomerNode()
{
    // The base check comes first because the next step dereferences SelectedNode.
    if (!TKolvexArchiveUpdateForm::TakeCustomerNode())
        return false;
    auto* databaseNode = ObjectAs<TKOMDB_Database>(SelectedNode->GetDataBaseKnoten());
    SourceDatabase = databaseNode ? databaseNode->GetPPJO_Database() : nullptr;
    // A node without a database ends in false, so SourceDatabase is set whenever this returns
    // true.
    return SourceDatabase != nullptr;
}

QStringList TMeth_QZ_ImportToArchive::HeaderLines(const QString& DatabaseName) const
{
    return {GetResMessageFmt(9220, {CustomerProtocolNow()}), GetResMessageFmt(9221, {DatabaseName})};
}

TLTO_TabSet TMeth_QZ_ImportToArchive::SourceTables() const
{
    TLTO_TabSet tables;
    // Type 1 is also the table from which UpdateObject forms the name of the archive's master
    // table.
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 16, 18, 19})
        tables.set(type);
    return tables;
}

// Forgets the project of an earlier run. Otherwise a choice made with "keep" would still hold, and
// new objects would go into that project without a question.
void TMeth_QZ_ImportToArchive::RunStarts()
{
    FTargetProject.clear();
    FKeepTarget = false;
}

bool TMeth_QZ_ImportToArchive::ImportAsNew(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object,
                                           const QString& VisName, const QString& Key)
{
    TPJO_Database* archive = DestDB ? DestDB->GetPPJO_Database() : nullptr;
    if (!archive)
        return false;
    // 1.
    if (FTargetProject.isEmpty() || !FKeepTarget) {
        // Asked for the first new object, and again for later ones until the user chooses to keep
        // the project. If the first answer is project P with keep set, the following new objects
        // go to P without a dialog. The answer goes into locals first, so a cancelled dialog
        // leaves both fields unchanged.
        QString project;
        bool keep = false;
        if (!SelectTargetProject(*archive, GetResMessageFmt(9241, {VisName, Key}), project, keep))
            return false;
        FTargetProject = project;
        FKeepTarget = keep;
    }
    // 2. and 3.
    const QString objectType = Object.GetObjectDescriptor();
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    project->PROJECT_UniquePrepareCreateLoc(*archive, FTargetProject);
    // The new object belongs to the archive, but its type is described by the source database, so
    // the source's object type definitions are handed over before the object is created.
    project->PROJECT_PrepareCopyObjects(objectType, &Source.Database()->DatabaseOTD());
    TKOwned<TKClass_KolvexObject> created = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    project->OBJECT_AssignObjectTypeVersions(Object, *created, true);
    // The import has to come before TransferData, which addresses the archive object by its
    // location id.
    project->OBJECT_Import(-1, *created, Object.LocRegOptions(), ilo_RemoveLink | ilo_KeepOriginalData, VisName);
    // 4.
    TransferData(Source, Object, *project, *created);
    return true;
}

void TMeth_QZ_ImportToArchive::TransferData(TKClass_DatabaseProject& Source, const TKClass_KolvexObject& Object,
                                            TKClass_DatabaseProject& Archive, const TKClass_KolvexObject& Archived)
{
    TPJO_Database& sourceDatabase = *Source.Database();
    TPJO_Database& archiveDatabase = *Archive.Database();
    if (CBMeasurements->isChecked()) {
        TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        TKClass_KMesImportOptionsRecords* records = import->GetOptions()->Records();
        // With adding and updating both on, a sample date missing in the archive becomes a new
        // record, and a date already there is treated according to the update type set below.
        records->SetAddRecords(true);
        records->SetUpdateRecords(true);
        records->SetSearchBy(kmirsb_SmpDate);
        records->SetUpdateType(RBExtend->isChecked() ? kmirup_Extend : kmirup_Replace);
        import->AddDataToArchive(sourceDatabase, archiveDatabase, Archived, Object);
    }
    const bool update = CBUpdateDocuments->isChecked();
    const bool add = CBNewDocuments->isChecked();
    // Skipped when both boxes are clear or when either database cannot use documents; the
    // measurements above do not depend on this.
    if ((update || add) && sourceDatabase.DOCUMENTS_CanUse() && archiveDatabase.DOCUMENTS_CanUse())
        sourceDatabase.DOCUMENTS_CopyADCs(archiveDatabase, Source.ProjectParams(), Archive.ProjectParams(),
                                          Object.GetLocID(), Archived.GetLocID(), DocumentCopyOptions(update, add));
}

void TMeth_QZ_ImportToArchive::UpdateObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object,
                                            const QString& VisName)
{
    TPJO_Database* archive = DestDB ? DestDB->GetPPJO_Database() : nullptr;
    if (!archive)
        return;
    // 1.
    const TKClass_Table* head = Object.TABLES_FindTableByType(1);
    const QString masterTable =
        head ? u"LOC_"_s + head->GetTableStructure()->Description()->Tab_Desc() : QString();
    // Trimming makes a key of blanks count as empty, so it is not searched for in the archive.
    const QString key = Object.GENDATA_GetFieldContent(u"KOLVEXGUID"_s).trimmed();
    // Written before the checks, so that a message about a rejected object can be matched to its
    // key and name.
    Protocol().Add(u"KOLVEXGUID: "_s + key + u"  ("_s + Object.GENDATA_GetLongName() + u')');
    // 2.
    const QString objectType = Object.GetObjectDescriptor();
    if (!TakenObjectType(objectType)) {
        Write(GetResMessageFmt(9311, {objectType}));
        return;
    }
    // A type this method takes over may still be absent from the archive's own definitions; then
    // there is nothing to load or create there.
    if (!archive->DatabaseOTD().HasObjectType(objectType)) {
        Write(GetResMessageFmt(8468, {objectType}));
        return;
    }
    if (key.isEmpty() || masterTable.isEmpty()) {
        Write(GetResMessageFmt(9226, {u"KOLVEXGUID"_s}));
        return;
    }
    const TArchiveKeyHits hits = FindArchiveObjects(masterTable, u"KOLVEXGUID"_s, key, false);
    // 3.
    if (hits.Count == 0) {
        // ImportAsNew does its own transfer of measurements and documents, hence the return right
        // after it. A false result adds no message here.
        if (ImportAsNew(Source, Object, VisName, key))
            Write(GetResMessageFmt(9240, {key}));
        return;
    }
    // 5.
    if (hits.Count > 1) {
        // With several objects under one key it is open which one is meant, so none of them is
        // changed.
        Protocol().Add(GetResMessageFmt(9227, {hits.Count, key}));
        Write(GetResMessage(9228));
        return;
    }
    // 4.
    TKOwned<TKClass_KolvexObject> archived = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_DatabaseProject* project = LoadArchiveObject(hits, *archived);
    if (!project) {
        Write(GetResMessageFmt(9225, {key}));
        return;
    }
    // The archive's coordinates are read before the general data are assigned, because that
    // assignment covers the whole table including both coordinate fields. With XCOORD 100 in the
    // archive and 105 in the source, general data alone ends at 100 again; with coordinates
    // checked as well, it ends at 105.
    const QString x = archived->GENDATA_GetFieldContent(u"XCOORD"_s);
    const QString y = archived->GENDATA_GetFieldContent(u"YCOORD"_s);
    if (CBGeneralData->isChecked()) {
        archived->TABLES_AssignGENDATA(&Object);
        archived->GENDATA_SetFieldContent(u"XCOORD"_s, x, true, false);
        archived->GENDATA_SetFieldContent(u"YCOORD"_s, y, true, false);
    }
    // Must stay behind the block above, which puts the old coordinates back.
    if (CBCoordinates->isChecked()) {
        archived->GENDATA_SetFieldContent(u"XCOORD"_s, Object.GENDATA_GetFieldContent(u"XCOORD"_s), true, false);
        archived->GENDATA_SetFieldContent(u"YCOORD"_s, Object.GENDATA_GetFieldContent(u"YCOORD"_s), true, false);
    }
    // Layers and well design are handled for this type alone; for the two other types their check
    // boxes have no effect.
    if (objectType.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0) {
        if (CBLayers->isChecked()) {
            archived->TABLES_AssignDataByFieldName(&Object, u"S3SCHTIT"_s, u"S3SCHTIT"_s, nullptr);
            archived->TABLES_AssignDataByFieldName(&Object, u"S3SCHDAT"_s, u"S3SCHDAT"_s, nullptr);
        }
        if (CBWellDesign->isChecked()) {
            // The source object is moved to the archive's project and location id before the
            // filter check and the copy, so that the well tables arrive with the ids of their new
            // owner.
            Object.INVID_ChangeASBINVID(project->ProjectID(), archived->GetLocID());
            // A failed check leaves before SaveArchiveObject, so general data, coordinates and
            // layers assigned above are not saved either, and measurements and documents are not
            // transferred.
            if (!archived->WELL_CheckFilters(Object)) {
                Write(GetResMessage(9312) + u' ' + GetResMessage(9313));
                return;
            }
            for (const QString& table : {u"S3ASBFI"_s, u"S3ASBRO"_s, u"S3ASBBL"_s, u"S3ASBSE"_s, u"S3ASBSTM"_s,
                                         u"S3ASBVF"_s})
                archived->TABLES_AssignDataByFieldName(&Object, table, table, nullptr);
            archived->INVID_ChangeASBINVID(project->ProjectID(), archived->GetLocID());
        }
    }
    // Also reached with all four data boxes clear; the object is then saved as it was loaded. The
    // save and its message come before the transfer of measurements and documents.
    SaveArchiveObject(*project, *archived);
    Write(GetResMessage(9222));
    TransferData(Source, Object, *project, *archived);
}
