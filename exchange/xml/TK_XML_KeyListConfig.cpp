// STORED FORMAT: the code-list database settings. A change needs a round-trip test.
#include "exchange/xml/TK_XML_KeyListConfig.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/bas/KDO_BASE.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_ConnectionString.h"
#include "exchange/xml/KolvexXMLServices.h"
#include "exchange/xml/TK_XML_TransformNode.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlRecord>

#include <memory>

using namespace Qt::StringLiterals;

namespace TK_XML_KeyListConfig_impl {
namespace {

// The ids 8285 to 8287 and 3998 name a single setting and are put as text into 8288, so the user
// reads which one is missing.
constexpr quint16 kMsgCodeListDatabase = 8284;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgNotSelected = 8288;
constexpr quint16 kMsgSourceField = 8285;
constexpr quint16 kMsgDestField = 8286;
constexpr quint16 kMsgListField = 8287;
constexpr quint16 kMsgCodeList = 3998;
constexpr quint16 kMsgConnectionOptions = 8289;
constexpr quint16 kMsgTableNotFound = 8502;
constexpr quint16 kMsgFieldNotPresent = 8472;

const QString kConnectionName = u"KeyListDB"_s;
// The bound list name: a parameter past every result column, bound as text.
constexpr qint32 kDescriptorParam = TKDOBASDatabase::kBoundParamBase;

// The content decides the format, not the extension. The length 16 is given because the header
// ends in a zero byte that belongs to it. A file that cannot be opened or is shorter than 16 bytes
// gives false and is then opened as Access.
bool isSQLiteFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The code-list database, open for the lifetime of the guard and closed on every exit.
class TKeyListDatabase {
public:
    // An exception while opening leaves the constructor, so the destructor below does not run and
    // the member alone releases the database object.
    explicit TKeyListDatabase(const QString& FileName)
        : FDatabase(std::make_unique<TKDOBASDatabase>(ADO_DataBase, kConnectionName))
    {
        // The path passes through the quoting helper because a bare semicolon in it would end the
        // Data Source value.
        if (isSQLiteFile(FileName))
            FDatabase->KDO_OpenConnection(u"Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
                                              KDO_QuoteConnectionValue(FileName),
                                          QString(), true);
        else
            FDatabase->KDO_OpenMSAccessDataBase(FileName);
    }
    ~TKeyListDatabase()
    {
        // An exception that left a destructor would end the program, so a failed close is
        // swallowed.
        try {
            FDatabase->KDO_CloseDataBase();
        } catch (...) {
        }
    }
    TKeyListDatabase(const TKeyListDatabase&) = delete;
    TKeyListDatabase& operator=(const TKeyListDatabase&) = delete;

    TKDOBASDatabase& Database() { return *FDatabase; }

    // The table as the catalogue names it (exact); raises 8502 when it lacks it.
    void CheckTable(const QString& Table)
    {
        TStringList tables;
        FDatabase->GetTableNames(tables, false);
        if (!tables.ToQStringList().contains(Table))
            throw EKolvexError::CreateResFmt(kMsgTableNotFound, {Table});
    }
    // The field among the table's columns (exact); raises 8472 when it lacks it.
    void CheckField(const QString& Table, const QString& Field)
    {
        // For an unknown table the record is empty, the loop finds nothing and 8472 is raised.
        // CheckTable therefore runs first, to report the table instead.
        const QSqlRecord columns = SqlDatabase().record(Table);
        for (int i = 0; i < columns.count(); ++i) {
            // QSqlRecord's own name search ignores case, hence the comparison by hand: "Code" does
            // not pass for a column "CODE".
            if (columns.fieldName(i) == Field)
                return;
        }
        throw EKolvexError::CreateResFmt(kMsgFieldNotPresent, {Field});
    }
    QString Quoted(const QString& Name, QSqlDriver::IdentifierType Type) const
    {
        const QSqlDatabase database = SqlDatabase();
        return database.driver() ? database.driver()->escapeIdentifier(Name, Type) : Name;
    }

private:
    // QSqlDatabase is a handle that shares the open connection, so returning it by value opens
    // nothing new. Without a connection the handle is invalid and its table records are empty.
    QSqlDatabase SqlDatabase() const
    {
        const TKDO_ADOConnection* connection = FDatabase->ADOConnection();
        return connection ? connection->Database() : QSqlDatabase();
    }

