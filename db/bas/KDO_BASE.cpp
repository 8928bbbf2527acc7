#include "db/bas/KDO_BASE.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/DateUtils.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_SQLNames.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TKTableRowSink.h"

#include <QtCore/QStringList>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace KDO_BASE_impl {
namespace {

constexpr quint16 kMsgTestTableSyntax = 7986;
constexpr qint32 kHelpTestTableSyntax = 5918;
constexpr qint32 kSplitUpdateFields = 128;

// The last value as an integer: a whole number, also when written "41.0"; 0 otherwise.
qint32 idValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint32 value = trimmed.toInt(&ok);
    if (ok)
        return value;
    const double number = trimmed.toDouble(&ok);
    if (ok && std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 2147483647.0)
        return static_cast<qint32>(number);
    return 0;
}

// Updates the list inside BeginUpdate/EndUpdate, also when the body raises.
class ListUpdate {
public:
    explicit ListUpdate(TStringList& list)
        : FList(list)
    {
        FList.BeginUpdate();
    }
    ~ListUpdate() { FList.EndUpdate(); }
    ListUpdate(const ListUpdate&) = delete;
    ListUpdate& operator=(const ListUpdate&) = delete;

private:
    TStringList& FList;
};

// A read-only frame around the caller's SQL: the text is refused unless it is one query
// without comments (KDO_CheckUserSQL), before it reaches the server; the frame's reads then ask the server to refuse a second
// statement too (SingleStatement stays set for the frame's duration), inside an outer
// transaction (or savepoint) that is always rolled back, made read-only on PostgreSQL, and
// SQLite's query_only for its duration.
class ReadOnlyFrame {
public:
    ReadOnlyFrame(TKDO_ADOConnection* con, const QString& sql, bool& singleStatement)
        : FCon(con)
        , FSingleStatement(singleStatement)
    {
        KDO_CheckUserSQL(sql, FCon && FCon->IsPostgreSQL());
        if (FCon)
            Begin();
        // Set last: a constructor that raises runs no destructor.
        FSingleStatement = true;
    }
    ~ReadOnlyFrame()
    {
        End();
        FSingleStatement = false;
    }
    ReadOnlyFrame(const ReadOnlyFrame&) = delete;
    ReadOnlyFrame& operator=(const ReadOnlyFrame&) = delete;

private:
    void Begin()
    {
        FCon->BeginTransaction(false);
        FOpen = true;
        bool ok = true;
        if (FCon->IsSQLite()) {
            ok = FCon->Execute(QStringLiteral("PRAGMA query_only = ON"));
            FQueryOnly = ok;
        } else if (FCon->IsPostgreSQL()) {
            ok = FCon->Execute(QStringLiteral("SET TRANSACTION READ ONLY"));
        }
        if (!ok) {
            End();
            throw EKolvexError::CreateStr(QStringLiteral("The query cannot be run read-only."));
        }
    }
    void End()
    {
        if (FQueryOnly)
            FCon->Execute(QStringLiteral("PRAGMA query_only = OFF"));
        FQueryOnly = false;
        if (FOpen)
            FCon->Rollback();
        FOpen = false;
    }

    TKDO_ADOConnection* FCon = nullptr;
    bool& FSingleStatement;
    bool FOpen = false;
    bool FQueryOnly = false;
};

TKDO_DF_FldEntry* entryOf(const TKClass_FieldDef& field)
{
    return new TKDO_DF_FldEntry(field.Field_Name(), field.Field_TypeC(), field.Field_Len(), field.Field_Dec(),
                                field.Field_Opt(), static_cast<quint8>(field.PhysicalDataType), field.PhysicalIndex);
}

}  // namespace
}  // namespace KDO_BASE_impl


// ---------------------------------------------------------------------------------------------
// Tables

TKDO_DF_DDLCommand* TKDOBASDatabase::NewDDLCommand(TKDO_DF_DDLCommandSet& Set, TDDLAction Action,
                                                   const QString& TableName, bool RaiseException) const
{
    auto* command = Set.Add(new TKDO_DF_DDLCommand());
    command->DDLAction = Action;
    command->TableName = TableName;
    command->RaiseException = RaiseException;
    return command;
}

