// The commands of the measurement editor's tool buttons on the record-editing fixture: each
// driven through its button and its dialog as a user would, the records checked in the
// database afterwards.

#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"

#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/TK_KQResult.h"
#include "measurements/editor/TDlgAddRecords.h"
#include "measurements/editor/TDlgExtMesDataAllRecords.h"
#include "measurements/editor/TDlgRecord.h"
#include "measurements/editor/TDlg_MesEdit_CalcFormulas.h"
#include "measurements/editor/TDlg_MesEdit_InputOptions.h"
#include "measurements/editor/TDlg_MesEdit_MesPointLink.h"
#include "measurements/editor/TFrmCompact.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_SystemStructures.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/grid/KolvexCxFilter.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTime>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeWidget>

namespace Meth_DBMesEditCx_Commands_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// Field numbers for GetValue and StoredValues. The sample values given to InsertSample fill the
// fields from 8 upwards, so the first value is DEPTH and the fourth is NOTE: 8 + 3 = 11. The tests
// below also use lower numbers directly: 0 is the measuring point, 1 holds "BRG", 2 the sample id,
// 3 to 5 sample name, date and time, 6 the id of the parent sample and 7 the global id.
constexpr qint32 kDepth = 8;
constexpr qint32 kNote = 11;

// A measuring point below an object query: the query's hits are the points the records may be
// assigned to.
class TQueryPointNode : public TRecNode {
    TK_DECLARE_CLASS(TQueryPointNode, TRecNode)
public:
    // Owned by the node. AddQueryPoint fills it and hangs the query with its hits below it, so the
    // hits live as long as the node keeps this definition.
    TKOwned<TPJO_PrjDefObj> Definition;
    // Hands out the definition without giving up ownership. It is null until AddQueryPoint has set
    // Definition and again after FreeRuntimeFields.
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return Definition.get(); }

protected:
    // Protected, so the test does not construct a node directly but goes through
    // TK_Kolvex::CreateChild, which also gives it its parent.
    TQueryPointNode() = default;
    void FreeRuntimeFields() override
    {
        // The node's own definition goes first, then the base class releases its fields. The base
        // call has to stay, or what TRecNode holds would not be released here.
        Definition.reset();
        TRecNode::FreeRuntimeFields();
    }
};

// A method started by the editor: what it was given, and for the import what it does.
class TRecordingMethod : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // The results are static because the editor starts the form from its registered class and the
    // test has no pointer to the instance. They therefore outlive the form and have to be cleared
    // with Reset between tests, and between rounds that count anew.
    static inline QString Text;                  // of a text parameter
    static inline QStringList Lines;             // of a string-list parameter
    static inline TK_Kolvex* Node = nullptr;
    // Counts the calls of ExecuteModalOK, so 0 means that the editor never got as far as running
    // the method.
    static inline int Runs = 0;
    // What a started import does in place of a wizard. It gets the editor's own list by reference,
    // so a value it sets there, such as EXECUTE, is visible to the editor afterwards.
    static inline std::function<void(TKClass_StringList&)> Import;
    void AssignStartParams(TKBaseObject* Params) override
    {
        // Cleared before the casts, so that a start with a plain text parameter cannot leave a
        // list of an earlier start behind for ExecuteModalOK.
        FList = nullptr;
        if (const auto* text = dynamic_cast<const TK_PropertyString*>(Params))
            Text = text->Value;
        if (auto* list = dynamic_cast<TKClass_StringList*>(Params)) {
            FList = list;
            // Kept as a copy taken at the start, before Import runs, so values the import adds to
            // the list later do not show up in Lines. Skipping empty parts drops the empty entry
            // that a line break at the end of the text would give.
            Lines = list->Text().split(u"\r\n"_s, Qt::SkipEmptyParts);
        }
    }
    bool LoadObjToMethod() override
    {
        // Remembers the node the method was started on. The tests compare it by pointer with the
        // node they opened the editor on.
        Node = KOMClass();
        return true;
    }
    void ExecuteModalOK(bool&) override
    {
        // The run is counted even when there is nothing to import. Import needs both a list
        // parameter and a function set by the test, so a plug-in call, which passes a text, is
        // counted and does no more. The bool parameter is left as the caller set it.
        ++Runs;
        if (FList && Import)
            Import(*FList);
    }
    // Also drops Import. The functions the tests store there capture local variables by reference,
    // which are gone once the test body has ended, so the function must not survive into the next
    // test.
    static void Reset()
    {
        Text.clear();
        Lines.clear();
        Node = nullptr;
        Runs = 0;
        Import = nullptr;
    }

private:
    // Borrowed from the caller of AssignStartParams and not owned. It is used again in
    // ExecuteModalOK, so the list has to live until the method has run.
    TKClass_StringList* FList = nullptr;
};

