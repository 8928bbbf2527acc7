// "Import documents" on an object query of the main window: the node check, the controls as the
// document type and the choices enable them, the description lists, the parameters handed to
// the query's import and the real import into the archives, and the core-photo formats from
// "CoreRegEx.cfg": loaded, previewed, edited, missing, and downloaded from a local HTTPS server.

#include "exchange/imports/frames/Meth_ImportDocuments.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/TK_DocImportDepths.h"
#include "documents/TK_DocumentImportRegExStandards.h"
#include "documents/manager/DocumentsManagerStart.h"
#include "documents/manager/TDlgAddADCReg.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "graphics/map/frames/FRM_DocImportDepths.h"
#include "graphics/map/frames/GraphicsMapFrames.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/documents/manager/DocumentDescriptionTypes_fixture.h"
#include "tests/exchange/commands/HttpsServer_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace Meth_ImportDocuments_test {
namespace {

// The form with the query's import recorded instead of run; with Fail set it writes a line and
// raises an error.
class TRecordingImportDocuments : public TMethImportDocuments {
    Q_OBJECT
public:
    using TMethImportDocuments::TMethImportDocuments;
    // Static because the main window creates the form from its registered class, so a test has no
    // instance of its own to ask once the form has closed. The list outlives the form and is
    // cleared in SetUp.
    static inline QList<TDocumentImportParams> Calls;
    static inline bool Fail = false;

protected:
    // The call is recorded and the protocol line is written before the error is raised. A failed
    // import therefore counts in Calls too, and its protocol has one line to show.
    void ImportDocumentFiles(TKClass_KQQuery&, const TDocumentImportParams& Params, TStringList& Protocol) override
    {
        Calls.append(Params);
        Protocol.Add(u"recorded"_s);
        if (Fail)
            throw EKolvexError::CreateStr(u"import failed"_s);
    }
};

// The name group takes capital letters and digits but no underscore, so the first underscore ends
// the name. "B1_1.0_2.0" gives OBJECTNAME "B1", DEPTHFROM "1.0" and DEPTHTO "2.0".
const QString kExpression = u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>[0-9.]+)_(?<DEPTHTO>[0-9.]+)"_s;

