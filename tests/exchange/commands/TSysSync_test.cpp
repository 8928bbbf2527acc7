// "System comparison" on the system tree: the configuration of another installation taken over
// (ini file, object types, measurement descriptions, method file and libraries, layouts), every
// change listed in UPDREP.TXT, and the program ended afterwards.

#include "exchange/commands/TSysSync.h"
#include "exchange/commands/TVOSKDictDlg.h"

#include "config/TK_ObjectType.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "manager/MainForm.h"
#include "measurements/TK_MeasurementDescription.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimeZone>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TSysSync_test {
namespace {

// Builds a second, older installation in the test folder and lets the comparison form take it over
// into the installation of the fixture. Form creates the dialog, gives it the system node, sets
// the three boxes and checks the source; a click on OK then runs the parts chosen. The results are
// read from the report file, from the copied files and their dates, and from the object types both
// in memory and saved again. File times decide what is copied, so the helper here can set them.
// The last test works without a source and covers only what follows a run.
void WriteFile(const QString& FileName, const QByteArray& Bytes, const QDateTime& Time = {})
{
    QDir().mkpath(QFileInfo(FileName).path());
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << FileName.toStdString();
    file.write(Bytes);
    file.close();
    if (Time.isValid()) {
        // The time is set through a second opening, after the written content has been closed,
        // because writing would set the current time again. ReadWrite does not truncate, so the
        // content stays.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(Time, QFileDevice::FileModificationTime);
    }
}

// A file that cannot be opened gives an empty array, so a comparison with expected content fails
// like a wrong content would.
QByteArray ReadFile(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SysSyncTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal failure in the base set-up does not stop this function by itself.
        if (HasFatalFailure())
            return;
        // Both folder names end with a slash, because file names are appended to them directly.
        Source = TestFolder + u"old install/"_s;
        SourceSyslib = Source + u"SysLib/"_s;
        // The older installation: the same object types without PEGEL, its ini file, the
        // method file and a sign source, a layout list and layouts.
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        // The source gets this installation's own types without PEGEL. The comparison therefore
        // has exactly one type to delete, and all others are there to be updated.
        definitions->LoadFromFolder(SyslibPath());
        definitions->RemoveObjectType(u"PEGEL"_s);
        QDir().mkpath(SourceSyslib);
        definitions->SaveUpdates(SourceSyslib);
        // SysPath and SysGLL point into a foreign folder and have to be changed by the run, while
        // OldKey has to come through as it is.
        WriteFile(Source + u"KOLVEX30.INI"_s,
                  "[System]\r\nSysPath=C:\\Old\\SYSLIB\\\r\nSysGLL=C:\\Old\\SYSLIB\\ZOZAVAD.KLL\r\nOldKey=kept\r\n");
        // The source files share one time, which the full run checks on a copied file afterwards.
        WriteFile(SourceSyslib + u"Methoden.SYS"_s, "methods", Old);
        WriteFile(Source + u"Source/Rock.SGA"_s, "sign source", Old);
        WriteFile(SourceSyslib + u"Wells.KLL"_s, "list", Old);
        WriteFile(Source + u"Layouts/Log.KLO"_s, "new log", Old);
        WriteFile(Source + u"Layouts/Map.kgf"_s, "graphic", Old);
        // This installation's copy of the log layout is newer and stays.
        WriteFile(System()->LayoutFolder() + u"Log.KLO"_s, "mine", Old.addDays(1));
    }
    const TKClass_KolvexConfigSystem* System() const { return ProgramConfig()->ConfigSystem(); }
    QString SyslibPath() const { return EFO_IncludeTrailingDelimiter(Syslib()); }
    QString IniFile() const { return ProgramConfig()->KolvexIniFileName(); }
    TKOMSY_System* SystemRoot() { return SystemRootNode(); }
    // A form on the system root with the boxes as given and the source checked.
    TSysSync* Form(bool Ini, bool Types, bool Layouts)
    {
        // The form belongs to the caller, who ends it with Free.
        auto* form = TKolvexSubForm::Create<TSysSync>(nullptr);
        form->TreeViewChange(SystemRoot());
        form->CBIniFile->setChecked(Ini);
        form->CBObjectTypes->setChecked(Types);
        form->CBLayouts->setChecked(Layouts);
        // OK becomes available only through a source that passes this check, so it is done here
        // for all tests that click the button.
        EXPECT_TRUE(form->CheckSourceFolder(Source));
        return form;
    }
    // Blank lines within the report are kept, since they close its sections; only the empty string
    // behind the last line break goes. A report of "a", a break and another break splits into "a"
    // and two empty strings and is returned as "a" and one empty string.
    QStringList ReportLines() const
    {
        QStringList lines = LoadTextFile(TSysSync::ReportFileName()).split(u"\r\n"_s);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QString Source;
    QString SourceSyslib;
    // Given in UTC so that the comparison with a file's time does not depend on the time zone of
    // the machine.
    const QDateTime Old = QDateTime(QDate(2020, 5, 4), QTime(10, 0), Qt::UTC);
};

TEST_F(SysSyncTest, AFullRunTakesEverythingOverAndASecondCopiesNothing)
{
    TSysSync* form = Form(true, true, true);
    ASSERT_TRUE(form->ButtonOK->isEnabled());
    TModalDialogDriver driver;
    driver.ExpectClick(u"&Yes"_s);   // the object types may be deleted
    form->ButtonOK->click();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 1);
    // The question about deleting types has No as its default, so a run is not confirmed by
    // accident.
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'|').toStdString();

    const QString syslib = SyslibPath();
    // The order of the lines is the order of the steps: the ini file, the object types with the
    // deletion first, the descriptions, the method file and sources, then the layouts.
    QStringList expected{u"1) IniFile: "_s + IniFile(), QString(), u"2) Loctype-Defs:"_s, u"Delete LocType: PEGEL"_s};
    // The update lines are built from the source's own definitions in their order, so the test
    // does not depend on which types are installed.
    TKOwned<TKClass_ObjectTypeDefinitions> source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    source->LoadFromFolder(SourceSyslib);
    for (qsizetype i = 0; i < source->ObjectTypeCount(); ++i)
        expected.append(u"Update LocType: "_s + source->ObjectType(i)->Descriptor());
    // The line for the descriptions appears only when the program has system descriptions at all.
    if (KolvexSystemMeasurementDescription())
        expected.append(u"Update InvType: "_s + syslib + u"INVDEF.SYS"_s);
    // Log.KLO is missing from these lines because the own copy is one day newer.
    expected += QStringList{u"Update File: "_s + syslib + u"Methoden.SYS"_s,
                            u"Update File: "_s + EFO_IncludeTrailingDelimiter(System()->SourceFolder()) + u"Rock.SGA"_s,
                            QString(),
                            u"3) Layoutlist, Layouts:"_s,
                            u"Update File: "_s + syslib + u"Wells.KLL"_s,
                            u"Update File: "_s + EFO_IncludeTrailingDelimiter(System()->LayoutFolder()) + u"Map.kgf"_s,
                            QString()};
    EXPECT_EQ(ReportLines(), expected);
    // The form holds the same lines as the file, blank ones included.
    EXPECT_EQ(form->Report, expected);
    // The ini file is the source's, pointed at this installation.
    TExtIniFile ini(IniFile());
    // OldKey shows that the source's content was taken. SysPath is replaced by the own folder, and
    // of SysGLL only the folder changes while the file name ZOZAVAD.KLL stays.
    EXPECT_EQ(ini.ReadString(u"System"_s, u"OldKey"_s, QString()), u"kept"_s);
    EXPECT_EQ(ini.ReadString(u"System"_s, u"SysPath"_s, QString()), syslib);
    EXPECT_EQ(ini.ReadString(u"System"_s, u"SysGLL"_s, QString()), syslib + u"ZOZAVAD.KLL"_s);
    // The source's ini file has no such entry, so it must have been added from the running
    // configuration; the default "unset" would reveal that it is missing.
    EXPECT_EQ(ini.ReadString(u"Help"_s, u"LocalRTF"_s, u"unset"_s), ProgramConfig()->LocalRTFFolder);
    // PEGEL went; copied files keep their dates; the newer own layout stays.
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(u"PEGEL"_s));
    // The definitions are loaded again from the folder, because the check before saw only the
    // types in memory.
    TKOwned<TKClass_ObjectTypeDefinitions> saved = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    saved->LoadFromFolder(syslib);
    EXPECT_FALSE(saved->HasObjectType(u"PEGEL"_s));
    EXPECT_TRUE(saved->HasObjectType(u"BOHRUNG"_s));
    // The copy carries the source's time instead of the time of copying, so a later run does not
    // see the source as newer.
    EXPECT_EQ(QFileInfo(syslib + u"Methoden.SYS"_s).lastModified().toUTC(), Old);
    EXPECT_EQ(ReadFile(System()->LayoutFolder() + u"Log.KLO"_s), QByteArray("mine"));
    form->Free();

    // A second run finds nothing newer.
    form = Form(false, false, true);
    form->ButtonOK->click();
    ProcessEvents();
    // Only the headline and its closing blank line are left. Nothing of the first run remains, so
    // the report is written anew each time.
    EXPECT_EQ(ReportLines(), (QStringList{u"3) Layoutlist, Layouts:"_s, QString()}));
    form->Free();
}

