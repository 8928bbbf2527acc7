/*
 * Pins down what the file helpers return, raise and leave on disk. Name and path rules are checked
 * from tables of strings, while the tests built on the fixture create real files, links and dates
 * below a temporary folder, call the helpers and inspect the folder again. Failures are forced
 * with Linux means such as resource limits, signals and permissions, so that the error and the
 * state left behind can both be checked. Some tests change process-wide state (environment,
 * current folder, signal handling, file-size limit) and reset it themselves, because later tests
 * run in the same process.
 */
#include "ui/forms/files/KolvexFileUtils.h"

#include "core/util/KolvexInteraction.h"
#include "tests/ui/forms/files/Files_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>

#include <csignal>
#include <sys/resource.h>

namespace KolvexFileUtils_test {
namespace {

// Gives the tests that touch the disk a suite of their own; the pure string tests use plain TEST
// and need no folder.
class FileUtilsTest : public FilesTest {};

TEST(FileNames, PathAndNameHelpers)
{
    // Actual is computed while the table is built, so a row that raises ends the test before the
    // first comparison.
    struct Row {
        const char* Name;
        QString Actual;
        const char* Expected;
    };
    // Shortening starts when the length reaches the limit: "/a/b/c/file.txt" has 15 characters, so
    // 16 leaves it alone and 15 does not. The limit only triggers it; the result has 17
    // characters. With fewer than three folders the path stays whole. Eliding does keep to its
    // limit: at 20, the ellipsis and "/ZOZAVAD.KLL" take 13 characters, which leaves 7 for
    // "/tmp/ru". At 11, the ellipsis leaves 10, split 5 and 5, so the end is "p/x.k", one more
    // character than the name with its slash needs.
    const Row rows[] = {
        {"valid name", EFO_ValidFileName(QStringLiteral("a.b:c"), false), "a_b_c"},
        {"valid name, every replaced character", EFO_ValidFileName(QStringLiteral("\"'*,./:;<>?|x"), false),
         "____________x"},
        {"backslash replaced also without the flag", EFO_ValidFileName(QStringLiteral("a\\b"), false), "a_b"},
        {"backslash replaced", EFO_ValidFileName(QStringLiteral("a\\b"), true), "a_b"},
        {"control characters replaced", EFO_ValidFileName(QStringLiteral("a\tb\nc\x7F\u0085d"), false), "a_b_c__d"},
        {"valid name keeps umlauts", EFO_ValidFileName(QStringLiteral("Bohrung Ä-1"), true), "Bohrung Ä-1"},
        {"valid name keeps other scripts", EFO_ValidFileName(QStringLiteral("Скважина 😀"), true), "Скважина 😀"},
        {"shorten, three folders", EFO_ShortenPath(QStringLiteral("/a/b/c/file.txt"), 10), "/a/.../c/file.txt"},
        {"shorten, one folder", EFO_ShortenPath(QStringLiteral("/a/file.txt"), 10), "/a/file.txt"},
        {"shorten, two folders", EFO_ShortenPath(QStringLiteral("/a/b/file.txt"), 5), "/a/b/file.txt"},
        {"shorten, short enough", EFO_ShortenPath(QStringLiteral("/a/b/c/file.txt"), 16), "/a/b/c/file.txt"},
        {"shorten, length equal to the limit", EFO_ShortenPath(QStringLiteral("/a/b/c/file.txt"), 15),
         "/a/.../c/file.txt"},
        {"shorten, relative", EFO_ShortenPath(QStringLiteral("x/y/z/w/f"), 3), "x/.../w/f"},
        {"shorten, folder only", EFO_ShortenPath(QStringLiteral("/a/b/c/"), 3), "/a/.../c/"},
        {"elide, fits", EFO_ElidePathMiddle(QStringLiteral("/app/SYSLIB/ZOZAVAD.KLL"), 23), "/app/SYSLIB/ZOZAVAD.KLL"},
        {"elide, the name kept", EFO_ElidePathMiddle(QStringLiteral("/tmp/run-1/app/SYSLIB/ZOZAVAD.KLL"), 20),
         "/tmp/ru\u2026/ZOZAVAD.KLL"},
        {"elide, half the room at the end", EFO_ElidePathMiddle(QStringLiteral("/abcdefgh/ijklmnop/x.k"), 11),
         "/abcd\u2026p/x.k"},
        {"elide, a long name keeps its end", EFO_ElidePathMiddle(QStringLiteral("/d/abcdefghij.txt"), 8), "\u2026hij.txt"},
        {"elide, no room", EFO_ElidePathMiddle(QStringLiteral("/d/file"), 1), "\u2026"},
        {"name without ext", EFO_FileNameWithoutExt(QStringLiteral("/d.x/report.v2.txt")), "report.v2"},
        {"name without ext, none", EFO_FileNameWithoutExt(QStringLiteral("/d.x/README")), "README"},
        {"path without ext", EFO_FilePathWithoutExt(QStringLiteral("/d.x/report.txt")), "/d.x/report"},
        {"ext without dot", EFO_FileExtNoDot(QStringLiteral("/d/report.TXT")), "TXT"},
        {"ext of a dotted folder", EFO_FileExtNoDot(QStringLiteral("/d.x/report")), ""},
        {"last folder", EFO_LastFolderName(QStringLiteral("/data/projects/")), "projects"},
        {"last folder, no delimiter", EFO_LastFolderName(QStringLiteral("projects")), "projects"},
        {"change ext", EFO_ChangeFileExt(QStringLiteral("/d/a.tmp"), QStringLiteral(".htm")), "/d/a.htm"},
        {"change ext, none yet", EFO_ChangeFileExt(QStringLiteral("/d.x/a"), QStringLiteral(".htm")), "/d.x/a.htm"},
        {"join folder", EFO_JoinFolder(QStringLiteral("/data"), QStringLiteral("sub")), "/data/sub/"},
        {"join folder with delimiter", EFO_JoinFolder(QStringLiteral("/data/"), QStringLiteral("sub")), "/data/sub/"},
    };
    // Expected holds UTF-8 bytes (umlauts, Cyrillic, an emoji), so it must be decoded as such; the
    // row name tells which case failed.
    for (const Row& row : rows)
        EXPECT_EQ(row.Actual, QString::fromUtf8(row.Expected)) << row.Name;
}

// The limit counts UTF-8 bytes, not QChars, and a character that would cross it is dropped whole.
TEST(FileNames, ValidFileNamesStayWithinTwoHundredBytesOfWholeCharacters)
{
    // Worked sizes: 150 letters of two bytes make 300, so 100 remain. 199 bytes plus a three-byte
    // letter make 202, so the letter goes and 199 remain. Sixty emoji of four bytes make 240, so
    // 50 remain. 198 bytes plus one emoji make 202, and both halves of its surrogate pair must go
    // together.
    const struct {
        const char* Name;
        QString Text;
        QString Expected;
    } cases[] = {
        {"ASCII", QString(300, u'a'), QString(200, u'a')},
        {"exactly the limit", QString(200, u'b'), QString(200, u'b')},
        {"two-byte letters", QString(150, u'ä'), QString(100, u'ä')},
        {"three-byte letter across the limit", QString(199, u'c') + QStringLiteral("中"), QString(199, u'c')},
        {"four-byte pairs", QStringLiteral("😀").repeated(60), QStringLiteral("😀").repeated(50)},
        {"pair across the limit", QString(198, u'd') + QStringLiteral("😀"), QString(198, u'd')},
    };
    for (const auto& c : cases) {
        const QString valid = EFO_ValidFileName(c.Text, true);
        EXPECT_EQ(valid, c.Expected) << c.Name;
        // Checks the byte limit on its own, whatever the expected text of the row says.
        EXPECT_LE(valid.toUtf8().size(), 200) << c.Name;
    }
}

// Hidden files, files in deeper folders and folders whose own name fits the mask must all stay out
// of the result.
TEST_F(FileUtilsTest, FindFilesListsEachMatchingNormalFileOnceSorted)
{
    const QString a = Write(QStringLiteral("one/b.txt"), "1");
    const QString b = Write(QStringLiteral("one/A.TXT"), "2");
    Write(QStringLiteral("one/c.csv"), "3");
    Write(QStringLiteral("one/.hidden.txt"), "4");
    Write(QStringLiteral("one/deeper/d.txt"), "5");
    const QString c = Write(QStringLiteral("two/x.txt"), "6");
    QDir().mkpath(Path(QStringLiteral("two/folder.txt")));

    TStringList list;
    // An entry from before the call, which must be gone afterwards: a search replaces the list.
    list.Add(QStringLiteral("replaced"));
    // The folder list has blanks around a delimiter, one folder with a trailing slash and "one"
    // named twice; its files must still appear once.
    const QString folders = Path(QStringLiteral("one")) + QStringLiteral(" ; ") + Path(QStringLiteral("two/")) +
                            u';' + Path(QStringLiteral("one"));
    // The two masks overlap when case is ignored, and the blank and empty masks between the
    // delimiters add nothing.
    EFO_FindFiles(folders, QStringLiteral("*.txt;*.TXT; ;"), list);
    // Upper case sorts first, so A.TXT (b) comes before b.txt (a); x.txt from the second folder
    // follows.
    EXPECT_EQ(list.ToQStringList(), (QStringList{b, a, c}));

    EFO_FindFiles(QStringLiteral(" ; "), QStringLiteral("*.txt"), list);
    EXPECT_EQ(list.Count(), 3) << "empty folders leave the list unchanged";

    // The three are b.txt, A.TXT and c.csv; .hidden.txt and deeper/d.txt are not counted.
    EFO_FindFiles(Path(QStringLiteral("one")), QStringLiteral("*.*"), list);
    EXPECT_EQ(list.Count(), 3) << "*.* takes every normal file";
}

// Both the flat search and the tree search have to ignore case, in the mask as well as in the file
// name.
TEST_F(FileUtilsTest, MasksMatchWithoutRegardToCase)
{
    const QString lower = Write(QStringLiteral("m/x.ksq"), "");
    const QString upper = Write(QStringLiteral("m/Y.KSQ"), "");
    // Lies one level down, so only the tree search may report it.
    const QString mixed = Write(QStringLiteral("m/sub/Z.Ksq"), "");
    Write(QStringLiteral("m/w.ksd"), "");
    // The last mask also checks that "?" stands for one character, with mixed case in the
    // extension.
    for (const char* mask : {"*.KSQ", "*.ksq", "?.kSq"}) {
        TStringList found;
        EFO_FindFiles(Path(QStringLiteral("m")), QString::fromLatin1(mask), found);
        EXPECT_EQ(found.ToQStringList(), (QStringList{upper, lower})) << mask;   // sorted, "Y" before "x"
        TStringList tree;
        EFO_ListFilesInTree(Path(QStringLiteral("m")), QString::fromLatin1(mask), tree, true, false);
        QStringList listed = tree.ToQStringList();
        // The order of the tree search has a test of its own; sorting both sides leaves only the
        // set of files to compare here.
        listed.sort();
        QStringList expected{lower, upper, mixed};
        expected.sort();
        EXPECT_EQ(listed, expected) << mask;
    }
}

// -1 sets "no such file" apart from an empty file, whose size is 0.
TEST_F(FileUtilsTest, FileSizeOfMissingFileIsMinusOne)
{
    const QString file = Write(QStringLiteral("data/size.bin"), QByteArray(1234, 'x'));
    EXPECT_EQ(EFO_GetFileSize(file), 1234);
    // A mask is accepted as well and gives the size of the matching file.
    EXPECT_EQ(EFO_GetFileSize(Path(QStringLiteral("data/s*.bin"))), 1234);
    EXPECT_EQ(EFO_GetFileSize(Path(QStringLiteral("data/missing.bin"))), -1);
    EXPECT_EQ(EFO_GetFileSize(Path(QStringLiteral("data/q*.bin"))), -1);
    // A folder exists but is not a file, so it counts as missing.
    EXPECT_EQ(EFO_GetFileSize(Path(QStringLiteral("data"))), -1);
}

TEST_F(FileUtilsTest, DirTreeVisitsEveryFolderOnceAndStopsAtLinks)
{
    QDir().mkpath(Path(QStringLiteral("root/a/b")));
    QDir().mkpath(Path(QStringLiteral("root/a-b")));
    // A hidden folder: the tree leaves it out, while the list of direct sub-folders further down
    // includes it.
    QDir().mkpath(Path(QStringLiteral("root/.git/objects")));
    QDir().mkpath(Path(QStringLiteral("root/z")));
    // A loop back to the root and a link out of the tree: neither is entered.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("root")), Path(QStringLiteral("root/a/b/loop"))));
    QDir().mkpath(Path(QStringLiteral("outside/x")));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside")), Path(QStringLiteral("root/out"))));

    TEFO_DirTree tree;
    tree.Read(Path(QStringLiteral("root")));
    const QString r = Path(QStringLiteral("root/"));
    // Entries are full paths with a trailing slash, the root included. The slash takes part in the
    // order: "-" comes before "/", so "a-b/" stands ahead of "a/".
    EXPECT_EQ(tree.ThePaths->ToQStringList(),
              (QStringList{r, r + QStringLiteral("a-b/"), r + QStringLiteral("a/"), r + QStringLiteral("a/b/"),
                           r + QStringLiteral("z/")}));

    TStringList list;
    list.Add(QStringLiteral("kept"));
    EFO_GetFolderTree(r, list);
    // The tree is appended, not put in place of the old content: one kept entry plus the five
    // folders found above.
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list[0], QStringLiteral("kept"));

