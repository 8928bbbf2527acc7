#pragma once

// The start of the graphic document library: its class registrations (the class registry's
// step).

class TKStartupSteps;

// Registers the scale parameters (108) with their inclination node (999), the placement (109),
// the element base (110), the element collection (116), the layers (156 to 158), the page
// (168 to 172, 280, 281), the attributes and data-source links (346, 390, 509, 510) and the
// loaded objects (1002).
void RegisterGraphicsDocumentClasses();
// The library's start-up steps.
void RegisterGraphicsDocumentStartupSteps(TKStartupSteps& Steps);
