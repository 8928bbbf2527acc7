/*
 * Reads a table from a workbook, Access database, dBase file or delimited text into a
 * TKClass_Table for the import. The calls build on each other: SetSelectedFile finds the type and
 * fills the list of choices, SetSelectedTable reads the chosen one, and the transformations then
 * replace the data while the table as read is kept for RestoreOriginalData. For text files the
 * "table" chosen is really a separator. Each listing or reading opens its own short-lived
 * connection, so no file stays open between calls.
 */
#include "exchange/imports/KolvexImport.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "db/bas/KDO_BASE.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_DBaseTable.h"
#include "tables/KolvexLDMImportOptions.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlDriver>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace KolvexImport_impl {
namespace {

constexpr quint16 kMsgTables = 1137;       // "Tables"
constexpr quint16 kMsgSeparators = 1791;   // "Separators"
constexpr quint16 kMsgTab = 6213;          // "TAB"
constexpr quint16 kMsgSpace = 8977;        // "Space"
constexpr quint16 kMsgNoImportFile = 11820;
constexpr quint16 kMsgTableNotOpened = 1882;

const QString kFileFilter = u"*.xls;*.xlsx;*.mdb;*.accdb;*.dbf;*.txt;*.csv;|*.xls;*.xlsx;*.mdb;*.accdb;*.dbf;*.txt;*.csv;"_s;

bool IsWorkbook(TKolvexImportFileType Type)
{
    return Type == kift_xls || Type == kift_xls2007;
}

// The connection of one listing or reading: the Access database of the connection layer or a
// table file of OGR, closed and freed when the guard goes, on every path.
class TImportConnection {
public:
    // Fills exactly one of FFile and FDatabase for workbooks, dBase and Access. Other types leave
    // both empty, and the reading methods would then dereference a null FDatabase, so callers must
    // not come here with text or an unknown type.
    TImportConnection(TKolvexImportFileType Type, const QString& FileName, bool FirstLineHeader)
    {
        switch (Type) {
        case kift_xls:
        case kift_xls2007:
            FFile = std::make_unique<TKDOTableFile>(
                u"XLSIMPORT"_s, FileName, Type == kift_xls ? TKDOTableFileKind::Xls : TKDOTableFileKind::Xlsx,
                FirstLineHeader);
            break;
        case kift_dbf:
            FFile = std::make_unique<TKDOTableFile>(u"DBFIMPORT"_s, FileName, TKDOTableFileKind::DBase, FirstLineHeader);
            break;
        case kift_mdb:
            FDatabase = std::make_unique<TKDOBASDatabase>(ADO_DataBase, u"MDBIMPORT"_s);
            FDatabase->KDO_OpenMSAccessDataBase(FileName);
            break;
        default:
            break;
        }
    }
    ~TImportConnection()
    {
        // When opening fails in the constructor this destructor does not run; the unique_ptr
        // members still free what was created.
        if (FDatabase && FDatabase->IsOpen())
            FDatabase->KDO_CloseDataBase();
    }
    TImportConnection(const TImportConnection&) = delete;
    TImportConnection& operator=(const TImportConnection&) = delete;

    QStringList TableNames()
    {
        if (FFile)
            return FFile->TableNames();
        TStringList names;
        FDatabase->GetTableNames(names, false);
        QStringList list;
        for (qsizetype i = 0; i < names.Count(); ++i)
            list.append(names.Strings(i));
        return list;
    }

    // Every field of the table into the empty table, each value a text.
    void ReadTable(const QString& TableName, TKClass_Table& Table)
    {
        if (FFile) {
            QStringList columns;
            QList<QStringList> rows;
            FFile->ReadTable(TableName, columns, rows);
            TKClass_FieldDefs* fields = Table.GetFieldDefs();
            // Source types are dropped: each column becomes a text field of length 255.
            for (const QString& column : std::as_const(columns))
                fields->AddField(column, u"C"_s, 255, 0);
            for (const QStringList& row : std::as_const(rows)) {
                TKClass_Record* record = Table.AppendRecord();
                // Cells are matched to fields by position, which is why the table passed in must
                // have no fields yet. Empty cells are left unset.
                for (qsizetype i = 0; i < row.size(); ++i)
                    if (!row.at(i).isEmpty())
                        record->SetValue(qint32(i), row.at(i));
            }
            return;
        }
        // The name is one the driver listed; it goes into the statement quoted by the driver.
        const QString quoted =
            FDatabase->ADOConnection()->Database().driver()->escapeIdentifier(TableName, QSqlDriver::TableName);
        FDatabase->ReadUnstructuredTableData(u"SELECT * FROM "_s + quoted, Table, false);
    }

private:
    std::unique_ptr<TKDOTableFile> FFile;
    std::unique_ptr<TKDOBASDatabase> FDatabase;
};

QString ColumnName(qsizetype Position)
{
    // Pads to three digits and does not cut longer numbers: 7 gives "Col 007", 12 gives "Col 012"
    // and 1000 gives "Col 1000".
    return u"Col "_s + QString::number(Position).rightJustified(3, u'0');
}

} // namespace
} // namespace KolvexImport_impl

