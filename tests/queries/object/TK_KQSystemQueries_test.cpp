// The system queries of the configuration: loading a folder tree of query files, the
// requirement tests of the configuration, where a system query is shown, the replacement of
// default queries and writing changed queries back.
#include "queries/object/TK_KQSystemQueries.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KQSystemQueries_test {
namespace {

// A project database of user "meier" on a connection text of the configuration's form, with the
// object types BOHRUNG and SONDE and the data type WAT.
class KQSystemQueriesTest : public ProjectFixture {
protected:
    // The base classes are registered first, then the system query and its list. The tests build
    // lists through CreateRoot and copy them through CreateCopy.
    void RegisterClasses() override
    {
        ProjectFixture::RegisterClasses();
        RegisterModelClass<TKClass_KQSystemQuery>(KQSystemQueryClassID);
        RegisterModelClass<TKClass_KQSystemQueries>(KQSystemQueriesClassID);
    }
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A skip or a fatal failure in the base set-up only leaves that function, so it has to be
        // asked for here. Without the return the code below would use a database that may not
        // exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        if (HasFatalFailure())
            return;
        // BOHRUNG, SONDE and WAT are the values a requirement can meet. WELL and GWS are left out
        // on purpose of this set: the tests use them as the object type and the data type that the
        // database lacks.
        TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
        Db().DatabaseOTD().AddObjectType(*definitions, u"BOHRUNG"_s, false);
        Db().DatabaseOTD().AddObjectType(*definitions, u"SONDE"_s, false);
        Db().DatabaseINV().GetDataTypes()->AddDataType(u"WAT"_s, u"Water"_s, 0);
        // The blanks around the name are part of the test. The entry "Username=Meier" must still
        // match, so the comparison has to ignore both outer blanks and case.
        Db().SetUserName(u" meier "_s);
        // Requirements look for parts of this text. "provider=sqloledb" and "SQLOLEDB" occur in it
        // when case is ignored, "OTHERSRV" and "Oracle" do not.
        Db().SetADOConStr(u"Provider=SQLOLEDB.1;Data Source=GEOSRV;Initial Catalog=Site"_s);
        Root = TempPath(u"QUERYDEF"_s);
        ASSERT_TRUE(QDir().mkpath(Root));
    }

    // A system query of the name and kind for the node kind, written to the file.
    static TKOwned<TKClass_KQQuery> MakeQuery(const QString& Name, TKQ_QueryType Type = kqkqt_SysExecute,
                                              TKQ_QueryParentNodeType Node = kqqn_Database,
                                              TKQ_QueryResultType Result = kqqrt_loc)
    {
        // The defaults give a query executed at the database node that returns locations, so a
        // test names just what it varies. The caller owns the result.
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryName(Name);
        query->SetQueryType(Type);
        query->SetQueryResultType(Result);
        // The node kind is set for template queries as well. It has no bearing on them, because
        // CheckSysTemplateCondition takes no node.
        query->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(Node);
        return query;
    }
    // Saves the query below Root and returns the full path, the form in which the list reports
    // FileName(). Missing parent folders are created first, so "A/deep/deeper.KSQ" needs no
    // preparation by the test.
    QString Write(const QString& RelativeName, const TKClass_KQQuery& Query) const
    {
        const QString file = Root + u'/' + RelativeName;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a QString.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        // Saving needs a non-const object. The cast is well defined because the queries passed
        // here come from MakeQuery, which does not create them const.
        const_cast<TKClass_KQQuery&>(Query).SaveKolvexClassToFile(file);
        return file;
    }
    // Puts raw bytes into the folder tree, for files that are no query stream or no query file.
    // The QFile is closed when the function ends, so the content is on disk before the caller
    // loads the folder.
    QString WriteBytes(const QString& RelativeName, const QByteArray& Bytes) const
    {
        const QString file = Root + u'/' + RelativeName;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Bytes);
        return file;
    }
    // Gives the file names in list order, so a comparison checks the order of loading together
    // with the set of files.
    static QStringList Files(const TKClass_KQSystemQueries& List)
    {
        QStringList files;
        for (qsizetype i = 0; i < List.Count(); ++i)
            files.append(List.SystemQuery(i)->FileName());
        return files;
    }
    // The requirement entries of a query of the kind.
    static TKOwned<TKClass_KQQuery> WithRequirements(const QStringList& Entries)
    {
        // The entries have the form "type=value" and go into QueryConditions, the conditions on
        // the database. The conditions on a node are a separate list, NodeConditions.
        TKOwned<TKClass_KQQuery> query = MakeQuery(u"Q"_s);
        for (const QString& entry : Entries)
            query->GetQueryConfig()->QueryConditions()->AddString(entry);
        return query;
    }

    // Holds no trailing slash. The list adds one to its Folder(), and the tests add one wherever
    // they build a path.
    QString Root;
};