bool TKDOBASDatabase::TableInDBExists(const QString& TabName)
{
    TKDO_DF_DDLCommandSet set;
    NewDDLCommand(set, tddl_Exists, TabName, false);
    KDO_DDLCommandSet(set);
    return set.Count() > 0 && set.Command(0)->TabExists;
}

void TKDOBASDatabase::CreateTableInDB(TKClass_FieldDefs& TabDef, const QString& TabName)
{
    TKDO_DF_DDLCommandSet set;
    TKDO_DF_DDLCommand* command = NewDDLCommand(set, tddl_Create, TabName, true);
    TabDef.AssignToDFTabDef(*command->TabDef);
    KDO_DDLCommandSet(set);
    TabDef.GetPhysDataTypesFromDFTabDef(*command->TabDef);
}

bool TKDOBASDatabase::CreateTestTableInDB(TKClass_FieldDefs& FieldDefs, const QString& TabName,
                                          bool AlwaysRaiseException)
{
    const QString testName = TabName + u'_';
    try {
        CreateTableInDB(FieldDefs, testName);
        DropTableInDB(testName);
    } catch (const EKolvexError& e) {
        if (e.HasADOError(QStringLiteral("80004005"))) {
            if (AlwaysRaiseException)
                throw;
            return false;
        }
        if (e.HasADOError(QStringLiteral("80040E14"))) {
            EKolvexError error = EKolvexError::CreateE(e);
            error.AddErrorLine(MessageText(KDO_BASE_impl::kMsgTestTableSyntax));
            error.SetErrorHelpClassID(KDO_BASE_impl::kHelpTestTableSyntax);
            throw error;
        }
        throw;
    }
    return true;
}

void TKDOBASDatabase::CheckTableInDB(const QString& TableName, TDDLAction DDLAction, TKClass_FieldDefs& TabDef,
                                     TCheckTableOptions CheckTableOptions)
{
    TKDO_DF_DDLCommandSet set;
    TKDO_DF_DDLCommand* command = NewDDLCommand(set, DDLAction, TableName, true);
    TabDef.AssignToDFTabDef(*command->TabDef);
    command->ExtendTabDef = CheckTableOptions.testFlag(ctopt_ExpandStructure);
    command->AllowAlternateOrder = CheckTableOptions.testFlag(ctopt_AllowAlternateOrder);
    KDO_DDLCommandSet(set);
    if (command->ExtendTabDef)
        TabDef.AppendFieldsFromDFTabDef(*command->TabDef);
    TabDef.GetPhysDataTypesFromDFTabDef(*command->TabDef);
}

void TKDOBASDatabase::DropTableInDB(const QString& ATabName)
{
    TKDO_DF_DDLCommandSet set;
    NewDDLCommand(set, tddl_Delete, ATabName, true);
    KDO_DDLCommandSet(set);
}

TKDO_DF_DDLCommand* TKDOBASDatabase::AddDDLCommand(TKDO_DF_DDLCommandSet& DDLCommandSet, TDDLAction DDLAction,
                                                   const QString& TableName, const TKClass_FieldDefs& Fields)
{
    TKDO_DF_DDLCommand* command = NewDDLCommand(DDLCommandSet, DDLAction, KDO_GetPrjTabName(TableName), true);
    Fields.AssignToDFTabDef(*command->TabDef);
    return command;
}

void TKDOBASDatabase::RunSingleDDL(TDDLAction Action, const QString& TableName, const TKDO_DF_FldEntry* Entry,
                                   const TStringList* AList)
{
    TKDO_DF_DDLCommandSet set;
    TKDO_DF_DDLCommand* command = NewDDLCommand(set, Action, TableName, true);
    if (Entry) {
        auto* copy = new TKDO_DF_FldEntry();
        copy->Assign(*Entry);
        copy->PhysIndex = Entry->PhysIndex;
        command->TabDef->Add(copy);
    }
    KDO_DDLCommandSet(set, AList);
}

