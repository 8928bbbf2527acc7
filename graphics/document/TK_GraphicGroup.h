#pragma once

// STORED FORMAT: groups and the object frames derived from them are stored in graphic documents
// and layouts. A change needs a round-trip test.

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicElementar.h"

#include <QtCore/QString>
#include <QtGui/QImage>

class TKClass_DatabaseProject;
class TKClass_GraphicObjects;
class TKClass_KQResult;
class TKClass_KQSingleQueries;
class TKClass_KQSingleQuery;
class TKClass_LoadedKolvexObjects;
class TKClass_MesdataInvidList;
class TKClass_ProjectParams;
class TKClass_Table;
class IKolvexGraphicDataNode;
class TKO_PortalData;

// The element kinds the group treats apart: the depth columns (borehole log, well
// construction, samples, sounding), the stretched columns that take the group's height (depth
// scale, ground water, special column) and the object frames.
bool IsDepthColumnKind(quint16 Kind);
bool IsStretchedColumnKind(quint16 Kind);
bool IsObjectFrameKind(quint16 Kind);
// The kind (the placement's Ident) of an element; 0 without a placement.
quint16 ElementKindOf(const TKClass_GraphicElementar& Element);

// The frame icon of the index (GetIconImageIndex), 16 × 16 pixels; a null image for an index
// the list does not hold.
QImage FrameIconImage(qint32 Index);

