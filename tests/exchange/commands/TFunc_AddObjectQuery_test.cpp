// The query and group functions on the main window: a new query or group (its definition, its
// node and the editor started on it), handing nodes to the open group editor, new parameters,
// duplicating a group, refreshing the object names of a group and collapsing a query node from
// one of its hits.

#include "exchange/commands/TFunc_AddObjectQuery.h"

#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/TMethBuildObjectQuery.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/exchange/commands/ObjectQueries_fixture.h"
#include "tests/queries/object/KQQuery_testsupport.h"
#include "ui/forms/KolvexFormTypes.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TFunc_AddObjectQuery_test {
namespace {

// The object-group editor of the tests: it records the nodes it was started on and the nodes
// handed to it, and takes every node.
class TRecordingGroupEditor : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TRecordingGroupEditor(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
        resize(200, 100);
    }
    bool LoadObjToMethod() override
    {
        Nodes.append(KOMClass());
        return true;
    }
    bool CanAddToGroup(TK_Kolvex*) override { return true; }
    void AddKOMNode(TK_Kolvex* Node) override { Added.append(Node); }

    static inline QList<TK_Kolvex*> Nodes;
    static inline QList<TK_Kolvex*> Added;
};

class QueryFunctionsTest : public ObjectQueriesTest {
protected:
    void SetUp() override
    {
        ObjectQueriesTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        TRecordingGroupEditor::Nodes.clear();
        TRecordingGroupEditor::Added.clear();
    }
    void TearDown() override
    {
        TRecordingGroupEditor::Nodes.clear();
        TRecordingGroupEditor::Added.clear();
        ObjectQueriesTest::TearDown();
    }
    void RegisterGroupEditor()
    {
        Window->MethodHandler().AddMethod(CWT_BuildLocGroup, MethodClassOf<TRecordingGroupEditor>(), CWS_NoModalObj,
                                          MTT_DB, -1, 0, 0);
    }
    // A group of the project with the objects as its hits.
    qint32 AddGroup(const QString& Name, const QList<qint32>& Objects)
    {
        return AddStored(kqqet_group, Name, [&](TKClass_KQQuery& Query) {
            for (qint32 object : Objects)
                AddGroupHit(&Query, u"P00001"_s, object);
        });
    }
    void Rename(qint32 LocID, const QString& LongName)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        query.prepare(u"UPDATE "_s + Table(u"LOC_LOCREG"_s) + u" SET LONGNAME = ? WHERE PRJ_ID = 'P00001' AND LOCID = ?"_s);
        query.addBindValue(LongName);
        query.addBindValue(LocID);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    static QStringList HitNames(const TKClass_KQQuery& Query)
    {
        QStringList names;
        for (qint32 i = 0; i < Query.ObjectCount(); ++i)
            names.append(Query.ObjectAt(i)->VisName());
        return names;
    }
    TKolvexMethodForm* Start(TMethodIdent Ident, TK_Kolvex* Node)
    {
        TKolvexMethodForm* form = Window->ShowKolvexMethod(Ident, -1, nullptr, {}, Node, ewpt_Ignore, {});
        ProcessEvents();
        return form;
    }
};

TEST_F(QueryFunctionsTest, ANewQueryIsStoredInTheProjectAndOpenedInTheBuilder)
{
    Select(*ObjectsNode());
    bool opened = false;
    ASSERT_TRUE(Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        opened = true;
        // The new node, selected, is the builder's.
        auto* node = static_cast<TKOM_Elementar*>(Builder.KOMClass());
        EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
        EXPECT_EQ(node->ParentKnoten(), ObjectsNode());
        EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|New query"_s}) << "stored before the builder opens";
        Click(Builder.ButtonCancel);
    }));
    EXPECT_TRUE(opened);
    const QList<TKOM_Elementar*> stored = StoredNodes();
    ASSERT_EQ(stored.size(), 1);
    TKOwned<TKClass_KQQuery> query = Stored(IdentOf(stored.constFirst()));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->GetQueryExecuteType(), kqqet_sqlselect);
    EXPECT_EQ(query->GetQueryResultType(), kqqrt_loc);
    EXPECT_EQ(Caption(*stored.constFirst()), u"New query"_s);
}

