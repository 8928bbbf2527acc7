// STORED FORMAT: map layouts. A change needs a round-trip test.
#include "graphics/siteplans/TK_EGIS_MapLayout.h"

#include "core/messages/MessageText.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"

namespace TK_EGIS_MapLayout_impl {
namespace {

// Numbers of the texts which the UserClassName methods return through MessageText as display
// names.
constexpr quint16 kMsgScale = 1120;
constexpr quint16 kMsgMapLimits = 1450;
constexpr quint16 kMsgLegend = 1335;
constexpr quint16 kMsgView = 1117;
constexpr quint16 kMsgText = 1118;
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgScalebar = 8144;
constexpr quint16 kMsgMap = 4958;
// Black and white read the same whichever end of the number holds red; another colour added here
// would have to respect the byte order that SetColor expects.
constexpr qint32 kBlack = 0x000000;
constexpr qint32 kWhite = 0xFFFFFF;

} // namespace
} // namespace TK_EGIS_MapLayout_impl

// ---------------------------------------------------------------------------------------------
// TKClass_EGIS_MapLayoutExtent

void TKClass_EGIS_MapLayoutExtent::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The four user limits get no default here, and neither do the centre limits below.
    for (const quint8 ident : {PropUserXMin, PropUserYMin, PropUserXMax, PropUserYMax})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserExtent);
    // A default is written only if InitProperty returns true. Setting it unconditionally would
    // overwrite a value the object already holds. The same pattern is used by the other classes
    // here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRoundLimits))
        SetRoundLimits(true);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropRoundStep))
        SetRoundStep(1000.0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropKeepScale);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserCenter);
    for (const quint8 ident : {PropCenterXMin, PropCenterYMin, PropCenterXMax, PropCenterYMax})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
    InitProperty(ClassOf<TK_PropertyString>(), PropCenterXMacro);
    InitProperty(ClassOf<TK_PropertyString>(), PropCenterYMacro);
}

TK_Kolvex* TKClass_EGIS_MapLayoutExtent::GetFrameInfoHandler()
{
    // The extent keeps no reference to its element; it finds it through its parent each time, so
    // an extent outside an element has no map info.
    return GetParentGraphicElementar();
}

TKClass_GraphicElementar* TKClass_EGIS_MapLayoutExtent::Element()
{
    // Gives null if there is no parent element or it is of another class; GetEGISMapInfo and
    // AdjustUserCenter test for that.
    return ObjectAs<TKClass_GraphicElementar>(GetFrameInfoHandler());
}

TADC_EGISMapInfo* TKClass_EGIS_MapLayoutExtent::GetEGISMapInfo()
{
    TKClass_GraphicElementar* element = Element();
    return element ? element->EGIS_GetMapInfo() : nullptr;
}

double TKClass_EGIS_MapLayoutExtent::CenterX()
{
    const TADC_EGISMapInfo* info = GetEGISMapInfo();
    // 0.0 stands for missing map info and cannot be told apart from a real centre at 0.
    // SetCenterScale therefore tests the info itself instead of calling this.
    return info ? info->GetCenterX() : 0.0;
}

double TKClass_EGIS_MapLayoutExtent::CenterY()
{
    const TADC_EGISMapInfo* info = GetEGISMapInfo();
    return info ? info->GetCenterY() : 0.0;
}

// Takes both X limits first and then both Y limits, unlike the property order XMin, YMin, XMax,
// YMax. The extent is fitted to the aspect ratio of the element's frame before it is stored as the
// centre limits.
void TKClass_EGIS_MapLayoutExtent::AdjustUserCenter(double XMin, double XMax, double YMin, double YMax)
{
    TKClass_GraphicElementar* element = Element();
    const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    if (!basic)
        return;
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    // The result goes into locals first, so if the fit fails the four stored limits stay together
    // as they were.
    if (!FitExtentToAspectRatio(XMin, XMax, YMin, YMax, basic->XWide(), basic->YWide(), x1, x2, y1, y2))
        return;
    SetCenterXMin(x1);
    SetCenterXMax(x2);
    SetCenterYMin(y1);
    SetCenterYMax(y2);
}

void TKClass_EGIS_MapLayoutExtent::AdjustUserCenter()
{
    // Starts from the extent on display now; without map info the stored limits are kept.
    if (const TADC_EGISMapInfo* info = GetEGISMapInfo())
        AdjustUserCenter(info->DisplayExtentXMin(), info->DisplayExtentXMax(), info->DisplayExtentYMin(),
                         info->DisplayExtentYMax());
}

