// The database report started from the database node of the main window as a user starts it:
// a template with a numeric, a date and a text parameter, a macro of the current date, an
// unknown macro and a picture placeholder, the editors filled, the run, the protocol and the
// saved report read back by Python; the form's rules; the protocol dialog and its CSV file.
#include "reports/frames/Meth_CreateDatabaseReport.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/TKFRM_InputPropertyValue.h"
#include "config/KolvexStartupSteps.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/CodePages.h"
#include "core/util/FormatSettings.h"
#include "reports/output/ReportExportLines.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "reports/frames/DLG_ShowODTChangeProtocol.h"
#include "reports/frames/ReportsFramesStart.h"
#include "reports/output/ReportsOutputStart.h"
#include "reports/output/TK_KolvexOpenDocumentText.h"
#include "tests/manager/Manager_fixture.h"
#include "tests/reports/output/ODTFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_CreateDatabaseReport_test {
namespace {

// One name serves three places that have to agree: the section and DB1 entry in KOLVEX.INI, the
// base name of the .sqlite file, and the lookup in DatabaseNode.
const QString kDB = u"ReportDB"_s;

// Queues Step for the next turn of the event loop, including the nested loop of a modal dialog. A
// click that opens a modal dialog does not return until that dialog closes, so the test cannot
// simply run on in a straight line.
void Later(QWidget* Context, std::function<void()> Step)
{
    // Context is the receiver of the timer, so a step still waiting when that widget is destroyed
    // is dropped and does not run on a dangling pointer.
    QTimer::singleShot(0, Context, std::move(Step));
}

// Works on Qt's own widget file dialog, whose children are found by their object names; a native
// dialog has no such children and would fail the assertions. A failed assertion leaves only this
// function, not the test.
void TypeAndAccept(QWidget* Dialog, const QString& File)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr) << Dialog->metaObject()->className();
    // The folder is set first and only the bare file name goes into the edit, so the dialog joins
    // the two into the full path.
    fileDialog->setDirectory(QFileInfo(File).absolutePath());
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(QFileInfo(File).fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // The button box holds Save or Open depending on the dialog's mode, and asking for the one it
    // lacks gives null. The template is picked in open mode, the target in save mode.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

// The value editor of the form's parameter panel for the value; none when it is not shown.
TKFRM_InputPropertyValue* EditorOf(TCreateDatabaseReport& Form, TKClass_InputPropertyValue* Value)
{
    // Matches by pointer, so Value has to be the very object held by the form's own
    // InputPropertiesValues; an equal value from elsewhere finds no editor.
    for (TKFRM_InputPropertyValue* editor : Form.m_ClassEditPanel->findChildren<TKFRM_InputPropertyValue*>())
        if (editor->Value() == Value)
            return editor;
    return nullptr;
}

// The main window with one SQLite project database and the report command registered at start.
class DatabaseReportTest : public KolvexManagerTest {
protected:
    // The order matters: startup steps, sample object types and KOLVEX.INI are in place before
    // StartWindow, and the database file is prepared before DatabaseNode expands the node that
    // opens it.
    void SetUp() override
    {
        KolvexManagerTest::SetUp();
        RegisterManagerStartupSteps(KolvexStartupSteps());
        RegisterConfigFramesStartupSteps(KolvexStartupSteps());
        RegisterReportsOutputStartupSteps(KolvexStartupSteps());
        RegisterReportsFramesStartupSteps(KolvexStartupSteps());
        // The frame classes as the program's start registers them.
        KolvexStartupSteps().Register(kstp_UserInterface, u"frame class registry"_s, &InitFrameClassRegistry,
                                      &FreeFrameClassRegistry, kstr_First + 1);
        // The late rank places this after the registry step of the same phase, which ranks just
        // behind the first; the classes need an existing registry to register in.
        KolvexStartupSteps().Register(kstp_UserInterface, u"frame classes"_s, &RegisterFrameClasses, {}, kstr_Last);
        WriteSampleObjectTypes(AppFolder);
        QFile ini(AppFolder + u"KOLVEX.INI"_s);
        // Truncate discards any earlier ini content, so ReportDB is the one project database
        // listed. An assertion failing here ends SetUp before there is a window.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write((u"[System]\r\nSysObjChange=1\r\n\r\n[SystemDataBases]\r\nDB1="_s + kDB + u"\r\n\r\n["_s + kDB
                   + u"]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s + TestFolder + kDB
                   + u".sqlite\r\n"_s)
                      .toUtf8());
        // Closing flushes the buffered text to disk, so that it is complete before the window
        // starts.
        ini.close();
        StartWindow();
        Window->Init_FirstActivate(false);
        Window->show();
        ProcessEvents();
        // The project database with its system tables, before anything opens it.
        ASSERT_TRUE(PrepareProjectDatabaseFile(TestFolder + kDB + u".sqlite"_s));
    }
    void TearDown() override
    {
        // Method forms are closed while the window that carries them still exists. The check
        // covers a SetUp that stopped before the window was started.
        if (Window)
            Window->MethodHandler().Methods().CloseAllKolvexMethods();
        KolvexManagerTest::TearDown();
    }
    // Expands the root before searching it, then expands and selects the database node, processing
    // events after each stage so the window can react. The selection is what the command's
    // presence in the method list depends on. Calling it repeatedly is fine, and the tests do so.
    TKOMDB_Database* DatabaseNode()
    {
        TKOMDB_Databases* root = Window->KOMDB_Databases();
        root->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        TKOMDB_Database* node = root->FindDatabaseByName(kDB);
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value; callers get null and have to check it.
        EXPECT_NE(node, nullptr);
        if (node) {
            node->TreeViewUI_ExpandNode(false);
            node->TreeViewUI_SelectNode();
            ProcessEvents();
        }
        return node;
    }
    // Double-clicks the method list's entry of the command.
    bool StartFromList()
    {
        for (int i = 0; i < Window->MethodListView->count(); ++i) {
            QListWidgetItem* item = Window->MethodListView->item(i);
            // The prefix match also accepts an entry whose caption carries more text after the
            // command's name.
            if (item->text() == GetResMessage(8386) || item->text().startsWith(GetResMessage(8386))) {
                // The signal is emitted directly instead of simulating the mouse. A form shown
                // modally runs inside this call, so the dialog expectations must be queued
                // beforehand, and true is returned only once the form has closed.
                Q_EMIT Window->MethodListView->itemDoubleClicked(item);
                ProcessEvents();
                return true;
            }
        }
        return false;
    }
    QStringList ListCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < Window->MethodListView->count(); ++i)
            captions.append(Window->MethodListView->item(i)->text());
        return captions;
    }
    QString File(const QString& Name) const { return TestFolder + Name; }
    void WriteTemplate(const QString& Name, const QStringList& Paragraphs)
    {
        // The picture entry is a bare eight-byte stub, enough because the tests look at the
        // reference to the picture and not at its pixels.
        ASSERT_TRUE(WriteODT(File(Name), ODTContent(Paragraphs), ODTStyles(),
                             {{u"Pictures/plan.png"_s, QByteArray("\x89PNG\r\n\x1a\n", 8)}}));
    }
};

