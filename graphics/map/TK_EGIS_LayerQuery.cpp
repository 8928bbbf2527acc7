// STORED FORMAT: query layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerQuery.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "config/TK_FavouredLayout.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_DigitizeObject.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QEventLoop>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerQuery_impl {
namespace {

constexpr quint16 kMsgDatabaseNotOpened = 2729;
constexpr quint16 kMsgParamsMissing = 2511;
constexpr quint16 kMsgUserJoinIncomplete = 3762;
constexpr quint16 kMsgTemplateFieldMissing = 4875;
// The bare word is kept next to the mark because the word search in RewriteFieldReferences finds
// it without the percent sign and must leave it alone.
const QString kFieldOK = u"FieldOK"_s;
const QString kFieldOKMark = u"%FieldOK"_s;

// The name without its owner ("GEO.KOLVEX_LOC_X" gives "KOLVEX_LOC_X").
QString withoutOwner(const QString& Name)
{
    // Takes the part after the last dot; a name without a dot comes back whole.
    return Name.section(u'.', -1);
}

// The table as the database lists it, quoted as its driver quotes identifiers (each owner part
// and the name); the name check's error for a name that is no SQL name; empty when the
// database has no such table.
QString quotedTable(TPJO_Database& Database, const QString& Name, const TStringList& Tables)
{
    // Runs before anything else, so an ill-formed name raises even when no table would match.
    KDO_CheckQualifiedSQLName(Name);
    const QString plain = withoutOwner(Name);
    QString listed;
    for (qsizetype i = 0; i < Tables.Count() && listed.isEmpty(); ++i) {
        // Only the last part is compared, ignoring case, and the first match in the list wins. The
        // database's own spelling is kept because a quoted identifier may be case-sensitive.
        if (withoutOwner(Tables.Strings(i)).compare(plain, Qt::CaseInsensitive) == 0)
            listed = withoutOwner(Tables.Strings(i));
    }
    if (listed.isEmpty())
        return QString();
    const QSqlDatabase connection =
        Database.ADOConnection() ? Database.ADOConnection()->Database() : QSqlDatabase();
    const QSqlDriver* driver = connection.driver();
    const auto quote = [driver](const QString& Part) {
        // Without a driver the part stays unquoted.
        return driver ? driver->escapeIdentifier(Part, QSqlDriver::TableName) : Part;
    };
    // The owner parts come from the given name, the table from the list: "geo.loc_x" with a listed
    // "GEO.LOC_X" gives "geo"."LOC_X" where the driver quotes with double quotes.
    QStringList parts = Name.split(u'.');
    parts.removeLast();
    QStringList quoted;
    for (const QString& part : parts)
        quoted.append(quote(part));
    quoted.append(quote(listed));
    return quoted.join(u'.');
}

// The class-data table structure (kind 34) of the object type; none without one.
const TKClass_TableStructure* classDataStructure(TPJO_Database& Database, const QString& ObjectType)
{
    IKolvexObjectTypeDefinitions& types = Database.DatabaseOTD();
    const qsizetype index = types.ObjectTypeIndex(ObjectType);
    const TKClass_TableStructures* structures = types.GetTableStructures();
    // The index is tested before the entry is read; an unknown object type gives -1 or another
    // negative value and ends here.
    if (index < 0 || !structures)
        return nullptr;
    // The tables are tried in the order of the object type's entry, and the first one of the
    // class-data kind is taken.
    for (const QString& table : types.ObjectTypeEntry(index).TableNames) {
        const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
        if (structure && structure->Description()->Tab_Type() == TKClass_TableDescription::TypeEGISClassData)
            return structure;
    }
    return nullptr;
}

bool isInteger(const QString& Word)
{
    bool ok = false;
    // The whole word must be a number: "12" passes, "12a" does not, nor does a number too large
    // for 64 bits. The test keeps a literal 1 from being taken for a field such as "FIELD1".
    Word.toLongLong(&ok);
    return ok;
}

} // namespace
} // namespace TK_EGIS_LayerQuery_impl

