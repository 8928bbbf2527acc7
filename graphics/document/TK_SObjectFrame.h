#pragma once

// STORED FORMAT: single-object frames are stored in graphic documents and layouts with their
// frame properties, parameters, link options, frame queries and the object copy of a data
// frame. Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicGroup.h"

#include <QtCore/QString>

#include <exception>

class TKClass_KolvexObject;
class TKClass_MesdataInvidList;
class TKClass_ProjectParams;
class TKClass_ScaleParams;
class TKolvexStream;

// How a single-object frame is bound. Stored as a byte.
enum TKL_SFrameConType : quint8 {
    // No data.
    KLSCon_Empty = 0,
    // A copy of the object stored inside the document.
    KLSCon_Data = 1,
    // A linked object of a project (project and location number, optionally a measurement point).
    KLSCon_Link = 2,
    // A whole project without one object.
    KLSCon_Project = 3,
    // A database without project.
    KLSCon_Database = 4,
};

constexpr quint16 SObjectFrameParamsClassID = 136;
constexpr quint16 SObjectFramePropertiesClassID = 192;
constexpr quint16 KQFrameQueriesClassID = 520;
constexpr quint16 ObjectFrameLinkOptionsClassID = 1149;

// Which object-manager nodes may bind a frame to a whole database or project (class id 1149).
class TKClass_ObjectFrameLinkOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectFrameLinkOptions, TK_Kolvex)
public:
    static constexpr quint8 PropLinkDatabase = 1;
    static constexpr quint8 PropLinkProject = 2;

    bool LinkDatabase() const { return GetPVBoolean(PropLinkDatabase); }
    void SetLinkDatabase(bool Value) { SetPVBoolean(PropLinkDatabase, Value); }
    bool LinkProject() const { return GetPVBoolean(PropLinkProject); }
    void SetLinkProject(bool Value) { SetPVBoolean(PropLinkProject, Value); }
    // Both switched on.
    void AllowAllLinkTypes();

    // Message 8877 "Link options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 112; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_ObjectFrameLinkOptions() = default;
    void InitProperties() override;
};

// The frame parameters (class id 136): connection, project, object, measurement point, scale
// and link options.
class TKClass_SObjectFrameParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SObjectFrameParams, TK_Kolvex)
public:
    static constexpr quint8 PropConnectionType = 1;
    static constexpr quint8 ObjProjectParams = 2;
    static constexpr quint8 PropLocationID = 3;
    static constexpr quint8 PropINVID = 4;
    static constexpr quint8 ObjScaleParams = 5;
    static constexpr quint8 ObjObjectFrameLinkOptions = 6;

    // A stored value beyond KLSCon_Database reads as KLSCon_Empty.
    TKL_SFrameConType ConnectionType() const;
    void SetConnectionType(TKL_SFrameConType Value) { SetPVByte(PropConnectionType, Value); }
    TKClass_ProjectParams* ProjectParams() const;
    qint16 LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(qint16 Value) { SetPVInt16(PropLocationID, Value); }
    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& Value) { SetPVString(PropINVID, Value); }
    TKClass_ScaleParams* ScaleParams() const;
    TKClass_ObjectFrameLinkOptions* ObjectFrameLinkOptions() const;

    // Message 3141 "Data source".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_SObjectFrameParams() = default;
    void InitProperties() override;
};

// The frame queries (class id 520): single object queries whose results the children read as
// data sources by name.
class TKClass_KQFrameQueries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQFrameQueries, TK_Kolvex)
public:
    static constexpr quint8 ObjQueries = 1;

    TKClass_KQSingleQueries* Queries() const;

    // Message 2991 "Queries".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 260; }
    quint16 ClassChangeMsg() const override { return 303; }
    // Each single query as a child node.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KQFrameQueries() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The editable sub-object of a frame (class id 192): the parameters, the class stream of the
