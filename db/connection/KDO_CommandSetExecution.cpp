/*
 * Carries out the command sets of a database: reading rows, changing tables, running parameterised
 * statements and moving blobs. The public KDO_ methods open a busy cursor, a trace frame and one
 * transaction, then hand the single commands to the KDOINT methods, which check names, build the
 * SQL, run it and raise with a message around the driver's errors. Results reach readRows through
 * a RowSource, which hides whether the Qt driver or the native SQLite statement delivers them, and
 * leave through an IKDORowSink; parameters go the opposite way through BindValues and an
 * IKDOValueBinder. The field definitions in TabDef link both ways: checkResultStructure writes
 * column positions and types into them, and reading and binding rely on these. Driver errors are
 * kept in the connection until RaiseADOErrors turns them into an exception, so they are cleared
 * before a new statement is tried.
 */
#include "db/connection/KDO_Database.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/connection/KDO_SQLTrace.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <sqlite3.h>

#include <charconv>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace KDO_CommandSetExecution_impl {
namespace {

// The kMsg values are message numbers for the raise and reraise calls below. The argument list at
// such a call has to fit the text behind its number, in count and order.
constexpr quint16 kMsgCommandFailed = 1405;
constexpr quint16 kMsgCreateTable = 1884;
constexpr quint16 kMsgTooFewColumns = 1887;
constexpr quint16 kMsgColumnNotFound = 1888;
constexpr quint16 kMsgNoText = 1889;
constexpr quint16 kMsgNoNumber = 1890;
constexpr quint16 kMsgNoDate = 1891;
constexpr quint16 kMsgStructure = 1892;
constexpr quint16 kMsgQueryNotOpened = 1895;
constexpr quint16 kMsgDropTable = 1924;
constexpr quint16 kMsgCreateView = 3367;
constexpr quint16 kMsgAddField = 5164;
constexpr quint16 kMsgDropFields = 5181;
constexpr quint16 kMsgModifyField = 5251;
constexpr quint16 kMsgNoTimeStamp = 5868;
// Class of the object readRows creates for a value of the blob column, and so also the object an
// empty value yields.
constexpr qint16 kBlobClassID = 1011;

const QString kCRLF = u"\r\n"_s;

// A static inside the function exists from the first call on, so handlers can be set or used
// regardless of the order in which other static objects are built.
TKDOBusyCursorHandlers& busyHandlers()
{
    static TKDOBusyCursorHandlers handlers;
    return handlers;
}

// Shows the busy state for the lifetime of the object. The destructor ends it on a raise as well,
// so the methods below need no clean-up of their own.
class BusyCursor {
public:
    // Keeps what Begin returned, because End gets it back and can tell whether this call made the
    // change. Without a Begin handler the value is false.
    BusyCursor() : FChanged(busyHandlers().Begin ? busyHandlers().Begin() : false) {}
    ~BusyCursor()
    {
        // The handler is looked up again here, not remembered from the start: if the handlers are
        // exchanged while a cursor is alive, the new End receives the result of the old Begin.
        if (busyHandlers().End)
            busyHandlers().End(FChanged);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool FChanged;
};

// The trace, when there is one.
void traceCommand(const QString& name, const QString& extra = QString())
{
    if (TKDOSQLTrace* t = KDOSQLTrace())
        t->TraceCommand(name, extra);
}
void traceSQL(const QString& text)
{
    if (TKDOSQLTrace* t = KDOSQLTrace())
        t->TraceSQL(text);
}
void traceOK(const QString& result = QString())
{
    if (TKDOSQLTrace* t = KDOSQLTrace())
        t->TraceOK(result);
}
// Called in catch blocks before the exception is wrapped, so the trace shows the error as it
// arrived and not the message put around it.
void traceFailure(const std::exception& e)
{
    if (TKDOSQLTrace* t = KDOSQLTrace())
        t->TraceFailure(e);
}
// Lets callers skip building value lists, which costs time per row, when nobody records them.
bool traceActive()
{
    TKDOSQLTrace* t = KDOSQLTrace();
    return t && t->Active();
}

// The begin and end lines of a set, and the set's transaction.
class SetFrame {
public:
    // Writes the begin line at once and leaves the end line to the destructor, so that it also
    // appears when a command raises. The transaction is begun and ended by the command set
    // methods, not here.
    SetFrame(const QString& name, TKDO_DataBaseType kind, const QString& database)
        : FName(name)
    {
        if (TKDOSQLTrace* t = KDOSQLTrace())
            t->TraceBegin(name, kind, database);
    }
    ~SetFrame()
    {
        if (TKDOSQLTrace* t = KDOSQLTrace())
            t->TraceEnd(FName);
    }
    SetFrame(const SetFrame&) = delete;
    SetFrame& operator=(const SetFrame&) = delete;

private:
    QString FName;
};

// Message for a write to an Access database, which the connection opens read only.
QString accessRefusal(const QString& database)
{
    return FormatMessagePattern(u"The database %s is an Access file and can only be read on this system."_s, {database});
}

// Builds the multi-line text that names a failed command: message, command text, the word
// PARAMETER and the values of the row in hand. Callers pass "-" when there is no such row.
QString commandFailedLine(const QString& commandText, const QString& valueList)
{
    return GetResMessage(kMsgCommandFailed) + u':' + kCRLF + commandText + kCRLF + u"PARAMETER"_s + kCRLF + valueList;
}

// Does not return. Wraps the caught error with the line from commandFailedLine; the caller must
// have traced the failure already.
[[noreturn]] void reraiseLine(const std::exception& e, const QString& line)
{
    ReraiseWrapped(e, 1, line);
}

// Does not return. BindValues calls it for a text that cannot be turned into the type of its
// column, naming the value and the column.
[[noreturn]] void raiseConversion(const QString& value, const QString& column)
{
    throw EKolvexError::CreateStrFmt(0, u"The value %s of the column %s cannot be stored."_s, {value, column});
}

// A plain decimal text (KDO_NeutralNumberText: no exponent, "." as separator) rounded half away
// from zero to the decimals, on the digits themselves so that no binary fraction creeps in.
QString roundedDecimalText(const QString& neutral, int decimals)
{
    // Works in three steps: cut the text to the wanted digits, carry the rounding through them,
    // put the point back. "-1.995" with 2 decimals gives the digits 199, the dropped 5 rounds up
    // to 200, and "-2.00" comes out as "-2" once the trailing zeros are cut.
    const qsizetype point = neutral.indexOf(u'.');
    // A text without a point or with few enough decimals is returned as it is, without padding:
    // "1.5" stays "1.5" for 2 decimals. This also covers the empty text.
    if (point < 0 || neutral.size() - point - 1 <= decimals)
        return neutral;
    const bool negative = neutral.startsWith(u'-');
    // Sign and point are left out, so the loop below meets digits only and a carry can run from
    // the decimals into the integer part.
    QString digits = neutral.mid(negative ? 1 : 0, point - (negative ? 1 : 0)) + neutral.mid(point + 1, decimals);
    // The first dropped digit alone decides. As the sign was set aside, a 5 increases the
    // magnitude for negative numbers too, which is rounding away from zero.
    const bool up = neutral.at(point + 1 + decimals) >= u'5';
    qsizetype i = digits.size() - 1;
    // Carry: a 9 becomes 0 and passes the carry to the left, any other digit takes it and ends the
    // loop.
    while (up && i >= 0) {
        if (digits.at(i) == u'9') {
            digits[i] = u'0';
            --i;
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            break;
        }
    }
    // The carry ran past the first digit, so the number grows by one place: "9.96" with 1 decimal
    // has the digits 99, they turn into 00, and the leading 1 makes 100, that is 10.0.
    if (up && i < 0)
        digits.prepend(u'1');
    // Counted from the right, so the point lands correctly also when a digit was put in front.
    const qsizetype intDigits = digits.size() - decimals;
    QString text = (negative ? u"-"_s : QString()) + digits.left(intDigits) + u'.' + digits.mid(intDigits);
    return KDO_NeutralNumberText(text);
}

quint8 typeOfLetter(const TKDO_DF_FldEntry& entry)
{
    switch (entry.FldType.unicode()) {
    case u'C': return 1;
    case u'M': return 16;
    // With decimals, or wider than 10 places, the field is bound as a floating value, otherwise as
    // a large integer: width 10 without decimals gives 25, width 12 gives 6.
    case u'N': return entry.FldUnits2 > 0 || entry.FldUnits1 > 10 ? 6 : 25;
    case u'D': return 9;
    case u'S': return 11;
    case u'B': return 15;
    default: return 1;
    }
}

// "dd.mm.yyyy" with an optional "hh:nn" or "hh:nn:ss".
bool parseNeutralDateTime(const QString& text, QDateTime& result)
{
    // Tries the padded forms first, then those that allow single digits, so "3.7.2024" is found by
    // the last format. A form without a time yields midnight. After a false return the result is
    // an invalid date-time and must not be used.
    const QString t = text.trimmed();
    static const QStringList formats = {u"dd.MM.yyyy HH:mm:ss"_s, u"dd.MM.yyyy HH:mm"_s, u"dd.MM.yyyy"_s,
                                        u"d.M.yyyy H:m:s"_s, u"d.M.yyyy H:m"_s, u"d.M.yyyy"_s};
    for (const QString& f : formats) {
        result = QDateTime::fromString(t, f);
        if (result.isValid())
            return true;
    }
    return false;
}

// Plain decimal integers and numbers without going through the locale machinery; false for
// any other text (the callers then try the general conversion).
bool fastInteger(const QString& text, qint64& result)
{
    // At most 18 characters are taken, so the value stays below 10 to the power of 18 and cannot
    // overflow a qint64. Longer texts, a leading plus sign and blanks are refused here and left to
    // the slower conversion.
    const qsizetype size = text.size();
    if (size == 0 || size > 18)
        return false;
    const QChar* data = text.constData();
    qsizetype i = data[0] == u'-' ? 1 : 0;
    // A lone minus sign has no digits and is no number.
    if (i == size)
        return false;
    qint64 value = 0;
    for (; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    result = data[0] == u'-' ? -value : value;
    return true;
}

bool fastDouble(const QString& text, double& result)
{
    // The limit of 60 characters keeps the copy inside the 64-byte buffer.
    const qsizetype size = text.size();
    if (size == 0 || size > 60)
        return false;
    char buffer[64];
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        // Only characters of a plain number pass. This keeps out words such as "inf" and "nan",
        // which from_chars would accept, and makes the cast to char lossless.
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return false;
        buffer[i] = static_cast<char>(c);
    }
    // from_chars ignores the locale and expects "." as separator. It refuses a leading plus sign,
    // so "+1" goes to the caller's fallback.
    const auto [end, error] = std::from_chars(buffer, buffer + size, result);
    // The whole text must have been read: "1.5-3" stops after "1.5" and is refused.
    return error == std::errc() && end == buffer + size;
}

bool isZeroDate(const QDate& d)
{
    // 30 December 1899 is day zero of OLE automation dates and stands for "no date" here. Reading
    // turns it into an empty text, and binding turns it into NULL when the time is midnight.
    return d == QDate(1899, 12, 30);
}

// A driver's date or time-stamp value; SQLite keeps them as "yyyy-mm-dd[ hh:nn:ss]".
bool readDateTime(const QVariant& v, QDateTime& result)
{
    // Real date types from the driver are taken directly, a pure date with midnight as its time.
    // Everything else is judged by its text.
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        result = QDateTime(v.toDate(), QTime(0, 0));
        return result.isValid();
    case QMetaType::QDateTime:
        result = v.toDateTime();
        return result.isValid();
    default:
        break;
    }
    // The year-first forms come before the general ISO reading, and the day-first form of the
    // program comes last. The forms cannot be mistaken for each other, as they differ in separator
    // and in the place of the year.
    const QString t = v.toString().trimmed();
    static const QStringList formats = {u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-ddTHH:mm:ss"_s, u"yyyy-MM-dd HH:mm:ss.zzz"_s,
                                        u"yyyy-MM-dd HH:mm"_s, u"yyyy-MM-dd"_s};
    for (const QString& f : formats) {
        result = QDateTime::fromString(t, f);
        if (result.isValid())
            return true;
    }
    result = QDateTime::fromString(t, Qt::ISODate);
    if (result.isValid())
        return true;
    return parseNeutralDateTime(t, result);
}

// Bound values into a Qt query.
class QueryBinder : public IKDOValueBinder {
public:
    // Holds a reference only, so the query must outlive the binder. Positions count from 0, as in
    // QSqlQuery::bindValue.
    explicit QueryBinder(QSqlQuery& query) : FQuery(query) {}
    // An invalid QVariant is what Qt binds as NULL.
    void BindNull(int index) override { FQuery.bindValue(index, QVariant()); }
    void BindText(int index, const QString& value) override { FQuery.bindValue(index, value); }
    void BindInteger(int index, qint64 value) override { FQuery.bindValue(index, static_cast<qlonglong>(value)); }
    void BindDouble(int index, double value) override { FQuery.bindValue(index, value); }
    void BindVariant(int index, const QVariant& value) override { FQuery.bindValue(index, value); }

private:
    QSqlQuery& FQuery;
};

} // namespace

