#include "db/connection/KDO_SQLTrace.h"

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextConversions.h"
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/forms/files/KolvexTraceHook.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

namespace KDO_SQLTrace_impl {
namespace {

constexpr quint16 kMsgFileNotCreated = 1709;
constexpr int kWrapColumn = 80;

std::unique_ptr<TKDOSQLTrace>& globalTrace()
{
    static std::unique_ptr<TKDOSQLTrace> trace;
    return trace;
}

QString duration(double difference)
{
    return TimeToStrHMSZ(TimePartOf(difference));
}

} // namespace
} // namespace KDO_SQLTrace_impl

const QString TKDOSQLTrace::ReadCommandSet = QStringLiteral("READCMDSET:");
const QString TKDOSQLTrace::DDLCommandSet = QStringLiteral("DDLCMDSET:");
const QString TKDOSQLTrace::ExecCommandSet = QStringLiteral("EXECCMDSET:");
const QString TKDOSQLTrace::ReadBlob = QStringLiteral("READBLOB:");
const QString TKDOSQLTrace::WriteBlob = QStringLiteral("WRITEBLOB:");
const QString TKDOSQLTrace::ResultTrue = QStringLiteral("RESULT:TRUE");
const QString TKDOSQLTrace::ResultFalse = QStringLiteral("RESULT:FALSE");

TKDOSQLTrace::TKDOSQLTrace() = default;

double TKDOSQLTrace::Now() const
{
    return FClock ? FClock() : CurrentDateTimeValue();
}

quint64 TKDOSQLTrace::Memory() const
{
    return FMemoryGauge ? FMemoryGauge() : GetAllocatedMemory();
}

void TKDOSQLTrace::SetClock(TClock Clock)
{
    const QMutexLocker lock(&FMutex);
    FClock = std::move(Clock);
}

void TKDOSQLTrace::SetMemoryGauge(TMemoryGauge Gauge)
{
    const QMutexLocker lock(&FMutex);
    FMemoryGauge = std::move(Gauge);
}

void TKDOSQLTrace::Start()
{
    const QMutexLocker lock(&FMutex);
    FLines.emplace();
    FCounter = 0;
    FMemoryMark = Memory();
    FTimeMark = Now();
}

void TKDOSQLTrace::Save(const QString& FileName)
{
    const QMutexLocker lock(&FMutex);
    if (!FLines)
        return;
    if (!FileName.isEmpty()) {
        QString text;
        for (const QString& line : *FLines)
            text += line + u"\r\n";
        QSaveFile file(FileName);
        const QByteArray bytes = text.toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw EKolvexError::CreateResFmt(KDO_SQLTrace_impl::kMsgFileNotCreated, {FileName});
    }
    FLines.reset();
}

bool TKDOSQLTrace::IsOn() const
{
    const QMutexLocker lock(&FMutex);
    return FLines.has_value();
}

QStringList TKDOSQLTrace::Lines() const
{
    const QMutexLocker lock(&FMutex);
    return FLines.value_or(QStringList());
}

qint32 TKDOSQLTrace::CommandCounter() const
{
    const QMutexLocker lock(&FMutex);
    return FCounter;
}

bool TKDOSQLTrace::Suspended() const
{
    const QMutexLocker lock(&FMutex);
    return FSuspended;
}

void TKDOSQLTrace::SetSuspended(bool Value)
{
    const QMutexLocker lock(&FMutex);
    FSuspended = Value;
}

bool TKDOSQLTrace::Active() const
{
    const QMutexLocker lock(&FMutex);
    return FLines.has_value() && !FSuspended;
}

void TKDOSQLTrace::TraceException(const std::exception& E)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    if (const auto* error = dynamic_cast<const EKolvexError*>(&E)) {
        const QStringList& lines = error->Errors();
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            Add(lines.at(i));
    } else {
        Add(ExceptionMessage(E));
    }
    Add(QString());
}

void TKDOSQLTrace::TraceBegin(const QString& SetName, TKDO_DataBaseType Kind, const QString& DatabaseName)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    ++FCounter;
    QString counter;
    IntToStrZeroPad(FCounter, 5, counter);
    QString kind;
    if (Kind == ADO_DataBase)
        kind = QStringLiteral("ADO:");
    else if (Kind == KolvexServer_DataBase)
        kind = QStringLiteral("REM:");
    Add(QString(10, u'_') + counter + u"__BEGIN:" + SetName + kind + u"____" + DatabaseName);
    Add(QString());
}

