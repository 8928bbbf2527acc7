/*
 * Follows a template from its definition to the written XML, including its files, the dialogs that
 * choose them, error reports and tables of a project database. Most runs go the same way: CopyFor
 * copies the template and fills the object of the copy, RunTransformation works on the copy, and
 * Written turns the result into bytes for comparison. Where PrepareDocument is used, it is called
 * on the template first, because the copies take over what it found. Format settings and the clock
 * are shared by the whole program, so tests that change them set them back.
 */
#include "config/TK_CalculatedLocTypeVars.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_TC.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportError.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_XML_Document_test {
namespace {

// Gives a test a fresh configuration with the template "Boreholes" in it. Config owns the template
// and Template just points into it, so Template must not be used once Config is reset.
class DocumentTest : public ExchangeXMLFixture {
protected:
    void SetUp() override
    {
        ExchangeXMLFixture::SetUp();
        Config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        Template = AddBoreholeTemplate(*Config);
        // The umlaut matters: the file tests compare this description after loading, and a wrong
        // text encoding would change it.
        Template->SetDescription(u"Bohrungen für den Austausch"_s);
    }
    void TearDown() override
    {
        // The configuration is destroyed while the type definitions and dictionaries of the base
        // fixture still exist, the reverse of the order in SetUp.
        Config.reset();
        ExchangeXMLFixture::TearDown();
    }

    // A copy of the template for an object of XMLBOR with the number, name and layer notes.
    TKOwned<TKClass_XML_Document> CopyFor(qint32 Number, const QString& Name, const QStringList& Notes)
    {
        // CreateCopy returns an owner of the base class. release hands the object to an owner of
        // the document class, so there is one owner at a time, and the cast holds because a copy
        // has the class of its original.
        TKOwned<TK_Kolvex> copy = Template->CreateCopy();
        TKOwned<TKClass_XML_Document> document(static_cast<TKClass_XML_Document*>(copy.release()));
        // The object comes with the document and belongs to it; it only has to be given its
        // project, number and type.
        TKClass_KolvexObject* object = document->LocObj();
        object->RUNTIME_Initialisation(u"AB1234"_s, Number, *ObjectTypeDefinitions(), u"XMLBOR"_s);
        object->GENDATA_PrepareAllHeadRecords();
        SetGeneral(*object, u"NAME"_s, Name);
        // The notes become main layers one unit thick: "sand" and "clay" give layer 1 from 0 to 1
        // and layer 2 from 1 to 2, both with PETRO S. An empty list leaves LAYERS without records.
        for (qsizetype i = 0; i < Notes.size(); ++i)
            AddLayer(LayerTable(*object), int(i + 1), 0, QString::number(i), QString::number(i + 1), u"S"_s, {},
                     Notes.at(i));
        return document;
    }

    static QByteArray Written(TKClass_XML_Document& Document)
    {
        // Stores into a new XML document on each call, so the bytes contain this one document and
        // nothing from an earlier call.
        const std::unique_ptr<TKXMLNode> xml = TKXMLNode::CreateDocument();
        Document.TKStoreXML(xml.get());
        return xml->SaveToBytes();
    }

    // The identified header at the start of a stream file: identifier and version.
    static std::pair<QByteArray, std::pair<int, int>> Header(const QByteArray& Bytes)
    {
        // The length stands low byte first in bytes 2 and 3. With 34 characters the identifier
        // fills bytes 4 to 37, and the version follows in bytes 38 and 39. Bytes must hold a
        // complete header, since nothing here checks the size.
        const int length = quint8(Bytes[2]) | quint8(Bytes[3]) << 8;
        return {Bytes.mid(4, length), {quint8(Bytes[4 + length]), quint8(Bytes[5 + length])}};
    }

    TKOwned<TKClass_XML_TemplateConfig> Config;
    TKClass_XML_Document* Template = nullptr;
};

// The two kinds of file have separate identifiers and separate versions, 1.0 for a template and
// 3.0 for a configuration. The raw bytes are read as well as loaded, so that a writer and a reader
// which are wrong in the same way cannot pass together.
TEST_F(DocumentTest, TemplateAndConfigurationFilesRoundTripWithTheirHeaders)
{
    // Puts a value into a child object of the template, so the comparison after loading covers the
    // children too.
    Template->KeyListConfig()->SetKeyTableName(u"CODES"_s);
    const QString templateFile = Folder->filePath(u"Boreholes.kxt"_s);
    Template->SaveTemplateToFile(templateFile);
    QFile file(templateFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray templateBytes = file.readAll();
    file.close();
    EXPECT_EQ(Header(templateBytes),
              std::make_pair(QByteArray("Kolvex20-KolvexXMLDocumentTemplate"), std::make_pair(1, 0)));
    // The file is named like the template because the name of a loaded template follows its file,
    // as the dialog test below shows with "Chosen.kxt". With another file name the comparison
    // would find a different display name.
    TKOwned<TKClass_XML_Document> loaded = TKClass_XML_Documents::LoadTemplateFile(templateFile);
    EXPECT_EQ(loaded->DisplayName(), u"Boreholes"_s);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Template));

