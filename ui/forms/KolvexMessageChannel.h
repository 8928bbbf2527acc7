#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QObject;

// The posted message channel: registered message names and messages posted to a receiver.
//
// A name registered with RegisterKolvexMessage gets a stable 16-bit identifier for the run of
// the UiContext (the same name, without regard to case, always the same identifier). A post
// (receiver, identifier, first, second) is a queued call with the receiver as context:
// - it is never delivered synchronously: the current event finishes first;
// - several posts arrive in the order they were posted;
// - a receiver destroyed before delivery gets nothing.
// Receivers are QObjects that also implement IKolvexMessageReceiver; they get every post in
// HandleKolvexMessage. Exceptions raised there reach the application's exception handler.
//
// Routing: the main-window commands (1 to 4, 42, 47 to 49) go only to the main window
// (PostMainWindowCommand, KolvexServices.h); a property frame posts "Kolvex-MK3" with 37 to
// itself; a grid posts 75/2 to its handler window; frame handlers post 100 to 102 under their
// MsgIdent to their owner.
class IKolvexMessageReceiver {
public:
    virtual ~IKolvexMessageReceiver() = default;
    virtual void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) = 0;
};

extern const QString KolvexMK3MessageName;                  // "Kolvex-MK3"
extern const QString KolvexGClassPropertyChangeMessageName; // "Kolvex-GClassPropertyChange"

quint16 RegisterKolvexMessage(const QString& name);
// The identifiers of the two messages of the main window (registered on first use).
quint16 KolvexMK3Message();
quint16 KolvexGClassPropertyChangeMessage();

// Queues the message for the receiver. A null receiver is ignored.
void PostKolvexMessage(QObject* receiver, quint16 ident, qintptr first, qintptr second);
