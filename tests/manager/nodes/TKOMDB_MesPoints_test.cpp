// The measurement branch: the measurement-points node listing its queries below a project and a
// one-table-set database, query nodes filling their point and selection nodes (with and without
// action window, cancelled), what the nodes hand to the measurement editor, their command lists
// and the query nodes of a new object type.

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethods.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TKOMDB_MesPoints_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// A named pre-selection that counts the copies of its selectors handed out.
struct TTestPreSelection final : IKolvexPreSelection {
    // Caption that the selection node takes over; the expansion test sets "Spring" and "Autumn"
    // and reads them back as node names.
    QString Name;
    // Mutable because CopySelectors is const but still has to count; the editor test expects
    // exactly 1 after going through all its nodes.
    mutable int Copies = 0;
    // Without selectors of its own: the nodes are tested on the name and on the copy alone, so a
    // count of 0 goes with nullptr for whatever index is asked.
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    QString SelectionName() const override { return Name; }
    // Hands out a new root object each time, owned by the caller. The tests only check whether
    // there is one, so an empty result list will do; release() and the new TKOwned turn the handle
    // into one of the base type.
    TKOwned<TK_Kolvex> CopySelectors() const override
    {
        ++Copies;
        return TKOwned<TK_Kolvex>(TK_Kolvex::CreateRoot<TKClass_KQResultObjects>().release());
    }
};

// The query double with named pre-selections, which it keeps.
class TKOMMesTestQuery : public TKOMTestQuery {
    TK_DECLARE_CLASS(TKOMMesTestQuery, TKOMTestQuery)
public:
    // Held by pointer so that a selection keeps its address when the vector grows or the query is
    // moved into a definition; tests keep references to them and compare addresses with the nodes.
    std::vector<std::unique_ptr<TTestPreSelection>> Selections;

    // The returned reference lives as long as the query and stays usable after the handle of the
    // query was moved away.
    TTestPreSelection& AddSelection(const QString& Name)
    {
        Selections.push_back(std::make_unique<TTestPreSelection>());
        Selections.back()->Name = Name;
        return *Selections.back();
    }
    // The data types "of" the database asked for; none for points without data types.
    void GetKOMObjectsDataTypes(TPJO_Database& Database, TStringList& List) const override
    {
        // Cleared before the flag is looked at, so entries the caller left in the list vanish even
        // when there are no data types to add.
        List.Clear();
        if (!NoDataTypes)
            List.Add(Database.DatabaseName());
    }
    // Set by the workbook export test to get an empty list of data types from a query that
    // otherwise answers with the database name.
    bool NoDataTypes = false;
    qsizetype QuerySelectionCount() const override { return qsizetype(Selections.size()); }
    // An index below 0 or from the count on gives nullptr; with two selections, 0 and 1 are valid
    // and 2 is not.
    const IKolvexPreSelection* QuerySelectionAt(qsizetype Index) const override
    {
        return Index >= 0 && Index < qsizetype(Selections.size()) ? Selections[size_t(Index)].get() : nullptr;
    }

protected:
    TKOMMesTestQuery() = default;
};

// The identifier of measuring point Number of the type at object Object of project P00001.
QString invID(int Object, const char* Type, int Number)
{
    return QStringLiteral("P00001%1%2%3")
        .arg(Object, 4, 10, QLatin1Char('0'))
        .arg(Q(Type))
        .arg(Number, 3, 10, QLatin1Char('0'));
}

