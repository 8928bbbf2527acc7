#pragma once

// The result of reading an ungenerate text file, shared by the polyline import of the graphic
// document and the TIN reader of the world points: the extent of all points read, the flags
// and the counts of the polylines closed by "END" and of the points.

#include <QtCore/QtGlobal>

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
    // Set when the user cancelled in the action window (the list read is then empty).
    bool Cancelled = false;
};
// The point reader's name of the same record.
using TKLU_UngResult = TKL_ELM_UngResult;
