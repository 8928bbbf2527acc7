#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class TStringList;

// Handing an e-mail to the user's mail program. The mail program opens its compose window
// with the subject, the body, the recipient and the attachments, and the user sends the mail
// there. The hand-over runs xdg-email (found on PATH) with an argument list, never through a
// shell. Sender and display names cannot be handed over and are dropped.
//
// Result codes are those of the mail interface the callers were written against: 0 handed
// over, 1 interrupted, 2 to 26 its error codes, -1 no mail program (any other code reads as
// message 5463).

constexpr qint32 kmail_Success = 0;
constexpr qint32 kmail_NoMailProgram = -1;

// An address that can be handed over: not empty, not starting with "-", without blanks and
// control characters.
bool IsUsableMailAddress(const QString& Address);
// The arguments of xdg-email: "--utf8", "--subject" S, "--body" B (when given), "--attach" F
// per file (absolute), then the recipient (when usable).
QStringList MailHandOverArguments(const QString& Subject, const QString& Body, const QString& RecipientAddress,
                                  const TStringList& Files);
// The result code of an exit of xdg-email: 0 handed over, 1 (bad arguments) 2, 2 (an
// attachment missing) 11, 5 (an attachment unreadable) 12, anything else (no mail program
// found, the mail program failed, a crash) -1.
qint32 MailResultFromExit(int ExitCode, bool Crashed);
// Runs the hand-over and returns its result code. Waits at most two minutes: a mail program
// that keeps xdg-email waiting longer counts as handed over.
qint32 HandOverMail(const QString& Subject, const QString& Body, const QString& RecipientAddress,
                    const TStringList& Files);
// The text of a result code: 0 message 5356, 1 message 5361, 2 to 26 the error names (7 is
// message 5463), anything else message 5463.
QString MailResultText(qint32 Result);
