// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_ObjectTypeDefinitions.h"

#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "config/TK_UserRights.h"
#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_ObjectTypeDefinitions_impl {
namespace {

constexpr TTableTypePrototype kPrototypes[] = {
#include "config/TableTypePrototypes.inc"
};

constexpr quint16 kMsgStructureIncorrect = 1919;
constexpr quint16 kMsgObjectTypeDefinitions = 5518;

// The DIN 4022 head-sheet table of older definitions and the two tables it becomes.
constexpr int kDIN4022FirstFieldCount = 107;
constexpr int kDIN4022KeyFieldCount = 2;
constexpr int kSSGSTDT1FieldCount = 127;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

quint16 tableType(const TKClass_TableStructure& structure)
{
    return structure.Description()->Tab_Type();
}

// The tables that carry an investigation type (besides the main table of type 1).
bool carriesInvType(quint16 type)
{
    return type == 6 || type == 8 || type == 9 || type == 29 || type == 31;
}

const TTableTypePrototype* prototypeOf(quint16 type)
{
    for (const TTableTypePrototype& prototype : kPrototypes) {
        if (prototype.TableType == type)
            return &prototype;
    }
    return nullptr;
}

// Keeps the first count fields of the list.
void cutFields(TKClass_FieldDefs& fields, qsizetype count)
{
    while (fields.Count() > count)
        fields.AtFree(fields.Count() - 1);
}

// The system's definitions and their language-change handler.
struct TGlobal {
    TKOwned<TKClass_ObjectTypeDefinitions> Definitions;
    qint32 LanguageHandlerKey = 0;
};

TGlobal& global()
{
    static TGlobal instance;
    return instance;
}

} // namespace
} // namespace TK_ObjectTypeDefinitions_impl

std::span<const TTableTypePrototype> TableTypePrototypes()
{
    return TK_ObjectTypeDefinitions_impl::kPrototypes;
}

QString TableTypePrototype(quint16 tableType, bool depthNumbered)
{
    const TTableTypePrototype* prototype = TK_ObjectTypeDefinitions_impl::prototypeOf(tableType);
    if (!prototype)
        return QString();
    const QString numbered = QString::fromUtf16(prototype->DepthNumberedPrototype);
    if (depthNumbered && numbered != u"-"_s)
        return numbered;
    return QString::fromUtf16(prototype->Prototype);
}

// ---------------------------------------------------------------------------------------------
// Container and file

void TKClass_ObjectTypeDefinitions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ObjectTypes>(), ObjObjectTypes);
    InitKolvexClass(ClassOf<TKClass_TableStructures>(), ObjTableStructures);
}

QString TKClass_ObjectTypeDefinitions::FileName()
{
    return u"LTPDEF.SYS"_s;
}

QString TKClass_ObjectTypeDefinitions::DefinitionsFileName(const QString& folder)
{
    return EFO_FindPathNoCase(folder + FileName());
}

TKClass_ObjectTypes* TKClass_ObjectTypeDefinitions::GetObjectTypes() const
{
    return GetObjectAs<TKClass_ObjectTypes>(ObjObjectTypes);
}

TKClass_TableStructures* TKClass_ObjectTypeDefinitions::GetTableStructures() const
{
    return GetObjectAs<TKClass_TableStructures>(ObjTableStructures);
}

TKClass_ObjectType* TKClass_ObjectTypeDefinitions::ObjectType(qsizetype index) const
{
    return GetObjectTypes()->ObjectType(index);
}

void TKClass_ObjectTypeDefinitions::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_ObjectTypeDefinitions;
    identifier = STMIdf_ObjectTypeDefinitions;
}

void TKClass_ObjectTypeDefinitions::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_ObjectTypes, ClassOf<TLTO_LTP>(), 0,
            [this](TSObject& root) {
                ConvertFromObject(&root);
                AfterInitProperties();
            },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_ObjectTypeDefinitions::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TLTO_LTP>(source);
    if (!old)
        return;
    GetObjectTypes()->FreeAll();
    GetObjectTypes()->ConvertFromObject(old->LTP_LocTypes.get());
    GetTableStructures()->FreeAll();
    GetTableStructures()->ConvertFromObject(old->LTP_LocTabTy.get());
}

void TKClass_ObjectTypeDefinitions::LoadFromFolder(const QString& folder)
{
    LoadKolvexClassFromFile(DefinitionsFileName(folder), true);
    CheckObjectTypeStructures();
}

void TKClass_ObjectTypeDefinitions::SaveUpdates(const QString& folder)
{
    SaveKolvexClassToFile(DefinitionsFileName(folder));
}

void TKClass_ObjectTypeDefinitions::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    UpdateDependentDefaults();
}

