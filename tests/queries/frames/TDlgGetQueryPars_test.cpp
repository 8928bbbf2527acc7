// The parameter dialog and the query-sequence dialog, registered at start as the dialogs of
// their kinds and driven as a user would: rows, validation of operators and values, the values
// that reach the conditions, and the sequence put together, reordered and written back on OK.
#include "queries/frames/QueriesFrames.h"
#include "queries/frames/TDlgGetQueryPars.h"
#include "queries/frames/TDlg_Query_Sequence.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollArea>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgGetQueryPars_test {
namespace {

// The fixture's constructor takes this function by address, so it has no arguments and works on
// global registries alone.
void RegisterDialogTestClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// The dictionary SOIL with the codes S "Sand", G "Gravel" and U "Silt".
class TSoilDictionary : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    // Hands the code back untranslated, so no long text in these tests can come from here; the way
    // from "Gravel" to "G" runs through FindCodeByLongText alone.
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    // Looks for the exact long text with regard to case and takes the code at the same index:
    // "Gravel" stands at 1, and so does "G". For an unknown text it returns false and leaves the
    // code argument as it was.
    bool FindCodeByLongText(const QString& longText, QString& code) override
    {
        const qsizetype at = FLongs.indexOf(longText);
        if (at < 0)
            return false;
        code = FCodes.at(at);
        return true;
    }
    QStringList GetDefaultLongs() override { return FLongs; }
    // The one object is both the registry and its only entry: "SOIL" in any letter case gives this
    // object, everything else null. The caller gets a plain pointer into the fixture and must not
    // delete it.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(u"SOIL"_s, Qt::CaseInsensitive) == 0 ? this : nullptr;
    }

private:
    // The two lists are tied together by index, so an entry added to or moved in one needs the
    // same change in the other.
    QStringList FCodes{u"S"_s, u"G"_s, u"U"_s};
    QStringList FLongs{u"Sand"_s, u"Gravel"_s, u"Silt"_s};
};

