// Selection from outside on a real database tree over SQLite: the selection branch, objects a
// page hands over (one, several, twice), the method a page asks for, and the openings of
// automation clients and the measurement editor.

#include "core/collections/KolvexRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/KolvexPlugins.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "measurements/TDataLoader.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QFile>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace TKOMDB_Selection_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

quint16 ErrorIdOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const EKolvexError& e) {
        return e.KDError();
    }
    return 0;
}

class SelectionTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        InstallKOMDBObjectNodes();
        InstallKOMDBMesPointNodes();
        Database = OpenDatabase(Q("NodeDB"));
        ASSERT_NE(Database, nullptr);
        Database->PRJMAN_Prepare();
        CreateProject(*Database, Q("P00001"), Q("Alpha"));
        AddRegisterRow(*Database, Q("P00001"), 3, Q("B"), Q("P000010003"), 1, 2, Q("Well 3"));
        AddRegisterRow(*Database, Q("P00001"), 4, Q("B"), Q("P000010004"), 1, 2, Q("Well 4"));
        Root = Window->KOMDB_Databases();
        Root->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        ASSERT_NE(Node(), nullptr);
    }
    void TearDown() override
    {
        RemoveKOMDBMesPointNodes();
        RemoveKOMDBObjectNodes();
        KOMNodeTest::TearDown();
    }

    TKOMDB_Database* Node() const { return Root->FindDatabaseByName(Q("NodeDB")); }
    template <class T>
    static T* Child(const TKOM_Elementar* Parent)
    {
        for (qsizetype i = 0; Parent && i < Parent->Count(); ++i) {
            if (auto* node = ObjectAs<T>(Parent->CollectionItemClass(i)))
                return node;
        }
        return nullptr;
    }
    TKOMDB_ObjectsSelection* Selection() const { return Child<TKOMDB_ObjectsSelection>(Node()); }
    // "name:hit name,hit name" of every query node below the node.
    static QStringList Queries(const TKOM_Elementar* Parent)
    {
        QStringList rows;
        for (qsizetype i = 0; Parent && i < Parent->Count(); ++i) {
            auto* query = ObjectAs<TKOMDB_ObjectQuery>(Parent->CollectionItemClass(i));
            if (!query)
                continue;
            QStringList hits;
            for (qsizetype h = 0; h < query->Count(); ++h)
                hits.append(query->ChildNode(h)->UserClassName());
            rows.append(query->UserClassName() + u':' + hits.join(u','));
        }
        return rows;
    }
    // "name:INVID,INVID" of every measurement-query node below the node.
    static QStringList MesQueries(const TKOM_Elementar* Parent)
    {
        QStringList rows;
        for (qsizetype i = 0; Parent && i < Parent->Count(); ++i) {
            auto* query = ObjectAs<TKOMDB_MesQuery>(Parent->CollectionItemClass(i));
            if (!query)
                continue;
            QStringList hits;
            for (qsizetype h = 0; h < query->Count(); ++h)
                hits.append(query->ChildNode(h)->INV_ID());
            rows.append(query->UserClassName() + u':' + hits.join(u','));
        }
        return rows;
    }
    // A filter of the object in the register.
    void AddFilterRow(int LocID, const QString& InvID, const QString& Name)
    {
        QSqlQuery query(Database->ADOConnection()->Database());
        query.prepare(Q("INSERT INTO ") + Database->KDO_GetPrjTabName(Q("LOC_FILREG")) +
                      Q(" (PRJ_ID, LOCID, RECID, INVID, INVNAME, INVZBEG, INVZEND) VALUES ('P00001', ?, 1, ?, ?, 1, 2)"));
        for (const QVariant& value : QVariantList{LocID, InvID, Name})
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    TK_Kolvex* Selected() { return Window->KOM_GetSelectedNode(); }

    TPJO_Database* Database = nullptr;
    TKOMDB_Databases* Root = nullptr;
};


// The tests stay in the namespace: a unity batch holds other files' helpers of the same names.

