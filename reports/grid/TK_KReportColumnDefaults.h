#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KReportColumnDefault;

// The column defaults of a drawn report grid, one per report column (class id 401).
class TKClass_KReportColumnDefaults : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportColumnDefaults, TK_Kolvex)
public:
    // None outside the list.
    TKClass_KReportColumnDefault* ColumnDefault(qsizetype index) const;
    TKClass_KReportColumnDefault* AddColumnDefault();

protected:
    TKClass_KReportColumnDefaults() = default;
    void InitProperties() override;
};
