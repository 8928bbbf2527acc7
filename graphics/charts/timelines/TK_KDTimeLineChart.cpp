// STORED FORMAT: the time-line chart and its y axes. A change needs a round-trip test.
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"

// ---- TKClass_KDTimeLineYAxis

void TKClass_KDTimeLineYAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty() returns true, so a value on the other path is
    // not overwritten. Ticks get no default here, because that choice differs between the two
    // axes.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawAxis))
        SetDrawAxis(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawTicks);
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    // PrepareForCharts() depends on the same kind of result, so it does not run again over
    // parameters that are already set up.
    if (InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjAxisParams, 1))
        AxisParams()->PrepareForCharts();
}

TKClass_ValueAxisParams* TKClass_KDTimeLineYAxis::AxisParams() const
{
    return GetObjectAs<TKClass_ValueAxisParams>(ObjAxisParams);
}

QString TKClass_KDTimeLineYAxis::UserClassName() const
{
    return MessageText(IsLeftAxis() ? 3372 : 3373);
}

qint32 TKClass_KDTimeLineYAxis::ClassImageIndex() const
{
    return IsLeftAxis() ? 7 : 135;
}

// ---- TKClass_KDTimeLineChart

void TKClass_KDTimeLineChart::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDTimeLineAxis>(), ObjTimeAxis, 1);
    // The 2 is the ident that IsLeftAxis() tests, so it decides the name and image of this axis.
    // Both axes share one class, which is why the chart and not the axis switches the ticks on.
    if (InitKolvexClass(ClassOf<TKClass_KDTimeLineYAxis>(), ObjLeftYAxis, 2))
        LeftYAxis()->SetDrawTicks(true);
    // Ident 3 fails the IsLeftAxis() test, so this axis reports message 3373 and image 135.
    InitKolvexClass(ClassOf<TKClass_KDTimeLineYAxis>(), ObjRightYAxis, 3);
}

TKClass_KDTimeLineAxis* TKClass_KDTimeLineChart::TimeAxis() const
{
    return GetObjectAs<TKClass_KDTimeLineAxis>(ObjTimeAxis);
}

TKClass_KDTimeLineYAxis* TKClass_KDTimeLineChart::LeftYAxis() const
{
    return GetObjectAs<TKClass_KDTimeLineYAxis>(ObjLeftYAxis);
}

TKClass_KDTimeLineYAxis* TKClass_KDTimeLineChart::RightYAxis() const
{
    return GetObjectAs<TKClass_KDTimeLineYAxis>(ObjRightYAxis);
}

QString TKClass_KDTimeLineChart::UserClassName() const
{
    return MessageText(6209);
}
