// STORED FORMAT: dash patterns. A change needs a round-trip test.
#include "graphics/primitives/TK_UserPenStyleItem.h"

void TKClass_UserPenStyleItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropDashLen);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropSpaceLen);
}
