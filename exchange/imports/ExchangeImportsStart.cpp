/*
 * Makes TKolvexImportFileHelper the helper that imports receive by installing a factory for it,
 * and registers that installation with its removal as one startup step in the services phase.
 */
#include "exchange/imports/ExchangeImportsStart.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/imports/KolvexImport.h"

#include <QtCore/QString>

#include <memory>

void InstallExchangeImportsServices()
{
    InstallKolvexImportHelperFactory([] { return std::make_unique<TKolvexImportFileHelper>(); });
}

void RemoveExchangeImportsServices()
{
    InstallKolvexImportHelperFactory({});
}

void RegisterExchangeImportsStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Services, QStringLiteral("table import helper"), &InstallExchangeImportsServices,
                   &RemoveExchangeImportsServices);
}
