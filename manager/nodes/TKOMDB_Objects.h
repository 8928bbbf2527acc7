#pragma once

#include "db/project/PJ_Services.h"
#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

class TKClass_KolvexObject;
class TKOMDB_Object;

// The objects branch of a project, or of a database that keeps all projects in one table set:
// the objects node lists the object queries and groups, a query node runs its query on
// expansion and shows one object node per hit. Object nodes point into their query's result
// and never own it.

// "Objects": the object queries and groups of the project (or of the database without project).
class TKOMDB_Objects : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_Objects, TKOM_Elementar)
public:
    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Objects; }
    // Message 2330.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 126; }
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // Empty below a one-table-set database without project, else the project id.
    QString GetQueryTemplateObjectID() const override;

    // The project exists and may add (import) objects.
    bool CanCreateLoc() const;
    bool CanImportLoc() const;
    // The query child of the object type (case-insensitive) or, for an empty type, the one of
    // all objects; none when absent.
    TKOM_Elementar* GetDescLocQuery(const QString& LocDesc) const;

    // ---- New object types (TKOMDB_Objects_Edit.cpp). Only with loaded children and a project:
    // the project's generated query of the type gets its node (once), directly behind the
    // node of all objects; then CheckAllObjectsReplace.
    void CheckForNewLTP(const QString& TheLTPDesc);
    // When the project replaces its query of all objects by the system's replacement, that
    // node shows the new query: captioned anew and refreshed (its object nodes go first).
    void CheckAllObjectsReplace();

protected:
    TKOMDB_Objects() = default;
};

// A stored, generated or system object query or group.
class TKOMDB_ObjectQuery : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_ObjectQuery, TKOM_Elementar)
public:
    qint32 QueryImageIndex = 0;
    // The definition; its Obj_TKData holds the loaded query. Owned when Obj_Free is set.
    TPJO_PrjDefObj* ThePrjDefObj = nullptr;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_ObjectQuery; }
    // The definition's name; 2316 "All objects" for a loaded query of all objects.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return QueryImageIndex; }
    bool NodeHasChildren() const override { return true; }
    // Runs the query and adds one object node per hit, with the progress window for 1000 hits
    // or more or with detail checks (cancel keeps the nodes made so far).
    void TreeViewUI_AddChildsOnExpand() override;
    // For an executed query the number of hits and message 2330.
    QString GetHint() override;
    bool CanDragDrop(TKOMDragDropDest DragDropDest) override { return DragDropDest != tkomdd_SingleFrame; }
    // Marks the query not executed, so that the refresh runs it again.
    void BeforeRefresh() override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return ThePrjDefObj; }
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    // Loads the query first; a query that cannot be loaded offers only its delete command (when
    // it may be changed) and shows the error.
    void GetMethodList() override;

    // Asks the method windows to re-connect to the node.
    void AfterRefresh() override;
    // The query's favoured layouts and links for the query itself; none when empty.
    TKClass_FavouredLayouts* GetFavouredLayouts() override;
    TKClass_FavouredURLs* GetFavouredURLs() override;
    // The executed query's map page; empty without query.
    QString GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList) override;
    // For an executed query the node information of its first hit.
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo) override;
    using TKOM_Elementar::MESEdit_GetInvIDList;
    // Expands the node; "identifier<TAB>caption" of each object whose type has the sample table.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, const QString& SampleTableDesc,
                              TStringList& INVIDNames) override;

    // The node's database has an object type with a table printable as a DIN 4022 sheet.
    bool CanFormPrint() const;
    // The hits' visible names with the hits, in result order; the index of the (last) hit of
    // the project id and object number. -1 when the query has not run, has no hits or lacks
    // that hit.
    qint32 FillListBox(TStringList& Items, const QString& SelPrjID, qint32 SelLocationID) const;
    // ---- Plug-in answers: kind 4; the texts need the executed query (3229 otherwise), the
    // argument text hands its object list over in a temporary file.
    qint32 PluginNodeID() override { return 4; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    QString GetPluginObjects() override;
    QString GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                  const QString& PluginModul) override;
    void AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath) override;

    TKOMDB_Object* AddKOMDB_Object(IKolvexObjectQuery* Query, TKClass_KQResultObject* KQResultObject,
                                   bool AllowOpenChildNodes, bool HasNodeQueries);
    TKOM_Elementar* GetLocationsNode() const { return GetKnotenOfKind(komnk_Objects); }
    // The object child of the project id and object number; none without loaded query.
    TKOMDB_Object* GetLocationNode(const QString& APrjID, qint32 ALocID) const;

    // ---- Creating and deleting objects (TKOMDB_Objects_Edit.cpp).
    // A new object of the type in the node's project, with the link and template dialogs its
    // type needs (false when one is cancelled or not installed; nothing is created then). The
    // node is refreshed and the new object's node selected for the object data editor; true
    // once the object exists, also when the query does not list it (the query node is selected
    // then). Pending events run: nodes held across the call may be gone. Errors of creating
    // pass on.
    bool CreateNewLocation(const QString& LTPDesc);
    // The query node runs its query again and selects the node of the project's object,
    // flagged as just created when asked; true then. Without that node (the query does not list
    // the object) the query node is selected and the answer is false, also when the query node
    // went while pending events ran: nodes held across the call may be gone.
    static bool ShowLocationInQuery(TKOMDB_ObjectQuery& QueryNode, const QString& PrjID, qint32 LocID,
                                    bool JustCreated);
    // The object's project deletes it (also from its groups); the database node removes the
    // object's nodes, TheLoc among them. Nothing without project; errors pass on.
    void DeleteLocation(TKOMDB_Object* TheLoc);

