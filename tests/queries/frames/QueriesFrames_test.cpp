// The frames of the query library opened through the frame handler as the property pane does
// it (the registration table finds them), and driven as a user would: what each edit stores,
// what it shows again and which change it reports.
#include "queries/frames/FRM_NamedPreSelection.h"
#include "queries/frames/FRM_PreSelection.h"
#include "queries/frames/FRM_Selector.h"
#include "queries/frames/FRM_TableSelection.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/frames/TKFRM_SimpleText.h"
#include "queries/frames/TKFRM_Table.h"
#include "queries/frames/TKFRM_TableStructure.h"
#include "queries/frames/TKFRM_TextFrame.h"
#include "queries/frames/TKFRM_UserPalette.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "queries/object/TK_Selector.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueriesFrames_test {
namespace {

// The line frame of the graphics window as this suite offers it under its name (the library
// finds it by name and never links it).
class TKFRM_BasicLineHorz : public TK3PropertyFrame {
    // The frame macro ties the class to its base; the suite later hands its class descriptor to
    // RegisterFrameClassName in StartFrames, which makes the frame findable by name.
    TK_DECLARE_FRAME(TKFRM_BasicLineHorz, TK3PropertyFrame)
public:
    explicit TKFRM_BasicLineHorz(QWidget* owner)
        : TK3PropertyFrame(owner)
    {
        // The frame needs a real height, because the text frame test checks that the outline label
        // starts below the bottom end of this frame.
        SetDesignSize(360, 50);
    }
};

// An object-manager node as the manager names its node base.
class TKOM_Elementar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKOM_Elementar, TK_Kolvex)
protected:
    // The constructor is protected, so a test cannot build a node directly; nodes come from
    // TK_Kolvex::CreateRoot.
    TKOM_Elementar() = default;
};

// Handed to the fixture as a function pointer. The tests also create objects by class number, such
// as GetKolvexClass(166) or KQQueryClassID, and those lookups depend on the classes having been
// registered.
void RegisterQueriesFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// The tests follow one cycle: Show selects an object and empties the list of change codes, the
// test edits a control, and TakeCodes then returns the codes since the last call and empties the
// list again. A forgotten TakeCodes therefore makes the codes of an earlier edit appear in the
// next check.
class QueriesFramesTest : public GraphicsFramesFixture {
protected:
    QueriesFramesTest() : GraphicsFramesFixture(&RegisterQueriesFramesTestClasses) {}
    // The library's start steps, as the program start runs them before the registration table.
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterQueriesFramesStartupSteps(steps);
        // The list comparison covers the order of the steps as well as their names, so a step that
        // is added, renamed or moved has to be changed here too. As an EXPECT it does not stop the
        // steps from being started below.
        EXPECT_EQ(steps.StepNames(),
                  (QStringList{u"query frames"_s, u"query commands"_s, u"dialogs the help documents"_s}));
        for (const TKStartupStep* step : steps.Steps()) {
            EXPECT_EQ(step->Position, kstp_UserInterface);
            step->Start();
        }
        // Without this registration the text frame would find no line frame under the name, and
        // SubFrameTextLine in the margin test would be null.
        RegisterFrameClassName(FrameClassOf<TKFRM_BasicLineHorz>());
    }

    // The frame the property pane shows for the object, as the user selects it.
    template <class TFrame>
    TFrame* Show(TK_Kolvex* object)
    {
        // The order matters: events are processed before TakeCodes, so codes posted while the
        // frame is being built and filled are dropped, and the test sees just those of its own
        // edits.
        Handler->SetPropertyObject(object);
        ProcessEvents();
        TakeCodes();
        // value(0) gives null for an empty list, and the cast gives null for a frame of another
        // class. Both cases end in the ASSERT_NE of the caller, which has to come before any use
        // of the frame.
        return dynamic_cast<TFrame*>(Handler->ActiveFrames().value(0));
    }
    QString PanelCaption() const
    {
        // With no panel open the result is an empty string, so a caption check fails instead of
        // reading past the end of the list.
        const auto panels = Handler->ActivePropertyFrames();
        return panels.isEmpty() ? QString() : panels.first()->Caption();
    }
    // Clicks 7 pixels from the left edge at half height, where a check box has its indicator. The
    // middle of a wide check box can lie to the right of its text, where Qt does not count the
    // click.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2)); }
    // Types into the memo as a user does after it has the focus.
    static void TypeIntoMemo(QPlainTextEdit* memo, const QString& text)
    {
        memo->setFocus(Qt::OtherFocusReason);
        // Selecting everything and pressing Delete empties the memo first, so the typed text
        // replaces the old one instead of being added to it.
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        // The text is typed line by line, with Return before each line but the first. "a\nb"
        // becomes a, Return, b; a text that ends in a line break gives an empty last line, so its
        // final Return is pressed as well.
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, lines.at(i));
        }
    }
    // The frame bound and filled as the handler does it, for a holder whose frame key is another
    // frame's.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        // Box becomes the parent of the frame and deletes it at the latest with itself; a test may
        // delete it earlier.
        auto* frame = new TFrame(Box);
        frame->show();
        // The object has to be bound before SetupEdits, which fills the controls from it. Unlike
        // Show, this way does not empty the change codes, so the caller does that before its first
        // edit.
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        return frame;
    }
};

