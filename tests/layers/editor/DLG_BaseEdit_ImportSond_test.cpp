// The sounding import dialog driven headless: the controls per filter kind and right, the
// import into one data sequence, the data file and its first lines, OK with the free filter,
// and creating, deleting and storing filters in the system library folder.
#include "layers/editor/DLG_BaseEdit_ImportSond.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "layers/editor/Dlg_BaseEdit_ImportFilter.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_ImportSond_test {
namespace {

// The dialog works on a program-wide set of import filters, which SetUp fills with six built-in
// filters and the user filter SFLT0003. Prepared creates a dialog and runs its FormShow without
// opening it, Select applies a filter by its descriptor, and the tests then compare the controls,
// the filter object and the stored file. SetSystemEdit replaces the program configuration to grant
// or withdraw the right to change system objects, so it comes before the dialog that is to see it.
// Tests that need the modal loop go through ShowImportSoundingDialog or a button handler, with the
// expected windows queued in a TModalDialogDriver beforehand.
class ImportSoundingDialogTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // Messages start before the base SetUp and stop after the base TearDown, so texts can be
        // looked up as long as the UI runs.
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
        });
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(u"SYSLIB"_s));
        SetSystemEdit(true);
        DefaultDataSeqImportFiltersDefs();
        TKClass_DataSeqImportFilter* user = ObjectAs<TKClass_DataSeqImportFilter>(
            DataSeqImportFiltersDefs()->GetFilters()->AddClassToCollection(ClassOf<TKClass_DataSeqImportFilter>()));
        // The number matters to the new-filter test: with SFLT0003 taken, the next filter has to
        // become SFLT0004.
        user->SetName(u"SFLT0003"_s);
        user->SetDescription(u"Probe"_s);
        user->SetSeriesCount(2);
        DataFile = FTemp.filePath(u"cpt.txt"_s);
        QFile file(DataFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 150 lines are more than the 100 the dialog shows, so the cut can be seen. The file is
        // opened without text mode, so the line ends are written as CR LF on every platform.
        for (int i = 1; i <= 150; ++i)
            file.write(QByteArray::number(i) + " 1.5 2.5\r\n");
    }
    void TearDown() override
    {
        // A test that frees the dialog itself and makes no new one has to set Dialog to null, or
        // it would be freed twice here.
        if (Dialog)
            Dialog->Free();
        FreeDataSeqImportFiltersDefs();
        FreeProgramConfig();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
    // Builds a new configuration from an ini text held in memory. With allowed false the text
    // holds SysObjChange=0 and SystemEdit must answer false; the closing assertion checks that the
    // setting has arrived.
    void SetSystemEdit(bool allowed)
    {
        // SetUp has already made a configuration when a test calls this again, so the old one is
        // released first.
        FreeProgramConfig();
        CreateProgramConfig(FTemp.path());
        TExtMemIniFile ini;
        // Giving both arguments to a single arg call replaces them in one pass, so a percent sign
        // in the temporary path cannot be taken for a placeholder.
        ini.SetStringsFromString(u"[System]\r\nSysPath=%1\r\nSysObjChange=%2\r\n"_s.arg(
            FTemp.filePath(u"SYSLIB"_s) + u'/', allowed ? u"1"_s : u"0"_s));
        ProgramConfig()->GetConfigSystem()->ReadFromKolvexIni(ini);
        ASSERT_EQ(ProgramConfig()->GetConfigSystem()->SystemEdit(), allowed);
    }
    // SetUp does not create this file, so its existence tells the tests that the dialog has stored
    // the filter set.
    QString SystemFile() const { return FTemp.filePath(u"SYSLIB/SONIFLTR.SYS"_s); }
    // A dialog filled as at its showing, not shown.
    TDlgImpSon* Prepared(const QString& current = u"CPT 1"_s)
    {
        // An earlier dialog is not freed here; a test that prepares a second one frees the first
        // itself.
        Dialog = TKolvexSubForm::Create<TDlgImpSon>();
        // Set before FormShow, since the second radio button carries the sequence's name and is
        // hidden when the name is empty.
        Dialog->SetCurrentDataSequence(current);
        Dialog->FormShow();
        return Dialog;
    }
    // Matches the bracketed descriptor at the end of the entry, as in "Probe\t[SFLT0003]", so a
    // changed description does not disturb the search. Returns -1 when no entry fits.
    static int RowOf(const TDlgImpSon* dialog, const QString& descriptor)
    {
        for (int i = 0; i < dialog->LBDesc->count(); ++i)
            if (dialog->LBDesc->item(i)->text().endsWith(u'[' + descriptor + u']'))
                return i;
        return -1;
    }
    static void Select(TDlgImpSon* dialog, const QString& descriptor)
    {
        const int row = RowOf(dialog, descriptor);
        // A fatal assertion leaves only this helper. It keeps row -1 from reaching the dialog, but
        // the calling test goes on.
        ASSERT_GE(row, 0) << descriptor.toStdString();
        dialog->SelectFilterEntry(row);
    }
    // Index 0 is the general import, index 1 the import into the current data sequence. An index
    // out of range gives a null pointer, since value falls back to a default.
    static QRadioButton* Radio(const TDlgImpSon* dialog, int index)
    {
        return dialog->RG1->findChildren<QRadioButton*>().value(index);
    }

    QTemporaryDir FTemp;
    QString DataFile;
    TDlgImpSon* Dialog = nullptr;
};

