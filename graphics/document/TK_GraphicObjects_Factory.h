#pragma once

// The records of the element collection's factory operations (TK_GraphicObjects_Factory.cpp):
// the map frame settings and the limits of the ungenerate polyline import (its result record is
// the graphics primitives' TKLU_UngResult.h).

#include "graphics/primitives/TKLU_UngResult.h"

#include <QtCore/QtGlobal>

class TKClass_Font;
class TKClass_Line;
class TK_Kolvex;

// The frame settings of a site-plan map frame, filled by the site-plan classes from their
// borders, grid and grid-text settings. The pointers are not owned; a style left none is drawn
// with the default style of the new element.
struct TKL_SitePlanFrameSettings {
    // Borders.
    bool DrawLeftBorder = false;
    bool DrawRightBorder = false;
    bool DrawTopBorder = false;
    bool DrawBottomBorder = false;
    const TKClass_Line* BorderLine = nullptr;
    // Grid.
    bool DrawHorizontalGrid = false;
    bool DrawVerticalGrid = false;
    double GridStep = 0.0;
    const TKClass_Line* GridLine = nullptr;
    bool UseStepCount = false;
    qint16 StepCount = 0;
    // Grid texts.
    qint32 TextDecimals = 0;
    const TKClass_Font* Font = nullptr;
    bool TopGridText = false;
    bool TopGridTextRotate = false;
    bool BottomGridText = false;
    bool BottomGridTextRotate = false;
    bool LeftGridText = false;
    bool LeftGridTextRotate = false;
    bool RightGridText = false;
    bool RightGridTextRotate = false;
    // The frame's own distance outside the map (1/10 mm): a map layout draws its frames with
    // them, a site plan with the offsets of its scene instead.
    qint32 FrameOffsetX = 0;
    qint32 FrameOffsetY = 0;
};

// The frame record of a map-frame object (a class of the site-plan library, which installs the
// filling at its start, so that the drawing of the map layouts here asks for it by object):
// false, with the record left as it was, when nothing is installed or the object is no map
// frame. The styles in the record point into the object.
using TKL_SitePlanFrameSettingsSource = bool (*)(const TK_Kolvex* Frame, TKL_SitePlanFrameSettings& Settings);
void InstallSitePlanFrameSettingsSource(TKL_SitePlanFrameSettingsSource Source);
bool GetSitePlanFrameSettings(const TK_Kolvex* Frame, TKL_SitePlanFrameSettings& Settings);

// The import keeps at most this many points per polyline and this many numbers per line.
constexpr qint32 UngenerateMaxPolyPoints = 8192;
constexpr qint32 UngenerateMaxLineNumbers = 160;
