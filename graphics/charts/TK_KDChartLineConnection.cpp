// STORED FORMAT: the connection line of a chart series. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartLineConnection.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"

void TKClass_KDChartLineConnection::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawConnection);
    InitProperty(ClassOf<TK_PropertyString>(), PropSortField);
    // Only the connection type gets an explicit default, and only when the property is new, so an
    // existing value survives. Whether the line is drawn, its sort field and its legend entry are
    // left as InitProperty creates them.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLineConnectionType))
        SetLineConnectionType(kdc_lct_direct);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine, 1);
    InitKolvexClass(ClassOf<TKClass_PolyCurve>(), ObjPolyCurve, 2);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowInLegend);
}

// The line and the curve are general drawing objects, so they are given help ids that fit their
// role here. Both have to exist by the time this runs; one that is absent is skipped and gets no
// id.
void TKClass_KDChartLineConnection::InitHelpClassID()
{
    SetHelpClassID(4779);
    if (TKClass_Line* line = Line())
        line->SetHelpClassID(4781);
    if (TKClass_PolyCurve* curve = PolyCurve())
        curve->SetHelpClassID(6320);
}

TKClass_Line* TKClass_KDChartLineConnection::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

TKClass_PolyCurve* TKClass_KDChartLineConnection::PolyCurve() const
{
    return GetObjectAs<TKClass_PolyCurve>(ObjPolyCurve);
}

QString TKClass_KDChartLineConnection::UserClassName() const
{
    return MessageText(5840);
}

TK_Kolvex* TKClass_KDChartLineConnection::GetFrameInfoHandler()
{
    // The enclosing graphic element comes first; the base class answers only when there is none.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
