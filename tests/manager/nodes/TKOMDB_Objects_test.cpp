// The objects branch: query nodes filling their object nodes from the query (with and without
// progress window, cancelled), their captions, the expand rule of object nodes and the
// identifiers an object node calls its own; the system-query nodes and their order, the
// children and document link of an object node, the hit list of a query node and the command
// rows that follow the query and the customer switches.

#include "config/KolvexConfigServices.h"
#include "config/TK_FavouredURL.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/DateUtils.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "documents/TADCObjects.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QList>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

// A system query's query: its sort number, run-time parameters and the hits a run finds
// travel with its copies.
class TKOMSysTestQuery : public TKOMTestQuery {
    TK_DECLARE_CLASS(TKOMSysTestQuery, TKOMTestQuery)
public:
    // Tests set these three on the list's query before a node is built from it. AssignRuntime
    // hands them on, so the copy below the node sorts, asks for parameters and finds hits in the
    // same way.
    qint32 SortNumber = 0;
    bool Params = false;
    int HitsOnRun = 0;
    // AssignRuntime does not take these lists over, so a copied query starts with empty links of
    // its own. A test that wants links on a node has to fill those of the query the node holds.
    TKOwned<TKClass_FavouredQueryURLs> Links = TK_Kolvex::CreateRoot<TKClass_FavouredQueryURLs>();

    TKClass_FavouredQueryURLs* GetFavouredQueryURLs() const override { return Links.get(); }

    qint32 SysExecuteSortNumber() const override { return SortNumber; }
    bool HasParams() const override { return Params; }
    void ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 Options) override
    {
        // A second call ends here. Without the return a repeated run would add the same hits again
        // and the counts the tests compare would grow.
        if (Executed)
            return;
        TKOMTestQuery::ExecuteQuery(Database, Project, Options);
        // HitsOnRun = 2 gives the objects 1 and 2 of project P00001, named H1 and H2. With 0 the
        // run finds nothing, which is how a test gets an executed but empty query.
        for (int i = 1; i <= HitsOnRun; ++i)
            AddLocation(QStringLiteral("P00001"), i, QStringLiteral("H%1").arg(i));
    }

protected:
    TKOMSysTestQuery() = default;
    void AssignRuntime(const TK_Kolvex* source) override
    {
        TKOMTestQuery::AssignRuntime(source);
        // The source may be of another query class. Then the cast gives null, and what the base
        // class copied is all that is taken over.
        if (const auto* query = dynamic_cast<const TKOMSysTestQuery*>(source)) {
            SortNumber = query->SortNumber;
            Params = query->Params;
            HitsOnRun = query->HitsOnRun;
            // DatabaseWide is not declared in this class but is copied here too, so a copy covers
            // the whole database just as the query in the list does.
            DatabaseWide = query->DatabaseWide;
        }
    }
};

namespace TKOMDB_Objects_test {
namespace {

// One system query of the list: it accepts the node kinds and object types it is given (none:
// any) and records what it was asked.
class TTestSystemQuery : public IKolvexSystemQuery {
public:
    // The entry owns its query and GetKQQuery hands out the bare pointer, so the entry has to stay
    // alive as long as somebody works with that pointer.
    TKOwned<TKOMSysTestQuery> Query = TK_Kolvex::CreateRoot<TKOMSysTestQuery>();
    QString File;
    QList<TKQ_QueryParentNodeType> NodeTypes;
    QStringList Conditions;
    bool Raises = false;
    // The check below is const but has to write down what it was asked, hence mutable.
    mutable QStringList Asked;

    TK_Kolvex* GetKQQuery() const override { return Query.get(); }
    QString FileName() const override { return File; }
    bool CheckAddQueryToKOM(TKQ_QueryParentNodeType NodeType, TKDODatabase&, const QString& Condition,
                            TKQ_QueryResultTypes ResultTypes) const override
    {
        // The question is recorded before the entry can raise or refuse, so Asked also holds the
        // refused ones. The text is node kind, condition and result bits. Kind 0 without condition
        // and with both bits reads "0  3", with two blanks where the condition is empty.
        Asked.append(QStringLiteral("%1 %2 %3").arg(int(NodeType)).arg(Condition).arg(int(ResultTypes)));
        if (Raises)
            throw EKolvexError::CreateStr(QStringLiteral("broken"));
        // All three filters must agree. An empty NodeTypes or Conditions list accepts anything,
        // while the result bits have no such default: a query with measurement results is refused
        // when the caller's mask holds the location bit alone.
        return (NodeTypes.isEmpty() || NodeTypes.contains(NodeType)) &&
               (Conditions.isEmpty() || Conditions.contains(Condition)) &&
               (ResultTypes & KQQueryResultTypeBit(Query->GetQueryResultType()));
    }
};

class TTestSystemQueries : public IKolvexSystemQueries {
public:
    // The entries live on the heap and the list stores pointers, so a reference returned by Add
    // stays valid when later calls make the list grow. The destructor deletes them.
    QList<TTestSystemQuery*> Items;   // owned
    QList<TKQ_QueryParentNodeType> WithNodeQueries;

    ~TTestSystemQueries() { qDeleteAll(Items); }
    TTestSystemQuery& Add(const QString& Name, qint32 SortNumber)
    {
        // The returned reference lets a test change the entry further after it has joined the
        // list. Name "Beta" gives the file "/queries/Beta.KSQ", which the tests expect again in
        // the node's definition and in its object path.
        auto* item = new TTestSystemQuery();
        item->Query->SetQueryName(Name);
        item->Query->SortNumber = SortNumber;
        item->Query->DatabaseWide = true;
        item->File = QStringLiteral("/queries/") + Name + QStringLiteral(".KSQ");
        Items.append(item);
        return *item;
    }
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    bool HasNodeQueries(TKQ_QueryParentNodeType NodeType, TKDODatabase&) override
    {
        // The answer comes from WithNodeQueries and not from Items. A test that wants object nodes
        // to count as expandable has to fill this list besides adding queries for that node kind.
        return WithNodeQueries.contains(NodeType);
    }
    qsizetype SystemQueryCount() override { return Items.size(); }
    // QList::value gives null for an index outside the list instead of stopping the program.
    IKolvexSystemQuery* SystemQueryAt(qsizetype Index) override { return Items.value(Index); }
};

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Fixture with one open database and a database node in a test tree. The helpers put project or
// query nodes below it, and Expand then makes a node fill its children. InstallSystemQueries and
// SetSwitches change state outside the fixture, which TearDown takes back.
class ObjectNodesTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        // The object nodes have to be installed before a helper runs, because the helpers make
        // their nodes through KOMDBChildKinds.
        InstallKOMDBObjectNodes();
        Database = OpenDatabase(Q("NodeDB"));
        // A fatal failure in SetUp makes the test framework skip the test body but still call
        // TearDown, so TearDown must cope with a missing database and database node.
        ASSERT_NE(Database, nullptr);
        DatabaseNode = TKOMTestNode::Add(Tree.Root(), komnk_Database, Q("NodeDB"));
        // The test node gets its database by hand. A node without one is given no system queries,
        // as the "loose" node of the sort order test shows.
        DatabaseNode->Database = Database;
    }
    void TearDown() override
    {
        // The installed list is a member of this fixture. It has to be withdrawn here, before the
        // fixture goes, or the program would keep a pointer to a destroyed object.
        InstallKolvexSystemQueries(PreviousQueries);
        // Empty lines switch off all the customer functions this helper knows, so nothing a test
        // turned on stays in the program configuration.
        SetSwitches(QString());
        RemoveKOMDBDocumentNodes();
        RemoveKOMDBObjectNodes();
        KOMNodeTest::TearDown();
    }
    // Call it at most once in a test. The list returned is kept for TearDown, and a second call
    // would overwrite it, so that the earlier one could not be put back.
    void InstallSystemQueries() { PreviousQueries = InstallKolvexSystemQueries(&SystemQueries); }
    // The special functions of the program configuration, e.g. "NetworkDULP=1".
    void SetSwitches(const QString& Lines)
    {
        if (!ProgramConfig())
            return;
        // All off, then the given ones on (absent keys stay as they are).
        QString off = QStringLiteral("[SpecialFunctions]\r\n");
        for (const char* key : {"NetworkVOSK", "NetworkWTHXVN", "NetworkQZ", "NetworkDULP", "NetworkOrlaKessel",
                                "NetworkCalvores", "NetworkVRIM"})
            off += QString::fromUtf8(key) + QStringLiteral("=0\r\n");
        // Each text is read through an ini object of its own. For "NetworkQZ=1" the first pass
        // writes 0 to the seven keys and the second turns NetworkQZ on. With empty lines the
        // second pass holds just the section heading and everything stays off.
        for (const QString& text : {off, QString(QStringLiteral("[SpecialFunctions]\r\n") + Lines)}) {
            TExtMemIniFile ini;
            ini.SetStringsFromString(text);
            ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        }
    }
    // The captions of the node's children.
    static QStringList Captions(const TKOM_Elementar& Node)
    {
        QStringList captions;
        for (qsizetype i = 0; i < Node.Count(); ++i)
            captions.append(Node.ChildNode(i)->UserClassName());
        return captions;
    }
    // The method list of the node as "id image caption" rows.
    QList<int> Offered(TKOM_Elementar& Node)
    {
        // The method list is shared by all nodes, so it is emptied first. Otherwise the rows of
        // the node asked before would be counted as rows of this one.
        Methods().MethodList.Clear();
        Node.GetMethodList();
        // What is returned are the ids alone, in the order of the list, so callers can check both
        // presence and position.
        QList<int> ids;
        for (qsizetype i = 0; i < Methods().MethodList.Count(); ++i)
            ids.append(int(Methods().MethodList.Item(i)->MethodIdent));
        return ids;
    }

