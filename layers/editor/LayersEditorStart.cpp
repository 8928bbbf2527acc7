/*
 * Collects the editor's start-up work into steps, most of them a pair of functions in which the
 * second takes back what the first installed. The two registration functions at the top, for
 * method forms and for frames, are handed over as function pointers, so nothing is bound until a
 * step runs them. All steps belong to the user-interface phase.
 */
#include "layers/editor/LayersEditorStart.h"

#include "config/KolvexStartupSteps.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/editor/DLG_BaseEdit_Sep3Kolvex.h"
#include "layers/editor/DLG_MaskEdit.h"
#include "layers/editor/LayerTextDisplay.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "layers/editor/Meth_ClassAndCalc.h"
#include "layers/editor/Meth_Print_Din4022.h"
#include "layers/editor/TFunc_BaseEditQuery.h"
#include "layers/editor/TKFRM_UGL_Borehole.h"
#include "layers/editor/TKFRM_UGL_Conf_GroundType.h"
#include "layers/editor/TKFRM_UGL_Conf_Property.h"
#include "layers/editor/TKFRM_UGL_Conf_PropertyLink.h"
#include "layers/editor/TKFRM_UGL_Conf_Samples.h"
#include "layers/editor/TKFRM_UGL_Conf_Standard.h"
#include "layers/editor/TKFRM_UGL_Conf_TransStyleSheet.h"
#include "layers/editor/TKFRM_UGL_Conf_TransStyleSheets.h"
#include "layers/editor/TKFRM_UGL_GroundType.h"
#include "layers/editor/TKFRM_UGL_Layer.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexRecordMaskDialog.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "layers/editor/DLG_BaseEdit_DSCalc.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QString>

#include <memory>

// The object data editor opens beside other windows (CWS_NoModal), the query runs as a plain
// function and the other two are modal dialogs.
void RegisterLayersEditorMethods(TKolvexMethodHandler& handler)
{
    handler.RegisterMethod(CWT_BASEditor, {MethodClassOf<TBAS_EDITOR>(), CWS_NoModal, MPS_All});
    handler.RegisterMethod(CWT_BASEditorQuery, {MethodClassOf<TFunc_BaseEditQuery>(), CWS_Function, MPS_None});
    handler.RegisterMethod(CWT_PrnSVZ, {MethodClassOf<TPrnSVZDlg>(), CWS_Modal, MPS_None});
    handler.RegisterMethod(CWT_CalcSyn, {MethodClassOf<TMethClassAndCalc>(), CWS_Modal, MPS_None});
}

void RegisterLayersEditorFrames()
{
    // The frame-class table pairs the layer-description generator's model classes with these
    // frames by name.
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_UGL_Conf_Standard>(), FrameClassOf<TKFRM_UGL_Conf_GroundType>(),
          FrameClassOf<TKFRM_UGL_Conf_Property>(), FrameClassOf<TKFRM_UGL_Conf_PropertyLink>(),
          FrameClassOf<TKFRM_UGL_Conf_TransStyleSheets>(), FrameClassOf<TKFRM_UGL_Conf_TransStyleSheet>(),
          FrameClassOf<TKFRM_UGL_Conf_Samples>(), FrameClassOf<TKFRM_UGL_Borehole>(),
          FrameClassOf<TKFRM_UGL_Layer>(), FrameClassOf<TKFRM_UGL_GroundType>()})
        RegisterFrameClassName(frame);
}

namespace {

// The dialogs whose pictures the help shows, in its name index of dialog classes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    // Registering and unregistering read the same list, so a dialog added here is also taken out
    // again.
    const auto dialogs = {DlgFormClassOf<TDlgDSCalc>()};
    if (Register)
        RegisterDlgFormClassNames(dialogs);
    else
        UnregisterDlgFormClassNames(dialogs);
}

} // namespace

void RegisterLayersEditorStartupSteps(TKStartupSteps& Steps)
{
    // The empty last argument leaves this step without a counterpart: the frame names stay
    // registered.
    Steps.Register(kstp_UserInterface, QStringLiteral("layer-description generator frames"),
                   &RegisterLayersEditorFrames, {});
    // One function serves both ends, because going back to the defaults is right before the first
    // use as well as afterwards.
    Steps.Register(kstp_UserInterface, QStringLiteral("layer-text font"), &ResetLayerTextDisplay, &ResetLayerTextDisplay);
    // The key exists only after the first lambda has run, but the second needs it. The shared
    // pointer gives both one cell that outlives this function; copying a plain number into them
    // would leave the second with 0.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("object data editor methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterLayersEditorMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("layer input dialogs"),
                   [] {
                       InstallKolvexSep3Dialogs(&KolvexSep3DialogsService());
                       InstallEditRecordMaskDialog(&EditRecordMaskDialog);
                   },
                   [] {
                       // The service is taken out only while it is still this library's own, so
                       // one that was installed over it in the meantime stays.
                       if (KolvexSep3Dialogs() == &KolvexSep3DialogsService())
                           InstallKolvexSep3Dialogs(nullptr);
                       InstallEditRecordMaskDialog({});
                   });
    // The hook lets the layer library below open this dialog without depending on it; the second
    // lambda empties the hook again.
    Steps.Register(kstp_UserInterface, QStringLiteral("layer description style-sheet choice"),
                   [] { SetUGLSelectStyleSheetHook(&SelectDescDialog); },
                   [] { SetUGLSelectStyleSheetHook({}); });
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
}
