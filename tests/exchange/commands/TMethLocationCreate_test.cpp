// "New object" on the main window: the type list, creating in a project with the link and
// template dialogs, units, the unique-numbers database and digitise mode.

#include "exchange/commands/TMethLocationCreate.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/TDlgSelLInv.h"
#include "exchange/commands/TDlgSelectPendraTemplate.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QDate>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethLocationCreate_test {
namespace {

// Runs the steps once the dialog's own loop runs, outside the driver's poll, so that the
// dialogs they open are driven as well.
void Later(QWidget* Dialog, std::function<void()> Steps)
{
    // The dialog is the timer's context object, so Qt drops the steps if the dialog is destroyed
    // before they run. A delay of 0 still means the next pass of an event loop, not a direct call.
    QTimer::singleShot(0, Dialog, std::move(Steps));
}

// A click that fails is recorded as a non-fatal failure together with the caption, so the steps
// after it still run.
void Click(QWidget* Dialog, const QString& Caption)
{
    EXPECT_TRUE(TModalDialogDriver::ClickButton(Dialog, Caption)) << Caption.toStdString();
}

// Keeps the order of the list, so a comparison with an expected QStringList checks the sequence as
// well as the texts.
QStringList TypeEntries(const TMethLocationCreate& Form)
{
    QStringList entries;
    for (int i = 0; i < Form.LVTypes->count(); ++i)
        entries.append(Form.LVTypes->item(i)->text());
    return entries;
}

// Finds an entry by the descriptor in brackets at its end, so the caption in front of it may
// change freely.
void SelectType(TMethLocationCreate& Form, const QString& Descriptor)
{
    for (int i = 0; i < Form.LVTypes->count(); ++i) {
        // The opening bracket is part of the suffix: SONDE matches "sonde type [SONDE]", but not a
        // longer descriptor that merely ends in SONDE.
        if (Form.LVTypes->item(i)->text().endsWith(u'[' + Descriptor + u']')) {
            // Making the row current has the same effect as a user's choice: the form's units and
            // measurement-program line are read straight afterwards.
            Form.LVTypes->setCurrentRow(i);
            return;
        }
    }
    // Reached when no entry matched. The failure is non-fatal and the selection stays as it was,
    // so the caller goes on with whatever type was current.
    ADD_FAILURE() << "no type " << Descriptor.toStdString();
}

// A foundation class, type or action of the foundation-analysis double: property 1 its name,
// 2 its kind (0 class, 1 type, 2 action), 4 shown (classes), 5 the GUID of a type or of an
// action's type, 6 taken from a project.
class TTestFoundationItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestFoundationItem, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }
    // Builds a detached item, which belongs to the caller until Add puts it below a parent. The
    // GUID stays empty for classes, which are told apart by name and kind.
    static TKOwned<TTestFoundationItem> Make(const QString& Name, quint8 Kind, const QString& GUID = {})
    {
        TKOwned<TTestFoundationItem> item = TK_Kolvex::CreateRoot<TTestFoundationItem>();
        item->SetPVString(1, Name);
        item->SetPVByte(2, Kind);
        item->SetPVString(5, GUID);
        return item;
    }
    // Takes over the child and returns it as a plain pointer, so that a whole branch can be built
    // by chaining, as the constructor of the double does for "Bored pile" and its action.
    TTestFoundationItem* Add(TKOwned<TTestFoundationItem> Child)
    {
        // The owner has to let go before the collection gets the pointer; otherwise the child
        // would be deleted at the end of this method while still in the tree.
        TTestFoundationItem* child = Child.release();
        Insert(child);
        return child;
    }

protected:
    TTestFoundationItem() = default;
    // Declares the numbers that the setters and getters of the double use. Properties 4 and 6 are
    // held as bytes although they are written with SetPVBoolean. A further property needs its own
    // line here before it is used.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyByte>(), 2);
        InitProperty(ClassOf<TK_PropertyByte>(), 4);
        InitProperty(ClassOf<TK_PropertyString>(), 5);
        InitProperty(ClassOf<TK_PropertyByte>(), 6);
    }
};

// The pointers are not owned by the list: they stay valid only as long as Item keeps its children.
// An item without children gives an empty list.
QList<TK_Kolvex*> children(TK_Kolvex& Item)
{
    QList<TK_Kolvex*> list;
    for (qsizetype i = 0; i < Item.Count(); ++i)
        list.append(Item.CollectionItemClass(i));
    return list;
}

