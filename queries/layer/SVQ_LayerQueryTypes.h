#pragma once

// STORED FORMAT: the enumerations of layer queries are stored as byte properties holding their
// ordinals. A change needs a round-trip test.
//
// The code-position kinds of conditions (TSVQ_CodePosTree, TSVQ_CodePosMain, TSVQ_CodePosAttr,
// TSVQ_CodePosOnlyExcl), the layer-search and ground-water kinds and the calculation bases
// (TSVQ_CalcBasis) keep the ordinals of the previous version's layer queries, whose reader
// declares them; both versions share them. The kinds of operations (TSVQ_LayerQueryOperation),
// the calculation filters of operation lists (TSVQ_CalculationBasis) and the geothermal display
// modes (TLayerQueryGeothermicDisplay) are declared with the layer-query interfaces of the
// project database (db/project/PJ_Services.h).

#include "core/legacy/KL3_LayerQueries.h"

#include <QtCore/QtGlobal>

// The comparison at one bound of a value range: none, strict, or the bound included.
enum TRangeLegendItemComp : quint8 { trltc_no, trltc_notEqual, trltc_Equal };

// Which value labels a geothermal result in a log: the specific heat extraction or the
// cumulated heat extracted.
enum TLayerQueryGeothermicText : quint8 { lqgtv_specific, lqgtv_sum };