// Asks the registry for the frame of each object without showing anything. The same class of
// preselection appears twice: with no reference it leads to the hint frame, with an object-manager
// node as reference to the name frame.
TEST_F(QueriesFramesTest, RegistrationTableFindsEveryFrame)
{
    EXPECT_GT(Registered, 0);
    TK_Kolvex* node = Keep(TK_Kolvex::CreateRoot<TKOM_Elementar>());
    // The text frame is taken from inside a draw text, while the text parameters further down are
    // a root of their own, since those of a text element lead to the rich-text frame instead.
    TK_Kolvex* drawText = Keep(TK_Kolvex::CreateRoot(GetKolvexClass(166)));
    const TKClass_TextOut* textOut = static_cast<TKClass_DrawText*>(drawText)->TextO();
    const struct {
        TK_Kolvex* Object;
        // Second argument of the lookup; null stands for an object looked up without an
        // object-manager node.
        TK_Kolvex* Reference;
        TK3PropertyFrameClass Frame;
    } rows[] = {
        {Keep(TK_Kolvex::CreateRoot<TKClass_PreSelection>()), nullptr, FrameClassOf<TKFRM_PreSelection>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_PreSelection>()), node, FrameClassOf<TKFRM_NamedPreSelection>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_Selector>()), nullptr, FrameClassOf<TKFRM_Selector>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_TableSelection>()), nullptr, FrameClassOf<TKFRM_TableSelection>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_Table>()), nullptr, FrameClassOf<TKFRM_Table>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_TableStructure>()), nullptr, FrameClassOf<TKFRM_TableStructure>()},
        {textOut->TextFrame(), nullptr, FrameClassOf<TKFRM_TextFrame>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_TextParams>()), nullptr, FrameClassOf<TKFRM_SimpleText>()},
        {Keep(TK_Kolvex::CreateRoot<TKClass_UserPalette>()), nullptr, FrameClassOf<TKFRM_UserPalette>()},
    };
    for (const auto& row : rows) {
        // The rows share one check, so the trace names the expected frame when a row fails.
        SCOPED_TRACE(row.Frame->Name);
        // Compares the addresses of class descriptors, not names, so FindClass has to return the
        // very descriptor that FrameClassOf gives.
        EXPECT_EQ(FrameClassRegistry()->FindClass(row.Object, row.Reference), row.Frame);
    }
    // The key is spelled with TKFrame_, unlike the C++ class with its TKFRM_ prefix, so renaming
    // the class does not carry the key along.
    EXPECT_TRUE(FindFrameKeyClass(u"TKFrame_NamedPreSelection"_s));
}

