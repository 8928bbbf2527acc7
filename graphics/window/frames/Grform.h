#pragma once

// The paint surface of one page of the graphics window: it shows one graphic document, maps
// its page (1/10 mm, y downwards) onto a virtual canvas of screen pixels at a zoom factor,
// scrolls, keeps the page's view history, steps through the print pages, paints, pulses a
// highlight around an element and supplies the status texts. It reports to the window only
// through the document's notification sink (codes of "Kolvex-MKG").
//
// The painted page lies in a back buffer; the widget shows a copy of it, the overlay image, on
// which the inverting figures (selection marks, rubber bands, guides, the highlight) are drawn
// with a TKolvexDC in the not-xor mix mode, so that drawing a figure twice removes it. Erasing
// copies a rectangle back from the buffer. The widget itself only copies the overlay.

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_Kolvex.h"   // TKOwned
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractScrollArea>

#include <functional>
#include <memory>
#include <optional>
#include <span>

class IKolvexGraphicDataNode;
class IKolvexGraphicNotificationSink;
class TGraphMPlay;
class TADCAddGraphic;
class TADCObject;
class QIODevice;
class QMenu;
class QMimeData;
class TKOM_Elementar;
class QRegion;
class QTimer;
class TK_Kolvex;
class TKClass_Graphic;
class TKClass_GraphicElementar;
class TKClass_GraphicPage;
class TKClass_SignOutLine;
class TKClass_QVLayout;
class TPJO_Database;
class TKO_LinkJumpHistory;
class TKClass_LayoutList;
class TKClass_LayoutReport;
class TKolvexDC;
struct TKL_ExportParams;
class TKolvexFrameHandler;
class TKolvexPrinter;
class TWO_System;

// Who frees the shown document.
enum class TKGraphicOwnership : quint8 {
    Owned,        // the surface
    QuickLayout,  // its quick-view layout; the surface only drops it
    LayoutList,   // the layout list of the page; the surface only drops it
};

// The codes the surface posts to its window.
enum TKGPaintNotification : quint16 {
    kgpn_SelectionChanged = 2,
    kgpn_PageChanged = 4,
    kgpn_LayerChanged = 5,
    kgpn_ZoomChanged = 7,
    kgpn_Changed = 26,
};
// The argument of kgpn_Changed after a paint.
constexpr qintptr kgpn_Painted = 7;

// What a change code of the property frames does (DoPropChange); one row per code.
enum class TKPropReaction : quint8 {
    None,
    Highlight,          // 101
    Select,             // 102
    Redraw,             // the selected element redraws for the sender; the update rectangle
    CalcDraw,           // recalculates and redraws for the sender; finish
    CalcPict,           // recalculates its picture; finish
    CalcPictSelectors,  // as CalcPict, then the selector texts; finish
    Selectors,          // the selector texts; finish
    Scale,              // applies a changed scale; finish; code 26 with 2
    Range,              // recalculates its value range with progress; finish
    Name,               // mark changed, the new name shown
    FillPreview,        // the fill-pattern preview, then Redraw
    ValueAxis,          // a data sequence's value axis, then CalcDraw
    LogWidth,           // a borehole log's new column width; finish
    LogDrawType,        // a borehole log's drawing type switched, then CalcDraw
    WellScale,          // a well's new horizontal scale: its picture and area; finish
    PictureScale,       // a picture scaled to the page
    PictureEffects,     // a picture's effects changed
    PagePosition,       // the page's position point applied
    FixSelection,
    ReleaseSelection,
    Coordinates,        // mark changed, coordinate display refreshed
    AnchorPoints,       // mark changed, repaint with ShowAnchorPoint
    PositionMark,
    ArrangeForward,
    ArrangeBackward,
    ArrangeLayerForward,
    ArrangeLayerBackward,
    CreateGroup,
    DissolveGroup,
    JoinGroups,
    PageParameters,
    NewLayer,
    LayersChanged,
    LayerRenamed,
    ShowAllLayers,
    ChangeLayer,
    SFrameObject,
    MFrameObjects,
    MFrameRefresh,
    MFrameSequences,
    ZoomToElement,
    MarkRepaint,
    FullRecalculation,
    MarkChanged,
    GroupChildDeleted,
    Texts,
    // Sections and site plans.
    SelectNode,
    SectionScenes,
    SectionScenesLoaded,
    SectionSceneObjects,
    SectionDimension,
    UndoStep,
    UndoMarkRepaint,
    SectionRefresh,
    LayerElementsForward,
    LayerElementsBackward,
    SitePlanObjects,    // Argument: the site plan's check (TKSitePlanCheck)
    SitePlanPositions,
    SectionOwn,         // the section handles it; the update rectangle repainted
};

struct TKPropChangeRow {
    quint16 Code;
    TKPropReaction Reaction;
    // The undo step's message; 0 none.
    quint16 UndoMessage = 0;
    qint32 Argument = 0;
};

