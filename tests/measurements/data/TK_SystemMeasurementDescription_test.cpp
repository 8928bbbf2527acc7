// The system measurement description of a started system folder: the three services that
// answer from it, its system files (current and previous layout), the value extensions and the
// unit list.
#include "measurements/data/TK_SystemMeasurementDescription.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_MesUnits.h"
#include "measurements/TK_MesValueExtensions.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/TK_DynamicMeasurementData.h"
#include "measurements/data/TK_MesdataData.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tables/TK_FieldDef.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TK_SystemMeasurementDescription_test {
namespace {

using namespace Qt::StringLiterals;

// An application folder whose system library the test fills before the system files load: the
// configuration, the dictionaries and the measurement data model in a start-up list of their
// own.
class SystemFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Both folder names end with a slash, because file names are appended to them directly.
        App = Dir.path() + u"/app/"_s;
        Syslib = App + u"SYSLIB/"_s;
        ASSERT_TRUE(QDir().mkpath(Syslib));
    }
    // Also covers tests that have stopped already or whose start threw: Stop does nothing once the
    // scope is gone.
    void TearDown() override { Stop(); }

    // Starts the list up to the root objects, lets prepare write the system library, then loads
    // the system files.
    void Start(const std::function<void()>& prepare)
    {
        // The scope gives the test a list of steps of its own, which Stop ends and releases.
        Scope = std::make_unique<TKStartupStepsScope>();
        TKStartupSteps& steps = Scope->Steps();
        // Registered with its counterpart: stopping frees the texts again and sets the language
        // index back to 0, so that later tests do not inherit it.
        steps.Register(kstp_Resources, u"string resources"_s, [] {
            LoadStringResources();
            SetUserLanguageIndex(1);
        }, [] {
            FreeStringResources();
            SetUserLanguageIndex(0);
        }, kstr_First);
        RegisterConfigStartupSteps(steps, App);
        RegisterDictionaryStartupSteps(steps);
        steps.Register(kstp_Classes, u"measurement classes"_s, &RegisterMeasurementsModelClasses);
        RegisterMeasurementsDataStartupSteps(steps);
        // Stops short of the system files. From here on classes can be created and saved, which
        // the files written below and prepare rely on, and nothing has been read from the library
        // yet.
        steps.Start(kstp_RootObjects);
        // Written only when missing, so that a second start on the same folder keeps the files of
        // the first.
        if (!QFile::exists(Syslib + u"LTPDEF.SYS"_s))
            TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>()->SaveUpdates(Syslib);
        if (!QFile::exists(Syslib + TKClass_DictionaryRegistration::FileName()))
            TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>()->SaveKolvexClassToFile(
                Syslib + TKClass_DictionaryRegistration::FileName());
        // The import and export filters of the layer data are read at every start.
        if (!QFile::exists(Syslib + u"IMEXFLTR.SYS"_s))
            QFile::copy(TestDataPath(u"legacy/imexfltr_0_1.sys"_s), Syslib + u"IMEXFLTR.SYS"_s);
        // An empty function is allowed: Start({}) loads the folder without further files.
        if (prepare)
            prepare();
        steps.Start(kstp_SystemFiles);
    }
    void Stop()
    {
        // The steps are stopped before the scope that owns them is released.
        if (Scope)
            Scope->Steps().Stop();
        Scope.reset();
    }
    void CopyLegacy(const QString& name, const QString& target)
    {
        // QFile::copy does not overwrite, so a target that exists already fails the check. The
        // assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(QFile::copy(TestDataPath(u"legacy/"_s + name), Syslib + target)) << name.toStdString();
    }
    // The sample description with a dictionary on NOTE, written as the system's.
    void WriteSampleDescription()
    {
        // Creates and saves a description of its own, which needs the registered classes; call it
        // from prepare and not before Start.
        TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FillSampleDescription(*description);
        // This dictionary is what the query for data types using "notes" has to find later.
        description->DATATYPE_ROOT_FindDataType(u"L01"_s)->MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s)->SetField_Dic(
            u"NOTES"_s);
        description->DESCRIPTION_SaveToFolder(Syslib);
    }

    QTemporaryDir Dir;
    QString App;
    QString Syslib;
    std::unique_ptr<TKStartupStepsScope> Scope;
};

