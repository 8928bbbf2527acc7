#pragma once

// STORED FORMAT: every graphic element of graphic documents and layouts derives from the element
// base; its schema gives the sub-objects every element class stores. A change needs a round-trip
// test.

#include "core/model/TK_FrameModelAccess.h"   // IKolvexElementProblemInfo, TKL_ProblemInfo
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QRegion>

#include <memory>
#include <optional>

class QPicture;
class TADC_EGISMapInfo;
class TKClass_EGIS_MapLayout;
class TKClass_Font;
class TKClass_GraphicBasic;
class TKClass_GraphicElementAttributes;
class TKClass_GraphicObjectLink;
class TKClass_GraphicSymbol;
class TKClass_GrfExpGroup;
class TKClass_IDList;
class TKClass_KLConditionLinks;
class TKClass_Line;
class TKClass_LinkMap;
class TKClass_LoadedKolvexObject;
class TKClass_ScaleParams;
class TKClass_SignOutLine;
class TKClass_View3DRenderer;
class TKolvexDC;
class TLTO_CalculatedLocTypeVars;
class TObjPointerColl;
class TPJO_Database;
class TStringList;
class TWO_System;

// The base of every drawn element of a graphic document (class id 110): texts, shapes,
// pictures, legends, reports, charts, logs, wells, samples, groups and object frames. Element
// classes declare sub-object 1, the placement (TKClass_GraphicBasic, read through Basic), and
// sub-object 2, their main parameter object (GraphicProperties); further sub-objects from 3 on.
// The base declares none of its own.
//
// The element is also the run-time object that is calculated, drawn, hit-tested and edited. Its
// virtual operations follow in the order of the element's operation list, each with the answer
// of the base; element classes override them by name. Coordinates are 1/10 mm of the page.
class TKClass_GraphicElementar : public TK_Kolvex, public IKolvexElementProblemInfo {
    TK_DECLARE_CLASS(TKClass_GraphicElementar, TK_Kolvex)
public:
    static constexpr quint8 ObjBasic = 1;
    static constexpr quint8 ObjGraphicProperties = 2;

    // ---- Properties (a none answer: the element has no such part) ----

    virtual quint8 CalculationLevel() const;
    // Sub-object 1; none on an element class that declares no placement.
    virtual TKClass_GraphicBasic* Basic() const;
    // Vertical moving is not allowed (style bit 4 clear). Writing true clears the bits 4 and 16,
    // false sets them; then CheckStyle.
    virtual bool FixedVertical() const;
    virtual void SetFixedVertical(bool Value);
    // The same with the bits 2 and 8.
    virtual bool FixedHorizontal() const;
    virtual void SetFixedHorizontal(bool Value);
    virtual TKClass_GraphicElementAttributes* Attributes() const;
    // Stores left, top, width and height in Basic, then SetExtention and CalcWorldCoord.
    virtual void SetElementRectangle(const QRect& Value);
    virtual TKClass_SignOutLine* SignOutLine() const;
    virtual TKClass_Line* OutLine() const;
    virtual TKClass_Font* Font() const;
    virtual TKClass_GraphicSymbol* Symbol() const;
    virtual TKClass_GraphicObjectLink* GraphicObjectLink() const;
    virtual TKClass_KLConditionLinks* ConditionLinks() const;
    virtual TKClass_EGIS_MapLayout* EGISMapLayout() const;

    // Left, top, width and height of Basic; empty without one.
    QRect ElementRectangle() const;
    // The cached drawing of the element for the screen, or none. Owned by the element.
    const QPicture* ScreenBuffer() const { return FScreenBuffer.get(); }
    // ElementName of Basic. (In a graphic a whole number names a section scene of the element's
    // layer; the graphic document adds that.)
    QString LinkCompareName() const;
    // The colour of the selection marks. When it is the editor's default selection colour and
    // the element is fixed, the fixed selection colour; when it is the highlight colour and the
    // element is fixed, 0xFF0000.
    quint32 SelectionColor() const;
    void SetSelectionColor(quint32 Value) { FSelectionColor = Value; }

    // ---- Virtual operations ----

