#pragma once

// The start of the coordinate conversion of the map subsystem.

#include <QtCore/QtGlobal>

class TKStartupSteps;

// STORED FORMAT: the class id of the web-map configuration file.
constexpr quint16 GoogleConfigurationClassID = 777;

// Registers the web-map configuration (777).
void RegisterGraphicsCoordinatesClasses();
// Makes the web-map page builder for the run and installs it as the queries' web map
// (InstallKolvexWebMap); the removal takes it out again.
void InstallGraphicsCoordinatesWebMap();
void RemoveGraphicsCoordinatesWebMap();
// The classes step; the services steps "GIS point values" (installs the map subsystem's GIS
// values of the project database, TEGISPointValues.h, and removes them at the end) and
// "web-map page builder".
void RegisterGraphicsCoordinatesStartupSteps(TKStartupSteps& Steps);
