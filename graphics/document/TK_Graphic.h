#pragma once

// STORED FORMAT: graphic documents (*.KGF) and layouts (*.KLO): the class stream of the
// document behind the header of old class id 3000, "Kolvex20-CADGRF" or "Kolvex20-CADSHB",
// version 0.17. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"   // TKL_OTypeSet, TKL_RightInfo
#include "graphics/document/KolvexGraphicDocumentData.h"

#include <QtGui/QImage>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class IKolvexGraphicNotificationSink;
class IKolvexGraphicPrintTarget;
class TADCObjectsCache;
class TKClass_GrfExpGroup;
class TKolvexDC;
class TKolvexPrinter;
class TObjPointerColl;
class TPJO_Database;
class TWO_System;
struct TKL_DrawOptions;
class TKClass_GraphicAttributes;
class TKClass_GraphicElementar;
class TKClass_MultiSelectedObjects;
class QRegion;
struct TKL_ObjPKoord;
class TKClass_GraphicExtConfig;
class TKClass_GraphicLayers;
class TKClass_GraphicObjects;
class TKClass_GraphicPage;
class TKClass_GraphicQVConfig;
class TKClass_LinkMapItems;
class TKClass_QVConfigs;
class TStringList;
class TKLO_BackSteps;
class TKO_SectionTool;
class TKClass_DrawPolyLine;
class TKClass_DrawRectangle;
class TKClass_SignOutLine;
class IKolvexGraphicDataNode;
class IKolvexReportElement;
class TEXO_Excel;
class TKClass_KQResult;
enum TKL_SFrameConType : quint8;
class TKClass_KQSingleQuery;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKClass_DOSVGeothermic;
class TKClass_LoadedKolvexObject;
class TKClass_ProjectParams;
class TKClass_BasicSign;
class TKClass_GraphicSign;
class TKClass_Record;

// The program-wide mark of a running refresh of the ad-hoc layer preview (user-interface
// thread); the scope sets it for its lifetime and restores it on every exit.
bool KolvexAdHocLayerUpdate();
class TKAdHocLayerUpdateScope {
public:
    TKAdHocLayerUpdateScope();
    ~TKAdHocLayerUpdateScope();
    TKAdHocLayerUpdateScope(const TKAdHocLayerUpdateScope&) = delete;
    TKAdHocLayerUpdateScope& operator=(const TKAdHocLayerUpdateScope&) = delete;

private:
    bool FPrevious;
};

// Alignment guides: the reference rectangle and the sides that have a guide.
struct TKL_PositionAlignEdges {
    TKRect Edges;
    bool EdgeLeft = false;
    bool EdgeTop = false;
    bool EdgeRight = false;
    bool EdgeBottom = false;
};

// The option bits of GraphicOptions (and ReferenzGraphicOptions).
enum TKGraphicOption : qint32 {
    kgo_Layout = 0,
    kgo_QuickLayout = 2,
    kgo_SampleDescriptionLayout = 3,
};

// The document of the graphics subsystem (class id 135): a free graphic (*.KGF) or a layout
// (*.KLO), a template whose object frames are filled with project objects when it is shown.
// It owns the layers, the page, the element collection, the master section and site plan, the
// quick-view and extra configuration, the attribute definitions and the sub-sections and
// sub-site plans, and the run-time state of the editor that works on it.
//
// Sub-objects 4, 5, 10, 11, 12 and the section and site-plan objects 8, 9, 13, 14 are declared by
// class id (InitKolvexClassByID): the classes registered under the ids take them; the sections
// and site plans, whose classes are not registered yet, are kept as they were read.
//
// The operations of the later work on the document (calculation, drawing, printing, mouse
// editing, selection, undo, clipboard, sections, quick view, conversion of the previous
// version) are reached through the hooks named below; each does nothing until then.
class TKClass_Graphic : public TK_Kolvex, public IKolvexStream, public IKolvexGraphicDocumentData {
    TK_DECLARE_CLASS(TKClass_Graphic, TK_Kolvex)
public:
    static constexpr quint8 PropLListID = 1;
    static constexpr quint8 PropGraphicOptions = 2;
    static constexpr quint8 PropDescription = 3;
    static constexpr quint8 ObjGraphicLayers = GraphicDocumentLayersIdent;
    static constexpr quint8 ObjGraphicPage = GraphicDocumentPageIdent;
    static constexpr quint8 ObjGraphicObjects = 6;
    static constexpr quint8 PropReferenzGraphicOptions = 7;
    static constexpr quint8 ObjMasterCross = 8;
    static constexpr quint8 ObjMasterSitePlan = 9;
    static constexpr quint8 ObjQVConfig = GraphicDocumentQVConfigIdent;
    static constexpr quint8 ObjGraphicExtConfig = GraphicDocumentExtConfigIdent;
    static constexpr quint8 ObjGraphicAttributes = 12;
    static constexpr quint8 ObjSubSections = 13;
    static constexpr quint8 ObjSubSiteplans = 14;

    // At most this many characters of the well version name are taken (COM_VersionName).
    static constexpr qsizetype MaxVersionNameLength = 255;

    // ---- Stored properties ----