    // ScreenRefreshRectangle := ExtR, returned. Elements that draw beyond their extent enlarge it.
    virtual TKRect CalculateScreenRefreshRectangle();
    // The key of the placement's editor frame: TKFrame_BasicRectPos.
    virtual TK_KolvexClass GetGraphicBasicFrameClass() const;
    // Sub-object 2.
    virtual TK_Kolvex* GraphicProperties() const;
    // Frees the cached drawing.
    virtual void ClearScreenBuffer();
    // The element depends on the element of that link name: false here.
    virtual bool IsLinkedTo(const QString& LinkName);

    // -- Calculation and drawing: property changes (the calculation and drawing work fills
    //    them; nothing here).
    virtual void PropertyChangeRedraw(TK_Kolvex* Sender);
    virtual void PropertyChangeCalcDraw(TKolvexDC& CalcDC, TK_Kolvex* Sender);
    virtual void PropertyChangeCalcDrawPict(TKolvexDC& CalcDC);
    virtual void PropertyChangeRange(TKolvexDC& CalcDC);
    virtual void PropertyChangeScale(TKolvexDC& CalcDC);

    // Shows the property editor: the graphic document posts command 25 to its message window;
    // nothing outside a graphic.
    virtual void ShowProperties();
    // Loads the sign and symbol libraries the element names (calculation and drawing; nothing
    // here).
    virtual void LoadSgnSymTabs(const QString& DefaultSignLib);

    // -- Geometry and selection (TK_GraphicElementar_Geometry.cpp).
    // The point (1/10 mm) lies in ExtR, the left and top edges inside, the right and bottom edges
    // outside; the tolerance is not used here.
    virtual bool CheckSelectableOnPoint(const QPoint& Point, qint32 Tolerance);
    // 1 and the element added to the holder (when given) when IsSelected, else 0.
    virtual qint32 CountSelected(quint8 ActLayer, bool AllLayers, TObjPointerColl* Holder);
    // A square handle of 2 × HandleSize + 1 pixels on each corner of ExtR that is neither the
    // position point nor an anchor point (page units), with the pen and brush selected.
    virtual void SelectionOutline(TKolvexDC& DC, const TWO_System& World, const QList<QPoint>& AnchorPoints,
                                  const std::optional<QPoint>& PositionPoint, qint32 HandleSize);
    // The selection marks when IsSelected (DrawSelectionMarks).
    virtual void DrawSelection(TKolvexDC& DC, const TWO_System& World, bool AllLayers, quint8 ActLayer);
    // Nothing without all layers for an element of another layer, nothing on a section or
    // site-plan layer; otherwise, when the flag changes, the marks are drawn (inverting, so the
    // second drawing removes them) and the flag is stored.
    virtual void SetSelection(TKolvexDC& DC, const TWO_System& World, bool Select, bool AllLayers,
                              quint8 ActLayer);

    // Writes Selected of Basic.
    virtual void SetSelectionFlag(bool Value);

