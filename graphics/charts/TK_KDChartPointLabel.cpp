// STORED FORMAT: the point labels of a chart series. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartPointLabel.h"

#include "core/messages/MessageText.h"
#include "core/util/MacroTexts.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"

namespace TK_KDChartPointLabel_impl {
namespace {

constexpr quint16 kFontSize = 6;
constexpr quint8 kTickLength = 10;

} // namespace
} // namespace TK_KDChartPointLabel_impl

void TKClass_KDChartPointLabel::InitProperties()
{
    using namespace TK_KDChartPointLabel_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLabel);
    InitProperty(ClassOf<TK_PropertyString>(), PropTextMacro);
    if (InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont))
        Font()->SetFontSize(kFontSize);
    if (InitKolvexClass(ClassOf<TKClass_TickLine>(), ObjTickLine, 2))
        TickLine()->SetTickLength(kTickLength);
}

void TKClass_KDChartPointLabel::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (const TKClass_Font* font = Font())
        font->CheckCyrillicProperty(this, PropTextMacro);
    if (TKClass_TickLine* tick = TickLine())
        tick->DefaultLength = TK_KDChartPointLabel_impl::kTickLength;
}

TKClass_Font* TKClass_KDChartPointLabel::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_TickLine* TKClass_KDChartPointLabel::TickLine() const
{
    return GetObjectAs<TKClass_TickLine>(ObjTickLine);
}

void TKClass_KDChartPointLabel::GetUsedDatTypes(TStringList& List) const
{
    GetMacroPrefixes(TextMacro(), List);
}

QString TKClass_KDChartPointLabel::UserClassName() const
{
    return MessageText(3315);
}

TK_Kolvex* TKClass_KDChartPointLabel::GetFrameInfoHandler()
{
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
