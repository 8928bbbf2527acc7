// The main window's life: creation, first activation over an application folder, the start-up
// queue, the settings, the hand-over commands, closing and the automation hooks.

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_Updates.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/util/KolvexBuildInfo.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tests/manager/Manager_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace MainForm_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// What the fake methods saw, in start order: "<id>" with "+auto", "+online", "+finish" for
// the update flags they were given.
QStringList& StartLog()
{
    // One list is shared by the fakes of all windows, so it outlives a window. SetUp() empties it
    // before each test, and the table-driven queue test empties it again for each of its cases.
    static QStringList log;
    return log;
}

// A method of any show type that records its start.
class TFakeMethod : public TKolvexMethodForm, public IKolvexUpdateMethodStart {
    Q_OBJECT
public:
    explicit TFakeMethod(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
    }
    // The text grows in the order the setters are called, and a false value adds nothing. A log
    // entry of "116+auto" therefore proves that neither of the other two flags was set to true.
    void SetDoAutoUpdate(bool Value) override { FFlags += Value ? Q("+auto") : QString(); }
    void SetDoOnlineUpdate(bool Value) override { FFlags += Value ? Q("+online") : QString(); }
    void SetDoFinishOnlineUpdate(bool Value) override { FFlags += Value ? Q("+finish") : QString(); }
    bool LoadObjToMethod() override { return true; }
    void InitAfterShow() override
    {
        // A non-modal method is logged here, once its window is shown. For the other show types
        // this does nothing and ExecuteModalOK() writes the entry, so a start as CWS_Function is
        // not logged twice.
        if (MShowType == CWS_NoModal)
            StartLog().append(QString::number(MIdent) + FFlags);
    }
    void ExecuteModalOK(bool& TreeFocus) override { StartLog().append(QString::number(MIdent) + FFlags); }
    bool CanDestroyMethod() override { return !RefuseClosing; }
    void SaveObjChanges() override
    {
        if (FailSaving)
            throw EKolvexError::CreateStr(Q("The edits could not be saved."));
    }

    // Static, because the window creates the fakes itself and a test has no instance to configure.
    // Both switches act on all open fakes at once and are read at the moment of closing, so a test
    // can flip them while the windows are open.
    static inline bool RefuseClosing = false;
    static inline bool FailSaving = false;

private:
    QString FFlags;
};

// A method whose start fails.
class TFailingMethod : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFailingMethod(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
    }
    // Throws during loading and writes nothing to StartLog(), so a failed start shows up as a gap
    // between the neighbouring entries.
    bool LoadObjToMethod() override { throw EKolvexError::CreateStr(Q("The start failed.")); }
};

// Writes builds.kol with a build of the updater newer than the program's own (not done).
void WriteUndoneUpdaterBuild(const QString& appFolder)
{
    // Building configuration objects needs the start-up steps up to kstp_RootObjects, which this
    // helper starts and stops for itself. Its callers run it before StartWindow(), so that the
    // window finds the finished file.
    TKStartupStepsScope scope;
    RegisterConfigStartupSteps(scope.Steps(), appFolder);
    scope.Steps().Start(kstp_RootObjects);
    {
        // The inner block ends the lifetime of both owning pointers before Stop() takes down the
        // steps under which the objects were created. Without the braces they would live until
        // after Stop().
        TKOwned<TKClass_Updates> updates = TK_Kolvex::CreateRoot<TKClass_Updates>();
        TKOwned<TKClass_BuildUpdate> build = TK_Kolvex::CreateRoot<TKClass_BuildUpdate>();
        build->SetVersion(Q("8.0"));
        build->SetBuildNr(Q("K100000000"));
        TKClass_UpdateAction* action = build->UpdateActions()->AddAction();
        action->SetFileName(Q("VANDREL\\kvandrel.exe"));
        action->SetUpdatemode(2);
        updates->AddBuildUpdate(build.get());
        updates->SaveKolvexClassToFile(TKClass_Updates::LocalFileName());
    }
    scope.Steps().Stop();
}

// Writes SYSLIB/SOLUTION.SYS of a customer solution named Acme.
void WriteSolution(const QString& appFolder)
{
    TKStartupStepsScope scope;
    RegisterConfigStartupSteps(scope.Steps(), appFolder);
    scope.Steps().Start(kstp_RootObjects);
    {
        TKOwned<TKClass_SolutionDesign> design = TK_Kolvex::CreateRoot<TKClass_SolutionDesign>();
        design->Resources()->SetSolutionName(Q("Acme"));
        design->Resources()->SetKolvexCaption(Q("Acme Kolvex"));
        design->SaveKolvexClassToFile(appFolder + Q("SYSLIB/SOLUTION.SYS"));
    }
    scope.Steps().Stop();
}

