// STORED FORMAT: the object query. A change needs a round-trip test.
#include "queries/object/TK_KQQuery.h"

#include "config/TK_FavouredLayout.h"
#include "config/TK_FavouredURL.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_ObjQueries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/DateUtils.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberParsing.h"
#include "db/bas/KDO_BASE.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQWhere.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"

namespace TK_KQQuery_impl {
namespace {

constexpr quint16 kMsgUnnamed = 1955;
constexpr quint16 kMsgQuery = 2384;
constexpr quint16 kMsgInvalidObjectID = 5931;
const QString kCRLF = QStringLiteral("\r\n");

// The idents of the older form this program wrote before the single queries existed.
constexpr quint8 kStandInLocDesc = 200;
// ConvertStandInForm takes a child with an ident from kStandInLocDesc to kStandInResultObjects as
// the sign of the older form. The seven idents must stay one unbroken range with those two at its
// ends, or the scan misses a value or matches a foreign one.
constexpr quint8 kStandInTableSetPrefix = 201;
constexpr quint8 kStandInInvDesc = 202;
constexpr quint8 kStandInInvRegType = 203;
constexpr quint8 kStandInSysExecuteNotEmpty = 204;
constexpr quint8 kStandInProjectReferences = 205;
constexpr quint8 kStandInResultObjects = 206;

// The text between the first and the last single quote, doubled quotes made single; empty
// without a quoted part.
QString quotedValue(const QString& Condition)
{
    // Example: for = 'A''B' the first quote is at 2 and the last at 7, so the four characters A''B
    // are cut out and become A'B. A text with a single quote mark gives open equal to close and so
    // an empty result.
    const qsizetype open = Condition.indexOf(u'\'');
    const qsizetype close = Condition.lastIndexOf(u'\'');
    if (open < 0 || close <= open)
        return QString();
    return Condition.mid(open + 1, close - open - 1).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// The physical name of an object table of the table set.
QString locTable(const QString& Prefix, const QString& Table)
{
    // The prefix "DB1" with "LOCREG" gives "DB1_LOC_LOCREG". The standard constructors use this
    // name both as a table and as the alias in front of their field names.
    return Prefix + QStringLiteral("_LOC_") + Table;
}

// The first condition of the first group of the single query; none without one.
const TKClass_KQAnd* firstCondition(const TKClass_KQSingleQuery* SingleQuery)
{
    // Each level is checked before the next is read, since a single query may have no condition
    // tree, no group or an empty group. GetLocDesc and GetInvDesc turn the null result into an
    // empty text.
    const TKClass_KQWhere* where = SingleQuery ? SingleQuery->GetWhere() : nullptr;
    const TKClass_KQOr* group = where && where->GroupCount() > 0 ? where->Group(0) : nullptr;
    const TKClass_KQAnds* ands = group ? group->GetAnds() : nullptr;
    return ands && ands->ConditionCount() > 0 ? ands->Condition(0) : nullptr;
}

// The project id and object number of a stored hit "project id,object number"; false for
// another text.
bool splitStandInHit(const QString& Hit, QString& ProjectID, qint32& ObjectID)
{
    // The split is at the last comma, so a comma inside the project id stays part of it:
    // "ABC123,45" gives "ABC123" and 45. When the number does not convert, ProjectID is already
    // filled, so callers must look at the return value first.
    const qsizetype comma = Hit.lastIndexOf(u',');
    if (comma < 0)
        return false;
    ProjectID = Hit.left(comma);
    return TryTextToInt32(Hit.mid(comma + 1), ObjectID);
}

// The loaded string list with the ident as texts.
QStringList loadedStrings(const TK_Kolvex& Loaded, quint8 Ident)
{
    auto* list = Loaded.GetObjectAs<TK_KolvexLoaded>(Ident);
    if (!list)
        return {};
    // The raw loaded record is turned into a real string list that lives for this function alone,
    // which is why the texts are copied out before it returns. The static_cast below relies on the
    // class passed here.
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(TK_KolvexClass::Of<TKClass_StringList>(), list, nullptr);
    const auto* strings = static_cast<const TKClass_StringList*>(object.get());
    QStringList texts;
    for (qsizetype i = 0; i < strings->Count(); ++i)
        texts.append(strings->GetString(i));
    return texts;
}

// A value of the stand-in form that does not convert (a damaged file) reads as not set; the
// rest of the query is kept.
bool standInBoolean(const TK_Kolvex& Loaded, quint8 Ident)
{
    // Just the conversion error is absorbed here; any other exception still ends the load. A flag
    // read as false leaves the matching setting at its default in ConvertStandInForm.
    try {
        return Loaded.GetPVBoolean(Ident);
    } catch (const EConvertError&) {
        return false;
    }
}

qint32 standInInt32(const TK_Kolvex& Loaded, quint8 Ident)
{
    // The 0 for a damaged number selects neither FILREG nor PRBREG in AddInvTypeQuery, so the
    // query is then built on LOCREG alone.
    try {
        return Loaded.GetPVInt32(Ident);
    } catch (const EConvertError&) {
        return 0;
    }
}

// A text of the stand-in form. A stored value that has no text (a date that is no finite
// number or lies outside the calendar) is a damaged file: the stream's error, as for any
// other damaged record.
QString standInText(const TK_Kolvex& Loaded, quint8 Ident)
{
    try {
        return Loaded.GetPVString(Ident);
    } catch (const EConvertError& e) {
        throw EStreamError(e.Message());
    }
}

// The old sort of a displayed field: 0 ascending, 1 descending, 2 none.
TKQ_VisualSort convertedVisualSort(quint8 Old)
{
    // The old numbers can't be cast to TKQ_VisualSort, whose ordinals start with kqvs_NoSort: an
    // old 0 (ascending) would become unsorted and an old 1 (descending) would become ascending.
    // Any value other than 0 and 1 counts as unsorted.
    switch (Old) {
    case 0: return kqvs_AscSort;
    case 1: return kqvs_DescSort;
    default: return kqvs_NoSort;
    }
}

TKQ_QueryType convertedQueryType(TKQ_ObjQueryArt Old)
{
    // The switch has no default label, so a compiler can warn when an enumerator is added and not
    // mapped. The return after it catches a stored number that matches no enumerator.
    switch (Old) {
    case lqa_AllLocs: return kqkqt_AllObjects;
    case lqa_LocTypes: return kqkqt_LocTypes;
    case lqa_User: return kqkqt_User;
    case lqa_InvTypes: return kqkqt_InvTypes;
    case lqa_SysConfig: return kqkqt_UserSys;
    case lqa_ExtObj: return kqkqt_ExtObj;
    }
    return kqkqt_User;
}

} // namespace
} // namespace TK_KQQuery_impl

// ---------------------------------------------------------------------------------------------
// Schema

void TKClass_KQQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true. Setting it without that test
    // would overwrite the name on every pass through here, and the same holds for the three type
    // properties below.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropQueryName))
        SetQueryName(GetResMessage(TK_KQQuery_impl::kMsgUnnamed));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropQueryType))
        SetQueryType(kqkqt_User);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropQueryExecuteType))
        SetQueryExecuteType(kqqet_sqlselect);
    // A new query thus starts as a user query that selects locations by SQL. Standard constructors
    // such as InitKLQQuery, which set none of these types, rely on these defaults.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropQueryResultType))
        SetQueryResultType(kqqrt_loc);
    InitKolvexClass(ClassOf<TKClass_KQConfig>(), ObjQueryConfig, 1);
    InitKolvexClass(ClassOf<TKClass_KQQueries>(), ObjQueries);
    InitKolvexClass(ClassOf<TKClass_KQResult>(), ObjQueryResult);
    InitKolvexClass(ClassOf<TKClass_PreSelections>(), ObjQuerySelections);
    InitKolvexClass(ClassOf<TKClass_FavouredQueryLayouts>(), ObjFavouredQueryLayouts);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowForeignObjects);
    InitKolvexClass(ClassOf<TKClass_EGIS_LayerConfig>(), ObjEGIS_LayerConfig);
    InitKolvexClass(ClassOf<TKClass_FavouredQueryURLs>(), ObjFavouredQueryURLs);
    InitProperty(ClassOf<TK_PropertyByte>(), PropReplaceDefaultKolvexQuery);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultKolvexQueryName);
}

