/*
 * Tests packing, unpacking and the entry-by-entry archive writer against real files in the
 * fixture's folder. Archives made by the code are read back with ReadArchive, and special ones are
 * built with MakeArchive and given to the unpacking functions. The tests share one rule: an
 * operation takes effect completely or not at all. After a refusal, an error or a cancel the
 * earlier archive or target folder must be unchanged and no temporary file may be left, which is
 * why many tests compare Tree or the archive's bytes before and after.
 */
#include "ui/forms/files/KolvexZipUtils.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "tests/ui/forms/files/Files_fixture.h"
#include "tests/ui/forms/files/Zip_fixture.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <zip.h>

#include <sys/stat.h>

namespace KolvexZipUtils_test {
namespace {

class ZipTest : public FilesTest {
protected:
    // The detail lines of the EKolvexError the call raises.
    template <class F>
    static QStringList RaisedLines(F&& call)
    {
        // Other exception types pass through and fail the test in GoogleTest. When nothing is
        // raised, the failure is recorded and an empty list returned, so the caller carries on
        // with its own checks.
        try {
            call();
        } catch (const EKolvexError& e) {
            return e.Errors();
        }
        ADD_FAILURE() << "no EKolvexError raised";
        return {};
    }
};

TEST_F(ZipTest, FolderRoundTripKeepsNamesAndContent)
{
    Write(QStringLiteral("data/top.txt"), "top");
    // The long run compresses well. The length 3 is given because the tail starts with a NUL,
    // which would otherwise end the string.
    Write(QStringLiteral("data/a/b.bin"), QByteArray(100000, '\x5a') + QByteArray("\0\1\2", 3));
    Write(QStringLiteral("data/a/c/empty.dat"), "");
    Write(QStringLiteral("data/Ümlaut ö.txt"), "utf-8 name");
    const QString zip = Path(QStringLiteral("out/pack.zip"));
    QDir().mkpath(Path(QStringLiteral("out")));

    ASSERT_TRUE(ZipOneFolder(Path(QStringLiteral("data")), Path(QStringLiteral("data/")), zip, 0));
    QStringList names;
    for (const TZipEntryInfo& entry : ReadArchive(zip)) {
        names.append(entry.Name);
        // The empty file counts too: it gets an entry and is marked as deflated.
        EXPECT_EQ(entry.Method, ZIP_CM_DEFLATE) << entry.Name.toStdString();
    }
    // Sorted because the order in which the folder is walked is not part of the test.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a/b.bin"), QStringLiteral("a/c/empty.dat"), QStringLiteral("top.txt"),
                                  QStringLiteral("Ümlaut ö.txt")}));

    // Neither "restored" nor "here" exists yet; unpacking has to create both.
    ASSERT_TRUE(UnzipFileToFolder(zip, Path(QStringLiteral("restored/here")), 0));
    EXPECT_EQ(Tree(Path(QStringLiteral("restored/here"))), Tree(Path(QStringLiteral("data"))));
    for (const QString& name : names)
        EXPECT_EQ(Read(Path(QStringLiteral("restored/here/") + name)), Read(Path(QStringLiteral("data/") + name)));
    // A temporary file readable by its owner alone would show here if its mode were kept. The
    // check needs a umask that leaves group reading on.
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("restored/here/top.txt"))).permissions() & QFileDevice::ReadGroup,
              QFileDevice::ReadGroup)
        << "extracted files get the ordinary mode";
}

