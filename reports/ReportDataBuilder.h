#pragma once

// The report builder the reports install at start in the measurement loaders
// (InstallKolvexReportDataBuilder of db/project/PJ_MeasurementDataLoader.h): the report columns
// of the measurement data list. The calculators of the statistics, list comparison and annual
// statistics reports are not built yet.

#include "db/project/PJ_MeasurementDataLoader.h"

class TKReportDataBuilder final : public IKolvexReportDataBuilder {
public:
    // One cell per row of the table (of the listed points when the table has an INVID field and
    // the list is not empty): the column's text macro translated with the row by the object in
    // the column's translation (the request's when the column names none), then the cell's
    // conditional design and link.
    void BuildKReportColumn(const TKClass_MesdataInvidList& Data, const TKReportColumnRequest& Request) override;
};

// The one builder of the program.
TKReportDataBuilder& ReportDataBuilder();
// Installs it (at start).
void InstallReportDataBuilder();