// How the last property change repainted the surface.
enum class TKPropRedraw : quint8 { None, UpdateRect, Everything, ElementRect, InvRect };

class TKGPaintForm : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The smallest virtual canvas on each axis, in pixels.
    static constexpr qint32 kCanvasSize = 32000;
    static constexpr double kMaxZoom = 64.0;
    static constexpr int kScrollIncrement = 8;

    // The timer intervals (100 ms highlight, 150 ms long press) of surfaces created afterwards;
    // tests shorten them.
    static int HighlightInterval();
    static int LongPressInterval();
    static void SetTimerIntervals(int HighlightMs, int LongPressMs);

    explicit TKGPaintForm(QWidget* parent = nullptr);
    ~TKGPaintForm() override;

    // ---- View state ----
    // Centre of the view in page units.
    qint32 ZoomX = 0;
    qint32 ZoomY = 0;
    // Page size in pixels at the zoom, and the page's top left corner on the canvas.
    qint32 PageXPix = 0;
    qint32 PageYPix = 0;
    qint32 PagePosX = 0;
    qint32 PagePosY = 0;
    double ZoomFactor = 1.0;
    TKL_OType KLObjType = KLOT_Null;
    QPoint PanStartPosition;
    QPoint MousePosDown;
    bool MouseLButtonDown = false;
    bool InMouseMove = false;
    bool AfterDblCL = false;
    bool MouseUpAfterPolyInsert = false;
    bool InBackRestore = false;
    bool AllowBackStep = false;
    // Page rectangle to repaint after an editing operation.
    TKRect InvRect;
    QString LastHint;
    qint32 MouseTimerMSLeft = 0;
    QPoint MouseTimerMousePos;
    // The window's property-frame owner; not owned.
    TKolvexFrameHandler* PropertyFrameHandler = nullptr;
    // The layout list of a layout-list page, none otherwise; the page frees it when it stops
    // showing it (CheckCloseLayoutListPage).
    TK_Kolvex* GRFLayLst = nullptr;
    qint32 ActReport = -1;
    TKL_RightInfo RightInfo;
    // The quick-view layout shown; not owned.
    TK_Kolvex* CurrentQVLayout = nullptr;
    // The frame element under a drag; not owned.
    TKClass_GraphicElementar* DragDropDest = nullptr;
    // The page shows a web-portal display (no quick-view decorations).
    bool PortalDisplay = false;

    QTimer* Graphic5Timer() const { return FGraphic5Timer; }
    QTimer* MouseTimer() const { return FMouseTimer; }
    TKolvexPrinter* KolvexPrinter() const { return FPrinter.get(); }
    TKO_LinkJumpHistory* PortalHistory() const { return FPortalHistory.get(); }

    // ---- Highlight state ----
    TKClass_GraphicElementar* HighlightElement() const { return FHighlightElement; }
    qint32 ActHighlightSize = 0;
    qint32 OriHighlightSize = 2;
    qint32 HighlightSizeDir = 1;
    qint32 HighlightLoop = 0;
    qint32 HighlightLoopStop = 3;

    // ---- The document ----
    TKClass_Graphic* GGraphic() const { return FGraphic; }
    TKGraphicOwnership GraphicOwnership() const { return FOwnership; }
    IKolvexGraphicNotificationSink* MsgWinHandle() const { return FMsgWinHandle; }
    // The page of the document; none without one.
    TKClass_GraphicPage* GraphicPage() const;

    bool Graphic_BadGraph() const;
    void SetGraphic_BadGraph(bool Value);
    bool Graphic_IsLayout() const;
    void SetGraphic_IsLayout(bool Value);
    bool Graphic_CanEdit() const;

    // Nothing when the document already has the file (ignoring case). Otherwise a new document
    // is loaded from the file and replaces the shown one; a failing load leaves an empty
    // document and raises the error again.
    void LoadGraphFromFile(const QString& AFileName);
    // The same from a class stream: the new document gets the file name and the window, and is
    // calculated once before it replaces the shown one. (The database links of the document are
    // switched by the document-archive work.)
    void LoadGraphFromStream(QIODevice* S, bool CheckSwitchDataBase, const QString& AFullFileName,
                             const QString& ADCDataBaseName);
    // Takes over a document made elsewhere.
    void AssignGraphicInstance(TKOwned<TKClass_Graphic> AGraphic, const QString& AFullFileName);
    void StoreGraphToStream(QIODevice* S);
    // A new empty document; zoom to the page, no selection, code 5.
    void ResetGraph();
    // Frees the document (drops it when another owner holds it), resets cursor and hint.
    void CheckFreeGraphic();
    // Forgets the document without freeing it.
    void GraphToNull();
    // Drops the shown document and shows the quick layout, which its quick-view layout keeps.
    void SetQuickLayout(TKClass_Graphic* ALayout);
    // Drops the shown document and shows a layout of the page's layout list, which keeps it.
    void SetLayoutListGraphic(TKClass_Graphic* ALayout);
    // Window, zoom to the page and no selection.
    void NewPageInit(IKolvexGraphicNotificationSink* AMsgWinHandle);
    // The receiver of the notifications, for the surface and its document; not owned.
    void SetMsgWinHandle(IKolvexGraphicNotificationSink* AMsgWinHandle);
    // Every pointer into the shown document is dropped (the highlight, the right-click target,
    // the drop target, the frame handler's object): for one element, or for all with none.
    // Sent before the objects are freed.
    // The document tells the surface through its OnElementDeleted as its own deletes free
    // elements.
    void DocumentReplaced(const TK_Kolvex* Element = nullptr);

    // ---- Operations on the document ----
    // No selection, the layers' show-all flag, the document changed, repainted.
    void ChangeShowAllLayer(bool Value);
    bool GetShowAllLayer() const;
    // The projection's on flag; switching it recalculates the world coordinates of every element.
    bool GetPrjSystemIsOn() const;
    void SetPrjSysOn(bool Value);
    // The default fill-pattern library changed: the document takes its signs anew; repainted.
    void ChangeZOZAVADSign();
    // Archive data of the database changed: the document's variable pictures follow; whether
    // any changed (the document then recalculates and repaints itself through its code).
    bool ADCDataChanged(TPJO_Database* DataBase);
    // A top-level single-object frame of the document is joined with the project and object.
    bool HasJoinedLoc(const QString& APrjID, qint32 ALocID) const;
    // The object or measuring point node's changed data into every frame joined with it; the
    // selected name, coordinates and page list are refreshed and everything repainted, also
    // when the take-over fails.
    void UpdateJoinedObjectFromKOM(IKolvexGraphicDataNode* KOMObject);
    // The quick layout shown becomes the page's own editable document: a copy of the layout in
    // its list (3304 when the list no longer holds it), else the layout's file loaded anew; the
    // file goes to the recent files, the quick layout stays current for the save-work question
    // and the node's object is set into the first frames.
    void StartQVWork(TKClass_QVLayout* PQVLAYOUT, IKolvexGraphicDataNode* KOMClass);
    // A document is shown and it is not a picture inside an element.
    bool ProcessSPLGraphMessage() const;
    // The document's collected errors: cleared; raised as one error with every line when any.
    void EXCEPTION_ClearStack();
    void EXCEPTION_Show();

    // ---- Screen mapping ----
    void InitScrollers();
    // The page's pixel size and canvas position for the zoom, and the wanted scroll positions.
    void GetPageScreenPos(qint32& ScrollX, qint32& ScrollY);
    void AdjustScroller();
    TWO_System CreateScreenWorld() const;
    TKRect GetVisRectWorld() const;
    QRect WorldRectToScreen(const TKRect& R) const;
    void RectRedraw();
    void GraphicUpdRectNewRedraw();
    void FullScreenRedraw();
    void InvalidateGraphic(qintptr MsgParam);
    void Scroll(qint32 DeltaX, qint32 DeltaY);
    // The screen position of the middle of the surface.
    QPoint GetScreenCenter() const;
    QPoint GetCenterPos() const { return GetScreenCenter(); }
    qint32 CanvasWidth() const { return FCanvasX; }
    qint32 CanvasHeight() const { return FCanvasY; }
    qint32 HorzPosition() const;
    qint32 VertPosition() const;

    // ---- Zoom ----
    double CalculateZoomFactor(qint32 WorldX, qint32 WorldY) const;
    void DoZoom(qint32 CenterX, qint32 CenterY, double Zoom);
    void ZoomToXY(qint32 CenterX, qint32 CenterY, double Zoom);
    void ZoomToPage();
    void ZoomToElement(const TKClass_GraphicElementar* AElement);
    bool CanZoomIn() const { return ZoomFactor < kMaxZoom; }
    bool CanZoomOut() const { return ZoomFactor > 1.0; }
    double ActZoomFactor() const { return ZoomFactor; }

    // ---- View history ----
    void ViewPrev();
    void ViewNext();
    bool CanDoViewPrev() const;
    bool CanDoViewNext() const;

    // ---- Pages ----
    // The document's active page and the page count its calculation keeps (SetGRLPagesC).
    qint32 ActivePage() const;
    qint32 PageCount() const;
    void PageDown();
    void PageUp();
    void GotoPage(qint32 APage);
    bool CanDoPageDown() const;
    bool CanDoPageUp() const;
    // " (current: 2 from 3)".
    QString PageCountHint() const;
    void SetNewPage();

    // ---- Painting ----
    // The draw options of a screen paint of the shown document.
    TKL_DrawOptions ScreenDrawOptions() const;
    // The page as painted (the back buffer) and as shown (the overlay).
    const QImage& BufferImage() const { return FBuffer; }
    const QImage& OverlayImage() const { return FOverlay; }
    // A device context on the overlay image for inverting figures; the caller tells the widget
    // what changed with OverlayChanged.
    std::unique_ptr<TKolvexDC> CreateOverlayDC();
    void OverlayChanged(const QRect& R);
    // Copies the rectangle back from the buffer.
    void EraseOverlayRect(const QRect& R);
    // Paints buffer and overlay now when they are out of date (what a paint event does first).
    void RenderPage();

    // ---- Highlight ----
    void SetHighlightElement(TKClass_GraphicElementar* AnElement, qint32 LoopStop);
    void ClearHighlightElement();
    void SetHighlightElementColor(qint32 WhatFrame, quint32 NewColor, qint32 OldSize, qint32 NewSize);
    // One step of the pulse (the timer's tick).
    void HighlightTick();

    // ---- Archive documents of elements ----
    // The right-clicked element is a variable picture, whose document can be played.
    bool DOCUMENTS_CanPlaySelectedElement() const;
    // Plays the right-clicked variable picture's document with the window's player; whether a
    // document was there to play.
    bool DOCUMENTS_PlaySelectedElement(TGraphMPlay& Player);
    // The placement of the right-clicked element in client pixels; empty without one.
    TKRect DOCUMENTS_GetSelectedObjectScreenRect() const;
    // Fills the descriptor of the shown document for the archive: a copy (a layout for the add
    // types 1 and 4) with the file name and new-document flag; the store date and whether a
    // link must be saved: now and true on a layout-list page; from the archive document when
    // the page shows one; now and true for a new document, which is marked as such; else the
    // file's date (now when it cannot be read) and false. Nothing without a document.
    void GetAddADCGrafData(TADCAddGraphic& GrafikData, const TADCObject* ADCObject);

    // ---- Printing (Grform_Print.cpp) ----
    // A document is shown (every document may be printed).
    bool Graphic_CanPrint() const;
    // The printer set up for a job: with the dialog (the page range of the document, the paper
    // check when asked: AutoPaperSelect takes A5 to A2 pages exactly, else a page larger than
    // the paper asks for the tiling overlap), without it the printer's settings, the page size
    // and one copy. False when cancelled or nothing may be printed.
    bool PreparePrint(bool DoShowPrinterDialog, bool DoCheckPageFormat);
    // Prints the document on the device (none: the printer's own) into the file (none: the
    // printer, or the file chosen after the dialog's print-to-file) with the progress window;
    // files are written as PDF into a temporary file renamed when complete. The shown page and
    // the page list come back on every path. True only when a job was completed.
    bool ExecutePrint(bool DoShowPrinterDialog, const QString& PrintDevice, const QString& PrintFileName);

    // ---- Status texts ----
    QString GetStatusPanelPosText() const;
    QString GetStatusPanelSizeText() const;
    QString GetStatusPanelFixText() const;
    QString GetActLayerName() const;
    QString GetGraphicShortFileName() const;
    QString GetGraphicFullFileName() const;
    QString GetGraphicDescription() const;
    QString GetShortPageName() const;

    // ---- Layout-list pages (Grform_LayoutList.cpp) ----
    // The page shows the layout with the id LayoutNr (the first without one) of the list read
    // from S, else from FileName; nothing is read when the page already shows a list of that
    // file name (ignoring case). A list that does not load leaves the page without one and raises
    // again; a list without layouts raises 1590.
    void InitLayoutListPage(const QString& FileName, QIODevice* S, qint32 LayoutNr,
                            IKolvexGraphicNotificationSink* AMsgWinHandle);
    // A *.KLL file opened on this page: the standard layout list starts at its stored layout
    // (registry Index), any other list at the first layout.
    void OpenLayoutListFile(const QString& FileName, IKolvexGraphicNotificationSink* AMsgWinHandle);
    bool IsLayoutListPage() const { return GRFLayLst != nullptr; }
    TKClass_LayoutList* LayoutList() const;
    // Shows another layout of the list; the standard list remembers its id (registry Index).
    void ChangeLayout(qint32 NewLayoutNumb, IKolvexGraphicNotificationSink* AMsgWinHandle);
    // ActReport from the registry value Report for the layout id (see the source).
    void CheckIsReport(qint32 LayoutLLID);
    // "LAYOUT:" name -> its id; "REPORT:" name -> the report becomes active and its first id;
    // -1 otherwise.
    qint32 TrySetLayoutByName(const QString& AName);
    // The document has single-object or multi-object frames among its elements.
    bool LayoutHasSFrames() const;
    bool LayoutHasMFrames() const;
    bool IsLayoutListPageWithSingleFrames() const;
    // ChangeLayout, the node's object into the first object frame, the document unchanged and
    // zoomed to the page.
    void SetNewLayout(qint32 NewLayoutNumb, IKolvexGraphicDataNode* KOMClass);
    // The layout named for the object type in the configuration's layouts per object type.
    void SetLayListLayoutByDesc(const QString& LocTypeDesc);
    // Edits the list in the class editor dialog; the layout shown before (or the first) is shown
    // again afterwards.
    void ConfigureLayoutList();
    // Copies (as layouts) of the active report's layouts into LL, or of the shown document; the
    // active report or none.
    TKClass_LayoutReport* FillPrintLL(TK_Kolvex& LL, qint32& FrameCount, bool& EqualReportPageSizes) const;
    // The layout selection dialog; -1 until that dialog exists.
    qint32 CallLayoutListManager(const QPoint& LeftTopPos);
    // Adds a copy (as a layout) of the other surface's document; an empty description becomes
    // ReserveName. The new id, or -1 without a list.
    qint32 AddToLayoutList(TKGPaintForm* FromWin, const QString& ReserveName);
    void DeleteLayoutInLayoutList(qint32 ANumb);
    qint32 GetAnyOtherLayoutID() const;
    qint32 ActLayoutNumbofLayoutList() const;
    qint32 LayoutListLayoutCount() const;
    void SetLayoutListFileName(const QString& AName);
    void SetLayoutListADCName(const QString& AName);
    void SetBadLayoutList(bool Value);
    bool IsSystemKLL() const;
    bool IsDefaultList() const;
    bool CanClosePage() const;
    // Forgets the shown layout and frees the list.
    void CheckCloseLayoutListPage();
    // Saves the list; the standard list writes its name to the registry value Default.
    void StoreLayoutList(const QString& FileName);
    void StoreLayoutListToStream(QIODevice* S);
    TKClass_LayoutReport* GetActReport() const;
    void CheckEmptyReport();
    bool CanPrintReport() const;
    // The position after (Wie) or before the shown layout's id in the active report; -1 outside.
    qint32 GetReportLayoutIdx(bool Wie) const;
    qint32 ChangeReportLayout(bool Wie);

    // ---- Property changes (Grform_Props.cpp) ----
    // The change code of a property frame (100: the code; 101 with the loop stop: highlight; 102:
    // select; 36 and 38 open a section or site-plan node) applied to the frame handler's selected
    // object by the general, section or site-plan table.
    void DoPropChange(quint16 TheAction, qintptr LParam);
    // The change of a quick-view configuration.
    void DoQPropChange(quint16 TheAction);
    // Before the property panel leaves an element: unstored property changes of an element are
    // stored as the step "<name> change"; the change flag is cleared in every case.
    void CheckClosePropsElementConnection(TK_Kolvex* AObject);
    static std::span<const TKPropChangeRow> GeneralPropChangeTable();
    static std::span<const TKPropChangeRow> SectionPropChangeTable();
    static std::span<const TKPropChangeRow> SitePlanPropChangeTable();
    // The row of the code; none for codes without a reaction.
    static const TKPropChangeRow* FindPropChangeRow(std::span<const TKPropChangeRow> Table, quint16 Code);
    TKPropRedraw LastPropRedraw() const { return FLastPropRedraw; }

    // ---- Undo (Grform_Undo.cpp) ----
    // Undo prepared for the shown document and every document loaded afterwards.
    void EnableBackSteps();
    bool CanDoBackStep() const;
    bool CanDoRecall() const;
    QString GetBackStepMenuName() const;
    // Undo and redo: the snapshot before (after) the current one replaces the document; the
    // history moves only when that succeeded. Whether it did.
    bool RestoreFromBackStream();
    bool RecallFromBackStream();
    // The snapshot at the 0-based position replaces the document (the same index of a layout
    // list); false and nothing changed on any failure.
    bool GetFromBackStream(qint32 FromPos);
    void FreezeBackStream();
    qint32 GetBackStepCount() const;
    qint64 GetBackStepMemory() const;

    // ---- Import (Grform_Import.cpp) ----
    // The polyline import dialog at the surface's centre; when polylines were added, the undo
    // step "Import polylines", a redraw and code 27 to the window. Whether any were added.
    bool ImportPolys();
    // Layer boundaries from the text (sections "LAYER_n" of x, y, z lines) projected by the
    // master cross section, named and filled by the section layer infos (none: plain). When any
    // were added: the document marked changed, the undo step "Import layer boundaries",
    // repainted. The number of boundaries added.
    qint32 ImportGOKFromASCII(const QString& ASCII, const TK_Kolvex* SectionLayerInfos);
    // The layer-boundary import dialog (of the installed section tools) at the screen centre;
    // when a boundary or anchor points were added, the undo step "Import layer boundaries" and
    // a redraw. Whether anything was added.
    bool ImportGOK();

    // ---- Exports and the projection model (Grform_Export.cpp) ----
    // The page as a picture file of EP.FileType: WMF and EMF through the metafile device (at
    // 254 dpi, times the metafile scale when it is on), DXF through the elements' export groups
    // and the document's DXF writer, BMP, JPG and PNG as a raster with EP.MaxRes pixels on the
    // longer side and the chosen colour depth (JPG: 8-bit grey up to 8 bits, else 24-bit colour;
    // EP.JPGCom quality). Written through a temporary file; EKolvexError 1709 when the file cannot
    // be written. False without a document or with an empty page.
    bool ExportImageToFile(const QString& FileName, const TKL_ExportParams& EP);
    // The picture export command: the export dialog at the surface's centre (the page's longer
    // side, the last DPI), the save dialog of the chosen type, the file. Whether one was written.
    bool ExportImage();
    // The projection model command: a copy of the page in the projection dialog at the
    // surface's centre; on OK the copy goes back, every world coordinate is recalculated, the
    // document is marked changed and the undo step 1541 stored. Whether the page changed.
    bool ChangePrjSysParams();
    // Every polyline element (inside groups too) as one feature of an ungenerate line file
    // (identifier 1, 2, ...; world coordinates when the projection is on), then "END"; system
    // code page, CR LF, through a temporary file. The number of polylines written; nothing is
    // written without one.
    qint32 ExportPolyToFile(const QString& FileName);
    // The polyline export command: the save dialog (*.lin), then ExportPolyToFile.
    bool ExportPoly();
    // The report elements of the top-level frames into a new workbook saved to the file (one
    // sheet per report). False without reports.
    bool ExportExcelToFile(const QString& FileName);
    // The report export command: the save dialog (*.xlsx), then ExportExcelToFile.
    bool ExportExcel();
    // Prints the active report's layouts (FillPrintLL) in one job, each on sheets of its own
    // with its page size; into the PDF file when one is named (through a temporary file). True
    // only when a job was completed; false without an active report.
    bool DoPrintReport(bool DoShowPrinterDialog, const QString& PrintFileName);
    // A fill-pattern drawing's sign as its text-table lines in the text display at the screen
    // centre; false (nothing shown) for other documents.
    bool ShowAsciiSignDef();

    // ---- Clipboard (Grform_Clipboard.cpp) ----
    bool AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const;
    bool AllowEditPaste(bool& PasteImageOnly) const;
    bool AllowEditAll() const;
    void DoCopyToClipboard(bool KolvexObj, bool MetaObj, bool CopyAll);
    // Whether anything was pasted.
    bool PasteFromClipboard();

    // ---- Mouse (Grform_Mouse.cpp) ----
    // The left button by the tool in KLObjType, positions in client pixels: the document's
    // press, move, release and double click with their feedback on the overlay; the hand tool
    // pans, the zoom tools zoom. While a polyline is drawn the mouse stays free for the window's
    // menus, and a press outside the page's drawing area adds no point.
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, const QPoint& Pos);
    void MouseMove(Qt::KeyboardModifiers Modifiers, const QPoint& Pos);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, const QPoint& Pos);
    void DblClick(const QPoint& Pos);
    // The points of the polyline being drawn; -1 when none is.
    qsizetype DrawnPolyLinePoints() const;
    // Ends the polyline being drawn as a double click does (Escape); false when none is drawn.
    bool EndPolyLineDrawing();
    // The client pixels where the page is drawn.
    QRect PageDrawingArea() const;
    // The cursor number set by the last tool (0 the standard arrow).
    qint32 ToolCursorNumber() const { return FToolCursor; }
    // The long-press timer has ticked at least once or is off: moves and the release use the
    // current position, not the press position.
    bool MouseSettled() const;
    // The automatic scroll at the edge zone for the client position: the distance the page
    // moved (none outside the zone or when the scroll bar is at its end).
    QPoint AutoScroll(const QPoint& Pos);
    // The scrolled distance the cursor could not be moved back by (platforms without cursor
    // warping); added to the drag position until the next press.
    QPoint AutoScrollOffset() const { return FAutoScrollOffset; }
    // The right button at the client position: RightInfo filled; whether the pop-up menu
    // opens (PopupMenuWanted). Never while a polyline is drawn or edited.
    bool RightButtonDown(const QPoint& Pos);

