// STORED FORMAT: the text element and its quick-view setting. A change needs a round-trip test.
#include "graphics/document/TK_DrawText.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextConversions.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace TK_DrawText_impl {
namespace {

constexpr quint16 kMsgText = 1008;
constexpr quint16 kMsgContentForTextElements = 3622;
constexpr qint32 kHelpElement = 1110;
constexpr qint32 kHelpPlacement = 1111;
constexpr qint32 kHelpTextOut = 1113;
constexpr qint32 kHelpTextParams = 1118;
constexpr qint32 kHelpFont = 1129;
// The rendering column of an RTF text is this high; a text that reaches it gets the height 0.
constexpr qint32 kRTFColumnHeight = 10000;
// Display names are cut to this many characters.
constexpr qsizetype kDisplayNameLength = 30;
// The minimum width of a wrapped upright text (1 mm).
constexpr qint32 kWrappedMinWidth = 10;
// Texts of files older than this stream version kept vertical single-line texts elsewhere.
constexpr quint8 kFirstCurrentVerticalAnchorVersion = 13;
// The measuring width of CalcTextHeight.
constexpr qint32 kTextHeightWidth = 10000;
// The character set of Cyrillic fonts, whose texts keep their own letters in HTML.
constexpr quint8 kCyrillicCharSet = 204;
// Stands for an unbounded width or height in layout rectangles. It is the largest qint32, so a sum
// that may come near it has to be formed in 64 bits, as PlainDrawing does.
constexpr qint32 kNoLimit = std::numeric_limits<qint32>::max();
// Compared with the font's background colour in PaintsBackground: with WhiteToHollow on, a
// background of exactly this value is not painted.
constexpr qint32 kWhite = 0xFFFFFF;
// The page a text is calculated on outside a graphic.
constexpr qint32 kDefaultPageWidth = 2100;
// CalcDraw uses this height and the width above when there is no page or the page has no
// PageParams. In tenths of a millimetre they make an upright A4 sheet.
constexpr qint32 kDefaultPageHeight = 2970;

// One switch for the whole program. PaintsBackground reads it, and the font selections for
// measuring and drawing receive it as their opaqueRect argument.
bool g_UseTextBackground = true;

// Angles are in tenths of a degree and compared exactly: 900 is 90 degrees and 2700 is 270. A
// value such as 901 is oblique, and 4500 is not folded back to 900.
bool IsVertical(qint32 angle)
{
    return angle == 900 || angle == 2700;
}

bool AlignRight(quint16 align)
{
    // The mask 6 isolates the horizontal choice: 2 is right and 6 is centre. The value 10 (8 + 2)
    // is therefore right and bottom.
    return (align & 6) == 2;
}

bool AlignCenter(quint16 align)
{
    return (align & 6) == 6;
}

bool AlignLeft(quint16 align)
{
    // Left is whatever is neither right nor centre, so exactly one of the three holds for each
    // value.
    return !AlignRight(align) && !AlignCenter(align);
}

bool AlignBottom(quint16 align)
{
    // The vertical choice is a bit of its own, independent of the horizontal ones. Without it the
    // text is aligned at the top.
    return (align & 8) != 0;
}

// A horizontal choice: the whole size for the first, half of it for the second.
TKTextAnchorShare Share(bool full, bool half)
{
    return full ? ktas_Full : (half ? ktas_Half : ktas_None);
}

qint32 RoundToInt(double value)
{
    // The clamp comes before the cast, so a result outside the range stops at the limit of qint32
    // and does not wrap.
    return qint32(std::clamp<qint64>(RoundHalfEven(value), std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

// The font selected into a device context for the time of a scope.
class TSelectedFont {
public:
    // Font and device are held by reference, so both must outlive this object. The angle is
    // optional because measuring works on the unrotated line and drawing does not.
    TSelectedFont(TKClass_Font& font, const TWO_System& world, TKolvexDC& dc, bool opaqueRect, bool useAngle)
        : FFont(font)
        , FDC(dc)
    {
        FFont.SelectFont(world, FDC, opaqueRect, useAngle);
    }
    // The release belongs to the end of the scope, so it also happens on an early return.
    ~TSelectedFont() { FFont.ReleaseFont(FDC); }
    // A copy would release the same font on the same device a second time.
    TSelectedFont(const TSelectedFont&) = delete;
    TSelectedFont& operator=(const TSelectedFont&) = delete;

private:
    TKClass_Font& FFont;
    TKolvexDC& FDC;
};

// Escapes the characters that end a text in HTML (the entities of Cyrillic texts, whose letters
// stay as they are).
QString EscapeHTMLMarkup(const QString& text)
{
    QString result = text;
    // The ampersand has to go first. Replaced later, it would also hit the ampersands the other
    // replacements insert, and a less-than sign would come out escaped twice.
    result.replace(u'&', QStringLiteral("&amp;"));
    result.replace(u'<', QStringLiteral("&lt;"));
    result.replace(u'>', QStringLiteral("&gt;"));
    result.replace(u'"', QStringLiteral("&quot;"));
    result.replace(u'\'', QStringLiteral("&apos;"));
    return result;
}

} // namespace
} // namespace TK_DrawText_impl

// ---------------------------------------------------------------------------------------------
// The text-background switch

bool UseTextBackground()
{
    return TK_DrawText_impl::g_UseTextBackground;
}

void SetUseTextBackground(bool Value)
{
    TK_DrawText_impl::g_UseTextBackground = Value;
}

// The previous value is saved before the switch goes off, so scopes can be nested: the inner one
// restores off, and the outer one restores what was set before it.
TKTextBackgroundOff::TKTextBackgroundOff()
    : FSaved(UseTextBackground())
{
    SetUseTextBackground(false);
}

TKTextBackgroundOff::~TKTextBackgroundOff()
{
    SetUseTextBackground(FSaved);
}

// ---------------------------------------------------------------------------------------------
// Anchors

TKTextAnchorOffsets TextAnchorOffsets(bool SingleLine, qint32 Angle, quint16 Align)
{
    using namespace TK_DrawText_impl;
    // Each offset tells how much of the box lies between its top-left corner and the anchor. Right
    // and bottom give the full share in both directions, so a box of 200 × 40 at (50, 60) has its
    // anchor at (250, 100).
    const bool left = AlignLeft(Align);
    const bool right = AlignRight(Align);
    const bool centre = AlignCenter(Align);
    const bool bottom = AlignBottom(Align);
    TKTextAnchorOffsets offsets;
    // Text of several lines takes this branch at any angle, and so does an oblique single line.
    // Only single lines at 90, 180 and 270 degrees exchange the edges below.
    if (!SingleLine || (Angle != 900 && Angle != 1800 && Angle != 2700)) {
        offsets.Y = Share(bottom, false);
        offsets.X = Share(right, centre);
    } else if (Angle == 900) {
        // The line runs upwards: its left end is at the lower edge of the box, and the underside
        // of its letters faces right. Left alignment thus takes the full height and bottom
        // alignment the full width.
        offsets.Y = Share(left, centre);
        offsets.X = Share(bottom, false);
    } else if (Angle == 1800) {
        // The text stands on its head, so both directions are reversed: top alignment lies at the
        // lower edge of the box and left alignment at the right edge.
        offsets.Y = Share(!bottom, false);
        offsets.X = Share(left, centre);
    } else {
        // The line runs downwards, the mirror image of 900: its right end is at the lower edge,
        // and the top of its letters faces right.
        offsets.Y = Share(right, centre);
        offsets.X = Share(!bottom, false);
    }
    return offsets;
}

qint32 TextAnchorAmount(TKTextAnchorShare Share, qint32 Size)
{
    switch (Share) {
    case ktas_Full:
        return Size;
    case ktas_Half:
        // The half is truncated, so a size of 41 gives 20. KorrAlign, PosPoint2XY and SetPosPoint
        // all use this function, which keeps their rounding the same.
        return Size / 2;
    default:
        return 0;
    }
}

QPoint LegacyVerticalTextShift(qint32 Angle, quint16 Align, qint32 W, qint32 H)
{
    using namespace TK_DrawText_impl;
    if (!IsVertical(Angle))
        return {};
    // W and H are the size of the line before it is turned, so the caller must not have swapped
    // them yet. A line of 200 × 40 gives d = 80.
    const qint32 d = W / 2 - H / 2;
    // The shift for 270 degrees is the negative of the one for 90. With d = 80, left and top give
    // (80, 80) at 900 and (-80, -80) at 2700; centred text is not shifted in y.
    const qint32 sign = Angle == 900 ? 1 : -1;
    const qint32 x = AlignBottom(Align) ? -d : d;
    const qint32 y = AlignCenter(Align) ? 0 : (AlignRight(Align) ? -d : d);
    return QPoint(sign * x, sign * y);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DrawText: schema and presentation

void TKClass_DrawText::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    // The ids are how TextO and TextRenderOptions find these children again. Font and TextParams
    // are not children of the element itself but sit inside the text-out object.
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_TextOut>(), ObjTextOut, 2);
    InitKolvexClass(ClassOf<TKClass_KLTextRenderOptions>(), ObjTextRenderOptions);
}

void TKClass_DrawText::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // The output text is derived from the text parameters. An empty one tells GetOutPutText to
    // build it at the next drawing.
    OutPutText.clear();
    OutScreenOnly = false;
    AnglePoly = {};
    AlignX = 0;
    AlignY = 0;
    // Lets IntDrawToDevice open an export block of its own; while this is false, the text goes
    // straight into the caller's group.
    BuildExpGroup = true;
    SitePlanSceneOffsetX = 0;
    SitePlanSceneOffsetY = 0;
    FPlainOutput = false;
}

