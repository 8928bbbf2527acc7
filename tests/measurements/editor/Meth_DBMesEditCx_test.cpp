// The measurement editor window on a SQLite project database with the measuring-point types
// BRG (data types GWS and LAB) and SDP (LAB), started from node doubles of the object manager
// through the main window's method handler.

#include "tests/measurements/editor/Meth_DBMesEditCx_Window_fixture.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_ShortCut.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/editor/MeasurementsEditorStart.h"
#include "measurements/editor/TKFRM_MesValueExtension.h"
#include "measurements/editor/TMES_PreviewPages.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "tables/TK_FieldDef.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/data/TK_MacroParser.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "ui/grid/TKolvexCxChart.h"
#include "ui/grid/TKolvexCxChartView.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace Meth_DBMesEditCx_test {
namespace {

using ::MesEditorTest::TUiHarness;

// A node of the object manager as the editor sees it: its kind, database, measuring-point types
// and measuring points.
class TMesTestNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TMesTestNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Other;
    TPJO_Database* Database = nullptr;   // not owned (database kind)
    // The tuple order is the one DataEdit_GetNodeInfo unpacks. Code and name are both strings, so
    // a swapped pair would compile and show up only as a node whose types match no data type.
    QList<std::tuple<QString, QString, qint32>> Types;   // code, name, register type
    QStringList InvIDs;
    // Empty unless a test sets it. The tests on object names and program choice set it between
    // AddNode and Start, because the editor asks the node for its info while it starts.
    QString ObjectType;
    int ListCalls = 0;

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    // Types are added in list order, so the first tuple becomes InvType(0) and the first entry of
    // the type bar. The test that exchanges nodes relies on that index.
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* Info) override
    {
        for (const auto& [code, name, reg] : Types)
            Info->GetNodeInvTypes()->AddInvType(code, name, reg, QString(), 0);
        Info->SetObjectType(ObjectType);
    }
    // Passes InvIDs to the fixture's ListPoints, which fills the ids and display names. An
    // override hides further base overloads of the same name; the using line after it keeps them
    // reachable.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType*, TStringList& IDs, TStringList& Names,
                              TK_Kolvex*& Selectors) override
    {
        ++ListCalls;
        ::MesEditorTest::ListPoints(InvIDs, IDs, Names, Selectors);
    }
    using TKOM_Elementar::MESEdit_GetInvIDList;

protected:
    // Protected, so a test cannot declare a node as a plain variable; nodes come from AddNode,
    // which leaves their creation to AddNodeOf.
    TMesTestNode() = default;
};

// The start-text editor opens the fixture's database in place of the tree's.
class TStartTextEditor : public TMES_Editor {
    Q_OBJECT
public:
    using TMES_Editor::TMES_Editor;
    // Static because the method handler creates the window from its registered class, which leaves
    // the test no instance to configure beforehand. It is a borrowed pointer and must be set
    // before the window is started.
    static inline TPJO_Database* StartDatabase = nullptr;
    // The start password as it stood when the database was opened. The start-text test needs this
    // copy because StartParams.Password is empty again by the time it can look at the window.
    static inline QString PasswordSeen;

protected:
    TPJO_Database* OpenStartDatabase() override
    {
        // Copied before the database is returned, while the password is still present in the start
        // parameters.
        PasswordSeen = StartParams.Password;
        return StartDatabase;
    }
};

// The editor that reads the objects of measuring points from the test's project and counts
// each read.
class TNamingEditor : public TMES_Editor {
    Q_OBJECT
public:
    using TMES_Editor::TMES_Editor;
    // Borrowed from the fixture's FProjectObject. ObjectsWithNames sets it and TearDown clears it;
    // while it is null, MesPointProject finds no project.
    static inline TKClass_DatabaseProject* Project = nullptr;
    // One project id per request, in the order asked. A test can thus tell whether points of the
    // same object share one read or cause a read apiece.
    static inline QStringList Reads;

protected:
    TKClass_DatabaseProject* MesPointProject(const QString& PrjID) override
    {
        // Recorded ahead of the lookup, so a request for a project that is not found counts as a
        // read too.
        Reads.append(PrjID);
        // The && belongs wholly to the condition of the ?:, and it stops at a null Project before
        // ProjectParams() is reached. A different project id yields null instead of the wrong
        // project's objects.
        return Project && Project->ProjectParams()->PrjID() == PrjID ? Project : nullptr;
    }
};

// Builds a measuring-point id from project, object and point number, with the point number first:
// Point(2, 1) gives PRJ0010001BRG002 and Point(1, 2) gives PRJ0010002BRG001.
QString Point(int n, int object = 1)
{
    // rightJustified pads with zeros but does not cut, so an object above 9999 or a point above
    // 999 would lengthen the id and shift the parts behind it.
    return u"PRJ001"_s + QString::number(object).rightJustified(4, u'0') + u"BRG"_s +
           QString::number(n).rightJustified(3, u'0');
}

// The usual course of a test is Loaded(), samples through InsertGws, settings in the registry,
// then Start() with a node from AddNode. Settings, rights and node properties have to be in place
// before Start, since the window reads them while it comes up.
class MesEditorTest : public ::MesEditorTest::MesEditorUiFixture {
protected:
    // Adds the two editor doubles under identifiers of their own, so the regular registrations
    // under CWT_MESEditor and CWT_GTEditor stay in force. A test picks the double by the
    // identifier it starts.
    void EditorStarted() override
    {
        // The start-text test builds this same identifier again; the two offsets must stay equal.
        Handler().RegisterMethod(TMethodIdent(CWT_MESEditor + 5000),
                                 {MethodClassOf<TStartTextEditor>(), CWS_NoModal, MPS_All});
        Handler().RegisterMethod(kNamingEditor, {MethodClassOf<TNamingEditor>(), CWS_NoModal, MPS_All});
    }
    // Releases the project that the naming editor reads from. The raw pointer to it in
    // TNamingEditor::Project is cleared by TearDown, ahead of the base class's teardown.
    void EditorsClosed() override { FProjectObject.reset(); }
    // Extends the registration of the measurement classes by the project and object classes that
    // ObjectsWithNames works with.
    void RegisterClasses() override
    {
        MeasurementFixture::RegisterClasses();
        RegisterProjectsClasses();
        RegisterKolvexObjectClasses();
    }
    static constexpr TMethodIdent kNamingEditor = TMethodIdent(CWT_MESEditor + 5001);