// Starts each test with the measurement hooks installed, an open database and a node for it in the
// tree, and offers helpers that build queries, definitions and nodes and turn command lists into
// comparable text.
class MesPointNodesTest : public KOMNodeTest {
protected:
    // The base fixture comes first because the database and the tree are built on it, and the
    // hooks are installed before a test creates nodes through KOMDBChildKinds(). If the database
    // fails to open, the assertion ends the set-up and the test body is not run.
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        InstallKOMDBMesPointNodes();
        Database = OpenDatabase(Q("NodeDB"));
        ASSERT_NE(Database, nullptr);
        DatabaseNode = TKOMTestNode::Add(Tree.Root(), komnk_Database, Q("NodeDB"));
        // Nodes below this one work with this database; a node put directly below the tree root
        // has none, which the editor test uses.
        DatabaseNode->Database = Database;
    }
    // Reverse order of SetUp: the hooks go before the base fixture is taken down. A test that
    // removes the hooks itself has to install them again before it ends.
    void TearDown() override
    {
        RemoveKOMDBMesPointNodes();
        KOMNodeTest::TearDown();
    }

    // A query over hits of type GWM at objects 1, 2, ... of P00001 (the names M1, M2, ...).
    static TKOwned<TKOMMesTestQuery> NewQuery(const QString& Name, int Hits, TKQ_QueryType Type = kqkqt_InvTypes)
    {
        // Two hits give P000010001GWM001 named M1 and P000010002GWM001 named M2; 0 hits give a
        // query without points, to which a test can add its own.
        TKOwned<TKOMMesTestQuery> query = TK_Kolvex::CreateRoot<TKOMMesTestQuery>();
        query->SetQueryName(Name);
        query->SetQueryType(Type);
        query->SetQueryResultType(kqqrt_mes);
        // Off so that the number of hits alone decides about the action window; the expansion test
        // switches it on for one of its rows.
        query->CheckDetails = false;
        for (int i = 1; i <= Hits; ++i)
            query->AddMesPoint(Q("P00001"), invID(i, "GWM", 1), Q("M%1").arg(i));
        return query;
    }
    // A definition of the kind holding the query.
    static TKOwned<TPJO_PrjDefObj> NewDefinition(const QString& Name, qint32 Ident, const char* Desc,
                                                 TKOwned<TKOMMesTestQuery> Query)
    {
        // The definition takes over the query, so the handle passed in is empty afterwards;
        // QueryOf gets the query back through Obj_TKData.
        TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
        definition->Obj_Name = Name;
        definition->Obj_Ident = Ident;
        definition->Obj_Desc = Q(Desc);
        definition->Obj_TKData.reset(Query.release());
        return definition;
    }
    // A stored query node below the parent owning its definition.
    TKOMDB_MesQuery* AddQueryNode(TKOM_Elementar& Parent, TKOwned<TKOMMesTestQuery> Query, qint32 Image = 90)
    {
        // Read before the query is moved into the definition, since the handle can't be used after
        // that.
        const QString name = Query->QueryName();
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateMesQueryNode(
            Parent, NewDefinition(name, 7, "MESQUERY", std::move(Query)).release(), true, Image);
        // The tree owns the node from here on; the returned pointer is valid until the node is
        // removed, and with the node goes the definition it owns.
        return ObjectAs<TKOMDB_MesQuery>(Parent.InsertChildNode(std::move(node)));
    }
    // The way back to the query once its handle was moved into the definition. The pointer must
    // not be used after the node is gone.
    static TKOMMesTestQuery* QueryOf(const TKOMDB_MesQuery* Node)
    {
        return ObjectAs<TKOMMesTestQuery>(Node->ThePrjDefObj->Obj_TKData.get());
    }
    // Events are processed after the expansion so that work the node has queued is done before a
    // test looks at the children. The allowed flag is not checked here; tests look at the children
    // instead.
    void Expand(TKOM_Elementar* Node)
    {
        bool allowed = false;
        Node->ExpandingEvent(allowed);
        ProcessEvents();
    }
    TKOMDB_MesPoint* Point(const TKOM_Elementar* QueryNode, qsizetype Index)
    {
        return ObjectAs<TKOMDB_MesPoint>(QueryNode->CollectionItemClass(Index));
    }
    // A loaded project P00001 below the database node, and its node.
    TKOMTestNode* AddProjectNode()
    {
        // The number P00001 is the one invID puts in front of each identifier, so the points of
        // the test queries belong to this project. The parameters stay with the node, and the
        // loaded project is built from them.
        TKOMTestNode* node = TKOMTestNode::Add(*DatabaseNode, komnk_Project, Q("Wells"));
        node->Params = CreateProject(*Database, Q("P00001"), Q("Wells"));
        Project = LoadProject(*node->Params);
        // EXPECT instead of ASSERT because the function returns a value; callers therefore check
        // Project with ASSERT_NE before they use it.
        EXPECT_NE(Project, nullptr);
        return node;
    }
    // The offered methods as "id image caption", pop-ups marked.
    QStringList Offered(TKOM_Elementar& Node)
    {
        // The method list is shared by all nodes and GetMethodList adds to it, so it is emptied
        // first; otherwise the rows of the node asked before would show up again. A row reads "118
        // 33 Measurement data", or "2 0 Refresh (pop-up)" for a pop-up.
        Methods().MethodList.Clear();
        Node.GetMethodList();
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
    }
    static QStringList Lines(const TStringList& List) { return List.ToQStringList(); }

    TKOMTestTree Tree;
    // Not owned, like the two pointers below; DatabaseNode belongs to the tree.
    TPJO_Database* Database = nullptr;
    TKOMTestNode* DatabaseNode = nullptr;
    // Null until a test calls AddProjectNode.
    TKClass_DatabaseProject* Project = nullptr;
};

