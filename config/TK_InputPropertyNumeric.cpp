// STORED FORMAT: part of the typed input parameters. A change needs a round-trip test.
#include "config/TK_InputPropertyNumeric.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextLists.h"

namespace TK_InputPropertyNumeric_impl {
namespace {

constexpr qint32 kImageNumeric = 110;
constexpr qint32 kImageNumerics = 132;
constexpr quint16 kMsgNumeric = 3444;
constexpr quint16 kHintEditProperties = 3256;
constexpr qint32 kHelpNumeric = 6715;

// The validity rules of a numeric definition, in the order they are checked.
struct TNumericRule {
    quint16 MessageId;
    bool (*Fails)(const TKClass_InputPropertyNumeric& numeric);
};

constexpr TNumericRule kNumericRules[] = {
    // 7326 "The maximum cannot be smaller or equal than the minimum!"
    {7326, [](const TKClass_InputPropertyNumeric& n) { return n.HasErrorRange() && n.MinValue() >= n.MaxValue(); }},
    // 4218 "There must be at least one input variant be selected."
    {4218,
     [](const TKClass_InputPropertyNumeric& n) {
         return !n.AllowInputTypeNoValue() && !n.AllowInputTypeConstant() && !n.AllowInputTypeList()
             && !n.AllowInputTypeIncrement() && !n.AllowInputTypeStatistic();
     }},
    // 4219 "An not allowed entry variant can not be set as the default."
    {4219, [](const TKClass_InputPropertyNumeric& n) { return !n.DefaultInputTypeAllowed(); }},
    // 4220 "Statistics types should be specified."
    {4220, [](const TKClass_InputPropertyNumeric& n) { return n.AllowInputTypeStatistic() && n.StatisticTypes().isEmpty(); }},
};

} // namespace
} // namespace TK_InputPropertyNumeric_impl

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyNumeric

void TKClass_InputPropertyNumeric::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyUnit);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals);
    for (const quint8 ident : {PropMinValue, PropMaxValue, PropMinValueWarning, PropMaxValueWarning, PropDefaultValue})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropSpinIncrement))
        SetSpinIncrement(1.0);
    InitProperty(ClassOf<TK_PropertyString>(), PropEnumeration);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDefaultInputType))
        SetDefaultInputType(ipnt_constant);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAllowInputTypeConstant))
        SetAllowInputTypeConstant(true);
    for (const quint8 ident : {PropAllowInputTypeList, PropAllowInputTypeIncrement, PropAllowInputTypeStatistic})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
    InitProperty(ClassOf<TK_PropertyString>(), PropStatisticTypes);
    InitProperty(ClassOf<TK_PropertyByte>(), PropEditProfile);
    InitProperty(ClassOf<TK_PropertyString>(), PropProfileParam);
    InitProperty(ClassOf<TK_PropertyByte>(), PropWithoutDefaultValue);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyUnitGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyUnitSystemGUIDs);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowInputTypeNoValue);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDoNotCountVariations);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultValueList);
    for (const quint8 ident : {PropAllowInputTypeAuto, PropMinValueExclude, PropMaxValueExclude,
                               PropMinValueWarningExclude, PropMaxValueWarningExclude})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
}

void TKClass_InputPropertyNumeric::InitHelpClassID()
{
    FHelpClassID = TK_InputPropertyNumeric_impl::kHelpNumeric;
}

bool TKClass_InputPropertyNumeric::HasEnumerations(TStringList* list) const
{
    return SplitLines(Enumeration(), list);
}

bool TKClass_InputPropertyNumeric::HasErrorRange() const
{
    return MinValue() != 0.0 || MaxValue() != 0.0;
}

bool TKClass_InputPropertyNumeric::HasWarningRange() const
{
    const double minWarning = MinValueWarning();
    const double maxWarning = MaxValueWarning();
    return HasErrorRange() && minWarning != maxWarning && !(minWarning == MinValue() && maxWarning == MaxValue())
        && minWarning >= MinValue() && maxWarning <= MaxValue();
}

