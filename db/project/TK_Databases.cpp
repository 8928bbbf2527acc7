/*
 * Builds and serves the list of configured database connections, in which an entry owns its
 * TPJO_Database and the projects loaded from it. InitConfigDataBases fills the list on demand from
 * the program configuration and the registry, and AddAnDB gives an entry a free name and its
 * sorted place. Look-ups by name ignore case, and OpenDB or DataBaseItemNeed opens a closed
 * connection before it is handed out. ProjectNeeded settles which entry loads a project, and
 * CheckChooseDatabaseName can first swap a missing database name for one the user picked.
 * RefreshConfigDataBases discards entries and projects, so pointers taken before it must not be
 * used afterwards. The end of the code registers the classes for object paths and checks inserts
 * against the rights of the database.
 */
#include "db/project/TK_Databases.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKE_CustomViews.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_KolvexObjectPathRights.h"
#include "core/util/DateUtils.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_PathItemOptionsDatabase.h"
#include "db/project/TK_ProjectParams.h"
#include "db/project/TK_SystemConfiguration.h"

#include <QtCore/QDateTime>

#include <stdexcept>
#include <utility>

namespace TK_Databases_impl {
namespace {

// Used by raiseNotFound, so it reaches callers of OpenDB and VirtualProjectNeeded; the quoted text
// 2354 comes from DataBaseItemNeed.
constexpr quint16 kMsgDatabaseNotFound = 2465;       // "The database %s could not be found."
constexpr quint16 kMsgDatabaseNotFoundQuoted = 2354; // "The database '%s' could not be found."
constexpr quint16 kMsgProjectOpenElsewhere = 2728;
constexpr quint16 kMsgProjectOpenAttempt = 1300;
constexpr quint16 kMsgProjectRenameCause = 1314;
constexpr quint16 kMsgProjectRenameRemedy = 1344;
constexpr quint16 kMsgProjectNotOpened = 1995;        // "The project %s - %s could not be opened."
constexpr quint16 kMsgLinkDatabaseMissing = 4589;
constexpr quint16 kMsgLinkDatabaseChoose = 4590;

// Highest number GetUniqueDatabaseName tries, so a name can occur in the list as itself and as "
// [1]" to " [255]".
constexpr int kMaxUniqueNameNumber = 255;

const QString kRegistryDatabases = QStringLiteral("Database");

TKChooseDatabaseHandler& chooseHandler()
{
    // A function-local static is created on first use, so a handler can be set during the start-up
    // of another module without depending on initialization order.
    static TKChooseDatabaseHandler handler;
    return handler;
}

TKProjectOpenedHandler& openedHandler()
{
    static TKProjectOpenedHandler handler;
    return handler;
}

// Throws std::runtime_error, while DataBaseItemNeed reports a missing name with EKolvexError; a
// caller that wants both has to catch std::exception.
[[noreturn]] void raiseNotFound(const QString& name)
{
    throw std::runtime_error(GetResMessageFmt(kMsgDatabaseNotFound, {name}).toStdString());
}

// Compares whole names ignoring case. Without a program configuration nothing counts as hidden.
bool isHidden(const QString& name)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return false;
    for (qsizetype i = 0; i < config->DBHiddenList.Count(); ++i) {
        if (config->DBHiddenList.Strings(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Without a configuration, or without its database part, user databases are allowed; only a
// present UserADODatabases setting can turn them off.
bool userDatabasesAllowed()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config || !config->GetConfigDatabase())
        return true;
    return config->GetConfigDatabase()->UserADODatabases();
}

// Kinds is a bit mask, so a caller can ask for several kinds at once; an empty mask matches none.
bool inKinds(TKDO_DataBaseKinds kinds, TKDO_DataBaseType kind)
{
    return (kinds & KDODatabaseKindBit(kind)) != 0;
}

} // namespace
} // namespace TK_Databases_impl

using namespace TK_Databases_impl;

// Returns the previous handler so that a caller can put it back later. An empty handler switches
// the question off, and CheckChooseDatabaseName then leaves missing names as they are.
TKChooseDatabaseHandler SetChooseDatabaseHandler(TKChooseDatabaseHandler Handler)
{
    return std::exchange(chooseHandler(), std::move(Handler));
}

TKProjectOpenedHandler SetProjectOpenedHandler(TKProjectOpenedHandler Handler)
{
    return std::exchange(openedHandler(), std::move(Handler));
}

// Does nothing while no handler is set, so code without a main window can call it freely.
void NotifyProjectOpened(const QString& ProjectID)
{
    if (openedHandler())
        openedHandler()(ProjectID);
}

// ---------------------------------------------------------------------------------------------
// Building the list

void TKClass_Databases::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Database>());
}