    // -- Calculation and drawing: outlines, fills and output (the calculation and drawing work
    //    fills GetObjectContureRegion, DrawObjectVectorFillToIO, DrawToDevice and CheckDraw; the
    //    others are the element classes' own drawing and do nothing here).
    virtual QRegion GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World, qint32& ShadeFactor);
    // A filled element draws its outline path with the pen and brush already selected.
    virtual void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options);
    // Writes the outline to the DXF export.
    virtual void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options);
    // Writes a solid hatch to the DXF export.
    virtual void DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup);
    virtual void DrawObjectVectorFillToIO(TKClass_GrfExpGroup& ExportGroup, const TWO_System& World);
    // The element's drawing proper.
    virtual void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                 const TWO_System& World);
    virtual void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& World);
    // The options are the caller's copy: a change is seen by the elements drawn after it in one pass.
    virtual bool CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                           const TWO_System& World);

    // -- Geometry: rubber bands, in page units through the world with the caller's pen and
    //    brush. Corner 0 shifts ExtR by both offsets; 1 moves left and top, 2 top and right,
    //    3 left and bottom, 4 right and bottom; other corners draw nothing.
    virtual void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World);
    // The rectangles of the page's position record: the old-new one for change status 1 and 2,
    // the new one for 0 and 1.
    virtual void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World);
    // ExtR with a dotted pen of the colour and no brush (placeholder of an element that cannot be
    // drawn).
    virtual void DrawErrorFaks(TKolvexDC& DC, const TWO_System& World, quint32 Color);
    // Moving a large element: without Restore the device area under the moved refresh rectangle
    // is kept in the document's back-buffer image and the element drawn there for real (the
    // placement shifted for the drawing only); with Restore the kept area is copied back. Needs
    // a device context on an image and a document's buffer; nothing otherwise.
    virtual void DrawFaksXYBuffered(TKolvexDC& DC, bool Restore, qint32 ByY, qint32 ByX, const TWO_System& World);

    // -- Calculation and drawing: clipboard and output selection (the calculation and drawing
    //    work fills them; nothing and false here).
    virtual void DoCopyToClipBoard(bool CopyAll, TK_Kolvex& Collection);
    virtual bool CheckOutPutOptions(const TKL_DrawOptions& DrawOptions);

    // Adds the element when CheckOutPutOptions passes (groups add their children).
    virtual void CreateOutPutCollection(const TKL_DrawOptions& DrawOptions, TObjPointerColl& Collection);
    // Adds the element when its ElementName equals the name, ignoring case.
    virtual void FindElementsByName(const QString& Name, TObjPointerColl& Collection);

    // ExtR := the placement rectangle (all zero without a placement).
    virtual void SetExtention();

    // -- Geometry: world coordinates, moving and scaling.
    // RXPos, RYPos by the page's conversion, RXWide, RYWide by the projection factors; all 0
    // without a page.
    virtual void CalcWorldCoord();
    // With Shift: the offsets of corner 1-4 that make the new shape a square of the smaller side.
    virtual void ShiftKorr(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY);

    // WasVertMoved := false.
    virtual void ResetMoveStatus();

    // Shifts the placement (only x after a group moved the element vertically), tells the group
    // of a vertical move, and marks the old and new refresh rectangles.
    virtual void MoveBy(qint32 ByX, qint32 ByY);
    // Follows the page size by the anchors (dynamic: proportionally). An old size of 0 leaves
    // that axis unchanged.
    virtual void PageSizeChanged(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight);
    virtual bool PageSizeCanChange(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight);
    // The offsets of a drag (corner 0 moves, 1-4 the corners) as the element allows them: the
    // rectangle rule here.
    virtual void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed);
    // Applies a corner drag: the rectangle rule here.
    virtual void CornerMove(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY, bool CtrlPressed);
    // Follows the group's new rectangle: the rectangle rule here. Nothing outside a group.
    virtual void ScaleToNewGroupSize(const TKRect& NewGroupRect);
    // A new element from the editor: size, both real widths and the layer.
    virtual void AfterInsert(qint32 Width, qint32 Height, double RealSize, quint8 Layer);

    // MinXWide and MinYWide of Basic (-1 without a placement).
    virtual void GetMinXY(qint32& MinX, qint32& MinY);
    // The width a column element needs for a user width, and its depth range: all zero and false
    // here. An element class that overrides one form adds a using declaration of the other.
    virtual bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth);
    // The first form with user width -1.
    virtual bool GetMinElWide(double& TopDepth, double& BottomDepth);

    // -- Calculation and drawing (the calculation and drawing work fills it; nothing here).
    virtual void CalcDraw(TKolvexDC& CalcDC);

    // Elements made of generated sub-elements rebuild them: nothing here.
    virtual void BuildGraphicSubElements();
    // The page count of the group's page split (GetPageC of the nearest group); 1 without a group.
    virtual qint32 GetPageC();
    virtual bool KeepInSectionBreakOff();

    // -- Geometry: snapping and the position record.
    // The first corner of ExtR (top-left, top-right, bottom-left, bottom-right) within ± 20 of the
    // point, the edges included.
    virtual bool SnapPoint(TK_Kolvex* Page, const QPoint& Point, QPoint& SnappedPoint);
    // Fills the page's position record from the placement (mode 1) and applies the pending drag
    // (mode 2): the rectangle rule here. Nothing without a page.
    virtual void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY);

    // Axis lengths of charts: none here.
    virtual bool POSITION_CanChangeAxisLength();
    virtual void POSITION_GetAxisLenghts(qint32& XLength, qint32& YLength);
    virtual void POSITION_SetAxisLenghts(qint32 XLength, qint32 YLength);
    // RightIParam -1, empty RightDParam and RightRect.
    virtual void GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo);
    // Sets Layer of Basic, unless OnlySelected is asked and the element is not selected.
    virtual void ChangeLayer(quint8 NewLayer, bool OnlySelected);
    // Sets (clears) the bits in Style of Basic; groups also in their children.
    virtual void AddStyleIncludeChilds(quint16 Style);
    virtual void RemoveStyleIncludeChilds(quint16 Style);
    // Elements that must keep some style bits restore them: nothing here.
    virtual void CheckStyle();
    virtual QString GetObjName();
    // Problem 1180 "The element will be shown correctly.", no solution, empty texts.
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // The calculation protocol: empty here.
    void GetProtokoll(QString& Text) override;
    virtual quint8 GetDataSourceType();

    // -- Information: parameter names of the property trees (the information work fills the
    //    conversions; the name unchanged and an empty parameter name here).
    virtual QString GetEmptyParameterTVName();
    virtual QString GetParameterTVName(const QString& ParameterName);
    virtual QString GetTVParameterName(const QString& Caption);

    // Reports and tables export their content: nothing here.
    virtual bool CanExportToExcel();
    virtual void ExportToExcel();
    virtual void ExportToCSV();
    virtual bool DisableMFrameObjektListWork();

    // -- Group data. The nearest group (an element of class id 117 above the element, or the
    //    element itself for GetLoadedFrameObject) answers; none, nothing without a group.
    // GetFirstFrameObject of the group. Not owned by the caller.
    virtual TKClass_LoadedKolvexObject* GetLoadedFrameObject();
    // GetGroupScaleProperties of the nearest group above the element.
    virtual TKClass_ScaleParams* GetGroupScaleProperties();
    // CreateAllPictures of the nearest group above the element.
    virtual void CreateAllPictures();

    // CalcOK := false, then ClearElementPictures and CreateElementPictures.
    virtual void SetParams();
    // Column elements free and build their picture records: nothing here.
    virtual void ClearElementPictures();
    virtual void CreateElementPictures();
    // Depths of the element's data (metres): 0 here.
    virtual double GetMinTiefe();
    virtual double GetMaxTiefe();
    virtual double GetMaxTiefeParams();
    virtual bool HasPict();
    virtual qint32 PictCount();
    // Bottom and top depth of a picture.
    virtual double PictLG(qint32 Picture);
    virtual double PictHG(qint32 Picture);
    // The sum of the picture thicknesses and the largest one: 0, 0 here.
    virtual void GetSumAndMae(double& Sum, double& Mae);

    // -- Calculation and drawing: page depth bounds (the calculation and drawing work fills
    //    them; 0 here).
    virtual double GetPageBeg(qint32 Page);
    virtual double GetPageEnd(qint32 Page);

    // Depth texts as absolute elevations, as inclined lengths: false here.
    virtual bool UseAbsoluteTiefenText();
    virtual bool UseAngleTiefenText();
    virtual qint32 GetDefaultBasePX();
    virtual qint32 CalculateBasePX(const TWO_System& World);
    virtual qint32 CalculateBasePY(const TWO_System& World);
    // The error code of the preparation: 0 (none) here.
    virtual quint8 PrepareCalculation(const TWO_System& World);
    virtual void ReleaseCalculation();
    // Column elements place the text of one picture: false here.
    virtual bool CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double Thickness,
                                qint32 Picture);
    virtual bool MOUSE_DblClickHandled(const QPoint& Point);
    // Elements that show archive documents answer whether they changed: false here.
    virtual bool DOCUMENTS_ADCDataChanged(TPJO_Database* Database);
    virtual bool INFO_ElementDrawAllMFrameSeries();

    // -- Services: quick views, variables, portal, legends, attributes, maps and 3-D. Element
    //    classes that take part override them; none, false, empty or nothing here.
    virtual TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting);
    virtual bool QView_PrepareConfigClass(TK_Kolvex* QVSetting);
    virtual void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode);
    virtual bool QView_HasQVSelectors(TStringList* List);
    virtual bool QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter);
    virtual bool LOCVARS_AddInfoOK(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables);
    // The graphic document's portal output is on (EnablePortalFunctions of its extra
    // configuration); false outside a graphic.
    bool PortalEnabled() const;
    virtual void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMap& LinkMap);
    virtual QString PORTAL_RenderDiv(const TWO_System& World);
    virtual QString PORTAL_RenderText();
    virtual void PORTAL_CheckGraphic(TStringList& Protocol);
    virtual void FinalLegendCalculation();
    virtual void RefreshDependingElements();
    virtual TK_Kolvex* GetLegendItems();
    virtual void CalculateLegend(qint32 SeriesNumber, TK_Kolvex* SeriesPictures);
    // Empties the attribute record of an element that has attributes (the attribute work fills
    // it with the attribute class; the base has no attributes).
    virtual void ATTRIBUTES_Clear();
    virtual qint32 ATTRIBUTES_GetType();
    virtual void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List);
    virtual bool EGIS_AssignMap(TK_Kolvex* MapDocument, qint32 LinkType);
    virtual bool EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool UseInstance);
    virtual TADC_EGISMapInfo* EGIS_GetMapInfo();
    virtual void MFrameGetUsedObjects(TKClass_IDList& IDs);
    virtual bool MFrameElevation(double& Elevation);
    virtual QString MFrameCurrentSelectedObjectINVID();
    virtual void SFrameGetFrameInfo(qint32& ObjectType, QString& ObjectID);
    virtual void VIEW3D_InitRenderer(TK_Kolvex* MapLayer);
    virtual TKClass_View3DRenderer* VIEW3D_GetRenderer();

    // ---- Geometry answers (TK_GraphicElementar_Geometry.cpp) ----

    // Style bits of Basic; false without a placement.
    bool IsFixed() const;
    bool CanSelect() const;
    bool CanMoveH() const;
    bool CanMoveV() const;
    bool CanScaleH() const;
    bool CanScaleV() const;
    bool CanDeleteInGroup() const;
    void AddStyle(quint16 Style);
    void RemoveStyle(quint16 Style);

    // Layer tests on the document's layers; outside a graphic all false except
    // ElementOutDestinationOK, which is true.
    bool ElementInVisibleLayer() const;
    bool ElementInSectionLayer() const;
    bool ElementInSitePlanLayer() const;
    bool UseAllLayers() const;
    bool ElementInWorkLayer() const;
    bool ElementOutDestinationOK(TKL_DestType Destination) const;
    bool IsInLayout() const;
    // The layer number and its name (empty when the layer is not listed).
    void GetLayerName(quint8& Number, QString& Name) const;
    // A group is an ancestor.
    bool InGroup() const;

    // The document's update areas (page units); nothing outside a graphic.
    void AddRectToUpdOld(const TKRect& Rect);
    void AddRectToUpdNew(const TKRect& Rect);
    void ClearRectUpdNew();
    // The union of the refresh rectangle before and after recomputing it.
    TKRect UnionScreenRefreshRectanglePropertyChange();
    qint32 ScreenRefreshRectangleWidth() const;
    qint32 ScreenRefreshRectangleHeight() const;
    // The placement rectangle in device pixels.
    TKRect GetScreenRect(const TWO_System& World) const;

    // In the work layer, selectable and CheckSelectableOnPoint.
    bool IsSelectableOnPoint(const QPoint& Point, qint32 Tolerance);
    // Selected, and all layers in use or the element's layer active.
    bool IsSelected(quint8 ActLayer, bool AllLayers) const;
    // The handles in the selection colour, the position point and the anchor points as the
    // editor options ask, in the not-xor mix mode; the device context's state is restored.
    void DrawSelectionMarks(TKolvexDC& DC, const TWO_System& World);
    // The corners of ExtR the anchor type holds.
    QList<QPoint> AnchorPoints() const;

    // The width the first form of GetMinElWide reports for the user width.
    qint32 GetSceneWide(qint32 UserWidth);
    // Explose of the element's group with the allowance; false without a group.
    bool PARENTGROUP_Explose(qint32 Zugabe);

    // ---- Class-level answers ----

    // The element's frame key: the element itself (TKFRM_ElementarBasic) when it is edited,
    // TKHint_DblClickSelect when the frame is asked for on behalf of another object.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Collection items are compared by their user class name.
    bool CollectionCompareItemID(QString& id) const override;
    // Computes ExtR (SetExtention).
    void AfterInitProperties() override;

    // ---- Run-time members ----

    // Extent: XPos, YPos, XPos + XWide, YPos + YWide.
    TKRect ExtR;
    // Area to repaint when the element changes.
    TKRect ScreenRefreshRectangle;
    // The group already aligned the element vertically during the current move.
    bool WasVertMoved = false;
    // The master element of its object frame, whose depth layout the others follow.
    bool IsMaster = false;
    bool CalcOK = false;
    qint32 InnerRight = 0;
    qint32 InnerBottom = 0;
    quint8 CalcError = 0;
    qint32 ScreenRealPictureBegin = 0;
    qint32 ScreenActTextBegin = 0;
    qint32 ScreenActTextEnd = 0;
    qint32 ScreenTextBlockHigh = 0;
    qint32 AlignedTextBlockTop = 0;
    qint32 RealMLineTextXWide = 0;
    // The element's text held a selector placeholder.
    bool HasSelectorContent = false;

