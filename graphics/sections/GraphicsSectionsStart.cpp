/*
 * Ties the sections library into the program start. RegisterGraphicsSectionsStartupSteps hands
 * over the other functions as callbacks: one step registers the model classes under their stored
 * ids, the other installs the section model and can remove it again.
 */
#include "graphics/sections/GraphicsSectionsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/sections/GraphicsSectionsClassIDs.h"
#include "graphics/sections/KolvexSectionModel.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/sections/TK_SectionScene.h"
#include "graphics/sections/TK_Sections.h"
#include "graphics/sections/TK_World3DObjects.h"

#include <QtCore/QString>

void RegisterGraphicsSectionsClasses()
{
    // Each call pairs a C++ type with the id that stands for it in class streams. A new class
    // needs its own line here, and swapping two ids would make stored data name the wrong type.
    RegisterModelClass<TKClass_SectionObject>(SectionObjectClassID);
    RegisterModelClass<TKClass_SectionObjects>(SectionObjectsClassID);
    RegisterModelClass<TKClass_SectionObjectScenePosition>(SectionObjectScenePositionClassID);
    RegisterModelClass<TKClass_SectionObjectScenePositions>(SectionObjectScenePositionsClassID);
    RegisterModelClass<TKClass_SectionPoint>(SectionPointClassID);
    RegisterModelClass<TKClass_SectionPoints>(SectionPointsClassID);
    RegisterModelClass<TKClass_SectionParams>(SectionParamsClassID);
    RegisterModelClass<TKClass_SectionElevationOptions>(SectionElevationOptionsClassID);
    RegisterModelClass<TKClass_SectionSymbol>(SectionSymbolClassID);
    RegisterModelClass<TKClass_SectionGroundLevel>(SectionGroundLevelClassID);
    // This id comes from graphics/primitives/GraphicsClassIDs.h, not from the list of this
    // library.
    RegisterModelClass<TKClass_SectionScene>(SectionSceneClassID);
    RegisterModelClass<TKClass_SectionScenes>(SectionScenesClassID);
    RegisterModelClass<TKClass_SectionSceneObjects>(SectionSceneObjectsClassID);
    RegisterModelClass<TKClass_SectionObjectText>(SectionObjectTextClassID);
    RegisterModelClass<TKClass_SectionObjectTexts>(SectionObjectTextsClassID);
    RegisterModelClass<TKClass_SectionObjectInfoOptions>(SectionObjectInfoOptionsClassID);
    RegisterModelClass<TKClass_SectionObjectInfo>(SectionObjectInfoClassID);
    RegisterModelClass<TKClass_DrawSectionObjectInfo>(DrawSectionObjectInfoClassID);
    // The ids of the section and of the sections collection below belong to the document library's
    // header.
    RegisterModelClass<TKClass_Section>(SectionClassID);
    RegisterModelClass<TKClass_SectionLayerInfo>(SectionLayerInfoClassID);
    RegisterModelClass<TKClass_SectionLayerInfos>(SectionLayerInfosClassID);
    RegisterModelClass<TKClass_Sections>(SectionsClassID);
    RegisterModelClass<TKClass_World3DObject>(World3DObjectClassID);
    RegisterModelClass<TKClass_World3DObjects>(World3DObjectsClassID);
}

void InstallGraphicsSectionsServices()
{
    // Passes the address of a function-local static, which lives until the program ends; whoever
    // holds the pointer must not delete it.
    InstallSectionSitePlanModel(&KolvexSectionModel());
}

void RemoveGraphicsSectionsServices()
{
    InstallSectionSitePlanModel(nullptr);
}

void RegisterGraphicsSectionsStartupSteps(TKStartupSteps& Steps)
{
    // Registered without a stop function, so this step leaves the class registrations in place,
    // while the services step below has one to undo its work.
    Steps.Register(kstp_Classes, QStringLiteral("graphics section classes"), &RegisterGraphicsSectionsClasses);
    Steps.Register(kstp_Services, QStringLiteral("section model"), &InstallGraphicsSectionsServices,
                   &RemoveGraphicsSectionsServices);
}
