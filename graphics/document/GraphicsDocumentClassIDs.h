#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "graphics/primitives/GraphicsClassIDs.h"   // ScaleParamsClassID, GraphicElementarClassID

#include <QtCore/QtGlobal>

// The classes of this library besides those the graphics primitives already name: the scale
// parameters (ScaleParamsClassID, 108) and the element base (GraphicElementarClassID, 110).
constexpr quint16 GraphicBasicClassID = 109;
constexpr quint16 GraphicObjectsClassID = 116;
constexpr quint16 ScaleParamsAngleClassID = 999;

// The graphic group, whose data operations the element base asks (IKolvexGraphicGroupData).
constexpr quint16 GraphicGroupClassID = 117;

// The page with its paper, projection, display units and zoom views.
constexpr quint16 PageParamsClassID = 168;
constexpr quint16 ProjectionParamsClassID = 169;
constexpr quint16 ProjectionUnitClassID = 170;
constexpr quint16 ProjectionUnitsClassID = 171;
constexpr quint16 GraphicPageClassID = 172;
constexpr quint16 PageViewClassID = 280;
constexpr quint16 PageViewsClassID = 281;

// The drawing layers.
constexpr quint16 LayerClassID = 156;
constexpr quint16 LayersClassID = 157;
constexpr quint16 GraphicLayersClassID = 158;

// Element attributes, data-source links and loaded objects.
constexpr quint16 ObjectTypeDescriptionClassID = 346;
constexpr quint16 GraphicObjectLinkClassID = 390;
constexpr quint16 GraphicAttributesClassID = 509;
constexpr quint16 GraphicElementAttributesClassID = 510;
constexpr quint16 LoadedKolvexObjectClassID = 1002;
