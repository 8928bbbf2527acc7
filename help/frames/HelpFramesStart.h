#pragma once

class TKStartupSteps;

// The help's start step (user interface): installs the main window's help-manager hook, so that
// the first activation creates the help manager, the destruction frees it and a language change
// opens the zip of the new language. Stopping the step frees a manager left and uninstalls the
// hook.
void RegisterHelpFramesStartupSteps(TKStartupSteps& Steps);
