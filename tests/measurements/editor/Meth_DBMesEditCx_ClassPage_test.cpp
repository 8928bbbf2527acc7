// The measurement editor's class page on a SQLite project database: the grain-size data type
// K78 (stored analyses in GRZRESULT, the soil name in GRZSOIL) of the measuring-point type BRG,
// opened from a measuring-point node through the main window's method handler.

#include "tests/measurements/editor/Meth_DBMesEditCx_Window_fixture.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "lab/TK_GrainConfiguration.h"
#include "lab/TK_GrainMain.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/editor/MeasurementsEditorStart.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace Meth_DBMesEditCx_ClassPage_test {
namespace {

using MesEditorTest::TUiHarness;

// A measuring-point (or object) node of the object manager as the editor sees it.
class TGrainTestNode : public TKOM_Elementar {
    // The macro names the class and its base TKOM_Elementar for the program's own class system;
    // both names must match the declaration above.
    TK_DECLARE_CLASS(TGrainTestNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_MesPoint;
    TPJO_Database* Database = nullptr;   // not owned (database kind)
    QString InvID;
    QString Caption;

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    // The editor gets its database through this pointer, so Database has to be set before the node
    // is handed to Start.
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    QString INV_ID() const override { return InvID; }
    QString UserClassName() const override { return Caption; }
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* Info) override { MesEditorTest::AddBoreholeInvType(Info); }
    // The node answers with one measuring point, itself. IDs and Names grow in step, and a name
    // entry is the ID, a tab and the caption, for kPoint "PRJ0010001BRG001", tab, "B 1". Selectors
    // is a reference to the caller's pointer and is set to null, since the node has no selector
    // object to give.
    void MESEdit_GetInvIDList(TKClass_MESEditInvType*, TStringList& IDs, TStringList& Names,
                              TK_Kolvex*& Selectors) override
    {
        Selectors = nullptr;
        IDs.Add(InvID);
        Names.Add(InvID + u"\t"_s + Caption);
    }
    using TKOM_Elementar::MESEdit_GetInvIDList;

protected:
    // Protected, so a test cannot construct a node directly; AddNode obtains it through the
    // fixture's AddNodeOf.
    TGrainTestNode() = default;
};

// The type code BRG inside this ID is the same one that PrepareGrainType uses as the key in
// "BRG=K78" and that a newly written record must carry in column 1.
const QString kPoint = u"PRJ0010001BRG001"_s;

// A test prepares in a fixed order: PrepareGrainType creates the data type,
// WriteGrainConfiguration loads the configuration, InsertGrain stores a sample if one is wanted,
// and then Start opens the editor. The page reads its analysis when it is shown, so whatever it
// should find has to be in place before Start.
class ClassPageTest : public MesEditorTest::MesEditorUiFixture {
protected:
    void RegisterStartupSteps(TKStartupSteps& Steps) override
    {
        // The lab steps are registered ahead of the fixture's own.
        RegisterLabStartupSteps(Steps);
        MesEditorUiFixture::RegisterStartupSteps(Steps);
    }
    void EditorStarted() override
    {
        // Date values count days from 30.12.1899 with the time as the fraction, so 45731 is the
        // day and .5 is noon. The call returns the clock it replaces, which FClock keeps for
        // TearDown. The fixed day lets a test compare the date of a new record with a literal.
        FClock = SetCurrentDateTimeClock([] { return 45731.5; });   // 15.03.2025 12:00
    }
    // Drops the configuration that LoadSystemGrainConfiguration put in place, so that the next
    // start does not find the one of the test before.
    void EditorsClosed() override { FreeGrainConfiguration(); }
    void TearDown() override
    {
        // Puts back the clock that EditorStarted replaced, before the base fixture is torn down.
        // Without FSteps the start did not get far enough, and FClock is left alone.
        if (!IsSkipped() && FSteps)
            SetCurrentDateTimeClock(FClock);
        MesEditorUiFixture::TearDown();
    }

