// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Layer.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextConversions.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/UGL_Model.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_UGL_Layer_impl {
namespace {

constexpr quint16 kMsgLayerTo = 1150;
constexpr quint16 kMsgDepthZero = 5983;
constexpr quint16 kMsgDepthNotGreater = 1845;
constexpr quint16 kMsgDepthBelowSample = 5982;
constexpr quint16 kMsgLayerInterbedding = 5864;

} // namespace
} // namespace TK_UGL_Layer_impl

using namespace TK_UGL_Layer_impl;

// Each id is bound here to a value type, and the accessors in the header read by the same id.
// Changing an id or a type therefore affects both the accessors and the stored layers.
void TKClass_UGL_Layer::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyReal>(), PropBottom);
    InitKolvexClass(ClassOf<TKClass_UGL_Description>(), ObjDescription);
    InitKolvexClass(ClassOf<TKClass_UGL_SubLayers>(), ObjSubLayers);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptionText);
    // The flag is held in a byte property, though its accessors treat it as a Boolean.
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserDescription);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundUnit);
}

void TKClass_UGL_Layer::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MustCalcDescription = false;
    WasAddedToReport = false;
    RuntimeEmptySampleLayer = false;
    LastFoundedGrammatik = gcgrat_unknown;
}

TKClass_UGL_Description* TKClass_UGL_Layer::GetUGL_Description() const
{
    return GetObjectAs<TKClass_UGL_Description>(ObjDescription);
}

TKClass_UGL_SubLayers* TKClass_UGL_Layer::GetUGL_SubLayers() const
{
    return GetObjectAs<TKClass_UGL_SubLayers>(ObjSubLayers);
}

// Without an enclosing list the index is -1 and for the first layer it is 0. Both give null, which
// GetTop turns into depth 0.
TKClass_UGL_Layer* TKClass_UGL_Layer::GetPreviousLayer() const
{
    const auto* layers = ObjectAs<TKClass_UGL_Layers>(ParentKolvex);
    const qsizetype index = layers ? layers->IndexOf(this) : -1;
    return index > 0 ? layers->Layer(index - 1) : nullptr;
}

TKClass_UGL_Layer* TKClass_UGL_Layer::GetNextLayer() const
{
    const auto* layers = ObjectAs<TKClass_UGL_Layers>(ParentKolvex);
    const qsizetype index = layers ? layers->IndexOf(this) : -1;
    // For the last layer this asks for the index equal to the item count, so it relies on Layer()
    // answering null past the end.
    return index >= 0 ? layers->Layer(index + 1) : nullptr;
}

TKClass_UGL_LayerData* TKClass_UGL_Layer::LayerData() const { return UGL_Enclosing<TKClass_UGL_LayerData>(this); }
TKClass_UGL_Sample* TKClass_UGL_Layer::Sample() const { return UGL_Enclosing<TKClass_UGL_Sample>(this); }
bool TKClass_UGL_Layer::IsSampleLayer() const { return Sample() != nullptr; }

double TKClass_UGL_Layer::GetTop() const
{
    const TKClass_UGL_Layer* previous = GetPreviousLayer();
    return previous ? previous->Bottom() : 0.0;
}

// With a SampleTop of 4.00, a layer from 0.30 to 0.50 within the sample lies at 4.30 to 4.50.
// Outside a sample nothing is added, so the result equals GetTop.
double TKClass_UGL_Layer::GetTopSampleLayer() const
{
    const TKClass_UGL_Sample* sample = Sample();
    return GetTop() + (sample ? sample->SampleTop : 0.0);
}

double TKClass_UGL_Layer::GetBottomSampleLayer() const
{
    const TKClass_UGL_Sample* sample = Sample();
    return Bottom() + (sample ? sample->SampleTop : 0.0);
}

double TKClass_UGL_Layer::GetBottomSampleDUnits(TUnitType UnitType) const
{
    return UnitType == tuc_metric ? Bottom() * 100.0 : Bottom();
}

QString TKClass_UGL_Layer::GetBottomSampleDUnitsString(TUnitType UnitType) const
{
    return FloatToStrFixedLocal(GetBottomSampleDUnits(UnitType), UnitType == tuc_metric ? 0 : 2);
}

QString TKClass_UGL_Layer::GetDescriptionWithoutLF() const
{
    return UGL_DescriptionWithoutLineBreaks(DescriptionText());
}

// Called directly, this also replaces a text the user wrote and returns the layer to automatic
// generation, because UserDescription is cleared. CheckAutoCalcDescription is the call that
// respects the user's text.
void TKClass_UGL_Layer::GenerateDescription()
{
    if (TKClass_UGL_Borehole* borehole = UGL_Enclosing<TKClass_UGL_Borehole>(this))
        borehole->GenerateDescription(this);
    MustCalcDescription = false;
    SetUserDescription(false);
}