TEST_F(MesPointNodesTest, AQueryNodeAddsItsPointsWithTheActionWindowFromAThousandRecordsAndItsSelections)
{
    // The database shows documents or measurement marks, so a query that checks details asks.
    ASSERT_TRUE(Database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint) || Database->DetailsInObjectManager());
    // One expansion: the hits of the query, whether it checks details, the step at which the user
    // cancels (0 for not at all), whether the action window is expected and how many points
    // remain.
    struct TRow {
        int Hits;
        bool Details;
        int CancelAt;
        bool Window;
        int Points;
    };
    // 999 and 1000 lie on both sides of the limit for the window. Cancelling at step 10 leaves 9
    // points, as the tenth is no longer made. Three hits are far below the limit, yet checking
    // details opens the window.
    for (const TRow& row : {TRow{999, false, 0, false, 999}, TRow{1000, false, 0, true, 1000},
                            TRow{1000, false, 10, true, 9}, TRow{3, true, 0, true, 3}}) {
        // Gives every row its own number in a failure message: 99900, 100000, 100010 and 301.
        SCOPED_TRACE(row.Hits * 100 + row.CancelAt + (row.Details ? 1 : 0));
        // The recorder is shared by all rows, so what the row before left behind has to go before
        // the next expansion.
        Interaction.Steps = 0;
        Interaction.Captions.clear();
        Interaction.Texts.clear();
        Interaction.StartOptions.clear();
        Interaction.CancelAtStep = row.CancelAt;
        TKOwned<TKOMMesTestQuery> query = NewQuery(Q("Wells"), row.Hits);
        query->CheckDetails = row.Details;
        query->AddSelection(Q("Spring"));
        query->AddSelection(Q("Autumn"));
        TKOMDB_MesQuery* node = AddQueryNode(*DatabaseNode, std::move(query));
        ASSERT_NE(node, nullptr);
        Expand(node);
        // Each hit is asked exactly once when details are checked, and none otherwise.
        EXPECT_EQ(QueryOf(node)->DetailChecks, row.Details ? row.Hits : 0);
        // The 2 are the selections, which are added after a cancel as well: the cancelled row ends
        // with 9 + 2 = 11 children.
        ASSERT_EQ(node->Count(), row.Points + 2) << "a cancel keeps the points made so far";
        EXPECT_EQ(Interaction.Captions, row.Window ? QStringList{Q("Add measurement points")} : QStringList());
        EXPECT_EQ(Interaction.Texts.value(0), MessageText(2409)) << "the action text in any case";
        if (row.Window) {
            // One step more than there are hits, so 1001 for 1000 hits; the cancelled row has the
            // same maximum because it is set from the hits and not from the points made.
            EXPECT_EQ(Interaction.Max(), row.Hits + 1);
            EXPECT_TRUE(Interaction.StartOptions.value(0).testFlag(kdaOpt_AllowCancel));
            EXPECT_EQ(Interaction.Texts.value(1), Q("M1")) << "each point's name as step text";
        }
        TKOMDB_MesPoint* first = Point(node, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->UserClassName(), Q("M1"));
        EXPECT_EQ(first->INV_ID(), invID(1, "GWM", 1));
        EXPECT_EQ(first->PRJ_ID(), Q("P00001"));
        EXPECT_EQ(first->LOC_ID(), 1);
        EXPECT_EQ(first->DefaultMethod, CWT_MESEditor);
        EXPECT_TRUE(first->AllowChilds);
        EXPECT_EQ(first->GetQueryResultObject(), QueryOf(node)->Result->GetObjects()->Object(0))
            << "the node points into the query's result";
        // Index 1 exists in each row, as the shortest list has 3 points.
        EXPECT_EQ(node->GetMesPointNode(invID(2, "GWM", 1)), node->CollectionItemClass(1));
        EXPECT_EQ(node->GetMesPointNode(invID(2, "gwm", 1)), nullptr) << "exact comparison";
        // The selections follow the points and show their names.
        auto* spring = ObjectAs<TKOMDB_MesSelection>(node->CollectionItemClass(row.Points));
        // The position follows from the points really made: 9 and 10 in the cancelled row, 1000
        // and 1001 in the full one.
        auto* autumn = ObjectAs<TKOMDB_MesSelection>(node->CollectionItemClass(row.Points + 1));
        ASSERT_NE(spring, nullptr);
        ASSERT_NE(autumn, nullptr);
        EXPECT_EQ(spring->UserClassName(), Q("Spring"));
        EXPECT_EQ(autumn->UserClassName(), Q("Autumn"));
        // Same address, not a copy, so a selection node depends on the query staying alive.
        EXPECT_EQ(spring->PreSelection, QueryOf(node)->Selections[0].get()) << "the query keeps its selections";
        EXPECT_EQ(spring->DefaultMethod, CWT_MESEditor);
        // Counts the hits of the query, not the children: the cancelled row still says 1000
        // although 9 points are shown.
        EXPECT_EQ(node->GetHint(), QString::number(row.Hits) + Q(" Measurement points"));
        // Removed together with its definition and query so that the nodes of one row do not pile
        // up below the database node.
        DatabaseNode->TreeViewUI_RemoveChildNode(node);
    }
    Interaction.CancelAtStep = 0;
}

TEST_F(MesPointNodesTest, APointExpandsOnlyWhenItsQueryAllowsAndSomethingIsBelow)
{
    // Not expanded: the points below are made by hand so that each flag can be set separately,
    // while the hit comes from the query's result.
    TKOMDB_MesQuery* node = AddQueryNode(*DatabaseNode, NewQuery(Q("Wells"), 1));
    TKClass_KQResultObject* hit = QueryOf(node)->Result->GetObjects()->Object(0);
    // Expected is AllowChilds and (NodeQueries or Documents): the first row has both reasons but
    // is not allowed, the second is allowed but has nothing below.
    struct TRow {
        bool AllowChilds, NodeQueries, Documents, Expected;
    };
    for (const TRow& row : {TRow{false, true, true, false}, TRow{true, false, false, false},
                            TRow{true, true, false, true}, TRow{true, false, true, true}}) {
        SCOPED_TRACE(int(row.AllowChilds) * 100 + int(row.NodeQueries) * 10 + int(row.Documents));
        // The mark sits on the hit, which all rows share, so it is set anew for each row before
        // the point is asked.
        hit->HasADC = row.Documents;
        // The query node is the parent, but the point is never inserted into its list; the local
        // handle deletes it at the end of each pass.
        TKOwned<TKOMDB_MesPoint> point = TK_Kolvex::CreateChild<TKOMDB_MesPoint>(node);
        // Query and hit are assigned by hand here because no expansion fills them in.
        point->PKQ_TKQuery = QueryOf(node);
        point->PKQ_TKObject = hit;
        point->AllowChilds = row.AllowChilds;
        point->HasNodeQueries = row.NodeQueries;
        EXPECT_EQ(point->NodeHasChildren(), row.Expected);
        EXPECT_EQ(point->ClassImageIndex(), row.Documents ? 244 : 245) << "the image follows the document mark";
    }
}

