#pragma once

// The start of the coordinate conversion of the map subsystem.

class TKStartupSteps;

// The services step "GIS point values": installs the map subsystem's GIS values of the project
// database (TEGISPointValues.h) and removes them at the end.
void RegisterGraphicsCoordinatesStartupSteps(TKStartupSteps& Steps);
