#pragma once

// The start of the site-plan library: its class registrations and the frame record it gives the
// element collection's map-frame drawing.

class TKStartupSteps;

// Registers the site-plan objects (294, 295), symbols (300 to 304), scenes (296, 297), parameters (298, 990) and
// the overview's scale setting (1076), the map frame (308) with its border (305), grid (306) and grid labels (307), the
// frames collection (781), and the map layout (884) with its extent (782), legend (783) and scale
// bar (957, 963, 965, 966).
void RegisterGraphicsSitePlansClasses();
// Installs the frame record of a map-frame object into the graphic document's frame drawing
// (InstallSitePlanFrameSettingsSource); the stop removes it.
void InstallGraphicsSitePlansServices();
void RemoveGraphicsSitePlansServices();
// The library's start-up steps: its classes at kstp_Classes, its services at kstp_Services.
void RegisterGraphicsSitePlansStartupSteps(TKStartupSteps& Steps);
