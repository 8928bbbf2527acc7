#pragma once

// The start of the depth-scale library: its classes, the conversion of the previous version's
// depth scales and its start-up step.

#include <QtCore/QtGlobal>

class TKStartupSteps;

constexpr quint16 DepthScaleAxisClassID = 224;
constexpr quint16 DepthScaleTextClassID = 225;
// The view's id (226) is DepthScaleGraphicClassID of graphics/primitives/GraphicsClassIDs.h.
constexpr quint16 DepthScaleClassID = 227;
constexpr quint16 DrawDepthScaleClassID = 228;

// Registers the parameter tree (224 to 227) and the element (228) and installs the conversion
// of the previous version's depth scales.
void RegisterGraphicsDepthScaleClasses();
// The conversion of KLOT_EMSkala: the old record into the element's parameters.
void InstallDepthScaleOldElementConversion();
// The library's start-up steps.
void RegisterGraphicsDepthScaleStartupSteps(TKStartupSteps& Steps);
