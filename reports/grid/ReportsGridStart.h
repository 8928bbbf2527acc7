#pragma once

// The start of the report grid library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the report grid (374) with its columns (372, 373), cells (352, 375) and cell design
// (402), the drawn lines (397, 398) and column defaults (400, 401), the heading (486) and layout
// options (246), the report columns (243, 244), the drawn report grid (399) and the report
// footers (890) with their lines (911, 912).
void RegisterReportsGridClasses();
// The library's start-up step at kstp_Classes.
void RegisterReportsGridStartupSteps(TKStartupSteps& Steps);