void TKClass_EGIS_MapLayoutExtent::SetCenterX(double X)
{
    // Moves both limits by the same amount, so the width stays as it is. The shift is measured
    // from the centre in the map info: with that at 200 and limits 100 and 300, an X of 250 shifts
    // by 50 and gives 150 and 350.
    const double shift = X - CenterX();
    SetCenterXMin(CenterXMin() + shift);
    SetCenterXMax(CenterXMax() + shift);
}

void TKClass_EGIS_MapLayoutExtent::SetCenterY(double Y)
{
    // Works like SetCenterX, for the Y limits and the height.
    const double shift = Y - CenterY();
    SetCenterYMin(CenterYMin() + shift);
    SetCenterYMax(CenterYMax() + shift);
}

void TKClass_EGIS_MapLayoutExtent::SetCenterScale(double Scale)
{
    const TADC_EGISMapInfo* info = GetEGISMapInfo();
    // A scale of 0 would shrink the extent to a single point, so it is ignored and the limits
    // stay.
    if (Scale == 0.0 || !info)
        return;
    // Both centre values are read before any limit is set, so the new extent is laid around the
    // centre as it was at the call.
    const double centerX = info->GetCenterX();
    const double centerY = info->GetCenterY();
    // Scale times map size, divided by 10000, is the full extent, and half of it goes to each
    // side. With scale 5000 and MapWidth 2000 the extent is 1000 wide, so a centre at 3000 gives
    // limits 2500 and 3500. Scale is a double and comes first, so nothing is cut off by integer
    // division.
    const double halfWidth = Scale * info->MapWidth / 10000.0 / 2.0;
    const double halfHeight = Scale * info->MapHeight / 10000.0 / 2.0;
    SetCenterXMin(centerX - halfWidth);
    SetCenterXMax(centerX + halfWidth);
    SetCenterYMin(centerY - halfHeight);
    SetCenterYMax(centerY + halfHeight);
}

QString TKClass_EGIS_MapLayoutExtent::UserClassName() const
{
    using namespace TK_EGIS_MapLayout_impl;
    return MessageText(kMsgScale) + QStringLiteral(" / ") + MessageText(kMsgMapLimits);
}

// ---------------------------------------------------------------------------------------------
// TKClass_EGIS_MapLegend

void TKClass_EGIS_MapLegend::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLegend);
    // The horizontal offset starts at -500, while the vertical one and the draw flag get no
    // default here.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetX))
        SetOffsetX(-500);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetY);
}

QString TKClass_EGIS_MapLegend::UserClassName() const
{
    return MessageText(TK_EGIS_MapLayout_impl::kMsgLegend);
}

// ---------------------------------------------------------------------------------------------
// TKClass_ScaleBar

void TKClass_ScaleBar::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A new bar starts with 4 dividers, the unit text m and left alignment.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDividers))
        SetDividers(4);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropUnitText))
        SetUnitText(QStringLiteral("m"));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAlignment))
        SetAlignment(taLeftJustify);
}

TAlignment TKClass_ScaleBar::Alignment() const
{
    // The alignment is kept as a number in a byte property. The cast relies on the numeric values
    // of TAlignment, so these are part of the stored format and must not be renumbered.
    return TAlignment(GetPropertyValueEnum(PropAlignment).toUInt());
}

void TKClass_ScaleBar::SetAlignment(TAlignment value)
{
    // Narrowed to quint8 to match the byte property.
    SetPropertyValueEnum(PropAlignment, QVariant::fromValue(quint8(value)));
}

QString TKClass_ScaleBar::UserClassName() const
{
    return MessageText(TK_EGIS_MapLayout_impl::kMsgView);
}

// ---------------------------------------------------------------------------------------------
// TKClass_ScaleBarText

void TKClass_ScaleBarText::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The text has no properties of its own here; its look comes from the font object.
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont);
}

TKClass_Font* TKClass_ScaleBarText::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_ScaleBarText::UserClassName() const
{
    return MessageText(TK_EGIS_MapLayout_impl::kMsgText);
}

// ---------------------------------------------------------------------------------------------
// TKClass_ScaleBarParams

void TKClass_ScaleBarParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ScaleBar>(), ObjScaleBar, 1);
    InitKolvexClass(ClassOf<TKClass_ScaleBarText>(), ObjScaleBarText, 2);
    // Both results are kept because the colours are set later, in AfterInitProperties, which could
    // not otherwise tell which bars still need their defaults.
    InitFirstBar = InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjFirstBar, 3);
    InitSecondBar = InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSecondBar, 4);
}

