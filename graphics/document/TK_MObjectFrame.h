#pragma once

// STORED FORMAT: multi-object frames are stored in graphic documents and layouts with their
// frame properties, parameters (the hits and projects of a graphic's frame), link options,
// frame queries and elevation options. Property ids, types and defaults are part of it. A
// change needs a round-trip test.

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicGroup.h"

#include <QtCore/QString>

class TKClass_KQFrameQueries;
class TKClass_KQResult;
class TKClass_KQResultObject;
class TKClass_MesdataInvidList;
class TKClass_ObjectFrameLinkOptions;
class TKClass_ProjectParams;
class TKClass_ScaleParams;

// What a multi-object frame is bound to. Stored as a byte.
enum TKL_MFrameConType : quint8 {
    // The hits of FrameElements.
    KLMCon_ResultObjects = 0,
    // A project; its objects come from the first frame query.
    KLMCon_Project = 1,
    // A database; likewise.
    KLMCon_Database = 2,
};

constexpr quint16 MObjectFrameParamsClassID = 325;
constexpr quint16 MObjectFramePropertiesClassID = 326;
constexpr quint16 MObjectFrameElevationClassID = 931;

// The frame's data (class id 325): the hits with their projects, the connection, the project
// (and database name) of a project or database connection, and the link options.
class TKClass_MObjectFrameParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MObjectFrameParams, TK_Kolvex)
public:
    static constexpr quint8 ObjFrameElements = 1;
    static constexpr quint8 PropConnectionType = 2;
    static constexpr quint8 ObjProjectParams = 3;
    static constexpr quint8 ObjObjectFrameLinkOptions = 4;

    TKClass_KQResult* FrameElements() const;
    // A stored value beyond KLMCon_Database reads as KLMCon_ResultObjects.
    TKL_MFrameConType ConnectionType() const;
    void SetConnectionType(TKL_MFrameConType Value) { SetPVByte(PropConnectionType, Value); }
    TKClass_ProjectParams* ProjectParams() const;
    TKClass_ObjectFrameLinkOptions* ObjectFrameLinkOptions() const;

    // Run time: the identifier of the object currently selected for the frame.
    QString CurrentSelectedObjectINVID;

    // Message 3141 "Data source".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_MObjectFrameParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// How the frame aligns the elevation axes of its children (class id 931).
class TKClass_MObjectFrameElevation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MObjectFrameElevation, TK_Kolvex)
public:
    static constexpr quint8 PropAlignElevation = 1;
    static constexpr quint8 PropUserStartElevation = 2;
    static constexpr quint8 PropStartElevation = 3;

    bool AlignElevation() const { return GetPVBoolean(PropAlignElevation); }
    void SetAlignElevation(bool Value) { SetPVBoolean(PropAlignElevation, Value); }
    bool UserStartElevation() const { return GetPVBoolean(PropUserStartElevation); }
    void SetUserStartElevation(bool Value) { SetPVBoolean(PropUserStartElevation, Value); }
    double StartElevation() const { return GetPVReal(PropStartElevation); }
    void SetStartElevation(double Value) { SetPVReal(PropStartElevation, Value); }
    // AlignElevation and UserStartElevation.
    bool CanSetStartElevation() const { return AlignElevation() && UserStartElevation(); }

    // Message 4241 "Align to elevation".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 199; }

protected:
    TKClass_MObjectFrameElevation() = default;
    void InitProperties() override;
};

// The frame's editable sub-object (class id 326): parameters, scale, frame queries and
// elevation options.
class TKClass_MObjectFrameProperties : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MObjectFrameProperties, TK_Kolvex)
public:
    static constexpr quint8 ObjFrameParams = 1;
    static constexpr quint8 ObjScaleParams = 2;
    static constexpr quint8 ObjFrameQueries = 3;
    static constexpr quint8 ObjFrameElevation = 4;

    TKClass_MObjectFrameParams* FrameParams() const;
    TKClass_ScaleParams* ScaleParams() const;
    TKClass_KQFrameQueries* FrameQueries() const;
    TKClass_MObjectFrameElevation* FrameElevation() const;

    // Run time: FrameElevation was made by the schema, not read from stored data (set while the
    // schema is built, so InitRuntimeFields leaves it).
    bool CheckGetOldElevation = false;

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_MObjectFrameProperties() = default;
    void InitProperties() override;
};

