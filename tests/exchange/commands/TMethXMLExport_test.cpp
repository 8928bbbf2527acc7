// "XML export" on a query node and an object node of the main window: three boreholes (two of
// the same visible name) exported by a template written through the engine's classes into the
// configuration, into single files, one zip file and the collective file, with their rows and
// the log; the settings come back from the per-user settings.

#include "exchange/commands/TMethXMLExport.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexXml.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/TK_KQResult.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "ui/forms/KolvexApplication.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TMethXMLExport_test {
namespace {

// What a run left on the form.
struct TRunResult {
    // The counters start at -1 and ExecuteEnabledAfter at true, values a finished export does not
    // leave, so a form that did not open cannot be mistaken for one that did its work.
    bool Started = false;
    bool ExecuteEnabledBefore = false;
    QStringList Rows;   // "number|name|size|state"
    // One list of detail lines for each row, at the same index as in Rows.
    QList<QStringList> Details;
    qint32 MaxTodo = -1;
    qint32 Done = -1;
    QString Panel1;
    QString ExecuteText;
    bool ExecuteEnabledAfter = true;
    bool CloseEnabledAfter = false;
};

// Fixture whose tests start with project P00001, three BOHRUNG objects, two templates on disk and
// an export folder. Run drives the modal form through one export and returns a copy of what it
// showed, because the form is closed by then.
class XMLExportTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so it is checked here
        // before anything is built on a half-prepared fixture.
        ASSERT_FALSE(HasFatalFailure());
        // Settings are saved by an export and preset the form at the next start. The store is
        // removed before and after each test so that one test's folder and target do not leak into
        // another.
        QFile::remove(RegistryStoreFileName());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        for (int i = 0; i < 3; ++i)
            AddObject(u"BOHRUNG"_s);
        Export = ProgramConfig()->ConfigSystem()->GetProgramDataFolder() + u"XMLOUT"_s;
        ASSERT_TRUE(QDir().mkpath(Export));
        // Needs Export to be set already, because the second template builds its database path
        // from it.
        WriteTemplates();
    }
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeXMLStartupSteps(Steps); }
    void TearDown() override
    {
        QFile::remove(RegistryStoreFileName());
        ObjectCommandsTest::TearDown();
    }

    // The template collection of the configuration: one template "Boreholes" writing the root
    // element with a fixed name.
    void WriteTemplates()
    {
        // The raw pointers taken from config below are used only while this owner is alive. The
        // form gets the templates through the file written at the end.
        TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        TKClass_XML_Document* document = config->XML_Documents()->AddDocument(u"Boreholes"_s);
        document->SetOTDescriptor(u"BOHRUNG"_s);
        document->SetDescription(u"Boreholes for the exchange"_s);
        TKClass_XML_Node* root = document->RootNode();
        root->SetTagName(u"bml:Borehole"_s);
        // Binds the bml prefix used by the tag names; without it the written XML would have an
        // undeclared namespace prefix.
        root->Attributes()->AddAttribute(u"xmlns:bml"_s, u"http://www.example.org/bml"_s);
        TKClass_XML_Node* name = root->XML_Nodes()->AddNode(u"bml:kind"_s, Transform_Macro);
        name->TransformItem()->XML_TransformItem_Macro()->SetMacroText(u"Borehole"_s);
        // The macro is replaced by the object's coordinate. Where the object has none, the element
        // is left out: the single files of the first test show no bml:east, while the collective
        // file, after an XCOORD is set, does.
        TKClass_XML_Node* east = root->XML_Nodes()->AddNode(u"bml:east"_s, Transform_Macro);
        east->TransformItem()->XML_TransformItem_Macro()->SetMacroText(u"$XCOORD$"_s);
        // A second template whose code list lies in a database file that does not exist.
        TKClass_XML_Document* faulty = config->XML_Documents()->AddDocument(u"Faulty"_s);
        faulty->SetOTDescriptor(u"BOHRUNG"_s);
        faulty->KeyListConfig()->SetDBFileName(Export + u"/missing.sqlite"_s);
        faulty->RootNode()->SetTagName(u"bml:Borehole"_s);
        TKClass_XML_TransformItem_Simple* coded =
            faulty->RootNode()->XML_Nodes()->AddNode(u"bml:code"_s, Transform_Simple)->TransformItem()->XML_TransformItem_Simple();
        // Makes the node depend on the code list CODES in the linked database file, so choosing
        // this template is enough to bring up the configuration error.
        coded->SetItemListType(ilt_LinkedDBTable);
        coded->SetKeyListDescriptor(u"CODES"_s);
        const QString file = ProgramConfig()->ConfigSystem()->XMLTemplateFile();
        QDir().mkpath(QFileInfo(file).path());
        // The form fills its template list from this file; when a test deletes it, the list is
        // empty.
        config->SaveKolvexClassToFile(file);
    }

    // The hits of the query of all objects get these visible names.
    void NameHits(const QStringList& Names)
    {
        TKOMDB_ObjectQuery* all = QueryNode();
        ASSERT_NE(all, nullptr);
        // The names are set on the hits of the already executed query. The export started later on
        // the same node works on these hits, which is why the names turn up in its rows and file
        // names.
        IKolvexObjectQuery* query = all->ExecutedObjectQueryNeeded();
        ASSERT_NE(query, nullptr);
        // One name is needed for each hit, three after SetUp; the loop below indexes the hits by
        // the list of names.
        ASSERT_EQ(query->ObjectCount(), Names.size());
        for (qint32 i = 0; i < Names.size(); ++i)
            query->ObjectAt(i)->SetVisName(Names.at(i));
    }

    // Starts "XML export" on the node; Prepare shapes the form, then Execute is clicked unless
    // Prepare says no, and the form is closed.
    TRunResult Run(TKOM_Elementar& Node, const std::function<bool(TMethXMLExport&)>& Prepare,
                   TModalDialogDriver& Driver)
    {
        TRunResult result;
        Select(Node);
        // The handler has to be registered before the command starts, because starting it opens a
        // modal form and returns only after that form is closed. This also keeps the captured
        // reference to result valid.
        Driver.Expect([&result, Prepare](QWidget* dialog, const TModalDialogRecord&) {
            // The zero timer puts the work off until the dialog's own event loop runs, so the form
            // is really shown by then. Using the dialog as context drops the call if the dialog is
            // destroyed first.
            QTimer::singleShot(0, dialog, [dialog, &result, Prepare] {
                auto* form = qobject_cast<TMethXMLExport*>(dialog);
                if (!form) {
                    ADD_FAILURE() << "not the export form";
                    return;
                }
                result.Started = true;
                // An empty Prepare means "execute with the form as it is". The button state is
                // read after Prepare, so it reflects the choices made there.
                const bool execute = !Prepare || Prepare(*form);
                result.ExecuteEnabledBefore = form->ButtonExecute->isEnabled();
                // A failure reaches the application's handler, as from a user's click.
                try {
                    // The click returns only when the export has ended, so the rows read below are
                    // final. Timers started by Prepare still fire meanwhile, since the export lets
                    // events through; the cancel and zip tests rely on this.
                    if (execute && form->ButtonExecute->isEnabled())
                        form->ButtonExecute->click();
                } catch (...) {
                    // An exception must not escape from the timer callback into Qt's event loop.
                    // Handled here, its message can be checked in Exceptions, and the code below
                    // still reads and closes the form.
                    HandleCurrentException(form);
                }
                for (int i = 0; i < form->FInfoList->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* row = form->FInfoList->topLevelItem(i);
                    // The last part is the row state as a number. The tests expect 1 for an
                    // exported object, 2 for a failed one and 5 for one skipped because its file
                    // exists, as in "2|B 1|0|5".
                    result.Rows.append(row->text(0) + u'|' + row->text(1) + u'|' + row->text(2) + u'|' +
                                       QString::number(int(TMethXMLExport::RowState(*row))));
                    result.Details.append(TMethXMLExport::RowDetails(*row));
                }
                result.MaxTodo = form->FMaxTodo;
                result.Done = form->FCurrentExportCount;
                result.Panel1 = form->StatusPanel1->text();
                result.ExecuteText = form->ButtonExecute->text();
                result.ExecuteEnabledAfter = form->ButtonExecute->isEnabled();
                result.CloseEnabledAfter = form->ButtonCancel->isEnabled();
                // A click on a disabled button has no effect, and a form left open would block the
                // test for good. The button is therefore forced on, after its real state has been
                // recorded.
                form->ButtonCancel->setEnabled(true);
                form->ButtonCancel->click();
            });
        });
        EXPECT_TRUE(OfferedCommands().contains(u"XML export"_s)) << OfferedCommands().join(u", "_s).toStdString();
        EXPECT_TRUE(StartOffered(u"XML export"_s));
        ProcessEvents();
        return result;
    }

    // The folder, the target and the overwrite option set as the user sets them.
    std::function<bool(TMethXMLExport&)> Choose(TExportTarget Target, bool Override = true, bool Log = true)
    {
        // The lambda reads Export through this when it runs, so it must not outlive the fixture.
        return [this, Target, Override, Log](TMethXMLExport& Form) {
            Form.Edit_Destpath->setText(Export);
            // A target other than zip or collective file ends at the single-file button; the
            // database test therefore checks its own button instead of using this helper.
            QRadioButton* button = Target == xmlET_ZipFile ? Form.RB_ZipFile
                                   : Target == xmlET_BigFile ? Form.RB_BigFile
                                                             : Form.RB_File;
            button->setChecked(true);
            // A click, unlike setChecked, also emits the clicked signal, as from the user. Since
            // it toggles, it is made only when the box differs from the wanted state.
            if (Form.Check_Override->isChecked() != Override)
                Form.Check_Override->click();
            if (Form.Check_WriteLogFile->isChecked() != Log)
                Form.Check_WriteLogFile->click();
            return true;
        };
    }

    static QByteArray Read(const QString& Path)
    {
        QFile file(Path);
        // A file that cannot be opened reads as empty, the same as an empty file, so a missing
        // file shows up only in a comparison with non-empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The files of the export folder, sorted.
    QStringList Files() const
    {
        return QDir(Export).entryList(QDir::Files, QDir::Name);
    }
    // The entries of a zip file as "name" → content, read with libzip.
    static QList<std::pair<QString, QByteArray>> ZipEntries(const QString& Path)
    {
        QList<std::pair<QString, QByteArray>> entries;
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(Path).constData(), ZIP_RDONLY, &error);
        // An archive that cannot be opened gives an empty list, which callers catch by asserting
        // the number of entries.
        if (!archive)
            return entries;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
            // stat.size is the uncompressed size, so the buffer takes the whole entry in one read.
            QByteArray content(qsizetype(stat.size), '\0');
            zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
            zip_fread(file, content.data(), stat.size);
            zip_fclose(file);
            EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
            entries.append({QString::fromUtf8(stat.name), content});
        }
        // Closes the archive without writing anything back, which fits one opened only for
        // reading, and frees the handle.
        zip_discard(archive);
        return entries;
    }

    // Full path of the export folder, without a trailing slash; the tests add the separator
    // themselves.
    QString Export;
};

