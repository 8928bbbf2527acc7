/*
 * Builds the surroundings a main-window test runs in and takes them down again. One generator run
 * per process fills a shared folder, and each test works on its own copy, so its writes stay away
 * from the other tests. SetUp prepares the folders, the settings store and the start-up list;
 * StartWindow then sets the command line and creates the window. TearDown goes the other way:
 * window first, then the start-up scope, then the process-wide command line, automation flag and
 * registry key.
 */
#include "tests/manager/Manager_fixture.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/TK_StringResources.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "dictionaries/DictionaryClasses.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "measurements/TK_MeasurementDescription.h"
#include "manager/MainForm.h"
#include "projects/ProjectsStart.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QUuid>

#include <gtest/gtest.h>

#include <cstdlib>

QString GeneratedApplicationFolder()
{
    // Filled only after a successful run, so a failed run is tried again by the next caller.
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    const QString target = TestTempRoot() + QStringLiteral("/generated-application-folder/");
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any inherited value for the child process: a leak report at its exit would
    // otherwise turn a good run into a nonzero exit code.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(KOLVEX_GEN_APPLICATION_FOLDER), {target});
    // Waits up to two minutes. A generator that could not be started also ends up here, as
    // waitForFinished then returns false.
    if (!generator.waitForFinished(120000) || generator.exitCode() != 0) {
        ADD_FAILURE() << "the generator failed: " << generator.readAllStandardError().toStdString();
        return {};
    }
    folder = target;
    return folder;
}

QString CopyApplicationFolder(const QString& Destination)
{
    // absolutePath drops a trailing slash, so "x/app" and "x/app/" both end as "x/app/".
    const QString folder = QDir(Destination).absolutePath() + u'/';
    // A failed copy is recorded, but the path is still returned: ASSERT_TRUE cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(CopyTestFolder(GeneratedApplicationFolder(), folder)) << folder.toStdString();
    return folder;
}

void WriteSampleObjectTypes(const QString& ApplicationFolder)
{
    TKStartupStepsScope scope;
    RegisterConfigStartupSteps(scope.Steps(), ApplicationFolder);
    scope.Steps().Start(kstp_RootObjects);
    {
        // The inner block releases the definitions before the steps they were created under are
        // stopped.
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildSampleDefinitions(*definitions);
        definitions->SaveUpdates(ApplicationFolder + QStringLiteral("SYSLIB/"));
    }
    scope.Steps().Stop();
}

void RegisterManagerTestSteps(TKStartupSteps& Steps)
{
    RegisterConfigStartupSteps(Steps);
    RegisterDictionaryStartupSteps(Steps);
    RegisterProjectDatabaseStartupSteps(Steps);
    RegisterLabStartupSteps(Steps);
    RegisterProjectsStartupSteps(Steps);
    Steps.Register(kstp_Classes, QStringLiteral("measurement classes"), &RegisterMeasurementsModelClasses);
    Steps.Register(kstp_Services, QStringLiteral("measurement model"), &InstallMeasurementsModelServices);
    Steps.Register(kstp_Resources, QStringLiteral("string resources"), [] {
        LoadStringResources();
        TKClass_StringResources::SetUserLanguageFromRegistry();
    }, &FreeStringResources, kstr_First);
}

KolvexManagerTest::KolvexManagerTest() = default;
KolvexManagerTest::~KolvexManagerTest() = default;

void KolvexManagerTest::SetUp()
{
    TKolvexUiTest::SetUp();
    // Id128 gives 32 hex digits without braces or dashes; the first 12 keep the path short.
    TestFolder = TestTempRoot() + u'/' + QUuid::createUuid().toString(QUuid::Id128).left(12) + u'/';
    QDir().mkpath(TestFolder);
    AppFolder = CopyApplicationFolder(TestFolder + QStringLiteral("app"));
    // The settings of the run start empty; the runtime folder is private to the test.
    QFile::remove(RegistryStoreFileName());
    const QString runtime = TestFolder + QStringLiteral("run");
    QDir().mkpath(runtime);
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", qPrintable(runtime), 1);
    FScope = std::make_unique<TKStartupStepsScope>();
    RegisterManagerTestSteps(FScope->Steps());
}

void KolvexManagerTest::TearDown()
{
    // The window goes while the scope it was started under still exists.
    FreeWindow();
    FScope.reset();
    ResetKolvexStartCommandLine();
    SetKolvexStartedByAutomation(false);
    ClearActiveRegistryKey();
    ProcessEvents();
    TKolvexUiTest::TearDown();
}

TKolvexOM* KolvexManagerTest::StartWindow(const QStringList& Arguments)
{
    // The folder follows "-af" without a space, as one argument.
    SetKolvexStartCommandLine(QStringList{QStringLiteral("-af") + AppFolder} + Arguments,
                              QCoreApplication::applicationFilePath());
    Window = TKolvexOM::Create();
    return Window;
}

void KolvexManagerTest::FreeWindow()
{
    if (!Window)
        return;
    // The member is cleared before Free, so a second call, such as the one in TearDown after a
    // test freed the window itself, does nothing.
    TKolvexOM* window = Window;
    Window = nullptr;
    window->Free();
}
