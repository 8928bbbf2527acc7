/*
 * Registers the start and stop actions that create, install and finally destroy one measured-value
 * export engine.
 */
#include "exchange/measuredvalues/ExchangeMesExportStart.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/measuredvalues/TCVO_MesExport.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeMesExportStartupSteps(TKStartupSteps& Steps)
{
    // Both actions capture the same shared slot, so the stop action finds the engine the start
    // action made.
    auto engine = std::make_shared<std::unique_ptr<TCVO_MesExport>>();
    Steps.Register(
        kstp_Services, QStringLiteral("measured-value export"),
        [engine] {
            *engine = std::make_unique<TCVO_MesExport>();
            InstallKolvexMesExport(engine->get());
        },
        [engine] {
            // Uninstalls only its own engine, and does so before destroying it, so no dangling
            // pointer stays installed.
            if (KolvexMesExport() == engine->get())
                InstallKolvexMesExport(nullptr);
            engine->reset();
        });
}