void TKClass_DrawText::InitHelpClassID()
{
    using namespace TK_DrawText_impl;
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    SetSubObjectHelpClassID(TextO(), kHelpTextOut);
    SetSubObjectHelpClassID(TextParams(), kHelpTextParams);
    SetSubObjectHelpClassID(Font(), kHelpFont);
}

void TKClass_DrawText::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_Text);
    // Runs after the children exist because the scaling style depends on the word break and the
    // font angle.
    CheckStyle();
}

TKClass_TextOut* TKClass_DrawText::TextO() const
{
    return GetObjectAs<TKClass_TextOut>(ObjTextOut);
}

// Null without a text-out object, as Font is. Drawing and measuring stop early in that case.
TKClass_TextParams* TKClass_DrawText::TextParams() const
{
    const TKClass_TextOut* textOut = TextO();
    return textOut ? textOut->TextParams() : nullptr;
}

TKClass_KLTextRenderOptions* TKClass_DrawText::TextRenderOptions() const
{
    return GetObjectAs<TKClass_KLTextRenderOptions>(ObjTextRenderOptions);
}

TKClass_Font* TKClass_DrawText::Font() const
{
    const TKClass_TextOut* textOut = TextO();
    return textOut ? textOut->Font() : nullptr;
}

TK_Kolvex* TKClass_DrawText::GetFont() const
{
    return Font();
}

QString TKClass_DrawText::UserClassName() const
{
    using namespace TK_DrawText_impl;
    const TKClass_GraphicBasic* basic = Basic();
    if (basic && !basic->ElementName().isEmpty())
        return basic->ElementName();
    // This method only reads the output text and does not build it, so an unnamed element shows an
    // empty name until its text has been calculated or set.
    QString text = RTFOutput() ? RTFToPlainText(OutPutText, true) : OutPutText;
    for (const QChar blanked : {QChar(u'\t'), QChar(u'\r'), QChar(u'\\')})
        text.replace(blanked, u' ');
    // The dots are added to the limit: a text of 31 characters becomes 30 characters and three
    // dots, 33 in all.
    if (text.size() > kDisplayNameLength)
        text = text.left(kDisplayNameLength) + QStringLiteral("...");
    return text;
}

QString TKClass_DrawText::GetObjName()
{
    return GetResMessage(TK_DrawText_impl::kMsgText);
}

TK_Kolvex* TKClass_DrawText::TreeViewUI_DefaultClass()
{
    return TextParams();
}

void TKClass_DrawText::TreeViewUI_CreateChildNodes()
{
    TKClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    // The render options appear below the text-out node and not below the element, and only when
    // the portal is enabled and both objects exist.
    if (PortalEnabled() && TextO() && TextRenderOptions())
        TextO()->TreeViewUI_AddChildClass(TextRenderOptions());
}

void TKClass_DrawText::ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption)
{
    const auto* source = ObjectAs<TKClass_DrawText>(ClipClass);
    // Only pasting one text element onto another is handled here. It takes over the text-out
    // object and the render options and leaves the placement alone, so position and size stay.
    if (InsertOption != tclpo_PasteClass || !source) {
        TKClass_GraphicElementar::ExecutePasteFromClipboard(ClipClass, InsertOption);
        return;
    }
    if (TextO() && source->TextO())
        TextO()->AssignClass(source->TextO());
    if (TextRenderOptions() && source->TextRenderOptions())
        TextRenderOptions()->AssignClass(source->TextRenderOptions());
}

// ---------------------------------------------------------------------------------------------
// Style, text and state

void TKClass_DrawText::CheckStyle()
{
    // The height always follows from the text, so it can never be scaled by hand.
    RemoveStyle(TKClass_GraphicBasic::gsb_ScaleV);
    const TKClass_TextParams* params = TextParams();
    const TKClass_Font* font = Font();
    // The width is free only where it is the wrapping width, that is for wrapped text at angle 0.
    // CalcExtention works out every other width from the text and would overwrite a dragged one.
    if (params && font && params->WordBreak() && font->FontAngle() == 0)
        AddStyle(TKClass_GraphicBasic::gsb_ScaleH);
    else
        RemoveStyle(TKClass_GraphicBasic::gsb_ScaleH);
}

bool TKClass_DrawText::TakeDraggedWidth()
{
    TKClass_TextParams* params = TextParams();
    const TKClass_Font* font = Font();
    // A rotated text refuses the width and nothing is changed, since its wrapping width is
    // WordBreakBy and not the width of the box.
    if (!params || !font || font->FontAngle() != 0)
        return false;
    params->SetWordBreak(true);
    CheckStyle();
    return true;
}

