/*
 * Connects the layer-description library to the program's start-up. RegisterLayersStartupSteps
 * hands over two steps: one makes the model classes known to the class registry under their fixed
 * IDs, the other installs the service that prepares a borehole for drawing. That service is a
 * single static object, and its address is what gets installed and later compared on removal.
 */
#include "layers/LayersStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/UGL_Model.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tables/TK_Table.h"

namespace LayersStart_impl {
namespace {

// Before a log is drawn: the special translation-style fields of the table, the runtime sample
// log and the sample descriptions.
class TLayerDescriptionGraphics : public IKolvexLayerDescriptionGraphics {
public:
    // An object that is no configurable layer description is left alone. A table without field
    // definitions skips only the first step; the runtime sample log and the sample descriptions
    // are still prepared.
    void PrepareForGraphic(TK_Kolvex& Borehole, TKClass_Table& Table) override
    {
        auto* borehole = ObjectAs<TKClass_UGL_Borehole>(&Borehole);
        if (!borehole)
            return;
        if (TKClass_FieldDefs* fields = Table.GetFieldDefs())
            borehole->AddSpecialTranslationStyleFields(*fields);
        borehole->PrepareRuntimeSampleBorelog();
        borehole->PrepareRuntimeSampleDescriptions();
    }
};

// The installed service is a plain pointer to this object, so it has to live as long as the
// installation does.
TLayerDescriptionGraphics gGraphics;

} // namespace
} // namespace LayersStart_impl

// Each ID must stay paired with its class, and a new model class of this library needs its own
// line here.
void RegisterLayersClasses()
{
    using namespace UGLModelClassIDs;
    RegisterModelClass<TKClass_UGL_Borehole>(Borehole);
    RegisterModelClass<TKClass_UGL_Sample>(Sample);
    RegisterModelClass<TKClass_UGL_Property>(Property);
    RegisterModelClass<TKClass_UGL_Properties>(Properties);
    RegisterModelClass<TKClass_UGL_GroundType>(GroundType);
    RegisterModelClass<TKClass_UGL_GroundTypes>(GroundTypes);
    RegisterModelClass<TKClass_UGL_Description>(Description);
    RegisterModelClass<TKClass_UGL_SubLayer>(SubLayer);
    RegisterModelClass<TKClass_UGL_SubLayers>(SubLayers);
    RegisterModelClass<TKClass_UGL_Layer>(Layer);
    RegisterModelClass<TKClass_UGL_Layers>(Layers);
    RegisterModelClass<TKClass_UGL_LayerData>(LayerData);
    RegisterModelClass<TKClass_UGL_Samples>(Samples);
    RegisterModelClass<TKClass_UGL_SampleData>(SampleData);
}

void InstallLayersServices() { InstallKolvexLayerDescriptionGraphics(&LayersStart_impl::gGraphics); }

void RemoveLayersServices()
{
    // Clears the service only if it is still this library's own; one installed later by other code
    // stays in place.
    if (KolvexLayerDescriptionGraphics() == &LayersStart_impl::gGraphics)
        InstallKolvexLayerDescriptionGraphics(nullptr);
}

void RegisterLayersStartupSteps(TKStartupSteps& Steps)
{
    // The class registrations have no counterpart for shutting down; only the services step passes
    // a removal function.
    Steps.Register(kstp_Classes, QStringLiteral("layer-description classes"), &RegisterLayersClasses);
    Steps.Register(kstp_Services, QStringLiteral("layer-description services"), &InstallLayersServices,
                   &RemoveLayersServices);
}
