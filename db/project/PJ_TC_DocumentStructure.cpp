// The folder trees, description records and look-ups of the document archive: storing and
// reading an owner's tree, an owner's documents, link rows, linked files, folder aliases added
// from elsewhere, web and file links, and moving documents between owners.
#include "db/project/PJ_TC.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_TC_MesShared.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/TKClass_DocumentStructure.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace PJ_TC_DocumentStructure_impl {
namespace {

// Keeps folder trees, document lists, link rows and description records in step between memory and
// the ADC tables. DOCUMENTS_GetADCObjects is the main way in: it selects the stored tree, adds the
// owner's documents and then has the two checked against each other. NewDocTree carries the
// outcome of that selection and decides whether a later save inserts a row or updates it.
// DOCUMENTS_GetDescriptionStructure leads from a document's description type to its table for
// loading and writing alike. Methods that change links write to the database before they touch
// lists and trees in memory.
constexpr quint16 kMsgDescTypeMissing = 8522;
constexpr quint16 kMsgLinkedDocuments = 8161;
constexpr quint16 kMsgAddDocument = 2856;
constexpr qint32 kDescriptionTableType = 33;
// The values must be given in the order PRJID, INVID, as the owner lists below do.
const QString kOwnerCondition = u"(PRJ_ID = :P0) AND (INVID = :P1)"_s;

// Raises an error when the structure or the field is missing, so a negative index is not used to
// fetch a field definition.
quint8 fieldType(const TKClass_TableStructures& structures, const QString& descriptor, const QString& field)
{
    const TKClass_TableStructure* structure = structures.TableStructureByDescriptor(descriptor);
    const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    const qint32 index = fields ? fields->FindFieldIndex(field) : -1;
    if (index < 0)
        throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s, {descriptor});
    return quint8(fields->GetFieldDef(index)->PhysicalDataType);
}

} // namespace
} // namespace PJ_TC_DocumentStructure_impl

// Stores, deletes or reads the folder tree of the owner named by PRJID and INVID. Without the
// archive tables it does nothing. A select that finds no usable tree reports no error, so callers
// judge by DocumentTree and NewDocTree.
void TPJO_Database::DOCUMENTS_HandleStructure(TExeCmdAction Action, TADCObjects& Objects)
{
    using namespace PJ_TC_DocumentStructure_impl;
    if (!HasADCTabs)
        return;
    const QString table = KDO_GetPrjSQLTabName(u"ADC_ADCSTRUC"_s);
    const QVariantList owner = {Objects.PRJID, Objects.INVID};
    // Writes only the blob of a row that matches the owner, so an insert has to create the row
    // first.
    const auto writeTree = [&] {
        TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
        structure->ConvertFromObject(Objects.DocumentTree.get());
        TKolvexStream stream;
        structure->SaveKolvexClassToStream(&stream);
        // Back to the first byte, so that the blob is written from its beginning and not from
        // where saving ended.
        stream.SetPosition(0);
        KDO_PutBlobData(table, u"STRUCDEF"_s, kOwnerCondition, owner,
                        fieldType(DatabaseStructures(), u"ADCSTRUC"_s, u"STRUCDEF"_s), stream);
    };
    switch (Action) {
    case tecmd_insert: {
        TKDO_DF_ExecuteCommandSet set;
        MesAddStatement(set, u"INSERT INTO "_s + table + u"(PRJ_ID, INVID) VALUES (:P0, :P1)"_s,
                        {{u'C', Objects.PRJID}, {u'C', Objects.INVID}});
        // The row and its blob are written in two steps. The transaction joins them, so a failure
        // of the second does not leave a row without a tree.
        TMesTransaction transaction(ADOConnection());
        KDO_ExecuteCommandSet(set);
        writeTree();
        transaction.Commit();
        // Cleared only after the commit: from now on the row exists and the next save has to be an
        // update.
        Objects.NewDocTree = false;
        break;
    }
    case tecmd_update:
        writeTree();
        break;
    case tecmd_delete: {
        TKDO_DF_ExecuteCommandSet set;
        MesAddStatement(set, u"DELETE FROM "_s + table + u"WHERE "_s + kOwnerCondition,
                        {{u'C', Objects.PRJID}, {u'C', Objects.INVID}});
        KDO_ExecuteCommandSet(set);
        break;
    }
    case tecmd_select:
        try {
            TKolvexStream blob;
            const QString sql =
                KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"ADC_ADCSTRUC"_s), false, u"STRUCDEF"_s, kOwnerCondition, QString());
            // Without a row or content, tree and flag remain as they were. A caller that wants to
            // notice this sets them beforehand, as DOCUMENTS_GetADCObjects does.
            if (!KDO_GetBlobData(sql, owner, blob) || blob.Size() == 0)
                return;
            blob.SetPosition(0);
            const TSTMVersion version = blob.CheckStream(STMIdf_DocumentStructure);
            // Filled apart from Objects and handed over last, so an error halfway leaves the
            // previous tree and flag in place.
            auto tree = std::make_unique<TADCDocumentTree>();
            if (version.VHi >= 2) {
                // The newer form is loaded from the start, including the header that the check has
                // just read. The old form goes on behind that header, so its branch does not
                // rewind.
                blob.SetPosition(0);
                TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
                structure->LoadKolvexClassFromStream(&blob);
                structure->ConvertToObject(*tree);
            } else {
                tree->LoadOldForm(&blob);
            }
            Objects.NewDocTree = false;
            Objects.DocumentTree = std::move(tree);
        } catch (const std::exception&) {
            // A damaged or unreadable tree: the owner keeps the tree it had.
        }
        break;
    default:
        break;
    }
}

