#pragma once

// The start of the layer-query library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the conditions (747, 748, 753 to 756).
void RegisterQueriesLayerClasses();
// The library's start-up steps.
void RegisterQueriesLayerStartupSteps(TKStartupSteps& Steps);
