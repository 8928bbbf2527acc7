#pragma once

// STORED FORMAT: fonts are stored in input masks and in every graphic document. A change needs
// a round-trip test.

#include "core/legacy/KL3_DrawRecords.h"   // TLogFont
#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QFlags>
#include <QtCore/QPoint>
#include <QtGui/QFont>

#include <array>
#include <span>

class IKolvexLineExportGroup;
class TKClass_Line;
class TKolvexDC;
class TStringList;
class TWO_System;
struct TKRect;

// The style set of a font.
enum TFontStyle : quint8 { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// ---- Faces ----
// Face names stay as stored; a font is made with the face this table gives for them, the one
// table of every drawing: Arial, Times New Roman and Courier New become Liberation Sans, Serif
// and Mono (metric-compatible), Tahoma becomes DejaVu Sans and FixedSys DejaVu Sans Mono (each
// DejaVu Sans where its face is not installed); any other installed face is itself, an unknown
// face DejaVu Sans. Names compare without case.
QString KolvexFontFamily(const QString& FaceName);
// The face is named by the table or installed: a font of it has its own character sets.
bool KolvexFontFaceKnown(const QString& FaceName);
// Gives the faces of the table their substitutes wherever a platform font names them by the
// stored name (rich-text documents and editors keep the stored names); safe to call again.
void InstallKolvexFontSubstitutes();

// ---- Character sets ----
// The platform's character-set numbers with the script names it reports for them, and the
// writing system that stands for each (an int of QFontDatabase::WritingSystem; -1 for the
// default set 1 and the Macintosh set 77, which no face reports here).
struct TKolvexCharSet {
    quint8 CharSet;
    const char* ScriptName;
    int WritingSystem;
};
std::span<const TKolvexCharSet> KolvexCharSetTable();
// The script name of a character set; empty for a number the table lacks.
QString KolvexCharSetScriptName(quint8 CharSet);
// The character sets the face offers: the script name as text and the number as object
// (quintptr), each once, ordered by script name (the user's locale, without case); empty for a
// face that is neither named by the face table nor installed.
void GetFaceCharSets(const QString& FaceName, TStringList& List);

// ---- Logical fonts ----
// The platform font of a logical-font record: the face through KolvexFontFamily, a negative
// height as the em height in device pixels, a positive one as the cell height (ascent and
// descent), the weight, italic, underline and strike-out; no kerning and no hinting, so that its
// widths scale with its size alike on every device. The escapement travels beside it
// (TKolvexDC::SelectFont); the character set is left to the face.
QFont CreateKolvexFont(const TLogFont& LogFont);

// The font of a drawn text (class id 107): face, size, style, colours, angle, alignment and
// character set, the device font made from it for a world system, the measurement of texts on
// the reference device, the rotated text box and the multi-line layout with word wrap, paging,
// rotation, separator lines and the hand-over to DXF export groups.
class TKClass_Font : public TK_Kolvex, public IKolvexFontParams {
    TK_DECLARE_CLASS(TKClass_Font, TK_Kolvex)
public:
    static constexpr quint8 PropFontName = 1;
    static constexpr quint8 PropFontSize = 2;
    static constexpr quint8 PropFontBold = 3;
    static constexpr quint8 PropFontItalic = 4;
    static constexpr quint8 PropFontUnderline = 5;
    static constexpr quint8 PropFontStrikeOut = 6;
    static constexpr quint8 PropFontColor = 7;
    static constexpr quint8 PropFontAngle = 8;
    static constexpr quint8 PropTextAlign = 9;
    static constexpr quint8 PropTransparent = 10;
    static constexpr quint8 PropBackColor = 11;
    static constexpr quint8 PropFontCharSet = 12;
    static_assert(PropFontColor == FontPropTextColor && PropTransparent == FontPropTransparent
                  && PropBackColor == FontPropBackColor);

    // The character set given to a new font: the default character set, as no system font
    // names one here.
    static constexpr quint8 DefaultFontCharSet = 1;
    // The Cyrillic character set.
    static constexpr quint8 CyrillicCharSet = 204;

