/*
 * Ties the report output classes to their stored class ids and enters them, with the plug-in list,
 * into the startup steps. The class registration is handed over as a function pointer and not
 * called here.
 */
#include "reports/output/ReportsOutputStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "reports/output/ReportsOutputClassIDs.h"
#include "reports/output/TK_KolvexOpenDocumentText.h"
#include "reports/output/TK_ODTChangeProtocol.h"
#include "reports/output/TK_ODTChangeProtocols.h"
#include "reports/output/TK_ReportPlugin.h"
#include "reports/output/TK_ReportPlugins.h"

#include <QtCore/QString>

void RegisterReportsOutputClasses()
{
    // These ids stand in stored class streams, so a class must keep its own id for old data to be
    // readable.
    RegisterModelClass<TKClass_ReportPlugin>(ReportPluginClassID);
    RegisterModelClass<TKClass_ReportPlugins>(ReportPluginsClassID);
    RegisterModelClass<TKCLASS_KolvexOpenDocumentText>(KolvexOpenDocumentTextClassID);
    RegisterModelClass<TKClass_ODTChangeProtocols>(ODTChangeProtocolsClassID);
    RegisterModelClass<TKClass_ODTChangeProtocol>(ODTChangeProtocolClassID);
}

void RegisterReportsOutputStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("report output classes"), &RegisterReportsOutputClasses);
    Steps.SetSystemFileSlot(ksfs_ReportPlugins, {&CreateReportPlugins, &FreeReportPlugins, {}});
}
