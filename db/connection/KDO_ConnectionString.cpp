/*
 * Turns connection strings into an ordered list of name and value pairs and writes such lists back
 * as text. Parsing walks the text with readPair, one pair per call; lookups then scan the list
 * without regard to case and stop at the first match, so the order of the pairs matters. Building
 * quotes values through KDO_QuoteConnectionValue, and readPair undoes that quoting. The other
 * functions compose strings for database files, folders, descriptors and logins, with the same
 * quoting for file names, user names and passwords. No state is kept between calls.
 */
#include "db/connection/KDO_ConnectionString.h"

#include "core/util/TextUtils.h"

namespace KDO_ConnectionString_impl {
namespace {

const QChar kSection(0x00A7);

// Decides whether a value would be changed by readPair if it stood there without quotes. An inner
// blank is harmless, so "dbase 5.0" stays bare, while "a;b" would be cut after "a".
bool needsQuotes(const QString& value)
{
    // This test must come first, since front() and back() need at least one character.
    if (value.isEmpty())
        return false;
    // Blanks and control characters at either end would be trimmed away when read.
    const auto trimmable = [](QChar c) { return c.unicode() <= 32 || c.isSpace(); };
    if (trimmable(value.front()) || trimmable(value.back()))
        return true;
    for (const QChar c : value) {
        if (c == u';' || c == u'=' || c == u'"' || c == u'\'')
            return true;
    }
    return false;
}

// Reads one pair from position i (after a ";" or at the start) up to the next ";" outside
// quotes; returns the position after that ";".
qsizetype readPair(const QString& text, qsizetype i, TKDOConnectionParts& parts)
{
    const qsizetype n = text.size();
    const qsizetype start = i;
    while (i < n && text.at(i) != u'=' && text.at(i) != u';')
        ++i;
    // For "A=1;B" the second call starts at 4, reaches the end at 5 and stores B with an empty
    // value. It returns 6, past the end, which ends the caller's loop. Empty parts, as in ";;",
    // add nothing.
    if (i >= n || text.at(i) == u';') {
        // A part without "=": a name with an empty value.
        const QString name = TrimText(text.mid(start, i - start));
        if (!name.isEmpty())
            parts.Pairs.append({name, QString()});
        return i + 1;
    }
    const QString name = TrimText(text.mid(start, i - start));
    ++i;  // "="
    // Blanks before the value are skipped so that an opening quote is still recognised after them,
    // as in A= "x".
    while (i < n && text.at(i) != u';' && text.at(i).isSpace())
        ++i;
    QString value;
    if (i < n && (text.at(i) == u'"' || text.at(i) == u'\'')) {
        const QChar quote = text.at(i);
        ++i;
        // A doubled quote is taken as one character, so "a""b" gives a"b; a single one closes the
        // value. Without a closing quote the value runs to the end of the text, including each ";"
        // on the way.
        while (i < n) {
            if (text.at(i) == quote) {
                if (i + 1 < n && text.at(i + 1) == quote) {
                    value.append(quote);
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            value.append(text.at(i));
            ++i;
        }
        // Text between the closing quote and the next ";" belongs to the value.
        const qsizetype rest = i;
        // Only this remainder is trimmed, so blanks inside the quotes are kept: "a " followed by ;
        // gives a and one blank.
        while (i < n && text.at(i) != u';')
            ++i;
        value.append(TrimRightText(text.mid(rest, i - rest)));
    } else {
        const qsizetype valueStart = i;
        // A further "=" is part of the value: A=b=c gives b=c.
        while (i < n && text.at(i) != u';')
            ++i;
        value = TrimText(text.mid(valueStart, i - valueStart));
    }
    if (!name.isEmpty())
        parts.Pairs.append({name, value});
    return i + 1;
}

QString fileExtensionUpper(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot in a folder name does not count. In C:\v1.2\data the last dot is at 5 and the last
    // separator at 7, so the result is empty.
    const qsizetype delimiter = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    if (dot < 0 || dot < delimiter)
        return QString();
    return fileName.mid(dot).toUpper();
}

} // namespace
} // namespace KDO_ConnectionString_impl

// These names must stay in upper case, because KDO_LoginConnectionString searches for two of them
// in upper-cased text.
const QString TKDOConnectionParts::ProviderName = QStringLiteral("PROVIDER");
const QString TKDOConnectionParts::DataSourceName = QStringLiteral("DATA SOURCE");
const QString TKDOConnectionParts::UserIDName = QStringLiteral("USER ID");
const QString TKDOConnectionParts::PasswordName = QStringLiteral("PASSWORD");

bool TKDOConnectionParts::HasName(const QString& name) const
{
    for (const TKDOConnectionPair& pair : Pairs) {
        if (pair.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TKDOConnectionParts::Value(const QString& name) const
{
    for (const TKDOConnectionPair& pair : Pairs) {
        if (pair.Name.compare(name, Qt::CaseInsensitive) == 0)
            return pair.Value;
    }
    return QString();
}

void TKDOConnectionParts::SetValue(const QString& name, const QString& value)
{
    // Later pairs of the same name keep their old values; Value does not reach them, as it stops
    // at the first one too.
    for (TKDOConnectionPair& pair : Pairs) {
        if (pair.Name.compare(name, Qt::CaseInsensitive) == 0) {
            pair.Value = value;
            return;
        }
    }
    Pairs.append({name, value});
}

void TKDOConnectionParts::Remove(const QString& name)
{
    // Dropping only the first pair would let a second one of that name become visible to Value.
    Pairs.removeIf([&](const TKDOConnectionPair& pair) { return pair.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

QString TKDOConnectionParts::Provider() const
{
    return TrimText(Value(ProviderName));
}

QList<TKDOConnectionPair> TKDOConnectionParts::FurtherPairs() const
{
    QList<TKDOConnectionPair> further;
    for (const TKDOConnectionPair& pair : Pairs) {
        const bool named = pair.Name.compare(ProviderName, Qt::CaseInsensitive) == 0 ||
                           pair.Name.compare(DataSourceName, Qt::CaseInsensitive) == 0 ||
                           pair.Name.compare(UserIDName, Qt::CaseInsensitive) == 0 ||
                           pair.Name.compare(PasswordName, Qt::CaseInsensitive) == 0;
        if (!named)
            further.append(pair);
    }
    return further;
}

QString TKDOConnectionParts::ServerDatabase() const
{
    // An empty catalog is treated like a missing one, so LOCATION is used in both cases.
    const QString catalog = Value(QStringLiteral("INITIAL CATALOG"));
    return catalog.isEmpty() ? Value(QStringLiteral("LOCATION")) : catalog;
}

QString TKDOConnectionParts::ServerPort() const
{
    const QString port = Value(QStringLiteral("PORT"));
    if (!port.isEmpty())
        return port;
    // The extended properties can hold a connection string of their own. With EXTENDED
    // PROPERTIES="PORT=5433;X=1" the outer parse strips the quotes and the inner parse finds 5433.
    return KDO_ConnectionStringValue(Value(QStringLiteral("EXTENDED PROPERTIES")), QStringLiteral("PORT"));
}

TKDOConnectionParts KDO_ParseConnectionString(const QString& ConnectionString)
{
    TKDOConnectionParts parts;
    qsizetype i = 0;
    // Each call returns a position at least one past its start, so the loop ends for every input.
    while (i < ConnectionString.size())
        i = KDO_ConnectionString_impl::readPair(ConnectionString, i, parts);
    return parts;
}

QString KDO_QuoteConnectionValue(const QString& Value)
{
    if (!KDO_ConnectionString_impl::needsQuotes(Value))
        return Value;
    if (!Value.contains(u'"'))
        return u'"' + Value + u'"';
    if (!Value.contains(u'\''))
        return u'\'' + Value + u'\'';
    // Reached when the value holds both kinds of quote: a"b'c becomes "a""b'c".
    QString doubled = Value;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString KDO_BuildConnectionString(const TKDOConnectionParts& Parts)
{
    QString out;
    for (const TKDOConnectionPair& pair : Parts.Pairs) {
        if (!out.isEmpty())
            out += u';';
        // The name is written as stored, without quotes. A part read as B comes back as B= with an
        // empty value.
        out += pair.Name + u'=' + KDO_QuoteConnectionValue(pair.Value);
    }
    return out;
}

QString KDO_ConnectionStringValue(const QString& ConnectionString, const QString& Name)
{
    return KDO_ParseConnectionString(ConnectionString).Value(Name);
}

QString KDO_ConnectionStringWithoutPassword(const QString& ConnectionString)
{
    TKDOConnectionParts parts = KDO_ParseConnectionString(ConnectionString);
    // Without a password pair the text is returned as it came; the builder could change its blanks
    // and quotes.
    if (!parts.HasName(TKDOConnectionParts::PasswordName))
        return ConnectionString;
    parts.Remove(TKDOConnectionParts::PasswordName);
    return KDO_BuildConnectionString(parts);
}

QString KDO_ConnectionStringForFile(const QString& FileName, const QString& ExcelOptions)
{
    const QString extension = KDO_ConnectionString_impl::fileExtensionUpper(FileName);
    const QString source = KDO_QuoteConnectionValue(FileName);
    if (extension == u".MDB")
        return u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + source;
    if (extension == u".ACCDB")
        return u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + source;
    // The options land inside the quoted value, so ;HDR=NO becomes part of "Excel 8.0;HDR=NO"
    // instead of a further pair.
    if (extension == u".XLS")
        return u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + source + u";Extended Properties=\"Excel 8.0" +
               ExcelOptions + u"\";Persist Security Info=False";
    if (extension == u".XLSX")
        return u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + source + u";Extended Properties=\"Excel 12.0" +
               ExcelOptions + u'"';
    if (extension == u".SDF")
        return u"Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=" + source;
    if (extension == u".SQLITE" || extension == u".SQLITE3" || extension == u".DB")
        return u"Provider=OLESQLite.SQLiteSource.1;Data Source=" + source;
    return QString();
}

QString KDO_ConnectionStringForDBaseFolder(const QString& Folder)
{
    return u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + KDO_QuoteConnectionValue(Folder) +
           u";Extended Properties=dbase 5.0;Persist Security Info=False";
}

QString KDO_DescriptorToConnectionString(const QString& Descriptor, const QString& CurrentConnectionString)
{
    using KDO_ConnectionString_impl::kSection;
    const QString mdb = u"$MDB:" + QString(kSection);
    const QString xls = u"$XLS:" + QString(kSection);
    const QString dbf = u"$DBF:" + QString(kSection);
    // The extension still selects the provider here, whatever the prefix says. An extension that
    // is not supported gives an empty string, not the current connection string.
    if (Descriptor.startsWith(mdb))
        return KDO_ConnectionStringForFile(Descriptor.mid(mdb.size()), QString());
    if (Descriptor.startsWith(xls)) {
        const QString rest = Descriptor.mid(xls.size());
        // For a.xls§;HDR=NO the first section sign splits the file a.xls from the options ;HDR=NO.
        const qsizetype second = rest.indexOf(kSection);
        if (second < 0)
            return KDO_ConnectionStringForFile(rest, QString());
        return KDO_ConnectionStringForFile(rest.left(second), rest.mid(second + 1));
    }
    if (Descriptor.startsWith(dbf))
        return KDO_ConnectionStringForDBaseFolder(Descriptor.mid(dbf.size()));
    if (!Descriptor.isEmpty())
        return Descriptor;
    return CurrentConnectionString;
}

QString KDO_LoginConnectionString(const QString& ConnectionString, const QString& UserName, const QString& Password)
{
    QString result = ConnectionString;
    const QString upper = ConnectionString.toUpper();
    // A name present with an empty value counts as given, so nothing is appended for it. If the
    // string is empty or ends in ";", the added ";" makes only an empty part, which readPair
    // skips.
    if (!upper.contains(TKDOConnectionParts::UserIDName))
        result += u';' + TKDOConnectionParts::UserIDName + u'=' + KDO_QuoteConnectionValue(TrimRightText(UserName));
    if (!upper.contains(TKDOConnectionParts::PasswordName))
        result += u';' + TKDOConnectionParts::PasswordName + u'=' + KDO_QuoteConnectionValue(TrimRightText(Password));
    return result;
}

bool KDO_IsFileBasedConnectionString(const QString& ConnectionString)
{
    const QString upper = ConnectionString.toUpper();
    if (!upper.contains(u"PROVIDER"))
        return false;
    // The version is not part of the match, so Microsoft.Jet.OLEDB.4.0 counts like any other
    // version of that provider.
    return upper.contains(u"MICROSOFT.JET.OLEDB") || upper.contains(u"SQLSERVER.CE.OLEDB") ||
           upper.contains(u"MICROSOFT.ACE.OLEDB") || upper.contains(u"OLESQLITE.SQLITESOURCE");
}
