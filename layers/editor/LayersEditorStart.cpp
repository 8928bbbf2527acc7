#include "layers/editor/LayersEditorStart.h"

#include "config/KolvexStartupSteps.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/editor/DLG_BaseEdit_Sep3Kolvex.h"
#include "layers/editor/DLG_MaskEdit.h"
#include "layers/editor/LayerTextDisplay.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "layers/editor/TFunc_BaseEditQuery.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexRecordMaskDialog.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <QtCore/QString>

#include <memory>

void RegisterLayersEditorMethods(TKolvexMethodHandler& handler)
{
    handler.RegisterMethod(CWT_BASEditor, {MethodClassOf<TBAS_EDITOR>(), CWS_NoModal, MPS_All});
    handler.RegisterMethod(CWT_BASEditorQuery, {MethodClassOf<TFunc_BaseEditQuery>(), CWS_Function, MPS_None});
}

void RegisterLayersEditorStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("layer-text font"), &ResetLayerTextDisplay, &ResetLayerTextDisplay);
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
                       if (KolvexSep3Dialogs() == &KolvexSep3DialogsService())
                           InstallKolvexSep3Dialogs(nullptr);
                       InstallEditRecordMaskDialog({});
                   });
    Steps.Register(kstp_UserInterface, QStringLiteral("layer description style-sheet choice"),
                   [] { SetUGLSelectStyleSheetHook(&SelectDescDialog); },
                   [] { SetUGLSelectStyleSheetHook({}); });
}
