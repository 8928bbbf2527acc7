// STORED FORMAT: triangle charts. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartTriangle.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDChartParameter.h"

namespace TK_KDChartTriangle_impl {
namespace {

constexpr quint16 kMsgTriangle = 6643;

} // namespace
} // namespace TK_KDChartTriangle_impl

void TKClass_KDChartTriangle::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartParameter>(), ObjLeftEdge, 1);
    InitKolvexClass(ClassOf<TKClass_KDChartParameter>(), ObjUpperEdge, 2);
    InitKolvexClass(ClassOf<TKClass_KDChartParameter>(), ObjRightEdge, 3);
}

TKClass_KDChartParameter* TKClass_KDChartTriangle::LeftEdge() const
{
    return GetObjectAs<TKClass_KDChartParameter>(ObjLeftEdge);
}

TKClass_KDChartParameter* TKClass_KDChartTriangle::UpperEdge() const
{
    return GetObjectAs<TKClass_KDChartParameter>(ObjUpperEdge);
}

TKClass_KDChartParameter* TKClass_KDChartTriangle::RightEdge() const
{
    return GetObjectAs<TKClass_KDChartParameter>(ObjRightEdge);
}

bool TKClass_KDChartTriangle::EdgesDefined() const
{
    for (const TKClass_KDChartParameter* edge : {LeftEdge(), UpperEdge(), RightEdge()}) {
        if (!edge || TrimText(edge->Formula()).isEmpty())
            return false;
    }
    return true;
}

void TKClass_KDChartTriangle::GetUsedDatTypes(TStringList& List) const
{
    List.Clear();
    for (const TKClass_KDChartParameter* edge : {LeftEdge(), RightEdge(), UpperEdge()}) {
        if (edge)
            edge->GetUsedDatTypes(List);
    }
}

QString TKClass_KDChartTriangle::UserClassName() const
{
    return MessageText(TK_KDChartTriangle_impl::kMsgTriangle);
}
