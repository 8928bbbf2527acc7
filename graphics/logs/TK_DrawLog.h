#pragma once

// STORED FORMAT: borehole logs are stored in graphic documents and layouts. A change needs a
// round-trip test.

#include "db/project/PJ_Services.h"   // TSVQ_ClassError
#include "documents/TADCGraphicADCs.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_View3DRenderer.h"
#include "projects/SV_GraphicPics.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_KolvexObject;
class TKClass_LogBoreholeDocuments;
class TKClass_Log;
class TKClass_Table;
class TKClass_LayerBorders;
class TKClass_SubLayersLayersBase;
class TKClass_SubLayersSymbolsBase;

// The borehole log of one project object (class id 178): the placement (1) and the log's
// settings tree (2, TKClass_Log). It lives in a single- or multi-object frame, which gives it the
// frame object, the vertical scale and the split over pages; every picture record comes from the
// project object's layer family, the element never reads tables itself.
//
// The column form draws the layers as a filled column (DrawDinAndKons, TK_DrawLog_Column.cpp)
// with depth texts left and layer texts right; the table form draws the layers as texts only.
// Horizontal layout (1/10 mm): the column runs from BeginPX (XPos + BasePX) to XPos +
// InnerRight. Vertical positions always go through the base's layer mapping (CalculateLayerY).
class TKClass_DrawLog : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawLog, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjLog = 2;

    // The text whose width in the log font (plus 50) is the column form's BasePX.
    static constexpr const char16_t* DepthTextSample = u"888.00";
    static constexpr qint32 DefaultBasePX = 150;
    static constexpr qint32 ColumnMinXWide = 400;
    static constexpr qint32 TableMinXWide = 30;
    static constexpr qint32 PictureLogMinXWide = 10;
    // The placeholder colours (0xBBGGRR): no frame object, no layers, a classification error.
    static constexpr quint32 ErrorNoObject = 0xFF0000;
    static constexpr quint32 ErrorNoData = 0xFF;
    static constexpr quint32 ErrorQuery = 0xFF00FF;
    // The fixed x positions of the texts (1/10 mm). Column form: from the column's right edge XR
    // (XPos + InnerRight) the layer texts and the points of their leaders, from BeginPX back
    // the depth texts' right edge and the points of their leaders. Table form: from the
    // element's edges the texts, the row lines and the ticks.
    static constexpr qint32 LayerTextX = 70;
    static constexpr qint32 LayerLeaderX[4] = {10, 45, 55, 65};
    static constexpr qint32 DepthTextX = 50;
    static constexpr qint32 DepthLeaderX[4] = {10, 30, 40, 50};
    static constexpr qint32 TableTextX = 20;
    static constexpr qint32 TableTickX = 10;
    static constexpr qint32 TableFrameMargin = 4;

    // The frame of a placed block in the table form: around the block (BlockWidth wide,
    // BlockHeight high, its top at BlockTop) as the font's alignment places it in the text area
    // from TextStart, TextWidth wide, with TableFrameMargin on every side.
    static TKRect TableFrameRect(qint32 TextStart, qint32 TextWidth, quint16 FontAlign, qint32 BlockTop,
                                 qint32 BlockWidth, qint32 BlockHeight);
    // The radius of the circle around a frame: round(diagonal / 2).
    static qint32 TableFrameRadius(const TKRect& Frame);
    // Texts that run below the column's end at a page break move up into free space above
    // them, never above the topmost layer top; the texts' blocks (MainTop, MainBottom) change.
    // Stops when the last text ends at or above ColumnEnd or no move is possible.
    static void MoveBreakTexts(std::vector<TSVO_UserBreakText>& Texts, qint32 TopmostLayerTop, qint32 ColumnEnd);

    // What the sub-layer drawing and the component build choose by the frame object's type.
    enum TSubLayerKind : quint8 { slk_none, slk_VOSK, slk_Z1, slk_BISWEN, slk_K1, slk_K3, slk_R1 };
    // The component field of the VOSK/Z1 families ("EGART", "LAYERTYPE", "SART", "SUBLAYTP"),
    // empty for the K families and for types without components.
    struct TComponentSource {
        TSubLayerKind Kind = slk_none;
        QString LayerTypeField;
    };
    // By object-type code, ignoring case: the component build and the column's sub-layer drawing.
    static TComponentSource ComponentSourceFor(const QString& ObjectType);
    static TSubLayerKind SubLayerDrawingFor(const QString& ObjectType);
    // Interbedding of a drawn height c (1/10 mm) in blocks of height h: c div h, at least 1, one
    // more when the remainder exceeds h / 2. A block height below 1 counts as 1.
    static qint32 InterbeddingBlockCount(qint32 DrawnHeight, qint32 BlockHeight);
    // The filter strip inside a column from Left to Right: a = (w - w div 5) div 2 in from both
    // sides.
    static void FilterStrip(qint32 Left, qint32 Right, qint32& StripLeft, qint32& StripRight);
    // The condition text of a single query: the field after its first "." (the whole name
    // without one), " ", message 4433, " " and the definition in single quotes.
    static QString SingleQueryClauseText(const QString& QueryField, const QString& QueryDefinition);

    TKClass_Log* LogParams() const;

    // ---- Run-time fields (set on creation and by the calculation) ----
    quint8 SignTRC = 0;
    quint8 SignMergeTRC = 0;
    bool NullBased = false;
    qint32 TRCBSWide = 100;
    quint8 TextTRC = 0;
    quint8 TextAlignTC = 0;
    qint32 TRCTNach = 0;
    // The picture lists; owned, absent when empty.
    std::unique_ptr<TSVO_LayerPics> DINPics;
    std::unique_ptr<TSVO_WellPics> FILPics;
    std::unique_ptr<TSVO_ComponentPics> COMPics;
    std::unique_ptr<TSVO_LayerTexts> DINTxte;
    std::unique_ptr<TSVO_SubLayerTexts> SubTxte;
    TSVQ_ClassError ClassError = klqce_OK;
    // Half width of the 3-D borehole prism; set by section scenes.
    double BoreHoleWide = 0;
    // The link to the 3-D view's layer that receives the layer prisms (VIEW3D_InitRenderer);
    // owned, none until a scene gives the log a layer.
    TKOwned<TKClass_View3DRenderer> View3DRenderer;

    // ---- Form ----
    bool EchteTabelle() const;
    bool GeometricTabelle() const;
    bool GraphicLogWithTextData() const;
    bool GraphicLogWithDepthData() const;
    bool UseRectangleFaks() const;
    bool IsColumnForm() const;
    bool IsPictureLog() const;
    // The text area's width: XWide - InnerRight - 120 in column form, XWide - 40 in table form.
    qint32 WideForText() const;

    // ---- Calculation ----
    // The translation types, column width, text settings and decimals for the table; see the
    // class comment of TK_DrawLog.cpp.
    void GetCalculateParams(TKClass_KolvexObject* CurrentObject, const QString& TabDesc);
    QString GetDefaultTextMacro();
    void GetSignSymbDescs(QString& SignDesc, QString& SymbDesc);
    // The layer query of the operation through the shared cache; none (and klqce_classfile) on
    // any failure. Never raises.
    TKOwned<TK_Kolvex> LoadClassification();
    void CreateDINPics();
    void CreateTxte();
    // Text of layer I; empty outside the list.
    QString GetDINTxt(qint32 I) const;
    void ReduceEqual();
    bool SVQueryKLQParams() const;
    void RecalcBoreholeAngle();
    void CalcElevations(double MaxElevation);
    bool IsCutted();

    // ---- Drawing ----
    // The graphical column of one page (TK_DrawLog_Column.cpp).
    void DrawDinAndKons(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                        const TKL_DrawOptions& DrawOpt, qint32 ThePage, double BegPage, double EndPage);
    // The depth and layer texts of one page (TK_DrawLog_Texts.cpp), after the column.
    void DrawColTexte(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                      const TKL_DrawOptions& DrawOpt, qint32 ThePage, double BegPage, double EndPage);
    // The x where the layer texts start: XR + LayerTextX in column form, XPos + TableTextX in
    // table form.
    qint32 TextStartX() const;
    // The placeholder colour of a failed calculation; false when none is drawn.
    bool ErrorFrameColor(quint32& Color);

    // ---- Picture log and layer-boundary editing (TK_DrawLog_PictureLog.cpp) ----
    // The documents of a picture log and its page images; owned, made with the element.
    std::unique_ptr<TADCGraphicADCs> GraphicADCs;
    // The core photos of the frame object and of the data source's document source, images only,
    // with their depth ranges, prepared for display and rotated as described. Needs a frame
    // object and the project database.
    void CreatePictureLog();
    // The page image of the page and depth range, built once and kept; none without documents.
    TADCPictureLogPage* PictureLogNeeded(qint32 ThePage, double BegPage, double EndPage);
    // The page image cut and fitted into the page's rectangle, the header above it, and the frame.
    void DrawPictureLog(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                        const TKL_DrawOptions& DrawOpt, qint32 ThePage, double BegPage, double EndPage);
    // The cut of a page image of the size for the destination (device units): the source part
    // and the destination it is drawn into; DisplayWidth, NewLeft and MaxCutLeft of the settings
    // are written. False when nothing is drawn (an empty image or a destination of no height).
    static bool PictureLogCut(TKClass_LogBoreholeDocuments& Settings, const QSize& Image, const QRect& Destination,
                              QRect& Source, QRect& Target);
    // The log parameters reset and set up for the ad-hoc layer editing of the layer table,
    // taking data source, graphic and texts from the template log when one is given.
    void AdHocLayerEdit_Init(const QString& LTPDesc, const QString& SVDesc, TKClass_DrawLog* TemplateDrawLog);
    // One boundary marker per layer boundary of page 1 while the log lies on the layer
    // "edit layer" (the markers of an earlier call removed first).
    void BuildGraphicSubElements() override;

    // ---- Element operations ----
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 23; }
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    TKRect CalculateScreenRefreshRectangle() override;
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    void CalcWorldCoord() override;
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // The object at the data source's MFrameObjIndex - 1.
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    double GetMinTiefe() override;
    double GetMaxTiefe() override;
    double GetMaxTiefeParams() override;
    bool HasPict() override;
    qint32 PictCount() override;
    double PictLG(qint32 Nr) override;
    double PictHG(qint32 Nr) override;
    void GetSumAndMae(double& SumM, double& Maecht) override;
    bool UseAbsoluteTiefenText() override;
    bool UseAngleTiefenText() override;
    qint32 GetDefaultBasePX() override { return DefaultBasePX; }
    qint32 CalculateBasePX(const TWO_System& World) override;
    qint32 CalculateBasePY(const TWO_System& World) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    // The text of picture Picture into Text, its block measured in the log font (the layer text
    // wrapped at WideForText, the depth sample) and placed by TextAlignTC without holes
    // (TK_DrawLog_Texts.cpp); false when the text is wider than the text area.
    bool CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double Thickness,
                        qint32 Picture) override;
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex*) override { return nullptr; }
    // A new renderer on the layer (the shapes of a former one removed first); VIEW3D_GetRenderer
    // answers it (TK_DrawLog_View3D.cpp).
    void VIEW3D_InitRenderer(IKolvexVectorLayer3D* LayerVector) override;
    TKClass_View3DRenderer* VIEW3D_GetRenderer() override { return View3DRenderer.get(); }
    // With a renderer on a layer, layers and a frame object: one prism per drawn layer, from
    // elevation - HG down to elevation - LG over a square of half width BoreHoleWide around the
    // object's x and y (a top face and four sides, no bottom), in the background colour of the
    // layer's first fill component; each shape noted in the renderer.
    void CreateView3DShapes();
    void MFrameGetUsedObjects(TKClass_IDList& IDList) override;
    // "Borehole table" or "Borehole log", " (Master)" for the master, " [" data source "]" with a
    // frame object (TK_DrawLog_Editor.cpp).
    QString GetObjName() override;
    // After LogWidth changed: the column keeps its centre (XPos -= d, XWide += d, BasePX +=
    // d - d / 2 for d = LogWidth - TRCBSWide), InnerRight follows, the old and new extents are
    // invalidated and the group is told of a move; false when the width is unchanged.
    bool SetNewBSWide();
    // After DrawType changed: BasePX of the new form on the page world, with XPos and XWide
    // shifted so that the column's start and the right edge stay in place.
    void SwitchDrawType();
    // Moving feedback: the base's rectangle for the table form, the picture log and a dragged
    // corner; otherwise the corner marks of the moved extent and the column over its height.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The same figure at the old and new position point of the page's position record.
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // The position point of the column form is the column's top centre (BasePX + TRCBSWide / 2,
    // BasePY from the placement); PosPoint2XY turns such a point back into XPos and YPos. The
    // table form keeps the base's point.
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    void PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const;
    // The version name of the final data source; empty without a frame object.
    QString GetBoreholeVersionName() override;
    // The names a text macro may use (hint 2715): none without a frame object; the object
    // type's variables with the layer-query ones for layer-query texts, the head tables for a
    // picture log, else the final data source's fields and variables.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    // The nearest layer edge within the editor's snap distance: the column's left and right
    // edges (main layers or table rows) and its centre (lines) at every layer top and bottom of
    // the page.
    bool SnapPoint(TK_Kolvex* Page, const QPoint& Point, QPoint& SnappedPoint) override;
    // The layer under the mouse: RightIParam its 1-based number, RightRect its rectangle,
    // RightDParam the final data source; -1 outside every layer.
    void GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo) override;
    // Picks the layer under the mouse for the graphic's section tool: a new item, or with Shift
    // the item of this log extended to it, shrunk by it at its top or bottom, or deleted by a
    // hit inside; false without a tool, without a hit, and for a second pick without Shift.
    bool FindSectionToolLayer(TK_Kolvex* Page, const QPoint& Point, bool ShiftPress) override;
    // The frame-object problems; then, for a failed calculation with a frame object: the
    // classification error of a layer-query source, the picture log without images or without a
    // master log, no layers, or the thickest layer too thick for a page.
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // The data sources of the log's data source: "(Automatic)", the layer tables, the
    // ground-water table, the tables of types 9, 8, 4, 5, 6, 7 and 15, the nine piezometers with
    // a table of type 6 and the documents, each with its image.
    QString TabList_GetInfoHint(qint32 PropID) const override;
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    // The placement's Ident becomes KLOT_EDinCol.
    void AfterInitProperties() override;

