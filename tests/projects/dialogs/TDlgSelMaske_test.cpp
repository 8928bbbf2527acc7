/*
 * Tests the dialog that lets the user choose an input mask, together with the mask registry behind
 * it. The fixture writes small mask files into a temporary folder, registers them and groups them
 * into mask lists, and each test then opens the dialog through SelectInputMask or the registry.
 * Because the dialog is modal, a test queues its actions on a TModalDialogDriver before the call
 * that opens it, and checks the result once that call has returned. The display size is kept in
 * the system registry, so SetUp writes a known value before each test.
 */
#include "projects/dialogs/TDlgSelMaske.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "projects/ProjectsStart.h"
#include "projects/dialogs/ProjectsDialogsStart.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TDlgSelMaske_test {
namespace {

// Holds a registry with two general-data forms, one grid mask and one grid mask that has no file.
// The masks are reached through the lists BH_HEAD, GRIDTAB and BADGRID.
class SelMaskeTest : public TKolvexUiTest {
protected:
    // The classes are registered before any mask is created, and the folder is set before masks
    // are added, because AddMask writes its file there.
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterProjectsClasses();
        });
        ASSERT_TRUE(FTemp.isValid());
        // The trailing slash matters: AddMask and the tests append the file name directly, as in
        // FFolder + "FORM2.KBM".
        FFolder = FTemp.path() + u'/';
        CreateSystemInputMaskRegistration();
        FRegistry = SystemInputMaskRegistration();
        FRegistry->MaskFolder = FFolder;
        AddMask(u"FORM1"_s, u"Form one"_s, kmaskt_GeneralData, true);
        AddMask(u"FORM2"_s, u"Form two"_s, kmaskt_GeneralData, false);
        AddMask(u"GRID1"_s, u"Grid"_s, kmaskt_GridData, false);
        // Registered without a file, so the mask appears in its list but cannot be loaded.
        AddMask(u"BROKEN"_s, u"Broken"_s, kmaskt_GridData, false, false);
        FRegistry->AddToMaskLists(u"BH_HEAD"_s, u"FORM1"_s);
        FRegistry->AddToMaskLists(u"BH_HEAD"_s, u"FORM2"_s);
        FRegistry->AddToMaskLists(u"GRIDTAB"_s, u"GRID1"_s);
        FRegistry->AddToMaskLists(u"BADGRID"_s, u"BROKEN"_s);
        FRegistry->SaveRegistration();
        // Starts each test from size 0, so a test that cancels can check that the stored value is
        // still 0.
        WriteSize(0);
    }
    // The hooks and the grid's registration are taken out before the registry they lead to is
    // freed. FRegistry must not be used after that.
    void TearDown() override
    {
        RemoveProjectsDialogHooks();
        RemoveProjectsGridMaskRegistration();
        FreeSystemInputMaskRegistration();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // Registers a mask and, unless withFile is false, writes its file with one page holding a
    // single DEPTH edit. The grid test reads the help texts of that edit back.
    void AddMask(const QString& descriptor, const QString& name, TKolvexMaskType kind, bool primary,
                 bool withFile = true)
    {
        auto* item = ObjectAs<TKClass_InputMaskRegistrationItem>(
            FRegistry->GetRegistrationItems()->AddClassToCollection(ClassOf<TKClass_InputMaskRegistrationItem>()));
        item->SetMaskDescriptor(descriptor);
        item->SetMaskName(name);
        item->SetMaskType(kind);
        item->SetSecondaryMask(primary);
        if (!withFile)
            return;
        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetDescriptor(descriptor);
        mask->SetName(name);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        edit->SetFieldName(u"DEPTH"_s);
        edit->SetShortHelp(u"Depth"_s);
        edit->SetLongHelp(u"Depth below ground"_s);
        mask->SaveKolvexClassToFile(FFolder + descriptor + u".KBM"_s);
    }
    static void WriteSize(qint32 size)
    {
        WriteSystemRegistryInteger(MaskDisplaySizeSubKey(), MaskDisplaySizeSection(), MaskDisplaySizeName(), size);
    }
    // The default of -1 tells a missing value from a stored 0.
    static qint32 StoredSize()
    {
        return ReadSystemRegistryInteger(MaskDisplaySizeSubKey(), MaskDisplaySizeSection(), MaskDisplaySizeName(), -1);
    }
    QStringList Names(const QString& search, TKolvexMaskType kind) const
    {
        QStringList names;
        FRegistry->GetMaskNames(search, kind, names);
        return names;
    }
    // Selects the item of the descriptor and clicks the button (or double-clicks the item).
    static TModalDialogDriver::TAction Choose(const QString& descriptor, bool enlarged, bool doubleClick = false)
    {
        // The action runs later, inside the modal call, so it captures its arguments by value; a
        // reference to the caller's temporary string would no longer be valid then.
        return [=](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlgSelMaske*>(widget);
            // A failed ASSERT leaves just this action, not the test that queued it.
            ASSERT_NE(dialog, nullptr);
            (enlarged ? dialog->RB2 : dialog->RB1)->setChecked(true);
            TKolvexListItem* item = dialog->DescView->FindItemByDesc(descriptor);
            ASSERT_NE(item, nullptr);
            dialog->DescView->SelectItem(item, true);
            // The double click is emitted as a signal and takes the place of the OK click, so both
            // ways of accepting share the same setup.
            if (doubleClick)
                Q_EMIT dialog->DescView->itemDoubleClicked(item, 0);
            else
                dialog->ButtonOK->click();
        };
    }

    // The folder and the mask files in it are removed when the fixture is destroyed, which is
    // after TearDown.
    QTemporaryDir FTemp;
    QString FFolder;
    // Not owned here: set from the system registration in SetUp and freed in TearDown.
    TKClass_InputMaskRegistration* FRegistry = nullptr;
};