TEST_F(SelectionTest, TheBranchIsBuiltOnceWithItsSingleAndGroupParts)
{
    Node()->PrepareExtendedObjectNodes();
    Node()->PrepareExtendedObjectNodes();
    qsizetype selections = 0;
    for (qsizetype i = 0; i < Node()->Count(); ++i)
        selections += ObjectAs<TKOMDB_ObjectsSelection>(Node()->CollectionItemClass(i)) ? 1 : 0;
    EXPECT_EQ(selections, 1);
    auto* single = Child<TKOMDB_ObjectsSelectionSingle>(Selection());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(Queries(single), QStringList{Q("Objects:")});
    auto* documents = Child<TKOMDB_ObjectsSelectionDoc>(single);
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->UserClassName(), Q("Documents"));
    EXPECT_NE(Child<TKOMDB_ObjectsSelectionGroup>(Selection()), nullptr);
    // The run-time definition is the database's, a group of handed-over objects.
    const TPJO_PrjDefObj* definition = ObjectAs<TKOMDB_ObjectQuery>(single->ChildNode(0))->ThePrjDefObj;
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->Obj_Ident, -1);
    EXPECT_EQ(definition->Obj_Desc, Q("LOCEXGRP"));
    // The measurement points of the single part: a run-time group of its own.
    EXPECT_EQ(MesQueries(single), QStringList{Q("Measurement points:")});
    auto* points = Child<TKOMDB_MesQuery>(single);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->ClassImageIndex(), 158);
    ASSERT_NE(points->ThePrjDefObj, nullptr);
    EXPECT_EQ(points->ThePrjDefObj->Obj_Ident, -1);
    EXPECT_EQ(points->ThePrjDefObj->Obj_Desc, Q("MESEXGRP"));
    const IKolvexObjectQuery* query = points->ObjectQueryNeeded();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetQueryResultType(), kqqrt_mes);
}

TEST_F(SelectionTest, HandedOverMeasurementPointsGoToTheSingleQueryOrAGroup)
{
    AddFilterRow(3, Q("P000010003FIL001"), Q("Filter 1"));
    AddFilterRow(4, Q("P000010004FIL001"), Q("Filter 2"));
    Node()->PrepareExtendedObjectNodes();
    // One point, twice: once in the single query, the point selected.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Node()->AddExtendedObjectNodes(Q("P000010003FIL001"), 1, {}, QString());
        ProcessEvents();
        auto* single = Child<TKOMDB_ObjectsSelectionSingle>(Selection());
        EXPECT_EQ(MesQueries(single), QStringList{Q("Measurement points:P000010003FIL001")});
        auto* point = ObjectAs<TKOMDB_MesPoint>(Selected());
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->INV_ID(), Q("P000010003FIL001"));
        EXPECT_TRUE(point->UserClassName().startsWith(Q("Well 3 : Filter 1 ("))) << point->UserClassName().toStdString();
    }
    // Several points: a new group each time, unless the existing one of the name is wanted.
    const QString two = Q("P000010003FIL001\r\nP000010004FIL001");
    const struct {
        TExtendedObjectNodesOptions Options;
        QStringList Groups;
        qsizetype SelectedGroup;
    } rows[] = {
        {{}, {Q("Pick:P000010003FIL001,P000010004FIL001")}, 0},
        {{}, {Q("Pick:P000010003FIL001,P000010004FIL001"), Q("Pick:P000010003FIL001,P000010004FIL001")}, 1},
        // The first group of the name takes them; it holds them already.
        {ExtendedObjectNodesOption(teon_UseExistingGroup),
         {Q("Pick:P000010003FIL001,P000010004FIL001"), Q("Pick:P000010003FIL001,P000010004FIL001")},
         0},
    };
    for (const auto& row : rows) {
        Node()->AddExtendedObjectNodes(two, 1, row.Options, Q("Pick"));
        ProcessEvents();
        auto* group = Child<TKOMDB_ObjectsSelectionGroup>(Selection());
        EXPECT_EQ(MesQueries(group), row.Groups);
        EXPECT_EQ(Selected(), group->CollectionItemClass(row.SelectedGroup));
    }
    // Without tree selection a new point leaves the single query node selected, not the point.
    Node()->AddExtendedObjectNodes(Q("P000010004FIL001"), 1, ExtendedObjectNodesOption(teon_noTreeSelection), QString());
    ProcessEvents();
    auto* single = Child<TKOMDB_ObjectsSelectionSingle>(Selection());
    EXPECT_EQ(Selected(), Child<TKOMDB_MesQuery>(single));
    EXPECT_EQ(MesQueries(single), QStringList{Q("Measurement points:P000010003FIL001,P000010004FIL001")});
}