// Adds to the list without emptying it first, and ties each document to this database through
// ADC_DB.
void TPJO_Database::DOCUMENTS_ReadDocumentInfos(TADCObjects& Objects)
{
    std::vector<std::unique_ptr<TADCObject>> documents;
    DOCUMENTS_ReadDocumentInfos(Objects.PRJID, Objects.INVID, documents);
    for (auto& document : documents) {
        document->ADC_DB = this;
        Objects.Add(std::move(document));
    }
}

// Loads an owner completely: tree first, then documents, then the check of one against the other.
void TPJO_Database::DOCUMENTS_GetADCObjects(TADCObjects& Objects)
{
    // The select keeps an existing tree when it finds nothing, so an old tree must go first.
    // NewDocTree then stays true if none is loaded, which makes the next save an insert.
    Objects.DocumentTree.reset();
    Objects.NewDocTree = true;
    DOCUMENTS_HandleStructure(tecmd_select, Objects);
    DOCUMENTS_ReadDocumentInfos(Objects);
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    // Comes last because it works on both the tree and the documents. Without type definitions the
    // automatic folder structure is taken as switched on.
    Objects.CheckTree(defs ? defs->AutoFolderStructure : true, FADCAliasNames.get());
}

// Returns null for an empty or unknown type, without database definitions, or when none of the
// type's tables is a description table. The result points into the definitions of the database and
// is not the caller's to free.
const TKClass_TableStructure* TPJO_Database::DOCUMENTS_GetDescriptionStructure(const QString& DescType) const
{
    using namespace PJ_TC_DocumentStructure_impl;
    if (DescType.trimmed().isEmpty() || !FDatabaseOTD)
        return nullptr;
    const qsizetype typeIndex = FDatabaseOTD->ObjectTypeIndex(DescType.trimmed());
    const TKClass_TableStructures* structures = FDatabaseOTD->GetTableStructures();
    if (typeIndex < 0 || !structures)
        return nullptr;
    const QStringList tables = FDatabaseOTD->ObjectTypeEntry(typeIndex).TableNames;
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        // The first match in the order of the structures wins, not the first name in the type's
        // own table list.
        if (structure && structure->Description()->Tab_Type() == kDescriptionTableType &&
            tables.contains(structure->Description()->Tab_Desc(), Qt::CaseInsensitive))
            return structure;
    }
    return nullptr;
}

