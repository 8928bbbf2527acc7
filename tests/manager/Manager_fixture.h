#pragma once

#include "tests/support/KolvexUiFixture.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>


class TKStartupSteps;
class TKStartupStepsScope;
class TKolvexOM;

// Application folders for the program's start.
//
// The development application folder as the program's generator writes it (KOLVEX.INI naming
// the user's embedded project database, SYSLIB with the system files and no object types),
// generated once per test process; each test copies it.
QString GeneratedApplicationFolder();
// Copies the generated folder into the folder (created), which then ends with "/".
QString CopyApplicationFolder(const QString& Destination);
// Replaces SYSLIB/LTPDEF.SYS of the application folder by three sample object types, written by
// the program's classes.
void WriteSampleObjectTypes(const QString& ApplicationFolder);
// The start-up steps the in-process tests start the main window with: the configuration with
// its system files, the dictionaries, the project database with the application's database
// list, the measurement model and editor classes, the projects with their slots, and the string
// resources.
void RegisterManagerTestSteps(TKStartupSteps& Steps);

// The fixture of the main-window tests: a private copy of the application folder, private
// settings (the store is emptied), a private runtime folder, its own start-up list, and the
// main window started with "-af" naming the copy.
class KolvexManagerTest : public TKolvexUiTest {
protected:
    KolvexManagerTest();
    ~KolvexManagerTest() override;
    void SetUp() override;
    void TearDown() override;

    // Creates the main window with "-af<AppFolder>" and the further arguments.
    TKolvexOM* StartWindow(const QStringList& Arguments = {});
    // Frees the main window (FormDestroy runs).
    void FreeWindow();

    // The folder of this test, with "/".
    QString TestFolder;
    // The application folder of this test, with "/".
    QString AppFolder;
    TKolvexOM* Window = nullptr;

private:
    std::unique_ptr<TKStartupStepsScope> FScope;
};
