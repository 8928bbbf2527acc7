/*
 * Ties the measurement editor into the program's start-up. RegisterMeasurementsEditorStartupSteps
 * only hands functions to the step list; the classes, frames, methods and dialogs are registered
 * when those steps run. The method table is itself passed on as a callback, which receives the
 * handler to fill.
 */
#include "measurements/editor/MeasurementsEditorStart.h"

#include "config/KolvexStartupSteps.h"
#include "measurements/editor/Func_DBDataTypeManager.h"
#include "measurements/editor/Func_MesAutoImport.h"
#include "measurements/editor/Meth_DBMesEditCx.h"
#include "measurements/editor/TKFRM_MeasurementDatatypeDB.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "measurements/editor/TDlg_MesEdit_InputOptions.h"
#include "measurements/editor/TDlg_MesEdit_CalcFormulas.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QString>

#include <memory>

void RegisterMeasurementsEditorMethods(TKolvexMethodHandler& Handler)
{
    // Both editor codes lead to the same class, while the next two start classes that run as
    // functions.
    Handler.RegisterMethod(CWT_MESEditor, {MethodClassOf<TMES_Editor>(), CWS_NoModal, MPS_All});
    Handler.RegisterMethod(CWT_GTEditor, {MethodClassOf<TMES_Editor>(), CWS_NoModal, MPS_All});
    Handler.RegisterMethod(CWT_MesDB_DTM, {MethodClassOf<TFunc_DBDataTypeManager>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_MesAutoImport, {MethodClassOf<TFunc_MesAutoImport>(), CWS_Function, MPS_None});
}

namespace {

// The dialogs whose pictures the help shows, in its name index of dialog classes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    // One list serves both directions, so exactly the registered dialogs are removed again. It is
    // a std::initializer_list, whose elements live as long as this variable.
    const auto dialogs = {DlgFormClassOf<TDlg_MesEdit_InputOptions>(),
                          DlgFormClassOf<TDlg_MesEdit_CalcFormulas>()};
    if (Register)
        RegisterDlgFormClassNames(dialogs);
    else
        UnregisterDlgFormClassNames(dialogs);
}

} // namespace

void RegisterMeasurementsEditorStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("measurement editor options"), &RegisterMesEditDatTypOptionsClass);
    Steps.Register(kstp_UserInterface, QStringLiteral("data-type manager frames"), &RegisterMeasurementDatatypeDBFrame);
    // The key is known only once the step has run, after this function has returned. Both lambdas
    // hold the same shared integer, so the removal sees the key the registration stored.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("measurement editor methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterMeasurementsEditorMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
}
