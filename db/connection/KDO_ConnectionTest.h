#pragma once

#include <QtCore/QString>

// Tries a connection for the Test button of the connection editor: the connection string's
// parts go to the Qt SQL driver that serves its provider (KDO_ProviderDriver) as connection
// options, the password through the driver's own setter; nothing is pasted into a text. An
// SQLite file is opened read only and must exist. The connection is closed and removed again.
// False with the driver's (or the system's) reason in ErrorText.
bool KDO_TestConnection(const QString& ConnectionString, const QString& Password, QString& ErrorText);
