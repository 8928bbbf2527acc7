/*
 * Adds scale parameters to a graphic group under index 3 and fetches them by that index.
 */
#include "tests/graphics/logs/LogTestFrame_fixture.h"

#include "graphics/document/TK_ScaleParams.h"

void TKClass_LogTestFrame::InitProperties()
{
    TKClass_GraphicGroup::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
}

TKClass_ScaleParams* TKClass_LogTestFrame::ScaleParams() const { return GetObjectAs<TKClass_ScaleParams>(3); }
