// STORED FORMAT: typed input parameters. A change needs a round-trip test.
#include "config/TK_InputProperty.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextConversions.h"
#include "core/util/TextLists.h"

namespace TK_InputProperty_impl {
namespace {

constexpr qint32 kImageParameter = 110;
constexpr qint32 kImageParameterList = 132;
constexpr qint32 kImageDependence = 325;
constexpr qint32 kImageDependencies = 326;
constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgInputParameters = 2235;
constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgDependencies = 4129;
constexpr quint16 kHintEditProperties = 3256;
constexpr qint32 kHelpParameter = 6714;

QList<TKClass_InputProperty*> siblingParameters(const TKClass_InputProperty& parameter)
{
    QList<TKClass_InputProperty*> siblings;
    if (const TK_Kolvex* list = parameter.ParentKolvex) {
        for (TK_Object* child : *list) {
            if (auto* other = ObjectAs<TKClass_InputProperty>(child))
                siblings.append(other);
        }
    }
    return siblings;
}

} // namespace
} // namespace TK_InputProperty_impl

// ---------------------------------------------------------------------------------------------
// TKClass_InputProperty

void TKClass_InputProperty::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropPropertyGUID))
        SetPropertyGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescription);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPropertyType))
        SetPropertyType(iptp_numeric);
    // Shown first among the numeric definitions (sort id 1), before the items of the further list.
    InitKolvexClass(ClassOf<TKClass_InputPropertyNumeric>(), ObjNumericDefinitions, 1);
    InitKolvexClass(ClassOf<TKClass_InputPropertyString>(), ObjStringDefinitions);
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLName);
    InitKolvexClass(ClassOf<TKClass_InputPropertyFileName>(), ObjFileNameDefinitions);
    InitKolvexClass(ClassOf<TKClass_InputPropertyNumerics>(), ObjNumericsDefinitions);
    InitProperty(ClassOf<TK_PropertyByte>(), PropEditParameterGroup);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterGroupParams);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterGroupName);
    InitKolvexClass(ClassOf<TKClass_InputPropertyDependencies>(), ObjDependencies);
    InitProperty(ClassOf<TK_PropertyString>(), PropHint);
}

void TKClass_InputProperty::InitHelpClassID()
{
    FHelpClassID = TK_InputProperty_impl::kHelpParameter;
}

TKClass_InputPropertyNumeric* TKClass_InputProperty::NumericDefinitions() const
{
    return GetObjectAs<TKClass_InputPropertyNumeric>(ObjNumericDefinitions);
}

TKClass_InputPropertyString* TKClass_InputProperty::StringDefinitions() const
{
    return GetObjectAs<TKClass_InputPropertyString>(ObjStringDefinitions);
}

TKClass_InputPropertyFileName* TKClass_InputProperty::FileNameDefinitions() const
{
    return GetObjectAs<TKClass_InputPropertyFileName>(ObjFileNameDefinitions);
}

TKClass_InputPropertyNumerics* TKClass_InputProperty::NumericsDefinitions() const
{
    return GetObjectAs<TKClass_InputPropertyNumerics>(ObjNumericsDefinitions);
}

TKClass_InputPropertyDependencies* TKClass_InputProperty::Dependencies() const
{
    return GetObjectAs<TKClass_InputPropertyDependencies>(ObjDependencies);
}

bool TKClass_InputProperty::ProfileInput() const
{
    const TKClass_InputPropertyNumeric* numeric = NumericDefinitions();
    return PropertyType() == iptp_numeric && numeric && numeric->EditProfile();
}

void TKClass_InputProperty::PrepareStringEnumInput(bool allowList)
{
    SetPropertyType(iptp_text);
    if (TKClass_InputPropertyString* text = StringDefinitions()) {
        text->SetPropertyType(tipt_Enum);
        text->SetAllowInputTypeConstant(true);
        text->SetAllowInputTypeList(allowList);
    }
}

bool TKClass_InputProperty::HasNumericUnit() const
{
    const TKClass_InputPropertyNumeric* numeric = NumericDefinitions();
    return PropertyType() == iptp_numeric && numeric && !numeric->PropertyUnitGUID().isEmpty();
}

TKClass_InputPropertyNumeric* TKClass_InputProperty::PendraNumericDef(const QString& unitGUID) const
{
    TKClass_InputPropertyNumeric* main = NumericDefinitions();
    if (main && main->PropertyUnitGUID().compare(unitGUID, Qt::CaseInsensitive) == 0)
        return main;
    if (const TKClass_InputPropertyNumerics* further = NumericsDefinitions()) {
        for (qsizetype i = 0; i < further->Count(); ++i) {
            TKClass_InputPropertyNumeric* numeric = further->Numeric(i);
            if (numeric && numeric->PropertyUnitGUID().compare(unitGUID, Qt::CaseInsensitive) == 0)
                return numeric;
        }
    }
    return main;
}

QString TKClass_InputProperty::FindUnitGUID(const QString& unitSystemGUID) const
{
    const TKClass_InputPropertyNumeric* main = NumericDefinitions();
    if (!main)
        return {};
    if (main->HasPendraUnitSystemGUID(unitSystemGUID))
        return main->PropertyUnitGUID();
    if (const TKClass_InputPropertyNumerics* further = NumericsDefinitions()) {
        for (qsizetype i = 0; i < further->Count(); ++i) {
            const TKClass_InputPropertyNumeric* numeric = further->Numeric(i);
            if (numeric && numeric->HasPendraUnitSystemGUID(unitSystemGUID))
                return numeric->PropertyUnitGUID();
        }
    }
    return main->PropertyUnitGUID();
}

