#pragma once

// The start of the graphic document library: its class registrations (the class registry's
// step).

class TKStartupSteps;

// Registers the scale parameters (108) with their inclination node (999), the placement (109),
// the element base (110), the element collection (116), the layers (156 to 158), the page
// (168 to 172, 280, 281), the attributes and data-source links (346, 390, 509, 510), the loaded
// objects (1002), the quick-view classes (437, 444 to 446, 481, 500), the web, portal and
// overview configuration (508, 518, 519, 887, 1148), the picture model (147, 203, 204, 742, 847,
// 894 to 896, 1167), the portal links (494 to 498, 507, 521 to 525, 572, 573, 583, 584, 610 to
// 612, 862, 877, 998), the graphic document (135), the legend model (470 to 475), the symbol
// item (231), the rectangle, ellipse, circle, text and symbol elements (111, 146, 161, 166, 145)
// and the quick-view setting of texts (499).
void RegisterGraphicsDocumentClasses();
// The library's start-up steps.
void RegisterGraphicsDocumentStartupSteps(TKStartupSteps& Steps);
// Installs the drawing and the graphic preparation of archive documents.
void InstallGraphicsDocumentServices();