// The names and types of a result's columns.
struct ResultColumns {
    // Names and Types run in parallel: the same index means the same result column.
    QStringList Names;
    std::vector<TKDOColumnType> Types;
};
// Declared ahead because CheckStructure calls it before its definition. It is the common check for
// both ways of reading, which differ only in how they fill ResultColumns.
void checkResultStructure(const ResultColumns& result, TKDO_DF_TabDef& TabDef, TCheckTableOptions Options);
ResultColumns nativeColumns(const TKDOSQLiteStatement& stmt);
void readNativeRows(TKDOSQLiteStatement& stmt, TKDO_DF_ReadCommand& Command, const QString& TabName);
void extendNativeStructure(const TKDOSQLiteStatement& stmt, TKDO_DF_ReadCommand& Command);

} // namespace KDO_CommandSetExecution_impl

using namespace KDO_CommandSetExecution_impl;

// Returns the former handlers so that a caller can put them back later. Nothing is locked here,
// and a BusyCursor that is still alive will end with the new handlers.
TKDOBusyCursorHandlers SetKDOBusyCursorHandlers(TKDOBusyCursorHandlers Handlers)
{
    TKDOBusyCursorHandlers previous = std::move(busyHandlers());
    busyHandlers() = std::move(Handlers);
    return previous;
}

// Common access to the open connection: a missing and a disconnected one both raise here, so
// callers use the reference without testing it.
TKDO_ADOConnection& TKDODatabase::Connection() const
{
    if (!FADOCon || !FADOCon->Connected())
        throw EKolvexError::CreateResFmt(2729, {FDatabaseName});
    return *FADOCon;
}

// Refusal is the text of the exception. The KDOINT methods call this first, before any tracing or
// SQL, so that another kind of database is never sent a statement.
void TKDODatabase::CheckADOKind(const char* Refusal) const
{
    if (FDatabaseType != ADO_DataBase)
        throw EKolvexError(0, QString::fromLatin1(Refusal));
}

// Called ahead of the writing statements, so that the user gets a clear message in place of a
// driver error. Without a connection it does nothing, and Connection then raises.
void TKDODatabase::RefuseAccessWrite() const
{
    if (FADOCon && FADOCon->IsAccess())
        throw EKolvexError(0, accessRefusal(FDatabaseName));
}

// Does not return. With recorded driver errors it raises their list and drops the exception passed
// in; without them it wraps that exception. The recorded errors must belong to the failed
// statement, which is why callers clear them before they start.
void TKDODatabase::RaiseADOErrors(const std::exception& Caught)
{
    if (!FADOCon || FADOCon->Errors().isEmpty())
        ReraiseWrapped(Caught, 0, QString());
    // One line per driver error, with the number in upper-case hexadecimal. A missing table gives
    // a line that starts with "80040E37: ".
    QStringList lines;
    for (const TKDOADOError& e : FADOCon->Errors())
        lines.append(QString::number(e.Number, 16).toUpper() + u": " + e.Description);
    throw EKolvexError::CreateList(lines);
}

// ---------------------------------------------------------------------------------------------
// Internal operations

bool TKDODatabase::KDOINTTableExists(const QString& TabName)
{
    // Probes the table with a select whose condition is never true, so no rows are fetched.
    // Success means it exists; for a failure the error number decides.
    CheckADOKind("IKDO1");
    const QString qualified = KDO_GetDBTabName(TabName);
    traceCommand(u"TABLEEXIST:"_s + qualified);
    // A table name cannot be bound as a parameter and goes into the SQL as text, hence the name
    // check before the statement is built.
    KDO_CheckQualifiedSQLName(qualified);
    const QString sql = u"SELECT * FROM "_s + qualified + u" WHERE "_s + u"1=2"_s;
    traceSQL(sql);

    TKDO_ADOConnection& con = Connection();
    // The probe is expected to fail for a missing table. Without the savepoint that failure would
    // abort the surrounding transaction on PostgreSQL, and a following CREATE TABLE would be
    // refused.
    con.GuardBegin();
    const bool ok = con.Execute(sql);
    con.GuardEnd(!ok);
    if (ok) {
        traceOK(TKDOSQLTrace::ResultTrue);
        return true;
    }
    // Read after GuardEnd, which gets the outcome first; 0 stands for a failure without a recorded
    // error and leads to a raise below.
    const quint32 number = con.Errors().isEmpty() ? 0 : con.Errors().first().Number;
    // Only these two numbers mean "does not exist". Any other error, such as a syntax error, is
    // raised, so that it is not taken for a missing table.
    if (number != KDO_ADOErrTableMissing && number != KDO_ADOErrUnspecified)
        RaiseADOErrors(EKolvexError::CreateStr(con.Errors().isEmpty() ? QString() : con.Errors().first().Description));
    traceOK(TKDOSQLTrace::ResultFalse);
    return false;
}

// Runs a query and leaves it open for the caller. A driver error is raised inside the try block on
// purpose: the catch below adds the query text and the database name to it.
void TKDODatabase::OpenQuery(QSqlQuery& Query, const QString& SQL)
{
    TKDO_ADOConnection& con = Connection();
    try {
        // Errors left by an earlier statement would otherwise be reported if something other than
        // the driver raises here.
        con.ClearErrors();
        con.InitQuery(Query);
        if (!Query.exec(SQL)) {
            con.SetError(Query.lastError());
            RaiseADOErrors(EKolvexError::CreateStr(Query.lastError().text()));
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgQueryNotOpened, {SQL, FDatabaseName});
    }
}

// Like OpenQuery, with a check that the text is a single statement before it runs. A refusal has
// its error recorded by CheckSingleStatement, so RaiseADOErrors finds the reason; SQL is only the
// fallback text.
void TKDODatabase::OpenSingleStatement(QSqlQuery& Query, const QString& SQL)
{
    TKDO_ADOConnection& con = Connection();
    try {
        con.ClearErrors();
        con.InitQuery(Query);
        // The server parses the text as one prepared statement where the driver lets it
        // (natively on PostgreSQL); SQLite's driver refuses a second statement itself. The ODBC
        // drivers prepare and run every statement of a text, so there the caller's text check
        // is what refuses.
        if (!con.CheckSingleStatement(SQL, false))
            RaiseADOErrors(EKolvexError::CreateStr(SQL));
        if (!Query.exec(SQL)) {
            con.SetError(Query.lastError());
            RaiseADOErrors(EKolvexError::CreateStr(Query.lastError().text()));
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgQueryNotOpened, {SQL, FDatabaseName});
    }
}

// Compares a table with the field definitions by opening a select on it and looking at the
// result's columns. It reads no rows, but fills positions and types into TabDef as a side effect,
// on which later reading and binding depend.
void TKDODatabase::KDOINTCheckTable(const QString& TabName, TKDO_DF_TabDef& TabDef, TCheckTableOptions Options)
{
    CheckADOKind("IKDO3");
    traceCommand(u"CHECKTABLE:"_s + TabName);
    try {
        KDO_CheckQualifiedSQLName(KDO_GetDBTabName(TabName));
        // The condition below is built from the first field, so a definition without fields is
        // refused here.
        if (TabDef.Count() < 1)
            throw EKolvexError::CreateResFmt(kMsgTooFewColumns, {0, 1});
        const TKDO_DF_FldEntry& first = *TabDef.Field(0);
        KDO_CheckSQLName(first.FldName);
        // The condition fits the type letter of the first field, so the server itself already
        // compares the column with a value of that kind: a text field gives "=''", a number "=0",
        // all others "is null".
        QString condition = first.FldName;
        if (first.FldType == u'C' || first.FldType == u'M')
            condition += u"=''"_s;
        else if (first.FldType == u'N')
            condition += u"=0"_s;
        else
            condition += u" is null"_s;
        const QString sql = KDO_CreateSimpleSelect(TabName, false, u"*"_s, condition, QString());
        traceSQL(sql);
        QSqlQuery query(Connection().Database());
        TKDO_ADOConnection& con = Connection();
        // Opening may fail because of a missing table or column. The savepoint keeps the caller's
        // transaction usable on PostgreSQL in that case.
        con.GuardBegin();
        try {
            OpenQuery(query, sql);
        } catch (...) {
            con.GuardEnd(true);
            throw;
        }
        CheckStructure(query, TabDef, TabName, Options);
        // Releases the result before the savepoint is ended and before the caller goes on to
        // change tables.
        query.finish();
        con.GuardEnd(false);
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgStructure, {TabName});
    }
    traceOK();
}

void TKDODatabase::CheckStructure(const QSqlQuery& Query, TKDO_DF_TabDef& TabDef, const QString& TabName,
                                  TCheckTableOptions Options)
{
    Q_UNUSED(TabName);
    // The record describes the columns even when the result has no rows, which is the usual case
    // for a check.
    const QSqlRecord record = Query.record();
    ResultColumns result;
    for (int i = 0; i < record.count(); ++i) {
        result.Names.append(record.fieldName(i));
        result.Types.push_back(KDO_ResultColumnType(Connection(), Query, i));
    }
    checkResultStructure(result, TabDef, Options);
}