// The foundation-analysis link of the tests: two classes, the second not shown; the template
// chosen is recorded.
class TFoundationDouble : public IKolvexFoundationAnalysis {
public:
    // Builds classes, types and actions as three nested levels, which is what lets the list
    // methods below share one helper. The tests find "Strip 1.0 m" by its position, so the order
    // of the Add calls matters.
    TFoundationDouble()
    {
        // The root is a mere container: 9 is none of the three kinds, so IsFoundationAction does
        // not take it for an action.
        Classes = TTestFoundationItem::Make(u"classes"_s, 9);
        TTestFoundationItem* shallow = Classes->Add(TTestFoundationItem::Make(u"Shallow foundations"_s, 0));
        shallow->SetPVBoolean(4, true);
        TTestFoundationItem* strip = shallow->Add(TTestFoundationItem::Make(u"Strip footing"_s, 1, u"{T1}"_s));
        strip->Add(TTestFoundationItem::Make(u"Strip 0.5 m"_s, 2, u"{T1}"_s));
        strip->Add(TTestFoundationItem::Make(u"Strip 1.0 m"_s, 2, u"{T1}"_s));
        // Property 4 is not set here, unlike for the class above, so "Piles" and its branch are
        // what the template dialog must leave out.
        TTestFoundationItem* hidden = Classes->Add(TTestFoundationItem::Make(u"Piles"_s, 0));
        hidden->Add(TTestFoundationItem::Make(u"Bored pile"_s, 1, u"{T2}"_s))
            ->Add(TTestFoundationItem::Make(u"Pile 0.6 m"_s, 2, u"{T2}"_s));
    }
    QString ConfigVersion() const override { return u"1"_s; }
    QString DefaultUnitSystemGUID() const override { return {}; }
    const TK_Kolvex* ActionTemplate() const override { return Template.get(); }
    void PrepareProperties(TK_Kolvex&) override {}
    void PrepareRuntimeGeneralData(TK_Kolvex&) override {}
    // A caller gets its own tree, so actions added to it do not reach Classes, which serves
    // several rounds of a test.
    TKOwned<TK_Kolvex> CopyFoundationClasses() const override { return Classes->CreateCopy(); }
    QList<TK_Kolvex*> FoundationClassList(TK_Kolvex& Copy) const override { return children(Copy); }
    QList<TK_Kolvex*> FoundationTypeList(TK_Kolvex& Class) const override { return children(Class); }
    QList<TK_Kolvex*> PredefinedActionList(TK_Kolvex& Type) const override { return children(Type); }
    // Looks at the second level only. The actions carry the same GUID as their type, so {T1}
    // stands on "Strip footing" and on both actions below it; stopping at the types makes the
    // answer the type. An unknown GUID gives null.
    TK_Kolvex* FoundFoundationType(TK_Kolvex& Copy, const QString& GUID) const override
    {
        for (TK_Kolvex* cls : children(Copy))
            for (TK_Kolvex* type : children(*cls))
                if (type->GetPVString(5) == GUID)
                    return type;
        return nullptr;
    }
    // Takes ownership of the action and notes its origin in property 6 before inserting it. It
    // accepts every action and so returns true each time.
    bool AddPredefinedAction(TK_Kolvex& Type, TKOwned<TK_Kolvex> Action, bool FromProject) override
    {
        Action->SetPVBoolean(6, FromProject);
        Type.Insert(Action.release());
        return true;
    }
    bool IsFoundationAction(const TK_Kolvex& Object) const override { return Object.GetPVByte(2) == 2; }
    // Keeps a copy, so the recorded template outlives the tree it was chosen from.
    void SetActionTemplate(const TK_Kolvex& Action) override { Template = Action.CreateCopy(); }

    TKOwned<TTestFoundationItem> Classes;
    // Null until an action has been chosen; a test that runs several rounds has to reset it in
    // between.
    TKOwned<TK_Kolvex> Template;
};

// Gives each test a project P00001 to create in, and reads the created objects back through SQL
// rather than through the program's own nodes.
class LocationCreateTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // An ASSERT that fails inside the base SetUp leaves only that function. Without this check
        // the project would be created on a half-prepared fixture.
        ASSERT_FALSE(HasFatalFailure());
        CreateProject(u"P00001"_s, u"Alpha"_s);
    }
    void TearDown() override
    {
        // The link is installed by address and a test's double is a local variable, which no
        // longer exists at this point. It is unhooked before the base class takes the rest down.
        InstallKolvexFoundationAnalysis(nullptr);
        ObjectCommandsTest::TearDown();
    }
    // The type of the new object at number LocID of the project, empty when there is none.
    QString ObjectType(qint32 LocID, const QString& PrjID = u"P00001"_s, const QString& DatabaseName = u"ObjDB"_s)
    {
        // The database name is needed twice: for the qualified table name and for the connection
        // that runs the query.
        return Text(u"SELECT LOCTYPE FROM "_s + Table(u"LOC_LOCREG"_s, DatabaseName) + u" WHERE PRJ_ID = '"_s +
                        PrjID + u"' AND LOCID = "_s + QString::number(LocID),
                    DatabaseName);
    }
    // The LOC_ prefix is added here, so SO_HEAD reads the table LOC_SO_HEAD and LOCREG the object
    // register.
    QString GeneralDataValue(const QString& TableName, const QString& Field, const QString& PrjID, qint32 LocID,
                             const QString& DatabaseName = u"ObjDB"_s)
    {
        return Text(u"SELECT "_s + Field + u" FROM "_s + Table(u"LOC_"_s + TableName, DatabaseName) +
                        u" WHERE PRJ_ID = '"_s + PrjID + u"' AND LOCID = "_s + QString::number(LocID),
                    DatabaseName);
    }
};

// ---------------------------------------------------------------------------------------------
// In a project