void WriteFile(const QString& path, const QByteArray& content = {})
{
    QFile file(path);
    // A failed ASSERT_TRUE leaves this helper only; the calling test records the failure and goes
    // on. Opening with WriteOnly truncates an existing file, which the queue test relies on when
    // it rewrites KOLVEX.INI. The QFile destructor closes the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Copies the entries into a QStringList so that one EXPECT_EQ compares number, order and text
// together, and prints both lists when they differ.
QStringList Lines(const TStringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

class MainFormTest : public KolvexManagerTest {
protected:
    void SetUp() override
    {
        // The base class runs first; the lines after it reset the static state that an earlier
        // test in the same process may have left behind, above all a switch still set because an
        // assertion ended that test early.
        KolvexManagerTest::SetUp();
        StartLog().clear();
        TFakeMethod::RefuseClosing = false;
        TFakeMethod::FailSaving = false;
    }

    // The fake methods stand for the methods the start-up commands start.
    void RegisterFakes(TMethodShowType showType = CWS_Function)
    {
        // Call this after Init_FirstActivate(), which registers the program's own methods: the
        // later registration of an ident is the one that counts. The same rule lets a test put
        // TFailingMethod on 117 after this loop.
        for (const int id : {80, 91, 116, 117})
            Window->MethodHandler().AddMethod(TMethodIdent(id), MethodClassOf<TFakeMethod>(), showType, MTT_SYS, -1, 0,
                                              0, MPS_None);
    }
    // The default of -1 tells three states apart: -1 when no start ever wrote the value, the
    // process id while a started program runs, and 0 after the window was destroyed in an orderly
    // way.
    qint32 Handle() const { return ReadRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, -1); }
};

TEST_F(MainFormTest, StartupQueueFollowsTheStateOfTheInstallation)
{
    // Starts lists what the fakes log, while Queued counts all commands, including those no fake
    // answers. For "a method text" one command is queued but Starts is empty. The rows also fix
    // the precedence: in "no object types" a method text is given as well, yet ExecuteMethod stays
    // empty because the object-type manager was queued first.
    const struct {
        const char* Name;
        bool SysUpdate;
        bool UpdaterBuild;
        bool SystemEdit;
        bool ObjectTypes;
        bool Method;
        bool File;
        QStringList Starts;
        int Queued;
        const char* ExecuteMethod;
    } cases[] = {
        {"everything to do", true, true, true, false, true, true, {Q("116+auto"), Q("117+finish"), Q("91")}, 3, ""},
        {"system update only", true, false, true, true, false, false, {Q("116+auto")}, 1, ""},
        {"updater build without system editing", false, true, false, true, false, false, {}, 0, ""},
        {"no object types", false, false, true, false, true, false, {Q("91")}, 1, ""},
        {"a method text", false, false, true, true, true, false, {}, 1, "3 abc"},
        {"a file", false, false, true, true, false, true, {}, 1, ""},
        {"a file and a method text: only the file", false, false, true, true, true, true, {}, 1, ""},
        {"nothing", false, false, true, true, false, false, {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The window must go before the registry store is removed, because its destruction writes
        // the settings back and would create values the next case would then read. Folder and
        // store are rebuilt so that no case sees the marker files of the one before.
        FreeWindow();
        StartLog().clear();
        QFile::remove(RegistryStoreFileName());
        QDir(TestFolder + Q("app")).removeRecursively();
        AppFolder = CopyApplicationFolder(TestFolder + Q("app"));
        if (c.SysUpdate)
            WriteFile(AppFolder + Q("SYSUPDATE.LST"), "x");
        if (c.UpdaterBuild)
            WriteUndoneUpdaterBuild(AppFolder);
        if (!c.SystemEdit) {
            QFile ini(AppFolder + Q("KOLVEX.INI"));
            ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
            // The replacement needs the exact text SysObjChange=1 in the copied file; otherwise
            // the content stays as it is. The file is closed before WriteFile() opens the same
            // path for writing.
            QByteArray text = ini.readAll().replace("SysObjChange=1", "SysObjChange=0");
            ini.close();
            WriteFile(AppFolder + Q("KOLVEX.INI"), text);
        }
        if (c.ObjectTypes)
            WriteSampleObjectTypes(AppFolder);
        QStringList arguments;
        if (c.Method)
            arguments.append(Q("-em3 abc"));
        if (c.File) {
            WriteFile(TestFolder + Q("drawing.kgf"), "x");
            arguments.append(TestFolder + Q("drawing.kgf"));
        }
        StartWindow(arguments);
        Window->Init_FirstActivate(false);
        // After the method registration of the first activation, before the first command runs.
        RegisterFakes();
        // A graphic file without graphics window says so.
        TModalDialogDriver driver;
        // The file is loaded when nothing else was queued.
        const bool graphicMessage = c.File && c.Queued == 1 && c.Starts.isEmpty();
        // The click has to be arranged before events are processed, since the modal message runs
        // inside ProcessEvents() and would block there. "a file" and "a file and a method text"
        // meet the condition; "a method text" also has one queued command and no starts, but no
        // file.
        if (graphicMessage)
            driver.ExpectClick(Q("OK"));
        EXPECT_EQ(Window->StartUpMethodsCount, c.Queued);
        // The first is on its way; the others wait for it.
        EXPECT_EQ(Window->MethodHandler().StartupMethods.size(), qMax(0, c.Queued - 1));
        EXPECT_TRUE(StartLog().isEmpty());
        // Checked before any event runs: the text is stored without its switch, so "-em3 abc"
        // becomes "3 abc". The same value must be empty once command 60 has run.
        EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString()),
                  Q(c.ExecuteMethod));
        ProcessEvents();
        // The second round gives commands that were posted during the first one their turn, so
        // that a chain such as 116, 117, 91 is complete before the log is compared.
        ProcessEvents();
        EXPECT_EQ(StartLog(), c.Starts);
        EXPECT_EQ(driver.Records().size(), graphicMessage ? 1 : 0);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // Command 60 took the method text (its editor is not part of this program).
        EXPECT_TRUE(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, QString()).isEmpty());
        EXPECT_EQ(Window->COMMethodParams, c.File ? TestFolder + Q("drawing.kgf") : QString());
        EXPECT_TRUE(KolvexStartupFinished());
        EXPECT_EQ(Handle(), qint32(QCoreApplication::applicationPid()));
    }
}

