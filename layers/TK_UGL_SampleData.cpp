// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_SampleData.h"

#include "core/util/FloatText.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/UGL_Model.h"

void TKClass_UGL_SampleData::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_UGL_Samples>(), ObjSamples, 1);
}

TKClass_UGL_Samples* TKClass_UGL_SampleData::GetUGL_Samples() const
{
    return GetObjectAs<TKClass_UGL_Samples>(ObjSamples);
}

// Walks the samples and their layers in list order and returns the first hit. A sample with the
// INVID but no fitting layer does not end the search; a later one with the same INVID is tried
// too.
TKClass_UGL_Layer* TKClass_UGL_SampleData::FindLayerByFromDepth(const QString& INVID, double ADepth,
                                                                 bool AtTopOnly) const
{
    const TKClass_UGL_Samples* samples = GetUGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TKClass_UGL_Sample* sample = samples->Sample(s);
        if (!sample || sample->INVID().compare(INVID, Qt::CaseInsensitive) != 0)
            continue;
        const TKClass_UGL_Layers* layers = sample->GetLayerData()->GetUGL_Layers();
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            TKClass_UGL_Layer* layer = layers->Layer(i);
            const double top = layer->GetTop();
            // With layers from 0.0 to 0.4 and from 0.4 to 0.9, depth 0.4 gives the second, because
            // it is not less than the first one's bottom. Depth 0.2 gives the first, but nothing
            // with AtTopOnly. Both modes compare with tolerance, so a tiny rounding difference at
            // a boundary does not change the result.
            if (AtTopOnly ? SameRealValue(top, ADepth)
                          : UGL_DepthLessOrEqual(top, ADepth) && UGL_DepthLess(ADepth, layer->Bottom()))
                return layer;
        }
    }
    return nullptr;
}

void TKClass_UGL_SampleData::ResetWasAddedToReportFlag()
{
    const TKClass_UGL_Samples* samples = GetUGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TKClass_UGL_Layers* layers = samples->Sample(s)->GetLayerData()->GetUGL_Layers();
        for (qsizetype i = 0; i < layers->Count(); ++i)
            layers->Layer(i)->WasAddedToReport = false;
    }
}

// The layer data of each sample does the converting; SampleTop and SampleBottom are not changed by
// this loop.
void TKClass_UGL_SampleData::UnitConversion(TUnitConversionType ConversionType)
{
    const TKClass_UGL_Samples* samples = GetUGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s)
        samples->Sample(s)->GetLayerData()->UnitConversion(ConversionType);
}