void TKDOBASDatabase::AlterTableAddField(const QString& TableName, const TKClass_FieldDefs& Fields,
                                         const QString& NewField)
{
    const TKClass_FieldDef* field = Fields.FindFieldDef(NewField);
    if (!field)
        throw EKolvexError::CreateStr(QStringLiteral("Alter Table: New Field Unknown."));
    TKOwned<TKDO_DF_FldEntry> entry(KDO_BASE_impl::entryOf(*field));
    RunSingleDDL(tddl_AddField, TableName, entry.get(), nullptr);
}

void TKDOBASDatabase::AlterTableModifyField(const QString& TableName, const TKClass_FieldDef& Field)
{
    TKOwned<TKDO_DF_FldEntry> entry(KDO_BASE_impl::entryOf(Field));
    RunSingleDDL(tddl_ModifyField, TableName, entry.get(), nullptr);
}

void TKDOBASDatabase::AlterTableDropField(const QString& TableName, const QString& DropField)
{
    TStringList names;
    names.Add(DropField.toUpper());
    RunSingleDDL(tddl_DropFields, TableName, nullptr, &names);
}

void TKDOBASDatabase::AlterTableDropFields(const QString& TableName, const TKClass_FieldDefs& DropFields)
{
    TStringList names;
    for (qsizetype i = 0; i < DropFields.Count(); ++i)
        if (const TKClass_FieldDef* field = DropFields.GetFieldDef(i))
            names.Add(field->Field_Name());
    RunSingleDDL(tddl_DropFields, TableName, nullptr, &names);
}

void TKDOBASDatabase::GetTableNames(TStringList& List, bool CheckExcelFormat)
{
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = QString(QChar(KDO_GetTableNamesMark)) + DatabaseName();
    KDO_ReadCommandSet(set);
    KDO_BASE_impl::ListUpdate update(List);
    for (qsizetype i = 0; i < command->DataRecords->Count(); ++i) {
        QString name = command->DataRecords->Record(i)->GetStringValue(0);
        if (name.isEmpty())
            continue;
        if (CheckExcelFormat) {
            if (name.startsWith(u'\''))
                name.remove(0, 1);
            if (name.endsWith(u'\''))
                name.chop(1);
            const qsizetype dollar = name.indexOf(u'$');
            if (dollar >= 0) {
                name.truncate(dollar);
                while (!name.isEmpty() && name.back().isSpace())
                    name.chop(1);
            }
        }
        List.Add(name);
    }
}

void TKDOBASDatabase::GetExcelTableNames(TStringList& List)
{
    TStringList names;
    GetTableNames(names, true);
    List.AddStrings(names);
}

// ---------------------------------------------------------------------------------------------
// Reading

qint32 TKDOBASDatabase::ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                                         TK_Kolvex* DestBlobCollection, qint32 RecIDField, qint32 ReadColumns,
                                         TReadTableContentOptions ReadTableContentOptions)
{
    const bool expand = ReadTableContentOptions.testFlag(rtcoo_ExpandStructure);
    const bool append = ReadTableContentOptions.testFlag(rtcoo_AppendData);
    TKClass_FieldDefs* fieldDefs = DestTable.GetFieldDefs();
    TKClass_TableData* tableData = DestTable.GetTableData();

    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->Assign(SQLCmd);
    fieldDefs->AssignToDFTabDef(*command->TabDef);
    command->ExtendTabDef = expand;
    command->RecIDField = RecIDField;
    command->ReadColumns = expand ? -1 : ReadColumns;
    command->FBlobObjectColl = DestBlobCollection;
    command->SingleStatement = FSingleStatement;
    // The records are parameter rows only for a query that has parameters; a query without
    // them runs once.
    if (!append && tableData->RecordCount() > 0 && !KDO_ParseParamSQL(SQLCmd.SQLCmd).ParamColumns.isEmpty())
        tableData->AssignDataToKDO(*command->DataRecords);
    const bool countOnly = ReadTableContentOptions.testFlag(rtcoo_CountRecordsOnly);
    // The rows go straight into records of the table (no data records in between).
    TKTableRowSink sink(*tableData);
    if (!countOnly)
        command->RowSink = &sink;
    KDO_ReadCommandSet(set);
    const qint32 rows = countOnly ? static_cast<qint32>(command->DataRecords->Count()) : sink.Count();
    if (expand)
        fieldDefs->AppendFieldsFromDFTabDef(*command->TabDef);
    if (!countOnly)
        sink.Commit(append);
    if (expand)
        fieldDefs->GetPhysDataTypesFromDFTabDef(*command->TabDef);
    return rows;
}

