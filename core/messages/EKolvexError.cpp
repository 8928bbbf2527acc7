/*
 * Builds the program's exception type, which carries an id, a message, a help id and a growing
 * list of error lines, and offers helpers to wrap, rethrow, print and log it. A caught exception
 * passes through WrapException, gains a context line and is thrown again, so the lines run from
 * the oldest cause to the newest context. The text helpers read those lines in either order. A
 * shared log takes them newest first, but InitErrorLog must have been called before, otherwise
 * logging does nothing.
 */
#include "core/messages/EKolvexError.h"

#include "core/messages/MessageText.h"

#include <memory>

namespace EKolvexError_impl {
namespace {

// The id given to a caught exception that is not an EKolvexError.
constexpr quint16 kForeignErrorId = 2000;

// The null state of this pointer means that logging is off; an existing but empty list means it is
// on with nothing logged yet.
std::unique_ptr<QStringList>& errorLog()
{
    static std::unique_ptr<QStringList> log;
    return log;
}

} // namespace
} // namespace EKolvexError_impl

EKolvexError::EKolvexError(quint16 id, const QString& text, qint32 helpId)
    : FKDError(id)
    , FErrorHelpClassID(helpId)
{
    SetMessage(text);
    // The text serves both as the message and as the first, oldest error line.
    FErrors.append(text);
}

void EKolvexError::SetMessage(const QString& text)
{
    // Both forms are set together to stay in step; toStdString gives UTF-8, the encoding
    // ExceptionMessage assumes for what().
    FMessage = text;
    FWhat = text.toStdString();
}

EKolvexError EKolvexError::Create(quint16 id, const QString& text, qint32 helpId)
{
    return EKolvexError(id, text, helpId);
}

EKolvexError EKolvexError::CreateStr(const QString& text)
{
    return EKolvexError(0, text, -1);
}

EKolvexError EKolvexError::CreateStrFmt(quint16 id, const QString& pattern, const QVariantList& args)
{
    return EKolvexError(id, FormatMessagePattern(pattern, args), -1);
}

EKolvexError EKolvexError::CreateRes(quint16 id)
{
    return EKolvexError(id, MessageText(id), -1);
}

EKolvexError EKolvexError::CreateRes(quint16 id, qint32 helpId)
{
    return EKolvexError(id, MessageText(id), helpId);
}

EKolvexError EKolvexError::CreateResFmt(quint16 id, const QVariantList& args)
{
    return EKolvexError(id, FormatMessagePattern(MessageText(id), args), -1);
}

EKolvexError EKolvexError::CreateResFmt(quint16 id, qint32 helpId, const QVariantList& args)
{
    return EKolvexError(id, FormatMessagePattern(MessageText(id), args), helpId);
}

EKolvexError EKolvexError::CreateList(const QStringList& lines)
{
    EKolvexError error(0, QString(), -1);
    // Replaces the empty line the constructor has just added. The message itself stays empty, so
    // the content is found in the lines.
    error.FErrors = lines;
    return error;
}

EKolvexError EKolvexError::CreateE(const EKolvexError& previous)
{
    EKolvexError error(previous.FKDError, previous.FMessage, -1);
    // Overwrites the line the constructor made from the message, which would otherwise appear
    // beside the copied ones. The help id is not taken over and starts at -1.
    error.FErrors = previous.FErrors;
    return error;
}

EKolvexError EKolvexError::CreateERes(const EKolvexError& previous, quint16 id)
{
    EKolvexError error = CreateE(previous);
    // The id and message stay those of the previous error; the new text goes into the lines alone.
    error.FErrors.append(MessageText(id));
    return error;
}

EKolvexError EKolvexError::CreateEResFmt(const EKolvexError& previous, quint16 id, const QVariantList& args)
{
    EKolvexError error = CreateE(previous);
    error.FErrors.append(FormatMessagePattern(MessageText(id), args));
    return error;
}

