#pragma once

// The style frames of the graphic elements (lines, ticks, axes, curves, fonts, texts, signs,
// symbols, legends and the position frame) by name in the frame-class registration table, so that its
// rows and the frames that find these as sub-frames by name switch on.
void RegisterGraphicsStyleFrames();
