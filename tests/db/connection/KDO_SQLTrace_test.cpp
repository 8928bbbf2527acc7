/*
 * Compares the protocol of the SQL trace entry by entry with expected lists. The fixture creates
 * the global trace object and replaces its clock and memory gauge by plain fields, so elapsed
 * times come from assigning those fields between calls. A test starts the trace, reports begin,
 * command, outcome and end in that order, and reads the result with Lines(). Further tests cover
 * suspension, numbering, saving, the exception hook and several threads writing at once.
 */
#include "db/connection/KDO_SQLTrace.h"

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "tests/db/connection/KDO_Connection_fixture.h"
#include "ui/forms/files/KolvexTraceHook.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace KDO_SQLTrace_test {
namespace {

// Gives a moment in March 2026 as encoded date plus encoded time. The default day 5 is the
// 2026-03-05 seen in the expected command headers.
double At(int hour, int minute, int second, int msec, int day = 5)
{
    double date = 0;
    double time = 0;
    EXPECT_TRUE(TryEncodeDate(2026, 3, day, date));
    EXPECT_TRUE(TryEncodeTime(hour, minute, second, msec, time));
    return date + time;
}

class SQLTraceTest : public ConnectionFixture {
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        // KDOSQLTrace() returns null without a trace object, so creation has to come before the
        // pointer is fetched.
        InitKDOSQLTrace();
        Trace = KDOSQLTrace();
        ASSERT_NE(Trace, nullptr);
        // The lambdas read the fixture's fields at each call, so a test moves the time by
        // assigning Now. They hold this, which is why the trace is freed in TearDown while the
        // fixture still exists.
        Trace->SetClock([this] { return Now; });
        Trace->SetMemoryGauge([this] { return Memory; });
    }
    void TearDown() override
    {
        // The hook test has already freed the trace when it gets here, so this call must also work
        // with nothing left to free.
        FreeKDOSQLTrace();
        ConnectionFixture::TearDown();
    }

    // Borrowed from the global trace; invalid once FreeKDOSQLTrace has run.
    TKDOSQLTrace* Trace = nullptr;
    double Now = At(12, 0, 0, 0);
    quint64 Memory = 1000;
};

TEST_F(SQLTraceTest, AReadSetWithOnePlainQueryGivesItsLinesInOrder)
{
    const QString sql = QStringLiteral("SELECT ID, NAME, PRJID, INVID, DESCRIPTION, CREATED, CHANGED, OWNER FROM KOLVEX_LOC_LOCREG "
                                       "WHERE PRJID = 'P00001' ORDER BY ID");
    KDO_TraceStart();
    Trace->TraceBegin(TKDOSQLTrace::ReadCommandSet, ADO_DataBase, QStringLiteral("MyDB"));
    Trace->TraceCommand(QStringLiteral("QUERY"), sql);
    // The step of 1.25 seconds between command and outcome is what the OK line reports as
    // 00:00:01:250.
    Now = At(12, 0, 1, 250);
    Trace->TraceOK();
    Trace->TraceEnd(TKDOSQLTrace::ReadCommandSet);
    // One list entry may hold several text lines: the wrapped query is a single string with a CR
    // LF in it. The break comes after a blank, here after 73 characters, where the next word would
    // have made it 90. Empty strings are separate entries and count in the comparison.
    const QStringList expected = {
        QStringLiteral("__________00001__BEGIN:READCMDSET:ADO:____MyDB"),
        QString(),
        QStringLiteral("2026-03-05 12:00:00:000    QUERY:"),
        QString(),
        QStringLiteral("SELECT ID, NAME, PRJID, INVID, DESCRIPTION, CREATED, CHANGED, OWNER FROM \r\n"
                       "KOLVEX_LOC_LOCREG WHERE PRJID = 'P00001' ORDER BY ID"),
        QString(),
        QStringLiteral("OK:  00:00:01:250"),
        QString(35, u'_'),
        QString(),
        QString(),
        QStringLiteral("___________________END:READCMDSET:"),
        QString(),
    };
    EXPECT_EQ(Trace->Lines(), expected);
}

