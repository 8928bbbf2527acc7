#include "graphics/document/frames/GraphicsDocumentFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsDocumentFrames()
{
    for (const TK_KolvexClass key :
         {TK_KolvexClass::Of<TKFrame_BasicRectPos>(), TK_KolvexClass::Of<TKFrame_SimpeGroupPos>(),
          TK_KolvexClass::Of<TKFrame_ComplexGroupPos>(), TK_KolvexClass::Of<TKHint_DblClickSelect>(),
          TK_KolvexClass::Of<TKHint_Eigenschaften>(), TK_KolvexClass::Of<TKHint_ElementInfo>(),
          TK_KolvexClass::Of<TKHint_Protokoll>()})
        RegisterFrameKeyClass(key);
}

void RegisterGraphicsDocumentFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("graphic document frames"), &StartGraphicsDocumentFrames);
}