    QString FontName() const { return GetPVString(PropFontName); }
    void SetFontName(const QString& value) { SetPVString(PropFontName, value); }
    // Points.
    quint16 FontSize() const { return GetPVWord16(PropFontSize); }
    void SetFontSize(quint16 value) { SetPVWord16(PropFontSize, value); }
    bool FontBold() const { return GetPVBoolean(PropFontBold); }
    void SetFontBold(bool value) { SetPVBoolean(PropFontBold, value); }
    bool FontItalic() const { return GetPVBoolean(PropFontItalic); }
    void SetFontItalic(bool value) { SetPVBoolean(PropFontItalic, value); }
    bool FontUnderline() const { return GetPVBoolean(PropFontUnderline); }
    void SetFontUnderline(bool value) { SetPVBoolean(PropFontUnderline, value); }
    bool FontStrikeOut() const { return GetPVBoolean(PropFontStrikeOut); }
    void SetFontStrikeOut(bool value) { SetPVBoolean(PropFontStrikeOut, value); }
    // A colour value: red in the low byte.
    qint32 FontColor() const { return GetPVInt32(PropFontColor); }
    void SetFontColor(qint32 value) { SetPVInt32(PropFontColor, value); }
    // Tenths of a degree, counter-clockwise.
    quint16 FontAngle() const { return GetPVWord16(PropFontAngle); }
    void SetFontAngle(quint16 value) { SetPVWord16(PropFontAngle, value); }
    // The text-alignment flags: 2 right, 6 centre, neither left; 8 bottom, else top.
    quint16 TextAlign() const { return GetPVWord16(PropTextAlign); }
    void SetTextAlign(quint16 value) { SetPVWord16(PropTextAlign, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    qint32 BackColor() const { return GetPVInt32(PropBackColor); }
    void SetBackColor(qint32 value) { SetPVInt32(PropBackColor, value); }
    quint8 FontCharSet() const { return GetPVByte(PropFontCharSet); }
    void SetFontCharSet(quint8 value) { SetPVByte(PropFontCharSet, value); }

    // ---- Derived properties ----
    TFontStyles FontStyle() const;
    void SetFontStyle(TFontStyles value);
    // The two bytes of TextAlign as some report elements read them.
    quint8 SpecialHorAlign() const { return quint8(TextAlign() & 0xFF); }
    void SetSpecialHorAlign(quint8 value) { SetTextAlign(quint16((TextAlign() & 0xFF00) | value)); }
    quint8 SpecialVerAlign() const { return quint8(TextAlign() >> 8); }
    void SetSpecialVerAlign(quint8 value) { SetTextAlign(quint16((TextAlign() & 0x00FF) | (value << 8))); }
    bool TextAlignBottom() const { return (TextAlign() & 8) != 0; }
    bool TextAlignTop() const { return !TextAlignBottom(); }
    bool TextAlignLeft() const { return (TextAlign() & 6) == 0; }
    bool TextAlignRight() const { return (TextAlign() & 6) == 2; }
    bool TextAlignCenter() const { return (TextAlign() & 6) == 6; }

    // ---- Runtime: what SelectFont changed on the device context (valid until ReleaseFont) ----
    QFont OldDCFont;
    qint32 OldDCFontEscapement = 0;
    quint32 OldDCTextColor = 0;
    quint8 OldDCBKMode = 0;
    quint32 OldDCBKColor = 0;
    bool UseBKColor = false;   // the background colour was changed

    // ---- Device fonts ----
    // The logical font for the world system: the face cut to 31 characters, the em height of
    // FontSize at 96 pixels per inch as a world length (x 2.7) in device pixels (at least 2),
    // weight 700 when bold, the escapement FontAngle when UseFontAngle, the character set.
    TLogFont MakeLogFont(const TWO_System& World, bool UseFontAngle) const;
    // Makes the font, selects it into DC and sets the text colour, the background mode
    // (transparent with OpaqueRect or Transparent, else opaque in BackColor) and the alignment,
    // keeping what it changes for ReleaseFont; returns the font. A second SelectFont before
    // ReleaseFont overwrites the kept state.
    QFont SelectFont(const TWO_System& World, TKolvexDC& DC, bool OpaqueRect, bool UseFontAngle);
    // Selects the previous font again and restores the text colour, the background mode and,
    // when SelectFont changed it, the background colour; the alignment stays.
    void ReleaseFont(TKolvexDC& DC);

    // ---- Measurement (on the reference device; the runtime fields stay untouched) ----
    // The line height (cell height and external leading) in device pixels of the world system.
    qint32 GetLineHighPixels(const TWO_System& World) const;
    qint32 GetLineHighWorld(const TWO_System& World) const;
    // The extent of the text in the font selected on DC, in world units, each at least 1; 0
    // and 0 for an empty text.
    void GetDCTextExtend(const TWO_System& World, const TKolvexDC& DC, const QString& AText, qint32& XWide,
                         qint32& YWide) const;
    void GetTextExtend(const TWO_System& World, const QString& AText, qint32& XWide, qint32& YWide) const;
    // The extent of the rotated text box.
    void GetTextExtendAngle(const TWO_System& World, const QString& AText, qint32& XWide, qint32& YWide) const;
    // Raises XWide and YWide to at least the extent of the text.
    void GetMaxTextExtend(const TWO_System& World, const QString& AText, qint32& XWide, qint32& YWide) const;
    // The corners of the text box of CalcRWideX x CalcRWideY (widened by 3) turned by FontAngle
    // about (MidX, MidY), and their bounding rectangle.
    void CalcAnglePoly(qint32 CalcRWideX, qint32 CalcRWideY, qint32 MidX, qint32 MidY, std::array<QPoint, 4>& AnglePoly,
                       TKRect& NewExtR) const;

    // ---- Output (the caller has selected the font into DC) ----
    // One line at a device point; nothing for an empty text.
    void DrawText(TKolvexDC& DC, qint32 X, qint32 Y, const QString& DText) const;
    // Lays the lines of DText out from ARect's top-left corner (device pixels): wrapped at the
    // width of ARect (none when ARect.Right is the largest integer), from line DiffToStart, at
    // most MaxLines of them (-1: all), turned about (DrehCX, DrehCY) for a block of CXW x CYW
    // pixels when FontAngle is not 0, with separator lines of ZLine across ExtRect (world) on
    // upright texts; into the export group when one is given, else onto DC, and with CalcOnly
    // nowhere. ARect returns the rectangle used, DiffToStart the next line (-1 when all are
    // done); the result is the height used in pixels.
    qint32 DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, IKolvexLineExportGroup* ParentClass, qint32 ALayer,
                             const QString& DText, const TKRect& ExtRect, TKRect& ARect, bool CalcOnly, qint32 MaxLines,
                             qint32 DrehCX, qint32 DrehCY, qint32 CXW, qint32 CYW, const TKClass_Line* ZLine,
                             qint32& DiffToStart) const;
    // All lines from line 0.
    qint32 DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, IKolvexLineExportGroup* ParentClass, qint32 ALayer,
                             const QString& DText, const TKRect& ExtRect, TKRect& ARect, bool CalcOnly, qint32 DrehCX,
                             qint32 DrehCY, qint32 CXW, qint32 CYW, const TKClass_Line* ZLine) const;
    // No export group, layer 1, an empty ExtRect, centre (0, 0), a block of 1 x 1, no separator.
    qint32 DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, const QString& DText, TKRect& ARect, bool CalcOnly,
                             qint32 MaxLines, qint32& DiffToStart) const;
    qint32 DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, const QString& DText, TKRect& ARect, bool CalcOnly,
                             qint32 MaxLines) const;

    // ---- Export and conversion ----
    // The DXF MTEXT attachment point: 1 left, 2 centred, 3 otherwise; 6 more when bottom-aligned.
    qint32 DXFAttachmentpoint() const;
    // "<b>", "<i>", "<u>", "<s>" for the style in this order, and the closing tags in the same
    // order.
    void GetHTMLFontStyle(QString& StartTag, QString& EndTag) const;
    // Name, size and style (not the colour); the face name comes first, the face it is drawn
    // with second.
    void GetFontParams(QFont& AFont) const override;
    bool GetTextAlignCenter() const override { return TextAlignCenter(); }
    bool GetTextAlignRight() const override { return TextAlignRight(); }
    // The character sets of the face (GetFaceCharSets).
    void GetFontCharSets(TStringList& List) const;
    // Keeps FontCharSet when the face offers it; else the set of the first entry, or 1 when the
    // face offers none. The default set 1, which lets the face decide, is kept.
    void CheckFontCharSet();
    // While a class stream with 8-bit texts is read and the font is Cyrillic (204), the 8-bit
    // value of the text property of CheckClass is read again as code page 1251.
    void CheckCyrillicProperty(TK_Kolvex* CheckClass, quint8 PropertyIdent) const;
    // FontAngle 0, TextAlign 0, Transparent, BackColor white.
    void ResetSimpleFontParams();
    // Oblique: FontAngle is not 0, 900, 1800, 2700 or 3600.
    bool IstSchraeg() const;
    // Vertical: FontAngle 900 or 2700.
    bool IstSenkrecht() const;
    // Takes over a font of the previous major version (its colour beside it).
    void CONV3TO5(const TLogFont& FromTXFont, quint32 FromTXFontC);

    // Message 1022 "Font"; 2253 "Options" in a text output holding RTF; 3593 "Column heading"
    // as ident 14 of a grain report configuration A or ident 9 of one F.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // 202: recalculate and redraw.
    quint16 ClassChangeMsg() const override;
    // The editor frame by the owners: the first rule whose owner is an ancestor.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // CheckFontCharSet.
    void AfterInitProperties() override;