TEST_F(ImportSoundingDialogTest, ListShowsEveryFilterWithItsDescriptorAndTheFirstIsApplied)
{
    TDlgImpSon* dialog = Prepared();
    // Six built-in filters and the user filter, which was added last and stands at row 6.
    ASSERT_EQ(dialog->LBDesc->count(), 7);
    EXPECT_EQ(dialog->LBDesc->item(0)->text(), MessageText(5928) + u"\t[SONDUSER]"_s);
    EXPECT_EQ(dialog->LBDesc->item(6)->text(), u"Probe\t[SFLT0003]"_s);
    EXPECT_EQ(dialog->LBDesc->currentRow(), 0);
    // No entry was chosen by the test: FormShow itself applies the first one.
    EXPECT_EQ(dialog->DlgFltDesc, u"SONDUSER"_s);
    EXPECT_EQ(dialog->RG1ItemIndex(), 0);
    EXPECT_EQ(Radio(dialog, 0)->text(), MessageText(2732));
    EXPECT_EQ(Radio(dialog, 1)->text(), u"Import values to data sequence 'CPT 1'"_s);
    EXPECT_TRUE(dialog->LBImpFName->text().isEmpty());
    EXPECT_EQ(dialog->windowTitle(), MessageText(2238));
}

TEST_F(ImportSoundingDialogTest, ParameterControlsFollowTheFilterKindAndTheRight)
{
    // One row pairs a filter and the right with the expected state of the controls: parameters
    // stands for the five layout fields, work for both the edit and the delete button, group for
    // the choice of the target and reduction for the reduction field.
    struct Case {
        const char* descriptor;
        bool systemEdit;
        bool parameters, work, group, reduction;
    };
    // The layout of SONDUSER stays open with or without the right. CPT3PARA and SFLT0003 can be
    // changed through the buttons, and only with the right. DUNIPLOT cannot be changed even with
    // it, and ROSTSOND does not offer the reduction either.
    const Case cases[] = {
        {"SONDUSER", true, true, false, true, true},   {"SONDUSER", false, true, false, true, true},
        {"CPT3PARA", true, false, true, false, true},  {"CPT3PARA", false, false, false, false, true},
        {"SFLT0003", true, false, true, false, true},  {"SFLT0003", false, false, false, false, true},
        {"DUNIPLOT", true, false, false, false, true}, {"ROSTSOND", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.descriptor) + (c.systemEdit ? " may edit" : " may not edit"));
        // The right is switched before the new dialog is prepared, so each case is judged on a
        // dialog that has known no other setting.
        SetSystemEdit(c.systemEdit);
        if (Dialog)
            Dialog->Free();
        TDlgImpSon* dialog = Prepared();
        Select(dialog, QString::fromLatin1(c.descriptor));
        for (QWidget* control : std::initializer_list<QWidget*>{dialog->RETiefe, dialog->REColNums, dialog->EdChar,
                                                                dialog->REBegData, dialog->REDecV})
            EXPECT_EQ(control->isEnabled(), c.parameters) << control->objectName().toStdString();
        EXPECT_EQ(dialog->TBWork->isEnabled(), c.work);
        EXPECT_EQ(dialog->TBDelete->isEnabled(), c.work);
        EXPECT_EQ(dialog->RG1->isEnabled(), c.group);
        EXPECT_EQ(dialog->REReduk->isEnabled(), c.reduction);
        // Creating a filter depends on the right alone, whichever filter is selected.
        EXPECT_EQ(dialog->TBNew->isEnabled(), c.systemEdit);
    }
    // A built-in cone penetration filter shows its layout.
    Select(Dialog, u"CPT5PARA"_s);
    // The layout can be read although its fields are locked here: five series starting at field 2,
    // with the depth in field 1.
    EXPECT_EQ(Dialog->REColNums->Value(), 5);
    EXPECT_EQ(Dialog->RETiefe->Value(), 1);
    EXPECT_EQ(Dialog->REBegData->Value(), 2);
    Select(Dialog, u"DUNIPLOT"_s);
    EXPECT_EQ(Dialog->REDecV->Value(), 2) << "a filter without series shows two decimals";
    EXPECT_EQ(Dialog->RETiefe->Value(), 2);
}