// Both system commands start from their nodes as a user starts them: the comparison from the
// system root, the dictionary comparison from the dictionaries node of a customer installation.
TEST_F(SysSyncTest, TheSystemCommandsStartFromTheirNodes)
{
    TKOMSY_System* root = SystemRoot();
    ASSERT_NE(root, nullptr);
    Select(*root);
    TModalDialogDriver driver;
    QString title;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TSysSync*>(dialog);
        ASSERT_NE(form, nullptr);
        title = form->windowTitle();
        EXPECT_FALSE(form->ButtonOK->isEnabled()) << "no source chosen yet";
        // The click is posted instead of made here, so this callback returns before the dialog
        // closes. With the form as context the posted click is dropped if the form is gone by
        // then.
        QTimer::singleShot(0, form, [form] { form->ButtonCancel->click(); });
    });
    ASSERT_TRUE(StartOffered(u"System comparison"_s)) << OfferedCommands().join(u',').toStdString();
    ProcessEvents();
    EXPECT_EQ(title, u"System comparison"_s);

    // Read in before the dictionaries node is selected, since the command is looked for among
    // those offered after the selection.
    RereadIni(u"SysObjChange=1"_s, u"NetworkVOSK=1"_s);
    auto* dictionaries = root->GetSystemClass<TKOMSY_Dictionaries>();
    ASSERT_NE(dictionaries, nullptr);
    Select(*dictionaries);
    title.clear();
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TVOSKDictDlg*>(dialog);
        ASSERT_NE(form, nullptr);
        title = form->windowTitle();
        EXPECT_GT(form->DBList->count(), 0) << "the configured databases";
        QTimer::singleShot(0, form, [form] { form->ButtonCancel->click(); });
    });
    ASSERT_TRUE(StartOffered(u"Dictionary comparison"_s)) << OfferedCommands().join(u',').toStdString();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(title, u"Dictionary comparison"_s);
}

