#pragma once

// STORED FORMAT: the fixed table width is stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The option that stretches or shrinks all columns of a report to one table width (class id
// 1057). Its tree node shows the columns of its report.
class TKClass_ReportColsDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportColsDef, TK_Kolvex)
public:
    static constexpr quint8 PropReportWidthFixed = 1;
    static constexpr quint8 PropUseReportWidthFixed = 2;

    // The table width in 1/10 mm; 1000 for a new report.
    qint32 ReportWidthFixed() const { return GetPVInt32(PropReportWidthFixed); }
    void SetReportWidthFixed(qint32 value) { SetPVInt32(PropReportWidthFixed, value); }
    bool UseReportWidthFixed() const { return GetPVBoolean(PropUseReportWidthFixed); }
    void SetUseReportWidthFixed(bool value) { SetPVBoolean(PropUseReportWidthFixed, value); }

    // Message 3224 "Column properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 71; }
    // The columns of the report it belongs to.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ReportColsDef() = default;
    void InitProperties() override;
};
