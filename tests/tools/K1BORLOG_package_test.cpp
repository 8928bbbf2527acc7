// The compiled K1BORLOG package checked with the program's own checks, and its dictionaries,
// masks and fill patterns in an installation that loaded it at start.
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_KolvexStringList.h"
#include "dictionaries/KolvexFillComponents.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/tools/ObjectTypePackage_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace K1BORLOG_package_test {
namespace {

using namespace Qt::StringLiterals;

// Compared as a whole list with the type's table names, so the order here is part of the
// expectation: moving K1SAMPLE in front of K1GROUND fails the test although the same six tables
// are present.
const QStringList kTables{u"K1BORLOG"_s, u"K1GROUND"_s, u"K1SAMPLE"_s, u"K1WATLEV"_s, u"K1SNDREG"_s, u"K1SNDDAT"_s};
// Kept in alphabetical order because it is compared with a list sorted just before. A further
// dictionary has to go into its sorted place, not to the end. Membership in this list also decides
// whether a dictionary is expected to be SEP3.
const QStringList kConfigurationDictionaries{u"K1COLOUR"_s, u"K1CONSIS"_s, u"K1MINOR"_s, u"K1MOIST"_s, u"K1SOIL"_s};
// Sorted as well, for the comparison with the sorted descriptors of DICREG.SYS. Together with the
// list above it names seven dictionaries, each expected as a .KSD file of its own in the package.
const QStringList kFileDictionaries{u"K1TESTTY"_s, u"K1WDMETH"_s};

// Returns the names in field position order, so comparing two results checks number and order of
// the fields as well as their spelling. Types, lengths and decimals are not part of such a
// comparison.
QStringList fieldNames(const TKClass_TableStructure& structure)
{
    QStringList names;
    for (qsizetype i = 0; i < structure.FieldDefs()->Count(); ++i)
        names.append(structure.FieldDefs()->GetFieldDef(i)->Field_Name());
    return names;
}

// The package read as it lies, before anything is installed: the compiler's steps only.
class K1BORLOGPackageTest : public PackageCompilerTest {
protected:
    // A failed ASSERT here leaves SetUp at once, and GoogleTest then skips the test body, so the
    // tests can use Definitions without checking that it was created.
    void SetUp() override
    {
        // The tests append file names straight to this path, as in Package + "K1BORGEN.KBM", so it
        // has to end with a separator.
        Package = CompiledK1BORLOGPackage();
        ASSERT_FALSE(Package.isEmpty());
        PackageCompilerTest::SetUp();
        Definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        Definitions->LoadFromFolder(Package);
    }
    void TearDown() override
    {
        // Released by hand because members of a derived fixture otherwise live until the test
        // object is destroyed, which is after TearDown. This way the definitions are gone before
        // the base fixture takes down what it set up, in the reverse order of SetUp.
        Definitions.reset();
        PackageCompilerTest::TearDown();
    }

    QString Package;
    // Filled from the package folder anew for each test, since GoogleTest makes one fixture object
    // per test. A test may therefore change or check the definitions without affecting the next
    // one.
    TKOwned<TKClass_ObjectTypeDefinitions> Definitions;
};

TEST_F(K1BORLOGPackageTest, DefinesTheTypeWithItsTablesInOrderAndPassesTheProgramsChecks)
{
    ASSERT_EQ(Definitions->ObjectTypeCount(), 1);
    const TKClass_ObjectType* type = Definitions->FindObjectType(u"K1BORLOG"_s, true);
    ASSERT_NE(type, nullptr) << "offered when objects are created";
    EXPECT_EQ(type->DisplayName(), u"Borehole"_s);
    // Compared for equality and not bit by bit: both options have to be set and no other one may
    // be. A further option given to the type has to be added here too.
    EXPECT_EQ(type->Options(), (1u << TKClass_ObjectType::OptCanCreate) | (1u << TKClass_ObjectType::OptCanCreateMesProgramms));
    EXPECT_TRUE(type->CanCreateMesProgramms()) << "the package carries a measurement description with a standard program";
    QStringList tableNames;
    for (qsizetype i = 0; i < type->GetTableNames()->Count(); ++i)
        tableNames.append(type->GetTableNames()->GetString(i));
    EXPECT_EQ(tableNames, kTables);
    EXPECT_NO_THROW(Definitions->CheckObjectTypeStructures()) << "no 1919";
    QString table;
    // The name of the table at fault comes back through the argument and is printed on failure.
    // Mind the direction of the results: these two checks return true when all is well, while
    // SearchReservedWords below returns true when it has found something, hence the EXPECT_FALSE.
    EXPECT_TRUE(Definitions->CheckAllFldCnt(table)) << table.toStdString();
    EXPECT_TRUE(Definitions->CheckInvTypes(table)) << table.toStdString();
    TStringList reserved;
    EXPECT_FALSE(Definitions->SearchReservedWords(reserved)) << reserved.ToQStringList().join(u", "_s).toStdString();

    // One row per table of kTables with the values its description must carry. Just two rows name
    // an investigation type, BOR for the object register and SMP for the samples. K1GROUND is the
    // row with the flags 0x500, which the layer table test expects again.
    const struct {
        QString Table;
        quint16 Type;
        quint32 Flags;
        QString InvType;
    } tables[] = {
        {u"K1BORLOG"_s, 1, 0x1, u"BOR"_s}, {u"K1GROUND"_s, 2, 0x500, QString()}, {u"K1SAMPLE"_s, 9, 0, u"SMP"_s},
        {u"K1WATLEV"_s, 16, 0, QString()}, {u"K1SNDREG"_s, 10, 0, QString()},   {u"K1SNDDAT"_s, 11, 0, QString()},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.Table.toStdString());
        const TKClass_TableStructure* structure = Definitions->TableStructureByDescriptor(t.Table, u"K1BORLOG"_s);
        ASSERT_NE(structure, nullptr);
        const TKClass_TableDescription* description = structure->Description();
        // The names have no room to spare: K1BORLOG, like the other five tables, already has
        // exactly 8 characters.
        EXPECT_LE(description->Tab_Desc().size(), 8);
        EXPECT_EQ(description->Tab_Type(), t.Type);
        EXPECT_EQ(description->Tab_Opt(), t.Flags);
        EXPECT_EQ(description->Tab_LanguageID(), 9);
        EXPECT_EQ(description->Tab_InvestigationType(), t.InvType);
        EXPECT_TRUE(structure->ObjectTypeStructureChecked) << "compared with its prototype";
        for (qsizetype f = 0; f < structure->FieldDefs()->Count(); ++f) {
            const TKClass_FieldDef* field = structure->FieldDefs()->GetFieldDef(f);
            // Adds to the trace of the table above, so a failure names both the table and the
            // field.
            SCOPED_TRACE(field->Field_Name().toStdString());
            EXPECT_TRUE(field->IsValidFieldName());
            EXPECT_NO_THROW(field->CheckBasicProperties());
            // A field without a dictionary has size 0 here and passes. The limit matters for names
            // such as K1TESTTY, which uses all 8 characters.
            EXPECT_LE(field->Field_Dic().size(), 8);
        }
    }
    // The language ties the parts together: every table carries 9, the type answers 9, and
    // language 9 leads to the sign table GEOT1ENG, which the package brings as GEOT1ENG.SGN.
    // Changing the language of the tables alone would break this chain.
    EXPECT_EQ(Definitions->FindObjectTypeLanguage(u"K1BORLOG"_s), 9);
    EXPECT_EQ(KolvexTranslationTypes().GetSignTable(9), u"GEOT1ENG"_s);
}