// Fixture with a project of two boreholes, two document description types, an archive
// configuration held in memory and a temporary folder of files whose names begin with the
// boreholes' names. Its helpers start the command, drive the modal dialogs and read back what was
// stored.
class ImportDocumentsTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override
    {
        RegisterExchangeImportsFramesStartupSteps(Steps);
        RegisterDocumentsManagerStartupSteps(Steps);
        RegisterGraphicsMapFramesStartupSteps(Steps);
        // The frame classes as the program's start registers them.
        Steps.Register(kstp_UserInterface, u"frame class registry"_s, &InitFrameClassRegistry, &FreeFrameClassRegistry,
                       kstr_First + 1);
        // The registry is created at kstr_First + 1 and the classes enter it at kstr_Last of the
        // same step group. This step has no counterpart for shutdown, since freeing the registry
        // belongs to the step above.
        Steps.Register(kstp_UserInterface, u"frame classes"_s, &RegisterFrameClasses, {}, kstr_Last);
    }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // An ASSERT that fails in the base class returns from the base SetUp but not from this
        // one. Without this check the lines below would run on a database that was not set up.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFiles.isValid());
        CreateProject(u"P00001"_s, u"Site A"_s);
        B1 = AddObject(u"BOHRUNG"_s);
        B2 = AddObject(u"BOHRUNG"_s);
        // The import maps files to objects through the field SHORTNAME, so these names have to
        // match the beginnings of the file names written below.
        for (const auto& [id, name] : {std::pair{B1, u"B1"_s}, std::pair{B2, u"B2"_s}})
            RunSql(u"UPDATE "_s + Table(u"LOC_BH_HEAD"_s) + u" SET SHORTNAME = '"_s + name + u"' WHERE LOCID = "_s +
                   QString::number(id));
        // BHIMG is the ordinary description, AD_DEPTH one of those offered for core photos.
        // ED_DEPTH is left unregistered, so with core photos the list has a single entry.
        Database()->DatabaseOTD().AddObjectType(*DescriptionTypes(u"BHIMG"_s, u"Borehole image"_s), u"BHIMG"_s, false);
        Database()->DatabaseOTD().AddObjectType(*DescriptionTypes(u"AD_DEPTH"_s, u"Core photo"_s), u"AD_DEPTH"_s, false);
        Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        // Each type stands for one state of the form. JPG fixes zip on, forbids overwriting and
        // allows one description. TXT leaves zip free, allows overwriting, names no description
        // and so offers both, and limits the size to 7 KB. TIF fixes zip off and names a
        // description that is not registered. PNG can be neither stored nor linked, so it cannot
        // be added.
        ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\n[DocumentTypes]\r\n1=JPG\r\n2=TXT\r\n3=TIF\r\n4=PNG\r\n"
                          u"[JPG]\r\nCompression=TRUE\r\nDescription=BHIMG\r\nEditDocument=FALSE\r\nMaxDBDocSize=10\r\n"
                          u"[TXT]\r\nEditDocument=TRUE\r\nMaxDBDocSize=7\r\n"
                          u"[TIF]\r\nCompression=FALSE\r\nDescription=OTHER\r\n"
                          u"[PNG]\r\nStoreInDB=FALSE\r\nLinkToFile=FALSE\r\n"_s);
        // Photos: two in the folder, one in a subfolder; texts named after the objects.
        QDir(FFiles.path()).mkpath(u"sub"_s);
        // "B2_0.5_1.5.JPG" has its extension in capitals and must still be found for "jpg";
        // "notes.doc" must not be counted for "txt". Each file holds its own name as content, so a
        // stored document tells which file it came from.
        for (const QString& name : {u"B1_1.0_2.0.jpg"_s, u"B2_0.5_1.5.JPG"_s, u"sub/B1_2.0_3.0.jpg"_s, u"B1.txt"_s,
                                    u"B2.txt"_s, u"notes.doc"_s})
            Write(FFiles.filePath(name), name.toUtf8());
        QFile::remove(ConfigFile());
        // The recording members are static and would otherwise carry calls, or a switched-on
        // error, from one test into the next.
        TRecordingImportDocuments::Calls.clear();
        TRecordingImportDocuments::Fail = false;
    }
    void TearDown() override
    {
        QFile::remove(ConfigFile());
        ObjectCommandsTest::TearDown();
    }

    // A failed ASSERT leaves this helper but not the calling test, which goes on and fails at its
    // later checks. The bytes are flushed when the file object is destroyed at the end, so callers
    // can read the file at once.
    static void Write(const QString& File, const QByteArray& Bytes)
    {
        QFile file(File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }
    void RunSql(const QString& Sql)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString() << ' ' << Sql.toStdString();
    }
    // Feeds the type definitions from text in memory, so no configuration file is needed. The
    // database hands the definitions out as const, and the cast is what lets the test replace
    // them.
    void ReadArchiveConfig(const QString& Text)
    {
        TExtMemIniFile ini;
        ini.SetStringsFromString(Text);
        const_cast<TADCObjectTypeDefs*>(Database()->DOCUMENTS_GetObjectTypeDefs())->ReadFromConfigFile(ini);
    }
    static QString ConfigFolder() { return ProgramConfig()->ConfigSystem()->ConfigFolder(); }
    static QString ConfigFile() { return QDir(ConfigFolder()).filePath(u"CoreRegEx.cfg"_s); }
    // The import formats as a class stream: "Plain" and the default "Core".
    static QByteArray FormatBytes()
    {
        // The bytes come from the class's own saving, so the tests need not know how the stream is
        // laid out.
        TKOwned<TKClass_DocumentImportRegExStandards> formats =
            TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
        TKClass_DocumentImportRegExStandard* plain = formats->AddFormat();
        plain->SetName(u"Plain"_s);
        plain->SetRegEx(u"(?<OBJECTNAME>[A-Z0-9]+)-(?<DEPTHFROM>[0-9.]+)-(?<DEPTHTO>[0-9.]+)"_s);
        // "Core" is added after "Plain" but is listed before it. An expected list of Core, Plain
        // therefore shows sorting by name and not the order of storage.
        TKClass_DocumentImportRegExStandard* core = formats->AddFormat();
        core->SetName(u"Core"_s);
        core->SetRegEx(kExpression);
        core->SetIsDefault(true);
        // Saving goes to a file, so the bytes take the way through a temporary folder. The file
        // object is declared after the folder and is destroyed first, which closes the file before
        // the folder is removed.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"formats.cfg"_s);
        formats->SaveKolvexClassToFile(file);
        QFile stored(file);
        stored.open(QIODevice::ReadOnly);
        return stored.readAll();
    }
    static QStringList Listed(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items.append(Box->itemText(i));
        return items;
    }
    static QStringList Column(const QTreeWidget* Tree, int Index)
    {
        QStringList items;
        for (int i = 0; i < Tree->topLevelItemCount(); ++i)
            items.append(Tree->topLevelItem(i)->text(Index));
        return items;
    }
    static void SelectField(TMethImportDocuments& Form, const QString& Field)
    {
        // Column 1 holds the field's name. The name may occur more than once, so the first match
        // is taken; no match at all is a failure. For descriptions the helper below is stricter
        // and wants exactly one match.
        const QList<QTreeWidgetItem*> items = Form.DestFields->findItems(Field, Qt::MatchExactly, 1);
        ASSERT_FALSE(items.isEmpty()) << Field.toStdString();
        Form.DestFields->setCurrentItem(items.first());
    }
    static void SelectDescription(TMethImportDocuments& Form, const QString& Descriptor)
    {
        const QList<QTreeWidgetItem*> items = Form.DescView->findItems(Descriptor, Qt::MatchExactly, 1);
        ASSERT_EQ(items.size(), 1) << Descriptor.toStdString();
        Form.DescView->setCurrentItem(items.first());
    }
    // Types the extension and leaves the edit with Enter.
    static void TypeExtension(TMethImportDocuments& Form, const QString& Extension)
    {
        Form.tbx_FileType->setFocus();
        // Selecting the old text makes the typed characters replace it. Without this they would be
        // added to it and be cut off at the edit's limit of three characters.
        Form.tbx_FileType->selectAll();
        QTest::keyClicks(Form.tbx_FileType, Extension);
        QTest::keyClick(Form.tbx_FileType, Qt::Key_Return);
    }
    // The form filled for an import of the extension's files with the field SHORTNAME.
    void Fill(TMethImportDocuments& Form, const QString& Extension)
    {
        // No description is chosen here, so with "txt", which offers two, OK stays disabled until
        // the caller picks one. With "jpg" the single entry is selected by the form itself.
        TypeExtension(Form, Extension);
        Form.SetSourceDir(FFiles.path());
        SelectField(Form, u"SHORTNAME"_s);
        QTest::keyClicks(Form.tbx_Path, u"\\Imported"_s);
    }

    // Starts the command from the query node of all objects; Work runs on the open form, which
    // is cancelled afterwards unless Work closed it.
    void Run(const std::function<void(TMethImportDocuments&)>& Work, bool CancelAfter = true)
    {
        TKOMDB_ObjectQuery* node = QueryNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(8324))) << OfferedCommands().join(u',').toStdString();
        // The form is modal, so StartOffered returns when it has closed. What is to happen on the
        // form must therefore be handed to the driver before the command is started.
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // Work may close the form with OK, after which it may be gone. The guarded pointer
            // becomes null then, and the cancel below is left out.
            QPointer<TMethImportDocuments> form = qobject_cast<TMethImportDocuments*>(dialog);
            ASSERT_NE(form, nullptr);
            Work(*form);
            // The click is put into the event loop, so it runs after this action has returned and
            // not from inside it. With the form as context object the timer is dropped if the form
            // is destroyed first. Callers whose Work ends with OK pass false for CancelAfter.
            if (CancelAfter && form)
                QTimer::singleShot(0, form, [form] { form->ButtonCancel->click(); });
        });
        ASSERT_TRUE(StartOffered(MessageText(8324)));
        ProcessEvents();
        // Two opposite failures are checked: a dialog nobody expected, and an expected dialog that
        // did not open.
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // Clicks the button; the dialogs it opens meet the actions in order.
    static QList<TModalDialogRecord> ClickWith(QAbstractButton* Button, const QList<TModalDialogDriver::TAction>& Actions)
    {
        // A driver of its own, because the one in Run is still inside the action that calls Work.
        // The actions are queued before the click, since the click blocks while its dialogs are
        // open.
        TModalDialogDriver inner;
        for (const TModalDialogDriver::TAction& action : Actions)
            inner.Expect(action);
        // The click returns when its dialogs are closed.
        QTest::mouseClick(Button, Qt::LeftButton);
        for (const TModalDialogRecord& record : inner.Unexpected())
            ADD_FAILURE() << "unexpected dialog " << record.Title.toStdString() << ": " << record.Text.toStdString();
        EXPECT_EQ(inner.PendingActions(), 0);
        return inner.Records();
    }
    // Builds an action that copies the protocol's lines and closes the dialog with OK. Lines and
    // Size are written when the dialog opens, so the caller's variables must live until the click
    // has returned. Size is read before the closing click; null leaves it out.
    static TModalDialogDriver::TAction ReadProtocol(QStringList& Lines, QSize* Size = nullptr)
    {
        return [&Lines, Size](QWidget* dialog, const TModalDialogRecord&) {
            auto* protocol = qobject_cast<TDlgShowProtokoll*>(dialog);
            ASSERT_NE(protocol, nullptr);
            // Empty parts are skipped so that a line break at the end adds no entry: "recorded"
            // followed by a break gives a list of one.
            Lines = protocol->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            if (Size)
                *Size = protocol->size();
            QTest::mouseClick(protocol->ButtonOK, Qt::LeftButton);
        };
    }
    // Reads the archive entries of one object from the database, finds the document by name and
    // then loads its content, which is a separate step. A missing document and a document without
    // data both give an empty array, so comparing with the expected content fails in either case.
    QByteArray StoredData(qint32 LocID, const QString& Name)
    {
        TADCObjects owner;
        owner.PRJID = u"P00001"_s;
        owner.INVID = InvID(LocID);
        Database()->DOCUMENTS_GetADCObjects(owner);
        TADCObject* document = owner.FindFirstDokumentByName(Name);
        if (!document)
            return {};
        Database()->DOCUMENTS_ReadDocumentData(*document, true);
        return document->ADC_DATA ? document->ADC_DATA->Bytes() : QByteArray();
    }

    // The source folder of the imports. It is removed together with the fixture object, after
    // TearDown.
    QTemporaryDir FFiles;
    qint16 B1 = 0;
    qint16 B2 = 0;
};

