// The document archive tables of a project database.
#include "db/project/PJ_TC.h"

void TPJO_Database::DOCUMENTS_Check(bool IsEmptyOneTableDB)
{
    // The document tables are not looked for yet; HasADCTabs stays false.
    Q_UNUSED(IsEmptyOneTableDB);
    HasADCTabs = false;
}