// The remote database gets the tag REM, while the invalid one gets no tag at all, so its name
// follows the command set directly. Two begins without an end between them still take consecutive
// numbers.
TEST_F(SQLTraceTest, EveryLineFormOfTheDatabaseLayer)
{
    KDO_TraceStart();
    Trace->TraceBegin(TKDOSQLTrace::DDLCommandSet, KolvexServer_DataBase, QStringLiteral("Remote"));
    Trace->TraceBegin(TKDOSQLTrace::WriteBlob, Invalid_DataBase, QStringLiteral("Nowhere"));
    // With an empty SQL text the entry for it is left out: the header is followed by two empty
    // entries instead of blank, text, blank.
    Trace->TraceCommand(QStringLiteral("TABLEEXIST:KOLVEX_LOCREG"), QString());
    Now = At(12, 0, 0, 5);
    Trace->TraceOK(TKDOSQLTrace::ResultFalse);
    // The text is written as given, line breaks included, as one entry followed by an empty one.
    Trace->TraceSQL(QStringLiteral("REC0001:1;ABC\r\nREC0002:2;DEF"));
    const QStringList expected = {
        QStringLiteral("__________00001__BEGIN:DDLCMDSET:REM:____Remote"),
        QString(),
        QStringLiteral("__________00002__BEGIN:WRITEBLOB:____Nowhere"),
        QString(),
        QStringLiteral("2026-03-05 12:00:00:000    TABLEEXIST:KOLVEX_LOCREG:"),
        QString(),
        QString(),
        QStringLiteral("OK:  00:00:00:005    -> RESULT:FALSE"),
        QString(35, u'_'),
        QString(),
        QStringLiteral("REC0001:1;ABC\r\nREC0002:2;DEF"),
        QString(),
    };
    EXPECT_EQ(Trace->Lines(), expected);
}

