// The measurement system tables of a project database and its measurement description.
#include "db/project/PJ_TC.h"

#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

void TPJO_Database::MEASUREMENTS_LoadSystemData()
{
    // The measurement description of the database stays empty until its tables are read here.
}

void TPJO_Database::MEASUREMENTS_SetMESREGFieldIndexes()
{
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(QStringLiteral("MESREG"));
    FMESREGField_PARSMPID = structure ? structure->FieldDefs()->FindFieldIndex(QStringLiteral("PARSMPID")) : -1;
    FMESREGField_KOLVEXGUID = structure ? structure->FieldDefs()->FindFieldIndex(QStringLiteral("KOLVEXGUID")) : -1;
}
