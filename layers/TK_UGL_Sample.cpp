// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Sample.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/UGL_Model.h"

// Both stored parts are set up here: the INVID text and the layer data that GetLayerData later
// reads from the same slot. The sample record's values belong to InitRuntimeFields and
// AssignRuntime.
void TKClass_UGL_Sample::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropINVID);
    InitKolvexClass(ClassOf<TKClass_UGL_LayerData>(), ObjLayerData);
}

void TKClass_UGL_Sample::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SampleType.clear();
    SampleName.clear();
    SampleTop = 0.0;
    SampleBottom = 0.0;
}

void TKClass_UGL_Sample::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // const_cast only lets ObjectAs take the pointer; the sample is read through a const pointer.
    // A source of another class leaves the four fields as they were.
    if (const auto* sample = ObjectAs<TKClass_UGL_Sample>(const_cast<TK_Kolvex*>(source))) {
        SampleType = sample->SampleType;
        SampleName = sample->SampleName;
        SampleTop = sample->SampleTop;
        SampleBottom = sample->SampleBottom;
    }
}

TKClass_UGL_LayerData* TKClass_UGL_Sample::GetLayerData() const
{
    return GetObjectAs<TKClass_UGL_LayerData>(ObjLayerData);
}

QString TKClass_UGL_Sample::UserClassName() const
{
    // Without layer data the name falls back to metric units.
    const TUnitType unitType = GetLayerData() ? GetLayerData()->UnitType() : tuc_metric;
    QString text = SampleType + u'-' + SampleName + QStringLiteral(" (") + FloatToStrFixedLocal(SampleTop, 2) + u' ' +
                   UGL_LengthUnit(unitType) + QStringLiteral(" - ");
    // SampleTop 3.5 and SampleBottom 3.75 give a length of 0.25, which metric shows times 100 as
    // 25 cm without decimals. Otherwise the length stays in ft with two decimals, the same unit as
    // the top.
    if (unitType == tuc_metric)
        text += FloatToStrFixedLocal(SampleLength() * 100.0, 0) + u' ' + UGL_OffsetUnitInch(unitType);
    else
        text += FloatToStrFixedLocal(SampleLength(), 2) + u' ' + UGL_LengthUnit(unitType);
    return text + u')';
}

qint32 TKClass_UGL_Sample::ClassImageIndex() const { return 110; }
quint16 TKClass_UGL_Sample::ClassChangeMsg() const { return UGLChangeCode; }
QVariant TKClass_UGL_Sample::GetSortValue() const { return QVariant(SampleTop); }
void TKClass_UGL_Sample::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info) { info = TTK_ClipboardInfo(); }

// Adds the layer list directly, so the layer data object between sample and list gets no node from
// this call.
void TKClass_UGL_Sample::TreeViewUI_CreateChildNodes() { TreeViewUI_AddChildClass(GetLayerData()->GetUGL_Layers()); }
