// The conversion of the previous version's data-sequence column into the data-sequence element,
// installed into the conversion of old graphic documents.
#include "graphics/charts/GraphicsChartsStart.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/document/TK_Graphic_Convert.h"

void InstallDataSeqOldElementConversion()
{
    InstallOldElementConversion(KLOT_ESondi, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* dataSequence = ObjectAs<TKClass_DrawDataSequence>(&element);
        auto* column = ObjectAs<TKLO_ESondi>(const_cast<TKLO_EBasis*>(&old));
        if (dataSequence && column && dataSequence->SOParams())
            dataSequence->SOParams()->CONV3TO5(column->DrawParam);
    });
}
