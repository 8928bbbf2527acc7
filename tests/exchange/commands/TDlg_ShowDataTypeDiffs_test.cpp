// The data-type comparison: the dialog's rows, counters and boxes, Proceed blocked by unit
// differences, the question before measured values are lost, the saved list under a decimal
// point and a decimal comma, and when the comparison is skipped or shown for two databases.

#include "config/ClassIDRegistry.h"
#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "manager/MainForm.h"
#include "measurements/TK_MeasurementDataTypeDiffs.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace TDlg_ShowDataTypeDiffs_test {
namespace {

// Checks the comparison dialog in two ways: with hand-made lists of differences, and through
// CheckDataTypeDiffs on two open databases, which decides whether a dialog is needed. The copy
// options go in and come back by reference, so the tests compare them after the dialog to see what
// the user's choice changed. Dialogs block their caller, so the actions on them run in callbacks
// queued with a TModalDialogDriver beforehand.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Holds the list of differences and the options with which the tests start. Show runs the dialog
// for tests that need a single action on it; the test with follow-up questions queues its own
// callbacks.
class DataTypeDiffsDialogTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // The classes are registered first, ahead of CreateRoot for the differences below.
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
        });
        Diffs = TK_Kolvex::CreateRoot<TKClass_MeasurementDataTypeDiffs>();
    }
    void TearDown() override
    {
        // Released while the services started in SetUp still exist; they are stopped afterwards.
        Diffs.reset();
        // Undoes the locale settings that the save test installs, which would otherwise reach
        // later tests.
        ResetFormatSettings();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // Two missing data types, a missing parameter, a name difference and, with Unit, a unit
    // difference.
    void Fill(bool Unit)
    {
        // The counters in the tests follow from these rows: 2 missing data types, 1 missing
        // parameter, 1 name difference, and 0 or 1 unit differences. The third argument, the
        // parameter, is empty for a missing type.
        Diffs->AddDiff(measdtdt_DataTypeMissing, Q("GWS"), QString(), Q("type missing"));
        Diffs->AddDiff(measdtdt_DataTypeMissing, Q("LAB"), QString(), Q("type missing"));
        Diffs->AddDiff(measdtdt_ParameterMissing, Q("SOI"), Q("PH"), Q("parameter missing"));
        Diffs->AddDiff(measdtdt_ParameterLongNameDiff, Q("SOI"), Q("TEMP"), Q("name 'a' / 'b'"));
        if (Unit)
            Diffs->AddDiff(measdtdt_ParameterUnitDiff, Q("SOI"), Q("DEPTH"), Q("unit 'm' / 'ft'"));
    }
    // Runs ShowDataTypeDiffs with the action on the dialog; the answer and the options.
    bool Show(const std::function<void(TDlg_ShowDataTypeDiffs&)>& Action, TCopyObjectOptions& Options)
    {
        TModalDialogDriver driver(2000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlg_ShowDataTypeDiffs*>(dialog);
            ASSERT_NE(form, nullptr);
            Action(*form);
        });
        // Returns when the dialog has closed, so Action must close it. The result is true for
        // Proceed and false for Cancel.
        const bool result = ShowDataTypeDiffs(*Diffs, Q("OtherDB"), Options);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return result;
    }

    TKOwned<TKClass_MeasurementDataTypeDiffs> Diffs;
    // Both add options are set, so an option missing after the dialog was taken away by it.
    const TCopyObjectOptions Copy = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
};

