// The well-design copy dialog against a SQLite project database: the objects offered (standard
// layer types only, never the edited object, the same number of another project), OK only
// with entries, and a load failure closing without an object.
#include "layers/editor/DLG_BaseEdit_GetAusbau.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "layers/editor/Meth_BaseEdit_RunState.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "ui/controls/KolvexVisComponents.h"

#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_GetAusbau_test {
namespace {

// Tests run against a project whose register SetUp fills with four objects of PRJ001. Listed
// builds a dialog for a destination project and number, gives it the project as source and has it
// fill its list, so no window needs to be open. The tests then read the list through Entries or
// call the OK handler directly, and judge the outcome by ModalResult and SourceLoc. The fixture
// owns one dialog at a time: Listed frees the one before it and TearDown frees the last.
class GetAusbauTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here. TearDown still runs after this return, which is why it tests FUi for null.
        if (IsSkipped() || HasFatalFailure())
            return;
        FUi = std::make_unique<TUiHarness>();
        FUi->Start();
        ResetBaseEditRunState();
        // The names are chosen so that sorting by text (Alpha 2, Mid 4, Zeta 1) gives another
        // order than sorting by number. Object 3 is the one type the dialog must not offer.
        AddRegisterRow(u"PRJ001"_s, 1, u"SSGKRZV1"_s, 0, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"B1"_s, u"Zeta 1"_s);
        AddRegisterRow(u"PRJ001"_s, 2, u"SSGSTDV1"_s, 0, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"B2"_s, u"Alpha 2"_s);
        AddRegisterRow(u"PRJ001"_s, 3, u"K1BORLOG"_s, 0, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"B3"_s, u"Log 3"_s);
        AddRegisterRow(u"PRJ001"_s, 4, u"ABDBSEP3"_s, 0, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"B4"_s, u"Mid 4"_s);
    }
    void TearDown() override
    {
        // The dialog is a widget, so it goes while the UI harness is still running.
        if (Dialog)
            Dialog->Free();
        ResetBaseEditRunState();
        if (FUi)
            FUi->Stop();
        FUi.reset();
        DatabaseProjectFixture::TearDown();
    }
    // Frees the dialog of an earlier call, so a pointer returned before is dead after the next
    // call. The three properties have to be set before ShowLocationList, which builds the entries
    // from them.
    TDlgGetAusbau* Listed(const QString& destPrjID, qint32 destLocID)
    {
        if (Dialog)
            Dialog->Free();
        Dialog = TKolvexSubForm::Create<TDlgGetAusbau>();
        Dialog->DestPrjID = destPrjID;
        Dialog->DestLocID = destLocID;
        Dialog->SourcePrj = &Project();
        Dialog->ShowLocationList();
        return Dialog;
    }
    // Keeps the order of the view, so comparing with an expected list checks the sorting as well.
    static QStringList Entries(const TKolvexListView* view)
    {
        QStringList captions;
        for (int i = 0; i < view->Count(); ++i)
            captions.append(view->Item(i)->Caption());
        return captions;
    }

    TDlgGetAusbau* Dialog = nullptr;
    std::unique_ptr<TUiHarness> FUi;
};

TEST_P(GetAusbauTest, ListsStandardLayerObjectsButNeverTheEditedOne)
{
    TDlgGetAusbau* dialog = Listed(u"PRJ001"_s, 2);
    // A caption is the object's name, four spaces and its number in brackets: object 4 gives "Mid
    // 4    [4]".
    EXPECT_EQ(Entries(dialog->LocListView), (QStringList{u"Mid 4    [4]"_s, u"Zeta 1    [1]"_s}))
        << "sorted by text, without the edited object 2 and the borehole log";
    EXPECT_EQ(dialog->LocListView->Item(0)->ImageIndex(), 97);
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());

    // The same number in another project is another object.
    dialog = Listed(u"prj002"_s, 2);
    // The destination is now prj002, so number 2 excludes nothing in PRJ001 and Alpha 2 moves to
    // the top. Object 3 is still missing, because its type decides that and not its number.
    EXPECT_EQ(Entries(dialog->LocListView), (QStringList{u"Alpha 2    [2]"_s, u"Mid 4    [4]"_s, u"Zeta 1    [1]"_s}));
}

