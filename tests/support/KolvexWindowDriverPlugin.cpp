// The window driver as a Qt generic plug-in, for the program test only: built with the tests and
// never installed. Qt loads it into the program when the program's environment holds
// QT_PLUGIN_PATH (a folder with "generic/") and QT_QPA_GENERIC_PLUGINS with its key; the driver
// then connects to the test's socket that KOLVEX_WINDOW_DRIVER names. Without that variable the
// plug-in creates nothing.

#include "tests/support/KolvexWindowDriver.h"
#include "tests/support/KolvexWindowDriverNames.h"

#include <QtGui/QGenericPlugin>

class TKolvexWindowDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "KolvexWindowDriverPlugin.json")
public:
    QObject* create(const QString& key, const QString& parameters) override
    {
        Q_UNUSED(parameters);
        if (key.compare(QLatin1String(KolvexWindowDriverKey), Qt::CaseInsensitive) != 0)
            return nullptr;
        const QString server = qEnvironmentVariable(KolvexWindowDriverSocketVariable);
        return server.isEmpty() ? nullptr : new TKolvexWindowDriver(server);
    }
};

#include "KolvexWindowDriverPlugin.moc"