qint32 TKDOBASDatabase::ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable, qint32 ReadColumns,
                                         TReadTableContentOptions ReadTableContentOptions)
{
    return ReadTableContent(SQLCmd, DestTable, nullptr, -1, ReadColumns, ReadTableContentOptions);
}

qint32 TKDOBASDatabase::ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                                         TK_Kolvex* DestBlobCollection,
                                         TReadTableContentOptions ReadTableContentOptions)
{
    return ReadTableContent(SQLCmd, DestTable, DestBlobCollection, -1,
                            static_cast<qint32>(DestTable.GetFieldDefs()->Count()), ReadTableContentOptions);
}

qint32 TKDOBASDatabase::ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                                         TReadTableContentOptions ReadTableContentOptions)
{
    return ReadTableContent(SQLCmd, DestTable, nullptr, -1, static_cast<qint32>(DestTable.GetFieldDefs()->Count()),
                            ReadTableContentOptions);
}

qint32 TKDOBASDatabase::ReadFullTableContent(const QString& TableName, TKClass_Table& DestTable,
                                             TReadTableContentOptions ReadTableContentOptions)
{
    const TKDO_DF_SQLCmd sql(KDO_CreateSimpleSelect(TableName, false, QStringLiteral("*"), QString(), QString()));
    return ReadTableContent(sql, DestTable, ReadTableContentOptions);
}

qint32 TKDOBASDatabase::ReadUnstructuredTableData(const QString& TabName, const QString& Fields, const QString& Where,
                                                  const QString& OrderBy, bool Distinct, TKClass_Table& DestTable,
                                                  bool AppendData)
{
    return ReadUnstructuredTableData(KDO_CreateSimpleSelect(TabName, Distinct, Fields, Where, OrderBy), DestTable,
                                     AppendData);
}

qint32 TKDOBASDatabase::ReadUnstructuredTableData(const QString& SQL, TKClass_Table& DestTable, bool AppendData)
{
    TReadTableContentOptions options = rtcoo_ExpandStructure;
    if (AppendData)
        options |= rtcoo_AppendData;
    return ReadTableContent(TKDO_DF_SQLCmd(SQL), DestTable, options);
}

void TKDOBASDatabase::PrepareDataTableStructure(const QString& TabName, TKClass_Table& DestTable)
{
    const TKDO_DF_SQLCmd sql(KDO_CreateSimpleSelect(TabName, false, QStringLiteral("*"), QStringLiteral("1=2"), QString()));
    ReadTableContent(sql, DestTable, rtcoo_ExpandStructure);
}

void TKDOBASDatabase::CreateTabStructureFromTable(const QString& TableName, TKClass_TableStructure& TabStructure)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    PrepareDataTableStructure(TableName, *table);
    TabStructure.AssignClass(table->GetTableStructure());
}

qint32 TKDOBASDatabase::ReadFieldValues(const TKDO_DF_SQLCmd& SQLCmd, TStringList* ValueList)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(QStringLiteral("FIELD1"), QStringLiteral("C"), 254, 0);
    const qint32 rows = ReadTableContent(SQLCmd, *table, ValueList ? TReadTableContentOptions()
                                                                   : TReadTableContentOptions(rtcoo_CountRecordsOnly));
    if (ValueList) {
        KDO_BASE_impl::ListUpdate update(*ValueList);
        ValueList->Clear();
        const TKClass_TableData* data = table->GetTableData();
        for (qsizetype i = 0; i < data->RecordCount(); ++i)
            ValueList->Add(data->Record(i)->GetValue(0));
    }
    return rows;
}

qint32 TKDOBASDatabase::ReadFieldValues(const QString& TabName, const QString& FldName, const QString& Where,
                                        bool Distinct, TStringList* ValueList)
{
    return ReadFieldValues(TKDO_DF_SQLCmd(KDO_CreateSimpleSelect(TabName, Distinct, FldName, Where, FldName)),
                           ValueList);
}

