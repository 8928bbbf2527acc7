/*
 * Passes a mail to xdg-email as an argument list and reduces the outcome to one result code.
 * HandOverMail finds the program, has MailHandOverArguments build its arguments and, when the
 * program ends in time, maps its exit through MailResultFromExit. A failure to start comes back as
 * a code, not as an exception. Turning the code into text is a separate step, done by
 * MailResultText.
 */
#include "ui/forms/files/KolvexMailHandOver.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

namespace KolvexMailHandOver_impl {
namespace {

constexpr int HandOverTimeoutMs = 120000;

} // namespace
} // namespace KolvexMailHandOver_impl

bool IsUsableMailAddress(const QString& Address)
{
    // The recipient goes last with no option name before it, so a leading "-" would be read as an
    // option of xdg-email.
    if (Address.isEmpty() || Address.startsWith(u'-'))
        return false;
    for (const QChar c : Address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QStringList MailHandOverArguments(const QString& Subject, const QString& Body, const QString& RecipientAddress,
                                  const TStringList& Files)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), Subject};
    if (!Body.isEmpty())
        arguments << QStringLiteral("--body") << Body;
    for (qsizetype i = 0; i < Files.Count(); ++i) {
        // A relative name is resolved here, against this program's current folder, because the
        // mail program may run in another one.
        if (!Files[i].isEmpty())
            arguments << QStringLiteral("--attach") << QFileInfo(Files[i]).absoluteFilePath();
    }
    // An unusable recipient is left out without an error; the hand-over goes on without one.
    if (IsUsableMailAddress(RecipientAddress))
        arguments << RecipientAddress;
    return arguments;
}

qint32 MailResultFromExit(int ExitCode, bool Crashed)
{
    // After a crash the exit code means nothing, so this test must come before the switch.
    if (Crashed)
        return kmail_NoMailProgram;
    switch (ExitCode) {
    case 0:
        return kmail_Success;
    case 1:
        return 2;
    case 2:
        return 11;
    case 5:
        return 12;
    default:
        return kmail_NoMailProgram;
    }
}

qint32 HandOverMail(const QString& Subject, const QString& Body, const QString& RecipientAddress,
                    const TStringList& Files)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return kmail_NoMailProgram;
    // Allocated on the heap because it may outlive this call: destroying a running QProcess kills
    // its program.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(MailHandOverArguments(Subject, Body, RecipientAddress, Files));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(-1)) {
        delete process;
        return kmail_NoMailProgram;
    }
    // waitForFinished also returns false when the program has already ended before the call, so
    // the state tells a real timeout from a finished run whose exit code can be read.
    if (!process->waitForFinished(KolvexMailHandOver_impl::HandOverTimeoutMs) &&
        process->state() != QProcess::NotRunning) {
        // The mail program holds on to xdg-email; the process object goes when it ends.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return kmail_Success;
    }
    const qint32 result = MailResultFromExit(process->exitCode(), process->exitStatus() == QProcess::CrashExit);
    delete process;
    return result;
}

QString MailResultText(qint32 Result)
{
    static const char* const names[] = {
        "MAPI_E_FAILURE",                  // 2
        "MAPI_E_LOGON_FAILURE",            // 3
        "MAPI_E_DISK_FULL",                // 4
        "MAPI_E_INSUFFICIENT_MEMORY",      // 5
        "MAPI_E_ACCESS_DENIED",            // 6
        nullptr,                           // 7: message 5463
        "MAPI_E_TOO_MANY_SESSIONS",        // 8
        "MAPI_E_TOO_MANY_FILES",           // 9
        "MAPI_E_TOO_MANY_RECIPIENTS",      // 10
        "MAPI_E_ATTACHMENT_NOT_FOUND",     // 11
        "MAPI_E_ATTACHMENT_OPEN_FAILURE",  // 12
        "MAPI_E_ATTACHMENT_WRITE_FAILURE", // 13
        "MAPI_E_UNKNOWN_RECIPIENT",        // 14
        "MAPI_E_BAD_RECIPTYPE",            // 15
        "MAPI_E_NO_MESSAGES",              // 16
        "MAPI_E_INVALID_MESSAGE",          // 17
        "MAPI_E_TEXT_TOO_LARGE",           // 18
        "MAPI_E_INVALID_SESSION",          // 19
        "MAPI_E_TYPE_NOT_SUPPORTED",       // 20
        "MAPI_E_AMBIGUOUS_RECIPIENT",      // 21
        "MAPI_E_MESSAGE_IN_USE",           // 22
        "MAPI_E_NETWORK_FAILURE",          // 23
        "MAPI_E_INVALID_EDITFIELDS",       // 24
        "MAPI_E_INVALID_RECIPS",           // 25
        "MAPI_E_NOT_SUPPORTED",            // 26
    };
    if (Result == 0)
        return MessageText(5356);
    if (Result == 1)
        return MessageText(5361);
    // The table starts at code 2, so 11 reads names[9]. Code 7 finds a null pointer and, like -1,
    // falls through to the last line.
    if (Result >= 2 && Result <= 26 && names[Result - 2])
        return QString::fromLatin1(names[Result - 2]);
    return MessageText(5463);
}
