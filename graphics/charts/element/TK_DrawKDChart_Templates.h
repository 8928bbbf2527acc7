#pragma once

// The fixed templates of the triangle, Piper, Durov and genesis diagrams: their division lines
// every 10 %, outlines, percentage labels and ion names, kept as tables in diagram coordinates
// and planned into a chart drawing (TK_DrawKDChart_Axes) that the chart element paints.

#include "graphics/charts/element/TK_DrawKDChart_Axes.h"

#include <QtCore/QString>

#include <vector>

// A coordinate of a division line of family member k: Base + PerK × k.
struct TKDTemplateLinear {
    double Base = 0;
    double PerK = 0;
    double At(qint32 K) const { return Base + PerK * K; }
};

// One family of division lines: the segment of member k runs from (FromX(k), FromY(k)) to
// (ToX(k), ToY(k)), for k = 1 to LastK.
struct TKDTemplateFamily {
    TKDTemplateLinear FromX;
    TKDTemplateLinear FromY;
    TKDTemplateLinear ToX;
    TKDTemplateLinear ToY;
    qint32 LastK = 9;
};

struct TKDTemplatePoint {
    double X = 0;
    double Y = 0;
};

struct TKDTemplateLine {
    TKDTemplatePoint From;
    TKDTemplatePoint To;
};

// A fixed text with its alignment word, drawn with the labels' or the parameters' font.
struct TKDTemplateText {
    TKDChartTextKind Font = kdct_Labels;
    QString Text;
    TKDTemplatePoint At;
    quint16 Align = 0;
};

// A template: the families (members k = 5 and k = 10 with the main divisions, the others with the
// help divisions), the contour and the fixed texts in drawing order.
struct TKDTemplateDefinition {
    std::vector<TKDTemplateFamily> Families;
    std::vector<TKDTemplateLine> Contour;
    std::vector<TKDTemplateText> Texts;
};

const TKDTemplateDefinition& TriangleTemplate();
const TKDTemplateDefinition& PiperTemplate();
const TKDTemplateDefinition& DurovTemplate();
const TKDTemplateDefinition& GeneseTemplate();

// The names of the triangle's edge parameters (property 2 of each); an empty name draws no text.
struct TKDTriangleEdgeNames {
    QString Left;
    QString Upper;
    QString Right;
};

// The division lines for k = 1, 2, ... with all families per k, then the contour, then the
// texts (labels only while Labels is set, ion names only while Parameters is set).
TKDChartDrawing PlanTemplate(const TKDTemplateDefinition& Template, bool Labels, bool Parameters);
// The triangle's template followed by the names of its edge parameters.
TKDChartDrawing PlanTriangleTemplate(bool Labels, bool Parameters, const TKDTriangleEdgeNames& Names);
