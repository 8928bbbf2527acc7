/*
 * Drives the type manager window and the install dialog with clicks and key presses over an
 * installation built in a temporary folder. The tests write small packages, offer them as a
 * folder, a zip file or through a local file server, tick types in the tree and press OK. They
 * then compare the window's result lists, the loaded type definitions and the recorded notices.
 * The fixtures build on each other: derived ones change the ini lines used at the start of the
 * installation or set the dialog as the global installer for missing types.
 */
#include "config/frames/Meth_loctype_install_update.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeInstall.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/TDlg_Sys_ObjectTypeWeb.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "tests/config/ObjectTypePackages_fixture.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/files/Zip_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <memory>

namespace Meth_loctype_install_update_test {
namespace {

// Well stands before Piezometer here, against the alphabet, so the expected tree lists can show
// that types keep the order of their package.
const auto kWells = [](TKClass_ObjectTypeDefinitions& d) {
    AddSimpleType(d, QStringLiteral("WELL"), QStringLiteral("Well"));
    AddSimpleType(d, QStringLiteral("PIEZO"), QStringLiteral("Piezometer"));
};
const auto kSoundings = [](TKClass_ObjectTypeDefinitions& d) {
    AddSimpleType(d, QStringLiteral("CPT"), QStringLiteral("Cone test"));
};

// The command over a temporary installation with BOREHOLE and SOUNDING in its system library.
class LTManagerTest : public TKolvexUiTest {
protected:
    // Message and class setup comes first, because the packages are written with those classes.
    // SYSLIB is written before the installation starts over the same root, so BOREHOLE and
    // SOUNDING count as installed from the beginning.
    void SetUp() override
    {
        StartTestMessages(RegisterPackageTestClasses);
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Root = Dir.path() + u'/';
        CreatePackageTestStructures();
        WritePackage(Root + QStringLiteral("SYSLIB"), [](TKClass_ObjectTypeDefinitions& d) {
            AddBorehole(d, 0, 0, false);
            AddSounding(d, 0);
        });
        // IniLines is virtual and is called here, not in a constructor, so the lines of a derived
        // fixture take effect.
        StartPackageInstallation(Root, IniLines());
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
    }
    // Undoes SetUp in reverse order. The window goes first, while the installation and the
    // interaction it works with still exist.
    void TearDown() override
    {
        if (Form)
            Form->Free();
        FGuard.reset();
        StopPackageInstallation();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
    virtual QByteArray IniLines() const { return {}; }

    // The fixture owns the window through the raw pointer Form, and TearDown frees it unless
    // CloseForm did. A second call without CloseForm in between would lose the first window.
    TLTManager* NewForm()
    {
        Form = TKolvexSubForm::Create<TLTManager>(nullptr);
        return Form;
    }
    // Lets a test see what closing the window does to its files. Clearing the pointer keeps
    // TearDown from freeing the window a second time.
    void CloseForm()
    {
        Form->Free();
        Form = nullptr;
    }
    // The type nodes (leaves) of the tree, by caption.
    TKolvexTreeNode* Node(const QString& caption) const { return Form->TV->FindNodeByCaption(caption, true, false); }
    // Takes the nodes without children in the order of AllNodes, so the folders above the types
    // are left out. A folder without any content would count as a leaf too.
    QStringList Leaves() const
    {
        QStringList leaves;
        for (TKolvexTreeNode* node : Form->TV->AllNodes())
            if (!node->HasChildren())
                leaves.append(node->Text());
        return leaves;
    }
    // Ticks the type with a click on its check box, its folders opened first.
    void Check(const QString& caption)
    {
        // A failed ASSERT leaves only this helper; the calling test runs on. Each call is one
        // click, so a second call for the same caption unticks the type.
        TKolvexTreeNode* node = Node(caption);
        ASSERT_NE(node, nullptr) << caption.toStdString();
        // The click goes to a position in the viewport, so the window must be visible and laid out
        // first; later calls find it open.
        if (!Form->isVisible()) {
            Form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
        }
        // A node inside a closed folder has no rectangle to click, so its ancestors are opened up
        // to the top.
        for (QTreeWidgetItem* folder = node->parent(); folder; folder = folder->parent())
            folder->setExpanded(true);
        Form->TV->scrollToItem(node);
        const QRect box = Form->TV->StateIconRect(node);
        ASSERT_TRUE(box.isValid()) << "the type shows a check box";
        QTest::mouseClick(Form->TV->viewport(), Qt::LeftButton, {}, box.center());
    }
    // Setting the text alone doesn't send returnPressed; the Return key does, as when a user
    // confirms a typed path.
    static void Enter(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString Syslib() const { return ProgramConfig()->ConfigSystem()->SyslibFolder(); }

    QTemporaryDir Dir;
    QString Root;
    TKRecordingInteraction Interaction;
    TLTManager* Form = nullptr;

private:
    std::unique_ptr<TKInteractionGuard> FGuard;
};

TEST_F(LTManagerTest, InstallsTheCheckedTypesOfAFolder)
{
    WritePackage(Root + QStringLiteral("source/Wells"), kWells);
    WritePackage(Root + QStringLiteral("source/Soundings"), kSoundings);
    NewForm();
    EXPECT_EQ(Form->windowTitle(), MessageText(2488));
    EXPECT_EQ(Form->ButtonOK->text(), MessageText(1718));
    EXPECT_EQ(Form->BtnEdit_SelDir->text(), MessageText(2491));

    Enter(Form->BtnEdit_SelDir, Root + QStringLiteral("source"));
    // Soundings comes before Wells although it was written second, so the folders appear by name,
    // while the types inside Wells keep the package order.
    EXPECT_EQ(Leaves(), (QStringList{"Cone test", "Well", "Piezometer"}));
    EXPECT_FALSE(Form->ButtonOK->isEnabled()) << "nothing checked yet";
    Check(QStringLiteral("Piezometer"));
    EXPECT_TRUE(Form->ButtonOK->isEnabled());
    Check(QStringLiteral("Piezometer"));
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
    Check(QStringLiteral("Well"));
    Check(QStringLiteral("Cone test"));

    MainWindow()->ClearCommands();
    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    // Well was ticked before Cone test, yet CPT is listed first: the order comes from the tree,
    // not from the clicks.
    EXPECT_EQ(Form->LastResult().Installed, (QStringList{"CPT", "WELL"}));
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("WELL")));
    // PIEZO lies in the same package as WELL but wasn't ticked in the end, so a package may be
    // installed in part.
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("PIEZO")));
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_TRUE(Interaction.Notices[0].Msg.startsWith(MessageText(8669)));
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(2516));
    EXPECT_EQ(Interaction.Captions.last(), MessageText(1931)) << "after the folder search";
    ProcessEvents();
    EXPECT_TRUE(MainWindow()->CommandNumbers().contains(70)) << "the system tree is refreshed";

    // The chosen folder is remembered and never deleted.
    CloseForm();
    EXPECT_TRUE(QFileInfo::exists(Root + QStringLiteral("source/Wells/LTPDEF.SYS")));
}

