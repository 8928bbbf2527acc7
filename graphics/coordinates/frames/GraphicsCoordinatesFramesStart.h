#pragma once

// The start of the coordinate conversion's widget side.

class TKStartupSteps;
class TKolvexMethodHandler;

// The edit command of the web-map configuration (CWT_GoogleConfig).
void RegisterGraphicsCoordinatesFramesMethods(TKolvexMethodHandler& Handler);
// The steps "coordinate commands" and "map page coordinate system dialog" (TDlgEPSGForGoogle
// as kdlg_EPSGForMap) at kstp_UserInterface, and the listener that posts the web-map rebuild
// (kmc_RebuildWebMap) to the main window when a web-map configuration was downloaded.
void RegisterGraphicsCoordinatesFramesStartupSteps(TKStartupSteps& Steps);
