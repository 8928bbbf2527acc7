/*
 * Gives the data object a tables object as its child, set up and fetched under the same property,
 * ObjDataTables.
 */
#include "measurements/data/TK_DynamicMeasurementData.h"

#include "tables/TK_Tables.h"

void TKClass_DynamicMeasurementData::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Tables>(), ObjDataTables);
}

TKClass_Tables* TKClass_DynamicMeasurementData::GetDataTables() const
{
    return GetObjectAs<TKClass_Tables>(ObjDataTables);
}