    const QString configFile = Folder->filePath(u"XMLTemplates.kxc"_s);
    Config->SaveKolvexClassToFile(configFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    file.close();
    QFile configStream(configFile);
    ASSERT_TRUE(configStream.open(QIODevice::ReadOnly));
    EXPECT_EQ(Header(configStream.readAll()),
              std::make_pair(QByteArray("Kolvex20-KolvexXMLTemplateConfiguration"), std::make_pair(3, 0)));
    // The configuration is loaded into a newly created one, so what it contains afterwards can
    // only come from the file.
    const TKOwned<TKClass_XML_TemplateConfig> back = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    back->LoadKolvexClassFromFile(configFile, true);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(Config.get()));
    ASSERT_NE(back->XML_Documents()->DocumentByName(u"Boreholes"_s), nullptr);
    EXPECT_EQ(back->XML_Documents()->DocumentByName(u"Boreholes"_s)->Description(), u"Bohrungen für den Austausch"_s);
}

// Export, import and the documentation ask for their file in the file dialog of their kind; a
// cancelled dialog writes and loads nothing.
TEST_F(DocumentTest, FileDialogsChooseTheFilesOfExportImportAndDocumentation)
{
    // What the program asked of one dialog: its kind, the file filter and the file name it
    // proposed.
    struct TAsked {
        TKDialogKind Kind;
        QString Filter;
        QString Proposed;
    };
    QList<TAsked> asked;
    QString answer;
    // Makes one handler per dialog kind. The kind is copied because it is a parameter that is gone
    // when the handler runs; asked and answer are references, so assigning answer later changes
    // the reply of the handlers already installed.
    auto handler = [&](TKDialogKind kind) {
        return [&asked, &answer, kind](TKDialogArguments& arguments) {
            // Dialogs with other arguments are neither recorded nor answered.
            auto* file = dynamic_cast<TKFileDialogArguments*>(&arguments);
            if (!file)
                return mrNone;
            // FileName carries the proposal in and the choice out, so it has to be recorded before
            // the answer overwrites it.
            asked.append({kind, file->Filter, file->FileName});
            // No answer set means that the user cancels.
            if (answer.isEmpty())
                return mrCancel;
            file->FileName = answer;
            return mrOk;
        };
    };
    const TKDialogGuard save(kdlg_SaveFile, handler(kdlg_SaveFile));
    const TKDialogGuard open(kdlg_OpenFile, handler(kdlg_OpenFile));
    const QString templateFilter = u"Kolvex XML Document Template (*.kxt)|*.KXT"_s;
    const QString templateFile = Folder->filePath(u"Chosen.kxt"_s);
    const QString documentationFile = Folder->filePath(u"chosen.xml"_s);

    // With answer still empty the three calls are cancelled. They must report failure and leave no
    // file, yet they count as asked and make up the first three expected entries.
    EXPECT_FALSE(Template->ExportKolvexClass());
    EXPECT_FALSE(Template->SaveXMLDocumentation());
    EXPECT_EQ(Config->XML_Documents()->ImportKolvexClass(), nullptr);
    EXPECT_FALSE(QFile::exists(templateFile));
    EXPECT_FALSE(QFile::exists(documentationFile));

    answer = templateFile;
    EXPECT_TRUE(Template->ExportKolvexClass());
    // The imported template is handed to the caller as owner.
    const TKOwned<TK_Kolvex> imported = Config->XML_Documents()->ImportKolvexClass();
    ASSERT_NE(imported, nullptr);
    auto* document = ObjectAs<TKClass_XML_Document>(imported.get());
    ASSERT_NE(document, nullptr);
    // An imported template is named after its file without the ending, so "Chosen.kxt" gives
    // "Chosen". The old name is put back next, as it would otherwise be the one difference in the
    // comparison.
    EXPECT_EQ(document->DisplayName(), u"Chosen"_s);
    document->SetDisplayName(Template->DisplayName());
    EXPECT_TRUE(document->Compare_ClassIdenticalWith(Template));
    answer = documentationFile;
    EXPECT_TRUE(Template->SaveXMLDocumentation());
    QFile written(documentationFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The expected bytes come from the same documentation stored directly, so this checks the way
    // through the dialog into the file; the content itself is tested in
    // DocumentationDescribesEveryKind.
    const std::unique_ptr<TKXMLNode> expected = TKXMLNode::CreateDocument();
    Template->StoreXMLDocumentation(expected.get());
    EXPECT_EQ(written.readAll(), expected->SaveToBytes());

    const QString name = Template->DisplayName();
    // Entries in the order of the calls: three cancelled ones, then export, import and
    // documentation with an answer. Saving proposes the display name of the template, opening
    // proposes nothing.
    const QList<std::tuple<TKDialogKind, QString, QString>> expectedAsks = {
        {kdlg_SaveFile, templateFilter, name},       {kdlg_SaveFile, u"XML File (*.xml)|*.xml"_s, name},
        {kdlg_OpenFile, templateFilter, QString()}, {kdlg_SaveFile, templateFilter, name},
        {kdlg_OpenFile, templateFilter, QString()}, {kdlg_SaveFile, u"XML File (*.xml)|*.xml"_s, name},
    };
    // The loop indexes both lists with the same counter, so they must be equally long.
    ASSERT_EQ(asked.size(), expectedAsks.size());
    for (qsizetype i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].Kind, std::get<0>(expectedAsks[i])) << i;
        EXPECT_EQ(asked[i].Filter, std::get<1>(expectedAsks[i])) << i;
        EXPECT_EQ(asked[i].Proposed, std::get<2>(expectedAsks[i])) << i;
    }
}

