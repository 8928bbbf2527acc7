// STORED FORMAT: report cells. A change needs a round-trip test.
#include "reports/grid/TK_KReportCells.h"

#include "graphics/primitives/TK_Font.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReportCell.h"

void TKClass_KReportCells::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KReportCell>());
}

TKClass_KReportCell* TKClass_KReportCells::Cell(qsizetype index) const
{
    return ObjectAs<TKClass_KReportCell>(CollectionItemClass(index));
}

TKClass_KReportCell* TKClass_KReportCells::AddCell()
{
    return ObjectAs<TKClass_KReportCell>(AddClassToCollection(ClassOf<TKClass_KReportCell>()));
}

TKClass_KReportCell* TKClass_KReportCells::AddDesignCell(quint16 AWide, const QString& AText, quint8 HorAlign,
                                                         quint8 VerAlign)
{
    TKClass_KReportCell* cell = AddCell();
    cell->SetCellText(AText);
    TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
    design->SetCellWide(AWide);
    // Without a font in the design the two alignments are dropped, while text and width are kept.
    if (TKClass_Font* font = design->Font()) {
        font->SetSpecialHorAlign(HorAlign);
        font->SetSpecialVerAlign(VerAlign);
    }
    return cell;
}

TKClass_KReportCell* TKClass_KReportCells::AddDesignCell(quint16 AWide, const QString& AText)
{
    return AddDesignCell(AWide, AText, 0, 0);
}

TKClass_KReportCell* TKClass_KReportCells::AddDesignCell(quint16 AWide)
{
    return AddDesignCell(AWide, QString(), 0, 0);
}

// Rebuilds the collection in one pass instead of deleting one by one, which would shift the
// indexes the mask refers to. Cells beyond the end of the mask are kept: with the mask (false,
// true) and three cells, only the second goes.
void TKClass_KReportCells::FreeCells(const QList<bool>& Remove)
{
    const QList<TK_Object*> items(begin(), end());
    // Empties the collection but must leave the objects alive, since they are inserted again below
    // in their old order.
    DeleteAll();
    QList<TK_Object*> removed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i < Remove.size() && Remove.at(i))
            removed.append(items.at(i));
        else
            Insert(items.at(i));
    }
    // Freed only once they are outside the collection. The leading :: picks the global function,
    // because the class has a member of the same name that works on object slots.
    for (TK_Object* item : removed)
        ::FreeObject(item);
}
