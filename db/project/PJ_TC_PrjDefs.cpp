// The stored queries and groups of a project database (SYS_PRJDEFS).
#include "db/project/PJ_TC.h"

void TPJO_Database::PRJDEF_LoadDatabaseDEFs()
{
    // The database-wide stored queries are not read yet; LastPrjDefObjID stays 0.
}
