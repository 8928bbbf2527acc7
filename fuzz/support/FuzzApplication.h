#pragma once
// The application object of the fuzz targets over graphic readers: fonts, pictures and text
// layout need Qt's platform, so each such target starts the offscreen application that the
// program's tests run with, before its first input. The replay main of builds without libFuzzer
// has made one already. libFuzzer's own options are not handed to Qt.

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

inline void StartFuzzApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int count = 1;
    static char name[] = "kolvex-fuzz";
    static char* values[] = {name, nullptr};
    // Never destroyed: at exit Qt's own statics are gone before a static application would go.
    static QGuiApplication* app = new QGuiApplication(count, values);
    (void)app;
    QCoreApplication::setApplicationName(QStringLiteral("Kolvex"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kolvex-System"));
}
