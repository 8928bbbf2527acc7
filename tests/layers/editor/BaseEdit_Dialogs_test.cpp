// The small dialogs of the object data editor, driven headless: the layer-query preview with a
// double of the classification, the interval choice, the calculation choice, the two name
// dialogs and the interval link with its numbering.
#include "layers/editor/DLG_BaseEdit_DSCalc.h"
#include "layers/editor/DLG_BaseEdit_SourceInvId.h"
#include "layers/editor/DLG_Baseedit_PreviewKLQ.h"
#include "layers/editor/Dlg_Basedit_DesignProfile.h"
#include "layers/editor/Dlg_Basedit_LinkInvid.h"
#include "layers/editor/Dlg_Basedit_SndProfileName.h"
#include "layers/editor/Meth_BaseEdit_RunState.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_KQResult.h"
#include "graphics/primitives/TKolvexDC.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BaseEdit_Dialogs_test {
namespace {

using TLayerClassRecord = IKolvexSystemQueries::TLayerClassRecord;
using TLayerClassification = IKolvexSystemQueries::TLayerClassification;

// ---------------------------------------------------------------------------------------------
// Layer-query preview

// Two layer-query files; "b.klq" loads and has the classifications 3 and 7, "a.klq" fails to
// load. Classification 7 answers for every record, 3 for none.
class TPreviewQueries final : public IKolvexSystemQueries {
public:
    // The arguments of one classification request, kept so that a test can see which record and
    // layer the dialog asked for.
    struct TCall {
        quint16 ClassificationID;
        qint32 Record;
        qint32 LayerID;
        QString Table;
    };
    QList<TCall> Calls;

    // The three lookups below find nothing. The preview gets its files through
    // GetLayerQueryFileNames and LoadLayerQuery.
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    // Deliberately not in alphabetical order: b.klq has index 0 and a.klq index 1, so the sorted
    // box of the dialog differs from this list.
    QStringList GetLayerQueryFileNames() override { return {u"/queries/b.klq"_s, u"/queries/a.klq"_s}; }
    void GetOperations(const QString& Auswahl, TSVQ_LayerQueryOperation KLQOp, TStringList& List,
                       TSVQ_CalculationBasis Basis) override
    {
        // Answers only the request for classifications on the full basis and only for b.klq.
        // Otherwise the list is left as it came, so a request with other arguments shows up as an
        // empty box.
        if (KLQOp == klqo_class && Basis == qlcb_all && GetIndexFileName(Auswahl).endsWith(u"b.klq"_s)) {
            List.Add(u"Soil class [7]"_s);
            List.Add(u"Fill class [3]"_s);
        }
    }
    TKOwned<TK_Kolvex> LoadLayerQuery(const QString& FileName) override
    {
        // The dialog has to turn this exception into an empty result instead of passing it on.
        if (!FileName.endsWith(u"b.klq"_s))
            throw std::runtime_error("cannot load");
        // An empty result object is enough, since the classification below never looks at the
        // query.
        return TK_Kolvex::CreateRoot<TKClass_KQResultObject>();
    }
    bool ClassifyLayerWithSubLayers(TK_Kolvex&, quint16 ClassificationID, TK_Kolvex&, const QString& LayerTableDesc,
                                    qint32 RecordNumber, qint32 LayerID, TLayerClassification& Result) override
    {
        // Recorded before the check of the classification, so requests answered with false are
        // counted too.
        Calls.append({ClassificationID, RecordNumber, LayerID, LayerTableDesc});
        if (ClassificationID != 7)
            return false;
        Result.SignTableDesc = u"SIGNS"_s;
        TLayerClassRecord main;
        // The depths follow from the record number: record 2 gives a main layer from 1 to 2 and a
        // sub-layer from 1 to 1.5. The headings in the dialog thus show which record was
        // classified.
        main.Top = RecordNumber - 1;
        main.Bottom = RecordNumber;
        main.Layers = {{12, u"Sand"_s}};
        main.CalculationValue = 4.2;
        main.Conditions = {{3, u"Wet"_s}, {140, u"Loose"_s}};
        TLayerClassRecord sub;
        sub.Top = RecordNumber - 1;
        sub.Bottom = RecordNumber - 0.5;
        sub.CalculationFailed = true;
        // The order counts: the first record is shown as the main layer and the next as Sub-layer
        // 1.
        Result.Records = {main, sub};
        return true;
    }
};

TEST(LayerQueryResultBlock, LinesOfOneLayer)
{
    // Covers rounding and padding: 3.256 is written as 3.26, the number 12 as 0012, and 1234 stays
    // as it is. A failed calculation shows a hyphen in place of the value.
    TLayerClassRecord record;
    record.Top = 1.5;
    record.Bottom = 3.256;
    record.Layers = {{12, u"Sand"_s}, {1234, u"Gravel"_s}};
    record.CalculationFailed = true;
    record.Conditions = {{3, u"Wet"_s}};
    const QString rule(120, u'-');
    const QStringList expected{u"Main-layer (1.50 - 3.26) Layer classification:"_s,
                               QString(),
                               u"0012: Sand"_s,
                               u"1234: Gravel"_s,
                               u"Calculation value: -"_s,
                               rule,
                               QString(),
                               u"Main-layer (1.50 - 3.26) Single conditions:"_s,
                               QString(),
                               u"0003: Wet"_s,
                               rule,
                               QString()};
    // The heading comes from message 2659. This test has no fixture, so it starts and stops the
    // message tables itself. The checks in between are EXPECTs, which let it reach the stop.
    StartTestMessages();
    EXPECT_EQ(LayerQueryResultBlock(MessageText(2659), record), expected);
    // The same record without layers and conditions: both headings and both rules remain, and just
    // the entries are missing. The value 0.126 is rounded to 0.13.
    record.CalculationFailed = false;
    record.CalculationValue = 0.126;
    record.Layers.clear();
    record.Conditions.clear();
    const QStringList lines = LayerQueryResultBlock(u"Sub-layer 2"_s, record);
    EXPECT_EQ(lines, (QStringList{u"Sub-layer 2 (1.50 - 3.26) Layer classification:"_s, QString(),
                                  u"Calculation value: 0.13"_s, rule, QString(),
                                  u"Sub-layer 2 (1.50 - 3.26) Single conditions:"_s, QString(), rule, QString()}));
    StopTestMessages();
}

// Supplies the query double and an object whose LAYERS table has two records, the least that lets
// the dialog step forward and reach an end.
class LayerQueryPreviewTest : public BaseEditDialogsTest {
protected:
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        // The run state outlives a dialog, so it is reset before and after each test. Otherwise
        // one test's choice would preselect the file of the next.
        ResetBaseEditRunState();
        // The previous queries are kept for TearDown. The double is a member of the fixture and
        // must not stay installed after the fixture is gone.
        FPrevious = InstallKolvexSystemQueries(&Queries);
        Object = NewTestObject();
        TKClass_Table* layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        for (int i = 1; i <= 2; ++i)
            layers->AppendRecord()->SetValue(layers->GetTableStructure()->GetDepthToFldNr(), QString::number(i));
    }
    void TearDown() override
    {
        InstallKolvexSystemQueries(FPrevious);
        ResetBaseEditRunState();
        // The object is released before the base tear-down, which frees the system structures.
        Object.reset();
        BaseEditDialogsTest::TearDown();
    }
    // Collects the texts of all rows, so that count and single lines can be checked by index.
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    TPreviewQueries Queries;
    IKolvexSystemQueries* FPrevious = nullptr;
    TKOwned<TKClass_KolvexObject> Object;
};

