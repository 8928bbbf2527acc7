#pragma once

class TKStartupSteps;

// One export engine installed as the object query's measured-value writer at kstp_Services,
// removed at stop.
void RegisterExchangeMesExportStartupSteps(TKStartupSteps& Steps);