TEST_F(MesPointNodesTest, TheNodesHandTheirPointsToTheMeasurementEditor)
{
    TKOwned<TKOMMesTestQuery> query = NewQuery(Q("Wells"), 2);
    // A hit of another type, so that the rows below show which nodes filter by the type the editor
    // asks for.
    query->AddMesPoint(Q("P00001"), invID(3, "PEG", 1), Q("G3"));
    // Stays valid after the query is moved into the node, because the query keeps its selections
    // on the heap.
    TTestPreSelection& spring = query->AddSelection(Q("Spring"));
    TKOMDB_MesQuery* node = AddQueryNode(*DatabaseNode, std::move(query));
    TKOwned<TKClass_MESEditInvTypes> types = TK_Kolvex::CreateRoot<TKClass_MESEditInvTypes>();
    TKClass_MESEditInvType* wells = types->AddEntry();
    // Lower case on purpose: the points of type GWM are found all the same, unlike in
    // GetMesPointNode, which compares exactly.
    wells->SetInvType(Q("gwm"));

    // Not executed yet: nothing.
    {
        TStringList ids;
        TStringList names;
        TK_Kolvex* selectors = nullptr;
        node->MESEdit_GetInvIDList(wells, ids, names, selectors);
        EXPECT_EQ(ids.Count(), 0);
        EXPECT_EQ(selectors, nullptr);
    }
    // From here on the children are the points M1, M2 and G3 at 0 to 2 and the selection at 3.
    Expand(node);
    // The editor asks for GWM each time. A point answers with itself whatever its type, so G3
    // hands over its PEG identifier; the query node and the selection leave G3 out and name M1 and
    // M2.
    const struct {
        TKOM_Elementar* Node;
        QStringList Ids;
        QStringList Names;
        bool Selectors;
    } rows[] = {
        {Point(node, 0), {invID(1, "GWM", 1)}, {invID(1, "GWM", 1) + Q("\tM1")}, false},
        {Point(node, 2), {invID(3, "PEG", 1)}, {invID(3, "PEG", 1) + Q("\tG3")}, false},
        {node,
         {invID(1, "GWM", 1), invID(2, "GWM", 1)},
         {invID(1, "GWM", 1) + Q("\tM1"), invID(2, "GWM", 1) + Q("\tM2")},
         false},
        {node->CollectionItemClass(3) ? ObjectAs<TKOM_Elementar>(node->CollectionItemClass(3)) : nullptr,
         {invID(1, "GWM", 1), invID(2, "GWM", 1)},
         {invID(1, "GWM", 1) + Q("\tM1"), invID(2, "GWM", 1) + Q("\tM2")},
         true},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.Node, nullptr);
        SCOPED_TRACE(row.Node->UserClassName().toStdString());
        TStringList ids;
        TStringList names;
        // Starts as null in each pass, so a node that hands over no selectors leaves it that way.
        TK_Kolvex* selectors = nullptr;
        row.Node->MESEdit_GetInvIDList(wells, ids, names, selectors);
        EXPECT_EQ(Lines(ids), row.Ids);
        EXPECT_EQ(Lines(names), row.Names) << "exactly one line per point: INVID, TAB, name";
        EXPECT_EQ(selectors != nullptr, row.Selectors) << "only a selection hands over selectors";
        // The caller owns the copy, so it is taken into a handle and deleted at the end of the
        // pass; for the other rows the handle is just empty.
        TKOwned<TK_Kolvex> owned(selectors);
    }
    // Only the selection asked for a copy; a higher count would mean that a point or the query
    // node had made one too.
    EXPECT_EQ(spring.Copies, 1) << "the caller gets a copy of the selectors";

    // The measured data types come from the query for the node's database; none without one.
    TStringList dataTypes;
    // An entry from before shows that the list is replaced and not added to.
    dataTypes.Add(Q("old"));
    node->GetKOMObjectsDataTypes(dataTypes);
    EXPECT_EQ(Lines(dataTypes), QStringList{Q("NodeDB")});
    // Below the root there is no database. The query takes the database by reference and can't be
    // asked without one, so the node itself has to empty the list, which still holds "NodeDB" from
    // the call before.
    TKOMDB_MesQuery* outside = AddQueryNode(Tree.Root(), NewQuery(Q("Outside"), 0));
    ASSERT_NE(outside, nullptr);
    outside->GetKOMObjectsDataTypes(dataTypes);
    EXPECT_EQ(dataTypes.Count(), 0);
}

