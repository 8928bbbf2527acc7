// Descriptions updated from a package with their dictionaries, and dictionaries removed when no
// data type uses them any more: folder fixtures with the files and registrations.
#include "measurements/data/TK_MeasurementDescriptionUpdate.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_MeasurementDescriptionUpdate_test {
namespace {

using namespace Qt::StringLiterals;

// Gives a test a temporary folder with an empty package folder and an empty system folder, plus an
// empty registration in memory. Both paths end in a slash because file names are appended to them
// directly.
class DescriptionUpdateTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterDictionaryClasses();
    }
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        // The temporary folder may fail to be created; a fatal failure in SetUp keeps the test
        // body from running on paths that do not exist.
        ASSERT_TRUE(Dir.isValid());
        Source = Dir.path() + u"/package/"_s;
        Destination = Dir.path() + u"/syslib/"_s;
        ASSERT_TRUE(QDir().mkpath(Source));
        ASSERT_TRUE(QDir().mkpath(Destination));
        Registration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    }
    void TearDown() override
    {
        Registration.reset();
        MeasurementsFixture::TearDown();
    }
    // The file name is built from the descriptor: NOTES becomes NOTES.KSD in the folder, with the
    // display name "NOTES codes". The folder has to end in a slash and exist already.
    static void WriteDictionary(const QString& folder, const QString& descriptor)
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->Description()->SetDescriptor(descriptor);
        dictionary->Description()->SetDisplayName(descriptor + u" codes"_s);
        dictionary->SaveKolvexClassToFile(folder + descriptor + u".KSD"_s);
    }
    // Adds the entry in memory only; a test that needs it on disk saves the registration itself.
    // The display name follows the same pattern as in WriteDictionary.
    static void Register(TKClass_DictionaryRegistration& registration, const QString& descriptor)
    {
        registration.AddRegistrationItem(descriptor, descriptor + u" codes"_s, false, 1, 0, u",;"_s);
    }
    // Object type BOR whose general data (point type BRG) has a field with the dictionary TYPEDIC.
    static TKOwned<TKClass_ObjectTypeDefinitions> Definitions()
    {
        TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        // The cast holds because the collection is asked for exactly this class one line further
        // down.
        auto* structure = static_cast<TKClass_TableStructure*>(
            types->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        // The object type BOR refers to its table by this descriptor, so the name here and in
        // AppendObjectType must agree; otherwise TYPEDIC would hang on a table that no object type
        // uses.
        structure->Description()->SetTab_Desc(u"B_HEAD"_s);
        structure->Description()->SetTab_InvestigationType(u"BRG"_s);
        structure->Description()->SetTab_Type(1);
        structure->FieldDefs()->AddField(u"KIND"_s, u"C"_s, 10, 0)->SetField_Dic(u"TYPEDIC"_s);
        types->AppendObjectType({u"BOR"_s, u"Borehole"_s, 0, {u"B_HEAD"_s}});
        return types;
    }

    // Deletes the folder with all its files when the fixture object is destroyed, which is after
    // TearDown.
    QTemporaryDir Dir;
    QString Source;
    QString Destination;
    TKOwned<TKClass_DictionaryRegistration> Registration;
};

