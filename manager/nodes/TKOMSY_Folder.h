#pragma once

#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

// A folder below a node of the system tree (the folders of the system queries): it shows the
// last folder name of its path and lists its sub-folders (AddFolders).
class TKOMSY_Folder : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_Folder, TKOM_Elementar)
public:
    // The folder, with a trailing "/".
    QString FolderPath;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Folder; }
    QString GetFolderName() const override { return FolderPath; }
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 129; }

protected:
    TKOMSY_Folder() = default;
};
