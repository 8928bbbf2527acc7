/*
 * Sets up the properties of the classes that describe a node to the measurement editor, collects
 * and lists its measuring-point types, and registers the classes. The InitProperties methods
 * create the numbered properties that the accessors in the header read and write. AddInvType
 * appends entries to the collection and BuildList turns them into captions in the same order, so
 * an index in the list is also an index in the collection. Registration runs as a start-up step,
 * to which the steps of the grain-size configuration are added.
 */
#include "lab/TK_DataEditNodeInfo.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "lab/TK_GrainConfiguration.h"
#include "lab/TK_GrainMain.h"

void TKClass_MESEditInvType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropInvType);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    // The default is written only when InitProperty returns true; the other defaults in these
    // classes follow the same pattern.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRegType))
        SetPVByte(PropRegType, mprt_Unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropSampleTypeName);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropSampleTypeNumber);
}

void TKClass_MESEditInvTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MESEditInvType>());
}

TKClass_MESEditInvType* TKClass_MESEditInvTypes::AddEntry()
{
    return static_cast<TKClass_MESEditInvType*>(AddClassToCollection(ClassOf<TKClass_MESEditInvType>()));
}

qint32 TKClass_MESEditInvTypes::BuildList(QStringList& List) const
{
    List.clear();
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    const QString lastType = ReadSystemRegistryString(key, QString(), QStringLiteral("LastInvType"), QString());
    const qint32 lastSample = ReadSystemRegistryInteger(key, QString(), QStringLiteral("LastSampleType"), 0);
    qint32 picked = -1;
    // No count is asked for: the loop ends at the first index for which InvType gives null, so a
    // gap in the collection would also end the list.
    for (qsizetype i = 0; InvType(i); ++i) {
        const TKClass_MESEditInvType* entry = InvType(i);
        const bool withSample = !entry->SampleTypeName().isEmpty();
        List.append(withSample ? entry->InvTypeName() + QStringLiteral(" : ") + entry->SampleTypeName()
                               : entry->InvTypeName());
        // The first fit wins, because picked is no longer negative after it. Suppose LastInvType
        // is "a" and LastSampleType is 2: entries A with sample number 1 and A with sample number
        // 2 give index 1. If the first A had no sample type name, its number would not be compared
        // and index 0 would be picked.
        if (picked < 0 && entry->InvType().compare(lastType, Qt::CaseInsensitive) == 0 &&
            (!withSample || entry->SampleTypeNumber() == lastSample))
            picked = qint32(i);
    }
    if (List.isEmpty())
        return -1;
    return picked < 0 ? 0 : picked;
}

void TKClass_MESEditInvTypes::AddInvType(const QString& Code, const QString& Name, qint32 RegType,
                                         const QString& CodeTypeName, qint32 CodeTypeNumber)
{
    TKClass_MESEditInvType* entry = AddEntry();
    entry->SetInvType(Code);
    entry->SetInvTypeName(Name);
    // The range is tested before the cast because the property behind it is a byte, which can't
    // hold every qint32.
    entry->SetInvTypeRegType(RegType >= mprt_Unknown && RegType <= mprt_PrbReg ? TMesPointRegType(RegType)
                                                                               : mprt_Unknown);
    entry->SetSampleTypeName(CodeTypeName);
    entry->SetSampleTypeNumber(CodeTypeNumber);
}

void TKClass_DataEditNodeInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_MESEditInvTypes>(), ObjInvTypes);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropNodeUnitConversionType))
        SetPVByte(PropNodeUnitConversionType, uvc_NoConversion);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropNodeUnitDestination))
        SetPVByte(PropNodeUnitDestination, tuc_locreg);
    // Kept as a byte property although its accessors go through GetPVBoolean and SetPVBoolean.
    // Unlike the unit properties, it is given no default here.
    InitProperty(ClassOf<TK_PropertyByte>(), PropReadOnly);
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectType);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRecordUnitConversionType))
        SetPVByte(PropRecordUnitConversionType, uvc_NoConversion);
}

void RegisterLabModelClasses()
{
    RegisterModelClass<TKClass_MESEditInvType>(MESEditInvTypeClassID);
    RegisterModelClass<TKClass_MESEditInvTypes>(MESEditInvTypesClassID);
    RegisterModelClass<TKClass_DataEditNodeInfo>(DataEditNodeInfoClassID);
    RegisterGrainMainClasses();
}

void RegisterLabStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("measurement editor classes"), &RegisterLabModelClasses);
    // This adds more than classes: it also fills the system-file slot with the functions that load
    // and free the grain-size configuration.
    RegisterGrainConfigurationStartupSteps(Steps);
}
