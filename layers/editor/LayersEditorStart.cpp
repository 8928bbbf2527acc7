#include "layers/editor/LayersEditorStart.h"

#include "config/KolvexStartupSteps.h"
#include "layers/editor/LayerTextDisplay.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterLayersEditorMethods(TKolvexMethodHandler& handler)
{
    handler.RegisterMethod(CWT_BASEditor, {MethodClassOf<TBAS_EDITOR>(), CWS_NoModal, MPS_All});
}

void RegisterLayersEditorStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("layer-text font"), &ResetLayerTextDisplay, &ResetLayerTextDisplay);
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("object data editor methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterLayersEditorMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
