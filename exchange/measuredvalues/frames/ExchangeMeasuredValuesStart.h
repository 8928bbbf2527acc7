#pragma once

// The start of the measurement exchange's windows: the measurement-data import (187), the
// spreadsheet export of measured values (134), the export of measured values (124) and the
// soil-profile export (142) join the method registry at the user-interface step.

class TKStartupSteps;
class TKolvexMethodHandler;

void RegisterExchangeMeasuredValuesMethods(TKolvexMethodHandler& Handler);
void RegisterExchangeMeasuredValuesStartupSteps(TKStartupSteps& Steps);
