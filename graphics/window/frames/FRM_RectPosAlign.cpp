/*
 * Translates between a single origin code and its horizontal and vertical parts, and uses this to
 * decide the state of six alignment buttons. Codes 0 to 8 hold both parts, 9 to 14 hold one, and
 * any other code, including 255, holds none. The functions keep no state: a caller passes in
 * anchors and origin and gets button flags or a new origin back. The lookup tables and the two
 * switch statements describe the same coding, so they must be changed together.
 */
#include "graphics/window/frames/FRM_RectPosAlign.h"

namespace KolvexRectPosAlign {

namespace {

constexpr quint8 kNone = 255;
// The anchors are a bit mask: 7 is left, top and right, 11 is left, top and bottom, and 15 is all
// four sides.
constexpr quint8 kAnchorLeft = 1;
constexpr quint8 kAnchorTop = 2;
constexpr quint8 kAnchorRight = 4;
constexpr quint8 kAnchorBottom = 8;

// Origin by horizontal part (rows: left, centre, right) and vertical part (columns: top,
// centre, bottom).
constexpr quint8 kCombined[3][3] = {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
// One part only: horizontal left, centre, right; vertical top, centre, bottom.
constexpr quint8 kHorizontalOnly[3] = {11, 9, 12};
constexpr quint8 kVerticalOnly[3] = {13, 10, 14};

} // namespace

// Parts count from 1 because 0 means that the axis has none. Origin 5, for instance, is right here
// and centre in VerticalPart, while origin 11 is left here and 0 there.
int HorizontalPart(quint8 Origin)
{
    switch (Origin) {
    case 0: case 3: case 6: case 11: return 1;
    case 1: case 4: case 7: case 9: return 2;
    case 2: case 5: case 8: case 12: return 3;
    default: return 0;
    }
}

int VerticalPart(quint8 Origin)
{
    switch (Origin) {
    case 0: case 1: case 2: case 13: return 1;
    case 3: case 4: case 5: case 10: return 2;
    case 6: case 7: case 8: case 14: return 3;
    default: return 0;
    }
}

std::array<bool, ButtonCount> OfferedButtons(quint8 Anchors, bool Dynamic)
{
    std::array<bool, ButtonCount> offered{};
    if (Dynamic)
        return offered;
    switch (Anchors) {
    case 7:
    case 13:
        offered[ab_Top] = offered[ab_CenterV] = offered[ab_Bottom] = true;
        break;
    case 11:
    case 14:
        offered[ab_Left] = offered[ab_CenterH] = offered[ab_Right] = true;
        break;
    case 15:
        break;
    // This covers, among others, an element without anchors and one held at a corner, such as 3
    // for left and top.
    default:
        offered[ab_CenterH] = offered[ab_CenterV] = true;
        break;
    }
    return offered;
}

std::array<bool, ButtonCount> DownButtons(quint8 Origin)
{
    const int h = HorizontalPart(Origin);
    const int v = VerticalPart(Origin);
    return {h == 1, h == 2, h == 3, v == 1, v == 2, v == 3};
}

quint8 OriginAfterClick(TAlignButton Button, bool WasDown, quint8 Anchors, quint8 Origin)
{
    const bool horizontal = Button <= ab_Right;
    // Relies on the enum order: the three horizontal buttons come first and each axis runs first,
    // centre, last.
    const int part = horizontal ? int(Button) - ab_Left : int(Button) - ab_Top;   // 0 first, 1 centre, 2 last
    if (WasDown) {
        // Releasing a button keeps only the other axis. Origin 4 with the horizontal centre button
        // down becomes 10, and origin 11 with the left button down becomes 255, as nothing is
        // left.
        if (horizontal) {
            const int v = VerticalPart(Origin);
            return v == 0 ? kNone : kVerticalOnly[v - 1];
        }
        const int h = HorizontalPart(Origin);
        return h == 0 ? kNone : kHorizontalOnly[h - 1];
    }
    if (horizontal) {
        const int v = VerticalPart(Origin);
        const bool topAndBottom = (Anchors & (kAnchorTop | kAnchorBottom)) == (kAnchorTop | kAnchorBottom);
        if (topAndBottom || v == 0)
            return kHorizontalOnly[part];
        // With anchors 3 and origin 0, a click on the right button gives part 2 and v 1, so the
        // result is kCombined[2][0], which is 2: right and top.
        return kCombined[part][v - 1];
    }
    const int h = HorizontalPart(Origin);
    const bool leftAndRight = (Anchors & (kAnchorLeft | kAnchorRight)) == (kAnchorLeft | kAnchorRight);
    if (leftAndRight || h == 0)
        return kVerticalOnly[part];
    // Horizontal part left 1, centre 2, right 3 → rows of kCombined.
    return kCombined[h - 1][part];
}

} // namespace KolvexRectPosAlign
