// The rows and data of archive documents: adding, deleting, reading, writing with a read-back
// check, and replacing the data within the size limit.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_TC_MesShared.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "ui/forms/files/KolvexZipUtils.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace PJ_TC_DocumentData_impl {
namespace {

// Stores, reads and opens archive documents, whose content and attributes sit in one table row,
// with owner keys in a link row and further fields in a description row. Adding inserts the row
// first, then writes the data into it, then the link and description, all in one transaction.
// Writing data reads it back and compares its length with ADC_SIZE, so that field has to be set
// beforehand. Replacing data checks the size limit and falls back to offering a file when the data
// is too large or storing fails. The remaining methods turn rows into document objects or fill
// generic tables from them.
constexpr quint16 kMsgNotLoaded = 2859;
constexpr quint16 kMsgSizeDiffers = 2872;
constexpr quint16 kMsgNotSaved = 2873;
constexpr quint16 kMsgEmptyData = 2886;
constexpr quint16 kMsgTooLarge = 2887;
constexpr quint16 kMsgSaveAsFile = 2888;
constexpr quint16 kMsgSaveFailed = 2889;
constexpr quint16 kMsgConfirmation = 1732;

const QString kIDCondition = u"(ADC_ID = :P0)"_s;

// The handler is a single function-local object shared by all database instances, created on first
// use and empty until one is set.
TPJO_Database::TPJODocumentSaveHandler& saveHandler()
{
    static TPJO_Database::TPJODocumentSaveHandler handler;
    return handler;
}

// Asks whether to save the data as a file and does so; true after saving or after "No".
bool offerFileSave(const TADCObject& document, const QByteArray& data, quint16 firstMessage)
{
    // Yes is the preselected answer. The first message gives the reason, such as excess size or a
    // failed save, and the question follows it.
    const TModalResult answer =
        KolvexInteraction().Ask(GetResMessage(firstMessage) + u' ' + GetResMessage(kMsgSaveAsFile),
                                GetResMessage(kMsgConfirmation), {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation);
    if (answer == mrNo)
        return false;  // nothing was stored
    if (answer != mrYes)
        return false;
    const TPJO_Database::TPJODocumentSaveHandler& handler = saveHandler();
    const QString fileName = handler ? handler(document) : QString();
    // Without a handler, or when the handler returns no name, nothing is written and the result is
    // false even though the user answered yes.
    if (fileName.isEmpty())
        return false;
    TKolvexStream(data).SaveToFile(fileName);
    return true;
}

} // namespace
} // namespace PJ_TC_DocumentData_impl

// Installs the handler that supplies a file name for a document and hands back the previous one,
// so a caller can put it back afterwards.
TPJO_Database::TPJODocumentSaveHandler TPJO_Database::SetDocumentSaveHandler(TPJODocumentSaveHandler Handler)
{
    TPJODocumentSaveHandler previous = std::move(PJ_TC_DocumentData_impl::saveHandler());
    PJ_TC_DocumentData_impl::saveHandler() = std::move(Handler);
    return previous;
}