// The dialog opens on the file and classification chosen last, lists a block per layer and
// steps through the records; another file that cannot be loaded leaves the result empty and is
// remembered for the next showing.
TEST_F(LayerQueryPreviewTest, RemembersTheChoiceAndShowsTheBlocks)
{
    // Stands in for a choice made earlier in the run; the dialog must open on it.
    BaseEditRunState().PreviewKLQFileName = u"/queries/b.klq"_s;
    BaseEditRunState().PreviewKLQClassificationID = 7;
    TModalDialogDriver driver;
    // This function runs while ShowLayerQueryPreview further down is waiting for the dialog to
    // close, so its checks see the open dialog.
    driver.Expect([this](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDLGSVQ*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(2280) + u' ' + MessageText(2789));
        // The number in brackets is the index in the unsorted file list, not the row. b.klq is row
        // 1 but carries 0, while a.klq is row 0 and carries 1.
        EXPECT_EQ(dialog->COB_KLQ1->currentText(), u"b.klq [0]"_s);
        EXPECT_EQ(dialog->COB_KLQ1->count(), 2);
        EXPECT_EQ(dialog->COB_KLQ1->itemText(0), u"a.klq [1]"_s) << "sorted";
        EXPECT_EQ(dialog->COB_KLQ2->currentText(), u"Soil class [7]"_s);
        const QStringList items = Items(dialog->ListBox1);
        // The main block has 12 lines: heading, blank, one layer, value, rule, blank, heading,
        // blank, two conditions, rule, blank. The sub-layer has no layers and no conditions and
        // takes 9, which makes 21. Its block therefore starts at index 12.
        ASSERT_EQ(items.size(), 21);
        EXPECT_EQ(items[0], u"Main-layer (0.00 - 1.00) Layer classification:"_s);
        EXPECT_EQ(items[2], u"0012: Sand"_s);
        EXPECT_EQ(items[3], u"Calculation value: 4.20"_s);
        EXPECT_EQ(items[9], u"0140: Loose"_s);
        EXPECT_EQ(items[12], u"Sub-layer 1 (0.00 - 0.50) Layer classification:"_s);
        EXPECT_EQ(items[14], u"Calculation value: -"_s);
        // True although the calculation of the sub-layer failed; a result of the classification is
        // enough.
        EXPECT_TRUE(dialog->SchichtCalc);
        EXPECT_EQ(dialog->SgnTabDesc, u"SIGNS"_s);
        EXPECT_FALSE(dialog->ButtonPrev->isEnabled());
        EXPECT_TRUE(dialog->ButtonNext->isEnabled());
        // Guards the calls of last() below, which must not be made on an empty list.
        ASSERT_FALSE(Queries.Calls.isEmpty());
        EXPECT_EQ(Queries.Calls.last().Record, 1);
        // The layer number given to ShowLayerQueryPreview is passed through to the classification.
        EXPECT_EQ(Queries.Calls.last().LayerID, 41);
        EXPECT_EQ(Queries.Calls.last().Table, u"LAYERS"_s);
        // The click classifies anew and rebuilds the list before it returns, so the results can be
        // checked directly afterwards.
        dialog->ButtonNext->click();
        EXPECT_EQ(Queries.Calls.last().Record, 2);
        EXPECT_EQ(Items(dialog->ListBox1)[0], u"Main-layer (1.00 - 2.00) Layer classification:"_s);
        // The table has two records, so record 2 is the end.
        EXPECT_FALSE(dialog->ButtonNext->isEnabled());

        // The other classification gives no result.
        dialog->COB_KLQ2->setCurrentIndex(0);
        // The handler is called directly, so the check does not depend on a signal from the box.
        // Row 0 is Fill class [3], because this box is sorted as well.
        dialog->COB_KLQ2Change();
        EXPECT_EQ(BaseEditRunState().PreviewKLQClassificationID, 3);
        // The classification answered false, and the blocks of the one before must not stay on
        // show.
        EXPECT_TRUE(Items(dialog->ListBox1).isEmpty());
        EXPECT_FALSE(dialog->SchichtCalc);

        // A file that cannot be loaded: no classifications, no result.
        dialog->COB_KLQ1->setCurrentIndex(0);
        dialog->COB_KLQ1Change();
        // The file name is stored even though loading fails; the second showing below relies on
        // that.
        EXPECT_EQ(BaseEditRunState().PreviewKLQFileName, u"/queries/a.klq"_s);
        EXPECT_EQ(dialog->COB_KLQ2->count(), 0);
        EXPECT_TRUE(Items(dialog->ListBox1).isEmpty());
        // Closes the dialog with acceptance, so the call returns true and hands back the record
        // reached.
        dialog->ButtonSchicht->click();
    });
    // Goes in as the record to start on and comes back as the one chosen: Next was pressed once,
    // so 1 becomes 2.
    qint32 record = 1;
    EXPECT_TRUE(ShowLayerQueryPreview(Object.get(), u"LAYERS"_s, record, 41));
    EXPECT_EQ(record, 2);

    // Reopened within the run on the file chosen last.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDLGSVQ*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->COB_KLQ1->currentText(), u"a.klq [1]"_s);
        // Steps on before cancelling, to show that the record reached is dropped: the caller's
        // value stays 1.
        dialog->ButtonNext->click();
        dialog->ButtonCancel->click();
    });
    record = 1;
    EXPECT_FALSE(ShowLayerQueryPreview(Object.get(), u"LAYERS"_s, record, 0));
    EXPECT_EQ(record, 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// With the built-in system queries no layer-query file is listed and nothing is classified.
TEST_F(LayerQueryPreviewTest, BuiltInSetListsNothing)
{
    InstallKolvexSystemQueries(nullptr);
    BaseEditRunState().PreviewKLQFileName = u"/queries/b.klq"_s;
    BaseEditRunState().PreviewKLQClassificationID = 7;
    // The dialog is created without being shown, and the fields it works on are set by hand before
    // UpdateAll.
    TDLGSVQ* dialog = TKolvexSubForm::Create<TDLGSVQ>();
    dialog->KolvexObject = Object.get();
    dialog->DLGDesc = u"LAYERS"_s;
    dialog->UpdateAll();
    EXPECT_EQ(dialog->COB_KLQ1->count(), 0);
    EXPECT_EQ(dialog->COB_KLQ2->count(), 0);
    EXPECT_EQ(dialog->ListBox1->count(), 0);
    EXPECT_FALSE(dialog->SchichtCalc);
    // Stepping depends on the two records of the table and not on a classification.
    EXPECT_TRUE(dialog->ButtonNext->isEnabled());
    dialog->Free();
    // The double was taken out above, so a recorded call would mean that the dialog still held on
    // to it.
    EXPECT_TRUE(Queries.Calls.isEmpty());
}

// The box is painted through an off-screen picture; without a result it stays white.
TEST_F(LayerQueryPreviewTest, BoxIsPaintedThroughAPicture)
{
    TDLGSVQ* dialog = TKolvexSubForm::Create<TDLGSVQ>();
    TFigureRecorder recorder(150, 310);
    {
        // The inner block ends the device context before the recorder is read.
        TKolvexDC dc(&recorder);
        dialog->PrevBox1Paint(dc, QRect(0, 0, 150, 310));
    }
    const QList<TFigureRecorder::TFigure> pictures = recorder.Of(TFigureRecorder::fk_Pixmap);
    // One pixmap of the full size and no other figure: nothing was drawn on the device directly.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].Box, QRectF(0, 0, 150, 310));
    EXPECT_EQ(recorder.Figures().size(), 1);
    dialog->Free();
}

// ---------------------------------------------------------------------------------------------
// Interval choice

TEST(SourceInvId, EntryParts)
{
    // An entry is a text, a tab and an id in brackets. The id is cut to 16 characters, so
    // AB12340007FIL001XYZ loses XYZ, and the overlong digit text loses its tail ABC. Without a
    // closing bracket there is no id, and the whole entry counts as text.
    const struct {
        const char* Entry;
        const char* Id;
        const char* Text;
    } cases[] = {
        {"Filter 1\t[AB12340007FIL001]", "AB12340007FIL001", "Filter 1"},
        {"Long\t[AB12340007FIL001XYZ]", "AB12340007FIL001", "Long"},
        {"No id", "", "No id"},
        {"Open [only", "", "Open [only"},
        {"123456789012345678901234567890123456789012345678901234567890ABC\t[X]", "X",
         "123456789012345678901234567890123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SourceInvIdOfEntry(QString::fromLatin1(c.Entry)), QString::fromLatin1(c.Id)) << c.Entry;
        EXPECT_EQ(SourceInvTextOfEntry(QString::fromLatin1(c.Entry)), QString::fromLatin1(c.Text)) << c.Entry;
    }
}

class SmallDialogsTest : public BaseEditDialogsTest {};

TEST_F(SmallDialogsTest, SourceInvIdChoosesAnEntry)
{
    TStringList entries;
    entries.Add(u"Filter 1\t[AB12340007FIL001]"_s);
    entries.Add(u"Filter 2\t[AB12340007FIL002]"_s);
    TModalDialogDriver driver;
    // Shown with the first entry selected; OK takes it.
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlgSelIInv*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The same word is put into the patterns of the title and of the label.
        EXPECT_EQ(record.Title, FormatMessagePattern(MessageText(2221), {u"Filter"_s}));
        EXPECT_EQ(dialog->LBText->text(), FormatMessagePattern(MessageText(2220), {u"Filter"_s}));
        EXPECT_EQ(dialog->LBDesc->currentRow(), 0);
        EXPECT_FALSE(dialog->ButtonHelp->isVisible());
        dialog->ButtonOK->click();
    });
    QString invid;
    QString text;
    EXPECT_TRUE(ShowSourceInvIdDialog(entries, u"Filter"_s, invid, text));
    EXPECT_EQ(invid, u"AB12340007FIL001"_s);
    EXPECT_EQ(text, u"Filter 1"_s);

    // A double click takes the entry clicked; without a selection OK does nothing.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgSelIInv*>(widget);
        ASSERT_NE(dialog, nullptr);
        // clearSelection leaves the current row as it is, so the dialog has to look at the
        // selection and not at the current row.
        dialog->LBDesc->clearSelection();
        dialog->ButtonOK->click();
        // mrNone means that the dialog is still open, which the double click below needs.
        EXPECT_EQ(dialog->ModalResult(), mrNone);
        dialog->LBDesc->setCurrentRow(1);
        // The signal is emitted directly in place of a real double click with the mouse. Row 1 is
        // made current first, as a click would do.
        Q_EMIT dialog->LBDesc->itemDoubleClicked(dialog->LBDesc->item(1));
    });
    EXPECT_TRUE(ShowSourceInvIdDialog(entries, u"Filter"_s, invid, text));
    EXPECT_EQ(invid, u"AB12340007FIL002"_s);
    EXPECT_EQ(text, u"Filter 2"_s);

    driver.ExpectClick(MessageText(1652));
    // A marker value: after the cancel it must still be there, so the output is written on
    // acceptance only.
    invid = u"kept"_s;
    EXPECT_FALSE(ShowSourceInvIdDialog(entries, u"Filter"_s, invid, text));
    EXPECT_EQ(invid, u"kept"_s);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Calculation choice