// Seven files are written and six are listed. A folder's own files come before those of its
// subfolders, each group by name: lower and top, then same and deep/deeper of A, then broken and
// same of B. The later checks use these positions 0 to 5.
TEST_P(KQSystemQueriesTest, LoadingListsTheFolderTreeOwnFilesFirstAndKeepsDamagedFiles)
{
    const QString top = Write(u"top.KSQ"_s, *MakeQuery(u"Top"_s));
    // The extension is in lower case here, so the search for query files must not depend on its
    // case.
    const QString lower = Write(u"lower.ksq"_s, *MakeQuery(u"Lower case"_s));
    const QString sameA = Write(u"A/same.KSQ"_s, *MakeQuery(u"Same in A"_s));
    const QString deeper = Write(u"A/deep/deeper.KSQ"_s, *MakeQuery(u"Deeper"_s, kqkqt_SysTemplate));
    const QString sameB = Write(u"B/same.KSQ"_s, *MakeQuery(u"Same in B"_s));
    const QString broken = WriteBytes(u"B/broken.KSQ"_s, QByteArrayLiteral("not a query stream at all"));
    // A file with another extension must not become an item. If it did, the list would hold seven
    // entries and the order check below would fail.
    WriteBytes(u"B/readme.txt"_s, QByteArrayLiteral("text"));

    TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    EXPECT_EQ(list->Folder(), QString());
    list->LoadSysQueries(Root);
    EXPECT_EQ(list->Folder(), Root + u'/');
    EXPECT_EQ(Files(*list), (QStringList{lower, top, sameA, deeper, broken, sameB}));
    // Both files of the same name load; the damaged one keeps an item with a new query's
    // defaults, which no condition accepts.
    EXPECT_EQ(list->SystemQuery(2)->Query()->QueryName(), u"Same in A"_s);
    EXPECT_EQ(list->SystemQuery(5)->Query()->QueryName(), u"Same in B"_s);
    EXPECT_EQ(list->SystemQuery(3)->Query()->GetQueryType(), kqkqt_SysTemplate);
    // The damaged file stands at position 4. An item whose query is neither executed nor a
    // template, and replaces no default query, stays in the list without taking effect anywhere.
    const TKClass_KQQuery* damaged = list->SystemQuery(4)->Query();
    EXPECT_NE(damaged->GetQueryType(), kqkqt_SysExecute);
    EXPECT_NE(damaged->GetQueryType(), kqkqt_SysTemplate);
    EXPECT_FALSE(damaged->ReplaceDefaultKolvexQuery());
    // Name, sort value and comparison id come from the file name.
    const TKClass_KQSystemQuery& item = *list->SystemQuery(1);
    // The item is called after its file and not after its query: top.KSQ gives "top", although the
    // query inside is named "Top".
    EXPECT_EQ(item.UserClassName(), u"top"_s);
    EXPECT_EQ(item.GetSortValue().toString(), u"top"_s);
    QString id;
    EXPECT_TRUE(item.CollectionCompareItemID(id));
    // The id is the file name without its extension in upper case, so top.KSQ and TOP.ksq would
    // count as the same item in a comparison.
    EXPECT_EQ(id, u"TOP"_s);

    // Full paths, compared without case.
    EXPECT_EQ(list->FindSystemQueryByFileName(sameB.toUpper()), list->SystemQuery(5));
    EXPECT_EQ(list->FindSystemQueryByFileName(sameA), list->SystemQuery(2));
    // The bare name finds nothing. It would be ambiguous, since A and B both hold a same.KSQ.
    EXPECT_EQ(list->FindSystemQueryByFileName(u"same.KSQ"_s), nullptr);

    // Loading again starts afresh; a missing folder gives an empty list.
    list->LoadSysQueries(Root);
    // Six and not twelve: the second load replaces the items of the first.
    EXPECT_EQ(list->Count(), 6);
    list->LoadSysQueries(Root + u"/missing"_s);
    EXPECT_EQ(list->Count(), 0);
}