// The dialogs as the program start registers them; a project database (not opened) whose
// object types hold BHHEAD with DEPTH (number), NAME (text), DRILLED (date) and SOIL (text with
// the SOIL dictionary as a drop-down list that translates back to the code).
class QueryDialogsTest : public GraphicsFramesFixture {
protected:
    QueryDialogsTest() : GraphicsFramesFixture(&RegisterDialogTestClasses) {}
    // Runs the registration steps of the query frames, so that a test can reach a dialog by its
    // kind, through GetQueryParamsFromDlg, ParamsNeeded or CheckSequenceParams, as well as by
    // creating it.
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterQueriesFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        InstallObjectTypeServices();
        // The registration that was in force is kept and put back by TearDown, since FSoil is a
        // member of the fixture and its address is of no use after the test.
        FPreviousDictionaries = InstallKolvexDictionaryRegistration(&FSoil);
        FDb = std::make_unique<TPJO_Database>(ADO_DataBase, u"QueryDB"_s);
        // The format for date parameters unless a test sets another one; the table of
        // EntriesBecomeSQLValuesByFieldType does so in its date rows.
        FDb->DatabaseDefs().FParamDateFormat = u"#mm/dd/yyyy#"_s;
        auto* structure = static_cast<TKClass_TableStructure*>(
            FDb->DatabaseOTD().GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(u"BHHEAD"_s);
        structure->Description()->SetTab_Name(u"General data"_s);
        TKClass_FieldDefs* fields = structure->FieldDefs();
        // The last argument is the caption the dialog's rows show in place of the field name: a
        // condition on BHHEAD.DEPTH reads "Final depth".
        fields->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 1, 0, u"Final depth"_s);
        fields->AddField(u"NAME"_s, u"C"_s, 20, 0, 2, 0, u"Name"_s);
        fields->AddField(u"DRILLED"_s, u"D"_s, 10, 0, 3, 0, u"Drilled on"_s);
        TKClass_FieldDef* soil = fields->AddField(u"SOIL"_s, u"C"_s, 20, 0, 4, 0, u"Soil"_s);
        soil->SetField_Dic(u"SOIL"_s);
        // The number 6 comes back as InputType in the dialog's ECFld entries, and the value input
        // of such a row is a QComboBox with the three long texts.
        soil->SetDictionaryInputType(TVAL_InpFldType(6));
        FQuery = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        FQuery->SetQueryName(u"Wells"_s);
    }
    void TearDown() override
    {
        // The dialogs go first because they hold plain pointers to the query and the database,
        // which are released in the next two steps. The services and the dictionary registration
        // go only after these objects.
        FDialogs.clear();
        FQuery.reset();
        FDb.reset();
        UninstallObjectTypeServices();
        InstallKolvexDictionaryRegistration(FPreviousDictionaries);
        // Empty entries replace what StartFrames registered for the two kinds, so the dialogs
        // registered for this test do not stay behind for the next one.
        RegisterKolvexDialog(kdlg_QueryParams, {});
        RegisterKolvexDialog(kdlg_QuerySequence, {});
        GraphicsFramesFixture::TearDown();
    }
    TKClass_KQSingleQuery* AddQuery(const QString& Name = u"Heads"_s)
    {
        // The single query belongs to FQuery. The pointer returned is good only until the list of
        // single queries is cleared or FQuery is reset.
        TKClass_KQSingleQuery* single = FQuery->AddSingleQuery();
        single->SetQueryName(Name);
        single->SetQueryType(kqsqt_DefaultJoin);
        single->GetTables()->AddTable(u"BHHEAD"_s);
        return single;
    }
    static TKClass_KQAnd* AddCondition(TKClass_KQSingleQuery& Single, const QString& Field, const QString& Condition,
                                       bool Required = true, bool NewGroup = false)
    {
        TKClass_KQWhere* where = Single.GetWhere();
        // The WHERE part is a list of OR groups, each holding AND conditions. A condition joins
        // the last group unless NewGroup is set, and a first group is made when there is none.
        // Adding A, B, then C with NewGroup, then D gives (A and B) or (C and D).
        TKClass_KQOr* group = where->GroupCount() && !NewGroup ? where->Group(where->GroupCount() - 1) : where->AddOr();
        TKClass_KQAnd* condition = group->AddAnd(Field, Condition);
        condition->SetParamRequired(Required);
        return condition;
    }
    // The dialog for the single query, shown without a modal loop so that the test can act
    // between its steps.
    TDlgGetQueryPars* Open(TKClass_KQSingleQuery& Single)
    {
        auto* dialog = TKolvexSubForm::Create<TDlgGetQueryPars>(nullptr);
        // Query and database are handed over before show(), so that the dialog has both when it
        // appears; the tests read its rows as soon as Open returns.
        dialog->SingleQuery = &Single;
        dialog->ActDB = FDb.get();
        dialog->show();
        // Lets the events caused by show() run, so that positions, widths and focus are settled
        // before a test reads them.
        QCoreApplication::processEvents();
        // The vector owns the dialog from here on, and TearDown deletes it; a test must not delete
        // it or keep the pointer.
        FDialogs.emplace_back(dialog);
        return dialog;
    }
    template <class T>
    static T* Child(QWidget* Dialog, const QString& Name)
    {
        T* child = Dialog->findChild<T*>(Name);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // with a result. The failure is recorded and the null pointer still goes back to the
        // caller.
        EXPECT_NE(child, nullptr) << Name.toStdString();
        return child;
    }
    static void SetText(QWidget* Dialog, const QString& Name, const QString& Text)
    {
        // Looked up as a plain QWidget, since a value input may be an edit or a drop-down list
        // depending on the field.
        QWidget* input = Dialog->findChild<QWidget*>(Name);
        ASSERT_NE(input, nullptr) << Name.toStdString();
        // A text that is not in the drop-down list gives index -1 from findText, which leaves the
        // combo box without a selection.
        if (auto* edit = qobject_cast<TKolvexCustomEdit*>(input))
            edit->SetText(Text);
        else if (auto* combo = qobject_cast<QComboBox*>(input))
            combo->setCurrentIndex(combo->findText(Text));
    }
    // OK on the dialog; the message box it shows is confirmed and recorded.
    QString PressOKExpectingMessage(TDlgGetQueryPars* Dialog)
    {
        // The driver must be set up before the click, because click() returns only after the modal
        // message box has been closed.
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Dialog->ButtonOK->click();
        EXPECT_EQ(driver.Records().size(), 1);
        // Without a message box there is no first record, so the text is then empty; the count has
        // already been reported as a failure above.
        return driver.Records().isEmpty() ? QString() : driver.Records().first().Text;
    }

    TSoilDictionary FSoil;
    IKolvexDictionaryRegistration* FPreviousDictionaries = nullptr;
    std::unique_ptr<TPJO_Database> FDb;
    TKOwned<TKClass_KQQuery> FQuery;
    std::vector<std::unique_ptr<QWidget>> FDialogs;
};