TEST_F(LocationCreateTest, TheOfferedCommandCreatesTheChosenTypeAndOpensTheEditorOnIt)
{
    // The main road: a new project, its objects node, "New object".
    TKOMDB_Objects* objects = ObjectsNode();
    ASSERT_NE(objects, nullptr);
    // The offered commands depend on the selected node, so the selection comes before
    // OfferedCommands and StartOffered.
    Select(*objects);
    ASSERT_TRUE(OfferedCommands().contains(u"New object"_s)) << OfferedCommands().join(u',').toStdString();
    TModalDialogDriver driver;
    QStringList entries;
    // Expectations are queued before the command starts, because the dialog runs its own loop
    // inside StartOffered. They are used up in the order in which they were added.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        // In a lambda an ASSERT returns from the lambda only: the test goes on, but no click on OK
        // is scheduled.
        ASSERT_NE(form, nullptr);
        entries = TypeEntries(*form);
        SelectType(*form, u"BOHRUNG"_s);
        // The dialog pointer is captured by value, since the parameter of the outer lambda is gone
        // when the timer fires.
        Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
    });
    ASSERT_TRUE(StartOffered(u"New object"_s));
    // Runs what the command has left in the event queue before the outcome is looked at.
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // A fatal check, because the next line reads element 0 of the list.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"New object"_s);
    // The additional parentheses keep the commas of the braced list from being read as separate
    // macro arguments. The comparison also fixes the order of the entries.
    EXPECT_EQ(entries, (QStringList{u"bohrung type [BOHRUNG]"_s, u"pegel type [PEGEL]"_s, u"sonde type [SONDE]"_s,
                                    u"k1gractn type [K1GRACTN]"_s, u"Auskunft Mulpa Varnau [MULAUSKT]"_s}))
        << "only the types that may be created";
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(ObjectType(1), u"BOHRUNG"_s);
    // The query of all objects ran again; the new object's node is selected, flagged and in the
    // editor.
    TKOMDB_ObjectQuery* all = QueryNode();
    // The node is fetched after the command has run, so that the lookup works on the query as it
    // stands now.
    ASSERT_NE(all, nullptr);
    TKOMDB_Object* created = all->GetLocationNode(u"P00001"_s, 1);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->JustCreatedLoc);
    EXPECT_TRUE(created->TreeViewUI_NodeIsSelected());
    ASSERT_TRUE(EditorRunning());
    // Guards the call of last() below, which requires a list that is not empty.
    ASSERT_FALSE(TRecordingEditor::Nodes.isEmpty());
    EXPECT_EQ(TRecordingEditor::Nodes.last(), created);
    // The type's own query node was added to the objects node.
    EXPECT_NE(ObjectsNode()->GetDescLocQuery(u"BOHRUNG"_s), nullptr);

    // Again from "All objects": the last created type is preselected; Cancel creates nothing.
    Window->Methods().CloseAllKolvexMethods();
    Select(*QueryNode());
    QString preselected;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        preselected = qobject_cast<TMethLocationCreate*>(dialog)->SelectedTypeDesc();
        Later(dialog, [dialog] { Click(dialog, u"Cancel"_s); });
    });
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    EXPECT_EQ(preselected, u"BOHRUNG"_s);
    // Still the one object from the first round, so the cancelled form added none.
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_FALSE(EditorRunning());
}

// Runs the same command once per row. The rows share the database and the double, so each round
// first puts back what the one before may have changed.
TEST_F(LocationCreateTest, TheLinkAndTemplateDialogsDecideWhetherTheObjectIsCreated)
{
    const qint16 target = AddObject(u"BOHRUNG"_s);
    // The link query below reads LOCID = 1, so the target has to be the first object of the
    // project.
    ASSERT_EQ(target, 1);
    // This identifier is what the link dialog shows in brackets and what the link table must hold
    // afterwards.
    const QString targetInvID = Text(u"SELECT INVID FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID = 1"_s);
    TFoundationDouble foundation;
    enum TAnswer : quint8 { Confirm, CancelDialog, NoLink };
    struct TRow {
        const char* Name;
        const char* Type;
        TAnswer Answer;
        bool Created;
    };
    // A created object needs both the form's OK and the answer of the second dialog; the rows pair
    // each kind of second dialog with a confirmation and a refusal.
    const TRow rows[] = {
        {"link chosen", "PEGEL", Confirm, true},
        {"link cancelled", "PEGEL", CancelDialog, false},
        {"template chosen", "K1GRACTN", Confirm, true},
        {"template cancelled", "K1GRACTN", CancelDialog, false},
        {"no foundation-analysis link", "K1GRACTN", NoLink, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        InstallKolvexFoundationAnalysis(row.Answer == NoLink ? nullptr : &foundation);
        // Without the reset, the template of "template chosen" would still be there in the
        // "template cancelled" round and look like a result of it.
        foundation.Template.reset();
        // An editor opened by a successful round would otherwise still be running and spoil the
        // EditorRunning check of a round that creates nothing.
        Window->Methods().CloseAllKolvexMethods();
        // The objects of earlier rounds stay in the project, so the check compares with this count
        // instead of a fixed number.
        const int before = ObjectCount();
        Select(*QueryNode());
        TModalDialogDriver driver;
        const QString type = QString::fromLatin1(row.Type);
        QStringList linkEntries;
        QStringList templateItems;
        // Starts with the value that fails, so the later EXPECT_FALSE also proves that the
        // template dialog was reached and read.
        bool okWithoutAction = true;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            SelectType(*qobject_cast<TMethLocationCreate*>(dialog), type);
            // After a cancelled dialog the form stays open: it is closed then.
            Later(dialog, [dialog, row] {
                // The second dialog opens and closes within this click. The line after it
                // therefore sees the form as that dialog's answer has left it.
                Click(dialog, u"OK"_s);
                // The visibility test avoids a failed click when the form has already closed.
                if (!row.Created && dialog->isVisible())
                    Click(dialog, u"Cancel"_s);
            });
        });
        if (type == u"PEGEL"_s) {
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                auto* link = qobject_cast<TDlgSelLInv*>(dialog);
                ASSERT_NE(link, nullptr);
                if (row.Answer == CancelDialog) {
                    Later(dialog, [dialog] { Click(dialog, u"Cancel"_s); });
                    return;
                }
                Later(dialog, [&, link, dialog] {
                    // The first kind is filtered by the link table's point type; a change of
                    // kind drops that filter.
                    link->RBKind[0]->click();
                    // Counted before the kind is changed, while the filter is still in force.
                    const int filtered = link->LBDesc->count();
                    link->RBKind[1]->click();
                    // Returns to the first kind, so the two counts differ by the dropped filter
                    // and not by the kind that is shown.
                    link->RBKind[0]->click();
                    for (int i = 0; i < link->LBDesc->count(); ++i)
                        linkEntries.append(link->LBDesc->item(i)->text());
                    // The project holds just the BOHRUNG target at this point, which the filter
                    // leaves out; without the filter it becomes the single entry.
                    EXPECT_EQ(filtered, 0);
                    // No entry is picked by hand; the check on the link table expects the single
                    // entry to have been taken.
                    Click(dialog, u"OK"_s);
                });
            });
        } else if (row.Answer == NoLink) {
            // Without the link the form answers with a message instead of the template dialog, so
            // the second expectation is a plain click on OK.
            driver.ExpectClick(u"OK"_s);
        } else {
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                auto* templates = qobject_cast<TDlgSelectPendraTemplate*>(dialog);
                ASSERT_NE(templates, nullptr);
                // The iterator visits a parent before its children, which gives the class, its
                // type and then the two actions, as in the expected list.
                for (QTreeWidgetItemIterator it(templates->TVTemplates); *it; ++it)
                    templateItems.append((*it)->text(0));
                // Read before an action is made current, as the state of the button depends on
                // that choice.
                okWithoutAction = templates->ButtonOK->isEnabled();
                if (row.Answer == CancelDialog) {
                    Later(dialog, [dialog] { Click(dialog, u"Cancel"_s); });
                    return;
                }
                // Top-level item 0 is "Shallow foundations", its child 0 "Strip footing", and
                // child 1 of that "Strip 1.0 m". Taking the second action shows that the choice
                // counts and not a default on the first.
                QTreeWidgetItem* action = templates->TVTemplates->topLevelItem(0)->child(0)->child(1);
                templates->TVTemplates->setCurrentItem(action);
                Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
            });
        }
        ASSERT_TRUE(StartOffered(u"New object"_s));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // Complements the check for unexpected dialogs: this one fails when a dialog that was
        // waited for never appeared.
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_EQ(ObjectCount(), before + (row.Created ? 1 : 0)) << "nothing is created without the dialog's OK";
        EXPECT_EQ(EditorRunning(), row.Created);
        if (type == u"PEGEL"_s && row.Created) {
            // An entry is the object's name, a tab and the identifier in brackets. The name is
            // "New object" here because the target was created without one of its own.
            EXPECT_EQ(linkEntries, QStringList{u"New object\t["_s + targetInvID + u']'})
                << "the project's objects, after the kind was changed";
            EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_BH_LNK"_s) + u" WHERE LNKINVID = '"_s +
                             targetInvID + u"' AND LNKINVIDT = 'New object'"_s),
                      1)
                << "the chosen object becomes the link";
        }
        if (type == u"K1GRACTN"_s && row.Answer != NoLink) {
            EXPECT_EQ(templateItems, (QStringList{u"Shallow foundations"_s, u"Strip footing"_s, u"Strip 0.5 m"_s,
                                                  u"Strip 1.0 m"_s}))
                << "only shown classes";
            EXPECT_FALSE(okWithoutAction) << "OK waits for an action";
            // Fatal, because the template is dereferenced below in the rounds that create an
            // object.
            ASSERT_EQ(foundation.Template != nullptr, row.Created);
            if (row.Created) {
                EXPECT_EQ(foundation.Template->GetPVString(1), u"Strip 1.0 m"_s);
            }
        }
        if (row.Answer == NoLink) {
            // The first record is the form, the second the message; the count is checked before
            // index 1 is used.
            ASSERT_EQ(driver.Records().size(), 2);
            // The dialog's text may contain line breaks that the resource text lacks, so they are
            // removed before comparing.
            EXPECT_EQ(QString(driver.Records()[1].Text).remove(u'\n'), GetResMessage(10731));
            EXPECT_EQ(driver.Records()[1].Title, u"New object"_s);
        }
    }
}