    TStringList subs;
    EFO_GetSubFolders(r, subs);
    // Unlike the tree, this list counts the hidden folder and the link "out", but neither the root
    // nor anything deeper such as a/b.
    EXPECT_EQ(subs.Count(), 5) << "direct sub-folders: .git, a, a-b, out, z";

    TEFO_DirTree empty;
    // An empty path yields an empty tree and not, say, that of the current folder.
    empty.Read(QString());
    EXPECT_EQ(empty.ThePaths->Count(), 0);
}

// The files of a folder come before those of its sub-folders, and each sub-folder is finished
// before the next one starts.
TEST_F(FileUtilsTest, ListFilesInTreeIsDepthFirstAndCanBeCancelled)
{
    const QString top = Write(QStringLiteral("t/top.txt"), "");
    const QString deep = Write(QStringLiteral("t/a/b/deep.txt"), "");
    const QString a = Write(QStringLiteral("t/a/a.txt"), "");
    const QString c = Write(QStringLiteral("t/c/c.txt"), "");
    Write(QStringLiteral("t/c/c.csv"), "");

    TStringList flat;
    // Without sub-folders only the files directly in "t" are taken; the last argument switches the
    // progress display, which is off here.
    EFO_ListFilesInTree(Path(QStringLiteral("t")), QStringLiteral("*.txt"), flat, false, false);
    EXPECT_EQ(flat.ToQStringList(), QStringList{top});

    // Declared before its guard, so it is destroyed after it and the guard does not outlive the
    // object it refers to.
    TKRecordingInteraction recorder;
    TKInteractionGuard guard(recorder);
    TStringList all;
    EFO_ListFilesInTree(Path(QStringLiteral("t")), QStringLiteral("*.txt"), all, true, true);
    // Depth-first: top.txt, then a/ with a.txt and everything below it, then c/. The csv file
    // fails the mask.
    EXPECT_EQ(all.ToQStringList(), (QStringList{top, a, deep, c}));
    EXPECT_EQ(recorder.Captions, QStringList{QStringLiteral("Search folder")});
    // One caption and one stop show that the whole recursion runs as a single action, not one for
    // each folder.
    EXPECT_EQ(recorder.Stops, 1);
    EXPECT_FALSE(recorder.ActionRunning());

    // Cancelling after the first sub-folder ends the search.
    class TCancelling : public TKRecordingInteraction {
    public:
        // The first progress text already requests the cancel. The base call comes first so that
        // the text is still recorded.
        void SetActionTxt(const QString& Value) override
        {
            TKRecordingInteraction::SetActionTxt(Value);
            SetActionCancelled(true);
        }
    } cancelling;
    TKInteractionGuard cancelGuard(cancelling);
    TStringList part;
    EFO_ListFilesInTree(Path(QStringLiteral("t")), QStringLiteral("*.txt"), part, true, true);
    // The branch a/ is still listed completely, including a/b/deep.txt; only c/ is skipped. What
    // was found before the cancel stays in the list.
    EXPECT_EQ(part.ToQStringList(), (QStringList{top, a, deep}));
    // A cancelled search has to end its action too, exactly once.
    EXPECT_EQ(cancelling.Stops, 1);
}

// The result is a yes or no, not a number: true when another file in the folder has the same name
// with a different extension.
TEST_F(FileUtilsTest, CountSameNameFiles)
{
    const QString one = Write(QStringLiteral("n/pic.jpg"), "");
    // The file itself does not count as its own namesake.
    EXPECT_FALSE(EFO_CountSameNameFiles(one));
    Write(QStringLiteral("n/pic.txt"), "");
    Write(QStringLiteral("n/other.jpg"), "");
    EXPECT_TRUE(EFO_CountSameNameFiles(one));
    // other.jpg shares its extension with pic.jpg but its base name with no other file, so the
    // answer is no.
    EXPECT_FALSE(EFO_CountSameNameFiles(Write(QStringLiteral("n/other.jpg"), "")));
}

TEST_F(FileUtilsTest, CopyFileKeepsTheSourceDate)
{
    const QString source = Write(QStringLiteral("src/a.bin"), QByteArray(20000, 'a') + "end");
    // The 250 milliseconds matter: a copy that kept the date only to the second would fail the
    // comparison below.
    const QDateTime time(QDate(2019, 5, 4), QTime(10, 30, 15, 250));
    SetTime(source, time);
    const QString dest = Path(QStringLiteral("dst/a.bin"));
    QDir().mkpath(Path(QStringLiteral("dst")));
    // Puts an older, shorter file in place, so that the copy has to replace it and not just create
    // a new one.
    Write(QStringLiteral("dst/a.bin"), "old content");

    EXPECT_TRUE(EFO_CopyFile(source, dest));
    EXPECT_EQ(Read(dest), Read(source));
    EXPECT_EQ(QFileInfo(dest).lastModified(), time);
    // Tree also lists hidden entries, so a leftover with a dotted name would show up here.
    EXPECT_EQ(Tree(Path(QStringLiteral("dst"))), QStringList{QStringLiteral("a.bin")}) << "no temporary file left";
}

// Four ways to fail, each of which must raise and leave the earlier destination with its old
// content.
TEST_F(FileUtilsTest, FailingCopyRaisesAndKeepsTheOldDestination)
{
    const QString source = Write(QStringLiteral("src/big.bin"), QByteArray(200000, 'b'));
    const QString dest = Write(QStringLiteral("dst/big.bin"), "previous");

    EXPECT_EQ(RaisedMessage([&] { EFO_CopyFile(Path(QStringLiteral("src/none.bin")), dest); }),
              QStringLiteral("The file %1 could not be opened.").arg(Path(QStringLiteral("src/none.bin"))));

    // A read that fails after the copy has begun.
    EXPECT_EQ(RaisedMessage([&] { EFO_CopyFile(QStringLiteral("/proc/self/mem"), dest); }),
              QStringLiteral("The file /proc/self/mem could not be opened."));
    EXPECT_EQ(Read(dest), QByteArray("previous"));

    // A short write: the file-size limit stops the writing half-way.
    struct sigaction ignore {};
    struct sigaction previous {};
    // Writing past the limit sends SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write returns an error instead, and that is the case wanted here.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // Only the soft limit is lowered, to a quarter of the 200000 source bytes; the hard limit
    // stays, so the old value can be set again without privileges.
    limited.rlim_cur = 50000;
    setrlimit(RLIMIT_FSIZE, &limited);
    // The message is only stored at this point. The limit applies to every file the process
    // writes, so it is lifted before anything is compared or reported.
    const QString shortWrite = RaisedMessage([&] { EFO_CopyFile(source, dest); });
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);
    // A failed write is reported against the destination, a failed read against the source.
    EXPECT_EQ(shortWrite, QStringLiteral("The file %1 could not be created.").arg(dest));
    EXPECT_EQ(Read(dest), QByteArray("previous"));