void TKClass_DrawText::GetOutPutText(bool ForDrawToDevice)
{
    // Drawing keeps a text that is already there. The layout services rely on this: they put their
    // own text into OutPutText, and it must not be replaced by the one in the parameters.
    if (ForDrawToDevice && !OutPutText.isEmpty())
        return;
    const TKClass_TextParams* params = TextParams();
    if (!params)
        return;
    // Emptiness is tested on the plain text, because the RTF source of an empty text still
    // contains control words.
    if (params->PlainText().isEmpty()) {
        // The placeholder keeps an empty element visible on the screen. OutScreenOnly makes
        // IntDrawToDevice leave it out for every other destination.
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
        return;
    }
    OutScreenOnly = false;
    OutPutText = params->Text();
    if (params->AsRTF()) {
        TKolvexRTF rtf;
        rtf.SetRTFString(OutPutText);
        // The replacement works on the loaded RTF document and not on its source, where a
        // backslash starts each control word.
        rtf.ReplaceAll(QStringLiteral("\\"), QStringLiteral("\r\n"));
        rtf.ReplaceAll(QStringLiteral("\u00B6"), QStringLiteral("\\"));
        OutPutText = rtf.RTFString();
    } else {
        // In the stored text a backslash is a line break and the pilcrow sign stands for a real
        // backslash. The order matters: the other way round, the real backslashes would become
        // line breaks too. A\B¶C turns into the line A and the line B\C.
        OutPutText.replace(u'\\', u'\r');
        OutPutText.replace(u'\u00B6', u'\\');
    }
}

qint32 TKClass_DrawText::GetConditionFontColor()
{
    const TKClass_Font* font = Font();
    // This is the colour the text goes out with: IntDrawToDevice puts it into the font while it
    // draws, and PORTAL_RenderDiv writes it into the style.
    return font ? font->FontColor() : 0;
}

bool TKClass_DrawText::RTFOutput() const
{
    const TKClass_TextParams* params = TextParams();
    // The placeholder is plain even in an RTF element, and PlainDrawing sets FPlainOutput so that
    // its measuring takes the path for plain text as well.
    return params && params->AsRTF() && !OutScreenOnly && !FPlainOutput;
}

bool TKClass_DrawText::IstEinzeilig() const
{
    const TKClass_TextParams* params = TextParams();
    // The answer depends on the output text, which must be in place before anything asks. Wrapped
    // text counts as several lines even if it would fit on one, and only a carriage return counts
    // as a line break.
    return !(params && params->WordBreak()) && !OutPutText.contains(u'\r');
}

bool TKClass_DrawText::UseRectangleExtension() const
{
    const TKClass_Font* font = Font();
    const bool oblique = font && font->IstSchraeg();
    const qint32 angle = font ? font->FontAngle() : 0;
    // True where the upright rectangle describes the text: a single line that is not oblique, or
    // several lines at angle 0. Otherwise DrawBackground needs the four corners in AnglePoly, so
    // CalcTextPosAngle must have run before it.
    return IstEinzeilig() ? !oblique : angle == 0;
}

bool TKClass_DrawText::KeepInSectionBreakOff()
{
    // Reports how the last drawing ended: IntDrawToDevice sets CalcOK to true after a real text
    // and to false for the placeholder.
    return CalcOK;
}

bool TKClass_DrawText::PaintsBackground() const
{
    using namespace TK_DrawText_impl;
    const TKClass_Font* font = Font();
    // A background needs all of these: an opaque font, the program-wide switch turned on, and a
    // colour that is not white while white is treated as hollow.
    return font && !font->Transparent() && UseTextBackground() && !(WhiteToHollow() && font->BackColor() == kWhite);
}

bool TKClass_DrawText::LegacyVerticalPositions() const
{
    const auto* document = ObjectAs<TKClass_Graphic>(GetParentClass(GraphicDocumentClassID));
    // Old positions are converted only during the document's primary calculation. Applied in each
    // later calculation, the shift would move the text again and again.
    if (!document || !document->K4_PrimaryCalc)
        return false;
    const TSTMVersion version = document->LoadedStreamVersion();
    // A document that was never loaded has no stream version.
    const bool loaded = version.VHi != 0 || version.VLo != 0;
    // Version 0.12 counts as old, 0.13 and 1.0 do not.
    return loaded && version.VHi == 0 && version.VLo < TK_DrawText_impl::kFirstCurrentVerticalAnchorVersion;
}

// ---------------------------------------------------------------------------------------------
// Geometry: frame, anchors and the rotated box

TKRect TKClass_DrawText::GetTextFrameRectangle() const
{
    const TKClass_TextOut* textOut = TextO();
    const TKClass_TextFrame* frame = textOut ? textOut->TextFrame() : nullptr;
    if (!frame)
        return ExtR;
    // Each margin pushes its edge outwards: with margins of 10, an extent from 100 to 300 gives a
    // frame from 90 to 310. Background and border both use this rectangle.
    return TKRect{ExtR.Left - frame->LeftMargin(), ExtR.Top - frame->TopMargin(), ExtR.Right + frame->RightMargin(),
                  ExtR.Bottom + frame->BottomMargin()};
}

TKRect TKClass_DrawText::CalculateScreenRefreshRectangle()
{
    // The area to repaint has to cover the frame and not just the text, because background and
    // border reach out to the margins. ExtR must be up to date here.
    ScreenRefreshRectangle = GetTextFrameRectangle();
    return ScreenRefreshRectangle;
}

void TKClass_DrawText::KorrAlign(qint32 OldXWide, qint32 OldYWide)
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_Font* font = Font();
    if (!basic || !font)
        return;
    // Keeps the anchor where it was when the size changes, so the placement must already hold the
    // new size while the old one is passed in.
    const TKTextAnchorOffsets offsets = TextAnchorOffsets(IstEinzeilig(), font->FontAngle(), font->TextAlign());
    // Centred text at 100 that grows from 200 to 260 moves to 100 + 100 - 130 = 70, and its centre
    // stays at 200.
    basic->SetXPos(basic->XPos() + TextAnchorAmount(offsets.X, OldXWide) - TextAnchorAmount(offsets.X, basic->XWide()));
    basic->SetYPos(basic->YPos() + TextAnchorAmount(offsets.Y, OldYWide) - TextAnchorAmount(offsets.Y, basic->YWide()));
    CalcWorldCoord();
}

void TKClass_DrawText::PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const
{
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_Font* font = Font();
    // Without a placement or a font the anchor itself is returned as the top-left corner.
    AX = PosPX;
    AY = PosPY;
    if (!basic || !font)
        return;
    const TKTextAnchorOffsets offsets = TextAnchorOffsets(IstEinzeilig(), font->FontAngle(), font->TextAlign());
    // The reverse of what SetPosPoint adds: right-aligned text 200 wide with its anchor at 300
    // starts at 100.
    AX -= TextAnchorAmount(offsets.X, basic->XWide());
    AY -= TextAnchorAmount(offsets.Y, basic->YWide());
}

