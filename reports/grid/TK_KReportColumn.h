#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KReportCells;

// One column of a report grid (class id 372): its cells, cell n belonging to line n.
class TKClass_KReportColumn : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportColumn, TK_Kolvex)
public:
    static constexpr quint8 ObjCells = 1;

    TKClass_KReportCells* Cells() const;

protected:
    TKClass_KReportColumn() = default;
    void InitProperties() override;
};