void TKClass_EGIS_LayerQuery::InitProperties()
{
    TKClass_EGIS_LayerElementarVector::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KQQuery>(), ObjKQQuery, 0);
    InitProperty(ClassOf<TK_PropertyString>(), PropTemplateObjID);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropEPSGCode);
    LayerBasic()->SetLayerType(lt_KolvexQuery);
}

void TKClass_EGIS_LayerQuery::InitRuntimeFields()
{
    TKClass_EGIS_LayerElementarVector::InitRuntimeFields();
    ContainsClassBlob = false;
    // The loader thread gets a pointer to this index, so it must not be cleared while a loader
    // runs.
    INVIDIndex.Clear();
    FLoader.clear();
    FSourceDB = nullptr;
    FSourcePrjID.clear();
    FBlobTableName.clear();
    FInBuild = false;
}

void TKClass_EGIS_LayerQuery::FreeRuntimeFields()
{
    // Must come first: the loader holds pointers to INVIDIndex and to the viewer, and would go on
    // using them while they are cleared.
    WaitForLoader();
    INVIDIndex.Clear();
    TKClass_EGIS_LayerElementarVector::FreeRuntimeFields();
}

void TKClass_EGIS_LayerQuery::AfterInitProperties()
{
    TKClass_EGIS_LayerElementarVector::AfterInitProperties();
    LayerBasic()->SetLayerType(lt_KolvexQuery);
    // The first command for one selected object becomes the hotlink command.
    const TKClass_KQQuery* query = KQQuery();
    const TKClass_EGIS_LayerConfig* config = query ? query->GetEGIS_LayerConfig() : nullptr;
    const TKClass_EGIS_SingleObjectMethods* methods = config ? config->SingleObjectMethods() : nullptr;
    // A negative identifier means that no command has been chosen; one that is already set is
    // kept.
    if (methods && methods->Count() > 0 && CurrentHotlinkMethodID() < 0) {
        if (const TKClass_EGIS_ObjectMethod* first = methods->Method(0)) {
            SetCurrentHotlinkMethodID(first->MethodID());
            CurrentHotlinkCursorID = first->CursorID();
        }
    }
}

TKClass_KQQuery* TKClass_EGIS_LayerQuery::KQQuery() const
{
    return GetObjectAs<TKClass_KQQuery>(ObjKQQuery);
}

bool TKClass_EGIS_LayerQuery::IsSequenceQuery() const
{
    const TKClass_KQQuery* query = KQQuery();
    return query && query->GetQueries()->ExecuteSequence();
}

TKClass_EGIS_Map* TKClass_EGIS_LayerQuery::Map() const
{
    // Null when there is no parent map or the host is of another class, so callers test the
    // result.
    return dynamic_cast<TKClass_EGIS_Map*>(ParentMap());
}

// Queries with parameters are left out: each reload checks the parameters again, and that would
// then happen with every move of the map.
bool TKClass_EGIS_LayerQuery::QueryAllowsVisibleDataOnly() const
{
    const TKClass_KQQuery* query = KQQuery();
    return query && !query->HasParams();
}

// ---- Checks

bool TKClass_EGIS_LayerQuery::ResolveSourceProject(TPJO_Database*& Database, TK_Kolvex*& Project)
{
    // Both results are null on every failing path and both set on success; the source members are
    // written only on success as well.
    Database = nullptr;
    Project = nullptr;
    const TKClass_EGIS_Map* map = Map();
    TPJO_Database* database = map ? map->DataBase() : nullptr;
    if (!database)
        return false;
    const QString templateID = TemplateObjID();
    // The project identifier is the first six characters of the template's: "AB12CD0007" gives
    // "AB12CD". A shorter text, also an empty one, cannot hold it, so one is generated.
    const QString prjID = templateID.size() < 6 ? TPJO_Database::PRJMAN_GeneratePrjID() : templateID.left(6);
    TKClass_Databases* databases = GetDatabases();
    Project = databases ? databases->VirtualProjectNeeded(*database, prjID) : nullptr;
    if (!Project)
        return false;
    Database = database;
    FSourceDB = database;
    FSourcePrjID = prjID;
    return true;
}

