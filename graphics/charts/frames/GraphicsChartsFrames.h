#pragma once

// The start of the chart frames: the frame names and descriptors this library brings to the
// frame-class registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers by name the frames of charts, time lines, regressions, data sequences and value
// axes, and the descriptor classes their model classes choose (RegisterFrameKeyClass).
void StartGraphicsChartsFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps);
