// The add-document wizard over an object's archive in a SQLite project database: every kind
// stored and read back, the type, storage, compression and size rules, files collected from
// several folders, replace mode and cancelling.

#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADCObjects.h"
#include "documents/manager/DocumentsManagerStart.h"
#include "documents/manager/TDlgAddADC.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/documents/manager/DocumentDescriptionTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/layers/editor/BaseEditMasks_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_InputMaskRegistration.h"
#include "config/TK_Mask.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TDlgAddADC_test {
namespace {

// Runs the two steps of the wizard against a project database without a user. The fixture prepares
// an object, one description type and its input mask; each test then builds a dialog, chooses
// files or a kind, clicks OK to reach step 2, types the note and clicks OK again to store. Results
// are checked through fresh database reads as well as through the dialog's own fields. Two
// channels stand in for the user: Progress answers questions from a queue, and a
// TModalDialogDriver handles modal boxes. Both have to be primed before the click that triggers
// them.
QByteArray Noise(qsizetype Size)
{
    QByteArray data(Size, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so sizes and percentages derived from them
    // can be reproduced. The loop overwrites the whole uninitialized buffer with values from 0 to
    // 255.
    QRandomGenerator generator(7);
    for (char& c : data)
        c = char(generator.bounded(256));
    return data;
}

class AddDocumentWizardTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterDocumentsManagerStartupSteps(Steps); }

    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function alone, so the failure has to be
        // tested here before the database is used.
        if (HasFatalFailure())
            return;
        CreateProject(u"P00001"_s, u"Site A"_s);
        B1 = AddObject(u"BOHRUNG"_s);
        // This is the one description type in play, which is why Describe can insist on exactly
        // one entry in the list of step 2.
        Database()->DatabaseOTD().AddObjectType(*DescriptionTypes(u"BHIMG"_s, u"Borehole image"_s), u"BHIMG"_s, false);
        Database()->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
        ASSERT_NE(masks, nullptr);
        // The description table's mask, with its note field, in the system library.
        masks->MaskFolder = Syslib();
        // The folder is joined to the file name by plain concatenation below, so it has to end in
        // a slash.
        if (!masks->MaskFolder.endsWith(u'/'))
            masks->MaskFolder += u'/';
        AddTestMask(*masks, u"BHIMGD"_s, kmaskt_GeneralData, u"BHIMGD"_s, u"NOTE"_s);
        // The mask is built in memory, saved as a file in the mask folder and then reloaded by
        // name. The save has to come before the reload, which would otherwise not find this
        // content.
        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetDescriptor(u"BHIMGD"_s);
        mask->SetName(u"Image description"_s);
        mask->SetWidth(400);
        mask->SetHeight(200);
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(
            mask->GetMaskPages()->AddPage()->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        // This edit, bound to NOTE, is the line edit that Describe looks up and types into.
        edit->SetBounds(8, 8, 150, 21);
        edit->SetFieldName(u"NOTE"_s);
        edit->SetValidationType(VNoV);
        edit->SetEnabled(true);
        mask->SaveKolvexClassToFile(masks->MaskFolder + u"BHIMGD.KBM"_s);
        masks->ReloadKolvexMask(kmaskt_GeneralData, u"BHIMGD"_s);
        // Project and object id together form the key by which Stored reads the documents back.
        Target.PRJID = u"P00001"_s;
        Target.INVID = InvID(B1);
        ASSERT_TRUE(Files.isValid());
    }
    void TearDown() override
    {
        // The dialogs were created without a parent, so nothing else frees them here. They go
        // first because they hold pointers to the database and to Target.
        for (TDlgAddADC* dialog : Dialogs)
            dialog->Free();
        ObjectCommandsTest::TearDown();
    }

