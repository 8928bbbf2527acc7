#pragma once

class TKStartupSteps;

// The help's start step (user interface): installs the main window's help-manager hook, so that
// the first activation creates the help manager, the destruction frees it and a language change
// opens the zip of the new language; and installs the help requests as the UiContext's help
// service. Stopping the step frees the help window and a manager left and uninstalls both.
void RegisterHelpFramesStartupSteps(TKStartupSteps& Steps);