    // A read-only destination is not replaced.
    QFile(dest).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(RaisedMessage([&] { EFO_CopyFile(source, dest); }),
              QStringLiteral("The file %1 could not be created.").arg(dest));
    QFile(dest).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Read(dest), QByteArray("previous"));
    // Covers all the failed attempts above at once: none may leave a partial file next to the
    // destination.
    EXPECT_EQ(Tree(Path(QStringLiteral("dst"))), QStringList{QStringLiteral("big.bin")}) << "no temporary file left";
}

// The mode decides how the dates of source and destination are weighed; when the destination is
// missing, the file is copied whatever the mode.
TEST_F(FileUtilsTest, CopyIfNewerFollowsTheMode)
{
    const QDateTime t0(QDate(2020, 1, 1), QTime(12, 0));
    struct Row {
        const char* Name;
        qint64 SourceOffset;   // seconds relative to the destination; none = destination missing
        bool DestExists;
        qint32 Mode;
        bool Copies;
    };
    // As the rows show, mode 0 copies unless the source is older, mode 1 only when it is newer,
    // mode 2 even when it is older, and mode 3 leaves an existing file alone even when the source
    // is newer. Mode 7 stands for a value outside these four.
    const Row rows[] = {
        {"missing destination, mode 0", 0, false, 0, true},
        {"missing destination, mode 7", 0, false, 7, true},
        {"same date, mode 0", 0, true, 0, true},
        {"same date, mode 1", 0, true, 1, false},
        {"source newer, mode 1", 60, true, 1, true},
        {"source older, mode 0", -60, true, 0, false},
        {"source older, mode 2", -60, true, 2, true},
        {"source newer, mode 3", 60, true, 3, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        // Each row works in its own folder (m0, m1 and so on), so no row sees the files of
        // another.
        const QString source = Write(QStringLiteral("m%1/src.txt").arg(n), "new");
        const QString dest = Path(QStringLiteral("m%1/out/sub/dest.txt").arg(n));
        // The date is set after the writing, which would otherwise stamp the file with the current
        // time.
        SetTime(source, t0.addSecs(row.SourceOffset));
        // For a missing destination the folders out/sub are not made either, so these rows also
        // check that the copy creates them.
        if (row.DestExists) {
            Write(QStringLiteral("m%1/out/sub/dest.txt").arg(n), "old");
            SetTime(dest, t0);
        }
        EXPECT_EQ(EFO_CopyFileIfNewer(source, dest, row.Mode), row.Copies) << row.Name;
        // Compares the content as well as the return value: the new text after a copy, the old one
        // when the file was kept, the marker of Read when there is none.
        EXPECT_EQ(Read(dest), row.Copies ? QByteArray("new") : row.DestExists ? QByteArray("old") : QByteArray("<missing>"))
            << row.Name;
        ++n;
    }
    // A missing source gives false and no error, even in mode 2.
    EXPECT_FALSE(EFO_CopyFileIfNewer(Path(QStringLiteral("none.txt")), Path(QStringLiteral("x.txt")), 2));
    // The destination's folder cannot be made below a file: nothing is copied.
    const QString source = Write(QStringLiteral("plain/src.txt"), "new");
    EXPECT_FALSE(EFO_CopyFileIfNewer(source, source + QStringLiteral("/sub/dest.txt"), 2));
}

// A source may go once the target holds its content or a newer one; it must stay when the copy
// failed or the mask did not take it.
TEST_F(FileUtilsTest, CopyFolderWithDeleteSourceDeletesOnlyWhatIsSafe)
{
    const QDateTime t0(QDate(2021, 3, 1), QTime(8, 0));
    const QString copied = Write(QStringLiteral("src/a.txt"), "a");
    const QString upToDate = Write(QStringLiteral("src/sub/b.txt"), "b");
    const QString failing = Write(QStringLiteral("src/sub/c.txt"), "c");
    const QString notMatching = Write(QStringLiteral("src/d.csv"), "d");
    for (const QString& f : {copied, upToDate, failing, notMatching})
        SetTime(f, t0);
    // The target of b is newer: up to date by mode 1. The target of c is older but read-only.
    const QString bTarget = Write(QStringLiteral("dst/sub/b.txt"), "newer b");
    // An hour newer than the source, so mode 1 copies nothing. The source is deleted all the same,
    // since its target is up to date.
    SetTime(bTarget, t0.addSecs(3600));
    const QString cTarget = Write(QStringLiteral("dst/sub/c.txt"), "older c");
    // An hour older, so mode 1 does want to copy; the missing write permission then makes that
    // copy fail.
    SetTime(cTarget, t0.addSecs(-3600));
    QFile(cTarget).setPermissions(QFileDevice::ReadOwner);

    // A plain QObject is enough as progress bar: the values arrive as properties, and Qt stores
    // names the class does not declare as dynamic ones.
    QObject bar;
    // The arguments after the mask are: with sub-folders, progress object, mode, clear read-only,
    // delete source. One failing file must not stop the others or raise.
    EFO_CopyFolder(Path(QStringLiteral("src")), Path(QStringLiteral("dst")), QStringLiteral("*.txt"), true, &bar, 1,
                   false, true);
    QFile(cTarget).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_EQ(Read(Path(QStringLiteral("dst/a.txt"))), QByteArray("a"));
    EXPECT_EQ(Read(bTarget), QByteArray("newer b"));
    EXPECT_EQ(Read(cTarget), QByteArray("older c"));
    EXPECT_FALSE(QFileInfo::exists(copied)) << "copied: the source goes";
    EXPECT_FALSE(QFileInfo::exists(upToDate)) << "target up to date: the source goes";
    EXPECT_TRUE(QFileInfo::exists(failing)) << "copy failed: the source stays";
    EXPECT_TRUE(QFileInfo::exists(notMatching));
    // Three files match the mask; d.csv is not part of the total. The value also reaches 3, so
    // files that were skipped or failed are counted as handled.
    EXPECT_EQ(bar.property("maximum").toInt(), 3);
    EXPECT_EQ(bar.property("value").toInt(), 3);

    // ClearReadOnly lets the copy replace the read-only target.
    QFile(cTarget).setPermissions(QFileDevice::ReadOwner);
    // Of the matching sources only c.txt is left from the first run. Its target is still an hour
    // older, so mode 1 copies it now. The progress object may be null.
    EFO_CopyFolder(Path(QStringLiteral("src")), Path(QStringLiteral("dst")), QStringLiteral("*.txt"), true, nullptr, 1,
                   true, true);
    EXPECT_EQ(Read(cTarget), QByteArray("c"));
    EXPECT_FALSE(QFileInfo::exists(failing));
}

// Guards against data loss: a source must not be deleted when there is no place its copy could
// have gone.
TEST_F(FileUtilsTest, CopyFolderKeepsSourcesWhenTheTargetCannotBeMade)
{
    const QString a = Write(QStringLiteral("src/a.txt"), "a");
    // A regular file in the position of the parent folder makes creating "dst" below it
    // impossible.
    const QString blocker = Write(QStringLiteral("blocker"), "a file where a folder should be");
    // With sub-folders these modes return without raising, so the surviving source is what has to
    // be checked.
    for (qint32 mode : {0, 1, 3}) {
        EFO_CopyFolder(Path(QStringLiteral("src")), blocker + QStringLiteral("/dst"), QStringLiteral("*"), true,
                       nullptr, mode, false, true);
        EXPECT_TRUE(QFileInfo::exists(a)) << "mode " << mode;
    }
    // Without sub-folders and in mode 2 the same obstacle does raise; the text is left open, it
    // just must not be empty.
    EXPECT_FALSE(RaisedMessage([&] {
                     EFO_CopyFolder(Path(QStringLiteral("src")), blocker + QStringLiteral("/dst"),
                                    QStringLiteral("*"), false, nullptr, 2, false, true);
                 }).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(a));
}

TEST_F(FileUtilsTest, DeleteFolderNeverFollowsLinksAndSparesTheHomeFolder)
{
    const QString kept = Write(QStringLiteral("outside/kept.txt"), "kept");
    Write(QStringLiteral("gone/sub/x.txt"), "x");
    // The link sits inside the tree to be deleted. Following it would empty "outside", which the
    // content of kept.txt would reveal.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside")), Path(QStringLiteral("gone/sub/link"))));
    EFO_DeleteFolder(Path(QStringLiteral("gone/")));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("gone"))));
    EXPECT_EQ(Read(kept), QByteArray("kept"));

    // A link given as the folder is removed itself.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside")), Path(QStringLiteral("alias"))));
    EFO_DeleteFolder(Path(QStringLiteral("alias")));
    // isSymLink() asks about the link itself, whereas exists() would look at its target.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("alias"))).isSymLink());
    EXPECT_EQ(Read(kept), QByteArray("kept"));

    // Saved so that the real value can be set again; in between, a folder of this test plays the
    // home folder.
    const QByteArray home = qgetenv("HOME");
    const QString fakeHome = Path(QStringLiteral("home"));
    Write(QStringLiteral("home/.profile"), "p");
    qputenv("HOME", fakeHome.toUtf8());
    EFO_DeleteFolder(fakeHome + u'/');
    // The same folder written in a roundabout way: a plain text comparison with HOME would not
    // recognise it.
    EFO_DeleteFolder(Path(QStringLiteral("home/../home")));
    // Restored before the check, so the variable is right again whatever the expectation finds.
    qputenv("HOME", home);
    EXPECT_TRUE(QFileInfo::exists(fakeHome + QStringLiteral("/.profile")));
    // An empty path has nothing to delete; the call just has to return without raising.
    EFO_DeleteFolder(QString());
}

