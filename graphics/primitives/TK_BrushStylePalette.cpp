// STORED FORMAT: brush-style palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_BrushStylePalette.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexColor.h"
#include "graphics/primitives/TK_NamedBrushStyle.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <iterator>

namespace TK_BrushStylePalette_impl {
namespace {

// Turns the sign number of a fill into a QBrush by taking the number as a position in a palette of
// named styles. The standard palette is filled from a fixed table; its pattern entries carry just
// a resource name, which is resolved to bitmap rows when a brush is made. The device variant of
// CreateStyleBrush picks the brush and changes the context's colours; the world variant calls it
// first, then replaces hatches and patterns by textures scaled to the page. After either one,
// ReleaseStyleBrush has to get the two old colours back.
struct TStandardBrushStyle {
    quint16 Message;
    quint32 WinBrushStyle;
    quint32 WinBrushHatch;
    const char* Resource;
};

// The row number becomes the position in the palette, and fills refer to styles by position, so
// rows must keep their order. CreateStyleBrush also relies on the null style at 0 and the solid
// one at 1.
constexpr TStandardBrushStyle kStandardBrushStyles[] = {
    {4268, kwbs_Null, 0, ""},
    {4269, kwbs_Solid, 0, ""},
    {4270, kwbs_Hatched, kwbh_BDiagonal, ""},
    {4271, kwbs_Hatched, kwbh_Cross, ""},
    {4272, kwbs_Hatched, kwbh_DiagCross, ""},
    {4273, kwbs_Hatched, kwbh_FDiagonal, ""},
    {4274, kwbs_Hatched, kwbh_Horizontal, ""},
    {4275, kwbs_Hatched, kwbh_Vertical, ""},
    {4276, kwbs_Pattern, 0, "Left2"},
    {4277, kwbs_Pattern, 0, "Right2"},
    {4278, kwbs_Pattern, 0, "Down2"},
    {4279, kwbs_Pattern, 0, "Up2"},
    {4280, kwbs_Pattern, 0, "Dot1"},
    {4281, kwbs_Pattern, 0, "Dot2"},
    {4282, kwbs_Pattern, 0, "Dot3"},
    {4283, kwbs_Pattern, 0, "Dot4"},
    {4284, kwbs_Pattern, 0, "Dot5"},
    {4285, kwbs_Pattern, 0, "Dot6"},
    {4286, kwbs_Pattern, 0, "Block"},
    {4287, kwbs_Pattern, 0, "Wand"},
};

// The program's pattern bitmaps (monochrome, 8 x 8): rows top to bottom, the highest bit the
// leftmost pixel, 0 bits drawn.
struct TPattern {
    const char* Name;
    quint8 Rows[8];
};

constexpr TPattern kPatterns[] = {
    {"LEFT2", {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}},
    {"RIGHT2", {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}},
    {"DOWN2", {0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB}},
    {"UP2", {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}},
    {"DOT1", {0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"DOT2", {0xFF, 0xBF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF}},
    {"DOT3", {0x77, 0xFF, 0xFF, 0xFF, 0xDD, 0xFF, 0xFF, 0xFF}},
    {"DOT4", {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    {"DOT5", {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF}},
    {"DOT6", {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
    {"BLOCK", {0x0F, 0x0F, 0xF0, 0xF0, 0x0F, 0x0F, 0xF0, 0xF0}},
    {"WAND", {0x00, 0x9F, 0x9F, 0x9F, 0x00, 0xF9, 0xF9, 0xF9}},
};

// The hatch; none for a value the platform has no hatch for.
Qt::BrushStyle hatchStyle(quint32 hatch)
{
    switch (hatch) {
    case kwbh_Horizontal: return Qt::HorPattern;
    case kwbh_Vertical: return Qt::VerPattern;
    case kwbh_FDiagonal: return Qt::FDiagPattern;
    case kwbh_BDiagonal: return Qt::BDiagPattern;
    case kwbh_Cross: return Qt::CrossPattern;
    case kwbh_DiagCross: return Qt::DiagCrossPattern;
    // With this result the world variant returns the brush unchanged and draws no hatch cell.
    default: return Qt::NoBrush;
    }
}

// A two-colour texture rather than a bitmap brush: QPainter paints the opposite bits of a
// monochrome pattern, and bitmap brushes behave differently on the printer and in PDF.
QBrush patternBrush(const std::array<quint8, 8>& rows, quint32 signColor, quint32 fullColor)
{
    QImage texture(8, 8, QImage::Format_RGB32);
    const QRgb sign = KolvexCxColor(signColor).rgb();
    const QRgb full = KolvexCxColor(fullColor).rgb();
    for (int y = 0; y < 8; ++y) {
        // Column x takes bit 7 - x, so x = 0 reads the highest bit. A row 0x7F would give the sign
        // colour in column 0 and the full colour in the other seven.
        for (int x = 0; x < 8; ++x)
            texture.setPixel(x, y, (rows[y] >> (7 - x)) & 1 ? full : sign);
    }
    return QBrush(texture);
}

// A hatch cell of Width x Height pixels: the hatch's lines of an 8 x 8 cell drawn at the cell's
// size in the sign colour, the gaps in the full colour or clear.
QImage hatchTexture(quint32 hatch, int width, int height, quint32 signColor, quint32 fullColor, bool transparent)
{
    // The format needs an alpha channel, or the gaps of a transparent hatch could not stay clear.
    QImage texture(width, height, QImage::Format_ARGB32_Premultiplied);
    texture.fill(transparent ? QColor(Qt::transparent) : KolvexCxColor(fullColor));
    QPainter painter(&texture);
    // One pixel of the 8 x 8 cell in device pixels: a cell of 20 gives 2.5, which is also the pen
    // width. Cells below 8 pixels keep a pen of 1, so that the lines do not fade out.
    const qreal scale = std::min(width, height) / 8.0;
    QPen pen(KolvexCxColor(signColor), std::max<qreal>(1.0, scale), Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    // Smoothing starts above 12 pixels a cell; smaller cells keep hard one-colour lines.
    painter.setRenderHint(QPainter::Antialiasing, scale > 1.5);
    const qreal w = width;
    const qreal h = height;
    // Lines through the cell's pixel centres; the diagonals drawn beside the cell too, so
    // that the tiles join.
    const qreal x0 = scale / 2;
    // Half a unit in, the pen covers the first unit exactly: a cell of 16 has scale 2, and a pen 2
    // wide centred on 1 fills pixels 0 and 1.
    const qreal y0 = scale / 2;
    // Running from one cell before to one cell after keeps the line ends outside the texture.
    const auto horizontal = [&] { painter.drawLine(QPointF(-w, y0), QPointF(2 * w, y0)); };
    const auto vertical = [&] { painter.drawLine(QPointF(x0, -h), QPointF(x0, 2 * h)); };
    // The line for k = 0 crosses the cell from bottom left to top right. Those for -1 and 1 belong
    // to the neighbours and touch this cell just at its top left and bottom right corners, where a
    // wide pen reaches in; without them the tiled diagonals would show notches.
    const auto rising = [&] {
        for (int k = -1; k <= 1; ++k)
            painter.drawLine(QPointF(k * w, h), QPointF(k * w + w, 0));
    };
    // The mirror image: here the neighbours' lines fill the bottom left and top right corners.
    const auto falling = [&] {
        for (int k = -1; k <= 1; ++k)
            painter.drawLine(QPointF(k * w, 0), QPointF(k * w + w, h));
    };
    switch (hatch) {
    case kwbh_Horizontal: horizontal(); break;
    case kwbh_Vertical: vertical(); break;
    case kwbh_FDiagonal: falling(); break;
    case kwbh_BDiagonal: rising(); break;
    case kwbh_Cross: horizontal(); vertical(); break;
    case kwbh_DiagCross: rising(); falling(); break;
    default: break;
    }
    return texture;
}

// The holder is created on the first call and stays empty until InitStandardBrushStyles puts a
// palette into it.
TKOwned<TKClass_BrushStylePalette>& standardBrushStyles()
{
    static TKOwned<TKClass_BrushStylePalette> palette;
    return palette;
}

// CreateColorBrush does not read this flag; its caller passes the choice as an argument.
bool g_WhiteToHollow = false;

} // namespace
} // namespace TK_BrushStylePalette_impl

// A linear search ignoring case, since the style table and the pattern table spell the names
// differently ("Left2" and "LEFT2"). Rows is left untouched when the name is not found.
bool GetStyleBrushPattern(const QString& ResourceName, std::array<quint8, 8>& Rows)
{
    for (const auto& pattern : TK_BrushStylePalette_impl::kPatterns) {
        if (ResourceName.compare(QLatin1String(pattern.Name), Qt::CaseInsensitive) == 0) {
            std::copy(std::begin(pattern.Rows), std::end(pattern.Rows), Rows.begin());
            return true;
        }
    }
    return false;
}

void TKClass_BrushStylePalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedBrushStyle>());
}

// A negative position is answered here with none and does not reach the collection.
TKClass_NamedBrushStyle* TKClass_BrushStylePalette::BrushStyle(qint32 Index) const
{
    return Index >= 0 ? ObjectAs<TKClass_NamedBrushStyle>(CollectionItemClass(Index)) : nullptr;
}

TKClass_NamedBrushStyle* TKClass_BrushStylePalette::AddBrushStyle(const QString& AName, quint32 AWinBrushStyle,
                                                                   quint32 AWinBrushHatch,
                                                                   const QString& AHatchResourceName)
{
    auto* entry = ObjectAs<TKClass_NamedBrushStyle>(AddClassToCollection(ClassOf<TKClass_NamedBrushStyle>()));
    entry->SetEntryName(AName);
    entry->SetWinBrushStyle(AWinBrushStyle);
    entry->SetWinBrushHatch(AWinBrushHatch);
    entry->SetHatchResourceName(AHatchResourceName);
    return entry;
}

QString TKClass_BrushStylePalette::GetBrushStyleName(qint32 Index) const
{
    const TKClass_NamedBrushStyle* entry = BrushStyle(Index);
    return entry ? entry->EntryName() : QString();
}

// With duplicate names the lowest position wins; -1 is a value that BrushStyle accepts and answers
// with none.
qint32 TKClass_BrushStylePalette::GetBrushStyleIndexByName(const QString& AName) const
{
    for (qint32 i = 0; i < qint32(Count()); ++i) {
        const TKClass_NamedBrushStyle* entry = BrushStyle(i);
        if (entry && entry->EntryName().compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The null brush set up first remains the result for a missing entry, a null or unknown style and
// an unknown pattern name. The context's colours are changed in these cases too, so
// ReleaseStyleBrush is due even after a null brush.
QBrush TKClass_BrushStylePalette::CreateStyleBrush(TKolvexDC& DC, qint32 BrushStyle, quint32 FullColor,
                                                   quint32 SignColor, quint32& OldBKC, quint32& OldTextC) const
{
    using namespace TK_BrushStylePalette_impl;
    QBrush brush(Qt::NoBrush);
    if (const TKClass_NamedBrushStyle* entry = this->BrushStyle(BrushStyle)) {
        const QColor sign = KolvexCxColor(SignColor);
        switch (entry->WinBrushStyle()) {
        case kwbs_Solid:
            brush = QBrush(sign);
            break;
        case kwbs_Hatched:
            brush = QBrush(sign, hatchStyle(entry->WinBrushHatch()));
            break;
        case kwbs_Pattern: {
            std::array<quint8, 8> rows{};
            if (GetStyleBrushPattern(entry->HatchResourceName(), rows))
                brush = patternBrush(rows, SignColor, FullColor);
            break;
        }
        default:   // null and unknown styles
            break;
        }
    }
    // The test goes by position, not by the entry's style. The background colour is just read
    // here, so ReleaseStyleBrush later sets the same value again and needs no special case.
    if (BrushStyle == 0 || BrushStyle == 1)
        OldBKC = DC.BkColor();
    else
        OldBKC = DC.SetBkColor(FullColor);
    OldTextC = DC.SetTextColor(SignColor);
    return brush;
}

QBrush TKClass_BrushStylePalette::CreateStyleBrush(TKolvexDC& DC, const TWO_System& World, qint32 BrushStyle,
                                                   quint32 FullColor, quint32 SignColor, bool Transparent,
                                                   quint32& OldBKC, quint32& OldTextC) const
{
    using namespace TK_BrushStylePalette_impl;
    // This call also switches the context's colours and fills OldBKC and OldTextC, so it has to
    // come before the early returns below.
    QBrush brush = CreateStyleBrush(DC, BrushStyle, FullColor, SignColor, OldBKC, OldTextC);
    const TKClass_NamedBrushStyle* entry = this->BrushStyle(BrushStyle);
    // Null and solid brushes have no cell to scale.
    if (!entry || brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern)
        return brush;
    // The cell length is 8 * 254 / 96, about 21.2 tenths of a millimetre, which is about 25 pixels
    // on a 300 dpi device at 1:1. The lower bound of 1 keeps the texture from being empty when the
    // view is zoomed far out.
    const int cell = std::max(1, World.ConWS(StyleBrushCellLength));
    // A hatch is drawn anew at the cell's size instead of being enlarged, so its line width and
    // smoothing fit the resolution.
    if (entry->WinBrushStyle() == kwbs_Hatched)
        return QBrush(hatchTexture(entry->WinBrushHatch(), cell, cell, SignColor, FullColor, Transparent));
    // A pattern keeps its pixels, each drawn as a square of the cell's scale.
    QImage pattern = brush.textureImage();
    if (pattern.isNull())
        return brush;
    // Fast transformation repeats pixels without blending, so just the two colours occur; a cell
    // of 24 makes each pixel a 3 x 3 square. Transparent has no effect on patterns: their 1 bits
    // stay in FullColor.
    return QBrush(pattern.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// When several style brushes are in use on one context, release them in reverse order, or an outer
// brush's colours are left behind.
void TKClass_BrushStylePalette::ReleaseStyleBrush(TKolvexDC& DC, quint32 OldBKC, quint32 OldTextC)
{
    DC.SetBkColor(OldBKC);
    DC.SetTextColor(OldTextC);
}

QBrush TKClass_BrushStylePalette::CreateHollowBrush()
{
    return QBrush(Qt::NoBrush);
}

QBrush TKClass_BrushStylePalette::CreateSolidBrush(quint32 Color)
{
    return QBrush(KolvexCxColor(Color));
}

QBrush TKClass_BrushStylePalette::CreateColorBrush(quint32 Color, bool WhiteToHollow)
{
    // The whole 32-bit value is compared, so a colour with anything in its high byte does not
    // count as white.
    return WhiteToHollow && Color == 0xFFFFFF ? CreateHollowBrush() : CreateSolidBrush(Color);
}

bool WhiteToHollow()
{
    return TK_BrushStylePalette_impl::g_WhiteToHollow;
}

void SetWhiteToHollow(bool value)
{
    TK_BrushStylePalette_impl::g_WhiteToHollow = value;
}

void TKClass_BrushStylePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedBrushStyle>();
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

TKClass_BrushStylePalette* StandardBrushStyles()
{
    return TK_BrushStylePalette_impl::standardBrushStyles().get();
}

void InitStandardBrushStyles()
{
    using namespace TK_BrushStylePalette_impl;
    TKOwned<TKClass_BrushStylePalette>& palette = standardBrushStyles();
    // An existing palette object is kept and refilled, so pointers from StandardBrushStyles stay
    // valid over a second call; pointers to its entries do not.
    if (!palette)
        palette = TK_Kolvex::CreateRoot<TKClass_BrushStylePalette>();
    // Without emptying, a second call would append another twenty entries and leave the names in
    // the former language at the positions in use.
    palette->FreeAll();
    for (const TStandardBrushStyle& standard : kStandardBrushStyles) {
        palette->AddBrushStyle(MessageText(standard.Message), standard.WinBrushStyle, standard.WinBrushHatch,
                               QLatin1String(standard.Resource));
    }
}

// Afterwards StandardBrushStyles returns null until the palette is initialised again.
void FreeStandardBrushStyles()
{
    TK_BrushStylePalette_impl::standardBrushStyles().reset();
}