void TKClass_DrawText::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    // The base fills the page's position record from the top-left corner. The shares added below
    // move that point to the anchor, so the base call has to come first.
    TKClass_GraphicElementar::SetPosPoint(Mode, Corner, ByX, ByY);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_Font* font = Font();
    if (!page || !basic || !font)
        return;
    const TKTextAnchorOffsets offsets = TextAnchorOffsets(IstEinzeilig(), font->FontAngle(), font->TextAlign());
    // World sizes are doubles and are halved exactly, while TextAnchorAmount truncates its halves.
    const auto worldShare = [](TKTextAnchorShare share, double size) {
        return share == ktas_Full ? size : (share == ktas_Half ? size / 2 : 0.0);
    };
    // A reference to the record inside the page, so these changes stay there. PlainDrawing
    // therefore saves and restores the record around its own call.
    TKL_ObjPKoord& record = page->ObjPosPoint;
    record.ObjPointX1 += TextAnchorAmount(offsets.X, basic->XWide());
    record.ObjPointY1 += TextAnchorAmount(offsets.Y, basic->YWide());
    record.ObjPointWX1 += worldShare(offsets.X, basic->RXWide());
    record.ObjPointWY1 += worldShare(offsets.Y, basic->RYWide());
}

void TKClass_DrawText::CalcTextPosAngle(qint32 CalcRWideX, qint32 CalcRWideY, qint32 MidX, qint32 MidY,
                                        TKRect& NewExtR)
{
    using namespace TK_DrawText_impl;
    const TKClass_Font* font = Font();
    const qint32 angle = font ? font->FontAngle() : 0;
    const quint16 align = font ? font->TextAlign() : 0;
    const double phi = angle / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // Half of the size with 3 units added, so the rotated box is a little larger than the text: a
    // width of 201 gives 102 and a height of 41 gives 22.
    const double w = (double(CalcRWideX) + 3) / 2;
    const double h = (double(CalcRWideY) + 3) / 2;
    const qint32 wc = RoundToInt(w * c);
    const qint32 ws = RoundToInt(w * s);
    const qint32 hc = RoundToInt(h * c);
    const qint32 hs = RoundToInt(h * s);
    // The corners follow the unrotated text: top left, top right, bottom right, bottom left. The y
    // axis points down, so a positive angle turns the text anticlockwise. At 900 with half sizes
    // 102 and 22 about (0, 0), the first corner is (-22, 102), at the lower left.
    AnglePoly[0] = QPoint(MidX - wc - hs, MidY + ws - hc);
    AnglePoly[1] = QPoint(MidX + wc - hs, MidY - ws - hc);
    AnglePoly[2] = QPoint(MidX + wc + hs, MidY + hc - ws);
    AnglePoly[3] = QPoint(MidX + hs - wc, MidY + ws + hc);
    const QRect bounds = QPolygon(QList<QPoint>(AnglePoly.begin(), AnglePoly.end())).boundingRect();
    // The right and bottom of a QRect are the largest corner coordinates themselves. Corners at
    // -22 and 22 therefore give a width of 44 when CalcExtention subtracts the edges.
    NewExtR = TKRect{bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
    QPoint anchor;
    // Top alignment anchors on the edge between the first two corners and bottom alignment on the
    // opposite one; centred text takes the middle of that edge.
    if (!AlignBottom(align))
        anchor = AlignLeft(align) ? AnglePoly[0] : (AlignRight(align) ? AnglePoly[1] : QPoint(MidX - hs, MidY - hc));
    else
        anchor = AlignLeft(align) ? AnglePoly[3] : (AlignRight(align) ? AnglePoly[2] : QPoint(MidX + hs, MidY + hc));
    // Kept in the element along with AnglePoly: PlainDrawing writes oblique lines and text of
    // several lines from this point.
    AlignX = anchor.x();
    AlignY = anchor.y();
}

// ---------------------------------------------------------------------------------------------
// Calculation

void TKClass_DrawText::CalcExtention(TKolvexDC& CalcDC, const TWO_System& World, qint32& RTextXWide,
                                     qint32& RTextYWide, qint32& MLineTextXWide)
{
    using namespace TK_DrawText_impl;
    TKClass_GraphicBasic* basic = Basic();
    TKClass_Font* font = Font();
    const TKClass_TextParams* params = TextParams();
    if (!basic || !font || !params)
        return;
    // The old size must be read before it is overwritten; KorrAlign and the bottom alignment of
    // RTF need it to hold the anchor.
    const qint32 oldWidth = basic->XWide();
    const qint32 oldHeight = basic->YWide();
    const qint32 angle = font->FontAngle();

    if (RTFOutput()) {
        TKolvexRTF rtf;
        TKRect used{0, 0, oldWidth, kRTFColumnHeight};
        // No picture is passed, so this run only measures: the text is laid out in a column of the
        // current width, and the height it took is read from used.Bottom.
        rtf.PerformRender(&CalcDC, OutPutText, font->Transparent(), nullptr, used);
        const qint32 height = used.Bottom >= kRTFColumnHeight ? 0 : used.Bottom;
        basic->SetYWide(height);
        basic->SetMinYWide(height);
        // The width of an RTF text does not change, so only the lower edge has to be held: at y
        // 500, growing from 40 to 100 moves the top to 440.
        if (font->TextAlignBottom())
            basic->SetYPos(basic->YPos() + oldHeight - height);
        RTextXWide = oldWidth;
        RTextYWide = height;
        MLineTextXWide = oldWidth;
        return;
    }

    qint32 w = 0;
    qint32 h = 0;
    if (IstEinzeilig()) {
        font->GetDCTextExtend(World, CalcDC, OutPutText, w, h);
        if (IsVertical(angle)) {
            // The shift needs the unrotated width and height, so it is applied before they are
            // swapped.
            if (LegacyVerticalPositions()) {
                const QPoint shift = LegacyVerticalTextShift(angle, font->TextAlign(), w, h);
                basic->SetXPos(basic->XPos() + shift.x());
                basic->SetYPos(basic->YPos() + shift.y());
            }
            // A vertical line needs a box as wide as the line is high: 200 × 40 becomes 40 × 200.
            std::swap(w, h);
        }
        RTextXWide = w;
        MLineTextXWide = w;
        RTextYWide = h;
        if (font->IstSchraeg()) {
            // Only the size of the rotated box counts here, so the centre (0, 0) will do. The out
            // parameters keep the unrotated size, which PlainDrawing needs to turn the text again
            // about its real centre.
            TKRect box;
            CalcTextPosAngle(w, h, 0, 0, box);
            w = box.Right - box.Left;
            h = box.Bottom - box.Top;
        }
    } else {
        const bool wordBreak = params->WordBreak();
        // For rotated text XWide is the width of the enclosing box, not the length of a line.
        // Wrapping by it would change the line breaks with each calculation, so WordBreakBy is
        // used.
        const qint32 wrapWidth = angle != 0 ? params->WordBreakBy() : oldWidth;
        // The layout works in device units, so the width is converted on the way in and the
        // results are converted back on the way out.
        TKRect used{0, 0, wordBreak ? World.ConWS(wrapWidth) : kNoLimit, kNoLimit};
        font->DrawMultiLineText(CalcDC, World, OutPutText, used, true, -1);
        const qint32 usedWidth = RoundToInt(World.ConToW(used.Right));
        // Wrapped text keeps its wrapping width even if all its lines are shorter. The width
        // really used is returned separately in MLineTextXWide.
        w = wordBreak ? wrapWidth : usedWidth;
        h = RoundToInt(World.ConToW(used.Bottom));
        RTextXWide = w;
        RTextYWide = h;
        MLineTextXWide = usedWidth;
        if (angle != 0) {
            TKRect box;
            CalcTextPosAngle(w, h, 0, 0, box);
            w = box.Right - box.Left;
            h = box.Bottom - box.Top;
        }
    }
    basic->SetXWide(w);
    basic->SetYWide(h);
    // Runs between setting the measured size and raising it to 1, so the anchor is corrected by
    // what was really measured.
    KorrAlign(oldWidth, oldHeight);
    // No box is left with a width or height below 1, not even for an empty measurement.
    basic->SetXWide(std::max(basic->XWide(), 1));
    basic->SetYWide(std::max(basic->YWide(), 1));
    // Only wrapped text at angle 0 can be made narrower. Everywhere else the minimum equals the
    // current width.
    basic->SetMinXWide(params->WordBreak() && angle == 0 ? kWrappedMinWidth : basic->XWide());
    basic->SetMinYWide(basic->YWide());
}

TKClass_DrawText::TTextBlock TKClass_DrawText::CalcBlock(TKolvexDC& DC, const TWO_System& World)
{
    TTextBlock block;
    // The block holds the size of the text itself, while the placement receives the enclosing box.
    // The two differ for oblique text and for rotated text of several lines.
    CalcExtention(DC, World, block.Width, block.Height, block.WidestLine);
    return block;
}

TKClass_DrawText::TTextBlock TKClass_DrawText::MeasureOutPutText(TKolvexDC& DC, const TWO_System& World)
{
    TKClass_Font* font = Font();
    // An RTF text brings its own fonts, so the element's font is not selected for measuring it.
    if (RTFOutput() || !font)
        return CalcBlock(DC, World);
    // Selected without its angle: CalcExtention needs the size of the unrotated text and does the
    // turning itself.
    TK_DrawText_impl::TSelectedFont selected(*font, World, DC, UseTextBackground(), false);
    return CalcBlock(DC, World);
}

void TKClass_DrawText::CalcDraw(TKolvexDC& CalcDC)
{
    using namespace TK_DrawText_impl;
    CheckStyle();
    // Clearing first and passing false make sure the text is built afresh from the parameters,
    // also after a service has left its own text here.
    OutPutText.clear();
    GetOutPutText(false);
    if (Font()) {
        TW2PixGuard keepW2Pix;
        const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
        const TKClass_PageParams* paper = page ? page->PageParams() : nullptr;
        const TWO_System world = TWO_System::CreatePage(paper ? paper->PageSizeX() : kDefaultPageWidth,
                                                        paper ? paper->PageSizeY() : kDefaultPageHeight);
        // The returned block is not needed; the call is made for the size and position it writes
        // into the placement.
        MeasureOutPutText(CalcDC, world);
    }
    // The base comes after the measuring so that it works with the new size.
    TKClass_GraphicElementar::CalcDraw(CalcDC);
    if (auto* group = dynamic_cast<IKolvexGraphicGroupData*>(GetParentClass(GraphicGroupClassID));
        group && !group->InParentUpdate())
        group->ParentUpdate(this, KLPU_Text);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TKClass_DrawText::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                    const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    const TKClass_KLTextRenderOptions* render = TextRenderOptions();
    // Elements rendered as HTML are left out here because PORTAL_RenderDiv writes them; drawing
    // them as well would show the text twice.
    if (DrawOptions.OutDest == KLDT_HTML && render && render->TextRenderType() == ptro_html)
        return;
    IntDrawToDevice(DC, ExportGroup, DrawOptions, World);
}

void TKClass_DrawText::IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                       const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    TKClass_Font* font = Font();
    // PlainDrawing and RTFDrawing use these objects without checking them again, so this test has
    // to stay in front of both.
    if (!GraphicDocumentPageOf(this) || !font || !TextParams())
        return;
    GetOutPutText(true);
    const qint32 fontColor = font->FontColor();
    // The font is changed for the time of the drawing only. The guard puts the old colour back on
    // each way out, the early returns below included.
    font->SetFontColor(GetConditionFontColor());
    const auto restoreColor = qScopeGuard([font, fontColor] { font->SetFontColor(fontColor); });
    if (OutScreenOnly && DrawOptions.OutDest != KLDT_Screen) {
        // Nothing goes out, and KeepInSectionBreakOff reports this state afterwards.
        CalcOK = false;
        return;
    }
    if (!DC && !ExportGroup)
        return;
    // Export alone measures on the reference device.
    std::optional<TKolvexReferenceDC> reference;
    // The reference device is created only when no device was given. The optional lives to the end
    // of the method, so the reference taken from it stays valid.
    TKolvexDC& dc = DC ? *DC : reference.emplace().DC();

    // The text of the plain drawing: the placeholder, the plain text, or RTF as plain text into
    // an export group; none for RTF on a device.
    std::optional<QString> plain;
    if (OutScreenOnly) {
        plain = OutPutText;
    } else if (!TextParams()->AsRTF()) {
        plain = OutPutText;
        // Line breaks are reduced to a single carriage return, the one character that the tests
        // for several lines look for.
        plain->replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    } else if (ExportGroup) {
        plain = RTFToPlainText(OutPutText, true);
    }
    // The element gets an export block of its own for a background or several lines (of the
    // text that goes out).
    const bool multiLine = TextParams()->WordBreak() || (plain && plain->contains(u'\r'));
    TKClass_GrfExpGroup* target = ExportGroup;
    // Background and lines become separate export objects, and the block holds them together.
    // CheckExportBlock runs only if the caller has not turned BuildExpGroup off.
    if (ExportGroup && BuildExpGroup && (PaintsBackground() || multiLine))
        target = CheckExportBlock(ExportGroup, QString());

    // An empty optional means RTF on a device. With an export group there is always a plain text,
    // so RTFDrawing needs no export target.
    if (!plain) {
        RTFDrawing(dc, DrawOptions, World);
        CalcOK = true;
        return;
    }
    PlainDrawing(dc, target, DrawOptions, World, *plain);
    CalcOK = !OutScreenOnly;
}