TEST_F(QueriesFramesTest, PreSelectionShowsItsHintAndFromTheManagerItsName)
{
    // A root preselection has no object manager above it, which is what selects the hint frame.
    auto* plain = ObjectAs<TKClass_PreSelection>(Keep(TK_Kolvex::CreateRoot<TKClass_PreSelection>()));
    auto* hint = Show<TKFRM_PreSelection>(plain);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LBHint->Caption(), MessageText(3326));

    // Below an object-manager node, inside its object query: the name frame.
    TK_Kolvex* node = Keep(TK_Kolvex::CreateRoot<TKOM_Elementar>());
    // The query is created inside the node and the preselection inside the query, so just the node
    // is handed to Keep. The place in this tree, not the class of the object, decides which frame
    // is shown.
    auto* query = ObjectAs<TKClass_KQQuery>(node->AddClassToCollection(GetKolvexClass(KQQueryClassID)));
    ASSERT_NE(query, nullptr);
    TKClass_PreSelection* named = query->GetQuerySelections()->AddPreSelection();
    auto* frame = Show<TKFRM_NamedPreSelection>(named);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName->Caption(), u"Name:"_s);
    // A preselection without a name still has a panel caption; the placeholder goes as soon as a
    // name is typed.
    EXPECT_EQ(PanelCaption(), u"<untitled>"_s);
    TypeInto(frame->EDName, u"  Nitrate  "_s);
    // Blanks are cut at the right end only: "  Nitrate  " is stored as "  Nitrate". The selector
    // frame, by contrast, trims both ends.
    EXPECT_EQ(named->SelectionName(), u"  Nitrate"_s);
    EXPECT_EQ(PanelCaption(), u"  Nitrate"_s);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the name frame posts no change";
}

TEST_F(QueriesFramesTest, SelectorFrameStoresNameDataTypeAndCondition)
{
    auto* selection = ObjectAs<TKClass_PreSelection>(Keep(TK_Kolvex::CreateRoot<TKClass_PreSelection>()));
    // The selector is created within the selection that the fixture keeps, so it needs no Keep of
    // its own.
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetSelectorName(u"Old"_s);
    auto* frame = Show<TKFRM_Selector>(selector);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName->Text(), u"Old"_s);
    // No selection object has been set yet, and the data type edit stays empty rather than showing
    // brackets without a code.
    EXPECT_EQ(frame->EDDataType->Text(), QString());
    EXPECT_EQ(frame->LBDataType->Caption(), u"Data type:"_s);
    EXPECT_EQ(frame->LBExpression->Caption(), u"Condition:"_s);

    TypeInto(frame->EDName, u" Nitrate "_s);
    EXPECT_EQ(selector->SelectorName(), u"Nitrate"_s);
    EXPECT_EQ(PanelCaption(), u"Nitrate"_s);
    // Typing can post one code per key, so the number of codes is not fixed. The check compares
    // against a list of the same length filled with 293; the ASSERT before it is needed because
    // two empty lists would be equal as well.
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 293));

    // The code is taken from the last pair of brackets: of "Water [x] [L01] rest" the part L01 is
    // stored, while x and the text after the brackets are ignored.
    TypeInto(frame->EDDataType, u"Water [x] [L01] rest"_s);
    EXPECT_EQ(selector->SelectionObject(), u"L01"_s);
    // Text without brackets is no error; it clears the code, so the L01 stored just before is
    // gone.
    TypeInto(frame->EDDataType, u"no brackets"_s);
    EXPECT_EQ(selector->SelectionObject(), QString());
    // The condition is trimmed at both ends, line break included: "  $NO3$ > 10 \n" becomes "$NO3$
    // > 10".
    TypeIntoMemo(frame->MEExpression, u"  $NO3$ > 10 \n"_s);
    EXPECT_EQ(selector->ExpressionMacro(), u"$NO3$ > 10"_s);
    // These codes cover both data type edits and the condition together; they share 203, while the
    // name reports 293.
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 203));

    // Help mode writes examples into the same edits the user types into. The two checks at the end
    // make sure that this neither reaches the selector nor posts a change.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), MessageText(3551) + u" $NO3$ > 10"_s);
    EXPECT_EQ(frame->EDDataType->Text(), MessageText(3551) + u" [WAS]"_s);
    EXPECT_EQ(selector->SelectorName(), u"Nitrate"_s) << "the example stores nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The button offers the data types of the measurement configuration; entering the condition
