// STORED FORMAT: user polylines. A change needs a round-trip test.
#include "graphics/primitives/TK_UserPolyLine.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"

namespace TK_UserPolyLine_impl {
namespace {
// Describes a user polyline to the rest of the program: its stored members with their defaults,
// its help topics and its branch in the tree view. InitProperties creates the sub-objects that the
// getters return, and the help and tree methods follow the outline's fill without null tests, so
// they need it to have run first.
constexpr quint16 kGrainChartSetupClassID = 724;
constexpr qint32 kHelpPolyLine = 1680;
} // namespace
} // namespace TK_UserPolyLine_impl

void TKClass_UserPolyLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_PolyPoints>(), ObjPolyPoints, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2);
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    // Two decimals are set only on a true result; an unconditional call would overwrite a value
    // already there.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    InitKolvexClass(ClassOf<TKClass_PolyCurve>(), ObjPolyCurve, 3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAbsoluteCoords);
    InitProperty(ClassOf<TK_PropertyByte>(), PropClipPoly);
}

void TKClass_UserPolyLine::InitHelpClassID()
{
    FHelpClassID = TK_UserPolyLine_impl::kHelpPolyLine;
}

TKClass_PolyPoints* TKClass_UserPolyLine::PolyPoints() const
{
    return GetObjectAs<TKClass_PolyPoints>(ObjPolyPoints);
}

TKClass_SignOutLine* TKClass_UserPolyLine::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

TKClass_PolyCurve* TKClass_UserPolyLine::PolyCurve() const
{
    return GetObjectAs<TKClass_PolyCurve>(ObjPolyCurve);
}

QString TKClass_UserPolyLine::UserClassName() const
{
    return TextOrMessage(Name(), 3458);
}

qint32 TKClass_UserPolyLine::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    const TKClass_SignOutLine* outline = SignOutLine();
    // The null test matters: without it a null reference would equal a getter that returned null
    // and get the wrong topic. Objects are compared by address, so an equal copy of the points
    // falls through to the general topic, as the curve settings do.
    if (referenceObject && referenceObject == PolyPoints())
        return 4050;
    if (referenceObject && referenceObject == outline->Sign()->SignDefs())
        return 4053;
    if (referenceObject && referenceObject == outline->Sign()->Colors())
        return 4055;
    if (referenceObject && referenceObject == outline->OutLine())
        return 4057;
    return TK_UserPolyLine_impl::kHelpPolyLine;
}

QList<TK_Kolvex*> TKClass_UserPolyLine::TreeChildren() const
{
    QList<TK_Kolvex*> children;
    // Below a parent of this class id the list has four children, elsewhere five with the points
    // in front, so positions in the list are not fixed.
    if (!HasAsParent(TK_UserPolyLine_impl::kGrainChartSetupClassID))
        children.append(PolyPoints());
    const TKClass_SignOutLine* outline = SignOutLine();
    children << outline->Sign()->SignDefs() << outline->Sign()->Colors() << outline->OutLine() << PolyCurve();
    return children;
}

void TKClass_UserPolyLine::TreeViewUI_CreateChildNodes()
{
    // Takes the nodes from TreeChildren, so a change to the list or its order there shows in the
    // tree as well.
    for (TK_Kolvex* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}
