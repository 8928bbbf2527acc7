/*
 * Tests starting programs, opening files with the desktop's program and looking up file types. For
 * the program starts a small helper writes the arguments it received to the file named by its
 * first argument, and HelperArguments reads them back. The desktop parts run against prepared
 * data: a URL handler that records instead of opening, a mimeapps.list with its desktop file, and
 * a MIME folder put in front of the system's. That folder must be in the environment before the
 * first MIME lookup, so it is set by a global test environment and not by a fixture.
 */
#include "ui/forms/files/KolvexProcessUtils.h"

#include "tests/support/TestEnvironment.h"
#include "tests/ui/forms/files/Files_fixture.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <cstdlib>

namespace KolvexProcessUtils_test {
namespace {

// Path of the helper program, supplied by the build through the macro.
const QString Helper = QStringLiteral(KOLVEX_ARGS_HELPER);

// The MIME database of the test data (one type without description) goes before the system's,
// before any test asks the database: it reads its folders once and only rarely again.
class TestMimeTypes : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QByteArray system = qgetenv("XDG_DATA_DIRS");
        // Once XDG_DATA_DIRS is set, its built-in default no longer applies. The usual folders are
        // therefore added by hand when it was empty; otherwise the system's types would be
        // missing.
        const QByteArray dirs = QFile::encodeName(TestDataPath(QStringLiteral("files"))) + ':' +
                                (system.isEmpty() ? QByteArray("/usr/local/share:/usr/share") : system);
        setenv("XDG_DATA_DIRS", dirs.constData(), 1);
    }
};
// The variable exists for its initializer, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kTestMimeTypes = ::testing::AddGlobalTestEnvironment(new TestMimeTypes);

class ProcessTest : public FilesTest {
protected:
    // The arguments the helper wrote, in order.
    static QStringList HelperArguments(const QString& file)
    {
        QByteArray bytes = Read(file);
        QStringList args;
        // The marker for a file that is not there holds no NUL, so it is handled before the loop
        // that splits at NULs.
        if (bytes == "<missing>")
            return {QStringLiteral("<missing>")};
        while (!bytes.isEmpty()) {
            const qsizetype end = bytes.indexOf('\0');
            args.append(QString::fromUtf8(bytes.left(end)));
            bytes = bytes.mid(end + 1);
        }
        return args;
    }

    static bool WaitForFile(const QString& file)
    {
        // Polls every 20 ms for at most 10 s. The last check decides the result, so a file that
        // turns up just at the deadline still counts.
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(file) && !deadline.hasExpired())
            QThread::msleep(20);
        return QFileInfo::exists(file);
    }
};

TEST_F(ProcessTest, ArgumentsArriveUnchangedWithoutAShell)
{
    const QString out = Path(QStringLiteral("args.bin"));
    // Each argument holds something a shell would change or split. Had a shell run the line, the
    // touch would have created "injected", which is checked at the end.
    const QStringList args{QStringLiteral("plain"),
                           QStringLiteral("with blank"),
                           QStringLiteral("with \"quotes\""),
                           QStringLiteral("it's"),
                           QString(),
                           QStringLiteral("$(touch %1) `x` ; | &").arg(Path(QStringLiteral("injected"))),
                           QStringLiteral("Bohrung ä")};
    // The output file is the helper's own first argument and does not show up in what it records.
    RunCommandLine(Helper, QStringList{out} + args, 1, true);
    EXPECT_EQ(HelperArguments(out), args);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("injected"))));
}

TEST_F(ProcessTest, StoredCommandLineIsSplitOnce)
{
    const QString out = Path(QStringLiteral("stored args.bin"));
    // The blank in "stored args.bin" shows that quoted parts stay whole. Tripled quotes stand for
    // one literal quote, so """q""" arrives as "q" with its quotes, and $HOME arrives unexpanded.
    const QString commandLine =
        QStringLiteral("\"%1\" \"%2\" \"a b\" \"\"\"q\"\"\" plain $HOME").arg(Helper, out);
    RunCommandLine(commandLine, 1, true);
    EXPECT_EQ(HelperArguments(out),
              (QStringList{QStringLiteral("a b"), QStringLiteral("\"q\""), QStringLiteral("plain"), QStringLiteral("$HOME")}));
}

TEST_F(ProcessTest, WaitReturnsAfterTheProgramEnded)
{
    // The helper inherits this delay. Without it the file could already exist when the call that
    // does not wait returns, and the two modes would look alike.
    qputenv("KOLVEX_HELPER_SLEEP_MS", "400");
    const QString waited = Path(QStringLiteral("waited.bin"));
    RunCommandLine(Helper, {waited, QStringLiteral("w")}, 1, true);
    EXPECT_TRUE(QFileInfo::exists(waited));

    const QString detached = Path(QStringLiteral("detached.bin"));
    RunCommandLine(Helper, {detached, QStringLiteral("d")}, 1, false);
    EXPECT_FALSE(QFileInfo::exists(detached)) << "returned before the program ended";
    // The running helper has its own copy of the environment, so removing the variable here does
    // not shorten its delay.
    qunsetenv("KOLVEX_HELPER_SLEEP_MS");
    EXPECT_TRUE(WaitForFile(detached));
    EXPECT_EQ(HelperArguments(detached), QStringList{QStringLiteral("d")});
}