    // The object type TESTBOR in the database, its objects with their SHORTNAME in the general
    // data (GD_MAIN) and a project PRJ001 the naming editor reads them from.
    TKClass_ObjectTypeVars& ObjectsWithNames(const QList<std::pair<int, QString>>& objects)
    {
        // A scratch definition that lives only until the end of this function. It serves to
        // register the type; the variables returned below come from the database's own
        // definitions, so what a test adds to them reaches the editor.
        TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*types);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
        // compile in a function returning a reference. The callers check HasFailure() right
        // afterwards instead.
        EXPECT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, types.get(), false), 1);
        // Has to run before the loop, which inserts rows into one of the object type's tables,
        // LOC_GD_MAIN.
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        for (const auto& [location, name] : objects) {
            AddObject(u"PRJ001"_s, location, u"TESTBOR"_s,
                      u"PRJ001"_s + QString::number(location).rightJustified(4, u'0') + u"???000"_s);
            // One general-data row per object, with the location as LOCID. The name goes into the
            // statement as it is, so test names must not contain an apostrophe.
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME) VALUES ('PRJ001', %2, 1, '%3')"_s
                    .arg(T(u"LOC_GD_MAIN"_s))
                    .arg(location)
                    .arg(name));
        }
        // Kept in the fixture and not in a local variable, because TNamingEditor::Project holds
        // just the raw pointer and the editor reads through it long after this function has
        // returned.
        FProjectObject = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        // Must equal the project part of the point ids, since MesPointProject hands out the
        // project only for a matching id.
        FProjectObject->ProjectParams()->SetPrjID(u"PRJ001"_s);
        FProjectObject->SetDatabase(&Db());
        TNamingEditor::Project = FProjectObject.get();
        // Starts the count at zero, so a test sees just the reads of the windows it opens from
        // here on.
        TNamingEditor::Reads.clear();
        // The cast gives null if the database's definitions are of another class; the lookup is
        // then skipped and the expectation below reports it.
        auto* definitions = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Db().DatabaseOTD());
        TKClass_ObjectTypeVars* variables = definitions ? definitions->FindObjectTypeVars(u"TESTBOR"_s) : nullptr;
        EXPECT_NE(variables, nullptr);
        return *variables;
    }
    // Appends one variable of the object type. What descriptor, long name and value mean depends
    // on the type number, as the callers show. The order of the calls matters where several
    // variables fit, because the editor takes the first one.
    static void AddVariable(TKClass_ObjectTypeVars& variables, qint32 type, const QString& descriptor,
                            const QString& longName, const QString& value)
    {
        // The collection creates the element from the class reference and returns it under a more
        // general type. The cast is valid because the class asked for is the one cast to.
        auto* variable =
            static_cast<TKClass_ObjectTypeVar*>(variables.AddClassToCollection(ClassOf<TKClass_ObjectTypeVar>()));
        variable->SetVarType(type);
        variable->SetDescriptor(descriptor);
        variable->SetLongName(longName);
        variable->SetValue(value);
    }

    void TearDown() override
    {
        // Cleared before the base teardown, so the static pointer does not outlive the project it
        // refers to and the next test starts without one.
        TNamingEditor::Project = nullptr;
        MesEditorUiFixture::TearDown();
    }

    // A complex data type CPX of BRG with the sub data types SB1 (SB3 below it) and SB2, and one
    // root sample of the point with a record of each sub data type.
    void AddComplexType(const QString& invid)
    {
        // A description tree in memory from which the type is written to the database. The helper
        // finds the stored types again through DataType(code), so this tree may go at the end.
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* root = AddValueType(*source->GetDataTypes(), u"CPX"_s, u"C"_s);
        // SetOptions takes a bit mask, hence the shift; SetOptionBit, used elsewhere in these
        // tests, takes the bit's number itself.
        root->SetOptions(1u << TKClass_MeasurementDataType::OptKolvexGUID);
        // SB1 and SB2 go into the one group "Layers" and become siblings. SB3 is put into a group
        // of SB1, which gives the third level.
        TKClass_MeasurementDataTypes* subs =
            root->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)->GetMeasurementDataTypes();
        TKClass_MeasurementDataType* sb1 = AddValueType(*subs, u"SB1"_s, u"S"_s);
        AddValueType(*subs, u"SB2"_s, u"T"_s);
        TKClass_MeasurementDataTypeGroup* parts =
            sb1->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-2}"_s, u"Parts"_s);
        AddValueType(*parts->GetMeasurementDataTypes(), u"SB3"_s, u"U"_s);
        // A fatal failure here leaves just this helper and not the test that called it, so the
        // caller has to check HasFatalFailure() before it goes on.
        ASSERT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr));
        // Stores one sample and returns its id, which the next call can take as parent. An empty
        // parent makes a root sample.
        const auto insert = [&](const QString& code, const QString& parent) {
            TKClass_MeasurementDataType& type = DataType(code);
            TKOwned<TKClass_Table> table = SampleTable(type);
            TKClass_Record* record = AddSample(*table, invid, QString(), {u"1"_s});
            // Column 6 holds the parent sample's id. It must be set before the record is written,
            // as this link is what ties a sub sample to its root.
            record->SetValue(6, parent);
            Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
            return record->GetValue(2);
        };
        const QString r1 = insert(u"CPX"_s, QString());
        // The inner call runs first: SB1 is stored below the root, and its id then becomes the
        // parent of SB3. The parent record thus exists before the child refers to it.
        insert(u"SB3"_s, insert(u"SB1"_s, r1));
        insert(u"SB2"_s, r1);
        // Puts CPX in front of GWS and LAB, so that its page is the first one and opens when no
        // last data type is stored.
        ProgramConfig()->DatTypesOrder.Add(u"BRG=CPX"_s);
    }

    // The database with the fixture's measurement description, and a point sample of GWS.
    void Loaded()
    {
        PrepareLoaded();
    }
    // The values fill the parameter fields from index 8 on: {1, 2, 3} sets DEPTH (8), LEVEL (9)
    // and TEMP (10). A shorter list leaves the remaining fields empty, and a null string leaves a
    // gap, which the tests on used columns need. The result is the id of the stored sample.
    QString InsertGws(const QString& invid, const QStringList& values)
    {
        TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
        TKOwned<TKClass_Table> table = SampleTable(type);
        TKClass_Record* record = AddSample(*table, invid, QString(), values);
        Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
        // Read after the insert, so the caller gets the id under which the sample is stored. The
        // start-text test passes it on in its object list.
        return record->GetValue(2);
    }
    // Without a third argument the node offers BRG as a filter register. Tests pass their own list
    // to get an unknown type, another register type or several entries in the type bar.
    TMesTestNode* AddNode(TKOMNodeKind kind, const QStringList& invids,
                          QList<std::tuple<QString, QString, qint32>> types = {{u"BRG"_s, u"Borehole points"_s,
                                                                                 mprt_FilReg}})
    {
        TMesTestNode* node = AddNodeOf<TMesTestNode>(kind);
        node->InvIDs = invids;
        node->Types = std::move(types);
        return node;
    }
    // The codes in page order. A window that refused its node has no page control; the loop
    // condition covers this and the result is an empty list.
    static QStringList PageCodes(const TMES_Editor& editor)
    {
        QStringList codes;
        for (int i = 0; editor.EditorPages() && i < editor.EditorPages()->count(); ++i)
            codes.append(editor.EditorPages()->Page(i)->DataType->Code());
        return codes;
    }
    // The table field indices shown in the root view, where 0 is the measuring point and 8 to 11
    // are DEPTH, LEVEL, TEMP and NOTE. The editor must have a grid, so tests assert that first.
    static QList<quint32> GridFields(const TMES_Editor& editor)
    {
        QList<quint32> ids;
        TKClass_IDList* list = editor.EditGrid()->KolvexRootLevelView()->FieldList();
        for (qsizetype i = 0; i < list->Count(); ++i)
            ids.append(list->GetID(i));
        return ids;
    }
    // Changes the stored setting alone. A window takes it up when it starts or when
    // SelectStoredProgram is called; an open page does not change by itself.
    static void SetMesProg(const QString& code, const QString& program)
    {
        TKClass_MesEdit_DatTypOptions::WriteString(code, u"MesProg"_s, program);
    }
    static QString StoredMesProg(const QString& code)
    {
        // The default "(none)" is no program name, so a setting that was not written can be told
        // from a stored "NULL", which stands for all parameters.
        return ReadSystemRegistryString(MesEditDataTypeKey(code), QString(), u"MesProg"_s, u"(none)"_s);
    }
    // Switches the special function on by way of an ini text, as the configuration reads it from
    // there. The check at the end catches a misspelt section or key, which would otherwise leave
    // the function off without notice.
    void SetNetworkMulpa()
    {
        QFile file(FRegistry.filePath(u"special.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[SpecialFunctions]\r\nNetworkMulpa=1\r\n");
        // Closing writes out the buffered text; the ini reader opens the file by its name and
        // could otherwise find it empty.
        file.close();
        TExtIniFile ini(file.fileName());
        ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        ASSERT_TRUE(ProgramConfig()->ConfigSpecialFunctions()->NetworkMulpa());
    }

    // Owner of the project that TNamingEditor::Project points to; empty in tests that do not call
    // ObjectsWithNames.
    TKOwned<TKClass_DatabaseProject> FProjectObject;
};

// Checks the registration from both sides: the start-up step binds the window, a node opens it
// with pages and data, and stopping the step takes the binding back.
TEST_P(MesEditorTest, StartUpBindsTheWindowUnderBothIdsAndANodeStartsIt)
{
    SQLITE_ONLY();
    for (TMethodIdent ident : {CWT_MESEditor, CWT_GTEditor}) {
        const TKolvexMethodRegistration* registration = Handler().Registration(ident);
        ASSERT_NE(registration, nullptr) << ident;
        EXPECT_STREQ(registration->MethodClass->ClassName, "TMES_Editor");
    }
    Loaded();
    InsertGws(Point(1), {u"1.5"_s, u"2"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    // With no order in the configuration, GWS comes before LAB. The order test starts from this
    // and turns it round.
    EXPECT_EQ(PageCodes(*editor), (QStringList{u"GWS"_s, u"LAB"_s}));
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->KolvexTable()->GetRecordCount(), 1);
    EXPECT_TRUE(editor->HasMethodObject());
    // The window stores the active data type as it opens, without the user changing the page.
    EXPECT_EQ(ReadSystemRegistryString(MesEditRegistryKey(), QString(), u"LastDataType"_s, QString()), u"GWS"_s);
    EXPECT_EQ(editor->windowTitle(), u"Measurement data"_s);
    editor->CallHelp();
    // The main-window stub records the requested topic, so the test can read the number and no
    // help viewer opens.
    EXPECT_EQ(FUi.HelpTopics(), QList<qint32>{3791});

    FSteps->Stop(kstp_UserInterface);
    // Rebuilding the registrations is the real test. If the stop had left the editor's
    // registration routine behind, it would run again here and bring the identifier back.
    Handler().UnRegisterMethodClasses();
    Handler().RegisterMethodClasses();
    EXPECT_EQ(Handler().Registration(CWT_MESEditor), nullptr) << "the stop removes the registration";
    // Starts the step again, so the teardown meets the state it would have without this detour.
    FSteps->Start(kstp_UserInterface);
}

// A refused node still opens a window, but one with a message in place of pages. The three cases
// are a database without data types, a measuring-point type without data types, and a node kind
// the editor does not take.
TEST_P(MesEditorTest, RefusedNodesShowTheirMessage)
{
    SQLITE_ONLY();
    // Prepare and not Loaded, because the first case needs a database that has no data types yet.
    Prepare();
    // No data types in the database at all.
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditorPages(), nullptr);
    EXPECT_EQ(editor->MessageLabel()->text(), MessageText(5160));
    editor->Free();
    // Handles the events left over from closing the window before the next one is started.
    TUiHarness::Process();

    // Data types, but none for the node's measuring-point type; an unaccepted node kind.
    InsertSystemRows();
    // The description read earlier was empty; without this second load the inserted rows would
    // stay unknown and the loop would show the first message again.
    Db().MEASUREMENTS_LoadSystemData();
    for (TMesTestNode* node : {AddNode(komnk_MesPoint, {Point(1)}, {{u"XYZ"_s, u"Unknown"_s, mprt_FilReg}}),
                               AddNode(komnk_Folder, {Point(1)})}) {
        editor = Start(node);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->EditorPages(), nullptr);
        // Unlike the first case, where the database is empty, both nodes lead to this general
        // text.
        EXPECT_EQ(editor->MessageLabel()->text(), u"<No data to display>"_s);
    }
}

TEST_P(MesEditorTest, PagesFollowTheOrderFilterAndLastDataType)
{
    SQLITE_ONLY();
    Loaded();
    // LAB is moved to the front. NONE is no data type and is passed over, and GWS, which the order
    // does not name, follows behind the listed ones.
    ProgramConfig()->DatTypesOrder.Add(u"BRG=LAB,NONE"_s);
    // Written before the start and in lower case on purpose: page 1 comes up just if the
    // comparison ignores case.
    WriteSystemRegistryString(MesEditRegistryKey(), QString(), u"LastDataType"_s, u"gws"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(PageCodes(*editor), (QStringList{u"LAB"_s, u"GWS"_s})) << "the ini order first";
    EXPECT_EQ(editor->EditorPages()->currentIndex(), 1) << "LastDataType, compared without case";
    editor->Free();
    TUiHarness::Process();

    // Hidden data types get no page; an unknown LastDataType activates page 0.
    DataType(u"LAB"_s).SetOptionBit(TKClass_MeasurementDataType::OptHidden, true);
    // The stored code matches no page, so the window has to fall back to page 0 and must not stay
    // without an active one.
    WriteSystemRegistryString(MesEditRegistryKey(), QString(), u"LastDataType"_s, u"GONE"_s);
    editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    // LAB is missing although the configured order still names it first; the hidden option
    // outranks the order.
    EXPECT_EQ(PageCodes(*editor), QStringList{u"GWS"_s});
    EXPECT_EQ(editor->EditorPages()->currentIndex(), 0);
}

// The type bar depends on the node kind alone in these rows, while the measuring-point column
// depends on kind and register type together. The two object rows differ only in the register
// type, and only the column changes.
TEST_P(MesEditorTest, NodeKindsDecideTheTypeBarAndTheMeasuringPointColumn)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    const struct {
        TKOMNodeKind Kind;
        qint32 RegType;
        bool TypeBar;
        bool InvidColumn;
    } rows[] = {
        {komnk_Object, mprt_FilReg, true, true},
        {komnk_Object, mprt_LocReg, true, false},
        {komnk_MesPoint, mprt_FilReg, false, false},
        {komnk_MesQuery, mprt_FilReg, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << int(row.Kind) << " register " << row.RegType);
        TMES_Editor* editor = Start(AddNode(row.Kind, {Point(1)}, {{u"BRG"_s, u"Borehole points"_s, row.RegType}}));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // because a parent window is not shown, which tells nothing about the editor's decision.
        EXPECT_EQ(!editor->InvTypeBar()->isHidden(), row.TypeBar);
        EXPECT_EQ(editor->ShowsMeasurementPointColumn(), row.InvidColumn);
        // Field 0 is the measuring point. This compares the editor's answer with the columns the
        // grid was really built with.
        EXPECT_EQ(GridFields(*editor).contains(0u), row.InvidColumn);
        editor->Free();
        TUiHarness::Process();
    }
}