// Runs the action on the document's description row, using the record held in ADC_DESCTable. Types
// without a description structure have no such row, and the call does nothing.
void TPJO_Database::DOCUMENTS_HandleDescription(TExeCmdAction Action, TADCObject& Document)
{
    const TKClass_TableStructure* structure = DOCUMENTS_GetDescriptionStructure(Document.ADC_DESC);
    if (!structure)
        return;
    // The type's tables are checked before a row is written; a delete goes without this.
    if (Action != tecmd_delete)
        TABLES_CheckObjectTypeADCTables(Document.ADC_DESC.trimmed());
    const QString table = KDO_GetPrjTabName(u"ADC_"_s + structure->Description()->Tab_Desc());
    // A table created here starts with an empty record that gets only the id and, if present, the
    // depths. To keep other stored fields, load the description first, as DOCUMENTS_SetEGISDocInfo
    // does.
    if (!Document.ADC_DESCTable) {
        Document.ADC_DESCTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        Document.ADC_DESCTable->GetTableStructure()->AssignClass(structure);
    }
    TKClass_Record* record = Document.ADC_DESCRecord();
    if (!record)
        record = Document.ADC_DESCTable->AppendRecord();
    // Field 0 is the key. It is set on each call, so a record made before the document had its
    // final id is corrected.
    record->SetValue(0, QString::number(Document.ADC_ID));
    if (Document.ADC_DepthInfo) {
        // The depths go by position, not by name: with ADC_DepthInfo set, fields 2 and 3 of the
        // description table have to be the top and bottom depth.
        record->SetValue(2, QString::number(Document.ADC_DepthInfo->DepthTop));
        record->SetValue(3, QString::number(Document.ADC_DepthInfo->DepthBottom));
    }
    const TKClass_FieldDefs& fields = *Document.ADC_DESCTable->GetFieldDefs();
    IDCMD_RecordActionExecute(Action, record, table, fields.GetFieldDef(0)->Field_Name(), fields, -1, false);
}

// Afterwards a document whose type has a structure holds exactly one record. The table is
// replaced, so unsaved changes are lost and record pointers fetched earlier become invalid.
void TPJO_Database::DOCUMENTS_LoadDocumentDescription(TADCObject& Document)
{
    const TKClass_TableStructure* structure = DOCUMENTS_GetDescriptionStructure(Document.ADC_DESC);
    if (!structure)
        return;
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->AssignClass(structure);
    const QString fieldName = table->GetFieldDefs()->GetFieldDef(0)->Field_Name();
    ReadBoundTableData(u"SELECT * FROM "_s + KDO_GetPrjSQLTabName(u"ADC_"_s + structure->Description()->Tab_Desc()) +
                           u"WHERE "_s + fieldName + u" = "_s + QString::number(Document.ADC_ID),
                       {}, *table, false);
    // Surplus rows are removed from the end of the loaded table and the first stays: with three
    // rows, index 2 goes and then index 1.
    while (table->GetRecordCount() > 1)
        table->DeleteRecord(table->GetRecordCount() - 1);
    // No stored row is no error. The new record carries just the id, so callers can read and set
    // fields without testing for a record.
    if (table->GetRecordCount() == 0)
        table->AppendRecord()->SetValue(0, QString::number(Document.ADC_ID));
    // Handed over last; if reading fails, the document keeps the table it had.
    Document.ADC_DESCTable = std::move(table);
}

// Condition is placed in the statement as it stands, with no bound values, so it must be a
// complete, non-empty SQL condition. The result counts link rows, not documents: one with two rows
// counts twice.
qint32 TPJO_Database::DOCUMENTS_GetADCObjectIDsWithLinkInfo(const QString& Condition, TADCLinkColl& Links)
{
    Links.Items.clear();
    if (!HasADCTabs || !DatabaseStructures().TableStructureByDescriptor(u"ADCLINK"_s))
        return 0;
    const QList<QStringList> rows = ReadBoundRows(
        u"SELECT ADC_ID, PRJ_ID, INVID FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s) + u"WHERE "_s + Condition, {}, 3);
    for (const QStringList& row : rows)
        Links.Items.push_back({row.value(0).trimmed().toInt(), row.value(1).trimmed(), row.value(2).trimmed()});
    return qint32(Links.Items.size());
}

// Follows the order of IDs but leaves out ids without a row or with an empty type, so positions in
// the two lists need not agree. An id given twice yields two separate objects. Project and owner
// are passed as empty texts.
void TPJO_Database::DOCUMENTS_ReadADCObjectsByIDList(const QList<qint32>& IDs,
                                                     std::vector<std::unique_ptr<TADCObject>>& Documents)
{
    Documents.clear();
    if (!HasADCTabs)
        return;
    for (const qint32 id : IDs) {
        const QList<QStringList> rows = ReadBoundRows(
            u"SELECT ADC_ID, ADC_TYPE, ADC_DESC, ADC_OPT, ADC_NAME, ADC_FILE, ADC_DATE, ADC_TIME, ADC_SIZE FROM "_s +
                KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) + u"WHERE ADC_ID = "_s + QString::number(id),
            {}, 9);
        if (!rows.isEmpty() && !rows.first().value(1).trimmed().isEmpty())
            Documents.push_back(DOCUMENTS_CreateADCObjectFromRecord(rows.first(), QString(), QString()));
    }
}