    TTestSystemQueries SystemQueries;
    IKolvexSystemQueries* PreviousQueries = nullptr;

    // A query node below the database node whose definition (owned by the node) holds a
    // database-wide query double with the hits.
    // A project node of the database's project P00001, loaded, with the register rows of two
    // boreholes 7 and 8 (INVIDs "P000010007" and "P000010008", option bit 0 set).
    TKOMTestNode* AddProjectNode()
    {
        TKOMTestNode* node = TKOMTestNode::Add(*DatabaseNode, komnk_Project, Q("First"));
        // As a project node: the queries below it bind their templates to its project.
        node->TemplateID = Q("P00001");
        node->Params = CreateProject(*Database, Q("P00001"), Q("First"));
        AddRegisterRow(*Database, Q("P00001"), 7, Q("BOHRUNG"), Q("P000010007"), 1.0, 2.0, Q("B 7"));
        AddRegisterRow(*Database, Q("P00001"), 8, Q("BOHRUNG"), Q("P000010008"), 1.0, 2.0, Q("B 8"));
        // This has to be an EXPECT: the ASSERT macros leave the function with a plain return,
        // which does not compile in a function that returns a node.
        EXPECT_NE(LoadProject(*node->Params), nullptr);
        return node;
    }
    // The link "Log" of project P00001 to the object or point of the identifier, stored with
    // the document tables, into the document given.
    void AddLogDocument(TADCObject& stored, const QString& InvID)
    {
        // The document tables have to exist before a document can be stored, so they are created
        // on demand first.
        Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        stored.ADC_TYPE = Q("URL");
        stored.ADC_NAME = Q("Log");
        stored.ADC_FILE = Q("https://example.org/log");
        stored.ADC_PRJID = Q("P00001");
        stored.ADC_INVID = InvID;
        stored.ADC_DB = Database;
        // The caller keeps the document object. It can change name and file afterwards and add it
        // again as a second document for the same object, as the project test does.
        Database->DOCUMENTS_AddDocument(stored, false);
    }
    // A stored query node below the parent with a system-test query of the type.
    TKOMDB_ObjectQuery* AddStoredQuery(TKOM_Elementar& Parent, const QString& Name, TKQ_QueryType Type,
                                       const QString& LocDesc = QString())
    {
        // The definition is made with new and handed to the node with "true", which makes the node
        // its owner. No test may delete it, and it is gone once the node is removed.
        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = Name;
        definition->Obj_Ident = 7;
        definition->Obj_Desc = Q("LOCQUERY");
        TKOwned<TKOMSysTestQuery> query = TK_Kolvex::CreateRoot<TKOMSysTestQuery>();
        if (Type == kqkqt_LocTypes)
            query->InitLocTypeQuery(LocDesc, QString());
        // The type is set after the init call, so the type asked for is the one that stands. An
        // object type in LocDesc takes effect for kqkqt_LocTypes alone.
        query->SetQueryType(Type);
        query->SetQueryName(Name);
        query->DatabaseWide = true;
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateObjectQueryNode(Parent, definition, true, 90);
        // The tree takes the node over. The pointer returned is a plain reference to it and is
        // valid until the node is removed from its parent.
        return static_cast<TKOMDB_ObjectQuery*>(Parent.InsertChildNode(std::move(node)));
    }

    TKOMDB_ObjectQuery* AddQueryNode(const QString& Name, int Hits, TKQ_QueryType Type = kqkqt_LocTypes,
                                     bool CheckDetails = false)
    {
        // The hits are put into the query here, before the node is expanded: Hits = 3 gives the
        // objects 1, 2 and 3 with the names B1, B2 and B3. The definition belongs to the node, as
        // in AddStoredQuery, but the parent is fixed to the database node.
        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = Name;
        definition->Obj_Ident = 7;
        definition->Obj_Desc = Q("LOCQUERY");
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        query->SetQueryType(Type);
        query->DatabaseWide = true;
        query->CheckDetails = CheckDetails;
        for (int i = 1; i <= Hits; ++i)
            query->AddLocation(Q("P00001"), i, Q("B%1").arg(i));
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateObjectQueryNode(*DatabaseNode, definition, true, 90);
        return static_cast<TKOMDB_ObjectQuery*>(DatabaseNode->InsertChildNode(std::move(node)));
    }
    TKOMTestQuery* QueryOf(TKOMDB_ObjectQuery* node)
    {
        // The cast is unchecked. It holds for nodes whose definition carries a TKOMTestQuery or a
        // class derived from it, as the helpers above make them.
        return static_cast<TKOMTestQuery*>(node->ThePrjDefObj->Obj_TKData.get());
    }
    void Expand(TKOM_Elementar* node)
    {
        bool allowed = false;
        // Whether the node allows the expansion is not looked at here. The call is made for its
        // effect, the filling of the children, and pending events are handled before the test
        // counts them.
        node->ExpandingEvent(allowed);
        ProcessEvents();
    }

    TKOMTestTree Tree;
    TPJO_Database* Database = nullptr;
    TKOMTestNode* DatabaseNode = nullptr;
};