    // The database with the fixture's data types and K78 (first page of BRG) holding the fields.
    void PrepareGrainType(const QStringList& Fields = {u"GRZRESULT"_s, u"GRZSOIL"_s})
    {
        // A failed ASSERT inside a helper leaves just that helper, so the caller has to ask
        // HasFatalFailure before it goes on. The tests do the same after calling this method.
        PrepareLoaded();
        if (HasFatalFailure())
            return;
        // This description is a template built in memory: type and defs point into it and are
        // valid as long as source lives. The database receives the type through AddDataType below,
        // and the later helpers fetch it again with DataType.
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* type = source->GetDataTypes()->AddDataType(u"K78"_s, u"Grain size"_s, 0);
        // The options are a bit mask and OptKolvexClass is a bit position, hence the shift. It is
        // the one option set here, and it makes the editor show a class page for K78 in place of a
        // grid.
        type->SetOptions(1u << TKClass_MeasurementDataType::OptKolvexClass);
        TKClass_FieldDefs* defs =
            type->GetMeasurementParameterGroups()->AddGroup(u"R01"_s, u"Result"_s, 0)->GetParamDefs();
        for (const QString& field : Fields) {
            // GRZRESULT holds the whole analysis as XML text of no fixed length, so it becomes a
            // memo field "M" with length 0; GRZSOIL becomes a character field "C" of 60.
            const bool memo = field == u"GRZRESULT"_s;
            defs->AddField(field, memo ? u"M"_s : u"C"_s, memo ? 0 : 60, 0, 1, 0, field)->SetField_Grp(u"R01"_s);
        }
        ASSERT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*type, {}, nullptr));
        // The order entry makes K78 page 0 for BRG, and the remembered last data type makes the
        // editor open on it. The tests count on both when they start on K78 and call SelectPage(0)
        // to return.
        ProgramConfig()->DatTypesOrder.Add(u"BRG=K78"_s);
        WriteSystemRegistryString(MesEditRegistryKey(), QString(), u"LastDataType"_s, u"K78"_s);
    }
    // The installation's grain-size configuration file, read as at start.
    void WriteGrainConfiguration(bool Damaged = false)
    {
        const QString file = GrainConfigurationFileName();
        ASSERT_FALSE(file.isEmpty());
        if (Damaged) {
            // Opening a file for writing does not create its folder, so the path is made first.
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("not a configuration");
            // Closed before the load below, so that the text is on disk when the file is read.
            out.close();
        } else {
            // A newly created configuration object with its default content is enough for the
            // class page to open.
            TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>()->SaveToFile(file);
        }
        // Runs for the damaged file as well: the test then expects the error when the editor opens
        // the page, not here.
        LoadSystemGrainConfiguration(QString());
    }
    static QString AnalysisXml(const QString& Soil)
    {
        // Builds the text the way the program saves an analysis, so the page can read it back from
        // GRZRESULT. The soil name is in this XML too, apart from the copy in GRZSOIL.
        TKOwned<TKClass_GrainMain> analysis = TK_Kolvex::CreateRoot<TKClass_GrainMain>();
        analysis->SetSoilName(Soil);
        return analysis->SaveToClassXMLString();
    }
    // A K78 sample of the point with the text in its first field.
    QString InsertGrain(const QString& FirstValue, const QString& Soil = QString())
    {
        TKClass_MeasurementDataType& type = DataType(u"K78"_s);
        TKOwned<TKClass_Table> table = SampleTable(type);
        // The values follow the order of the fields in PrepareGrainType: FirstValue goes to
        // GRZRESULT and Soil to GRZSOIL. FirstValue is stored as given, which lets a test put
        // broken XML into the database.
        TKClass_Record* record = AddSample(*table, kPoint, QString(), {FirstValue, Soil});
        Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
        // Read after the insert. Column 2 is the sample's ID, which the update test uses as SMPID
        // in its SQL.
        return record->GetValue(2);
    }
    // The K78 records of the point as stored.
    TKOwned<TKClass_Table> StoredGrain()
    {
        TKClass_MeasurementDataType& type = DataType(u"K78"_s);
        // A new table is filled from the database on every call, so the result shows what was
        // really written and not what the editor holds in memory. The caller owns it, and records
        // taken from it end with it.
        TKOwned<TKClass_Table> table = SampleTable(type);
        EXPECT_TRUE(Db().MEASUREMENTS_LoadDataType(kPoint, type, *table, {}, 6260));
        return table;
    }
    static QString Field(const TKClass_Table& Table, qsizetype Row, const QString& Name)
    {
        // Looked up by name, because the parameter fields come after the fixed columns and their
        // position depends on the fields the type was given.
        return Table.GetRecord(Row)->GetValue(Table.GetFieldDefs()->FindFieldIndex(Name));
    }
    TGrainTestNode* AddNode(TKOMNodeKind Kind = komnk_MesPoint)
    {
        TGrainTestNode* node = AddNodeOf<TGrainTestNode>(Kind);
        node->InvID = kPoint;
        node->Caption = u"B 1"_s;
        return node;
    }
    // The user presses "Edit".
    static void EditOn(TMES_Editor& Editor)
    {
        Editor.ToolButton(u"TB_Edit"_s)->click();
        ASSERT_TRUE(Editor.IsInEditMode());
    }
    // The user turns to the second page and back, each switch passing the leave check.
    static void LeaveAndReturn(TMES_Editor& Editor)
    {
        // Leaving page 0 is what stores a changed analysis, and returning reads the record again.
        // The editor's analysis and panel are replaced on the way, so pointers taken earlier must
        // be fetched anew from the editor.
        ASSERT_TRUE(Editor.EditorPages()->SelectPage(1));
        EXPECT_FALSE(Editor.IsClassPage()) << "the class page is released";
        ASSERT_TRUE(Editor.EditorPages()->SelectPage(0));
    }

    TCurrentDateTimeClock FClock;
};

