// STORED FORMAT: the quick-search behaviour. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_BehaviorQuickSearch.h"

#include "core/messages/MessageText.h"

void TKClass_EGIS_BehaviorQuickSearch::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseFlash))
        SetUseFlash(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseSelect);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseZoom))
        SetUseZoom(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropZoomPercent))
        SetZoomPercent(75);
}

void TKClass_EGIS_BehaviorQuickSearch::InitHelpClassID()
{
    FHelpClassID = 7485;
}

QString TKClass_EGIS_BehaviorQuickSearch::UserClassName() const
{
    return MessageText(8164);
}
