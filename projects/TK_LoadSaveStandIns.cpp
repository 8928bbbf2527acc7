// Steps of loading and saving an object that other families of the project object and of the
// project fill in. Each body here is the least its caller needs until the family lands; the
// family's own source then takes the operation over and its body here goes. Nothing else lives
// in this file. PROJECT_RegisterLocType is already complete; it waits here for the source of
// project creation and copying.
#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_Tables.h"

// --- Units: no conversion; the object remembers the unit it was loaded for.

void TKClass_KolvexObject::UNITS_PrepareLongNames(TUnitType UnitType)
{
    Q_UNUSED(UnitType);
}

void TKClass_KolvexObject::UNITS_CheckConversion(TUnitType UnitType, const TLTO_TabSet& Tabs)
{
    Q_UNUSED(Tabs);
    LoadedUnitType = quint8(UnitType);
}

// --- The project: object types.

void TKClass_DatabaseProject::PROJECT_RegisterLocType(const QString& NewLTP,
                                                      const IKolvexObjectTypeDefinitions* SourceDefs, bool MustExists)
{
    TPJO_Database& database = DatabaseNeeded();
    if (database.LOCTYPE_Register(NewLTP, SourceDefs, MustExists) == 1) {
        database.PRJDEF_CreateObjectTypeQuery(*FPrjDEF, NewLTP);
        database.PRJDEF_CreateInvTypeQueriesForObjectType(*FPrjDEF, NewLTP);
    }
}
