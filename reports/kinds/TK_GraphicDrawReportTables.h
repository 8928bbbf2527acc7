#pragma once

class TKClass_GraphicDrawReport;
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