TEST_F(SelectionTest, AnAutomationSelectionFindsAMeasurementQueryOrPoint)
{
    auto* definition = new TPJO_PrjDefObj();
    definition->Obj_Name = Q("Filters");
    definition->Obj_Ident = 9;
    definition->Obj_Desc = Q("MESQUERY");
    TKOwned<TKOMTestQuery> filters = TK_Kolvex::CreateRoot<TKOMTestQuery>();
    filters->SetQueryName(Q("Filters"));
    filters->SetQueryResultType(kqqrt_mes);
    filters->DatabaseWide = true;
    filters->CheckDetails = false;
    filters->AddMesPoint(Q("P00001"), Q("P000010003FIL001"), Q("F3"));
    filters->AddMesPoint(Q("P00001"), Q("P000010004FIL001"), Q("F4"));
    definition->Obj_TKData.reset(filters.release());
    TKOM_Elementar* queryNode =
        Node()->InsertChildNode(KOMDBChildKinds().CreateMesQueryNode(*Node(), definition, true, 90));
    ASSERT_NE(queryNode, nullptr);

    QList<qint32> codes;
    InstallKolvexAutomationErrorCodeHook([&codes](qint32 Code) { codes.append(Code); });
    const auto select = [this](const char* Rest) -> TKOM_Elementar* {
        return Root->COM_SelectObject(Q("[Params]\r\nDatabase=NodeDB\r\nObjectType=2\r\nParentNode=Database\r\n") +
                                      Q(Rest));
    };
    // No number in characters 7 to 10: the query node itself.
    EXPECT_EQ(select("Query=filters\r\nObjectID=P00001abcd\r\nExpand=no\r\n"), queryNode);
    EXPECT_EQ(Selected(), queryNode);
    // The point of the whole identifier.
    TKOM_Elementar* point = select("Query=Filters\r\nObjectID=P000010004FIL001\r\n");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->INV_ID(), Q("P000010004FIL001"));
    EXPECT_EQ(point->ParentKnoten(), queryNode);
    EXPECT_EQ(Selected(), point);
    // A point the query lacks names its identifier with code 7.
    codes.clear();
    try {
        select("Query=Filters\r\nObjectID=P000010009FIL001\r\n");
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 7676);
        EXPECT_EQ(e.Message(), Q("The measurement point with the ID:P000010009FIL001 could not be found."));
    }
    EXPECT_EQ(codes, (QList<qint32>{6, 7}));
    // A query name the database lacks.
    EXPECT_EQ(ErrorIdOf([&select] { select("Query=Missing\r\nObjectID=P000010004FIL001\r\n"); }), 3030);
    InstallKolvexAutomationErrorCodeHook({});
}

TEST_F(SelectionTest, OneIdSelectsTheObjectInTheSingleGroupAndTwiceAddsItOnce)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Node()->CallKolvexMethodFromURLParams(Q("ObjectID=P000010003&ObjectType=0"));
        ProcessEvents();
        auto* single = Child<TKOMDB_ObjectsSelectionSingle>(Selection());
        EXPECT_EQ(Queries(single), QStringList{Q("Objects:Well 3")});
        auto* object = ObjectAs<TKOMDB_Object>(Selected());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->PrivPRJID, Q("P00001"));
        EXPECT_EQ(object->PrivLOCID, 3);
    }
    EXPECT_TRUE(Queries(Child<TKOMDB_ObjectsSelectionGroup>(Selection())).isEmpty());
}

TEST_F(SelectionTest, SeveralIdsReplaceTheGisGroupAndSelectIt)
{
    // "%20" is a blank; blank parts around the pairs are dropped.
    for (const char* url : {"ObjectID=P000010003:P000010004&ObjectType=0",
                            "%20ObjectID=P000010004:P000010003%20&&ObjectType=x"}) {
        SCOPED_TRACE(url);
        Node()->CallKolvexMethodFromURLParams(Q(url));
        ProcessEvents();
        auto* group = Child<TKOMDB_ObjectsSelectionGroup>(Selection());
        const QStringList queries = Queries(group);
        ASSERT_EQ(queries.size(), 1);
        EXPECT_TRUE(queries[0] == Q("GIS selection (objects):Well 3,Well 4") ||
                    queries[0] == Q("GIS selection (objects):Well 4,Well 3"))
            << queries[0].toStdString();
        EXPECT_EQ(Selected(), group->CollectionItemClass(0));
    }
}