// Runs the dialog twice, once with something to add and once without. In both runs Proceed must
// leave the options as they were.
TEST_F(DataTypeDiffsDialogTest, RowsCountersAndBoxesFollowTheDifferences)
{
    Fill(false);
    TCopyObjectOptions options = Copy;
    EXPECT_TRUE(Show(
        [](TDlg_ShowDataTypeDiffs& Form) {
            EXPECT_EQ(Form.windowTitle(), MessageText(4681));
            EXPECT_EQ(Form.LabTitle->text(), MessageText(4682) + Q(" - ") + MessageText(2361) + Q(": OtherDB"));
            ASSERT_EQ(Form.LVDiffs->topLevelItemCount(), 4);
            // Rows keep the order of Fill, so index 2 is the missing parameter PH of SOI.
            const QTreeWidgetItem* row = Form.LVDiffs->topLevelItem(2);
            EXPECT_EQ(row->text(1), Q("SOI"));
            EXPECT_EQ(row->text(2), Q("PH"));
            EXPECT_EQ(row->text(3), Q("parameter missing"));
            EXPECT_FALSE(row->icon(0).isNull());
            EXPECT_EQ(Form.LBDataTypes->text(), MessageText(5171) + Q(" (2)"));
            EXPECT_EQ(Form.LBParameters->text(), MessageText(4683) + Q(" (1)"));
            EXPECT_EQ(Form.LBUnits->text(), MessageText(4685) + Q(" (0)"));
            EXPECT_EQ(Form.LBNames->text(), MessageText(4687) + Q(" (1)"));
            EXPECT_TRUE(Form.LBDataTypes->isEnabled());
            // A counter of 0 disables its label, while the hint texts are still set.
            EXPECT_FALSE(Form.LBUnits->isEnabled());
            EXPECT_EQ(Form.LBUnitsHint->text(), MessageText(4686));
            EXPECT_EQ(Form.LBNamesHint->text(), MessageText(4688));
            EXPECT_TRUE(Form.CBAddDataTypes->isEnabled() && Form.CBAddDataTypes->isChecked());
            EXPECT_TRUE(Form.CBAddParameters->isEnabled() && Form.CBAddParameters->isChecked());
            EXPECT_TRUE(Form.ButtonProceed->isEnabled());
            QTest::mouseClick(Form.ButtonProceed, Qt::LeftButton);
        },
        options));
    EXPECT_EQ(options, Copy);

    // Without missing parameters their box is off and cleared, and proceeding keeps adding.
    Diffs = TK_Kolvex::CreateRoot<TKClass_MeasurementDataTypeDiffs>();
    Diffs->AddDiff(measdtdt_ParameterLongNameDiff, Q("SOI"), Q("TEMP"), Q("name"));
    options = Copy;
    EXPECT_TRUE(Show(
        [](TDlg_ShowDataTypeDiffs& Form) {
            // A disabled box is cleared but is no answer from the user. Proceeding must therefore
            // not remove the add options, which the comparison after the dialog confirms.
            EXPECT_FALSE(Form.CBAddParameters->isEnabled() || Form.CBAddParameters->isChecked());
            EXPECT_FALSE(Form.CBAddDataTypes->isEnabled() || Form.CBAddDataTypes->isChecked());
            QTest::mouseClick(Form.ButtonProceed, Qt::LeftButton);
        },
        options));
    EXPECT_EQ(options, Copy);
}

// One unit difference is enough to block the copy, whatever else the list holds.
TEST_F(DataTypeDiffsDialogTest, AUnitDifferenceCannotBeConfirmedAndCancelChangesNothing)
{
    Fill(true);
    TCopyObjectOptions options = Copy;
    EXPECT_FALSE(Show(
        [](TDlg_ShowDataTypeDiffs& Form) {
            EXPECT_EQ(Form.LBUnits->text(), MessageText(4685) + Q(" (1)"));
            EXPECT_FALSE(Form.ButtonProceed->isEnabled());
            // A disabled button ignores mouse clicks, so the handler is called directly to show
            // that it refuses by itself and leaves the dialog open.
            Form.ButtonProceedClick();
            EXPECT_TRUE(Form.isVisible());
            QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
        },
        options));
    EXPECT_EQ(options, Copy);
}

// Three modal steps follow one another: the dialog, the question answered No, and the question
// answered Yes. The callbacks are queued in that order before ShowDataTypeDiffs blocks, and each
// step triggers the next through a timer.
TEST_F(DataTypeDiffsDialogTest, ClearingAnAddBoxAsksBeforeTheValuesAreLost)
{
    Fill(false);
    TCopyObjectOptions options = Copy;
    QList<TModalDialogRecord> questions;
    bool stayedOpen = false;
    TModalDialogDriver driver(2000);
    // Shared by the callbacks, and set to null by Qt should the dialog be destroyed early.
    QPointer<TDlg_ShowDataTypeDiffs> form;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        form = qobject_cast<TDlg_ShowDataTypeDiffs*>(dialog);
        ASSERT_NE(form, nullptr);
        ClickIndicator(form->CBAddParameters);
        // Posted because this click opens the question, a second modal box, which would otherwise
        // run inside the first callback.
        QTimer::singleShot(0, form, [&] { QTest::mouseClick(form->ButtonProceed, Qt::LeftButton); });
    });
    // No (the default) keeps the dialog open; the second Proceed is answered Yes.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // Answers No first. The timer then runs once the question has gone and looks at whether
        // the dialog is still there.
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbNo)));
        QTimer::singleShot(0, form, [&] {
            stayedOpen = form->isVisible();
            QTest::mouseClick(form->ButtonProceed, Qt::LeftButton);
        });
    });
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    EXPECT_TRUE(ShowDataTypeDiffs(*Diffs, Q("OtherDB"), options));
    // The dialog and two questions. The record at index 1 is the first question.
    ASSERT_EQ(driver.Records().size(), 3);
    const TModalDialogRecord& question = driver.Records().at(1);
    EXPECT_EQ(question.Title, MessageText(4681));
    EXPECT_EQ(question.Icon, Q("warning"));
    EXPECT_EQ(question.DefaultButton, MsgDlgButtonCaption(mbNo));
    EXPECT_EQ(FlatText(question.Text), FlatText(MessageText(5169) + Q(" ") + MessageText(5172)));
    EXPECT_TRUE(stayedOpen);
    // Yes takes away the option of the cleared box, cpop_addParameters, and keeps
    // cpop_addDataTypes.
    EXPECT_EQ(options, (TCopyObjectOptions{cpop_measurements, cpop_addDataTypes}));
}

