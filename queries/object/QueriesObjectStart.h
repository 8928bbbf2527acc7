#pragma once

// The start of the object-query library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the condition tree (409 to 412), the lists of single queries (414, 415) and the
// query parts (417 to 420, 424, 426 to 429, 483, 484, 574, 575).
void RegisterQueriesObjectClasses();
// The library's start-up steps.
void RegisterQueriesStartupSteps(TKStartupSteps& Steps);