TEST_F(SelectionTest, HandedOverDocumentsFillTheSingleDocumentsOrANewGroup)
{
    ASSERT_NE(ProgramConfig(), nullptr);
    std::unique_ptr<IADCObjectTypeDefs> previous = std::move(ProgramConfig()->ADCObjectTypeDefs);
    ProgramConfig()->ADCObjectTypeDefs = std::make_unique<TADCObjectTypeDefs>();
    struct Restore {
        std::unique_ptr<IADCObjectTypeDefs>& Previous;
        ~Restore() { ProgramConfig()->ADCObjectTypeDefs = std::move(Previous); }
    } restore{previous};
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    ASSERT_TRUE(Database->DOCUMENTS_CanUse());
    const auto store = [this](const char* Name) {
        TADCObject stored;
        stored.ADC_TYPE = Q("URL");
        stored.ADC_NAME = Q(Name);
        stored.ADC_FILE = Q("https://example.org/") + Q(Name);
        stored.ADC_PRJID = Q("P00001");
        stored.ADC_INVID = Q("P000010003");
        stored.ADC_DB = Database;
        Database->DOCUMENTS_AddDocument(stored, false);
        EXPECT_GT(stored.ADC_ID, 0);
        return QString::number(stored.ADC_ID);
    };
    const QString survey = store("Survey");
    const QString log = store("Log");
    const auto names = [](const TKOM_Elementar* Node) {
        QStringList list;
        for (qsizetype i = 0; Node && i < Node->Count(); ++i)
            list.append(Node->ChildNode(i)->UserClassName());
        return list;
    };

    // One id, twice: one element in the single part's documents, selected.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Node()->CallKolvexMethodFromURLParams(Q("ObjectID=") + survey + Q("&ObjectType=3"));
        ProcessEvents();
        auto* documents = Child<TKOMDB_ObjectsSelectionDoc>(Child<TKOMDB_ObjectsSelectionSingle>(Selection()));
        ASSERT_NE(documents, nullptr);
        EXPECT_EQ(names(documents), QStringList{Q("Survey")});
        EXPECT_EQ(Selected(), documents->CollectionItemClass(0));
    }
    // Two ids and one without a document: a new documents group of the GIS selection with the
    // two, selected.
    Node()->CallKolvexMethodFromURLParams(Q("ObjectID=") + log + u':' + survey + Q(":99999&ObjectType=3"));
    ProcessEvents();
    auto* group = Child<TKOMDB_ObjectsSelectionGroup>(Selection());
    ASSERT_NE(group, nullptr);
    auto* documents = Child<TKOMDB_ObjectsSelectionDoc>(group);
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->UserClassName(), MessageText(4867));
    QStringList handed = names(documents);
    handed.sort();
    EXPECT_EQ(handed, (QStringList{Q("Log"), Q("Survey")}));
    EXPECT_EQ(Selected(), documents);
}

TEST_F(SelectionTest, APageHandsAPluginMethodToCommand58)
{
    QList<QStringList> started;
    TKolvexPluginStarter previous =
        SetKolvexPluginStarter([&started](const TKolvexPluginStart& Start) { started.append(Start.Arguments); });
    const QString program = AppFolder + Q("plugin.sh");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    const QString ini = TestFolder + Q("PLUGINS.INI");
    QFile config(ini);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(("[Plugins]\r\nA=Map\r\n\r\n[Map]\r\nName=Map\r\nExecute=" + program + "\r\nDBNode=2\r\n").toUtf8());
    config.close();
    PLUGINS_ReadFromConfig(*KOMMethodHandler(), ini, AppFolder, nullptr);
    Node()->TreeViewUI_SelectNode();
    ProcessEvents();
    Window->KOM_ShowMethods();

    Node()->CallKolvexMethodFromURLParams(Q("MethodID=14&MethodParams=Map:a:b"));
    EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString()),
              Q("[Params]\r\nPlugin=Map\r\n[PluginParams]\r\nParam1=a\r\nParam2=b\r\n"));
    EXPECT_TRUE(started.isEmpty());
    ProcessEvents();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].value(3), Q("2"));
    EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, Q("left")), QString());

    // A method id that is no number is an error; nothing is stored.
    EXPECT_THROW(Node()->CallKolvexMethodFromURLParams(Q("MethodID=abc")), std::exception);
    EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, Q("none")), QString());
    SetKolvexPluginStarter(previous);
}

