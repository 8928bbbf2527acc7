// The project manager LOCPRMGR and the project list.
#include "db/project/PJ_TC.h"

void TPJO_Database::PRJMAN_CheckProjectManagerQUARNE(bool IsEmptyOneTableDB)
{
    // Whether the project manager carries the geotechnical project columns; it does not until
    // the project manager is read here.
    Q_UNUSED(IsEmptyOneTableDB);
    QUARNEProjectManager = false;
}
