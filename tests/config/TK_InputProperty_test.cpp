/*
 * Checks parameter definitions, their numeric and text definitions, units, groups, references and
 * list editors against small test classes registered under the ids of the analysis classes. The
 * fixture registers those classes first and then builds one configuration, to which most tests add
 * their parameters through a helper; objects created as separate roots show what happens outside a
 * configuration. Units and unit systems come from a catalog that a test fills and installs
 * globally, and that the fixture uninstalls before it releases the configuration. Many tests run a
 * table of cases, so a new rule is usually covered by a new row, whose label or id is printed when
 * the row fails.
 */
#include "config/ClassIDRegistry.h"
#include "config/KolvexPendraUnitCatalog.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyString.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include <functional>

namespace TK_InputProperty_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Stand-ins of the foundation-analysis classes, registered under their ids: a configuration with
// its parameters as child 1, holders of reference lists, units and unit systems.

class TestPendraConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TestPendraConfig, TK_Kolvex)
public:
    // Reads the child under the ident that InitProperties gives the parameter list. The two
    // numbers must stay equal, or the lookup no longer finds the list and AddParameter has nothing
    // to add to.
    TKClass_InputProperties* Parameters() const { return GetObjectAs<TKClass_InputProperties>(1); }

protected:
    TestPendraConfig() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_InputProperties>(), 1);
    }
};

// Generates classes that differ only in their C++ type and name, so each can be registered under
// another class id. Children 1 and 2 are two separate reference lists, told apart by the last
// argument of their initialisation; the naming test relies on this, because some holders name the
// two lists differently. Every line but the last needs its trailing backslash, and a line comment
// inside the body would swallow the lines after it.
#define TEST_REF_HOLDER(Name)                                                                          \
    class Name : public TK_Kolvex {                                                                    \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                              \
    public:                                                                                            \
        TKClass_InputPropertyRefs* Refs(quint8 ident) const { return GetObjectAs<TKClass_InputPropertyRefs>(ident); } \
        QString UserClassName() const override { return QStringLiteral(#Name); }                     \
                                                                                                       \
    protected:                                                                                         \
        Name() = default;                                                                              \
        void InitProperties() override                                                                 \
        {                                                                                              \
            TK_Kolvex::InitProperties();                                                               \
            InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), 1, 1);                               \
            InitKolvexClass(ClassOf<TKClass_InputPropertyRefs>(), 2, 2);                               \
            InitKolvexClass(ClassOf<TK_Kolvex>(), 3);                                                  \
        }                                                                                              \
    };

TEST_REF_HOLDER(TestAnalyse)
TEST_REF_HOLDER(TestFoundationType)
TEST_REF_HOLDER(TestGroundModel)
TEST_REF_HOLDER(TestGroundBehaviour)
TEST_REF_HOLDER(TestNorm)

// A unit or unit system: GUID and name.
class TestCatalogEntry : public TK_Kolvex {
    // Property 1 holds the GUID and property 2 the name, both for units and for unit systems. The
    // getters, Set and InitProperties share these numbers and have to change together.
    TK_DECLARE_CLASS(TestCatalogEntry, TK_Kolvex)
public:
    QString GUID() const { return GetPVString(1); }
    QString Name() const { return GetPVString(2); }
    void Set(const QString& guid, const QString& name)
    {
        SetPVString(1, guid);
        SetPVString(2, name);
    }

protected:
    TestCatalogEntry() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyString>(), 2);
    }
};

// A catalog with units and unit systems per configuration (none: the global one).
class TestCatalog final : public IKolvexPendraUnitCatalog {
public:
    // Creates the root that will hold the entries, so the catalog can be filled without any
    // configuration of its own.
    TestCatalog()
        : FEntries(TK_Kolvex::CreateRoot<TK_Kolvex>())
    {
    }
    // Files the unit under the exact configuration pointer. A null configuration is an ordinary
    // key here and stands for the global catalog, so units of a configuration and global units
    // never mix.
    void AddUnit(const TK_Kolvex* configuration, const QString& guid, const QString& shortName)
    {
        FUnits[configuration].append(NewEntry(guid, shortName));
    }
    void AddUnitSystem(const TK_Kolvex* configuration, const QString& guid, const QString& name)
    {
        FUnitSystems[configuration].append(NewEntry(guid, name));
    }

    // Looks only in the list of the given configuration and does not fall back to the global one.
    // An unknown configuration yields an empty list and therefore null. GUIDs match regardless of
    // case, so {unit-m} is found for {UNIT-M}; with duplicates the entry added first wins.
    TK_Kolvex* FindUnit(const TK_Kolvex* configuration, const QString& unitGUID) const override
    {
        for (TestCatalogEntry* unit : FUnits.value(configuration)) {
            if (unit->GUID().compare(unitGUID, Qt::CaseInsensitive) == 0)
                return unit;
        }
        return nullptr;
    }
    // The cast is unchecked, so the unit must be an entry this catalog handed out. The same holds
    // for the two unit system getters below.
    QString UnitShortName(const TK_Kolvex* unit) const override { return static_cast<const TestCatalogEntry*>(unit)->Name(); }
    // Copies the pointers one by one, because a list of entry pointers does not convert to a list
    // of base class pointers. The order in which the systems were added is kept, and the tests of
    // unit system names depend on it.
    QList<TK_Kolvex*> UnitSystems(const TK_Kolvex* configuration) const override
    {
        QList<TK_Kolvex*> systems;
        for (TestCatalogEntry* system : FUnitSystems.value(configuration))
            systems.append(system);
        return systems;
    }
    QString UnitSystemGUID(const TK_Kolvex* unitSystem) const override
    {
        return static_cast<const TestCatalogEntry*>(unitSystem)->GUID();
    }
    QString UnitSystemName(const TK_Kolvex* unitSystem) const override
    {
        return static_cast<const TestCatalogEntry*>(unitSystem)->Name();
    }

private:
    // Creates the entry inside FEntries, which keeps ownership; callers receive a plain pointer
    // that stays valid as long as the catalog does.
    TestCatalogEntry* NewEntry(const QString& guid, const QString& name)
    {
        auto* entry = static_cast<TestCatalogEntry*>(FEntries->AddClassToCollection(ClassOf<TestCatalogEntry>()));
        entry->Set(guid, name);
        return entry;
    }

    // Owner of the units and the unit systems alike. The two hashes below hold only pointers into
    // it, so removing an entry here would leave them dangling.
    TKOwned<TK_Kolvex> FEntries;
    // Keyed by the address of the configuration, with null for the global units. The key is only
    // compared and never dereferenced.
    QHash<const TK_Kolvex*, QList<TestCatalogEntry*>> FUnits;
    QHash<const TK_Kolvex*, QList<TestCatalogEntry*>> FUnitSystems;
};

// A dictionary with its description as sub-object 1 (descriptor, display name, language 4).
class TestDictionaryDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TestDictionaryDescription, TK_Kolvex)
protected:
    TestDictionaryDescription() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyString>(), 2);
        InitProperty(ClassOf<TK_PropertyWord16>(), 4);
    }
};