    void ReadArchiveConfig(const QString& Text)
    {
        // The text is parsed in memory and written into the database's live type definitions. Call
        // this before Wizard, whose PrepareChoices sets up the dialog for the rules in force; the
        // rules also stay in force for later dialogs of the same test.
        TExtMemIniFile ini;
        ini.SetStringsFromString(Text);
        const_cast<TADCObjectTypeDefs*>(Database()->DOCUMENTS_GetObjectTypeDefs())->ReadFromConfigFile(ini);
    }
    QString MakeFile(const QString& Name, const QByteArray& Data, const QString& Folder = QString())
    {
        const QString dir = Files.path() + u'/' + Folder;
        QDir().mkpath(dir);
        // An existing file of the same name is truncated, so a loop may write the same file again
        // in each round.
        QFile file(dir + u'/' + Name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Data);
        // The canonical path removes the doubled slash left by an empty Folder and resolves links,
        // so tests can compare it directly with the paths the dialog shows. It would be empty for
        // a file that does not exist, but opening has already created it. The data is flushed when
        // the file object goes out of scope on return.
        return QFileInfo(file).canonicalFilePath();
    }
    TDlgAddADC* Wizard(bool Exchange = false, TADCObject* Old = nullptr)
    {
        auto* dialog = TKolvexSubForm::Create<TDlgAddADC>(nullptr);
        Dialogs.append(dialog);
        // The inputs are filled in before PrepareChoices, which derives the state of the controls.
        // The dialog is not shown or run modally, so tests call its methods and click its buttons
        // directly.
        dialog->DB = Database();
        dialog->ADCObjects = &Target;
        dialog->DoExchange = Exchange;
        dialog->OldADCObj = Old;
        dialog->PrepareChoices();
        return dialog;
    }
    // The rows of the target's documents: type|name|file|size|opt|note, in id order.
    QStringList Stored()
    {
        // The documents are read from the database and not from Target, so a row proves that the
        // data was written. The description type stands between the option and the note, giving
        // seven columns; counted from 0, the size is column 3 and the compression bit column 4.
        QStringList rows;
        std::vector<std::unique_ptr<TADCObject>> documents;
        Database()->DOCUMENTS_ReadDocumentInfos(Target.PRJID, Target.INVID, documents);
        for (const auto& document : documents) {
            Database()->DOCUMENTS_LoadDocumentDescription(*document);
            const TKClass_Record* record = document->ADC_DESCRecord();
            rows.append(QStringList{document->ADC_TYPE, document->ADC_NAME, document->ADC_FILE,
                                    QString::number(document->ADC_SIZE), QString::number(document->ADC_OPT & 1),
                                    document->ADC_DESC, record ? record->GetValue(1).trimmed() : QString()}
                            .join(u'|'));
        }
        return rows;
    }
    QByteArray Data(qint32 ID)
    {
        std::unique_ptr<TADCObject> document = Database()->DOCUMENTS_GetADCObjectByID(ID);
        // Tests compare the result with the original file even for compressed documents, so this
        // has to deliver the unpacked bytes. A document without data gives an empty array.
        Database()->DOCUMENTS_ReadDocumentData(*document, true);
        return document->ADC_DATA ? document->ADC_DATA->Bytes() : QByteArray();
    }
    // Step 2 with the single description type chosen, the note typed, then Ready.
    static void Describe(TDlgAddADC& Dialog, const QString& Note)
    {
        // Expects the first OK to have been clicked already. A failing ASSERT leaves only this
        // helper, and the calling test carries on.
        ASSERT_TRUE(Dialog.OnStep2());
        ASSERT_EQ(Dialog.LVDesc->count(), 1);
        ASSERT_NE(Dialog.ADCObj, nullptr);
        ASSERT_NE(Dialog.ADCObj->ADC_DESCRecord(), nullptr);
        ASSERT_NE(Dialog.EditNote, nullptr);
        auto* field = Dialog.EditNote->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Selecting everything first makes the typed note replace any text already in the field.
        // Key events take the same way through the control as real typing, which a direct setText
        // would bypass.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, Note);
        ASSERT_TRUE(Dialog.ButtonOK->isEnabled());
        // OK on step 2 completes the wizard and stores the documents.
        Dialog.ButtonOK->click();
    }

    qint16 B1 = 0;
    // Shared by all dialogs of a test, so its count grows with each stored document.
    TADCObjects Target;
    QTemporaryDir Files;
    QList<TDlgAddADC*> Dialogs;
};

