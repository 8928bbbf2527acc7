/*
 * Checks the options of an XML export with GoogleTest: their defaults, their storage in the
 * settings, the file names they yield and the text written for exported objects. The tests run on
 * a clock the fixture holds still, inside the fixture's own folder, so names with a time stamp can
 * be compared literally. ExportOptionsTest prepares the settings store, the clock and an export
 * folder; ExportOutputTest adds a prepared borehole template from which each run takes its own
 * copy. The settings store and the clock are process-wide state, so the fixture resets both around
 * each test.
 */
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/DateTimeText.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "projects/TK_KolvexObject.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_XML_ExportOptions_test {
namespace {

// An empty per-user settings store.
void ResetRegistryStore()
{
    // The result is ignored on purpose: with no store file yet, remove() returns false and the
    // state is already the wanted one.
    QFile::remove(RegistryStoreFileName());
}

class ExportOptionsTest : public ExchangeXMLFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because Folder is inherited from it and is used further
        // down for the export folder.
        ExchangeXMLFixture::SetUp();
        ResetRegistryStore();
        double start = 0;
        double time = 0;
        ASSERT_TRUE(TryEncodeDate(2026, 3, 5, start));
        ASSERT_TRUE(TryEncodeTime(14, 7, 9, 0, time));
        // Date and time add up to one number counted in days, with the time of day as its
        // fraction. Adding 1.0 / 1440 to Now therefore moves the clock by one minute.
        Now = start + time;
        // The clock reads Now at each call, so a test shifts the time just by changing the member.
        // It captures this and must be replaced before the fixture is destroyed.
        PreviousClock = SetCurrentDateTimeClock([this] { return Now; });
        ExportFolder = Folder->filePath(u"export"_s);
        ASSERT_TRUE(QDir().mkpath(ExportFolder));
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of setup. The earlier clock comes back first, since
        // the installed one points into this fixture. The program configuration is released here
        // as well, so a test that creates one need not do it and the next test starts without it.
        SetCurrentDateTimeClock(PreviousClock);
        FreeProgramConfig();
        ResetRegistryStore();
        ExchangeXMLFixture::TearDown();
    }

    static TKOwned<TKClass_XML_ExportOptions> NewOptions()
    {
        return TK_Kolvex::CreateRoot<TKClass_XML_ExportOptions>();
    }

    void WriteFile(const QString& Path, const QByteArray& Bytes)
    {
        // WriteOnly truncates, so existing content is replaced. The file is closed when it goes
        // out of scope, which makes the bytes readable as soon as the helper returns.
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(Bytes), Bytes.size());
    }

    // The message of the EKolvexError the call raises.
    template <class F>
    static QString RaisedMessage(F&& Call)
    {
        // Only EKolvexError is caught; an exception of another type leaves the helper and fails
        // the test by itself.
        try {
            Call();
        } catch (const EKolvexError& e) {
            return e.Message();
        }
        // ADD_FAILURE instead of a fatal assertion, which needs a function returning void. The
        // test goes on with an empty message.
        ADD_FAILURE() << "no EKolvexError raised";
        return {};
    }

    double Now = 0;
    TCurrentDateTimeClock PreviousClock;
    QString ExportFolder;
};

TEST_F(ExportOptionsTest, NewOptionsHaveTheDefaults)
{
    const TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    EXPECT_EQ(options->TemplateName(), QString());
    EXPECT_EQ(options->ExportFolder(), QString()) << "no configuration, no program-data folder";
    EXPECT_EQ(options->ExportTarget(), xmlET_File);
    EXPECT_TRUE(options->XML_ExportOptionsFile()->OverrideExisting());
    EXPECT_TRUE(options->XML_ExportLogOptions()->WriteLog());
    const TKClass_XML_ExportOptionsDB* db = options->XML_ExportOptionsDB();
    EXPECT_EQ(db->Source_IDField(), u"BMLID"_s);
    EXPECT_EQ(db->Source_TimeStampField(), u"AENDERUNG"_s);
    EXPECT_TRUE(db->Source_UpdateBMLID());
    EXPECT_EQ(db->Target_DB(), QString());
    EXPECT_EQ(db->Target_IDField(), u"BMLID"_s);
    EXPECT_EQ(db->Target_TimeStampField(), u"EXPORTDATE"_s);
    // Compares pointers: the target options hand out the very same file options object, so a
    // change made by one route is visible by the other.
    EXPECT_EQ(options->XML_ExportTargetOptions()->XML_ExportOptionsFile(), options->XML_ExportOptionsFile());
}

