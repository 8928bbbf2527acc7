#pragma once

#include <exception>
#include <functional>

// KDO_TraceException: the error dialog hands every exception it reports to the SQL trace.
// The trace belongs to the database layer, which builds on this library, so the trace installs
// its writer here when it is created and removes it (an empty hook) when it is freed. Until
// then KDO_TraceException does nothing.
using TKDOTraceExceptionHook = std::function<void(const std::exception& E)>;

void SetTraceExceptionHook(TKDOTraceExceptionHook hook);
bool HasTraceExceptionHook();
// Appends the exception's report to the SQL trace when the trace is on; nothing otherwise.
// Never raises.
void KDO_TraceException(const std::exception& E);
