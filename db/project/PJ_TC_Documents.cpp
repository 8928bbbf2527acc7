// The document archive tables of a project database.
#include "db/project/PJ_TC.h"

void TPJO_Database::DOCUMENTS_Check(bool IsEmptyOneTableDB)
{
    // The document tables are not looked for yet; HasADCTabs stays false.
    Q_UNUSED(IsEmptyOneTableDB);
    HasADCTabs = false;
}

void TPJO_Database::DOCUMENTS_DeleteADCObjects(const QString& PRJID, qint32 LOCID)
{
    // Documents exist only with the archive tables, which are not looked for yet: a project
    // has none to delete.
    Q_UNUSED(PRJID);
    Q_UNUSED(LOCID);
}