TEST_F(SmallDialogsTest, DataSequenceCalculationChoice)
{
    // Two full paths and one bare name. The list shows them without folder and extension, sorted
    // without regard to case; otherwise alpha would stand behind Mid and Zeta.
    const QStringList templates{u"/calc/Zeta.dsc"_s, u"/calc/alpha.dsc"_s, u"Mid"_s};
    TModalDialogDriver driver;
    // A template: Execute only with a selection; the templates sorted by their text.
    driver.Expect([&templates](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlgDSCalc*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(3525));
        dialog->FillTemplates(templates);
        ASSERT_EQ(dialog->TemplateLV->topLevelItemCount(), 3);
        EXPECT_EQ(dialog->TemplateLV->topLevelItem(0)->text(0), u"alpha"_s);
        EXPECT_EQ(dialog->TemplateLV->topLevelItem(1)->text(0), u"Mid"_s);
        EXPECT_EQ(dialog->TemplateLV->topLevelItem(2)->text(0), u"Zeta"_s);
        EXPECT_FALSE(dialog->BTDSCalc->isEnabled());
        // The second argument of the call below is false, which locks both the ROST button and its
        // value.
        EXPECT_FALSE(dialog->BTRost->isEnabled());
        EXPECT_FALSE(dialog->BEd->isEnabled());
        EXPECT_DOUBLE_EQ(dialog->BEd->value(), 0.5);
        // Zeta is row 2 in the sorted list but index 0 in the templates. The path returned must
        // therefore come from the entry itself, as index 2 would give Mid.
        dialog->TemplateLV->setCurrentItem(dialog->TemplateLV->topLevelItem(2));
        EXPECT_TRUE(dialog->BTDSCalc->isEnabled());
        dialog->BTDSCalc->click();
    });
    QString chosen;
    // Starts at a value the dialog does not offer, so the 0.5 afterwards proves that the baseline
    // is handed back even when a template was chosen.
    double baseline = -1;
    EXPECT_EQ(ShowDataSequenceCalcDialog(chosen, false, baseline), dsco_Template);
    EXPECT_EQ(chosen, u"/calc/Zeta.dsc"_s);
    EXPECT_DOUBLE_EQ(baseline, 0.5);

    // The ROST baseline when allowed.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgDSCalc*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->BTRost->isEnabled());
        dialog->BEd->setValue(2.3);
        dialog->BTRost->click();
    });
    // Emptied so that the check below can tell that the ROST choice sets no template.
    chosen.clear();
    EXPECT_EQ(ShowDataSequenceCalcDialog(chosen, true, baseline), dsco_RostBaseline);
    EXPECT_DOUBLE_EQ(baseline, 2.3);
    EXPECT_TRUE(chosen.isEmpty());

    driver.ExpectClick(MessageText(1652));
    // Neither the default 0.5 nor the 2.3 used before, so any write after a cancel would be
    // noticed.
    baseline = 9;
    EXPECT_EQ(ShowDataSequenceCalcDialog(chosen, true, baseline), dsco_None);
    EXPECT_DOUBLE_EQ(baseline, 9);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(SmallDialogsTest, CalculationHelpTopic)
{
    // The help button works on a dialog that was never shown; the topic is recorded in Help.
    TDlgDSCalc* dialog = TKolvexSubForm::Create<TDlgDSCalc>();
    dialog->ButtonHelp->click();
    EXPECT_EQ(Help.Topics, QList<qint32>{4059});
    dialog->Free();
}