// The default folder is the "Export" folder of the program-data folder, found regardless of
// case, and empty while that folder does not exist.
TEST_F(ExportOptionsTest, DefaultFolderIsTheExportFolderOfTheProgramData)
{
    const QString root = Folder->filePath(u"program"_s) + u'/';
    ASSERT_TRUE(QDir().mkpath(root));
    CreateProgramConfig(root);
    // The program-data folder exists here but has no export folder yet, so the default stays
    // empty. Each check uses a new options object, so no earlier result can carry over.
    EXPECT_EQ(NewOptions()->ExportFolder(), QString());
    ASSERT_TRUE(QDir().mkpath(root + u"EXPORT"_s));
    // The returned path has the spelling found on disk, EXPORT, and not the one of the default
    // name.
    EXPECT_EQ(NewOptions()->ExportFolder(), root + u"EXPORT"_s);
    EXPECT_TRUE(NewOptions()->ExportFolderOK());
}

TEST_F(ExportOptionsTest, OptionsRoundTripThroughTheSettings)
{
    EXPECT_FALSE(NewOptions()->LoadFromRegistry()) << "nothing stored yet";

    TKOwned<TKClass_XML_ExportOptions> saved = NewOptions();
    // Each value set from here on differs from its default, so a load that leaves a field
    // untouched shows up in the comparison below. The arrow and the umlaut test that the template
    // name survives as Unicode text.
    saved->SetTemplateName(u"SEP3 --> Bohrungen ä"_s);
    saved->SetExportFolder(ExportFolder);
    saved->SetExportTarget(xmlET_BigFile);
    saved->XML_ExportOptionsFile()->SetOverrideExisting(false);
    saved->XML_ExportLogOptions()->SetWriteLog(false);
    TKClass_XML_ExportOptionsDB* db = saved->XML_ExportOptionsDB();
    db->SetSource_IDField(u"XID"_s);
    db->SetSource_TimeStampField(u"CHANGED"_s);
    db->SetSource_UpdateBMLID(false);
    db->SetTarget_DB(u"Target"_s);
    db->SetTarget_IDField(u"TID"_s);
    db->SetTarget_TimeStampField(u"TSTAMP"_s);
    saved->SaveToRegistry();

    // The value is the class stream itself, under the key and value name of the export.
    TKolvexStream direct;
    saved->SaveKolvexClassToStream(&direct);
    TKolvexStream stored;
    EXPECT_EQ(ReadSystemRegistryStream(u"ChildWindows\\XMLExport"_s, QString(), u"ExportOptions"_s, &stored),
              direct.Size());
    EXPECT_EQ(stored.Bytes(), direct.Bytes());

    // A later start reads the store file again.
    QFile store(RegistryStoreFileName());
    // The store is saved as raw bytes, removed and later written back. The failed load in between
    // shows that the options come from the file and not from a value still held in memory.
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray storeBytes = store.readAll();
    store.close();
    ResetRegistryStore();
    EXPECT_FALSE(NewOptions()->LoadFromRegistry());
    WriteFile(RegistryStoreFileName(), storeBytes);

    TKOwned<TKClass_XML_ExportOptions> loaded = NewOptions();
    ASSERT_TRUE(loaded->LoadFromRegistry());
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(saved.get()));
    // Single fields are checked besides the full comparison, so the test does not rest on
    // Compare_ClassIdenticalWith alone.
    EXPECT_EQ(loaded->TemplateName(), u"SEP3 --> Bohrungen ä"_s);
    EXPECT_EQ(loaded->ExportTarget(), xmlET_BigFile);
    EXPECT_FALSE(loaded->XML_ExportOptionsFile()->OverrideExisting());
    EXPECT_FALSE(loaded->XML_ExportLogOptions()->WriteLog());
    EXPECT_EQ(loaded->XML_ExportOptionsDB()->Target_TimeStampField(), u"TSTAMP"_s);
    EXPECT_FALSE(loaded->XML_ExportOptionsDB()->Source_UpdateBMLID());
}