TEST_F(MainFormTest, EachStartupCommandWaitsForTheWindowBeforeIt)
{
    // No sample object types are written in this test, so the object-type manager is queued as the
    // third command behind the two set up here: 116, 117, 91.
    WriteFile(AppFolder + Q("SYSUPDATE.LST"), "x");
    WriteUndoneUpdaterBuild(AppFolder);
    StartWindow();
    Window->Init_FirstActivate(false);
    // The system update keeps a window open; the next waits until it closes.
    RegisterFakes(CWS_NoModal);
    Window->MethodHandler().AddMethod(TMethodIdent(117), MethodClassOf<TFailingMethod>(), CWS_Function, MTT_SYS, -1, 0,
                                      0, MPS_None);
    ProcessEvents();
    EXPECT_EQ(StartLog(), (QStringList{Q("116+auto")}));
    ASSERT_NE(Window->FindMethodForm(TMethodIdent(116)), nullptr);
    ProcessEvents();
    EXPECT_EQ(StartLog().size(), 1) << "nothing else starts while it is open";
    // 116 has left the list and is open; 117 and 91 are still waiting.
    EXPECT_EQ(Window->MethodHandler().StartupMethods.size(), 2);
    // Closing it runs the next: the failing finish of the online update, which lets the queue
    // go on by itself to the object-type manager.
    PostMainWindowCommand(kmc_CloseMethod, 116);
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(TMethodIdent(116)), nullptr);
    // 117 was started between these two but threw before logging anything. The parentheses around
    // the list are needed because the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(StartLog(), (QStringList{Q("116+auto"), Q("91")}));
    EXPECT_TRUE(Window->MethodHandler().StartupMethods.isEmpty());
    // A document entry selected at start moves the queue on as well (empty now: nothing).
    PostMainWindowCommand(kmc_SelectDocumentEntry, 1);
    ProcessEvents();
    EXPECT_EQ(StartLog().size(), 2);
}