TEST_F(XMLExportTest, QueryHitsBecomeSingleFilesWithRowsAndALog)
{
    // Two equal names and one with a slash cover both file name rules: the position in brackets
    // keeps equal names apart, and "/" becomes "_". So "B/3" as third hit is written to "B_3
    // (3).XML", while its row keeps "B/3".
    NameHits({u"B 1"_s, u"B 1"_s, u"B/3"_s});
    TModalDialogDriver driver;
    const TRunResult result = Run(*QueryNode(), Choose(xmlET_File), driver);
    ASSERT_TRUE(result.Started);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_TRUE(result.ExecuteEnabledBefore);
    // The log name has a part that changes from run to run, so its stem is taken from the folder.
    // "Export_" sorts after the "B" files, which puts the log last in the expected list.
    const QString stem = QFileInfo(Files().filter(u".log"_s).value(0)).completeBaseName();
    EXPECT_EQ(Files(), (QStringList{u"B 1 (1).XML"_s, u"B 1 (2).XML"_s, u"B_3 (3).XML"_s, stem + u".log"_s}));
    EXPECT_TRUE(stem.startsWith(u"Export_"_s)) << stem.toStdString();
    const QByteArray xml = Read(Export + u"/B 1 (2).XML"_s);
    EXPECT_EQ(xml, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<bml:Borehole xmlns:bml=\"http://www.example.org/bml\">\n"
                              "  <bml:kind>Borehole</bml:kind>\n</bml:Borehole>\n"));
    // The third column is the size in KB; these files are far smaller than one KB and show 0.
    EXPECT_EQ(result.Rows, (QStringList{u"1|B 1|0|1"_s, u"2|B 1|0|1"_s, u"3|B/3|0|1"_s}));
    EXPECT_EQ(result.Done, 3);
    EXPECT_EQ(result.MaxTodo, 3);
    EXPECT_EQ(result.Panel1, u"3 Objects done"_s);
    // After a run the caption is back from "Cancel" to "&Proceed", but the button stays disabled
    // and only closing is possible.
    EXPECT_FALSE(result.ExecuteEnabledAfter);
    EXPECT_TRUE(result.CloseEnabledAfter);
    EXPECT_EQ(result.ExecuteText, u"&Proceed"_s);
    EXPECT_EQ(Read(Export + u'/' + stem + u".log"_s), QByteArray("All objects successfully exported\n"));

    // The settings are kept for the next start.
    TKOwned<TKClass_XML_ExportOptions> stored = TK_Kolvex::CreateRoot<TKClass_XML_ExportOptions>();
    // Loaded into a new object, so the values can come only from the store and not from the closed
    // form.
    ASSERT_TRUE(stored->LoadFromRegistry());
    EXPECT_EQ(stored->ExportFolder(), Export);
    EXPECT_EQ(stored->TemplateName(), u"Boreholes"_s);
    EXPECT_EQ(stored->ExportTarget(), xmlET_File);
    TModalDialogDriver again;
    // Choose is left out on purpose: the folder and template seen here must come from the stored
    // settings. Returning false closes the form without a second export.
    const TRunResult second = Run(*QueryNode(), [this](TMethXMLExport& Form) {
        EXPECT_EQ(Form.Edit_Destpath->text(), Export);
        EXPECT_EQ(Form.CB_Docs->currentText(), u"Boreholes"_s);
        for (const QToolButton* button : Form.findChildren<QToolButton*>())
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        Form.ButtonHelp->click();
        return false;
    }, again);
    EXPECT_TRUE(second.Started);
    EXPECT_EQ(Help.Topics, QList<qint32>{7079});
}