// Writes or deletes the attribute row, not the binary data. An action other than delete or insert
// is carried out as an update.
void TPJO_Database::DOCUMENTS_HandleDocumentData(TExeCmdAction Action, const TADCObject& Document, bool AddData)
{
    // Keywords are appended directly to this name in the statements below, so the returned text
    // has to end with its own separator.
    const QString table = KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s);
    const QString id = QString::number(Document.ADC_ID);
    TKDO_DF_ExecuteCommandSet set;
    if (Action == tecmd_delete) {
        MesAddStatement(set, u"DELETE FROM "_s + table + u"WHERE ADC_ID = :P0"_s, {{u'N', id}});
        KDO_ExecuteCommandSet(set);
        return;
    }
    // AddData tells where the content lives: in the database, with its size and an empty file
    // name, or outside it, with size 0 and the file name.
    const QString size = QString::number(AddData ? Document.ADC_SIZE : 0);
    const QString file = AddData ? QString() : Document.ADC_FILE;
    // Without a valid date the two columns are left out, so an update keeps the date already
    // stored.
    const bool dated = Document.ADC_DATETIME.isValid();
    const QString date = dated ? Document.ADC_DATETIME.date().toString(u"dd.MM.yyyy"_s) : QString();
    // Seconds are dropped: 14:35:50 is stored as 14:35 and comes back as 14:35:00.
    const QString time = dated ? Document.ADC_DATETIME.time().toString(u"HH:mm"_s) : QString();
    // ADC_ID binds to :P0; the date and time columns only when the document carries a date.
    QStringList columns{u"ADC_TYPE"_s, u"ADC_DESC"_s, u"ADC_OPT"_s, u"ADC_NAME"_s, u"ADC_FILE"_s, u"ADC_SIZE"_s};
    QList<std::pair<QChar, QString>> values{{u'N', id},
                                            {u'C', Document.ADC_TYPE},
                                            {u'C', Document.ADC_DESC},
                                            {u'N', QString::number(Document.ADC_OPT)},
                                            {u'C', Document.ADC_NAME},
                                            {u'C', file},
                                            {u'N', size}};
    if (dated) {
        columns << u"ADC_DATE"_s << u"ADC_TIME"_s;
        values.append({u'D', date});
        values.append({u'C', time});
    }
    QStringList params;
    QStringList assignments;
    // Numbering starts at 1 because :P0 is the id. ADC_TYPE gets :P1, ADC_SIZE :P6, and with a
    // date ADC_DATE gets :P7 and ADC_TIME :P8, which is the order of the values list. A new column
    // therefore has to be added to both lists at the same position.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        params << u":P"_s + QString::number(i + 1);
        assignments << columns[i] + u" = :P"_s + QString::number(i + 1);
    }
    if (Action == tecmd_insert)
        MesAddStatement(set,
                        u"INSERT INTO "_s + table + u"(ADC_ID, "_s + columns.join(u", "_s) + u") VALUES (:P0, "_s +
                            params.join(u", "_s) + u")"_s,
                        values);
    else
        MesAddStatement(set, u"UPDATE "_s + table + u"SET "_s + assignments.join(u", "_s) + u" WHERE ADC_ID = :P0"_s,
                        values);
    KDO_ExecuteCommandSet(set);
}

// Maintains the row that ties a document to its project and object. Actions other than insert,
// update and delete return without touching the database.
void TPJO_Database::DOCUMENTS_HandleADCLink(TExeCmdAction Action, const TADCObject& Document)
{
    const QString table = KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s);
    const QString id = QString::number(Document.ADC_ID);
    TKDO_DF_ExecuteCommandSet set;
    if (Action == tecmd_delete)
        MesAddStatement(set, u"DELETE FROM "_s + table + u"WHERE ADC_ID = :P0"_s, {{u'N', id}});
    else if (Action == tecmd_insert)
        MesAddStatement(set, u"INSERT INTO "_s + table + u"(ADC_ID, PRJ_ID, INVID) VALUES (:P0, :P1, :P2)"_s,
                        {{u'N', id}, {u'C', Document.ADC_PRJID}, {u'C', Document.ADC_INVID}});
    else if (Action == tecmd_update)
        MesAddStatement(set, u"UPDATE "_s + table + u"SET PRJ_ID = :P1, INVID = :P2 WHERE ADC_ID = :P0"_s,
                        {{u'N', id}, {u'C', Document.ADC_PRJID}, {u'C', Document.ADC_INVID}});
    else
        return;
    KDO_ExecuteCommandSet(set);
}

// Replaces the loaded data with the stored bytes. With Unpack false a packed document stays
// packed, which the check after writing needs, because ADC_SIZE counts stored bytes.
void TPJO_Database::DOCUMENTS_ReadDocumentData(TADCObject& Document, bool Unpack)
{
    using namespace PJ_TC_DocumentData_impl;
    Document.UnLoadData();
    try {
        auto blob = std::make_unique<TKolvexStream>();
        const QString sql =
            KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"ADC_ADCDATA"_s), false, u"ADC_DATA"_s, kIDCondition, QString());
        // A missing value and one of zero length are both errors, so a successful read leaves a
        // non-empty stream before any unpacking.
        if (!KDO_GetBlobData(sql, {Document.ADC_ID}, *blob) || blob->Size() == 0)
            throw EKolvexError::CreateRes(kMsgEmptyData);
        blob->SetPosition(0);
        Document.ADC_DATA = std::move(blob);
        if (Unpack && Document.DataZipped())
            Document.UnZip(false, DOCUMENTS_GetObjectTypeDefs());
    } catch (const std::exception& e) {
        // A failed unpacking could leave data behind, so it is dropped before the error is passed
        // on with the document's name and id.
        Document.UnLoadData();
        ReraiseWithMessage(e, 2, kMsgNotLoaded, {Document.ADC_NAME, Document.ADC_ID});
    }
}