// The named fields the rest of the program reads.
TEST_F(K1BORLOGPackageTest, GeneralDataHoldTheNamedFields)
{
    // Expected type, length, decimals and dictionary of each field. The coordinates, for example,
    // are numbers of length 20 with 4 decimals, the WGS84 values have 14 with 8, and each of these
    // two has a one-character text field with a D appended to its name.
    const struct {
        QString Field;
        QString Type;
        quint8 Length;
        quint8 Decimals;
        QString Dictionary;
    } fields[] = {
        {u"SHORTNAME"_s, u"C"_s, 15, 0, {}},         {u"LONGNAME"_s, u"C"_s, 160, 0, {}},
        {u"XCOORD"_s, u"N"_s, 20, 4, {}},            {u"YCOORD"_s, u"N"_s, 20, 4, {}},
        {u"ZCOORDB"_s, u"N"_s, 8, 2, {}},            {u"ZCOORDE"_s, u"N"_s, 8, 2, {}},
        {u"LATWGS84"_s, u"N"_s, 14, 8, {}},          {u"LATWGS84D"_s, u"C"_s, 1, 0, {}},
        {u"LONGWGS84"_s, u"N"_s, 14, 8, {}},         {u"LONGWGS84D"_s, u"C"_s, 1, 0, {}},
        {u"PROJNAME"_s, u"C"_s, 80, 0, {}},          {u"AUTHOR"_s, u"C"_s, 60, 0, {}},
        {u"REPORTNO"_s, u"C"_s, 40, 0, {}},          {u"PROJTITLE"_s, u"C"_s, 160, 0, {}},
        {u"CLIENT"_s, u"C"_s, 80, 0, {}},            {u"GEOGRZONE"_s, u"C"_s, 60, 0, {}},
        {u"BZEITA"_s, u"D"_s, 10, 0, {}},            {u"BZEITE"_s, u"D"_s, 10, 0, {}},
        {u"WATERDEPTH"_s, u"N"_s, 8, 2, {}},         {u"WDMETHOD"_s, u"C"_s, 10, 0, u"K1WDMETH"_s},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.Field.toStdString());
        const TKClass_FieldDef* field = Definitions->FindGeneralDataField(u"K1BORLOG"_s, f.Field);
        // A missing field ends the whole test, as the lines below dereference the pointer. Wrong
        // properties are reported and the loop goes on to the next field.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Field_Type(), f.Type);
        EXPECT_EQ(field->Field_Len(), f.Length);
        EXPECT_EQ(field->Field_Dec(), f.Decimals);
        EXPECT_EQ(field->Field_Dic(), f.Dictionary);
    }
    // WDMETHOD names the water level fields of the general data.
    TKOwned<TKClass_Dictionary> levels = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // The codes of this dictionary are themselves field names. Each of the three is looked up
    // among the general data and must be numeric there, so a code and its field can be renamed
    // only together.
    levels->LoadKolvexClassFromFile(Package + u"K1WDMETH.KSD"_s, true);
    ASSERT_EQ(levels->Codes()->Count(), 3);
    for (qsizetype i = 0; i < levels->Codes()->Count(); ++i) {
        const QString name = levels->Codes()->CodeItem(i)->Code();
        const TKClass_FieldDef* field = Definitions->FindGeneralDataField(u"K1BORLOG"_s, name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        EXPECT_EQ(field->Field_Type(), u"N"_s);
        // Fails for a name that contains both parts; a name with just WLM or just WLR is accepted.
        EXPECT_FALSE(name.contains(u"WLM"_s) && name.contains(u"WLR"_s)) << "rule 7 passes such fields over";
    }
    // The samples: the fields the sample rules and the ground description read by position.
    const TKClass_TableStructure* samples = Definitions->TableStructureByDescriptor(u"K1SAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    // Only the first ten fields are pinned, because they are read by position. Fields appended
    // behind INVPEN leave this check intact, while one inserted before it shifts the rest and
    // fails.
    EXPECT_EQ(fieldNames(*samples).mid(0, 10),
              (QStringList{u"LOCID"_s, u"RECID"_s, u"INVID"_s, u"INVZBEG"_s, u"INVZEND"_s, u"INVNAME"_s, u"INVLENGTH"_s,
                           u"TESTTYPE"_s, u"PENETR"_s, u"INVPEN"_s}));
    // Position 7 counts from 0 and is TESTTYPE in the list above, the field whose codes carry the
    // sample type numbers.
    EXPECT_EQ(samples->FieldDefs()->GetFieldDef(7)->Field_Dic(), u"K1TESTTY"_s);
    const TKClass_TableStructure* levelsTable = Definitions->TableStructureByDescriptor(u"K1WATLEV"_s);
    ASSERT_NE(levelsTable, nullptr);
    // Looked up by name, so unlike the samples these four fields may stand anywhere in the table.
    for (const QString& name : {u"DRILLDATE"_s, u"WLSTART"_s, u"WLEND"_s, u"BHDEPTH"_s})
        EXPECT_TRUE(levelsTable->FieldDefs()->HasField(name)) << name.toStdString();
    // The two sounding tables may neither add nor drop nor reorder a field against the system
    // structures. The system's name for the second is SNDDATA, the package's K1SNDDAT.
    EXPECT_EQ(fieldNames(*Definitions->TableStructureByDescriptor(u"K1SNDREG"_s)),
              fieldNames(*GetSystemStructure(u"SNDREG"_s)));
    EXPECT_EQ(fieldNames(*Definitions->TableStructureByDescriptor(u"K1SNDDAT"_s)),
              fieldNames(*GetSystemStructure(u"SNDDATA"_s)));
}

// The layer table is the configuration's, not written by hand.
TEST_F(K1BORLOGPackageTest, LayerTableIsTheConfigurationsLayerStructure)
{
    const TKClass_TableStructure* ground = Definitions->TableStructureByDescriptor(u"K1GROUND"_s);
    ASSERT_NE(ground, nullptr);
    QStringList expected = fieldNames(*GetSystemStructure(u"LOCDEPTN"_s));
    // Pins the prototype itself. Its six fields come first and the two added below follow at
    // positions 6 and 7, giving eight; if the prototype grows, this line reports it before the
    // longer comparison does.
    ASSERT_EQ(expected.size(), 6);
    expected << u"GEOLDESC"_s << u"GROUNDUNIT"_s;
    EXPECT_EQ(fieldNames(*ground), expected);
    EXPECT_EQ(ground->Description()->Tab_Opt(), 0x500u);
    EXPECT_EQ(ground->Description()->Tab_Type(), 2);
    EXPECT_EQ(ground->Description()->Tab_LanguageID(), 9);

    TKOwned<TKClass_UGL_Conf> configuration = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
    configuration->LoadConfigurationFile(Package + u"K1GROUND.UGL"_s);
    EXPECT_FALSE(configuration->WithOutStreamVersion);
    // Has the configuration generate the layer table anew and returns it as an object the test
    // owns. Comparing it with the stored definition shows when K1GROUND.UGL and the package's
    // table have drifted apart, so a change to one calls for a change to the other.
    const TKOwned<TKClass_TableStructure> layer = configuration->CreateLayerTableStructure(false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(fieldNames(*layer), fieldNames(*ground));
    for (qsizetype f = 0; f < layer->FieldDefs()->Count(); ++f) {
        const TKClass_FieldDef* generated = layer->FieldDefs()->GetFieldDef(f);
        const TKClass_FieldDef* stored = ground->FieldDefs()->GetFieldDef(f);
        EXPECT_EQ(generated->Field_Type(), stored->Field_Type());
        EXPECT_EQ(generated->Field_Len(), stored->Field_Len());
        // Field_Cnt counts from 1 while the loop counts from 0: GEOLDESC at index 6 must carry 7,
        // GROUNDUNIT at index 7 must carry 8.
        EXPECT_EQ(stored->Field_Cnt(), f + 1) << "counted by position";
    }
    // The depths are kept with the prototype's four decimals and shown with two.
    for (const QString& depth : {u"DEPTHFROM"_s, u"DEPTHTO"_s}) {
        const TKClass_FieldDef* field = ground->FieldDefs()->FindFieldDef(depth);
        ASSERT_NE(field, nullptr) << depth.toStdString();
        EXPECT_EQ(field->Field_Dec(), 4) << depth.toStdString();
        EXPECT_EQ(field->GetDisplayDecimals(), 2) << depth.toStdString();
    }
    // Asks for the same two decimals by another route: the table names the position of its lower
    // depth field, and the field list answers for that position.
    EXPECT_EQ(ground->FieldDefs()->GetDisplayDecimals(ground->GetDepthToFldNr()), 2);
    // The standard: properties with their dictionaries, ground types linking them, both style
    // sheets and the sample types.
    ASSERT_EQ(configuration->GetUGL_Conf_Standards()->Count(), 1);
    const TKClass_UGL_Conf_Standard* standard = configuration->GetUGL_Conf_Standards()->Standard(0);
    QStringList dictionaries;
    configuration->GetDictionaryList(dictionaries);
    // The order in which the configuration reports its dictionaries is of no interest, so it is
    // sorted away. A dictionary reported twice would still fail the comparison.
    dictionaries.sort();
    EXPECT_EQ(dictionaries, kConfigurationDictionaries);
    EXPECT_GE(standard->GetUGL_Conf_GroundTypes()->Count(), 1);
    EXPECT_TRUE(standard->GetUGL_Conf_TransStyleSheets()->GetMainLayerXSL()->Content().contains(u"xsl:stylesheet"_s));
    EXPECT_TRUE(standard->GetUGL_Conf_TransStyleSheets()->GetSubLayerXSL()->Content().contains(u"/SUBLAYER"_s));
    // One string is compared, so the order of the four types and the commas without blanks count
    // too.
    EXPECT_EQ(standard->GetUGL_Conf_Samples()->SampleTypes(), u"D,B,U,C"_s);
}

// The files beside the definitions load through their loaders; the registration names only the
// fields' own dictionaries, while the files of all dictionaries travel.
TEST_F(K1BORLOGPackageTest, RegistrationsAndFilesLoad)
{
    TKOwned<TKClass_DictionaryRegistration> dictionaries = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    dictionaries->LoadKolvexClassFromFile(Package + u"DICREG.SYS"_s, true);
    QStringList registered;
    for (qsizetype i = 0; i < dictionaries->RegistrationItemCount(); ++i) {
        const TKClass_DictionaryRegistrationItem* item = dictionaries->RegistrationItem(i);
        registered.append(item->Descriptor());
        EXPECT_EQ(item->LanguageID(), 9);
        EXPECT_FALSE(item->IsDatabaseDictionary());
    }
    // Makes the comparison independent of the order of the entries in DICREG.SYS. A configuration
    // dictionary registered there would lengthen the list and fail, which keeps the two kinds
    // apart.
    registered.sort();
    EXPECT_EQ(registered, kFileDictionaries);

    for (const QString& descriptor : kConfigurationDictionaries + kFileDictionaries) {
        SCOPED_TRACE(descriptor.toStdString());
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        ASSERT_NO_THROW(dictionary->LoadKolvexClassFromFile(Package + descriptor + u".KSD"_s, true));
        EXPECT_EQ(dictionary->Description()->Descriptor(), descriptor);
        EXPECT_EQ(dictionary->Description()->LanguageID(), 9);
        // One comparison covers both directions: the five configuration dictionaries must be SEP3
        // and the two file dictionaries must not be.
        EXPECT_EQ(dictionary->Description()->IsSEP3(), kConfigurationDictionaries.contains(descriptor));
        EXPECT_GT(dictionary->Codes()->Count(), 0);
    }

    TKOwned<TKClass_InputMaskRegistration> masks = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    masks->LoadInputMaskRegistration(Package);
    const TKClass_InputMaskRegistrationItem* item = masks->GetRegistrationItemByDescriptor(u"K1BORGEN"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->MaskType(), kmaskt_GeneralData);
    QStringList names;
    // The entry is built from the mask's name and its descriptor in brackets. As the whole list is
    // compared, a second general-data mask for K1BORLOG would fail here.
    masks->GetMaskNames(u"K1BORLOG"_s, kmaskt_GeneralData, names);
    EXPECT_EQ(names, QStringList{u"Borehole general data [K1BORGEN]"_s});

    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(u"K1BORGEN"_s);
    ASSERT_NO_THROW(mask->LoadKolvexClassFromFile(Package + u"K1BORGEN.KBM"_s, true));
    EXPECT_GE(mask->GetMaskPages()->Count(), 2);

    TKOwned<TKClass_SignLib> signs = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    ASSERT_NO_THROW(signs->LoadKolvexClassFromFile(Package + u"GEOT1ENG.SGN"_s, true));
    // The library's own name must agree with the file name, since the sign table is looked up by
    // GEOT1ENG and not by its file.
    EXPECT_EQ(signs->LibName(), u"GEOT1ENG"_s);
}

// The measurement description: every borehole is a measuring point of type BOR, which offers
// the groundwater quality with its standard program of the field parameters.
TEST_F(K1BORLOGPackageTest, MeasurementDescriptionOffersItsDataTypeWithAStandardProgram)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(Package);
    ASSERT_EQ(description->GetInvTypes()->Count(), 1);
    const TKClass_MeasurementInvType* point = description->GetInvTypes()->InvType(0);
    EXPECT_EQ(point->Code(), u"BOR"_s);
    EXPECT_EQ(point->GetDataTypes(), QStringList{u"K1Q"_s});
    // BOR is the investigation type of the object register.
    const TKClass_TableStructure* head = Definitions->TableStructureByDescriptor(u"K1BORLOG"_s);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Description()->Tab_InvestigationType(), u"BOR"_s);
    EXPECT_EQ(head->Description()->Tab_Type(), 1);
    // Hands the type definitions to the investigation types, after which BOR can be resolved to a
    // table type. The answer is 1 because K1BORLOG carries both the investigation type BOR and
    // Tab_Type 1, as checked just above; the call has to come before GetRegType.
    description->GetInvTypes()->SetRegTypes(Definitions.get());
    EXPECT_EQ(description->GetInvTypes()->GetRegType(u"BOR"_s), 1);

    ASSERT_EQ(description->DataTypeCount(), 1);
    const TKClass_MeasurementDataType* quality = description->DATATYPE_ROOT_FindDataType(u"K1Q"_s);
    ASSERT_NE(quality, nullptr);
    ASSERT_NO_THROW(description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());
    EXPECT_EQ(quality->GetMeasurementParameterGroups()->Count(), 2);
    // The eight parameters are the measure for the programs below: the standard program takes four
    // of them, the full analysis has as many fields as there are parameters. A ninth parameter
    // would call for changes in both counts.
    EXPECT_EQ(quality->Parameters().size(), 8);
    EXPECT_EQ(quality->FIELD_GetUnit(u"EC"_s), u"µS/cm"_s);
    const TKClass_MesProgram* standard = quality->MESPROGRAM_GetStandard();
    ASSERT_NE(standard, nullptr);
    // The order of the fields is compared too, so WATERDEPTH has to stay in front.
    EXPECT_EQ(standard->Fields(), (QStringList{u"WATERDEPTH"_s, u"PH"_s, u"EC"_s, u"TEMP"_s}));
    ASSERT_NE(quality->MESPROGRAM_Get(u"Full analysis"_s), nullptr);
    EXPECT_EQ(quality->MESPROGRAM_Get(u"Full analysis"_s)->Fields().size(), 8);
}

