#pragma once

// The start of the projects dialogs: the input-mask selection dialog behind the registry's
// dialog steps, and the registry's grid masks for the data grid.

class TKStartupSteps;

// The registry's dialog steps show the selection dialog.
void InstallProjectsDialogHooks();
void RemoveProjectsDialogHooks();
// The data grid asks the system's input-mask registry for the grid mask of a table.
void InstallProjectsGridMaskRegistration();
void RemoveProjectsGridMaskRegistration();
// The library's start-up steps: the grid masks as a service, the dialog hook at the
// user-interface start.
void RegisterProjectsDialogsStartupSteps(TKStartupSteps& Steps);
