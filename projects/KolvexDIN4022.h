#pragma once

// The standard layer sheet (DIN 4022 form) as data: its lines, labels, page texts, text rows,
// sample columns and the text macros by layer table kind, in tenths of a millimetre on the A4
// sheet (y growing downward); its settings; and the small text rules of its blocks.

#include <QtCore/QString>

#include <array>

namespace DIN4022 {

struct TLine {
    qint32 X1;
    qint32 Y1;
    qint32 X2;
    qint32 Y2;
};

// The block levels 0 to 3 and the height of a block.
constexpr std::array<qint32, 4> kLevels = {550, 644, 738, 831};
constexpr qint32 kBlockHeight = 375;
constexpr qint32 kBlocksPerPage = 5;
// A text row of a level spans from level + 13 to level + 94.
constexpr qint32 kRowTop = 13;
constexpr qint32 kRowBottom = 94;

// The page frame, 3 device units wide: the rectangle, then lines.
constexpr TLine kFrameRect = {300, 150, 2000, 2800};
constexpr std::array<TLine, 10> kFrameLines = {{
    {300, 350, 2000, 350},
    {300, 500, 2000, 500},
    {300, 925, 2000, 925},
    {300, 1300, 2000, 1300},
    {300, 1675, 2000, 1675},
    {300, 2050, 2000, 2050},
    {300, 2425, 2000, 2425},
    {650, 150, 650, 350},
    {1700, 150, 1700, 500},
    {420, 500, 420, 2800},
}};
// The thin lines of the page; the line at x 1400 from 410 to 500 only with DrawLevelText.
constexpr std::array<TLine, 9> kThinLines = {{
    {300, 410, 1700, 410},
    {300, 550, 2000, 550},
    {1700, 644, 2000, 644},
    {1400, 500, 1400, 2800},
    {1700, 500, 1700, 2800},
    {1780, 500, 1780, 550},
    {1780, 644, 1780, 2800},
    {1860, 500, 1860, 550},
    {1860, 644, 1860, 2800},
}};
constexpr TLine kLevelTextLine = {1400, 410, 1400, 500};

// The inner lines of block 0 (add 375·b).
constexpr std::array<TLine, 6> kFieldLines = {{
    {420, 644, 1400, 644},
    {420, 738, 1400, 738},
    {420, 831, 1400, 831},
    {770, 738, 770, 925},
    {1120, 738, 1120, 925},
    {1260, 831, 1260, 925},
}};

struct TLabel {
    const char* Text;
    qint32 X;
    qint32 Y;
};
constexpr std::array<TLabel, 9> kFieldLabels = {{
    {"a)", 435, 560},
    {"b)", 435, 654},
    {"c)", 435, 748},
    {"d)", 780, 748},
    {"e)", 1130, 748},
    {"f)", 435, 841},
    {"g)", 780, 841},
    {"h)", 1130, 841},
    {"i)", 1270, 841},
}};

// The page texts by message id: 1 title (Arial 14, centred), 2 subtitle (Arial 8 bold, centred),
// then left-aligned and centred texts in Arial 8 bold.
enum TPageTextStyle : quint8 { pts_Title, pts_Centred, pts_Left };
struct TPageText {
    quint16 MessageID;
    qint32 X;
    qint32 Y;
    TPageTextStyle Style;
};
constexpr std::array<TPageText, 36> kPageTexts = {{
    {9017, 1175, 190, pts_Title},  {9018, 1175, 270, pts_Centred},
    {9019, 470, 560, pts_Left},    {9020, 470, 595, pts_Left},    {9021, 470, 654, pts_Left},
    {9022, 470, 748, pts_Left},    {9023, 470, 783, pts_Left},    {9024, 470, 841, pts_Left},
    {9025, 470, 876, pts_Left},    {9026, 815, 748, pts_Left},    {9027, 815, 783, pts_Left},
    {9028, 815, 841, pts_Left},    {9029, 815, 876, pts_Left},    {9031, 1165, 748, pts_Left},
    {9032, 1135, 876, pts_Left},   {9033, 1305, 841, pts_Left},   {9034, 1305, 876, pts_Left},
    {9035, 360, 600, pts_Centred}, {9036, 360, 680, pts_Centred}, {9037, 360, 715, pts_Centred},
    {9038, 360, 750, pts_Centred}, {9039, 360, 785, pts_Centred}, {9040, 1550, 600, pts_Centred},
    {9041, 1550, 670, pts_Centred}, {9042, 1550, 705, pts_Centred}, {9043, 1550, 740, pts_Centred},
    {9044, 1550, 775, pts_Centred}, {9045, 1550, 810, pts_Centred}, {9046, 1850, 560, pts_Centred},
    {9047, 1850, 595, pts_Centred}, {9048, 1740, 760, pts_Centred}, {9049, 1820, 760, pts_Centred},
    {9050, 1930, 705, pts_Centred}, {9051, 1930, 740, pts_Centred}, {9052, 1930, 775, pts_Centred},
    {9053, 1930, 810, pts_Centred},
}};
// The column numbers 1 to 6, centred at y 510.
constexpr std::array<qint32, 6> kColumnNumberX = {360, 910, 1550, 1740, 1820, 1930};
constexpr qint32 kColumnNumberY = 510;

// The text rows of a layer block: x range and level (row 1 the bottom depth, centred; the
// remarks row reaches the block's bottom).
struct TRow {
    qint32 XFrom;
    qint32 XTo;
    qint32 Level;
};
enum TRowIndex : quint8 { row_Depth, row_A, row_B, row_C, row_D, row_E, row_F, row_G, row_H, row_I, row_Remarks };
constexpr std::array<TRow, 11> kRows = {{
    {360, 470, 2},
    {470, 1400, 0},
    {470, 1400, 1},
    {470, 770, 2},
    {815, 1120, 2},
    {1165, 1400, 2},
    {470, 770, 3},
    {815, 1120, 3},
    {1165, 1260, 3},
    {1305, 1400, 3},
    {1415, 1700, 0},
}};
// The sub-layer text of column 1 spans x 360 to 500.
constexpr qint32 kSubLayerXFrom = 360;
constexpr qint32 kSubLayerXTo = 500;

// Samples: ten lines 35 apart from level 0 + 13; kind centred, number and depth right-aligned.
constexpr qint32 kSamplesPerBlock = 10;
constexpr qint32 kSampleLineStep = 35;
constexpr qint32 kSampleKindX = 1740;
constexpr qint32 kSampleNumberX = 1845;
constexpr qint32 kSampleDepthX = 1980;
constexpr qint32 kRemarkMaxLines = 10;

// The logo's rectangle and the page number's position.
constexpr TLine kLogoRect = {305, 155, 645, 345};
constexpr qint32 kPageNumberX = 1720;
constexpr qint32 kPageNumberY = 290;

// The level of a block (b 0 to 5) in world units.
constexpr qint32 LevelY(qint32 Level, qint32 Block) { return kLevels[size_t(Level)] + kBlockHeight * Block; }

// ---- Text macros by layer table kind ----
struct TMacros {
    quint8 Kind;   // 1, 2 ("SNHYSV1") or 3 ("S3SCHDAT", "PMVSCHS3")
    const char* A;
    const char* BField;   // the field of row b)
    const char* C;
    const char* D;
    const char* E;
    const char* F;   // the genesis part of row f)
    const char* G;
    const char* H;
    const char* I;
    const char* Remarks;
};
const TMacros& MacrosOfTable(const QString& TabDesc);

// ---- Settings ("DIN4022" of the user registry) ----
struct TSettings {
    qint32 FontSize = 8;
    qint32 DepthDecimals = 2;
    bool DrawComments = true;
    bool DrawLevelText = false;
    bool DrawPageText = false;
    QString PageText;
    QString ProjectText = QStringLiteral("Projekt: $Projekt$");
    QString LocationText = QStringLiteral("Bohrung: $Longname$");
    QString LevelText;
    bool DrawLogo = false;
    QString LogoFileName;
};
TSettings ReadSettings();

// ---- Text rules ----
// The remark cut before the conversion message (found without regard to case) and before a row
// of "=" as long as that message, "#" turned into "Ø".
QString CleanRemark(const QString& Remark, const QString& ConversionMessage);
// The macro of a sub-layer's column 1: "Unter-\schicht\$[\von\]DEPTHFROM@.n$$[\bis\]DEPTHTO@.n$".
QString SubLayerMacro(qint32 DepthDecimals);
// The lines per description row: 2, or 3 at font size 6.
constexpr qint32 RowLineLimit(qint32 FontSize) { return FontSize == 6 ? 3 : 2; }
// A SEP3 ground-water entry's kind text (1 struck, 2 fallen, 3 risen, 4 rest level, 7 seeped
// away); empty for other kinds.
QString SEP3GroundWaterText(quint8 Kind);

// ---- Layout of the blocks ----
// Where a block goes: the page (from 1) and the block on it (1 to 5).
struct TBlockPlace {
    qint32 Page = 1;
    qint32 Block = 1;
};
// The place after a block: block 6 is block 1 of the next page.
constexpr TBlockPlace NextBlock(TBlockPlace Place)
{
    return Place.Block >= kBlocksPerPage ? TBlockPlace{Place.Page + 1, 1} : TBlockPlace{Place.Page, Place.Block + 1};
}

} // namespace DIN4022
