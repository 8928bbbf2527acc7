#pragma once

class TKStartupSteps;

// Registers the link-type dialog of cross sections for kdlg_SectionObjectLinkType; removes it.
void RegisterGraphicsSectionsDialogs();
void UnregisterGraphicsSectionsDialogs();
// Names the section and scene frames for the registration table, with the ruler scene's frame
// key, and gives depth scales in section scenes their section's elevations; the stop takes
// the elevations back.
void StartGraphicsSectionsFrames();
void StopGraphicsSectionsFrames();
// The library's start-up steps (at the user-interface start).
void RegisterGraphicsSectionsFramesStartupSteps(TKStartupSteps& Steps);
