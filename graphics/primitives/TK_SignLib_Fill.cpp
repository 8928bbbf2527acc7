// Fill-pattern drawing of a sign library: the repeat cells of a region, the layout of mixed soil
// signs in each cell and the clipping at the region's edge.

#include "graphics/primitives/TK_SignLib.h"

#include "core/legacy/KL3_Signs.h"
#include "core/util/GeometryUtils.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QPoint>
#include <QtGui/QPen>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <exception>
#include <optional>
#include <vector>

namespace TK_SignLib_impl {
namespace {

// Offset in world units from the cell's origin. Added to FX0 and FY0 it gives an absolute place,
// so the same tables serve cells of any position.
struct TCellPoint {
    qint16 X;
    qint16 Y;
};

// ---- The point tables of the 100 x 100 cell (top-left origin, y downward) ----

constexpr std::array<TCellPoint, 12> kTableA = {{
    {15, 8}, {72, 37}, {13, 75}, {60, 66}, {19, 36}, {64, 15},
    {38, 89}, {85, 59}, {40, 22}, {85, 8}, {35, 60}, {80, 85},
}};

// Table B by the number of added signs (0 to 4), so that the fine scatter avoids them.
constexpr std::array<std::array<TCellPoint, 12>, 5> kTableB = {{
    {{{15, 8}, {75, 36}, {22, 83}, {45, 92}, {22, 36}, {50, 15},
      {15, 59}, {85, 59}, {48, 43}, {85, 8}, {60, 66}, {80, 85}}},
    {{{15, 8}, {76, 39}, {18, 86}, {45, 92}, {18, 34}, {40, 15},
      {11, 59}, {85, 59}, {48, 42}, {68, 10}, {65, 74}, {88, 87}}},
    {{{15, 8}, {75, 38}, {18, 86}, {45, 92}, {14, 31}, {57, 30},
      {11, 59}, {90, 90}, {37, 40}, {68, 10}, {60, 56}, {65, 80}}},
    {{{15, 8}, {73, 69}, {14, 83}, {37, 91}, {11, 31}, {59, 28},
      {26, 61}, {89, 56}, {32, 37}, {69, 10}, {54, 48}, {64, 89}}},
    {{{15, 8}, {70, 64}, {11, 85}, {40, 91}, {11, 31}, {90, 71},
      {33, 46}, {89, 50}, {31, 27}, {69, 10}, {59, 49}, {63, 89}}},
}};

// Table C, the places of the secondary sign (shifted per fill by the column width).
constexpr std::array<TCellPoint, 6> kTableC = {{{69, 15}, {85, 46}, {69, 92}, {84, 22}, {70, 52}, {85, 72}}};

// The two places of each added sign, by the number of added signs (1 to 4).
constexpr std::array<std::array<std::array<TCellPoint, 2>, 4>, 4> kAddSignPlaces = {{
    {{{{{90, 19}, {37, 66}}}, {}, {}, {}}},
    {{{{{90, 19}, {37, 66}}}, {{{40, 15}, {85, 59}}}, {}, {}}},
    {{{{{90, 19}, {49, 70}}}, {{{41, 15}, {89, 89}}}, {{{10, 55}, {78, 39}}}, {}}},
    {{{{{90, 19}, {49, 70}}}, {{{42, 11}, {89, 89}}}, {{{10, 55}, {77, 38}}}, {{{55, 28}, {27, 69}}}}},
}};

// A list of point numbers (from 1; 0 ends the list early).
using TPointList = std::array<quint8, 3>;

// Names the table a group takes its points from. ptB also depends on the number of added signs,
// and ptC means the filler's own shifted copy, so TablePoint resolves the choice while drawing.
enum TPointTable : quint8 { ptA, ptB, ptC };

// A group of points: where each command set of the small sign types is drawn.
struct TPointGroup {
    // The three member lists of a group name the same three points and differ only in which
    // command set is drawn where. A changed point number therefore has to be changed in all three,
    // or the sign types would cover different places.
    TPointTable Table;
    TPointList Sgn12a;                 // set 0
    // For the group {1, 5, 9} set 0 is drawn at points 1 and 5 and set 1 at point 9. The zeros
    // only pad the list.
    std::array<TPointList, 2> Sgn12b;  // sets 0 and 1
    std::array<TPointList, 3> Sgn12c;  // sets 0, 1 and 2
};

// The enumerators are indices into kGroups, so their order must match the rows there.
enum TGroupIndex : quint8 { gA1, gA2, gA3, gA4, gB1, gB2, gB3, gB4, gC1, gC2 };

// The four A groups divide the twelve points of table A without overlap, and the four B groups do
// the same with table B. Signs given different groups of one table therefore never share a point.
constexpr std::array<TPointGroup, 10> kGroups = {{
    {ptA, {1, 5, 9}, {{{1, 5, 0}, {9, 0, 0}}}, {{{1, 0, 0}, {5, 0, 0}, {9, 0, 0}}}},
    {ptA, {2, 6, 10}, {{{6, 0, 0}, {2, 10, 0}}}, {{{2, 0, 0}, {6, 0, 0}, {10, 0, 0}}}},
    {ptA, {3, 7, 11}, {{{7, 0, 0}, {3, 11, 0}}}, {{{3, 0, 0}, {7, 0, 0}, {11, 0, 0}}}},
    {ptA, {4, 8, 12}, {{{4, 8, 0}, {12, 0, 0}}}, {{{4, 0, 0}, {8, 0, 0}, {12, 0, 0}}}},
    {ptB, {1, 6, 11}, {{{1, 6, 0}, {11, 0, 0}}}, {{{1, 0, 0}, {11, 0, 0}, {6, 0, 0}}}},
    {ptB, {3, 8, 9}, {{{8, 0, 0}, {3, 9, 0}}}, {{{8, 0, 0}, {3, 0, 0}, {9, 0, 0}}}},
    {ptB, {2, 7, 12}, {{{7, 0, 0}, {2, 12, 0}}}, {{{7, 0, 0}, {2, 0, 0}, {12, 0, 0}}}},
    {ptB, {4, 5, 10}, {{{5, 4, 0}, {10, 0, 0}}}, {{{10, 0, 0}, {5, 0, 0}, {4, 0, 0}}}},
    {ptC, {1, 2, 3}, {{{1, 3, 0}, {2, 0, 0}}}, {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}},
    {ptC, {5, 6, 4}, {{{5, 0, 0}, {4, 6, 0}}}, {{{5, 0, 0}, {6, 0, 0}, {4, 0, 0}}}},
}};

// Code 0 gives one sign the whole cell. Codes 1 to 4 serve coarse and 5 to 8 fine mixes of two, 9
// to 15 complete the mixes of three and four, and 16 and 17 belong to the secondary sign. The
// three tables sized by this count are indexed by the same code and must be extended together.
constexpr int kLayoutCodeCount = 18;

// Per layout code: the groups of the small signs (gC2 + 1 ends the list).
constexpr quint8 kNoGroup = 0xFF;
// The codes handed out together in a mix add up to all four groups of one table. Codes 1 and 2,
// for example, take gA1, gA2, gA3 and then gA4, so nine points go to one sign and three to the
// other.
constexpr std::array<std::array<quint8, 4>, kLayoutCodeCount> kCodeGroups = {{
    {gB1, gB2, gB3, gB4},                // 0
    {gA1, gA2, gA3, kNoGroup},           // 1
    {gA4, kNoGroup, kNoGroup, kNoGroup}, // 2
    {gA1, gA4, kNoGroup, kNoGroup},      // 3
    {gA2, gA3, kNoGroup, kNoGroup},      // 4
    {gB1, gB2, gB3, kNoGroup},           // 5
    {gB4, kNoGroup, kNoGroup, kNoGroup}, // 6
    {gB1, gB3, kNoGroup, kNoGroup},      // 7
    {gB2, gB4, kNoGroup, kNoGroup},      // 8
    {gA2, kNoGroup, kNoGroup, kNoGroup}, // 9
    {gA3, kNoGroup, kNoGroup, kNoGroup}, // 10
    {gB2, kNoGroup, kNoGroup, kNoGroup}, // 11
    {gB4, kNoGroup, kNoGroup, kNoGroup}, // 12
    {gA1, kNoGroup, kNoGroup, kNoGroup}, // 13
    {gB1, kNoGroup, kNoGroup, kNoGroup}, // 14
    {gB3, kNoGroup, kNoGroup, kNoGroup}, // 15
    {gC1, gC2, kNoGroup, kNoGroup},      // 16
    {gC1, kNoGroup, kNoGroup, kNoGroup}, // 17
}};

// Up to four places of a layout code; Count 0 draws nothing.
struct TPlaces {
    // kWholeCell is a marker and not a length. It has to be recognised before a loop over Points,
    // which holds only four entries.
    quint8 Count;
    std::array<TCellPoint, 4> Points;
};

// The places of a Sgn4 sign (set 0, scale 1) per layout code.
constexpr std::array<TPlaces, kLayoutCodeCount> kSgn4Places = {{
    {4, {{{25, 20}, {25, 70}, {75, 40}, {75, 90}}}},  // 0
    {3, {{{25, 20}, {25, 70}, {75, 40}, {}}}},        // 1
    {1, {{{75, 75}, {}, {}, {}}}},                    // 2
    {2, {{{25, 25}, {75, 75}, {}, {}}}},              // 3
    {2, {{{75, 25}, {25, 75}, {}, {}}}},              // 4
    {0, {}}, {0, {}}, {0, {}}, {0, {}},               // 5 to 8
    {1, {{{75, 25}, {}, {}, {}}}},                    // 9
    {1, {{{25, 75}, {}, {}, {}}}},                    // 10
    {0, {}}, {0, {}},                                 // 11, 12
    {1, {{{25, 25}, {}, {}, {}}}},                    // 13
    {0, {}}, {0, {}}, {0, {}}, {0, {}},               // 14 to 17
}};

// The half-scale copies of a Sgn1A or SgnWA sign per layout code (code 0: the whole cell at
// scale 1, marked by Count 255).
constexpr quint8 kWholeCell = 255;
// Each place is the origin of a quadrant that receives the sign at half size. Codes 1 and 2 fill
// three quadrants and the remaining one, and codes 3 and 4 fill the two diagonals.
constexpr std::array<TPlaces, kLayoutCodeCount> kWholeCellPlaces = {{
    {kWholeCell, {}},                                 // 0
    {3, {{{0, 0}, {50, 0}, {0, 50}, {}}}},            // 1
    {1, {{{50, 50}, {}, {}, {}}}},                    // 2
    {2, {{{0, 0}, {50, 50}, {}, {}}}},                // 3
    {2, {{{0, 50}, {50, 0}, {}, {}}}},                // 4
    {0, {}}, {0, {}}, {0, {}}, {0, {}},               // 5 to 8
    {1, {{{50, 0}, {}, {}, {}}}},                     // 9
    {1, {{{0, 50}, {}, {}, {}}}},                     // 10
    {0, {}}, {0, {}},                                 // 11, 12
    {1, {{{0, 0}, {}, {}, {}}}},                      // 13
    {0, {}}, {0, {}}, {0, {}}, {0, {}},               // 14 to 17
}};

// Layout codes of a mix of two, three and four signs (coarse, fine).
constexpr std::array<std::array<quint8, 4>, 2> kMix2Codes = {{{1, 2, 3, 4}, {5, 6, 7, 8}}};
// The first pair of a row splits the cell three to one, the second pair splits it in equal halves.
// The row is chosen by coarse (0) or fine (1).
constexpr std::array<std::array<quint8, 3>, 2> kMix3Codes = {{{3, 9, 10}, {7, 11, 12}}};
// These are handed out by position in the mix. Here each of the four signs gets exactly one group
// or quadrant.
constexpr std::array<std::array<quint8, 4>, 2> kMix4Codes = {{{13, 9, 10, 2}, {14, 11, 15, 12}}};

// These types are scattered over point groups. It also decides whether a secondary sign is
// accepted, because DrawCell lays that sign out by groups only.
bool isSmallType(TSgnDrawType type)
{
    return type == Sgn12a || type == Sgn12b || type == Sgn12c;
}

// A main sign of one of these types switches off the automatic shrinking in Run.
bool isWholeCellType(TSgnDrawType type)
{
    return type == Sgn1A || type == Sgn1B || type == SgnWA || type == SgnWB;
}

// ---- A sign's commands read once per fill ----

struct TFlatCommand {
    // The points are held as a start and a count instead of a pointer, because the shared point
    // vector may move its storage while flatten still appends to it.
    TSymDrawType Type = SymNull;
    qint32 First = 0;   // into TFlatSign::Points
    qint32 Count = 0;
};

// A flat copy of what drawing needs, so that the library's objects are not walked again for each
// cell. Sign is a borrowed pointer, and the library must outlive the fill.
struct TFlatSign {
    const TKClass_BasicSign* Sign = nullptr;
    TSgnDrawType Type = SgnInvalid;
    TKRect Ext;
    // Per list (full or empty) and set (0 to 2) the range of commands.
    std::array<std::array<std::pair<qint32, qint32>, 3>, 2> Sets{};
    std::vector<TFlatCommand> Commands;
    std::vector<QPoint> Points;
};

// Appends the command lists in the order outline then filled, each with sets 0 to 2, and records
// where each list begins and ends. The outer index of Sets is 0 for outline and 1 for filled,
// which is why the drawing pass can be used as that index directly.
void flatten(const TKClass_BasicSign& sign, TFlatSign& flat)
{
    flat.Sign = &sign;
    flat.Type = sign.SignType();
    flat.Ext = sign.DrawExt()->Rect();
    for (int full = 0; full < 2; ++full) {
        for (int set = 0; set < 3; ++set) {
            const qint32 first = qint32(flat.Commands.size());
            // A sign without this list gets a range whose start equals its end, so the drawing
            // loops need no special case.
            if (const TKClass_BasicDrawCommands* list = sign.GetCommands(set, full == 1)) {
                for (qsizetype c = 0; c < list->Count(); ++c) {
                    const TKClass_BasicDrawCommand* command = list->Command(c);
                    TFlatCommand entry;
                    entry.Type = command->CommandType();
                    entry.First = qint32(flat.Points.size());
                    const TKClass_IntPoints2D* points = command->Points();
                    for (qsizetype p = 0; p < points->Count(); ++p)
                        flat.Points.emplace_back(points->GetX(p), points->GetY(p));
                    entry.Count = qint32(flat.Points.size()) - entry.First;
                    flat.Commands.push_back(entry);
                }
            }
            // The range is half open: three commands starting at index 5 are stored as {5, 8}.
            flat.Sets[full][set] = {first, qint32(flat.Commands.size())};
        }
    }
}

// One entry of the draw list.
struct TDrawEntry {
    // Points into FSigns, so an entry is valid only as long as the filler that built it.
    const TFlatSign* Sign;
    quint8 Code;
};

// ---- The fill ----

class TFiller {
public:
    // With a group the device context is dropped, so output goes to one target only, and a null
    // FDC later means that nothing is painted directly. The factor is raised to at least 1 because
    // it is used as a divisor throughout. World, region and library are kept by reference and must
    // live as long as the filler.
    TFiller(const TKClass_SignLib& lib, TKolvexDC* dc, const TWO_System& world, const QRegion& region,
            qint32 shFactor, TKClass_GrfExpGroup* group)
        : FLib(lib)
        , FDC(group ? nullptr : dc)
        , FWorld(&world)
        , FCallerWorld(world)
        , FRegion(region)
        , FSH(std::max<qint32>(shFactor, 1))
        , FGroup(group)
    {
    }

