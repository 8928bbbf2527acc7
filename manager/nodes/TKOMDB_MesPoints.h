#pragma once

#include "db/project/PJ_Services.h"
#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

class IKolvexPreSelection;
class TKOMDB_MesQuery;

// The measurement branch of a project, or of a database that keeps all projects in one table
// set: the measurement-points node lists the measurement queries and groups, a query node runs
// its query on expansion and shows one measurement-point node per hit and one selection node
// per named pre-selection. Point and selection nodes point into their query's result and
// pre-selection list and never own them.

// "Measurement points": the measurement queries and groups of the project (or of the database
// without project).
class TKOMDB_MesPoints : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_MesPoints, TKOM_Elementar)
public:
    TKOMNodeKind GetKOMNodeKind() const override { return komnk_MesPoints; }
    // Message 2379.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 158; }
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // Empty below a database, the project id below a project.
    QString GetQueryTemplateObjectID() const override;

    // The first query child whose loaded query has the measuring-point type (exact
    // comparison); none when absent.
    TKOMDB_MesQuery* GetDescMesQuery(const QString& InvDesc) const;
    // Objects of an object type new to the project: a query node for each measuring-point type
    // of the object type that has a generated query in the project and no query node yet.
    // Nothing while the node is not expanded (its next expansion lists them).
    void CheckForNewLTP(const QString& TheLTPDesc);

protected:
    TKOMDB_MesPoints() = default;
};

// A stored, generated or system measurement query or group.
class TKOMDB_MesQuery : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_MesQuery, TKOM_Elementar)
public:
    qint32 QueryImageIndex = 0;
    // The definition; its Obj_TKData holds the loaded query. Owned when Obj_Free is set.
    TPJO_PrjDefObj* ThePrjDefObj = nullptr;
    // Obj_Free of the definition when the node got it.
    bool OwnsPrjDefObj = false;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_MesQuery; }
    // The definition's name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return QueryImageIndex; }
    bool NodeHasChildren() const override { return true; }
    // Runs the query and adds one measurement-point node per hit, with the action window for
    // 1000 hits or more or with detail checks (cancel keeps the nodes made so far), then one
    // selection node per pre-selection.
    void TreeViewUI_AddChildsOnExpand() override;
    // For an executed query the number of hits and message 2379.
    QString GetHint() override;
    bool CanDragDrop(TKOMDragDropDest DragDropDest) override { return DragDropDest != tkomdd_SingleFrame; }
    TKClass_FavouredLayouts* GetFavouredLayouts() override;
    TKClass_FavouredURLs* GetFavouredURLs() override;
    // Marks the query not executed, so that the refresh runs it again.
    void BeforeRefresh() override;
    // The running methods re-attach to the refreshed node.
    void AfterRefresh() override;
    // Loads the query first; a query that cannot be loaded offers only its delete command (when
    // it may be changed) and shows the error.
    void GetMethodList() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return ThePrjDefObj; }
    // Loads and runs the query.
    void DataEdit_Prepare() override;
    // The node information of the first hit of the executed query.
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo) override;
    // No selectors; for an executed query the hits of the entry's measuring-point type.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs, TStringList& INVIDNames,
                              TK_Kolvex*& Selectors) override;
    using TKOM_Elementar::MESEdit_GetInvIDList;

    TKOM_Elementar* GetMesPointsNode() const { return GetKnotenOfKind(komnk_MesPoints); }
    // The point child of the INVID (exact comparison); none when absent.
    TKOM_Elementar* GetMesPointNode(const QString& INVID) const;
    // The data types measured at the query's hits; empty without query or database.
    void GetKOMObjectsDataTypes(TStringList& List) const;
    // A selection node of the pre-selection (which stays the query's), inserted.
    TKOM_Elementar* AddValQueryNode(const IKolvexPreSelection* PreSelection);
    // ---- Plug-in answers: kind 5; the texts need the executed query (3229 otherwise), the
    // argument text hands its measurement-point list over in a temporary file.
    qint32 PluginNodeID() override { return 5; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    QString GetPluginObjects() override;
    QString GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                  const QString& PluginModul) override;
    void AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath) override;