TEST_F(MesPointNodesTest, TheNodeInformationOfTheEditorComesFromTheFirstOrTheOwnHit)
{
    TKOwned<TKClass_ProjectParams> params = CreateProject(*Database, Q("P00001"), Q("Wells"));
    AddRegisterRow(*Database, Q("P00001"), 1, Q("BOHRUNG"), invID(1, "???", 0), 3500000, 5600000, Q("B1"));
    AddRegisterRow(*Database, Q("P00001"), 3, Q("PEGEL"), invID(3, "???", 0), 3500010, 5600010, Q("G3"));
    // The names given here come back in the node information behind the type, as in "GWM Ground
    // water".
    Database->DatabaseINV().AddInvType(Q("GWM"), Q("Ground water"), mprt_LocReg);
    Database->DatabaseINV().AddInvType(Q("PEG"), Q("Gauge"), mprt_FilReg);
    TKOwned<TKOMMesTestQuery> query = NewQuery(Q("Wells"), 0);
    // Object 3 is added before object 1, so "first hit" can be told from "lowest object number":
    // the query node has to answer PEGEL, not BOHRUNG.
    query->AddMesPoint(Q("P00001"), invID(3, "PEG", 1), Q("G3"));
    query->AddMesPoint(Q("P00001"), invID(1, "GWM", 1), Q("M1"));
    query->AddSelection(Q("Spring"));
    TKOMDB_MesQuery* node = AddQueryNode(*DatabaseNode, std::move(query));
    // Puts the answer into one line, the object type, a colon and the types with their names, such
    // as "PEGEL:PEG Gauge"; an untouched info gives just ":".
    const auto infoOf = [](TKOM_Elementar& Node) -> QString {
        TKOwned<TKClass_DataEditNodeInfo> info = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
        Node.DataEdit_GetNodeInfo(info.get());
        QStringList types;
        for (qsizetype i = 0; i < info->GetNodeInvTypes()->Count(); ++i)
            types.append(info->GetNodeInvTypes()->InvType(i)->InvType() + u' ' +
                         info->GetNodeInvTypes()->InvType(i)->InvTypeName());
        return info->ObjectType() + u':' + types.join(u',');
    };
    EXPECT_EQ(infoOf(*node), Q(":")) << "nothing before the query ran";
    // Runs the query without expanding the node, so the editor gets its information even for a
    // node that was never opened.
    node->DataEdit_Prepare();
    EXPECT_TRUE(QueryOf(node)->Executed) << "preparing runs the query";
    Expand(node);
    // Two points and, behind them, the selection at index 2.
    ASSERT_EQ(node->Count(), 3);
    EXPECT_EQ(infoOf(*node), Q("PEGEL:PEG Gauge")) << "the query node: its first hit";
    EXPECT_EQ(infoOf(*Point(node, 1)), Q("BOHRUNG:GWM Ground water"));
    EXPECT_EQ(infoOf(*node->ChildNode(2)), Q("PEGEL:PEG Gauge")) << "a selection: its query node's";
    // Points and selections have no definition of their own and answer with that of their query
    // node.
    EXPECT_EQ(node->ChildNode(2)->GetObjectPrjDef(), node->ThePrjDefObj);
    EXPECT_EQ(Point(node, 1)->GetObjectPrjDef(), node->ThePrjDefObj);

    // The documents of the point: the project, its INVID, read-only by the register option.
    QString prjID;
    // The values from here to linkType are filled by GetADCLinkInfo and start with others than the
    // expected ones, so an output left alone would be noticed.
    QString ident;
    bool readOnly = false;
    TPJO_Database* database = nullptr;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    ASSERT_TRUE(Point(node, 1)->GetADCLinkInfo(prjID, ident, readOnly, database, linkType));
    EXPECT_EQ(prjID, Q("P00001"));
    EXPECT_EQ(ident, invID(1, "GWM", 1));
    EXPECT_EQ(linkType, AdcTet_InvId);
    EXPECT_EQ(database, Database);
    EXPECT_TRUE(readOnly) << "bit 0 of the register option";
    EXPECT_EQ(Point(node, 1)->GetProjectParams()->PrjID(), Q("P00001"));
}