// The four targets × overwrite × an existing file: what is written, the rows and what is
// still to do.
TEST_F(XMLExportTest, ExistingFilesAreSkippedOnlyForSingleFilesWithoutOverwriting)
{
    // The second hit is named "B 1" and gets position 2, so its target is exactly the "B 1
    // (2).XML" created beforehand in the loop.
    NameHits({u"B 1"_s, u"B 1"_s, u"B 3"_s});
    struct TRow {
        TExportTarget Target;
        bool Override;
        QStringList Rows;
        qint32 MaxTodo;
    };
    // Without overwriting, the single-file run skips the second object: state 5, and the objects
    // to do drop from 3 to 2. The zip run ignores the loose file of the same name and exports all
    // three.
    const std::vector<TRow> rows = {
        {xmlET_File, true, {u"1|B 1|0|1"_s, u"2|B 1|0|1"_s, u"3|B 3|0|1"_s}, 3},
        {xmlET_File, false, {u"1|B 1|0|1"_s, u"2|B 1|0|5"_s, u"3|B 3|0|1"_s}, 2},
        {xmlET_ZipFile, false, {u"1|B 1|0|1"_s, u"2|B 1|0|1"_s, u"3|B 3|0|1"_s}, 3},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Target) << row.Override);
        // Empties the folder so that files written for the previous row do not count as existing
        // ones in this row.
        QDir(Export).removeRecursively();
        QDir().mkpath(Export);
        QFile old(Export + u"/B 1 (2).XML"_s);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        TModalDialogDriver driver;
        const TRunResult result = Run(*QueryNode(), Choose(row.Target, row.Override, false), driver);
        EXPECT_EQ(result.Rows, row.Rows);
        EXPECT_EQ(result.MaxTodo, row.MaxTodo);
        // The old content survives in two ways: row two skips the file, and row three writes into
        // a zip and does not touch it. Only row one, single files with overwriting, replaces it.
        const bool kept = row.Target == xmlET_File && !row.Override;
        EXPECT_EQ(Read(Export + u"/B 1 (2).XML"_s) == "old", kept || row.Target != xmlET_File);
    }
}