TEST_F(SelectionTest, AutomationOpeningsReportMissingDatabasesAndProjects)
{
    QList<qint32> codes;
    InstallKolvexAutomationErrorCodeHook([&codes](qint32 Code) { codes.append(Code); });
    EXPECT_EQ(ErrorIdOf([this] { Root->COM_OpenDatabase(Q("Nowhere"), Q("u"), Q("p")); }), 2465);
    EXPECT_EQ(codes, QList<qint32>{6});
    InstallKolvexAutomationErrorCodeHook({});

    // An empty user name goes to the connection as a single blank.
    TKOMDB_Database* node = Root->COM_OpenDatabase(Q("nodedb"), QString(), Q("pw"));
    ASSERT_EQ(node, Node());
    EXPECT_EQ(Database->UserName(), Q(" "));
    EXPECT_EQ(Database->Password(), Q("pw"));
    EXPECT_FALSE(node->IgnoreWhere);

    TKClass_DatabaseProject* project = Root->OpenPrjStringParams(Q("NodeDB"), Q("P00001"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ProjectParams()->PrjID(), Q("P00001"));
    EXPECT_EQ(ErrorIdOf([this] { Root->OpenPrjStringParams(Q("NodeDB"), Q("P00009")); }), 2466);
    EXPECT_EQ(ErrorIdOf([this] { Root->OpenPrjStringParams(Q("Nowhere"), Q("P00001")); }), 2465);

}

// The measurement editor's database beside one whose file is no database.
class MesEditOpeningTest : public SelectionTest {
protected:
    QString DatabaseSections() const override
    {
        QFile broken(TestFolder + Q("Broken.sqlite"));
        EXPECT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(QByteArray(4096, 'x'));
        return Q("[SystemDataBases]\r\nDB1=NodeDB\r\nDB2=Broken\r\n\r\n[NodeDB]\r\n"
                 "ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=") +
               TestFolder + Q("NodeDB.sqlite\r\n\r\n[Broken]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=") +
               TestFolder + Q("Broken.sqlite\r\n");
    }
};

TEST_F(MesEditOpeningTest, TheEditorsDatabaseOpensWithItsCredentialsOnlyWhenClosed)
{
    const auto open = [this](const char* Name, const char* User, const char* Password, TPJO_Database** Opened) {
        TDataLoader loader{Q(Name), Q(User), Q(Password)};
        const quint16 error = ErrorIdOf([this, &loader, Opened] { *Opened = Root->OpenDataBaseCOMEditMesData(loader); });
        // Handed on or not, the password is gone from the start parameters.
        EXPECT_TRUE(loader.Password.isEmpty());
        return error;
    };
    TPJO_Database* opened = nullptr;
    // Open already: returned at once, the credentials are not used.
    Database->SetUserName(Q("alice"));
    EXPECT_EQ(open("nodedb", "other", "secret", &opened), 0);
    EXPECT_EQ(opened, Database);
    EXPECT_EQ(Database->UserName(), Q("alice"));
    // Closed: opened without login with the start's credentials; the tree node stays collapsed.
    Database->KDO_CloseDataBase();
    ASSERT_FALSE(Database->IsOpen());
    opened = nullptr;
    EXPECT_EQ(open("NodeDB", "bob", "pw", &opened), 0);
    EXPECT_EQ(opened, Database);
    EXPECT_TRUE(Database->IsOpen());
    EXPECT_EQ(Database->UserName(), Q("bob"));
    EXPECT_EQ(Database->Password(), Q("pw"));
    EXPECT_FALSE(Node()->TreeViewUI_NodeIsExpanded());
    // A database that is not configured, and one that cannot be opened.
    EXPECT_EQ(open("Nowhere", "u", "p", &opened), 2354);
    try {
        TDataLoader loader{Q("Broken"), Q("u"), Q("p")};
        Root->OpenDataBaseCOMEditMesData(loader);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 2729);
        EXPECT_EQ(e.Message(), Q("The database 'Broken' could not be opened."));
    }
}

