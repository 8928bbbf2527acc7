/*
 * Starts external programs and looks up what the desktop knows about a file extension. The
 * RunCommandLine overloads first resolve the program, then pass it to StartProcess, which detaches
 * it, blocks until it ends or waits in an event loop. A program that cannot be found or started
 * raises EKolvexError with the command line and the system's reason. The extension lookups go from
 * extension to MIME type, and for the open command on to a desktop entry and its Exec line; they
 * return an empty string when a step finds nothing.
 */
#include "ui/forms/files/KolvexProcessUtils.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>

#include <cerrno>
#include <cstring>

namespace KolvexProcessUtils_impl {
namespace {

[[noreturn]] void RaiseStartError(const QString& commandLine, const QString& systemError)
{
    throw EKolvexError::CreateStr(commandLine + u'\n' + systemError);
}

QString SystemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The program as it will be started: a path must name an executable file, a bare name is
// looked up on PATH. Empty with the errno-style code when there is none.
QString ResolveExecutable(const QString& program, int& error)
{
    // Any "/" makes the name a path, also a relative one such as "./tool", and PATH is then not
    // searched.
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        if (!info.exists()) {
            error = ENOENT;
            return QString();
        }
        // Folders usually carry the execute permission too, so isExecutable alone would let a
        // folder through.
        if (!info.isFile() || !info.isExecutable()) {
            error = EACCES;
            return QString();
        }
        return program;
    }
    const QString found = QStandardPaths::findExecutable(program);
    // The code is written only on failure; callers test the returned name for being empty and read
    // the code after that.
    if (found.isEmpty())
        error = ENOENT;
    return found;
}

// The MIME type of files with the extension; none for unknown extensions.
QMimeType MimeTypeOfExtension(const QString& ext)
{
    if (ext.isEmpty())
        return QMimeType();
    const QString dotted = ext.startsWith(u'.') ? ext : u'.' + ext;
    // Only the made-up name is matched, so no such file has to exist: "pdf" and ".pdf" both ask
    // for "file.pdf".
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + dotted, QMimeDatabase::MatchExtension);
    // For an unknown extension Qt answers with its default type, application/octet-stream, which
    // is turned into an invalid type here so that callers need one test only.
    return type.isValid() && !type.isDefault() ? type : QMimeType();
}

// The value of a key in a group of a desktop-entry style file ("[Group]", "Key=Value").
QString DesktopFileValue(const QString& fileName, const QString& group, const QString& key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Each header switches the group on or off by exact comparison, so an Exec line in a
            // later "[Desktop Action ...]" group is not taken for the one in "[Desktop Entry]".
            inGroup = line == u'[' + group + u']';
            continue;
        }
        if (!inGroup || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // The line is split at its first "=", so a value may contain more of them: "Exec=app --x=1
        // %f" gives "app --x=1 %f". The first match wins. An empty value looks the same to the
        // caller as a missing key or file.
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return QString();
}

QString FindDesktopFile(const QString& desktopId)
{
    // The user's own folder comes first in this list, so an entry there hides a system entry of
    // the same name.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + desktopId;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// The desktop entry of the default application for the MIME type: the first existing entry
// named in the mimeapps.list files (user settings before system ones), else in the caches of
// the installed applications.
QString DefaultDesktopFile(const QString& mimeType)
{
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    // Takes a value such as "a.desktop;b.desktop;" and goes on to b when a is not installed; the
    // trailing ";" adds no empty id.
    auto firstExisting = [](const QString& ids) {
        for (const QString& id : ids.split(u';', Qt::SkipEmptyParts)) {
            const QString path = FindDesktopFile(id.trimmed());
            if (!path.isEmpty())
                return path;
        }
        return QString();
    };
    for (const QString& list : std::as_const(lists)) {
        const QString path = firstExisting(DesktopFileValue(list, QStringLiteral("Default Applications"), mimeType));
        if (!path.isEmpty())
            return path;
    }
    // The caches list the applications that can open a type, not the one that was chosen, so they
    // are asked only when no mimeapps.list gave an installed entry.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString path = firstExisting(
            DesktopFileValue(folder + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache"), mimeType));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// Writes one argument in the notation of QProcess::splitCommand, where three double quotes stand
// for a literal one: a "b" becomes "a """b"""". An empty argument becomes "" so that it can still
// be seen in the text.
QString QuotedArgument(const QString& argument)
{
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'"') && !argument.contains(u'\t'))
        return argument;
    QString quoted = argument;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return u'"' + quoted + u'"';
}

// Expects a program that is already resolved; commandLine serves only for the error text. The exit
// code is not examined, so a program that starts and then fails raises nothing.
void StartProcess(const QString& program, const QStringList& arguments, const QString& commandLine, bool wait,
                  const QProcessEnvironment* environment = nullptr)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // The given variables are laid over the inherited ones, so PATH and the like survive unless
    // they are overridden. With an empty set the child simply inherits.
    if (environment && !environment->isEmpty()) {
        QProcessEnvironment merged = QProcessEnvironment::systemEnvironment();
        merged.insert(*environment);
        process.setProcessEnvironment(merged);
    }
    if (!wait) {
        if (!process.startDetached())
            RaiseStartError(commandLine, process.errorString());
        return;
    }
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        RaiseStartError(commandLine, process.errorString());
    // Without an environment argument, or without an application object, the wait blocks the
    // thread and handles no events. An environment that is given but empty still leads to the
    // event loop below.
    if (!environment || !QCoreApplication::instance()) {
        process.waitForFinished(-1);
        return;
    }
    // If the program has already ended, finished was emitted before the connection below and the
    // loop would never quit.
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // An error can also be reported while the program is still running; only one that leaves
        // it stopped may end the wait.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process] {
            if (process.state() == QProcess::NotRunning)
                loop.quit();
        });
        // Timers and repainting go on during the wait, while keyboard and mouse input is held back
        // until it is over.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace
} // namespace KolvexProcessUtils_impl