// object copy (BorholeData, used with KLSCon_Data) and the frame queries.
//
// Storing: a frame in a layout, and a data frame without object, write KLSCon_Empty; only a data
// frame of a graphic writes its object into BorholeData, so a graphic carries its data objects
// and a layout never does. An object copy that could not be read when the document was loaded
// is written back as it was read, with KLSCon_Data, until the frame is bound anew.
class TKClass_SObjectFrameProperties : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SObjectFrameProperties, TK_Kolvex)
public:
    static constexpr quint8 ObjSObjectFrameParams = 1;
    static constexpr quint8 PropBorholeData = 2;
    static constexpr quint8 ObjFrameQueries = 3;

    TKClass_SObjectFrameParams* SObjectFrameParams() const;
    // The stored object copy; none or empty without one. Not owned by the caller.
    TKolvexStream* BorholeData() const { return GetStreamProperty(PropBorholeData); }
    TKClass_KQFrameQueries* FrameQueries() const;

    // The connection type kept across a store (run time).
    TKL_SFrameConType OriginalConnectionType = KLSCon_Empty;

    // The object copy of the stored document could not be read: its bytes stay in BorholeData
    // and the error text is kept for the frame's first calculation. Dropped when the frame is
    // cleared or bound anew.
    bool HasUnreadObjectCopy() const { return bool(FUnreadObjectCopyError); }
    std::exception_ptr UnreadObjectCopyError() const { return FUnreadObjectCopyError; }
    void SetUnreadObjectCopy(std::exception_ptr Error) { FUnreadObjectCopyError = std::move(Error); }
    void DropUnreadObjectCopy() { FUnreadObjectCopyError = nullptr; }

    void BeforeTKStore() override;
    void AfterTKStore() override;

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_SObjectFrameProperties() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    std::exception_ptr FUnreadObjectCopyError;
};