// The caller's run-time members (help topic, output file, row) start empty, are not stored and
// do not go over to a copy.
TEST_F(DocumentTest, CallerRunTimeMembersAreNeitherCopiedNorStored)
{
    // -1 means that no help topic and no row is set.
    EXPECT_EQ(Template->HelpTopicID, -1);
    EXPECT_EQ(Template->RowNumber, -1);
    const QString plainFile = Folder->filePath(u"plain.kxt"_s);
    // The same template is saved before and after the three members are set. Equal bytes prove
    // that none of them gets into the file, without having to know the format.
    Template->SaveTemplateToFile(plainFile);
    Template->HelpTopicID = 7079;
    Template->RowNumber = 4;
    Template->OutFileName = u"out.xml"_s;
    const QString setFile = Folder->filePath(u"set.kxt"_s);
    Template->SaveTemplateToFile(setFile);
    QFile plain(plainFile);
    QFile set(setFile);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    ASSERT_TRUE(set.open(QIODevice::ReadOnly));
    EXPECT_EQ(set.readAll(), plain.readAll());
    // The copy is taken while the members are still set, so the empty values in it show that they
    // were left behind.
    const TKOwned<TK_Kolvex> copy = Template->CreateCopy();
    const auto* document = ObjectAs<TKClass_XML_Document>(copy.get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->HelpTopicID, -1);
    EXPECT_EQ(document->RowNumber, -1);
    EXPECT_TRUE(document->OutFileName.isEmpty());
    EXPECT_EQ(TKClass_XML_Documents::LoadTemplateFile(setFile)->HelpTopicID, -1);
}

// A configuration of major version 1 is read with 8-bit texts; the text mode is back after the
// load, also when it fails; a template of a newer major version is refused.
TEST_F(DocumentTest, OlderConfigurationsReadEightBitTextsAndNewerFilesAreRefused)
{
    // Written record by record as the previous version wrote it.
    QBuffer buffer;
    // The stream is put together by hand because saving a configuration today writes version 3.0
    // and not the old layout.
    buffer.open(QIODevice::WriteOnly);
    {
        TSWriter writer(&buffer);
        const QByteArray identifier = "Kolvex20-KolvexXMLTemplateConfiguration";
        // The header: a zero word, the length, the identifier and the version 1.4. The leading 1
        // is the major version that makes the loader read 8-bit texts.
        writer.WriteWord16(0);
        writer.WriteWord16(quint16(identifier.size()));
        writer.Write(identifier.constData(), identifier.size());
        writer.WriteByte(1);
        writer.WriteByte(4);
        // An object record has the type byte 1, its ident in the parent, the class id and the
        // number of records that follow as its children.
        const auto object = [&](quint8 ident, quint16 classId, qint32 children) {
            writer.WriteByte(1);
            writer.WriteByte(ident);
            writer.WriteWord16(classId);
            writer.WriteInt32(children);
        };
        // A text record has the type byte 2, its ident and the text with one byte per character.
        const auto text = [&](quint8 ident, const QByteArray& value) {
            writer.WriteByte(2);
            writer.WriteByte(ident);
            writer.WriteAnsiString(value);
        };
        // The child counts describe the nesting: the configuration 657 holds the collection 656 as
        // child 1, which holds one document 677 with two texts. A record added below needs the
        // count of its parent raised as well. Text 2 is the display name and text 4 the
        // description.
        object(0, 657, 1);
        object(1, 656, 1);
        object(0, 677, 2);
        // The literals are split because a hex escape takes in as many hex digits as follow it:
        // without the gap, "\xFCd" would be read as a single, too large character.
        text(2, "Bohrungen S\xFC" "d");
        text(4, "Schichten mit Gr\xF6\xDF" "e");
        writer.Flush();
    }
    const QByteArray old = buffer.data();
    // The text mode outlives a load, so one that forgot to restore it would make later streams be
    // read wrongly.
    const quint8 modeBefore = StreamTextMode();
    {
        TKolvexStream stream(old);
        const TKOwned<TKClass_XML_TemplateConfig> back = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        back->LoadKolvexClassFromStream(&stream);
        EXPECT_EQ(StreamTextMode(), modeBefore);
        ASSERT_EQ(back->XML_Documents()->Count(), 1);
        EXPECT_EQ(back->XML_Documents()->Document(0)->DisplayName(), u"Bohrungen Süd"_s);
        EXPECT_EQ(back->XML_Documents()->Document(0)->Description(), u"Schichten mit Größe"_s);
    }
    {
        // The last text has 19 characters, so cutting 6 bytes leaves it incomplete. The load then
        // fails after the header, when it has already switched to 8-bit texts, which is the case
        // where restoring the mode is easily missed.
        TKolvexStream truncated(old.left(old.size() - 6));
        const TKOwned<TKClass_XML_TemplateConfig> back = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        EXPECT_THROW(back->LoadKolvexClassFromStream(&truncated), std::exception);
        EXPECT_EQ(StreamTextMode(), modeBefore);
    }
    TKolvexStream newer;
    Template->SaveKolvexClassToStream(&newer);
    QByteArray bytes = newer.Bytes();
    // sizeof counts the closing zero of the literal, so the index is 4 + 35 - 1 = 38, the major
    // version right behind the 34 characters. Raising it from 1 to 2 makes the file newer than the
    // program while the rest stays valid.
    bytes[4 + qsizetype(sizeof("Kolvex20-KolvexXMLDocumentTemplate")) - 1] = 2;
    TKolvexStream refused(bytes);
    const TKOwned<TKClass_XML_Document> document = TK_Kolvex::CreateRoot<TKClass_XML_Document>();
    // Written as try and catch because the message is checked too; ADD_FAILURE reports the case
    // that nothing is thrown.
    try {
        document->LoadKolvexClassFromStream(&refused);
        ADD_FAILURE() << "a newer template was read";
    } catch (const EKolvexError& e) {
        // The numbers in the message are 1 and 0, the version the program can read, and not the 2
        // found in the file.
        EXPECT_EQ(e.Message(), GetResMessageFmt(1627, {1, 0}));
    }
}