// Two windows are expected in this order: first the hint, closed with the button named by message
// 1651, then the dialog with an empty list.
TEST_F(SelMaskeTest, EmptyListShowsTheHintAndCancelChoosesNone)
{
    TModalDialogDriver driver;
    driver.ExpectClick(MessageText(1651));
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DescView->Count(), 0);
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(SelectInputMask(*FRegistry, {}, kmaskt_GeneralData));
    ASSERT_EQ(driver.Records().size(), 2);
    // Both texts are simplified, so line breaks and repeated blanks do not decide the comparison.
    EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(2679).simplified());
    EXPECT_EQ(driver.Records()[0].Title, u"Input form"_s);
    EXPECT_EQ(driver.Records()[1].Title, u"Input form"_s);
    EXPECT_EQ(StoredSize(), 0);
}

TEST_F(SelMaskeTest, ListShowsCaptionsAndDescriptorsAndSelectsTheLastUsedMask)
{
    // Stored in lower case on purpose: the dialog still has to select FORM2, so the lookup ignores
    // case.
    FRegistry->LastUsedMasks[kmaskt_GeneralData] = u"form2"_s;
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Buttons, (QStringList{u"OK"_s, u"Cancel"_s}));
        ASSERT_EQ(dialog->DescView->Count(), 2);
        EXPECT_EQ(dialog->DescView->Item(0)->Caption().trimmed(), u"Form one"_s);
        EXPECT_EQ(dialog->DescView->Item(0)->SubItem(0), u"FORM1"_s);
        EXPECT_EQ(dialog->DescView->SelectedDesc(), u"FORM2"_s);
        EXPECT_TRUE(dialog->RB1->isChecked());
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(SelectInputMask(*FRegistry, Names(u"BH_HEAD"_s, kmaskt_GeneralData), kmaskt_GeneralData));
    EXPECT_EQ(driver.Unexpected().size(), 0);
}

TEST_F(SelMaskeTest, OkWithoutSelectionStaysOpen)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->DescView->UnSelectAll();
        // With nothing selected the click must leave the modal result at mrNone; the dialog then
        // needs the explicit Cancel below, or the modal call would not return.
        dialog->ButtonOK->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->ModalResult(), mrNone);
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(SelectInputMask(*FRegistry, Names(u"BH_HEAD"_s, kmaskt_GeneralData), kmaskt_GeneralData));
    EXPECT_EQ(StoredSize(), 0);
}

TEST_F(SelMaskeTest, OkReloadsTheChosenMaskAndStoresTheDisplaySize)
{
    struct Case {
        const char* Name;
        bool Enlarged;
        bool DoubleClick;
        qint32 Stored;
    };
    const Case cases[] = {{"normal, OK", false, false, 0}, {"enlarged, double click", true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The size starts at the opposite of the expected one: the enlarged case goes from 0 to 1,
        // the normal case from 1 to 0. A dialog that stored nothing would fail in both cases.
        WriteSize(c.Enlarged ? 0 : 1);
        // Holding the mask over the dialog keeps the old instance alive, so it can be compared
        // with the newly read one.
        TKolvexSharedMask held = FRegistry->LoadKolvexMask(u"FORM2"_s);
        TModalDialogDriver driver;
        driver.Expect(Choose(u"FORM2"_s, c.Enlarged, c.DoubleClick));
        TKolvexSharedMask chosen =
            SelectInputMask(*FRegistry, Names(u"BH_HEAD"_s, kmaskt_GeneralData), kmaskt_GeneralData);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Descriptor(), u"FORM2"_s);
        // Read again from the file; the editor's instance stays valid.
        EXPECT_NE(chosen, held);
        EXPECT_EQ(held->Name(), u"Form two"_s);
        EXPECT_EQ(FRegistry->FindLoadKolvexMask(u"FORM2"_s), chosen);
        EXPECT_EQ(FRegistry->LastUsedMasks[kmaskt_GeneralData], u"FORM2"_s);
        EXPECT_EQ(StoredSize(), c.Stored);
        // The stored size does not change masks of this run.
        EXPECT_EQ(FRegistry->EditDimension, 0);
    }
}