TEST_F(ObjectNodesTest, AQueryNodeFillsItsObjectsWithTheProgressWindowFromAThousandHits)
{
    // The database shows documents and measurement marks in the object manager, so a query that
    // checks details asks for them.
    ASSERT_TRUE(Database->DOCUMENTS_ShowDocumentsOnNode(adcn_Location) || Database->DetailsInObjectManager());
    struct TRow {
        int Hits;
        bool Details;
        int CancelAt;
        bool Progress;
        int Nodes;
    };
    // The first two rows sit on both sides of the limit: 999 hits open no window, 1000 do. A
    // cancel at step 10 leaves 9 nodes, since the tenth is no longer made. The last row has 3 hits
    // but checks details, and that alone brings the window up.
    for (const TRow& row : {TRow{999, false, 0, false, 999}, TRow{1000, false, 0, true, 1000},
                            TRow{1000, false, 10, true, 9}, TRow{3, true, 0, true, 3}}) {
        // The trace number tells the rows apart: 99900, 100000, 100010 and 301 for the four rows
        // in turn.
        SCOPED_TRACE(row.Hits * 100 + row.CancelAt + (row.Details ? 1 : 0));
        // The recorder of the dialogs is shared by the rows. It is emptied so that the first
        // caption, text and options found below belong to this row.
        Interaction.Steps = 0;
        Interaction.Captions.clear();
        Interaction.Texts.clear();
        Interaction.StartOptions.clear();
        Interaction.CancelAtStep = row.CancelAt;
        TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), row.Hits, kqkqt_LocTypes, row.Details);
        Expand(node);
        // The counter goes up per hit, so 3 hits with details must give exactly 3. A second pass
        // over the hits would show here as 6.
        EXPECT_EQ(QueryOf(node)->DetailChecks, row.Details ? row.Hits : 0) << "the details in one pass";
        EXPECT_EQ(node->Count(), row.Nodes) << "a cancel keeps the nodes made so far";
        EXPECT_EQ(Interaction.Captions, row.Progress ? QStringList{MessageText(2372)} : QStringList());
        if (row.Progress) {
            // For 1000 hits the text is the caption followed by the count in brackets, in the form
            // "caption ( word: 1000 )".
            EXPECT_EQ(Interaction.Texts.value(0), MessageText(2372) + Q(" ( ") + MessageText(4133) + Q(": ") +
                                                      QString::number(row.Hits) + Q(" )"));
            EXPECT_TRUE(Interaction.StartOptions.value(0).testFlag(kdaOpt_AllowCancel));
        }
        auto* first = ObjectAs<TKOMDB_Object>(node->CollectionItemClass(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->UserClassName(), Q("B1"));
        EXPECT_EQ(first->PRJ_ID(), Q("P00001"));
        EXPECT_EQ(first->LOC_ID(), 1);
        EXPECT_EQ(first->DefaultMethod, CWT_BASEditor);
        // The pointers are compared, not the contents: the node keeps no copy of the hit. The
        // query's result therefore has to live as long as its object nodes do.
        EXPECT_EQ(first->GetQueryResultObject(), QueryOf(node)->Result->GetObjects()->Object(0))
            << "the node points into the query's result";
        // The lookup goes by project and object number. Object 2 was the second hit and so is the
        // child with index 1, which exists in the cancelled run too.
        EXPECT_EQ(node->GetLocationNode(Q("P00001"), 2), node->CollectionItemClass(1));
        // The node goes away with its definition, so the next row starts below an empty database
        // node.
        DatabaseNode->TreeViewUI_RemoveChildNode(node);
    }
    Interaction.CancelAtStep = 0;
}

TEST_F(ObjectNodesTest, TheQueryOfAllObjectsIsCaptionedAllObjectsWhateverItsName)
{
    // The names differ from the caption on purpose. For the two "all objects" types the name must
    // not show through, while the object type query below keeps its own.
    TKOMDB_ObjectQuery* all = AddQueryNode(Q("Alle Objekte (Kopie)"), 0, kqkqt_AllObjects);
    TKOMDB_ObjectQuery* replace = AddQueryNode(Q("Replaced"), 0, kqkqt_AllObjectsReplace);
    TKOMDB_ObjectQuery* type = AddQueryNode(Q("Boreholes"), 0, kqkqt_LocTypes);
    EXPECT_EQ(all->UserClassName(), Q("All objects"));
    EXPECT_EQ(replace->UserClassName(), Q("All objects"));
    EXPECT_EQ(type->UserClassName(), Q("Boreholes"));
    EXPECT_EQ(type->ClassImageIndex(), 90);
    EXPECT_TRUE(type->GetHint().isEmpty()) << "not executed yet";
    QueryOf(type)->AddLocation(Q("P00001"), 1, Q("B1"));
    Expand(type);
    // The hint counts the hits, so it can exist only after the expansion has run the query: one
    // hit gives "1 " and the word for objects.
    EXPECT_EQ(type->GetHint(), Q("1 ") + MessageText(2330));
    // A refresh runs the query again.
    type->BeforeRefresh();
    // With the mark taken back, the next expansion runs the query again instead of showing the old
    // hits.
    EXPECT_FALSE(QueryOf(type)->Executed);
}