TEST_F(AddDocumentWizardTest, EveryKindIsStoredAndReadBack)
{
    // 13 characters repeated 400 times give 5200 bytes, repetitive enough that the compressed case
    // must end up smaller.
    const QByteArray text = QByteArray("borehole log ").repeated(400);
    const QString pdf = MakeFile(u"Report.pdf"_s, text);
    // Row is the expected result in the format of Stored. The star replaces the compressed size,
    // which is not fixed in advance. The link case keeps the path and size 0, and a name of blanks
    // falls back to a standard text. The cases share one database, and "See report" refers to the
    // name stored by the first case, so the order matters.
    const struct {
        const char* Kind;
        bool Link;
        bool Zip;
        QString Name;
        QString LinkTarget;
        QString Row;
    } cases[] = {
        {"RBFile", false, false, u"Report"_s, {}, u"PDF|Report||"_s + QString::number(text.size()) + u"|0|BHIMG|n"_s},
        {"RBFile", false, true, u"Packed"_s, {}, u"PDF|Packed||*|1|BHIMG|n"_s},
        {"RBFile", true, false, u"Linked"_s, {}, u"PDF|Linked|"_s + pdf + u"|0|0|BHIMG|n"_s},
        {"RBURL", false, false, u"https://example.org/a"_s, {}, u"URL|https://example.org/a|https://example.org/a|0|0|BHIMG|n"_s},
        {"RBADCL", false, false, u"See report"_s, u"Report"_s, u"ADCL|See report|Report|0|0|BHIMG|n"_s},
        {"RBNull", false, false, u"Core box"_s, {}, u"NULL|Core box||0|0|BHIMG|n"_s},
        {"RBNull", false, false, u"   "_s, {}, u"NULL|"_s + MessageText(2920) + u"||0|0|BHIMG|n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row.toStdString());
        // Nothing is queued on this driver, so a modal box of any sort during the case counts as
        // unexpected.
        TModalDialogDriver driver;
        TDlgAddADC* dialog = Wizard();
        auto* kind = dialog->findChild<QRadioButton*>(QString::fromLatin1(c.Kind));
        ASSERT_NE(kind, nullptr);
        ASSERT_TRUE(kind->isEnabled());
        kind->click();
        if (kind == dialog->RBFile) {
            dialog->AddChosenFiles({pdf});
            ASSERT_TRUE(dialog->RBStoreDB->isChecked());
            EXPECT_EQ(dialog->LBSelection->text(), pdf);
            EXPECT_EQ(dialog->EdName->text(), u"Report"_s);
            if (c.Link) {
                dialog->RBStoreLink->click();
                EXPECT_EQ(dialog->LBSavedLink->text(), pdf);
                // The file lies outside the database's folder: refused once, then confirmed.
                Progress.Questions.clear();
                // The first answer keeps the wizard on step 1. The second, queued after the check,
                // is used up by the OK click further down, which makes two questions in total.
                Progress.QueueAnswer(mrNo);
                dialog->ButtonOK->click();
                EXPECT_FALSE(dialog->OnStep2());
                Progress.QueueAnswer(mrYes);
            }
            dialog->CBZip->setChecked(c.Zip);
        }
        // The name is set after the files are chosen, because choosing a file fills the field with
        // its base name.
        dialog->EdName->setText(c.Name);
        dialog->EdLink->setText(c.LinkTarget);
        ASSERT_TRUE(dialog->ButtonOK->isEnabled());
        dialog->ButtonOK->click();
        Describe(*dialog, u"n"_s);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (c.Link) {
            ASSERT_EQ(Progress.Questions.size(), 2);
            EXPECT_TRUE(Progress.Questions[0].Msg.contains(pdf));
        }
        ASSERT_EQ(dialog->AddedDocs.size(), 1);
        EXPECT_EQ(dialog->NewADCID, dialog->AddedDocs[0].toInt());
        // Rows come in id order, so the last one belongs to the document just added.
        QString row = Stored().last();
        // Replaces column 3 by a star: "PDF|Packed||123|1|BHIMG|n" becomes
        // "PDF|Packed||*|1|BHIMG|n".
        if (c.Zip)
            row = row.section(u'|', 0, 2) + u"|*|"_s + row.section(u'|', 4);
        EXPECT_EQ(row, c.Row);
        // A linked file has no bytes in the database to compare.
        if (kind == dialog->RBFile && !c.Link) {
            EXPECT_EQ(Data(dialog->NewADCID), text);
        }
        if (c.Zip) {
            EXPECT_LT(Text(u"SELECT ADC_SIZE FROM "_s + Table(u"ADC_ADCDATA"_s) + u" WHERE ADC_ID = "_s +
                           QString::number(dialog->NewADCID)).toInt(), text.size());
        }
    }
    EXPECT_EQ(Target.Count(), qsizetype(std::size(cases)));
}

TEST_F(AddDocumentWizardTest, TheFileTypeDecidesWhetherAndHowAFileIsPrepared)
{
    // Extensions: 8 characters accepted, 9 or none refused under the file name.
    const struct {
        QString Name;
        bool Accepted;
    } types[] = {{u"a.abcdefgh"_s, true}, {u"a.abcdefghi"_s, false}, {u"noext"_s, false}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.Name.toStdString());
        TModalDialogDriver driver;
        // The box opens inside AddChosenFiles, which does not return until it is closed, so the
        // click has to be queued beforehand.
        if (!t.Accepted)
            driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        TDlgAddADC* dialog = Wizard();
        dialog->AddChosenFiles({MakeFile(t.Name, "x")});
        EXPECT_EQ(dialog->ADCObj != nullptr, t.Accepted);
        EXPECT_EQ(dialog->ButtonOK->isEnabled(), t.Accepted);
        if (!t.Accepted) {
            ASSERT_EQ(driver.Records().size(), 1);
            EXPECT_EQ(driver.Records()[0].Title, t.Name);
            EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(2855).simplified());
            // After a refusal the selection label shows its placeholder in angle brackets, and no
            // document object exists.
            EXPECT_EQ(dialog->LBSelection->text(), u'<' + MessageText(2454) + u'>');
        }
    }

    // The checks above ran without these rules. PDF and URL are listed without a section of their
    // own and so take the defaults, while the other three each change one rule.
    ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\n[DocumentTypes]\r\nT1=PDF\r\nT2=ZIPPED\r\nT3=PLAIN\r\n"
                      u"T4=DBONLY\r\nT5=URL\r\n[ZIPPED]\r\nCompression=TRUE\r\n[PLAIN]\r\nCompression=FALSE\r\n"
                      u"[DBONLY]\r\nLinkToFile=FALSE\r\n"_s);
    const qint64 mb = 1024 * 1024;
    // The size limit is inclusive: 5 MB exactly still goes into the database, 6 MB switches to a
    // link. A file with the same base name beside it also forces a link. DBONLY stays in the
    // database even at 6 MB, since linking is forbidden, but the size message still appears. A
    // forced compression setting disables its box in either state.
    const struct {
        QString File;
        qint64 Size;
        QString Sibling;
        QList<quint16> Messages;
        bool LinkChecked, StorageEnabled, ZipChecked, ZipEnabled;
    } rules[] = {
        {u"big.pdf"_s, 6 * mb, {}, {2208}, true, true, true, false},
        {u"small.pdf"_s, 4 * mb, {}, {}, false, true, true, true},
        {u"limit.pdf"_s, 5 * mb, {}, {}, false, true, true, true},
        {u"pair.pdf"_s, 100, u"pair.txt"_s, {2205, 2207}, true, true, true, false},
        {u"a.zipped"_s, 100, {}, {}, false, true, true, false},
        {u"a.plain"_s, 100, {}, {}, false, true, false, false},
        {u"big.dbonly"_s, 6 * mb, {}, {2208}, false, false, true, true},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.File.toStdString());
        // Each case gets its own folder. In a common one, big.pdf and big.dbonly would share a
        // base name and set off the rule for neighbouring files.
        const QString folder = r.File + u"_dir"_s;
        const QString file = MakeFile(r.File, QByteArray(r.Size, 'a'), folder);
        if (!r.Sibling.isEmpty())
            MakeFile(r.Sibling, "b", folder);
        TModalDialogDriver driver;
        if (!r.Messages.isEmpty())
            driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        TDlgAddADC* dialog = Wizard();
        dialog->AddChosenFiles({file});
        ASSERT_NE(dialog->ADCObj, nullptr);
        // Several reasons are gathered in a single box, so pair.pdf gives one record with two
        // texts.
        ASSERT_EQ(driver.Records().size(), r.Messages.isEmpty() ? 0 : 1);
        if (!r.Messages.isEmpty()) {
            QStringList texts;
            for (quint16 id : r.Messages)
                texts.append(FormatMessagePattern(MessageText(id), {5}));
            EXPECT_EQ(driver.Records()[0].Text.simplified(), texts.join(u' ').simplified());
            EXPECT_EQ(driver.Records()[0].Title, MessageText(2856));
        }
        EXPECT_EQ(dialog->RBStoreLink->isChecked(), r.LinkChecked);
        EXPECT_EQ(dialog->RBStoreDB->isEnabled(), r.StorageEnabled);
        EXPECT_EQ(dialog->RBStoreLink->isEnabled(), r.StorageEnabled);
        EXPECT_EQ(dialog->CBZip->isChecked(), r.ZipChecked);
        EXPECT_EQ(dialog->CBZip->isEnabled(), r.ZipEnabled);
        EXPECT_EQ(dialog->LBHint->text(), MessageText(r.LinkChecked ? 2869 : 2868));
        // The dialog is never shown, so isVisible would be false for every control; isVisibleTo
        // tells whether the button would appear along with the dialog.
        EXPECT_EQ(dialog->BTAlias->isVisibleTo(dialog), r.LinkChecked);
    }
    // Unlisted types are refused (2908, 2909), and so are the special kinds without a rule:
    // "URL" is listed, "ADCL" and "NULL" are not.
    TModalDialogDriver driver;
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    TDlgAddADC* dialog = Wizard();
    dialog->AddChosenFiles({MakeFile(u"notes.doc"_s, "x")});
    EXPECT_EQ(dialog->ADCObj, nullptr);
    ASSERT_EQ(driver.Records().size(), 1);
    // The message names the type in upper case, although the file ends in ".doc".
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              QString(FormatMessagePattern(MessageText(2908), {u"DOC"_s}) + u' ' + MessageText(2909)).simplified());
    EXPECT_TRUE(dialog->RBURL->isEnabled());
    EXPECT_FALSE(dialog->RBADCL->isEnabled());
    EXPECT_FALSE(dialog->RBNull->isEnabled());
    EXPECT_FALSE(dialog->RBGrafik->isEnabled());
    EXPECT_FALSE(dialog->RBLayout->isEnabled());
    EXPECT_FALSE(dialog->RBNew->isVisibleTo(dialog));
}

