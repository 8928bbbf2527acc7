/*
 * Tests how a mail is handed to the desktop's xdg-email by putting a script of that name first on
 * PATH. HandOverMail starts the script, the script writes the arguments it received to a log, and
 * Recorded reads them back for comparison. Environment variables carry the log's path and the
 * wanted exit code from the test to the script. MailHandOverArguments, IsUsableMailAddress and
 * MailResultText are checked directly, without a program being started. PATH and the variables
 * belong to the whole process, so SetUp and TearDown must stay a pair.
 */
#include "ui/forms/files/KolvexMailHandOver.h"

#include "core/collections/TStringList.h"
#include "tests/ui/forms/files/Files_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace KolvexMailHandOver_test {
namespace {

// A fake xdg-email first on PATH: records its arguments and exits with KOLVEX_FAKE_MAIL_EXIT
// ("crash" kills it).
class MailTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        FPath = qgetenv("PATH");
        const QString bin = Path(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile script(bin + QStringLiteral("/xdg-email"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Every argument is written with a NUL behind it, so blanks, line breaks and empty
        // arguments stay distinguishable. The log is built under another name and then renamed, so
        // mail.log appears only when complete. It is written before the exit code is looked at, so
        // a crashing run leaves a log too.
        script.write("#!/bin/sh\n"
                     "log=\"$KOLVEX_FAKE_MAIL_LOG\"\n"
                     ": > \"$log.part\"\n"
                     "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$log.part\"; done\n"
                     "mv \"$log.part\" \"$log\"\n"
                     "if [ \"$KOLVEX_FAKE_MAIL_EXIT\" = crash ]; then kill -SEGV $$; fi\n"
                     "exit \"${KOLVEX_FAKE_MAIL_EXIT:-0}\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The old PATH stays behind the new folder because the script itself still needs mv from
        // it.
        qputenv("PATH", bin.toUtf8() + ':' + FPath);
        qputenv("KOLVEX_FAKE_MAIL_LOG", Path(QStringLiteral("mail.log")).toUtf8());
    }
    void TearDown() override
    {
        qputenv("PATH", FPath);
        qunsetenv("KOLVEX_FAKE_MAIL_LOG");
        qunsetenv("KOLVEX_FAKE_MAIL_EXIT");
        FilesTest::TearDown();
    }
    // Splits the log at the NUL behind each argument: "a\0\0" gives "a" and an empty string. It
    // relies on the script ending the last argument with a NUL as well.
    QStringList Recorded() const
    {
        QByteArray bytes = Read(Path(QStringLiteral("mail.log")));
        QStringList args;
        while (!bytes.isEmpty()) {
            const qsizetype end = bytes.indexOf('\0');
            args.append(QString::fromUtf8(bytes.left(end)));
            bytes = bytes.mid(end + 1);
        }
        return args;
    }

    // PATH as it was before SetUp changed it; TearDown puts it back for the tests that follow.
    QByteArray FPath;
};

TEST_F(MailTest, HandsSubjectBodyAttachmentsAndRecipientOver)
{
    const QString report = Write(QStringLiteral("report.txt"), "lines");
    TStringList files;
    files.Add(report);
    // The empty name must not produce an --attach of its own; the expected list goes straight from
    // the report to the second file.
    files.Add(QString());
    const QString current = QDir::currentPath();
    // The current folder is changed so that the bare name "second file.txt" can be resolved; the
    // arguments must hold its absolute path. They are built before the old folder is restored.
    QDir::setCurrent(Dir.path());
    files.Add(QStringLiteral("second file.txt"));
    Write(QStringLiteral("second file.txt"), "2");
    const QStringList arguments = MailHandOverArguments(QStringLiteral("S"), QString(), QString(), files);
    QDir::setCurrent(current);
    // mid(3) skips --utf8, --subject and "S". An empty body adds no --body, so the attachments
    // follow at once.
    EXPECT_EQ(arguments.mid(3), (QStringList{QStringLiteral("--attach"), report, QStringLiteral("--attach"),
                                             Path(QStringLiteral("second file.txt"))}));
    // Index 2 is the relative name, after the report and the empty string. It would no longer
    // resolve now that the old current folder is back.
    files.SetStrings(2, Path(QStringLiteral("second file.txt")));
    EXPECT_EQ(HandOverMail(QStringLiteral("Build number: K1 from: now"), QStringLiteral("Body\nline 2"),
                           QStringLiteral("support@kolvex.example"), files),
              kmail_Success);
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                       QStringLiteral("Build number: K1 from: now"), QStringLiteral("--body"),
                                       QStringLiteral("Body\nline 2"), QStringLiteral("--attach"), report,
                                       QStringLiteral("--attach"), Path(QStringLiteral("second file.txt")),
                                       QStringLiteral("support@kolvex.example")}));

