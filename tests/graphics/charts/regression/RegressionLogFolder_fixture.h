#pragma once

#include "config/TK_KolvexConfig.h"

#include <QtCore/QDir>
#include <QtCore/QString>

// The template of a temporary folder inside the program's log folder (in the tests' private
// data folder), the only place regression logs are written to; the log folder is created.
inline QString RegressionLogFolderTemplate()
{
    QDir().mkpath(KolvexUserLogFolder());
    return KolvexUserLogFolder() + QStringLiteral("testXXXXXX");
}