// An encrypted package is seen as such and opens only with its password; a wrong or missing
// one writes nothing.
TEST_F(ZipTest, EncryptedEntriesNeedThePasswordToUnpack)
{
    Write(QStringLiteral("data/a.txt"), "alpha");
    Write(QStringLiteral("data/b.txt"), "beta");
    const QString plain = Path(QStringLiteral("plain.zip"));
    const QString locked = Path(QStringLiteral("locked.zip"));
    TStringList files;
    files.Add(Path(QStringLiteral("data/a.txt")));
    files.Add(Path(QStringLiteral("data/b.txt")));
    ASSERT_TRUE(ZipFileList(files, Path(QStringLiteral("data/")), plain, 0));
    ASSERT_TRUE(ZipFileList(files, Path(QStringLiteral("data/")), locked, 0, QStringLiteral("secret")));
    EXPECT_FALSE(ZipFileHasEncryptedEntries(plain));
    EXPECT_TRUE(ZipFileHasEncryptedEntries(locked));
    // A missing archive is an error, not an archive without encryption.
    EXPECT_THROW(ZipFileHasEncryptedEntries(Path(QStringLiteral("missing.zip"))), EKolvexError);

    for (const QString& wrong : {QString(), QStringLiteral("guess")}) {
        // Gives "wrong" for the missing password and "wrongguess" for the false one, so the two
        // runs cannot hide each other's leftovers.
        const QString target = Path(QStringLiteral("wrong") + wrong);
        EXPECT_THROW(UnzipFileToFolder(locked, target, 0, {}, wrong), EKolvexError);
        EXPECT_TRUE(Tree(target).isEmpty()) << wrong.toStdString();
    }
    ASSERT_TRUE(UnzipFileToFolder(locked, Path(QStringLiteral("right")), 0, {}, QStringLiteral("secret")));
    EXPECT_EQ(Read(Path(QStringLiteral("right/b.txt"))), QByteArray("beta"));
    // A password does no harm to entries that are not encrypted.
    ASSERT_TRUE(UnzipFileToFolder(plain, Path(QStringLiteral("plain")), 0, {}, QStringLiteral("secret")));
    EXPECT_EQ(Read(Path(QStringLiteral("plain/a.txt"))), QByteArray("alpha"));
}

// An OpenDocument package: the media type first and stored, everything else deflated in list
// order; a "mimetype" below a folder is an ordinary entry. Without the flag nothing moves.
TEST_F(ZipTest, OpenDocumentPackagesStoreTheirMediaTypeFirst)
{
    const QStringList names = {QStringLiteral("content.xml"), QStringLiteral("Pictures/mimetype"),
                               QStringLiteral("mimetype"), QStringLiteral("styles.xml")};
    TStringList files;
    // The content of each file is its own entry name, so the check below notices when reordering
    // pairs a name with the wrong data.
    for (const QString& name : names)
        files.Add(Write(QStringLiteral("odt/") + name, name.toUtf8()));
    const struct {
        quint8 Flags;
        QStringList Order;
        QList<int> Methods;
    } cases[] = {
        {kzf_OpenDocument,
         {QStringLiteral("mimetype"), QStringLiteral("content.xml"), QStringLiteral("Pictures/mimetype"),
          QStringLiteral("styles.xml")},
         {ZIP_CM_STORE, ZIP_CM_DEFLATE, ZIP_CM_DEFLATE, ZIP_CM_DEFLATE}},
        {0, names, {ZIP_CM_DEFLATE, ZIP_CM_DEFLATE, ZIP_CM_DEFLATE, ZIP_CM_DEFLATE}},
    };
    for (const auto& c : cases) {
        // Converted to int because a quint8 would be printed as a character.
        SCOPED_TRACE(int(c.Flags));
        // Both cases write to the same path, so the second run also replaces the first one's
        // package.
        const QString zip = Path(QStringLiteral("package.odt"));
        ASSERT_TRUE(ZipFileList(files, Path(QStringLiteral("odt/")), zip, c.Flags));
        QStringList order;
        QList<int> methods;
        for (const TZipEntryInfo& entry : ReadArchive(zip)) {
            order.append(entry.Name);
            methods.append(entry.Method);
            EXPECT_EQ(entry.Content, entry.Name.toUtf8());
        }
        EXPECT_EQ(order, c.Order);
        EXPECT_EQ(methods, c.Methods);
    }
}