// Every edit item of the general-data mask binds to a field; the long name is on the first page.
TEST_F(K1BORLOGPackageTest, EveryMaskEditItemBindsToAField)
{
    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->LoadKolvexClassFromFile(Package + u"K1BORGEN.KBM"_s, true);
    TKOwned<TKClass_TableStructure> general = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // Fills a structure owned by the test with the type's general data fields. The mask is bound
    // to these fields below, and at the end the same structure tells which fields need a place in
    // the mask.
    Definitions->GeneralDataBuildTableStructure(u"K1BORLOG"_s, general.get());
    // Collects the field names across all pages, in the order of the pages and of the items within
    // them. The check of the first item depends on that order, the check for completeness on
    // nothing being left out.
    QStringList bound;
    for (qsizetype p = 0; p < mask->GetMaskPages()->Count(); ++p) {
        TKClass_MaskPage* page = mask->GetMaskPages()->Page(p);
        // The package keeps every item editable, also those of fields with a dictionary; only the
        // short name, which saving sets from the borehole name, is shown without input.
        for (qsizetype i = 0; i < page->GetMaskItems()->Count(); ++i) {
            // The cast gives null for items that are not edit items, which are thereby passed
            // over. The comparison of two truth values demands both things at once: SHORTNAME is
            // disabled and each other edit item is enabled.
            if (const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(page->GetMaskItems()->Item(i))) {
                EXPECT_EQ(edit->Enabled(), edit->FieldName() != u"SHORTNAME"_s) << edit->FieldName().toStdString();
            }
        }
        // Binds the page's edit items to the field definitions. It has to run before
        // MaskPageAvail, the enumerator and EditFieldDef are read, as these are checked for the
        // outcome of the binding.
        page->CreateEditInfo(general->FieldDefs());
        EXPECT_TRUE(page->MaskPageAvail) << page->Name().toStdString();
        for (TMaskItem_Edit_Enumerator it = page->GetEnumerator(); it.MoveNext();)
            bound.append(it.GetCurrent()->FieldName());
        const TKClass_MaskItems* items = page->GetMaskItems();
        // Goes over the plain item list instead of the enumerator, so an edit item is checked for
        // its field whether or not the enumerator yields it.
        for (qsizetype i = 0; i < items->Count(); ++i) {
            if (const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i))) {
                EXPECT_NE(edit->EditFieldDef, nullptr) << edit->FieldName().toStdString();
                // The short name follows the long name when the borehole is saved: shown only,
                // with a hint that says so.
                if (edit->FieldName() == u"SHORTNAME"_s) {
                    EXPECT_FALSE(edit->Enabled());
                    // The 15 in the hint is the length of the field SHORTNAME, while LONGNAME
                    // holds up to 160 characters. A borehole name of 20 characters thus loses its
                    // last five in the short name; if the field length changes, the hint has to
                    // follow.
                    EXPECT_EQ(edit->ShortHelp(),
                              u"Follows the borehole name: its first 15 characters when the borehole is saved"_s);
                }
                if (edit->FieldName() == u"LONGNAME"_s)
                    EXPECT_TRUE(edit->Enabled());
            }
        }
    }
    // QList::value gives an empty string when nothing was bound, so an empty mask is reported as a
    // failed comparison and not as an index out of range.
    EXPECT_EQ(bound.value(0), u"LONGNAME"_s) << "the first item of the first page";
    // Every field of the general data beyond the keys has its place in the mask.
    for (qsizetype f = 2; f < general->FieldDefs()->Count(); ++f)
        EXPECT_TRUE(bound.contains(general->FieldDefs()->GetFieldDef(f)->Field_Name()))
            << general->FieldDefs()->GetFieldDef(f)->Field_Name().toStdString();
}