// The description must be child 1, since both the accessor and the initialisation use that number.
// The class name appears as a node in the tree test of the text definition.
class TestDictionary : public TK_Kolvex {
    TK_DECLARE_CLASS(TestDictionary, TK_Kolvex)
public:
    TK_Kolvex* Description() const { return GetObjectAs<TK_Kolvex>(1); }
    QString UserClassName() const override { return QStringLiteral("dictionary"); }

protected:
    TestDictionary() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TestDictionaryDescription>(), 1);
    }
};

// Anchored at both ends and limited to upper case hex digits, so a GUID without braces, in lower
// case or with text around it does not match. Tests that need another spelling call toLower on the
// GUID themselves.
const QRegularExpression kBracedGUID(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));

// Shared fixture: holds the configuration under test and the helpers to add parameters, to stream
// an object and to list names. A test that needs an installed catalog creates it in its own body.
class InputPropertyTest : public MessagesFixture {
protected:
    // Binds each test class to the id under which the tested code looks it up. The five reference
    // holders have identical bodies, so the id alone decides how their reference lists are named.
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterModelClass<TestPendraConfig>(PendraConfigClassID);
        RegisterModelClass<TestAnalyse>(PendraAnalyseClassID);
        RegisterModelClass<TestFoundationType>(PendraAnalyseFDTypeClassID);
        RegisterModelClass<TestGroundModel>(PendraAnalyseGMClassID);
        RegisterModelClass<TestGroundBehaviour>(PendraAnalyseGMGBehaviourClassID);
        RegisterModelClass<TestNorm>(PendraAnalyseNormClassID);
        // Left out by default so that the plain fixture can show what a text definition does when
        // no dictionary class is known. The flag is read at registration, so changing it in a test
        // body has no effect.
        if (WithDictionaryClass) {
            RegisterModelClass<TestDictionary>(InputPropertyDictionaryClassID);
            RegisterModelClass<TestDictionaryDescription>(879);
        }
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // Built after the base set-up, so the classes are registered by the time the configuration
        // creates its parameter list and, later, the parameters in it.
        Config = TK_Kolvex::CreateRoot<TestPendraConfig>();
    }
    void TearDown() override
    {
        // Catalogs are local variables of the test bodies and are already destroyed when this
        // runs. Uninstalling comes first so that nothing done while the configuration is released
        // can reach the old catalog.
        InstallKolvexPendraUnitCatalog(nullptr);
        Config.reset();
        MessagesFixture::TearDown();
    }

    // Adds a parameter to the list of Config and returns a plain pointer; the list owns the
    // parameter, so the pointer ends with Config. The kind is numeric unless given, which matters
    // because numeric and text rules apply only inside a parameter of their own kind.
    TKClass_InputProperty* AddParameter(const QString& macroName, TInputPropertyType type = iptp_numeric)
    {
        TKClass_InputProperty* parameter = Config->Parameters()->AddInputProperty();
        parameter->SetMacroName(macroName);
        parameter->SetPropertyType(type);
        return parameter;
    }
    // Writes the object into a memory buffer and returns the bytes by value, so the result
    // outlives the buffer. Equal byte arrays are used as proof that two objects hold the same
    // streamed content.
    static QByteArray Stream(TK_Kolvex& object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }
    // Collects the display names in child order, which lets a test compare content and order in
    // one expression. For parameters the display name is the macro name. The cast assumes that the
    // children are all TK_Kolvex objects.
    static QStringList Names(const TK_Kolvex& items)
    {
        QStringList names;
        for (TK_Object* child : items)
            names.append(static_cast<TK_Kolvex*>(child)->UserClassName());
        return names;
    }

    // Must be set before SetUp of this fixture runs, as InputPropertyDictionaryTest does.
    bool WithDictionaryClass = false;
    TKOwned<TestPendraConfig> Config;
};

// ---------------------------------------------------------------------------------------------

TEST_F(InputPropertyTest, ClassesHaveTheirIdsNamesAndImages)
{
    // The ids are part of the lookup by number, so each row ties an id to its class, its display
    // name and its image. The reference in row 786 has an empty name because it points to no
    // parameter.
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
        const char* Name;
        qint32 Image;
    } cases[] = {
        {864, TK_KolvexClass::Of<TKClass_InputProperty>(), "not defined", 110},
        {865, TK_KolvexClass::Of<TKClass_InputProperties>(), "Input parameters", 132},
        {868, TK_KolvexClass::Of<TKClass_InputPropertyNumeric>(), "Numeric", 110},
        {996, TK_KolvexClass::Of<TKClass_InputPropertyNumerics>(), "Numeric", 132},
        {805, TK_KolvexClass::Of<TKClass_InputPropertyString>(), "Alphanumeric", 110},
        {791, TK_KolvexClass::Of<TKClass_InputPropertyFileName>(), "File name", 110},
        {1005, TK_KolvexClass::Of<TKClass_InputPropertyDependence>(), "untitled", 325},
        {1006, TK_KolvexClass::Of<TKClass_InputPropertyDependencies>(), "Dependencies", 326},
        {786, TK_KolvexClass::Of<TKClass_InputPropertyRef>(), "", 339},
        {787, TK_KolvexClass::Of<TKClass_InputPropertyRefs>(), "linked input parameters", 340},
    };
    for (const auto& c : cases) {
        // Compares descriptors, so the id must lead to this very class and not merely to one with
        // the same name and image.
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;
        // Creates the object through its id instead of its C++ type, which also exercises creation
        // from the registry. The assertion stops the test, since the following lines would
        // dereference a null object.
        const TKOwned<TK_Kolvex> object = CreateClassByID(c.Id);
        ASSERT_TRUE(object) << c.Id;
        EXPECT_EQ(object->UserClassName(), QString::fromUtf8(c.Name)) << c.Id;
        EXPECT_EQ(object->ClassImageIndex(), c.Image) << c.Id;
    }
}

// Uses a parameter that belongs to no list, so the values are those of construction alone. All
// kinds of definition exist from the start, whatever kind is selected; switching the kind
// therefore needs no creation of sub-objects.
TEST_F(InputPropertyTest, NewDefinitionsHaveTheirDefaults)
{
    const auto parameter = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    EXPECT_EQ(parameter->PropertyType(), iptp_numeric);
    EXPECT_EQ(parameter->HelpClassID(), 6714);
    const TKClass_InputPropertyNumeric* numeric = parameter->NumericDefinitions();
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->HelpClassID(), 6715);
    EXPECT_EQ(numeric->SpinIncrement(), 1.0);
    EXPECT_EQ(numeric->DefaultInputType(), ipnt_constant);
    EXPECT_TRUE(numeric->AllowInputTypeConstant());
    EXPECT_FALSE(numeric->AllowInputTypeList());
    const TKClass_InputPropertyString* text = parameter->StringDefinitions();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->PropertyType(), tipt_Enum);
    // The length of 80 and the allowed constant input make a new text definition valid without
    // further settings, which the first row of the text rule table relies on as well.
    EXPECT_EQ(text->PropertyLength(), 80);
    EXPECT_EQ(text->DefaultInputType(), ipnt_constant);
    EXPECT_TRUE(text->AllowInputTypeConstant());
    ASSERT_TRUE(parameter->FileNameDefinitions());
    EXPECT_EQ(parameter->FileNameDefinitions()->FileType(), ipfnt_In);
    ASSERT_TRUE(parameter->NumericsDefinitions());
    EXPECT_EQ(parameter->NumericsDefinitions()->Count(), 0);
    ASSERT_TRUE(parameter->Dependencies());
    EXPECT_EQ(parameter->Dependencies()->Count(), 0);
}