TEST_F(LocationCreateTest, UnitsAndTheMeasurementProgramLineFollowTheSelectedType)
{
    // The project creates its objects in imperial units.
    TKClass_DatabaseProject* project = Project();
    ASSERT_NE(project, nullptr);
    // Makes imperial the expected default. That way BOHRUNG, which must stay unticked, shows that
    // a type with fixed units overrides the project's setting.
    project->ProjectParams()->SetCreateObjectImperialUnit(true);
    struct TRow {
        const char* Type;
        bool UnitsEnabled;
        bool Imperial;
        quint16 Line;
    };
    const TRow rows[] = {
        {"BOHRUNG", false, false, 2691},   // fixed SI units; no measurement programs allowed
        {"SONDE", true, true, 2689},       // selectable units; allowed, but none exist
    };
    TModalDialogDriver driver;
    // In order: units can be chosen, imperial is ticked, text of the program line, and whether the
    // program box is enabled or ticked.
    QList<std::tuple<bool, bool, QString, bool>> seen;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        // Both types are tried in one open form, so the test also covers switching from a type
        // with fixed units to one with selectable units.
        for (const TRow& row : rows) {
            SelectType(*form, QString::fromLatin1(row.Type));
            // The two states of the box are joined with "or", so a single false proves that it is
            // neither enabled nor ticked.
            seen.append({form->RBUS->isEnabled(), form->RBUS->isChecked(), form->LBMesProgInfo->text(),
                         form->CBMesProg->isEnabled() || form->CBMesProg->isChecked()});
        }
        // Chosen again by name, so the type that gets created does not hang on which row happens
        // to be last.
        SelectType(*form, u"SONDE"_s);
        Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
    });
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    // The index of seen is also used for rows, so the sizes must agree before the loop.
    ASSERT_EQ(seen.size(), 2);
    for (qsizetype i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(rows[i].Type);
        EXPECT_EQ(std::get<0>(seen[i]), rows[i].UnitsEnabled);
        EXPECT_EQ(std::get<1>(seen[i]), rows[i].Imperial);
        EXPECT_EQ(std::get<2>(seen[i]), GetResMessage(rows[i].Line));
        EXPECT_FALSE(std::get<3>(seen[i])) << "the box stays cleared and disabled";
    }
    // The object is imperial (register option bit 2).
    EXPECT_EQ(Scalar(u"SELECT OPT_PARAM FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID = 1"_s) & 4, 4);
    // A type the database knows already: 2694.
    Window->Methods().CloseAllKolvexMethods();
    QString line;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        SelectType(*form, u"SONDE"_s);
        line = form->LBMesProgInfo->text();
        Later(dialog, [dialog] { Click(dialog, u"Cancel"_s); });
    });
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    EXPECT_EQ(line, GetResMessage(2694));
}

