#pragma once

// STORED FORMAT: cell designs travel with the drawn grids of plug-in reports. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_KReportCellDesign;
class TKClass_SignOutLine;

// The look of one report cell (class id 402): its width, font and background.
class TKClass_GraphicCellDesign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicCellDesign, TK_Kolvex)
public:
    static constexpr quint8 PropCellWide = 1;
    static constexpr quint8 ObjFont = 2;
    static constexpr quint8 ObjBackGround = 3;

    // 1/10 mm; 0 means the width of the cell's column.
    quint16 CellWide() const { return GetPVWord16(PropCellWide); }
    void SetCellWide(quint16 value) { SetPVWord16(PropCellWide, value); }
    // Its special horizontal and vertical alignment (low and high byte of TextAlign: 0 left or
    // top, 1 centre, 2 right or bottom) replace the column's alignment.
    TKClass_Font* Font() const;
    // Fill and outline; a new design has no outline (line style 0).
    TKClass_SignOutLine* BackGround() const;

    // The font and the background of a conditional cell design become this design's.
    void AssignFromConditionCellDesign(const TKClass_KReportCellDesign* ConditionCellDesign);

    // ---- Run time (copied with the object) ----
    // The cell belongs to a footer line: it always takes the current width of its column.
    bool IsFooterCell = false;
    // The columns a footer cell stands for: FooterColumnCount columns from FooterColumn (the
    // label of a footer line joins several); -1 and 0 for other cells, which stand at their
    // position in the line.
    qint32 FooterColumn = -1;
    qint32 FooterColumnCount = 0;

protected:
    TKClass_GraphicCellDesign() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};
