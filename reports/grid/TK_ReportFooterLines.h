#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_ReportFooterLine;

// The lines of a report header or footer, in order (class id 911).
class TKClass_ReportFooterLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportFooterLines, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ReportFooterLine* Line(qsizetype index) const;
    TKClass_ReportFooterLine* AddLine();
    // Any line is no text line.
    bool HasStatisticLines() const;

    // Message 3684 "Row definition".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 58; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ReportFooterLines() = default;
    void InitProperties() override;
};
