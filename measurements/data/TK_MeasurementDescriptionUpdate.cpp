#include "measurements/data/TK_MeasurementDescriptionUpdate.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_Plausibility.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace TK_MeasurementDescriptionUpdate_impl {
namespace {

// Appends copies of the items of the old collection whose property 1 (their name) the new one
// lacks (ignoring case).
void KeepOwnItems(TK_Kolvex& Target, const TK_Kolvex& Old, quint8 NameIdent)
{
    for (qsizetype i = 0; i < Old.Count(); ++i) {
        const TK_Kolvex* item = Old.CollectionItemClass(i);
        if (!item)
            continue;
        const QString name = item->GetPVString(NameIdent);
        bool known = false;
        for (qsizetype k = 0; k < Target.Count() && !known; ++k) {
            const TK_Kolvex* own = Target.CollectionItemClass(k);
            known = own && own->GetPVString(NameIdent).compare(name, Qt::CaseInsensitive) == 0;
        }
        if (!known)
            Target.AddClassCopyToCollection(item);
    }
}

void KeepOwnSettings(TKClass_MeasurementDataType& Updated, const TKClass_MeasurementDataType& Old)
{
    KeepOwnItems(*Updated.GetMesPrograms(), *Old.GetMesPrograms(), TKClass_MesProgram::PropName);
    KeepOwnItems(*Updated.GetCompareLists(), *Old.GetCompareLists(), TKClass_CompListGroup::PropName);
    KeepOwnItems(*Updated.GetCalcFormulas(), *Old.GetCalcFormulas(), TKClass_CalcFormula::PropName);
    KeepOwnItems(*Updated.GetPlausibilities(), *Old.GetPlausibilities(), TKClass_Plausibility::PropName);
}

// The file of the dictionary in the folder, found without regard to case; empty when the
// descriptor cannot name a file there or the file is not inside the folder.
QString DictionaryFileIn(const QString& Folder, const QString& Descriptor)
{
    if (Folder.isEmpty() || !IsPlainDictionaryDescriptor(Descriptor))
        return QString();
    const QString base = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(Folder));
    const QString path = EFO_FindPathNoCase(base + Descriptor + QStringLiteral(".KSD"));
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return QString();
    if (QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(QFileInfo(base).absoluteFilePath()))
        return QString();
    return path;
}

} // namespace
} // namespace TK_MeasurementDescriptionUpdate_impl

QStringList DESCRIPTION_SYSTEM_Update(TKClass_MeasurementDescription& Destination,
                                      const TKClass_MeasurementDescription& Source,
                                      const TKClass_DictionaryRegistration* SourceRegistration,
                                      const QString& DestinationFolder, const QString& SourceFolder,
                                      TKClass_DictionaryRegistration* DestinationRegistration)
{
    using namespace TK_MeasurementDescriptionUpdate_impl;
    TKClass_MeasurementDataTypes* roots = Destination.GetDataTypes();
    TKClass_MeasurementInvTypes* invTypes = Destination.GetInvTypes();
    QStringList dictionaries;
    const TKClass_MeasurementDataTypes* sourceRoots = Source.GetDataTypes();
    for (qsizetype i = 0; i < sourceRoots->Count(); ++i) {
        TKClass_MeasurementDataType* source = sourceRoots->DataType(i);
        if (!source)
            continue;
        TKClass_MeasurementDataType* updated = nullptr;
        if (TKClass_MeasurementDataType* old = roots->FindDataType(source->Code())) {
            updated = static_cast<TKClass_MeasurementDataType*>(
                roots->InsertClassCopyToCollection(roots->IndexOf(old), source));
            KeepOwnSettings(*updated, *old);
            roots->FreeCollectionItem(old);
        } else {
            updated = static_cast<TKClass_MeasurementDataType*>(roots->AddClassCopyToCollection(source));
        }
        // The measuring-point types that offer the data type or its sub data types.
        for (const TKClass_MeasurementDataType* type : updated->COMPLEX_GetPointer()) {
            const TKClass_MeasurementInvTypes* sourceTypes = Source.GetInvTypes();
            for (qsizetype t = 0; t < sourceTypes->Count(); ++t) {
                const TKClass_MeasurementInvType* sourceType = sourceTypes->InvType(t);
                if (!sourceType->HasDataType(type->Code()))
                    continue;
                TKClass_MeasurementInvType* own = invTypes->FindInvType(sourceType->Code());
                if (!own)
                    own = invTypes->AddInvType(sourceType->Code(), sourceType->Name(), sourceType->Options());
                if (!own->HasDataType(type->Code()))
                    own->AddDataType(type->Code());
            }
        }
        updated->DICT_COMPLEX_GetList(dictionaries);
    }
    if (!DestinationRegistration)
        return {};
    dictionaries.removeIf([](const QString& descriptor) { return !IsPlainDictionaryDescriptor(descriptor); });
    if (!dictionaries.isEmpty())
        DestinationRegistration->CopyDictionariesByList(dictionaries, SourceRegistration, DestinationFolder, SourceFolder);
    return dictionaries;
}

qint32 DICT_COMPLEX_RemoveUnusedDictionaries(const TKClass_MeasurementDescription& Description,
                                             const QStringList& PreviousDictionaries,
                                             TKClass_DictionaryRegistration& Registration, const QString& Folder,
                                             const TKClass_ObjectTypeDefinitions* Definitions)
{
    using namespace TK_MeasurementDescriptionUpdate_impl;
    QStringList used;
    Description.DICT_COMPLEX_GetList(used);
    qint32 deleted = 0;
    QStringList done;
    for (const QString& descriptor : PreviousDictionaries) {
        if (used.contains(descriptor, Qt::CaseInsensitive) || done.contains(descriptor, Qt::CaseInsensitive))
            continue;
        done.append(descriptor);
        if (!IsPlainDictionaryDescriptor(descriptor) || !Registration.GetRegistrationItemByDescriptor(descriptor))
            continue;
        if (Definitions) {
            TStringList types;
            Definitions->ListOfObjectTypesUseDictionary(descriptor, types, false);
            if (!types.IsEmpty())
                continue;
        }
        const QString file = DictionaryFileIn(Folder, descriptor);
        if (file.isEmpty() || !QFile::remove(file))
            continue;
        Registration.UnLoadDictionary(descriptor);
        Registration.RemoveRegistrationItemByDescriptor(descriptor);
        ++deleted;
    }
    return deleted;
}

void DESCRIPTION_ReduceToObjectTypes(TKClass_MeasurementDescription& Description,
                                     const IKolvexObjectTypeDefinitions& Definitions)
{
    QStringList objectTypes;
    for (qsizetype i = 0; i < Definitions.ObjectTypeCount(); ++i)
        objectTypes.append(Definitions.ObjectTypeEntry(i).Descriptor);
    QStringList offered;
    Description.DATATYPE_ROOT_ObjectTypesDataTypes(Definitions, objectTypes, offered);
    const TKClass_MeasurementDataTypes* roots = Description.GetDataTypes();
    QStringList unused;
    for (qsizetype i = 0; i < roots->Count(); ++i) {
        if (!offered.contains(roots->DataType(i)->Code(), Qt::CaseInsensitive))
            unused.append(roots->DataType(i)->Code());
    }
    for (const QString& code : unused)
        Description.DATATYPE_COMPLEX_DeleteDataType(code);
    QStringList remaining;
    for (const TKClass_MeasurementDataType* type : Description.AllDataTypes())
        remaining.append(type->Code());
    Description.GetInvTypes()->CheckRelations(remaining);
}