// The zip holds one deflated entry per object, named and filled as the single files of the
// same run.
TEST_F(XMLExportTest, ZipEntriesEqualTheSingleFiles)
{
    NameHits({u"B 1"_s, u"B 1"_s, u"B 3"_s});
    TModalDialogDriver files;
    // The single files come first and stay in the folder as the reference for the zip entries.
    Run(*QueryNode(), Choose(xmlET_File, true, false), files);
    TModalDialogDriver zip;
    // The texts of status panel 2 while the export runs.
    QStringList panel;
    Run(*QueryNode(), [&](TMethXMLExport& Form) {
        Choose(xmlET_ZipFile, true, false)(Form);
        // The function posts itself again through a timer. It holds only a weak pointer to itself,
        // since a shared one would form a cycle and leak; the pending timer's lambda keeps it
        // alive between calls.
        auto watch = std::make_shared<std::function<void()>>();
        *watch = [&Form, &panel, weak = std::weak_ptr<std::function<void()>>(watch)] {
            if (panel.isEmpty() || panel.last() != Form.StatusPanel2->text())
                panel.append(Form.StatusPanel2->text());
            // Polling ends once FAllDone is set; without this condition the function would keep
            // posting itself as long as the form exists.
            if (auto again = weak.lock(); again && !Form.FAllDone)
                QTimer::singleShot(0, &Form, [again] { (*again)(); });
        };
        QTimer::singleShot(0, &Form, [watch] { (*watch)(); });
        return true;
    }, zip);
    const QStringList archives = Files().filter(u".zip"_s);
    ASSERT_EQ(archives.size(), 1);
    // This text stands in the panel only for a while, so it is looked for among the collected
    // texts and not on the finished form.
    EXPECT_TRUE(panel.contains(u"Saving file "_s + archives.first())) << panel.join(u" | "_s).toStdString();
    const auto entries = ZipEntries(Export + u'/' + archives.first());
    ASSERT_EQ(entries.size(), 3);
    for (const auto& [name, content] : entries)
        EXPECT_EQ(content, Read(Export + u'/' + name)) << name.toStdString();
    EXPECT_EQ(entries[1].first, u"B 1 (2).XML"_s);
}

