#pragma once

#include "db/connection/KDO_DatabaseTypes.h"

#include <QtCore/QRecursiveMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The SQL trace: an optional in-memory protocol of everything the database layer sends to the
// databases, one for all databases. Off (no list) until KDO_TraceStart, off again after
// KDO_TraceSave. While the trace is off, or suspended, every operation returns at once and the
// trace never raises (except for a failing save).
//
// The trace object is created and freed explicitly (InitKDOSQLTrace, FreeKDOSQLTrace); while it
// exists it receives the exceptions the error dialog reports (KDO_TraceException of the helper
// library). Entries may hold several lines joined by CR LF; an empty line is an empty entry.
// Every operation is serialised: worker threads with connections of their own (the map-layer
// loader) trace beside the user-interface thread, their entries interleaving by operation.
//
// Line forms: a time stamp is "yyyy-mm-dd hh:nn:ss:zzz"; a duration the time-of-day part of a
// difference as "hh:nn:ss:zzz" (days dropped); wrapped text is cut at 80 columns, each of its
// lines separately, joined with CR LF.
class TKDOSQLTrace {
public:
    // Now as a date-time value, and the allocated memory; replaceable for tests.
    using TClock = std::function<double()>;
    using TMemoryGauge = std::function<quint64()>;

    TKDOSQLTrace();

    // Empties the list or creates it; counter 0; memory mark = allocated memory; time mark = now.
    void Start();
    // When the list is present and the name is not empty, the list is written to the file as
    // UTF-8 text (each entry followed by CR LF, through a temporary file renamed over the
    // target); then the list is freed, which switches the trace off. A failing write raises
    // EKolvexError 1709 and keeps the list.
    void Save(const QString& FileName);
    // The list is present and the trace is not suspended.
    bool Active() const;
    bool IsOn() const;
    // The entries; empty while the trace is off.
    QStringList Lines() const;
    qint32 CommandCounter() const;

    bool Suspended() const;
    void SetSuspended(bool Value);

    // The exception's lines: for the program's exception its detail lines from the last to the
    // first, for any other its message; then an empty line.
    void TraceException(const std::exception& E);

    // The counter is increased first; "__________", the counter with at least 5 digits, "__",
    // "BEGIN:", the set name, "ADO:" or "REM:" by the kind (nothing for the invalid kind),
    // "____" and the database name; an empty line.
    void TraceBegin(const QString& SetName, TKDO_DataBaseType Kind, const QString& DatabaseName);
    // An empty line; 19 "_", "END:" and the set name; an empty line.
    void TraceEnd(const QString& SetName);
    // The command start time becomes now; the time stamp, 4 blanks, the name and ":"; an empty
    // line; the extra text wrapped when it is not empty.
    void TraceCommand(const QString& CommandName, const QString& ExtraText);
    // The text wrapped; an empty line.
    void TraceSQL(const QString& Text);
    // An empty line; "OK:  " with the duration since the command start and, with a result text,
    // "    -> " and the text; 35 "_"; an empty line.
    void TraceOK(const QString& ResultText = QString());
    // An empty line; "EXCEPTION:  " with the duration since the command start; an empty line;
    // the exception's lines as TraceException adds them.
    void TraceFailure(const std::exception& E);
    // One line: "NOTE: " and the text with its line breaks as blanks (a failure the caller
    // passes over, so that the trace names it).
    void TraceNote(const QString& Text);
    // "TIME: " with the duration since the time mark; the time mark becomes now.
    void KDO_LOGTime();
    // "MEM: ", the time of day of now in the duration form, "  -  ", the allocated memory,
    // "  -  " and its difference to the memory mark; an empty line; the mark becomes the
    // allocated memory.
    void KDO_LOGMemory();

    void SetClock(TClock Clock);
    void SetMemoryGauge(TMemoryGauge Gauge);

    // Set names, command names and result texts of the database layer.
    static const QString ReadCommandSet;     // "READCMDSET:"
    static const QString DDLCommandSet;      // "DDLCMDSET:"
    static const QString ExecCommandSet;     // "EXECCMDSET:"
    static const QString ReadBlob;           // "READBLOB:"
    static const QString WriteBlob;          // "WRITEBLOB:"
    static const QString ResultTrue;         // "RESULT:TRUE"
    static const QString ResultFalse;        // "RESULT:FALSE"

private:
    void Add(const QString& Line) { FLines->append(Line); }

    mutable QRecursiveMutex FMutex;
    double Now() const;
    quint64 Memory() const;

    std::optional<QStringList> FLines;
    qint32 FCounter = 0;
    quint64 FMemoryMark = 0;
    double FTimeMark = 0;
    double FCommandStart = 0;
    bool FSuspended = false;
    TClock FClock;
    TMemoryGauge FMemoryGauge;
};

// The process-wide trace: InitKDOSQLTrace creates it (a previous one is freed first) and
// installs its exception writer into the helper library's trace hook; FreeKDOSQLTrace removes
// both. KDOSQLTrace is null while there is none.
void InitKDOSQLTrace();
void FreeKDOSQLTrace();
TKDOSQLTrace* KDOSQLTrace();

// The operations of the global trace; nothing (false) while there is none.
void KDO_TraceStart();
void KDO_TraceSave(const QString& FileName);
bool KDO_TraceActive();
// TraceNote of the global trace with the text and the exception's message.
void KDO_TraceNote(const QString& Text, const std::exception& E);
bool KDO_TraceSuspended();

// Sets KDO_TraceSuspended for its lifetime, around reads that are not to appear in the trace,
// and restores the previous state on every exit.
class TKDOTraceSuspendGuard {
public:
    TKDOTraceSuspendGuard();
    ~TKDOTraceSuspendGuard();
    TKDOTraceSuspendGuard(const TKDOTraceSuspendGuard&) = delete;
    TKDOTraceSuspendGuard& operator=(const TKDOTraceSuspendGuard&) = delete;

private:
    bool FPrevious = false;
};
