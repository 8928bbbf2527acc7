#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TKOM_Elementar;
class TKolvexImageList;
class TKolvexMethodHandler;
struct TK3_PluginReferenz;

// Plug-ins: programs and session-bus services declared in section [Plugins] of the main ini
// file, offered on the tree nodes their "DBNode" conditions name and run with the node's
// context.
//
// A program gets its context as arguments: the module (a single blank when there is none),
// left, top, the node kind and the node's parts, split as the command line of the node's
// argument text would be split by the platform the plug-ins were written for. The database
// password never goes into an argument (every local user can read those): its place holds a
// single blank and the program finds the password in the environment variable
// KOLVEX_PLUGIN_PASSWORD (unset when there is none).
//
// A service is called on the object KolvexPluginPath with the interface KolvexPluginInterface,
// method "KolvexExecutePlugin" with one text (the ini text of the node, or its object path as
// class XML for CallType "API"), on the session bus only.

inline const QString KolvexPluginPath = QStringLiteral("/KolvexPlugin");
inline const QString KolvexPluginInterface = QStringLiteral("org.kolvex.Kolvex.Plugin");
inline const QString KolvexPluginMethod = QStringLiteral("KolvexExecutePlugin");
inline const QString KolvexPluginPasswordVariable = QStringLiteral("KOLVEX_PLUGIN_PASSWORD");
// The picture of a plug-in without a picture of its own.
constexpr qint32 KolvexPluginStandardImage = 73;

// Reads the plug-ins of the main ini file into the handler's method references (each one's
// position is its global method index) and binds TFunc_ExecutePlugin to CWT_ExecutePIFunc. The
// pictures go into the image list (none: every plug-in with a picture gets the standard one).
// "$%KOLVEXROOT$" in Execute and Icon is the application folder.
void PLUGINS_ReadFromConfig(TKolvexMethodHandler& Handler, const QString& IniFileName,
                            const QString& ApplicationFolder, TKolvexImageList* Images);
// The same with the program's main ini file, application folder and method images.
void PLUGINS_ReadFromConfig(TKolvexMethodHandler& Handler);

// One start of a plug-in program.
struct TKolvexPluginStart {
    QString Program;
    QStringList Arguments;
    // Handed over in the environment (KOLVEX_PLUGIN_PASSWORD); empty: not set.
    QString Password;
    bool Wait = false;
};
// What starts plug-in programs; by default RunCommandLine with the argument list. Tests install
// a recorder; an empty starter restores the default. Returns the previous one.
using TKolvexPluginStarter = std::function<void(const TKolvexPluginStart& Start)>;
TKolvexPluginStarter SetKolvexPluginStarter(TKolvexPluginStarter Starter);
void KolvexStartPluginProgram(const TKolvexPluginStart& Start);

// The method of a report plug-in service: one text (the request) in, the drawn report grid as
// class XML out (nothing or an empty text: no grid).
inline const QString KolvexReportPluginMethod = QStringLiteral("KolvexGetGraphicReport");
// Calls the method (KolvexExecutePlugin by default) of the session-bus service with the text;
// the answer (empty when the service answers nothing). A name that is not a bus name, a service
// that cannot be reached, does not answer within 120 seconds or answers with an error raises
// EKolvexError with the bus's message.
QString KolvexCallPluginService(const QString& ServiceName, const QString& ParamsText,
                                const QString& Method = KolvexPluginMethod);
// The report plug-in caller over the session bus (KolvexReportPluginMethod), installed at the
// start of the object manager (InstallKolvexReportPlugin); the previous caller comes back at stop.
void InstallKolvexReportPluginCaller();
void RemoveKolvexReportPluginCaller();

// The function method that runs a plug-in: started through the method handler with the
// plug-in's global method index.
class TFunc_ExecutePlugin : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ExecutePlugin(QWidget* owner = nullptr);

    // The start-parameter text (its section [PluginParams] goes to a service).
    QString InParams;
    // The screen position of the expanded node that started the plug-in; -1/-1 when unknown.
    QPoint ExpandingPos{-1, -1};

    // A string property gives InParams.
    void AssignStartParams(TKBaseObject* Params) override;
    // The expanded node replaces the selected one; the method runs only with a node.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The node the plug-in runs on.
    TKOM_Elementar* PluginNode() const { return FNode; }
    TK3_PluginReferenz* Plugin() const;

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
};
