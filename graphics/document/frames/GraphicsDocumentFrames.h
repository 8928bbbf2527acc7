#pragma once

// The start of the graphic document's frames: the frame keys it brings to the frame-class
// registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers the position-frame keys TKFrame_BasicRectPos, TKFrame_SimpeGroupPos and
// TKFrame_ComplexGroupPos and the hint keys TKHint_DblClickSelect, TKHint_Eigenschaften,
// TKHint_ElementInfo and TKHint_Protokoll by name.
void StartGraphicsDocumentFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsDocumentFramesStartupSteps(TKStartupSteps& Steps);
