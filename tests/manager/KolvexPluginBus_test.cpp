// A plug-in service on the session bus (the test runs under a bus of its own): the call with the
// parameter text reaches the service's method and its answer comes back; a service that is not
// there or fails raises the bus's message.

#include "core/messages/EKolvexError.h"
#include "manager/KolvexPlugins.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>

#include <gtest/gtest.h>

namespace KolvexPluginBus_test {

// The service double: it keeps the texts it is called with and answers with their length, or
// fails for the text "fail".
class PluginDouble : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kolvex.Kolvex.Plugin")
public:
    QStringList Calls() const
    {
        QMutexLocker lock(&FMutex);
        return FCalls;
    }

public Q_SLOTS:
    QString KolvexExecutePlugin(const QString& Params)
    {
        {
            QMutexLocker lock(&FMutex);
            FCalls.append(Params);
        }
        if (Params == QStringLiteral("fail"))
            sendErrorReply(QStringLiteral("org.example.Error"), QStringLiteral("The plug-in refused."));
        return QString::number(Params.size());
    }

private:
    mutable QMutex FMutex;
    QStringList FCalls;
};

class PluginBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        Service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("plugin-double"));
        ASSERT_TRUE(Service.isConnected());
        // The double answers on its own thread while the caller blocks.
        Thread.start();
        Double.moveToThread(&Thread);
        ASSERT_TRUE(Service.registerObject(KolvexPluginPath, &Double, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(Service.registerService(QStringLiteral("org.example.KolvexPlugin")));
    }
    void TearDown() override
    {
        if (!Service.isConnected())
            return;
        Service.unregisterService(QStringLiteral("org.example.KolvexPlugin"));
        Service.unregisterObject(KolvexPluginPath);
        Thread.quit();
        Thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("plugin-double"));
    }

    QDBusConnection Service{QStringLiteral("")};
    QThread Thread;
    PluginDouble Double;
};

TEST_F(PluginBusTest, TheServiceGetsTheTextAndAnswers)
{
    const QString text = QStringLiteral("[Params]\r\nLeft=1\r\nPassword=pw\r\n");
    EXPECT_EQ(KolvexCallPluginService(QStringLiteral("org.example.KolvexPlugin"), text), QString::number(text.size()));
    EXPECT_EQ(Double.Calls(), QStringList{text});
}

TEST_F(PluginBusTest, AFailingOrMissingServiceRaisesTheBusMessage)
{
    try {
        KolvexCallPluginService(QStringLiteral("org.example.KolvexPlugin"), QStringLiteral("fail"));
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The plug-in refused."));
    }
    EXPECT_THROW(KolvexCallPluginService(QStringLiteral("org.example.Nobody"), QStringLiteral("x")), EKolvexError);
}

} // namespace KolvexPluginBus_test

#include "KolvexPluginBus_test.moc"
