// The filter editor of the sounding import driven headless: storing the name, layout and
// series, the series spin, the default name of an emptied series, Cancel and invalid input.
#include "layers/editor/Dlg_BaseEdit_ImportFilter.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"

#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Dlg_BaseEdit_ImportFilter_test {
namespace {

// Each test starts with a filter of two series, "qc" with 3 decimals and "fs" with 1. The editor
// works on this object directly, so the tests read the results from Filter after the modal call
// returns.
class ImportFilterEditorTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
        });
        TKolvexUiTest::SetUp();
        Filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
        Filter->SetName(u"SFLT0002"_s);
        Filter->SetDescription(u"Probe"_s);
        Filter->SetDepthField(1);
        Filter->SetFirstSeriesField(3);
        Filter->SetDecimalDelimiter(u","_s);
        Filter->SetReduction(4);
        Filter->GetImportSeries()->AddSerie(u"qc"_s, 3);
        Filter->GetImportSeries()->AddSerie(u"fs"_s, 1);
        // Not a value the editor shows; it is set so that a test can prove it survives OK.
        Filter->ImportFileName = u"/data/cpt.txt"_s;
    }
    void TearDown() override
    {
        // The filter is released while the messages and registered classes are still in place.
        Filter.reset();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
    static TDlgImpFilt* Editor(QWidget* widget) { return qobject_cast<TDlgImpFilt*>(widget); }

    TKOwned<TKClass_DataSeqImportFilter> Filter;
};

TEST_F(ImportFilterEditorTest, ShowsTheFilterAndOkStoresLayoutAndSeries)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        TDlgImpFilt* editor = Editor(widget);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(record.Title, MessageText(2581));
        EXPECT_EQ(editor->EdName->Text(), u"Probe"_s);
        EXPECT_EQ(editor->RETiefe->Value(), 1);
        EXPECT_EQ(editor->REBegData->Value(), 3);
        EXPECT_EQ(editor->REColNums->Value(), 2);
        EXPECT_EQ(editor->EdChar->Text(), u","_s);
        EXPECT_EQ(editor->REReduk->Value(), 4);
        EXPECT_EQ(editor->MNo->IntValue(), 1);
        EXPECT_EQ(editor->EDMName->Text(), u"qc"_s);
        EXPECT_EQ(editor->REDecV->Value(), 3);

        // The blanks around this name and around "Spitze" below are there to show that they are
        // trimmed when stored.
        editor->EdName->SetText(u"  Drucksonde  "_s);
        editor->RETiefe->SetValue(2);
        editor->REBegData->SetValue(5);
        editor->EdChar->SetText(u"."_s);
        editor->REReduk->SetValue(10);
        editor->EDMName->SetText(u" Spitze "_s);
        editor->REDecV->SetValue(2);
        // The series spin stores the shown series and shows the next one.
        editor->MNo->SetIntValue(2);
        EXPECT_EQ(editor->ActNo, 2);
        EXPECT_EQ(editor->EDMName->Text(), u"fs"_s);
        EXPECT_EQ(editor->REDecV->Value(), 1);
        editor->REDecV->SetValue(4);
        // Beyond the last series the filter grows.
        editor->MNo->SetIntValue(3);
        EXPECT_EQ(editor->EDMName->Text(), QString());
        EXPECT_EQ(editor->REDecV->Value(), 2);
        editor->EDMName->SetText(u"u2"_s);
        // The column count must follow the new series by hand: on OK, series beyond the count are
        // removed.
        editor->REColNums->SetValue(3);
        editor->ButtonOK->click();
    });
    EXPECT_TRUE(EditImportFilter(Filter.get()));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Filter->Description(), u"Drucksonde"_s);
    EXPECT_EQ(Filter->DepthField(), 2);
    EXPECT_EQ(Filter->FirstSeriesField(), 5);
    EXPECT_EQ(Filter->DecimalDelimiter(), u"."_s);
    EXPECT_EQ(Filter->Reduction(), 10);
    ASSERT_EQ(Filter->GetSeriesCount(), 3);
    EXPECT_EQ(Filter->GetSeriesName(0), u"Spitze"_s);
    EXPECT_EQ(Filter->GetSeriesDecimals(0), 2);
    EXPECT_EQ(Filter->GetSeriesName(1), u"fs"_s);
    EXPECT_EQ(Filter->GetSeriesDecimals(1), 4);
    EXPECT_EQ(Filter->GetSeriesName(2), u"u2"_s);
    EXPECT_EQ(Filter->Name(), u"SFLT0002"_s) << "the descriptor is not edited";
    EXPECT_EQ(Filter->ImportFileName, u"/data/cpt.txt"_s);
}

