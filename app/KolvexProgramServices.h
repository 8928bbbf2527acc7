#pragma once

// The services the program installs at start for layers that may not call the subsystems that
// provide them (the table layer asks the coordinate helpers for map-sheet texts, for example;
// the project database, the object manager, the logs and the editors ask the system queries of
// the object-query library and the layer-query registry through IKolvexSystemQueries). The
// program calls it once, before any table is checked; tests call it to run with the program's
// services.
void InstallKolvexProgramServices();
