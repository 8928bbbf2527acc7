#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// Binds the editor's method forms to their identifiers; run for the main window's handler.
void RegisterLayersEditorMethods(TKolvexMethodHandler& handler);
// Puts the frames of the layer-description generator into the frame-class name index.
void RegisterLayersEditorFrames();
// The library's start-up steps at the user-interface start: the generator's frames, the
// layer-text font back to its defaults, the method registration on the main window's handler,
// and the coded-layer and record mask dialogs for the libraries below.
void RegisterLayersEditorStartupSteps(TKStartupSteps& Steps);