protected:
    TKClass_DrawLog() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // The frame object's project object; none.
    TKClass_KolvexObject* FrameKolvexObject();
    QString FinalDataSource();
    // The drawing stages of the column (TK_DrawLog_Column.cpp).
    struct TColumnPass;
    void DrawMainLayers(TColumnPass& Pass, bool FillPass);
    void DrawComponentLayers(TColumnPass& Pass, const TKClass_SubLayersLayersBase* Layers,
                             const TKClass_SubLayersSymbolsBase* Symbols, bool OwnTransparency);
    void DrawInterbedding(TColumnPass& Pass, quint16 BlockHeight, const TKClass_Line* Wechselfolge,
                          const TKClass_Line* Abfolge, const TKClass_Line* Mischgestein);
    void DrawFilters(TColumnPass& Pass);
    // The texts of one page (TK_DrawLog_Texts.cpp).
    struct TTextPass;
    // The layers of the page with their rectangles, as the hit test and snapping see them.
    struct TPageLayer {
        qint32 Index;
        TKRect Rect;
    };
    std::vector<TPageLayer> PageLayerRects(qint32 Page);
    // The moving feedback: corner marks of Extent and the column from ColumnLeft.
    void DrawLogFaks(TKolvexDC& DC, const TWO_System& World, const TKRect& Extent, qint32 ColumnLeft);
    // Maps layer Index to the page as the current picture and places its block; false for a
    // layer not drawn or not on the page.
    bool PlaceLayer(TTextPass& Pass, qint32 Index, double& ShownTop, double& ShownBottom, qint32& Top,
                    qint32& Bottom, QString& Text);
    bool TextAllowed(const TTextPass& Pass, const TSVO_LayerPic& Layer) const;
    void DrawLayerTexts(TTextPass& Pass);
    void DrawBreakTexts(TTextPass& Pass);
    // The rectangle, rounded rectangle or circle around a block of the table form's frame types.
    void DrawTableFrame(const TTextPass& Pass, qint32 BlockTop, qint32 BlockWidth, qint32 BlockHeight);
};