TEST_F(SystemFolderTest, ThreeDoorsAnswerTheOneLoadedDescription)
{
    Start([this] { WriteSampleDescription(); });
    // Makes sure that the configuration points to the temporary folder, as everything after this
    // line relies on files written there.
    ASSERT_EQ(ProgramConfig()->ConfigSystem()->SyslibFolder(), Syslib);
    TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->DescriptionType, mesdest_System);
    EXPECT_NE(description->DATATYPE_ROOT_FindDataType(u"L01"_s), nullptr);
    ASSERT_NE(KolvexPackageMeasurementDescriptions(), nullptr);
    // The same object and not an equal copy, so a change made through one access is seen through
    // the other.
    EXPECT_EQ(KolvexPackageMeasurementDescriptions()->GlobalMeasurementDescription(), description);
    ASSERT_NE(KolvexMeasurementDictionaryUsage(), nullptr);
    QStringList dataTypes;
    // Asked in lower case for the dictionary set as NOTES; the answer is the data type's name
    // "Water" and not its code L01.
    KolvexMeasurementDictionaryUsage()->ListOfDatTypesUseDictionary(u"notes"_s, dataTypes);
    EXPECT_EQ(dataTypes, QStringList{u"Water"_s});
    // The unit list is a root object of the run.
    ASSERT_NE(KolvexMesUnits(), nullptr);
    // 1 mg/l is 1000 µg/l.
    EXPECT_DOUBLE_EQ(KolvexMesUnits()->GetFactor(u"mg/l"_s, u"µg/l"_s), 1000.0);

    // Freed, every door answers none.
    Scope->Steps().Stop(kstp_SystemFiles);
    EXPECT_EQ(KolvexSystemMeasurementDescription(), nullptr);
    EXPECT_EQ(KolvexPackageMeasurementDescriptions()->GlobalMeasurementDescription(), nullptr);
    // Emptied first, so that an entry left from the first query cannot be taken for an answer.
    dataTypes.clear();
    KolvexMeasurementDictionaryUsage()->ListOfDatTypesUseDictionary(u"NOTES"_s, dataTypes);
    EXPECT_TRUE(dataTypes.isEmpty());
    Stop();
    EXPECT_EQ(KolvexPackageMeasurementDescriptions(), nullptr);
    EXPECT_EQ(KolvexMeasurementDictionaryUsage(), nullptr);
    EXPECT_EQ(KolvexMesUnits(), nullptr);
}

TEST_F(SystemFolderTest, FolderWithoutDescriptionStartsWithAnEmptyOne)
{
    Start({});
    ASSERT_NE(KolvexSystemMeasurementDescription(), nullptr);
    // A missing file is no error: the description exists and has no data types. The start does not
    // write a file for it either.
    EXPECT_EQ(KolvexSystemMeasurementDescription()->DataTypeCount(), 0);
    EXPECT_FALSE(QFile::exists(Syslib + u"INVDEF.SYS"_s));
}

TEST_F(SystemFolderTest, StartInstallsTheMeasurementLoaderAndTheLoadedDataClasses)
{
    // Fails if an earlier test left its factory installed, and shows that the start is what sets
    // it.
    ASSERT_EQ(KolvexMeasurementDataLoaderFactory(), nullptr);
    Start({});
    EXPECT_EQ(KolvexMeasurementDataLoaderFactory(), &CreateMesdataLoader);
    EXPECT_EQ(GetKolvexClass(1101), TK_KolvexClass::Of<TKClass_MesdataDataType>());
    EXPECT_EQ(GetKolvexClass(1102), TK_KolvexClass::Of<TKClass_MesdataDataTypes>());
    EXPECT_EQ(GetKolvexClass(1103), TK_KolvexClass::Of<TKClass_MesdataData>());

    // The class data of "K1GRDYDA" (897) comes back from its class XML with its tables.
    TKOwned<TK_Kolvex> created = CreateClassByID(897);
    // The object is created by number as a plain TK_Kolvex, so its tables are reached through the
    // interface. The pointer belongs to created and must not be released on its own.
    auto* dynamic = dynamic_cast<IKolvexDynamicMeasurementData*>(created.get());
    ASSERT_NE(dynamic, nullptr);
    // The collection creates and owns the table; the cast holds because the class passed in is
    // TKClass_Table.
    auto* table = static_cast<TKClass_Table*>(
        dynamic->GetDataTables()->AddClassToCollection(TK_KolvexClass::Of<TKClass_Table>()));
    table->GetTableStructure()->Description()->SetTab_Desc(u"RES1"_s);
    // Writing and reading go through text only, so the table found afterwards must come from the
    // XML and not from the first object.
    TKOwned<TK_Kolvex> read = KolvexClassFromXMLText(created->SaveToClassXMLString());
    auto* back = dynamic_cast<IKolvexDynamicMeasurementData*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetDataTables()->Count(), 1);
    EXPECT_NE(back->GetDataTables()->FindTableByDescriptor(u"RES1"_s), nullptr);
    // Text that names no registered class, or is no XML, gives none.
    EXPECT_EQ(KolvexClassFromXMLText(u"<KolvexClass Version=\"1.0\"><GrainSizeResult/></KolvexClass>"_s).get(), nullptr);
    EXPECT_EQ(KolvexClassFromXMLText(u"<KolvexClass"_s).get(), nullptr);

    // Stopping takes the loader factory out again, which the check at the beginning of this test
    // depends on in other runs.
    Stop();
    EXPECT_EQ(KolvexMeasurementDataLoaderFactory(), nullptr);
}

