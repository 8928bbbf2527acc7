#pragma once

// The dictionary answers of the grid (IKolvexGridDictionaries of ui/grid/KolvexCxGridServices.h),
// given by the loaded dictionaries. Installed at start, after the user interface, and removed
// before it stops.
void InstallDictionaryGridServices();
void UninstallDictionaryGridServices();