void TKClass_KQQuery::AfterInitProperties()
{
    // The conversion has to wait until the properties and children exist, because it writes into
    // the configuration, the result and the list of single queries. Without a loaded record there
    // is nothing to convert.
    TK_Kolvex::AfterInitProperties();
    if (LoadedKolvex)
        ConvertStandInForm(*LoadedKolvex);
}

void TKClass_KQQuery::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FExecuted = false;
    FRecCnt = 0;
    GetNewParams = false;
    FTemplateObjID.clear();
    FSavedResults.reset();
    // An index of -1 means that no result is detached; BeforeTKStore and AfterTKStore set and
    // clear it together with FSavedResults.
    FSavedResultsIndex = -1;
    FAllTemplates.reset();
}

void TKClass_KQQuery::FreeRuntimeFields()
{
    // If the query is destroyed between BeforeTKStore and AfterTKStore, the detached result is no
    // longer among its children, and this is where it is freed.
    FSavedResults.reset();
    FAllTemplates.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KQQuery::AssignRuntime(const TK_Kolvex* source)
{
    // Of this class's run-time fields only the template object id goes over to the copy. The
    // executed flag, the record count and a detached result belong to the one instance and are not
    // taken along.
    TK_Kolvex::AssignRuntime(source);
    if (const auto* query = dynamic_cast<const TKClass_KQQuery*>(source))
        FTemplateObjID = query->FTemplateObjID;
}

void TKClass_KQQuery::InitHelpClassID()
{
    FHelpClassID = 7798;
}

TKClass_KQConfig* TKClass_KQQuery::GetQueryConfig() const
{
    return GetObjectAs<TKClass_KQConfig>(ObjQueryConfig);
}

TKClass_KQQueries* TKClass_KQQuery::GetQueries() const
{
    return GetObjectAs<TKClass_KQQueries>(ObjQueries);
}

TKClass_KQResult* TKClass_KQQuery::GetQueryResult() const
{
    // While the query is being stored, its result may be detached from the children. Handing out
    // the detached one keeps callers working in that phase, where the lookup by ident would find
    // nothing.
    if (FSavedResults)
        return static_cast<TKClass_KQResult*>(FSavedResults.get());
    return GetObjectAs<TKClass_KQResult>(ObjQueryResult);
}

TKClass_PreSelections* TKClass_KQQuery::GetQuerySelections() const
{
    return GetObjectAs<TKClass_PreSelections>(ObjQuerySelections);
}

TKClass_FavouredQueryLayouts* TKClass_KQQuery::GetFavouredQueryLayoutsChild() const
{
    return GetObjectAs<TKClass_FavouredQueryLayouts>(ObjFavouredQueryLayouts);
}

TKClass_EGIS_LayerConfig* TKClass_KQQuery::GetEGIS_LayerConfig() const
{
    return GetObjectAs<TKClass_EGIS_LayerConfig>(ObjEGIS_LayerConfig);
}

TKClass_FavouredLayouts* TKClass_KQQuery::GetFavouredQueryLayouts(bool ForResultObjects) const
{
    // ForResultObjects selects the layouts for the hits, otherwise those for the query itself. A
    // missing child gives null, so callers have to test the result.
    const TKClass_FavouredQueryLayouts* layouts = GetFavouredQueryLayoutsChild();
    if (!layouts)
        return nullptr;
    return ForResultObjects ? layouts->ResultLayouts() : layouts->QueryLayouts();
}

TKClass_FavouredQueryURLs* TKClass_KQQuery::GetFavouredQueryURLs() const
{
    return GetObjectAs<TKClass_FavouredQueryURLs>(ObjFavouredQueryURLs);
}

TKClass_KQSingleQuery* TKClass_KQQuery::FirstSingleQuery() const
{
    // The queries child is dereferenced unchecked, so this may be called only after InitProperties
    // has created it. An empty list, or a first entry of another class, gives null.
    const TKClass_KQSingleQueries* queries = GetQueries()->GetSingleQueries();
    return queries->Count() > 0 ? dynamic_cast<TKClass_KQSingleQuery*>(queries->SingleQuery(0)) : nullptr;
}

TKClass_KQSingleQuery* TKClass_KQQuery::AddSingleQuery()
{
    // The new single query is appended and belongs to the list, so callers keep a plain pointer
    // and do not delete it. The cast relies on the class requested in the call.
    return static_cast<TKClass_KQSingleQuery*>(
        GetQueries()->GetSingleQueries()->AddClassToCollection(ClassOf<TKClass_KQSingleQuery>()));
}

// ---------------------------------------------------------------------------------------------
// Execution

void TKClass_KQQuery::MakeResultFromObjectID(const TKDODatabase& Database, const QString& ObjectID, bool Clear)
{
    TKClass_KQResult* result = GetQueryResult();
    if (Clear)
        result->Clear();
    // An object id has exactly 16 characters and no "$". This check must come before the cuts
    // below, which assume fixed positions.
    if (ObjectID.size() != 16 || ObjectID.contains(u'$'))
        throw EKolvexError::CreateResFmt(TK_KQQuery_impl::kMsgInvalidObjectID, {ObjectID});
    // The last three characters tell the two kinds of hit apart: "ABC1230045000000" ends in "000"
    // and is a location, while "ABC1230045XYZ007" ends in "007" and is a measuring point. The id
    // is also passed as the visible name, since no other name is known here.
    if (ObjectID.mid(13, 3) == QStringLiteral("000")) {
        result->GetObjects()->AddLocationObject(ObjectID, ObjectID);
        SetQueryResultType(kqqrt_loc);
    } else {
        result->GetObjects()->AddMesPointObject(ObjectID, ObjectID);
        SetQueryResultType(kqqrt_mes);
    }
    const QString prjID = ObjectID.left(6);
    // The project, "ABC123" in that example, is entered once however many ids share it. The new
    // entry gets the name of the database the caller works with.
    if (!result->GetProjects()->FindProjectParams(prjID)) {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(prjID);
        params->SetPrjDatabaseName(Database.DatabaseName());
        result->CheckAddProject(*params);
    }
    FExecuted = true;
}

void TKClass_KQQuery::MakeResultFromObjectIDs(const TKDODatabase& Database, const TStringList& ObjectIDs)
{
    // The result is emptied once up front, and each call below gets false for Clear; with true,
    // every id would wipe out the hits before it. An invalid id throws out of the loop with the
    // earlier hits already added.
    GetQueryResult()->Clear();
    for (qsizetype i = 0; i < ObjectIDs.Count(); ++i)
        MakeResultFromObjectID(Database, ObjectIDs.Strings(i), false);
}

// ---------------------------------------------------------------------------------------------
// Inspection

QString TKClass_KQQuery::GetLocDesc() const
{
    if (GetQueryType() != kqkqt_LocTypes)
        return QString();
    // This reads back what InitLocTypeQuery wrote: a first condition of = 'ABC' gives ABC. The
    // type must therefore stay the first condition of the first group; a query without a condition
    // gives an empty text.
    const TKClass_KQAnd* condition = TK_KQQuery_impl::firstCondition(FirstSingleQuery());
    return condition ? TK_KQQuery_impl::quotedValue(condition->Condition()) : QString();
}

QString TKClass_KQQuery::GetInvDesc() const
{
    // The counterpart for AddInvTypeQuery: from LIKE '__________ABC___' the three characters at
    // index 10 are taken, giving ABC. The wildcard character itself does not matter, as the cut
    // goes by position.
    if (GetQueryType() != kqkqt_InvTypes)
        return QString();
    // The pattern holds ten wildcards, the type and three wildcards.
    const TKClass_KQAnd* condition = TK_KQQuery_impl::firstCondition(FirstSingleQuery());
    return condition ? TK_KQQuery_impl::quotedValue(condition->Condition()).mid(10, 3) : QString();
}

bool TKClass_KQQuery::CanCreateLoc() const
{
    // Creating an object needs a query that would show it without further conditions, or one whose
    // object type is known. Any other kind, and a missing list of type definitions, answers no.
    switch (GetQueryType()) {
    case kqkqt_AllObjects:
    case kqkqt_AllObjectsReplace:
        return true;
    case kqkqt_LocTypes: {
        const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
        return types && types->HasObjectType(GetLocDesc(), true);
    }
    default:
        return false;
    }
}

bool TKClass_KQQuery::CanDuplicateLoc() const
{
    // Groups and other kinds of execution are ruled out before the query type is looked at. A new
    // query type answers no until it is added to the list below.
    if (GetQueryExecuteType() != kqqet_sqlselect)
        return false;
    switch (GetQueryType()) {
    case kqkqt_AllObjects:
    case kqkqt_LocTypes:
    case kqkqt_User:
    case kqkqt_UserSys:
    case kqkqt_SysExecute:
    case kqkqt_AllObjectsReplace:
        return true;
    default:
        return false;
    }
}

bool TKClass_KQQuery::CanSEPExport() const
{
    // Only a query for one object type can be refused here. For such a query the export needs a
    // filter registered for its type, and ABDBSEP3 is refused even if one exists.
    if (GetQueryType() != kqkqt_LocTypes)
        return true;
    const QString type = GetLocDesc();
    if (type.compare(QStringLiteral("ABDBSEP3"), Qt::CaseInsensitive) == 0)
        return false;
    const TSVO_SEPFltrs* filters = SEPImportExportFilters();
    return filters && filters->GetFltr(type);
}

bool TKClass_KQQuery::CanLocTypeExport(const QString& ObjectTypeDesc) const
{
    return GetQueryType() == kqkqt_LocTypes && GetLocDesc().compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0;
}

bool TKClass_KQQuery::LastSQuerySysTemplate() const
{
    // Despite the "Last" in the name, this and the next two methods look at the first single query
    // of the list. Without one they answer false or an empty text.
    const TKClass_KQSingleQuery* first = FirstSingleQuery();
    return first && first->GetQueryType() == kqsqt_UserTemplate;
}

QString TKClass_KQQuery::LastSQueryExecuteSQL() const
{
    const TKClass_KQSingleQuery* first = FirstSingleQuery();
    return first ? first->LastExecuteSQL : QString();
}

QString TKClass_KQQuery::LastSQueryPluginParams(TKDODatabase& Database) const
{
    // Preparing the template's conditions changes only their run-time values.
    TKClass_KQSingleQuery* first = FirstSingleQuery();
    if (!first)
        return QString();
    TStringList lines;
    first->GetTemplateSQLParams(Database, lines);
    // With the lines A=1 and B=2 the text is [Query], A=1 and B=2, each ended by CR LF. Without
    // any line the header is followed by one empty line.
    return QStringLiteral("[Query]") + TK_KQQuery_impl::kCRLF + lines.ToQStringList().join(TK_KQQuery_impl::kCRLF) +
           TK_KQQuery_impl::kCRLF;
}

// The name is rebuilt from the displayed fields of the single query that produced the hit, in
// their order, with values from the hit or from the object's data. Without such a single query or
// without displayed fields the result is false and NewName is empty.
bool TKClass_KQQuery::GetChangedObjectName(const TKClass_KQResultObject& Hit, const TK_Kolvex& KolvexObject,
                                           QString& NewName) const
{
    NewName.clear();
    const auto* single = dynamic_cast<const TKClass_KQSingleQuery*>(Hit.ParentSingleQuery);
    const TKClass_KQVisuals* visuals = single ? single->GetVisuals() : nullptr;
    if (!visuals || visuals->Count() == 0)
        return false;
    const auto* object = dynamic_cast<const TKClass_KolvexObject*>(&KolvexObject);
    bool found = false;
    for (qsizetype i = 0; i < visuals->Count(); ++i) {
        const TKClass_KQVisual* visual = visuals->Visual(i);
        if (!visual || visual->FieldName().isEmpty())
            continue;
        const QString fieldText = visual->FieldName();
        // The table part is dropped at the first dot, so "T.LONGNAME" asks the object for
        // LONGNAME. A name without a dot is used whole.
        const qsizetype dot = fieldText.indexOf(u'.');
        const QString field = dot < 0 ? fieldText : fieldText.mid(dot + 1);
        // The object number and the project id come from the hit itself, so they are available
        // even when KolvexObject is of a class that has no such field data.
        if (field.compare(QStringLiteral("LOCID"), Qt::CaseInsensitive) == 0) {
            NewName += QString::number(Hit.GetLocationID());
            found = true;
        } else if (field.compare(QStringLiteral("PRJ_ID"), Qt::CaseInsensitive) == 0) {
            NewName += Hit.GetPRJID();
            found = true;
        } else {
            found = object && object->GENDATA_HasField(field);
            if (found)
                NewName += object->GENDATA_ExistingFieldContent(field);
        }
        // No separator is added between fields, so it has to be part of this text: the value B1
        // with the extension " : " contributes "B1 : ".
        NewName += visual->ExtendText();
    }
    return found;
}

TK_Kolvex* TKClass_KQQuery::GetParentSingleQuery(const TKClass_KQResultObject* Hit) const
{
    // A given hit answers with its own single query, which may be null. The fallback to the first
    // single query applies only when there is no hit at all.
    return Hit ? Hit->ParentSingleQuery : FirstSingleQuery();
}

// ---------------------------------------------------------------------------------------------
// What the object manager reads

bool TKClass_KQQuery::KOMAllowChildren() const
{
    // This and the following readers pass straight through to the configuration child without a
    // null test, so they need a query whose InitProperties has run.
    return GetQueryConfig()->ConfigKOM()->AllowOpenChildNodes();
}

bool TKClass_KQQuery::KOMCheckDetails() const
{
    return GetQueryConfig()->ConfigKOM()->DetailsForChildsNodes();
}

bool TKClass_KQQuery::IsHiddenQueryMethod(qint32 MethodVUID) const
{
    return GetQueryConfig()->ConfigKOM()->IsHiddenQueryMethod(MethodVUID);
}

bool TKClass_KQQuery::IsHiddenResultObjectsMethod(qint32 MethodVUID) const
{
    return GetQueryConfig()->ConfigKOM()->IsHiddenResultObjectsMethod(MethodVUID);
}

bool TKClass_KQQuery::SysExecuteNotEmpty() const
{
    return GetQueryConfig()->ConfigSysExecute()->OnlyIfResultsExists();
}

void TKClass_KQQuery::SetSysExecuteNotEmpty(bool Value)
{
    // The setting is kept in the configuration and not in the query itself. ConvertStandInForm
    // moves the flag of the older form there through this method.
    GetQueryConfig()->ConfigSysExecute()->SetOnlyIfResultsExists(Value);
}

qint32 TKClass_KQQuery::SysExecuteSortNumber() const
{
    return GetQueryConfig()->ConfigSysExecute()->OrderID();
}

qsizetype TKClass_KQQuery::QuerySelectionCount() const
{
    return GetQuerySelections()->Count();
}

const IKolvexPreSelection* TKClass_KQQuery::QuerySelectionAt(qsizetype Index) const
{
    return GetQuerySelections()->PreSelection(Index);
}

// ---------------------------------------------------------------------------------------------
// Maintenance

void TKClass_KQQuery::ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID)
{
    // The comparison is exact, so two ids that differ only in case still count as a change and are
    // passed on.
    if (OldPrjID == NewPrjID)
        return;
    const TKClass_KQSingleQueries* queries = GetQueries()->GetSingleQueries();
    for (qsizetype i = 0; i < queries->Count(); ++i) {
        if (auto* single = dynamic_cast<TKClass_KQSingleQuery*>(queries->SingleQuery(i)))
            single->ChangeQueryPrjID(OldPrjID, NewPrjID);
    }
}