// The generated query of all objects, one that replaces it, a customer project and the objects
// created today each list what their conditions find in the database, under their own caption.
TEST_F(ObjectNodesTest, GeneratedReplacedCustomerAndCreatedTodayQueriesListWhatTheyFind)
{
    AddProjectNode();
    const QString prefix = Database->OneTableSetPrefix();
    QSqlQuery sql(Database->ADOConnection()->Database());
    const QString customer = Database->KDO_GetPrjTabName(Q("MIRT_PRJLOC"));
    ASSERT_TRUE(sql.exec(Q("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, PNR INTEGER, LONGNAME VARCHAR(40))")
                             .arg(customer)));
    // Of the two customer rows only object 7 carries the number 9999 the query below asks for. The
    // names differ from those in the register, so the expected "Customer B 7" also proves that the
    // name was read from this table.
    ASSERT_TRUE(sql.exec(Q("INSERT INTO %1 VALUES ('P00001', 7, 9999, 'Customer B 7')").arg(customer)));
    ASSERT_TRUE(sql.exec(Q("INSERT INTO %1 VALUES ('P00001', 8, 1234, 'Customer B 8')").arg(customer)));
    // Object 8 alone gets the current day, so the query for today must find it and leave out
    // object 7. The day is taken from KolvexQueryNow and not written down as a fixed date.
    ASSERT_TRUE(sql.exec(Q("UPDATE %1 SET PHYSFILE = %2 WHERE LOCID = 8")
                             .arg(Database->KDO_GetPrjTabName(Q("LOC_LOCREG")), DateToYYYYMMDD(KolvexQueryNow(), true))));
    enum TInit { AllObjects, Replaced, CustomerProject, CreatedToday };
    const struct {
        const char* Name;
        TInit Init;
        const char* Caption;
        TKQ_QueryType Type;
        QStringList Objects;
    } rows[] = {
        {"Alle Objekte", AllObjects, "All objects", kqkqt_AllObjects, {Q("B 7"), Q("B 8")}},
        {"Only B 8", Replaced, "All objects", kqkqt_AllObjectsReplace, {Q("B 8")}},
        {"Customer project 9999", CustomerProject, "Customer project 9999", kqkqt_VirtualProjekt,
         {Q("Customer B 7")}},
        {"New objects created / imported at 5/4/26", CreatedToday, "New objects created / imported at 5/4/26",
         kqkqt_User, {Q("B 8")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryName(Q(row.Name));
        switch (row.Init) {
        case AllObjects:
            // An empty object type puts no limit on the type, so both boreholes are found. The
            // type is set afterwards to turn the object type query into the one of all objects.
            query->InitLocTypeQuery(QString(), prefix);
            query->SetQueryType(kqkqt_AllObjects);
            break;
        case Replaced:
            query->InitLocTypeQuery(QString(), prefix);
            // The added condition "> 7" leaves object 8 out of 7 and 8. The replacing query thus
            // lists less than the default one, although both have the same caption.
            query->FirstSingleQuery()->GetWhere()->AddOr()->AddAnd(prefix + Q("_LOC_LOCREG.LOCID"), Q("> 7"));
            query->SetQueryType(kqkqt_AllObjectsReplace);
            break;
        case CustomerProject:
            query->InitMIRTProjectQuery(9999, prefix, Q(".LONGNAME"));
            break;
        case CreatedToday:
            // This init call takes the full name of the register table, where the others take the
            // table prefix.
            query->InitCreateLocNowQuery(Database->KDO_GetPrjTabName(Q("LOC_LOCREG")));
            break;
        }
        // In the first two cases the type was set by hand above. In the last two it comes from the
        // init call itself, and that is what is checked for them.
        EXPECT_EQ(query->GetQueryType(), row.Type);
        EXPECT_EQ(query->GetQueryExecuteType(), kqqet_sqlselect);
        EXPECT_EQ(query->GetQueryResultType(), kqqrt_loc);
        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = Q(row.Name);
        definition->Obj_Ident = 7;
        definition->Obj_Desc = Q("LOCQUERY");
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> made = KOMDBChildKinds().CreateObjectQueryNode(*DatabaseNode, definition, true, 99);
        auto* node = static_cast<TKOMDB_ObjectQuery*>(DatabaseNode->InsertChildNode(std::move(made)));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->UserClassName(), Q(row.Caption));
        Expand(node);
        EXPECT_EQ(Captions(*node), row.Objects);
        // The next row has to start without this node, and removing it also frees the query that
        // was released into its definition.
        DatabaseNode->TreeViewUI_RemoveChildNode(node);
    }
}

// The hits of an executed query open their project: its register row, its object, its detail
// marks one by one as all at once, and the names of a group's hits from the register.
TEST_F(ObjectNodesTest, TheHitsOfAnExecutedQueryReadTheirRegisterRowsObjectsAndMarks)
{
    AddProjectNode();
    // The type of the objects, without tables of its own.
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    // The object type has to be known to the database. It is declared without tables, so there are
    // no measurement data types and the measurement mark must come out false below.
    definitions->AppendObjectType({Q("BOHRUNG"), Q("Borehole"), 0, {}});
    Database->DatabaseOTD().AddObjectType(*definitions, Q("BOHRUNG"), false);
    TADCObject stored;
    AddLogDocument(stored, Q("P000010008???000"));

    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->InitLocTypeQuery(Q("BOHRUNG"), Database->OneTableSetPrefix());
    ASSERT_EQ(query->ObjectCount(), 0);
    QString type;
    // Not executed: nothing is read.
    query->GetQueryResult()->GetObjects()->AddLocationObject(Q("P00001"), 7, Q("B 7"));
    // The hit was added by hand and its object is in the register, so null can only come from the
    // query not having run.
    EXPECT_EQ(query->ReadLOCREGInfo(*query->ObjectAt(0), lrlLOC, tuc_original), nullptr);
    EXPECT_EQ(query->QLoadKolvexObject(*query->ObjectAt(0), true), nullptr);

    query->ExecuteQuery(*Database, nullptr, 0);
    ASSERT_TRUE(query->IsExecuted());
    // Two hits and not three: the one added by hand before the run does not come on top of the two
    // the database returns.
    ASSERT_EQ(query->ObjectCount(), 2);
    // These references point into the query's result. They are used to the end of this test, so
    // the query must not be run again in between.
    TKClass_KQResultObject& seven = *query->ObjectAt(0);
    TKClass_KQResultObject& eight = *query->ObjectAt(1);
    EXPECT_EQ(seven.ObjectIdent(), Q("P000010007???000"));
    const TPJO_LOCRegInfo* info = query->ReadLOCREGInfo(seven, lrlLOC, tuc_original);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->InvID, Q("P000010007"));
    EXPECT_EQ(info->LongName, Q("B 7"));
    // The short form answers with true or false and hands the object type back through its second
    // argument.
    EXPECT_TRUE(query->ReadLOCREGInfo(eight, type));
    EXPECT_EQ(type, Q("BOHRUNG"));
    // The loaded object belongs to the caller and is freed at the end of the test. It is not part
    // of the query's result.
    TKOwned<TK_Kolvex> loaded = query->QLoadKolvexObject(eight, true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(ObjectAs<TKClass_KolvexObject>(loaded.get())->GetLocID(), 8);

    // The marks: documents at object 8 only, no measurements without measurement data types.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all at once" : "one by one");
        // All four marks start as true. A false afterwards is then an answer of the check and not
        // a value left from before, and the second pass does not profit from the first.
        seven.HasINV = seven.HasADC = eight.HasINV = eight.HasADC = true;
        const TKQCheckDetails checks = KQCheckDetailBit(chkd_mes) | KQCheckDetailBit(chkd_adc);
        if (all) {
            query->CheckAllObjectDetailData(*Database, checks);
        } else {
            query->CheckObjectDetailData(seven, checks);
            query->CheckObjectDetailData(eight, checks);
        }
        EXPECT_FALSE(seven.HasINV);
        EXPECT_FALSE(seven.HasADC);
        EXPECT_FALSE(eight.HasINV);
        EXPECT_TRUE(eight.HasADC);
    }

    // A register row gone: the short form answers false.
    QSqlQuery sql(Database->ADOConnection()->Database());
    ASSERT_TRUE(sql.exec(Q("DELETE FROM %1 WHERE LOCID = 7").arg(Database->KDO_GetPrjTabName(Q("LOC_LOCREG")))));
    // The hit was read successfully before and is still in the result. The false shows that the
    // register is asked again and no earlier answer is given back.
    EXPECT_FALSE(query->ReadLOCREGInfo(seven, type));

    // A group takes the names of its hits from the register.
    TKOwned<TKClass_KQQuery> group = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    group->SetQueryExecuteType(kqqet_group);
    EXPECT_FALSE(group->RefeshGroupObjectNames()) << "no hits";
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(Q("P00001"));
    // The group has not been run against a database, so its project entry carries the database
    // name along with the project number.
    params->SetPrjDatabaseName(Database->DatabaseName());
    group->GetQueryResult()->CheckAddProject(*params);
    // Object 8 still has its register row and takes the name "B 8". The row of object 7 was
    // deleted above, so that hit has to keep the name it came with.
    group->GetQueryResult()->GetObjects()->AddLocationObject(Q("P00001"), 8, Q("old name"));
    group->GetQueryResult()->GetObjects()->AddLocationObject(Q("P00001"), 7, Q("gone"));
    // One changed name is enough for true, even though the second hit could not be found in the
    // register.
    EXPECT_TRUE(group->RefeshGroupObjectNames());
    EXPECT_EQ(group->ObjectAt(0)->VisName(), Q("B 8"));
    EXPECT_EQ(group->ObjectAt(0)->ObjectIdent(), Q("P000010008"));
    EXPECT_EQ(group->ObjectAt(1)->VisName(), Q("gone"));
    EXPECT_FALSE(group->RefeshGroupObjectNames()) << "nothing changed";
    group->SetQueryExecuteType(kqqet_sqlselect);
    // The name is made wrong once more, so there would be something to correct. The false that
    // follows comes from the execute type and not from names that already match.
    group->ObjectAt(0)->SetVisName(Q("old name"));
    EXPECT_FALSE(group->RefeshGroupObjectNames()) << "not a group";
}

