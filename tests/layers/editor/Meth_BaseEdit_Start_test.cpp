// The object data editor's node change, saving, defaults and GIS display, with node doubles and
// the test borehole.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/TExtIniFile.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "layers/editor/LayersEditorStart.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Start_test {
namespace {

// An editor whose node's project is given by the test and whose object display is recorded.
class TProjectEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    // Handed out by NodeProject for whatever node is asked, so nullptr makes every node look as if
    // it had no project.
    TKClass_DatabaseProject* Project = nullptr;   // not owned
    // Raised by ShowObjInMethod; tests reset it to see whether one node change led to a display.
    int Shown = 0;

    // The base method is not called, so an accepted node builds no page and loads no object. Tests
    // that need an object assign KolvexObject themselves.
    void ShowObjInMethod() override { ++Shown; }
    // The defaults mode as its start leaves it.
    void StartDefaults(TKOwned<TKClass_KolvexObject> defaults)
    {
        // The editor takes over the raw pointer. A set AnDefSV is what makes the next
        // ToggleGeneralDataDefaults end the mode instead of starting it.
        AnDefSV = defaults.release();
        // The required checks stay suppressed as long as this guard lives; releasing it switches
        // them on again.
        FDefaultsRequiredCheck = std::make_unique<TKSuppressRequiredCheckGuard>();
    }

protected:
    TKClass_DatabaseProject* NodeProject(TKOM_Elementar&) const override { return Project; }
};

// Builds the surroundings of a node change: a database node with its database, a project, and an
// editor that gets the project from the test. Nodes added by a test hang below the database node
// and live until TearDown.
class BaseEditStartTest : public BaseEditFixture {
protected:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        Main = MainWindow();
        // Done before the editor form is created further down.
        RegisterLayersEditorMethods(Main->MethodHandler());
        Database = std::make_unique<TPJO_Database>(ADO_DataBase, u"MyDB"_s);
        // The parent of the nodes made by AddNode and AddObjectNode, through which they find their
        // database.
        DatabaseNode = TK_Kolvex::CreateRoot<TBasTestNode>();
        DatabaseNode->Kind = komnk_Database;
        DatabaseNode->Database = Database.get();
        // Created as a root without a database. The defaults tests count on this: both loading and
        // storing must fail.
        Project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        Editor = static_cast<TProjectEditor*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TProjectEditor>(), nullptr, nullptr));
        // Must be in place before the first TreeViewChange, which asks for the node's project.
        Editor->Project = Project.get();
        Editor->show();
        ProcessEvents();
    }
    // Goes from the users to the used: the editor holds plain pointers to project and database, so
    // it goes first. The nodes follow before their parent node, and that node before the database
    // it points to.
    void TearDown() override
    {
        Editor->Free();
        Editor = nullptr;
        ProcessEvents();
        Nodes.clear();
        Project.reset();
        DatabaseNode.reset();
        Database.reset();
        FreeProgramConfig();
        BaseEditFixture::TearDown();
    }

    // A node of the family below the database node (or, without database, a root).
    TKOM_Elementar* AddNode(TKOMNodeKind kind, bool withDatabase = true)
    {
        // A root node has no parent to get a database from, which is how a node without database
        // is made.
        TKOwned<TBasTestNode> node = withDatabase ? TK_Kolvex::CreateChild<TBasTestNode>(DatabaseNode.get())
                                                  : TK_Kolvex::CreateRoot<TBasTestNode>();
        node->Kind = kind;
        // The GIS display test expects this 7 again as the object argument.
        node->LocID = 7;
        // The list owns the node from here on. It stores handles and not the nodes themselves, so
        // pointers returned earlier stay valid when it grows.
        Nodes.push_back(TKOwned<TKOM_Elementar>(node.release()));
        return Nodes.back().get();
    }
    // Uses the real object node class instead of the double, because the saving tests look at its
    // JustCreatedLoc and LocReg_X.
    TKOMDB_Object* AddObjectNode()
    {
        TKOwned<TKOMDB_Object> node = TK_Kolvex::CreateChild<TKOMDB_Object>(DatabaseNode.get());
        node->PrivLOCID = 7;
        // Taken before release(), which leaves the handle empty.
        auto* result = node.get();
        Nodes.push_back(TKOwned<TKOM_Elementar>(node.release()));
        return result;
    }
    // The test borehole without changes.
    static TKOwned<TKClass_KolvexObject> Borehole()
    {
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        // Without the reset the freshly filled tables would count as changes and the object would
        // no longer pass as unchanged.
        object->TABLES_ResetUpdateFlags();
        return object;
    }
    // The posted commands the main window received.
    int ObjDataCommands() const
    {
        // The commands are posted, not sent, so they reach the main window only when the events
        // are processed. Counting without this would miss them and make the zero checks worthless.
        ProcessEvents();
        int count = 0;
        for (const auto& command : Main->Commands())
            count += command.first == kmc_ObjDataChanged;
        return count;
    }

    // Holds the program configuration and, for the GIS tests, the script and its output.
    QTemporaryDir FTemp;
    // Obtained from MainWindow() and not freed here.
    TKolvexMainWindowStub* Main = nullptr;
    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TBasTestNode> DatabaseNode;
    TKOwned<TKClass_DatabaseProject> Project;
    // Owners of all nodes handed out by AddNode and AddObjectNode.
    std::vector<TKOwned<TKOM_Elementar>> Nodes;
    TProjectEditor* Editor = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Node change