// One prepared template run for two objects gives two independent documents; the template keeps
// its texts, and a run without errors reports the object alone.
TEST_F(DocumentTest, CopiesRunPerObjectAndLeaveTheTemplate)
{
    // Done once for the template and before the copies, which start from the prepared state. No
    // database is passed because the template reads no external table.
    Template->PrepareDocument(true, nullptr);
    TKOwned<TKClass_XML_Document> first = CopyFor(7, u"B7"_s, {u"sand"_s, u"clay"_s});
    TKOwned<TKClass_XML_Document> second = CopyFor(8, u"B8"_s, {u"gravel"_s});
    int finished = 0;
    // Just the first document gets a handler, so the run of the second also shows that none is
    // needed. The calculated variables are already freed when the event fires, so a handler cannot
    // use them.
    first->OnTransformationFinished = [&](TKClass_XML_Document& sender) {
        EXPECT_EQ(&sender, first.get());
        EXPECT_EQ(sender.CalcVars(), nullptr);
        ++finished;
    };
    first->RunTransformation();
    second->RunTransformation();
    EXPECT_EQ(finished, 1);
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<bml:Borehole xmlns:bml=\"http://www.example.org/bml\">\n";
    // Two layer records give two "bml:layer" elements in the order they were added, each with the
    // note of its own record.
    EXPECT_EQ(Written(*first), head + "  <bml:name>B7</bml:name>\n  <bml:layer>\n    <bml:note>sand</bml:note>\n"
                                      "  </bml:layer>\n  <bml:layer>\n    <bml:note>clay</bml:note>\n  </bml:layer>\n"
                                      "</bml:Borehole>\n");
    EXPECT_EQ(Written(*second), head + "  <bml:name>B8</bml:name>\n  <bml:layer>\n    <bml:note>gravel</bml:note>\n"
                                       "  </bml:layer>\n</bml:Borehole>\n");
    // A run repeats nodes and fills in texts. The template must still have its two child nodes,
    // without text and not marked as deleted, or the next copy would start from the result of an
    // earlier run.
    EXPECT_EQ(Template->RootNode()->XML_Nodes()->Count(), 2);
    EXPECT_EQ(Template->RootNode()->XML_Nodes()->Node(0)->NodeText(), QString());
    EXPECT_FALSE(Template->RootNode()->XML_Nodes()->Node(1)->Deleted());
    EXPECT_FALSE(first->HasError());
    // Without errors the report consists of the two lines that identify the object.
    EXPECT_EQ(first->CreateSummaryErrorReport(), (QStringList{u"PRJ_ID=AB1234"_s, u"LOCID=7"_s}));
    EXPECT_EQ(second->CreateSummaryErrorReport(), (QStringList{u"PRJ_ID=AB1234"_s, u"LOCID=8"_s}));
    // Without an object only the errors are reported.
    EXPECT_EQ(Template->CreateSummaryErrorReport(), QStringList());
}