// opens the macro field dialog, whose text is stored on OK.
TEST_F(QueriesFramesTest, SelectorFrameDialogsForDataTypeAndCondition)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->GetDataTypes()->AddDataType(u"L01"_s, u"Water"_s, 0);
    description->GetDataTypes()->AddDataType(u"K78"_s, u"Grain size"_s, 0);
    // The description is installed for the whole program, not for this test alone, so the former
    // one is remembered here.
    TKClass_MeasurementDescription* previous = InstallKolvexSystemMeasurementDescription(description.get());
    struct TRestore {
        TKClass_MeasurementDescription* Previous;
        // Runs on each way out, also when an ASSERT returns early. The struct is declared after
        // description and is therefore destroyed first, so the former description is installed
        // again before the one owned here is freed.
        ~TRestore() { InstallKolvexSystemMeasurementDescription(Previous); }
    } restore{previous};

    auto* selection = ObjectAs<TKClass_PreSelection>(Keep(TK_Kolvex::CreateRoot<TKClass_PreSelection>()));
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    // Set before the frame is shown, so that the frame has to look up the name for a code that is
    // already stored.
    selector->SetSelectionObject(u"K78"_s);
    auto* frame = Show<TKFRM_Selector>(selector);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDDataType->Text(), u"Grain size [K78]"_s) << "the stored code shown as its entry";

    TModalDialogDriver driver;
    // The expectation is set before the click, because a modal dialog keeps the click from
    // returning until it is closed. Whatever happens inside the dialog has to be done by this
    // function.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, u"Data types"_s);
        auto* select = qobject_cast<TKFRM_DLG_SelectTable*>(dialog);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->LBTables->Caption(), u"Data type:"_s);
        // The entries have the form "name [code]", the same form from which the edit reads the
        // code in brackets, so choosing one and typing it store the same value.
        const QList<QTreeWidgetItem*> items = select->TableView->findItems(u"Water [L01]"_s, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        select->TableView->setCurrentItem(items.first());
        QTest::mouseClick(select->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDDataType->Button(), Qt::LeftButton);
    ProcessEvents();
    // The driver counts its dialogs over the whole test: one here, two after the condition dialog.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(selector->SelectionObject(), u"L01"_s);
    EXPECT_EQ(frame->EDDataType->Text(), u"Water [L01]"_s);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 203));

    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Title, u"Condition"_s);
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        macro->Makro->setPlainText(u"$PH$ > 7"_s);
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
    Window->activateWindow();
    // Qt delivers focus changes only within an active window. Without waiting for it, the focus
    // steps below might do nothing and the dialog would not open.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // The name edit gets the focus first, so that the click on the memo really enters it.
    frame->EDName->setFocus(Qt::OtherFocusReason);
    // A text edit receives its mouse events through the viewport, so the click goes there and not
    // to the memo itself.
    QTest::mouseClick(frame->MEExpression->viewport(), Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << "the dialog opens once, not again when the focus returns";
    EXPECT_EQ(selector->ExpressionMacro(), u"$PH$ > 7"_s);
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 203));
}

