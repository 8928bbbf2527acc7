// The objects branch: query nodes filling their object nodes from the query (with and without
// progress window, cancelled), their captions, the expand rule of object nodes and the
// identifiers an object node calls its own.

#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethods.h"

#include <gtest/gtest.h>

namespace TKOMDB_Objects_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class ObjectNodesTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        InstallKOMDBObjectNodes();
        Database = OpenDatabase(Q("NodeDB"));
        ASSERT_NE(Database, nullptr);
        DatabaseNode = TKOMTestNode::Add(Tree.Root(), komnk_Database, Q("NodeDB"));
        DatabaseNode->Database = Database;
    }
    void TearDown() override
    {
        RemoveKOMDBObjectNodes();
        KOMNodeTest::TearDown();
    }

    // A query node below the database node whose definition (owned by the node) holds a
    // database-wide query double with the hits.
    TKOMDB_ObjectQuery* AddQueryNode(const QString& Name, int Hits, TKQ_QueryType Type = kqkqt_LocTypes,
                                     bool CheckDetails = false)
    {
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
        return static_cast<TKOMTestQuery*>(node->ThePrjDefObj->Obj_TKData.get());
    }
    void Expand(TKOM_Elementar* node)
    {
        bool allowed = false;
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
    for (const TRow& row : {TRow{999, false, 0, false, 999}, TRow{1000, false, 0, true, 1000},
                            TRow{1000, false, 10, true, 9}, TRow{3, true, 0, true, 3}}) {
        SCOPED_TRACE(row.Hits * 100 + row.CancelAt + (row.Details ? 1 : 0));
        Interaction.Steps = 0;
        Interaction.Captions.clear();
        Interaction.Texts.clear();
        Interaction.StartOptions.clear();
        Interaction.CancelAtStep = row.CancelAt;
        TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), row.Hits, kqkqt_LocTypes, row.Details);
        Expand(node);
        EXPECT_EQ(QueryOf(node)->DetailChecks, row.Details ? row.Hits : 0) << "the details in one pass";
        EXPECT_EQ(node->Count(), row.Nodes) << "a cancel keeps the nodes made so far";
        EXPECT_EQ(Interaction.Captions, row.Progress ? QStringList{MessageText(2372)} : QStringList());
        if (row.Progress) {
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
        EXPECT_EQ(first->GetQueryResultObject(), QueryOf(node)->Result->GetObjects()->Object(0))
            << "the node points into the query's result";
        EXPECT_EQ(node->GetLocationNode(Q("P00001"), 2), node->CollectionItemClass(1));
        DatabaseNode->TreeViewUI_RemoveChildNode(node);
    }
    Interaction.CancelAtStep = 0;
}

TEST_F(ObjectNodesTest, TheQueryOfAllObjectsIsCaptionedAllObjectsWhateverItsName)
{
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
    EXPECT_EQ(type->GetHint(), Q("1 ") + MessageText(2330));
    // A refresh runs the query again.
    type->BeforeRefresh();
    EXPECT_FALSE(QueryOf(type)->Executed);
}

TEST_F(ObjectNodesTest, AnObjectNodeExpandsOnlyWhenItsQueryAllowsAndSomethingIsBelow)
{
    TKOMDB_ObjectQuery* node = AddQueryNode(Q("Boreholes"), 1);
    TKClass_KQResultObject* hit = QueryOf(node)->Result->GetObjects()->Object(0);
    struct TRow {
        bool AllowChilds, NodeQueries, Documents, Expected;
    };
    for (const TRow& row : {TRow{false, true, true, false}, TRow{true, false, false, false},
                            TRow{true, true, false, true}, TRow{true, false, true, true}}) {
        SCOPED_TRACE(int(row.AllowChilds) * 100 + int(row.NodeQueries) * 10 + int(row.Documents));
        hit->HasADC = row.Documents;
        TKOMDB_Object* object = node->AddKOMDB_Object(QueryOf(node), hit, row.AllowChilds, row.NodeQueries);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->NodeHasChildren(), row.Expected);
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
        const bool duplicate = Database->CanDupLoc();
        const bool remove = Database->CanDeleteLoc();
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
    EXPECT_EQ(offered(), (QList<int>{CWT_CalcSyn, CWT_SendData, CWT_ImportGeneralData, CWT_XMLExport, CWT_Refresh}));
    Database->SetReadOnly(true);
    EXPECT_EQ(offered(), (QList<int>{CWT_SendData, CWT_XMLExport, CWT_Refresh}));
    Database->SetReadOnly(false);
}

} // namespace
} // namespace TKOMDB_Objects_test