TEST_F(QueryFunctionsTest, WithoutProjectNodeTheDatabaseKeepsTheNewQuery)
{
    // The objects of a one-table-set database shown without project node.
    TKOMDB_Database* database = DatabaseNode();
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(Database()->OneTableSet());
    TKOM_Elementar* objects = database->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*database));
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->IsChildInTableSetDB());
    Select(*objects);
    ASSERT_TRUE(Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        EXPECT_EQ(Builder.TheProjekt, nullptr);
        Click(Builder.ButtonCancel);
    }));
    EXPECT_EQ(StoredRows(u"DBDEF"_s), QStringList{u"LOCQUERY|New query"_s});
    EXPECT_TRUE(StoredRows().isEmpty());
}

TEST_F(QueryFunctionsTest, ANewGroupStartsTheGroupEditorWhichTakesTheNodesHandedToIt)
{
    // Without the editor the group is made and nothing starts.
    Select(*ObjectsNode());
    ASSERT_TRUE(OfferedCommands().contains(u"New group"_s)) << OfferedCommands().join(u',').toStdString();
    ASSERT_TRUE(StartOffered(u"New group"_s));
    ProcessEvents();
    EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|New group"_s});
    EXPECT_FALSE(Window->Methods().HasMethodForm(CWT_BuildLocGroup));

    RegisterGroupEditor();
    const QList<TKOM_Elementar*> before = StoredNodes();
    ASSERT_EQ(before.size(), 1);
    Select(*ObjectsNode());
    ASSERT_TRUE(StartOffered(u"New group"_s));
    ProcessEvents();
    EXPECT_EQ(StoredRows(), (QStringList{u"LOCGROUP|New group"_s, u"LOCGROUP|New group"_s}));
    QList<TKOM_Elementar*> added = StoredNodes();
    added.removeAll(before.constFirst());
    ASSERT_EQ(added.size(), 1);
    // The editor was started on the new group.
    EXPECT_EQ(TRecordingGroupEditor::Nodes, QList<TK_Kolvex*>{added.constFirst()});
    TKOwned<TKClass_KQQuery> group = Stored(IdentOf(added.constFirst()));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetQueryExecuteType(), kqqet_group);

    // While the editor is open: no new group, and an object goes to the editor.
    Select(*ObjectsNode());
    EXPECT_FALSE(OfferedCommands().contains(u"New group"_s));
    TKOMDB_Object* object = ObjectNode(2);
    ASSERT_NE(object, nullptr);
    Select(*object);
    ASSERT_TRUE(OfferedCommands().contains(u"Add to group"_s)) << OfferedCommands().join(u',').toStdString();
    ASSERT_TRUE(StartOffered(u"Add to group"_s));
    EXPECT_EQ(TRecordingGroupEditor::Added, QList<TK_Kolvex*>{object});

    // Without an open editor it hands nothing over.
    Window->Methods().CloseAllKolvexMethods();
    ProcessEvents();
    Start(CWT_AddToLocGroup, ObjectNode(2));
    EXPECT_EQ(TRecordingGroupEditor::Added.size(), 1);
}

TEST_F(QueryFunctionsTest, DuplicatingAGroupGivesASecondGroupWithTheSameNameAndHits)
{
    const qint32 ident = AddGroup(u"Team"_s, {1, 3});
    TKOM_Elementar* group = StoredNode(ident);
    ASSERT_NE(group, nullptr);
    const QString hits = GroupHitsText(QueryOf(group));
    ASSERT_EQ(hits, u"P00001,1\r\nP00001,3\r\n"_s);
    Select(*group);
    ASSERT_TRUE(OfferedCommands().contains(u"Duplicate group"_s)) << OfferedCommands().join(u',').toStdString();
    ASSERT_TRUE(StartOffered(u"Duplicate group"_s));
    EXPECT_EQ(StoredRows(), (QStringList{u"LOCGROUP|Team"_s, u"LOCGROUP|Team"_s}));
    const QList<TKOM_Elementar*> groups = StoredNodes();
    ASSERT_EQ(groups.size(), 2);
    TKOM_Elementar* copy = groups.constLast();
    EXPECT_NE(copy, group);
    // At the end of the objects node, selected.
    TKOMDB_Objects* objects = ObjectsNode();
    EXPECT_EQ(objects->ChildNode(objects->Count() - 1), copy);
    EXPECT_TRUE(copy->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Caption(*copy), u"Team"_s);
    EXPECT_EQ(GroupHitsText(QueryOf(copy)), hits);
    TKOwned<TKClass_KQQuery> stored = Stored(IdentOf(copy));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetQueryExecuteType(), kqqet_group);
    EXPECT_EQ(GroupHitsText(stored.get()), hits);
}

