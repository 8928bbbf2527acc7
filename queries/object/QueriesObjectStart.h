#pragma once

// The start of the object-query library: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the condition tree (409 to 412), the single query and its lists (413 to 415), the
// query parts (417 to 420, 424, 426 to 429, 483, 484, 574, 575), the configuration (423, 430,
// 571), selectors and pre-selections (339 to 341, 425) and the map-layer settings (688 to 690,
// 770): every class of the library but the object query.
void RegisterQueryPartClasses();
// RegisterQueryPartClasses, the object query (416) and the system queries (1254, 1255).
void RegisterQueriesObjectClasses();
// The library's start-up steps: the class registrations and the system-file slot of the
// system queries (the program's list, loaded from the query-definition folder).
void RegisterQueriesStartupSteps(TKStartupSteps& Steps);