qint32 TKDOBASDatabase::ReadFieldValues(const QString& AVar, bool Distinct, TStringList* ValueList)
{
    QString table = AVar;
    QString field = AVar;
    const qsizetype dot = AVar.indexOf(u'.');
    if (dot >= 0) {
        table = AVar.left(dot);
        field = AVar.mid(dot + 1);
    }
    return ReadFieldValues(table, field, QString(), Distinct, ValueList);
}

qint32 TKDOBASDatabase::GetFieldValue(const QString& TabName, const QString& FldName, const QString& Where,
                                      QString& FieldValue)
{
    TStringList values;
    const qint32 rows = ReadFieldValues(TabName, FldName, Where, true, &values);
    if (values.Count() > 0)
        FieldValue = values.Strings(0);
    return rows;
}

qint32 TKDOBASDatabase::ReadUserSQL(const QString& SQL, TStringList& ValueList)
{
    KDO_BASE_impl::ReadOnlyFrame frame(ADOConnection(), SQL, FSingleStatement);
    return ReadFieldValues(TKDO_DF_SQLCmd(SQL), &ValueList);
}

qint32 TKDOBASDatabase::ReadTableContentReadOnly(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                                                 qint32 ReadColumns, TReadTableContentOptions ReadTableContentOptions)
{
    return ReadTableContentReadOnly(SQLCmd, DestTable, nullptr, ReadColumns, ReadTableContentOptions);
}

qint32 TKDOBASDatabase::ReadTableContentReadOnly(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                                                 TK_Kolvex* DestBlobCollection, qint32 ReadColumns,
                                                 TReadTableContentOptions ReadTableContentOptions)
{
    KDO_BASE_impl::ReadOnlyFrame frame(ADOConnection(), SQLCmd.SQLCmd, FSingleStatement);
    return ReadTableContent(SQLCmd, DestTable, DestBlobCollection, -1, ReadColumns, ReadTableContentOptions);
}

qint32 TKDOBASDatabase::GetValueListUserSQL(const QString& SQL, TStringList& ValueList)
{
    return ReadUserSQL(SQL, ValueList);
}

qint32 TKDOBASDatabase::GetValueListUserSQLBound(const QString& SQL, const QString& Value, TStringList& ValueList)
{
    QString text;
    text.reserve(SQL.size() + 16);
    QChar quote;
    for (const QChar c : SQL) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            text += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            text += c;
        } else if (c == u'?') {
            text += BoundParam(0);
        } else {
            text += c;
        }
    }
    return GetValueListReadOnlyBound(text, text != SQL ? QStringList{Value} : QStringList(), ValueList);
}

qint32 TKDOBASDatabase::GetValueListReadOnlyBound(const QString& SQL, const QStringList& Values,
                                                  TStringList& ValueList)
{
    KDO_BASE_impl::ReadOnlyFrame frame(ADOConnection(), SQL, FSingleStatement);
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = SQL;
    command->SingleStatement = true;
    command->TabDef->Add(new TKDO_DF_FldEntry(u"FIELD1"_s, u'C', 254, 0, 0, 0, 0));
    command->ReadColumns = 1;
    command->RecIDField = -1;
    if (!Values.isEmpty()) {
        auto* row = command->DataRecords->Add(new TKDO_DF_DataRecord());
        for (qsizetype i = 0; i < Values.size(); ++i)
            row->SetValue(kBoundParamBase + qint32(i), Values.at(i));
    }
    KDO_ReadCommandSet(set);
    KDO_BASE_impl::ListUpdate update(ValueList);
    ValueList.Clear();
    const TKDO_DF_DataRecords& rows = *command->DataRecords;
    for (qsizetype i = 0; i < rows.Count(); ++i)
        ValueList.Add(rows.Record(i)->GetStringValue(0));
    return qint32(rows.Count());
}

QString TKDOBASDatabase::GetFieldValueUserSQL(const QString& SQL)
{
    TStringList values;
    ReadUserSQL(SQL, values);
    return values.Count() > 0 ? values.Strings(0) : QString();
}

