#pragma once

#include <functional>

// "Now" of the query library (date-time values, days from 30.12.1899): today in default values
// of run-time parameters and in the generated queries. Tests install a clock of their own.
using TKolvexQueryClock = std::function<double()>;
// Installs a clock (an empty one restores the system clock); returns the previous one.
TKolvexQueryClock SetKolvexQueryClock(TKolvexQueryClock Clock);
double KolvexQueryNow();