// Run under the leak checker: the first node's entries are released when the window turns to
// the second node.
TEST_P(MesEditorTest, ANewNodeReplacesTheMeasuringPointTypesOfTheLastOne)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    // Two types at first, so that an entry left over after the change of node would show in the
    // count.
    TMES_Editor* editor = Start(AddNode(komnk_Object, {Point(1)},
                                        {{u"BRG"_s, u"Borehole points"_s, mprt_FilReg},
                                         {u"GWM"_s, u"Groundwater wells"_s, mprt_FilReg}}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->InvTypeList()->count(), 2);
    // The object manager hands the window the newly selected node.
    editor->TreeViewChange(AddNode(komnk_Object, {Point(1)}, {{u"BRG"_s, u"Boreholes"_s, mprt_FilReg}}));
    TUiHarness::Process();
    // Fatal, because the text of entry 0 is read next. The new node uses the code BRG again with
    // another name, so an entry kept because of its equal code would be noticed by the old text.
    ASSERT_EQ(editor->InvTypeList()->count(), 1);
    EXPECT_EQ(editor->InvTypeList()->itemText(0), u"Boreholes"_s);
    const TKClass_MESEditInvTypes* types = editor->DataEditNodeInfo()->GetNodeInvTypes();
    ASSERT_NE(types->InvType(0), nullptr);
    EXPECT_EQ(types->InvType(0)->InvTypeName(), u"Boreholes"_s);
    // An index past the end gives null, which shows that the second entry of the first node is
    // gone from the node info as well as from the list.
    EXPECT_EQ(types->InvType(1), nullptr);
}

// Entries carry a tag: 1 for all parameters, 2 for the used ones, 0 for a named program. A stored
// name is compared without case and left as it was written; just a name that no entry has is
// replaced by "NULL" in the registry.
TEST_P(MesEditorTest, StoredProgramsSelectTheirEntryAndAMissingOneFallsBackToAll)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    // The program goes into the program-wide description, since that is where the editor looks up
    // named programs, and before Start, so that the list offers it.
    TKClass_MeasurementDataType* gws = SystemType(u"GWS"_s);
    gws->GetMesPrograms()->AddProgram(u"Levels only"_s, {u"LEVEL"_s});
    const struct {
        const char* Stored;
        qint32 Tag;
        QString Text;
        const char* WrittenBack;
    } rows[] = {
        {"null", 1, u"<all parameters>"_s, "null"},
        {"USEDCOLS", 2, u"<used parameters>"_s, "USEDCOLS"},
        {"Levels only", 0, u"Levels only"_s, "Levels only"},
        {"Vanished", 1, u"<all parameters>"_s, "NULL"},
    };
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    QComboBox& list = *editor->ActivePage()->CBMesProgram;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Stored);
        // One window serves the whole table: the setting is changed underneath it and the
        // selection repeated, as it would be for a newly opened page.
        SetMesProg(u"GWS"_s, QString::fromLatin1(row.Stored));
        editor->SelectStoredProgram(list, *editor->ActiveDataType());
        EXPECT_EQ(TMES_EditorPage::ProgramTag(list, list.currentIndex()), row.Tag);
        EXPECT_EQ(list.currentText(), row.Text);
        EXPECT_EQ(StoredMesProg(u"GWS"_s), QString::fromLatin1(row.WrittenBack));
    }
}

TEST_P(MesEditorTest, ProgramsChooseTheGridFields)
{
    SQLITE_ONLY();
    Loaded();
    // DEPTH 8, LEVEL 9, TEMP 10, NOTE 11: -77 only in LEVEL; TEMP holds another value.
    InsertGws(Point(1), {QString(), u"-77"_s, u"3"_s});
    // DEPTH stays empty here too, so over both records just LEVEL (-77 and 4) and TEMP (3) have
    // values. That is what UsedCols has to return, while LabOrder keeps LEVEL alone because the
    // -77 occurs there.
    InsertGws(Point(1), {QString(), u"4"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    // Options made for this check alone. Setting the program on them leaves the registry and the
    // open page as they are, so the rows do not affect one another.
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    const struct {
        const char* Program;
        QStringList Fields;
    } rows[] = {
        {"NULL", {u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s, u"NOTE"_s}},
        {"UsedCols", {u"LEVEL"_s, u"TEMP"_s}},
        {"LabOrder", {u"LEVEL"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Program);
        options->SetMesProg(QString::fromLatin1(row.Program));
        QStringList names = editor->ProgramFieldNames(*editor->ActiveDataType(), *options);
        // STRAY is taken out before the comparison, so that the rows can be written with the four
        // regular parameters.
        names.removeAll(u"STRAY"_s);
        EXPECT_EQ(names, row.Fields);
    }
    // Switching the program through the list rebuilds the grid with the used columns.
    QComboBox& list = *editor->ActivePage()->CBMesProgram;
    // Choosing the entry with tag 2 sets off the same handler as a choice by the user, which
    // stores the program and rebuilds the grid.
    list.setCurrentIndex(list.findData(2));
    EXPECT_EQ(StoredMesProg(u"GWS"_s), u"UsedCols"_s);
    ASSERT_NE(editor->EditGrid(), nullptr);
    const QList<quint32> fields = GridFields(*editor);
    EXPECT_TRUE(fields.contains(9u) && fields.contains(10u));
    // DEPTH and NOTE must both be missing; the negated "or" fails as soon as one of them is shown.
    EXPECT_FALSE(fields.contains(8u) || fields.contains(11u));
}

// A sample exists but has no values, so the used columns come to nothing. The editor then shows
// the hint panel and builds no grid, and without a grid it offers no method object.
TEST_P(MesEditorTest, UsedColumnsWithoutValuesShowTheHint)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {});
    // Stored before the start, so the empty selection is met during the first load and not by a
    // later switch.
    SetMesProg(u"GWS"_s, u"UsedCols"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditGrid(), nullptr);
    EXPECT_FALSE(editor->ActivePage()->HintPanel->isHidden());
    EXPECT_EQ(editor->ActivePage()->HintPanel->text(), MessageText(11045));
    EXPECT_FALSE(editor->HasMethodObject());
}

// The question comes from six points on: five load at once, the sixth brings it up, and the answer
// "no" leaves the page without a grid.
TEST_P(MesEditorTest, NetworkMulpaAsksFromSixMeasuringPoints)
{
    SQLITE_ONLY();
    Loaded();
    // Has to be set before the first start; the function is switched on for both windows so that
    // only the number of points differs.
    SetNetworkMulpa();
    // The questions go to the recording interaction, which answers them.
    struct TRestore {
        // Puts the earlier interaction back when the test ends, also when a failed ASSERT leaves
        // it early; otherwise later code would go on talking to this test's recorder.
        IKolvexInteraction* Previous;
        ~TRestore() { InstallKolvexInteraction(Previous); }
    } restore{InstallKolvexInteraction(&FInteraction)};
    QStringList five;
    for (int i = 1; i <= 5; ++i)
        five.append(Point(i));
    TMES_Editor* editor = Start(AddNode(komnk_MesQuery, five));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(FInteraction.Questions.isEmpty()) << "5 points load without a question";
    editor->Free();
    TUiHarness::Process();

    // Queued in advance, because the question is asked inside Start() and there is no chance to
    // answer in between.
    FInteraction.QueueAnswer(mrNo);
    // The copy keeps the list of five as it is and appends the sixth point to the copy.
    editor = Start(AddNode(komnk_MesQuery, QStringList(five) << Point(6)));
    // Fatal, as the lines below take the first question from the list. Exactly one question also
    // shows that the window does not ask again for its other pages.
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions.at(0).Msg,
              u"The query returned 6 measurement points.\n\nDo you want to load the data now?"_s);
    EXPECT_EQ(FInteraction.Questions.at(0).DefaultButton, mbYes);
    EXPECT_EQ(editor->ActivePage()->HintPanel->text(), u"Data loading interrupted by user!"_s);
    EXPECT_EQ(editor->EditGrid(), nullptr);
}

// The name under which a grid layout is saved ends in program and group: NULL:G01 for all
// parameters on the tab G01, NULL:--- without group tabs. Each combination therefore has its own
// layout, and changing the format would cut users off from saved ones.
TEST_P(MesEditorTest, SavedViewsNameCarriesProgramAndGroup)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewSettingsName(),
              u"ChildWindows\\MesEdit\\GWS|ViewSettings|NULL:G01"_s);
    // Without group tabs (the check box, which passes the leave check).
    editor->ActivePage()->ShowStfGroups->click();
    // The grid is fetched from the editor again, because switching the groups rebuilds it and an
    // older pointer may no longer be good.
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->ViewSettingsName(),
              u"ChildWindows\\MesEdit\\GWS|ViewSettings|NULL:---"_s);
    // The default of -1 keeps a missing setting apart from a stored 0.
    EXPECT_EQ(ReadSystemRegistryInteger(MesEditDataTypeKey(u"GWS"_s), QString(), u"ShowStfGrp"_s, -1), 0);
}