// The system's measurement description: the sounding's point type SON offers SN1, whose
// standard program takes two of its three parameters, and SN2 without programs.
TKOwned<TKClass_MeasurementDescription> SoundingProgramsDescription()
{
    TKOwned<TKClass_MeasurementDescription> system = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    system->DescriptionType = mesdest_System;
    // Ties the point type SON to both data types by code. The data types themselves are added in
    // the loop below under the same codes.
    system->GetInvTypes()->AddInvType(u"SON"_s, u"Soundings"_s, 0)->SetDataTypes({u"SN1"_s, u"SN2"_s});
    // Both data types get the same three parameters VAL1 to VAL3 in group P1, so the program added
    // afterwards is the difference between them.
    for (const QString& code : {u"SN1"_s, u"SN2"_s}) {
        TKClass_FieldDefs* defs = system->GetDataTypes()->AddDataType(code, u"Sounding values "_s + code, 0)
                                      ->GetMeasurementParameterGroups()->AddGroup(u"P1"_s, u"Values"_s, 0)->GetParamDefs();
        for (int i = 1; i <= 3; ++i)
            defs->AddField(u"VAL"_s + QString::number(i), u"N"_s, 8, 2, quint16(i), 0, u"Value"_s)->SetField_Grp(u"P1"_s);
    }
    // The program skips VAL2 on purpose for the checks: taking all parameters would give three
    // fields, and taking the program gives VAL1 and VAL3.
    system->DATATYPE_ROOT_FindDataType(u"SN1"_s)->GetMesPrograms()->AddProgram(u"Standard"_s, {u"VAL1"_s, u"VAL3"_s}, true);
    return system;
}

// Installs the description for its lifetime.
struct TSystemDescriptionScope {
    // Installing returns the description that was active until now, and the destructor puts that
    // one back. The new description is not owned here and has to outlive the scope.
    explicit TSystemDescriptionScope(TKClass_MeasurementDescription* Description)
        : Previous(InstallKolvexSystemMeasurementDescription(Description))
    {
    }
    ~TSystemDescriptionScope() { InstallKolvexSystemMeasurementDescription(Previous); }
    TKClass_MeasurementDescription* Previous;
};

TEST_F(LocationCreateTest, TickedMeasurementProgramBoxAddsTheStandardProgramDataTypes)
{
    TKOwned<TKClass_MeasurementDescription> system = SoundingProgramsDescription();
    // Declared after the description it points to. Locals are destroyed in reverse order, so the
    // previous description is back in place before this one is deleted.
    TSystemDescriptionScope installed(system.get());

    TModalDialogDriver driver;
    QString line;
    bool boxOffered = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        SelectType(*form, u"SONDE"_s);
        line = form->LBMesProgInfo->text();
        // Enabled and ticked without any action by the test, so clicking OK alone is enough to add
        // the program's data types.
        boxOffered = form->CBMesProg->isEnabled() && form->CBMesProg->isChecked();
        Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
    });
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    EXPECT_EQ(line, GetResMessageFmt(2692, {1, 2}));
    EXPECT_TRUE(boxOffered);
    // The object exists, and the data type with the program's fields only.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCTYPE = 'SONDE'"_s), 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"SYS_DATTYPES"_s) + u" WHERE DAT_TYPE = 'SN1'"_s), 1);
    // SN2 has no standard program, so it must not reach the database although the same point type
    // offers it.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"SYS_DATTYPES"_s) + u" WHERE DAT_TYPE = 'SN2'"_s), 0);
    // The pattern takes in every table whose name starts with SN1. The two rows are the fields
    // VAL1 and VAL3; a third would mean that VAL2 was added in spite of the program.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"SYS_MESSTRS"_s) + u" WHERE TAB_DESC LIKE 'SN1%'"_s), 2);
    TKClass_DatabaseProject* project = Project();
    ASSERT_NE(project, nullptr);
    // The open project's description must know the new data type as well, not just the system
    // tables read above.
    const TKClass_MeasurementDataType* added = project->DatabaseINV().DATATYPE_ROOT_FindDataType(u"SN1"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Parameters().size(), 2);
}

TEST_F(LocationCreateTest, AFailingStandardProgramIsShownAndTheObjectStays)
{
    TKOwned<TKClass_MeasurementDescription> system = SoundingProgramsDescription();
    TSystemDescriptionScope installed(system.get());
    // A table of the name the data type's first table needs stands in the way.
    Scalar(u"CREATE TABLE "_s + Table(u"MES_SN1TAB01"_s) + u" (OTHER INTEGER)"_s);
    // Declared before the guard, whose handler writes to it by reference, so the list is still
    // alive when the guard is destroyed.
    QStringList errors;
    // Collects reported errors as one-line texts for as long as the guard lives, so the test can
    // examine them.
    TKExceptionHandlerGuard handler(
        [&errors](QObject*, const std::exception& e) { errors.append(GetErrorTextOneLine(e)); });

    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        SelectType(*form, u"SONDE"_s);
        Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
    });
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    ASSERT_EQ(errors.size(), 1);
    // The message has to name the data type that failed, here by its description and not by the
    // code SN1.
    EXPECT_TRUE(errors.first().contains(GetResMessageFmt(7350, {u"Sounding values SN1"_s})))
        << errors.first().toStdString();
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCTYPE = 'SONDE'"_s), 1);
    // No entry may be left for a data type whose table could not be created, although the object
    // itself is kept.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"SYS_DATTYPES"_s) + u" WHERE DAT_TYPE = 'SN1'"_s), 0);
    // A count of 0 says two things: the query runs, so the table still exists, and no rows were
    // written to it.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"MES_SN1TAB01"_s)), 0) << "the table in the way is kept";
}