void TKDOSQLTrace::TraceEnd(const QString& SetName)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    Add(QString());
    Add(QString(19, u'_') + u"END:" + SetName);
    Add(QString());
}

void TKDOSQLTrace::TraceNote(const QString& Text)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    QString line = Text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    Add(u"NOTE: " + line);
}

void TKDOSQLTrace::TraceCommand(const QString& CommandName, const QString& ExtraText)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    FCommandStart = Now();
    Add(DateTimeToStrISO(FCommandStart) + u"    " + CommandName + u':');
    Add(QString());
    if (!ExtraText.isEmpty())
        Add(WrapLines(ExtraText, KDO_SQLTrace_impl::kWrapColumn));
}

void TKDOSQLTrace::TraceSQL(const QString& Text)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    Add(WrapLines(Text, KDO_SQLTrace_impl::kWrapColumn));
    Add(QString());
}

void TKDOSQLTrace::TraceOK(const QString& ResultText)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    Add(QString());
    QString line = u"OK:  " + KDO_SQLTrace_impl::duration(Now() - FCommandStart);
    if (!ResultText.isEmpty())
        line += u"    -> " + ResultText;
    Add(line);
    Add(QString(35, u'_'));
    Add(QString());
}

void TKDOSQLTrace::TraceFailure(const std::exception& E)
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    Add(QString());
    Add(u"EXCEPTION:  " + KDO_SQLTrace_impl::duration(Now() - FCommandStart));
    Add(QString());
    TraceException(E);
}

void TKDOSQLTrace::KDO_LOGTime()
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    const double now = Now();
    Add(u"TIME: " + KDO_SQLTrace_impl::duration(now - FTimeMark));
    FTimeMark = now;
}

void TKDOSQLTrace::KDO_LOGMemory()
{
    const QMutexLocker lock(&FMutex);
    if (!Active())
        return;
    const quint64 memory = Memory();
    const qint64 difference = qint64(memory) - qint64(FMemoryMark);
    Add(u"MEM: " + KDO_SQLTrace_impl::duration(Now()) + u"  -  " + QString::number(memory) + u"  -  " +
        QString::number(difference));
    Add(QString());
    FMemoryMark = memory;
}

// ---- The global trace ----

void InitKDOSQLTrace()
{
    FreeKDOSQLTrace();
    KDO_SQLTrace_impl::globalTrace() = std::make_unique<TKDOSQLTrace>();
    SetTraceExceptionHook([](const std::exception& E) {
        if (TKDOSQLTrace* trace = KDOSQLTrace())
            trace->TraceException(E);
    });
}

void FreeKDOSQLTrace()
{
    if (!KDO_SQLTrace_impl::globalTrace())
        return;
    SetTraceExceptionHook({});
    KDO_SQLTrace_impl::globalTrace().reset();
}

TKDOSQLTrace* KDOSQLTrace()
{
    return KDO_SQLTrace_impl::globalTrace().get();
}

void KDO_TraceStart()
{
    if (TKDOSQLTrace* trace = KDOSQLTrace())
        trace->Start();
}

void KDO_TraceSave(const QString& FileName)
{
    if (TKDOSQLTrace* trace = KDOSQLTrace())
        trace->Save(FileName);
}

bool KDO_TraceActive()
{
    const TKDOSQLTrace* trace = KDOSQLTrace();
    return trace && trace->Active();
}

void KDO_TraceNote(const QString& Text, const std::exception& E)
{
    if (TKDOSQLTrace* trace = KDOSQLTrace())
        trace->TraceNote(Text + u": " + ExceptionMessage(E));
}

bool KDO_TraceSuspended()
{
    const TKDOSQLTrace* trace = KDOSQLTrace();
    return trace && trace->Suspended();
}

TKDOTraceSuspendGuard::TKDOTraceSuspendGuard()
{
    if (TKDOSQLTrace* trace = KDOSQLTrace()) {
        FPrevious = trace->Suspended();
        trace->SetSuspended(true);
    }
}

TKDOTraceSuspendGuard::~TKDOTraceSuspendGuard()
{
    if (TKDOSQLTrace* trace = KDOSQLTrace())
        trace->SetSuspended(FPrevious);
}