TEST_P(MesEditorTest, CtrlLetterSwitchesToThePageOfItsShortcut)
{
    SQLITE_ONLY();
    Loaded();
    // Both data types get a shortcut, so that the test can compare the one of the active page with
    // the one of another page.
    for (const auto& [code, letter] : {std::pair{u"GWS"_s, u"G"_s}, std::pair{u"LAB"_s, u"L"_s}}) {
        TKClass_ShortCut* shortCut = SystemType(code)->GetShortCut();
        shortCut->SetCtrl(true);
        shortCut->SetLetter(letter);
    }
    InsertGws(Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditorPages()->currentIndex(), 0);
    QKeyEvent own(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
    // A new key event counts as accepted. Clearing that first makes sure that an accepted state
    // afterwards would come from the editor.
    own.ignore();
    QApplication::sendEvent(editor, &own);
    EXPECT_FALSE(own.isAccepted()) << "the active page's shortcut is not consumed";
    EXPECT_EQ(editor->EditorPages()->currentIndex(), 0);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
    QApplication::sendEvent(editor, &other);
    EXPECT_TRUE(other.isAccepted());
    EXPECT_EQ(editor->EditorPages()->currentIndex(), 1);
    // Switching by the keyboard stores the last data type just as the start of a window does.
    EXPECT_EQ(ReadSystemRegistryString(MesEditRegistryKey(), QString(), u"LastDataType"_s, QString()), u"LAB"_s);
}

// Works on the registry alone, without a database or window. It fixes the defaults, the permitted
// range of a number and the special position of the program "ad hoc".
TEST_P(MesEditorTest, RegistryDefaultsAndTheAdHocRule)
{
    SQLITE_ONLY();
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(u"GWS"_s);
    EXPECT_EQ(options->MesProg(), u"NULL"_s);
    EXPECT_TRUE(options->ShowStfGrp());
    EXPECT_TRUE(options->FastInput());
    EXPECT_FALSE(options->ShowUnits());
    EXPECT_EQ(options->GetGraphicPageIndex(), 0);
    // Values from 0 to 3 are kept, here shown by both ends; 4 and -1 lie just outside and are read
    // as 0, so a spoilt setting does not reach the editor.
    for (const auto& [stored, read] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{4, 0}, std::pair{-1, 0}}) {
        TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"Defaults"_s, stored);
        options->ReadFromRegistry(u"GWS"_s);
        EXPECT_EQ(options->Defaults(), read) << stored;
    }
    // The caption of the list entry in place of a program name also means all parameters and is
    // turned into "NULL".
    SetMesProg(u"GWS"_s, u"<all parameters>"_s);
    options->ReadFromRegistry(u"GWS"_s);
    EXPECT_EQ(options->MesProg(), u"NULL"_s);
    // Once "ad hoc", the stored settings are not read over it.
    options->SetMesProg(u"ad hoc"_s);
    SetMesProg(u"GWS"_s, u"Other"_s);
    // The value 2 would be valid. That Defaults still shows 0, from the -1 read last, proves that
    // the read was skipped as a whole and not just for the program.
    TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"Defaults"_s, 2);
    options->ReadFromRegistry(u"GWS"_s);
    EXPECT_EQ(options->MesProg(), u"ad hoc"_s);
    EXPECT_EQ(options->Defaults(), 0);
}

// The rule for visibility and the one for being enabled are checked apart from a window, since
// ButtonState works from the conditions alone. Rows for the same button mostly differ in few
// flags, which pins down the flag that decides.
TEST_P(MesEditorTest, ButtonStatesFollowTheTable)
{
    SQLITE_ONLY();
    using C = TMES_Editor::TButtonConditions;
    // Starts from the default conditions and switches on just the flags named in the row, so a row
    // shows in full what it depends on.
    const auto with = [](auto set) {
        C c;
        set(c);
        return c;
    };
    // Visible and enabled do not follow from one another: TB_SmpLink is enabled but hidden in its
    // first row, TB_Export is visible and enabled, and TB_Compact is visible but disabled in its
    // second.
    const struct {
        const char* Button;
        C Conditions;
        bool Visible;
        bool Enabled;
    } rows[] = {
        {"TB_Edit", with([](C& c) { c.D = true; }), true, true},
        {"TB_Edit", with([](C& c) { c.D = c.R = true; }), true, false},
        {"TB_Save", with([](C& c) { c.D = true; }), true, false},
        {"TB_Save", with([](C& c) { c.D = c.E = true; }), true, true},
        {"TB_Refresh", with([](C& c) { c.Pages = c.T = true; }), true, true},
        {"TB_Refresh", with([](C& c) { c.C = c.Pages = true; }), false, false},
        {"TB_Export", with([](C& c) { c.D = true; }), true, true},
        {"TB_SmpLink", with([](C& c) { c.D = c.E = true; }), false, true},
        {"TB_SmpLink", with([](C& c) { c.P = c.D = c.E = true; }), true, true},
        {"TB_InsertLine", with([](C& c) { c.L = c.D = c.E = true; }), false, true},
        {"TB_DeleteLine", with([](C& c) { c.C = c.D = c.E = true; }), true, true},
        {"TB_Compact", with([](C& c) { c.P = c.T = c.TComplex = true; }), false, false},
        {"TB_Compact", with([](C& c) { c.P = c.T = true; }), true, false},
        {"TB_GenDesc", with([](C& c) { c.T = c.TIsL21 = c.D = c.E = true; }), true, true},
        {"TB_KillDesc", with([](C& c) { c.T = true; }), false, false},
        {"TB_ExtDataAllRecords", with([](C& c) { c.T = c.TLabCondition = true; }), true, false},
        {"TB_InputMask", with([](C& c) { c.L = c.D = true; }), false, true},
    };
    for (const auto& row : rows) {
        const TMES_Editor::TButtonState state = TMES_Editor::ButtonState(QString::fromLatin1(row.Button), row.Conditions);
        EXPECT_EQ(state.Visible, row.Visible) << row.Button;
        EXPECT_EQ(state.Enabled, row.Enabled) << row.Button;
    }
}

// First the text is parsed on its own, then the same format opens a window without a node. There
// the object list and the parameters take the place of the tree's selection, and the run-time
// program they create must vanish with the window.
TEST_P(MesEditorTest, StartTextParsesItsSectionsAndDropsThePassword)
{
    SQLITE_ONLY();
    TMES_StartParams params;
    params.SetText(u"[Params]\nDatabase=MyDB\nUsername=bob\nPassword=secret\nINVTYPE=BRG\nDatType=GWS\n"
                   "GrpVisible=0\nNewRecordMode=2\nJumpToSMPID=17\n[Objects]\n1=11\n2=12\n[Parameters]\n1=LEVEL\n"_s);
    EXPECT_EQ(params.DatabaseName, u"MyDB"_s);
    EXPECT_EQ(params.InvTyp, u"BRG"_s);
    EXPECT_EQ(params.DatTyp, u"GWS"_s);
    EXPECT_FALSE(params.GrpVisible);
    // The text does not mention this setting, so it shows the default, whereas GrpVisible was
    // switched off explicitly.
    EXPECT_TRUE(params.ParamLongnames);
    EXPECT_EQ(params.NewRecordMode, 2);
    EXPECT_EQ(params.JumpToSMPID, 17);
    // The entries of the numbered sections arrive as plain lists, with the values kept and the
    // keys dropped.
    EXPECT_EQ(params.ObjIDs, (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ(params.Parameters, QStringList{u"LEVEL"_s});

    Loaded();
    const QString first = InsertGws(Point(1), {u"1"_s, u"2"_s});
    // On a second measuring point, so that the object list spans two points and the sample to jump
    // to is not the first record.
    const QString second = InsertGws(Point(2), {u"3"_s, u"4"_s});
    DataType(u"GWS"_s).SetOptionBit(TKClass_MeasurementDataType::OptReadOnly, true);
    // Set on the database's own entry, because this window starts without a node that could supply
    // the register type.
    Db().DatabaseINV().GetInvTypes()->FindInvType(u"BRG"_s)->RegType = mprt_FilReg;
    SystemType(u"GWS"_s);
    TStartTextEditor::StartDatabase = &Db();
    const TMethodIdent ident = TMethodIdent(CWT_MESEditor + 5000);
    // Opens the window as an outside caller does: no node, and a callback that hands over mode and
    // start text. The cast gives null when no editor comes back, so the caller has to check.
    const auto startWith = [&](const QString& text) {
        return qobject_cast<TMES_Editor*>(FUi.Main()->ShowKolvexMethod(
            ident, -1, nullptr,
            [text](TKolvexMethodForm* form) {
                // The form arrives as the general method form; the start text goes in through the
                // editor's interface, which is all such a caller needs to know.
                auto* editor = dynamic_cast<IKolvexMeasurementEditor*>(form);
                editor->SetMesEditMode(1);
                editor->SetStartParams(text);
            },
            nullptr, ewpt_Ignore, QPoint()));
    };
    // Asks for both samples, for LEVEL as the sole parameter and for a jump to the second sample.
    // The expectations below follow from these: two records, focus on index 1, field 9 shown and
    // field 8 not.
    TMES_Editor* editor =
        startWith(u"[Params]\nPassword=secret\nINVTYPE=BRG\nDatType=GWS\nJumpToSMPID="_s + second +
                  u"\n[Objects]\n1="_s + first + u"\n2="_s + second + u"\n[Parameters]\n1=LEVEL\n"_s);
    TUiHarness::Process();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TStartTextEditor::PasswordSeen, u"secret"_s);
    EXPECT_TRUE(editor->StartParams.Password.isEmpty()) << "the password is gone afterwards";
    // LAB belongs to the same measuring-point type but gets no page, because the text names one
    // data type.
    EXPECT_EQ(PageCodes(*editor), QStringList{u"GWS"_s});
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->KolvexTable()->GetRecordCount(), 2);
    EXPECT_EQ(editor->EditGrid()->FocusedKolvexRecordIndex(), 1) << "JumpToSMPID";
    EXPECT_TRUE(GridFields(*editor).contains(9u));
    EXPECT_FALSE(GridFields(*editor).contains(8u)) << "the ad hoc program's fields";
    // The parameter list becomes a program with this name. It is the name at which the options
    // stop reading stored settings, so these cannot replace the passed parameters.
    EXPECT_EQ(StoredMesProg(u"GWS"_s), u"ad hoc"_s);
    EXPECT_TRUE(editor->IsReadOnlyPage()) << "a read-only data type stays read-only";
    EXPECT_TRUE(editor->ShowsMeasurementPointColumn());
    editor->Free();
    TUiHarness::Process();
    // Checked after the window is closed. The program sat in the shared description, where it
    // would otherwise turn up in the list of the next window.
    EXPECT_EQ(SystemType(u"GWS"_s)->GetMesPrograms()->MESPROGRAM_Get(u"ad hoc"_s), nullptr)
        << "the run-time program goes with the window";

    // An unknown measuring-point type refuses; an empty object list raises.
    editor = startWith(u"[Params]\nINVTYPE=NOPE\nDatType=GWS\n[Objects]\n1="_s + first + u"\n"_s);
    TUiHarness::Process();
    // Both outcomes count as a refusal here: no window at all, or a window without pages.
    if (editor) {
        EXPECT_EQ(editor->EditorPages(), nullptr);
        editor->Free();
        TUiHarness::Process();
    }
    // A copy of the list, so that the check below notices a new message whatever was there before.
    const QStringList before = FUi.ExceptionMessages();
    try {
        editor = startWith(u"[Params]\nINVTYPE=BRG\nDatType=GWS\n"_s);
        TUiHarness::Process();
    } catch (const std::exception& e) {
        // The error may be thrown out of startWith or be caught by the user-interface stub and
        // listed. Adding the thrown one to the same list lets a single check cover both ways.
        FUi.ExceptionMessages().append(ExceptionMessage(e));
    }
    ASSERT_GT(FUi.ExceptionMessages().size(), before.size());
    EXPECT_TRUE(FUi.ExceptionMessages().last().contains(u"The transferred object list may not be empty!"_s));
    // The message was expected; left in the list, it would look like an error of the test to
    // whatever reads the list later.
    FUi.ExceptionMessages().clear();
}