TEST_F(ExportOptionsTest, TargetOutsideTheEnumerationReadsAsSingleFiles)
{
    TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    for (TExportTarget target : {xmlET_File, xmlET_ZipFile, xmlET_Database, xmlET_BigFile}) {
        options->SetExportTarget(target);
        EXPECT_EQ(options->ExportTarget(), target);
        EXPECT_EQ(options->GetPVByte(TKClass_XML_ExportOptions::PropExportTarget), quint8(target));
    }
    // The byte property accepts a number directly, past the typed setter. The value 4 matches none
    // of the four targets above and reads back as xmlET_File.
    options->SetPVByte(TKClass_XML_ExportOptions::PropExportTarget, 4);
    EXPECT_EQ(options->ExportTarget(), xmlET_File);
}

// The base name is taken once per options object: the log and the archive share it, a minute
// later it is the same, a new object takes the time anew.
TEST_F(ExportOptionsTest, BaseNameIsBuiltOnceAtTheFirstRequest)
{
    TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    options->SetExportFolder(ExportFolder);
    const QString stem = ExportFolder + u"/Export_05.03.2026 (14.07.09)"_s;
    EXPECT_EQ(options->ExportLogFileName(), stem + u".log"_s);
    Now += 1.0 / 1440;
    EXPECT_EQ(options->ExportLogFileName(), stem + u".log"_s);
    EXPECT_EQ(options->ExportZipFileName(), stem + u".zip"_s);
    // The remembered base name includes the folder. That is why the archive name still points into
    // the first folder after this call.
    options->SetExportFolder(Folder->path());
    EXPECT_EQ(options->ExportZipFileName(), stem + u".zip"_s) << "kept even when the folder changes";

    TKOwned<TKClass_XML_ExportOptions> next = NewOptions();
    // The trailing slash must not be doubled in the file name. The clock now stands at 14:08:09,
    // one minute after the first object's name.
    next->SetExportFolder(ExportFolder + u'/');
    EXPECT_EQ(next->ExportZipFileName(), ExportFolder + u"/Export_05.03.2026 (14.08.09).zip"_s);
    // A copy does not take over the base name already built: next keeps 14.08.09, while the copy,
    // asked a minute later, gets 14.09.09.
    const TKOwned<TK_Kolvex> copy = next->CreateCopy();
    Now += 1.0 / 1440;
    EXPECT_EQ(ObjectAs<TKClass_XML_ExportOptions>(copy.get())->ExportLogFileName(),
              ExportFolder + u"/Export_05.03.2026 (14.09.09).log"_s);
}

TEST_F(ExportOptionsTest, CanWriteFileRefusesOnlyExistingSingleFilesWithoutOverwriting)
{
    const QString existing = ExportFolder + u"/B 1.XML"_s;
    WriteFile(existing, "old");
    const QString missing = ExportFolder + u"/B 2.XML"_s;
    struct TRow {
        TExportTarget Target;
        bool Exists;
        bool Override;
        bool Expected;
    };
    // Only one row expects a refusal: single files, the file exists and overwriting is off. With
    // the other targets the override flag has no effect, even if the file exists.
    const std::vector<TRow> rows = {
        {xmlET_File, true, true, true},         {xmlET_File, true, false, false},
        {xmlET_File, false, true, true},        {xmlET_File, false, false, true},
        {xmlET_ZipFile, true, false, true},     {xmlET_ZipFile, false, false, true},
        {xmlET_Database, true, false, true},    {xmlET_BigFile, true, false, true},
        {xmlET_BigFile, false, true, true},
    };
    TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Target) << row.Exists << row.Override);
        options->SetExportTarget(row.Target);
        options->XML_ExportOptionsFile()->SetOverrideExisting(row.Override);
        EXPECT_EQ(options->CanWriteFile(row.Exists ? existing : missing), row.Expected);
    }
}

TEST_F(ExportOptionsTest, ExportFolderMustBeSetAndExist)
{
    const QString file = ExportFolder + u"/plain.txt"_s;
    WriteFile(file, "x");
    TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    // A path to an existing plain file is refused too, so mere existence is not enough; it must be
    // a directory. A trailing slash does no harm.
    const std::vector<std::pair<QString, bool>> rows = {
        {QString(), false}, {Folder->filePath(u"missing"_s), false}, {file, false},
        {ExportFolder, true}, {ExportFolder + u"/"_s, true},
    };
    for (const auto& [folder, expected] : rows) {
        options->SetExportFolder(folder);
        EXPECT_EQ(options->ExportFolderOK(), expected) << folder.toStdString();
    }
}

