// The object-type manager (offscreen) over the compiled objects folder: its folder choice lists
// and installs K1BORLOG into an installation without types, and its start-up mode preselects the
// type of the language's "default.lst".
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeInstall.h"
#include "config/frames/Meth_loctype_install_update.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/UGL_REG.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/tools/ObjectTypePackage_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>

namespace K1BORLOG_install_test {
namespace {

using namespace Qt::StringLiterals;

// An installation of the build's folder step without the type, its install source naming the
// compiled objects, with the object-type manager.
class K1BORLOGManagerTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        Installation.Start(false);
        // A failed ASSERT inside Start leaves only Start, so the failure is asked for here before
        // the base set-up builds on the installation.
        if (HasFatalFailure())
            return;
        TKolvexUiTest::SetUp();
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
    }
    // Undoes SetUp backwards: the form goes while the user interface still stands, and the
    // installation's folder goes last. It also runs after a failed SetUp, hence the test for a
    // form.
    void TearDown() override
    {
        if (Form)
            Form->Free();
        Form = nullptr;
        FGuard.reset();
        TKolvexUiTest::TearDown();
        Installation.Stop();
    }
    // The form is kept in Form for TearDown to free, so a test calls this once; a second call
    // would lose the first form.
    TLTManager* NewForm()
    {
        Form = TKolvexSubForm::Create<TLTManager>(nullptr);
        return Form;
    }
    // Null when the tree has no such node, so a test asserts the result before it dereferences it.
    TKolvexTreeNode* Node(const QString& caption) const { return Form->TV->FindNodeByCaption(caption, true, false); }
    // A click on the node's check box, as a user gives it.
    void ClickCheckBox(TKolvexTreeNode* node) const
    {
        // The node is brought into view first, because the click goes to a position in the
        // viewport and a node scrolled away has none there.
        Form->TV->scrollToItem(node);
        const QRect box = Form->TV->StateIconRect(node);
        ASSERT_TRUE(box.isValid()) << "the node shows a check box";
        QTest::mouseClick(Form->TV->viewport(), Qt::LeftButton, {}, box.center());
    }
    QStringList InstalledFiles() const
    {
        // Keeps the order of K1BORLOGPackageFiles, so a result equal to that list means that no
        // package file is absent. Other files in the system library go unnoticed.
        QStringList present;
        for (const QString& name : K1BORLOGPackageFiles())
            if (QFileInfo::exists(Installation.Syslib() + name))
                present.append(name);
        return present;
    }

    TK1BORLOGInstallation Installation;
    TKRecordingInteraction Interaction;
    TLTManager* Form = nullptr;

private:
    // Built from Interaction and declared after it, so it is gone before the object it refers to.
    std::unique_ptr<TKInteractionGuard> FGuard;
};

// Takes the path of a user from the typed folder to the finished install. The second round
// installs over the existing type and must still leave one definition, not two.
TEST_F(K1BORLOGManagerTest, FolderChoiceShowsTheTypeAndInstallsItTwice)
{
    // Without this start value the count of 1 after the install would prove nothing.
    ASSERT_EQ(ObjectTypeDefinitions()->ObjectTypeCount(), 0);
    NewForm();
    Form->BtnEdit_SelDir->setText(CompiledObjectsFolder());
    // Setting the text alone is not the user's action; the Return key is what confirms the folder.
    QTest::keyClick(Form->BtnEdit_SelDir, Qt::Key_Return);

    // "Object types" > ENGLISH > K1BORLOG > the type.
    ASSERT_EQ(Form->TV->topLevelItemCount(), 1);
    const TKolvexTreeNode* root = Form->TV->TopNode(0);
    EXPECT_EQ(root->Text(), MessageText(1982));
    EXPECT_EQ(root->ImageIndex(), 170);
    ASSERT_EQ(root->Count(), 1);
    const TKolvexTreeNode* language = root->Item(0);
    EXPECT_EQ(language->Text(), u"ENGLISH"_s);
    EXPECT_EQ(language->ImageIndex(), 129);
    ASSERT_EQ(language->Count(), 1);
    const TKolvexTreeNode* folder = language->Item(0);
    EXPECT_EQ(folder->Text(), u"K1BORLOG"_s);
    EXPECT_EQ(folder->ImageIndex(), 129);
    ASSERT_EQ(folder->Count(), 1);
    TKolvexTreeNode* type = folder->Item(0);
    EXPECT_EQ(type->Text(), u"Borehole"_s);
    EXPECT_EQ(type->ImageIndex(), 171);
    EXPECT_EQ(type->StateIndex(), int(kns_Unchecked));
    // Data is an untyped pointer, so this cast relies on the nodes at type level carrying a
    // TObjectTypeEntry.
    EXPECT_EQ(static_cast<const TObjectTypeEntry*>(type->Data())->LTPDesc, u"K1BORLOG"_s);

    // The check box is ticked by a click and by Space on the selected node; OK follows it.
    Form->show();
    // The clicks need real rectangles, which the tree has once its window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
    ClickCheckBox(type);
    EXPECT_EQ(type->StateIndex(), int(kns_Checked));
    EXPECT_TRUE(Form->ButtonOK->isEnabled());
    ClickCheckBox(type);
    EXPECT_EQ(type->StateIndex(), int(kns_Unchecked));
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
    // The key acts on the selected node of the focused tree, so both are set before Space is sent.
    Form->TV->SetSelected(type);
    Form->TV->setFocus();
    QTest::keyClick(Form->TV, Qt::Key_Space);
    EXPECT_EQ(type->StateIndex(), int(kns_Checked));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Round 1 finds the node ticked by Space. Round 2 clicks only if the install has cleared
        // the tick, since a blind click would untick a node still checked.
        if (type->StateIndex() != int(kns_Checked))
            ClickCheckBox(type);
        ASSERT_TRUE(Form->ButtonOK->isEnabled());
        QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
        EXPECT_EQ(Form->LastResult().Installed, QStringList{u"K1BORLOG"_s});
        EXPECT_TRUE(Form->LastResult().Failed.isEmpty()) << Form->LastResult().Errors.join(u'\n').toStdString();
        EXPECT_EQ(InstalledFiles(), K1BORLOGPackageFiles());
        EXPECT_EQ(ObjectTypeDefinitions()->ObjectTypeCount(), 1);
        EXPECT_NE(ObjectTypeDefinitions()->FindObjectType(u"K1BORLOG"_s, true), nullptr);
        // Usable at once: the registrations and the configuration of the run know the type.
        EXPECT_NE(SystemDictionaryRegistration()->GetRegistrationItemByDescriptor(u"K1TESTTY"_s), nullptr);
        EXPECT_NE(SystemInputMaskRegistration()->GetRegistrationItemByDescriptor(u"K1BORGEN"_s), nullptr);
        EXPECT_NE(UGLConfigs()->FindUGL(UGLGroundConfigName), nullptr);
    }
    // The system library's definitions read back with the type.
    TKOwned<TKClass_ObjectTypeDefinitions> saved = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // Read into a fresh root from the folder, so the result does not come from the definitions
    // already in memory.
    saved->LoadFromFolder(Installation.Syslib());
    EXPECT_EQ(saved->ObjectTypeCount(), 1);
    EXPECT_NE(saved->FindObjectType(u"K1BORLOG"_s, true), nullptr);
}

