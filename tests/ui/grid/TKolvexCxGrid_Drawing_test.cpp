#include "ui/grid/TKolvexCxGrid.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tests/ui/grid/Grid_fixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace TKolvexCxGrid_Drawing_test {
namespace {

class GridDrawingTest : public TKolvexGridTest {
protected:
    // The colour of a pixel of the band's viewport, in the cell of the row and field, at the
    // offset from the cell's top-left corner (negative: from the right or bottom).
    static QColor Pixel(TKolvexCxTableView* view, int row, qint32 field, int dx, int dy)
    {
        TKolvexCxBandView* band = view->BandOfField(field);
        const QRect cell = band->visualRect(view->ViewIndex(row, field));
        const QImage image = Grab(band->viewport());
        const int x = dx >= 0 ? cell.left() + dx : cell.right() + 1 + dx;
        const int y = dy >= 0 ? cell.top() + dy : cell.bottom() + 1 + dy;
        return image.pixelColor(x * image.width() / band->viewport()->width(), y * image.height() / band->viewport()->height());
    }
    // Whether any pixel of the cell's text area has the colour (text drawn in it).
    static bool CellHasColor(TKolvexCxTableView* view, int row, qint32 field, const QColor& color)
    {
        TKolvexCxBandView* band = view->BandOfField(field);
        const QRect cell = band->visualRect(view->ViewIndex(row, field)).adjusted(2, 2, -2, -2);
        const QImage image = Grab(band->viewport());
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    }
    static bool CellHasDark(TKolvexCxTableView* view, int row, qint32 field, int below)
    {
        TKolvexCxBandView* band = view->BandOfField(field);
        const QRect cell = band->visualRect(view->ViewIndex(row, field)).adjusted(2, 2, -2, -2);
        const QImage image = Grab(band->viewport());
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (qGray(image.pixel(x, y)) < below)
                    return true;
        return false;
    }
};

TEST_F(GridDrawingTest, RowColoursOfBothBandsAndTheSelection)
{
    TKClass_Table* table = MakeTable({"KEY:C:10", "NAME:C:20", "VALUE:N:8:2"});
    table->GetFieldDefs()->GetFieldDef(0)->SetIsLastFixedCol(true);
    for (int i = 0; i < 4; ++i)
        AddRow(*table, {QStringLiteral("k%1").arg(i), QStringLiteral("WWWWWWWW"), QStringLiteral("1.5")});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    view->TableView()->clearSelection();
    view->TableView()->selectionModel()->clearCurrentIndex();
    ASSERT_TRUE(view->FixedBandView()->isVisible());
    EXPECT_EQ(Pixel(view, 0, 1, 1, 1), QColor(255, 255, 255));
    EXPECT_EQ(Pixel(view, 1, 1, 1, 1), QColor(244, 244, 244));
    EXPECT_EQ(Pixel(view, 0, 0, 1, 1), QColor(255, 251, 240));
    EXPECT_EQ(Pixel(view, 1, 0, 1, 1), QColor(255, 245, 219));
    view->GotoRecordRow(2);
    EXPECT_EQ(Pixel(view, 2, 1, 1, 1), QColor(216, 220, 237));
    EXPECT_EQ(Pixel(view, 2, 0, 1, 1), QColor(216, 220, 237));
    EXPECT_EQ(Pixel(view, 3, 1, 1, 1), QColor(244, 244, 244));

    // Grey text outside data edit mode, black in it, grey again for a cell that may not be edited.
    EXPECT_FALSE(CellHasColor(view, 0, 1, Qt::black));
    EXPECT_TRUE(CellHasDark(view, 0, 1, 200));
    grid->BeginDataEdit();
    EXPECT_TRUE(CellHasColor(view, 0, 1, Qt::black));
    grid->FGGrid_OnCanEditCell = [](TKolvexCxTableView*, TKClass_Record*, qint32 field, bool& allow) { allow = field != 1; };
    view->TableView()->viewport()->update();
    EXPECT_FALSE(CellHasColor(view, 0, 1, Qt::black));
    EXPECT_TRUE(CellHasColor(view, 0, 2, Qt::black));

    // The draw-options event changes the colours.
    grid->FGGrid_OnCellDrawOptions = [](TKolvexCxTableView*, TKClass_Record*, const TKClass_FieldDef*, qint32 field,
                                        bool odd, quint32& background, quint32&, QString&, quint8&) {
        if (field == 2 && odd)
            background = 0x0000FF;   // red
    };
    view->TableView()->viewport()->update();
    EXPECT_EQ(Pixel(view, 1, 2, 1, 1), QColor(255, 0, 0));
    EXPECT_EQ(Pixel(view, 0, 2, 1, 1), QColor(255, 255, 255));
    EXPECT_EQ(Pixel(view, 2, 2, 1, 1), QColor(216, 220, 237));   // the selection wins over the even-row colour
}

TEST_F(GridDrawingTest, FrameCrossAndCommentMarker)
{
    TKClass_Table* table = MakeTable({"NAME:C:20", "VALUE:N:8:2"});
    AddRow(*table, {"a", "1"});
    AddRow(*table, {"b", "2"});
    AddRow(*table, {"c", "3"});
    table->GetRecord(2)->GetValueExtWrite(1)->SetMesComment(QStringLiteral("checked twice"));
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    view->TableView()->clearSelection();
    view->TableView()->selectionModel()->clearCurrentIndex();
    grid->FGGrid_OnCellFrameColor = [](TKolvexCxTableView*, TKClass_Record* record, const TKClass_FieldDef*, qint32 field,
                                       quint32& color) {
        color = 0xFF0000;   // blue
        return field == 1 && record->GetValue(0) == QLatin1String("a");
    };
    grid->FGGrid_OnCellXColor = [](TKolvexCxTableView*, TKClass_Record* record, const TKClass_FieldDef*, qint32 field,
                                   quint32& color) {
        color = 0x00FF00;   // green
        return field == 1 && record->GetValue(0) == QLatin1String("b");
    };
    view->SetHandleExtMesValComments(true);
    view->TableView()->viewport()->update();
    const QColor blue(0, 0, 255);
    const QColor green(0, 255, 0);
    const QColor red(255, 0, 0);
    // The frame: the four corners of the cell, nothing inside.
    EXPECT_EQ(Pixel(view, 0, 1, 0, 0), blue);
    EXPECT_EQ(Pixel(view, 0, 1, -1, 0), blue);
    EXPECT_EQ(Pixel(view, 0, 1, -1, -1), blue);
    EXPECT_EQ(Pixel(view, 0, 1, 0, -1), blue);
    EXPECT_NE(Pixel(view, 0, 1, 3, 3), blue);
    EXPECT_NE(Pixel(view, 0, 0, 0, 0), blue);
    // The cross: both diagonals through the corners.
    EXPECT_EQ(Pixel(view, 1, 1, 0, 0), green);
    EXPECT_EQ(Pixel(view, 1, 1, -1, -1), green);
    EXPECT_EQ(Pixel(view, 1, 1, -1, 0), green);
    EXPECT_EQ(Pixel(view, 1, 1, 0, -1), green);
    EXPECT_NE(Pixel(view, 1, 1, 4, 1), green);
    // The comment triangle in the top-right corner: its three corners and what lies inside,
    // nothing beyond them.
    for (const QPoint inside : {QPoint(-1, 0), QPoint(-5, 0), QPoint(-1, 4), QPoint(-2, 1), QPoint(-3, 2), QPoint(-2, 3)})
        EXPECT_EQ(Pixel(view, 2, 1, inside.x(), inside.y()), red) << inside.x() << ',' << inside.y();
    for (const QPoint outside : {QPoint(-6, 0), QPoint(-1, 5), QPoint(-2, 4), QPoint(-5, 1), QPoint(-5, 3)})
        EXPECT_NE(Pixel(view, 2, 1, outside.x(), outside.y()), red) << outside.x() << ',' << outside.y();
    EXPECT_NE(Pixel(view, 1, 1, -2, 1), red);

    // Hints: the comment near the corner, else the event's text.
    TKolvexCxBandView* band = view->BandOfField(1);
    const QRect cell = band->visualRect(view->ViewIndex(2, 1));
    QRect hintRect;
    EXPECT_EQ(view->GetCellHint(table->GetRecord(2), 1, cell, cell.topRight() + QPoint(-3, 2), &hintRect),
              QStringLiteral("checked twice"));
    EXPECT_EQ(hintRect.left(), cell.left() + cell.width() + 10);
    EXPECT_EQ(hintRect.width(), 75);
    EXPECT_EQ(view->GetCellHint(table->GetRecord(2), 1, cell, cell.center(), &hintRect), QString());
    grid->FGGrid_OnCellHint = [](TKolvexCxTableView*, TKClass_Record* record, qint32, QString& hint) {
        hint = QStringLiteral("hint ") + record->GetValue(0);
    };
    EXPECT_EQ(view->GetCellHint(table->GetRecord(2), 1, cell, cell.center(), &hintRect), QStringLiteral("hint c"));
    EXPECT_EQ(hintRect.width(), 200);
}

}   // namespace
}   // namespace TKolvexCxGrid_Drawing_test