// Query hits get their position, a single object none; every name stays in the folder, also
// names with folder separators and "..".
TEST_F(ExportOptionsTest, ObjectFileNamesStayInTheExportFolder)
{
    struct TRow {
        QString Name;
        qint32 Position;
        QString Expected;
    };
    // Position 0 means no number. Separators, dots in the name and characters such as colon,
    // question mark and asterisk become one underscore each: "../x" gives three underscores and x,
    // and "B:1?*" gives "B_1__".
    const std::vector<TRow> rows = {
        {u"B 1"_s, 1, u"B 1 (1).XML"_s},
        {u"B 1"_s, 2, u"B 1 (2).XML"_s},
        {u"B 1"_s, 0, u"B 1.XML"_s},
        {u"Bohrung Süd"_s, 12, u"Bohrung Süd (12).XML"_s},
        {u"../x"_s, 0, u"___x.XML"_s},
        {u"a/b"_s, 0, u"a_b.XML"_s},
        {u"..\\..\\etc"_s, 3, u"______etc (3).XML"_s},
        {u"B:1?*"_s, 1, u"B_1__ (1).XML"_s},
        {u".."_s, 0, u"__.XML"_s},
        {QString(), 0, u".XML"_s},
    };
    TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    options->SetExportFolder(ExportFolder);
    // Both sides are resolved to canonical paths, so a symbolic link in the temporary path cannot
    // make equal folders look different. For a folder that does not exist the result is empty,
    // which also fails the comparison.
    const QString canonicalFolder = QFileInfo(ExportFolder).canonicalFilePath();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name.toStdString());
        const QString fileName = options->ExportObjectFileName(row.Name, row.Position);
        EXPECT_EQ(fileName, ExportFolder + u'/' + row.Expected);
        EXPECT_EQ(QFileInfo(QFileInfo(fileName).absolutePath()).canonicalFilePath(), canonicalFolder);
    }
    EXPECT_EQ(XML_ExportObjectFileName(ExportFolder + u'/', u"B 1"_s, 1), ExportFolder + u"/B 1 (1).XML"_s);

    // The name is cut before the position is added, so two long hits keep apart.
    const QString longName(300, u'x');
    const QString first = options->ExportObjectFileName(longName, 1);
    const QString second = options->ExportObjectFileName(longName, 2);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith(u" (1).XML"_s));
    // The limit is counted in UTF-8 bytes, as common file systems do for one name, and covers the
    // position and extension too.
    EXPECT_LE(QFileInfo(second).fileName().toUtf8().size(), 255);

    // Without a folder nothing lies inside it.
    EXPECT_EQ(RaisedMessage([] { XML_ExportObjectFileName(QString(), u"B 1"_s, 1); }),
              u"The file /B 1 (1).XML could not be created."_s);
}

class ExportOutputTest : public ExportOptionsTest {
protected:
    void SetUp() override
    {
        ExportOptionsTest::SetUp();
        Config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        Template = AddBoreholeTemplate(*Config);
        // Preparation happens once, before any copy is taken, so the copies made by RunFor start
        // from a prepared document.
        Template->PrepareDocument(true, nullptr);
    }
    void TearDown() override
    {
        // The configuration goes before the base teardown; left to the destructor, it would
        // outlive the clock and program configuration of the test.
        Config.reset();
        ExportOptionsTest::TearDown();
    }

    // A run copy of the template for an object of XMLBOR with the number, name and layer notes.
    TKOwned<TKClass_XML_Document> RunFor(qint32 Number, const QString& Name, const QStringList& Notes)
    {
        TKOwned<TK_Kolvex> copy = Template->CreateCopy();
        // release() gives up the copy's ownership and the new owner takes it at once, so the
        // document is freed exactly once.
        TKOwned<TKClass_XML_Document> document(static_cast<TKClass_XML_Document*>(copy.release()));
        TKClass_KolvexObject* object = document->LocObj();
        // The order matters: the object gets its identity and type first, then its head records,
        // and only then can NAME be filled in. The transformation comes last, because it reads
        // these data.
        object->RUNTIME_Initialisation(u"AB1234"_s, Number, *ObjectTypeDefinitions(), u"XMLBOR"_s);
        object->GENDATA_PrepareAllHeadRecords();
        SetGeneral(*object, u"NAME"_s, Name);
        // Layers are numbered from 1 and adjoin: two notes give layer 1 with "0" and "1", and
        // layer 2 with "1" and "2".
        for (qsizetype i = 0; i < Notes.size(); ++i)
            AddLayer(LayerTable(*object), int(i + 1), 0, QString::number(i), QString::number(i + 1), u"S"_s, {},
                     Notes.at(i));
        document->RunTransformation();
        return document;
    }

