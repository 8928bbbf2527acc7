#pragma once

// The start of the graphic document's frames: the frame keys it brings to the frame-class
// registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers by name the position-frame keys TKFrame_BasicRectPos, TKFrame_SimpeGroupPos and
// TKFrame_ComplexGroupPos, the hint keys TKHint_DblClickSelect, TKHint_Eigenschaften,
// TKHint_ElementInfo and TKHint_Protokoll, the keys TKFrame_GraphicPreview,
// TKFrame_GraphicReadOnly, TKFrame_KLConditionLink_NameOnly and TKFrame_VarPictureDataSource,
// and the frames of the portal and web settings, the text render options, the read-only
// notice, the portal links, and the frames of groups and of the multiple selection's anchors.
void StartGraphicsDocumentFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsDocumentFramesStartupSteps(TKStartupSteps& Steps);