// Each window loads the names of its points into a dictionary registered under its own name. With
// a shared name, closing one window would take the names from the other.
TEST_P(MesEditorTest, TwoWindowsKeepTheirOwnMeasuringPointNames)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    InsertGws(Point(2), {u"1"_s});
    TMES_Editor* first = Start(AddNode(komnk_MesQuery, {Point(1)}), CWT_MESEditor);
    // The second identifier allows two windows of the same class side by side, with different
    // points so that the name lists differ.
    TMES_Editor* second = Start(AddNode(komnk_MesQuery, {Point(2)}), CWT_GTEditor);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_NE(first->InvidDictionaryName(), second->InvidDictionaryName());
    EXPECT_EQ(second->InvidLongName(Point(2)), u"Point 002"_s);
    // Copied while the window exists, as it is needed for the lookup after the window is gone.
    const QString firstName = first->InvidDictionaryName();
    ASSERT_NE(SystemDictionaryRegistration()->FindLoadedDictionary(firstName), nullptr);
    first->Free();
    TUiHarness::Process();
    EXPECT_EQ(SystemDictionaryRegistration()->FindLoadedDictionary(firstName), nullptr);
    EXPECT_EQ(second->InvidLongName(Point(2)), u"Point 002"_s) << "the other window's names stay";
}

// Changing the page, the program or the group check box first has to leave the focused record.
// With an invalid value this fails, and the control that has already changed must be set back to
// what the page still shows.
TEST_P(MesEditorTest, APendingInvalidValueKeepsPageProgramAndCheckBox)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // Edit mode with an invalid number in the focused record.
    editor->ToolButton(u"TB_Edit"_s)->setChecked(true);
    editor->EditGrid()->BeginDataEdit();
    editor->EditGrid()->SetFocusedKolvexRecordIndex(0);
    // LEVEL is numeric, so this text cannot be saved and blocks leaving the record.
    editor->EditGrid()->FocusedKolvexRecord()->SetValue(9, u"not a number"_s);
    ASSERT_TRUE(editor->IsInEditMode());
    // Makes sure that the record really refuses before the controls are tried; otherwise the
    // switches could stay put for another reason.
    ASSERT_FALSE(editor->CanLeaveRecord(false, true));
    // Each refused switch shows the validation message once; the user closes it.
    TModalDialogDriver driver;
    for (int i = 0; i < 3; ++i)
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { static_cast<QDialog*>(dialog)->reject(); });

    // SelectPage reports the refusal. The two controls below have no such result, so there the
    // state that is shown again is compared.
    EXPECT_FALSE(editor->EditorPages()->SelectPage(1));
    EXPECT_EQ(editor->EditorPages()->currentIndex(), 0) << "the page stays";
    QComboBox& list = *editor->ActivePage()->CBMesProgram;
    // The list itself accepts the new entry at once; the editor has to put the old one back
    // afterwards.
    list.setCurrentIndex(list.findData(2));
    EXPECT_EQ(TMES_EditorPage::ProgramTag(list, list.currentIndex()), 1) << "the previous program shows again";
    // The program was not stored either, so reopening the window would not bring up the refused
    // choice.
    EXPECT_EQ(StoredMesProg(u"GWS"_s), u"(none)"_s);
    QCheckBox& groups = *editor->ActivePage()->ShowStfGroups;
    ASSERT_TRUE(groups.isChecked());
    groups.click();
    EXPECT_TRUE(groups.isChecked()) << "the check box is set back";
    EXPECT_NE(editor->EditGrid(), nullptr) << "the grid stays";
    // One dialog per attempt. Setting the controls back must not count as a new change, or a
    // fourth validation message would appear and be listed as unexpected.
    EXPECT_EQ(driver.Records().size(), 3);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// For an object node the point names come from the object: the naming variable of its type is a
// pattern whose $SHORTNAME$ is replaced from the object's general data. Points without a readable
// object keep their code, and other node kinds keep the names of their list.
TEST_P(MesEditorTest, ObjectNodesNameTheirPointsByTheObjectTypesNamingVariable)
{
    SQLITE_ONLY();
    Loaded();
    TKClass_ObjectTypeVars& variables = ObjectsWithNames({{1, u"North"_s}, {2, u"South"_s}});
    ASSERT_FALSE(HasFailure());
    // Filter register (2): type 20; the first one of another object type's name does not count.
    AddVariable(variables, TKClass_ObjectTypeVar::TypeFilterRegisterName, u"SONDE"_s, u"Other"_s, u"wrong $SHORTNAME$"_s);
    // Added second, so it is used just if the editor compares the descriptor with the object type
    // and does not take the first variable of this kind.
    AddVariable(variables, TKClass_ObjectTypeVar::TypeFilterRegisterName, u"TESTBOR"_s, u"Names"_s,
                u"Well $SHORTNAME$"_s);
    // The object part ABCD is no number, so there is no object to look up and the point is shown
    // under its own id.
    const QString odd = u"PRJ001ABCDBRG001"_s;
    // Unsorted and with two points of object 1, to show that the names do not depend on the order
    // and that one object serves several points.
    const QStringList invids = {Point(2, 1), Point(1, 2), Point(1, 1), odd};
    TMesTestNode* node = AddNode(komnk_Object, invids);
    node->ObjectType = u"TESTBOR"_s;
    TMES_Editor* editor = Start(node, kNamingEditor);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditorPages(), nullptr);
    const struct {
        QString Invid;
        QString Name;
    } rows[] = {{Point(1, 1), u"Well North"_s}, {Point(2, 1), u"Well North"_s}, {Point(1, 2), u"Well South"_s},
                {odd, odd}};
    // Equal long texts are told apart by the dictionary with the code in brackets.
    const auto longName = [&editor](const QString& invid) {
        QString name = editor->InvidLongName(invid);
        // Points 1 and 2 of object 1 are both "Well North"; the dictionary adds the id in
        // brackets, which is removed here so that the rows can give the bare name.
        name.remove(u" ["_s + invid + u']');
        return name;
    };
    for (const auto& row : rows)
        EXPECT_EQ(longName(row.Invid), row.Name) << row.Invid.toStdString();
    // Four points lead to two reads: one for object 1 with its two points and one for object 2.
    // The id without an object number causes none.
    EXPECT_EQ(TNamingEditor::Reads, (QStringList{u"PRJ001"_s, u"PRJ001"_s})) << "each location's object once";
    editor->Free();
    TUiHarness::Process();

    // A measurement-query node keeps the names its list gives.
    TNamingEditor::Reads.clear();
    node = AddNode(komnk_MesQuery, invids);
    node->ObjectType = u"TESTBOR"_s;
    editor = Start(node, kNamingEditor);
    ASSERT_NE(editor, nullptr);
    // Compared by the start of the text, because point 1 of both objects has the same list name
    // and the dictionary may add the id in brackets.
    EXPECT_TRUE(editor->InvidLongName(Point(1, 2)).startsWith(u"Point 001"_s));
    EXPECT_TRUE(TNamingEditor::Reads.isEmpty());
}

// A variable of kind 23 couples a program to a value in the object's general data. The first
// variable that fits the first point's object decides and its program is stored; with no object to
// compare, the stored program stays.
TEST_P(MesEditorTest, AnObjectTypeVariableChoosesTheProgramOfTheFirstPointsObject)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1, 1), {u"1"_s, u"2"_s});
    TKClass_ObjectTypeVars& variables = ObjectsWithNames({{1, u"North"_s}, {2, u"South"_s}});
    ASSERT_FALSE(HasFailure());
    SystemType(u"GWS"_s)->GetMesPrograms()->AddProgram(u"Levels only"_s, {u"LEVEL"_s});
    SystemType(u"GWS"_s)->GetMesPrograms()->AddProgram(u"Depth only"_s, {u"DEPTH"_s});
    // Kind 23: the descriptor names the program, the long name the general-data field.
    AddVariable(variables, 23, u"Depth only"_s, u"SHORTNAME"_s, u"south"_s);
    // Differs from the object's "North" in case and still fits. The variable before it asks for
    // "south" and is passed over for object 1.
    AddVariable(variables, 23, u"Levels only"_s, u"SHORTNAME"_s, u"NORTH"_s);
    // Would fit object 1 as well, but comes later. If the last match won, the stored program would
    // be "Depth only".
    AddVariable(variables, 23, u"Depth only"_s, u"SHORTNAME"_s, u"North"_s);
    const struct {
        int Location;
        QString Program;
    } rows[] = {{1, u"Levels only"_s}, {3, u"NULL"_s}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Location);
        // Set back in each pass; otherwise the program stored for object 1 would still be there in
        // the second pass and pass for a choice.
        SetMesProg(u"GWS"_s, u"NULL"_s);
        TMesTestNode* node = AddNode(komnk_Object, {Point(1, row.Location)});
        node->ObjectType = u"TESTBOR"_s;
        TMES_Editor* editor = Start(node, kNamingEditor);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(StoredMesProg(u"GWS"_s), row.Program);
        // Limited to object 1, since the test stored its one sample there. Point 1 of object 3 has
        // no data whose columns could be checked.
        if (row.Location == 1) {
            ASSERT_NE(editor->EditGrid(), nullptr);
            EXPECT_EQ(editor->ActivePage()->CBMesProgram->currentText(), u"Levels only"_s);
            EXPECT_TRUE(GridFields(*editor).contains(9u));
            EXPECT_FALSE(GridFields(*editor).contains(8u));
        }
        editor->Free();
        TUiHarness::Process();
    }
}