    // Identifier of the layout inside its layout list; 0 outside one.
    quint16 LListID() const { return GetPVWord16(PropLListID); }
    void SetLListID(quint16 value) { SetPVWord16(PropLListID, value); }
    // Option bits (TKGraphicOption); other bits are stored unchanged.
    quint32 GraphicOptions() const { return GetPVWord32(PropGraphicOptions); }
    quint32 ReferenzGraphicOptions() const { return GetPVWord32(PropReferenzGraphicOptions); }
    // The display name; "system print DIN4022" at its start marks a layer-description form.
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }

    TKClass_GraphicLayers* GetGraphicLayers() const;
    TKClass_GraphicPage* GetGraphicPage() const;
    TKClass_GraphicObjects* GetGraphicObjects() const;
    TKClass_GraphicQVConfig* GetQVConfig() const;
    TKClass_GraphicExtConfig* GetGraphicExtConfig() const;
    TKClass_GraphicAttributes* GetGraphicAttributes() const;
    // The section and site-plan objects (their classes are the sections library's).
    TK_Kolvex* GetMasterCross() const { return GetObjectAs<TK_Kolvex>(ObjMasterCross); }
    TK_Kolvex* GetMasterSitePlan() const { return GetObjectAs<TK_Kolvex>(ObjMasterSitePlan); }
    TK_Kolvex* GetSubSections() const { return GetObjectAs<TK_Kolvex>(ObjSubSections); }
    TK_Kolvex* GetSubSiteplans() const { return GetObjectAs<TK_Kolvex>(ObjSubSiteplans); }

    // ---- Option bits (TK_GraphicOptions.cpp) ----

    // Bit 0, or the document lies in a layout collection (class id 201). Writing sets or clears
    // bit 0 of both option properties.
    bool IsLayout() const;
    void SetIsLayout(bool value);
    // Bit 2: a quick layout is never edited (CanEdit).
    bool IsQuickLayout() const;
    void SetIsQuickLayout(bool value);
    // Bit 3.
    bool IsSampleDescriptionLayout() const;
    void SetIsSampleDescriptionLayout(bool value);
    // Bit n of GraphicOptions; writing sets or clears it and stores the result in both option
    // properties.
    bool GraphicOption(TKGraphicOption bit) const;
    void SetGraphicOption(TKGraphicOption bit, bool value);
    // A layout list (class id 202) among the parents, or the quick-view layout list is set.
    bool IsInLayoutList() const;
    // The started flag of the section tool.
    bool SectionToolStarted() const;
    void SetSectionToolStarted(bool value);
    // The portal switch of the extra configuration.
    bool PortalEnabled() const;
    // False for a quick layout. Every editing operation asks it first.
    bool CanEdit() const { return !IsQuickLayout(); }
    // A quick layout whose page information counts more than one single-object frame to tile.
    bool IsTiledQuickLayout() const;
    // The document is a picture inside a graphic element (class id 110 among the parents).
    bool IsInsertedPicture() const;

    // Borehole version TAB well version: the part before the first TAB goes to
    // COM_SVVersionName, the part after it (at most MaxVersionNameLength characters) to
    // COM_ASBVersionName; a text without TAB goes to COM_SVVersionName whole.
    void SetCOM_VersionName(const QString& value);
    // Set from outside through automation (run time).
    QString COM_SVVersionName;
    QString COM_ASBVersionName;

    // ---- Layers and page ----

    // Property 2 and 3 of the drawing layers.
    quint8 ActLayer() const;
    bool UseAllLayers() const;
    qint32 GetActiveGraphPage() const;
    // 1/10 mm.
    qint32 GetPageSizeX() const;
    qint32 GetPageSizeY() const;
    // Whether every top-level element accepts the change from the previous page size (of the
    // page parameters) to the current one.
    bool CanSetNewPage();
    // Applies a changed page size: every top-level element adapts (PageSizeChanged with the
    // previous and the new size), the web output of the extra configuration keeps its pixel
    // density, the current size becomes the previous one, the document is recalculated
    // (FullReCalculation) and marked changed, and the coordinates are reported.
    void SetNewPage();

    // ---- Identity (TK_GraphicIdentity.cpp) ----

    // Draws a new session number (GraphicDocumentState) into SessionID.
    void CreateSessionID();
    // The window that receives the document's notifications; none resets it. Not owned.
    void SetMsgWinHandle(IKolvexGraphicNotificationSink* sink) { MsgWinHandle = sink; }
    // Message 1042 "untitled" for a new document, else the file name without folder.
    QString GetShortFileName() const;
    // Description, else the short file name without its extension, made a valid file name
    // (EFO_ValidFileName with the backslash).
    QString GetPrintFileName() const;
    // The file of the quick-view layout list, else of the parent layout list, else the
    // document's own.
    QString GetGraphSourceFileName() const;
    // Its folder with a trailing "/"; empty without a file.
    QString GetGraphSourceFolder() const override;
    // IsLayout and IsQuickLayout, for the elements.
    bool IsLayoutDocument() const override { return IsLayout(); }
    bool IsQuickLayoutDocument() const override { return IsQuickLayout(); }
    // Unite the rectangle into K4_UpdRectOld or K4_UpdRectNew; an empty rectangle (no width or
    // no height) adds nothing, and an empty area becomes the rectangle. ClearUpdateRectNew
    // empties K4_UpdRectNew.
    void UniteUpdateRectOld(const TKRect& rect) override;
    void UniteUpdateRectNew(const TKRect& rect) override;
    void ClearUpdateRectNew() override { K4_UpdRectNew = TKRect(); }
    // FaksScreenBuffer.
    QImage* FaksScreenBufferImage() override { return &FaksScreenBuffer; }
    // False for an empty name or outside a layout list; else whether the list's layout
    // collection (class id 201) holds a layout whose property 3 is the name.
    bool HasLayoutInLayoutList(const QString& name) const;
    // Empties ExceptionStack.
    void EXCEPTION_ClearStack() { ExceptionStack.clear(); }

    // ---- File (TK_GraphicFile.cpp) ----

    // Writes header and class stream to a temporary file in the target's folder and renames it
    // over the target, so a failed save keeps the previous file; then TheSize is the file size,
    // the change flags are cleared and the file name is the document's. The layout identifier
    // is written exactly when IsLayout.
    void SaveToFile(const QString& fileName);
    // Loads a *.KGF or *.KLO file under the progress action 1078 "Open graphic", marking the
    // thread as loading a graphic meanwhile: a missing file raises 3692 "The file %s does not
    // exist.", and every failure gains the line 1632 "Unable to open file %s." with the file
    // name. Afterwards the file name and the sink are the document's and the first calculation
    // runs.
    void LoadFromFileExt(const QString& fileName, IKolvexGraphicNotificationSink* sink);
    // The version of the stream last loaded (0.0 before any).
    TSTMVersion LoadedStreamVersion() const { return FLoadedStreamVersion; }

    // ---- Copies (TK_GraphicCopy.cpp) ----

    // A copy through the class stream, with the layout bit cleared on the source for the time of
    // writing (and restored on every path), so the copy always reads as a graphic; then the
    // copy's IsLayout is asLayout, it has a new session number, keeps the pictures of the
    // source's layout list when layoutListLost (BeforeLayoutListLost) and has no selection. The
    // caller owns it.
    TKOwned<TKClass_Graphic> GetCopy(bool asLayout, bool layoutListLost);
    // Takes the pictures of the layout list into the picture elements that refer to them, also
    // inside groups: bytes, type and subtype copied, the link name cleared.
    void BeforeLayoutListLost(TK_Kolvex* layoutList);

    // ---- Calculation (TK_GraphicCalculation.cpp) ----

    // Every top-level element calculates itself on the context (CalcDraw) with K4_PrimaryCalc
    // set to afterLoad; the new update area is emptied first. K4_PrimaryCalc is cleared and the
    // page count recomputed afterwards, also when a calculation raises.
    void CalcAllDraw(TKolvexDC& calcDC, bool afterLoad);
    // On a context of the reference device, not after loading.
    void CalcAllDraw();
    // The calculation after loading, on a context of the reference device; on the
    // user-interface thread the sign tables the elements use are loaded then (LoadUsedSgnTabs,
    // its errors ignored). Whether it succeeds or not: the selection is reset, the active layer
    // shown (code 5 posted) and, on the user-interface thread, the choose and rename state of
    // the database list reset.
    void DoFirstCalc();
    // Every top-level element reloads the fill-pattern and symbol tables it uses into the
    // program's registries (LoadSgnSymTabs), with LibraryName in place of the default library
    // when one is given. The layout loader calls it on the user-interface thread for documents
    // it loaded on its own.
    void LoadUsedSgnTabs(const QString& LibraryName = QString());
    // Every top-level group refreshes its data (RefreshData); the page count is recomputed.
    void FullReCalculation(bool clearFrameQueryParameters);
    // Every top-level element recomputes its world coordinates.
    void CalcAllWorldCoord();
    // The page count becomes the largest GetPageC of the top-level elements, at least 1; an
    // active page beyond it makes the last page active. Code 4 is posted unless the document is
    // a picture inside an element.
    void SetGRLPagesC();
    // The screen buffers are cleared; a page below 1 or beyond the page count becomes 1; the
    // page and the page of the portal link areas (LinkMapItemsPageNumber) take it.
    void SetActiveGraphPage(qint32 page);
    void ClearScreenBuffers();

    // ---- Drawing (TK_GraphicCalculation.cpp) ----

    // The elements through the element collection, with a copy of the options.
    void DrawAll(TKolvexDC* drawDC, TKClass_GrfExpGroup* parent, const TKL_DrawOptions& drawOptions,
                 const TWO_System& world);
    // The whole page on the destination rectangle (device pixels), fitted and centred with
    // fit, else each axis on its own.
    TWO_System InitStretchDraw(const TKRect& destination, bool fit) const;
    // Draws the page into the destination rectangle, the clip rectangle of the options the full
    // page.
    void StretchDraw(TKolvexDC& drawDC, const TKL_DrawOptions& drawOptions, bool fit, const TKRect& destination);
    // The selection marks of every selected element on the active layer (on every layer when
    // all are shown), in the inverting mix mode (TK_GraphicSelectionMarks.cpp).
    void DrawTheSelection(TKolvexDC& drawDC, const TWO_System& world);
    // 0, 0, PageSizeX, PageSizeY.
    TKRect GetFullPageRect() const;
    // The device rectangle of the page fitted and centred into the rectangle.
    TKRect GetFittedGraphicRect(qint32 left, qint32 top, qint32 right, qint32 bottom) const;
    qint32 GetMaxExtend() const;
    // MaxExtendSize of the page.
    void GetMaxExtendSize(qint32 largestSide, qint32& width, qint32& pixelsPerMeter, qint32& height) const;
    // The page 1:1 on device units.
    TWO_System CreateVertMirrorOriginalWorld() const;
    // Every top-level element adds its output parts, or its elements of the name.
    void CreateOutPutCollection(const TKL_DrawOptions& drawOptions, TObjPointerColl& collection);
    void FindElementsByName(const QString& name, TObjPointerColl& collection);

    // ---- Printing (TK_GraphicPrint.cpp) ----

    // The draw options of the printed page, which pictures of the page use as well: printer
    // output without the screen's group marks, empty frames drawn outside quick layouts, the
    // whole page.
    void InitPrintDrawOptions(TKL_DrawOptions& drawOptions) const;
    // Prints the pages of the dialog's range in tiles, with its copies (once when the driver
    // makes them), on the running job of the printer (the caller begins and ends it): options
    // for the printer, the active layer, no group marks, empty frames except in quick layouts;
    // per copy the progress action 1682 with the text 1683 and cancelling allowed; each page
    // becomes the active page; LinePrintFaktor holds while a tile is drawn; a new sheet follows
    // every tile but the last of the job; K4_ActPrnPage counts the pages of the first copy.
    // Cancelling stops before the next tile, page or copy. A layer-description placeholder
    // prints the form of the first single-object frame's object per copy instead, each copy on
    // sheets of its own.
    void PrintGraph(TKolvexPrinter& printer);
    void PrintGraph(IKolvexGraphicPrintTarget& target);
    // K4_ActPrnPage := page, PrintGraph, page := the counter reached; K4_ActPrnPage is 1
    // afterwards on every path.
    void PrintGraphPrintPage(TKolvexPrinter& printer, qint32& page);
    // The part of Description before the first ":" (all of it without one), right-trimmed, is
    // "system print DIN4022" in any letter case; the table descriptor is the part after the
    // first ":", right-trimmed.
    bool INFO_IsDIN4022PlaceHolder(QString& tableDescriptor) const;

    // ---- Selection (TK_GraphicSelection.cpp) ----
    // Elements count as selected on the active layer only, unless all layers are used. DC may be
    // none: then the selection marks are not drawn.

    // When the element is not selected yet: everything deselected, the element selected (its
    // marks drawn), made K4_SelectedElement and the one-element notifications sent; true. False
    // when it was selected already.
    bool SetSelectionToThis(TKolvexDC* DC, const TWO_System& World, TKClass_GraphicElementar* Element);
    // Every top-level element selected or deselected, its marks drawn or erased.
    void SetFullSelection(TKolvexDC* DC, const TWO_System& World, bool Select);
    // The same without drawing.
    void SetAllSelectionFlag(bool Select);
    // Everything deselected (with and without drawing) and the no-selection notifications sent.
    void K4_DoUnselectAll(TKolvexDC* DC, const TWO_System& World);
    void K4_ResetAllSelection();
    // The bookkeeping after the selection changed to one element, to none, or to an unknown
    // state (recounted; then none, one with K4_SelectedElement found, or several).
    void K4_SelectionChangedToOne();
    void K4_SelectionChangedUnselectAll();
    void K4_SelectionChangedSelectUnknown();
    // K4_MultiSelected emptied and filled by every top-level element (CountSelected); the sum.
    qint32 K4_CountSelectedObjects();
    // The one selected element among all elements (groups and their children), or among the
    // groups; none for zero or several.
    TKClass_GraphicElementar* K4_GetSingleSelectedObject() const;
    TKClass_GraphicElementar* K4_GetSingleSelectedGroup() const;
    // A single selected element of the kind.
    bool K4_SelectedElementHasType(quint16 Kind) const;
    // A selected polyline's outline with the marker width and, unless point handles are hidden,
    // its point handles: the outline first with DrawPoints, else the handles first.
    void ShowPolyPoints(TKolvexDC& DC, const TWO_System& World, bool DrawPoints);
    // The kind all selected elements share; 0 for none selected, different kinds or groups.
    quint16 K4_GetEqualSelectedObjects() const;
    bool CanSelectEqual() const;
    // Every not yet selected element of the kind (groups and children) selected; recounted.
    void K4_SelectEqualObjects(TKolvexDC* DC, const TWO_System& World, quint16 Kind);
    // Top-level elements of the kind, plus for kinds other than the frames those in groups.
    qint32 K4_CountElementsByType(quint16 Kind) const;
    bool HasMFrames() const;
    bool HasSFrames() const;
    qint32 SingleFrameCount() const;
    // Selected top-level elements of the kind.
    qint32 K4_CountSelectedGroupsByType(quint16 Kind) const;
    TKClass_GraphicElementar* K4_GetFirstGroupByType(const TKL_OTypeSet& Kinds) const;
    // The top-level element of the kinds with the smallest XPos (the first on equal XPos).
    TKClass_GraphicElementar* GetMinLeftGroup(const TKL_OTypeSet& Kinds, bool OnlySelected) const;
    // Appends the top-level elements of the layer whose kind is in the set.
    void GetSimpleLayerElements(quint8 Layer, const TKL_OTypeSet& Kinds, TObjPointerColl& List) const;
    // Selected elements (top level and children) whose style allows deleting in a group.
    qint32 CountSelectedOnlyDelAV() const;
    // Union of the extents of the selected elements of the kinds (all kinds for an empty set).
    bool GetExtRForSelectedTypes(const TKL_OTypeSet& Kinds, TKRect& Rect) const;
    // The elements of the list (children included) counted per layer into the layers' ObjCount.
    void CountLayerElements(const TKClass_GraphicObjects* List);
    // The one layer of the selected elements: its number and name; several layers: -1 and
    // message 3116 "on different layers"; none: -1 and empty.
    QString GetMultiSelectedLayerName(qint32& LayerNumber) const;

    // ---- Status texts and notifications (TK_GraphicSelection.cpp) ----
    // Code 1 is sent (the window handles it before the call returns); the others are posted,
    // except the coordinate message of one element, which is sent.
    void RefreshStatusBarText();
    void K4_NoObjectMessage();
    void K4_OneObjectMessage();
    void K4_OneObjectKoordMessage();
    void K4_MoreThenOneObjectMessage();
    void K4_RefreshSelectedObjName();
    // The coordinates of the selection are reported to the window.
    void K4_CoordChangedUnknown();
    void K4_ShowActLayer();
    QString GetStatusPanelPosText() const;
    QString GetStatusPanelSizeText() const;
    void SendNotification(quint16 Code, qintptr Argument);
    void PostNotification(quint16 Code, qintptr Argument);

    // ---- Mouse editing (TK_GraphicMouse.cpp) ----
    // Mouse positions are device pixels of the world system; the DC is the overlay image the
    // window shows over its back buffer: rubber bands, handles and guides are drawn on it in the
    // inverting mix mode, so that drawing a figure again removes it.

    void K4_LButtonDown(TKolvexDC& DC, const TWO_System& World, bool Alt, bool Ctrl, bool Shift,
                        const QPoint& MousePos, quint16 Tool);
    void K4_LButtonMouseMove(TKolvexDC& DC, const TWO_System& World, bool Shift, const QPoint& MousePos,
                             quint16 Tool);
    // Adds the area to repaint to the region.
    void K4_LButtonUp(TKolvexDC& DC, const TWO_System& World, QRegion& Region, bool Alt, bool Ctrl, bool Shift,
                      const QPoint& MousePos, quint16 Tool);
    // True when the window must repaint the rectangle (page units).
    bool K4_LButtonDblClk(const QPoint& MousePos, const TWO_System& World, TKRect& RepaintRect, quint16 Tool);
    // Around scrolling during a drag: the rubber band drawn or erased at the position; nothing
    // unless a drag is in progress and a band has been drawn.
    void K4_DrawScrollFakse(TKolvexDC& DC, const TWO_System& World, bool Shift, const QPoint& MousePos,
                            quint16 Tool);
    void K4_EraseScrollFakse(TKolvexDC& DC, const TWO_System& World, const QPoint& MousePos, quint16 Tool);
    // The rubber band at the page position (K4_DrawMouseFakse) and at the last drawn offset
    // (K4_EraseMouseFakse); the moved outlines of the selected elements.
    void K4_DrawMouseFakse(TKolvexDC& DC, const TWO_System& World, bool Shift, const QPoint& PagePos, quint16 Tool);
    void K4_EraseMouseFakse(TKolvexDC& DC, const TWO_System& World, quint16 Tool);
    void K4_DrawFakseSelected(TKolvexDC& DC, const TWO_System& World, qint32 ByX, qint32 ByY);
    // The nearest snap point of all elements but the excluded one replaces the position (the
    // later element on equal distance); whether one was found.
    bool K4_FindASnap(const TK_Kolvex* Excluded, QPoint& Position);
    // Every selected element constrains the drag offsets.
    void CheckByXByY(qint32 Corner, bool PolyStarted, qint32& ByY, qint32& ByX, qint32 TwoPixel, bool Shift);
    // Alignment guides of the selection against the unselected elements.
    bool CheckShowPositionAligns(const TWO_System& World);
    void DrawPositionAligns(const TWO_System& World, TKolvexDC& DC);
    bool HasDrawPositionAligns() const;
    void UnDrawPositionAligns(const TWO_System& World, TKolvexDC& DC);
    // Moves the selection by the offsets (page units); whether something moved.
    bool KeyboardMoveSelectedObjects(const TWO_System& World, qint32 X, QRegion& Region, qint32 Y);
    // Applies typed coordinates; whether the element changed.
    bool ChangeObjKoord(const TWO_System& World, TKClass_GraphicElementar* Element, QRegion& Region,
                        const TKL_ObjPKoord& NewPos);
    // Corrects the page's position point as the user types it.
    void CorrectPosChanging(TKClass_GraphicElementar* Element);
    // The old and new update rectangles, widened by the markers, added to the region.
    void CalcInvRgn(const TWO_System& World, QRegion& Region);
    bool K4_RightInfoOK(const TWO_System& World, const QPoint& MousePos, TKL_RightInfo& RightInfo);
    // The element of a wanted kind under the mouse that accepts a dragged object.
    TKClass_GraphicElementar* DragOver(const TWO_System& World, const QPoint& MousePos, bool& Accept,
                                       const TKL_OTypeSet& Kinds);
    // The element class of an insert tool, from the class registry by id; none when the tool
    // inserts nothing, its class is not registered yet or only its stored part is (the window
    // disables those tools).
    static TK_KolvexClass ToolElementClass(quint16 Tool);
    // The just inserted selected element removed again (no undo step).
    void K4_RemoveInsertedElement();

    // ---- Element operations (TK_Graphic_Operations.cpp) ----
    // Each marks the document changed and stores an undo step named by its message, unless said
    // otherwise; repaint rectangles are page units.

    // The fixed bit (32) set on the selected elements and their children (undo step 1533 with
    // Undo); cleared again (1534), also switching off fixed vertical and horizontal.
    void FixSelectedObjects(bool Undo);
    void UnFixSelectedObjects(bool Undo);
    // The children of the top-level groups (with Enable only the selected groups) unlocked, or
    // locked and deselected (1532, 1531); the rectangle gets the changed children's extents.
    void EnableDisableGroupElements(bool Enable, TKRect& RepaintRect);
    // The selected elements to the layers' ChgLayer (1610); deselected unless all layers are used.
    void SetNewLayerForSelectedObjects();
    // The selected top-level elements and the selected deletable children of unselected groups
    // freed (1522 for cutting, else 1519); whether anything was deleted.
    bool DeleteSelected(bool FromCut, TKRect& RepaintRect);
    // Every element of the layer (children allowed to be deleted in a group) freed; no undo step,
    // no change mark.
    void DeleteByLayer(quint8 Layer, TKRect& RepaintRect);
    void DeleteByLayer(quint8 Layer);
    // The active point of the selected polyline deleted; no undo step. Whether one was.
    bool DeleteActKnoten(TKRect& RepaintRect);
    // Copies of the selection, four screen pixels (raised to 10, 50, 100, 500, 1000 or 5000)
    // to the right, become the selection (1523).
    void Clone(const TWO_System& World, TKRect& RepaintRect);
    // Every selected element takes the palette's pick (1528 when any changed); whether any did.
    bool AssignPropsFromPalette();
    // Drawing order (1535, 1536).
    void ArangeForward(TKRect& RepaintRect);
    void ArangeBackward(TKRect& RepaintRect);
    // The top-level elements on the special layers of the option to the front or back.
    void ArangeLayerElementsForward(quint8 LayerOption, TKRect& RepaintRect);
    void ArangeLayerElementsBackward(quint8 LayerOption, TKRect& RepaintRect);
    // The elements of the layers' SelectedLayer, top level and in every group.
    void ArangeLayerForward(TKRect& RepaintRect);
    void ArangeLayerBackward(TKRect& RepaintRect);
    // The elements of the list on SelectedLayer (or, with -1, on a special layer of the option)
    // moved to the end or the front in their order; whether the order changed.
    bool ArangeElementsForward(TKClass_GraphicObjects* List, quint8 LayerOption, TKRect& RepaintRect,
                               qint32 SelectedLayer);
    bool ArangeElementsBackward(TKClass_GraphicObjects* List, quint8 LayerOption, TKRect& RepaintRect,
                                qint32 SelectedLayer);
    // Grouping (1529), ungrouping (1530) and merging groups into the left-most frame or group
    // (1574).
    bool CanCreateGroup() const;
    void CreateGroup(TKRect& RepaintRect);
    bool CanDestroyGroup() const;
    void DestroyGroup(TKRect& RepaintRect);
    bool CanJoinGroups() const;
    void JoinGroups(TKRect& RepaintRect);
    // A multi-object frame becomes a single-object frame and the other way round (4003).
    void ChangeFrame(TKClass_GraphicElementar* Frame, TKRect& RepaintRect);
    // The selected single-object frames aligned by ground level to the left-most one (1538);
    // whether a frame moved.
    bool DoArangeNN();

    // ---- Undo store (TK_Graphic_Undo.cpp) ----
    // Every step is preceded by the refresh of the fill-pattern preview (SIG_Change).
    // A new empty undo store.
    void InitialisizeBackSteps();
    // With a store whose step limit is above 1 and room in its memory (or more than one step
    // already): the document's class stream (read as a graphic) becomes a new step named prefix
    // and message text; a failure leaves the change without a step.
    void StoreToBackStream(const QString& NamePrefix, quint16 MessageId, bool NoProgress);
    // With a store: every step freed and the current state stored as step 1 without name.
    void ResetBackStream();
    // InitialisizeBackSteps and ResetBackStream; after loading a document.
    void PrepareBackFunction();
    // The store trimmed to the count setting plus two steps and the memory limit.
    void FreezeBackStream();
    qint32 GetActBackStep() const;
    qint32 GetBackStepCount() const;
    // The bytes of every step but the last.
    qint64 GetBackStepMemory() const;
    bool AllowBack() const;
    bool AllowRecall() const;
    // A property change of the selected element waits for its step.
    bool BackStepInProps() const;
    // Message 1667 with the name of the step to undo inserted after the text.
    QString GetBackStepMenuName() const;
    // The undo store handed to the document restored from one of its steps.
    std::unique_ptr<TKLO_BackSteps> TakeBackSteps();
    void AdoptBackSteps(std::unique_ptr<TKLO_BackSteps> Steps);

    // ---- Clipboard (TK_Graphic_Clipboard.cpp) ----
    // The clipboard emptied, then the selected elements (all with CopyAll) as an element
    // collection under "CFKolvexGraph", marking the document changed; the metafile copy is the
    // window's. Errors while copying are swallowed.
    void IntCopyToClipboard(bool CopyElements, bool Metafile, bool CopyAll);
    // Elements of "CFKolvexGraph", else a metafile, SVG or raster picture as a new picture
    // element; whether anything was pasted.
    bool PasteFromClipboard(TKolvexDC* DC, const TWO_System& World);

    // ---- Exports and data services (TK_Graphic_Services.cpp) ----
    // Report elements take part through IKolvexReportElement (KolvexReportElement.h).

    // The AGS lines of the report elements directly inside the top-level groups appended (after
    // an empty line when the list is not empty); a block of only the header lines is left out.
    void ExportAGS(TStringList& Lines, bool AGS4);
    // The report elements of the top-level frames into the master workbook or a new one: target
    // kind 1 one sheet per report from 1 on, 3 all on sheet 1 one after the other, any other all
    // on sheet 1 from the line index on. A new workbook is saved to the file and, with Show,
    // opened. The line index the last report reported.
    QString ExportExcel(qint32 TargetKind, TEXO_Excel* MasterWorkbook, bool Show, const QString& FileName,
                        const QString& LineIndex);
    // A multi-object frame with a report element (stream class 250) appended, the report's data
    // source and columns set and the node's object set into the frames (the frame stays). The
    // first form gives one text per row: cells separated by ",", decimal commas of numbers as
    // points, a cell holding "," or a quote quoted with the quote doubled; the second the cells.
    // The report element; none without a report class.
    TKClass_GraphicElementar* REPORT_CalculateResults(IKolvexGraphicDataNode* Node, const QString& DataSourceDescriptor,
                                                      TStringList& Results, const TStringList& Macros);
    TKClass_GraphicElementar* REPORT_CalculateResults(IKolvexGraphicDataNode* Node, const QString& DataSourceDescriptor,
                                                      QList<QStringList>& ResultTable, const TStringList& Macros);
    // Every top-level frame cleared, then the first single-object frame and the first
    // multi-object frame take the node's data; the change flag stays, the status and the page
    // count are refreshed on every path.
    void SetObjectToFirstFrame(IKolvexGraphicDataNode* Node);
    // Every top-level frame cleared; the change flag stays.
    void DATA_ClearObjects();
    // The first single-object and the first multi-object frame take the query result.
    void SetQueryResultToLayout(TKClass_KQResult* QueryResult);
    // Spreads the objects of the query result over the frames (quick layouts, per-object
    // printing): the page information of the tiling and the counters of checked and valid
    // objects are set; with multi-object frames each takes the whole result and runs its master
    // query (the result text is Description); otherwise each single-object frame, in order, is
    // linked to the next valid object from StartIndex on ("+" and the object's name appended to
    // the result text) or emptied. An object is valid when its project is among the result's and
    // opens and, with the layout-overview filter on, its condition holds; a failing condition
    // admits it and is noted once in the exception list. With StartObjectOnly only one object
    // is checked and every frame shows it. The page count is updated on every path.
    void AssignKOMObjects(IKolvexGraphicDataNode* SourceNode, TKClass_KQResult* QueryResult, QString& ResultText,
                          bool StartObjectOnly, qint32 StartIndex, TKClass_KQSingleQuery* Query);
    // The first single-object frame bound with the connection type to the project's object of
    // the identifier text (its location in characters 7 to 10), taking over the preloaded
    // object when one is given.
    void DATA_JoinLocationFirstFrame(TKL_SFrameConType ConnectionType, TKClass_DatabaseProject* Project,
                                     const QString& ObjectID, TKOwned<TKClass_KolvexObject> PreloadedObject);
    // The first single-object frame's first loaded object; its element of the kind (and layer
    // name). None.
    TKClass_LoadedKolvexObject* DATA_GetLocationFirstFrame() const;
    TKClass_GraphicElementar* FIND_SFrameElementByIdent(quint16 Kind, const QString& LayerName) const;
    // A top-level single-object frame joined with the project and location.
    bool HasJoinedLoc(const QString& ProjectID, qint32 LocationID) const;
    // An object or measuring point node's changed data into every top-level single-object
    // frame joined with it.
    void UpdateJoinedObjectFromKOM(IKolvexGraphicDataNode* Node);
    // The first top-level element that switched off its object-list work.
    bool DisableMFrameObjektListWork() const;
    // Every top-level group follows the changed archive data; when any changed, everything is
    // recalculated and code 16 posted.
    bool ADCDataChanged(TPJO_Database* Database);
    void CheckExchangeDataBaseLinks(const QString& ADCDatabaseName, bool Force);
    void ExchangeGraphicLinks(const TKClass_ProjectParams& Source, const TKClass_ProjectParams& Destination,
                              qint32 OldLocationID, qint32 NewLocationID);
    // Renaming passed to every top-level element; both mark the document changed.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List);
    void ATTRIBUTES_ChangeLTPDescriptor(const QString& Descriptor);
    // The first legend element linked to the element name; none.
    TKClass_GraphicElementar* LEGEND_FindLinkedTo(const QString& ElementName) const;
    bool EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool UseInstance);
    bool EGIS_AssignMap(IKolvexGraphicDataNode* MapOwner, TK_Kolvex* MapDocument, qint32 LinkType);
    // Makes the document a map layout: the page Width x Height (1/10 mm) described by the name,
    // a single-object frame of the whole page and in it a variable picture of the map document
    // (archive picture of the variable "Map") 200 inside the page on every side, whose map
    // layout shows a user-centred extent when UserCenter is set and gets one map frame
    // (EGIS_AddSingleFrame, which raises 3208 while the site-plan classes are missing); then
    // everything is recalculated. The picture, or none when the document has no elements.
    TKClass_GraphicElementar* EGIS_PrepareFormatLayout(qint32 Width, qint32 Height, bool UserCenter,
                                                       const QString& Name);
    // The first single-object frame linked to the object (lent, not taken over); every chart
    // element of the frame (IKolvexChartElement) calculates its series for it; the frame lets
    // the object go again on every path. Whether a series was calculated.
    bool DataSeq_CalculateSeries(TKClass_DatabaseProject* Project, TKClass_KolvexObject* Object);