TEST_F(QueriesFramesTest, TableSelectionFrameEnablesTheDefaultValueByTheMirror)
{
    auto* selection = ObjectAs<TKClass_TableSelection>(Keep(TK_Kolvex::CreateRoot<TKClass_TableSelection>()));
    // A condition with a fixed number has no parameter, so there is nothing a default value could
    // fill.
    selection->SetExpressionMacro(u"$WAS:CL$ > 100"_s);
    auto* frame = Show<TKFRM_TableSelection>(selection);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDDefault->isEnabled());

    // The placeholder %NUMERICPARAM turns the condition into one with a numeric parameter while it
    // is typed; the edit is enabled without the frame being shown again.
    TypeIntoMemo(frame->MEExpression, u"$WAS:CL$ > %NUMERICPARAM"_s);
    EXPECT_EQ(selection->ExpressionMacro(), u"$WAS:CL$ > %NUMERICPARAM"_s);
    EXPECT_EQ(selection->Selector()->ParamType(), tspt_numeric);
    EXPECT_TRUE(frame->EDDefault->isEnabled());
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 203));

    // The parameter dialog of the number: its value is stored and shown.
    int asked = 0;
    // The function below reads this variable by reference, so a later assignment changes what the
    // next dialog returns.
    double answer = 250;
    // While the guard is in scope, the number dialog is answered by this function instead of a
    // window. The cast to a reference throws if the dialog passes arguments of another type, so a
    // wrong dialog cannot pass unnoticed.
    TKDialogGuard number(kdlg_InputNumber, [&](TKDialogArguments& arguments) {
        ++asked;
        dynamic_cast<TKInputNumberArguments&>(arguments).Value = answer;
        return mrOk;
    });
    // Entering the edit with the mouse is enough to open the parameter dialog; no key is typed.
    frame->EDDefault->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(selection->SelectorDefaultParam(), u"250"_s);
    EXPECT_EQ(frame->EDDefault->Text(), u"250"_s);
    // Expression puts the default value in the place of the placeholder: "$WAS:CL$ >
    // %NUMERICPARAM" with 250 reads "$WAS:CL$ > 250".
    EXPECT_EQ(selection->Expression(), u"$WAS:CL$ > 250"_s);
    // The value arrives in one piece from the dialog, not key by key, so exactly one code is
    // expected here.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    // The button asks once as well.
    answer = 12.5;
    QTest::mouseClick(frame->EDDefault->Button(), Qt::LeftButton);
    ProcessEvents();
    // One more than before; a second request caused by the focus moving around the dialog would
    // give 3.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(selection->SelectorDefaultParam(), u"12.5"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    // The name is trimmed at both ends and reports 293, as does the quick configuration box,
    // whereas edits of the condition and its default report 203.
    TypeInto(frame->EDName, u" Chloride "_s);
    EXPECT_EQ(selection->SelectionName(), u"Chloride"_s);
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 293));
    Click(frame->CBQuickConfig);
    EXPECT_TRUE(selection->AllowQuickConfig());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});

    // Typing a fixed number again takes the parameter away, and the default value edit is disabled
    // at once.
    TypeIntoMemo(frame->MEExpression, u"$WAS:CL$ > 1"_s);
    EXPECT_FALSE(frame->EDDefault->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Table, text and palette frames

TEST_F(QueriesFramesTest, TableAndStructureFramesShowAndStoreNothing)
{
    auto* table = ObjectAs<TKClass_Table>(Keep(TK_Kolvex::CreateRoot<TKClass_Table>()));
    TKClass_TableDescription* description = table->GetTableStructure()->Description();
    description->SetTab_Desc(u"L01"_s);
    description->SetTab_Name(u"Water"_s);
    // The value lies above 2147483647, the largest signed 32-bit number. Passed through a signed
    // type it would be shown as -294967296, so the check further down proves an unsigned path.
    description->SetTab_Opt(4000000000u);
    description->SetTab_Type(17);
    // One field and one record, so the grid is opened on a table with content.
    table->GetFieldDefs()->AddField(u"NAME"_s, u"C"_s, 20, 0);
    table->AppendRecord()->SetValue(0, u"W1"_s);
    auto* grid = Show<TKFRM_Table>(table);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->Grid, nullptr);
    EXPECT_EQ(grid->Grid->KolvexRootLevelView()->KolvexTable(), table);
    EXPECT_EQ(grid->Grid->KolvexRootLevelView()->DisplayUnitType(), tuc_original);
    const TKolvexCxGrid* first = grid->Grid;
    // A QPointer turns null when its object is destroyed. Comparing the old and new addresses
    // would prove nothing, since a new grid may be given the memory of the old one.
    QPointer<const TKolvexCxGrid> watch(first);
    grid->SetupEdits();
    // No events are processed after SetupEdits, so the old grid has to be gone when the call
    // returns, not at the next turn of the event loop.
    EXPECT_TRUE(watch.isNull()) << "the previous grid is freed";
    ASSERT_NE(grid->Grid, nullptr);

    auto* structure = Show<TKFRM_TableStructure>(table->GetTableStructure());
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->EDName->Text(), u"Water"_s);
    EXPECT_EQ(structure->EDDescriptor->Text(), u"L01"_s);
    EXPECT_EQ(structure->EDOptions->Text(), u"4000000000"_s);
    EXPECT_EQ(structure->EDTableType->Text(), u"17"_s);
    // The structure is shown for reading; the edit refuses typing instead of dropping what was
    // typed.
    EXPECT_TRUE(structure->EDName->isReadOnly());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(QueriesFramesTest, TextFrameMarginsInTenthsOfAMillimetre)
{
    // The text frame is reached through a whole draw text, because the frame also depends on the
    // text parameters beside it, as the rich-text part at the end shows.
    auto* drawText = static_cast<TKClass_DrawText*>(Keep(TK_Kolvex::CreateRoot(GetKolvexClass(166))));
    TKClass_TextFrame* textFrame = drawText->TextO()->TextFrame();
    auto* frame = Show<TKFRM_TextFrame>(textFrame);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->SubFrameTextLine, nullptr) << "the line frame is found by its name";
    EXPECT_EQ(frame->SubFrameTextLine->objectName(), u"SubFrameTextLine"_s);
    // Each sub-frame is bound to its own part of the text frame, so a change of a line style goes
    // to that part directly.
    EXPECT_EQ(frame->SubFrameTextLine->GetPropertyClassObject(), textFrame->TextLine());
    EXPECT_EQ(frame->SubFrameTextBorder->GetPropertyClassObject(), textFrame->TextBorder());
    EXPECT_TRUE(frame->LBTextLine->isVisible());
    EXPECT_EQ(frame->LBTextLine->Caption(), u"Intermediate lines:"_s);
    EXPECT_GT(frame->LBTextBorder->y(), frame->SubFrameTextLine->BottomEnd());
    // The panel ends exactly at the lower edge of the margin panel, so hiding a part above it has
    // to make the whole frame shorter.
    EXPECT_EQ(frame->FramePanel()->height(), frame->MarginPanel->y() + frame->MarginPanel->height());
    const int fullHeight = frame->FramePanel()->height();

    const struct {
        // A pointer to the member lets one loop type into four different edits through
        // frame->*c.Edit.
        TKolvexSpin* TKFRM_TextFrame::*Edit;
        const char16_t* Typed;
        quint8 Ident;
        // Tenths in 16 bits: the largest case, 1000, is stored as 10000.
        quint16 Stored;
    } cases[] = {
        {&TKFRM_TextFrame::EDTop, u"2.5", TKClass_TextFrame::PropTopMargin, 25},
        {&TKFRM_TextFrame::EDBottom, u"1000", TKClass_TextFrame::PropBottomMargin, 10000},
        {&TKFRM_TextFrame::EDLeft, u"0.7", TKClass_TextFrame::PropLeftMargin, 7},
        {&TKFRM_TextFrame::EDRight, u"12.3", TKClass_TextFrame::PropRightMargin, 123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        TypeInto(frame->*c.Edit, QString::fromUtf16(c.Typed));
        // The value is read through the property number rather than a named getter, which also
        // shows that each edit writes its own margin: 0.7 typed at the left gives 7 there.
        EXPECT_EQ(textFrame->GetPVWord16(c.Ident), c.Stored);
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), 201));
    }
    // Refills the edits from the stored tenths. The typed "1000" comes back as "1000.0", because
    // the text is built from 10000 with one decimal place.
    frame->SetupEdits();
    EXPECT_EQ(frame->EDTop->Text(), u"2.5"_s);
    EXPECT_EQ(frame->EDBottom->Text(), u"1000.0"_s);

    // A rich text has no intermediate lines: the outline moves to the top.
    drawText->TextO()->TextParams()->SetAsRTF(true);
    // The selection is emptied first, so that showing the same text frame is a new selection. The
    // old frame pointer is not used after this; Show returns the current one.
    Handler->SetPropertyObject(nullptr);
    frame = Show<TKFRM_TextFrame>(textFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->LBTextLine->isVisible());
    EXPECT_FALSE(frame->SubFrameTextLine->isVisible());
    // With the line part hidden, the outline label takes the top position, 8 pixels down.
    EXPECT_EQ(frame->LBTextBorder->y(), 8);
    EXPECT_LT(frame->FramePanel()->height(), fullHeight);
}