TEST_F(ZipTest, EntryNamesAreRelativeToTheBaseFolderWithRegardToCase)
{
    const QString file = Write(QStringLiteral("data/a/b.txt"), "b");
    const QString zip = Path(QStringLiteral("one.zip"));
    // The base folder "data/" is cut off, which turns data/a/b.txt into the entry a/b.txt.
    ASSERT_TRUE(ZipOneFile(file, Path(QStringLiteral("data/")), zip, 0));
    const QList<TZipEntryInfo> entries = ReadArchive(zip);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Name, QStringLiteral("a/b.txt"));
    EXPECT_EQ(entries[0].Method, 8);
    EXPECT_EQ(entries[0].Content, QByteArray("b"));

    // Outside the base folder: another case, a ".." way out, the base itself.
    const QString other = Write(QStringLiteral("Data/a/b.txt"), "B");
    const QByteArray before = Read(zip);
    // "Data" and "data" are different folders here, so the test needs a file system that respects
    // case. The second path begins inside the base folder and leaves it through "..", so comparing
    // the start of the text would not be enough. The message repeats the path as it was passed.
    for (const QString& outside : {other, Path(QStringLiteral("data/../Data/a/b.txt")), Path(QStringLiteral("data"))}) {
        EXPECT_EQ(RaisedMessage([&] { ZipOneFile(outside, Path(QStringLiteral("data")), zip, 0); }),
                  QStringLiteral("The file %1 could not be opened.").arg(outside));
    }
    EXPECT_EQ(Read(zip), before) << "the previous archive stays";
}

TEST_F(ZipTest, UnzipWithoutPathsPutsEveryFileInTheTarget)
{
    const QString zip = Path(QStringLiteral("flat.zip"));
    // The last name uses backslashes, which count as separators: with paths it creates sub/deeper,
    // without paths just z.txt remains.
    MakeArchive(zip, {{QStringLiteral("sub/"), {}}, {QStringLiteral("sub/x.txt"), "x"}, {QStringLiteral("y.txt"), "y"},
                      {QStringLiteral("sub\\deeper\\z.txt"), "z"}});
    // With kzf_NoPaths the folder entry "sub/" creates nothing and the files lose their folders.
    ASSERT_TRUE(UnzipFileToFolder(zip, Path(QStringLiteral("t")), kzf_NoPaths));
    EXPECT_EQ(Tree(Path(QStringLiteral("t"))),
              (QStringList{QStringLiteral("x.txt"), QStringLiteral("y.txt"), QStringLiteral("z.txt")}));
    ASSERT_TRUE(UnzipFileToFolder(zip, Path(QStringLiteral("p")), 0));
    EXPECT_EQ(Tree(Path(QStringLiteral("p"))),
              (QStringList{QStringLiteral("sub/"), QStringLiteral("sub/deeper/"), QStringLiteral("sub/deeper/z.txt"),
                           QStringLiteral("sub/x.txt"), QStringLiteral("y.txt")}));
}

TEST_F(ZipTest, UnzipReplacesExistingFiles)
{
    Write(QStringLiteral("t/x.txt"), "old");
    const QString zip = Path(QStringLiteral("new.zip"));
    MakeArchive(zip, {{QStringLiteral("x.txt"), "new"}});
    ASSERT_TRUE(UnzipFileToFolder(zip, Path(QStringLiteral("t")), 0));
    EXPECT_EQ(Read(Path(QStringLiteral("t/x.txt"))), QByteArray("new"));
    // Also shows that no temporary file stays beside the replaced one.
    EXPECT_EQ(Tree(Path(QStringLiteral("t"))), QStringList{QStringLiteral("x.txt")});
}

TEST_F(ZipTest, ExtractedFilesGetTheModeOfTheFileModeMask)
{
    const QString zip = Path(QStringLiteral("mode.zip"));
    MakeArchive(zip, {{QStringLiteral("a/x.txt"), "x"}});
    // The umask belongs to the whole process. It is put back before the assertion, which could
    // leave the test early and let later tests run with 027.
    const mode_t previous = umask(027);
    const bool unpacked = UnzipFileToFolder(zip, Path(QStringLiteral("t")), 0);
    umask(previous);
    ASSERT_TRUE(unpacked);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(Path(QStringLiteral("t/a/x.txt"))).constData(), &st), 0);
    // 0666 without the bits of 027 is 0640: the group loses writing, others lose everything.
    EXPECT_EQ(st.st_mode & 0777, mode_t(0640)) << "not the staged file's 0600";
}