TEST_F(MainFormTest, WithoutMainIniFileTheStartEnds)
{
    ASSERT_TRUE(QFile::remove(AppFolder + Q("KOLVEX.INI")));
    const QString expected = Q("The file ") + QDir::toNativeSeparators(AppFolder + Q("KOLVEX.INI")) +
                             Q(" could not be opened.");
    // Interactive: shown, and the program ends.
    StartWindow();
    // Showing the window triggers the first activation, so Init_FirstActivate() is not called
    // here. The missing file is reported from there.
    Window->show();
    ProcessEvents();
    EXPECT_EQ(Exceptions, QStringList{expected});
    Exceptions.clear();
    EXPECT_TRUE(Window->Terminated());
    EXPECT_FALSE(KolvexStartupFinished());
    EXPECT_EQ(Handle(), -1) << "Handle is not written";
    EXPECT_EQ(Window->Splash(), nullptr);
    FreeWindow();
    // Removed after the window is gone, so that nothing written on destruction remains and the
    // second half can again expect -1 for the handle.
    QFile::remove(RegistryStoreFileName());

    // Under automation the window starts hidden, nothing is shown and the client gets the text.
    SetKolvexStartedByAutomation(true);
    StartWindow();
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_FALSE(Window->Terminated());
    EXPECT_FALSE(Window->ShowMainForm());
    EXPECT_TRUE(Window->LastAutomationErrorText().startsWith(expected)) << Window->LastAutomationErrorText().toStdString();
    EXPECT_FALSE(KolvexStartupFinished());
    EXPECT_EQ(Handle(), -1);
    EXPECT_TRUE(UiContext::Get().SilentMode());
}

