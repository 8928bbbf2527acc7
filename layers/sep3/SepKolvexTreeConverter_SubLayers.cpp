// The SEP3 converter's sub-layers: their detection in the petrography, genesis and stratigraphy,
// their conversion and the sub-layer kind as attribute.
//
// Known debt: the smallest honest bodies until the sub-layer rules are built; no sub-layer is
// found, converted or attributed.
#include "layers/sep3/SepKolvexTreeConverter.h"

void TSEP3TreeConverter::DetectSubLayers()
{
}

void TSEP3TreeConverter::MakeSublayers(double AOK, double AUK)
{
    Q_UNUSED(AOK);
    Q_UNUSED(AUK);
}

void TSEP3TreeConverter::AddSartAttribute(TSubSchicht& ALayer, TKClass_KolvexTreeNode* ANode)
{
    Q_UNUSED(ALayer);
    Q_UNUSED(ANode);
}
