// STORED FORMAT: builds the built-in message tables. A change needs a round-trip test.
#include "core/messages/MessageTableSource.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QHash>
#include <QtCore/QMap>

namespace MessageTableSource_impl {
namespace {

// The reason travels as an argument and not as part of the pattern, so a percent sign in a quoted
// column value is not read as a format directive.
[[noreturn]] void raiseAt(qint32 line, const QString& reason)
{
    throw EKolvexError::CreateStrFmt(0, QStringLiteral("messages.tsv, line %d: %s"), {line, reason});
}

// The table an id belongs to; -1 when none.
int tableOf(quint32 id)
{
    // Both ends of a table's range belong to it. The index found here is also the position of the
    // table's stream in the result of BuildMessageTables.
    for (int i = 0; i < int(std::size(KolvexMessageTables)); ++i) {
        if (id >= KolvexMessageTables[i].FirstID && id <= KolvexMessageTables[i].LastID)
            return i;
    }
    return -1;
}

struct Texts {
    QString German;
    QString English;
};

} // namespace
} // namespace MessageTableSource_impl

QString UnescapeMessageText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The skip plus the loop's own step passes the whole escape. In a\r\nb the match at index
        // 1 sets i to 4, and the loop goes on at 5 with the b. A lone \r or \n is copied as it
        // stands, and a backslash has no escape of its own.
        const QStringView rest = QStringView(text).sliced(i);
        if (rest.startsWith(u"\\r\\n")) {
            result += QStringLiteral("\r\n");
            i += 3;
        } else if (rest.startsWith(u"\\t")) {
            result += u'\t';
            i += 1;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

QList<TKMessageTableRow> ParseMessageTableSource(const QString& source)
{
    using namespace MessageTableSource_impl;
    QList<TKMessageTableRow> rows;
    // A line break at the end of the source leaves one empty last element, which is dropped. Any
    // further blank line is kept and fails the check for four columns.
    QStringList lines = source.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || lines.first().trimmed() != QStringLiteral("id\ttext\tlanguage\tsource"))
        raiseAt(1, QStringLiteral("the header \"id, text, language, source\" is missing"));
    QHash<quint64, qint32> seen;   // id and language -> line
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const qint32 lineNumber = qint32(n + 1);
        QString line = lines.at(n);
        // The CR has to go before the split, or it would stick to the last column and "written"
        // would not be recognised.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The split comes before the escapes are resolved. A TAB inside a text is still written as
        // an escape here and so does not count as a column separator.
        const QStringList columns = line.split(u'\t');
        if (columns.size() != 4)
            raiseAt(lineNumber, QStringLiteral("four columns expected, %1 found").arg(columns.size()));
        TKMessageTableRow row;
        row.Line = lineNumber;
        bool ok = false;
        row.ID = columns.at(0).toUInt(&ok);
        if (!ok || tableOf(row.ID) < 0)
            raiseAt(lineNumber, QStringLiteral("the id \"%1\" belongs to no table").arg(columns.at(0)));
        row.Text = UnescapeMessageText(columns.at(1));
        if (row.Text.isEmpty())
            raiseAt(lineNumber, QStringLiteral("the text is empty"));
        if (columns.at(2) == QStringLiteral("de"))
            row.German = true;
        else if (columns.at(2) != QStringLiteral("en"))
            raiseAt(lineNumber, QStringLiteral("unknown language \"%1\"").arg(columns.at(2)));
        if (columns.at(3) == QStringLiteral("written"))
            row.Written = true;
        else if (columns.at(3) != QStringLiteral("quoted"))
            raiseAt(lineNumber, QStringLiteral("unknown source \"%1\"").arg(columns.at(3)));
        // The lowest bit holds the language and the bits above it the id: 1000 gives 2000 for
        // English and 2001 for German. Widening before the shift keeps the top bit of the id.
        const quint64 key = (quint64(row.ID) << 1) | (row.German ? 1 : 0);
        const auto previous = seen.constFind(key);
        if (previous != seen.cend())
            raiseAt(lineNumber, QStringLiteral("the id %1 has a %2 text already in line %3")
                                    .arg(row.ID)
                                    .arg(columns.at(2))
                                    .arg(*previous));
        seen.insert(key, lineNumber);
        rows.append(row);
    }
    return rows;
}

QList<QByteArray> BuildMessageTables(const QList<TKMessageTableRow>& rows)
{
    using namespace MessageTableSource_impl;
    // One map for each table, including those without rows, so the streams keep the order of
    // KolvexMessageTables. The maps sort by id, which makes the order of the entries independent
    // of the order of the source lines.
    QList<QMap<quint32, Texts>> tables(qsizetype(std::size(KolvexMessageTables)));
    for (const TKMessageTableRow& row : rows) {
        // The first row of an id creates its pair of texts and a row in the other language joins
        // it. The table index is used unchecked, so the rows must have ids that belong to a table,
        // as ParseMessageTableSource ensures.
        Texts& texts = tables[tableOf(row.ID)][row.ID];
        (row.German ? texts.German : texts.English) = row.Text;
    }
    QList<QByteArray> streams;
    for (const QMap<quint32, Texts>& table : std::as_const(tables)) {
        TKOwned<TKClass_StringResources> resources = TK_Kolvex::CreateRoot<TKClass_StringResources>();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            auto* entry = static_cast<TKClass_StringResourceEntry*>(
                resources->AddClassToCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>()));
            entry->SetResourceID(it.key());
            // Both texts are set even if one is empty. The loop below then releases the empty one,
            // along with the other language idents up to SPA that have no text.
            entry->SetResourceStringDEU(it->German);
            entry->SetResourceStringENG(it->English);
            // An entry keeps only the texts it has.
            for (quint8 ident = TKClass_StringResourceEntry::PropResourceStringDEU;
                 ident <= TKClass_StringResourceEntry::PropResourceStringSPA; ++ident) {
                if (entry->GetPVString(ident).isEmpty())
                    entry->FreeObject(ident);
            }
        }
        TKolvexStream stream;
        resources->SaveKolvexClassToStream(&stream);
        streams.append(stream.Bytes());
    }
    return streams;
}
