#pragma once

class TKStartupSteps;

// Registers the link-type dialog of cross sections for kdlg_SectionObjectLinkType; removes it.
void RegisterGraphicsSectionsDialogs();
void UnregisterGraphicsSectionsDialogs();
// The library's start-up step (at the user-interface start).
void RegisterGraphicsSectionsFramesStartupSteps(TKStartupSteps& Steps);