TEST_F(MesPointNodesTest, AReadOnlyProjectTakesTheWritingCommandsFromPointsAndQueries)
{
    for (const TMethodIdent ident :
         {CWT_MESEditor, CWT_BASEditor, CWT_MesExcel, CWT_MesMultiAdd, CWT_ImportMeasurementData, CWT_MesExport,
          CWT_SurferExport, CWT_ADCManager, CWT_CheckImportValues, CWT_Refresh, CWT_Func_CloseQueryNode})
        RegisterMethod(ident, -1);
    TKOMTestNode* projectNode = AddProjectNode();
    ASSERT_NE(Project, nullptr);
    // Both definitions get the same ident and kind from AddQueryNode. The nodes differ in their
    // image: 236 is that of a configured query, 90 that of a stored one of the user, and Surfer
    // control is expected for the first alone.
    TKOMDB_MesQuery* generated = AddQueryNode(*projectNode, NewQuery(Q("Wells"), 1), 236);
    TKOMDB_MesQuery* stored = AddQueryNode(*projectNode, NewQuery(Q("Mine"), 0), 90);
    Expand(generated);
    TKOMDB_MesPoint* point = Point(generated, 0);
    ASSERT_NE(point, nullptr);
    // Two rows of a point depend on this setting of the database, so the expected list is built
    // from it and the test holds for either value.
    const bool documents = Database->DOCUMENTS_AllowOnNode(adcn_Measurementpoint);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        // Set on the project while the nodes stay as they are: the same nodes are asked again, so
        // the lists have to follow the option at the time of the call.
        Project->ProjectParams()->SetPrjOptions(readOnly ? quint32(TKClass_ProjectParams::PrjOptReadOnly) : 0u);
        // The two commands that write measurements. They are the whole difference between the
        // passes; editor, exports and refresh remain in a read-only project.
        const QStringList writing =
            readOnly ? QStringList() : QStringList{Q("122 49 Add data sets"), Q("187 50 Import")};
        QStringList query = QStringList{Q("118 33 Measurement data"), Q("134 77 Excel export")} + writing;
        query.append(Q("124 51 Export"));
        EXPECT_EQ(Offered(*stored), (query + QStringList{Q("2 0 Refresh (pop-up)")}));
        EXPECT_EQ(Offered(*generated),
                  (query + QStringList{Q("180 118 Surfer control"), Q("2 0 Refresh (pop-up)")}))
            << "the contouring export of the configured queries";
        // A point has general data and the collapse command on top of what a query offers, and no
        // Surfer control even below the configured query.
        QStringList expected{Q("118 33 Measurement data"), Q("49 25 General data")};
        if (documents)
            expected.append(Q("107 88 Document management"));
        expected.append(Q("134 77 Excel export"));
        expected += writing;
        expected.append(Q("124 51 Export"));
        if (documents)
            expected.append(Q("186 140 Check measurements"));
        expected += {Q("2 0 Refresh (pop-up)"), Q("41 0 Collapse query node (pop-up)")};
        EXPECT_EQ(Offered(*point), expected);
    }
    // Back to writable, so that the rows below show the effect of the read-only database alone.
    Project->ProjectParams()->SetPrjOptions(0);
    // Read-only object data of the database: the measurement values only.
    Database->SetReadOnly(true);
    // Only the caption changes, the method 118 stays. value(0) gives an empty text for an empty
    // list, so a missing command fails the comparison instead of stopping the test.
    EXPECT_EQ(Offered(*stored).value(0), Q("118 33 Measurement values"));
    EXPECT_EQ(Offered(*point).value(0), Q("118 33 Measurement values"));
    EXPECT_FALSE(Offered(*point).contains(Q("122 49 Add data sets")));
    Database->SetReadOnly(false);
}

// A query whose points carry no data type offers no workbook export once it has run; before it
// has run the export is offered and asks itself.
TEST_F(MesPointNodesTest, TheWorkbookExportIsOfferedOnlyWhereThePointsCarryDataTypes)
{
    RegisterMethod(CWT_MesExcel, -1);
    for (const bool none : {false, true}) {
        SCOPED_TRACE(none);
        // No hits in either pass: what decides is the answer of GetKOMObjectsDataTypes, not the
        // number of points.
        TKOwned<TKOMMesTestQuery> query = NewQuery(none ? Q("Empty") : Q("Full"), 0, kqkqt_User);
        query->NoDataTypes = none;
        // Kept because the handle is moved into the node's definition; valid while the node is in
        // the tree, which is until the end of the test.
        TKOMMesTestQuery* raw = query.get();
        TKOMDB_MesQuery* node = AddQueryNode(*DatabaseNode, std::move(query));
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(Offered(*node).contains(Q("134 77 Excel export"))) << "not run yet";
        // Set by hand instead of expanding the node: from now on the command list may ask the
        // query for its data types.
        raw->Executed = true;
        EXPECT_EQ(Offered(*node).contains(Q("134 77 Excel export")), !none);
    }
}

TEST_F(MesPointNodesTest, ASelectionIsChangedOnlyWhereItsQueryMayBe)
{
    for (const TMethodIdent ident : {CWT_EditSelection, CWT_DuplSelection, CWT_DelSelection, CWT_MESEditor,
                                     CWT_MesExcel, CWT_MesExport, CWT_AddSelection})
        RegisterMethod(ident, -1);
    // A user query, since the right to change selections depends on whether the query itself may
    // be changed.
    TKOwned<TKOMMesTestQuery> query = NewQuery(Q("Mine"), 0, kqkqt_User);
    query->AddSelection(Q("Spring"));
    TKOMDB_MesQuery* node = AddQueryNode(*DatabaseNode, std::move(query));
    Expand(node);
    // Without hits the selection is the only child and therefore at index 0.
    ASSERT_EQ(node->Count(), 1);
    TKOM_Elementar* selection = node->ChildNode(0);
    // What remains whether or not the query may be changed; the three editing commands come before
    // it.
    const QStringList always{Q("118 33 Measurement data"), Q("134 77 Excel export"), Q("124 51 Export")};
    // Checked first because the lists below mean nothing if the query can't be changed to begin
    // with.
    ASSERT_TRUE(node->CanModifyQuery()) << "a user query of a writable database";
    EXPECT_EQ(Offered(*selection), QStringList({Q("126 63 Edit selection"), Q("129 66 Duplicate selection"),
                                                Q("128 65 Delete selection")}) +
                                       always);
    EXPECT_TRUE(Offered(*node).contains(Q("127 64 New selection")));
    Database->SetReadOnly(true);
    // The selection keeps the caption "Measurement data" here, whereas queries and points switch
    // to "Measurement values" for a read-only database.
    EXPECT_EQ(Offered(*selection), always);
    EXPECT_FALSE(Offered(*node).contains(Q("127 64 New selection")));
    Database->SetReadOnly(false);
}