TEST_F(XMLExportTest, SingleObjectHasNoPositionAndStaysInTheFolder)
{
    NameHits({u"../B 1"_s, u"B 2"_s, u"B 3"_s});
    TKOMDB_Object* node = ObjectNode(1);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->PKQ_TKObject, nullptr);
    // The object node has its own object, apart from the query hits named above, so it needs its
    // name set separately.
    node->PKQ_TKObject->SetVisName(u"../B 1"_s);
    TModalDialogDriver driver;
    const TRunResult result = Run(*node, Choose(xmlET_File, true, false), driver);
    // Both dots and the slash each become an underscore, so "../" turns into "___" and the name
    // cannot lead out of the export folder. With a single object no position such as " (1)" is
    // added.
    EXPECT_EQ(Files(), QStringList{u"___B 1.XML"_s});
    EXPECT_EQ(result.Rows, QStringList{u"1|../B 1|0|1"_s});
}

// Shown, the form has its output types open and its labels above the folder and the template
// name their fields.
TEST_F(XMLExportTest, TheFormOpensWithItsOutputTypesShown)
{
    TModalDialogDriver driver;
    bool outputShown = false;
    bool labelled = false;
    Run(*QueryNode(), [&](TMethXMLExport& Form) {
        // isVisible is true only if the parents are shown too, so this has to be read while the
        // form is open, not after Run.
        outputShown = Form.Category_Output->isChecked() && Form.RB_File->isVisible();
        labelled = Form.LBDestpath->buddy() == Form.Edit_Destpath && Form.LBDocs->buddy() == Form.CB_Docs;
        return false;
    }, driver);
    EXPECT_TRUE(outputShown);
    EXPECT_TRUE(labelled);
}

