#pragma once

// The start of the layers library: its class registrations (the class registry's step) and the
// services it installs for the project object (the services' step).

class TKStartupSteps;

// Registers the classes of the configurable layer description: 539, 540, 552 to 561, 613 and
// 614.
void RegisterLayersClasses();
// Installs the preparation of configurable layer descriptions for drawing
// (IKolvexLayerDescriptionGraphics of projects/KolvexObjectCalcServices.h); the previous one is
// replaced.
void InstallLayersServices();
// Removes it again (none installed afterwards).
void RemoveLayersServices();
// The library's start-up steps.
void RegisterLayersStartupSteps(TKStartupSteps& Steps);
