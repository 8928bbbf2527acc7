#pragma once

// The dictionary answers of the grid (IKolvexGridDictionaries of ui/grid/KolvexCxGridServices.h),
// given by the loaded dictionaries. Installed at start, after the user interface, and removed
// before it stops.
void InstallDictionaryGridServices();
void UninstallDictionaryGridServices();

class TKStartupSteps;
// The library's start-up steps: the grid's dictionary answers with the user interface, and the
// registration of the dictionary commands with the method handler.
void RegisterDictionaryFramesStartupSteps(TKStartupSteps& Steps);