TEST_F(MesPointNodesTest, TheMeasurementPointsOfAProjectListItsQueriesAndLearnOfNewObjectTypes)
{
    TKOMTestNode* projectNode = AddProjectNode();
    ASSERT_NE(Project, nullptr);
    TPJO_PrjDefs& definitions = Project->PrjDEF();
    // The exact lists expected below hold only if the project brings no measurement definitions of
    // its own.
    for (qsizetype i = 0; i < definitions.Count(); ++i)
        ASSERT_FALSE(definitions.Item(i)->IsMesQuery() || definitions.Item(i)->IsMesGroup())
            << "the fixture's project starts without measurement queries";
    // Ident -1 marks a definition as generated, in contrast to the stored ones with 12 to 14. The
    // query is set up for one measurement type, and the last argument says whether it is shown
    // only when it has hits.
    const auto generated = [](const char* Name, const char* InvType, bool OnlyWithHits) {
        TKOwned<TKOMMesTestQuery> query = NewQuery(Q(Name), 0);
        query->InitInvTypeQuery(Q(InvType), 1, nullptr);
        query->SetSysExecuteNotEmpty(OnlyWithHits);
        return NewDefinition(Q(Name), -1, "MESQUERY", std::move(query));
    };
    // Added before the generated ones, so the order expected below can't simply be the order of
    // adding.
    definitions.Add(NewDefinition(Q("Gauges"), 12, "MESQUERY", NewQuery(Q("Gauges"), 0, kqkqt_User)));
    definitions.Add(generated("Ground water", "GWM", false));
    // Shown only with hits, and it has none: left out, while its stored twin above stays.
    definitions.Add(generated("Gauge points", "PEG", true));
    // An object query, which must not appear among the measurement points; the group added next
    // does appear.
    definitions.Add(NewDefinition(Q("Objects"), 14, "LOCQUERY", NewQuery(Q("Objects"), 0)));
    definitions.Add(NewDefinition(Q("My points"), 13, "MESGROUP", NewQuery(Q("My points"), 0)));

    TKOwned<TKOM_Elementar> created = KOMDBChildKinds().CreateMesPointsNode(*projectNode);
    auto* mesPoints = ObjectAs<TKOMDB_MesPoints>(projectNode->InsertChildNode(std::move(created)));
    ASSERT_NE(mesPoints, nullptr);
    EXPECT_EQ(mesPoints->UserClassName(), Q("Measurement points"));
    // Not expanded: the new object type waits for the first expansion.
    KOMDBChildKinds().CheckForNewLTP(*mesPoints, Q("PEGEL"));
    // The call before adds nothing to a node that was never expanded, as the first expansion reads
    // the definitions anyway.
    EXPECT_EQ(mesPoints->Count(), 0);
    Expand(mesPoints);
    // Caption and image together, for example "Ground water 226", so one comparison covers order,
    // names and kind of the nodes.
    const auto children = [mesPoints] {
        QStringList rows;
        for (qsizetype i = 0; i < mesPoints->Count(); ++i)
            rows.append(mesPoints->ChildNode(i)->UserClassName() + u' ' +
                        QString::number(mesPoints->ChildNode(i)->ClassImageIndex()));
        return rows;
    };
    EXPECT_EQ(children(), (QStringList{Q("Ground water 226"), Q("Gauges 90"), Q("My points 193")}))
        << "the generated definitions first, then the stored ones in order";
    // Found by measurement type. For PEG there is a definition but no node yet, so the next line
    // gets nullptr.
    EXPECT_EQ(mesPoints->GetDescMesQuery(Q("GWM")), mesPoints->ChildNode(0));
    EXPECT_EQ(mesPoints->GetDescMesQuery(Q("PEG")), nullptr);

    // Objects of a gauge type were made: its measurement query comes once, whatever the calls.
    for (int call = 0; call < 2; ++call) {
        // PEGEL brings the node of the PEG query in the first pass; the second pass finds it
        // there. BOHRUNG adds nothing in either pass.
        KOMDBChildKinds().CheckForNewLTP(*mesPoints, Q("PEGEL"));
        KOMDBChildKinds().CheckForNewLTP(*mesPoints, Q("BOHRUNG"));
    }
    // The new node goes to the end, behind the stored ones, and appears although its query still
    // has no hits.
    EXPECT_EQ(children(), (QStringList{Q("Ground water 226"), Q("Gauges 90"), Q("My points 193"),
                                       Q("Gauge points 226")}));
    // The node uses the definition already in the project's list; none is made for it.
    EXPECT_EQ(mesPoints->GetDescMesQuery(Q("PEG"))->ThePrjDefObj, definitions.QUERREL_HasInvTypeQuery(Q("PEG")));
}