TEST_F(DatabaseReportTest, TheReportIsFilledFromTheDatabaseNodeAndSaved)
{
    // The ampersand is already escaped because this text goes into the XML as it stands. The same
    // string is searched for in the saved content at the end, which shows that the run leaves this
    // placeholder unchanged.
    const QString image = u"<draw:frame draw:name=\"#Kolvex:getimage?LAYOUT=plan.klg&amp;ObjectID=1#\"><draw:image "
                          u"xlink:href=\"Pictures/plan.png\" xlink:type=\"simple\"/></draw:frame>"_s;
    // A parameter runs from its name to the closing bar and the text behind it stays: "Depth
    // NumParam?Final depth| m" with 12.5 entered becomes "Depth 12.500 m".
    WriteTemplate(u"template.odt"_s,
                  {u"Depth NumParam?Final depth| m"_s, u"Drilled DateParam?Drilled on|"_s,
                   u"Client TextParam?Client|"_s, u"Printed #Kolvex:getmakro$%SYSDATE$#"_s,
                   u"Bad #Kolvex:getmakro$%NOSUCH$#"_s, image});
    ASSERT_NE(DatabaseNode(), nullptr);
    ASSERT_TRUE(Window->MethodHandler().Methods().MethodList.HasMethod(CWT_CreateDatabaseReport))
        << ListCaptions().join(u", "_s).toStdString() << " open " << DatabaseNode()->IsOpen();

    TModalDialogDriver driver(8000);
    QString caption, fileLabel, targetLabel;
    // Each flag starts as the opposite of the value expected later, so a dialog step that never
    // ran fails the test instead of passing unnoticed.
    bool okBefore = true, okAfterTemplate = true, okAfterTarget = false;
    int initialHeight = 0, heightWithParams = 0, panelHeight = 0;
    qsizetype parameters = 0;
    QStringList rows, counts;
    bool executeEnabled = false;
    // Expectations are consumed in the order the dialogs open: the form, the template file, the
    // target file, the protocol, the closing message. The handlers write to locals by reference,
    // which holds because the form has closed before StartFromList returns.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TCreateDatabaseReport*>(dialog);
        ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
        caption = record.Title;
        okBefore = form->ButtonOK->isEnabled();
        initialHeight = form->height();
        // Deferred so that this handler returns first and the driver is free to serve the file
        // dialog that the click opens. The click comes back after that dialog has closed, so the
        // label and heights read next already reflect the template.
        Later(form, [&, form] {
            QTest::mouseClick(form->SpeedSelFile1, Qt::LeftButton);
            fileLabel = form->lbl_FileOpen->text();
            okAfterTemplate = form->ButtonOK->isEnabled();
            heightWithParams = form->height();
            panelHeight = form->m_ClassEditPanel->FrameHandler()->InputFramesHeight();
            Later(form, [&, form] {
                QTest::mouseClick(form->SpeedSelFile2, Qt::LeftButton);
                targetLabel = form->lbl_FileOpen2->text();
                okAfterTarget = form->ButtonOK->isEnabled();
                TKClass_InputPropertiesValues* values = form->m_KolvexODT->InputPropertiesValues();
                parameters = values->Count();
                for (TKClass_InputPropertyValue* value : values->Values()) {
                    TKFRM_InputPropertyValue* editor = EditorOf(*form, value);
                    ASSERT_NE(editor, nullptr);
                    ASSERT_TRUE(editor->isVisible());
                    const TInputPropertyType type = value->PropertyDefinitions()->PropertyType();
                    // Numeric and date parameters share the numeric editor, and the date is
                    // entered as the day number 46372. The text holds an ampersand and angle
                    // brackets to check that they are escaped in the XML.
                    if (type == iptp_text)
                        QTest::keyClicks(editor->EditText(), u"Sand & gravel <2 mm>"_s);
                    else
                        QTest::keyClicks(editor->NumericValueEdit(), type == iptp_numeric ? u"12.5"_s : u"46372"_s);
                }
                Later(form, [&, form] {
                    // This click spans the protocol and the closing message. The form stays open
                    // after a run, so a further step has to press Cancel; without it StartFromList
                    // would not return.
                    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
                    Later(form, [form] { QTest::mouseClick(form->ButtonCancel, Qt::LeftButton); });
                });
            });
        });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, File(u"template.odt"_s)); });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, File(u"report.odt"_s)); });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* protocol = qobject_cast<TDlg_ShowODTChangeProtocol*>(dialog);
        ASSERT_NE(protocol, nullptr) << dialog->metaObject()->className();
        for (int i = 0; i < protocol->LV->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = protocol->LV->topLevelItem(i);
            // The number in front is the entry's severity kept as item data, 2 for an error and 0
            // for a success. The rows are collected before the click, while the dialog is still
            // open.
            rows.append(item->data(0, Qt::UserRole).toString() + u'|' + item->text(1) + u'|' + item->text(2));
        }
        counts = {protocol->L1->text(), protocol->L2->text(), protocol->L3->text()};
        executeEnabled = protocol->ButtonOK->isEnabled();
        QTest::mouseClick(protocol->ButtonOK, Qt::LeftButton);
    });
    driver.ExpectClick(u"OK"_s);
    ASSERT_TRUE(StartFromList()) << ListCaptions().join(u", "_s).toStdString();
    ProcessEvents();

    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 5);
    EXPECT_EQ(caption, GetResMessage(8386));
    EXPECT_FALSE(okBefore);
    EXPECT_EQ(fileLabel, File(u"template.odt"_s));
    // A template alone does not enable OK; the target file has to be chosen as well.
    EXPECT_FALSE(okAfterTemplate);
    EXPECT_TRUE(okAfterTarget);
    EXPECT_EQ(targetLabel, File(u"report.odt"_s));
    EXPECT_EQ(parameters, 3);
    EXPECT_GT(panelHeight, 0);
    // The form grows by exactly the height of the parameter editors.
    EXPECT_EQ(heightWithParams, initialHeight + panelHeight);
    // The error comes first although its macro stands after %SYSDATE in the template. The three
    // parameters and the picture produce no entries, so two rows remain.
    EXPECT_EQ(rows, (QStringList{u"2|#Kolvex:getmakro$%NOSUCH$#|"_s + GetResMessageFmt(8601, {u"$%NOSUCH$"_s}),
                                 u"0|#Kolvex:getmakro$%SYSDATE$#|"_s + GetResMessage(1043)}));
    EXPECT_EQ(counts, (QStringList{GetResMessage(8396) + u": 1"_s, GetResMessage(8397) + u": 0"_s,
                                   GetResMessage(8398) + u": 1"_s}));
    // An error entry does not block the run; the user may still execute it.
    EXPECT_TRUE(executeEnabled);
    // The box wraps long texts.
    EXPECT_EQ(TModalDialogDriver::Compact(driver.Records()[4].Text),
              TModalDialogDriver::Compact(GetResMessageFmt(1736, {File(u"report.odt"_s)})));

    const QJsonObject read = ReadODT(File(u"report.odt"_s));
    const QJsonArray entries = read[u"entries"_s].toArray();
    ASSERT_FALSE(entries.isEmpty());
    // The OpenDocument format wants mimetype as the first entry of the archive and uncompressed,
    // so that the file type can be recognised from its leading bytes.
    EXPECT_EQ(entries[0][u"name"_s].toString(), u"mimetype"_s);
    EXPECT_TRUE(entries[0][u"stored"_s].toBool());
    EXPECT_EQ(read[u"mimetype"_s].toString(), u"application/vnd.oasis.opendocument.text"_s);
    ASSERT_TRUE(read[u"wellFormed"_s].toBool()) << read[u"error"_s].toString().toStdString();
    const QString text = read[u"text"_s].toString();
    EXPECT_TRUE(text.contains(u"Depth 12.500 m"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Drilled 46372"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Client Sand & gravel <2 mm>"_s)) << text.toStdString();
    // Only the macros leave styled spans, and these follow the order of the template, success
    // before error, the reverse of the protocol.
    const QJsonArray spans = read[u"spans"_s].toArray();
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0][u"style"_s].toString(), u"KolvexReplaceSuccess"_s);
    EXPECT_EQ(spans[0][u"text"_s].toString(), u"#Kolvex:getmakro$%SYSDATE$#"_s);
    EXPECT_EQ(spans[1][u"style"_s].toString(), u"KolvexErrorMessage"_s);
    const QString content = read[u"content"_s].toString();
    EXPECT_TRUE(content.contains(TKCLASS_KolvexOpenDocumentText::ErrorStyle));
    EXPECT_TRUE(content.contains(TKCLASS_KolvexOpenDocumentText::SuccessStyle));
    EXPECT_TRUE(content.contains(image));
    EXPECT_TRUE(QFileInfo(File(u"template.odt"_s)).isFile());
    EXPECT_EQ(Window->MethodHandler().Methods().FindMethodForm(CWT_CreateDatabaseReport), nullptr);
}