// Four conditions in two groups: "> 10" carries a fixed value and gets a caption only, the other
// three hold the placeholder ":?" and get inputs numbered 0 to 2.
TEST_F(QueryDialogsTest, RowsListEveryConditionWithInputsRightOfTheWidestCaption)
{
    TKClass_KQSingleQuery* single = AddQuery();
    AddCondition(*single, u"BHHEAD.DEPTH"_s, u"> 10"_s);
    AddCondition(*single, u"BHHEAD.NAME"_s, u"like :?"_s)->SetDefaultValue(u"B%"_s);
    AddCondition(*single, u"BHHEAD.DEPTH"_s, u"= :?"_s, false, true)->SetAddDistanceValue(true);
    single->GetWhere()->Group(1)->GetAnds()->Condition(0)->SetDistanceValue(250);
    // The table structure built in SetUp has no such field, so its caption "Kolvex Project ID"
    // does not come from there.
    AddCondition(*single, u"LOC_LOCREG.PRJ_ID"_s, u"= :?"_s, false);
    TDlgGetQueryPars* dialog = Open(*single);
    EXPECT_EQ(dialog->windowTitle(), u"Define query parameters"_s);
    EXPECT_EQ(dialog->LCap->text(), u"Enter the required values for the sub-query 'Heads' of the query 'Wells':"_s);
    EXPECT_EQ(dialog->LBHint->text(), GetResMessage(1923) + u":    <     <=      =      >=     >     <>    like"_s);
    EXPECT_EQ(dialog->ParamBox->widget()->palette().color(QPalette::Window), QColor(255, 231, 181));
    EXPECT_EQ(dialog->EC, 3);
    // ASSERT stops the test here if a holder is missing, because AndHolder.at(1) is read further
    // down.
    ASSERT_EQ(dialog->AndHolder.size(), 3);

    // The captions in their rows: group captions at 5, conditions at 15, one pitch apart.
    QList<TKolvexLabel*> labels = dialog->ParamBox->widget()->findChildren<TKolvexLabel*>(Qt::FindDirectChildrenOnly);
    QStringList captions;
    for (const TKolvexLabel* label : labels) {
        // The "+ -" label beside a distance input is also a direct child of the box, but it is no
        // caption and stays out of the comparison.
        if (!label->objectName().startsWith(u"LDis"_s))
            captions << QString::number(label->x()) + u' ' + label->text();
    }
    EXPECT_EQ(captions, (QStringList{u"5 If"_s, u"15 Final depth  > 10"_s, u"15 And"_s, u"15 Name  "_s,
                                     u"5 Or"_s, u"15 Final depth  "_s, u"15 And"_s, u"15 Kolvex Project ID  "_s}));
    // Measured from the first two rows instead of being written as a number, so the check does not
    // depend on the height of a row.
    const int pitch = labels.at(1)->y() - labels.at(0)->y();
    EXPECT_GT(pitch, 5);
    // Starts at 1 because the step from 0 to 1 defines the pitch. Pairs with the "+ -" label are
    // skipped: it shares the row of its condition, so its neighbours are not one pitch away.
    for (qsizetype i = 1; i < labels.size() - 1; ++i)
        if (!labels.at(i)->objectName().startsWith(u"LDis"_s) && !labels.at(i + 1)->objectName().startsWith(u"LDis"_s))
            EXPECT_EQ(labels.at(i + 1)->y() - labels.at(i)->y(), pitch);
    // Red for required, blue for optional.
    EXPECT_EQ(labels.at(3)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(labels.at(5)->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // The inputs of a row stand in the row of its caption, m + 20, m + 90, m + 230 and m + 260
    // to the right, m the widest red or blue caption.
    auto* op0 = Child<TKolvexEdit>(dialog, u"O0"_s);
    auto* value0 = Child<QWidget>(dialog, u"E0"_s);
    EXPECT_EQ(op0->y(), labels.at(3)->y());
    // The caption width m drops out of the differences: 90 - 20 = 70 here, and 230 - 20 = 210 and
    // 260 - 20 = 240 for the distance controls below. Only the last check of the test needs m
    // itself.
    EXPECT_EQ(value0->x() - op0->x(), 70);
    // The operator is what stands before the placeholder: "like :?" leaves "like " with its blank,
    // while "= :?" shows up as "=" in the next row.
    EXPECT_EQ(op0->text(), u"like "_s);
    EXPECT_EQ(op0->MaxLength(), 15);
    EXPECT_EQ(op0->width(), 50);
    EXPECT_EQ(qobject_cast<TKolvexCustomEdit*>(value0)->Text(), u"B%"_s);
    EXPECT_EQ(value0->width(), 250);
    auto* op1 = Child<TKolvexEdit>(dialog, u"O1"_s);
    // The operator of the row with a distance value cannot be edited, unlike that of the rows
    // before, where a test types its own.
    EXPECT_FALSE(op1->isEnabled());
    EXPECT_EQ(op1->text(), u"="_s);
    // At m + 90 and 130 wide the input ends at m + 220, just before the "+ -" at m + 230. With the
    // 250 of the first row it would reach m + 340 and cover the distance controls.
    EXPECT_EQ(Child<QWidget>(dialog, u"E1"_s)->width(), 130);
    auto* plusMinus = Child<TKolvexLabel>(dialog, u"LDis1"_s);
    auto* distance = Child<TKolvexSpinEdit>(dialog, u"EDist1"_s);
    EXPECT_EQ(plusMinus->text(), u"+ -"_s);
    EXPECT_EQ(plusMinus->x() - op1->x(), 210);
    EXPECT_EQ(distance->x() - op1->x(), 240);
    EXPECT_DOUBLE_EQ(distance->Value(), 250);
    // AndHolder counts rows with inputs, not conditions: index 1 is the third condition added,
    // because the fixed "> 10" has no entry.
    EXPECT_EQ(dialog->AndHolder.at(1)->DistanceEdit.data(), distance);
    EXPECT_EQ(dialog->focusWidget(), value0) << "the first value input takes the focus";
    int widest = 0;
    // The indexes of the red and blue captions in labels. The "+ -" label is in that list too, so
    // the last of the eight captions has index 8.
    for (int i : {3, 5, 8})
        widest = std::max(widest, labels.at(i)->width());
    EXPECT_EQ(op0->x(), widest + 20);
}

// The conditions take the inputs 0, 1 and 2 in the order they are added: a required text, an
// optional number and an optional date.
TEST_F(QueryDialogsTest, RequiredEntriesAndValuesAreCheckedBeforeAnythingChanges)
{
    TKClass_KQSingleQuery* single = AddQuery();
    TKClass_KQAnd* name = AddCondition(*single, u"BHHEAD.NAME"_s, u"= :?"_s);
    TKClass_KQAnd* depth = AddCondition(*single, u"BHHEAD.DEPTH"_s, u"> :?"_s, false);
    TKClass_KQAnd* drilled = AddCondition(*single, u"BHHEAD.DRILLED"_s, u"= :?"_s, false);
    TDlgGetQueryPars* dialog = Open(*single);
    const struct {
        const char* Name;
        const char* Operator0;
        const char* Value0;
        const char* Value1;
        const char* Value2;
        quint16 Message;       // 0: the generic conversion error
        const char* Focused;
    } rows[] = {
        {"empty operator", "", "x", "", "", 7992, "O0"},
        {"empty value", "=", "  ", "", "", 7993, "E0"},
        {"optional number that is none", "=", "x", "1 OR 1=1", "", 0, "E1"},
        {"optional date that is none", "=", "x", "", "31/02/2014", 5130, "E2"},
    };
    // One dialog serves all rows, so each row sets the operator and all three values; otherwise
    // the refused entry of the row before would still be there.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        SetText(dialog, u"O0"_s, QString::fromUtf8(row.Operator0));
        // The second row enters two blanks here, which count as no value for a required condition.
        SetText(dialog, u"E0"_s, QString::fromUtf8(row.Value0));
        SetText(dialog, u"E1"_s, QString::fromUtf8(row.Value1));
        SetText(dialog, u"E2"_s, QString::fromUtf8(row.Value2));
        const QString shown = PressOKExpectingMessage(dialog);
        // The generic conversion error has no message number in the table, so the test looks for
        // the refused entry within the text shown.
        if (row.Message)
            EXPECT_EQ(shown, GetResMessage(row.Message));
        else
            EXPECT_TRUE(shown.contains(u"1 OR 1=1"_s)) << shown.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->ModalResult(), mrNone);
        // QWidget::focusWidget() names the child that was last given the focus, even if the window
        // itself is not active, so the check does not need the dialog in front.
        EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QWidget*>(QString::fromUtf8(row.Focused)));
        // In the last two rows NAME already has a good entry, "x", and comes before the refused
        // one. That it is still empty shows that all entries are checked first and written only
        // afterwards.
        EXPECT_EQ(name->FinalCondition, QString()) << "nothing is set while an entry is refused";
        EXPECT_EQ(depth->FinalCondition, QString());
        EXPECT_EQ(drilled->FinalCondition, QString());
    }
}