TEST_F(DescriptionUpdateTest, PackageDescriptionUpdatesAddsAndBringsItsDictionaries)
{
    // The package: the sample description, L01's NOTE coded by NOTES, and X99 that no table of
    // the package offers.
    TKOwned<TKClass_MeasurementDescription> package = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // The sample brings the data types L01 and K78 and the investigation type BRG, which lists
    // L01, K78 and K79. BRG is also the point type of the table in Definitions(), OTH is not, so
    // X99, listed under OTH alone, has no table to belong to.
    FillSampleDescription(*package);
    package->DATATYPE_ROOT_FindDataType(u"L01"_s)->MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s)->SetField_Dic(u"NOTES"_s);
    package->GetDataTypes()->AddDataType(u"X99"_s, u"Other"_s, 0);
    package->GetInvTypes()->AddInvType(u"OTH"_s, u"Elsewhere"_s, 0)->SetDataTypes({u"X99"_s});
    package->SaveKolvexClassToFile(Source + u"INVDEF.SYS"_s);
    WriteDictionary(Source, u"NOTES"_s);
    TKOwned<TKClass_DictionaryRegistration> packageRegistration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    // The package carries the dictionary twice over, as a file and as an entry in its own
    // registration file, the way the system folder is expected to look after the update.
    Register(*packageRegistration, u"NOTES"_s);
    packageRegistration->SaveKolvexClassToFile(Source + TKClass_DictionaryRegistration::FileName());

    // The system already has L01 with a program of the user's and an older name.
    TKOwned<TKClass_MeasurementDescription> system = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    TKClass_MeasurementDataType* old = system->GetDataTypes()->AddDataType(u"L01"_s, u"Old water"_s, 0);
    // "Mine" exists in the system alone, "Field" in the package too but with other fields.
    // Together they show which programs survive the replacement of L01 and which are overwritten.
    old->GetMesPrograms()->AddProgram(u"Mine"_s, {u"PH"_s});
    old->GetMesPrograms()->AddProgram(u"Field"_s, {u"PH"_s});
    system->GetDataTypes()->AddDataType(u"Z00"_s, u"Own"_s, 0);
    // Moves Z00 to the front, so the order before the update is Z00, L01 and both indexes can be
    // compared afterwards.
    system->GetDataTypes()->MoveItem(1, 0);

    const TKOwned<TKClass_ObjectTypeDefinitions> definitions = Definitions();
    // Reads the package from Source and changes three things: the system description and the
    // registration in memory, and the files in Destination.
    TKSystemMeasurementDescription::Instance().UpdateFromPackage(Source, *definitions, system.get(), Registration.get(),
                                                                 Destination);
    // Z00 kept its place, L01 was replaced at its place, K78 added; X99 stayed behind.
    ASSERT_EQ(system->DataTypeCount(), 3);
    EXPECT_EQ(system->GetDataTypes()->DataType(0)->Code(), u"Z00"_s);
    const TKClass_MeasurementDataType* l01 = system->GetDataTypes()->DataType(1);
    EXPECT_EQ(l01->Code(), u"L01"_s);
    EXPECT_EQ(l01->Name(), u"Water"_s);
    // The old L01 was created without parameters, so these three come from the package.
    EXPECT_EQ(l01->Parameters().size(), 3);
    QStringList programs;
    for (qsizetype i = 0; i < l01->GetMesPrograms()->Count(); ++i)
        programs.append(l01->GetMesPrograms()->Program(i)->Name());
    // The package's programs come first in their own order, then the user's program that the
    // package does not know.
    EXPECT_EQ(programs, (QStringList{u"Field"_s, u"Notes"_s, u"Mine"_s}));
    // The old "Field" held PH alone; TEMP shows that the package's version won.
    EXPECT_EQ(l01->MESPROGRAM_Get(u"Field"_s)->Fields(), (QStringList{u"TEMP"_s, u"PH"_s}));
    EXPECT_EQ(system->DATATYPE_ROOT_FindDataType(u"X99"_s), nullptr);
    EXPECT_EQ(system->GetInvTypes()->FindInvType(u"OTH"_s), nullptr);
    ASSERT_NE(system->GetInvTypes()->FindInvType(u"BRG"_s), nullptr);
    // K79 is a code in the list of BRG without a data type of its own in the sample; the list is
    // taken over whole all the same.
    EXPECT_TRUE(system->GetInvTypes()->FindInvType(u"BRG"_s)->HasDataType(u"K79"_s));

    // The dictionary is copied and registered, both files written into the destination.
    EXPECT_TRUE(QFile::exists(Destination + u"NOTES.KSD"_s));
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(u"NOTES"_s), nullptr);
    EXPECT_TRUE(QFile::exists(Destination + TKClass_DictionaryRegistration::FileName()));
    TKOwned<TKClass_MeasurementDescription> saved = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // Loading the folder into a fresh description shows what was really written, apart from the
    // state of the object in memory.
    saved->DESCRIPTION_LoadFromFolder(Destination);
    EXPECT_NE(saved->DATATYPE_ROOT_FindDataType(u"L01"_s), nullptr);
    EXPECT_NE(saved->DATATYPE_ROOT_FindDataType(u"Z00"_s), nullptr);
    // The grain-size type stays out of the written file.
    EXPECT_EQ(saved->DATATYPE_ROOT_FindDataType(u"K78"_s), nullptr);
}

// The package folder exists but is empty. The update must then write nothing at all, not even an
// unchanged description or registration, so the system folder has to stay without files.
TEST_F(DescriptionUpdateTest, PackageWithoutDescriptionChangesNothing)
{
    TKOwned<TKClass_MeasurementDescription> system = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    system->GetDataTypes()->AddDataType(u"Z00"_s, u"Own"_s, 0);
    const TKOwned<TKClass_ObjectTypeDefinitions> definitions = Definitions();
    TKSystemMeasurementDescription::Instance().UpdateFromPackage(Source, *definitions, system.get(), Registration.get(),
                                                                 Destination);
    EXPECT_EQ(system->DataTypeCount(), 1);
    EXPECT_TRUE(QDir(Destination).entryList(QDir::Files).isEmpty());
}