// Splits Names into two lists of different content: AlreadyIn receives document ids as text,
// ToInsert the file names themselves.
void TPJO_Database::DOCUMENTS_CheckAlreadyInserted(const TADCObjects& Root, const TStringList& Names,
                                                   TStringList& AlreadyIn, TStringList& ToInsert) const
{
    AlreadyIn.Clear();
    ToInsert.Clear();
    for (qsizetype i = 0; i < Names.Count(); ++i) {
        const qint32 id = DOCUMENTS_CheckAlreadyInsertedFile(Root, Names.Strings(i));
        if (id >= 0)
            AlreadyIn.Add(QString::number(id));
        else
            ToInsert.Add(Names.Strings(i));
    }
}

// Returns the id of the first document whose resolved file name equals FileName, or -1. Stored
// names can contain an alias, so they are resolved first and FileName has to be the real path. The
// comparison ignores case but does not tidy either path.
qint32 TPJO_Database::DOCUMENTS_CheckAlreadyInsertedFile(const TADCObjects& Root, const QString& FileName) const
{
    for (qsizetype i = 0; i < Root.Count(); ++i) {
        const TADCObject* document = Root.Items(i);
        if (!document->ADC_FILE.isEmpty() &&
            DOCUMENTS_GetADCRealFileName(document->ADC_FILE).compare(FileName, Qt::CaseInsensitive) == 0)
            return document->ADC_ID;
    }
    return -1;
}

// Web addresses are compared as stored, without resolving an alias, and only among URL documents,
// so a linked file with the same text does not count.
qint32 TPJO_Database::DOCUMENTS_CheckAlreadyInsertedURL(const TADCObjects& Root, const QString& URL) const
{
    for (qsizetype i = 0; i < Root.Count(); ++i) {
        const TADCObject* document = Root.Items(i);
        if (document->IsURL() && document->ADC_FILE.compare(URL, Qt::CaseInsensitive) == 0)
            return document->ADC_ID;
    }
    return -1;
}

// Adds to Files without emptying it and leaves out names it already contains. ShortPath keeps the
// stored form with its alias; otherwise the real path is added.
void TPJO_Database::DOCUMENTS_GetLinkedADCFileNames(TStringList& Files, bool ShortPath)
{
    if (!HasADCTabs)
        return;
    const QList<QStringList> rows =
        ReadBoundRows(u"SELECT ADC_TYPE, ADC_FILE FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) + u"ORDER BY ADC_ID"_s,
                      {}, 2);
    for (const QStringList& row : rows) {
        const QString type = row.value(0).trimmed();
        const QString file = row.value(1).trimmed();
        // For these types ADC_FILE is not a file to follow: a URL document keeps its address
        // there, and DOCUMENTS_ShowDocument uses that of an ADCL document as the display name.
        if (file.isEmpty() || type.compare(u"URL"_s, Qt::CaseInsensitive) == 0 ||
            type.compare(u"NULL"_s, Qt::CaseInsensitive) == 0 || type.compare(u"ADCL"_s, Qt::CaseInsensitive) == 0)
            continue;
        const QString name = ShortPath ? file : DOCUMENTS_GetADCRealFileName(file);
        if (Files.IndexOf(name) < 0)
            Files.Add(name);
    }
}