    std::unique_ptr<TKDOBASDatabase> FDatabase;
};

// Receives the rows of the code-list query as pairs: a row counts once it is complete, so a
// failed read keeps the rows read before it.
class TPairSink : public IKDORowSink {
public:
    // The sink keeps a reference, so the collection has to outlive the read.
    explicit TPairSink(TKClass_XML_TransformNodes& Nodes)
        : FNodes(Nodes)
    {
    }
    // Both texts are emptied so that a column not delivered for this row gives an empty text and
    // not the value of the row before.
    void BeginRow(qint32) override
    {
        FSource.clear();
        FDest.clear();
    }
    // The text arrives as a view, so it is copied here to last until EndRow. Columns tell source
    // from destination by position, 0 and 1, and further ones are ignored.
    void AddView(qint32 Column, QStringView Text) override
    {
        if (Column == 0)
            FSource = Text.toString();
        else if (Column == 1)
            FDest = Text.toString();
    }
    void EndRow() override { FNodes.AddTransformNode(FSource, FDest); }
    // Nothing has to be undone: a pair reaches the collection in EndRow and not before.
    void CancelRow() override {}

private:
    TKClass_XML_TransformNodes& FNodes;
    QString FSource;
    QString FDest;
};

} // namespace
} // namespace TK_XML_KeyListConfig_impl

void TKClass_XML_KeyListConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDBFileName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKeyTableName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFld_SourceKey);
    InitProperty(ClassOf<TK_PropertyString>(), PropFld_DestKey);
    InitProperty(ClassOf<TK_PropertyString>(), PropFld_ListDescriptor);
}

void TKClass_XML_KeyListConfig::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The names are not a property, so GetTableNames gives an empty list until ReadTableNames has
    // run.
    FTableNames.clear();
}

// The property itself holds the macro form. Code that needs a usable path has to come through here
// and not read PropDBFileName directly.
QString TKClass_XML_KeyListConfig::DBFileName() const
{
    return XML_RootMacroToPath(GetPVString(PropDBFileName));
}

void TKClass_XML_KeyListConfig::SetDBFileName(const QString& Value)
{
    SetPVString(PropDBFileName, XML_PathToRootMacro(Value));
}

