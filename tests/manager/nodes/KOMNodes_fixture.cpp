/*
 * Builds the world the object manager's node tests run in: a main window over a generated ini
 * file, SQLite project databases, and doubles for nodes and queries. A test puts nodes below a
 * parent with Add, AddQuery and AddHit; a query node owns its query through its definition, and
 * hit nodes only borrow that definition and their hit. The doubles count loads, runs and detail
 * checks, so a test can see what the real tree code asked for. Databases must be opened before
 * projects are created or loaded in them.
 */
#include "tests/manager/nodes/KOMNodes_fixture.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QFile>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

// ---------------------------------------------------------------------------------------------
// TKOMTestQuery

void TKOMTestQuery::InitRuntimeFields()
{
    TKClass_KQQuery::InitRuntimeFields();
    Result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
}

void TKOMTestQuery::FreeRuntimeFields()
{
    // The result goes before the base class frees its own fields, the reverse of the order in
    // InitRuntimeFields.
    Result.reset();
    TKClass_KQQuery::FreeRuntimeFields();
}

TKClass_KQResultObject* TKOMTestQuery::AddLocation(const QString& PrjID, qint32 LocID, const QString& Name)
{
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(PrjID);
    params->SetPrjDatabaseName(QStringLiteral("NodeDB"));
    // Lists the project in the result before the hit is added. The parameters are a temporary that
    // is freed on return.
    Result->CheckAddProject(*params);
    return Result->GetObjects()->AddLocationObject(PrjID, LocID, Name);
}

TKClass_KQResultObject* TKOMTestQuery::AddMesPoint(const QString& PrjID, const QString& Ident, const QString& Name)
{
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(PrjID);
    params->SetPrjDatabaseName(QStringLiteral("NodeDB"));
    Result->CheckAddProject(*params);
    // Unlike a location, the hit is made from Ident and Name alone; PrjID only reaches the
    // result's project list.
    return Result->GetObjects()->AddMesPointObject(Ident, Name);
}

void TKOMTestQuery::ExecuteQuery(TPJO_Database&, TK_Kolvex* Project, quint8)
{
    // A query that has run is not run again until SetExecuted(false). Executions therefore counts
    // real runs, not requests, and RanFor keeps the project of the last real run.
    if (Executed)
        return;
    ++Executions;
    RanFor = Project;
    Executed = true;
}

void TKOMTestQuery::CheckObjectDetailData(TKClass_KQResultObject& Hit, TKQCheckDetails Checks)
{
    ++DetailChecks;
    // Without the measurement bit the hit stays as it is. With it the flag is written both ways,
    // so a hit missing from WithMeasurements loses a flag set earlier.
    if (Checks & KQCheckDetailBit(chkd_mes))
        Hit.HasINV = WithMeasurements.contains(Hit.ObjectIdent());
}

bool TKOMTestQuery::GetChangedObjectName(const TKClass_KQResultObject& Hit, const TK_Kolvex&,
                                         QString& NewName) const
{
    const auto found = NewNames.constFind(Hit.ObjectIdent());
    // NewName is left untouched when the hit has no new name, so callers must go by the return
    // value.
    if (found == NewNames.constEnd())
        return false;
    NewName = *found;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKOMTestNode

TKOMTestNode* TKOMTestNode::Add(TKOM_Elementar& Parent, TKOMNodeKind Kind, const QString& Caption)
{
    // Kind, caption and project parameters are complete before the insertion, because the tree may
    // ask the node for them as soon as it is in. The parent takes ownership, and the returned
    // pointer is borrowed.
    TKOwned<TKOMTestNode> node = TK_Kolvex::CreateChild<TKOMTestNode>(&Parent);
    node->Kind = Kind;
    node->Caption = Caption;
    if (Kind == komnk_Project) {
        node->Params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        node->Params->SetPrjName(Caption);
    }
    return static_cast<TKOMTestNode*>(Parent.InsertChildNode(std::move(node)));
}

TKOMTestNode* TKOMTestNode::AddQuery(TKOM_Elementar& Parent, TKOMNodeKind Kind, const QString& Name)
{
    // The parent must already have a tree item, since Add returns no node otherwise. The
    // definition is attached after the insertion, when the node is already in the tree.
    TKOMTestNode* node = Add(Parent, Kind, Name);
    node->Definition = TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj());
    node->Definition->Obj_Name = Name;
    TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
    query->SetQueryName(Name);
    // Any kind other than komnk_MesQuery gives a location query.
    query->SetQueryResultType(Kind == komnk_MesQuery ? kqqrt_mes : kqqrt_loc);
    // Ownership of the query passes to the definition, which the node owns in turn.
    node->Definition->Obj_TKData.reset(query.release());
    return node;
}

