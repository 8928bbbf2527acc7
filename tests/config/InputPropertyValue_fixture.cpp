/*
 * Builds the surroundings in which input property values are tested: a small unit catalog,
 * dictionaries, and parameters with numeric or text definitions. SetUp installs the catalog and
 * makes the parameter list; the Add methods fill the list, and AddValue and LooseValue bind new
 * values to its parameters. The fixture owns the values, sets and sections. TearDown first takes
 * the catalog out of its global place and then frees the objects, the parameters last.
 */
#include "tests/config/InputPropertyValue_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"

namespace InputPropertyValue_fixture {
namespace {

// A stand-in for the class registered under the id of a foundation-analysis configuration.
class TestValueConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TestValueConfig, TK_Kolvex)
protected:
    TestValueConfig() = default;
};

// A unit or unit system: GUID (1) and name (2).
class TestValueCatalogEntry : public TK_Kolvex {
    TK_DECLARE_CLASS(TestValueCatalogEntry, TK_Kolvex)
protected:
    TestValueCatalogEntry() = default;
    void InitProperties() override
    {
        // The inherited properties are set up first. Indexes 1 and 2 must exist before addEntry
        // writes to them and the catalog reads them.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyString>(), 2);
    }
};

void addEntry(TK_Kolvex* list, const QString& guid, const QString& name)
{
    // The entry is created inside the list and belongs to it, so freeing the list is the only
    // cleanup the catalog needs.
    TK_Kolvex* entry = list->AddClassToCollection(ClassOf<TestValueCatalogEntry>());
    entry->SetPVString(1, guid);
    entry->SetPVString(2, name);
}

template <class T>
void registerWhereFree(quint16 id)
{
    if (!GetKolvexClass(id))
        RegisterModelClass<T>(id);
}

} // namespace
} // namespace InputPropertyValue_fixture

using namespace InputPropertyValue_fixture;

// ---------------------------------------------------------------------------------------------

const QString InputPropertyValueTest::kMetric = QStringLiteral("{SYS-METRIC}");
const QString InputPropertyValueTest::kImperial = QStringLiteral("{SYS-IMPERIAL}");
const QString InputPropertyValueTest::kMeter = QStringLiteral("{U-M}");
const QString InputPropertyValueTest::kFoot = QStringLiteral("{U-FT}");
const QString InputPropertyValueTest::kKiloPascal = QStringLiteral("{U-KPA}");
const QString InputPropertyValueTest::kPoundsPerSquareFoot = QStringLiteral("{U-PSF}");

// CreateRoot returns an owning pointer, and release hands the object over to the raw member, which
// is why the destructor has to free both lists.
TestValueUnitCatalog::TestValueUnitCatalog()
    : FUnits(TK_Kolvex::CreateRoot<TK_Kolvex>().release())
    , FUnitSystems(TK_Kolvex::CreateRoot<TK_Kolvex>().release())
{
    // The GUID texts repeat the k constants of the fixture and have to change together with them,
    // because FindUnit matches by this text.
    addEntry(FUnits, QStringLiteral("{U-M}"), QStringLiteral("m"));
    addEntry(FUnits, QStringLiteral("{U-FT}"), QStringLiteral("ft"));
    addEntry(FUnits, QStringLiteral("{U-KPA}"), QStringLiteral("kN/m²"));
    addEntry(FUnits, QStringLiteral("{U-PSF}"), QStringLiteral("psf"));
    addEntry(FUnitSystems, QStringLiteral("{SYS-METRIC}"), QStringLiteral("Metric"));
    addEntry(FUnitSystems, QStringLiteral("{SYS-IMPERIAL}"), QStringLiteral("Imperial"));
}

TestValueUnitCatalog::~TestValueUnitCatalog()
{
    FUnits->Free();
    FUnitSystems->Free();
}

TK_Kolvex* TestValueUnitCatalog::FindUnit(const TK_Kolvex* configuration, const QString& unitGUID) const
{
    // A null configuration stands for the global one, the only one that has units here. With a
    // configuration given, even a known GUID finds nothing.
    if (configuration)
        return nullptr;
    for (TK_Object* child : *FUnits) {
        auto* unit = ObjectAs<TK_Kolvex>(child);
        // The case is ignored, so "{u-m}" finds the metre as well.
        if (unit->GetPVString(1).compare(unitGUID, Qt::CaseInsensitive) == 0)
            return unit;
    }
    return nullptr;
}