// Stored tenths and hundredths: halves go to the even neighbour, also where the product of the
// typed value misses the half by its last bit.
TEST(QueriesFramesRounding, HalvesGoToTheEvenNeighbour)
{
    // 2.5 lies between 2 and 3 and goes to 2, 3.5 goes to 4. 0.35 has no exact binary form, yet
    // ten times it has to count as 3.5 and give 4. Values off the half round as usual: 1250.4
    // gives 1250 and 0.6 gives 1.
    const struct {
        double Value;
        qint64 Rounded;
    } cases[] = {{25.0, 25}, {2.5, 2}, {3.5, 4}, {0.35 * 10, 4}, {0.25 * 10, 2}, {1250.4, 1250}, {0.6, 1}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.Value), c.Rounded) << c.Value;
}

TEST_F(QueriesFramesTest, SimpleTextStoresTextWordWrapAndBreakWidth)
{
    auto* drawText = static_cast<TKClass_DrawText*>(Keep(TK_Kolvex::CreateRoot(GetKolvexClass(166))));
    TKClass_TextParams* params = drawText->TextO()->TextParams();
    // The parameters separate lines with a carriage return, the memo with a line feed; the frame
    // converts in both directions.
    params->SetText(u"first\rsecond"_s);
    params->SetWordBreak(true);
    // The break width is stored in hundredths, so 275 is shown as 2.75 and a typed 12.5 is stored
    // as 1250.
    params->SetWordBreakBy(275);
    // Sets the word wrap bit on the element beforehand, so that unchecking the box later has
    // something to clear.
    drawText->AddStyle(8);
    // A text element's own text frame is the rich-text one; this frame edits its parameters all
    // the same.
    auto* frame = Open<TKFRM_SimpleText>(params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->METext->toPlainText(), u"first\nsecond"_s);
    EXPECT_EQ(frame->EDWordBreakBy->Text(), u"2.75"_s);
    EXPECT_TRUE(frame->EDWordBreakBy->isEnabled());

    // Open leaves the codes from binding and filling in the list, so they are dropped here.
    TakeCodes();
    // Blanks and empty lines at the end are cut before storing: what remains of the four typed
    // lines is "line one\rline two".
    TypeIntoMemo(frame->METext, u"line one\nline two   \n\n  "_s);
    EXPECT_EQ(params->Text(), u"line one\rline two"_s);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));

    TypeInto(frame->EDWordBreakBy, u"12.5"_s);
    EXPECT_EQ(params->WordBreakBy(), 1250);
    TakeCodes();

    // Unchecking word wrap clears the element's style bit 8 and disables the break width.
    Click(frame->CBWordBreak);
    EXPECT_FALSE(params->WordBreak());
    // The box writes to two places, the flag of the parameters and the style of the owning
    // element; both are checked, and the bit has to come back when the box is checked again.
    EXPECT_EQ(drawText->Basic()->Style() & 8, 0);
    EXPECT_FALSE(frame->EDWordBreakBy->isEnabled());
    EXPECT_FALSE(frame->LBUnit->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    Click(frame->CBWordBreak);
    EXPECT_EQ(drawText->Basic()->Style() & 8, 8);
    TakeCodes();
    // Quick configuration reports 293, unlike the text and word wrap, which report 202.
    Click(frame->CBQuickConfig);
    EXPECT_TRUE(params->AllowQuickConfig());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});

    // Without an owning graphic element only the flag is stored.
    auto* loose = ObjectAs<TKClass_TextParams>(Keep(TK_Kolvex::CreateRoot<TKClass_TextParams>()));
    loose->SetWordBreak(true);
    // This frame came from Open and not from the handler, so the test removes it before the
    // handler shows its own in the same box.
    delete frame;
    frame = Show<TKFRM_SimpleText>(loose);
    ASSERT_NE(frame, nullptr);
    Click(frame->CBWordBreak);
    EXPECT_FALSE(loose->WordBreak());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // The example width 5.00 is shown although the edit is disabled; word wrap was switched off by
    // the last click.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->METext->toPlainText(), MessageText(1008));
    EXPECT_EQ(frame->EDWordBreakBy->Text(), u"5.00"_s);
    EXPECT_FALSE(frame->EDWordBreakBy->isEnabled());
}