// The wording depends on the kind of error. The three eet_Sep3 kinds name the node and put the
// description on an indented line of its own, transform and API errors put an introduction before
// it in the same entry, and the remaining kinds give the description alone.
TEST_F(DocumentTest, SummaryLinesPerErrorType)
{
    struct TRow {
        TExportErrorType Type;
        QStringList Lines;
    };
    const std::vector<TRow> rows = {
        {eet_Sep3Litho, {u"The data for node Rock could not be loaded."_s, u"  wrong code"_s}},
        {eet_Sep3Genese, {u"The data for node Rock could not be loaded."_s, u"  wrong code"_s}},
        {eet_Sep3Farbe, {u"The data for node Rock could not be loaded."_s, u"  wrong code"_s}},
        {eet_XMLTransform, {u"Failed to transform xml: \r\nwrong code"_s}},
        {eet_APIError, {u"Failed to import to target database: \r\nwrong code"_s}},
        {eet_unknown, {u"wrong code"_s}},
        {eet_MemoryFail, {u"wrong code"_s}},
        {eet_DBObjAlreadyExists, {u"wrong code"_s}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Type));
        // Errors add up in a document, so each row needs a new copy; otherwise the report would
        // also hold the errors of the rows before it.
        TKOwned<TKClass_XML_Document> document = CopyFor(7, u"B7"_s, {});
        document->AddExportError(row.Type, u"Rock"_s, u"wrong code"_s);
        EXPECT_TRUE(document->HasError());
        // The two lines of the object come before the lines of the error, so an eet_Sep3Litho
        // error gives four entries in all.
        EXPECT_EQ(document->CreateSummaryErrorReport(), QStringList({u"PRJ_ID=AB1234"_s, u"LOCID=7"_s}) + row.Lines);
    }
}

// Covers what a template gathers about the data it needs, and when its style sheet makes it usable
// for a database export.
TEST_F(DocumentTest, TableTypesExternalTablesAndTheStyleSheet)
{
    // Turns the set of 256 possible table types into an ascending list of numbers, so that it is
    // easy to compare and readable in a failure message.
    const auto types = [](const TKClass_XML_Document& document) {
        QList<int> set;
        for (int i = 0; i < 256; ++i) {
            if (document.TabsetToLoad.test(size_t(i)))
                set.append(i);
        }
        return set;
    };
    // Type 1, the main table with the general data, is needed before anything has been registered.
    EXPECT_EQ(types(*Template), QList<int>{1});
    // Numbers outside 0 to 255 have no place in the set and must be ignored without changing it.
    for (const qint32 type : {256, -1, 1000})
        Template->RegisterNeededTableType(type);
    EXPECT_EQ(types(*Template), QList<int>{1});
    // Both ends of the range are accepted. The list comes out as 0, 1, 2, 255, whatever the order
    // of the calls.
    Template->RegisterNeededTableType(0);
    Template->RegisterNeededTableType(255);
    Template->RegisterNeededTableType(2);
    EXPECT_EQ(types(*Template), (QList<int>{0, 1, 2, 255}));
    // Without a database no external table is registered.
    Template->RegisterNeededExternalTable(u"EXTERN"_s);
    EXPECT_TRUE(Template->ExternalTableNames.isEmpty());
    // A copy takes the table types over.
    const TKOwned<TK_Kolvex> copy = Template->CreateCopy();
    EXPECT_EQ(types(*ObjectAs<TKClass_XML_Document>(copy.get())), (QList<int>{0, 1, 2, 255}));

    EXPECT_FALSE(Template->CanUseForDBExport());
    // The style sheet is named before its file exists. Naming it is not enough; the template
    // becomes usable once the file is there, so the answer depends on the disk at the time of the
    // call.
    const QString sheet = Folder->filePath(u"import.xsl"_s);
    Template->SetImportXSLT(sheet);
    EXPECT_FALSE(Template->CanUseForDBExport());
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is not a working style sheet, which shows that the check does not look into the
    // file.
    file.write("<xsl/>");
    file.close();
    EXPECT_TRUE(Template->CanUseForDBExport());
}

// The date and time variables of a run with "." whatever the user's separator, from the clock.
TEST_F(DocumentTest, CalculatedDateAndTimeOfTheRun)
{
    // German settings use a comma, so the dot in "0.75" below proves that the variables do not
    // follow the user's separator.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    // The clock is replaced by a fixed moment. The whole part is the day and the fraction the
    // time, so 45292.75 gives "45292" for variable 11 and "0.75", three quarters of a day, for
    // variable 12.
    const TCurrentDateTimeClock previous = SetCurrentDateTimeClock([] { return 45292.75; });
    Template->InitCalcVars();
    ASSERT_NE(Template->CalcVars(), nullptr);
    EXPECT_EQ(Template->CalcVars()->GetValue(11), u"45292"_s);
    EXPECT_EQ(Template->CalcVars()->GetValue(12), u"0.75"_s);
    bool fired = false;
    Template->OnTransformationFinished = [&](TKClass_XML_Document&) { fired = true; };
    // Frees the variables and then calls the handler, the way a run ends.
    Template->FreeCalcVarsAndFireFinishEvent();
    EXPECT_EQ(Template->CalcVars(), nullptr);
    EXPECT_TRUE(fired);
    // The clock and the settings hold for the whole program, so they are put back for the tests
    // that follow.
    SetCurrentDateTimeClock(previous);
    ResetFormatSettings();
}

