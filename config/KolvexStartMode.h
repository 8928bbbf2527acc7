#pragma once

// The program was started by the automation system (the session bus) to serve a client: the
// folders come from the per-user settings instead of the command line, the action window is
// silent, the main window starts hidden and failures of the start are kept for the client. Set
// by the program block before the start-up runs.
bool KolvexStartedByAutomation();
void SetKolvexStartedByAutomation(bool Value);