TEST_F(SysSyncTest, TheLayoutsAloneAreTakenWithoutAQuestion)
{
    TSysSync* form = Form(false, false, true);
    TModalDialogDriver driver;
    form->ButtonOK->click();
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty()) << "no question without the object types";
    // The source lacks PEGEL, but without the box for the object types nothing is deleted.
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(u"PEGEL"_s));
    EXPECT_EQ(ReportLines().first(), u"3) Layoutlist, Layouts:"_s);
    EXPECT_EQ(ReadFile(System()->LayoutFolder() + u"Map.kgf"_s), QByteArray("graphic"));
    EXPECT_EQ(ReadFile(System()->LayoutFolder() + u"Log.KLO"_s), QByteArray("mine"));
    form->Free();

    // No box at all: 2577, nothing runs.
    form = Form(false, false, false);
    driver.ExpectClick(u"OK"_s);
    form->ButtonOK->click();
    ProcessEvents();
    // The run before left no record on this driver, so the one counted here belongs to the empty
    // choice.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"You haven't chosen any components !"_s);
    EXPECT_EQ(driver.Records()[0].Title, u"System comparison"_s);
    form->Free();
}

TEST_F(SysSyncTest, ASourceWithoutIniFileReportsTheCurrentIniAsNotWritten)
{
    // Removed before the form checks the source: a folder without the ini file is still accepted,
    // and only the run itself notices that it is missing.
    QFile::remove(Source + u"KOLVEX30.INI"_s);
    const QByteArray before = ReadFile(IniFile());
    TSysSync* form = Form(true, false, false);
    form->ButtonOK->click();
    ProcessEvents();
    EXPECT_EQ(ReportLines(), (QStringList{u"1) IniFile: "_s + IniFile(), u"Error: Write "_s + IniFile(), QString()}));
    // The failed step is only a line in the report; the current ini file stays the same byte for
    // byte.
    EXPECT_EQ(ReadFile(IniFile()), before);
    form->Free();
}