void TKClass_Databases::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // CheckChooseDatabaseName searches these lists with Find and Values. Ignoring duplicates keeps
    // a name that is added again from being stored twice.
    for (TStringList* list : {&FCancelChooseRenameDatabases, &FChoosedRenameDatabases}) {
        list->SetSorted(true);
        list->SetDuplicates(TStringList::dupIgnore);
    }
}

void TKClass_Databases::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Database>();
}

// Loads the list once: with any entry present it returns at once, which makes it cheap to call
// before a look-up. A list that stayed empty is read again on the next call.
void TKClass_Databases::InitConfigDataBases()
{
    if (Count() > 0)
        return;
    const QString iniFileName = KDO_KolvexIniFileName();
    if (const TKClass_KolvexConfig* config = ProgramConfig()) {
        // Works on a copy of the names, so the loop does not depend on the configuration's own
        // list staying unchanged while entries are added.
        const TStringList systemDatabases = config->SystemDataBases;
        for (qsizetype i = 0; i < systemDatabases.Count(); ++i) {
            const QString name = systemDatabases.Strings(i);
            TKDODatabaseDefs defs;
            std::unique_ptr<IADCObjectTypeDefs> objectTypes;
            KDO_GetIniParams(defs, objectTypes, name, iniFileName);
            // A system database joins the list only with a connection string and no web server
            // address; others are passed over silently.
            if (defs.FWebServerAdress.isEmpty() && !defs.FADOConStr.isEmpty())
                AddAnDB(ADO_DataBase, name, defs.FKOMGroup, false);
        }
    }
    // Stands after the system databases, so turning user databases off hides just the registry
    // entries.
    if (!userDatabasesAllowed())
        return;
    TStringList keys;
    ReadSystemRegistrySections(kRegistryDatabases, keys);
    QList<std::pair<QString, TKDO_DataBaseType>> users;
    for (qsizetype i = 0; i < keys.Count(); ++i) {
        const QString key = keys.Strings(i);
        const bool connection =
            !ReadSystemRegistryString(kRegistryDatabases, key, QStringLiteral("ADOConnection"), QString()).isEmpty();
        const bool server =
            !ReadSystemRegistryString(kRegistryDatabases, key, QStringLiteral("KolvexDBServer"), QString()).isEmpty();
        // Exactly one of the two values must be filled. A key with both or with neither is
        // ambiguous and gets no entry.
        if (connection != server)
            users.append({key, connection ? ADO_DataBase : KolvexServer_DataBase});
    }
    // The connections first, then the server entries.
    for (const TKDO_DataBaseType kind : {ADO_DataBase, KolvexServer_DataBase}) {
        // The kinds are added in two passes over the same keys. As InsertSorted orders by name,
        // the adding order does not set the position; it decides who keeps the plain name in a
        // clash. A registry key "Sales" thus becomes "Sales [1]" when a system database "Sales" is
        // already listed.
        for (const auto& [key, userKind] : std::as_const(users)) {
            if (userKind == kind)
                AddAnDB(kind, key, QString(), true);
        }
    }
}

void TKClass_Databases::RefreshConfigDataBases()
{
    // Projects go first, while their entries and databases still exist. Clear must then bring the
    // count to zero, or InitConfigDataBases would return without reading anything, and the system
    // databases must be refreshed before it reads them.
    RemoveAllProjects();
    Clear();
    if (TKClass_KolvexConfig* config = ProgramConfig())
        config->RefreshSystemDatabases();
    InitConfigDataBases();
}