// Without general-data fields in the database's object types the command says so under
// "Objects" and does not open.
TEST_F(ImportDocumentsTest, ADatabaseWithoutGeneralDataFieldsRefusesTheCommand)
{
    TKOMDB_ObjectQuery* node = QueryNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(MessageText(8324)));
    // The general-data tables become tables of another kind.
    QList<TKClass_TableDescription*> changed;
    TKClass_TableStructures* structures = Database()->DatabaseOTD().GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        auto* structure = static_cast<TKClass_TableStructure*>(structures->CollectionItemClass(i));
        // Table type 1 marks the general-data tables. The changed descriptions are remembered so
        // that exactly these get their type back below.
        if (structure->Description()->Tab_Type() == 1) {
            structure->Description()->SetTab_Type(99);
            changed.append(structure->Description());
        }
    }
    // If no table had been changed, the command would open as usual and the test would not meet
    // the case it is about.
    ASSERT_FALSE(changed.isEmpty());
    // This driver expects no dialog, so any that opens appears in its records or among the
    // unexpected ones, and both must be empty.
    TModalDialogDriver driver;
    Progress.Notices.clear();
    ASSERT_TRUE(StartOffered(MessageText(8324)));
    ProcessEvents();
    // The types are put back before the results are checked, so a failed check below cannot leave
    // the structures changed.
    for (TKClass_TableDescription* description : changed)
        description->SetTab_Type(1);
    EXPECT_TRUE(driver.Records().isEmpty() && driver.Unexpected().isEmpty()) << "the form does not open";
    EXPECT_EQ(Window->FindMethodForm(CWT_DocumentImport), nullptr);
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices.first().Msg, MessageText(8327));
    EXPECT_EQ(Progress.Notices.first().Caption, MessageText(2330));
}