TEST_F(FileUtilsTest, RenameCreateAppendAndForcePath)
{
    const QString file = Write(QStringLiteral("r/report.tmp"), "x");
    // A leftover value shows that the output argument is written on success and emptied on
    // failure.
    QString newName = QStringLiteral("stale");
    EXPECT_TRUE(EFO_RenameToExt(file, QStringLiteral(".htm"), newName));
    EXPECT_EQ(newName, Path(QStringLiteral("r/report.htm")));
    EXPECT_TRUE(QFileInfo::exists(newName));
    // The first call moved report.tmp away, so a second one finds no source.
    EXPECT_FALSE(EFO_RenameToExt(file, QStringLiteral(".htm"), newName));
    EXPECT_TRUE(newName.isEmpty());

    // Only the folders are created, not the file named at the end of the path.
    EXPECT_TRUE(EFO_ForceFilePath(Path(QStringLiteral("f/g/h/file.txt"))));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("f/g/h"))).isDir());

    const QString text = Write(QStringLiteral("f/g/h/file.txt"), "content");
    // An existing file is accepted and cut to zero bytes.
    EXPECT_TRUE(EFO_CreateEmptyFile(text));
    EXPECT_EQ(QFileInfo(text).size(), 0);
    EFO_AppendTextLine(text, QStringLiteral("first"));
    EFO_AppendTextLine(text, QStringLiteral("zweite Zeile ä"));
    // Each line ends with CR LF even on Linux, and the text is stored as UTF-8, so "ä" takes two
    // bytes.
    EXPECT_EQ(Read(text), QStringLiteral("first\r\nzweite Zeile ä\r\n").toUtf8());
    const QString missing = Path(QStringLiteral("f/none.txt"));
    EXPECT_EQ(RaisedMessage([&] { EFO_AppendTextLine(missing, QStringLiteral("x")); }),
              QStringLiteral("The file %1 could not be opened.").arg(missing));
    // Appending needs an existing file; the failed call must not have created one.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(FileUtilsTest, FileDateRoundTrip)
{
    const QString file = Write(QStringLiteral("d/file.txt"), "x");
    // 4 May 2019 10:30:15 is day 43589 plus the time.
    const double value = 43589.0 + (10 * 3600 + 30 * 60 + 15) / 86400.0;
    EXPECT_TRUE(EFO_SetFileDate(file, value));
    EXPECT_EQ(QFileInfo(file).lastModified(), QDateTime(QDate(2019, 5, 4), QTime(10, 30, 15)));
    // 1e-8 of a day is just under a millisecond, which allows for rounding in the floating-point
    // value but not for a lost second.
    EXPECT_NEAR(EFO_GetFileDate(file), value, 1e-8);
    // A missing file has the date 0.0, and setting a date on one fails without creating it.
    EXPECT_EQ(EFO_GetFileDate(Path(QStringLiteral("d/none"))), 0.0);
    EXPECT_FALSE(EFO_SetFileDate(Path(QStringLiteral("d/none")), value));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("d/none"))));
}