TEST_F(SQLTraceTest, AFailingCommandWritesItsHeaderTheExceptionAndNoOKLine)
{
    KDO_TraceStart();
    Trace->TraceBegin(TKDOSQLTrace::ExecCommandSet, ADO_DataBase, QStringLiteral("MyDB"));
    Trace->TraceCommand(QStringLiteral("EXECUTE"), QStringLiteral("INSERT INTO T VALUES (:P0)"));
    Now = At(12, 0, 2, 0, 6);  // a day and two seconds later: only the time of day counts
    EKolvexError error = EKolvexError::CreateStr(QStringLiteral("80040E14: syntax error"));
    // An added line goes in front of the earlier ones, so the protocol shows this sentence first
    // and the 80040E14 text second.
    error.AddErrorLine(QStringLiteral("The following SQL-command could not be carried out"));
    Trace->TraceFailure(error);
    Trace->TraceEnd(TKDOSQLTrace::ExecCommandSet);
    const QStringList lines = Trace->Lines();
    const QStringList expected = {
        QStringLiteral("__________00001__BEGIN:EXECCMDSET:ADO:____MyDB"),
        QString(),
        QStringLiteral("2026-03-05 12:00:00:000    EXECUTE:"),
        QString(),
        QStringLiteral("INSERT INTO T VALUES (:P0)"),
        QString(),
        QStringLiteral("EXCEPTION:  00:00:02:000"),
        QString(),
        QStringLiteral("The following SQL-command could not be carried out"),
        QStringLiteral("80040E14: syntax error"),
        QString(),
        QString(),
        QStringLiteral("___________________END:EXECCMDSET:"),
        QString(),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(lines.join(u'\n').contains(u"OK:"));
    // Other exceptions give their message.
    Trace->TraceException(std::runtime_error("disk full"));
    // Skipping the entries already compared leaves only what the second exception wrote: its
    // message and an empty entry.
    EXPECT_EQ(Trace->Lines().mid(lines.size()), (QStringList{QStringLiteral("disk full"), QString()}));
}

TEST_F(SQLTraceTest, TimeAndMemoryLinesMeasureFromTheirMarks)
{
    KDO_TraceStart();
    Now = At(12, 0, 3, 500);
    Memory = 1500;
    Trace->KDO_LOGTime();
    Now = At(12, 1, 3, 500);
    Trace->KDO_LOGTime();
    Trace->KDO_LOGMemory();
    Memory = 700;
    Trace->KDO_LOGMemory();
    EXPECT_EQ(Trace->Lines(), (QStringList{QStringLiteral("TIME: 00:00:03:500"), QStringLiteral("TIME: 00:01:00:000"),
                                           QStringLiteral("MEM: 12:01:03:500  -  1500  -  500"), QString(),
                                           QStringLiteral("MEM: 12:01:03:500  -  700  -  -800"), QString()}));
}

TEST_F(SQLTraceTest, ASuspendedOrStoppedTraceWritesNothingAndKeepsItsCounter)
{
    Trace->TraceBegin(TKDOSQLTrace::ReadCommandSet, ADO_DataBase, QStringLiteral("MyDB"));  // off
    EXPECT_FALSE(KDO_TraceActive());
    EXPECT_EQ(Trace->CommandCounter(), 0);
    KDO_TraceStart();
    EXPECT_TRUE(KDO_TraceActive());
    {
        // Every call in this block has to leave both the lines and the counter untouched; a
        // counted but unwritten begin would leave a gap in the numbering.
        TKDOTraceSuspendGuard guard;
        EXPECT_TRUE(KDO_TraceSuspended());
        EXPECT_FALSE(KDO_TraceActive());
        Trace->TraceBegin(TKDOSQLTrace::ReadCommandSet, ADO_DataBase, QStringLiteral("MyDB"));
        Trace->TraceCommand(QStringLiteral("QUERY"), QStringLiteral("SELECT 1"));
        Trace->TraceOK();
        Trace->TraceEnd(TKDOSQLTrace::ReadCommandSet);
        Trace->KDO_LOGTime();
        KDO_TraceException(std::runtime_error("x"));
    }
    EXPECT_FALSE(KDO_TraceSuspended());
    EXPECT_TRUE(Trace->Lines().isEmpty());
    EXPECT_EQ(Trace->CommandCounter(), 0);
    // The guard restores the state it found, also when it unwinds.
    try {
        // Unwinding destroys inner first, which finds and restores the suspended state of outer,
        // and then outer, which restores the running trace.
        TKDOTraceSuspendGuard outer;
        TKDOTraceSuspendGuard inner;
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(KDO_TraceSuspended());
}

TEST_F(SQLTraceTest, TheCounterGrowsBeyondFiveDigitsAndRestartsWithTheTrace)
{
    KDO_TraceStart();
    for (int i = 0; i < 100000; ++i)
        Trace->TraceBegin(TKDOSQLTrace::ReadCommandSet, ADO_DataBase, QStringLiteral("D"));
    const QStringList lines = Trace->Lines();
    // Each begin adds two entries, so begin number n stands at index 2 * (n - 1). Number 99999
    // fills the five digits, and the next one widens the field instead of being cut or wrapping
    // round.
    EXPECT_EQ(lines.at(2 * 99998), u"__________99999__BEGIN:READCMDSET:ADO:____D");
    EXPECT_EQ(lines.at(2 * 99999), u"__________100000__BEGIN:READCMDSET:ADO:____D");
    KDO_TraceStart();
    EXPECT_TRUE(Trace->Lines().isEmpty());
    Trace->TraceBegin(TKDOSQLTrace::ReadCommandSet, ADO_DataBase, QStringLiteral("D"));
    EXPECT_EQ(Trace->Lines().first(), u"__________00001__BEGIN:READCMDSET:ADO:____D");
}

TEST_F(SQLTraceTest, TheErrorDialogsHookReachesTheTraceWhileItExists)
{
    KDO_TraceStart();
    EXPECT_TRUE(HasTraceExceptionHook());
    EKolvexError error = EKolvexError::CreateStr(QStringLiteral("first"));
    error.AddErrorLine(QStringLiteral("second"));
    KDO_TraceException(error);
    EXPECT_EQ(Trace->Lines(), (QStringList{QStringLiteral("second"), QStringLiteral("first"), QString()}));
    // From here the Trace member dangles, so the rest of the test uses only the free functions,
    // which have to do nothing without an object.
    FreeKDOSQLTrace();
    EXPECT_FALSE(HasTraceExceptionHook());
    EXPECT_EQ(KDOSQLTrace(), nullptr);
    EXPECT_FALSE(KDO_TraceActive());
    KDO_TraceStart();   // nothing without the trace object
    KDO_TraceSave(TempPath(QStringLiteral("none.txt")));
    KDO_TraceException(error);
    EXPECT_FALSE(QFile::exists(TempPath(QStringLiteral("none.txt"))));
}

TEST_F(SQLTraceTest, SavingWritesUtf8AndSwitchesTheTraceOff)
{
    KDO_TraceStart();
    Trace->TraceSQL(QStringLiteral("SELECT 'Gr\u00f6\u00dfe' FROM T"));
    const QString file = TempPath(QStringLiteral("trace.txt"));
    KDO_TraceSave(file);
    EXPECT_FALSE(Trace->IsOn());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Every entry ends with CR LF, so the text and its empty entry give two of them. The literal
    // is split after \x9F because the following e would otherwise be read as another hex digit.
    EXPECT_EQ(saved.readAll(), QByteArray("SELECT 'Gr\xC3\xB6\xC3\x9F" "e' FROM T\r\n\r\n"));
    // An empty name switches the trace off without a file.
    KDO_TraceStart();
    Trace->TraceSQL(QStringLiteral("x"));
    KDO_TraceSave(QString());
    EXPECT_FALSE(Trace->IsOn());
    // A failing save raises and keeps the protocol.
    KDO_TraceStart();
    Trace->TraceSQL(QStringLiteral("kept"));
    try {
        KDO_TraceSave(TempPath(QStringLiteral("missing/folder/trace.txt")));
        ADD_FAILURE() << "the save did not fail";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1709);
    }
    // After a failed save the trace stays on with its lines, so the protocol can still be saved
    // elsewhere.
    EXPECT_TRUE(Trace->IsOn());
    EXPECT_EQ(Trace->Lines().first(), u"kept");
}

TEST_F(SQLTraceTest, ThreadsTracingAtOnceLoseNoEntry)
{
    // A loader thread with a connection of its own traces beside the user-interface thread.
    KDO_TraceStart();
    constexpr int kThreads = 4;
    constexpr int kSets = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < kSets; ++i) {
                Trace->TraceBegin(TKDOSQLTrace::ReadCommandSet, ADO_DataBase, QStringLiteral("MyDB"));
                Trace->TraceSQL(QStringLiteral("SELECT 1"));
                Trace->TraceEnd(TKDOSQLTrace::ReadCommandSet);
            }
        });
    // All threads have to finish before the lines are read; they also use the fixture through
    // this.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(Trace->CommandCounter(), kThreads * kSets);
    // Two lines for the begin, two for the text, three for the end.
    const QStringList lines = Trace->Lines();
    // The 4 * 500 sets give 2000 * 7 = 14000 entries. Only totals are checked, because entries of
    // different threads may interleave in any order.
    ASSERT_EQ(lines.size(), kThreads * kSets * 7);
    EXPECT_EQ(lines.count(QStringLiteral("SELECT 1")), kThreads * kSets);
    EXPECT_TRUE(lines.contains(QStringLiteral("__________02000__BEGIN:READCMDSET:ADO:____MyDB")));
}

} // namespace
} // namespace KDO_SQLTrace_test
