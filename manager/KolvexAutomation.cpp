/*
 * Works out from the arguments how the program was started, keeps the D-Bus service file in step
 * with the executable, and serves automation calls on the bus. Start publishes the object and
 * takes the service name. Slots that do work pass it to Run, which notes the caller, clears the
 * last error and turns an exception into an error reply. The work itself lies in the On...
 * handlers; with a handler unset, the slot succeeds without doing anything. Callers stay in
 * FClients until they release or leave the bus, and OnLastRelease follows once that set is empty.
 */
#include "manager/KolvexAutomation.h"

#include "core/messages/EKolvexError.h"
#include "ui/forms/KolvexMainWindowServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusServiceWatcher>

namespace KolvexAutomation_impl {
namespace {

const QString kAutomationSwitch = QStringLiteral("--automation");
const QString kRegisterSwitch = QStringLiteral("--register");
const QString kUnregisterSwitch = QStringLiteral("--unregister");

// An Exec line of a service file: the path quoted when it holds blanks or quotes (the bus
// splits the line as a shell would, without running one).
QString execLine(const QString& executable)
{
    QString path = executable;
    if (path.contains(u' ') || path.contains(u'"') || path.contains(u'\'') || path.contains(u'\\')) {
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // just put before a quote would be doubled too and the quote would end the path early. The
        // path /opt/my app/kolvex becomes "/opt/my app/kolvex" --automation.
        path.replace(u'\\', QStringLiteral("\\\\"));
        path.replace(u'"', QStringLiteral("\\\""));
        path = u'"' + path + u'"';
    }
    return path + u' ' + kAutomationSwitch;
}

} // namespace
} // namespace KolvexAutomation_impl

TKolvexAutomationStartMode KolvexAutomationStartMode(const QStringList& Arguments)
{
    using namespace KolvexAutomation_impl;
    TKolvexAutomationStartMode mode = kasm_Standalone;
    // Without a break a later switch replaces an earlier one: --register --unregister gives
    // kasm_Unregister.
    for (const QString& argument : Arguments) {
        if (argument == kAutomationSwitch)
            mode = kasm_Automation;
        else if (argument == kRegisterSwitch)
            mode = kasm_Register;
        else if (argument == kUnregisterSwitch)
            mode = kasm_Unregister;
    }
    return mode;
}

bool IsAutomationSwitch(const QString& Argument)
{
    using namespace KolvexAutomation_impl;
    return Argument == kAutomationSwitch || Argument == kRegisterSwitch || Argument == kUnregisterSwitch;
}

QString KolvexAutomationServiceFile()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("dbus-1/services/") + KolvexAutomationService +
                                   QStringLiteral(".service"));
}