// A free name comes back unchanged. With "Main" and "Main [1]" listed, "Main" gives "Main [2]".
// When all 255 numbers are taken it throws instead of returning a name in use.
QString TKClass_Databases::GetUniqueDatabaseName(const QString& Name) const
{
    if (!FindDataBaseItem(Name))
        return Name;
    for (int n = 1; n <= kMaxUniqueNameNumber; ++n) {
        const QString candidate = Name + QStringLiteral(" [") + QString::number(n) + u']';
        if (!FindDataBaseItem(candidate))
            return candidate;
    }
    throw EKolvexError::CreateStr(QStringLiteral("No free name is left for the database connection \"%1\".").arg(Name));
}

// Places the item before the first entry whose name is equal or greater, ignoring case: "beta"
// goes between "Alpha" and "Gamma" at index 1. The item's name must therefore be set beforehand.
// On return the list owns the entry and the caller's pointer is empty.
qsizetype TKClass_Databases::InsertSorted(TKOwned<TKClass_Database>& item)
{
    const QString name = item->DatabaseName();
    qsizetype index = 0;
    while (index < Count()) {
        TKClass_Database* other = Database(index);
        if (other && other->DatabaseName().compare(name, Qt::CaseInsensitive) >= 0)
            break;
        ++index;
    }
    // Ownership is released after the insert, so if AtInsert throws, the caller's pointer still
    // frees the item.
    AtInsert(index, item.get());
    (void)item.release();
    return index;
}

qsizetype TKClass_Databases::AddAnDB(TKDO_DataBaseType Kind, const QString& Name, const QString& Group,
                                     bool UserDefined)
{
    // Has to be found out before renaming, since the new name is free by definition and the mark
    // for a duplicate would be lost.
    const bool duplicate = FindDataBaseItem(Name) != nullptr;
    const QString name = duplicate ? GetUniqueDatabaseName(Name) : Name;
    auto database = std::make_unique<TPJO_Database>(Kind, name);
    database->DuplicateName = duplicate;
    database->SetKOMGroup(Group);
    database->SetUserRegistry(UserDefined);
    // Looks up the configured name, not the numbered one, so a hidden "Main" stays hidden when it
    // is listed as "Main [1]". User-defined databases are not checked.
    if (!UserDefined && isHidden(Name))
        database->KOMVisible = false;
    TKOwned<TKClass_Database> item = TK_Kolvex::Create<TKClass_Database>();
    // The name is read before the database is moved into the entry, because the local pointer is
    // empty after the move; InsertSorted needs the name too.
    item->SetDatabaseName(database->DatabaseName());
    item->SetKDODatabase(std::move(database));
    return InsertSorted(item);
}

// ---------------------------------------------------------------------------------------------
// Look-up and opening