// The list has a life cycle: it is opened, collects names as temporary files are made or added,
// and is closed by the deletion, after which adding is refused.
TEST_F(FileUtilsTest, TempFilesAreCreatedPrivateListedAndDeletedAtTheEnd)
{
    // Sends the temporary files into the test folder; read by the calls below.
    qputenv("TMPDIR", Dir.path().toUtf8());
    InitTempFileList();
    EXPECT_EQ(EFO_GetTempPath(), Dir.path() + u'/');
    const QString first = EFO_GetTempFileName();
    const QString report = EFO_GetTempFileName(QStringLiteral(".txt"));
    EXPECT_NE(first, report);
    EXPECT_TRUE(EFO_ExtractFileName(first).startsWith(QStringLiteral("KOL")));
    EXPECT_TRUE(first.endsWith(QStringLiteral(".tmp")));
    EXPECT_TRUE(report.endsWith(QStringLiteral(".txt")));
    EXPECT_EQ(EFO_ExtractFilePath(first), Dir.path() + u'/');
    // Qt reports owner and user rights in separate bits. The mask drops the owner bits and keeps
    // user, group and other, so exactly read and write for the user must remain.
    EXPECT_EQ(QFileInfo(first).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QFileInfo(first).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // Renaming to another extension keeps the names distinct.
    QString renamed;
    EXPECT_TRUE(EFO_RenameToExt(first, QStringLiteral(".htm"), renamed));
    EXPECT_TRUE(AddTempFile(renamed));
    // New names are listed by the call that makes them; a renamed file has to be added by hand.
    // The old name stays in the list although that file is gone, and the deletion has to cope with
    // it.
    EXPECT_EQ(TempFiles(), (QStringList{first, report, renamed}));

    DeleteTempFiles();
    qunsetenv("TMPDIR");
    EXPECT_FALSE(TempFileListExists());
    EXPECT_FALSE(QFileInfo::exists(report));
    EXPECT_FALSE(QFileInfo::exists(renamed));
    // The deletion closed the list, so nothing can be added until it is opened again.
    EXPECT_FALSE(AddTempFile(renamed));

    // A listed folder goes after its listed files, once it is empty; a folder that still holds
    // something stays.
    InitTempFileList();
    // The extracted path keeps its trailing slash, which is why the file name can be appended
    // directly below.
    const QString emptied = EFO_ExtractFilePath(Write(QStringLiteral("emptied/package.zip"), "zip"));
    const QString kept = EFO_ExtractFilePath(Write(QStringLiteral("kept/other.txt"), "other"));
    EXPECT_TRUE(AddTempFile(emptied + QStringLiteral("package.zip")));
    // Added after the file inside it, so the folder is empty by the time its turn comes.
    EXPECT_TRUE(AddTempFile(emptied));
    // Only the folder is listed, not other.txt in it, so the folder is not empty and must survive
    // with its content.
    EXPECT_TRUE(AddTempFile(kept));
    DeleteTempFiles();
    EXPECT_FALSE(QFileInfo::exists(emptied));
    EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("other.txt")));

    qputenv("TMPDIR", Path(QStringLiteral("no-such-folder")).toUtf8());
    // The message is kept and compared after TMPDIR is cleared, so a failed comparison does not
    // leave the bad folder set.
    const QString noFolder = RaisedMessage([] { EFO_GetTempFileName(); });
    qunsetenv("TMPDIR");
    EXPECT_EQ(noFolder, QStringLiteral("Unable to get a temporary folder. Pathname too long."));
}

