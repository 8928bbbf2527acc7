#pragma once

#include <QtCore/QStringList>

class TKClass_GrfExpGroup;

// What reached an export group, one line per entry, nested groups indented by two blanks:
// "G name x1 y1 x2 y2" (the group's extent), "O kind x1 y1 x2 y2 ..." (an outline; kind L a
// polyline, E an ellipse, C a circle, A an arc), "H x1 y1 ..." (a hatch), "T text x y".
QStringList ExportLines(const TKClass_GrfExpGroup& Group);
