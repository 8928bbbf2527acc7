#pragma once

// The geometry of the pie and bar charts of the chart element: one chart per page, drawn in the
// element's rectangle (page units, 1/10 mm) from a record of the single charts' result table.

#include <QtCore/QtGlobal>

// The circle of a pie in the element's rectangle: the radius is half the smaller side and the
// centre the middle of the rectangle, halves truncated.
struct TSingleChartPie {
    qint32 CenterX = 0;
    qint32 CenterY = 0;
    qint32 Radius = 0;
    bool operator==(const TSingleChartPie&) const = default;
};
TSingleChartPie SingleChartPie(qint32 X, qint32 Y, qint32 Width, qint32 Height);

// The index of the result record that page Page (from 1) draws: page n draws record n; a table
// of exactly one record draws it on every page; -1 when the page has none.
qsizetype SingleChartRecordOfPage(qsizetype RecordCount, qint32 Page);
