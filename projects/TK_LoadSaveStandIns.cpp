// Steps of loading and saving an object that other families of the project object and of the
// project fill in. Each body here is the least its caller needs until the family lands; the
// family's own source then takes the operation over and its body here goes. Nothing else lives
// in this file.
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