// Final is the operator followed by the value as SQL, Runtime the value as a person reads it. "
// 12,5 " gives ">12.5" but stays " 12,5 " at run time. Dates are read day first: 01/02/2014 is 1
// February, so "#mm/dd/yyyy#" gives #02/01/2014# and NUMERIC gives 41671, the days since 30
// December 1899.
TEST_F(QueryDialogsTest, EntriesBecomeSQLValuesByFieldType)
{
    const struct {
        const char* Name;
        const char* Field;
        const char* Condition;
        // Decides what an empty entry means: an optional condition is accepted without a value and
        // only drops out of the WHERE part, while a required one is refused.
        bool Required;
        const char* Operator;
        const char* Entry;
        const char* DateFormat;
        const char* Final;
        const char* Runtime;
        // False in the one row where the entry is empty: its final condition is the bare operator
        // "=", which would not be valid in a WHERE part.
        bool InWhere;
    } rows[] = {
        {"text quoted", "BHHEAD.NAME", "= :?", true, "=", "O'Brien", "", "='O''Brien'", "O'Brien", true},
        {"like keeps its letters", "BHHEAD.NAME", "= :?", true, "like", "B%", "", "like 'B%'", "B%", true},
        {"like in mixed case", "BHHEAD.NAME", "= :?", false, "LiKe", "B%", "", "LiKe 'B%'", "B%", true},
        {"optional empty text drops out", "BHHEAD.NAME", "= :?", false, "=", "", "", "=", "", false},
        {"number with comma", "BHHEAD.DEPTH", "> :?", true, ">", " 12,5 ", "", ">12.5", " 12,5 ", true},
        {"IN list as typed", "BHHEAD.DEPTH", "= :?", true, "IN", "('1','2')", "", "IN('1','2')", "('1','2')", true},
        {"date", "BHHEAD.DRILLED", "= :?", true, ">=", "01/02/2014", "#mm/dd/yyyy#", ">=#02/01/2014#", "01.02.2014",
         true},
        {"date as serial", "BHHEAD.DRILLED", "= :?", true, "=", "01/02/2014", "NUMERIC", "=41671", "01.02.2014", true},
        {"dictionary long text to code", "BHHEAD.SOIL", "= :?", true, "=", "Gravel", "", "='G'", "Gravel", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A row without a format keeps the one set last: the dictionary row still runs under
        // NUMERIC, which does not matter for a text field.
        if (*row.DateFormat)
            FDb->DatabaseDefs().FParamDateFormat = QString::fromUtf8(row.DateFormat);
        // Removes the query of the row before, so the condition pointer is fetched anew each time
        // and the dialog has just one row, O0 and E0.
        FQuery->GetQueries()->GetSingleQueries()->Clear();
        TKClass_KQSingleQuery* single = AddQuery();
        TKClass_KQAnd* condition =
            AddCondition(*single, QString::fromUtf8(row.Field), QString::fromUtf8(row.Condition), row.Required);
        // Through the dialog kind, as a run asks for it.
        TModalDialogDriver driver;
        // The steps are queued first and run while GetQueryParamsFromDlg waits in the modal
        // dialog. They may capture row by reference because the driver ends with this pass of the
        // loop.
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            SetText(shown, u"O0"_s, QString::fromUtf8(row.Operator));
            SetText(shown, u"E0"_s, QString::fromUtf8(row.Entry));
            TModalDialogDriver::ClickButton(shown, u"OK"_s);
        });
        EXPECT_TRUE(single->GetQueryParamsFromDlg(*FDb));
        ASSERT_EQ(driver.Records().size(), 1);
        // The object name shows that the kind led to the registered parameter dialog.
        EXPECT_EQ(driver.Records().first().ObjectName, u"DlgGetQueryPars"_s);
        EXPECT_EQ(condition->FinalCondition, QString::fromUtf8(row.Final));
        EXPECT_EQ(condition->RuntimeParam, QString::fromUtf8(row.Runtime));
        EXPECT_EQ(condition->LastParamValue(), QString::fromUtf8(row.Runtime));
        EXPECT_EQ(condition->UseInWhere(), row.InWhere);
    }
}

