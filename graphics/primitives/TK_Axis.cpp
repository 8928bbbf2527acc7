// STORED FORMAT: tick lines and axes. A change needs a round-trip test.
#include "graphics/primitives/TK_Axis.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_Line.h"

// ---- TKClass_TickLine ----

void TKClass_TickLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine);
    // The default is written only when InitProperty returns true; on false, the length already
    // held stays. The automatic length below follows the same rule.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTickLength))
        SetTickLength(10);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoLength))
        SetAutoLength(true);
}

void TKClass_TickLine::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DefaultLength = 10;
}

TKClass_Line* TKClass_TickLine::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

QString TKClass_TickLine::UserClassName() const
{
    if (HasAsParent(DepthScaleGraphicClassID))
        return MessageText(Ident == 4 ? 3056 : 3057);
    return MessageText(1467);
}

// ---- TKClass_Axis ----

void TKClass_Axis::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjAxisLine);
    InitKolvexClass(ClassOf<TKClass_TickLine>(), ObjMainTick);
    // TKClass_TickLine sets its own default length to 10, so the minor tick needs this override to
    // start at 0. The check keeps a length already held from being reset to 0.
    if (InitKolvexClass(ClassOf<TKClass_TickLine>(), ObjHelpTick))
        GetHelpTick()->SetTickLength(0);
}

TKClass_Line* TKClass_Axis::GetAxisLine() const
{
    return GetObjectAs<TKClass_Line>(ObjAxisLine);
}

QString TKClass_Axis::UserClassName() const
{
    // The result starts as the general name and is replaced by the tests below, so their order
    // decides when both parents are present.
    quint16 message = 3058;
    if (HasAsParent(ValueAxisClassID))
        message = Ident == 1 ? 3038 : 3039;
    if (HasAsParent(DepthAxisClassID))
        message = Ident == 1 ? 3040 : 3041;
    return MessageText(message);
}

// ---- TKClass_AxisGraphic ----

void TKClass_AxisGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    // TKClass_Axis::UserClassName takes Ident 1 for the top or left axis and any other value for
    // the bottom or right one, so the numbers 1 and 2 must stay with these slots.
    InitKolvexClass(ClassOf<TKClass_Axis>(), ObjTopLeft, 1);
    InitKolvexClass(ClassOf<TKClass_Axis>(), ObjBottomRight, 2);
}