// A query node over a definition of a list it does not own outlives the list (a project
// freed first): it never reads the definition when it goes, and frees only one it owns.
TEST_F(ObjectNodesTest, AQueryNodeNeverReadsADefinitionItDoesNotOwnWhenFreed)
{
    TKOwned<TPJO_PrjDefs> list(new TPJO_PrjDefs());
    auto made = TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj());
    made->Obj_Name = Q("Listed");
    TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
    made->Obj_TKData.reset(query.release());
    // The list takes the definition over and the test keeps a bare pointer to it. That pointer is
    // good until the list is freed.
    TPJO_PrjDefObj* listed = list->Add(std::move(made));
    // The "false" says that the definition is not the node's. The helpers of the fixture pass
    // "true" here.
    TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateObjectQueryNode(*DatabaseNode, listed, false, 90);
    auto* queryNode = static_cast<TKOMDB_ObjectQuery*>(DatabaseNode->InsertChildNode(std::move(node)));
    ASSERT_NE(queryNode, nullptr);
    EXPECT_EQ(queryNode->UserClassName(), Q("Listed"));
    // The definition's free flag may change meanwhile: the node keeps what it was made with.
    listed->Obj_Free = true;
    // From here on both the test's pointer and the node's point to freed memory. The removal below
    // must therefore work without looking at the definition at all.
    list.reset();
    DatabaseNode->TreeViewUI_RemoveChildNode(queryNode);
    EXPECT_EQ(DatabaseNode->Count(), 0);
}

TEST_F(ObjectNodesTest, AnObjectNodeExpandsOnlyWhenItsQueryAllowsAndSomethingIsBelow)
{
    TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), 1);
    TKClass_KQResultObject* hit = QueryOf(node)->Result->GetObjects()->Object(0);
    struct TRow {
        bool AllowChilds, NodeQueries, Documents, Expected;
    };
    // The first row shows that the query's permission comes first: with queries and documents
    // below but no permission, there is nothing to expand. With permission, either a query for
    // object nodes or a document is enough, and without both the node stays closed.
    for (const TRow& row : {TRow{false, true, true, false}, TRow{true, false, false, false},
                            TRow{true, true, false, true}, TRow{true, false, true, true}}) {
        SCOPED_TRACE(int(row.AllowChilds) * 100 + int(row.NodeQueries) * 10 + int(row.Documents));
        hit->HasADC = row.Documents;
        // The node is made directly from the hit, without expanding the query node, so that both
        // flags can be chosen freely.
        TKOMDB_Object* object = node->AddKOMDB_Object(QueryOf(node), hit, row.AllowChilds, row.NodeQueries);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->NodeHasChildren(), row.Expected);
        // All rows use the same hit, so its node is removed before the next one is made.
        node->TreeViewUI_RemoveChildNode(object);
    }
}

TEST_F(ObjectNodesTest, AnObjectCallsAnIdentifierItsOwnByProjectNumberAndLevel)
{
    TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), 0);
    QueryOf(node)->AddLocation(Q("P00001"), 12, Q("B12"));
    Expand(node);
    auto* object = ObjectAs<TKOMDB_Object>(node->CollectionItemClass(0));
    ASSERT_NE(object, nullptr);
    // Object 12 of P00001 has the identifier "P000010012": six characters for the project, four
    // digits for the number. After the three level characters, "000" and the non-numeric "xyz" are
    // accepted, "001" is not. The comparison is case-sensitive, a number with a letter in it is
    // refused, and the last row has the right number in another project.
    const struct {
        const char* Ident;
        bool Own;
    } rows[] = {
        {"P000010012", true},          {"P000010012ABC000", true}, {"P000010012ABCxyz", true},
        {"P000010012ABC001", false},   {"p000010012", false},      {"P000010013", false},
        {"P00001001x", false},         {"P00002" "0012", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(object->IsADCINVID(Q(row.Ident)), row.Own) << row.Ident;
}

TEST_F(ObjectNodesTest, AnObjectNodeOffersItsCommandsByTheStateOfTheDatabase)
{
    for (const TMethodIdent ident : {CWT_BASEditor, CWT_MESEditor, CWT_XMLExport, CWT_SendData, CWT_DeleteLoc,
                                     CWT_DuplicateLocDlg, CWT_Refresh, CWT_Func_CloseQueryNode, CWT_LocViewProp})
        RegisterMethod(ident, -1);
    TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), 1);
    Expand(node);
    auto* object = ObjectAs<TKOMDB_Object>(node->CollectionItemClass(0));
    ASSERT_NE(object, nullptr);
    // The lambda writes a row as id, image and caption and marks pop-up entries, so one comparison
    // covers the order, the pictures, the wording and the place of the commands.
    const auto offered = [this, object] {
        Methods().MethodList.Clear();
        object->GetMethodList();
        QStringList rows;
        for (qsizetype i = 0; i < Methods().MethodList.Count(); ++i) {
            const TK3_Method* method = Methods().MethodList.Item(i);
            rows.append(QStringLiteral("%1 %2 %3%4")
                            .arg(int(method->MethodIdent))
                            .arg(method->MethodImage)
                            .arg(method->MethodName)
                            .arg(method->MethodCallType == MCT_Popup ? QStringLiteral(" (pop-up)") : QString()));
        }
        return rows;
    };
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        Database->SetReadOnly(readOnly);
        // Whether objects may be duplicated or deleted is asked of the database after the switch.
        // The expected list then follows the answer instead of fixing it for either state.
        const bool duplicate = Database->CanDupLoc();
        const bool remove = Database->CanDeleteLoc();
        // Read-only access does not remove the two editors. It changes their captions, from "Data
        // management" to "General data" and from "Measurement data" to "Measurement values".
        QStringList expected = readOnly ? QStringList{Q("49 25 General data"), Q("118 33 Measurement values")}
                                        : QStringList{Q("49 25 Data management"), Q("118 33 Measurement data")};
        expected.append(Q("154 102 XML export"));
        if (duplicate)
            expected.append(Q("48 31 Duplicate object"));
        expected.append(Q("68 56 Send data by email"));
        if (remove)
            expected.append(Q("46 9 Delete object"));
        expected.append({Q("2 0 Refresh (pop-up)"), Q("41 0 Collapse query node (pop-up)"),
                         Q("52 0 Display options... (pop-up)")});
        EXPECT_EQ(offered(), expected);
    }
    // The database is made writable again, so that the clean-up does not meet a read-only one.
    Database->SetReadOnly(false);
}

TEST_F(ObjectNodesTest, AQueryNodeLeavesTheWritingCommandsOutOnAReadOnlyDatabase)
{
    for (const TMethodIdent ident : {CWT_CalcSyn, CWT_SendData, CWT_ImportGeneralData, CWT_XMLExport, CWT_Refresh,
                                     CWT_RefreshKONames})
        RegisterMethod(ident, -1);
    TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), 1);
    const auto offered = [this, node] {
        Methods().MethodList.Clear();
        node->GetMethodList();
        QList<int> ids;
        for (qsizetype i = 0; i < Methods().MethodList.Count(); ++i)
            ids.append(int(Methods().MethodList.Item(i)->MethodIdent));
        return ids;
    };
    // CWT_RefreshKONames is registered above but expected in neither list, because being
    // registered does not make a command fit this query.
    EXPECT_EQ(offered(), (QList<int>{CWT_CalcSyn, CWT_SendData, CWT_ImportGeneralData, CWT_XMLExport, CWT_Refresh}));
    Database->SetReadOnly(true);
    // The calculation and the import of general data write to the database and drop out. Sending,
    // exporting and refreshing only read, so they stay in their order.
    EXPECT_EQ(offered(), (QList<int>{CWT_SendData, CWT_XMLExport, CWT_Refresh}));
    Database->SetReadOnly(false);
}

// ---------------------------------------------------------------------------------------------
// System-query nodes

