#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "graphics/document/GraphicsDocumentClassIDs.h"   // ReportColParamsClassID, KReportCellDesignsClassID
#include "graphics/primitives/GraphicsClassIDs.h"         // ReportLayoutClassID, KReportHeaderClassID, ...

#include <QtCore/QtGlobal>

// The report grid and its cells, besides the ids the graphics primitives name already: the
// layout options (ReportLayoutClassID, 246) and the heading options (KReportHeaderClassID, 486).
constexpr quint16 KReportCellClassID = 352;
constexpr quint16 KReportColumnClassID = 372;
constexpr quint16 KReportColumnsClassID = 373;
constexpr quint16 KReportClassID = 374;
constexpr quint16 KReportCellsClassID = 375;
constexpr quint16 KReportLineClassID = 397;
constexpr quint16 KReportLinesClassID = 398;
constexpr quint16 KReportColumnDefaultClassID = 400;
constexpr quint16 KReportColumnDefaultsClassID = 401;
constexpr quint16 GraphicCellDesignClassID = 402;

// The drawn report grid and the report footers, besides the footer line
// (ReportFooterLineClassID, 912, of the graphics primitives).
constexpr quint16 GraphicDrawReportClassID = 399;
constexpr quint16 ReportFooterClassID = 890;
constexpr quint16 ReportFooterLinesClassID = 911;

// The report columns.
constexpr quint16 ReportColClassID = 243;
constexpr quint16 ReportColsClassID = 244;

// The report definition, whose report kind decides the children the layout options show; it
// belongs to the reports library above and is asked for by id.
constexpr quint16 ReportClassID = 249;