TEST_F(ImportFilterEditorTest, ColumnCountBelowTheShownSeriesRemovesTheSurplusOnOk)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        TDlgImpFilt* editor = Editor(widget);
        // Series 2 is on display when the count drops to 1, so the editor stands on a series that
        // OK removes. The remaining one is "qc".
        editor->MNo->SetIntValue(2);
        editor->REColNums->SetValue(1);
        editor->ButtonOK->click();
    });
    EXPECT_TRUE(EditImportFilter(Filter.get()));
    ASSERT_EQ(Filter->GetSeriesCount(), 1);
    EXPECT_EQ(Filter->GetSeriesName(0), u"qc"_s);
}

TEST_F(ImportFilterEditorTest, AnEmptiedSeriesNameBecomesSeriesAndItsIndexFromZero)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        TDlgImpFilt* editor = Editor(widget);
        // A name of blanks is accepted and replaced by a default, unlike the empty name in the
        // next test. The spin counts from 1 and the default from 0, so the first series ends in
        // "0" and the second in "1".
        editor->EDMName->SetText(u"   "_s);
        editor->MNo->SetIntValue(2);
        editor->EDMName->SetText(u" "_s);
        editor->ButtonOK->click();
    });
    EXPECT_TRUE(EditImportFilter(Filter.get()));
    EXPECT_EQ(Filter->GetSeriesName(0), MessageText(1746) + u" 0"_s);
    EXPECT_EQ(Filter->GetSeriesName(1), MessageText(1746) + u" 1"_s);
}

TEST_F(ImportFilterEditorTest, InvalidInputKeepsTheEditorOpenWithTheControlsMessage)
{
    // A case puts one bad value into an otherwise valid editor, so the warning can come from that
    // control alone.
    struct Case {
        const char* label;
        std::function<void(TDlgImpFilt*)> spoil;
    };
    // The numbers are set as text, not through SetValue, so that an out-of-range entry reaches the
    // check as if typed. 0, 129, 501 and 6 are outside the accepted ranges of their controls.
    const Case cases[] = {
        {"empty name", [](TDlgImpFilt* e) { e->EdName->SetText(QString()); }},
        {"depth column 0", [](TDlgImpFilt* e) { e->RETiefe->SetText(u"0"_s); }},
        {"129 columns", [](TDlgImpFilt* e) { e->REColNums->SetText(u"129"_s); }},
        {"no delimiter", [](TDlgImpFilt* e) { e->EdChar->SetText(QString()); }},
        {"reduction 501", [](TDlgImpFilt* e) { e->REReduk->SetText(u"501"_s); }},
        {"6 decimals", [](TDlgImpFilt* e) { e->REDecV->SetText(u"6"_s); }},
        {"empty series name", [](TDlgImpFilt* e) { e->EDMName->SetText(QString()); }},
    };
    for (const Case& c : cases) {
        TModalDialogDriver driver;
        bool stayedOpen = false;
        driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
            TDlgImpFilt* editor = Editor(widget);
            // The click opens a nested warning, so it is deferred until this callback has returned
            // and the driver can take the next dialog.
            Deferred(editor, [&, editor] {
                c.spoil(editor);
                editor->ButtonOK->click();
                // Read between OK and Cancel: at this point the warning is closed, and an editor
                // that refused OK is visible without a modal result.
                stayedOpen = editor->isVisible() && editor->ModalResult() == mrNone;
                editor->ButtonCancel->click();
            });
        });
        driver.ExpectClick(MessageText(1651));   // the control's warning
        EXPECT_FALSE(EditImportFilter(Filter.get())) << c.label;
        EXPECT_TRUE(stayedOpen) << c.label;
        ASSERT_EQ(driver.Records().size(), 2) << c.label;
        EXPECT_EQ(driver.Records()[1].Icon, u"warning"_s) << c.label;
        // The cases share one filter, so an unchanged filter is also the starting point of the
        // next case.
        EXPECT_EQ(Filter->Description(), u"Probe"_s) << c.label;
        EXPECT_EQ(Filter->GetSeriesCount(), 2) << c.label;
    }
}

} // namespace
} // namespace Dlg_BaseEdit_ImportFilter_test