// A parameter gets a fresh braced GUID when it is made and when it is added to a list, so the
// editor's duplicate never shares its source's GUID; a plain copy of a list keeps them.
TEST_F(InputPropertyTest, NewAndAddedParametersGetFreshGUIDs)
{
    const auto single = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    EXPECT_TRUE(kBracedGUID.match(single->PropertyGUID()).hasMatch()) << single->PropertyGUID().toStdString();

    TKClass_InputProperty* first = AddParameter(QStringLiteral("phi"));
    TKClass_InputProperty* second = AddParameter(QStringLiteral("c"));
    EXPECT_TRUE(kBracedGUID.match(first->PropertyGUID()).hasMatch());
    EXPECT_NE(first->PropertyGUID(), second->PropertyGUID());
    EXPECT_NE(first->PropertyGUID(), single->PropertyGUID());

    // The duplicate is made the way the editor does it: the list view is built, row 0 is selected
    // and the selected item is duplicated. The macro name is taken over while the GUID is not.
    FakeListView list;
    Config->Parameters()->ListViewUI_Build(&list);
    list.SelectIndexes({0});
    auto* duplicate = static_cast<TKClass_InputProperty*>(
        Config->Parameters()->ListViewUI_DuplicateItem(&list, ClassOf<TKClass_InputProperty>(), true));
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->MacroName(), QStringLiteral("phi"));
    EXPECT_TRUE(kBracedGUID.match(duplicate->PropertyGUID()).hasMatch());
    EXPECT_NE(duplicate->PropertyGUID(), first->PropertyGUID());
    EXPECT_NE(duplicate->PropertyGUID(), second->PropertyGUID());

    const auto copy = TK_Kolvex::CreateRoot<TKClass_InputProperties>();
    copy->AddCollectionClassItems(Config->Parameters());
    // Three items: phi, c and the duplicate of phi. The copy is compared with the first one, whose
    // GUID must come through unchanged, because references find their parameters by it.
    ASSERT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->InputProperty(0)->PropertyGUID(), first->PropertyGUID());
}

// Fills values of several types, nested definitions and a dependence, loads them into a second
// configuration and compares both the objects and the bytes. The umlaut and the superscript three
// would be damaged by a stream that kept only ASCII text.
TEST_F(InputPropertyTest, ParametersSurviveAClassStreamRoundTrip)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("gamma"));
    parameter->SetDescription(QStringLiteral("Wichte über Grundwasser"));
    parameter->SetXMLName(QStringLiteral("Gamma"));
    parameter->SetHint(QStringLiteral("kN/m³"));
    parameter->SetEditParameterGroup(true);
    parameter->SetParameterGroupName(QStringLiteral("Soil"));
    TKClass_InputPropertyNumeric* numeric = parameter->NumericDefinitions();
    numeric->SetPropertyUnit(QStringLiteral("kN/m3"));
    numeric->SetDecimals(2);
    numeric->SetMinValue(10.0);
    numeric->SetMaxValue(25.5);
    numeric->SetEnumeration(QStringLiteral("18\r\n19"));
    numeric->SetDefaultInputType(ipnt_list);
    numeric->SetAllowInputTypeList(true);
    numeric->SetPropertyUnitSystemGUIDs(QStringLiteral("{A},{B}"));
    numeric->SetMaxValueWarningExclude(true);
    // A nested object in a list, to show that the loader rebuilds list items and not just the
    // fixed children.
    TKClass_InputPropertyNumeric* further = parameter->NumericsDefinitions()->AddNumeric();
    further->SetPropertyUnitGUID(QStringLiteral("{U2}"));
    auto* dependence = static_cast<TKClass_InputPropertyDependence*>(
        parameter->Dependencies()->AddClassToCollection(ClassOf<TKClass_InputPropertyDependence>()));
    dependence->SetName(QStringLiteral("hide"));
    dependence->SetExpression(QStringLiteral("$KIND$=1"));
    AddParameter(QStringLiteral("file"), iptp_filename)->FileNameDefinitions()->SetFileExtensions(QStringLiteral("*.xml"));

    const QByteArray bytes = Stream(*Config);
    const auto loaded = TK_Kolvex::CreateRoot<TestPendraConfig>();
    QBuffer buffer;
    // The data has to be set before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);

    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Config.get()));
    ASSERT_EQ(loaded->Parameters()->Count(), 2);
    const TKClass_InputProperty* back = loaded->Parameters()->InputProperty(0);
    // A parameter receives a new GUID when it is created, so equality here shows that loading puts
    // the stored GUID in place of the generated one.
    EXPECT_EQ(back->PropertyGUID(), parameter->PropertyGUID());
    EXPECT_EQ(back->Description(), QStringLiteral("Wichte über Grundwasser"));
    EXPECT_EQ(back->NumericDefinitions()->MaxValue(), 25.5);
    EXPECT_EQ(back->NumericDefinitions()->DefaultInputType(), ipnt_list);
    EXPECT_EQ(back->NumericsDefinitions()->Numeric(0)->PropertyUnitGUID(), QStringLiteral("{U2}"));
    EXPECT_EQ(back->Dependencies()->Dependence(0)->Expression(), QStringLiteral("$KIND$=1"));
    EXPECT_EQ(loaded->Parameters()->InputProperty(1)->FileNameDefinitions()->FileExtensions(), QStringLiteral("*.xml"));
    // Streaming the loaded object again must give the same bytes. This also notices differences
    // that the comparison of the two objects might not regard.
    EXPECT_EQ(Stream(*loaded), bytes);
}

// ---------------------------------------------------------------------------------------------
// Validity

using TNumericSetup = std::function<void(TKClass_InputPropertyNumeric&)>;