TEST_F(QueryDialogsTest, TheTwentySeventhDictionaryRowIsTranslatedToo)
{
    TKClass_KQSingleQuery* single = AddQuery();
    QList<TKClass_KQAnd*> conditions;
    for (int i = 0; i < 27; ++i)
        conditions << AddCondition(*single, u"BHHEAD.SOIL"_s, u"= :?"_s);
    TDlgGetQueryPars* dialog = Open(*single);
    ASSERT_EQ(dialog->EC, 27);
    // ECFld needs one entry for each input, since it holds the input type and the dictionary by
    // which OK turns a long text into its code.
    ASSERT_EQ(dialog->ECFld.size(), 27);
    EXPECT_EQ(dialog->ECFld.last().InputType, 6);
    EXPECT_EQ(dialog->ECFld.last().Descriptor, u"SOIL"_s);
    auto* last = Child<QComboBox>(dialog, u"E26"_s);
    EXPECT_EQ(last->count(), 3);
    // Only the last row differs. Were its text taken from another row, the result would be 'S' and
    // not 'U', and left untranslated it would be 'Silt'. Rows count from 0, so the twenty-seventh
    // is E26.
    for (int i = 0; i < 27; ++i)
        SetText(dialog, u"E"_s + QString::number(i), i == 26 ? u"Silt"_s : u"Sand"_s);
    // Needs no driver: all entries are valid, so no message box appears, and the dialog was opened
    // without a modal loop.
    dialog->ButtonOK->click();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(conditions.first()->FinalCondition, u"='S'"_s);
    EXPECT_EQ(conditions.last()->FinalCondition, u"='U'"_s);
}