// ---------------------------------------------------------------------------------------------
// Name dialogs

// OK with an empty or a used name warns and keeps the dialog open: (name) -> (message or none).
TEST_F(SmallDialogsTest, DesignProfileNameChecks)
{
    TStringList used;
    used.Add(u"Profile A"_s);
    TDlg_DesignProfile* dialog = TKolvexSubForm::Create<TDlg_DesignProfile>();
    dialog->CompareNameList = &used;
    // A warning of 0 stands for an accepted name. That case comes last, because the dialog is
    // shared by all cases and the refused ones expect mrNone. Names are trimmed and compared
    // without case: three blanks count as empty, and " profile a " counts as the used Profile A.
    const struct {
        const char* Name;
        quint16 Warning;
    } cases[] = {{"", 1643}, {"   ", 1643}, {"Profile A", 1644}, {" profile a ", 1644}, {" New ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new driver for each case, so that Records() holds the messages of this case alone.
        TModalDialogDriver driver;
        if (c.Warning)
            driver.ExpectClick(MessageText(1651));
        dialog->EDName->setText(QString::fromLatin1(c.Name));
        // The dialog is not shown, so the handler is called directly; the warning it raises is
        // still a real modal dialog.
        dialog->ButtonOKClick();
        if (c.Warning) {
            ASSERT_EQ(driver.Records().size(), 1);
            EXPECT_EQ(driver.Records()[0].Text, MessageText(c.Warning));
            EXPECT_EQ(driver.Records()[0].Title, MessageText(1635));
            EXPECT_EQ(dialog->ModalResult(), mrNone);
        } else {
            EXPECT_TRUE(driver.Records().isEmpty());
            EXPECT_EQ(dialog->ModalResult(), mrOk);
            EXPECT_EQ(dialog->AName, u"New"_s);
        }
    }
    dialog->Free();
}

TEST_F(SmallDialogsTest, DesignProfileFromTheDictionaryWithItsType)
{
    // Registered for the whole test, since the dialog fills its name box from this dictionary when
    // it opens.
    SingleDictionaryRegistration names(QString::fromLatin1(kDesignProfileNamesDictionary), {u"ALPHA"_s, u"BETA"_s});
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlg_DesignProfile*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(3355));
        // An empty entry, then the dictionary's long texts.
        const QStringList longs = GetDictionaryByDescriptor(u"K1SNDNAM"_s)->GetDefaultLongs();
        // The long text of the entry BETA is beta. It must exist, or the findText below would give
        // -1 and select nothing.
        ASSERT_TRUE(longs.contains(u"beta"_s));
        ASSERT_EQ(dialog->EDF_Names->count(), longs.size() + 1);
        EXPECT_TRUE(dialog->EDF_Names->itemText(0).isEmpty());
        // Entry i of the dictionary stands at row i + 1, behind the empty entry.
        for (qsizetype i = 0; i < longs.size(); ++i)
            EXPECT_EQ(dialog->EDF_Names->itemText(int(i + 1)), longs[i]);
        // The type passed in, dpt_user, decides which button is set at the start.
        EXPECT_TRUE(dialog->RBUser->isChecked());
        EXPECT_TRUE(dialog->GBDepthB->isEnabled());
        // Choosing a name in the box copies it into the edit, and the edit is what OK reads.
        dialog->EDF_Names->setCurrentIndex(dialog->EDF_Names->findText(u"beta"_s));
        EXPECT_EQ(dialog->EDName->text(), u"beta"_s);
        dialog->RBDoubleLayer->setChecked(true);
        dialog->ButtonOK->click();
    });
    QString name;
    TSVO_DesignProfilType type = dpt_user;
    EXPECT_TRUE(ShowDesignProfileDialog(nullptr, false, name, type));
    EXPECT_EQ(name, u"beta"_s);
    EXPECT_EQ(type, dpt_doubleLayer);

    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlg_DesignProfile*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The second argument is true this time, which locks the choice of the type; the call
        // before passed false.
        EXPECT_FALSE(dialog->GBDepthB->isEnabled());
        EXPECT_EQ(dialog->EDName->maxLength(), 34);
        dialog->EDName->setText(u"X"_s);
        dialog->ButtonCancel->click();
    });
    // Both arguments are outputs as well. The X typed before the cancel must not reach them.
    name = u"kept"_s;
    type = dpt_singleLayer;
    EXPECT_FALSE(ShowDesignProfileDialog(nullptr, true, name, type));
    EXPECT_EQ(name, u"kept"_s);
    EXPECT_EQ(type, dpt_singleLayer);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// The data-sequence name: its own name closes as cancelled without a message, an empty or used