TEST_F(AddDocumentWizardTest, CompressionAsksAboutASmallSavingAndTheLimitTakesTheStoredSize)
{
    ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\nSmallCompression=10\r\n[DocumentTypes]\r\nT1=BIN\r\n"
                      u"[BIN]\r\nMaxDBDocSize=1000\r\n"_s);
    // Random bytes cannot be packed, so the result is larger than the input. At 20000 bytes the
    // file is also far below the limit of 1000 KB, which leaves the compression question as the
    // only obstacle.
    const QByteArray noise = Noise(20000);
    // The probe compresses the same bytes outside the wizard. ZipData returns the original size
    // and leaves the packed size in ADC_SIZE, which provides the expected percentage and stored
    // size without fixed numbers.
    TADCObject probe;
    probe.ADC_TYPE = u"BIN"_s;
    probe.ADC_NAME = u"noise"_s;
    probe.ADC_DATA = std::make_unique<TKolvexStream>(noise);
    const qint64 original = probe.ZipData();
    const double saving = TADCObject::ZipProzent(original, probe.ADC_SIZE);
    ASSERT_LT(saving, 0.0);
    // The saving is negative here, so the message reports the growth as a positive percentage. The
    // number has to be formatted with the same 15 digits for the texts to match.
    const QString expected = FormatMessagePattern(MessageText(2987), {QString::number(-saving, 'g', 15)}) + u'\n' +
                             MessageText(2986);
    // No and Cancel both mean storing uncompressed, and the wizard still moves on to step 2; Yes
    // keeps the larger packed form.
    for (const TModalResult answer : {mrNo, mrCancel, mrYes}) {
        SCOPED_TRACE(int(answer));
        Progress.Questions.clear();
        Progress.QueueAnswer(answer);
        TDlgAddADC* dialog = Wizard();
        dialog->AddChosenFiles({MakeFile(u"noise.bin"_s, noise)});
        ASSERT_TRUE(dialog->CBZip->isChecked());
        dialog->ButtonOK->click();
        ASSERT_EQ(Progress.Questions.size(), 1);
        EXPECT_EQ(Progress.Questions[0].Caption, MessageText(2913));
        EXPECT_EQ(Progress.Questions[0].Msg, expected);
        EXPECT_EQ(Progress.Questions[0].DefaultButton, mbNo);
        Describe(*dialog, u"z"_s);
        // Columns 3 and 4 are size and compression bit, so No and Cancel give "20000|0".
        EXPECT_EQ(Stored().last().section(u'|', 3, 4),
                  answer == mrYes ? QString::number(probe.ADC_SIZE) + u"|1"_s : QString::number(noise.size()) + u"|0"_s);
        EXPECT_EQ(Data(dialog->NewADCID), noise);
    }

    // 3000 KB of one byte compress far below the 1000 KB limit; stored uncompressed they exceed it.
    const QString large = MakeFile(u"large.bin"_s, QByteArray(3000 * 1024, 'k'));
    TDlgAddADC* packed = Wizard();
    packed->AddChosenFiles({large});
    packed->ButtonOK->click();
    EXPECT_TRUE(packed->OnStep2());
    // Created only now, so the single record checked below can come only from the uncompressed
    // attempt.
    TModalDialogDriver driver;
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    TDlgAddADC* plain = Wizard();
    plain->AddChosenFiles({large});
    plain->CBZip->setChecked(false);
    plain->ButtonOK->click();
    // The refusal comes on the first OK: the dialog stays on step 1 and the document is left
    // without data.
    EXPECT_FALSE(plain->OnStep2());
    EXPECT_EQ(plain->ADCObj->ADC_DATA, nullptr);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              QString(FormatMessagePattern(MessageText(2914), {1000}) + u' ' + MessageText(2866) + u' ' + MessageText(2867))
                  .simplified());
}

