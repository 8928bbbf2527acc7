/*
 * Finds the report or chart interface of an element by run-time cast; a null element gives null.
 */
#include "graphics/document/KolvexReportElement.h"

#include "core/model/TK_Kolvex.h"

IKolvexReportElement* KolvexReportElementOf(TK_Kolvex* Element)
{
    return dynamic_cast<IKolvexReportElement*>(Element);
}

IKolvexChartElement* KolvexChartElementOf(TK_Kolvex* Element)
{
    return dynamic_cast<IKolvexChartElement*>(Element);
}