TKClass_Database* TKClass_Databases::FindDataBaseItem(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Database* item = Database(i);
        if (item && item->DatabaseName().compare(Name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

// Null means either that the name is not listed or that the entry has no database.
TPJO_Database* TKClass_Databases::FindDataBase(const QString& Name) const
{
    TKClass_Database* item = FindDataBaseItem(Name);
    return item ? item->KDODatabase() : nullptr;
}

// Appends to the rows already in the view. The item data is a plain pointer to the list's entry,
// so the rows must be rebuilt after RefreshConfigDataBases or DeleteDataBase.
void TKClass_Databases::GetDBListView(TKDO_DataBaseKinds Kinds, bool VisibleOnly, TKE_CustomListView& Items)
{
    Q_UNUSED(VisibleOnly);
    InitConfigDataBases();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Database* item = Database(i);
        TPJO_Database* database = item ? item->KDODatabase() : nullptr;
        if (!database || !inKinds(Kinds, database->KolvexDBType()))
            continue;
        const TKListItemHandle handle = Items.InsertItemHandle(Items.ItemsCount());
        Items.SetItemCaption(handle, database->DatabaseName());
        Items.SetItemImageIndex(handle, database->CloseImageIndex());
        Items.SetItemData(handle, item);
    }
}

// Unlike GetDBListView this empties the target first. The attached objects are databases still
// owned by their entries, so the receiver must not free them.
void TKClass_Databases::GetDBNames(TKDO_DataBaseKinds Kinds, bool VisibleOnly, TStringList& Names)
{
    Q_UNUSED(VisibleOnly);
    Names.Clear();
    InitConfigDataBases();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Database* item = Database(i);
        TPJO_Database* database = item ? item->KDODatabase() : nullptr;
        if (database && inKinds(Kinds, database->KolvexDBType()))
            Names.AddObject(database->DatabaseName(), database);
    }
}

// Does not load the list itself; callers such as WebServiceDataBaseNeeded do that first. User name
// and password are applied only to a closed database, as an open one keeps the login it was opened
// with.
TPJO_Database* TKClass_Databases::OpenDB(const QString& Name, const QString& UserName, const QString& Password,
                                         bool SkipLogin)
{
    TPJO_Database* database = FindDataBase(Name);
    if (!database)
        raiseNotFound(Name);
    if (!database->IsOpen()) {
        database->SetUserName(UserName);
        database->SetPassword(Password);
        database->KolvexOpen(SkipLogin);
    }
    return database;
}

// Any std::exception of the first attempt, a missing name as well as a failed opening, leads to
// one reload of the list when TryRefresh is set. That reload frees the loaded projects of all
// databases, not just of the named one. A second failure goes to the caller.
TPJO_Database* TKClass_Databases::WebServiceDataBaseNeeded(const QString& Name, const QString& UserName,
                                                           const QString& Password, bool TryRefresh)
{
    InitConfigDataBases();
    try {
        return OpenDB(Name, UserName, Password, true);
    } catch (const std::exception&) {
        if (!TryRefresh)
            throw;
    }
    RefreshConfigDataBases();
    return OpenDB(Name, UserName, Password, true);
}

// Opens with the credentials the database already holds and without skipping the login. An entry
// without a database is reported like a missing name, so the result has one.
TKClass_Database* TKClass_Databases::DataBaseItemNeed(const QString& Name)
{
    TKClass_Database* item = FindDataBaseItem(Name);
    if (!item || !item->KDODatabase())
        throw EKolvexError::CreateResFmt(kMsgDatabaseNotFoundQuoted, {Name});
    if (!item->KDODatabase()->IsOpen())
        item->KDODatabase()->KolvexOpen(false);
    return item;
}

TPJO_Database* TKClass_Databases::DataBaseNeed(const QString& Name)
{
    return DataBaseItemNeed(Name)->KDODatabase();
}

// An unknown name is ignored. Configuration and registry are not changed here, so
// RefreshConfigDataBases lists the database again if it is still set up there.
void TKClass_Databases::DeleteDataBase(const QString& Name)
{
    if (TKClass_Database* item = FindDataBaseItem(Name))
        FreeItem(item);
}

// ---------------------------------------------------------------------------------------------
// Projects

TK_Kolvex* TKClass_Databases::FindProject(const QString& DatabaseName, const QString& PrjID) const
{
    TKClass_Database* item = FindDataBaseItem(DatabaseName);
    return item ? item->FindLoadedProject(PrjID) : nullptr;
}

// With the same id loaded from two databases, the entry that comes first in the list, and so first
// by name, wins.
TK_Kolvex* TKClass_Databases::FindProjectDBIndepend(const QString& PrjID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_Database* item = Database(i)) {
            if (TK_Kolvex* project = item->FindLoadedProject(PrjID))
                return project;
        }
    }
    return nullptr;
}