TEST_F(AddDocumentWizardTest, FilesFromSeveralFoldersAreEachStoredOnceWithTheMainDescription)
{
    // CSV files may be linked but not stored in the database, which makes table.csv the one file
    // that is skipped.
    ReadArchiveConfig(u"[Documents]\r\nEnabled=TRUE\r\n[DocumentTypes]\r\nT1=TXT\r\nT2=CSV\r\n[CSV]\r\nStoreInDB=FALSE\r\n"_s);
    const QString a = MakeFile(u"a.txt"_s, "a", u"one"_s);
    // Needs a file system that distinguishes case; a.txt and A.txt have to be two files with
    // different content.
    const QString upper = MakeFile(u"A.txt"_s, "A", u"one"_s);
    const QString b = MakeFile(u"b.txt"_s, "b", u"one"_s);
    const QString c = MakeFile(u"c.txt"_s, "c", u"two"_s);
    const QString csv = MakeFile(u"table.csv"_s, "1;2", u"two"_s);
    const QString d = MakeFile(u"d.txt"_s, "d", u"two"_s);
    TModalDialogDriver driver;
    TDlgAddADC* dialog = Wizard();
    dialog->AddChosenFiles({a, upper, b});
    dialog->AddChosenFiles({c, csv, d});
    // Chosen again, through another spelling of the same path: not a second time.
    dialog->AddChosenFiles({Files.path() + u"/two/../one/b.txt"_s, d});
    // Eight picks give six entries. The files picked again, b.txt and d.txt, move to the end of
    // the list instead of appearing twice, and the last one becomes the main file.
    EXPECT_EQ(dialog->AddedFiles, (QStringList{a, upper, c, csv, b, d}));
    EXPECT_EQ(dialog->AddedFileName, d);
    const QString chosen = MessageText(2189) + u": 6"_s;
    EXPECT_EQ(dialog->LBSelection->text(), chosen);
    EXPECT_EQ(dialog->EdName->text(), chosen);
    // With several files the name cannot be edited; each document takes the base name of its own
    // file.
    EXPECT_FALSE(dialog->EdName->isEnabled());
    // The main file grows when compressed: kept uncompressed (no answer given); the further
    // files are compressed as the box says, without the question.
    dialog->ButtonOK->click();
    EXPECT_EQ(Progress.Questions.size(), 1);
    // The CSV file may only be linked: skipped with its message, the others stored.
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    Describe(*dialog, u"shared"_s);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"table.csv"_s);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The further text files hold one byte each, so one packed size serves for all their rows. It
    // being above 1 shows that they were compressed although that made them larger.
    const QString packed = QString::number(Scalar(u"SELECT ADC_SIZE FROM "_s + Table(u"ADC_ADCDATA"_s) + u" WHERE ADC_NAME = 'a'"_s));
    EXPECT_GT(packed.toInt(), 1);
    // In id order the main file comes first, followed by the others in list order without
    // table.csv. All of them carry the note typed once.
    EXPECT_EQ(Stored(), (QStringList{u"TXT|d||1|0|BHIMG|shared"_s, u"TXT|a||"_s + packed + u"|1|BHIMG|shared"_s,
                                     u"TXT|A||"_s + packed + u"|1|BHIMG|shared"_s, u"TXT|c||"_s + packed + u"|1|BHIMG|shared"_s,
                                     u"TXT|b||"_s + packed + u"|1|BHIMG|shared"_s}));
    ASSERT_EQ(dialog->AddedDocs.size(), 5);
    EXPECT_EQ(dialog->AddedDocs.last().toInt(), dialog->NewADCID);
    // AddedDocs follows a different order from the ids: index 1 is A.txt, whose row above is the
    // third. Target likewise has the main file d last, at index 4.
    EXPECT_EQ(Data(dialog->AddedDocs[1].toInt()), "A");
    EXPECT_EQ(Target.Count(), 5);
    EXPECT_EQ(Target.Items(4)->ADC_NAME, u"d"_s);
}