TEST_F(QueryFunctionsTest, RefreshingTheObjectNamesOfAGroupTakesTheRegistersNames)
{
    const qint32 ident = AddGroup(u"Team"_s, {1, 3});
    TKOM_Elementar* group = StoredNode(ident);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(HitNames(*QueryOf(group)), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
    Rename(1, u"Well one"_s);
    Rename(3, u"Probe three"_s);
    Select(*group);
    ASSERT_TRUE(PopupCaptions().contains(u"Refresh object names"_s)) << PopupCaptions().join(u',').toStdString();
    ASSERT_TRUE(StartFromPopup(u"Refresh object names"_s));
    group = StoredNode(ident);
    ASSERT_NE(group, nullptr);
    const QStringList names = HitNames(*QueryOf(group));
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.value(0).contains(u"Well one"_s)) << names.join(u',').toStdString();
    EXPECT_TRUE(names.value(1).contains(u"Probe three"_s)) << names.join(u',').toStdString();
    TKOwned<TKClass_KQQuery> stored = Stored(ident);
    ASSERT_TRUE(stored);
    EXPECT_EQ(HitNames(*stored), names) << "the definition was written";
    EXPECT_EQ(group->Count(), 2);

    // A query that is no group has no names of its own: nothing is written, the node is
    // refreshed (and so runs again).
    const qint32 plain = AddStored(kqqet_sqlselect, u"Plain"_s, [&](TKClass_KQQuery& Query) {
        Query.InitLocRegQuery(*Query.AddSingleQuery(), Database()->OneTableSetPrefix());
    });
    TKOM_Elementar* node = StoredNode(plain);
    ASSERT_NE(node, nullptr);
    Select(*node);
    EXPECT_FALSE(PopupCaptions().contains(u"Refresh object names"_s));
    KOMExpandNode(*node);
    ProcessEvents();
    ASSERT_EQ(QueryOf(node)->ObjectCount(), 3);
    const QByteArray before = StoredData(plain);
    AddObject(u"SONDE"_s);
    Start(CWT_RefreshKONames, node);
    EXPECT_EQ(StoredData(plain), before);
    EXPECT_EQ(QueryOf(node)->ObjectCount(), 4);
}

TEST_F(QueryFunctionsTest, NewParametersRunTheQueryAgain)
{
    const qint32 ident = AddStored(kqqet_sqlselect, u"Of a type"_s, [&](TKClass_KQQuery& Query) {
        TKClass_KQSingleQuery* single = Query.AddSingleQuery();
        const QString prefix = Database()->OneTableSetPrefix();
        Query.InitLocRegQuery(*single, prefix);
        const QString locreg = single->GetTemplateDef()->GetTemplateJoin()->From();
        single->GetWhere()->AddOr()->AddAnd(locreg + u".LOCTYPE"_s, u"= :?"_s)->SetDefaultValue(u"BOHRUNG"_s);
    });
    // The parameter dialog is confirmed as it opens, with its default value.
    int asked = 0;
    TKDialogGuard dialog(kdlg_QueryParams, [&](TKDialogArguments& Arguments) {
        ++asked;
        auto& arguments = static_cast<TKQueryParamsDialogArguments&>(Arguments);
        arguments.SingleQuery->SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), *arguments.Database);
        return mrOk;
    });
    TKOM_Elementar* node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    KOMExpandNode(*node);
    ProcessEvents();
    ASSERT_EQ(QueryOf(node)->ObjectCount(), 2);
    EXPECT_EQ(asked, 1);
    AddObject(u"BOHRUNG"_s);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(u"Change parameters"_s)) << OfferedCommands().join(u',').toStdString();
    ASSERT_TRUE(StartOffered(u"Change parameters"_s));
    ProcessEvents();
    node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(QueryOf(node)->ObjectCount(), 3) << "the refresh ran the query again";
    EXPECT_FALSE(QueryOf(node)->GetNewParams) << "the run took the new parameters";
}

