#include "measurements/data/TK_KMesImportRecordInfo.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"

void TKClass_KMesImportRecordValueInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropFieldIndex);
    InitProperty(ClassOf<TK_PropertyByte>(), PropValueState);
    InitProperty(ClassOf<TK_PropertyString>(), PropHint);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsUpdate);
}

TKMesImportValueState TKClass_KMesImportRecordValueInfo::ValueState() const
{
    const quint8 value = GetPVByte(PropValueState);
    return value <= kmivs_IsInValidEmpty ? static_cast<TKMesImportValueState>(value) : kmivs_IsInValid;
}

void TKClass_KMesImportRecordValueInfos::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KMesImportRecordValueInfo>());
}

void TKClass_KMesImportRecordValueInfos::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KMesImportRecordValueInfo>();
}

TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::ValueInfo(qsizetype index) const
{
    return ObjectAs<TKClass_KMesImportRecordValueInfo>(CollectionItemClass(index));
}

TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::FindValueInfo(qint32 fieldIndex) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_KMesImportRecordValueInfo* info = ValueInfo(i); info && info->FieldIndex() == fieldIndex)
            return info;
    return nullptr;
}

TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::AddUpdateInfo(qint32 fieldIndex,
                                                                                     const QString& hint)
{
    TKClass_KMesImportRecordValueInfo* info = FindValueInfo(fieldIndex);
    if (info && !info->IsUpdate())
        return info;
    if (!info) {
        info = static_cast<TKClass_KMesImportRecordValueInfo*>(
            AddClassToCollection(TK_KolvexClass::Of<TKClass_KMesImportRecordValueInfo>()));
        info->SetFieldIndex(fieldIndex);
    }
    info->SetIsUpdate(true);
    info->SetValueState(kmivs_IsValid);
    info->SetCellHint(hint);
    return info;
}

TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::AddValidInfo(qint32 fieldIndex,
                                                                                    TKMesImportValueState state,
                                                                                    const QString& errorMessage)
{
    TKClass_KMesImportRecordValueInfo* info = FindValueInfo(fieldIndex);
    if (!info) {
        info = static_cast<TKClass_KMesImportRecordValueInfo*>(
            AddClassToCollection(TK_KolvexClass::Of<TKClass_KMesImportRecordValueInfo>()));
        info->SetFieldIndex(fieldIndex);
    }
    info->SetIsUpdate(false);
    info->SetValueState(state);
    info->SetCellHint(errorMessage);
    return info;
}

void TKClass_KMesImportRecordInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRecordState))
        SetRecordState(kmirs_NewIgnore);
    InitKolvexClass(ClassOf<TKClass_KMesImportRecordValueInfos>(), ObjValueInfos);
}

TKMesImportRecordState TKClass_KMesImportRecordInfo::GetRecordState() const
{
    const quint8 value = GetPVByte(PropRecordState);
    return value <= kmirs_ErrorInSampleData ? static_cast<TKMesImportRecordState>(value) : kmirs_NewIgnore;
}

bool TKClass_KMesImportRecordInfo::IsImported() const
{
    const TKMesImportRecordState state = GetRecordState();
    return state == kmirs_NewImport || state == kmirs_UpdateImport;
}

TKMesImportValueState TKClass_KMesImportRecordInfo::ImportValueState(qint32 fieldIndex) const
{
    const TKClass_KMesImportRecordValueInfo* info = GetValueInfos()->FindValueInfo(fieldIndex);
    return info && !info->IsUpdate() ? info->ValueState() : kmivs_IsValid;
}

void TKClass_KMesImportRecordInfo::AddValidInfo(qint32 fieldIndex, TKMesImportValueState state,
                                                const QString& errorMessage)
{
    GetValueInfos()->AddValidInfo(fieldIndex, state, errorMessage);
}

void RegisterKMesImportRecordInfoClasses()
{
    RegisterModelClass<TKClass_KMesImportRecordInfo>(KMesImportRecordInfoClassID);
    RegisterModelClass<TKClass_KMesImportRecordValueInfo>(KMesImportRecordValueInfoClassID);
    RegisterModelClass<TKClass_KMesImportRecordValueInfos>(KMesImportRecordValueInfosClassID);
}
