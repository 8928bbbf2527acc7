// A plug-in service on the session bus (the test runs under a bus of its own): the call with the
// parameter text reaches the service's method and its answer comes back; a service that is not
// there or fails raises the bus's message. Run from the database tree, a service plug-in gets
// the node's ini text with the page's plug-in parameters, or its object path.

#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "manager/KolvexPlugins.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QFile>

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

    // The report method: the grid's text for a request, nothing for "none", a failure for
    // "fail".
    QString KolvexGetGraphicReport(const QString& Request)
    {
        {
            QMutexLocker lock(&FMutex);
            FCalls.append(QStringLiteral("report:") + Request);
        }
        if (Request == QStringLiteral("fail"))
            sendErrorReply(QStringLiteral("org.example.Error"), QStringLiteral("No grid today."));
        if (Request == QStringLiteral("none"))
            return QString();
        return QStringLiteral("<grid for=\"") + Request.section(u'\n', 0, 0).trimmed() + QStringLiteral("\"/>");
    }

private:
    mutable QMutex FMutex;
    QStringList FCalls;
};

// The double on a connection of its own, answering on its own thread while the caller blocks.
class PluginDoubleService {
public:
    // Whether it serves the name; false without a session bus.
    bool Start()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            return false;
        Service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("plugin-double"));
        if (!Service.isConnected())
            return false;
        Thread.start();
        Double.moveToThread(&Thread);
        return Service.registerObject(KolvexPluginPath, &Double, QDBusConnection::ExportAllSlots) &&
               Service.registerService(QStringLiteral("org.example.KolvexPlugin"));
    }
    ~PluginDoubleService()
    {
        if (Service.isConnected()) {
            Service.unregisterService(QStringLiteral("org.example.KolvexPlugin"));
            Service.unregisterObject(KolvexPluginPath);
        }
        Thread.quit();
        Thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("plugin-double"));
    }

    QDBusConnection Service{QStringLiteral("")};
    QThread Thread;
    PluginDouble Double;
};

class PluginBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_TRUE(Bus.Start());
    }

    PluginDoubleService Bus;
    PluginDouble& Double = Bus.Double;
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

TEST_F(PluginBusTest, OnlyBusNamesAreCalled)
{
    // Names the bus would refuse are refused before any call.
    for (const char* name : {"", "Single", "org..example", "org.1example", "org.example/Plugin", "org.ex ample",
                             "org.exämple"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(KolvexCallPluginService(QString::fromUtf8(name), QStringLiteral("x")), EKolvexError);
    }
    EXPECT_TRUE(Double.Calls().isEmpty());
}

// The report plug-in caller installed at the manager's start calls the report method of the
// server; the previous caller comes back when it is removed.
TEST_F(PluginBusTest, TheReportCallerCallsTheReportMethodOfTheServer)
{
    IKolvexReportPlugin* before = KolvexReportPlugin();
    InstallKolvexReportPluginCaller();
    IKolvexReportPlugin* caller = KolvexReportPlugin();
    ASSERT_NE(caller, nullptr);
    ASSERT_NE(caller, before);
    const QString request = QStringLiteral("[Params]\r\nPassword=pw\r\n");
    const QString server = QStringLiteral("org.example.KolvexPlugin");
    EXPECT_EQ(caller->CallReportPlugin(server, request), QStringLiteral("<grid for=\"[Params]\"/>"));
    EXPECT_EQ(caller->CallReportPlugin(server, QStringLiteral("none")), QString());
    try {
        caller->CallReportPlugin(server, QStringLiteral("fail"));
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No grid today."));
    }
    EXPECT_THROW(caller->CallReportPlugin(QStringLiteral("not a bus name"), request), EKolvexError);
    EXPECT_EQ(Double.Calls(), (QStringList{QStringLiteral("report:") + request, QStringLiteral("report:none"),
                                           QStringLiteral("report:fail")}));
    RemoveKolvexReportPluginCaller();
    EXPECT_EQ(KolvexReportPlugin(), before);
}

// A service plug-in run on the database node of the node tests.
class PluginBusNodeTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        KOMNodeTest::SetUp();
        ASSERT_TRUE(Bus.Start());
        Root = Window->KOMDB_Databases();
        Root->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        DatabaseNode = Root->FindDatabaseByName(QStringLiteral("NodeDB"));
        ASSERT_NE(DatabaseNode, nullptr);
        const QString ini = TestFolder + QStringLiteral("PLUGINS.INI");
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Plugins]\r\nA=Text\r\nB=Path\r\n\r\n"
                   "[Text]\r\nName=Report\r\nServer=org.example.KolvexPlugin\r\nModule=Rep\r\nDBNode=2\r\n\r\n"
                   "[Path]\r\nName=Map\r\nServer=org.example.KolvexPlugin\r\nModule=M\r\nCallType=Api\r\n"
                   "DBNode=2\r\n");
        file.close();
        PLUGINS_ReadFromConfig(*KOMMethodHandler(), ini, AppFolder, nullptr);
    }
    // Runs the plug-in of the section on the database node with the start parameters.
    void Run(const QString& Section, const QString& StartParams)
    {
        TKOwned<TK_PropertyString> start = TK_Property::Create<TK_PropertyString>(0);
        start->Value = StartParams;
        for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i) {
            const TK3_PluginReferenz* plugin = Methods().MethodReferenzes.Item(i)->MethodPlugin.get();
            if (plugin && plugin->SectionName == Section)
                KOMMethodHandler()->ShowKolvexMethod(CWT_ExecutePIFunc, qint32(i), StartParams.isEmpty() ? nullptr : start.get(),
                                                     {}, DatabaseNode, ewpt_TopLeft, QPoint(30, 40));
        }
    }

    PluginDoubleService Bus;
    TKOMDB_Databases* Root = nullptr;
    TKOMDB_Database* DatabaseNode = nullptr;
};

TEST_F(PluginBusNodeTest, AServiceGetsTheNodesIniTextWithThePagesParametersOrItsObjectPath)
{
    TPJO_Database* database = DatabaseNode->GetPPJO_Database();
    ASSERT_NE(database, nullptr);
    database->SetUserName(QStringLiteral("alice"));
    database->SetPassword(QStringLiteral("s3cret"));
    const QString connection = QStringLiteral("NodeDB:ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=") +
                               TestFolder + QStringLiteral("NodeDB.sqlite");
    const QString nodeText = QStringLiteral("[Params]\r\nLeft=30\r\nTop=40\r\nPluginName=Report\r\nModule=Rep\r\n"
                                            "DBNode=2\r\nDatabase=") +
                             connection +
                             QStringLiteral("\r\nUsername=alice\r\nPassword=s3cret\r\nOwner=\r\nPRJID=DB\r\n\r\n");
    Run(QStringLiteral("Text"), QString());
    Run(QStringLiteral("Text"),
        QStringLiteral("[Params]\r\nPlugin=Text\r\n[PluginParams]\r\nParam1=a\r\nParam2=b\r\n"));
    Run(QStringLiteral("Path"), QString());

    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(QStringLiteral("KolvexApplication"));
    path->AddPathItem(QStringLiteral("Databases"));
    path->AddPathItem(QStringLiteral("Database"), QStringLiteral("NodeDB"), false);
    const QStringList calls = Bus.Double.Calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0], nodeText);
    EXPECT_EQ(calls[1], nodeText + QStringLiteral("[PluginParams]\r\nParam1=a\r\nParam2=b\r\n"));
    EXPECT_EQ(calls[2], path->SaveToClassXMLString());
}

} // namespace KolvexPluginBus_test

#include "KolvexPluginBus_test.moc"
