// The document archive tables of a project database: creation, type information, folder
// aliases and the deletion of a project's or object's documents.
#include "db/project/PJ_TC.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/util/NumberUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_TC_MesShared.h"
#include "documents/TADCAliasNames.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace PJ_TC_Documents_impl {
namespace {

// Pairs the table name used in the database with the key that GetSystemStructure expects for its
// layout.
struct TADCTable {
    const char16_t* Table;
    const char16_t* Structure;
};

// In the order of creation.
constexpr std::array<TADCTable, 4> kTables = {{
    {u"ADC_ADCDATA", u"ADCDATA"},
    {u"ADC_ADCLINK", u"ADCLINK"},
    {u"ADC_ADCSTRUC", u"ADCSTRUC"},
    {u"ADC_ADCALIAS", u"ADCALIAS"},
}};

// Has the same $NAME$ form that DOCUMENTS_GetADCAliasNames builds for the stored aliases, so both
// kinds share one list.
const QString kDBRootAlias = u"$%DBROOT$"_s;

// Throws instead of handing back null, so callers can dereference the result without a test.
const TKClass_TableStructure& systemStructure(const TADCTable& table)
{
    const TKClass_TableStructure* structure = GetSystemStructure(QString::fromUtf16(table.Structure));
    if (!structure)
        throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s,
                                         {QString::fromUtf16(table.Structure)});
    return *structure;
}

} // namespace
} // namespace PJ_TC_Documents_impl

void TPJO_Database::DOCUMENTS_Check(bool IsEmptyOneTableDB)
{
    // Has to be cleared first: DOCUMENTS_CheckOrCreateADCTables returns at once while the flag is
    // set, and a repeated check would then test nothing.
    HasADCTabs = false;
    if (IsEmptyOneTableDB)
        return;
    try {
        DOCUMENTS_CheckOrCreateADCTables(tddl_Check);
    } catch (const std::exception&) {
        // Without the tables the database has no document archive until one is created.
        HasADCTabs = false;
    }
}

// Runs one DDL command per archive table as a single set, then registers the structures and loads
// the aliases. An exception on the way to the flag leaves HasADCTabs as false, so a later call
// tries again.
void TPJO_Database::DOCUMENTS_CheckOrCreateADCTables(TDDLAction DDLAction)
{
    using namespace PJ_TC_Documents_impl;
    if (HasADCTabs)
        return;
    // A read-only database is only checked: a missing table fails.
    const TDDLAction action =
        IsReadOnly() && (DDLAction == tddl_CheckOrCreate || DDLAction == tddl_Create) ? tddl_Check : DDLAction;
    // Tests the adjusted action, so a read-only database never gets here with tddl_CheckOrCreate.
    if (action == tddl_CheckOrCreate && EmptyDatabase())
        TABLES_CheckSystemTables(false);
    TKDO_DF_DDLCommandSet set;
    // Slot i belongs to kTables[i]. The second loop relies on this to pair the TabDef of each
    // command with the right system structure once the set has run.
    std::array<TKDO_DF_DDLCommand*, kTables.size()> commands{};
    for (size_t i = 0; i < kTables.size(); ++i)
        commands[i] = AddDDLCommand(set, action, QString::fromUtf16(kTables[i].Table),
                                    *systemStructure(kTables[i]).FieldDefs());
    KDO_DDLCommandSet(set);
    for (size_t i = 0; i < kTables.size(); ++i)
        FDatabaseStructures->AddDatabaseStructure(&systemStructure(kTables[i]), *commands[i]->TabDef, false);
    // Must be set before the aliases are loaded, because DOCUMENTS_GetADCAliasNames skips the
    // alias table while the flag is false.
    HasADCTabs = true;
    DOCUMENTS_GetADCAliasNames();
}

// Definitions of the database replace those of the program configuration as a whole; the two are
// never merged. The result is null when neither exists, so callers have to test it.
const TADCObjectTypeDefs* TPJO_Database::DOCUMENTS_GetObjectTypeDefs() const
{
    if (const TADCObjectTypeDefs* own = ADCObjectTypeDefsOf(ADCObjectTypeDefs()))
        return own;
    if (const TKClass_KolvexConfig* config = ProgramConfig())
        return ADCObjectTypeDefsOf(config->ADCObjectTypeDefs.get());
    return nullptr;
}

// Missing definitions count as disabled here, whereas DOCUMENTS_GetTypeInfo then falls back to
// permissive defaults and does not look at Enabled.
bool TPJO_Database::DOCUMENTS_CanUse() const
{
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    return defs && defs->Enabled;
}