    // Meant for one call per object: the draw list grows, and the places of the secondary sign are
    // shifted in fields that are not reset.
    void Run(TDrawSign pattern, quint32 bkColor, quint32 fillColor, bool whiteToHollow, bool autoScale,
             qint32 penWidth, qint32 maxXWide);

private:
    const TFlatSign* SignOf(qint32 number);
    void BuildDrawList(const TDrawSign& pattern);
    void DrawCell(qint32 x0, qint32 y0, bool partial, int pass);
    void DrawSmall(const TFlatSign& sign, int set, qint32 x0, qint32 y0, bool partial, int pass);
    void DrawSmallAtGroup(const TFlatSign& sign, const TPointGroup& group, bool partial, int pass);
    void DrawWhole(const TFlatSign& sign, qint32 x0, qint32 y0, bool half, bool partial, int pass);
    void DrawCommand(const TFlatSign& sign, const TFlatCommand& command, qint32 x0, qint32 y0, bool half,
                     bool clip, int pass);
    void ClipLine(QPoint from, QPoint to);
    bool Inside(qint32 x0, qint32 y0, qint32 l, qint32 t, qint32 r, qint32 b) const;
    bool PointInside(qint32 x, qint32 y) const;
    qint32 WindowMargin() const;
    // Converts a world coordinate to the units of the region, rounding to the nearest. With a
    // factor of 10, world 37 is tested as 4.
    qint32 RegionUnits(qint32 world) const { return qint32(RoundHalfEven(double(world) / FSH)); }
    TCellPoint TablePoint(TPointTable table, int number) const;

