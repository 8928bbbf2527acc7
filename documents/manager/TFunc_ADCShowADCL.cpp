/*
 * Shows a linked document by handing the link's file name and project key to the database.
 * LoadObjToMethod fills both pointers and must run first; without them ExecuteModalOK returns
 * without doing anything.
 */
#include "documents/manager/TFunc_ADCShowADCL.h"

#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/manager/TFunc_ADCShowPDF.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"

bool TFunc_ADCShowADCL::LoadObjToMethod()
{
    return ADCFunctionTakesNode(ObjectAs<TKOM_Elementar>(KOMClass()), ADCObject, TheDataBase);
}

void TFunc_ADCShowADCL::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!ADCObject || !TheDataBase)
        return;
    try {
        TheDataBase->DOCUMENTS_ShowDocument(ADCObject->GetINVID_PRJID(), ADCObject->ADC_FILE, false);
    } catch (...) {
        HandleCurrentException(this);
    }
}