void TKClass_ObjectTypeDefinitions::UpdateDependentDefaults()
{
    const TKClass_ObjectTypes* types = GetObjectTypes();
    if (!types || !GetTableStructures())
        return;
    for (qsizetype i = 0; i < types->Count(); ++i) {
        TKClass_ObjectType* type = types->ObjectType(i);
        if (!type)
            continue;
        type->AddRuntimeObjectTypeVars();
        if (TKClass_ObjectTypeVars* variables = type->GetObjectTypeVars())
            variables->ChangeLongNames();
    }
    CheckStructureUpdate();
}

void TKClass_ObjectTypeDefinitions::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

// ---------------------------------------------------------------------------------------------
// Lookups of object types

TKClass_ObjectType* TKClass_ObjectTypeDefinitions::FindObjectType(const QString& descriptor, bool checkCanCreate) const
{
    TKClass_ObjectType* type = GetObjectTypes()->ObjectTypeByDescriptor(descriptor);
    if (type && checkCanCreate && !type->CanCreate())
        return nullptr;
    return type;
}

bool TKClass_ObjectTypeDefinitions::HasObjectType(const QString& descriptor, bool checkCanCreate) const
{
    return FindObjectType(descriptor, checkCanCreate) != nullptr;
}

QString TKClass_ObjectTypeDefinitions::ObjectTypeDisplayName(const QString& descriptor) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    return type ? type->DisplayName() : QString();
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeIsDocumentDescription(const QString& descriptor) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    return type && type->IsDocumentDescription();
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeIsGraphicAttribute(const QString& descriptor) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    return type && type->IsGraphicAttribute();
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeHasDynamicUnits(const QString& descriptor) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    return type && type->HasDynamicUnits();
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeHasCheckedDefaultTable(const QString& descriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByType(TypeGeneralData, false, -1, descriptor);
    return structure && structure->DefaultTableChecked;
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeHasNoDeleteRecordFlags(const QString& descriptor) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    if (!type)
        return false;
    const TKClass_StringList* tables = type->GetTableNames();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_TableStructure* structure = TableStructureByDescriptor(tables->GetString(i));
        if (structure && structure->Description()->GetOptionBit(TKClass_TableDescription::OptNoDeleteRecord))
            return true;
    }
    return false;
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeNeedLink(const QString& descriptor, TKClass_TableStructure*& structure,
                                                       QString& investigationType) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    if (!type || !type->NeedsLink())
        return false;
    const TKClass_StringList* tables = type->GetTableNames();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_TableStructure* candidate = TableStructureByDescriptor(tables->GetString(i));
        if (candidate && TK_ObjectTypeDefinitions_impl::tableType(*candidate) == TypeLink1) {
            structure = candidate;
            investigationType = candidate->Description()->Tab_InvestigationType();
            return true;
        }
    }
    return false;
}

qint32 TKClass_ObjectTypeDefinitions::ObjectLinkType() const
{
    if (HasTableStructureByType(TypeLink1, false))
        return 1;
    if (HasTableStructureByType(TypeLink2, false))
        return 2;
    return 0;
}

QString TKClass_ObjectTypeDefinitions::FindObjectTypeDescriptorForInvType(const QString& investigationType) const
{
    const TKClass_TableStructure* structure = FindInvTypeStructure(investigationType);
    if (!structure)
        return QString();
    const QString table = structure->Description()->Tab_Desc();
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const TKClass_ObjectType* type = types->ObjectType(i);
        if (type && type->HasTable(table))
            return type->Descriptor();
    }
    return QString();
}

bool TKClass_ObjectTypeDefinitions::NeedStructure(const QString& tableDescriptor) const
{
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const TKClass_ObjectType* type = types->ObjectType(i);
        if (type && type->HasTable(tableDescriptor))
            return true;
    }
    return false;
}

qint32 TKClass_ObjectTypeDefinitions::FindObjectTypeLanguage(const QString& descriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByType(TypeGeneralData, false, -1, descriptor);
    return structure ? structure->Description()->Tab_LanguageID() : -1;
}

qint32 TKClass_ObjectTypeDefinitions::FindMaskLanguage(const QString& descriptor) const
{
    if (HasObjectType(descriptor))
        return FindObjectTypeLanguage(descriptor);
    const TKClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
    return structure ? structure->Description()->Tab_LanguageID() : -1;
}

// ---------------------------------------------------------------------------------------------
// Lookups of tables

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::TableStructureByDescriptor(
    const QString& tableDescriptor, const QString& objectTypeDescriptor) const
{
    if (!objectTypeDescriptor.isEmpty()) {
        const TKClass_ObjectType* type = FindObjectType(objectTypeDescriptor);
        if (!type || !type->HasTable(tableDescriptor))
            return nullptr;
    }
    return GetTableStructures()->TableStructureByDescriptor(tableDescriptor);
}

