/*
 * Checks object streams in memory and in files, the identified header in front of file objects,
 * and the transfer of streams through the clipboard. Header builds byte images by hand, while two
 * small stream classes supply one object that can be stored and loaded and one that fails while
 * being stored. File tests work in a temporary directory owned by the fixture. The clipboard tests
 * share the application's clipboard, so they put known content there before they check it.
 */
#include "core/model/TK_KolvexStream.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_StreamClipboard.h"
#include "tests/core/model/TK_Stream_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace TK_KolvexStream_test {
namespace {

// Describes version 2.0 as the newest one accepted: the tests below let 1.9 and 2.0 pass and
// refuse 2.1 and 3.0.
const TSTMIdf kIdf{QByteArray("Kolvex-Test"), 2, 2, 0, 0};

// Builds the header as a 16-bit number, a 16-bit identifier length, the identifier and two version
// bytes, with the low byte first in both numbers. An identifier of 11 characters gives the length
// bytes 11 and 0 and a header of 11 + 6 = 17 bytes; an oldId of 312 gives the bytes 56 and 1.
QByteArray Header(const QByteArray& id, int hi, int lo, quint16 oldId = 0)
{
    QByteArray bytes = Bytes({oldId & 0xFF, oldId >> 8, int(id.size()) & 0xFF, int(id.size()) >> 8});
    bytes += id;
    bytes += Bytes({hi, lo});
    return bytes;
}

// A file object of the old kind: its Load reads the identified header itself.
class TStreamDocument : public TSObject {
    TK_DECLARE_CLASS(TStreamDocument, TSObject)
public:
    // Writes from the identifier onwards; the 16-bit number ahead of it in the header layout comes
    // from the stream's Put. The title goes last, so cutting the end of a stored file damages the
    // title and leaves the header whole.
    void Store(TSWriter& writer) override
    {
        writer.WriteAnsiString(kIdf.STM_ID);
        writer.WriteByte(kIdf.STM_SVHi);
        writer.WriteByte(kIdf.STM_SVLo);
        writer.WriteString(Title);
    }
    // Must read in exactly the order of Store. The three header values are read just to move past
    // them, since the version check is done by LoadStreamObjectFromFile before the object is
    // loaded.
    void Load(TSReader& reader) override
    {
        reader.ReadAnsiString();
        reader.ReadByte();
        reader.ReadByte();
        Title = reader.ReadString();
    }
    QString Title;
};

// Fails in the middle of writing.
class TStreamBroken : public TSObject {
    TK_DECLARE_CLASS(TStreamBroken, TSObject)
public:
    void Store(TSWriter& writer) override
    {
        // Output comes before the exception, so a save that fails here has already produced data
        // that must not reach the target file.
        writer.WriteString(QString(5000, u'x'));
        throw EKolvexError::CreateStr(QStringLiteral("disk gone"));
    }
};

class KolvexStreamTest : public StreamFixture {
protected:
    void SetUp() override
    {
        StreamFixture::SetUp();
        RegisterStreamClass<TStreamDocument>(17);
        RegisterStreamClass<TStreamBroken>(18);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // directory that could not be created.
        ASSERT_TRUE(FDir.isValid());
    }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // look the same to the caller.
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // The assertion needs a void function and leaves just this helper; the calling test goes
        // on after a failure. The QFile destructor closes the file, so the bytes are written out
        // before the helper returns.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The X characters are replaced by a unique suffix, and the directory is deleted together with
    // the fixture, which exists once per test.
    QTemporaryDir FDir{TestTempRoot() + QStringLiteral("/stream-XXXXXX")};
};

TEST_F(KolvexStreamTest, CheckStreamComparesIdentifierAndVersion)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        TSTMIdf expected;
        quint16 error;  // 0: passes
        // Compared for passing cases alone, and it is the version found in the stream: a 1.9
        // header checked against 2.0 yields 1.9.
        TSTMVersion version;
    };
    const TSTMIdf v20{QByteArray("Kolvex-Test"), 2, 2, 0, 0};
    // The first row has data after the header and the last has none, so both lengths must pass.
    // The second row also carries a nonzero leading number, which must not affect the result.
    const Case cases[] = {
        {"same version", Header("Kolvex-Test", 2, 0) + "rest", v20, 0, {2, 0}},
        {"older version", Header("Kolvex-Test", 1, 9, 312), v20, 0, {1, 9}},
        {"newer minor", Header("Kolvex-Test", 2, 1), v20, 1627, {}},
        {"newer major", Header("Kolvex-Test", 3, 0), v20, 1627, {}},
        {"other identifier", Header("Kolvex-Tesx", 2, 0), v20, 1633, {}},
        {"identifier case differs", Header("kolvex-test", 2, 0), v20, 1633, {}},
        {"exactly the header", Header("Kolvex-Test", 2, 0), v20, 0, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKolvexStream stream(c.bytes);
        // Starting away from the beginning shows that the check reads the header from offset 0
        // whatever the current position is.
        stream.SetPosition(5);
        if (c.error == 0) {
            EXPECT_EQ(stream.CheckStream(c.expected), c.version);
            EXPECT_TRUE(stream.HasCorrectHeader(c.expected));
        } else {
            const EKolvexError e = CaughtError([&] { stream.CheckStream(c.expected); });
            EXPECT_EQ(e.KDError(), c.error);
            // A version that is too new (1627) still counts as a correct header, because
            // HasCorrectHeader judges the identifier. With a foreign identifier (1633) it returns
            // false.
            EXPECT_EQ(stream.HasCorrectHeader(c.expected), c.error == 1627);
        }
        // Once the stream is long enough to hold a header, the position ends at 0 whether the
        // check passed or failed, so the caller can load from the start.
        EXPECT_EQ(stream.Position(), 0);
    }
}

