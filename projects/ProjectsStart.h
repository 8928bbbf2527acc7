#pragma once

// The start of the projects library: its class registrations (the class registry's step) and
// the project objects it installs for the database list (the services' step).

class TKStartupSteps;

// Registers the object identifier (849) and the opened project (1071).
void RegisterProjectsClasses();
// Installs the project objects of this library (IKolvexProjectObjects of db/project) for the
// rest of the run; the previous ones are replaced.
void InstallProjectsServices();
// Removes them again (none installed afterwards).
void RemoveProjectsServices();
// The library's start-up steps: its classes, and its project objects as a service.
void RegisterProjectsStartupSteps(TKStartupSteps& Steps);