bool TKClass_ObjectTypeDefinitions::HasTableStructureByDescriptor(const QString& tableDescriptor) const
{
    return TableStructureByDescriptor(tableDescriptor) != nullptr;
}

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::TableStructureByDescriptorExt(
    const QString& tableDescriptor, const QString& objectTypeDescriptor) const
{
    if (TK_ObjectTypeDefinitions_impl::sameText(tableDescriptor, u"->SMPSND"_s) ||
        TK_ObjectTypeDefinitions_impl::sameText(tableDescriptor, u"->MESSND"_s))
        return TableStructureByType(TypeSoundingData, false, -1, objectTypeDescriptor);
    const QString prefix = tableDescriptor.left(4);
    const struct {
        const char16_t* Prefix;
        quint16 TableType;
    } aliases[] = {{u"SV_V", 19}, {u"HNMT", 23}, {u"ABRT", 6}};
    for (const auto& alias : aliases) {
        if (TK_ObjectTypeDefinitions_impl::sameText(prefix, QString::fromUtf16(alias.Prefix)))
            return TableStructureByType(alias.TableType, false, -1, objectTypeDescriptor);
    }
    return TableStructureByDescriptor(tableDescriptor, objectTypeDescriptor);
}

quint16 TKClass_ObjectTypeDefinitions::TableStructureTypeByDescriptorExt(const QString& tableDescriptor,
                                                                        const QString& objectTypeDescriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByDescriptorExt(tableDescriptor, objectTypeDescriptor);
    return structure ? TK_ObjectTypeDefinitions_impl::tableType(*structure) : 0;
}

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::TableStructureByType(quint16 tableType, bool ignoreHidden,
                                                                            qint64 tableOption,
                                                                            const QString& objectTypeDescriptor) const
{
    const TKClass_TableStructures* structures = GetTableStructures();
    QList<TKClass_TableStructure*> candidates;
    if (objectTypeDescriptor.isEmpty()) {
        for (qsizetype i = 0; i < structures->Count(); ++i)
            candidates.append(structures->GetTableStructure(i));
    } else {
        const TKClass_ObjectType* type = FindObjectType(objectTypeDescriptor);
        if (!type)
            return nullptr;
        const TKClass_StringList* tables = type->GetTableNames();
        for (qsizetype i = 0; i < tables->Count(); ++i)
            candidates.append(structures->TableStructureByDescriptor(tables->GetString(i)));
    }
    TKClass_TableStructure* result = nullptr;
    for (TKClass_TableStructure* candidate : std::as_const(candidates)) {
        if (!candidate)
            continue;
        const TKClass_TableDescription& description = *candidate->Description();
        if (description.Tab_Type() != tableType)
            continue;
        if (ignoreHidden && description.UnVisible())
            continue;
        if (tableOption != -1 && qint64(description.Tab_Opt()) != tableOption)
            continue;
        if (!result || description.IsMainTab())
            result = candidate;
    }
    return result;
}

QString TKClass_ObjectTypeDefinitions::TableStructureDescByType(quint16 tableType, bool ignoreHidden,
                                                               qint64 tableOption,
                                                               const QString& objectTypeDescriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByType(tableType, ignoreHidden, tableOption,
                                                                   objectTypeDescriptor);
    return structure ? structure->Description()->Tab_Desc() : QString();
}

bool TKClass_ObjectTypeDefinitions::HasTableStructureByType(quint16 tableType, bool ignoreHidden,
                                                           const QString& objectTypeDescriptor) const
{
    return TableStructureByType(tableType, ignoreHidden, -1, objectTypeDescriptor) != nullptr;
}

void TKClass_ObjectTypeDefinitions::SetTableMainStructureDesc(quint16 tableType, QString& descriptor) const
{
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && structure->ObjectTypeStructureOK(tableType) && structure->Description()->IsMainTab()) {
            descriptor = structure->Description()->Tab_Desc();
            return;
        }
    }
}

bool TKClass_ObjectTypeDefinitions::HasWellDesignTables(bool ignoreHidden, const QString& objectTypeDescriptor) const
{
    for (const quint16 type : {4, 15, 5, 6, 7, 3}) {
        if (HasTableStructureByType(type, ignoreHidden, objectTypeDescriptor))
            return true;
    }
    return false;
}

void TKClass_ObjectTypeDefinitions::FindWellDesignTableDesc(bool workWithVersions, QString& descriptor) const
{
    QList<quint16> order;
    if (workWithVersions)
        order.append(3);
    order += QList<quint16>{4, 15, 5, 6, 7, 3};
    for (const quint16 type : std::as_const(order)) {
        descriptor = TableStructureDescByType(type, false, -1);
        if (!descriptor.isEmpty())
            return;
    }
}