TEST_P(ClassPageTest, ThePageShowsTheStoredAnalysisOfTheFirstRecordInAClassPanel)
{
    SQLITE_ONLY();
    PrepareGrainType();
    ASSERT_FALSE(HasFatalFailure());
    WriteGrainConfiguration();
    InsertGrain(AnalysisXml(u"Silty sand"_s), u"Silty sand"_s);
    TMES_Editor* editor = Start(AddNode());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditorPages(), nullptr);
    ASSERT_EQ(editor->ActiveDataType()->Code(), u"K78"_s);
    ASSERT_TRUE(editor->IsClassPage());
    ASSERT_NE(editor->GrainMain(), nullptr);
    EXPECT_EQ(editor->GrainMain()->SoilName(), u"Silty sand"_s);
    EXPECT_EQ(editor->EditGrid(), nullptr) << "no grid on a class page";
    TKolvexClassEditPanel* panel = editor->ClassEditPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(editor->ActivePage()->isAncestorOf(panel));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(editor->ActivePage()->HintPanel->isHidden());
    // The frames change this object directly, which is why other tests can imitate a user's input
    // by calling SetSoilName on GrainMain.
    EXPECT_EQ(panel->FrameHandler()->PropertyObject(), editor->GrainMain()) << "the panel edits the working copy";
    // Every node of the analysis shows a themed picture.
    ExpandEveryTreeNode(*panel);
    const QList<TImageUse> nodes = TreeImageUses(*panel);
    // Without this check an empty tree would pass the next one, as it has no unresolved pictures
    // either.
    EXPECT_FALSE(nodes.isEmpty());
    EXPECT_EQ(UnresolvedImageUses(nodes), QStringList());

    // Another page releases the panel and the analysis; coming back reads them again.
    ASSERT_TRUE(editor->EditorPages()->SelectPage(1));
    EXPECT_FALSE(editor->IsClassPage());
    EXPECT_EQ(editor->ClassEditPanel(), nullptr);
    EXPECT_NE(editor->EditGrid(), nullptr);
    ASSERT_TRUE(editor->EditorPages()->SelectPage(0));
    ASSERT_NE(editor->GrainMain(), nullptr);
    EXPECT_EQ(editor->GrainMain()->SoilName(), u"Silty sand"_s);
}