TEST_F(MainFormTest, SettingsAreReadAtStartAndWrittenBackOnDestroy)
{
    for (const bool solution : {false, true}) {
        SCOPED_TRACE(solution ? "with a customer solution" : "without a solution");
        FreeWindow();
        QFile::remove(RegistryStoreFileName());
        // AppFolder is shared by both rounds, so the solution file must not carry over from one to
        // the other.
        QFile::remove(AppFolder + Q("SYSLIB/SOLUTION.SYS"));
        WriteSampleObjectTypes(AppFolder);
        if (solution)
            WriteSolution(AppFolder);
        // The fixed key holds other values: with a solution they must not be read.
        const QString main = Q("ChildWindows\\KOLVEXMAIN");
        const QString graphics = Q("ChildWindows\\GRFMAIN");
        WriteRegistryString(main, Q("ProjectHistory"), Q("H0"), Q("fixed"));
        // From here on the WriteSystemRegistry calls go to the solution's key. Without a solution
        // the active key is the fixed one, and the loop below overwrites H0="fixed" with
        // "0,db,P1,One".
        if (solution)
            SetActiveRegistryKey(KolvexRegistryKey() + Q("Solutions\\Acme\\"));
        // H2 is left out on purpose: reading stops at the gap, so H3 must not appear in the
        // history although it exists.
        for (const char* name : {"H0=0,db,P1,One", "H1=0,db,P2,Two", "H3=0,db,P4,Four"}) {
            const QStringList parts = Q(name).split(u'=');
            WriteSystemRegistryString(main, Q("ProjectHistory"), parts.at(0), parts.at(1));
        }
        // Eleven entries, H0 to H10, are written, one more than the ten the graphic history takes
        // over.
        for (int i = 0; i <= 10; ++i)
            WriteSystemRegistryString(graphics, Q("GraphicHistory"), Q("H%1").arg(i), Q("/g%1.kgf").arg(i));
        // The stored default names a file that does not exist. The start has to replace it by the
        // list in SYSLIB, both in the window and in the registry.
        WriteSystemRegistryString(graphics, Q("LayoutList"), Q("Default"), TestFolder + Q("missing.kll"));
        WriteSystemRegistryString(graphics, Q("LayoutTypes"), Q("Logs"), Q("1"));
        WriteSystemRegistryString(Q("ChildWindows\\LOCEDIT"), Q("Masktypes"), Q("BOHRUNG"), Q("MASK1"));
        // The window has to find the active key by itself from SOLUTION.SYS; a key left over from
        // the preparation would hide a failure to do so.
        ClearActiveRegistryKey();

        // The graphics editor's options are read with the settings, under the active key.
        int graphicOptionReads = 0;
        QString graphicOptionsKey;
        InstallGraphicOptionsLoad([&graphicOptionReads, &graphicOptionsKey] {
            ++graphicOptionReads;
            graphicOptionsKey = ActiveRegistryKey();
        });
        StartWindow();
        Window->Init_FirstActivate(false);
        ProcessEvents();
        // The callback holds references to two locals of this loop round, so it is taken out
        // before they go out of scope.
        InstallGraphicOptionsLoad({});
        EXPECT_EQ(graphicOptionReads, 1);
        EXPECT_EQ(graphicOptionsKey != KolvexRegistryKey(), solution);
        TKClass_KolvexConfig* config = ProgramConfig();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(Lines(config->ProjectHistoryList), (QStringList{Q("0,db,P1,One"), Q("0,db,P2,Two")}))
            << "read up to the first missing value";
        EXPECT_EQ(config->GraphicHistoryList.Count(), 10);
        EXPECT_EQ(Lines(config->LayoutTypesList), QStringList{Q("Logs=1")});
        ASSERT_NE(SystemInputMaskRegistration(), nullptr);
        EXPECT_EQ(SystemInputMaskRegistration()->MaskInitRegistry, QStringList{Q("BOHRUNG=MASK1")});
        // No ObjectsWidth was stored, so this is the default width. The value changed further down
        // is written under that name.
        EXPECT_EQ(Window->SavedPNKOMSize, 280);
        const QString defaultList = AppFolder + Q("SYSLIB/ZOZAVAD.KLL");
        EXPECT_EQ(Window->DefaultLayoutList, defaultList);
        EXPECT_EQ(ReadSystemRegistryString(graphics, Q("LayoutList"), Q("Default"), QString()), defaultList);
        EXPECT_EQ(ReadSystemRegistryString(KolvexSystemKey, QString(), Q("Build"), QString()), KolvexBuildId());
        EXPECT_EQ(ReadSystemRegistryString(KolvexSystemKey, QString(), Q("RootDir"), QString()), AppFolder);
        EXPECT_EQ(Window->windowTitle(), solution ? Q("Acme Kolvex") : Q("Kolvex-System 8.0"));
        EXPECT_EQ(ActiveRegistryKey() != KolvexRegistryKey(), solution);
        // The program state stays under the fixed key.
        EXPECT_EQ(ReadRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, 0),
                  qint32(QCoreApplication::applicationPid()));

        config->ProjectHistoryList.Clear();
        config->ProjectHistoryList.Add(Q("0,db,P9,Nine"));
        config->GraphicHistoryList.Clear();
        SystemInputMaskRegistration()->MaskInitRegistry = QStringList{Q("SONDE=MASK2")};
        Window->SavedPNKOMSize = 333;
        // Remembered before the window goes, because the checks below must read under the key the
        // settings were written to.
        const QString activeKey = ActiveRegistryKey();
        FreeWindow();

        EXPECT_EQ(ReadRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, -1), 0);
        SetActiveRegistryKey(activeKey);
        TStringList section;
        ReadSystemRegistrySection(main, Q("ProjectHistory"), section);
        EXPECT_EQ(Lines(section), QStringList{Q("H0=0,db,P9,Nine")}) << "erased and written anew";
        ReadSystemRegistrySection(graphics, Q("GraphicHistory"), section);
        EXPECT_TRUE(Lines(section).isEmpty());
        ReadSystemRegistrySection(Q("ChildWindows\\LOCEDIT"), Q("Masktypes"), section);
        EXPECT_EQ(Lines(section), QStringList{Q("SONDE=MASK2")});
        EXPECT_EQ(ReadSystemRegistryInteger(main, QString(), Q("ObjectsWidth"), -1), 333);
        ClearActiveRegistryKey();
        // With the active key cleared, the same call reads the fixed key. With a solution its
        // "fixed" entry must be untouched and ObjectsWidth must be missing (-1); without one, both
        // hold what was just written back.
        EXPECT_EQ(ReadSystemRegistryString(main, Q("ProjectHistory"), Q("H0"), QString()),
                  solution ? Q("fixed") : Q("0,db,P9,Nine"));
        EXPECT_EQ(ReadSystemRegistryInteger(main, QString(), Q("ObjectsWidth"), -1), solution ? -1 : 333);
    }
}

