#pragma once

// The start of the layer-query library: its class registrations (the class registry's step), its
// services (the services step) and its registry of layer-query files (a system file).

class TKStartupSteps;

// Registers the conditions (747, 748, 753 to 756), the layer definitions (757 to 761), the
// layer packets and packet sequences (762 to 769), the execute part with its operations (851
// to 854, 856, 858 to 861), the definitions part (855), the layer query itself (857), the
// log's geothermal display options (869) and the range legends (870, 871).
void RegisterQueriesLayerClasses();
// Makes the log's geothermal display options the geothermal operation that
// CreateGeothermicOperation gives, installs the conversion of previous-version layer queries and
// lets the layer-query registry answer the location-variable macros and the geothermal legends;
// the removal restores the built-in answers.
void InstallQueriesLayerServices();
void RemoveQueriesLayerServices();
// The library's start-up steps, with the system-file slot of the layer-query registry (created
// with the syntax checks of the object types, freed at shutdown).
void RegisterQueriesLayerStartupSteps(TKStartupSteps& Steps);
