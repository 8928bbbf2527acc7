#pragma once

#include "db/project/PJ_Services.h"
#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QDate>
#include <QtCore/QString>

#include <functional>

class TKClass_Database;
class TKClass_KQSystemQuery;
class TKE_CustomListView;
class TKOMDB_Database;
class TKOMDB_Project;
struct TDataLoader;

// The child node kinds that database and project nodes add but other units build: the objects
// node with its object-query nodes, the measurement-points node, the system-query nodes and the
// documents node. The unit of each kind installs its hooks at start; an empty hook adds nothing
// (and finds nothing).
struct TKOMDB_ChildKinds {
    std::function<TKOwned<TKOM_Elementar>(TKOM_Elementar& Parent)> CreateObjectsNode;
    std::function<TKOwned<TKOM_Elementar>(TKOM_Elementar& Parent)> CreateMesPointsNode;
    // An object-query node of the definition with the query image; with OwnsDefinition the node
    // owns the definition and frees it with itself (otherwise the definition stays in its list).
    std::function<TKOwned<TKOM_Elementar>(TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition,
                                          bool OwnsDefinition, qint32 QueryImage)>
        CreateObjectQueryNode;
    // The same for a measurement-query node.
    std::function<TKOwned<TKOM_Elementar>(TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition,
                                          bool OwnsDefinition, qint32 QueryImage)>
        CreateMesQueryNode;
    // The system-query nodes of the node kind for the result types and condition.
    std::function<void(TKOM_Elementar& Node, TKQ_QueryParentNodeType NodeType, TKQ_QueryResultTypes ResultTypes,
                       const QString& ACondition)>
        AddSystemQueriesNodes;
    std::function<void(TKOM_Elementar& Node)> AddDocumentsNode;
    // The node's documents child; none without.
    std::function<TKOM_Elementar*(TKOM_Elementar& Node)> GetDocumentsNode;
    // An objects or measurement-points node learns of an object type new to the project.
    std::function<void(TKOM_Elementar& Node, const QString& ObjectTypeDesc)> CheckForNewLTP;
    // The objects node's query node of the object type (empty: its query of all objects).
    std::function<TKOM_Elementar*(TKOM_Elementar& ObjectsNode, const QString& ObjectTypeDesc)> GetDescLocQuery;
    // A new object of the object type in the query node.
    std::function<void(TKOM_Elementar& QueryNode, const QString& ObjectTypeDesc)> CreateNewLocation;
    // A document changed outside the program, handed to the database node; a document entry to
    // select below the node.
    std::function<void(TKOM_Elementar& DatabaseNode, TADCObject& Document)> ADCObjectOLEChange;
    // Documents of the list's link were added, removed or re-filed; handed to the database node.
    std::function<void(TKOM_Elementar& DatabaseNode, const TADCObjects& Documents)> ADCGeneralChange;
    std::function<void(TKOM_Elementar& Node, TK_Kolvex* DocEntry)> TrySelectDocEntry;
};
TKOMDB_ChildKinds& KOMDBChildKinds();

// The clock of the "created today" group: the local date. Tests install a fixed one; an empty
// clock restores the system clock. Returns the previous clock.
using TKOMDBDateClock = std::function<QDate()>;
TKOMDBDateClock SetKOMDBDateClock(TKOMDBDateClock Clock);

// A group of database connections in the database tree: its name; its tree children are the
// database nodes of its group, which stay model children of the root.
class TKOMDB_DatabaseGroup : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_DatabaseGroup, TKOM_Elementar)
public:
    QString GroupName;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_DatabaseGroup; }
    QString UserClassName() const override { return GroupName; }
    qint32 ClassImageIndex() const override { return 129; }
    // Always expands; its database nodes are there already.
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }

protected:
    TKOMDB_DatabaseGroup() = default;
};

// How handed-over items are placed (AddExtendedObjectNodes).
enum TExtendedObjectNodesOption : quint8 { teon_UseExistingGroup, teon_NoSingleObjects, teon_noTreeSelection };
using TExtendedObjectNodesOptions = quint8;
constexpr TExtendedObjectNodesOptions ExtendedObjectNodesOption(TExtendedObjectNodesOption Option)
{
    return TExtendedObjectNodesOptions(1u << Option);
}