TEST_F(LTManagerTest, TheSummaryNamesTheTypesThatFailed)
{
    WritePackage(Root + QStringLiteral("source/Wells"), kWells);
    WritePackage(Root + QStringLiteral("source/Soundings"), kSoundings);
    // Without this file the package still appears in the tree, where Check below needs its node;
    // the failure comes at the installation.
    QFile::remove(Root + QStringLiteral("source/Soundings/DICREG.SYS"));
    NewForm();
    Enter(Form->BtnEdit_SelDir, Root + QStringLiteral("source"));
    Check(QStringLiteral("Cone test"));
    Check(QStringLiteral("Well"));
    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    // CPT stands before WELL in the tree, and its failure must not keep WELL from being installed.
    EXPECT_EQ(Form->LastResult().Installed, QStringList{"WELL"});
    EXPECT_EQ(Form->LastResult().Failed, QStringList{"CPT"});
    ASSERT_EQ(Interaction.Notices.size(), 1);
    // A failed type is listed with its descriptor and a reason after the colon, an installed one
    // with the descriptor alone. One failure is enough to make the notice a warning.
    EXPECT_TRUE(Interaction.Notices[0].Msg.contains(MessageText(10213) + QStringLiteral("\nCPT: ")));
    EXPECT_TRUE(Interaction.Notices[0].Msg.contains(MessageText(10212) + QStringLiteral("\nWELL")));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
}

