/*
 * Decides which texts may enter an SQL statement and writes text values as literals. Names and
 * owners are tested character by character, while column and order lists are split into tokens and
 * matched against a small grammar. SQL written by a user must begin with a query word and is then
 * scanned once for each set of quoting rules; a refused part found in one scan refuses the text.
 * The KDO_Check functions wrap these tests and throw EKolvexError, so code after such a call can
 * rely on the text having passed. The functions share no changeable state.
 */
#include "db/connection/KDO_SQLNames.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QStringList>

bool KDO_IsValidSQLName(const QString& Name)
{
    if (Name.isEmpty())
        return false;
    for (qsizetype i = 0; i < Name.size(); ++i) {
        // Plain ranges are used instead of QChar::isLetter, so letters outside ASCII are refused.
        // "T1" passes and "1T" does not, because a digit needs i > 0.
        const char16_t c = Name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

bool KDO_IsValidSQLOwner(const QString& Owner)
{
    if (Owner.isEmpty())
        return true;
    if (!Owner.endsWith(u'.'))
        return false;
    // The final dot is cut off before splitting, otherwise every owner would end in an empty part.
    // Empty parts that remain are refused: "DB.." leaves "DB" and "", and "." leaves a single "".
    const QStringList parts = Owner.left(Owner.size() - 1).split(u'.');
    for (const QString& part : parts)
        if (!KDO_IsValidSQLName(part))
            return false;
    return true;
}

bool KDO_IsValidQualifiedSQLName(const QString& Name)
{
    QString name = Name;
    if (name.endsWith(u' '))
        name.chop(1);
    // Without a dot lastIndexOf gives -1, so the owner is left(0), which is empty and valid, and
    // the name is the whole text. "GEO.T " is first cut to "GEO.T" and then split into "GEO." and
    // "T"; a second trailing blank would fail.
    const qsizetype dot = name.lastIndexOf(u'.');
    return KDO_IsValidSQLOwner(name.left(dot + 1)) && KDO_IsValidSQLName(name.mid(dot + 1));
}

namespace KDO_SQLNames_impl {
namespace {

// One entry of a column or order list, split into names and the punctuation "." "*" "(" ")";
// false for any other character. Blanks only separate.
bool tokenize(const QString& entry, QStringList& tokens)
{
    // "COUNT(T.ID) AS N" becomes COUNT, (, T, ., ID, ), AS, N. Since blanks leave no token, "GEO .
    // T" and "GEO.T" look the same to the grammar.
    qsizetype i = 0;
    while (i < entry.size()) {
        const char16_t c = entry.at(i).unicode();
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
        } else if (c == u'.' || c == u'*' || c == u'(' || c == u')') {
            tokens.append(QString(QChar(c)));
            ++i;
        } else {
            qsizetype end = i;
            while (end < entry.size()) {
                const char16_t d = entry.at(end).unicode();
                if (!((d >= u'A' && d <= u'Z') || (d >= u'a' && d <= u'z') || (d >= u'0' && d <= u'9') || d == u'_'))
                    break;
                ++end;
            }
            // No character was consumed, so this one belongs to no token. Returning here also
            // keeps the outer loop from standing still.
            if (end == i)
                return false;
            // The run may begin with a digit, as in "1A"; the name test refuses that.
            const QString name = entry.mid(i, end - i);
            if (!KDO_IsValidSQLName(name))
                return false;
            tokens.append(name);
            i = end;
        }
    }
    return true;
}

bool isName(const QStringList& tokens, qsizetype at)
{
    // The bounds test is included here and in isToken, so the grammar functions can look ahead
    // without checking the length themselves.
    return at < tokens.size() && KDO_IsValidSQLName(tokens.at(at));
}

bool isToken(const QStringList& tokens, qsizetype at, const char* text)
{
    return at < tokens.size() && tokens.at(at).compare(QLatin1StringView(text), Qt::CaseInsensitive) == 0;
}

bool isAggregate(const QString& name)
{
    for (const char* aggregate : {"COUNT", "MAX", "MIN", "SUM", "AVG"})
        if (name.compare(QLatin1StringView(aggregate), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A name with owners before it ("GEO.T.ID"); with AllowStar the last part may be "*".
bool qualifiedName(const QStringList& tokens, qsizetype& at, bool AllowStar)
{
    // The position may already have advanced when false is returned. Callers give up the whole
    // entry then and do not try another reading from there.
    if (!isName(tokens, at))
        return false;
    ++at;
    while (isToken(tokens, at, ".")) {
        if (isName(tokens, at + 1)) {
            at += 2;
        } else if (AllowStar && isToken(tokens, at + 1, "*")) {
            at += 2;
            return true;
        } else {
            return false;
        }
    }
    return true;
}

// A qualified name or an aggregate of one (or of "*"); Star tells whether the term ended in "*".
bool term(const QStringList& tokens, qsizetype& at, bool& Star)
{
    Star = false;
    // An aggregate name counts as one only before "(", so a column called COUNT is still accepted
    // as an ordinary name.
    if (isName(tokens, at) && isAggregate(tokens.at(at)) && isToken(tokens, at + 1, "(")) {
        at += 2;
        // A bare "*" is allowed inside the parentheses, but a qualified one is not: COUNT(*)
        // passes and COUNT(T.*) fails.
        if (isToken(tokens, at, "*"))
            ++at;
        else if (!qualifiedName(tokens, at, false))
            return false;
        if (!isToken(tokens, at, ")"))
            return false;
        ++at;
        return true;
    }
    const qsizetype start = at;
    if (!qualifiedName(tokens, at, true))
        return false;
    // True for "T.*", where at has moved three tokens from start. Aggregates return earlier with
    // Star false, so COUNT(*) can still take an alias or a sort direction.
    Star = tokens.at(at - 1) == u"*" && at - start > 1;
    return true;
}

bool validList(const QString& List, bool Order)
{
    const QStringList entries = List.split(u',');
    for (const QString& entry : entries) {
        QStringList tokens;
        // An empty list, a doubled comma or a trailing comma produces an entry without tokens,
        // which is refused here.
        if (!tokenize(entry, tokens) || tokens.isEmpty())
            return false;
        qsizetype at = 0;
        bool star = false;
        // The lone "*" has to be handled before term, which requires a name first. In an order
        // list it goes on to term and fails there.
        if (!Order && tokens.size() == 1 && tokens.first() == u"*")
            continue;
        if (!term(tokens, at, star) || (Order && star))
            return false;
        // The alias needs its AS, and a term ending in "*" cannot have one. For "T.ID AS N" the
        // term ends at token 3 and the alias moves the position to 5, the end.
        if (!Order && !star && isToken(tokens, at, "AS") && isName(tokens, at + 1))
            at += 2;
        else if (Order && (isToken(tokens, at, "ASC") || isToken(tokens, at, "DESC")))
            ++at;
        // Leftover tokens refuse the entry. "A B" stops at 1 of 2 tokens because no AS stands
        // between the names.
        if (at != tokens.size())
            return false;
    }
    return true;
}

} // namespace
} // namespace KDO_SQLNames_impl

bool KDO_IsValidSQLFieldList(const QString& FieldList)
{
    return KDO_SQLNames_impl::validList(FieldList, false);
}

bool KDO_IsValidSQLOrderList(const QString& OrderList)
{
    return KDO_SQLNames_impl::validList(OrderList, true);
}

void KDO_CheckSQLName(const QString& Name)
{
    if (!KDO_IsValidSQLName(Name))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + Name});
}

void KDO_CheckQualifiedSQLName(const QString& Name)
{
    if (!KDO_IsValidQualifiedSQLName(Name))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + Name});
}