void TKClass_DrawText::PlainDrawing(TKolvexDC& DC, TKClass_GrfExpGroup* Target, const TKL_DrawOptions& DrawOptions,
                                    const TWO_System& World, const QString& Text)
{
    using namespace TK_DrawText_impl;
    TKClass_Font* font = Font();
    TKClass_GraphicBasic* basic = Basic();
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    // The text drawn is the output text for the time of the drawing, always as plain text.
    const QString outputText = OutPutText;
    // Text and flag are saved together with the page's position record, because all three are
    // changed below and the guard restores them on leaving.
    const bool plainOutput = FPlainOutput;
    OutPutText = Text;
    // Makes RTFOutput false, so an RTF element exported as plain text is also measured as plain
    // text.
    FPlainOutput = true;
    // The record belongs to the page and may describe a position being edited. It is copied
    // because SetPosPoint serves only as a calculator here.
    const TKL_ObjPKoord positionRecord = page->ObjPosPoint;
    const auto restore = qScopeGuard([&] {
        OutPutText = outputText;
        FPlainOutput = plainOutput;
        page->ObjPosPoint = positionRecord;
    });

    // The text is measured again on the device it is drawn on, which may change size and position.
    // SetExtention has to follow, as background and border start from ExtR.
    const TTextBlock block = MeasureOutPutText(DC, World);
    const qint32 blockWidth = block.Width;
    const qint32 blockHeight = block.Height;
    SetExtention();
    // This time the font is selected with its angle. Measuring had to finish first, since it
    // selects and releases the same font without the angle.
    TSelectedFont selected(*font, World, DC, UseTextBackground(), true);
    // With no shift this only stores the current anchor in the page's record, from where it is
    // read back.
    SetPosPoint(1, 0, 0, 0);
    const qint32 anchorX = page->ObjPosPoint.ObjPointX1;
    const qint32 anchorY = page->ObjPosPoint.ObjPointY1;
    const quint8 layer = basic->Layer();
    const qint32 x = basic->XPos();
    const qint32 y = basic->YPos();
    const qint32 midX = x + basic->XWide() / 2;
    const qint32 midY = y + basic->YWide() / 2;

    // The export group takes the anchor in element units; the device needs it converted by World.
    const auto writeLine = [&](qint32 atX, qint32 atY) {
        if (Target)
            Target->AddText(*font, layer, atX, atY, Text);
        else
            font->DrawText(DC, World.ConWX(atX), World.ConWY(atY), Text);
    };
    TKRect box;
    // Upright and vertical single lines start from the anchor of the box. In every case the
    // background comes before the text, so that it does not cover it.
    if (IstEinzeilig() && !font->IstSchraeg()) {
        DrawBackground(DC, Target, World);
        writeLine(anchorX, anchorY);
        DrawBorder(DC, Target, DrawOptions, World);
    } else if (IstEinzeilig()) {
        // Turns the text about the centre of its box. This must come before DrawBackground, which
        // paints the polygon of AnglePoly, and before AlignX and AlignY are read.
        CalcTextPosAngle(blockWidth, blockHeight, midX, midY, box);
        DrawBackground(DC, Target, World);
        writeLine(AlignX, AlignY);
    } else {
        CalcTextPosAngle(blockWidth, blockHeight, midX, midY, box);
        DrawBackground(DC, Target, World);
        const qint32 left = World.ConWX(AlignX);
        // The sum is formed in 64 bits and kept one below the largest value, so a wrapped text can
        // never be taken for one without a width limit.
        const qint32 right =
            TextParams()->WordBreak() ? qint32(std::min<qint64>(qint64(left) + World.ConWS(blockWidth), kNoLimit - 1))
                                      : kNoLimit;
        TKRect output{left, World.ConWY(y), right, kNoLimit};
        font->DrawMultiLineText(DC, World, Target, layer, Text, GetTextFrameRectangle(), output, false,
                                World.ConWX(midX), World.ConWY(midY), World.ConWS(blockWidth),
                                World.ConWS(blockHeight), TextO()->TextFrame()->TextLine());
        // The border is an upright rectangle and fits only unrotated lines; an oblique single line
        // above gets none either.
        if (font->FontAngle() == 0)
            DrawBorder(DC, Target, DrawOptions, World);
    }
}

