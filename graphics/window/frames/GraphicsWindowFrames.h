#pragma once

// The start of the graphics window's libraries: the editor options (created, installed as the
// export options and read with the main window's settings) and the frame classes.

class TKStartupSteps;

// The options object and its settings hook (at the services step; stopped at the end).
void StartGraphicsWindow();
void StopGraphicsWindow();
// The libraries' start-up steps (the options; the window bound to its method; the style frames
// by name, before the registration table).
void RegisterGraphicsWindowStartupSteps(TKStartupSteps& Steps);