// Main soil types draw with intensity 10 and a pattern of the sign table, minor constituents with
// an intensity below 10 and a share the dictionary defines; every sign number exists.
TEST_F(K1BORLOGPackageTest, DictionarySignsExistInTheSignTable)
{
    TKOwned<TKClass_SignLib> signs = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    signs->LoadKolvexClassFromFile(Package + u"GEOT1ENG.SGN"_s, true);
    for (const QString& descriptor : kConfigurationDictionaries + kFileDictionaries) {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->LoadKolvexClassFromFile(Package + descriptor + u".KSD"_s, true);
        for (qsizetype i = 0; i < dictionary->Codes()->Count(); ++i) {
            const TKClass_DictionaryCode* code = dictionary->Codes()->CodeItem(i);
            SCOPED_TRACE(QString(descriptor + u' ' + code->Code()).toStdString());
            const TKClass_DictionaryCodeDef* definition = code->CodeDefOfLanguage(9);
            ASSERT_NE(definition, nullptr);
            const TKClass_DictionaryCodeSign* sign = definition->GetSign();
            // Both sign numbers of a code are looked up. Zero stands for no sign and is left out,
            // as there is nothing to find for it.
            for (const quint16 number : {sign->Sign1(), sign->Sign2()}) {
                if (number != 0) {
                    EXPECT_NE(signs->GetSignByNumber(number), nullptr) << number;
                }
            }
            // The dictionary decides what its signs must look like. Soil types need a pattern and
            // exactly intensity 10, minor constituents stay below 10, and the remaining five
            // dictionaries must have no first sign.
            if (descriptor == u"K1SOIL"_s) {
                EXPECT_EQ(sign->Intensity(), 10);
                EXPECT_NE(sign->Sign1(), 0);
            } else if (descriptor == u"K1MINOR"_s) {
                EXPECT_LT(sign->Intensity(), 10);
                // The intensity serves as the key to the share: the dictionary itself translates
                // it into a percentage. A minor constituent whose intensity has no positive
                // percentage there fails.
                EXPECT_GT(dictionary->PARAMS_GetProzent(sign->Intensity()), 0);
            } else {
                EXPECT_EQ(sign->Sign1(), 0) << "draws nothing";
            }
        }
    }
    // The test types carry sample type numbers 1 to 20.
    TKOwned<TKClass_Dictionary> tests = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    tests->LoadKolvexClassFromFile(Package + u"K1TESTTY.KSD"_s, true);
    for (qsizetype i = 0; i < tests->Codes()->Count(); ++i) {
        const TKClass_IDList* types = tests->Codes()->CodeItem(i)->GetCodeTypes()->GetTypes();
        // Exactly one type per code, checked with ASSERT because the next lines read entry 0. The
        // range includes both ends, 1 and 20.
        ASSERT_EQ(types->Count(), 1) << tests->Codes()->CodeItem(i)->Code().toStdString();
        EXPECT_GE(types->GetID(0), 1u);
        EXPECT_LE(types->GetID(0), 20u);
    }
}

