// The XML export for automation clients, started on the database node of the main window as the
// automation start runs it: the database's configuration file (named with the program-data
// folder macro) gives the node and the export's parameters; the export runs by itself, its
// failures show under the file's name, and the file's connection values never reach the
// selection.

#include "exchange/commands/TFunc_XMLExportAutomation.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TFunc_XMLExportAutomation_test {
namespace {

const QString kNode = u"NodeDB"_s;

class XMLExportAutomationTest : public ExchangeCommandsTest {
protected:
    QString DatabaseLines(const QString& Name) const override
    {
        return Name == kNode ? u"XMLExportConfig=$%kolvexroot$XMLAUTO.INI\r\n"_s : QString();
    }
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        QFile::remove(RegistryStoreFileName());
        if (XMLNodesClassRegistered() == 0)
            RegisterExchangeXMLClasses();
        AddMeasuredObjectType();
        TPJO_Database* database = OpenDatabase(kNode);
        ASSERT_NE(database, nullptr);
        AddMeasuredProject(*database, u"P00001"_s, u"Alpha"_s, 2);
        Out = TestFolder + u"AUTOOUT"_s;
        ASSERT_TRUE(QDir().mkpath(Out));
        Config = ProgramConfig()->ConfigSystem()->GetProgramDataFolder();
        if (!Config.endsWith(u'/'))
            Config += u'/';
        Config += u"XMLAUTO.INI"_s;
        WriteTemplates();
        database->KDO_CloseDataBase();
        ASSERT_NE(OpenDatabaseNode(kNode), nullptr);
        // The selection records its text and selects the project's query of all objects.
        Previous = TFunc_XMLExportAutomation::InstallSelector([this](const QString& Params) -> TKOM_Elementar* {
            Selections << Params;
            return AllObjects();
        });
    }
    void TearDown() override
    {
        TFunc_XMLExportAutomation::InstallSelector(Previous);
        QFile::remove(RegistryStoreFileName());
        ExchangeCommandsTest::TearDown();
    }
    // The XML engine's classes, as its start registers them.
    static quint16 XMLNodesClassRegistered();

    // The project's query of all objects, expanded (run).
    TKOM_Elementar* AllObjects()
    {
        const auto objectsNode = [this]() -> TKOMDB_Objects* {
            TKOMDB_Database* database = OpenDatabaseNode(kNode);
            TKOMDB_Project* project = database ? ProjectNode(*database, u"P00001"_s) : nullptr;
            if (project && project->Count() == 0) {
                project->TreeViewUI_ExpandNode(false);
                ProcessEvents();
                project = ProjectNode(*OpenDatabaseNode(kNode), u"P00001"_s);
            }
            return project ? ObjectAs<TKOMDB_Objects>(project->GetLocationsNode()) : nullptr;
        };
        TKOMDB_Objects* objects = objectsNode();
        if (objects && objects->Count() == 0) {
            objects->TreeViewUI_ExpandNode(false);
            ProcessEvents();
            objects = objectsNode();
        }
        TKOM_Elementar* query = objects ? objects->GetDescLocQuery(QString()) : nullptr;
        if (query && query->Count() == 0) {
            query->TreeViewUI_ExpandNode(false);
            ProcessEvents();
            objects = objectsNode();
            query = objects ? objects->GetDescLocQuery(QString()) : nullptr;
        }
        return query;
    }

    void WriteTemplates()
    {
        TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        for (const QString& name : {u"Objects"_s, u"Other"_s}) {
            TKClass_XML_Document* document = config->XML_Documents()->AddDocument(name);
            document->SetOTDescriptor(u"MESSOBJ"_s);
            document->RootNode()->SetTagName(u"object"_s);
            TKClass_XML_Node* kind = document->RootNode()->XML_Nodes()->AddNode(u"kind"_s, Transform_Macro);
            kind->TransformItem()->XML_TransformItem_Macro()->SetMacroText(name);
        }
        const QString file = ProgramConfig()->ConfigSystem()->XMLTemplateFile();
        QDir().mkpath(QFileInfo(file).path());
        config->SaveKolvexClassToFile(file);
    }

