#pragma once

class TKStartupSteps;

// The start of the link's editor frames: the frame names the frame-class table binds to the
// link's model classes, and the result-selection dialog the post-processing runs use.
void RegisterFoundationFrames();
void RegisterFoundationFramesStartupSteps(TKStartupSteps& Steps);