// The definition reports one message, so the order of the rules decides which one the user sees.
// The range is checked before the variants: with minimum and maximum both 1 and no variant
// allowed, the range message appears. The variants come before the default: with constant switched
// off and still the default, the message is about the lacking variant.
TEST_F(InputPropertyTest, NumericRulesRunInTheirOrder)
{
    const auto onlyConstant = [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeConstant(true); };
    // Switches off the one variant that is allowed from the start, leaving none. The default input
    // type stays constant unless a row changes it.
    const auto noVariant = [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeConstant(false); };
    // Setup changes a fresh definition and Message is the exact text expected. Minimum and maximum
    // both 0 mean that no range is set and pass, while 5 and 5 are a range with equal bounds and
    // are refused. Having no value counts as a variant of its own, automatic input does not.
    const struct {
        const char* Name;
        TNumericSetup Setup;
        const char* Message;   // empty: valid
    } cases[] = {
        {"defaults", [](TKClass_InputPropertyNumeric&) {}, ""},
        {"0 and 0: no error range", [](TKClass_InputPropertyNumeric& n) { n.SetMinValue(0); n.SetMaxValue(0); }, ""},
        {"5 and 5", [](TKClass_InputPropertyNumeric& n) { n.SetMinValue(5); n.SetMaxValue(5); },
         "The maximum cannot be smaller or equal than the minimum!"},
        {"5 and 3", [](TKClass_InputPropertyNumeric& n) { n.SetMinValue(5); n.SetMaxValue(3); },
         "The maximum cannot be smaller or equal than the minimum!"},
        {"-1 and 0", [](TKClass_InputPropertyNumeric& n) { n.SetMinValue(-1); n.SetMaxValue(0); }, ""},
        {"0 and -2", [](TKClass_InputPropertyNumeric& n) { n.SetMaxValue(-2); },
         "The maximum cannot be smaller or equal than the minimum!"},
        {"range before variants",
         [&](TKClass_InputPropertyNumeric& n) { noVariant(n); n.SetMinValue(1); n.SetMaxValue(1); },
         "The maximum cannot be smaller or equal than the minimum!"},
        {"no variant", noVariant, "There must be at least one input variant be selected."},
        {"automatic alone is no variant",
         [&](TKClass_InputPropertyNumeric& n) { noVariant(n); n.SetAllowInputTypeAuto(true); n.SetDefaultInputType(ipnt_auto); },
         "There must be at least one input variant be selected."},
        {"no value alone",
         [&](TKClass_InputPropertyNumeric& n) { noVariant(n); n.SetAllowInputTypeNoValue(true); n.SetDefaultInputType(ipnt_novalue); },
         ""},
        {"default automatic, only constant",
         [&](TKClass_InputPropertyNumeric& n) { onlyConstant(n); n.SetDefaultInputType(ipnt_auto); },
         "An not allowed entry variant can not be set as the default."},
        {"default list without list", [](TKClass_InputPropertyNumeric& n) { n.SetDefaultInputType(ipnt_list); },
         "An not allowed entry variant can not be set as the default."},
        {"default increment allowed",
         [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeIncrement(true); n.SetDefaultInputType(ipnt_increment); }, ""},
        {"default constant without constant",
         [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeConstant(false); n.SetAllowInputTypeList(true); },
         "An not allowed entry variant can not be set as the default."},
        {"default all-items button needs nothing",
         [](TKClass_InputPropertyNumeric& n) { n.SetDefaultInputType(ipnt_listAllButton); }, ""},
        {"statistic without types", [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeStatistic(true); },
         "Statistics types should be specified."},
        {"default statistic before types",
         [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeStatistic(true); n.SetDefaultInputType(ipnt_statistic); },
         "Statistics types should be specified."},
        {"statistic with types",
         [](TKClass_InputPropertyNumeric& n) { n.SetAllowInputTypeStatistic(true); n.SetStatisticTypes(QStringLiteral("MEAN")); },
         ""},
    };
    for (const auto& c : cases) {
        // A new parameter for each row, so settings of one case cannot leak into the next. The
        // row's label doubles as the macro name.
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name));
        c.Setup(*parameter->NumericDefinitions());
        // Declared inside the loop because a valid case expects an empty message; a shared object
        // could still carry the text of an earlier row.
        TTK_ValidInfo info;
        const bool valid = parameter->NumericDefinitions()->ClassIsValid(info);
        // A first character of zero means an empty string, which the table uses for a valid case.
        EXPECT_EQ(valid, *c.Message == 0) << c.Name;
        EXPECT_EQ(info.ErrorMessage, QString::fromUtf8(c.Message)) << c.Name;
        if (!valid)
            EXPECT_EQ(info.InvalidClass, parameter->NumericDefinitions()) << c.Name;
    }
}

// The same faulty range, 5 and 5, is put into definitions in different places. It counts only
// where the definition belongs to a parameter of the numeric kind, so values left over in an
// unused definition do not block a text parameter.
TEST_F(InputPropertyTest, NumericRulesApplyOnlyInsideANumericParameter)
{
    const auto broken = [](TKClass_InputPropertyNumeric& n) { n.SetMinValue(5); n.SetMaxValue(5); };
    TTK_ValidInfo info;

    const auto freeStanding = TK_Kolvex::CreateRoot<TKClass_InputPropertyNumeric>();
    broken(*freeStanding);
    EXPECT_TRUE(freeStanding->ClassIsValid(info));

    TKClass_InputProperty* text = AddParameter(QStringLiteral("name"), iptp_text);
    broken(*text->NumericDefinitions());
    EXPECT_TRUE(text->NumericDefinitions()->ClassIsValid(info));
    // The check through the text parameter must pass as well, although its unused numeric
    // definition still holds the faulty range.
    EXPECT_TRUE(text->CheckClassValid(info, true));

    // A further definition of a numeric parameter is checked, also through the parameter.
    TKClass_InputProperty* numeric = AddParameter(QStringLiteral("phi"));
    // The parameter's own definition keeps its valid defaults, so the failure can come only from
    // the further one. InvalidClass names that nested object and not the parameter the check
    // started from.
    TKClass_InputPropertyNumeric* further = numeric->NumericsDefinitions()->AddNumeric();
    broken(*further);
    EXPECT_FALSE(numeric->CheckClassValid(info, true));
    EXPECT_EQ(info.InvalidClass, further);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The maximum cannot be smaller or equal than the minimum!"));
}

// Similar to the numeric rules, with two differences: allowing no value does not count as an input
// variant, and automatic as the default passes without being allowed. The message for a lacking
// variant again comes before the one for a default that is not allowed.
TEST_F(InputPropertyTest, TextRulesRunInTheirOrder)
{
    const struct {
        const char* Name;
        std::function<void(TKClass_InputPropertyString&)> Setup;
        const char* Message;
    } cases[] = {
        {"defaults", [](TKClass_InputPropertyString&) {}, ""},
        {"no variant", [](TKClass_InputPropertyString& t) { t.SetAllowInputTypeConstant(false); },
         "There must be at least one input variant be selected."},
        {"no value does not count",
         [](TKClass_InputPropertyString& t) { t.SetAllowInputTypeConstant(false); t.SetAllowInputTypeNoValue(true); },
         "There must be at least one input variant be selected."},
        {"default constant without constant",
         [](TKClass_InputPropertyString& t) { t.SetAllowInputTypeConstant(false); t.SetAllowInputTypeList(true); },
         "An not allowed entry variant can not be set as the default."},
        {"default list without list", [](TKClass_InputPropertyString& t) { t.SetDefaultInputType(ipnt_list); },
         "An not allowed entry variant can not be set as the default."},
        {"default automatic is not checked", [](TKClass_InputPropertyString& t) { t.SetDefaultInputType(ipnt_auto); }, ""},
        {"default list with list",
         [](TKClass_InputPropertyString& t) { t.SetAllowInputTypeList(true); t.SetDefaultInputType(ipnt_list); }, ""},
    };
    for (const auto& c : cases) {
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name), iptp_text);
        c.Setup(*parameter->StringDefinitions());
        TTK_ValidInfo info;
        EXPECT_EQ(parameter->StringDefinitions()->ClassIsValid(info), *c.Message == 0) << c.Name;
        EXPECT_EQ(info.ErrorMessage, QString::fromUtf8(c.Message)) << c.Name;
    }
    // Outside a text parameter nothing is checked.
    TKClass_InputProperty* numeric = AddParameter(QStringLiteral("phi"));
    // Inside a text parameter this setting gives the message about the lacking input variant, as
    // the second row of the table shows; here the enclosing parameter is numeric.
    numeric->StringDefinitions()->SetAllowInputTypeConstant(false);
    TTK_ValidInfo info;
    EXPECT_TRUE(numeric->StringDefinitions()->ClassIsValid(info));
}