// A user text is kept and only marked as outdated. ClassIsValid then reports the layer until the
// mark is cleared, for example by GenerateDescription.
void TKClass_UGL_Layer::CheckAutoCalcDescription()
{
    if (UserDescription())
        MustCalcDescription = true;
    else
        GenerateDescription();
}

// One step is enough: only the direct successor takes its top from this layer's bottom.
void TKClass_UGL_Layer::CheckAutoCalcDescriptionNextLayer()
{
    if (TKClass_UGL_Layer* next = GetNextLayer())
        next->CheckAutoCalcDescription();
}

// The range must use the same reference as GetTop and Bottom, which for a sample layer is the
// sample's top. NewTop and NewBottom are written only when the result is true.
bool TKClass_UGL_Layer::CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom, double& NewTop,
                                             double& NewBottom) const
{
    const double top = GetTop();
    const double bottom = Bottom();
    if (AutoRange) {
        NewTop = top;
        NewBottom = bottom;
        return true;
    }
    // A range without height has nothing to draw.
    if (SameRealValue(RangeTop, RangeBottom))
        return false;
    // Three cases count as overlap: the layer starts in the range, ends in it, or spans it
    // entirely. The strict comparisons exclude layers that merely touch: for the range 2 to 4, a
    // layer from 0 to 2 and one from 4 to 6 are both rejected.
    const bool topInRange = UGL_DepthLessOrEqual(RangeTop, top) && UGL_DepthLess(top, RangeBottom);
    const bool bottomInRange = UGL_DepthLess(RangeTop, bottom) && UGL_DepthLessOrEqual(bottom, RangeBottom);
    const bool coversRange = UGL_DepthLessOrEqual(top, RangeTop) && UGL_DepthLessOrEqual(RangeBottom, bottom);
    if (!topInRange && !bottomInRange && !coversRange)
        return false;
    // Clips the layer to the range. A layer from 2 to 5 gives 4 to 5 for the range 4 to 8, and 3
    // to 4 for the range 3 to 4.
    NewTop = std::max(top, RangeTop);
    NewBottom = std::min(bottom, RangeBottom);
    return true;
}

bool TKClass_UGL_Layer::ClassIsValid(TTK_ValidInfo& ValidInfo)
{
    const double bottom = Bottom();
    // Tested before the comparison with the top, because a first layer with bottom 0 would fail
    // there too and get the less specific message.
    if (SameRealValue(bottom, 0.0))
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgDepthZero));
    if (UGL_DepthLessOrEqual(bottom, GetTop()))
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgDepthNotGreater));
    // Both values count from the sample's top, so they compare directly. With a length of 0.50, a
    // bottom of 0.50 passes and 0.60 fails.
    if (const TKClass_UGL_Sample* sample = Sample(); sample && UGL_DepthLess(sample->SampleLength(), bottom))
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgDepthBelowSample));
    if (!GetUGL_Description()->HasValidInterbeddedCode())
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgLayerInterbedding));
    if (UserDescription() && MustCalcDescription)
        return UGL_SetInvalid(ValidInfo, this, UGL_ChangedUserDescriptionMessage());
    return true;
}

void TKClass_UGL_Layer::UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC)
{
    if (!ParentNode)
        return;
    TKXMLNode* element = ParentNode->AddChild(u"MAINLAYER"_s);
    const TKClass_UGL_LayerData* layerData = LayerData();
    // Without layer data the unit is unknown, and MAINLAYER stays without attributes and children.
    if (!layerData)
        return;
    const TUnitType unitType = layerData->UnitType();
    const QString unit = LocalizeLengthUnit(UGL_LengthUnit(unitType), TranslateTRC);
    const double top = GetTop();
    // A sample layer is written twice: as absolute depths and as offsets into the sample. With
    // SampleTop 4.00 and a metric layer from 0.30 to 0.50, From and To are "4.30" and "4.50",
    // while Offset_From and Offset_To are "30" and "50". The numbers use a dot, unlike the
    // locale-dependent display texts.
    if (const TKClass_UGL_Sample* sample = Sample()) {
        element->SetAttribute(u"From"_s, FloatToStrFixedDot(top + sample->SampleTop, 2));
        element->SetAttribute(u"To"_s, FloatToStrFixedDot(Bottom() + sample->SampleTop, 2));
        element->SetAttribute(u"Unit"_s, unit);
        const bool metric = unitType == tuc_metric;
        element->SetAttribute(u"Offset_From"_s, metric ? FloatToStrFixedDot(top * 100.0, 0) : FloatToStrFixedDot(top, 2));
        element->SetAttribute(u"Offset_To"_s,
                              metric ? FloatToStrFixedDot(Bottom() * 100.0, 0) : FloatToStrFixedDot(Bottom(), 2));
        element->SetAttribute(u"Offset_Unit"_s, LocalizeLengthUnit(UGL_OffsetUnit(unitType), TranslateTRC));
    } else {
        element->SetAttribute(u"From"_s, FloatToStrFixedDot(top, 2));
        element->SetAttribute(u"To"_s, FloatToStrFixedDot(Bottom(), 2));
        element->SetAttribute(u"Unit"_s, unit);
    }
    GetUGL_Description()->UGLXML(element, TranslateTRC);
    const TKClass_UGL_SubLayers* subLayers = GetUGL_SubLayers();
    for (qsizetype i = 0; i < subLayers->Count(); ++i) {
        if (TKClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i))
            subLayer->UGLXML(element, TranslateTRC);
    }
}

