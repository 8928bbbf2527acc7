#pragma once

// STORED FORMAT: report cells travel with the drawn grids of plug-in reports. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TKClass_KReportCell;

// The cells of a grid column from top to bottom, or of a drawn line from left to right (class id
// 375).
class TKClass_KReportCells : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportCells, TK_Kolvex)
public:
    // None outside the list.
    TKClass_KReportCell* Cell(qsizetype index) const;
    // Appends a new cell.
    TKClass_KReportCell* AddCell();
    // Appends a cell with the text and a design of the width whose font carries the special
    // alignments (0 left or top, 1 centre, 2 right or bottom).
    TKClass_KReportCell* AddDesignCell(quint16 AWide, const QString& AText, quint8 HorAlign, quint8 VerAlign);
    TKClass_KReportCell* AddDesignCell(quint16 AWide, const QString& AText);
    TKClass_KReportCell* AddDesignCell(quint16 AWide);
    // Frees the cells n whose Remove[n] is set, keeping the order of the others; one pass.
    void FreeCells(const QList<bool>& Remove);

protected:
    TKClass_KReportCells() = default;
    void InitProperties() override;
};
