/*
 * Connects the graphic document library to the program's start-up.
 * RegisterGraphicsDocumentStartupSteps hands over two steps: one runs
 * RegisterGraphicsDocumentClasses, the other InstallGraphicsDocumentServices. The class step pairs
 * model types with their class IDs and then enters quick-view classes into the settings tree, this
 * time by class name as text. The service step sets two hooks through which archive documents are
 * drawn and prepared, and it is registered together with a lambda that empties the same two hooks.
 * No state is kept here; the effects lie behind the functions that are called.
 */
#include "graphics/document/GraphicsDocumentStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "documents/TADCObject.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_DrawEditDataType.h"
#include "graphics/document/TK_DrawGraphicLegend.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicIO.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"

#include <QtCore/QString>

// Runs straight through without a condition, so a class listed here is registered on each call of
// this function. The type goes in as a template argument and therefore has to be declared by one
// of the includes above, while the ID goes in as an ordinary value. The two halves are matched by
// hand in each line: after copying a line, change both, or one type ends up under the ID of
// another.
void RegisterGraphicsDocumentClasses()
{
    RegisterModelClass<TKClass_ScaleParams>(ScaleParamsClassID);
    RegisterModelClass<TKClass_GraphicBasic>(GraphicBasicClassID);
    RegisterModelClass<TKClass_GraphicElementar>(GraphicElementarClassID);
    RegisterModelClass<TKClass_GraphicObjects>(GraphicObjectsClassID);
    RegisterModelClass<TKClass_GraphicGroup>(GraphicGroupClassID);
    RegisterModelClass<TKClass_ObjectFrameLinkOptions>(ObjectFrameLinkOptionsClassID);
    RegisterModelClass<TKClass_SObjectFrameParams>(SObjectFrameParamsClassID);
    RegisterModelClass<TKClass_KQFrameQueries>(KQFrameQueriesClassID);
    RegisterModelClass<TKClass_SObjectFrameProperties>(SObjectFramePropertiesClassID);
    RegisterModelClass<TKClass_SObjectFrame>(SObjectFrameClassID);
    // The MObjectFrame types are registered apart from the SObjectFrame types, with separate IDs
    // for Params, Properties and the frame itself. An addition to one set therefore has no effect
    // on the other. TKClass_ObjectFrameLinkOptions has a single entry and no such counterpart.
    RegisterModelClass<TKClass_MObjectFrameParams>(MObjectFrameParamsClassID);
    RegisterModelClass<TKClass_MObjectFrameElevation>(MObjectFrameElevationClassID);
    RegisterModelClass<TKClass_MObjectFrameProperties>(MObjectFramePropertiesClassID);
    RegisterModelClass<TKClass_MObjectFrame>(MObjectFrameClassID);
    RegisterModelClass<TKClass_ScaleParamsAngle>(ScaleParamsAngleClassID);
    // A collection and its element are two classes with two IDs: registering TKClass_Layers does
    // not cover TKClass_Layer. The same holds for the other singular and plural pairs further
    // down, so a new pair needs two lines.
    RegisterModelClass<TKClass_Layer>(LayerClassID);
    RegisterModelClass<TKClass_Layers>(LayersClassID);
    RegisterModelClass<TKClass_GraphicLayers>(GraphicLayersClassID);
    RegisterModelClass<TKClass_GraphicIO>(GraphicIOClassID);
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
    RegisterModelClass<TKClass_LoadedKolvexObjects>(LoadedKolvexObjectsClassID);

    RegisterModelClass<TKClass_QVConfigs>(QVConfigsClassID);
    RegisterModelClass<TKClass_GraphicQVClass>(GraphicQVClassClassID);
    RegisterModelClass<TKClass_GraphicQVClasses>(GraphicQVClassesClassID);
    RegisterModelClass<TKClass_GraphicQVConfig>(GraphicQVConfigClassID);
    // Of the six QVC classes in this block, five come back in the settings at the end of the
    // function. TKClass_QVC_Elementar is the exception: it has a class ID but no entry in the
    // settings tree.
    RegisterModelClass<TKClass_QVC_Elementar>(QVCElementarClassID);
    RegisterModelClass<TKClass_QVC_SelectionSelElement>(QVCSelectionSelElementClassID);
    RegisterModelClass<TKClass_QVC_ScaleParamsVerScale>(QVCScaleParamsVerScaleClassID);
    RegisterModelClass<TKClass_QVC_MFrameStartElevation>(QVCMFrameStartElevationClassID);
    RegisterModelClass<TKClass_QVC_Layers>(QVCLayersClassID);
    RegisterModelClass<TKClass_QVC_Coordinates>(QVCCoordinatesClassID);

    RegisterModelClass<TKClass_KLGraphicWebConfig>(KLGraphicWebConfigClassID);
    RegisterModelClass<TKClass_KLGraphicPortalConfig>(KLGraphicPortalConfigClassID);
    RegisterModelClass<TKClass_GraphicExtConfig>(GraphicExtConfigClassID);
    RegisterModelClass<TKClass_KLTextRenderOptions>(KLTextRenderOptionsClassID);
    RegisterModelClass<TKClass_GraphicLayoutOverviewConfig>(GraphicLayoutOverviewConfigClassID);

    RegisterModelClass<TKClass_Picture>(PictureClassID);
    RegisterModelClass<TKClass_PictureDataSource>(PictureDataSourceClassID);
    RegisterModelClass<TKClass_PictureDrawOptions>(PictureDrawOptionsClassID);
    RegisterModelClass<TKClass_PictureCreateFromURL>(PictureCreateFromURLClassID);
    RegisterModelClass<TKClass_PictureEffectColoring>(PictureEffectColoringClassID);
    RegisterModelClass<TKClass_PictureEffects>(PictureEffectsClassID);
    RegisterModelClass<TKClass_PictureEffectShadow>(PictureEffectShadowClassID);
    RegisterModelClass<TKClass_PictureEffectVignette>(PictureEffectVignetteClassID);
    RegisterModelClass<TKClass_PictureEffectTransparency>(PictureEffectTransparencyClassID);

    RegisterModelClass<TKClass_KLQueryParam>(KLQueryParamClassID);
    RegisterModelClass<TKClass_KLQueryParams>(KLQueryParamsClassID);
    RegisterModelClass<TKClass_KLQuery>(KLQueryClassID);
    RegisterModelClass<TKClass_KLGetPortalPage>(KLGetPortalPageClassID);
    RegisterModelClass<TKClass_KLLink>(KLLinkClassID);
    RegisterModelClass<TKClass_KLGoToPage>(KLGoToPageClassID);
    RegisterModelClass<TKClass_KLGetPortalReport>(KLGetPortalReportClassID);
    RegisterModelClass<TKClass_KLQLSettingParam>(KLQLSettingParamClassID);
    RegisterModelClass<TKClass_KLQLSettingParams>(KLQLSettingParamsClassID);
    RegisterModelClass<TKClass_KLQLSetting>(KLQLSettingClassID);
    RegisterModelClass<TKClass_KLQLSettings>(KLQLSettingsClassID);
    RegisterModelClass<TKClass_KLConditionLink>(KLConditionLinkClassID);
    RegisterModelClass<TKClass_KLConditionLinks>(KLConditionLinksClassID);
    RegisterModelClass<TKClass_KLLinkParams>(KLLinkParamsClassID);
    RegisterModelClass<TKClass_KLGoToURL>(KLGoToURLClassID);
    RegisterModelClass<TKClass_KLObjectID>(KLObjectIDClassID);
    RegisterModelClass<TKClass_KLObjectIDs>(KLObjectIDsClassID);
    RegisterModelClass<TKClass_KLQueries>(KLQueriesClassID);
    RegisterModelClass<TKClass_KLShowDocument>(KLShowDocumentClassID);
    RegisterModelClass<TKClass_KLPortalLink>(KLPortalLinkClassID);
    RegisterModelClass<TKClass_KLGetPortalData>(KLGetPortalDataClassID);
    RegisterModelClass<TKClass_LinkMapItem>(LinkMapItemClassID);
    RegisterModelClass<TKClass_LinkMapItems>(LinkMapItemsClassID);

    RegisterModelClass<TKClass_ReportColParams>(ReportColParamsClassID);
    RegisterModelClass<TKClass_KReportCellDesign>(KReportCellDesignClassID);
    RegisterModelClass<TKClass_KReportCellDesigns>(KReportCellDesignsClassID);
    RegisterModelClass<TKClass_ReportLineOptions>(ReportLineOptionsClassID);
    RegisterModelClass<TKClass_ReportColHeaderText>(ReportColHeaderTextClassID);

    // The ID constants otherwise follow the type name without its prefix and underscores, but this
    // one does not: TKClass_Graphic is registered under GraphicDocumentClassID. Search for both
    // names when tracing where the document class is used.
    RegisterModelClass<TKClass_Graphic>(GraphicDocumentClassID);
    RegisterModelClass<TKClass_MultiSelectedObjects>(MultiSelectedObjectsClassID);
    RegisterModelClass<TKClass_MultiObjectsGrp>(MultiObjectsGrpClassID);
    RegisterModelClass<TKClass_MultiAnchorsGrp>(MultiAnchorsGrpClassID);
    RegisterModelClass<TKClass_LegendItemStructure>(LegendItemStructureClassID);
    RegisterModelClass<TKClass_LegendOptions>(LegendOptionsClassID);
    RegisterModelClass<TKClass_GraphicLegend>(GraphicLegendClassID);
    RegisterModelClass<TKClass_LegendSymbols>(LegendSymbolsClassID);
    RegisterModelClass<TKClass_LegendItem>(LegendItemClassID);
    RegisterModelClass<TKClass_LegendItems>(LegendItemsClassID);
    RegisterModelClass<TKClass_DataSeqSymbol>(DataSeqSymbolClassID);

    RegisterModelClass<TKClass_DrawRectangle>(DrawRectangleClassID);
    RegisterModelClass<TKClass_DrawEllipse>(DrawEllipseClassID);
    RegisterModelClass<TKClass_DrawCircle>(DrawCircleClassID);
    RegisterModelClass<TKClass_DrawText>(DrawTextClassID);
    RegisterModelClass<TKClass_DrawSymbol>(DrawSymbolClassID);
    RegisterModelClass<TKClass_DrawEdit_DataType>(DrawEditDataTypeClassID);
    RegisterModelClass<TKClass_DrawGraphicLegend>(DrawGraphicLegendClassID);
    // This class and TKClass_QVC_PrintPageStartNumber stand among the draw elements, away from the
    // other QVC classes. They are the two entries of the texts group in the settings below.
    RegisterModelClass<TKClass_QVC_TextSelElement>(QVCTextSelElementClassID);
    RegisterModelClass<TKClass_DrawVarText>(DrawVarTextClassID);
    RegisterModelClass<TKClass_QVC_PrintPageStartNumber>(QVCPrintPageStartNumberClassID);
    RegisterModelClass<TKClass_DrawVarPicture>(DrawVarPictureClassID);

    RegisterModelClass<TKClass_DrawLine>(DrawLineClassID);
    RegisterModelClass<TKClass_OutLine>(OutLineClassID);
    RegisterModelClass<TKClass_DrawPolyLine>(DrawPolyLineClassID);
    RegisterModelClass<TKClass_DrawPicture>(DrawPictureClassID);
    // Belongs to the class step, not to the service step, and comes after the registration of
    // TKClass_DrawPicture and the picture model. The lambda of the service step does not touch it.
    InstallPictureOldElementConversion();
    // The layout list classes are registered by a function of their own, so this one call stands
    // for them and they are not to be looked for in the list above.
    RegisterLayoutListClasses();

    // The quick-view settings of the document's elements, by group of the settings tree.
    RegisterQVConfigSetting(kqvg_Layout, QStringLiteral("TKClass_QVC_Layers"), 1, 1);
    // The class is named by a string here, not by its type. Renaming the C++ class leaves the
    // string unchanged and the compiler does not notice, so both have to be changed together. All
    // seven classes named in these settings are also registered by type further up, and these
    // calls run after those registrations. A group may hold several settings, as the scales and
    // the texts do.
    RegisterQVConfigSetting(kqvg_Scales, QStringLiteral("TKClass_QVC_ScaleParamsVerScale"), 1, 1);
    RegisterQVConfigSetting(kqvg_Scales, QStringLiteral("TKClass_QVC_MFrameStartElevation"), 3, 3);
    RegisterQVConfigSetting(kqvg_Texts, QStringLiteral("TKClass_QVC_TextSelElement"), 1, 1);
    RegisterQVConfigSetting(kqvg_Texts, QStringLiteral("TKClass_QVC_PrintPageStartNumber"), 2, 2);
    RegisterQVConfigSetting(kqvg_Selections, QStringLiteral("TKClass_QVC_SelectionSelElement"), 1, 1);
    // The site-plan group chooses its shown children itself.
    RegisterQVConfigSetting(kqvg_Siteplan, QStringLiteral("TKClass_QVC_Coordinates"), 0, 2);
}

// Calls neither of the two functions itself but passes their addresses to Steps, each with a phase
// constant and a readable name. Work added to the library's start belongs in one of the two
// functions, or in a further Register call here.
void RegisterGraphicsDocumentStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("graphic document classes"), &RegisterGraphicsDocumentClasses);
    // Unlike the class step, this one gets a fourth argument, a lambda that resets what the step
    // has set. It captures nothing and so depends on no object that might be gone by the time it
    // is called.
    Steps.Register(kstp_Services, QStringLiteral("archive document drawing"), &InstallGraphicsDocumentServices, [] {
        // The empty braces pass a value-initialised, that is empty, hook. The lambda has to mirror
        // InstallGraphicsDocumentServices: a hook added there needs its line here too, or it would
        // go on pointing to a function of this library after the reset.
        SetADCStrBltHook({});
        SetADCGraphicPrepareHook({});
    });
}

// Sets both hooks through free functions, so the setting belongs to no particular document or
// window. It has the plain signature without parameters that lets it be passed directly as a
// start-up step.
void InstallGraphicsDocumentServices()
{
    SetADCStrBltHook(&ADCObjectStrBltOnPainter);
    SetADCGraphicPrepareHook(&PrepareADCGraphic);
}
