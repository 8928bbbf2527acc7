/*
 * Connects the frames and dialogs of graphic documents to the rest of the program at start-up.
 * RegisterGraphicsDocumentFramesStartupSteps enters two steps under kstp_UserInterface; nothing is
 * registered until those steps run. The first, StartGraphicsDocumentFrames, enters frame keys and
 * frame classes by name and installs the hooks; the second handles the dialogs the help documents.
 */
#include "graphics/document/frames/GraphicsDocumentFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/frames/TDlgBrowseADC.h"
#include "graphics/document/frames/TGraphMPlay.h"
#include "graphics/document/frames/TKFRM_GroupFrames.h"
#include "graphics/document/frames/TKFRM_HintGraphicReadOnly.h"
#include "graphics/document/frames/TKFRM_KLGraphicPortalConfig.h"
#include "graphics/document/frames/TKFRM_KLGraphicWebConfig.h"
#include "graphics/document/frames/TKFRM_KLLinks.h"
#include "graphics/document/frames/TKFRM_KLTextRenderOptions.h"
#include "graphics/document/frames/TKolvexLayerPreviewDocument.h"
#include "graphics/primitives/frames/GraphicsSignScripts.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "graphics/document/frames/TDlgVarPictADC.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QString>

void StartGraphicsDocumentFrames()
{
    // These classes go in as keys through RegisterFrameKeyClass, unlike the frames below, which
    // are entered with their frame class. A new key has to be added to this list to be registered
    // here.
    for (const TK_KolvexClass key :
         {TK_KolvexClass::Of<TKFrame_BasicRectPos>(), TK_KolvexClass::Of<TKFrame_SimpeGroupPos>(),
          TK_KolvexClass::Of<TKFrame_ComplexGroupPos>(), TK_KolvexClass::Of<TKHint_DblClickSelect>(),
          TK_KolvexClass::Of<TKHint_Eigenschaften>(), TK_KolvexClass::Of<TKHint_ElementInfo>(),
          TK_KolvexClass::Of<TKHint_Protokoll>(), TK_KolvexClass::Of<TKFrame_GraphicPreview>(),
          TK_KolvexClass::Of<TKFrame_GraphicReadOnly>(), TK_KolvexClass::Of<TKFrame_KLConditionLink_NameOnly>(),
          TK_KolvexClass::Of<TKFrame_VarPictureDataSource>()})
        RegisterFrameKeyClass(key);
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGraphicPortalConfig>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGraphicWebConfig>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLTextRenderOptions>());
    RegisterFrameClassName(FrameClassOf<TKFRM_HintGraphicReadOnly>());
    RegisterKLLinkFrames();
    RegisterGroupFrames();
    InstallKolvexLayerPreviewDocuments();
    // This hook and the two procedures after it are passed as plain function pointers, so their
    // callers need not know the graphic classes or dialogs behind them.
    InstallSignFromGraphicHook(&TKClass_Graphic::CreateSignFromGraphicFile);
    SetADCBrowseProc(&ShowADCDocumentBrowser);
    SetADCMediaPlayProc(&PlayADCMediaModal);
}

namespace {

// The dialogs whose pictures the help shows, in its name index of dialog classes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    // The braces make a std::initializer_list whose array lives until the function ends, long
    // enough for either call. Both directions use the same list, so a dialog added here is also
    // unregistered.
    const auto dialogs = {DlgFormClassOf<TDlgVarPictADC>()};
    if (Register)
        RegisterDlgFormClassNames(dialogs);
    else
        UnregisterDlgFormClassNames(dialogs);
}

} // namespace

void RegisterGraphicsDocumentFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("graphic document frames"), &StartGraphicsDocumentFrames);
    // The two lambdas form a pair: the first enters the dialog names, the second takes the same
    // names out again.
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
}
