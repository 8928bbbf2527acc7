#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "graphics/primitives/GraphicsClassIDs.h"   // ReportGrainConfigAClassID, ReportGrainConfigFClassID, ...

#include <QtCore/QtGlobal>

// The laboratory-control report, besides its line text (ReportLaborLineTextClassID, 506, of the
// graphics primitives).
constexpr quint16 ReportLaborClassID = 504;
constexpr quint16 ReportLaborLinesClassID = 503;
constexpr quint16 ReportLaborLineClassID = 502;
constexpr quint16 ReportLaborLineParamClassID = 505;
constexpr quint16 ReportLaborLineMesProgClassID = 730;
constexpr quint16 ReportLaborDynamicCaptionsClassID = 735;

// The list comparison.
constexpr quint16 ListComparisonClassID = 353;
constexpr quint16 ListComparisonParamClassID = 354;
constexpr quint16 ListComparisonBaseClassID = 355;
constexpr quint16 ListComparisonManualParamsClassID = 356;
constexpr quint16 ListComparisonAutoParamsClassID = 463;

// The grain-size tables, besides the sieve (ReportGrainConfigFClassID, 725) and hydrometer
// settings (ReportGrainConfigAClassID, 716) of the graphics primitives.
constexpr quint16 ReportGrainConfigMainClassID = 726;

// The statistics and annual statistics reports.
constexpr quint16 ReportStatClassID = 357;
constexpr quint16 ReportStatParamsClassID = 358;
constexpr quint16 ReportStatParamClassID = 359;
constexpr quint16 ReportStatAutoParamsClassID = 464;
constexpr quint16 ReportStatBlankDataOptionClassID = 465;
constexpr quint16 ReportYearStatClassID = 431;
constexpr quint16 ReportYearStatConfigClassID = 436;

// The plausibility report.
constexpr quint16 PlausiCalculatorClassID = 664;

// The quick-view settings of reports.
constexpr quint16 QVC_ListComparisonClassID = 450;
constexpr quint16 QVC_MesProgramClassID = 1070;