void TKClass_KQQuery::ChangeGroupProjectParams(const TKClass_ProjectParams& ProjectParams)
{
    TKClass_KQResult* result = GetQueryResult();
    TKClass_ProjectList* projects = result->GetProjects();
    TKClass_KQResultObjects* objects = result->GetObjects();
    const QString newID = ProjectParams.PrjID();
    // A group of one project moves whole; of several only the first project moves, so that the
    // others keep their hits and their projects.
    const bool whole = projects->Count() <= 1;
    const TKClass_ProjectParams* first = projects->Count() > 0 ? projects->ProjectParams(0) : nullptr;
    // The id is kept as a text of its own because the first project may be freed or overwritten
    // further down.
    const QString oldID = first ? first->PrjID() : QString();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_KQResultObject* hit = objects->Object(i);
        // The first six characters of an ident are the project id and the rest is kept: with the
        // new id "XYZ789", "ABC1230045000000" becomes "XYZ7890045000000". With several projects
        // only hits of the first one match, ignoring case.
        if (hit && (whole || hit->GetPRJID().compare(oldID, Qt::CaseInsensitive) == 0))
            hit->SetObjectIdent(newID + hit->ObjectIdent().mid(6));
    }
    // Without a project entry there is nothing to replace. The new project is then entered only if
    // there are hits that now carry its id, so an empty group stays empty.
    if (!first) {
        if (objects->Count() > 0)
            result->CheckAddProject(ProjectParams);
        return;
    }
    TKClass_ProjectParams* existing = projects->FindProjectParams(newID);
    // If the new project is already listed as another entry, the first one is removed, as
    // overwriting it would list the project twice. If it is the first entry itself, or not listed,
    // the first entry takes over the new parameters in place.
    if (existing && existing != first)
        projects->AtFree(0);
    else
        projects->ProjectParams(0)->AssignClass(&ProjectParams);
}