TEST_F(LTManagerTest, ZipSourcesAreUnpackedPrivatelyAndDeletedOnClose)
{
    WritePackage(Root + QStringLiteral("zipsrc/Wells"), kWells);
    const QString zip = Root + QStringLiteral("Packages.ZIP");
    ASSERT_TRUE(ZipOneFolder(Root + QStringLiteral("zipsrc/"), Root + QStringLiteral("zipsrc/"), zip, 0));
    NewForm();
    Enter(Form->BtnEdit_SelZip, Root + QStringLiteral("missing.zip"));
    EXPECT_TRUE(Leaves().isEmpty()) << "a missing file is ignored";
    Enter(Form->BtnEdit_SelZip, zip);
    EXPECT_EQ(Leaves(), (QStringList{"Well", "Piezometer"}));
    ASSERT_EQ(Form->m_DelList.size(), 1);
    // The path is copied because the window and its list no longer exist after CloseForm.
    const QString unpacked = Form->m_DelList[0];
    EXPECT_TRUE(QDir(unpacked).dirName().startsWith(QStringLiteral("Packages-")));
    // Inside it a folder named like the file, which the tree shows.
    EXPECT_TRUE(QFileInfo::exists(unpacked + QStringLiteral("Packages/Wells/LTPDEF.SYS")));
    EXPECT_EQ(Form->BtnEdit_SelDir->text(), MessageText(2491));
    CloseForm();
    EXPECT_FALSE(QFileInfo::exists(unpacked));
    EXPECT_TRUE(QFileInfo::exists(zip));
    EXPECT_TRUE(QFileInfo::exists(Root + QStringLiteral("zipsrc/Wells/LTPDEF.SYS")));
}

TEST_F(LTManagerTest, AHostileZipStopsWithTheUnpackingErrorAndInstallsNothing)
{
    WritePackage(Root + QStringLiteral("zipsrc/Wells"), kWells);
    QFile ltp(Root + QStringLiteral("zipsrc/Wells/LTPDEF.SYS"));
    ASSERT_TRUE(ltp.open(QIODevice::ReadOnly));
    const QString zip = Root + QStringLiteral("hostile.zip");
    // The first entry holds the bytes of a readable package, so the error comes from the second,
    // whose name climbs out of the unpacking folder. One such entry stops the whole archive: the
    // types of the first aren't listed either.
    MakeArchive(zip, {{QStringLiteral("Wells/LTPDEF.SYS"), ltp.readAll()}, {QStringLiteral("../x"), "x"}});
    NewForm();
    Enter(Form->BtnEdit_SelZip, zip);
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions[0].startsWith(MessageText(1631))) << Exceptions[0].toStdString();
    Exceptions.clear();
    EXPECT_TRUE(Leaves().isEmpty());
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("x")));
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("WELL")));
}

TEST_F(LTManagerTest, UpdateModeListsOnlyTheTypeToUpdate)
{
    WritePackage(Root + QStringLiteral("source/Wells"), kWells);
    NewForm();
    // The mode is set before a source is entered, so the tree built from that source holds PIEZO
    // alone, although the package also contains WELL.
    Form->SetUpdateMode(QStringLiteral("PIEZO"));
    EXPECT_EQ(Form->windowTitle(), MessageText(2492));
    EXPECT_EQ(Form->TracingLabel->text(), MessageText(2026));
    EXPECT_EQ(Form->ButtonOK->text(), MessageText(1735));
    Enter(Form->BtnEdit_SelDir, Root + QStringLiteral("source"));
    EXPECT_EQ(Leaves(), QStringList{"Piezometer"});
    EXPECT_TRUE(Form->ButtonOK->isEnabled()) << "the type to update comes checked";
    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(Form->LastResult().Installed, QStringList{"PIEZO"});
    EXPECT_EQ(Interaction.Captions.last(), MessageText(2536));
    Form->CallHelp();
    EXPECT_EQ(Help.Topics, QList<qint32>{2194});
}

