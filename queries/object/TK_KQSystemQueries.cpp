// The system queries and the requirement tests of the query configuration.
#include "queries/object/TK_KQSystemQueries.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/connection/KDO_Database.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

namespace TK_KQSystemQueries_impl {
namespace {

// Keeps object queries read from *.KSQ files in one list and decides in which database, and under
// which node, each of them applies. LoadSysQueries fills the list with one item per file, and each
// item wraps a TKClass_KQQuery as its child. Questions about execution go from the list through
// the item to the query's CheckSysExecuteCondition, which ends in FirstFailedRequirement of its
// configuration. Changed queries go back to disk in two steps: GetChangedQueryFiles names the
// files, SaveSysQueries writes them. The program-wide list exists only between
// CreateKolvexKQSystemQueries and FreeKolvexKQSystemQueries, so its users have to expect null.
const QString kUsername = QStringLiteral("Username");
const QString kADOConnectionHas = QStringLiteral("ADOConnectionHas");
const QString kLOCTYPE = QStringLiteral("LOCTYPE");
const QString kDatType = QStringLiteral("DatType");

// The values of the entries of the type; empty when the list has none.
QStringList requirementValues(const TKClass_StringList* List, const QString& Type)
{
    // A null list counts as no entries, so the requirement tests below loop over nothing and pass.
    TStringList values;
    if (List)
        List->GetConditionList(Type, values);
    QStringList result;
    for (qsizetype i = 0; i < values.Count(); ++i)
        result.append(values.Strings(i));
    return result;
}

TKOwned<TKClass_KQSystemQueries>& programList()
{
    // Built on the first call and empty until CreateKolvexKQSystemQueries fills it, so no other
    // static object can meet it before its construction.
    static TKOwned<TKClass_KQSystemQueries> list;
    return list;
}

// The message text of a default-query name that is a message id (a number other than 0); the
// name itself otherwise. IsMessage tells which.
QString defaultQueryName(const QString& Name, bool& IsMessage)
{
    // Blanks are trimmed only for the number test; a name that is text comes back as it was
    // written.
    bool number = false;
    const qint32 id = Name.trimmed().toInt(&number);
    // The upper bound guards the cast to quint16: "4601" is an id, but "70000" would wrap to 4464
    // and fetch a wrong message, so it stays text, as do "0" and "-5".
    IsMessage = number && id > 0 && id <= 0xFFFF;
    return IsMessage ? GetResMessage(quint16(id)) : Name;
}

} // namespace
} // namespace TK_KQSystemQueries_impl

// ---- Requirement tests of the configuration

bool TKClass_KQConfig::LTPHasAllObjects(const IKolvexObjectTypeDefinitions* Definitions) const
{
    // Every LOCTYPE entry must be a known object type. A null Definitions fails only when there is
    // at least one entry, and FirstFailedRequirement relies on that.
    for (const QString& type : TK_KQSystemQueries_impl::requirementValues(QueryConditions(),
                                                                           TK_KQSystemQueries_impl::kLOCTYPE)) {
        if (!Definitions || !Definitions->HasObjectType(type.trimmed()))
            return false;
    }
    return true;
}

bool TKClass_KQConfig::INVHasAllDatTypes(const TKClass_MeasurementDescription* Description) const
{
    // Works like LTPHasAllObjects, with the data types of the measurement description: without
    // entries even a null Description passes.
    for (const QString& type : TK_KQSystemQueries_impl::requirementValues(QueryConditions(),
                                                                           TK_KQSystemQueries_impl::kDatType)) {
        if (!Description || !Description->DATATYPE_COMPLEX_FindDataType(type.trimmed()))
            return false;
    }
    return true;
}