TEST_F(ImportSoundingDialogTest, ValuesIntoOneSequenceNeedAFilterOfOneColumn)
{
    TModalDialogDriver driver;
    bool refusedStayedOpen = false;
    // Expectations are used up in order: this one takes the import dialog, the next one the
    // refusal that its first OK brings up.
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgImpSon*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The steps go through Deferred instead of running in the handler, because the first OK
        // opens a message box that the driver must answer in the meantime.
        Deferred(dialog, [&, dialog] {
            Radio(dialog, 1)->click();
            ASSERT_NE(dialog->DlgImpFilter, nullptr);
            EXPECT_TRUE(dialog->DlgImpFilter->ImportOneMR);
            EXPECT_EQ(dialog->DlgImpFilter->GetSeriesCount(), 1) << "the free filter gets one series";
            EXPECT_EQ(dialog->REColNums->Value(), 1);
            EXPECT_FALSE(dialog->REColNums->isEnabled());
            Select(dialog, u"CPT3PARA"_s);
            dialog->ChooseImportFile(DataFile);
            // Refused, because the chosen filter has more than one series and the target is a
            // single sequence. The message box appears during this click, and ModalResult is still
            // mrNone after it.
            dialog->ButtonOK->click();
            refusedStayedOpen = dialog->ModalResult() == mrNone;
            Select(dialog, u"SONDUSER"_s);
            EXPECT_EQ(dialog->DlgImpFilter->ImportFileName, DataFile) << "the file is carried over";
            dialog->REReduk->SetValue(3);
            // SONDUSER has one series and the file, so this OK is accepted and ends the call that
            // opened the dialog.
            dialog->ButtonOK->click();
        });
    });
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Text.simplified(), MessageText(2733).simplified());
        EXPECT_EQ(record.Title, MessageText(2238));
        EXPECT_TRUE(TModalDialogDriver::ClickButton(widget, MsgDlgButtonCaption(mbOK)));
    });
    // The descriptor goes in as the filter to start with and comes back as the one chosen:
    // CPT3PARA in, SONDUSER out.
    QString descriptor = u"CPT3PARA"_s;
    ASSERT_TRUE(ShowImportSoundingDialog(descriptor, u"CPT 1"_s));
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The dialog and one refusal; the second OK brings no further message.
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(descriptor, u"SONDUSER"_s);
    // Read from the shared set and not from the dialog, which shows that the settings have reached
    // the filter the import will use.
    const TKClass_DataSeqImportFilter* free = DataSeqImportFiltersDefs()->GetFilterByDescriptor(descriptor);
    EXPECT_TRUE(free->ImportOneMR);
    EXPECT_EQ(free->GetSeriesCount(), 1);
    EXPECT_EQ(free->UsedReduction, 3);
    EXPECT_EQ(free->ImportFileName, DataFile);
}