// Adds to the record-editing fixture what the commands need: query points, a plug-in, the
// laboratory switch, row selection and the handling of modal dialogs. Most tests follow one
// pattern: insert samples, start the editor on a node, prepare a dialog driver, click a tool
// button, then compare the stored records and the notices.
class MesEditorCommandsTest : public MesRecordEditingTest {
protected:
    void RegisterClasses() override
    {
        MesRecordEditingTest::RegisterClasses();
        // AddQueryPoint creates a TKClass_KQQuery, which needs its class registered. The check
        // keeps a class that is already registered under this id from being registered a second
        // time.
        if (!GetKolvexClass(KQQueryClassID))
            RegisterModelClass<TKClass_KQQuery>(KQQueryClassID);
    }
    void SetUp() override
    {
        MesRecordEditingTest::SetUp();
        TRecordingMethod::Reset();
    }
    void TearDown() override
    {
        TRecordingMethod::Reset();
        // The program configuration is shared by the tests of the process, so the laboratory
        // function is switched off again here. A skipped test leaves the configuration alone. The
        // base fixture is torn down last, after the configuration has been used.
        if (!IsSkipped())
            SetLaborSolution(false);
        MesRecordEditingTest::TearDown();
    }
    static void SetLaborSolution(bool On)
    {
        // Goes through an ini held in memory, so the switch is read the way the configuration
        // reads its ini and no file is touched. On = true gives the section [SpecialFunctions]
        // with the line LaborSolution=1, false the same with 0.
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[SpecialFunctions]\r\nLaborSolution="_s + (On ? u"1"_s : u"0"_s) + u"\r\n"_s);
        ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
    }
    // A measuring point of a query whose hits are the points with their names.
    TQueryPointNode* AddQueryPoint(const QString& invid, const QList<std::pair<QString, QString>>& hits)
    {
        AddNode(komnk_MesPoint, {});
        // The query point becomes a child of the fixture's database node. The node returned by the
        // AddNode call above is not used; kind, database and point id are set by hand on the new
        // node below.
        TKOwned<TQueryPointNode> node = TK_Kolvex::CreateChild<TQueryPointNode>(DatabaseNode.get());
        node->Kind = komnk_MesPoint;
        node->Database = &Db();
        node->InvIDs = {invid};
        node->Definition.reset(new TPJO_PrjDefObj());
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        // The order of the hits matters to the tests: the dialog for the assignment lists them in
        // this order without the editor's own point, and the tests choose a target by its row.
        for (const auto& [id, name] : hits)
            query->GetQueryResult()->GetObjects()->AddMesPointObject(id, name);
        // The definition takes over the query, the node already owns the definition, and Keep
        // takes over the node. The pointer returned is therefore borrowed, and the caller must not
        // free it.
        node->Definition->Obj_TKData = std::move(query);
        return Keep(std::move(node));
    }
    // The records of the point in the database: the values of the fields by record.
    QList<QStringList> StoredValues(const QString& code, const QString& invid, const QList<qint32>& fields)
    {
        // The table is owned locally and released on return, so the values are copied out as
        // texts. Reading the database anew on each call is what makes a check independent of the
        // records the editor has loaded.
        TKOwned<TKClass_Table> table = Stored(code, invid);
        QList<QStringList> rows;
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            // The values follow the order of the fields argument, not their order in the table.
            // With {3, 4, 5, 1, 0} the measuring point comes last in the row.
            QStringList row;
            for (qint32 field : fields)
                row.append(table->GetRecord(r)->GetValue(field));
            rows.append(row);
        }
        return rows;
    }
    // Brings a stored number into its shortest form, so "2.00" and "2" compare equal. An empty
    // text stays empty, which keeps "no value" apart from 0. Text that is no number would become
    // "0", so this is meant for numeric fields.
    static QString Number(const QString& text) { return text.isEmpty() ? text : QString::number(text.toDouble()); }
    QList<QStringList> StoredNumbers(const QString& code, const QString& invid, const QList<qint32>& fields)
    {
        // The same rows as StoredValues with each value passed through Number, for comparisons
        // that must not depend on how many decimals a field is stored with.
        QList<QStringList> rows = StoredValues(code, invid, fields);
        for (QStringList& row : rows)
            for (QString& value : row)
                value = Number(value);
        return rows;
    }
    // Registers a method form of the test for the identifier (a function: no window).
    void RegisterRecording(TMethodIdent ident)
    {
        // To be called before the editor is started where a button depends on the method: the
        // import button, for example, is visible only in an editor started after the import method
        // was registered.
        Handler().RegisterMethod(ident, {MethodClassOf<TRecordingMethod>(), CWS_Function, MPS_None});
    }
    // A plug-in reference called from the measurement editor; its global index.
    qint32 AddPlugin()
    {
        TK3_MethodReferenzes& references = Handler().Methods().MethodReferenzes;
        // The reference is filled completely before it is added, because adding moves it into the
        // collection and leaves this pointer empty.
        auto reference = std::make_unique<TK3_MethodReferenz>();
        reference->MethodIdent = CWT_ExecutePIFunc;
        reference->MethodShowType = CWS_Function;
        reference->MethodPlugin = std::make_unique<TK3_PluginReferenz>();
        // Marks the plug-in as one called from the measurement editor. The editor started
        // afterwards reports this reference as its PluginMethod and shows the plug-in button.
        reference->MethodPlugin->CallMesEdit = true;
        // Add gives back the stored reference, and IndexOf turns it into its position in the
        // collection. This position is what the editor's PluginMethod is compared with.
        const qint32 index = qint32(references.IndexOf(references.Add(std::move(reference))));
        // Ties the plug-in identifier to the recording form, so that a click on the plug-in button
        // ends in TRecordingMethod and its parameters can be checked.
        Handler().MethodVCLForms().Bind(CWT_ExecutePIFunc, MethodClassOf<TRecordingMethod>());
        return index;
    }
    static void SelectRows(TKolvexCxTableView* view, const QList<int>& rows)
    {
        // Starts from an empty selection, so an empty list of rows leaves nothing selected. The
        // rows are added one by one with Select, not ClearAndSelect, which would keep only the
        // last. The Rows flag widens the index in column 0 to the whole row. The numbers are rows
        // of the view, which under a filter differ from positions in the table.
        QItemSelectionModel* selection = view->TableView()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(view->ViewModel()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A dialog of the class, checked and closed by the action.
    template <class TDialog>
    static TModalDialogDriver::TAction With(std::function<void(TDialog&)> action)
    {
        // The action is captured by value, so it is still there when the dialog opens after this
        // function has returned. A dialog of another class fails the assertion, which leaves just
        // this lambda: the action is not run and the class name is reported.
        return [action](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDialog*>(dialog);
            ASSERT_NE(form, nullptr) << dialog->metaObject()->className();
            action(*form);
        };
    }
    static void Wait(TModalDialogDriver& driver, int count)
    {
        // Polls up to 500 times for 20 ms, so about 10 seconds at the longest, and stops as soon
        // as enough dialogs were recorded. qWait keeps events running, which lets a dialog open
        // that is shown after the click has returned. Running out of time is no failure here, so
        // the caller has to check the number of records itself.
        for (int i = 0; i < 500 && driver.Records().size() < count; ++i)
            QTest::qWait(20);
    }
    QStringList NoticeTexts()
    {
        // Joins caption and message as "Caption: Message", in the order the notices were shown.
        // One comparison with a list thus checks texts, order and number together.
        QStringList texts;
        for (const auto& notice : FUi.Interaction().Notices)
            texts.append(notice.Caption + u": "_s + notice.Msg);
        return texts;
    }
    // Starts the editor on the node, in edit mode.
    TMES_Editor* StartEditing(TKOM_Elementar* node, TMethodIdent ident = CWT_MESEditor)
    {
        TMES_Editor* editor = Start(node, ident);
        // A node without records may give an editor without a grid, and then the edit button is
        // not clicked. The editor is returned in either case, also when it is null, so callers
        // check both the editor and its grid before going on.
        if (editor && editor->EditGrid())
            Click(*editor, u"TB_Edit"_s);
        return editor;
    }
};

// Every button carries its tag on itself and on its action, shows its hint and runs the command
// of its tag; a click of another kind of button runs nothing.
TEST_P(MesEditorCommandsTest, TheButtonsCarryTagsHintsAndCommandsOfOneTable)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    // One row for each tool button, with Bar 0 for the tool bar TBarEditor and 1 for
    // TBarEditTools. The table has to grow with ToolButtonDefs, as their sizes are compared below.
    // The plug-in button is expected without a hint here, where no plug-in was added.
    const struct {
        const char* Name;
        int Bar;
        qint32 Tag;
        QString Hint;
    } buttons[] = {
        {"TB_Edit", 0, 102, u"Edit"_s},
        {"TB_Save", 0, 103, u"Save"_s},
        {"TB_Undo", 0, 104, u"Cancel edits"_s},
        {"TB_Cut", 0, 107, u"Cut"_s},
        {"TB_Copy", 0, 108, u"Copy"_s},
        {"TB_Paste", 0, 110, u"Paste"_s},
        {"TB_Refresh", 0, 1076, u"Load again"_s},
        {"TB_Help", 0, 146, u"Help"_s},
        {"TB_Export", 0, 185, u"Export"_s},
        {"TB_DuplicateLine", 1, 112, u"Duplicate record"_s},
        {"TB_InputMask", 1, 117, u"Formula"_s},
        {"TB_PrevDS", 1, 120, u"Previous record"_s},
        {"TB_NextDS", 1, 121, u"Next record"_s},
        {"TB_InsertLine", 1, 122, u"Insert record"_s},
        {"TB_DeleteLine", 1, 124, u"Delete record"_s},
        {"TB_Calculate", 1, 137, u"Calculation"_s},
        {"TB_Compact", 1, 138, u"Combine data sets"_s},
        {"TB_SmpLink", 1, 140, u"Assignment to measurement point"_s},
        {"TB_TopDS", 1, 141, u"First record"_s},
        {"TB_BottomDS", 1, 142, u"Last record"_s},
        {"TB_AddMultiLine", 1, 147, u"Add several data sets"_s},
        {"TB_GenDesc", 1, 148, u"Create description"_s},
        {"TB_KillDesc", 1, 149, u"Delete description"_s},
        {"TB_ExtDataAllRecords", 1, 177, u"Additional information"_s},
        {"TB_ExecutePlugin", 1, 178, QString()},
        {"TB_QualiCalc", 1, 180, u"Quality check"_s},
        {"TB_Import", 1, 186, u"Import"_s},
        {"TB_Options", 1, 1077, u"Options"_s},
    };
    QList<qint32> tags;
    for (const auto& row : buttons) {
        SCOPED_TRACE(row.Name);
        const QString name = QString::fromLatin1(row.Name);
        QToolButton* button = editor->ToolButton(name);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(qobject_cast<TKolvexToolBarButton*>(button), nullptr);
        EXPECT_EQ(GetTag(button), row.Tag);
        EXPECT_EQ(button->toolTip(), row.Hint);
        QAction* action = editor->ToolButtonAction(name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->data().toInt(), row.Tag);
        // The cast succeeds only if the button sits directly in a tool bar, so a button placed in
        // some other widget is caught here before the name of the bar is compared.
        QToolBar* bar = qobject_cast<QToolBar*>(button->parentWidget());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->objectName(), row.Bar == 0 ? u"TBarEditor"_s : u"TBarEditTools"_s);
        EXPECT_TRUE(bar->actions().contains(action));
        tags.append(row.Tag);
    }
    EXPECT_EQ(editor->ToolButton(u"TB_QualiCalc"_s)->text(), u"Q"_s);
    // Each shows a themed glyph of its row and its hint as tool tip and accessible name.
    QList<TImageUse> uses = ToolImageUses(*editor);
    // Adds the image of each definition to those found on the tools themselves, so an image that
    // cannot be resolved is reported even if its button does not show it at the moment.
    for (const TMES_Editor::TToolButtonDef& def : TMES_Editor::ToolButtonDefs())
        uses.append({kil_GlyphImagesEnabled, def.Image, QString::fromLatin1(def.Name)});
    // Guards against a check that passes because it looked at nothing. The loop above adds 28 uses
    // for the 28 rows, so at least 28 more must have come from the tools themselves to reach 56.
    EXPECT_GE(uses.size(), 2 * TMES_Editor::ToolButtonDefs().size());
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
    EXPECT_EQ(ToolsWithoutGlyphOrHint(*editor), QStringList());
    EXPECT_EQ(TMES_Editor::ToolButtonDefs().size(), qsizetype(std::size(buttons))) << "one row per button";

    // The tag selects the command: the quality check (shown here, it starts hidden) says it is
    // not there.
    editor->SetButtonVisible(u"TB_QualiCalc"_s, true);
    Click(*editor, u"TB_QualiCalc"_s);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices.at(0).Msg, u"Function not available"_s);
    EXPECT_EQ(Interaction().Notices.at(0).Caption, u"Quality check"_s);
    // A plain button with the same tag runs nothing.
    QToolButton plain;
    // The same tag as TB_QualiCalc, but on an ordinary QToolButton that belongs to no tool bar.
    // The click is handed over directly because nothing connects this button to the editor. The
    // count of notices stays at the one from the real button.
    SetTag(&plain, 180);
    editor->ExecuteToolButtonClick(&plain);
    EXPECT_EQ(Interaction().Notices.size(), 1);
}

// A new window hides the quality check and the plug-in and shows the work status only with the
// laboratory special function; the import only once a library registers the import wizard.
TEST_P(MesEditorCommandsTest, TheStartingVisibilityFollowsTheSpecialFunctionAndTheImportWizard)
{
    SQLITE_ONLY();
    for (const bool labor : {false, true}) {
        SCOPED_TRACE(labor);
        SetLaborSolution(labor);
        // Created without a node and without Start, so the visibility is that of a new window
        // before any data is loaded. It is created anew in each round, after the switch was set.
        TKolvexMethodForm* form = TKolvexMethodForm::CreateMethodForm(MethodClassOf<TMES_Editor>(), nullptr, nullptr);
        auto* editor = qobject_cast<TMES_Editor*>(form);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->ButtonVisible(u"TB_ExtDataAllRecords"_s), labor);
        EXPECT_FALSE(editor->ButtonVisible(u"TB_QualiCalc"_s));
        EXPECT_FALSE(editor->ButtonVisible(u"TB_ExecutePlugin"_s));
        EXPECT_TRUE(editor->ButtonVisible(u"TB_Help"_s));
        form->Free();
    }
    SetLaborSolution(false);

    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->ButtonVisible(u"TB_SmpLink"_s));
    EXPECT_FALSE(editor->ButtonVisible(u"TB_Import"_s)) << "no import wizard is registered";
    // The first editor is freed and the events are processed before the import method is
    // registered. The second editor then shows the effect of the registration alone, as it is
    // opened on a node for the same point.
    editor->Free();
    TUiHarness::Process();
    RegisterRecording(CWT_ImportMeasurementData);
    editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->ButtonVisible(u"TB_Import"_s));
}

