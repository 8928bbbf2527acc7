#include "graphics/document/KolvexGraphicGroupData.h"

bool IKolvexGraphicGroupData::Explose(qint32)
{
    return false;
}

bool IKolvexGraphicGroupData::InParentUpdate() const
{
    return false;
}

void IKolvexGraphicGroupData::ParentUpdate(TKClass_GraphicElementar*, TKL_PUType) {}
