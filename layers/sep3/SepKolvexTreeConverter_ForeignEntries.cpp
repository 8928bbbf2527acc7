// The SEP3 converter's extraction of entries that belong to other fields.
//
// Known debt: the smallest honest body until the extraction is built; the layer and the tree
// stay as they are.
#include "layers/sep3/SepKolvexTreeConverter.h"

void TSEP3TreeConverter::ExtractForeignEntries(TSchicht& ALayer)
{
    Q_UNUSED(ALayer);
}
