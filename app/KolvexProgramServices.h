#pragma once

// The services the program installs at start for layers that may not call the subsystems that
// provide them (the table layer asks the coordinate helpers for map-sheet texts, for example).
// The program calls it once, before any table is checked; tests call it to run with the
// program's services.
void InstallKolvexProgramServices();