TEST_F(QueryDialogsTest, CancelLeavesTheConditionsAndARunWithoutValuesIsRefused)
{
    TKClass_KQSingleQuery* single = AddQuery();
    TKClass_KQAnd* name = AddCondition(*single, u"BHHEAD.NAME"_s, u"= :?"_s);
    // A value from an earlier run, there to show that Cancel does not replace it with "typed".
    name->SetLastParamValue(u"before"_s);
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            SetText(shown, u"E0"_s, u"typed"_s);
            TModalDialogDriver::ClickButton(shown, u"Cancel"_s);
        });
        // The result says whether the run may go on, not whether there are parameters: false after
        // Cancel or Escape, true after OK.
        EXPECT_FALSE(single->ParamsNeeded(0, *FDb));
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(name->FinalCondition, QString());
    EXPECT_EQ(name->LastParamValue(), u"before"_s);
    // Escape cancels as well.
    {
        TModalDialogDriver driver;
        driver.ExpectKey(Qt::Key_Escape);
        EXPECT_FALSE(single->ParamsNeeded(0, *FDb));
    }
    // Confirmed: the run may go on.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            SetText(shown, u"E0"_s, u"B-1"_s);
            TModalDialogDriver::ClickButton(shown, u"OK"_s);
        });
        EXPECT_TRUE(single->ParamsNeeded(0, *FDb));
    }
    EXPECT_EQ(name->FinalCondition, u"='B-1'"_s);
}

// ---------------------------------------------------------------------------------------------
// The query-sequence dialog

class QuerySequenceDialogTest : public QueryDialogsTest {
protected:
    void SetUp() override
    {
        QueryDialogsTest::SetUp();
        FQuery->GetQueries()->SetExecuteSequence(true);
        // This query has no conditions and so never asks for a value; FAsking has one placeholder
        // and opens the parameter dialog when it is added to the sequence.
        FPlain = AddQuery(u"All heads"_s);
        FPlain->SetQueryDescription(u"Every head"_s);
        FAsking = AddQuery(u"By name"_s);
        AddCondition(*FAsking, u"BHHEAD.NAME"_s, u"= :?"_s);
    }
    TDlg_Query_Sequence* OpenSequence()
    {
        auto* dialog = TKolvexSubForm::Create<TDlg_Query_Sequence>(nullptr);
        dialog->Query = FQuery.get();
        dialog->DB = FDb.get();
        dialog->show();
        QCoreApplication::processEvents();
        FDialogs.emplace_back(dialog);
        return dialog;
    }
    static void SelectAvailable(TDlg_Query_Sequence* Dialog, int Index)
    {
        // The available list works with its current item, one at a time, while the list of used
        // queries allows several selected entries.
        Dialog->LVAVQueries->setCurrentItem(Dialog->LVAVQueries->Item(Index));
    }
    static void SelectUsed(TDlg_Query_Sequence* Dialog, const QList<int>& Indexes)
    {
        // setSelected only adds to the selection, so the old one is cleared first and exactly the
        // given indexes remain.
        Dialog->LVUsedQueries->clearSelection();
        for (int index : Indexes)
            Dialog->LVUsedQueries->Item(index)->setSelected(true);
    }
    static QStringList Used(const TDlg_Query_Sequence* Dialog)
    {
        QStringList names;
        for (int i = 0; i < Dialog->LVUsedQueries->Count(); ++i)
            names << Dialog->LVUsedQueries->Item(i)->Caption();
        return names;
    }
    // The name and the final condition of every sequence query of the list.
    static QStringList Sequence(const TKClass_KQSingleQueries* List)
    {
        QStringList entries;
        for (qsizetype i = 0; i < List->Count(); ++i) {
            const auto* single = static_cast<const TKClass_KQSingleQuery*>(List->SingleQuery(i));
            QString entry = single->QueryName();
            // Each condition adds a blank and its final text: one condition gives "By name
            // ='B-1'". While no value is set only the blank is added, and trimmed() takes it off
            // again.
            single->GetWhere()->ForEachCondition([&](TKClass_KQAnd& c) { entry += u' ' + c.FinalCondition; });
            entries << entry.trimmed();
        }
        return entries;
    }
    // Adds the selected available query; its parameter dialog gets the value, or is cancelled.
    static void AddWithValue(TDlg_Query_Sequence* Dialog, const QString& Value)
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            // An empty value stands for Cancel, so this helper cannot confirm the parameter dialog
            // with an empty entry.
            if (Value.isEmpty()) {
                TModalDialogDriver::ClickButton(shown, u"Cancel"_s);
                return;
            }
            SetText(shown, u"E0"_s, Value);
            TModalDialogDriver::ClickButton(shown, u"OK"_s);
        });
        Dialog->SB_Add->click();
        // Just one dialog may appear for each click, so this helper suits only queries with
        // parameters; for the plain query SB_Add is clicked directly.
        EXPECT_EQ(driver.Records().size(), 1);
    }

    // Both point into FQuery, which owns the queries, and serve as templates: the sequence holds
    // copies, so values entered there do not reach them.
    TKClass_KQSingleQuery* FPlain = nullptr;
    TKClass_KQSingleQuery* FAsking = nullptr;
};