protected:
    TKClass_GraphicElementar();
    ~TKClass_GraphicElementar() override;

    // The rules element classes choose from: the rectangle rules of the base and the ellipse
    // rules of the classes placed about their centre.
    // A fixed element gets no offsets; without moving (for a corner also without scaling) an
    // axis gets none. False when both offsets are 0.
    bool BasicByXByY(qint32 Corner, qint32& ByX, qint32& ByY) const;
    void CheckByXByYRectangle(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize,
                              bool ShiftPressed);
    // For a corner the new width and height come back in place of the offsets.
    void CheckByXByYEllipse(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed);
    // The edges of a corner drag applied to position and size.
    static void IntDoCornerMove(qint32 Corner, qint32 ByX, qint32 ByY, qint32& XPos, qint32& YPos, qint32& XWide,
                                qint32& YWide);
    void CornerMoveRectangle(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY);
    // ByX and ByY are the new width and height of CheckByXByYEllipse.
    void CornerMoveEllipse(TKolvexDC& CalcDC, qint32 ByX, qint32 ByY);
    void ScaleToNewGroupSizeRectangle(const TKRect& NewGroupRect);
    void ScaleToNewGroupSizeEllipse(const TKRect& NewGroupRect);
    void SetPosPointRectangle(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY);
    void SetPosPointEllipse(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY);
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

    std::unique_ptr<QPicture> FScreenBuffer;
    quint32 FSelectionColor = 0;

private:
    // The nearest element of the group class above this one; none outside a group.
    TKClass_GraphicElementar* EnclosingGroup() const;
};

// The keys of the hint frames (empty model classes): double-click selects an element inside a
// group, the element's properties, element information, the calculation protocol.
class TKHint_DblClickSelect : public TK_Kolvex {
    TK_DECLARE_CLASS(TKHint_DblClickSelect, TK_Kolvex)
protected:
    TKHint_DblClickSelect() = default;
};

class TKHint_Eigenschaften : public TK_Kolvex {
    TK_DECLARE_CLASS(TKHint_Eigenschaften, TK_Kolvex)
protected:
    TKHint_Eigenschaften() = default;
};

class TKHint_ElementInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKHint_ElementInfo, TK_Kolvex)
protected:
    TKHint_ElementInfo() = default;
};

class TKHint_Protokoll : public TK_Kolvex {
    TK_DECLARE_CLASS(TKHint_Protokoll, TK_Kolvex)
protected:
    TKHint_Protokoll() = default;
};
