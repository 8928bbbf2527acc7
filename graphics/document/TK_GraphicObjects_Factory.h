#pragma once

// The records of the element collection's factory operations (TK_GraphicObjects_Factory.cpp):
// the map frame settings and the result of the ungenerate polyline import.

#include <QtCore/QtGlobal>

class TKClass_Font;
class TKClass_Line;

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
};

// The result of the ungenerate polyline import: the extent of all points read, the flags and
// the counts of the polylines closed by "END" and of the points.
struct TKL_ELM_UngResult {
    double MinX = 1e27;
    double MaxX = -1e27;
    double MinY = 1e27;
    double MaxY = -1e27;
    bool OverMaxPP = false;
    bool HasCoordErr = false;
    bool HasSignDefs = false;
    qint32 PolyC = 0;
    qint32 PntC = 0;
    // Set when the user cancelled in the action window (the collection is then empty).
    bool Cancelled = false;
};
// The point reader's name of the same record.
using TKLU_UngResult = TKL_ELM_UngResult;

// The import keeps at most this many points per polyline and this many numbers per line.
constexpr qint32 UngenerateMaxPolyPoints = 8192;
constexpr qint32 UngenerateMaxLineNumbers = 160;
