#include "graphics/document/GraphicsDocumentStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"

#include <QtCore/QString>

void RegisterGraphicsDocumentClasses()
{
    RegisterModelClass<TKClass_ScaleParams>(ScaleParamsClassID);
    RegisterModelClass<TKClass_GraphicBasic>(GraphicBasicClassID);
    RegisterModelClass<TKClass_GraphicElementar>(GraphicElementarClassID);
    RegisterModelClass<TKClass_GraphicObjects>(GraphicObjectsClassID);
    RegisterModelClass<TKClass_ScaleParamsAngle>(ScaleParamsAngleClassID);
}

void RegisterGraphicsDocumentStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("graphic document classes"), &RegisterGraphicsDocumentClasses);
}