// Matches the fields with the result's columns, by position or, with ctopt_AllowAlternateOrder, by
// name, and raises at the first mismatch. TabDef is changed along the way: fields ahead of the
// failing one have their new values already. With ctopt_ExpandStructure the remaining columns are
// added as fields.
void KDO_CommandSetExecution_impl::checkResultStructure(const ResultColumns& result, TKDO_DF_TabDef& TabDef,
                                                        TCheckTableOptions Options)
{
    const int columns = static_cast<int>(result.Names.size());
    const std::vector<TKDOColumnType>& types = result.Types;
    const bool alternate = Options.testFlag(ctopt_AllowAlternateOrder);
    // Additional result columns are accepted, missing ones are not. This also keeps the access by
    // position below within range.
    if (columns < TabDef.Count())
        throw EKolvexError::CreateResFmt(kMsgTooFewColumns, {columns, static_cast<int>(TabDef.Count())});
    for (qsizetype i = 0; i < TabDef.Count(); ++i) {
        TKDO_DF_FldEntry& entry = *TabDef.Field(i);
        int pos = -1;
        if (alternate) {
            // Takes the first column with the name, ignoring case and surrounding blanks.
            for (int c = 0; c < columns && pos < 0; ++c)
                if (result.Names.at(c).trimmed().compare(entry.FldName, Qt::CaseInsensitive) == 0)
                    pos = c;
            if (pos < 0)
                throw EKolvexError::CreateResFmt(kMsgColumnNotFound, {static_cast<int>(i + 1), entry.FldName, u"-"_s});
        } else {
            // Position decides, yet the name must still agree, so two swapped columns of the same
            // type are noticed.
            pos = static_cast<int>(i);
            if (result.Names.at(pos).trimmed().compare(entry.FldName, Qt::CaseInsensitive) != 0)
                throw EKolvexError::CreateResFmt(kMsgColumnNotFound,
                                                 {static_cast<int>(i + 1), entry.FldName, result.Names.at(pos)});
        }
        const TKDOColumnType type = types[static_cast<size_t>(pos)];
        switch (entry.FldType.unicode()) {
        case u'C':
            if (!KDO_IsStringType(type.BDEType))
                throw EKolvexError::CreateResFmt(kMsgNoText, {entry.FldName});
            // The column's real length replaces the declared one and later limits the texts in
            // BindValues. FldUnits1 holds a byte, so a length of 400 becomes 255; a length of 0
            // means unknown and leaves the field as it was.
            if (type.Size > 0)
                entry.FldUnits1 = static_cast<quint8>(qMin(type.Size, 255));
            break;
        case u'D':
            // A date field may lie on a date-time column, as reading cuts the time off. The
            // reverse does not hold for 'S' below, which needs type 11.
            if (type.BDEType != 9 && type.BDEType != 11)
                throw EKolvexError::CreateResFmt(kMsgNoDate, {entry.FldName});
            break;
        case u'M':
            if (!KDO_IsStringType(type.BDEType))
                throw EKolvexError::CreateResFmt(kMsgNoText, {entry.FldName});
            break;
        case u'N':
            if (!KDO_IsIntegerType(type.BDEType) && !KDO_IsFloatType(type.BDEType))
                throw EKolvexError::CreateResFmt(kMsgNoNumber, {entry.FldName});
            break;
        case u'S':
            if (type.BDEType != 11)
                throw EKolvexError::CreateResFmt(kMsgNoTimeStamp, {entry.FldName});
            break;
        default:
            break;
        }
        // PhysIndex tells readRows where to find the field when the order is free. FldBDETyp takes
        // precedence over the type letter in ParamTypes.
        entry.PhysIndex = pos;
        entry.FldBDETyp = type.BDEType;
    }
    if (Options.testFlag(ctopt_ExpandStructure) && TabDef.Count() < columns) {
        // By position the first Count() columns are matched already, so adding starts behind them.
        // By name the matched ones may lie anywhere, so the loop goes over all columns and skips
        // the known names. With 3 fields and 5 columns in fixed order, columns 3 and 4 are added.
        const int start = alternate ? 0 : static_cast<int>(TabDef.Count());
        for (int c = start; c < columns; ++c) {
            const QString name = result.Names.at(c).trimmed();
            if (alternate && TabDef.FindField(name))
                continue;
            const TKDOColumnType type = types[static_cast<size_t>(c)];
            // The defaults describe a text column. The branches below change letter and width for
            // numbers, dates and memos, in the groups of the KDO_Is functions.
            QChar letter = u'C';
            quint8 units1 = 0;
            quint8 units2 = 0;
            if (KDO_IsIntegerType(type.BDEType)) {
                letter = u'N';
                units1 = 10;
            } else if (KDO_IsFloatType(type.BDEType)) {
                letter = u'N';
                units1 = 20;
                units2 = 4;
            } else if (KDO_IsDateType(type.BDEType)) {
                letter = u'D';
                units1 = 10;
            } else if (type.BDEType == 16 || type.BDEType == 18 || type.BDEType == 39) {
                letter = u'M';
            } else {
                // A text without a known length gets 254 characters, a longer one than a byte can
                // hold gets 255.
                units1 = static_cast<quint8>(type.Size < 1 ? 254 : qMin(type.Size, 255));
            }
            TabDef.Add(new TKDO_DF_FldEntry(name, letter, units1, units2, 0, type.BDEType, c));
        }
    }
}