// An expression reads colour;style;fields;condition. The list is searched in order and the first
// entry whose fields and condition both fit gives colour and style; an empty field part stands for
// every parameter.
TEST_P(MesEditorTest, ColourExpressionsGiveTheFirstFulfilledColour)
{
    SQLITE_ONLY();
    // Color0 for LEVEL only, Color1 for every parameter; Color2 malformed (no condition) is
    // left out of the list.
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"Color0"_s, u"255;1;LEVEL,temp;$%CELLTEXT$ < 0"_s);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"Color1"_s, u"0x00FF00;2;;$%CELLTEXT$ >= 100"_s);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"Color2"_s, u"16711680;0;;"_s);
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(u"GWS"_s);
    const QList<TMesEditColorExpr> list = options->GetColorList();
    // Fatal, because the entries are read by index below. Two of the three settings are left, as
    // the malformed one is dropped while reading.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).Fields, (QStringList{u"LEVEL"_s, u"temp"_s}));
    EXPECT_EQ(list.at(1).FontColor, 0x00FF00u);
    // Written back in decimal whatever the input was: 0x00FF00 becomes 65280.
    EXPECT_EQ(list.at(1).Text(), u"65280;2;;$%CELLTEXT$ >= 100"_s);
    // DEPTH with -1 finds nothing, as Color0 is limited to LEVEL and TEMP and Color1 starts at
    // 100. The same field with 150 gets Color1. Text that is no number fulfils neither condition.
    const struct {
        const char* Field;
        const char* Value;
        bool Found;
        quint32 Color;
        quint8 Style;
    } rows[] = {
        {"LEVEL", "-2.5", true, 255, 1},   {"TEMP", "-1", true, 255, 1},     {"DEPTH", "-1", false, 7, 9},
        {"DEPTH", "150", true, 0xFF00, 2}, {"LEVEL", "150", true, 0xFF00, 2}, {"LEVEL", "5", false, 7, 9},
        {"LEVEL", "", false, 7, 9},        {"LEVEL", "n/a", false, 7, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Field) + " " + row.Value);
        // Marker values that no expression in the list gives. Seeing 7 and 9 again proves that a
        // search without a match leaves the caller's colour and style untouched.
        quint32 color = 7;
        quint8 style = 9;
        EXPECT_EQ(options->GetColorByExpr(QString::fromLatin1(row.Field), color, style, QString::fromLatin1(row.Value)),
                  row.Found);
        EXPECT_EQ(color, row.Color);
        EXPECT_EQ(style, row.Style);
    }
    // Malformed texts.
    TMesEditColorExpr expression;
    for (const QString& text : {u""_s, u"255;1;$%CELLTEXT$ < 0"_s, u"red;0;;$%CELLTEXT$ < 0"_s,
                                u"255;16;;$%CELLTEXT$ < 0"_s, u"0x1000000;0;;$%CELLTEXT$ < 0"_s})
        EXPECT_FALSE(expression.Parse(text)) << text.toStdString();
}

// The defaults are kept as one line of name=value pairs. Reading the pairs and copying them into a
// record are separate steps, and it is the copying that knows the table's fields and drops unknown
// names.
TEST_P(MesEditorTest, TheDefaultRecordComesFromDefaultValuesOnlyInMode1)
{
    SQLITE_ONLY();
    Loaded();
    // The quotes around the NOTE entry hold its comma together with the text; without them "clear"
    // would be split off as an entry of its own.
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"DefaultValues"_s,
                                               u"LEVEL=1.5,\"NOTE=dry, clear\",GONE=3,SMPNAME=P1"_s);
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"Defaults"_s, 2);
    options->ReadFromRegistry(u"GWS"_s);
    EXPECT_TRUE(options->DefaultRecordValues().isEmpty()) << "mode 2 copies the source record instead";
    TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"Defaults"_s, 1);
    options->ReadFromRegistry(u"GWS"_s);
    using V = std::pair<QString, QString>;
    // GONE is still in the list, in its original place, because at this point the names have not
    // been compared with a table.
    EXPECT_EQ(options->DefaultRecordValues(), (QList<V>{V{u"LEVEL"_s, u"1.5"_s}, V{u"NOTE"_s, u"dry, clear"_s},
                                                        V{u"GONE"_s, u"3"_s}, V{u"SMPNAME"_s, u"P1"_s}}));
    TKOwned<TKClass_Table> table = SampleTable(DataType(u"GWS"_s));
    // A record without values, so what is found in it below can only come from the defaults.
    TKClass_Record* record = AddSample(*table, Point(1), QString(), {});
    EXPECT_EQ(options->CopyDefaultRecord(*record, *table->GetFieldDefs()), 3) << "the unknown field is skipped";
    EXPECT_EQ(record->GetValue(9), u"1.5"_s);
    EXPECT_EQ(record->GetValue(11), u"dry, clear"_s);
    // SMPNAME is field 3, outside the parameters; the defaults may fill such fields too.
    EXPECT_EQ(record->GetValue(3), u"P1"_s);
    // The measuring point was not among the defaults and must survive the copying.
    EXPECT_EQ(record->GetValue(0), Point(1));
}

// The first panel describes the field of the focused cell, the second names the measuring point of
// its row. An explanation from the program-wide parameter takes the place of the long name, and
// the unit follows in brackets if there is one.
TEST_P(MesEditorTest, StatusBarNamesTheFocusedCellAndItsMeasuringPoint)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s, u"2"_s, u"3"_s});
    // Set on the database's data type, while the explanation of LEVEL is put into the program-wide
    // description; the status text has to bring both sources together.
    DataType(u"GWS"_s).MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s)->SetField_Unit(u"C"_s);
    // The program-wide LEVEL explains itself.
    TKClass_FieldDef* level = SystemType(u"GWS"_s)
                                  ->GetMeasurementParameterGroups()
                                  ->AddGroup(u"G01"_s, u"Levels"_s, 0)
                                  ->GetParamDefs()
                                  ->AddField(u"LEVEL"_s, u"N"_s, 8, 2);
    // The EXP entry of the field's properties holds the explanation that the status bar prefers to
    // the long name.
    level->SetField_Prp(u"EXP=Water level below top"_s);
    level->SetField_Unit(u"m"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesQuery, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    EXPECT_EQ(view->KolvexTable()->GetTableType(), 17) << "a measurement table";
    // TEMP shows long name and unit, LEVEL its explanation and unit, NOTE the bare long name
    // without empty brackets.
    const struct {
        qint32 Field;
        QString Panel1;
    } rows[] = {{10, u" TEMP long [C]"_s}, {9, u" Water level below top [m]"_s}, {11, u" NOTE long"_s}};
    for (const auto& row : rows) {
        // The cell becomes current as a click makes it.
        QAbstractItemView* band = view->TableView();
        // View columns and table fields are numbered differently, so the field index is translated
        // first. Field 10, for instance, is not simply column 10 of this band.
        band->setCurrentIndex(band->model()->index(0, view->ViewColumnOfField(row.Field)));
        TUiHarness::Process();
        EXPECT_EQ(editor->StatusText(0), row.Panel1);
        EXPECT_EQ(editor->StatusText(1), u" Point 001"_s);
    }
    // Called without arguments it empties both panels.
    editor->SetControlText();
    EXPECT_TRUE(editor->StatusText(0).isEmpty() && editor->StatusText(1).isEmpty());
}

// The measurement grid's headers, with their units, are whole at their default widths.
TEST_P(MesEditorTest, TheDefaultColumnWidthsShowEveryHeaderWhole)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s, u"2"_s, u"3"_s});
    // Much longer than the values below it, so a width taken from the data or from a fixed default
    // would cut this caption off.
    DataType(u"GWS"_s).MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s)->SetField_Long(u"Water temperature at the sampling point"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesQuery, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    QStringList seen;
    // The grid draws its fixed columns in a view of their own beside the scrolling ones; both
    // headers have to be checked.
    for (const TKolvexCxBandView* band : {view->FixedBandView(), view->TableView()}) {
        const QHeaderView* header = band->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString caption = band->model()->headerData(column, Qt::Horizontal).toString();
            seen.append(caption);
            // The measured text width plus 30 pixels, a reserve for what the header draws beside
            // the text. Measuring with the header's own font keeps the check valid whatever font
            // the machine has.
            EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption) + 30)
                << caption.toStdString();
        }
    }
    // Guards the loop above, which would also pass without a single visible column, and shows that
    // the long caption was among those measured.
    EXPECT_TRUE(seen.contains(u"Water temperature at the sampling point"_s)) << seen.join(u'|').toStdString();
}