    const TKClass_SignLib& FLib;
    TKolvexDC* FDC;
    // Drawing must go through this pointer and not through FCallerWorld, or shrunk cells would
    // come out at full size.
    const TWO_System* FWorld;   // the caller's or a cell's temporary system
    const TWO_System& FCallerWorld;
    const QRegion& FRegion;
    // The region around the partial cell being drawn, and the window it was cut to: tests of
    // shapes inside the window ask it instead of the whole region, which may hold a rectangle
    // per scan line.
    QRegion FLocal;
    QRect FWindow;
    // World units per region unit, at least 1.
    const qint32 FSH;
    TKClass_GrfExpGroup* FGroup;
    // Used only for output into a group. It stays 0 when drawing on a device context.
    qint32 FLayer = 0;

    std::deque<TFlatSign> FSigns;   // entries keep their addresses as signs are added
    std::vector<TDrawEntry> FDrawList;
    std::optional<TDrawEntry> FSecondary;
    // A slot is null when the number is unknown to the library. The slot still counts in
    // FAddCount, so the other added signs keep their places.
    std::array<const TFlatSign*, 4> FAdded{};
    int FAddCount = 0;
    // A copy per filler, because Run shifts the places and the constant table must stay as it is
    // for other fills.
    std::array<TCellPoint, 6> FTableC = kTableC;
    // Divisors from 1 to 3 by which a cell is shrunk in each direction. 1 means no shrinking.
    qint32 FSX = 1;
    qint32 FSY = 1;
    qint32 FX0 = 0;   // the cell origin in world units
    qint32 FY0 = 0;
    TKOwned<TKClass_SignOutLine> FDrawer;
    TKOwned<TKClass_PolyPoints> FPoly;
    // Kept between commands so that its storage can be reused.
    QPolygon FDevicePoly;
};

// Returns the flattened sign of a number and flattens it on first use, so a sign named twice in a
// pattern is read once. Zero, negative and unknown numbers give null. A linear search is enough,
// since a pattern asks for at most nine numbers.
const TFlatSign* TFiller::SignOf(qint32 number)
{
    if (number <= 0)
        return nullptr;
    for (const TFlatSign& flat : FSigns)
        if (flat.Sign->Number() == number)
            return &flat;
    const TKClass_BasicSign* sign = FLib.GetSignByNumber(number);
    if (!sign)
        return nullptr;
    FSigns.emplace_back();
    flatten(*sign, FSigns.back());
    return &FSigns.back();
}

// Turns the main signs into entries of sign and layout code. Signs of type Sgn1B take no share of
// the cell: they are left out of the mix and drawn over its full area. The qualities of the others
// decide how the points are divided.
void TFiller::BuildDrawList(const TDrawSign& pattern)
{
    const int count = std::clamp<int>(pattern.MainSignC, 0, 4);
    std::array<const TFlatSign*, 4> mains{};
    std::array<int, 4> qualities{};
    for (int i = 0; i < count; ++i) {
        const TSignQ& main = pattern.MainSign[i];
        mains[i] = SignOf(main.SIdx);
        qualities[i] = main.SQu;
        if (!mains[i] || main.SQu < 1 || main.SQu > 4)
            return;   // every main sign must be known with a quality: else none is drawn
    }
    // A single sign gets the whole cell, whichever of the qualities 1 to 4 it has.
    if (count == 1) {
        FDrawList.push_back({mains[0], 0});
        return;
    }
    struct TMixSign {
        const TFlatSign* Sign;
        int Quality;
    };
    std::vector<TMixSign> mix;
    bool coarse = false;
    for (int i = 0; i < count; ++i) {
        if (mains[i]->Type == Sgn1B)
            continue;
        mix.push_back({mains[i], qualities[i]});
        // One Sgn1A or Sgn4 sign makes the whole mix coarse. Those types have places only under
        // the coarse codes, and their partners must use codes of the same row so that the shares
        // fit together.
        coarse = coarse || mains[i]->Type == Sgn1A || mains[i]->Type == Sgn4;
    }
    // Here three or four signs lost their Sgn1B members and two remain. Their qualities described
    // shares of the larger mix, so both are set to 3, which gives equal halves.
    if (mix.size() == 2 && count > 2)
        mix[0].Quality = mix[1].Quality = 3;
    // With one Sgn1B among four signs the first remaining sign gets half of the cell and the other
    // two a quarter each.
    if (mix.size() == 3 && count == 4) {
        mix[0].Quality = 3;
        mix[1].Quality = mix[2].Quality = 4;
    }
    const int fineness = coarse ? 0 : 1;
    switch (mix.size()) {
    case 1: FDrawList.push_back({mix[0].Sign, 0}); break;
    case 2: {
        const auto& codes = kMix2Codes[fineness];
        const bool q2First = mix[0].Quality == 2;
        const bool q2Second = mix[1].Quality == 2;
        // Quality 2 takes the larger share. For a coarse mix with qualities 2 and 4 the first sign
        // gets code 1 with nine points, the second code 2 with three. A pair in which neither
        // quality is 2 or 3 adds no entry.
        if (q2First || q2Second) {
            FDrawList.push_back({mix[0].Sign, q2First ? codes[0] : codes[1]});
            FDrawList.push_back({mix[1].Sign, q2Second ? codes[0] : codes[1]});
        } else if (mix[0].Quality == 3 || mix[1].Quality == 3) {
            FDrawList.push_back({mix[0].Sign, codes[2]});
            FDrawList.push_back({mix[1].Sign, codes[3]});
        }
        break;
    }
    case 3: {
        // A sign of quality 1 or 2 has no place in a mix of three: it stays undrawn.
        const auto& codes = kMix3Codes[fineness];
        // Tells the two quarter shares apart. For a coarse mix with qualities 4, 3, 4 the signs
        // get the codes 9, 3 and 10.
        bool firstFour = true;
        for (const TMixSign& sign : mix) {
            if (sign.Quality == 3) {
                FDrawList.push_back({sign.Sign, codes[0]});
            } else if (sign.Quality == 4) {
                FDrawList.push_back({sign.Sign, firstFour ? codes[1] : codes[2]});
                firstFour = false;
            }
        }
        break;
    }
    case 4:
        // Four signs share the cell equally, so their qualities are not consulted.
        for (int j = 0; j < 4; ++j)
            FDrawList.push_back({mix[j].Sign, kMix4Codes[fineness][j]});
        break;
    default: break;
    }
    // Appended last, so that in each pass these signs are drawn after the mixed ones of the same
    // cell.
    for (int i = 0; i < count; ++i)
        if (mains[i]->Type == Sgn1B)
            FDrawList.push_back({mains[i], 0});
}

// Prepares the draw list, the scale and the pens, then tiles the bounding box twice, once per
// pass. The pattern is taken by value because GetRepeatSize may change it.
void TFiller::Run(TDrawSign pattern, quint32 bkColor, quint32 fillColor, bool whiteToHollow, bool autoScale,
                  qint32 penWidth, qint32 maxXWide)
{
    qint32 width = 100;
    qint32 height = 100;
    // Has to come before BuildDrawList, since it can reduce the pattern to the one sign that sets
    // the cell size.
    FLib.GetRepeatSize(pattern, width, height);
    BuildDrawList(pattern);
    // Quality 1 gives code 16 with six places, quality 2 code 17 with three. Any other quality or
    // a type that is not small leaves the secondary sign out.
    if (const TFlatSign* secondary = SignOf(pattern.NebenSign.SIdx);
        secondary && isSmallType(secondary->Type) && (pattern.NebenSign.SQu == 1 || pattern.NebenSign.SQu == 2))
        FSecondary = TDrawEntry{secondary, quint8(15 + pattern.NebenSign.SQu)};
    // Must be set before the first cell is drawn: the count selects the variant of table B and the
    // places of the added signs.
    FAddCount = std::clamp<int>(pattern.AddSignC, 0, 4);
    for (int a = 0; a < FAddCount; ++a)
        FAdded[a] = SignOf(pattern.AddSign[a]);
    if (FDrawList.empty() && !FSecondary && FAddCount == 0)
        return;

    const qint32 cw = width / FSH;
    const qint32 ch = height / FSH;
    // The cell size is divided without rounding, so a factor above 100 turns a cell of 100 into 0.
    // Leaving here keeps the divisions that count columns and rows from dividing by zero.
    if (cw <= 0 || ch <= 0 || FRegion.isEmpty())
        return;
    const QRect box = FRegion.boundingRect();
    const qint32 L = box.left();
    const qint32 T = box.top();
    // R and B lie one past the last covered unit, unlike the right() and bottom() of a QRect. The
    // widths and cell counts below rely on that.
    const qint32 R = box.left() + box.width();
    const qint32 B = box.top() + box.height();

    if (autoScale) {
        bool wholeCell = false;
        bool sgn4 = false;
        for (int i = 0; i < std::clamp<int>(pattern.MainSignC, 0, 4); ++i) {
            if (const TFlatSign* sign = SignOf(pattern.MainSign[i].SIdx)) {
                wholeCell = wholeCell || isWholeCellType(sign->Type);
                sgn4 = sgn4 || sign->Type == Sgn4;
            }
        }
        if (!wholeCell) {
            // Region units are turned back into world units here, in 64 bits so that the product
            // cannot overflow.
            const qint64 a = qint64(R - L) * FSH;
            const qint64 c = qint64(B - T) * FSH;
            // Extents outside the listed ranges stay unscaled, those below 10 included. An area 4
            // region units wide with a factor of 10 is 40 world units: with a Sgn4 sign it is
            // halved, without one it keeps its size. At 20 the divisors are 3 and 2.
            const auto shrink = [sgn4](qint64 extent) {
                if (sgn4)
                    return extent >= 25 && extent <= 49 ? 2 : (extent >= 10 && extent <= 24 ? 3 : 1);
                return extent >= 10 && extent <= 29 ? 2 : 1;
            };
            FSX = shrink(a);
            FSY = shrink(c);
        }
    }
    if (maxXWide < 100) {
        // For a column 60 wide the shift is 30, and places at 69 and 85 move to 39 and 55. For a
        // width of 20 the limit of 60 applies and they move to 9 and 25, still inside the cell.
        const qint32 shift = std::min<qint32>(90 - maxXWide, 60);
        for (TCellPoint& p : FTableC)
            p.X = qint16(p.X - shift);
    }

    FDrawer = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    FDrawer->SetSolidSingleColor(qint32(fillColor));
    if (FGroup) {
        FLayer = FGroup->GrfExpBaseInfo()->Layer();
        FPoly = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    }
    // Optional because output into a group has no device context. It is created before the first
    // pen is selected and stays alive through both passes.
    std::optional<TKolvexDCGuard> state;
    if (FDC) {
        state.emplace(*FDC);
        // A negative width becomes 0, which Qt treats as a cosmetic pen one pixel wide.
        FDC->SelectPen(QPen(KolvexCxColor(fillColor), std::max<qint32>(penWidth, 0), Qt::SolidLine));
    }
    const bool scaled = FSX > 1 || FSY > 1 || width != 100 || height != 100;
    // Can be computed only now, when all signs of the pattern have been entered in FSigns.
    const qint32 margin = WindowMargin();
    // The index of the last column, not their number, hence the loop up to and including it. A box
    // 20 wide with cells of 10 gives 19 / 10 = 1, so columns 0 and 1. Without the 1 subtracted an
    // extra empty column would be visited.
    const qint32 columns = std::abs(R - L - 1) / cw;
    const qint32 rows = std::abs(B - T - 1) / ch;
    // The pass is the outer loop, so the filled shapes of all cells are drawn after all outlines.
    // Otherwise the background brush of a neighbouring cell could cover filled parts that reach
    // across the cell border.
    for (int pass = 0; pass < 2; ++pass) {
        if (FDC) {
            if (pass == 0)
                FDC->SelectBrush(pattern.Transparent ? TKClass_BrushStylePalette::CreateHollowBrush()
                                                     : TKClass_BrushStylePalette::CreateColorBrush(bkColor, whiteToHollow));
            else
                FDC->SelectBrush(TKClass_BrushStylePalette::CreateSolidBrush(fillColor));
        }
        for (qint32 k = 0; k <= columns; ++k) {
            for (qint32 j = 0; j <= rows; ++j) {
                const qint32 cl = L + k * cw;
                const qint32 ct = T + j * ch;
                if (RectOutsideRegion(FRegion, cl, ct, cl + cw, ct + ch))
                    continue;
                // Cells wholly inside the region skip the edge tests. Only the others pay for
                // cutting out a local region.
                const bool partial = !RectCoveredByRegion(FRegion, cl, ct, cl + cw, ct + ch);
                if (partial) {
                    FWindow = QRect(cl - margin, ct - margin, cw + 2 * margin, ch + 2 * margin);
                    FLocal = FRegion.intersected(FWindow);
                } else {
                    FWindow = QRect();
                }
                // These must be set before DrawCell, because the point groups and the shrinking in
                // Inside are measured from them.
                FX0 = FSH * cl;
                FY0 = FSH * ct;
                if (scaled) {
                    const TW2PixGuard w2pix;
                    // Maps the full cell of width by height onto a device area reduced by FSX and
                    // FSY. With FSX 2 a point at offset 100 lands where offset 50 would normally
                    // be, so the tables and signs are used unchanged. The distance between cells
                    // is not reduced.
                    const TWO_System cell(FX0, FY0, FX0 + width, FY0 + height, FCallerWorld.ConWX(FX0),
                                          FCallerWorld.ConWY(FY0), FCallerWorld.ConWX(FX0 + width / FSX),
                                          FCallerWorld.ConWY(FY0 + height / FSY), false, FitType::UnFit);
                    FWorld = &cell;
                    DrawCell(FX0, FY0, partial, pass);
                    // Reset before the local system goes out of scope, otherwise FWorld would
                    // dangle.
                    FWorld = &FCallerWorld;
                } else {
                    DrawCell(FX0, FY0, partial, pass);
                }
            }
        }
    }
}

// Numbers count from 1. Callers must skip 0, which would index before the start of the table.
TCellPoint TFiller::TablePoint(TPointTable table, int number) const
{
    switch (table) {
    case ptA: return kTableA[number - 1];
    case ptB: return kTableB[FAddCount][number - 1];
    case ptC: return FTableC[number - 1];
    }
    return {};
}

// Draws one pass of one cell in the order main signs, secondary sign, added signs, so later ones
// lie on top where they overlap. The layout code is looked up in the table that suits the sign's
// type.
void TFiller::DrawCell(qint32 x0, qint32 y0, bool partial, int pass)
{
    for (const TDrawEntry& entry : FDrawList) {
        const TFlatSign& sign = *entry.Sign;
        switch (sign.Type) {
        case Sgn12a:
        case Sgn12b:
        case Sgn12c:
            for (const quint8 group : kCodeGroups[entry.Code])
                if (group != kNoGroup)
                    DrawSmallAtGroup(sign, kGroups[group], partial, pass);
            break;
        case Sgn4: {
            const TPlaces& places = kSgn4Places[entry.Code];
            for (int p = 0; p < places.Count; ++p)
                DrawSmall(sign, 0, x0 + places.Points[p].X, y0 + places.Points[p].Y, partial, pass);
            break;
        }
        case Sgn1A:
        case SgnWA: {
            const TPlaces& places = kWholeCellPlaces[entry.Code];
            // The marker has to be tested first, since its value of 255 would run the loop far
            // beyond the four places.
            if (places.Count == kWholeCell) {
                DrawWhole(sign, x0, y0, false, partial, pass);
            } else {
                for (int p = 0; p < places.Count; ++p)
                    DrawWhole(sign, x0 + places.Points[p].X, y0 + places.Points[p].Y, true, partial, pass);
            }
            break;
        }
        case Sgn1B:
        case SgnWB: DrawWhole(sign, x0, y0, false, partial, pass); break;
        default: break;   // other types in the draw list draw nothing
        }
    }
    if (FSecondary) {
        for (const quint8 group : kCodeGroups[FSecondary->Code])
            if (group != kNoGroup)
                DrawSmallAtGroup(*FSecondary->Sign, kGroups[group], partial, pass);
    }
    for (int a = 0; a < FAddCount; ++a) {
        const TFlatSign* sign = FAdded[a];
        if (!sign)
            continue;
        // Places depend on the count as well as the slot: the first sign's second place is {37,
        // 66} with one or two added signs and {49, 70} with three or four.
        const auto& places = kAddSignPlaces[FAddCount - 1][a];
        DrawSmall(*sign, 0, x0 + places[0].X, y0 + places[0].Y, partial, pass);
        // A SgnAddA sign repeats set 0 at its second place. Other types show set 1 there.
        DrawSmall(*sign, sign->Type == SgnAddA ? 0 : 1, x0 + places[1].X, y0 + places[1].Y, partial, pass);
    }
}

// Distributes a sign over the three points of a group. Sgn12a repeats one set at all of them,
// while Sgn12b and Sgn12c show different sets so that the scatter looks less regular.
void TFiller::DrawSmallAtGroup(const TFlatSign& sign, const TPointGroup& group, bool partial, int pass)
{
    const auto drawList = [&](const TPointList& list, int set) {
        for (const quint8 number : list) {
            if (number == 0)
                continue;
            const TCellPoint p = TablePoint(group.Table, number);
            DrawSmall(sign, set, FX0 + p.X, FY0 + p.Y, partial, pass);
        }
    };
    switch (sign.Type) {
    case Sgn12a: drawList(group.Sgn12a, 0); break;
    case Sgn12b:
        for (int set = 0; set < 2; ++set)
            drawList(group.Sgn12b[set], set);
        break;
    case Sgn12c:
        for (int set = 0; set < 3; ++set)
            drawList(group.Sgn12c[set], set);
        break;
    default: break;
    }
}

void TFiller::DrawSmall(const TFlatSign& sign, int set, qint32 x0, qint32 y0, bool partial, int pass)
{
    // A small sign is drawn whole or not at all, judged by its full extent. The test does not
    // depend on the pass, so outlines and filled parts of one sign appear or vanish together, and
    // the commands need no clipping of their own.
    if (partial && !Inside(x0, y0, sign.Ext.Left, sign.Ext.Top, sign.Ext.Right, sign.Ext.Bottom))
        return;
    const auto [first, last] = sign.Sets[pass][set];
    for (qint32 c = first; c < last; ++c)
        DrawCommand(sign, sign.Commands[c], x0, y0, false, false, pass);
}

// Large signs use set 0 only. In a partial cell each command is tested or cut by itself, so the
// parts that fit remain visible.
void TFiller::DrawWhole(const TFlatSign& sign, qint32 x0, qint32 y0, bool half, bool partial, int pass)
{
    const auto [first, last] = sign.Sets[pass][0];
    for (qint32 c = first; c < last; ++c)
        DrawCommand(sign, sign.Commands[c], x0, y0, half, partial, pass);
}

// Tells whether a box, given by offsets from x0 and y0, lies in the region. With shrinking the box
// is first moved to where it will really appear, otherwise signs would be tested at their unshrunk
// place.
bool TFiller::Inside(qint32 x0, qint32 y0, qint32 l, qint32 t, qint32 r, qint32 b) const
{
    if (FSX > 1) {
        // With FX0 100 and FSX 2 a place at 140 becomes 120, and offsets of -6 and 6 become -4 and
        // 4. The extra unit on each side makes up for what the integer division cuts off.
        x0 = (x0 - FX0) / FSX + FX0;
        l = l / FSX - 1;
        r = r / FSX + 1;
    }
    if (FSY > 1) {
        y0 = (y0 - FY0) / FSY + FY0;
        t = t / FSY - 1;
        b = b / FSY + 1;
    }
    const qint32 rl = RegionUnits(x0 + l);
    const qint32 rt = RegionUnits(y0 + t);
    const qint32 rr = RegionUnits(x0 + r);
    const qint32 rb = RegionUnits(y0 + b);
    // FLocal equals the region only within the window. A box that reaches beyond it must ask the
    // whole region, or it would wrongly count as outside.
    const bool inWindow = rl >= FWindow.left() && rt >= FWindow.top() && rr <= FWindow.left() + FWindow.width() - 1 &&
                          rb <= FWindow.top() + FWindow.height() - 1;
    return RectCoveredByRegion(inWindow ? FLocal : FRegion, rl, rt, rr, rb);
}

bool TFiller::PointInside(qint32 x, qint32 y) const
{
    // The point is not shrunk here, unlike the box in Inside. The fallback to the whole region
    // keeps the answer right beyond the window.
    const QPoint p(RegionUnits(x), RegionUnits(y));
    return FWindow.contains(p) ? FLocal.contains(p) : FRegion.contains(p);
}

qint32 TFiller::WindowMargin() const
{
    // Room for the largest extent of a sign placed at a cell point, widened as the tests widen.
    qint32 extent = 0;
    for (const TFlatSign& sign : FSigns)
        extent = std::max({extent, std::abs(sign.Ext.Left), std::abs(sign.Ext.Top), std::abs(sign.Ext.Right),
                           std::abs(sign.Ext.Bottom)});
    // The margin affects speed and not the result, as shapes beyond the window are tested against
    // the whole region. An extent of 25 with a factor of 10 gives 2 + 8 = 10 region units.
    return extent / FSH + 8;
}

// Draws one command at x0 and y0, optionally at half size. When clipping, lines are cut at the
// edge, while other shapes are either drawn complete or left out.
void TFiller::DrawCommand(const TFlatSign& sign, const TFlatCommand& command, qint32 x0, qint32 y0, bool half,
                          bool clip, int pass)
{
    const QPoint* raw = sign.Points.data() + command.First;
    const auto place = [&](int i) {
        // A command with too few points takes the sign's origin for the missing ones instead of
        // reading past its range.
        if (i >= command.Count)
            return QPoint(x0, y0);
        if (!half)
            return QPoint(x0 + raw[i].x(), y0 + raw[i].y());
        return QPoint(x0 + qint32(RoundHalfEven(raw[i].x() * 0.5)), y0 + qint32(RoundHalfEven(raw[i].y() * 0.5)));
    };
    const bool fill = pass == 1;
    // A shape of a partial cell is drawn only when its box, widened by 2, lies inside.
    const auto boxInside = [&](qint32 l, qint32 t, qint32 r, qint32 b) {
        // Corners may come in any order, so they are sorted first. The origin is subtracted
        // because Inside expects offsets, which it shrinks separately from the place.
        return Inside(x0, y0, std::min(l, r) - 2 - x0, std::min(t, b) - 2 - y0, std::max(l, r) + 2 - x0,
                      std::max(t, b) + 2 - y0);
    };
    switch (command.Type) {
    case SymLine: {
        const QPoint p1 = place(0);
        const QPoint p2 = place(1);
        if (clip)
            ClipLine(p1, p2);
        else
            FDrawer->OutLine()->MakeLine(FDC, FGroup, *FWorld, FLayer, p1.x(), p1.y(), p2.x(), p2.y());
        break;
    }
    case SymEllipse:
    case SymRectangle: {
        const QPoint p1 = place(0);
        const QPoint p2 = place(1);
        if (clip && !boxInside(p1.x(), p1.y(), p2.x(), p2.y()))
            break;
        if (command.Type == SymEllipse)
            FDrawer->MakeEllipse(FDC, FGroup, *FWorld, FLayer, p1, p2, false);
        else
            FDrawer->MakeRectangle(FDC, FGroup, *FWorld, FLayer, p1, p2, fill);
        break;
    }
    case SymCircle: {
        const QPoint centre = place(0);
        // The radius is the x value of the second point, and without one it is 0. Rounding up
        // keeps the test box large enough: a raw radius of 25 at half size is 12.5 and is tested
        // as 13.
        const double radius = command.Count > 1 ? (half ? 0.5 : 1.0) * raw[1].x() : 0.0;
        const qint32 r = qint32(std::ceil(std::fabs(radius)));
        if (clip && !boxInside(centre.x() - r, centre.y() - r, centre.x() + r, centre.y() + r))
            break;
        FDrawer->OutLine()->MakeCircle(FDC, FGroup, *FWorld, FLayer, centre.x(), centre.y(), radius, fill);
        break;
    }
    case SymPoly: {
        if (command.Count < 1)
            break;
        if (clip) {
            QPoint first = place(0);
            qint32 l = first.x(), t = first.y(), r = first.x(), b = first.y();
            for (int i = 1; i < command.Count; ++i) {
                const QPoint p = place(i);
                l = std::min(l, p.x());
                r = std::max(r, p.x());
                t = std::min(t, p.y());
                b = std::max(b, p.y());
            }
            if (!boxInside(l, t, r, b))
                break;
        }
        if (FGroup) {
            // The point list is reused for successive commands, so the points of the previous one
            // must go first.
            FPoly->Clear();
            for (int i = 0; i < command.Count; ++i)
                FPoly->AddSimplePoint(place(i), false);
            FDrawer->MakePoly(nullptr, FGroup, *FWorld, FLayer, *FPoly, fill);
        } else if (FDC && command.Count >= 2) {
            // As the point list draws itself, without a model object per command.
            FDevicePoly.resize(command.Count);
            for (int i = 0; i < command.Count; ++i) {
                const QPoint p = place(i);
                FDevicePoly[i] = QPoint(FWorld->ConWX(p.x()), FWorld->ConWY(p.y()));
            }
            if (fill)
                FDC->Polygon(FDevicePoly.constData(), int(FDevicePoly.size()));
            else
                FDC->Polyline(FDevicePoly.constData(), int(FDevicePoly.size()));
        }
        break;
    }
    case SymArc:
    case SymChord:
    case SymPie: {
        const QPoint p1 = place(0), p2 = place(1), p3 = place(2), p4 = place(3);
        // Only the first two points enter the test. The other two are passed on to the drawing
        // call unchecked.
        if (clip && !boxInside(p1.x(), p1.y(), p2.x(), p2.y()))
            break;
        FDrawer->OutLine()->MakeArcChordPie(FDC, FGroup, *FWorld, FLayer, command.Type, p1, p2, p3, p4);
        break;
    }
    default: break;
    }
}

// Draws the parts of a line that lie in the region. Each world point is tested, so the cost grows
// with the length of the line.
void TFiller::ClipLine(QPoint from, QPoint to)
{
    // A Bresenham walk in world units; every run of points inside the region is one segment.
    const qint32 dx = std::abs(to.x() - from.x());
    // Kept negative, as this form of the walk requires. From (0, 0) to (4, 2) the error starts at
    // 4 - 2 = 2 and the points visited are (1, 1), (2, 1), (3, 2) and (4, 2).
    const qint32 dy = -std::abs(to.y() - from.y());
    const qint32 stepX = from.x() < to.x() ? 1 : -1;
    const qint32 stepY = from.y() < to.y() ? 1 : -1;
    const qint32 devDX = FWorld->ConWX(to.x()) - FWorld->ConWX(from.x());
    const qint32 devDY = FWorld->ConWY(to.y()) - FWorld->ConWY(from.y());
    // The direction of the whole line in device pixels, each part -1, 0 or 1. On a device context
    // each segment is continued by this one pixel past its end. Segments sent to a group are not.
    const QPoint beyond((devDX > 0) - (devDX < 0), (devDY > 0) - (devDY < 0));
    const auto segment = [&](const QPoint& a, const QPoint& b) {
        if (FGroup) {
            FDrawer->OutLine()->MakeLine(nullptr, FGroup, *FWorld, FLayer, a.x(), a.y(), b.x(), b.y());
        } else if (FDC) {
            FDC->MoveTo(FWorld->ConWX(a.x()), FWorld->ConWY(a.y()));
            FDC->LineTo(qint64(FWorld->ConWX(b.x())) + beyond.x(), qint64(FWorld->ConWY(b.y())) + beyond.y());
        }
    };
    qint32 err = dx + dy;
    QPoint p = from;
    std::optional<QPoint> runStart;
    for (;;) {
        const bool inside = PointInside(p.x(), p.y());
        if (inside && !runStart) {
            runStart = p;
        } else if (!inside && runStart) {
            // The segment runs up to the first point outside. If only (1, 1) and (2, 1) of a line
            // are inside and (3, 2) follows, it goes from (1, 1) to (3, 2).
            segment(*runStart, p);
            runStart.reset();
        }
        // Tested after the point has been handled, so the end point counts too and a line of zero
        // length is still visited once.
        if (p == to)
            break;
        // Both comparisons must use this value from before the updates. Using the changed error
        // for the second one would alter the path.
        const qint32 e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.rx() += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            p.ry() += stepY;
        }
    }
    // Closes a run that is still open when the line ends inside the region.
    if (runStart)
        segment(*runStart, to);
}

// Describes a pattern for the log as number/quality pairs, for example "main 12/3 15/3, secondary
// 0/0, added 0". The number of added signs is printed as given, not limited to 4.
QString patternText(const TDrawSign& pattern)
{
    QStringList mains;
    for (int i = 0; i < std::clamp<int>(pattern.MainSignC, 0, 4); ++i)
        mains << QStringLiteral("%1/%2").arg(pattern.MainSign[i].SIdx).arg(pattern.MainSign[i].SQu);
    return QStringLiteral("main %1, secondary %2/%3, added %4")
        .arg(mains.join(QLatin1Char(' ')))
        .arg(pattern.NebenSign.SIdx)
        .arg(pattern.NebenSign.SQu)
        .arg(pattern.AddSignC);
}

} // namespace
} // namespace TK_SignLib_impl