// Under the user's separator "," a run writes coordinates with "."; the program's settings stay
// as they are, and another thread formatting meanwhile keeps ",".
TEST_F(DocumentTest, RunWritesNumbersWithADotAndLeavesTheProgramSettings)
{
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    // The nodes are added to the template before CopyFor is called, since the copy is what runs.
    TKClass_XML_Node* point = Template->RootNode()->XML_Nodes()->AddNode(u"bml:point"_s, Transform_Coord);
    TKClass_XML_TransformItem_Coord* coord = point->TransformItem()->XML_TransformItem_Coord();
    // Source and target system are the same, so the coordinates keep their values and only the way
    // the numbers are written can differ.
    coord->SetMacro_SourceEPSG(u"31467"_s);
    coord->SetMacro_DestEPSG(u"31467"_s);
    coord->SetMacro_SourceCoordX(u"$XCOORD$"_s);
    coord->SetMacro_SourceCoordY(u"$YCOORD$"_s);
    // With this option no height is written, which is why the expected text has two numbers.
    coord->SetZCoordOption(zco_use2D);
    // Field values and calculations that a macro reformats.
    const QString macro = u"$XCOORD@1.3$ %CALC[1.25*2@1.2]"_s;
    TKClass_XML_Node* reformatted = Template->RootNode()->XML_Nodes()->AddNode(u"bml:reformatted"_s, Transform_Macro);
    reformatted->TransformItem()->XML_TransformItem_Macro()->SetMacroText(macro);
    TKOwned<TKClass_XML_Document> document = CopyFor(7, u"B7"_s, {});
    SetGeneral(*document->LocObj(), u"XCOORD"_s, u"3500000.25"_s);
    SetGeneral(*document->LocObj(), u"YCOORD"_s, u"5500000.5"_s);
    // These are shared between the two threads, hence atomic. The other thread just counts wrong
    // results, and the test thread checks the count after the join.
    std::atomic<bool> running{true};
    std::atomic<int> otherForms{0};
    std::atomic<int> formatted{0};
    std::thread other([&] {
        // Formats 1.5 for as long as the run lasts and at least 100 times, so there is something
        // to judge even when the run ends before the thread gets going.
        do {
            if (FloatToStrShortLocal(1.5) != u"1,5"_s)
                ++otherForms;
            ++formatted;
        } while (running.load() || formatted.load() < 100);
    });
    document->RunTransformation();
    // The flag must be cleared before the join, or the loop of the other thread would never end.
    running = false;
    other.join();
    EXPECT_EQ(otherForms.load(), 0);
    // The run must reach its dot without touching the settings of the program, not even by
    // changing them and setting them back, since another thread could see that.
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    const TKClass_XML_Node* written = document->RootNode()->XML_Nodes()->FindNode(u"bml:point"_s);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->NodeText(), u"3500000.25 5500000.5"_s);
    const TKClass_XML_Node* macroNode = document->RootNode()->XML_Nodes()->FindNode(u"bml:reformatted"_s);
    ASSERT_NE(macroNode, nullptr);
    EXPECT_EQ(macroNode->NodeText(), u"3500000.250 2.50"_s);
    // Outside a run the same macro follows the user's separator.
    EXPECT_EQ(document->LocObj()->TRANSLATE_GeneralData(macro, nullptr, {}, 0), u"3500000,250 2,50"_s);
    ResetFormatSettings();
}