// Requires an existing row and ADC_SIZE equal to the length of ADC_DATA. On success ADC_DATA holds
// the bytes read back from the database.
void TPJO_Database::DOCUMENTS_WriteDocumentData(TADCObject& Document)
{
    using namespace PJ_TC_DocumentData_impl;
    try {
        if (!Document.ADC_DATA)
            throw EKolvexError::CreateRes(kMsgEmptyData);
        const TKClass_TableStructure* structure = DatabaseStructures().TableStructureByDescriptor(u"ADCDATA"_s);
        const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        // The field definition is looked up because the blob call needs the column's physical data
        // type; without it nothing is written.
        const qint32 dataField = fields ? fields->FindFieldIndex(u"ADC_DATA"_s) : -1;
        if (dataField < 0)
            throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s, {u"ADCDATA"_s});
        Document.ADC_DATA->SetPosition(0);
        KDO_PutBlobData(KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s), u"ADC_DATA"_s, kIDCondition, {Document.ADC_ID},
                        quint8(fields->GetFieldDef(dataField)->PhysicalDataType), *Document.ADC_DATA);
        // Read back: some databases cut binary values silently.
        const QByteArray copy = Document.ADC_DATA->Bytes();
        try {
            DOCUMENTS_ReadDocumentData(Document, false);
            // With ADC_SIZE 5000 and only 4096 bytes read back, the lengths differ and the write
            // counts as failed. The content itself is not compared.
            if (Document.ADC_DATA->Size() != Document.ADC_SIZE)
                throw EKolvexError::CreateRes(kMsgSizeDiffers);
        } catch (...) {
            Document.ADC_DATA = std::make_unique<TKolvexStream>(copy);
            throw;
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgNotSaved, {Document.ADC_NAME, Document.ADC_ID});
    }
}

// Gives the document a free id and stores its row, data, link and description together. On failure
// the old id is put back, so the object doesn't keep the id of a row that was not committed.
void TPJO_Database::DOCUMENTS_AddDocument(TADCObject& Document, bool AddData)
{
    const qint32 previousID = Document.ADC_ID;
    TMesTransaction transaction(ADOConnection());
    try {
        Document.ADC_ID = GetFreeID(KDO_GetPrjTabName(u"ADC_ADCDATA"_s), u"ADC_ID"_s, QString(), LastADCObjID);
        // The size is set before the insert because it goes into the row and is the figure the
        // read-back check compares with.
        if (AddData && Document.ADC_DATA)
            Document.ADC_SIZE = Document.ADC_DATA->Size();
        DOCUMENTS_HandleDocumentData(tecmd_insert, Document, AddData);
        // The row has to exist by now, since the data is written into it by ADC_ID. If AddData is
        // set but no data is loaded, this call throws and nothing is committed.
        if (AddData)
            DOCUMENTS_WriteDocumentData(Document);
        DOCUMENTS_HandleADCLink(tecmd_insert, Document);
        DOCUMENTS_HandleDescription(tecmd_insert, Document);
        transaction.Commit();
    } catch (...) {
        Document.ADC_ID = previousID;
        throw;
    }
}

// Changes the name column alone, so size, date and data stay as they are.
void TPJO_Database::DOCUMENTS_RenameDocument(const TADCObject& Document)
{
    TKDO_DF_ExecuteCommandSet set;
    MesAddStatement(set, u"UPDATE "_s + KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) + u"SET ADC_NAME = :P1 WHERE ADC_ID = :P0"_s,
                    {{u'N', QString::number(Document.ADC_ID)}, {u'C', Document.ADC_NAME}});
    KDO_ExecuteCommandSet(set);
}

void TPJO_Database::DOCUMENTS_DeleteDocument(const TADCObject& Document)
{
    TMesTransaction transaction(ADOConnection());
    // The description row sits in a table chosen by the document's type of description and is
    // keyed by that table's first field. Without such a structure there is no row to remove.
    if (const TKClass_TableStructure* description = DOCUMENTS_GetDescriptionStructure(Document.ADC_DESC)) {
        TKDO_DF_ExecuteCommandSet set;
        MesAddStatement(set,
                        u"DELETE FROM "_s + KDO_GetPrjSQLTabName(u"ADC_"_s + description->Description()->Tab_Desc()) +
                            u"WHERE "_s + description->FieldDefs()->GetFieldDef(0)->Field_Name() + u" = :P0"_s,
                        {{u'N', QString::number(Document.ADC_ID)}});
        KDO_ExecuteCommandSet(set);
    }
    DOCUMENTS_HandleADCLink(tecmd_delete, Document);
    DOCUMENTS_HandleDocumentData(tecmd_delete, Document, false);
    transaction.Commit();
}