bool TKClass_KQConfig::ADOConnectionHas(const QString& ConnectionText) const
{
    // Each entry must occur somewhere in the connection text. With the entries "server=db1" and
    // "port=5", the text "Server=DB1;Port=5432" passes. Entries are not trimmed here, so blanks
    // inside them count.
    for (const QString& part : TK_KQSystemQueries_impl::requirementValues(
             QueryConditions(), TK_KQSystemQueries_impl::kADOConnectionHas)) {
        if (!ConnectionText.contains(part, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString TKClass_KQConfig::FirstFailedRequirement(const TKDODatabase& Database) const
{
    using namespace TK_KQSystemQueries_impl;
    // The tests run in a fixed order and the first failure gives its key as the result. An empty
    // string means that all of them hold, which is how CheckConfigCondition reads it.
    const TKClass_StringList* conditions = QueryConditions();
    if (conditions && !conditions->ConditionOK(kUsername, Database.KDO_GetObjOwner()))
        return kUsername;
    if (!ADOConnectionHas(Database.ADOConStr()))
        return kADOConnectionHas;
    // Only a project database has object types and measurement descriptions. Any other database
    // hands null to the next two tests and so fails as soon as a LOCTYPE or DatType entry exists.
    const auto* project = dynamic_cast<const TPJO_Database*>(&Database);
    if (!LTPHasAllObjects(project ? &project->DatabaseOTD() : nullptr))
        return kLOCTYPE;
    if (!INVHasAllDatTypes(project ? &project->DatabaseINV() : nullptr))
        return kDatType;
    return QString();
}

// ---- Configuration tests of the object query

bool TKClass_KQQuery::CheckConfigCondition(const TKDODatabase& Database) const
{
    return GetQueryConfig()->FirstFailedRequirement(Database).isEmpty();
}

bool TKClass_KQQuery::CheckSysExecuteCondition(TKQ_QueryParentNodeType NodeType, const TKDODatabase& Database) const
{
    // The kind of query and the parent node are compared first, so the database requirements are
    // evaluated only for queries that could appear under this node.
    return GetQueryType() == kqkqt_SysExecute &&
           GetQueryConfig()->ConfigSysExecute()->GetParentNodeType() == NodeType && CheckConfigCondition(Database);
}

bool TKClass_KQQuery::CheckSysTemplateCondition(const TKDODatabase& Database) const
{
    // A query has one type, so one that passes here can't pass CheckSysExecuteCondition as well.
    return GetQueryType() == kqkqt_SysTemplate && CheckConfigCondition(Database);
}

// ---- TKClass_KQSystemQuery

void TKClass_KQSystemQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The child index given here is the one Query() reads; the two must stay the same.
    InitKolvexClass(ClassOf<TKClass_KQQuery>(), ObjQuery, 1);
}

void TKClass_KQSystemQuery::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FFileName.clear();
    FRelativeFileName.clear();
}

QString TKClass_KQSystemQuery::RelativeFileName() const
{
    // With the path "/q/sub/a.KSQ" and no relative name set, the result is "a.KSQ"; the part
    // "sub/" is known only if the loading list stored it.
    return FRelativeFileName.isEmpty() ? QFileInfo(FFileName).fileName() : FRelativeFileName;
}

void TKClass_KQSystemQuery::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The source may be of another class; then only the base part is taken. Both paths must come
    // along, because GetChangedQueryFiles recognises an item from another folder by its full path
    // and moves it by its relative one.
    if (const auto* other = dynamic_cast<const TKClass_KQSystemQuery*>(source)) {
        FFileName = other->FFileName;
        FRelativeFileName = other->FRelativeFileName;
    }
}

TKClass_KQQuery* TKClass_KQSystemQuery::Query() const
{
    return GetObjectAs<TKClass_KQQuery>(ObjQuery);
}

TK_Kolvex* TKClass_KQSystemQuery::GetKQQuery() const
{
    return Query();
}

bool TKClass_KQSystemQuery::CheckAddQueryToKOM(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database,
                                               const QString& Condition, TKQ_QueryResultTypes ResultTypes) const
{
    // ResultTypes is a bit set: the query's result type is turned into its bit and must be
    // contained in it.
    const TKClass_KQQuery* query = Query();
    if (!query || !query->CheckSysExecuteCondition(NodeType, Database) ||
        (ResultTypes & KQQueryResultTypeBit(query->GetQueryResultType())) == 0)
        return false;
    // For other node kinds Condition is not looked at, which is why FindReplaceDefaultQuery can
    // pass an empty one.
    if (NodeType != kqqn_Location && NodeType != kqqn_Mespoint)
        return true;
    // These are the conditions of the node, not those of the database: the same key LOCTYPE here
    // tests the object type of one node, while LTPHasAllObjects tests what the database defines.
    const TKClass_StringList* nodeConditions = query->GetQueryConfig()->ConfigSysExecute()->NodeConditions();
    return !nodeConditions || nodeConditions->ConditionOK(TK_KQSystemQueries_impl::kLOCTYPE, Condition);
}

QString TKClass_KQSystemQuery::UserClassName() const
{
    // Only the last extension is cut: "a.b.KSQ" gives "a.b".
    return QFileInfo(FFileName).completeBaseName();
}

QVariant TKClass_KQSystemQuery::GetSortValue() const
{
    return UserClassName();
}

bool TKClass_KQSystemQuery::CollectionCompareItemID(QString& id) const
{
    // The folder takes no part in the id: "x/wells.KSQ" and "y/Wells.KSQ" both give "WELLS".
    id = UserClassName().toUpper();
    return true;
}

// ---- TKClass_KQSystemQueries

void TKClass_KQSystemQueries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQSystemQuery>());
}