void TKClass_ObjectTypeDefinitions::FindLayerTableDesc(const QString& previousTable, QString& descriptor) const
{
    if (!previousTable.isEmpty() && HasTableStructureByDescriptor(previousTable)) {
        descriptor = previousTable;
        return;
    }
    const TKClass_TableStructures* structures = GetTableStructures();
    for (const quint16 type : {TypeLayers, TypeLayerVersions}) {
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            const TKClass_TableStructure* structure = structures->GetTableStructure(i);
            if (structure && TK_ObjectTypeDefinitions_impl::tableType(*structure) == type &&
                !structure->Description()->UnVisible()) {
                descriptor = structure->Description()->Tab_Desc();
                return;
            }
        }
    }
    descriptor.clear();
}

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::FindInvTypeStructure(const QString& investigationType) const
{
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure &&
            TK_ObjectTypeDefinitions_impl::sameText(structure->Description()->Tab_InvestigationType(), investigationType))
            return structure;
    }
    return nullptr;
}

quint16 TKClass_ObjectTypeDefinitions::TableStructureTypeByInvType(const QString& investigationType) const
{
    const TKClass_TableStructure* structure = FindInvTypeStructure(investigationType);
    return structure ? TK_ObjectTypeDefinitions_impl::tableType(*structure) : 0;
}

qint32 TKClass_ObjectTypeDefinitions::FindInvTypeLanguage(const QString& investigationType) const
{
    const TKClass_TableStructure* structure = FindInvTypeStructure(investigationType);
    return structure ? structure->Description()->Tab_LanguageID() : -1;
}

qint32 TKClass_ObjectTypeDefinitions::GetRegisterType(const QString& investigationType) const
{
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure ||
            !TK_ObjectTypeDefinitions_impl::sameText(structure->Description()->GetInvTypeDesc(), investigationType))
            continue;
        const quint16 type = TK_ObjectTypeDefinitions_impl::tableType(*structure);
        if (type == TypeSamples)
            return 2;
        if (type == 6 || type == 8 || type == 29 || type == 31)
            return 1;
    }
    return 0;
}

void TKClass_ObjectTypeDefinitions::GetObjectTypeInvTypes(const QString& descriptor, TStringList& list) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    if (!type)
        return;
    const TKClass_StringList* tables = type->GetTableNames();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_TableStructure* structure = TableStructureByDescriptor(tables->GetString(i));
        if (!structure)
            continue;
        const QString code = structure->Description()->Tab_InvestigationType();
        if (code.size() == 3)
            list.Add(code);
    }
}

bool TKClass_ObjectTypeDefinitions::ObjectTypeHasInvType(const QString& descriptor,
                                                         const QString& investigationType) const
{
    TStringList codes;
    GetObjectTypeInvTypes(descriptor, codes);
    for (qsizetype i = 0; i < codes.Count(); ++i) {
        if (TK_ObjectTypeDefinitions_impl::sameText(codes.Strings(i), investigationType))
            return true;
    }
    return false;
}

void TKClass_ObjectTypeDefinitions::GetAllInvTypes(TStringList& list) const
{
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        if (const TKClass_ObjectType* type = types->ObjectType(i))
            GetObjectTypeInvTypes(type->Descriptor(), list);
    }
}

void TKClass_ObjectTypeDefinitions::GetObjectInvTypes(const TStringList& objectTypes, TStringList& list) const
{
    for (qsizetype i = 0; i < objectTypes.Count(); ++i)
        GetObjectTypeInvTypes(objectTypes.Strings(i), list);
}

TKClass_FieldDef* TKClass_ObjectTypeDefinitions::FindGeneralDataField(const QString& descriptor,
                                                                     const QString& fieldName) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    if (!type)
        return nullptr;
    const TKClass_StringList* tables = type->GetTableNames();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_TableStructure* structure = TableStructureByDescriptor(tables->GetString(i));
        if (!structure || !structure->ObjectTypeStructureOK(TypeGeneralData))
            continue;
        if (TKClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(fieldName))
            return field;
    }
    return nullptr;
}

TKClass_FieldDef* TKClass_ObjectTypeDefinitions::GetTableField(const QString& tableDescriptor,
                                                              const QString& fieldName, qint32& index) const
{
    index = -1;
    const TKClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    if (!structure)
        return nullptr;
    TKClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(fieldName, index);
    if (!field)
        index = -1;
    return field;
}

bool TKClass_ObjectTypeDefinitions::TableHasField(const QString& tableDescriptor, const QString& fieldName) const
{
    qint32 index = -1;
    return GetTableField(tableDescriptor, fieldName, index) != nullptr;
}

IKolvexDictionary* TKClass_ObjectTypeDefinitions::GetFieldDictionary(const QString& tableDescriptor,
                                                                     const QString& fieldName) const
{
    const TKClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    return structure ? structure->GetFieldDictionary(fieldName) : nullptr;
}

