#pragma once

// The start of the borehole-log library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the borehole log (178), the symbol log (198 to 200), the log parameter tree (174 to 177, 179 to 181, 185, 194 to 197, 728, 729) and the
// layer-sign, layer-query and sub-layer classes (173, 182 to 184, 186 to 189, 193, 233 to 235,
// 237 to 239, 273, 274, 591, 592, 605 to 609, 627 to 629).
void RegisterGraphicsLogsClasses();
// Installs the conversions of the previous version's layer columns, wells and symbol columns
// (TK_Logs_Convert.cpp); RegisterGraphicsLogsClasses runs it.
void InstallLogsOldElementConversions();
// The library's start-up steps.
void RegisterGraphicsLogsStartupSteps(TKStartupSteps& Steps);