TEST_F(AddDocumentWizardTest, ReplacingKeepsTheDescriptionAndCancellingWritesNothing)
{
    const QString first = MakeFile(u"first.txt"_s, "first");
    TModalDialogDriver driver;
    TDlgAddADC* adding = Wizard();
    adding->AddChosenFiles({first});
    adding->ButtonOK->click();
    Describe(*adding, u"kept"_s);
    const qint32 oldID = adding->NewADCID;
    ASSERT_EQ(Target.Count(), 1);
    TADCObject* old = Target.Items(0);

    // Replace through the dialog as the manager opens it.
    const QString second = MakeFile(u"second.txt"_s, "second data");
    QString caption;
    bool oldKind = false;
    QString note;
    // The handler runs while ShowAddDocumentDialog is blocked in its modal loop, so it is
    // registered first. Values needed later are copied into outer variables, because the dialog is
    // out of reach once the call returns.
    driver.Expect([&](QWidget* box, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlgAddADC*>(box);
        ASSERT_NE(dialog, nullptr);
        caption = record.Title;
        oldKind = dialog->RBFile->isChecked();
        dialog->AddChosenFiles({second});
        // The old document's name stays, although the new file is called second.txt.
        EXPECT_EQ(dialog->EdName->text(), u"first"_s);
        dialog->ButtonOK->click();
        // Read between the two OK clicks: step 2 has then loaded the old description, and nothing
        // has been typed.
        note = dialog->ADCObj->ADC_DESCRecord()->GetValue(1).trimmed();
        dialog->ButtonOK->click();
    });
    TStringList ids;
    const qint32 newID = ShowAddDocumentDialog(Database(), &Target, true, old, &ids);
    EXPECT_EQ(caption, MessageText(2924));
    EXPECT_TRUE(oldKind);
    EXPECT_EQ(note, u"kept"_s);
    EXPECT_NE(newID, oldID);
    // One row remains, so the old document is gone. It shows the old name and note with the 11
    // bytes of "second data", uncompressed.
    EXPECT_EQ(Stored(), QStringList{u"TXT|first||11|0|BHIMG|kept"_s});
    EXPECT_EQ(Data(newID), "second data");

    // Cancel on either step: nothing more in the database.
    for (const bool onStep2 : {false, true}) {
        // The first round cancels on step 1. The second chooses the kind without a file, which
        // lets OK reach step 2, and cancels there.
        driver.Expect([&](QWidget* box, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlgAddADC*>(box);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), MessageText(2856));
            dialog->RBNull->click();
            if (onStep2)
                dialog->ButtonOK->click();
            EXPECT_EQ(dialog->OnStep2(), onStep2);
            dialog->ButtonCancel->click();
        });
        TStringList none;
        // Cancelling returns -1 and leaves the id list empty; the one row still stored is the
        // replacement from above.
        EXPECT_EQ(ShowAddDocumentDialog(Database(), &Target, false, nullptr, &none), -1);
        EXPECT_EQ(none.Count(), 0);
        EXPECT_EQ(Stored().size(), 1);
    }
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace TDlgAddADC_test
