// The unit display of an object on the main window: a type with fixed units, a project that
// shows every object in one system, the unit the object shows already (nothing written) and a
// change (the register option written, the open methods told).

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/TMeth_ObjectProperties.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_TableDescription.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace TMeth_ObjectProperties_test {
namespace {

// Opens the properties form from an object's context menu and checks its controls, then what
// pressing OK leaves in the object register and which nodes an open method window receives.
// AllObjects builds a project with one object of fixed and one of changeable units, and Run shows
// the form as a modal dialog, handing it to the test's action. TRecordingMethod collects its nodes
// in a static list shared by all its windows, so the tests empty it right before the click they
// want to observe. Q only makes UTF-8 literals short to write.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

// A method window that records the nodes it is handed.
class TRecordingMethod : public TKOMTestMethod {
    Q_OBJECT
public:
    using TKOMTestMethod::TKOMTestMethod;
    // Notes the node the window is given each time. Returning true reports the load as done.
    bool LoadObjToMethod() override
    {
        Loaded.append(KOMClass());
        return true;
    }
    // Static because the method handler creates the window from its class and the test never holds
    // the window itself.
    static inline QList<TK_Kolvex*> Loaded;
};

class ObjectPropertiesTest : public ExchangeCommandsTest {
protected:
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        TRecordingMethod::Loaded.clear();
        // A type that can show either system of units.
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        // The table comes first, as the type below names it as its table.
        AddTable(*definitions, Q("DY_HEAD"), 1, 1u << TKClass_TableDescription::OptMainTab, Q("DY"));
        // The options are bit positions, so they are shifted into a mask. OptDynamicUnits is what
        // lets the form offer a choice for this type.
        AddType(*definitions, Q("DYNUNIT"), {Q("DY_HEAD")},
                (1u << TKClass_ObjectType::OptCanCreate) | (1u << TKClass_ObjectType::OptDynamicUnits));
        // Run once both the table and the type that refers to it are in place.
        definitions->CheckObjectTypeStructures();
    }
    void TearDown() override
    {
        // The list holds bare node pointers, which must not be carried over into the next test.
        TRecordingMethod::Loaded.clear();
        ExchangeCommandsTest::TearDown();
    }
    // Alpha with a borehole (1) and an object of the dynamic type (2), its query of all objects
    // expanded.
    TKOMDB_ObjectQuery* AllObjects()
    {
        // The project is created through a connection of its own, which is closed again before the
        // database is opened as a tree node. Any step that finds nothing ends in a null result, so
        // callers assert on it.
        TPJO_Database* database = OpenDatabase(kDB);
        if (!database)
            return nullptr;
        CreateProject(*database, Q("P00001"), Q("Alpha"));
        database->KDO_CloseDataBase();
        TKOMDB_Database* node = OpenDatabaseNode(kDB);
        TKOMDB_Project* project = node ? ProjectNode(*node, Q("P00001")) : nullptr;
        if (!project)
            return nullptr;
        // Children are looked up only after the node is expanded and the pending events have run.
        project->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        TKClass_DatabaseProject* loaded = project->GetProjekt();
        if (!loaded)
            return nullptr;
        // The order gives the numbers: BOHRUNG becomes object 1 and DYNUNIT object 2, and the
        // tests ask for them by these.
        loaded->OBJECT_AddNew(Q("BOHRUNG"));
        loaded->OBJECT_AddNew(Q("DYNUNIT"));
        TKOM_Elementar* objects = ChildOfKind(*project, komnk_Objects);
        if (!objects)
            return nullptr;
        objects->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        // The caption is taken from the message table, so the lookup does not depend on the
        // language in use.
        auto* all = ObjectAs<TKOMDB_ObjectQuery>(ChildByCaption(*objects, MessageText(2316)));
        if (all) {
            all->TreeViewUI_ExpandNode(false);
            ProcessEvents();
        }
        return all;
    }
    // Reads the option value straight from the register table, so it shows what was written and
    // not what an object in memory holds.
    qint32 Options(qint32 LocID)
    {
        return Scalar(kDB, Q("SELECT OPT_PARAM FROM ") + Table(kDB, Q("LOC_LOCREG")) +
                               Q(" WHERE PRJ_ID = 'P00001' AND LOCID = ?"),
                      {LocID})
            .toInt();
    }
    // Runs the form from the object's context menu; the form's state is handed to the action.
    void Run(TKOM_Elementar* Node, const std::function<void(TMeth_ObjectProperties&)>& Action)
    {
        ASSERT_NE(Node, nullptr);
        Select(Node);
        TModalDialogDriver driver(2000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMeth_ObjectProperties*>(dialog);
            ASSERT_NE(form, nullptr);
            Action(*form);
            // An action that pressed OK has closed the form already. Otherwise Cancel is pressed
            // here, since the modal dialog would not return by itself.
            if (form->isVisible())
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        });
        ASSERT_TRUE(StartFromPopup(MessageText(2416) + Q("...")));
        // Exactly one dialog must have appeared, so a further message box from the form would fail
        // the test.
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
};

TEST_F(ObjectPropertiesTest, FixedUnitsAndAProjectWideSettingCannotBeChanged)
{
    TKOMDB_ObjectQuery* all = AllObjects();
    ASSERT_NE(all, nullptr);
    // Object 1 has a type without changeable units: the unit is still shown, but neither button
    // nor OK can be used.
    Run(all->GetLocationNode(Q("P00001"), 1), [](TMeth_ObjectProperties& Form) {
        EXPECT_EQ(Form.LBCreated->text(), GetResMessageFmt(2828, {MessageText(2822)}));
        EXPECT_TRUE(Form.RBMetric->isChecked());
        EXPECT_FALSE(Form.RBMetric->isEnabled());
        EXPECT_FALSE(Form.RBEnglish->isEnabled());
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        EXPECT_EQ(Form.LBNote->text(), MessageText(2826));
    });
    for (const qint32 units : {0, 1}) {
        SCOPED_TRACE(units);
        // ObjectUnitsType 1 makes the setting hold for the whole project, and ObjectUnits picks
        // the system. Both are written before the form opens. With 0 the note names message 2822,
        // with 1 message 2823, and the choice is hidden even though object 2 could change its
        // units.
        WriteSystemRegistryInteger(Q("Projects"), Q("P00001"), Q("ObjectUnitsType"), 1);
        WriteSystemRegistryInteger(Q("Projects"), Q("P00001"), Q("ObjectUnits"), units);
        Run(all->GetLocationNode(Q("P00001"), 2), [&](TMeth_ObjectProperties& Form) {
            EXPECT_TRUE(Form.RBMetric->isHidden());
            EXPECT_TRUE(Form.RBEnglish->isHidden());
            EXPECT_FALSE(Form.ButtonOK->isEnabled());
            EXPECT_EQ(Form.LBNote->text(), GetResMessageFmt(2834, {MessageText(units ? 2823 : 2822)}) + Q("\n\n") +
                                               MessageText(2835));
        });
    }
}

TEST_F(ObjectPropertiesTest, TheShownUnitChangesOnlyWhenAnotherIsChosen)
{
    // The handler has to know the recording window before StartMethod can open it for the command.
    // It is not modal, so it stays open while the form runs.
    Window->MethodHandler().AddMethod(CWT_MESEditor, MethodClassOf<TRecordingMethod>(), CWS_NoModal, MTT_DB, -1, 0, 0);
    TKOMDB_ObjectQuery* all = AllObjects();
    ASSERT_NE(all, nullptr);
    TKOMDB_Object* object = all->GetLocationNode(Q("P00001"), 2);
    ASSERT_NE(object, nullptr);
    StartMethod(CWT_MESEditor, object);
    // The starting value is kept whole, so the later checks show that no bit other than 0x8
    // changes.
    const qint32 before = Options(2);
    EXPECT_EQ(before & 0x8, 0);
    // The unit it shows: closed without writing.
    Run(object, [](TMeth_ObjectProperties& Form) {
        EXPECT_EQ(Form.LBNote->text(), MessageText(2827));
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        EXPECT_TRUE(Form.RBMetric->isChecked());
        // Emptied just before the click; loads from opening the window or selecting the node would
        // otherwise count.
        TRecordingMethod::Loaded.clear();
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        // OK with the unit unchanged ends like Cancel, which is how callers learn that nothing was
        // written.
        EXPECT_EQ(Form.ModalResult(), mrCancel);
    });
    EXPECT_EQ(Options(2), before);
    EXPECT_FALSE(TRecordingMethod::Loaded.contains(object));
    // US customary: the register's option, the open method given the node again.
    Run(object, [](TMeth_ObjectProperties& Form) {
        ClickIndicator(Form.RBEnglish);
        TRecordingMethod::Loaded.clear();
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        EXPECT_EQ(Form.ModalResult(), mrOk);
    });
    // Choosing US customary sets bit 0x8 and leaves the rest of the value alone.
    EXPECT_EQ(Options(2), before | 0x8);
    EXPECT_TRUE(TRecordingMethod::Loaded.contains(object));
    // The next form shows it; back to SI.
    Run(object, [](TMeth_ObjectProperties& Form) {
        EXPECT_TRUE(Form.RBEnglish->isChecked());
        // The unit the object was created in stays the same; only the displayed one has changed.
        EXPECT_EQ(Form.LBCreated->text(), GetResMessageFmt(2828, {MessageText(2822)}));
        ClickIndicator(Form.RBMetric);
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
    });
    // Going back clears the bit again, so the value equals the one at the start.
    EXPECT_EQ(Options(2), before);
}

} // namespace
} // namespace TMeth_ObjectProperties_test

#include "TMeth_ObjectProperties_test.moc"