QString TKClass_UGL_Layer::UserClassName() const
{
    QString text = GetResMessage(kMsgLayerTo) + u' ';
    const TKClass_UGL_LayerData* layerData = LayerData();
    if (!layerData)
        return text;
    const TUnitType unitType = layerData->UnitType();
    // Within a sample the name shows the offset in the offset unit, otherwise the depth in the
    // length unit.
    if (IsSampleLayer())
        text += GetBottomSampleDUnitsString(unitType) + u' ' + UGL_OffsetUnit(unitType);
    else
        text += FloatToStrFixedLocal(Bottom(), 2) + u' ' + UGL_LengthUnit(unitType);
    // A shell (the item name a collection offers) has no description yet.
    const TKClass_UGL_Description* description = GetUGL_Description();
    return description ? text + u' ' + layerData->LayerUserClassName(*description) : text;
}

qint32 TKClass_UGL_Layer::ClassImageIndex() const { return IsSampleLayer() ? 210 : 43; }
quint16 TKClass_UGL_Layer::ClassChangeMsg() const { return UGLChangeCode; }

void TKClass_UGL_Layer::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    GetUGL_Description()->CheckGroundTypeCount();
    // Keeps the rule that a sample layer has no sub-layers. ExecutePasteFromClipboard restores it
    // after copying, and TreeViewUI_CreateChildNodes relies on it by leaving out their node.
    if (IsSampleLayer())
        GetUGL_SubLayers()->FreeAll();
}

void TKClass_UGL_Layer::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    if (option != tclpo_PasteClass || !clipboardObject)
        return;
    AssignClass(clipboardObject);
    // The copied layer may come from outside a sample and bring sub-layers with it, so they are
    // removed after the assignment.
    if (IsSampleLayer())
        GetUGL_SubLayers()->FreeAll();
}

void TKClass_UGL_Layer::AfterUserAddCollectionItem()
{
    TK_Kolvex::AfterUserAddCollectionItem();
    const TKClass_UGL_Sample* sample = Sample();
    if (!sample)
        return;
    const auto* layers = ObjectAs<TKClass_UGL_Layers>(ParentKolvex);
    const auto* samples = ObjectAs<TKClass_UGL_Samples>(sample->ParentKolvex);
    // Only the first layer of a sample takes over data, and only if an earlier sample exists and
    // has layers. Later layers keep their initial content and just receive the bottom below.
    if (layers && samples && layers->IndexOf(this) == 0) {
        const qsizetype index = samples->IndexOf(sample);
        const TKClass_UGL_Sample* earlier = index > 0 ? samples->Sample(index - 1) : nullptr;
        const TKClass_UGL_Layers* earlierLayers = earlier ? earlier->GetLayerData()->GetUGL_Layers() : nullptr;
        if (earlierLayers && earlierLayers->Count() > 0)
            AssignClass(earlierLayers->Layer(earlierLayers->Count() - 1));
    }
    // Must follow the copy, which would otherwise leave the earlier layer's bottom in place. If
    // that layer ended at 0.80 and this sample is 1.00 long, the new bottom is 1.00.
    SetBottom(sample->SampleLength());
}

void TKClass_UGL_Layer::TreeViewUI_CreateChildNodes()
{
    TKClass_UGL_Description* description = GetUGL_Description();
    // An interbedded description has several ground types to edit, so the list itself becomes the
    // node. Otherwise the main ground type hangs directly under the layer, or no node is added if
    // there is none.
    if (description->IsInterbedded())
        TreeViewUI_AddChildClass(description->GetUGL_GroundTypes());
    else if (TKClass_UGL_GroundType* main = description->MainGroundType())
        TreeViewUI_AddChildClass(main);
    if (!IsSampleLayer())
        TreeViewUI_AddChildClass(GetUGL_SubLayers());
}

// A layer whose sub-layer list has not been created counts as having none, and SubLayerAt returns
// null for it.
qsizetype TKClass_UGL_Layer::SubLayerCount() const
{
    const TKClass_UGL_SubLayers* subLayers = GetUGL_SubLayers();
    return subLayers ? subLayers->Count() : 0;
}

IKolvexUGLSubLayer* TKClass_UGL_Layer::SubLayerAt(qsizetype Index) const
{
    const TKClass_UGL_SubLayers* subLayers = GetUGL_SubLayers();
    return subLayers ? subLayers->SubLayer(Index) : nullptr;
}

IKolvexUGLLayerDescription* TKClass_UGL_Layer::DescriptionView() const { return GetUGL_Description(); }
