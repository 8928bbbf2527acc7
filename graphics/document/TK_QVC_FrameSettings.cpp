// STORED FORMAT: the quick-view settings of frames, coordinates and layers. A change needs a
// round-trip test.
#include "graphics/document/TK_QVC_FrameSettings.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberParsing.h"

namespace TK_QVC_FrameSettings_impl {
namespace {

// These are numbers for MessageText, which is asked again on each call; no text is kept here.
constexpr quint16 kMsgVerticalScale = 3573;
constexpr quint16 kMsgAlignToElevation = 4241;
constexpr quint16 kMsgCoordinates = 2753;
constexpr quint16 kMsgDrawingLayer = 1083;
constexpr quint16 kMsgXCoordinate = 3849;
constexpr quint16 kMsgYCoordinate = 3850;
constexpr quint16 kMsgNumeric = 3444;

constexpr qint32 kHelpVerticalScale = 3653;
constexpr qint32 kHelpLayers = 8775;

constexpr quint32 kDefaultScale = 100;
// Must match both the descriptions added by GetPortalParameterInfo and the values read by
// AssignPortalParams.
constexpr qint32 kCoordinateParameters = 2;

// A portal value as a number, with "," or "." as the decimal separator.
bool portalNumber(const QString& Text, double& Value)
{
    // Works on a trimmed copy, so the caller's text stays as it was. Each comma becomes a point: "
    // 12,5 " is read as 12.5, and "1,234" as 1.234, not as a thousand.
    QString text = Text.trimmed();
    text.replace(u',', u'.');
    // Blank text is refused before parsing, and Value is then left untouched.
    return !text.isEmpty() && TryTextToFloat(text, u'.', Value);
}

} // namespace
} // namespace TK_QVC_FrameSettings_impl

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_ScaleParamsVerScale

void TKClass_QVC_ScaleParamsVerScale::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    // The default is written only when InitProperty returns true; otherwise the scale is not
    // touched here.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropScale))
        SetScale(TK_QVC_FrameSettings_impl::kDefaultScale);
}

void TKClass_QVC_ScaleParamsVerScale::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    // Set after the base call, so that 0 is the value that remains whatever the base does.
    StateIndex = 0;
    ScaleUnitFactorName.clear();
}

void TKClass_QVC_ScaleParamsVerScale::InitHelpClassID()
{
    FHelpClassID = TK_QVC_FrameSettings_impl::kHelpVerticalScale;
}

QString TKClass_QVC_ScaleParamsVerScale::UserClassName() const
{
    return MessageText(TK_QVC_FrameSettings_impl::kMsgVerticalScale);
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_MFrameStartElevation

void TKClass_QVC_MFrameStartElevation::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    // The result is not used, because no default of its own is set for the elevation.
    InitProperty(ClassOf<TK_PropertyReal>(), PropStartElevation);
}

void TKClass_QVC_MFrameStartElevation::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

QString TKClass_QVC_MFrameStartElevation::UserClassName() const
{
    return MessageText(TK_QVC_FrameSettings_impl::kMsgAlignToElevation);
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_Coordinates

void TKClass_QVC_Coordinates::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyReal>(), PropX);
    InitProperty(ClassOf<TK_PropertyReal>(), PropY);
}

void TKClass_QVC_Coordinates::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

// With a null list only the count is returned, so a caller can ask for the number of parameters
// alone. The order added, X then Y, is the order AssignPortalParams expects.
qint32 TKClass_QVC_Coordinates::GetPortalParameterInfo(TStringList* Descriptions) const
{
    using namespace TK_QVC_FrameSettings_impl;
    if (Descriptions) {
        const QString type = QStringLiteral(" (") + MessageText(kMsgNumeric) + u')';
        Descriptions->Add(MessageText(kMsgXCoordinate) + type);
        Descriptions->Add(MessageText(kMsgYCoordinate) + type);
    }
    return kCoordinateParameters;
}

QString TKClass_QVC_Coordinates::GetPortalName() const
{
    // A fixed literal, unlike UserClassName, so it does not vary with the message texts.
    return QStringLiteral("Coordinates");
}

void TKClass_QVC_Coordinates::AssignPortalParams(const TStringList& Values)
{
    using namespace TK_QVC_FrameSettings_impl;
    double value = 0.0;
    // The count is tested before the index is used, and each coordinate stands alone: the values
    // "" and "7,25" keep X and set Y to 7.25. A short list leaves the rest unchanged, and entries
    // after the second are ignored.
    if (Values.Count() > 0 && portalNumber(Values.Strings(0), value))
        SetX(value);
    if (Values.Count() > 1 && portalNumber(Values.Strings(1), value))
        SetY(value);
}

QString TKClass_QVC_Coordinates::UserClassName() const
{
    return MessageText(TK_QVC_FrameSettings_impl::kMsgCoordinates);
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_Layers

void TKClass_QVC_Layers::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    // As in the other classes here, the state restarts at 0 after the base has set up its fields.
    StateIndex = 0;
}

void TKClass_QVC_Layers::InitHelpClassID()
{
    FHelpClassID = TK_QVC_FrameSettings_impl::kHelpLayers;
}

QString TKClass_QVC_Layers::UserClassName() const
{
    return MessageText(TK_QVC_FrameSettings_impl::kMsgDrawingLayer);
}
