/*
 * Connects the site-plan classes and the map-frame settings to the program start.
 * RegisterGraphicsSitePlansStartupSteps enters two steps: one ties each class to its stored id,
 * the other installs SitePlanFrameSettingsOf as the source of frame settings. Only the second has
 * a counterpart for the stop, which takes the source out again.
 */
#include "graphics/siteplans/GraphicsSitePlansStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "graphics/siteplans/GraphicsSitePlansClassIDs.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "graphics/siteplans/TK_Siteplans.h"

#include <QtCore/QString>

void RegisterGraphicsSitePlansClasses()
{
    // Each line pairs a class with the id written into its streams. A wrong pairing would still
    // compile, but stored data would then be read as another class, so check both names when
    // adding a line.
    RegisterModelClass<TKClass_SitePlanObject>(SitePlanObjectClassID);
    RegisterModelClass<TKClass_SitePlanObjects>(SitePlanObjectsClassID);
    RegisterModelClass<TKClass_SitePlanSymbolType>(SitePlanSymbolTypeClassID);
    RegisterModelClass<TKClass_SitePlanColorType>(SitePlanColorTypeClassID);
    RegisterModelClass<TKClass_SitePlanSizeType>(SitePlanSizeTypeClassID);
    RegisterModelClass<TKClass_SitePlanSymbolParams>(SitePlanSymbolParamsClassID);
    RegisterModelClass<TKClass_SitePlanSymbol>(SitePlanSymbolClassID);
    // This id and SitePlanClassID are shared with other libraries and come from
    // GraphicsClassIDs.h, which GraphicsSitePlansClassIDs.h includes.
    RegisterModelClass<TKClass_SitePlanScene>(SitePlanSceneClassID);
    RegisterModelClass<TKClass_SitePlanScenes>(SitePlanScenesClassID);
    RegisterModelClass<TKClass_SitePlanParams>(SitePlanParamsClassID);
    RegisterModelClass<TKClass_SiteplanCalculationOptions>(SiteplanCalculationOptionsClassID);
    RegisterModelClass<TKClass_QVC_SiteplanScale>(QVC_SiteplanScaleClassID);
    RegisterModelClass<TKClass_SitePlan>(SitePlanClassID);
    RegisterModelClass<TKClass_Siteplans>(SiteplansClassID);
    // Always shown in the settings tree's site-plan group, which picks its children itself.
    RegisterQVConfigSetting(kqvg_Siteplan, QStringLiteral("TKClass_QVC_SiteplanScale"), 0, 1);

    RegisterModelClass<TKClass_SitePlanBorders>(SitePlanBordersClassID);
    RegisterModelClass<TKClass_SitePlanGrid>(SitePlanGridClassID);
    RegisterModelClass<TKClass_SitePlanGridText>(SitePlanGridTextClassID);
    RegisterModelClass<TKClass_SitePlanFrame>(SitePlanFrameClassID);
    RegisterModelClass<TKClass_SitePlanFrames>(SitePlanFramesClassID);

    // The map layout and the parts it is composed of: extent, legend and scale bar with its
    // parameters.
    RegisterModelClass<TKClass_EGIS_MapLayoutExtent>(EGIS_MapLayoutExtentClassID);
    RegisterModelClass<TKClass_EGIS_MapLegend>(EGIS_MapLegendClassID);
    RegisterModelClass<TKClass_ScaleBar>(ScaleBarClassID);
    RegisterModelClass<TKClass_ScaleBarText>(ScaleBarTextClassID);
    RegisterModelClass<TKClass_ScaleBarParams>(ScaleBarParamsClassID);
    RegisterModelClass<TKClass_EGIS_MapScaleBar>(EGIS_MapScaleBarClassID);
    RegisterModelClass<TKClass_EGIS_MapLayout>(EGIS_MapLayoutClassID);
}

void InstallGraphicsSitePlansServices()
{
    // Hands over a function pointer, so the frame drawing can ask for settings without knowing the
    // frame classes.
    InstallSitePlanFrameSettingsSource(&SitePlanFrameSettingsOf);
}

void RemoveGraphicsSitePlansServices()
{
    // Null withdraws the pointer set by InstallGraphicsSitePlansServices.
    InstallSitePlanFrameSettingsSource(nullptr);
}

void RegisterGraphicsSitePlansStartupSteps(TKStartupSteps& Steps)
{
    // Registered with a start function alone; the class registrations are not undone at the stop.
    Steps.Register(kstp_Classes, QStringLiteral("graphics site-plan classes"), &RegisterGraphicsSitePlansClasses);
    // Start and stop function are given together, so the two must stay a matching pair.
    Steps.Register(kstp_Services, QStringLiteral("site-plan frame records"), &InstallGraphicsSitePlansServices,
                   &RemoveGraphicsSitePlansServices);
}