TEST_F(KolvexStreamTest, NewerVersionNamesTheExpectedVersion)
{
    TKolvexStream stream(Header("Kolvex-Test", 2, 1));
    const EKolvexError e = CaughtError([&] { stream.CheckStream(kIdf); });
    EXPECT_EQ(e.KDError(), 1627);
    // The text names the highest accepted version, 2.0, and not the 2.1 found in the stream.
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The file version number is higher than 2.0 and")));
}

TEST_F(KolvexStreamTest, ShortStreamRaises1633AndKeepsItsPosition)
{
    TKolvexStream stream(Header("Kolvex-Test", 2, 0).left(16));  // L + 6 = 17 bytes needed
    stream.SetPosition(3);
    const EKolvexError e = CaughtError([&] { stream.CheckStream(kIdf); });
    EXPECT_EQ(e.KDError(), 1633);
    EXPECT_EQ(e.Message(), QStringLiteral("The object type is not Kolvex-Test."));
    // Too short a stream is refused before any repositioning, so the position stays at 3 instead
    // of going to 0 as it does for longer streams.
    EXPECT_EQ(stream.Position(), 3);
    EXPECT_FALSE(stream.HasCorrectHeader(kIdf));
    EXPECT_EQ(stream.Position(), 3);
}

TEST_F(KolvexStreamTest, LoadStreamObjectFromFileChainsItsDetailLines)
{
    const QString missing = Path(QStringLiteral("missing.kgf"));
    const EKolvexError e = CaughtError([&] { LoadStreamObjectFromFile(kIdf, missing, 1631); });
    EXPECT_EQ(e.KDError(), 1626);
    // Errors() lists the cause first and the outermost context last, while KDError() keeps the
    // number of the cause.
    EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("The file does not exist."), QStringLiteral("Unable to open file ") + missing + u'.'}));

    const QString wrong = Path(QStringLiteral("wrong.kgf"));
    WriteFile(wrong, Header("Kolvex-Other", 1, 0));
    const EKolvexError w = CaughtError([&] { LoadStreamObjectFromFile(kIdf, wrong, 1631); });
    // The file exists but fails the header check, so a line about the check stands between the
    // cause and the open error.
    EXPECT_EQ(w.KDError(), 1633);
    EXPECT_EQ(w.Errors(), QStringList({QStringLiteral("The object type is not Kolvex-Test."),
                                       QStringLiteral("Upon checking the file ") + wrong + QStringLiteral(" an error was found."),
                                       QStringLiteral("Unable to open file ") + wrong + u'.'}));

    // Right header, but the object's data is cut: the load error id gives the middle line.
    TKOwned<TStreamDocument> doc(new TStreamDocument);
    doc->Title = QStringLiteral("Schnitt A-A");
    TKolvexStream stream;
    stream.Put(doc.get());
    const QString cut = Path(QStringLiteral("cut.kgf"));
    // Dropping the last 4 bytes cuts into the title. The header check therefore passes and the
    // failure comes later, while the object is being loaded.
    WriteFile(cut, stream.Bytes().left(stream.Size() - 4));
    // The id 1900 is given a text here so that its line can be recognised in the chain below.
    RegisterFallbackMessageText(1900, QStringLiteral("Unable to load the section."));
    const EKolvexError c = CaughtError([&] { LoadStreamObjectFromFile(kIdf, cut, 1900); });
    EXPECT_EQ(c.KDError(), 2000);
    EXPECT_EQ(c.Errors(), QStringList({QStringLiteral("Stream read error."), QStringLiteral("The file has an internal error (bad block)."),
                                       QStringLiteral("Unable to load the section."), QStringLiteral("Unable to open file ") + cut + u'.'}));

    const QString good = Path(QStringLiteral("good.kgf"));
    stream.SaveToFile(good);
    // The result is owned by the caller. Its class is found through the registration in SetUp,
    // hence the checked conversion before the title is read.
    TKOwned<TSObject> loaded = LoadStreamObjectFromFile(kIdf, good, 1900);
    ASSERT_NE(ObjectAs<TStreamDocument>(loaded.get()), nullptr);
    EXPECT_EQ(ObjectAs<TStreamDocument>(loaded.get())->Title, QStringLiteral("Schnitt A-A"));
}

