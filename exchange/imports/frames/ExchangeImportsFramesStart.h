#pragma once

// The start of the file-import commands: their method forms bound to their identifiers on the
// main window's handler (the user-interface step).

class TKStartupSteps;
class TKolvexMethodHandler;

void RegisterExchangeImportsMethods(TKolvexMethodHandler& Handler);
void RegisterExchangeImportsFramesStartupSteps(TKStartupSteps& Steps);
