#pragma once

// The start of the query library's frames: the frame classes and keys it brings to the
// frame-class registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers by name the frames of pre-selections, named pre-selections, selectors and table
// selections, of tables, table structures, text frames, text parameters and user palettes, and
// the frame key TKFrame_NamedPreSelection, and the dialogs of a query's run-time parameters
// (kdlg_QueryParams) and of its sequence (kdlg_QuerySequence).
void StartQueriesFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterQueriesFramesStartupSteps(TKStartupSteps& Steps);