TEST_F(XMLExportTest, ExecuteNeedsATemplateAndAnExistingFolder)
{
    TModalDialogDriver driver;
    // The first two flags start at the opposite of the expected value, as does the third, so the
    // test fails if the callback does not run.
    bool missingFolder = true;
    bool emptyFolder = true;
    bool ready = false;
    Run(*QueryNode(), [&](TMethXMLExport& Form) {
        // Each change of the text must update the button at once, since its state is read directly
        // after it with no events processed in between.
        Form.Edit_Destpath->setText(Export + u"/missing"_s);
        missingFolder = Form.ButtonExecute->isEnabled();
        Form.Edit_Destpath->clear();
        emptyFolder = Form.ButtonExecute->isEnabled();
        Form.Edit_Destpath->setText(Export);
        ready = Form.ButtonExecute->isEnabled();
        EXPECT_TRUE(Form.RB_Database->isHidden()) << "no database target installed";
        return false;
    }, driver);
    EXPECT_FALSE(missingFolder);
    EXPECT_FALSE(emptyFolder);
    EXPECT_TRUE(ready);

    // With the template file gone the form still opens, but its list is empty. The folder is valid
    // in this run, so the missing template alone keeps Execute disabled.
    QFile::remove(ProgramConfig()->ConfigSystem()->XMLTemplateFile());
    TModalDialogDriver noTemplates;
    const TRunResult result = Run(*QueryNode(), [this](TMethXMLExport& Form) {
        Form.Edit_Destpath->setText(Export);
        EXPECT_EQ(Form.CB_Docs->count(), 0);
        return false;
    }, noTemplates);
    EXPECT_FALSE(result.ExecuteEnabledBefore);
}

TEST_F(XMLExportTest, TimeLeftIsEstimatedFromTheObjectsDone)
{
    struct TRow {
        qint64 Elapsed;
        qint32 Done;
        qint32 MaxTodo;
        qint64 Left;
    };
    // The estimate is elapsed × (to do − done) / done: 10 s for 1 of 3 gives 20. Halves go to the
    // even number, so 2.5 becomes 2 and 7.5 becomes 8. Nothing done, or more done than to do,
    // gives 0, which also avoids a division by zero and a negative time.
    const std::vector<TRow> rows = {
        {10, 1, 3, 20}, {10, 2, 3, 5}, {5, 2, 3, 2}, {15, 2, 3, 8}, {10, 3, 3, 0}, {10, 4, 3, 0}, {0, 0, 3, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Elapsed << ' ' << row.Done << ' ' << row.MaxTodo);
        EXPECT_EQ(XMLExportTimeLeftText(row.Elapsed, row.Done, row.MaxTodo),
                  u"Estimated time left: "_s + KDO_SecondsToText(row.Left));
    }
}

// An object that cannot be loaded gets the error row with the failure's lines, the log names it
// and has no success line; the other objects are exported.
TEST_F(XMLExportTest, AFailingObjectGetsTheErrorRowAndTheLogEntry)
{
    NameHits({u"B 1"_s, u"B 1"_s, u"B 3"_s});
    // The second object is gone from the database after the query ran.
    Scalar(u"DELETE FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID = 2"_s);
    TModalDialogDriver driver;
    const TRunResult result = Run(*QueryNode(), Choose(xmlET_File), driver);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(result.Rows.size(), 3);
    EXPECT_EQ(result.Rows[0], u"1|B 1|0|1"_s);
    // A failed object keeps its row, with an empty size and state 2.
    EXPECT_EQ(result.Rows[1], u"2|B 1||2"_s);
    EXPECT_EQ(result.Rows[2], u"3|B 3|0|1"_s);
    ASSERT_FALSE(result.Details[1].isEmpty());
    // Failed objects are not counted as done: three rows, but a count of 2.
    EXPECT_EQ(result.Done, 2);
    const QStringList logs = Files().filter(u".log"_s);
    ASSERT_EQ(logs.size(), 1);
    // The log heads the entry with the file name without extension, "[B 1 (2)]", so equal visible
    // names can be told apart. The detail lines of the row follow unchanged.
    EXPECT_EQ(Read(Export + u'/' + logs.first()),
              (QStringList{u"[B 1 (2)]"_s} + result.Details[1]).join(u'\n').toUtf8() + '\n');
    EXPECT_FALSE(Files().contains(u"B 1 (2).XML"_s));
}

