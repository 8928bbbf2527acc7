// What the project object knows of the foundation-analysis objects it may be.
#include "projects/TK_KolvexObject.h"

using namespace Qt::StringLiterals;

bool TKClass_KolvexObject::PENDRA_IsResultObject() const
{
    static const QStringList kTypes = {u"K1GRACTN"_s, u"K1GRANLY"_s, u"K1GRPANL"_s, u"K1GRGRM"_s};
    if (!kTypes.contains(GetObjectDescriptor(), Qt::CaseInsensitive))
        return false;
    return GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s) == 2;
}
