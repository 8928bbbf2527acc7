#pragma once

// The start of the XML template frames: the frame classes they bring to the frame-class
// registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers by name the editor frames of the template, code-list database, node, attribute,
// transformation item with every sub-item, table item and translation pair.
void StartExchangeXMLFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterExchangeXMLFramesStartupSteps(TKStartupSteps& Steps);