namespace KDO_CommandSetExecution_impl {
namespace {

// Returns -1 when a character is no digit. Callers need no test of their own for that, as -1 fails
// their range check or the validity check of day and time. They must make sure that the text is
// long enough.
int digitsAt(const QChar* data, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = data[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "yyyy-mm-dd" or "yyyy-mm-dd hh:nn:ss" of a valid day and time from year 1000 on, turned into
// the neutral text of a date (Letter 'D') or time stamp ('S'); empty for the zero date. False
// for every other text, which then takes the general conversion.
bool fastDateText(QStringView value, char16_t letter, QString& text)
{
    // Saves the QDateTime conversion for the usual form of stored dates. All checks come before
    // text is changed, so after a false return the caller can go on with it as before.
    const qsizetype size = value.size();
    if (size != 10 && size != 19)
        return false;
    // Fixed positions can be read without bounds tests, because only the lengths 10 and 19 get
    // here.
    const QChar* d = value.data();
    if (d[4] != u'-' || d[7] != u'-')
        return false;
    const int year = digitsAt(d, 0, 4);
    const int month = digitsAt(d, 5, 2);
    const int day = digitsAt(d, 8, 2);
    // Also catches the -1 of digitsAt for year, month or day, and days such as 30 February.
    if (year < 1000 || !QDate::isValid(year, month, day))
        return false;
    if (size == 19) {
        if (d[10] != u' ' || d[13] != u':' || d[16] != u':')
            return false;
        const int hour = digitsAt(d, 11, 2);
        const int minute = digitsAt(d, 14, 2);
        const int second = digitsAt(d, 17, 2);
        if (!QTime::isValid(hour, minute, second))
            return false;
    }
    text.clear();
    // The zero date counts as a value that was read, but as an empty one; a time behind it is
    // dropped.
    if (year == 1899 && month == 12 && day == 30)
        return true;
    text.reserve(letter == u'D' ? 10 : 19);
    // Picks the parts from the source by position: "2024-03-07" gives "07", "03" and "2024",
    // joined as "07.03.2024".
    text.append(d + 8, 2).append(u'.').append(d + 5, 2).append(u'.').append(d, 4);
    if (letter != u'D') {
        // The 9 characters from position 10 are the blank and the time, so "2024-03-07 14:05:09"
        // becomes "07.03.2024 14:05:09" without formatting the numbers again. A pure date gets
        // midnight.
        if (size == 19)
            text.append(d + 10, 9);
        else
            text.append(u" 00:00:00");
    }
    return true;
}

// A number column's text value (SQLite keeps numbers that are no number as text).
QString numberText(const QString& raw, bool& ok)
{
    // Separates three cases in which the neutral text is empty. A blank text is valid and stays
    // empty; the beginning of a number is valid and reads as 0; anything else is no number.
    QString text = KDO_NeutralNumberText(raw);
    // Appending a 1 shows whether the text is an unfinished number: "-" becomes "-1", which is
    // one, so the value counts as "0". "abc1" is none, so ok turns false and readRows raises.
    ok = !text.isEmpty() || raw.trimmed().isEmpty() || !KDO_NeutralNumberText(raw + u'1').isEmpty();
    if (text.isEmpty() && ok && !raw.trimmed().isEmpty())
        text = u"0"_s;
    return text;
}

// The fields of an ISO text "yyyy-mm-dd", optionally followed by " " or "T" and "hh:nn",
// ":ss" and a fraction, read without a time zone (converting through the local time zone
// costs a system call per value); false for any other text.
bool isoDateTimeFields(QStringView t, QDate& date, QTime& time)
{
    // Tests the length itself, so it can be called for positions behind the end of the text and
    // then fails.
    const auto digits = [&](qsizetype at, qsizetype count, int& value) {
        if (at + count > t.size())
            return false;
        value = 0;
        for (qsizetype i = at; i < at + count; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    // The length test stands first and protects the direct access to positions 4 and 7.
    if (t.size() < 10 || !digits(0, 4, y) || t[4] != u'-' || !digits(5, 2, mo) || t[7] != u'-' || !digits(8, 2, d))
        return false;
    // May be an impossible day such as month 13. That is tested once at the end, together with the
    // time.
    date = QDate(y, mo, d);
    time = QTime(0, 0);
    if (t.size() > 10) {
        // When a time follows, hours and minutes are required; digits has checked position 11 and
        // 12 already, and the length of 16 covers the colon and the minutes.
        if ((t[10] != u' ' && t[10] != u'T') || !digits(11, 2, h) || t.size() < 16 || t[13] != u':' ||
            !digits(14, 2, mi))
            return false;
        // Walks over the optional parts from here. For "2024-03-07T14:05:09.250" it moves from 16
        // to 19 with the seconds, then over the point and the three digits to 23, the end of the
        // text.
        qsizetype at = 16;
        if (t.size() > at && t[at] == u':') {
            if (!digits(at + 1, 2, sec))
                return false;
            at += 3;
            // A fraction needs at least one character behind the point. Its digits are passed over
            // and not kept, as the neutral text ends with the seconds.
            if (t.size() > at && t[at] == u'.') {
                ++at;
                if (at >= t.size())
                    return false;
                while (at < t.size() && t[at].isDigit())
                    ++at;
            }
        }
        // Anything left over, such as a zone suffix, is refused here and goes to the general
        // conversion.
        if (at != t.size())
            return false;
        time = QTime(h, mi, sec);
    }
    return date.isValid() && time.isValid();
}

// A date or time stamp from the driver's value in the neutral text; false when it is none.
bool dateTimeText(const QVariant& v, char16_t letter, QString& text)
{
    // Texts are split by hand first; other types and unusual texts go through readDateTime. For
    // the zero date the result is true with text untouched, so the caller must pass it in empty.
    if (v.metaType().id() == QMetaType::QString) {
        QDate date;
        QTime time;
        if (isoDateTimeFields(QStringView(v.toString()).trimmed(), date, time)) {
            if (!isZeroDate(date))
                text = letter == u'D' ? date.toString(u"dd.MM.yyyy"_s)
                                      : date.toString(u"dd.MM.yyyy"_s) + u' ' + time.toString(u"HH:mm:ss"_s);
            return true;
        }
    }
    QDateTime dt;
    const bool ok = readDateTime(v, dt);
    if (ok && !isZeroDate(dt.date()))
        text = dt.toString(letter == u'D' ? u"dd.MM.yyyy"_s : u"dd.MM.yyyy HH:mm:ss"_s);
    return ok;
}

// The current row's value of a column as the neutral text of a type letter. Text receives a
// converted text; otherwise View points at the source's own text, valid until the next call.
// or Latin1 at its ASCII bytes. All stay empty for NULL. False when the value is no value of
// the letter.
struct ReadValue {
    // At most one of the three carries the value for the receiver. Text is to be tested first,
    // since a source may let View point into it. The views live in buffers of the source and end
    // with the next read.
    QString Text;
    QStringView View;
    QLatin1StringView Latin1;
};

// The rows of a result, from the Qt driver or from a native SQLite statement.
class RowSource {
public:
    // The common face of both sources, so that readRows exists once. Column numbers are those of
    // the result, not those of TabDef.
    virtual int ColumnCount() const = 0;
    virtual QString ColumnName(int Column) const = 0;
    // Steps to the next row (the first call to the first); false at the end.
    virtual bool NextRow() = 0;
    virtual QVariant Value(int Column) const = 0;
    // Letter is the type letter of the target field and picks the conversion. The caller has to
    // empty Result beforehand, because NULL returns true and leaves it as it is.
    virtual bool ReadText(int Column, char16_t Letter, ReadValue& Result) = 0;

protected:
    // Protected and not virtual: sources live on the stack and are not deleted through this type.
    ~RowSource() = default;
};

class QueryRowSource final : public RowSource {
public:
    // The record is fetched once here and serves count and names for all rows, so the query must
    // have been run before.
    explicit QueryRowSource(QSqlQuery& query)
        : FQuery(query)
        , FRecord(query.record())
    {
    }
    int ColumnCount() const override { return FRecord.count(); }
    QString ColumnName(int Column) const override { return FRecord.fieldName(Column); }
    bool NextRow() override { return FQuery.next(); }
    QVariant Value(int Column) const override { return FQuery.value(Column); }
    bool ReadText(int Column, char16_t Letter, ReadValue& Result) override
    {
        const QVariant v = FQuery.value(Column);
        if (v.isNull())
            return true;
        QString& text = Result.Text;
        bool ok = true;
        switch (Letter) {
        case u'D':
        case u'S':
            ok = dateTimeText(v, Letter, text);
            break;
        case u'N':
            // Whole numbers and truth values have a fixed text. Doubles go through KDO_FloatText
            // to get the neutral form, and numbers that the driver hands over as text are checked
            // by numberText.
            switch (v.metaType().id()) {
            case QMetaType::Double:
                text = KDO_FloatText(v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                text = v.toString();
                break;
            case QMetaType::Bool:
                text = v.toBool() ? u"1"_s : u"0"_s;
                break;
            default:
                text = numberText(v.toString(), ok);
                break;
            }
            break;
        default:
            // Also text fields may receive a number; a double then gets the same neutral form as
            // in a number field.
            if (v.metaType().id() == QMetaType::Double)
                text = KDO_FloatText(v.toDouble());
            else
                text = v.toString();
            break;
        }
        // View now refers to the characters of Text. readRows takes Text first and moves it away,
        // after which View is no longer used.
        Result.View = text;
        return ok;
    }

private:
    QSqlQuery& FQuery;
    const QSqlRecord FRecord;
};

// A native statement standing on its first row.
class NativeRowSource final : public RowSource {
public:
    // One object serves one run of the statement, since FFirst is not set back. For the next
    // parameter row readNativeRows makes a new one.
    explicit NativeRowSource(TKDOSQLiteStatement& stmt)
        : FStmt(stmt)
    {
    }
    int ColumnCount() const override { return FStmt.ColumnCount(); }
    QString ColumnName(int Column) const override { return FStmt.ColumnName(Column); }
    bool NextRow() override
    {
        // Open and Start have already stepped to the first row. Calling Next here would lose it,
        // so the first call only reports whether that row exists.
        if (FFirst) {
            FFirst = false;
            return FStmt.HasRow();
        }
        return FStmt.Next();
    }
    QVariant Value(int Column) const override { return FStmt.Value(Column); }
    bool ReadText(int Column, char16_t Letter, ReadValue& Result) override
    {
        // SQLite stores a type with each value, not only with the column, so the type is asked for
        // every row.
        const int type = FStmt.ValueType(Column);
        if (type == SQLITE_NULL)
            return true;
        QString& text = Result.Text;
        bool ok = true;
        switch (Letter) {
        case u'D':
        case u'S':
            // The quick way handles plain stored texts. Where it refuses, dateTimeText decides,
            // and only a false from there counts as an unreadable value.
            if (type == SQLITE_TEXT && fastDateText(FStmt.TextView(Column, FScratch), Letter, text))
                break;
            ok = dateTimeText(FStmt.Value(Column), Letter, text);
            break;
        case u'N':
            // Numbers need no check and no QString: they are written as ASCII into the buffers of
            // this source.
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                return NumberLatin1(Column, type, Result);
            // What is neither integer nor float is a text or a blob; a blob's bytes are read as
            // UTF-8 and must form a number as well.
            text = numberText(type == SQLITE_TEXT ? FStmt.TextValue(Column) : QString::fromUtf8(FStmt.BlobValue(Column)),
                              ok);
            break;
        default:
            if (type == SQLITE_TEXT) {
                // Pure ASCII is passed on as the statement's own bytes. Other text is converted,
                // possibly into FScratch, which the next text overwrites.
                if (!FStmt.AsciiText(Column, Result.Latin1))
                    Result.View = FStmt.TextView(Column, FScratch);
                return true;
            }
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                return NumberLatin1(Column, type, Result);
            text = QString::fromUtf8(FStmt.BlobValue(Column));
            break;
        }
        Result.View = text;
        return ok;
    }

private:
    // An integer or float value in its neutral text, written into the source's own buffer.
    bool NumberLatin1(int Column, int Type, ReadValue& Result)
    {
        // The longest qint64, "-9223372036854775808", has 20 characters, so the 24 bytes of
        // FNumber suffice and the result of to_chars needs no test.
        if (Type == SQLITE_INTEGER) {
            const auto written = std::to_chars(FNumber, FNumber + sizeof(FNumber), FStmt.IntegerValue(Column));
            Result.Latin1 = QLatin1StringView(FNumber, written.ptr - FNumber);
        } else {
            // Infinity and not-a-number give an empty text here and so leave the field empty, like
            // NULL.
            KDO_FloatTextAscii(FStmt.DoubleValue(Column), FFloat);
            Result.Latin1 = QLatin1StringView(FFloat.data(), qsizetype(FFloat.size()));
        }
        return true;
    }

    TKDOSQLiteStatement& FStmt;
    // The buffers are kept for all rows, so their memory is allocated rarely. In return the views
    // in ReadValue are valid only until the next value is read.
    std::u16string FScratch;
    std::string FFloat;
    char FNumber[24] = {};
    bool FFirst = true;
};

// The command's data records as the receiver of the rows.
class DataRecordSink final : public IKDORowSink {
public:
    // Gathers one row at a time and hands it to the records when it is complete. Between BeginRow
    // and EndRow this object owns the row.
    explicit DataRecordSink(TKDO_DF_DataRecords& records)
        : FRecords(records)
    {
    }
    // Frees a row that was begun but not ended, for instance after a raise.
    ~DataRecordSink() { CancelRow(); }
    DataRecordSink(const DataRecordSink&) = delete;
    DataRecordSink& operator=(const DataRecordSink&) = delete;

    void BeginRow(qint32 RecID) override
    {
        // A row that was not ended is dropped, not added, when the next one begins.
        CancelRow();
        FRow = new TKDO_DF_DataRecord(RecID);
    }
    void AddView(qint32 Column, QStringView Text) override { AddText(Column, Text.toString()); }
    void AddText(qint32 Column, QString&& Text) override
    {
        // A new row holds each column once: no search for an entry to replace.
        if (Column >= 0 && Column <= std::numeric_limits<qint16>::max()) {
            // The entry is filled first and then given to the row's data. Idx is a qint16, which
            // is why the branch is limited to that range.
            auto* entry = new TKDO_DF_ColEntry();
            entry->Idx = static_cast<qint16>(Column);
            entry->HDat = std::move(Text);
            FRow->Data->Insert(entry);
        } else {
            // Column numbers outside that range take the general way of the record.
            FRow->SetValue(Column, Text);
        }
    }
    void EndRow() override
    {
        // The records take the row over. Clearing the pointer afterwards keeps the destructor from
        // freeing it a second time.
        FRecords.Add(FRow);
        FRow = nullptr;
    }
    void CancelRow() override
    {
        if (FRow)
            FRow->Free();
        FRow = nullptr;
    }

private:
    TKDO_DF_DataRecords& FRecords;
    TKDO_DF_DataRecord* FRow = nullptr;
};

// Ends the row in hand when a conversion raises.
class RowGuard {
public:
    // Lives for one row in readRows. As long as Done was not called, leaving the block cancels the
    // row, so the receiver, which may belong to the command, does not keep half of it.
    explicit RowGuard(IKDORowSink& sink)
        : FSink(sink)
    {
    }
    ~RowGuard()
    {
        if (!FDone)
            FSink.CancelRow();
    }
    RowGuard(const RowGuard&) = delete;
    RowGuard& operator=(const RowGuard&) = delete;
    // Marks the row as complete; the destructor then leaves the receiver alone.
    void Done() { FDone = true; }

private:
    IKDORowSink& FSink;
    bool FDone = false;
};

} // namespace
} // namespace KDO_CommandSetExecution_impl

// To be called while the statement stands on its first row, because a column without a declared
// type is judged by the value found there.
ResultColumns KDO_CommandSetExecution_impl::nativeColumns(const TKDOSQLiteStatement& stmt)
{
    ResultColumns result;
    const int columns = stmt.ColumnCount();
    result.Types.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        result.Names.append(stmt.ColumnName(c));
        result.Types.push_back(stmt.ColumnType(c));
    }
    return result;
}

namespace KDO_CommandSetExecution_impl {
namespace {

// The rows of a result into the command's rows (its row sink, else its data records).
void readRows(RowSource& source, TKDO_DF_ReadCommand& Command, const QString& TabName)
{
    // Prepares the column mapping once, then copies row by row into the receiver. The structure of
    // the command must be settled before: in free order the positions come from
    // checkResultStructure.
    const int columns = source.ColumnCount();
    const TKDO_DF_TabDef& tabDef = *Command.TabDef;
    const bool alternate = Command.AllowAlternateOrder;
    // A negative ReadColumns stands for all fields of the definition.
    const int readColumns = Command.ReadColumns < 0 ? static_cast<int>(tabDef.Count()) : Command.ReadColumns;
    int blobColumn = -1;
    TK_Kolvex* blobColl = Command.FBlobObjectColl;
    if (blobColl) {
        // The object column is recognised by its name, the first match counts. The search is made
        // only if the command wants objects.
        for (int c = 0; c < columns && blobColumn < 0; ++c)
            if (source.ColumnName(c).contains(u"EGISCLSDAT", Qt::CaseInsensitive))
                blobColumn = c;
    }
    // Per column: the source column and the type letter.
    struct Source {
        int Column;
        char16_t Letter;
    };
    std::vector<Source> sources;
    sources.reserve(static_cast<size_t>(qMax(readColumns, 0)));
    for (int c = 0; c < readColumns; ++c) {
        const TKDO_DF_FldEntry* entry = c < tabDef.Count() ? tabDef.Field(c) : nullptr;
        // In free order the field knows its column, otherwise field and column have the same
        // number. With PhysIndex 4 for field 0, the value of column 4 is delivered as column 0.
        const int src = alternate && entry ? entry->PhysIndex : c;
        // Columns behind the last field of the definition are read as text.
        sources.push_back({src, entry ? entry->FldType.unicode() : u'C'});
    }
    // Is made in either case but stays unused when the command brings its own receiver.
    DataRecordSink records(*Command.DataRecords);
    IKDORowSink& sink = Command.RowSink ? *Command.RowSink : records;
    // Counts the rows of this call. A parameter query calls once per parameter row, so its numbers
    // begin at 1 again each time.
    qint32 rowNumber = 0;
    ReadValue value;
    while (source.NextRow()) {
        ++rowNumber;
        qint32 recId = rowNumber;
        // The record number comes from the named column if one is set. A column number beyond the
        // result gives 0, without a raise.
        if (Command.RecIDField >= 0)
            recId = Command.RecIDField < columns ? source.Value(Command.RecIDField).toInt() : 0;
        sink.BeginRow(recId);
        RowGuard guard(sink);
        for (int c = 0; c < readColumns; ++c) {
            const Source& s = sources[static_cast<size_t>(c)];
            // Skips fields without a matching column and blob fields, whose content is read
            // through KDO_GetBlobData or as objects below.
            if (s.Column < 0 || s.Column >= columns || s.Letter == u'B')
                continue;
            // The same ReadValue serves all fields, so the former value has to go: for NULL the
            // source changes nothing, and the old text would be taken for the new one.
            value.Text.clear();
            value.View = QStringView();
            value.Latin1 = QLatin1StringView();
            if (!source.ReadText(s.Column, s.Letter, value))
                throw EKolvexError::CreateStrFmt(
                    0, u"The value of the column %s in row %d of the table %s cannot be read."_s,
                    {source.ColumnName(s.Column), rowNumber, TabName.isEmpty() ? u"-"_s : TabName});
            // Empty values are not passed on, so the receiver cannot tell NULL from an empty text.
            // The order of the tests matters because View may point into Text.
            if (!value.Text.isEmpty())
                sink.AddText(c, std::move(value.Text));
            else if (!value.View.isEmpty())
                sink.AddView(c, value.View);
            else if (!value.Latin1.isEmpty())
                sink.AddLatin1(c, value.Latin1);
        }
        if (blobColumn >= 0) {
            // An empty blob keeps its row, with an empty object, so rows and objects stay aligned.
            const QByteArray bytes = source.Value(blobColumn).toByteArray();
            TKOwned<TK_Kolvex> object = CreateClassByID(static_cast<quint16>(kBlobClassID));
            // Only filled values are loaded; an empty one leaves the object in the state
            // CreateClassByID gave it.
            if (!bytes.isEmpty()) {
                TKolvexStream stream(bytes);
                object->LoadKolvexClassFromStream(&stream);
            }
            // Until here the owner pointer frees the object if loading raises; release passes it
            // on to the collection.
            blobColl->Insert(object.release());
        }
        // Comes before EndRow, since from there on the row is no longer the guard's to cancel.
        guard.Done();
        sink.EndRow();
    }
}

} // namespace
} // namespace KDO_CommandSetExecution_impl

void TKDODatabase::ReadRows(QSqlQuery& Query, TKDO_DF_ReadCommand& Command, const QString& TabName)
{
    QueryRowSource source(Query);
    readRows(source, Command, TabName);
}

// Expands or reorders the command's structure to the statement's columns, as it asks.
void KDO_CommandSetExecution_impl::extendNativeStructure(const TKDOSQLiteStatement& stmt,
                                                         TKDO_DF_ReadCommand& Command)
{
    // In fixed order there is work only if the result has more columns than the definition has
    // fields. In free order the check is needed in any case, because it finds the positions.
    if (!Command.ExtendTabDef || !(Command.AllowAlternateOrder || Command.TabDef->Count() < stmt.ColumnCount()))
        return;
    TCheckTableOptions options = ctopt_ExpandStructure;
    if (Command.AllowAlternateOrder)
        options |= ctopt_AllowAlternateOrder;
    try {
        // Has to happen before the rows are read, as it relies on the first row and fills what
        // readRows uses.
        checkResultStructure(nativeColumns(stmt), *Command.TabDef, options);
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgStructure, {QString()});
    }
    // The number of fields may have grown, so "all" is now fixed at the new count. Numbers set by
    // the caller stay as they are.
    if (Command.ReadColumns == -1)
        Command.ReadColumns = static_cast<qint32>(Command.TabDef->Count());
}

void KDO_CommandSetExecution_impl::readNativeRows(TKDOSQLiteStatement& stmt, TKDO_DF_ReadCommand& Command,
                                                  const QString& TabName)
{
    NativeRowSource source(stmt);
    readRows(source, Command, TabName);
}

// Makes the list of values for the trace and for error texts; it never becomes part of a
// statement. The values "7" and an empty one give "7," and on the next line "NULL", which is also
// how BindValues treats an empty value.
QString TKDODatabase::ValueList(const QList<qint32>& Columns, const TKDO_DF_DataRecord& Record)
{
    QString list;
    for (qsizetype p = 0; p < Columns.size(); ++p) {
        if (p > 0)
            list += u',' + kCRLF;
        const QString value = Record.GetStringValue(Columns.at(p));
        list += value.isEmpty() ? u"NULL"_s : value;
    }
    return list;
}

// Works out the type of each placeholder once, so BindValues need not do it per row. The result
// points to fields of TabDef, which must live as long as it is used.
std::vector<TKDOParamType> TKDODatabase::ParamTypes(const TKDO_DF_TabDef& TabDef, const QList<qint32>& Columns)
{
    std::vector<TKDOParamType> types;
    types.reserve(static_cast<size_t>(Columns.size()));
    for (const qint32 column : Columns) {
        const TKDO_DF_FldEntry* entry = column >= 0 && column < TabDef.Count() ? TabDef.Field(column) : nullptr;
        // The type found in the database goes before the one derived from the letter. A parameter
        // without a field has no entry and counts as text.
        types.push_back({entry, entry ? (entry->FldBDETyp != 0 ? entry->FldBDETyp : typeOfLetter(*entry)) : quint8(1)});
    }
    return types;
}

// Sets one value per placeholder: position p takes the record's column Columns[p], converted by
// Types[p]. Both lists must come from the same command. A value that does not fit raises, and
// nothing is run with it.
void TKDODatabase::BindValues(IKDOValueBinder& Binder, const std::vector<TKDOParamType>& Types,
                              const QList<qint32>& Columns, const TKDO_DF_DataRecord& Record)
{
    const bool sqlite = FADOCon && FADOCon->IsSQLite();
    for (qsizetype p = 0; p < Columns.size(); ++p) {
        const int index = static_cast<int>(p);
        const qint32 column = Columns.at(p);
        // Rows are mostly filled in parameter order: look at the same position first.
        const TKDO_DF_ColEntry* cell = p < Record.Count() && Record.Entry(p)->Idx == column ? Record.Entry(p) : nullptr;
        // The cell is not at the expected place, so it is searched. A negative column has no cell
        // and becomes NULL.
        if (!cell && column >= 0) {
            const qsizetype position = Record.GetIdxOfIdx(column);
            cell = position >= 0 ? Record.Entry(position) : nullptr;
        }
        // A missing cell and an empty text both become NULL. Every placeholder gets a value in
        // this way, so none keeps the one of the former row.
        if (!cell || cell->HDat.isEmpty()) {
            Binder.BindNull(index);
            continue;
        }
        const QString& value = cell->HDat;
        const TKDO_DF_FldEntry* entry = Types[static_cast<size_t>(p)].Entry;
        if (!entry) {
            Binder.BindText(index, value);
            continue;
        }
        const quint8 type = Types[static_cast<size_t>(p)].Type;
        if (KDO_IsStringType(type)) {
            // A width of 0 sets no limit. Longer texts are refused here and not cut, so the
            // outcome does not depend on whether the database enforces the length.
            if (!(entry->FldType == u'M' && entry->FldUnits1 == 0) && entry->FldUnits1 > 0 &&
                value.size() > entry->FldUnits1)
                throw EKolvexError::CreateStrFmt(
                    0, u"The value %s is longer than the %d characters of the column %s."_s,
                    {value, static_cast<int>(entry->FldUnits1), entry->FldName});
            Binder.BindText(index, value);
        } else if (KDO_IsIntegerType(type) || type == 5) {
            qint64 n = 0;
            // The quick way covers plain digits. Other spellings go through a double and must be
            // whole: "1e3" is stored as 1000, "2.5" raises.
            bool ok = fastInteger(value, n);
            if (!ok) {
                const double d = value.trimmed().toDouble(&ok);
                ok = ok && d == static_cast<double>(static_cast<qlonglong>(d));
                n = static_cast<qlonglong>(d);
            }
            if (!ok)
                raiseConversion(value, entry->FldName);
            Binder.BindInteger(index, n);
        } else if (type == 8 || type == 37) {
            // The conversion to double only tests whether the text is a number; its result is not
            // used, so no digits are lost.
            bool ok = false;
            value.trimmed().toDouble(&ok);
            if (!ok)
                raiseConversion(value, entry->FldName);
            QString exact = KDO_NeutralNumberText(value);
            // Converted units can have more decimals than their column, so they are rounded here,
            // on the decimal digits.
            if (entry->UnitConversion())
                exact = roundedDecimalText(exact, entry->PhysicalFldUnits2());
            // Exact decimals are handed over as text, which spares them the detour through a
            // binary fraction.
            Binder.BindText(index, exact.isEmpty() ? u"0"_s : exact);
        } else if (KDO_IsFloatType(type)) {
            double d = 0;
            bool ok = fastDouble(value, d);
            if (!ok)
                d = value.trimmed().toDouble(&ok);
            if (!ok)
                raiseConversion(value, entry->FldName);
            // Unit-converted values are kept with the 4 decimals of their column.
            if (entry->UnitConversion()) {
                // With 4 decimals "0.12345" becomes 0.1235, because the written digit 5 decides
                // and not the binary number next to it. Only then is the text turned into a
                // double.
                const QString neutral = KDO_NeutralNumberText(value);
                if (!neutral.isEmpty())
                    d = roundedDecimalText(neutral, entry->PhysicalFldUnits2()).toDouble();
            }
            Binder.BindDouble(index, d);
        } else if (KDO_IsDateType(type)) {
            QDateTime dt;
            if (!parseNeutralDateTime(value, dt))
                raiseConversion(value, entry->FldName);
            // Only the zero date at midnight means "no date"; with a time of day it is stored.
            // SQLite gets texts with the year first, which sort by time: "07.03.2024 14:05" in a
            // date-time column becomes "2024-03-07 14:05:00". Other databases get real date and
            // time values.
            if (isZeroDate(dt.date()) && dt.time() == QTime(0, 0))
                Binder.BindNull(index);
            else if (sqlite)
                Binder.BindText(index, type == 9    ? dt.date().toString(u"yyyy-MM-dd"_s)
                                       : type == 10 ? dt.time().toString(u"HH:mm:ss"_s)
                                                    : dt.toString(u"yyyy-MM-dd HH:mm:ss"_s));
            else
                Binder.BindVariant(index, type == 9 ? QVariant(dt.date()) : type == 10 ? QVariant(dt.time()) : QVariant(dt));
        } else {
            // Types outside these groups are not stored from a record. Blob content is written by
            // KDO_PutBlobData.
            Binder.BindNull(index);
        }
    }
}

// Runs one read command in one of three ways: the list of tables, a query repeated for each
// parameter row, or a plain query. On SQLite the last two try the native statement first and use
// the Qt driver when it does not take the text.
void TKDODatabase::KDOINTReadCommand(TKDO_DF_ReadCommand& ReadCommand)
{
    CheckADOKind("IKDO4");
    TKDO_ADOConnection& con = Connection();
    TKDO_DF_SQLCmd& sqlCmd = *ReadCommand.SQLCmd;
    // The table names are delivered like a query result, one row per name with the name in column
    // 0 and the record number 0.
    if (sqlCmd.IsGetTableNames()) {
        traceCommand(u"GETTABLENAMES"_s);
        try {
            const QStringList names = con.TableNames();
            DataRecordSink records(*ReadCommand.DataRecords);
            IKDORowSink& sink = ReadCommand.RowSink ? *ReadCommand.RowSink : records;
            for (const QString& name : names) {
                sink.BeginRow(0);
                if (!name.isEmpty())
                    sink.AddView(0, name);
                sink.EndRow();
            }
        } catch (const std::exception& e) {
            traceFailure(e);
            RaiseADOErrors(e);
        }
        traceOK();
        return;
    }
    if (ReadCommand.DataRecords->Count() > 0) {
        // Parameter query: the parameter rows make way for the results.
        TKOwned<TKDO_DF_DataRecords> params = TKOwned<TKDO_DF_DataRecords>(new TKDO_DF_DataRecords());
        // DataRecords serves twice, first for the parameters and then for the results, so the
        // parameter rows must leave it before the first result arrives.
        for (qsizetype i = 0; i < ReadCommand.DataRecords->Count(); ++i)
            params->Add(ReadCommand.DataRecords->Record(i));
        // Emptied from the back. The records themselves live on in params, which is read for every
        // run below.
        while (ReadCommand.DataRecords->Count() > 0)
            ReadCommand.DataRecords->AtDelete(ReadCommand.DataRecords->Count() - 1);
        // CommandText holds the placeholders, ParamColumns names the record column for each of
        // them in the same order.
        const TKDO_ParamCommand paramCmd = sqlCmd.GenerateParamCmd();
        traceCommand(u"PARAMQUERY"_s, paramCmd.CommandText);
        // Stands outside the try block so that the catch can name the row that was being
        // processed.
        QString valueList = u"-"_s;
        try {
            if (con.IsSQLite() && con.NativeReads) {
                // The native statement, prepared once and run per parameter row; a text it does
                // not take runs through the driver, which then gives its own error.
                con.ClearErrors();
                TKDOSQLiteStatement native(con);
                // A false is no failure yet: the code goes on behind the block, with the errors
                // cleared.
                if (native.Prepare(paramCmd.CommandText)) {
                    const std::vector<TKDOParamType> types = ParamTypes(*ReadCommand.TabDef, paramCmd.ParamColumns);
                    for (qsizetype n = 0; n < params->Count(); ++n) {
                        valueList = ValueList(paramCmd.ParamColumns, *params->Record(n));
                        // The statement still stands in the former result, and SQLite accepts new
                        // values only after a reset.
                        native.Rewind();
                        BindValues(native, types, paramCmd.ParamColumns, *params->Record(n));
                        if (traceActive())
                            traceSQL(u"REC"_s + QString::number(n + 1).rightJustified(4, u'0') + u':' + valueList);
                        if (!native.Start())
                            RaiseADOErrors(EKolvexError::CreateStr(paramCmd.CommandText));
                        // The columns are the same for all runs, so the first one settles the
                        // structure.
                        if (n == 0)
                            extendNativeStructure(native, ReadCommand);
                        // The results of all parameter rows are added one after the other to the
                        // same receiver.
                        readNativeRows(native, ReadCommand, QString());
                        // An error while stepping ends the reading just like the last row does.
                        // Without this test a partial result would pass for a complete one.
                        if (native.Failed())
                            RaiseADOErrors(EKolvexError::CreateStr(paramCmd.CommandText));
                    }
                    traceOK();
                    return;
                }
                con.ClearErrors();
            }
            QSqlQuery query(con.Database());
            con.InitQuery(query);
            con.ClearErrors();
            // True, because the question marks of this text are placeholders and not part of the
            // SQL proper.
            if (ReadCommand.SingleStatement && !con.CheckSingleStatement(paramCmd.CommandText, true))
                RaiseADOErrors(EKolvexError::CreateStr(paramCmd.CommandText));
            if (!query.prepare(paramCmd.CommandText)) {
                con.SetError(query.lastError());
                RaiseADOErrors(EKolvexError::CreateStr(query.lastError().text()));
            }
            for (qsizetype n = 0; n < params->Count(); ++n) {
                valueList = ValueList(paramCmd.ParamColumns, *params->Record(n));
                QueryBinder binder(query);
                // The types are taken again for each run, since the first one may have filled in
                // FldBDETyp through CheckStructure.
                BindValues(binder, ParamTypes(*ReadCommand.TabDef, paramCmd.ParamColumns), paramCmd.ParamColumns,
                           *params->Record(n));
                if (traceActive())
                    traceSQL(u"REC"_s + QString::number(n + 1).rightJustified(4, u'0') + u':' + valueList);
                if (!query.exec()) {
                    con.SetError(query.lastError());
                    RaiseADOErrors(EKolvexError::CreateStr(query.lastError().text()));
                }
                // The same condition as in extendNativeStructure, here for the result of the Qt
                // driver; the two have to be changed together.
                if (n == 0 && ReadCommand.ExtendTabDef &&
                    (ReadCommand.AllowAlternateOrder || ReadCommand.TabDef->Count() < query.record().count())) {
                    TCheckTableOptions options = ctopt_ExpandStructure;
                    if (ReadCommand.AllowAlternateOrder)
                        options |= ctopt_AllowAlternateOrder;
                    try {
                        CheckStructure(query, *ReadCommand.TabDef, QString(), options);
                    } catch (const std::exception& e) {
                        ReraiseWithMessage(e, 2, kMsgStructure, {QString()});
                    }
                    if (ReadCommand.ReadColumns == -1)
                        ReadCommand.ReadColumns = static_cast<qint32>(ReadCommand.TabDef->Count());
                }
                ReadRows(query, ReadCommand, QString());
            }
        } catch (const std::exception& e) {
            traceFailure(e);
            // Adds the command and its values to the error, so the user sees which parameter row
            // failed; "-" if none was reached.
            reraiseLine(e, commandFailedLine(paramCmd.CommandText, valueList));
        }
        traceOK();
        return;
    }
    traceCommand(u"QUERY"_s, sqlCmd.SQLCmd);
    try {
        if (con.IsSQLite() && con.NativeReads) {
            // Read on the native statement; a text it does not take runs through the driver,
            // which then gives its own error.
            con.ClearErrors();
            TKDOSQLiteStatement native(con);
            // Open prepares and makes the first step. If it fails, its errors need no clearing
            // here, as OpenQuery and OpenSingleStatement both begin with that.
            if (native.Open(sqlCmd.SQLCmd)) {
                // Before the rows, while the statement still stands on the first one.
                extendNativeStructure(native, ReadCommand);
                readNativeRows(native, ReadCommand, QString());
                if (native.Failed())
                    RaiseADOErrors(EKolvexError::CreateStr(sqlCmd.SQLCmd));
                traceOK();
                return;
            }
        }
        QSqlQuery query(con.Database());
        // The stricter opening is used only on request; the difference is the check by the server
        // before the text runs.
        if (ReadCommand.SingleStatement)
            OpenSingleStatement(query, sqlCmd.SQLCmd);
        else
            OpenQuery(query, sqlCmd.SQLCmd);
        // Fits the definition to the result before ReadRows uses it, under the same condition as
        // on the native way.
        if (ReadCommand.ExtendTabDef &&
            (ReadCommand.AllowAlternateOrder || ReadCommand.TabDef->Count() < query.record().count())) {
            TCheckTableOptions options = ctopt_ExpandStructure;
            if (ReadCommand.AllowAlternateOrder)
                options |= ctopt_AllowAlternateOrder;
            try {
                CheckStructure(query, *ReadCommand.TabDef, QString(), options);
            } catch (const std::exception& e) {
                ReraiseWithMessage(e, 2, kMsgStructure, {QString()});
            }
            if (ReadCommand.ReadColumns == -1)
                ReadCommand.ReadColumns = static_cast<qint32>(ReadCommand.TabDef->Count());
        }
        ReadRows(query, ReadCommand, QString());
        query.finish();
    } catch (const std::exception& e) {
        traceFailure(e);
        reraiseLine(e, commandFailedLine(sqlCmd.SQLCmd, u"-"_s));
    }
    traceOK();
}

// Creates the table and then its indexes, one statement each. Called from KDO_DDLCommandSet it
// runs inside the set's transaction, so a failing index can be undone together with the table.
void TKDODatabase::KDOINTCreateTable(const QString& TabName, TKDO_DF_TabDef& TabDef)
{
    CheckADOKind("IKDO2");
    const QString qualified = KDO_GetDBTabName(TabName);
    traceCommand(u"CREATETABLE:"_s + qualified);
    try {
        RefuseAccessWrite();
        KDO_CheckQualifiedSQLName(qualified);
        // The plain name is checked in addition to the qualified one because the index names are
        // built from it.
        KDO_CheckSQLName(TabName);
        TKDO_ADOConnection& con = Connection();
        QString sql = u"CREATE TABLE "_s + qualified + u" ("_s;
        for (qsizetype i = 0; i < TabDef.Count(); ++i) {
            const TKDO_DF_FldEntry& entry = *TabDef.Field(i);
            KDO_CheckSQLName(entry.FldName);
            if (i > 0)
                sql += u", "_s;
            // The column type comes from the definitions of the database in use, so the same
            // fields give fitting types on each kind.
            sql += entry.FldName + u' ' + FDatabaseDefs->GetColumnType(entry);
        }
        sql += u')';
        traceSQL(sql);
        if (!con.Execute(sql))
            RaiseADOErrors(EKolvexError::CreateStr(sql));
        for (qsizetype i = 0; i < TabDef.Count(); ++i) {
            const TKDO_DF_FldEntry& entry = *TabDef.Field(i);
            // The options are single bits of FldOpt. Without the index bit the field is passed
            // over, also when the bit for unique values is set.
            if (!(entry.FldOpt & (1u << TKDO_DF_FldEntry::OptIndexed)))
                continue;
            // Numbered by the place of the field, not by counting indexes: in table T the third
            // field gets T_I3 even if it is the only indexed one.
            const QString indexName = TabName + u"_I"_s + QString::number(i + 1);
            const bool unique = entry.FldOpt & (1u << TKDO_DF_FldEntry::OptUnique);
            const QString indexSql = (unique ? u"CREATE UNIQUE INDEX "_s : u"CREATE INDEX "_s) + indexName + u" ON "_s +
                                     qualified + u" ("_s + entry.FldName + u')';
            traceSQL(indexSql);
            if (!con.Execute(indexSql))
                RaiseADOErrors(EKolvexError::CreateStr(indexSql));
        }
    } catch (const std::exception& e) {
        traceFailure(e);
        ReraiseWithMessage(e, 2, kMsgCreateTable, {qualified, FDatabaseName});
    }
    traceOK();
}

// The table must exist; a missing one raises like any other driver error.
void TKDODatabase::KDOINTDropTable(const QString& TabName)
{
    CheckADOKind("IKDO5");
    const QString qualified = KDO_GetDBTabName(TabName);
    traceCommand(u"DROPTABLE:"_s + qualified);
    try {
        RefuseAccessWrite();
        KDO_CheckQualifiedSQLName(qualified);
        const QString sql = u"DROP TABLE "_s + qualified;
        traceSQL(sql);
        if (!Connection().Execute(sql))
            RaiseADOErrors(EKolvexError::CreateStr(sql));
    } catch (const std::exception& e) {
        traceFailure(e);
        ReraiseWithMessage(e, 2, kMsgDropTable, {qualified, FDatabaseName});
    }
    traceOK();
}

// Removes the named columns. All names are checked before the first statement runs, so a bad one
// changes nothing.
void TKDODatabase::KDOINTDropFields(const QString& TabName, const TStringList& FieldNames)
{
    CheckADOKind("IKDO6");
    const QString qualified = KDO_GetDBTabName(TabName);
    traceCommand(u"DROPFIELDS:"_s, qualified);
    try {
        RefuseAccessWrite();
        KDO_CheckQualifiedSQLName(qualified);
        TKDO_ADOConnection& con = Connection();
        QStringList names;
        for (qsizetype i = 0; i < FieldNames.Count(); ++i) {
            KDO_CheckSQLName(FieldNames.Strings(i));
            names.append(FieldNames.Strings(i));
        }
        // The kinds of database differ in how many columns a statement may drop: SQLite takes one
        // per ALTER TABLE, PostgreSQL wants the clause repeated for each column, and the others
        // get one clause with a list of names. For A and B these are two statements, one with two
        // clauses, and one ending in "A,B".
        const QString clause = FDatabaseDefs->FDDLDROPCOLUMN;
        QStringList statements;
        if (con.IsSQLite()) {
            for (const QString& name : std::as_const(names))
                statements.append(u"ALTER TABLE "_s + qualified + u' ' + clause + u' ' + name);
        } else if (con.IsPostgreSQL()) {
            QStringList parts;
            for (const QString& name : std::as_const(names))
                parts.append(clause + u' ' + name);
            statements.append(u"ALTER TABLE "_s + qualified + u' ' + parts.join(u", "_s));
        } else {
            statements.append(u"ALTER TABLE "_s + qualified + u' ' + clause + u' ' + names.join(u','));
        }
        for (const QString& sql : std::as_const(statements)) {
            traceSQL(sql);
            if (!con.Execute(sql))
                RaiseADOErrors(EKolvexError::CreateStr(sql));
        }
    } catch (const std::exception& e) {
        traceFailure(e);
        ReraiseWithMessage(e, 2, kMsgDropFields, {qualified});
    }
    traceOK();
}

// Adds the first field of the command's definition to the table; further fields are not looked at.
void TKDODatabase::KDOINTAddField(TKDO_DF_DDLCommand& Command)
{
    CheckADOKind("IKDO11");
    const QString qualified = KDO_GetDBTabName(Command.TableName);
    const TKDO_DF_FldEntry* entry = Command.TabDef->Count() > 0 ? Command.TabDef->Field(0) : nullptr;
    const QString fieldName = entry ? entry->FldName : QString();
    traceCommand(u"ALTERTABLE:"_s + qualified);
    try {
        RefuseAccessWrite();
        KDO_CheckQualifiedSQLName(qualified);
        KDO_CheckSQLName(fieldName);
        const QString sql = u"ALTER TABLE "_s + qualified + u' ' + FDatabaseDefs->FDDLADDCOLUMN + u' ' + fieldName +
                            u' ' + FDatabaseDefs->GetColumnType(*entry);
        traceSQL(sql);
        if (!Connection().Execute(sql))
            RaiseADOErrors(EKolvexError::CreateStr(sql));
    } catch (const std::exception& e) {
        traceFailure(e);
        ReraiseWithMessage(e, 2, kMsgAddField, {fieldName, qualified});
    }
    traceOK();
}

// Changes the type of a column to that of the first field in the definition. The name stays, so
// the field must carry the name of an existing column.
void TKDODatabase::KDOINTModifyField(TKDO_DF_DDLCommand& Command)
{
    CheckADOKind("IKDO12");
    const QString qualified = KDO_GetDBTabName(Command.TableName);
    const TKDO_DF_FldEntry* entry = Command.TabDef->Count() > 0 ? Command.TabDef->Field(0) : nullptr;
    const QString fieldName = entry ? entry->FldName : QString();
    traceCommand(u"ALTERTABLE:"_s + qualified);
    try {
        RefuseAccessWrite();
        KDO_CheckQualifiedSQLName(qualified);
        KDO_CheckSQLName(fieldName);
        const QString type = FDatabaseDefs->GetColumnType(*entry);
        TKDO_ADOConnection& con = Connection();
        // The other databases have a clause for this; on SQLite the whole table is written anew.
        if (con.IsSQLite()) {
            RebuildSQLiteTable(qualified, fieldName, type);
        } else {
            const QString clause = FDatabaseDefs->FDDLALTERCOLUMN;
            // The clause can be a pattern or a mere beginning. One such as "ALTER COLUMN %s TYPE
            // %s" gets name and type filled in, one without "%s" gets both appended in this order.
            const QString change = clause.contains(u"%s", Qt::CaseInsensitive)
                                       ? FormatMessagePattern(clause, {fieldName, type})
                                       : clause + u' ' + fieldName + u' ' + type;
            const QString sql = u"ALTER TABLE "_s + qualified + u' ' + change;
            traceSQL(sql);
            if (!con.Execute(sql))
                RaiseADOErrors(EKolvexError::CreateStr(sql));
        }
    } catch (const std::exception& e) {
        traceFailure(e);
        ReraiseWithMessage(e, 2, kMsgModifyField, {fieldName, qualified});
    }
    traceOK();
}

void TKDODatabase::RebuildSQLiteTable(const QString& TabName, const QString& FieldName, const QString& FieldType)
{
    // SQLite cannot change a column: a new table with the changed column takes the rows, then
    // replaces the old one and gets its indexes again, all inside one transaction.
    TKDO_ADOConnection& con = Connection();
    // Shorthand that does not return. The text passed in shows up only if the driver recorded no
    // error.
    auto fail = [this](const QString& sql) { RaiseADOErrors(EKolvexError::CreateStr(sql)); };
    QSqlQuery info(con.Database());
    con.InitQuery(info);
    if (!info.exec(u"PRAGMA table_info("_s + TabName + u')')) {
        con.SetError(info.lastError());
        fail(TabName);
    }
    QStringList columns;
    QStringList definitions;
    bool found = false;
    while (info.next()) {
        const QString name = info.value(1).toString();
        QString type = info.value(2).toString();
        // Only the type of the wanted column is exchanged; NOT NULL and the default are carried
        // over for it as for the others.
        if (name.compare(FieldName, Qt::CaseInsensitive) == 0) {
            type = FieldType;
            found = true;
        }
        QString definition = name + u' ' + type;
        if (info.value(3).toInt() != 0)
            definition += u" NOT NULL"_s;
        // SQLite gives the default as the text of its expression, so it can be put into the new
        // definition unchanged.
        if (!info.value(4).isNull())
            definition += u" DEFAULT "_s + info.value(4).toString();
        columns.append(name);
        definitions.append(definition);
    }
    // Ends the reading. SQLite refuses to drop a table while a statement is still reading from it.
    info.finish();
    if (!found) {
        // No driver error belongs to this case, so old ones are removed and the list is written by
        // hand in the form RaiseADOErrors uses, under the number for an unknown column.
        con.ClearErrors();
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + FieldName});
    }
    QStringList indexes;
    QSqlQuery master(con.Database());
    con.InitQuery(master);
    // Must be read before the table is dropped, since its indexes vanish with it. Entries without
    // sql are the ones SQLite makes itself for constraints; they cannot be created by a statement.
    master.prepare(u"SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL"_s);
    master.bindValue(0, TabName);
    if (!master.exec()) {
        con.SetError(master.lastError());
        fail(TabName);
    }
    while (master.next())
        indexes.append(master.value(0).toString());
    master.finish();
    const QString temp = TabName + u"_KDOREBUILD"_s;
    // The order matters: the rows are copied before the old table goes, and the name must be free
    // before the new table can take it. Columns are listed by name on both sides of the copy, so
    // their order cannot slip.
    QStringList statements = {
        u"CREATE TABLE "_s + temp + u" ("_s + definitions.join(u", "_s) + u')',
        u"INSERT INTO "_s + temp + u" ("_s + columns.join(u", "_s) + u") SELECT "_s + columns.join(u", "_s) + u" FROM "_s +
            TabName,
        u"DROP TABLE "_s + TabName,
        u"ALTER TABLE "_s + temp + u" RENAME TO "_s + TabName,
    };
    // Put last because the index texts name the table by its final name, and because filling the
    // table is quicker without them.
    statements += indexes;
    // Inside a DDL command set this is a level below the set's own transaction, so a failure
    // undoes just the rebuild.
    con.BeginTransaction(true);
    try {
        for (const QString& sql : std::as_const(statements)) {
            traceSQL(sql);
            if (!con.Execute(sql))
                fail(sql);
        }
        // Stands inside the try block, so that a refused commit is rolled back too.
        con.Commit();
    } catch (...) {
        con.Rollback();
        throw;
    }
}

// The view's name is checked, while SQL is taken over as it is behind AS; the caller answers for
// its content.
void TKDODatabase::KDOINTCreateView(const QString& ViewName, const QString& SQL)
{
    CheckADOKind("IKDO10");
    const QString qualified = KDO_GetDBTabName(ViewName);
    traceCommand(u"CREATEVIEW:"_s + qualified);
    try {
        RefuseAccessWrite();
        KDO_CheckQualifiedSQLName(qualified);
        const QString sql = u"CREATE VIEW "_s + qualified + u" AS "_s + SQL;
        traceSQL(sql);
        if (!Connection().Execute(sql))
            RaiseADOErrors(EKolvexError::CreateStr(sql));
    } catch (const std::exception& e) {
        traceFailure(e);
        ReraiseWithMessage(e, 2, kMsgCreateView, {qualified, FDatabaseName});
    }
    traceOK();
}

// ---------------------------------------------------------------------------------------------
// Command sets

void TKDODatabase::KDO_ReadCommandSet(TKDO_DF_ReadCommandSet& ReadCommandSet)
{
    // This kind of database is not handled here, and the set stays as it is without an error.
    // Other kinds without a connection raise from the first command on.
    if (FDatabaseType == KolvexServer_DataBase)
        return;
    // Destroyed in reverse order: the end line of the trace is written first, then the cursor is
    // reset, both after commit or rollback.
    BusyCursor busy;
    SetFrame frame(TKDOSQLTrace::ReadCommandSet, FDatabaseType, FDatabaseName);
    const bool transaction = FDatabaseType == ADO_DataBase;
    // False: reading does not take SQLite's write lock, so it does not block writers from the
    // start.
    if (transaction)
        Connection().BeginTransaction(false);
    try {
        for (qsizetype i = 0; i < ReadCommandSet.Count(); ++i)
            KDOINTReadCommand(*ReadCommandSet.Command(i));
    } catch (...) {
        // Rollback does not raise, so the exception passed on is the one that caused the trouble.
        if (transaction)
            Connection().Rollback();
        throw;
    }
    if (transaction)
        Connection().Commit();
}

// Chooses the method for one command and records the outcome in it. TabExists and StrCheckOK are
// set only behind the call that proves them, so after a raise they show how far the command came.
void TKDODatabase::RunDDLCommand(TKDO_DF_DDLCommand& Command, const TStringList* AList)
{
    TCheckTableOptions options;
    if (Command.ExtendTabDef)
        options |= ctopt_ExpandStructure;
    if (Command.AllowAlternateOrder)
        options |= ctopt_AllowAlternateOrder;
    switch (Command.DDLAction) {
    case tddl_Exists:
        Command.TabExists = KDOINTTableExists(Command.TableName);
        break;
    case tddl_Check:
        KDOINTCheckTable(Command.TableName, *Command.TabDef, options);
        Command.TabExists = true;
        Command.StrCheckOK = true;
        break;
    case tddl_CheckOrCreate:
        // An existing table is only compared with the definition. If it is missing, the case runs
        // on into the creation below.
        if (KDOINTTableExists(Command.TableName)) {
            Command.TabExists = true;
            KDOINTCheckTable(Command.TableName, *Command.TabDef, options);
            Command.StrCheckOK = true;
            break;
        }
        [[fallthrough]];
    case tddl_Create:
        KDOINTCreateTable(Command.TableName, *Command.TabDef);
        Command.TabExists = true;
        // The new table is checked as well, since this fills the positions and real types into
        // TabDef for later commands.
        KDOINTCheckTable(Command.TableName, *Command.TabDef, options);
        Command.StrCheckOK = true;
        break;
    case tddl_Delete:
        KDOINTDropTable(Command.TableName);
        break;
    case tddl_DropFields: {
        // Used when the caller passes no list of names.
        TStringList empty;
        KDOINTDropFields(Command.TableName, AList ? *AList : empty);
        break;
    }
    case tddl_AddField:
        KDOINTAddField(Command);
        break;
    case tddl_ModifyField:
        KDOINTModifyField(Command);
        break;
    case tddl_unknown:
        break;
    }
}

void TKDODatabase::KDO_DDLCommandSet(TKDO_DF_DDLCommandSet& DDLCommandSet, const TStringList* AList)
{
    if (FDatabaseType == KolvexServer_DataBase)
        return;
    BusyCursor busy;
    SetFrame frame(TKDOSQLTrace::DDLCommandSet, FDatabaseType, FDatabaseName);
    const bool transaction = FDatabaseType == ADO_DataBase;
    // True: on SQLite the write lock is taken at once, not in the middle of the set.
    if (transaction)
        Connection().BeginTransaction(true);
    try {
        for (qsizetype i = 0; i < DDLCommandSet.Count(); ++i) {
            TKDO_DF_DDLCommand& command = *DDLCommandSet.Command(i);
            // A command that may raise ends the whole set: the outer catch undoes the commands
            // before it too.
            if (command.RaiseException) {
                RunDDLCommand(command, AList);
                continue;
            }
            // A swallowed failure must not abort the set's transaction.
            if (transaction)
                Connection().GuardBegin();
            // Failures in here are dropped on purpose. The caller sees them only by TabExists and
            // StrCheckOK, and the set goes on with the next command.
            try {
                RunDDLCommand(command, AList);
                if (transaction)
                    Connection().GuardEnd(false);
            } catch (const std::exception&) {
                // Goes back to the savepoint on PostgreSQL, so that the commands before this one
                // remain valid and can still be committed.
                if (transaction)
                    Connection().GuardEnd(true);
            }
        }
    } catch (...) {
        if (transaction)
            Connection().Rollback();
        throw;
    }
    if (transaction)
        Connection().Commit();
}

// Runs all commands in one transaction: either the whole set is stored or nothing of it. Each
// command is prepared once and run for each of its rows.
void TKDODatabase::KDO_ExecuteCommandSet(TKDO_DF_ExecuteCommandSet& ExecuteCommandSet)
{
    if (FDatabaseType != ADO_DataBase)
        return;
    BusyCursor busy;
    SetFrame frame(TKDOSQLTrace::ExecCommandSet, FDatabaseType, FDatabaseName);
    TKDO_ADOConnection& con = Connection();
    if (con.IsAccess()) {
        // Access files are refused before a transaction begins. The text of the first command
        // serves to show in the message what was attempted; an empty set is refused as well, with
        // an empty text.
        const QString text = ExecuteCommandSet.Count() > 0 ? ExecuteCommandSet.Command(0)->SQLCmd->SQLCmd : QString();
        try {
            RefuseAccessWrite();
        } catch (const std::exception& e) {
            reraiseLine(e, commandFailedLine(text, u"-"_s));
        }
    }
    // The query outlives the rollback: PostgreSQL frees its prepared statement only then.
    QSqlQuery query(con.Database());
    con.InitQuery(query);
    con.BeginTransaction(true);
    try {
        QueryBinder queryBinder(query);
        // Declared inside the try block, in contrast to the query: it is gone, and its statement
        // finished, before the rollback in the catch runs.
        std::unique_ptr<TKDOSQLiteStatement> native;
        if (con.IsSQLite())
            native = std::make_unique<TKDOSQLiteStatement>(con);
        // BindValues knows only the interface, so one reference serves both ways. The cast gives
        // both branches a common type.
        IKDOValueBinder& binder = native ? static_cast<IKDOValueBinder&>(*native) : queryBinder;
        for (qsizetype i = 0; i < ExecuteCommandSet.Count(); ++i) {
            TKDO_DF_ExecuteCommand& command = *ExecuteCommandSet.Command(i);
            const TKDO_ParamCommand paramCmd = command.SQLCmd->GenerateParamCmd();
            traceCommand(u"EXECUTE"_s, paramCmd.CommandText);
            const qsizetype rows = command.DataRecords->Count();
            // Declared outside the inner try block so that the catch can tell which row failed.
            qsizetype n = 0;
            try {
                con.ClearErrors();
                const bool prepared = native ? native->Prepare(paramCmd.CommandText) : query.prepare(paramCmd.CommandText);
                if (!prepared) {
                    // The native statement records its errors in the connection itself; for the Qt
                    // query this has to be done by hand, here and after running.
                    if (!native)
                        con.SetError(query.lastError());
                    RaiseADOErrors(EKolvexError::CreateStr(paramCmd.CommandText));
                }
                // Asked once per command, as the value list for each row would be costly.
                const bool trace = traceActive();
                const std::vector<TKDOParamType> types = ParamTypes(*command.TabDef, paramCmd.ParamColumns);
                // A command without rows still runs once, with nothing bound: 0 rows give 1 run, 3
                // rows give 3.
                for (n = 0; n < qMax<qsizetype>(rows, 1); ++n) {
                    if (rows > 0) {
                        const TKDO_DF_DataRecord& record = *command.DataRecords->Record(n);
                        BindValues(binder, types, paramCmd.ParamColumns, record);
                        if (trace)
                            traceSQL(ValueList(paramCmd.ParamColumns, record));
                    }
                    const bool executed = native ? native->Execute() : query.exec();
                    if (!executed) {
                        if (!native)
                            con.SetError(query.lastError());
                        RaiseADOErrors(EKolvexError::CreateStr(paramCmd.CommandText));
                    }
                }
                // Releases the result before the query is prepared for the next command.
                query.finish();
            } catch (const std::exception& e) {
                traceFailure(e);
                // If preparing failed, n is still 0 and the first row is shown. Without rows there
                // is nothing to list.
                const QString valueList = rows > 0 && n < rows ? ValueList(paramCmd.ParamColumns, *command.DataRecords->Record(n))
                                                               : u"-"_s;
                reraiseLine(e, commandFailedLine(paramCmd.CommandText, valueList));
            }
            traceOK();
        }
    } catch (...) {
        con.Rollback();
        throw;
    }
    // Outside the try block: reached only when each command has succeeded.
    con.Commit();
}

// Reads the first column of the first row into the stream. True means that a row was found, not
// that there is content: a NULL blob empties the stream, and a column of another type leaves it as
// it was.
bool TKDODatabase::KDO_GetBlobData(const QString& SQLCmd, TKolvexStream& TheBlob)
{
    if (FDatabaseType != ADO_DataBase)
        return false;
    BusyCursor busy;
    SetFrame frame(TKDOSQLTrace::ReadBlob, FDatabaseType, FDatabaseName);
    traceSQL(SQLCmd);
    TKDO_ADOConnection& con = Connection();
    con.BeginTransaction(false);
    bool result = false;
    try {
        QSqlQuery query(con.Database());
        OpenQuery(query, SQLCmd);
        if (query.next()) {
            result = true;
            if (KDO_IsBlobType(KDO_ResultColumnType(con, query, 0).BDEType)) {
                TheBlob.Clear();
                const QByteArray bytes = query.value(0).toByteArray();
                TheBlob.write(bytes);
                // Writing has moved the position to the end; a reader expects to start at the
                // beginning.
                TheBlob.SetPosition(0);
            }
        }
        // The result is closed before the transaction ends.
        query.finish();
    } catch (...) {
        con.Rollback();
        throw;
    }
    con.Commit();
    return result;
}

void TKDODatabase::KDO_PutBlobData(const QString& SQLTabName, const QString& FldName, const QString& Clausel,
                                   quint8 FldTyp, TKolvexStream& TheBlob)
{
    // The condition has no parameters in this form, so the list of values is empty.
    KDO_PutBlobData(SQLTabName, FldName, Clausel, QVariantList(), FldTyp, TheBlob);
}

namespace KDO_CommandSetExecution_impl {
namespace {

// Binds Values[n] to every parameter named ":P" + n, from the position From on.
void bindNamedValues(QSqlQuery& query, const TKDO_ParamCommand& command, const QVariantList& values, int from)
{
    // The k-th placeholder takes the value whose number stands in ParamColumns[k]. For ":P1"
    // before ":P0" the list is 1, 0, so position 0 gets the second value. A number outside the
    // list of values binds NULL.
    for (qsizetype k = from; k < command.ParamColumns.size(); ++k) {
        const qint32 column = command.ParamColumns.at(k);
        query.bindValue(int(k), column >= 0 && column < values.size() ? values.at(column) : QVariant());
    }
}

} // namespace
} // namespace KDO_CommandSetExecution_impl

// The same reading as the form without values, with the parameters in the text replaced by
// placeholders first. The return value and the treatment of the stream are the same.
bool TKDODatabase::KDO_GetBlobData(const QString& SQLCmd, const QVariantList& Values, TKolvexStream& TheBlob)
{
    if (FDatabaseType != ADO_DataBase)
        return false;
    BusyCursor busy;
    SetFrame frame(TKDOSQLTrace::ReadBlob, FDatabaseType, FDatabaseName);
    TKDO_DF_SQLCmd cmd(SQLCmd);
    const TKDO_ParamCommand paramCmd = cmd.GenerateParamCmd();
    traceSQL(paramCmd.CommandText);
    TKDO_ADOConnection& con = Connection();
    con.BeginTransaction(false);
    bool result = false;
    try {
        QSqlQuery query(con.Database());
        // Only preparing and running are wrapped with the message about the query, as OpenQuery
        // does it. It shows the caller's text, not the one with placeholders.
        try {
            con.InitQuery(query);
            con.ClearErrors();
            if (!query.prepare(paramCmd.CommandText)) {
                con.SetError(query.lastError());
                RaiseADOErrors(EKolvexError::CreateStr(query.lastError().text()));
            }
            KDO_CommandSetExecution_impl::bindNamedValues(query, paramCmd, Values, 0);
            if (!query.exec()) {
                con.SetError(query.lastError());
                RaiseADOErrors(EKolvexError::CreateStr(query.lastError().text()));
            }
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 2, kMsgQueryNotOpened, {SQLCmd, FDatabaseName});
        }
        if (query.next()) {
            result = true;
            if (KDO_IsBlobType(KDO_ResultColumnType(con, query, 0).BDEType)) {
                TheBlob.Clear();
                TheBlob.write(query.value(0).toByteArray());
                TheBlob.SetPosition(0);
            }
        }
        query.finish();
    } catch (...) {
        con.Rollback();
        throw;
    }
    con.Commit();
    return result;
}