void TKClass_KQSystemQueries::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FFolder.clear();
}

void TKClass_KQSystemQueries::InitHelpClassID()
{
    FHelpClassID = 9038;
}

TKClass_KQSystemQuery* TKClass_KQSystemQueries::SystemQuery(qsizetype Index) const
{
    return ObjectAs<TKClass_KQSystemQuery>(CollectionItemClass(Index));
}

TKClass_KQSystemQuery* TKClass_KQSystemQueries::AddSystemQuery()
{
    return ObjectAs<TKClass_KQSystemQuery>(AddClassToCollection(ClassOf<TKClass_KQSystemQuery>()));
}

QString TKClass_KQSystemQueries::UserClassName() const
{
    return MessageText(4601);
}

void TKClass_KQSystemQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KQSystemQuery>();
    options.HintRes = 4601;
    options.MinItemCount = 0;
    options.OrderImportant = false;
}

void TKClass_KQSystemQueries::LoadSysQueries(const QString& AFolder)
{
    // Items of the earlier load go first, so pointers taken from the list must not be kept across
    // this call.
    FreeAll();
    try {
        QString folder = AFolder;
        if (folder.isEmpty()) {
            const TKClass_KolvexConfig* config = ProgramConfig();
            folder = config ? config->GetConfigSystem()->GetQueryDefFolder() : QString();
        }
        // The trailing delimiter matters twice. It makes the cut below give "sub/a.KSQ" from
        // "/q/sub/a.KSQ", and it keeps "/q2/a.KSQ" from passing as a file of "/q/" in
        // GetChangedQueryFiles.
        FFolder = folder.isEmpty() ? QString() : EFO_IncludeTrailingDelimiter(folder);
        // A folder that doesn't exist stays in FFolder, so items can still be moved into it and
        // saved there.
        if (FFolder.isEmpty() || !QFileInfo(FFolder).isDir())
            return;
        TStringList files;
        EFO_ListFilesInTree(FFolder, QStringLiteral("*.KSQ"), files, true, false);
        for (qsizetype i = 0; i < files.Count(); ++i) {
            // Both names are set before the file is read, so an item whose file fails can still be
            // found by its path.
            TKClass_KQSystemQuery* item = AddSystemQuery();
            item->SetFileName(files.Strings(i));
            item->SetRelativeFileName(files.Strings(i).mid(FFolder.size()));
            // The inner block confines a failure to one file; the loop goes on with the next one.
            try {
                item->Query()->LoadKolvexClassFromFile(files.Strings(i), true);
            } catch (...) {
                // The item stays with what was read.
            }
        }
    } catch (...) {
    }
}

bool TKClass_KQSystemQueries::HasNodeQueries(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database) const
{
    // Result types and the LOCTYPE entries of the node are not tested here, so true doesn't
    // promise that CheckAddQueryToKOM accepts a query for one particular node.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KQSystemQuery* item = SystemQuery(i);
        if (item && item->Query() && item->Query()->CheckSysExecuteCondition(NodeType, Database))
            return true;
    }
    return false;
}

