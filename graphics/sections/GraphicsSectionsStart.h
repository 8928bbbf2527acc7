#pragma once

// The start of the sections library: its class registrations and the section answers of the
// graphic document's section and site-plan interface.

class TKStartupSteps;

// Registers the section objects (216, 217), their scene positions (1000, 1001), the line of
// section (219, 220), the parameters (218) with their elevation options (988), the symbol and
// ground-level templates (1009, 1010), the scenes (221, 222) with their objects node (987) and
// the distance ruler (891, 892, 893, 1100 and its element 850) and the section (223).
void RegisterGraphicsSectionsClasses();
// Installs the section model into the graphic document (InstallSectionSitePlanModel); the stop
// restores the answers of the kept records.
void InstallGraphicsSectionsServices();
void RemoveGraphicsSectionsServices();
// The library's start-up steps: its classes at kstp_Classes, its services at kstp_Services.
void RegisterGraphicsSectionsStartupSteps(TKStartupSteps& Steps);