// With a non-empty type list, only listed types can be added and their entry sets the limits. With
// an empty list or no definitions, every type is accepted with the general settings. The rules for
// particular file types come last and so override either source.
void TPJO_Database::DOCUMENTS_GetTypeInfo(const QString& DocType, TADCAddObjectInfo& Info) const
{
    Info = TADCAddObjectInfo();
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    const TADCObjectTypeDefs fallback;
    const TADCObjectTypeDefs& settings = defs ? *defs : fallback;
    if (settings.Count() > 0) {
        const TADCObjectTypeDef* def = settings.GetTypeDef(DocType);
        // An unlisted type leaves Info in its freshly reset state.
        if (!def)
            return;
        Info.CanStoreInDB = def->ADC_STOREDB;
        Info.CanStoreLink = def->ADC_STORELINK;
        Info.MaxDBSize = def->ADC_MAXDBSIZE;
        Info.CanAdd = Info.CanStoreInDB || Info.CanStoreLink;
        // MaxDBSize has already been filled in at this point; the remaining fields keep their
        // defaults.
        if (!Info.CanAdd)
            return;
        Info.ZipOption = def->ADC_ZIP;
        Info.Descriptors = def->ADC_DESCR;
        Info.EditDocument = def->ADC_EDITDOC;
    } else {
        Info.CanAdd = true;
        Info.CanStoreInDB = true;
        Info.CanStoreLink = true;
        Info.ZipOption = 0;
        Info.EditDocument = settings.EditDocument;
        Info.MaxDBSize = settings.MaxDBDocSize;
    }
    // Overrules a definition that allows storage in the database, whatever the case of DocType:
    // "shp" matches too. CanStoreLink stays as set above.
    if (DocType.compare(u"SHP"_s, Qt::CaseInsensitive) == 0)
        Info.CanStoreInDB = false;
    // Marks a preference only: CanStoreInDB is not changed for these types.
    for (const QString& linked : {u"ECW"_s, u"IMG"_s, u"DNG"_s, u"CSV"_s}) {
        if (DocType.compare(linked, Qt::CaseInsensitive) == 0)
            Info.FavouredLink = true;
    }
}

// Reports the limit even for types that may not be stored in the database, since CanStoreInDB is
// not consulted. An unlisted type yields the default of TADCAddObjectInfo.
qint32 TPJO_Database::DOCUMENTS_MaxDocumentSize(const QString& DocType) const
{
    TADCAddObjectInfo info;
    DOCUMENTS_GetTypeInfo(DocType, info);
    return info.MaxDBSize;
}

void TPJO_Database::DOCUMENTS_GetTypeIncludeFilter(QString& Filter) const
{
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    Filter = defs ? defs->GetDocumentTypeIncludeFilter() : TADCObjectTypeDefs().GetDocumentTypeIncludeFilter();
}

const TStringList* TPJO_Database::DOCUMENTS_GetConfigTree(TADC_TreeEntryType Level) const
{
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    return defs ? defs->GetDefTree(Level) : nullptr;
}

// Maps a document level to the key pair of its link row. For a BasicINVID of "ABC12300070001",
// level 0 gives "ABC123" with the full id, level 1 "ABC123" with "PROJECT", and level 2 "DBDEF"
// with "DATABASE". An unknown level leaves INVID empty but still sets PRJID. The outputs must not
// be the same variables as the inputs, because they are written before the inputs are last read.
void TPJO_Database::DOCUMENTS_GetADCLinkInfo(qint32 Level, const QString& BasicINVID, const QString& PointINVID,
                                             QString& PRJID, QString& INVID)
{
    PRJID = BasicINVID.left(6);
    INVID.clear();
    switch (Level) {
    case 0:
        INVID = BasicINVID;
        break;
    case 1:
        INVID = u"PROJECT"_s;
        break;
    case 2:
        INVID = u"DATABASE"_s;
        PRJID = u"DBDEF"_s;
        break;
    case 3:
        INVID = PointINVID.isEmpty() ? BasicINVID : PointINVID;
        break;
    default:
        break;
    }
}

// Condition becomes the WHERE text as it stands and no values are bound, so it must be complete
// SQL without placeholders and must not be empty.
qint32 TPJO_Database::DOCUMENTS_GetADCObjectIDs(const QString& Condition, TStringList& IDs)
{
    IDs.Clear();
    if (!HasADCTabs)
        return 0;
    return ReadBoundValues(u"SELECT ADC_ID FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s) + u"WHERE "_s + Condition,
                           {}, &IDs);
}