// One database connection in the database tree. Expanding it opens the project database (with
// its login and the progress window) and lists its projects, the database-wide nodes and the
// commands of its state; Close returns it to the closed state.
class TKOMDB_Database : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_Database, TKOM_Elementar)
public:
    // The entry of the application's database list; not owned.
    TKClass_Database* Database = nullptr;
    // Projects may be created here from the object manager.
    bool AllowPrjCreate = true;
    // Reading the project list ignores the user's project-list condition (one automation
    // expansion only).
    bool IgnoreWhere = false;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Database; }
    // Dropped onto single-object and multi-object frames of a graphic, which bind to it.
    bool CanDragDrop(TKOMDragDropDest Dest) override { return Dest != tkomdd_QVLayout; }
    TPJO_Database* GetPPJO_Database() const override;
    // The database name; message 2324 without project database.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    QString GetHint() override;
    void GetMethodList() override;
    // The web portal of the database's setting WebPortalDatabase, completed by the user's
    // portal settings.
    void AddWebPortalMethods() override;
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& ADatabase,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() override { return adcn_DataBase; }
    bool ShowDocumentsNodeOnlyIfDocsExists() override { return false; }
    // A database-level group or query learns the database name.
    void HandleGroupDBName(TPJO_PrjDefObj& PrjDef) override;

    // ---- Plug-in answers: kind 2, the database filter and the open or closed state.
    qint32 PluginNodeID() override { return 2; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;
    // Empty, "0" or "1": any database; "2": one table set; else the name, without regard to case.
    bool PluginDB(TK3_PluginNodeDesc* PluginNodeDesc) const;

    // ---- Selection from outside: the selection branch, run-time groups and the items other
    // programs and pages hand over.
    // The branch (selection, single node with its objects, measurement points and documents,
    // group node), once, when the database allows object queries.
    void PrepareExtendedObjectNodes();
    // A run-time group definition of the result type in the database's definitions; none when
    // the database allows no object queries.
    TPJO_PrjDefObj* AddDBExtObjGroup(TPJO_Database* ProjectDatabase, TKQ_QueryResultType ResultType,
                                     const QString& GroupName);
    TKOM_Elementar* AddRuntimeLocGroup(TKOM_Elementar* ParentNode, const QString& Name, qint32 Image);
    // None while measurement-query nodes are not installed.
    TKOM_Elementar* AddRuntimeMesGroup(TKOM_Elementar* ParentNode, const QString& Name, qint32 Image);
    TKOM_Elementar* AddRuntimeAdcGroup(TKOM_Elementar* ParentNode, const QString& Name);
    // The ids, one per line, of the kind (0 objects, 1 measuring points, 3 documents).
    void AddExtendedObjectNodes(const QString& IDs, qint32 Kind, TExtendedObjectNodesOptions Options,
                                const QString& GroupName);
    // A page's "ObjectID=..&ObjectType=..&MethodID=..&MethodParams=..": the objects selected,
    // the method stored for command 58.
    void CallKolvexMethodFromURLParams(const QString& URLParams);

    bool IsOpen() const;
    // The name of the project database; empty without one.
    QString DatabaseName() const;

    // ---- Projects.
    // A project node with a copy of the parameters; unless FromFirstExpand it goes in front of
    // the objects node.
    TKOMDB_Project* AddProjektNode(const TKClass_ProjectParams& ProjectParams, bool FromFirstExpand);
    bool AddRegularProjects();
    bool AddMIRTProjects();
    TKOM_Elementar* AddMIRTProject(qint32 Number, qint32 Option, const QString& Name);
    // Exact comparison of the id (alias).
    TKOMDB_Project* SearchProjektKnoten(const QString& PrjID) const;
    TKOMDB_Project* SearchProjektKnotenByAlias(const QString& Alias) const;
    // The project's node, added when the project list is switched off, expanded (opened);
    // 2466 when the project is not found.
    TKOMDB_Project* ProjektNeeded(const QString& PrjID);
    // Selects the database node, takes the project out of the history and removes its node.
    void DeleteProjektNode(TKOM_Elementar* Node);

    // ---- Closing. False when a document method refuses; nothing else happens then.
    bool CloseAllADCMethods();
    // Closes the document methods (nothing when one refuses), the projects, drops the children
    // and only then frees the projects and closes the connection with its definitions.
    void Close();

    TKOM_Elementar* GetLocationsNode() const { return FindChildOfKind(komnk_Objects); }
    TKOM_Elementar* GetMesPointsNode() const { return FindChildOfKind(komnk_MesPoints); }

    // ---- Lists, unique objects, deleted objects.
    // One item per project ("<name> [<id>]", image 99) inside one update bracket.
    void FillProjectListView(TKE_CustomListView& ListView, bool IgnoreDBProp);
    // The object-query node of the objects created or imported today, made when missing.
    TKOM_Elementar* PrepareUniqueAddLocation();
    // Removes the object and measurement-point nodes of the project's object (-1: of every
    // object of the project) below the node, with their hits from their queries' results.
    void ObjectWasDeleted(const QString& PrjID, qint32 ObjectNumber);

protected:
    TKOMDB_Database() = default;
    void InitRuntimeFields() override;

private:
    // The steps of the open after the project list; each adds nothing while its node kind is
    // not installed.
    void AddDatabaseQueryNodes();
    void AddDatabaseSystemQueryNodes();
    void AddDatabaseDocumentsNode();
};

