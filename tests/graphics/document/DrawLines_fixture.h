#pragma once

#include "tests/graphics/document/DrawElements_fixture.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <ostream>
#include <vector>

class TKClass_GrfExpGroup;
class TKClass_SignOutLine;
class TKClass_Table;

// One figure of an export group: "hatch", "open" or "closed" (a polyline outline) and its points.
struct TExportedFigure {
    QString Kind;
    std::vector<QPoint> Points;
    quint8 Layer = 0;
    // The colour of a hatch (its DXF colour), -1 for an outline.
    qint32 Color = -1;
    bool operator==(const TExportedFigure&) const = default;
};
void PrintTo(const TExportedFigure& Figure, std::ostream* os);

// The hatches and polyline outlines of the group and its nested groups, in order.
std::vector<TExportedFigure> ExportedFigures(const TKClass_GrfExpGroup& Group);

// The drawn-element fixture for lines, polylines and curve tables: the elements may move and
// scale in every direction, and W2Pix is kept around each test.
class DrawLinesFixture : public DrawElementsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr quint16 kAllowAll = 1 | 2 | 4 | 8 | 16;

    static void SolidWithOutline(TKClass_SignOutLine& SignOutLine, qint32 Color)
    {
        SolidFillWithOutline(SignOutLine, Color);
    }

private:
    qint32 FSavedW2Pix = 0;
};

// A curve table: one record per row of {x, y, x2, gap, colour} (fields 0, 1, 2, 4 and 7).
struct TCurveRow {
    qint32 X = 0;
    qint32 Y = 0;
    qint32 X2 = 0;
    qint32 Gap = 0;
    qint32 Color = 0;
};
TKOwned<TKClass_Table> CurveTable(const QList<TCurveRow>& Rows);