TEST_F(SelMaskeTest, MaskThatCannotBeReadIsReportedAndTheDialogStaysOpen)
{
    bool stayedOpen = false;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->DescView->SelectItem(dialog->DescView->FindItemByDesc(u"BROKEN"_s), true);
        dialog->ButtonOK->click();
        // Taken before Cancel is clicked, because afterwards the dialog would be closed in any
        // case.
        stayedOpen = dialog->isVisible() && dialog->ModalResult() == mrNone;
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(SelectInputMask(*FRegistry, Names(u"BADGRID"_s, kmaskt_GridData), kmaskt_GridData));
    EXPECT_TRUE(stayedOpen);
    // One window means the selection dialog alone: the failure opens no message box of its own.
    EXPECT_EQ(driver.Records().size(), 1);
    // Reported through the application's exception handler.
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions[0].contains(u"BROKEN.KBM"_s));
    Exceptions.clear();
    EXPECT_EQ(StoredSize(), 0);
}

// A mask whose file was damaged since it was loaded stays loaded: the new one replaces it only
// once it has been read.
TEST_F(SelMaskeTest, ADamagedFileKeepsTheLoadedMask)
{
    TKolvexSharedMask held = FRegistry->LoadKolvexMask(u"FORM2"_s);
    ASSERT_TRUE(held);
    QFile file(FFolder + u"FORM2.KBM"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file still exists and can be opened, but its content is no mask; this is a read failure,
    // unlike the missing file of BROKEN.
    file.write("no mask");
    file.close();
    bool stayedOpen = false;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->DescView->SelectItem(dialog->DescView->FindItemByDesc(u"FORM2"_s), true);
        dialog->ButtonOK->click();
        stayedOpen = dialog->isVisible() && dialog->ModalResult() == mrNone;
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(SelectInputMask(*FRegistry, Names(u"BH_HEAD"_s, kmaskt_GeneralData), kmaskt_GeneralData));
    EXPECT_TRUE(stayedOpen);
    // The read error is reported; the mask of before stays the registry's.
    EXPECT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    // Comparing with the held instance shows that the registry kept the very same mask, not a new
    // one with the same descriptor.
    EXPECT_EQ(FRegistry->FindLoadKolvexMask(u"FORM2"_s), held);
    EXPECT_EQ(FRegistry->LoadedMaskCount(), 1);
}

TEST_F(SelMaskeTest, RegistryDialogStepsShowTheDialogThroughTheHook)
{
    bool changed = false;
    // Without an installed hook there is no dialog to show, so the call answers false.
    EXPECT_FALSE(FRegistry->SelectNewKolvexEditMask(u"BH_HEAD"_s, kmaskt_GeneralData, changed, true));
    InstallProjectsDialogHooks();
    TModalDialogDriver driver;
    driver.Expect(Choose(u"FORM1"_s, false));
    EXPECT_TRUE(FRegistry->SelectNewKolvexEditMask(u"BH_HEAD"_s, kmaskt_GeneralData, changed, true));
    EXPECT_TRUE(changed);
    // The choice made in the dialog also becomes the mask remembered for this list and mask type.
    EXPECT_EQ(FRegistry->GetIniMask(u"BH_HEAD"_s, kmaskt_GeneralData), u"FORM1"_s);
    EXPECT_EQ(driver.Records().size(), 1);
}

TEST_F(SelMaskeTest, GridAsksTheInstalledRegistryForTheTablesGridMask)
{
    // Before the grid registration is installed no mask is found, even though GRIDTAB has one in
    // the registry.
    EXPECT_FALSE(TryLoadGridMask(u"GRIDTAB"_s));
    InstallProjectsGridMaskRegistration();
    // Both the table name and the field name further down are given in lower case and must still
    // match.
    std::shared_ptr<IKolvexGridMask> grid = TryLoadGridMask(u"gridtab"_s);
    ASSERT_TRUE(grid);
    QString shortHelp;
    QString longHelp;
    EXPECT_TRUE(grid->FindItem_Edit(u"depth"_s, shortHelp, longHelp));
    EXPECT_EQ(shortHelp, u"Depth"_s);
    EXPECT_EQ(longHelp, u"Depth below ground"_s);
    EXPECT_FALSE(grid->FindItem_Edit(u"OTHER"_s, shortHelp, longHelp));
    // Two different failures give the same result: NOLIST has no mask list, while the mask of
    // BADGRID has no file.
    EXPECT_FALSE(TryLoadGridMask(u"NOLIST"_s));
    EXPECT_FALSE(TryLoadGridMask(u"BADGRID"_s));
    // The grid's mask stays valid when the registry lets go of it.
    FreeSystemInputMaskRegistration();
    EXPECT_TRUE(grid->FindItem_Edit(u"DEPTH"_s, shortHelp, longHelp));
    EXPECT_FALSE(TryLoadGridMask(u"GRIDTAB"_s));
}

} // namespace
} // namespace TDlgSelMaske_test
