#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

// The message getter: every user-visible text by its 16-bit message id, in the user language.
// A solution design's own messages come first; when the solution gives no text (in any of its
// languages), the program's tables answer. Message id 0 and unknown ids give the empty text;
// the getters raise nothing, except a formatted message of the program's own tables whose
// pattern does not fit its arguments (a fault in the table).
//
// LoadStringResources (TK_StringResources.h) installs GetResMessage as the getter of
// MessageText, so every EKolvexError made from a message id carries the real text.

QString GetResMessage(quint16 id);
// The first non-empty text of the two sources as the pattern of the format helper; a solution
// text that does not fit the arguments gives way to the program's text. Empty when neither
// source has a text.
QString GetResMessageFmt(quint16 id, const QVariantList& args);
// GetResMessageFmt + ":".
QString GetResMessageFmtColon(quint16 id, const QVariantList& args);
// GetResMessage(id1) + text + GetResMessage(id2), without separators.
QString GetResMessagePair(quint16 id1, const QString& text, quint16 id2);
// "(" + message 1038 "Automatic" + ")".
QString GetResMessageAutomatic();

// Decorated forms; they decorate the empty text as well (GetResMessageColon(0) is ":").
QString GetResMessageColon(quint16 id);                // text + ":"
QString GetResMessageLabel(quint16 id);                // text + ": "
QString GetResMessageCapitalized(quint16 id);          // first character a to z made upper case
QString GetResMessageCapitalizedColon(quint16 id);     // GetResMessageCapitalized + ":"
QString GetResMessageDots(quint16 id);                 // text + "..."
QString GetResMessageParenthesized(quint16 id);        // "(" + text + ")"
QString GetResMessageAngled(quint16 id);               // "<" + text + ">"
