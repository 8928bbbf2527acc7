// The versions of versioned data (layer descriptions, pumping tests, well designs) as the object
// data editor works on them: the table of a chosen version and the moves between versions.
// Nothing is kept here; the version services of the object do the work.

#include "projects/TK_KolvexObject.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

TKClass_Table* TKClass_KolvexObject::EDIT_PrepareVersion(TVersionTableType SType, qint32& Version,
                                                         qsizetype& VersionRecordIndex, QString& MasterTableDesc,
                                                         QString& DetailTableDesc)
{
    qint32 versionField = -1;
    if (!TTABS_GetTITDesc(SType, MasterTableDesc, DetailTableDesc, versionField))
        return nullptr;
    if (Version == -1)
        Version = TTABS_GetFirstVersion(SType);
    // A kind without versions yet passes -1 on; the version creation settles what it means.
    QString titleDesc;
    QString tableDesc;
    return TTABS_CreateNewVersion(SType, Version, titleDesc, tableDesc, VersionRecordIndex);
}

TKClass_Table* TKClass_KolvexObject::EDIT_PrepareVersion(TVersionTableType SType, qint32& Version)
{
    qsizetype index = -1;
    QString master;
    QString detail;
    return EDIT_PrepareVersion(SType, Version, index, master, detail);
}

qint32 TKClass_KolvexObject::EDIT_NavigateVersion(TVersionTableType SType, TEditorNavigation Navigation,
                                                  qsizetype& VersionRecordIndex)
{
    QString titleDesc;
    qint32 versionField = -1;
    if (!TTABS_GetTITDesc(SType, titleDesc, versionField))
        return -1;
    qint32 version = -1;
    if (Navigation == engd_Create) {
        version = TTABS_GetNewVersionNumber(SType);
    } else {
        const TKClass_Table* titles = TABLES_FindTable(titleDesc);
        if (!titles)
            return -1;
        qsizetype position = -1;
        switch (Navigation) {
        case engd_GotoFirst:
            position = 0;
            break;
        case engd_GotoLast:
            position = titles->GetRecordCount() - 1;
            break;
        case engd_GotoPrev:
            position = VersionRecordIndex - 1;
            break;
        case engd_GotoNext:
            position = VersionRecordIndex + 1;
            break;
        case engd_Create:
            break;
        }
        const TKClass_Record* title = titles->FindRecord(position);
        if (!title)
            return -1;
        version = title->GetValueInt(versionField);
    }
    // The editor stays on its version when the new one cannot be made current.
    qsizetype index = VersionRecordIndex;
    if (!TTABS_CreateNewVersion(SType, version, index))
        return -1;
    VersionRecordIndex = index;
    return version;
}