// With a record that breaks a rule the commands show the grid's message and run nothing.
TEST_P(MesEditorCommandsTest, EveryCommandWaitsForARecordThatCanBeLeft)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s});
    // Set before the editor starts, like the plug-in below, so that the buttons for the additional
    // information and the plug-in take part in the loop, which insists on each button being
    // visible and enabled.
    DataType(u"GWS"_s).SetOptionBit(TKClass_MeasurementDataType::OptLabCondition, true);
    // The loop types 70 into LEVEL, and 70 < 50 is false, so the record cannot be left. The stored
    // value 2 keeps the rule.
    AddRule(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ < 50"_s, u"Level too high"_s);
    AddPlugin();
    TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    for (const char* name : {"TB_Calculate", "TB_Compact", "TB_SmpLink", "TB_AddMultiLine", "TB_ExtDataAllRecords",
                             "TB_Export", "TB_ExecutePlugin", "TB_Refresh"}) {
        SCOPED_TRACE(name);
        // Typed again in each round because the round before ended with CancelEdit. Each button is
        // thus clicked while the record is being edited and breaks the rule.
        TypeIntoCell(view, kLevel, u"70"_s);
        ASSERT_TRUE(editor->ButtonVisible(QString::fromLatin1(name)));
        ASSERT_TRUE(editor->ToolButton(QString::fromLatin1(name))->isEnabled());
        TModalDialogDriver driver;
        // The answer has to be prepared before the click, since the message is modal and would
        // otherwise wait for a user.
        driver.ExpectClick(u"OK"_s);
        Click(*editor, QString::fromLatin1(name));
        Wait(driver, 1);
        // Exactly one dialog: a command that went on in spite of the broken rule would add its own
        // dialog to the records or to the unexpected ones.
        ASSERT_EQ(driver.Records().size(), 1) << "the rule's message, and no dialog of the command";
        EXPECT_TRUE(driver.Records().at(0).Text.contains(u"Level too high"_s)) << driver.Records().at(0).Text.toStdString();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(TRecordingMethod::Runs, 0);
        EXPECT_TRUE(Interaction().Notices.isEmpty()) << NoticeTexts().join(u'\n').toStdString();
        EXPECT_EQ(view->EditState(), kces_Editing) << "the record is still being edited";
        // Sets the record back to its stored values. Without this the next round would start with
        // the broken record, and the check after the loop, that LEVEL is still 2, would depend on
        // the last button clicked.
        view->CancelEdit();
        TUiHarness::Process();
    }
    EXPECT_EQ(StoredNumbers(u"GWS"_s, Point(1), {kLevel}), (QList<QStringList>{{u"2"_s}}));
}

// The formulas are calculated for the records shown or the selected ones, each written at
// once; the first record that breaks a rule afterwards is set back and ends the calculation.
TEST_P(MesEditorCommandsTest, CalculationWritesRecordByRecordAndStopsAtABrokenRule)
{
    SQLITE_ONLY();
    // TEMP is calculated as twice LEVEL and has to stay below 10. With the levels 1, 6 and 2
    // inserted below, the results are 2, 12 and 4, so the second record alone breaks the rule.
    AddFormula(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ * 2"_s, u"TEMP"_s);
    AddRule(*SystemType(u"GWS"_s), u"$GWS:TEMP$ < 10"_s, u"Temperature too high"_s);
    enum TChoice { Shown, Selected, Cancel };
    // In the first case record one gets 2 and is written, record two would get 12 and is set back,
    // and record three is not reached, hence "1 data records". Selecting the first and the third
    // skips the one that breaks the rule, so 2 and 4 are written.
    const struct {
        const char* Name;
        TChoice Choice;
        QList<int> Rows;     // selected
        bool HideAll;        // a filter hides every record
        TModalResult Answer;
        QStringList Temps;   // stored afterwards
        QStringList Notices;
    } cases[] = {
        {"all shown: the second breaks the rule", Shown, {}, false, mrYes, {u"2"_s, u""_s, u""_s},
         {u"Calculation: Temperature too high\n\nThe calculation will be terminated."_s,
          u"Calculation: New values were calculated for 1 data records."_s}},
        {"the first and the third selected", Selected, {0, 2}, false, mrYes, {u"2"_s, u""_s, u"4"_s},
         {u"Calculation: New values were calculated for 2 data records."_s}},
        {"a filter hides every record", Shown, {}, true, mrYes, {u""_s, u""_s, u""_s},
         {u"Calculation: No data records are available for calculation."_s}},
        {"nothing selected", Selected, {}, false, mrYes, {u""_s, u""_s, u""_s},
         {u"Calculation: No data records are available for calculation."_s}},
        {"the question answered No", Shown, {}, false, mrNo, {u""_s, u""_s, u""_s}, {}},
        {"the dialog cancelled", Cancel, {}, false, mrYes, {u""_s, u""_s, u""_s}, {}},
    };
    // Counted up before use, so the six cases work on points 11 to 16. With a point of its own a
    // case does not see the records left by the one before.
    int number = 10;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        const QString point = Point(++number);
        InsertSample(u"GWS"_s, point, {u"1"_s, u"1"_s}, QString(), u"01.02.2024"_s);
        InsertSample(u"GWS"_s, point, {u"1"_s, u"6"_s}, QString(), u"02.02.2024"_s);
        InsertSample(u"GWS"_s, point, {u"1"_s, u"2"_s}, QString(), u"03.02.2024"_s);
        Interaction().Notices.clear();
        Interaction().Questions.clear();
        TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {point}));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
        ASSERT_EQ(view->ViewRowCount(), 3);
        if (row.HideAll)
            view->SetFilter(u"LEVEL"_s, kcfo_Greater, u"100"_s, 100.0);
        // Also called with an empty list, which clears the selection. The case "nothing selected"
        // relies on that, as the grid may start with a selected row.
        SelectRows(view, row.Rows);
        // The question is expected unless the dialog is cancelled or the first notice says that
        // there are no records. value(0) of an empty list gives an empty text, in which nothing is
        // found, so the case answered with No, which has no notices, still counts as asked.
        const bool asked = row.Choice != Cancel && row.Notices.value(0).indexOf(u"No data records"_s) < 0;
        // Queued only when the question will come, so that no unused answer is left over for a
        // question of a later case.
        if (asked)
            Interaction().QueueAnswer(row.Answer);
        TModalDialogDriver driver;
        driver.Expect(With<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Calculation: Groundwater"_s);
            // Two branches: the first for the database's data type, the second for the system's
            // data type. The formula was added to the system type, so it is found below the
            // second, checked from the start.
            ASSERT_EQ(dialog.TV_Formulas->topLevelItemCount(), 2);
            EXPECT_EQ(dialog.TV_Formulas->topLevelItem(0)->childCount(), 0) << "the database's data type has none";
            ASSERT_EQ(dialog.TV_Formulas->topLevelItem(1)->childCount(), 1);
            EXPECT_EQ(dialog.TV_Formulas->topLevelItem(1)->child(0)->checkState(0), Qt::Checked);
            if (row.Choice == Cancel) {
                dialog.ButtonCancel->click();
                return;
            }
            (row.Choice == Selected ? dialog.RdB_Selected : dialog.RdB_Shown)->setChecked(true);
            dialog.ButtonOK->click();
        }));
        Click(*editor, u"TB_Calculate"_s);
        EXPECT_EQ(driver.Records().size(), 1);
        ASSERT_EQ(Interaction().Questions.size(), asked ? 1 : 0);
        if (asked) {
            const QString& question = Interaction().Questions.at(0).Msg;
            EXPECT_TRUE(question.startsWith(u"The calculation was performed for "_s)) << question.toStdString();
            EXPECT_TRUE(question.contains(u"There is no undo of this command !"_s));
            EXPECT_TRUE(question.endsWith(u"\n\nDo you really want to continue?"_s));
            // The calculation cannot be undone, so No is the button that a careless Enter would
            // press.
            EXPECT_EQ(Interaction().Questions.at(0).DefaultButton, mbNo);
        }
        EXPECT_EQ(NoticeTexts(), row.Notices);
        // Two notices appear only in the case that stops at the broken rule: the reason as an
        // error first, then the number of records written up to there.
        if (row.Notices.size() == 2) {
            EXPECT_EQ(Interaction().Notices.at(0).DlgType, mtError);
        }
        QStringList temps;
        for (const QStringList& stored : StoredNumbers(u"GWS"_s, point, {kTemp}))
            temps.append(stored.at(0));
        // In the loop that follows, the records in the view are compared with the same expected
        // values. Where the filter hides the records the view has none for the row, and the stored
        // record is read in its place.
        EXPECT_EQ(temps, row.Temps);
        // The records shown are what the database holds.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Number(view->RecordOfViewRow(r) ? view->RecordOfViewRow(r)->GetValue(kTemp)
                                                      : Stored(u"GWS"_s, point)->GetRecord(r)->GetValue(kTemp)),
                      row.Temps.at(r))
                << r;
        editor->Free();
        TUiHarness::Process();
    }
}

