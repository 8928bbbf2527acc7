#pragma once

#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/manager/Manager_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TPJO_Database;
class TKClass_DatabaseProject;
class TKClass_FavouredURLs;

// A method window of the node tests: it records the nodes whose expansion reaches it and
// refuses node changes while RefuseNodeChange is set.
class TKOMTestMethod : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TKOMTestMethod(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
        resize(200, 100);
    }
    bool LoadObjToMethod() override { return true; }
    bool CanChangeNode(bool) override { return !RefuseNodeChange; }
    void KOMClassExpanded(TK_Kolvex* node) override { Expanded.append(node); }
    void AssignStartParams(TKBaseObject*) override { ++StartParams; }

    static inline bool RefuseNodeChange = false;
    static inline QList<TK_Kolvex*> Expanded;
    // Starts and bring-to-fronts (each hands the window its parameters).
    static inline int StartParams = 0;
};

// The query double behind the query interface: it runs when asked (marking itself executed),
// keeps a result of its own, answers the object-manager configuration from its sets and
// renames the hits listed in NewNames.
class TKOMTestQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TKOMTestQuery, TKClass_KQQuery)
public:
    bool Executed = false;
    int Executions = 0;
    TK_Kolvex* RanFor = nullptr;   // not owned: the project of the last run
    bool DatabaseWide = false;
    bool CheckDetails = true;
    QString Template;
    // A first single query that is a user template, and its parameters for plug-ins.
    bool SysTemplate = false;
    QString PluginParams;
    QSet<qint32> HiddenOnQuery;
    QSet<QString> WithMeasurements;          // hit identifiers the detail check marks
    QHash<QString, QString> NewNames;        // hit identifier -> name after a change
    int DetailChecks = 0;
    TKOwned<TKClass_KQResult> Result;

    // A location hit of the project (listed in the result's projects).
    TKClass_KQResultObject* AddLocation(const QString& PrjID, qint32 LocID, const QString& Name);
    TKClass_KQResultObject* AddMesPoint(const QString& PrjID, const QString& Ident, const QString& Name);

    bool IsExecuted() const override { return Executed; }
    qint32 RecCnt() const override { return Executed ? qint32(Result->GetObjects()->Count()) : 0; }
    void ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 ParamsSourceOptions) override;
    void SetExecuted(bool Value) override { Executed = Value; }
    bool IsDatabaseWide() const override { return DatabaseWide; }
    bool KOMCheckDetails() const override { return CheckDetails; }
    QString TemplateObjID() const override { return Template; }
    void SetTemplateObjID(const QString& Value) override { Template = Value; }
    bool LastSQuerySysTemplate() const override { return SysTemplate; }
    QString LastSQueryPluginParams(TKDODatabase&) const override { return PluginParams; }
    bool IsHiddenQueryMethod(qint32 MethodVUID) const override { return HiddenOnQuery.contains(MethodVUID); }
    TKClass_KQResult* GetQueryResult() const override { return Result.get(); }
    void CheckObjectDetailData(TKClass_KQResultObject& Hit, TKQCheckDetails Checks) override;
    // Hit by hit, so that every hit's check is counted.
    void CheckAllObjectDetailData(TPJO_Database& Database, TKQCheckDetails Checks) override
    {
        IKolvexObjectQuery::CheckAllObjectDetailData(Database, Checks);
    }
    bool GetChangedObjectName(const TKClass_KQResultObject& Hit, const TK_Kolvex& KolvexObject,
                              QString& NewName) const override;

protected:
    TKOMTestQuery() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
};