// The graphic element that contains other elements (class id 117): sub-object 1 the placement,
// sub-object 2 the element collection (GroupObjects). A plain group (kind KLOT_EGroup) holds,
// moves, selects, draws and copies its children as one unit; the single- and multi-object
// frames derive from it and bind the children to data.
//
// The group is the container: it calculates its children, elects the master depth column of an
// object frame and lines the other columns up with it, stretches the depth scales, grows around
// its children and keeps a minimum size. It declares the data-binding interface: the row of
// virtual data operations below, in their order, with the answers of a plain group (none, 0,
// false, empty or nothing); the frames override them. Children reach them through the element
// base's information services only.
class TKClass_GraphicGroup : public TKClass_GraphicElementar, public IKolvexGraphicGroupData {
    TK_DECLARE_CLASS(TKClass_GraphicGroup, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjGroupObjects = ObjGraphicProperties;
    // The editor's frame-icon list has no icon here.
    static constexpr qint32 NoIcon = -1;
    // The data source of the object frames that stands for the query through which they were
    // bound.
    static constexpr const char* SourceQueryDataSourceName = "->UTQREP";

    // Sub-object 2.
    TKClass_GraphicObjects* GroupObjects() const;

    // ---- Virtual data operations (the frames override them) ----

    virtual TKClass_KQSingleQueries* GetFrameQueries();
    // The loaded object the children draw; none.
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override;
    // The frame holds an object to draw: true.
    virtual bool HasData();
    // The frame query of that data-source name; none.
    virtual TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName);
    // The frame result of a source query of the group for the frame object (the query's
    // ActFrameResultNeeded): its result table with structure and rows, or none. Raises on query
    // errors. The table belongs to the query's cache.
    virtual TKClass_Table* GetGroupSourceQueryResult(TKClass_KQSingleQuery& Query, TPJO_Database& Database,
                                                     qint32 ObjectType, const QString& ObjectID);
    virtual qint32 GetGroupObjectCount();
    // The identifier of the frame object, and of its selected measurement point; empty.
    virtual QString GetGroupINVID();
    virtual QString GetGroupObjectINVID();
    // Adds the frame's object identifiers; nothing.
    virtual void GetGroupObjectIDs(TStringList& Items);
    // The measurement-point identifiers of the type for the children, with the frame object's
    // type and identifier; false, the list and the outputs empty.
    virtual bool GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                                   const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType,
                                   QString& ActFrameObjectID);
    virtual TKClass_DatabaseProject* GetGroupProject();
    virtual TPJO_Database* GetGroupDataBase();
    // Adds the data-source names of the frame queries; nothing.
    virtual void GetFrameQueryDataSources(TStringList& List);
    virtual void LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList);
    virtual TKClass_MesdataInvidList* GetGroupMessData();
    // The page split the master fills; none.
    TFlexPages* GetGroupFlexPages() override;
    virtual QString GetInvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex);
    virtual qint32 GetMFrameObjectCount();
    // The object of a multi-object frame at the 0-based index: with the measurement-point
    // identifiers of the type, or with the measurement point of a measurement-point hit; none.
    virtual TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, quint16 INVIDType,
                                                            TStringList& INVIDList, const QString& INVArten,
                                                            const QString& INVArtenField, bool INVArtenExcl,
                                                            qint32& ActFrameObjectType, QString& ActFrameObjectID);
    virtual TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, QString& MPointINVID,
                                                            qint32& ActFrameObjectType, QString& ActFrameObjectID);
    virtual QString GetMFrameObjectName(qint32 ObjectIndex);
    virtual QString GetMFrameObjectNameHint(qint32 ObjectIndex);
    virtual bool CheckFrameElevationChange();
    virtual void SetUpNewElementar(TKClass_GraphicElementar* NewElementar);
    // The index of the group's icon in the frame-icon list (FrameIconImage); NoIcon.
    virtual qint32 GetIconImageIndex();
    virtual void SetElementParams();
    virtual void RefreshData(bool ClearFrameQueryParams);
    // CalcDC may be none.
    virtual void ClearData(TKolvexDC* CalcDC, bool ClearFrameQueryParams);
    virtual void ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams,
                                      const TKClass_ProjectParams& DProjectParams, qint32 OLDLOCID, qint32 NEWLOCID);
    virtual void CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName);
    // A class that overrides one DATA_DataFromKOM or DATA_DataFromKQResult form adds a using
    // declaration of the others.
    virtual void DATA_DataFromKOM(TKolvexDC& CalcDC, IKolvexGraphicDataNode* KOMClass, bool AppendData);
    virtual void DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult, TKClass_KQSingleQuery* SourceQuery,
                                       IKolvexGraphicDataNode* SourceNode, bool AppendData, bool ClearFrameQueryParams);
    virtual void DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult);
    virtual void DATA_SetDatabaseConnection(TPJO_Database* DataBase);
    virtual void DATA_AllowAllLinkTypes();

    // ---- Group operations ----

    // A child lies on a visible layer.
    bool HasVisibleElements() const;
    // The sorter in list order: a child answering a calculation level above 0 (legend, data
    // sequence) is appended, every other child put in front. Then SetGroupElementParams runs
    // SetParams of each child in the sorter's order.
    void PrepareLinkSorter();
    void SetGroupElementParams();
    // The first depth column whose IsMaster is set; none.
    TKClass_GraphicElementar* GetGroupMasterElement() override;
    // The depth column of the largest positive final depth becomes the only master (the first
    // of equal depths); when that is not the former master, CalcOK is cleared on every depth
    // column. MaxTeufe is that depth (0 without master). The master or none.
    TKClass_GraphicElementar* SetGroupMasterElement() override;
    qint32 GetMaxBasePY() const override { return MaxBasePY; }
    // Scale of the group's scale parameters; nothing without them.
    void SetScale(quint32 NewScale);
    // With StartOnDataSequence: AutoRange on, RangeFrom and RangeTo 0.
    void ResetStartOnDataSequence();
    // Scale and inclination from the general data of the frame object: a ScaleField value from
    // 1 to 30000 ("," or ".") becomes Scale (rounded) and switches AutoScale and FitToPage off;
    // the angle factor is reset to 1 and, for an AngleField value from 0 to 90 (90 minus it with
    // AngleNullHorizontal) below 90, becomes its cosine. Other values change nothing.
    void CheckScaleField() override;

    qint32 CountElementsByType(quint16 WhatType) const;
    // Frees the children of those kinds and renumbers the collection's sort ids in list order.
    void RemoveElementsByType(const TKL_OTypeSet& WhatTypes);
    // The first child of the kind, on the layer of that name when a name is given; none.
    TKClass_GraphicElementar* FIND_ElementByIdent(quint16 AIdent, const QString& LayerName) const;
    // The first and the last child that is not selected; none.
    TKClass_GraphicElementar* GetFirstUnSelected(quint8 ActLayer, bool UseAllLayer) const;
    TKClass_GraphicElementar* GetLastUnSelected(quint8 ActLayer, bool UseAllLayer) const;

    // Widens the group's rectangle to hold every child's extent, right and bottom edges plus
    // the allowance (stretched columns only horizontally); world coordinates recomputed in any
    // case. Whether anything changed.
    bool Explose(qint32 Zugabe) override;
    // The minimum size: 100 × 100 raised by each child's minimum size; the group grows so that
    // each child reaches its minimum size inside it. Whether the group changed.
    bool CalcMinLimits();
    // A child is a depth column.
    bool HasVerticalScaleElements() const;
    // The depth range and the top (relative to the group) that the calculated depth columns
    // with pictures show on the 1-based page; 1e10, -1e10 and the largest integer when none
    // does or the group has no scale parameters.
    void GetMaxPageBegEndT(qint32 ThePage, double& BegT, double& EndT, qint32& MinYPos);
    // Recalculates every column-like child other than the master (depth columns, stretched
    // columns, samples texts, variable pictures, layer tables).
    void UpdateChildsByMaster(TKolvexDC& ACalcDC, TKClass_GraphicElementar* MasterEl);
    // Every stretched column takes the group's YPos and YWide.
    void StretchElements();
    // A child changed: keeps the zero lines of the depth columns level, elects the master anew
    // after a deletion, stretches and keeps the minimum size. Nothing during the graphic's
    // first calculation.
    void ParentUpdate(TKClass_GraphicElementar* AChild, TKL_PUType UpdateType) override;
    bool InParentUpdate() const override { return FInParentUpdate; }
    // MaxBasePY := the largest BasePY of the borehole-log and well children.
    void CalcMaxBasePY();
    // The icon of GetIconImageIndex at the world position (1/10 mm), 2 device pixels right and
    // down, with the raster operation; nothing without an icon, on a section or site-plan layer
    // or on a device without raster operations.
    void DrawIcon(TKolvexDC& DrawDC, const TWO_System& World, qint32 IconPosWX, qint32 IconPosWY, quint32 ROP3);
    // Asks every variable-picture child whether its archive documents changed.
    bool ADCDataChanged(TPJO_Database* DataBase);
    // Recalculates each child that draws the series of all objects of a multi-object frame.
    bool RedrawAllMFrameDataSequences();
    // The virtual form on a calculation context of the reference device, under the busy
    // cursor.
    void DATA_DataFromKOM(IKolvexGraphicDataNode* KOMClass, bool AppendData);
    // The loaded object of the location, loaded into LoadedSVs from the group's database when
    // it is not there; none without a database. A loading error during the graphic's first
    // calculation goes to its exception list (none returned), otherwise it passes on.
    TKClass_LoadedKolvexObject* DATA_TryLoadLocation(const QString& PRJID, qint32 LOCID);

    // The loaded objects (run time, owned).
    TKClass_LoadedKolvexObjects* LoadedSVs() const { return FLoadedSVs.get(); }
    // An empty project object with the basic macros, standing for the database when macros are
    // resolved without an object; made on first use, owned.
    TKClass_LoadedKolvexObject* DatabaseSV();

    // ---- Run time ----
    // The largest final depth of the depth columns (the master election).
    double MaxTeufe = 0;
    // The largest vertical base offset of the log and well children (CalcMaxBasePY).
    qint32 MaxBasePY = 0;

    // ---- Quick views, portal requests and the master frame query (TK_GraphicGroup_Portal.cpp) ----

    // The vertical scale (TKClass_QVC_ScaleParamsVerScale): an object frame with depth columns
    // handles it; preparing copies its Scale and unit-factor name; a change keeps a user page
    // break proportional, sets the scale and recalculates the frame.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    // With a database: the run-time parameters of the frame queries from the request's query
    // values (values only, never query text); none clears nothing and sets nothing.
    void DATA_PortalParamsToFrameQueries(const TKO_PortalData* PortalData);
    // Binds an object frame for a portal request (or none) on the database: to the request's
    // object identifiers (16 characters, the location number in 7 to 10; others are dropped with
    // a line in the graphic's exception list), else to the result of the master query (the first
    // frame query run without dialog), else to the database alone. Other groups do nothing.
    void DATA_ExecuteMasterFrameQuery(TPJO_Database* DataBase, const TKO_PortalData* PortalData);
    // Frame queries that no child uses (after the first of two or more) and data sources the
    // children use that the frame lacks, one protocol line each; then the element's own check and
    // each child's.
    void PORTAL_CheckGraphic(TStringList& Protocol) override;

    // ---- Element operations ----

    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // TKFrame_SimpeGroupPos.
    TK_KolvexClass GetGraphicBasicFrameClass() const override;
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    qint32 CountSelected(quint8 ActLayer, bool AllLayers, TObjPointerColl* Holder) override;
    void SelectionOutline(TKolvexDC& DC, const TWO_System& World, const QList<QPoint>& AnchorPoints,
                          const std::optional<QPoint>& PositionPoint, qint32 HandleSize) override;
    void DrawSelection(TKolvexDC& DC, const TWO_System& World, bool AllLayers, quint8 ActLayer) override;
    void SetSelection(TKolvexDC& DC, const TWO_System& World, bool Select, bool AllLayers, quint8 ActLayer) override;
    void SetSelectionFlag(bool Value) override;
    // Light grey corner marks and, with the editor option ShowFrameIcons, the icon (SRCAND).
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // The group's marks (DrawToDevice) when it lies on a visible layer, DrawGroup is set, the
    // layer is OnlyLayer (or that is -1) and the active layer (or all layers are in use) and
    // the extent meets ClipRect; the children (into an export block of the group) with
    // DrawEmptyFrames or HasData. Whether the group lies on a visible layer.
    bool CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                   const TWO_System& World) override;
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    void DoCopyToClipBoard(bool CopyAll, TK_Kolvex& Collection) override;
    void CreateOutPutCollection(const TKL_DrawOptions& DrawOptions, TObjPointerColl& Collection) override;
    void FindElementsByName(const QString& Name, TObjPointerColl& Collection) override;
    void CalcWorldCoord() override;
    void ResetMoveStatus() override;
    void MoveBy(qint32 ByX, qint32 ByY) override;
    void PageSizeChanged(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight) override;
    bool PageSizeCanChange(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight) override;
    // With Ctrl every child scales to the new rectangle; otherwise only when the children
    // (the stretched columns aside) no longer fit into it.
    void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY,
                    bool CtrlPressed) override;
    // The element's own calculation, then each child in list order. An object frame elects its
    // master and stretches first; with a master only the master and the children that are no
    // depth column are calculated, the others follow the master (UpdateChildsByMaster), then
    // CalcMaxBasePY.
    void CalcDraw(TKolvexDC& CalcDC) override;
    qint32 GetPageC() override;
    void ChangeLayer(quint8 NewLayer, bool OnlySelected) override;
    void AddStyleIncludeChilds(quint16 Style) override;
    void RemoveStyleIncludeChilds(quint16 Style) override;
    // Message 1063 "Group".
    QString GetObjName() override;
    bool DisableMFrameObjektListWork() override;
    // None for a plain group.
    TKClass_ScaleParams* GetGroupScaleProperties() override;
    void CreateAllPictures() override;
    double GetMaxTiefeParams() override;
    void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap) override;
    QString PORTAL_RenderDiv(const TWO_System& World) override;
    void ATTRIBUTES_Clear() override;
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List) override;

    // ---- Class-level answers ----

    // ElementName, else message 1063 "Group".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 62; }
    // The element collection.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // The placement's Ident becomes KLOT_EGroup.
    void AfterInitProperties() override;