// ---- In an installation that loaded the package at start ----

class K1BORLOGInstalledTest : public K1BORLOGInstallationTest {};

// The package's measurement description is installed with it: the system description offers the
// groundwater quality to new K1BORLOG objects, and the system library keeps it in INVDEF.SYS.
TEST_F(K1BORLOGInstalledTest, MeasurementDescriptionIsInstalledWithThePackage)
{
    ASSERT_TRUE(QFile::exists(Syslib() + u"INVDEF.SYS"_s));
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->DATATYPE_ROOT_FindDataType(u"K1Q"_s), nullptr);
    EXPECT_EQ(system->GetInvTypes()->GetRegType(u"BOR"_s), 1);
    // Nothing is loaded into this description, so the one data type it counts for K1BORLOG cannot
    // come from its own content. The line after it puts the question to the system description
    // directly.
    TKOwned<TKClass_MeasurementDescription> database = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*ObjectTypeDefinitions(), u"K1BORLOG"_s), 1);
    EXPECT_EQ(system->DATATYPE_ROOT_ObjectTypesDataTypesCount(*ObjectTypeDefinitions(), u"K1BORLOG"_s), 1);
}

// The configuration's dictionaries are generated entries (SEP3, options 0x230, language 9); the
// fields' dictionaries come from DICREG.SYS.
TEST_F(K1BORLOGInstalledTest, ConfigurationDictionariesAreGeneratedEntries)
{
    ASSERT_NE(UGLConfigs(), nullptr);
    ASSERT_NE(UGLConfigs()->FindUGL(UGLGroundConfigName), nullptr);
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    ASSERT_NE(registration, nullptr);
    for (const QString& descriptor : kConfigurationDictionaries) {
        const TKClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(descriptor);
        ASSERT_NE(item, nullptr) << descriptor.toStdString();
        // This flag separates the two origins in the shared registration: set for the entries made
        // from the configuration, not set for those of the second loop.
        EXPECT_TRUE(item->Dic_UGLDict);
        // Compared as a whole value, so 0x200, 0x20 and 0x10 must be set and no other bit.
        EXPECT_EQ(item->Options(), 0x230u);
        EXPECT_EQ(item->LanguageID(), 9);
        // Just the prefix is checked, which names the configuration the entry comes from; what
        // follows it is left open.
        EXPECT_TRUE(item->DisplayName().startsWith(u"(Geotechnical soil description) "_s)) << item->DisplayName().toStdString();
    }
    for (const QString& descriptor : kFileDictionaries) {
        const TKClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(descriptor);
        ASSERT_NE(item, nullptr) << descriptor.toStdString();
        EXPECT_FALSE(item->Dic_UGLDict);
    }
}