void RegisterKolvexAutomationServer(const QString& ApplicationEXE)
{
    const QString fileName = KolvexAutomationServiceFile();
    const QString text = QStringLiteral("[D-BUS Service]\nName=") + KolvexAutomationService +
                         QStringLiteral("\nExec=") + KolvexAutomation_impl::execLine(ApplicationEXE) + u'\n';
    QFile existing(fileName);
    // UpdateKolvexAutomationRegistration comes here in every mode but kasm_Unregister, so an
    // unchanged file is left alone; a moved executable changes the Exec line and leads to a new
    // file.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text.toUtf8())
        return;
    existing.close();
    QSaveFile file(fileName);
    // The folder has to exist before open, and the chain of conditions keeps that order. QSaveFile
    // replaces the old file at commit, so a failed write leaves the former registration in place.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(text.toUtf8()) < 0 || !file.commit())
        throw EKolvexError::CreateStr(QStringLiteral("The automation server could not be registered: %1 (%2)")
                                          .arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

void UnregisterKolvexAutomationServer()
{
    const QString fileName = KolvexAutomationServiceFile();
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        throw EKolvexError::CreateStr(QStringLiteral("The automation server could not be unregistered: %1")
                                          .arg(QDir::toNativeSeparators(fileName)));
}

void UpdateKolvexAutomationRegistration(TKolvexAutomationStartMode Mode, const QString& ApplicationEXE)
{
    try {
        if (Mode == kasm_Unregister)
            UnregisterKolvexAutomationServer();
        else
            RegisterKolvexAutomationServer(ApplicationEXE);
    } catch (...) {
        // In the other modes registration is a side matter and the start goes on; the bare throw
        // hands on the original exception.
        if (Mode == kasm_Register)
            throw;
    }
}

// ---------------------------------------------------------------------------------------------
// TKolvexAutomation

TKolvexAutomation::TKolvexAutomation(QObject* parent)
    : QObject(parent)
    , FConnection(QStringLiteral("kolvex-automation-none"))
{
}

TKolvexAutomation::~TKolvexAutomation()
{
    Stop();
}

bool TKolvexAutomation::Start(const QDBusConnection& Connection)
{
    Stop();
    FConnection = Connection;
    if (!FConnection.isConnected())
        return false;
    // The object goes up before the name is taken, so a client that sees the name finds the object
    // behind it.
    if (!FConnection.registerObject(KolvexAutomationPath, this, QDBusConnection::ExportAllSlots))
        return false;
    if (!FConnection.registerService(KolvexAutomationService)) {
        // FStarted is still false, so a later Stop would not withdraw the object; it has to happen
        // here.
        FConnection.unregisterObject(KolvexAutomationPath);
        return false;
    }
    FWatcher = new QDBusServiceWatcher(this);
    FWatcher->setConnection(FConnection);
    FWatcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(FWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &TKolvexAutomation::ClientGone);
    FStarted = true;
    return true;
}

void TKolvexAutomation::Stop()
{
    if (!FStarted)
        return;
    FStarted = false;
    delete FWatcher;
    FWatcher = nullptr;
    FClients.clear();
    FConnection.unregisterObject(KolvexAutomationPath);
    FConnection.unregisterService(KolvexAutomationService);
}

void TKolvexAutomation::SetLastError(qint32 Code, const QString& Text)
{
    FErrorCode = Code;
    FErrorText = Text;
}

void TKolvexAutomation::NoteCaller()
{
    if (!calledFromDBus())
        return;
    // The sender's own bus name, whose loss the watcher reports even when the client ends without
    // calling Release.
    const QString caller = message().service();
    if (caller.isEmpty() || FClients.contains(caller))
        return;
    FClients.insert(caller);
    if (FWatcher)
        FWatcher->addWatchedService(caller);
}

void TKolvexAutomation::ReplyError(qint32 Code, const QString& Text)
{
    SetLastError(Code, Text);
    if (!calledFromDBus())
        return;
    // An element of a D-Bus error name may not begin with a digit, hence the word before the
    // number; a code of 0 or below gives Failed.
    const QString name = KolvexAutomationErrorPrefix +
                         (Code > 0 ? QStringLiteral("Code") + QString::number(Code) : QStringLiteral("Failed"));
    sendErrorReply(name, Text);
}

int TKolvexAutomation::ErrorCode()
{
    NoteCaller();
    return FErrorCode;
}

QString TKolvexAutomation::LastErrorText()
{
    NoteCaller();
    return FErrorText;
}

bool TKolvexAutomation::StartupFinished()
{
    NoteCaller();
    return IsStarted && IsStarted();
}

void TKolvexAutomation::Run(const std::function<void()>& action)
{
    NoteCaller();
    // Cleared first, so that a failure without a code is not answered with that of an earlier
    // call. If a check sets 14 and raises, ReplyError gets 14; if no code is set, it gets 0.
    FErrorCode = 0;
    FErrorText.clear();
    // The checks of the method registry set the code they fail with.
    InstallKolvexAutomationErrorCodeHook([this](qint32 code) { FErrorCode = code; });
    try {
        if (action)
            action();
    } catch (const std::exception& e) {
        // The hook holds a pointer to this object, so it is taken out on this path as well as on
        // the normal one.
        InstallKolvexAutomationErrorCodeHook({});
        ReplyError(FErrorCode, GetErrorText(e, false).trimmed());
        return;
    }
    InstallKolvexAutomationErrorCodeHook({});
}

void TKolvexAutomation::ExecuteMethodParams(int MethodID, const QString& MethodParams)
{
    // Capturing by reference works because Run calls the action before it returns; a queued action
    // would need copies.
    Run([this, MethodID, &MethodParams] {
        if (OnExecuteMethodParams)
            OnExecuteMethodParams(MethodID, MethodParams);
    });
}

int TKolvexAutomation::Print_COMPrint(const QString& Params)
{
    // Stays 0 when no handler is set or the handler raises; in the second case a bus client gets
    // the error reply instead of this value.
    qint32 result = 0;
    Run([this, &Params, &result] {
        if (OnPrintCOMPrint)
            result = OnPrintCOMPrint(Params);
    });
    return result;
}

void TKolvexAutomation::CheckCalledMethod(int MethodID)
{
    Run([this, MethodID] {
        if (OnCheckMethod)
            OnCheckMethod(MethodID);
    });
}

void TKolvexAutomation::COM_OpenDatabase(const QString& DatabaseName, const QString& UserName, const QString& Password)
{
    QString password = Password;
    Run([this, &DatabaseName, &UserName, &password] {
        if (OnOpenDatabase)
            OnOpenDatabase(DatabaseName, UserName, password);
    });
    password.fill(u' ');
}

void TKolvexAutomation::COM_SelectObject(const QString& Params)
{
    QString params = Params;
    Run([this, &params] {
        if (OnSelectObject)
            OnSelectObject(params);
    });
    params.fill(u' ');
}

void TKolvexAutomation::CheckCalledPlugin(const QString& PluginName)
{
    Run([this, &PluginName] {
        if (OnCheckPlugin)
            OnCheckPlugin(PluginName);
    });
}

void TKolvexAutomation::Release()
{
    if (!calledFromDBus())
        return;
    ClientGone(message().service());
}

void TKolvexAutomation::ClientGone(const QString& Service)
{
    // After a Release, the client's real departure from the bus ends here and does not count as
    // another release.
    if (!FClients.remove(Service))
        return;
    if (FWatcher)
        FWatcher->removeWatchedService(Service);
    // After the current call: the handler may close the program.
    if (FClients.isEmpty())
        QMetaObject::invokeMethod(this, [this] {
            // Checked again because calls may arrive before this queued step: if A releases and B
            // calls in between, the set holds B and OnLastRelease is not run.
            if (FClients.isEmpty() && OnLastRelease)
                OnLastRelease();
        }, Qt::QueuedConnection);
}
