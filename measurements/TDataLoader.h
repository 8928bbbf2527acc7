#pragma once

#include <QtCore/QString>

// The start parameters of the measurement editor that name its database, as an automation
// client gives them: the editor fills the record, the object manager opens the database with it
// (TKOMDB_Databases::OpenDataBaseCOMEditMesData) and clears the password once it has been
// handed on.
struct TDataLoader {
    QString DatabaseName;
    QString UserName;
    QString Password;

    // Overwrites the password's characters and empties it.
    void ClearPassword();
};
