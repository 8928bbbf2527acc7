// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_SubLayer.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextConversions.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/UGL_Model.h"

using namespace Qt::StringLiterals;

namespace TK_UGL_SubLayer_impl {
namespace {

// The first three messages label the depths in UserClassName; the other four are the failures
// ClassIsValid reports.
constexpr quint16 kMsgSubLayerFrom = 1149;
constexpr quint16 kMsgSubLayerTo = 1150;
constexpr quint16 kMsgSubLayerAt = 1584;
constexpr quint16 kMsgDepthRequired = 5890;
constexpr quint16 kMsgSubLayerToNotGreater = 1862;
constexpr quint16 kMsgOutsideLayer = 1876;
constexpr quint16 kMsgSubLayerInterbedding = 5864;

// Both boundaries count as inside, with the tolerance of UGL_DepthLess: for a layer from 2.0 to
// 5.0, the depths 2.0 and 5.0 pass, while 1.5 and 5.5 are outside.
bool outsideMainLayer(double Depth, double Top, double Bottom)
{
    return UGL_DepthLess(Depth, Top) || UGL_DepthLess(Bottom, Depth);
}

} // namespace
} // namespace TK_UGL_SubLayer_impl

using namespace TK_UGL_SubLayer_impl;

void TKClass_UGL_SubLayer::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyReal>(), PropTop);
    // The default is written only when InitProperty returns true; setting it unconditionally would
    // also replace the value in the other case. The flags below follow the same pattern.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropHasTop))
        SetHasTop(false);
    InitProperty(ClassOf<TK_PropertyReal>(), PropBottom);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropHasBottom))
        SetHasBottom(false);
    InitKolvexClass(ClassOf<TKClass_UGL_Description>(), ObjDescription);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptionText);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPlotToGraphic))
        SetPlotToGraphic(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparentGraphic))
        SetTransparentGraphic(false);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserDescription);
    // With these defaults a sub-layer lies at one depth but has no top yet, so ClassIsValid
    // rejects it until HasTop is set.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAtDepth))
        SetAtDepth(true);
}

void TKClass_UGL_SubLayer::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MustCalcDescription = false;
}

TKClass_UGL_Description* TKClass_UGL_SubLayer::GetUGL_Description() const
{
    return GetObjectAs<TKClass_UGL_Description>(ObjDescription);
}

TKClass_UGL_Layer* TKClass_UGL_SubLayer::MainLayer() const { return UGL_Enclosing<TKClass_UGL_Layer>(this); }
TKClass_UGL_LayerData* TKClass_UGL_SubLayer::LayerData() const { return UGL_Enclosing<TKClass_UGL_LayerData>(this); }

// HasTop decides, not the value: a Top of 0.0 with the flag set is a real depth, while without the
// flag the stored number is ignored.
double TKClass_UGL_SubLayer::GetTopCalculated() const
{
    if (HasTop())
        return Top();
    const TKClass_UGL_Layer* main = MainLayer();
    return main ? main->GetTop() : 0.0;
}

double TKClass_UGL_SubLayer::GetBottomCalculated() const
{
    if (HasBottom())
        return Bottom();
    const TKClass_UGL_Layer* main = MainLayer();
    return main ? main->Bottom() : 0.0;
}

double TKClass_UGL_SubLayer::GetRemarkDepth() const
{
    // Top 2.0 and Bottom 3.0 give (3.0 - 2.0) / 2 + 2.0 = 2.5. With only the bottom set the result
    // is 3.0; with neither set it is the main layer's top.
    if (HasTop() && HasBottom()) {
        const double top = GetTopCalculated();
        return (GetBottomCalculated() - top) / 2.0 + top;
    }
    if (HasBottom())
        return GetBottomCalculated();
    return GetTopCalculated();
}

QString TKClass_UGL_SubLayer::GetDescriptionWithoutLF() const
{
    return UGL_DescriptionWithoutLineBreaks(DescriptionText());
}

// The borehole gets the sub-layer itself to work on. Both flags are then cleared, with or without
// a borehole, which also ends the state that ClassIsValid rejects as a changed user text.
void TKClass_UGL_SubLayer::GenerateDescription()
{
    if (TKClass_UGL_Borehole* borehole = UGL_Enclosing<TKClass_UGL_Borehole>(this))
        borehole->GenerateDescription(this);
    MustCalcDescription = false;
    SetUserDescription(false);
}

// To be called after the data behind the text changed. A user's text is not overwritten but marked
// as outdated, and ClassIsValid fails until the mark or the user flag is cleared; any other text
// is generated anew at once.
void TKClass_UGL_SubLayer::CheckAutoCalcDescription()
{
    if (UserDescription())
        MustCalcDescription = true;
    else
        GenerateDescription();
}

