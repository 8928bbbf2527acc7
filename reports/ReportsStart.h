#pragma once

// The start of the reports library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the report parameters (251), the report definition (249), the fixed table width
// (1057), the report data source (245) and the report element (250) with the conversion of the
// previous version's report tables.
void RegisterReportsClasses();
// The library's start-up step at kstp_Classes.
void RegisterReportsStartupSteps(TKStartupSteps& Steps);
