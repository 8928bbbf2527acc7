// STORED FORMAT: the time axis of time-line charts. A change needs a round-trip test.
#include "graphics/charts/TK_KDTimeLineAxis.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_KLLink.h"

void TKClass_KDTimeLineAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    InitKolvexClass(ClassOf<TKClass_KDTimeAxisRange>(), ObjAxisRange, 1);
    InitKolvexClass(ClassOf<TKClass_KDTimeAxisScale>(), ObjAxisScale, 2);
    InitKolvexClass(ClassOf<TKClass_KDTimeAxisText>(), ObjAxisText, 3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawUpperAxis);
    InitKolvexClass(ClassOf<TKClass_KLConditionLinks>(), ObjConditionLinks);
}

TKClass_KDTimeAxisRange* TKClass_KDTimeLineAxis::AxisRange() const
{
    return GetObjectAs<TKClass_KDTimeAxisRange>(ObjAxisRange);
}

TKClass_KDTimeAxisScale* TKClass_KDTimeLineAxis::AxisScale() const
{
    return GetObjectAs<TKClass_KDTimeAxisScale>(ObjAxisScale);
}

TKClass_KDTimeAxisText* TKClass_KDTimeLineAxis::AxisText() const
{
    return GetObjectAs<TKClass_KDTimeAxisText>(ObjAxisText);
}

TKClass_KLConditionLinks* TKClass_KDTimeLineAxis::ConditionLinks() const
{
    return GetObjectAs<TKClass_KLConditionLinks>(ObjConditionLinks);
}

QString TKClass_KDTimeLineAxis::UserClassName() const
{
    return MessageText(3371);
}

void TKClass_KDTimeLineAxis::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex::TreeViewUI_CreateChildNodes();
    const auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    if (element && element->PortalEnabled() && ConditionLinks())
        TreeViewUI_AddChildClass(ConditionLinks());
}