bool TKClass_InputPropertyNumeric::DefaultInputTypeAllowed() const
{
    switch (DefaultInputType()) {
    case ipnt_novalue:
        return AllowInputTypeNoValue();
    case ipnt_auto:
        return AllowInputTypeAuto();
    case ipnt_constant:
        return AllowInputTypeConstant();
    case ipnt_list:
        return AllowInputTypeList();
    case ipnt_increment:
        return AllowInputTypeIncrement();
    case ipnt_statistic:
        return AllowInputTypeStatistic();
    case ipnt_listAllButton:
        return true;
    }
    return true;
}

bool TKClass_InputPropertyNumeric::ClassIsValid(TTK_ValidInfo& validInfo)
{
    const auto* parameter = ObjectAs<TKClass_InputProperty>(GetParentClass(ClassOf<TKClass_InputProperty>()));
    if (!parameter || parameter->PropertyType() != iptp_numeric)
        return true;
    for (const auto& rule : TK_InputPropertyNumeric_impl::kNumericRules) {
        if (rule.Fails(*this)) {
            validInfo.IsValid = false;
            validInfo.InvalidClass = this;
            validInfo.ErrorMessage = GetResMessage(rule.MessageId);
            return false;
        }
    }
    return true;
}

const TK_Kolvex* TKClass_InputPropertyNumeric::UnitConfiguration() const
{
    return PendraEnclosingConfiguration(this);
}

TK_Kolvex* TKClass_InputPropertyNumeric::GetPendraUnit() const
{
    const QString unitGUID = PropertyUnitGUID();
    if (unitGUID.isEmpty())
        return nullptr;
    return KolvexPendraUnitCatalog().FindUnit(UnitConfiguration(), unitGUID);
}

void TKClass_InputPropertyNumeric::GetPendraParameters(TStringList& list) const
{
    list.Clear();
    if (const TKClass_InputProperties* parameters = PendraConfigurationInputProperties(PendraEnclosingConfiguration(this)))
        parameters->GetCollectionItemNamesAndObjects(list, -1, -1, 0);
}

TKClass_InputProperty* TKClass_InputPropertyNumeric::GetProfileInputProperty() const
{
    const TKClass_InputProperties* parameters = PendraConfigurationInputProperties(PendraEnclosingConfiguration(this));
    return parameters ? parameters->FindInputPropertyByGUID(ProfileParam()) : nullptr;
}

void TKClass_InputPropertyNumeric::GetPendraUnitSystemGUIDsList(TStringList& guidList) const
{
    SplitToStrings(PropertyUnitSystemGUIDs(), u',', guidList, true, true);
}