TKOMTestQuery* TKOMTestNode::Query() const
{
    // For a hit node this is the definition of its query node, so Query() on a hit gives the query
    // that found it.
    const TPJO_PrjDefObj* definition = GetObjectPrjDef();
    return definition ? ObjectAs<TKOMTestQuery>(definition->Obj_TKData.get()) : nullptr;
}

TKOMTestNode* TKOMTestNode::AddHit(TKOMTestNode& QueryNode, TKOMNodeKind Kind, TKClass_KQResultObject* Hit)
{
    TKOMTestNode* node = Add(QueryNode, Kind, Hit->VisName());
    node->Hit = Hit;
    // Borrowed from the query node, which must outlive the use of this hit node.
    node->QueryDefinition = QueryNode.GetObjectPrjDef();
    return node;
}

void TKOMTestNode::TreeViewUI_AddChildsOnExpand()
{
    // Counts the request even when no Loader is set, so a test can check that an expansion asked
    // for children at all.
    ++Loads;
    if (Loader)
        Loader(*this);
}

void TKOMTestNode::FreeRuntimeFields()
{
    Params.reset();
    Definition.reset();
    TKOM_Elementar::FreeRuntimeFields();
}

// ---------------------------------------------------------------------------------------------
// TKOMTestTree

TKOMTestTree::TKOMTestTree()
    : FView(std::make_unique<TKolvexTreeView>())
{
    // The order matters: the handler needs the view, and the root needs the handler before
    // TreeViewUI_AddRootClassNode creates its item in that view.
    FHandler.SetTreeView(FView.get());
    ConnectKOMTreeView(*FView);
    FRoot = TK_Kolvex::CreateRoot<TKOMTestNode>();
    FRoot->Caption = QStringLiteral("root");
    FRoot->SetTreeViewUI_Handler(&FHandler);
    FRoot->TreeViewUI_AddRootClassNode();
    FView->resize(300, 400);
    FView->show();
}

TKOMTestTree::~TKOMTestTree()
{
    // The nodes go first, while the view that holds their items still exists.
    FRoot.reset();
    FView.reset();
}

TKolvexTreeNode* TKOMTestTree::Item(const TK_Kolvex& Node)
{
    return Node.TreeNodeUI() ? TKolvexTreeNode::FromHandle(Node.TreeNodeUI()) : nullptr;
}

QStringList TKOMTestTree::ItemCaptions(const QTreeWidgetItem* Item)
{
    // A null item gives an empty list.
    QStringList captions;
    for (int i = 0; Item && i < Item->childCount(); ++i)
        captions.append(Item->child(i)->text(0));
    return captions;
}

// ---------------------------------------------------------------------------------------------
// KOMNodeTest

void KOMNodeTest::SetUp()
{
    KolvexManagerTest::SetUp();
    WriteSampleObjectTypes(AppFolder);
    QFile ini(AppFolder + QStringLiteral("KOLVEX.INI"));
    // Truncate replaces an ini file left by the base set-up. It must be complete before
    // StartWindow, since the window finds its databases there.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write((QStringLiteral("[System]\r\nSysObjChange=1\r\n\r\n") + DatabaseSections()).toUtf8());
    ini.close();
    StartWindow();
    Window->Init_FirstActivate(false);
    Window->show();
    ProcessEvents();
    // Installed last, so Interaction records what the test does and not the start of the window.
    FInteractionGuard = std::make_unique<TKInteractionGuard>(Interaction);
}