// name warns, a new one is handed back trimmed.
TEST_F(SmallDialogsTest, SoundingProfileName)
{
    SingleDictionaryRegistration names(u"SNDNAMES"_s, {u"TOP"_s});
    TStringList used;
    used.Add(u"Old"_s);
    used.Add(u"Other"_s);
    TDlg_SndProfileName* dialog = TKolvexSubForm::Create<TDlg_SndProfileName>();
    // Both fields are set by hand because the dialog is created here without
    // ShowSoundingProfileNameDialog.
    dialog->CompareNameList = &used;
    dialog->OldName = u"Old"_s;
    // The empty name and the name of another sequence are refused with different messages. Neither
    // sets a result, so the dialog stays open.
    for (const auto& [text, warning] : {std::pair{u""_s, 1643}, std::pair{u"Other"_s, 1644}}) {
        TModalDialogDriver warnings;
        warnings.ExpectClick(MessageText(1651));
        dialog->EDName->setText(text);
        dialog->ButtonOKClick();
        ASSERT_EQ(warnings.Records().size(), 1);
        EXPECT_EQ(warnings.Records()[0].Text, MessageText(quint16(warning)));
        EXPECT_EQ(dialog->ModalResult(), mrNone);
    }
    dialog->Free();

    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlg_SndProfileName*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(2203));
        EXPECT_EQ(dialog->EDName->text(), u"Old"_s);
        EXPECT_EQ(dialog->EDF_Names->count(), GetDictionaryByDescriptor(u"SNDNAMES"_s)->GetDefaultLongs().size() + 1);
        // findText gives -1 for a missing text and 0 would be the empty entry, so a real entry has
        // to be at 1 or above.
        EXPECT_GE(dialog->EDF_Names->findText(u"top"_s), 1);
        // Old is also in the list of used names. The comparison with the own name therefore has to
        // come before the check for used names, and after trimming, or this would warn.
        dialog->EDName->setText(u" Old "_s);
        dialog->ButtonOK->click();
    });
    QString name = u"Old"_s;
    // OK was pressed, yet the result is false: an unchanged name leaves the caller nothing to do.
    EXPECT_FALSE(ShowSoundingProfileNameDialog(&used, 2203, u"SNDNAMES"_s, name));
    EXPECT_EQ(name, u"Old"_s);
    // The one record is the name dialog itself.
    EXPECT_EQ(driver.Records().size(), 1) << "no message";

    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlg_SndProfileName*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->EDF_Names->setCurrentIndex(dialog->EDF_Names->findText(u"top"_s));
        EXPECT_EQ(dialog->EDName->text(), u"top"_s);
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(ShowSoundingProfileNameDialog(&used, 2202, u"SNDNAMES"_s, name));
    EXPECT_EQ(name, u"top"_s);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Interval link