TEST_F(LocationCreateTest, ATypeNoLongerCreatableIsNotOffered)
{
    TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // Clears the option on the type definition before the form opens, since the form's list is
    // what is being examined.
    types->FindObjectType(u"PEGEL"_s)->SetOptionBit(TKClass_ObjectType::OptCanCreate, false);
    TModalDialogDriver driver;
    QStringList entries;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        entries = TypeEntries(*qobject_cast<TMethLocationCreate*>(dialog));
        Later(dialog, [dialog] { Click(dialog, u"Cancel"_s); });
    });
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    // The loop below would pass on an empty list without checking anything.
    EXPECT_FALSE(entries.isEmpty());
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.contains(u"[PEGEL]"_s)) << entry.toStdString();
}

TEST_F(LocationCreateTest, WithTheNetworkSwitchTheOnlyCreatableTypeIsCreatedWithoutTheForm)
{
    TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // Of the five types that may be created this leaves BOHRUNG alone, the condition for going
    // without the form.
    for (const QString& type : {u"SONDE"_s, u"PEGEL"_s, u"K1GRACTN"_s, u"MULAUSKT"_s})
        types->FindObjectType(type)->SetOptionBit(TKClass_ObjectType::OptCanCreate, false);
    // Reads the settings again with one line added; the last line of the test reads them without
    // it.
    RereadIni(SystemLines(), u"NetworkDULP=1\r\n"_s);
    // No expectation is queued, so a dialog that does appear ends up in the driver's lists and
    // fails the checks below.
    TModalDialogDriver driver;
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << "the form is not shown";
    EXPECT_EQ(ObjectType(1), u"BOHRUNG"_s);
    EXPECT_TRUE(EditorRunning());
    RereadIni(SystemLines());
}

// ---------------------------------------------------------------------------------------------
// A database with unique object numbers

TEST_F(LocationCreateTest, AUniqueNumbersDatabaseCreatesInTheDaysGroupOfNewObjects)
{
    TKOMDB_Database* unique = DatabaseNode(u"UniqueDB"_s);
    ASSERT_NE(unique, nullptr);
    // States the precondition, since the rest of the test makes sense only for a database with
    // this setting.
    ASSERT_TRUE(unique->GetPPJO_Database()->UniqueLocationID());
    Select(*unique);
    ASSERT_TRUE(OfferedCommands().contains(u"New object"_s)) << OfferedCommands().join(u',').toStdString();
    TModalDialogDriver driver;
    // Starts with the failing value, so the check also shows that the form was really opened.
    bool projectListShown = true;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        // isVisibleTo tells whether the control would be visible with the form shown, and so does
        // not depend on the form being on the screen yet.
        projectListShown = form->PNTarget->isVisibleTo(form) || form->GBMesProg->isVisibleTo(form);
        SelectType(*form, u"SONDE"_s);
        Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
    });
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    EXPECT_FALSE(projectListShown) << "no project choice";
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_LOCREG"_s, u"UniqueDB"_s), u"UniqueDB"_s), 1);
    EXPECT_EQ(ObjectType(1, u"000000"_s, u"UniqueDB"_s), u"SONDE"_s) << "the first unique number";
    // The day's group below the database's objects node is where the object is shown: its
    // created-today query finds the new object, which is selected.
    auto* selected = ObjectAs<TKOM_Elementar>(Window->KOM_GetSelectedNode(true));
    // Null when nothing is selected or the selected node is of another class; the parent is read
    // from it next.
    ASSERT_NE(selected, nullptr);
    auto* group = ObjectAs<TKOMDB_ObjectQuery>(selected->ParentKnoten());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ParentKnoten(), unique->GetLocationsNode()) << "the database's own group, no project";
    // Asking for the day's group again must return the group that is already there instead of
    // making a second one.
    EXPECT_EQ(group, unique->PrepareUniqueAddLocation()) << "the group of the day";
    EXPECT_EQ(group->GetLocationNode(u"000000"_s, 1), selected);
    EXPECT_TRUE(EditorRunning()) << "the selected new object opens in the object data editor";
}

// ---------------------------------------------------------------------------------------------
// Digitise mode

class LocationDigitizeTest : public LocationCreateTest {
protected:
    // Adds a second project, so a test can tell whether an object went to the project it named or
    // just to the first one.
    void SetUp() override
    {
        LocationCreateTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CreateProject(u"P00002"_s, u"Beta"_s);
    }
    // Starts the command on the database node as the map does, with the digitised data.
    void StartDigitized(const QString& PrjID, const QString& TypeCaption, const QString& Name = u"Map point"_s)
    {
        TKOMDB_Database* database = DatabaseNode();
        ASSERT_NE(database, nullptr);
        // The data is filled in through the callback on the newly created form, before the form
        // makes use of it.
        Window->ShowKolvexMethod(CWT_CreateLoc, -1, nullptr, [&](TKolvexMethodForm* created) {
            auto* form = qobject_cast<TMethLocationCreate*>(created);
            ASSERT_NE(form, nullptr);
            // Switches the form to the digitised data; with a type and one project identifier
            // given it can then finish without being shown.
            form->EGISDigitize = true;
            TDigitizeData& data = *form->DigitizeData();
            // The coordinate has four decimals, so the exact comparison after saving would notice
            // a rounded value.
            data.DigXM = 3512345.1234;
            data.DigYM = 5712345.5;
            data.DigPRJID = PrjID;
            data.DigName = Name;
            // This is the caption without the bracketed descriptor: "sonde type" stands for the
            // list entry "sonde type [SONDE]".
            data.ObjectTypeDescriptor = TypeCaption;
            // One text in the form field=value; the value must turn up in the general data column
            // of that name.
            data.FieldValues.Add(u"SHORTNAME=MP1"_s);
        }, database, ewpt_Ignore, {});
        ProcessEvents();
    }
};