TEST_F(SystemFolderTest, DescriptionOfThePreviousLayoutLoadsWithItsOptionsAndLists)
{
    Start([this] {
        // The files of the previous layout are stored under the names the current start looks for,
        // so the loader has to recognise the layout from the content.
        CopyLegacy(u"invdef_1_3.sys"_s, u"INVDEF.SYS"_s);
        CopyLegacy(u"dtoption_1_3.kdo"_s, u"DTOPTION.KDO"_s);
        CopyLegacy(u"complist_1_2.sys"_s, u"COMPLIST.SYS"_s);
    });
    const TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription();
    ASSERT_NE(description, nullptr);
    // The flag tells later code that the description was read from the previous layout.
    EXPECT_TRUE(description->LoadedOldVersion);
    const TKClass_MeasurementDataType* rwc = description->DATATYPE_ROOT_FindDataType(u"RWC"_s);
    ASSERT_NE(rwc, nullptr);
    EXPECT_EQ(rwc->GetMesPrograms()->Count(), 1);
    EXPECT_NE(description->COMPLIST_FindList(u"RWC"_s, u"Gruppe"_s, u"Liste"_s), nullptr);
}

TEST_F(SystemFolderTest, DamagedDescriptionStopsTheStartWithAClearError)
{
    QStringList lines;
    try {
        Start([this] {
            // The file is closed when the function ends, so the damaged content is on disk before
            // the system files are read.
            QFile file(Syslib + u"INVDEF.SYS"_s);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("damaged");
        });
    } catch (const std::exception& e) {
        // Filled only when the start throws. If it succeeds the list stays empty and the assertion
        // below fails.
        GetErrorLines(e, lines);
    }
    ASSERT_FALSE(lines.isEmpty());
    // The message must name the file, so that the user can tell which one is damaged.
    EXPECT_TRUE(lines.join(u' ').contains(u"INVDEF.SYS"_s)) << lines.join(u" / "_s).toStdString();
    // Nothing half loaded stays behind as the system description.
    EXPECT_EQ(KolvexSystemMeasurementDescription(), nullptr);
}

TEST_F(SystemFolderTest, OldMethodsFileBecomesTheValueExtensions)
{
    Start([this] { CopyLegacy(u"methoden_1_0.sys"_s, u"METHODEN.SYS"_s); });
    ASSERT_NE(KolvexMesValueExtensions(), nullptr);
    // Method 5 comes from the old file, which the start then replaces by MESVALEXT.SYS.
    EXPECT_NE(KolvexMesValueExtensions()->GetMethods()->FindMethod(5), nullptr);
    EXPECT_TRUE(QFile::exists(Syslib + u"MESVALEXT.SYS"_s));
    EXPECT_FALSE(QFile::exists(Syslib + u"METHODEN.SYS"_s));
    // Edited and saved as standard, the next start reads them back.
    InitMesValueExtensions().GetMethods()->AddMethod(40, u"Photometry"_s);
    // Saved to the library folder, which outlives the stop.
    InitMesValueExtensions().SaveStandard();
    Stop();
    // The old file is gone and nothing is copied this time, so method 40 can only come from
    // MESVALEXT.SYS.
    Start({});
    ASSERT_NE(KolvexMesValueExtensions(), nullptr);
    EXPECT_NE(KolvexMesValueExtensions()->GetMethods()->FindMethod(40), nullptr);
}

TEST_F(SystemFolderTest, DamagedValueExtensionsAreLeftOutAndLoadingGoesOn)
{
    // A valid description stands next to the damaged extensions. Unlike a damaged INVDEF.SYS,
    // which ends the start with an error, this file is only skipped.
    Start([this] {
        WriteSampleDescription();
        QFile file(Syslib + u"MESVALEXT.SYS"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged");
    });
    EXPECT_EQ(KolvexMesValueExtensions(), nullptr);
    EXPECT_NE(KolvexSystemMeasurementDescription(), nullptr);
    // The users configuration comes after them.
    EXPECT_NE(KolvexUsersConfig(), nullptr);
    // The editor of the extensions makes sure they exist, for the system library.
    TKClass_MesValueExtensions& extensions = InitMesValueExtensions();
    EXPECT_EQ(KolvexMesValueExtensions(), &extensions);
    // The folder is set on creation, so that saving as standard goes to the system library.
    EXPECT_EQ(extensions.FolderName, Syslib);
}

} // namespace
} // namespace TK_SystemMeasurementDescription_test
