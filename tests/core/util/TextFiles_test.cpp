/*
 * Saves and loads texts through real files in a temporary folder and checks both the text read
 * back and the raw bytes on disk. The byte helpers use QFile directly, so a mistake shared by a
 * saver and a loader cannot cancel itself out. Setup registers the message texts that the open and
 * create errors need, and teardown clears them and restores the system code page. The later tests
 * cover failures: a missing file, a save that outgrows a size limit and a missing target folder.
 */
#include "core/util/TextFiles.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/CodePages.h"
#include "tests/core/util/FileSizeLimit_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileDevice>
#include <QtCore/QTemporaryDir>


namespace TextFiles_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

class TextFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test writes outside a
        // valid folder.
        ASSERT_TRUE(FDir.isValid());
        // MissingFileRaisesTheOpenError compares this wording in full, so the two must change
        // together.
        RegisterFallbackMessageText(1044, QStringLiteral("The file %s could not be opened."));
        RegisterFallbackMessageText(1709, QStringLiteral("The file %s could not be created."));
    }
    void TearDown() override
    {
        ClearFallbackMessageTexts();
        SetSystemCodePage(1252);
    }

    QString path(const QString& name) const { return FDir.filePath(name); }

    // WriteOnly truncates an existing file, which lets a table reuse one name. The file is closed
    // on return, so the bytes are on disk before a loader opens it. A failed ASSERT leaves only
    // this helper, not the calling test.
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as empty, just like an empty one, so expected bytes
    // should be non-empty.
    QByteArray readBytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture object for every test, so each gets its own folder, which is
    // removed with the object.
    QTemporaryDir FDir{TestTempRoot() + QStringLiteral("/textfiles-XXXXXX")};
};

TEST_F(TextFilesTest, SavedTextsReadBackInBothEncodings)
{
    const QString text = U(u"Gr\u00FC\u00DFe\r\nzweite Zeile \u20AC\n");
    SaveTextFile(path(QStringLiteral("ansi.txt")), text);
    // Both kinds of line end must reach the disk untouched, without newline translation.
    EXPECT_EQ(readBytes(QStringLiteral("ansi.txt")), QByteArray("Gr\xFC\xDF" "e\r\nzweite Zeile \x80\n"));
    EXPECT_EQ(LoadTextFile(path(QStringLiteral("ansi.txt"))), text);

    const QString cyrillic = U(u"\u0413\u043B\u0438\u043D\u0430 \u4E2D");
    SaveTextFileUTF8(path(QStringLiteral("utf8.txt")), cyrillic);
    EXPECT_EQ(readBytes(QStringLiteral("utf8.txt")), cyrillic.toUtf8()) << "no byte-order mark";
    EXPECT_EQ(LoadTextFileUTF8(path(QStringLiteral("utf8.txt"))), cyrillic);
    // This file has no mark, so the general loader must recognise UTF-8 from the content. The ANSI
    // file above is told apart because 0xFC cannot start a UTF-8 sequence.
    EXPECT_EQ(LoadTextFile(path(QStringLiteral("utf8.txt"))), cyrillic);

    // UTF-16LE with byte-order mark, a character outside the basic plane as its surrogate pair.
    const QString wide = cyrillic + U(u"\r\n\U0001F600");
    SaveTextFileUTF16(path(QStringLiteral("utf16.txt")), wide);
    const QByteArray utf16 = readBytes(QStringLiteral("utf16.txt"));
    // After the mark FF FE, each unit is stored low byte first: U+0413 as 13 04. U+1F600 is the
    // pair D83D DE00 and ends the file as 3D D8 00 DE. QString::size counts that pair as two, so
    // 11 units make 24 bytes.
    EXPECT_EQ(utf16.left(6), QByteArray("\xFF\xFE\x13\x04\x3B\x04", 6));
    EXPECT_EQ(utf16.right(4), QByteArray("\x3D\xD8\x00\xDE", 4));
    EXPECT_EQ(utf16.size(), 2 + 2 * wide.size());
    EXPECT_EQ(LoadTextFile(path(QStringLiteral("utf16.txt"))), wide);

    // Saving to a code page that lacks a character raises nothing; each such character becomes one
    // "?".
    SaveTextFile(path(QStringLiteral("lost.txt")), cyrillic);
    EXPECT_EQ(LoadTextFile(path(QStringLiteral("lost.txt"))), U(u"????? ?")) << "1252 has no Cyrillic";
}

