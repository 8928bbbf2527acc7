#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test. The section (223) and the sections collection
// (343) are SectionClassID and SectionsClassID of graphics/document/GraphicsDocumentClassIDs.h.

#include "graphics/primitives/GraphicsClassIDs.h"

#include <QtCore/QtGlobal>

constexpr quint16 SectionObjectClassID = 216;
constexpr quint16 SectionObjectsClassID = 217;
constexpr quint16 SectionParamsClassID = 218;
constexpr quint16 SectionPointClassID = 219;
constexpr quint16 SectionPointsClassID = 220;
// The scene's id (221) is SectionSceneClassID of graphics/primitives/GraphicsClassIDs.h.
constexpr quint16 SectionScenesClassID = 222;
constexpr quint16 SectionSceneObjectsClassID = 987;
constexpr quint16 SectionElevationOptionsClassID = 988;
constexpr quint16 SectionObjectScenePositionClassID = 1000;
constexpr quint16 SectionObjectScenePositionsClassID = 1001;
constexpr quint16 SectionSymbolClassID = 1009;
constexpr quint16 SectionGroundLevelClassID = 1010;
// The distance ruler: its texts, options, template and element.
constexpr quint16 DrawSectionObjectInfoClassID = 850;
constexpr quint16 SectionObjectTextClassID = 891;
constexpr quint16 SectionObjectTextsClassID = 892;
constexpr quint16 SectionObjectInfoOptionsClassID = 893;
constexpr quint16 SectionObjectInfoClassID = 1100;
constexpr quint16 SectionLayerInfoClassID = 477;
constexpr quint16 SectionLayerInfosClassID = 478;
constexpr quint16 World3DObjectClassID = 350;
constexpr quint16 World3DObjectsClassID = 351;