qint32 TKDOBASDatabase::GetDistinctRecordCount(const QString& TabName, const QString& FldName, const QString& Where)
{
    return ReadFieldValues(KDO_GetPrjTabName(TabName), FldName, Where, true, nullptr);
}

qint32 TKDOBASDatabase::GetRecordCount(const QString& TableName, const QString& FieldName, const QString& Where,
                                       TKDO_Distinct Distinct)
{
    if (FieldName.trimmed() != u"*")
        KDO_CheckQualifiedSQLName(FieldName);
    TStringList values;
    ReadFieldValues(TKDO_DF_SQLCmd(KDO_CreateSimpleSelect(TableName, Distinct == kod_distinct,
                                                          u"Count("_s + FieldName + u") AS VCNT"_s, Where, QString())),
                    &values);
    if (values.Count() == 0)
        return 0;
    bool ok = false;
    const qint32 count = values.Strings(0).trimmed().toInt(&ok);
    return ok ? count : 0;
}

qint32 TKDOBASDatabase::GetFreeID(const QString& TabName, const QString& FieldName, const QString& ExtClausel,
                                  qint32& LastID)
{
    // Checked before the first try: the second one puts the field into a condition. Both
    // selects name the owner's table: KDO_CreateSimpleSelect qualifies TabName as checked here.
    KDO_CheckQualifiedSQLName(KDO_GetDBTabName(TabName));
    KDO_CheckQualifiedSQLName(FieldName);
    TStringList values;
    try {
        ReadFieldValues(TKDO_DF_SQLCmd(KDO_CreateSimpleSelect(TabName, false, u"MAX("_s + FieldName + u')',
                                                              ExtClausel, QString())),
                        &values);
    } catch (const std::exception&) {
        QString clausel = ExtClausel.isEmpty() ? QString() : ExtClausel + u" AND "_s;
        clausel += u" ("_s + FieldName + u" > "_s + QString::number(LastID) + u')';
        ReadFieldValues(TKDO_DF_SQLCmd(KDO_CreateSimpleSelect(TabName, false, FieldName, clausel, FieldName)),
                        &values);
    }
    const qint32 base = values.Count() > 0 ? KDO_BASE_impl::idValue(values.Strings(values.Count() - 1)) : LastID;
    LastID = base + 1;
    return LastID;
}

qint32 TKDOBASDatabase::GetFreeID(const QString& TabName, const QString& FieldName)
{
    qint32 lastID = 0;
    return GetFreeID(TabName, FieldName, QString(), lastID);
}

// ---------------------------------------------------------------------------------------------
// Writing

void TKDOBASDatabase::InsertTableData(const QString& TabName, const TKClass_Table& SourceTable, bool WithFieldList)
{
    const TKClass_FieldDefs* fieldDefs = SourceTable.GetFieldDefs();
    const qint32 count = static_cast<qint32>(fieldDefs->Count());
    KDO_CheckQualifiedSQLName(KDO_GetSQLDBTabName(TabName));
    QStringList lines;
    if (WithFieldList) {
        for (qint32 i = 0; i < count; ++i)
            KDO_CheckSQLName(fieldDefs->GetFieldName(i));
        lines.append(u"INSERT INTO "_s + KDO_GetSQLDBTabName(TabName) + u" ("_s);
        for (qint32 i = 0; i < count; ++i)
            lines.append(fieldDefs->GetFieldName(i) + (i < count - 1 ? u"," : u")"));
    } else {
        lines.append(u"INSERT INTO "_s + KDO_GetSQLDBTabName(TabName));
    }
    lines.append(u" VALUES ("_s);
    for (qint32 i = 0; i < count; ++i)
        lines.append(u":P"_s + QString::number(i) + (i < count - 1 ? u"," : u")"));

    TKDO_DF_ExecuteCommandSet set;
    auto* command = set.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = lines.join(u"\r\n"_s);
    fieldDefs->AssignToDFTabDef(*command->TabDef);
    SourceTable.GetTableData()->AssignDataToKDO(*command->DataRecords);
    KDO_ExecuteCommandSet(set);
}