// Tries in order: the project loaded from the named database, then a search for the id in the
// others, then loading. Suppose "P00001" is loaded from A and the parameters name B. If B is not
// listed, A's project is returned; if B is listed and its check of the id returns normally, it is
// loaded from B as well; otherwise the conflict is raised.
TK_Kolvex* TKClass_Databases::ProjectNeeded(TKClass_ProjectParams& ProjectParams)
{
    const QString prjID = ProjectParams.PrjID();
    const QString databaseName = ProjectParams.PrjDatabaseName();
    if (TK_Kolvex* project = FindProject(databaseName, prjID))
        return project;
    TKClass_Database* other = nullptr;
    // The named entry has already been ruled out above, so a hit here is a different database.
    for (qsizetype i = 0; i < Count() && !other; ++i) {
        TKClass_Database* item = Database(i);
        if (item && item->FindLoadedProject(prjID))
            other = item;
    }
    if (!other)
        return DataBaseItemNeed(databaseName)->ProjectNeeded(ProjectParams);
    TKClass_Database* named = FindDataBaseItem(databaseName);
    if (!named || !named->KDODatabase())
        return other->FindLoadedProject(prjID);
    // The named database is listed: open it and load the project there, unless it holds the
    // id as well (or cannot tell): then the two are in conflict.
    TKClass_Database* namedItem = DataBaseItemNeed(databaseName);
    // Starts as true so that doubt counts as conflict: only an open database whose
    // PRJMAN_PrjIdExist call returns without an exception clears it.
    bool namedHoldsProject = true;
    if (namedItem->KDODatabase()->IsOpen()) {
        try {
            namedItem->KDODatabase()->PRJMAN_PrjIdExist(prjID);
            namedHoldsProject = false;
        } catch (const std::exception&) {
            // the id is registered there, or the project manager cannot be read
        }
    }
    if (!namedHoldsProject)
        return namedItem->ProjectNeeded(ProjectParams);
    try {
        // The error is thrown inside the try so that the handler below can pass it to
        // ReraiseWithMessage, which needs a caught exception to work on.
        const QString otherName = other->DatabaseName();
        const QStringList lines = {
            GetResMessageFmt(kMsgProjectOpenElsewhere, {prjID, otherName}),
            GetResMessageFmt(kMsgProjectOpenAttempt, {prjID, databaseName}),
            GetResMessage(kMsgProjectRenameCause),
            GetResMessageFmt(kMsgProjectRenameRemedy, {otherName, databaseName}),
        };
        throw EKolvexError::CreateStr(lines.join(QStringLiteral("\r\n")));
    } catch (const std::exception& e) {
        // Every path of the function must return or throw, so this call must not return normally.
        ReraiseWithMessage(e, 2, kMsgProjectNotOpened, {prjID, ProjectParams.PrjName()});
    }
}

// The check may rewrite the database name in ProjectParams, so it must run before ProjectNeeded.
// It also loads the list, which ProjectNeeded does not do. DatabaseChanged is true for a
// remembered choice too, not just for a new answer.
TK_Kolvex* TKClass_Databases::ProjectNeededAllowChooseDB(TKClass_ProjectParams& ProjectParams, bool& DatabaseChanged)
{
    DatabaseChanged = CheckChooseDatabaseName(ProjectParams);
    return ProjectNeeded(ProjectParams);
}

// Asks about a missing name at most until it is answered. If "Old" is missing and the user picks
// "New", "Old=New" is stored and later parameters naming "Old" get "New" without a question. The
// chosen name is not looked up here; ProjectNeeded reports it if it is not listed.
bool TKClass_Databases::CheckChooseDatabaseName(TKClass_ProjectParams& ProjectParams)
{
    const QString name = ProjectParams.PrjDatabaseName();
    InitConfigDataBases();
    if (FindDataBaseItem(name))
        return false;
    qsizetype index = -1;
    // A refused name is checked before the remembered choices and keeps its old name, so the user
    // is not asked again until ResetChooseRenameDatabases.
    if (FCancelChooseRenameDatabases.Find(name, index))
        return false;
    const QString chosenBefore = FChoosedRenameDatabases.Values(name);
    if (!chosenBefore.isEmpty()) {
        ProjectParams.SetPrjDatabaseName(chosenBefore);
        return true;
    }
    const QString hint =
        GetResMessageFmt(kMsgLinkDatabaseMissing, {name}) + u' ' + GetResMessage(kMsgLinkDatabaseChoose);
    QString chosen;
    // An accepted dialog with an empty choice is treated like a cancelled one.
    if (!chooseHandler() || !chooseHandler()(hint, name, chosen) || chosen.isEmpty()) {
        // Without a dialog nothing is asked, and nothing is remembered.
        if (chooseHandler())
            FCancelChooseRenameDatabases.Add(name);
        return false;
    }
    FChoosedRenameDatabases.Add(name + u'=' + chosen);
    ProjectParams.SetPrjDatabaseName(chosen);
    return true;
}

