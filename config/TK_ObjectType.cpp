// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_ObjectType.h"

#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexConstants.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"

using namespace Qt::StringLiterals;

namespace TK_ObjectType_impl {
namespace {

constexpr TObjectTypeRuntimeVarDef kRuntimeVars[] = {
#include "config/ObjectTypeRuntimeVars.inc"
};

constexpr quint16 kMsgObjectTypes = 1982;

// The option texts of the eight flag bits, in bit order.
constexpr const char16_t* kOptionTexts[] = {
    u"Kolvex-Systemaufschluß (kann nicht verändert werden)",
    u"SEP-kompatibler Aufschluß, darf importiert werden",
    u"Aufschlußtyp wird beim 'Anlegen' angezeigt",
    u"Aufschlußtyp verlangt Verknüpfung zu anderen",
    u"Aufschlußtyp erlaubt Erstellung von Standardmessprogrammen",
    u"Attributierung von Grafikelementen",
    u"Dynamische Einheiten",
    u"Dokumentbeschreibung",
};

// The layer text formats of the built-in SEP 3 object type (variable types 5, 14 and 6).
constexpr char16_t kSEP3Format5[] =
    u"$STRAT[  ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$§"
    u"\\-{$%COND[#DEPTHTO#=0][ bei ]DEPTHFROM[m]$|$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$} $SART$ "
    u"$STRAT[  ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$§";
constexpr char16_t kSEP3Format14[] =
    u"$STRAT@C[  ]$$PETRO@C$$[, ]GENESE@C$$[, ]FARBE@C$$[, ]ZUSATZ@C$$[, ]KALKGEH@C$$[, ]BESCHBG@C$$[, ]BESCHBV@C$"
    u"$[, ]GRUPPE@C$§\\-{$%COND[#DEPTHTO#=0][ bei ]DEPTHFROM[m]$|$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$} $SART$ "
    u"$STRAT@C[  ]$$PETRO@C$$[, ]GENESE@C$$[, ]FARBE@C$$[, ]ZUSATZ@C$$[, ]KALKGEH@C$$[, ]BESCHBG@C$$[, ]BESCHBV@C$"
    u"$[, ]GRUPPE@C$§";
constexpr char16_t kSEP3Format6[] =
    u"$%DIN$§\\-{$%COND[#DEPTHTO#=0][ bei ]DEPTHFROM[m]$|$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$} $SART$ $%DIN$§";

QString messagePart(QStringView id)
{
    bool ok = false;
    const uint number = id.trimmed().toUInt(&ok);
    return ok && number <= 0xFFFF ? MessageText(quint16(number)) : QString();
}

// The first variable of the type in list order.
TKClass_ObjectTypeVar* firstOfType(const TKClass_ObjectTypeVars& variables, qint32 varType)
{
    for (qsizetype i = 0; i < variables.Count(); ++i) {
        TKClass_ObjectTypeVar* variable = variables.ObjectTypeVar(i);
        if (variable && variable->VarType() == varType)
            return variable;
    }
    return nullptr;
}

} // namespace
} // namespace TK_ObjectType_impl

std::span<const TObjectTypeRuntimeVarDef> ObjectTypeRuntimeVarDefs()
{
    return TK_ObjectType_impl::kRuntimeVars;
}

QString ObjectTypeRuntimeVarLongName(const TObjectTypeRuntimeVarDef& def)
{
    using namespace TK_ObjectType_impl;
    const QString form = QString::fromUtf16(def.LongName);
    if (form.startsWith(u'='))
        return form.mid(1);
    const qsizetype open = form.indexOf(u'(');
    if (open >= 0 && form.endsWith(u')'))
        return messagePart(QStringView(form).left(open)) + u" (" +
               messagePart(QStringView(form).mid(open + 1, form.size() - open - 2)) + u')';
    QStringList parts;
    for (const QStringView id : QStringView(form).split(u'-'))
        parts.append(messagePart(id));
    return parts.join(u" - "_s);
}

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectType

void TKClass_ObjectType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLTP_Desc);
    InitProperty(ClassOf<TK_PropertyString>(), PropLTP_Name);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropLTP_Opt);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjTableNames);
    InitKolvexClass(ClassOf<TKClass_ObjectTypeVars>(), ObjObjectTypeVars);
}

void TKClass_ObjectType::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DICSIGNLoaded = false;
    LastLoadedDefaultsID.clear();
}

void TKClass_ObjectType::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* type = dynamic_cast<const TKClass_ObjectType*>(source)) {
        DICSIGNLoaded = type->DICSIGNLoaded;
        LastLoadedDefaultsID = type->LastLoadedDefaultsID;
    }
}