// Works on the stored query, not on a copy, so the values found stay with the layer. DoBuildLayer
// takes a fresh copy afterwards to carry them to the loader.
bool TKClass_EGIS_LayerQuery::QueryParamsAvailable()
{
    const TKClass_EGIS_Map* map = Map();
    TPJO_Database* database = map ? map->DataBase() : nullptr;
    TKClass_KQQuery* query = KQQuery();
    if (!database || !query)
        return false;
    TKQ_ParamsSourceOptions options = KQParamsSourceBit(tsqps_LastValue);
    // While the map loads its settings no parameter dialog may open.
    if (map->MapInLoadSettings())
        options |= KQParamsSourceBit(tsqps_DisableDialog);
    if (IsSequenceQuery())
        return query->CheckSequenceParams(*database, options);
    TKClass_KQSingleQuery* single = query->FirstSingleQuery();
    return single && single->ParamsNeeded(options, *database);
}

// Raises at the first missing field. NeedXY is false once the class-data join is in place; a user
// join needs both coordinate fields regardless.
void TKClass_EGIS_LayerQuery::CheckTemplateFields(const TKClass_KQSingleQuery& SingleQuery, bool NeedXY) const
{
    using namespace TK_EGIS_LayerQuery_impl;
    const TKClass_KQTemplateDestFields* dest = SingleQuery.GetTemplateDef()->GetTemplateDestFields();
    switch (SingleQuery.GetQueryType()) {
    case kqsqt_UserJoin:
        if (dest->DestOIDField().isEmpty() || dest->DestXCOORDField().isEmpty() || dest->DestYCOORDField().isEmpty())
            throw EKolvexError::CreateRes(kMsgUserJoinIncomplete);
        return;
    case kqsqt_UserTemplate:
        if (dest->DestOIDField().isEmpty())
            throw EKolvexError::CreateResFmt(kMsgTemplateFieldMissing, {u"OID"_s});
        if (NeedXY && dest->DestXCOORDField().isEmpty())
            throw EKolvexError::CreateResFmt(kMsgTemplateFieldMissing, {u"XCOORD"_s});
        if (NeedXY && dest->DestYCOORDField().isEmpty())
            throw EKolvexError::CreateResFmt(kMsgTemplateFieldMissing, {u"YCOORD"_s});
        return;
    // The other query types have no user-named target fields to check.
    default:
        return;
    }
}

// Gives false and leaves the query untouched unless it is a location query over exactly one table,
// its type has class data, and the database lists both tables. The changes start only after the
// last of these tests.
bool TKClass_EGIS_LayerQuery::AddClassDataJoin(TKClass_KQSingleQuery& SingleQuery, TPJO_Database& Database)
{
    using namespace TK_EGIS_LayerQuery_impl;
    const TKClass_KQQuery* query = KQQuery();
    if (!query || query->GetQueryType() != kqkqt_LocTypes)
        return false;
    const TKClass_TableStructure* structure = classDataStructure(Database, query->GetLocDesc());
    TKClass_KQTables* tables = SingleQuery.GetTables();
    if (!structure || tables->Count() != 1)
        return false;
    const QString table = tables->Table(0)->TableName().trimmed();
    const QString classTable =
        Database.KDO_GetPrjSQLTabName(u"LOC_"_s + structure->Description()->Tab_Desc().trimmed()).trimmed();
    // Both names go into the text only as names the database lists.
    TStringList listed;
    Database.GetTableNames(listed, false);
    const QString t = quotedTable(Database, table, listed);
    const QString c = quotedTable(Database, classTable, listed);
    if (t.isEmpty() || c.isEmpty())
        return false;
    if (!tables->HasTable(classTable))
        tables->AddTable(classTable);
    // With tables T and C, quotes left out, the text is "T INNER JOIN C ON (T.LOCID = C.LOCID) AND
    // (T.PRJ_ID = C.PRJ_ID)". The project belongs to the key, and as an inner join it drops
    // locations that have no class-data row.
    SingleQuery.GetTemplateDef()->GetTemplateJoin()->SetFrom(
        t + u" INNER JOIN "_s + c + u" ON ("_s + t + u".LOCID = "_s + c + u".LOCID) AND ("_s + t + u".PRJ_ID = "_s + c +
        u".PRJ_ID)"_s);
    SingleQuery.GetResultFields()->AddResultField(c + u".EGISCLSDAT"_s);
    return true;
}