void TKDOBASDatabase::UpdateTableData(const QString& SQL, const TKClass_Table& ATable)
{
    TKDO_DF_ExecuteCommandSet set;
    auto* command = set.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = SQL;
    ATable.GetFieldDefs()->AssignToDFTabDef(*command->TabDef);
    ATable.GetTableData()->AssignDataToKDO(*command->DataRecords);
    KDO_ExecuteCommandSet(set);
}

QString TKDOBASDatabase::BuildRecordActionSQL(TExeCmdAction CmdAction, const QString& TableName,
                                              const QString& IdFieldName, const TKClass_FieldDefs& FieldDefs,
                                              qint32 StartField, qint32 EndField) const
{
    const QString table = KDO_GetSQLDBTabName(TableName);
    KDO_CheckQualifiedSQLName(table);
    if (CmdAction != tecmd_insert)
        KDO_CheckSQLName(IdFieldName);
    for (qint32 i = StartField; i <= EndField; ++i)
        KDO_CheckSQLName(FieldDefs.GetFieldName(i));
    const qint32 idIndex = FieldDefs.FindFieldIndex(IdFieldName);
    const auto param = [](qint32 index) -> QString { return u":P"_s + QString::number(index); };
    const auto requireId = [&] {
        if (idIndex < 0)
            throw EKolvexError::CreateStrFmt(0, u"The id field %s is not a field of the table %s."_s,
                                             {IdFieldName, TableName});
    };
    QStringList lines;
    switch (CmdAction) {
    case tecmd_update: {
        requireId();
        QStringList assignments;
        for (qint32 i = StartField; i <= EndField; ++i) {
            const QString name = FieldDefs.GetFieldName(i);
            if (name.compare(IdFieldName, Qt::CaseInsensitive) != 0)
                assignments.append(name + u" = "_s + param(i));
        }
        if (assignments.isEmpty())
            return QString();
        lines.append(u"UPDATE "_s + table + u" "_s + u" SET "_s);
        for (qsizetype i = 0; i < assignments.size(); ++i)
            lines.append(assignments.at(i) + (i < assignments.size() - 1 ? u"," : u""));
        lines.append(u" WHERE "_s + IdFieldName + u" = "_s + param(idIndex));
        break;
    }
    case tecmd_delete:
        requireId();
        lines.append(u"DELETE FROM "_s + table + u" "_s + u" WHERE "_s + u" "_s + IdFieldName + u" = "_s +
                     param(idIndex));
        break;
    case tecmd_insert:
        lines.append(u"INSERT INTO "_s + table + u" ("_s);
        for (qint32 i = StartField; i <= EndField; ++i)
            lines.append(FieldDefs.GetFieldName(i) + (i < EndField ? u"," : u")"));
        lines.append(u" VALUES ("_s);
        for (qint32 i = StartField; i <= EndField; ++i)
            lines.append(param(i) + (i < EndField ? u"," : u")"));
        break;
    case tecmd_select:
        throw EKolvexError::CreateStr(u"A record action must insert, update or delete."_s);
    }
    return lines.join(u"\r\n"_s);
}

TKDO_DF_ExecuteCommand* TKDOBASDatabase::IDCMD_RecordActionCommand(TExeCmdAction CmdAction,
                                                                   const TKClass_Record* ARecord,
                                                                   TKDO_DF_ExecuteCommandSet& ExecuteCommandSet,
                                                                   const QString& TableName,
                                                                   const QString& IdFieldName,
                                                                   const TKClass_FieldDefs& FieldDefs,
                                                                   qint32 ToFieldIndex, bool SplitUpdate)
{
    const qint32 last = ToFieldIndex < 0 ? static_cast<qint32>(FieldDefs.Count()) - 1 : ToFieldIndex;
    QList<std::pair<qint32, qint32>> ranges;
    if (CmdAction == tecmd_update && SplitUpdate && last >= KDO_BASE_impl::kSplitUpdateFields) {
        ranges.append({0, KDO_BASE_impl::kSplitUpdateFields - 1});
        ranges.append({KDO_BASE_impl::kSplitUpdateFields, last});
    } else {
        ranges.append({0, last});
    }
    TKDO_DF_ExecuteCommand* command = nullptr;
    for (const auto& [start, end] : ranges) {
        const QString sql = BuildRecordActionSQL(CmdAction, TableName, IdFieldName, FieldDefs, start, end);
        if (sql.isEmpty())
            continue;  // a range that holds only the id field has nothing to set
        command = ExecuteCommandSet.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = sql;
        FieldDefs.AssignToDFTabDef(*command->TabDef);
        if (ARecord)
            ARecord->AssignToDFRecord(*command->AppendRecord());
    }
    return command;
}