TEST_F(LTManagerTest, ServerSourceDownloadsEachCheckedGroupOnce)
{
    TFileServer server;
    WritePackage(Root + QStringLiteral("server/catalogue/Wells"), kWells);
    WritePackage(Root + QStringLiteral("server/catalogue/Soundings"), kSoundings);
    // Packs the contents of a folder and returns the bytes of the zip, which lies under server/
    // and is named after the folder. The folder itself isn't part of the entries, so server/Wells
    // needs an inner Wells folder to give the archive a group folder.
    const auto zipOf = [this](const QString& folder) {
        const QString zip = Root + QStringLiteral("server/") + QFileInfo(folder).fileName() + QStringLiteral(".zip");
        EXPECT_TRUE(ZipOneFolder(folder + u'/', folder + u'/', zip, 0));
        QFile file(zip);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    // The catalogue holds both groups, but only Wells gets an archive of its own below, so the
    // download of Soundings.zip has to fail.
    server.Files.insert("/ObjectTypes/8/ObjectTypesAll.zip", zipOf(Root + QStringLiteral("server/catalogue")));
    WritePackage(Root + QStringLiteral("server/Wells/Wells"), kWells);
    server.Files.insert("/ObjectTypes/8/Wells.zip", zipOf(Root + QStringLiteral("server/Wells")));
    SetObjectTypeServerBaseUrl(server.Base());

    NewForm();
    QTest::mouseClick(Form->BtnWeb, Qt::LeftButton);
    EXPECT_EQ(Leaves(), (QStringList{"Cone test", "Well", "Piezometer"}));
    EXPECT_TRUE(Form->m_Http);
    ASSERT_EQ(Form->m_DelList.size(), 1);
    const QString unpacked = Form->m_DelList[0];
    Check(QStringLiteral("Well"));
    Check(QStringLiteral("Piezometer"));
    Check(QStringLiteral("Cone test"));
    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    // Well and Piezometer share the group Wells, so three ticked types lead to two group requests
    // after the catalogue. Soundings is asked for first, and its failure doesn't stop Wells.
    EXPECT_EQ(server.Asked, (QStringList{"/ObjectTypes/8/ObjectTypesAll.zip", "/ObjectTypes/8/Soundings.zip",
                                         "/ObjectTypes/8/Wells.zip"}));
    EXPECT_EQ(Form->LastResult().Installed, (QStringList{"WELL", "PIEZO"}));
    EXPECT_EQ(Form->LastResult().Failed, QStringList{"CPT"}) << "its group is not on the server";
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("CPT")));
    CloseForm();
    EXPECT_FALSE(QFileInfo::exists(unpacked));
    // The address is a global setting that points to this test's own server, which ends with the
    // test, so it is withdrawn here.
    SetObjectTypeServerBaseUrl(QString());
}

TEST_F(LTManagerTest, RegisteredAsTheObjectTypeManagerMethod)
{
    TKolvexMethodHandler handler(*MainWindow());
    RegisterConfigFrameMethods(handler);
    const TKolvexMethodRegistration* registration = handler.Registration(CWT_ManagLT);
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->ShowType, CWS_Modal);
    ASSERT_NE(registration->MethodClass, nullptr);
    EXPECT_STREQ(registration->MethodClass->ClassName, "TLTManager");
}

// Start-up mode after a new installation: the install source of the main ini file.
class LTManagerStartupTest : public LTManagerTest {
protected:
    // Dir exists from construction on, so its path is known when SetUp asks for the lines. The
    // install folder itself is left to the tests, which may create it or not.
    QByteArray IniLines() const override
    {
        return "InstallSource=" + (Dir.path() + QStringLiteral("/install")).toUtf8() + "\r\n";
    }
};

