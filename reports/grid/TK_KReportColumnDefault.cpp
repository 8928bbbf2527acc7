/*
 * Sets up the parameters and the font as two child objects in InitProperties; the getters look
 * them up under the same ids, so each id must keep its class.
 */
#include "reports/grid/TK_KReportColumnDefault.h"

#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"

void TKClass_KReportColumnDefault::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ReportColParams>(), ObjColParams, 1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 2);
}

TKClass_ReportColParams* TKClass_KReportColumnDefault::ColParams() const
{
    return GetObjectAs<TKClass_ReportColParams>(ObjColParams);
}

TKClass_Font* TKClass_KReportColumnDefault::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}