// The single-object frame (class id 137, kind KLOT_SObjectFrame): a group whose children draw
// the data of one database object. It keeps how it is connected, loads the object on the
// graphic's first calculation, answers the children's data questions and is bound anew from the
// object manager, a query result or the editor (SetNewSV).
//
// Databases are opened by the name the frame stores, only from the configured database list.
// Without a user (off the user-interface thread, or a background instance without action
// window) no replacement database is asked for or taken: the frame stays without data and its
// problem goes to the graphic's exception list.
class TKClass_SObjectFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_SObjectFrame, TKClass_GraphicGroup)
public:
    static constexpr quint8 ObjFrameProperties = 3;

    TKClass_SObjectFrameProperties* FrameProperties() const;
    TKClass_SObjectFrameParams* FrameParams() const;
    TKL_SFrameConType ConnectionType() const;

    // ---- Run time ----
    // The single query the object was bound through (a copy, owned); none.
    TKClass_KQSingleQuery* SQuery() const;
    TFlexPages FlexPages;
    TKClass_MesdataInvidList* MessData() const;

    // ---- Binding ----

    // Clears the frame (keeping or dropping the frame-query parameters); then, for
    // KLSCon_Data or KLSCon_Link with a project, binds it: the project's parameters, the
    // location and measurement point, the object (PreLoadedLocation, taken over and prepared
    // for drawing with PrepareObjectForGraphic, or loaded from the project) and a copy of
    // SourceQuery. SetElementParams and a calculation follow.
    void SetNewSV(TKL_SFrameConType NewJoinTyp, TKClass_DatabaseProject* PrjObj, qint32 LocationID,
                  TKOwned<TKClass_KolvexObject> PreLoadedLocation, TK_Kolvex* SourceQuery, const QString& NewINVID,
                  bool ClearFrameQueryParams, bool PrepareObjectForGraphic);
    // Loads the object of LocationID from the project again (ProjectNeeded); the frame is
    // calculated on CalcDC whatever happened, then a loading error passes on.
    void ReadANewLoc(TKolvexDC& CalcDC);
    // A database node (with LinkDatabase) or a project node (with LinkProject) binds the frame
    // to the database or project; false for any other node.
    bool CheckAssignKOMDB(IKolvexGraphicDataNode* KOMObject);
    // A node of the object manager chosen for the frame: a database or project node as
    // CheckAssignKOMDB takes it, else an object or measurement-point node through SetNewSV.
    void JoinedObjectFromKOM(IKolvexGraphicDataNode* KOMObject);
    // With a loaded object and a master element: the master's first elevation and BeginPY.
    bool GetNNGOK(qint32& GOK, double& NN);
    // A linked frame of that project and location.
    bool HasJoinedLoc(const QString& APrjID, qint32 ALocID) const;
    // With KLSCon_Database the customer geothermal search of the group (SFrame_DOSVGeothermic).
    void CheckAdHocDOSVGeothermic();

    // ---- The group's data operations ----

    TKClass_KQSingleQueries* GetFrameQueries() override;
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override;
    bool HasData() override;
    // SQuery for "->UTQREP" (any case), else the frame query of that data-source name.
    TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName) override;
    qint32 GetGroupObjectCount() override;
    QString GetGroupINVID() override;
    QString GetGroupObjectINVID() override;
    void GetGroupObjectIDs(TStringList& Items) override;
    void SFrameGetFrameInfo(qint32& ActFrameObjectType, QString& ActFrameObjectID) override;
    bool GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                           const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType,
                           QString& ActFrameObjectID) override;
    void LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList) override;
    TKClass_MesdataInvidList* GetGroupMessData() override;
    TKClass_DatabaseProject* GetGroupProject() override;
    TPJO_Database* GetGroupDataBase() override;
    void GetFrameQueryDataSources(TStringList& List) override;
    TKClass_ScaleParams* GetGroupScaleProperties() override;
    TFlexPages* GetGroupFlexPages() override { return &FlexPages; }
    QString GetInvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex) override;
    void SetUpNewElementar(TKClass_GraphicElementar* NewElementar) override;
    // 97 (98 with a measurement point) for data, 249 (250) for a link, 330 for a project, 147
    // for a database, 247 without data.
    qint32 GetIconImageIndex() override;
    void SetElementParams() override;
    void RefreshData(bool ClearFrameQueryParams) override;
    void ClearData(TKolvexDC* CalcDC, bool ClearFrameQueryParams) override;
    void ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams, const TKClass_ProjectParams& DProjectParams,
                              qint32 OLDLOCID, qint32 NEWLOCID) override;
    void CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName) override;
    using TKClass_GraphicGroup::DATA_DataFromKOM;
    void DATA_DataFromKOM(TKolvexDC& CalcDC, IKolvexGraphicDataNode* KOMClass, bool AppendData) override;
    using TKClass_GraphicGroup::DATA_DataFromKQResult;
    void DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult) override;
    void DATA_SetDatabaseConnection(TPJO_Database* DataBase) override;
    void DATA_AllowAllLinkTypes() override;

    // ---- Element operations ----

    // During the graphic's first calculation the stored connection is used (a layout's frame
    // becomes empty, the object copy gets its dictionaries, the linked object is loaded, the
    // project or database opened) and SetElementParams runs; then the group's calculation.
    void CalcDraw(TKolvexDC& CalcDC) override;
    // "Object frame", with " " and the project id when connected.
    QString GetObjName() override;
    TK_KolvexClass GetGraphicBasicFrameClass() const override;
    TK_Kolvex* GraphicProperties() const override;

    // ElementName, else message 1032 "Object frame".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 36; }
    // The frame parameters.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // Ident KLOT_SObjectFrame, the element collection third in the tree, and the stored object
    // copy read.
    void AfterInitProperties() override;

protected:
    TKClass_SObjectFrame();
    ~TKClass_SObjectFrame() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // The connection of the first calculation (CalcDraw).
    void FirstCalculation();
    // The object copy of BorholeData into LoadedSVs.
    void LoadStoredObjectCopy();
    // The project of the parameters through the database list: with a choice of another
    // database when AllowChoose and a user can be asked (a changed database marks the graphic
    // changed).
    TKClass_DatabaseProject* FrameProjectNeeded(bool AllowChoose);
    // The object of the location from the project into LoadedSVs, prepared for drawing.
    TKClass_LoadedKolvexObject* LoadLocation(TKClass_DatabaseProject& Project, qint32 LocationID);
    void CalcOnContext(TKolvexDC* CalcDC);
    void SetSourceQuery(TK_Kolvex* SourceQuery);

    TKOwned<TK_Kolvex> FSQuery;
    TKOwned<TKClass_MesdataInvidList> FMessData;
};