bool TKClass_InputPropertyNumeric::HasPendraUnitSystemGUID(const QString& unitSystemGUID) const
{
    TStringList guids;
    GetPendraUnitSystemGUIDsList(guids);
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        if (guids[i].compare(unitSystemGUID, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<TK_Kolvex*> TKClass_InputPropertyNumeric::CurrentPendraUnitSystems() const
{
    const IKolvexPendraUnitCatalog& catalog = KolvexPendraUnitCatalog();
    const QList<TK_Kolvex*> available = catalog.UnitSystems(UnitConfiguration());
    TStringList guids;
    GetPendraUnitSystemGUIDsList(guids);
    QList<TK_Kolvex*> current;
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        for (TK_Kolvex* unitSystem : available) {
            if (catalog.UnitSystemGUID(unitSystem).compare(guids[i], Qt::CaseInsensitive) == 0) {
                current.append(unitSystem);
                break;
            }
        }
    }
    return current;
}

void TKClass_InputPropertyNumeric::GetCurrentPendraUnitSystems(TK_Kolvex* items) const
{
    if (!items)
        return;
    items->FreeAll();
    for (const TK_Kolvex* unitSystem : CurrentPendraUnitSystems())
        items->AddClassCopyToCollection(unitSystem);
}

void TKClass_InputPropertyNumeric::GetPossiblePendraUnitSystems(TK_Kolvex* items) const
{
    if (!items)
        return;
    items->FreeAll();
    for (const TK_Kolvex* unitSystem : KolvexPendraUnitCatalog().UnitSystems(UnitConfiguration()))
        items->AddClassCopyToCollection(unitSystem);
}

QString TKClass_InputPropertyNumeric::GetCurrentPendraUnitSystemsNames() const
{
    const IKolvexPendraUnitCatalog& catalog = KolvexPendraUnitCatalog();
    QStringList names;
    for (const TK_Kolvex* unitSystem : CurrentPendraUnitSystems())
        names.append(catalog.UnitSystemName(unitSystem));
    return names.join(u',');
}

void TKClass_InputPropertyNumeric::SetCurrentPendraUnitSystems(const TK_Kolvex* items)
{
    const IKolvexPendraUnitCatalog& catalog = KolvexPendraUnitCatalog();
    QStringList guids;
    if (items) {
        for (TK_Object* child : *items) {
            if (const auto* unitSystem = ObjectAs<TK_Kolvex>(child))
                guids.append(catalog.UnitSystemGUID(unitSystem));
        }
    }
    SetPropertyUnitSystemGUIDs(guids.join(u','));
}

QString TKClass_InputPropertyNumeric::UserClassName() const
{
    QString name = GetResMessage(TK_InputPropertyNumeric_impl::kMsgNumeric);
    if (const TK_Kolvex* unit = GetPendraUnit())
        name += u'[' + KolvexPendraUnitCatalog().UnitShortName(unit) + u']';
    return name;
}

qint32 TKClass_InputPropertyNumeric::ClassImageIndex() const
{
    return TK_InputPropertyNumeric_impl::kImageNumeric;
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyNumerics

void TKClass_InputPropertyNumerics::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputPropertyNumeric>());
}

TKClass_InputPropertyNumeric* TKClass_InputPropertyNumerics::Numeric(qsizetype index) const
{
    return ObjectAs<TKClass_InputPropertyNumeric>(CollectionItemClass(index));
}

TKClass_InputPropertyNumeric* TKClass_InputPropertyNumerics::AddNumeric()
{
    return ObjectAs<TKClass_InputPropertyNumeric>(AddClassToCollection(ClassOf<TKClass_InputPropertyNumeric>()));
}

TKClass_InputPropertyNumeric* TKClass_InputPropertyNumerics::OwnerNumericDefinitions() const
{
    const auto* parameter = ObjectAs<TKClass_InputProperty>(ParentKolvex);
    return parameter ? parameter->NumericDefinitions() : nullptr;
}

QString TKClass_InputPropertyNumerics::UserClassName() const
{
    return GetResMessage(TK_InputPropertyNumeric_impl::kMsgNumeric);
}

qint32 TKClass_InputPropertyNumerics::ClassImageIndex() const
{
    return TK_InputPropertyNumeric_impl::kImageNumerics;
}

void TKClass_InputPropertyNumerics::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputPropertyNumeric>();
    options.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect | tcfb_DisableDeleteFirstItem;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
    options.HintRes = TK_InputPropertyNumeric_impl::kHintEditProperties;
}

void TKClass_InputPropertyNumerics::TreeViewUI_CreateChildNodes()
{
    if (TKClass_InputPropertyNumeric* own = OwnerNumericDefinitions())
        TreeViewUI_AddChildClass(own);
    TK_Kolvex::TreeViewUI_CreateChildNodes();
}

void TKClass_InputPropertyNumerics::ListViewUI_AddClasses(TColl* listViewClasses)
{
    if (!listViewClasses)
        return;
    if (TKClass_InputPropertyNumeric* own = OwnerNumericDefinitions())
        listViewClasses->Insert(own);
    TK_Kolvex::ListViewUI_AddClasses(listViewClasses);
}
