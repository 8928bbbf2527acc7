#pragma once

// The start of the report kinds library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the laboratory-control report (504) with its lines (502, 503, 505, 506, 730, 735),
// the list comparison (353) with its parts (354 to 356, 463), the grain-size settings (716, 725,
// 726), the statistics report (357) with its parameters and options (358, 359, 464, 465), the
// annual statistics report (431, 436), the plausibility report (664) and the quick-view settings
// of reports (450, 1070) with their catalogue entries (children 1 and 2 of the reports' group).
void RegisterReportsKindsClasses();
// The library's start-up step at kstp_Classes.
void RegisterReportsKindsStartupSteps(TKStartupSteps& Steps);