TEST_F(DescriptionUpdateTest, DictionariesOutsideTheFolderOrStillUsedAreNeverDeleted)
{
    // USED stays named by a parameter, UNUSED is free, TYPEDIC an object type still uses,
    // LOST has no file, GONE no registration, LINKED is a link to a file outside, and "../EVIL"
    // would name a file outside.
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // The sample uses no dictionary by itself, so USED, set on the next line, is the one
    // dictionary the description needs.
    FillSampleDescription(*description);
    description->DATATYPE_ROOT_FindDataType(u"L01"_s)->MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s)->SetField_Dic(u"USED"_s);
    const QString outside = Dir.path() + u"/outside/"_s;
    ASSERT_TRUE(QDir().mkpath(outside));
    for (const QString& name : {u"USED"_s, u"UNUSED"_s, u"TYPEDIC"_s, u"GONE"_s})
        WriteDictionary(Destination, name);
    WriteDictionary(outside, u"EVIL"_s);
    WriteDictionary(outside, u"TARGET"_s);
    // The target is a real file, so the check further down can tell whether a deletion went
    // through the link and hit the file outside.
    ASSERT_TRUE(QFile::link(outside + u"TARGET.KSD"_s, Destination + u"LINKED.KSD"_s));
    // GONE is left out on purpose: it has a file but no entry. LOST is the opposite case, an entry
    // without a file.
    for (const QString& name : {u"USED"_s, u"UNUSED"_s, u"TYPEDIC"_s, u"LOST"_s, u"LINKED"_s})
        Register(*Registration, name);
    const TKOwned<TKClass_ObjectTypeDefinitions> definitions = Definitions();
    // These are the candidates for removal, not a list of what must go. "unused" repeats UNUSED in
    // another case, and the expected count of 1 shows that it is not counted a second time.
    const QStringList previous{u"USED"_s, u"UNUSED"_s, u"TYPEDIC"_s, u"LOST"_s, u"GONE"_s, u"LINKED"_s,
                               u"../outside/EVIL"_s, u"unused"_s};
    EXPECT_EQ(DICT_COMPLEX_RemoveUnusedDictionaries(*description, previous, *Registration, Destination,
                                                    definitions.get()),
              1);
    EXPECT_FALSE(QFile::exists(Destination + u"UNUSED.KSD"_s));
    // File and entry disappear together, so the registration does not point to a dictionary that
    // was just deleted.
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(u"UNUSED"_s), nullptr);
    for (const QString& kept : {u"USED.KSD"_s, u"TYPEDIC.KSD"_s, u"GONE.KSD"_s})
        EXPECT_TRUE(QFile::exists(Destination + kept)) << kept.toStdString();
    EXPECT_TRUE(QFile::exists(outside + u"EVIL.KSD"_s));
    EXPECT_TRUE(QFile::exists(outside + u"TARGET.KSD"_s));
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(u"USED"_s), nullptr);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(u"TYPEDIC"_s), nullptr);
    // LOST and LINKED keep their entries because no file of theirs was deleted: one has none, the
    // other is a link.
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(u"LOST"_s), nullptr);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(u"LINKED"_s), nullptr);

    // Without the object types, TYPEDIC goes too.
    EXPECT_EQ(DICT_COMPLEX_RemoveUnusedDictionaries(*description, previous, *Registration, Destination, nullptr), 1);
    // UNUSED went in the first call, so the count of 1 is TYPEDIC alone. Its use was known from
    // the object types only, and passing null leaves that check out.
    EXPECT_FALSE(QFile::exists(Destination + u"TYPEDIC.KSD"_s));
}

// Without a registration the data types are still merged, but a dictionary could not be entered
// anywhere, so its file stays behind although the package has it and NOTE names it.
TEST_F(DescriptionUpdateTest, WithoutARegistrationNoDictionaryIsCopied)
{
    TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*source);
    source->DATATYPE_ROOT_FindDataType(u"L01"_s)->MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s)->SetField_Dic(u"NOTES"_s);
    WriteDictionary(Source, u"NOTES"_s);
    TKOwned<TKClass_MeasurementDescription> destination = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // The folders are passed with the destination first and the source second, the reverse of
    // UpdateFromPackage. An empty result means that no dictionary was copied.
    EXPECT_TRUE(DESCRIPTION_SYSTEM_Update(*destination, *source, nullptr, Destination, Source, nullptr).isEmpty());
    EXPECT_NE(destination->DATATYPE_ROOT_FindDataType(u"L01"_s), nullptr);
    EXPECT_FALSE(QFile::exists(Destination + u"NOTES.KSD"_s));
}

// The counterpart of the test before: a registration is there, but no parameter names a
// dictionary, so nothing may be copied or entered.
TEST_F(DescriptionUpdateTest, SystemUpdateWithoutDictionariesRegistersNothing)
{
    TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*source);
    TKOwned<TKClass_MeasurementDescription> destination = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    const QStringList copied =
        DESCRIPTION_SYSTEM_Update(*destination, *source, nullptr, Destination, Source, Registration.get());
    EXPECT_TRUE(copied.isEmpty());
    EXPECT_EQ(Registration->RegistrationItemCount(), 0);
    // Two data types, L01 and K78, although BRG lists three codes: a code in the list does not
    // create a data type.
    EXPECT_EQ(destination->DataTypeCount(), 2);
    EXPECT_EQ(destination->GetInvTypes()->FindInvType(u"BRG"_s)->GetDataTypes(),
              (QStringList{u"L01"_s, u"K78"_s, u"K79"_s}));
}

} // namespace
} // namespace TK_MeasurementDescriptionUpdate_test