// Pressing Execute (now "Cancel") while the first object is written stops the loop before the
// next one; the finish runs once.
TEST_F(XMLExportTest, CancelStopsBeforeTheNextObject)
{
    NameHits({u"B 1"_s, u"B 2"_s, u"B 3"_s});
    TModalDialogDriver driver;
    QString caption;
    const TRunResult result = Run(*QueryNode(), [&](TMethXMLExport& Form) {
        Choose(xmlET_File)(Form);
        // Once the first row shows, Cancel is pressed.
        auto press = std::make_shared<std::function<void()>>();
        *press = [&Form, &caption, weak = std::weak_ptr<std::function<void()>>(press)] {
            // Until the first row appears the function posts itself again; pressing earlier could
            // stop the run before the first object is written.
            if (Form.FInfoList->topLevelItemCount() == 0) {
                if (auto again = weak.lock())
                    QTimer::singleShot(0, &Form, [again] { (*again)(); });
                return;
            }
            // The caption has to be read before the click, because it changes back when the run
            // ends.
            caption = Form.ButtonExecute->text();
            Form.ButtonExecute->click();
        };
        QTimer::singleShot(0, &Form, [press] { (*press)(); });
        return true;
    }, driver);
    EXPECT_EQ(caption, u"Cancel"_s);
    EXPECT_EQ(result.Rows, QStringList{u"1|B 1|0|1"_s});
    EXPECT_EQ(result.Panel1, u"1 Objects done"_s);
    // A cancelled run ends in the same button states as a complete one.
    EXPECT_FALSE(result.ExecuteEnabledAfter);
    EXPECT_TRUE(result.CloseEnabledAfter);
    EXPECT_EQ(Files().filter(u".XML"_s), QStringList{u"B 1 (1).XML"_s});
    EXPECT_EQ(Files().filter(u".log"_s).size(), 1) << "the log is completed after a cancel";
}

TEST_F(XMLExportTest, AQueryWithoutHitsIsRefusedWithItsName)
{
    // The new project gets no objects, so its query of all objects runs but finds nothing.
    CreateProject(u"P00002"_s, u"Beta"_s);
    TKOMDB_ObjectQuery* empty = QueryNode(QString(), u"P00002"_s);
    ASSERT_NE(empty, nullptr);
    TModalDialogDriver driver;
    const TRunResult result = Run(*empty, Choose(xmlET_File), driver);
    // The refusal comes only after Execute is clicked: the exception leaves the click and is
    // passed to the handler in Run.
    EXPECT_EQ(Exceptions, QStringList{u"The selected query [All objects] has no results. \r\nNo objects can be exported."_s});
    Exceptions.clear();
    EXPECT_TRUE(result.Rows.isEmpty());
    EXPECT_TRUE(result.CloseEnabledAfter) << "the finish ran";
}

TEST_F(XMLExportTest, ATemplateWithConfigurationErrorsIsReportedWhenChosen)
{
    TModalDialogDriver driver;
    QString description;
    Run(*QueryNode(), [&](TMethXMLExport& Form) {
        // Read before the switch, this shows that the first template is preselected together with
        // its description.
        description = Form.Memo_Description->toPlainText();
        // The change of index alone triggers the check, as false is returned below and nothing is
        // exported. Prepare runs outside the try block of Run, so the message has to reach the
        // handler by another way.
        Form.CB_Docs->setCurrentIndex(Form.CB_Docs->findText(u"Faulty"_s));
        return false;
    }, driver);
    EXPECT_EQ(description, u"Boreholes for the exchange"_s);
    EXPECT_EQ(Exceptions, QStringList{u"The selected XML template [Faulty] contains errors in the configuration."_s});
    Exceptions.clear();
}

// The collective file chosen in the save dialog holds one feature-member line per object and
// nothing else; numbers keep "." under a German locale.
TEST_F(XMLExportTest, CollectiveFileHoldsOneFeatureMemberLinePerObject)
{
    NameHits({u"B 1"_s, u"B 1"_s, u"B 3"_s});
    // Without a WHERE clause the value goes to all three objects, which makes the three expected
    // lines identical.
    Scalar(u"UPDATE "_s + Table(u"LOC_BH_HEAD"_s) + u" SET XCOORD = 3512345.25"_s);
    // A default-constructed QLocale takes over the current default, which is put back right after
    // the run so that later tests do not inherit German number formats.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TModalDialogDriver driver;
    const QString target = Export + u"/all.xml"_s;
    const TRunResult result = Run(*QueryNode(), [&](TMethXMLExport& Form) {
        Choose(xmlET_BigFile, true, false)(Form);
        // The save dialog opens while Execute is being handled, so its handler must be in place
        // before this callback returns true.
        driver.Expect([this](QWidget* dialog, const TModalDialogRecord&) {
            ChooseInFileDialog(dialog, Export, u"all.xml"_s);
        });
        return true;
    }, driver);
    QLocale::setDefault(previous);
    EXPECT_EQ(result.Rows, (QStringList{u"1|B 1|0|1"_s, u"2|B 1|0|1"_s, u"3|B 3|0|1"_s}));
    // The value is written with four decimals, 3512345.25 as 3512345.2500; with the German format
    // it would have a comma. Unlike the single files, the line has no XML declaration and no
    // indentation.
    const QByteArray line = "<gml:featureMember><bml:Borehole xmlns:bml=\"http://www.example.org/bml\">"
                            "<bml:kind>Borehole</bml:kind><bml:east>3512345.2500</bml:east></bml:Borehole></gml:featureMember>\n";
    EXPECT_EQ(Read(target).toStdString(), QByteArray(line + line + line).toStdString());
    EXPECT_EQ(Files(), QStringList{u"all.xml"_s});
}