QChar KolvexImportSeparatorOf(const QString& Entry, const QString& FirstLine)
{
    using namespace KolvexImport_impl;
    // No entry means the separator is worked out from the first line of the text.
    if (Entry.isEmpty())
        return KolvexImportDelimiterOf(FirstLine);
    // Tab and space are offered as words, so they are compared with the same messages that filled
    // the list in SetSelectedFile. Both sides must keep using the same message numbers.
    if (Entry == MessageText(kMsgTab))
        return u'\t';
    if (Entry == MessageText(kMsgSpace))
        return u' ';
    // For other entries the first character counts: ";" gives a semicolon, and "||" gives a single
    // bar.
    return Entry.at(0);
}

void KolvexImportReadText(const QString& Text, const QString& SeparatorEntry, bool FirstLineHeader,
                          TKClass_Table& Table)
{
    TStringList lines;
    lines.SetText(Text);
    // An empty text has no first line, so an empty string stands in for it.
    const QChar separator = KolvexImportSeparatorOf(SeparatorEntry, lines.Count() > 0 ? lines.Strings(0) : QString());
    Table.ReadFromASCII(lines, separator, FirstLineHeader);
}

TKolvexImportFileHelper::TKolvexImportFileHelper()
    : FTableListLabel(GetResMessage(KolvexImport_impl::kMsgTables) + u':')
    , FFileFilter(KolvexImport_impl::kFileFilter)
{
}

TKolvexImportFileHelper::~TKolvexImportFileHelper() = default;

// Ends the tables behind pointers earlier returned by TableData(), except the shared empty one.
void TKolvexImportFileHelper::FreeTables()
{
    FTableData.reset();
    FOriginalTableData.reset();
    FOriginalStructure.reset();
}

void TKolvexImportFileHelper::SetSelectedFile(const QString& FileName)
{
    using namespace KolvexImport_impl;
    // Everything of the former file goes first, so an error while opening the new one cannot leave
    // old data behind. The name list is then empty too, and choosing a table raises the "not
    // opened" error.
    FreeTables();
    FSelectedTable.clear();
    FSelectedFile.clear();
    FSelectedFileType = kift_noselected;
    FTableNames.clear();

    FSelectedFile = FileName;
    FSelectedFileType = KolvexImportFileTypeOf(FileName);
    switch (FSelectedFileType) {
    case kift_xls:
    case kift_xls2007:
    case kift_mdb: {
        FTableListLabel = GetResMessage(kMsgTables) + u':';
        // Lives just for this case block; the file is closed again once the names are listed.
        TImportConnection connection(FSelectedFileType, FSelectedFile, FFirstLineHeader);
        FTableNames = connection.TableNames();
        break;
    }
    case kift_txt:
        FTableListLabel = GetResMessage(kMsgSeparators) + u':';
        // These entries come back through SetSelectedTable as the separator.
        FTableNames = {u","_s, u";"_s, u"/"_s, u"\\"_s, MessageText(kMsgTab), MessageText(kMsgSpace)};
        break;
    case kift_dbf:
        FTableListLabel = GetResMessage(kMsgTables) + u':';
        // A dBase file holds one table, so its file name serves as the table name and nothing is
        // opened yet.
        FTableNames = {QFileInfo(FSelectedFile).fileName()};
        break;
    default:
        break;
    }
}

void TKolvexImportFileHelper::SetSelectedTable(const QString& TableName)
{
    // FreeTables must leave FSelectedTable alone: SetFirstLineHeader passes that very member here
    // by reference, and clearing it would empty TableName as well.
    FreeTables();
    FSelectedTable = TableName;
    if (FSelectedFileType == kift_noselected)
        return;
    // An empty choice is valid for text, where it asks for the separator to be detected; for the
    // other types it means no table is chosen.
    if (FSelectedFileType != kift_txt && FSelectedTable.isEmpty())
        return;
    try {
        ReadSelectedTable();
    } catch (...) {
        // Drops a half-read table, so that GetHasImportData does not report it as usable.
        FreeTables();
        throw;
    }
}