void TKClass_DrawText::RTFDrawing(TKolvexDC& DC, const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawText_impl;
    const TKClass_Font* font = Font();
    const TKClass_GraphicBasic* basic = Basic();
    TKolvexRTF rtf;
    QPicture picture;
    TKRect used{0, 0, basic->XWide(), kRTFColumnHeight};
    // Laid out as in CalcExtention, with the same column, but now recorded in a picture that can
    // be scaled to the device.
    rtf.PerformRender(&DC, OutPutText, font->Transparent(), &picture, used);
    if (!font->Transparent())
        DrawBackground(DC, nullptr, World);
    const TKRect device = World.ConWRect(ExtR);
    const QRect frame = picture.boundingRect();
    // An empty picture or an extent without area is skipped, which also keeps the two scale
    // factors from being divided by zero.
    if (!frame.isEmpty() && device.Right > device.Left && device.Bottom > device.Top) {
        QPainter& painter = DC.Painter();
        painter.save();
        // The shift comes before the scaling, so it counts in device units. A picture of 400 × 100
        // in a device area of 200 × 50 is then drawn at half size from the top-left corner.
        painter.translate(device.Left, device.Top);
        painter.scale(double(device.Right - device.Left) / frame.width(),
                      double(device.Bottom - device.Top) / frame.height());
        painter.drawPicture(0, 0, picture);
        // The border drawn next converts its coordinates itself, so shift and scaling must be gone
        // by then.
        painter.restore();
    }
    DrawBorder(DC, nullptr, DrawOptions, World);
}

void TKClass_DrawText::DrawBackground(TKolvexDC& DC, TKClass_GrfExpGroup* Target, const TWO_System& World)
{
    if (!PaintsBackground())
        return;
    const TKClass_Font* font = Font();
    const quint8 layer = Basic()->Layer();
    const TKRect frame = GetTextFrameRectangle();
    if (Target) {
        // The hatch needs a sign object. This one exists for the call only and takes its colour
        // from the font's background.
        TKOwned<TKClass_GraphicSign> sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
        sign->SignDefs()->SetSignType(FTGL_Brush);
        sign->SignDefs()->MainSign(1)->SetNumber(1);
        sign->Colors()->SetSignColor(font->BackColor());
        if (UseRectangleExtension()) {
            Target->AddRectangleHatch(*sign, layer, frame);
        } else {
            TKOwned<TKClass_PolyPoints> corners = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
            // The four corners are already in element units, as the export expects, and are added
            // in their order around the text.
            for (const QPoint& corner : AnglePoly)
                corners->AddSimplePoint(corner, false);
            Target->AddPolylineHatch(*sign, layer, *corners);
        }
        return;
    }
    TKolvexDCGuard keep(DC);
    const QColor color = KolvexCxColor(quint32(font->BackColor()));
    DC.SelectBrush(QBrush(color, Qt::SolidPattern));
    // The pen has the colour of the brush, so the area shows no separate edge. Width 0 is Qt's
    // cosmetic pen, one pixel wide at any scaling.
    DC.SelectPen(QPen(color, 0));
    if (UseRectangleExtension()) {
        World.Rectangle(DC, frame);
        return;
    }
    std::array<QPoint, 4> points;
    // The polygon goes straight to the device, so each corner is converted here; World.Rectangle
    // above takes the frame unconverted.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = QPoint(World.ConWX(AnglePoly[i].x()), World.ConWY(AnglePoly[i].y()));
    DC.Polygon(points.data(), int(points.size()));
}

void TKClass_DrawText::DrawBorder(TKolvexDC& DC, TKClass_GrfExpGroup* Target, const TKL_DrawOptions& DrawOptions,
                                  const TWO_System& World)
{
    const TKClass_Line* border = TextO()->TextFrame()->TextBorder();
    // Style 0 means no border line; no helper objects are created then.
    if (!border || border->Style() == 0)
        return;
    TKOwned<TKClass_DrawRectangle> rectangle = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
    TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    // The border line is copied into a temporary outline, so the drawing works on a copy and
    // leaves the element's own border as it is.
    outline->OutLine()->AssignClass(border);
    rectangle->SimpleRectangleOut(this, Basic()->Layer(), &DC, Target, World, outline.get(), DrawOptions,
                                  GetTextFrameRectangle());
}

