// The editing helpers of TKClass_MeasurementDataType that read the project database.
#include "measurements/TK_MeasurementDataType.h"

#include "db/project/PJ_TC.h"
#include "tables/TK_FieldDef.h"

void TKClass_MeasurementDataType::MESPARAM_DATATYPE_ReduceListByLabor(QStringList& FieldNames,
                                                                      const TPJO_Database& Database) const
{
    const QString laboratory = Database.USERRIGHTS_GetLabParams().trimmed();
    if (laboratory.isEmpty())
        return;
    QStringList kept;
    for (const QString& name : FieldNames) {
        const TKClass_FieldDef* param = MESPARAM_DATTYPE_FindFieldDef(name);
        if (param && param->IsAssigned2Lab(laboratory))
            kept.append(name);
    }
    FieldNames = kept;
}