private:
    TKClass_GraphicElementar* REPORT_PrepareResults(IKolvexGraphicDataNode* Node, const QString& DataSourceDescriptor,
                                                    const TStringList& Macros, IKolvexReportElement*& Report);

public:

    // ---- Version names ----

    // COM_SVVersionName when set, else the version name of the first borehole-log element of
    // the first single-object frame (GetBoreholeVersionName); WellVersionName the same with
    // COM_ASBVersionName and the first well-construction element.
    QString BoreholeVersionName() const;
    QString WellVersionName() const;

    // ---- Sections and site plans (TK_Graphic_Section.cpp) ----
    // The master section and site plan answer through the section and site-plan model
    // (KolvexSectionSitePlanModel.h).

    // The page sized to the master section's drawn size (the site plan's position plus its
    // drawn size), when its parameters ask for it: the first format of A5 to A0 and a last
    // entry of 100000 x 100000 whose sides are both strictly larger, upright before turned;
    // A5 to A0 set that format, the last entry the size itself. False when nothing fits, the
    // size did not change or an element refuses it (the previous size is restored).
    bool PrepareSectionPage();
    bool PrepareSitePlanPage();
    // A sub-section holds placed objects; a sub-site plan holds objects.
    bool HasUseFullSubSections() const;
    bool HasUseFullSubSiteplans() const;
    // The master section or a sub-section needs the finish dialog; every section that needs it
    // finished in that order, false at the first refusal; one of them is being worked on.
    bool MustShowFinishSectionDialog() const;
    bool FinishSections();
    bool SectionRunning() const;
    // The surfaces of the layer data (ini text: each section named "LAYER_..." in any case with
    // more than one line of x, y, z) projected by the master section into fixed polylines on
    // the active layer; the layer info at the ini section's index gives a polyline its name,
    // fill and outline. Nothing without section points. The number of polylines added.
    qint32 LoadLayers(const QString& LayerData, const TK_Kolvex* LayerInfos);
    // For an element on a section layer: the scene name of the master section, else of the
    // first sub-section that gives one; SceneName unchanged otherwise.
    void CheckElementInSectionSceneName(quint8 ElementLayer, qint32 SceneID, QString& SceneName) const;
    TK_Kolvex* FindSitePlan(const QString& Name) const;
    void AddSitePlanNames(TStringList& Names) const;
    // The section tool: the borehole logs of every top-level group asked to pick the layer under
    // the page position (the first log that picks one ends the group; Shift adds), with the new
    // update rectangle emptied first; whether a layer was picked or changed.
    bool FindSectionToolLayer(const QPoint& PagePos, bool Shift);
    // The picked layers' corner handles (marker width, the section-tool colour) on the overlay
    // in the inverting mix mode: drawing again removes them.
    void ShowSelectedSectionToolLayers(TKolvexDC& DC, const TWO_System& World);
    // With more than one picked layer: the connection polygon as a new fixed polyline on the
    // active layer with a copy of the fill and outline, calculated, the only selection, an undo
    // step named after it with 1518 "draw"; the document is marked changed. None otherwise.
    TKClass_DrawPolyLine* AddSectionToolPoly(TKolvexDC& DC, const TWO_System& World,
                                             const TKClass_SignOutLine& SignOutLine);
    // The picked layers freed and the started flag cleared.
    void ResetSectionTool();
    // Automation (ini text with the section "Method"): "ZoomCrossSection" in any case sets up
    // the rectangle "system print frame" between the paper x of (X1, Y1) and (X2, Y2) on the
    // master section and the lines "system print frame Top" and "... Bottom" (the page
    // otherwise), takes "Resolution" into PrintFrameResolution and returns the rectangle as the
    // only selection; none for any other method.
    TKClass_GraphicElementar* COM_OpenGraphicFile(const QString& Parameters);
    // A new rectangle at the top level on the active layer with the position and size.
    TKClass_DrawRectangle* Insert_DrawRectangle(const TKRect& Rect);

    // ---- Hooks of the later work on the document (each does nothing yet) ----

    // The customer geothermal search is switched on (the extra parameter SpecialFunction is
    // "DOSVGEOTHERMIE" in any letter case).
    bool AdHocSpecialFunctionDOSVGeothermic() const;
    // With a first single-object frame (TK_Graphic_AdHoc.cpp): the parameters read from the
    // extra parameters, the frame's objects freed and a run-time object ("030164", 9999,
    // "PRADSTV2") computed by the database's customer calculation becomes its object (set up as
    // a data frame, then connected to the database); recalculated. The change flag is kept. A
    // failure empties the frame and passes on.
    void AdHocDOSVGeothermic(TPJO_Database& database);
    // The search's site plan: when CreateSitePlan is set and the result object holds the table
    // "%SEARCHRESULT", the master site plan takes its objects from that table (their projects in
    // the database of the name) over the coordinate fields SearchXField and SearchYField, its range becomes SearchX ± MaxDistance by SearchY ±
    // MaxDistance, and it re-places its objects (through the section and site-plan model).
    void AdHocDOSVGeothermicSitePlan(const TKClass_DOSVGeothermic& parameters, const TKClass_KolvexObject& result,
                                     const QString& DatabaseName);

    // ---- Fill-pattern graphics (TK_Graphic_FillPattern.cpp) ----

    // The layer of the pattern cell (its first top-level rectangle), of the pattern's lines and
    // symbols, and of the sample shapes filled with the pattern.
    static const QString SignRectangleLayerName;
    static const QString SignSymbolsLayerName;
    static const QString SignPreviewLayerName;
    // Both the cell layer and the symbols layer exist.
    bool IsSignGraphic() const;
    // The vector sign drawn on the two pattern layers (number 1, "Signatur", SgnWA, the cell in
    // mm, commands in mm from the cell's top left), and its text-table lines appended to Lines
    // (header, "Symbol1:", one line per command); none, with Lines unchanged, without both
    // layers or a top-level rectangle on the cell layer. A command that leaves the cell is left
    // out of the sign and of the lines. The caller owns the sign.
    TKOwned<TKClass_BasicSign> CreateSignFromGraphic(QStringList& Lines) const;
    // Loads the graphic file and appends the text-table lines of the sign drawn in it; whether
    // it held one. Raises when the file cannot be read.
    static bool CreateSignFromGraphicFile(const QString& FileName, QStringList& Lines);
    // "$MS" + SessionID as five digits: the library of the preview signs.
    QString SignPreviewLibName() const;
    // With the three pattern layers: the preview library registered anew in the sign registry,
    // the sign built into it and the sample shapes of the preview layer (also those inside
    // embedded graphic documents of its picture elements) filled with it; code 16 posted when
    // any was filled. Runs before every undo step.
    void SIG_Change();
    // The preview library taken out of the sign registry (when the document goes).
    void SIG_ReleasePreview();
    // Each element with a fill and outline takes a copy of the sign as its fill, its extent
    // added to the emptied new update area; whether any took it.
    bool AssignGraphicSignToObjects(const QList<TKClass_GraphicElementar*>& Elements, const TKClass_GraphicSign& Sign);
    // The library of the setting ChangeZOZAVAD (UserPalOpt of the graphics window's key)
    // loaded and given to every element in place of the default library; the document marked
    // changed with undo step 4594. Nothing without a setting.
    void ChangeZOZAVADSign();

    // ---- Ad-hoc layer preview and sample-description layouts (TK_Graphic_AdHoc.cpp) ----

    // The template layout of the preview, in the system library folder (any letter case).
    static const QString AdHocTemplateFileName;
    // All elements freed; a page of 200 x 700 with a single-object frame of 200 x 700 holding a
    // borehole log (class id 178, when registered) of 200 x 700 at (30, 50), and two red lines
    // of 180 at x 10, y 150 and 550, on the active layer; recalculated. The preview document
    // of the object data editor fills and refreshes it.
    void AdHocLayerEdit_Prepare();
    // The first single-object frame among the top-level elements; none.
    TKClass_GraphicElementar* FirstSingleObjectFrame() const;
    // Sample-description layouts: the sub-elements of the collection deleted and built again by
    // every top-level element and every child of a group. Nothing for other documents.
    void PEN_BuildGraphicSubElements();
    // The top-level layer-boundary marker (class id 876) of the index (from 0), else the deepest
    // one (the first of equal depth; a marker's bottom edge is its layer's bottom on page 1),
    // selected without drawing; code 16 posted.
    void PEN_SelectUGLLayer(qint32 LayerIndex);

    // ---- Quick view (TK_GraphicQuickView.cpp) ----

    // Prepares the document for showing as a quick layout: the selection reset, the settings made
    // and prepared again, the thumbnail drawn anew and the quick-layout bit set (CanEdit false).
    void QView_PrepareGraphic();
    // The live settings anew from the stored entries, in order: an entry whose class id the
    // registry does not know is skipped, a setting nothing handles is freed again at once. Runs
    // after every load.
    void QView_CreateClasses();
    // Fills the setting from its handler: a coordinates setting of the customer variant first
    // takes SearchX and SearchY; then the first element (each group's children right after the
    // group) whose QView_PrepareConfigClass fills it, else the master site plan. Whether one
    // filled it.
    bool QView_PrepareClass(TK_Kolvex* Setting);
    // Every live setting.
    void QView_PrepareClasses();
    void QView_PrepareInternalClasses();
    // QView_CreateClasses, then QView_PrepareClasses.
    void QView_RefreshClasses();
    // The handler of the setting: the document for coordinates in the customer variant, the
    // layers for a layers setting when they have quick-view layers, else the first element that
    // handles it (groups' children after their group), else the master site plan; none.
    TK_Kolvex* QView_GetQVClassHandler(TK_Kolvex* QVSetting) override;
    // Applies a changed setting with the action code of the frame that changed it: 263 applies
    // the page size (SetNewPage) and clears the change flag; a selector setting goes to the
    // children of the top-level object frames that take it (their pictures rebuilt and
    // recalculated, their dependants refreshed); coordinates become SearchX and SearchY of the
    // extra parameters and the first single-object frame refreshes its data; a site-plan scale
    // goes to the master site plan; any other to every element that handles it. The page count
    // is recomputed afterwards.
    void QView_DoPropChange(TK_Kolvex* Setting, quint16 ActionCode);
    // QView_DoPropChange of every live setting with action code 0.
    void QView_AllParamsToGraphic();
    // The user class names (each with its element) of the elements of the kinds that handle the
    // setting, sorted, duplicates kept.
    void QView_GetQVClassHandlerNames(TK_Kolvex* Setting, const TKL_OTypeSet& Kinds, TStringList& List);
    // The selector names the children of the top-level object frames offer, sorted without
    // duplicates (each with its selector); a selection setting's SelectorInstance becomes the
    // selector of its name, none when the name is not offered.
    void QView_GetQVSelectorNames(TK_Kolvex* SelectionSetting, TStringList& List);
    // The live settings; none without a quick-view configuration. Not owned by the caller.
    TKClass_QVConfigs* QView_Configs() const;
    // A value of the extra parameters (GraphicExtParameters, name=value lines); empty when
    // missing. Writing adds or replaces the line.
    QString QView_ExtParameter(const QString& Name) const;
    void QView_SetExtParameter(const QString& Name, const QString& Value);

    // Thumbnails: the page fitted and centred into 5, 5 to 230, 195, the bitmap that size plus
    // 5 pixels on each side (24 bits, 96 dpi), the page outline with a two-pixel shadow and the
    // elements of the page drawn on it.
    void QView_CreateThumb();
    // The thumbnail: the stored raster picture when there is one, else drawn.
    const QImage& QView_ThumbNeeded();
    QImage QView_CallThumbNeeded();
    // The stored thumbnail is a raster picture (picture type 4).
    bool QView_HasStoredThumbNeeded() const;
    void QView_ClearThumb();
    // Also the stored picture.
    void QView_ClearThumbFull();
    // Draws the thumbnail anew and stores it as PNG (compression level 3) in the quick-view
    // configuration's Thumb: picture type 4, subtype 4; the decoded picture is dropped.
    void QView_MakeStoredThumb();
    // Every top-level multi-object frame takes the object identifier as its currently selected
    // object.
    void QView_SetSelectedObjectIDsToMFrames(const QString& ObjectID);
    // Empties the update rectangle and lets every top-level multi-object frame redraw its data
    // sequences; true when one did.
    bool QView_RedrawAllMFrameDataSequences();

    // ---- Pointers into the document ----

    // An element is about to be freed: every run-time reference to it is dropped (selection,
    // selected group, section tool, site-plan objects), after OnElementDeleted was told.
    // SitePlanElement: a site plan frees a text, line or symbol it generated and has dropped its
    // own reference; such an element holds no log, so no data-type marker is bound inside it.
    void ElementDeleted(const TK_Kolvex* element, bool SitePlanElement = false);
    // Told first when an element is about to be freed: the view that shows the document drops
    // its own pointers into it. Not owned state of the document; never streamed.
    std::function<void(const TK_Kolvex*)> OnElementDeleted;
    // The whole content is about to be replaced (undo, reload): every run-time reference into
    // it is dropped.
    void DocumentReplaced();

    // ---- IKolvexStream ----
    // Old class id 3000; the layout identity when IsLayout, else the graphic identity.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    // ---- Virtual operations of the root class ----

    // Description, else message 3032 "Layout" for a layout or 1169 "Graphic".
    QString UserClassName() const override;
    QString ClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& value) override { FClassFileName = value; }
    // 145 for a layout, 59 otherwise.
    qint32 ClassImageIndex() const override;
    // Converts a document of the previous major version (TK_Graphic_Convert.cpp); the kinds this
    // build cannot convert are named in ExceptionStack.
    void ConvertFromObject(TKBaseObject* source) override;
    // Reads a *.KGF or *.KLO stream from the stream's position: the graphic header, else the
    // layout header (then the document is a layout); version 0.16 with 8-bit texts, 0.15 and
    // older as a document of the previous version. Raises 1633 for another identifier (naming
    // the layout identifier), 1627 for a newer version and 1631 around any other failure.
    // Afterwards the text mode of the thread is as before, the document has a new session
    // number, TheSize is the stream's size, it is no longer new and its notes are empty.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // "KLO" for a layout, "KGF" otherwise.
    QString GetDocumentType() const override;
    // The document itself is not copied as a class.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Nothing when the document cannot be edited; else the page parameters, the drawing layers
    // (their node only), the quick-view setting list, the sub-sections, the sub-site plans, the
    // extra configuration and the element collection. Kept objects get no node.
    void TreeViewUI_CreateChildNodes() override;
    // The drawing layers.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // 3728 when asked on behalf of a layout list (class id 202), else 33.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The read-only frame when the document cannot be edited; the preview frame on behalf of a
    // layout list; else the document's own frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // Active page 1, page count 1, the quick-layout bit cleared.
    void AfterInitProperties() override;
    // Without extended options the first calculation (DoFirstCalc).
    void PrepareDrawKolvexClass(TKBaseObject* extendedPrepareOptions) override;
    // With extended draw options (TKL_ExtendedDrawOptionsObject) the whole page into the
    // destination rectangle (StretchDraw, fitted with KeepAspect) and true; false otherwise.
    bool DrawKolvexClass(QPainter* drawDC, qint32 pixelsPerInch, const QRect& destinationRectangle,
                         const QRect& clipRectangle, TKBaseObject* extendedDrawOptions) override;

    // ---- Run time ----

    // Old and new extents of the last change, to be repainted.
    TKRect K4_UpdRectOld;
    TKRect K4_UpdRectNew;
    bool K4_PrimaryCalc = false;
    qint32 K4_ActPrnPage = 1;
    // The single selected element and group; not owned.
    TK_Kolvex* K4_SelectedElement = nullptr;
    TK_Kolvex* K4_SingleSelectedGroup = nullptr;
    qint32 K4_CountSelected = 0;
    bool K4_PolyStarted = false;
    bool K4_LastPolyPointOK = false;
    bool K4_MouseLButtonOK = false;
    bool K4_FirstMouseMove = true;
    QPoint K4_OriMousePosLeftClick;
    QPoint K4_OldMousePos;
    qint32 K4_OldByX = 0;
    qint32 K4_OldByY = 0;
    qint32 K4_ActByX = 0;
    qint32 K4_ActByY = 0;
    quint8 K4_ActCorner = 0;
    // The selected elements while several are; the list does not own them.
    TKClass_MultiSelectedObjects* K4_MultiSelected() const { return FMultiSelected.get(); }
    // Alignment guides currently shown.
    TKL_PositionAlignEdges PositionAlignEdges;
    // Status-bar text: element name TAB layer name.
    QString CurrentElementName;
    // Size in bytes of the stream last saved or loaded.
    qint64 TheSize = 0;
    bool IsBadGraph = false;
    bool IsNewGraph = true;
    bool IsChangedGraph = false;
    bool IsBadQVCGraph = false;
    quint16 SessionID = 0;
    // The quick-view layout list that holds the document when it is not a parent; not owned.
    TK_Kolvex* QVLayoutList = nullptr;
    qint32 PrintFrameResolution = 1000;
    // Notes collected while loading, shown by the window afterwards.
    QStringList ExceptionStack;
    QImage ThumbBitmap;
    QImage FaksScreenBuffer;
    // The window that receives the notifications; not owned.
    IKolvexGraphicNotificationSink* MsgWinHandle = nullptr;

    TKO_SectionTool* SectionTool() const { return FSectionTool.get(); }
    // Undo steps; none until the undo store is set up.
    TKLO_BackSteps* BackSteps() const { return FBackSteps.get(); }
    TADCObjectsCache* ADCObjectsCache() const { return FADCObjectsCache.get(); }
    // The portal link areas of the current page.
    TKClass_LinkMapItems* LinkMapItems() const { return FLinkMapItems.get(); }