// The texts, the general-data fields, and the controls as the document type and the choices
// enable them.
TEST_F(ImportDocumentsTest, TheDocumentTypeAndTheChoicesEnableTheControls)
{
    Run([&](TMethImportDocuments& form) {
        EXPECT_EQ(form.windowTitle(), MessageText(8324));
        EXPECT_EQ(form.grp_Files->title(), MessageText(2845) + u" 1: "_s + MessageText(2189));
        EXPECT_EQ(form.grp_Docs->title(), MessageText(2845) + u" 4: "_s + MessageText(3847));
        EXPECT_EQ(form.tbx_DocName->text(), MessageText(2891));
        EXPECT_EQ(form.lbl_Chose->text(), MessageText(2491));
        EXPECT_EQ(form.spd_Info->toolTip(), MessageText(5578));
        EXPECT_EQ(form.spd_SetDefaultRegEx->toolTip(), MessageText(5587));
        EXPECT_FALSE(form.SpeedSelDir->toolTip().isEmpty());
        EXPECT_FALSE(form.spd_Info->icon().isNull());
        EXPECT_TRUE(Column(form.DestFields, 1).contains(u"SHORTNAME"_s));
        // Both controls belong to the core-photo option, which is off when the form opens. The
        // next test ticks cbx_depth and finds spd_Info enabled.
        EXPECT_FALSE(form.spd_Info->isEnabled());
        EXPECT_FALSE(form.ddl_RegExStandards->isEnabled());
        EXPECT_EQ(form.tbx_FileType->maxLength(), 3);
        EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()))
            << "inside the screen";
        // The extension through the edit's button: the input dialog at the edit.
        QString prompt;
        ClickWith(form.tbx_FileType->Button(), {[&](QWidget* dialog, const TModalDialogRecord&) {
                      auto* input = qobject_cast<TFRM_Dlg_String*>(dialog);
                      ASSERT_NE(input, nullptr);
                      // If the dialog has no label, the prompt stays empty and the check after the
                      // click reports it, while the dialog is still answered and closed.
                      if (auto* label = input->findChild<QLabel*>())
                          prompt = label->text();
                      input->EDString->setText(u"txt"_s);
                      input->BtOK->click();
                  }});
        EXPECT_TRUE(prompt.contains(MessageText(4400))) << prompt.toStdString();
        EXPECT_EQ(form.ImportParams().FileExtension, u"txt"_s);
        EXPECT_FALSE(form.DescView->isHidden());

        // Link is the choice made after the extension is typed; the fields after it are the states
        // expected then. TypeError and Register exclude each other, and the description list is
        // expected when neither is set.
        struct TCase {
            const char* Name;
            QString Extension;
            bool Link;
            bool Zip, ZipEnabled, OverwriteEnabled, TypeError, Register;
        };
        // The two "txt" rows differ in the link alone: as a file its zip box can be changed, as a
        // link it is off and disabled, while overwriting stays possible in both.
        const TCase cases[] = {
            {"zip fixed on, overwrite not allowed", u"jpg"_s, false, true, false, false, false, false},
            {"zip free, overwrite allowed", u"txt"_s, false, false, true, true, false, false},
            {"a link: no zip", u"txt"_s, true, false, false, true, false, false},
            {"zip fixed off, no registered description", u"tif"_s, false, false, false, true, false, true},
            {"a type that cannot be added", u"png"_s, false, false, false, false, true, false},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            // Each case starts from a stored file with zip off. After the "jpg" row zip is ticked
            // and disabled; without the reset the tick could stay for "txt", where the box is free
            // and expected to be empty.
            form.rbt_SaveAsFile->click();
            form.cbx_Zip->setChecked(false);
            TypeExtension(form, c.Extension);
            if (c.Link)
                form.rbt_SaveAsLink->click();
            EXPECT_EQ(form.tbx_FileType->text(), c.Extension);
            EXPECT_EQ(form.cbx_Zip->isChecked(), c.Zip);
            EXPECT_EQ(form.cbx_Zip->isEnabled(), c.ZipEnabled);
            EXPECT_EQ(form.cbx_Overwrite->isEnabled(), c.OverwriteEnabled);
            // isVisibleTo asks whether the control would be seen if the form were shown, so the
            // answer depends on the control and the parents between it and the form, not on the
            // form's own state.
            EXPECT_EQ(form.lbl_FileTypeError->isVisibleTo(&form), c.TypeError);
            EXPECT_EQ(form.pan_RegisterDocDescr->isVisibleTo(&form), c.Register);
            EXPECT_EQ(form.DescView->isVisibleTo(&form), !c.Register && !c.TypeError);
        }
        // An extension that could leave the folder is refused.
        Exceptions.clear();
        // Two characters fit the limit of three, so the text is refused for its content and not
        // cut by the edit. The error names the text and the edit is emptied, so no bad extension
        // remains for the file search.
        TypeExtension(form, u"*/"_s);
        ASSERT_EQ(Exceptions.size(), 1);
        EXPECT_TRUE(Exceptions.first().contains(u"*/"_s)) << Exceptions.first().toStdString();
        EXPECT_TRUE(form.tbx_FileType->text().isEmpty());
        Exceptions.clear();

        // OK needs a tree path, a field, files and a description.
        TypeExtension(form, u"txt"_s);
        EXPECT_FALSE(form.ButtonOK->isEnabled());
        form.SetSourceDir(FFiles.path());
        // The two files are "B1.txt" and "B2.txt"; "notes.doc" does not match.
        EXPECT_EQ(form.lbl_FileCount->text(), GetResMessageFmt(8345, {u"2"_s}));
        EXPECT_EQ(form.lbl_Chose->text(), QDir::toNativeSeparators(FFiles.path()));
        SelectField(form, u"SHORTNAME"_s);
        // Field and files are present at this point, so the missing tree path is what keeps OK
        // disabled. Once the path is typed, the description is still missing, because "txt" offers
        // two entries and none is selected in advance.
        EXPECT_FALSE(form.ButtonOK->isEnabled()) << "no path";
        QTest::keyClicks(form.tbx_Path, u"\\Imported"_s);
        EXPECT_FALSE(form.ButtonOK->isEnabled()) << "no description";
        SelectDescription(form, u"BHIMG"_s);
        EXPECT_TRUE(form.ButtonOK->isEnabled());
        // Taking the path away again shows that OK is also disabled afterwards, not just enabled
        // once the last entry is made.
        form.tbx_Path->clear();
        EXPECT_FALSE(form.ButtonOK->isEnabled());

        // The subfolder's files are listed only while it is included.
        TypeExtension(form, u"jpg"_s);
        // Three files with the option as the form opens: two in the folder, one of them with the
        // extension in capitals, and one in "sub". Subfolders are thus included at first, and the
        // click below excludes them.
        EXPECT_EQ(form.FFileList.size(), 3);
        form.cbx_SubFolders->click();
        EXPECT_EQ(form.lbl_FileCount->text(), GetResMessageFmt(8345, {u"2"_s}));
        EXPECT_EQ(form.FFileList.size(), 2) << form.FFileList.join(u',').toStdString();
        EXPECT_FALSE(form.FFileList.join(u',').contains(u"sub"_s));
        form.cbx_SubFolders->click();
        EXPECT_EQ(form.FFileList.size(), 3);
    });
}