bool TKClass_ObjectTypeDefinitions::GeneralDataGridAllowed(const QString& descriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByType(TypeGeneralData, false, -1, descriptor);
    return structure && !structure->Description()->IsClassData();
}

bool TKClass_ObjectTypeDefinitions::HasCheckedHistoryTable(const QString& tableDescriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    return structure && structure->HistoryTableFieldDefs();
}

// ---------------------------------------------------------------------------------------------
// Building and editing

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::AppendStructure()
{
    return static_cast<TKClass_TableStructure*>(
        GetTableStructures()->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
}

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::AddRuntimeStructure(const QString& objectTypeDescriptor,
                                                                           const QString& tableDescriptor,
                                                                           const QString& tableName, quint16 language,
                                                                           quint16 tableType, quint32 flags)
{
    TKClass_TableStructure* structure = AppendStructure();
    TKClass_TableDescription& description = *structure->Description();
    description.SetTab_Desc(tableDescriptor);
    description.SetTab_Name(tableName);
    description.SetTab_Opt(flags);
    description.SetTab_Type(tableType);
    description.SetTab_LanguageID(language);
    structure->FieldDefs()->AddField(u"LOCID"_s, u"N"_s, 4, 0);
    structure->FieldDefs()->AddField(u"RECID"_s, u"N"_s, 4, 0);
    structure->ObjectTypeStructureChecked = true;
    if (TKClass_ObjectType* type = FindObjectType(objectTypeDescriptor))
        type->GetTableNames()->AddString(tableDescriptor);
    return structure;
}

void TKClass_ObjectTypeDefinitions::AddObjectType(const IKolvexObjectTypeDefinitions& source,
                                                  const QString& descriptor, bool updateStructures)
{
    const qsizetype sourceIndex = source.ObjectTypeIndex(descriptor);
    if (HasObjectType(descriptor) || sourceIndex < 0)
        return;
    // A copy of the source's type, with its variables when the source holds the model classes.
    TKClass_ObjectType* type = nullptr;
    const auto* sourceDefinitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&source);
    if (const TKClass_ObjectType* from = sourceDefinitions ? sourceDefinitions->ObjectType(sourceIndex) : nullptr) {
        type = static_cast<TKClass_ObjectType*>(GetObjectTypes()->AddClassCopyToCollection(from));
    } else {
        AppendObjectType(source.ObjectTypeEntry(sourceIndex));
        type = GetObjectTypes()->ObjectType(GetObjectTypes()->Count() - 1);
    }
    const TKClass_StringList* tables = type->GetTableNames();
    QStringList tableNames;
    for (qsizetype i = 0; i < tables->Count(); ++i)
        tableNames.append(tables->GetString(i));
    CopyObjectTypeTables(source, tableNames, updateStructures);
}

void TKClass_ObjectTypeDefinitions::RemoveObjectType(const QString& descriptor)
{
    TKClass_ObjectTypes* types = GetObjectTypes();
    const qsizetype index = types->ObjectTypeIndex(descriptor);
    if (index < 0)
        return;
    types->AtFree(index);
    types->SetSortIDsByOrder();
    TKClass_TableStructures* structures = GetTableStructures();
    bool removed = false;
    for (qsizetype i = structures->Count() - 1; i >= 0; --i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && !NeedStructure(structure->Description()->Tab_Desc())) {
            structures->AtFree(i);
            removed = true;
        }
    }
    if (removed)
        structures->SetSortIDsByOrder();
}

bool TKClass_ObjectTypeDefinitions::RenameField(const QString& tableDescriptor, const QString& oldName,
                                                const QString& newName)
{
    qint32 index = -1;
    TKClass_FieldDef* field = GetTableField(tableDescriptor, oldName, index);
    if (!field)
        return false;
    field->SetField_Name(newName);
    return true;
}

void TKClass_ObjectTypeDefinitions::GeneralDataBuildTableStructure(const QString& descriptor,
                                                                   TKClass_TableStructure* structure) const
{
    const TKClass_ObjectType* type = FindObjectType(descriptor);
    if (!type || !structure)
        return;
    const TKClass_TableStructure* main = TableStructureByType(TypeGeneralData, false, -1, descriptor);
    if (main)
        structure->AssignClass(main);
    const QString mainDescriptor = main ? main->Description()->Tab_Desc() : QString();
    TKClass_FieldDefs* fields = structure->FieldDefs();
    const TKClass_StringList* tables = type->GetTableNames();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_TableStructure* other = TableStructureByDescriptor(tables->GetString(i));
        if (!other || !other->ObjectTypeStructureOK(TypeGeneralData) ||
            TK_ObjectTypeDefinitions_impl::sameText(other->Description()->Tab_Desc(), mainDescriptor))
            continue;
        const TKClass_FieldDefs* otherFields = other->FieldDefs();
        for (qsizetype f = 0; f < otherFields->Count(); ++f) {
            const TKClass_FieldDef* field = otherFields->GetFieldDef(f);
            if (field && !fields->HasField(field->Field_Name()))
                fields->AddClassCopyToCollection(field);
        }
    }
    structure->Description()->SetTab_Desc(type->Descriptor());
}

