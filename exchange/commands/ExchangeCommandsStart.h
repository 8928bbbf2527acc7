#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// Binds every method form of the exchange commands to its identifier; run for the main
// window's handler.
void RegisterExchangeCommandsMethods(TKolvexMethodHandler& Handler);
// The library's start-up steps at the user-interface start: the method registration on the
// main window's handler, removed again when the step stops.
void RegisterExchangeCommandsStartupSteps(TKStartupSteps& Steps);