QString JoinCommandLine(const QString& Program, const QStringList& Arguments)
{
    QStringList parts{KolvexProcessUtils_impl::QuotedArgument(Program)};
    for (const QString& argument : Arguments)
        parts.append(KolvexProcessUtils_impl::QuotedArgument(argument));
    return parts.join(u' ');
}

void RunCommandLine(const QString& Program, const QStringList& Arguments, quint16 ShowWindow, bool Wait)
{
    namespace impl = KolvexProcessUtils_impl;
    const QString commandLine = JoinCommandLine(Program, Arguments);
    int error = 0;
    const QString program = impl::ResolveExecutable(Program, error);
    if (program.isEmpty())
        impl::RaiseStartError(commandLine, impl::SystemErrorText(error));
    // No environment is passed, so with Wait the calling thread blocks until the program ends.
    impl::StartProcess(program, Arguments, commandLine, Wait);
}

void RunCommandLine(const QString& Program, const QStringList& Arguments, quint16 ShowWindow, bool Wait,
                    const QProcessEnvironment& Environment)
{
    namespace impl = KolvexProcessUtils_impl;
    const QString commandLine = JoinCommandLine(Program, Arguments);
    int error = 0;
    const QString program = impl::ResolveExecutable(Program, error);
    if (program.isEmpty())
        impl::RaiseStartError(commandLine, impl::SystemErrorText(error));
    // Passing the environment also selects the event-loop wait, so other code of the application
    // can run before this call returns.
    impl::StartProcess(program, Arguments, commandLine, Wait, &Environment);
}

void RunCommandLine(const QString& CommandLine, quint16 ShowWindow, bool Wait)
{
    namespace impl = KolvexProcessUtils_impl;
    // Splits at blanks outside double quotes. No shell is involved, so wildcards and variables
    // reach the program as written.
    QStringList parts = QProcess::splitCommand(CommandLine);
    // A blank command line has no parts; takeFirst below needs at least one.
    if (parts.isEmpty())
        impl::RaiseStartError(CommandLine, impl::SystemErrorText(ENOENT));
    const QString program = parts.takeFirst();
    int error = 0;
    const QString resolved = impl::ResolveExecutable(program, error);
    if (resolved.isEmpty())
        impl::RaiseStartError(CommandLine, impl::SystemErrorText(error));
    impl::StartProcess(resolved, parts, CommandLine, Wait);
}

QString GetShellOpenCommand(const QString& Ext)
{
    namespace impl = KolvexProcessUtils_impl;
    const QMimeType type = impl::MimeTypeOfExtension(Ext);
    if (!type.isValid())
        return QString();
    const QString desktop = impl::DefaultDesktopFile(type.name());
    // The Exec text is returned as it stands in the entry, with field codes such as %f still in
    // it.
    return desktop.isEmpty() ? QString() : impl::DesktopFileValue(desktop, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
}

void OpenWithAssociatedProgram(const QString& FileName)
{
    // Opening needs the platform's services, which only a GUI application has.
    const bool opened = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
                        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(FileName).absoluteFilePath()));
    // A missing GUI application and a refused request end in the same error.
    if (!opened)
        throw EKolvexError::CreateResFmt(1044, {FileName});
}

QString GetFileTypeDescription(const QString& Ext)
{
    if (Ext.isEmpty())
        return QString();
    const QString dotted = Ext.startsWith(u'.') ? Ext : u'.' + Ext;
    const QMimeType type = KolvexProcessUtils_impl::MimeTypeOfExtension(dotted);
    if (!type.isValid())
        return QString();
    // Without a description of its own, a type gives its name as comment.
    const QString description = type.comment();
    // A comment equal to the type's name says nothing to the user and counts as missing.
    if (!description.isEmpty() && description != type.name())
        return description;
    // Reached only for a known type without a description: ".abc" would give "abc-" followed by
    // message 2523, while an unknown extension has already returned empty.
    return dotted.mid(1) + u'-' + MessageText(2523);
}
