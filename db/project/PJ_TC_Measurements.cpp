// The measurement system tables of a project database and its measurement description.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"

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

void TPJO_Database::MEASUREMENTS_DeleteProject(const QString& ProjectID)
{
    // The data-type tables join this when the measurement description reads its data types;
    // until then only the measurement register holds rows of the project.
    const QString table = KDO_GetPrjTabName(QStringLiteral("MES_MESREG"));
    if (ProjectID.isEmpty() || ProjectID.contains(SingleJoker()) || ProjectID.contains(MultiJoker()) ||
        ProjectID.contains(u'%') || ProjectID.contains(u'_'))
        throw EKolvexError::CreateStrFmt(
            0, QStringLiteral("The measurements of the project %s cannot be selected by its id."), {ProjectID});
    if (!TableInDBExists(table))
        return;
    ExecuteBound(QStringLiteral("DELETE FROM ") + KDO_GetSQLDBTabName(table) + QStringLiteral(" WHERE INVID LIKE ") +
                     Param(0),
                 {ProjectID + MultiJoker()});
}