TEST_F(KolvexStreamTest, FileStreamSaveReplacesTheTargetOnlyOnCommit)
{
    const QString target = Path(QStringLiteral("doc.kgf"));
    const QByteArray previous("previous content");
    WriteFile(target, previous);

    TKOwned<TStreamDocument> doc(new TStreamDocument);
    doc->Title = QStringLiteral("neu");
    {
        // The inner scope matters: the destructor must run before the target is compared, because
        // releasing the stream without Commit is what discards the new content.
        TKolvexFileStream file(target, TKolvexFileStream::fmCreate);
        file.Put(doc.get());
        // released without Commit
    }
    EXPECT_EQ(ReadFile(target), previous);

    {
        TKOwned<TStreamBroken> broken(new TStreamBroken);
        TKolvexFileStream file(target, TKolvexFileStream::fmCreate);
        // The exception leaves Put and the stream is then destroyed uncommitted, so half-written
        // data must not replace the old file.
        EXPECT_THROW(file.Put(broken.get()), EKolvexError);
    }
    EXPECT_EQ(ReadFile(target), previous);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({QStringLiteral("doc.kgf")}));  // no temporary file left

    {
        TKolvexFileStream file(target, TKolvexFileStream::fmCreate);
        file.Put(doc.get());
        file.Commit();
    }
    // The committed file must be byte for byte what a memory stream holds after the same Put, so
    // the two kinds of stream are interchangeable.
    TKolvexStream expected;
    expected.Put(doc.get());
    EXPECT_EQ(ReadFile(target), expected.Bytes());

    TKolvexFileStream reading(target, TKolvexFileStream::fmOpenRead);
    // Get hands over a new object, which TKOwned takes and frees at the end of the test.
    TKOwned<TSObject> back(reading.Get());
    ASSERT_NE(ObjectAs<TStreamDocument>(back.get()), nullptr);
    EXPECT_EQ(ObjectAs<TStreamDocument>(back.get())->Title, QStringLiteral("neu"));
}

TEST_F(KolvexStreamTest, FileErrorsAreStreamFileErrors)
{
    // The constructor itself raises the error, both for reading a file that is absent and for
    // creating one in a folder that does not exist.
    EXPECT_THROW(TKolvexFileStream(Path(QStringLiteral("none.kgf")), TKolvexFileStream::fmOpenRead), EStreamFileError);
    EXPECT_THROW(TKolvexFileStream(Path(QStringLiteral("no/such/folder/x.kgf")), TKolvexFileStream::fmCreate), EStreamFileError);
    TKolvexStream stream(QByteArray("abc"));
    EXPECT_THROW(stream.SaveToFile(Path(QStringLiteral("no/such/folder/x.kgf"))), EStreamFileError);
    EXPECT_THROW(stream.LoadFromFile(Path(QStringLiteral("none.kgf"))), EStreamFileError);
    // The failed load must not have emptied the stream first, so the old content is still there.
    EXPECT_EQ(stream.Bytes(), QByteArray("abc"));
}

TEST_F(KolvexStreamTest, MemoryStreamOperations)
{
    TKolvexStream stream;
    stream.WriteSingleAnsiString(QStringLiteral("Grüße"));
    // The position is moved to 2 to show that it is ignored: the next text lands at the end of the
    // data, not over the third character.
    stream.SetPosition(2);
    stream.WriteSingleAnsiString(QStringLiteral("!"));
    // One byte per character is expected. The literal is split because the letter e would
    // otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(stream.Bytes(), QByteArray("Gr\xFC\xDF" "e!"));
    // Reading ignores the position as well and returns the whole content, not just the part from
    // offset 4.
    stream.SetPosition(4);
    EXPECT_EQ(stream.ReadSingleAnsiString(), QStringLiteral("Grüße!"));

    // Shrinking cuts the data to 3 bytes and leaves the position at the new end. Growing to 5
    // afterwards keeps those bytes and fills the rest with zeros.
    stream.SetSize(3);
    EXPECT_EQ(stream.Size(), 3);
    EXPECT_EQ(stream.Position(), 3);
    stream.SetSize(5);
    EXPECT_EQ(stream.Bytes(), QByteArray("Gr\xFC\0\0", 5));
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);

    TStringList lines(QStringList{QStringLiteral("eins"), QStringLiteral("zwei")});
    stream.WriteStringList(lines);
    // The list was written at the position, which now stands behind it, so the stream has to be
    // rewound before reading.
    stream.SetPosition(0);
    TStringList back;
    stream.ReadStringList(back);
    EXPECT_EQ(back.ToQStringList(), lines.ToQStringList());
    // Reading must consume exactly what was written, otherwise data following a list would be
    // misread.
    EXPECT_EQ(stream.Position(), stream.Size());

    const QString path = Path(QStringLiteral("memory.bin"));
    stream.SaveToFile(path);
    TKolvexStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Bytes(), stream.Bytes());
    EXPECT_EQ(loaded.Position(), 0);
}