TEST_F(LocationDigitizeTest, OneIdentifierCreatesTheObjectWithItsGeneralDataWithoutTheForm)
{
    TModalDialogDriver driver;
    StartDigitized(u"P00002"_s, u"sonde type"_s);
    EXPECT_TRUE(driver.Records().isEmpty()) << "the form is not shown";
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(ObjectCount(u"P00002"_s), 1);
    // P00001 exists as well, so an object created in the wrong project would be noticed here.
    EXPECT_EQ(ObjectCount(u"P00001"_s), 0);
    EXPECT_EQ(ObjectType(1, u"P00002"_s), u"SONDE"_s);
    EXPECT_EQ(GeneralDataValue(u"SO_HEAD"_s, u"LONGNAME"_s, u"P00002"_s, 1), u"Map point"_s);
    EXPECT_EQ(GeneralDataValue(u"SO_HEAD"_s, u"SHORTNAME"_s, u"P00002"_s, 1), u"MP1"_s);
    // Compared as numbers, so the way the database writes the decimals as text does not matter.
    EXPECT_EQ(GeneralDataValue(u"SO_HEAD"_s, u"XCOORD"_s, u"P00002"_s, 1).toDouble(), 3512345.1234);
    EXPECT_EQ(GeneralDataValue(u"SO_HEAD"_s, u"YCOORD"_s, u"P00002"_s, 1).toDouble(), 5712345.5);
}

// Neither text is a single identifier of six characters, so the project has to be confirmed in the
// form. The handed-over text then decides the preselection and nothing more.
TEST_F(LocationDigitizeTest, AListOrALongerTextShowsTheProjectListAndTheSelectionCounts)
{
    struct TRow {
        const char* Name;
        const char* PrjID;
        const char* Preselected;
    };
    // A list preselects its first identifier, P00002. "P00001X" is cut to six characters and
    // preselects P00001.
    const TRow rows[] = {
        {"a list of identifiers", "P00002,P00001", "P00002"},
        {"seven characters", "P00001X", "P00001"},
    };
    // Runs on over the rows, because the objects of the first round are still in P00001 during the
    // second.
    int created = 0;
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TModalDialogDriver driver;
        QString preselected;
        bool listShown = false;
        bool typePanelShown = true;
        QString message;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethLocationCreate*>(dialog);
            preselected = form->SelectedProjectID();
            listShown = form->LVProjects->isVisibleTo(form);
            typePanelShown = form->PNTypes->isVisibleTo(form);
            Later(dialog, [form, dialog] {
                // Without a selected project the form refuses and stays open.
                form->LVProjects->UnSelectAll();
                // This click brings up the message, which the second expectation closes; the form
                // must still be open for the selection that follows.
                Click(dialog, u"OK"_s);
                // The project list's other project is chosen.
                form->LVProjects->SelectItem(form->LVProjects->FindItemByDesc(u"P00001"_s), false);
                Click(dialog, u"OK"_s);
            });
        });
        // Meant for the refusal message, which appears while the form is open. It therefore has to
        // be queued behind the form's own expectation.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            message = record.Text;
            Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
        });
        StartDigitized(QString::fromLatin1(row.PrjID), u"sonde type"_s);
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_TRUE(listShown);
        EXPECT_FALSE(typePanelShown) << "the type was given";
        EXPECT_EQ(preselected, QString::fromLatin1(row.Preselected));
        EXPECT_EQ(message, u"Please select a project."_s);
        ++created;
        EXPECT_EQ(ObjectCount(u"P00001"_s), created) << "the list's selection, not the handed-over text";
        // In the first round P00002 was preselected, so an object there would mean that the later
        // selection was ignored.
        EXPECT_EQ(ObjectCount(u"P00002"_s), 0);
    }
}