// A database target the export may use: its states are recorded, nothing is written.
class TRecordingDatabaseTarget : public IXMLExportDatabaseTarget {
public:
    bool PrepareTarget(TMethXMLExport&) override { return true; }
    qint32 TargetState(TMethXMLExport&, TKClass_XML_Document&) override { return 1; }
    void WriteBackBMLID(TMethXMLExport&, TKClass_XML_Document&) override {}
    // Keeps one entry for each object handed over, so the length of the list tells how often the
    // export called it.
    void ImportObject(TMethXMLExport&, TKClass_XML_Document& Copy) override { Imported.append(Copy.OutFileName); }
    QStringList Imported;
};

// The database target is offered only with a template whose import style sheet exists.
TEST_F(XMLExportTest, DatabaseTargetNeedsTheImportStyleSheetOfTheTemplate)
{
    TRecordingDatabaseTarget target;
    // The installed target is a local variable, so the previous one has to be installed again
    // before this function ends; otherwise a dangling pointer would remain.
    IXMLExportDatabaseTarget* previous = InstallXMLExportDatabaseTarget(&target);
    const QString sheet = Export + u"/import.xsl"_s;
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<xsl:stylesheet/>");
    file.close();
    TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    const QString templates = ProgramConfig()->ConfigSystem()->XMLTemplateFile();
    config->LoadKolvexClassFromFile(templates, true);
    TKClass_XML_Documents* documents = config->XML_Documents();
    // The copy is inserted at index Count(), the end, so "Boreholes" stays first and is still the
    // preselected template without a style sheet.
    auto* withSheet = static_cast<TKClass_XML_Document*>(
        documents->InsertClassCopyToCollection(documents->Count(), documents->Document(0)));
    withSheet->SetDisplayName(u"With sheet"_s);
    withSheet->SetImportXSLT(sheet);
    // Has to be saved before the form opens, since the form reads its templates from this file.
    config->SaveKolvexClassToFile(templates);

    NameHits({u"B 1"_s, u"B 2"_s, u"B 3"_s});
    TModalDialogDriver driver;
    bool offeredWithout = true;
    bool offeredWith = false;
    bool executeWith = false;
    const TRunResult result = Run(*QueryNode(), [&](TMethXMLExport& Form) {
        Form.Edit_Destpath->setText(Export);
        // isHidden tells whether the button itself was hidden, regardless of its parents, so a
        // collapsed category would not distort the result.
        offeredWithout = !Form.RB_Database->isHidden();
        Form.CB_Docs->setCurrentIndex(Form.CB_Docs->findText(u"With sheet"_s));
        offeredWith = !Form.RB_Database->isHidden();
        Form.RB_Database->setChecked(true);
        executeWith = Form.ButtonExecute->isEnabled();
        return true;
    }, driver);
    InstallXMLExportDatabaseTarget(previous);
    EXPECT_FALSE(offeredWithout);
    EXPECT_TRUE(offeredWith);
    EXPECT_TRUE(executeWith);
    EXPECT_EQ(target.Imported.size(), 3);
    // The size column shows the exported text's size in KB, as for the files.
    EXPECT_EQ(result.Rows, (QStringList{u"1|B 1|0|1"_s, u"2|B 2|0|1"_s, u"3|B 3|0|1"_s}));
}

} // namespace
} // namespace TMethXMLExport_test
