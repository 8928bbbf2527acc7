#pragma once

// The start of the projects library: its class registrations (the class registry's step) and
// the project objects it installs for the database list (the services' step).

class TKStartupSteps;

// Registers the object identifier (849), the opened project (1071) and the input-mask registry
// (936 to 938).
void RegisterProjectsClasses();
// Installs the project objects of this library (IKolvexProjectObjects of db/project) and the
// layer adapter of the project object (KolvexObjectLayerAdapter.h) for the rest of the run;
// the previous ones are replaced.
void InstallProjectsServices();
// Removes them again (none installed afterwards).
void RemoveProjectsServices();
// The library's start-up steps: its classes, its project objects and the input-mask registration
// service, and the input-mask registry as system file (MSKREG.SYS).
void RegisterProjectsStartupSteps(TKStartupSteps& Steps);
