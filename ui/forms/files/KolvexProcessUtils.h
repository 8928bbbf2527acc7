#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// Starting programs and opening files with the user's programs. Programs are started directly
// with an argument list, never through a shell, so no text of a path or a setting can change
// what runs. The show mode and the console of the original interface have no counterpart and
// are ignored.

// Starts the program with the arguments as they stand; with Wait returns when it has ended.
// When it cannot be started, raises EKolvexError whose text is the command line, a line feed
// and the system's error.
void RunCommandLine(const QString& Program, const QStringList& Arguments, quint16 ShowWindow, bool Wait);
// The same with the variables of Environment added to the program's environment (a secret the
// program needs goes there, never into an argument, which every local user can read). With Wait
// a local event loop runs until the program has ended: windows repaint, user input waits.
void RunCommandLine(const QString& Program, const QStringList& Arguments, quint16 ShowWindow, bool Wait,
                    const QProcessEnvironment& Environment);
// The form for command lines stored in the configuration: split once into program and
// arguments (blanks separate, double quotes group, tripled quotes give a quote); the program
// must be an existing executable (a path, or a name found on PATH).
void RunCommandLine(const QString& CommandLine, quint16 ShowWindow, bool Wait);
// The command line shown for a program and its arguments: those holding blanks or quotes are
// quoted.
QString JoinCommandLine(const QString& Program, const QStringList& Arguments);

// The command of the user's default application for files with the extension (with its dot),
// as its desktop entry states it: for display and checks, not to be run. Empty when no
// application is registered.
QString GetShellOpenCommand(const QString& Ext);
// Opens the file with the user's default application (the path is handed over as one
// argument). Raises 1044 naming the file when no application could be started.
void OpenWithAssociatedProgram(const QString& FileName);
// The description of the file type of the extension ("pdf" and ".pdf" alike); empty for an
// empty or unknown extension; the extension, "-" and message 2523 when the type has none.
QString GetFileTypeDescription(const QString& Ext);