TEST_F(InputPropertyTest, RangesAndEnumerations)
{
    // An error range exists unless both bounds are 0. A warning range counts only with an error
    // range, with its minimum below its maximum, within the error bounds and not equal to both of
    // them. For 0 to 10, a warning from 2 to 8 counts, 0 to 8 still counts because just one bound
    // coincides, and 0 to 10 does not.
    const struct {
        double Min, Max, MinWarning, MaxWarning;
        bool ErrorRange, WarningRange;
    } ranges[] = {
        {0, 0, 0, 0, false, false},
        {0, 0, 1, 5, false, false},     // a warning range without an error range never counts
        {0, 0, 1, -1, false, false},
        {0, 10, 2, 8, true, true},
        {0, 10, 0, 10, true, false},    // the error bounds themselves
        {0, 10, 3, 3, true, false},     // an empty warning range
        {0, 10, -1, 8, true, false},    // below the minimum
        {0, 10, 2, 11, true, false},    // above the maximum
        {0, 10, 0, 8, true, true},
        {-5, 0, -4, -1, true, true},
    };
    // One definition serves all rows. This works because each row sets all four bounds, leaving
    // nothing from the row before.
    const auto numeric = TK_Kolvex::CreateRoot<TKClass_InputPropertyNumeric>();
    for (const auto& r : ranges) {
        numeric->SetMinValue(r.Min);
        numeric->SetMaxValue(r.Max);
        numeric->SetMinValueWarning(r.MinWarning);
        numeric->SetMaxValueWarning(r.MaxWarning);
        EXPECT_EQ(numeric->HasErrorRange(), r.ErrorRange) << r.Min << " " << r.Max;
        EXPECT_EQ(numeric->HasWarningRange(), r.WarningRange) << r.Min << " " << r.Max << " " << r.MinWarning << " " << r.MaxWarning;
    }

    TStringList lines;
    // An old line that has to disappear: the list is cleared even when there are no values to put
    // into it.
    lines.Add(QStringLiteral("stale"));
    numeric->SetEnumeration(QStringLiteral(" \r\n  "));
    EXPECT_FALSE(numeric->HasEnumerations());
    EXPECT_FALSE(numeric->HasEnumerations(&lines));
    EXPECT_EQ(lines.Count(), 0);
    // Lines are trimmed and blank ones dropped, and a bare line feed ends a line just like a
    // carriage return with line feed. The input therefore gives two values, 1.5 and 2, which the
    // list joins with its own line ends.
    numeric->SetEnumeration(QStringLiteral(" 1.5 \r\n\r\n2\n"));
    EXPECT_TRUE(numeric->HasEnumerations(&lines));
    EXPECT_EQ(lines.Text(), QStringLiteral("1.5\r\n2\r\n"));
    const auto text = TK_Kolvex::CreateRoot<TKClass_InputPropertyString>();
    text->SetEnumeration(QStringLiteral("sand\r\n gravel "));
    EXPECT_TRUE(text->HasEnumerations(&lines));
    EXPECT_EQ(lines.Text(), QStringLiteral("sand\r\ngravel\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Units and unit systems

TEST_F(InputPropertyTest, NumericDefinitionsByUnitAndUnitSystem)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("depth"));
    TKClass_InputPropertyNumeric* main = parameter->NumericDefinitions();
    main->SetPropertyUnitGUID(QStringLiteral("{UNIT-M}"));
    // The blank after the comma is intended: the entries are trimmed when the text is split, as
    // the list of GUIDs further down shows.
    main->SetPropertyUnitSystemGUIDs(QStringLiteral("{SI}, {CGS}"));
    TKClass_InputPropertyNumeric* feet = parameter->NumericsDefinitions()->AddNumeric();
    feet->SetPropertyUnitGUID(QStringLiteral("{UNIT-FT}"));
    // Lists {SI} too, although the parameter's own definition already has it. The search for {SI}
    // must still give {UNIT-M}, because the own definition is asked before the further ones.
    feet->SetPropertyUnitSystemGUIDs(QStringLiteral("{IMP},{SI}"));
    TKClass_InputPropertyNumeric* inch = parameter->NumericsDefinitions()->AddNumeric();
    inch->SetPropertyUnitGUID(QStringLiteral("{UNIT-IN}"));
    inch->SetPropertyUnitSystemGUIDs(QStringLiteral("{US}"));

    EXPECT_TRUE(parameter->HasNumericUnit());
    EXPECT_EQ(parameter->PendraNumericDef(QStringLiteral("{unit-m}")), main);
    EXPECT_EQ(parameter->PendraNumericDef(QStringLiteral("{UNIT-IN}")), inch);
    // An unknown unit leads back to the parameter's own definition instead of null, so callers get
    // a usable definition. The search by unit system below falls back in the same way, to the unit
    // of that definition.
    EXPECT_EQ(parameter->PendraNumericDef(QStringLiteral("{UNKNOWN}")), main);
    EXPECT_EQ(parameter->FindUnitGUID(QStringLiteral("{cgs}")), QStringLiteral("{UNIT-M}"));
    EXPECT_EQ(parameter->FindUnitGUID(QStringLiteral("{SI}")), QStringLiteral("{UNIT-M}"));
    EXPECT_EQ(parameter->FindUnitGUID(QStringLiteral("{IMP}")), QStringLiteral("{UNIT-FT}"));
    EXPECT_EQ(parameter->FindUnitGUID(QStringLiteral("{US}")), QStringLiteral("{UNIT-IN}"));
    EXPECT_EQ(parameter->FindUnitGUID(QStringLiteral("{NONE}")), QStringLiteral("{UNIT-M}"));

    TStringList guids;
    main->GetPendraUnitSystemGUIDsList(guids);
    EXPECT_EQ(guids.Text(), QStringLiteral("{SI}\r\n{CGS}\r\n"));
    EXPECT_TRUE(main->HasPendraUnitSystemGUID(QStringLiteral("{si}")));
    EXPECT_FALSE(main->HasPendraUnitSystemGUID(QStringLiteral("{IMP}")));

    parameter->SetPropertyType(iptp_text);
    EXPECT_FALSE(parameter->HasNumericUnit());
    parameter->SetPropertyType(iptp_numeric);
    // The further definitions still have their units, yet the parameter no longer counts as having
    // one. Only the unit of its own definition matters, and only while the kind is numeric.
    main->SetPropertyUnitGUID(QString());
    EXPECT_FALSE(parameter->HasNumericUnit());
}

TEST_F(InputPropertyTest, UnitsComeFromTheCatalogOfTheEnclosingOrGlobalConfiguration)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("depth"));
    TKClass_InputPropertyNumeric* numeric = parameter->NumericDefinitions();
    numeric->SetPropertyUnitGUID(QStringLiteral("{UNIT-M}"));
    // Has the same unit GUID but no configuration around it, so the same lookup must end in the
    // global catalog.
    const auto outside = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    outside->NumericDefinitions()->SetPropertyUnitGUID(QStringLiteral("{UNIT-M}"));

    // Without an installed catalog there is no unit.
    EXPECT_EQ(numeric->GetPendraUnit(), nullptr);
    EXPECT_EQ(numeric->UserClassName(), QStringLiteral("Numeric"));

    TestCatalog catalog;
    // The two units share their GUID apart from its case and differ in their short names. The
    // names thus reveal which catalog was asked: m for the configuration, metre for the global
    // one.
    catalog.AddUnit(Config.get(), QStringLiteral("{unit-m}"), QStringLiteral("m"));
    catalog.AddUnit(nullptr, QStringLiteral("{UNIT-M}"), QStringLiteral("metre"));
    InstallKolvexPendraUnitCatalog(&catalog);
    ASSERT_TRUE(numeric->GetPendraUnit());
    EXPECT_EQ(numeric->UserClassName(), QStringLiteral("Numeric[m]"));
    EXPECT_EQ(outside->NumericDefinitions()->UserClassName(), QStringLiteral("Numeric[metre]"));
    // No catalog entry has this GUID, so the name falls back to the bare class name without
    // brackets.
    numeric->SetPropertyUnitGUID(QStringLiteral("{UNIT-KM}"));
    EXPECT_EQ(numeric->GetPendraUnit(), nullptr);
    EXPECT_EQ(numeric->UserClassName(), QStringLiteral("Numeric"));
}