TKClass_KQSystemQuery* TKClass_KQSystemQueries::FindReplaceDefaultQuery(TKDODatabase& Database,
                                                                        TKQ_QueryResultTypes ResultTypes,
                                                                        const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KQSystemQuery* item = SystemQuery(i);
        TKClass_KQQuery* query = item ? item->Query() : nullptr;
        if (!query || !query->ReplaceDefaultKolvexQuery())
            continue;
        bool isMessage = false;
        // A stored name "4601" is compared by the text of message 4601, so Name has to be the
        // displayed text and not the id.
        const QString replaced = TK_KQSystemQueries_impl::defaultQueryName(query->DefaultKolvexQueryName(), isMessage);
        if (replaced.compare(Name, Qt::CaseInsensitive) != 0 ||
            !item->CheckAddQueryToKOM(kqqn_ProjectQueries, Database, QString(), ResultTypes))
            continue;
        // This changes the query held in the list, although the method is const, and the name
        // stays after the call. A default name kept as text leaves the query's own name alone.
        if (isMessage)
            query->SetQueryName(replaced);
        return item;
    }
    return nullptr;
}

TKClass_KQSystemQuery* TKClass_KQSystemQueries::FindSystemQueryByFileName(const QString& AFileName) const
{
    // The paths are compared as strings and are not normalised, so the caller must write
    // separators as the loaded names do.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KQSystemQuery* item = SystemQuery(i);
        if (item && item->FileName().compare(AFileName, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

void TKClass_KQSystemQueries::SysQueryChanged(const TKClass_KQQuery& Query, const QString& AFileName)
{
    // The copy goes into the existing query, so the item keeps its paths. Nothing is written to
    // disk here.
    TKClass_KQSystemQuery* item = FindSystemQueryByFileName(AFileName);
    if (item && item->Query())
        item->Query()->AssignClass(&Query);
}

void TKClass_KQSystemQueries::GetChangedQueryFiles(QStringList& FileNames, const TKClass_KQSystemQueries& OlderSet)
{
    // Only items of this list are looked at: a file that just the older set has is not reported.
    // Names are appended, so earlier entries of FileNames stay.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KQSystemQuery* item = SystemQuery(i);
        if (!item)
            continue;
        // With FFolder "/b/", the item "/a/sub/x.KSQ" with the relative name "sub/x.KSQ" becomes
        // "/b/sub/x.KSQ". This must come before the search in the older set, which goes by the new
        // path.
        if (!FFolder.isEmpty() && !item->FileName().startsWith(FFolder, Qt::CaseInsensitive)) {
            const QString relative = item->RelativeFileName();
            item->SetFileName(FFolder + relative);
            item->SetRelativeFileName(relative);
        }
        const TKClass_KQSystemQuery* older = OlderSet.FindSystemQueryByFileName(item->FileName());
        if (!older || !item->Compare_ClassIdenticalWith(older))
            FileNames.append(item->FileName());
    }
}

void TKClass_KQSystemQueries::SaveSysQueries(const QStringList& FileNames) const
{
    for (const QString& file : FileNames) {
        // The folders are made before the item is looked up, so they appear even for a name that
        // no item has. An exception while saving leaves the loop, and the files after it stay
        // unwritten.
        EFO_ForceFilePath(file);
        if (const TKClass_KQSystemQuery* item = FindSystemQueryByFileName(file); item && item->Query())
            item->Query()->SaveKolvexClassToFile(file);
    }
}

// ---- The program's list

TKClass_KQSystemQueries* KolvexKQSystemQueries()
{
    return TK_KQSystemQueries_impl::programList().get();
}

TKClass_KQSystemQueries& CreateKolvexKQSystemQueries()
{
    // Bound by reference, so that the assignment below fills the shared owner.
    auto& list = TK_KQSystemQueries_impl::programList();
    if (!list)
        list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    return *list;
}

void FreeKolvexKQSystemQueries()
{
    // Pointers and references handed out by the two functions above end here.
    TK_KQSystemQueries_impl::programList().reset();
}
