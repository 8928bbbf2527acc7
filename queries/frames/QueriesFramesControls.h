#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QWidget;

// Small pieces shared by the frames of this library.

// The message text followed by ":".
QString FrameCaptionWithColon(quint16 MessageID);

// The value rounded to the nearest integer, halves (to a millionth) to the even neighbour.
qint64 RoundHalfEven(double Value);

// Runs the action when the user enters the control (a click or the tab key), not when the
// focus comes back after a dialog, so that a dialog opened on entering does not open again.
class TKEnterByUserFilter : public QObject {
public:
    TKEnterByUserFilter(QWidget* Control, std::function<void()> Action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> FAction;
    bool FRunning = false;
};
