#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <initializer_list>

class QWidget;
class TK_Kolvex;

// Small pieces shared by the frames of this library.

// The message text followed by ":".
QString FrameCaptionWithColon(quint16 MessageID);

// The value rounded to the nearest integer, halves (to a millionth) to the even neighbour.
qint64 RoundHalfEven(double Value);

// The compare view: the object on the other side of the object's comparison (its partner),
// when it is of exactly the same class; none otherwise.
const TK_Kolvex* ComparedObject(const TK_Kolvex* Object);
// Draws the texts of the controls in red (a difference in the compare view).
void DrawCompareDifference(std::initializer_list<QWidget*> Controls);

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