TEST_F(LTManagerStartupTest, PreselectsTheTypesOfDefaultLst)
{
    const QString objects = Root + QStringLiteral("install/KOLVEX/OBJECTS/");
    WritePackage(objects + QStringLiteral("ENGLISH/Wells"), kWells);
    WritePackage(objects + QStringLiteral("GERMAN/Soundings"), kSoundings);
    // The list names types by caption, not by descriptor. The blank line and the name Unknown fit
    // no type and are passed over, which leaves Piezometer as the one ticked type.
    WriteTestFile(objects + QStringLiteral("ENGLISH/default.lst"), "Piezometer\r\n\r\nUnknown\r\n");
    NewForm();
    // The flag is set before InitAfterShow, which then fills the tree from the install source and
    // prepares the message for the first activation.
    Form->ReadObjectsListV7 = true;
    Form->InitAfterShow();
    EXPECT_EQ(Form->BtnEdit_SelDir->text(), objects);
    EXPECT_EQ(Node(QStringLiteral("Piezometer"))->StateIndex(), int(kns_Checked));
    EXPECT_EQ(Node(QStringLiteral("Well"))->StateIndex(), int(kns_Unchecked));
    EXPECT_EQ(Form->TV->Selected(), Node(QStringLiteral("ENGLISH")));
    EXPECT_TRUE(Form->ButtonOK->isEnabled());
    EXPECT_EQ(Form->ActivateMsg, MessageText(4581) + QStringLiteral("\n\n") + MessageText(4582));
    // The activation is called directly and twice, as if the user had left the window and come
    // back; the message may appear once.
    Form->FormActivate();
    Form->FormActivate();
    ASSERT_EQ(Interaction.Notices.size(), 1) << "only on the first activation";
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(1994));

    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(Form->LastResult().Installed, QStringList{"PIEZO"});
    EXPECT_EQ(Form->ModalResult(), mrOk) << "start-up mode closes the window";
}

TEST_F(LTManagerStartupTest, WithoutTheInstallSourceTheTreeStaysEmpty)
{
    // The ini line names a folder that this test doesn't create. The second part of the message
    // changes with that: 5439 in place of 4582.
    NewForm();
    Form->ReadObjectsListV7 = true;
    Form->InitAfterShow();
    EXPECT_TRUE(Leaves().isEmpty());
    EXPECT_EQ(Form->ActivateMsg, MessageText(4581) + QStringLiteral("\n\n") + MessageText(5439));
    Form->FormActivate();
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, Form->ActivateMsg);
}

// ---- The dialog behind ObjectTypeNeeded ----

class ObjectTypeNeededDialogTest : public LTManagerTest {
protected:
    void SetUp() override
    {
        LTManagerTest::SetUp();
        SetKolvexObjectTypeInstaller(&ShowObjectTypeNeededDialog);
    }
    void TearDown() override
    {
        // Installer and silent mode are global and would reach into later tests, so both are reset
        // before the base fixture goes down.
        SetKolvexObjectTypeInstaller({});
        UiContext::Get().SetSilentMode(false);
        LTManagerTest::TearDown();
    }
};

