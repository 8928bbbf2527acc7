#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// The laboratory commands bound to their method identifiers.
void RegisterLabFramesMethods(TKolvexMethodHandler& Handler);
// The start-up step that adds them to the method registry.
void RegisterLabFramesStartupSteps(TKStartupSteps& Steps);