protected:
    TKClass_Font() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// Frame keys of the font's editors: no model of their own, only the keys under which the
// editor frames are registered.
// An owner whose font can be replaced by a font on the clipboard: the paste offer (class
// paste, the owner's change message, caption "Font") added to what TK_Kolvex offers, and the
// paste itself, true when the clipboard held a font and Own took it (its simple font
// parameters reset when asked); false leaves the paste to the owner's inherited handling.
void FontPasteClipboardInfo(const TK_Kolvex& Owner, TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info);
bool PasteFontFromClipboard(TKClass_Font* Own, TK_Kolvex* ClipboardObject, TClipInsertOption Option,
                            bool ResetSimpleParams);

#define KOLVEX_FONT_FRAME_KEY(Name)                                                                                   \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };
KOLVEX_FONT_FRAME_KEY(TKFrame_Font)
KOLVEX_FONT_FRAME_KEY(TKFrame_FontBasicOpaque)
KOLVEX_FONT_FRAME_KEY(TKFrame_FontBasicAngle)
KOLVEX_FONT_FRAME_KEY(TKFrame_FontBasicAngleHorAlign)
KOLVEX_FONT_FRAME_KEY(TKFrame_FontBasicSpecialAlign)
KOLVEX_FONT_FRAME_KEY(TKFrame_FontRTFOptions)
#undef KOLVEX_FONT_FRAME_KEY
