#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "reports/grid/ReportsGridClassIDs.h"   // ReportClassID (249)

#include <QtCore/QtGlobal>

// The report element and its definition, besides the report definition itself (ReportClassID).
constexpr quint16 ReportDataSourceClassID = 245;
constexpr quint16 DrawReportClassID = 250;
constexpr quint16 ReportParamsClassID = 251;
constexpr quint16 ReportColsDefClassID = 1057;