void TKClass_Databases::ResetChooseRenameDatabases()
{
    FCancelChooseRenameDatabases.Clear();
    FChoosedRenameDatabases.Clear();
}

// A project already loaded is returned at once. Otherwise the database is opened here with the
// given credentials, because ProjectNeeded takes none and would open a closed database through
// DataBaseItemNeed with those it holds.
TK_Kolvex* TKClass_Databases::VirtualProjectNeeded(const QString& DatabaseName, const QString& UserName,
                                                   const QString& Password, const QString& PrjID, bool SkipLogin)
{
    if (TK_Kolvex* project = FindProject(DatabaseName, PrjID))
        return project;
    InitConfigDataBases();
    if (!FindDataBaseItem(DatabaseName))
        raiseNotFound(DatabaseName);
    TPJO_Database* database = OpenDB(DatabaseName, UserName, Password, SkipLogin);
    // The parameters live only for this call; the entry opens a new project from its own copy of
    // them.
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
    params->SetPrjID(PrjID);
    params->SetPrjDatabaseName(database->DatabaseName());
    return ProjectNeeded(*params);
}

// Passes the database on by name, so unless the project is already loaded the name must be in the
// list; the object itself is not used for opening.
TK_Kolvex* TKClass_Databases::VirtualProjectNeeded(TPJO_Database& Database, const QString& PrjID)
{
    return VirtualProjectNeeded(Database.DatabaseName(), Database.UserName(), Database.Password(), PrjID, true);
}

// The project belongs to the caller and is not entered in any list, so the look-ups here do not
// find it. A failure with std::exception gives an empty result, which the caller has to test.
TKOwned<TK_Kolvex> TKClass_Databases::CreateTempProject(TPJO_Database& Database, const QString& ProjectName,
                                                        const QString& Author)
{
    try {
        IKolvexProjectObjects& projects = ProjectObjectsNeeded();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
        params->SetPrjName(ProjectName);
        params->SetPrjAuthor(Author);
        // The round trip through text with whole seconds drops the milliseconds: 14:05:09.730 is
        // stored as 14:05:09.
        params->SetPrjCreateDate(
            StrDMYToDateTime(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
        params->SetPrjDatabaseName(QStringLiteral("KOLVEX"));
        TKOwned<TK_Kolvex> project = projects.NewProject(Database, *params, nullptr);
        projects.CREATE_Project(*project, true);
        return project;
    } catch (const std::exception&) {
        return {};
    }
}

// As with CreateTempProject the caller owns the project and gets an empty result on failure, but
// an existing project is opened instead of a new one created.
TKOwned<TK_Kolvex> TKClass_Databases::OpenTempProject(TPJO_Database& Database,
                                                      const TKClass_ProjectParams& ProjectParams)
{
    try {
        IKolvexProjectObjects& projects = ProjectObjectsNeeded();
        TKOwned<TK_Kolvex> project = projects.NewProject(Database, ProjectParams, nullptr);
        projects.PROJECT_Open(*project);
        return project;
    } catch (const std::exception&) {
        return {};
    }
}

// A database that is not listed is ignored. Pointers to the removed project are invalid
// afterwards, as its entry owned it.
void TKClass_Databases::RemoveProject(const TKClass_ProjectParams& ProjectParams)
{
    if (TKClass_Database* item = FindDataBaseItem(ProjectParams.PrjDatabaseName()))
        item->RemoveProject(ProjectParams.PrjID());
}

void TKClass_Databases::RemoveDatabaseProjects(const QString& DatabaseName)
{
    if (TKClass_Database* item = FindDataBaseItem(DatabaseName))
        item->RemoveAllProjects();
}

void TKClass_Databases::RemoveAllProjects()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_Database* item = Database(i))
            item->RemoveAllProjects();
    }
}

// ---------------------------------------------------------------------------------------------
// Object paths