// The complex type is loaded level by level under a progress window. The first part checks texts
// and grid levels of a complete load, the second what remains after a cancelled one.
TEST_P(MesEditorTest, AComplexDataTypeLoadsUnderProgressWithItsDetailLevels)
{
    SQLITE_ONLY();
    Loaded();
    AddComplexType(Point(1));
    // Needed because a failed ASSERT inside AddComplexType ends that helper and not this test.
    ASSERT_FALSE(HasFatalFailure());
    struct TRestore {
        IKolvexInteraction* Previous;
        ~TRestore() { InstallKolvexInteraction(Previous); }
    } restore{InstallKolvexInteraction(&FInteraction)};
    // Drops what the preparation recorded, so the first text found below belongs to the window's
    // own loading.
    FInteraction.Captions.clear();
    FInteraction.Texts.clear();
    // This counter is not set back but remembered, and later compared with its new value.
    const qint32 stops = FInteraction.Stops;
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ActiveDataType()->Code(), u"CPX"_s);
    EXPECT_TRUE(FInteraction.Captions.contains(u"Adding measurement data ..."_s));
    // The root's name first, then each sub data type's among the loader's own texts.
    ASSERT_FALSE(FInteraction.Texts.isEmpty());
    EXPECT_EQ(FInteraction.Texts.first(), u"CPX name"_s);
    QStringList names = FInteraction.Texts;
    // Texts of the loader itself are mixed in; the fixture's type names end in " name", which
    // separates the two kinds.
    names.removeIf([](const QString& text) { return !text.endsWith(u" name"_s); });
    // Depth first: SB3 follows its parent SB1 directly, before the sibling SB2.
    EXPECT_EQ(names, (QStringList{u"CPX name"_s, u"SB1 name"_s, u"SB3 name"_s, u"SB2 name"_s}));
    EXPECT_GT(FInteraction.Stops, stops) << "the progress window is stopped";
    ASSERT_NE(editor->EditGrid(), nullptr);
    // A level per sub data type, SB3 below SB1.
    const TKolvexCxGridLevel* root = editor->EditGrid()->KolvexRootLevel();
    // Fatal, since the children are taken by index below.
    ASSERT_EQ(root->Children.size(), 2);
    EXPECT_EQ(root->Children.at(0)->View->objectName(), u"SB1"_s);
    EXPECT_EQ(root->Children.at(1)->View->objectName(), u"SB2"_s);
    ASSERT_EQ(root->Children.at(0)->Children.size(), 1);
    EXPECT_EQ(root->Children.at(0)->Children.at(0)->View->objectName(), u"SB3"_s);
    editor->Free();
    TUiHarness::Process();

    // Cancelled while loading: nothing of the complex data type stays loaded.
    FInteraction.CancelAtStep = FInteraction.Steps + 1;
    // The cancel point lies one step after the steps counted so far, so the load is broken off at
    // its very first progress step.
    editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditGrid(), nullptr);
    EXPECT_EQ(editor->ActivePage()->HintPanel->text(), u"Data loading interrupted by user!"_s);
    // Data of levels that were read before the break must not be taken for a complete load, or the
    // next visit to the page would show a torso without loading again.
    EXPECT_FALSE(editor->MesdataData()->COMPLEX_DataTypeLoaded(*editor->ActiveDataType()));
    FInteraction.CancelAtStep = 0;
    // Takes back the recorded cancellation, which would otherwise still be in force for later
    // progress steps.
    FInteraction.SetActionCancelled(false);
}

// Each of the two rights switches on its own mode and leaves the other off. Laboratory mode also
// decides whether the contract entry is offered in the program list and whether lines can be
// inserted.
TEST_P(MesEditorTest, LaboratoryRightsSwitchLaboratoryModeAndSampleConfiguration)
{
    SQLITE_ONLY();
    Loaded();
    // The -77 in LEVEL gives the laboratory contract a column to show; without it the selected
    // program would be empty.
    InsertGws(Point(1), {u"1"_s, u"-77"_s});
    SetMesProg(u"GWS"_s, u"laborder"_s);
    const struct {
        QList<TKolvexUserRight> Rights;
        bool Labor;
        bool SampleConfig;
    } rows[] = {
        {{}, false, false},
        {{TKolvexUserRight{0, QString(), 10, 0, u"LAB1"_s, QString(), QString()}}, true, false},
        {{TKolvexUserRight{0, QString(), 2, 0, u"34"_s, QString(), QString()}}, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Labor << row.SampleConfig);
        // Rights are added to a list, so the ones of the row before have to be removed first.
        Db().UserRights().Clear();
        for (const TKolvexUserRight& right : row.Rights)
            Db().UserRights().AppendRight(right);
        // A new window per row, started after the rights are set, because its buttons and program
        // list are built from them.
        TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->LaborSolution(), row.Labor);
        EXPECT_EQ(editor->LaborSampleConfig(), row.SampleConfig);
        // The laboratory contract is offered (and the stored one selected) only in laboratory mode.
        const QComboBox& list = *editor->ActivePage()->CBMesProgram;
        EXPECT_EQ(list.findData(3) >= 0, row.Labor);
        // Without laboratory mode the stored program has no entry in the list, and the selection
        // falls back to tag 1, all parameters.
        EXPECT_EQ(TMES_EditorPage::ProgramTag(list, list.currentIndex()), row.Labor ? 3 : 1);
        EXPECT_EQ(editor->ButtonVisible(u"TB_InsertLine"_s), !row.Labor);
        EXPECT_TRUE(editor->ButtonVisible(u"TB_Export"_s));
        editor->Free();
        TUiHarness::Process();
        // The fallback overwrites the stored program, as for any name without an entry, so it is
        // stored afresh for the next row.
        SetMesProg(u"GWS"_s, u"laborder"_s);
    }
    // Leaves no rights behind in the database object for what follows in the teardown.
    Db().UserRights().Clear();
}

// The window looks through the registered method references for a plug-in marked for the
// measurement editor. It keeps the index of that reference, or -1, and shows the plug-in button
// accordingly.
TEST_P(MesEditorTest, APluginOfTheMeasurementEditorGetsItsButton)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->PluginMethod(), -1);
    EXPECT_FALSE(editor->ButtonVisible(u"TB_ExecutePlugin"_s));
    editor->Free();
    TUiHarness::Process();

    // Another plug-in first, then the one called from the measurement editor.
    TK3_MethodReferenzes& references = Handler().Methods().MethodReferenzes;
    qint32 index = -1;
    // The unmarked plug-in is added first, so an editor that took the first plug-in it finds would
    // report the wrong index.
    for (const bool mesEdit : {false, true}) {
        auto reference = std::make_unique<TK3_MethodReferenz>();
        reference->MethodIdent = CWT_ExecutePIFunc;
        reference->MethodPlugin = std::make_unique<TK3_PluginReferenz>();
        reference->MethodPlugin->CallMesEdit = mesEdit;
        // The reference is handed over with its settings complete, since the local pointer is
        // empty after the move. After the loop, index belongs to the marked plug-in, the last one
        // added.
        index = qint32(references.IndexOf(references.Add(std::move(reference))));
    }
    // A new window, because the first one looked for plug-ins before there were any.
    editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->PluginMethod(), index);
    EXPECT_TRUE(editor->ButtonVisible(u"TB_ExecutePlugin"_s));
}

// Follows one value's extension through the frame: shown read-only at first, then edited, with the
// entry stored in the record's extension. Fields that cannot carry an extension take no entry.
TEST_P(MesEditorTest, TheExtensionFrameShowsAndEditsTheFocusedValuesExtension)
{
    SQLITE_ONLY();
    Loaded();
    {
        TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
        TKOwned<TKClass_Table> table = SampleTable(type);
        TKClass_Record* record = AddSample(*table, Point(1), QString(), {u"1"_s, u"2.5"_s});
        // Asking for write access creates the extension of field 9 if needed. The value itself is
        // set beforehand, since an empty value carries no extension.
        record->GetValueExtWrite(9)->SetMesChar(u"<"_s);
        Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
    }
    // The frame's panel is off unless this setting is stored, so it has to be written before the
    // window starts.
    TKClass_MesEdit_DatTypOptions::WriteBool(u"GWS"_s, u"ShowExtMesValues"_s, true);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    TMES_EditorPage* page = editor->ActivePage();
    TKFRM_MesValueExtension* frame = page->ExtMesValFrame;
    EXPECT_FALSE(page->ExtMesValPanel->isHidden());
    EXPECT_EQ(frame->CurrentRecord(), nullptr) << "no record before a cell is focused";
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    QAbstractItemView* band = view->TableView();
    // Makes a cell of row 0 current, as a click would, and lets the resulting messages reach the
    // frame.
    const auto focus = [&](qint32 field) {
        band->setCurrentIndex(band->model()->index(0, view->ViewColumnOfField(field)));
        TUiHarness::Process();
    };
    auto* laboratory = qobject_cast<QLineEdit*>(frame->Input(MesExt::MesLaboratory));
    ASSERT_NE(laboratory, nullptr);
    // Typing a text and pressing Enter.
    const auto type = [laboratory](const QString& text) {
        // Setting the text from code does not count as finished input in Qt; it is the Enter key
        // that makes the frame take the text over.
        laboratory->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(laboratory, &enter);
        // The frame's message reaches the window through the frame handler.
        TUiHarness::Process();
    };

    // Outside edit mode: the stored extension, read-only.
    focus(9);
    EXPECT_EQ(frame->CurrentRecord(), view->FocusedKolvexRecord());
    EXPECT_EQ(frame->InputText(MesExt::MesChar), u"<"_s);
    EXPECT_TRUE(frame->InputText(MesExt::MesLaboratory).isEmpty());
    EXPECT_TRUE(laboratory->isReadOnly());

    // In edit mode the entry goes into the value's extension and the record is to be saved.
    editor->ToolButton(u"TB_Edit"_s)->setChecked(true);
    editor->EditGrid()->BeginDataEdit();
    // Field 9 is still the current cell, and choosing it again would cause no change. The detour
    // by field 10 makes the frame load the value anew, this time in edit mode.
    focus(10);
    focus(9);
    ASSERT_FALSE(laboratory->isReadOnly());
    type(u"Lab A"_s);
    TKClass_Record* record = view->FocusedKolvexRecord();
    ASSERT_NE(record->GetValueExtRead(9), nullptr);
    EXPECT_EQ(record->GetValueExtRead(9)->GetExtensionValue(MesExt::MesLaboratory), u"Lab A"_s);
    // The character stored with the sample is still there, so an entry changes its own part of the
    // extension and leaves the others alone.
    EXPECT_EQ(record->GetValueExtRead(9)->GetExtensionValue(MesExt::MesChar), u"<"_s);
    // The value of LEVEL has not changed. The record must be marked all the same, or the new
    // extension would be lost when saving.
    EXPECT_EQ(record->RecordState(), trst_update);

    // An empty value and a system field carry no extension.
    focus(11);
    EXPECT_TRUE(frame->InputText(MesExt::MesChar).isEmpty());
    type(u"Lab B"_s);
    // NOTE is empty in this sample, and the attempted entry must not leave an extension without a
    // value behind.
    EXPECT_EQ(record->GetValueExtRead(11), nullptr);
    EXPECT_TRUE(laboratory->text().isEmpty()) << "the entry is taken back";
    // Field 3 is the sample name and no parameter, so the frame locks its input even though the
    // window is in edit mode.
    focus(3);
    EXPECT_TRUE(laboratory->isReadOnly());

    // Releasing the page lets go of the record.
    editor->ReleasePage(editor->EditorPages()->currentIndex());
    // The frame holds a plain pointer to the record. It must be given up with the page, whose
    // release ends the table's use.
    EXPECT_EQ(frame->CurrentRecord(), nullptr);
}