// NewData is expected unpacked. True means the data was stored in the database or, after the user
// agreed, saved as a file.
bool TPJO_Database::DOCUMENTS_UpdateDocumentData(TADCObject& Document, const QByteArray& NewData,
                                                 const QDateTime& NewDate)
{
    using namespace PJ_TC_DocumentData_impl;
    // Widening comes before the multiplication: a limit of 3000000 gives 3072000000 bytes, beyond
    // the signed 32-bit range.
    const qint64 limit = qint64(DOCUMENTS_MaxDocumentSize(Document.ADC_TYPE)) * 1024;
    // A packed document stores the new data packed under its entry name.
    TKolvexStream stored(NewData);
    if (Document.DataZipped())
        ZipStreamToFile(stored, Document.GetZipName());
    // The limit applies to the bytes as stored, so packing can bring a document under it, and a
    // size equal to the limit passes. The file offer gets the unpacked data, and the document is
    // still unchanged.
    if (stored.Size() > limit)
        return offerFileSave(Document, NewData, kMsgTooLarge);

    // The old stream is moved out rather than copied; the handler below needs it, with the old
    // size and date, to undo the changes made to the object.
    std::unique_ptr<TKolvexStream> oldData = std::move(Document.ADC_DATA);
    const qint64 oldSize = Document.ADC_SIZE;
    const QDateTime oldDate = Document.ADC_DATETIME;
    try {
        // Declared inside the try block, so the transaction ends before the handler runs and isn't
        // held open while the user answers the question.
        TMesTransaction transaction(ADOConnection());
        Document.ADC_DATA = std::make_unique<TKolvexStream>(stored.Bytes());
        Document.ADC_SIZE = stored.Size();
        Document.ADC_DATETIME = NewDate;
        DOCUMENTS_WriteDocumentData(Document);
        DOCUMENTS_HandleDocumentData(tecmd_update, Document, true);
        transaction.Commit();
        // The read-back left packed bytes in ADC_DATA. They are swapped for the unpacked ones,
        // while ADC_SIZE keeps the packed length.
        if (Document.DataZipped())
            Document.ADC_DATA = std::make_unique<TKolvexStream>(NewData);
        return true;
    } catch (const std::exception&) {
        // The transaction has put the row back; the document follows it.
        Document.ADC_DATA = std::move(oldData);
        Document.ADC_SIZE = oldSize;
        Document.ADC_DATETIME = oldDate;
        return offerFileSave(Document, NewData, kMsgSaveFailed);
    }
}

namespace PJ_TC_DocumentData_impl {
namespace {

// The order is a contract with DOCUMENTS_CreateADCObjectFromRecord, which reads by position:
// ADC_ID at 0, ADC_TYPE at 1, up to ADC_SIZE at 8.
const QString kInfoFields = u"ADC_ID, ADC_TYPE, ADC_DESC, ADC_OPT, ADC_NAME, ADC_FILE, ADC_DATE, ADC_TIME, ADC_SIZE"_s;
constexpr quint16 kMsgNotFound = 2132;
constexpr quint16 kMsgTempFileFailed = 5642;

QDate parseDate(const QString& text)
{
    const QString value = text.trimmed();
    // Cutting to ten characters removes a time part: "2024-03-05 00:00:00" becomes "2024-03-05",
    // which fails the first format and is then read as an ISO date. Text in neither format gives
    // an invalid date.
    QDate date = QDate::fromString(value.left(10), u"dd.MM.yyyy"_s);
    if (!date.isValid())
        date = QDate::fromString(value.left(10), Qt::ISODate);
    return date;
}

} // namespace
} // namespace PJ_TC_DocumentData_impl

