#pragma once

#include <QtCore/QtGlobal>

// Where a graphic document reports to the window that shows it (the document's MsgWinHandle):
// a code and an argument, as the registered message "Kolvex-MKG" of the posted channel
// (ui/forms/KolvexMessageChannel.h) carries them; never the single-instance message
// "Kolvex-MK3". A sent notification is handled before the call returns (a direct call of the
// window); a posted one is queued on the window and arrives after the current event, in order,
// and not at all when the window is gone by then.
//
// The graphics window implements it and resets the document's sink (SetMsgWinHandle(nullptr))
// before it goes; tests record the calls. The document never owns its sink.
class IKolvexGraphicNotificationSink {
public:
    virtual void SendGraphicNotification(quint16 Code, qintptr Argument) = 0;
    virtual void PostGraphicNotification(quint16 Code, qintptr Argument) = 0;

protected:
    ~IKolvexGraphicNotificationSink() = default;
};
