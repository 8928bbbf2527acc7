#include "measurements/TK_MeasurementInvType.h"

void TKClass_MeasurementInvType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataTypes);
}

void TKClass_MeasurementInvType::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    RegType = 0;
}

void TKClass_MeasurementInvType::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_MeasurementInvType>(const_cast<TK_Kolvex*>(source)))
        RegType = other->RegType;
}

QStringList TKClass_MeasurementInvType::GetDataTypes() const
{
    return GetPVString(PropDataTypes).split(u';', Qt::SkipEmptyParts);
}

void TKClass_MeasurementInvType::SetDataTypes(const QStringList& codes)
{
    SetPVString(PropDataTypes, codes.join(u';'));
}

void TKClass_MeasurementInvType::AddDataType(const QString& code)
{
    QStringList codes = GetDataTypes();
    codes.append(code);
    SetDataTypes(codes);
}

bool TKClass_MeasurementInvType::HasDataType(const QString& code) const
{
    return GetDataTypes().contains(code, Qt::CaseInsensitive);
}

void TKClass_MeasurementInvTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MeasurementInvType>());
}

void TKClass_MeasurementInvTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MeasurementInvType>();
}

TKClass_MeasurementInvType* TKClass_MeasurementInvTypes::InvType(qsizetype index) const
{
    return ObjectAs<TKClass_MeasurementInvType>(CollectionItemClass(index));
}

TKClass_MeasurementInvType* TKClass_MeasurementInvTypes::FindInvType(const QString& Code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementInvType* type = InvType(i);
        if (type && type->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

TKClass_MeasurementInvType* TKClass_MeasurementInvTypes::AddInvType(const QString& Code, const QString& Name,
                                                                     quint32 Options)
{
    auto* type = static_cast<TKClass_MeasurementInvType*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementInvType>()));
    type->SetCode(Code);
    type->SetName(Name);
    type->SetOptions(Options);
    return type;
}

QString TKClass_MeasurementInvTypes::GetInvTypeName(const QString& Code) const
{
    const TKClass_MeasurementInvType* type = FindInvType(Code);
    return type ? type->Name() : QString();
}

qint32 TKClass_MeasurementInvTypes::GetRegType(const QString& Code) const
{
    const TKClass_MeasurementInvType* type = FindInvType(Code);
    return type ? type->RegType : 0;
}

void TKClass_MeasurementInvTypes::CheckRelations(const QStringList& ExistingDataTypes)
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TKClass_MeasurementInvType* type = InvType(i);
        QStringList codes = type->GetDataTypes();
        codes.removeIf([&](const QString& code) { return !ExistingDataTypes.contains(code, Qt::CaseInsensitive); });
        type->SetDataTypes(codes);
        if (codes.isEmpty())
            FreeCollectionItem(type);
    }
}

bool TKClass_MeasurementInvTypes::AddPossibleInvTypes(const QStringList& InvTypes,
                                                      const TKClass_MeasurementInvTypes* Source)
{
    bool added = false;
    for (const QString& code : InvTypes) {
        if (code.isEmpty() || FindInvType(code))
            continue;
        const TKClass_MeasurementInvType* known = Source ? Source->FindInvType(code) : nullptr;
        TKClass_MeasurementInvType* type = AddInvType(code, known ? known->Name() : code, known ? known->Options() : 0);
        if (known)
            type->SetDataTypes(known->GetDataTypes());
        added = true;
    }
    return added;
}
