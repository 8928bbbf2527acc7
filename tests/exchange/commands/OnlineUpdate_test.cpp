// The online update and the remote-support window: the build comparison, the checksum of the
// package, the check and the install against a local HTTPS server from the system root node,
// and the remote-support program that only runs when the installation configured one.

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_Updates.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "exchange/commands/meth_OnlineSupport.h"
#include "exchange/commands/meth_OnlineUpdate.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/HttpsServer_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/files/Zip_fixture.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace OnlineUpdate_test {
namespace {

// The table only holds while the own build number lies between K2421212 and K2421214, so it has to
// move along with KolvexOwnBuildNr.
TEST(OnlineUpdateBuilds, ANewerBuildIsAnnouncedByIdentifierOrByTheDateInHundredthsOfADay)
{
    const double own = KolvexOwnBuildTime();
    // The number decides first and the date only when the numbers are equal. 41681.5400 and
    // 41681.5399 differ by a ten-thousandth of a day, yet cut to hundredths they are .54 and .53,
    // and only the first counts as newer. An empty number or a date of 0 announces nothing, even
    // with a higher number beside it.
    const struct {
        const char* Build;
        double Date;
        bool Newer;
    } cases[] = {
        {"K2421214", own, true},
        {"K2421212", own, false},
        {"k2421213", 41681.5400, true},
        {"k2421213", 41681.5399, false},
        {"K10000000", own, true},   // more digits: a later build, not an earlier text
        {"", own, false},
        {"K2421214", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerBuildIsNewer(QString::fromLatin1(c.Build), c.Date, KolvexOwnBuildNr(), own), c.Newer)
            << c.Build << " " << c.Date;
}

TEST(OnlineUpdateBuilds, OnlyThePublishedChecksumLetsAPackageIn)
{
    const QByteArray package = "the package";
    const QByteArray sum = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex();
    // The published text may carry a file name and a line end after the digits, as checksum tools
    // write it, and the digits may be in upper case.
    EXPECT_TRUE(UpdatePackageVerified(package, sum + "  kvandrel.zip\n"));
    EXPECT_TRUE(UpdatePackageVerified(package, sum.toUpper()));
    EXPECT_FALSE(UpdatePackageVerified(package + "x", sum));
    // A missing checksum counts as a mismatch, not as nothing to compare.
    EXPECT_FALSE(UpdatePackageVerified(package, QByteArray()));
    // A SHA-256 sum has 64 hex digits; 63 matching ones are a mere prefix and must not be enough.
    EXPECT_FALSE(UpdatePackageVerified(package, sum.left(63)));
}

// The update server serves the list, the package with the data file SYSLIB/update.txt and its
// checksum; the installation's registry names it.
class OnlineUpdateTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The old server name is read before it is overwritten, because TearDown writes it back
        // from FPrevious.
        FPrevious = ReadSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"UpdateServer"_s, QString());
        WriteSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"UpdateServer"_s, FServer.BaseUrl());
        // The local server shows its own certificate, which the HTTPS client accepts only after
        // this file has been added to its authorities.
        KolvexHTTP().SetExtraCaCertificatesFile(THttpsServer::CertificateFile());
        // Without a local list each test starts as if no update had been installed, and a list
        // found later must come from the test itself.
        QFile::remove(TKClass_Updates::LocalFileName());
    }
    void TearDown() override
    {
        // The settings are undone while the base fixture still stands, so its TearDown comes last.
        KolvexHTTP().SetExtraCaCertificatesFile(QString());
        WriteSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"UpdateServer"_s, FPrevious);
        QFile::remove(TKClass_Updates::LocalFileName());
        ObjectCommandsTest::TearDown();
    }
    // The folder must match the one the update asks the server for; Path("kvandrel.zip") gives
    // /OnlineUpdate/International/80/kvandrel.zip.
    static QString Path(const char* Name) { return u"/OnlineUpdate/International/80/"_s + QString::fromLatin1(Name); }
    // The server's list with one build that updates the updater and the data file.
    void ServeBuild(const QString& Build, const QByteArray& Package, const QByteArray& Checksum)
    {
        TKOwned<TKClass_BuildUpdate> build = TK_Kolvex::CreateRoot<TKClass_BuildUpdate>();
        build->SetVersion(u"8.1"_s);
        build->SetBuildNr(Build);
        // The time is later than the own build for every number served, so the date never holds an
        // update back and the number alone decides.
        build->SetBuildTime(KolvexOwnBuildTime() + 10);
        // The order matters: the tests look up the updater as action 0 and the data file as action
        // 1.
        build->UpdateActions()->AddAction()->SetFileName(u"kvandrel.exe"_s);
        // The action names the file with a backslash while the archive entry uses a forward slash;
        // the install has to bring the two together.
        build->UpdateActions()->AddAction()->SetFileName(u"SYSLIB\\update.txt"_s);
        TKOwned<TKClass_Updates> updates = TK_Kolvex::CreateRoot<TKClass_Updates>();
        updates->AddBuildUpdate(build.get());
        // The list is written by the program's own stream code and read back as bytes, so the
        // server sends the format the update loads.
        const QString file = TestFolder + u"server.kol"_s;
        updates->SaveKolvexClassToFile(file);
        QFile list(file);
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        FServer.Paths.insert(Path("buildsvandrel.kol"), list.readAll());
        FServer.Paths.insert(Path("kvandrel.zip"), Package);
        FServer.Paths.insert(Path("kvandrel.zip.sha256"), Checksum);
    }
    // The SYSLIB part of the package lands in the system library folder. The file name is appended
    // directly, so the folder must end with a separator.
    QString Installed() const { return ProgramConfig()->ConfigSystem()->SyslibFolder() + u"update.txt"_s; }
    // Starts the update on the system root node; the script drives it.
    void Start(TModalDialogDriver& Driver)
    {
        // The driver's expectations have to be queued before this call, because the update window
        // opens during it. A failed assertion ends only this function, not the calling test.
        TKOMSY_System* root = SystemRootNode();
        ASSERT_NE(root, nullptr);
        Select(*root);
        ASSERT_TRUE(StartOffered(MessageText(5643))) << OfferedCommands().join(u',').toStdString();
        ProcessEvents();
        EXPECT_TRUE(Driver.Unexpected().isEmpty());
    }
    THttpsServer FServer;
    QString FPrevious;
};