TEST_F(QuerySequenceDialogTest, TheSequenceIsPutTogetherAndWrittenBackOnlyOnOK)
{
    TDlg_Query_Sequence* dialog = OpenSequence();
    EXPECT_EQ(dialog->windowTitle(), u"Define query parameters"_s);
    EXPECT_EQ(dialog->LVAVQueries->Count(), 2);
    EXPECT_FALSE(dialog->SB_Add->isEnabled());
    SelectAvailable(dialog, 0);
    EXPECT_TRUE(dialog->SB_Add->isEnabled());
    EXPECT_EQ(dialog->AVInfo->toPlainText(), u"Every head"_s);

    // OK with an empty sequence is refused.
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        dialog->ButtonOK->click();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records().first().Text, GetResMessage(2121));
        EXPECT_EQ(driver.Records().first().Title, u"Define query parameters"_s);
        EXPECT_EQ(dialog->ModalResult(), mrNone);
    }
    // A query without parameters is added at once; one with parameters asks for them, Cancel
    // there takes it out again, and it can be added twice with values of its own.
    dialog->SB_Add->click();
    SelectAvailable(dialog, 1);
    AddWithValue(dialog, QString());
    EXPECT_EQ(Used(dialog), QStringList{u"All heads"_s});
    AddWithValue(dialog, u"B-1"_s);
    AddWithValue(dialog, u"B-2"_s);
    // The dialog edits a working list of its own, and the query's sequence stays empty until OK
    // copies the result back.
    EXPECT_EQ(Sequence(dialog->WorkSequenceQueries()),
              (QStringList{u"All heads"_s, u"By name ='B-1'"_s, u"By name ='B-2'"_s}));
    EXPECT_EQ(Sequence(FQuery->GetQueries()->GetSequenceQueries()), QStringList()) << "the query is unchanged";

    // The selection decides the buttons and the parameter text.
    SelectUsed(dialog, {0});
    EXPECT_TRUE(dialog->SB_Delete->isEnabled());
    EXPECT_FALSE(dialog->SB_Work->isEnabled()) << "no parameters to change";
    SelectUsed(dialog, {2});
    EXPECT_TRUE(dialog->SB_Work->isEnabled());
    EXPECT_TRUE(dialog->ParamInfo->toPlainText().contains(u"Name   =   B-2"_s)) << dialog->ParamInfo->toPlainText().toStdString();
    SelectUsed(dialog, {1, 2});
    // New parameters can be given for one entry only, whereas moving also works on a selection of
    // several.
    EXPECT_FALSE(dialog->SB_Work->isEnabled());
    EXPECT_TRUE(dialog->SB_UP->isEnabled());
    EXPECT_EQ(dialog->ParamInfo->toPlainText(), QString());

    // Up and down move the selected entries by one.
    dialog->SB_UP->click();
    // The selected entries 1 and 2 move up as a block and keep their order, so "All heads" slides
    // from 0 to 2.
    EXPECT_EQ(Sequence(dialog->WorkSequenceQueries()),
              (QStringList{u"By name ='B-1'"_s, u"By name ='B-2'"_s, u"All heads"_s}));
    SelectUsed(dialog, {0});
    dialog->SB_Down->click();
    EXPECT_EQ(Sequence(dialog->WorkSequenceQueries()),
              (QStringList{u"By name ='B-2'"_s, u"By name ='B-1'"_s, u"All heads"_s}));
    // The selection goes along with the moved entry, from 0 to 1. The next step relies on this:
    // SB_Work acts on it without a new selection and turns B-1 into B-3.
    EXPECT_EQ(dialog->LVUsedQueries->GetFirstSelectedIndex(), 1);

    // New parameters for one entry.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            SetText(shown, u"E0"_s, u"B-3"_s);
            TModalDialogDriver::ClickButton(shown, u"OK"_s);
        });
        dialog->SB_Work->click();
    }
    // The parameter text is renewed after the change itself, as the selection has stayed the same.
    EXPECT_TRUE(dialog->ParamInfo->toPlainText().contains(u"B-3"_s));

    // Deleting asks; No keeps the entry, Yes deletes it.
    SelectUsed(dialog, {2});
    {
        TModalDialogDriver driver;
        // The driver finds the button by its full text, and here this includes the "&" of the
        // keyboard shortcut.
        driver.ExpectClick(u"&No"_s);
        dialog->SB_Delete->click();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records().first().Text, GetResMessage(1717) + u'?');
        EXPECT_EQ(driver.Records().first().Title, GetResMessage(1732));
    }
    // After No the list still has its three entries, and the selection stays too, so the second
    // click asks about the same entry, "All heads".
    EXPECT_EQ(dialog->WorkSequenceQueries()->Count(), 3);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"&Yes"_s);
        dialog->SB_Delete->click();
    }
    EXPECT_EQ(Sequence(dialog->WorkSequenceQueries()), (QStringList{u"By name ='B-2'"_s, u"By name ='B-3'"_s}));

    // OK writes the sequence back.
    dialog->ButtonOK->click();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(Sequence(FQuery->GetQueries()->GetSequenceQueries()),
              (QStringList{u"By name ='B-2'"_s, u"By name ='B-3'"_s}));
}

