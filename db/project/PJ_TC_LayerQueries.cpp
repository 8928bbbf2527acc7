// The layer-query result tables of a project database.
#include "db/project/PJ_TC.h"

void TPJO_Database::LAYERQUERIES_CheckTables(bool IsEmptyOneTableDB)
{
    // The layer-query tables are not looked for yet; HasKLQTabs stays false.
    Q_UNUSED(IsEmptyOneTableDB);
    HasKLQTabs = false;
}
