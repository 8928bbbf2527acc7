#pragma once

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>


#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

// The sources of the program's borehole type in the source tree.
QString K1BORLOGSources();
// The files of the compiled package, sorted by name.
const QStringList& K1BORLOGPackageFiles();
// The bytes of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
// Every file below the folder by its relative name, with its bytes.
QMap<QString, QByteArray> FolderContent(const QString& folder);

// The steps of the compiler, the layer descriptions and the project objects, and the program's
// message texts in English, over the application folder (which needs no main ini file).
void RegisterPackageTestSteps(TKStartupSteps& Steps, const QString& ApplicationFolder);

// The K1BORLOG package compiled once per test program from the source tree, in a start-up list
// of its own: the package folder ".../KOLVEX/OBJECTS/ENGLISH/K1BORLOG/" and its objects folder.
// Call it before a test starts its own list (the class registries are the run's).
QString CompiledK1BORLOGPackage();
QString CompiledObjectsFolder();

// Runs the application-folder generator as the build does: its output and exit code.
struct TGeneratorRun {
    int ExitCode = -1;
    QString Output;
};
TGeneratorRun RunApplicationFolderGenerator(const QStringList& Arguments);

// The compiler's steps over a temporary folder, started up to the root objects: what compiling
// needs. Sources copies the K1BORLOG sources for a test to break.
class PackageCompilerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A copy of the K1BORLOG sources in the temporary folder.
    QString CopySources(const QString& name = QStringLiteral("sources"));
    // The error text of compiling; empty when it compiled.
    QString CompileError(const QString& source, const QString& package);

    QTemporaryDir Dir;
    QString Root;
    std::unique_ptr<TKStartupStepsScope> Scope;
};

// An installation made by the build's folder step, with the K1BORLOG package installed or not,
// and the system files of its system library loaded as at the first start (the program's steps
// of the model libraries). The application folder is App (Root + "app/"); the install source
// names the folder of CompiledObjectsFolder().
class TK1BORLOGInstallation {
public:
    // With IniText, that main ini file is written before the folder step, which keeps it.
    void Start(bool InstallPackage, const QString& IniText = {});
    void Stop();
    QString Syslib() const { return App + QStringLiteral("SYSLIB/"); }

    // Package folders the folder step installs after K1BORLOG.
    QStringList MorePackages;
    // Registers further steps of the run (the libraries a test's types need).
    std::function<void(TKStartupSteps&)> MoreSteps;

    QTemporaryDir Dir;
    QString Root;
    QString App;
    std::unique_ptr<TKStartupStepsScope> Scope;
};

class K1BORLOGInstallationTest : public ::testing::Test {
protected:
    void SetUp() override { Installation.Start(InstallPackage(), IniText()); }
    void TearDown() override { Installation.Stop(); }
    virtual bool InstallPackage() const { return true; }
    virtual QString IniText() const { return {}; }
    QString Syslib() const { return Installation.Syslib(); }

    TK1BORLOGInstallation Installation;
};

class TK_Kolvex;
class TPJO_Database;

// A new project database "TESTDB" in the file (an empty file, its system tables made as for a
// first project) with one project of the name created and opened in it.
void CreateProjectDatabase(const QString& FileName, const QString& ProjectName,
                           std::unique_ptr<TPJO_Database>& Database, TKOwned<TK_Kolvex>& Project);