TEST_F(BaseEditStartTest, OnlyObjectAndMeasuringPointNodesOfAProjectAreAccepted)
{
    struct Row {
        const char* label;
        TKOMNodeKind kind;
        bool withDatabase;
        bool withProject;
        bool accepted;
    };
    // Each refused row breaks one condition only: the kind of the node, its database or its
    // project. The accepted rows come first, so the refused ones must also clear what those left
    // behind.
    const Row rows[] = {
        {"object", komnk_Object, true, true, true},
        {"measuring point", komnk_MesPoint, true, true, true},
        {"object query", komnk_ObjectQuery, true, true, false},
        {"project", komnk_Project, true, true, false},
        {"object without database", komnk_Object, false, true, false},
        {"object without project", komnk_Object, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Set before the node change, since the same editor serves all rows.
        Editor->Project = row.withProject ? Project.get() : nullptr;
        Editor->Shown = 0;
        EXPECT_EQ(Editor->TreeViewChange(AddNode(row.kind, row.withDatabase)), row.accepted);
        EXPECT_EQ(Editor->ValidKOMClass, row.accepted ? validgc_SingleObject : validgc_NoValidClass);
        // A refused node must not keep the project of the node accepted before it.
        EXPECT_EQ(Editor->FDatabaseProject, row.accepted ? Project.get() : nullptr);
        EXPECT_EQ(Editor->Shown, row.accepted ? 1 : 0);
        // The message is the same whichever condition failed.
        EXPECT_EQ(Editor->LabMessage->text(),
                  row.accepted ? QString() : u"The current Kolvex object is not a object or measurement point."_s);
        EXPECT_FALSE(Editor->EditorActive()) << "no page is built for a refused node";
        // Also null for accepted nodes, because the recorded display loads nothing.
        EXPECT_EQ(Editor->KolvexObject, nullptr);
    }
}

TEST_F(BaseEditStartTest, ANodeChangeFreesTheObjectAndTheVersionChoices)
{
    Editor->TreeViewChange(AddNode(komnk_Object));
    // Assigned after the node change, because a node change frees the object the editor holds. The
    // other tests keep this order for the same reason.
    Editor->KolvexObject = Borehole().release();
    // Values other than -1, so that the reset can be seen.
    Editor->ActSVZVersion = 3;
    Editor->ActHNMVersion = 2;
    Editor->ActASBVersion = 4;
    Editor->ASBActInvID = u"AB1234000701"_s;
    // Even a refused node ends the work on the old one: the object and the version choices go
    // although nothing new is shown.
    EXPECT_FALSE(Editor->TreeViewChange(AddNode(komnk_ObjectQuery)));
    EXPECT_EQ(Editor->KolvexObject, nullptr);
    EXPECT_EQ(Editor->ActSVZVersion, -1);
    EXPECT_EQ(Editor->ActHNMVersion, -1);
    EXPECT_EQ(Editor->ActASBVersion, -1);
    EXPECT_TRUE(Editor->ASBActInvID.isEmpty());
    EXPECT_EQ(Editor->FDatabase, Database.get()) << "the query node's database stays known";
}

TEST_F(BaseEditStartTest, APageWithoutDataInTheObjectTypeGivesWayToTheGeneralData)
{
    const TKOwned<TKClass_KolvexObject> object = Borehole();
    struct Row {
        GBEditorType page;
        bool hasData;
    };
    // The test borehole has layers, samples, a result table and no comments, well, data
    // sequences or pumping tests.
    const Row rows[] = {{TITEditor, true},  {SCHEditor, true},  {SEDEditor, true},  {DMDEditor, true},
                        {HEXTEditor, false}, {ASBEditor, false}, {SNDEditor, false}, {HNMEditor, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.page));
        EXPECT_EQ(BasPageHasData(*object, row.page), row.hasData);
    }
    // A layer table of type 19 alone still counts for the layer page.
    TKOwned<TKClass_KolvexObject> versionsOnly = Borehole();
    // Works on a borehole of its own, as structures are deleted from it. Removing the structures
    // alone changes the answer, without any record being touched.
    TKClass_TableStructures* structures = versionsOnly->GetObjectTypeDefinitions()->GetTableStructures();
    structures->DeleteTableStructure(u"LAYERS"_s);
    structures->DeleteTableStructure(u"LAYERS2"_s);
    // SVLAYERS is now the only layer table left. The answer turns to false once it is deleted too,
    // which shows that it alone carried the page.
    EXPECT_TRUE(BasPageHasData(*versionsOnly, SCHEditor));
    structures->DeleteTableStructure(u"SVLAYERS"_s);
    EXPECT_FALSE(BasPageHasData(*versionsOnly, SCHEditor));
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(BaseEditStartTest, SavingAnUnchangedObjectTouchesNeitherProjectNorMainWindow)
{
    TKOMDB_Object* node = AddObjectNode();
    // Set so that a save that wrongly counts as done would be noticed by the flag being cleared.
    node->JustCreatedLoc = true;
    // Makes this node the editor's current one, so a save could reach it.
    Editor->TreeViewChange(node);
    TKOwned<TKClass_KolvexObject> object = Borehole();
    Main->ClearCommands();
    // Starts as true, so the false checked below must have been written by SaveObject.
    bool saved = true;
    // Nothing to save counts as success: the result is true while saved is false.
    EXPECT_TRUE(Editor->SaveObject(*object, *Project, saved, true));
    EXPECT_FALSE(saved);
    EXPECT_EQ(ObjDataCommands(), 0);
    EXPECT_TRUE(node->JustCreatedLoc);
}

TEST_F(BaseEditStartTest, AChangeTheUserDoesNotSaveLeavesNodeAndMainWindowAlone)
{
    TKOMDB_Object* node = AddObjectNode();
    node->JustCreatedLoc = true;
    // Differs from the 3500100 put into the object, so a node refreshed by the save would show it.
    node->LocReg_X = u"1"_s;
    Editor->TreeViewChange(node);
    TKOwned<TKClass_KolvexObject> object = Borehole();
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500100"_s, true, false);
    // The project asks before it saves.
    TExtMemIniFile ini;
    // With AutoSave=0 the project puts the question to the user, which the driver then answers.
    ini.SetStringsFromString(u"[Database]\r\nAutoSave=0\r\n"_s);
    ProgramConfig()->ConfigDatabase()->ReadFromKolvexIni(ini);
    Main->ClearCommands();
    TModalDialogDriver driver;
    driver.ExpectClick(u"&No"_s);
    bool saved = true;
    // A declined save gives false, unlike the unchanged object above. saved is false in both
    // cases, so only the return value tells them apart.
    EXPECT_FALSE(Editor->SaveObject(*object, *Project, saved, true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ObjDataCommands(), 0) << "nothing reached the project, so nothing is announced";
    EXPECT_TRUE(node->JustCreatedLoc);
    EXPECT_EQ(node->LocReg_X, u"1"_s);
}

TEST_F(BaseEditStartTest, UpdateAndSaveOutsideEditModeIsNothingToDo)
{
    Editor->TreeViewChange(AddNode(komnk_Object));
    Editor->KolvexObject = Borehole().release();
    Editor->KolvexObject->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500100"_s, true, false);
    Main->ClearCommands();
    // The object is changed, but the editor was never put into edit mode. The result is therefore
    // true, and no command is sent although both parameters are true.
    EXPECT_TRUE(Editor->UpdateAndSaveObject(true, true));
    EXPECT_EQ(ObjDataCommands(), 0);
}

// ---------------------------------------------------------------------------------------------
// General-data defaults

TEST_F(BaseEditStartTest, DefaultsThatCannotBeLoadedAreReportedAndChangeNothing)
{
    Editor->TreeViewChange(AddNode(komnk_Object));
    Editor->KolvexObject = Borehole().release();
    // Checked first, so that the same check after the failure proves that no suppression was left
    // behind.
    ASSERT_FALSE(KolvexInteraction().SuppressRequiredCheck());
    // The project has no database: its defaults cannot be read.
    try {
        // Caught by hand instead of with EXPECT_THROW because the error number matters: 2087 for
        // loading here, 2209 for storing in the next test.
        Editor->ToggleGeneralDataDefaults();
        FAIL() << "the failure is reported";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2087);
    }
    // Null means that the defaults mode was not entered; the released button 119 has to agree with
    // it.
    EXPECT_EQ(Editor->AnDefSV, nullptr);
    EXPECT_FALSE(KolvexInteraction().SuppressRequiredCheck());
    EXPECT_FALSE(Editor->ToolButton(119)->isChecked());
}

TEST_F(BaseEditStartTest, EndingTheDefaultsSwitchesTheRequiredChecksBackEvenWhenStoringFails)
{
    Editor->TreeViewChange(AddNode(komnk_Object));
    Editor->KolvexObject = Borehole().release();
    // Enters the mode through the double, because the regular start would already fail at loading
    // from the project.
    Editor->StartDefaults(Borehole());
    ASSERT_TRUE(KolvexInteraction().SuppressRequiredCheck());
    try {
        // With the defaults present the same method ends the mode and tries to store them.
        Editor->ToggleGeneralDataDefaults();
        FAIL() << "storing in a project without database fails";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2209);
    }
    // The mode is over although storing threw: defaults, suppression and the button's hint are all
    // back to normal, so the user is not caught in it.
    EXPECT_EQ(Editor->AnDefSV, nullptr);
    EXPECT_FALSE(KolvexInteraction().SuppressRequiredCheck());
    EXPECT_EQ(Editor->ToolButton(119)->toolTip(), u"Default general data"_s);
}

