/*
 * Compiles the K1BORLOG sources at most once successfully per test process and hands the result to
 * the tests, directly or through the generator process that builds an application folder. Both
 * fixtures own a temporary folder and a start-up scope: one starts its steps as far as the root
 * objects, the other runs the generator first and then starts its steps as far as the system
 * files. The shared compile starts and stops a scope of its own, so it has to be finished before a
 * fixture creates its scope.
 */
#include "tests/tools/ObjectTypePackage_fixture.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "layers/LayersStart.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/support/TestEnvironment.h"
#include "tools/ObjectTypePackageCompiler.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

QString K1BORLOGSources()
{
    return QStringLiteral(KOLVEX_OBJECTTYPE_SOURCES "/K1BORLOG");
}

const QStringList& K1BORLOGPackageFiles()
{
    // Keep the names in ascending order: FolderContent returns a QMap, whose keys come out sorted,
    // so they compare directly with this list only while it is sorted too.
    static const QStringList files{
        QStringLiteral("DICREG.SYS"),   QStringLiteral("GEOT1ENG.SGN"), QStringLiteral("INVDEF.SYS"),
        QStringLiteral("K1BORGEN.KBM"), QStringLiteral("K1COLOUR.KSD"), QStringLiteral("K1CONSIS.KSD"),
        QStringLiteral("K1GROUND.UGL"), QStringLiteral("K1MINOR.KSD"),  QStringLiteral("K1MOIST.KSD"),
        QStringLiteral("K1SOIL.KSD"),   QStringLiteral("K1TESTTY.KSD"), QStringLiteral("K1WDMETH.KSD"),
        QStringLiteral("LTPDEF.SYS"),   QStringLiteral("MSKREG.SYS")};
    return files;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A missing file and an empty one give the same empty array, so two equal results do not prove
    // that either file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> FolderContent(const QString& folder)
{
    QMap<QString, QByteArray> content;
    // Without QDir::Hidden a stray hidden file would go unnoticed. Folders holding no file leave
    // no trace in the result.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        content.insert(QDir(folder).relativeFilePath(path), FileBytes(path));
    }
    return content;
}


// Only registers the steps; nothing runs until the caller starts the list up to the stage it
// needs.
void RegisterPackageTestSteps(TKStartupSteps& Steps, const QString& ApplicationFolder)
{
    RegisterObjectTypePackageSteps(Steps, ApplicationFolder);
    RegisterProjectDatabaseStartupSteps(Steps);
    RegisterKolvexObjectStartupSteps(Steps);
    RegisterQueriesStartupSteps(Steps);
    RegisterLayersStartupSteps(Steps);
    RegisterMeasurementsDataStartupSteps(Steps);
    Steps.Register(kstp_Services, QStringLiteral("measurement model"), &InstallMeasurementsModelServices);
    // The start action is empty and only the closing one does work, so fallback texts registered
    // during one run do not reach the next.
    Steps.Register(kstp_Resources, QStringLiteral("fallback texts"), {}, &ClearFallbackMessageTexts);
}

namespace ObjectTypePackage_fixture_impl {
namespace {

// Handed out by reference so that CompiledObjectsFolder can store its result here; empty means
// that no compile has succeeded yet.
QString& compiledObjects()
{
    static QString folder;
    return folder;
}

} // namespace
} // namespace ObjectTypePackage_fixture_impl

QString CompiledObjectsFolder()
{
    QString& folder = ObjectTypePackage_fixture_impl::compiledObjects();
    if (!folder.isEmpty())
        return folder;
    const QString root = TestTempRoot() + QStringLiteral("/compiled/");
    const QString config = root + QStringLiteral("config/");
    QDir().mkpath(config);
    const QString objects = root + QStringLiteral("KOLVEX/OBJECTS/");
    try {
        // The scope ends with the try block, before the caller can create its own.
        TKStartupStepsScope scope;
        RegisterObjectTypePackageSteps(scope.Steps(), config);
        scope.Steps().Start(kstp_RootObjects);
        CompileObjectTypePackage(K1BORLOGSources(), objects + QStringLiteral("ENGLISH/K1BORLOG"));
        scope.Steps().Stop();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the K1BORLOG sources do not compile: " << GetErrorTextOneLine(e).toStdString();
        return {};
    }
    // Stored only after compiling and stopping went through. After an error the folder stays
    // empty, so the next call compiles again and reports its own failure.
    folder = objects;
    return folder;
}

QString CompiledK1BORLOGPackage()
{
    const QString objects = CompiledObjectsFolder();
    return objects.isEmpty() ? QString() : objects + QStringLiteral("ENGLISH/K1BORLOG/");
}

