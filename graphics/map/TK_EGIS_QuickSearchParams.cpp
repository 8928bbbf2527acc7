// STORED FORMAT: the quick search of a map layer. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_QuickSearchParams.h"

#include "core/messages/MessageText.h"

void TKClass_EGIS_QuickSearchParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSearchField))
        SetSearchField(QStringLiteral("SHORTNAME"));
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseQuickSearch);
}

QString TKClass_EGIS_QuickSearchParams::UserClassName() const
{
    return MessageText(8164);
}
