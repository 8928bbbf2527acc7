/*
 * Sets up a grid column's cell list under ObjCells and hands it out typed through the same id.
 */
#include "reports/grid/TK_KReportColumn.h"

#include "reports/grid/TK_KReportCells.h"

void TKClass_KReportColumn::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KReportCells>(), ObjCells);
}

TKClass_KReportCells* TKClass_KReportColumn::Cells() const
{
    return GetObjectAs<TKClass_KReportCells>(ObjCells);
}
