#pragma once

#include <QtCore/QtGlobal>

// The kind of a configured database: only the ADO kind is opened by the connection layer; the
// server kind is reached through the database server.
enum TKDO_DataBaseType : quint8 {
    ADO_DataBase = 0,
    KolvexServer_DataBase = 1,
    Invalid_DataBase = 2,
};