TEST_F(InputPropertyTest, UnitSystemsOfADefinition)
{
    TestCatalog catalog;
    catalog.AddUnitSystem(Config.get(), QStringLiteral("{SI}"), QStringLiteral("SI"));
    catalog.AddUnitSystem(Config.get(), QStringLiteral("{IMP}"), QStringLiteral("Imperial"));
    catalog.AddUnitSystem(Config.get(), QStringLiteral("{US}"), QStringLiteral("US"));
    catalog.AddUnitSystem(nullptr, QStringLiteral("{G}"), QStringLiteral("Global"));
    InstallKolvexPendraUnitCatalog(&catalog);

    TKClass_InputPropertyNumeric* numeric = AddParameter(QStringLiteral("depth"))->NumericDefinitions();
    // The result follows the order of this text and not that of the catalog: US comes before SI.
    // The GUID {GONE} belongs to no system and is skipped, and {us} matches in spite of its case.
    numeric->SetPropertyUnitSystemGUIDs(QStringLiteral("{us}, {GONE},{SI}"));
    const auto items = TK_Kolvex::CreateRoot<TK_Kolvex>();
    items->AddClassToCollection(ClassOf<TestCatalogEntry>());   // replaced
    numeric->GetCurrentPendraUnitSystems(items.get());
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(static_cast<TestCatalogEntry*>(items->At(0))->Name(), QStringLiteral("US"));
    EXPECT_EQ(static_cast<TestCatalogEntry*>(items->At(1))->Name(), QStringLiteral("SI"));
    EXPECT_EQ(numeric->GetCurrentPendraUnitSystemsNames(), QStringLiteral("US,SI"));

    // The possible systems are the three of the configuration; the global one is not among them.
    // Removing index 1 takes out Imperial, and writing the rest back gives {SI},{US}, now in the
    // order of the items and with the spelling of the catalog.
    numeric->GetPossiblePendraUnitSystems(items.get());
    ASSERT_EQ(items->Count(), 3);
    items->AtFree(1);
    numeric->SetCurrentPendraUnitSystems(items.get());
    EXPECT_EQ(numeric->PropertyUnitSystemGUIDs(), QStringLiteral("{SI},{US}"));

    // A definition outside any configuration uses the global one.
    const auto outside = TK_Kolvex::CreateRoot<TKClass_InputPropertyNumeric>();
    // Only {g} exists globally. {SI} is known to the configuration alone, so it is skipped here.
    outside->SetPropertyUnitSystemGUIDs(QStringLiteral("{g},{SI}"));
    EXPECT_EQ(outside->GetCurrentPendraUnitSystemsNames(), QStringLiteral("Global"));
}

// ---------------------------------------------------------------------------------------------
// Parameters of the configuration, groups and references

TEST_F(InputPropertyTest, ParametersOfTheEnclosingConfiguration)
{
    TKClass_InputProperty* depth = AddParameter(QStringLiteral("depth"));
    TKClass_InputProperty* profile = AddParameter(QStringLiteral("profile"));
    depth->NumericDefinitions()->SetEditProfile(true);
    // Stored in lower case on purpose: the parameter behind a profile is found by its GUID
    // regardless of case.
    depth->NumericDefinitions()->SetProfileParam(profile->PropertyGUID().toLower());
    EXPECT_TRUE(depth->ProfileInput());
    EXPECT_FALSE(profile->ProfileInput());
    EXPECT_EQ(depth->NumericDefinitions()->GetProfileInputProperty(), profile);

    // Starts with an old entry, which must be gone after the call. Each line is a macro name with
    // its parameter attached as the object, so an editor can get from the chosen line to the
    // parameter without searching by name.
    TStringList names;
    names.Add(QStringLiteral("stale"));
    depth->NumericDefinitions()->GetPendraParameters(names);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names[0], QStringLiteral("depth"));
    EXPECT_EQ(names.Objects(1), profile);

    const auto outside = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    outside->NumericDefinitions()->SetProfileParam(profile->PropertyGUID());
    EXPECT_EQ(outside->NumericDefinitions()->GetProfileInputProperty(), nullptr);
    // Without a configuration there are no parameters to offer, and the two names from the
    // previous call are removed from the list.
    outside->NumericDefinitions()->GetPendraParameters(names);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(InputPropertyTest, ParameterGroups)
{
    TKClass_InputProperty* head = AddParameter(QStringLiteral("head"));
    TKClass_InputProperty* a = AddParameter(QStringLiteral("a"));
    TKClass_InputProperty* b = AddParameter(QStringLiteral("b"));
    AddParameter(QStringLiteral("c"));
    head->SetEditParameterGroup(true);

    const auto items = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // Offers the other parameters of the same list in their order and leaves out the head itself,
    // so a group cannot contain its own head through this choice.
    head->GetPossibleParameterGroupParams(items.get());
    EXPECT_EQ(Names(*items), QStringList({"a", "b", "c"}));

    // In the order of the text, GUIDs ignoring case, unknown ones skipped.
    head->SetParameterGroupParams(b->PropertyGUID().toLower() + QStringLiteral(", {NOT-THERE} ,") + a->PropertyGUID());
    head->GetCurrentParameterGroupParams(items.get());
    EXPECT_EQ(Names(*items), QStringList({"b", "a"}));
    EXPECT_EQ(head->GetCurrentParameterGroupParamsNames(), QStringLiteral("b,a"));

    // The copies keep their GUIDs, so a chosen group is stored as it was chosen.
    items->AtFree(0);
    head->SetCurrentParameterGroupParams(items.get());
    EXPECT_EQ(head->ParameterGroupParams(), a->PropertyGUID());
    // Null means that nothing is chosen and empties the stored group, just as an empty list of
    // items would leave no GUID to store.
    head->SetCurrentParameterGroupParams(nullptr);
    EXPECT_EQ(head->ParameterGroupParams(), QString());
    EXPECT_EQ(head->GetCurrentParameterGroupParamsNames(), QString());

    // A parameter in no list has no others.
    const auto alone = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    // The items still hold one parameter from the steps above, so a count of 0 also shows that the
    // target is emptied first.
    alone->GetPossibleParameterGroupParams(items.get());
    EXPECT_EQ(items->Count(), 0);
}