// A ZIP file of the package: its types are listed under the file's name, ticked and installed;
// after the install the system tree's nodes are refreshed.
TEST_F(K1BORLOGManagerTest, AZipFileIsListedByItsNameAndInstalled)
{
    const QString package = CompiledObjectsFolder() + u"ENGLISH/K1BORLOG/"_s;
    ASSERT_TRUE(QFileInfo(package + u"LTPDEF.SYS"_s).isFile());
    const QString zip = Installation.Root + u"bh-type.zip"_s;
    TStringList folders;
    folders.Add(package);
    ASSERT_TRUE(ZipFoldersToFile(folders, nullptr, package, zip, 0));
    TKolvexMainWindowStub* main = MainWindow();
    // Emptied here so that a refresh recorded earlier cannot satisfy the check at the end.
    main->ClearCommands();
    NewForm();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    Form->BtnEdit_SelZip->setText(zip);
    QTest::keyClick(Form->BtnEdit_SelZip, Qt::Key_Return);
    ASSERT_EQ(Form->TV->topLevelItemCount(), 1);
    const TKolvexTreeNode* root = Form->TV->TopNode(0);
    ASSERT_EQ(root->Count(), 1);
    EXPECT_EQ(root->Item(0)->Text(), u"bh-type"_s) << "the source is named by its file";
    // Found by caption and not by position, as the depth of the type's node below the file's node
    // is not what this test is about.
    TKolvexTreeNode* type = Node(u"Borehole"_s);
    ASSERT_NE(type, nullptr);
    ClickCheckBox(type);
    ASSERT_TRUE(Form->ButtonOK->isEnabled());
    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(Form->LastResult().Installed, QStringList{u"K1BORLOG"_s});
    EXPECT_EQ(InstalledFiles(), K1BORLOGPackageFiles());
    EXPECT_NE(ObjectTypeDefinitions()->FindObjectType(u"K1BORLOG"_s, true), nullptr);
    // Pending events run before the commands are read, so a refresh that was posted and not sent
    // directly is counted too.
    ProcessEvents();
    bool refreshed = false;
    // Other commands may be recorded as well; one refresh among them is enough.
    for (const auto& command : main->Commands())
        refreshed |= command.first == kmc_RefreshSystemNodes;
    EXPECT_TRUE(refreshed) << "the system tree is refreshed";
}

TEST_F(K1BORLOGManagerTest, StartupModePreselectsTheTypeOfDefaultLst)
{
    // No folder is typed in this test, so the configured install source has to supply it.
    ASSERT_FALSE(ProgramConfig()->ConfigSystem()->InstallSource().isEmpty());
    NewForm();
    // Set before InitAfterShow, which the test calls itself because it does not show the form.
    Form->ReadObjectsListV7 = true;
    Form->InitAfterShow();
    // Both paths are cleaned, so "a/b/" and "a/b" count as the same folder.
    EXPECT_EQ(QDir::cleanPath(Form->BtnEdit_SelDir->text()), QDir::cleanPath(CompiledObjectsFolder()));
    ASSERT_NE(Node(u"Borehole"_s), nullptr);
    EXPECT_EQ(Node(u"Borehole"_s)->StateIndex(), int(kns_Checked));
    // The type is ticked, but the selection stands on its language node; the two states are
    // independent.
    EXPECT_EQ(Form->TV->Selected(), Node(u"ENGLISH"_s));
    EXPECT_TRUE(Form->ButtonOK->isEnabled());
    EXPECT_EQ(Form->ActivateMsg, MessageText(4581) + u"\n\n"_s + MessageText(4582));

    QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(Form->LastResult().Installed, QStringList{u"K1BORLOG"_s});
    EXPECT_EQ(Form->ModalResult(), mrOk) << "start-up mode closes the window";
    EXPECT_EQ(InstalledFiles(), K1BORLOGPackageFiles());
}

} // namespace
} // namespace K1BORLOG_install_test