TEST_F(ObjectNodesTest, SystemQueryNodesFollowTheirPaddedSortNumberThenTheirName)
{
    InstallSystemQueries();
    // Zeta and Beta share the number 2, so the name decides between them. Alpha with 10 must come
    // after the 4 of "Found": compared as plain text "10" would come first, and the padding with
    // zeros prevents that.
    SystemQueries.Add(Q("Zeta"), 2);
    SystemQueries.Add(Q("Alpha"), 10);
    SystemQueries.Add(Q("Beta"), 2);
    // A query that replaces a default one takes that one's place, so it must not appear a second
    // time as a node of its own.
    SystemQueries.Add(Q("Hidden"), 1).Query->SetReplaceDefaultKolvexQuery(true);
    TTestSystemQuery& empty = SystemQueries.Add(Q("Empty"), 1);
    // This query asks to be shown only with hits. Its trial run finds none, so it gets no node.
    empty.Query->SetSysExecuteNotEmpty(true);
    TTestSystemQuery& asks = SystemQueries.Add(Q("Asks"), 3);
    asks.Query->SetSysExecuteNotEmpty(true);
    // A query with parameters cannot be tried without asking the user. It is therefore listed
    // without a run, although it too wants to be shown only with hits.
    asks.Query->Params = true;
    TTestSystemQuery& found = SystemQueries.Add(Q("Found"), 4);
    found.Query->SetSysExecuteNotEmpty(true);
    found.Query->HitsOnRun = 2;
    // An entry that raises is left out and must not stop the others. With the number 0 it stands
    // before them in the sort order.
    SystemQueries.Add(Q("Broken"), 0).Raises = true;
    TTestSystemQuery& levels = SystemQueries.Add(Q("Levels"), 0);
    // The entry's own check accepts this query, since the mask below has both result bits. It
    // still gets no node, because none is made for measurement results here.
    levels.Query->SetQueryResultType(kqqrt_mes);
    SystemQueries.Add(Q("Projects only"), 0).NodeTypes = {kqqn_Project};

    // The database node's hook asks for both result types without condition.
    KOMDBChildKinds().AddSystemQueriesNodes(*DatabaseNode, kqqn_Database,
                                            KQQueryResultTypeBit(kqqrt_loc) | KQQueryResultTypeBit(kqqrt_mes), QString());
    EXPECT_EQ(Captions(*DatabaseNode), (QStringList{Q("Beta"), Q("Zeta"), Q("Asks"), Q("Found"), Q("Alpha")}));
    EXPECT_EQ(levels.Asked, QStringList{Q("0  3")});
    // The key is the number padded to ten digits, followed directly by the name, so comparing the
    // keys as text gives the order by number and then by name.
    EXPECT_EQ(SystemQuerySortKey(*found.Query), Q("0000000004Found"));

    auto* beta = ObjectAs<TKOMDB_ObjectQuery>(DatabaseNode->ChildNode(0));
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->ClassImageIndex(), 235);
    ASSERT_NE(beta->ThePrjDefObj, nullptr);
    EXPECT_TRUE(beta->ThePrjDefObj->Obj_Free) << "the node owns its definition";
    EXPECT_EQ(beta->ThePrjDefObj->Obj_Ident, -1);
    EXPECT_EQ(beta->ThePrjDefObj->Obj_EnhDesc, Q("/queries/Beta.KSQ"));
    // Beta was the third query added, hence index 2, although its node is the first child. The
    // node has to work on a copy, as its run must not mark the query in the list as executed.
    EXPECT_NE(beta->ThePrjDefObj->Obj_TKData.get(), SystemQueries.Items[2]->Query.get()) << "a copy of the query";
    // Only the node that must have hits ran its query; the list's own queries never run.
    auto* asksNode = ObjectAs<TKOMDB_ObjectQuery>(DatabaseNode->ChildNode(2));
    auto* foundNode = ObjectAs<TKOMDB_ObjectQuery>(DatabaseNode->ChildNode(3));
    ASSERT_TRUE(asksNode && foundNode);
    EXPECT_FALSE(static_cast<TKOMSysTestQuery*>(asksNode->ThePrjDefObj->Obj_TKData.get())->Executed);
    // The one run is the trial that decided whether the node is shown. The hits it found were on
    // the node's own copy.
    EXPECT_EQ(static_cast<TKOMSysTestQuery*>(foundNode->ThePrjDefObj->Obj_TKData.get())->Executions, 1);
    EXPECT_EQ(found.Query->Executions, 0);
    EXPECT_EQ(empty.Query->Executions, 0);

    // A node below which nothing may be shown, and one without database, get nothing.
    TKOMTestNode* loose = TKOMTestNode::Add(Tree.Root(), komnk_Other, Q("loose"));
    // This node was never given a database, which is reason enough to add nothing, although the
    // mask and node kind would suit.
    AddSystemQueriesNodes(*loose, kqqn_Database, KQQueryResultTypeBit(kqqrt_loc), QString());
    EXPECT_EQ(loose->Count(), 0);
    EXPECT_EQ(AddSystemQueryKnoten(*DatabaseNode, levels), nullptr) << "no node for a measurement query here";
}

TEST_F(ObjectNodesTest, ASystemQueryNodeNamesItsQueryFileInItsObjectPath)
{
    InstallSystemQueries();
    TTestSystemQuery& wells = SystemQueries.Add(Q("Wells"), 1);
    TKOMTestNode* project = AddProjectNode();
    // The expected path is built with the same class the program uses and compared as XML text.
    // Below a project it has two steps more, the project list and project P00001, and in both
    // cases it ends with the query file and not with the query's name.
    const auto expected = [](bool InProject) {
        TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        path->AddPathItem(Q("KolvexApplication"));
        path->AddPathItem(Q("Databases"));
        path->AddPathItem(Q("Database"), Q("NodeDB"), false);
        if (InProject) {
            path->AddPathItem(Q("DatabaseProjects"));
            path->AddPathItem(Q("DatabaseProject"), Q("P00001"), false);
        }
        path->AddPathItem(Q("KQQUERY"), Q("/queries/Wells.KSQ"), false);
        return path->SaveToClassXMLString();
    };
    for (TKOM_Elementar* parent : {static_cast<TKOM_Elementar*>(DatabaseNode), static_cast<TKOM_Elementar*>(project)}) {
        SCOPED_TRACE(parent == project ? "in the project" : "in the database");
        TKOM_Elementar* node = AddSystemQueryKnoten(*parent, wells);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->PluginNodeID(), 4);
        // The name and the text passed here do not turn up in the expected path, so they must not
        // influence it.
        EXPECT_EQ(node->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), expected(parent == project));
    }
}

// ---------------------------------------------------------------------------------------------
// A project's objects, object children and document links