// The multi-object frame (class id 321, kind KLOT_MObjectFrame): a group whose children draw the
// objects of a list of hits. Each child picks its object by a 1-based index of its data link
// (0 for all objects); the frame loads an object on first use and can align its children's
// elevation axes to the highest ground level of the objects they use, or to a start elevation
// set by the user.
//
// Object indexes: GetObjectFromMFrame takes 0-based positions in FrameElements; the name
// operations, MFrameGetUsedObjects and the children's links use 1-based indexes with 0 for all
// (HitIndexOfObjectIndex converts).
class TKClass_MObjectFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_MObjectFrame, TKClass_GraphicGroup)
public:
    static constexpr quint8 ObjFrameProperties = 3;
    // The ground level of an object without a given height.
    static constexpr double NoElevation = 9999.0;

    // The 0-based hit of a 1-based object index; -1 for 0 (all objects) and below.
    static qint32 HitIndexOfObjectIndex(qint32 ObjectIndex) { return ObjectIndex >= 1 ? ObjectIndex - 1 : -1; }

    TKClass_MObjectFrameProperties* FrameProperties() const;
    TKClass_MObjectFrameParams* FrameParams() const;
    TKClass_MObjectFrameElevation* FrameElevation() const;
    TKClass_KQResult* FrameElements() const;
    TKL_MFrameConType ConnectionType() const;
    // The hit at the 0-based position; none outside the list.
    TKClass_KQResultObject* Hit(qint32 HitIndex) const;

    // ---- Run time ----
    TKClass_MesdataInvidList* MessData() const { return FMessData.get(); }
    // The single query the objects were bound through (a copy, owned); none.
    TKClass_KQSingleQuery* SQuery() const;
    TFlexPages FlexPages;
    bool ElevationFound = false;
    double MaxElevation = 0;

    // ---- Own operations ----

    // The loaded object of the hit at the 0-based position, loaded into LoadedSVs on first use;
    // none outside the list or when the hit's project is not among the result's projects. A
    // loading error goes to the graphic's exception list during its first calculation and
    // passes on otherwise.
    TKClass_LoadedKolvexObject* CheckLoadFrameObject(qint32 HitIndex);
    // The highest ground level of the objects the children use (objects without a given height
    // left out): false without hits or AlignElevation; else true, Elevation 0 when none has one.
    bool CalcFrameElevation(double& Elevation);
    // Measurement data, loaded objects, hits, selected object, source query and loaded
    // frame-query results dropped (their parameters too when asked); connection
    // KLMCon_ResultObjects.
    void ClearObjects(bool ClearFrameQueryParams);
    // Fills the frame from an object-manager node (replacing unless AppendData); the node's
    // answer.
    bool HandleDataFromNode(IKolvexGraphicDataNode* KOMClass, bool AppendData);
    // Unused projects removed, SetElementParams and a calculation on the reference device.
    void ObjectsChanged();
    // A database node with LinkDatabase or a project node with LinkProject binds the frame to
    // it (true); any other node sets KLMCon_ResultObjects (false).
    bool CheckAssignKOMDB(IKolvexGraphicDataNode* KOMClass);
    // For a project or database connection with a frame query: the master frame query on the
    // frame's database.
    void CheckExecuteMasterFrameQuery();

    // ---- The group's data operations ----

    TKClass_KQSingleQueries* GetFrameQueries() override;
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override;
    bool HasData() override;
    TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName) override;
    qint32 GetGroupObjectCount() override;
    QString GetGroupObjectINVID() override;
    void GetGroupObjectIDs(TStringList& Items) override;
    TKClass_DatabaseProject* GetGroupProject() override;
    TPJO_Database* GetGroupDataBase() override;
    void GetFrameQueryDataSources(TStringList& List) override;
    void LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList) override;
    TKClass_MesdataInvidList* GetGroupMessData() override;
    TFlexPages* GetGroupFlexPages() override { return &FlexPages; }
    TKClass_ScaleParams* GetGroupScaleProperties() override;
    QString GetInvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex) override;
    qint32 GetMFrameObjectCount() override;
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, quint16 INVIDType, TStringList& INVIDList,
                                                    const QString& INVArten, const QString& INVArtenField,
                                                    bool INVArtenExcl, qint32& ActFrameObjectType,
                                                    QString& ActFrameObjectID) override;
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, QString& MPointINVID,
                                                    qint32& ActFrameObjectType, QString& ActFrameObjectID) override;
    // 0: message 3317 "All objects"; 1 to the count: the hit's visible name; else message 1059
    // "no object".
    QString GetMFrameObjectName(qint32 ObjectIndex) override;
    // "current:" + " " + GetMFrameObjectName.
    QString GetMFrameObjectNameHint(qint32 ObjectIndex) override;
    QString MFrameCurrentSelectedObjectINVID() override;
    bool MFrameElevation(double& AMaxElevation) override;
    bool CheckFrameElevationChange() override;
    void SetUpNewElementar(TKClass_GraphicElementar* NewElementar) override;
    // With hits 126 (objects), 158 (measurement points) or 240 (mixed); without, 330 for a
    // project, 147 for a database, 248 otherwise.
    qint32 GetIconImageIndex() override;
    void SetElementParams() override;
    void RefreshData(bool ClearFrameQueryParams) override;
    void ClearData(TKolvexDC* CalcDC, bool ClearFrameQueryParams) override;
    // The projects of FrameElements with SProjectParams' id become copies of DProjectParams and
    // their hits take its id; a hit of location OLDLOCID (not -1) takes NEWLOCID, as in the
    // single-object frame.
    void ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams, const TKClass_ProjectParams& DProjectParams,
                              qint32 OLDLOCID, qint32 NEWLOCID) override;
    void CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName) override;
    using TKClass_GraphicGroup::DATA_DataFromKOM;
    // HandleDataFromNode, SetElementParams and a calculation on CalcDC.
    void DATA_DataFromKOM(TKolvexDC& CalcDC, IKolvexGraphicDataNode* KOMClass, bool AppendData) override;
    // Unless AppendData: ClearObjects, SQuery a copy of SourceQuery and CheckAssignKOMDB of the
    // node. Then the hits (and projects) become a copy of SourceKQResult, or are appended to
    // them with AppendData; SetElementParams and a calculation on the reference device.
    void DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult, TKClass_KQSingleQuery* SourceQuery,
                               IKolvexGraphicDataNode* SourceNode, bool AppendData,
                               bool ClearFrameQueryParams) override;
    void DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult) override;
    void DATA_SetDatabaseConnection(TPJO_Database* DataBase) override;
    void DATA_AllowAllLinkTypes() override;

    // ---- Quick-view settings ----

    // The group's vertical scale; the start elevation when CanSetStartElevation.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;

    // ---- Element operations ----

    // During the graphic's first calculation a layout's frame drops its objects, a project or
    // database connection opens its data, SetElementParams runs (errors to the exception list);
    // then the group's calculation.
    void CalcDraw(TKolvexDC& CalcDC) override;
    // "Multi object frame".
    QString GetObjName() override;
    TK_KolvexClass GetGraphicBasicFrameClass() const override;
    TK_Kolvex* GraphicProperties() const override;
    // In a layout the hits and the project are kept out of the stored parameters and the
    // connection is stored as KLMCon_ResultObjects; AfterTKStore restores them.
    void BeforeTKStore() override;
    void AfterTKStore() override;

    // ElementName, else message 2998 "Multi object frame".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 113; }
    // The frame parameters.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // Ident KLOT_MObjectFrame, the element collection third in the tree, and for elevation
    // options made by the schema those of the first data sequence that aligns to elevation.
    void AfterInitProperties() override;

protected:
    TKClass_MObjectFrame();
    ~TKClass_MObjectFrame() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    void FirstCalculation();
    void SetSourceQuery(TK_Kolvex* SourceQuery);
    void ClearFrameQueryResults(bool ClearFrameQueryParams);
    // The elevation of the hit's object, loaded when needed; false without one.
    bool HitElevation(qint32 HitIndex, double& Elevation);

    TKOwned<TK_Kolvex> FSQuery;
    TKOwned<TKClass_MesdataInvidList> FMessData;
    // The parameters kept while a layout is stored.
    TKOwned<TK_Kolvex> FOriginalFrameParams;
};
