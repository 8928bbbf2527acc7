#pragma once

// The start of the coordinate conversion's widget side.

class TKStartupSteps;
class TKolvexMethodHandler;

// The edit command of the web-map configuration (CWT_GoogleConfig).
void RegisterGraphicsCoordinatesFramesMethods(TKolvexMethodHandler& Handler);
// The step "coordinate commands" at kstp_UserInterface.
void RegisterGraphicsCoordinatesFramesStartupSteps(TKStartupSteps& Steps);