// New parameters on a query without run-time parameters refreshes it as Refresh does: no dialog,
// the new hit listed, the node open. On a query with parameters a cancelled dialog leaves the
// node with its hits and its values; a query of two single queries asks only the one that has
// parameters.
TEST_F(QueryFunctionsTest, NewParametersWithoutParametersRefreshAndACancelKeepsTheNode)
{
    const QString prefix = Database()->OneTableSetPrefix();
    const auto single = [&](TKClass_KQQuery& Query, bool Params) {
        TKClass_KQSingleQuery* query = Query.AddSingleQuery();
        Query.InitLocRegQuery(*query, prefix);
        const QString locreg = query->GetTemplateDef()->GetTemplateJoin()->From();
        TKClass_KQAnd* condition = query->GetWhere()->AddOr()->AddAnd(locreg + u".LOCTYPE"_s, Params ? u"= :?"_s : u"= 'BOHRUNG'"_s);
        if (Params)
            condition->SetDefaultValue(u"BOHRUNG"_s);
    };
    struct Case {
        const char* Name;
        std::vector<bool> Singles;   // whether each single query has a run-time parameter
        TModalResult Answer;
        int Asked;                   // parameter dialogs opened by the command
        int Hits;                    // after the command, with a third borehole added before it
    };
    const Case cases[] = {
        {"no run-time parameters", {false}, mrCancel, 0, 3},
        {"a parameter, the dialog cancelled", {true}, mrCancel, 1, 2},
        {"a parameter, the dialog confirmed", {true}, mrOk, 1, 3},
        {"two single queries, one with a parameter", {false, true}, mrOk, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint32 ident = AddStored(kqqet_sqlselect, QString::fromLatin1(c.Name), [&](TKClass_KQQuery& Query) {
            for (const bool params : c.Singles)
                single(Query, params);
        });
        int asked = 0;
        TModalResult answer = mrOk;
        TKDialogGuard dialog(kdlg_QueryParams, [&](TKDialogArguments& Arguments) {
            ++asked;
            auto& arguments = static_cast<TKQueryParamsDialogArguments&>(Arguments);
            if (answer == mrOk)
                arguments.SingleQuery->SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), *arguments.Database);
            return answer;
        });
        TKOM_Elementar* node = StoredNode(ident);
        ASSERT_NE(node, nullptr);
        KOMExpandNode(*node);
        ProcessEvents();
        ASSERT_EQ(QueryOf(node)->ObjectCount(), 2);
        ASSERT_TRUE(node->TreeViewUI_NodeIsExpanded());
        const qint16 added = AddObject(u"BOHRUNG"_s);
        asked = 0;
        answer = c.Answer;
        Select(*node);
        // The node offers the command only with parameters; without, it is started as the
        // method list of an earlier query would have started it.
        const bool params = std::find(c.Singles.begin(), c.Singles.end(), true) != c.Singles.end();
        EXPECT_EQ(OfferedCommands().contains(u"Change parameters"_s), params);
        if (params)
            ASSERT_TRUE(StartOffered(u"Change parameters"_s));
        else
            Start(CWT_NewQParams, node);
        ProcessEvents();
        node = StoredNode(ident);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(asked, c.Asked);
        EXPECT_EQ(QueryOf(node)->ObjectCount(), c.Hits);
        EXPECT_TRUE(QueryOf(node)->IsExecuted());
        EXPECT_TRUE(node->TreeViewUI_NodeIsExpanded()) << "the node stays open";
        EXPECT_FALSE(QueryOf(node)->GetNewParams);
        // The next test case starts from two boreholes again.
        QSqlQuery remove(Database()->ADOConnection()->Database());
        EXPECT_TRUE(remove.exec(u"DELETE FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID = "_s + QString::number(added)))
            << remove.lastError().text().toStdString();
    }
}

TEST_F(QueryFunctionsTest, ClosingFromAHitSelectsAndCollapsesTheQueryNode)
{
    TKOMDB_ObjectQuery* all = QueryNode();
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(all->TreeViewUI_NodeIsExpanded());
    TKOMDB_Object* hit = ObjectNode(1);
    ASSERT_NE(hit, nullptr);
    Select(*hit);
    ASSERT_TRUE(PopupCaptions().contains(u"Collapse query node"_s)) << PopupCaptions().join(u',').toStdString();
    ASSERT_TRUE(StartFromPopup(u"Collapse query node"_s));
    EXPECT_TRUE(all->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(all->TreeViewUI_NodeIsExpanded());
}

} // namespace
} // namespace TFunc_AddObjectQuery_test

#include "TFunc_AddObjectQuery_test.moc"
