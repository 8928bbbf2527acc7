/*
 * Implements the measuring-point types of a measurement description and the list that holds them.
 * Code, name, options and data type codes live in stored properties, while the register kind is a
 * plain member that SetRegTypes derives from the table structures. Lookups scan the list and
 * ignore case, and the name and register kind queries build on that search. Types added after
 * SetRegTypes has run keep register kind 0 until it runs again.
 */
#include "measurements/TK_MeasurementInvType.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "tables/K3_TC.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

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

// The register kind is no property, so it is copied here; a source of another class leaves it
// unchanged.
void TKClass_MeasurementInvType::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_MeasurementInvType>(const_cast<TK_Kolvex*>(source)))
        RegType = other->RegType;
}

void TKClass_MeasurementInvType::SetToGC(const TIVO_INVTYP& Old)
{
    SetCode(Old.IV_Desc);
    SetName(Old.IV_Name);
    SetOptions(quint32(Old.IV_Options));
    SetDataTypes(Old.DatTypes ? Old.DatTypes->ToQStringList() : QStringList());
}

QStringList TKClass_MeasurementInvType::GetDataTypes() const
{
    // Skipping empty parts makes an empty property an empty list instead of one empty code; "A;;B"
    // gives A and B.
    return GetPVString(PropDataTypes).split(u';', Qt::SkipEmptyParts);
}

void TKClass_MeasurementInvType::SetDataTypes(const QStringList& codes)
{
    // A code must not contain ";", since GetDataTypes would return it as two codes.
    SetPVString(PropDataTypes, codes.join(u';'));
}

void TKClass_MeasurementInvType::AddDataType(const QString& code)
{
    // The whole text is split, extended and written back; a code already present is appended
    // again, so callers wanting unique codes ask HasDataType first.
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

// With duplicate codes the first type in list order is returned.
TKClass_MeasurementInvType* TKClass_MeasurementInvTypes::FindInvType(const QString& Code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementInvType* type = InvType(i);
        if (type && type->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

// Adds without looking for an existing type of the code; AddPossibleInvTypes makes that check
// itself.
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
    // 0 stands both for an unknown code and for a type whose register kind is not determined.
    return type ? type->RegType : 0;
}

void TKClass_MeasurementInvTypes::SetRegTypes(const IKolvexObjectTypeDefinitions* Definitions)
{
    const TKClass_TableStructures* structures = Definitions ? Definitions->GetTableStructures() : nullptr;
    for (qsizetype t = 0; t < Count(); ++t) {
        TKClass_MeasurementInvType* type = InvType(t);
        if (!type)
            continue;
        // Resetting first drops a kind from an earlier call, also when there are no definitions.
        type->RegType = mprt_Unknown;
        for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
            const TKClass_TableStructure* structure = structures->GetTableStructure(i);
            if (!structure ||
                structure->Description()->Tab_InvestigationType().compare(type->Code(), Qt::CaseInsensitive) != 0)
                continue;
            // A matching table of unknown kind does not end the search: if the first match is
            // unknown and the second has a kind, the second decides.
            if (const TMesPointRegType kind = structure->Description()->GetInvTypeRegType(); kind != mprt_Unknown) {
                type->RegType = kind;
                break;
            }
        }
    }
}

void TKClass_MeasurementInvTypes::CheckRelations(const QStringList& ExistingDataTypes)
{
    // Runs backwards because freeing an item shifts those behind it. With only "a" existing, a
    // type offering "A;B" keeps "A" and one offering "B" is freed, as is a type that had no codes
    // before.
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
        // Types added in this loop are found too, so "X", "x" and an empty code add a single type.
        if (code.isEmpty() || FindInvType(code))
            continue;
        const TKClass_MeasurementInvType* known = Source ? Source->FindInvType(code) : nullptr;
        // Without a known source type the new one has options 0 and no data types, so
        // CheckRelations would remove it unless codes are added first.
        TKClass_MeasurementInvType* type = AddInvType(code, known ? known->Name() : code, known ? known->Options() : 0);
        if (known)
            type->SetDataTypes(known->GetDataTypes());
        added = true;
    }
    return added;
}