// Each code of a configuration dictionary is read by the SEP3 parser as one code: a main soil
// type gives one main component with its pattern, a minor constituent one share with its
// percentage, consistencies fill a consistency slot, colours and moisture add nothing.
TEST_F(K1BORLOGInstalledTest, EveryConfigurationCodeParsesAsOneCode)
{
    // Receives what the parser finds. Each call appends the code but overwrites intensity,
    // percentage and sign, so these three belong to the last call. They are meaningful because the
    // test also demands that Codes holds exactly one entry.
    class TShares final : public IKolvexFillComponents {
    public:
        // The parameters are told apart by position alone: intensity is the fourth, the percentage
        // the seventh and the first sign the tenth. The unnamed ones are not looked at.
        void AddAnteil(const QString& code, const QString&, const QString&, quint8 intensity, bool, qint32, qint32 percent,
                       quint8, qint32, quint16 sign1, quint16, quint32, quint32) override
        {
            Codes.append(code);
            Intensity = intensity;
            Percent = percent;
            Sign1 = sign1;
        }
        QStringList Codes;
        quint8 Intensity = 0;
        qint32 Percent = 0;
        quint16 Sign1 = 0;
    };
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    for (const QString& descriptor : kConfigurationDictionaries) {
        const TKClass_Dictionary* dictionary = registration->LoadDictionary(descriptor, nullptr);
        ASSERT_NE(dictionary, nullptr) << descriptor.toStdString();
        for (qsizetype i = 0; i < dictionary->Codes()->Count(); ++i) {
            const TKClass_DictionaryCode* code = dictionary->Codes()->CodeItem(i);
            SCOPED_TRACE(QString(descriptor + u' ' + code->Code()).toStdString());
            // Created anew for each code. With one collector for the whole loop the codes would
            // pile up, and the comparison with a single code would fail from the second one on.
            TShares shares;
            TSEP3_Konsistenz consistency;
            // Parses the code string in language 9 and delivers its result in two ways: shares
            // through calls of AddAnteil, a consistency by filling the structure passed last.
            CodeStringGAnteile(descriptor, false, code->Code(), 9, shares, consistency);
            const TKClass_DictionaryCodeSign* sign = code->CodeDefOfLanguage(9)->GetSign();
            if (descriptor == u"K1SOIL"_s || descriptor == u"K1MINOR"_s) {
                // The list must consist of the code itself, which fails when the parser drops it,
                // splits it into several codes or reports it twice.
                EXPECT_EQ(shares.Codes, QStringList{code->Code()});
                EXPECT_EQ(shares.Sign1, sign->Sign1());
                EXPECT_EQ(shares.Intensity, sign->Intensity());
                if (descriptor == u"K1MINOR"_s) {
                    EXPECT_EQ(shares.Percent, dictionary->PARAMS_GetProzent(sign->Intensity()));
                }
            } else {
                EXPECT_TRUE(shares.Codes.isEmpty()) << shares.Codes.join(u' ').toStdString();
                // Compares two truth values: the first slot has to be filled for K1CONSIS and has
                // to stay empty for K1COLOUR and K1MOIST.
                EXPECT_EQ(consistency.Slots[0].DrawSign != nullptr, descriptor == u"K1CONSIS"_s);
            }
        }
    }
}