void TKClass_ObjectTypeDefinitions::ResetGeneralDataDefaults(const IKolvexObjectTypeDefinitions& destination) const
{
    const TKClass_TableStructures* structures = GetTableStructures();
    const TKClass_TableStructures* destinationStructures = destination.GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || !structure->ObjectTypeStructureOK(TypeGeneralData))
            continue;
        const TKClass_TableStructure* target =
            destinationStructures->TableStructureByDescriptor(structure->Description()->Tab_Desc());
        if (!target)
            continue;
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        for (qsizetype f = 2; f < fields->Count(); ++f) {
            const TKClass_FieldDef* field = fields->GetFieldDef(f);
            if (!field)
                continue;
            if (TKClass_FieldDef* targetField = target->FieldDefs()->FindFieldDef(field->Field_Name()))
                targetField->SetField_Def(field->Field_Def());
        }
    }
}

void TKClass_ObjectTypeDefinitions::CheckStructureUpdate()
{
    using namespace TK_ObjectTypeDefinitions_impl;
    TKClass_TableStructures* structures = GetTableStructures();
    const TKClass_ObjectTypes* types = GetObjectTypes();
    if (!structures || !types)
        return;
    // 1. The DIN 4022 head-sheet table becomes two tables.
    if (const TKClass_TableStructure* din = structures->TableStructureByDescriptor(u"DINT4022"_s)) {
        auto* first = static_cast<TKClass_TableStructure*>(structures->AddClassCopyToCollection(din));
        cutFields(*first->FieldDefs(), kDIN4022FirstFieldCount);
        first->Description()->SetTab_Desc(u"D4022_01"_s);
        first->Description()->SetTab_Name(u"Angaben zum Kopfblatt DIN 4022 (01)"_s);
        for (qsizetype t = 0; t < types->Count(); ++t) {
            TKClass_StringList* tables = types->ObjectType(t)->GetTableNames();
            for (qsizetype i = 0; i < tables->Count(); ++i) {
                if (sameText(tables->GetString(i), u"DINT4022"_s))
                    tables->SetString(i, u"D4022_01"_s);
            }
        }
        auto* second = static_cast<TKClass_TableStructure*>(structures->AddClassCopyToCollection(din));
        TKClass_FieldDefs* secondFields = second->FieldDefs();
        cutFields(*secondFields, kDIN4022KeyFieldCount);
        const TKClass_FieldDefs* dinFields = din->FieldDefs();
        quint16 counter = kDIN4022KeyFieldCount + 1;
        for (qsizetype f = kDIN4022KeyFieldCount; f < dinFields->Count(); ++f) {
            const TKClass_FieldDef* field = dinFields->GetFieldDef(f);
            if (!field || first->FieldDefs()->HasField(field->Field_Name()))
                continue;
            auto* copy = static_cast<TKClass_FieldDef*>(secondFields->AddClassCopyToCollection(field));
            copy->SetField_Cnt(counter++);
        }
        second->Description()->SetTab_Desc(u"D4022_02"_s);
        second->Description()->SetTab_Name(u"Angaben zum Kopfblatt DIN 4022 (02)"_s);
        for (qsizetype t = 0; t < types->Count(); ++t) {
            TKClass_StringList* tables = types->ObjectType(t)->GetTableNames();
            if (tables->HasString(u"D4022_01"_s, true) && !tables->HasString(u"D4022_02"_s, true))
                tables->AddString(u"D4022_02"_s);
        }
        structures->DeleteTableStructure(u"DINT4022"_s);
        structures->SetSortIDsByOrder();
    }
    // 2. The table SSGSTDT1 keeps its first 127 fields.
    if (TKClass_TableStructure* table = structures->TableStructureByDescriptor(u"SSGSTDT1"_s))
        cutFields(*table->FieldDefs(), kSSGSTDT1FieldCount);
    // 3. The dictionaries of the FESK network's master data.
    if (SpecialFunctionFNetworkFESK()) {
        if (const TKClass_TableStructure* table = structures->TableStructureByDescriptor(u"S3STAMM"_s)) {
            if (TKClass_FieldDef* field = table->FieldDefs()->FindFieldDef(u"TK5"_s))
                field->SetField_Dic(u"WTDGK5"_s);
            if (TKClass_FieldDef* field = table->FieldDefs()->FindFieldDef(u"BOHRPUNKTK"_s))
                field->SetField_Dic(u"WTBPKART"_s);
        }
    }
}

