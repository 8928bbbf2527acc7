#pragma once

#include <QtCore/QString>

class TKStartupSteps;

// The user's embedded project database, the SQLite file that a first start opens in the
// object manager: "Kolvex.sqlite" in $XDG_DATA_HOME/Kolvex-System/Kolvex/. The main ini file of
// an installation names it as a connection ("Data Source=$%KOLVEXUSERDATA$Kolvex.sqlite").
QString KolvexDefaultProjectDatabaseFile();

// Makes the file a project database when it is missing or holds no table: the file (and its
// folder) is created and gets the system tables of a new database. A file that holds tables is
// never written. True when it prepared the file; raises when the file cannot be prepared.
bool PrepareProjectDatabaseFile(const QString& FileName);
// The same for the user's embedded project database; a failure is reported on the error output
// and the start goes on.
void PrepareDefaultProjectDatabase();

// The start-up steps of the object manager's library: the user's embedded project database is
// prepared after the root objects, before the main window lists the databases.
void RegisterManagerStartupSteps(TKStartupSteps& Steps);