TEST_F(QuerySequenceDialogTest, ARunOpensTheDialogAndCancelLeavesTheQueryAsItWas)
{
    // The stored sequence: one copy of the asking query with its value.
    auto* stored = static_cast<TKClass_KQSingleQuery*>(
        FQuery->GetQueries()->GetSequenceQueries()->AddClassCopyToCollection(FAsking));
    // Set on the stored copy only. As a default value it is not a final condition yet, so
    // Sequence() lists this entry as plain "By name".
    stored->GetWhere()->Group(0)->GetAnds()->Condition(0)->SetDefaultValue(u"kept"_s);
    const QStringList before = Sequence(FQuery->GetQueries()->GetSequenceQueries());
    // The flag is set before both runs of this test, so that each call of CheckSequenceParams asks
    // for the sequence again.
    FQuery->GetNewParams = true;
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            auto* dialog = static_cast<TDlg_Query_Sequence*>(shown);
            EXPECT_EQ(Used(dialog), QStringList{u"By name"_s});
            dialog->LVUsedQueries->Item(0)->setSelected(true);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // The result follows the button: false after Escape, with the stored sequence left alone,
        // and true after OK, with the working list written back.
        EXPECT_FALSE(FQuery->CheckSequenceParams(*FDb, 0));
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records().first().ObjectName, u"Dlg_Query_Sequence"_s);
    }
    EXPECT_EQ(Sequence(FQuery->GetQueries()->GetSequenceQueries()), before);
    // OK after adding the plain query: the sequence grows.
    FQuery->GetNewParams = true;
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* shown, const TModalDialogRecord&) {
            auto* dialog = static_cast<TDlg_Query_Sequence*>(shown);
            SelectAvailable(dialog, 0);
            // The plain query has no parameters, so no second dialog opens here and the one
            // expected step is enough.
            dialog->SB_Add->click();
            TModalDialogDriver::ClickButton(shown, u"OK"_s);
        });
        EXPECT_TRUE(FQuery->CheckSequenceParams(*FDb, 0));
    }
    // The added query goes to the end, behind the entry that was stored before.
    EXPECT_EQ(Sequence(FQuery->GetQueries()->GetSequenceQueries()), (QStringList{u"By name"_s, u"All heads"_s}));
}

} // namespace
} // namespace TDlgGetQueryPars_test