// Combining merges the records of an entry into its first when no value differs, in one
// transaction per entry, and tells how many records became how many.
TEST_P(MesEditorCommandsTest, CombiningMergesEntriesWhoseValuesDoNotConflict)
{
    SQLITE_ONLY();
    // Values given for fewer than three fields leave the others empty. In the last case the first
    // two records complete each other to DEPTH 1 and LEVEL 4, while the third has DEPTH 2 against
    // 1 and stays on its own. The notice then tells both: two records became one, and not all
    // could be combined. Entries of a single record give no notice.
    const struct {
        const char* Name;
        QList<QStringList> Values;    // DEPTH, LEVEL, TEMP of the records, all of one moment
        QList<QList<int>> Entries;    // records by position
        QList<QStringList> Stored;    // afterwards
        QString Notice;
    } cases[] = {
        {"entries of one record each", {{u"1"_s}, {u"2"_s}}, {{0}, {1}}, {{u"1"_s, u""_s, u""_s}, {u"2"_s, u""_s, u""_s}},
         QString()},
        {"values that complete each other", {{u"1"_s, u""_s, u"3"_s}, {u"1"_s, u"5"_s}}, {{0, 1}},
         {{u"1"_s, u"5"_s, u"3"_s}},
         u"Combine data sets: 2 data records were collated to 1 data records."_s},
        {"conflicting values", {{u"1"_s, u"2"_s}, {u"1"_s, u"3"_s}}, {{0, 1}},
         {{u"1"_s, u"2"_s, u""_s}, {u"1"_s, u"3"_s, u""_s}},
         u"Combine data sets: Not all data records could be collated because they contain different entries in "
         "the same data fields."_s},
        {"three records, the third conflicting", {{u"1"_s}, {u""_s, u"4"_s}, {u"2"_s}}, {{0, 1, 2}},
         {{u"1"_s, u"4"_s, u""_s}, {u"2"_s, u""_s, u""_s}},
         u"Combine data sets: 2 data records were collated to 1 data records.\n\nNot all data records could be "
         "collated because they contain different entries in the same data fields."_s},
    };
    // Counted up before use, so the four cases have points 21 to 24 to themselves.
    int number = 20;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        const QString point = Point(++number);
        QStringList ids;
        // The ids are collected in the order of insertion, so the positions in Entries can be
        // turned into sample ids below.
        for (const QStringList& values : row.Values)
            ids.append(InsertSample(u"GWS"_s, point, values));
        Interaction().Notices.clear();
        TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {point}));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        QStringList entries;
        for (const QList<int>& entry : row.Entries) {
            // An entry is passed as its sample ids joined by a bar: {0, 1} becomes the first id, a
            // bar and the second id. The order counts, because the first record named is the one
            // the others are merged into.
            QStringList members;
            for (int position : entry)
                members.append(ids.at(position));
            entries.append(members.join(u'|'));
        }
        // Called directly, without the dialog, so that the grouping of the records is given by the
        // test. The way through the button and the dialog has a test of its own.
        editor->CombineEntries(entries);
        EXPECT_EQ(StoredNumbers(u"GWS"_s, point, {kDepth, kLevel, kTemp}), row.Stored);
        EXPECT_EQ(NoticeTexts(), row.Notice.isEmpty() ? QStringList() : QStringList{row.Notice});
        // Fetched from the editor again after the combination. A grid pointer kept from before the
        // page was loaded again should not be used.
        ASSERT_NE(editor->EditGrid(), nullptr) << "the page is loaded again";
        EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), row.Stored.size());
        editor->Free();
        TUiHarness::Process();
    }
}

// Through the button: the dialog offers the records of one sample name, date and time; a write
// that fails inside an entry leaves the entry's records as they were, and the page is loaded
// again all the same.
TEST_P(MesEditorCommandsTest, TheCombineButtonOffersTheRecordsOfOneMomentAndWritesAnEntryOrNothing)
{
    SQLITE_ONLY();
    // The first two records are inserted without a date argument and so share the same moment, and
    // their values complete each other. The third has a date of its own and must not be offered.
    const QString first = InsertSample(u"GWS"_s, Point(1), {u"1"_s, u""_s, u"3"_s});
    const QString second = InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"5"_s});
    InsertSample(u"GWS"_s, Point(1), {u"9"_s}, QString(), u"07.07.2024"_s);
    TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {Point(1)}), kFailingEditor);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // The target is written, then the merged record's delete fails.
    TFailingEditor::Writes = 0;
    // The merge needs two writes: the first record takes LEVEL 5, then the second record is
    // deleted. Failing at the second write leaves the entry half done, which is the state that has
    // to be taken back.
    TFailingEditor::FailAt = 2;
    {
        TModalDialogDriver driver;
        driver.Expect(With<TFrmCompact>([&](TFrmCompact& dialog) {
            ASSERT_EQ(dialog.LBx_Groups->count(), 1) << "the record of another day is not offered";
            EXPECT_EQ(dialog.LBx_Groups->item(0)->checkState(), Qt::Checked);
            // The number in brackets at the end of the text is the number of records in the group,
            // here the two of the same moment.
            EXPECT_TRUE(dialog.LBx_Groups->item(0)->text().endsWith(u"(2)"_s));
            dialog.ButtonOK->click();
        }));
        // The error of the database layer passes on.
        EXPECT_THROW(editor->CompactRecords(), EKolvexError);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    // LEVEL of the first record is empty again although its write had gone through before the
    // failure, so the transaction of the entry was rolled back as a whole.
    EXPECT_EQ(StoredNumbers(u"GWS"_s, Point(1), {kDepth, kLevel, kTemp}),
              (QList<QStringList>{{u"1"_s, u""_s, u"3"_s}, {u"1"_s, u"5"_s, u""_s}, {u"9"_s, u""_s, u""_s}}))
        << "nothing of the entry is written";
    ASSERT_NE(editor->EditGrid(), nullptr) << "the page is loaded again after the error";
    EXPECT_TRUE(Interaction().Notices.isEmpty());

    // Without the failure the entry becomes one record.
    TFailingEditor::FailAt = 0;
    {
        TModalDialogDriver driver;
        // Accepts the dialog as it opens, which is enough because the group is checked from the
        // start.
        driver.ExpectClick(u"OK"_s);
        Click(*editor, u"TB_Compact"_s);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(StoredNumbers(u"GWS"_s, Point(1), {kDepth, kLevel, kTemp}),
              (QList<QStringList>{{u"1"_s, u"5"_s, u"3"_s}, {u"9"_s, u""_s, u""_s}}));
    // Field 2 is the sample id. The merged record keeps the id of the first one, and the record
    // after it is that of the other day, so the id of the second is gone.
    EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecord(0)->GetValue(2), first) << "the first record is kept";
    EXPECT_NE(Stored(u"GWS"_s, Point(1))->GetRecord(1)->GetValue(2), second);
    EXPECT_EQ(NoticeTexts(), QStringList{u"Combine data sets: 2 data records were collated to 1 data records."_s});
}

