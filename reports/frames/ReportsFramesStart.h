#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// Binds the report commands (the database report) on the method handler.
void RegisterReportsFramesMethods(TKolvexMethodHandler& Handler);
// The step of the user interface that adds the registration of the report commands.
void RegisterReportsFramesStartupSteps(TKStartupSteps& Steps);
