#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// A few facts about the system the program runs on.

// The name of the logged-on user from the account database (the real user id), trimmed; empty
// when the system knows no name for the user or the name is longer than 40 characters. The
// name identifies nobody: it is what the account database says, not a proven identity.
QString GetWindowsUserName();
QString GetWindowsUserNameUpper();

// The first character of the user locale's decimal separator.
QChar GetLocaleDecimalSeparator();

// Kept for the callers that choose between old and new system dialogs: always true here.
bool IsWindowsVistaOrLater();

// The number of bytes the memory manager has handed out and not taken back.
quint64 GetAllocatedMemory();