// The descriptions offered: with core photos those of "AD_DEPTH,ED_DEPTH" whatever the type
// allows, else those the type allows; one entry is selected; none shows the registration panel
// with the allowed descriptions.
TEST_F(ImportDocumentsTest, TheDescriptionsFollowTheTypeAndTheCorePhotoOption)
{
    Progress.QueueAnswer(mrNo);   // no formats downloaded
    Run([&](TMethImportDocuments& form) {
        TypeExtension(form, u"txt"_s);
        // The "txt" section names no description, so both registered ones are offered. With two
        // entries the choice is left to the user.
        EXPECT_EQ(Column(form.DescView, 1), (QStringList{u"BHIMG"_s, u"AD_DEPTH"_s}))
            << "sorted by name: Borehole image, Core photo";
        EXPECT_TRUE(form.DescView->selectedItems().isEmpty());
        TypeExtension(form, u"jpg"_s);
        EXPECT_EQ(Column(form.DescView, 1), QStringList{u"BHIMG"_s});
        EXPECT_EQ(form.SelectedDescription(), u"BHIMG"_s) << "the only entry is selected";
        form.cbx_depth->click();
        // The "jpg" section allows BHIMG alone, yet the core-photo option replaces the list with
        // AD_DEPTH. As the only entry it is selected at once.
        EXPECT_EQ(Column(form.DescView, 1), QStringList{u"AD_DEPTH"_s});
        EXPECT_EQ(form.SelectedDescription(), u"AD_DEPTH"_s);
        EXPECT_TRUE(form.spd_Info->isEnabled());
        TypeExtension(form, u"tif"_s);
        EXPECT_EQ(Column(form.DescView, 1), QStringList{u"AD_DEPTH"_s}) << "whatever the type allows";
        // With core photos off, the type's own description counts again. For "tif" that is OTHER,
        // which the database does not know, so the panel takes the place of the list.
        form.cbx_depth->click();
        EXPECT_FALSE(form.DescView->isVisibleTo(&form));
        ASSERT_TRUE(form.pan_RegisterDocDescr->isVisibleTo(&form));
        EXPECT_EQ(form.lbl_RegisterDocDescr->text(), GetResMessageFmt(2918, {u"OTHER"_s}));
        // The registration dialog for the database; afterwards the type is read again.
        QStringList available;
        const QList<TModalDialogRecord> records =
            ClickWith(form.btn_RegisterDocDescr, {[&](QWidget* dialog, const TModalDialogRecord&) {
                          auto* registration = qobject_cast<TDlgAddADCReg*>(dialog);
                          ASSERT_NE(registration, nullptr);
                          for (int i = 0; i < registration->LVRegistered->count(); ++i)
                              available.append(registration->LVRegistered->item(i)->text());
                          registration->ButtonClose->click();
                      }});
        EXPECT_EQ(records.size(), 1);
        EXPECT_TRUE(available.contains(u"Borehole image"_s));
        // The dialog was closed without registering anything, so reading the type again still
        // finds OTHER missing and the panel stays.
        EXPECT_TRUE(form.pan_RegisterDocDescr->isVisibleTo(&form));
    });
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
}