TEST_F(ObjectTypeNeededDialogTest, InstalledTypesAndSilentModeShowNoDialog)
{
    TModalDialogDriver driver(2000);
    // BOREHOLE is in the system library, so the answer is true without a dialog. WELL is missing,
    // and in silent mode that gives a plain false.
    EXPECT_TRUE(ObjectTypeNeeded(QStringLiteral("BOREHOLE"), nullptr));
    UiContext::Get().SetSilentMode(true);
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("WELL"), nullptr));
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ObjectTypeNeededDialogTest, OffersTheInstallAndClosesWithCancel)
{
    TKOwned<TKClass_ObjectTypeDefinitions> project = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    AddSimpleType(*project, QStringLiteral("WELL"), QStringLiteral("Well"));
    TModalDialogDriver driver;
    QString name;
    // Starts as the opposite of the expected result, so a handler that never ran would be noticed.
    bool okVisible = false;
    // ObjectTypeNeeded blocks until the dialog closes, so the handler is given beforehand and runs
    // inside that call. It reads the widgets while the dialog is open and has to close it.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* web = qobject_cast<TDlg_Sys_ObjectTypeWeb*>(dialog);
        ASSERT_NE(web, nullptr);
        name = web->LTName->text();
        okVisible = web->ButtonOK->isVisible();
        EXPECT_EQ(web->NeededObjectType, QStringLiteral("WELL"));
        EXPECT_EQ(web->windowTitle(), MessageText(1994));
        EXPECT_EQ(web->ButtonOK->text(), MessageText(1718));
        QTest::mouseClick(web->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("WELL"), project.get()));
    EXPECT_EQ(name, QStringLiteral("Well [WELL]"));
    EXPECT_TRUE(okVisible);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        name = static_cast<TDlg_Sys_ObjectTypeWeb*>(dialog)->LTName->text();
        QTest::mouseClick(static_cast<TDlg_Sys_ObjectTypeWeb*>(dialog)->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("GAUGE"), nullptr));
    EXPECT_EQ(name, QStringLiteral("??? [GAUGE]"));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ObjectTypeNeededDialogTest, InstallsFromTheServerAndPostsTheRefresh)
{
    TFileServer server;
    WritePackage(Root + QStringLiteral("server/catalogue/Wells"), kWells);
    const auto zipOf = [this](const QString& folder) {
        const QString zip = Root + QStringLiteral("server/") + QFileInfo(folder).fileName() + QStringLiteral(".zip");
        EXPECT_TRUE(ZipOneFolder(folder + u'/', folder + u'/', zip, 0));
        QFile file(zip);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    server.Files.insert("/ObjectTypes/8/ObjectTypesAll.zip", zipOf(Root + QStringLiteral("server/catalogue")));
    WritePackage(Root + QStringLiteral("server/Wells/Wells"), kWells);
    server.Files.insert("/ObjectTypes/8/Wells.zip", zipOf(Root + QStringLiteral("server/Wells")));
    SetObjectTypeServerBaseUrl(server.Base());
    // The hook posts the command instead of sending it, so it reaches the main window's list only
    // when ProcessEvents runs below.
    SetObjectTypesInstalledHook([] { PostMainWindowCommand(70, 0); });
    MainWindow()->ClearCommands();

    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        QTest::mouseClick(static_cast<TDlg_Sys_ObjectTypeWeb*>(dialog)->ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ObjectTypeNeeded(QStringLiteral("WELL"), nullptr));
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("WELL")));
    ProcessEvents();
    EXPECT_TRUE(MainWindow()->CommandNumbers().contains(70));
    SetObjectTypesInstalledHook({});
    SetObjectTypeServerBaseUrl(QString());
}

// Without the right to edit the system configuration only the close button is offered.
class ObjectTypeNeededNoRightTest : public ObjectTypeNeededDialogTest {
protected:
    QByteArray IniLines() const override { return "SysObjChange=0\r\n"; }
};

TEST_F(ObjectTypeNeededNoRightTest, OnlyTheCloseButton)
{
    TModalDialogDriver driver;
    // Starts as true, so the check for false below needs the handler to have run.
    bool okVisible = true;
    QString cancel, text;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* web = static_cast<TDlg_Sys_ObjectTypeWeb*>(dialog);
        okVisible = web->ButtonOK->isVisible();
        cancel = web->ButtonCancel->text();
        text = web->LB2->text();
        QTest::mouseClick(web->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("WELL"), nullptr));
    EXPECT_FALSE(okVisible);
    EXPECT_EQ(cancel, MessageText(2884));
    EXPECT_EQ(text, MessageText(4607) + QStringLiteral("\n\n") + MessageText(4715));
}

} // namespace
} // namespace Meth_loctype_install_update_test
