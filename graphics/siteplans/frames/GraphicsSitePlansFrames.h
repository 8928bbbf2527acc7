#pragma once

class TKStartupSteps;

// Names the site plans' frame classes for the frame-class registration table.
void StartGraphicsSitePlansFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsSitePlansFramesStartupSteps(TKStartupSteps& Steps);
