#pragma once

#include "measurements/KolvexGrainAnalysis.h"

class TKClass_GraphicDrawReport;
class TKClass_KolvexObject;
class TKClass_ReportGrainConfigA;
class TKClass_ReportGrainConfigF;
class TKClass_ReportGrainConfigMain;
class TKClass_ReportYearStat;
class TKClass_Table;

// The fixed tables that fill a drawn report grid directly, without report columns. Each first
// switches the grid's column headings off.

// The annual statistics table: four lines per record of the table (field 0 the year label, 1-12
// the months from the start month on, 13-15 the half-years and the year, 16/17 the minimum and
// its date, 18/19 the maximum and its date), each 13 month cells wide (BasicCellWide of the
// layout settings; the summary cells twice as wide), all cells in the layout's font:
// the month heading ("Year" and the locale's short month names from StartMonth on), the monthly
// values, the summary heading and the summary values (the minimum and maximum pairs swapped
// with SwitchMinMax). Numbers with the layout's decimals and "."; an empty field leaves its cell
// empty; a date holding "x" (several dates) is shown as it stands, any other in the locale's
// short date format.
void GenerateFromReportYearStat(TKClass_GraphicDrawReport& Grid, const TKClass_Table& DataTable,
                                const TKClass_ReportYearStat& ReportYearStat);

// The sieve-analysis table of an analysis of type an_Filter or an_Combined: a header line of
// Row1 to Row5 when DrawHeader is 1, then per sieve the mesh (for the last sieve from the third
// on "< " and the mesh of the one before), the remainder (general form) and the three
// percentages (2 decimals), each cell BasicCellWide wide and centred; a page break follows in
// every case.
void AddToGrainFReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                       const TKClass_ReportGrainConfigF& Config);
// The same of the pre-sieving.
void AddToGrainFPreReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                          const TKClass_ReportGrainConfigF& Config);
// The hydrometer table of an analysis of type an_Areometer or an_Combined: a header line of
// Row1 to Row8 when DrawHeader is 1, then per reading the time since the start, R, R plus the
// total correction, the diameter (the configuration's decimals), T, the temperature correction,
// R plus that correction and the passing percentage; a page break follows in every case.
void AddToGrainAReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                       const TKClass_ReportGrainConfigA& Config);
// One line of one cell Wide wide: the configuration's Params with the analysis values and then
// the general data of the object.
void AddToGrainMainReport(TKClass_GraphicDrawReport& Grid, const IKolvexGrainAnalysis& GrainMain,
                          const TKClass_ReportGrainConfigMain& Config, const TKClass_KolvexObject& DummyObject);