void TKClass_ObjectType::AfterInitProperties()
{
    using namespace TK_ObjectType_impl;
    TK_Kolvex::AfterInitProperties();
    if (Descriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) != 0)
        return;
    const TKClass_ObjectTypeVars* variables = GetObjectTypeVars();
    if (!variables)
        return;
    if (TKClass_ObjectTypeVar* format = firstOfType(*variables, TKClass_ObjectTypeVar::TypeLayerTextFormat))
        format->SetValue(QString::fromUtf16(kSEP3Format5));
    if (TKClass_ObjectTypeVar* format = firstOfType(*variables, TKClass_ObjectTypeVar::TypeLayerTextFormat3))
        format->SetValue(QString::fromUtf16(kSEP3Format14));
    if (TKClass_ObjectTypeVar* format = firstOfType(*variables, TKClass_ObjectTypeVar::TypeLayerTextFormat2))
        format->SetValue(QString::fromUtf16(kSEP3Format6));
}

void TKClass_ObjectType::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TLTO_LocType>(source);
    if (!old)
        return;
    SetDescriptor(old->Descriptor);
    SetDisplayName(old->DisplayName);
    SetOptions(static_cast<quint32>(old->LTypeOptions));
    TKClass_StringList* tables = GetTableNames();
    tables->FreeAll();
    if (old->LocTables)
        tables->SetItems(*old->LocTables);
    GetObjectTypeVars()->ConvertFromObject(old->LocVars.get());
}

TKClass_StringList* TKClass_ObjectType::GetTableNames() const
{
    return GetObjectAs<TKClass_StringList>(ObjTableNames);
}

TKClass_ObjectTypeVars* TKClass_ObjectType::GetObjectTypeVars() const
{
    return GetObjectAs<TKClass_ObjectTypeVars>(ObjObjectTypeVars);
}

void TKClass_ObjectType::SetOptionBit(int bit, bool value)
{
    const quint32 mask = 1u << bit;
    SetOptions(value ? (Options() | mask) : (Options() & ~mask));
}

bool TKClass_ObjectType::HasTable(const QString& tableDescriptor) const
{
    const TKClass_StringList* tables = GetTableNames();
    return tables && tables->HasString(tableDescriptor, true);
}

void TKClass_ObjectType::GetOptionList(TStringList& list)
{
    list.Clear();
    for (const char16_t* text : TK_ObjectType_impl::kOptionTexts)
        list.Add(QString::fromUtf16(text));
}

void TKClass_ObjectType::AddRuntimeObjectTypeVars()
{
    TKClass_ObjectTypeVars* variables = GetObjectTypeVars();
    if (!variables)
        return;
    const bool layerType = HasLayerDescriptionTypeCode(Descriptor());
    for (const TObjectTypeRuntimeVarDef& def : TK_ObjectType_impl::kRuntimeVars) {
        const QString condition = QString::fromUtf16(def.Condition);
        if (condition == u"layer"_s) {
            if (!layerType || variables->FindObjectTypeVar(def.VarType, def.Value))
                continue;
        } else if (condition == u"portal"_s) {
            for (const qint32 value : {54, 55, 56})
                variables->DeleteObjectTypeVar(TKClass_ObjectTypeVar::TypePortalValue, value);
        }
        variables->AddRuntimeObjectTypeVar(def.VarType, def.Value, QString::fromUtf16(def.Descriptor),
                                           ObjectTypeRuntimeVarLongName(def));
    }
}

QString TKClass_ObjectType::UserClassName() const
{
    return DisplayName();
}

void TKClass_ObjectType::SetUserClassName(const QString& value)
{
    SetDisplayName(value);
}

qint32 TKClass_ObjectType::ClassImageIndex() const
{
    return 171;
}

QString TKClass_ObjectType::ObjectPathCollectionItemIdentifier() const
{
    return Descriptor();
}

void TKClass_ObjectType::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectTypes

void TKClass_ObjectTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ObjectType>());
}

TKClass_ObjectType* TKClass_ObjectTypes::ObjectType(qsizetype index) const
{
    return ObjectAs<TKClass_ObjectType>(CollectionItemClass(index));
}

qsizetype TKClass_ObjectTypes::ObjectTypeIndex(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ObjectType* type = ObjectType(i);
        if (type && type->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TKClass_ObjectType* TKClass_ObjectTypes::ObjectTypeByDescriptor(const QString& descriptor) const
{
    const qsizetype index = ObjectTypeIndex(descriptor);
    return index >= 0 ? ObjectType(index) : nullptr;
}

QString TKClass_ObjectTypes::UserClassName() const
{
    return MessageText(TK_ObjectType_impl::kMsgObjectTypes);
}

qint32 TKClass_ObjectTypes::ClassImageIndex() const
{
    return 170;
}

void TKClass_ObjectTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ObjectType>();
}

void TKClass_ObjectTypes::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

void TKClass_ObjectTypes::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TColl>(source);
    for (qsizetype i = 0; old && i < old->Count(); ++i) {
        auto* type = ObjectAs<TLTO_LocType>(old->At(i));
        if (type && ObjectTypeIndex(type->Descriptor) < 0)
            AddClassToCollection(ClassOf<TKClass_ObjectType>())->ConvertFromObject(type);
    }
}