// The checks run in a fixed order and stop at the first failure, so ValidInfo holds one message at
// a time. On success ValidInfo is not written here.
bool TKClass_UGL_SubLayer::ClassIsValid(TTK_ValidInfo& ValidInfo)
{
    if (AtDepth() && !HasTop())
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgDepthRequired));
    // Equal depths fail too: Top 2.0 with Bottom 2.0 is rejected. A range with only one depth set
    // skips this check.
    if (HasTop() && HasBottom() && UGL_DepthLessOrEqual(Bottom(), Top()))
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgSubLayerToNotGreater));
    // The bounds can be tested only inside a main layer; a sub-layer without one skips this step.
    // Depths are compared directly because both sides are absolute.
    if (const TKClass_UGL_Layer* main = MainLayer()) {
        const double top = main->GetTop();
        const double bottom = main->Bottom();
        if ((HasTop() && outsideMainLayer(Top(), top, bottom)) || (HasBottom() && outsideMainLayer(Bottom(), top, bottom)))
            return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgOutsideLayer));
    }
    if (!GetUGL_Description()->HasValidInterbeddedCode())
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgSubLayerInterbedding));
    if (UserDescription() && MustCalcDescription)
        return UGL_SetInvalid(ValidInfo, this, UGL_ChangedUserDescriptionMessage());
    return true;
}

void TKClass_UGL_SubLayer::UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC)
{
    if (!ParentNode)
        return;
    // The element is appended before the layer data is looked up, so a sub-layer outside any layer
    // data still leaves an element without attributes or description.
    TKXMLNode* element = ParentNode->AddChild(u"SUBLAYER"_s);
    const TKClass_UGL_LayerData* layerData = LayerData();
    if (!layerData)
        return;
    const QString unit = LocalizeLengthUnit(UGL_LengthUnit(layerData->UnitType()), TranslateTRC);
    if (AtDepth()) {
        // Numbers in the XML use a decimal dot, unlike the local format of UserClassName, so the
        // output does not depend on the user's settings.
        element->SetAttribute(u"At"_s, FloatToStrFixedDot(Top(), 2));
        element->SetAttribute(u"Unit"_s, unit);
    } else {
        if (HasTop())
            element->SetAttribute(u"From"_s, FloatToStrFixedDot(Top(), 2));
        if (HasBottom())
            element->SetAttribute(u"To"_s, FloatToStrFixedDot(Bottom(), 2));
        // The unit is written only beside at least one depth.
        if (HasTop() || HasBottom())
            element->SetAttribute(u"Unit"_s, unit);
    }
    GetUGL_Description()->UGLXML(element, TranslateTRC);
}

QString TKClass_UGL_SubLayer::UserClassName() const
{
    // A shell (the item name a collection offers) has no properties yet: it stands for a new
    // sub-layer, which lies at one depth.
    const TKClass_UGL_Description* description = GetUGL_Description();
    QString text;
    // Top() is shown here whether or not HasTop is set, so a new sub-layer gets a name as well.
    if (AtDepth() || !description) {
        text = GetResMessage(kMsgSubLayerAt).toLower() + u' ' + FloatToStrFixedLocal(Top(), 2) + u' ';
    } else {
        if (HasTop())
            text += GetResMessage(kMsgSubLayerFrom) + u' ' + FloatToStrFixedLocal(Top(), 2) + u' ';
        if (HasBottom())
            text += GetResMessage(kMsgSubLayerTo) + u' ' + FloatToStrFixedLocal(Bottom(), 2) + u' ';
    }
    const TKClass_UGL_LayerData* layerData = LayerData();
    if (!layerData)
        return text;
    // One unit follows all depths, so a range shows it once, after the bottom. An empty text means
    // no depth was written, and then the unit is left out too.
    if (!text.isEmpty())
        text += UGL_LengthUnit(layerData->UnitType()) + u' ';
    // The description's text follows the blank at the end; without a description that blank is
    // trimmed.
    return description ? text + layerData->LayerUserClassName(*description) : text.trimmed();
}

qint32 TKClass_UGL_SubLayer::ClassImageIndex() const { return 210; }
quint16 TKClass_UGL_SubLayer::ClassChangeMsg() const { return UGLChangeCode; }

void TKClass_UGL_SubLayer::AfterInitProperties()
{
    // The base step comes first; the ground type count is then checked on the description that
    // InitProperties set up.
    TK_Kolvex::AfterInitProperties();
    GetUGL_Description()->CheckGroundTypeCount();
}

void TKClass_UGL_SubLayer::TreeViewUI_CreateChildNodes()
{
    TKClass_UGL_Description* description = GetUGL_Description();
    // Interbedded descriptions show their whole list as one node; others show the main ground type
    // directly, and no node when there is none.
    if (description->IsInterbedded())
        TreeViewUI_AddChildClass(description->GetUGL_GroundTypes());
    else if (TKClass_UGL_GroundType* main = description->MainGroundType())
        TreeViewUI_AddChildClass(main);
}

IKolvexUGLLayerDescription* TKClass_UGL_SubLayer::DescriptionView() const { return GetUGL_Description(); }
