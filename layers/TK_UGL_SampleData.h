#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TKClass_UGL_Layer;
class TKClass_UGL_Samples;

// The sample data of a borehole (class id 614).
class TKClass_UGL_SampleData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_SampleData, TK_Kolvex)
public:
    static constexpr quint8 ObjSamples = 1;

    TKClass_UGL_Samples* GetUGL_Samples() const;
    // In the first sample whose INVID equals the text ignoring case (samples in order): the
    // first layer whose top equals the depth (AtTopOnly), or whose range holds it (top <= depth
    // < bottom); depths relative to the sample. None when none.
    TKClass_UGL_Layer* FindLayerByFromDepth(const QString& INVID, double ADepth, bool AtTopOnly) const;
    // WasAddedToReport cleared on every layer of every sample.
    void ResetWasAddedToReportFlag();
    void UnitConversion(TUnitConversionType ConversionType);

protected:
    TKClass_UGL_SampleData() = default;
    void InitProperties() override;
};