// The assignment works on the records selected in the main data type and needs another
// measuring point in the node's query.
TEST_P(MesEditorCommandsTest, AssignmentNeedsTheMainDataTypeAnotherPointAndSelectedRecords)
{
    SQLITE_ONLY();
    AddComplexType(Point(1));
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    // The three cases fail at different conditions: a sub data type is focused, the query holds no
    // point but the current one, or no record is selected. In each case the other two conditions
    // are met, so the notice can be traced to one cause.
    const struct {
        const char* Name;
        QList<std::pair<QString, QString>> Hits;
        bool DetailView;
        bool Select;
        QString Notice;
    } cases[] = {
        {"a detail view", {{Point(1), u"Point 1"_s}, {Point(2), u"Point 2"_s}}, true, true,
         u"Location point link: The assignment of data records can only be changed in the main data type."_s},
        {"one hit", {{Point(1), u"Point 1"_s}}, false, true,
         u"Location point link: The query in the Kolvex Object Manager only contains the current measurement point."_s},
        {"nothing selected", {{Point(1), u"Point 1"_s}, {Point(2), u"Point 2"_s}}, false, false,
         u"Location point link: Select one or more data records, whose assigment you wish to change."_s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Interaction().Notices.clear();
        TMES_Editor* editor = StartEditing(AddQueryPoint(Point(1), row.Hits));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        ASSERT_EQ(editor->ActiveDataType()->Code(), u"CPX"_s);
        TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
        SelectRows(view, row.Select ? QList<int>{0} : QList<int>{});
        // The row stays selected in the main view while the focus goes to the detail view. The
        // refusal therefore comes from the focused view and not from a missing selection.
        if (row.DetailView) {
            TKolvexCxTableView* detail = ViewOf(*editor, u"SB1"_s);
            ASSERT_NE(detail, nullptr);
            editor->EditGrid()->SetFocusedKolvexTableView(detail);
        }
        // No dialog is expected. The driver is there to record one, should the command open it in
        // spite of the missing condition.
        TModalDialogDriver driver;
        Click(*editor, u"TB_SmpLink"_s);
        EXPECT_TRUE(driver.Records().isEmpty()) << "no point is offered";
        EXPECT_EQ(NoticeTexts(), QStringList{row.Notice});
        // Nothing may have been written to the other point, not even in the cases whose query
        // offers it.
        EXPECT_EQ(Stored(u"CPX"_s, Point(2))->GetRecordCount(), 0);
        editor->Free();
        TUiHarness::Process();
    }
}

// Moving gives the records and their sub records the chosen point; copying writes copies there
// with new sample ids and without the originals' global ids, the copied sub records linked to
// the copied root.
TEST_P(MesEditorCommandsTest, MovingAndCopyingRecordsToAnotherPointOfTheQuery)
{
    SQLITE_ONLY();
    // Three days give the records a fixed order in the view, so that rows 0, 1 and 2 are a, b and
    // c.
    const QString a = InsertSample(u"GWS"_s, Point(31), {u"1"_s}, QString(), u"01.02.2024"_s);
    const QString b = InsertSample(u"GWS"_s, Point(31), {u"2"_s}, QString(), u"02.02.2024"_s);
    const QString c = InsertSample(u"GWS"_s, Point(31), {u"3"_s}, QString(), u"03.02.2024"_s);
    const QList<std::pair<QString, QString>> hits = {
        {Point(31), u"Point 31"_s}, {Point(32), u"Point 32"_s}, {Point(33), u"Point 33"_s}};
    // Selects the rows, opens the dialog through the button and confirms it. The target is a row
    // of the dialog's list, from which the editor's own point 31 is left out: 0 is point 32 and 1
    // is point 33. Moving is the choice the dialog starts with.
    const auto assign = [&](TMES_Editor& editor, const QList<int>& rows, int target, bool copy) {
        SelectRows(editor.EditGrid()->KolvexRootLevelView(), rows);
        TModalDialogDriver driver;
        driver.Expect(With<TDlg_MesEdit_MesPointLink>([&](TDlg_MesEdit_MesPointLink& dialog) {
            ASSERT_EQ(dialog.LBx_MesPoints->count(), 2) << "the points of the query but the own one";
            EXPECT_EQ(dialog.LBx_MesPoints->item(0)->text(), u"Point 32"_s);
            EXPECT_EQ(dialog.LBx_MesPoints->item(1)->text(), u"Point 33"_s);
            EXPECT_TRUE(dialog.RdB_Move->isChecked());
            dialog.LBx_MesPoints->setCurrentRow(target);
            (copy ? dialog.RdB_Copy : dialog.RdB_Move)->setChecked(true);
            dialog.ButtonOK->click();
        }));
        Click(editor, u"TB_SmpLink"_s);
        EXPECT_EQ(driver.Records().size(), 1);
    };
    // The sample ids stored at a point. Comparing ids and not values shows whether a record itself
    // has moved or a new one was written.
    const auto ids = [&](const QString& code, const QString& point) {
        QStringList result;
        for (const QStringList& row : StoredValues(code, point, {2}))
            result.append(row.at(0));
        return result;
    };

    // Moving the first and the third record.
    TMES_Editor* editor = StartEditing(AddQueryPoint(Point(31), hits));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // Rows 0 and 2 are a and c. Moved records keep their ids, so the same two ids have to appear
    // at point 32 and b alone stays behind.
    assign(*editor, {0, 2}, 0, false);
    EXPECT_EQ(ids(u"GWS"_s, Point(31)), QStringList{b});
    EXPECT_EQ(ids(u"GWS"_s, Point(32)), (QStringList{a, c}));
    EXPECT_EQ(NoticeTexts(),
              QStringList{u"Assignment to measurement point: 2 data records were transposed to the measurement point "
                          "'Point 32'."_s});
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), 1) << "the page is loaded again";

    editor->Free();
    TUiHarness::Process();

    // Copying the one left: a new sample, without the global id of the original.
    Interaction().Notices.clear();
    // This editor variant is used here for its log of writes, which shows the record as it was
    // handed to the database.
    editor = StartEditing(AddQueryPoint(Point(31), hits), kFailingEditor);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // Set only in the loaded record and not written. It gives the original a global id for the
    // copy to leave out, which the logged insert is then checked for.
    editor->EditGrid()->KolvexRootLevelView()->KolvexTable()->GetRecord(0)->SetValue(7, u"{guid-of-b}"_s);
    assign(*editor, {0}, 1, true);
    ASSERT_EQ(TFailingEditor::Log.size(), 1);
    EXPECT_EQ(TFailingEditor::Log.at(0), (QStringList{QString::number(tecmd_insert), Point(33), QString()}));
    EXPECT_EQ(ids(u"GWS"_s, Point(31)), QStringList{b});
    TKOwned<TKClass_Table> copies = Stored(u"GWS"_s, Point(33));
    // The copy has an id of its own but the value of the original: DEPTH 2 was the value b was
    // inserted with.
    ASSERT_EQ(copies->GetRecordCount(), 1);
    EXPECT_NE(copies->GetRecord(0)->GetValue(2), b);
    EXPECT_EQ(Number(copies->GetRecord(0)->GetValue(kDepth)), u"2"_s);
    EXPECT_EQ(NoticeTexts(),
              QStringList{u"Assignment to measurement point: 1 data records were copied to the measurement point "
                          "'Point 33'."_s});
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), 1);
    editor->Free();
    TUiHarness::Process();

    // A root record with sub records: copied, then moved.
    const QList<std::pair<QString, QString>> complexHits = {
        {Point(41), u"Point 41"_s}, {Point(42), u"Point 42"_s}, {Point(43), u"Point 43"_s}};
    // The ids in the order root (CPX), layer (SB1), part (SB3). The layer hangs below the root and
    // the part below the layer.
    const QStringList original = AddComplexType(Point(41));
    // Copying comes first because it leaves the originals at point 41, where the move then finds
    // them. The other way round there would be nothing left to copy. The two go to different
    // points, 42 and 43, so one record of each type is expected at either target.
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "move");
        Interaction().Notices.clear();
        editor = StartEditing(AddQueryPoint(Point(41), complexHits));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->EditorPages()->SelectPage(0));
        TUiHarness::Process();
        ASSERT_NE(editor->EditGrid(), nullptr);
        ASSERT_EQ(editor->ActiveDataType()->Code(), u"CPX"_s);
        SelectRows(editor->EditGrid()->KolvexRootLevelView(), {0});
        TModalDialogDriver driver;
        driver.Expect(With<TDlg_MesEdit_MesPointLink>([&](TDlg_MesEdit_MesPointLink& dialog) {
            dialog.LBx_MesPoints->setCurrentRow(copy ? 0 : 1);
            (copy ? dialog.RdB_Copy : dialog.RdB_Move)->setChecked(true);
            dialog.ButtonOK->click();
        }));
        Click(*editor, u"TB_SmpLink"_s);
        ASSERT_EQ(driver.Records().size(), 1);
        const QString target = copy ? Point(42) : Point(43);
        const QStringList roots = ids(u"CPX"_s, target);
        const QStringList layers = ids(u"SB1"_s, target);
        const QStringList parts = ids(u"SB3"_s, target);
        ASSERT_EQ(roots.size(), 1);
        ASSERT_EQ(layers.size(), 1);
        ASSERT_EQ(parts.size(), 1);
        // Field 6 holds the id of the parent sample. After copying, it has to name the new root
        // and the new layer; a link to the originals would leave the copied sub records hanging
        // below records of another point.
        EXPECT_EQ(StoredValues(u"SB1"_s, target, {6}).at(0).at(0), roots.at(0)) << "linked to the new root";
        EXPECT_EQ(StoredValues(u"SB3"_s, target, {6}).at(0).at(0), layers.at(0));
        if (copy) {
            EXPECT_NE(roots.at(0), original.at(0));
            EXPECT_NE(layers.at(0), original.at(1));
            EXPECT_NE(parts.at(0), original.at(2));
            EXPECT_EQ(ids(u"CPX"_s, Point(41)), QStringList{original.at(0)}) << "the originals stay";
            EXPECT_EQ(ids(u"SB1"_s, Point(41)), QStringList{original.at(1)});
        } else {
            // A move keeps the three ids in the same order, and the links between them stay valid
            // without being changed.
            EXPECT_EQ((QStringList{roots.at(0), layers.at(0), parts.at(0)}), original) << "the records themselves";
            EXPECT_TRUE(ids(u"CPX"_s, Point(41)).isEmpty());
            EXPECT_TRUE(ids(u"SB3"_s, Point(41)).isEmpty());
        }
        EXPECT_EQ(NoticeTexts(), QStringList{copy ? u"Assignment to measurement point: 1 data records were copied to "
                                                    "the measurement point 'Point 42'."_s
                                                  : u"Assignment to measurement point: 1 data records were transposed "
                                                    "to the measurement point 'Point 43'."_s});
        editor->Free();
        TUiHarness::Process();
    }
}

// A series of new records of the point: as many as asked for, dated from the first by the
// interval, named and numbered; the choices are kept for the next series.
TEST_P(MesEditorCommandsTest, AddingSeveralRecordsInsertsADatedSeries)
{
    SQLITE_ONLY();
    // Seven hours from 10:00 give 17:00 and then 24:00, which is 00:00 of the next day. One month
    // after 31.01.2024 is 29.02.2024, since February has no 31st and 2024 is a leap year. A single
    // record keeps its name without a number.
    const struct {
        const char* Name;
        int Count;
        int Step;
        TDlgAddRecords::TStepUnit Unit;
        QTime Time;
        QString SampleName;
        QList<QStringList> Stored;   // SMPNAME, SMPDATE, SMPTIME of the new records
    } cases[] = {
        {"hours across midnight", 3, 7, TDlgAddRecords::suHours, QTime(10, 0), u"S"_s,
         {{u"S 1"_s, u"05.03.2024"_s, u"10:00"_s},
          {u"S 2"_s, u"05.03.2024"_s, u"17:00"_s},
          {u"S 3"_s, u"06.03.2024"_s, u"00:00"_s}}},
        {"months to the month's last day", 2, 1, TDlgAddRecords::suMonths, QTime(8, 30), u"Well"_s,
         {{u"Well 1"_s, u"31.01.2024"_s, u"08:30"_s}, {u"Well 2"_s, u"29.02.2024"_s, u"08:30"_s}}},
        {"one record, its name unnumbered", 1, 1, TDlgAddRecords::suDays, QTime(9, 15), u"Single"_s,
         {{u"Single"_s, u"31.01.2024"_s, u"09:15"_s}}},
    };
    // Counted up before use, so the three cases have the points 51 to 53.
    int number = 50;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        const QString point = Point(++number);
        InsertSample(u"GWS"_s, point, {u"1"_s}, QString(), u"01.01.2024"_s);
        Interaction().Notices.clear();
        TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {point}));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        // The date belongs to the unit tested: 5 March for the hours that pass midnight, 31
        // January for the others, where the end of the month matters.
        const QDate date = row.Unit == TDlgAddRecords::suHours ? QDate(2024, 3, 5) : QDate(2024, 1, 31);
        TModalDialogDriver driver;
        driver.Expect(With<TDlgAddRecords>([&](TDlgAddRecords& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Add several data sets: Groundwater"_s);
            dialog.SE_Count->setValue(row.Count);
            dialog.DE_Date->setDate(date);
            dialog.TE_Time->setTime(row.Time);
            dialog.SE_Step->setValue(row.Step);
            // The value of the enumeration is used as the row of the box, so the order of the
            // units in the box must stay that of TStepUnit. The next dialog below reads it back
            // the same way.
            dialog.CB_StepUnit->setCurrentIndex(row.Unit);
            dialog.ED_Name->setText(row.SampleName);
            dialog.ButtonOK->click();
        }));
        Click(*editor, u"TB_AddMultiLine"_s);
        ASSERT_EQ(driver.Records().size(), 1);
        // Sample name, date and time come first, then "BRG" and the point. The loop takes the last
        // two off the end, point first, and leaves rows in the form of the expected ones.
        QList<QStringList> stored = StoredValues(u"GWS"_s, point, {3, 4, 5, 1, 0});
        ASSERT_EQ(stored.size(), row.Count + 1);
        // Removes the record inserted before the series. It is dated 01.01.2024, earlier than the
        // records of each series, and is expected in front of them.
        stored.removeFirst();
        for (QStringList& values : stored) {
            EXPECT_EQ(values.takeLast(), point);
            EXPECT_EQ(values.takeLast(), u"BRG"_s);
        }
        EXPECT_EQ(stored, row.Stored);
        EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), row.Count + 1) << "the grid shows them";
        EXPECT_EQ(NoticeTexts(), QStringList{u"Add several data sets: %1 data records were created."_s.arg(row.Count)});
        // The choices are kept in the registry, which is where the second dialog gets them from,
        // even though the first dialog object is gone.
        EXPECT_EQ(ReadSystemRegistryInteger(u"ChildWindows\\MesEditAddRecords"_s, QString(), u"Count"_s, 0), row.Count);

        // The next series starts from these choices; cancelled, it adds nothing.
        TModalDialogDriver again;
        again.Expect(With<TDlgAddRecords>([&](TDlgAddRecords& dialog) {
            EXPECT_EQ(dialog.SE_Count->value(), row.Count);
            EXPECT_EQ(dialog.SE_Step->value(), row.Step);
            EXPECT_EQ(dialog.CB_StepUnit->currentIndex(), row.Unit);
            EXPECT_EQ(dialog.ED_Name->text(), row.SampleName);
            dialog.ButtonCancel->click();
        }));
        Click(*editor, u"TB_AddMultiLine"_s);
        EXPECT_EQ(again.Records().size(), 1);
        // The expected number is still the series and the one record from before: the cancelled
        // dialog was filled with the same choices but wrote nothing.
        EXPECT_EQ(Stored(u"GWS"_s, point)->GetRecordCount(), row.Count + 1);
        editor->Free();
        TUiHarness::Process();
    }
}

