#pragma once

class TKStartupSteps;

// The classes of the report plug-in list.
void RegisterReportsOutputClasses();
// The classes at kstp_Classes, and the plug-in list in the system-file slot ksfs_ReportPlugins.
void RegisterReportsOutputStartupSteps(TKStartupSteps& Steps);