// Creates the form directly, without the method list or a modal loop, so a test can call its
// methods and set its fields between clicks.
class DatabaseReportFormTest : public DatabaseReportTest {
protected:
    void TearDown() override
    {
        // A test may already have freed the form; the QPointer is then null and nothing is freed
        // twice. Events are processed afterwards so that a deferred deletion finishes before the
        // window goes.
        if (Form)
            Form->Free();
        ProcessEvents();
        DatabaseReportTest::TearDown();
    }
    TCreateDatabaseReport* Open()
    {
        Form = static_cast<TCreateDatabaseReport*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TCreateDatabaseReport>(), Window, nullptr));
        // The form is told that it is modal but is opened with show, which returns at once and
        // leaves control with the test.
        Form->MShowType = CWS_Modal;
        // Hands the form its database node, as a selection in the tree would; the captions are set
        // afterwards, before the form is shown.
        EXPECT_TRUE(Form->TreeViewChange(DatabaseNode()));
        Form->LanguageChanged();
        Form->show();
        ProcessEvents();
        return Form;
    }
    QPointer<TCreateDatabaseReport> Form;
};

TEST_F(DatabaseReportFormTest, MissingValuesStopTheRunAndTwoRunsFillTheTemplateAsOpened)
{
    WriteTemplate(u"plain.odt"_s, {u"no placeholders"_s});
    WriteTemplate(u"value.odt"_s, {u"Borehole TextParam?Name| NumParam?Depth|"_s});
    TCreateDatabaseReport* form = Open();
    EXPECT_EQ(form->lbl_FileOpen->text(), GetResMessage(8389));
    const int initial = form->height();
    // Without placeholders there are no editors, so the panel has height 0 and the form keeps its
    // size.
    form->OpenTemplate(File(u"plain.odt"_s));
    EXPECT_EQ(form->height(), initial);
    EXPECT_EQ(form->PNParams->height(), 0);
    EXPECT_FALSE(form->ButtonOK->isEnabled());

    form->OpenTemplate(File(u"value.odt"_s));
    // Writing the field bypasses the file dialog, so the button state has to be refreshed by hand
    // in the next line.
    form->m_FileNameTarget = File(u"first.odt"_s);
    form->SetControlStatus();
    ASSERT_TRUE(form->ButtonOK->isEnabled());
    // Nothing entered: the message, nothing written.
    TModalDialogDriver refusal;
    refusal.ExpectClick(u"OK"_s);
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    ProcessEvents();
    // Exactly one dialog appeared, so the missing values stop the run before the protocol is
    // shown.
    ASSERT_EQ(refusal.Records().size(), 1);
    EXPECT_EQ(refusal.Records()[0].Text, GetResMessage(8603));
    EXPECT_EQ(refusal.Records()[0].Title, GetResMessage(8386));
    EXPECT_FALSE(QFileInfo::exists(File(u"first.odt"_s)));

    TKClass_InputPropertiesValues* values = form->m_KolvexODT->InputPropertiesValues();
    ASSERT_EQ(values->Count(), 2);
    // The flag says whether the protocol is executed or cancelled. The target can be switched
    // without refreshing the buttons, since OK is already enabled.
    for (const auto& [target, name, run] : {std::tuple{u"first.odt"_s, u"B1"_s, true}, std::tuple{u"second.odt"_s, u"B2"_s, true},
                                            std::tuple{u"third.odt"_s, u"B3"_s, false}}) {
        SCOPED_TRACE(name.toStdString());
        // The numeric parameter is collected first.
        values->Value(0)->SetRealValue(3);
        values->Value(1)->SetInputValue(name);
        form->m_FileNameTarget = File(target);
        TModalDialogDriver driver;
        // Cancel in the protocol leaves the target untouched.
        driver.ExpectClick(run ? GetResMessage(3526) : GetResMessage(1652));
        if (run)
            driver.ExpectClick(u"OK"_s);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (run) {
            // The second pass proves that each run starts from the template as opened: had it
            // worked on the first result, the placeholders would be gone and the text would still
            // read B1.
            EXPECT_EQ(ReadODT(File(target))[u"text"_s].toString(), u"Borehole "_s + name + u" 3.000"_s);
        } else {
            EXPECT_FALSE(QFileInfo::exists(File(target)));
        }
        EXPECT_EQ(form->m_KolvexODT->ODTChangeProtocols()->Count(), 0);
    }
    // The path is copied before the form is freed, because the document object is reached through
    // the form. The extracted files stay for as long as the form lives and are removed with it.
    const QString folder = form->m_KolvexODT->ExtractFolder();
    EXPECT_TRUE(QFileInfo::exists(folder));
    form->Free();
    ProcessEvents();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// One error, no warning, two successes: the error first, the counts; the CSV file one line per
// entry, its line breaks blanks, fields quoted as needed, in the system code page.
TEST_F(DatabaseReportFormTest, TheProtocolListsErrorsFirstAndIsSavedAsCSV)
{
    // The list separator depends on the regional settings, so the expected file is built from it.
    // Placing it inside a field forces that field to be quoted.
    const QChar separator = FormatSettings().ListSeparator;
    const QString withSeparator = u"#b"_s + separator + u"c#"_s;
    TKOwned<TKClass_ODTChangeProtocols> protocol = TK_Kolvex::CreateRoot<TKClass_ODTChangeProtocols>();
    // Added as success, error, success: the error has to move to the front while the two successes
    // keep their order.
    protocol->AddEntry(u"#a#"_s, u"done"_s, odtmt_ProduceMakro, odtmet_success);
    protocol->AddEntry(withSeparator, u"first line\r\nsecond \"quoted\""_s, odtmt_ProduceText, odtmet_error);
    protocol->AddEntry(u"#ä#"_s, u"done"_s, odtmt_ProduceMakro, odtmet_success);
    auto* dialog = TKolvexSubForm::Create<TDlg_ShowODTChangeProtocol>(Window);
    dialog->LanguageChanged();
    dialog->SetProtocol(protocol.get(), false);
    QStringList order;
    for (int i = 0; i < dialog->LV->topLevelItemCount(); ++i)
        order.append(dialog->LV->topLevelItem(i)->text(1));
    EXPECT_EQ(order, (QStringList{withSeparator, u"#a#"_s, u"#ä#"_s}));
    EXPECT_EQ(dialog->L1->text(), GetResMessage(8396) + u": 2"_s);
    EXPECT_EQ(dialog->L2->text(), GetResMessage(8397) + u": 0"_s);
    EXPECT_EQ(dialog->L3->text(), GetResMessage(8398) + u": 1"_s);
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
    EXPECT_EQ(dialog->ButtonOK->text(), GetResMessage(3526));
    dialog->SaveToFile(File(u"protocol.csv"_s));
    QFile file(File(u"protocol.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line holds the message first and the placeholder second, with no header line. The line
    // break became one blank, the inner quotes are doubled, and the plain fields stay unquoted.
    const QString expected = u"\"first line second \"\"quoted\"\"\""_s + separator + u'"' + withSeparator + u'"'
        + u"\r\ndone"_s + separator + u"#a#\r\ndone"_s + separator + u"#ä#\r\n"_s;
    // The file is read without text mode, so the carriage returns are compared too; the umlaut
    // shows whether the right code page was written.
    EXPECT_EQ(DecodeSystemCodePage(file.readAll()), expected);
    // The protocol itself is affected, not just the view: the error added second is now entry 0,
    // and its text has lost the line break.
    EXPECT_EQ(protocol->Entry(0)->ProtocolText(), u"first line second \"quoted\""_s);
    // The same dialog takes the protocol again, this time with the flag that leaves it for viewing
    // only, with OK disabled.
    dialog->SetProtocol(protocol.get(), true);
    EXPECT_FALSE(dialog->ButtonOK->isEnabled());
    dialog->Free();
}

} // namespace
} // namespace Meth_CreateDatabaseReport_test
