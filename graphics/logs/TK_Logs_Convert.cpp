// The conversions of the previous version's column elements into the borehole log, the well, the
// symbol log and the sample and groundwater columns, installed into the conversion of old graphic
// documents.
#include "graphics/logs/GraphicsLogsStart.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_Well.h"

// Registers, for five kinds of old column element, a callback that fills the new graphic element's
// parameter tree from the old drawing record. Each callback casts both arguments to the concrete
// types it expects, asks the new element for its parameter tree and passes the old column's
// DrawParam to that tree's CONV3TO5. If a cast fails or the element has no tree, nothing is
// converted and the element keeps the values it had. For the well, the work then goes on in
// TKClass_Well::CONV3TO5.
void InstallLogsOldElementConversions()
{
    InstallOldElementConversion(KLOT_EDinCol, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* log = ObjectAs<TKClass_DrawLog>(&element);
        // The const_cast only lets ObjectAs take the pointer; the old element is read here, not
        // changed.
        auto* column = ObjectAs<TKLO_EDinCol>(const_cast<TKLO_EBasis*>(&old));
        if (log && column && log->LogParams())
            log->LogParams()->CONV3TO5(column->DrawParam);
    });
    InstallOldElementConversion(KLOT_EAusbau, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* well = ObjectAs<TKClass_DrawWell>(&element);
        auto* column = ObjectAs<TKLO_EAusbau>(const_cast<TKLO_EBasis*>(&old));
        // CONV3TO5 writes into the children of the well's tree, so the tree must already have been
        // set up when this runs.
        if (well && column && well->WellParams())
            well->WellParams()->CONV3TO5(column->DrawParam);
    });
    InstallOldElementConversion(KLOT_ESonder, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* symbolLog = ObjectAs<TKClass_DrawSymbolLog>(&element);
        auto* column = ObjectAs<TKLO_ESonder>(const_cast<TKLO_EBasis*>(&old));
        if (symbolLog && column && symbolLog->SymbolLogParams())
            symbolLog->SymbolLogParams()->CONV3TO5(column->DrawParam);
    });
    InstallOldElementConversion(KLOT_EProben, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* samples = ObjectAs<TKClass_DrawSamples>(&element);
        auto* column = ObjectAs<TKLO_EProben>(const_cast<TKLO_EBasis*>(&old));
        if (samples && column && samples->SampleParams())
            samples->SampleParams()->CONV3TO5(column->DrawParam);
    });
    InstallOldElementConversion(KLOT_EGrundW, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* water = ObjectAs<TKClass_DrawGWater>(&element);
        auto* column = ObjectAs<TKLO_EGrundW>(const_cast<TKLO_EBasis*>(&old));
        // The pointer tests run from left to right, so GWaterParams is asked for only after both
        // casts have succeeded.
        if (water && column && water->GWaterParams())
            water->GWaterParams()->CONV3TO5(column->DrawParam);
    });
}