TEST(LinkInvidNumbering, NewIdsAfterTheHighestPaired)
{
    // The base has 13 characters and the number is padded to three digits, 12 becoming 012, which
    // gives the full length of 16.
    EXPECT_EQ(LinkInvidNewId(u"AB12340007FIL"_s, 12), u"AB12340007FIL012"_s);
    EXPECT_EQ(LinkInvidNewId(u"AB12340007FIL"_s, 12).size(), 16);
    // Number and record id are counted on separately: with 5 and 9 as the last ones, S3 gets
    // number 006 and record 10. With no open points, or with an empty base, nothing is added and
    // both counters keep their values.
    const struct {
        QStringList Unpaired;
        QString Base;
        qint32 LastNr, LastRecid;
        QStringList Links, Recids;
        qint32 EndNr, EndRecid;
    } cases[] = {
        {{u"S1"_s, u"S2"_s}, u"AB12340008FIL"_s, 0, 0,
         {u"S1=AB12340008FIL001"_s, u"S2=AB12340008FIL002"_s},
         {u"AB12340008FIL001=1"_s, u"AB12340008FIL002=2"_s}, 2, 2},
        {{u"S3"_s}, u"AB12340008FIL"_s, 5, 9, {u"S3=AB12340008FIL006"_s}, {u"AB12340008FIL006=10"_s}, 6, 10},
        {{}, u"AB12340008FIL"_s, 3, 3, {}, {}, 3, 3},
        {{u"S1"_s}, QString(), 0, 0, {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        // Copies, because the function counts both values up in place and the end values are
        // checked.
        qint32 nr = c.LastNr;
        qint32 recid = c.LastRecid;
        // One entry is there beforehand, to show that new ones are appended behind the pairs
        // already made.
        QStringList links{u"pair"_s};
        QStringList recids{u"pair=1"_s};
        LinkInvidCompleteLists(c.Unpaired, c.Base, nr, recid, links, recids);
        EXPECT_EQ(links, QStringList{u"pair"_s} + c.Links);
        EXPECT_EQ(recids, QStringList{u"pair=1"_s} + c.Recids);
        EXPECT_EQ(nr, c.EndNr);
        EXPECT_EQ(recid, c.EndRecid);
        // Starts at 1 because the entry pair has no equals sign and so no id behind one.
        for (qsizetype i = 1; i < links.size(); ++i)
            EXPECT_EQ(links[i].section(u'=', 1).size(), 16);
    }
}

// Supplies two empty objects; each test adds the points it needs to one or both.
class LinkInvidTest : public BaseEditDialogsTest {
protected:
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        Target = NewTestObject();
        Source = NewTestObject();
    }
    void TearDown() override
    {
        // Both objects go before the base tear-down frees the system structures.
        Target.reset();
        Source.reset();
        BaseEditDialogsTest::TearDown();
    }
    // Adds one filter interval per number, in the order given, with the number padded to three
    // digits. The order decides the record: {3, 5} puts point 003 in record 1 and 005 in record 2.
    static void AddPoints(TKClass_KolvexObject& object, const QString& base, const QList<int>& numbers)
    {
        TKClass_Table* filters = object.TABLES_TableNeeded(u"FILTERS"_s);
        for (int n : numbers)
            AddInterval(*filters, base + QString::number(n).rightJustified(3, u'0'), u"1"_s, u"2"_s,
                        u"F%1"_s.arg(n));
    }
    // The rows count among the points still listed, because a paired point leaves its list. Two
    // calls with source row 0 therefore pair two different points.
    static void Pair(TFrmLinkInvid* dialog, int source, int target)
    {
        dialog->LBx_SrcInvid->setCurrentRow(source);
        dialog->LBx_DstInvid->setCurrentRow(target);
        dialog->Btn_Add->click();
    }
    TKOwned<TKClass_KolvexObject> Target;
    TKOwned<TKClass_KolvexObject> Source;
};

// Proceed waits for every target point; the source points left over are numbered after the
// highest target number paired, with record ids after the highest paired record id.
TEST_F(LinkInvidTest, PairsThenNumbersTheRest)
{
    AddPoints(*Target, u"AB12340007FIL"_s, {3, 5});
    AddPoints(*Source, u"AB12340008FIL"_s, {1, 2, 4});
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TFrmLinkInvid*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(7826));
        // The default is the button that cancels, not Proceed.
        EXPECT_EQ(record.DefaultButton, MessageText(7058));
        // The base is the source id without its number. New ids therefore carry the source's
        // AB12340008 and not the target's AB12340007.
        EXPECT_EQ(dialog->m_InvidBase, u"AB12340008FIL"_s);
        EXPECT_EQ(dialog->LBx_SrcInvid->count(), 3);
        EXPECT_FALSE(dialog->BtnOk->isEnabled());
        Pair(dialog, 0, 1);   // source 001 <= target 005
        // Target 003 is still open, so one pair is not enough.
        EXPECT_FALSE(dialog->BtnOk->isEnabled());
        ASSERT_EQ(dialog->LBx_LinkInvid->count(), 1);
        EXPECT_TRUE(dialog->LBx_LinkInvid->item(0)->text().contains(u" <= "_s));
        EXPECT_EQ(dialog->LBx_DstInvid->currentRow(), 0) << "the last entry is selected";
        // "< >" forgets the pairs.
        dialog->Btn_Delete->click();
        EXPECT_EQ(dialog->LBx_LinkInvid->count(), 0);
        EXPECT_EQ(dialog->LBx_DstInvid->count(), 2);
        EXPECT_TRUE(dialog->m_LinkList.isEmpty());
        // The pairs are made with 005 before 003 on purpose: the highest number is then not the
        // last one paired, and the lists must keep the order of pairing.
        Pair(dialog, 0, 1);   // source 001 <= target 005 (record 2)
        Pair(dialog, 0, 0);   // source 002 <= target 003 (record 1)
        // No target point is left. Source 004 is still open but does not hold Proceed back.
        EXPECT_TRUE(dialog->BtnOk->isEnabled());
        EXPECT_EQ(dialog->LBx_SrcInvid->count(), 1);
        dialog->BtnOk->click();
    });
    TStringList links;
    TStringList recids;
    // Must be gone afterwards, because the result replaces the lists and is not appended.
    links.Add(u"old"_s);
    EXPECT_TRUE(ShowLinkInvidDialog(Target.get(), Source.get(), links, recids));
    // The highest target number paired is 5, so the leftover source 004 becomes 006.
    EXPECT_EQ(links.ToQStringList(), (QStringList{u"AB12340008FIL001=AB12340007FIL005"_s,
                                                  u"AB12340008FIL002=AB12340007FIL003"_s,
                                                  u"AB12340008FIL004=AB12340008FIL006"_s}));
    // Here the key is the target id. The highest record paired is 2, so the new point gets record
    // 3.
    EXPECT_EQ(recids.ToQStringList(),
              (QStringList{u"AB12340007FIL005=2"_s, u"AB12340007FIL003=1"_s, u"AB12340008FIL006=3"_s}));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// Without target points Proceed is enabled at once and every source point is numbered from