void KDO_CheckSQLFieldList(const QString& FieldList)
{
    if (!KDO_IsValidSQLFieldList(FieldList))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + FieldList});
}

void KDO_CheckSQLOrderList(const QString& OrderList)
{
    if (!KDO_IsValidSQLOrderList(OrderList))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + OrderList});
}

namespace KDO_SQLNames_impl {
namespace {

constexpr quint16 kMsgUserSQLRefused = 10349;

// How one kind of server reads quotes and comments.
struct TUserSQLLexing {
    // The rows of kUserSQLLexings fill these fields by position, so inserting or reordering a
    // field changes the meaning of the rows.
    bool BackslashStrings = false;     // '...' with backslash escapes
    bool EStrings = false;             // E'...' with backslash escapes
    bool DollarQuotes = false;         // $tag$...$tag$
    bool Brackets = false;             // [name]
    bool Backquotes = false;           // `name`
    bool DoubleQuotedStrings = false;  // "..." a string with backslash escapes
    bool HashComments = false;         // "#" to the end of the line
};

// Standard SQL; PostgreSQL with and without standard strings; SQL Server, Access and SQLite;
// MySQL.
constexpr TUserSQLLexing kUserSQLLexings[] = {
    {},
    {false, true, true, false, false, false, false},
    {true, true, true, false, false, false, false},
    {false, false, false, true, true, false, false},
    {true, false, false, false, true, true, true},
};

bool identifierChar(QChar c)
{
    // Wider than the name test above: letters of any script and "$" belong to a word, so
    // COMMIT_LOG or COMMIT$1 is read as one word and is not taken for COMMIT.
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The position after the quoted part that opens at From and ends with Close (doubled Close
// inside); the end of the text when it is not closed.
qsizetype skipQuoted(QStringView sql, qsizetype from, QChar close, bool backslash)
{
    qsizetype j = from + 1;
    while (j < sql.size()) {
        const QChar c = sql.at(j);
        if (backslash && c == u'\\') {
            // The step over an escaped character may pass the end of the text; the loop then stops
            // and sql.size() is returned.
            j += 2;
        } else if (c == close) {
            // In 'it''s' opened at 0, the quotes at 3 and 4 are a pair and are skipped together;
            // the one at 6 closes and 7 is returned.
            if (j + 1 < sql.size() && sql.at(j + 1) == close)
                j += 2;
            else
                return j + 1;
        } else {
            ++j;
        }
    }
    return sql.size();
}

// The end of a dollar-quoted literal that opens at From, or -1 when no dollar quote opens there.
qsizetype skipDollarQuoted(QStringView sql, qsizetype from)
{
    qsizetype j = from + 1;
    while (j < sql.size()) {
        const char16_t c = sql.at(j).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        // A tag cannot start with a digit, so the parameter "$1" opens no literal. An empty tag,
        // "$$", is valid.
        if (!letter && !(c >= u'0' && c <= u'9' && j > from + 1))
            break;
        ++j;
    }
    if (j >= sql.size() || sql.at(j) != u'$')
        return -1;
    // The tag includes both dollar signs. In "$a$x$a$" it is "$a$", the search from 3 finds it at
    // 4, and 7 is returned. The search regards case, so "$A$" does not close "$a$".
    const QStringView tag = sql.mid(from, j - from + 1);
    const qsizetype end = sql.indexOf(tag, j + 1);
    return end < 0 ? sql.size() : end + tag.size();
}

bool refusedWord(QStringView word)
{
    // Whole words are compared, which is why EXEC and EXECUTE both need an entry and why COMMITTED
    // passes.
    for (const char* refused : {"COMMIT", "ROLLBACK", "EXEC", "EXECUTE"})
        if (word.compare(QLatin1StringView(refused), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The first refused part outside literals and quoted names as the lexing reads them; empty when
// there is none.
QString refusedUserSQLPart(QStringView sql, const TUserSQLLexing& lexing)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // At the last character this is a null QChar, so a final "-" or "/" cannot pass for the
        // start of a comment.
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c == u'\'') {
            // The E was already consumed as a word, so it is looked up backwards. It counts only
            // when it stands alone: in SOME'x' it ends a longer word and the literal is read
            // without backslash escapes.
            const bool escaped = lexing.BackslashStrings ||
                                 (lexing.EStrings && i > 0 && (sql.at(i - 1) == u'E' || sql.at(i - 1) == u'e') &&
                                  (i < 2 || !identifierChar(sql.at(i - 2))));
            i = skipQuoted(sql, i, u'\'', escaped);
        } else if (c == u'"') {
            i = skipQuoted(sql, i, u'"', lexing.DoubleQuotedStrings);
        } else if (c == u'`' && lexing.Backquotes) {
            i = skipQuoted(sql, i, u'`', false);
        } else if (c == u'[' && lexing.Brackets) {
            i = skipQuoted(sql, i, u']', false);
        } else if (c == u'$' && lexing.DollarQuotes && (i == 0 || !identifierChar(sql.at(i - 1))) &&
                   skipDollarQuoted(sql, i) >= 0) {
            i = skipDollarQuoted(sql, i);
        } else if (c == u'#' && lexing.HashComments) {
            // Stops at the line break, so scanning resumes on the next line. Under the other rule
            // sets "#" is an ordinary character and the rest of its line is examined.
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (c == u';') {
            // This also applies to a semicolon at the very end: "SELECT 1;" is refused.
            return QStringLiteral(";");
        } else if (c == u'-' && next == u'-') {
            return QStringLiteral("--");
        } else if (c == u'/' && next == u'*') {
            return QStringLiteral("/*");
        } else if (identifierChar(c)) {
            // A "$" that opens no dollar quote arrives here as well, so "$1" is consumed as a
            // word.
            qsizetype end = i;
            while (end < n && identifierChar(sql.at(end)))
                ++end;
            const QStringView word = sql.mid(i, end - i);
            if (refusedWord(word))
                return word.toString();
            i = end;
        } else {
            ++i;
        }
    }
    return QString();
}

// The first word after blanks and opening parentheses; else the first other character (empty
// for a text of blanks and parentheses only).
QString leadingUserSQLWord(QStringView sql)
{
    qsizetype i = 0;
    while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == u'('))
        ++i;
    qsizetype end = i;
    while (end < sql.size() && identifierChar(sql.at(end)))
        ++end;
    if (end == i && i < sql.size())
        ++end;
    return sql.mid(i, end - i).toString();
}

// Only queries: a statement of any other kind (COPY, DO, a procedure called by name) may do
// what no read-only transaction stops. TRANSFORM opens a cross-tab query of Access sources;
// other servers refuse it as a syntax error.
bool queryWord(QStringView word, bool PostgreSQL)
{
    for (const char* query : {"SELECT", "WITH", "VALUES", "TRANSFORM"})
        if (word.compare(QLatin1StringView(query), Qt::CaseInsensitive) == 0)
            return true;
    // TABLE name is PostgreSQL's short form of SELECT * FROM name.
    return PostgreSQL && word.compare(QLatin1StringView("TABLE"), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace KDO_SQLNames_impl

bool KDO_IsValidUserSQL(const QString& SQL, QString* Found, bool PostgreSQL)
{
    using namespace KDO_SQLNames_impl;
    const QString word = leadingUserSQLWord(SQL);
    // A blank text fails here with an empty Found, so callers must go by the return value and not
    // by whether Found is empty. PostgreSQL affects this first-word test only, not the scans
    // below.
    if (!queryWord(word, PostgreSQL)) {
        if (Found)
            *Found = word;
        return false;
    }
    // Where a literal ends depends on the server, so the text must pass under every rule set. In
    // SELECT '\';' the backslash rules see one literal containing ";", but the standard rules
    // close it at the second quote and find the ";" outside, so it is refused.
    for (const TUserSQLLexing& lexing : kUserSQLLexings) {
        const QString part = refusedUserSQLPart(SQL, lexing);
        if (!part.isEmpty()) {
            if (Found)
                *Found = part;
            return false;
        }
    }
    // Clears what an earlier call may have left in the caller's string.
    if (Found)
        Found->clear();
    return true;
}

void KDO_CheckUserSQL(const QString& SQL, bool PostgreSQL)
{
    QString found;
    // The message receives two texts: the refused part and then the trimmed statement.
    if (!KDO_IsValidUserSQL(SQL, &found, PostgreSQL))
        throw EKolvexError::CreateResFmt(KDO_SQLNames_impl::kMsgUserSQLRefused, {found, SQL.trimmed()});
}

QString KDO_SQLTextInsideLiteral(const QString& Text, TKDOLiteralRules Rules)
{
    QString inner;
    inner.reserve(Text.size() + 2);
    for (const QChar c : Text) {
        // Only the extra character is added here; the character itself follows below, so it's
        // becomes it''s. EscapeStrings has no influence, because the surrounding literal is a
        // plain one.
        if (c == u'\'')
            inner += u'\'';
        else if (c == u'\\' && Rules.PlainBackslashEscapes)
            inner += u'\\';
        inner += c;
    }
    return inner;
}

QString KDO_SQLTextLiteral(const QString& Text, TKDOLiteralRules Rules)
{
    // Inside E'...' a backslash is an escape whatever the rule for plain literals, so doubling is
    // forced with {true, true}: a\b becomes E'a\\b'. A text without a backslash needs no E form.
    if (Rules.EscapeStrings && Text.contains(u'\\'))
        return QStringLiteral("E'") + KDO_SQLTextInsideLiteral(Text, {true, true}) + u'\'';
    // For a\b without the E form this gives 'a\\b' when plain literals take backslash escapes, and
    // 'a\b' otherwise.
    return u'\'' + KDO_SQLTextInsideLiteral(Text, Rules) + u'\'';
}
