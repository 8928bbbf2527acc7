// STORED FORMAT: angle parameters. A change needs a round-trip test.
#include "graphics/primitives/TK_AngleParam.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_SegmentDef.h"

namespace TK_AngleParam_impl {
namespace {

constexpr quint16 kMsgAngle = 1202;
constexpr qint32 kHelpTopic = 8647;

} // namespace
} // namespace TK_AngleParam_impl

void TKClass_AngleParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    InitKolvexClass(ClassOf<TKClass_SegmentDef>(), ObjSegmentDef, 0);
    // The defaults are set only when InitProperty returns true. The direction is handled the same
    // way below.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropZeroPosition))
        SetZeroPosition(270);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDirection))
        SetDirection(rot_negativ);
}

void TKClass_AngleParam::InitHelpClassID()
{
    FHelpClassID = TK_AngleParam_impl::kHelpTopic;
}

TKClass_SegmentDef* TKClass_AngleParam::GetSegmentDef() const
{
    return GetObjectAs<TKClass_SegmentDef>(ObjSegmentDef);
}

TRotationDir TKClass_AngleParam::GetDirection() const
{
    return TRotationDir(GetPropertyValueEnum(PropDirection).toUInt());
}

void TKClass_AngleParam::SetDirection(TRotationDir value)
{
    SetPropertyValueEnum(PropDirection, QVariant::fromValue(quint8(value)));
}

bool TKClass_AngleParam::IsCircleChart() const
{
    return HasAsParent(KDChartCircleClassID);
}

bool TKClass_AngleParam::Flipped() const
{
    // A circle chart reverses the meaning of the direction: the same rot_negativ is flipped
    // outside such a chart and not flipped inside one. The answer therefore depends on the
    // object's parents and can change when it is moved.
    const bool circle = IsCircleChart();
    const TRotationDir direction = GetDirection();
    return circle ? direction == rot_positiv : direction == rot_negativ;
}

double TKClass_AngleParam::GetZeroAngle() const
{
    const double zero = double(ZeroPosition());
    return Flipped() ? -zero : zero;
}

double TKClass_AngleParam::Angle(double AAngleValue) const
{
    const double zero = GetZeroAngle();
    // When flipped, the zero position and the value are both negated. With the defaults 270 and
    // rot_negativ, a value of 30 gives -300 outside a circle chart and 300 inside one. The result
    // is not brought into the range 0 to 360.
    return Flipped() ? zero - AAngleValue : zero + AAngleValue;
}

QString TKClass_AngleParam::UserClassName() const
{
    return MessageText(TK_AngleParam_impl::kMsgAngle);
}

TK_Kolvex* TKClass_AngleParam::GetFrameInfoHandler()
{
    // The parent graphic element is preferred as handler; the base class decides only when there
    // is none.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

TK_KolvexClass TKClass_AngleParam::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Below a data sequence series the parameters get their own frame, whatever referenceObject
    // is.
    if (HasAsParent(DataSeqSerieClassID))
        return TK_KolvexClass::Of<TKFrame_DataSeqAngleParam>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}