// Replaces a blob column in the rows the condition selects. Names are checked, the condition goes
// into the statement as text, and blob and condition values are bound. A condition that matches no
// row ends without an error.
void TKDODatabase::KDO_PutBlobData(const QString& SQLTabName, const QString& FldName, const QString& Clausel,
                                   const QVariantList& ClauselValues, quint8 FldTyp, TKolvexStream& TheBlob)
{
    Q_UNUSED(FldTyp);
    if (FDatabaseType != ADO_DataBase)
        return;
    BusyCursor busy;
    SetFrame frame(TKDOSQLTrace::WriteBlob, FDatabaseType, FDatabaseName);
    TKDO_ADOConnection& con = Connection();
    // This and the name checks stand before the transaction, so a refusal has nothing to undo.
    RefuseAccessWrite();
    KDO_CheckQualifiedSQLName(SQLTabName);
    KDO_CheckSQLName(FldName);
    // The blob takes the first parameter; the condition's parameters follow by their names.
    TKDO_DF_SQLCmd cmd(u"UPDATE "_s + SQLTabName + u" SET "_s + FldName + u"=? "_s + u" WHERE "_s + Clausel);
    TKDO_ParamCommand paramCmd = cmd.GenerateParamCmd();
    traceSQL(paramCmd.CommandText);
    con.BeginTransaction(true);
    try {
        QSqlQuery query(con.Database());
        con.InitQuery(query);
        con.ClearErrors();
        if (!query.prepare(paramCmd.CommandText)) {
            con.SetError(query.lastError());
            RaiseADOErrors(EKolvexError::CreateStr(query.lastError().text()));
        }
        // Position 0 is the "=?" of the SET part, which always comes first in the text.
        query.bindValue(0, TheBlob.Bytes());
        // ParamColumns lists just the named parameters of the condition, while the blob occupies
        // position 0. The added entry moves them by one: a lone ":P0" is then found at index 1,
        // the position of its placeholder. The -1 itself is never bound, as binding starts at 1.
        paramCmd.ParamColumns.prepend(-1);
        KDO_CommandSetExecution_impl::bindNamedValues(query, paramCmd, ClauselValues, 1);
        if (!query.exec()) {
            con.SetError(query.lastError());
            RaiseADOErrors(EKolvexError::CreateStr(query.lastError().text()));
        }
    } catch (...) {
        con.Rollback();
        throw;
    }
    con.Commit();
}