void TKClass_ObjectTypeDefinitions::CheckObjectTypeStructures()
{
    using namespace TK_ObjectTypeDefinitions_impl;
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure)
            continue;
        TKClass_TableDescription& description = *structure->Description();
        try {
            // Every name goes into statements on the project databases as it stands.
            structure->FieldDefs()->CheckPlainFieldNames();
            const quint16 type = description.Tab_Type();
            const TTableTypePrototype* prototypeRow = prototypeOf(type);
            if (!prototypeRow)
                continue;
            const TKClass_TableStructure* prototype =
                GetSystemStructure(TableTypePrototype(type, description.IsDepthNumb()));
            if (!prototype)
                continue;
            structure->FieldDefs()->CompareFieldDefs(prototype->FieldDefs(),
                                                     static_cast<qint32>(prototype->FieldDefs()->Count()));
            structure->ObjectTypeStructureChecked = true;
            if (prototypeRow->Padded || (type == TypeGeneralData && description.IsMainTab()))
                description.CorrectInvType();
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 2, kMsgStructureIncorrect, {description.Tab_Desc(), description.Tab_Name()});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Checks

bool TKClass_ObjectTypeDefinitions::CheckAllFldCnt(QString& tableName) const
{
    tableName.clear();
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && !structure->FieldDefs()->FldCntOK()) {
            tableName = structure->Description()->Tab_Name();
            return false;
        }
    }
    return true;
}

bool TKClass_ObjectTypeDefinitions::CheckInvTypes(QString& tableName) const
{
    tableName.clear();
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure)
            continue;
        const TKClass_TableDescription& description = *structure->Description();
        const quint16 type = description.Tab_Type();
        const bool carries = TK_ObjectTypeDefinitions_impl::carriesInvType(type) ||
                             (type == TypeGeneralData && description.IsMainTab());
        if (carries && description.Tab_InvestigationType().size() < 3) {
            tableName = description.Tab_Name();
            return false;
        }
    }
    return true;
}

bool TKClass_ObjectTypeDefinitions::SearchReservedWords(TStringList& found) const
{
    bool any = false;
    const QStringList& words = ReservedWords();
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure)
            continue;
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        for (qsizetype f = 0; f < fields->Count(); ++f) {
            const TKClass_FieldDef* field = fields->GetFieldDef(f);
            if (!field)
                continue;
            for (const QString& word : words) {
                if (TK_ObjectTypeDefinitions_impl::sameText(field->Field_Name(), word)) {
                    found.Add(structure->Description()->Tab_Desc() + u":  " + word);
                    any = true;
                    break;
                }
            }
        }
    }
    return any;
}

// ---------------------------------------------------------------------------------------------
// IKolvexObjectTypeDefinitions

qsizetype TKClass_ObjectTypeDefinitions::ObjectTypeCount() const
{
    return GetObjectTypes()->Count();
}

TKolvexObjectTypeEntry TKClass_ObjectTypeDefinitions::ObjectTypeEntry(qsizetype index) const
{
    // At raises the list-index error outside the list.
    const auto* type = ObjectAs<TKClass_ObjectType>(GetObjectTypes()->At(index));
    TKolvexObjectTypeEntry entry;
    if (!type)
        return entry;
    entry.Descriptor = type->Descriptor();
    entry.Name = type->DisplayName();
    entry.Options = type->Options();
    const TKClass_StringList* tables = type->GetTableNames();
    for (qsizetype i = 0; i < tables->Count(); ++i)
        entry.TableNames.append(tables->GetString(i));
    return entry;
}

qsizetype TKClass_ObjectTypeDefinitions::ObjectTypeIndex(const QString& descriptor) const
{
    return GetObjectTypes()->ObjectTypeIndex(descriptor);
}

void TKClass_ObjectTypeDefinitions::AppendObjectType(const TKolvexObjectTypeEntry& entry)
{
    auto* type = static_cast<TKClass_ObjectType*>(GetObjectTypes()->AddClassToCollection(ClassOf<TKClass_ObjectType>()));
    type->SetDescriptor(entry.Descriptor);
    type->SetDisplayName(entry.Name);
    type->SetOptions(entry.Options);
    for (const QString& table : entry.TableNames)
        type->GetTableNames()->AddString(table);
}

TKolvexObjectTypeDefinitionsPtr TKClass_ObjectTypeDefinitions::CreateCopy() const
{
    TKOwned<TK_Kolvex> copy = TK_Kolvex::CreateCopy();
    copy->ParentKolvex = nullptr;
    return TKolvexObjectTypeDefinitionsPtr(static_cast<TKClass_ObjectTypeDefinitions*>(copy.release()));
}

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectTypeDefinition

void TKClass_ObjectTypeDefinition::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ObjectTypeDefinitions>(), ObjObjectTypeDefinitions);
}

void TKClass_ObjectTypeDefinition::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    if (const IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries(); !FDictionaryRegistration && dictionaries)
        FDictionaryRegistration.reset(dictionaries->CreateDictionaryRegistration());
    if (!FDictionaryRegistration && GetKolvexClass(DictionaryRegistrationClassID))
        FDictionaryRegistration = CreateClassByID(DictionaryRegistrationClassID);
    if (!FMSKReg)
        FMSKReg = CreateKolvexInputMaskRegistration();
}

void TKClass_ObjectTypeDefinition::FreeRuntimeFields()
{
    FMSKReg.reset();
    FDictionaryRegistration.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_ObjectTypeDefinitions* TKClass_ObjectTypeDefinition::GetObjectTypeDefinitions() const
{
    return GetObjectAs<TKClass_ObjectTypeDefinitions>(ObjObjectTypeDefinitions);
}

QString TKClass_ObjectTypeDefinition::UserClassName() const
{
    return MessageText(TK_ObjectTypeDefinitions_impl::kMsgObjectTypeDefinitions);
}

qint32 TKClass_ObjectTypeDefinition::ClassImageIndex() const
{
    return 462;
}

void TKClass_ObjectTypeDefinition::TreeViewUI_CreateChildNodes()
{
    if (const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions()) {
        TreeViewUI_AddChildClass(definitions->GetObjectTypes());
        TreeViewUI_AddChildClass(definitions->GetTableStructures());
    }
    if (FMSKReg) {
        if (TKClass_InputMaskRegistrationItems* items = FMSKReg->GetRegistrationItems())
            TreeViewUI_AddChildClass(items);
    }
    if (FDictionaryRegistration) {
        // The registration items are the registration's child 1.
        if (TK_Kolvex* items = FDictionaryRegistration->GetObjectAs<TK_Kolvex>(1))
            TreeViewUI_AddChildClass(items);
    }
}

// ---------------------------------------------------------------------------------------------
// The system's object type definitions

void CreateObjectTypeDefinitions()
{
    using namespace TK_ObjectTypeDefinitions_impl;
    FreeObjectTypeDefinitions();
    TGlobal& state = global();
    state.Definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    InstallKolvexObjectTypeDefinitions(state.Definitions.get());
    state.LanguageHandlerKey = AddLanguageChangedHandler([] {
        if (TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
            definitions->UpdateDependentDefaults();
    });
}

void FreeObjectTypeDefinitions()
{
    using namespace TK_ObjectTypeDefinitions_impl;
    TGlobal& state = global();
    if (state.LanguageHandlerKey != 0) {
        RemoveLanguageChangedHandler(state.LanguageHandlerKey);
        state.LanguageHandlerKey = 0;
    }
    if (state.Definitions && KolvexObjectTypeDefinitions() == state.Definitions.get())
        InstallKolvexObjectTypeDefinitions(nullptr);
    state.Definitions.reset();
}

TKClass_ObjectTypeDefinitions* ObjectTypeDefinitions()
{
    return TK_ObjectTypeDefinitions_impl::global().Definitions.get();
}

namespace TK_ObjectTypeDefinitions_impl {
namespace {

// The languages of inventory types for the readers of previous-version measurement
// descriptions, from the system's object type definitions.
class TInvTypeLanguages final : public IKolvexInvTypeLanguages {
public:
    bool ObjectTypeDefinitionsLoaded() const override { return ObjectTypeDefinitions() != nullptr; }
    int FindInvTypeLanguage(const QString& invTypeDescriptor) const override
    {
        const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        return definitions ? definitions->FindInvTypeLanguage(invTypeDescriptor) : -1;
    }
};

TInvTypeLanguages& invTypeLanguages()
{
    static TInvTypeLanguages languages;
    return languages;
}

} // namespace
} // namespace TK_ObjectTypeDefinitions_impl

void InstallObjectTypeServices()
{
    SetKolvexObjectTypeDefinitionsFactory([] {
        return TKolvexObjectTypeDefinitionsPtr(TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>().release());
    });
    SetKolvexUserRightsFactory(
        [] { return TKolvexUserRightsPtr(TK_Kolvex::CreateRoot<TKClass_UserRights>().release()); });
    InstallKolvexInvTypeLanguages(&TK_ObjectTypeDefinitions_impl::invTypeLanguages());
}

void UninstallObjectTypeServices()
{
    SetKolvexObjectTypeDefinitionsFactory({});
    SetKolvexUserRightsFactory({});
    if (&KolvexInvTypeLanguages() == &TK_ObjectTypeDefinitions_impl::invTypeLanguages())
        InstallKolvexInvTypeLanguages(nullptr);
}