// Writes the same five differences under two locales, each to a file of its own, and compares the
// full text.
TEST_F(DataTypeDiffsDialogTest, SaveWritesOneLinePerEntryWithTheListSeparatorOfTheLocale)
{
    Fill(true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        // Must be installed before the dialog saves, since the separator comes from these global
        // settings.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(Q(locale))));
        // With a decimal comma the list separator has to differ from it: en_US gives "," and de_DE
        // gives ";".
        const QChar separator = FormatSettings().DecimalSeparator == u',' ? u';' : u',';
        EXPECT_EQ(FormatSettings().ListSeparator, separator);
        const QString file = QDir(folder.path()).filePath(Q(locale) + Q(".csv"));
        TCopyObjectOptions options = Copy;
        Show(
            [&](TDlg_ShowDataTypeDiffs& Form) {
                // A second driver for the file dialog, which opens while the comparison dialog is
                // still being handled by the first.
                TModalDialogDriver files(2000);
                // Typed as a user would: selectFile() races the file model's loading.
                files.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                    ChooseInFileDialog(dialog, folder.path(), Q(locale) + Q(".csv"));
                });
                QTest::mouseClick(Form.ButtonSave, Qt::LeftButton);
                // Saving does not close the dialog, so Cancel ends it. The answer of Show is of no
                // interest here.
                QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
            },
            options);
        const QString s(separator);
        // Columns are text, parameter, data type. For a missing type the parameter is empty, so
        // two separators meet: "type missing,,GWS" under en_US.
        EXPECT_EQ(LoadTextFile(file), Q("type missing") + s + s + Q("GWS\n") + Q("type missing") + s + s + Q("LAB\n") +
                                          Q("parameter missing") + s + Q("PH") + s + Q("SOI\n") + Q("name 'a' / 'b'") +
                                          s + Q("TEMP") + s + Q("SOI\n") + Q("unit 'm' / 'ft'") + s + Q("DEPTH") + s +
                                          Q("SOI\n"));
    }
}

// ---- The comparison of two databases

class CheckDataTypeDiffsTest : public ExchangeCommandsTest {};

// Goes through the cases in rising need for a dialog: the same database twice, a target without
// data types, then a target whose type differs. One driver serves them, so its records add up over
// the whole test.
TEST_F(CheckDataTypeDiffsTest, SkippedForOneDatabaseOrATargetWithoutDataTypesShownOtherwise)
{
    AddMeasuredObjectType();
    TPJO_Database* source = OpenDatabase(Q("NodeDB"));
    TPJO_Database* target = OpenDatabase(Q("OtherDB"));
    ASSERT_TRUE(source && target);
    PrepareMeasurements(*source, {Q("LEVEL|m|Level"), Q("NOTE||Note")});
    // The source holds objects of the type: it knows the type.
    source->LOCTYPE_Register(Q("MESSOBJ"), KolvexObjectTypeDefinitions(), false);
    const QStringList types = {Q("MESSOBJ")};
    TCopyObjectOptions options = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
    TModalDialogDriver driver(2000);
    EXPECT_TRUE(CheckDataTypeDiffs(*source, *source, types, options));
    // The target has no data types yet, so there is nothing to differ from and the copy may go on.
    EXPECT_TRUE(CheckDataTypeDiffs(*source, *target, types, options));
    EXPECT_TRUE(driver.Records().isEmpty());
    // A target with the data type in another form: the dialog, here cancelled.
    PrepareMeasurements(*target, {Q("LEVEL|ft|Level")});
    driver.ExpectClick(MessageText(1652));
    EXPECT_FALSE(CheckDataTypeDiffs(*source, *target, types, options));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records().at(0).Title, MessageText(4681));
    // Object types without data types give nothing to compare.
    EXPECT_TRUE(CheckDataTypeDiffs(*source, *target, {Q("BOHRUNG")}, options));
    // Still the one dialog from before: the last call returned true without showing another.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace TDlg_ShowDataTypeDiffs_test
