#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// Binds the report commands (the database report) on the method handler.
void RegisterReportsFramesMethods(TKolvexMethodHandler& Handler);
// Names the editor frames of the report classes for the frame registration.
void RegisterReportsFrames();
// The steps of the user interface: the names of the report frames, and the registration of the
// report commands.
void RegisterReportsFramesStartupSteps(TKStartupSteps& Steps);
