/*
 * Finds the first document method that accepts the node's document and starts it. LoadObjToMethod
 * leaves its choice in FCalledMethod, with the document and database beside it, and ExecuteModalOK
 * passes all three to a method starter.
 */
#include "documents/manager/TFunc_StartDocumentMethod.h"

#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/manager/TADC_MethodStarter.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"

// The order is the priority: a document that both the first and the third method would take opens
// in the first.
const std::array<TMethodIdent, 5> TFunc_StartDocumentMethod::StartOrder{CWT_GrfMain, CWT_ADCRTF, CWT_FuncADCShowPDF,
                                                                         CWT_FuncADCShowADCL, CWT_EGIS};

bool TFunc_StartDocumentMethod::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node)
        return false;
    IKolvexMainWindow* main = KolvexMainWindow();
    // Without a main window or handler no method is filtered out, and the node test alone decides.
    TKolvexMethodHandler* handler = main ? main->GetMethodHandler() : nullptr;
    for (TMethodIdent method : StartOrder) {
        // A method the registry does not know is skipped.
        if (handler && !handler->CanStart(method))
            continue;
        FCalledMethod = method;
        if (KOMADCCanOpenInDocumentMethod(*node, method, ADCObject, TheDataBase))
            return true;
    }
    // After a failed search the field would still hold the last method tried, so it is reset.
    FCalledMethod = CWT_Unknown;
    return false;
}

void TFunc_StartDocumentMethod::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!ADCObject || !TheDataBase)
        return;
    TADC_MethodStarter starter;
    starter.Init(KOMClass());
    try {
        starter.StartMethod(*ADCObject, *TheDataBase, FCalledMethod);
    } catch (...) {
        HandleCurrentException(this);
    }
}