// ---------------------------------------------------------------------------------------------
// GIS display

TEST_F(BaseEditStartTest, GisCommandLineGetsItsMarkersReplacedInsideEachArgument)
{
    struct Row {
        const char* label;
        QString line;
        QString project;
        QString object;
        QStringList expected;
    };
    // The line is split into arguments before the markers are replaced. So the id "7 8" stays one
    // argument; replaced first, it would have become two. The quotes around *PRJ_ID* only group
    // the argument and are dropped, while the quote inside the id itself is kept.
    const Row rows[] = {
        {"each marker twice", u"gis -p *PRJ_ID* -l *LOC_ID* --both=*PRJ_ID*/*LOC_ID*"_s, u"AB1234"_s, u"7"_s,
         {u"gis"_s, u"-p"_s, u"AB1234"_s, u"-l"_s, u"7"_s, u"--both=AB1234/7"_s}},
        {"markers in lower case", u"gis *prj_id* *Loc_Id*"_s, u"AB1234"_s, u"7"_s,
         {u"gis"_s, u"AB1234"_s, u"7"_s}},
        {"root folder", u"$%KOLVEXROOT$/bin/gis *LOC_ID*"_s, u"AB1234"_s, u"7"_s,
         {u"/opt/kolvex/bin/gis"_s, u"7"_s}},
        {"ids with blanks, quotes and ;", u"gis \"*PRJ_ID*\" *LOC_ID*"_s, u"A B\";rm x"_s, u"7 8"_s,
         {u"gis"_s, u"A B\";rm x"_s, u"7 8"_s}},
        {"quoted program path", u"\"/opt/my gis/run\" *LOC_ID*"_s, u"AB1234"_s, u"7"_s,
         {u"/opt/my gis/run"_s, u"7"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The second parameter stands in for $%KOLVEXROOT$: with /opt/kolvex the third row starts
        // /opt/kolvex/bin/gis.
        EXPECT_EQ(BasCardoArguments(row.line, u"/opt/kolvex"_s, row.project, row.object), row.expected);
    }
}

TEST_F(BaseEditStartTest, GisDisplayStartsTheProgramWithTheIdsAsArguments)
{
    Editor->TreeViewChange(AddNode(komnk_Object));
    Editor->KolvexObject = Borehole().release();
    // Without a configured command line the user is told.
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Editor->CardoShowLocation();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Cardo"_s);
    // simplified() turns line breaks and runs of blanks into single blanks, so the wrapping of the
    // message does not matter.
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              u"The Cardo function is not available in the current Kolvex installation."_s);

    // A program that writes its arguments, one a line, into a file.
    const QString script = FTemp.filePath(u"record args.sh"_s);
    const QString output = FTemp.filePath(u"args.txt"_s);
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "$@" leaves out the program path, so only the real arguments are written, each on its
        // own line.
        file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                       .arg(output)
                       .toUtf8());
        // Closed before the start, so that the script is complete on disk and no longer open for
        // writing when it is run.
        file.close();
        // Without the right to execute, the script could not be started as a program.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Gives the four arguments -p, AB1234;x, -l and 7. The ";x" stays part of its argument because
    // no shell reads the line, and the marker in lower case is replaced too.
    ProgramConfig()->CardoCommands.Add(u"CardoShowLocation=\""_s + script + u"\" -p *PRJ_ID*;x -l *loc_id*"_s);
    Editor->CardoShowLocation();
    QElapsedTimer timer;
    timer.start();
    // The program runs on its own beside the test, so its output is awaited for at most five
    // seconds.
    while (!QFile::exists(output) && timer.elapsed() < 5000)
        QThread::msleep(20);
    // The shell creates the file when it opens the redirection, before the loop has written into
    // it, so its existence alone does not mean that the content is there.
    QThread::msleep(50);
    QFile result(output);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(result.readAll()), u"-p\nAB1234;x\n-l\n7\n"_s);
    // With a command configured, no further message may appear.
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(BaseEditStartTest, AGisProgramThatDoesNotExistIsAClearError)
{
    Editor->TreeViewChange(AddNode(komnk_Object));
    Editor->KolvexObject = Borehole().release();
    // Nothing creates this file in the temporary folder, so the start has to fail.
    ProgramConfig()->CardoCommands.Add(u"CardoShowLocation="_s + FTemp.filePath(u"missing-gis"_s) + u" *LOC_ID*"_s);
    EXPECT_THROW(Editor->CardoShowLocation(), EKolvexError);
}

} // namespace
} // namespace Meth_BaseEdit_Start_test
