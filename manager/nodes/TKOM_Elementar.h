#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/project/TK_KQResult.h"
#include "documents/TADCObjectTypeDefs.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "manager/nodes/TKOMPluginArguments.h"
#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QString>

class IKolvexObjectQuery;
class IKolvexObjectTypeDefinitions;
class TADCObject;
class TADCObjects;
class TKClass_DataEditNodeInfo;
class TKClass_DatabaseProject;
class TKClass_FavouredLayouts;
class TKClass_FavouredURLs;
class TKClass_KolvexObject;
class TKClass_KolvexObjectPath;
class TKClass_KolvexTree;
class TKClass_MESEditInvType;
class TKClass_MeasurementDataType;
class TKClass_MeasurementDescription;
class TKClass_ProjectParams;
class TKolvexMethodHandler;
class TKolvexMethods;
class TKolvexTreeView;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;
class TStringList;
struct TK3_Method;
struct TK3_PluginReferenz;
struct TK3_PluginNodeDesc;
enum TKQ_QueryResultType : quint8;

// Where a node can be dropped: an object frame of a graphic that shows one object, the object
// list of a multi-object frame, the object list of a quick-view layout.
enum TKOMDragDropDest : quint8 { tkomdd_SingleFrame, tkomdd_MultiFrame, tkomdd_QVLayout };

// The node families the shared operations look for. Each family answers its own kind
// (GetKOMNodeKind); everything else is komnk_Other.
enum TKOMNodeKind : quint8 {
    komnk_Other,
    komnk_Databases,
    komnk_DatabaseGroup,
    komnk_Database,
    komnk_Project,
    komnk_Objects,
    komnk_ObjectQuery,
    komnk_Object,
    komnk_MesPoints,
    komnk_MesQuery,
    komnk_MesPoint,
    komnk_Folder,
};

// The tab image of the data-type tab of selectors.
constexpr qint32 PR_DatTypes = 40;

// The base of every node of the object manager's two trees. A node is a model object: its
// children are its loaded child nodes, its caption is its user class name, and it shows itself
// in its tree through the tree-view operations of TK_Kolvex. It loads its children on the first
// expansion, finds its database, project and query, loads and runs its stored query on demand,
// fills the one method list of the selected node, and hands its objects to query results.
//
// The method list and the open method windows are those of the main window's method handler
// (IKolvexMainWindow::GetMethodHandler); without one no method is offered or started.
//
// Object frames of graphic documents bind themselves from a node through IKolvexGraphicDataNode:
// the database, project, object and measurement-point nodes answer as those kinds, all others as
// kgdnk_Other.
class TKOM_Elementar : public TK_Kolvex, public IKolvexGraphicDataNode {
    TK_DECLARE_CLASS(TKOM_Elementar, TK_Kolvex)
public:
    // ---- Fields.
    // The method a double click starts; CWT_Unknown for none.
    TMethodIdent DefaultMethod = CWT_Unknown;
    // The register row of the node's object, read once (LOCREGInfoNeeded); an empty object type
    // means not read yet. Coordinates are texts with "." as decimal separator.
    QString LocReg_LTDesc;
    QString LocReg_INVID;
    QString LocReg_X;
    QString LocReg_Y;
    QString LocReg_Shortname;
    // Bit 0: the object's documents are read-only.
    qint32 LocReg_Opt = 0;

    // The family of the node.
    virtual TKOMNodeKind GetKOMNodeKind() const { return komnk_Other; }
    bool IsKOMNodeKind(TKOMNodeKind Kind) const { return GetKOMNodeKind() == Kind; }