TEST_F(ObjectNodesTest, AProjectListsItsObjectsAndAnObjectItsSystemQueriesAndDocuments)
{
    InstallSystemQueries();
    // The documents node of an object can be made only when its node kinds are installed. TearDown
    // removes them again.
    InstallKOMDBDocumentNodes();
    // The two lists differ only in the node kind they accept. Below a project's objects the
    // project list has to appear and the one for the database has to stay away.
    SystemQueries.Add(Q("Project list"), 0).NodeTypes = {kqqn_ProjectQueries};
    SystemQueries.Add(Q("Database list"), 0).NodeTypes = {kqqn_DatabaseQueries};
    TTestSystemQuery& boreholes = SystemQueries.Add(Q("For boreholes"), 0);
    boreholes.NodeTypes = {kqqn_Location};
    boreholes.Conditions = {Q("BOHRUNG")};
    TTestSystemQuery& wells = SystemQueries.Add(Q("For wells"), 0);
    wells.NodeTypes = {kqqn_Location};
    wells.Conditions = {Q("PEGEL")};
    // No document is stored yet when the object node is asked whether it has children, so this
    // entry alone has to make the answer true.
    SystemQueries.WithNodeQueries = {kqqn_Location};

    TKOMTestNode* project = AddProjectNode();
    TKOM_Elementar* objects = project->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*project));
    ASSERT_NE(objects, nullptr);
    Expand(objects);
    const QStringList queries = Captions(*objects);
    ASSERT_FALSE(queries.isEmpty());
    EXPECT_EQ(queries.first(), Q("All objects"));
    EXPECT_EQ(queries.last(), Q("Project list")) << "after the generated queries; no stored ones";
    EXPECT_FALSE(queries.contains(Q("Database list")));

    auto* all = ObjectAs<TKOMDB_ObjectQuery>(objects->ChildNode(0));
    ASSERT_NE(all, nullptr);
    Expand(all);
    EXPECT_EQ(Captions(*all), (QStringList{Q("B 7"), Q("B 8")}));
    auto* seven = ObjectAs<TKOMDB_Object>(all->ChildNode(0));
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->NodeHasChildren()) << "system queries exist for object nodes";

    // The document link of the object: its register INVID, read-only by the register option.
    QString prjID, invID;
    // The flag starts as false, so the true expected below must have been written by the call. It
    // comes from option bit 0 of the register row.
    bool readOnly = false;
    TPJO_Database* linked = nullptr;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    ASSERT_TRUE(seven->GetADCLinkInfo(prjID, invID, readOnly, linked, linkType));
    EXPECT_EQ(prjID, Q("P00001"));
    EXPECT_EQ(invID, Q("P000010007"));
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(linked, Database);
    EXPECT_EQ(linkType, AdcTet_Location);
    EXPECT_EQ(seven->INV_ID(), Q("P000010007"));
    ASSERT_NE(seven->GetProjectParams(), nullptr);
    EXPECT_EQ(seven->GetProjectParams()->PrjID(), Q("P00001"));

    // Its children: the system queries of its object type, then its documents.
    TADCObject stored;
    AddLogDocument(stored, Q("P000010007"));
    Expand(seven);
    // The query for wells has the condition PEGEL and the object is of type BOHRUNG, so just one
    // system query appears. The documents node follows after the queries.
    EXPECT_EQ(Captions(*seven), (QStringList{Q("For boreholes"), MessageText(2857)}));
    EXPECT_EQ(boreholes.Asked.last(), Q("4 BOHRUNG 3"));
    TKOMDB_Documents* documents = KOMGetDocumentsNode(*seven);
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->ADCObjects->Count(), 1);

    // A second document: the documents node is built anew where documents show on objects.
    stored.ADC_NAME = Q("Photo");
    stored.ADC_FILE = Q("https://example.org/photo");
    Database->DOCUMENTS_AddDocument(stored, false);
    // The archive settings and a description type: documents show on objects.
    ASSERT_NE(ProgramConfig(), nullptr);
    // The move leaves the configuration without definitions for a moment, and the next line fills
    // the place again.
    std::unique_ptr<IADCObjectTypeDefs> previous = std::move(ProgramConfig()->ADCObjectTypeDefs);
    ProgramConfig()->ADCObjectTypeDefs = std::make_unique<TADCObjectTypeDefs>();
    // A failed ASSERT leaves the test at once, and the destructor puts the former definitions back
    // in that case too. The guard holds a reference to "previous", which therefore has to be
    // declared before it.
    struct Restore {
        std::unique_ptr<IADCObjectTypeDefs>& Previous;
        ~Restore() { ProgramConfig()->ADCObjectTypeDefs = std::move(Previous); }
    } restore{previous};
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    definitions->AppendObjectType({Q("BHIMG"), Q("Borehole image"), 1u << 7, {}});
    Database->DatabaseOTD().AddObjectType(*definitions, Q("BHIMG"), false);
    seven->RefreshDocuments();
    // The node is fetched again because the refresh builds a new one. The pointer from before must
    // not be used any longer.
    documents = KOMGetDocumentsNode(*seven);
    ASSERT_NE(documents, nullptr);
    ASSERT_TRUE(Database->DOCUMENTS_ShowDocumentsOnNode(adcn_Location));
    EXPECT_EQ(documents->ADCObjects->Count(), 2);
    EXPECT_EQ(seven->Count(), 2) << "still one documents node";

    // The measurement editor's information and measuring points of the object.
    TKOwned<TKClass_DataEditNodeInfo> info = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    seven->DataEdit_GetNodeInfo(info.get());
    EXPECT_EQ(info->ObjectType(), Q("BOHRUNG"));
    TKOwned<TKClass_MESEditInvType> entry = TK_Kolvex::CreateRoot<TKClass_MESEditInvType>();
    entry->SetInvTypeRegType(mprt_LocReg);
    TStringList invIDs;
    TStringList invNames;
    // The start value is a dummy that is never followed. If the call did not write its last
    // argument, the comparison with null below would fail.
    TK_Kolvex* selectors = reinterpret_cast<TK_Kolvex*>(quintptr(1));
    seven->MESEdit_GetInvIDList(entry.get(), invIDs, invNames, selectors);
    EXPECT_EQ(selectors, nullptr);
    ASSERT_EQ(invIDs.Count(), 1);
    EXPECT_EQ(invIDs.Strings(0), Q("P000010007"));
    ASSERT_EQ(invNames.Count(), 1);
    // The name list holds the identifier, a tab and then the visible text. Only the part up to the
    // tab is fixed here.
    EXPECT_TRUE(invNames.Strings(0).startsWith(Q("P000010007\t"))) << invNames.Strings(0).toStdString();

    // An object without register row has no document link.
    TKOMDB_ObjectQuery* other = AddQueryNode(Q("Other"), 0);
    // AddProjectNode writes register rows for 7 and 8 alone, so object 9 exists as a hit but not
    // in the register.
    QueryOf(other)->AddLocation(Q("P00001"), 9, Q("B 9"));
    Expand(other);
    auto* nine = ObjectAs<TKOMDB_Object>(other->ChildNode(0));
    ASSERT_NE(nine, nullptr);
    EXPECT_FALSE(nine->GetADCLinkInfo(prjID, invID, readOnly, linked, linkType));
    // The variable still held "P00001" from the earlier call, so an empty text shows that a
    // refused call clears its results.
    EXPECT_TRUE(prjID.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The hit list of a query node

TEST_F(ObjectNodesTest, AQueryNodeListsItsHitsAndFindsTheLastOfTheObject)
{
    TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), 3);
    TStringList items;
    EXPECT_EQ(node->FillListBox(items, Q("P00001"), 2), -1) << "not executed";
    EXPECT_EQ(items.Count(), 0);
    Expand(node);
    // This hit is added after the expansion and has no node. The list must show it all the same,
    // because it is filled from the query's result and not from the child nodes.
    QueryOf(node)->AddLocation(Q("P00001"), 2, Q("B2 again"));
    // The result now holds the objects 1, 2, 3 and 2. Object 2 is found at index 3, the last of
    // its two places, and object 1 at 0. A project number in lower case and an unknown object both
    // give -1.
    const struct {
        const char* PrjID;
        qint32 LocID;
        qint32 Index;
    } rows[] = {{"P00001", 2, 3}, {"P00001", 1, 0}, {"p00001", 1, -1}, {"P00001", 4, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.LocID);
        items.Clear();
        EXPECT_EQ(node->FillListBox(items, Q(row.PrjID), row.LocID), row.Index);
        // The list is filled completely even when the object asked for is not among the hits. The
        // index and the filling do not depend on each other.
        ASSERT_EQ(items.Count(), 4);
        EXPECT_EQ(items.Strings(3), Q("B2 again"));
        EXPECT_EQ(items.Objects(1), QueryOf(node)->Result->GetObjects()->Object(1));
    }
    TKOMDB_ObjectQuery* none = AddQueryNode(Q("None"), 0);
    Expand(none);
    items.Clear();
    EXPECT_EQ(none->FillListBox(items, Q("P00001"), 1), -1) << "no hits";
}

