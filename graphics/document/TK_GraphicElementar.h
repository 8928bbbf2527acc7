#pragma once

// STORED FORMAT: every graphic element of graphic documents and layouts derives from the element
// base; its schema gives the sub-objects every element class stores. A change needs a round-trip
// test.

#include "core/model/TK_FrameModelAccess.h"   // IKolvexElementProblemInfo, IKolvexGraphicElementAccess
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QRegion>

#include <exception>
#include <memory>
#include <optional>

class IKolvexGraphicGroupData;
class TADCGraphicADCs;
class TADCObject;
class TADCObjectsCache;
class TKClass_Selector;
class IKolvexGraphicNotificationSink;
class QImage;
class QPicture;
class TFlexPages;
class TADC_EGISMapInfo;
class TKClass_EGIS_MapLayout;
class TKClass_DatabaseProject;
class TKClass_Font;
class TKClass_Graphic;
class TKClass_GraphicBasic;
class TKClass_GraphicElementAttributes;
class TKClass_GraphicGroup;
class TKClass_GraphicObjectLink;
class TKClass_GraphicObjects;
class TKClass_GraphicPage;
class TKClass_GraphicSymbol;
class TKClass_GrfExpGroup;
class TKClass_IDList;
class TKClass_KLConditionLinks;
class TKClass_KLLinkParams;
class TKClass_KolvexTree;
class TKClass_KQSingleQuery;
class TKClass_Line;
class TKClass_LinkMapItems;
class TKClass_LoadedKolvexObject;
class TKClass_MeasurementDescription;
class TKClass_MesdataInvidList;
class TKClass_ObjectTypeDefinitions;
class TKClass_ProjectParams;
class TKClass_ScaleParams;
class TKClass_SignOutLine;
class TKClass_View3DRenderer;
class IKolvexVectorLayer3D;
class TKO_SectionTool;
class TKolvexDC;
class TLTO_CalculatedLocTypeVars;
class TObjPointerColl;
class TPJO_Database;
class TStringList;
class TWO_System;
struct TPageInformation;

