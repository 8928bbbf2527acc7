/*
 * Connects the map's model classes to program start in two stages. RegisterGraphicsMapStartupSteps
 * hands the step list a pointer to RegisterGraphicsMapClasses, and that function, when called,
 * enters each class in the model class registry under its stored id. The numbers come from
 * GraphicsMapClassIDs.h and the types from the class headers, so a new stored class needs an id,
 * an include and a registration line here.
 */
#include "graphics/map/GraphicsMapStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/map/GraphicsMapClassIDs.h"
#include "graphics/map/TK_CrossSectionRef.h"
#include "graphics/map/TK_CrossSectionRefs.h"
#include "graphics/map/TK_EGIS_Behavior.h"
#include "graphics/map/TK_EGIS_BufferedSectionPoints.h"
#include "graphics/map/TK_EGIS_LayerCrossSection.h"
#include "graphics/map/TK_EGIS_LayerADC.h"
#include "graphics/map/TK_EGIS_SpecialParams.h"
#include "graphics/map/TK_EGIS_BehaviorQelAdress.h"
#include "graphics/map/TK_EGIS_BehaviorQelSubMap.h"
#include "graphics/map/TK_EGIS_BehaviorQuickSearch.h"
#include "graphics/map/TK_EGIS_BehaviorSelection.h"
#include "graphics/map/TK_EGIS_DigitizeField.h"
#include "graphics/map/TK_EGIS_DigitizeFields.h"
#include "graphics/map/TK_EGIS_DigitizeObject.h"
#include "graphics/map/TK_EGIS_DigitizeSettings.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_MapSearchQuery.h"
#include "graphics/map/TK_EGIS_MapSearchRequiredLayer.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"
#include "graphics/map/TK_EGIS_TMSConfig.h"

#include <QtCore/QString>

// The pairing of class and id is made by hand on each line. The ids are all plain quint16 values,
// so the compiler accepts a swapped pair; the class and the constant have to be compared by name
// when a line is added or changed.
void RegisterGraphicsMapClasses()
{
    RegisterModelClass<TKClass_EGIS_Map>(EGIS_MapClassID);
    RegisterModelClass<TKClass_EGIS_LayerElementarVector>(EGIS_LayerElementarVectorClassID);
    RegisterModelClass<TKClass_EGIS_Layers>(EGIS_LayersClassID);
    RegisterModelClass<TKClass_EGIS_LayerBasic>(EGIS_LayerBasicClassID);
    RegisterModelClass<TKClass_EGIS_LayerElementar>(EGIS_LayerElementarClassID);
    RegisterModelClass<TKClass_EGIS_LayerQuery>(EGIS_LayerQueryClassID);
    RegisterModelClass<TKClass_EGIS_LayerADC>(EGIS_LayerADCClassID);
    // The lines need not follow the numbers: 1267 is registered here before 1266. What counts is
    // the pair on each line.
    RegisterModelClass<TKClass_EGIS_SpecialParams>(EGIS_SpecialParamsClassID);
    RegisterModelClass<TKClass_EGIS_LayerCrossSection>(EGIS_LayerCrossSectionClassID);
    RegisterModelClass<TKClass_CrossSectionRef>(CrossSectionRefClassID);
    RegisterModelClass<TKClass_CrossSectionRefs>(CrossSectionRefsClassID);
    RegisterModelClass<TKClass_EGIS_BufferedSectionPoints>(EGIS_BufferedSectionPointsClassID);

    RegisterModelClass<TKClass_EGIS_MapSettings>(EGIS_MapSettingsClassID);
    RegisterModelClass<TKClass_EGIS_DigitizeSettings>(EGIS_DigitizeSettingsClassID);
    RegisterModelClass<TKClass_EGIS_DigitizeField>(EGIS_DigitizeFieldClassID);
    RegisterModelClass<TKClass_EGIS_DigitizeFields>(EGIS_DigitizeFieldsClassID);
    RegisterModelClass<TKClass_EGIS_DigitizeObject>(EGIS_DigitizeObjectClassID);

    RegisterModelClass<TKClass_EGIS_Behavior>(EGIS_BehaviorClassID);
    RegisterModelClass<TKClass_EGIS_BehaviorSelection>(EGIS_BehaviorSelectionClassID);
    RegisterModelClass<TKClass_EGIS_BehaviorQuickSearch>(EGIS_BehaviorQuickSearchClassID);
    RegisterModelClass<TKClass_EGIS_BehaviorQelAdress>(EGIS_BehaviorQelAdressClassID);
    RegisterModelClass<TKClass_EGIS_BehaviorQelSubMap>(EGIS_BehaviorQelSubMapClassID);
    RegisterModelClass<TKClass_EGIS_TMSConfig>(EGIS_TMSConfigClassID);

    RegisterModelClass<TKClass_EGIS_MapSearchQuery>(EGIS_MapSearchQueryClassID);
    RegisterModelClass<TKClass_EGIS_MapSearchRequiredLayer>(EGIS_MapSearchRequiredLayerClassID);
    // This class has no include of its own name above; its declaration arrives through one of the
    // other headers, so removing an include that looks unneeded can break this line.
    RegisterModelClass<TKClass_EGIS_MapSearchRequiredLayers>(EGIS_MapSearchRequiredLayersClassID);
    RegisterModelClass<TKClass_EGIS_QuickSearchParams>(EGIS_QuickSearchParamsClassID);
}

void RegisterGraphicsMapStartupSteps(TKStartupSteps& Steps)
{
    // Only the address of the function is passed, so nothing is registered by this line itself.
    // kstp_Classes names the step it belongs to, and the text is the label given with it.
    Steps.Register(kstp_Classes, QStringLiteral("graphics map classes"), &RegisterGraphicsMapClasses);
}