// Reads the first visual of the first single query; an empty text means that one of the steps has
// nothing.
QString TKClass_EGIS_LayerQuery::GetFirstKQVisualField() const
{
    const TKClass_KQQuery* query = KQQuery();
    const TKClass_KQSingleQuery* single = query ? query->FirstSingleQuery() : nullptr;
    const TKClass_KQVisual* visual = single ? single->GetVisuals()->Visual(0) : nullptr;
    return visual ? visual->FieldName() : QString();
}

QString TKClass_EGIS_LayerQuery::GetBlobTableName() const
{
    const TKClass_KQQuery* query = KQQuery();
    const TKClass_KQSingleQuery* single = query ? query->FirstSingleQuery() : nullptr;
    const TKClass_EGIS_Map* map = Map();
    TPJO_Database* database = map ? map->DataBase() : nullptr;
    if (!single || !database)
        return QString();
    const TKClass_TableStructures* structures = database->DatabaseOTD().GetTableStructures();
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || structure->Description()->Tab_Type() != TKClass_TableDescription::TypeEGISClassData)
            continue;
        const QString full =
            database->KDO_GetPrjSQLTabName(u"LOC_"_s + structure->Description()->Tab_Desc().trimmed()).trimmed();
        // The query's table is looked up without its owner, but the full name is returned: for
        // "GEO.LOC_X" the test uses "LOC_X" and the caller gets "GEO.LOC_X".
        const qsizetype dot = full.indexOf(u'.');
        const QString name = dot >= 0 ? full.mid(dot + 1) : full;
        if (single->GetTables()->HasTable(name))
            return full;
    }
    // The join is made on the loader's copy of the query.
    return FBlobTableName;
}

// Works in two passes: each word that belongs to a field becomes a mark, then the marks are
// replaced in order. With the field "T_NAME", "NAME = 5" becomes "%FieldOK = 5" and then "T_NAME =
// 5". A word that fits no field stays as it is.
QString TKClass_EGIS_LayerQuery::RewriteFieldReferences(const QString& Text, const QStringList& FieldNames)
{
    using namespace TK_EGIS_LayerQuery_impl;
    // The Unicode option makes \w take in letters such as umlauts; without it a field name like
    // "Größe" would fall apart into several words.
    static const QRegularExpression word(u"\\w+"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString marked;
    QStringList collected;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(Text)) {
        marked += Text.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString found = match.captured();
        QString field;
        if (!found.isEmpty() && found != kFieldOK && !isInteger(found)) {
            for (const QString& name : FieldNames) {
                // The word only has to occur in the field name, ignoring case, and the first field
                // in list order wins: "NAME" with "LOCNAME" before "NAME" gives "LOCNAME".
                if (name.contains(found, Qt::CaseInsensitive)) {
                    field = name;
                    break;
                }
            }
        }
        if (field.isEmpty()) {
            marked += found;
        } else {
            marked += kFieldOKMark;
            // One entry for each mark, in text order; the second pass relies on this pairing.
            collected.append(field);
        }
    }
    // The text behind the last word, such as a closing bracket or quote, is kept.
    marked += Text.mid(last);
    QString result;
    qsizetype from = 0;
    for (const QString& field : collected) {
        const qsizetype at = marked.indexOf(kFieldOKMark, from);
        if (at < 0)
            break;
        result += marked.mid(from, at - from) + field;
        // The search goes on behind the mark in the marked text, so an inserted field name is
        // never searched itself.
        from = at + kFieldOKMark.size();
    }
    return result + marked.mid(from);
}

