// STORED FORMAT: value sets and section collections. A change needs a round-trip test.
#include "config/TK_InputPropertiesValues.h"

#include "config/KolvexObjectRuntimeData.h"
#include "config/KolvexPendraActions.h"
#include "config/TK_InputPropertyNumeric.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/ValueFormats.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QSet>

namespace TK_InputPropertiesValues_impl {
namespace {

constexpr quint16 kMsgInputParameters = 2235;
constexpr quint16 kMsgDoubleClickToEdit = 3256;
constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgSection = 3769;
constexpr quint16 kMsgMeasurementUnit = 6317;
constexpr quint16 kMsgDataSequenceExists = 2081;
constexpr quint16 kMsgSectionsChanged = 296;
constexpr qint32 kImageValues = 132;
constexpr qint32 kHelpValues = 6734;
constexpr qint32 kSortLast = 9999;
constexpr quint16 kDataSequenceValueTable = 11;

// The value in the words of a section's display name.
QString valueNameText(const TKClass_InputPropertyValue& value)
{
    switch (value.VariationType()) {
    case ipnt_list:
        return QStringLiteral("values");
    case ipnt_increment:
        return QStringLiteral("range");
    case ipnt_novalue:
        return QStringLiteral("noValue");
    case ipnt_auto:
        return QStringLiteral("auto");
    default:
        return value.ResultValue();
    }
}

// A numeric value whose main numeric definition names a unit gets a "_UNIT" field.
bool hasUnitField(const TKClass_InputPropertyValue& value)
{
    const TKClass_InputProperty* definition = value.PropertyDefinitions();
    return definition && definition->PropertyType() == iptp_numeric && definition->NumericDefinitions()
        && !definition->NumericDefinitions()->PropertyUnitGUID().isEmpty();
}

// The list entries at their positions, empty entries kept.
QStringList positionalEntries(const QString& listText)
{
    QStringList entries = listText.split(u',');
    for (QString& entry : entries)
        entry = entry.trimmed();
    return entries;
}

} // namespace
} // namespace TK_InputPropertiesValues_impl

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertiesValues: schema

void TKClass_InputPropertiesValues::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputPropertyValue>());
}

void TKClass_InputPropertiesValues::InitHelpClassID()
{
    FHelpClassID = TK_InputPropertiesValues_impl::kHelpValues;
}

TKClass_InputPropertyValue* TKClass_InputPropertiesValues::Value(qsizetype index) const
{
    return ObjectAs<TKClass_InputPropertyValue>(CollectionItemClass(index));
}

QList<TKClass_InputPropertyValue*> TKClass_InputPropertiesValues::Values() const
{
    QList<TKClass_InputPropertyValue*> values;
    for (TK_Object* child : *this) {
        if (auto* value = ObjectAs<TKClass_InputPropertyValue>(child))
            values.append(value);
    }
    return values;
}

qint32 TKClass_InputPropertiesValues::ClassImageIndex() const
{
    return TK_InputPropertiesValues_impl::kImageValues;
}

void TKClass_InputPropertiesValues::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputPropertyValue>();
    options.HintRes = TK_InputPropertiesValues_impl::kMsgDoubleClickToEdit;
}

void TKClass_InputPropertiesValues::AfterUserAddCollectionItem()
{
    TK_Kolvex::AfterUserAddCollectionItem();
    if (TK_Kolvex* action = GetParentClass(PendraActionClassID))
        KolvexPendraActions().PrepareProperties(action);
}

void TKClass_InputPropertiesValues::TreeViewUI_CreateChildNodes() {}

// ---------------------------------------------------------------------------------------------
// Building