void TKolvexImportFileHelper::ReadSelectedTable()
{
    using namespace KolvexImport_impl;
    FTableData = TK_Kolvex::CreateRoot<TKClass_Table>();
    FOriginalStructure = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // Points at the field definitions inside FTableData, so it shows the columns once the reading
    // below has added them.
    TKClass_FieldDefs* fields = FTableData->GetFieldDefs();
    if (FSelectedFileType == kift_txt) {
        KolvexImportReadText(LoadTextFile(FSelectedFile), FSelectedTable, FFirstLineHeader, *FTableData);
    } else {
        // Only a listed name is read.
        if (!FTableNames.contains(FSelectedTable))
            throw EKolvexError::CreateResFmt(kMsgTableNotOpened, {FSelectedTable, FSelectedFile});
        TImportConnection connection(FSelectedFileType, FSelectedFile, FFirstLineHeader);
        connection.ReadTable(FSelectedTable, *FTableData);
        // Without a header line the columns get numbered names, counted from 1, as both short and
        // long name.
        if (IsWorkbook(FSelectedFileType) && !FFirstLineHeader) {
            for (qsizetype i = 0; i < fields->Count(); ++i) {
                TKClass_FieldDef* field = fields->GetFieldDef(i);
                field->SetField_Name(ColumnName(i + 1));
                field->SetField_Long(field->Field_Name());
            }
        } else {
            // The fields as read have no long names.
            fields->SetFldLongFromFldName();
        }
        // Only workbooks are trimmed; empty records at the end of other sources are kept.
        if (IsWorkbook(FSelectedFileType))
            FTableData->DeleteLastEmptyRecords();
    }
    // Copied last, so the kept structure has the final column names.
    FOriginalStructure->AssignClass(fields);
}

void TKolvexImportFileHelper::SetFirstLineHeader(bool Value)
{
    using KolvexImport_impl::IsWorkbook;
    if (FFirstLineHeader == Value)
        return;
    FFirstLineHeader = Value;
    // The flag changes how workbooks and text are split into names and data, so the chosen table
    // is read again from the file. This also discards any transformation made so far.
    if ((IsWorkbook(FSelectedFileType) || FSelectedFileType == kift_txt) && !FSelectedTable.isEmpty())
        SetSelectedTable(FSelectedTable);
}

bool TKolvexImportFileHelper::TransformDataSourceLDM(const IKMesImportDataSourceLDM& Options)
{
    if (!FTableData)
        return false;
    // The result is built in a separate table, so a failed transformation leaves the current data
    // untouched.
    TKOwned<TKClass_Table> transformed = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (!transformed->TransformLDMTable(FTableData.get(), Options))
        return false;
    // Only the first transformation saves the original. If table A becomes B and then C, A stays
    // saved and B is freed, so restoring leads back to A.
    if (!FOriginalTableData)
        FOriginalTableData = std::move(FTableData);
    FTableData = std::move(transformed);
    return true;
}

bool TKolvexImportFileHelper::TransformDataSourceOctoware()
{
    if (!FTableData)
        return false;
    TKOwned<TKClass_Table> transformed = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Works from the selected file itself; the table already read has to exist but is not used as
    // input.
    if (!transformed->TransformOctowareTable(FSelectedFile))
        return false;
    if (!FOriginalTableData)
        FOriginalTableData = std::move(FTableData);
    FTableData = std::move(transformed);
    return true;
}

void TKolvexImportFileHelper::RestoreOriginalData()
{
    // Hands the original back and drops the transformed table. Without an earlier transformation
    // nothing changes.
    if (FOriginalTableData)
        FTableData = std::move(FOriginalTableData);
}

bool TKolvexImportFileHelper::GetHasImportData()
{
    return FTableData && FTableData->GetRecordCount() > 0 && FTableData->GetFieldDefs()->Count() > 0;
}

TKClass_Table* TKolvexImportFileHelper::TableData()
{
    if (FTableData)
        return FTableData.get();
    // Callers get a table even before anything is read, so they need no null check. It is created
    // once and then reused.
    if (!FEmptyTable)
        FEmptyTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    return FEmptyTable.get();
}

void TKolvexImportFileHelper::GetSourceFieldNames(TStringList& List)
{
    // Cleared before the check, so that without a table the caller gets an empty list and not its
    // old entries.
    List.Clear();
    if (!FTableData)
        return;
    const TKClass_FieldDefs* fields = FTableData->GetFieldDefs();
    for (qint32 i = 0; i < qint32(fields->Count()); ++i)
        List.Add(fields->GetFieldName(i));
    // When the table's class data is itself a set of field definitions, its names follow the
    // record fields. With 3 record fields and 2 of these, indexes 3 and 4 are the extra ones.
    if (const auto* remarks = dynamic_cast<const TKClass_FieldDefs*>(FTableData->GetTableClassData())) {
        for (qint32 i = 0; i < qint32(remarks->Count()); ++i)
            List.Add(remarks->GetFieldName(i));
    }
}

QStringList TKolvexImportFileHelper::ProtocolLines() const
{
    // Reports just a missing file selection; an empty result does not say that data was read.
    if (FSelectedFile.isEmpty())
        return {GetResMessage(KolvexImport_impl::kMsgNoImportFile)};
    return {};
}
