#pragma once

// STORED FORMAT: builds the built-in message tables. A change needs a round-trip test.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

// The source of the built-in message tables: resources/messages/messages.tsv, UTF-8, one
// message text per line, four columns separated by TAB:
//   id        the message id, 1000 to 11999
//   text      the text; "\r\n" and "\t" stand for CR LF and TAB, every other character is itself
//   language  "de" (German, ident 2) or "en" (English or language-neutral, ident 3)
//   source    "quoted" (a text the system's descriptions give) or "written" (a text the project
//             wrote where none was given)
// The first line names the columns. An id has at most one text per language.
//
// The build turns it into the five tables of KolvexMessageTables (TK_StringResources.h), each a
// class stream of a TKClass_StringResources whose entries hold only the texts they have.

struct TKMessageTableRow {
    quint32 ID = 0;
    QString Text;   // escapes resolved
    bool German = false;
    bool Written = false;
    qint32 Line = 0;   // 1-based line of the source
};

// "\r\n" and "\t" resolved.
QString UnescapeMessageText(const QString& text);
// The rows of the source. Raises EKolvexError, naming the line, for a missing header, a line
// without four columns, an id that is no number or lies outside every table, an empty text,
// an unknown language or source, and an id given twice for a language.
QList<TKMessageTableRow> ParseMessageTableSource(const QString& source);

// The class streams of the five tables, in the order of KolvexMessageTables. The message
// classes must be registered (RegisterStreamClasses).
QList<QByteArray> BuildMessageTables(const QList<TKMessageTableRow>& rows);
