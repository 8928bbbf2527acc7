/*
 * Fixes the number under which each map class is known to the class registry.
 * RegisterGraphicsMapClasses pairs each constant with one model class, so the two lists have to
 * grow together. The ids are distinct, and 1261 to 1285 run without a gap.
 */
#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include <QtCore/QtGlobal>

// 684 and 1210 stand apart from the block that starts at 1261. They cannot be renumbered to join
// it, because existing streams carry them.
constexpr quint16 EGIS_MapClassID = 684;
constexpr quint16 EGIS_LayerElementarVectorClassID = 1210;
constexpr quint16 EGIS_LayersClassID = 1261;
constexpr quint16 EGIS_LayerBasicClassID = 1262;
constexpr quint16 EGIS_LayerElementarClassID = 1263;
constexpr quint16 EGIS_LayerQueryClassID = 1264;
constexpr quint16 EGIS_LayerADCClassID = 1265;
constexpr quint16 EGIS_LayerCrossSectionClassID = 1266;
constexpr quint16 EGIS_SpecialParamsClassID = 1267;
// The two reference ids lack the EGIS_ prefix, as their classes do, yet share the same number
// range.
constexpr quint16 CrossSectionRefClassID = 1268;
constexpr quint16 CrossSectionRefsClassID = 1269;
constexpr quint16 EGIS_BufferedSectionPointsClassID = 1270;
constexpr quint16 EGIS_MapSettingsClassID = 1271;
constexpr quint16 EGIS_DigitizeSettingsClassID = 1272;
constexpr quint16 EGIS_DigitizeFieldClassID = 1273;
constexpr quint16 EGIS_DigitizeFieldsClassID = 1274;
constexpr quint16 EGIS_DigitizeObjectClassID = 1275;
constexpr quint16 EGIS_BehaviorClassID = 1276;
constexpr quint16 EGIS_BehaviorSelectionClassID = 1277;
constexpr quint16 EGIS_BehaviorQuickSearchClassID = 1278;
constexpr quint16 EGIS_BehaviorQelAdressClassID = 1279;
constexpr quint16 EGIS_BehaviorQelSubMapClassID = 1280;
constexpr quint16 EGIS_TMSConfigClassID = 1281;
constexpr quint16 EGIS_MapSearchQueryClassID = 1282;
constexpr quint16 EGIS_MapSearchRequiredLayerClassID = 1283;
constexpr quint16 EGIS_MapSearchRequiredLayersClassID = 1284;
constexpr quint16 EGIS_QuickSearchParamsClassID = 1285;