TEST_P(GetAusbauTest, WithoutEntriesOkStaysOff)
{
    // Leaves the borehole log as the last row: the register is not empty, but nothing in it may be
    // offered.
    Run(u"DELETE FROM %1 WHERE LOCID <> 3"_s.arg(T(u"LOC_LOCREG"_s)));
    TDlgGetAusbau* dialog = Listed(u"PRJ001"_s, 2);
    EXPECT_TRUE(Entries(dialog->LocListView).isEmpty());
    EXPECT_FALSE(dialog->ButtonOK->isEnabled());
    // Calling the handler directly gets past the disabled button and shows that the handler itself
    // refuses without a selection.
    dialog->ButtonOKClick();
    EXPECT_EQ(dialog->ModalResult(), mrNone);
}

TEST_P(GetAusbauTest, AnObjectThatCannotBeLoadedClosesWithoutObject)
{
    TDlgGetAusbau* dialog = Listed(u"PRJ001"_s, 2);
    ASSERT_GT(dialog->LocListView->Count(), 0);
    // Item 0 is "Mid 4    [4]". SetUp gave that object a register row and nothing more, so there
    // is an entry to choose but no object to load.
    dialog->LocListView->SelectItem(dialog->LocListView->Item(0), false);
    dialog->ButtonOKClick();
    // The result is mrOk although no object came back, so a caller has to test SourceLoc and not
    // the result alone.
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(dialog->SourceLoc, nullptr);
}

TEST_P(GetAusbauTest, AnObjectWithoutWellDataIsRefusedAndTheDialogStaysOpen)
{
    // Object 1 is of a standard layer type without any well-design table.
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // The type gets a single main table GDKRZ with the field NAME. The shift turns the option's
    // position into its bit in the option mask.
    BuildCustomerType(*definitions, u"SSGKRZV1"_s, {},
                      {{u"GDKRZ"_s, 1, {u"NAME"_s}, 1u << TKClass_TableDescription::OptMainTab}});
    ASSERT_EQ(Db().LOCTYPE_Register(u"SSGKRZV1"_s, definitions.get(), false), 1);
    Db().TABLES_CheckObjectTypeLOCTables(u"SSGKRZV1"_s);
    TDlgGetAusbau* dialog = Listed(u"PRJ001"_s, 2);
    TKolvexListItem* item = dialog->LocListView->FindItemByCaption(u"Zeta 1    [1]"_s, false);
    ASSERT_NE(item, nullptr);
    dialog->LocListView->SelectItem(item, false);
    TModalDialogDriver driver;
    // Queued before the click, because ButtonOKClick does not return until the message box is
    // answered. Both texts are simplified, so line breaks and repeated spaces do not matter.
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Text.simplified(), MessageText(3284).simplified());
        EXPECT_EQ(record.Title, MessageText(3282));
        EXPECT_EQ(record.Icon, u"information"_s);
        EXPECT_TRUE(TModalDialogDriver::ClickButton(widget, MsgDlgButtonCaption(mbOK)));
    });
    dialog->ButtonOKClick();
    EXPECT_EQ(driver.Records().size(), 1);
    // mrNone keeps the dialog open, so the user can choose another object.
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    EXPECT_EQ(dialog->SourceLoc, nullptr);
}

TEST_P(GetAusbauTest, CaptionsAndTheOkButtonAtStart)
{
    // Created without Listed, so this is the state before any list has been filled.
    Dialog = TKolvexSubForm::Create<TDlgGetAusbau>();
    EXPECT_EQ(Dialog->windowTitle(), MessageText(3282));
    EXPECT_EQ(Dialog->LB1->text(), MessageText(3283) + u':');
    EXPECT_FALSE(Dialog->ButtonOK->isEnabled());
    EXPECT_TRUE(Dialog->DBListView->isHeaderHidden());
    // isVisibleTo tells whether the button would show if the dialog did. isVisible would be false
    // for every child of a dialog that is not shown.
    EXPECT_FALSE(Dialog->ButtonHelp->isVisibleTo(Dialog));
}

INSTANTIATE_TEST_SUITE_P(Backends, GetAusbauTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace DLG_BaseEdit_GetAusbau_test
