#include "measurements/TK_MeasurementParameterGroup.h"

#include "core/legacy/KL3_MeasurementDescription.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"

void TKClass_MeasurementParameterGroup::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitKolvexClass(ClassOf<TKClass_FieldDefs>(), ObjParamDefs);
}

TKClass_FieldDefs* TKClass_MeasurementParameterGroup::GetParamDefs() const
{
    return GetObjectAs<TKClass_FieldDefs>(ObjParamDefs);
}

void TKClass_MeasurementParameterGroup::DATRECORD_Get(TKDO_DF_DataRecord& Record, const QString& DataTypeCode) const
{
    Record.SetStringValue(0, DataTypeCode);
    Record.SetStringValue(1, Code());
    Record.SetStringValue(2, Name());
    Record.SetIntValue(3, CollectionIndex() + 1);
    Record.SetIntValue(4, Options());
    Record.SetStringValue(5, DataTypeCode + QStringLiteral("TAB01"));
}

void TKClass_MeasurementParameterGroup::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TIVO_STFGRP>(source);
    if (!old)
        return;
    SetCode(old->IV_Desc);
    SetName(old->IV_Name);
    SetOptions(quint32(old->IV_Options));
    TKClass_FieldDefs* defs = GetParamDefs();
    defs->FreeAll();
    for (qsizetype i = 0; i < old->FieldCount(); ++i) {
        const TIVO_ExtField* field = old->Field(i);
        if (!field)
            continue;
        auto* def = static_cast<TKClass_FieldDef*>(defs->AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>()));
        def->SetExtFieldToGC(field);
        def->SetField_Grp(old->IV_Desc);
    }
}

void TKClass_MeasurementParameterGroups::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MeasurementParameterGroup>());
}

void TKClass_MeasurementParameterGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MeasurementParameterGroup>();
}

TKClass_MeasurementParameterGroup* TKClass_MeasurementParameterGroups::Group(qsizetype index) const
{
    return ObjectAs<TKClass_MeasurementParameterGroup>(CollectionItemClass(index));
}

TKClass_MeasurementParameterGroup* TKClass_MeasurementParameterGroups::FindGroup(const QString& Code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return group;
    }
    return nullptr;
}

TKClass_MeasurementParameterGroup* TKClass_MeasurementParameterGroups::AddGroup(const QString& Code,
                                                                                 const QString& Name, quint32 Options)
{
    auto* group = static_cast<TKClass_MeasurementParameterGroup*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementParameterGroup>()));
    group->SetCode(Code);
    group->SetName(Name);
    group->SetOptions(Options);
    return group;
}
