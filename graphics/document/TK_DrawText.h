#pragma once

// STORED FORMAT: text elements and their quick-view setting are stored in graphic documents and
// layouts. A change needs a round-trip test.

#include "core/model/TK_FrameModelAccess.h"   // IKolvexDrawText
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_QVConfigs.h"

#include <QtCore/QPoint>

#include <array>

class TKClass_KLTextRenderOptions;
class TKClass_TextOut;
class TKClass_TextParams;

// ---- The text-background switch ----
// Program-wide, on at start. While it is on, every text is drawn transparently and the
// background of a text whose font is not transparent is painted as a separate shape; while it is
// off, such a font paints its background behind each line in the device's opaque text mode. The
// borehole log and the sample column switch it off while they draw their column texts.
bool UseTextBackground();
void SetUseTextBackground(bool Value);
// Switches the text background off and restores the previous state when it ends, also when the
// drawing raises.
class TKTextBackgroundOff {
public:
    TKTextBackgroundOff();
    ~TKTextBackgroundOff();
    TKTextBackgroundOff(const TKTextBackgroundOff&) = delete;
    TKTextBackgroundOff& operator=(const TKTextBackgroundOff&) = delete;

private:
    bool FSaved;
};

// ---- Anchors ----
// The corners of a rotated text box: top-left, top-right, bottom-right, bottom-left (1/10 mm).
using TKLBT_TextPol = std::array<QPoint, 4>;

// How far the alignment anchor of a text lies from the top-left corner of its placement on one
// axis: not at all, the whole size, or half of it (div 2).
enum TKTextAnchorShare : quint8 { ktas_None, ktas_Full, ktas_Half };
struct TKTextAnchorOffsets {
    TKTextAnchorShare X = ktas_None;
    TKTextAnchorShare Y = ktas_None;
};
// The anchor of a text by its kind (single-line or not), angle (tenths of a degree) and alignment
// word (2 right, 6 centre, else left; 8 bottom, else top): multi-line texts and single-line texts
// at angles other than 900, 1800 and 2700 are anchored on the bottom when bottom-aligned and on
// the right or the middle when right-aligned or centred; the upright single-line angles turn the
// rule with the text.
TKTextAnchorOffsets TextAnchorOffsets(bool SingleLine, qint32 Angle, quint16 Align);
// The amount of an offset share for a size.
qint32 TextAnchorAmount(TKTextAnchorShare Share, qint32 Size);
// The shift of a vertical single-line text that files older than stream version 13 stored with
// another anchor: d = W div 2 - H div 2 (W and H the unswapped extent), at 900 x + d top-aligned
// and - d bottom-aligned, y + d left-aligned and - d right-aligned; at 2700 the opposite signs;
// nothing for other angles and no y shift when centred.
QPoint LegacyVerticalTextShift(qint32 Angle, quint16 Align, qint32 W, qint32 H);