protected:
    TKOMDB_ObjectQuery() = default;
    void FreeRuntimeFields() override;

private:
    friend struct TKOMDB_ObjectQueryAccess;
    // Fixed when the node is made: a definition it does not own may be gone before the node.
    bool FOwnsDefinition = false;
};

// One hit of the parent query node's query.
class TKOMDB_Object : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_Object, TKOM_Elementar)
public:
    QString PrivPRJID;
    qint16 PrivLOCID = 0;
    bool AllowChilds = false;
    bool HasNodeQueries = false;
    IKolvexObjectQuery* PKQ_TKQuery = nullptr;          // not owned
    TKClass_KQResultObject* PKQ_TKObject = nullptr;     // not owned
    bool JustCreatedLoc = false;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Object; }
    // The hit's visible name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The query lets its hits be expanded, and system queries exist for object nodes or the hit
    // has documents.
    bool NodeHasChildren() const override;
    bool CanDragDrop(TKOMDragDropDest) override { return true; }
    TPJO_PrjDefObj* GetObjectPrjDef() const override;
    QString GetQueryTemplateObjectID() const override;
    TKClass_KQResultObject* GetQueryResultObject() const override { return PKQ_TKObject; }
    QString PRJ_ID() const override { return PrivPRJID; }
    qint32 LOC_ID() const override { return PrivLOCID; }
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    void GetMethodList() override;
    // The system queries for object nodes of the object's type, then the documents node.
    void TreeViewUI_AddChildsOnExpand() override;
    // Lists 2 (for hits) of the query's favoured layouts and links; none when empty.
    TKClass_FavouredLayouts* GetFavouredLayouts() override;
    TKClass_FavouredURLs* GetFavouredURLs() override;
    // The hit's single-object map page.
    QString GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList) override;
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() override { return adcn_Location; }
    // Where documents are shown on object nodes: the documents node anew, the hit's document
    // mark checked again, image and expand button refreshed.
    void RefreshDocuments() override;
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo) override;
    using TKOM_Elementar::MESEdit_GetInvIDList;
    // The identifiers of the object's intervals of the entry's register type and sample type,
    // their names with depth intervals; no selectors.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs, TStringList& INVIDNames,
                              TK_Kolvex*& Selectors) override;
    // The parameters of the hit's project in the query result's project list.
    TKClass_ProjectParams* GetProjectParams() const override;
    // Register cache first, then its INVID.
    QString INV_ID() const override;

    // The project of the hit, opened when needed.
    TK_Kolvex* ProjektNeeded() const;
    void CheckObjectDetailData(TKQCheckDetail Chk);
    // The query allows duplicating its objects.
    bool CanDuplicateLoc() const { return PKQ_TKQuery && PKQ_TKQuery->CanDuplicateLoc(); }

    // ---- Plug-in answers: kind 6, the project id and the object number.
    qint32 PluginNodeID() override { return 6; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    QString GetPluginObjects() override;
    void AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath) override;

    bool HasINV() const { return PKQ_TKObject && PKQ_TKObject->HasINV; }
    bool HasADC() const { return PKQ_TKObject && PKQ_TKObject->HasADC; }
    // The identifier names this object itself: characters 14 to 16 give 0 as a number (text that
    // is no number counts as 0), characters 1 to 6 are the project id and characters 7 to 10
    // give the object number.
    bool IsADCINVID(const QString& INVID) const;

    // ---- (TKOMDB_Objects_Edit.cpp)
    // The database node renames every node of this object, in one update bracket of the tree.
    void ObjectNameChanged(TKClass_KolvexObject* KolvexObject) override;
    // Selects the nearest object-query node above and lets pending events run; whether that
    // node is selected then (false without one). This node may be gone afterwards.
    bool TrySelectQueryNode();

protected:
    TKOMDB_Object() = default;
    void InitRuntimeFields() override;
};

// The system-query nodes of the node kind below the node, for the result types and the node
// condition (the object type of object nodes), by sort number (ten digits) and name.
void AddSystemQueriesNodes(TKOM_Elementar& Node, TKQ_QueryParentNodeType ParentNodeType,
                           TKQ_QueryResultTypes ResultTypes, const QString& ACondition);
// The node of the system query (a definition of its own holding a copy of the query), kept
// when it may be shown; none otherwise, for a measurement query, or on a failure.
TKOM_Elementar* AddSystemQueryKnoten(TKOM_Elementar& Node, const IKolvexSystemQuery& ASystemQuery);
// The key the system-query nodes are ordered by.
QString SystemQuerySortKey(const IKolvexObjectQuery& Query);

// Installs the objects node and the object-query nodes into the database and project nodes, and
// removes them again.
void InstallKOMDBObjectNodes();
void RemoveKOMDBObjectNodes();
// Installs creating objects in a query node and the objects node's part of learning a new
// object type (other nodes go to the hook installed before), and removes them again.
void InstallKOMDBObjectEdits();
void RemoveKOMDBObjectEdits();
