/*
 * Supplies the answers of a plain group, without a page split or a master element.
 * GetFirstFrameObject has no default, so each concrete group must define it.
 */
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

TFlexPages* IKolvexGraphicGroupData::GetGroupFlexPages()
{
    return nullptr;
}

TKClass_GraphicElementar* IKolvexGraphicGroupData::GetGroupMasterElement()
{
    return nullptr;
}

TKClass_GraphicElementar* IKolvexGraphicGroupData::SetGroupMasterElement()
{
    return nullptr;
}

qint32 IKolvexGraphicGroupData::GetMaxBasePY() const
{
    return 0;
}

void IKolvexGraphicGroupData::CheckScaleField() {}
