#include "graphics/document/GraphicsDocumentStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"

#include <QtCore/QString>

void RegisterGraphicsDocumentClasses()
{
    RegisterModelClass<TKClass_ScaleParams>(ScaleParamsClassID);
    RegisterModelClass<TKClass_GraphicBasic>(GraphicBasicClassID);
    RegisterModelClass<TKClass_GraphicElementar>(GraphicElementarClassID);
    RegisterModelClass<TKClass_GraphicObjects>(GraphicObjectsClassID);
    RegisterModelClass<TKClass_ScaleParamsAngle>(ScaleParamsAngleClassID);
    RegisterModelClass<TKClass_Layer>(LayerClassID);
    RegisterModelClass<TKClass_Layers>(LayersClassID);
    RegisterModelClass<TKClass_GraphicLayers>(GraphicLayersClassID);
    RegisterModelClass<TKClass_PageParams>(PageParamsClassID);
    RegisterModelClass<TKClass_ProjectionParams>(ProjectionParamsClassID);
    RegisterModelClass<TKClass_ProjectionUnit>(ProjectionUnitClassID);
    RegisterModelClass<TKClass_ProjectionUnits>(ProjectionUnitsClassID);
    RegisterModelClass<TKClass_GraphicPage>(GraphicPageClassID);
    RegisterModelClass<TKClass_PageView>(PageViewClassID);
    RegisterModelClass<TKClass_PageViews>(PageViewsClassID);
    RegisterModelClass<TKClass_ObjectTypeDescription>(ObjectTypeDescriptionClassID);
    RegisterModelClass<TKClass_GraphicObjectLink>(GraphicObjectLinkClassID);
    RegisterModelClass<TKClass_GraphicAttributes>(GraphicAttributesClassID);
    RegisterModelClass<TKClass_GraphicElementAttributes>(GraphicElementAttributesClassID);
    RegisterModelClass<TKClass_LoadedKolvexObject>(LoadedKolvexObjectClassID);
}

void RegisterGraphicsDocumentStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("graphic document classes"), &RegisterGraphicsDocumentClasses);
}
