// STORED FORMAT: the labels of a time axis. A change needs a round-trip test.
#include "graphics/charts/TK_KDTimeAxisText.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/primitives/TK_Font.h"

namespace TK_KDTimeAxisText_impl {
namespace {

// Tenths of a degree.
constexpr quint16 kFontAngle = 3150;

} // namespace
} // namespace TK_KDTimeAxisText_impl

void TKClass_KDTimeAxisText::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDoDraw))
        SetDoDraw(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextMode))
        SetTextMode(tatm_absolute);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDateTimeFormat))
        SetDateTimeFormat(QStringLiteral("DD.MM.YYYY"));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDoDrawStartEnd))
        SetDoDrawStartEnd(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRelativeMode))
        SetRelativeMode(tiaxrt_days);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals);
    if (InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont))
        Font()->SetFontAngle(TK_KDTimeAxisText_impl::kFontAngle);
}

TKClass_Font* TKClass_KDTimeAxisText::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_KDTimeAxisText::UserClassName() const
{
    return MessageText(1118);
}

bool TKClass_KDTimeAxisText::FinalDrawStartEnd() const
{
    return TextMode() == tatm_absolute && DoDrawStartEnd();
}

bool TKClass_KDTimeAxisText::IsLogScale() const
{
    const auto* axis = ObjectAs<TKClass_KDTimeLineAxis>(GetParentClass(ClassOf<TKClass_KDTimeLineAxis>()));
    const TKClass_KDTimeAxisScale* scale = axis ? axis->AxisScale() : nullptr;
    return scale && scale->LogScale();
}
