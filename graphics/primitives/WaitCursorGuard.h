#pragma once

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

// The hourglass while a long step runs, restored on every path; nothing without a GUI
// application.
class TWaitCursorGuard {
public:
    TWaitCursorGuard()
        : FActive(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (FActive)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursorGuard()
    {
        if (FActive)
            QGuiApplication::restoreOverrideCursor();
    }
    TWaitCursorGuard(const TWaitCursorGuard&) = delete;
    TWaitCursorGuard& operator=(const TWaitCursorGuard&) = delete;

private:
    bool FActive;
};