TEST_F(OnlineUpdateTest, ANewerBuildIsCheckedVerifiedAndItsDataFilesInstalled)
{
    const QByteArray package = MakeArchiveBytes({{u"SYSLIB/update.txt"_s, QByteArray("new data")}});
    ServeBuild(u"K2421214"_s, package, QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
    // With the earlier file gone, the content read at the end can only come from this install.
    QFile::remove(Installed());
    TModalDialogDriver driver(5000);
    QString announced;
    QList<TModalDialogRecord> boxes;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMethOnlineUpdate*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(5626));
        // The install must stay locked until the version check has found a newer build.
        EXPECT_FALSE(form->ButtonExecute->isEnabled());
        // The clicks run after the driver's callback has returned, so the message box opened by
        // the install can meet the second expectation. By then the local variable form is gone, so
        // it is captured by value; the test's own variables are still alive and may be captured by
        // reference.
        RunLater(form, [&, form] {
            QTest::mouseClick(form->spd_DLCheckVersion, Qt::LeftButton);
            // The label is read straight after the click, so the check has to be finished when
            // mouseClick returns.
            announced = form->lbl_NewVersion->text();
            ASSERT_TRUE(form->ButtonExecute->isEnabled());
            QTest::mouseClick(form->ButtonExecute, Qt::LeftButton);
            QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        });
    });
    // The driver takes the expectations in order: first the update window, then this box, which
    // must be answered before the click on ButtonExecute returns.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        boxes.append(record);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbOK)));
    });
    Start(driver);
    EXPECT_EQ(announced, MessageText(5635));
    // The size is asserted first because the next line reads the first box.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(FlatText(boxes.first().Text), FlatText(MessageText(17202)));
    QFile file(Installed());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new data"));
    // The local list holds the build; the updater's action is reported, not applied.
    TKOwned<TKClass_Updates> local = TK_Kolvex::CreateRoot<TKClass_Updates>();
    local->LoadKolvexClassFromFile(TKClass_Updates::LocalFileName(), true);
    TKClass_BuildUpdate* build = local->GetLastBuildUpdate();
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->BuildNr(), u"K2421214"_s);
    EXPECT_FALSE(build->UpdateActions()->Action(0)->Done());
    EXPECT_TRUE(build->UpdateActions()->Action(1)->Done());
}