TEST_F(ImportSoundingDialogTest, OkWritesTheLayoutOfTheFreeFilterAndNeedsAFile)
{
    TDlgImpSon* dialog = Prepared(QString());
    EXPECT_FALSE(Radio(dialog, 1)->isVisibleTo(dialog)) << "no data sequence, no second entry";
    // The numbers entered here all differ, so two fields mixed up on writing would be noticed.
    dialog->RETiefe->SetValue(2);
    dialog->REBegData->SetValue(3);
    dialog->REColNums->SetValue(4);
    dialog->REDecV->SetValue(1);
    dialog->EdChar->SetText(u","_s);
    dialog->REReduk->SetValue(5);
    dialog->ButtonOKClick();
    EXPECT_EQ(dialog->ModalResult(), mrNone) << "nothing happens without a file";
    // Four columns were entered, yet the filter still has one series: the check for the file comes
    // before anything is written.
    EXPECT_EQ(dialog->DlgImpFilter->GetSeriesCount(), 1);

    dialog->ChooseImportFile(DataFile);
    dialog->ButtonOKClick();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    const TKClass_DataSeqImportFilter* free = dialog->DlgImpFilter;
    EXPECT_EQ(free->DepthField(), 2);
    EXPECT_EQ(free->FirstSeriesField(), 3);
    ASSERT_EQ(free->GetSeriesCount(), 4);
    // The dialog has one field for the decimals, and its value goes to every one of the four
    // series.
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(free->GetSeriesDecimals(i), 1) << i;
    EXPECT_EQ(free->GetDecimalDelimiterC(), QChar(u','));
    EXPECT_EQ(free->UsedReduction, 5);
    EXPECT_FALSE(free->ImportOneMR);
}

TEST_F(ImportSoundingDialogTest, TheFileShowsItsFirstHundredLinesAndAnUnreadableOneIsRefused)
{
    TDlgImpSon* dialog = Prepared();
    dialog->ChooseImportFile(DataFile);
    EXPECT_EQ(dialog->LBImpFName->text(), DataFile);
    EXPECT_EQ(dialog->DlgImpFilter->ImportFileName, DataFile);
    const QStringList lines = dialog->MemoFile->toPlainText().split(u'\n');
    // 100 of the 150 lines. A line break after the last one would make split return 101 parts, and
    // a carriage return left over would break the two comparisons below.
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.first(), u"1 1.5 2.5"_s);
    EXPECT_EQ(lines.last(), u"100 1.5 2.5"_s);

    const QString missing = FTemp.filePath(u"missing.txt"_s);
    // Caught by hand instead of with EXPECT_THROW, because the error number and the file name in
    // the message are checked too.
    try {
        dialog->ChooseImportFile(missing);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1686);
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
    // A refused file also clears the good one chosen before, in the label as well as in the
    // filter, so an import cannot run on with the old file.
    EXPECT_TRUE(dialog->LBImpFName->text().isEmpty());
    EXPECT_TRUE(dialog->DlgImpFilter->ImportFileName.isEmpty());
}

TEST_F(ImportSoundingDialogTest, NewFilterGetsTheNextUserNumberAndIsStored)
{
    TDlgImpSon* dialog = Prepared();
    TModalDialogDriver driver;
    // Stands in for the user in the filter editor. It has to be queued first, because TBNewClick
    // returns only once the editor is closed.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* editor = qobject_cast<TDlgImpFilt*>(widget);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->EdName->Text(), MessageText(2584));
        EXPECT_EQ(editor->REColNums->Value(), 1);
        editor->EdName->SetText(u"Drucksonde B"_s);
        editor->EDMName->SetText(u"qc"_s);
        editor->ButtonOK->click();
    });
    dialog->TBNewClick();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // SFLT0003 is the highest user number in the set, so the new filter gets 4, padded to four
    // digits.
    ASSERT_NE(DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"SFLT0004"_s), nullptr);
    EXPECT_EQ(dialog->DlgFltDesc, u"SFLT0004"_s) << "the new entry is selected";
    EXPECT_EQ(dialog->LBDesc->currentItem()->text(), u"Drucksonde B\t[SFLT0004]"_s);

    // The stored set holds it.
    ASSERT_TRUE(QFile::exists(SystemFile()));
    // Drops the set in memory, so what is found after loading can come from the file alone.
    FreeDataSeqImportFiltersDefs();
    if (Dialog) {
        Dialog->Free();
        // Keeps TearDown from freeing the dialog a second time.
        Dialog = nullptr;
    }
    LoadDataSeqImportFiltersDefs(SystemFile());
    const TKClass_DataSeqImportFilter* stored = DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"SFLT0004"_s);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Description(), u"Drucksonde B"_s);
    EXPECT_EQ(stored->GetSeriesCount(), 1);
}

TEST_F(ImportSoundingDialogTest, CancelledNewFilterIsDiscarded)
{
    TDlgImpSon* dialog = Prepared();
    TModalDialogDriver driver;
    driver.ExpectClick(MessageText(1652));
    dialog->TBNewClick();
    // The count is back at the seven filters of SetUp, and the missing file shows that nothing was
    // stored on the way.
    EXPECT_EQ(DataSeqImportFiltersDefs()->GetFilters()->Count(), 7);
    EXPECT_FALSE(QFile::exists(SystemFile()));
}