// Takes over the aliases this database does not have yet, first into the table and then into the
// list in memory.
void TPJO_Database::DOCUMENTS_AddADCAliasNames(const TADCAliasNames& Source)
{
    if (!HasADCTabs)
        return;
    const QString table = KDO_GetPrjSQLTabName(u"ADC_ADCALIAS"_s);
    for (qsizetype i = 0; i < Source.Count(); ++i) {
        const TADCAliasName& alias = Source.Items(i);
        // Each alias added below joins the same list, so a second one of that name within Source
        // is skipped too. The minimum of three characters leaves at least one between the two
        // delimiters.
        if (FADCAliasNames->HasAlias(alias.Alias) || alias.Alias.compare(u"$%DBROOT$"_s, Qt::CaseInsensitive) == 0 ||
            alias.Alias.size() < 3)
            continue;
        // Fetched anew for each alias, after the previous row has been inserted, so that row's id
        // already counts as used.
        const qint32 id = GetFreeID(KDO_GetPrjTabName(u"ADC_ADCALIAS"_s), u"ALIAS_ID"_s);
        TKDO_DF_ExecuteCommandSet set;
        // The first and last characters are cut off for storage: "$DOCS$" is stored as "DOCS",
        // mid(1, 4) of six characters. The list in memory keeps the full form.
        MesAddStatement(set, u"INSERT INTO "_s + table + u"(ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:P0, :P1, :P2)"_s,
                        {{u'N', QString::number(id)}, {u'C', alias.Alias.mid(1, alias.Alias.size() - 2)},
                         {u'C', alias.Param}});
        KDO_ExecuteCommandSet(set);
        // Follows the insert, so a failed statement does not leave an alias in memory that the
        // table lacks. The RemoveFolders settings are copied here because the row holds only the
        // name and the text.
        TADCAliasName& added = FADCAliasNames->Add(alias.Alias, alias.Param);
        added.RemoveFolders = alias.RemoveFolders;
        added.RemoveFoldersD = alias.RemoveFoldersD;
        added.RemoveFoldersP = alias.RemoveFoldersP;
        added.RemoveFoldersO = alias.RemoveFoldersO;
        added.RemoveFoldersM = alias.RemoveFoldersM;
    }
}

