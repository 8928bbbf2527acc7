// STORED FORMAT: curve settings. A change needs a round-trip test.
#include "graphics/primitives/TK_PolyCurve.h"

#include "core/messages/MessageText.h"

void TKClass_PolyCurve::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPolyCurveType))
        SetPolyCurveType(tkpdt_linear);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropSplineQuality))
        SetSplineQuality(10);
}

QString TKClass_PolyCurve::UserClassName() const
{
    return MessageText(1205);
}
