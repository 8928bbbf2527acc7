#pragma once

// STORED FORMAT: the report parameters are the parameter object of every report element. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_MeasurementDescription;
class TKClass_Report;
struct TKLPG_LTableParam;

// The parameter object of a report element (class id 251): its report definition.
class TKClass_ReportParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportParams, TK_Kolvex)
public:
    static constexpr quint8 ObjReport = 1;

    TKClass_Report* Report() const;

    // The report table of the previous major version: a basic report of the old columns in
    // their order, the margins and lines of the layout, the data source (empty when the table
    // was found automatically), the kind filter, the empty-line check and the first old
    // selection as pre-selection. The old report-definition object (ReportDefs) and the other
    // selections are not read. Description: the measurement description the selection's
    // conditions are checked against (none: the system one).
    void CONV3TO5(const TKLPG_LTableParam& OldParams, const TKClass_MeasurementDescription* Description = nullptr);
    // The sign tables of the report definition after the default sign library changed.
    void LoadSgnSymTabs(const QString& DefaultSignLib);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 33; }

protected:
    TKClass_ReportParams() = default;
    void InitProperties() override;
};
