#pragma once

// The start of the charts library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the data-sequence element (138) with its parameter tree (120 to 134, 140 to 142,
// 229, 230, 232, 252, 406, 487, 488, 740), the quick-view setting of its interval (492) and the
// time axis (384) with its range, scale and labels (387, 388, 391), and the shared chart classes:
// the triangle (311) and XY chart (348), the chart parameter (316) and axis (349) and the user
// text (407); the hydrochemical diagrams: parameter (360), parameter list (361), Piper (362),
// Durov (363) and formation diagram (364); the chart-series settings: data source (315), point
// labels (337) and connection line (585); the statistics of data-sequence series (772 to 774)
// and their equations (779, 780, 1012).
// Also the setting objects of time-line series (380, 386, 389, 394, 395, 538, 646, 650) and the
// results, test settings, warnings and log options of regressions (1130, 1131, 1134 to 1139,
// 1202, 1203, 1211).
// Also the chart template (309) with its text options (336), the time-line chart (383) with its
// y axes (385), and the quick-view settings of time-line and XY charts (448, 476, 479, 480, 482,
// 489, 542, 593 to 595, 680, 1058 to 1060, 1251 to 1253) with their catalogue entries.
// Also the chart model: the chart (240), its parameters (310) with their series holders (314,
// 382), the chart series (312, 313) with their XY formulas (910), and the design (405) with its
// areas (404), texts (408) and symbols (648, 649); and the conversion of the previous version's
// chart elements.
void RegisterGraphicsChartsClasses();
// Installs the conversion of the previous version's data-sequence columns into the
// data-sequence element (TK_DataSeq_Convert.cpp); RegisterGraphicsChartsClasses runs it.
void InstallDataSeqOldElementConversion();
// The library's start-up steps; at kstp_Services the hydrochemical evaluation for the macro
// parser's ion-balance function.
void RegisterGraphicsChartsStartupSteps(TKStartupSteps& Steps);