TEST_F(ProcessTest, FailureTextStartsWithTheCommandLine)
{
    const QString stored = RaisedMessage([] { RunCommandLine(QStringLiteral("/no/such/program --x"), 1, true); });
    // The first line repeats the command line, the second gives the system's reason.
    EXPECT_EQ(stored, QStringLiteral("/no/such/program --x\nNo such file or directory"));

    const QString listed = RaisedMessage([] {
        RunCommandLine(QStringLiteral("/no/such/program"), {QStringLiteral("a b"), QStringLiteral("c")}, 1, false);
    });
    // With a separate argument list the line is put together again: "a b" needs quotes, c does
    // not. Just the first line is compared here.
    EXPECT_EQ(listed.split(u'\n').value(0), QStringLiteral("/no/such/program \"a b\" c"));

    const QString onPath = RaisedMessage([] { RunCommandLine(QStringLiteral("kolvex-no-such-tool"), 1, false); });
    EXPECT_EQ(onPath.split(u'\n').value(0), QStringLiteral("kolvex-no-such-tool"));

    // The file exists but has no execute permission, which must be told apart from a missing
    // program.
    const QString plain = Write(QStringLiteral("not-executable.sh"), "#!/bin/sh\n");
    const QString notExecutable = RaisedMessage([&] { RunCommandLine(plain, {}, 1, true); });
    EXPECT_EQ(notExecutable, plain + QStringLiteral("\nPermission denied"));
    // A command line of nothing but blanks raises an error and is not passed over in silence.
    EXPECT_FALSE(RaisedMessage([] { RunCommandLine(QStringLiteral("   "), 1, true); }).isEmpty());
}

// QDesktopServices calls the handler by its method name through the meta-object, hence Q_OBJECT
// and Q_INVOKABLE. As the class lives in a .cpp file, the generated .moc is included at the end.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
    Q_INVOKABLE void Open(const QUrl& url) { Urls.append(url); }
};

TEST_F(ProcessTest, OpenWithAssociatedProgramHandsThePathOverAsOneUrl)
{
    TUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    // The blank, the percent sign and the quotes would come back changed if the path were parsed
    // as URL text and not converted as a local file.
    const QString file = Write(QStringLiteral("a folder/report %1 \"x\".pdf"), "pdf");
    OpenWithAssociatedProgram(file);
    // Taken off before the ASSERT, which may leave the test and end the life of recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.Urls.size(), 1);
    EXPECT_EQ(recorder.Urls[0].toLocalFile(), file);
}

TEST_F(ProcessTest, ShellOpenCommandAndFileTypeDescription)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(config);
    QDir().mkpath(apps);
    QFile list(config + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Two rules are set up here: the default applications win over the added association, although
    // that comes first in the file, and a default whose desktop file does not exist is skipped for
    // the next one.
    list.write("[Added Associations]\napplication/pdf=other.desktop;\n"
               "[Default Applications]\napplication/pdf=missing.desktop;kolvex-test-viewer.desktop;\n");
    list.close();
    QFile desktop(apps + QStringLiteral("/kolvex-test-viewer.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
    // The second Exec belongs to an action group and must not be taken for the program's open
    // command.
    desktop.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=kolvex-test-viewer --open %f\n"
                  "[Desktop Action New]\nExec=kolvex-test-viewer --new\n");
    desktop.close();

    EXPECT_EQ(GetShellOpenCommand(QStringLiteral(".pdf")), QStringLiteral("kolvex-test-viewer --open %f"));
    EXPECT_EQ(GetShellOpenCommand(QStringLiteral(".kolvexunknown")), QString());
    // Removed again so that later lookups do not find the test's viewer.
    QFile::remove(list.fileName());
    QFile::remove(desktop.fileName());

    // The wording depends on the installed MIME database, so the test asks for some text and for
    // the same text with and without the dot.
    const QString pdf = GetFileTypeDescription(QStringLiteral("pdf"));
    EXPECT_FALSE(pdf.isEmpty());
    EXPECT_EQ(GetFileTypeDescription(QStringLiteral(".pdf")), pdf);
    EXPECT_EQ(GetFileTypeDescription(QString()), QString());
    EXPECT_EQ(GetFileTypeDescription(QStringLiteral("kolvexunknown")), QString());

    // A known type without description is named after its extension.
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(QStringLiteral("a.kxnocomment"), QMimeDatabase::MatchExtension).name(),
              QStringLiteral("application/x-kolvex-nocomment"));
    // The assertion above shows that the test's MIME folder is in use; without it the extension
    // would be unknown and these lines would fail for another reason.
    EXPECT_EQ(GetFileTypeDescription(QStringLiteral("kxnocomment")), QStringLiteral("kxnocomment-File"));
    EXPECT_EQ(GetFileTypeDescription(QStringLiteral(".kxnocomment")), QStringLiteral("kxnocomment-File"));
}

} // namespace
} // namespace KolvexProcessUtils_test

#include "KolvexProcessUtils_test.moc"