Q_SIGNALS:
    // The pop-up menu of the right-clicked element is to open at the screen position.
    void PopupMenuWanted(const QPoint& ScreenPos);

public:
    // ---- Editing (Grform_Edit.cpp) ----
    // The cursor number of a tool: 0 for the arrow, none for tools that leave the cursor.
    static std::optional<qint32> ToolCursor(TKL_OType Tool);
    // Ends the current tool and starts the new one: leaving polygon editing stores the undo step
    // "Edit polygon"; leaving the section tool for another tool than zoom and pan drops the
    // picked layers. The tool's cursor is set.
    void SetObjectType(TKL_OType AObjType);
    bool InPolyEdit() const { return KLObjType == KLOT_PolyEdit; }
    void SelectAll();
    void UnSelectAll();
    void SelectionChangedSelectUnknown();
    // Clears the selection; an element on another layer than the active one (unless all layers
    // are shown) makes its layer the active one first (code 5); then the element is selected.
    void SetSelectionToThisElement(TKClass_GraphicElementar* AElement);
    void LayerSetting() { UnSelectAll(); }
    // The property tree (PropertyFrameHandler): Home clears the selection and selects the
    // drawing layers; Up makes the group around the selected element the selection and selects
    // its node. The highlight goes in both cases.
    void PropUpper(bool GoHome);
    // The property tree's first node is not the document itself.
    bool TVPropCanGoHome() const;
    // An element is selected.
    bool TVPropCanGoUp() const;
    void GotToLayers();
    void GotToPageParams();
    bool SelectedElementHasType(quint16 WhatType) const;
    bool SelectedElementIsFrame() const;
    bool GraphicHasElements() const;
    bool GraphicHasReports() const;
    // The document's master cross section has a line of section.
    bool GraphicHasSectionLine() const;
    bool AllowFuncForSel() const;
    bool CanSelectEqual() const;
    void SelectEqualObj();
    // Moves the selection by page units; the changed region is painted at once and alignment
    // guides are drawn where they apply.
    void KeyboardMoveSelected(qint32 X, qint32 Y);
    void UnDrawPositionAligns();
    // The selected point of the polyline being edited is removed (a polyline keeps 2 points).
    void DeleteKnoten();

    // Commands on the selection. Each is the document's operation with its undo step; the
    // surface repaints what it reports (InvRect) and tells the window.
    // Drawing order: one step forward or backward; within the selected layer.
    void ArangeForward();
    void ArangeBackward();
    void ArangeLayerForward();
    void ArangeLayerBackward();
    // More than one single-object frame is selected in an editable document; they are aligned
    // by their ground level, everything repainted when one moved.
    bool AllowArangeNN() const;
    void ArangeNN();
    bool CanCreateGroup() const;
    void CreateGroup();
    bool CanDestroyGroup() const;
    void DestroyGroup();
    bool CanJoinGroups() const;
    void JoinGroups();
    // The children of the selected groups locked (disabled) or unlocked (enabled).
    void FixGroup();
    void UnFixGroup();
    // The selected elements fixed or made movable again (an undo step with DoBackStreaming).
    void Fixieren(bool DoBackStreaming);
    void UnFixieren(bool DoBackStreaming);
    // An editable document with at least one selected element that may be deleted: a selected
    // top-level element or a selected child of a group that allows it.
    bool AllowEditCutDelete() const;
    // Nothing while the polyline tool is active; else the document deletes the selection
    // (FromCut: as a cut), each element announced before it is freed; code 2.
    void DeleteSelected(bool FromCut = false);
    // Nothing while the polyline tool is active; else copies of the selection become the
    // selection; code 2.
    void Duplicate();
    // The active user palette's pick on the selection (undo step "Change properties"); the
    // changed elements are repainted. Whether any changed.
    bool AssignPropsFromPalette();
    // The right-clicked object frame converted (single-object to multi-object and back) when
    // the user confirms; whether it was.
    bool ChangeFrameType();

    // Ends a layer choice of the section tool (code 23): the connection of the picked layers is
    // prepared; it is added at once when it may be filled automatically, else only when the
    // section-tool dialog (SectionToolDialog, at the screen centre) is confirmed. Then the
    // picked layers go, the tool starts again and code 22 is posted.
    void SectionToolEnd();
    // Automation parameters (ini text) handed to the document; the view zooms to the element it
    // prepared, else the whole surface is repainted.
    void COM_OpenGraphicFile(const QString& Parameters);
    // The section-tool dialog: the document and the outline sign to edit, the screen position;
    // true on OK. The dialog's unit installs it; without one a connection that cannot be filled
    // automatically is not added.
    static inline std::function<bool(TKClass_Graphic&, TKClass_SignOutLine&, const QPoint&)> SectionToolDialog;

    // The pop-up menu of the right-clicked element (RightInfo): its items are shown by what was
    // hit, on which page and with which tool; opened at the screen position, and the element
    // highlighted while items show. The item names are "PopCmdRefresh" and so on.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void ShowPopupMenu(const QPoint& ScreenPos);
    // The items' visibility for the right-clicked element; how many show.
    qint32 PreparePopupMenu();
    // The pop-up menu rebuilt in the current language.
    void LanguageChanged();
    // "Refresh": the right-clicked frame's data are read again; the errors collected meanwhile
    // are raised together once the display is up to date.
    void PopCmdRefresh();

    // Drops from the object manager. The tree in which dragged nodes are looked up: this field,
    // else the database tree of the method form that holds the surface; not owned.
    TKOM_Elementar* DragNodeRoot = nullptr;
    // The dragged node when the drag may go to this document: a node of this process's tree,
    // the selected one of its tree view (and that view is the drag's source when one is given),
    // never on a layout-list page or a quick layout.
    TKOM_Elementar* AcceptedDragNode(const QMimeData* Data, const QObject* Source) const;
    // The frame under the client position that may take the node (the node decides the frame
    // kinds); none when refused.
    TKClass_GraphicElementar* DragOverNode(TKOM_Elementar* Node, const QPoint& Pos) const;
    // The drop: the frame becomes DragDropDest; accepted, the node is kept by its serial and
    // code 14 posted. Whether it was accepted.
    bool DropNode(const QMimeData* Data, const QObject* Source, const QPoint& Pos, Qt::KeyboardModifiers Modifiers);
    // The node of the last accepted drop, looked up again; none when it is gone.
    TKOM_Elementar* DroppedNode() const;
    // Ctrl was held at the last accepted drop.
    bool DroppedWithCtrl() const { return FDropCtrl; }
    bool DragDropDestIsSingleFrame() const;
    bool DragDropDestIsMultiFrame() const;
    // The node's object joined to the single-object frame DragDropDest, with an undo step
    // named after the frame; the display is refreshed also when the take-over fails.
    void SetKOMObjectToDragDropSFrame(IKolvexGraphicDataNode* KOMObject);
    // The node's data handed to the multi-object frame DragDropDest (appended with AppendData).
    void SetKOMObjectToDragDropMFrame(IKolvexGraphicDataNode* KOMObject, bool AppendData);
    // The document's first single-object frame becomes DragDropDest; false without one.
    bool DragDropCheckSetToSingleFrame();
    // With the progress window, the document's own first-frame join: the frames give up their
    // data, then the first single-object and the first multi-object frame take the node's
    // (none: they stay empty); repainted on every path.
    void SetObjectToFirstFrame(IKolvexGraphicDataNode* KOMClass, bool ShowProgress = true);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Post(quint16 Code, qintptr Argument) const;
    // The surface's own pointers into the element (all with none) are dropped.
    void DropPointersInto(const TK_Kolvex* Element);
    // The shown document gives way to Graphic with its owner.
    void ReplaceGraphic(TKClass_Graphic* Graphic, TKGraphicOwnership Ownership);
    void FreeGraphicNow();
    void ShowNewGraphic(TKOwned<TKClass_Graphic> Graphic, const QString& FileName);
    void ResetSelection();
    void UpdateScrollRanges();
    void SetScrollPositions(qint32 X, qint32 Y);
    void PaintDocument(TKolvexDC& DC, const TWO_System& World);
    void DrawOverlayMarks(TKolvexDC& DC, const TWO_System& World);
    void DrawHighlightMarks(quint32 Color, qint32 Size);
    void SetActivePage(qint32 APage);
    // The region a mouse operation changed is painted anew.
    void InvalidateMouseRegion(const QRegion& Region);

    TKClass_Graphic* FGraphic = nullptr;
    TKGraphicOwnership FOwnership = TKGraphicOwnership::Owned;
    IKolvexGraphicNotificationSink* FMsgWinHandle = nullptr;
    TKClass_GraphicElementar* FHighlightElement = nullptr;
    QTimer* FGraphic5Timer = nullptr;
    QTimer* FMouseTimer = nullptr;
    std::unique_ptr<TKolvexPrinter> FPrinter;
    std::unique_ptr<TKO_LinkJumpHistory> FPortalHistory;
    qint32 FCanvasX = kCanvasSize;
    qint32 FCanvasY = kCanvasSize;
    QImage FBuffer;
    QImage FOverlay;
    bool FBufferDirty = true;
    // A hand-tool drag is in progress.
    bool FPanning = false;
    // Mouse state (Grform_Mouse.cpp).
    void MouseTimerTick();
    void SetToolCursor(TKL_OType Tool);
    // The position a move or release of the left button uses.
    QPoint SettledPos(const QPoint& Pos) const;
    // After a drop take-over: the selected name, coordinates and page list, the changed flag
    // unless a layout, everything repainted.
    void RefreshAfterDrop();
    qint32 FToolCursor = 0;
    // Property changes (Grform_Props.cpp).
    void ApplyGeneralRow(const TKPropChangeRow& Row, TK_Kolvex* Din, qintptr LParam);
    void ApplySectionRow(const TKPropChangeRow* Row, quint16 Code, TK_Kolvex* Section, TK_Kolvex* Din, qintptr LParam);
    void ApplySitePlanRow(const TKPropChangeRow& Row, TK_Kolvex* SitePlan, qintptr LParam);
    void PropMarkChanged();
    void PropFinish();
    void PropRepaintUpdate();
    void PropRepaintAll();
    void StoreStep(const QString& Prefix, quint16 MessageId);
    TKPropRedraw FLastPropRedraw = TKPropRedraw::None;
    void BuildPopupMenu();
    QMenu* FPopupMenu = nullptr;
    QPoint FAutoScrollOffset;
    // The last client position of the mouse.
    QPoint FLastMousePos;
    // Panning between two middle-button presses.
    bool FMiddlePanning = false;
    quint64 FDropSerial = 0;
    bool FDropCtrl = false;
};
