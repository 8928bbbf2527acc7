/*
 * Binds the import and export commands to their form classes. The startup step adds
 * RegisterExchangeImportsMethods as a callback for the user interface and takes it back by its
 * key; the callback enters the commands in the handler it is given.
 */
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "exchange/imports/frames/Meth_DBImportPDA.h"
#include "exchange/imports/frames/Meth_Export_SEP1.h"
#include "exchange/imports/frames/Meth_ImportDocuments.h"
#include "exchange/imports/frames/Meth_Import_SEP1.h"
#include "exchange/imports/frames/Meth_ImportMobileSDF.h"
#include "exchange/imports/frames/Meth_Import_TKPlot.h"
#include "exchange/imports/frames/meth_import_son2loc.h"
#include "manager/KolvexMethodTable.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

// Its address goes to AddMethodClassRegistration, so the signature must keep to what that takes.
// Without a program configuration the switch for the last command is asked with null special
// functions.
void RegisterExchangeImportsMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_ImportPDA, {MethodClassOf<TImportPDADlg>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ExportSEP, {MethodClassOf<TMethExport_SEP1>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ImportSEP, {MethodClassOf<TMethImport_SEP1>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ImportTKPlot, {MethodClassOf<TMethImport_TKPlot>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ImportPerlix, {MethodClassOf<TMethImportSon2Loc>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DocumentImport, {MethodClassOf<TMethImportDocuments>(), CWS_Modal, MPS_None});
    // The mobile database import only where its special function is switched on.
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_ImportMobileSDF, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_ImportMobileSDF, {MethodClassOf<TImportMobileSDF>(), CWS_Modal, MPS_None});
}

void RegisterExchangeImportsFramesStartupSteps(TKStartupSteps& Steps)
{
    // Shared by both functions of the step: the first stores the registration key, the second
    // removes by it. Holding it by shared pointer keeps it alive after this function has returned.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("file import commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterExchangeImportsMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