void TKClass_KQQuery::HandleGroupDBName(const QString& DatabaseName)
{
    // Only a group keeps its project list as stored content, so the other kinds of query are left
    // untouched.
    if (GetQueryExecuteType() != kqqet_group)
        return;
    TKClass_ProjectList* projects = GetQueryResult()->GetProjects();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        if (TKClass_ProjectParams* params = projects->ProjectParams(i))
            params->SetPrjDatabaseName(DatabaseName);
    }
}

// ---------------------------------------------------------------------------------------------
// Conversions

void TKClass_KQQuery::CONV3TO5(const TKQ_ObjQuery& OldQuery)
{
    using namespace TK_KQQuery_impl;
    // The single queries are appended to what is there, so the caller has to start from reset
    // properties, as LoadKolvexClassFromStream does.
    SetQueryName(OldQuery.LocQueryName);
    SetQueryType(convertedQueryType(OldQuery.ObjQueryArt));
    SetQueryExecuteType(OldQuery.ObjQueryType == lqt_Group ? kqqet_group : kqqet_sqlselect);
    SetQueryResultType(OldQuery.ObjQuerySubType == lqst_MES ? kqqrt_mes : kqqrt_loc);
    for (qsizetype p = 0; p < OldQuery.PartCount(); ++p) {
        const TKQ_Abfrage* part = OldQuery.Part(p);
        TKClass_KQSingleQuery* single = AddSingleQuery();
        single->SetQueryName(part->QName);
        single->SetPreviewTableValues(OldQuery.ShowValues);
        QStringList tables;
        // The old form holds the tables in one text separated by "-". "$U-LOCREG-KLQLAYER" becomes
        // a user join of LOCREG and KLQLAYER, while "LOCREG" alone becomes a default join.
        for (const QString& table : part->QType.split(u'-'))
            tables.append(table.trimmed());
        if (!tables.isEmpty() && tables.first() == QStringLiteral("$U")) {
            single->SetQueryType(kqsqt_UserJoin);
            tables.removeFirst();
        } else {
            single->SetQueryType(kqsqt_DefaultJoin);
        }
        for (const QString& table : std::as_const(tables)) {
            // Splitting an empty text yields one empty entry, and this test keeps it from becoming
            // a table without a name.
            if (!table.isEmpty())
                single->GetTables()->AddTable(table);
        }
        // This has to follow the choice of the join, since it replaces the type set there. The
        // tables, conditions and displayed fields of the part are still taken over.
        if (part->UseAlternateSQL) {
            single->SetQueryType(kqsqt_UserSQL);
            single->GetUserSQL()->SetSQL(part->AlternateSQL);
        }
        for (qsizetype g = 0; part->Where && g < part->Where->Count(); ++g) {
            // The outer list holds alternatives and each alternative holds conditions that apply
            // together, so each old group becomes one AddOr with its conditions as AddAnd. A part
            // without a list runs the loop zero times.
            const auto* oldGroup = static_cast<const TKQ_OrClausel*>(part->Where->At(g));
            TKClass_KQOr* group = single->GetWhere()->AddOr();
            for (qsizetype c = 0; c < oldGroup->AndCount(); ++c)
                group->AddAnd(oldGroup->And(c)->TabField, oldGroup->And(c)->Clausel);
        }
        for (qsizetype v = 0; part->VisFields && v < part->VisFields->Count(); ++v) {
            const auto* field = static_cast<const TKQ_VisualField*>(part->VisFields->At(v));
            single->GetVisuals()->AddVisual(field->VisField, field->ExtText, convertedVisualSort(field->SortOrder));
        }
    }
    switch (OldQuery.TeilQuerySortO) {
    case 1: GetQueries()->SetSortType(kqsqs_AscSort); break;
    case 2: GetQueries()->SetSortType(kqsqs_DescSort); break;
    default: GetQueries()->SetSortType(kqsqs_NoSort); break;
    }
    // Only a group has its hits carried over, because they are its content; the other kinds get
    // theirs by running the query.
    if (OldQuery.ObjQueryType != lqt_Group)
        return;
    TKClass_KQResult* result = GetQueryResult();
    for (qsizetype i = 0; OldQuery.QueryPrjList && i < OldQuery.QueryPrjList->Count(); ++i) {
        // The old lists can be missing or hold objects of other classes. A project entry of
        // another class is skipped here, and so is a member below that is neither a location nor a
        // measuring point.
        if (const auto* project = ObjectAs<TPJO_PrjID>(OldQuery.QueryPrjList->At(i)))
            result->CheckAddProjectIdf(*project);
    }
    for (qsizetype i = 0; OldQuery.QueryObjList && i < OldQuery.QueryObjList->Count(); ++i) {
        TKBaseObject* member = OldQuery.QueryObjList->At(i);
        if (const auto* location = ObjectAs<TKQ_Location>(member))
            result->GetObjects()->AddLocationObject(location->FPrjID, location->FLocID, location->LocName);
        else if (const auto* point = ObjectAs<TKQ_InvID>(member))
            result->GetObjects()->AddMesPointObject(point->InvIDAsString(), point->MesName);
    }
}

