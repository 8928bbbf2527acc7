#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>

#include <functional>

class QDBusServiceWatcher;

// The automation server of the program on the session bus.
//
// The program is registered as a bus service: a service file in the user's D-Bus service
// folder ($XDG_DATA_HOME/dbus-1/services) names the executable with "--automation", so the bus
// starts the program when a client calls the service. Clients call the object "/Kolvex" of the
// service "org.kolvex.Kolvex", interface "org.kolvex.Kolvex.Automation". A failed call answers
// with the error name "org.kolvex.Kolvex.Error.Code" and the error code (for example
// "org.kolvex.Kolvex.Error.Code14"), or "org.kolvex.Kolvex.Error.Failed" without a code, and the
// error text as message; ErrorCode and LastErrorText read the last ones.

// How the program was started: by hand, by the bus for an automation client, or only to
// register or unregister the service.
enum TKolvexAutomationStartMode : quint8 {
    kasm_Standalone,
    kasm_Automation,   // "--automation"
    kasm_Register,     // "--register"
    kasm_Unregister,   // "--unregister"
};
// The start mode named by the arguments (without the program name); the last switch counts.
TKolvexAutomationStartMode KolvexAutomationStartMode(const QStringList& Arguments);
// Whether the argument is one of the three switches above.
bool IsAutomationSwitch(const QString& Argument);

inline const QString KolvexAutomationService = QStringLiteral("org.kolvex.Kolvex");
inline const QString KolvexAutomationPath = QStringLiteral("/Kolvex");
inline const QString KolvexAutomationInterface = QStringLiteral("org.kolvex.Kolvex.Automation");
inline const QString KolvexAutomationErrorPrefix = QStringLiteral("org.kolvex.Kolvex.Error.");

// The service file: $XDG_DATA_HOME/dbus-1/services/org.kolvex.Kolvex.service.
QString KolvexAutomationServiceFile();
// Writes the service file naming the executable; raises EKolvexError when it cannot be written.
void RegisterKolvexAutomationServer(const QString& ApplicationEXE);
// Removes the service file; raises EKolvexError when it exists and cannot be removed.
void UnregisterKolvexAutomationServer();
// The registration update of every start: registered, or removed for "--unregister". A failure
// propagates only for "--register"; in every other mode it is ignored.
void UpdateKolvexAutomationRegistration(TKolvexAutomationStartMode Mode, const QString& ApplicationEXE);

// The automation object. Every client that calls it is watched; when the last one has left the
// bus or called Release, OnLastRelease runs (the main window's COM_ServerLastRelease).
class TKolvexAutomation : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kolvex.Kolvex.Automation")
public:
    explicit TKolvexAutomation(QObject* parent = nullptr);
    ~TKolvexAutomation() override;

    // Registers the object and takes the service name on the connection. False when either
    // fails (another instance serves the name).
    bool Start(const QDBusConnection& Connection);
    void Stop();

    // The error of the last failed call or start (0 and empty: none).
    void SetLastError(qint32 Code, const QString& Text);
    qint32 LastErrorCode() const { return FErrorCode; }
    const QString& LastError() const { return FErrorText; }
    // The clients being watched.
    QStringList Clients() const { return QStringList(FClients.begin(), FClients.end()); }

    std::function<void()> OnLastRelease;
    // Whether the main window finished its start-up.
    std::function<bool()> IsStarted;
    // The main window's method handler and running methods: the automation entry by method
    // number, and the checks of a called method (by automation identifier) and plug-in (by
    // name) among the methods of the selected node. Each raises when the call fails.
    std::function<void(qint32 MethodID, const QString& MethodParams)> OnExecuteMethodParams;
    std::function<void(qint32 MethodID)> OnCheckMethod;
    std::function<void(const QString& PluginName)> OnCheckPlugin;
    // The database tree's selection from outside; each raises when it fails (with error code
    // 6 while the database and project are looked for, 7 for objects).
    std::function<void(const QString& DatabaseName, const QString& UserName, const QString& Password)> OnOpenDatabase;
    std::function<void(const QString& Params)> OnSelectObject;
    // The running graphics window prints (Print_COMPrint); 0 without one.
    std::function<qint32(const QString& Params)> OnPrintCOMPrint;

public Q_SLOTS:
    // The error code of the last failure (14: the method is not available).
    int ErrorCode();
    // The complete text of the last failure, all its lines.
    QString LastErrorText();
    // Whether the program has finished its start-up.
    bool StartupFinished();
    // The caller is done with the program.
    void Release();
    // Runs the automation entry of the method number with its parameter text.
    void ExecuteMethodParams(int MethodID, const QString& MethodParams);
    // Fails (error code 14) unless the selected node offers a method of the automation
    // identifier, or the plug-in of the name.
    void CheckCalledMethod(int MethodID);
    void CheckCalledPlugin(const QString& PluginName);
    // Opens the database with the credentials (the password is used, never kept or logged).
    void COM_OpenDatabase(const QString& DatabaseName, const QString& UserName, const QString& Password);
    // Selects what the ini text's [Params] name (Database, Username, Password, ObjectType,
    // ObjectID, ParentNode, Query, Expand).
    void COM_SelectObject(const QString& Params);
    // The graphics window prints its active page with the ini text's [PrintOptions]
    // (ShowPrintDialog, PrintDevice, PrintFileName): 1 when a job was completed, else 0.
    int Print_COMPrint(const QString& Params);

protected:
    // Adds the caller of the current call to the watched clients.
    void NoteCaller();
    // Answers the current call with the error of the code and text.
    void ReplyError(qint32 Code, const QString& Text);
    // Runs the action for the current call; a failure becomes its error answer with the error
    // code the action set (0 when none).
    void Run(const std::function<void()>& action);

private:
    void ClientGone(const QString& Service);

    QDBusConnection FConnection;
    QDBusServiceWatcher* FWatcher = nullptr;
    QSet<QString> FClients;
    qint32 FErrorCode = 0;
    QString FErrorText;
    bool FStarted = false;
};