TEST_F(ZipTest, StreamFirstEntryAndStreamPacking)
{
    TKolvexStream empty(MakeArchiveBytes({}));
    // Kept for comparison, since a failed call must leave the stream's bytes as they were.
    const QByteArray emptyBytes = empty.Bytes();
    EXPECT_EQ(RaisedMessage([&] { ZipStreamFirstEntry(empty); }),
              QStringLiteral("The compressed data do not contain any files. The archive may be corrupted."));
    EXPECT_EQ(empty.Bytes(), emptyBytes);

    // Data that are no archive give the same message as an archive without entries.
    TKolvexStream garbage(QByteArray("this is no archive at all, just text"));
    EXPECT_EQ(RaisedMessage([&] { ZipStreamFirstEntry(garbage); }),
              QStringLiteral("The compressed data do not contain any files. The archive may be corrupted."));
    EXPECT_EQ(garbage.Bytes(), QByteArray("this is no archive at all, just text"));

    TKolvexStream two(MakeArchiveBytes({{QStringLiteral("first.txt"), "first"}, {QStringLiteral("second.txt"), "2"}}));
    // The stream's content is replaced by that of the first entry and its position goes back to 0;
    // the second entry is dropped.
    ZipStreamFirstEntry(two);
    EXPECT_EQ(two.Bytes(), QByteArray("first"));
    EXPECT_EQ(two.Position(), 0);

    const QByteArray content = QByteArray(50000, 'k') + "tail";
    TKolvexStream packed(content);
    // The position must not matter: the whole content is packed, not the part from byte 17 on, as
    // the round trip at the end shows.
    packed.SetPosition(17);
    // The backslash in the given name becomes a slash in the entry.
    ZipStreamToFile(packed, QStringLiteral("data\\types.kdt"));
    EXPECT_TRUE(packed.Bytes().startsWith("PK\x03\x04"));
    // A tenth of the 50004 bytes is 5000, far more than the repeated letter needs when deflated
    // but far less than a stored copy.
    EXPECT_LT(packed.Size(), content.size() / 10) << "deflated";
    // ReadArchive is given a file name, so the packed bytes go to disk first.
    QFile file(Path(QStringLiteral("stream.zip")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packed.Bytes());
    file.close();
    const QList<TZipEntryInfo> entries = ReadArchive(file.fileName());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Name, QStringLiteral("data/types.kdt"));
    EXPECT_EQ(entries[0].Method, 8);
    ZipStreamFirstEntry(packed);
    EXPECT_EQ(packed.Bytes(), content);
}

TEST_F(ZipTest, HostileArchivesAreRefusedWithoutWritingAnything)
{
    Write(QStringLiteral("t/keep.txt"), "keep");
    const QString outside = Write(QStringLiteral("outside/secret.txt"), "secret");
    // The link lies inside the target but leads out of it. An entry below "out/" therefore has a
    // harmless name and would still write to the outside folder.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside")), Path(QStringLiteral("t/out"))));
    const QStringList before = Tree(Path(QStringLiteral("t")));
    const QStringList outsideBefore = Tree(Path(QStringLiteral("outside")));

    struct Row {
        const char* Name;
        TZipFixtureEntry Hostile;
    };
    // The names leave the target in different ways: "a/../../x" goes one folder down and two up,
    // backslashes count as separators, and a drive letter is refused even without a slash behind
    // it. "." names no file at all.
    const Row rows[] = {
        {"parent", {QStringLiteral("../x"), "x"}},
        {"absolute", {QStringLiteral("/etc/x"), "x"}},
        {"drive letter", {QStringLiteral("C:\\x"), "x"}},
        {"drive letter, forward", {QStringLiteral("c:x"), "x"}},
        {"inner parent", {QStringLiteral("a/../../x"), "x"}},
        {"backslash parent", {QStringLiteral("a\\..\\..\\x"), "x"}},
        {"symbolic link", {QStringLiteral("link"), "/etc/passwd", true}},
        {"through a link in the target", {QStringLiteral("out/secret.txt"), "overwritten"}},
        {"folder through a link", {QStringLiteral("out/new/"), {}}},
        {"empty name", {QStringLiteral("."), "x"}},
    };
    for (const Row& row : rows) {
        const QString zip = Path(QStringLiteral("hostile.zip"));
        // A harmless entry comes first: it must not be written either.
        MakeArchive(zip, {{QStringLiteral("harmless/first.txt"), "first"}, row.Hostile});
        // The names are judged as they stand in the archive. Without paths "../x" would become a
        // plain "x" in the target, yet it is refused all the same.
        for (quint8 flags : {quint8(0), quint8(kzf_NoPaths)}) {
            if (flags == kzf_NoPaths && QByteArray(row.Name).contains("link in the target"))
                continue;   // without paths the entry lands in the target itself
            if (flags == kzf_NoPaths && QByteArray(row.Name) == "folder through a link")
                continue;   // folders are skipped without paths
            const QStringList lines = RaisedLines([&] { UnzipFileToFolder(zip, Path(QStringLiteral("t")), flags); });
            // The first line is the general message, the second the entry's name exactly as
            // stored, backslashes included.
            ASSERT_EQ(lines.size(), 2) << row.Name;
            EXPECT_EQ(lines[0], QStringLiteral("The file has an internal error (bad block).")) << row.Name;
            EXPECT_EQ(lines[1], row.Hostile.Name) << row.Name;
            // The harmless entry comes earlier in the archive, so an unchanged tree means that
            // nothing reached the target before the bad one was found.
            EXPECT_EQ(Tree(Path(QStringLiteral("t"))), before) << row.Name;
            // The same archive is tried from memory, as unpacking a stream must refuse it too.
            TKolvexStream stream(Read(zip));
            EXPECT_FALSE(RaisedLines([&] { UnzipStreamToFolder(stream, Path(QStringLiteral("t")), flags); }).isEmpty());
            EXPECT_EQ(Tree(Path(QStringLiteral("t"))), before) << row.Name;
        }
    }
    EXPECT_EQ(Tree(Path(QStringLiteral("outside"))), outsideBefore);
    EXPECT_EQ(Read(outside), QByteArray("secret"));
    // This is where "../x" would have landed, one level above the target.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("x"))));
}

