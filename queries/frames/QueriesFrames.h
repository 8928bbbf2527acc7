#pragma once

// The start of the query library's frames: the frame classes and keys it brings to the
// frame-class registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;
class TKolvexMethodHandler;

// Registers by name the frames of pre-selections, named pre-selections, selectors and table
// selections, of tables, table structures, text frames, text parameters and user palettes, and
// the frame key TKFrame_NamedPreSelection, the object-query frames with the frame keys of a
// graphic's frame queries and of a map-layer query, and the dialogs of a query's run-time parameters
// (kdlg_QueryParams), of its sequence (kdlg_QuerySequence) and the code preview (kdlg_QueryCode).
void StartQueriesFrames();
// The query and group commands of the object manager's query nodes: the group editor
// (CWT_BuildLocGroup), deleting a query or a group (CWT_DelLocQuery, CWT_DelLocGroup) and
// duplicating into projects (CWT_DuplQGProjekt).
void RegisterQueryCommandMethods(TKolvexMethodHandler& Handler);
// The library's start-up steps (at the user-interface start, before the registration table):
// the frames and dialogs, and the registration of the query commands.
void RegisterQueriesFramesStartupSteps(TKStartupSteps& Steps);