TEST_F(MesPointNodesTest, TheMeasurementPointsOfAOneTableSetDatabaseListItsDatabaseDefinitions)
{
    // Precondition of the test: the node sits directly below the database and reads the
    // definitions of the database, with no project in between.
    ASSERT_TRUE(Database->OneTableSet());
    TPJO_PrjDefs& definitions = Database->DatabaseDEF();
    definitions.Add(NewDefinition(Q("All wells"), 21, "MESQUERY", NewQuery(Q("All wells"), 0)));
    definitions.Add(NewDefinition(Q("All objects"), 22, "LOCQUERY", NewQuery(Q("All objects"), 0)));
    definitions.Add(NewDefinition(Q("Network"), 23, "MESGROUP", NewQuery(Q("Network"), 0)));
    TKOwned<TKOM_Elementar> created = KOMDBChildKinds().CreateMesPointsNode(*DatabaseNode);
    TKOM_Elementar* mesPoints = DatabaseNode->InsertChildNode(std::move(created));
    ASSERT_NE(mesPoints, nullptr);
    Expand(mesPoints);
    QStringList captions;
    for (qsizetype i = 0; i < mesPoints->Count(); ++i)
        captions.append(mesPoints->ChildNode(i)->UserClassName());
    // The object query with ident 22 is left out, and the other two keep the order in which they
    // were added.
    EXPECT_EQ(captions, (QStringList{Q("All wells"), Q("Network")}));
    EXPECT_TRUE(mesPoints->GetQueryTemplateObjectID().isEmpty());
    // A new measurement query of the list gets its measurement-query node at once.
    TPJO_PrjDefObj* added = definitions.Add(NewDefinition(Q("New wells"), 24, "MESQUERY", NewQuery(Q("New wells"), 0)));
    // The list of definitions keeps ownership; the node only refers to the new entry, as the last
    // check shows by comparing the pointers.
    mesPoints->AddNewQueryNode(added, kqqrt_mes);
    ASSERT_EQ(mesPoints->Count(), 3);
    auto* addedNode = ObjectAs<TKOMDB_MesQuery>(mesPoints->ChildNode(2));
    ASSERT_NE(addedNode, nullptr);
    EXPECT_EQ(addedNode->GetObjectPrjDef(), added);
}

TEST_F(MesPointNodesTest, AQueryNodeTakesItsImageFromItsDefinition)
{
    // The image follows from three things. Ident -1 gives 236 if configured and 226 if not.
    // Otherwise the kind and the system flag decide: 224 or 90 for a query, 225 or 193 for a
    // group.
    const struct {
        qint32 Ident;
        const char* Desc;
        bool Config;
        bool System;
        qint32 Image;
    } rows[] = {
        {-1, "MESQUERY", true, false, 236}, {-1, "MESQUERY", false, false, 226}, {5, "MESQUERY", false, true, 224},
        {5, "MESQUERY", false, false, 90},  {5, "MESGROUP", false, true, 225},   {5, "MESGROUP", false, false, 193},
    };
    // Owns the definitions for the whole test, because the nodes made from them only point to
    // them.
    std::vector<TKOwned<TPJO_PrjDefObj>> kept;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Image);
        kept.push_back(NewDefinition(Q("Query"), row.Ident, row.Desc, NewQuery(Q("Query"), 0)));
        kept.back()->Obj_Config = row.Config;
        kept.back()->Obj_System = row.System;
        // An image of -1 lets the node choose from its definition; the last check of the loop
        // passes 17, which is taken as it is.
        TKOM_Elementar* node = DatabaseNode->AddMesQueryKnoten(kept.back().get(), -1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->ClassImageIndex(), row.Image);
        EXPECT_EQ(node->GetObjectPrjDef(), kept.back().get());
        EXPECT_EQ(DatabaseNode->AddMesQueryKnoten(kept.back().get(), 17)->ClassImageIndex(), 17);
    }
    // Done while the definitions are still alive. Reading one through its handle afterwards is
    // only possible because removing the nodes did not delete it.
    DatabaseNode->TreeViewUI_RemoveChildNodes();
    EXPECT_FALSE(kept.front()->Obj_Free) << "a definition of a list stays the list's";
}

TEST_F(MesPointNodesTest, TheNewObjectTypeHookPassesOtherNodesOnToTheHookBefore)
{
    // SetUp has already installed the hooks. They are taken out so that the recording hook is in
    // place first and the next install finds it as the one before.
    RemoveKOMDBMesPointNodes();
    QStringList calls;
    // Captures the local list by reference, so this hook must be gone before the test returns.
    KOMDBChildKinds().CheckForNewLTP = [&calls](TKOM_Elementar& Node, const QString& Type) {
        calls.append(Node.UserClassName() + u' ' + Type);
    };
    InstallKOMDBMesPointNodes();
    TKOMTestNode* objects = TKOMTestNode::Add(*DatabaseNode, komnk_Objects, Q("Objects"));
    TKOwned<TKOM_Elementar> created = KOMDBChildKinds().CreateMesPointsNode(*DatabaseNode);
    TKOM_Elementar* mesPoints = DatabaseNode->InsertChildNode(std::move(created));
    ASSERT_NE(mesPoints, nullptr);
    // The object node is not one of measurement points and is passed on to the recorder; the
    // second call is handled by the node's own hook and leaves no entry.
    KOMDBChildKinds().CheckForNewLTP(*objects, Q("PEGEL"));
    KOMDBChildKinds().CheckForNewLTP(*mesPoints, Q("PEGEL"));
    EXPECT_EQ(calls, QStringList{Q("Objects PEGEL")});
    RemoveKOMDBMesPointNodes();
    ASSERT_TRUE(bool(KOMDBChildKinds().CheckForNewLTP)) << "the hook before is restored";
    // With the hooks removed, the same node that was kept from the recorder before now reaches it.
    KOMDBChildKinds().CheckForNewLTP(*mesPoints, Q("SONDE"));
    EXPECT_EQ(calls, (QStringList{Q("Objects PEGEL"), Q("Measurement points SONDE")}));
    // Cleared because it refers to the local list of calls; the install after it gives TearDown
    // the hooks it is going to remove.
    KOMDBChildKinds().CheckForNewLTP = {};
    InstallKOMDBMesPointNodes();
}

} // namespace
} // namespace TKOMDB_MesPoints_test
