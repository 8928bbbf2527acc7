#include "ui/forms/KolvexMessageChannel.h"

#include "ui/forms/UiContext.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QtDebug>

const QString KolvexMK3MessageName = QStringLiteral("Kolvex-MK3");
const QString KolvexGClassPropertyChangeMessageName = QStringLiteral("Kolvex-GClassPropertyChange");

quint16 RegisterKolvexMessage(const QString& name)
{
    return UiContext::Get().RegisterMessage(name);
}

quint16 KolvexMK3Message()
{
    return RegisterKolvexMessage(KolvexMK3MessageName);
}

quint16 KolvexGClassPropertyChangeMessage()
{
    return RegisterKolvexMessage(KolvexGClassPropertyChangeMessageName);
}

void PostKolvexMessage(QObject* receiver, quint16 ident, qintptr first, qintptr second)
{
    if (!receiver)
        return;
    // The receiver is the context of the queued call: Qt drops the call when the receiver is
    // destroyed first. The guard covers a receiver destroyed while an earlier post of the same
    // batch is handled.
    QPointer<QObject> guard(receiver);
    QMetaObject::invokeMethod(
        receiver,
        [guard, ident, first, second]() {
            if (!guard)
                return;
            auto* handler = dynamic_cast<IKolvexMessageReceiver*>(guard.data());
            if (!handler) {
                qWarning("Posted message %u dropped: the receiver handles no messages.", unsigned(ident));
                return;
            }
            handler->HandleKolvexMessage(ident, first, second);
        },
        Qt::QueuedConnection);
}