void TKDOBASDatabase::IDCMD_RecordActionExecute(TExeCmdAction CmdAction, const TKClass_Record* ARecord,
                                                const QString& TableName, const QString& IdFieldName,
                                                const TKClass_FieldDefs& FieldDefs, qint32 ToFieldIndex,
                                                bool SplitUpdate)
{
    TKDO_DF_ExecuteCommandSet set;
    IDCMD_RecordActionCommand(CmdAction, ARecord, set, TableName, IdFieldName, FieldDefs, ToFieldIndex, SplitUpdate);
    KDO_ExecuteCommandSet(set);
}

void TKDOBASDatabase::DeleteTableData(const QString& TabName, const QString& Clausel)
{
    KDO_CheckQualifiedSQLName(KDO_GetSQLDBTabName(TabName));
    QString sql = u"DELETE FROM "_s + KDO_GetSQLDBTabName(TabName);
    if (!Clausel.isEmpty())
        sql += u" "_s + u" WHERE "_s + Clausel;
    ExecuteSQL(sql);
}

void TKDOBASDatabase::DeleteTableData4ECS(const QString& TabName, const QString& Clausel,
                                          TKDO_DF_ExecuteCommandSet& ExecuteCommandSet)
{
    KDO_CheckQualifiedSQLName(KDO_GetDBTabName(TabName));
    auto* command = ExecuteCommandSet.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = u"DELETE FROM "_s + KDO_GetDBTabName(TabName) + u" WHERE "_s + Clausel;
}

void TKDOBASDatabase::ExecuteSQL(const QString& SQL)
{
    TKDO_DF_ExecuteCommandSet set;
    auto* command = set.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = SQL;
    KDO_ExecuteCommandSet(set);
}

// ---------------------------------------------------------------------------------------------
// Texts

QString TKDOBASDatabase::InnerJoinPRJID_LOCID(const QString& TableName1, const QString& TableName2)
{
    const QString t1 = TableName1.trimmed();
    const QString t2 = TableName2.trimmed();
    KDO_CheckQualifiedSQLName(t1);
    KDO_CheckQualifiedSQLName(t2);
    return t1 + u" INNER JOIN "_s + t2 + u" ON ("_s + t1 + u".LOCID = "_s + t2 + u".LOCID) AND ("_s + t1 +
           u".PRJ_ID = "_s + t2 + u".PRJ_ID)"_s;
}

QString TKDOBASDatabase::FormatParamValue(const QString& ParamValue, QChar FieldType) const
{
    switch (FieldType.unicode()) {
    case u'D':
        return FormatDMYDate(ParamValue, ParamDateFormat());
    case u'N': {
        QString text = ParamValue.trimmed();
        text.replace(u',', u'.');
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            throw EKolvexError::CreateStrFmt(0, u"The value %s is not a number."_s, {ParamValue});
        return text;
    }
    default:
        return SQLTextLiteral(ParamValue);
    }
}

QString TKDOBASDatabase::SQLTextLiteral(const QString& Text) const
{
    TKDO_ADOConnection* connection = ADOConnection();
    return KDO_SQLTextLiteral(Text, connection ? connection->LiteralRules(false) : TKDOLiteralRules());
}

QString TKDOBASDatabase::SQLTextInsideLiteral(const QString& Text) const
{
    TKDO_ADOConnection* connection = ADOConnection();
    return KDO_SQLTextInsideLiteral(Text, connection ? connection->LiteralRules(true) : TKDOLiteralRules());
}