TEST_F(ImportSoundingDialogTest, EditingWorksOnACopyAndKeepsTheImportFile)
{
    TDlgImpSon* dialog = Prepared();
    Select(dialog, u"SFLT0003"_s);
    dialog->ChooseImportFile(DataFile);
    TModalDialogDriver driver;
    // The first round changes the name and cancels, the second makes the same change and accepts.
    // The handlers are used in the order in which they are queued.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* editor = qobject_cast<TDlgImpFilt*>(widget);
        editor->EdName->SetText(u"Probe neu"_s);
        editor->ButtonCancel->click();
    });
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* editor = qobject_cast<TDlgImpFilt*>(widget);
        editor->EdName->SetText(u"Probe neu"_s);
        editor->EDMName->SetText(u"qc"_s);
        editor->REColNums->SetValue(3);
        editor->ButtonOK->click();
    });
    dialog->TBWorkClick();
    // The pointer is fetched between the two rounds and used after the second, so an accepted edit
    // has to change this same object and not put another in its place.
    const TKClass_DataSeqImportFilter* filter = DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"SFLT0003"_s);
    EXPECT_EQ(filter->Description(), u"Probe"_s) << "a cancelled edit changes nothing";
    dialog->TBWorkClick();
    EXPECT_EQ(filter->Description(), u"Probe neu"_s);
    EXPECT_EQ(filter->GetSeriesCount(), 3);
    // The file was chosen before the edit and is not part of the editor; accepting the edit must
    // not lose it.
    EXPECT_EQ(filter->ImportFileName, DataFile);
    EXPECT_EQ(dialog->LBDesc->currentRow(), RowOf(dialog, u"SFLT0003"_s));
    EXPECT_TRUE(QFile::exists(SystemFile()));
}

TEST_F(ImportSoundingDialogTest, DeleteAsksWithNoPreselectedAndRemovesOnYes)
{
    TDlgImpSon* dialog = Prepared();
    Select(dialog, u"SFLT0003"_s);
    TModalDialogDriver driver;
    // Answers No on the first deletion, and the expectation after it answers Yes on the second, so
    // the filter must outlive the first call and be gone after the second.
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Text.simplified(), MessageText(2580).simplified());
        EXPECT_EQ(record.Title, MessageText(2238));
        EXPECT_EQ(record.DefaultButton, MsgDlgButtonCaption(mbNo));
        EXPECT_TRUE(TModalDialogDriver::ClickButton(widget, MsgDlgButtonCaption(mbNo)));
    });
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    dialog->TBDeleteClick();
    EXPECT_NE(DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"SFLT0003"_s), nullptr);
    dialog->TBDeleteClick();
    EXPECT_EQ(DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"SFLT0003"_s), nullptr);
    EXPECT_EQ(dialog->LBDesc->count(), 6);
    // With the selected filter gone, the selection falls back to the first entry, which is applied
    // as well.
    EXPECT_EQ(dialog->LBDesc->currentRow(), 0);
    EXPECT_EQ(dialog->DlgFltDesc, u"SONDUSER"_s);
    EXPECT_TRUE(QFile::exists(SystemFile()));
}

TEST_F(ImportSoundingDialogTest, AFailingStoreRefillsTheListAndPassesTheErrorOn)
{
    TDlgImpSon* dialog = Prepared();
    // Without its folder the system file cannot be written, which makes the store fail.
    ASSERT_TRUE(QDir(FTemp.filePath(u"SYSLIB"_s)).removeRecursively());
    // Added straight to the set and past the dialog, so the list does not know the filter until
    // StoreImpFlt fills it again.
    TKClass_DataSeqImportFilter* added = ObjectAs<TKClass_DataSeqImportFilter>(
        DataSeqImportFiltersDefs()->GetFilters()->AddClassToCollection(ClassOf<TKClass_DataSeqImportFilter>()));
    added->SetName(u"SFLT0009"_s);
    added->SetDescription(u"late"_s);
    EXPECT_THROW(dialog->StoreImpFlt(), std::exception);
    // Eight entries instead of seven prove that the list was refilled although the store ended in
    // an exception.
    EXPECT_EQ(dialog->LBDesc->count(), 8);
    EXPECT_EQ(dialog->LBDesc->item(7)->text(), u"late\t[SFLT0009]"_s);
}

} // namespace
} // namespace DLG_BaseEdit_ImportSond_test
