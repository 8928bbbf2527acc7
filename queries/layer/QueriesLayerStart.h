#pragma once

// The start of the layer-query library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the conditions (747, 748, 753 to 756), the layer definitions (757 to 761), the
// layer packets and packet sequences (762 to 769) and the definitions part (855).
void RegisterQueriesLayerClasses();
// The library's start-up steps.
void RegisterQueriesLayerStartupSteps(TKStartupSteps& Steps);
