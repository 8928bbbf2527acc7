#pragma once

#include <QtCore/QString>

class TKStartupSteps;

// The start of the foundation-analysis link.
//
// Its classes are registered with the other libraries' classes. Its services (the answers the
// project objects, the about window and the object data editor get from IKolvexFoundationAnalysis,
// the ground-type and ground-behaviour dictionaries, and the catalog of units and unit systems
// of the typed input parameters) are installed with the other services and uninstalled when the
// start is undone. The system-file step creates the program's configuration, loads
// "PendraConfig.set", registers its two dictionaries and binds the configuration command; it
// frees them at shutdown.

void RegisterFoundationClasses();
void InstallFoundationServices();
void UninstallFoundationServices();

// The system-file step. A missing file leaves an empty configuration. A file that cannot be
// read is reported with the text of the start-up error dialog and the start goes on with an
// empty configuration; the configuration command then stays unbound, so that the damaged file
// is not replaced by an empty configuration.
void LoadFoundationAnalysisConfig(const QString& Folder);
void FreeFoundationAnalysisConfig();

// Registers the classes, the services and the system-file step.
void RegisterFoundationStartupSteps(TKStartupSteps& Steps);