protected:
    TKClass_Graphic();
    ~TKClass_Graphic() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;
    // For documents that stand in for a loaded one.
    void SetLoadedStreamVersion(const TSTMVersion& Version) { FLoadedStreamVersion = Version; }

private:
    // The run-time objects of the editor's selection and the portal link areas (the editor
    // work makes and frees them; nothing yet).
    void CreateEditorRuntimeObjects();
    void FreeEditorRuntimeObjects();
    // The run-time fields to their state at creation.
    void ResetRuntimeState();
    // Mouse editing (TK_GraphicMouse.cpp): a handle of the selected element within the
    // tolerance grabbed (K4_ActCorner and the reference set); selecting by a click; selecting
    // by the rubber band; the selection moved and recalculated.
    bool GrabHandle(TKClass_GraphicElementar* Element, const QPoint& Pos, qint32 Tolerance);
    void SelectByMouse(TKolvexDC& DC, const TWO_System& World, bool Ctrl, bool Shift, const QPoint& Pos,
                       qint32 Tolerance);
    void SelectByRectangle(TKolvexDC& DC, const TWO_System& World, const TKRect& Band);
    void MoveSelected(qint32 ByX, qint32 ByY);
    // The selected elements in list order, each group followed by its selected children.
    QList<TKClass_GraphicElementar*> SelectedElements() const;
    // The one selected element (or group) among all elements; none for zero or several.
    TKClass_GraphicElementar* SingleSelected(bool OnlyGroups) const;
    // The page set to the size's format (TK_Graphic_Section.cpp).
    bool ApplySectionPageSize(qint32 Width, qint32 Height);
    // Reads the class stream, routed by its header (TK_GraphicFile.cpp).
    void LoadGraphicStream(TKolvexStream& stream);
    // The layout list the document lies in (the quick-view one first); none.
    TK_Kolvex* LayoutList() const;

    QString FClassFileName;
    TSTMVersion FLoadedStreamVersion;
    // The preview library this document registered; empty while there is none.
    QString FSignPreviewLib;
    std::unique_ptr<TKO_SectionTool> FSectionTool;
    std::unique_ptr<TKLO_BackSteps> FBackSteps;
    std::unique_ptr<TADCObjectsCache> FADCObjectsCache;
    TKOwned<TKClass_LinkMapItems> FLinkMapItems;
    TKOwned<TKClass_MultiSelectedObjects> FMultiSelected;
    // What the rubber band on the overlay shows now, so that erasing draws the same figure.
    enum class TFaksKind : quint8 { None, Outline, Segment, Knot, Selection, Band };
    TFaksKind FFaks = TFaksKind::None;
};