TEST_F(SysSyncTest, OnlyAnotherInstallationIsAValidSource)
{
    auto* form = TKolvexSubForm::Create<TSysSync>(nullptr);
    form->TreeViewChange(SystemRoot());
    TModalDialogDriver driver;
    const QString noDefinitions = TestFolder + u"empty install/"_s;
    // The folder has the expected subfolder but no definitions in it, so the subfolder alone does
    // not make a valid source.
    QDir().mkpath(noDefinitions + u"SYSLIB"_s);
    // This installation itself (its program-data folder) and a folder without LTPDEF.SYS.
    for (const QString& folder : {EFO_IncludeTrailingDelimiter(System()->GetProgramDataFolder()), noDefinitions}) {
        SCOPED_TRACE(folder.toStdString());
        driver.ExpectClick(u"OK"_s);
        EXPECT_FALSE(form->CheckSourceFolder(folder));
        EXPECT_FALSE(form->ButtonOK->isEnabled());
    }
    ASSERT_EQ(driver.Records().size(), 2);
    for (const TModalDialogRecord& record : driver.Records()) {
        EXPECT_EQ(record.Text, u"This is not a valid Kolvex-System installation directory."_s);
        EXPECT_EQ(record.Title, u"System comparison"_s);
    }
    // A refused folder does not spoil the form: the next valid one enables OK.
    EXPECT_TRUE(form->CheckSourceFolder(Source));
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    form->Free();
}

TEST_F(SysSyncTest, AnotherOpenWindowRefusesTheStart)
{
    // The object data editor of the tests is open beside it.
    ASSERT_NE(Window->ShowKolvexMethod(CWT_BASEditor, -1, nullptr, {}, SystemRoot(), ewpt_Ignore, {}), nullptr);
    ProcessEvents();
    // Created directly and not through the main window, so the refusal seen below comes from the
    // form's own answer to the node.
    auto* form = TKolvexSubForm::Create<TSysSync>(nullptr);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    // False is the form's refusal to work on this node; the message has already been shown by
    // then.
    EXPECT_FALSE(form->TreeViewChange(SystemRoot()));
    ASSERT_EQ(driver.Records().size(), 1);
    // The dialog's text may break a line behind a hyphen. Joining "-" and the line break first
    // turns "a-" and "b" on two lines into "a-b"; simplifying alone would leave a blank between
    // them.
    EXPECT_EQ(QString(driver.Records()[0].Text).replace(u"-\n"_s, u"-"_s).simplified(), MessageText(2570));
    form->Free();
}