QString TestValueUnitCatalog::UnitShortName(const TK_Kolvex* unit) const
{
    // Accepts the null that FindUnit returns for an unknown GUID and turns it into an empty text.
    return unit ? unit->GetPVString(2) : QString();
}

QList<TK_Kolvex*> TestValueUnitCatalog::UnitSystems(const TK_Kolvex* configuration) const
{
    QList<TK_Kolvex*> systems;
    // The systems come in the order of their creation, metric before imperial. A given
    // configuration gets an empty list.
    if (!configuration) {
        for (TK_Object* child : *FUnitSystems)
            systems.append(ObjectAs<TK_Kolvex>(child));
    }
    return systems;
}

QString TestValueUnitCatalog::UnitSystemGUID(const TK_Kolvex* unitSystem) const
{
    return unitSystem ? unitSystem->GetPVString(1) : QString();
}

QString TestValueUnitCatalog::UnitSystemName(const TK_Kolvex* unitSystem) const
{
    return unitSystem ? unitSystem->GetPVString(2) : QString();
}

bool TestValueDictionary::GetDefaultLongText(const QString& code, QString& longText)
{
    // The comparison is exact, case included, and the first match wins if a code is listed twice.
    // Without a match longText keeps what it held before, so callers must go by the result.
    for (const auto& [entryCode, entryText] : Codes) {
        if (entryCode == code) {
            longText = entryText;
            return true;
        }
    }
    return false;
}

bool TestValueDictionary::FindCodeByLongText(const QString& longText, QString& code)
{
    // The reverse search works by the same rules: if two codes share a long text, the earlier one
    // is returned, and code stays untouched on false.
    for (const auto& [entryCode, entryText] : Codes) {
        if (entryText == longText) {
            code = entryCode;
            return true;
        }
    }
    return false;
}

QStringList TestValueDictionary::GetDefaultLongs()
{
    QStringList texts;
    for (const auto& entry : Codes)
        texts.append(entry.second);
    return texts;
}

// ---------------------------------------------------------------------------------------------

void InputPropertyValueTest::RegisterClasses()
{
    RegisterStreamClasses();
    registerWhereFree<TestValueConfig>(PendraConfigClassID);
}

void InputPropertyValueTest::SetUp()
{
    MessagesFixture::SetUp();
    UseDecimalSeparator(u'.');
    // Just the address is handed over and the catalog stays a member of the fixture, so it must be
    // uninstalled before the fixture is destroyed.
    InstallKolvexPendraUnitCatalog(&Catalog);
    Parameters = TK_Kolvex::CreateRoot<TKClass_InputProperties>();
}

void InputPropertyValueTest::TearDown()
{
    InstallKolvexPendraUnitCatalog(nullptr);
    // SetUp installs no dictionary registration; this undoes one that a test has installed itself.
    InstallKolvexDictionaryRegistration(nullptr);
    // Values go before Parameters because they were bound to definitions that the parameter list
    // owns.
    Loose.clear();
    Set.reset();
    Sections.reset();
    Parameters.reset();
    ResetFormatSettings();
    MessagesFixture::TearDown();
}

void InputPropertyValueTest::UseDecimalSeparator(QChar separator)
{
    // Changes a copy of the current settings, so the other format settings keep their values.
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = separator;
    InstallFormatSettings(settings);
}

TKClass_InputProperty* InputPropertyValueTest::AddParameter(const QString& macroName, TInputPropertyType type)
{
    // Parameters is held as a TK_Kolvex. The cast relies on SetUp having created it as a
    // TKClass_InputProperties.
    auto* parameter = static_cast<TKClass_InputProperties*>(Parameters.get())->AddInputProperty();
    parameter->SetMacroName(macroName);
    parameter->SetDescription(macroName);
    parameter->SetPropertyType(type);
    return parameter;
}