// The parameters handed to the query's import: the options as a table, the size in bytes; the
// protocol shown also after an error, which keeps the window open.
TEST_F(ImportDocumentsTest, TheOptionsAndTheSizeReachTheImport)
{
    // Puts the recording form in place of the real one for this command. It must be done before
    // Run, which starts the command and so creates the form.
    Window->MethodHandler().AddMethod(CWT_DocumentImport, MethodClassOf<TRecordingImportDocuments>(), CWS_Modal, MTT_DB,
                                      0, 0, 0);
    // With the file present, ticking the core-photo option loads the formats and asks no question.
    // The default "Core" is then the expression expected in the parameters.
    Write(ConfigFile(), FormatBytes());
    Run([&](TMethImportDocuments& form) {
        Fill(form, u"txt"_s);
        SelectDescription(form, u"BHIMG"_s);
        struct TCase {
            const char* Name;
            bool Link, Zip, Overwrite, Depth;
            quint8 Options;
        };
        // The options are a sum of 1 for zip, 2 for overwrite, 4 for a stored file instead of a
        // link, and 8 for core photos. File, zip, overwrite and core photos give 4 + 1 + 2 + 8 =
        // 15; a link with overwrite gives 2.
        const TCase cases[] = {
            {"document file", false, false, false, false, 4},
            {"with zip", false, true, false, false, 5},
            {"with zip and overwrite", false, true, true, false, 7},
            {"file, zip, overwrite, core photos", false, true, true, true, 15},
            {"a link", true, false, false, false, 0},
            {"a link with overwrite", true, false, true, false, 2},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            (c.Link ? form.rbt_SaveAsLink : form.rbt_SaveAsFile)->click();
            // For a link the zip box is disabled and a click would do nothing, so it is left
            // alone. The boxes are clicked only where their state differs, since the state carries
            // over from the case before.
            if (form.cbx_Zip->isEnabled() && form.cbx_Zip->isChecked() != c.Zip)
                form.cbx_Zip->click();
            if (form.cbx_Overwrite->isChecked() != c.Overwrite)
                form.cbx_Overwrite->click();
            if (form.cbx_depth->isChecked() != c.Depth)
                form.cbx_depth->click();
            EXPECT_EQ(form.ImportParams().Options, c.Options);
            EXPECT_EQ(form.ImportParams().RegularExpression, c.Depth ? kExpression : QString());
        }
        // The last case leaves a link with overwriting. These lines go back to a plain stored
        // file, whose options are 4, the value checked in the first recorded call.
        form.rbt_SaveAsFile->click();
        form.cbx_Zip->setChecked(false);
        form.cbx_Overwrite->setChecked(false);
        // The case with core photos replaced the description list, and the BHIMG chosen at the
        // start went with it, so it has to be chosen again.
        SelectDescription(form, u"BHIMG"_s);
        // OK with an error: the protocol, then the error; the window stays.
        TRecordingImportDocuments::Fail = true;
        QStringList lines;
        QSize size;
        const QList<TModalDialogRecord> failed = ClickWith(form.ButtonOK, {ReadProtocol(lines, &size)});
        // One dialog is recorded, the protocol. The error itself arrives in Exceptions, where it
        // is checked and then cleared for the next step.
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed.first().Title, MessageText(6634));
        EXPECT_EQ(lines, QStringList{u"recorded"_s});
        EXPECT_EQ(size.width(), 600);
        EXPECT_EQ(Exceptions, QStringList{u"import failed"_s});
        Exceptions.clear();
        EXPECT_TRUE(form.isVisible());
        // A description whose type left the database meanwhile.
        form.DescView->currentItem()->setData(0, Qt::UserRole, u"GONE"_s);
        // A plain click without dialog actions: the description is looked up before the import, so
        // this attempt ends with the message, opens no protocol and records no call.
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        EXPECT_EQ(Exceptions, QStringList{MessageText(2849)});
        Exceptions.clear();
        // The BHIMG entry still carries the changed data, so the other entry is taken. It is
        // offered without core photos because "txt" allows both.
        SelectDescription(form, u"AD_DEPTH"_s);
        // Without an error the window closes.
        TRecordingImportDocuments::Fail = false;
        ClickWith(form.ButtonOK, {ReadProtocol(lines)});
    }, false);
    // The failed import and the successful one. The attempt with the unknown description did not
    // get as far as the import.
    ASSERT_EQ(TRecordingImportDocuments::Calls.size(), 2);
    const TDocumentImportParams& params = TRecordingImportDocuments::Calls.first();
    EXPECT_EQ(params.DocumentName, MessageText(2891));
    EXPECT_EQ(params.FileExtension, u"txt"_s);
    EXPECT_EQ(params.MappingField, u"SHORTNAME"_s);
    EXPECT_EQ(params.TreePath, u"\\Imported"_s);
    EXPECT_EQ(params.Description, u"BHIMG"_s);
    // The configuration gives MaxDBDocSize=7 for "txt" in kilobytes and the import expects bytes:
    // 7 * 1024 = 7168.
    EXPECT_EQ(params.MaxSize, 7 * 1024);
    EXPECT_EQ(params.Options, 4);
    EXPECT_EQ(params.FileList.size(), 2);
    EXPECT_EQ(TRecordingImportDocuments::Calls.last().Description, u"AD_DEPTH"_s);
    EXPECT_EQ(Window->FindMethodForm(CWT_DocumentImport), nullptr) << "closed";
    EXPECT_TRUE(Exceptions.isEmpty());
}