void TKClass_SignLib::FillWithHatch(TKolvexDC* DrawDC, const TWO_System& World, const QRegion& FiRgn,
                                    TDrawSign TheDrawSign, quint32 BkColor, quint32 FillColor, bool WhiteToHollow,
                                    bool AutoScaleSign, qint32 PenWidth, qint32 SHFactor, qint32 MaxXWide,
                                    TKClass_GrfExpGroup* ParentIO) const
{
    // A failure leaves the area partly unfilled; it is logged once so that the gap can be traced.
    try {
        // The filler lives only for this call, which its references to the arguments require. Run
        // works on its own copy of the pattern, so the log message shows the one the caller
        // passed.
        TK_SignLib_impl::TFiller filler(*this, DrawDC, World, FiRgn, SHFactor, ParentIO);
        filler.Run(TheDrawSign, BkColor, FillColor, WhiteToHollow, AutoScaleSign, PenWidth, MaxXWide);
    } catch (const std::exception& error) {
        qCWarning(lcKolvexGraphics).noquote() << "Fill pattern of" << LibName() << "("
                                              << TK_SignLib_impl::patternText(TheDrawSign)
                                              << ") left unfinished:" << error.what();
    } catch (...) {
        qCWarning(lcKolvexGraphics).noquote() << "Fill pattern of" << LibName() << "("
                                              << TK_SignLib_impl::patternText(TheDrawSign)
                                              << ") left unfinished";
    }
}