// The documentation of a template holding every kind, byte for byte.
TEST_F(DocumentTest, DocumentationDescribesEveryKind)
{
    // Starts from an empty document and not from the template "Boreholes", so the expected text
    // depends on nothing but the lines below.
    const TKOwned<TKClass_XML_Document> document = TK_Kolvex::CreateRoot<TKClass_XML_Document>();
    TKClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Root"_s);
    root->SetNodeText(u"fixed"_s);
    root->Attributes()->AddAttribute(u"version"_s, u"1.0"_s);
    TKClass_XML_Attribute* macroAttribute = root->Attributes()->AddAttribute(u"name"_s);
    macroAttribute->TransformItem()->SetTransformType(Transform_Macro);
    macroAttribute->TransformItem()->XML_TransformItem_Macro()->SetMacroText(u"$NAME$"_s);
    // The kinds 0 to 15 all get the same settings for table, macro, simple and coordinate
    // transformation. The output then shows which of them a kind describes: k0 uses the macro
    // $PETRO$ of the simple item, k4 the macro $NOTE$, and k7 the coordinates.
    for (int kind = 0; kind < 16; ++kind) {
        TKClass_XML_Node* node = root->XML_Nodes()->AddNode(u"k"_s + QString::number(kind), TTransformItemType(kind));
        TKClass_XML_TransformItem* item = node->TransformItem();
        item->XML_TransformItem_Table()->SetSourceTable(u"LAYERS"_s);
        item->XML_TransformItem_Macro()->SetMacroText(u"$NOTE$"_s);
        item->XML_TransformItem_Simple()->SetSourceTable(u"LAYERS"_s);
        item->XML_TransformItem_Simple()->SetMacroText(u"$PETRO$"_s);
        item->XML_TransformItem_Simple()->InternalTransformNodes()->AddTransformNode(u"S"_s, u"sand"_s);
        item->XML_TransformItem_Coord()->SetMacro_SourceCoordX(u"$XCOORD$"_s);
        item->XML_TransformItem_Coord()->SetMacro_SourceCoordY(u"$YCOORD$"_s);
    }
    const std::unique_ptr<TKXMLNode> xml = TKXMLNode::CreateDocument();
    document->StoreXMLDocumentation(xml.get());
    // Kinds without a description give an empty node, such as k1 and k10. A missing text is left
    // out of nodes and attributes, whereas the coordinate transformation writes "zsource" and
    // "EPSGsource" even when they are empty.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<node name=\"Root\" text=\"fixed\">\n"
        "  <attributes>\n"
        "    <attribute_0 name=\"version\" text=\"1.0\"/>\n"
        "    <attribute_1 name=\"name\">\n"
        "      <transformation transformtype=\"macro transformation\" macro=\"$NAME$\"/>\n"
        "    </attribute_1>\n"
        "  </attributes>\n"
        "  <node name=\"k0\">\n"
        "    <transformation transformtype=\"simple transformation\" sourcetable=\"LAYERS\" macro=\"$PETRO$\">\n"
        "      <item sourcekey=\"S\" destkey=\"sand\"/>\n"
        "    </transformation>\n"
        "  </node>\n"
        "  <node name=\"k1\"/>\n"
        "  <node name=\"k2\"/>\n"
        "  <node name=\"k3\"/>\n"
        "  <node name=\"k4\">\n"
        "    <transformation transformtype=\"macro transformation\" macro=\"$NOTE$\"/>\n"
        "  </node>\n"
        "  <node name=\"k5\">\n"
        "    <transformation transformtype=\"litho transformation\" method=\"ZUNT\"/>\n"
        "  </node>\n"
        "  <node name=\"k6\">\n"
        "    <transformation transformtype=\"layer generator transformation\"/>\n"
        "  </node>\n"
        "  <node name=\"k7\">\n"
        "    <transformation transformtype=\"coordinate transformation\" xsource=\"$XCOORD$\" "
        "ysource=\"$YCOORD$\" zsource=\"\" EPSGsource=\"\"/>\n"
        "  </node>\n"
        "  <node name=\"k8\">\n"
        "    <transformation transformtype=\"litho transformation\" method=\"Quendral\"/>\n"
        "  </node>\n"
        "  <node name=\"k9\">\n"
        "    <transformation transformtype=\"sublayer generator transformation\"/>\n"
        "  </node>\n"
        "  <node name=\"k10\"/>\n"
        "  <node name=\"k11\"/>\n"
        "  <node name=\"k12\">\n"
        "    <transformation transformtype=\"piezo generator transformation\"/>\n"
        "  </node>\n"
        "  <node name=\"k13\"/>\n"
        "  <node name=\"k14\"/>\n"
        "  <node name=\"k15\"/>\n"
        "</node>\n";
    // Compared as std::string because gtest then prints both texts in readable form when they
    // differ.
    EXPECT_EQ(xml->SaveToBytes().toStdString(), expected.toStdString());
    const QString file = Folder->filePath(u"documentation.xml"_s);
    // With a file name given, the documentation is written without a dialog, and the file holds
    // the same bytes.
    document->SaveXMLDocumentation(file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), expected);
}

// Stores a list with two errors, one of them without a node name, and then checks the names under
// which the classes appear to the user.
TEST_F(DocumentTest, ErrorListRoundTrips)
{
    TKOwned<TKClass_XML_ExportErrorList> errors = TK_Kolvex::CreateRoot<TKClass_XML_ExportErrorList>();
    errors->AddExportError(eet_Sep3Farbe, u"bml:colour"_s, u"Wrong layer description"_s);
    errors->AddExportError(eet_APIError, {}, u"refused"_s);
    const TKOwned<TK_Kolvex> back = StreamRoundTrip(*errors);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(errors.get()));
    const auto* list = ObjectAs<TKClass_XML_ExportErrorList>(back.get());
    // The entries are read by index below, so a wrong count ends the test first.
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ExportError(0)->ErrorType(), eet_Sep3Farbe);
    EXPECT_EQ(list->ExportError(1)->Description(), u"refused"_s);
    EXPECT_EQ(Config->UserClassName(), u"Settings for XML templates"_s);
    EXPECT_EQ(Config->XML_Documents()->UserClassName(), u"XML templates"_s);
    // A template appears under its own display name, while the configuration and the collection
    // have fixed names.
    EXPECT_EQ(Template->UserClassName(), u"Boreholes"_s);
    TCollectionOptions options;
    Config->XML_Documents()->GetCollectionClassInfo(options);
    EXPECT_EQ(int(options.CollectionFrameButton), 447);
    EXPECT_EQ(options.HintRes, 3256);
}

