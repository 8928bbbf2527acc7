#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include <QtCore/QtGlobal>

// The conditions of a layer query.
constexpr quint16 SVQSearchDefClassID = 747;
constexpr quint16 SVQClauselClassID = 748;
constexpr quint16 SVQClauselTreePosClassID = 753;
constexpr quint16 SVQClauselTransitionClassID = 754;
constexpr quint16 SVQClauselAttributesClassID = 755;
constexpr quint16 SVQClauselsClassID = 756;

// The layer definitions and the definitions part.
constexpr quint16 SVQLayerClassID = 757;
constexpr quint16 SVQLayerSearchClassID = 758;
constexpr quint16 SVQGroundWaterClassID = 759;
constexpr quint16 SVQResultParamsClassID = 760;
constexpr quint16 SVQLayersClassID = 761;
constexpr quint16 SVQDefinitionsClassID = 855;

// The layer packets and packet sequences.
constexpr quint16 SVQPaketClassID = 762;
constexpr quint16 SVQPaketThicknessClassID = 763;
constexpr quint16 SVQPaketGeneralClassID = 764;
constexpr quint16 SVQStockwerkClassID = 765;
constexpr quint16 SVQPaketeClassID = 766;
constexpr quint16 SVQFolgeDepthClassID = 767;
constexpr quint16 SVQFolgeClassID = 768;
constexpr quint16 SVQFolgenClassID = 769;

// The execute part and its operations.
constexpr quint16 SVQCalculationClassID = 851;
constexpr quint16 SVQCalculationsClassID = 852;
constexpr quint16 SVQOperationClassID = 853;
constexpr quint16 SVQClassificationsClassID = 854;
constexpr quint16 SVQExecuteClassID = 856;

// The layer query, root of a layer-query file.
constexpr quint16 SVQLayerQueryClassID = 857;
constexpr quint16 SVQGeneralisationsClassID = 858;
constexpr quint16 SVQProfileTypesClassID = 859;
constexpr quint16 SVQGeothermicClassID = 860;
constexpr quint16 SVQGeothermicsClassID = 861;

// The geothermal display options of a log and the range legends.
constexpr quint16 LogLayerQueryGeothermicClassID = 869;
constexpr quint16 RangeLegendItemClassID = 870;
constexpr quint16 RangeLegendItemsClassID = 871;
