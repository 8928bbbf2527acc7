/*
 * Resets drawing options to their defaults, picks the placeholder flag for the output in use, and
 * builds bit sets of element kinds.
 */
#include "graphics/document/KolvexDrawOptions.h"

void InitDrawOptions(quint8 ActLayer, TKL_DrawOptions& DrawOptions)
{
    // Assigning a fresh record also drops a ClipRect or OnlyLayer left from an earlier pass.
    DrawOptions = TKL_DrawOptions();
    DrawOptions.ActLayer = ActLayer;
}

bool DrawOptionsShowNoData(const TKL_DrawOptions& DrawOptions)
{
    return DrawOptions.OutDest == KLDT_Screen ? DrawOptions.NoDataScreen : DrawOptions.NoDataOther;
}

TKL_OTypeSet OTypeSet(std::initializer_list<TKL_OType> Kinds)
{
    TKL_OTypeSet set;
    for (const TKL_OType kind : Kinds)
        set.set(kind);
    return set;
}
