/*
 * Finds the main window's running data editor; a missing main window, missing form or failed cast
 * gives null.
 */
#include "ui/forms/KolvexObjectDataEditor.h"

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexServices.h"

IKolvexObjectDataEditor* RunningObjectDataEditor()
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    if (!mainWindow)
        return nullptr;
    return dynamic_cast<IKolvexObjectDataEditor*>(mainWindow->FindMethodForm(CWT_BASEditor));
}
