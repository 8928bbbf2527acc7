#pragma once

// The map subsystem's GIS values of the project database (IKolvexGISPointValues of
// db/project/PJ_MapServices.h): coordinates and values of GIS files at a point through the
// format converter. Installed at start in the services step.
//
// ConvertCoordinate2D keeps the interface's contract: it raises when either code gives no
// known system (where the converter would pass the point through) or the point cannot be
// transformed; equal codes leave the point as it is. GetFieldValueFromGISFile gives the
// converter's value as text, the empty text where the converter finds nothing (its integer 0),
// and raises for an unknown source code as for a missing file.

class IKolvexGISPointValues;

// The one instance (lives for the run).
IKolvexGISPointValues& EGISPointValues();
// Installs the instance where none is installed; the removal restores none when it is still
// installed.
void InstallEGISPointValues();
void RemoveEGISPointValues();
