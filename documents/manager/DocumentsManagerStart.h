#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// Binds the method forms of the document manager to their identifiers; run for the main
// window's handler.
void RegisterDocumentsManagerMethods(TKolvexMethodHandler& Handler);
// The library's start-up steps at the user-interface start: the method registration on the
// main window's handler, removed again when the step stops.
void RegisterDocumentsManagerStartupSteps(TKStartupSteps& Steps);