TEST_F(LocationDigitizeTest, AnInformationRequestIsNumberedByYearAndSheet)
{
    CreateProject(u"ALLAUS"_s, u"All requests"_s);
    // The database knows the type, so that its request table exists.
    TPJO_Database* database = Database();
    ASSERT_NE(database, nullptr);
    // The type is registered before its tables are checked, as the second call works for a type
    // the database already knows.
    database->LOCTYPE_Register(u"MULAUSKT"_s, ObjectTypeDefinitions(), false);
    database->TABLES_CheckObjectTypeLOCTables(u"MULAUSKT"_s);
    const QString year = QString::number(QDate::currentDate().year());
    // A sheet project numbers by its sheet, the project of all requests by the year only; the
    // year's numbers run through both. The sheet request's name is longer than the register's
    // short name (15): the long name keeps it whole, the short name takes what fits, and the
    // request is complete with its key. The form opens on the digitised project's sheet, whose
    // sheet number a request of all requests does not keep.
    struct Case {
        const char* Name;
        QString PrjID;
        QString RequestName;
        QString Kind;
        QString YearNumber;    // LFD_NR
        QString SheetNumber;   // TK4_LFD, empty for all requests
    };
    // The order matters: the sheet request takes number 1 of the year, so the request of all
    // requests must get 2. The first name has 21 characters and is cut to 15 in the short name;
    // the second has 11 and fits whole.
    const Case cases[] = {
        {"a sheet project", u"P00002"_s, u"0002-9-0001-"_s + year + u"-0001"_s, u"B"_s, u"1"_s, u"1"_s},
        {"all requests", u"ALLAUS"_s, u"A-"_s + year + u"-0002"_s, u"A"_s, u"2"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TModalDialogDriver driver;
        QString shownName;
        bool readOnly = false;
        bool yearShown = false;
        QStringList years;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethLocationCreate*>(dialog);
            for (int i = 0; i < form->CBYear->count(); ++i)
                years.append(form->CBYear->itemText(i));
            form->LVProjects->SelectItem(form->LVProjects->FindItemByDesc(c.PrjID), false);
            // Called directly after the selection, so that the name read next belongs to the
            // chosen project.
            form->ProjectChange();
            shownName = form->EDName->text();
            readOnly = form->EDName->isReadOnly();
            yearShown = form->CBYear->isVisibleTo(form);
            Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
        });
        QString invid;
        QString kind;
        Window->ShowKolvexMethod(CWT_CreateLoc, -1, nullptr, [&](TKolvexMethodForm* created) {
            auto* form = qobject_cast<TMethLocationCreate*>(created);
            form->EGISDigitize = true;
            // Differs from both target projects, so the object can reach its target only through
            // the list. For an information request the form appears although this is a single
            // valid identifier.
            form->DigitizeData()->DigPRJID = u"P00001"_s;
            form->DigitizeData()->ObjectTypeDescriptor = TMethLocationCreate::InfoRequestCaption;
            // Copies the results into locals of the test as soon as they are ready, so the checks
            // do not need the form any more.
            form->DigitizeData()->OnDigitizeReady = [&invid, &kind, form](QObject*) {
                invid = form->DigitizeData()->Invid;
                kind = form->DigitizeData()->Typ;
            };
        }, DatabaseNode(), ewpt_Ignore, {});
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // The single record is the form itself.
        EXPECT_EQ(driver.Records().size(), 1) << "no error after the form";
        ASSERT_FALSE(years.isEmpty());
        EXPECT_EQ(years.first(), u"1990"_s);
        EXPECT_EQ(years.last(), year) << "up to the current year";
        EXPECT_TRUE(yearShown);
        EXPECT_TRUE(readOnly);
        EXPECT_EQ(shownName, c.RequestName);
        EXPECT_EQ(ObjectCount(c.PrjID), 1);
        // The key is made of the project, the four-digit object number and a fixed ending: P00002,
        // 0001 and ASK000 give P000020001ASK000, 16 characters.
        EXPECT_EQ(invid, c.PrjID + u"0001ASK000"_s);
        EXPECT_EQ(kind, c.Kind);
        EXPECT_EQ(GeneralDataValue(u"MULAUSST"_s, u"JAHR"_s, c.PrjID, 1), year);
        EXPECT_EQ(GeneralDataValue(u"MULAUSST"_s, u"LFD_NR"_s, c.PrjID, 1), c.YearNumber);
        // For the project of all requests this must be empty, even though the form was opened on a
        // sheet project.
        EXPECT_EQ(GeneralDataValue(u"MULAUSST"_s, u"TK4_LFD"_s, c.PrjID, 1), c.SheetNumber);
        EXPECT_EQ(GeneralDataValue(u"MULAUSST"_s, u"LONGNAME"_s, c.PrjID, 1), c.RequestName);
        EXPECT_EQ(GeneralDataValue(u"MULAUSST"_s, u"SHORTNAME"_s, c.PrjID, 1), c.RequestName.left(15));
        EXPECT_EQ(GeneralDataValue(u"LOCREG"_s, u"SHORTNAME"_s, c.PrjID, 1), c.RequestName.left(15));
        EXPECT_EQ(GeneralDataValue(u"LOCREG"_s, u"LONGNAME"_s, c.PrjID, 1), c.RequestName);
    }
}

// A digitised object whose general data cannot be saved (a name longer than its column) is
// not left behind as "New object": the error is shown and the project holds no object.
TEST_F(LocationDigitizeTest, AnObjectWhoseDataCannotBeSavedIsRemovedAgain)
{
    QStringList errors;
    TKExceptionHandlerGuard handler(
        [&errors](QObject*, const std::exception& e) { errors.append(GetErrorTextOneLine(e)); });
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        form->LVProjects->SelectItem(form->LVProjects->FindItemByDesc(u"P00001"_s), false);
        Later(dialog, [dialog] { Click(dialog, u"OK"_s); });
    });
    // The list of identifiers makes the form appear, and the name of 200 characters is what the
    // save must fail on.
    StartDigitized(u"P00002,P00001"_s, u"sonde type"_s, QString(200, u'x'));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(u"LONGNAME"_s)) << errors.first().toStdString();
    EXPECT_EQ(ObjectCount(u"P00001"_s), 0);
    // The general data table must be empty too, so nothing of the object remains besides the
    // reported error.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_SO_HEAD"_s)), 0);
}

TEST(LocationCreateRules, OnlyOneIdentifierOfSixCharactersNamesTheTarget)
{
    struct TRow {
        const char* Text;
        bool Identifier;
    };
    // Two texts qualify: six characters made of capitals and digits, or of digits alone. The
    // others fail by a small letter, five or seven characters, a comma, a hyphen, or being empty.
    const TRow rows[] = {
        {"P00001", true}, {"000123", true}, {"p00001", false}, {"P0000", false},
        {"P00001X", false}, {"P00001,P00002", false}, {"P0-001", false}, {"", false},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(TMethLocationCreate::IsProjectIdentifier(QString::fromLatin1(row.Text)), row.Identifier) << row.Text;
}

// Covers both halves of an entry of the link dialog, whose name part may itself contain brackets.
TEST(LocationCreateRules, TheLinkEntryGivesItsLastBracketsAndTheNameBeforeTheTab)
{
    EXPECT_EQ(LinkInvIdOfEntry(u"Well [old]\t[P000010001BOR000]"_s), u"P000010001BOR000"_s);
    // P00001, 0001 and BOR000 make up the 16 characters that are kept; EXTRA is cut off.
    EXPECT_EQ(LinkInvIdOfEntry(u"A\t[P000010001BOR000EXTRA]"_s), u"P000010001BOR000"_s) << "at most 16";
    // An entry without brackets gives an empty identifier instead of part of the name.
    EXPECT_EQ(LinkInvIdOfEntry(u"no brackets"_s), QString());
    EXPECT_EQ(LinkInvNameOfEntry(u"Well [old]\t[P000010001BOR000]"_s), u"Well [old]"_s);
    // 70 characters stand before the tab, and the last ten of them are dropped.
    EXPECT_EQ(LinkInvNameOfEntry(QString(70, u'x') + u"\t[ID]"_s), QString(60, u'x')) << "at most 60";
}

} // namespace
} // namespace TMethLocationCreate_test