// ---------------------------------------------------------------------------------------------
// Portal links of the query node and of its hits

TEST_F(ObjectNodesTest, QueryAndObjectNodesOfferTheirOwnListOfLinksOnlyWhenItHasLinks)
{
    TKOMDB_ObjectQuery* node = AddStoredQuery(*DatabaseNode, Q("Links"), kqkqt_AllObjects);
    // The links are set on the query the node holds. AddStoredQuery is used because its query
    // class brings its own link lists.
    auto* query = static_cast<TKOMSysTestQuery*>(node->ThePrjDefObj->Obj_TKData.get());
    query->AddLocation(Q("P00001"), 1, Q("B1"));
    Expand(node);
    auto* object = ObjectAs<TKOMDB_Object>(node->ChildNode(0));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(node->GetFavouredURLs(), nullptr) << "empty lists";
    EXPECT_EQ(object->GetFavouredURLs(), nullptr);
    // The two lists are filled one after the other, first that of the hits. In this way a node
    // that offered the wrong list would be noticed.
    query->Links->ResultURLs()->AddURL()->SetURLMacro(Q("https://example.org/?id=$%INVID$"));
    EXPECT_EQ(node->GetFavouredURLs(), nullptr) << "the hits' links are not the query's";
    EXPECT_EQ(object->GetFavouredURLs(), query->Links->ResultURLs());
    query->Links->QueryURLs()->AddURL()->SetURLMacro(Q("https://example.org/"));
    EXPECT_EQ(node->GetFavouredURLs(), query->Links->QueryURLs());
}

// ---------------------------------------------------------------------------------------------
// Command rows of a query node that follow the query and the customer switches

TEST_F(ObjectNodesTest, AQueryNodeOffersTheRowsItsQueryAndTheSwitchesAllow)
{
    const QList<TMethodIdent> idents{CWT_BuildLocQuery, CWT_NewQParams, CWT_DelLocQuery, CWT_CreateLoc,
                                     CWT_CreateLocFunc, CWT_KABExport, CWT_SEP3Import, CWT_VorexConnect,
                                     CWT_VOSK_ImportExtData, CWT_VOSK_MoveToArchiv, CWT_GRASK_ImportExtData,
                                     CWT_QZ_ImportToArchive, CWT_GRASK_Sep3Convert, CWT_DeleteAllLocs, CWT_Refresh};
    // The commands are registered first with their own id as second argument. The rows below then
    // decide by query type, name, parameters and switches which of them are offered.
    for (const TMethodIdent ident : idents)
        RegisterMethod(ident, int(ident));
    TKOMTestNode* project = AddProjectNode();
    struct TRow {
        const char* Case;
        TKQ_QueryType Type;
        const char* LocDesc;
        const char* Name;
        bool Params;
        const char* Switches;
        QList<int> Present;
        QList<int> Absent;
    };
    const QList<int> customer{CWT_SEP3Import, CWT_VorexConnect, CWT_VOSK_ImportExtData, CWT_VOSK_MoveToArchiv,
                              CWT_GRASK_ImportExtData, CWT_QZ_ImportToArchive, CWT_GRASK_Sep3Convert};
    // Each row names what must be offered and what must not. The SEP3 import needs both its switch
    // and the exact name with "(2.Fassung)", the KAB export is found by a type name in lower case,
    // and NetworkVOSK alone is not enough for the VOSK commands.
    const TRow rows[] = {
        {"all objects", kqkqt_AllObjects, "", "All", false, "", {CWT_CreateLoc}, customer + QList<int>{CWT_NewQParams, CWT_KABExport}},
        {"group type", kqkqt_User, "", "User", false, "", {}, {CWT_CreateLoc, CWT_CreateLocFunc}},
        {"KAB type", kqkqt_LocTypes, "kablokat", "KAB", false, "", {CWT_KABExport}, {CWT_CreateLoc}},
        {"parameters", kqkqt_AllObjects, "", "All", true, "", {CWT_NewQParams}, {}},
        {"SEP3 query", kqkqt_AllObjects, "", "Altlastenaufschluss (2.Fassung)", false, "NetworkCalvores=1\r\n",
         {CWT_SEP3Import}, {}},
        {"other name", kqkqt_AllObjects, "", "Altlastenaufschluss", false, "NetworkCalvores=1\r\n", {},
         {CWT_SEP3Import}},
        {"VOREX", kqkqt_AllObjects, "", "All", false, "NetworkOrlaKessel=1\r\n", {CWT_VorexConnect}, {}},
        {"DULP", kqkqt_AllObjects, "", "All", false, "NetworkDULP=1\r\n",
         {CWT_GRASK_ImportExtData, CWT_GRASK_Sep3Convert}, {CWT_QZ_ImportToArchive}},
        {"QZ", kqkqt_AllObjects, "", "All", false, "NetworkQZ=1\r\n", {CWT_QZ_ImportToArchive},
         {CWT_GRASK_Sep3Convert}},
        {"VOSK not granted", kqkqt_AllObjects, "", "All", false, "NetworkVOSK=1\r\n", {},
         {CWT_VOSK_ImportExtData, CWT_VOSK_MoveToArchiv}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        // The switches are set anew for each row, so what the row before turned on is off again.
        SetSwitches(Q(row.Switches));
        TKOMDB_ObjectQuery* node = AddStoredQuery(*project, Q(row.Name), row.Type, Q(row.LocDesc));
        // The parameter flag is set on the finished node. That is early enough, because the method
        // list is put together when it is asked for.
        static_cast<TKOMSysTestQuery*>(node->ThePrjDefObj->Obj_TKData.get())->Params = row.Params;
        const QList<int> offered = Offered(*node);
        for (const int ident : row.Present)
            EXPECT_TRUE(offered.contains(ident)) << ident;
        for (const int ident : row.Absent)
            EXPECT_FALSE(offered.contains(ident)) << ident;
        if (row.Params) {
            EXPECT_LT(offered.indexOf(CWT_NewQParams), offered.indexOf(CWT_CreateLoc)) << "a row of the definition";
        }
        project->TreeViewUI_RemoveChildNode(node);
    }
    // All switches at once: the customer rows in their order, before the deleting command.
    SetSwitches(Q("NetworkOrlaKessel=1\r\nNetworkDULP=1\r\nNetworkQZ=1\r\n"));
    TKOMDB_ObjectQuery* node = AddStoredQuery(*project, Q("All"), kqkqt_AllObjects);
    QList<int> order;
    // The other commands are filtered out, so the comparison checks the order of the customer
    // rows, the deletion and the refresh, whatever stands between them.
    for (const int ident : Offered(*node)) {
        if (customer.contains(ident) || ident == CWT_DeleteAllLocs || ident == CWT_Refresh)
            order.append(ident);
    }
    QList<int> expected{CWT_VorexConnect, CWT_GRASK_ImportExtData, CWT_QZ_ImportToArchive, CWT_GRASK_Sep3Convert};
    // Deleting all objects is expected only where the database allows deletion and LocCreatePRAD
    // is off. The test asks the database instead of assuming one of the two.
    if (Database->CanDeleteLoc() && !Database->LocCreatePRAD())
        expected.append(CWT_DeleteAllLocs);
    expected.append(CWT_Refresh);
    EXPECT_EQ(order, expected);
}

} // namespace
} // namespace TKOMDB_Objects_test
