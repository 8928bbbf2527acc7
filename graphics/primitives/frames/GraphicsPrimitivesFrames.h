#pragma once

// The start of the graphics primitives' frames: the frame classes and frame keys they bring to
// the frame-class registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers TKFRM_PolyPointAbs, TKFRM_ScaleParamsAngle and the frames of the named colour, font
// and line (TKFRM_NamedColor, TKFRM_NamedFont, TKFRM_NamedLine), the report line options and the
// plausibility rules and the element attributes (TKFRM_ReportLineOptions, TKFRM_Plausibilities,
// TKFRM_GraphicElementAttributes) by name and the keys
// TKFrame_PolyPointAbs and TKFrame_DataSeqAngleParam; the font frames TKFRM_FontAngle,
// TKFRM_FontBasicAngle and TKFRM_FontRTFOptions by name and the keys of the font's and the
// text's editors; the picture-effect frames and TKFRM_PictureCreateFromURL by name; and installs
// the printer's print dialog.
void StartGraphicsPrimitivesFrames();
// The library's start-up steps (at the user-interface start, before the registration table): the
// frames, and the sign script services (removed at stop).
void RegisterGraphicsPrimitivesFramesStartupSteps(TKStartupSteps& Steps);