// External tables of a template: only names the project database has are registered (its
// existence check finds no name with a blank); a run reads the object's rows of each, the
// project id and number bound, so a project id with quotes matches nothing.
TEST_F(DocumentTest, ExternalTablesAreReadForTheObject)
{
    const QString file = Folder->filePath(u"project.sqlite"_s);
    {
        // The tables are written through a separate connection, which is closed and removed before
        // the project database opens the same file.
        QSqlDatabase writer = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"ExternalWriter"_s);
        writer.setDatabaseName(file);
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        // The names carry quotes of their own because "SPACED NAME" contains a blank.
        for (const QString& table : {u"\"EXTDATA\""_s, u"\"SPACED NAME\""_s})
            ASSERT_TRUE(query.exec(u"CREATE TABLE "_s + table + u" (PRJ_ID TEXT, LOCID INTEGER, VALUE TEXT)"_s));
        // Columns are the target table, project, number and value. Of the EXTDATA rows just
        // "first" and "second" belong to project AB1234 and number 7; the others differ in the
        // number or the project and must not turn up in the output.
        const QList<QStringList> rows = {{u"EXTDATA"_s, u"AB1234"_s, u"7"_s, u"first"_s},
                                         {u"EXTDATA"_s, u"AB1234"_s, u"8"_s, u"other object"_s},
                                         {u"EXTDATA"_s, u"AB1234' OR '1'='1"_s, u"7"_s, u"other project"_s},
                                         {u"EXTDATA"_s, u"AB1234"_s, u"7"_s, u"second"_s},
                                         {u"SPACED NAME"_s, u"AB1234"_s, u"7"_s, u"spaced"_s}};
        for (const QStringList& row : rows) {
            query.prepare(u"INSERT INTO \""_s + row[0] + u"\" (PRJ_ID, LOCID, VALUE) VALUES (?, ?, ?)"_s);
            query.addBindValue(row[1]);
            query.addBindValue(row[2].toInt());
            query.addBindValue(row[3]);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        writer.close();
    }
    QSqlDatabase::removeDatabase(u"ExternalWriter"_s);
    TPJO_Database database(ADO_DataBase, u"XMLPROJECT"_s);
    // The path is quoted for the connection string, in which some characters have a meaning of
    // their own.
    database.KDO_OpenConnection(u"Provider=OLESQLite.SQLiteSource.1;Data Source="_s + KDO_QuoteConnectionValue(file),
                                QString(), true);
    database.DatabaseOTD().AddObjectType(*ObjectTypeDefinitions(), u"XMLBOR"_s, false);
    TKClass_XML_Node* root = Template->RootNode();
    // Three nodes of the same build, one for each case: a table that is found, one that does not
    // exist, and one that exists but is not found because of the blank in its name.
    for (const QString& name : {u"EXTDATA"_s, u"MISSING"_s, u"SPACED NAME"_s}) {
        TKClass_XML_Node* node = root->XML_Nodes()->AddNode(u"bml:extern"_s, Transform_Table);
        TKClass_XML_TransformItem_Table* settings = node->TransformItem()->XML_TransformItem_Table();
        settings->SetSourceTable(name);
        settings->SetSourceTableType(stt_ExternalTable);
        settings->SetGeneratorType(gt_multiplyMyself);
        TKClass_XML_Node* value = node->XML_Nodes()->AddNode(u"bml:value"_s, Transform_Macro);
        value->TransformItem()->XML_TransformItem_Macro()->SetMacroText(u"$VALUE$"_s);
    }
    // Has to come before CopyFor: the preparation with the database fills ExternalTableNames, and
    // the copy takes over both the database and these names, as the next checks show.
    Template->PrepareDocument(true, &database);
    EXPECT_EQ(Template->ExternalTableNames, QStringList{u"EXTDATA"_s});
    TKOwned<TKClass_XML_Document> document = CopyFor(7, u"B7"_s, {});
    EXPECT_EQ(document->Database(), &database);
    EXPECT_EQ(document->ExternalTableNames, Template->ExternalTableNames);
    document->RunTransformation();
    // The two matching EXTDATA rows give two "bml:extern" elements. The nodes of the other two
    // tables are still written, once each and empty, and so is "bml:layer", because this object
    // has no layers.
    EXPECT_EQ(Written(*document).toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<bml:Borehole xmlns:bml=\"http://www.example.org/bml\">\n  <bml:name>B7</bml:name>\n  <bml:layer/>\n"
              "  <bml:extern>\n    <bml:value>first</bml:value>\n  </bml:extern>\n"
              "  <bml:extern>\n    <bml:value>second</bml:value>\n  </bml:extern>\n"
              "  <bml:extern/>\n  <bml:extern/>\n</bml:Borehole>\n");
    // After the run the rows are a table of the object itself, with type 16 and the columns of the
    // database table.
    const TKClass_Table* external = document->LocObj()->TABLES_FindTable(u"EXTDATA"_s);
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(external->GetTableType(), 16);
    EXPECT_GE(external->GetFieldDefs()->FindFieldIndex(u"VALUE"_s), 0);
    // Closed here because TearDown deletes the folder that holds the database file.
    database.KDO_CloseDataBase();
}

} // namespace
} // namespace TK_XML_Document_test
