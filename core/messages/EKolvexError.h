#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <exception>
#include <string>

// The exception the system raises for its own failures. Besides the headline message it
// carries the message id it was made from, a help topic id and the detail lines, oldest
// first: the first line is the message it was created with, and every layer that passes it
// on adds one line naming what it was doing. Foreign exceptions are wrapped with id 2000.
class EKolvexError : public std::exception {
public:
    // Create: id, text (also the first detail line) and help id.
    EKolvexError(quint16 id, const QString& text, qint32 helpId = -1);

    static EKolvexError Create(quint16 id, const QString& text, qint32 helpId);
    static EKolvexError CreateStr(const QString& text);
    static EKolvexError CreateStrFmt(quint16 id, const QString& pattern, const QVariantList& args);
    static EKolvexError CreateRes(quint16 id);
    static EKolvexError CreateRes(quint16 id, qint32 helpId);
    static EKolvexError CreateResFmt(quint16 id, const QVariantList& args);
    static EKolvexError CreateResFmt(quint16 id, qint32 helpId, const QVariantList& args);
    static EKolvexError CreateList(const QStringList& lines);
    // Copies of an earlier error: its id, message and detail lines, help id -1.
    static EKolvexError CreateE(const EKolvexError& previous);
    static EKolvexError CreateERes(const EKolvexError& previous, quint16 id);
    static EKolvexError CreateEResFmt(const EKolvexError& previous, quint16 id, const QVariantList& args);

    const char* what() const noexcept override { return FWhat.c_str(); }

    const QString& Message() const { return FMessage; }
    quint16 KDError() const { return FKDError; }
    const QStringList& Errors() const { return FErrors; }
    void SetErrors(const QStringList& lines) { FErrors = lines; }
    qint32 ErrorHelpClassID() const { return FErrorHelpClassID; }
    void SetErrorHelpClassID(qint32 helpId) { FErrorHelpClassID = helpId; }

    void AddErrorLine(const QString& line) { FErrors.append(line); }

    // True when a detail line that contains ":" begins with the given error number text.
    bool HasADOError(const QString& errorNumber) const;

private:
    void SetMessage(const QString& text);

    QString FMessage;
    std::string FWhat;
    QStringList FErrors;
    quint16 FKDError = 0;
    qint32 FErrorHelpClassID = -1;
};

// Re-raising: each raises a new EKolvexError. A caught EKolvexError is copied (CreateE); any
// other exception becomes id 2000 with its message and a full stop. Mode 0 adds no line,
// mode 1 adds the text, mode 2 adds the text formatted with the arguments. A help id other
// than -1 replaces the new error's help id.
[[noreturn]] void ReraiseWrapped(const std::exception& caught, int mode, const QString& text,
                                 const QVariantList& args = {}, qint32 helpId = -1);
[[noreturn]] void ReraiseWithMessage(const std::exception& caught, int mode, quint16 messageId,
                                     const QVariantList& args = {}, qint32 helpId = -1);
[[noreturn]] void ReraiseWithMessageHelp(const std::exception& caught, quint16 messageId, qint32 helpId);
[[noreturn]] void ReraiseWithText(const std::exception& caught, const QString& text, qint32 helpId = -1);

// The new error ReraiseWrapped would raise, without raising it.
EKolvexError WrapException(const std::exception& caught);

// The message of any exception as text (UTF-8 for foreign ones).
QString ExceptionMessage(const std::exception& e);

// Detail lines of any exception: stored order (oldest first), or newest first.
void GetErrorLines(const std::exception& e, QStringList& lines);
void GetErrorLinesReversed(const std::exception& e, QStringList& lines);
// The lines as one text, each followed by CR LF.
QString GetErrorText(const std::exception& e, bool newestFirst);
// Newest first, every CR LF replaced by a blank.
QString GetErrorTextOneLine(const std::exception& e);

// The process-wide error log, absent until switched on.
void InitErrorLog();
void LogErrorLines(const std::exception& e);
void FreeErrorGlobals();
bool ErrorLogActive();
QStringList ErrorLogLines();