std::unique_ptr<TADCObject> TPJO_Database::DOCUMENTS_CreateADCObjectFromRecord(const QStringList& Row,
                                                                               const QString& PRJID,
                                                                               const QString& INVID) const
{
    using namespace PJ_TC_DocumentData_impl;
    // Short rows are tolerated: a missing column reads as empty text, which becomes 0 in the
    // numeric fields.
    const auto value = [&](qsizetype index) { return index < Row.size() ? Row.at(index).trimmed() : QString(); };
    auto document = std::make_unique<TADCObject>();
    document->ADC_ID = value(0).toInt();
    document->ADC_TYPE = value(1);
    document->ADC_DESC = value(2);
    document->ADC_OPT = value(3).toInt();
    document->ADC_NAME = value(4);
    document->ADC_FILE = value(5);
    const QDate date = parseDate(value(6));
    if (date.isValid()) {
        const QTime time = QTime::fromString(value(7), u"HH:mm"_s);
        // An unreadable time falls back to midnight, while an unreadable date leaves ADC_DATETIME
        // unset whatever the time column holds.
        document->ADC_DATETIME = QDateTime(date, time.isValid() ? time : QTime(0, 0));
    }
    document->ADC_SIZE = value(8).toLongLong();
    document->ADC_PRJID = PRJID;
    document->ADC_INVID = INVID;
    return document;
}

void TPJO_Database::DOCUMENTS_ReadDocumentInfos(const QString& PRJID, const QString& INVID,
                                                std::vector<std::unique_ptr<TADCObject>>& Documents)
{
    using namespace PJ_TC_DocumentData_impl;
    Documents.clear();
    if (!HasADCTabs)
        return;
    QStringList qualified;
    // Both joined tables have an ADC_ID column, so the names need the D prefix to be unambiguous.
    for (const QString& field : kInfoFields.split(u", "_s))
        qualified.append(u"D."_s + field);
    const QString sql = u"SELECT "_s + qualified.join(u", "_s) + u" FROM "_s +
                        KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) + u"D INNER JOIN "_s +
                        KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s) + u"L ON D.ADC_ID = L.ADC_ID WHERE (L.PRJ_ID = "_s +
                        Param(0) + u") AND (L.INVID = "_s + Param(1) + u") ORDER BY D.ADC_ID"_s;
    for (const QStringList& row : ReadBoundRows(sql, {PRJID, INVID}, 9)) {
        // Rows with a blank type are skipped; DOCUMENTS_GetADCObjectByID treats them as not found.
        if (row.size() > 1 && !row.at(1).trimmed().isEmpty())
            Documents.push_back(DOCUMENTS_CreateADCObjectFromRecord(row, PRJID, INVID));
    }
}

// Returns a document or throws, so callers get no null result. Project and object keys stay empty
// because the link table isn't read here.
std::unique_ptr<TADCObject> TPJO_Database::DOCUMENTS_GetADCObjectByID(qint32 ID)
{
    using namespace PJ_TC_DocumentData_impl;
    if (HasADCTabs) {
        const QString sql = u"SELECT "_s + kInfoFields + u" FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) +
                            u"WHERE ADC_ID = "_s + QString::number(ID);
        const QList<QStringList> rows = ReadBoundRows(sql, {}, 9);
        if (!rows.isEmpty() && rows.first().size() > 1 && !rows.first().at(1).trimmed().isEmpty())
            return DOCUMENTS_CreateADCObjectFromRecord(rows.first(), QString(), QString());
    }
    throw EKolvexError::CreateResFmt(kMsgNotFound, {ID});
}

QString TPJO_Database::DOCUMENTS_SaveToTempFile(TADCObject& Document)
{
    // Data that is already loaded is written as it is; only a fresh read unpacks it.
    if (!Document.ADC_DATA)
        DOCUMENTS_ReadDocumentData(Document, true);
    const QString fileName = EFO_GetTempFileName(ADC_TempFileExtension(Document.ADC_TYPE));
    // Written in place, so that the file keeps the mode it was created with.
    QFile file(fileName);
    // A short write returns a smaller count and an error returns -1, so the comparison catches
    // both. The flush reveals errors that buffering would otherwise hide.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(Document.ADC_DATA->Bytes()) != Document.ADC_DATA->Size() || !file.flush())
        throw EKolvexError::CreateRes(PJ_TC_DocumentData_impl::kMsgTempFileFailed);
    return fileName;
}

bool TPJO_Database::DOCUMENTS_OpenDocument(TADCObject& Document)
{
    // The order of the tests matters: a URL also keeps its target in ADC_FILE and has to be passed
    // on before that field is taken for a file name to resolve. With no file name at all, the data
    // goes through a temporary file.
    if (Document.IsNULL() || Document.IsADCL())
        return false;
    if (Document.IsURL())
        return ADC_OpenDocumentTarget(Document.ADC_FILE);
    if (!Document.ADC_FILE.isEmpty())
        return ADC_OpenDocumentTarget(DOCUMENTS_GetADCRealFileName(Document.ADC_FILE));
    return ADC_OpenDocumentTarget(DOCUMENTS_SaveToTempFile(Document));
}