TEST_F(MainFormTest, AHandedOverFileWaitsForTheStartAndIsDroppedWhenItFails)
{
    WriteSampleObjectTypes(AppFolder);
    StartWindow();
    WriteRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, Q("/data/handed.kgf"));
    PostMainWindowCommand(kmc_OpenHandedOverFile, 0);
    ProcessEvents();
    EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, QString()),
              Q("/data/handed.kgf"))
        << "kept until the start has finished";
    Window->Init_FirstActivate(false);
    EXPECT_EQ(Window->COMMethodParams, Q("/data/handed.kgf"));
    EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, Q("<none>")), QString())
        << "read and cleared";
    FreeWindow();

    // A failed start drops it.
    ASSERT_TRUE(QFile::remove(AppFolder + Q("KOLVEX.INI")));
    StartWindow();
    WriteRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, Q("/data/other.kgf"));
    PostMainWindowCommand(kmc_OpenHandedOverFile, 0);
    ProcessEvents();
    Window->Init_FirstActivate(false);
    ProcessEvents();
    EXPECT_TRUE(Window->COMMethodParams.isEmpty());
    // Dropping concerns the request, not the stored text: the file name never reaches
    // COMMethodParams, but the registry value is not cleared.
    EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, QString()), Q("/data/other.kgf"));
}

TEST_F(MainFormTest, ClosingAsksTheRunningMethodsAndKeepsUnsavedEdits)
{
    WriteSampleObjectTypes(AppFolder);
    StartWindow();
    Window->Init_FirstActivate(false);
    Window->MethodHandler().RegisterMethod(TMethodIdent(184), {MethodClassOf<TFakeMethod>(), CWS_NoModal, MPS_None});
    Window->MethodHandler().RegisterMethod(TMethodIdent(185), {MethodClassOf<TFakeMethod>(), CWS_NoModal, MPS_None});
    ASSERT_NE(Window->ShowKolvexMethod(TMethodIdent(184), -1, nullptr, {}, nullptr, ewpt_Ignore, {}), nullptr);
    ASSERT_NE(Window->ShowKolvexMethod(TMethodIdent(185), -1, nullptr, {}, nullptr, ewpt_Ignore, {}), nullptr);
    ProcessEvents();

    // Saving fails: the failure is shown and nothing closes.
    TFakeMethod::FailSaving = true;
    EXPECT_FALSE(Window->FormCloseQuery());
    EXPECT_EQ(Exceptions, QStringList{Q("The edits could not be saved.")});
    Exceptions.clear();
    EXPECT_NE(Window->FindMethodForm(TMethodIdent(184)), nullptr);
    TFakeMethod::FailSaving = false;

    // A method refuses to close: it comes up again and nothing closes.
    TFakeMethod::RefuseClosing = true;
    // Puts the placeholder in front first. Otherwise 185, shown last, would already be the current
    // form and the check below could not tell whether closing brought it up.
    Window->ShowInFormContainer(Window->PlaceHolder(), nullptr, true);
    EXPECT_FALSE(Window->FormCloseQuery());
    ProcessEvents();
    EXPECT_EQ(Window->ContainerCurrentForm(), Window->FindMethodForm(TMethodIdent(185)))
        << "the first refusing method in screen order, the one shown last, is brought up";
    EXPECT_NE(Window->FindMethodForm(TMethodIdent(185)), nullptr);
    TFakeMethod::RefuseClosing = false;

    // Allowed: every method closes.
    EXPECT_TRUE(Window->FormCloseQuery());
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(TMethodIdent(184)), nullptr);
    EXPECT_EQ(Window->FindMethodForm(TMethodIdent(185)), nullptr);
    EXPECT_EQ(Window->ContainerCurrentForm(), static_cast<QWidget*>(Window->PlaceHolder()));
}

TEST_F(MainFormTest, LastAutomationClientClosesOnlyAnAutomationStart)
{
    WriteSampleObjectTypes(AppFolder);
    StartWindow();
    Window->Init_FirstActivate(false);
    // Starts as true so that the false checked below must have been set by the call.
    bool shutDown = true;
    Window->COM_ServerLastRelease(shutDown);
    EXPECT_FALSE(shutDown) << "a start by hand stays";
    FreeWindow();

    SetKolvexStartedByAutomation(true);
    StartWindow();
    EXPECT_TRUE(KolvexStartupFinished()) << "an automation start runs its first activation at once";
    Window->MethodHandler().RegisterMethod(TMethodIdent(184), {MethodClassOf<TFakeMethod>(), CWS_NoModal, MPS_None});
    ASSERT_NE(Window->ShowKolvexMethod(TMethodIdent(184), -1, nullptr, {}, nullptr, ewpt_Ignore, {}), nullptr);
    TFakeMethod::RefuseClosing = true;
    Window->COM_ServerLastRelease(shutDown);
    EXPECT_FALSE(shutDown) << "a method that refuses keeps the program";
    TFakeMethod::RefuseClosing = false;
    // shutDown still holds false from the refused attempt, so the true comes from this call, which
    // also closes the open method.
    Window->COM_ServerLastRelease(shutDown);
    EXPECT_TRUE(shutDown);
    EXPECT_EQ(Window->FindMethodForm(TMethodIdent(184)), nullptr);
    ProcessEvents();
}

