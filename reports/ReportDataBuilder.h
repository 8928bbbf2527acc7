#pragma once

// The report builder the reports install at start in the measurement loaders
// (InstallKolvexReportDataBuilder of db/project/PJ_MeasurementDataLoader.h): the report columns
// of the measurement data list and the calculators of the list comparison, statistics and annual
// statistics reports (reports/kinds).

#include "db/project/PJ_MeasurementDataLoader.h"

class TKReportDataBuilder final : public IKolvexReportDataBuilder {
public:
    // One cell per row of the table (of the listed points when the table has an INVID field and
    // the list is not empty): the column's text macro translated with the row by the object in
    // the column's translation (the request's when the column names none), then the cell's
    // conditional design and link.
    void BuildKReportColumn(const TKClass_MesdataInvidList& Data, const TKReportColumnRequest& Request) override;
    // The settings are the report kind's (TKClass_ListComparison, TKClass_ReportStat,
    // TKClass_ReportYearStat); nothing is computed for other settings.
    // The list comparison of the first source (CalcLVTable).
    void BuildCalcLV(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                     TKClass_Table& Result) override;
    // The statistics of the first source, per measuring point unless merged (CalcStatisticTable).
    void BuildCalcStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                            TKClass_Table& Result) override;
    // The statistics over all sources (CalcStammdatenStatistic).
    void BuildCalcStammdatenStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                                      TKClass_Table& Result) override;
    // The annual statistics of the loaded values of the points (CalcYearStatisticTable).
    void BuildCalcYearStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                                TKClass_Table& Result) override;
};

// The one builder of the program.
TKReportDataBuilder& ReportDataBuilder();
// Installs it (at start).
void InstallReportDataBuilder();