TEST_F(ZipTest, LinksInsideTheTargetMayBeUsed)
{
    QDir().mkpath(Path(QStringLiteral("t/real")));
    // What counts is where a link leads: this one stays inside the target, so writing through it
    // is allowed, unlike "out" in the test before.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("t/real")), Path(QStringLiteral("t/alias"))));
    const QString zip = Path(QStringLiteral("in.zip"));
    MakeArchive(zip, {{QStringLiteral("alias/x.txt"), "x"}});
    ASSERT_TRUE(UnzipFileToFolder(zip, Path(QStringLiteral("t")), 0));
    EXPECT_EQ(Read(Path(QStringLiteral("t/real/x.txt"))), QByteArray("x"));
}

TEST_F(ZipTest, CapsRefuseTooManyEntriesAndTooManyBytes)
{
    Write(QStringLiteral("t/keep.txt"), "keep");
    const QStringList before = Tree(Path(QStringLiteral("t")));
    // The limits hold for the archive as a whole. Four entries break the limit of 3 however small
    // they are.
    TKolvexUnzipLimits limits;
    limits.MaxEntries = 3;
    limits.MaxBytes = 1000;

    const QString many = Path(QStringLiteral("many.zip"));
    MakeArchive(many, {{QStringLiteral("1"), "1"}, {QStringLiteral("2"), "2"}, {QStringLiteral("3"), "3"},
                       {QStringLiteral("4"), "4"}});
    EXPECT_EQ(RaisedMessage([&] { UnzipFileToFolder(many, Path(QStringLiteral("t")), 0, limits); }),
              QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(Tree(Path(QStringLiteral("t"))), before);

    const QString big = Path(QStringLiteral("big.zip"));
    // 400 + 601 = 1001 bytes, one more than allowed, although each file alone would fit.
    MakeArchive(big, {{QStringLiteral("small.txt"), QByteArray(400, 's')}, {QStringLiteral("big.txt"), QByteArray(601, 'b')}});
    EXPECT_EQ(RaisedMessage([&] { UnzipFileToFolder(big, Path(QStringLiteral("t")), 0, limits); }),
              QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(Tree(Path(QStringLiteral("t"))), before);

    // An entry whose stored size lies: it inflates past the cap while it is written.
    QByteArray lying = MakeArchiveBytes({{QStringLiteral("first.txt"), QByteArray(300, 'f')},
                                         {QStringLiteral("bomb.txt"), QByteArray(200000, 'z')}});
    // 200000 is 0x030D40, stored with the lowest byte first as 40 0D 03 00.
    const QByteArray realSize("\x40\x0d\x03\x00", 4);   // 200000, little-endian
    const QByteArray fakeSize("\x0a\x00\x00\x00", 4);
    // The size stands in the local header and in the central directory. Exactly two hits also show
    // that the pattern does not occur by chance in the compressed data, which the replacement
    // would damage.
    ASSERT_EQ(lying.count(realSize), 2);
    lying.replace(realSize, fakeSize);
    TKolvexStream stream(lying);
    // The sizes now add up to 300 + 10 = 310, well below this cap, so the headers give no reason
    // to refuse. The excess shows up when the data are unpacked, and first.txt must not remain
    // either.
    limits.MaxBytes = 100000;
    EXPECT_EQ(RaisedMessage([&] { UnzipStreamToFolder(stream, Path(QStringLiteral("t")), 0, limits); }),
              QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(Tree(Path(QStringLiteral("t"))), before);

    // The cap is inclusive: 1001 bytes pass with a limit of 1001, and two entries are within the
    // limit of 3.
    limits.MaxBytes = 1001;
    EXPECT_TRUE(UnzipFileToFolder(big, Path(QStringLiteral("t")), 0, limits)) << "exactly at the cap";
}

TEST_F(ZipTest, CancelledPackKeepsThePreviousArchive)
{
    for (int i = 0; i < 5; ++i)
        Write(QStringLiteral("data/file%1.txt").arg(i), QByteArray(1000, char('a' + i)));
    // The old content is no real archive; it just has to be recognizable afterwards.
    const QString zip = Write(QStringLiteral("out/prev.zip"), "previous archive");

    TKRecordingInteraction recorder;
    // The cancel comes at the second step, after one file has been packed, so there is unfinished
    // work to throw away.
    recorder.CancelAtStep = 2;
    TKInteractionGuard guard(recorder);
    EXPECT_FALSE(ZipOneFolder(Path(QStringLiteral("data")), Path(QStringLiteral("data")), zip,
                              kzf_ShowProgress | kzf_AllowCancel));
    EXPECT_EQ(Read(zip), QByteArray("previous archive"));
    // The unfinished archive must not stay behind in the folder.
    EXPECT_EQ(Tree(Path(QStringLiteral("out"))), QStringList{QStringLiteral("prev.zip")});
    EXPECT_EQ(recorder.Texts, (QStringList{QStringLiteral("file0.txt"), QStringLiteral("file1.txt")}));
    // The progress action has to be ended on the cancelled path as well.
    EXPECT_FALSE(recorder.ActionRunning());

    // Without the cancel flag the cancel button does not count.
    TKRecordingInteraction progress;
    progress.CancelAtStep = 1;
    // Takes over from the first guard, which is still alive. The two end in reverse order, so the
    // earlier interaction comes back step by step.
    TKInteractionGuard progressGuard(progress);
    EXPECT_TRUE(ZipOneFolder(Path(QStringLiteral("data")), Path(QStringLiteral("data")), zip, kzf_ShowProgress));
    EXPECT_EQ(ReadArchive(zip).size(), 5);
    EXPECT_TRUE(progress.Captions.contains(QStringLiteral("Files are packed.")));
    // One step more than the five files.
    EXPECT_EQ(progress.Max(), 6);
}

TEST_F(ZipTest, FailedPackRaisesAndKeepsThePreviousArchive)
{
    const QString a = Write(QStringLiteral("data/a.txt"), "a");
    const QString zip = Write(QStringLiteral("out/prev.zip"), "previous archive");
    TStringList files;
    files.Add(a);
    // The missing file comes second, so packing has already begun when the error appears.
    files.Add(Path(QStringLiteral("data/missing.txt")));
    EXPECT_EQ(RaisedMessage([&] { ZipFileList(files, Path(QStringLiteral("data")), zip, 0); }),
              QStringLiteral("The file %1 could not be opened.").arg(Path(QStringLiteral("data/missing.txt"))));
    EXPECT_EQ(Read(zip), QByteArray("previous archive"));
    EXPECT_EQ(Tree(Path(QStringLiteral("out"))), QStringList{QStringLiteral("prev.zip")});

    // No files: an empty archive replaces the old one.
    EXPECT_TRUE(ZipFileList(TStringList(), Path(QStringLiteral("data")), zip, 0));
    // Reading back the first entry fails because the new archive has none.
    TKolvexStream stream(Read(zip));
    EXPECT_FALSE(RaisedMessage([&] { ZipStreamFirstEntry(stream); }).isEmpty());
}

TEST_F(ZipTest, CancelledUnpackLeavesTheTargetAsItWas)
{
    Write(QStringLiteral("t/a.txt"), "old a");
    const QString zip = Path(QStringLiteral("in.zip"));
    MakeArchive(zip, {{QStringLiteral("a.txt"), "new a"}, {QStringLiteral("sub/b.txt"), "b"}, {QStringLiteral("c.txt"), "c"}});
    const QStringList before = Tree(Path(QStringLiteral("t")));

    TKRecordingInteraction recorder;
    // The archive's first entry replaces a.txt. A cancel at the second step shows that finished
    // entries are held back too: the old text must still be there.
    recorder.CancelAtStep = 2;
    TKInteractionGuard guard(recorder);
    EXPECT_FALSE(UnzipFileToFolder(zip, Path(QStringLiteral("t")), kzf_ShowProgress | kzf_AllowCancel));
    EXPECT_EQ(Tree(Path(QStringLiteral("t"))), before);
    EXPECT_EQ(Read(Path(QStringLiteral("t/a.txt"))), QByteArray("old a"));
    // The progress display is stopped once, not left open and not closed twice.
    EXPECT_EQ(recorder.Stops, 1);

    EXPECT_EQ(RaisedMessage([&] { UnzipFileToFolder(Path(QStringLiteral("none.zip")), Path(QStringLiteral("t")), 0); }),
              QStringLiteral("The file %1 could not be opened.").arg(Path(QStringLiteral("none.zip"))));
}

// The writer adds entries one by one from bytes; the archive holds them deflated, in order,
// byte for byte, and replaces the previous file only when it is closed.
TEST_F(ZipTest, WriterAddsDeflatedEntriesAndReplacesTheArchiveAtClose)
{
    // Ordinary text stands in for the old archive, so the check before Close can tell that the
    // file is untouched.
    const QString zip = Write(QStringLiteral("out/export.zip"), "previous archive");
    const QByteArray big = QByteArray(200000, 'x') + QByteArray("\0\1\2", 3);
    // A writer goes through Open, AddEntry and Close, and can be opened again afterwards, as the
    // end of this test does.
    TKolvexZipWriter writer;
    EXPECT_FALSE(writer.IsOpen());
    writer.Open(zip);
    ASSERT_TRUE(writer.IsOpen());
    EXPECT_EQ(writer.FileName(), zip);
    writer.AddEntry(QStringLiteral("B 1 (1).XML"), "<a>1</a>");
    writer.AddEntry(QStringLiteral("Bohrung Süd (2).XML"), big);
    writer.AddEntry(QStringLiteral("empty.XML"), QByteArray());
    EXPECT_EQ(writer.EntryCount(), 3);
    EXPECT_EQ(Read(zip), QByteArray("previous archive")) << "nothing is written before Close";
    writer.Close();
    EXPECT_FALSE(writer.IsOpen());

    const QList<TZipEntryInfo> entries = ReadArchive(zip);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].Name, QStringLiteral("B 1 (1).XML"));
    EXPECT_EQ(entries[0].Content, QByteArray("<a>1</a>"));
    EXPECT_EQ(entries[1].Name, QStringLiteral("Bohrung Süd (2).XML"));
    // The NUL inside the content must survive; the entry's length comes from the byte array, not
    // from a terminator.
    EXPECT_EQ(entries[1].Content, big);
    EXPECT_EQ(entries[2].Content, QByteArray());
    for (const TZipEntryInfo& entry : entries)
        EXPECT_EQ(entry.Method, ZIP_CM_DEFLATE) << entry.Name.toStdString();
    EXPECT_LT(QFileInfo(zip).size(), 10000) << "the large entry is compressed";
    EXPECT_EQ(Tree(Path(QStringLiteral("out"))), QStringList{QStringLiteral("export.zip")});

    // An archive without entries is still an archive.
    writer.Open(zip);
    writer.Close();
    TKolvexMemoryZip memory;
    ASSERT_TRUE(memory.Open(Read(zip)));
    EXPECT_EQ(memory.EntryCount(), 0);
}

TEST_F(ZipTest, WriterRefusesBadEntryNamesAndStaysUsable)
{
    const QString zip = Path(QStringLiteral("names.zip"));
    TKolvexZipWriter writer;
    // Without an open archive the entry is refused with a different message, which names the entry
    // itself.
    EXPECT_EQ(RaisedMessage([&] { writer.AddEntry(QStringLiteral("a.XML"), "a"); }),
              QStringLiteral("The file a.XML could not be created.")) << "no archive open";
    writer.Open(zip);
    writer.AddEntry(QStringLiteral("a.XML"), "a");
    // The writer refuses names that unpacking could not place inside a target. It is stricter in
    // one point: "sub/../x" would stay inside but is refused for its "..". The last name is
    // refused because a.XML has already been added.
    const QStringList refused = {QString(), QStringLiteral("/abs.XML"), QStringLiteral("C:x.XML"),
                                 QStringLiteral("..\\x.XML"), QStringLiteral("../x.XML"), QStringLiteral("sub/../x"),
                                 QStringLiteral("./x.XML"), QStringLiteral("a.XML")};
    for (const QString& name : refused)
        EXPECT_EQ(RaisedLines([&] { writer.AddEntry(name, "x"); }),
                  (QStringList{QStringLiteral("The file has an internal error (bad block)."), name})) << name.toStdString();
    // A refusal does not spoil the archive: this entry is still accepted, and the result holds
    // just a.XML and sub/b.XML.
    writer.AddEntry(QStringLiteral("sub/b.XML"), "b");
    writer.Close();
    const QList<TZipEntryInfo> entries = ReadArchive(zip);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].Name, QStringLiteral("sub/b.XML"));
}

