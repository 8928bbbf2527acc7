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
