#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KReportLine;

// The lines of a drawn report grid, top to bottom (class id 398).
class TKClass_KReportLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportLines, TK_Kolvex)
public:
    // None outside the list.
    TKClass_KReportLine* Line(qsizetype index) const;
    TKClass_KReportLine* AddLine();
    // Appends a line with one rpct_NewPage cell.
    TKClass_KReportLine* AddNewPageCommand();

protected:
    TKClass_KReportLines() = default;
    void InitProperties() override;
};