// An archive that is discarded, freed while open or refused an entry leaves the previous file
// byte-identical.
TEST_F(ZipTest, WriterFailureBeforeCloseKeepsThePreviousArchive)
{
    const QString zip = Path(QStringLiteral("out/keep.zip"));
    QDir().mkpath(Path(QStringLiteral("out")));
    MakeArchive(zip, {{QStringLiteral("old.XML"), "old"}});
    const QByteArray previous = Read(zip);
    {
        // The block ends while the archive is open, so the destructor has to drop it without
        // writing.
        TKolvexZipWriter writer;
        writer.Open(zip);
        writer.AddEntry(QStringLiteral("new.XML"), "new");
        EXPECT_FALSE(RaisedLines([&] { writer.AddEntry(QStringLiteral("../bad"), "x"); }).isEmpty());
    }
    EXPECT_EQ(Read(zip), previous);
    TKolvexZipWriter writer;
    writer.Open(zip);
    writer.AddEntry(QStringLiteral("new.XML"), "new");
    writer.Discard();
    EXPECT_FALSE(writer.IsOpen());
    // After Discard there is nothing left to write, so Close must do nothing and must not replace
    // the file with an empty archive.
    writer.Close();
    EXPECT_EQ(Read(zip), previous);
    EXPECT_EQ(Tree(Path(QStringLiteral("out"))), QStringList{QStringLiteral("keep.zip")});

    // A folder that vanished before Close: the archive cannot be written.
    const QString gone = Path(QStringLiteral("gone/x.zip"));
    QDir().mkpath(Path(QStringLiteral("gone")));
    writer.Open(gone);
    writer.AddEntry(QStringLiteral("new.XML"), "new");
    // The folder disappears while the archive is open. The failure is reported by Close, the step
    // that puts the file in place.
    ASSERT_TRUE(QDir(Path(QStringLiteral("gone"))).removeRecursively());
    EXPECT_EQ(RaisedMessage([&] { writer.Close(); }), QStringLiteral("The file %1 could not be created.").arg(gone));
    // Even after a failed Close the writer counts as closed.
    EXPECT_FALSE(writer.IsOpen());
}

} // namespace
} // namespace KolvexZipUtils_test
