#pragma once

#include <QtCore/QtGlobal>

#include <array>

// The alignment buttons of the position frame over the coordinate origin of a placement
// (TKClass_GraphicBasic property 20) and its anchors (property 18), as data: which buttons are
// offered, which are shown down and the origin a click leaves.
namespace KolvexRectPosAlign {

enum TAlignButton : quint8 { ab_Left, ab_CenterH, ab_Right, ab_Top, ab_CenterV, ab_Bottom };
inline constexpr int ButtonCount = 6;

// The horizontal part of an origin: 0 none, 1 left, 2 centre, 3 right; the vertical part: 0
// none, 1 top, 2 centre, 3 bottom.
int HorizontalPart(quint8 Origin);
int VerticalPart(quint8 Origin);
// The buttons offered: none with dynamic positioning or all four anchors; the vertical three
// when anchored left and right (7, 13), the horizontal three when anchored top and bottom (11,
// 14); otherwise the two centre buttons.
std::array<bool, ButtonCount> OfferedButtons(quint8 Anchors, bool Dynamic);
// A button is down when the origin has its part.
std::array<bool, ButtonCount> DownButtons(quint8 Origin);
// The origin after a click on the button: one that was down removes its axis' part; one that
// was up sets its part, combined with the other part unless the element is anchored on both
// opposite sides of the other axis.
quint8 OriginAfterClick(TAlignButton Button, bool WasDown, quint8 Anchors, quint8 Origin);

} // namespace KolvexRectPosAlign