void KOMNodeTest::TearDown()
{
    // These members are static and outlive the test; a refusal left set would block node changes
    // in the next one.
    TKOMTestMethod::RefuseNodeChange = false;
    TKOMTestMethod::Expanded.clear();
    TKOMTestMethod::StartParams = 0;
    FInteractionGuard.reset();
    KolvexManagerTest::TearDown();
}

// Override this to configure other databases. Each name listed under [SystemDataBases] needs a
// section of its own, and its file must be named as in PrepareDatabaseFile: NodeDB gives
// NodeDB.sqlite in the test folder.
QString KOMNodeTest::DatabaseSections() const
{
    return QStringLiteral("[SystemDataBases]\r\nDB1=NodeDB\r\n\r\n[NodeDB]\r\n"
                          "ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=") +
           TestFolder + QStringLiteral("NodeDB.sqlite\r\n");
}

QString KOMNodeTest::PrepareDatabaseFile(const QString& Name)
{
    const QString file = TestFolder + Name + QStringLiteral(".sqlite");
    EXPECT_TRUE(PrepareProjectDatabaseFile(file)) << file.toStdString();
    return file;
}

TPJO_Database* KOMNodeTest::OpenDatabase(const QString& Name)
{
    // The file gets its system tables before the configuration is read and the database opened.
    // The result is null when there is no database list or the ini file does not name the
    // database.
    PrepareDatabaseFile(Name);
    TKClass_Databases* databases = GetDatabases();
    if (!databases)
        return nullptr;
    databases->InitConfigDataBases();
    TPJO_Database* database = databases->FindDataBase(Name);
    if (database)
        database->KolvexOpen(true);
    return database;
}

TKOwned<TKClass_ProjectParams> KOMNodeTest::CreateProject(TPJO_Database& Database, const QString& PrjID,
                                                          const QString& Name)
{
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(PrjID);
    params->SetPrjName(Name);
    // Ties the project to this database by name, which LoadProject relies on when it passes the
    // parameters to the application's list.
    params->SetPrjDatabaseName(Database.DatabaseName());
    Database.PRJMAN_Prepare();
    Database.PRJMAN_HandleProjectParams(2, *params);
    return params;
}

TKClass_DatabaseProject* KOMNodeTest::LoadProject(TKClass_ProjectParams& Params)
{
    return ObjectAs<TKClass_DatabaseProject>(GetDatabases()->ProjectNeeded(Params));
}

void KOMNodeTest::AddRegisterRow(TPJO_Database& Database, const QString& PrjID, int LocID, const QString& Type,
                                 const QString& InvID, double X, double Y, const QString& ShortName)
{
    QSqlQuery query(Database.ADOConnection()->Database());
    // A table name cannot be bound as a parameter, so it is joined into the text; the values are
    // bound.
    query.prepare(QStringLiteral("INSERT INTO ") + Database.KDO_GetPrjTabName(QStringLiteral("LOC_LOCREG")) +
                  QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, SHORTNAME, LONGNAME, "
                                 "PHYSFILE) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, '20260101')"));
    // Eight values for eight placeholders, in column order. ShortName appears twice because it
    // also fills LONGNAME.
    for (const QVariant& value : QVariantList{PrjID, LocID, Type, InvID, X, Y, ShortName, ShortName})
        query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

void KOMNodeTest::RegisterMethod(TMethodIdent Ident, qint32 VUID)
{
    Window->MethodHandler().AddMethod(Ident, MethodClassOf<TKOMTestMethod>(), CWS_NoModal, MTT_Both, VUID, 0, 0);
}

TKolvexMethodForm* KOMNodeTest::StartMethod(TMethodIdent Ident, TK_Kolvex* Node)
{
    TKolvexMethodForm* form = Window->ShowKolvexMethod(Ident, -1, nullptr, {}, Node, ewpt_Ignore, {});
    // Lets queued events run, so the test sees the window after its delayed work.
    ProcessEvents();
    return form;
}

TKolvexMethods& KOMNodeTest::Methods()
{
    return Window->Methods();
}