TEST_F(SysSyncTest, TheAutomaticUpdateTakesItsSourceFromTheListAndAsksNothing)
{
    // The list names the source folder on a line of its own.
    WriteFile(System()->SysUpdateLstFile(), (Source + u"\r\n"_s).toUtf8());
    auto* form = TKolvexSubForm::Create<TSysSync>(nullptr);
    IKolvexUpdateMethodStart* start = form;
    // The flag is set before the form gets its node and before InitAfterShow. Afterwards the
    // source is in place although this test never calls CheckSourceFolder.
    start->SetDoAutoUpdate(true);
    form->TreeViewChange(SystemRoot());
    form->InitAfterShow();
    EXPECT_EQ(form->windowTitle(), u"Kolvex Installation - System comparison"_s);
    EXPECT_EQ(form->SourceFolder, Source);
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    TModalDialogDriver driver;
    form->ButtonOK->click();
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty()) << "the automatic run asks nothing";
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(u"PEGEL"_s));
    form->Free();
    // The list is used up once the run is over and the form freed, so it cannot start the same
    // update again.
    EXPECT_FALSE(QFileInfo::exists(System()->SysUpdateLstFile()));
}

TEST_F(SysSyncTest, AFailureAfterDeletingTypesStillWritesTheReport)
{
    // The descriptions cannot be saved: their file is a folder.
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    // The call returns the descriptions installed before, which are put back at the end. The new
    // object still belongs to the local owner here, so it must not stay installed beyond this
    // test.
    TKClass_MeasurementDescription* previous = InstallKolvexSystemMeasurementDescription(description.get());
    // The file has to go first, because no folder can be created while a file has its name.
    QFile::remove(SyslibPath() + u"INVDEF.SYS"_s);
    QDir().mkpath(SyslibPath() + u"INVDEF.SYS"_s);
    TSysSync* form = Form(false, true, false);
    TModalDialogDriver driver;
    driver.ExpectClick(u"&Yes"_s);
    form->ButtonOK->click();
    ProcessEvents();
    ASSERT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    const QStringList lines = ReportLines();
    // Headline, deletion and error are the least; update lines may stand between the last two. The
    // deletion is listed although the run failed later, so the report still tells what had been
    // done.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"2) Loctype-Defs:"_s);
    EXPECT_EQ(lines[1], u"Delete LocType: PEGEL"_s);
    EXPECT_TRUE(lines.last().startsWith(u"Error: "_s)) << lines.last().toStdString();
    form->Free();
    // The folder is removed before the earlier descriptions return, so their file name is free
    // again.
    QDir(SyslibPath() + u"INVDEF.SYS"_s).removeRecursively();
    InstallKolvexSystemMeasurementDescription(previous);
}

// The end of the run: the program quits, or the shut-down waits behind the start-up methods.
class SysSyncEndTest : public TKolvexUiTest {};

TEST_F(SysSyncEndTest, EndsTheProgramOrQueuesTheShutDown)
{
    MainWindow()->ClearCommands();
    auto* form = TKolvexSubForm::Create<TSysSync>(nullptr);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    bool treeFocus = true;
    // Called directly, so only the end of a run takes place and nothing is compared or copied.
    form->ExecuteModalOK(treeFocus);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1) << "the report file is named";
    EXPECT_TRUE(MainWindow()->CommandNumbers().contains(kmc_CloseMainWindow));

    MainWindow()->ClearCommands();
    // A reference to the main window's own list: the entry added here is what the form finds
    // waiting.
    QList<TK3_StartupMethod>& queue = MainWindow()->GetMethodHandler()->StartupMethods;
    queue.append({kmc_SystemUpdate, 0});
    form->ExecuteModalOK(treeFocus);
    ProcessEvents();
    // The records add up over both calls, so a count that is still 1 means the second call showed
    // nothing.
    EXPECT_EQ(driver.Records().size(), 1) << "no message while start-up work waits";
    EXPECT_FALSE(MainWindow()->CommandNumbers().contains(kmc_CloseMainWindow));
    // The entry already waiting stays in front and the shut-down is put behind it, which makes
    // two.
    ASSERT_EQ(queue.size(), 2);
    EXPECT_EQ(queue.last().MethodIdent, kmc_ShutDown);
    // Emptied so that neither entry stays pending in the main window after the test.
    queue.clear();
    form->Free();
}

} // namespace
} // namespace TSysSync_test
