/*
 * Names a folder node by the end of its path: "C:/q/sub/" shows as "sub".
 */
#include "manager/nodes/TKOMSY_Folder.h"

#include <QtCore/QDir>

QString TKOMSY_Folder::UserClassName() const
{
    return QDir(FolderPath).dirName();
}
