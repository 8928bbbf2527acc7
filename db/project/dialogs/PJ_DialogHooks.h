#pragma once

// Connects the project database and the database list to the user interface: the choice of a
// replacement database (the choose-database dialog), and the notices to the main window that
// a database (command 9) or a project (command 10) was opened, the question before a
// data-model change, and the save dialog for a changed document the database cannot take.
// Each notice is queued with its own copy of the name or id; when it is delivered, the main
// window's receiver gets the command with a pointer to that QString as argument, valid while
// it handles the message.
// Called once at start.
void InstallProjectDialogHooks();
void RemoveProjectDialogHooks();

class TKStartupSteps;
// The library's start-up steps: the hooks with the user interface.
void RegisterProjectDialogsStartupSteps(TKStartupSteps& Steps);