TK_Kolvex* TKClass_Databases::ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem)
{
    // Without a step there is nothing that could own a copy, so the live list itself is returned.
    if (!pathItem)
        return this;
    // The reduction runs on a copy, so the live entries keep the children that object-path reads
    // have filled.
    TKOwned<TK_Kolvex> copy = CreateCopy();
    for (qsizetype i = 0; i < copy->Count(); ++i) {
        if (TK_Kolvex* item = copy->CollectionItemClass(i))
            item->ObjectPathReduceData();
    }
    // The plain pointer is taken before the move empties the owner. It stays valid as long as the
    // step keeps the instance.
    TK_Kolvex* result = copy.get();
    pathItem->SetKolvexClassInstance(std::move(copy));
    return result;
}

// A found database entry is opened before it is returned, so that the next step of the path can
// read from it; an opening error goes to the caller. Any other result, including none, is passed
// on untouched.
TK_Kolvex* TKClass_Databases::ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem)
{
    InitConfigDataBases();
    TK_Kolvex* found = TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
    auto* item = ObjectAs<TKClass_Database>(found);
    if (!item)
        return found;
    QString userName;
    QString password;
    // Without database options on the step both credentials stay empty.
    if (auto* options = ObjectAs<TKClass_PathItemOptionsDatabase>(pathItem ? pathItem->PathItemOptions() : nullptr)) {
        userName = options->Username();
        password = options->Password();
    }
    OpenDB(item->DatabaseName(), userName, password, true);
    return item;
}

// ---------------------------------------------------------------------------------------------

TKClass_Databases* GetDatabases()
{
    TKClass_KolvexApplication* root = KolvexApplicationRoot();
    return root ? ObjectAs<TKClass_Databases>(root->Databases()) : nullptr;
}

// Ties the class ids to the classes, which must happen before stored data or object paths with
// these ids are resolved.
void RegisterDatabaseListClasses()
{
    RegisterModelClass<TKClass_SystemConfiguration>(SystemConfigurationClassID);
    RegisterModelClass<TKClass_Database>(DatabaseClassID);
    RegisterModelClass<TKClass_Databases>(DatabasesClassID);
    RegisterModelClass<TKClass_PathItemOptionsDatabase>(PathItemOptionsDatabaseClassID);
}

namespace TK_Databases_impl {
namespace {

constexpr quint16 kMsgWriteProtected = 2624;   // "The database or the project is write protected !"
constexpr quint16 kMsgNoObjectCreate = 2621;   // "... you are not allowed to create a new object."

class TDatabaseObjectPathRights : public IKolvexObjectPathRights {
public:
    // After the base check it climbs from the parent, itself included, to the nearest database
    // entry, which alone decides. A parent outside any database passes with the base check.
    void CheckInsertObject(const TKClass_KolvexObjectPath& parentPath, const TK_Kolvex& parent,
                           quint16 kolvexClassGUID, const TKClass_KolvexObjectPathItem& pathItem) const override
    {
        IKolvexObjectPathRights::CheckInsertObject(parentPath, parent, kolvexClassGUID, pathItem);
        for (const TK_Kolvex* object = &parent; object; object = object->ParentKolvex) {
            // The cast serves only the look-up by class; the object is just read here.
            const auto* item = ObjectAs<TKClass_Database>(const_cast<TK_Kolvex*>(object));
            if (!item)
                continue;
            const TPJO_Database* database = item->KDODatabase();
            // Copies of an entry carry no database, so there are no rights to ask for.
            if (!database)
                return;
            // Write protection is tested first, so a read-only database that also forbids adding
            // reports 2624 and not 2621.
            if (database->IsReadOnly())
                throw EKolvexError::CreateRes(kMsgWriteProtected);
            if (!database->CanAddLoc())
                throw EKolvexError::CreateRes(kMsgNoObjectCreate);
            return;
        }
    }
};

} // namespace
} // namespace TK_Databases_impl

// Hands over ownership of the rights object, which has no state of its own.
void InstallDatabaseObjectPathRights()
{
    InstallObjectPathRights(std::make_unique<TK_Databases_impl::TDatabaseObjectPathRights>());
}