TKClass_InputProperty* InputPropertyValueTest::AddNumeric(const QString& macroName, quint8 decimals, double defaultValue)
{
    TKClass_InputProperty* parameter = AddParameter(macroName);
    TKClass_InputPropertyNumeric* numeric = parameter->NumericDefinitions();
    numeric->SetDecimals(decimals);
    numeric->SetDefaultValue(defaultValue);
    return parameter;
}

TKClass_InputProperty* InputPropertyValueTest::AddLength(const QString& macroName)
{
    // The two definitions differ in every setting made here: metres have 2 decimals, default 1.5
    // and list "1.5,3", feet have 1 decimal, default 5.0 and list "5,10". A test can therefore
    // tell from any one of these which definition a value uses.
    TKClass_InputProperty* parameter = AddNumeric(macroName, 2, 1.5);
    TKClass_InputPropertyNumeric* metres = parameter->NumericDefinitions();
    // This text differs from the short name "m" in the catalog, which shows whether a unit text
    // came from the definition or from the catalog. The definition in feet gets no such text.
    metres->SetPropertyUnit(QStringLiteral("m (free)"));
    metres->SetPropertyUnitGUID(kMeter);
    metres->SetPropertyUnitSystemGUIDs(kMetric);
    metres->SetDefaultValueList(QStringLiteral("1.5,3"));
    TKClass_InputPropertyNumeric* feet = parameter->NumericsDefinitions()->AddNumeric();
    feet->SetPropertyUnitGUID(kFoot);
    feet->SetPropertyUnitSystemGUIDs(kImperial);
    feet->SetDecimals(1);
    feet->SetDefaultValue(5.0);
    feet->SetDefaultValueList(QStringLiteral("5,10"));
    return parameter;
}

TKClass_InputProperty* InputPropertyValueTest::AddText(const QString& macroName, TInpPropTp kind,
                                                       const QString& enumeration)
{
    TKClass_InputProperty* parameter = AddParameter(macroName, iptp_text);
    parameter->StringDefinitions()->SetPropertyType(kind);
    parameter->StringDefinitions()->SetEnumeration(enumeration);
    return parameter;
}

TKClass_InputPropertyValue* InputPropertyValueTest::AddValue(const TKClass_InputProperty* definition,
                                                             const QString& unitSystemGUID)
{
    // The set is created through the registry by its class id, so the classes must be registered
    // by then. Later calls add to the same set, which makes their values neighbours.
    if (!Set)
        Set = CreateClassByID(InputPropertiesValuesClassID);
    auto* value = ObjectAs<TKClass_InputPropertyValue>(Set->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
    if (definition)
        value->AssignInputPropertyDefinitions(definition, unitSystemGUID);
    return value;
}

TKClass_InputPropertyValue* InputPropertyValueTest::LooseValue(const TKClass_InputProperty* definition,
                                                               const QString& unitSystemGUID)
{
    // The vector may move its owning pointers as it grows, but the values themselves stay where
    // they are, so pointers returned earlier hold until TearDown.
    Loose.push_back(TK_Kolvex::CreateRoot<TKClass_InputPropertyValue>());
    TKClass_InputPropertyValue* value = Loose.back().get();
    if (definition)
        value->AssignInputPropertyDefinitions(definition, unitSystemGUID);
    return value;
}

TK_Kolvex* InputPropertyValueTest::AddSection()
{
    if (!Sections)
        Sections = CreateClassByID(InputPropertiesValuesCollectionClassID);
    // A section has the class id of a value set but is separate from Set: values made by AddValue
    // do not land in it.
    return Sections->AddClassToCollection(GetKolvexClass(InputPropertiesValuesClassID));
}

bool InputPropertyValueTest::Validate(TKClass_InputPropertyValue& value, TTK_ValidInfo& info)
{
    // Starting from a fresh info keeps the message of an earlier validation out of this result.
    info = TTK_ValidInfo();
    return value.ClassIsValid(info);
}

QStringList InputPropertyValueTest::Names(const TK_Kolvex& items)
{
    QStringList names;
    for (TK_Object* child : items)
        names.append(ObjectAs<TK_Kolvex>(child)->UserClassName());
    return names;
}