// The five coded properties of a layer's ground type, checked as the layer page checks them:
// a code the field's own list offers is accepted, every one of them, and so are two of them
// joined; a code the dictionary lacks is refused as not found.
TEST_F(K1BORLOGInstalledTest, EveryCodeAPropertysListOffersIsAcceptedAndAnUnknownOneRefused)
{
    struct TCase {
        quint16 Property;
        const char* Dictionary;
        const char* Valid;       // as the field's dictionary button picks it
        // Two codes of the same dictionary joined by a comma without a blank.
        const char* TwoCodes;
        // Not a code of the dictionary, though it may begin like one: CLAYEY starts with the valid
        // CL and brwn with the valid br, so accepting a mere beginning would show up here.
        const char* Invalid;
    };
    const TCase cases[] = {
        {1, "K1SOIL", "CL", "CL,SI", "CLAYEY"},
        {2, "K1MINOR", "sgr", "sgr,si", "grav"},
        {3, "K1COLOUR", "br", "br,gy", "brwn"},
        {4, "K1CONSIS", "mdense", "firm,stiff", "medium"},
        {5, "K1MOIST", "moist", "moist,wet", "damp"},
    };
    // Builds the smallest layer that can be validated: a borehole with standard 1, one layer with
    // its bottom at 2.5, and in it a main ground type with id 1.
    TKOwned<TKClass_UGL_Borehole> borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    borehole->SetStandardId(1);
    TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
    layer->SetBottom(2.5);
    TKClass_UGL_GroundType* groundType = layer->GetUGL_Description()->MainGroundType();
    groundType->SetGroundTypeId(1);
    // Has to come before the lookups by property id, since property 1 is dereferenced right after
    // and the other four in the rows below.
    groundType->PrepareNeededProperties(1, true);
    ASSERT_NE(groundType->UGL_Conf_GroundType(), nullptr);
    TKClass_UGL_Properties* properties = groundType->GetUGL_Properties();
    // The required main soil type set, so that each row checks its own property.
    properties->FindByPropertyId(1)->SetPropertyValue(u"CL"_s);
    // Tries one value: sets it, validates the whole ground type and puts the old value back.
    // Without the last step the refused value of one row would make the following rows fail too;
    // for property 1 the value restored is CL.
    const auto check = [&](quint16 id, const QString& value, TTK_ValidInfo& info) {
        TKClass_UGL_Property* property = properties->FindByPropertyId(id);
        // A copy and not a reference, as the property is overwritten before the old value is
        // needed again.
        const QString before = property->PropertyValue();
        property->SetPropertyValue(value);
        const bool valid = groundType->ClassIsValid(info);
        property->SetPropertyValue(before);
        return valid;
    };
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dictionary);
        ASSERT_NE(properties->FindByPropertyId(c.Property), nullptr);
        TTK_ValidInfo info;
        EXPECT_TRUE(check(c.Property, QString::fromLatin1(c.Valid), info)) << info.ErrorMessage.toStdString();
        EXPECT_TRUE(check(c.Property, QString::fromLatin1(c.TwoCodes), info)) << info.ErrorMessage.toStdString();
        EXPECT_FALSE(check(c.Property, QString::fromLatin1(c.Invalid), info));
        // Must follow the refused check directly, because info is shared by all checks of the row
        // and is handed to the next ones as well. Comparing with message 1857 shows that the value
        // was refused for the expected reason and not for some other one.
        EXPECT_EQ(info.ErrorMessage, GetResMessage(1857));
        const TKClass_Dictionary* dictionary = registration->LoadDictionary(QString::fromLatin1(c.Dictionary), nullptr);
        ASSERT_NE(dictionary, nullptr);
        // Goes through the whole dictionary, so a code added to a .KSD file is covered without a
        // new row.
        for (qsizetype i = 0; i < dictionary->Codes()->Count(); ++i) {
            const QString code = dictionary->Codes()->CodeItem(i)->Code();
            EXPECT_TRUE(check(c.Property, code, info)) << code.toStdString() << ": " << info.ErrorMessage.toStdString();
        }
    }
}

