#pragma once

// The start of the map library: its class registrations.

class TKStartupSteps;

// Registers the map layers (1210, 1261 to 1266) with the archive layers' special parameters
// (1267) and the cross-section layer's references and buffered lines (1268 to 1270), the map
// settings with the digitizing (1271 to 1275), the user's map behaviour (1276 to 1280), the tile services (1281) and the stored
// classes of the map search (1282 to 1285).
void RegisterGraphicsMapClasses();
// The library's start-up step: its classes at kstp_Classes.
void RegisterGraphicsMapStartupSteps(TKStartupSteps& Steps);