// ---- Building

void TKClass_EGIS_LayerQuery::EndWithError(const std::exception& Error)
{
    QStringList lines;
    GetErrorLines(Error, lines);
    ErrorStack = lines;
    // The general load message stands first and the details follow.
    ErrorStack.prepend(MsgLoadError());
    // Without a loader LayerBuilt skips taking over a result but still runs the base's end of
    // building, so a failed build is closed like any other.
    LayerBuilt(nullptr);
}

// Resolving the project, asking for parameters and checking fields happen here before any thread
// exists; an exception among them goes to EndWithError. Only then is a loader started, which runs
// alongside or is waited for, depending on the database and the load mode.
void TKClass_EGIS_LayerQuery::DoBuildLayer(TEGIS_LoadMode LoadType)
{
    using namespace TK_EGIS_LayerQuery_impl;
    LayerBasic()->SetLayerType(lt_KolvexQuery);
    ErrorStack.clear();
    TKClass_EGIS_Map* map = Map();
    TPJO_Database* database = nullptr;
    TK_Kolvex* project = nullptr;
    // The loader works on its own copy: the join and the checks go into the copy, the stored
    // query stays as the user made it.
    TKOwned<TKClass_KQQuery> copy(static_cast<TKClass_KQQuery*>(KQQuery()->CreateCopy().release()));
    try {
        bool resolved = false;
        // The inner block adds the database's name to whatever went wrong and raises again; the
        // outer handler then ends the build.
        try {
            resolved = ResolveSourceProject(database, project);
        } catch (const std::exception& e) {
            const TPJO_Database* named = map ? map->DataBase() : nullptr;
            QStringList lines;
            GetErrorLines(e, lines);
            lines.append(FormatMessagePattern(MessageText(kMsgDatabaseNotOpened),
                                              {named ? named->DatabaseName() : QString()}));
            throw EKolvexError::CreateList(lines);
        }
        if (!resolved) {
            const TPJO_Database* named = map ? map->DataBase() : nullptr;
            throw EKolvexError::CreateResFmt(kMsgDatabaseNotOpened, {named ? named->DatabaseName() : QString()});
        }
        if (copy->GetQueryExecuteType() == kqqet_sqlselect) {
            // Must run before the next copy is taken, as the values go into the stored query.
            if (!QueryParamsAvailable())
                throw EKolvexError::CreateRes(kMsgParamsMissing);
            // The parameters the check gave travel with a new copy.
            copy.reset(static_cast<TKClass_KQQuery*>(KQQuery()->CreateCopy().release()));
            TKClass_KQSingleQuery* single = nullptr;
            if (IsSequenceQuery()) {
                const TKClass_KQSingleQueries* sequence = copy->GetQueries()->GetSequenceQueries();
                // Of a sequence only the first query is checked. Without one the checks are
                // skipped and the loader still starts.
                single = sequence ? ObjectAs<TKClass_KQSingleQuery>(sequence->SingleQuery(0)) : nullptr;
            } else {
                single = copy->FirstSingleQuery();
                // A query without single queries has nothing to show.
                if (!single) {
                    // Ends without an exception, so the load message stands alone in the error
                    // list.
                    ErrorStack = QStringList{MsgLoadError()};
                    LayerBuilt(nullptr);
                    return;
                }
            }
            if (single) {
                const bool joined = !IsSequenceQuery() && AddClassDataJoin(*single, *database);
                // The name is emptied when no join was made, so a rebuild does not keep the one of
                // an earlier build. An added class table follows the single original table, hence
                // index 1.
                FBlobTableName = joined ? single->GetTables()->Table(1)->TableName() : QString();
                // With the class-data join the coordinate fields are not demanded.
                CheckTemplateFields(*single, !joined);
                // The class name in front is needed: the vector layer class has a method
                // ObjIDFldName that hides this field of its base.
                TKClass_EGIS_LayerElementar::ObjIDFldName =
                    single->GetTemplateDef()->GetTemplateDestFields()->DestINVIDField();
            }
        }
        // Covers both a template that names no such field and a query type that skipped the block
        // above.
        if (TKClass_EGIS_LayerElementar::ObjIDFldName.isEmpty())
            TKClass_EGIS_LayerElementar::ObjIDFldName = u"INVID"_s;
    } catch (const std::exception& e) {
        EndWithError(e);
        return;
    }

    const TKClass_EGIS_MapSettings* settings = map->MapSettings();
    // The map's code counts only when it is set and the master setting is on: 25832 with the
    // setting off gives 0.
    const qint32 epsg = settings->EPSGCode() != 0 && settings->UseMasterEPSG() ? qint32(settings->EPSGCode()) : 0;
    // A project of another class gives no parameters; the loader then gets null.
    const auto* dbProject = dynamic_cast<const TKClass_DatabaseProject*>(project);
    const TKClass_ProjectParams* params = dbProject ? dbProject->ProjectParams() : nullptr;
    LoadingState = ls_RunningSQL;
    // The copy moves into the loader, so this method must not use it from here on. INVIDIndex, the
    // viewer and the map's lock are passed as pointers and have to outlive the thread, which
    // WaitForLoader sees to when the layer is freed.
    auto* loader = new TEGISLayerLoaderQuery(DisplayName(), TemplateObjID(), GIS, database, params, std::move(copy),
                                             &INVIDIndex, LoadedFromStream(), &map->Lock(), epsg);
    FLoader = loader;
    // The end of building runs on the user-interface thread; then the thread object goes.
    QObject::connect(loader, &QThread::finished, Events(), [this, loader] {
        // Takes the result out of the loader, so it has to run before the loader is given up for
        // deletion.
        LayerBuilt(loader);
        loader->deleteLater();
    });
    // Waits when the database does not run several requests at once, or when the caller asked for
    // complete loading.
    const bool wait = !database->UseMultiRequest() || LoadType == UseCompleteLoading;
    if (!wait) {
        loader->start();
        return;
    }
    // The user-interface thread serves the loader's synchronised calls while it waits.
    QEventLoop loop;
    // Connected before the start, so a quick end is not missed, and queued, so the quit arrives
    // inside exec. The handler above was connected earlier and is served first: when exec returns,
    // LayerBuilt has run.
    QObject::connect(loader, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loader->start();
    // Mouse and keyboard are held back, so the user cannot change the map in the middle of the
    // build.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// After this call no loader is left: one that is not running is deleted at once, a running one is
// waited for. The build's result is thrown away.
void TKClass_EGIS_LayerQuery::WaitForLoader()
{
    TEGISLayerLoaderQuery* loader = FLoader.data();
    if (!loader || loader->isFinished() || !loader->isRunning()) {
        if (loader) {
            QObject::disconnect(loader, &QThread::finished, Events(), nullptr);
            // Deleted directly, since the handler that would have called deleteLater has just been
            // disconnected.
            delete loader;
        }
        FLoader.clear();
        return;
    }
    // The layer goes: its end of building must not run, the thread still needs its calls served.
    QObject::disconnect(loader, &QThread::finished, Events(), nullptr);
    QEventLoop loop;
    QObject::connect(loader, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // A thread that ended before the connection was made sends no further signal, and the loop
    // would then never quit.
    if (!loader->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes shortly before the thread has really ended, and deleting a QThread
    // that still runs aborts the program.
    loader->wait();
    delete loader;
    FLoader.clear();
}

void TKClass_EGIS_LayerQuery::LayerBuilt(QObject* Sender)
{
    if (auto* loader = qobject_cast<TEGISLayerLoaderQuery*>(Sender)) {
        // Same reason as in WaitForLoader: the signal can arrive while the thread is still closing
        // down.
        loader->wait();
        // A loader without a result leaves the present kit layer in place.
        if (std::unique_ptr<TEGISKitLayer> kit = loader->TakeTatukLayer())
            SetTatukLayer(std::move(kit));
        ContainsClassBlob = loader->HasClassBlob();
        if (!loader->ErrorDescription().isEmpty())
            ErrorStack.append(loader->ErrorDescription());
        // A newer build may have stored its own loader in the meantime; that one must stay.
        if (FLoader == loader)
            FLoader.clear();
    }
    LayerBasic()->SetLayerType(lt_KolvexQuery);
    // The base's step comes last, so it finds the new kit layer and the collected errors.
    TKClass_EGIS_LayerElementarVector::LayerBuilt(Sender);
}

void TKClass_EGIS_LayerQuery::AssignLayerParams()
{
    TEGISKitLayer* kit = TatukLayer();
    if (!kit)
        return;
    // A layer read from a document takes its own stored parameters, with the coordinate system set
    // before them; a new one takes the configuration kept with the query.
    if (LoadedFromStream()) {
        if (EPSGCode() != 0)
            kit->Layer()->SetCS(qint32(EPSGCode()));
        TKClass_EGIS_LayerElementarVector::AssignLayerParams();
    } else {
        const QString config = KQQuery()->GetEGIS_LayerConfig()->LayerConfigString();
        // With an empty configuration the kit layer keeps the parameters it has.
        if (!config.isEmpty()) {
            LayerBasic()->SetLayerConfigString(config);
            kit->SetParamsText(config);
            kit->SetActive(Active());
            if (GIS && !IsScreenDumpMap())
                GIS->Update();
        }
    }
    const TKClass_EGIS_Map* map = Map();
    // In documents with an internal version below 2 the stored expressions may name fields in
    // short form; they are rewritten to the names the loaded layer really has.
    if (map && map->InternalVersion() < 2 && kit->AsVector()) {
        QStringList fields;
        for (const TEGISField& field : kit->AsVector()->Fields())
            fields.append(field.Name);
        GisLayerParams& params = kit->Params();
        for (const TGisSectionParams& section : params.Sections()) {
            // Only these three keys hold field references. An empty value is passed over, so no
            // key is created for it.
            for (const QString& key : {u"Query"_s, u"Label.Field"_s, u"Label.Value"_s}) {
                const QString value = params.Value(section.Name, key);
                if (!value.isEmpty())
                    params.SetValue(section.Name, key, RewriteFieldReferences(value, fields));
            }
        }
    }
    // Comes last, so the display name replaces a caption that the parameters may have brought.
    kit->SetCaption(DisplayName());
}

void TKClass_EGIS_LayerQuery::GetLayerParamsFromGIS()
{
    // The base call comes first, because the configuration text is read from LayerBasic below. It
    // is stored with the query, where AssignLayerParams finds it for a layer not read from a
    // document.
    TKClass_EGIS_LayerElementarVector::GetLayerParamsFromGIS();
    if (!TatukLayer())
        return;
    KQQuery()->GetEGIS_LayerConfig()->SetLayerConfigString(LayerBasic()->LayerConfigString());
    // The property is unsigned: without the lower bound a code of -1 would be stored as
    // 4294967295.
    SetEPSGCode(quint32(qMax(0, TatukLayer()->EPSG())));
}

// False means that the parameters were not supplied. A query without parameters can be refreshed
// straight away.
bool TKClass_EGIS_LayerQuery::BeforeRefresh()
{
    TKClass_KQQuery* query = KQQuery();
    if (!query || !query->HasParams())
        return true;
    query->GetNewParams = true;
    // The request for new values holds for this one check; the destructor takes it back after the
    // result is known, and also on an exception.
    struct TReset {
        TKClass_KQQuery* Query;
        ~TReset() { Query->GetNewParams = false; }
    } reset{query};
    return QueryParamsAvailable();
}

void TKClass_EGIS_LayerQuery::OnDoVisibleExtentChange(QObject* Sender)
{
    Q_UNUSED(Sender);
    // A refresh can set off another change of the extent, or serve events while it waits for the
    // loader; such a nested call returns here instead of starting a second build.
    if (FInBuild)
        return;
    FInBuild = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FInBuild};
    TKClass_EGIS_Map* map = Map();
    // Both are needed: the layer's setting to load visible data only, and a query that can be
    // repeated without parameters.
    if (map && LayerBasic()->RequestVisibleDataOnly() && QueryAllowsVisibleDataOnly())
        map->RefreshLayer(this, true);
}

QString TKClass_EGIS_LayerQuery::GetObjIDFieldname() const
{
    const QString& wanted = TKClass_EGIS_LayerElementar::ObjIDFldName;
    const TEGISLayerVector* vector = AsVectorLayer();
    if (wanted.isEmpty() || !vector)
        return QString();
    const QList<TEGISField> fields = vector->Fields();
    // An exact match goes first, or a longer name could win: with "INVID" wanted and the fields
    // "OLD_INVID" and "INVID" the second is right. The layer's own spelling is returned.
    for (const TEGISField& field : fields) {
        if (field.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return field.Name;
    }
    // Accepts a field name with something added, so "T_INVID" serves for "INVID".
    for (const TEGISField& field : fields) {
        if (field.Name.contains(wanted, Qt::CaseInsensitive))
            return field.Name;
    }
    return QString();
}

void TKClass_EGIS_LayerQuery::ShapeSelectionChanged(TEGISShape& AShape)
{
    if (TKClass_EGIS_LayerElementar::ObjIDFldName.isEmpty() || !AShape)
        return;
    const QString idField = GetObjIDFieldname();
    const QString id = idField.isEmpty() ? QString() : AShape.GetField(idField).toString();
    const TEGISLayerVector* vector = AsVectorLayer();
    // A layer without this attribute goes on to the ordinary case below.
    if (vector && vector->FindField(EGISSelectionAttribute) >= 0
        && AShape.GetField(EGISSelectionAttribute).toString() == u"0"_s) {
        // Outside the sequence's selection: never selected.
        AShape.SetSelected(false);
        SelectedObjectIDs.removeAll(id);
        return;
    }
    // Brings the list into line with the shape's flag after SelectShape has entered the
    // identifier. A shape with an empty identifier goes to the other branch, so no blank entry
    // stays behind.
    if (AShape.IsSelected() && !id.isEmpty()) {
        if (!SelectedObjectIDs.contains(id))
            SelectedObjectIDs.append(id);
    } else {
        SelectedObjectIDs.removeAll(id);
    }
}

void TKClass_EGIS_LayerQuery::TreeViewUI_CreateChildNodes()
{
    TKClass_EGIS_LayerElementarVector::TreeViewUI_CreateChildNodes();
    TKClass_KQQuery* query = KQQuery();
    if (!query)
        return;
    TreeViewUI_AddChildClass(query->GetEGIS_LayerConfig());
    TreeViewUI_AddChildClass(query->GetFavouredQueryLayoutsChild());
    // The digitizing node appears only when the layer is marked for it and a vector layer is
    // loaded to draw into.
    if (LayerBasic()->UseForDigitize() && AsVectorLayer())
        TreeViewUI_AddChildClass(LayerBasic()->DigitizeObject());
}