TEST_F(OnlineUpdateTest, APackageWhoseChecksumDiffersIsRefusedAndNothingIsUnpacked)
{
    const QByteArray package = MakeArchiveBytes({{u"SYSLIB/update.txt"_s, QByteArray("tampered")}});
    // The first checksum has the right length but the wrong digits, the second is empty; both must
    // end in the same refusal.
    for (const QByteArray& checksum : {QByteArray(64, 'a'), QByteArray()}) {
        SCOPED_TRACE(checksum.toStdString());
        ServeBuild(u"K2421214"_s, package, checksum);
        // The target file and the unpack folder are cleared in each round, so that their absence
        // below says something about this round and not about leftovers.
        QFile::remove(Installed());
        QDir(ProgramConfig()->ConfigSystem()->UpdateVandrelFolder()).removeRecursively();
        TModalDialogDriver driver(5000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethOnlineUpdate*>(dialog);
            ASSERT_NE(form, nullptr);
            RunLater(form, [form] {
                QTest::mouseClick(form->spd_DLCheckVersion, Qt::LeftButton);
                QTest::mouseClick(form->ButtonExecute, Qt::LeftButton);
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        Start(driver);
        // The refusal comes as an exception that the fixture collects, not as a message box, so
        // the driver has no second expectation here.
        ASSERT_EQ(Exceptions.size(), 1);
        EXPECT_EQ(Exceptions.first(), MessageText(17201));
        // Without this the second round would count two exceptions.
        Exceptions.clear();
        // The three checks cover the installed file, the unpack folder and the local list: the
        // data is neither installed nor even unpacked, and the build is not recorded as received.
        EXPECT_FALSE(QFileInfo::exists(Installed()));
        EXPECT_FALSE(QFileInfo::exists(ProgramConfig()->ConfigSystem()->UpdateVandrelFolder() + u"SYSLIB/update.txt"_s));
        EXPECT_FALSE(QFileInfo::exists(TKClass_Updates::LocalFileName()));
    }
}

TEST_F(OnlineUpdateTest, TheOwnBuildIsUpToDateAndAnotherOpenWindowRefusesTheUpdate)
{
    // The served number is below the own one, yet ServeBuild dates it ten days later, so this also
    // shows that a later date does not outweigh a lower number. The package and checksum can be
    // empty because nothing is installed.
    ServeBuild(u"K2421212"_s, QByteArray(), QByteArray());
    TModalDialogDriver driver(5000);
    QString shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethOnlineUpdate*>(dialog);
        ASSERT_NE(form, nullptr);
        RunLater(form, [&, form] {
            QTest::mouseClick(form->spd_DLCheckVersion, Qt::LeftButton);
            shown = form->lbl_NewVersion->text();
            EXPECT_FALSE(form->ButtonExecute->isEnabled());
            QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        });
    });
    Start(driver);
    EXPECT_EQ(shown, MessageText(5631));
    // With the object data editor open the update does not start.
    ASSERT_NE(Window->ShowKolvexMethod(CWT_BASEditor, -1, nullptr, {}, SystemRootNode(), ewpt_Ignore, {}), nullptr);
    ProcessEvents();
    QList<TModalDialogRecord> refusals;
    // The same driver is used again; its first expectation is used up, so this one meets the next
    // dialog, the refusal.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        refusals.append(record);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbOK)));
    });
    // The command is still offered and Start still succeeds; the refusal comes only when the
    // command runs.
    Start(driver);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(TModalDialogDriver::Compact(refusals.first().Text), TModalDialogDriver::Compact(MessageText(2570)));
    EXPECT_EQ(refusals.first().Title, MessageText(5853));
    // The box alone would not prove the refusal, so the update window must also be absent.
    EXPECT_EQ(RunningMethodForm(CWT_OnlineUpdate), nullptr);
}

TEST_F(OnlineUpdateTest, RemoteSupportStartsOnlyAConfiguredExistingProgram)
{
    // OnlineUpdateTest's TearDown restores only the update server, so this test keeps the old
    // support program and writes it back itself.
    const QString previous = RemoteSupportProgram();
    const QString script = TestFolder + u"support.sh"_s;
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    // The script must be closed, and so written out, before it is started, and it needs the
    // execute right set below.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const struct {
        QString Program;
        // Ready is expected only for the script that exists; an empty entry and a path to a
        // missing file must both keep the button locked.
        bool Ready;
    } cases[] = {{QString(), false}, {TestFolder + u"missing.sh"_s, false}, {script, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Program.toStdString());
        WriteSystemRegistryString(u"UserSettings\\"_s, u"Support"_s, u"RemoteSupportProgram"_s, c.Program);
        TModalDialogDriver driver(5000);
        // The variable starts with the opposite of the expected value, so the comparison below
        // fails if the callback never runs.
        bool enabled = !c.Ready;
        bool stepTwo = false;
        QString help;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMethOnlineSupport*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, MessageText(4962));
            EXPECT_FALSE(form->CB_Download->isVisible()) << "nothing is downloaded";
            enabled = form->ButtonExecute->isEnabled();
            help = form->LB_CheckBoxHelp->text();
            RunLater(form, [&, form] {
                // The click is left out when the button is locked, and the window then has to stay
                // on step one, which makes stepTwo false.
                if (form->ButtonExecute->isEnabled())
                    QTest::mouseClick(form->ButtonExecute, Qt::LeftButton);
                // After the start the second panel replaces the first and the button is locked
                // again, so the program cannot be started twice from the same window.
                stepTwo = form->Panel_Step2->isVisible() && !form->Panel_Step1->isVisible() &&
                          !form->ButtonExecute->isEnabled();
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        // The window opens even when no program is configured and then explains this in its help
        // text, so all three cases expect true.
        ASSERT_TRUE(ShowKolvexOnlineSupport());
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
        EXPECT_EQ(enabled, c.Ready);
        EXPECT_EQ(stepTwo, c.Ready);
        if (!c.Ready)
            EXPECT_EQ(help, MessageText(17203));
    }
    WriteSystemRegistryString(u"UserSettings\\"_s, u"Support"_s, u"RemoteSupportProgram"_s, previous);
}

} // namespace
} // namespace OnlineUpdate_test