// --- Clipboard --------------------------------------------------------------------------------

TEST(StreamClipboard, FormatNamesMapToMimeTypes)
{
    const quint16 cls = RegisterClipboardFormat(QStringLiteral("CFKolvexClass"));
    // Registered formats on Windows have numbers from 0xC000 up, and the numbers given out here
    // keep to that range.
    EXPECT_GE(cls, 0xC000);
    // Names are matched without regard to case, so a second registration returns the existing
    // number.
    EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("cfkolvexclass")), cls);
    const quint16 graph = RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"));
    EXPECT_NE(graph, cls);
    EXPECT_EQ(ClipboardFormatName(cls), QStringLiteral("CFKolvexClass"));
    EXPECT_EQ(ClipboardFormatMimeType(cls), QStringLiteral("application/x-kolvex-class"));
    EXPECT_EQ(ClipboardFormatMimeType(graph), QStringLiteral("application/x-kolvex-graph"));
    // A leading CF and Kolvex are dropped and the rest is put in lower case: CFKolvexClass becomes
    // class, and a plain Layout becomes layout.
    EXPECT_EQ(ClipboardMimeTypeForName(QStringLiteral("Layout")), QStringLiteral("application/x-kolvex-layout"));
    // Numbers that were not registered give an empty name or type instead of an error.
    EXPECT_EQ(ClipboardFormatName(12), QString());
    EXPECT_EQ(ClipboardFormatMimeType(0xFFFF), QString());
}

TEST(StreamClipboard, CopyAndPasteTheWholeContent)
{
    QClipboard* board = QGuiApplication::clipboard();
    const quint16 cls = RegisterClipboardFormat(QStringLiteral("CFKolvexClass"));
    const quint16 graph = RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"));
    // Known text is placed first so that its disappearance shows the single copy replacing the
    // whole clipboard.
    board->setText(QStringLiteral("foreign"));

    TKolvexStream source(QByteArray("\x01\x02\x03", 3));
    // The copy must take all three bytes although the position is already at 2.
    source.SetPosition(2);
    source.CopyToClipboardFormat(cls, true);
    EXPECT_TRUE(ClipboardHasFormat(cls));
    EXPECT_FALSE(board->mimeData()->hasText());  // the content was replaced

    TKolvexStream target(QByteArray("old"));
    target.PasteFromClipboardFormat(graph);  // not on the clipboard: unchanged
    EXPECT_EQ(target.Bytes(), QByteArray("old"));
    target.PasteFromClipboardFormat(cls);
    EXPECT_EQ(target.Bytes(), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(target.Position(), 0);

    // An empty stream puts nothing there.
    TKolvexStream().CopyToClipboardFormat(graph, true);
    // The earlier format is still present, so copying an empty stream did not clear the clipboard
    // either.
    EXPECT_TRUE(ClipboardHasFormat(cls));

    // Without the single-copy flag the data joins the clipboard the caller holds open.
    source.CopyToClipboardFormat(graph, false);
    // Nobody holds the clipboard open at this point, so the call without the flag has no effect.
    EXPECT_FALSE(ClipboardHasFormat(graph));
    {
        // While this object lives, copies without the flag collect in its data next to the text.
        // The checks wait for the scope to end and then find both formats and the text together.
        TKClipboardOpen open;
        TKolvexStream(QByteArray("g")).CopyToClipboardFormat(graph, false);
        TKolvexStream(QByteArray("c")).CopyToClipboardFormat(cls, false);
        open.Data()->setText(QStringLiteral("as text"));
    }
    EXPECT_TRUE(ClipboardHasFormat(graph));
    EXPECT_TRUE(ClipboardHasFormat(cls));
    EXPECT_EQ(board->text(), QStringLiteral("as text"));
    target.PasteFromClipboardFormat(graph);
    EXPECT_EQ(target.Bytes(), QByteArray("g"));

    // Setting text replaces the entire content, so the stream formats must no longer be reported.
    board->setText(QStringLiteral("another program"));
    EXPECT_FALSE(ClipboardHasFormat(cls));
}

} // namespace
} // namespace TK_KolvexStream_test