// Starts from a numeric parameter with the dictionary kind set and constant input switched off, so
// each change made by the call is visible. The argument decides whether choosing from a list is
// allowed; the second call shows that it can also take this permission away again.
TEST_F(InputPropertyTest, PrepareStringEnumInput)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("kind"));
    parameter->StringDefinitions()->SetPropertyType(tipt_Dict);
    parameter->StringDefinitions()->SetAllowInputTypeConstant(false);
    parameter->PrepareStringEnumInput(true);
    EXPECT_EQ(parameter->PropertyType(), iptp_text);
    EXPECT_EQ(parameter->StringDefinitions()->PropertyType(), tipt_Enum);
    EXPECT_TRUE(parameter->StringDefinitions()->AllowInputTypeConstant());
    EXPECT_TRUE(parameter->StringDefinitions()->AllowInputTypeList());
    parameter->PrepareStringEnumInput(false);
    EXPECT_FALSE(parameter->StringDefinitions()->AllowInputTypeList());
}

TEST_F(InputPropertyTest, ReferencesFindTheirParameters)
{
    TKClass_InputProperty* phi = AddParameter(QStringLiteral("phi"));
    // Not const, because ownership is released further down when the configuration takes over the
    // object.
    TKOwned<TestAnalyse> analysis = TK_Kolvex::CreateRoot<TestAnalyse>();
    // The GUID is that of an existing parameter, but the lookup starts from the enclosing
    // configuration and there is none yet.
    TKClass_InputPropertyRef* ref = analysis->Refs(1)->AddRef(phi->PropertyGUID());
    // Outside a configuration the reference finds nothing.
    EXPECT_EQ(ref->GetInputProperty(), nullptr);
    EXPECT_EQ(ref->UserClassName(), QString());
    EXPECT_EQ(ref->ParentUserClassName(), QStringLiteral("TestAnalyse"));

    // Inside one it does, ignoring the case of the GUID.
    TestAnalyse* held = analysis.release();
    // Hands ownership to the configuration; the owner released it just before, so the object is
    // not freed twice. The pointers to the holder and to its reference stay valid, because the
    // object is moved and not copied.
    Config->Insert(held);
    ref->SetGUID(phi->PropertyGUID().toLower());
    EXPECT_EQ(ref->GetInputProperty(), phi);
    EXPECT_EQ(ref->UserClassName(), QStringLiteral("phi"));
    TStringList names;
    ref->GetPendraParameters(names);
    EXPECT_EQ(names.Text(), QStringLiteral("phi\r\n"));
    // No parameter has this GUID, so the name becomes empty again. The name is looked up anew on
    // each request and not remembered from the earlier match.
    ref->SetGUID(QStringLiteral("{OTHER}"));
    EXPECT_EQ(ref->UserClassName(), QString());
    EXPECT_EQ(held->Refs(1)->Ref(0), ref);
}

TEST_F(InputPropertyTest, AutomaticTypeOfReferences)
{
    // The summary decides by GUID: {ALL} is automatic in both of its references, {MIXED} in one of
    // two and {WITHOUT} in none. This gives the three results all, mixed and without.
    const auto summary = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
    summary->AddRef(QStringLiteral("{ALL}"))->SetAllowAutomaticValue(true);
    summary->AddRef(QStringLiteral("{ALL}"))->SetAllowAutomaticValue(true);
    summary->AddRef(QStringLiteral("{MIXED}"))->SetAllowAutomaticValue(true);
    summary->AddRef(QStringLiteral("{MIXED}"));
    summary->AddRef(QStringLiteral("{WITHOUT}"));
    summary->AddRef(QStringLiteral("{case}"))->SetAllowAutomaticValue(true);

    const struct {
        const char* GUID;
        TPropAutomaticType Expected;
    } cases[] = {
        {"{ALL}", prautot_all},
        {"{MIXED}", prautot_mixed},
        {"{WITHOUT}", prautot_without},
        {"{NONE}", prautot_without},   // no reference in the summary
        {"{CASE}", prautot_without},   // the GUID is compared exactly
    };
    const auto refs = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
    // Each reference starts as mixed, so the rows that expect all or without pass only if the
    // calculation really writes the value, also for a GUID the summary does not contain.
    for (const auto& c : cases)
        refs->AddRef(QString::fromUtf8(c.GUID))->CurrentAutomaticType = prautot_mixed;
    refs->CalculateAutomaticType(summary.get());
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_EQ(refs->Ref(i)->CurrentAutomaticType, cases[i].Expected) << cases[i].GUID;
    EXPECT_TRUE(refs->ShouldShowAutoCheckBox);

    const auto without = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
    without->AddRef(QStringLiteral("{WITHOUT}"));
    // Set to true beforehand to show that the calculation also clears the flag when no reference
    // of the list is automatic.
    without->ShouldShowAutoCheckBox = true;
    without->CalculateAutomaticType(summary.get());
    EXPECT_FALSE(without->ShouldShowAutoCheckBox);
    without->AddRef(QStringLiteral("{ALL}"));
    // Without a summary the result is without for every GUID, even for {ALL}, which the summary
    // above reports as automatic.
    without->CalculateAutomaticType(nullptr);
    EXPECT_EQ(without->Ref(1)->CurrentAutomaticType, prautot_without);
}

// The display name of a reference list depends on the class id of the object holding it. The
// foundation type is the one holder here whose two lists have different names, for the foundation
// and for its section.
TEST_F(InputPropertyTest, ReferenceListsAreNamedByTheirContext)
{
    const struct {
        quint16 HolderId;
        quint16 NestedIn;   // 0: directly in the configuration
        const char* First;
        const char* Second;
    } cases[] = {
        {PendraAnalyseFDTypeClassID, PendraAnalyseNormClassID, "Foundation linked input parameters",
         "Foundation section linked input parameters"},
        {PendraAnalyseGMGBehaviourClassID, PendraAnalyseGMClassID, "Ground unit linked input parameters",
         "Ground unit linked input parameters"},
        {PendraAnalyseGMClassID, 0, "Ground model linked input parameters", "Ground model linked input parameters"},
        {PendraAnalyseNormClassID, 0, "Analysis linked input parameters", "Analysis linked input parameters"},
        {PendraAnalyseClassID, 0, "Analysis linked input parameters", "Analysis linked input parameters"},
    };
    for (const auto& c : cases) {
        // Where a row asks for nesting, an object of the outer class is put between the
        // configuration and the holder. Both are made from their class ids, so the tested code
        // meets the ids it decides by.
        TK_Kolvex* parent = Config.get();
        if (c.NestedIn)
            parent = parent->AddClassToCollection(GetKolvexClass(c.NestedIn));
        TK_Kolvex* holder = parent->AddClassToCollection(GetKolvexClass(c.HolderId));
        EXPECT_EQ(holder->GetObjectAs<TK_Kolvex>(1)->UserClassName(), QString::fromUtf8(c.First)) << c.HolderId;
        EXPECT_EQ(holder->GetObjectAs<TK_Kolvex>(2)->UserClassName(), QString::fromUtf8(c.Second)) << c.HolderId;
    }
}