TEST_F(SelectionTest, AnAutomationSelectionFollowsTypeParentAndQuery)
{
    QList<qint32> codes;
    InstallKolvexAutomationErrorCodeHook([&codes](qint32 Code) { codes.append(Code); });
    const auto params = [](const char* Rest) -> QString {
        return Q("[Params]\r\nDatabase=NodeDB\r\nUsername=\r\nPassword=pw\r\n") + Q(Rest);
    };
    const auto message = [this](const QString& Params) -> QString {
        try {
            Root->COM_SelectObject(Params);
        } catch (const EKolvexError& e) {
            return QString::number(e.KDError()) + u' ' + e.Message();
        }
        return QString();
    };
    const struct {
        const char* Params;
        const char* Error;
        QList<qint32> Codes;
    } rows[] = {
        {"ParentNode=Nowhere\r\n", "3030 The object 'Nowhere' could not be found.", {6}},
        {"ObjectType=5\r\nParentNode=Database\r\n", "3030 The object '5' could not be found.", {6}},
        {"ObjectType=1\r\nParentNode=Database\r\nQuery=Missing\r\n", "3030 The object 'Missing' could not be found.",
         {6, 7}},
        {"ObjectType=1\r\nParentNode=Elsewhere\r\n", "3030 The object 'Elsewhere' could not be found.", {6, 7}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Params);
        codes.clear();
        EXPECT_EQ(message(params(row.Params)), Q(row.Error));
        EXPECT_EQ(codes, row.Codes);
    }
    codes.clear();
    EXPECT_EQ(ErrorIdOf([this] { Root->COM_SelectObject(Q("[Params]\r\nDatabase=Nowhere\r\n")); }), 2465);
    EXPECT_EQ(codes, QList<qint32>{6});
    InstallKolvexAutomationErrorCodeHook({});

    // The database itself (any case of the parent's name), without expansion.
    EXPECT_EQ(Root->COM_SelectObject(params("ParentNode=database\r\n")), Node());
    EXPECT_EQ(Selected(), Node());
    // This database lists its objects below its projects: asking for its own objects names the
    // missing node.
    ASSERT_EQ(Node()->GetLocationsNode(), nullptr);
    EXPECT_EQ(message(params("ObjectType=1\r\nParentNode=DatabaseQueries\r\nExpand=TRUE\r\n")),
              Q("3030 The object 'Objects' could not be found."));
}

TEST_F(SelectionTest, AnAutomationSelectionFindsTheProjectsQueryOrObject)
{
    const auto select = [this](const char* Rest) -> TKOM_Elementar* {
        return Root->COM_SelectObject(Q("[Params]\r\nDatabase=NodeDB\r\nObjectType=1\r\nParentNode=ProjectQueries\r\n") +
                                      Q(Rest));
    };
    // The project's objects node: "true" in any case expands it, any other word does not.
    const auto objects = [this](const char* Expand) -> TKOM_Elementar* {
        return Root->COM_SelectObject(Q("[Params]\r\nDatabase=NodeDB\r\nObjectType=1\r\nParentNode=Project\r\n"
                                        "ObjectID=P00001\r\nExpand=") + Q(Expand) + Q("\r\n"));
    };
    TKOM_Elementar* items = objects("yes");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->UserClassName(), Q("Objects"));
    EXPECT_EQ(Selected(), items);
    EXPECT_FALSE(items->TreeViewUI_NodeIsExpanded());
    EXPECT_EQ(objects("TRUE"), items);
    EXPECT_TRUE(items->TreeViewUI_NodeIsExpanded());
    // Characters 7 to 10 that are no number: the query of all objects itself, not expanded.
    TKOM_Elementar* query = select("ObjectID=P00001abcd\r\nExpand=no\r\n");
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->UserClassName(), Q("All objects"));
    EXPECT_EQ(Selected(), query);
    EXPECT_FALSE(query->TreeViewUI_NodeIsExpanded());
    // A number: the object in that query.
    TKOM_Elementar* object = select("ObjectID=P000010004\r\n");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->UserClassName(), Q("Well 4"));
    EXPECT_EQ(Selected(), object);
    EXPECT_EQ(object->ParentKnoten(), query);
    // An unknown number names itself.
    try {
        select("ObjectID=P000010009\r\n");
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), Q("The object with the ID:9 could not be found."));
    }
}

} // namespace
} // namespace TKOMDB_Selection_test