void TKClass_DrawText::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    ForEachPositionRecordShape(this, [&](qint32 anchorX, qint32 anchorY, qint32 width, qint32 height) {
        qint32 x = 0;
        qint32 y = 0;
        // The record holds the anchor that SetPosPoint stored, not the corner, so it is converted
        // back before the box is drawn.
        PosPoint2XY(anchorX, anchorY, x, y);
        World.Rectangle(DC, TKRect{x, y, x + width, y + height});
    });
}

// ---------------------------------------------------------------------------------------------
// The text-layout service

void TKClass_DrawText::PrepareSimpleText(TK_Kolvex* AParentKolvex, quint8 Layer, const TKClass_Font* Schriftart)
{
    // The link is set by hand because a free-standing text has no place in a document.
    // IntDrawToDevice draws nothing unless a page can be found from here.
    ParentKolvex = AParentKolvex;
    Basic()->SetLayer(Layer);
    // The services take plain text. With RTF left on, the text passed in would be read as RTF
    // source.
    TextParams()->SetAsRTF(false);
    if (Schriftart)
        Font()->AssignClass(Schriftart);
}

// The alignment parameter has no name because it is not used: the alignment comes from the font.
// AlignedTextOut therefore changes the font for the time of its call.
TKRect TKClass_DrawText::CalcTextExtentionAligned(TKolvexDC& DC, const TWO_System& World, quint16, bool WordBreak,
                                                  qint32 AlignedX, qint32 AlignedY, const QString& TheText)
{
    TKClass_Font* font = Font();
    TKClass_GraphicBasic* basic = Basic();
    OutPutText = TheText;
    // With word break at angle 0, the wrapping width is the XWide the placement already has, so a
    // caller has to set it beforehand.
    TextParams()->SetWordBreak(WordBreak);
    MeasureOutPutText(DC, World);
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    // Set after measuring, which moves the position itself. Centred text 200 wide at 500 starts at
    // 400, right-aligned text at 300.
    basic->SetXPos(font->TextAlignCenter() ? AlignedX - w / 2 : (font->TextAlignRight() ? AlignedX - w : AlignedX));
    basic->SetYPos(font->TextAlignBottom() ? AlignedY - h : AlignedY);
    SetExtention();
    return ExtR;
}

TKRect TKClass_DrawText::AlignedTextOutFontAlign(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass,
                                                 const TWO_System& World, const TKL_DrawOptions& DrawOpt,
                                                 bool WordBreak, qint32 AlignedX, qint32 AlignedY,
                                                 const QString& TheText, bool CalcExtentionOnly)
{
    std::optional<TKolvexReferenceDC> screen;
    TKolvexDC& dc = DrawDC ? *DrawDC : screen.emplace().DC();
    const TKRect extent =
        CalcTextExtentionAligned(dc, World, Font()->TextAlign(), WordBreak, AlignedX, AlignedY, TheText);
    // An empty text must not reach DrawToDevice: GetOutPutText would take it as not yet built and
    // fill in the element's own text or the placeholder.
    if (!CalcExtentionOnly && !TheText.isEmpty())
        DrawToDevice(&dc, ParentClass, DrawOpt, World);
    return extent;
}

TKRect TKClass_DrawText::AlignedTextOut(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                        const TKL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak,
                                        qint32 AlignedX, qint32 AlignedY, const QString& TheText,
                                        bool CalcExtentionOnly)
{
    TKClass_Font* font = Font();
    const quint16 align = font->TextAlign();
    font->SetTextAlign(Align);
    // The alignment is put back after the call, so one text object can serve many outputs with
    // different alignments.
    const auto restore = qScopeGuard([font, align] { font->SetTextAlign(align); });
    return AlignedTextOutFontAlign(DrawDC, ParentClass, World, DrawOpt, WordBreak, AlignedX, AlignedY, TheText,
                                   CalcExtentionOnly);
}

void TKClass_DrawText::RectangleTextOutFontAlign(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass,
                                                 const TWO_System& World, const TKL_DrawOptions& DrawOpt,
                                                 bool WordBreak, const TKRect& DestRect, const QString& TheText)
{
    TKClass_Font* font = Font();
    TKClass_GraphicBasic* basic = Basic();
    std::optional<TKolvexReferenceDC> screen;
    TKolvexDC& dc = DrawDC ? *DrawDC : screen.emplace().DC();
    OutPutText = TheText;
    TextParams()->SetWordBreak(WordBreak);
    // The width of the rectangle becomes the wrapping width and must be set before measuring.
    // Without word break, the text may be wider than the rectangle; only its alignment refers to
    // it.
    if (WordBreak)
        basic->SetXWide(DestRect.Right - DestRect.Left);
    MeasureOutPutText(dc, World);
    const qint32 w = basic->XWide();
    const qint32 h = basic->YWide();
    if (font->TextAlignCenter())
        basic->SetXPos(DestRect.Left + (DestRect.Right - DestRect.Left) / 2 - w / 2);
    else if (font->TextAlignRight())
        basic->SetXPos(DestRect.Right - w);
    else
        basic->SetXPos(DestRect.Left);
    basic->SetYPos(font->TextAlignBottom() ? DestRect.Bottom - h : DestRect.Top);
    SetExtention();
    if (!TheText.isEmpty())
        DrawToDevice(&dc, ParentClass, DrawOpt, World);
}

void TKClass_DrawText::RectangleTextOut(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                        const TKL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak,
                                        const TKRect& DestRect, const QString& TheText)
{
    TKClass_Font* font = Font();
    const quint16 align = font->TextAlign();
    font->SetTextAlign(Align);
    const auto restore = qScopeGuard([font, align] { font->SetTextAlign(align); });
    RectangleTextOutFontAlign(DrawDC, ParentClass, World, DrawOpt, WordBreak, DestRect, TheText);
}

void TKClass_DrawText::PointTextOut(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                    const TKL_DrawOptions& DrawOpt, qint32 X, qint32 Y, const QString& TheText)
{
    // Left at once for the same reason as in AlignedTextOutFontAlign: an empty output text would
    // be replaced during drawing.
    if (TheText.isEmpty())
        return;
    TKClass_Font* font = Font();
    const qint32 angle = font->FontAngle();
    if (angle == 0) {
        AlignedTextOutFontAlign(DrawDC, ParentClass, World, DrawOpt, false, X, Y, TheText, false);
        return;
    }
    std::optional<TKolvexReferenceDC> screen;
    TKolvexDC& dc = DrawDC ? *DrawDC : screen.emplace().DC();
    qint32 w = Basic()->XWide();
    qint32 h = Basic()->YWide();
    {
        // CalcTextExtentionNoWordBreak does not select the font itself, so it must be selected
        // around the call. The block ends the selection before the drawing selects the font anew.
        TK_DrawText_impl::TSelectedFont selected(*font, World, dc, UseTextBackground(), false);
        CalcTextExtentionNoWordBreak(dc, World, TheText, w, h);
    }
    const bool bottom = font->TextAlignBottom();
    const bool centre = font->TextAlignCenter();
    const bool right = font->TextAlignRight();
    const bool left = !centre && !right;
    // Start value for oblique angles: the box is centred on the point, whatever the alignment.
    qint32 boxLeft = X - w / 2;
    qint32 boxTop = Y - h / 2;
    if (angle == 900) {
        // The edges follow TextAnchorOffsets. With a box of 40 × 200, left and bottom alignment
        // and the point (500, 800), the box starts at (460, 600), so the point is its lower right
        // corner.
        boxLeft = bottom ? X - w : X;
        boxTop = left ? Y - h : (centre ? Y - h / 2 : Y);
    } else if (angle == 1800) {
        boxLeft = left ? X - w : (centre ? X - w / 2 : X);
        boxTop = bottom ? Y : Y - h;
    } else if (angle == 2700) {
        boxLeft = bottom ? X : X - w;
        boxTop = left ? Y : (centre ? Y - h / 2 : Y - h);
    }
    // The box is exactly as large as the text, so aligning the text inside it does not move it any
    // more.
    RectangleTextOutFontAlign(&dc, ParentClass, World, DrawOpt, false, TKRect{boxLeft, boxTop, boxLeft + w, boxTop + h},
                              TheText);
}