// The text element (class id 166, element kind KLOT_Text): a plain or RTF text in one font,
// aligned and rotated, optionally wrapped at the element width, with background, frame border
// and ruling lines; the placement (1), the text output (2: text parameters, font, text frame) and
// the portal render options (5). It is also the text-layout service of the graphic document:
// logs, columns, charts, legends and reports prepare a free-standing text element with
// PrepareSimpleText and place their texts with AlignedTextOut, RectangleTextOut and PointTextOut.
// Every extent is measured on the reference device (through the device context's measurement),
// so a text takes the same space wherever it is drawn.
class TKClass_DrawText : public TKClass_GraphicElementar, public IKolvexDrawText {
    TK_DECLARE_CLASS(TKClass_DrawText, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjTextOut = 2;
    static constexpr quint8 ObjTextRenderOptions = 5;

    // ---- Run time ----
    // The text prepared for output (GetOutPutText); empty after construction.
    QString OutPutText;
    // The element shows the placeholder "?" because its text is empty.
    bool OutScreenOnly = false;
    // The rotated text box and the anchor of rotated output (CalcTextPosAngle).
    TKLBT_TextPol AnglePoly{};
    qint32 AlignX = 0;
    qint32 AlignY = 0;
    // DXF output may wrap the text in an export group of its own; service users switch it off.
    bool BuildExpGroup = true;
    // Offsets that site-plan scenes set; the text element itself does not read them.
    qint32 SitePlanSceneOffsetX = 0;
    qint32 SitePlanSceneOffsetY = 0;

    TKClass_TextOut* TextO() const;
    TKClass_TextParams* TextParams() const;
    TKClass_KLTextRenderOptions* TextRenderOptions() const;
    TKClass_Font* Font() const override;
    // IKolvexDrawText: the font.
    TK_Kolvex* GetFont() const override;

    // ---- New virtual operations (the variable text overrides them) ----
    // Prepares OutPutText. With ForDrawToDevice a prepared text stays. An empty plain text (also
    // of an RTF text) gives the placeholder "?" and OutScreenOnly; otherwise the stored text,
    // whose backslashes become line breaks and whose pilcrows then become backslashes (in RTF
    // inside the document text).
    virtual void GetOutPutText(bool ForDrawToDevice);
    // The text colour: FontColor here, a colour chosen by conditions in subclasses.
    virtual qint32 GetConditionFontColor();

    // ---- Services (coordinates and sizes in 1/10 mm; a missing device context is replaced by a
    //      context of the reference device, released afterwards) ----
    // Makes a free-standing element usable as a service: its parent link becomes AParentKolvex
    // (so that it finds the graphic and page of the caller), the placement layer Layer, AsRTF is
    // cleared and, when Schriftart is given, the font becomes a copy of it.
    void PrepareSimpleText(TK_Kolvex* AParentKolvex, quint8 Layer, const TKClass_Font* Schriftart);
    // Places TheText so that its alignment point (by Align) is (AlignedX, AlignedY) and, unless
    // CalcExtentionOnly, draws it; the extent. The font's alignment word is Align for the call
    // and restored on every path. An empty text is measured, not drawn.
    TKRect AlignedTextOut(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                          const TKL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak, qint32 AlignedX,
                          qint32 AlignedY, const QString& TheText, bool CalcExtentionOnly);
    // The same with the font's own alignment word.
    TKRect AlignedTextOutFontAlign(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                   const TKL_DrawOptions& DrawOpt, bool WordBreak, qint32 AlignedX, qint32 AlignedY,
                                   const QString& TheText, bool CalcExtentionOnly);
    // Places and draws TheText inside DestRect by the alignment; with WordBreak the wrap width is
    // the width of DestRect. An empty text is measured, not drawn.
    void RectangleTextOut(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                          const TKL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak, const TKRect& DestRect,
                          const QString& TheText);
    void RectangleTextOutFontAlign(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                   const TKL_DrawOptions& DrawOpt, bool WordBreak, const TKRect& DestRect,
                                   const QString& TheText);
    // One text at a point, honouring the font angle (the box of a rotated text is placed about
    // the point by the angle and the alignment); nothing for an empty text.
    void PointTextOut(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                      const TKL_DrawOptions& DrawOpt, qint32 X, qint32 Y, const QString& TheText);
    // Measures AText without word break; AXWide and AYWide give the starting size and receive
    // the element's width and height. The font must be selected on CalcDC.
    void CalcTextExtentionNoWordBreak(TKolvexDC& CalcDC, const TWO_System& World, const QString& AText, qint32& AXWide,
                                      qint32& AYWide);
    // Word break on, the element at (0, 0) GivenXWide wide, the font selected without rotation:
    // AXWide receives the widest line and AYWide the height of AText.
    void CalcTextExtentionWordBreak(TKolvexDC& CalcDC, const TWO_System& World, const QString& AText,
                                    qint32 GivenXWide, qint32& AXWide, qint32& AYWide);
    // The height of one line: the height of "WgÄ" wrapped at 10000.
    qint32 CalcTextHeight(TKolvexDC& CalcDC, const TWO_System& World);
    // The measuring half of AlignedTextOut: OutPutText and the word-break flag set, the text
    // measured and placed by the font's alignment word (Align is not used here); the extent.
    TKRect CalcTextExtentionAligned(TKolvexDC& DC, const TWO_System& World, quint16 Align, bool WordBreak,
                                    qint32 AlignedX, qint32 AlignedY, const QString& TheText);
    // The extent of OutPutText (the font selected on CalcDC for plain text): the width and
    // height of the text block and the width of the widest line. The placement takes the size,
    // keeping the alignment anchor (KorrAlign), at least 1 × 1; the minimum width is 10 for a
    // wrapped upright text, else the width, the minimum height the height. An RTF text keeps
    // its width and takes the rendered height (0 from 10000 on; a bottom-aligned one keeps its
    // bottom edge).
    void CalcExtention(TKolvexDC& CalcDC, const TWO_System& World, qint32& RTextXWide, qint32& RTextYWide,
                       qint32& MLineTextXWide);
    // AnglePoly, its bounding rectangle NewExtR and the anchor (AlignX, AlignY) of a box of
    // CalcRWideX × CalcRWideY (widened by 3) turned by the font angle about (MidX, MidY); every
    // product of a half size and the cosine or sine is rounded on its own.
    void CalcTextPosAngle(qint32 CalcRWideX, qint32 CalcRWideY, qint32 MidX, qint32 MidY, TKRect& NewExtR);
    // ExtR enlarged by the frame margins.
    TKRect GetTextFrameRectangle() const;
    // Keeps the anchor after the placement size changed from OldXWide × OldYWide; then
    // CalcWorldCoord.
    void KorrAlign(qint32 OldXWide, qint32 OldYWide);
    // The top-left corner of the placement whose anchor is (PosPX, PosPY).
    void PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const;
    // No word break and no carriage return in OutPutText.
    bool IstEinzeilig() const;
    // The text box is an upright rectangle: single-line and not oblique, or multi-line at angle 0.
    bool UseRectangleExtension() const;
    // A text drawn with the text tool takes the dragged width: an upright text is wrapped at it
    // from now on (its height follows its lines). False, nothing changed, for a rotated text.
    bool TakeDraggedWidth();

    // ---- Virtual operations ----
    // ElementName; else the prepared text as plain text, tab, carriage return and backslash as
    // blanks, cut to 30 characters and "..." when longer.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    // tclpo_PasteClass of a text element copies its text output and portal render options.
    void ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption) override;
    // The inherited nodes; with portal output the render options under the text output's node.
    void TreeViewUI_CreateChildNodes() override;
    // The text parameters.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // The text frame rectangle.
    TKRect CalculateScreenRefreshRectangle() override;
    // Plain text, RTF on a device, RTF as plain text into an export group, or the placeholder on
    // the screen only (CalcOK false then, true after a text was drawn). Into an export group
    // the element writes a block of its own (with BuildExpGroup) when it paints a background or
    // the text that goes out has several lines.
    void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& World) override;
    // Nothing for HTML output of a text rendered as HTML; else IntDrawToDevice.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // The old box (change status 1 or 2) and the new one (0 or 1) of the position record, each
    // placed from its anchor (PosPoint2XY) with its size.
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    // CheckStyle, the text prepared and measured on a 1:1 page world (the graphic's page, else
    // 2100 × 2970), the base's calculation, then the enclosing group is told (KLPU_Text) unless
    // it is updating its children itself.
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override;
    // The rectangle's position point moved to the alignment anchor.
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    // Vertical scaling is never allowed; horizontal scaling exactly for a wrapped text at angle 0.
    void CheckStyle() override;
    // Message 1008 "Text".
    QString GetObjName() override;
    // With AllowQuickConfig: the element handles a text setting; preparing and applying it also
    // need the setting to be bound to this element.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    // The absolutely positioned HTML block of a text rendered as HTML, else empty.
    QString PORTAL_RenderDiv(const TWO_System& World) override;
    // The prepared text.
    QString PORTAL_RenderText() override;
    // The placement's Ident becomes KLOT_Text, then CheckStyle.
    void AfterInitProperties() override;