// Returns true when the link may be made. The user is asked only if the database is a file and the
// linked file lies outside that file's folder; connections not based on a file pass without a
// question.
bool TPJO_Database::DOCUMENTS_WarningLinkFolder(const QString& LinkFileName)
{
    using namespace PJ_TC_DocumentStructure_impl;
    if (KolvexDBType() != ADO_DataBase || !KDO_IsFileBasedConnectionString(ADOConStr()))
        return true;
    const QString dbFile = KDO_ConnectionStringValue(ADOConStr(), TKDOConnectionParts::DataSourceName).trimmed();
    if (dbFile.isEmpty())
        return true;
    const QString folder = QDir::cleanPath(QFileInfo(dbFile).absolutePath());
    const QString link = QDir::cleanPath(QFileInfo(LinkFileName).absoluteFilePath());
    // The added slash makes the comparison stop at a folder boundary: "C:/data" covers
    // "C:/data/plans/a.pdf" but not "C:/database/a.pdf".
    if (link.startsWith(folder + u'/', Qt::CaseInsensitive))
        return true;
    const QString text = GetResMessageFmt(4062, {LinkFileName, dbFile}) + u"\n\n"_s + GetResMessage(4063) +
                         u"\n\n"_s + GetResMessage(4064);
    return KolvexInteraction().Ask(text, GetResMessage(kMsgAddDocument), {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

// Creates a link document that belongs to the database, whichever folder it was started from, and
// enters it in the database's tree. The new document is returned to the caller and is not added to
// ParentFolder's list. An unknown description type raises an error before anything is written.
std::unique_ptr<TADCObject> TPJO_Database::DOCUMENTS_InsertLink(TADCObjects& ParentFolder, const QString& InputName,
                                                                bool IsWebLink, const QString& DescType)
{
    using namespace PJ_TC_DocumentStructure_impl;
    if (!FDatabaseOTD || FDatabaseOTD->ObjectTypeIndex(DescType) < 0)
        throw EKolvexError::CreateResFmt(kMsgDescTypeMissing, {DescType});
    auto document = std::make_unique<TADCObject>();
    if (IsWebLink) {
        // A web link has no file to ask, so its address serves as both name and target and the
        // current time as its date.
        document->ADC_TYPE = u"URL"_s;
        document->ADC_FILE = InputName;
        document->ADC_NAME = InputName;
        document->ADC_DATETIME = QDateTime::currentDateTime();
    } else {
        const QFileInfo info(InputName);
        // suffix() gives the part after the last dot: "report.final.pdf" has the type "pdf".
        document->ADC_TYPE = info.suffix();
        document->ADC_FILE = DOCUMENTS_GetADCAliasFileName(InputName);
        document->ADC_NAME = info.fileName();
        document->ADC_DATETIME = info.lastModified();
    }
    document->ADC_PRJID = u"DBDEF"_s;
    document->ADC_INVID = u"DATABASE"_s;
    document->ADC_DESC = DescType;
    document->ADC_DB = this;
    // Comes before the work on the tree, because the tree entry is named after ADC_ID, which has
    // to be final by then.
    DOCUMENTS_AddDocument(*document, false);
    // The link belongs to the database: its tree entry goes into the database's tree, which shows
    // the link; in the tree of another owner (a project folder) it would resolve to nothing.
    const bool ownerTree = ParentFolder.PRJID.compare(document->ADC_PRJID, Qt::CaseInsensitive) == 0 &&
                           ParentFolder.INVID.compare(document->ADC_INVID, Qt::CaseInsensitive) == 0;
    TADCObjects databaseOwner;
    databaseOwner.PRJID = document->ADC_PRJID;
    databaseOwner.INVID = document->ADC_INVID;
    TADCObjects& owner = ownerTree ? ParentFolder : databaseOwner;
    // Reads the stored tree again, so the entry is added to the current state. If ParentFolder is
    // the database itself, its tree object is replaced and pointers to former entries become
    // invalid.
    DOCUMENTS_HandleStructure(tecmd_select, owner);
    if (!owner.WithoutLoadedStructure()) {
        TADCDocumentTree& tree = *owner.DocumentTree;
        TADCTreeEntry* folder = tree.AddPath(GetResMessage(kMsgLinkedDocuments), AdcTet_Unknown, nullptr);
        // When no folder for linked documents can be had, the entry goes directly below the root.
        if (!folder)
            folder = tree.GetRootEntry();
        TADCTreeEntry* entry = tree.AddEntry(folder, AdcTet_Document, QString());
        entry->SetNameFromID(document->ADC_ID);
        // If owner is the local databaseOwner, the entry's tree dies together with it at the end
        // of the method, so this pointer does not outlast its target.
        entry->PToADCObjects = &owner;
        // The selection above clears NewDocTree when it finds a stored tree; then the row exists
        // and is updated.
        DOCUMENTS_HandleStructure(owner.NewDocTree ? tecmd_insert : tecmd_update, owner);
    }
    return document;
}

// A path that is not an existing file returns null without a message, while an unknown description
// type raises an error in DOCUMENTS_InsertLink. Callers have to expect both.
std::unique_ptr<TADCObject> TPJO_Database::DOCUMENTS_InsertDocumentLink(TADCObjects& ParentFolder,
                                                                        const QString& FileName,
                                                                        const QString& DescType)
{
    if (!QFileInfo(FileName).isFile())
        return nullptr;
    return DOCUMENTS_InsertLink(ParentFolder, FileName, false, DescType);
}

// Moves tree entries with their documents from one owner to another: link rows first, then the
// document objects, then the entries under new ids. Entries must list everything that moves,
// children included, since children are not looked up here. Both owners need a loaded tree.
void TPJO_Database::DOCUMENTS_ChangeADCLinks(TADCTreeEntry* MovedEntry, const std::vector<TADCTreeEntry*>& Entries,
                                             TADCObjects& Source, TADCObjects& Destination)
{
    if (!Source.DocumentTree || !Destination.DocumentTree)
        return;
    const QString table = KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s);
    // The link rows first: a refused re-link leaves both lists and trees as they were.
    TKDO_DF_ExecuteCommandSet set;
    std::vector<std::pair<TADCTreeEntry*, TADCObject*>> documents;
    for (TADCTreeEntry* entry : Entries) {
        // Folders have no link row; they take part only in the move between the trees.
        if (!entry->IsDocument())
            continue;
        // The entry's direct pointer is preferred. Without one, the id in the entry's name leads
        // to the document in the source list.
        TADCObject* document = entry->PToADCObject ? entry->PToADCObject
                                                   : Source.FindADCObjectByID(entry->GetIDFromName());
        if (!document)
            continue;
        // The values follow the parameter numbers, not their place in the statement: the document
        // id comes first because it is :P0.
        MesAddStatement(set, u"UPDATE "_s + table + u"SET PRJ_ID = :P1, INVID = :P2  WHERE ADC_ID = :P0"_s,
                        {{u'N', QString::number(document->ADC_ID)}, {u'C', Destination.PRJID},
                         {u'C', Destination.INVID}});
        documents.emplace_back(entry, document);
    }
    {
        TMesTransaction transaction(ADOConnection());
        KDO_ExecuteCommandSet(set);
        transaction.Commit();
    }
    for (auto [entry, document] : documents) {
        // Extract passes ownership on and Add returns the pointer valid in the new list, so the
        // entry is pointed to that one.
        if (std::unique_ptr<TADCObject> moved = Source.Extract(document)) {
            moved->ADC_PRJID = Destination.PRJID;
            moved->ADC_INVID = Destination.INVID;
            entry->PToADCObject = Destination.Add(std::move(moved));
        }
    }
    // Each entry leaves the source tree and joins the destination under a new id; the moved
    // entry keeps the parent its caller gave it there.
    TADCDocumentTree& target = *Destination.DocumentTree;
    std::vector<std::unique_ptr<TADCTreeEntry>> taken;
    // Entries that the source tree does not own come back as null and are left out.
    for (TADCTreeEntry* entry : Entries)
        if (std::unique_ptr<TADCTreeEntry> own = Source.DocumentTree->TreeEntries.Remove(entry))
            taken.push_back(std::move(own));
    // Asked once and counted up here, because the entries join the target only at the end; until
    // then the tree could not take the new ids into account.
    quint32 next = target.TreeEntries.GetNextID();
    for (auto& entry : taken) {
        entry->OldEntryID = entry->EntryID;
        entry->EntryID = next++;
        entry->PToADCObjects = &Destination;
        // MovedEntry already has a parent id of the destination tree. Marking it as done keeps
        // that id from being mistaken for an equal old id of the source.
        entry->ParentIDChanged = entry.get() == MovedEntry;
    }
    for (auto& entry : taken) {
        for (auto& other : taken) {
            // Children follow their parent's new id: folder 12 becomes 40, and a child with parent
            // 12 gets parent 40. The mark prevents a second change. With 5 becoming 6 and 6
            // becoming 7, a child of 5 gets 6 and would otherwise be moved on to 7.
            if (!other->ParentIDChanged && other->ParentID == entry->OldEntryID) {
                other->ParentID = entry->EntryID;
                other->ParentIDChanged = true;
            }
        }
    }
    for (auto& entry : taken) {
        // The mark serves this renumbering only and is cleared so that the next move starts
        // afresh.
        entry->ParentIDChanged = false;
        target.TreeEntries.Insert(std::move(entry));
    }
    // The trees are changed in memory only. The marks show that both still have to be stored,
    // which is not done here.
    Source.DocTreeChange = true;
    Destination.DocTreeChange = true;
}

// Collects the distinct owners below a level that occur in the link rows, leaving out the level's
// own documents. The result is empty without the archive tables and for levels other than the
// three handled.
void TPJO_Database::DOCUMENTS_GetChildADCLinks(TADC_TreeEntryType Level, const QString& PRJID, qint32 LOCID,
                                               TStringList& Result)
{
    Result.Clear();
    if (!HasADCTabs)
        return;
    const QString table = KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s);
    QList<QStringList> rows;
    if (Level == AdcTet_Database) {
        // DBDEF is the key of the database's own documents and therefore no project below it.
        rows = ReadBoundRows(u"SELECT DISTINCT PRJ_ID FROM "_s + table + u"WHERE PRJ_ID <> 'DBDEF'"_s, {}, 1);
    } else if (Level == AdcTet_Project) {
        // The INVID 'PROJECT' stands for the project's own documents, so objects and points
        // remain.
        rows = ReadBoundRows(u"SELECT DISTINCT INVID FROM "_s + table + u"WHERE (PRJ_ID = "_s + Param(0) +
                                 u") AND (INVID <> 'PROJECT')"_s,
                             {PRJID}, 1);
    } else if (Level == AdcTet_Location) {
        QString objectID;
        IntToStrZeroPad(LOCID, 4, objectID);
        QString pattern;
        // Matches keys that begin with project and object number, such as "ABC1230007". The call
        // also fills pattern, which is bound as the first value.
        const QString like = MesLikePrefixCondition(u"INVID"_s, PRJID + objectID, Param(0), MultiJoker(), pattern);
        // The object's own key ends in 000 after any three type characters, so this second pattern
        // excludes it and leaves the points below it. The prefix is escaped so that a joker
        // character in it is taken literally, while the three single jokers stay active.
        const QString own =
            MesEscapeLikeText(PRJID + objectID, MultiJoker()) + QString(3, SingleJoker()) + u"000"_s;
        rows = ReadBoundRows(u"SELECT DISTINCT INVID FROM "_s + table + u"WHERE ("_s + like + u") AND (NOT (INVID LIKE "_s +
                                 Param(1) + MesLikeEscapeClause(MultiJoker()) + u"))"_s,
                             {pattern, own}, 1);
    }
    for (const QStringList& row : rows)
        Result.Add(row.value(0).trimmed());
}