TEST_F(MainFormTest, StartToTheNotificationAreaRunsTheFirstActivationHidden)
{
    WriteSampleObjectTypes(AppFolder);
    StartWindow({Q("-ti")});
    EXPECT_TRUE(Window->StartAsTray);
    // StartWindow() alone has completed the first activation; the test neither shows the window
    // nor calls Init_FirstActivate().
    EXPECT_FALSE(Window->FirstActivate);
    EXPECT_TRUE(KolvexStartupFinished());
    EXPECT_EQ(Window->Splash(), nullptr);
    // The offscreen desktop has no notification area: the window starts minimised instead.
    EXPECT_TRUE(Window->StartMinimized());
    EXPECT_TRUE(Window->ShowMainForm());
    // The icon's double click shows the window.
    Window->KolvexTrayIconDblClick();
    EXPECT_TRUE(Window->isVisible());
}

TEST_F(MainFormTest, CreationLaysOutTheObjectManager)
{
    WriteSampleObjectTypes(AppFolder);
    StartWindow();
    EXPECT_EQ(Window->HLbObj->text(), Q("Objects:"));
    EXPECT_EQ(Window->HLbMeth->text(), Q("Methods:"));
    EXPECT_EQ(Window->LBActMeth->text(), Q("Active methods:"));
    // The left part of the active-method bar: the label's width plus 10.
    EXPECT_EQ(Window->PNLeft->minimumWidth(), Window->LBActMeth->sizeHint().width() + 10);
    // Equal minimum and maximum make the width fixed. The expected value is computed from the
    // label's size hint because it depends on the text and the font of the platform.
    EXPECT_EQ(Window->PNLeft->maximumWidth(), Window->LBActMeth->sizeHint().width() + 10);
    EXPECT_EQ(Window->MainPageControl->tabText(0), Q("Databases"));
    EXPECT_EQ(Window->MainPageControl->tabText(1), Q("System"));
    EXPECT_EQ(Window->HLbFile->text(), Q("File"));
    EXPECT_EQ(Window->BT_HideMethodList->toolTip(), Q("Hide methods"));
    EXPECT_EQ(Window->BT_HideMethodList->toolTipDuration(), 8000);
    EXPECT_NE(Window->DB_TreeView, nullptr);
    EXPECT_NE(Window->SY_TreeView, nullptr);
    EXPECT_TRUE(Window->acceptDrops());
    EXPECT_EQ(Window->ContainerCurrentForm(), static_cast<QWidget*>(Window->PlaceHolder()));
    // The cast converts to the interface type that KolvexMainWindow() returns, so that two
    // pointers of the same type are compared.
    EXPECT_EQ(KolvexMainWindow(), static_cast<IKolvexMainWindow*>(Window));
    EXPECT_EQ(UiContext::Get().PlaceHolder(), Window->PlaceHolder());
    EXPECT_TRUE(Window->FirstActivate) << "the first activation waits for the window to be shown";
    EXPECT_FALSE(KolvexStartupFinished());
    // The generated main ini file names the user's embedded project database.
    TKDODatabaseDefs defs;
    std::unique_ptr<IADCObjectTypeDefs> types;
    KDO_GetIniParams(defs, types, Q("Kolvex"), ProgramConfig()->KolvexIniFileName());
    EXPECT_EQ(KDO_ConnectionStringValue(defs.FADOConStr, Q("Data Source")), KolvexDefaultProjectDatabaseFile());
    FreeWindow();
    // The global pointer is reset when the window is destroyed, so code running after that gets
    // null.
    EXPECT_EQ(KolvexMainWindow(), nullptr);
}

} // namespace
} // namespace MainForm_test

#include "MainForm_test.moc"