protected:
    TKOMDB_MesQuery() = default;
    void FreeRuntimeFields() override;
};

// One hit of the parent query node's query.
class TKOMDB_MesPoint : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_MesPoint, TKOM_Elementar)
public:
    IKolvexObjectQuery* PKQ_TKQuery = nullptr;          // not owned
    TKClass_KQResultObject* PKQ_TKObject = nullptr;     // not owned
    bool AllowChilds = false;
    bool HasNodeQueries = false;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_MesPoint; }
    // The hit's visible name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The query lets its hits be expanded, and system queries exist for measurement-point nodes
    // or the hit has documents.
    bool NodeHasChildren() const override;
    // The system queries of measurement-point nodes, then the documents node.
    void TreeViewUI_AddChildsOnExpand() override;
    bool CanDragDrop(TKOMDragDropDest) override { return true; }
    TKClass_FavouredLayouts* GetFavouredLayouts() override;
    TKClass_FavouredURLs* GetFavouredURLs() override;
    void GetMethodList() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    // The query result's parameters of the hit's project.
    TKClass_ProjectParams* GetProjectParams() const override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override;
    QString GetQueryTemplateObjectID() const override;
    TKClass_KQResultObject* GetQueryResultObject() const override { return PKQ_TKObject; }
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo) override;
    QString PRJ_ID() const override;
    qint32 LOC_ID() const override;
    QString INV_ID() const override;
    // The database node renames the nodes of the object, inside an update bracket of this node.
    void ObjectNameChanged(TKClass_KolvexObject* KolvexObject) override;
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() override { return adcn_Measurementpoint; }
    // Where the database shows documents on measuring points: the documents node rebuilt, the
    // hit's document mark checked again, image and expand button refreshed.
    void RefreshDocuments() override;
    // No selectors, the INVID, and one name line: the INVID, a TAB and the visible name.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs, TStringList& INVIDNames,
                              TK_Kolvex*& Selectors) override;
    using TKOM_Elementar::MESEdit_GetInvIDList;

    // The project of the hit, opened when needed.
    TK_Kolvex* ProjektNeeded() const;
    // Lets the query check the hit's measurement or document mark again.
    void CheckObjectDetailData(TKQCheckDetail Check);
    // ---- Plug-in answers: kind 7; a measuring-point type in the description must be the hit's.
    qint32 PluginNodeID() override { return 7; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    QString GetPluginObjects() override;

protected:
    TKOMDB_MesPoint() = default;
    void InitRuntimeFields() override;
};

// A named pre-selection of the measurement query above.
class TKOMDB_MesSelection : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_MesSelection, TKOM_Elementar)
public:
    const IKolvexPreSelection* PreSelection = nullptr;   // not owned: the query's

    // The pre-selection's name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 119; }
    void GetMethodList() override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override;
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo) override;
    // A copy of the pre-selection's selectors, and the ids and names of the query node above.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs, TStringList& INVIDNames,
                              TK_Kolvex*& Selectors) override;
    using TKOM_Elementar::MESEdit_GetInvIDList;

    TKOMDB_MesQuery* GetMesQueryNode() const;

protected:
    TKOMDB_MesSelection() = default;
    void InitRuntimeFields() override;
};

// The measurement part of a new object type: a measurement-points node learns of it (any other
// node is left alone). True when the node is one.
bool KOMMesPointsCheckForNewLTP(TKOM_Elementar& Node, const QString& TheLTPDesc);

// Installs the measurement-points node and the measurement-query nodes into the database and
// project nodes, and removes them again.
void InstallKOMDBMesPointNodes();
void RemoveKOMDBMesPointNodes();