    // No body, no recipient: the compose window opens with an empty recipient list.
    EXPECT_EQ(HandOverMail(QStringLiteral("-s"), QString(), QString(), TStringList()), kmail_Success);
    // A subject that looks like an option is still passed on as the value of --subject.
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("-s")}));
}

TEST_F(MailTest, UnusableAddressesAreLeftOut)
{
    const struct {
        const char* Address;
        bool Usable;
    } rows[] = {
        {"a@b.example", true},  {"mailto:a@b.example", true}, {"-x@b.example", false}, {"--help", false},
        {"a b@c.example", false}, {"a@b\n.example", false},  {"a@b\t.example", false}, {"", false},
    };
    for (const auto& row : rows) {
        const QString address = QString::fromUtf8(row.Address);
        EXPECT_EQ(IsUsableMailAddress(address), row.Usable) << row.Address;
        const QStringList args = MailHandOverArguments(QStringLiteral("S"), QString(), address, TStringList());
        // Without a usable address the list ends with the subject "S"; with one, the address
        // follows it unchanged, a "mailto:" prefix included.
        EXPECT_EQ(args.last() == address, row.Usable) << row.Address;
    }
}

TEST_F(MailTest, ExitCodesGiveResultCodes)
{
    const struct {
        const char* Exit;
        qint32 Result;
    } rows[] = {{"0", 0}, {"1", 2}, {"2", 11}, {"3", -1}, {"4", -1}, {"5", 12}, {"9", -1}, {"crash", -1}};
    // Exit codes 1, 2 and 5 have results of their own; the others above 0, and death by a signal,
    // give -1.
    for (const auto& row : rows) {
        qputenv("KOLVEX_FAKE_MAIL_EXIT", row.Exit);
        EXPECT_EQ(HandOverMail(QStringLiteral("S"), QString(), QString(), TStringList()), row.Result) << row.Exit;
    }
    const QString empty = Path(QStringLiteral("empty-bin"));
    QDir().mkpath(empty);
    // PATH is replaced, not extended, so neither the script nor an installed xdg-email can be
    // found.
    qputenv("PATH", empty.toUtf8());
    EXPECT_EQ(HandOverMail(QStringLiteral("S"), QString(), QString(), TStringList()), kmail_NoMailProgram);
}

TEST_F(MailTest, ResultTexts)
{
    const char* const names[] = {
        "MAPI_E_FAILURE", "MAPI_E_LOGON_FAILURE", "MAPI_E_DISK_FULL", "MAPI_E_INSUFFICIENT_MEMORY",
        "MAPI_E_ACCESS_DENIED", nullptr, "MAPI_E_TOO_MANY_SESSIONS", "MAPI_E_TOO_MANY_FILES",
        "MAPI_E_TOO_MANY_RECIPIENTS", "MAPI_E_ATTACHMENT_NOT_FOUND", "MAPI_E_ATTACHMENT_OPEN_FAILURE",
        "MAPI_E_ATTACHMENT_WRITE_FAILURE", "MAPI_E_UNKNOWN_RECIPIENT", "MAPI_E_BAD_RECIPTYPE", "MAPI_E_NO_MESSAGES",
        "MAPI_E_INVALID_MESSAGE", "MAPI_E_TEXT_TOO_LARGE", "MAPI_E_INVALID_SESSION", "MAPI_E_TYPE_NOT_SUPPORTED",
        "MAPI_E_AMBIGUOUS_RECIPIENT", "MAPI_E_MESSAGE_IN_USE", "MAPI_E_NETWORK_FAILURE", "MAPI_E_INVALID_EDITFIELDS",
        "MAPI_E_INVALID_RECIPS", "MAPI_E_NOT_SUPPORTED"};
    const QString general = QStringLiteral("General error. Possibly there is no E-Mail client installed.");
    for (int code = 2; code <= 26; ++code) {
        // Codes start at 2, so code 11 reads names[9]. The nullptr at index 5 stands for code 7,
        // which has no name and gets the general text like the codes outside the table.
        const char* name = names[code - 2];
        EXPECT_EQ(MailResultText(code), name ? QString::fromLatin1(name) : general) << code;
    }
    EXPECT_EQ(MailResultText(0), QStringLiteral("The email was send successfully."));
    EXPECT_EQ(MailResultText(1), QStringLiteral("Transmission interrupted"));
    EXPECT_EQ(MailResultText(-1), general);
    EXPECT_EQ(MailResultText(27), general);
}

} // namespace
} // namespace KolvexMailHandOver_test
