#pragma once

class TKStartupSteps;

// The start of the graphics primitives' frames: the font frames and the frame keys of the font
// and the text output enter the frame-class name index (before the registration table is read).
void StartGraphicsPrimitivesFrames();
// The library's start-up step (with the user interface).
void RegisterGraphicsPrimitivesFramesStartupSteps(TKStartupSteps& Steps);
