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

const TKClass_MeasurementDescription::TInvType* TKClass_MeasurementDescription::FindInvTypeEntry(const QString& Code) const
{
    for (const TInvType& type : FInvTypes) {
        if (type.Code == Code)
            return &type;
    }
    return nullptr;
}

bool TKClass_MeasurementDescription::HasInvType(const QString& Code) const
{
    return FindInvTypeEntry(Code) != nullptr;
}

QString TKClass_MeasurementDescription::GetInvTypeName(const QString& Code) const
{
    const TInvType* type = FindInvTypeEntry(Code);
    return type ? type->Name : QString();
}

qint32 TKClass_MeasurementDescription::GetInvTypeRegType(const QString& Code) const
{
    const TInvType* type = FindInvTypeEntry(Code);
    return type ? type->RegType : 0;
}

void TKClass_MeasurementDescription::AddInvType(const QString& Code, const QString& Name, qint32 RegType)
{
    FInvTypes.append({Code, Name, RegType});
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