// The options of FillDBListView.
enum TKOMDB_DatabasesAddOption : quint8 { tdbt_OpenDB, tdbt_AllowPrjCreate };
using TKOMDB_DatabasesAddOptions = quint8;
constexpr TKOMDB_DatabasesAddOptions KOMDBAddOptionBit(TKOMDB_DatabasesAddOption Option)
{
    return TKOMDB_DatabasesAddOptions(1u << Option);
}

// The root of the database tree: the configured database connections in their groups. It
// takes the main window's events that name a database or a project.
class TKOMDB_Databases : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_Databases, TKOM_Elementar)
public:
    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Databases; }
    // Message 2424.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 146; }
    bool NodeHasChildren() const override { return true; }
    // Builds the database list: the groups, the visible connections, the default database
    // selected.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

    // ---- Plug-in answers: kind 1; database filter "1" only while the list is empty.
    qint32 PluginNodeID() override { return 1; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;

    // The database node of the name (without regard to case); none when absent.
    TKOMDB_Database* FindDatabaseByName(const QString& DatabaseName) const;
    // The node of the entry at the index of the application's database list, placed in name
    // order.
    TKOMDB_Database* AddNewDB(qsizetype Index);
    // Finds the node, expands it and lets pending events run; the node looked up again (none
    // when it went meanwhile).
    TKOMDB_Database* OpenDatabase(const QString& DatabaseName);
    TKOMDB_Project* SearchProjektKnoten(const QString& PrjID) const;
    // The opened project of the database; none when the database node is missing.
    TKClass_DatabaseProject* ProjektNeeded(const QString& DatabaseName, const QString& PrjID);

    // ---- Selection for automation clients and the measurement editor.
    // The database node opened with the credentials (a blank for an empty one), its project list
    // without the user's condition; error code 6 and 2465 when there is none.
    TKOMDB_Database* COM_OpenDatabase(const QString& DatabaseName, const QString& UserName, const QString& Password);
    // Opens the database of the ini text's [Params] and selects the container, query, object or
    // measuring point it names; the node selected last. Error code 6 while the database and
    // project are looked for, 7 for objects and measuring points.
    TKOM_Elementar* COM_SelectObject(const QString& Params);
    // The project database the measurement editor's start parameters name, opened with their
    // credentials without login when it is not open; 2354 when the database is missing, 2729
    // when it cannot be opened. The loader's password is cleared in every case.
    TPJO_Database* OpenDataBaseCOMEditMesData(TDataLoader& Loader);
    // The loaded project; 2465 without the database, 2466 without the project.
    TKClass_DatabaseProject* OpenPrjStringParams(const QString& DatabaseName, const QString& PrjID);

    // ---- The main window's events.
    void DatabaseOpenEvent(const QString& DatabaseName);
    void ProjectOpenEvent(const QString& PrjID);
    void ADCCheckKOMChange(TADCObject* Document);
    void NewObjectFromBaseEditor();
    void TrySelectDocEntry(TK_Kolvex* DocEntry);
    void RefreshSysQueries(const TStringList& FileNames);
    void RefreshSysQuery(TK_Kolvex* SystemQuery, const QString& FileName);
    // Opens the databases set to open at start; a failure skips to the next.
    void CheckAutoOpenDatabases();

    void FillDBListView(TKE_CustomListView& ListView, TKOMDB_DatabasesAddOptions Options,
                        const QString& ExcludeName);

protected:
    TKOMDB_Databases() = default;

private:
    TKOMDB_Database* CreateDatabaseNode(TKClass_Database& Entry, bool AllowPrjCreate, TK_Kolvex* ViewParent);
};