// ---------------------------------------------------------------------------------------------
// Table forms of the data rows

qint32 TPJO_Database::DOCUMENTS_GetADCDatas(TKClass_Table& Table, qint32 LastField)
{
    if (!HasADCTabs)
        return 0;
    if (Table.GetFieldDefs()->Count() == 0) {
        if (const TKClass_TableStructure* structure = DatabaseStructures().TableStructureByDescriptor(u"ADCDATA"_s))
            Table.GetTableStructure()->AssignClass(structure);
    }
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    const qint32 fieldCount = qint32(fields->Count());
    // A negative or too large LastField means all fields. With 9 fields, -1 and 12 both give 8,
    // while 2 reads the first three columns.
    const qint32 last = (LastField < 0 || LastField >= fieldCount) ? fieldCount - 1 : LastField;
    if (last < 0)
        return 0;
    QStringList names;
    for (qint32 i = 0; i <= last; ++i)
        names.append(fields->GetFieldDef(i)->Field_Name());
    const QString select = u"SELECT "_s + names.join(u", "_s) + u" FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s);
    const qsizetype records = Table.GetRecordCount();
    if (records == 0)
        return ReadTableContent(TKDO_DF_SQLCmd(select + u"ORDER BY ADC_ID"_s), Table, last + 1, {});
    // The rows of the records' ids, in the records' order; ids without row drop out.
    QList<qint32> ids;
    // Ids are collected before the first read because that read fills the same table. Text that
    // isn't a number is skipped, and an id listed twice is queried twice.
    for (qsizetype r = 0; r < records; ++r) {
        qint32 id = 0;
        if (TryTextToInt32(Table.GetRecord(r)->GetValue(0).trimmed(), id))
            ids.append(id);
    }
    qint32 count = 0;
    TReadTableContentOptions options;
    for (const qint32 id : ids) {
        count += ReadTableContent(TKDO_DF_SQLCmd(select + u"WHERE ADC_ID = "_s + QString::number(id)), Table, last + 1,
                                  options);
        // The first read runs without the append option and later ones add to it: for ids 4, 9 and
        // 12, only 9 and 12 are appended.
        options = rtcoo_AppendData;
    }
    // The table had records but no usable id, so a query that matches nothing is run instead of
    // one that would fetch every row.
    if (ids.isEmpty())
        ReadTableContent(TKDO_DF_SQLCmd(select + u"WHERE 1 = 0"_s), Table, last + 1, {});
    return count;
}

// Gives an empty pointer when the structure is not defined, so callers have to test the result
// before using the table.
TKOwned<TKClass_Table> TPJO_Database::DOCUMENTS_GetADCDatasByIDs(const QList<qint32>& IDs, qint32 LastField)
{
    const TKClass_TableStructure* structure = DatabaseStructures().TableStructureByDescriptor(u"ADCDATA"_s);
    if (!structure)
        return {};
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->AssignClass(structure);
    for (const qint32 id : IDs)
        table->AppendRecord()->SetValue(0, QString::number(id));
    // An empty list has to stop here, because DOCUMENTS_GetADCDatas takes a table without records
    // as a request for all rows.
    if (IDs.isEmpty())
        return table;
    DOCUMENTS_GetADCDatas(*table, LastField);
    return table;
}

qint32 TPJO_Database::DOCUMENTS_GetADCDatasByLinkList(const TADCLinkColl& Links, TKClass_Table& Table,
                                                       qint32 LastField)
{
    if (!DatabaseStructures().TableStructureByDescriptor(u"ADCDATA"_s))
        return 0;
    // Old records go first, since they would otherwise be taken for ids to read. Deleting from the
    // end keeps the remaining indexes valid.
    while (Table.GetRecordCount() > 0)
        Table.DeleteRecord(Table.GetRecordCount() - 1);
    // With no links the table stays empty; passing it on would load the whole archive table.
    if (Links.Items.empty())
        return 0;
    for (const TADCLink& link : Links.Items)
        Table.AppendRecord()->SetValue(0, QString::number(link.LI_ADCID));
    return DOCUMENTS_GetADCDatas(Table, LastField);
}