// A LOCID of -1 selects the whole project; any other value selects one object by the prefix of its
// INVID. LOCID 7 in project "ABC123" gives the prefix "ABC1230007".
void TPJO_Database::DOCUMENTS_DeleteADCObjects(const QString& PRJID, qint32 LOCID)
{
    if (!HasADCTabs)
        return;
    // The owner condition binds its value: a project id is never spliced into the SQL.
    QString condition;
    QString value;
    if (LOCID == -1) {
        condition = u"PRJ_ID = :P0"_s;
        value = PRJID;
    } else {
        QString objectID;
        IntToStrZeroPad(LOCID, 4, objectID);
        condition = MesLikePrefixCondition(u"INVID"_s, PRJID + objectID, u":P0"_s, MultiJoker(), value);
    }
    const QString link = KDO_GetPrjSQLTabName(u"ADC_ADCLINK"_s);
    TKDO_DF_ExecuteCommandSet set;
    // The description rows first, by the description type of each document.
    QString joinedValue = PRJID;
    // The same filter as above, written again with the alias L for the join. It uses Param(0)
    // because it goes through ReadBoundRows, while the statements of the set use :P0.
    QString joined = u"L.PRJ_ID = "_s + Param(0);
    if (LOCID != -1) {
        QString objectID;
        IntToStrZeroPad(LOCID, 4, objectID);
        joined = MesLikePrefixCondition(u"L.INVID"_s, PRJID + objectID, Param(0), MultiJoker(), joinedValue);
    }
    // Read before anything is deleted, as the join needs both the data rows and the link rows.
    const QList<QStringList> described =
        ReadBoundRows(u"SELECT D.ADC_ID, D.ADC_DESC FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) + u"D INNER JOIN "_s +
                          link + u"L ON D.ADC_ID = L.ADC_ID WHERE "_s + joined,
                      {joinedValue}, 2);
    for (const QStringList& row : described) {
        // The description type decides which table holds the row. A document without a known
        // structure is skipped here, but its data and link rows are still removed below.
        const TKClass_TableStructure* description = DOCUMENTS_GetDescriptionStructure(row.value(1));
        if (!description)
            continue;
        // The first field of the structure serves as the document key. A document linked twice in
        // the selection appears twice in the list; the second DELETE then simply matches nothing.
        MesAddStatement(set,
                        u"DELETE FROM "_s + KDO_GetPrjSQLTabName(u"ADC_"_s + description->Description()->Tab_Desc()) +
                            u"WHERE "_s + description->FieldDefs()->GetFieldDef(0)->Field_Name() + u" = :P0"_s,
                        {{u'N', row.value(0).trimmed()}});
    }
    // Has to precede the deletion of the link rows, since the subselect finds the documents
    // through them.
    MesAddStatement(set,
                    u"DELETE FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCDATA"_s) + u"WHERE ADC_ID IN (SELECT ADC_ID FROM "_s +
                        link + u"WHERE "_s + condition + u')',
                    {{u'C', value}});
    MesAddStatement(set, u"DELETE FROM "_s + link + u"WHERE "_s + condition, {{u'C', value}});
    MesAddStatement(set, u"DELETE FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCSTRUC"_s) + u"WHERE "_s + condition,
                    {{u'C', value}});
    // Commit is reached only if the whole set ran without an exception.
    TMesTransaction transaction(ADOConnection());
    KDO_ExecuteCommandSet(set);
    transaction.Commit();
}

void TPJO_Database::DOCUMENTS_ReadADCAliasNames(TKClass_Table& Table)
{
    ReadBoundTableData(u"SELECT * FROM "_s + KDO_GetPrjSQLTabName(u"ADC_ADCALIAS"_s) + u"ORDER BY ALIAS_ID"_s, {},
                       Table, false);
}

// Rebuilds the list from scratch, so repeated calls do not pile up entries. Stored aliases need
// the archive tables; the root alias depends only on the kind of connection.
void TPJO_Database::DOCUMENTS_GetADCAliasNames()
{
    using namespace PJ_TC_Documents_impl;
    FADCAliasNames->Clear();
    if (HasADCTabs) {
        TKOwned<TKClass_Table> table = CreateTableFromDatabaseStr(u"ADCALIAS"_s);
        if (table) {
            DOCUMENTS_ReadADCAliasNames(*table);
            const TKClass_TableData& rows = *table->GetTableData();
            for (qint32 i = 0; i < rows.RecordCount(); ++i) {
                const TKClass_Record& row = *rows.Record(i);
                // Columns are taken by position: 1 is the alias name, 2 the text it stands for.
                const QString name = row.GetValue(1).trimmed();
                const QString text = row.GetValue(2).trimmed();
                if (name.isEmpty() || text.isEmpty())
                    continue;
                // A stored name PICS is registered as $PICS$. Blank names were skipped above, as
                // they would produce the bare key "$$".
                FADCAliasNames->Add(u'$' + name + u'$', text);
            }
        }
    }
    if (KolvexDBType() == ADO_DataBase && KDO_IsFileBasedConnectionString(ADOConStr())) {
        const QString file = KDO_ConnectionStringValue(ADOConStr(), TKDOConnectionParts::DataSourceName).trimmed();
        if (!file.isEmpty()) {
            // For a data source "C:/data/site/plant.mdb" the folder is "C:/data/site". A relative
            // path is resolved against the current working directory.
            QString folder = QDir::cleanPath(QFileInfo(file).absolutePath());
            TADCAliasName& root = FADCAliasNames->Add(kDBRootAlias, folder);
            root.RemoveFolders = u"0"_s;
        }
    }
}

// Works on the list filled by DOCUMENTS_GetADCAliasNames, as does the reverse conversion below, so
// changed aliases take effect only after that list is reloaded.
QString TPJO_Database::DOCUMENTS_GetADCAliasFileName(const QString& FileName) const
{
    return FADCAliasNames->ToAliasFileName(FileName);
}

QString TPJO_Database::DOCUMENTS_GetADCRealFileName(const QString& FileName) const
{
    return FADCAliasNames->ToRealFileName(FileName);
}