// The base of every drawn element of a graphic document (class id 110): texts, shapes,
// pictures, legends, reports, charts, logs, wells, samples, groups and object frames. Element
// classes declare sub-object 1, the placement (TKClass_GraphicBasic, read through Basic), and
// sub-object 2, their main parameter object (GraphicProperties); further sub-objects from 3 on.
// The base declares none of its own.
//
// The element is also the run-time object that is calculated, drawn, hit-tested and edited. Its
// virtual operations follow in the order of the element's operation list, each with the answer
// of the base; element classes override them by name. Coordinates are 1/10 mm of the page.
//
// Calculation and drawing (TK_GraphicElementar_Calculation.cpp, TK_GraphicElementar_Drawing.cpp):
// the base orchestrates, element classes supply the parts. A column element that continues over
// pages (log, well, samples, data sequence) overrides HasPict, PictCount, PictHG, PictLG,
// GetSumAndMae, CalculateBasePY, PrepareCalculation, CalculatePlace and ReleaseCalculation and
// runs DoCalculation from its CalcDraw; a filled element overrides SignOutLine, OutLine,
// DrawObjectContureToDevice, DrawObjectContureToIO, DrawObjectHatchToIO and, for a true outline,
// GetObjectContureRegion; an element with its own drawing overrides DrawToDevice or
// IntDrawToDevice, and one whose drawing is expensive calls EMFDrawToDevice from DrawToDevice.
// Calculation failures never raise: CalcOK stays false and CalcError holds the code (1 master
// not calculated, 2 automatic scaling failed, 3 a text cannot be placed, 4 more than 1000 pages,
// 5 too narrow, 7 no master element; 10 and 11 element classes; others PrepareCalculation's).
// Layout measurements take the 96-dpi reference device (KolvexReferenceDevice), so that a page
// split is the same on every machine.
//
// Information (TK_GraphicElementar_Information.cpp): elements find linked elements by name, ask
// their group (TKClass_GraphicGroup) for the frame object, project, database, frame queries and
// measurement data through the group's virtual data operations, ask the graphic document for
// page and file facts, report their problem, convert the names of parameter trees and add the
// calculated variables of text macros.
class TKClass_GraphicElementar : public TK_Kolvex,
                                 public IKolvexElementProblemInfo,
                                 public IKolvexGraphicElementAccess,
                                 public IKolvexGraphicElementAttributesAccess {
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

    // -- Calculation and drawing: property changes. The graphics window calls them for the change
    //    codes of the selected element's frames; it empties the new update area before (206 and
    //    207 empty it here) and repaints it afterwards.
    // 201, 209: ClearScreenBuffer, FinalLegendCalculation, RefreshDependingElements, the refresh
    // rectangle added to the new update area.
    virtual void PropertyChangeRedraw(TK_Kolvex* Sender);
    // 202, 211, 213: FinalLegendCalculation, RefreshDependingElements, the refresh rectangle
    // added, CalcDraw.
    virtual void PropertyChangeCalcDraw(TKolvexDC& CalcDC, TK_Kolvex* Sender);
    // 203, 204, 212: the refresh rectangle added, ClearElementPictures, CreateElementPictures,
    // CheckNewMasterCalcDraw, RefreshDependingElements.
    virtual void PropertyChangeCalcDrawPict(TKolvexDC& CalcDC);
    // 207: CheckGroupScaleSettings, the new update area emptied, CreateAllPictures,
    // CheckNewMasterCalcDraw.
    virtual void PropertyChangeRange(TKolvexDC& CalcDC);
    // 206: CheckGroupScaleSettings, the new update area emptied, CheckNewMasterCalcDraw.
    virtual void PropertyChangeScale(TKolvexDC& CalcDC);

    // Shows the property editor: the graphic document posts command 25 to its message window;
    // nothing outside a graphic.
    virtual void ShowProperties();
    // With a fill: a non-empty DefaultSignLib first becomes the library name of the sign
    // definition, then that library is loaded into the sign registry; with a symbol, the library
    // of the symbol definition into the symbol registry. Load failures are ignored.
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

    // -- Calculation and drawing: outlines, fills and output (DrawObjectContureToDevice,
    //    DrawObjectContureToIO, DrawObjectHatchToIO and IntDrawToDevice are the element classes'
    //    own drawing and do nothing here).
    // Printer and HTML: the rectangle of ExtR in page units divided by the shade factor, the
    // largest trunc(|c| / 32000) + 1 over its four coordinates. Screen and DXF: ExtR in device
    // pixels, right and bottom one pixel larger, shade factor 1. Element classes return their
    // true outline.
    virtual QRegion GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World, qint32& ShadeFactor);
    // A filled element draws its outline path with the pen and brush already selected.
    virtual void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options);
    // Writes the outline to the DXF export.
    virtual void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options);
    // Writes a solid hatch to the DXF export.
    virtual void DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup);
    // The vector fill as an export block "KOLVEXSIGN" of the group, hatched by the sign registry
    // over the printer contour region, without automatic sign scaling.
    virtual void DrawObjectVectorFillToIO(TKClass_GrfExpGroup& ExportGroup, const TWO_System& World);
    // The element's drawing proper.
    virtual void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                 const TWO_System& World);
    // Fill and outline: into the export group when one is given (DrawSignOutlineToIO), else on
    // the device for the destination of the options (DrawSignOutlineToDevice). Element classes
    // replace it with their own drawing.
    virtual void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& World);
    // DrawToDevice with a copy of the options when CheckOutPutOptions passes; whether the element
    // was drawn. The options are the caller's copy: a change is seen by the elements drawn after
    // it in one pass.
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

    // -- Calculation and drawing: clipboard and output selection.
    // A copy of the element, owned by the collection, when CheckCopyToClipBoard passes.
    virtual void DoCopyToClipBoard(bool CopyAll, TK_Kolvex& Collection);
    // The element is output: not OnlyPolys or a line or polyline (kinds 25, 26), on a visible
    // layer, OnlyLayer -1 or the element's layer, not DrawOnlySelected or selected, the refresh
    // rectangle meeting ClipRect (edges included), and the destination accepted
    // (ElementOutDestinationOK).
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

    // -- Calculation and drawing: ElementarCalcDraw here. Element classes extend it with their own
    //    layout, column elements through DoCalculation.
    virtual void CalcDraw(TKolvexDC& CalcDC);

    // Elements made of generated sub-elements rebuild them: nothing here.
    virtual void BuildGraphicSubElements();
    // PageCount of the group's page split (GetFlexPagesFromGroup); 1 without one.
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
    // The section tool picks the layer under the point: false here (borehole logs pick).
    virtual bool FindSectionToolLayer(TK_Kolvex* Page, const QPoint& Point, bool ShiftPress);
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

    // -- Information: parameter names of the property trees. A caption is the name, three
    //    blanks and the prefix in brackets: "" gives "(Automatic)" (message 1038); "-> X" gives
    //    "X   [-> ]"; "-}  ", "-;  " and "-:  " names (a data type code and a field) give the
    //    name from character 10 on and the first nine characters, "-}  PRB: KF" "KF   [-}  PRB: ]";
    //    "-|  " and "-+  " names give the part after the first ":" and the part before it (both
    //    trimmed), "-|  A: B" "B   [-|  A]"; other names stay as they are. The bracket is closed,
    //    so that GetTVParameterName gives every name back. Empty here.
    virtual QString GetEmptyParameterTVName();
    virtual QString GetParameterTVName(const QString& ParameterName);
    // The name of a caption: empty without a bracket pair (its last "[" and the "]" after it);
    // otherwise, with the caption text before the last "[" (trimmed; before the first tab for
    // "-> "): "-> " and the text; for "-}  ", "-;  " and "-:  " the first eight characters of
    // the bracket, a blank and the text; for "-|  " and "-+  " the bracket before its first ":",
    // ": " and the text; else the text.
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

    // -- Calculation and drawing: the depths (metres) the 1-based page shows. 0 without group
    //    scale parameters or unless CalcOKAndHasPict. With UserBreak (and UserBreakBy > 0) the
    //    user-break bounds; a follower asks its master; the master answers from the group's page
    //    split (the depth ranges with AutoBreak, else the top of the page's first and the bottom
    //    of its last picture), 0 beyond its page count; page 1 with AutoRange and a positive
    //    BasePY begins no lower than the top of picture 0.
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
    // Column elements place the text of one picture: false here. They advance ScreenActTextBegin
    // and leave the placement (Basic) as it is: a page split reads it once per page.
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

    // -- Services (TK_GraphicElementar_Services.cpp): archive documents and selector
    //    placeholders.
    // The graphic's document cache; none outside a graphic. Not owned by the caller.
    TADCObjectsCache* DOCUMENTS_GetADCObjectsCache() const;
    // The document list of the link type for the base object id and the group's measuring
    // point: false without the cache; false with ActProblem 2954 without a database of the
    // group, 2955 without document tables; otherwise the owner key of the list goes to the set,
    // the cache adds the list when it has none for that key (only a new list is read from the
    // database) and the answer is true.
    bool DOCUMENTS_PrepareADCObjects(qint32 LinkType, const QString& BaseObjectID, TADCGraphicADCs& Documents);
    // Copies of the documents of the source name from the cached list of the set's key (nothing
    // without one) into ADCList: "\\path" the documents of that folder and below; "%ADC_ID=n"
    // (any case) the document n, or n into ForeignADCIDs when the list lacks it, nothing for a
    // value that is no number or 0; any other name the first document of that name.
    void DOCUMENTS_PrepareADCList(const QString& SourceName, TADCGraphicADCs& Documents);
    // The loaded data of a document kept in the graphic's cache, or taken from there (false when
    // none is kept or outside a graphic).
    void DOCUMENTS_CacheADCDATA(const TADCObject& Document);
    bool DOCUMENTS_FindCachedADCDATA(TADCObject& Document);
    // Result := Text with every placeholder "$%SELECTORCONTENT:name[@option]$" of a selector the
    // graphic's selector setting offers replaced (plain text ignoring case, rich text through
    // TKolvexRTF keeping the format of the placeholder's first character), each search starting
    // again at the beginning: a selector with a parameter gives its frame text, translated by its
    // dictionary (option R mode 0, C none, others mode 2), one without its macro. Without "@"
    // the name is also the option. A placeholder without its closing "$" or of a selector not
    // offered ends the scan; so do 64 replacements, with a line in the graphic's exception
    // list. HasSelectorContent says whether one was replaced, and is answered.
    bool QView_ParseQVSelectors(const QString& Text, bool IsRichText, QString& Result);
    // The selector of that name the graphic's selector setting offers; none. Not owned.
    TKClass_Selector* QView_FindSelectorInstance(const QString& Name);
    virtual bool LOCVARS_AddInfoOK(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables);
    // The graphic document's portal output is on (EnablePortalFunctions of its extra
    // configuration); false outside a graphic.
    bool PortalEnabled() const;
    // The page facts a go-to-page link needs: false outside a graphic; else the page's
    // information with IsTiledQuickLayout from the graphic and LinkMapItemsPageNumber and
    // PortalServiceQuery from the graphic's link map.
    virtual bool PORTAL_GetGraphicPageInfo(TPageInformation& Info);
    // Empties the service query of the graphic's link map.
    void PORTAL_ResetServiceQuery();
    // The link of the element for the current object, when the graphic's portal output is on
    // (nothing changes otherwise): the frame object (in a multi-object frame the object at
    // FrameObjectIndex - 1, else the frame's, with the type and id of the enclosing single-object
    // frame); the group's source query of that name asked for its result (a failure goes to the
    // graphic's exception list; the link is computed without a record); the old parameters
    // freed; the first condition link that holds gives the font colour and fills new
    // parameters, freed again when they cannot be filled.
    void PORTAL_CalculateLink(const QString& SourceQueryName, qint32 FrameObjectIndex, qint32& FontColor,
                              TKOwned<TKClass_KLLinkParams>& LinkParams, const QString& ConditionText,
                              const TKClass_KLConditionLinks* ConditionLinks);
    // The image-map area of the element, when the portal output is on: every go-to-page link
    // whose page exists fills the parameters (made when missing) and gives its font colour, or
    // frees them when they cannot be filled; one whose page does not exist frees them and gives
    // the element's font colour. With parameters left, an area of the element's device extent
    // with their request, the hint and the jump page is added.
    void PORTAL_BasicLinkMap(const TKClass_KLConditionLinks* ConditionLinks, const QString& HintText,
                             qint32& FontColor, TKOwned<TKClass_KLLinkParams>& LinkParams,
                             TKClass_LinkMapItems& LinkMap, const TWO_System& World);
    // The entries of the portal-link editors, from the element's source file (an enclosing
    // layout list's, else the graphic's; nothing without one): What 1 a node "Available layouts"
    // (3511) with the names of a layout collection the element lies in (sorted), else with the
    // "*.KLO" files of the source folder; What 2 a node "Available layout lists" (5930) with its
    // "*.KLL" files; names without extension.
    void PORTAL_AddPortalInformation(TKClass_KolvexTree& Tree, qint32 What);
    // The quick-view settings the layout of the name offers, "name [class id]" with the class's
    // image: the layout file is the graphic file's folder + the name + ".KLO", found without
    // regard to case inside that folder; a name that is no plain file name (a separator, a drive
    // letter, "..", a control character or surrounding blanks) adds nothing, nor a layout that
    // does not load. The second form takes the destination layout of the portal link that holds
    // the object.
    void PORTAL_AddLayoutQVCNames(const QString& LayoutName, TStringList& List);
    void PORTAL_AddLayoutQVCNames(TK_Kolvex* QVSetting, TStringList& List);
    // The query names of a destination layout for the query picker: none are offered, in both
    // forms (the second takes the layout of the portal link that holds the query object).
    void PORTAL_AddLayoutQueryNames(const QString& LayoutName, TKClass_KolvexTree& Tree);
    void PORTAL_AddLayoutQueryNames(TK_Kolvex* QueryLink, TKClass_KolvexTree& Tree);
    // The parameters offered in the portal-link editor for the edited object, by its class:
    // a condition link its data-source query's fields (record condition) or its cell-text
    // parameters; page and data requests the query fields and the available layouts; a report
    // request the query fields and, for property 1, the layout lists, else the report names;
    // an object id the current object's location variables, then the query fields; query and
    // setting parameters, URL, document and link objects the current object's head tables, the
    // query fields and the current object's location variables. Nothing for other classes.
    void PORTAL_BuildLinkParameters(const TKClass_LoadedKolvexObject* CurrentObject, const QString& SourceQueryName,
                                    TKClass_KolvexTree& Tree, qint32 PropID, TK_Kolvex* Edited);
    virtual void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap);
    virtual QString PORTAL_RenderDiv(const TWO_System& World);
    virtual QString PORTAL_RenderText();
    virtual void PORTAL_CheckGraphic(TStringList& Protocol);
    virtual void FinalLegendCalculation();
    virtual void RefreshDependingElements();
    virtual TK_Kolvex* GetLegendItems();
    virtual void CalculateLegend(qint32 SeriesNumber, TK_Kolvex* SeriesPictures);
    // Empties the attribute record of an element that has attributes (Attributes).
    virtual void ATTRIBUTES_Clear();
    // The attribute structure the element's record uses: 1 polyline (area), 2 line; 0 here.
    virtual qint32 ATTRIBUTES_GetType();

    // -- Attributes (TK_GraphicElementar_Attributes.cpp), as the attribute frame asks for them.
    // The graphic has attribute definitions; false outside a graphic.
    bool ATTRIBUTES_Defined() const override;
    // The graphic's TKClass_GraphicAttributes; none outside a graphic.
    TK_Kolvex* ATTRIBUTES_GraphicAttributes() const override;
    // When the element has attributes whose stored type differs from ATTRIBUTES_GetType, the
    // record is emptied and the type stored.
    void ATTRIBUTES_CheckType() override;
    qint32 ATTRIBUTES_Type() const override;
    QString GetObjectTypeDescription() const override;
    TKClass_TableStructure* GetLineAttributes() const override;
    TKClass_TableStructure* GetPolylineAttributes() const override;
    // The record of Attributes; none without.
    TKClass_Record* GetAttributeRecord() const override;
    virtual void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List);
    virtual bool EGIS_AssignMap(TK_Kolvex* MapDocument, qint32 LinkType);
    virtual bool EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool UseInstance);
    virtual TADC_EGISMapInfo* EGIS_GetMapInfo();
    virtual void MFrameGetUsedObjects(TKClass_IDList& IDs);
    virtual bool MFrameElevation(double& Elevation);
    virtual QString MFrameCurrentSelectedObjectINVID();
    virtual void SFrameGetFrameInfo(qint32& ObjectType, QString& ObjectID);
    virtual void VIEW3D_InitRenderer(IKolvexVectorLayer3D* LayerVector);
    virtual TKClass_View3DRenderer* VIEW3D_GetRenderer();
    // Removes the shapes of the element's renderer from its layer; nothing without a renderer.
    void VIEW3D_ClearRenderer();
    // The version names of the data a borehole-log and a well-construction element draw (the
    // graphic's BoreholeVersionName and WellVersionName); empty.
    virtual QString GetBoreholeVersionName();
    virtual QString GetWellVersionName();

    // ---- Calculation (TK_GraphicElementar_Calculation.cpp) ----

    // Change handling: PropertyChangeCalcDrawPict on a device context of the reference device.
    void PropertyChangeCalcDrawPictDC();
    // The group checks its scale field (CheckScaleField); nothing outside a group.
    void CheckGroupScaleSettings();
    // The group elects its master (SetMasterElementInGroup) and the master is recalculated
    // (CalcDraw), or the element itself when it is the master or there is none.
    void CheckNewMasterCalcDraw(TKolvexDC& CalcDC);
    // Pictures: rebuilt (ClearElementPictures, CreateElementPictures), then CalcDrawDC.
    void CreateElementPicturesCalcDrawDC();
    bool CalcOKAndHasPict();

    // CalcDraw on a device context of the reference device, ended afterwards.
    void CalcDrawDC();
    // The base's recalculation, which CalcDraw runs and element classes call from their own:
    // ClearScreenBuffer, SetExtention, the refresh rectangle (recomputed) added to the new update
    // area.
    void ElementarCalcDraw(TKolvexDC& CalcDC);

    // The page world of a calculation: the page of the graphic (2100 × 2970 outside one) on the
    // pixels of the 96-dpi reference device, y growing downward from device 0 at the page top.
    TWO_System CalculationPageWorld() const;

    // Lays out a depth column. CalcOK := false, CalcError := 0; nothing more without group scale
    // parameters. With pictures, on the page world: CalcError := PrepareCalculation; when 0,
    // CorrectBasePY, then the master runs CalculateMaster and CorrectBasePY again, a follower
    // gets error 7 without a master in the group, error 1 while the master is not calculated,
    // else the master's height adjusted by the difference of the base offsets (YWide = master
    // YWide + own BasePY - master BasePY) and CalculateNoMaster; ReleaseCalculation in every case.
    // When CalcOK is still false, the vertical base offset is folded into the position: YPos :=
    // BeginPY, YWide -= BasePY, BasePY := 0, InnerBottom := YWide.
    void DoCalculation(TKolvexDC& CalcDC, bool ZeroBased);
    // The master's split over pages into the group's page split: by the user break, or, after
    // the automatic scale (without AutoBreak), by depth (AutoBreak) or by pictures. BasePY is
    // raised by the group's largest base offset while it runs with MoveNullBase and restored on
    // every path. Sets CalcOK when CalcError stays 0.
    void CalculateMaster(TKolvexDC& CalcDC, const TWO_System& World);
    // A follower's texts on the master's pages (CalculateLayerY per page and picture); with
    // ZeroBased, a last picture cut at a page end is placed once more for the rest (thickness 0,
    // number PictCount). CalcOK and InnerBottom := YWide at the end.
    void CalculateNoMaster(TKolvexDC& CalcDC, const TWO_System& World, bool ZeroBased,
                           TKClass_GraphicElementar& Master);
    // The base offset becomes CalculateBasePX (PY); a change moves XPos (YPos) by old - new and
    // grows XWide (YWide) by new - old, so that BeginPX (BeginPY) stays. InnerRight := XWide
    // (InnerBottom := YWide).
    void CorrectBasePX(const TWO_System& World);
    void CorrectBasePY(const TWO_System& World);
    // The automatic scale of the group's scale parameters (false without them), H = YWide:
    // FitToPage takes trunc(sum / (H - 150) × 10000); AutoScale takes the larger of
    // trunc(largest / H × 10000) + 1 and trunc(sum / 3) + 1 when it exceeds the scale; a taken
    // candidate is rounded up to its step (10, 25, 50, 100, 500, 1000 below 100, 200, 500, 1000,
    // 10000 and above). True when the thickest picture fits H at the resulting scale. Scales are
    // computed in 64 bits; H of 150 or less with FitToPage, a result above 65535 and a scale of 0
    // set CalcError 2, keep the scale and answer false.
    bool CheckAutoScaling();

    // Mapping a depth interval to page y. False without group scale parameters or when the
    // interval (IntervalStart to IntervalEnd) does not overlap the page interval (PageStart to
    // PageEnd; an empty one overlaps nothing, a point interval overlaps from the start
    // inclusive); the overlap becomes NewStart and NewEnd. y0 is GetNullBaseLine. On page 1 the
    // reference depth is RangeFrom (0 with AutoRange) and with MoveNullBase y0 grows by the
    // group's largest base offset; on other pages it is PageStart. Top = y0 + round((NewStart -
    // reference) / OutScale), bottom likewise with NewEnd; the rectangle takes the extent's left
    // and right. Page is the 1-based page the bounds belong to; 0 means the graphic's active page.
    bool CalculateLayerY(double& NewStart, double& NewEnd, TKRect& Rect, double OutScale, double IntervalEnd,
                         double IntervalStart, double PageEnd, double PageStart, qint32 Page = 0);
    // Top and bottom only.
    bool CalculateLayerY(qint32& Top, qint32& Bottom, double OutScale, double IntervalEnd, double IntervalStart,
                         double PageEnd, double PageStart, qint32 Page = 0);
    // Top and bottom, and with SetScreen also ScreenRealPictureBegin and ScreenActTextEnd as
    // their device ys.
    bool CalculateLayerY(const TWO_System& World, bool SetScreen, qint32& Top, qint32& Bottom, double OutScale,
                         double IntervalEnd, double IntervalStart, double PageEnd, double PageStart, qint32 Page = 0);
    // The overlap and top and bottom.
    bool CalculateLayerY(double& NewStart, double& NewEnd, qint32& Top, qint32& Bottom, double OutScale,
                         double IntervalEnd, double IntervalStart, double PageEnd, double PageStart, qint32 Page = 0);
    // A single depth to a top; false without scale parameters or outside the page interval (its
    // end included).
    bool CalculateLayerY(qint32& Top, double OutScale, double Depth, double PageEnd, double PageStart,
                         qint32 Page = 0);
    // The same as a device y.
    bool CalculateLayerY(const TWO_System& World, qint32& DeviceTop, double OutScale, double Depth, double PageEnd,
                         double PageStart, qint32 Page = 0);
    // The zero line: YPos before a successful calculation; BeginPY of the master element itself;
    // BeginPY of the group's master for a follower, YPos without a master.
    qint32 GetNullBaseLine();

    // Places a text block in the current picture (ScreenRealPictureBegin its top,
    // ScreenActTextEnd its bottom, ScreenActTextBegin the text start, all device ys). With holes
    // allowed a start above the picture top that lies above bottom - NetHeight moves down to the
    // smaller of the two; without holes the start is at least the picture top. Alignment 1 top,
    // 2 centre, 3 bottom give BlockTop (also AlignedTextBlockTop) and the next text start
    // (ScreenActTextBegin); other alignments only adjust the start. Halves truncate toward zero.
    void CheckTextAlign(qint32 Alignment, bool AllowHoles, qint32& BlockTop, qint32 BlockHeight, qint32 NetHeight);

    // The depth one page shows: UserBreakBy with UserBreak, else (YWide - BasePY) × OutScale; 0
    // without group scale parameters.
    double GetPageMeter();
    // User breaks: the start trunc(RangeFrom / UserBreakBy) × UserBreakBy, the begin of the
    // 1-based page start + UserBreakBy × (page - 1) and its end start + UserBreakBy × page; 0
    // without scale parameters or a positive UserBreakBy.
    double GetDrawVonUserBreakD();
    double GetDrawVonUserBreak(qint32 Page);
    double GetDrawBisUserBreak(qint32 Page);
    // A depth text: d = Depth - ElevationOffset, times AngleFactor when the element shows
    // inclined depths and the group does not draw the inclination; Elevation - d when the element
    // writes elevations; fixed with the decimals and the user's decimal separator.
    QString GetAngleTiefenText(qint32 Decimals, double ElevationOffset, double Elevation, double Depth);

    // The group's scale parameters (answers without them): GraphicOutScale (1), UseAngleInGraphic
    // (false), AngleFactor (1), UseFactor (false), Factor (1).
    double GetOutScaleFromFrame();
    bool UseAngleInGraphic();
    double GetAngleFactorFromFrame();
    bool UseDepthFactorInGraphic();
    double GetDepthFactorFromFrame();

    // The group's depth-layout answers (GetGroupMasterElement, SetGroupMasterElement,
    // GetMaxBasePY, GetGroupFlexPages): the group is the element itself when it is one, else its
    // nearest group; none and 0 without one. Not owned by the caller.
    TKClass_GraphicElementar* GetMasterElementFromGroup();
    TKClass_GraphicElementar* SetMasterElementInGroup();
    qint32 GetGroupMaxBasePY();
    TFlexPages* GetFlexPagesFromGroup();

    // ---- Information (TK_GraphicElementar_Information.cpp) ----
    // Every group service answers none, 0, false or empty without a group; the graphic facts
    // answer as stated without a graphic document.

    // The element itself when it is a group, else its nearest group; none.
    TKClass_GraphicGroup* INFO_GetGraphicGroup() const;

    // -- Links among the elements of the collection that holds the element (the group's
    //    children, or the document's elements), names compared ignoring case.
    // Appends, sorted, the link name of every such element with a name whose kind is in the set
    // (kinds above 55 never are), and the graphic's site-plan names when the set holds
    // KLOT_SitePlan.
    void FillLinkCBNames(TStringList& Items, const TKL_OTypeSet& Kinds) const;
    // The first element of that link name, else the graphic's site plan of that name; none for
    // an empty name. Not owned.
    TK_Kolvex* GetLinkTo(const QString& Name) const;
    // GetLinkTo when it is an element.
    TKClass_GraphicElementar* GetLinkToElementar(const QString& Name) const;
    // An element of the collection is linked to this element (IsLinkedTo with its link name).
    // With a list every such element is added (its user class name, the element as object);
    // without one the search stops at the first.
    bool HasDependingElements(TStringList* List) const;

    // -- Frame objects and data; the objects are not owned by the caller.
    // In a multi-object frame the object at the index (GetObjectFromMFrame), else the frame
    // object (GetLoadedFrameObject).
    TKClass_LoadedKolvexObject* GetLoadedFrameObject(qint32 ObjectIndex);
    TKClass_LoadedKolvexObject* GetLoadedMFrameObject(qint32 ObjectIndex, quint16 INVIDType, TStringList& INVIDList,
                                                      const QString& INVArten, const QString& INVArtenField,
                                                      bool INVArtenExcl, qint32& ActFrameObjectType,
                                                      QString& ActFrameObjectID);
    TKClass_LoadedKolvexObject* GetLoadedMFrameObject(qint32 ObjectIndex, QString& MPointINVID,
                                                      qint32& ActFrameObjectType, QString& ActFrameObjectID);
    TKClass_LoadedKolvexObject* GetLoadedMFrameObject(qint32 ObjectIndex);
    // The object-type definitions of the frame object, else of the group's database.
    TKClass_ObjectTypeDefinitions* INFO_GetOTD();
    // The measurement description of the group's database.
    TKClass_MeasurementDescription* INFO_GetINV();
    // The object-type descriptor of the frame object; empty.
    QString INFO_GetLTPDesc();
    TPJO_Database* INFO_GetDatabase() const;
    TKClass_DatabaseProject* INFO_GetProject() const;
    // The group's DatabaseSV when the group has a database.
    TKClass_LoadedKolvexObject* INFO_GetDataBaseSV();
    // The frame object, else INFO_GetDataBaseSV.
    TKClass_LoadedKolvexObject* INFO_GetElementOrDataBaseSV();
    qint32 ObjectCountFromGroup();
    TKClass_KQSingleQuery* GetSourceQueryFromGroup(const QString& SourceName);
    QString GetINVIDFromGroup();
    QString GetObjectINVIDFromGroup();
    void GetObjectIDsFromGroup(TStringList& Items);
    bool GetINVIDListFromGroup(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                               const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType,
                               QString& ActFrameObjectID);
    // LoadGroupMessData, then GetGroupMessData.
    TKClass_MesdataInvidList* LoadMessDataToGroup(const TStringList& AInvidList, const TStringList& ADatTypList);
    TKClass_MesdataInvidList* GetMessDataFromGroup();
    // DATA_TryLoadLocation of the group.
    TKClass_LoadedKolvexObject* FrameTryLoadLocation(const QString& PRJID, qint32 LOCID);
    QString InvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex);
    void INFO_AddFrameQueryDataSources(TStringList& List);
    // RefreshData of the group, clearing the frame-query parameters.
    void DATA_RefreshFrameData();
    // The table type the frame object's definitions give the measuring-point type in
    // characters 11 to 13 of the group's object identifier; 0 without frame object or
    // identifier.
    quint16 GetObjectINVIDTypeFromGroup();
    // Characters 14 to 16 of the group's object identifier are not "000".
    bool GetObjectTypeFromGroup();
    // The elevation of the frame object; 0.
    double GetFirstNNHoehe();
    // The largest elevation of the enclosing multi-object frame when it aligns by elevation,
    // else GetFirstNNHoehe.
    double GetOverAllNNHoehe();
    // The short name of the frame object's project object; "???".
    QString GetLocationShortName();

    // -- Object frames.
    // The element's group is a multi-object frame (kind KLOT_MObjectFrame).
    bool INFO_IsPartOfMFrame() const;
    // A single-object frame is an ancestor.
    bool INFO_IsPartOfSFrame() const;
    qint32 MFrameObjectCount();
    QString MFrameObjectName(qint32 ObjectIndex);
    QString MFrameObjectNameHint(qint32 ObjectIndex);
    // MFrameElevation of the nearest multi-object frame above; false without one.
    bool MFrameUseElevation(double& MaxElevation);
    // Inside a multi-object frame the element's MFrameCurrentSelectedObjectINVID; empty.
    QString MFrameGetCurrentSelectedObjectINVID();
    // With a project named in the parameters the database list provides it (choosing the
    // database allowed; a changed database marks the graphic bad); otherwise the chosen
    // database name is checked (marking the graphic bad when it changed) and the database of
    // parameter 7 opened. Without a user (KolvexUserAvailable) no other database is chosen or
    // taken: only the named one of the configured list is opened. Errors go to the graphic's
    // exception list.
    void DATA_TryOpenDataConnection(TKClass_ProjectParams& ProjectParams);
    // The customer geothermal search: when the graphic's special function for it is on and the
    // group has a database, the graphic runs it on that database.
    void SFrame_DOSVGeothermic();

    // -- Graphic and page facts (the answer without a graphic document in parentheses).
    TKClass_Graphic* GetParentGraphic() const;
    TKClass_GraphicPage* GetGraphicPage() const;
    // The graphic's first calculation runs (false).
    bool InPrimaryCalc() const;
    // The page's active page and page count (1); the page size in 1/10 mm (2100, 2970).
    qint32 GetGraphActPage() const;
    qint32 GetGraphMaxPage() const;
    qint32 GetGraphPageFX() const;
    qint32 GetGraphPageFY() const;
    IKolvexGraphicNotificationSink* GetGraphMsgWin() const;
    QString GetGraphFullFileName() const;
    // The file name of an enclosing layout list, else of the graphic; and its folder (with a
    // trailing "/").
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;
    QString GetGraphDescription() const;
    // The page being printed (1).
    qint32 GetGraphActPrnPage() const;
    TKO_SectionTool* GetGraphSectionTool() const;
    // The graphic is a sample-description layout (false).
    bool GetGraphUseDrawEdits() const;
    // The number of the layer of that name (-1).
    qint32 GetGraphLayerNumber(const QString& LayerName) const;
    TKClass_GraphicObjects* GetGraphObjects() const;
    // The bitmap of buffered rubber bands (none).
    QImage* GetGraphFaxScreenBuffer() const;
    // The layer-description and well version names set from outside (empty).
    QString GetGraphCOMSVVersionName() const;
    QString GetGraphCOMASBVersionName() const;
    // The graphic has unsaved changes.
    void SetGraphBad();
    void GraphResetAllSelection();
    // Every element of the graphic rebuilds its generated sub-elements.
    void GraphRebuildSubElements();
    // The element's group is inside an update (false).
    bool ParentInUpdate() const;
    // An enclosing layout list, else the graphic's quick-view layout list; none.
    TK_Kolvex* GetPictureLayoutList() const;
    // The picture (TKClass_Picture) of the layout list's picture item whose name (property 1)
    // is the name; none.
    TK_Kolvex* GetLayoutListPictureByName(const QString& Name) const;

    // -- Problems.
    // 1180 when all is well; 1184 with solution 3253 when the group has no database; otherwise,
    // while the element is not calculated, the pair of its CalcError (1, 3, 4, 5, 7, 10, 11).
    void GetProblemInfoFrameObjects(TKL_ProblemInfo& ProblemInfo);

    // -- Parameter trees and data sources.
    // "[" + name + "]", or the name, three blanks and the description of the graphic
    // parameter of that name in brackets when the database's measurement description has one;
    // empty for an empty name.
    QString GetMESParameterTVName(const QString& ParameterName);
    // The node "CALCPARS" (message 3598, image 125) with "%MESPARAMLONG", "%MESPARAMSHORT" and
    // "%MESPARAMUNIT" (3712, 3713, 7090, image 110).
    void AddMesParam(TKClass_KolvexTree& Tree);
    // With a frame object and a database: the parameters of the measuring-point type of that
    // table type from the frame object's definitions, and with lbtvo_AddMesswerte the measured
    // values of the data types the type offers (lbtvo_AddMesswerteHeader: under their groups).
    void BuildInvTypeParameters(TKClass_KolvexTree& Tree, quint16 INVIDType, quint32 Options);
    // The table structures of the group's source query of that name for the group's database
    // (its BuildTableParameters with the options); nothing without either.
    void AddQueryTemplateStructures(const QString& SourceName, TKClass_KolvexTree& Tree, quint32 Options);
    // AddQueryTemplateStructures with the table and data-type descriptions appended to the
    // fields (lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc).
    void AddDataSourceQueryParams(const QString& SourceName, TKClass_KolvexTree& Tree);
    // The list emptied; for a data type, the fields of the program of the system's measurement
    // description, or without a program the short field names (numbered when asked) of the
    // database's measurement description.
    void GetParamsFromMesProg(const QString& DataType, const QString& ProgramName, bool Numbered, TStringList& List);
    // The items "(Automatic)" and the sorted layer-table names of the frame object; the index to
    // select: the source's item (ignoring case, "[" + source + "]" appended when missing), the
    // first for an empty source.
    qint32 SetLogDataTabName(TStringList& Items, const QString& DataSource);
    // Message 3142 without a frame object; the combo text with a source; else "SV_VERST" for a
    // SEP3 object, or the item whose brackets name GetFinalLogDataSourceDesc.
    QString GetLogDataTabName(const TStringList& Items, const QString& ComboText, const QString& DataSource);
    // The same with the well version names; an unknown source is added as it is.
    qint32 SetWellDataTabName(TStringList& Items, const QString& DataSource);
    // The field names of the sign level in the final layer source of the frame object.
    QString GetSignLevelFieldNames(const QString& DataSource, quint8 SignLevel);
    // The layer source drawn for the data source: empty without frame object; the version of
    // the graphic's version name when set; for a source, the source when a table structure has
    // its name, else the version of that internal group, else the source; without one the
    // version of the first group, else the table found automatically.
    QString GetFinalLogDataSourceDesc(const QString& DataSource);

    // -- Calculated variables.
    // LOCVARS_AddInfoOK of each element of the group until one answers true; the group's object
    // count (0 without a group).
    qint32 LOCVARS_AddInfo(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables);
    // In a graphic: 7 the active page, 8 the page count, 33 the page printed, 11 the day number
    // of now (days since 30.12.1899), 12 its fraction of the day (general form, the user's
    // decimal separator), 13 the file name, 14 its folder, 39 the description, the variables of
    // the quick-view settings, 69 the frame object count, 72 the horizontal scale of the master
    // section and 71 the master site-plan scale (rounded half to even), 73 the vertical scale
    // of the master section, 76 and 77 the borehole and well version names.
    void CALCVARS_AddGraphicInfo(TLTO_CalculatedLocTypeVars& Variables, qint32 FrameObjectCount);

    // The general-data field names ("$NAME$") of the frame object's type; none without one.
    void GetProjectObjectFieldNames(QStringList& Names) const override;

    // ---- Drawing (TK_GraphicElementar_Drawing.cpp) ----

    // SetExtention, then fill (bit 1) and outline (bit 2) as Options chooses: into the export
    // group when one is given, else on the device for the options' destination. The closing
    // bits of the options reach the element's outline operations.
    void SimpleSignOutLineOut(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawFillOptions Options,
                              const TKL_DrawOptions& DrawOptions, const TWO_System& World);
    // The fill and outline of SignOutLine on a device; nothing without one. The pen is the
    // outline's when the outline is asked for, else none. A brush fill (sign type 0) is drawn in
    // one call with the style brush (SignColor on BackColor; transparent background mode with
    // Transparent). A pattern fill (type 1) on printer and HTML paints BackColor as a tint
    // (KolvexDrawTinted) with Transparent, else as a colour brush (white hollow while
    // WhiteToHollow is on), then the sign registry hatches the pattern into the contour region
    // with PrintPatternLineWidth; on screen and DXF the registry's pattern bitmap is tiled over
    // the contour region's box with the region as clip (SRCAND with Transparent, else SRCCOPY;
    // without clip-region fills, on an image, tiles inverted, the area black, tiles inverted
    // again), then the outline with a hollow brush.
    void DrawSignOutlineToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options,
                                 TKL_DestType Destination);
    // Into the DXF export: the solid hatch (a fill asked for and HasSolidHatch), the vector fill
    // (a fill asked for and HasVectorSign) and the outline (asked for and its line drawn); two or
    // more go into a new export block of the element (CheckExportBlock without a name), one
    // directly into the group.
    void DrawSignOutlineToIO(TKClass_GrfExpGroup& ExportGroup, const TWO_System& World, TKL_DrawFillOptions Options);
    // A new export group appended to the parent's elements with ExtR, the name (the element's
    // user class name when empty) and the element's layer; none without a parent. Owned by the
    // parent.
    TKClass_GrfExpGroup* CheckExportBlock(TKClass_GrfExpGroup* ParentGroup, const QString& Name);
    // The editor option AutoSignScale, except into DXF.
    bool CanUseAutoScaleSign(TKL_DestType Destination) const;
    // The pattern line width of printer and HTML fills for the sign's PenWidth: PenWidth while
    // the editor's LinePrintFaktor is below 2, else PenWidth × LinePrintFaktor, LinePrintFaktor
    // alone for a PenWidth of 0.
    static qint32 PrintPatternLineWidth(qint32 PenWidth);

    // The screen cache of expensive drawings: with DrawAsFaks (or without a device context) the
    // element draws directly (IntDrawToDevice). Otherwise, without a cached recording, the
    // drawing is recorded once (DrawAsFaks set) through a world that maps the refresh rectangle
    // onto ten times its pixel size on the reference device; the recording is played into the
    // device rectangle of the refresh rectangle. ClearScreenBuffer frees it (PropertyChangeRedraw,
    // CalcDraw, destruction).
    void EMFDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& World);
    // The cached recording played into an image of the element's device size, copied with the
    // raster operation (BlitBitmapToDC) to the element moved by the offsets (page units);
    // nothing without a recording.
    void OutBufferBMPToDevice(TKolvexDC& DC, const TWO_System& World, quint32 Rop, qint32 YOffset, qint32 XOffset);
    // The device rectangles of the refresh rectangle moved by the offsets (page units) and as it
    // is, normalised.
    void GetElementOutRect(const TWO_System& World, qint32 XOffset, TKRect& MovedRect, TKRect& ElementRect,
                           qint32 YOffset) const;

    // Takes over the pick of the palette window (SelectedPaletteStyle at SelectedPaletteIndex of
    // the active user palette): sbsUsrFill the fill (for the element kind), sbsUsrLine OutLine,
    // sbsUsrFont the font properties 1 to 7 (then CalcDrawDC), sbsUsrSymb the symbol definition
    // (and its fill and outline with AssignSymbolOutLine), sbsUsrColor BackColor of a pattern
    // or SignColor of a brush fill (user-defined colours), else the outline colour, else the
    // font colour. Whether something changed; then the refresh rectangle is added to the new
    // update area.
    bool AssignPropsFromPalette();

    // Copying all: the element lies on a visible layer; copying the selection: it is selected.
    bool CheckCopyToClipBoard(bool CopyAll) const;
    // The message lines of the exception (of an EKolvexError its detail lines, else its text)
    // appended to the exception list of the graphic document; nothing outside one.
    void AddGraphException(const std::exception& Exception);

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
    // The placement after the corner drag: the edges moved, a negative size turned over and
    // each side at least MinSize (XPos, YPos, XWide, YWide as the rectangle's left, top, width
    // and height).
    QRect CornerMovedPlacement(qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY) const;
    void CornerMoveRectangle(TKolvexDC& CalcDC, qint32 Corner, qint32 MinSize, qint32 ByX, qint32 ByY);
    // ByX and ByY are the new width and height of CheckByXByYEllipse.
    void CornerMoveEllipse(TKolvexDC& CalcDC, qint32 ByX, qint32 ByY);
    void ScaleToNewGroupSizeRectangle(const TKRect& NewGroupRect);
    void ScaleToNewGroupSizeEllipse(const TKRect& NewGroupRect);
    void SetPosPointRectangle(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY);
    void SetPosPointEllipse(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY);
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // Gives a sub-object the help topic its element chooses for it (from InitHelpClassID);
    // nothing for none.
    static void SetSubObjectHelpClassID(TK_Kolvex* Object, qint32 HelpID);
    // For the elements that keep attributes in sub-object Ident: before storing, an empty
    // attributes object is taken out of the element into Saved (so that it is not stored);
    // after storing it goes back to its place. The class stream runs the second also when
    // writing fails.
    struct TSavedAttributes {
        TKOwned<TK_Kolvex> Object;
        qsizetype Index = -1;
    };
    void ATTRIBUTES_TakeOutEmpty(quint8 Ident, TSavedAttributes& Saved);
    void ATTRIBUTES_PutBack(TSavedAttributes& Saved);

    std::unique_ptr<QPicture> FScreenBuffer;
    quint32 FSelectionColor = 0;

private:
    // The nearest element of the group class above this one; none outside a group.
    TKClass_GraphicElementar* EnclosingGroup() const;
    // The group data of the element itself when it is a group, else of its nearest group.
    IKolvexGraphicGroupData* GroupData() const;
    // The two splits of CalculateMaster (TK_GraphicElementar_Calculation.cpp).
    void SplitByPictures(TKolvexDC& CalcDC, const TWO_System& World, TFlexPages& Pages, double OutScale,
                         qint32 PageBottom, qint32 BasePYBefore);
    void SplitByDepth(TKolvexDC& CalcDC, const TWO_System& World, TFlexPages& Pages, double OutScale,
                      qint32 PageBottom, qint32 BasePYBefore);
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