TEST_P(ClassPageTest, AMissingConfigurationOrResultFieldOrDamagedAnalysisIsReportedAndShowsNothing)
{
    SQLITE_ONLY();
    // Each row breaks one precondition of the class page. An empty Expected means the wording is
    // not compared, just that some text is shown.
    const struct {
        const char* Name;
        bool Configuration;
        bool Damaged;
        bool ResultField;
        QString Stored;
        QString Expected;   // a part of the message shown
    } rows[] = {
        {"no configuration file", false, false, true, QString(), u"does not exists or is corrupt."_s},
        {"damaged configuration file", true, true, true, QString(), u"does not exists or is corrupt."_s},
        {"no GRZRESULT", true, false, false, QString(),
         u"The structural definition of the table Grain size (GRZRESULT) is incorrect."_s},
        {"damaged analysis", true, false, true, u"<Kolvex><broken"_s, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The framework has already run SetUp before the test body, so each row first closes that
        // state and then starts with a new one. The state of the last row is closed by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        PrepareGrainType(row.ResultField ? QStringList{u"GRZRESULT"_s, u"GRZSOIL"_s} : QStringList{u"GRZSOIL"_s});
        ASSERT_FALSE(HasFatalFailure());
        if (row.Configuration)
            WriteGrainConfiguration(row.Damaged);
        else
            QFile::remove(GrainConfigurationFileName());
        if (!row.Stored.isEmpty())
            InsertGrain(row.Stored);
        // The error box is modal and appears inside Start. The driver must therefore be waiting
        // beforehand to close it, or Start would not return.
        TModalDialogDriver driver;
        QString shown;
        driver.Expect([&shown](QWidget* dialog, const TModalDialogRecord& record) {
            shown = QString(record.Text).remove(u'\n');   // as shown, without its wrapping
            static_cast<QDialog*>(dialog)->reject();
        });
        TMES_Editor* editor = Start(AddNode());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(driver.Records().size(), 1) << "one error message";
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (!row.Expected.isEmpty())
            EXPECT_TRUE(shown.contains(row.Expected)) << shown.toStdString();
        if (!row.Configuration)
            EXPECT_TRUE(shown.contains(GrainConfigurationFileName())) << "with the file name";
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_FALSE(editor->IsClassPage());
        EXPECT_EQ(editor->GrainMain(), nullptr);
        EXPECT_EQ(editor->ClassEditPanel(), nullptr);
        EXPECT_TRUE(editor->findChildren<TKolvexClassEditPanel*>().isEmpty()) << "the panel is freed";
        // Nothing is written on leaving; a damaged stored analysis stays as it was.
        editor->ToolButton(u"TB_Edit"_s)->click();
        // The switch must succeed even though page 0 has no analysis to save.
        ASSERT_TRUE(editor->EditorPages()->SelectPage(1));
        if (!row.Stored.isEmpty()) {
            TKOwned<TKClass_Table> stored = StoredGrain();
            ASSERT_EQ(stored->GetRecordCount(), 1);
            EXPECT_EQ(Field(*stored, 0, u"GRZRESULT"_s), row.Stored);
        }
    }
}

TEST_P(ClassPageTest, AChangedAnalysisUpdatesTheFirstRecordWhenThePageIsLeft)
{
    SQLITE_ONLY();
    PrepareGrainType();
    ASSERT_FALSE(HasFatalFailure());
    WriteGrainConfiguration();
    const QString smpid = InsertGrain(AnalysisXml(u"Sand"_s), u"Sand"_s);
    TMES_Editor* editor = Start(AddNode());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsClassPage());
    EditOn(*editor);
    // What the panel's frames do when the user changes the soil name.
    editor->GrainMain()->SetSoilName(u"Gravel, sandy"_s);
    LeaveAndReturn(*editor);

    TKOwned<TKClass_Table> stored = StoredGrain();
    ASSERT_EQ(stored->GetRecordCount(), 1) << "the first record is updated, none added";
    EXPECT_EQ(stored->GetRecord(0)->GetValue(2), smpid);
    EXPECT_EQ(Field(*stored, 0, u"GRZSOIL"_s), u"Gravel, sandy"_s);
    // The reader returns the general base class, so the cast also proves that a grain analysis was
    // stored. read owns the object, and analysis merely points into it.
    TKOwned<TK_Kolvex> read = KolvexClassFromXMLText(Field(*stored, 0, u"GRZRESULT"_s));
    auto* analysis = dynamic_cast<TKClass_GrainMain*>(read.get());
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->SoilName(), u"Gravel, sandy"_s);
    ASSERT_NE(editor->GrainMain(), nullptr);
    EXPECT_EQ(editor->GrainMain()->SoilName(), u"Gravel, sandy"_s) << "the page shows what was stored";

    // Unchanged: leaving writes nothing (a change made meanwhile in the register stays).
    Run(u"UPDATE %1 SET SMPNAME = 'outside' WHERE SMPID = %2"_s.arg(T(u"MES_MESREG"_s), smpid));
    LeaveAndReturn(*editor);
    // The name was changed by SQL behind the editor's back. Had leaving the page saved the record
    // again, the editor's older name would have replaced 'outside' and the count would be 0.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"SMPNAME = 'outside'"_s), 1);
}