void TKClass_ScaleBarParams::AfterInitProperties()
{
    using namespace TK_EGIS_MapLayout_impl;
    TK_Kolvex::AfterInitProperties();
    // Only bars whose initialisation returned true are coloured, so colours set otherwise are not
    // replaced. The base call comes first.
    if (InitFirstBar)
        if (TKClass_SignOutLine* bar = FirstBar())
            bar->SetSolidSingleColor(kBlack);
    if (InitSecondBar) {
        // The second bar is white and gets a black outline, without which it would not show on a
        // white ground. Bar and outline are each tested for null before use.
        if (TKClass_SignOutLine* bar = SecondBar()) {
            bar->SetSolidSingleColor(kWhite);
            if (TKClass_Line* outline = bar->OutLine())
                outline->SetColor(kBlack);
        }
    }
}

TKClass_ScaleBar* TKClass_ScaleBarParams::ScaleBar() const
{
    return GetObjectAs<TKClass_ScaleBar>(ObjScaleBar);
}

TKClass_ScaleBarText* TKClass_ScaleBarParams::ScaleBarText() const
{
    return GetObjectAs<TKClass_ScaleBarText>(ObjScaleBarText);
}

TKClass_SignOutLine* TKClass_ScaleBarParams::FirstBar() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjFirstBar);
}

TKClass_SignOutLine* TKClass_ScaleBarParams::SecondBar() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSecondBar);
}

QString TKClass_ScaleBarParams::UserClassName() const
{
    return MessageText(TK_EGIS_MapLayout_impl::kMsgProperties);
}

// ---------------------------------------------------------------------------------------------
// TKClass_EGIS_MapScaleBar

void TKClass_EGIS_MapScaleBar::InitProperties()
{
    // Height and width percentage both start at 20. The position and the draw flag get no default
    // here.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawScaleBar);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropXPos);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropYPos);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropHeight))
        SetHeight(20);
    InitKolvexClass(ClassOf<TKClass_ScaleBarParams>(), ObjScaleBarParams);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropWidthPercent))
        SetWidthPercent(20);
}

TKClass_ScaleBarParams* TKClass_EGIS_MapScaleBar::ScaleBarParams() const
{
    return GetObjectAs<TKClass_ScaleBarParams>(ObjScaleBarParams);
}

void TKClass_EGIS_MapScaleBar::TreeViewUI_CreateChildNodes()
{
    TKClass_ScaleBarParams* params = ScaleBarParams();
    if (!params)
        return;
    // The four parts of the parameters are attached directly below the scale bar, so the
    // parameters object itself gets no node here. The casts give the list one common element type,
    // and a missing part is skipped.
    for (TK_Kolvex* child : {static_cast<TK_Kolvex*>(params->ScaleBar()), static_cast<TK_Kolvex*>(params->ScaleBarText()),
                             static_cast<TK_Kolvex*>(params->FirstBar()), static_cast<TK_Kolvex*>(params->SecondBar())})
        if (child)
            TreeViewUI_AddChildClass(child);
}

QString TKClass_EGIS_MapScaleBar::UserClassName() const
{
    return MessageText(TK_EGIS_MapLayout_impl::kMsgScalebar);
}

// ---------------------------------------------------------------------------------------------
// TKClass_EGIS_MapLayout

void TKClass_EGIS_MapLayout::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The layout holds no values of its own, only these four parts. The numbers 1 to 4 follow the
    // order of the calls, as they do for the parts of the scale bar parameters.
    InitKolvexClass(ClassOf<TKClass_EGIS_MapLayoutExtent>(), ObjExtent, 1);
    InitKolvexClass(ClassOf<TKClass_SitePlanFrames>(), ObjFrames, 2);
    InitKolvexClass(ClassOf<TKClass_EGIS_MapLegend>(), ObjLegend, 3);
    InitKolvexClass(ClassOf<TKClass_EGIS_MapScaleBar>(), ObjScaleBar, 4);
}

TKClass_EGIS_MapLayoutExtent* TKClass_EGIS_MapLayout::Extent() const
{
    // This and the following accessors look the part up by its identifier on each call and keep no
    // pointer, so a replaced part is found without further steps.
    return GetObjectAs<TKClass_EGIS_MapLayoutExtent>(ObjExtent);
}

TKClass_SitePlanFrames* TKClass_EGIS_MapLayout::Frames() const
{
    return GetObjectAs<TKClass_SitePlanFrames>(ObjFrames);
}

TKClass_EGIS_MapLegend* TKClass_EGIS_MapLayout::Legend() const
{
    return GetObjectAs<TKClass_EGIS_MapLegend>(ObjLegend);
}

TKClass_EGIS_MapScaleBar* TKClass_EGIS_MapLayout::ScaleBar() const
{
    return GetObjectAs<TKClass_EGIS_MapScaleBar>(ObjScaleBar);
}

QString TKClass_EGIS_MapLayout::UserClassName() const
{
    return MessageText(TK_EGIS_MapLayout_impl::kMsgMap);
}
