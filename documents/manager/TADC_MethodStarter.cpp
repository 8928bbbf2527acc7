/*
 * Brings a document into the window of a requested method: find or open the window, inform an open
 * preview, prepare the document, then load it. Each stage depends on the one before, and a missing
 * window or a refused start ends the run before the document is prepared.
 */
#include "documents/manager/TADC_MethodStarter.h"

#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/manager/TADCPreview.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"

bool TADC_MethodStarter::StartMethod(TADCObject& ADCObject, TPJO_Database& TheDataBase, TMethodIdent CalledMethod)
{
    IKolvexMainWindow* main = KolvexMainWindow();
    if (!main)
        return false;
    TKolvexMethodForm* window = main->FindMethodForm(CalledMethod);
    if (window) {
        window->BringMeToFront();
        if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(window))
            graphics->QuickView_Off();
    } else {
        TKolvexMethodHandler* handler = main->GetMethodHandler();
        if (handler && !handler->CanStart(CalledMethod))
            return false;
        window = main->ShowKolvexMethod(
            CalledMethod, -1, nullptr,
            [](TKolvexMethodForm* child) {
                if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(child))
                    graphics->SetStartWithQV(false);
            },
            KOMClass, ewpt_Ignore, {});
    }
    if (!window || ADCObject.IsPDF())
        return false;
    // The preview is told before the prepare call, which is asked to raise on errors, so its flag
    // is already set while the document is being prepared for the window.
    if (auto* preview = dynamic_cast<TADCPreview*>(main->FindMethodForm(CWT_ADCPreview)))
        preview->DocumentNowLoadedInDocumentMethod();
    TheDataBase.DOCUMENTS_ADCPrepare(ADCObject, TADC_PrepareOptions(AdcPo_RaiseException | AdcPo_WithOutGraphicFirstCalc));
    if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(window))
        return graphics->ADCLoadDocument(ADCObject) != nullptr;
    return false;
}