TEST_F(QueriesFramesTest, PaletteNamePostsAndItsFlagsDoNot)
{
    auto* palette = ObjectAs<TKClass_UserPalette>(Keep(TK_Kolvex::CreateRoot<TKClass_UserPalette>()));
    palette->SetPaletteName(u"Site"_s);
    auto* frame = Show<TKFRM_UserPalette>(palette);
    ASSERT_NE(frame, nullptr);
    // A new palette starts with these two flags set, so a single click on each box clears it
    // later.
    EXPECT_TRUE(frame->CBSignColor->isChecked());
    EXPECT_TRUE(frame->CBSymbolOutLine->isChecked());
    // The starting value of this flag is not assumed; the box just has to agree with the object.
    EXPECT_EQ(frame->CBBackColor->isChecked(), palette->AssignBackColor);

    // The blanks after the name are cut, and the panel caption follows the stored name, not the
    // typed text.
    TypeInto(frame->EDName, u"Borehole  "_s);
    EXPECT_EQ(palette->PaletteName(), u"Borehole"_s);
    EXPECT_EQ(PanelCaption(), u"Borehole"_s);
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 208));

    // Remembered before the click, so the check holds whichever way the flag starts.
    const bool back = palette->AssignBackColor;
    Click(frame->CBBackColor);
    Click(frame->CBSignColor);
    Click(frame->CBSymbolOutLine);
    EXPECT_EQ(palette->AssignBackColor, !back);
    EXPECT_FALSE(palette->AssignSignColor());
    EXPECT_FALSE(palette->AssignSymbolOutLine());
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the flags post no change";
}

} // namespace
} // namespace QueriesFrames_test