TKClass_InputPropertyValue* TKClass_InputPropertiesValues::AddProperty(const TKClass_InputProperty* inputProperty,
                                                                       const QString& unitSystemGUID,
                                                                       bool autoValueIsDefault)
{
    auto* value = ObjectAs<TKClass_InputPropertyValue>(AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
    value->AssignInputPropertyDefinitions(inputProperty, unitSystemGUID);
    value->AssignInputPropertyDefaultVariation(inputProperty);
    value->SetAutomaticValue(autoValueIsDefault);
    return value;
}

TKClass_InputPropertyValue* TKClass_InputPropertiesValues::GetPropertyValueByGUID(const QString& propertyGUID) const
{
    for (TKClass_InputPropertyValue* value : Values()) {
        if (value->PropertyGUID().compare(propertyGUID, Qt::CaseInsensitive) == 0)
            return value;
    }
    return nullptr;
}

void TKClass_InputPropertiesValues::PrepareFromConfig(const TKClass_InputProperties* config,
                                                      const TKClass_InputPropertyRefs* propertyRefs,
                                                      const QString& unitSystemGUID, TIpvPrepareOptions prepareOptions)
{
    auto referenced = [propertyRefs](const QString& guid) {
        for (TK_Object* child : *propertyRefs) {
            const auto* ref = ObjectAs<TKClass_InputPropertyRef>(child);
            if (ref && ref->GUID().compare(guid, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // Values of parameters not used: removed, or invisible and sorted last.
    for (TKClass_InputPropertyValue* value : Values()) {
        value->SetVisible(true);
        const QString guid = value->PropertyGUID();
        const bool used = config && (!propertyRefs || referenced(guid)) && config->FindInputPropertyByGUID(guid);
        if (used)
            continue;
        if (prepareOptions.testFlag(tipvpo_RemoveNotUsed)) {
            FreeI(value);
        } else if (prepareOptions.testFlag(tipvpo_UnvisibleNotUsed)) {
            value->SetVisible(false);
            value->SetInputPropertySortID(TK_InputPropertiesValues_impl::kSortLast);
        }
    }
    if (!config)
        return;

    auto bindOrAdd = [&](const TKClass_InputProperty* definition, bool autoValueIsDefault) {
        TKClass_InputPropertyValue* value = GetPropertyValueByGUID(definition->PropertyGUID());
        if (value)
            value->AssignInputPropertyDefinitions(definition, unitSystemGUID);
        else
            value = AddProperty(definition, unitSystemGUID, autoValueIsDefault);
        return value;
    };
    if (propertyRefs) {
        for (TK_Object* child : *propertyRefs) {
            const auto* ref = ObjectAs<TKClass_InputPropertyRef>(child);
            const TKClass_InputProperty* definition = ref ? config->FindInputPropertyByGUID(ref->GUID()) : nullptr;
            if (!definition)
                continue;
            TKClass_InputPropertyValue* value = bindOrAdd(definition, ref->AutomaticValueIsDefault());
            value->SeriesValueCheck = ref->SeriesValueCheck();
            value->CurrentAutomaticType = ref->CurrentAutomaticType;
            value->ShowAutomaticType = propertyRefs->ShouldShowAutoCheckBox;
        }
    } else if (prepareOptions.testFlag(tipvpo_PrepareExisting)) {
        for (TKClass_InputPropertyValue* value : Values()) {
            if (const TKClass_InputProperty* definition = config->FindInputPropertyByGUID(value->PropertyGUID()))
                value->AssignInputPropertyDefinitions(definition, unitSystemGUID);
        }
    } else {
        for (TK_Object* child : *config) {
            const auto* definition = ObjectAs<TKClass_InputProperty>(child);
            if (!definition)
                continue;
            TKClass_InputPropertyValue* value = bindOrAdd(definition, false);
            value->SeriesValueCheck = prrsvch_none;
            value->CurrentAutomaticType = prautot_without;
            value->ShowAutomaticType = false;
        }
    }
    SortUp(false);
    CheckDependencies();
}

// ---------------------------------------------------------------------------------------------
// Formulas, dependences, units and counts

QString TKClass_InputPropertiesValues::ReplaceFormelParams(const QString& formula) const
{
    QString result = formula;
    for (const TKClass_InputPropertyValue* value : Values()) {
        const TKClass_InputProperty* definition = value->PropertyDefinitions();
        if (!definition || definition->MacroName().isEmpty())
            continue;
        const QString macro = u'$' + definition->MacroName() + u'$';
        if (result.contains(macro, Qt::CaseInsensitive))
            result.replace(macro, value->ResultValue(), Qt::CaseInsensitive);
    }
    return result;
}

bool TKClass_InputPropertiesValues::HasUseFullDependencies() const
{
    for (const TKClass_InputPropertyValue* value : Values()) {
        if (value->HasUseFullDependencies())
            return true;
    }
    return false;
}

void TKClass_InputPropertiesValues::CheckDependencies()
{
    // Cleared first: a value whose definition has lost its dependences shows again.
    ResetDependenceUnvisible();
    if (!HasUseFullDependencies())
        return;
    const TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableStructure* structure = table->GetTableStructure();
    AddToStructure(structure, QString(), QString());
    TKClass_Record* record = table->AppendRecord();
    AddToRecord(record, structure, QString());
    const QList<TKClass_InputPropertyValue*> values = Values();
    for (TKClass_InputPropertyValue* value : values) {
        if (!value->HasUseFullDependencies())
            continue;
        for (TK_Object* child : *value->PropertyDefinitions()->Dependencies()) {
            const auto* dependence = ObjectAs<TKClass_InputPropertyDependence>(child);
            if (dependence && EvaluateRecordSelection(dependence->Expression(), record, structure->FieldDefs())) {
                value->DependenceUnvisible = true;
                value->SetSubValuesDependenceUnvisible();
            }
        }
    }
}

void TKClass_InputPropertiesValues::SetupUnitSystem(const QString& unitSystemGUID)
{
    for (TKClass_InputPropertyValue* value : Values())
        value->SetupUnitSystem(unitSystemGUID);
}

qint32 TKClass_InputPropertiesValues::VariationCount() const
{
    qint32 count = 1;
    for (const TKClass_InputPropertyValue* value : Values()) {
        if (value->HasVisibleReference())
            count *= value->VariationCount();
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Tables, general data and data sequences

void TKClass_InputPropertiesValues::AddToStructure(TKClass_TableStructure* structure, const QString& fieldNamePrefix,
                                                   const QString& longNamePrefix) const
{
    TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    if (!fields)
        return;
    for (const TKClass_InputPropertyValue* value : Values()) {
        QString fieldName;
        if (!value->CanAddToStructure(fieldNamePrefix, fieldName) || fields->FindFieldIndex(fieldName) >= 0)
            continue;
        const TKClass_InputProperty* definition = value->PropertyDefinitions();
        const QString longName = longNamePrefix + definition->Description();
        switch (definition->PropertyType()) {
        case iptp_numeric: {
            const TInputPropertyVariationType variant = value->VariationType();
            if (variant == ipnt_list || variant == ipnt_increment)
                fields->AddField(fieldName, QStringLiteral("C"), 254, 0, longName);
            else
                fields->AddField(fieldName, QStringLiteral("N"), 20, value->UnitDependedDecimals(), longName);
            if (TK_InputPropertiesValues_impl::hasUnitField(*value))
                fields->AddField(fieldName + QStringLiteral("_UNIT"), QStringLiteral("C"), 60, 0,
                                 longName + u' ' + GetResMessage(TK_InputPropertiesValues_impl::kMsgMeasurementUnit));
            break;
        }
        case iptp_text:
        case iptp_filename:
            fields->AddField(fieldName, QStringLiteral("C"), 254, 0, longName);
            break;
        case iptp_date:
            break;
        }
    }
}

void TKClass_InputPropertiesValues::AddToRecord(TKClass_Record* record, const TKClass_TableStructure* structure,
                                                const QString& fieldNamePrefix) const
{
    const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    if (!record || !fields)
        return;
    for (const TKClass_InputPropertyValue* value : Values()) {
        QString fieldName;
        if (!value->CanAddToStructure(fieldNamePrefix, fieldName))
            continue;
        const qint32 index = fields->FindFieldIndex(fieldName);
        if (index < 0)
            continue;
        record->SetValue(index, value->ResultValue());
        const qint32 unitIndex = fields->FindFieldIndex(fieldName + QStringLiteral("_UNIT"));
        if (unitIndex >= 0)
            record->SetValue(unitIndex, value->GetCurrentUnitAbbreviation());
    }
}

void TKClass_InputPropertiesValues::AddRuntimeGeneralData(IKolvexObjectRuntimeData* object,
                                                          TKClass_TableStructure* generalDataStructure,
                                                          const QString& fieldNamePrefix,
                                                          const QString& longNamePrefix) const
{
    if (!object)
        return;
    AddToStructure(generalDataStructure, fieldNamePrefix, longNamePrefix);
    for (const TKClass_InputPropertyValue* value : Values()) {
        QString fieldName;
        if (!value->CanAddToStructure(fieldNamePrefix, fieldName))
            continue;
        object->GENDATA_SetFieldContent(fieldName, value->DisplayValue(), true, true);
        object->GENDATA_SetFieldContent(fieldName + QStringLiteral("_UNIT"), value->GetCurrentUnitAbbreviation(), true,
                                        true);
    }
}

bool TKClass_InputPropertiesValues::AddRuntimeProfilData(IKolvexObjectRuntimeData* object,
                                                         const QString& dataSequenceNamePrefix) const
{
    if (!object || !object->TABLES_TableNeeded(TK_InputPropertiesValues_impl::kDataSequenceValueTable))
        return false;
    struct Profile {
        const TKClass_InputPropertyValue* depths;
        const TKClass_InputPropertyValue* values;
        QString name;
    };
    QList<Profile> profiles;
    for (const TKClass_InputPropertyValue* value : Values()) {
        const TKClass_InputProperty* definition = value->PropertyDefinitions();
        const TKClass_InputPropertyValue* profileValue = value->GetProfileValue();
        if (definition && definition->ProfileInput() && profileValue)
            profiles.append({value, profileValue, dataSequenceNamePrefix + profileValue->GetDisplayName()});
    }
    // Every name is checked before the first sequence is made, so a taken name leaves the
    // object as it was.
    QSet<QString> names;
    for (const Profile& profile : profiles) {
        const QString key = profile.name.toUpper();
        if (names.contains(key) || object->DATASEQ_NameExists(profile.name))
            throw EKolvexError::CreateResFmt(TK_InputPropertiesValues_impl::kMsgDataSequenceExists, {profile.name});
        names.insert(key);
    }
    bool created = false;
    for (const Profile& profile : profiles) {
        TKClass_Table* sequence = object->DATASEQ_CreateNew(profile.name);
        if (!sequence)
            continue;
        created = true;
        TStringList depths;
        profile.depths->GetProfileDepthValues(depths);
        const QStringList values = TK_InputPropertiesValues_impl::positionalEntries(profile.values->InputValueList());
        QStringList lines;
        for (qsizetype i = 0; i < depths.Count() && i < values.size(); ++i) {
            if (values.at(i).isEmpty())
                continue;
            lines.append(FormatSignedNumberText(depths[i], 3, false) + u'\t' + values.at(i));
        }
        object->DATASEQ_AddSndBlobString(object->TTABS_GetTempTabID(sequence), lines.join(QStringLiteral("\r\n")));
    }
    return created;
}

// ---------------------------------------------------------------------------------------------
// Editor settings and names

bool TKClass_InputPropertiesValues::HorizontalInputProperties() const
{
    return !HasAsParent(GraphicDocumentClassID);
}

void TKClass_InputPropertiesValues::DisableShowUseInAnalysisName()
{
    for (TKClass_InputPropertyValue* value : Values())
        value->ShowUseInAnalysisName = false;
}

void TKClass_InputPropertiesValues::DisableShowVariations()
{
    for (TKClass_InputPropertyValue* value : Values())
        value->ShowVariations = false;
}

void TKClass_InputPropertiesValues::DisableAllowEdit()
{
    for (TKClass_InputPropertyValue* value : Values())
        value->AllowEdit = false;
}

void TKClass_InputPropertiesValues::ResetDependenceUnvisible()
{
    for (TKClass_InputPropertyValue* value : Values())
        value->DependenceUnvisible = false;
}

void TKClass_InputPropertiesValues::PendraXML(TKXMLNode* parentNode) const
{
    for (const TKClass_InputPropertyValue* value : Values()) {
        if (value->HasVisibleReference() && !value->DependenceUnvisible)
            value->PendraXML(parentNode);
    }
}

QString TKClass_InputPropertiesValues::UserClassName() const
{
    if (!ParentKolvex || !ParentKolvex->IsClassType(InputPropertiesValuesCollectionClassID))
        return GetResMessage(TK_InputPropertiesValues_impl::kMsgInputParameters);
    QStringList parts;
    for (const TKClass_InputPropertyValue* value : Values()) {
        if (const TKClass_InputProperty* definition = value->PropertyDefinitions())
            parts.append(definition->Description() + QStringLiteral(" = ")
                         + TK_InputPropertiesValues_impl::valueNameText(*value));
        else
            parts.append(QStringLiteral(" = ") + value->ResultValue());
    }
    return parts.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertiesValuesCollection

void TKClass_InputPropertiesValuesCollection::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputPropertiesValues>());
}

TKClass_InputPropertiesValues* TKClass_InputPropertiesValuesCollection::Section(qsizetype index) const
{
    return ObjectAs<TKClass_InputPropertiesValues>(CollectionItemClass(index));
}

TKClass_InputPropertiesValues* TKClass_InputPropertiesValuesCollection::AddSection()
{
    return ObjectAs<TKClass_InputPropertiesValues>(AddClassToCollection(ClassOf<TKClass_InputPropertiesValues>()));
}

void TKClass_InputPropertiesValuesCollection::AddToTable(TKClass_Table* table, const QString& fieldNamePrefix) const
{
    if (!table)
        return;
    for (TK_Object* child : *this) {
        if (const auto* set = ObjectAs<TKClass_InputPropertiesValues>(child))
            set->AddToRecord(table->AppendRecord(), table->GetTableStructure(), fieldNamePrefix);
    }
}

qint32 TKClass_InputPropertiesValuesCollection::VariationCount() const
{
    qint32 count = 1;
    for (TK_Object* child : *this) {
        if (const auto* set = ObjectAs<TKClass_InputPropertiesValues>(child))
            count *= set->VariationCount();
    }
    return count;
}

QString TKClass_InputPropertiesValuesCollection::UserClassName() const
{
    if (const TK_Kolvex* action = GetParentClass(PendraActionClassID)) {
        const QString name = KolvexPendraActions().FoundationTypeName(action);
        if (!name.isEmpty())
            return name;
    }
    return GetResMessage(TK_InputPropertiesValues_impl::kMsgUntitled);
}

qint32 TKClass_InputPropertiesValuesCollection::ClassImageIndex() const
{
    return TK_InputPropertiesValues_impl::kImageValues;
}

void TKClass_InputPropertiesValuesCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    const TK_Kolvex* action = GetParentClass(PendraActionClassID);
    if (action && KolvexPendraActions().IsGenerator(action))
        options.CollectionFrameOption = TCollectionFrameOptions(tcfb_hideworkbutton) | tcfb_DisableMultiSelect;
    else
        options.CollectionFrameOption = TCollectionFrameOptions(tcfb_hidebuttons) | tcfb_DisableMultiSelect;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputPropertiesValues>();
    options.PropsMsg = TK_InputPropertiesValues_impl::kMsgSectionsChanged;
    options.MinItemCount = 1;
}

void TKClass_InputPropertiesValuesCollection::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    info.ClipboardInfo.Include(tclpo_AddNewElement);
    if (HasAsParent(PendraActionClassID))
        info.ItemClassName = GetResMessage(TK_InputPropertiesValues_impl::kMsgSection);
}