// The steps run in the order file, connection, settings, catalogue, rows, and the first failure
// decides the message. An empty table name is not among the settings tested; it fails later in
// CheckTable with 8502, to which 8289 is added.
void TKClass_XML_KeyListConfig::PrepareRuntimeNodes(TKClass_XML_TransformNodes& ATransformNodeCollection,
                                                    const QString& AKeyListDescriptor, bool DoRaiseExceptions)
{
    using namespace TK_XML_KeyListConfig_impl;
    // Emptied before the first test, so that an early return leaves an empty list and not the
    // pairs of an earlier call.
    ATransformNodeCollection.FreeAll();
    const QString fileName = DBFileName();
    // No file name means that no code list is configured, which is not an error even with
    // DoRaiseExceptions.
    if (fileName.isEmpty())
        return;
    if (!QFileInfo(fileName).isFile()) {
        if (DoRaiseExceptions)
            throw EKolvexError::CreateResFmt(kMsgFileMissing, {fileName});
        return;
    }
    const QString table = KeyTableName();
    const QString sourceField = Fld_SourceKey();
    const QString destField = Fld_DestKey();
    const QString listField = Fld_ListDescriptor();
    // Declared outside the try blocks so that the connection stays open across both and is closed
    // on return as well as on an exception.
    std::unique_ptr<TKeyListDatabase> database;
    try {
        database = std::make_unique<TKeyListDatabase>(fileName);
    } catch (const std::exception& e) {
        if (DoRaiseExceptions)
            ReraiseWithMessage(e, 1, kMsgConnectionOptions);
        return;
    }
    // The order of the entries decides which gap is reported: with the destination and list fields
    // both empty, 8288 names the destination field (8286).
    const std::pair<const QString*, quint16> settings[] = {
        {&sourceField, kMsgSourceField}, {&destField, kMsgDestField}, {&listField, kMsgListField},
        {&AKeyListDescriptor, kMsgCodeList}};
    for (const auto& [value, message] : settings) {
        if (!value->isEmpty())
            continue;
        if (!DoRaiseExceptions)
            return;
        throw EKolvexError::CreateResFmt(kMsgNotSelected, {GetResMessage(message)});
    }
    // The names are checked before the statement is put together, so a name the catalogue lacks
    // never becomes part of it.
    try {
        database->CheckTable(table);
        for (const QString* field : {&sourceField, &destField, &listField})
            database->CheckField(table, *field);
        TKDO_DF_ReadCommandSet set;
        auto* command = set.Add(new TKDO_DF_ReadCommand());
        // With source A, destination B, table T and list field L the statement is SELECT A, B FROM
        // T WHERE L = parameter 0, the names passed through Quoted. Parameter 0 gets its value
        // through kDescriptorParam below.
        command->SQLCmd->SQLCmd = u"SELECT "_s + database->Quoted(sourceField, QSqlDriver::FieldName) + u", "_s +
                                  database->Quoted(destField, QSqlDriver::FieldName) + u" FROM "_s +
                                  database->Quoted(table, QSqlDriver::TableName) + u" WHERE "_s +
                                  database->Quoted(listField, QSqlDriver::FieldName) + u" = "_s +
                                  TKDOBASDatabase::BoundParam(0);
        command->SingleStatement = true;
        // The order of these two entries must follow the SELECT list, because TPairSink goes by
        // column position.
        command->TabDef->Add(new TKDO_DF_FldEntry(u"src"_s, u'C', 254, 0, 0, 0, 0));
        command->TabDef->Add(new TKDO_DF_FldEntry(u"dst"_s, u'C', 254, 0, 0, 0, 0));
        command->ReadColumns = 2;
        command->RecIDField = -1;
        command->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(kDescriptorParam, AKeyListDescriptor);
        TPairSink sink(ATransformNodeCollection);
        // The command holds the address of a local object, so the read has to finish inside this
        // block.
        command->RowSink = &sink;
        database->Database().KDO_ReadCommandSet(set);
    } catch (const std::exception& e) {
        if (DoRaiseExceptions)
            ReraiseWithMessage(e, 1, kMsgConnectionOptions);
    }
    // Also reached after a swallowed read failure, so a partial list is sorted too.
    ATransformNodeCollection.SortBySourceKey();
}

void TKClass_XML_KeyListConfig::GetTableNames(TStringList& AList, bool ReloadDatabase)
{
    // SetDBFileName does not drop the names held. After a change of file, the caller has to ask
    // for a reload to see the new tables.
    if (ReloadDatabase)
        ReadTableNames();
    AList.Clear();
    AList.AddStrings(FTableNames);
}

void TKClass_XML_KeyListConfig::ReadTableNames()
{
    FTableNames.clear();
    const QString fileName = DBFileName();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    // There is no catch here, unlike in PrepareRuntimeNodes: a file that cannot be opened raises
    // to the caller, with the names held already emptied.
    TK_XML_KeyListConfig_impl::TKeyListDatabase database(fileName);
    TStringList names;
    database.Database().GetTableNames(names, false);
    FTableNames = names.ToQStringList();
}

QString TKClass_XML_KeyListConfig::UserClassName() const
{
    return GetResMessage(TK_XML_KeyListConfig_impl::kMsgCodeListDatabase);
}
