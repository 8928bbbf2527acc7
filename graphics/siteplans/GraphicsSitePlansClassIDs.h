#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "graphics/primitives/GraphicsClassIDs.h"   // SitePlanSceneClassID, SitePlanClassID

#include <QtCore/QtGlobal>

// Site-plan objects, scenes, symbols and parameters.
constexpr quint16 SitePlanObjectClassID = 294;
constexpr quint16 SitePlanObjectsClassID = 295;
constexpr quint16 SitePlanScenesClassID = 297;
constexpr quint16 SitePlanParamsClassID = 298;
constexpr quint16 SitePlanSymbolTypeClassID = 300;
constexpr quint16 SitePlanColorTypeClassID = 301;
constexpr quint16 SitePlanSizeTypeClassID = 302;
constexpr quint16 SitePlanSymbolParamsClassID = 303;
constexpr quint16 SitePlanSymbolClassID = 304;
constexpr quint16 SiteplanCalculationOptionsClassID = 990;
constexpr quint16 QVC_SiteplanScaleClassID = 1076;

// Map frames with their borders, grid and grid labels.
constexpr quint16 SitePlanBordersClassID = 305;
constexpr quint16 SitePlanGridClassID = 306;
constexpr quint16 SitePlanGridTextClassID = 307;
constexpr quint16 SitePlanFrameClassID = 308;
constexpr quint16 SitePlanFramesClassID = 781;

// The map layout of a picture element with its extent, legend and scale bar.
constexpr quint16 EGIS_MapLayoutExtentClassID = 782;
constexpr quint16 EGIS_MapLegendClassID = 783;
constexpr quint16 EGIS_MapLayoutClassID = 884;
constexpr quint16 EGIS_MapScaleBarClassID = 957;
constexpr quint16 ScaleBarParamsClassID = 963;
constexpr quint16 ScaleBarClassID = 965;
constexpr quint16 ScaleBarTextClassID = 966;
