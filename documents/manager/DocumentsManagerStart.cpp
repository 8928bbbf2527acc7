/*
 * Connects the document manager to the program: its method classes go to the method handler, and
 * its start-up steps register the methods, the import format frame and the depth item adapter.
 * Each step that has something to take back comes with a stop function, and the two share their
 * state through a shared_ptr held by both lambdas.
 */
#include "documents/manager/DocumentsManagerStart.h"

#include "config/KolvexStartupSteps.h"
#include "documents/frames/TKFRM_DocumentImportRegExStandard.h"
#include "documents/manager/Meth_ADCManager.h"
#include "documents/manager/TDocImportDepthsAdapter.h"
#include "documents/manager/TADCPreview.h"
#include "documents/manager/TFunc_ADCShowADCL.h"
#include "documents/manager/TFunc_ADCShowPDF.h"
#include "documents/manager/TFunc_StartAdcManager.h"
#include "documents/manager/TFunc_StartDocumentMethod.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterDocumentsManagerMethods(TKolvexMethodHandler& Handler)
{
    // The manager runs modal and the preview non-modal; the remaining entries are functions.
    Handler.RegisterMethod(CWT_ADCManager, {MethodClassOf<TADCMan>(), CWS_Modal, MPS_All});
    Handler.RegisterMethod(CWT_ADCPreview, {MethodClassOf<TADCPreview>(), CWS_NoModal, MPS_All});
    Handler.RegisterMethod(CWT_ADCStartMethod, {MethodClassOf<TFunc_StartDocumentMethod>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_FuncADCShowPDF, {MethodClassOf<TFunc_ADCShowPDF>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_FuncADCShowADCL, {MethodClassOf<TFunc_ADCShowADCL>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_StartADCManager, {MethodClassOf<TFunc_StartAdcManager>(), CWS_Function, MPS_None});
}

void RegisterDocumentsManagerStartupSteps(TKStartupSteps& Steps)
{
    // Filled with the registration key when the step starts and read when it stops. It is shared
    // because both lambdas outlive this call.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("document manager"),
                   [key] { *key = AddMethodClassRegistration(&RegisterDocumentsManagerMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("document import frames"), &RegisterDocumentImportFrames);
    // The object queries' core-photo import parses file names with the archive's depth items.
    auto adapter = std::make_shared<TDocImportDepthsAdapter>();
    // InstallKolvexDocImportDepths gets a plain pointer, so the captured shared_ptr keeps the
    // adapter alive for as long as the step is registered.
    Steps.Register(kstp_Services, QStringLiteral("document import depths"),
                   [adapter] { InstallKolvexDocImportDepths(adapter.get()); },
                   [adapter] {
                       // Uninstalls the adapter if it is still the current one; an adapter
                       // installed by someone else in the meantime stays.
                       if (KolvexDocImportDepths() == adapter.get())
                           InstallKolvexDocImportDepths(nullptr);
                   });
}