// The records of a sub data type hang below the master the view shows.
TEST_P(MesEditorCommandsTest, AddingSeveralRecordsOfASubDataTypeLinksThemToTheMaster)
{
    SQLITE_ONLY();
    const QStringList ids = AddComplexType(Point(1));
    TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->EditorPages()->SelectPage(0));
    TUiHarness::Process();
    ASSERT_EQ(editor->ActiveDataType()->Code(), u"CPX"_s);
    TKolvexCxTableView* layers = ViewOf(*editor, u"SB1"_s);
    ASSERT_NE(layers, nullptr);
    editor->EditGrid()->SetFocusedKolvexTableView(layers);
    // The view of the layers shows the sub records of this root. New records get this key as their
    // parent, so it is checked before the command is run.
    ASSERT_EQ(layers->MasterRecordKey(), ids.at(0));
    TModalDialogDriver driver;
    driver.Expect(With<TDlgAddRecords>([](TDlgAddRecords& dialog) {
        // Just the number is set. It has to be given explicitly, as the dialog starts from the
        // choices of the last series.
        dialog.SE_Count->setValue(2);
        dialog.ButtonOK->click();
    }));
    Click(*editor, u"TB_AddMultiLine"_s);
    ASSERT_EQ(driver.Records().size(), 1);
    const QList<QStringList> parents = StoredValues(u"SB1"_s, Point(1), {6});
    // Three rows: the layer that AddComplexType made and the two new ones, each with the root's id
    // in the parent field.
    EXPECT_EQ(parents, (QList<QStringList>{{ids.at(0)}, {ids.at(0)}, {ids.at(0)}}));
    EXPECT_EQ(layers->ViewRowCount(), 3);
}

// The work status goes on every parameter or the focused one, of every record shown or the
// focused one; each changed record is written with its sample's condition.
TEST_P(MesEditorCommandsTest, TheWorkStatusGoesOnTheScopeChosen)
{
    SQLITE_ONLY();
    DataType(u"GWS"_s).SetOptionBit(TKClass_MeasurementDataType::OptLabCondition, true);
    // The filter below shows the records with DEPTH 1 and 4 and hides the one with 7, so the third
    // row of conditions stays 0 in each case. The first record and LEVEL are focused: the row
    // covers the first record, the column LEVEL of both shown records, and the single value LEVEL
    // of the first. With all columns and rows, the radio button has no effect on the result.
    const struct {
        const char* Name;
        bool All;
        QRadioButton* TDlgExtMesDataAllRecords::*Scope;
        QList<QList<int>> Conditions;   // DEPTH, LEVEL, TEMP of the three records (0: none)
    } cases[] = {
        {"all columns and rows", true, &TDlgExtMesDataAllRecords::RdB_Row, {{3, 3, 3}, {3, 3, 3}, {0, 0, 0}}},
        {"row", false, &TDlgExtMesDataAllRecords::RdB_Row, {{3, 3, 3}, {0, 0, 0}, {0, 0, 0}}},
        {"column", false, &TDlgExtMesDataAllRecords::RdB_Col, {{0, 3, 0}, {0, 3, 0}, {0, 0, 0}}},
        {"measurement value", false, &TDlgExtMesDataAllRecords::RdB_Cell, {{0, 3, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    // Points 61 to 64, one for each case. They are collected beforehand because
    // PrepareSampleConditions needs them before the first editor starts.
    QStringList points;
    for (int i = 0; i < int(std::size(cases)); ++i)
        points.append(Point(61 + i));
    // Held for the whole test, so that the project prepared here is still there while the editors
    // of the loop write the conditions.
    TKOwned<TKClass_DatabaseProject> project = PrepareSampleConditions(points);
    ASSERT_NE(project, nullptr);
    int index = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        const QString point = points.at(index++);
        InsertSample(u"GWS"_s, point, {u"1"_s, u"2"_s, u"3"_s}, QString(), u"01.02.2024"_s);
        InsertSample(u"GWS"_s, point, {u"4"_s, u"5"_s, u"6"_s}, QString(), u"02.02.2024"_s);
        InsertSample(u"GWS"_s, point, {u"7"_s, u"8"_s, u"9"_s}, QString(), u"03.02.2024"_s);
        TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {point}), kObjectEditor);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
        // Set before the focus, since the record index is then an index among the two shown
        // records.
        view->SetFilter(u"DEPTH"_s, kcfo_Less, u"6"_s, 6.0);
        ASSERT_EQ(view->ViewRowCount(), 2);
        view->SetFocusedKolvexRecordIndex(0);
        view->SetFocusedFieldIndex(kLevel);
        TModalDialogDriver driver;
        driver.Expect(With<TDlgExtMesDataAllRecords>([&](TDlgExtMesDataAllRecords& dialog) {
            EXPECT_TRUE(dialog.RdB_Row->isChecked());
            ASSERT_EQ(dialog.LCb_LabCondition->count(), 5);
            EXPECT_EQ(dialog.LCb_LabCondition->itemText(2), u"validated"_s);
            // Without a work status OK keeps the dialog open.
            EXPECT_EQ(dialog.LCb_LabCondition->currentIndex(), -1);
            // No work status is chosen at first, so this click must not close the dialog. The
            // result stays mrNone and the action can go on with the same dialog.
            dialog.Btn_Ok->click();
            EXPECT_EQ(dialog.ModalResult(), mrNone);
            // The third entry of the list, "validated" at index 2, is the one stored as condition
            // 3 in the records.
            dialog.LCb_LabCondition->setCurrentIndex(2);
            (dialog.*row.Scope)->setChecked(true);
            if (row.All) {
                // Disabling the column choice shows that the box takes precedence over the radio
                // buttons.
                dialog.CBx_All->setChecked(true);
                EXPECT_FALSE(dialog.RdB_Col->isEnabled()) << "all columns and rows leave no choice";
            }
            dialog.Btn_Ok->click();
        }));
        Click(*editor, u"TB_ExtDataAllRecords"_s);
        ASSERT_EQ(driver.Records().size(), 1);
        TKOwned<TKClass_Table> stored = Stored(u"GWS"_s, point);
        ASSERT_EQ(stored->GetRecordCount(), 3);
        QList<QList<int>> conditions;
        for (qsizetype r = 0; r < 3; ++r)
            conditions.append({stored->GetRecord(r)->MES_ValueCondition(kDepth),
                               stored->GetRecord(r)->MES_ValueCondition(kLevel),
                               stored->GetRecord(r)->MES_ValueCondition(kTemp)});
        EXPECT_EQ(conditions, row.Conditions);
        // Parameters without a work status count as 0 in the comparison above but do not pull the
        // sample down. In the last case LEVEL is the one parameter with a status, and the sample
        // still gets 3.
        EXPECT_EQ(SampleCondition(point).toInt(), 3) << "the sample takes the lowest work status of its record";
        editor->Free();
        TUiHarness::Process();
    }
}

// The plug-in gets the data type, the sample and the focused field with its value, one line
// each: a value with line breaks stays on its line.
TEST_P(MesEditorCommandsTest, ThePlugInGetsTheFocusedRecordAndFieldAsLinesOfItsOwn)
{
    SQLITE_ONLY();
    const qint32 plugin = AddPlugin();
    // The note carries a line break followed by a text that looks like a parameter. Passed on
    // unchanged, it would start a second DATATYPE line in the ini text the plug-in reads.
    const QString smpid = InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u"3"_s, u"dry\r\nDATATYPE=XXX"_s});
    TRecNode* node = AddNode(komnk_MesQuery, {Point(1)});
    TMES_Editor* editor = Start(node);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    ASSERT_EQ(editor->PluginMethod(), plugin);
    ASSERT_TRUE(editor->ButtonVisible(u"TB_ExecutePlugin"_s));
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    ASSERT_GE(view->ViewColumnOfField(0), 0) << "a query shows the measuring point";
    // The carriage return and the line feed are each replaced by a space, hence the two spaces
    // between "dry" and "DATATYPE=XXX". The field name and its content are the last two lines, and
    // the sample id ties them to the record.
    const struct {
        const char* Name;
        qint32 Field;
        QString Text;
    } cases[] = {
        {"the measuring point", 0,
         u"[PluginParams]\r\nDATATYPE=GWS\r\nSMPID=%1\r\nFIELDNAME=INVID\r\nFIELDCONTENT=%2"_s.arg(smpid, Point(1))},
        {"a value with line breaks", kNote,
         u"[PluginParams]\r\nDATATYPE=GWS\r\nSMPID=%1\r\nFIELDNAME=NOTE\r\nFIELDCONTENT=dry  DATATYPE=XXX"_s.arg(smpid)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Cleared in each round, so that Runs is 1 again and neither the text nor the node of the
        // round before can satisfy the checks.
        TRecordingMethod::Reset();
        view->SetFocusedKolvexRecordIndex(0);
        view->SetFocusedFieldIndex(row.Field);
        Click(*editor, u"TB_ExecutePlugin"_s);
        EXPECT_EQ(TRecordingMethod::Runs, 1);
        EXPECT_EQ(TRecordingMethod::Text, row.Text);
        EXPECT_EQ(TRecordingMethod::Node, node);
    }
    EXPECT_TRUE(Interaction().Notices.isEmpty());
    editor->Free();
    TUiHarness::Process();

    // Without a record there is nothing to hand over.
    TRecordingMethod::Reset();
    // Point 9 has no records. The grid is there all the same, and the command has to stop before
    // it starts the plug-in.
    TMES_Editor* empty = Start(AddNode(komnk_MesQuery, {Point(9)}));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->EditGrid(), nullptr);
    Click(*empty, u"TB_ExecutePlugin"_s);
    EXPECT_EQ(TRecordingMethod::Runs, 0);
    EXPECT_EQ(NoticeTexts(), QStringList{u"Information: Please select the data record in the data entry grid."_s});
}