TEST_F(TextFilesTest, ReadersTakeByteOrderMarksAndTheSystemCodePage)
{
    struct Case {
        const char* label;
        QByteArray bytes;
        QString expected;
    };
    // The UTF-16 rows pass explicit lengths because their zero bytes would otherwise end the
    // literal. Both loaders must agree on every row, so the UTF-8 one also honours UTF-16 marks
    // and falls back to the system page: 0xC4 followed by "r" is not valid UTF-8.
    const Case cases[] = {
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF" "\xC3\xA4x"), U(u"\u00E4x")},
        {"UTF-16 LE with mark", QByteArray("\xFF\xFE" "a\0\xE4\0", 6), U(u"a\u00E4")},
        {"UTF-16 BE with mark", QByteArray("\xFE\xFF" "\0a\0\xE4", 6), U(u"a\u00E4")},
        {"system code page", QByteArray("\xC4rger\x80"), U(u"\u00C4rger\u20AC")},
        {"plain ASCII", QByteArray("abc\r\n"), U(u"abc\r\n")},
        {"empty file", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        writeBytes(QStringLiteral("in.txt"), c.bytes);
        EXPECT_EQ(LoadTextFile(path(QStringLiteral("in.txt"))), c.expected) << c.label;
        EXPECT_EQ(LoadTextFileUTF8(path(QStringLiteral("in.txt"))), c.expected) << c.label;
    }
    SetSystemCodePage(1251);
    writeBytes(QStringLiteral("in.txt"), QByteArray("\xC3\xEB\xE8\xED\xE0"));
    EXPECT_EQ(LoadTextFile(path(QStringLiteral("in.txt"))), U(u"\u0413\u043B\u0438\u043D\u0430"));
}

TEST_F(TextFilesTest, MissingFileRaisesTheOpenError)
{
    const QString missing = path(QStringLiteral("missing.txt"));
    // Caught by hand rather than with EXPECT_THROW because the error's number and its text, with
    // the path filled in, are checked too.
    try {
        LoadTextFile(missing);
        FAIL() << "no error raised";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1044);
        EXPECT_EQ(e.Message(), QStringLiteral("The file %1 could not be opened.").arg(missing));
    }
    EXPECT_THROW(LoadTextFileUTF8(missing), EKolvexError);
}

TEST_F(TextFilesTest, SaveFailureKeepsPreviousFile)
{
    SaveTextFileUTF8(path(QStringLiteral("keep.txt")), QStringLiteral("previous"));
    const QByteArray before = readBytes(QStringLiteral("keep.txt"));
    bool raised = false;
    {
        // The eight-byte original is saved before the limit applies, and the block ends the
        // limit's scope before the results are read. If no limit is active the test stops, since
        // the large save could then succeed.
        ScopedFileSizeLimit limit(64);
        ASSERT_TRUE(limit.Active());
        try {
            SaveTextFileUTF8(path(QStringLiteral("keep.txt")), QString(100000, u'x'));
        } catch (const EKolvexError& e) {
            raised = true;
            EXPECT_EQ(e.KDError(), 1709);
        }
    }
    EXPECT_TRUE(raised);
    // The old content must survive, so a save may not truncate the target before the new text is
    // completely written.
    EXPECT_EQ(readBytes(QStringLiteral("keep.txt")), before);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")})
        << "no temporary file is left behind";
}

TEST_F(TextFilesTest, SaveIntoMissingFolderRaisesTheCreateError)
{
    // Saving does not create missing folders.
    EXPECT_THROW(SaveTextFile(path(QStringLiteral("no/such/folder/x.txt")), QStringLiteral("x")), EKolvexError);
}

} // namespace
} // namespace TextFiles_test
