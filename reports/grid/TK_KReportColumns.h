#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

class TKClass_KReportColumn;

// The columns of a report grid, one per report column in the same order (class id 373).
class TKClass_KReportColumns : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportColumns, TK_Kolvex)
public:
    // None outside the list.
    TKClass_KReportColumn* Column(qsizetype index) const;
    TKClass_KReportColumn* AddColumn();
    // Frees cell ALine of every column that has one.
    void DeleteLine(qsizetype ALine);
    // Frees, in one pass, the cells of every line n whose Remove[n] is set (lines beyond the list
    // stay).
    void DeleteLines(const QList<bool>& Remove);

protected:
    TKClass_KReportColumns() = default;
    void InitProperties() override;
};
