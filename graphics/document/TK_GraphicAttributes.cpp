// STORED FORMAT: attribute definitions, attribute records and data-source links. A change needs
// a round-trip test.
#include "graphics/document/TK_GraphicAttributes.h"

#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStringList.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

namespace TK_GraphicAttributes_impl {
namespace {

// Keeps the attribute definitions of a graphic document, the attribute values and data source of
// an element, and a holder for a loaded project object. Definitions come in by descriptor or from
// a previous-version record; both ways find an object type and end in SetFromObjectType, which
// rewrites the description and the line and polyline structures together. The stored parts are
// properties and sub-objects set up in InitProperties. AttributeType and the loaded object are
// runtime fields instead, so they depend on the runtime overrides of their classes.
constexpr quint16 kMsgAttribute = 2751;
constexpr quint16 kMsgDataSource = 3141;
// The Tab_Opt of the tables that define line and polyline attributes.
constexpr quint32 kLineAttributeTable = 2;
constexpr quint32 kPolylineAttributeTable = 1;

// Replaces the whole structure, so nothing the caller had put into it before the call survives.
void noClipboard(TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

} // namespace
} // namespace TK_GraphicAttributes_impl

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectTypeDescription

void TKClass_ObjectTypeDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicAttributes

void TKClass_GraphicAttributes::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ObjectTypeDescription>(), ObjObjectTypeDescription);
    InitKolvexClass(ClassOf<TKClass_TableStructure>(), ObjLineAttributes);
    InitKolvexClass(ClassOf<TKClass_TableStructure>(), ObjPolylineAttributes);
}

TKClass_TableStructure* TKClass_GraphicAttributes::LineAttributes() const
{
    return GetObjectAs<TKClass_TableStructure>(ObjLineAttributes);
}

TKClass_TableStructure* TKClass_GraphicAttributes::PolylineAttributes() const
{
    return GetObjectAs<TKClass_TableStructure>(ObjPolylineAttributes);
}

// Looks at the descriptor alone. A type whose tables gave no line or polyline structure still
// counts as defined.
bool TKClass_GraphicAttributes::Defined() const
{
    return !ObjectTypeDescription()->Descriptor().isEmpty();
}

void TKClass_GraphicAttributes::SetFromObjectType(const TKClass_ObjectType* objectType)
{
    using namespace TK_GraphicAttributes_impl;
    // Tested before the resets, so a null type leaves the present definitions untouched.
    if (!objectType)
        return;
    // Both structures are reset before any table is looked up. Otherwise a new type with, say,
    // only a polyline table would keep the line attributes of the type before it.
    ResetKolvexClass(TK_KolvexClass::Of<TKClass_TableStructure>(), ObjLineAttributes);
    ResetKolvexClass(TK_KolvexClass::Of<TKClass_TableStructure>(), ObjPolylineAttributes);
    TKClass_ObjectTypeDescription* description = ObjectTypeDescription();
    description->SetDescriptor(objectType->Descriptor());
    description->SetDisplayName(objectType->DisplayName());
    description->SetOptions(objectType->Options());
    const TKClass_ObjectTypeDefinitions* definitions = ::ObjectTypeDefinitions();
    const TKClass_StringList* tables = objectType->GetTableNames();
    // By now the description is already the new one, so leaving here gives a defined type with two
    // reset structures.
    if (!definitions || !tables)
        return;
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        // The object type supplies only table names; the structures are looked up in the system
        // definitions. This holds for a type converted by CONV3TO5 too, so a name unknown to the
        // system adds nothing.
        const TKClass_TableStructure* structure = definitions->TableStructureByDescriptor(tables->GetString(i));
        const TKClass_TableDescription* table = structure ? structure->Description() : nullptr;
        if (!table || table->Tab_Type() == SkippedTableType)
            continue;
        // Tables with the options 2, 1, 2 leave the third as line attributes and the second as
        // polyline attributes. Other option values are passed over.
        if (table->Tab_Opt() == kLineAttributeTable)
            LineAttributes()->AssignClass(structure);
        else if (table->Tab_Opt() == kPolylineAttributeTable)
            PolylineAttributes()->AssignClass(structure);
    }
}

// An unknown descriptor keeps the old definitions rather than clearing them, so Defined may still
// be true afterwards.
void TKClass_GraphicAttributes::SetNewLTPDescriptor(const QString& descriptor)
{
    const TKClass_ObjectTypeDefinitions* definitions = ::ObjectTypeDefinitions();
    if (const TKClass_ObjectType* objectType = definitions ? definitions->FindObjectType(descriptor) : nullptr)
        SetFromObjectType(objectType);
}

