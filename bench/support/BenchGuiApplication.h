#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>

// The drawing benchmarks' application (fonts need one), offscreen unless a platform is set;
// nothing when an application exists. It lives until the process ends: destroying it after
// main has returned would run into Qt's own static clean-up.
inline void EnsureBenchGuiApplication(const char* Name)
{
    static QGuiApplication* application = nullptr;
    if (application || QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray name(Name);
    static char* argv[] = {name.data(), nullptr};
    application = new QGuiApplication(argc, argv);
}
