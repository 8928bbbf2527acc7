#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

// Ids the graphics primitives already name (their rules ask for these owners) come from there.
#include "graphics/primitives/GraphicsClassIDs.h"

#include <QtCore/QtGlobal>

// The borehole log element.
constexpr quint16 DrawLogClassID = 178;
// The layer-boundary marker of the ad-hoc layer editing.
constexpr quint16 DrawEditLayerBoundaryClassID = 876;

// The symbol log element and its parameters.
constexpr quint16 SymbolLogClassID = 198;
constexpr quint16 DrawSymbolLogClassID = 199;
constexpr quint16 SymbolLogDataSourceClassID = 200;

// The log parameter tree.
constexpr quint16 LogBorholeClassID = 174;
constexpr quint16 LogGraphicClassID = 176;
constexpr quint16 LogClassID = 177;
constexpr quint16 LogTextOptionsClassID = 179;
constexpr quint16 LogLayersClassID = 181;
constexpr quint16 LogTextMacroClassID = 185;
constexpr quint16 LogLinesClassID = 194;
constexpr quint16 LogPlasticityClassID = 195;
constexpr quint16 LogSpecialElementsClassID = 196;
constexpr quint16 LogFiltersClassID = 197;
constexpr quint16 LogBoreholeDocumentsHeaderClassID = 728;
constexpr quint16 LogBoreholeDocumentsClassID = 729;

// Layer signs, layer queries and sub-layer variants.
constexpr quint16 LogDataSourceClassID = 173;
constexpr quint16 MainLayersClassID = 182;
constexpr quint16 LayerSignClassID = 183;
constexpr quint16 LayerSignLevelClassID = 186;
constexpr quint16 LogLayerQueryClassID = 187;
constexpr quint16 LogLayerQueryOperationClassID = 188;
constexpr quint16 SubLayersClassID = 193;
constexpr quint16 SubLayersVOSKClassID = 233;
constexpr quint16 SubLayersVOSKLayersClassID = 234;
constexpr quint16 SubLayersVOSKSymbolsClassID = 235;
constexpr quint16 SubLayersBISWENParamsClassID = 237;
constexpr quint16 SubLayersBISWENClassID = 239;
constexpr quint16 SubLayersK1LayersClassID = 273;
constexpr quint16 SubLayersK1ClassID = 274;
constexpr quint16 SubLayersK3ClassID = 591;
constexpr quint16 SubLayersK3LayersClassID = 592;
constexpr quint16 SubLayersK1InterbeddingClassID = 605;
constexpr quint16 SubLayersK1InterbeddingParamsClassID = 606;
constexpr quint16 SubLayersR1ClassID = 608;
constexpr quint16 SubLayersR1LayersClassID = 609;
constexpr quint16 SubLayersZ1SymbolsClassID = 627;
constexpr quint16 SubLayersZ1LayersClassID = 628;
constexpr quint16 SubLayersZ1ClassID = 629;

// The well parameter tree and the well element (WellTextClassID, 270, comes from the primitives).
constexpr quint16 WellClassID = 263;
constexpr quint16 DrawWellClassID = 264;
constexpr quint16 WellHorScaleClassID = 265;
constexpr quint16 WellSourceOptionsClassID = 266;
constexpr quint16 WellGraphicOptionsClassID = 267;
constexpr quint16 WellTextOptionsClassID = 268;
constexpr quint16 WellTableTextClassID = 269;
constexpr quint16 PiezometerClassID = 271;
constexpr quint16 PiezometersClassID = 272;
constexpr quint16 WellGraphicLinesClassID = 282;
constexpr quint16 QVCScaleParamsHorScaleClassID = 467;
