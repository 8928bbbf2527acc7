#pragma once

// Connects the database layer to the user interface: the login dialog for databases that ask
// for a login, and the busy cursor around command sets. Called once at start.
void InstallKDODialogHooks();
void RemoveKDODialogHooks();