// ---------------------------------------------------------------------------------------------
// Presentation and the dictionary of a text definition

TEST_F(InputPropertyTest, TreeShowsTheDefinitionOfTheKind)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("p"));
    // Gives the numeric branch a second entry. The unit text does not show in the node name,
    // because the name takes its unit from a catalog and none is installed here.
    parameter->NumericsDefinitions()->AddNumeric()->SetPropertyUnit(QStringLiteral("ft"));
    // The expected shape lists names with their children in brackets. For the numeric kind the
    // inner pair is the parameter's own definition and the further one; the other kinds hide both
    // although they still exist. The date kind has no definition of its own, and the dependencies
    // are shown for each kind in the table.
    const struct {
        TInputPropertyType Type;
        const char* Shape;
    } cases[] = {
        {iptp_numeric, "p(Numeric(Numeric Numeric) Dependencies)"},
        {iptp_text, "p(Alphanumeric Dependencies)"},
        {iptp_filename, "p(File name Dependencies)"},
        {iptp_date, "p(Dependencies)"},
    };
    for (const auto& c : cases) {
        parameter->SetPropertyType(c.Type);
        RecordingTreeViewHandler handler;
        parameter->SetTreeViewUI_Handler(&handler);
        parameter->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape(), QString::fromUtf8(c.Shape)) << c.Type;
        // The handler is local to the loop body, so the connection has to be cut before the body
        // ends; otherwise the parameter would keep a pointer to a destroyed handler.
        parameter->TreeViewUI_ClearConnection();
    }

    // The list view of the further definitions starts with the parameter's own.
    TObjPointerColl listed;
    parameter->NumericsDefinitions()->ListViewUI_AddClasses(&listed);
    ASSERT_EQ(listed.Count(), 2);
    EXPECT_EQ(listed.At(0), parameter->NumericDefinitions());
    EXPECT_EQ(listed.At(1), parameter->NumericsDefinitions()->Numeric(0));
}

TEST_F(InputPropertyTest, CollectionEditorsOfTheLists)
{
    // Filled anew by each list in turn. The lists are temporary objects that are gone when the
    // checks run, so the checks read only what was stored in the options.
    TCollectionOptions options;
    TK_Kolvex::CreateRoot<TKClass_InputProperties>()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), ClassOf<TKClass_InputProperty>());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
    EXPECT_EQ(options.HintRes, 3256);
    // Macro names are the property checked for uniqueness in this editor, since dependence
    // expressions such as $KIND$=1 refer to a parameter by name.
    EXPECT_EQ(options.CheckUniqueProperty, TKClass_InputProperty::PropMacroName);

    TK_Kolvex::CreateRoot<TKClass_InputPropertyNumerics>()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), ClassOf<TKClass_InputPropertyNumeric>());
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_SpecialButtonSet));
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_DisableMultiSelect));
    // The first row shown is the parameter's own definition, which is not an item of this
    // collection, so the editor must not offer to delete it.
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_DisableDeleteFirstItem));
    EXPECT_EQ(options.CollectionFrameButton, TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete);

    TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), ClassOf<TKClass_InputPropertyRef>());
    EXPECT_EQ(options.HintRes, 2230);
    TK_Kolvex::CreateRoot<TKClass_InputPropertyDependencies>()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), ClassOf<TKClass_InputPropertyDependence>());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
}

class InputPropertyDictionaryTest : public InputPropertyTest {
protected:
    void SetUp() override
    {
        // Has to come before the base set-up, which registers the classes and then builds the
        // configuration; set later, the dictionary class would stay unregistered.
        WithDictionaryClass = true;
        InputPropertyTest::SetUp();
    }
};

TEST_F(InputPropertyDictionaryTest, TheDictionaryDescribesItsParameter)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("soil"), iptp_text);
    parameter->SetDescription(QStringLiteral("Bodenart"));
    // The checked conversion yields the test class only if the definition created its dictionary
    // from the registered class id.
    auto* dictionary = ObjectAs<TestDictionary>(parameter->StringDefinitions()->Dictionary());
    ASSERT_TRUE(dictionary);
    // Only the form of the GUID is checked at this point. That it equals the GUID of the parameter
    // is checked after loading.
    EXPECT_TRUE(kBracedGUID.match(dictionary->Description()->GetPVString(1)).hasMatch());
    // Inside a configuration the language defaults to 9, outside one to 1, as the check further
    // down shows.
    EXPECT_EQ(dictionary->Description()->GetPVWord16(4), 9);

    // Loading completes the defaults again, with the GUID of the list and the description set
    // meanwhile.
    const QByteArray bytes = Stream(*Config);
    const auto loaded = TK_Kolvex::CreateRoot<TestPendraConfig>();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);
    const TKClass_InputPropertyString* text = loaded->Parameters()->InputProperty(0)->StringDefinitions();
    TK_Kolvex* description = ObjectAs<TestDictionary>(text->Dictionary())->Description();
    EXPECT_EQ(description->GetPVString(2), QStringLiteral("Bodenart"));
    // The description now carries the GUID of the parameter, so both can be matched. The
    // parameter's GUID itself came through the stream unchanged.
    EXPECT_EQ(description->GetPVString(1), parameter->PropertyGUID());

    // Outside a configuration the language becomes 1; a language set is kept.
    const auto outside = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    EXPECT_EQ(ObjectAs<TestDictionary>(outside->StringDefinitions()->Dictionary())->Description()->GetPVWord16(4), 1);
    description->SetPVWord16(4, 3);
    // Runs the completion of defaults a second time on the loaded object. The language 3 survives,
    // so a value already present is not replaced by the default.
    loaded->Parameters()->InputProperty(0)->StringDefinitions()->AfterInitProperties();
    EXPECT_EQ(description->GetPVWord16(4), 3);

    // The dictionary is shown for the dictionary kind only.
    for (const TInpPropTp kind : {tipt_Enum, tipt_Dict}) {
        parameter->StringDefinitions()->SetPropertyType(kind);
        RecordingTreeViewHandler handler;
        parameter->StringDefinitions()->SetTreeViewUI_Handler(&handler);
        parameter->StringDefinitions()->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape(), kind == tipt_Dict ? QStringLiteral("Alphanumeric(dictionary)") : QStringLiteral("Alphanumeric"));
        // As in the tree test of the parameter, the connection ends before the local handler does.
        parameter->StringDefinitions()->TreeViewUI_ClearConnection();
    }
}

// Uses the plain fixture, where no class is registered for the dictionary id. The definition still
// gets an object, so callers need no null check, but it is a bare TK_Kolvex without a description
// child; code that wants the description must check the type first.
TEST_F(InputPropertyTest, WithoutADictionaryClassTheDictionaryIsAPlainObject)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("soil"), iptp_text);
    const TK_Kolvex* dictionary = parameter->StringDefinitions()->Dictionary();
    ASSERT_TRUE(dictionary);
    // Compares the exact class, because a derived dictionary class would also be a TK_Kolvex.
    EXPECT_EQ(dictionary->ClassType(), ClassOf<TK_Kolvex>());
    EXPECT_EQ(dictionary->Count(), 0);
}

} // namespace
} // namespace TK_InputProperty_test