    TKOwned<TKClass_XML_TemplateConfig> Config;
    TKClass_XML_Document* Template = nullptr;
};

// Each object is one line of the collective file, without declaration, and the lines are all
// the file holds.
TEST_F(ExportOutputTest, FeatureMemberLinesHoldOneObjectEach)
{
    TKOwned<TKClass_XML_Document> first = RunFor(7, u"B <7> & Co"_s, {u"sand"_s, u"clay"_s});
    TKOwned<TKClass_XML_Document> second = RunFor(8, u"B8"_s, {});
    const QString firstLine = XML_FeatureMemberLine(*first);
    EXPECT_EQ(firstLine, u"<gml:featureMember><bml:Borehole xmlns:bml=\"http://www.example.org/bml\">"
                         "<bml:name>B &lt;7&gt; &amp; Co</bml:name><bml:layer><bml:note>sand</bml:note></bml:layer>"
                         "<bml:layer><bml:note>clay</bml:note></bml:layer></bml:Borehole></gml:featureMember>\n"_s);
    // An object without layers still yields one empty layer element.
    EXPECT_EQ(XML_FeatureMemberLine(*second).toStdString(),
              (u"<gml:featureMember><bml:Borehole xmlns:bml=\"http://www.example.org/bml\"><bml:name>B8</bml:name>"
              "<bml:layer/></bml:Borehole></gml:featureMember>\n"_s).toStdString());
    // Asking for the line a second time gives the same text, so building it leaves the document
    // unchanged.
    EXPECT_EQ(XML_FeatureMemberLine(*first), u"<gml:featureMember>"_s + XML_ExportXMLText(*first) +
                                                 u"</gml:featureMember>\n"_s);

    // The indented text of the document makes the same member once its declaration is gone.
    const QString indented = first->SaveToXMLString();
    ASSERT_TRUE(indented.startsWith(u"<?xml version=\"1.0\"?>\n"_s));
    const QString member = XML_FeatureMemberLineOfText(indented);
    EXPECT_TRUE(member.startsWith(u"<gml:featureMember><bml:Borehole"_s));
    EXPECT_TRUE(member.endsWith(u"</bml:Borehole></gml:featureMember>\n"_s));
    EXPECT_EQ(XML_FeatureMemberLineOfText(u"<a/>"_s), u"<gml:featureMember><a/></gml:featureMember>\n"_s);
    // A declaration with an encoding, Windows line ends and the final line break are all stripped,
    // leaving just the element inside the member.
    EXPECT_EQ(XML_FeatureMemberLineOfText(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>x</a>\r\n"_s),
              u"<gml:featureMember><a>x</a></gml:featureMember>\n"_s);
}

TEST_F(ExportOutputTest, LogBlockNamesTheFileOfEachObjectWithErrors)
{
    TKOwned<TKClass_XML_ExportOptions> options = NewOptions();
    options->SetExportFolder(ExportFolder);
    TKOwned<TKClass_XML_Document> clean = RunFor(7, u"B 1"_s, {u"sand"_s});
    clean->OutFileName = options->ExportObjectFileName(u"B 1"_s, 1);
    // A document without errors adds nothing to the log, even though its file name is set.
    EXPECT_EQ(XML_ExportLogBlock(*clean), QStringList());

    TKOwned<TKClass_XML_Document> failed = RunFor(8, u"B 1"_s, {u"sand"_s});
    failed->OutFileName = options->ExportObjectFileName(u"B 1"_s, 2);
    failed->AddExportError(eet_Sep3Litho, u"Rock"_s, u"wrong code"_s);
    failed->AddExportError(eet_unknown, u"Root"_s, u"no value"_s);
    // The heading is the file name without folder and extension, so two objects both named "B 1"
    // are told apart by their position. The eet_Sep3Litho error gives a sentence with the node
    // name and its text indented below; the eet_unknown error gives its text alone and drops the
    // node name "Root".
    EXPECT_EQ(XML_ExportLogBlock(*failed),
              (QStringList{u"[B 1 (2)]"_s, u"PRJ_ID=AB1234"_s, u"LOCID=8"_s,
                           u"The data for node Rock could not be loaded."_s, u"  wrong code"_s, u"no value"_s}));
    EXPECT_EQ(XML_ExportLogSuccessLine(), u"All objects successfully exported"_s);
}

} // namespace
} // namespace TK_XML_ExportOptions_test
