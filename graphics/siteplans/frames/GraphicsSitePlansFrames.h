#pragma once

class TKStartupSteps;

// Names the site plans' frame classes for the frame-class registration table and installs the
// site-plan tool window into the graphics window's tool hook; the tool is removed again.
void StartGraphicsSitePlansFrames();
void StopGraphicsSitePlansFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsSitePlansFramesStartupSteps(TKStartupSteps& Steps);
