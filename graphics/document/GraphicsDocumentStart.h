#pragma once

// The start of the graphic document library: its class registrations (the class registry's
// step).

class TKStartupSteps;

// Registers the scale parameters (108) with their inclination node (999), the placement (109),
// the element base (110) and the element collection (116).
void RegisterGraphicsDocumentClasses();
// The library's start-up steps.
void RegisterGraphicsDocumentStartupSteps(TKStartupSteps& Steps);
