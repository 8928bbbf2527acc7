#include "measurements/TK_MeasurementDescription.h"

#include "core/model/TK_ClassRegistry.h"

void TKClass_MeasurementDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
}

qsizetype TKClass_MeasurementDescription::DataTypeCount() const
{
    // The data types are not part of the description yet.
    return 0;
}

void TKClass_MeasurementDescription::USERRIGHTS_SetDataTypeOptions(const QStringList& DataTypeRights)
{
    // Every right names a data type; without data types there is nothing to restrict.
    Q_UNUSED(DataTypeRights);
}

const QList<TK_KolvexClass>& MeasurementsModelClasses()
{
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_MeasurementDescription>(),
    };
    return classes;
}

void RegisterMeasurementsModelClasses()
{
    RegisterModelClass<TKClass_MeasurementDescription>(MeasurementDescriptionClassID);
}