// FirstFailedRequirement names the type of the first requirement that fails and gives an empty
// text if all hold. The fixed order is Username, ADOConnectionHas, LOCTYPE, DatType, whatever the
// order of the entries. One matching Username is enough, while the other types need every one of
// their values to match.
TEST_P(KQSystemQueriesTest, RequirementsAreTestedInOrderAndEachTypeMustHoldForAllValues)
{
    // FirstFailure is the type name in its standard spelling, or empty where the requirements
    // hold. Name appears in the trace of a failed case.
    struct TCase {
        const char* Name;
        QStringList Entries;
        QString FirstFailure;
    };
    // The last three cases fix the order of testing. With DatType=GWS, LOCTYPE=WELL and
    // Username=schulz all three fail, and Username is reported although it is listed last.
    const TCase cases[] = {
        {"no entries apply to every database", {}, QString()},
        {"owner without case and blanks", {u"Username=Meier"_s}, QString()},
        {"owner not listed", {u"Username=schulz"_s}, u"Username"_s},
        {"owner among several", {u"Username=schulz"_s, u"USERNAME=MEIER"_s}, QString()},
        {"connection text part", {u"ADOConnectionHas=provider=sqloledb"_s}, QString()},
        {"every connection part", {u"ADOConnectionHas=SQLOLEDB"_s, u"ADOConnectionHas=OTHERSRV"_s},
         u"ADOConnectionHas"_s},
        {"object type present", {u"LOCTYPE=BOHRUNG"_s, u"LOCTYPE=sonde"_s}, QString()},
        {"object type missing although unused", {u"LOCTYPE=BOHRUNG"_s, u"LOCTYPE=WELL"_s}, u"LOCTYPE"_s},
        {"data type present", {u"DatType=WAT"_s}, QString()},
        {"data type missing", {u"DatType=GWS"_s}, u"DatType"_s},
        {"owner before everything", {u"DatType=GWS"_s, u"LOCTYPE=WELL"_s, u"Username=schulz"_s}, u"Username"_s},
        {"object types before data types", {u"DatType=GWS"_s, u"LOCTYPE=WELL"_s}, u"LOCTYPE"_s},
        {"connection before object types", {u"LOCTYPE=WELL"_s, u"ADOConnectionHas=Oracle"_s},
         u"ADOConnectionHas"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQQuery> query = WithRequirements(c.Entries);
        EXPECT_EQ(query->GetQueryConfig()->FirstFailedRequirement(Db()), c.FirstFailure);
        // The yes-or-no check must agree with the detailed one: it holds exactly when no failing
        // type is named.
        EXPECT_EQ(query->CheckConfigCondition(Db()), c.FirstFailure.isEmpty());
    }

    // The single tests hold without entries of their type.
    TKOwned<TKClass_KQQuery> query = WithRequirements({u"LOCTYPE=BOHRUNG"_s});
    // The reference points into the query, which lives to the end of the test.
    const TKClass_KQConfig& config = *query->GetQueryConfig();
    EXPECT_TRUE(config.ADOConnectionHas(QString()));
    // Without a DatType entry the answer is true even for a null description, since there is
    // nothing to look up. The same null for the object types fails below, because a LOCTYPE entry
    // is present.
    EXPECT_TRUE(config.INVHasAllDatTypes(nullptr));
    EXPECT_TRUE(config.LTPHasAllObjects(&Db().DatabaseOTD()));
    EXPECT_FALSE(config.LTPHasAllObjects(nullptr));
}

// One query is changed step by step, so that each check differs from the one before in a single
// condition. The order of the steps matters.
TEST_P(KQSystemQueriesTest, ExecuteAndTemplateConditionsAskKindNodeAndRequirements)
{
    TKOwned<TKClass_KQQuery> query = MakeQuery(u"Q"_s, kqkqt_SysExecute, kqqn_Project);
    EXPECT_TRUE(query->CheckSysExecuteCondition(kqqn_Project, Db()));
    EXPECT_FALSE(query->CheckSysExecuteCondition(kqqn_ProjectQueries, Db()));
    EXPECT_FALSE(query->CheckSysTemplateCondition(Db()));
    // The database has no object type WELL. Kind and node still fit, so the requirement alone
    // turns the answer to false.
    query->GetQueryConfig()->QueryConditions()->AddString(u"LOCTYPE=WELL"_s);
    EXPECT_FALSE(query->CheckSysExecuteCondition(kqqn_Project, Db()));
    query->SetQueryType(kqkqt_SysTemplate);
    EXPECT_FALSE(query->CheckSysTemplateCondition(Db()));
    // With the failing entry gone the template condition holds, which shows that the false answer
    // above came from the requirement and not from the kind.
    query->GetQueryConfig()->QueryConditions()->Clear();
    EXPECT_TRUE(query->CheckSysTemplateCondition(Db()));
    EXPECT_FALSE(query->CheckSysExecuteCondition(kqqn_Project, Db()));
}

// Three queries cover the ways a node selects: one bound to an object type, one open to all object
// types and one for project nodes. CheckAddQueryToKOM asks for node kind, object type, result type
// and the requirements together.
TEST_P(KQSystemQueriesTest, ANodeShowsTheQueryForItsKindObjectTypeAndResultTypes)
{
    // The result types are passed as a set of bits, so a node can ask for several at once, as the
    // last case does with points | locations.
    const TKQ_QueryResultTypes locations = KQQueryResultTypeBit(kqqrt_loc);
    const TKQ_QueryResultTypes points = KQQueryResultTypeBit(kqqrt_mes);
    TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    TKClass_KQSystemQuery* restricted = list->AddSystemQuery();
    // AssignClass must copy the content, because the query returned by MakeQuery is destroyed at
    // the end of this statement.
    restricted->Query()->AssignClass(MakeQuery(u"Boreholes"_s, kqkqt_SysExecute, kqqn_Location).get());
    // A node condition is compared with the object type of the node and not with the database. BH
    // is no object type of this database, yet the query is shown at a BH node.
    restricted->Query()->GetQueryConfig()->ConfigSysExecute()->NodeConditions()->AddString(u"LOCTYPE=BH"_s);
    TKClass_KQSystemQuery* open = list->AddSystemQuery();
    open->Query()->AssignClass(MakeQuery(u"Any object"_s, kqkqt_SysExecute, kqqn_Location).get());
    TKClass_KQSystemQuery* project = list->AddSystemQuery();
    project->Query()->AssignClass(MakeQuery(u"Project"_s, kqkqt_SysExecute, kqqn_Project, kqqrt_mes).get());
    // The entry is the same as on the restricted query, but a project node has no object type. The
    // last case passes an empty Condition and still expects the query to be shown.
    project->Query()->GetQueryConfig()->ConfigSysExecute()->NodeConditions()->AddString(u"LOCTYPE=BH"_s);

    struct TCase {
        const char* Name;
        const TKClass_KQSystemQuery* Query;
        TKQ_QueryParentNodeType Node;
        QString Condition;
        TKQ_QueryResultTypes ResultTypes;
        bool Shown;
    };
    const TCase cases[] = {
        {"object type named", restricted, kqqn_Location, u"BH"_s, locations, true},
        {"object type without case", restricted, kqqn_Location, u"bh"_s, locations, true},
        {"other object type", restricted, kqqn_Location, u"WELL"_s, locations, false},
        {"other node kind", restricted, kqqn_Mespoint, u"BH"_s, locations, false},
        {"result type not asked", restricted, kqqn_Location, u"BH"_s, points, false},
        {"no LOCTYPE entry", open, kqqn_Location, u"WELL"_s, locations, true},
        {"node conditions only on object nodes", project, kqqn_Project, QString(), points | locations, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Query->CheckAddQueryToKOM(c.Node, Db(), c.Condition, c.ResultTypes), c.Shown);
    }
    // HasNodeQueries takes neither object type nor result types. It tells whether some query fits
    // the node kind and meets its requirements.
    EXPECT_TRUE(list->HasNodeQueries(kqqn_Location, Db()));
    EXPECT_TRUE(list->HasNodeQueries(kqqn_Project, Db()));
    EXPECT_FALSE(list->HasNodeQueries(kqqn_Database, Db()));
    // A query whose requirements fail is shown nowhere.
    project->Query()->GetQueryConfig()->QueryConditions()->AddString(u"DatType=GWS"_s);
    EXPECT_FALSE(list->HasNodeQueries(kqqn_Project, Db()));
    EXPECT_FALSE(project->CheckAddQueryToKOM(kqqn_Project, Db(), QString(), points));
}

// A query replaces a default one if its flag is set, its result type is asked for, its
// requirements hold and its default name fits the text. A default name that is a message id is
// resolved to the message first. The candidates differ from the wanted one in one condition each.
TEST_P(KQSystemQueriesTest, TheReplacingQueryIsFoundByMessageIdOrTextAndTakesTheMessageName)
{
    TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    auto add = [&](const QString& Name, const QString& Default, bool Replace, TKQ_QueryResultType Result,
                   const QString& Requirement = QString()) {
        // Adds a query with the given replacement data. The returned pointer is compared with the
        // result of the search later.
        TKClass_KQSystemQuery* item = list->AddSystemQuery();
        item->Query()->AssignClass(MakeQuery(Name, kqkqt_SysExecute, kqqn_ProjectQueries, Result).get());
        item->Query()->SetReplaceDefaultKolvexQuery(Replace);
        item->Query()->SetDefaultKolvexQueryName(Default);
        if (!Requirement.isEmpty())
            item->Query()->GetQueryConfig()->QueryConditions()->AddString(Requirement);
        return item;
    };
    // This entry and the next two carry the same id as "My objects" and stand before it. They must
    // be passed over for the flag, the result type and the unmet requirement in turn.
    add(u"Not replacing"_s, u"2316"_s, false, kqqrt_loc);
    add(u"Points"_s, u"2316"_s, true, kqqrt_mes);
    add(u"Other database"_s, u"2316"_s, true, kqqrt_loc, u"LOCTYPE=WELL"_s);
    // The leading blank belongs to the test: " 2316" must still be read as message id 2316.
    TKClass_KQSystemQuery* all = add(u"My objects"_s, u" 2316"_s, true, kqqrt_loc);
    TKClass_KQSystemQuery* boreholes = add(u"My boreholes"_s, u"Borehole"_s, true, kqqrt_loc);
    // "0" is not taken as a message id. It is compared as plain text and found by the text "0"
    // below.
    TKClass_KQSystemQuery* zero = add(u"Zero"_s, u"0"_s, true, kqqrt_loc);

    const QString allObjects = GetResMessage(2316);
    // The checks below depend on this message text, so the test stops here if it differs.
    ASSERT_EQ(allObjects, u"All objects"_s);
    EXPECT_EQ(list->FindReplaceDefaultQuery(Db(), KQQueryResultTypeBit(kqqrt_loc), allObjects.toUpper()), all);
    // The search changes the item it finds: "My objects" now bears the name "All objects" of the
    // query it replaces.
    EXPECT_EQ(all->Query()->QueryName(), allObjects);
    // A name that is text is compared as text and kept.
    EXPECT_EQ(list->FindReplaceDefaultQuery(Db(), KQQueryResultTypeBit(kqqrt_loc), u"borehole"_s), boreholes);
    EXPECT_EQ(boreholes->Query()->QueryName(), u"My boreholes"_s);
    EXPECT_EQ(list->FindReplaceDefaultQuery(Db(), KQQueryResultTypeBit(kqqrt_loc), u"0"_s), zero);
    // The id itself is no search text. Entries with 2316 are compared by the message "All
    // objects", so "2316" matches none of them.
    EXPECT_EQ(list->FindReplaceDefaultQuery(Db(), KQQueryResultTypeBit(kqqrt_loc), u"2316"_s), nullptr);
    // The same text asked for measuring points finds the entry "Points", which was passed over in
    // the search for locations.
    EXPECT_EQ(list->FindReplaceDefaultQuery(Db(), KQQueryResultTypeBit(kqqrt_mes), allObjects)->Query()->QueryName(),
              allObjects);
    EXPECT_EQ(list->FindReplaceDefaultQuery(Db(), KQQueryResultTypeBit(kqqrt_mes), u"Borehole"_s), nullptr);
}

// The list, an older copy of it and the folder on disk are compared in turn. Position 0 is the
// first query and position 1 the second, since files of subfolders come later.
TEST_P(KQSystemQueriesTest, ChangedQueriesAreListedAgainstAnOlderSetAndWrittenWithTheirFolders)
{
    const QString first = Write(u"first.KSQ"_s, *MakeQuery(u"First"_s));
    const QString second = Write(u"sub/second.KSQ"_s, *MakeQuery(u"Second"_s));
    TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    list->LoadSysQueries(Root);
    ASSERT_EQ(list->Count(), 2);
    const TKOwned<TK_Kolvex> olderCopy = list->CreateCopy();
    // CreateCopy returns the base class, hence the cast. The copy keeps the state before the edits
    // and serves as the older set.
    const auto& older = static_cast<const TKClass_KQSystemQueries&>(*olderCopy);
    EXPECT_EQ(older.SystemQuery(1)->FileName(), second);
    QStringList changed;
    list->GetChangedQueryFiles(changed, older);
    EXPECT_EQ(changed, QStringList());

    // The editor saved the second query; the list takes a copy of it.
    TKOwned<TKClass_KQQuery> edited = MakeQuery(u"Second, edited"_s);
    // The path is passed in another case to show that the item is found without regard to case. If
    // lower case would leave the path as it is, upper case is taken, so the two texts differ
    // either way.
    list->SysQueryChanged(*edited, second.toLower() == second ? second.toUpper() : second.toLower());
    EXPECT_EQ(list->SystemQuery(1)->Query()->QueryName(), u"Second, edited"_s);
    // A path that no item has changes nothing and adds nothing.
    list->SysQueryChanged(*edited, Root + u"/nothing.KSQ"_s);
    EXPECT_EQ(list->SystemQuery(0)->Query()->QueryName(), u"First"_s);
    // A query the older set lacks counts as changed.
    const QString third = Root + u"/new/deeper/third.KSQ"_s;
    TKClass_KQSystemQuery* added = list->AddSystemQuery();
    // The item has a file name but no file or folder on disk yet. SaveSysQueries has to create
    // new/deeper.
    added->SetFileName(third);
    added->Query()->AssignClass(MakeQuery(u"Third"_s).get());
    list->GetChangedQueryFiles(changed, older);
    // The files come in list order: the second because its query differs from the older copy, the
    // third because the copy has no such item.
    EXPECT_EQ(changed, (QStringList{second, third}));

    // Saving creates the folders; a file without a system query writes nothing.
    list->SaveSysQueries({second, third, Root + u"/none/missing.KSQ"_s});
    EXPECT_FALSE(QFileInfo::exists(Root + u"/none/missing.KSQ"_s));
    TKOwned<TKClass_KQSystemQueries> reloaded = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    reloaded->LoadSysQueries(Root);
    // After reloading, the third file stands before the second, because the folder "new" sorts
    // before "sub". In the list in memory it was the other way round.
    EXPECT_EQ(Files(*reloaded), (QStringList{first, third, second}));
    EXPECT_EQ(reloaded->FindSystemQueryByFileName(second)->Query()->QueryName(), u"Second, edited"_s);
    EXPECT_EQ(reloaded->FindSystemQueryByFileName(third)->Query()->QueryName(), u"Third"_s);
    QStringList none;
    reloaded->GetChangedQueryFiles(none, *list);
    // No difference to the list in memory means that the queries survived the round trip. The
    // different order of the items does not count as a change.
    EXPECT_EQ(none, QStringList());
}

// Items copied from another list bring the paths of their own folder. When the changes are listed,
// these paths must be carried over to the folder of the receiving list, or saving would write into
// the other folder.
TEST_P(KQSystemQueriesTest, QueriesTakenOverFromAnotherFolderAreSavedIntoTheListsFolder)
{
    const QString alpha = Write(u"A.KSQ"_s, *MakeQuery(u"Alpha"_s));
    const QString other = TempPath(u"other"_s);
    ASSERT_TRUE(QDir().mkpath(other + u"/sub"_s));
    // Saved directly, because Write puts its files below Root.
    MakeQuery(u"Alpha 2"_s)->SaveKolvexClassToFile(other + u"/A.KSQ"_s);
    MakeQuery(u"Gamma"_s)->SaveKolvexClassToFile(other + u"/sub/C.KSQ"_s);
    TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    list->LoadSysQueries(Root);
    TKOwned<TKClass_KQSystemQueries> selected = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    selected->LoadSysQueries(other);
    ASSERT_EQ(selected->Count(), 2);
    // The relative name is taken from the folder the list was loaded from. It is the part that
    // stays the same when a query moves to another list.
    EXPECT_EQ(selected->SystemQuery(1)->RelativeFileName(), u"sub/C.KSQ"_s);
    const TKOwned<TK_Kolvex> older = list->CreateCopy();

    // A comparison takes the other folder's items over as copies, their file names with them.
    list->SystemQuery(0)->AssignClass(selected->SystemQuery(0));
    list->AddClassCopyToCollection(selected->SystemQuery(1));
    EXPECT_EQ(list->SystemQuery(1)->FileName(), other + u"/sub/C.KSQ"_s);
    QStringList changed;
    list->GetChangedQueryFiles(changed, static_cast<const TKClass_KQSystemQueries&>(*older));
    // The folder part is exchanged and the relative part kept: sub/C.KSQ of the other folder
    // becomes Root/sub/C.KSQ. The replaced A.KSQ is reported under its path in Root.
    EXPECT_EQ(changed, (QStringList{alpha, Root + u"/sub/C.KSQ"_s}));
    list->SaveSysQueries(changed);
    TKOwned<TKClass_KQSystemQueries> reloaded = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
    reloaded->LoadSysQueries(Root);
    // Two files: A.KSQ was overwritten in place, and C.KSQ was created together with its folder
    // sub.
    ASSERT_EQ(reloaded->Count(), 2);
    EXPECT_EQ(reloaded->SystemQuery(0)->Query()->QueryName(), u"Alpha 2"_s);
    EXPECT_EQ(reloaded->SystemQuery(1)->Query()->QueryName(), u"Gamma"_s);
    // The other folder keeps its files as they were.
    selected->LoadSysQueries(other);
    EXPECT_EQ(selected->SystemQuery(0)->Query()->QueryName(), u"Alpha 2"_s);
}

// The program-wide list is covered twice, first by its direct functions and then by the start-up
// slot that wraps them. The first check needs a process in which no earlier test left the list
// behind.
TEST_P(KQSystemQueriesTest, TheProgramListIsCreatedOnceAndFreed)
{
    EXPECT_EQ(KolvexKQSystemQueries(), nullptr);
    TKClass_KQSystemQueries& list = CreateKolvexKQSystemQueries();
    // A second call hands out the existing list. Creating a new one would leave the references
    // from the first call dangling.
    EXPECT_EQ(&CreateKolvexKQSystemQueries(), &list);
    EXPECT_EQ(KolvexKQSystemQueries(), &list);
    EXPECT_EQ(list.UserClassName(), u"System queries"_s);
    EXPECT_EQ(list.HelpClassID(), 9038);
    // The reference named list is invalid from here on, and the test does not use it again.
    FreeKolvexKQSystemQueries();
    EXPECT_EQ(KolvexKQSystemQueries(), nullptr);

    // The library's system-file slot makes and loads the list, and frees it with the system
    // files; without a configuration there is no query folder and the list stays empty.
    TKStartupSteps steps;
    RegisterQueriesStartupSteps(steps);
    const TKSystemFileProcs& slot = steps.SystemFileSlot(ksfs_SystemQueries);
    // Both procedures are asserted before they are called, because an empty one cannot be called.
    ASSERT_TRUE(slot.Load);
    ASSERT_TRUE(slot.Free);
    slot.Load(Root);
    ASSERT_NE(KolvexKQSystemQueries(), nullptr);
    // The folder passed to Load does not become the query folder.
    EXPECT_EQ(KolvexKQSystemQueries()->Count(), 0);
    slot.Free();
    EXPECT_EQ(KolvexKQSystemQueries(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, KQSystemQueriesTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KQSystemQueries_test
