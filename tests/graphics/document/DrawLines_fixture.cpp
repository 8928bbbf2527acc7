/*
 * Flattens the export tree of drawn lines into a plain list of figures with kind, layer, points
 * and, for hatches, colour, and builds curve tables as input for such drawings. Collect does the
 * walk behind ExportedFigures, and PrintTo makes a figure readable in test failures. The fixture
 * also keeps the global W2Pix value from carrying over between tests.
 */
#include "tests/graphics/document/DrawLines_fixture.h"

#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

namespace DrawLines_fixture_impl {
namespace {

// Nested groups leave no trace of their own: their figures are appended at the place where the
// group stood, so the list keeps the drawing order.
void Collect(const TKClass_GrfExpGroup& Group, std::vector<TExportedFigure>& Figures)
{
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i) {
        TK_Kolvex* item = Group.Elements()->CollectionItemClass(i);
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(item)) {
            Collect(*group, Figures);
            continue;
        }
        const auto* element = ObjectAs<TKClass_GrfExpElement>(item);
        if (!element)
            continue;
        TExportedFigure figure;
        if (const auto* hatch = ObjectAs<TKClass_GrfExpHatch>(item)) {
            figure.Kind = QStringLiteral("hatch");
            figure.Color = hatch->DXF_GetColor();
        } else if (const auto* outline = ObjectAs<TKClass_GrfExpOutLine>(item)) {
            // Only polylines are kept. Ellipses, circles, arcs and texts are dropped without a
            // figure, so the list can be shorter than the group.
            if (outline->OutLineType() != exolt_linepoly)
                continue;
            figure.Kind = outline->Closed ? QStringLiteral("closed") : QStringLiteral("open");
        } else {
            continue;
        }
        const TKClass_GrfExpBaseInfo* info = element->GrfExpBaseInfo();
        figure.Layer = info->Layer();
        // Coordinates lie in one flat sequence, x before y: point 3 is made of values 6 and 7.
        for (qsizetype p = 0; p < info->XYPointsCount(); ++p)
            figure.Points.emplace_back(element->PointValue(2 * p), element->PointValue(2 * p + 1));
        Figures.push_back(figure);
    }
}

} // namespace
} // namespace DrawLines_fixture_impl

// GoogleTest finds this function by its name and signature and uses it to print figures. An open
// line on layer 2 reads "open L2 (0, 0) (10, 5)". The colour is not printed, so two hatches that
// differ only in colour look alike in a message.
void PrintTo(const TExportedFigure& Figure, std::ostream* os)
{
    *os << Figure.Kind.toStdString() << " L" << int(Figure.Layer);
    for (const QPoint& p : Figure.Points)
        *os << " (" << p.x() << ", " << p.y() << ')';
}

std::vector<TExportedFigure> ExportedFigures(const TKClass_GrfExpGroup& Group)
{
    std::vector<TExportedFigure> figures;
    DrawLines_fixture_impl::Collect(Group, figures);
    return figures;
}

void DrawLinesFixture::SetUp()
{
    DrawElementsFixture::SetUp();
    // Read after the base setup, so the value restored in TearDown is the one the base fixture
    // left.
    FSavedW2Pix = W2Pix();
}

void DrawLinesFixture::TearDown()
{
    SetW2Pix(FSavedW2Pix);
    DrawElementsFixture::TearDown();
}

// Makes one record per row, in order; an empty list gives a table without records. The caller owns
// the table. Columns 3, 5 and 6 are not set here.
TKOwned<TKClass_Table> CurveTable(const QList<TCurveRow>& Rows)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const TCurveRow& row : Rows) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValueInt(0, row.X);
        record->SetValueInt(1, row.Y);
        record->SetValueInt(2, row.X2);
        record->SetValueInt(4, row.Gap);
        record->SetValueInt(7, row.Color);
    }
    return table;
}