// The general-data page finds the package's mask for the type; the layer page's ground types
// make their masks from the configuration.
TEST_F(K1BORLOGInstalledTest, GeneralDataAndGroundTypesHaveTheirMasks)
{
    TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    // No mask is named in the call; the selection by type and mask kind has to arrive at K1BORGEN
    // by itself.
    const TKolvexSharedMask general = masks->LoadKolvexEditMask(u"K1BORLOG"_s, kmaskt_GeneralData, mslop_AutoSelectPrimaryMask);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->Descriptor(), u"K1BORGEN"_s);
    EXPECT_NE(general->FindItem_Edit(u"LONGNAME"_s), nullptr);

    const TKClass_UGL_Conf* configuration = UGLConfigs()->FindUGL(UGLGroundConfigName);
    ASSERT_NE(configuration, nullptr);
    const TKClass_UGL_Conf_GroundTypes* groundTypes = configuration->GetUGL_Conf_Standards()->Standard(0)->GetUGL_Conf_GroundTypes();
    for (qsizetype g = 0; g < groundTypes->Count(); ++g) {
        const TKClass_UGL_Conf_GroundType* groundType = groundTypes->GroundType(g);
        SCOPED_TRACE(groundType->Name().toStdString());
        const TKOwned<TKClass_TableStructure> structure = groundType->GroundTypeTableStructureNeeded();
        ASSERT_NE(structure, nullptr);
        // The ground type makes separate masks for a layer and for a sublayer. Both must fit on
        // one page and bind to the same table structure.
        for (const bool subLayer : {false, true}) {
            const TKOwned<TKClass_Mask> mask = groundType->MaskNeeded(subLayer);
            ASSERT_EQ(mask->GetMaskPages()->Count(), 1);
            TKClass_MaskPage* page = mask->GetMaskPages()->Page(0);
            page->CreateEditInfo(structure->FieldDefs());
            EXPECT_TRUE(page->MaskPageAvail);
            // The edit items are counted by walking the enumerator after the binding. One item is
            // expected per property link, so a ground type with five links needs five; a missing
            // item and a surplus one both fail.
            qsizetype edits = 0;
            for (TMaskItem_Edit_Enumerator it = page->GetEnumerator(); it.MoveNext();)
                ++edits;
            EXPECT_EQ(edits, groundType->GetUGL_Conf_PropertyLinks()->Count()) << "every property on the page";
        }
    }
}

// The type's dictionaries and its sign table are loaded once, and the mark is set.
TEST_F(K1BORLOGInstalledTest, LoadObjectTypeDictionariesLoadsDictionariesAndTheSignTable)
{
    TKClass_ObjectType* type = ObjectTypeDefinitions()->FindObjectType(u"K1BORLOG"_s, true);
    ASSERT_NE(type, nullptr) << "installed at the first start";
    // Needed for the check after the call: only if the mark is unset before does finding it set
    // show that LoadObjectTypeDictionaries did it.
    EXPECT_FALSE(type->DICSIGNLoaded);
    ObjectTypeDefinitions()->LoadObjectTypeDictionaries(nullptr, u"K1BORLOG"_s, false);
    EXPECT_TRUE(type->DICSIGNLoaded);
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // Asks for dictionaries already loaded and does not use LoadDictionary as the tests above do,
    // since that call would fetch them itself and prove nothing about the load by type.
    for (const QString& descriptor : kConfigurationDictionaries + kFileDictionaries)
        EXPECT_NE(registration->FindLoadedDictionary(descriptor), nullptr) << descriptor.toStdString();
    ASSERT_NE(SignRegistry(), nullptr);
    EXPECT_NE(SignRegistry()->FindSignLib(u"GEOT1ENG"_s), nullptr);
}

} // namespace
} // namespace K1BORLOG_package_test