// The input form edits a copy of the focused record over the view's fields; in edit mode OK
// takes the checked inputs into the record, which is recalculated and written.
TEST_P(MesEditorCommandsTest, TheInputFormEditsTheFocusedRecordInEditMode)
{
    SQLITE_ONLY();
    // Shows whether the record is recalculated: the stored pair is LEVEL 2 and TEMP 4, and the
    // LEVEL 8 entered below must bring TEMP to 16 without TEMP being typed.
    AddFormula(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ * 2"_s, u"TEMP"_s);
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u"4"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    // The inputs of the form carry the name of their field as object name. The result is null for
    // a field the form does not show, so it is checked before use.
    const auto input = [](TDlgRecord& dialog, const QString& name) {
        return dialog.findChild<QLineEdit*>(name);
    };

    // Outside edit mode the form only shows the record.
    {
        TModalDialogDriver driver;
        driver.Expect(With<TDlgRecord>([&](TDlgRecord& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Edit data set"_s);
            EXPECT_EQ(dialog.LblTitle->text(), u"Levels [G01]"_s);
            ASSERT_NE(input(dialog, u"LEVEL"_s), nullptr);
            // The editor has not been switched to edit mode yet, so the input is read-only and OK
            // is disabled; the form can just be closed.
            EXPECT_TRUE(input(dialog, u"LEVEL"_s)->isReadOnly());
            EXPECT_FALSE(dialog.ButtonOK->isEnabled());
            dialog.ButtonCancel->click();
        }));
        Click(*editor, u"TB_InputMask"_s);
        EXPECT_EQ(driver.Records().size(), 1);
    }

    // In edit mode: an input the field refuses keeps the form open; a valid one is taken.
    Click(*editor, u"TB_Edit"_s);
    {
        TModalDialogDriver driver;
        driver.Expect(With<TDlgRecord>([&](TDlgRecord& dialog) {
            QLineEdit* level = input(dialog, u"LEVEL"_s);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->text().toDouble(), 2.0);
            // The two lists run in parallel, an input and its field at the same index, so they
            // must have the same length.
            EXPECT_EQ(dialog.Inputs.size(), dialog.InputFields.size());
            // No number, so the numeric field refuses it. The form stays open, shows an error and
            // can be confirmed again with a valid value.
            level->setText(u"abc"_s);
            dialog.ButtonOK->click();
            EXPECT_EQ(dialog.ModalResult(), mrNone) << "the refused input keeps the form open";
            level->setText(u"8"_s);
            dialog.ButtonOK->click();
        }));
        Click(*editor, u"TB_InputMask"_s);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    // The one notice comes from the refused "abc". The valid input that followed has added none.
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices.at(0).DlgType, mtError);
    EXPECT_EQ(StoredNumbers(u"GWS"_s, Point(1), {kLevel, kTemp}), (QList<QStringList>{{u"8"_s, u"16"_s}}))
        << "taken, recalculated and written";
    // The record in the view has the new value as well, so the form's copy was taken over into the
    // record the grid works on and not just into the database.
    EXPECT_EQ(view->FocusedKolvexRecord()->GetValue(kLevel).toDouble(), 8.0);
    editor->Free();
    TUiHarness::Process();

    // Without a record the form has nothing to show.
    Interaction().Notices.clear();
    TMES_Editor* empty = Start(AddNode(komnk_MesPoint, {Point(9)}));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->EditGrid(), nullptr);
    TModalDialogDriver none;
    Click(*empty, u"TB_InputMask"_s);
    EXPECT_TRUE(none.Records().isEmpty());
    EXPECT_EQ(NoticeTexts(), QStringList{u"Input form: Please select the data record in the data entry grid."_s});
}

// The options of the view's data type: OK writes them into the view's options and under the
// data type's key; Cancel changes nothing.
TEST_P(MesEditorCommandsTest, TheOptionsDialogStoresTheInputOptionsOfTheDataType)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // The options the view itself works with. The pointer is kept over both rounds, so it shows
    // whether the dialog changes this object or leaves it alone.
    auto* options = dynamic_cast<TKClass_MesEdit_DatTypOptions*>(
        editor->EditGrid()->KolvexRootLevelView()->ViewConfiguration());
    ASSERT_NE(options, nullptr);
    const QString color = u"255;1;LEVEL;$%CELLTEXT$ > 5"_s;
    // Cancel comes first, while the options still have their starting values. After OK the new
    // values would stay, and a cancelled dialog could no longer be told from one that had stored
    // them.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TModalDialogDriver driver;
        driver.Expect(With<TDlg_MesEdit_InputOptions>([&](TDlg_MesEdit_InputOptions& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Options: Groundwater"_s);
            EXPECT_EQ(dialog.CB_Defaults->currentIndex(), 0);
            EXPECT_FALSE(dialog.ED_DefaultValues->isEnabled());
            // The text of default values can be entered only with this choice; with the first
            // entry the field is disabled.
            dialog.CB_Defaults->setCurrentIndex(1);
            EXPECT_TRUE(dialog.ED_DefaultValues->isEnabled());
            dialog.ED_DefaultValues->setText(u"LEVEL=3"_s);
            dialog.CBx_FastInput->setChecked(true);
            // The third of the boxes for the fast input is the day: the 7 set here is read back as
            // FastInputDay.
            dialog.SE_FastInput.at(2)->setValue(7);
            dialog.CBx_BelowLimitColor->setChecked(true);
            dialog.ED_Colors.at(0)->setText(color);
            (confirm ? dialog.ButtonOK : dialog.ButtonCancel)->click();
        }));
        Click(*editor, u"TB_Options"_s);
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(options->Defaults(), confirm ? 1 : 0);
        EXPECT_EQ(options->BelowLimitColor(), confirm);
        EXPECT_EQ(options->FastInputDay, confirm ? 7 : 0);
        EXPECT_EQ(options->Color(0), confirm ? color : QString());
        EXPECT_EQ(options->DefaultValues, confirm ? u"LEVEL=3"_s : QString());
    }
    // A new object filled from the registry under the data type's code. It shares nothing with the
    // view's options, so its values prove that OK has stored them.
    TKOwned<TKClass_MesEdit_DatTypOptions> read = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    read->ReadFromRegistry(u"GWS"_s);
    EXPECT_EQ(read->Defaults(), 1);
    EXPECT_EQ(read->DefaultValues, u"LEVEL=3"_s);
    EXPECT_TRUE(read->FastInput());
    EXPECT_EQ(read->FastInputDay, 7);
    EXPECT_TRUE(read->BelowLimitColor());
    EXPECT_EQ(read->Color(0), color);
}

// The view is written as its filter shows it, in the format of the chosen file's extension;
// answered No, the file is not opened.
TEST_P(MesEditorCommandsTest, ExportWritesTheFilteredViewInTheFormatOfItsExtension)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u""_s, u"north"_s}, QString(), u"01.02.2024"_s);
    InsertSample(u"GWS"_s, Point(1), {u"2"_s, u"5"_s, u""_s, u"south"_s}, QString(), u"02.02.2024"_s);
    InsertSample(u"GWS"_s, Point(1), {u"3"_s, u"8"_s, u""_s, u"hidden"_s}, QString(), u"03.02.2024"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // The levels 2 and 5 pass, 8 does not. The note of each record says whether it should turn up
    // in the file, so the texts can be searched for below.
    editor->EditGrid()->KolvexRootLevelView()->SetFilter(u"LEVEL"_s, kcfo_Less, u"6"_s, 6.0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* extension : {"txt", "html", "xlsx"}) {
        SCOPED_TRACE(extension);
        const QString file = folder.filePath(u"view."_s + QString::fromLatin1(extension));
        Interaction().Questions.clear();
        // Answers the question whether to open the file with No, so that no other program is
        // started by the test.
        Interaction().QueueAnswer(mrNo);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr) << dialog->metaObject()->className();
            for (const QString& filter : files->nameFilters()) {
                // The closing parenthesis marks the end of the pattern list, so the extension has
                // to be the last one named and a longer extension that merely begins the same does
                // not match.
                if (filter.contains(u"*."_s + QString::fromLatin1(extension) + u')'))
                    files->selectNameFilter(filter);
            }
            files->setDirectory(folder.path());
            // The line edit and the button box are found by the object names of Qt's own file
            // dialog, so this works only with that dialog and not with one of the operating
            // system.
            auto* name = files->findChild<QLineEdit*>(u"fileNameEdit"_s);
            ASSERT_NE(name, nullptr);
            // The bare file name is enough, as the directory was set above.
            name->setText(QFileInfo(file).fileName());
            auto* box = files->findChild<QDialogButtonBox*>(u"buttonBox"_s);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QDialogButtonBox::Save), Qt::LeftButton);
        });
        Click(*editor, u"TB_Export"_s);
        ASSERT_EQ(driver.Records().size(), 1);
        ASSERT_TRUE(QFileInfo::exists(file));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        // A workbook is a ZIP archive and begins with "PK". Its content is compressed, so the
        // notes cannot be searched for in the bytes as in the text and HTML files.
        if (QLatin1String(extension) == "xlsx") {
            EXPECT_TRUE(content.startsWith("PK")) << "a workbook";
        } else {
            EXPECT_TRUE(content.contains("north"));
            EXPECT_TRUE(content.contains("south"));
            EXPECT_FALSE(content.contains("hidden")) << "the filter hides it";
        }
        ASSERT_EQ(Interaction().Questions.size(), 1);
        EXPECT_EQ(Interaction().Questions.at(0).Msg, u"Do you want to open the exported file now?"_s);
        EXPECT_EQ(Interaction().Questions.at(0).Caption, u"Export"_s);
        EXPECT_EQ(Interaction().Questions.at(0).DefaultButton, mbYes);
        EXPECT_TRUE(Interaction().Captions.contains(u"Export"_s));
    }
    // The folder of the export is remembered for the next one. Both sides are made canonical,
    // because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QDir(EFO_RecentFolder(u"ExportMeasurementView"_s)).canonicalPath(), QDir(folder.path()).canonicalPath());
}

