// STORED FORMAT: the legend settings. A change needs a round-trip test.
#include "graphics/document/TK_GraphicLegend.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"

namespace TK_GraphicLegend_impl {
namespace {

constexpr quint16 kMsgOptions = 2253;
constexpr quint16 kMsgLegendElements = 3866;
constexpr quint16 kMsgProperties = 2494;

} // namespace
} // namespace TK_GraphicLegend_impl

// ---------------------------------------------------------------------------------------------
// TKClass_LegendOptions

void TKClass_LegendOptions::InitProperties()
{
    // The base class is set up before the properties of this class. The property numbers are part
    // of the stored format, so new settings need new numbers and existing ones keep their type.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceElementName);
    // A default is written only inside the test of InitProperty; when the call returns false the
    // value is left alone. A default placed outside the test would overwrite the value on each run
    // of InitProperties.
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropElementSpaceX))
        SetElementSpaceX(50);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropElementSpaceY))
        SetElementSpaceY(50);
    // 1 is the centred alignment; 0 would mean left.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAlign))
        SetAlign(1);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropBorderSpaceX))
        SetBorderSpaceX(30);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropBorderSpaceY))
        SetBorderSpaceY(20);
    // No default is set here, in contrast to the width below, which gets 500. The width is a
    // setting of its own and keeps its value whether or not the switch is on.
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseFixedWidth);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropFixedWidth))
        SetFixedWidth(500);
}

QString TKClass_LegendOptions::UserClassName() const
{
    return MessageText(TK_GraphicLegend_impl::kMsgOptions);
}

// ---------------------------------------------------------------------------------------------
// TKClass_LegendItemStructure

void TKClass_LegendItemStructure::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default 1 puts the symbol to the left of the text, in a field of 100 by 50.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextAlign))
        SetTextAlign(1);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropSymbolWidth))
        SetSymbolWidth(100);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropSymbolHeight))
        SetSymbolHeight(50);
    // The font and the frame are sub-objects with numbers 4 and 5, after the three properties.
    // Font() and TextFrame() fetch them by these numbers, so the number and the class must change
    // together in both places.
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    InitKolvexClass(ClassOf<TKClass_TextFrame>(), ObjTextFrame, 2);
}

TKClass_Font* TKClass_LegendItemStructure::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_TextFrame* TKClass_LegendItemStructure::TextFrame() const
{
    return GetObjectAs<TKClass_TextFrame>(ObjTextFrame);
}

QString TKClass_LegendItemStructure::UserClassName() const
{
    return MessageText(TK_GraphicLegend_impl::kMsgLegendElements);
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicLegend

void TKClass_GraphicLegend::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The three parts are created under the numbers that the accessors below use. GetObjectAs
    // names the expected class again, so another class under a number needs a matching accessor.
    InitKolvexClass(ClassOf<TKClass_LegendOptions>(), ObjLegendOptions, 1);
    InitKolvexClass(ClassOf<TKClass_LegendItemStructure>(), ObjLegendItemStructure, 2);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutline, 3);
}

TKClass_LegendOptions* TKClass_GraphicLegend::LegendOptions() const
{
    return GetObjectAs<TKClass_LegendOptions>(ObjLegendOptions);
}

TKClass_LegendItemStructure* TKClass_GraphicLegend::LegendItemStructure() const
{
    return GetObjectAs<TKClass_LegendItemStructure>(ObjLegendItemStructure);
}

TKClass_SignOutLine* TKClass_GraphicLegend::SignOutline() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutline);
}

QString TKClass_GraphicLegend::UserClassName() const
{
    return MessageText(TK_GraphicLegend_impl::kMsgProperties);
}