// The real import: the text files go into the archives of the objects they are named after.
TEST_F(ImportDocumentsTest, TheFilesAreImportedIntoTheArchivesOfTheirObjects)
{
    QStringList lines;
    Run([&](TMethImportDocuments& form) {
        Fill(form, u"txt"_s);
        // Replaces the suggested document name. StoredData looks the documents up under this name,
        // so both must agree.
        form.tbx_DocName->setText(u"Notes"_s);
        SelectDescription(form, u"BHIMG"_s);
        ASSERT_TRUE(form.ButtonOK->isEnabled());
        ClickWith(form.ButtonOK, {ReadProtocol(lines)});
    }, false);
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
    // The content equals the file's name, so these two checks also show that the files were not
    // exchanged between the objects.
    EXPECT_EQ(StoredData(B1, u"Notes"_s), QByteArray("B1.txt"));
    EXPECT_EQ(StoredData(B2, u"Notes"_s), QByteArray("B2.txt"));
    // One row for each object. A larger number would mean that a file was stored twice or under a
    // further object.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"ADC_ADCDATA"_s) + u" WHERE ADC_DESC = 'BHIMG'"_s), 2);
    EXPECT_TRUE(lines.join(u'\n').contains(u"B1"_s)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(Window->FindMethodForm(CWT_DocumentImport), nullptr);
}

// Formats from the configuration file (its name in another letter case): listed by name with
// the default selected; the preview without and with files; the editor's Cancel and OK.
TEST_F(ImportDocumentsTest, TheFormatsAreLoadedPreviewedAndEdited)
{
    const QString file = QDir(ConfigFolder()).filePath(u"coreregex.CFG"_s);
    Write(file, FormatBytes());
    Run([&](TMethImportDocuments& form) {
        form.cbx_depth->click();
        // The file is found although its letter case differs, so the question about downloading
        // does not appear.
        EXPECT_TRUE(Progress.Questions.isEmpty());
        EXPECT_EQ(Listed(form.ddl_RegExStandards), (QStringList{u"Core"_s, u"Plain"_s}));
        EXPECT_EQ(form.ddl_RegExStandards->currentText(), u"Core"_s);
        EXPECT_EQ(form.SelectedExpression(), kExpression);

        Progress.Notices.clear();
        // Without a type and files there is nothing to preview. The click gives a notice and opens
        // no dialog, so it needs no driver action.
        form.spd_Info->click();
        ASSERT_EQ(Progress.Notices.size(), 1);
        EXPECT_EQ(Progress.Notices.first().Msg, MessageText(5582));
        EXPECT_EQ(Progress.Notices.first().Caption, MessageText(3876));

        TypeExtension(form, u"jpg"_s);
        form.SetSourceDir(FFiles.path());
        QStringList items;
        QStringList groups;
        bool readOnly = false;
        ClickWith(form.spd_Info, {[&](QWidget* dialog, const TModalDialogRecord& record) {
                      EXPECT_EQ(record.Title, MessageText(7976));
                      auto* preview = qobject_cast<TDlg_TKProp*>(dialog);
                      ASSERT_NE(preview, nullptr);
                      // The preview uses the same dialog class as the editor. Its read-only state
                      // shows in the hidden OK button and in the other caption of the cancel
                      // button.
                      readOnly = preview->ButtonOK->isHidden() && preview->ButtonCancel->text() == MessageText(2730);
                      auto* depths = dynamic_cast<TKClass_DocImportDepths*>(preview->WorkParams);
                      ASSERT_NE(depths, nullptr);
                      // Each item is the result of applying the selected expression to a file
                      // name: "B2_0.5_1.5.JPG" becomes "B2|0.5|1.5".
                      for (qsizetype i = 0; i < depths->Count(); ++i)
                          items.append(depths->Item(i)->ObjectName + u'|' + depths->Item(i)->DepthFrom + u'|' +
                                       depths->Item(i)->DepthTo);
                      // The list's frame shows one group per object.
                      if (auto* frame = preview->findChild<TKFRM_DocImportDepths*>()) {
                          for (int i = 0; i < frame->TreeList->topLevelItemCount(); ++i)
                              groups.append(frame->TreeList->topLevelItem(i)->text(0) + u'/' +
                                            QString::number(frame->TreeList->topLevelItem(i)->childCount()));
                      }
                      preview->reject();
                  }});
        EXPECT_EQ(groups, (QStringList{u"B1/2"_s, u"B2/1"_s}));
        EXPECT_EQ(items.size(), 3);
        // Sorting by object name puts B2 last, while the order of the two B1 entries is not fixed
        // here. The list is therefore sorted before it is compared as a whole.
        EXPECT_TRUE(items.last() == u"B2|0.5|1.5"_s) << "by object name";
        items.sort();
        EXPECT_EQ(items, (QStringList{u"B1|1.0|2.0"_s, u"B1|2.0|3.0"_s, u"B2|0.5|1.5"_s}));
        EXPECT_TRUE(readOnly);

        // Cancel keeps the formats and the file.
        const QByteArray before = FormatBytes();
        ClickWith(form.spd_SetDefaultRegEx, {[&](QWidget* dialog, const TModalDialogRecord& record) {
                      EXPECT_EQ(record.Title, MessageText(5586));
                      auto* editor = qobject_cast<TDlg_TKProp*>(dialog);
                      ASSERT_NE(editor, nullptr);
                      auto* copy = dynamic_cast<TKClass_DocumentImportRegExStandards*>(editor->WorkParams);
                      ASSERT_NE(copy, nullptr);
                      // The editor works on a copy of the formats. The new name must not reach the
                      // form's list when the dialog is cancelled.
                      copy->Format(0)->SetName(u"Renamed"_s);
                      editor->ButtonCancel->click();
                  }});
        EXPECT_EQ(Listed(form.ddl_RegExStandards), (QStringList{u"Core"_s, u"Plain"_s}));
        // OK replaces the formats and saves them.
        ClickWith(form.spd_SetDefaultRegEx, {[&](QWidget* dialog, const TModalDialogRecord&) {
                      auto* editor = qobject_cast<TDlg_TKProp*>(dialog);
                      ASSERT_NE(editor, nullptr);
                      auto* copy = dynamic_cast<TKClass_DocumentImportRegExStandards*>(editor->WorkParams);
                      ASSERT_NE(copy, nullptr);
                      // The new format is not marked as default, so "Core" remains selected
                      // although "Added" now stands first in the list.
                      TKClass_DocumentImportRegExStandard* added = copy->AddFormat();
                      added->SetName(u"Added"_s);
                      added->SetRegEx(kExpression);
                      editor->ButtonOK->click();
                  }});
        EXPECT_EQ(Listed(form.ddl_RegExStandards), (QStringList{u"Added"_s, u"Core"_s, u"Plain"_s}));
        EXPECT_EQ(form.ddl_RegExStandards->currentText(), u"Core"_s);
    });
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
    TKOwned<TKClass_DocumentImportRegExStandards> saved = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    saved->LoadKolvexClassFromFile(file, true);
    ASSERT_EQ(saved->Count(), 3) << "saved under the name found";
    QStringList names;
    for (qsizetype i = 0; i < saved->Count(); ++i)
        names.append(saved->Format(i)->Name());
    EXPECT_TRUE(names.contains(u"Added"_s)) << names.join(u',').toStdString();
    // Saving must reuse the name that was found. Writing to "CoreRegEx.cfg" instead could leave
    // two format files where letter case matters in file names.
    EXPECT_EQ(QDir(ConfigFolder()).entryList({u"*.cfg"_s}, QDir::Files, QDir::Name),
              QStringList{u"coreregex.CFG"_s}) << "no second file";
}

// A missing file: the question with Yes as default; No leaves the list empty and the import an
// empty expression.
TEST_F(ImportDocumentsTest, AMissingFileAnsweredNoLeavesTheFormatsEmpty)
{
    Window->MethodHandler().AddMethod(CWT_DocumentImport, MethodClassOf<TRecordingImportDocuments>(), CWS_Modal, MTT_DB,
                                      0, 0, 0);
    // The answer is queued before the form opens, because the question comes up while cbx_depth is
    // being clicked.
    Progress.QueueAnswer(mrNo);
    Run([&](TMethImportDocuments& form) {
        Fill(form, u"jpg"_s);
        form.cbx_depth->click();
        ASSERT_EQ(Progress.Questions.size(), 1);
        EXPECT_EQ(Progress.Questions.first().Msg, GetResMessageFmt(5560, {u"CoreRegEx.cfg"_s}));
        EXPECT_EQ(Progress.Questions.first().Caption, MessageText(5559));
        EXPECT_EQ(Progress.Questions.first().DefaultButton, mbYes);
        EXPECT_EQ(form.ddl_RegExStandards->count(), 0);
        QStringList lines;
        // OK can be clicked without choosing a description: the core-photo option offers AD_DEPTH
        // alone and selects it.
        ClickWith(form.ButtonOK, {ReadProtocol(lines)});
    }, false);
    ASSERT_EQ(TRecordingImportDocuments::Calls.size(), 1);
    EXPECT_TRUE(TRecordingImportDocuments::Calls.first().RegularExpression.isEmpty());
    // 4 for the stored file, 1 for zip, which "jpg" fixes on, and 8 for core photos, 13 together.
    // Overwriting is missing because "jpg" does not allow it.
    EXPECT_EQ(TRecordingImportDocuments::Calls.first().Options, 4 | 1 | 8);
    EXPECT_FALSE(QFile::exists(ConfigFile()));
}

// Yes downloads the file from the maker's server: a good file is kept and listed; a file above
// the cap, a broken stream and a redirect to plain HTTP leave nothing and an empty list.
class ImportDocumentsDownloadTest : public ImportDocumentsTest {
protected:
    void SetUp() override
    {
        ImportDocumentsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // Points the download at the local server and adds that server's certificate to the
        // accepted ones, so the transfer runs over real HTTPS.
        SetMakerDownloadServerBaseUrl(FServer.BaseUrl());
        KolvexHTTP().SetExtraCaCertificatesFile(THttpsServer::CertificateFile());
    }
    void TearDown() override
    {
        // Both settings live outside the fixture. They are taken back here so that later tests do
        // not address a server that no longer runs.
        KolvexHTTP().SetExtraCaCertificatesFile(QString());
        SetMakerDownloadServerBaseUrl(QString());
        ImportDocumentsTest::TearDown();
    }
    THttpsServer FServer;
};

TEST_F(ImportDocumentsDownloadTest, AMissingFileIsDownloadedUnderTheRules)
{
    EXPECT_EQ(TMethImportDocuments::RegExDownloadUrl(), FServer.BaseUrl() + u"downloads/CoreRegEx.cfg"_s);
    const QString path = u"/downloads/CoreRegEx.cfg"_s;
    QByteArray broken = FormatBytes();
    // Half of the stream arrives as a complete transfer, so the failure comes from reading the
    // formats and not from the download.
    broken.truncate(broken.size() / 2);
    struct TCase {
        const char* Name;
        QByteArray Body;
        bool Redirect;
        QStringList Listed;
        bool TransferError;
    };
    // The good file has to be the last case. It leaves the configuration file in place, and with
    // the file present a later case would be asked no question and would download nothing. The
    // first body is one byte above the cap, the smallest size that must be refused.
    const TCase cases[] = {
        {"above the cap", QByteArray(TMethImportDocuments::kMaxRegExDownloadBytes + 1, 'x'), false, {}, true},
        {"a broken stream", broken, false, {}, false},
        {"a redirect to plain HTTP", {}, true, {}, true},
        {"a good file", FormatBytes(), false, {u"Core"_s, u"Plain"_s}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FServer.Paths.clear();
        FServer.Redirects.clear();
        FServer.Targets.clear();
        if (c.Redirect)
            FServer.Redirects.insert(path, "http://127.0.0.1:9/downloads/CoreRegEx.cfg");
        else
            FServer.Paths.insert(path, c.Body);
        Exceptions.clear();
        Progress.Questions.clear();
        Progress.QueueAnswer(mrYes);
        QStringList listed;
        Run([&](TMethImportDocuments& form) {
            form.cbx_depth->click();
            // The list is copied while the form is open, because it is compared after Run has
            // closed the form.
            listed = Listed(form.ddl_RegExStandards);
        });
        EXPECT_EQ(Progress.Questions.size(), 1);
        // value(0) gives an empty string when no request arrived, so a missing download fails this
        // check instead of reading outside the list.
        EXPECT_EQ(FServer.Targets.value(0), path);
        EXPECT_EQ(listed, c.Listed);
        // The file must exist exactly when formats are listed, so a refused or unreadable download
        // leaves nothing that the next start would take for the user's formats.
        EXPECT_EQ(QFile::exists(ConfigFile()), !c.Listed.isEmpty());
        EXPECT_EQ(Exceptions.size(), c.Listed.isEmpty() ? 1 : 0) << Exceptions.join(u'\n').toStdString();
        // A transfer stopped by the cap or the redirect reports the transfer; a broken stream
        // its read error.
        if (!Exceptions.isEmpty()) {
            // Compares both ways: the transfer message must be there for the cap and the redirect,
            // and must be absent for the broken stream.
            EXPECT_EQ(Exceptions.first().contains(MessageText(3015)), c.TransferError) << Exceptions.first().toStdString();
        }
        // The patterns also catch names with something after ".cfg" and temporary or partial
        // downloads. One file may remain after the good case and none after the others.
        EXPECT_TRUE(QDir(ConfigFolder()).entryList({u"*.cfg*"_s, u"*.tmp"_s, u"*download*"_s}, QDir::Files).size() ==
                    (c.Listed.isEmpty() ? 0 : 1))
            << QDir(ConfigFolder()).entryList(QDir::Files).join(u',').toStdString();
    }
}

} // namespace
} // namespace Meth_ImportDocuments_test

#include "Meth_ImportDocuments_test.moc"