// The import wizard gets the data type (and the master of a sub data type); when it has
// imported, the page or the master's sub records are loaded again.
TEST_P(MesEditorCommandsTest, ImportHandsTheDataTypeToTheWizardAndLoadsWhatItImported)
{
    SQLITE_ONLY();
    RegisterRecording(CWT_ImportMeasurementData);
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    bool execute = false;
    // Adds one record per run, whether or not it reports success. The flag is captured by
    // reference, so the test can switch the report on between two clicks.
    TRecordingMethod::Import = [&](TKClass_StringList& params) {
        InsertSample(u"GWS"_s, Point(1), {u"2"_s}, QString(), u"05.05.2024"_s);
        if (execute)
            params.SetValue(u"EXECUTE"_s, u"1"_s);
    };
    TRecNode* node = AddNode(komnk_MesPoint, {Point(1)});
    TMES_Editor* editor = StartEditing(node);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    ASSERT_TRUE(editor->ButtonVisible(u"TB_Import"_s));
    Click(*editor, u"TB_Import"_s);
    EXPECT_EQ(TRecordingMethod::Runs, 1);
    // The lines were copied when the method was started, so they show what the editor passed and
    // not what the import added. For a main data type there is no master line.
    EXPECT_EQ(TRecordingMethod::Lines, (QStringList{u"DATATYPE=GWS"_s, u"Name=Groundwater"_s}));
    EXPECT_EQ(TRecordingMethod::Node, node);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), 1) << "without EXECUTE nothing is loaded";
    execute = true;
    Click(*editor, u"TB_Import"_s);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // One record from the start and one from each of the two runs. The record of the first run was
    // in the database already but was not shown until this reload.
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), 3) << "the page is loaded again";
    editor->Free();
    TUiHarness::Process();

    // A sub data type: only the master's sub records are read again.
    const QStringList ids = AddComplexType(Point(2));
    TRecordingMethod::Import = [&](TKClass_StringList& params) {
        // The id of the master is taken from the parameters, so the new layer lands below the
        // right root only if the editor passed it. It goes where the calls for root records pass
        // an empty parent.
        InsertSample(u"SB1"_s, Point(2), {u"5"_s}, params.GetValue(u"PARSMPID"_s));
        params.SetValue(u"EXECUTE"_s, u"1"_s);
    };
    editor = StartEditing(AddNode(komnk_MesPoint, {Point(2)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->EditorPages()->SelectPage(0));
    TUiHarness::Process();
    TKolvexCxTableView* layers = ViewOf(*editor, u"SB1"_s);
    ASSERT_NE(layers, nullptr);
    editor->EditGrid()->SetFocusedKolvexTableView(layers);
    // Kept for a comparison by pointer after the import: if the page had been loaded again, the
    // root would be another record object.
    TKClass_Record* root = editor->EditGrid()->KolvexRootLevelView()->RecordOfViewRow(0);
    Click(*editor, u"TB_Import"_s);
    EXPECT_EQ(TRecordingMethod::Lines,
              (QStringList{u"DATATYPE=SB1"_s, u"Name=SB1 name"_s, u"PARSMPID="_s + ids.at(0)}));
    ASSERT_EQ(ViewOf(*editor, u"SB1"_s), layers) << "the grid stays";
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->RecordOfViewRow(0), root);
    // The layer made by AddComplexType and the imported one. Together with the unchanged grid and
    // root, this shows that the sub records alone were read again.
    EXPECT_EQ(layers->ViewRowCount(), 2) << "the new sub record is shown";
}

// "Load again" reads the page's records anew from the database.
TEST_P(MesEditorCommandsTest, LoadAgainReadsThePageFromTheDatabase)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // Written to the database past the open editor, which therefore still shows one record until
    // it is told to load again.
    InsertSample(u"GWS"_s, Point(1), {u"2"_s}, QString(), u"09.09.2024"_s);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), 1);
    Click(*editor, u"TB_Refresh"_s);
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewRowCount(), 2);
}

// The layer description of a record of "L21": generated by a borehole object of the database's
// object types into GEOLDESC (asking before a text is replaced), or cleared; either written.
TEST_P(MesEditorCommandsTest, TheLayerDescriptionIsGeneratedIntoItsFieldOrCleared)
{
    SQLITE_ONLY();
    {
        // The data type is put together in a description of its own and then added to the database
        // from there. SOIL is added first and GEOLDESC second, which fixes the field numbers used
        // below.
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* type = source->GetDataTypes()->AddDataType(u"L21"_s, u"Layers"_s, 0);
        TKClass_FieldDefs* defs =
            type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Description"_s, 0)->GetParamDefs();
        defs->AddField(u"SOIL"_s, u"C"_s, 40, 0, 1, 0, u"Soil"_s)->SetField_Grp(u"P01"_s);
        defs->AddField(u"GEOLDESC"_s, u"C"_s, 200, 0, 2, 0, u"Description"_s)->SetField_Grp(u"P01"_s);
        ASSERT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*type, {}, nullptr));
        // Places the new type in the configured order of the data types, so that the test can open
        // it as the first page.
        ProgramConfig()->DatTypesOrder.Add(u"BRG=L21"_s);
    }
    // The borehole type whose layer table of that name makes the description.
    auto* definitions = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Db().DatabaseOTD());
    ASSERT_NE(definitions, nullptr);
    auto* layers = static_cast<TKClass_TableStructure*>(
        definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    layers->Description()->SetTab_Desc(u"L21"_s);
    layers->Description()->SetTab_Type(2);
    // The fields of the system's prototype for this kind of table come first, if there is one. The
    // fields added below are numbered from the current count and so follow it in either case.
    if (const TKClass_TableStructure* prototype = GetSystemStructure(TableTypePrototype(2, false)))
        layers->FieldDefs()->AppendFields(prototype->FieldDefs(), {}, QString());
    TKClass_FieldDefs* layerFields = layers->FieldDefs();
    // Has the same name as the parameter of the data type, and the macro refers to it as $SOIL$.
    // This is how the soil of the measured record gets into the description.
    layerFields->AddField(u"SOIL"_s, u"C"_s, 40, 0, quint16(layerFields->Count() + 1), 0, u"soil"_s);
    layerFields->AddField(u"L21"_s, u"C"_s, 200, 0, quint16(layerFields->Count() + 1), 0, u"description"_s);
    definitions->AppendObjectType({u"K1BORLOG"_s, u"Borehole"_s, 0, {u"L21"_s}});
    // The pattern of the description. With SOIL "sand" it gives "Soil: sand", with "clay" it gives
    // "Soil: clay".
    ProgramConfig()->TextMacros.SetValues(u"L21_MainLayerDescription"_s, u"Soil: $SOIL$"_s);

    TKClass_MeasurementDataType& type = DataType(u"L21"_s);
    // The number of the first parameter is asked for, not written as a constant. The description
    // follows directly, as GEOLDESC was added right after SOIL.
    const qint32 soil = TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    const qint32 description = soil + 1;
    TKOwned<TKClass_Table> table = SampleTable(type);
    // One value is given, so SOIL is "sand" and the description stays empty. That is what lets the
    // first click generate a text without a question.
    TKClass_Record* record = AddSample(*table, Point(1), QString(), {u"sand"_s});
    Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
    // Reads the database anew on each call, so the checks below see what was written and not what
    // the grid holds.
    const auto stored = [&] { return Stored(u"L21"_s, Point(1))->GetRecord(0)->GetValue(description); };

    TMES_Editor* editor = StartEditing(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->EditorPages()->SelectPage(0));
    TUiHarness::Process();
    ASSERT_EQ(editor->ActiveDataType()->Code(), u"L21"_s);
    ASSERT_TRUE(editor->ButtonVisible(u"TB_GenDesc"_s));
    ASSERT_TRUE(editor->ButtonVisible(u"TB_KillDesc"_s));
    editor->EditGrid()->KolvexRootLevelView()->SetFocusedKolvexRecordIndex(0);

    Click(*editor, u"TB_GenDesc"_s);
    EXPECT_EQ(stored(), u"Soil: sand"_s);
    EXPECT_TRUE(Interaction().Questions.isEmpty()) << "an empty description is made without asking";
    // A description there: replaced only when the user agrees.
    Interaction().QueueAnswer(mrNo);
    // Changes the soil in the loaded record, so a newly generated text would differ from the old
    // one. After the answer No the stored "Soil: sand" then proves that nothing was replaced.
    editor->EditGrid()->KolvexRootLevelView()->FocusedKolvexRecord()->SetValue(soil, u"clay"_s);
    Click(*editor, u"TB_GenDesc"_s);
    EXPECT_EQ(Interaction().Questions.size(), 1);
    EXPECT_EQ(stored(), u"Soil: sand"_s);
    // The same click again, now agreed to. The record still has "clay" from above, so the text
    // becomes "Soil: clay".
    Interaction().QueueAnswer(mrYes);
    Click(*editor, u"TB_GenDesc"_s);
    EXPECT_EQ(stored(), u"Soil: clay"_s);

    Click(*editor, u"TB_KillDesc"_s);
    EXPECT_TRUE(stored().isEmpty());
    // The soil was changed in the loaded record and was not saved by itself, so finding "clay" in
    // the database shows that the command writes the whole record and clears just the description.
    EXPECT_EQ(Stored(u"L21"_s, Point(1))->GetRecord(0)->GetValue(soil), u"clay"_s)
        << "the record is written with its other values";
}

// The tests take the database backend as their parameter and run on SQLite alone.
// KDOTestBackendName supplies the readable suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, MesEditorCommandsTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

}   // namespace
}   // namespace Meth_DBMesEditCx_Commands_test

#include "Meth_DBMesEditCx_Commands_test.moc"