protected:
    TKClass_GraphicGroup();
    ~TKClass_GraphicGroup() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

    // The child at the index; none for an item that is not an element.
    TKClass_GraphicElementar* Child(qsizetype Index) const;
    qsizetype ChildCount() const;
    // The union of the children's extents, the stretched columns left out; false when there is
    // none.
    bool ChildrenExtent(TKRect& Extent) const;
    // CalcDraw of the child; an error goes into the graphic's exception list during its first
    // calculation and passes on otherwise.
    void CalcChild(TKolvexDC& CalcDC, TKClass_GraphicElementar& Child);

    // ---- Shared by the object frames ----

    // A copy of the single query the frame is bound through, owned by the frame (the result it
    // came from may go first); none for none.
    TKOwned<TK_Kolvex> CopyFrameSourceQuery(TK_Kolvex* SourceQuery);
    // SQuery for "->UTQREP" (any case), else the frame query of that data-source name.
    TKClass_KQSingleQuery* FrameSourceQuery(const QString& SourceName, TKClass_KQSingleQuery* SQuery);
    // The open database of the configured list with that name; none.
    TPJO_Database* OpenFrameDatabase(const QString& Name) const;
    // The project of the parameters through the database list, with a choice of another
    // database when AllowChoose and a user can be asked (a changed database marks the graphic
    // changed).
    TKClass_DatabaseProject* ProjectNeededForFrame(TKClass_ProjectParams& Project, bool AllowChoose);
    // The measurement data of the listed measurement points from the group's database into
    // MessData; nothing without either.
    void LoadFrameMessData(TKClass_MesdataInvidList* MessData, const TStringList& AInvidList,
                           const TStringList& ADatTypList);
    // The new child's parameters; a new depth column elects the master.
    void SetUpNewFrameElement(TKClass_GraphicElementar* NewElementar);

    // Sets InParentUpdate for its lifetime and restores it on every exit.
    class TParentUpdateScope {
    public:
        explicit TParentUpdateScope(TKClass_GraphicGroup& Group)
            : FGroup(Group)
            , FPrevious(Group.FInParentUpdate)
        {
            Group.FInParentUpdate = true;
        }
        ~TParentUpdateScope() { FGroup.FInParentUpdate = FPrevious; }
        TParentUpdateScope(const TParentUpdateScope&) = delete;
        TParentUpdateScope& operator=(const TParentUpdateScope&) = delete;

    private:
        TKClass_GraphicGroup& FGroup;
        bool FPrevious;
    };

private:
    TKOwned<TKClass_LoadedKolvexObjects> FLoadedSVs;
    TKOwned<TKClass_LoadedKolvexObject> FDatabaseSV;
    bool FInParentUpdate = false;
    // The children in the order of SetGroupElementParams; does not own them.
    TObjPointerColl FLinkSorter;
};