// Turns stored Windows paths into local ones by text alone, without looking at the disk.
TEST(FileNames, StoredPathsBecomeLocalPaths)
{
    // A letter with a colon in front is removed, and what follows always starts at the root:
    // "c:relative" becomes "/relative" and "C:" becomes "/". A digit is no drive, so "1:" stays
    // and only the backslash is turned. Without a drive a relative path stays relative.
    const struct {
        const char* Stored;
        const char* Local;
    } rows[] = {
        {"C:\\Data\\LAYOUTS\\A.KLO", "/Data/LAYOUTS/A.KLO"},
        {"d:/data/x", "/data/x"},
        {"C:", "/"},
        {"c:relative", "/relative"},
        {"LAYOUTS\\A.KLO", "LAYOUTS/A.KLO"},
        {"\\\\server\\share", "//server/share"},
        {"/already/local", "/already/local"},
        {"1:\\x", "1:/x"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EFO_LocalPath(QString::fromLatin1(row.Stored)), QString::fromLatin1(row.Local)) << row.Stored;
}

// Each segment is looked up on disk in turn and takes the spelling found there, up to the first
// one that does not exist.
TEST_F(FileUtilsTest, FindPathNoCaseFindsNamesInAnyLetterCase)
{
    Write(QStringLiteral("SysLib/Dicts/k1geol.ksd"), "x");
    Write(QStringLiteral("KOLVEX.INI"), "x");
    QDir().mkpath(Path(QStringLiteral("Layouts")));
    // An empty relative name yields the test folder with a trailing slash, so the names below can
    // be appended directly.
    const QString root = Path(QString());
    // For "SYSLIB/none/DICTS" the first segment is found as "SysLib", "none" is missing, and from
    // there the text stays as asked. When a file stands where a folder is needed, as in
    // "kolvex.ini/x", even the spelling of that file is left as asked.
    const struct {
        const char* Name;
        QString Asked;
        QString Found;
    } rows[] = {
        {"as written", root + QStringLiteral("KOLVEX.INI"), root + QStringLiteral("KOLVEX.INI")},
        {"file in other case", root + QStringLiteral("kolvex.ini"), root + QStringLiteral("KOLVEX.INI")},
        {"every segment in other case", root + QStringLiteral("SYSLIB/DICTS/K1GEOL.KSD"),
         root + QStringLiteral("SysLib/Dicts/k1geol.ksd")},
        {"stored backslashes", root + QStringLiteral("syslib\\dicts\\K1GEOL.KSD"),
         root + QStringLiteral("SysLib/Dicts/k1geol.ksd")},
        {"folder keeps its trailing delimiter", root + QStringLiteral("LAYOUTS/"), root + QStringLiteral("Layouts/")},
        {"missing file inside the found folder", root + QStringLiteral("syslib\\missing.ksd"),
         root + QStringLiteral("SysLib/missing.ksd")},
        {"the rest after a missing folder as written", root + QStringLiteral("SYSLIB/none/DICTS"),
         root + QStringLiteral("SysLib/none/DICTS")},
        {"missing folder on the way", root + QStringLiteral("nowhere/kolvex.ini"),
         root + QStringLiteral("nowhere/kolvex.ini")},
        {"a file is no folder on the way", root + QStringLiteral("kolvex.ini/x"),
         root + QStringLiteral("kolvex.ini/x")},
        {"empty", QString(), QString()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EFO_FindPathNoCase(row.Asked), row.Found) << row.Name;
}

TEST_F(FileUtilsTest, FindPathNoCasePrefersTheNameAsWritten)
{
    // Three files that differ only in case can exist side by side because the file system tells
    // upper from lower case.
    Write(QStringLiteral("a/Name.txt"), "1");
    Write(QStringLiteral("a/NAME.TXT"), "2");
    Write(QStringLiteral("a/name.txt"), "3");
    EXPECT_EQ(EFO_FindPathNoCase(Path(QStringLiteral("a/NAME.TXT"))), Path(QStringLiteral("a/NAME.TXT")));
    EXPECT_EQ(EFO_FindPathNoCase(Path(QStringLiteral("a/name.txt"))), Path(QStringLiteral("a/name.txt")));
    // Without an exact match the first entry in sorted order wins, every time.
    EXPECT_EQ(EFO_FindPathNoCase(Path(QStringLiteral("A/nAmE.tXt"))), Path(QStringLiteral("a/NAME.TXT")));
}

TEST_F(FileUtilsTest, FindPathNoCaseResolvesRelativeNamesInTheCurrentFolder)
{
    Write(QStringLiteral("Rel/Config.SET"), "x");
    const QString previous = QDir::currentPath();
    // Relative names depend on the current folder, which belongs to the whole process; the test
    // stops here if it cannot be changed.
    ASSERT_TRUE(QDir::setCurrent(Path(QString())));
    const QString found = EFO_FindPathNoCase(QStringLiteral("rel\\config.set"));
    // Set back before the comparison: the test folder is removed afterwards and must not remain
    // the current folder of later tests.
    QDir::setCurrent(previous);
    // The answer stays relative; the current folder is used for the lookup but not put in front.
    EXPECT_EQ(found, QStringLiteral("Rel/Config.SET"));
}

} // namespace
} // namespace KolvexFileUtils_test
