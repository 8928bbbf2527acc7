#pragma once

// STORED FORMAT: report footers are stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ReportFooterLines;

// The header or footer of a report (class id 890): its lines, added once to the whole report or
// to every group of lines of one column's value.
class TKClass_ReportFooter : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportFooter, TK_Kolvex)
public:
    static constexpr quint8 ObjFooterLines = 1;
    static constexpr quint8 PropGroupRecords = 2;
    static constexpr quint8 PropGroupColumn = 3;
    // The report definition holds the bottom footer under this ident, the top one under the
    // next.
    static constexpr quint8 ReportBottomFooterIdent = 16;
    static constexpr quint8 ReportTopFooterIdent = 17;

    TKClass_ReportFooterLines* FooterLines() const;
    // Add the lines to every group of lines instead of once to the whole report.
    bool GroupRecords() const { return GetPVBoolean(PropGroupRecords); }
    void SetGroupRecords(bool value) { SetPVBoolean(PropGroupRecords, value); }
    // The column (from 0) whose values form the groups.
    qint16 GroupColumn() const { return GetPVInt16(PropGroupColumn); }
    void SetGroupColumn(qint16 value) { SetPVInt16(PropGroupColumn, value); }

    // Message 4164 "Footers" as the report's bottom footer, 4224 "Headers" as its top one; empty
    // elsewhere.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 46; }
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ReportFooter() = default;
    void InitProperties() override;
};