void TKClass_GraphicAttributes::CONV3TO5(const TLTO_LTP& V3Params)
{
    if (V3Params.LocTypeCount() == 0)
        return;
    // The object type handed on below belongs to these temporary definitions, so they have to live
    // until SetFromObjectType has copied what it needs.
    auto converted = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    converted->ConvertFromObject(const_cast<TLTO_LTP*>(&V3Params));
    // A conversion can end without an object type; the count is checked before index 0 is read,
    // and the present definitions then stay.
    if (converted->GetObjectTypes()->Count() > 0)
        SetFromObjectType(converted->ObjectType(0));
}

void TKClass_GraphicAttributes::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicAttributes_impl::noClipboard(info);
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicElementAttributes

void TKClass_GraphicElementAttributes::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Record>(), ObjAttributeRecord);
}

void TKClass_GraphicElementAttributes::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // 0 stands for the line structure, since only 1 means polyline.
    AttributeType = 0;
}

// AttributeType is not a property, so it has to be carried over here when the object is copied. A
// source of another class leaves the present value as it is.
void TKClass_GraphicElementAttributes::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_GraphicElementAttributes>(const_cast<TK_Kolvex*>(source)))
        AttributeType = other->AttributeType;
}

TKClass_Record* TKClass_GraphicElementAttributes::AttributeRecord() const
{
    return GetObjectAs<TKClass_Record>(ObjAttributeRecord);
}

// A missing record counts as empty, so callers need no null test of their own first.
bool TKClass_GraphicElementAttributes::IsEmpty() const
{
    const TKClass_Record* record = AttributeRecord();
    return !record || record->IsEmpty();
}

QString TKClass_GraphicElementAttributes::UserClassName() const
{
    return GetResMessage(TK_GraphicAttributes_impl::kMsgAttribute);
}

void TKClass_GraphicElementAttributes::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicAttributes_impl::noClipboard(info);
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicObjectLink

void TKClass_GraphicObjectLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true; otherwise the property's value
    // is left alone. The query name below follows the same rule.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropQueryName))
        SetQueryName(QStringLiteral("->UTQREP"));
}

QString TKClass_GraphicObjectLink::UserClassName() const
{
    return GetResMessage(TK_GraphicAttributes_impl::kMsgDataSource);
}

TK_Kolvex* TKClass_GraphicObjectLink::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_LoadedKolvexObject

TKClass_LoadedKolvexObject::TKClass_LoadedKolvexObject() = default;
// Defined here because the header only forward-declares TKClass_KolvexObject, and freeing the
// owned object needs its complete type.
TKClass_LoadedKolvexObject::~TKClass_LoadedKolvexObject() = default;

void TKClass_LoadedKolvexObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FLoadedObject.reset();
}

// The loaded object goes first, while the base class still has its own runtime fields.
void TKClass_LoadedKolvexObject::FreeRuntimeFields()
{
    FLoadedObject.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// Passing an empty pointer frees the held object and leaves the holder empty; the preparation is
// then skipped.
void TKClass_LoadedKolvexObject::Initialize(TKOwned<TKClass_KolvexObject> object, bool prepareForGraphic)
{
    FLoadedObject = std::move(object);
    if (prepareForGraphic && FLoadedObject)
        FLoadedObject->RUNTIME_PrepareForGraphic();
}

QString TKClass_LoadedKolvexObject::ObjectDescriptor() const
{
    return FLoadedObject ? FLoadedObject->GetObjectDescriptor() : QString();
}

// 0.0 is also a possible real elevation, so test LoadedObject to tell it from an empty holder.
double TKClass_LoadedKolvexObject::Elevation() const
{
    return FLoadedObject ? FLoadedObject->GENDATA_GetElevation() : 0.0;
}

quint16 TKClass_LoadedKolvexObject::LanguageID() const
{
    return FLoadedObject ? FLoadedObject->TRC_GetMainDrvNumb() : quint16(0);
}

QString TKClass_LoadedKolvexObject::ObjectINVID() const
{
    return FLoadedObject ? FLoadedObject->INVID_GetLocationINVID() : QString();
}

// Two things can be absent, the object and its parameters; either one gives the empty string.
QString TKClass_LoadedKolvexObject::ObjectPrjID() const
{
    const TKClass_KolvexObjectParams* params = FLoadedObject ? FLoadedObject->GetParams() : nullptr;
    return params ? params->ProjectID() : QString();
}

TKClass_ObjectTypeDefinitions* TKClass_LoadedKolvexObject::ObjectTypeDefinitions() const
{
    return FLoadedObject ? FLoadedObject->GetObjectTypeDefinitions() : nullptr;
}