// There is one analysis pane per window, lent to the page that has the grid. The test goes through
// its pages with a single record (DEPTH 1, LEVEL 5, TEMP 1.5), and the expected results follow
// from these three values.
TEST_P(MesEditorTest, TheAnalysisPaneFollowsItsSettingsAndComparesTheFocusedRecord)
{
    SQLITE_ONLY();
    Loaded();
    InsertGws(Point(1), {u"1"_s, u"5"_s, u"1.5"_s});
    // The program-wide GWS compares with the list "Limits: Drinking water" (LEVEL at most 2).
    TKClass_MeasurementDataType* system = SystemType(u"GWS"_s);
    // Makes the list-compare page available; the ion balance has an option of its own, which stays
    // off here, so its page is missing at first.
    system->SetOptionBit(TKClass_MeasurementDataType::OptListCompare, true);
    // Group and list name are joined as "Limits: Drinking water", the form in which the setting
    // below and the combo box refer to the list.
    TKClass_CompList* list = system->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists()->AddList(u"Drinking water"_s);
    list->GetFields()->AddField(*DataType(u"GWS"_s).MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s), 2.0);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"CompareList"_s, u"Limits: Drinking water"_s);
    // The pane page is stored by name, so its number in the enumeration may change without
    // spoiling stored settings.
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"GraphicPage"_s, u"ListCompare"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    editor->resize(900, 700);
    editor->show();
    TUiHarness::Process();
    TMES_PreviewPages* pane = editor->PreviewPages();
    TMES_EditorPage* page = editor->ActivePage();
    EXPECT_TRUE(pane->isHidden()) << "ShowGraphics defaults to off";
    EXPECT_TRUE(page->GraphicSplitter->isAncestorOf(pane)) << "lent to the page with the grid";
    EXPECT_TRUE(pane->PageVisible(TMES_PreviewPages::ppListCompare));
    EXPECT_FALSE(pane->PageVisible(TMES_PreviewPages::ppIonBalance));
    EXPECT_EQ(pane->currentIndex(), int(TMES_PreviewPages::ppListCompare)) << "the stored page";
    EXPECT_EQ(pane->CBCompLists->currentText(), u"Limits: Drinking water"_s);
    // The same object as in the description and not an equal one, so later changes to the list
    // have effect in the pane.
    ASSERT_EQ(pane->CompList, list);
    EXPECT_EQ(editor->EditGrid()->ColumnChartView(), pane->ColumnValuesChart->ChartView());

    // F5 shows the pane through the check box; the focused record is compared.
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    // The pane compares the focused record, so one must be focused before the pane is shown.
    view->SetFocusedKolvexRecordIndex(0);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(editor, &f5);
    TUiHarness::Process();
    EXPECT_TRUE(page->ShowGraphics->isChecked());
    EXPECT_FALSE(pane->isHidden());
    // F5 goes by way of the check box and is therefore remembered like a click on it.
    EXPECT_EQ(ReadSystemRegistryInteger(MesEditDataTypeKey(u"GWS"_s), QString(), u"ShowGraphics"_s, -1), 1);
    // One entry, as LEVEL is the only parameter on the list.
    ASSERT_EQ(pane->CompTreeList->topLevelItemCount(), 1);
    EXPECT_TRUE(pane->CompTreeList->topLevelItem(0)->text(0).contains(u"(LEVEL)"_s));
    TKClass_Record* record = view->FocusedKolvexRecord();
    const TKClass_FieldDefs& defs = *view->KolvexTable()->GetFieldDefs();
    EXPECT_TRUE(pane->ExceedsCompareList(*record, *defs.GetFieldDef(9), 9)) << "5 is above 2";
    EXPECT_FALSE(pane->ExceedsCompareList(*record, *defs.GetFieldDef(10), 10)) << "TEMP is not on the list";

    // The plausibility control lists the broken rules of kinds error and message.
    TKClass_Plausibilities* rules = system->GetPlausibilities();
    // With LEVEL 5 and TEMP 1.5 the first rule (5 < 3) and the third (1.5 > 2) are broken, while
    // the second (1.5 < 100) holds. The fourth is not fulfilled either, but its kind is a
    // calculation and not a check, which leaves two entries.
    const struct {
        const char* Formula;
        const char* Message;
        TPlausiType Kind;
    } ruleRows[] = {
        {"$GWS:LEVEL$ < 3", "Level too high", pt_Error},
        {"$TEMP$ < 100", "Too warm", pt_Error},
        {"$TEMP$ > 2", "Rather cold", pt_Message},
        {"$LEVEL$ > 100", "Calculated", pt_CalcField},
    };
    for (const auto& row : ruleRows) {
        TKClass_Plausibility* rule = rules->AddPlausibility(QString::fromLatin1(row.Message),
                                                            QString::fromLatin1(row.Formula),
                                                            QString::fromLatin1(row.Message));
        rule->SetEnabled(true);
        rule->SetPlausiType(row.Kind);
        rule->SetPlausiMode(pm_Plausible);
    }
    // Switched to after the rules are added, so the page is filled with them.
    pane->setCurrentIndex(TMES_PreviewPages::ppPlausibilities);
    ASSERT_EQ(pane->PlausiTreeList->topLevelItemCount(), 2);
    EXPECT_EQ(pane->PlausiTreeList->topLevelItem(0)->text(0), u"Error"_s);
    EXPECT_EQ(pane->PlausiTreeList->topLevelItem(0)->text(1), u"Level too high"_s);
    // Shown without the $ signs and the data type prefix, to be readable for the user.
    EXPECT_EQ(pane->PlausiTreeList->topLevelItem(0)->text(2), u"LEVEL < 3"_s);
    // A rule of the kind message is listed as a warning, below the error, in the order of the
    // rules.
    EXPECT_EQ(pane->PlausiTreeList->topLevelItem(1)->text(0), u"Warning"_s);
    EXPECT_EQ(pane->PlausiTreeList->topLevelItem(1)->text(1), u"Rather cold"_s);

    // The ion balance of the focused record (the page shows with the data type's option).
    pane->SetPageVisible(TMES_PreviewPages::ppIonBalance, true);
    pane->setCurrentIndex(TMES_PreviewPages::ppIonBalance);
    EXPECT_TRUE(pane->IonenBilanz->toPlainText().contains(u"Ion balance cannot be evaluated"_s))
        << "a record without ions: the balance is impossible";

    // The formula page lists what a parser evaluated: target, result, formula, condition, state.
    TKOwned<TKClass_CalcFormulas> formulas = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    // Three outcomes in one list: "twice" gives 5 * 2 = 10 for TEMP, "never" fails its condition 5
    // > 100, and "no target" is evaluated to 1 but names a field the table does not have.
    formulas->AddFormula(u"twice"_s, u"$GWS:LEVEL$ * 2"_s, u"TEMP"_s);
    formulas->AddFormula(u"never"_s, u"1"_s, u"TEMP"_s)->SetCondition(u"$GWS:LEVEL$ > 100"_s);
    formulas->AddFormula(u"no target"_s, u"1"_s, u"NOFIELD"_s);
    TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
    parser->SetDataType(u"GWS"_s);
    // Writes the results into the focused record itself, so TEMP changes from 1.5 to 10 before the
    // list is shown.
    parser->CalculateMesRecordFormulas(*formulas, *record, defs);
    editor->ShowFormulaResults(page->DataType, *parser);
    TKolvexCxTreeList* formulaList = pane->FormulaTreeList;
    ASSERT_EQ(formulaList->topLevelItemCount(), 3);
    const TKClass_FieldDef* temp = defs.FindFieldDef(u"TEMP"_s);
    // The first expected result is read from the record after the calculation, which ties the list
    // to the stored text and its number format. The check on 10.0 at the end secures the value
    // itself.
    const struct {
        QString Target, Result, Formula, Condition;
        TCalcFormulaState State;
    } formulaRows[] = {
        {temp->Field_Long() + u" [TEMP]"_s, record->GetValue(u"TEMP"_s), u"LEVEL * 2"_s, QString(), cfstate_Calculated},
        {temp->Field_Long() + u" [TEMP]"_s, QString(), u"1"_s, u"LEVEL > 100"_s, cfstate_ConditionFalse},
        {u"NOFIELD"_s, u"1"_s, u"1"_s, QString(), cfstate_NoTarget},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* node = static_cast<TKolvexCxTreeListNode*>(formulaList->topLevelItem(i));
        EXPECT_EQ(node->text(0), formulaRows[i].Target);
        EXPECT_EQ(node->text(1), formulaRows[i].Result);
        EXPECT_EQ(node->text(2), formulaRows[i].Formula);
        EXPECT_EQ(node->text(3), formulaRows[i].Condition);
        EXPECT_EQ(node->ImageIndex(), qint32(formulaRows[i].State));
        EXPECT_FALSE(node->text(4).isEmpty()) << "the state's hint";
    }
    // The second formula also aims at TEMP; a result of 1 here would mean that its unfulfilled
    // condition was ignored.
    EXPECT_EQ(record->GetValue(u"TEMP"_s).toDouble(), 10.0);

    // The chosen pane page is stored by its name; the highlight check box too.
    pane->setCurrentIndex(TMES_PreviewPages::ppRowChart);
    EXPECT_EQ(ReadSystemRegistryString(MesEditDataTypeKey(u"GWS"_s), QString(), u"GraphicPage"_s, QString()),
              u"RowChart"_s);
    // The row chart becomes active with its page.
    EXPECT_TRUE(pane->RowValuesChart->ChartView()->Active());
    pane->CompListGrid->click();
    EXPECT_EQ(ReadSystemRegistryInteger(MesEditDataTypeKey(u"GWS"_s), QString(), u"BelowLimitColor"_s, -1), 1);

    // Releasing the page takes the pane back and drops the grid's chart links.
    editor->ReleasePage(editor->EditorPages()->currentIndex());
    // The pane must leave the page's splitter, because a widget is deleted with its parent in Qt
    // and the window still needs the pane for its other pages.
    EXPECT_FALSE(page->GraphicSplitter->isAncestorOf(pane));
    EXPECT_TRUE(pane->isHidden());
}

// The tests take the backend as a parameter and would not run without this line. SQLite is the one
// value given, which suits the SQLITE_ONLY() at the start of the tests.
INSTANTIATE_TEST_SUITE_P(Backends, MesEditorTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

}   // namespace
}   // namespace Meth_DBMesEditCx_test

#include "Meth_DBMesEditCx_test.moc"