bool EKolvexError::HasADOError(const QString& errorNumber) const
{
    for (const QString& line : FErrors) {
        // The number must open the line and a colon must occur somewhere in it: "3021" finds
        // "3021: text" but not "Error 3021: text".
        if (line.contains(u':') && line.startsWith(errorNumber))
            return true;
    }
    return false;
}

QString ExceptionMessage(const std::exception& e)
{
    if (const auto* k = dynamic_cast<const EKolvexError*>(&e))
        return k->Message();
    return QString::fromUtf8(e.what());
}

EKolvexError WrapException(const std::exception& caught)
{
    // An EKolvexError keeps its id and lines; another exception becomes a new error with one line
    // made from its message.
    if (const auto* k = dynamic_cast<const EKolvexError*>(&caught))
        return EKolvexError::CreateE(*k);
    return EKolvexError(EKolvexError_impl::kForeignErrorId, FormatMessagePattern(QStringLiteral("%s."), {ExceptionMessage(caught)}), -1);
}

void ReraiseWrapped(const std::exception& caught, int mode, const QString& text, const QVariantList& args,
                    qint32 helpId)
{
    EKolvexError error = WrapException(caught);
    // Mode 1 adds the text as it is, so percent signs in it stay; mode 2 fills in args; another
    // mode adds no line.
    if (mode == 1)
        error.AddErrorLine(text);
    else if (mode == 2)
        error.AddErrorLine(FormatMessagePattern(text, args));
    // Here -1 means no new help id, which leaves the value set by WrapException.
    if (helpId != -1)
        error.SetErrorHelpClassID(helpId);
    throw error;
}

void ReraiseWithMessage(const std::exception& caught, int mode, quint16 messageId, const QVariantList& args,
                        qint32 helpId)
{
    ReraiseWrapped(caught, mode, MessageText(messageId), args, helpId);
}

void ReraiseWithMessageHelp(const std::exception& caught, quint16 messageId, qint32 helpId)
{
    ReraiseWithMessage(caught, 1, messageId, {}, helpId);
}

void ReraiseWithText(const std::exception& caught, const QString& text, qint32 helpId)
{
    ReraiseWrapped(caught, 1, text, {}, helpId);
}

void GetErrorLines(const std::exception& e, QStringList& lines)
{
    if (const auto* k = dynamic_cast<const EKolvexError*>(&e))
        lines.append(k->Errors());
    else
        lines.append(ExceptionMessage(e));
}

void GetErrorLinesReversed(const std::exception& e, QStringList& lines)
{
    QStringList own;
    // Collected separately so that the reversal leaves earlier content of lines alone: lines X
    // with errors A, B becomes X, B, A.
    GetErrorLines(e, own);
    for (auto it = own.crbegin(); it != own.crend(); ++it)
        lines.append(*it);
}

QString GetErrorText(const std::exception& e, bool newestFirst)
{
    QStringList lines;
    if (newestFirst)
        GetErrorLinesReversed(e, lines);
    else
        GetErrorLines(e, lines);
    QString text;
    // The last line gets its line break too, so GetErrorTextOneLine turns the errors A, B into "B
    // A " with a space at the end.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString GetErrorTextOneLine(const std::exception& e)
{
    return GetErrorText(e, true).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

void InitErrorLog()
{
    auto& log = EKolvexError_impl::errorLog();
    if (log)
        log->clear();
    else
        log = std::make_unique<QStringList>();
}

void LogErrorLines(const std::exception& e)
{
    auto& log = EKolvexError_impl::errorLog();
    if (!log)
        return;
    GetErrorLinesReversed(e, *log);
    // An empty line separates this error from the next one in the log.
    log->append(QString());
}

void FreeErrorGlobals()
{
    EKolvexError_impl::errorLog().reset();
}

bool ErrorLogActive()
{
    return EKolvexError_impl::errorLog() != nullptr;
}

QStringList ErrorLogLines()
{
    const auto& log = EKolvexError_impl::errorLog();
    // Hands out a copy, empty both when logging is off and when nothing was logged; ErrorLogActive
    // tells the two apart.
    return log ? *log : QStringList();
}
