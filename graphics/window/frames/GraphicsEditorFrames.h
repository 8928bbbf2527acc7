#pragma once

// The editor frames of the document itself and of selections: the document frame, the element
// name with its layer and drawing order, the multiple selection and its group commands, the
// complex group's placement and options, the element list and the drawing layers. Registered
// by name, so that the frame-class registration table's rows for them switch on.
void RegisterGraphicsEditorFrames();
