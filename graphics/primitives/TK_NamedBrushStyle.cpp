// STORED FORMAT: brush styles. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedBrushStyle.h"

void TKClass_NamedBrushStyle::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropWinBrushStyle);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropWinBrushHatch);
    InitProperty(ClassOf<TK_PropertyString>(), PropHatchResourceName);
}