protected:
    TKClass_DrawText() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // The three results of CalcExtention.
    struct TTextBlock {
        qint32 Width = 0;
        qint32 Height = 0;
        qint32 WidestLine = 0;
    };
    // CalcExtention of OutPutText.
    TTextBlock CalcBlock(TKolvexDC& DC, const TWO_System& World);
    // The same, for plain text with the font selected without rotation (released again, also
    // when the measuring raises).
    TTextBlock MeasureOutPutText(TKolvexDC& DC, const TWO_System& World);
    // The output is measured and drawn as RTF (not the placeholder, not a plain drawing of it).
    bool RTFOutput() const;
    // The background shape is painted (font not transparent, switch on, not white while
    // white-to-hollow).
    bool PaintsBackground() const;
    // Documents older than stream version 13, during their first calculation.
    bool LegacyVerticalPositions() const;
    void PlainDrawing(TKolvexDC& DC, TKClass_GrfExpGroup* Target, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World, const QString& Text);
    void RTFDrawing(TKolvexDC& DC, const TKL_DrawOptions& DrawOptions, const TWO_System& World);
    void DrawBackground(TKolvexDC& DC, TKClass_GrfExpGroup* Target, const TWO_System& World);
    void DrawBorder(TKolvexDC& DC, TKClass_GrfExpGroup* Target, const TKL_DrawOptions& DrawOptions,
                    const TWO_System& World);

    // A plain drawing of another text than OutPutText is in progress (RTF as plain text).
    bool FPlainOutput = false;
};

// The quick-view setting that replaces the text of a named text element (class id 499):
// ElementName (1), Text (2) and AsRTF (3). Edited by TKFRM_QVC_TextSelElement.
class TKClass_QVC_TextSelElement : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_TextSelElement, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropElementName = 1;
    static constexpr quint8 PropText = 2;
    static constexpr quint8 PropAsRTF = 3;

    QString ElementName() const { return GetPVString(PropElementName); }
    void SetElementName(const QString& value) { SetPVString(PropElementName, value); }
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    bool AsRTF() const { return GetPVBoolean(PropAsRTF); }
    void SetAsRTF(bool value) { SetPVBoolean(PropAsRTF, value); }

    // Run time: the text element the setting is bound to; not owned.
    TKClass_DrawText* Elementar = nullptr;

    // Message 3622 "Content for text elements".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_QVC_TextSelElement() = default;
    void InitProperties() override;
    // StateIndex 0, no element.
    void InitRuntimeFields() override;
};
