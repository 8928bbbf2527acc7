#pragma once

class TKStartupSteps;

// The archive's start: registers the folder-tree classes and installs the document-type
// definitions that every database definition and the configuration read (before the main ini
// file is read).
void RegisterDocumentsStartupSteps(TKStartupSteps& Steps);
// The installation alone (tests and the step above).
void InstallDocumentsServices();