    // ---- Virtual operations, with the answers of the base.
    virtual QString GetHint();
    virtual bool CanDragDrop(TKOMDragDropDest DragDropDest);
    // The favourite layouts of the node; null when it has none (never an empty list).
    virtual TKClass_FavouredLayouts* GetFavouredLayouts();
    virtual TKClass_FavouredURLs* GetFavouredURLs();
    // Sets ShowMessageOnly and gives message 1933.
    virtual QString GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList);
    // A node with children expands. Otherwise its children are loaded (TreeViewUI_AddChildsOnExpand)
    // inside an update bracket: it expands when something came, else it loses its expand
    // button; when loading raises, what it loaded is dropped, the button stays and the error
    // passes on.
    virtual void ExpandingEvent(bool& AllowExpansion);
    virtual void BeforeRefresh();
    virtual void AfterRefresh();
    // Adds the node's methods to the method list; nothing here.
    virtual void GetMethodList();
    virtual bool IsHiddenQueryMethod(qint32 MethodVUID);
    // One web-portal method per favoured link with its macros filled.
    virtual void AddWebPortalMethods();
    virtual QString GetPluginObjects();
    virtual qint32 PluginNodeID();
    virtual bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc);
    // The parameters handed to plug-ins: here the program's arguments Left, Top and the kind,
    // and the ini text of [Params] with the database, project and object parts.
    virtual TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top);
    virtual QString GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                          const QString& PluginModul);
    virtual void AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath);
    virtual TKClass_ProjectParams* GetProjectParams() const;
    // The stored query or group the node shows; none here.
    virtual TPJO_PrjDefObj* GetObjectPrjDef() const;
    virtual QString GetQueryTemplateObjectID() const;
    // The hit the node stands for; none here.
    virtual TKClass_KQResultObject* GetQueryResultObject() const;
    virtual void DataEdit_Prepare();
    virtual void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo);
    virtual QString PRJ_ID() const;
    virtual qint32 LOC_ID() const;
    virtual QString INV_ID() const;
    virtual void ObjectNameChanged(TKClass_KolvexObject* KolvexObject);
    // Clears every output; false.
    virtual bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                                TADC_TreeEntryType& LinkObjType);
    virtual TADCObjectNode GetADCLinkObjType();
    virtual bool ShowDocumentsNodeOnlyIfDocsExists();
    // RefreshDocumentsNode when the node's database shows documents on its kind of node.
    virtual void RefreshDocuments();
    virtual bool IsDocument();
    virtual bool IsDocumentFolder();
    virtual qint32 ADC_ID();
    virtual void CloseADCData();
    virtual TADCObject* GetADCObject();
    virtual TADCObjects* GetADCObjects();
    virtual bool GetADCIds(TStringList& AList, bool KGFOnly);
    // The measuring points of the node for the measurement editor. The selectors, when a node
    // gives any, are the caller's to free; here none.
    virtual void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                      TStringList& INVIDNames, TK_Kolvex*& Selectors);
    // The first form, the selectors freed.
    virtual void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                      TStringList& INVIDNames);
    // The first form with a list of identifiers of its own.
    virtual void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDNames);
    // The third form; the sample-table descriptor is for the node kinds that need it.
    virtual void MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, const QString& SampleTableDesc,
                                      TStringList& INVIDNames);
    // The folder the node stands for, with a trailing "/"; empty here.
    virtual QString GetFolderName() const;

    // ---- What database nodes answer: their project database (none here) and the database
    // name they give to the group definitions whose query is loaded (nothing here).
    virtual TPJO_Database* GetPPJO_Database() const;
    virtual void HandleGroupDBName(TPJO_PrjDefObj& PrjDef);

    // ---- Operations of TK_Kolvex.
    // On a node without loaded children: its default method, when it is offered and not open.
    void TreeViewUI_HandleOnDblClick() override;
    // ExpandingEvent; an allowed expansion is told to the open method windows.
    void TreeViewUI_HandleExpandingEvent(bool& allowExpansion) override;
    // For a selector (class id 339): the tab "(All data types)" and the data types of the node's
    // open database.
    void TabList_AddListItems(TK_Kolvex* propKolvex, qint32 propId, TStringList& list) override;
    // For a selector and an open database: the selector's parameter nodes from the database's
    // measurement description; true.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree,
                            QString& infoHint) override;

    // ---- Navigation and loading. Each answers none when a level is missing.
    TKOM_Elementar* ParentKnoten() const;
    // The node itself or its nearest ancestor of the family.
    TKOM_Elementar* GetKnotenOfKind(TKOMNodeKind Kind) const;
    TKOM_Elementar* GetDataBaseKnoten() const { return GetKnotenOfKind(komnk_Database); }
    TPJO_Database* GetDatabase() const;
    // Of the open database only.
    IKolvexObjectTypeDefinitions* GetNodeDatabaseOTD() const;
    TKClass_MeasurementDescription* GetNodeDatabaseINV() const;
    TKOM_Elementar* GetProjektKnoten() const { return GetKnotenOfKind(komnk_Project); }
    // The project of the project node when it is loaded; it never opens one.
    TKClass_DatabaseProject* GetProjekt() const;
    // The project of the node's hit, opened when needed.
    TK_Kolvex* NeedProjekt() const;
    bool IsInProjektOfOneTableSetDB() const;
    bool IsChildInTableSetDB() const;
    bool IsChildOfWebServerDB() const;
    TKClass_MeasurementDataType* GetDatTypCls(const QString& ADatTypDesc) const;
    // The definitions of the node's project (pool: the project id) or, without project node,
    // of its database (pool "DBDEF").
    TPJO_PrjDefs* GetObjectPrjDefs(QString& PrjDefsPool) const;
    bool GetObjectPrjDefInfo(TPJO_Database*& TheDatabase, TPJO_PrjDefObj*& PrjDef, TPJO_PrjDefs*& PrjDefs,
                             QString& PrjDefsPool) const;
    // The query of the node's definition while its data is loaded; its template object becomes
    // that of the nearest measurement-point, else object, else project node above.
    IKolvexObjectQuery* GetObjectQuery() const;
    // GetObjectQuery, loading the definition's query first when needed.
    IKolvexObjectQuery* ObjectQueryNeeded();
    // Runs the query (not a group; without project for a database-wide query) unless it is
    // executed already.
    void ExecutedObjectQuery(IKolvexObjectQuery* TheQuery);
    // A query node may show the query: it is not to be shown only with hits, it asks for
    // parameters, or it has hits when run now.
    bool CheckAddQueryToKOM(IKolvexObjectQuery* KQQuery);
    IKolvexObjectQuery* ExecutedObjectQueryNeeded();
    qint32 QueryObjectCount() const;
    QString GetQueryLocDesc() const;
    QString GetQueryName() const;
    bool ParentIsGroup() const;
    TK_Kolvex* GetParentSingleQuery() const;
    bool CanModifyQuery() const;
    bool CanDuplicateQuery() const;
    // Reads the register row of the node's hit into the LocReg_ fields once; a failure is
    // swallowed and leaves them empty, so that the next call tries again.
    void LOCREGInfoNeeded();

    // ---- The method list of the selected node.
    // A method captioned with the message, appended to the method list; none when it is hidden
    // for the node or no form class is registered for it yet.
    TK3_Method* AddIconMethod(TMethodIdent AMethodIdent, qint32 AMethodImage, quint16 AMethodNameId,
                              qint32 APopupImage);
    // The same as a pop-up entry only.
    TK3_Method* AddPopupMethod(TMethodIdent AMethodIdent, quint16 AMethodNameId);
    // Hidden by the solution design, the database's user rights or the node's query
    // configuration (by the method's automation identifier).
    bool IsHiddenMethod(TMethodIdent AMethodIdent);
    bool IsUserMethod(TMethodIdent AMethodIdent) const;
    bool MethodIsActive(TMethodIdent AType) const;
    bool HasMethodInList(TMethodIdent AType) const;
    // Posts command 2 with the method when it is in the method list and not open.
    void StartPossibleAndNotActiveMethod(TMethodIdent AType);
    // The graphics window, or the switch to it while it is open.
    void AddGraphicMethod();
    // The web-portal display with the URL as its start parameter.
    void AddWebPortalMethod(const QString& URL, const QString& MethodName);
    // The link with the node's macros filled (percent-encoded values), then the database's
    // portal objects and the portal settings of the database's user.
    QString FillWebPortalURL(const QString& URL);

    // ---- Plug-ins. The texts are what plug-ins read: their form is fixed.
    // Inserts the plug-in commands the node accepts into the method list (after GetMethodList).
    void GetPluginMethodList();
    // Node kind, the database filter of the database node and the project id of the condition.
    bool PluginNodeEnabled(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc);
    // The object path of the node below the application and its database as class XML.
    QString GetAPIPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName, const QString& PluginModul);
    // "[Objects]" with the object lines; empty without lines.
    QString GetPluginObjectsSection();
    // The arguments' display text (the program gets GetPluginExecuteArguments as a list).
    QString GetPluginExecuteParams(qint32 Left, qint32 Top);
    // Argument parts: the database (with its connection string for a connection of the
    // connection kind), the user name (a blank when empty) and a blank in the password's place;
    // the project id or "DB".
    void GetPluginDBParams(TKOMPluginArguments& Arguments);
    void GetPluginProjectParams(TKOMPluginArguments& Arguments);
    // Ini parts: the database lines; the project lines; both with the objects and the template
    // parameters.
    QString GetPluginServerDBParams();
    QString GetPluginServerProjectParams();
    QString GetPluginDBPrjObjects();
    // The password of the node's database, handed to a plug-in program outside its arguments;
    // empty when there is none.
    QString GetPluginPassword();

    // ---- Refreshing.
    // Nothing when a running method refuses the node change. Otherwise BeforeRefresh, the
    // caption, the children dropped and, when it was expanded or with ForceExpand (never with
    // NoExpand), loaded and expanded again, AfterRefresh.
    void Refresh(bool ForceExpand, bool NoExpand);
    // An executed SQL query of a query node is marked not executed and its node refreshed.
    static void ProcessClass_RefreshExecutedQuery(TK_Kolvex* AKolvexClass);

    // ---- Objects and query results.
    // Adds the node's hits of the result types (of the project OnlyFromPRJ, any for empty) to
    // the result; true when one was added.
    bool AddObjectsToQueryResult(TKClass_KQResult* QueryResult, TKQResultObjectTypes ResultTypes,
                                 const QString& OnlyFromPRJ);
    // Appends all hits (unused projects removed afterwards), or replaces the result's hits.
    bool AddObjectsToQueryResult(TKClass_KQResult* QueryResult, bool AppendData);

    // ---- IKolvexGraphicDataNode, over GetKOMNodeKind, GetDatabase, GetProjectParams,
    // NeedProjekt, LOC_ID, INV_ID, GetParentSingleQuery and AddObjectsToQueryResult.
    TKGraphicDataNodeKind GraphicDataNodeKind() const override;
    TPJO_Database* GraphicDataNodeDatabase() const override { return GetDatabase(); }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override { return GetProjectParams(); }
    TKClass_DatabaseProject* GraphicDataNodeProject() const override;
    qint32 GraphicDataNodeLocationID() const override { return LOC_ID(); }
    QString GraphicDataNodeINVID() const override { return INV_ID(); }
    TK_Kolvex* GraphicDataNodeParentSingleQuery() const override { return GetParentSingleQuery(); }
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* QueryResult, bool AppendData) override
    {
        return AddObjectsToQueryResult(QueryResult, AppendData);
    }

    // ---- Changes.
    void ObjectNameHasChanged(const QString& APrjID, qint32 ALocID, TKClass_KolvexObject* KolvexObject);
    void DBMesEditChange();
    // Documents of a link were added, removed or re-filed, or one document was stored back after
    // editing in place: the documents branches below the node follow (called on a database node).
    void ADCGeneralChange(const TADCObjects& ADCObjects);
    void ADCObjectOLEChange(TADCObject& ADCObject);

    // ---- Documents.
    // The documents child is freed and made again. A node whose children are not loaded yet is
    // left alone: its documents node comes with them.
    void RefreshDocumentsNode();

    // ---- New query nodes (TKOMDB_Objects_Edit.cpp), for the commands that create queries and
    // groups. With loaded children the node expands and gets an object-query node of the
    // definition, selected; otherwise (and for measurement queries) it is refreshed and expanded,
    // its loader makes the node, and SelectQueryNode selects it.
    void AddNewQueryNode(TPJO_PrjDefObj* APrjDef, TKQ_QueryResultType ResultType);
    // Selects the first object-query or measurement-query child of the definition.
    void SelectQueryNode(const TPJO_PrjDefObj* APrjDef);

    // ---- The measurement editor.
    void DataEdit_GetResultObjectNodeInfo(IKolvexObjectQuery* KQQuery, TKClass_KQResultObject* KQResultObject,
                                          TKClass_DataEditNodeInfo* DataEditNodeInfo);

    // ---- Folders.
    void AddFolders();
    TKOM_Elementar* FindFolder(const QString& FolderName);

    // ---- Query nodes.
    // A new measurement-query child holding the definition, inserted; with DefImage -1 the
    // image follows the definition (not stored: 236 configured, else 226; stored measurement
    // query: 224 system, else 90; other stored definitions: 225 system, else 193).
    TKOM_Elementar* AddMesQueryKnoten(TPJO_PrjDefObj* APrjDef, qint32 DefImage);

    // ---- Inserting nodes.
    // Inserts the child under the node (its tree item under ViewParent's item when given); none,
    // with the child freed, when there is no tree item to hang it under.
    TKOM_Elementar* InsertChildNode(TKOwned<TKOM_Elementar> Child, TK_Kolvex* ViewParent = nullptr);
    // The first direct child of the family.
    TKOM_Elementar* FindChildOfKind(TKOMNodeKind Kind) const;
    TKOM_Elementar* ChildNode(qsizetype Index) const { return ObjectAs<TKOM_Elementar>(CollectionItemClass(Index)); }
    // A number no other node of the program's run had: tells a node from a later one that was
    // made at the same address.
    quint64 NodeSerial() const { return FNodeSerial; }

protected:
    // List, or null when it is null or empty.
    static TKClass_FavouredLayouts* NonEmptyFavouredLayouts(TKClass_FavouredLayouts* List);
    TKOM_Elementar() = default;
    void InitRuntimeFields() override;
    // Tells the running methods that the node goes away, then frees the runtime fields.
    void FreeRuntimeFields() override;

private:
    static quint64 NextNodeSerial();
    const quint64 FNodeSerial = NextNodeSerial();
};

// The method handler and the running methods of the main window; none without.
TKolvexMethodHandler* KOMMethodHandler();
TKolvexMethods* KOMRunningMethods();

// The object manager's events of a tree view: an expanded item whose node refuses the expansion
// collapses again (a failure is shown by the program's exception handler, the item keeps its
// expand button); a double click goes to the item's node. Items without a node behave as the
// tree has them.
void ConnectKOMTreeView(TKolvexTreeView& TreeView);
