#pragma once

class TKStartupSteps;

// Names the map's frame classes (layer presentation, object command, document-import depths)
// for the frame-class registration table.
void StartGraphicsMapFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsMapFramesStartupSteps(TKStartupSteps& Steps);