void TKClass_KQQuery::ConvertStandInForm(const TK_Kolvex& Loaded)
{
    using namespace TK_KQQuery_impl;
    bool standIn = false;
    for (const TK_Object* child : Loaded) {
        // One ident of the old range is enough. Without any, the record is in the current form and
        // nothing may be changed.
        if (child->Ident >= kStandInLocDesc && child->Ident <= kStandInResultObjects)
            standIn = true;
    }
    if (!standIn)
        return;
    // This comes before the branches because it applies to groups as well, which return early.
    if (standInBoolean(Loaded, kStandInSysExecuteNotEmpty))
        SetSysExecuteNotEmpty(true);
    if (GetQueryExecuteType() == kqqet_group) {
        // The hits "project id,object number" and the projects the group names.
        TKClass_KQResult* result = GetQueryResult();
        QStringList projectIDs = loadedStrings(Loaded, kStandInProjectReferences);
        for (const QString& hit : loadedStrings(Loaded, kStandInResultObjects)) {
            QString projectID;
            qint32 number = 0;
            // A hit without a comma or with an unreadable number is dropped, and its project is
            // not added on its account. The remaining hits are kept.
            if (!splitStandInHit(hit, projectID, number))
                continue;
            TKClass_KQResultObject* added = result->GetObjects()->AddLocationObject(projectID, number, QString());
            // The old form has no name for a hit, so its ident serves as the visible name. The
            // ident can be read only after the hit has been created from project id and number.
            added->SetVisName(added->ObjectIdent());
            // The project of each hit joins the listed ones, so a project that appears only in a
            // hit still gets an entry. Repeated ids are left to CheckAddProject.
            projectIDs.append(projectID);
        }
        for (const QString& projectID : std::as_const(projectIDs)) {
            if (projectID.trimmed().isEmpty())
                continue;
            TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
            params->SetPrjID(projectID);
            result->CheckAddProject(*params);
        }
        return;
    }
    // Single queries that were loaded take precedence. Building the standard one as well would add
    // a second query to them.
    if (GetQueries()->GetSingleQueries()->Count() > 0)
        return;
    const QString prefix = standInText(Loaded, kStandInTableSetPrefix);
    // The older form has no conditions, just the values they are built from, so only the kinds
    // with a standard constructor can be rebuilt. For the others the list of single queries stays
    // empty.
    switch (GetQueryType()) {
    case kqkqt_LocTypes:
        InitLocTypeQuery(standInText(Loaded, kStandInLocDesc), prefix);
        break;
    case kqkqt_AllObjects:
        // The empty type makes InitLocTypeQuery leave out the condition, so the query returns the
        // whole register.
        InitLocTypeQuery(QString(), prefix);
        break;
    case kqkqt_InvTypes:
        // The form kept no database: its table-set prefix and the defaults.
        AddInvTypeQuery(standInText(Loaded, kStandInInvDesc), standInInt32(Loaded, kStandInInvRegType), prefix, u'_',
                        false);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Standard constructors

void TKClass_KQQuery::InitSimpleLocQuery(const QString& TableName, const QString& FieldName, const QString& Condition)
{
    // Existing single queries are removed first, so calling this again replaces the query; the
    // other standard constructors append. FieldName goes in as given and needs its table part, and
    // Condition must bring its operator, as in "= 5".
    GetQueries()->GetSingleQueries()->FreeAll();
    SetQueryResultType(kqqrt_loc);
    SetQueryExecuteType(kqqet_sqlselect);
    TKClass_KQSingleQuery* single = AddSingleQuery();
    single->SetQueryType(kqsqt_UserTemplate);
    single->GetTables()->AddTable(TableName);
    single->GetTemplateDef()->GetTemplateJoin()->SetFrom(TableName);
    single->GetWhere()->AddOr()->AddAnd(FieldName, Condition);
    TKClass_KQTemplateDestFields* dest = single->GetTemplateDef()->GetTemplateDestFields();
    dest->SetDestPRJIDField(TableName + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(TableName + QStringLiteral(".LOCID"));
}

void TKClass_KQQuery::InitLocRegQuery(TKClass_KQSingleQuery& SingleQuery, const QString& OneTableSetPrefix)
{
    const QString locreg = TK_KQQuery_impl::locTable(OneTableSetPrefix, QStringLiteral("LOCREG"));
    SingleQuery.SetQueryType(kqsqt_UserTemplate);
    SingleQuery.GetTables()->AddTable(locreg);
    SingleQuery.GetTemplateDef()->GetTemplateJoin()->SetFrom(locreg);
    // The same table supplies the columns that bind the template and the columns of the result. No
    // condition is added here; InitLocTypeQuery does that for a single object type.
    SingleQuery.SetDefaultTemplateFieldsToTable(locreg, templateFields_Where);
    SingleQuery.SetDefaultTemplateFieldsToTable(locreg, templateFields_Dest);
    SingleQuery.GetVisuals()->AddVisual(locreg + QStringLiteral(".LONGNAME"));
    SingleQuery.GetResultFields()->AddResultField(locreg + QStringLiteral(".LONGNAME"));
}

void TKClass_KQQuery::InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& OneTableSetPrefix)
{
    // The query type is not set here. GetLocDesc finds the type again only if the query is of the
    // kind kqkqt_LocTypes, so the caller has to see to that.
    SetQueryResultType(kqqrt_loc);
    SetQueryExecuteType(kqqet_sqlselect);
    TKClass_KQSingleQuery* single = AddSingleQuery();
    InitLocRegQuery(*single, OneTableSetPrefix);
    // For the prefix "DB1" and the type ABC the condition is DB1_LOC_LOCREG.LOCTYPE = 'ABC'. Its
    // quoted form is what GetLocDesc takes apart again, so a change here has to be made there too.
    if (!ObjectTypeDesc.isEmpty())
        single->GetWhere()->AddOr()->AddAnd(TK_KQQuery_impl::locTable(OneTableSetPrefix, QStringLiteral("LOCREG")) +
                                                QStringLiteral(".LOCTYPE"),
                                            QStringLiteral("= ") + QuotedSQLText(ObjectTypeDesc));
}

void TKClass_KQQuery::InitInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, TKDODatabase* Database)
{
    QString prefix;
    QChar joker = u'_';
    bool boreholeLog = false;
    if (Database) {
        prefix = Database->OneTableSetPrefix();
        // A database that names no wildcard for a single character keeps "_", which is the one
        // standard SQL uses in LIKE.
        if (!Database->SingleJoker().isNull())
            joker = Database->SingleJoker();
        // Only a project database has object type definitions of its own. Index 0 is a valid find,
        // hence the comparison with >= 0; any other database leaves the flag false.
        if (const auto* project = dynamic_cast<const TPJO_Database*>(Database))
            boreholeLog = project->DatabaseOTD().ObjectTypeIndex(QStringLiteral("K1BORLOG")) >= 0;
    }
    AddInvTypeQuery(InvTypeDesc, RegType, prefix, joker, boreholeLog);
}

void TKClass_KQQuery::AddInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, const QString& Prefix,
                                      QChar SingleJoker, bool BoreholeLog)
{
    using namespace TK_KQQuery_impl;
    SetQueryResultType(kqqrt_mes);
    SetQueryExecuteType(kqqet_sqlselect);
    TKClass_KQSingleQuery* single = AddSingleQuery();
    single->SetQueryType(kqsqt_UserTemplate);
    const QString locreg = locTable(Prefix, QStringLiteral("LOCREG"));
    QString registerTable = locreg;
    TKClass_KQTemplateJoin* join = single->GetTemplateDef()->GetTemplateJoin();
    // RegType 2 selects FILREG and 3 selects PRBREG, joined to LOCREG by project id and location
    // number. With any other value LOCREG plays both roles, and no join is needed.
    if (RegType == 2 || RegType == 3) {
        registerTable = locTable(Prefix, RegType == 2 ? QStringLiteral("FILREG") : QStringLiteral("PRBREG"));
        single->GetTables()->AddTable(registerTable);
        // The extensions turn the four fields into one name: B1, F1, 2 and 5 read "B1 : F1 (2 -
        // 5m)". With BoreholeLog the unit is left out, giving "B1 : F1 (2 - 5)".
        TKClass_KQVisuals* visuals = single->GetVisuals();
        visuals->AddVisual(locreg + QStringLiteral(".SHORTNAME"), QStringLiteral(" : "));
        visuals->AddVisual(registerTable + QStringLiteral(".INVNAME"), QStringLiteral(" ("));
        visuals->AddVisual(registerTable + QStringLiteral(".INVZBEG"), QStringLiteral(" - "));
        visuals->AddVisual(registerTable + QStringLiteral(".INVZEND"),
                           BoreholeLog ? QStringLiteral(")") : QStringLiteral("m)"));
        TKClass_KQResultFields* results = single->GetResultFields();
        results->AddResultField(locreg + QStringLiteral(".SHORTNAME"));
        results->AddResultField(registerTable + QStringLiteral(".INVNAME"));
        results->AddResultField(registerTable + QStringLiteral(".INVZBEG"));
        results->AddResultField(registerTable + QStringLiteral(".INVZEND"));
        join->SetFrom(TKDOBASDatabase::InnerJoinPRJID_LOCID(locreg, registerTable));
    } else {
        join->SetFrom(locreg);
        single->GetVisuals()->AddVisual(locreg + QStringLiteral(".LONGNAME"));
        single->GetResultFields()->AddResultField(locreg + QStringLiteral(".LONGNAME"));
    }
    single->GetTables()->AddTable(locreg);
    // The binding columns come from LOCREG in both cases, since it is part of the FROM text either
    // way. Only the measuring-point id and the type condition below use the register table.
    single->SetDefaultTemplateFieldsToTable(locreg, templateFields_Where);
    TKClass_KQTemplateDestFields* dest = single->GetTemplateDef()->GetTemplateDestFields();
    dest->SetDestPRJIDField(locreg + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(locreg + QStringLiteral(".LOCID"));
    dest->SetDestXCOORDField(locreg + QStringLiteral(".XCOORD"));
    dest->SetDestYCOORDField(locreg + QStringLiteral(".YCOORD"));
    dest->SetDestINVIDField(registerTable + QStringLiteral(".INVID"));
    // The map rows use the measuring-point id as their object id, so several measuring points at
    // one location remain separate rows although they share its co-ordinates.
    dest->SetDestOIDField(registerTable + QStringLiteral(".INVID"));
    if (!InvTypeDesc.isEmpty()) {
        // The identifiers whose characters 11 to 13 are the type.
        const QString pattern = QString(10, SingleJoker) + InvTypeDesc + QString(3, SingleJoker);
        // Ten wildcards, a type such as ABC and three wildcards match the 16 characters of an
        // object id: '__________ABC___'. GetInvDesc cuts at these positions, so the lengths here
        // and there must agree. An empty type adds no condition and finds all types.
        single->GetWhere()->AddOr()->AddAnd(registerTable + QStringLiteral(".INVID"),
                                            QStringLiteral("LIKE ") + QuotedSQLText(pattern));
    }
}

void TKClass_KQQuery::InitKLQQuery(quint16 KLQ_ID, bool OnlyWithResultID)
{
    TKClass_KQSingleQuery* single = AddSingleQuery();
    single->SetQueryType(kqsqt_UserJoin);
    // The tables are named without a table-set prefix, and the type is a user join instead of a
    // template. No FROM text or result columns are therefore set.
    single->GetTables()->AddTable(QStringLiteral("LOCREG"));
    single->GetTables()->AddTable(QStringLiteral("KLQLAYER"));
    TKClass_KQOr* group = single->GetWhere()->AddOr();
    group->AddAnd(QStringLiteral("KLQLAYER.KLQ_ID"), QStringLiteral("= ") + QString::number(KLQ_ID));
    // Both conditions go into the same group and so apply together: for the id 7 a row needs
    // KLQ_ID = 7 and RES_ID <>0. A group of its own would make them alternatives.
    if (OnlyWithResultID)
        group->AddAnd(QStringLiteral("KLQLAYER.RES_ID"), QStringLiteral("<>0"));
    single->GetVisuals()->AddVisual(QStringLiteral("LOCREG.LONGNAME"));
}

void TKClass_KQQuery::InitMIRTProjectQuery(qint32 Number, const QString& OneTableSetPrefix,
                                           const QString& LongNameSuffix)
{
    SetQueryType(kqkqt_VirtualProjekt);
    TKClass_KQSingleQuery* single = AddSingleQuery();
    single->SetQueryType(kqsqt_UserSQL);
    const QString table = OneTableSetPrefix + QStringLiteral("_MIRT_PRJLOC");
    // Named as a table of the query, so that a database's owner text reaches it.
    single->GetTables()->AddTable(table);
    // With the prefix "DB1" and the number 5 this ends in FROM DB1_MIRT_PRJLOC WHERE
    // DB1_MIRT_PRJLOC.PNR = 5. LongNameSuffix is attached directly to the table name and so must
    // start with its dot, as in ".LONGNAME".
    single->GetUserSQL()->SetSQL(QStringLiteral("SELECT ") + table + QStringLiteral(".PRJ_ID") + u',' + table +
                                 QStringLiteral(".LOCID") + u',' + table + LongNameSuffix + QStringLiteral(" FROM ") +
                                 table + QStringLiteral(" WHERE ") + table + QStringLiteral(".PNR") +
                                 QStringLiteral(" = ") + QString::number(Number));
    // The displayed field has to be spelled exactly like the third column of the SELECT above, so
    // both are built from the same two texts.
    single->GetVisuals()->AddVisual(table + LongNameSuffix);
}

void TKClass_KQQuery::InitCreateLocNowQuery(const QString& RegisterTableName)
{
    SetQueryResultType(kqqrt_loc);
    SetQueryExecuteType(kqqet_sqlselect);
    TKClass_KQSingleQuery* single = AddSingleQuery();
    single->SetQueryType(kqsqt_UserTemplate);
    single->GetTables()->AddTable(RegisterTableName);
    single->GetTemplateDef()->GetTemplateJoin()->SetFrom(RegisterTableName);
    // The current day is written into the condition as text at the time of this call. A query kept
    // until the next day still asks for the day it was built.
    single->GetWhere()->AddOr()->AddAnd(RegisterTableName + QStringLiteral(".PHYSFILE"),
                                        QStringLiteral("= ") + DateToYYYYMMDD(KolvexQueryNow(), true));
    TKClass_KQTemplateDestFields* dest = single->GetTemplateDef()->GetTemplateDestFields();
    dest->SetDestPRJIDField(RegisterTableName + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(RegisterTableName + QStringLiteral(".LOCID"));
    single->GetVisuals()->AddVisual(RegisterTableName + QStringLiteral(".LONGNAME"));
}

// ---------------------------------------------------------------------------------------------
// Model

QString TKClass_KQQuery::UserClassName() const
{
    return TextOrMessage(QueryName(), TK_KQQuery_impl::kMsgQuery);
}

void TKClass_KQQuery::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_ObjectQuery;
    identifier = STMIdf_ObjectQuery;
}

void TKClass_KQQuery::LoadKolvexClassFromStream(QIODevice* stream)
{
    // The run-time state belongs to the content about to be replaced. Left as it was, the newly
    // loaded query would count as already executed.
    FExecuted = false;
    FRecCnt = 0;
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The current layout reads Unicode texts whatever mode the caller reads in; the older
        // ones set their own.
        const TStreamTextModeGuard mode(memory.CheckStream(STMIdf_ObjectQuery).VHi >= 4 ? 3 : StreamTextMode());
        // The first function receives the root object of an old file, the second reads the current
        // class layout. The second names the base class explicitly, because an unqualified call
        // would come back to this method.
        LoadOldOrClassStream(
            memory, osf_ObjectQuery, ClassOf<TKQ_ObjQuery>(), 0,
            [this](TSObject& root) {
                // CONV3TO5 appends its single queries, so without this reset, loading into a used
                // query would add to the old ones.
                ResetProperties();
                CONV3TO5(static_cast<TKQ_ObjQuery&>(root));
            },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_KQQuery::BeforeTKStore()
{
    TK_Kolvex::BeforeTKStore();
    // The hits of a group are its content and have to be stored, so they stay in place. The second
    // test keeps a repeated call from replacing a result that is already detached.
    if (GetQueryExecuteType() == kqqet_group || FSavedResults)
        return;
    TK_Object* result = GetObject(ObjQueryResult);
    const qsizetype index = result ? IndexOf(result) : -1;
    if (index < 0)
        return;
    // The result is taken out of the children so that it is not written, and FSavedResults becomes
    // its owner. The removal must be AtDelete and not AtFree, as the object is still needed.
    AtDelete(index);
    FSavedResults.reset(static_cast<TK_Kolvex*>(result));
    FSavedResultsIndex = index;
}

void TKClass_KQQuery::AfterTKStore()
{
    if (FSavedResults) {
        // Ownership is released before the insertion, so the result never has two owners. Its old
        // position is restored, limited to the current count in case the list has become shorter.
        TK_Kolvex* result = FSavedResults.release();
        AtInsert(std::min(FSavedResultsIndex, Count()), result);
        FSavedResultsIndex = -1;
    }
    TK_Kolvex::AfterTKStore();
}

void TKClass_KQQuery::TreeViewUI_CreateChildNodes()
{
    const TKClass_KQConfig* config = GetQueryConfig();
    // Without a configuration, or with its SortID at 0, the tree shows the first single query
    // directly and nothing else. The other nodes appear only for a configured query.
    if (!config || config->SortID == 0) {
        if (TKClass_KQSingleQuery* first = FirstSingleQuery())
            TreeViewUI_AddChildClass(first);
        return;
    }
    TreeViewUI_AddChildClass(GetQueryConfig());
    TreeViewUI_AddChildClass(GetQueries()->GetSingleQueries());
    // During a comparison the tree ends with the configuration and the single queries; layouts,
    // layer settings and URLs are left out.
    if (Compare_HasCompareInfo())
        return;
    TreeViewUI_AddChildClass(GetFavouredQueryLayoutsChild());
    TreeViewUI_AddChildClass(GetEGIS_LayerConfig());
    TreeViewUI_AddChildClass(GetFavouredQueryURLs());
}