QList<TKClass_InputProperty*> TKClass_InputProperty::CurrentGroupMembers() const
{
    const QList<TKClass_InputProperty*> siblings = TK_InputProperty_impl::siblingParameters(*this);
    TStringList guids;
    SplitToStrings(ParameterGroupParams(), u',', guids, true, true);
    QList<TKClass_InputProperty*> members;
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        for (TKClass_InputProperty* sibling : siblings) {
            if (sibling->PropertyGUID().compare(guids[i], Qt::CaseInsensitive) == 0) {
                members.append(sibling);
                break;
            }
        }
    }
    return members;
}

void TKClass_InputProperty::GetPossibleParameterGroupParams(TK_Kolvex* items) const
{
    if (!items)
        return;
    items->FreeAll();
    for (const TKClass_InputProperty* sibling : TK_InputProperty_impl::siblingParameters(*this)) {
        if (sibling != this)
            items->AddClassCopyToCollection(sibling);
    }
}

void TKClass_InputProperty::GetCurrentParameterGroupParams(TK_Kolvex* items) const
{
    if (!items)
        return;
    items->FreeAll();
    for (const TKClass_InputProperty* member : CurrentGroupMembers())
        items->AddClassCopyToCollection(member);
}

void TKClass_InputProperty::SetCurrentParameterGroupParams(const TK_Kolvex* items)
{
    QStringList guids;
    if (items) {
        for (TK_Object* child : *items) {
            if (const auto* parameter = ObjectAs<TKClass_InputProperty>(child))
                guids.append(parameter->PropertyGUID());
        }
    }
    SetParameterGroupParams(guids.join(u','));
}

QString TKClass_InputProperty::GetCurrentParameterGroupParamsNames() const
{
    QStringList names;
    for (const TKClass_InputProperty* member : CurrentGroupMembers())
        names.append(member->MacroName());
    return names.join(u',');
}

QString TKClass_InputProperty::UserClassName() const
{
    return TextOrMessage(MacroName(), TK_InputProperty_impl::kMsgNotDefined);
}

qint32 TKClass_InputProperty::ClassImageIndex() const
{
    return TK_InputProperty_impl::kImageParameter;
}

void TKClass_InputProperty::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    SetPropertyGUID(NewGUIDString());
}

void TKClass_InputProperty::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex* definition = nullptr;
    switch (PropertyType()) {
    case iptp_numeric:
        definition = NumericsDefinitions();
        break;
    case iptp_text:
        definition = StringDefinitions();
        break;
    case iptp_filename:
        definition = FileNameDefinitions();
        break;
    case iptp_date:
        break;
    }
    if (definition)
        TreeViewUI_AddChildClass(definition);
    if (TK_Kolvex* dependencies = Dependencies())
        TreeViewUI_AddChildClass(dependencies);
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputProperties

void TKClass_InputProperties::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputProperty>());
}

TKClass_InputProperty* TKClass_InputProperties::InputProperty(qsizetype index) const
{
    return ObjectAs<TKClass_InputProperty>(CollectionItemClass(index));
}

TKClass_InputProperty* TKClass_InputProperties::AddInputProperty()
{
    return ObjectAs<TKClass_InputProperty>(AddClassToCollection(ClassOf<TKClass_InputProperty>()));
}

TKClass_InputProperty* TKClass_InputProperties::FindInputPropertyByGUID(const QString& propertyGUID) const
{
    for (TK_Object* child : *this) {
        auto* parameter = ObjectAs<TKClass_InputProperty>(child);
        if (parameter && parameter->PropertyGUID().compare(propertyGUID, Qt::CaseInsensitive) == 0)
            return parameter;
    }
    return nullptr;
}

QString TKClass_InputProperties::UserClassName() const
{
    return GetResMessage(TK_InputProperty_impl::kMsgInputParameters);
}

qint32 TKClass_InputProperties::ClassImageIndex() const
{
    return TK_InputProperty_impl::kImageParameterList;
}

void TKClass_InputProperties::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputProperty>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.HintRes = TK_InputProperty_impl::kHintEditProperties;
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TKClass_InputProperty::PropMacroName;
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyDependence, TKClass_InputPropertyDependencies

void TKClass_InputPropertyDependence::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPropertyDependenceType))
        SetPropertyDependenceType(iptdt_hide);
    InitProperty(ClassOf<TK_PropertyString>(), PropExpression);
}

QString TKClass_InputPropertyDependence::UserClassName() const
{
    return TextOrMessage(Name(), TK_InputProperty_impl::kMsgUntitled);
}

qint32 TKClass_InputPropertyDependence::ClassImageIndex() const
{
    return TK_InputProperty_impl::kImageDependence;
}

void TKClass_InputPropertyDependencies::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputPropertyDependence>());
}

TKClass_InputPropertyDependence* TKClass_InputPropertyDependencies::Dependence(qsizetype index) const
{
    return ObjectAs<TKClass_InputPropertyDependence>(CollectionItemClass(index));
}

QString TKClass_InputPropertyDependencies::UserClassName() const
{
    return GetResMessage(TK_InputProperty_impl::kMsgDependencies);
}

qint32 TKClass_InputPropertyDependencies::ClassImageIndex() const
{
    return TK_InputProperty_impl::kImageDependencies;
}

void TKClass_InputPropertyDependencies::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputPropertyDependence>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = TK_InputProperty_impl::kHintEditProperties;
}

// ---------------------------------------------------------------------------------------------

TK_Kolvex* PendraEnclosingConfiguration(const TK_Kolvex* object)
{
    return object ? object->GetParentClass(PendraConfigClassID) : nullptr;
}

TKClass_InputProperties* PendraConfigurationInputProperties(const TK_Kolvex* configuration)
{
    if (!configuration)
        return nullptr;
    return ObjectAs<TKClass_InputProperties>(configuration->FindChildClass(ClassOf<TKClass_InputProperties>()));
}