TGeneratorRun RunApplicationFolderGenerator(const QStringList& Arguments)
{
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A leak report would change the generator's exit code. The insert replaces an inherited
    // ASAN_OPTIONS value as a whole, so its other options do not reach the generator.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(environment);
    generator.setProcessChannelMode(QProcess::MergedChannels);
    generator.start(QStringLiteral(KOLVEX_GEN_APPLICATION_FOLDER), Arguments);
    TGeneratorRun run;
    // Waits at most three minutes. A generator that does not start or does not finish in time
    // gives ExitCode -1 and an empty Output.
    if (!generator.waitForFinished(180000))
        return run;
    // QProcess gives no valid exit code after a crash, so a crash is reported as -1 too.
    run.ExitCode = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
    run.Output = QString::fromUtf8(generator.readAll());
    return run;
}

// ---- PackageCompilerTest ----

void PackageCompilerTest::SetUp()
{
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path() + u'/';
    QDir().mkpath(Root + QStringLiteral("config"));
    Scope = std::make_unique<TKStartupStepsScope>();
    RegisterPackageTestSteps(Scope->Steps(), Root + QStringLiteral("config/"));
    Scope->Steps().Start(kstp_RootObjects);
}

void PackageCompilerTest::TearDown()
{
    // GoogleTest calls TearDown even when an assertion ended SetUp early, and Scope is then still
    // null.
    if (Scope)
        Scope->Steps().Stop();
    Scope.reset();
}

QString PackageCompilerTest::CopySources(const QString& name)
{
    const QString copy = Root + name + u'/';
    // EXPECT and not ASSERT, because the ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(CopyTestFolder(K1BORLOGSources(), copy)) << copy.toStdString();
    return copy;
}

QString PackageCompilerTest::CompileError(const QString& source, const QString& package)
{
    try {
        CompileObjectTypePackage(source, package);
    } catch (const EKolvexError& e) {
        // Other exception types are not caught here and fail the test instead of being returned as
        // text.
        return e.Message();
    }
    return {};
}

// ---- TK1BORLOGInstallation ----

void TK1BORLOGInstallation::Start(bool InstallPackage, const QString& IniText)
{
    // Needed even when InstallPackage is false, because the install source below is derived from
    // the compiled folder.
    const QString package = CompiledK1BORLOGPackage();
    ASSERT_FALSE(package.isEmpty());
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path() + u'/';
    App = Root + QStringLiteral("app/");
    QDir().mkpath(App);
    if (!IniText.isEmpty()) {
        // The file object lives only in this block, so the text is flushed and closed before the
        // generator runs.
        QFile file(App + QStringLiteral("KOLVEX.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(IniText.toUtf8());
    }
    // The install source is the folder holding KOLVEX/OBJECTS.
    const QString installSource = QDir(CompiledObjectsFolder() + QStringLiteral("../..")).absolutePath();
    QStringList arguments{App, QStringLiteral("--install-source"), installSource};
    if (InstallPackage)
        arguments << QStringLiteral("--package") << package;
    for (const QString& more : MorePackages)
        arguments << QStringLiteral("--package") << more;
    const TGeneratorRun run = RunApplicationFolderGenerator(arguments);
    // Leaves Scope null on failure, which Stop allows for.
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    Scope = std::make_unique<TKStartupStepsScope>();
    RegisterPackageTestSteps(Scope->Steps(), App);
    // MoreSteps and MorePackages are read only during Start, so a test has to set them before.
    if (MoreSteps)
        MoreSteps(Scope->Steps());
    Scope->Steps().Start(kstp_SystemFiles);
}

void TK1BORLOGInstallation::Stop()
{
    if (Scope)
        Scope->Steps().Stop();
    Scope.reset();
}

void CreateProjectDatabase(const QString& FileName, const QString& ProjectName,
                           std::unique_ptr<TPJO_Database>& Database, TKOwned<TK_Kolvex>& Project)
{
    // Only creates the empty file. The database below is opened by the name TESTDB and is never
    // given FileName, so the caller must have made that name lead to this file.
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Database = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("TESTDB"));
    Database->KolvexOpen(true);
    ASSERT_TRUE(Database->IsOpen());
    Database->TABLES_CheckSystemTables(true);
    IKolvexProjectObjects& projects = ProjectObjectsNeeded();
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
    params->SetPrjName(ProjectName);
    params->SetPrjAuthor(QStringLiteral("Tester"));
    params->SetPrjDatabaseName(Database->DatabaseName());
    Project = projects.NewProject(*Database, *params, nullptr);
    // The project has to be created in the database before it can be opened from it.
    projects.CREATE_Project(*Project, true);
    projects.PROJECT_Open(*Project);
    ASSERT_NE(ObjectAs<TKClass_DatabaseProject>(Project.get()), nullptr);
}