TEST_P(ClassPageTest, WithoutARecordAChangedAnalysisBecomesANewRecordOfTheMeasuringPoint)
{
    SQLITE_ONLY();
    // The pair shows that the change decides: "changed" must leave one record, while "unchanged"
    // passes through the same steps in edit mode and must leave none.
    const struct {
        const char* Name;
        bool Change;
        int Records;
    } rows[] = {
        {"changed", true, 1},
        {"unchanged", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TearDown();
        SetUp();
        PrepareGrainType();
        ASSERT_FALSE(HasFatalFailure());
        WriteGrainConfiguration();
        TMES_Editor* editor = Start(AddNode());
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->ActivePage(), nullptr);
        ASSERT_TRUE(editor->IsClassPage());
        ASSERT_NE(editor->GrainMain(), nullptr);
        EXPECT_TRUE(editor->GrainMain()->SoilName().isEmpty()) << "an empty analysis";
        EditOn(*editor);
        if (row.Change)
            editor->GrainMain()->SetSoilName(u"Clay"_s);
        LeaveAndReturn(*editor);
        TKOwned<TKClass_Table> stored = StoredGrain();
        ASSERT_EQ(stored->GetRecordCount(), row.Records);
        if (row.Records == 0)
            continue;
        const TKClass_Record* record = stored->GetRecord(0);
        // The fixed columns in order are the point's ID, its type, the sample's ID, the name and
        // the date. The sample's ID is generated, so the test asks just that it is not empty.
        EXPECT_EQ(record->GetValue(0), kPoint);
        EXPECT_EQ(record->GetValue(1), u"BRG"_s);
        EXPECT_FALSE(record->GetValue(2).isEmpty());
        EXPECT_EQ(record->GetValue(3), u"B 1"_s) << "the node's name";
        EXPECT_EQ(record->GetValue(4), u"15.03.2025"_s) << "today";
        EXPECT_EQ(Field(*stored, 0, u"GRZSOIL"_s), u"Clay"_s);
        TKOwned<TK_Kolvex> read = KolvexClassFromXMLText(Field(*stored, 0, u"GRZRESULT"_s));
        auto* analysis = dynamic_cast<TKClass_GrainMain*>(read.get());
        ASSERT_NE(analysis, nullptr);
        EXPECT_EQ(analysis->SoilName(), u"Clay"_s);
        // A further change updates that record.
        editor->GrainMain()->SetSoilName(u"Clay, silty"_s);
        // Edit is not pressed again, so this also relies on edit mode lasting across the page
        // switches.
        LeaveAndReturn(*editor);
        // The assignment frees the earlier table, and record, which points into it, must not be
        // used from here on.
        stored = StoredGrain();
        ASSERT_EQ(stored->GetRecordCount(), 1);
        EXPECT_EQ(Field(*stored, 0, u"GRZSOIL"_s), u"Clay, silty"_s);
    }
}

TEST_P(ClassPageTest, DeleteRemovesTheStoredAnalysisAndShowsAnEmptyOne)
{
    SQLITE_ONLY();
    PrepareGrainType();
    ASSERT_FALSE(HasFatalFailure());
    WriteGrainConfiguration();
    InsertGrain(AnalysisXml(u"Loam"_s), u"Loam"_s);
    TMES_Editor* editor = Start(AddNode());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsClassPage());
    QToolButton* deleteButton = editor->ToolButton(u"TB_DeleteLine"_s);
    ASSERT_NE(deleteButton, nullptr);
    // Outside edit mode the command does nothing.
    deleteButton->setEnabled(true);
    // A disabled button ignores click(), so it was enabled by force to let the click reach the
    // command; the refusal then has to come from the command itself.
    deleteButton->click();
    EXPECT_EQ(StoredGrain()->GetRecordCount(), 1);
    ASSERT_NE(editor->ClassEditPanel(), nullptr);
    EXPECT_TRUE(editor->ClassEditPanel()->FrameHandler()->ShowDisabled()) << "outside edit mode the panel only shows";

    EditOn(*editor);
    EXPECT_FALSE(editor->ClassEditPanel()->FrameHandler()->ShowDisabled()) << "the panel follows the edit button";
    // The button was enabled by hand above, so its state says nothing until the editor works it
    // out again for edit mode.
    editor->SetControlStatus();
    ASSERT_TRUE(deleteButton->isEnabled());
    deleteButton->click();
    // Lets work left in the event queue finish before the checks, among them the one that counts
    // the remaining panels.
    TUiHarness::Process();
    EXPECT_EQ(StoredGrain()->GetRecordCount(), 0);
    // The sample has a row in the register besides its values, and the deletion has to remove
    // both.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"DAT_TYPE = 'K78'"_s), 0);
    ASSERT_TRUE(editor->IsClassPage()) << "the page is shown again";
    ASSERT_NE(editor->GrainMain(), nullptr);
    EXPECT_TRUE(editor->GrainMain()->SoilName().isEmpty());
    EXPECT_EQ(editor->findChildren<TKolvexClassEditPanel*>().size(), 1) << "one panel, the new one";
    // The emptied page writes nothing back when left unchanged.
    LeaveAndReturn(*editor);
    // Edit mode is still on here, so it is the lack of a change that keeps the empty analysis from
    // becoming a new record.
    EXPECT_EQ(StoredGrain()->GetRecordCount(), 0);
}

// SQLite is the one backend listed, in line with the SQLITE_ONLY at the head of each test.
INSTANTIATE_TEST_SUITE_P(Backends, ClassPageTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace Meth_DBMesEditCx_ClassPage_test