// A node kind of the tests: it answers the family it is given and what that family answers
// (its database, project parameters, definition, hit), loads its children through Loader and
// records its refresh hooks.
class TKOMTestNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMTestNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Other;
    QString Caption = QStringLiteral("node");
    QString Hint;
    qint32 Image = 1;
    TPJO_Database* Database = nullptr;              // not owned (database kind)
    TKOwned<TKClass_ProjectParams> Params;          // project kind
    TKOwned<TPJO_PrjDefObj> Definition;             // query kinds
    TPJO_PrjDefObj* QueryDefinition = nullptr;      // hit kinds: their query's, not owned
    TKClass_KQResultObject* Hit = nullptr;          // not owned
    QString TemplateID;
    QString InvID;
    QSet<qint32> HiddenVUIDs;
    TKClass_FavouredURLs* URLs = nullptr;           // not owned
    std::function<void(TKOMTestNode&)> Loader;
    // Fills the method list when the node is selected.
    std::function<void(TKOMTestNode&)> MethodLister;
    int Loads = 0;
    QStringList Calls;                              // "before", "after"
    QStringList HandledGroups;                      // definitions given the database name

    // A new node of the kind inserted below the parent (none when the parent has no tree item).
    static TKOMTestNode* Add(TKOM_Elementar& Parent, TKOMNodeKind Kind, const QString& Caption);
    // A query node with a new test query as its definition's data.
    static TKOMTestNode* AddQuery(TKOM_Elementar& Parent, TKOMNodeKind Kind, const QString& Name);
    TKOMTestQuery* Query() const;
    // A hit node of the query node's query.
    static TKOMTestNode* AddHit(TKOMTestNode& QueryNode, TKOMNodeKind Kind, TKClass_KQResultObject* Hit);

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    // A hit node shows its hit's visible name.
    QString UserClassName() const override { return Hit ? Hit->VisName() : Caption; }
    qint32 ClassImageIndex() const override { return Image; }
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void BeforeRefresh() override { Calls.append(QStringLiteral("before")); }
    void GetMethodList() override
    {
        if (MethodLister)
            MethodLister(*this);
    }
    QString GetHint() override { return Hint; }
    void AfterRefresh() override { Calls.append(QStringLiteral("after")); }
    bool IsHiddenQueryMethod(qint32 MethodVUID) override { return HiddenVUIDs.contains(MethodVUID); }
    TKClass_FavouredURLs* GetFavouredURLs() override { return URLs; }
    TKClass_ProjectParams* GetProjectParams() const override { return Params.get(); }
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return Definition ? Definition.get() : QueryDefinition; }
    QString GetQueryTemplateObjectID() const override { return TemplateID; }
    TKClass_KQResultObject* GetQueryResultObject() const override { return Hit; }
    QString PRJ_ID() const override { return Hit ? Hit->GetPRJID() : QString(); }
    qint32 LOC_ID() const override { return Hit ? Hit->GetLocationID() : 0; }
    QString INV_ID() const override { return InvID; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    void HandleGroupDBName(TPJO_PrjDefObj& PrjDef) override { HandledGroups.append(PrjDef.Obj_Name); }

protected:
    TKOMTestNode() = default;
    void FreeRuntimeFields() override;
};

// A tree view of the object manager's kind with its handler and a root node of the tests.
class TKOMTestTree {
public:
    TKOMTestTree();
    ~TKOMTestTree();
    TKOMTestTree(const TKOMTestTree&) = delete;
    TKOMTestTree& operator=(const TKOMTestTree&) = delete;

    TKOMTestNode& Root() { return *FRoot; }
    TKolvexTreeView& View() { return *FView; }
    TKE_ComCtrlTreeViewHandler& Handler() { return FHandler; }
    // The tree item of the node; none while it has none.
    static TKolvexTreeNode* Item(const TK_Kolvex& Node);
    // The captions of the items below the item, in order.
    static QStringList ItemCaptions(const QTreeWidgetItem* Item);

private:
    std::unique_ptr<TKolvexTreeView> FView;
    TKE_ComCtrlTreeViewHandler FHandler;
    TKOwned<TKOMTestNode> FRoot;
};

// A recording interaction that also keeps the options of each Start.
class TKOMRecordingInteraction : public TKRecordingInteraction {
public:
    void Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) override
    {
        StartOptions.append(Options);
        TKRecordingInteraction::Start(FormCaption, MaxValue, Options);
    }
    using TKRecordingInteraction::Start;
    QList<TKDActionOptions> StartOptions;
};

// The node tests: the program's main window over an application folder whose main ini file
// names the test's SQLite project databases (each prepared with its system tables), a
// recording interaction and the method ids of the tests registered with a form class.
class KOMNodeTest : public KolvexManagerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lines of the main ini file after [System] (written before the window starts).
    virtual QString DatabaseSections() const;
    // A SQLite file of the test folder with the system tables of a new project database.
    QString PrepareDatabaseFile(const QString& Name);
    // The database entry of the name in the application's database list, opened.
    TPJO_Database* OpenDatabase(const QString& Name);
    // A project of the open database in its project manager; its parameters.
    TKOwned<TKClass_ProjectParams> CreateProject(TPJO_Database& Database, const QString& PrjID, const QString& Name);
    // The project loaded through the application's database list.
    TKClass_DatabaseProject* LoadProject(TKClass_ProjectParams& Params);
    // A register row of an object.
    void AddRegisterRow(TPJO_Database& Database, const QString& PrjID, int LocID, const QString& Type,
                        const QString& InvID, double X, double Y, const QString& ShortName);
    // Registers the method with the test window class and the automation identifier.
    void RegisterMethod(TMethodIdent Ident, qint32 VUID);
    // Starts the method on the node.
    TKolvexMethodForm* StartMethod(TMethodIdent Ident, TK_Kolvex* Node = nullptr);
    TKolvexMethods& Methods();

    TKOMRecordingInteraction Interaction;

private:
    std::unique_ptr<TKInteractionGuard> FInteractionGuard;
};