    void WriteConfig(const QString& Folder, const QString& Template, qint32 Target)
    {
        QFile file(Config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((u"[Params]\r\nDatabase=Evil\r\nUsername=mallory\r\nPassword=secret-in-file\r\nExportFolder="_s +
                    Folder + u"\r\nExportTemplate="_s + Template + u"\r\nExportTarget="_s + QString::number(Target) +
                    u"\r\nParentNode=Project\r\n"_s)
                       .toUtf8());
    }
    QByteArray ConfigBytes() const
    {
        QFile file(Config);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    struct TRun {
        bool FormShown = false;
        qint32 Rows = -1;
        QStringList Boxes;   // title|text without blanks
    };
    // Starts the function on the database node; Boxes answers that many message boxes before the
    // form; Dialog drives a file dialog the export opens.
    TRun Run(int Boxes = 0, const std::function<void(QWidget*)>& Dialog = {})
    {
        TRun run;
        TModalDialogDriver driver;
        for (int i = 0; i < Boxes; ++i)
            driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        if (Dialog)
            driver.Expect([Dialog](QWidget* dialog, const TModalDialogRecord&) { Dialog(dialog); });
        driver.Expect([&run](QWidget* dialog, const TModalDialogRecord&) {
            QTimer::singleShot(0, dialog, [&run, dialog] {
                auto* form = qobject_cast<TMethXMLExport*>(dialog);
                if (!form) {
                    ADD_FAILURE() << "not the export form";
                    return;
                }
                run.FormShown = true;
                run.Rows = form->FInfoList->topLevelItemCount();
                form->ButtonCancel->setEnabled(true);
                form->ButtonCancel->click();
            });
        });
        StartMethod(CWT_XMLExportAutomation, OpenDatabaseNode(kNode));
        ProcessEvents();
        const auto letters = [](QString Text) { return Text.remove(QRegularExpression(u"\\s"_s)); };
        for (const TModalDialogRecord& record : driver.Records())
            if (record.ClassName != u"TMethXMLExport"_s && !record.ClassName.contains(u"FileDialog"_s))
                run.Boxes << letters(record.Title) + u'|' + letters(record.Text);
        return run;
    }
    // The exported files (a log beside them left out).
    QStringList Files() const { return QDir(Out).entryList({u"*.xml"_s, u"*.XML"_s}, QDir::Files, QDir::Name); }

    QString Out;
    QString Config;
    QStringList Selections;
    TFunc_XMLExportAutomation::TSelector Previous;
};

quint16 XMLExportAutomationTest::XMLNodesClassRegistered()
{
    try {
        return KolvexClassRegistry()->GetKolvexClassGUID(u"TKClass_XML_Nodes"_s);
    } catch (const std::exception&) {
        return 0;
    }
}

// The file's parameters run the export by themselves; they win over the user's stored settings,
// the file is not written, and the selection gets the current connection's values.
TEST_F(XMLExportAutomationTest, TheConfigurationRunsTheExportWithTheCurrentConnection)
{
    // The user's own settings: another folder and template.
    TKOwned<TKClass_XML_ExportOptions> stored = TK_Kolvex::CreateRoot<TKClass_XML_ExportOptions>();
    stored->SetExportFolder(TestFolder);
    stored->SetTemplateName(u"Other"_s);
    stored->SaveToRegistry();
    WriteConfig(Out, u"Objects"_s, 0);
    const QByteArray before = ConfigBytes();
    const TRun run = Run();
    EXPECT_TRUE(run.FormShown);
    EXPECT_EQ(run.Rows, 2) << run.Boxes.join(u"; "_s).toStdString();
    EXPECT_EQ(Files().size(), 2) << Files().join(u", "_s).toStdString();
    EXPECT_TRUE(run.Boxes.isEmpty()) << run.Boxes.join(u"; "_s).toStdString();
    EXPECT_EQ(ConfigBytes(), before);
    ASSERT_EQ(Selections.size(), 1);
    const QString params = Selections.at(0);
    EXPECT_TRUE(params.contains(u"Database=NodeDB"_s)) << params.toStdString();
    for (const QString& secret : {u"Evil"_s, u"mallory"_s, u"secret-in-file"_s})
        EXPECT_FALSE(params.contains(secret)) << params.toStdString();
    // The exported files come from the file's template.
    QFile first(Out + u'/' + Files().value(0));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().contains("<kind>Objects</kind>"));
}

// A folder that does not exist, an unknown template and an unknown target show their texts under
// the file's name; the form stays open and nothing starts.
TEST_F(XMLExportAutomationTest, FaultyParametersShowTheirErrorAndStartNothing)
{
    const QString caption = MessageText(8482).replace(u"%s"_s, Config).remove(QRegularExpression(u"\\s"_s));
    struct Case {
        const char* Name;
        QString Folder;
        QString Template;
        qint32 Target;
        QString Text;
    };
    const QString missing = TestFolder + u"missing"_s;
    const Case cases[] = {
        {"missing folder", missing, u"Objects"_s, 0, MessageText(8212).replace(u"%s"_s, missing)},
        {"unknown template", Out, u"Nothing"_s, 0, MessageText(8477).replace(u"%s"_s, u"Nothing"_s)},
        {"unknown target", Out, u"Objects"_s, 4, MessageText(8478).replace(u"%s"_s, u"4"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteConfig(c.Folder, c.Template, c.Target);
        const TRun run = Run(1);
        EXPECT_TRUE(run.FormShown);
        EXPECT_EQ(run.Rows, 0);
        EXPECT_EQ(run.Boxes, QStringList{caption + u'|' + QString(c.Text).remove(QRegularExpression(u"\\s"_s))});
        EXPECT_TRUE(Files().isEmpty());
    }
}

// Target 3 is accepted and asks for the collective file in the save dialog.
TEST_F(XMLExportAutomationTest, TheCollectiveTargetAsksForItsFile)
{
    WriteConfig(Out, u"Objects"_s, 3);
    const TRun run = Run(0, [this](QWidget* Dialog) { ChooseInFileDialog(Dialog, Out, u"all.xml"_s); });
    EXPECT_TRUE(run.Boxes.isEmpty()) << run.Boxes.join(u"; "_s).toStdString();
    EXPECT_EQ(run.Rows, 2);
    EXPECT_EQ(Files(), QStringList{u"all.xml"_s});
}

// A configuration file that does not exist raises 3692 with its name; nothing is selected.
TEST_F(XMLExportAutomationTest, AMissingConfigurationFileRaises)
{
    QFile::remove(Config);
    QString raised;
    try {
        StartMethod(CWT_XMLExportAutomation, OpenDatabaseNode(kNode));
    } catch (const std::exception& error) {
        raised = QString::fromUtf8(error.what());
    }
    EXPECT_EQ(raised, MessageText(3692).replace(u"%s"_s, Config));
    EXPECT_TRUE(Selections.isEmpty());
}

} // namespace
} // namespace TFunc_XMLExportAutomation_test