// 001; a source without points numbers nothing; Cancel leaves the caller's lists.
TEST_F(LinkInvidTest, WithoutTargetPointsOrSourcePoints)
{
    // The target stays without points. The source's own numbers 7 and 9 play no part in the new
    // ones, 001 and 002.
    AddPoints(*Source, u"AB12340008FIL"_s, {7, 9});
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TFrmLinkInvid*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->BtnOk->isEnabled());
        dialog->BtnOk->click();
    });
    TStringList links;
    TStringList recids;
    EXPECT_TRUE(ShowLinkInvidDialog(Target.get(), Source.get(), links, recids));
    EXPECT_EQ(links.ToQStringList(),
              (QStringList{u"AB12340008FIL007=AB12340008FIL001"_s, u"AB12340008FIL009=AB12340008FIL002"_s}));
    EXPECT_EQ(recids.ToQStringList(), (QStringList{u"AB12340008FIL001=1"_s, u"AB12340008FIL002=2"_s}));

    // No points on either side: nothing to number, no base.
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TFrmLinkInvid*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->m_InvidBase.isEmpty());
        dialog->BtnOk->click();
    });
    // The target has no points, so it can serve as both sides. The lists still hold the results of
    // the call before and have to come back empty.
    EXPECT_TRUE(ShowLinkInvidDialog(Target.get(), Target.get(), links, recids));
    EXPECT_EQ(links.Count(), 0);
    EXPECT_EQ(recids.Count(), 0);

    links.Add(u"kept"_s);
    // The same caption was the default button in the test above; here it closes the dialog without
    // a result.
    driver.ExpectClick(MessageText(7058));
    EXPECT_FALSE(ShowLinkInvidDialog(Target.get(), Source.get(), links, recids));
    EXPECT_EQ(links.Count(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace BaseEdit_Dialogs_test