void TKClass_DrawText::CalcTextExtentionNoWordBreak(TKolvexDC& CalcDC, const TWO_System& World, const QString& AText,
                                                    qint32& AXWide, qint32& AYWide)
{
    TKClass_GraphicBasic* basic = Basic();
    OutPutText = AText;
    TextParams()->SetWordBreak(false);
    // The incoming sizes count as the old size when KorrAlign corrects the position; the measured
    // box then replaces them.
    basic->SetXWide(AXWide);
    basic->SetYWide(AYWide);
    // Measures with whatever font the device has, so the caller must have selected the element's
    // font, as PointTextOut does.
    CalcBlock(CalcDC, World);
    AXWide = basic->XWide();
    AYWide = basic->YWide();
}

void TKClass_DrawText::CalcTextExtentionWordBreak(TKolvexDC& CalcDC, const TWO_System& World, const QString& AText,
                                                  qint32 GivenXWide, qint32& AXWide, qint32& AYWide)
{
    TKClass_GraphicBasic* basic = Basic();
    TextParams()->SetWordBreak(true);
    // The element's own position is given up here; it serves purely as a measuring object for this
    // call.
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(GivenXWide);
    OutPutText = AText;
    // The widest line is returned and not the wrapping width: given 500 and a longest line of 320,
    // the result is 320. The height is that of the box.
    AXWide = MeasureOutPutText(CalcDC, World).WidestLine;
    AYWide = basic->YWide();
}

qint32 TKClass_DrawText::CalcTextHeight(TKolvexDC& CalcDC, const TWO_System& World)
{
    qint32 width = 0;
    qint32 height = 0;
    // Capitals, an umlaut and a descender together cover the height a line can need. The width is
    // generous so that the sample stays on one line.
    CalcTextExtentionWordBreak(CalcDC, World, QStringLiteral("Wg\u00C4"), TK_DrawText_impl::kTextHeightWidth, width,
                               height);
    return height;
}

// ---------------------------------------------------------------------------------------------
// Quick view and portal

TKClass_GraphicElementar* TKClass_DrawText::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    const TKClass_TextParams* params = TextParams();
    // The element answers only for settings of its own type, and only while its parameters allow
    // quick configuration.
    if (params && params->AllowQuickConfig() && ObjectAs<TKClass_QVC_TextSelElement>(QVSetting))
        return this;
    return nullptr;
}

bool TKClass_DrawText::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    auto* setting = ObjectAs<TKClass_QVC_TextSelElement>(QVSetting);
    // The order of the two tests matters: the handler check also proves that the setting has the
    // right type, so the pointer is not null in the second one.
    if (!QView_IAmQVClassHandler(QVSetting) || setting->Elementar != this)
        return false;
    setting->SetText(TextParams()->Text());
    setting->SetAsRTF(TextParams()->AsRTF());
    return true;
}

void TKClass_DrawText::QView_DoPropChange(TK_Kolvex* QVSetting, quint16)
{
    const auto* setting = ObjectAs<TKClass_QVC_TextSelElement>(QVSetting);
    if (!QView_IAmQVClassHandler(QVSetting) || setting->Elementar != this)
        return;
    // Only the text comes back from the setting. Its RTF mark was copied for display and does not
    // change the element.
    TextParams()->SetText(setting->Text());
    CalcDrawDC();
}

QString TKClass_DrawText::PORTAL_RenderDiv(const TWO_System& World)
{
    using namespace TK_DrawText_impl;
    const TKClass_KLTextRenderOptions* render = TextRenderOptions();
    const TKClass_Font* font = Font();
    // The counterpart of the test in DrawToDevice: this method yields nothing for elements that
    // are drawn in the ordinary way.
    if (!render || render->TextRenderType() != ptro_html || !font)
        return {};
    const QString align = font->TextAlignCenter() ? QStringLiteral("center")
                          : font->TextAlignRight() ? QStringLiteral("right")
                                                   : QStringLiteral("left");
    // Points become pixels at 96 to the inch before scaling, so a font size of 12 gives 16. The
    // result never falls below 2 pixels.
    const qint32 fontPixels = std::max(2, World.ConWS(MulDiv(qint32(font->FontSize()), 96, 72) * 2.7));
    const QString div = QStringLiteral("<div align=%1 style=\"font-family:%2; font-size:%3px; color:%4; "
                                       "position:absolute; top:%5px; left:%6px; width:%7px; height:%8px;\">")
                            .arg(align, EncodeHTMLEntities(font->FontName()), QString::number(fontPixels),
                                 ColorToHTML(quint32(GetConditionFontColor())), QString::number(World.ConWY(ExtR.Top)),
                                 QString::number(World.ConWX(ExtR.Left)),
                                 QString::number(World.ConWX(ExtR.Right - ExtR.Left)),
                                 QString::number(World.ConWY(ExtR.Bottom - ExtR.Top)));
    GetOutPutText(true);
    // The placeholder of an empty text belongs to the screen; RTF goes out as its plain text.
    QString text = OutScreenOnly ? QString() : (RTFOutput() ? RTFToPlainText(OutPutText, true) : OutPutText);
    // Escaping has to come before the line break tags and the font tags are added, or they would
    // be shown as text.
    text = font->FontCharSet() == kCyrillicCharSet ? EscapeHTMLMarkup(text) : EncodeHTMLEntities(text);
    text.replace(u'\r', QStringLiteral("<br>"));
    QString startTags;
    QString endTags;
    font->GetHTMLFontStyle(startTags, endTags);
    const QString lineEnd = QStringLiteral("\r\n");
    return div + lineEnd + startTags + text + endTags + lineEnd + QStringLiteral("</div>") + lineEnd;
}

QString TKClass_DrawText::PORTAL_RenderText()
{
    // Returns the output text as it stands: RTF source for an RTF element, carriage returns as
    // line breaks, and the question mark for an empty text.
    GetOutPutText(true);
    return OutPutText;
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_TextSelElement

void TKClass_QVC_TextSelElement::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropElementName);
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAsRTF);
}

void TKClass_QVC_TextSelElement::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
    // Set at run time by whoever connects the setting to its element. Until then,
    // QView_PrepareConfigClass and QView_DoPropChange refuse the setting, because they compare
    // this pointer with themselves.
    Elementar = nullptr;
}

QString TKClass_QVC_TextSelElement::UserClassName() const
{
    return GetResMessage(TK_DrawText_impl::kMsgContentForTextElements);
}
