#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

// The widget benchmarks' application, offscreen unless a platform is set. It lives until the
// process ends: destroying it after main has returned would run into Qt's own static clean-up.
inline void EnsureBenchApplication(const char* Name)
{
    static QApplication* application = nullptr;
    if (application)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray name(Name);
    static char* argv[] = {name.data(), nullptr};
    application = new QApplication(argc, argv);
}
